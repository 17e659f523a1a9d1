// The Ecraft machine in the cut preview: the brand's frame for the Ecraft frame key, with the
// origin corner and feed side the family shows, its placement around the mat (the beam stretched
// to 12 inches between the ends, the blade under the beam's right end, the five pieces turned for
// a horizontal document), its drawing over the job and the shipped artwork.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CutPreviewFixture.h"
#include "brands/ecraft/CDV_VrimEcraftBrand.h"
#include "brands/ecraft/internal/CDV_VrimEcraftPreviewFrame.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "ui/CDV_DrawContext.h"

namespace ecraft_preview_frame_test {

namespace {

using namespace cutpreviewtest;
using P = CDV_VrimControlCutPreview_Pieces;

class EcraftPreview : public CutPreview
{
protected:
  void SetUp() override
  {
    CutPreview::SetUp();
    ASSERT_TRUE(RegisterEcraftBrand());
  }
  // Ends of 1.5 x 4 inches, a beam of 10 x 1 and a plate of 10 x 3, a blade of 0.5 x 0.5.
  void WriteEcraftPieces()
  {
    WriteRectSvg(m_Dir.Str() + "/ecraft_left.svg", 1.5, 4.0);
    WriteRectSvg(m_Dir.Str() + "/ecraft_right.svg", 1.5, 4.0);
    WriteRectSvg(m_Dir.Str() + "/ecraft_top.svg", 10.0, 1.0);
    WriteRectSvg(m_Dir.Str() + "/ecraft_bottom.svg", 10.0, 3.0);
    WriteRectSvg(m_Dir.Str() + "/ecraft_blade.svg", 0.5, 0.5);
  }
};

TEST_F(EcraftPreview, TheFamilyChoosesTheBrandsFrame)
{
  ExpectFrameChoices({
      {kVrimFamilyEcraft, 0, 0, 2, 0, "ecraft"},
  });
  std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(kVrimFamilyEcraft, 0));
  EXPECT_NE(dynamic_cast<CDV_VrimControlCutPreview_Ecraft*>(frame.get()), nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsTurned());
}

// A vertical 12 x 12 mat: the beam 12 wide from the left end's edge, its top 1.5 inches (beam and
// blade) above the mat's far edge, the right end after the beam and the blade under the beam's
// right end; the mat's corner lies the left end's width in.
TEST_F(EcraftPreview, TheMachineSitsAtTheMatsFarEdgeOfAVerticalMat)
{
  WriteEcraftPieces();
  m_Document.m_nOrientation = kVrimOrientationVertical;
  CDV_VrimControlCutPreview_Ecraft frame;
  ASSERT_TRUE(frame.Layout(&m_Document, 12.0, 12.0));
  CDV_VrimObject* beam = frame.GetPiece(P::kPieceTop);
  CDV_VrimObject* right = frame.GetPiece(P::kPieceRight);
  CDV_VrimObject* blade = frame.GetPiece(P::kPieceBlade);
  ASSERT_NE(beam, nullptr);
  ASSERT_NE(right, nullptr);
  ASSERT_NE(blade, nullptr);
  EXPECT_NEAR(beam->GetWidth(), 12.0, 1e-6);
  EXPECT_NEAR(beam->GetLeft(), 1.5, 1e-6);
  EXPECT_NEAR(beam->GetTop(), 10.5, 1e-6);
  EXPECT_NEAR(right->GetLeft(), 13.5, 1e-6);
  EXPECT_NEAR(blade->GetLeft(), 13.0, 1e-6);
  EXPECT_NEAR(blade->GetTop(), 11.5, 1e-6);
  EXPECT_NEAR(frame.GetLeftExtent(), 1.5, 1e-6);
  EXPECT_NEAR(frame.GetTopExtent(), 0.0, 1e-6);
  EXPECT_NEAR(frame.GetMachineWidth(), 15.0, 1e-6);
}

// A horizontal mat: the five pieces are turned, the beam now runs 12 inches down, and together
// they start 1.5 inches (beam and blade) before the mat's 12 inches across, at the top; the mat's
// corner lies the right end's width down.
TEST_F(EcraftPreview, AHorizontalMatTurnsTheMachine)
{
  WriteEcraftPieces();
  m_Document.m_nOrientation = kVrimOrientationHorizontal;
  CDV_VrimControlCutPreview_Ecraft frame;
  ASSERT_TRUE(frame.Layout(&m_Document, 12.0, 12.0));
  CDV_VrimObject* beam = frame.GetPiece(P::kPieceTop);
  ASSERT_NE(beam, nullptr);
  EXPECT_NEAR(beam->GetWidth(), 1.0, 1e-6);
  EXPECT_NEAR(beam->GetHeight(), 12.0, 1e-6);
  double left = 1e9, top = 1e9;
  for (P::Piece piece : {P::kPieceLeft, P::kPieceRight, P::kPieceTop, P::kPieceBottom, P::kPieceBlade})
  {
    ASSERT_NE(frame.GetPiece(piece), nullptr) << piece;
    left = std::min(left, frame.GetPiece(piece)->GetLeft());
    top = std::min(top, frame.GetPiece(piece)->GetTop());
  }
  EXPECT_NEAR(left, 10.5, 1e-6);
  EXPECT_NEAR(top, 0.0, 1e-6);
  EXPECT_NEAR(frame.GetLeftExtent(), 0.0, 1e-6);
  EXPECT_NEAR(frame.GetTopExtent(), 1.5, 1e-6);
}

// Over the job the machine draws its ends plain and its beam and blade at 30 % of their colour,
// and leaves the drawing opacity as it found it. The pieces are grey (#404040) and draw at 96
// units an inch; the picture is 20 pixels an inch on a transparent ground, so a plain pixel is
// opaque grey and a see-through one keeps 30 % of it (premultiplied).
TEST_F(EcraftPreview, OverTheJobTheBeamAndBladeAreSeeThrough)
{
  WriteEcraftPieces();
  m_Document.m_nOrientation = kVrimOrientationVertical;
  CDV_VrimControlCutPreview_Ecraft frame;
  ASSERT_TRUE(frame.Layout(&m_Document, 12.0, 12.0));
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(400, 300, 2));
  context.Scale(20.0 / 96.0, 20.0 / 96.0);
  SetGlobalDrawOpacity(0.65);
  frame.DrawOver(&context);
  EXPECT_DOUBLE_EQ(GetGlobalDrawOpacity(), 0.65);
  const struct
  {
    const char* piece;
    double x, y;  // inches
    uint32_t colour;
  } probes[] = {
      {"left end", 0.75, 13.0, 0xFF404040u},
      {"right end", 14.25, 13.0, 0xFF404040u},
      {"beam", 7.5, 11.0, 0x4C131313u},
      {"blade", 13.25, 11.75, 0x4C131313u},
      {"the mat beside the machine", 7.5, 13.0, 0u},
  };
  for (const auto& probe : probes)
    EXPECT_EQ(PixelAt(context, int64_t(probe.x * 20), int64_t(probe.y * 20)), probe.colour) << probe.piece;
}

TEST_F(EcraftPreview, TheShippedArtworkLoads)
{
  ExpectShippedArtworkLoads({kVrimFamilyEcraft});
}

}  // namespace

}  // namespace ecraft_preview_frame_test

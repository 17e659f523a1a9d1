// The Vzk machines in the cut preview: the brand's frames for the Vzk key (the i-Drell for
// sub-model 25, the VZK for the others) with their origin corner and feed side, the shipped
// artwork, and the engraver's frame sized by the cutter's scale pair.
#include <gtest/gtest.h>

#include <memory>

#include "CutPreviewFixture.h"
#include "brands/vzk/internal/CDV_VrimVzkPreviewFrames.h"
#include "document/objects/CDV_VrimObject.h"

namespace vzk_preview_frames_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheVzkFamilyChoosesTheBrandsFramesBySubModel)
{
  ExpectFrameChoices({
      {39, 1, 25, 0, 2, "idrell"},
      {39, 1, 3, 3, 1, "vzk"},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfTheVzkFrameLoads)
{
  ExpectShippedArtworkLoads({39});
}

// A cutter whose machine scale pair the test sets.
class ScaledCutter : public FamilyCutter
{
public:
  ScaledCutter() : FamilyCutter(39) {}
  void GetScale(double& x, double& y) override
  {
    x = m_dScaleX;
    y = m_dScaleY;
  }
  double m_dScaleX = 1.0;
  double m_dScaleY = 1.0;
};

TEST_F(CutPreview, EngraverFrameSizesItsPiecesByTheCutterScale)
{
  WritePieces("vzkengraver");
  ScaledCutter cutter;
  UseCutter(&cutter);
  using P = CDV_VrimControlCutPreview_Pieces;
  const struct
  {
    double a, b;
    int32_t orientation;
    double left, top;
    double topWidth, rightLeft, bottomWidth, bottomHeight, buttonsLeft, buttonsTop;
  } cases[] = {
      // Left and right 1.5 wide: the beam a + 1 + 3 wide, the ends b + 2 high under the beam, the
      // work area (a + 1, b + 2) between them, the buttons centred on the right end 4 above its
      // foot; nothing moves, since the beam already starts at (0, 0).
      {1.0, 1.0, kVrimOrientationVertical, 2.0, 2.5, 5.0, 3.5, 2.0, 3.0, 2.75, 0.0},
      {2.0, 3.0, kVrimOrientationVertical, 2.0, 2.5, 6.0, 4.5, 3.0, 5.0, 3.75, 2.0},
  };
  for (const auto& c : cases)
  {
    cutter.m_dScaleX = c.a;
    cutter.m_dScaleY = c.b;
    m_Document.m_nOrientation = c.orientation;
    CDV_VrimControlCutPreview_VzkEngraver frame;
    ASSERT_TRUE(frame.Layout(&m_Document, 12.0, 12.0));
    EXPECT_NEAR(frame.GetLeftExtent(), c.left, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetTopExtent(), c.top, 1e-6) << c.a;
    ASSERT_NE(frame.GetPiece(P::kPieceButtons), nullptr);
    EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetWidth(), c.topWidth, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetHeight(), 2.0, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceLeft)->GetHeight(), c.b + 2.0, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceLeft)->GetTop(), 2.0, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceRight)->GetLeft(), c.rightLeft, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceBottom)->GetLeft(), 1.5, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceBottom)->GetWidth(), c.bottomWidth, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceBottom)->GetHeight(), c.bottomHeight, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceButtons)->GetLeft(), c.buttonsLeft, 1e-6) << c.a;
    EXPECT_NEAR(frame.GetPiece(P::kPieceButtons)->GetTop(), c.buttonsTop, 1e-6) << c.a;
  }
}

TEST_F(CutPreview, EngraverFrameTurnsForAHorizontalMatAndRefitsToTheScale)
{
  WritePieces("vzkengraver");
  ScaledCutter cutter;
  UseCutter(&cutter);
  using P = CDV_VrimControlCutPreview_Pieces;
  m_Document.m_nOrientation = kVrimOrientationHorizontal;
  CDV_VrimControlCutPreview_VzkEngraver frame;
  // Nothing to fit before a layout.
  frame.FitToWorkArea();
  EXPECT_EQ(frame.GetPiece(P::kPieceTop), nullptr);
  ASSERT_TRUE(frame.Layout(&m_Document, 12.0, 12.0));
  // The beam's height before the turn + 0.5; the right end's width + a + 1 - 0.5 - the mat height.
  EXPECT_NEAR(frame.GetLeftExtent(), 2.5, 1e-6);
  EXPECT_NEAR(frame.GetTopExtent(), 1.5 + 1.0 + 1.0 - 0.5 - 12.0, 1e-6);
  // The 5 x 5 picture turned a quarter: the beam stands at its right, 2 wide and 5 high.
  EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetLeft(), 3.0, 1e-6);
  EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetTop(), 0.0, 1e-6);
  EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetWidth(), 2.0, 1e-6);
  EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetHeight(), 5.0, 1e-6);
  // A larger work area: the same document laid out again.
  cutter.m_dScaleX = 2.0;
  m_Document.m_nOrientation = kVrimOrientationVertical;
  frame.FitToWorkArea();
  EXPECT_NEAR(frame.GetPiece(P::kPieceTop)->GetWidth(), 6.0, 1e-6);
  EXPECT_NEAR(frame.GetLeftExtent(), 2.0, 1e-6);
  // The ends, the buttons and the beam are drawn at the opacity as it stands, which stays.
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 2));
  SetGlobalDrawOpacity(0.65);
  frame.DrawOver(&context);
  EXPECT_DOUBLE_EQ(GetGlobalDrawOpacity(), 0.65);
}

}  // namespace

}  // namespace vzk_preview_frames_test

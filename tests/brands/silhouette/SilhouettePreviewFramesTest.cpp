// The Silhouette machines in the cut preview: the brand's frames for the Silhouette families' keys
// (the SD, the CAMEO or the Portrait by the first families' sub-model, none for the others; the
// CAMEO's and the Portrait's own keys), the CAMEO's beam widening with the sub-model, the
// Portrait's beam placing the mat, and the shipped artwork of each.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CutPreviewFixture.h"
#include "brands/silhouette/internal/CDV_VrimSilhouettePreviewFrames.h"
#include "document/objects/CDV_VrimObject.h"

namespace silhouette_preview_frames_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheSilhouetteFamiliesChooseTheBrandsFrames)
{
  ExpectFrameChoices({
      {107, 0, 1, 0, 2, "cameo"},
  });
  const struct
  {
    int32_t family;
    int64_t subModel;
    const char* prefix;
  } cases[] = {{107, 0, "sd"},    {107, 1, "cameo"}, {107, 2, "portrait"},
               {107, 3, nullptr}, {108, 0, "cameo"}, {113, 0, "portrait"}};
  for (const auto& c : cases)
  {
    std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(c.family, c.subModel));
    auto* pieces = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(frame.get());
    if (c.prefix == nullptr)
      EXPECT_EQ(frame, nullptr) << c.family << " " << c.subModel;
    else
    {
      ASSERT_NE(pieces, nullptr) << c.family << " " << c.subModel;
      EXPECT_STREQ(pieces->GetPrefix(), c.prefix) << c.family << " " << c.subModel;
    }
  }
  FamilyCutter silhouette(107, 3, 3);
  UseCutter(&silhouette);
  EXPECT_EQ(MakePreview()->GetMachineFrame(), nullptr);
}

TEST_F(CutPreview, CameoWidthFollowsTheSubModel)
{
  WriteRectSvg(m_Dir.Str() + "/cameo_left.svg", 1.5, 4.0);
  WriteRectSvg(m_Dir.Str() + "/cameo_right.svg", 1.5, 4.0);
  WriteRectSvg(m_Dir.Str() + "/cameo_top.svg", 12.0, 1.5);
  WriteRectSvg(m_Dir.Str() + "/cameo_bottom.svg", 12.0, 3.0);
  m_Document.m_nOrientation = kVrimOrientationVertical;
  const struct
  {
    int64_t subModel;
    double width;
  } cases[] = {{0, 12.0}, {1, 15.0}, {2, 24.0}, {3, 9.0}};
  for (const auto& c : cases)
  {
    FamilyCutter cutter(108, 0, c.subModel);
    UseCutter(&cutter);
    CDV_VrimControlCutPreview_Cameo frame;
    frame.Layout(&m_Document, 9.0, 12.0);
    EXPECT_NEAR(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceTop)->GetWidth(), c.width, 1e-6) << c.subModel;
    EXPECT_DOUBLE_EQ(frame.GetMatExtentX(), c.width) << c.subModel;
    // Vertical: the left extent is R - (w + 2), R the right piece's left edge.
    EXPECT_NEAR(frame.GetLeftExtent(), 1.5 + c.width - (c.width + 2.0), 1e-6) << c.subModel;
  }
}

TEST_F(CutPreview, ThePortraitsBeamPlacesTheMat)
{
  WritePieces("portrait");
  const struct
  {
    int32_t orientation;
    double matHeight;
    double left, top, matExtentX;
  } cases[] = {
      // Vertical: R - 10 for any mat.
      {kVrimOrientationVertical, 30.0, 3.5, 2.0, 30.0},
      // Horizontal: the beam's height across, left.width + 10 - mat height down.
      {kVrimOrientationHorizontal, 12.0, 2.0, -0.5, 12.0},
  };
  for (const auto& c : cases)
  {
    m_Document.m_nOrientation = c.orientation;
    CDV_VrimControlCutPreview_Portrait frame;
    ASSERT_TRUE(frame.Layout(&m_Document, c.matHeight, 12.0));
    EXPECT_NEAR(frame.GetLeftExtent(), c.left, 1e-6) << c.orientation;
    EXPECT_NEAR(frame.GetTopExtent(), c.top, 1e-6) << c.orientation;
    EXPECT_DOUBLE_EQ(frame.GetMatExtentX(), c.matExtentX) << c.orientation;
  }
}

TEST_F(CutPreview, TheShippedArtworkOfTheSilhouetteFramesLoads)
{
  ExpectShippedArtworkLoads({108, 113});
}

}  // namespace

}  // namespace silhouette_preview_frames_test

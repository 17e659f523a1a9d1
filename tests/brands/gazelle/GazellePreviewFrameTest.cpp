// The Gazelle machine in the cut preview: the brand's frame for the Boss Kut family's key, with its
// origin corner and feed side, its beam of 14 inches whatever the mat, its drawing that leaves the
// drawing opacity as it found it, and the shipped artwork.
#include <gtest/gtest.h>

#include <memory>

#include "CutPreviewFixture.h"
#include "brands/gazelle/internal/CDV_VrimGazellePreviewFrame.h"

namespace gazelle_preview_frame_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheBossKutFamilyChoosesTheGazelleFrame)
{
  ExpectFrameChoices({{38, 0, 0, 3, 0, "gazelle"}});
  std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(38, 0));
  EXPECT_NE(dynamic_cast<CDV_VrimControlCutPreview_Gazelle*>(frame.get()), nullptr);
}

TEST_F(CutPreview, TheGazelleBeamIsFourteenInchesWhateverTheMat)
{
  WritePieces("gazelle");
  m_Document.m_nOrientation = kVrimOrientationVertical;
  for (double matHeight : {10.0, 12.0, 12.5, 13.0, 24.0, 24.5, 25.0, 0.5})
  {
    CDV_VrimControlCutPreview_Gazelle gazelle;
    ASSERT_TRUE(gazelle.Layout(&m_Document, matHeight, 12.0));
    EXPECT_NEAR(gazelle.GetBeamEndX() - gazelle.GetBeamStartX(), 14.0, 1e-6) << matHeight;
  }
}

TEST_F(CutPreview, DrawingTheGazelleKeepsTheOpacity)
{
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 2));
  SetGlobalDrawOpacity(0.65);
  CDV_VrimControlCutPreview_Gazelle gazelle;
  WritePieces("gazelle");
  gazelle.Layout(&m_Document, 12.0, 12.0);
  ASSERT_NE(gazelle.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceButtons), nullptr);
  gazelle.DrawOver(&context);
  EXPECT_DOUBLE_EQ(GetGlobalDrawOpacity(), 0.65);
}

TEST_F(CutPreview, TheShippedArtworkOfTheGazelleFrameLoads)
{
  ExpectShippedArtworkLoads({38});
}

}  // namespace

}  // namespace gazelle_preview_frame_test

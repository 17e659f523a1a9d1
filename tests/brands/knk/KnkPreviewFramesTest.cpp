// The KNK machines in the cut preview: the brand's frames for the KNK families' keys (the Zing
// for the KNK's sub-model 4, the Silver Bullet's frame for its others, the Force's and the Zing
// Orbit's own), with their origin corner and feed side, and the shipped artwork of each.
#include <gtest/gtest.h>

#include <memory>

#include "CutPreviewFixture.h"
#include "brands/knk/internal/CDV_VrimKnkPreviewFrames.h"

namespace knk_preview_frames_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheKnkFamiliesChooseTheBrandsFrames)
{
  ExpectFrameChoices({
      {64, 0, 4, 3, 1, "zing"},
      {64, 0, 1, 3, 1, "sbullet"},
      {65, 0, 0, 3, 1, "knkforce"},
      {66, 0, 0, 3, 1, "zing"},
  });
  std::unique_ptr<CDV_VrimControlCutPreview_Cutter> force(CreateCutPreviewFrame(65, 0));
  EXPECT_NE(dynamic_cast<CDV_VrimControlCutPreview_KnkForce*>(force.get()), nullptr);
  std::unique_ptr<CDV_VrimControlCutPreview_Cutter> zing(CreateCutPreviewFrame(64, 4));
  EXPECT_NE(dynamic_cast<CDV_VrimControlCutPreview_KnkZing*>(zing.get()), nullptr);
}

TEST_F(CutPreview, TheShippedArtworkOfTheKnkFramesLoads)
{
  ExpectShippedArtworkLoads({65, 66});
}

}  // namespace

}  // namespace knk_preview_frames_test

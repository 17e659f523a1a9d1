// The Vevor Smart in the cut preview: the brand's frame for the Smart's key, the mat under its
// 12-inch beam placed by the 14-inch reference in both orientations, and the shipped artwork.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/vevor/CDV_VrimVevorBrand.h"

namespace vevor_preview_frame_test {

namespace {

using namespace cutpreviewtest;

// The Vevor Smart's family code.
constexpr int32_t kVevorSmart = 135;

TEST_F(CutPreview, TheVevorSmartFramePlacesTheMatUnderItsBeam)
{
  ASSERT_TRUE(RegisterVevorBrand());
  ExpectFrameLayouts({
      // Vertical: R - 14 (13.5 - 14) whatever the mat.
      {kVevorSmart, kVrimOrientationVertical, "vevorsmart1", -0.5, 2, 15, 5, 0},
      // Horizontal: the beam's height across, the left end's width and 14 - 12 down.
      {kVevorSmart, kVrimOrientationHorizontal, "vevorsmart1", 2, 3.5, 12, 1.5, 1.5},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfTheVevorSmartFrameLoads)
{
  ASSERT_TRUE(RegisterVevorBrand());
  ExpectShippedArtworkLoads({kVevorSmart});
}

}  // namespace

}  // namespace vevor_preview_frame_test

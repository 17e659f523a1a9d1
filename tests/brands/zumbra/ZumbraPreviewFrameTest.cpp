// The Zumbra machine in the cut preview: the brand's frame for the key of the Zumbra's and the
// LikCut rows, the mat under its 12-inch beam placed by the 14-inch reference in both orientations,
// and the shipped artwork.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/zumbra/CDV_VrimZumbraBrand.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace zumbra_preview_frame_test {

namespace {

using namespace cutpreviewtest;

// A LikCut family whose traits name the Zumbra frame.
constexpr int32_t kLikCutFamily = 69;

TEST_F(CutPreview, TheZumbraFramePlacesTheMatUnderItsBeam)
{
  ASSERT_TRUE(RegisterZumbraBrand());
  ExpectFrameLayouts({
      // Vertical: R - 14 (13.5 - 14) whatever the mat.
      {kVrimFamilyZumbra, kVrimOrientationVertical, "zumbra", -0.5, 2, 15, 5, 0},
      // Horizontal: the beam's height across, the left end's width and 14 - 12 down.
      {kVrimFamilyZumbra, kVrimOrientationHorizontal, "zumbra", 2, 3.5, 12, 1.5, 1.5},
      {kLikCutFamily, kVrimOrientationVertical, "zumbra", -0.5, 2, 15, 5, 0},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfTheZumbraFrameLoads)
{
  ASSERT_TRUE(RegisterZumbraBrand());
  ExpectShippedArtworkLoads({kVrimFamilyZumbra, kLikCutFamily});
}

}  // namespace

}  // namespace zumbra_preview_frame_test

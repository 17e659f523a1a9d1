// The SkyCut machine in the cut preview: the brand's frame for the SkyCut rows' key, the mat before
// the machine at its far end in both orientations, and the shipped artwork.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/skycut/CDV_VrimSkyCutBrand.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace skycut_preview_frame_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheSkyCutFramePlacesTheMatBeforeTheMachine)
{
  ASSERT_TRUE(RegisterSkyCutBrand());
  ExpectFrameLayouts({
      // Vertical: R - the mat's height (13.5 - 9), the pieces moved down to 12 - the beam's height.
      {kVrimFamilySkyCut, kVrimOrientationVertical, "skycut", 4.5, 0, 15, 5, 10},
      // Horizontal: turned to the far end, the left end's width down.
      {kVrimFamilySkyCut, kVrimOrientationHorizontal, "skycut", 0, 1.5, 12, 1.5, 1.5},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfTheSkyCutFrameLoads)
{
  ASSERT_TRUE(RegisterSkyCutBrand());
  ExpectShippedArtworkLoads({kVrimFamilySkyCut});
}

}  // namespace

}  // namespace skycut_preview_frame_test

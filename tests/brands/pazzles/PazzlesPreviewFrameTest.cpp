// The Pazzles machine in the cut preview: the brand's frame for the key of the Inspiration's and
// the Vue's rows, the mat under its beam with the blade carriage in both orientations, and the
// shipped artwork.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/pazzles/CDV_VrimPazzlesBrand.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace pazzles_preview_frame_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, ThePazzlesFamiliesShowTheBrandsFrame)
{
  ASSERT_TRUE(RegisterPazzlesBrand());
  ExpectFrameChoices({
      {kVrimFamilyPazzlesInspiration, 0, 0, 1, 2, "pazzles"},
      {kVrimFamilyPazzlesVue, 0, 0, 1, 2, "pazzles"},
  });
}

TEST_F(CutPreview, ThePazzlesFramePlacesTheMatBesideTheBlade)
{
  ASSERT_TRUE(RegisterPazzlesBrand());
  ExpectFrameLayouts({
      // Vertical: R - the mat's height - the blade's width (13.5 - 9 - 1).
      {kVrimFamilyPazzlesInspiration, kVrimOrientationVertical, "pazzles", 3.5, 2, 15, 5, 0},
      // Horizontal: the beam's height across, the left end's width and the turned blade's
      // height down.
      {kVrimFamilyPazzlesInspiration, kVrimOrientationHorizontal, "pazzles", 2, 2.5, 12, 1.5, 1.5},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfThePazzlesFrameLoads)
{
  ASSERT_TRUE(RegisterPazzlesBrand());
  ExpectShippedArtworkLoads({kVrimFamilyPazzlesInspiration});
}

}  // namespace

}  // namespace pazzles_preview_frame_test

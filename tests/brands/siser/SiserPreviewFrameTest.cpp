// The Siser machine in the cut preview: the brand's frame for the Siser rows' key with the family's
// origin corner and feed side, the mat before the machine by the Siser's own rules in both
// orientations (the beam dropped 0.2 inch), and the shipped artwork.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/siser/CDV_VrimSiserBrand.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace siser_preview_frame_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheSiserFamilyShowsTheBrandsFrame)
{
  ASSERT_TRUE(RegisterSiserBrand());
  ExpectFrameChoices({
      {kVrimFamilySiser, 0, 0, 2, 1, "siser"},
  });
}

TEST_F(CutPreview, TheSiserFramePlacesTheMatByItsOwnRules)
{
  ASSERT_TRUE(RegisterSiserBrand());
  ExpectFrameLayouts({
      // Vertical: the left end's width across (not R - the mat's height), the beam 0.2 inch below
      // the ends' top at 12 - the beam's height.
      {kVrimFamilySiser, kVrimOrientationVertical, "siser", 1.5, 0, 15, 5, 10.2},
      // Horizontal: the turned right end's and bottom plate's heights less the mat's height down
      // (1.5 + 12 - 9).
      {kVrimFamilySiser, kVrimOrientationHorizontal, "siser", 0, 4.5, 12, 1.5, 1.5},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfTheSiserFrameLoads)
{
  ASSERT_TRUE(RegisterSiserBrand());
  ExpectShippedArtworkLoads({kVrimFamilySiser});
}

}  // namespace

}  // namespace siser_preview_frame_test

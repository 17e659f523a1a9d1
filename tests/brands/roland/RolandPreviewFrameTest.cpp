// The Roland plotter in the cut preview: the brand's frame for the Roland rows' key with the origin
// corner and feed side the family chooses, the mat under its beam of whole feet and an inch in both
// orientations, and the shipped artwork.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/roland/CDV_VrimRolandBrand.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace roland_preview_frame_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheRolandFamilyShowsTheBrandsFrame)
{
  ASSERT_TRUE(RegisterRolandBrand());
  ExpectFrameChoices({
      {kVrimFamilyRoland, 2, 0, 2, 2, "roland"},
      {kVrimFamilyRoland, 7, 0, 3, 2, "roland"},
  });
}

TEST_F(CutPreview, TheRolandFramePlacesTheMatUnderItsBeam)
{
  ASSERT_TRUE(RegisterRolandBrand());
  ExpectFrameLayouts({
      // Vertical, origin corner 0: the left end's width across, the beam's height down; the beam
      // is 13 inches for a mat 9 high.
      {kVrimFamilyRoland, kVrimOrientationVertical, "roland", 1.5, 2, 16, 5, 0},
      // Horizontal: turned, the beam's height across, the right end's and the beam's turned
      // widths down.
      {kVrimFamilyRoland, kVrimOrientationHorizontal, "roland", 2, 7, 12, 1.5, 1.5},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfTheRolandFrameLoads)
{
  ASSERT_TRUE(RegisterRolandBrand());
  ExpectShippedArtworkLoads({kVrimFamilyRoland});
}

}  // namespace

}  // namespace roland_preview_frame_test

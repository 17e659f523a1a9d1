// The Zumbra machine in the cut preview: the brand's frame for the key of the Zumbra's row and of
// any other family whose traits name it, the mat under its 12-inch beam placed by the 14-inch reference in both orientations,
// and the shipped artwork.
#include <gtest/gtest.h>

#include "CutPreviewFixture.h"
#include "brands/zumbra/CDV_VrimZumbraBrand.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "support/ScopedFamilyTraits.h"

namespace zumbra_preview_frame_test {

namespace {

using namespace cutpreviewtest;

// A family of another brand whose traits name the Zumbra frame.
const TDV_VrimFamilyTraits kOtherFamilyTraits{.m_Frame = EDV_VrimPreviewFrame::Zumbra, .m_bOriginInCorner0 = true};

TEST_F(CutPreview, TheZumbraFramePlacesTheMatUnderItsBeam)
{
  ASSERT_TRUE(RegisterZumbraBrand());
  vrimtest::ScopedFamilyTraits other(vrimtest::kTestFamilyCode, kOtherFamilyTraits);
  ExpectFrameLayouts({
      // Vertical: R - 14 (13.5 - 14) whatever the mat.
      {kVrimFamilyZumbra, kVrimOrientationVertical, "zumbra", -0.5, 2, 15, 5, 0},
      // Horizontal: the beam's height across, the left end's width and 14 - 12 down.
      {kVrimFamilyZumbra, kVrimOrientationHorizontal, "zumbra", 2, 3.5, 12, 1.5, 1.5},
      {vrimtest::kTestFamilyCode, kVrimOrientationVertical, "zumbra", -0.5, 2, 15, 5, 0},
  });
}

TEST_F(CutPreview, TheShippedArtworkOfTheZumbraFrameLoads)
{
  ASSERT_TRUE(RegisterZumbraBrand());
  vrimtest::ScopedFamilyTraits other(vrimtest::kTestFamilyCode, kOtherFamilyTraits);
  ExpectShippedArtworkLoads({kVrimFamilyZumbra, vrimtest::kTestFamilyCode});
}

}  // namespace

}  // namespace zumbra_preview_frame_test

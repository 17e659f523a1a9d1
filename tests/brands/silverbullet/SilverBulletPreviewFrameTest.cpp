// The Silver Bullet machine in the cut preview: the brand's frame for its traits key, which the
// Silver Bullet and Plotter Generic rows name (and other brands' records, as a record of the test's
// own that feeds from the far side), with its origin corner and far feed side, and its
// shipped artwork; nothing shows it before the brand registers.
#include <gtest/gtest.h>

#include <memory>

#include "CutPreviewFixture.h"
#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"
#include "brands/silverbullet/machine/CDV_VrimSilverBulletPreviewFrame.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "support/ScopedFamilyTraits.h"

namespace silver_bullet_preview_frame_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheFamiliesOfTheSilverBulletKeyShowTheBrandsFrame)
{
  // A brand's record that names the frame and feeds from the far side, its cutter's corner 0:
  // no frame while the brand has registered none.
  const vrimtest::ScopedFamilyTraits keyed(vrimtest::kTestFamilyCode,
                                           {.m_Frame = EDV_VrimPreviewFrame::SilverBullet, .m_bFeedsFromFar = true});
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::SilverBullet, {});
  std::unique_ptr<CDV_VrimControlCutPreview_Cutter> before(CreateCutPreviewFrame(vrimtest::kTestFamilyCode, 0));
  EXPECT_EQ(before, nullptr);

  ASSERT_TRUE(RegisterSilverBulletBrand());
  ExpectFrameChoices({
      {121, 0, 0, 3, 1, "sbullet"},
      {vrimtest::kTestFamilyCode, 0, 0, 3, 1, "sbullet"},
      {89, 0, 0, 3, 1, "sbullet"},
  });
  for (int32_t family : {121, vrimtest::kTestFamilyCode, 89})
  {
    std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(family, 0));
    EXPECT_NE(dynamic_cast<CDV_VrimControlCutPreview_SilverBullet*>(frame.get()), nullptr) << family;
  }
}

TEST_F(CutPreview, TheShippedArtworkOfTheSilverBulletFrameLoads)
{
  ASSERT_TRUE(RegisterSilverBulletBrand());
  ExpectShippedArtworkLoads({121, 14});
}

}  // namespace

}  // namespace silver_bullet_preview_frame_test

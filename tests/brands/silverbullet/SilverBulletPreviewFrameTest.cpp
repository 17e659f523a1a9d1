// The Silver Bullet machine in the cut preview: the brand's frame for its traits key, which the
// Silver Bullet, Terrak, Black Cat and Plotter Generic rows name, with its origin corner and far
// feed side, and its shipped artwork; nothing shows it before the brand registers.
#include <gtest/gtest.h>

#include <memory>

#include "CutPreviewFixture.h"
#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"
#include "brands/silverbullet/CDV_VrimSilverBulletPreviewFrame.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace silver_bullet_preview_frame_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, TheFamiliesOfTheSilverBulletKeyShowTheBrandsFrame)
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::SilverBullet, {});
  std::unique_ptr<CDV_VrimControlCutPreview_Cutter> before(CreateCutPreviewFrame(121, 0));
  EXPECT_EQ(before, nullptr);

  ASSERT_TRUE(RegisterSilverBulletBrand());
  ExpectFrameChoices({
      {121, 0, 0, 3, 1, "sbullet"},
      {14, 0, 0, 3, 1, "sbullet"},
      {49, 0, 0, 3, 1, "sbullet"},
      {89, 0, 0, 3, 1, "sbullet"},
  });
  for (int32_t family : {121, 14, 49, 89})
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

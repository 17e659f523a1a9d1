// The KNK Force wizard's camera view: the cross-hair's offset in camera pixels and device
// units, the nudges, no offset without a picture, and its view in the window layer, offscreen,
// where a press puts the cross.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "brands/knk/internal/CDV_VrimControlKnkForcePrint2CutCamera.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_WebCameraView.h"

namespace knk_force_camera_view_test {

constexpr QRgb kRed = 0xFFFF4343;

using uitest::GrabPixel;
using uitest::PressAt;

class KnkForceCameraView : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_picture.Create(130, 100, 24, nullptr, false));
    m_picture.Fill(0x808080u);
    m_view.ResizeSurface(300, 200);
  }
  CDV_Image m_picture;
  CDV_VrimControlKnkForcePrint2CutCamera m_view;
};

TEST_F(KnkForceCameraView, WithoutAPictureThereIsNoOffset)
{
  double dx = 9, dy = 9;
  EXPECT_FALSE(m_view.GetCrossOffset(dx, dy));
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dy, 0.0);
  m_view.SetPicture(&m_picture);
  m_view.SetPicture(nullptr);
  EXPECT_FALSE(m_view.GetCrossOffsetInDeviceUnits(dx, dy));
}

TEST_F(KnkForceCameraView, TheCentreGivesNoOffsetAndAClickGivesItInCameraPixels)
{
  m_view.SetPicture(&m_picture);
  double dx = 9, dy = 9;
  ASSERT_TRUE(m_view.GetCrossOffset(dx, dy));
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dy, 0.0);
  // The 195 x 150 picture sits at (52.5, 25) in the 300 x 200 view; its centre at (150, 100).
  EXPECT_EQ(m_view.GetPicture().GetOriginX(), 52.5);
  EXPECT_EQ(m_view.GetPicture().GetOriginY(), 25.0);
  m_view.OnLButtonDown(171, 79, 0);
  ASSERT_TRUE(m_view.GetCrossOffset(dx, dy));
  EXPECT_DOUBLE_EQ(dx, 14.0);   // 21 view pixels / 1.5
  EXPECT_DOUBLE_EQ(dy, -14.0);
  ASSERT_TRUE(m_view.GetCrossOffsetInDeviceUnits(dx, dy));
  EXPECT_DOUBLE_EQ(dx, 40.0);   // 14 x 20 / 7
  EXPECT_DOUBLE_EQ(dy, -40.0);
  EXPECT_EQ(kVrimKnkForceUnitsPerCameraPixel, 2.857142857142857);
}

TEST_F(KnkForceCameraView, NudgesMoveTheCrossHairAndANewPictureCentresIt)
{
  m_view.SetPicture(&m_picture);
  struct Step
  {
    int direction;
    double dx, dy;
  };
  for (const Step& step : {Step{1, -3, 0}, Step{2, 0, -3}, Step{3, 3, 0}, Step{4, 0, 3}, Step{7, 0, 0}})
  {
    m_view.SetPicture(&m_picture);
    m_view.Nudge(step.direction, 4.5);
    double dx = 0, dy = 0;
    ASSERT_TRUE(m_view.GetCrossOffset(dx, dy));
    EXPECT_DOUBLE_EQ(dx, step.dx) << step.direction;
    EXPECT_DOUBLE_EQ(dy, step.dy) << step.direction;
  }
  // The cross-hair is drawn red at the picture's centre.
  bool isCopy = false;
  m_view.SetPicture(&m_picture);
  CDV_DrawContext& view = *m_view.GetViewSurface();
  const uint8_t* data = view.GetPixelData(isCopy);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(data + 100 * view.GetStride() + 150 * 4), 0xFFFF4343u);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(data + 100 * view.GetStride() + 170 * 4), 0xFF808080u);
}

TEST(KnkForceCameraViewPeer, APressPutsTheCrossHairWhereClicked)
{
  CDVNS_VrimKnkForcePrint2CutCameraNSView view;
  view.resize(200, 100);
  CDV_VrimControlKnkForcePrint2CutCamera camera;
  camera.WrapNative(AsNativeView(&view));
  ASSERT_NE(camera.GetNativePeer(), nullptr);
  ASSERT_TRUE(camera.OnInit());
  CDV_Image picture;
  ASSERT_TRUE(picture.Create(40, 40, 24, nullptr, false));
  picture.Fill(0x808080u);
  camera.SetPicture(&picture);
  PressAt(view, 110, 60);
  double dx = 0, dy = 0;
  ASSERT_TRUE(camera.GetCrossOffset(dx, dy));
  // The picture of 60 x 60 sits at (70, 20); the click is 10 right of and 10 below its centre.
  EXPECT_DOUBLE_EQ(dx, 10.0 / 1.5);
  EXPECT_DOUBLE_EQ(dy, 10.0 / 1.5);
  EXPECT_EQ(GrabPixel(view, 110, 60), kRed);
  EXPECT_EQ(GrabPixel(view, 100, 50), 0xFF808080u);
}

}  // namespace knk_force_camera_view_test

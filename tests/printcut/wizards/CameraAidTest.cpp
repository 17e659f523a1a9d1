// The manual wizard's camera aid: the enlarged frame, the aiming cross, the click that moves it,
// and frames from a camera node played from PNG files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "FileCameraTestSupport.h"
#include "WizardTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "printcut/camera/CDVNS_WebCamera.h"
#include "printcut/camera/CDV_WebCamera.h"
#include "printcut/wizards/internal/CDV_VrimControlHpglPrint2CutCamera.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace camera_aid_test {

constexpr uint32_t kRed = 0xFFFF4343;    // 0xAARRGGBB of the surface
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGrey = 0xFF808080;

// Rows are GetStride() bytes apart and each pixel takes 4 bytes. Nothing checks the range, so x
// and y must lie inside the surface.
uint32_t PixelAt(CDV_DrawContext& surface, int64_t x, int64_t y)
{
  bool isCopy = false;
  const uint8_t* data = surface.GetPixelData(isCopy);
  return *reinterpret_cast<const uint32_t*>(data + y * surface.GetStride() + x * 4);
}

void MakeGrey(CDV_Image& image, int width, int height)
{
  // A failed ASSERT leaves just this helper, so Fill never runs on an image that was not created.
  ASSERT_TRUE(image.Create(width, height, 24, nullptr, false));
  // Grey has three equal channels, so the expected colour does not depend on their order.
  image.Fill(0x808080u);
}

class CameraAid : public testing::Test
{
protected:
  CDV_VrimControlHpglPrint2CutCamera m_aid{nullptr, nullptr};
};

TEST_F(CameraAid, AFrameIsHeldEnlargedAndCentredWithTheRedCross)
{
  m_aid.ResizeSurface(200, 100);
  CDV_Image frame;
  MakeGrey(frame, 40, 40);
  m_aid.OnCameraFrame(&frame);
  ASSERT_TRUE(m_aid.HasFrame());
  EXPECT_EQ(m_aid.GetFrameWidth(), 60.0);
  EXPECT_EQ(m_aid.GetFrameHeight(), 60.0);
  EXPECT_EQ(m_aid.GetCrossX(), 30.0);
  EXPECT_EQ(m_aid.GetCrossY(), 30.0);
  // The frame is centred: (200 - 60) / 2 = 70 and (100 - 60) / 2 = 20. The cross then lands in the
  // view at 70 + 30 = 100 and 20 + 30 = 50.
  EXPECT_EQ(m_aid.GetFrameOriginX(), 70.0);
  EXPECT_EQ(m_aid.GetFrameOriginY(), 20.0);
  CDV_DrawContext& view = *m_aid.GetViewSurface();
  // Around the frame white; the frame grey from (70, 20) to (129, 79).
  EXPECT_EQ(PixelAt(view, 10, 10), kWhite);
  EXPECT_EQ(PixelAt(view, 69, 20), kWhite);
  EXPECT_EQ(PixelAt(view, 70, 20), kGrey);
  EXPECT_EQ(PixelAt(view, 129, 79), kGrey);
  EXPECT_EQ(PixelAt(view, 130, 79), kWhite);
  // The cross at (100, 50): arms of 12, line width 5.
  EXPECT_EQ(PixelAt(view, 100, 50), kRed);
  // An arm covers 100 - 12 up to but not including 100 + 12, so 88 and 111 are the outermost red
  // pixels.
  EXPECT_EQ(PixelAt(view, 88, 50), kRed);
  EXPECT_EQ(PixelAt(view, 111, 50), kRed);
  EXPECT_EQ(PixelAt(view, 87, 50), kGrey);
  EXPECT_EQ(PixelAt(view, 112, 50), kGrey);
  EXPECT_EQ(PixelAt(view, 90, 48), kRed);
  EXPECT_EQ(PixelAt(view, 90, 51), kRed);
  EXPECT_EQ(PixelAt(view, 90, 46), kGrey);
  EXPECT_EQ(PixelAt(view, 90, 53), kGrey);
  EXPECT_EQ(PixelAt(view, 100, 38), kRed);
  EXPECT_EQ(PixelAt(view, 100, 61), kRed);
  EXPECT_EQ(PixelAt(view, 100, 37), kGrey);
  EXPECT_EQ(PixelAt(view, 100, 62), kGrey);
  EXPECT_EQ(PixelAt(view, 98, 40), kRed);
  EXPECT_EQ(PixelAt(view, 101, 40), kRed);
  EXPECT_EQ(PixelAt(view, 96, 40), kGrey);
  EXPECT_EQ(PixelAt(view, 103, 40), kGrey);
}

TEST_F(CameraAid, AClickMovesTheCrossAndANewFrameCentresItAgain)
{
  m_aid.ResizeSurface(200, 100);
  CDV_Image frame;
  MakeGrey(frame, 40, 40);
  m_aid.OnCameraFrame(&frame);
  m_aid.OnLButtonDown(120, 40, 0);
  // The click comes in view coordinates and loses the frame's origin: 120 - 70 = 50 and 40 - 20 =
  // 20.
  EXPECT_EQ(m_aid.GetCrossX(), 50.0);
  EXPECT_EQ(m_aid.GetCrossY(), 20.0);
  CDV_DrawContext& view = *m_aid.GetViewSurface();
  EXPECT_EQ(PixelAt(view, 120, 40), kRed);
  // The old centre must be grey again: moving the cross redraws the frame beneath it.
  EXPECT_EQ(PixelAt(view, 100, 50), kGrey);
  m_aid.OnCameraFrame(&frame);
  EXPECT_EQ(m_aid.GetCrossX(), 30.0);
  EXPECT_EQ(PixelAt(view, 100, 50), kRed);
}

TEST_F(CameraAid, AFrameLargerThanTheViewStartsAtTheCorner)
{
  m_aid.ResizeSurface(200, 100);
  CDV_Image frame;
  MakeGrey(frame, 200, 100);
  m_aid.OnCameraFrame(&frame);
  EXPECT_EQ(m_aid.GetFrameWidth(), 300.0);
  EXPECT_EQ(m_aid.GetFrameHeight(), 150.0);
  // Centring would give (200 - 300) / 2 = -50; the origin stops at 0, so the frame is cut off at
  // the right and bottom only.
  EXPECT_EQ(m_aid.GetFrameOriginX(), 0.0);
  EXPECT_EQ(m_aid.GetFrameOriginY(), 0.0);
  EXPECT_EQ(m_aid.GetCrossX(), 150.0);
  EXPECT_EQ(m_aid.GetCrossY(), 75.0);
  EXPECT_EQ(PixelAt(*m_aid.GetViewSurface(), 0, 0), kGrey);
}

TEST_F(CameraAid, NoImageClearsThePicture)
{
  m_aid.ResizeSurface(200, 100);
  CDV_Image frame;
  MakeGrey(frame, 40, 40);
  m_aid.OnCameraFrame(&frame);
  m_aid.OnCameraFrame(nullptr);
  EXPECT_FALSE(m_aid.HasFrame());
  // This pixel was the cross and the next one the frame's corner, so both must have been wiped.
  EXPECT_EQ(PixelAt(*m_aid.GetViewSurface(), 100, 50), kWhite);
  EXPECT_EQ(PixelAt(*m_aid.GetViewSurface(), 70, 20), kWhite);
}

// A camera node "ENDOSCOPE HDCAM" that plays three grey PNG frames of 64 x 48.
class CameraAidCapture : public wiztest::FileCameraTest
{
};

TEST_F(CameraAidCapture, TheNamedCameraFeedsTheAidUntilStopped)
{
  CDV_VrimControlHpglPrint2CutCamera aid(nullptr, nullptr);
  aid.ResizeSurface(200, 100);
  // The two spaces make this a different name. The call fails and registers no handler, yet the
  // camera object exists.
  EXPECT_FALSE(aid.InitCamera("ENDOSCOPE  HDCAM"));
  EXPECT_EQ(aid.GetCamera()->GetHandlerCount(), 0u);
  // Setting the name is enough to open the camera and register the one handler; frames are awaited
  // only after StartCamera.
  aid.SetCameraName("ENDOSCOPE HDCAM");
  ASSERT_TRUE(aid.IsCameraOpen());
  EXPECT_EQ(aid.GetCamera()->GetHandlerCount(), 1u);
  aid.StartCamera();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline ends the wait when no frame comes, so the test fails at the next check instead of
  // hanging.
  GetMainQueue().RunUntil([&] { return aid.HasFrame() || std::chrono::steady_clock::now() > deadline; });
  ASSERT_TRUE(aid.HasFrame());
  EXPECT_EQ(aid.GetFrameWidth(), 96.0);
  EXPECT_EQ(aid.GetFrameHeight(), 72.0);
  EXPECT_EQ(PixelAt(*aid.GetViewSurface(), 100, 50), kRed);
  aid.StopCamera();
  EXPECT_EQ(aid.GetCamera()->GetHandlerCount(), 0u);
}

TEST(CameraAidWizard, AModelWithoutACameraLosesTheAid)
{
  wiztest::WizardRun run;
  CDV_VrimHpglPrint2CutDialog wizard(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  ASSERT_NE(wizard.GetCameraAid(), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimControlHpglPrint2CutCamera*>(wizard.GetCameraAid()), nullptr);
  // The aid exists from construction until here, so a pointer fetched earlier must not be relied
  // on afterwards.
  wizard.OnInitDialog();
  EXPECT_EQ(wizard.GetCameraAid(), nullptr);
}

}  // namespace camera_aid_test

// The wizards' camera views in the window layer, offscreen: the live picture of a camera that
// has a view fills the view, a press moves the cross and takes the keyboard, and a camera never
// paints into a view that is gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include "FileCameraTestSupport.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "printcut/camera/CDVNS_WebCamera.h"
#include "printcut/camera/CDV_WebCamera.h"
#include "printcut/wizards/internal/CDV_VrimControlHpglPrint2CutCamera.h"
#include "image/CDV_Image.h"
#include "ui/CDV_WebCameraView.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_WebCameraView.h"

namespace camera_view_test {

constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kRed = 0xFFFF4343;
constexpr QRgb kWhite = 0xFFFFFFFF;

using uitest::GrabPixel;
using uitest::PressAt;

TEST(CameraViewFill, ThePictureFillsTheViewAndIsCropped)
{
  struct Case
  {
    double viewW, viewH, picW, picH;
    double x, y, w, h;
  };
  const Case cases[] = {
      {200, 100, 64, 48, 0, -25, 200, 150},     // wider view: cropped top and bottom
      {100, 200, 64, 48, -83.3333333333, 0, 266.6666666667, 200},  // taller view: cropped left and right
      {128, 96, 64, 48, 0, 0, 128, 96},         // same shape: no crop
  };
  for (const Case& c : cases)
  {
    const QRectF r = CDVNS_WebCameraView::AspectFillRect(QSizeF(c.viewW, c.viewH), QSizeF(c.picW, c.picH));
    EXPECT_NEAR(r.x(), c.x, 1e-6);
    EXPECT_NEAR(r.y(), c.y, 1e-6);
    EXPECT_NEAR(r.width(), c.w, 1e-6);
    EXPECT_NEAR(r.height(), c.h, 1e-6);
  }
  EXPECT_TRUE(CDVNS_WebCameraView::AspectFillRect(QSizeF(200, 100), QSizeF(0, 48)).isNull());
}

// A camera node "ENDOSCOPE HDCAM" that plays PNG frames of 64 x 48: rows 0 to 5 red, rows 42 to
// 47 blue, green between. Filling a 200 x 100 view crops the red and blue rows away.
class CameraViewCapture : public wiztest::FileCameraTest
{
protected:
  cv::Mat MakeFrame() const override
  {
    cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(0, 255, 0));
    frame.rowRange(0, 6).setTo(cv::Scalar(0, 0, 255));
    frame.rowRange(42, 48).setTo(cv::Scalar(255, 0, 0));
    return frame;
  }
};

TEST_F(CameraViewCapture, TheLivePictureGoesToTheViewNotToTheFrameEvent)
{
  CDVNS_VrimHpglPrint2CutCameraNSView view;
  view.resize(200, 100);
  CDV_VrimControlHpglPrint2CutCamera aid(nullptr, nullptr);
  aid.WrapNative(AsNativeView(&view));
  ASSERT_NE(aid.GetNativePeer(), nullptr);
  EXPECT_EQ(ControlOfView(&view), &aid);
  EXPECT_TRUE(view.HasCustomDrawLayer());
  ASSERT_TRUE(aid.InitCamera("ENDOSCOPE HDCAM"));
  aid.StartCamera();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  GetMainQueue().RunUntil([&] { return view.GetImageWidth() != 0 || std::chrono::steady_clock::now() > deadline; });
  aid.StopCamera();
  ASSERT_EQ(view.GetImageWidth(), 64);
  EXPECT_EQ(view.GetImageHeight(), 48);
  // The frame event stays silent while the view shows the picture.
  EXPECT_FALSE(aid.HasFrame());
  for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {100, 50}, {0, 99}, {199, 99}})
    EXPECT_EQ(GrabPixel(view, x, y), kGreen) << x << ", " << y;
}

TEST(CameraViewPeer, APressMovesTheCrossAndTakesTheKeyboard)
{
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* field = new QLineEdit(&window);
  auto* view = new CDVNS_VrimHpglPrint2CutCameraNSView(&window);
  view->setFixedSize(200, 100);
  layout->addWidget(field);
  layout->addWidget(view);
  window.show();
  window.activateWindow();
  field->setFocus();
  QApplication::processEvents();
  CDV_VrimControlHpglPrint2CutCamera aid(nullptr, nullptr);
  aid.WrapNative(AsNativeView(view));
  ASSERT_TRUE(aid.OnInit());
  CDV_Image frame;
  ASSERT_TRUE(frame.Create(40, 40, 24, nullptr, false));
  frame.Fill(0x808080u);
  aid.OnCameraFrame(&frame);
  ASSERT_EQ(aid.GetFrameOriginX(), 70.0);
  ASSERT_EQ(aid.GetFrameOriginY(), 20.0);
  PressAt(*view, 120, 40);
  EXPECT_EQ(aid.GetCrossX(), 50.0);
  EXPECT_EQ(aid.GetCrossY(), 20.0);
  EXPECT_EQ(QApplication::focusWidget(), view);
  // No camera picture: the control's own drawing shows, the cross where the press was.
  EXPECT_EQ(GrabPixel(*view, 120, 40), kRed);
  EXPECT_EQ(GrabPixel(*view, 100, 50), 0xFF808080u);
  EXPECT_EQ(GrabPixel(*view, 10, 10), kWhite);
}

TEST(CameraViewHost, APictureForAViewThatIsGoneIsRefused)
{
  CDV_WebCameraViewHost* host = GetWebCameraViewHost();
  ASSERT_NE(host, nullptr);
  CDV_Image picture;
  ASSERT_TRUE(picture.Create(8, 8, 24, nullptr, false));
  auto view = std::make_unique<CDVNS_VrimHpglPrint2CutCameraNSView>();
  const CDV_NativeView handle = AsNativeView(view.get());
  // No layer yet: nothing to show it in.
  EXPECT_FALSE(host->SetCustomDrawLayerImage(handle, &picture));
  EXPECT_TRUE(host->InitCustomDrawLayer(handle));
  EXPECT_TRUE(host->SetCustomDrawLayerImage(handle, &picture));
  EXPECT_EQ(view->GetImageWidth(), 8);
  view.reset();
  EXPECT_FALSE(host->InitCustomDrawLayer(handle));
  EXPECT_FALSE(host->SetCustomDrawLayerImage(handle, &picture));
  // A view that is not a camera view takes no layer.
  QWidget plain;
  EXPECT_FALSE(host->InitCustomDrawLayer(AsNativeView(&plain)));
}

}  // namespace camera_view_test

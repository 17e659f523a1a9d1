// The scan-and-cut preview and magnifier without their views: the picture's place in the view,
// the zoom steps and their floor, which handle a press takes, the drag threshold, the fine
// movement with Shift, and the magnifier centred on the handle in hand.
#include <gtest/gtest.h>

#include <cmath>

#include "printcut/scan/internal/CDV_VrimControlScanCutPreview.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_VrimMatViewEvents.h"

namespace scan_cut_preview_test {

namespace {

class ShiftState : public CDV_KeyboardState
{
public:
  bool IsShiftDown() const override { return m_bShift; }
  bool IsOptionDown() const override { return false; }
  bool IsSpaceDown() const override { return false; }
  bool m_bShift = false;
};

uint32_t SurfacePixel(CDV_DrawContext& surface, int64_t x, int64_t y)
{
  bool copy = false;
  const uint8_t* data = surface.GetPixelData(copy);
  return *reinterpret_cast<const uint32_t*>(data + y * surface.GetStride() + x * 4) & 0xFFFFFF;
}

class ScanCutPreview : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_Scroll.SetDetachedVisibleSize(400, 300);
    m_Preview.AttachScrollView(&m_Scroll);
    m_Preview.SetHandles(m_Handles, 0);
  }
  void TearDown() override { SetKeyboardState(nullptr); }
  void Load(int64_t width, int64_t height, uint32_t colour = 0x808080)
  {
    ASSERT_TRUE(m_Picture.Create(width, height, 24, nullptr, false));
    m_Picture.Fill(colour);
    m_Preview.SetPicture(&m_Picture);
  }

  CDV_ControlScrollView m_Scroll;
  CDV_VrimControlScanCutPreview m_Preview;
  CDV_Image m_Picture;
  double m_Handles[4][2] = {{100, 100}, {300, 100}, {100, 200}, {300, 200}};
};

TEST_F(ScanCutPreview, ThePictureIsCentredWhileItFitsAndSitsAtTheMarginOtherwise)
{
  struct Case
  {
    int64_t pictureWidth;
    int64_t scroll;
    double offset;
  };
  const Case cases[] = {
      {380, 0, 20.0},   // (400 - 380) / 2 + 10
      {419, 0, 0.5},    // the last width still centred: 400 + 19
      {420, 0, 10.0},   // from 400 + 20 on: the margin
      {900, 0, 10.0},
      {900, 35, -25.0},  // less the scroll position
  };
  for (const Case& c : cases)
  {
    Load(c.pictureWidth, 100);
    m_Preview.ComputeOffset(400.0, 300.0, c.scroll, 0);
    EXPECT_DOUBLE_EQ(m_Preview.GetOffsetX(), c.offset) << c.pictureWidth << " " << c.scroll;
  }
}

TEST_F(ScanCutPreview, FitZoomStepsAndTheFloor)
{
  Load(1000, 600);
  m_Preview.Zoom(CDV_VrimControlScanCutPreview::kZoomFit, false);
  EXPECT_DOUBLE_EQ(m_Preview.GetZoom(), 400.0 / 1020.0 - 0.02);
  int64_t w = 0, h = 0;
  m_Preview.GetContentSize(w, h);
  EXPECT_EQ(w, int64_t(20.0 + 1000.0 * (400.0 / 1020.0 - 0.02)));
  EXPECT_EQ(h, int64_t(20.0 + 600.0 * (400.0 / 1020.0 - 0.02)));
  m_Preview.Zoom(CDV_VrimControlScanCutPreview::kZoomIn, false);
  EXPECT_DOUBLE_EQ(m_Preview.GetZoom(), 400.0 / 1020.0 - 0.02 + 0.1);
  for (int i = 0; i < 20; ++i)
    m_Preview.Zoom(CDV_VrimControlScanCutPreview::kZoomOut, false);
  EXPECT_DOUBLE_EQ(m_Preview.GetZoom(), 0.1);
  // A view far too small for the picture still fits at the floor, never at zero or below.
  m_Scroll.SetDetachedVisibleSize(10, 10);
  m_Preview.Zoom(CDV_VrimControlScanCutPreview::kZoomFit, false);
  EXPECT_DOUBLE_EQ(m_Preview.GetZoom(), 0.1);
}

TEST_F(ScanCutPreview, OverlappingHandlesAreTakenTopLeftTopRightBottomRightBottomLeft)
{
  Load(400, 300);
  double all[4][2] = {{50, 50}, {50, 50}, {50, 50}, {50, 50}};
  m_Preview.SetHandles(all, 0);
  EXPECT_EQ(m_Preview.HitHandle(52, 48), CDV_VrimControlScanCutPreview::kTopLeft);
  all[0][0] = 200;
  EXPECT_EQ(m_Preview.HitHandle(52, 48), CDV_VrimControlScanCutPreview::kTopRight);
  all[1][0] = 200;
  EXPECT_EQ(m_Preview.HitHandle(52, 48), CDV_VrimControlScanCutPreview::kBottomRight);
  all[3][0] = 200;
  EXPECT_EQ(m_Preview.HitHandle(52, 48), CDV_VrimControlScanCutPreview::kBottomLeft);
  // The reach is half the 14-pixel handle at zoom 1.
  EXPECT_EQ(m_Preview.HitHandle(57, 50), CDV_VrimControlScanCutPreview::kBottomLeft);
  EXPECT_EQ(m_Preview.HitHandle(57.5, 50), CDV_VrimControlScanCutPreview::kNone);
}

TEST_F(ScanCutPreview, APressWithoutAMoveOfMoreThanOnePointLeavesTheHandle)
{
  Load(380, 280);
  m_Preview.Render();
  ASSERT_DOUBLE_EQ(m_Preview.GetOffsetX(), 20.0);
  ASSERT_DOUBLE_EQ(m_Preview.GetOffsetY(), 20.0);
  // The top-left handle (100, 100) sits at view (120, 120).
  m_Preview.OnViewMouseDown(121, 119, 0);
  ASSERT_EQ(m_Preview.GetGrabbed(), CDV_VrimControlScanCutPreview::kTopLeft);
  m_Preview.OnViewMouseDragged(122, 120, 0);
  m_Preview.OnViewMouseUp(122, 120, 0);
  EXPECT_EQ(m_Handles[0][0], 100.0);
  EXPECT_EQ(m_Handles[0][1], 100.0);
  EXPECT_EQ(m_Preview.GetGrabbed(), CDV_VrimControlScanCutPreview::kNone);
  m_Preview.OnViewMouseDown(121, 119, 0);
  m_Preview.OnViewMouseDragged(131, 139, 0);
  m_Preview.OnViewMouseUp(131, 139, 0);
  EXPECT_EQ(m_Handles[0][0], 110.0);
  EXPECT_EQ(m_Handles[0][1], 120.0);
}

TEST_F(ScanCutPreview, ShiftMovesOnePicturePixelPerPoint)
{
  ShiftState keys;
  SetKeyboardState(&keys);
  Load(380, 280);
  for (int i = 0; i < 5; ++i)
    m_Preview.Zoom(CDV_VrimControlScanCutPreview::kZoomOut, false);
  ASSERT_NEAR(m_Preview.GetZoom(), 0.5, 1e-9);
  m_Preview.Render();
  const double ox = m_Preview.GetOffsetX(), oy = m_Preview.GetOffsetY();
  const int64_t x = int64_t(ox + 100 * 0.5), y = int64_t(oy + 100 * 0.5);
  // Without Shift the handle follows the pointer: 10 points are 20 picture pixels.
  m_Preview.OnViewMouseDown(x, y, 0);
  m_Preview.OnViewMouseDragged(x + 10, y, 0);
  m_Preview.OnViewMouseUp(x + 10, y, 0);
  EXPECT_NEAR(m_Handles[0][0], 120.0, 1.0);
  // With Shift 10 points are 10 picture pixels from the pressed point: half as far on screen
  // as the pointer.
  const int64_t hx = int64_t(ox + m_Handles[0][0] * 0.5);
  const double pressed = (double(hx) - ox) / 0.5;
  keys.m_bShift = true;
  m_Preview.OnViewMouseDown(hx, y, 0);
  m_Preview.OnViewMouseDragged(hx + 10, y, 0);
  m_Preview.OnViewMouseUp(hx + 10, y, 0);
  EXPECT_NEAR(m_Handles[0][0], pressed + 10.0, 1e-9);
}

TEST_F(ScanCutPreview, TheMagnifierCentresThePictureOnTheHandleInHand)
{
  CDV_VrimControlScanCutZoomPreview magnifier;
  magnifier.ResizeSurface(100, 100);
  m_Preview.SetMagnifier(&magnifier);
  ASSERT_TRUE(m_Picture.Create(380, 280, 24, nullptr, false));
  m_Picture.Fill(0x808080);
  // A dark pixel block at picture (150..159, 60..69).
  for (int64_t y = 60; y < 70; ++y)
    for (int64_t x = 150; x < 160; ++x)
    {
      uint8_t* p = m_Picture.GetPixelPtr(x, y);
      p[0] = p[1] = p[2] = 0x10;
    }
  m_Preview.SetPicture(&m_Picture);
  magnifier.ShowAt(m_Preview, 155, 65);
  EXPECT_EQ(SurfacePixel(*magnifier.GetSurface(), 50, 50), 0x101010u);
  EXPECT_EQ(SurfacePixel(*magnifier.GetSurface(), 50, 40), 0x808080u);
  // Past the picture's left edge the magnifier is white.
  magnifier.ShowAt(m_Preview, 10, 140);
  EXPECT_EQ(SurfacePixel(*magnifier.GetSurface(), 30, 50), 0xFFFFFFu);
}

}  // namespace

}  // namespace scan_cut_preview_test

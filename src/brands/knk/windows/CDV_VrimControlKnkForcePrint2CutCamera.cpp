/*
 * Shows a camera picture with a movable cross and reports how far the cross is from the picture's
 * centre. Picture and cross live in m_picture, while m_pView holds the drawn result that OnDraw
 * copies to the window. A change must therefore go through Render before Redraw, or the old image
 * would be painted again. Clicks, nudges and new pictures all follow that order.
 */
#include "brands/knk/internal/CDV_VrimControlKnkForcePrint2CutCamera.h"

#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_WebCameraView.h"

namespace {

constexpr uint32_t kKnkViewSurfaceKind = 1;

}  // namespace

CDV_VrimControlKnkForcePrint2CutCamera::CDV_VrimControlKnkForcePrint2CutCamera()
    : m_pView(std::make_unique<CDV_DrawContext>())
{
}

CDV_VrimControlKnkForcePrint2CutCamera::~CDV_VrimControlKnkForcePrint2CutCamera() = default;

void CDV_VrimControlKnkForcePrint2CutCamera::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassKnkForcePrint2CutCameraView, view);
}

void CDV_VrimControlKnkForcePrint2CutCamera::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  OnLButtonDown(x, y, flags);
}

bool CDV_VrimControlKnkForcePrint2CutCamera::OnInit()
{
  DV_RECT client;
  GetClientRect(client);
  // An empty client area creates no surface; OnSize makes it once there is a real size.
  if (client.right > client.left && client.bottom > client.top)
    ResizeSurface(client.right - client.left, client.bottom - client.top);
  return true;
}

int64_t CDV_VrimControlKnkForcePrint2CutCamera::OnSize(int64_t width, int64_t height)
{
  if (width > 0 && height > 0)
    ResizeSurface(width, height);
  return 0;
}

void CDV_VrimControlKnkForcePrint2CutCamera::OnDraw(CDV_NativeGraphicsContext context)
{
  CDV_VrimCameraPicture::PaintSurface(*m_pView, context);
}

int64_t CDV_VrimControlKnkForcePrint2CutCamera::OnLButtonDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  m_picture.MoveCrossTo(double(x), double(y));
  Render();
  Redraw();
  return 1;
}

void CDV_VrimControlKnkForcePrint2CutCamera::SetPicture(const CDV_Image* image)
{
  m_picture.SetPicture(image);
  Render();
  Redraw();
}

// The offset is taken from the centre and divided by the picture scale: with a width of 640 and
// the cross at 400, dx is 80 / kScale. Without a picture both results are zero and the return is
// false.
bool CDV_VrimControlKnkForcePrint2CutCamera::GetCrossOffset(double& dx, double& dy) const
{
  dx = dy = 0.0;
  if (!m_picture.HasPicture())
    return false;
  dx = (m_picture.GetCrossX() - m_picture.GetWidth() / 2.0) / CDV_VrimCameraPicture::kScale;
  dy = (m_picture.GetCrossY() - m_picture.GetHeight() / 2.0) / CDV_VrimCameraPicture::kScale;
  return true;
}

bool CDV_VrimControlKnkForcePrint2CutCamera::GetCrossOffsetInDeviceUnits(double& dx, double& dy) const
{
  if (!GetCrossOffset(dx, dy))
    return false;
  dx *= kVrimKnkForceUnitsPerCameraPixel;
  dy *= kVrimKnkForceUnitsPerCameraPixel;
  return true;
}

void CDV_VrimControlKnkForcePrint2CutCamera::Nudge(int direction, double step)
{
  // 1 and 3 move by minus and plus step along x, 2 and 4 likewise along y. Another number returns
  // before the redraw.
  switch (direction)
  {
    case 1: m_picture.MoveCrossBy(-step, 0.0); break;
    case 2: m_picture.MoveCrossBy(0.0, -step); break;
    case 3: m_picture.MoveCrossBy(step, 0.0); break;
    case 4: m_picture.MoveCrossBy(0.0, step); break;
    default: return;
  }
  Render();
  Redraw();
}

void CDV_VrimControlKnkForcePrint2CutCamera::ResizeSurface(int64_t width, int64_t height)
{
  m_pView->Create(width, height, kKnkViewSurfaceKind);
  // The surface has just been created for the new size, so the picture must be drawn into it
  // again.
  Render();
}

void CDV_VrimControlKnkForcePrint2CutCamera::Render()
{
  // Until a surface exists nothing is drawn, but m_picture keeps its state for the Render call in
  // ResizeSurface.
  if (m_pView->IsValid())
    m_picture.Render(*m_pView);
}

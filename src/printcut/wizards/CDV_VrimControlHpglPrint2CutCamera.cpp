/*
 * Shows the live picture of a web camera inside the print-and-cut wizard and lets the user set the
 * aiming cross with a click. Camera frames and clicks both change m_picture, render it into an
 * off-screen surface and ask for a redraw; OnDraw only copies that surface. InitCamera must
 * succeed before frames arrive, as it connects the frame handler. The install function at the end
 * registers the factories for the capture object and for this control.
 */
#include "printcut/wizards/internal/CDV_VrimControlHpglPrint2CutCamera.h"

#include "printcut/camera/CDVNS_WebCamera.h"
#include "printcut/camera/CDV_WebCamera.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_WebCameraView.h"

namespace {

constexpr uint32_t kAidWhite = 0xFFFFFF;
constexpr uint32_t kImageSurfaceKind = 1;

}  // namespace

CDV_VrimControlHpglPrint2CutCamera::CDV_VrimControlHpglPrint2CutCamera(CDV_VrimCutWorkspace* owner,
                                                                       CDV_VrimHpglPrint2CutDialog* wizard)
    : m_pOwner(owner), m_pWizard(wizard), m_pWebCamera(std::make_unique<CDV_WebCamera>()),
      m_pViewSurface(std::make_unique<CDV_DrawContext>())
{
  // A first surface of fixed size gives OnDraw something to copy before the control knows its real
  // size.
  m_pViewSurface->Create(kInitialWidth, kInitialWidth, kImageSurfaceKind);
  m_pViewSurface->FillAll(kAidWhite);
}

CDV_VrimControlHpglPrint2CutCamera::~CDV_VrimControlHpglPrint2CutCamera()
{
  // No frame reaches this control once it goes.
  if (m_pWebCamera)
    m_pWebCamera->StopCapture();
}

bool CDV_VrimControlHpglPrint2CutCamera::OnInit()
{
  DV_RECT client;
  GetClientRect(client);
  // An empty client area keeps the surface made by the constructor.
  if (client.right > client.left && client.bottom > client.top)
    ResizeSurface(client.right - client.left, client.bottom - client.top);
  RenderSurface();
  return true;
}

void CDV_VrimControlHpglPrint2CutCamera::OnDraw(CDV_NativeGraphicsContext context)
{
  CDV_VrimCameraPicture::PaintSurface(*m_pViewSurface, context);
}

int64_t CDV_VrimControlHpglPrint2CutCamera::OnLButtonDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnMouseDownAt(x, y);
  return 1;
}

void CDV_VrimControlHpglPrint2CutCamera::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassHpglPrint2CutCameraView, view);
  // The camera gets the view only when wrapping produced a native peer.
  if (GetNativePeer() != nullptr)
    m_pWebCamera->SetView(view);
}

void CDV_VrimControlHpglPrint2CutCamera::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  OnLButtonDown(x, y, flags);
}

void CDV_VrimControlHpglPrint2CutCamera::SetCameraName(const char* name) { InitCamera(name); }

void CDV_VrimControlHpglPrint2CutCamera::StartCamera() { m_pWebCamera->StartCapture(); }

void CDV_VrimControlHpglPrint2CutCamera::StopCamera() { m_pWebCamera->StopCapture(); }

bool CDV_VrimControlHpglPrint2CutCamera::InitCamera(const char* name)
{
  // A null name is passed on as an empty string. The handler is added only after a successful
  // Init, and it is bound to this object, which is why the destructor stops the capture.
  m_bCameraOpen = m_pWebCamera->Init(name != nullptr ? name : "");
  if (m_bCameraOpen)
    m_pWebCamera->AddHandler(
        TDV_EventHandler<const CDV_Image*>::Bind(this, &CDV_VrimControlHpglPrint2CutCamera::OnCameraFrame));
  return m_bCameraOpen;
}

bool CDV_VrimControlHpglPrint2CutCamera::CloseCamera() { return m_pWebCamera->Kill(); }

void CDV_VrimControlHpglPrint2CutCamera::OnResizeSurface()
{
  DV_RECT client;
  GetClientRect(client);
  // The surface is replaced first; RenderSurface then finds matching sizes, so it does not create
  // a second one.
  ResizeSurface(client.right - client.left, client.bottom - client.top);
  RenderSurface();
  OnSurfaceChanged();
}

void CDV_VrimControlHpglPrint2CutCamera::OnMouseDownAt(int64_t x, int64_t y)
{
  // The click is in view coordinates, and the picture converts it with the origin of the last
  // rendering. Rendering has to follow, since the cross is painted into the surface and not over
  // it in OnDraw.
  m_picture.MoveCrossTo(double(x), double(y));
  RenderSurface();
  Redraw();
}

void CDV_VrimControlHpglPrint2CutCamera::ResizeSurface(int64_t width, int64_t height)
{
  m_pViewSurface->Create(width, height, kImageSurfaceKind);
}

void CDV_VrimControlHpglPrint2CutCamera::RenderSurface()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t clientWidth = client.right - client.left;
  const int64_t clientHeight = client.bottom - client.top;
  // A control without a view keeps the surface it has.
  if (clientWidth > 0 && clientHeight > 0 &&
      (clientWidth != m_pViewSurface->GetWidth() || clientHeight != m_pViewSurface->GetHeight()))
    ResizeSurface(clientWidth, clientHeight);
  // Rendering compares sizes each time, so a view that was resized without a notice still gets a
  // fitting surface before the picture is centred in it.
  m_picture.Render(*m_pViewSurface);
}

void CDV_VrimControlHpglPrint2CutCamera::OnCameraFrame(const CDV_Image* image)
{
  // A null or empty frame drops the held picture, so the view turns white instead of showing the
  // previous frame.
  m_picture.SetPicture(image);
  RenderSurface();
  Redraw();
}

void InstallPrint2CutCamera()
{
  SetWebCameraCaptureFactory([] { return new CDVNS_WebCamera; });
  SetPrint2CutCameraFactory([](CDV_VrimCutWorkspace* owner, CDV_VrimHpglPrint2CutDialog* wizard) {
    return new CDV_VrimControlHpglPrint2CutCamera(owner, wizard);
  });
}

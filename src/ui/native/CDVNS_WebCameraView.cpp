/*
 * Shows camera frames in a view by keeping a private copy of the latest one and painting it over
 * the control's own drawing. Frames arrive through a host object that receives untyped view
 * pointers, checks them against a shared set of live views and then forwards the call. The layer
 * has to be initialised before a frame is accepted. Constructors and destructors keep the set
 * current, so a late call for a destroyed view is answered with false.
 */
#include "ui/native/CDVNS_WebCameraView.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <unordered_set>

#include "image/CDV_Image.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_WebCameraView.h"
#include "ui/native/CDVNS_LayoutLoader.h"

namespace {

constexpr unsigned kCameraViewEvents = CDVNS_CustomDrawnView::kPassMouseDown | CDVNS_CustomDrawnView::kTakesFocus;

// The camera views alive now; a camera may still hold the pointer of one that is gone.
std::unordered_set<const void*>& LiveCameraViews()
{
  // Built on first use and unlocked, so views must be created, destroyed and looked up on one
  // thread.
  static std::unordered_set<const void*> views;
  return views;
}

// A deep copy of the picture as a Qt image; null for formats a camera does not give.
QImage CameraPictureToQImage(const CDV_Image& image)
{
  const int width = static_cast<int>(image.GetWidth());
  const int height = static_cast<int>(image.GetHeight());
  if (width <= 0 || height <= 0 || image.GetPixels() == nullptr)
    return {};
  QImage::Format format = QImage::Format_Invalid;
  switch (image.GetBitsPerPixel())
  {
    case 8: format = QImage::Format_Grayscale8; break;
    case 24: format = QImage::Format_RGB888; break;
    case 32: format = QImage::Format_RGBA8888; break;
    default: return {};
  }
  // This QImage only borrows the pixels, with the row stride passed explicitly so padded rows read
  // correctly; copy() detaches the result from the camera's buffer, which may then change or go
  // away.
  const QImage shared(image.GetPixels(), width, height, static_cast<qsizetype>(image.GetRowBytes()), format);
  return shared.copy();
}

class CDVNS_WebCameraViewHost : public CDV_WebCameraViewHost
{
public:
  bool InitCustomDrawLayer(CDV_NativeView view) override
  {
    CDVNS_WebCameraView* cameraView = CDVNS_WebCameraView::FindLive(view);
    if (cameraView == nullptr)
      return false;
    cameraView->InitCustomDrawLayer();
    return true;
  }
  bool SetCustomDrawLayerImage(CDV_NativeView view, const CDV_Image* image) override
  {
    CDVNS_WebCameraView* cameraView = CDVNS_WebCameraView::FindLive(view);
    return cameraView != nullptr && cameraView->SetCustomDrawLayerImage(image);
  }
};

}  // namespace

CDVNS_WebCameraView::CDVNS_WebCameraView(QWidget* parent) : CDVNS_CustomDrawnView(kCameraViewEvents, true, parent)
{
  // The key is the QWidget address. FindLive casts back through the same type, since a pointer to
  // another base could differ in value.
  LiveCameraViews().insert(static_cast<QWidget*>(this));
}

CDVNS_WebCameraView::~CDVNS_WebCameraView() { LiveCameraViews().erase(static_cast<QWidget*>(this)); }

CDVNS_WebCameraView* CDVNS_WebCameraView::FindLive(const void* view)
{
  // Membership is tested on the bare address, before anything is dereferenced, so a stale pointer
  // can be passed in.
  if (view == nullptr || LiveCameraViews().count(view) == 0)
    return nullptr;
  return static_cast<CDVNS_WebCameraView*>(static_cast<QWidget*>(const_cast<void*>(view)));
}

void CDVNS_WebCameraView::InitCustomDrawLayer()
{
  // Calling this again also clears the old frame and its size, while the layer stays enabled.
  m_bHasLayer = true;
  m_layerImage = QImage();
  m_ImageWidth = m_ImageHeight = 0;
  update();
}

bool CDVNS_WebCameraView::SetCustomDrawLayerImage(const CDV_Image* image)
{
  if (!m_bHasLayer || image == nullptr)
    return false;
  // Converted into a local first: an unsupported format returns false and leaves the previous
  // frame and its size in place.
  QImage copy = CameraPictureToQImage(*image);
  if (copy.isNull())
    return false;
  m_ImageWidth = image->GetWidth();
  m_ImageHeight = image->GetHeight();
  m_layerImage = std::move(copy);
  update();
  return true;
}

QRectF CDVNS_WebCameraView::AspectFillRect(const QSizeF& view, const QSizeF& picture)
{
  if (picture.width() <= 0.0 || picture.height() <= 0.0)
    return {};
  // The larger ratio leaves no gap. A 400x300 picture in a 200x100 view has ratios 0.5 and 0.33,
  // so it becomes 200x150 at y = -25, losing 25 units at top and bottom.
  const double scale = std::max(view.width() / picture.width(), view.height() / picture.height());
  const double width = picture.width() * scale;
  const double height = picture.height() * scale;
  return QRectF((view.width() - width) / 2.0, (view.height() - height) / 2.0, width, height);
}

void CDVNS_WebCameraView::paintEvent(QPaintEvent* event)
{
  // The base paints first, so the control's drawing remains visible until a frame has arrived.
  CDVNS_CustomDrawnView::paintEvent(event);
  if (!m_bHasLayer || m_layerImage.isNull())
    return;
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(AspectFillRect(QSizeF(size()), QSizeF(m_layerImage.size())), m_layerImage);
}

CDVNS_VrimHpglPrint2CutCameraNSView::CDVNS_VrimHpglPrint2CutCameraNSView(QWidget* parent) : CDVNS_WebCameraView(parent) {}

// Not derived from CDVNS_WebCameraView, so it never enters the live set and the host answers false
// for it.
CDVNS_VrimKnkForcePrint2CutCameraNSView::CDVNS_VrimKnkForcePrint2CutCameraNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kCameraViewEvents, true, parent)
{
}

void RegisterWebCameraViewPeers()
{
  // Static because the registry is handed its address, which must stay valid after this function
  // returns.
  static CDVNS_WebCameraViewHost host;
  SetWebCameraViewHost(&host);
  auto peer = [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_CustomViewControl_Impl(control); };
  RegisterControlPeerClass(kDV_PeerClassHpglPrint2CutCameraView, peer);
  RegisterControlPeerClass(kDV_PeerClassKnkForcePrint2CutCameraView, peer);
  RegisterNativeViewClass("CDVNS_VrimHpglPrint2CutCameraNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimHpglPrint2CutCameraNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimKnkForcePrint2CutCameraNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimKnkForcePrint2CutCameraNSView(parent); });
}

/*
 * Shows pictures and plain colour swatches through a native image peer and passes clicks to a
 * handler. Bitmaps and colours are both turned into a CDV_CGImageRef first and then take the same
 * path to the peer.
 */
#include "ui/CDV_ControlImage.h"

#include "foundation/CDV_Color.h"
#include "image/CDV_Image.h"
#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlImage::CDV_ControlImage() : m_nMode(0), m_fnClick(nullptr), m_pClickDialog(nullptr) {}

CDV_ControlImage::~CDV_ControlImage() = default;

void CDV_ControlImage::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassImage, view);
}

bool CDV_ControlImage::SetCGImage(const CDV_CGImageRef& image)
{
  if (m_pNative == nullptr)
    return false;
  static_cast<CDV_ControlImage_Impl*>(m_pNative)->SetCGImage(image);
  return true;
}

bool CDV_ControlImage::SetImage(const CDV_Image& image, int64_t mode)
{
  // Stored before the checks, so the mode changes even when the call returns false.
  m_nMode = mode;
  if (m_pNative == nullptr)
    return false;
  CDV_CGImageRef copy = CDV_CGImage::CreateFromImage(image);
  if (!copy)
    return false;
  return SetCGImage(copy);
}

bool CDV_ControlImage::SetBitmap(const CDV_Color& color)
{
  if (m_pNative == nullptr)
    return false;
  int64_t width = 0;
  int64_t height = 0;
  GetClientSize(width, height);
  CDV_Color copy;
  copy.Assign(color);
  // The mask clears the top byte, the alpha: 0xFF336699 becomes 0x00336699. The size is the view's
  // at this moment.
  CDV_CGImageRef swatch = CDV_CGImage::CreateFilled(width, height, copy.ToARGB() & 0x00FFFFFFu);
  if (!swatch)
    return false;
  return SetCGImage(swatch);
}

void CDV_ControlImage::SetClickHandler(CDV_ControlImageClickFunc func, CDV_Dialog* dialog)
{
  m_fnClick = func;
  m_pClickDialog = dialog;
}

bool CDV_ControlImage::OnClick()
{
  // Without a handler the click is reported as not handled.
  if (m_fnClick == nullptr)
    return false;
  m_fnClick(m_pClickDialog, this);  // may end the window: nothing is touched afterwards
  return true;
}

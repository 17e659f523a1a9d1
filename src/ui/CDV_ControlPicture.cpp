/*
 * Binds an existing image view to a picture peer chosen by class name. Create refuses every
 * request, and a null view leaves the control's present peer as it is.
 */
#include "ui/CDV_ControlPicture.h"

#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlPicture::CDV_ControlPicture() : m_nReserved(0) {}

CDV_ControlPicture::~CDV_ControlPicture() = default;

bool CDV_ControlPicture::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  return false;
}

void CDV_ControlPicture::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassPicture, view);
}

bool CDV_ControlPicture::OnInit()
{
  return true;
}

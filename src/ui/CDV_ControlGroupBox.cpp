/*
 * Passes a group box's view and title on to its native peer.
 */
#include "ui/CDV_ControlGroupBox.h"

#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlGroupBox::CDV_ControlGroupBox() = default;

CDV_ControlGroupBox::~CDV_ControlGroupBox() = default;

void CDV_ControlGroupBox::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassGroupBox, view);
}

bool CDV_ControlGroupBox::SetTitle(const char* text)
{
  if (m_pNative == nullptr)
    return false;
  // The cast relies on WrapNative having asked for this peer class; null text gives an empty
  // title.
  static_cast<CDVNS_ControlGroupBox_Impl*>(m_pNative)->SetTitle(text != nullptr ? text : "");
  return true;
}

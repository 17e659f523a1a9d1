// Binding a control to a native view through a peer made by the peer registry.
#pragma once

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"

// A new peer of the class for the control, holding the view; null when there is no view, no
// peer class of that name, or the view does not suit the peer. The caller owns the peer.
inline CDVNS_Control_Impl* DV_WrapViewInPeer(const char* peerClass, CDV_Control* control, CDV_NativeView view)
{
  if (view == nullptr)
    return nullptr;
  CDVNS_Control_Impl* peer = CreateControlPeer(peerClass, control);
  if (peer != nullptr && !peer->AttachView(view)) {
    delete peer;
    peer = nullptr;
  }
  return peer;
}

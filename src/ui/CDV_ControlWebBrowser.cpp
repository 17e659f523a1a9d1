#include "ui/CDV_ControlWebBrowser.h"

#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlWrapPeer.h"

void CDV_ControlWebBrowser::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassWebBrowser, view);
}

bool CDV_ControlWebBrowser::LoadFile(const CDV_Path& path)
{
  return Peer() != nullptr && Peer()->LoadFile(path.GetPathString().c_str());
}

bool CDV_ControlWebBrowser::GoBack() { return Peer() != nullptr && Peer()->GoBack(); }

bool CDV_ControlWebBrowser::GoForward() { return Peer() != nullptr && Peer()->GoForward(); }

std::string CDV_ControlWebBrowser::GetCurrentFile() { return Peer() != nullptr ? Peer()->GetCurrentFile() : std::string(); }

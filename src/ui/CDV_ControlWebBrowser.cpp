/*
 * Shows pages through a native peer, which WrapNative picks by trying the local page class first
 * and the web engine second. Loading and history calls go through that peer and answer false while
 * there is none. LoadAddress chooses between the peer's web and file loading by the address's
 * prefix.
 */
#include "ui/CDV_ControlWebBrowser.h"

#include "foundation/CDV_Path.h"
#include "ui/internal/CDV_ControlWrapPeer.h"
#include "ui/CDV_UiPeerRegistry.h"

#include <memory>

void CDV_ControlWebBrowser::WrapNative(CDV_NativeView view)
{
  if (view == nullptr)
    return;
  WrapNativeView(kDV_PeerClassWebBrowser, view);
  if (m_pNative == nullptr)
    WrapNativeView(kDV_PeerClassWebEngine, view);
}

bool CDV_ControlWebBrowser::CanShowWebPages()
{
  // Building a peer with no control is the whole test; the unique_ptr frees it again on return.
  std::unique_ptr<CDVNS_Control_Impl> probe(CreateControlPeer(kDV_PeerClassWebEngine, nullptr));
  return probe != nullptr;
}

bool CDV_ControlWebBrowser::LoadLocalFile(const CDV_Path& folder, const char* fileName)
{
  CDV_Path file;
  if (fileName == nullptr || !file.SetChildPath(fileName, folder) || !file.FileExists())
    return false;
  return LoadFile(file);
}

bool CDV_ControlWebBrowser::LoadAddress(const char* address, const char* postData)
{
  if (Peer() == nullptr || address == nullptr || *address == '\0')
    return false;
  const std::string text(address);
  const bool web = text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
  if (!web)
    return Peer()->LoadFile(address);
  return Peer()->LoadAddress(address, postData != nullptr ? std::string(postData) : std::string());
}

bool CDV_ControlWebBrowser::Reload() { return Peer() != nullptr && Peer()->Reload(); }

bool CDV_ControlWebBrowser::LoadFile(const CDV_Path& path)
{
  return Peer() != nullptr && Peer()->LoadFile(path.GetPathString().c_str());
}

bool CDV_ControlWebBrowser::GoBack() { return Peer() != nullptr && Peer()->GoBack(); }

bool CDV_ControlWebBrowser::GoForward() { return Peer() != nullptr && Peer()->GoForward(); }

std::string CDV_ControlWebBrowser::GetCurrentFile() { return Peer() != nullptr ? Peer()->GetCurrentFile() : std::string(); }

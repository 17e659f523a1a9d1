/*
 * Keeps two program-wide lookups: a table from a control peer to the view interfaces registered
 * for it, and one function pointer that installs the focus cycle. The table owns none of its
 * pointers, and an entry stays until ForgetPropViewPeer removes it, so a peer has to be forgotten
 * before it goes away.
 */
#include "ui/CDV_VrimPropViewPeers.h"

#include <map>
#include <utility>

namespace {

struct SDV_PropViewPeers
{
  CDV_VrimPropParentViewPeer* parent = nullptr;
  CDV_VrimPropSideBarViewPeer* strip = nullptr;
};

// Peers are made and used on the main thread only.
std::map<const CDVNS_Control_Impl*, SDV_PropViewPeers>& Peers()
{
  static std::map<const CDVNS_Control_Impl*, SDV_PropViewPeers> peers;
  return peers;
}

}  // namespace

void RegisterPropViewPeer(CDVNS_Control_Impl* peer, CDV_VrimPropParentViewPeer* parent,
                          CDV_VrimPropSideBarViewPeer* strip)
{
  // Registering a peer again replaces both interfaces at once, so an interface left null the
  // second time is lost.
  if (peer != nullptr)
    Peers()[peer] = SDV_PropViewPeers{parent, strip};
}

void ForgetPropViewPeer(CDVNS_Control_Impl* peer)
{
  Peers().erase(peer);
}

CDV_VrimPropParentViewPeer* FindPropParentViewPeer(CDVNS_Control_Impl* peer)
{
  auto found = peer != nullptr ? Peers().find(peer) : Peers().end();
  // Null answers both an unknown peer and one registered without this interface.
  return found != Peers().end() ? found->second.parent : nullptr;
}

CDV_VrimPropSideBarViewPeer* FindPropSideBarViewPeer(CDVNS_Control_Impl* peer)
{
  auto found = peer != nullptr ? Peers().find(peer) : Peers().end();
  return found != Peers().end() ? found->second.strip : nullptr;
}

namespace {

CDV_FocusCycleInstaller& FocusCycleInstaller()
{
  static CDV_FocusCycleInstaller installer = nullptr;
  return installer;
}

}  // namespace

void SetFocusCycleInstaller(CDV_FocusCycleInstaller installer)
{
  FocusCycleInstaller() = installer;
}

bool InstallFocusCycle(const std::vector<CDV_Control*>& fields)
{
  // The null test comes first, so the call is made only with an installer set; otherwise its own
  // answer is passed on.
  return FocusCycleInstaller() != nullptr && FocusCycleInstaller()(fields);
}

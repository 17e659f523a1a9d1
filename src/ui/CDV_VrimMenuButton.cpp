/*
 * Joins the menu button to its native peer, passing on its own menu, a replacement pop-up menu and
 * the owner's update callback.
 */
#include "ui/CDV_VrimMenuButton.h"

CDV_VrimMenuButton::CDV_VrimMenuButton() = default;

CDV_VrimMenuButton::~CDV_VrimMenuButton() = default;

void CDV_VrimMenuButton::SetPopupMenu(CDV_Menu* menu, bool flag)
{
  // Only the native handle is kept; a null menu clears it and returns the peer to its own menu.
  m_pPopupMenu = menu != nullptr ? menu->GetNativeMenu() : nullptr;
  m_bPopupFlag = flag;
  if (CDVNS_VrimMenuButton_Impl* peer = GetMenuPeer())
    peer->UsePopupMenu(m_pPopupMenu);
}

bool CDV_VrimMenuButton::RunUpdateHandler()
{
  if (m_pfnUpdate != nullptr)
    m_pfnUpdate(this, m_pUpdateContext);
  return true;
}

void CDV_VrimMenuButton::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassMenuButton, view);
}

bool CDV_VrimMenuButton::OnInit()
{
  m_bPressed = false;
  m_bHovered = false;
  if (CDVNS_VrimMenuButton_Impl* peer = GetMenuPeer())
  {
    peer->BindMenu(&m_Menu);
    // A pop-up menu set before the peer existed has not reached it yet, so it is applied now.
    if (m_pPopupMenu != nullptr)
      peer->UsePopupMenu(m_pPopupMenu);
  }
  return true;
}

/*
 * Turns list calls into calls on the native pop-up list, which holds the items and the selection.
 * Variants taking string ids or system strings end in the virtual InsertString and AddString, so a
 * subclass that overrides those two receives them as well. Custom rows need a fixed order: a peer
 * first, then AttachItemMenu, then AddString with the custom flag; painting comes back through
 * DrawCustomItem. The dummy subclass replaces the basic item operations with a vector, but its
 * selection calls still ask for a peer.
 */
#include "ui/CDV_ControlDropList.h"

#include <algorithm>

#include "ui/internal/CDV_ControlWrapPeer.h"

// ---------------------------------------------------------------------------------------------
// CDV_ControlDropList
// ---------------------------------------------------------------------------------------------

CDV_ControlDropList::CDV_ControlDropList()
    : m_pDrawCallback(nullptr), m_pDrawUserData(nullptr), m_bItemMenuAttached(false)
{
}

CDV_ControlDropList::~CDV_ControlDropList()
{
  // Members are destroyed once this body ends and the base class after them, so a peer left to the
  // base would outlive m_ItemMenu, which custom rows draw with.
  SetNativePeer(nullptr);  // the item menu goes after the peer
}

void CDV_ControlDropList::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassDropList, view);
}

bool CDV_ControlDropList::OnInit()
{
  return true;
}

int64_t CDV_ControlDropList::InsertString(const char* text, int64_t index)
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  if (peer == nullptr)
    return -1;
  peer->InsertItem(text != nullptr ? text : "", index);
  // The count is read back rather than computed, because replacing an item of the same title
  // leaves it unchanged: inserting "A" into a list of "A" and "B" still gives 2.
  return peer->GetItemCount();
}

int64_t CDV_ControlDropList::InsertStringId(int stringId, int64_t index)
{
  CDV_String text(stringId);
  return InsertString(text.GetBuffer(), index);
}

int64_t CDV_ControlDropList::AddString(const char* text, bool custom)
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  if (peer == nullptr)
    return -1;
  // A custom item without an attached menu is skipped: the unchanged count comes back, not -1, so
  // the result alone does not show that nothing was added.
  if (!custom)
    peer->AddItem(text != nullptr ? text : "");
  else if (m_bItemMenuAttached)
    peer->AddCustomItem(text != nullptr ? text : "");
  return peer->GetItemCount();
}

int64_t CDV_ControlDropList::AddStringId(int stringId, bool custom)
{
  CDV_String text(stringId);
  return AddString(text.GetBuffer(), custom);
}

int64_t CDV_ControlDropList::ReservedAdd()
{
  return -1;
}

int64_t CDV_ControlDropList::AddSeparator()
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  if (peer == nullptr)
    return -1;
  peer->AddSeparator();
  return peer->GetItemCount();
}

int64_t CDV_ControlDropList::DeleteString(int64_t index)
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  if (peer == nullptr)
    return -1;
  peer->RemoveItem(index);
  return peer->GetItemCount();
}

bool CDV_ControlDropList::DeleteLast()
{
  // Uses the virtual GetCount and DeleteString, so it works on the dummy's vector too. With 3
  // items it deletes index 2; without a peer the count is 0 and nothing happens.
  const int64_t count = GetCount();
  if (count >= 1)
    DeleteString(count - 1);
  return true;
}

bool CDV_ControlDropList::ResetContent()
{
  if (CDVNS_ControlDropList_Impl* peer = GetDropPeer())
    peer->RemoveAllItems();
  return false;
}

int64_t CDV_ControlDropList::GetCount()
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  return peer != nullptr ? peer->GetItemCount() : 0;
}

bool CDV_ControlDropList::SetCurSel(int64_t index)
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  if (peer == nullptr)
    return false;
  peer->SelectItem(index);
  return true;
}

int64_t CDV_ControlDropList::ReservedSelect()
{
  return -1;
}

int64_t CDV_ControlDropList::GetCurSel(CDV_String* title)
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  return peer != nullptr ? peer->GetSelectedItem(title) : -1;
}

bool CDV_ControlDropList::ReservedFlag()
{
  return true;
}

int64_t CDV_ControlDropList::ReservedValue()
{
  return 0;
}

int64_t CDV_ControlDropList::InsertCFString(const CDV_SystemString* text, int64_t index)
{
  return InsertString(text != nullptr ? text->c_str() : "", index);
}

int64_t CDV_ControlDropList::AddCFString(const CDV_SystemString* text, bool custom)
{
  return AddString(text != nullptr ? text->c_str() : "", custom);
}

void CDV_ControlDropList::AttachItemMenu(CDV_Menu::DrawCallback callback, void* userData)
{
  // The attached flag is not set without a peer, so this has to run after WrapNative for custom
  // adds to take effect.
  if (m_pNative == nullptr)
    return;
  m_pDrawCallback = callback;
  m_pDrawUserData = userData;
  m_ItemMenu.SetDrawCallback(callback, userData);
  m_ItemMenu.SetOwnerPopup(this);
  m_bItemMenuAttached = true;
}

int64_t CDV_ControlDropList::AddImageItem(const CDV_CGImageRef& image, const char* keyTitle, const char* displayTitle)
{
  CDVNS_ControlDropList_Impl* peer = GetDropPeer();
  if (peer == nullptr)
    return -1;
  peer->AddImageItem(image, keyTitle != nullptr ? keyTitle : "", displayTitle != nullptr ? displayTitle : " ");
  return peer->GetItemCount();
}

CDVNS_Menu_Impl* CDV_ControlDropList::GetItemMenuPeer()
{
  return m_ItemMenu.GetNativePeer();
}

bool CDV_ControlDropList::GetItemMenuPeer(CDVNS_Menu_Impl*& peer)
{
  peer = m_ItemMenu.GetNativePeer();
  return peer != nullptr;
}

void CDV_ControlDropList::DrawCustomItem(CDV_Menu::MENU_ITEM_DRAW_INFO* info)
{
  if (info == nullptr)
    return;
  if (m_pDrawCallback != nullptr)
    m_pDrawCallback(info, m_pDrawUserData);
  else
    m_ItemMenu.DrawItem(info);
}

void CDV_ControlDropList::GetCustomItemSize(int64_t& width, int64_t& height)
{
  m_ItemMenu.GetItemSize(width, height);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlDropListDummy
// ---------------------------------------------------------------------------------------------

CDV_ControlDropListDummy::CDV_ControlDropListDummy() = default;

CDV_ControlDropListDummy::~CDV_ControlDropListDummy() = default;

int64_t CDV_ControlDropListDummy::InsertString(const char* text, int64_t index)
{
  const int64_t count = static_cast<int64_t>(m_Items.size());
  // Clamping keeps the iterator inside the vector: with 2 items, index 9 becomes 2 and appends,
  // while -1 becomes 0 and inserts at the top.
  const int64_t at = std::clamp<int64_t>(index, 0, count);
  m_Items.insert(m_Items.begin() + at, text != nullptr ? text : "");
  return static_cast<int64_t>(m_Items.size());
}

int64_t CDV_ControlDropListDummy::AddString(const char* text, bool custom)
{
  (void)custom;
  // Duplicate texts are kept here, unlike in the native list, and the custom flag changes nothing.
  m_Items.emplace_back(text != nullptr ? text : "");
  return static_cast<int64_t>(m_Items.size());
}

int64_t CDV_ControlDropListDummy::DeleteString(int64_t index)
{
  // Erasing outside the vector would be undefined behaviour, so such an index leaves the items and
  // the count as they were.
  if (index >= 0 && index < static_cast<int64_t>(m_Items.size()))
    m_Items.erase(m_Items.begin() + index);
  return static_cast<int64_t>(m_Items.size());
}

bool CDV_ControlDropListDummy::ResetContent()
{
  m_Items.clear();
  return true;
}

int64_t CDV_ControlDropListDummy::GetCount()
{
  return static_cast<int64_t>(m_Items.size());
}

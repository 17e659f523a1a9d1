// The drop list: a list of string items of which one is selected, over a native pop-up list, and
// its native peer.
//
// Dialogs bind a drop list to the pop-up list of their layout by control id, fill it, select an
// item and read the selection back. Item indexes are zero-based positions; separators count as
// items. Adding an item whose title an item already has replaces that item: the new one comes at
// the end (image items therefore take unique key titles). Custom-drawn items (AddString with the
// custom flag, after AttachItemMenu) are drawn by the draw callback given to AttachItemMenu, or
// by the item menu's DrawItem, at the item menu's item size (300 x 20 unless changed). The drop
// list has no event of its own: the dialog hears of a choice by the user as a command with the
// list's id.
//
// A drop list without a native peer answers 0 from GetCount, -1 from the adding, inserting and
// removing operations and from GetCurSel, false from SetCurSel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Menu.h"

// Peer class name of the drop list (registered by the window layer).
inline constexpr const char* kDV_PeerClassDropList = "CDVNS_ControlDropList_Impl";

// The text of the placeholder row that windows put at the top of a drop list while it has nothing
// to show (for instance the font list while no object is selected).
inline constexpr const char* kDV_DropListPlaceholder = "----------------";

// The native peer of a drop list (implemented by the window layer). Every operation does nothing,
// or answers 0 or -1, without a pop-up list. Indexes outside the list change nothing.
class CDVNS_ControlDropList_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlDropList_Impl(CDV_Control* control);
  ~CDVNS_ControlDropList_Impl() override;

  // Keeps a pop-up list of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;

  virtual int64_t GetItemCount();
  // Selects the item at the index (an index outside the list selects none).
  virtual void SelectItem(int64_t index);
  // The selected index, or -1 when none; with a title, the selected item's title is copied into
  // it (left untouched when none is selected).
  virtual int64_t GetSelectedItem(CDV_String* title);
  // Appends an item with the UTF-8 title; an item with the same title is removed first.
  virtual void AddItem(const char* title);
  // Appends an item with the key title (as AddItem), shows the image at its natural size on it
  // and then gives it the display title.
  virtual void AddImageItem(const CDV_CGImageRef& image, const char* keyTitle, const char* displayTitle);
  virtual void AddSeparator();
  virtual void RemoveItem(int64_t index);
  virtual void RemoveAllItems();
  // Inserts an item with the UTF-8 title at the index (an item with the same title is removed
  // first; indexes past the end append, negative ones insert at the top).
  virtual void InsertItem(const char* title, int64_t index);
  // Appends an item with the title that its drop list draws (CDV_ControlDropList::DrawCustomItem).
  virtual void AddCustomItem(const char* title);
};

class CDV_ControlDropList : public CDV_Control
{
public:
  CDV_ControlDropList();
  // Releases the native peer first, then the item menu.
  ~CDV_ControlDropList() override;

  // For a pop-up list: a drop-list peer holding it; otherwise no peer.
  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;

  // ---- virtual operations, in this order

  // Inserts an item at the index (see CDVNS_ControlDropList_Impl::InsertItem); answers the new
  // item count.
  virtual int64_t InsertString(const char* text, int64_t index);
  virtual int64_t InsertStringId(int stringId, int64_t index);
  // Appends an item: a plain one, or with `custom` a custom-drawn one (nothing is added when
  // AttachItemMenu has not run); answers the new item count.
  virtual int64_t AddString(const char* text, bool custom = false);
  virtual int64_t AddStringId(int stringId, bool custom = false);
  // Reserved: -1.
  virtual int64_t ReservedAdd();
  // Appends a separator; answers the new item count.
  virtual int64_t AddSeparator();
  // Removes the item at the index; answers the new item count.
  virtual int64_t DeleteString(int64_t index);
  // Removes the last item when there is one; true.
  virtual bool DeleteLast();
  // Removes every item; false.
  virtual bool ResetContent();
  virtual int64_t GetCount();
  // Selects the item at the index; answers whether a peer exists.
  virtual bool SetCurSel(int64_t index);
  // Reserved: -1.
  virtual int64_t ReservedSelect();
  // The selected index (-1 without a peer or a selection); with a title, the selected item's
  // title is copied into it.
  virtual int64_t GetCurSel(CDV_String* title = nullptr);
  // Reserved: true and 0.
  virtual bool ReservedFlag();
  virtual int64_t ReservedValue();
  // The same for system strings (null counts as empty).
  virtual int64_t InsertCFString(const CDV_SystemString* text, int64_t index);
  virtual int64_t AddCFString(const CDV_SystemString* text, bool custom = false);

  // ---- custom-drawn items and images

  // With a peer: the list's items may be custom-drawn from now on, by the callback (with its
  // user data) or, when it is null, by the item menu's DrawItem; the item menu belongs to this
  // list. Nothing without a peer.
  void AttachItemMenu(CDV_Menu::DrawCallback callback, void* userData);
  // Appends an item with the key title showing the image, titled with the display title (a
  // single space when null); answers the new item count, -1 without a peer.
  int64_t AddImageItem(const CDV_CGImageRef& image, const char* keyTitle, const char* displayTitle);
  // The item menu's native peer, or null.
  CDVNS_Menu_Impl* GetItemMenuPeer();
  bool GetItemMenuPeer(CDVNS_Menu_Impl*& peer);
  CDV_Menu& GetItemMenu() { return m_ItemMenu; }
  bool HasItemMenu() const { return m_bItemMenuAttached; }

  // Draws a custom item (called by the native list for each custom row it paints).
  void DrawCustomItem(CDV_Menu::MENU_ITEM_DRAW_INFO* info);
  // The size of custom items (the item menu's).
  void GetCustomItemSize(int64_t& width, int64_t& height);

protected:
  CDVNS_ControlDropList_Impl* GetDropPeer() const { return static_cast<CDVNS_ControlDropList_Impl*>(m_pNative); }

  CDV_Menu m_ItemMenu;
  CDV_Menu::DrawCallback m_pDrawCallback;
  void* m_pDrawUserData;
  bool m_bItemMenuAttached;
};

// A drop list that keeps its items in a vector of strings instead of a native list.
class CDV_ControlDropListDummy : public CDV_ControlDropList
{
public:
  CDV_ControlDropListDummy();
  ~CDV_ControlDropListDummy() override;

  // Inserts the text at the index (clamped to the list); answers the new count.
  int64_t InsertString(const char* text, int64_t index) override;
  // Appends the text; answers the new count.
  int64_t AddString(const char* text, bool custom = false) override;
  // Erases the item at the index (nothing outside the list); answers the new count.
  int64_t DeleteString(int64_t index) override;
  // Empties the list; true.
  bool ResetContent() override;
  int64_t GetCount() override;

  const std::vector<std::string>& GetItems() const { return m_Items; }

private:
  std::vector<std::string> m_Items;
};

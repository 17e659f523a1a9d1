// The native peers of menus and of the main menu bar, as the toolkit sees them.
//
// `CDVNS_Menu_Impl` wraps one native menu for a `CDV_Menu` (its owner) and makes, finds, changes
// and pops up its items. It owns nothing: destroying the peer leaves the native menu alone.
// `CDVNS_MenuBar_Impl` holds the application's main menu and hands out its top-level menus
// wrapped in `CDV_Menu` objects. The classes are declared here without any window-system type;
// the window layer implements them and plain code creates them only through the factories of
// CDV_Menu.h.
//
// Operations that take an id or an index look the item up by its tag, or by its position from 0
// when the by-index flag is set. With no native menu every operation does nothing and answers
// false, 0 or -1.
#pragma once

#include <cstdint>

#include "ui/CDV_Menu.h"

class CDVNS_Menu_Impl
{
public:
  explicit CDVNS_Menu_Impl(CDV_Menu* owner);
  // Nothing to release beyond the peer's own bookkeeping; the native menu stays. A context menu
  // that reports to the owner forgets it.
  virtual ~CDVNS_Menu_Impl();
  CDVNS_Menu_Impl(const CDVNS_Menu_Impl&) = delete;
  CDVNS_Menu_Impl& operator=(const CDVNS_Menu_Impl&) = delete;

  // Keeps the menu; answers whether it is non-null.
  virtual bool SetNativeMenu(CDV_NativeMenu menu);
  // Number of items; 0 without a menu.
  virtual int64_t GetItemCount();
  // Position of the item with that tag; -1 when none or without a menu.
  virtual int64_t IndexOfCommand(int64_t id);
  // When the index is below the item count and the item has a submenu: binds `subMenu` to it (a
  // new peer); answers whether it did.
  virtual bool GetSubMenu(int64_t index, CDV_Menu& subMenu);
  // By index: removes the item at the index (true whenever there is a menu); by id: removes the
  // item with that tag, answering whether there was one.
  virtual bool RemoveItem(int64_t idOrIndex, bool byIndex);
  virtual void RemoveAllItems();
  // Makes an item (tag = id, the title, the action chosen by the owner menu; custom items draw
  // through the draw callback or the owner's DrawItem at the owner's item size) and inserts it at
  // the index (appended when the index is past the end). The three values are not used.
  virtual bool InsertItem(int64_t index, int64_t id, const char* title, int64_t value1, int64_t value2,
                          int64_t value3, bool custom);
  virtual bool AppendItem(int64_t id, const char* title, int64_t value1, int64_t value2, int64_t value3,
                          bool custom);
  virtual bool InsertSeparator(int64_t index);
  virtual bool AppendSeparator();
  // The item's title as UTF-8; whether the item exists.
  virtual bool GetItemText(CDV_String& text, int64_t idOrIndex, bool byIndex);
  virtual bool SetItemText(const char* text, int64_t idOrIndex, bool byIndex);
  virtual bool EnableItem(int64_t idOrIndex, bool byIndex, bool enable);
  // Whether the item exists and is enabled.
  virtual bool IsItemEnabled(int64_t idOrIndex, bool byIndex);
  // Sets the item's state on or off (a mixed state ends); whether it exists.
  virtual bool CheckItem(int64_t idOrIndex, bool byIndex, bool on);
  virtual void UncheckAll();
  // Whether the item exists and its state is on (the mixed state is not on).
  virtual bool IsItemChecked(int64_t idOrIndex, bool byIndex);
  // Re-targets the items (RetargetItems with the wrapped menu) and pops the menu up for the event
  // in the view (see CDV_Menu::TrackPopupMenu for the position); returns when the menu closed.
  virtual void TrackPopupMenu(int64_t x, int64_t y, CDV_NativeEvent event, int64_t value, CDV_NativeView view);
  // For every item of `menu`: an item with a submenu is handled recursively with the submenu;
  // any other item sends its tag to this peer's menu (its owner's OnMenuAction).
  virtual void RetargetItems(CDV_NativeMenu menu);
  // Makes `subMenu` the submenu of the item at the index; whether the item exists.
  virtual bool SetSubMenu(int64_t index, CDV_NativeMenu subMenu);

  // Stores the draw callback of custom items and its user data.
  void SetDrawCallback(CDV_Menu::DrawCallback callback, void* userData)
  {
    m_pDrawCallback = callback;
    m_pDrawUserData = userData;
  }
  CDV_Menu::DrawCallback GetDrawCallback() const { return m_pDrawCallback; }
  void* GetDrawUserData() const { return m_pDrawUserData; }
  CDV_Menu* GetOwner() const { return m_pOwner; }
  // The wrapped menu, or null (also after the window system destroyed it). Virtual, so that
  // plain code reaches it without linking the window layer.
  virtual CDV_NativeMenu GetNativeMenu() const;

  struct NativeState;  // defined by the window layer
  NativeState* GetNativeState() const { return m_pState; }

protected:
  CDV_Menu::DrawCallback m_pDrawCallback;
  void* m_pDrawUserData;
  CDV_Menu* m_pOwner;
  NativeState* m_pState;  // the native menu and what the peer's items refer to
};

class CDVNS_MenuBar_Impl
{
public:
  CDVNS_MenuBar_Impl();
  virtual ~CDVNS_MenuBar_Impl();
  CDVNS_MenuBar_Impl(const CDVNS_MenuBar_Impl&) = delete;
  CDVNS_MenuBar_Impl& operator=(const CDVNS_MenuBar_Impl&) = delete;

  // Takes the application's main menu; true.
  virtual bool AttachMainMenu();
  // The submenu of the top-level item at the index, bound to `menu`; whether there was one.
  virtual bool GetMenuAt(CDV_Menu& menu, int64_t index);
  // The submenu of the top-level item with that tag, bound to `menu`; whether there was one.
  virtual bool GetMenuByTag(CDV_Menu& menu, int64_t tag);
  // Removes the top-level item at the index; true.
  virtual bool RemoveMenuAt(int64_t index);

  struct NativeState;  // defined by the window layer

protected:
  NativeState* m_pState;
};

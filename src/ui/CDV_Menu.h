// Menus: the toolkit's menu object, the main menu-bar record and the road of a chosen item.
//
// `CDV_Menu` wraps one native menu through its peer (`CDVNS_Menu_Impl`, CDVNS_Menu_Impl.h). Its
// items are identified by command ids: four-character codes or numbers. Every item operation does
// nothing, and answers 0, false or -1, while the menu has no peer (no native menu).
//
// A chosen item reaches the program in one of three ways, decided when the item is made:
//   1. items of the main menu, and items made in code for a menu without an action of its own,
//      go to the main-menu handler (SetMainMenuItemHandler) with their tag;
//   2. items of a menu that names an action selector and a target (SetAction) call that method of
//      the native object the target answers, with the tag;
//   3. items of a context menu popped up with TrackPopupMenu come back to the menu itself
//      (OnMenuAction): the menu fires its listener event with the tag and then removes the
//      event's handlers.
// Items of a menu that belongs to a drop list (SetOwnerPopup) get no action: the drop list
// handles the choice.
//
// Menus live on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/CDV_String.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_UiTypes.h"

class CDV_Control;
class CDV_Dialog;
struct CDV_AppInstance;
class CDVNS_Menu_Impl;
class CDVNS_MenuBar_Impl;

// A native menu, a native input event and a native object as plain code sees them: opaque
// handles it only stores and passes on.
struct CDV_NativeMenuObject;
using CDV_NativeMenu = CDV_NativeMenuObject*;
struct CDV_NativeEventObject;
using CDV_NativeEvent = CDV_NativeEventObject*;
struct CDV_NativeObjectHandle;
using CDV_NativeObject = CDV_NativeObjectHandle*;

// The object a menu's items send their action to (SetAction): it answers the native object
// that receives it. The window layer calls the method named by the menu's selector on that
// object with the item's tag (a 64-bit integer); a trailing ":" of the selector is ignored.
class CDV_MenuActionTarget
{
public:
  virtual ~CDV_MenuActionTarget() = default;
  virtual CDV_NativeObject GetMenuActionObject() = 0;
};

class CDV_Menu
{
public:
  // What a custom-drawn item hands to the menu's draw callback (with its user data) or, without
  // a callback, to the menu's DrawItem, each time it is drawn: the native graphics context, the
  // item's index, its rectangle (0, 0, width, height; y grows downward) and whether it is
  // highlighted.
  struct MENU_ITEM_DRAW_INFO
  {
    int64_t m_nWord = 0;
    CDV_NativeGraphicsContext m_pContext = nullptr;
    int64_t m_nIndex = -1;
    int64_t m_nLeft = 0;
    int64_t m_nTop = 0;
    int64_t m_nRight = 0;
    int64_t m_nBottom = 0;
    uint8_t m_bHighlighted = 0;
    uint8_t m_bFlag = 0;
  };
  using DrawCallback = void (*)(MENU_ITEM_DRAW_INFO* info, void* userData);
  using Listener = TDV_EventHandler<int64_t>;
  using ListenerEvent = TDV_Event<int64_t>;

  // No peer, no owner pop-up, no action, custom items of 300 x 20.
  CDV_Menu();
  // Deletes the peer; the native menu stays where it is.
  virtual ~CDV_Menu();
  CDV_Menu(const CDV_Menu&) = delete;
  CDV_Menu& operator=(const CDV_Menu&) = delete;

  // ---- virtual operations, in the order of the menu's table

  // Registers the menu's own drawing of custom items with its peer; nothing in the base.
  virtual void InstallCustomDraw();
  // The size of custom-drawn items.
  virtual void GetItemSize(int64_t& width, int64_t& height);
  virtual void SetItemSize(int64_t width, int64_t height);
  // Draws a custom item when no draw callback is set; nothing in the base.
  virtual void DrawItem(MENU_ITEM_DRAW_INFO* info);

  // ---- the native menu

  // Wraps a native menu in a new peer (the old peer is deleted), so that its items reach this
  // menu; nothing for a null menu or when the window layer is not installed. True when bound.
  bool AttachNativeMenu(CDV_NativeMenu menu);
  // Binds the menu to the context menu of that resource name held by the dialog's window or pane
  // (loaded from the menu resources when the window does not hold it yet). False (the menu stays
  // as it was) without a dialog or when there is no menu of that name.
  bool AttachToDialog(CDV_AppInstance* instance, const char* resourceName, CDV_Dialog* dialog);
  // Deletes the peer: the native menu stays; later operations do nothing. True.
  bool ReleaseNative();
  // Installs a peer of a derived class (the old one is deleted); null removes it.
  void SetNativePeer(CDVNS_Menu_Impl* peer);
  CDVNS_Menu_Impl* GetNativePeer() const { return m_pNative; }
  // The wrapped native menu, or null.
  CDV_NativeMenu GetNativeMenu() const;

  // ---- items (by command id, or by position from 0 when `byIndex` is set)

  int64_t GetItemCount();
  // The position of the item with that id; -1 when none.
  int64_t IndexOfCommand(int64_t id);
  // Binds `subMenu` to the submenu of the item at the position; false when there is none.
  bool GetSubMenu(int64_t index, CDV_Menu& subMenu);
  // Makes the native menu of `subMenu` the submenu of the item at the position; false when either
  // menu or the item is missing.
  bool SetSubmenu(int64_t index, CDV_Menu* subMenu);
  // By id: false when no item has it. By index: true whenever there is a native menu.
  bool RemoveItem(int64_t idOrIndex, bool byIndex);
  bool RemoveAllItems();
  // Makes an item (see the header comment for its action); `check`, `enable` and `submenu` are
  // not used. With `custom`, the item is drawn by the draw callback (or DrawItem) at the item
  // size. True when made.
  bool InsertItem(int64_t index, int64_t id, const char* title, bool check = false, bool enable = true,
                  bool submenu = false, bool custom = false);
  bool AppendItem(int64_t id, const char* title, bool check = false, bool enable = true, bool submenu = false,
                  bool custom = false);
  bool InsertSeparator(int64_t index);
  bool AppendSeparator();
  // The item's title; false when the item does not exist.
  bool GetItemText(CDV_String& text, int64_t idOrIndex, bool byIndex);
  bool SetItemText(const char* text, int64_t idOrIndex, bool byIndex);
  // The localised text of a string id as the title of the item with that id.
  bool SetItemTextId(int stringId, int64_t id);
  bool EnableItem(int64_t idOrIndex, bool byIndex, bool enable);
  // Every item on or off.
  void EnableAll(bool enable);
  bool IsItemEnabled(int64_t idOrIndex, bool byIndex);
  bool CheckItem(int64_t idOrIndex, bool byIndex, bool on);
  void UncheckAll();
  // True when the item exists and is checked (false when it shows the mixed state).
  bool IsItemChecked(int64_t idOrIndex, bool byIndex);

  // Adds the listener (owned by the menu's event from now on; may be null) and pops the menu up
  // as a context menu for the event in the view: at the event's position, else at (x, y) of the
  // view, else at the pointer. The call returns when the menu has closed; a chosen item has then
  // reached the listener. Listeners still waiting when the menu closes without a choice are
  // removed, so that they never fire for a later choice. Without a native menu the listener is
  // deleted and nothing is shown. Always -1.
  int64_t TrackPopupMenu(int64_t x, int64_t y, Listener* listener, uint64_t flags, CDV_NativeView view,
                         CDV_NativeEvent event);

  // ---- what the peer reads

  // Stores the callback that draws custom items, and hands it to the peer when there is one.
  void SetDrawCallback(DrawCallback callback, void* userData);
  // The drop list this menu belongs to (its items then get no action), or null.
  void SetOwnerPopup(CDV_Control* popup) { m_pOwnerPopup = popup; }
  CDV_Control* GetOwnerPopup() const { return m_pOwnerPopup; }
  // The action of items made from now on: the method named `selector` of the native object the
  // target answers. An empty selector or a null target returns to the main-menu road.
  void SetAction(const char* selector, CDV_MenuActionTarget* target);
  const CDV_String& GetActionSelector() const { return m_strActionSelector; }
  CDV_MenuActionTarget* GetActionTarget() const { return m_pActionTarget; }

  // A context-menu item was chosen: fires the listener event with the tag, then removes (and
  // deletes) all the event's handlers.
  void OnMenuAction(int64_t tag);
  ListenerEvent& GetEvent() { return m_Event; }

protected:
  CDVNS_Menu_Impl* m_pNative;  // owned
  CDV_Control* m_pOwnerPopup;
  CDV_String m_strActionSelector;
  CDV_MenuActionTarget* m_pActionTarget;
  int64_t m_nItemWidth;
  int64_t m_nItemHeight;
  ListenerEvent m_Event;
  DrawCallback m_pDrawCallback;
  void* m_pDrawUserData;

private:
  // Cleared by the destructor: lets operations that run a nested loop notice the menu's end.
  std::shared_ptr<bool> m_pAlive;
};

// The main window's record of the application's main menu bar.
class CDV_MenuBar
{
public:
  CDV_MenuBar();
  // Deletes the peer.
  ~CDV_MenuBar();
  CDV_MenuBar(const CDV_MenuBar&) = delete;
  CDV_MenuBar& operator=(const CDV_MenuBar&) = delete;

  // Stores the window value, makes the peer and lets it take the application's main menu. False
  // when the window layer is not installed.
  bool Attach(void* window);
  // The submenu of the top-level item with that tag, bound to `menu`; false when there is none.
  bool GetMenuByTag(CDV_Menu& menu, int64_t tag);

  CDVNS_MenuBar_Impl* GetNativePeer() const { return m_pNative; }
  void* GetWindow() const { return m_pWindow; }

private:
  CDVNS_MenuBar_Impl* m_pNative;  // owned
  void* m_pWindow;
  int64_t m_nValue;
  std::vector<void*> m_List;  // nothing fills it
};

// ---------------------------------------------------------------------------------------------
// The main-menu road and the window layer's factories
// ---------------------------------------------------------------------------------------------

// Receives the tags of main-menu items (the application passes them to the workspace). An empty
// function removes the handler.
using CDV_MainMenuItemHandler = std::function<void(int64_t tag)>;
void SetMainMenuItemHandler(CDV_MainMenuItemHandler handler);
// What a main-menu item does when chosen: hands its tag to the handler; false without one.
bool DispatchMainMenuItem(int64_t tag);

// Factories of the menu peers, installed by the window layer; null removes them.
using CDV_MenuPeerFactory = CDVNS_Menu_Impl* (*)(CDV_Menu* owner);
using CDV_MenuBarPeerFactory = CDVNS_MenuBar_Impl* (*)();
void SetMenuPeerFactories(CDV_MenuPeerFactory menuFactory, CDV_MenuBarPeerFactory menuBarFactory);
// A new peer serving `owner`, or null without a factory.
CDVNS_Menu_Impl* CreateMenuPeer(CDV_Menu* owner);
CDVNS_MenuBar_Impl* CreateMenuBarPeer();

// Menus over Qt: the native classes behind `CDV_Menu` and `CDV_MenuBar`, the roads of chosen
// items, the application's main menu and the context-menu resources.
//
// A native menu is a QMenu and an item a QAction whose dynamic property "tag" holds its command
// id. The items a menu peer makes are `CDVNS_NSMenuItem`s; a custom-drawn one shows a
// `CDVNS_NSMenuItemNSView` of the menu's item size. Each item is wired to one road when it is
// made or re-targeted (a later wiring replaces an earlier one):
//   - the main-menu road: the tag goes to DispatchMainMenuItem (CDV_Menu.h);
//   - the action road: the method named by the menu's selector is called on the native object
//     its target answers, with the tag as a qint64 argument;
//   - the context road: the tag goes to the top menu of the popped-up menu (its CDV_Menu);
//   - no road (items of a drop list's menu).
//
// Context-menu resources: a window or pane finds a context menu by name among the menus its view
// holds; a name it does not hold yet is loaded from the file "<name>.menu", in the override
// folder first (the folder of the override layouts), then in "<resources>/menus". The file is
// UTF-8 XML:
//   <menu>
//     <item code="mFad" text="New Folder"/>     code: four characters, packed big-endian
//     <item tag="1001" textId="1129"/>          tag: a decimal number; textId: a localised text
//     <item code="redV" text="Redo" key="Ctrl+Shift+Z; Ctrl+Y"/>
//     <separator/>
//     <menu text="Sort"> ... </menu>           a submenu (it may carry a code or tag too)
//   </menu>
// An item has a code or a tag (neither: tag 0) and a text or a text id (neither: no title).
// An item may have key equivalents: `key` holds one or more keys separated by "; ", each written
// as Qt's portable key text (modifiers "Ctrl", "Alt", "Shift", "Meta" in any order before the key,
// joined by "+": "Ctrl+S", "Ctrl+Shift+]", "Ctrl++", "F1"; names in any letter case).
// "Ctrl" is the platform's command modifier (the Ctrl key here). A key carries Ctrl, Alt or Meta
// unless it is a function key, so that plain letters, arrows and Delete stay the mat's; the
// first key is the one the menu shows. A key used twice in one file is refused.
// Files above 1 MiB, more than 4096 entries, submenus nested deeper than 16 levels, unknown
// elements or attributes, malformed codes, numbers or keys, and keys on submenus are refused as
// a whole.
//
// Key equivalents of the main menu: a key runs its item through the item's own road, exactly as
// a click does. Since the program sets the items' enabled states only when a menu is about to
// show, the refresh handler (SetMainMenuRefreshHandler) first hears the top-level menu that owns
// a key's item, before the key is matched; the item then runs only when it, and every submenu
// above it, is enabled. A text field with the focus keeps its own editing keys (Ctrl+A, C, V, Z
// edit the text), and no key of the main menu runs while a modal window is open.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

#include <cstdint>
#include <functional>

#include "ui/CDV_Menu.h"

class QEvent;
class QMenuBar;
class CDVNS_Menu_Impl;

// Native handles as plain code sees them.
inline QMenu* AsQMenu(CDV_NativeMenu menu)
{
  return reinterpret_cast<QMenu*>(menu);
}
inline CDV_NativeMenu AsNativeMenu(QMenu* menu)
{
  return reinterpret_cast<CDV_NativeMenu>(menu);
}
inline QEvent* AsQEvent(CDV_NativeEvent event)
{
  return reinterpret_cast<QEvent*>(event);
}
inline CDV_NativeEvent AsNativeEvent(QEvent* event)
{
  return reinterpret_cast<CDV_NativeEvent>(event);
}
inline QObject* AsQObject(CDV_NativeObject object)
{
  return reinterpret_cast<QObject*>(object);
}
inline CDV_NativeObject AsNativeObject(QObject* object)
{
  return reinterpret_cast<CDV_NativeObject>(object);
}

// The native menu class of context menus: it reports a chosen item's tag to its toolkit menu.
class CDVNS_NSMenu : public QMenu
{
  Q_OBJECT

public:
  explicit CDVNS_NSMenu(QWidget* parent = nullptr);
  ~CDVNS_NSMenu() override;

  // The toolkit menu told about choices (null: none).
  void SetCPPMenu(CDV_Menu* menu) { m_pCPPMenu = menu; }
  CDV_Menu* GetCPPMenu() const { return m_pCPPMenu; }
  // Passes the sender's tag to the toolkit menu (its OnMenuAction); nothing without one.
  void OnMenuAction(QAction* sender);

private:
  CDV_Menu* m_pCPPMenu;
};

class CDVNS_MenuPeerAnchor;

// The item class of menus that the toolkit fills. Without custom drawing it is an ordinary menu
// entry.
class CDVNS_NSMenuItem : public QWidgetAction
{
  Q_OBJECT

public:
  CDVNS_NSMenuItem(const QString& title, QObject* parent);
  ~CDVNS_NSMenuItem() override;

  // Gives the item a custom view of the size that draws through the menu peer's draw callback
  // (with its user data) or, without a callback, through the peer's owner's DrawItem, as item
  // `index`.
  void SetCustomDraw(CDVNS_Menu_Impl* peer, int64_t index, int width, int height);
  bool IsCustomDrawn() const { return m_bCustom; }
  int64_t GetCustomIndex() const { return m_nIndex; }

protected:
  QWidget* createWidget(QWidget* parent) override;

private:
  bool m_bCustom;
  QPointer<CDVNS_MenuPeerAnchor> m_pPeer;
  int64_t m_nIndex;
  int m_nWidth;
  int m_nHeight;
};

// The view of a custom-drawn item: it fills its background (the highlight colour while the
// pointer is over it, else the window colour), then has the item drawn; a release of the mouse
// button over it performs the item's action and closes the menus.
class CDVNS_NSMenuItemNSView : public QWidget
{
  Q_OBJECT

public:
  CDVNS_NSMenuItemNSView(QAction* item, CDVNS_MenuPeerAnchor* peer, int64_t index, int width, int height,
                         QWidget* parent);
  ~CDVNS_NSMenuItemNSView() override;

  QSize sizeHint() const override;
  // Fills `info` as a redraw does (the context stays null) and answers whether the view belongs
  // to a menu.
  bool FillDrawInfo(CDV_Menu::MENU_ITEM_DRAW_INFO& info) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  QPointer<QAction> m_pItem;
  QPointer<CDVNS_MenuPeerAnchor> m_pPeer;
  int64_t m_nIndex;
  QSize m_size;
};

// ---------------------------------------------------------------------------------------------
// Roads of chosen items
// ---------------------------------------------------------------------------------------------

enum class CDVNS_MenuItemRoad
{
  None,      // the item sends nothing
  MainMenu,  // DispatchMainMenuItem with the tag
  Action,    // a named method of a native object
  Context,   // the top menu of a popped-up menu
};

// The road an item is wired to (None for an item never wired).
CDVNS_MenuItemRoad GetMenuItemRoad(const QAction* item);
// Wires an item to the main-menu road, or to no road.
void RouteMenuItemToMainMenu(QAction* item);
void RouteMenuItemNowhere(QAction* item);
// Wires every item below the menu that has no road yet to the main-menu road (the items of a
// menu resource that a menu button shows).
void RouteUnwiredMenuItemsToMainMenu(QMenu* menu);

// Shows the item in the mixed state (checkable, not checked); CheckItem and UncheckAll end it.
void SetMenuItemMixed(QAction* item, bool mixed);
bool IsMenuItemMixed(const QAction* item);

// ---------------------------------------------------------------------------------------------
// The application's main menu
// ---------------------------------------------------------------------------------------------

// The main menu the menu-bar records take (the main window's menu bar). Every item of it that is
// not wired yet is wired to the main-menu road, and its key equivalents start to answer. Null
// forgets it.
void SetApplicationMainMenu(QMenuBar* menuBar);
QMenuBar* GetApplicationMainMenu();

// Brings the items of a top-level menu of the main menu up to date: called before a key of one
// of its items is matched (the menu's own aboutToShow does the same for a click). An empty
// handler forgets it.
using CDVNS_MainMenuRefreshHandler = std::function<void(QMenu* topMenu)>;
void SetMainMenuRefreshHandler(CDVNS_MainMenuRefreshHandler handler);

// ---------------------------------------------------------------------------------------------
// Context-menu resources
// ---------------------------------------------------------------------------------------------

// File-name extension of menu resources, without the dot.
inline constexpr const char* kDVNS_MenuResourceExtension = "menu";
// Sub-folder of the resources folder that holds them.
inline constexpr const char* kDVNS_MenuResourceFolder = "menus";

// Reads a menu resource (the format above) into a new context menu titled `title` with the given
// parent; null when it cannot be read or is refused (`error` says why).
CDVNS_NSMenu* LoadMenuResourceFile(const QString& path, const QString& title, QWidget* parent,
                                   QString* error = nullptr);
// Finds the menu resource of that name (override folder first); false when there is none or the
// name is not a plain file name.
bool FindMenuResource(const char* name, QString& path);
// Binds `menu` to the context menu titled `name` held by `holder` (one of its descendant menus),
// loading it from the menu resources first when the holder has none; the native menu then reports
// choices to `menu`. False (the menu stays as it was) without a holder or a menu of that name.
bool LoadContextMenuForView(CDV_Menu* menu, const char* name, QWidget* holder);

// Installs the factories of the menu peers (CDV_Menu.h).
void RegisterMenuPeers();

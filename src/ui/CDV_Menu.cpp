/*
 * Forwards each menu operation to a native peer the menu owns, and answers 0, false, -1 or null
 * while there is no peer. Peers are made by factory functions installed at run time through
 * SetMenuPeerFactories, so that call has to come before AttachNativeMenu or CDV_MenuBar::Attach
 * can succeed. A chosen item comes back either through OnMenuAction, which fires the menu's own
 * event, or through DispatchMainMenuItem, which calls one process-wide handler. Listener code may
 * destroy the menu while it runs, so both places that wait on it check a shared flag before
 * touching members again.
 */
#include "ui/CDV_Menu.h"

#include <mutex>
#include <utility>

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDVNS_Menu_Impl.h"
#include "ui/CDV_Dialog.h"

namespace {

// The mutex guards both pointers; null means that no factory is installed.
struct MenuFactories
{
  std::mutex mutex;
  CDV_MenuPeerFactory menu = nullptr;
  CDV_MenuBarPeerFactory menuBar = nullptr;
};

// The object is never deleted, so code running during static destruction can still reach the mutex
// and the pointers.
MenuFactories& Factories()
{
  static auto* factories = new MenuFactories;  // kept for the process's life
  return *factories;
}

// Unlike the factories, this handler has no lock, so setting and dispatching must stay on one
// thread.
CDV_MainMenuItemHandler& MainMenuHandler()
{
  static auto* handler = new CDV_MainMenuItemHandler;  // main thread only
  return *handler;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_Menu
// ---------------------------------------------------------------------------------------------

CDV_Menu::CDV_Menu()
    : m_pNative(nullptr),
      m_pOwnerPopup(nullptr),
      m_pActionTarget(nullptr),
      m_nItemWidth(300),
      m_nItemHeight(20),
      m_pDrawCallback(nullptr),
      m_pDrawUserData(nullptr),
      m_pAlive(std::make_shared<bool>(true))
{
}

// The flag is cleared first: a TrackPopupMenu or OnMenuAction call still on the stack holds its
// own reference to it and reads false once the menu is gone.
CDV_Menu::~CDV_Menu()
{
  *m_pAlive = false;
  delete m_pNative;
  m_pNative = nullptr;
}

void CDV_Menu::InstallCustomDraw() {}

void CDV_Menu::GetItemSize(int64_t& width, int64_t& height)
{
  width = m_nItemWidth;
  height = m_nItemHeight;
}

void CDV_Menu::SetItemSize(int64_t width, int64_t height)
{
  m_nItemWidth = width;
  m_nItemHeight = height;
}

void CDV_Menu::DrawItem(MENU_ITEM_DRAW_INFO* info)
{
  (void)info;
}

// The new peer replaces the old one only after it has accepted the native menu, so a failure
// leaves the menu bound as it was.
bool CDV_Menu::AttachNativeMenu(CDV_NativeMenu menu)
{
  if (menu == nullptr)
    return false;
  CDVNS_Menu_Impl* peer = CreateMenuPeer(this);
  if (peer == nullptr)
    return false;
  // The menu does not own the peer yet, so nothing else would delete it.
  if (!peer->SetNativeMenu(menu)) {
    delete peer;
    return false;
  }
  // A callback set while there was no peer was only stored; this is where it is passed on.
  if (m_pDrawCallback != nullptr)
    peer->SetDrawCallback(m_pDrawCallback, m_pDrawUserData);
  SetNativePeer(peer);
  return true;
}

bool CDV_Menu::AttachToDialog(CDV_AppInstance* instance, const char* resourceName, CDV_Dialog* dialog)
{
  (void)instance;
  if (dialog == nullptr || dialog->GetPeer() == nullptr || resourceName == nullptr || resourceName[0] == '\0')
    return false;
  return dialog->GetPeer()->LoadContextMenu(this, resourceName);
}

bool CDV_Menu::ReleaseNative()
{
  SetNativePeer(nullptr);
  return true;
}

// Installing the current peer again must return early, or the delete below would free the peer
// still in use. The member is switched before the delete, so it never points at a freed peer.
void CDV_Menu::SetNativePeer(CDVNS_Menu_Impl* peer)
{
  if (peer == m_pNative)
    return;
  CDVNS_Menu_Impl* old = m_pNative;
  m_pNative = peer;
  delete old;
}

CDV_NativeMenu CDV_Menu::GetNativeMenu() const
{
  return m_pNative != nullptr ? m_pNative->GetNativeMenu() : nullptr;
}

int64_t CDV_Menu::GetItemCount()
{
  return m_pNative != nullptr ? m_pNative->GetItemCount() : 0;
}

int64_t CDV_Menu::IndexOfCommand(int64_t id)
{
  return m_pNative != nullptr ? m_pNative->IndexOfCommand(id) : -1;
}

bool CDV_Menu::GetSubMenu(int64_t index, CDV_Menu& subMenu)
{
  // The menu is refused as its own target, because binding it could replace the peer that is
  // running this call.
  return m_pNative != nullptr && &subMenu != this && m_pNative->GetSubMenu(index, subMenu);
}

bool CDV_Menu::SetSubmenu(int64_t index, CDV_Menu* subMenu)
{
  if (m_pNative == nullptr || subMenu == nullptr || subMenu == this)
    return false;
  // Only the native handle is passed on; the peer of `subMenu` stays with `subMenu`.
  CDV_NativeMenu native = subMenu->GetNativeMenu();
  return native != nullptr && m_pNative->SetSubMenu(index, native);
}

bool CDV_Menu::RemoveItem(int64_t idOrIndex, bool byIndex)
{
  return m_pNative != nullptr && m_pNative->RemoveItem(idOrIndex, byIndex);
}

bool CDV_Menu::RemoveAllItems()
{
  if (m_pNative == nullptr)
    return false;
  m_pNative->RemoveAllItems();
  return true;
}

bool CDV_Menu::InsertItem(int64_t index, int64_t id, const char* title, bool check, bool enable, bool submenu,
                          bool custom)
{
  return m_pNative != nullptr && m_pNative->InsertItem(index, id, title, check, enable, submenu, custom);
}

bool CDV_Menu::AppendItem(int64_t id, const char* title, bool check, bool enable, bool submenu, bool custom)
{
  return m_pNative != nullptr && m_pNative->AppendItem(id, title, check, enable, submenu, custom);
}

bool CDV_Menu::InsertSeparator(int64_t index)
{
  return m_pNative != nullptr && m_pNative->InsertSeparator(index);
}

bool CDV_Menu::AppendSeparator()
{
  return m_pNative != nullptr && m_pNative->AppendSeparator();
}

bool CDV_Menu::GetItemText(CDV_String& text, int64_t idOrIndex, bool byIndex)
{
  return m_pNative != nullptr && m_pNative->GetItemText(text, idOrIndex, byIndex);
}

bool CDV_Menu::SetItemText(const char* text, int64_t idOrIndex, bool byIndex)
{
  // A null text becomes an empty title.
  return m_pNative != nullptr && m_pNative->SetItemText(text != nullptr ? text : "", idOrIndex, byIndex);
}

bool CDV_Menu::SetItemTextId(int stringId, int64_t id)
{
  if (m_pNative == nullptr)
    return false;
  CDV_String text(stringId);
  return m_pNative->SetItemText(text.GetBuffer(), id, false);
}

bool CDV_Menu::EnableItem(int64_t idOrIndex, bool byIndex, bool enable)
{
  return m_pNative != nullptr && m_pNative->EnableItem(idOrIndex, byIndex, enable);
}

void CDV_Menu::EnableAll(bool enable)
{
  if (m_pNative == nullptr)
    return;
  // Items are addressed by position, so items that share a command id are each reached.
  const int64_t count = m_pNative->GetItemCount();
  for (int64_t index = 0; index < count; ++index)
    m_pNative->EnableItem(index, true, enable);
}

bool CDV_Menu::IsItemEnabled(int64_t idOrIndex, bool byIndex)
{
  return m_pNative != nullptr && m_pNative->IsItemEnabled(idOrIndex, byIndex);
}

bool CDV_Menu::CheckItem(int64_t idOrIndex, bool byIndex, bool on)
{
  return m_pNative != nullptr && m_pNative->CheckItem(idOrIndex, byIndex, on);
}

void CDV_Menu::UncheckAll()
{
  if (m_pNative != nullptr)
    m_pNative->UncheckAll();
}

bool CDV_Menu::IsItemChecked(int64_t idOrIndex, bool byIndex)
{
  return m_pNative != nullptr && m_pNative->IsItemChecked(idOrIndex, byIndex);
}

int64_t CDV_Menu::TrackPopupMenu(int64_t x, int64_t y, Listener* listener, uint64_t flags, CDV_NativeView view,
                                 CDV_NativeEvent event)
{
  (void)flags;
  // A listener the event already holds belongs to the event; deleting it here would leave the
  // event with a dangling pointer.
  if (m_pNative == nullptr || m_pNative->GetNativeMenu() == nullptr) {
    // Nothing can be chosen: the listener the caller gave away would only wait for ever.
    if (listener != nullptr && !m_Event.HasHandler(listener))
      delete listener;
    return -1;
  }
  // This must come before the pop-up call, which returns only after the menu has closed and a
  // choice has been reported.
  if (listener != nullptr)
    m_Event.AddHandler(listener);
  // A local copy of the shared pointer keeps the flag readable after the menu is destroyed;
  // reading m_pAlive then would touch freed memory.
  std::shared_ptr<bool> alive = m_pAlive;
  // After a choice, OnMenuAction has already emptied the event, so the removal below matters when
  // the menu closes without one.
  m_pNative->TrackPopupMenu(x, y, event, 0, view);
  // The menu may have been destroyed by what ran while it was open.
  if (*alive)
    m_Event.RemoveAllHandlers(true);
  return -1;
}

void CDV_Menu::SetDrawCallback(DrawCallback callback, void* userData)
{
  // Both values are kept even without a peer, so that AttachNativeMenu can hand them over later.
  m_pDrawCallback = callback;
  m_pDrawUserData = userData;
  if (m_pNative != nullptr)
    m_pNative->SetDrawCallback(callback, userData);
}

void CDV_Menu::SetAction(const char* selector, CDV_MenuActionTarget* target)
{
  m_strActionSelector.Assign(selector);
  m_pActionTarget = target;
}

// Handlers are removed after every choice, so a listener hears of one choice at most and has to be
// added again for the next pop-up.
void CDV_Menu::OnMenuAction(int64_t tag)
{
  std::shared_ptr<bool> alive = m_pAlive;
  m_Event.Fire(tag);
  // A handler may have destroyed the menu (for instance by closing its window).
  if (*alive)
    m_Event.RemoveAllHandlers(true);
}

// ---------------------------------------------------------------------------------------------
// CDV_MenuBar
// ---------------------------------------------------------------------------------------------

CDV_MenuBar::CDV_MenuBar() : m_pNative(nullptr), m_pWindow(nullptr), m_nValue(0) {}

CDV_MenuBar::~CDV_MenuBar()
{
  delete m_pNative;
  m_pNative = nullptr;
}

// The window value is stored even when no peer can be made. The old peer is deleted only once a
// new one exists, and the new one stays in place even if AttachMainMenu answers false.
bool CDV_MenuBar::Attach(void* window)
{
  m_pWindow = window;
  CDVNS_MenuBar_Impl* peer = CreateMenuBarPeer();
  if (peer == nullptr)
    return false;
  delete m_pNative;
  m_pNative = peer;
  return m_pNative->AttachMainMenu();
}

bool CDV_MenuBar::GetMenuByTag(CDV_Menu& menu, int64_t tag)
{
  return m_pNative != nullptr && m_pNative->GetMenuByTag(menu, tag);
}

// ---------------------------------------------------------------------------------------------
// Main-menu road and factories
// ---------------------------------------------------------------------------------------------

void SetMainMenuItemHandler(CDV_MainMenuItemHandler handler)
{
  MainMenuHandler() = std::move(handler);
}

bool DispatchMainMenuItem(int64_t tag)
{
  // A copy: the handler may replace itself while it runs.
  CDV_MainMenuItemHandler handler = MainMenuHandler();
  // Calling an empty std::function would throw std::bad_function_call.
  if (!handler)
    return false;
  handler(tag);
  return true;
}

void SetMenuPeerFactories(CDV_MenuPeerFactory menuFactory, CDV_MenuBarPeerFactory menuBarFactory)
{
  MenuFactories& factories = Factories();
  std::lock_guard<std::mutex> lock(factories.mutex);
  factories.menu = menuFactory;
  factories.menuBar = menuBarFactory;
}

// The pointer is copied under the lock and called after its release: a factory that makes another
// peer or changes the factories would otherwise block on the mutex its own thread holds.
CDVNS_Menu_Impl* CreateMenuPeer(CDV_Menu* owner)
{
  CDV_MenuPeerFactory factory = nullptr;
  {
    MenuFactories& factories = Factories();
    std::lock_guard<std::mutex> lock(factories.mutex);
    factory = factories.menu;
  }
  return factory != nullptr ? factory(owner) : nullptr;
}

// Takes the pointer out under the lock and calls it outside, for the same reason as
// CreateMenuPeer.
CDVNS_MenuBar_Impl* CreateMenuBarPeer()
{
  CDV_MenuBarPeerFactory factory = nullptr;
  {
    MenuFactories& factories = Factories();
    std::lock_guard<std::mutex> lock(factories.mutex);
    factory = factories.menuBar;
  }
  return factory != nullptr ? factory() : nullptr;
}

/*
 * Builds a tabbed window from a process-wide list of view makers and keeps one view visible as
 * tabs change and the window is resized. The makers must be installed before OnInitDialog runs,
 * because it reads the list once. m_OwnedViews owns the views, while m_pCurrentView and
 * m_pShownView only point at them. The chosen tab is written to the preferences by SelectPane; the
 * frame and visibility go to the application settings.
 */
#include "library/CDV_VrimMyLibraryDialog.h"

#include <algorithm>
#include <utility>

#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_String.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A local static is made on first use, so makers can be installed at any point of start-up.
std::vector<CDV_VrimMyLibraryDialog::ViewMaker>& ViewMakers()
{
  static std::vector<CDV_VrimMyLibraryDialog::ViewMaker> makers;
  return makers;
}

CDV_VrimMyLibraryDialog::TabOrderHook& TabOrder()
{
  static CDV_VrimMyLibraryDialog::TabOrderHook hook;
  return hook;
}

// Gives 0 when no tab was kept. The index is not range-checked here; SelectPane refuses one that
// does not fit.
int64_t KeptTab()
{
  CDV_PrefsManager prefs;
  int64_t index = 0;
  return prefs.GetLong(kDV_MyLibraryTabKey, index) ? index : 0;
}

}  // namespace

CDV_VrimMyLibraryDialog::CDV_VrimMyLibraryDialog(void* workspace) : CDV_VrimMyLibraryUI(workspace), m_Tabs(this) {}

CDV_VrimMyLibraryDialog::~CDV_VrimMyLibraryDialog()
{
  DestroyLayoutItems(m_Layout);
  // The plain pointers are cleared first, so nothing that runs while the views are destroyed can
  // reach one through them.
  m_pShownView = nullptr;
  m_pCurrentView = nullptr;
  m_Views.clear();
  // The views go before the window's own controls.
  m_OwnedViews.clear();
}

// Replaces the whole list. A window that is already set up keeps the views it has.
void CDV_VrimMyLibraryDialog::SetViewMakers(std::vector<ViewMaker> makers)
{
  ViewMakers() = std::move(makers);
}

void CDV_VrimMyLibraryDialog::SetTabOrderHook(TabOrderHook hook)
{
  TabOrder() = std::move(hook);
}

bool CDV_VrimMyLibraryDialog::Create(void* parent)
{
  DeclareMyLibraryWindow();
  return CreateFromNib(GetAppInstance(), kDV_MyLibraryWindowLayout, parent, kDV_MyLibraryWindowId);
}

bool CDV_VrimMyLibraryDialog::OnInitDialog()
{
  AttachControl(kVrimLibraryTabsId, &m_Tabs);
  AttachControl(kDV_MyLibraryMenuButtonId, &m_buttonMenu);
  DV_RECT client{};
  GetClientRect(client);
  const int64_t width = client.right - client.left;
  const int64_t height = client.bottom - client.top;
  for (const ViewMaker& maker : ViewMakers()) {
    // The title's buffer lasts for this pass of the loop only, so a view that needs the text later
    // must copy it.
    const CDV_String title(maker.titleId);
    CDV_VrimMyLibraryViewUI* view = maker.make ? maker.make(this, m_pWorkspace, title.GetBuffer()) : nullptr;
    if (view == nullptr)
      continue;
    // Ownership is taken before the layout is loaded, so dropping the last element on failure also
    // deletes the view.
    m_OwnedViews.emplace_back(view);
    // The bottom edge is the client height, not the view's height: a 400 by 300 client gives {0,
    // 22, 400, 300}, a view 278 high.
    const DV_RECT rect{0, kDV_MyLibraryTabBand, width, height};
    if (!view->CreateChildFromNib(GetAppInstance(), maker.layout, kDV_MyLibraryViewId, &rect, this, maker.dialogId,
                                  true)) {
      // A view whose layout cannot be loaded gets no tab.
      m_OwnedViews.pop_back();
      continue;
    }
    AddView(view);
    view->ShowWindow(false);
  }
  // OnSize measures growth from this size.
  m_InitialClient = client;
  AddLayoutItem(m_Layout, &m_Tabs, 0, 0, 1, 0);
  AddLayoutItem(m_Layout, &m_buttonMenu, 1, 0, 0, 0);
  int64_t tab = KeptTab();
  // A kept index of 5 with three views is refused and the first tab is taken instead. With no
  // views both calls fail and m_pShownView stays null.
  if (!SelectPane(tab))
    SelectPane(0);
  return true;
}

bool CDV_VrimMyLibraryDialog::SelectPane(int64_t index)
{
  // The base class moves m_pCurrentView to the new view, while m_pShownView still names the old
  // one. The step below depends on that difference to know what to hide, and choosing the same tab
  // again hides nothing.
  if (!CDV_VrimMyLibraryUI::SelectPane(index))
    return false;
  if (m_pShownView != nullptr && m_pShownView != m_pCurrentView)
    m_pShownView->ShowWindow(false);
  m_pShownView = m_pCurrentView;
  DV_RECT client{};
  GetClientRect(client);
  const int64_t width = client.right - client.left;
  // A client 300 high leaves 278 for the view; one lower than the band gives 0 rather than a
  // negative height.
  const int64_t height = std::max<int64_t>(0, client.bottom - client.top - kDV_MyLibraryTabBand);
  // OnSize resizes only the shown view, so one that was hidden may have an outdated size and is
  // fitted before it appears.
  m_pShownView->SetWindowRect(DV_RECT{0, kDV_MyLibraryTabBand, width, kDV_MyLibraryTabBand + height});
  m_pShownView->OnSize(width, height);
  m_pShownView->ShowWindow(true);
  m_pShownView->OnViewNotification();
  UpdateMenuButton();
  if (TabOrder())
    TabOrder()(this);
  m_Tabs.Redraw();
  CDV_PrefsManager prefs;
  // Reached only for an accepted index, so a refused one is never kept, and the fallback to tab 0
  // at start overwrites an unusable value.
  prefs.SetLong(kDV_MyLibraryTabKey, index);
  return true;
}

int64_t CDV_VrimMyLibraryDialog::ShowLibrary(bool show)
{
  // The frame is kept as it was shown, before the window goes.
  if (!show)
    KeepFrame();
  const bool done = ShowWindow(show);
  // Records the frame after showing; after hiding, KeepFrame returns early and changes nothing.
  KeepFrame();
  // Taken from the window itself rather than from show, so a failed call does not record the wrong
  // state.
  ApplicationSettings().m_bShapesWindowShown = IsVisible();
  return done ? 1 : 0;
}

int64_t CDV_VrimMyLibraryDialog::IsLibraryVisible()
{
  return IsVisible() ? 1 : 0;
}

bool CDV_VrimMyLibraryDialog::OnClose()
{
  // This must come before Hide, because KeepFrame ignores a hidden window.
  KeepFrame();
  Hide();
  ApplicationSettings().m_bShapesWindowShown = false;
  return true;
}

int64_t CDV_VrimMyLibraryDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kDV_MyLibraryMenuButtonId)
    return PopUpTabMenu() ? 1 : 0;
  if (id == kDV_EndOK) {
    // The workspace keeps using the window: confirming only hides it.
    ShowLibrary(false);
    return 1;
  }
  return 0;
}

bool CDV_VrimMyLibraryDialog::PopUpTabMenu()
{
  CDV_Menu* menu = m_pCurrentView != nullptr ? m_pCurrentView->GetContextMenu() : nullptr;
  if (menu == nullptr)
    return false;
  m_pCurrentView->UpdateTabMenu(menu);
  // Counted after UpdateTabMenu has prepared the menu, so one left without items is not popped up.
  if (menu->GetItemCount() < 1)
    return false;
  menu->TrackPopupMenu(0, m_buttonMenu.GetHeight(),
                       CDV_Menu::Listener::Bind(this, &CDV_VrimMyLibraryDialog::OnTabMenuChosen), 0,
                       m_buttonMenu.GetNativeView(), nullptr);
  return true;
}

void CDV_VrimMyLibraryDialog::UpdateMenuButton()
{
  CDV_Menu* menu = m_pCurrentView != nullptr ? m_pCurrentView->GetContextMenu() : nullptr;
  m_buttonMenu.Enable(menu != nullptr && menu->GetItemCount() > 0);
}

int64_t CDV_VrimMyLibraryDialog::OnSize(int64_t width, int64_t height)
{
  // With a first width of 400, a width of 450 gives 50 and a width of 350 gives 0.
  const int64_t dx = std::max<int64_t>(0, width - (m_InitialClient.right - m_InitialClient.left));
  const int64_t dy = std::max<int64_t>(0, height - (m_InitialClient.bottom - m_InitialClient.top));
  ArrangeLayoutItems(m_Layout, dx, dy);
  if (m_pShownView != nullptr) {
    const int64_t paneHeight = std::max<int64_t>(0, height - kDV_MyLibraryTabBand);
    m_pShownView->SetWindowRect(DV_RECT{0, kDV_MyLibraryTabBand, width, kDV_MyLibraryTabBand + paneHeight});
    m_pShownView->OnSize(width, paneHeight);
  }
  m_Tabs.Redraw();
  KeepFrame();
  return 0;
}

int64_t CDV_VrimMyLibraryDialog::OnMouseMove(int64_t x, int64_t y)
{
  return m_pShownView != nullptr ? m_pShownView->OnMouseMove(x, y) : 0;
}

void CDV_VrimMyLibraryDialog::KeepFrame()
{
  // Only a shown window has the frame the user sees: a hidden one (one being made among them)
  // leaves the kept frame as it is.
  if (GetPeer() == nullptr || !IsVisible())
    return;
  DV_RECT frame{};
  GetWindowRect(frame);
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // An empty frame never replaces the one already kept.
  if (frame.right > frame.left && frame.bottom > frame.top)
    settings.m_ShapesWindow = SDV_SettingsRect{frame.left, frame.top, frame.right, frame.bottom};
}

bool DeclareMyLibraryWindow()
{
  return DeclareNativeControllerClass(kDV_MyLibraryWindowLayout, CDV_ControllerKind::Window);
}

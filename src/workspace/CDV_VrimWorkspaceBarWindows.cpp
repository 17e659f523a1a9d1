// The main window's bars: the quick bar, the status bar, the project and page bars and the
// pages menu button, and the workspace's hooks that keep them up to date.
#include "document/CDV_VrimDocument.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_VrimMenuButton.h"
#include "workspace/CDV_VrimControlPageBar.h"
#include "workspace/CDV_VrimQuickbarUI.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/sections/CDV_VrimPropertiesParentView.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace {

// The pages menu's resource.
constexpr const char* kVrimPagesMenuResource = "IDR_MENU_PAGES";

// The pages menu is rebuilt just before it opens.
void UpdatePagesMenu(CDV_VrimMenuButton* button, void* context)
{
  (void)button;
  if (auto* pageBar = static_cast<CDV_VrimControlPageBar*>(context))
    pageBar->RebuildPageMenu();
}

}  // namespace

bool CDV_VrimWorkspaceDialog::CreateBars()
{
  if (GetPeer() == nullptr)
    return false;
  if (m_pQuickbar)
    return true;
  // The bars' layouts load with the base behaviour of a pane controller.
  for (const char* layout : {kVrimQuickbarLayout, kVrimStatusBarLayout})
    DeclareNativeControllerClass(layout, CDV_ControllerKind::Pane);
  m_pQuickbar = std::make_unique<CDV_VrimQuickbarUI>(this);
  m_pQuickbar->CreateChildFromNib(GetAppInstance(), kVrimQuickbarLayout, DV_FourCC("uQkb"), nullptr, this,
                                  GetDialogId(), false);
  SetBarWindow(EDV_WorkspaceBar::Quickbar, m_pQuickbar.get());
  m_pStatusBar = std::make_unique<CDV_VrimStatusBarUI>(this);
  m_pStatusBar->CreateChildFromNib(GetAppInstance(), kVrimStatusBarLayout, DV_FourCC("uStb"), nullptr, this,
                                   GetDialogId(), false);
  m_pProjectBar = std::make_unique<CDV_VrimControlProjectBar>(this);
  AttachControl(DV_FourCC("uPjb"), m_pProjectBar.get());
  m_pPageBar = std::make_unique<CDV_VrimControlPageBar>(this);
  AttachControl(DV_FourCC("uPgb"), m_pPageBar.get());
  m_pPageMenuButton = std::make_unique<CDV_VrimMenuButton>();
  m_pPageMenuButton->SetUpdateHandler(&UpdatePagesMenu, m_pPageBar.get());
  AttachControl(DV_FourCC("bPgm"), m_pPageMenuButton.get());
  m_pPageBar->AttachPageMenu(m_pPageMenuButton->GetMenu().GetNativeMenu());
  return true;
}

bool CDV_VrimWorkspaceDialog::PopUpPagesMenu()
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return false;
  if (m_PagesMenu.GetNativeMenu() == nullptr &&
      (!m_PagesMenuResource.AttachToDialog(GetAppInstance(), kVrimPagesMenuResource, this) ||
       !m_PagesMenuResource.GetSubMenu(0, m_PagesMenu)))
    return false;
  FillPagesMenu(m_PagesMenu, document);
  // Under the button, its left edge at the button's.
  CDV_NativeView view = m_pPageMenuButton ? m_pPageMenuButton->GetNativeView() : nullptr;
  DV_RECT frame{0, 0, 0, 0};
  if (m_pPageMenuButton)
    m_pPageMenuButton->GetFrame(frame);
  m_PagesMenu.TrackPopupMenu(0, frame.bottom - frame.top,
                             CDV_Menu::Listener::Bind(this, &CDV_VrimWorkspaceDialog::OnPagesMenuItem), 0, view,
                             nullptr);
  return true;
}

int64_t CDV_VrimWorkspaceDialog::OnPagesMenuItem(int64_t code)
{
  return OnCommand(code, static_cast<CDV_CommandSender*>(nullptr)) ? 1 : 0;
}

void CDV_VrimWorkspaceDialog::EnableQuickBarButton(int64_t code, bool on)
{
  if (!m_pQuickbar)
    return;
  if (CDV_VrimQuickbarButton* button = m_pQuickbar->FindButton(code))
    button->Enable(on);
}

void CDV_VrimWorkspaceDialog::RedrawPageBar()
{
  if (m_pPageBar)
    m_pPageBar->Redraw();
}

void CDV_VrimWorkspaceDialog::RefreshProjectBar()
{
  if (m_pProjectBar)
    m_pProjectBar->Redraw();
}

void CDV_VrimWorkspaceDialog::SetZoomAt(double zoom, double x, double y)
{
  CDV_VrimWorkspaceUI::SetZoomAt(zoom, x, y);
  if (m_pStatusBar)
  {
    CDV_VrimDocument* document = GetDocument();
    m_pStatusBar->SetZoomText(document != nullptr ? document->m_dZoom : 1.0);
  }
}

bool CDV_VrimWorkspaceDialog::CreatePropertyPanel()
{
  CDV_VrimPropertiesUI4* properties = GetProperties();
  CDV_VrimPropSideBarUI* bar = GetPropSideBar();
  if (properties == nullptr || bar == nullptr || properties->AreSectionsInitialised())
    return false;
  Log("Properties");
  m_pPropParentView = std::make_unique<CDV_VrimPropertiesParentView>(this, bar->GetList(0));
  AttachControl(DV_FourCC("vhPr"), m_pPropParentView.get());
  m_pPropSplitBar = std::make_unique<CDV_VrimControlPropertiesSplitBar>(this);
  AttachControl(DV_FourCC("uPsp"), m_pPropSplitBar.get());
  // The strip shows the seven entries (without a window the entries are arranged all the same).
  if (!AttachControl(DV_FourCC("uPrb"), bar))
    bar->OnInit();
  return properties->InitSections();
}

void CDV_VrimWorkspaceDialog::OnPropertyPanelResized(int64_t moved)
{
  MovePropertyPanelEdge(moved);
  // The width the user gave the panel is the one it comes back to on a wider window.
  DV_RECT panel;
  if (CDV_Control* view = GetWindowView(DV_FourCC("vhPr")); view != nullptr && view->GetFrame(panel))
    m_nPanelWidthWanted = panel.right - panel.left;
}

void CDV_VrimWorkspaceDialog::MovePropertyPanelEdge(int64_t moved)
{
  if (moved == 0)
    return;
  // The mat and the bars over and under it end at the split bar; the panel starts after it.
  auto moveEdges = [this](int64_t tag, int64_t dLeft, int64_t dRight) {
    CDV_Control* view = GetWindowView(tag);
    DV_RECT frame;
    if (view == nullptr || !view->GetFrame(frame))
      return;
    frame.left += dLeft;
    frame.right += dRight;
    view->SetFrame(frame);
  };
  for (const int64_t tag : {DV_FourCC("uPgs"), DV_FourCC("uPjb"), DV_FourCC("uPgb")})
    moveEdges(tag, 0, -moved);
  moveEdges(DV_FourCC("bPgm"), -moved, -moved);
  moveEdges(DV_FourCC("vhPr"), -moved, 0);
}

void CDV_VrimWorkspaceDialog::KeepPanelLayout(int64_t width)
{
  if (m_nPanelWidthWanted > 0)
    return;
  CDV_Control* panel = GetWindowView(DV_FourCC("vhPr"));
  DV_RECT frame;
  if (panel == nullptr || !panel->GetFrame(frame) || width <= 0)
    return;
  m_nPanelWidthWanted = frame.right - frame.left;
  m_nPanelLayoutWidth = m_nPanelWidthWanted;
  m_nLayoutWidth = width;
}

void CDV_VrimWorkspaceDialog::FitPropertyPanel(int64_t width)
{
  CDV_Control* panel = GetWindowView(DV_FourCC("vhPr"));
  CDV_Control* splitter = GetWindowView(DV_FourCC("uPsp"));
  DV_RECT panelFrame, splitterFrame;
  if (m_nPanelWidthWanted <= 0 || panel == nullptr || splitter == nullptr || !panel->GetFrame(panelFrame) ||
      !splitter->GetFrame(splitterFrame))
    return;
  // Below the window's own width the panel takes the narrowing; the mat keeps its width.
  const int64_t room = m_nPanelLayoutWidth - std::max<int64_t>(0, m_nLayoutWidth - width);
  const int64_t moved = FittedPanelWidth(m_nPanelWidthWanted, room) - (panelFrame.right - panelFrame.left);
  if (moved == 0)
    return;
  splitterFrame.left -= moved;
  splitterFrame.right -= moved;
  splitter->SetFrame(splitterFrame);
  MovePropertyPanelEdge(moved);
}

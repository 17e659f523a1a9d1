#include "app/CDVNS_VrimWorkspaceViewController.h"
#include "app/internal/CDV_VrimDesignLibraryGlue.h"
#include "app/internal/CDV_VrimPublishGlue.h"

#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"

#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cctype>

#include "ui/native/CDVNS_LayoutLoader.h"
#include "document/CDV_VrimDocument.h"
#include "import/CDV_VrimImportTypes.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimQuickbarUI.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace {

// Puts a pane's view into the window's place for it, filling it as the place follows the
// window's size.
void EmbedPaneView(CDV_Dialog* pane, QWidget* root, int64_t tag)
{
  QWidget* place = FindWidgetByTag(root, tag);
  CDVNS_ControllerBase* controller = pane != nullptr ? pane->GetNativeController() : nullptr;
  QWidget* view = controller != nullptr ? controller->GetRootView() : nullptr;
  if (place == nullptr || view == nullptr)
    return;
  auto* layout = new QVBoxLayout(place);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  view->setParent(place);
  layout->addWidget(view);
  view->show();
}

constexpr const char* kClassName = "CDVNS_VrimWorkspaceViewController";

CDVNS_VrimWorkspaceViewController::WorkspaceFactory& Factory()
{
  static CDVNS_VrimWorkspaceViewController::WorkspaceFactory s_factory;
  return s_factory;
}

int& PendingDelay()
{
  static int s_delay = 2000;
  return s_delay;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The workspace's peer
// ---------------------------------------------------------------------------------------------

CDV_VrimWorkspaceViewController_Impl::CDV_VrimWorkspaceViewController_Impl(CDV_Dialog* dialog)
    : CDVNS_Dialog_Impl(dialog)
{
}

CDV_VrimWorkspaceViewController_Impl::~CDV_VrimWorkspaceViewController_Impl() = default;

void CDV_VrimWorkspaceViewController_Impl::StartTimer(int64_t timerId)
{
  KillTimer(timerId);
  CDV_Dialog* dialog = GetDialog();
  if (!dialog)
    return;
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(static_cast<int>(std::min<uint64_t>(dialog->GetTimerIntervalMs(timerId), 2147483647u)));
  QObject::connect(timer.get(), &QTimer::timeout, [this, timerId] {
    if (CDV_Dialog* served = GetDialog())
      served->OnTimer(timerId);
  });
  timer->start();
  m_mapTimers[timerId] = std::move(timer);
}

void CDV_VrimWorkspaceViewController_Impl::KillTimer(int64_t timerId)
{
  auto it = m_mapTimers.find(timerId);
  if (it == m_mapTimers.end())
    return;
  // Deleted later: the timer may be the one whose tick is being served.
  it->second->stop();
  it->second.release()->deleteLater();
  m_mapTimers.erase(it);
}

DV_FRAME CDV_VrimWorkspaceViewController_Impl::GetFrame()
{
  if (!m_pWindow)
    return CDVNS_Dialog_Impl::GetFrame();
  const QRect frame = m_pWindow->geometry();
  DV_FRAME out;
  out.x = frame.x();
  out.y = frame.y();
  out.width = frame.width();
  out.height = frame.height();
  return out;
}

void CDV_VrimWorkspaceViewController_Impl::SetFrame(const DV_RECT& rect)
{
  if (m_pWindow)
    m_pWindow->setGeometry(static_cast<int>(rect.left), static_cast<int>(rect.top),
                           static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top));
}

void CDV_VrimWorkspaceViewController_Impl::SetFrameRect(const DV_FRAME& frame)
{
  if (m_pWindow)
    m_pWindow->setGeometry(static_cast<int>(frame.x), static_cast<int>(frame.y), static_cast<int>(frame.width),
                           static_cast<int>(frame.height));
}

void CDV_VrimWorkspaceViewController_Impl::SetTitle(const char* text)
{
  if (m_pWindow == nullptr)
    return;
  // The workspace's title reads "Vrim - <project>"; the desktop adds the program's name after every window's
  // own title, so the window shows the project's name alone ("<project> — Vrim"), and the program's name
  // alone without a project.
  QString title = QString::fromUtf8(text ? text : "");
  const QString program = QString::fromUtf8(kDV_ProgramName);
  const QString prefix = program + QStringLiteral(" - ");
  if (title.startsWith(prefix))
    title = title.mid(prefix.size()).trimmed();
  if (title.isEmpty())
    title = program;
  m_pWindow->setWindowTitle(title);
}

void CDV_VrimWorkspaceViewController_Impl::Show(bool show)
{
  if (m_pWindow)
    m_pWindow->setVisible(show);
}

bool CDV_VrimWorkspaceViewController_Impl::IsVisible()
{
  return m_pWindow && m_pWindow->isVisible();
}

// ---------------------------------------------------------------------------------------------
// The view controller
// ---------------------------------------------------------------------------------------------

CDVNS_VrimWorkspaceViewController::CDVNS_VrimWorkspaceViewController()
    : CDVNS_DialogViewController(QString::fromUtf8(kClassName), LoadNibNamed(kClassName, nullptr))
{
  m_PendingOpenPathTimeoutTimer.setSingleShot(true);
  connect(&m_PendingOpenPathTimeoutTimer, &QTimer::timeout, this, [this] { OnPendingOpenPathTimer(); });
}

CDVNS_VrimWorkspaceViewController::~CDVNS_VrimWorkspaceViewController()
{
  m_PendingOpenPathTimeoutTimer.stop();
  CDV_VrimWorkspaceUI* workspace = m_pVrimWorkspaceUI;
  m_pVrimWorkspaceUI = nullptr;
  m_pCPPDlg = nullptr;
  // The library and publish windows go before the workspace that holds them.
  if (auto* dialog = dynamic_cast<CDV_VrimWorkspaceDialog*>(workspace))
    StopDesignLibraryWindow(*dialog);
  if (workspace)
    StopPublishWindow(*workspace);
  if (GetMyLibraryHost() == m_pLibraryHost.get())
    SetMyLibraryHost(nullptr);
  m_pLibraryHost.reset();
  delete workspace;
}

void CDVNS_VrimWorkspaceViewController::SetWorkspaceFactory(WorkspaceFactory factory)
{
  Factory() = std::move(factory);
}

void CDVNS_VrimWorkspaceViewController::SetPendingOpenDelay(int milliseconds)
{
  PendingDelay() = milliseconds;
}

int CDVNS_VrimWorkspaceViewController::GetPendingOpenDelay()
{
  return PendingDelay();
}

CDV_VrimWorkspaceDialog5* CDVNS_VrimWorkspaceViewController::GetWorkspaceDialog() const
{
  return dynamic_cast<CDV_VrimWorkspaceDialog5*>(m_pVrimWorkspaceUI);
}

void CDVNS_VrimWorkspaceViewController::loadView()
{
  CDVNS_DialogViewController::loadView();
  if (!m_root)
    AdoptRootView(new QWidget);
  CDV_VrimWorkspaceDialog5* workspace = Factory() ? Factory()() : new CDV_VrimWorkspaceDialog5;
  m_pVrimWorkspaceUI = workspace;
  workspace->SetPeer(new CDV_VrimWorkspaceViewController_Impl(workspace));
  // The design library reaches this workspace through its host.
  m_pLibraryHost = std::make_unique<CDV_VrimWorkspaceLibraryHost>(*workspace);
  SetMyLibraryHost(m_pLibraryHost.get());
  workspace->AttachViewController(this);
  workspace->OnInitDialog();
  // The bars: the panes go into their places of the window.
  if (workspace->CreateBars())
  {
    EmbedPaneView(workspace->GetQuickbar(), m_root, DV_FourCC("uQkb"));
    EmbedPaneView(workspace->GetStatusBar(), m_root, DV_FourCC("uStb"));
  }
  // The mat view: its scroll view takes the place of the layout's placeholder.
  if (CDVNS_VrimMatNSScrollView* matScroll = InstallMatScrollView(m_root))
  {
    auto mat = std::make_shared<SDV_WorkspaceMatView>(workspace);
    mat->owner.m_fnOpenFile = [workspace](const std::string& path) { RouteOpenPath(*workspace, CDV_Path(path), 0); };
    mat->owner.m_fnScrollTo = [matScroll](int64_t x, int64_t y) { matScroll->ScrollToPoint(x, y); };
    mat->owner.m_fnReloadScroll = [matScroll] { matScroll->UpdateRanges(); };
    mat->scroll.SetScrollPeer(matScroll);
    matScroll->AttachControl(&mat->view, [view = &mat->view](CDV_VrimMatViewPeer* peer) { view->SetPeer(peer); });
    mat->view.FitDocument();
    matScroll->KeepAlive(mat);
    workspace->SetMatView(&mat->view);  // edit, text and placement commands reach the mat here
  }
  // The tools panel takes the place of its placeholder; its view comes from its own layout.
  if (CDV_VrimToolsUI* panel = workspace->GetToolsPanel())
    if (panel->CreateChildFromNib(GetAppInstance(), kVrimToolsPanelViewController, 0, nullptr, nullptr, 0, false))
      if (ReplacePlaceholderView(m_root, DV_FourCC("uTlp"), panel->GetNativeController()->GetRootView()))
        workspace->SetBarWindow(EDV_WorkspaceBar::ToolsPanel, panel);
  // The footer likewise; its view controller makes the sections' controllers.
  if (CDV_VrimFooterUI* footer = workspace->GetFooter())
    if (footer->CreateChildFromNib(GetAppInstance(), kVrimFooterViewController, 0, nullptr, nullptr, 0, false))
      if (ReplacePlaceholderView(m_root, DV_FourCC("uFtr"), footer->GetNativeController()->GetRootView()))
        workspace->SetBarWindow(EDV_WorkspaceBar::Footer, footer);
  // The property panel's sections.
  workspace->CreatePropertyPanel();
  // The first tool, shown on the panel and in the footer.
  workspace->SetTool(workspace->GetDocument() ? workspace->GetDocument()->m_toolData.GetKind() : 0, 0);
  // The bars and views follow the window's size from here on.
  workspace->AttachControls();
  if (auto* scroll = qobject_cast<QAbstractScrollArea*>(FindWidgetByTag(m_root, DV_FourCC("uPgs"))))
  {
    connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ClipChanged(); });
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ClipChanged(); });
  }
}

void CDVNS_VrimWorkspaceViewController::SetMainWindow(QWidget* window)
{
  view();
  if (m_pVrimWorkspaceUI)
    if (auto* peer = dynamic_cast<CDV_VrimWorkspaceViewController_Impl*>(m_pVrimWorkspaceUI->GetPeer()))
      peer->SetWindow(window);
}

QWidget* CDVNS_VrimWorkspaceViewController::GetNativeControl(int64_t id)
{
  // The bar placeholders and views of the layout carry these tags.
  return FindWidgetByTag(view(), id);
}

void CDVNS_VrimWorkspaceViewController::OnMenuItem(int64_t tag)
{
  if (m_pVrimWorkspaceUI)
    m_pVrimWorkspaceUI->OnCommand(tag);
}

void CDVNS_VrimWorkspaceViewController::OnMenuNeedsUpdate(int64_t number)
{
  if (m_pVrimWorkspaceUI)
    m_pVrimWorkspaceUI->OnMenuNeedsUpdate(number);
}

void CDVNS_VrimWorkspaceViewController::OnWindowResize(const QRect& rect)
{
  QWidget* root = view();
  if (root)
    root->setGeometry(rect);
  if (auto* workspace = dynamic_cast<CDV_VrimWorkspaceDialog*>(m_pVrimWorkspaceUI))
  {
    if (QWidget* bar = root ? FindWidgetByTag(root, DV_FourCC("uPrb")) : nullptr)
      workspace->SetPropertyBarLeftEdge(bar->x());
    workspace->OnSize(rect.width(), rect.height());
  }
}

void CDVNS_VrimWorkspaceViewController::ClipChanged()
{
  auto* scroll = qobject_cast<QAbstractScrollArea*>(FindWidgetByTag(view(), DV_FourCC("uPgs")));
  if (scroll && m_pVrimWorkspaceUI)
    m_pVrimWorkspaceUI->OnMatScrolled(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value());
}

void CDVNS_VrimWorkspaceViewController::StartPendingOpen(const std::vector<SDV_PendingOpen>& paths)
{
  m_PendingOpenPathList.insert(m_PendingOpenPathList.end(), paths.begin(), paths.end());
  m_PendingOpenPathTimeoutTimer.start(PendingDelay());
}

void CDVNS_VrimWorkspaceViewController::OnPendingOpenPathTimer()
{
  if (m_pVrimWorkspaceUI && m_pVrimWorkspaceUI->IsJobRunning())
  {
    // The files wait for the running job (whose worker reads the document).
    m_PendingOpenPathTimeoutTimer.start(PendingDelay());
    return;
  }
  std::vector<SDV_PendingOpen> paths;
  paths.swap(m_PendingOpenPathList);
  if (!m_pVrimWorkspaceUI)
    return;
  for (const SDV_PendingOpen& pending : paths)
    RouteOpenPath(*m_pVrimWorkspaceUI, pending.m_Path, pending.m_nFlags);
}

void RouteOpenPath(CDV_VrimWorkspaceUI& workspace, const CDV_Path& path, int64_t flags)
{
  if (workspace.RefuseSecondJob())
    return;
  const std::string extension = path.GetExtension();
  const SDV_ImportType* type = FindImportType(extension);
  if (type && type->route == kDV_ImportRouteSpool)
    workspace.OpenSpoolFile(path);
  else if (type && type->route == kDV_ImportRouteProject)
    workspace.OpenProject(path, (flags & 1) ? kDV_OpenIntoCurrent : 0);
  else
  {
    // Anything else is imported: handed over while no project is open, it lands in a new one
    // (and a file no importer reads is refused there with the reason, not in silence).
    workspace.MakeDocumentIfNone();
    if (!workspace.ImportByExtension(path))
    {
      std::string filter = "*." + extension;
      for (char& c : filter)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
      workspace.ImportWithFilter(path, filter.c_str());
    }
  }
}

/*
 * Lays out the projects tab and keeps its tree, its thumbnail pane and the library manager in
 * step. Rows for the manager's folders go into the tree pane, and a folder to show reaches the
 * thumbnail pane through ShowInThumbPane. Clearing drops the shown folder and the rows before the
 * manager's entries, because both panes were handed pointers to those entries. Reloading is that
 * clearing, a rebuild by the manager and a refill of the rows, in this order.
 */
#include "library/CDV_VrimMyLibraryView_Projects.h"

#include "library/CDV_VrimMyLibraryHost.h"
#include "library/CDV_VrimMyLibraryViewManager.h"

CDV_VrimMyLibraryView_Projects::CDV_VrimMyLibraryView_Projects(CDV_VrimMyLibraryUI* window, void* workspace,
                                                               const char* title)
    : CDV_VrimMyLibraryViewUI_Projects(window, workspace, title), m_TreePane(this), m_ThumbPane(this)
{
  // The grid selects into the view's selection, which a drag to the mat carries.
  m_ThumbPane.GetThumbnailsControl()->SetSelection(GetSelection());
  SDV_LibraryPaneActions& actions = m_ThumbPane.GetActions();
  actions.search = [this](const std::string& text) { ShowSearchResult(text.c_str()); };
  actions.openProject = [](const CDV_Path& path) {
    if (CDV_VrimMyLibraryHost* host = GetMyLibraryHost())
      host->OpenProjectFile(path, kVrimLibraryOpenPending);
  };
}

CDV_VrimMyLibraryView_Projects::~CDV_VrimMyLibraryView_Projects()
{
  // Runs before the members are destroyed, so the tree pane is still whole when its rows go.
  m_TreePane.ClearTree();
}

bool CDV_VrimMyLibraryView_Projects::OnInitDialog()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left;
  const int64_t height = client.bottom - client.top;
  m_pContextMenu = std::make_unique<CDV_Menu>();
  m_pContextMenu->AttachToDialog(GetAppInstance(), kVrimProjectsViewMenu, this);
  m_nTreeWidth = SavedTreeWidth(kVrimProjectsTreeWidth, width);
  const DV_RECT treeRect{0, 0, m_nTreeWidth, height};
  m_TreePane.CreateChildFromNib(GetAppInstance(), kVrimProjectsTreeLayout, DV_FourCC("uTre"), &treeRect, this,
                                kVrimProjectsTreeDialogId, true);
  AttachControl(kVrimLibrarySplitBarId, &m_SplitBar);
  const DV_RECT thumbRect{m_nTreeWidth + kVrimLibrarySplitGap, 0, width, height};
  // m_pThumbPane is set only once the pane exists, so a null there means no pane and
  // ShowInThumbPane leaves m_ThumbPane alone.
  if (m_ThumbPane.CreateChildFromNib(GetAppInstance(), kDV_LibraryProjectsPane, DV_FourCC("vThm"), &thumbRect, this,
                                     kVrimProjectsThumbDialogId, true))
    m_pThumbPane = &m_ThumbPane;
  FillProjectsTree();
  m_InitialFrame = client;
  OnSize(width, height);
  return true;
}

void CDV_VrimMyLibraryView_Projects::AddFolderRows(CDV_VrimFileEntry* folder, DV_HTREEITEM row)
{
  // A built-in library keeps the row its caller made; the recursion stops here, so it gets no rows
  // below.
  if (folder == nullptr || folder->m_nFolderKind == kDV_FolderVrimLibrary)
    return;
  for (CDV_VrimFileEntry* child : folder->m_Folders) {
    if (child->m_nKind != kDV_EntryFolder)
      continue;
    AddFolderRows(child, m_TreePane.AddRow(child, row));
  }
}

void CDV_VrimMyLibraryView_Projects::FillProjectsTree()
{
  if (m_pManager == nullptr)
    return;
  // The positions match m_RootRows: the third and fourth hold no folder, so rows 2 and 3 stay
  // null.
  CDV_VrimFileEntry* roots[5] = {m_pManager->GetFavoritesFolder(), m_pManager->GetUserFolder(), nullptr, nullptr,
                                 m_pManager->GetExtraFolder()};
  for (int i = 0; i < 5; ++i) {
    if (roots[i] == nullptr)
      continue;
    m_RootRows[i] = m_TreePane.AddRow(roots[i], nullptr);
    AddFolderRows(roots[i], m_RootRows[i]);
  }
  m_TreePane.GetTreeControl()->Refresh();
}

void CDV_VrimMyLibraryView_Projects::ShowInThumbPane(CDV_VrimFileEntry* folder)
{
  // The base class hears of the folder even when there is no thumbnail pane.
  CDV_VrimMyLibraryViewUI::ShowInThumbPane(folder);
  if (m_pThumbPane == nullptr)
    return;
  if (folder != nullptr)
    m_ThumbPane.SetFolder(folder);
  else
    m_ThumbPane.ForgetFolder();
}

bool CDV_VrimMyLibraryView_Projects::Clear()
{
  m_pCurrentFolder = nullptr;
  ShowInThumbPane(nullptr);
  m_TreePane.ClearTree();
  if (m_pManager != nullptr)
    m_pManager->ClearTree();
  for (DV_HTREEITEM& row : m_RootRows)
    row = nullptr;
  return true;
}

bool CDV_VrimMyLibraryView_Projects::Reload()
{
  Clear();
  // Without a manager the tab stays empty, as FillProjectsTree returns early too.
  if (m_pManager != nullptr)
    m_pManager->BuildTree();
  FillProjectsTree();
  return true;
}

int64_t CDV_VrimMyLibraryView_Projects::OnMenuCommand(int64_t code)
{
  if (code != kVrimCommandReloadLibrary)
    return 0;
  m_TreePane.ReloadKeepingSelection();
  return 1;
}

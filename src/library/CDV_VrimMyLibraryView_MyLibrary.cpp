#include "library/CDV_VrimMyLibraryView_MyLibrary.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "import/library/CDV_VrimImportShapesDialog.h"
#include "import/library/CDV_VrimSvgRenameFileDialog.h"
#include "library/internal/CDV_VrimRevealService.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Every attribute of the placed copy.
constexpr int kDesignCopyAttributes = 0xFFFF;

CDV_VrimImportShapesHook& ImportShapesHook()
{
  static CDV_VrimImportShapesHook hook;
  return hook;
}

}  // namespace

void SetLibraryImportShapesHook(CDV_VrimImportShapesHook hook)
{
  ImportShapesHook() = std::move(hook);
}

CDV_VrimMyLibraryView_MyLibrary::CDV_VrimMyLibraryView_MyLibrary(CDV_VrimMyLibraryUI* window, void* workspace,
                                                                 const char* title,
                                                                 CDV_VrimMyLibraryManager_MyLibrary* designs)
    : CDV_VrimMyLibraryViewUI_MyLibrary(window, workspace, title, designs),
      m_Collection(designs),
      m_TreePane(this),
      m_ThumbPane(this)
{
  SetManager(designs != nullptr ? &m_Collection : nullptr);
  // The grid selects into the view's selection, which a drag to the mat carries.
  m_pSelection = std::make_unique<CDV_VrimFileEntrySelection>();
  m_ThumbPane.GetDesignGrid().SetSelection(m_pSelection.get());
  SDV_LibraryPaneActions& actions = m_ThumbPane.GetActions();
  actions.search = [this](const std::string& text) { ShowSearchResult(text.c_str()); };
  actions.openProject = [](const CDV_Path& path) {
    if (CDV_VrimMyLibraryHost* host = GetMyLibraryHost())
      host->OpenLibraryProject(path);
  };
  m_ThumbPane.SetPlaceHandler([](CDV_VrimObject* object, uint64_t flags) {
    CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
    if (host == nullptr || object == nullptr)
      return;
    // The page takes a copy: the entry keeps its own design.
    if (CDV_VrimObject* copy = object->Clone(kVrimCloneGeometry, kDesignCopyAttributes))
      host->AddObjectsToPage({copy}, flags);
  });
  SDV_LibraryItemActions& items = m_ThumbPane.GetDesignGrid().GetItemActions();
  items.addFavorite = [this](CDV_VrimFileEntry* entry) { return AddToFavorites(entry, true); };
  items.removeFavorite = [this](CDV_VrimFileEntry* entry) { return RemoveFromFavorites(entry); };
  items.forgetEntry = [this](CDV_VrimFileEntry* entry) {
    if (m_pDesigns != nullptr)
      m_pDesigns->RemoveFromIndex(entry);
  };
  items.refreshFolder = [this] {
    // The shown folder is read again from the disk.
    CDV_VrimFileEntry* folder = m_pCurrentFolder;
    if (folder != nullptr)
      ShowFolder(folder);
  };
  items.moveStart = [this]() {
    CDV_VrimFileEntry* mine = m_pDesigns != nullptr ? m_pDesigns->GetUserFolder() : nullptr;
    return mine != nullptr ? mine->m_Path : CDV_Path();
  };
  items.reveal = [](CDV_VrimFileEntry* entry) { return RevealInFileManager(entry->m_Path); };
  items.rename = [this](CDV_VrimFileEntry* entry) {
    if (RunSvgRenameFileDialog(entry, nullptr) != kDV_EndOK)
      return false;
    // The folder is shown again under the new name.
    if (m_pCurrentFolder != nullptr)
      ShowFolder(m_pCurrentFolder);
    return true;
  };
  items.tagsOwner = this;
}

CDV_VrimMyLibraryView_MyLibrary::~CDV_VrimMyLibraryView_MyLibrary()
{
  m_ThumbPane.ForgetFolder();
  m_TreePane.ClearTree();
}

bool CDV_VrimMyLibraryView_MyLibrary::OnInitDialog()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left;
  const int64_t height = client.bottom - client.top;
  m_pContextMenu = std::make_unique<CDV_Menu>();
  m_pContextMenu->AttachToDialog(GetAppInstance(), kDV_DesignViewMenu, this);
  m_nTreeWidth = SavedTreeWidth(kDV_DesignTreeWidth, width);
  const DV_RECT treeRect{0, 0, m_nTreeWidth, height};
  m_TreePane.CreateChildFromNib(GetAppInstance(), kDV_DesignTreeLayout, DV_FourCC("uTre"), &treeRect, this,
                                kDV_DesignTreeDialogId, true);
  AttachControl(kVrimLibrarySplitBarId, &m_SplitBar);
  const DV_RECT thumbRect{m_nTreeWidth + kVrimLibrarySplitGap, 0, width, height};
  m_ThumbPane.CreateChildFromNib(GetAppInstance(), kDV_DesignThumbLayout, kDV_DesignThumbPaneId, &thumbRect, this,
                                 kDV_DesignThumbDialogId, true);
  FillTree();
  m_InitialFrame = client;
  OnSize(width, height);
  // The collection's default folder is shown first, else the built-in library.
  CDV_VrimFileEntry* library = m_pDesigns != nullptr ? m_pDesigns->GetLibraryFolder() : nullptr;
  if (!SelectDefaultEntry() && library != nullptr) {
    SelectEntryRow(m_TreePane.GetTreeControl(), library);
    // The folder's buttons follow the choice made here as they follow the user's.
    if (m_pCurrentFolder != library)
      m_TreePane.OnFolderPicked(library);
  }
  return true;
}

void CDV_VrimMyLibraryView_MyLibrary::AddSubfolders(CDV_VrimFileEntry* folder, DV_HTREEITEM row)
{
  if (folder == nullptr)
    return;
  for (CDV_VrimFileEntry* child : folder->m_Folders) {
    if (child->m_nKind != kDV_EntryFolder)
      continue;
    DV_HTREEITEM childRow = m_TreePane.AddRow(child, row);
    if (child->m_nFolderKind != kDV_FolderVrimLibrary)
      AddSubfolders(child, childRow);
  }
}

void CDV_VrimMyLibraryView_MyLibrary::FillTree()
{
  if (m_pDesigns == nullptr)
    return;
  CDV_VrimFileEntry* tops[5] = {m_pDesigns->GetFavoritesFolder(), m_pDesigns->GetLibraryFolder(),
                                m_pDesigns->GetUserFolder(), m_pDesigns->GetSiteFolder(0), m_pDesigns->GetSiteFolder(1)};
  for (int i = 0; i < 5; ++i) {
    CDV_VrimFileEntry* folder = tops[i];
    // An outside site shows only when it holds at least one sub-folder.
    if (folder == nullptr || (i >= 3 && folder->m_Folders.empty()))
      continue;
    m_TopRows[i] = m_TreePane.AddRow(folder, nullptr);
    AddSubfolders(folder, m_TopRows[i]);
  }
  m_TreePane.GetTreeControl()->Refresh();
}

void CDV_VrimMyLibraryView_MyLibrary::ShowInThumbPane(CDV_VrimFileEntry* folder)
{
  CDV_VrimMyLibraryViewUI::ShowInThumbPane(folder);
  if (folder == nullptr)
    m_ThumbPane.ForgetFolder();
  else
    m_ThumbPane.SetFolder(folder);
}

void CDV_VrimMyLibraryView_MyLibrary::OpenEntry(CDV_VrimFileEntry* entry)
{
  m_ThumbPane.OpenItem(entry);
}

bool CDV_VrimMyLibraryView_MyLibrary::Clear()
{
  m_pCurrentFolder = nullptr;
  ShowInThumbPane(nullptr);
  m_TreePane.ClearTree();
  m_Collection.ClearTree();
  for (DV_HTREEITEM& row : m_TopRows)
    row = nullptr;
  return true;
}

bool CDV_VrimMyLibraryView_MyLibrary::Reload()
{
  Clear();
  m_Collection.BuildTree();
  FillTree();
  return true;
}

int64_t CDV_VrimMyLibraryView_MyLibrary::OnMenuCommand(int64_t code)
{
  if (code == kDV_CommandReloadLibrary) {
    m_TreePane.ReloadKeepingSelection();
    return 1;
  }
  if (code == kVrimTabCommandImportShapes) {
    ImportShapes();
    return 1;
  }
  return 0;
}

bool CDV_VrimMyLibraryView_MyLibrary::ImportShapes()
{
  const CDV_VrimImportShapesHook& hook = ImportShapesHook();
  const int64_t code = hook ? hook(m_pDesigns, GetParentHandle()) : RunImportShapesDialog(m_pDesigns, GetParentHandle());
  if (code != kDV_EndOK)
    return false;
  // The imported files are read with the rest of the collection.
  m_TreePane.ReloadKeepingSelection();
  return true;
}

void CDV_VrimMyLibraryView_MyLibrary::OnEntryTagsSaved(CDV_VrimFileEntry* entry, const std::string& title,
                                                       const std::string& category, const std::string& keywords)
{
  (void)title, (void)category, (void)keywords;
  UpdateEntryTags(entry);
}

bool DeclareDesignView()
{
  DeclareDesignTreePane();
  DeclareDesignThumbPane();
  return DeclareNativeControllerClass(kDV_DesignViewLayout, CDV_ControllerKind::Pane);
}

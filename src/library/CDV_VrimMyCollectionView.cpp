#include "library/CDV_VrimMyCollectionView.h"

#include <vector>

#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/CDV_VrimRevealService.h"
#include "projectfile/library/CDV_VrimFileEntryFolder.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
const int64_t kTreePaneId = DV_FourCC("uTre");
const int64_t kThumbPaneId = DV_FourCC("vThm");
// The title of the add-files panel: patterns, canvases.
constexpr int kAddPatternFilesTitle = 2172;
constexpr int kAddCanvasFilesTitle = 1013;
}  // namespace

bool DeclareMyCollectionViewLayouts()
{
  bool declared = DeclareMyCollectionTreeViewLayouts() && DeclareMyCollectionThumbViewLayouts();
  for (const char* layout : {kVrimPatternsTraits.paneLayout, kVrimCanvasTraits.paneLayout, kVrimPatternsImagePaneLayout})
    declared = DeclareNativeControllerClass(layout, CDV_ControllerKind::Pane) && declared;
  return declared;
}

CDV_VrimMyCollectionView::CDV_VrimMyCollectionView(const CDV_VrimMyCollectionTraits& traits,
                                                   CDV_VrimMyLibraryViewManager* manager, bool imageVariant)
    : CDV_VrimMyCollectionViewUI(traits), m_bImage(imageVariant), m_pManager(manager),
      m_TreePane(this, traits, imageVariant), m_ThumbPane(this, traits, imageVariant)
{
  if (imageVariant)
    m_pImageFolder = std::make_unique<CDV_VrimFileEntryFolder>("Images");
  m_ThumbPane.ChosenHandler() = [this](CDV_VrimFileEntry* entry) {
    if (m_Chosen)
      m_Chosen(entry);
  };
  m_ThumbPane.GetActions().search = [this](const std::string& text) { ShowSearchResult(text); };
  SDV_LibraryItemActions& items = m_ThumbPane.GetCollectionGrid().GetActions().items;
  items.reveal = [](CDV_VrimFileEntry* entry) { return RevealInFileManager(entry->m_Path); };
  if (!imageVariant) {
    items.addFavorite = [this](CDV_VrimFileEntry* entry) { return AddToFavorites(entry); };
    items.removeFavorite = [this](CDV_VrimFileEntry* entry) { return RemoveFromFavorites(entry); };
  }
  items.refreshFolder = [this] { ShowFolder(m_ThumbPane.GetCurrentFolder()); };
}

CDV_VrimMyCollectionView::~CDV_VrimMyCollectionView()
{
  Clear();
}

const char* CDV_VrimMyCollectionView::GetLayoutName() const
{
  return m_bImage ? kVrimPatternsImagePaneLayout : m_Traits.paneLayout;
}

CDV_VrimFileEntry* CDV_VrimMyCollectionView::GetImageFolder() const
{
  return m_pImageFolder.get();
}

bool CDV_VrimMyCollectionView::OnInitDialog()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left, height = client.bottom - client.top;
  const int64_t tree = m_Traits.treeStartWidth;
  const DV_RECT treeRect{0, 0, tree, height};
  m_TreePane.CreateChildFromNib(GetAppInstance(), m_TreePane.GetLayoutName(), kTreePaneId, &treeRect, this, 1, true);
  m_Splitter.CreateSplitBar(this, tree, 0, tree, height);
  const DV_RECT thumbRect{tree + m_Splitter.GetBarWidth(), 0, width, height};
  m_ThumbPane.CreateChildFromNib(GetAppInstance(), m_ThumbPane.GetLayoutName(), kThumbPaneId, &thumbRect, this, 1,
                                 true);
  if (m_bImage)
    m_ThumbPane.SetFolder(m_pImageFolder.get());
  else
    FillTree();
  OnSize(width, height);
  return true;
}

void CDV_VrimMyCollectionView::AddFolderRows(CDV_VrimFileEntry* folder, DV_HTREEITEM row)
{
  if (folder == nullptr || folder->m_nFolderKind == kDV_FolderVrimLibrary)
    return;
  for (CDV_VrimFileEntry* child : folder->m_Folders) {
    if (child->m_nKind == kDV_EntryFolder)
      AddFolderRows(child, m_TreePane.AddRow(child, row));
  }
}

void CDV_VrimMyCollectionView::FillTree()
{
  if (m_pManager == nullptr)
    return;
  for (CDV_VrimFileEntry* top :
       {m_pManager->GetFavoritesFolder(), m_pManager->GetUserFolder(), m_pManager->GetExtraFolder()}) {
    if (top != nullptr)
      AddFolderRows(top, m_TreePane.AddRow(top, nullptr));
  }
  m_TreePane.GetTreeControl()->Refresh();
}

void CDV_VrimMyCollectionView::Clear()
{
  m_ThumbPane.ForgetFolder();
  m_TreePane.ClearTree();
}

void CDV_VrimMyCollectionView::ShowFolder(CDV_VrimFileEntry* folder)
{
  if (folder != nullptr && m_pManager != nullptr && !m_bImage) {
    // Built-in library folders are shown as read; favourites and recent downloads have their own
    // lists; any other folder reads its items again.
    const bool isFolder = folder->m_nKind == kDV_EntryFolder;
    if (isFolder && folder->m_nFolderKind == kDV_FolderFavorites)
      m_pManager->LoadFavorites();
    else if (isFolder && folder->m_nFolderKind == kDV_FolderRecentDownloads)
      m_pManager->LoadRecentDownloads();
    else if (!isFolder || folder->m_nFolderKind != kDV_FolderVrimLibrary) {
      // The grid and the list let go of the old items before they are read again.
      m_ThumbPane.ForgetFolder();
      m_pManager->LoadFolderItems(folder);
      RefreshRowLabels(m_TreePane.GetTreeControl(), nullptr, folder, false);
    }
  }
  m_ThumbPane.SetFolder(folder);
}

void CDV_VrimMyCollectionView::ReloadCollection()
{
  Clear();
  if (m_pManager == nullptr)
    return;
  m_pManager->ClearTree();
  m_pManager->BuildTree();
  FillTree();
}

bool CDV_VrimMyCollectionView::CopyFileToFolder(const CDV_Path& file, CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return false;
  CDV_Path copied;
  if (!file.CopyTo(folder->m_Path, nullptr, 0, &copied))
    return false;
  // The collection registers the new file; the folder is read again when shown.
  if (m_pManager != nullptr)
    delete m_pManager->CreateEntry(copied, folder);
  return true;
}

bool CDV_VrimMyCollectionView::AddFilesToFolder(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr || m_bImage)
    return false;
  CDV_String title;
  title.LoadString(m_Traits.drawsThumbnail ? kAddPatternFilesTitle : kAddCanvasFilesTitle);
  std::vector<std::string> patterns;
  for (const char* const* pattern = m_Traits.addFilePatterns; *pattern != nullptr; ++pattern)
    patterns.emplace_back(*pattern);
  bool added = false;
  for (const std::string& file : ChooseLibraryFiles(title.GetBuffer() != nullptr ? title.GetBuffer() : "", patterns))
    added = CopyFileToFolder(CDV_Path(file), folder) || added;
  return added;
}

void CDV_VrimMyCollectionView::AddImageEntry(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || !m_pImageFolder)
    return;
  m_pImageFolder->AddChild(entry, 0);
  m_ThumbPane.SetFolder(m_pImageFolder.get());
}

bool CDV_VrimMyCollectionView::AddToFavorites(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_pManager != nullptr && m_pManager->StoreFavorite(entry, true);
}

bool CDV_VrimMyCollectionView::RemoveFromFavorites(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || m_pManager == nullptr || !m_pManager->StoreFavorite(entry, false))
    return false;
  // Inside the favourites the list is read again without the entry.
  CDV_VrimFileEntry* shown = m_ThumbPane.GetCurrentFolder();
  if (shown != nullptr && shown->m_nKind == kDV_EntryFolder && shown->m_nFolderKind == kDV_FolderFavorites)
    ShowFolder(shown);
  return true;
}

bool CDV_VrimMyCollectionView::ShowSearchResult(const std::string& text)
{
  if (text.empty() || m_pManager == nullptr)
    return false;
  m_ThumbPane.ForgetFolder();
  m_ThumbPane.SetFolder(m_pManager->Search(text));
  return true;
}

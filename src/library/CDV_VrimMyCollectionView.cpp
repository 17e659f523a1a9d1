/*
 * Joins the folder tree and the thumbnail pane of a collection, or of the run's opened pictures in
 * the image variant. A chosen folder arrives at ShowFolder, which has the manager read the items
 * and then gives the folder to the thumbnail pane; item actions come back through the handlers set
 * in the constructor. Both panes hold plain pointers to entries owned elsewhere, so they must let
 * go of a folder before its entries are deleted or read again. Added files go through a temporary
 * batch into the folder on disk, while lookups go through the index or the picture list.
 */
#include "library/CDV_VrimMyCollectionView.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "document/fills/CDV_VrimPatternFill.h"
#include "import/library/CDV_VrimSvgRenameFileDialog.h"
#include "library/internal/CDV_VrimMyLibraryCollection.h"
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/CDV_VrimPublishDataItems.h"
#include "online/CDV_VrimPublishItem.h"
#include "library/internal/CDV_VrimRevealService.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
CDV_VrimFileEntry* g_pRunImagePatterns = nullptr;
}  // namespace

// An image pane asks for this folder once, in its constructor. A folder set later reaches only
// panes made after that, and one that is replaced must outlive the panes already using it.
void SetRunImagePatternFolder(CDV_VrimFileEntry* folder)
{
  g_pRunImagePatterns = folder;
}

CDV_VrimFileEntry* GetRunImagePatternFolder()
{
  return g_pRunImagePatterns;
}

namespace {
const int64_t kTreePaneId = DV_FourCC("uTre");
const int64_t kThumbPaneId = DV_FourCC("vThm");
// The title of the add-files panel: patterns, canvases.
constexpr int kAddPatternFilesTitle = 2171;
constexpr int kAddCanvasFilesTitle = 1013;
// The batch of added files: its category, output flags, the canvases' part group.
constexpr const char* kAddedFilesCategory = "Miscellaneous";
constexpr int64_t kAddedFilesOutputFlags = 48;
constexpr const char* kCanvasPartsGroup = "Pieces";

// The remembered top rows.
enum { kTopFavorites, kTopLibrary, kTopUser, kTopTest };

// The first file entry below `folder` (its files, then its sub-folders, depth first) whose
// location is `file`.
CDV_VrimFileEntry* FindFileByPath(CDV_VrimFileEntry* folder, const CDV_Path& file)
{
  if (folder == nullptr)
    return nullptr;
  for (CDV_VrimFileEntry* entry : folder->m_Files) {
    if (entry->m_Path.IsEqual(file))
      return entry;
  }
  for (CDV_VrimFileEntry* sub : folder->m_Folders) {
    if (CDV_VrimFileEntry* found = FindFileByPath(sub, file))
      return found;
  }
  return nullptr;
}
}  // namespace

bool DeclareMyCollectionViewLayouts()
{
  bool declared = DeclareMyCollectionTreeViewLayouts() && DeclareMyCollectionThumbViewLayouts();
  // As with the tree layouts, a failure is remembered in the result but does not stop the
  // remaining pane layouts from being declared.
  for (const char* layout : {kVrimPatternsTraits.paneLayout, kVrimCanvasTraits.paneLayout, kVrimPatternsImagePaneLayout})
    declared = DeclareNativeControllerClass(layout, CDV_ControllerKind::Pane) && declared;
  return declared;
}

CDV_VrimMyCollectionView::CDV_VrimMyCollectionView(const CDV_VrimMyCollectionTraits& traits,
                                                   CDV_VrimMyLibraryViewManager* manager, bool imageVariant)
    : CDV_VrimMyCollectionViewUI(traits), m_bImage(imageVariant), m_pManager(manager),
      m_TreePane(this, traits, imageVariant), m_ThumbPane(this, traits, imageVariant)
{
  if (imageVariant) {
    // The run's pictures when the program keeps them, else the pane's own.
    m_pImages = GetRunImagePatternFolder();
    // From here on an image pane has a picture folder in either case, while in collection panes
    // m_pImages stays null; AddImageEntry and AddFillImage rely on that.
    if (m_pImages == nullptr) {
      m_pOwnImages = std::make_unique<CDV_VrimFileEntryFolder>("Images");
      m_pImages = m_pOwnImages.get();
    }
  }
  // m_Chosen is looked up at each call, so the window can set its handler after the pane is built;
  // until then choices are dropped.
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
  // ShowFolder reads most kinds of folder again, so a caller of this action must not count on its
  // old item pointers afterwards.
  items.refreshFolder = [this] { ShowFolder(m_ThumbPane.GetCurrentFolder()); };
  if (imageVariant)
    return;
  // Renaming and moving an item: the folder is read again and shows the item under its new name
  // or without it; the index forgets a moved item until its new folder is read.
  items.rename = [this](CDV_VrimFileEntry* entry) {
    // Any ending other than OK reports false and leaves the folder as shown. After a rename the
    // items are read again, so `entry` may be gone once this returns.
    if (RunSvgRenameFileDialog(entry, this) != kDV_EndOK)
      return false;
    ShowFolder(m_ThumbPane.GetCurrentFolder());
    return true;
  };
  items.moveStart = [this]() {
    // An empty path tells the caller that there is no user folder to start from.
    CDV_VrimFileEntry* mine = m_pManager != nullptr ? m_pManager->GetUserFolder() : nullptr;
    return mine != nullptr ? mine->m_Path : CDV_Path();
  };
  items.forgetEntry = [this](CDV_VrimFileEntry* entry) {
    if (CDV_VrimMyLibraryCollection* collection = GetCollection())
      collection->RemoveFromIndex(entry);
  };
  items.tagsOwner = this;
}

CDV_VrimMyCollectionView::~CDV_VrimMyCollectionView()
{
  // The collection keeps its folders; the pane lets go of what it shows and of its test folder.
  m_pShownEntry = nullptr;
  // The thumbnail pane has to let go here and not in its own destructor. m_pOwnImages is declared
  // after the panes and is therefore destroyed before them, so the pane would be left pointing at
  // a deleted picture folder.
  m_ThumbPane.ForgetFolder();
  DropTestFolder();
  m_TreePane.ClearTree();
}

CDV_VrimMyLibraryCollection* CDV_VrimMyCollectionView::GetCollection() const
{
  // Casting a null manager gives null, so the image pane and a manager of another type end the
  // same way. Callers have to test the result.
  auto* adapter = dynamic_cast<CDV_VrimMyLibraryCollectionViewManager*>(m_pManager);
  return adapter != nullptr && !m_bImage ? adapter->GetCollection() : nullptr;
}

CDV_VrimLibraryIndex* CDV_VrimMyCollectionView::GetIndex()
{
  // A closed index is reported as null in both variants, so callers need one test for "no usable
  // index".
  if (m_bImage)
    return m_ImageIndex.IsOpen() ? &m_ImageIndex : nullptr;
  CDV_VrimMyLibraryCollection* collection = GetCollection();
  CDV_VrimLibraryIndex* index = collection != nullptr ? collection->GetIndex() : nullptr;
  return index != nullptr && index->IsOpen() ? index : nullptr;
}

const char* CDV_VrimMyCollectionView::GetLayoutName() const
{
  return m_bImage ? kVrimPatternsImagePaneLayout : m_Traits.paneLayout;
}

CDV_VrimFileEntry* CDV_VrimMyCollectionView::GetImageFolder() const
{
  return m_pImages;
}

bool CDV_VrimMyCollectionView::OnInitDialog()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left, height = client.bottom - client.top;
  const int64_t tree = m_Traits.treeStartWidth;
  const DV_RECT treeRect{0, 0, tree, height};
  // Both panes are made before the tree is filled: FillTree adds rows to the tree control, and
  // SelectFolder below goes through ShowFolder to the thumbnail pane. With the pattern width of
  // 240 the tree covers 0 to 240, the bar starts at 240 and the thumbnails start at 240 plus the
  // bar's width.
  m_TreePane.CreateChildFromNib(GetAppInstance(), m_TreePane.GetLayoutName(), kTreePaneId, &treeRect, this, 1, true);
  m_Splitter.CreateSplitBar(this, tree, 0, tree, height);
  const DV_RECT thumbRect{tree + m_Splitter.GetBarWidth(), 0, width, height};
  m_ThumbPane.CreateChildFromNib(GetAppInstance(), m_ThumbPane.GetLayoutName(), kThumbPaneId, &thumbRect, this, 1,
                                 true);
  if (m_bImage) {
    m_ImageIndex.Open();
    m_ThumbPane.SetFolder(m_pImages);
  } else {
    FillTree();
    // The built-in library is chosen when the pane opens.
    if (CDV_VrimMyLibraryCollection* collection = GetCollection(); collection != nullptr)
      m_TreePane.SelectFolder(collection->GetLibraryFolder());
  }
  OnSize(width, height);
  return true;
}

void CDV_VrimMyCollectionView::AddFolderRows(CDV_VrimFileEntry* folder, DV_HTREEITEM row)
{
  // The built-in library gets its own row but none for what lies below it. Children that are not
  // folders, such as bundles, get no row either, and nothing under them is visited.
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
  CDV_VrimMyLibraryCollection* collection = GetCollection();
  CDV_VrimFileEntry* tops[] = {m_pManager->GetFavoritesFolder(),
                               collection != nullptr ? collection->GetLibraryFolder() : nullptr,
                               m_pManager->GetUserFolder(), m_pManager->GetExtraFolder()};
  // The position in `tops` doubles as the index into m_TopRows: 0, 1 and 2 are remembered. The
  // extra folder at 3 gets a row but is not recorded, because that slot belongs to the test
  // folder. Rows are only added, so the tree must be empty beforehand, and a missing folder leaves
  // its slot untouched.
  for (size_t i = 0; i < std::size(tops); ++i) {
    if (tops[i] == nullptr)
      continue;
    DV_HTREEITEM row = m_TreePane.AddRow(tops[i], nullptr);
    if (i < kTopTest)
      m_TopRows[i] = row;
    AddFolderRows(tops[i], row);
  }
  m_TreePane.GetTreeControl()->Refresh();
}

void CDV_VrimMyCollectionView::DropTestFolder()
{
  if (m_pTestFolder == nullptr)
    return;
  CDV_VrimFileEntry* test = m_pTestFolder;
  // The member is cleared first and both panes let go of the folder before RemoveRow deletes it;
  // in another order they would still point at a deleted entry. SelectFolder(nullptr) also empties
  // the thumbnail pane through ShowFolder.
  m_pTestFolder = nullptr;
  if (m_ThumbPane.GetCurrentFolder() == test)
    m_ThumbPane.ForgetFolder();
  if (m_TreePane.GetCurrentFolder() == test)
    m_TreePane.SelectFolder(nullptr);
  // The row goes and the entry is deleted.
  m_TreePane.RemoveRow(test, m_TopRows[kTopTest]);
  m_TopRows[kTopTest] = nullptr;
}

void CDV_VrimMyCollectionView::Clear()
{
  // Everything that points at entries is released before the manager drops them. The test folder
  // goes while its row still exists, since DropTestFolder needs the handle in m_TopRows. The
  // handles are cleared last, so a top folder missing from the next FillTree does not keep a stale
  // row.
  m_pShownEntry = nullptr;
  m_ThumbPane.ForgetFolder();
  DropTestFolder();
  m_TreePane.ClearTree();
  if (m_pManager != nullptr && !m_bImage)
    m_pManager->ClearTree();
  for (DV_HTREEITEM& row : m_TopRows)
    row = nullptr;
}

bool CDV_VrimMyCollectionView::Reload()
{
  ReloadCollection();
  return true;
}

namespace {

bool KeepsFileEntries(CDV_VrimFileEntry* folder)
{
  // Favourites, recent downloads and bundles hold their own lists; the built-in library is read
  // once and kept.
  return folder->m_nKind != kDV_EntryFolder || folder->m_nFolderKind == kDV_FolderVrimLibrary ||
         folder->IsVirtualFolder();
}

}  // namespace

void CDV_VrimMyCollectionView::UnloadLeftFolder(CDV_VrimFileEntry* next)
{
  // The manager must not be null; ShowFolder checks that before calling. The new folder is
  // recorded ahead of the early returns, so m_pShownEntry is right even when nothing is unloaded.
  // Showing the same folder again unloads nothing.
  CDV_VrimFileEntry* left = m_pShownEntry;
  m_pShownEntry = next;
  if (left == nullptr || left == next || KeepsFileEntries(left) || left->m_Files.empty())
    return;
  m_ThumbPane.ForgetFolder();
  CDV_VrimMyLibraryCollection* collection = GetCollection();
  CDV_VrimFileEntry* holders[] = {m_pManager->GetFavoritesFolder(), m_pManager->GetExtraFolder(),
                                  collection != nullptr ? collection->GetSearchResult() : nullptr};
  // Favourites, the extra folder and the last search result can list the same entry objects as the
  // folder being left. Each file and each of its parts is taken out of them before
  // RemoveAllChildren deletes the files; otherwise those lists would keep dangling pointers.
  for (CDV_VrimFileEntry* file : left->m_Files)
    for (CDV_VrimFileEntry* holder : holders)
      if (holder != nullptr && holder != left) {
        holder->RemoveChild(file, kDV_EntryKeepParent);
        for (CDV_VrimFileEntry* part : file->m_Files)
          holder->RemoveChild(part, kDV_EntryKeepParent);
      }
  left->RemoveAllChildren(kDV_EntryFiles);
}

void CDV_VrimMyCollectionView::ForgetFolders(const std::vector<CDV_VrimFileEntry*>& gone)
{
  // Pointers are only compared, so the folders may already be deleted. If A is deleted while its
  // sub-folder B is shown, B is in the list too, and clearing m_pShownEntry keeps the next
  // ShowFolder from unloading it.
  if (std::find(gone.begin(), gone.end(), m_pShownEntry) != gone.end()) {
    m_pShownEntry = nullptr;
    m_ThumbPane.ForgetFolder();
  }
}

void CDV_VrimMyCollectionView::ShowFolder(CDV_VrimFileEntry* folder)
{
  // Only canvases release the files of the folder being left. This runs for a null folder too, so
  // showing nothing also frees them. The thumbnail pane gets the folder last, after its items have
  // been read.
  if (m_pManager != nullptr && !m_bImage && !m_Traits.drawsThumbnail)
    UnloadLeftFolder(folder);
  if (folder != nullptr && m_pManager != nullptr && !m_bImage) {
    // Built-in library folders (and canvas bundles) are shown as read; favourites and recent
    // downloads have their own lists; any other folder reads its items again.
    const bool isFolder = folder->m_nKind == kDV_EntryFolder;
    if (isFolder && folder->m_nFolderKind == kDV_FolderFavorites)
      m_pManager->LoadFavorites();
    else if (isFolder && folder->m_nFolderKind == kDV_FolderRecentDownloads)
      m_pManager->LoadRecentDownloads();
    else if (!isFolder || (folder->m_nFolderKind != kDV_FolderVrimLibrary &&
                           (m_Traits.drawsThumbnail || folder->m_nFolderKind != kDV_FolderVrimBundleCanvas))) {
      // The grid and the list let go of the old items before they are read again.
      m_ThumbPane.ForgetFolder();
      m_pManager->LoadFolderItems(folder);
      // The row's label follows the reading, so that it reflects the items just loaded.
      m_TreePane.UpdateItemLabels(nullptr, folder, false);
    }
  }
  m_ThumbPane.SetFolder(folder);
}

void CDV_VrimMyCollectionView::ReloadCollection()
{
  if (m_bImage)
    return;
  Clear();
  if (m_pManager == nullptr)
    return;
  // Clear has already dropped the old tree, so each folder pointer taken before this is out of
  // date. Without a manager the pane simply stays empty.
  m_pManager->BuildTree();
  FillTree();
}

bool CDV_VrimMyCollectionView::CopyFileToFolder(const CDV_Path& file, CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return false;
  CDV_Path copied;
  // `copied` receives the location actually written, which can differ from the source's name when
  // that name is taken. Registration has to use it and not `file`.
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
  // The file panel finishes a text being typed on the mat before it opens.
  CDV_String title;
  title.LoadString(m_Traits.drawsThumbnail ? kAddPatternFilesTitle : kAddCanvasFilesTitle);
  std::vector<std::string> patterns;
  // The pattern list ends with a null pointer. An empty choice in the panel passes through
  // AddFilesFromSources as 0 and comes back as false, so the tree pane does not reload.
  for (const char* const* pattern = m_Traits.addFilePatterns; *pattern != nullptr; ++pattern)
    patterns.emplace_back(*pattern);
  const std::vector<std::string> chosen =
      ChooseLibraryFiles(title.GetBuffer() != nullptr ? title.GetBuffer() : "", patterns);
  return AddFilesFromSources(chosen, folder) > 0;
}

int64_t CDV_VrimMyCollectionView::AddFilesFromSources(const std::vector<std::string>& sources,
                                                      CDV_VrimFileEntry* folder)
{
  if (folder == nullptr || m_bImage || sources.empty())
    return 0;
  CDV_VrimPublishDataItems batch;
  std::vector<int64_t> made;
  for (const std::string& source : sources) {
    // A source that yields no item is skipped and the others go on, so one bad file does not stop
    // the batch.
    const int64_t index = batch.MakeItemFromFile(source);
    CDV_VrimPublishItem* item = batch.GetItem(index);
    if (item == nullptr)
      continue;
    // A picture makes a pattern; the canvases take vector files and keep their shapes as parts.
    if (m_Traits.drawsThumbnail != (item->m_nCutType == kPublishCutPattern)) {
      // Patterns keep items of the pattern cut type and canvases keep the others. A refused item
      // is removed at once, so the next accepted one is again the last in the batch. For patterns,
      // a picture, a vector file and a second picture leave items 0 and 1, and `made` becomes {0,
      // 1}.
      batch.RemoveItems({index});
      continue;
    }
    if (!m_Traits.drawsThumbnail) {
      item->SetCutType(kPublishCutCanvas);
      if (CDV_VrimPublishExtraCategory* parts = item->AddExtraCategory(CDV_String(kCanvasPartsGroup)))
        parts->AddDataItemFromFile(CDV_Path(source));
    }
    made.push_back(batch.GetItemCount() - 1);
  }
  if (made.empty())
    return 0;
  batch.SelectItems(made);
  batch.SetCategory(kAddedFilesCategory);
  batch.Finish(0);
  const CDV_Path scratch = MakeFreshTempFolder("_ex");
  // Without a temporary folder nothing is written and the result is 0.
  if (scratch.IsEmpty())
    return 0;
  int64_t problem = 0;
  batch.Write(scratch.GetPathString(), kAddedFilesOutputFlags, {}, nullptr, problem);
  // Only the library files go into the folder, each under a name not yet taken there.
  int64_t added = 0;
  // The result counts successful copies and not sources: if three files are written and one cannot
  // be copied, it is 2.
  for (const std::string& written : batch.GetWrittenFiles())
    added += CopyFileToFolder(CDV_Path(written), folder) ? 1 : 0;
  // The overload with an error code does not throw, so a temporary folder that cannot be removed
  // does not lose the count of files already added.
  std::error_code ignored;
  std::filesystem::remove_all(scratch.GetPathString(), ignored);
  return added;
}

void CDV_VrimMyCollectionView::AddImageEntry(CDV_VrimFileEntry* entry)
{
  // The method takes ownership of the entry in every case. A collection pane has no picture
  // folder, so the entry is deleted there.
  if (entry == nullptr || m_pImages == nullptr) {
    delete entry;
    return;
  }
  // The new picture becomes the window's choice and joins the pictures in caption order.
  if (m_Chosen)
    m_Chosen(entry);
  m_pImages->AddChild(entry, kDV_EntrySorted);
  // The folder is released and set again so that the grid takes up the changed list, even though
  // it is the same folder as before.
  m_ThumbPane.ForgetFolder();
  m_ThumbPane.SetFolder(m_pImages);
}

bool CDV_VrimMyCollectionView::IsFavorite(CDV_VrimFileEntry* entry)
{
  CDV_VrimFileEntry* favorites = m_pManager != nullptr ? m_pManager->GetFavoritesFolder() : nullptr;
  if (favorites == nullptr || entry == nullptr)
    return false;
  // The favourites may hold a separate entry for the same file, so an equal path counts as much as
  // the same pointer.
  for (CDV_VrimFileEntry* favorite : favorites->m_Files)
    if (favorite == entry || favorite->m_Path.IsEqual(entry->m_Path))
      return true;
  return false;
}

void CDV_VrimMyCollectionView::RereadFavorites()
{
  // m_pManager is used without a test; AddToFavorites and RemoveFromFavorites check it before they
  // call. The label is updated last, when the list has its new length.
  CDV_VrimFileEntry* favorites = m_pManager->GetFavoritesFolder();
  if (favorites == nullptr)
    return;
  // Shown favourites are shown again as read; the row counts them.
  if (m_ThumbPane.GetCurrentFolder() == favorites)
    ShowFolder(favorites);
  else
    m_pManager->LoadFavorites();
  if (m_TopRows[kTopFavorites] != nullptr)
    m_TreePane.UpdateItemLabels(m_TopRows[kTopFavorites], favorites, false);
}

bool CDV_VrimMyCollectionView::AddToFavorites(CDV_VrimFileEntry* entry)
{
  // The tests run left to right, so StoreFavorite is reached only for an entry that is not yet
  // marked. If storing fails, the favourites are not read again.
  if (entry == nullptr || m_pManager == nullptr || IsFavorite(entry) || !m_pManager->StoreFavorite(entry, true))
    return false;
  RereadFavorites();
  return true;
}

bool CDV_VrimMyCollectionView::RemoveFromFavorites(CDV_VrimFileEntry* entry)
{
  // The mirror of AddToFavorites: StoreFavorite runs only for a marked entry. `entry` may itself
  // come from the favourites list, so it should not be used after the list has been read again.
  if (entry == nullptr || m_pManager == nullptr || !IsFavorite(entry) || !m_pManager->StoreFavorite(entry, false))
    return false;
  RereadFavorites();
  return true;
}

bool CDV_VrimMyCollectionView::ShowSearchResult(const std::string& text)
{
  if (text.empty() || m_pManager == nullptr)
    return false;
  // The pane lets go before Search runs, since Search may refill the result folder still on show
  // from the previous search. The tree selection and m_pShownEntry stay as they are, so a canvas
  // folder keeps its files until another folder is shown.
  m_ThumbPane.ForgetFolder();
  m_ThumbPane.SetFolder(m_pManager->Search(text));
  return true;
}

bool CDV_VrimMyCollectionView::UpdateEntryTags(CDV_VrimFileEntry* entry)
{
  CDV_VrimLibraryIndex* index = GetIndex();
  return entry != nullptr && index != nullptr && index->UpdateMetadata(entry);
}

void CDV_VrimMyCollectionView::OnEntryTagsSaved(CDV_VrimFileEntry* entry, const std::string&, const std::string&,
                                                const std::string&)
{
  // The three texts are not used: the index row is written from the entry, which must already
  // carry the saved tags.
  UpdateEntryTags(entry);
}

bool CDV_VrimMyCollectionView::OnFileDropped(const CDV_Path& file)
{
  if (m_bImage || m_pManager == nullptr || !file.FileExists())
    return false;
  // The extension comes without its dot and case is ignored: "photo.PNG" gives "PNG", is tested as
  // "*.PNG" and matches a pattern "*.png". A file without an extension matches no pattern.
  const std::string extension = file.GetExtension();
  const bool libraryFile = strcasecmp(extension.c_str(), m_Traits.libraryExtension) == 0;
  bool offered = false;
  for (const char* const* pattern = m_Traits.addFilePatterns; *pattern != nullptr && !offered; ++pattern)
    offered = !extension.empty() && strcasecmp(("*." + extension).c_str(), *pattern) == 0;
  if (!libraryFile && !offered)
    return false;
  CDV_VrimFileEntry* folder = m_TreePane.GetCurrentFolder();
  // New files go only into a plain folder. If favourites, a bundle, the built-in library or
  // nothing is chosen, the user's folder is used instead.
  if (folder == nullptr || folder->m_nKind != kDV_EntryFolder || folder->m_nFolderKind != kDV_FolderPlain)
    folder = m_pManager->GetUserFolder();
  if (folder == nullptr)
    return false;
  const bool added =
      libraryFile ? CopyFileToFolder(file, folder) : AddFilesFromSources({file.GetPathString()}, folder) > 0;
  // The file counts as added even when the pane has no native peer yet; then only the selection is
  // left out. Otherwise SelectFolder leads to ShowFolder, which reads the folder again and so
  // shows the new file.
  if (added && GetPeer() != nullptr)
    SelectFolder(folder);
  return added;
}

bool CDV_VrimMyCollectionView::ReloadTestFolder()
{
  CDV_VrimMyLibraryCollection* collection = GetCollection();
  if (collection == nullptr || !m_Traits.drawsThumbnail)
    return false;
  // The old test folder goes before the new one is read. If nothing can be loaded, the pane is
  // left without a test folder and the answer is false.
  DropTestFolder();
  CDV_VrimFileEntry* test = collection->LoadTestFolder();
  if (test == nullptr)
    return false;
  m_pTestFolder = test;
  m_TopRows[kTopTest] = m_TreePane.AddRow(test, nullptr);
  m_TreePane.GetTreeControl()->Refresh();
  m_TreePane.GetTreeControl()->SelectItem(nullptr);
  m_TreePane.SelectFolder(test);
  return true;
}

bool CDV_VrimMyCollectionView::ListFileIds(std::vector<int64_t>& ids)
{
  // GetIndex would give the image pane its own index, so the variant is tested first to keep its
  // pictures out of a collection's list. The type bit limits the answer to this collection's kind.
  CDV_VrimLibraryIndex* index = m_bImage ? nullptr : GetIndex();
  return index != nullptr && index->ListFileIds(ids, m_Traits.indexTypeBit);
}

CDV_VrimFileEntry* CDV_VrimMyCollectionView::FindEntry(const CDV_Path& file)
{
  if (m_bImage)
    return FindFileByPath(m_pImages, file);
  CDV_VrimLibraryIndex* index = GetIndex();
  return index != nullptr ? index->FindByPath(file, nullptr, GetCollection(), true) : nullptr;
}

namespace {

// The image file a pattern fill recorded: the picture it was read from, else its import copy.
const CDV_Path& FillImageFile(const CDV_VrimPatternFill& fill)
{
  // The result refers to a member of `fill`, so it is valid only as long as the fill is.
  return fill.m_pathSource.IsEmpty() ? fill.m_pathImport : fill.m_pathSource;
}

}  // namespace

CDV_VrimFileEntry* CDV_VrimMyCollectionView::FindEntry(const CDV_VrimPatternFill& fill)
{
  // A fill that recorded neither file has an empty path, and the search is skipped so that it
  // cannot match a picture without a location.
  const CDV_Path& image = FillImageFile(fill);
  return m_bImage && !image.IsEmpty() ? FindFileByPath(m_pImages, image) : nullptr;
}

CDV_VrimFileEntry* CDV_VrimMyCollectionView::FindEntry(const char* title, const CDV_Path& file)
{
  // Title lookups serve collections only. The image pane gets null although it has an index of its
  // own.
  CDV_VrimLibraryIndex* index = m_bImage ? nullptr : GetIndex();
  return index != nullptr ? index->FindByPath(file, title, GetCollection(), true) : nullptr;
}

CDV_VrimFileEntry* CDV_VrimMyCollectionView::FindEntryByTitle(const char* title, const char* fileName)
{
  CDV_VrimLibraryIndex* index = m_bImage ? nullptr : GetIndex();
  return index != nullptr ? index->FindByTitle(title, fileName, GetCollection(), true) : nullptr;
}

void CDV_VrimMyCollectionView::SelectFolder(CDV_VrimFileEntry* folder)
{
  if (folder != nullptr && !m_bImage)
    m_TreePane.SelectFolder(folder);
}

void CDV_VrimMyCollectionView::SelectVrimLibraryFolder()
{
  CDV_VrimMyLibraryCollection* collection = GetCollection();
  if (collection != nullptr)
    SelectFolder(collection->GetLibraryFolder());
}

CDV_VrimFileEntry* CDV_VrimMyCollectionView::AddFillImage(const CDV_VrimPatternFill& fill)
{
  if (!m_bImage || m_pImages == nullptr)
    return nullptr;
  const CDV_Path& image = FillImageFile(fill);
  if (image.IsEmpty())
    return nullptr;
  auto* entry = new CDV_VrimFileEntryPattern;
  // The flags are 0, so neither the texts nor the picture are asked for here. A file that cannot
  // be read leaves the picture list and the index unchanged.
  if (!entry->SetFromFile(image, 0)) {
    delete entry;
    return nullptr;
  }
  // A file name longer than a title may be keeps the entry untitled.
  entry->SetTitle(image.GetFileName().c_str());
  // Indexing is optional: without an open index the picture still joins the pane. The folder holds
  // the entry from AddChild on, so the caller must not delete the returned pointer. Unlike
  // AddImageEntry this does not report a choice to the window, and it does not look for an
  // existing picture of the same file; FindEntry with the fill does that.
  if (CDV_VrimLibraryIndex* index = GetIndex())
    index->InsertEntry(entry, 0);
  m_pImages->AddChild(entry, kDV_EntrySorted);
  m_ThumbPane.ForgetFolder();
  m_ThumbPane.SetFolder(m_pImages);
  return entry;
}

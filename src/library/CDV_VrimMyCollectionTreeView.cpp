/*
 * Runs the left pane of a library window: a folder tree with its buttons for a collection, or a
 * single browse button in the image variant. A picked row, a button command or a SelectFolder call
 * ends in OnFolderPicked or in one of the folder commands, which change the disk and the tree and
 * then tell the owner. The owner shows folders and reloads the collection; this pane keeps only
 * the current folder and the button states. Reloading replaces the folder entries, so entry
 * pointers taken before a reload must not be used after it.
 */
#include "library/internal/CDV_VrimMyCollectionTreeView.h"

#include <memory>

#include "library/CDV_VrimMyLibraryTreeView_Projects.h"
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
// The height of the band of buttons over the tree.
constexpr int64_t kButtonBand = 32;
constexpr const char* kImagePatterns[] = {"*.bmp", "*.gif", "*.jpg", "*.png"};
}  // namespace

bool DeclareMyCollectionTreeViewLayouts()
{
  // The declaring call stands left of the &&, so one failed layout makes the result false but the
  // remaining layouts are still declared.
  bool declared = true;
  for (const char* layout : {kVrimPatternsTraits.treePaneLayout, kVrimCanvasTraits.treePaneLayout,
                             kVrimPatternsImageTreePaneLayout})
    declared = DeclareNativeControllerClass(layout, CDV_ControllerKind::Pane) && declared;
  return declared;
}

// Works out which buttons suit a folder kind. False means "leave the buttons as they are", and
// OnFolderPicked then ignores `add` and `remove`, even though the shortcut and canvas root cases
// have filled them in. An unknown kind returns false without writing either of them, so the caller
// has to initialise both.
bool CollectionButtonStates(const CDV_VrimMyCollectionTraits& traits, int32_t folderKind, bool& add, bool& remove)
{
  switch (folderKind) {
  case kDV_FolderPlain:
  case 3:
    add = remove = true;
    return true;
  case kDV_FolderMyLibrary:
  case kDV_FolderMyPatterns:
    add = true;
    remove = false;
    return true;
  case 5:
    add = false;
    remove = true;
    return true;
  case kDV_FolderVrimLibrary:
  case kDV_FolderFavorites:
  case kDV_FolderDownloads:
  case kDV_FolderDownloadsChild:
  case kDV_FolderRecentDownloads:
    add = remove = false;
    return true;
  case kDV_FolderShortcut:
    add = remove = true;
    return traits.buttonsForLinksAndCanvasRoot;
  case kDV_FolderMyCanvas:
    add = true;
    remove = false;
    return traits.buttonsForLinksAndCanvasRoot;
  default:
    return false;
  }
}

void CDV_VrimControlMyCollectionTree::OnRowContextMenu(DV_HTREEITEM row, int64_t x, int64_t y, CDV_NativeEvent event)
{
  // Only the canvas tree has the folder menu.
  if (m_Traits.deletesFoldersToTrash)
    CDV_VrimControlMyLibraryTree::OnRowContextMenu(row, x, y, event);
}

CDV_VrimMyCollectionTreeView::CDV_VrimMyCollectionTreeView(CDV_VrimMyCollectionTreeOwner* owner,
                                                           const CDV_VrimMyCollectionTraits& traits, bool imageVariant)
    : CDV_VrimMyLibraryTreeView(nullptr), m_pOwner(owner), m_Traits(traits), m_bImage(imageVariant), m_Tree(traits)
{
  // The owner is only stored here. CDV_VrimMyCollectionView passes itself while its own members
  // are still being built, so calling the owner from this constructor would reach an unfinished
  // object.
  m_pRenameLayout = kVrimRenameFolderLayout;
  m_Tree.SetOwningPane(this);
}

CDV_VrimMyCollectionTreeView::~CDV_VrimMyCollectionTreeView() = default;

const char* CDV_VrimMyCollectionTreeView::GetLayoutName() const
{
  return m_bImage ? kVrimPatternsImageTreePaneLayout : m_Traits.treePaneLayout;
}

CDV_ControlButton& CDV_VrimMyCollectionTreeView::GetButton(int64_t id)
{
  switch (id) {
  case kVrimButtonAddFolder:
    return m_buttonAddFolder;
  case kVrimButtonDeleteFolder:
    return m_buttonDeleteFolder;
  case kVrimButtonAddFile:
    return m_buttonAddFile;
  case kVrimButtonReload:
    return m_buttonReload;
  default:
    // An id that is not listed also gets the browse button; the caller always receives a valid
    // reference and is not told that the id was unknown.
    return m_buttonBrowse;
  }
}

bool CDV_VrimMyCollectionTreeView::OnInitDialog()
{
  GetClientRect(m_InitialFrame);
  // The image variant stops after its one button: the tree and the other buttons are never
  // attached, which is why OnSize and OnCommand test m_bImage before they touch them.
  if (m_bImage) {
    AttachControl(kVrimButtonBrowseImage, &m_buttonBrowse);
    return true;
  }
  AttachControl(kVrimButtonAddFolder, &m_buttonAddFolder);
  AttachControl(kVrimButtonDeleteFolder, &m_buttonDeleteFolder);
  AttachControl(kVrimButtonAddFile, &m_buttonAddFile);
  AttachControl(kVrimButtonReload, &m_buttonReload);
  m_buttonAddFolder.SetImageName("layer_folderadd.png");
  m_buttonDeleteFolder.SetImageName("layer_trash.png");
  // These three wait for a picked folder, and OnFolderPicked enables them. Reload needs no folder
  // and stays usable.
  for (CDV_ControlButton* button : {&m_buttonAddFolder, &m_buttonDeleteFolder, &m_buttonAddFile})
    button->Enable(false);
  AttachControl(kVrimLibraryTreeId, &m_Tree);
  m_Tree.GetPickEvent().AddHandler(
      CDV_VrimFileEntryEvent::Handler::Bind(this, &CDV_VrimMyCollectionTreeView::OnFolderPicked));
  return true;
}

int64_t CDV_VrimMyCollectionTreeView::OnSize(int64_t width, int64_t height)
{
  if (m_bImage)
    return 0;
  // The tree stretches both ways below the buttons; the reload button keeps to the right edge.
  const int64_t w = width > 0 ? width : 0, h = height > 0 ? height : 0;
  // At 240 by 500 the tree takes (0, 32) to (240, 500) and the reload button (208, 4) to (236,
  // 28). With a height of 10 the tree's bottom is held at 32, so its frame becomes empty rather
  // than upside down.
  m_Tree.SetFrame(DV_RECT{0, kButtonBand, w, h > kButtonBand ? h : kButtonBand});
  m_buttonReload.SetFrame(DV_RECT{w - 32, 4, w - 4, 28});
  return 0;
}

int64_t CDV_VrimMyCollectionTreeView::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (m_bImage) {
    if (id != kVrimButtonBrowseImage)
      return 0;
    BrowseImage();
    return 1;
  }
  // Returns 1 for a handled command and 0 otherwise. The buttons pass a null folder, which leaves
  // it to the command to find the folder it works on.
  switch (id) {
  case kVrimButtonAddFile:
    AddFiles(nullptr);
    return 1;
  case kVrimButtonAddFolder:
    AddFolder(nullptr);
    return 1;
  case kVrimButtonDeleteFolder:
    DeleteFolder(nullptr);
    return 1;
  case kVrimButtonReload:
    ReloadKeepingSelection();
    return 1;
  default:
    return 0;
  }
}

void CDV_VrimMyCollectionTreeView::OnFolderPicked(CDV_VrimFileEntry* entry)
{
  m_pCurrentFolder = entry;
  if (m_pOwner != nullptr)
    m_pOwner->ShowFolder(entry);
  // The folder is shown first and the buttons follow. No entry, or one that is not a folder such
  // as a bundle, turns all three off; a kind that CollectionButtonStates does not settle keeps the
  // states of the folder picked before.
  bool add = false, remove = false;
  if (entry == nullptr || entry->m_nKind != kDV_EntryFolder)
    add = remove = false;
  else if (!CollectionButtonStates(m_Traits, entry->m_nFolderKind, add, remove))
    return;
  m_buttonAddFolder.Enable(add);
  m_buttonAddFile.Enable(add);
  m_buttonDeleteFolder.Enable(remove);
}

void CDV_VrimMyCollectionTreeView::SelectFolder(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr) {
    // Nothing chosen: the tree's selection goes and the pane shows nothing.
    m_Tree.SetQuietSelection(true);
    m_Tree.SelectItem(nullptr);
    m_Tree.SetQuietSelection(false);
    OnFolderPicked(nullptr);
    return;
  }
  // The row is selected in quiet mode and OnFolderPicked is called directly, so the folder is
  // shown and the buttons are set even when its row was already selected. Quiet mode ends before
  // that call because OnFolderPicked can lead through the owner's ShowFolder to UpdateItemLabels,
  // which switches the mode itself.
  m_Tree.SetQuietSelection(true);
  SelectEntryRow(&m_Tree, folder);
  m_Tree.SetQuietSelection(false);
  OnFolderPicked(folder);
}

void CDV_VrimMyCollectionTreeView::UpdateItemLabels(DV_HTREEITEM row, CDV_VrimFileEntry* folder, bool recursive)
{
  m_Tree.SetQuietSelection(true);
  RefreshRowLabels(&m_Tree, row, folder, recursive);
  m_Tree.SetQuietSelection(false);
}

void CDV_VrimMyCollectionTreeView::AddFolder(CDV_VrimFileEntry* folder)
{
  folder = CommandFolder(folder);
  if (folder == nullptr)
    return;
  CDV_Path made;
  // A cancelled window and an empty path both end here, before an entry exists, so nothing has to
  // be undone.
  if (!RunLibraryFolderNameWindow(folder, 0, kVrimRenameFolderLayout, made) || made.IsEmpty())
    return;
  auto* entry = new CDV_VrimFileEntryFolder();
  entry->SetFromFile(made, kDV_EntryReadTexts);
  // Patterns append the new folder, canvases keep their folders in name order; in the tree it
  // is the last row of its parent until the next reload.
  folder->AddChild(entry, m_Traits.deletesFoldersToTrash ? kDV_EntrySorted : 0);
  AddRow(entry, FindRowOfEntry(&m_Tree, folder, nullptr));
  m_Tree.Refresh();
}

void CDV_VrimMyCollectionTreeView::DropDeletedFolder(CDV_VrimFileEntry* folder)
{
  // Only the address is compared and the folder is never read, so this also works for a folder
  // that has already been deleted, as on the trash path.
  if (m_pCurrentFolder == folder)
    m_pCurrentFolder = nullptr;
  if (m_pOwner != nullptr)
    m_pOwner->ShowFolder(nullptr);
}

void CDV_VrimMyCollectionTreeView::DeleteFolder(CDV_VrimFileEntry* folder)
{
  if (m_Traits.deletesFoldersToTrash) {
    CDV_VrimFileEntry* chosen = folder != nullptr ? folder : GetChosenEntry(&m_Tree);
    // The folder and the folders below it, noted while they exist.
    std::vector<CDV_VrimFileEntry*> below;
    if (chosen != nullptr)
      below.push_back(chosen);
    // The list grows while it is walked, level by level: A with sub-folders B and C, and D below
    // B, gives A, B, C, D. The index is needed because an insertion can invalidate iterators.
    for (size_t i = 0; i < below.size(); ++i)
      below.insert(below.end(), below[i]->m_Folders.begin(), below[i]->m_Folders.end());
    const size_t before = GetRememberedFolders().size();
    CDV_VrimMyLibraryTreeView::DeleteFolder(folder);
    // The base method returns nothing, so a shrunken list of remembered folders is the sign that
    // the folder really went. ForgetFolders must run before DropDeletedFolder: the latter calls
    // ShowFolder(nullptr), which would otherwise read the deleted folder to unload its files.
    if (chosen != nullptr && GetRememberedFolders().size() < before) {
      if (m_pOwner != nullptr)
        m_pOwner->ForgetFolders(below);
      DropDeletedFolder(chosen);
    }
    return;
  }
  folder = CommandFolder(folder);
  if (folder == nullptr || !folder->m_Path.FolderExists())
    return;
  if (!AskDeleteFolder(folder, kVrimDeleteQuestionStyle))
    return;
  // Only an empty folder goes, and for good.
  CDV_Path path(folder->m_Path);
  if (!path.DeleteFolder(false)) {
    ShowMessageBoxId(this, kVrimLibraryMessageTitle, kVrimFolderNotTrashed);
    return;
  }
  // The panes let go of the folder before its row and entry disappear. RemoveRow deletes the entry
  // along with the row; only when it finds no row is the entry deleted here.
  DropDeletedFolder(folder);
  folder->Detach();
  if (!RemoveRow(folder, FindRowOfEntry(&m_Tree, folder, nullptr)))
    delete folder;
}

void CDV_VrimMyCollectionTreeView::AddFiles(CDV_VrimFileEntry* folder)
{
  folder = CommandFolder(folder);
  if (folder == nullptr || m_pOwner == nullptr)
    return;
  // Nothing is reloaded when no file was added. After the reload `folder` may no longer exist and
  // must not be used.
  if (m_pOwner->AddFilesToFolder(folder))
    ReloadKeepingSelection();
}

void CDV_VrimMyCollectionTreeView::ReloadKeepingSelection()
{
  CDV_VrimFileEntry* chosen = GetChosenEntry(&m_Tree);
  // The path is copied because the reload discards the entry it belongs to; the folder is then
  // found again by path among the new rows. Without a selection, with an empty path or with a
  // folder that has vanished, nothing is chosen afterwards.
  const CDV_Path path = chosen != nullptr ? chosen->m_Path : CDV_Path();
  m_pCurrentFolder = nullptr;
  if (m_pOwner != nullptr)
    m_pOwner->ReloadCollection();
  if (path.IsEmpty())
    return;
  CDV_VrimFileEntry* found = nullptr;
  FindRowByPath(&m_Tree, path, nullptr, &found);
  if (found != nullptr)
    SelectFolder(found);
}

void CDV_VrimMyCollectionTreeView::BrowseImage()
{
  CDV_String title;
  title.LoadString(kVrimAddImagesTitle);
  const std::vector<std::string> chosen =
      ChooseLibraryFiles(title.GetBuffer() != nullptr ? title.GetBuffer() : "",
                         std::vector<std::string>(std::begin(kImagePatterns), std::end(kImagePatterns)));
  if (chosen.empty())
    return;
  // Only the first chosen file is opened. The unique_ptr frees the entry when reading fails or
  // there is no owner; release() hands it to AddImageEntry, which keeps or deletes it.
  auto entry = std::make_unique<CDV_VrimFileEntryPattern>();
  if (!entry->SetFromFile(CDV_Path(chosen.front()), kDV_EntryReadTexts | kDV_EntryLoadPicture)) {
    ShowMessageBoxId(this, kVrimImageNotReadTitle, kVrimImageNotReadText);
    return;
  }
  if (m_pOwner != nullptr)
    m_pOwner->AddImageEntry(entry.release());
}

/*
 * Runs the folder tree pane for projects, with its four buttons, rescanning on expand, and drag
 * and drop. The tree's pick event leads to OnFolderPicked, which informs the view and then sets
 * the buttons, while its expand event leads to RescanFolderRows, which rebuilds the subfolders
 * from disk. Drops move the view's selected entries or add them to the favourites, depending on
 * the kind of the target folder. Entries, their rows and the files on disk have to change
 * together, so the order of steps inside these methods matters.
 */
#include "library/CDV_VrimMyLibraryTreeView_Projects.h"

#include "foundation/CDV_String.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "ui/CDV_MessageBox.h"

namespace {

CDV_VrimAddFolderWindowHook& AddFolderWindowHook()
{
  static CDV_VrimAddFolderWindowHook hook;
  return hook;
}

// The top-level ancestor of an entry (the entry itself at the top).
CDV_VrimFileEntry* TopFolderOf(CDV_VrimFileEntry* entry)
{
  // Climbs only while the parent is itself a folder entry. For C in B in A, where A's parent is of
  // another kind or missing, the result is A; null gives null.
  while (entry != nullptr && entry->m_pParent != nullptr && entry->m_pParent->m_nKind == kDV_EntryFolder)
    entry = entry->m_pParent;
  return entry;
}

// The height of the band of buttons over the tree.
constexpr int64_t kButtonBand = 32;

}  // namespace

// Setting an empty hook brings back the base class's way of adding a folder.
void SetLibraryAddFolderWindowHook(CDV_VrimAddFolderWindowHook hook)
{
  AddFolderWindowHook() = std::move(hook);
}

std::vector<std::string> ProjectFilePatterns()
{
  return {"*.jurn3", "*.jurn4", "*.jurn5", "*.jurn6"};
}

CDV_VrimMyLibraryTreeView_Projects::CDV_VrimMyLibraryTreeView_Projects(CDV_VrimMyLibraryViewUI* view)
    : CDV_VrimMyLibraryTreeView(view)
{
  // Replaces the layout chosen by the base constructor; RenameFolder reads it each time the window
  // opens.
  m_pRenameLayout = kVrimRenameFolderLayout;
  m_Tree.SetOwningPane(this);
}

CDV_VrimMyLibraryTreeView_Projects::~CDV_VrimMyLibraryTreeView_Projects() = default;

bool CDV_VrimMyLibraryTreeView_Projects::OnInitDialog()
{
  GetClientRect(m_InitialFrame);
  AttachFolderButtons(m_buttonAddFolder, m_buttonDeleteFolder, m_buttonAddFile, m_buttonReload);
  AttachControl(kVrimLibraryTreeId, &m_Tree);
  m_Tree.GetPickEvent().AddHandler(
      CDV_VrimFileEntryEvent::Handler::Bind(this, &CDV_VrimMyLibraryTreeView_Projects::OnFolderPicked));
  m_Tree.GetExpandEvent().AddHandler(
      CDV_VrimFileEntryEvent::Handler::Bind(this, &CDV_VrimMyLibraryTreeView_Projects::RescanFolderRows));
  return true;
}

int64_t CDV_VrimMyLibraryTreeView_Projects::OnSize(int64_t width, int64_t height)
{
  // The tree stretches both ways below the buttons; the reload button keeps to the right edge.
  const int64_t w = width > 0 ? width : 0, h = height > 0 ? height : 0;
  m_Tree.SetFrame(DV_RECT{0, kButtonBand, w, h > kButtonBand ? h : kButtonBand});
  // The button is 28 wide and keeps 4 from the right edge: at width 300 it spans 268 to 296.
  m_buttonReload.SetFrame(DV_RECT{w - 32, 4, w - 4, 28});
  return 0;
}

int64_t CDV_VrimMyLibraryTreeView_Projects::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return RunFolderButton(id) ? 1 : 0;
}

int64_t CDV_VrimMyLibraryTreeView_Projects::SetDropTarget(DV_HTREEITEM row)
{
  m_pDropRow = row;
  m_pDropEntry = GetRowEntry(&m_Tree, row);
  return 0;
}

void CDV_VrimMyLibraryTreeView_Projects::SetButtonsForEntry(CDV_VrimFileEntry* entry)
{
  // Everything starts off, so null, an entry that is not a folder, and the kinds that only break
  // leave all three buttons disabled.
  bool add = false, remove = false, addFile = false;
  if (entry != nullptr && entry->m_nKind == kDV_EntryFolder) {
    switch (entry->m_nFolderKind) {
      case kDV_FolderPlain:
      case 3:
      case kDV_FolderShortcut:
        add = remove = addFile = true;
        break;
      case kDV_FolderMyLibrary:
        add = addFile = true;
        break;
      case 5:
        remove = true;
        break;
      case kDV_FolderDownloads:
        add = true;
        break;
      case kDV_FolderDownloadsChild:
        add = remove = true;
        break;
      case kDV_FolderVrimLibrary:
      case kDV_FolderFavorites:
      case kDV_FolderRecentDownloads:
        break;
      default:
        // Kinds 9, 10 and above 11 keep the buttons as they are.
        return;
    }
  }
  m_buttonAddFolder.Enable(add);
  m_buttonDeleteFolder.Enable(remove);
  m_buttonAddFile.Enable(addFile);
}

// Reloads arrive here as well as clicks, and a reload whose folder is gone passes null, which
// turns the three buttons off.
void CDV_VrimMyLibraryTreeView_Projects::OnFolderPicked(CDV_VrimFileEntry* entry)
{
  CDV_VrimMyLibraryTreeView::OnFolderPicked(entry);
  SetButtonsForEntry(entry);
}

void CDV_VrimMyLibraryTreeView_Projects::RescanFolderRows(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || entry->m_nKind != kDV_EntryFolder)
    return;
  const int32_t kind = entry->m_nFolderKind;
  if (kind != kDV_FolderPlain && kind != kDV_FolderMyLibrary && kind != kDV_FolderDownloads &&
      kind != kDV_FolderSvgCuts)
    return;
  CDV_VrimMyLibraryViewManager* manager = m_pView != nullptr ? m_pView->GetManager() : nullptr;
  if (manager == nullptr)
    return;
  if (m_pView != nullptr)
    m_pView->ClearCurrentFolder();
  // Rows of the old subfolders go: those entries (with everything below them) are deleted and
  // read anew. The view, its thumbnail pane and the collection let go of all of them first.
  const auto replace = [&] {
    // The rows go first, which is why RemoveRow gets a null row below and only has to forget and
    // free the entries.
    m_Tree.RemoveChildRows(entry, false);
    // The loop works on a copy because RemoveRow detaches each child and so changes
    // entry->m_Folders.
    const std::vector<CDV_VrimFileEntry*> old(entry->m_Folders);
    for (CDV_VrimFileEntry* child : old)
      RemoveRow(child, nullptr);
    // The entry's subfolders are read first and then the subfolders of each of those, so new child
    // rows get their own rows beneath them.
    manager->ScanSubfolders(entry);
    for (CDV_VrimFileEntry* child : entry->m_Folders)
      manager->ScanSubfolders(child);
    DV_HTREEITEM row = FindRowOfEntry(&m_Tree, entry, nullptr);
    // A folder's row must exist before its children's, so each child is pushed together with the
    // row just made for it. Siblings are added in list order, though the stack visits the last one
    // first.
    std::vector<std::pair<CDV_VrimFileEntry*, DV_HTREEITEM>> pending{{entry, row}};
    while (!pending.empty()) {
      auto [folder, folderRow] = pending.back();
      pending.pop_back();
      for (CDV_VrimFileEntry* child : folder->m_Folders)
        pending.push_back({child, AddRow(child, folderRow)});
    }
  };
  // The lambda refers to locals of this method, so ReplaceSubfolders must run it before returning
  // and must not keep it.
  if (m_pView != nullptr)
    m_pView->ReplaceSubfolders(entry, replace);
  else
    replace();
  m_Tree.Refresh();
}

void CDV_VrimMyLibraryTreeView_Projects::AddFolder(CDV_VrimFileEntry* folder)
{
  if (!AddFolderWindowHook()) {
    CDV_VrimMyLibraryTreeView::AddFolder(folder);
    return;
  }
  folder = CommandFolder(folder);
  if (folder == nullptr)
    return;
  CDV_Path made;
  bool isLink = false;
  if (!AddFolderWindowHook()(folder, made, isLink) || made.IsEmpty())
    return;
  CDV_VrimFileEntry* entry = nullptr;
  if (isLink) {
    auto* shortcut = new CDV_VrimFileEntryFolderShortcut();
    // A link that cannot be read is freed here, because no parent owns it until AddChild.
    if (!shortcut->SetFromFile(made, kDV_EntryReadTexts)) {
      delete shortcut;
      return;
    }
    entry = shortcut;
  } else {
    entry = new CDV_VrimFileEntryFolder();
    entry->SetFromFile(made, kDV_EntryReadTexts);
  }
  folder->AddChild(entry, kDV_EntrySorted);
  // A link's files are scanned right away, before its row is added.
  if (isLink && m_pView != nullptr && m_pView->GetManager() != nullptr)
    m_pView->GetManager()->ScanFolderFiles(entry);
  AddRow(entry, FindRowOfEntry(&m_Tree, folder, nullptr));
  m_Tree.Refresh();
}

void CDV_VrimMyLibraryTreeView_Projects::AddFiles(CDV_VrimFileEntry* folder)
{
  folder = CommandFolder(folder);
  if (folder == nullptr || m_pView == nullptr)
    return;
  const CDV_String title(kVrimAddFilesTitle);
  const std::vector<std::string> files =
      ChooseLibraryFiles(title.GetBuffer() != nullptr ? title.GetBuffer() : "", ProjectFilePatterns());
  if (files.empty())
    return;
  for (const std::string& file : files)
    m_pView->CopyFileToFolder(CDV_Path(file), folder);
  ReloadKeepingSelection();
}

// Returns how many entries stayed behind. Of five entries with two refused, three are moved and
// the result is 2.
int64_t CDV_VrimMyLibraryTreeView_Projects::MoveEntriesInto(const std::vector<CDV_VrimFileEntry*>& entries,
                                                            CDV_VrimFileEntry* folder)
{
  int64_t stayed = 0;
  for (CDV_VrimFileEntry* entry : entries) {
    CDV_Path moved(entry->m_Path);
    // Never over an item of the same name: that one stays where it is.
    if (!entry->CanMove() || !moved.MoveTo(folder->m_Path, 0)) {
      ++stayed;
      continue;
    }
    // The old parent is noted before Detach cuts the link, as its labels may need refreshing too.
    CDV_VrimFileEntry* oldParent = entry->m_pParent;
    entry->Detach();
    entry->m_Path = moved;
    folder->AddChild(entry, kDV_EntrySorted);
    // Refreshes the labels from the target's top folder down. The source side gets its own refresh
    // only if it lies under a different top folder.
    RefreshRowLabels(&m_Tree, nullptr, TopFolderOf(folder), true);
    if (oldParent != nullptr && TopFolderOf(oldParent) != TopFolderOf(folder))
      RefreshRowLabels(&m_Tree, nullptr, TopFolderOf(oldParent), true);
  }
  return stayed;
}

void CDV_VrimMyLibraryTreeView_Projects::DropOnFolder(void* dragSource, CDV_VrimFileEntry* folder)
{
  if (dragSource == nullptr || folder == nullptr || m_pView == nullptr)
    return;
  CDV_VrimFileEntrySelection* selection = m_pView->GetSelection();
  // The entries are copied out first, so the selection is not being walked while they are moved.
  std::vector<CDV_VrimFileEntry*> entries;
  if (selection != nullptr) {
    for (const auto& [index, entry] : selection->m_Entries) {
      if (entry != nullptr)
        entries.push_back(entry);
    }
  }
  // A target that is not a folder gets -1, which matches no kind below and ends in the refusal
  // message.
  const int32_t kind = folder->m_nKind == kDV_EntryFolder ? folder->m_nFolderKind : -1;
  if (kind == kDV_FolderPlain || kind == kDV_FolderMyLibrary || kind == kDV_FolderDownloads) {
    // One message covers all the entries that stayed, however many there are.
    if (MoveEntriesInto(entries, folder) > 0)
      ShowMessageBoxId(this, kVrimLibraryMessageTitle, kVrimItemsNotMoved);
    return;
  }
  // The flag is true for the last entry only: three entries pass false, false, true. An empty
  // selection skips this branch and is answered with the refusal message.
  if (kind == kDV_FolderFavorites && !entries.empty()) {
    for (size_t i = 0; i < entries.size(); ++i)
      m_pView->AddToFavorites(entries[i], i + 1 == entries.size());
    return;
  }
  ShowMessageBoxId(this, kVrimLibraryMessageTitle, kVrimDropRefused);
}

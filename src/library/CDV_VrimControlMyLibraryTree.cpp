/*
 * Keeps a tree control in step with the library's folder entries and turns the user's actions on
 * rows into events and owner calls. Each row carries its entry's pointer in lParam, and the free
 * functions use it to go from row to entry or, by searching the tree, from entry to row. Picking
 * and expanding fire events with the entry, while menu commands go to m_pOwner for the entry
 * remembered when the menu opened. A dropped folder is moved on disk first, and the entries and
 * rows follow only if that succeeds.
 */
#include "library/CDV_VrimControlMyLibraryTree.h"

#include <strings.h>

#include <cstdio>
#include <functional>

#include "foundation/CDV_Utf8Text.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_MessageBox.h"

namespace {

bool IsFolder(const CDV_VrimFileEntry* entry)
{
  return entry != nullptr && entry->m_nKind == kDV_EntryFolder;
}

// Whether a folder of that kind takes folders and files moved into it.
bool TakesMovedItems(int32_t folderKind)
{
  return folderKind == kDV_FolderPlain || folderKind == kDV_FolderMyLibrary || folderKind == kDV_FolderDownloads;
}

// A handler for the folder menu's choice.
class MenuChoice : public CDV_Menu::Listener
{
public:
  // Holds a plain pointer, so the tree has to be alive when the menu reports the choice.
  explicit MenuChoice(CDV_VrimControlMyLibraryTree* tree) : m_pTree(tree) {}
  void Invoke(int64_t command) override { m_pTree->OnContextCommand(command); }

private:
  CDV_VrimControlMyLibraryTree* m_pTree;
};

// The row stores the entry's pointer without owning it, so an entry has to outlive its row or the
// row has to go first.
DV_HTREEITEM InsertRow(CDV_ControlTree* tree, const std::string& label, CDV_VrimFileEntry* entry,
                       DV_HTREEITEM parentRow, int64_t image)
{
  if (tree == nullptr || entry == nullptr)
    return nullptr;
  DV_TVINSERTSTRUCT request;
  request.hParent = parentRow;
  request.item.mask = kDV_TVIF_TEXT | kDV_TVIF_IMAGE | kDV_TVIF_PARAM | kDV_TVIF_SELECTEDIMAGE;
  // The text is lent from label, which stays alive until InsertItem returns.
  request.item.pszText = const_cast<char*>(label.c_str());
  request.item.iImage = image;
  request.item.iSelectedImage = image;
  request.item.lParam = entry;
  return tree->InsertItem(request);
}

// Searches depth first: a row is tested, then everything below it, then its next sibling. The
// start row itself is not tested, and a null start row covers the whole tree.
DV_HTREEITEM FindRow(CDV_ControlTree* tree, DV_HTREEITEM startRow, const std::function<bool(DV_HTREEITEM)>& match)
{
  for (DV_HTREEITEM row = tree->GetChildItem(startRow); row != nullptr; row = tree->GetNextSibling(row)) {
    if (match(row))
      return row;
    if (DV_HTREEITEM found = FindRow(tree, row, match))
      return found;
  }
  return nullptr;
}

void SetRowText(CDV_ControlTree* tree, DV_HTREEITEM row, const std::string& text)
{
  DV_TVITEM record;
  record.hItem = row;
  record.mask = kDV_TVIF_TEXT | kDV_TVIF_HANDLE;
  // The record wants a writable buffer, so it gets a copy that lives until SetItem has returned.
  std::string copy = text;
  record.pszText = copy.data();
  tree->SetItem(record);
}

}  // namespace

std::string FolderRowLabel(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return std::string();
  // A linked folder shows the link's name (its title), every other folder its file name.
  const CDV_String& shown = folder->m_nFolderKind == kDV_FolderShortcut ? folder->m_strTitle : folder->m_strFileName;
  const std::string name = shown.GetBuffer() != nullptr ? shown.GetBuffer() : "";
  // Only the folder's own files are counted; files in subfolders are not, and a folder without
  // files shows no number.
  const size_t count = folder->m_Files.size();
  if (count < 1)
    return DV_Utf8Prefix(name, kVrimRowLabelMaxBytes);
  char suffix[32];
  std::snprintf(suffix, sizeof(suffix), " (%zu)", count);
  // The count stays whole: the name gives way.
  return DV_Utf8Prefix(name, kVrimRowLabelMaxBytes - std::string(suffix).size()) + suffix;
}

DV_HTREEITEM InsertFolderRow(CDV_VrimControlMyLibraryTree* tree, CDV_VrimFileEntry* folder, DV_HTREEITEM parentRow)
{
  if (tree == nullptr || folder == nullptr)
    return nullptr;
  // Where the tree labels font folders, they look like file rows: the bare name without a count,
  // and image 2 in place of the folders' image 0.
  if (tree->LabelsFontFolders() && folder->m_nFolderKind == kDV_FolderFont) {
    const char* name = folder->m_strFileName.GetBuffer();
    return InsertRow(tree, DV_Utf8Prefix(name != nullptr ? name : "", kVrimRowLabelMaxBytes), folder, parentRow, 2);
  }
  return InsertRow(tree, DV_Utf8Prefix(FolderRowLabel(folder), kVrimRowLabelInsertBytes), folder, parentRow, 0);
}

DV_HTREEITEM InsertFileRow(CDV_VrimControlMyLibraryTree* tree, CDV_VrimFileEntry* entry, DV_HTREEITEM parentRow)
{
  if (entry == nullptr)
    return nullptr;
  const char* name = entry->m_strFileName.GetBuffer();
  return InsertRow(tree, DV_Utf8Prefix(name != nullptr ? name : "", kVrimRowLabelMaxBytes), entry, parentRow, 2);
}

CDV_VrimFileEntry* GetRowEntry(CDV_ControlTree* tree, DV_HTREEITEM row)
{
  // IsItem is asked before the row is read, so a handle that is no longer in the tree gives null
  // instead of being followed.
  if (tree == nullptr || row == nullptr || !tree->IsItem(row))
    return nullptr;
  return static_cast<CDV_VrimFileEntry*>(row->lParam);
}

DV_HTREEITEM FindRowOfEntry(CDV_ControlTree* tree, CDV_VrimFileEntry* entry, DV_HTREEITEM startRow)
{
  if (tree == nullptr || entry == nullptr)
    return nullptr;
  // Compares pointers, not names or paths. An entry shown in several rows yields the first in
  // depth-first order.
  return FindRow(tree, startRow, [&](DV_HTREEITEM row) { return row->lParam == entry; });
}

CDV_VrimFileEntry* GetChosenEntry(CDV_ControlTree* tree)
{
  return tree != nullptr ? GetRowEntry(tree, tree->GetSelectedItem()) : nullptr;
}

bool SelectEntryRow(CDV_ControlTree* tree, CDV_VrimFileEntry* entry)
{
  DV_HTREEITEM row = FindRowOfEntry(tree, entry, nullptr);
  // A null tree or entry also ends here, because the search returns null for both; tree is not
  // used before this check.
  if (row == nullptr)
    return false;
  tree->SelectItem(row);
  return true;
}

DV_HTREEITEM FindRowByPath(CDV_ControlTree* tree, const CDV_Path& path, DV_HTREEITEM startRow,
                           CDV_VrimFileEntry** entryOut)
{
  // Cleared before any return, so the caller reads null after every kind of failure.
  if (entryOut != nullptr)
    *entryOut = nullptr;
  if (tree == nullptr || path.IsEmpty())
    return nullptr;
  const std::string wanted = path.GetPathString();
  DV_HTREEITEM found = FindRow(tree, startRow, [&](DV_HTREEITEM row) {
    auto* entry = static_cast<CDV_VrimFileEntry*>(row->lParam);
    // Letter case is ignored, so "/Designs/Cat" finds "/designs/cat". The paths are compared as
    // strings and are not resolved on the disk.
    return entry != nullptr && strcasecmp(entry->m_Path.GetPathString().c_str(), wanted.c_str()) == 0;
  });
  if (found != nullptr && entryOut != nullptr)
    *entryOut = static_cast<CDV_VrimFileEntry*>(found->lParam);
  return found;
}

void RefreshRowLabels(CDV_ControlTree* tree, DV_HTREEITEM row, CDV_VrimFileEntry* folder, bool recursive)
{
  if (tree == nullptr || (row == nullptr && folder == nullptr))
    return;
  // Either argument may be missing and is derived from the other; when both are given they are
  // taken as a pair without a check that they belong together.
  if (row == nullptr)
    row = FindRowOfEntry(tree, folder, nullptr);
  else if (folder == nullptr)
    folder = GetRowEntry(tree, row);
  if (row == nullptr || folder == nullptr)
    return;
  SetRowText(tree, row, FolderRowLabel(folder));
  if (!recursive)
    return;
  // Children are passed without a row, so each one is looked up from the top of the tree. A child
  // that has no row ends its branch there, and its subfolders are not visited.
  for (CDV_VrimFileEntry* child : folder->m_Folders)
    RefreshRowLabels(tree, nullptr, child, true);
}

// ---------------------------------------------------------------------------------------------

CDV_VrimControlMyLibraryTree::CDV_VrimControlMyLibraryTree() = default;

CDV_VrimControlMyLibraryTree::~CDV_VrimControlMyLibraryTree() = default;

void CDV_VrimControlMyLibraryTree::WrapNative(CDV_NativeView view)
{
  CDV_ControlTree::WrapNative(view);
  // The view is followed only once the base call has produced a native peer.
  if (GetNativePeer() != nullptr)
    FollowMyLibraryTreeView(view);
}

bool CDV_VrimControlMyLibraryTree::OnInit()
{
  if (CDV_Dialog* dialog = GetDialog())
    m_ContextMenu.AttachToDialog(GetAppInstance(), kVrimLibraryTreeMenu, dialog);
  return CDV_ControlTree::OnInit();
}

int64_t CDV_VrimControlMyLibraryTree::CompareItems(void* userDataA, void* userDataB)
{
  return CompareRows(static_cast<CDV_VrimFileEntry*>(userDataA), static_cast<CDV_VrimFileEntry*>(userDataB));
}

void CDV_VrimControlMyLibraryTree::OnItemContextMenu(DV_HTREEITEM item, int64_t x, int64_t y, CDV_NativeEvent event)
{
  OnRowContextMenu(item, x, y, event);
}

void CDV_VrimControlMyLibraryTree::OnItemSelected(DV_HTREEITEM item)
{
  // While m_bQuietSelection is set, selecting a row does not fire the pick event, so code can move
  // the selection without it counting as a choice. OnItemNotify does not look at the flag.
  if (!m_bQuietSelection)
    OnRowPicked(item);
}

void CDV_VrimControlMyLibraryTree::OnItemExpanding(DV_HTREEITEM item)
{
  OnRowExpanding(item);
}

void CDV_VrimControlMyLibraryTree::OnItemNotify(DV_HTREEITEM item)
{
  OnRowActivated(item);
}

// The order ignores letter case, so "Apple" and "apple" compare as equal. A null entry or name
// counts as an empty string and sorts before the rest.
int64_t CDV_VrimControlMyLibraryTree::CompareRows(CDV_VrimFileEntry* a, CDV_VrimFileEntry* b)
{
  const char* nameA = a != nullptr && a->m_strFileName.GetBuffer() != nullptr ? a->m_strFileName.GetBuffer() : "";
  const char* nameB = b != nullptr && b->m_strFileName.GetBuffer() != nullptr ? b->m_strFileName.GetBuffer() : "";
  return strcasecmp(nameA, nameB);
}

// Only folders of the kinds listed here change the menu; for anything else its items stay as they
// were last set.
void CDV_VrimControlMyLibraryTree::ApplyMenuStates(CDV_VrimFileEntry* entry)
{
  if (!IsFolder(entry))
    return;
  // add folder, rename, delete, add files
  bool states[4];
  switch (entry->m_nFolderKind) {
    case kDV_FolderPlain:
    case 3:
      states[0] = states[1] = states[2] = states[3] = true;
      break;
    // These two kinds accept new folders and files but cannot be renamed or deleted themselves.
    case kDV_FolderMyLibrary:
    case kDV_FolderMyPatterns:
      states[0] = true;
      states[1] = states[2] = false;
      states[3] = true;
      break;
    case kDV_FolderVrimLibrary:
    case kDV_FolderFavorites:
    case 5:
    case kDV_FolderDownloads:
    case kDV_FolderDownloadsChild:
    case kDV_FolderRecentDownloads:
    case kDV_FolderVrimBundle:
      states[0] = states[1] = states[2] = states[3] = false;
      break;
    default:
      return;
  }
  // Must keep the order of states above, since the two arrays are paired by index.
  const int64_t commands[4] = {kVrimCommandAddFolder, kVrimCommandRenameFolder, kVrimCommandDeleteFolder,
                               kVrimCommandAddFiles};
  for (int i = 0; i < 4; ++i)
    m_ContextMenu.EnableItem(commands[i], false, states[i]);
}

void CDV_VrimControlMyLibraryTree::OnRowContextMenu(DV_HTREEITEM row, int64_t x, int64_t y, CDV_NativeEvent event)
{
  // A null row is let through, so the menu also opens where there is no row, with a null entry; a
  // handle the tree no longer knows opens nothing.
  if (row != nullptr && !IsItem(row))
    return;
  CDV_VrimFileEntry* entry = GetRowEntry(this, row);
  ApplyMenuStates(entry);
  // Stored before the menu is shown, because the choice comes back with only a command number and
  // OnContextCommand takes the entry from here.
  m_pContextEntry = entry;
  m_ContextMenu.TrackPopupMenu(x, y, new MenuChoice(this), 0, GetNativeView(), event);
}

bool CDV_VrimControlMyLibraryTree::OnContextCommand(int64_t command)
{
  // Without an owner nothing is handled. True below means that the command was passed on, not that
  // the owner completed it.
  if (m_pOwner == nullptr)
    return false;
  if (command == kVrimCommandAddFolder)
    m_pOwner->AddFolder(m_pContextEntry);
  else if (command == kVrimCommandDeleteFolder)
    m_pOwner->DeleteFolder(m_pContextEntry);
  else if (command == kVrimCommandRenameFolder)
    m_pOwner->RenameFolder(m_pContextEntry);
  else if (command == kVrimCommandAddFiles)
    m_pOwner->AddFiles(m_pContextEntry);
  else
    return false;
  return true;
}

void CDV_VrimControlMyLibraryTree::OnRowPicked(DV_HTREEITEM row)
{
  m_PickEvent.Fire(GetRowEntry(this, row));
}

void CDV_VrimControlMyLibraryTree::OnRowExpanding(DV_HTREEITEM row)
{
  m_ExpandEvent.Fire(GetRowEntry(this, row));
}

void CDV_VrimControlMyLibraryTree::OnRowActivated(DV_HTREEITEM row)
{
  // Fires the same event as OnRowPicked, so listeners can receive one entry twice, once when it is
  // selected and once when it is activated.
  m_PickEvent.Fire(GetRowEntry(this, row));
}

// Empties the branch but keeps the entry's own row. The rows are found through entry->m_Folders,
// so this has to run before those lists change. False means that the entry is null or has no row.
bool CDV_VrimControlMyLibraryTree::RemoveChildRows(CDV_VrimFileEntry* entry, bool reload)
{
  if (entry == nullptr)
    return false;
  DV_HTREEITEM row = FindRowOfEntry(this, entry, nullptr);
  if (row == nullptr)
    return false;
  // The deeper branches go first, since their rows can only be found while the rows above them
  // still exist.
  for (CDV_VrimFileEntry* child : entry->m_Folders) {
    RemoveChildRows(child, reload);
    for (CDV_VrimFileEntry* grandChild : child->m_Folders)
      RemoveChildRows(grandChild, reload);
  }
  DeleteAllChildren(row, reload);
  return true;
}

void CDV_VrimControlMyLibraryTree::UpdateItemLabels(DV_HTREEITEM row, CDV_VrimFileEntry* folder, bool recursive)
{
  RefreshRowLabels(this, row, folder, recursive);
}

// Adds rows for subfolders only, not for files. It does not check for rows that are already there,
// so a second call without RemoveChildRows in between would show each child twice.
bool CDV_VrimControlMyLibraryTree::AddChildRows(CDV_VrimFileEntry* entry, DV_HTREEITEM row, bool recursive)
{
  if (entry == nullptr)
    return false;
  if (row == nullptr)
    row = FindRowOfEntry(this, entry, nullptr);
  if (row == nullptr)
    return false;
  for (CDV_VrimFileEntry* child : entry->m_Folders) {
    DV_HTREEITEM childRow = InsertFolderRow(this, child, row);
    // The new row is handed down, which saves a search of the tree at each level.
    if (recursive && childRow != nullptr && !child->m_Folders.empty())
      AddChildRows(child, childRow, true);
  }
  return true;
}

void CDV_VrimControlMyLibraryTree::MoveFolderOnDrop(DV_HTREEITEM row, CDV_VrimFileEntry* folder,
                                                    DV_HTREEITEM newParentRow, CDV_VrimFileEntry* target)
{
  if (target == nullptr || folder == nullptr)
    return;
  // Only a plain folder can be moved, and only into a folder kind that accepts items; dropping a
  // folder on itself is refused.
  if (IsFolder(target) && TakesMovedItems(target->m_nFolderKind) && IsFolder(folder) &&
      folder->m_nFolderKind == kDV_FolderPlain && folder != target) {
    // The move works on a copy of the path, so a failed move leaves the entry's own path as it
    // was.
    CDV_Path moved(folder->m_Path);
    // Never over an entry of the same name in the target.
    if (moved.MoveTo(target->m_Path, 0)) {
      // The entry leaves its old parent before it joins the target, so it is never listed under
      // both. It is used again below, so this relies on RemoveChild leaving it alive.
      if (folder->m_pParent != nullptr)
        folder->m_pParent->RemoveChild(folder, 0);
      folder->m_pParent = nullptr;
      // The entry is read again from its new place before AddChild files it in sorted order.
      folder->SetFromFile(moved, kDV_EntryReadTexts);
      target->AddChild(folder, kDV_EntrySorted);
      if (row != nullptr && IsItem(row))
        DeleteItem(row);
      // The moved folder gets a new row with its whole branch, since deleting the old row took the
      // old one away. It is selected last, once the branch is complete.
      DV_HTREEITEM newRow = InsertFolderRow(this, folder, newParentRow);
      AddChildRows(folder, newRow, true);
      Refresh();
      SelectItem(newRow);
      return;
    }
  }
  // Reached both when the drop is refused by the rules above and when the move on disk fails. A
  // null folder or target returns earlier, without a message.
  ShowMessageBoxId(GetDialog(), kVrimLibraryMessageTitle, kVrimFolderNotMoved);
}

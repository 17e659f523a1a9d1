/*
 * Runs the folder commands that the library tree panes share and keeps the tree's rows in step
 * with the folder entries. A button id passes through RunFolderButton to a command, which gets its
 * folder from CommandFolder, asks the user through a replaceable hook or a dialog, and then
 * changes the disk, the entries and the rows. m_Folders lists the entries given rows through
 * AddRow, so an entry has to leave that list before it is freed, as RemoveRow sees to. The derived
 * pane supplies the tree through GetTreeControl, and picked folders go on to the owning view.
 */
#include "library/CDV_VrimMyLibraryTreeView.h"

#include <algorithm>

#include "foundation/CDV_Utf8Text.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The hook is a function-local static, built on first use, so it can be set even while other
// files' globals are still being initialised. The folder name hook below works the same way.
CDV_VrimChooseFilesHook& ChooseFilesHook()
{
  static CDV_VrimChooseFilesHook hook;
  return hook;
}

CDV_VrimFolderNameHook& FolderNameHook()
{
  static CDV_VrimFolderNameHook hook;
  return hook;
}

}  // namespace

void SetLibraryChooseFilesHook(CDV_VrimChooseFilesHook hook)
{
  ChooseFilesHook() = std::move(hook);
}

std::vector<std::string> ChooseLibraryFiles(const std::string& title, const std::vector<std::string>& patterns)
{
  // An edit in progress on the mat (text being typed, for one) is finished before the panel.
  if (CDV_VrimMyLibraryHost* host = GetMyLibraryHost())
    host->FinishToolEdits();
  // Calling an empty std::function throws, so without a hook the answer is an empty list, which
  // callers treat like a cancelled panel.
  if (!ChooseFilesHook())
    return {};
  return ChooseFilesHook()(title, patterns);
}

void SetLibraryFolderNameHook(CDV_VrimFolderNameHook hook)
{
  FolderNameHook() = std::move(hook);
}

// A hook, when set, replaces the dialog entirely and its answer is returned as it is. On the
// dialog path, result is written only after OK, so a cancelled window leaves the caller's path
// untouched.
bool RunLibraryFolderNameWindow(CDV_VrimFileEntry* folder, int64_t mode, const char* layout, CDV_Path& result)
{
  if (FolderNameHook())
    return FolderNameHook()(folder, mode, layout, result);
  CDV_VrimSvgAddFolderDialog dialog(folder, mode);
  if (dialog.DoModal(GetAppInstance(), layout, nullptr, kVrimSvgAddFolderDialogId, nullptr) != kDV_EndOK)
    return false;
  result = dialog.GetResultPath();
  return true;
}

CDV_VrimMyLibraryTreeView::CDV_VrimMyLibraryTreeView(CDV_VrimMyLibraryViewUI* view)
    : m_pView(view), m_pRenameLayout(kVrimSvgAddFolderLayout)
{
  SetPeer(CreateDialogPeer(kDV_PeerClassPane, this));
}

CDV_VrimMyLibraryTreeView::~CDV_VrimMyLibraryTreeView() = default;

int64_t CDV_VrimMyLibraryTreeView::OnSize(int64_t width, int64_t height)
{
  (void)width;
  (void)height;
  return 0;
}

void CDV_VrimMyLibraryTreeView::OnFolderPicked(CDV_VrimFileEntry* entry)
{
  if (m_pView != nullptr)
    m_pView->ShowFolder(entry);
}

// A given folder wins over the chosen one. The message is shown here, so callers just return on
// null without reporting anything themselves.
CDV_VrimFileEntry* CDV_VrimMyLibraryTreeView::CommandFolder(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    folder = GetChosenEntry(GetTreeControl());
  if (folder == nullptr)
    ShowInfoMessageBoxId(this, kVrimLibraryMessageTitle, kVrimNoFolderChosen);
  return folder;
}

void CDV_VrimMyLibraryTreeView::AddFolder(CDV_VrimFileEntry* folder)
{
  folder = CommandFolder(folder);
  if (folder == nullptr)
    return;
  CDV_Path made;
  if (!RunLibraryFolderNameWindow(folder, 0, kVrimSvgAddFolderLayout, made) || made.IsEmpty())
    return;
  // The entry hangs under its parent before the row is made. From AddChild on it belongs to the
  // collection's tree, and the pane only remembers it.
  auto* entry = new CDV_VrimFileEntryFolder();
  entry->SetFromFile(made, kDV_EntryReadTexts);
  folder->AddChild(entry, kDV_EntrySorted);
  CDV_VrimControlMyLibraryTree* tree = GetTreeControl();
  AddRow(entry, FindRowOfEntry(tree, folder, nullptr));
  if (tree != nullptr)
    tree->Refresh();
}

void CDV_VrimMyLibraryTreeView::RenameFolder(CDV_VrimFileEntry* folder)
{
  folder = CommandFolder(folder);
  if (folder == nullptr)
    return;
  CDV_Path unused;
  if (!RunLibraryFolderNameWindow(folder, 1, m_pRenameLayout, unused))
    return;
  // The new label is read from the entry's own path once the window has closed, and the path
  // handed back by the window is ignored. A folder without a row needs no label change.
  CDV_VrimControlMyLibraryTree* tree = GetTreeControl();
  if (DV_HTREEITEM row = FindRowOfEntry(tree, folder, nullptr))
    SetRowLabel(row, folder->m_Path.GetFileName().c_str());
}

bool CDV_VrimMyLibraryTreeView::AskDeleteFolder(CDV_VrimFileEntry* folder, uint64_t style)
{
  // A linked folder is asked about by the link's name: the link is what goes.
  const CDV_Path& shown = folder->m_nFolderKind == kDV_FolderShortcut
                              ? static_cast<CDV_VrimFileEntryFolderShortcut*>(folder)->m_ShortcutPath
                              : folder->m_Path;
  const std::string name = DV_Utf8Prefix(shown.GetFileName(), 512);
  CDV_MessageBox question(this, style, nullptr, nullptr);
  question.ShowId(kVrimDeleteFolderTitle, kVrimDeleteFolderQuestion, name.c_str());
  return question.m_nAnswer == kDV_EndOK;
}

bool CDV_VrimMyLibraryTreeView::TrashFolder(CDV_VrimFileEntry* folder)
{
  // A linked folder goes as its link: the folder it names stays.
  CDV_Path trashed(folder->m_nFolderKind == kDV_FolderShortcut
                       ? static_cast<CDV_VrimFileEntryFolderShortcut*>(folder)->m_ShortcutPath
                       : folder->m_Path);
  // An empty path is refused before the disk is touched. The disk step comes first, so when it
  // fails the entry and its row both stay and the tree still shows what exists.
  if (trashed.IsEmpty() || !trashed.MoveToTrash()) {
    ShowMessageBoxId(this, kVrimLibraryMessageTitle, kVrimFolderNotTrashed);
    return false;
  }
  // The view and its thumbnail pane let go of the folder and its subfolders before they are freed.
  if (m_pView != nullptr)
    m_pView->LetGoOfFolder(folder);
  folder->Detach();
  // This call frees the folder, so neither this method nor its caller may use the pointer
  // afterwards.
  RemoveRow(folder, FindRowOfEntry(GetTreeControl(), folder, nullptr));
  return true;
}

void CDV_VrimMyLibraryTreeView::DeleteFolder(CDV_VrimFileEntry* folder)
{
  folder = CommandFolder(folder);
  if (folder == nullptr)
    return;
  // For a linked folder the test is on the link's own path, not on the folder it points to. A
  // folder that is no longer on disk ends the command without a question or a message.
  const bool onDisk = folder->m_nFolderKind == kDV_FolderShortcut
                          ? static_cast<CDV_VrimFileEntryFolderShortcut*>(folder)->m_ShortcutPath.IsShortcut()
                          : folder->m_Path.FolderExists();
  if (!onDisk)
    return;
  // The answer comes back here; the folder is looked up again by its path, as a reload may have
  // replaced the entry meanwhile.
  const CDV_Path path(folder->m_Path);
  if (!AskDeleteFolder(folder, kVrimDeleteQuestionStyle))
    return;
  CDV_VrimFileEntry* current = nullptr;
  // Only the entry handed back through the last argument is wanted here; TrashFolder finds the row
  // again by itself.
  FindRowByPath(GetTreeControl(), path, nullptr, &current);
  if (current == nullptr)
    current = folder;
  TrashFolder(current);
}

void CDV_VrimMyLibraryTreeView::AddFiles(CDV_VrimFileEntry* folder)
{
  (void)folder;
}

void CDV_VrimMyLibraryTreeView::AttachFolderButtons(CDV_ControlButton& addFolder, CDV_ControlButton& deleteFolder,
                                                    CDV_ControlButton& addFile, CDV_ControlButton& reload)
{
  AttachControl(kVrimButtonAddFolder, &addFolder);
  AttachControl(kVrimButtonDeleteFolder, &deleteFolder);
  AttachControl(kVrimButtonAddFile, &addFile);
  AttachControl(kVrimButtonReload, &reload);
  addFolder.SetImageName("layer_folderadd.png");
  deleteFolder.SetImageName("layer_trash.png");
  // Reload is left out of this list because it needs no chosen folder.
  for (CDV_ControlButton* button : {&addFolder, &deleteFolder, &addFile})
    button->Enable(false);
}

// Each command gets null and so works on the tree's chosen folder. The commands are virtual, so a
// derived pane's own AddFiles or AddFolder is the one that runs.
bool CDV_VrimMyLibraryTreeView::RunFolderButton(int64_t id)
{
  if (id == kVrimButtonAddFolder)
    AddFolder(nullptr);
  else if (id == kVrimButtonDeleteFolder)
    DeleteFolder(nullptr);
  else if (id == kVrimButtonAddFile)
    AddFiles(nullptr);
  else if (id == kVrimButtonReload)
    ReloadKeepingSelection();
  else
    return false;
  return true;
}

void CDV_VrimMyLibraryTreeView::ReloadKeepingSelection()
{
  CDV_VrimControlMyLibraryTree* tree = GetTreeControl();
  CDV_VrimFileEntry* chosen = GetChosenEntry(tree);
  // The path is copied before the reload, since the reload may replace the entries and leave the
  // chosen pointer stale. With nothing chosen the path stays empty and no row is looked for.
  const CDV_Path path = chosen != nullptr ? chosen->m_Path : CDV_Path();
  if (m_pView != nullptr)
    m_pView->Reload();
  if (tree == nullptr)
    return;
  DV_HTREEITEM row = path.IsEmpty() ? nullptr : FindRowByPath(tree, path, nullptr, nullptr);
  // The selection is cleared and set again in quiet mode, and the pick is then reported once by
  // the OnFolderPicked call at the end. Quiet mode has to be switched off again before leaving.
  tree->SetQuietSelection(true);
  tree->SelectItem(nullptr);
  if (row != nullptr)
    tree->SelectItem(row);
  tree->SetQuietSelection(false);
  // Looked up again: showing the row may have changed the rows.
  CDV_VrimFileEntry* entry = nullptr;
  if (row != nullptr)
    FindRowByPath(tree, path, nullptr, &entry);
  // The entry is null when nothing was chosen or the folder is gone, and that null is passed on
  // too, so the view and the pane do not stay on an old folder.
  OnFolderPicked(entry);
}

// A folder is remembered once however often it is added, but a row is inserted on each call, so
// callers remove the old row first.
DV_HTREEITEM CDV_VrimMyLibraryTreeView::AddRow(CDV_VrimFileEntry* folder, DV_HTREEITEM parentRow)
{
  if (folder == nullptr)
    return nullptr;
  if (std::find(m_Folders.begin(), m_Folders.end(), folder) == m_Folders.end())
    m_Folders.push_back(folder);
  return InsertFolderRow(GetTreeControl(), folder, parentRow);
}

void CDV_VrimMyLibraryTreeView::Forget(CDV_VrimFileEntry* folder)
{
  m_Folders.erase(std::remove(m_Folders.begin(), m_Folders.end(), folder), m_Folders.end());
}

// The result tells whether the folder was in m_Folders, not whether a row was deleted. Pass a null
// row when the rows are already gone, as RescanFolderRows does.
bool CDV_VrimMyLibraryTreeView::RemoveRow(CDV_VrimFileEntry* folder, DV_HTREEITEM row)
{
  if (folder == nullptr)
    return true;
  const bool remembered = std::find(m_Folders.begin(), m_Folders.end(), folder) != m_Folders.end();
  Forget(folder);
  CDV_VrimControlMyLibraryTree* tree = GetTreeControl();
  if (row != nullptr && tree != nullptr)
    tree->DeleteItem(row);
  // Rows of the subfolders went with the row: forget those folders too.
  std::vector<CDV_VrimFileEntry*> below(folder->m_Folders);
  // Walks the whole subtree with a stack. With subfolders B and C, and D inside C, the order is C,
  // D, B. It has to finish before the delete, while the child lists can still be read.
  while (!below.empty()) {
    CDV_VrimFileEntry* next = below.back();
    below.pop_back();
    Forget(next);
    below.insert(below.end(), next->m_Folders.begin(), next->m_Folders.end());
  }
  // The parent drops its pointer first, so its child list does not keep a freed entry.
  folder->Detach();
  delete folder;
  return remembered;
}

void CDV_VrimMyLibraryTreeView::DeleteOwnedFolders()
{
  // The collection's folders belong to its tree: the pane forgets them.
  m_Folders.clear();
}

void CDV_VrimMyLibraryTreeView::ClearTree()
{
  if (CDV_VrimControlMyLibraryTree* tree = GetTreeControl())
    tree->DeleteAllItems();
  DeleteOwnedFolders();
}

void CDV_VrimMyLibraryTreeView::SetRowLabel(DV_HTREEITEM row, const char* text)
{
  CDV_VrimControlMyLibraryTree* tree = GetTreeControl();
  if (tree == nullptr || row == nullptr)
    return;
  // The record holds a bare pointer into label, so the string must outlive the SetItem call. A
  // null text becomes an empty label.
  std::string label = DV_Utf8Prefix(text != nullptr ? text : "", kVrimRowLabelMaxBytes);
  DV_TVITEM record;
  record.hItem = row;
  record.mask = kDV_TVIF_TEXT | kDV_TVIF_HANDLE;
  record.pszText = label.data();
  tree->SetItem(record);
}

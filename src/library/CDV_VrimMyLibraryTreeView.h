// The base of the library tree panes: the left pane of every library view. It shows the
// collection's folders in a folder tree, adds, renames and deletes folders, adds files, reloads
// the view keeping the chosen folder, and tells the owning view which folder was picked.
//
// The folder entries belong to the collection's tree: the panes only remember the ones that have
// rows; clearing forgets them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/CDV_VrimControlMyLibraryTree.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimMyLibraryViewUI;

// The control ids of the tree panes: the four folder buttons and the tree.
inline constexpr int64_t kVrimButtonAddFolder = DV_FourCC("bFad");
inline constexpr int64_t kVrimButtonDeleteFolder = DV_FourCC("bFdl");
inline constexpr int64_t kVrimButtonAddFile = DV_FourCC("bAdd");
inline constexpr int64_t kVrimButtonReload = DV_FourCC("bRel");
inline constexpr int64_t kVrimLibraryTreeId = DV_FourCC("lvFl");

// Messages of the panes (title 10000).
inline constexpr int kVrimNoFolderChosen = 3047;
inline constexpr int kVrimFolderNotTrashed = 3033;
inline constexpr int kVrimDropRefused = 3142;
inline constexpr int kVrimItemsNotMoved = 3143;
inline constexpr int kVrimDeleteFolderQuestion = 3188;
inline constexpr int kVrimDeleteFolderTitle = 3189;
// The style of the delete question: "No" and "Yes", the warning look.
inline constexpr uint64_t kVrimDeleteQuestionStyle = 520;

// Chooses files to add: the panel's title, the name patterns; the chosen files (none when
// cancelled). The library host first finishes the mat's edit in progress. The application's
// file panel answers it; tests give their own.
using CDV_VrimChooseFilesHook =
    std::function<std::vector<std::string>(const std::string& title, const std::vector<std::string>& patterns)>;
void SetLibraryChooseFilesHook(CDV_VrimChooseFilesHook hook);
std::vector<std::string> ChooseLibraryFiles(const std::string& title, const std::vector<std::string>& patterns);

// Runs a folder name window on a folder (mode 0 add, 1 rename) with the layout: whether it was
// confirmed, and the new folder after an add. The default runs CDV_VrimSvgAddFolderDialog
// modally; tests replace it.
using CDV_VrimFolderNameHook =
    std::function<bool(CDV_VrimFileEntry* folder, int64_t mode, const char* layout, CDV_Path& result)>;
void SetLibraryFolderNameHook(CDV_VrimFolderNameHook hook);
bool RunLibraryFolderNameWindow(CDV_VrimFileEntry* folder, int64_t mode, const char* layout, CDV_Path& result);

class CDV_VrimMyLibraryTreeView : public CDV_Dialog
{
public:
  explicit CDV_VrimMyLibraryTreeView(CDV_VrimMyLibraryViewUI* view);
  ~CDV_VrimMyLibraryTreeView() override;

  int64_t OnSize(int64_t width, int64_t height) override;

  // ---- added operations, in order
  virtual int64_t Hook1() { return 0; }
  virtual int64_t Hook2() { return 0; }
  virtual int64_t SetDropTarget(DV_HTREEITEM row) { (void)row; return 0; }
  virtual int64_t Hook4() { return 0; }
  virtual void Notification1() {}
  virtual void Notification2() {}
  // Hands the entry to the owning view's ShowFolder.
  virtual void OnFolderPicked(CDV_VrimFileEntry* entry);
  void OnFolderSelected(CDV_VrimFileEntry* entry) { OnFolderPicked(entry); }
  // Folder commands; a null folder takes the tree's chosen one (none: message 3047).
  virtual void AddFolder(CDV_VrimFileEntry* folder);
  // Asks (3188/3189), then moves the folder to the Trash (a linked folder: only the link) and
  // drops its row and entry; message 3033 when the Trash refuses.
  virtual void DeleteFolder(CDV_VrimFileEntry* folder);
  virtual void RenameFolder(CDV_VrimFileEntry* folder);
  virtual void AddFiles(CDV_VrimFileEntry* folder);
  // Reloads the owning view, then picks the folder of the same path again (nothing when gone).
  virtual void ReloadKeepingSelection();
  // Remembers the folder and inserts its row; null for a null folder.
  virtual DV_HTREEITEM AddRow(CDV_VrimFileEntry* folder, DV_HTREEITEM parentRow);
  // Forgets the folder (false when it was not remembered), removes the row when given and
  // deletes the entry; true for a null folder.
  virtual bool RemoveRow(CDV_VrimFileEntry* folder, DV_HTREEITEM row);
  // Deletes every remembered folder entry (for a pane that owns its folders).
  virtual void DeleteOwnedFolders();
  void DeleteEntries() { DeleteOwnedFolders(); }
  // Removes every row and forgets the remembered folders.
  virtual void ClearTree();
  virtual CDV_VrimControlMyLibraryTree* GetTreeControl() = 0;
  virtual void SetRowLabel(DV_HTREEITEM row, const char* text);
  virtual void DropOnFolder(void* dragSource, CDV_VrimFileEntry* folder) { (void)dragSource; (void)folder; }

  CDV_VrimMyLibraryViewUI* GetOwningView() const { return m_pView; }
  const std::vector<CDV_VrimFileEntry*>& GetRememberedFolders() const { return m_Folders; }

protected:
  // Binds the four folder buttons ("bFad", "bFdl", "bAdd", "bRel") with their pictures; the
  // first three start off until a folder is chosen.
  void AttachFolderButtons(CDV_ControlButton& addFolder, CDV_ControlButton& deleteFolder, CDV_ControlButton& addFile,
                           CDV_ControlButton& reload);
  // Runs the folder button's command on the chosen folder; false for an id that is not one of
  // the four.
  bool RunFolderButton(int64_t id);

  // The folder a command works on: the given one, else the chosen one; null (after message
  // 3047) when there is none.
  CDV_VrimFileEntry* CommandFolder(CDV_VrimFileEntry* folder);
  // Asks the delete question for the folder; whether the answer was yes.
  bool AskDeleteFolder(CDV_VrimFileEntry* folder, uint64_t style);
  // Moves the folder (a link: the link) to the Trash and drops it from the tree; message 3033
  // when the Trash refuses.
  bool TrashFolder(CDV_VrimFileEntry* folder);
  void Forget(CDV_VrimFileEntry* folder);

  int64_t m_nDragState = 0;
  CDV_VrimMyLibraryViewUI* m_pView;
  void* m_pReserved = nullptr;
  std::vector<CDV_VrimFileEntry*> m_Folders;
  DV_RECT m_InitialFrame;
  // The layout of the rename window.
  const char* m_pRenameLayout;
};

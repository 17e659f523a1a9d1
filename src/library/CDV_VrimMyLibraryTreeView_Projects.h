// The projects view's tree pane: the project folders with four buttons (add folder, delete
// folder, add files, reload) whose states follow the picked folder's kind. Added project files
// never replace a file of the same name; entries dropped on a folder move there on disk unless
// something of that name is there already (message 3143, once per drop).
#pragma once

#include <string>
#include <vector>

#include "library/CDV_VrimMyLibraryTreeView.h"
#include "ui/CDV_ControlStaticText.h"

// The pane's layout and dialog id (the control ids are the tree panes', CDV_VrimMyLibraryTreeView.h).
inline constexpr const char* kVrimProjectsTreeLayout = "CDVNS_VrimMyLibraryTreeView_Projects_NSViewController";
inline constexpr int64_t kVrimProjectsTreeDialogId = 2185;
// The add-files panel's title.
inline constexpr int kVrimAddFilesTitle = 1013;

// The project files the add-files panel offers: every extension the library imports.
std::vector<std::string> ProjectFilePatterns();

class CDV_VrimMyLibraryTreeView_Projects : public CDV_VrimMyLibraryTreeView
{
public:
  explicit CDV_VrimMyLibraryTreeView_Projects(CDV_VrimMyLibraryViewUI* view);
  ~CDV_VrimMyLibraryTreeView_Projects() override;

  // Binds the buttons and the tree, switches the three folder buttons off and hooks the tree's
  // pick and expand events.
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The tree fills the pane below the buttons.
  int64_t OnSize(int64_t width, int64_t height) override;

  int64_t SetDropTarget(DV_HTREEITEM row) override;
  // The owning view first, then the buttons follow the entry's folder kind.
  void OnFolderPicked(CDV_VrimFileEntry* entry) override;
  // Runs the add-folder window: a linked folder or a new plain folder, added by name.
  void AddFolder(CDV_VrimFileEntry* folder) override;
  // Imports the chosen project files into the folder, then reloads keeping the selection.
  void AddFiles(CDV_VrimFileEntry* folder) override;
  void DropOnFolder(void* dragSource, CDV_VrimFileEntry* folder) override;
  CDV_VrimControlMyLibraryTree* GetTreeControl() override { return &m_Tree; }

  // Rereads the subfolders of an expanding folder of kind 0, 2, 6 or 9 (two levels) and its
  // rows.
  void RescanFolderRows(CDV_VrimFileEntry* entry);
  void ReloadFolderOnExpand(CDV_VrimFileEntry* entry) { RescanFolderRows(entry); }
  // Switches the three folder buttons as the entry's kind asks.
  void SetButtonsForEntry(CDV_VrimFileEntry* entry);
  // Moves the entries into the folder; answers how many stayed where they were.
  int64_t MoveEntriesInto(const std::vector<CDV_VrimFileEntry*>& entries, CDV_VrimFileEntry* folder);

  CDV_VrimControlMyLibraryTree_Projects m_Tree;  // "lvFl"
  CDV_ControlButton m_buttonAddFolder;           // "bFad"
  CDV_ControlButton m_buttonDeleteFolder;        // "bFdl"
  CDV_ControlButton m_buttonAddFile;             // "bAdd"
  CDV_ControlButton m_buttonReload;              // "bRel"

private:
  DV_HTREEITEM m_pDropRow = nullptr;
  CDV_VrimFileEntry* m_pDropEntry = nullptr;
};

// The add-folder window of the projects and designs panes: runs on the folder; whether it was
// confirmed, with the new folder's path and whether it is a link to an existing folder. Until the
// window is installed the panes use the folder name window.
using CDV_VrimAddFolderWindowHook =
    std::function<bool(CDV_VrimFileEntry* folder, CDV_Path& result, bool& isLink)>;
void SetLibraryAddFolderWindowHook(CDV_VrimAddFolderWindowHook hook);

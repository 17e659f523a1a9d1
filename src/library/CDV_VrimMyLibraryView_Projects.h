// The projects tab of the library window: the projects tree pane on the left, the split bar, and
// the thumbnail pane of the chosen folder's projects. The tree shows the favourites, the user's
// projects folder and the collection's further folder, each with its subfolders (built-in
// libraries without theirs).
#pragma once

#include "library/CDV_VrimMyLibraryThumbView_Projects.h"
#include "library/CDV_VrimMyLibraryTreeView_Projects.h"
#include "library/internal/CDV_VrimMyLibraryViewUI_Projects.h"

inline constexpr const char* kVrimProjectsViewLayout = "CDVNS_VrimMyLibraryView_Projects_NSViewController";
inline constexpr int64_t kVrimProjectsViewDialogId = 2187;
inline constexpr const char* kVrimProjectsViewMenu = "IDR_BMENU_PROJECTS";
inline constexpr int64_t kVrimProjectsTreeWidth = 212;
inline constexpr int64_t kVrimProjectsThumbDialogId = 2186;
// The view menu's command that reloads the collection keeping the chosen folder.
inline constexpr int64_t kVrimCommandReloadLibrary = DV_FourCC("mRld");

class CDV_VrimMyLibraryView_Projects : public CDV_VrimMyLibraryViewUI_Projects
{
public:
  CDV_VrimMyLibraryView_Projects(CDV_VrimMyLibraryUI* window, void* workspace, const char* title);
  ~CDV_VrimMyLibraryView_Projects() override;

  // Creates the menu, the tree pane (212 points wide, or the width kept), the split bar and the
  // thumbnail pane, then fills the tree.
  bool OnInitDialog() override;

  CDV_VrimMyLibraryTreeView* GetTreeView() override { return &m_TreePane; }
  CDV_Dialog* GetThumbView() override { return m_pThumbPane; }
  bool Clear() override;
  bool Reload() override;
  // "mRld" reloads keeping the chosen folder.
  int64_t OnMenuCommand(int64_t code) override;

  // The root rows and their subfolders' rows; the tree reloads.
  void FillProjectsTree();
  // Rows for the subfolders of the folder below the row, recursively (none below built-in
  // libraries).
  void AddFolderRows(CDV_VrimFileEntry* folder, DV_HTREEITEM row);

  CDV_VrimMyLibraryTreeView_Projects m_TreePane;
  // The projects of the chosen folder: searching searches the collection, a chosen project
  // opens in the workspace.
  CDV_VrimMyLibraryThumbView_Projects m_ThumbPane;
  DV_HTREEITEM m_RootRows[5] = {};

protected:
  void ShowInThumbPane(CDV_VrimFileEntry* folder) override;

  CDV_Dialog* m_pThumbPane = nullptr;
  bool m_bSignedIn = false;
};

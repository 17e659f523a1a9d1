// The projects tab of the library window: the projects tree pane on the left, the split bar, and
// the thumbnail pane of the chosen folder's projects. The tree shows the favourites, the user's
// projects folder and the collection's further folder, each with its subfolders (built-in
// libraries without theirs).
#pragma once

#include <functional>

#include "library/CDV_VrimMyLibraryTreeView_Projects.h"
#include "library/CDV_VrimMyLibraryViewUI_Projects.h"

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
  // Makes the thumbnail pane inside the view at the rectangle; null when there is none.
  using ThumbPaneFactory = std::function<CDV_Dialog*(CDV_VrimMyLibraryView_Projects* view, const DV_RECT& rect)>;
  // Shows a folder's items in the thumbnail pane.
  using ThumbPaneShow = std::function<void(CDV_Dialog* pane, CDV_VrimFileEntry* folder)>;

  CDV_VrimMyLibraryView_Projects(CDV_VrimMyLibraryUI* window, void* workspace, const char* title);
  ~CDV_VrimMyLibraryView_Projects() override;

  // Creates the menu, the tree pane (212 points wide), the split bar and the thumbnail pane,
  // then fills the tree.
  bool OnInitDialog() override;

  CDV_VrimMyLibraryTreeView* GetTreeView() override { return &m_TreePane; }
  CDV_Dialog* GetThumbView() override { return m_pThumbPane; }
  bool Unload() override;
  bool Reload() override;
  // Pops the view's menu up (the sign-in items are taken out).
  void ShowTreeContextMenu(CDV_NativeEvent event) override;
  // "mRld" reloads keeping the chosen folder.
  int64_t OnMenuCommand(int64_t code) override;

  // The root rows and their subfolders' rows; the tree reloads.
  void FillProjectsTree();
  // Rows for the subfolders of the folder below the row, recursively (none below built-in
  // libraries).
  void AddFolderRows(CDV_VrimFileEntry* folder, DV_HTREEITEM row);

  // The thumbnail pane's maker and its show operation (the window installs them).
  static void SetThumbPaneFactory(ThumbPaneFactory factory, ThumbPaneShow show);

  CDV_VrimMyLibraryTreeView_Projects m_TreePane;
  DV_HTREEITEM m_RootRows[5] = {};

protected:
  void ShowInThumbPane(CDV_VrimFileEntry* folder) override;

  CDV_Dialog* m_pThumbPane = nullptr;
  bool m_bSignedIn = false;
};

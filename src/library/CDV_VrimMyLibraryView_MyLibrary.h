// The designs tab of the library window: the designs tree pane on the left (favourites, the
// built-in library, "My Library" and the outside design sites, each with its sub-folders), the
// split bar, and the designs thumbnail pane of the chosen folder. A chosen design goes onto the
// current page and a chosen project opens, through the library host.
#pragma once

#include <memory>

#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"
#include "library/CDV_VrimMyLibraryThumbView_MyLibrary.h"
#include "library/CDV_VrimMyLibraryTreeView_MyLibrary.h"
#include "library/CDV_VrimMyLibraryViewUI_Projects.h"

class CDV_VrimMyLibraryManager_MyLibrary;

inline constexpr const char* kDV_DesignViewLayout = "CDVNS_VrimMyLibraryView_MyLib_NSViewController";
constexpr int64_t kDV_DesignViewDialogId = 2181;
constexpr int kDV_DesignViewTitleId = 1241;
inline constexpr const char* kDV_DesignViewMenu = "IDR_BMENU_MY_LIBRARY";
constexpr int64_t kDV_CommandReloadLibrary = DV_FourCC("mLRl");

class CDV_VrimMyLibraryView_MyLibrary : public CDV_VrimMyLibraryViewUI_Projects, public CDV_VrimMyLibraryTagsOwner
{
public:
  // `designs` is the program's design collection (not owned; null: an empty view).
  CDV_VrimMyLibraryView_MyLibrary(CDV_VrimMyLibraryUI* window, void* workspace, const char* title,
                                  CDV_VrimMyLibraryManager_MyLibrary* designs);
  ~CDV_VrimMyLibraryView_MyLibrary() override;

  // Creates the menu, the tree pane, the split bar and the thumbnail pane, fills the tree and
  // shows the collection's default folder when it has one.
  bool OnInitDialog() override;
  int64_t GetLibraryKind() override { return kVrimLibraryViewDesigns; }
  CDV_VrimMyLibraryTreeView* GetTreeView() override { return &m_TreePane; }
  CDV_Dialog* GetThumbView() override { return &m_ThumbPane; }
  // The thumbnail pane's choice: designs are placed, projects opened.
  void OpenEntry(CDV_VrimFileEntry* entry) override;
  bool Clear() override;
  bool Reload() override;
  // Pops the view's menu up.
  void ShowTreeContextMenu(CDV_NativeEvent event) override;
  // "mLRl" reloads the collection keeping the chosen folder.
  int64_t OnMenuCommand(int64_t code) override;

  // The tags window saved an entry's tags: its index row follows.
  void OnEntryTagsSaved(CDV_VrimFileEntry* entry, const std::string& title, const std::string& category,
                        const std::string& keywords) override;

  // The top rows: favourites, built-in library, "My Library", the two outside sites.
  void FillTree();
  // Rows for the sub-folders of the folder below the row, recursively (none below the built-in
  // library's folders).
  void AddSubfolders(CDV_VrimFileEntry* folder, DV_HTREEITEM row);

  CDV_VrimMyLibraryTreeView_MyLibrary& GetTreePane() { return m_TreePane; }
  CDV_VrimMyLibraryThumbView_MyLibrary& GetThumbPane() { return m_ThumbPane; }

protected:
  void ShowInThumbPane(CDV_VrimFileEntry* folder) override;

private:
  CDV_VrimMyLibraryManager_MyLibrary* m_pDesigns;
  CDV_VrimMyLibraryCollectionViewManager m_Collection;
  CDV_VrimMyLibraryTreeView_MyLibrary m_TreePane;
  CDV_VrimMyLibraryThumbView_MyLibrary m_ThumbPane;
  DV_HTREEITEM m_TopRows[5] = {};
};

// Declares the layouts of the view and its panes.
bool DeclareDesignView();

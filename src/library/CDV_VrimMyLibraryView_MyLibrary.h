// The designs tab of the library window: the designs tree pane on the left (favourites, the
// built-in library, "My Library" and the outside design sites, each with its sub-folders), the
// split bar, and the designs thumbnail pane of the chosen folder. A chosen design goes onto the
// current page and a chosen project opens, through the library host.
#pragma once

#include <functional>
#include <memory>

#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"
#include "library/internal/CDV_VrimMyLibraryThumbView_MyLibrary.h"
#include "library/internal/CDV_VrimMyLibraryTreeView_MyLibrary.h"
#include "library/internal/CDV_VrimMyLibraryViewUI_MyLibrary.h"

class CDV_VrimMyLibraryManager_MyLibrary;

inline constexpr const char* kDV_DesignViewLayout = "CDVNS_VrimMyLibraryView_MyLib_NSViewController";
constexpr int64_t kDV_DesignViewDialogId = 2181;
constexpr int kDV_DesignViewTitleId = 1241;
inline constexpr const char* kDV_DesignViewMenu = "IDR_BMENU_MY_LIBRARY";
constexpr int64_t kDV_CommandReloadLibrary = kVrimTabCommandReload;

// Runs the import shapes window with the design collection as its owner: its end code. The
// default runs CDV_VrimImportShapesDialog modally; tests replace it.
using CDV_VrimImportShapesHook = std::function<int64_t(void* owner, void* parent)>;
void SetLibraryImportShapesHook(CDV_VrimImportShapesHook hook);

class CDV_VrimMyLibraryView_MyLibrary : public CDV_VrimMyLibraryViewUI_MyLibrary, public CDV_VrimMyLibraryTagsOwner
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
  // The tab menu: "mLRl" reloads the collection keeping the chosen folder, "mLIm" imports
  // shapes; 1 for those, 0 for any other code.
  int64_t OnMenuCommand(int64_t code) override;
  // Runs the import shapes window; after an import the tree is read again (keeping the chosen
  // folder), so that the imported designs show. Whether the window was confirmed.
  bool ImportShapes() override;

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
  CDV_VrimMyLibraryCollectionViewManager m_Collection;
  CDV_VrimMyLibraryTreeView_MyLibrary m_TreePane;
  CDV_VrimMyLibraryThumbView_MyLibrary m_ThumbPane;
  DV_HTREEITEM m_TopRows[5] = {};
};

// Declares the layouts of the view and its panes.
bool DeclareDesignView();

// The designs view's behaviour over the design collection, below its panes: the content ids the
// collection's index holds, showing an outside design site again after a download was unpacked
// into it, and the default folder ("Basic Shapes") chosen in the tree.
#pragma once

#include <cstdint>
#include <vector>

#include "library/internal/CDV_VrimMyLibraryViewUI_Projects.h"

class CDV_VrimMyLibraryManager_MyLibrary;

class CDV_VrimMyLibraryViewUI_MyLibrary : public CDV_VrimMyLibraryViewUI_Projects
{
public:
  // `designs` is the program's design collection (not owned; null: an empty view).
  CDV_VrimMyLibraryViewUI_MyLibrary(CDV_VrimMyLibraryUI* window, void* workspace, const char* title,
                                    CDV_VrimMyLibraryManager_MyLibrary* designs);
  ~CDV_VrimMyLibraryViewUI_MyLibrary() override;

  // ---- added operations, in order
  // Appends the content ids of the designs ("vrim" rows) the collection's index holds; how many
  // were appended (0 without an index or when the index cannot be read).
  virtual int64_t GetFileIds(std::vector<int64_t>& ids);
  // A download was unpacked into the first or second outside site: the view lets go of the
  // folder it shows and the tree is read again, choosing the folder chosen before. True.
  virtual bool ShowFirstSiteFolder();
  virtual bool ShowSecondSiteFolder();
  // Brings design files into the user's library; the view class runs the import window. False
  // here (nothing imported).
  virtual bool ImportShapes() { return false; }
  // Chooses the collection's default folder in the tree (which shows it); false when the
  // collection has none or the tree has no row for it.
  virtual bool SelectDefaultEntry();

  CDV_VrimMyLibraryManager_MyLibrary* GetDesigns() const { return m_pDesigns; }

protected:
  // Both sites: the shown folder is forgotten and the tree reloaded keeping its choice.
  bool ShowSiteFolderAgain();

  CDV_VrimMyLibraryManager_MyLibrary* m_pDesigns;
};

#include "library/internal/CDV_VrimMyLibraryViewUI_MyLibrary.h"

#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryTreeView.h"

CDV_VrimMyLibraryViewUI_MyLibrary::CDV_VrimMyLibraryViewUI_MyLibrary(CDV_VrimMyLibraryUI* window, void* workspace,
                                                                     const char* title,
                                                                     CDV_VrimMyLibraryManager_MyLibrary* designs)
    : CDV_VrimMyLibraryViewUI_Projects(window, workspace, title), m_pDesigns(designs)
{
  m_nViewKind = kVrimLibraryViewDesigns;
}

CDV_VrimMyLibraryViewUI_MyLibrary::~CDV_VrimMyLibraryViewUI_MyLibrary() = default;

int64_t CDV_VrimMyLibraryViewUI_MyLibrary::GetFileIds(std::vector<int64_t>& ids)
{
  CDV_VrimLibraryIndex* index = m_pDesigns != nullptr ? m_pDesigns->GetIndex() : nullptr;
  if (index == nullptr)
    return 0;
  const size_t before = ids.size();
  if (!index->ListFileIds(ids, kDV_IndexTypeVrim)) {
    ids.resize(before);
    return 0;
  }
  return static_cast<int64_t>(ids.size() - before);
}

bool CDV_VrimMyLibraryViewUI_MyLibrary::ShowSiteFolderAgain()
{
  m_pCurrentFolder = nullptr;
  ShowInThumbPane(nullptr);
  if (CDV_VrimMyLibraryTreeView* tree = GetTreeView())
    tree->ReloadKeepingSelection();
  return true;
}

bool CDV_VrimMyLibraryViewUI_MyLibrary::ShowFirstSiteFolder()
{
  return ShowSiteFolderAgain();
}

bool CDV_VrimMyLibraryViewUI_MyLibrary::ShowSecondSiteFolder()
{
  return ShowSiteFolderAgain();
}

bool CDV_VrimMyLibraryViewUI_MyLibrary::SelectDefaultEntry()
{
  CDV_VrimFileEntry* entry = m_pDesigns != nullptr ? m_pDesigns->GetDefaultEntry() : nullptr;
  CDV_VrimMyLibraryTreeView* pane = GetTreeView();
  if (entry == nullptr || pane == nullptr || !SelectEntryRow(pane->GetTreeControl(), entry))
    return false;
  // A choice made by the program may not reach the view: the folder is shown here then.
  if (m_pCurrentFolder != entry)
    pane->OnFolderPicked(entry);
  return true;
}

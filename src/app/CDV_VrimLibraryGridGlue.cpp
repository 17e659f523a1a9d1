// The design library's thumbnail grids in the program.

#include "app/CDV_VrimLibraryGridGlue.h"

#include "library/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimLibraryDragTable.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

void InstallLibraryGridGlue()
{
  RegisterLibraryThumbViews();
  GetWorkspaceImportHooks().takeLibraryDrag = [](uint64_t token, std::vector<SDV_LibraryDropItem>& items) {
    std::unique_ptr<LibraryDragRecord> record = CDV_VrimLibraryDragTable::Get().Take(token);
    if (!record || record->m_nKind != kDV_LibraryDragItems)
      return false;
    items.clear();
    for (const SDV_LibraryDragItem& item : record->m_Items)
      items.push_back({item.kind, item.path});
    return true;
  };
}

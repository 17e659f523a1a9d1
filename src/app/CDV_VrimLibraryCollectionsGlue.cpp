#include "app/CDV_VrimLibraryCollectionsGlue.h"

#include <memory>

#include "library/CDV_VrimLibraryCollections.h"
#include "library/LibraryDatabaseSet.h"
#include "online/CDV_VrimMissingDesignsOnline.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void InstallMissingIdsSource(CDV_VrimMissingDesignsOnline& missing, LibraryDatabaseSet* set)
{
  missing.SetMissingIdsSource(
      [set](uint32_t kinds, std::vector<int64_t>& fileIds, std::vector<int64_t>& projectIds) {
        if (set == nullptr)
          return;
        PurgeMissing(set, kinds);
        CollectContentIds(set, fileIds, kinds);
        PurgeMissingProjects(set);
        CollectProjectContentIds(set, projectIds, kDV_LibraryKindJurn);
      });
}

void StartLibraryCollections(CDV_VrimWorkspaceUI& workspace)
{
  if (GetLibraryCollections() == nullptr)
  {
    // The fonts collection takes the program's font list current when it loads.
    SetLibraryCollections(std::make_unique<CDV_VrimLibraryCollections>(nullptr, nullptr));
    GetLibraryCollections()->LoadAll();
  }
  InstallMissingIdsSource(workspace.GetOnline().GetMissingDesigns(),
                          GetLibraryCollections()->GetDatabases());
}

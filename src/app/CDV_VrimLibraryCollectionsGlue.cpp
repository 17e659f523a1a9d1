/*
 * Starts the library collections and links them to the online search for missing designs and to
 * the monogram windows. StartLibraryCollections creates and loads the collections first, because
 * the recent downloads and the missing-designs source both take objects from them. The monogram
 * folders are looked up later, each time the text services ask.
 */
#include "app/internal/CDV_VrimLibraryCollectionsGlue.h"

#include <memory>

#include "app/internal/CDV_VrimMonogramLibraryGlue.h"
#include "app/internal/CDV_VrimRecentDownloadsGlue.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyLibraryManager_MonogramFrame.h"
#include "library/CDV_VrimMyLibraryManager_MonogramText.h"
#include "library/LibraryDatabaseSet.h"
#include "online/CDV_VrimMissingDesignsOnline.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "text/CDV_VrimTextServices.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void InstallMissingIdsSource(CDV_VrimMissingDesignsOnline& missing, LibraryDatabaseSet* set)
{
  // The function keeps the bare pointer, so the database set must outlive its use by the
  // missing-designs object. A null set leaves both lists as they came.
  missing.SetMissingIdsSource(
      [set](uint32_t kinds, std::vector<int64_t>& fileIds, std::vector<int64_t>& projectIds) {
        if (set == nullptr)
          return;
        // Purging comes before collecting, for files and then for projects, so the ids are
        // gathered from the purged set. The kinds asked for limit the files only; projects are
        // collected with a fixed kind.
        PurgeMissing(set, kinds);
        CollectContentIds(set, fileIds, kinds);
        PurgeMissingProjects(set);
        CollectProjectContentIds(set, projectIds, kDV_LibraryKindJurn);
      });
}

std::vector<CDV_VrimMonogramFolder*> MonogramLibraryFolders(int kind)
{
  // The folders handed out last; they stay valid until the next call.
  static std::vector<std::unique_ptr<CDV_VrimMonogramLibraryFolder>> s_folders;
  // Pointers from the previous call end here, even when this call then returns no folders.
  s_folders.clear();
  std::vector<CDV_VrimMonogramFolder*> folders;
  CDV_VrimLibraryCollections* collections = GetLibraryCollections();
  if (collections == nullptr)
    return folders;
  CDV_VrimMyLibraryCollection* manager = nullptr;
  if (kind == kDV_EntryVrimMonogramFrame)
    manager = collections->GetMonogramFrames();
  else if (kind == kDV_EntryVrimMonogramText)
    manager = collections->GetMonogramTexts();
  CDV_VrimFileEntry* library = manager != nullptr ? manager->GetLibraryFolder() : nullptr;
  if (library == nullptr)
    return folders;
  // Each bundle is a category; single files of the library form one more.
  for (CDV_VrimFileEntry* bundle : library->m_Folders)
    s_folders.push_back(std::make_unique<CDV_VrimMonogramLibraryFolder>(bundle));
  // A library with three bundles and some single files gives four folders, the library itself
  // last.
  if (!library->m_Files.empty())
    s_folders.push_back(std::make_unique<CDV_VrimMonogramLibraryFolder>(library));
  for (const auto& folder : s_folders)
    folders.push_back(folder.get());
  return folders;
}

void StartLibraryCollections(CDV_VrimWorkspaceUI& workspace)
{
  // A second call keeps the loaded collections and only makes the links again.
  if (GetLibraryCollections() == nullptr)
  {
    // The fonts collection takes the program's font list current when it loads.
    SetLibraryCollections(std::make_unique<CDV_VrimLibraryCollections>(nullptr, nullptr));
    GetLibraryCollections()->LoadAll();
  }
  StartRecentDownloads(*GetLibraryCollections());
  InstallMissingIdsSource(workspace.GetOnline().GetMissingDesigns(),
                          GetLibraryCollections()->GetDatabases());
  GetTextServices().getMonogramFolders = MonogramLibraryFolders;
}

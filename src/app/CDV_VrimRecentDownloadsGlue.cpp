/*
 * Connects finished downloads to the "recent downloads" folders of the designs, projects and
 * patterns collections. StartRecentDownloads gives a collection its folder and sets the hook that
 * the download manager calls with a file and a folder code. The hook moves to the main thread and
 * calls AddRecentDownload, which finds or makes the file's entry, writes its row to the
 * collection's database and has the collection load the list again. Two switches over the same
 * folder codes choose the collection and the database name, so a new code has to be added to both.
 */
#include "app/internal/CDV_VrimRecentDownloadsGlue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <memory>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimLibraryFileLookup.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryManager_Patterns.h"
#include "library/CDV_VrimMyLibraryManager_Projects.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimRecentDownloadsDb.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

namespace {

// The recent-downloads database of each collection that has one, by its name.
const char* RecentDownloadsName(int folder)
{
  switch (folder)
  {
    case kDV_AppFolderDesignDownloads: return "Library";
    case kDV_AppFolderProjectDownloads: return "Projects";
    case kDV_AppFolderPatternDownloads: return "Patterns";
    default: return nullptr;
  }
}

}  // namespace

CDV_VrimMyLibraryCollection* RecentDownloadsCollection(CDV_VrimLibraryCollections& collections,
                                                       int folder)
{
  switch (folder)
  {
    case kDV_AppFolderDesignDownloads: return collections.GetDesigns();
    case kDV_AppFolderProjectDownloads: return collections.GetProjects();
    case kDV_AppFolderPatternDownloads: return collections.GetPatterns();
    default: return nullptr;
  }
}

void StartRecentDownloads(CDV_VrimLibraryCollections& collections)
{
  for (int folder : {kDV_AppFolderDesignDownloads, kDV_AppFolderProjectDownloads,
                     kDV_AppFolderPatternDownloads})
  {
    CDV_VrimMyLibraryCollection* collection = RecentDownloadsCollection(collections, folder);
    // A collection that already has its folder keeps it, so a second call neither replaces nor
    // leaks one.
    if (collection != nullptr && collection->GetRecentDownloadsFolder() == nullptr)
      collection->SetRecentDownloadsFolder(new CDV_VrimFileEntryFolderRecentDownloads);
  }
  // A download ends on its transfer's thread; the library's trees are the main thread's.
  CDV_VrimDownloadManager::SetDownloadedFileHook([](const CDV_Path& file, int folder) {
    // File and folder are captured by value, because the queued call can run after the hook's
    // arguments have gone. The collections are looked up when the call runs, so a download that
    // ends when there are none is dropped.
    auto add = [file, folder] {
      if (CDV_VrimLibraryCollections* current = GetLibraryCollections())
        AddRecentDownload(*current, file, folder);
    };
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread())
      add();
    else
      QMetaObject::invokeMethod(application, add, Qt::QueuedConnection);
  });
}

bool AddRecentDownload(CDV_VrimLibraryCollections& collections, const CDV_Path& file, int folder)
{
  CDV_VrimMyLibraryCollection* collection = RecentDownloadsCollection(collections, folder);
  const char* name = RecentDownloadsName(folder);
  // Without the folder made by StartRecentDownloads there is no parent for the entry, so nothing
  // is written to the database.
  if (collection == nullptr || name == nullptr || collection->GetRecentDownloadsFolder() == nullptr)
    return false;
  CDV_VrimFileEntry* recent = collection->GetRecentDownloadsFolder();
  CDV_VrimFileEntry* entry = FindOrMakeFileEntry(collection, file, nullptr, recent, kDV_MakeFileEntry);
  if (entry == nullptr)
    return false;
  // An entry made here that no folder of the tree took is only needed for its row.
  std::unique_ptr<CDV_VrimFileEntry> loose(entry->m_pParent == nullptr ? entry : nullptr);
  // The collection's own connection stays with it; this one writes the row into the same file.
  CDV_VrimRecentDownloadsDb database(name);
  if (!database.Open() || !database.Add(entry))
    return false;
  // The row is written by now, so an entry without a parent is deleted here, before the reload. An
  // entry that the tree holds was never put in the pointer and stays.
  loose.reset();
  return collection->LoadRecentDownloads();
}

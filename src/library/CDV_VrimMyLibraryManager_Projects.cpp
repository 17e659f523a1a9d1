/*
 * Lists the user's project files as a collection without a built-in folder. The extension decides
 * whether a file is taken at all; an accepted one is read, entered in the index when there is one,
 * and handed to the caller.
 */
#include "library/CDV_VrimMyLibraryManager_Projects.h"

#include <strings.h>

#include <memory>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryJurn.h"

namespace {

CDV_VrimMyLibraryCollection::Layout ProjectLayout()
{
  CDV_VrimMyLibraryCollection::Layout layout;
  layout.indexName = "Projects";
  layout.favoritesName = "Projects";
  layout.recentName = "Projects";
  layout.loadFlags = 0;
  layout.userFolder = kDV_AppFolderMyProjects;
  layout.userFolderRecursive = false;
  layout.logLoads = false;
  return layout;
}

// The project files the library lists, compared without their dots.
const char* const kProjectExtensions[] = {"jurn", "jurn2", "jurn3", "jurn4", "jurn5", "jurn6", "qv4",
                                          "qv5",  "wvo4",  "wvo5",  "kbf4",  "kbf5",  "dlix",  "plenta"};

}  // namespace

CDV_VrimMyLibraryManager_Projects::CDV_VrimMyLibraryManager_Projects(LibraryDatabaseSet* databases)
    : CDV_VrimMyLibraryCollection(databases, ProjectLayout())
{
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_Projects::NewUserFolder()
{
  // The folder class is the one the design collection uses, so its title is replaced for projects.
  auto* folder = new CDV_VrimFileEntryFolderMyLibrary;
  folder->m_strTitle.Assign("My Projects");
  return folder;
}

bool CDV_VrimMyLibraryManager_Projects::IsProjectExtension(const std::string& extension)
{
  // Case is ignored but the whole extension must match: "JURN3" is found, ".jurn3" and "jurn7" are
  // not.
  for (const char* known : kProjectExtensions)
    if (strcasecmp(known, extension.c_str()) == 0)
      return true;
  return false;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_Projects::CreateEntry(CDV_Path& path, void*, unsigned)
{
  if (!IsProjectExtension(path.GetExtension()))
    return nullptr;
  auto project = std::make_unique<CDV_VrimFileEntryJurn>();
  // A project that cannot be read is freed here and leaves no row.
  if (!project->SetFromFile(path, kDV_EntryReadTexts))
    return nullptr;
  // The row is written after the read, when the entry holds the file's texts. Without an index the
  // entry is still returned.
  if (m_pIndex != nullptr)
    m_pIndex->InsertEntry(project.get(), 0);
  return project.release();
}

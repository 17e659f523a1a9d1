/*
 * Reads pattern files into entries and registers them, with a different index flag for those found
 * while the built-in folder is being loaded. The shared base walks the folders named in the layout
 * and builds the tree.
 */
#include "library/CDV_VrimMyLibraryManager_Patterns.h"

#include <strings.h>

#include <memory>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/internal/CDV_VrimLibraryFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"

namespace {

CDV_VrimMyLibraryCollection::Layout PatternLayout()
{
  CDV_VrimMyLibraryCollection::Layout layout;
  layout.indexName = "Patterns";
  layout.favoritesName = "Patterns";
  layout.recentName = "Patterns";
  layout.loadFlags = 1;
  layout.builtInFolder = GetBuiltInPatternsFolder;
  layout.userFolder = kDV_AppFolderMyPatterns;
  layout.userFolderRecursive = true;
  layout.logFound = true;
  return layout;
}

}  // namespace

CDV_VrimMyLibraryManager_Patterns::CDV_VrimMyLibraryManager_Patterns(LibraryDatabaseSet* databases)
    : CDV_VrimMyLibraryCollection(databases, PatternLayout())
{
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_Patterns::NewUserFolder()
{
  return new CDV_VrimFileEntryFolderMyPatterns;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_Patterns::CreateEntry(CDV_Path& path, void*, unsigned)
{
  if (strcasecmp(path.GetExtension().c_str(), "vrimpat") != 0)
    return nullptr;
  auto pattern = std::make_unique<CDV_VrimFileEntryVrimPattern>();
  bool read = pattern->SetFromContentPath(path, kDV_EntryReadTexts);
  if (!read)
  {
    // A file still being written by a download can fail once.
    pattern = std::make_unique<CDV_VrimFileEntryVrimPattern>();
    // The second attempt uses a new entry, so nothing half read by the first one remains.
    read = pattern->SetFromContentPath(path, kDV_EntryReadTexts);
  }
  // One line is logged per file, after both attempts: a pattern read at the second try shows 1.
  WriteProgramLog(GetProgramLog(), "Load .vrim %d %s", read ? 1 : 0, path.GetPathString().c_str());
  if (!read)
    return nullptr;
  // The null test matters: outside a folder load both pointers can be null, and comparing them
  // alone would mark the pattern as built in.
  const bool builtIn = m_pLoadingFolder != nullptr && m_pLoadingFolder == m_pLibraryFolder;
  RegisterContent(pattern.get(), builtIn ? kDV_IndexBuiltInPattern : 0);
  return pattern.release();
}

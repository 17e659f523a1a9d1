// The design collection: the built-in library, the user's "My Designs", the designs of two
// outside design sites, favourites and recent downloads, indexed in "Designs".
#pragma once

#include "library/internal/CDV_VrimMyLibraryCollection.h"

class CDV_VrimMyLibraryManager_MyLibrary : public CDV_VrimMyLibraryCollection
{
public:
  explicit CDV_VrimMyLibraryManager_MyLibrary(LibraryDatabaseSet* databases);

  int64_t GetLibraryKind() const override { return 0; }
  // The built-in "Library" and "Patterns" folders, all levels.
  bool IndexAll() override;
  // Registers every file of the folder (with `recursive` its sub-folders and links too, each
  // folder once); files whose size and time are unchanged since they were registered are not
  // read again. False when the folder does not exist.
  bool IndexFolder(const CDV_Path& folder, bool recursive) override;
  // ".vrim"/".vrim2" designs (a file holding a bundle becomes a bundle folder whose members are
  // indexed), ".svg"/".svgz" files; none for anything else.
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags) override;
  // The entry's favourites, recent-downloads and index rows.
  bool RemoveEntry(CDV_VrimFileEntry* entry) override;

  CDV_VrimFileEntry* GetSiteFolder(int which) const { return which == 0 ? m_pSite1 : m_pSite2; }

protected:
  CDV_VrimFileEntry* NewUserFolder() override;
  void BuildExtraFolders() override;
  void ForgetExtraFolders() override;

private:
  bool IndexFolderOnce(const CDV_Path& folder, bool recursive,
                       std::set<std::pair<uint64_t, uint64_t>>& visited, int depth);

  CDV_VrimFileEntry* m_pSite1 = nullptr;
  CDV_VrimFileEntry* m_pSite2 = nullptr;
};

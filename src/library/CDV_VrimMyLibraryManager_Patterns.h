// The pattern collection: the built-in "Patterns", the user's "My Patterns" (all levels),
// favourites and recent downloads, indexed in "Patterns".
#pragma once

#include "library/internal/CDV_VrimMyLibraryCollection.h"

class CDV_VrimMyLibraryManager_Patterns : public CDV_VrimMyLibraryCollection
{
public:
  explicit CDV_VrimMyLibraryManager_Patterns(LibraryDatabaseSet* databases);

  int64_t GetLibraryKind() const override { return 3; }
  // A ".vrimpat" pattern, read once more when the first read fails; built-in patterns are
  // indexed with flags 4.
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags) override;

protected:
  CDV_VrimFileEntry* NewUserFolder() override;
};

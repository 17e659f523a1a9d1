// The project collection: the user's "My Projects" with favourites, indexed in "Projects".
#pragma once

#include "library/internal/CDV_VrimMyLibraryCollection.h"

class CDV_VrimMyLibraryManager_Projects : public CDV_VrimMyLibraryCollection
{
public:
  explicit CDV_VrimMyLibraryManager_Projects(LibraryDatabaseSet* databases);

  int64_t GetLibraryKind() const override { return 2; }
  // A project file of the library's extensions; none for any other file.
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags) override;
  // Whether the library shows files of this extension (without the dot, any case).
  static bool IsProjectExtension(const std::string& extension);

protected:
  CDV_VrimFileEntry* NewUserFolder() override;
};

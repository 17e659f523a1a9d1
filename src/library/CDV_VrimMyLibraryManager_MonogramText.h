// The monogram text collection: the built-in "Monogram/Text" with favourites, indexed in
// "MonogramText". The built-in bundle "Basic" is its default.
#pragma once

#include "library/internal/CDV_VrimMyLibraryCollection.h"

class CDV_VrimMyLibraryManager_MonogramText : public CDV_VrimMyLibraryCollection
{
public:
  explicit CDV_VrimMyLibraryManager_MonogramText(LibraryDatabaseSet* databases);

  int64_t GetLibraryKind() const override { return 5; }
  // A ".vrimmgt" text bundle (members indexed with flags 33) or single monogram text.
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags) override;

  // The names this collection's pane uses for the shared steps.
  bool LoadLibrary() { return LoadVrimLibrary(); }
  bool ScanFolder(const CDV_Path& folder, CDV_VrimFileEntry* target, const char* defaultName,
                  CDV_VrimFileEntry** defaultOut)
  {
    return AddFolderFiles(folder, target, defaultName, defaultOut);
  }
  bool Clear() { return ClearTree(); }

protected:
  CDV_VrimFileEntry* NewUserFolder() override { return nullptr; }
};

// The canvas collection: the built-in "Mats", the user's "My Mats" (all levels, in listing
// order) and favourites, indexed in "Mats"; the canvas template tables of the same file are
// reached through a connection of their own.
#pragma once

#include <memory>

#include "library/internal/CDV_VrimMyLibraryCollection.h"

struct CDV_VrimMatsDatabaseCell;

class CDV_VrimMyLibraryManager_Canvas : public CDV_VrimMyLibraryCollection
{
public:
  explicit CDV_VrimMyLibraryManager_Canvas(LibraryDatabaseSet* databases);
  ~CDV_VrimMyLibraryManager_Canvas() override;

  int64_t GetLibraryKind() const override { return 4; }
  bool OpenLibrary() override;
  // A ".vrimmat" canvas bundle (members indexed with flags 9) or single canvas template.
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags) override;

  // The canvas template database (sizes of garment templates); open after Load.
  CDV_VrimMatsDatabaseCell* GetMatsDatabase() const { return m_pMats.get(); }

protected:
  CDV_VrimFileEntry* NewUserFolder() override;

private:
  std::unique_ptr<CDV_VrimMatsDatabaseCell> m_pMats;
};

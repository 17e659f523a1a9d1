// The monogram frame collection: the built-in "Monogram/Frames" with favourites, indexed in
// "MonogramFrames"; the frame database "MonogramFrame.dat" is opened beside it.
#pragma once

#include "library/internal/CDV_VrimMyLibraryCollection.h"

struct sqlite3;

class CDV_VrimMyLibraryManager_MonogramFrame : public CDV_VrimMyLibraryCollection
{
public:
  explicit CDV_VrimMyLibraryManager_MonogramFrame(LibraryDatabaseSet* databases);
  ~CDV_VrimMyLibraryManager_MonogramFrame() override;

  int64_t GetLibraryKind() const override { return 5; }
  bool OpenLibrary() override;
  // A ".vrimmgf" frame bundle (members indexed with flags 17) or single frame.
  CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags) override;

  // The frame database connection, null when "MonogramFrame.dat" was not there.
  sqlite3* GetFrameDatabase() const { return m_pFrameDatabase; }

protected:
  CDV_VrimFileEntry* NewUserFolder() override { return nullptr; }

private:
  sqlite3* m_pFrameDatabase = nullptr;
};

// The program's library collections: the database set and the seven collection managers, made
// in the order designs, fonts, projects, patterns, canvases, monogram frames, monogram texts and
// loaded in the order patterns, monogram frames, monogram texts, canvases, designs, projects,
// fonts. The program makes one at start-up; the library windows reach it through
// GetLibraryCollections.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CDV_VrimFontList;
class CDV_VrimMyLibraryCollectionViewManager;
class CDV_VrimMyLibraryViewManager;
class CDV_VrimMyLibraryManager;
class CDV_VrimMyLibraryManager_Canvas;
class CDV_VrimMyLibraryManager_Fonts;
class CDV_VrimMyLibraryManager_MonogramFrame;
class CDV_VrimMyLibraryManager_MonogramText;
class CDV_VrimMyLibraryManager_MyLibrary;
class CDV_VrimMyLibraryManager_Patterns;
class CDV_VrimMyLibraryManager_Projects;
class LibraryDatabaseSet;

class CDV_VrimLibraryCollections
{
public:
  // Finds or creates the database set of `key`, opens it and makes the managers (not loaded).
  CDV_VrimLibraryCollections(const void* key, CDV_VrimFontList* fonts);
  ~CDV_VrimLibraryCollections();
  CDV_VrimLibraryCollections(const CDV_VrimLibraryCollections&) = delete;
  CDV_VrimLibraryCollections& operator=(const CDV_VrimLibraryCollections&) = delete;

  // Loads every manager in the start-up order; a second call loads nothing twice.
  void LoadAll();
  bool IsLoaded() const { return m_bLoaded; }

  LibraryDatabaseSet* GetDatabases() const { return m_pDatabases; }
  CDV_VrimMyLibraryManager_MyLibrary* GetDesigns() const { return m_pDesigns.get(); }
  CDV_VrimMyLibraryManager_Fonts* GetFonts() const { return m_pFonts.get(); }
  CDV_VrimMyLibraryManager_Projects* GetProjects() const { return m_pProjects.get(); }
  CDV_VrimMyLibraryManager_Patterns* GetPatterns() const { return m_pPatterns.get(); }
  CDV_VrimMyLibraryManager_Canvas* GetCanvas() const { return m_pCanvas.get(); }
  CDV_VrimMyLibraryManager_MonogramFrame* GetMonogramFrames() const { return m_pFrames.get(); }
  CDV_VrimMyLibraryManager_MonogramText* GetMonogramTexts() const { return m_pTexts.get(); }
  // The seven managers in the order they were made.
  std::vector<CDV_VrimMyLibraryManager*> GetManagers() const;
  // What a library view asks of the collection of a kind (0 designs, 2 projects, 3 patterns,
  // 4 canvases); null for the others. Kept as long as the collections.
  CDV_VrimMyLibraryViewManager* GetViewManager(int64_t kind) const;

private:
  LibraryDatabaseSet* m_pDatabases;
  std::unique_ptr<CDV_VrimMyLibraryManager_MyLibrary> m_pDesigns;
  std::unique_ptr<CDV_VrimMyLibraryManager_Fonts> m_pFonts;
  std::unique_ptr<CDV_VrimMyLibraryManager_Projects> m_pProjects;
  std::unique_ptr<CDV_VrimMyLibraryManager_Patterns> m_pPatterns;
  std::unique_ptr<CDV_VrimMyLibraryManager_Canvas> m_pCanvas;
  std::unique_ptr<CDV_VrimMyLibraryManager_MonogramFrame> m_pFrames;
  std::unique_ptr<CDV_VrimMyLibraryManager_MonogramText> m_pTexts;
  std::vector<std::unique_ptr<CDV_VrimMyLibraryCollectionViewManager>> m_Views;
  bool m_bLoaded = false;
};

// The program's collections (null before start-up made them). Setting takes ownership and frees
// the earlier ones.
CDV_VrimLibraryCollections* GetLibraryCollections();
void SetLibraryCollections(std::unique_ptr<CDV_VrimLibraryCollections> collections);

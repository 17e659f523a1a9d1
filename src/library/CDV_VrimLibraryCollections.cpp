/*
 * Builds the seven collection managers over one shared database set, plus view managers for four
 * of them, and keeps the program's single instance. Construction only opens the databases; the
 * contents come with LoadAll. The instance is null until SetLibraryCollections has been given one.
 */
#include "library/CDV_VrimLibraryCollections.h"

#include "foundation/CDV_LogFile.h"
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryManager_Canvas.h"
#include "library/CDV_VrimMyLibraryManager_Fonts.h"
#include "library/CDV_VrimMyLibraryManager_MonogramFrame.h"
#include "library/CDV_VrimMyLibraryManager_MonogramText.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryManager_Patterns.h"
#include "library/CDV_VrimMyLibraryManager_Projects.h"
#include "library/LibraryDatabaseSet.h"

namespace {

std::unique_ptr<CDV_VrimLibraryCollections>& Collections()
{
  static std::unique_ptr<CDV_VrimLibraryCollections> collections;
  return collections;
}

}  // namespace

CDV_VrimLibraryCollections::CDV_VrimLibraryCollections(const void* key, CDV_VrimFontList* fonts)
{
  // A set already registered for the key is reused. It is held as a plain pointer and the
  // destructor here does not free it.
  m_pDatabases = FindDatabaseSet(key);
  if (m_pDatabases == nullptr)
    m_pDatabases = CreateDatabaseSet(key);
  // A database that fails to open is only logged; the managers are made all the same.
  if (!OpenAll(m_pDatabases))
    WriteProgramLog(GetProgramLog(), "Not every library database could be opened");
  m_pDesigns = std::make_unique<CDV_VrimMyLibraryManager_MyLibrary>(m_pDatabases);
  m_pFonts = std::make_unique<CDV_VrimMyLibraryManager_Fonts>(m_pDatabases, fonts);
  m_pProjects = std::make_unique<CDV_VrimMyLibraryManager_Projects>(m_pDatabases);
  m_pPatterns = std::make_unique<CDV_VrimMyLibraryManager_Patterns>(m_pDatabases);
  m_pCanvas = std::make_unique<CDV_VrimMyLibraryManager_Canvas>(m_pDatabases);
  m_pFrames = std::make_unique<CDV_VrimMyLibraryManager_MonogramFrame>(m_pDatabases);
  m_pTexts = std::make_unique<CDV_VrimMyLibraryManager_MonogramText>(m_pDatabases);
  // Fonts, monogram frames and monogram texts get no view manager, so GetViewManager finds none
  // for them.
  for (CDV_VrimMyLibraryCollection* collection :
       std::initializer_list<CDV_VrimMyLibraryCollection*>{m_pDesigns.get(), m_pProjects.get(),
                                                           m_pPatterns.get(), m_pCanvas.get()})
    m_Views.push_back(std::make_unique<CDV_VrimMyLibraryCollectionViewManager>(collection));
}

CDV_VrimMyLibraryViewManager* CDV_VrimLibraryCollections::GetViewManager(int64_t kind) const
{
  for (const auto& view : m_Views)
    if (view->GetCollection()->GetLibraryKind() == kind)
      return view.get();
  return nullptr;
}

// Defaulted here, where the manager types are complete, as unique_ptr needs for deleting them.
// Members go in reverse order of declaration, so the views are destroyed before the collections
// they were made from.
CDV_VrimLibraryCollections::~CDV_VrimLibraryCollections() = default;

void CDV_VrimLibraryCollections::LoadAll()
{
  if (m_bLoaded)
    return;
  // Set before the loading, so a nested call returns at once; IsLoaded is therefore already true
  // while the managers are still loading.
  m_bLoaded = true;
  for (CDV_VrimMyLibraryManager* manager :
       std::initializer_list<CDV_VrimMyLibraryManager*>{m_pPatterns.get(), m_pFrames.get(), m_pTexts.get(),
                                                        m_pCanvas.get(), m_pDesigns.get(),
                                                        m_pProjects.get(), m_pFonts.get()})
    manager->Load();
}

std::vector<CDV_VrimMyLibraryManager*> CDV_VrimLibraryCollections::GetManagers() const
{
  return {m_pDesigns.get(), m_pFonts.get(), m_pProjects.get(), m_pPatterns.get(),
          m_pCanvas.get(),  m_pFrames.get(), m_pTexts.get()};
}

CDV_VrimLibraryCollections* GetLibraryCollections()
{
  return Collections().get();
}

void SetLibraryCollections(std::unique_ptr<CDV_VrimLibraryCollections> collections)
{
  // Frees the earlier instance, so pointers obtained from GetLibraryCollections before this call
  // no longer hold. Passing null just clears it.
  Collections() = std::move(collections);
}

/*
 * Builds a tree with one folder, filled from the font list instead of from files on disk. Loading
 * binds the index and then makes the folder; a rebuild empties index and tree before taking the
 * same path again.
 */
#include "library/CDV_VrimMyLibraryManager_Fonts.h"

#include "library/CDV_VrimLibraryIndex.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"

CDV_VrimMyLibraryManager_Fonts::CDV_VrimMyLibraryManager_Fonts(LibraryDatabaseSet* databases,
                                                               CDV_VrimFontList* fonts)
    : CDV_VrimMyLibraryManager(databases), m_pFonts(fonts)
{
}

bool CDV_VrimMyLibraryManager_Fonts::OpenLibrary()
{
  BindIndex("Fonts");
  BuildTree();
  return true;
}

bool CDV_VrimMyLibraryManager_Fonts::BuildTree()
{
  // The folder pointer doubles as the mark that the fonts were added; the build count rises on
  // each call all the same.
  if (m_pSystemFonts == nullptr)
  {
    m_pSystemFonts = new CDV_VrimFileEntryFolder("System Fonts");
    m_pRoot->AddChild(m_pSystemFonts, 0);
    AddSystemFonts();
  }
  ++m_nBuildCount;
  return true;
}

bool CDV_VrimMyLibraryManager_Fonts::ClearTree()
{
  // The search result and the current folder may refer to entries about to be removed, so both are
  // let go first. Resetting m_pSystemFonts afterwards makes the next BuildTree fill the tree
  // again.
  DropSearchResult();
  m_pCurrentFolder = m_pRoot;
  m_pRoot->RemoveAllChildren(kDV_EntryFiles | kDV_EntryFolders);
  m_pSystemFonts = nullptr;
  return true;
}

bool CDV_VrimMyLibraryManager_Fonts::RebuildTree()
{
  if (m_pIndex != nullptr)
    m_pIndex->DeleteAll();
  ClearTree();
  return BuildTree();
}

bool CDV_VrimMyLibraryManager_Fonts::AddSystemFonts()
{
  CDV_VrimFontList* fonts = m_pFonts != nullptr ? m_pFonts : CDV_VrimFont::GetCurrentFontList();
  if (fonts == nullptr || m_pSystemFonts == nullptr)
    return false;
  // The rows are written as one batch, ended below only if it was begun.
  const bool batch = m_pIndex != nullptr && m_pIndex->BeginBatch();
  for (CDV_VrimFont* font : fonts->GetList(kVrimFontListAll))
  {
    auto* entry = new CDV_VrimFileEntryFolderFont;
    // A font the entry cannot take is left out and the loop goes on.
    if (!entry->SetFont(font))
    {
      delete entry;
      continue;
    }
    if (entry->IsContentFont() && m_pIndex != nullptr)
      m_pIndex->InsertEntry(entry, 0);
    m_pSystemFonts->AddChild(entry, 0);
  }
  if (batch)
    m_pIndex->EndBatch();
  return true;
}

bool CDV_VrimMyLibraryManager_Fonts::ListFontFileIds(std::vector<int64_t>& ids)
{
  return m_pIndex != nullptr && m_pIndex->ListFileIds(ids, kDV_IndexTypeFont);
}

// The font collection: every installed font under "System Fonts"; content fonts are indexed in
// "Fonts".
#pragma once

#include <vector>

#include "library/CDV_VrimMyLibraryManager.h"

class CDV_VrimFontList;

class CDV_VrimMyLibraryManager_Fonts : public CDV_VrimMyLibraryManager
{
public:
  // `fonts` is the program's font list (null: the current one at load time).
  explicit CDV_VrimMyLibraryManager_Fonts(LibraryDatabaseSet* databases,
                                          CDV_VrimFontList* fonts = nullptr);

  int64_t GetLibraryKind() const override { return 1; }
  bool OpenLibrary() override;

  // Makes "System Fonts" when missing and fills it; a second call adds nothing.
  bool BuildTree();
  // Forgets every font row and entry, then builds the tree anew.
  bool RebuildTree();
  bool ClearTree();
  // One entry per font of the complete list, in list order; content fonts get a row.
  bool AddSystemFonts();
  // Appends the content ids of the indexed fonts.
  bool ListFontFileIds(std::vector<int64_t>& ids);
  CDV_VrimFileEntry* GetSystemFontsFolder() const { return m_pSystemFonts; }
  void SetFontList(CDV_VrimFontList* fonts) { m_pFonts = fonts; }

private:
  CDV_VrimFontList* m_pFonts;
  CDV_VrimFileEntry* m_pSystemFonts = nullptr;
};

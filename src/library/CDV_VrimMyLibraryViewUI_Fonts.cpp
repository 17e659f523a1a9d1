/*
 * Supplies the fonts tab's operations that need no list or glyph pane, and leaves filling and
 * clearing the list to a derived view. Fonts and glyph insertion come from the library host and
 * content ids from the fonts manager; where either is null, the step that needs it is skipped or
 * the answer is 0 or an empty list. The three numbered refreshes share RefreshFontKind and differ
 * only in the kind they pass.
 */
#include "library/CDV_VrimMyLibraryViewUI_Fonts.h"

#include <cstring>

#include "library/CDV_VrimMyLibraryHost.h"
#include "library/CDV_VrimMyLibraryManager_Fonts.h"
#include "text/CDV_VrimFont.h"

// Case counts, null fonts are skipped and the first match wins: in a list of null, "Sans", "Sans",
// the name "Sans" gives 1 and "sans" gives -1.
int64_t FindFontIndex(const std::vector<CDV_VrimFont*>& fonts, const char* name)
{
  if (name == nullptr || name[0] == 0)
    return -1;
  for (size_t i = 0; i < fonts.size(); ++i) {
    const char* fontName = fonts[i] != nullptr ? fonts[i]->GetName().GetBuffer() : nullptr;
    if (fontName != nullptr && std::strcmp(fontName, name) == 0)
      return static_cast<int64_t>(i);
  }
  return -1;
}

CDV_VrimMyLibraryViewUI_Fonts::CDV_VrimMyLibraryViewUI_Fonts(CDV_VrimMyLibraryUI* window, void* workspace,
                                                             const char* title, CDV_VrimMyLibraryManager_Fonts* fonts)
    : CDV_VrimMyLibraryViewUI(window, workspace, title), m_pFontsManager(fonts)
{
  // The base builds the split preference key from this field, not from GetLibraryKind, so the tree
  // width is kept under the fonts kind only if it is set here.
  m_nViewKind = kVrimLibraryViewFonts;
}

CDV_VrimMyLibraryViewUI_Fonts::~CDV_VrimMyLibraryViewUI_Fonts() = default;

void CDV_VrimMyLibraryViewUI_Fonts::PlaceObjects(CDV_VrimObject* item)
{
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  if (item != nullptr && host != nullptr)
    host->InsertGlyph(item);
}

int64_t CDV_VrimMyLibraryViewUI_Fonts::OnMenuCommand(int64_t code)
{
  if (code == kVrimCommandReloadFonts)
    return 1;
  if (code == kVrimCommandLoadFontFile) {
    // The panel is modal: a chosen font has joined the program's fonts when it returns.
    CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
    // The answer is 1 even when no font was loaded: it means the command was handled, not that it
    // succeeded.
    if (host != nullptr && host->LoadFontFile())
      RelistIfStale();
    return 1;
  }
  return CDV_VrimMyLibraryViewUI::OnMenuCommand(code);
}

bool CDV_VrimMyLibraryViewUI_Fonts::CopyFileToFolder(const CDV_Path& path, CDV_VrimFileEntry* folder)
{
  (void)path, (void)folder;
  return false;
}

bool CDV_VrimMyLibraryViewUI_Fonts::AddToFavorites(CDV_VrimFileEntry* entry, bool refreshTree)
{
  (void)entry, (void)refreshTree;
  return false;
}

bool CDV_VrimMyLibraryViewUI_Fonts::RemoveFromFavorites(CDV_VrimFileEntry* entry)
{
  (void)entry;
  return false;
}

bool CDV_VrimMyLibraryViewUI_Fonts::SelectFile(const CDV_Path& path, uint64_t flags)
{
  (void)path, (void)flags;
  return true;
}

bool CDV_VrimMyLibraryViewUI_Fonts::LoadFontList()
{
  // Without a manager the tree is not built, but the list is still filled.
  if (m_pFontsManager != nullptr)
    m_pFontsManager->BuildTree();
  FillFontList(kVrimFontListKindAll);
  return true;
}

int64_t CDV_VrimMyLibraryViewUI_Fonts::GetFileIds(std::vector<int64_t>& ids)
{
  // Only this call's ids count: with 2 there before and 5 afterwards the answer is 3.
  const size_t before = ids.size();
  if (m_pFontsManager == nullptr || !m_pFontsManager->ListFontFileIds(ids))
    return 0;
  return static_cast<int64_t>(ids.size() - before);
}

bool CDV_VrimMyLibraryViewUI_Fonts::SelectFontEntry(const CDV_VrimTextStyle* style)
{
  (void)style;
  return false;
}

bool CDV_VrimMyLibraryViewUI_Fonts::RefreshFontKind(int64_t kind)
{
  if (GetFontListKind() != kind)
    return false;
  // The glyph pane is emptied before ClearFontList removes the entries it may be showing, and once
  // more after the filling so that it ends up empty.
  ShowFolder(nullptr);
  ClearFontList();
  FillFontList(kind);
  ShowFolder(nullptr);
  return true;
}

bool CDV_VrimMyLibraryViewUI_Fonts::RefreshFontKind1()
{
  return RefreshFontKind(kVrimFontListKindFavorites);
}

bool CDV_VrimMyLibraryViewUI_Fonts::RefreshFontKind2()
{
  return RefreshFontKind(kVrimFontListKindProject);
}

bool CDV_VrimMyLibraryViewUI_Fonts::RefreshFontKind3()
{
  return RefreshFontKind(kVrimFontListKindRecent);
}

int64_t CDV_VrimMyLibraryViewUI_Fonts::GetFontListKind()
{
  // A view that can show other kinds has to override this; with the fixed answer here the three
  // numbered refreshes return false without touching the list.
  return kVrimFontListKindAll;
}

void CDV_VrimMyLibraryViewUI_Fonts::SetPreviewOnly(bool previewOnly)
{
  (void)previewOnly;
}

std::vector<CDV_VrimFont*> CDV_VrimMyLibraryViewUI_Fonts::FontsOfKind(int64_t kind)
{
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  return host != nullptr ? host->GetFontList(static_cast<int>(kind)) : std::vector<CDV_VrimFont*>{};
}

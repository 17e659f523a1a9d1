// The fonts tab's behaviour: it lists one of the workspace's font lists (every font, the
// favourite fonts, the fonts the project uses, the recent fonts), shows the glyphs of the chosen
// font, marks the text style's font, adds and removes favourite fonts and places a pressed glyph,
// all through the library host. The fonts view (CDV_VrimMyLibraryView_Fonts) owns the list and
// glyph panes and answers the operations that need them.
#pragma once

#include <cstdint>
#include <vector>

#include "library/internal/CDV_VrimMyLibraryViewUI.h"

class CDV_VrimFont;
class CDV_VrimMyLibraryManager_Fonts;
class CDV_VrimTextStyle;

// The font list kinds the fonts tab shows.
inline constexpr int64_t kVrimFontListKindAll = 0;
inline constexpr int64_t kVrimFontListKindFavorites = 1;
inline constexpr int64_t kVrimFontListKindProject = 2;
inline constexpr int64_t kVrimFontListKindRecent = 3;

// Tab menu commands the fonts tab handles.
inline constexpr int64_t kVrimCommandReloadFonts = DV_FourCC("mLRl");
inline constexpr int64_t kVrimCommandLoadFontFile = DV_FourCC("mFld");

// The position of the first font named exactly `name` among the fonts; -1 when none is (or for
// no name).
int64_t FindFontIndex(const std::vector<CDV_VrimFont*>& fonts, const char* name);

class CDV_VrimMyLibraryViewUI_Fonts : public CDV_VrimMyLibraryViewUI
{
public:
  // `fonts` is the font collection, which indexes the content fonts (not owned; may be null).
  CDV_VrimMyLibraryViewUI_Fonts(CDV_VrimMyLibraryUI* window, void* workspace, const char* title,
                                CDV_VrimMyLibraryManager_Fonts* fonts);
  ~CDV_VrimMyLibraryViewUI_Fonts() override;

  int64_t GetLibraryKind() override { return kVrimLibraryViewFonts; }
  // A glyph goes onto the current page through the host's InsertGlyph; nothing for none.
  void PlaceObjects(CDV_VrimObject* item) override;
  // "mLRl" is handled and does nothing (the font lists are the workspace's); "mFld" offers font
  // files to load through the host, and the list follows the fonts loaded. 1 for those, 0 for
  // any other code.
  int64_t OnMenuCommand(int64_t code) override;
  // Nothing to let go of: the list's fonts are the workspace's.
  bool Unload() override { return true; }
  // A font pane takes no files, keeps no favourites folder and opens nothing.
  bool CopyFileToFolder(const CDV_Path& path, CDV_VrimFileEntry* folder) override;
  bool AddToFavorites(CDV_VrimFileEntry* entry, bool refreshTree) override;
  bool RemoveFromFavorites(CDV_VrimFileEntry* entry) override;
  bool SelectFile(const CDV_Path& path, uint64_t flags) override;
  bool ReloadTestFolder() override { return true; }

  // ---- the fonts tab's own operations, in order
  // Builds the collection's "System Fonts" folder when there is none, then lists every font.
  virtual bool LoadFontList();
  // Appends the content ids of the collection's indexed fonts; their number (0 without a
  // collection or when the index cannot answer).
  virtual int64_t GetFileIds(std::vector<int64_t>& ids);
  // Selects the row of the style's font in the list shown and shows its glyphs; false (no row
  // selected, no glyphs) for no style or a font the list does not hold.
  virtual bool SelectFontEntry(const CDV_VrimTextStyle* style);
  // When the list shows that kind: empties the glyph pane, lists the kind anew and empties the
  // glyph pane again; false when another kind is shown.
  virtual bool RefreshFontKind1();
  virtual bool RefreshFontKind2();
  virtual bool RefreshFontKind3();
  // The font list kind the list shows.
  virtual int64_t GetFontListKind();
  // While set, choosing a font in the list only shows its glyphs.
  virtual void SetPreviewOnly(bool previewOnly);

  // Lists the fonts anew when the program's fonts are no longer those the list was filled
  // from; whether it did (false here: no list).
  virtual bool RelistIfStale() { return false; }

  // The fonts of a list kind from the host (none without a host).
  static std::vector<CDV_VrimFont*> FontsOfKind(int64_t kind);
  CDV_VrimMyLibraryManager_Fonts* GetFontsManager() const { return m_pFontsManager; }

protected:
  // Empties the list and fills it with the fonts of the kind (the view's list pane).
  virtual void FillFontList(int64_t kind) = 0;
  // Empties the list (its rows' font entries go).
  virtual void ClearFontList() = 0;
  bool RefreshFontKind(int64_t kind);

  CDV_VrimMyLibraryManager_Fonts* m_pFontsManager;
};

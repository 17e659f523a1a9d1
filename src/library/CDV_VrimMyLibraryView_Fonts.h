// The fonts tab of the library window: the list of one of the workspace's font lists on the left
// (the filter picks every font, the favourites or the project's fonts, or jumps to a letter; the
// button adds the chosen font to the favourites or, while they are shown, removes it), the split
// bar, and the glyphs of the chosen font on the right; a pressed glyph goes onto the current page
// through the library host. The view menu offers "Load Font".
#pragma once

#include <functional>
#include <vector>

#include "library/CDV_VrimMyLibraryThumbView_Fonts.h"
#include "library/internal/CDV_VrimMyLibraryTreeView_Fonts.h"
#include "library/CDV_VrimMyLibraryViewUI_Fonts.h"

class CDV_VrimFontList;
class CDV_VrimMyLibraryManager_Fonts;

inline constexpr const char* kDV_FontsViewLayout = "CDVNS_VrimMyLibraryView_Fonts_NSViewController";
constexpr int64_t kDV_FontsViewDialogId = 2184;
constexpr int kDV_FontsViewTitleId = 1242;
constexpr int64_t kDV_FontsTreeWidth = 240;
inline constexpr const char* kDV_FontsViewMenu = "IDR_BMENU_FONTS";

class CDV_VrimMyLibraryView_Fonts;

// The fonts tree pane of this view: a chosen row's font goes to the selected text (unless the
// pane only previews) and its glyphs show.
class CDV_VrimMyLibraryFontListPane : public CDV_VrimMyLibraryTreeView_Fonts
{
public:
  explicit CDV_VrimMyLibraryFontListPane(CDV_VrimMyLibraryView_Fonts* view);
  // The pane, then the list's choice goes to the view.
  bool OnInitDialog() override;

private:
  CDV_VrimMyLibraryView_Fonts* m_pFontsView;
};

class CDV_VrimMyLibraryView_Fonts : public CDV_VrimMyLibraryViewUI_Fonts
{
public:
  // `fonts` is the program's font collection (not owned; null: none).
  CDV_VrimMyLibraryView_Fonts(CDV_VrimMyLibraryUI* window, void* workspace, const char* title,
                              CDV_VrimMyLibraryManager_Fonts* fonts);
  ~CDV_VrimMyLibraryView_Fonts() override;

  // The menu, the list pane, the split bar and the glyph pane. The fonts are listed when the
  // view is first shown (listing the installed fonts takes a while).
  bool OnInitDialog() override;
  CDV_VrimMyLibraryTreeView* GetTreeView() override { return &m_ListPane; }
  CDV_Dialog* GetThumbView() override { return &m_GlyphPane; }
  // The glyph pane is emptied, the list cleared, the collection rebuilt (a collection built
  // before the program listed its fonts takes them from the font source first) and the list
  // filled with the kind it shows.
  bool Reload() override;
  // The glyph pane and the list are emptied and the collection forgets its fonts.
  bool Clear() override;
  // The entry (a font row's entry) shows in the glyph pane; null shows nothing.
  void ShowFolder(CDV_VrimFileEntry* entry) override;
  // The tab menu as every view prepares it; the fonts view's own menu has no items before the
  // separator that comes with "Load Font", so that separator goes.
  void UpdateTabMenu(CDV_Menu* menu) override;
  // The font of the list's chosen row joins, or leaves, the favourite fonts through the host.
  void AddSelectedFontToFavorites() override;
  void RemoveSelectedFontFromFavorites() override;
  bool SelectFontEntry(const CDV_VrimTextStyle* style) override;
  int64_t GetFontListKind() override { return m_ListPane.GetFontFilter(); }
  void SetPreviewOnly(bool previewOnly) override { m_ListPane.SetPreviewOnly(previewOnly); }
  // Where the program's installed fonts come from without a host (the application installs it).
  static void SetFontSource(std::function<CDV_VrimFontList*()> source);
  // The window shows the view: the fonts are listed the first time, and again when the
  // program's fonts changed since (a font was installed, the fonts were read again).
  void OnViewNotification() override;
  // When the program's fonts are no longer those the list was filled from (the workspace
  // rebuilt its font list, which may free the records the rows stand for), the view reloads;
  // whether it did. Every use of a row asks first.
  bool RelistIfStale() override;
  // Shows the font of the list's row in the glyph pane (a row outside the list shows nothing).
  void ShowFontOfRow(int64_t row);
  // The list's rows.
  int64_t GetFontCount() { return m_ListPane.m_listFonts.GetItemCount(); }

  CDV_VrimMyLibraryFontListPane& GetListPane() { return m_ListPane; }
  CDV_VrimMyLibraryThumbView_Fonts& GetGlyphPane() { return m_GlyphPane; }

protected:
  void ShowInThumbPane(CDV_VrimFileEntry* folder) override;
  void FillFontList(int64_t kind) override;
  void ClearFontList() override;

private:
  // The font of the list's chosen row, or null.
  CDV_VrimFont* SelectedFont();

  bool m_bListed = false;
  // Every font of the program when the list was last filled.
  std::vector<CDV_VrimFont*> m_ListedAll;
  CDV_VrimMyLibraryFontListPane m_ListPane;
  CDV_VrimMyLibraryThumbView_Fonts m_GlyphPane;
};

// Declares the layouts of the view and its glyph pane.
bool DeclareFontsView();

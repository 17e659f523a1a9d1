// The fonts view's tree pane: a list of fonts instead of a folder tree, a filter (all fonts,
// favourite fonts, the fonts of the project, then the letters "A" to "Z" that jump to the first
// font of that letter) and a button that adds the chosen font to the favourites or, while the
// favourites are shown, removes it. Deleting a font folder moves it to the Trash.
#pragma once

#include <string>
#include <vector>

#include "library/internal/CDV_VrimControlMyLibraryListView_Fonts.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_VrimFont;

inline constexpr const char* kVrimFontsTreeLayout = "CDVNS_VrimMyLibraryTreeView_Fonts_NSViewController";
inline constexpr int64_t kVrimFontsTreeDialogId = 2182;
inline constexpr int64_t kVrimFontFilterId = DV_FourCC("mFvw");
inline constexpr int64_t kVrimButtonFavoriteFont = DV_FourCC("bAfv");
// The filter's first three entries.
inline constexpr int64_t kVrimFontFilterAll = 0;
inline constexpr int64_t kVrimFontFilterFavorites = 1;
inline constexpr int64_t kVrimFontFilterProject = 2;

class CDV_VrimMyLibraryTreeView_Fonts : public CDV_VrimMyLibraryTreeView
{
public:
  explicit CDV_VrimMyLibraryTreeView_Fonts(CDV_VrimMyLibraryViewUI* view);
  ~CDV_VrimMyLibraryTreeView_Fonts() override;

  // Binds the filter, the button and the list; the filter holds the three lists and "A" to "Z".
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;
  CDV_VrimControlMyLibraryTree* GetTreeControl() override { return &m_Tree; }

  // The filter, which is the font list kind the list shows: 0 all fonts, 1 favourites, 2 the
  // project's fonts.
  int64_t GetFontFilter() const { return m_nFilter; }
  // A list entry reloads the view with that list; a letter first returns to all fonts (when
  // another list is shown), then shows the first font of that letter.
  void OnFontFilterChanged(int64_t index);
  // The names of every font and of the fonts the list shows now (the fonts view gives them),
  // with the shown fonts themselves when the view has them (not owned; row by row).
  void SetFontNames(std::vector<std::string> allFonts, std::vector<std::string> shown,
                    std::vector<CDV_VrimFont*> shownFonts = {});
  // One row, with its own font entry, per font of the shown list (the fonts must outlive the
  // rows); `allFonts` are the names of every font, for the letters.
  void SetFonts(const std::vector<CDV_VrimFont*>& fonts, std::vector<std::string> allFonts);
  // Empties the list (the rows' entries go with them).
  void ClearFonts();
  // The font entry of the list's row; null when the row has none.
  CDV_VrimFileEntryFolderFont* GetRowEntry(int64_t row) const { return m_listFonts.GetFontEntry(row); }
  // The font of the list's row; null outside the list or for a row without a font.
  CDV_VrimFont* GetRowFont(int64_t row) const;
  // The fonts of the list's rows, row by row.
  const std::vector<CDV_VrimFont*>& GetShownFonts() const { return m_ShownFonts; }
  // The list's first selected row; -1 for none.
  int64_t GetSelectedRow() const;
  // The chosen row's font goes to the design's selected text (through the library host, flags
  // 12) unless applying is switched off.
  void OnFontPicked();
  void SetApplyOnPick(bool apply) { m_bApplyOnPick = apply; }
  // While set, choosing a font only shows its glyphs (nothing is applied).
  void SetPreviewOnly(bool previewOnly) { m_bApplyOnPick = !previewOnly; }
  bool IsPreviewOnly() const { return !m_bApplyOnPick; }

  CDV_VrimControlMyLibraryListView_Fonts m_listFonts;  // "lvFl"
  CDV_VrimControlMyLibraryTree_Fonts m_Tree;   // not bound to a view
  CDV_ControlDropList m_listFilter;            // "mFvw"
  CDV_ControlButton m_buttonFavorite;          // "bAfv"

private:
  // The button's picture for the filter.
  void ShowFavoriteImage();

  int64_t m_nFilter = kVrimFontFilterAll;
  std::vector<std::string> m_AllFonts;
  std::vector<CDV_VrimFont*> m_ShownFonts;
  bool m_bApplyOnPick = true;
};

// The fonts tab of the library window: the list of the program's fonts on the left and the glyphs
// of the chosen font on the right; a pressed glyph goes onto the current page through the library
// host. The list shows every font (the favourite and project font lists are not offered here:
// their filter and the favourite button stay off).
#pragma once

#include <functional>
#include <vector>

#include "library/CDV_VrimMyLibraryThumbView_Fonts.h"
#include "library/CDV_VrimMyLibraryTreeView_Fonts.h"
#include "library/CDV_VrimMyLibraryViewUI.h"

class CDV_VrimFontList;
class CDV_VrimMyLibraryManager_Fonts;

inline constexpr const char* kDV_FontsViewLayout = "CDVNS_VrimMyLibraryView_Fonts_NSViewController";
constexpr int64_t kDV_FontsViewDialogId = 2184;
constexpr int kDV_FontsViewTitleId = 1242;
constexpr int64_t kDV_FontsTreeWidth = 240;

class CDV_VrimMyLibraryView_Fonts;

// The fonts tree pane of this view: a chosen row's font goes to the selected text and its glyphs
// show.
class CDV_VrimMyLibraryFontListPane : public CDV_VrimMyLibraryTreeView_Fonts
{
public:
  explicit CDV_VrimMyLibraryFontListPane(CDV_VrimMyLibraryView_Fonts* view);
  // The pane, then the list's choice goes to the view; the filter and the favourite button
  // stay off.
  bool OnInitDialog() override;

private:
  CDV_VrimMyLibraryView_Fonts* m_pFontsView;
};

class CDV_VrimMyLibraryView_Fonts : public CDV_VrimMyLibraryViewUI
{
public:
  // `fonts` is the program's font collection (not owned; null: an empty list).
  CDV_VrimMyLibraryView_Fonts(CDV_VrimMyLibraryUI* window, void* workspace, const char* title,
                              CDV_VrimMyLibraryManager_Fonts* fonts);
  ~CDV_VrimMyLibraryView_Fonts() override;

  // The list pane, the split bar and the glyph pane, then the fonts in the list.
  bool OnInitDialog() override;
  int64_t GetLibraryKind() override { return kVrimLibraryViewFonts; }
  CDV_VrimMyLibraryTreeView* GetTreeView() override { return &m_ListPane; }
  CDV_Dialog* GetThumbView() override { return &m_GlyphPane; }
  // The list shows every font of the collection again (a collection built before the program
  // listed its fonts takes them from the font source first).
  bool Reload() override;
  // Where the program's installed fonts come from (the application installs it).
  static void SetFontSource(std::function<CDV_VrimFontList*()> source);
  // The window shows the view: the fonts are listed the first time.
  void OnViewNotification() override;
  bool Clear() override;
  // Shows the font of the list's row in the glyph pane (a row outside the list shows nothing).
  void ShowFontOfRow(int64_t row);

  const std::vector<CDV_VrimFileEntry*>& GetFontEntries() const { return m_Fonts; }
  CDV_VrimMyLibraryFontListPane& GetListPane() { return m_ListPane; }
  CDV_VrimMyLibraryThumbView_Fonts& GetGlyphPane() { return m_GlyphPane; }

protected:
  void ShowInThumbPane(CDV_VrimFileEntry* folder) override;

private:
  CDV_VrimMyLibraryManager_Fonts* m_pFontsManager;
  std::vector<CDV_VrimFileEntry*> m_Fonts;  // the list's rows, not owned
  bool m_bListed = false;
  CDV_VrimMyLibraryFontListPane m_ListPane;
  CDV_VrimMyLibraryThumbView_Fonts m_GlyphPane;
};

// Declares the layouts of the view and its glyph pane.
bool DeclareFontsView();

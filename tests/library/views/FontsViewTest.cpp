// The fonts tab over a host's font lists: the filter lists every font, the favourites or the
// project's fonts; the favourite button adds and removes the chosen font; the text style's font
// is selected with its glyphs; a list is listed anew only while it is shown; previewing applies
// nothing; the view menu offers "Load Font"; a pressed glyph goes to the host.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <algorithm>
#include <functional>
#include <memory>

#include "LibraryPaneTestSupport.h"
#include "TextTestFonts.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "support/FakeEditingHost.h"
#include "library/CDV_VrimMyLibraryUI.h"
#include "library/CDV_VrimMyLibraryView_Fonts.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextStyle.h"
#include "ui/CDV_Menu.h"

namespace libviews {
namespace {

// The workspace as the fonts tab sees it: its font list, favourites and project fonts by name;
// a changed favourites list is reported to the fonts tab as the workspace reports it.
class FontsHost : public vrimtest::FakeEditingHost, public CDV_VrimMyLibraryHost
{
public:
  bool OpenLibraryProject(const CDV_Path&) override { return false; }
  bool AddObjectsToPage(const std::vector<CDV_VrimObject*>&, uint64_t) override { return false; }
  bool ApplyFont(CDV_VrimFont* font, uint64_t flags) override
  {
    applied.push_back(font->GetName().GetBuffer() + std::string("/") + std::to_string(flags));
    return true;
  }
  void BeginUndoStep() override {}
  void EndUndoStep() override {}
  std::vector<CDV_VrimFont*> GetFontList(int kind) override
  {
    if (kind == 0)
      return fonts->GetList(0);
    std::vector<CDV_VrimFont*> found;
    for (const std::string& name : kind == 1 ? favourites : project)
      if (CDV_VrimFont* font = fonts->FindFont(CDV_String(name.c_str()), 0))
        found.push_back(font);
    return found;
  }
  bool AddFavoriteFont(const char* name) override { return Change(name, true); }
  bool RemoveFavoriteFont(const char* name) override { return Change(name, false); }
  // The panel's chosen font joins the fonts (the font list is read again).
  bool LoadFontFile() override
  {
    ++fontPanels;
    if (loaded != nullptr)
      fonts = loaded;
    return true;
  }
  bool InsertGlyph(CDV_VrimObject* glyph) override { return glyphs.push_back(glyph), true; }

  bool Change(const char* name, bool add)
  {
    auto at = std::find(favourites.begin(), favourites.end(), name);
    if (add == (at != favourites.end()))
      return false;
    if (add) {
      favourites.push_back(name);
      std::sort(favourites.begin(), favourites.end());
    } else {
      favourites.erase(at);
    }
    if (window != nullptr)
      refreshed.push_back(dynamic_cast<CDV_VrimMyLibraryViewUI_Fonts*>(window->GetFontPane())->RefreshFontKind1());
    return true;
  }

  CDV_VrimFontList* fonts = nullptr;
  CDV_VrimFontList* loaded = nullptr;
  CDV_VrimMyLibraryUI* window = nullptr;
  std::vector<std::string> favourites{"DejaVu Serif Book"};
  std::vector<std::string> project{"DejaVu Sans Bold", "DejaVu Serif Book"};
  std::vector<std::string> applied;
  std::vector<bool> refreshed;
  std::vector<CDV_VrimObject*> glyphs;
  int fontPanels = 0;
};

class FontsViewTest : public LibraryPaneTest
{
protected:
  void SetUp() override
  {
    LibraryPaneTest::SetUp();
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    ASSERT_TRUE(DeclareFontsView());
    m_Fonts.LoadFiles({CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf")),
                       CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf")),
                       CDV_Path(vrimtest::TextTestFontFile("DejaVuSans-Bold.ttf"))},
                      false);
    m_Fonts.SortAndRemoveDuplicates();
    m_Host.fonts = &m_Fonts;
    m_Host.window = &m_Window;
    SetMyLibraryHost(&m_Host);
    m_View = std::make_unique<CDV_VrimMyLibraryView_Fonts>(&m_Window, nullptr, "Fonts", nullptr);
    const DV_RECT rect{0, 0, 640, 420};
    ASSERT_TRUE(m_View->CreateChildFromNib(GetAppInstance(), kDV_FontsViewLayout, DV_FourCC("vVew"), &rect, nullptr,
                                           kDV_FontsViewDialogId, false));
    m_Window.AddView(m_View.get());
    m_View->OnViewNotification();
  }
  void TearDown() override
  {
    m_View.reset();
    SetMyLibraryHost(nullptr);
    LibraryPaneTest::TearDown();
  }
  CDV_VrimMyLibraryFontListPane& Pane() { return m_View->GetListPane(); }
  std::vector<std::string> Rows()
  {
    std::vector<std::string> names;
    for (int64_t row = 0; row < Pane().m_listFonts.GetItemCount(); ++row)
      names.push_back(Pane().m_listFonts.GetItemText(row, 0));
    return names;
  }
  // The title of the font the glyph pane shows, "" for none.
  std::string Shown()
  {
    CDV_VrimFileEntry* font = m_View->GetGlyphPane().GetCurrentFolder();
    return font != nullptr && font->m_strTitle.GetBuffer() != nullptr ? font->m_strTitle.GetBuffer() : "";
  }
  void Choose(const std::string& name)
  {
    const std::vector<std::string> rows = Rows();
    const auto at = std::find(rows.begin(), rows.end(), name);
    ASSERT_NE(at, rows.end()) << name;
    Pane().m_listFonts.OnUserSelection({at - rows.begin()});
  }

  CDV_VrimFontList m_Fonts;
  FontsHost m_Host;
  CDV_VrimMyLibraryUI m_Window{nullptr};
  std::unique_ptr<CDV_VrimMyLibraryView_Fonts> m_View;
};

TEST_F(FontsViewTest, TheFilterListsEachKindOfTheHostsFontLists)
{
  EXPECT_TRUE(Pane().m_listFilter.IsEnabled());
  EXPECT_TRUE(Pane().m_buttonFavorite.IsEnabled());
  const struct
  {
    int64_t entry;
    std::vector<std::string> rows;
  } cases[] = {
      {0, {"DejaVu Sans Bold", "DejaVu Sans Book", "DejaVu Serif Book"}},
      {1, {"DejaVu Serif Book"}},
      {2, {"DejaVu Sans Bold", "DejaVu Serif Book"}},
      {0, {"DejaVu Sans Bold", "DejaVu Sans Book", "DejaVu Serif Book"}},
  };
  for (const auto& c : cases) {
    Pane().m_listFilter.SetCurSel(c.entry);
    Pane().OnCommand(kVrimFontFilterId, nullptr);
    EXPECT_EQ(m_View->GetFontListKind(), c.entry);
    EXPECT_EQ(Rows(), c.rows) << c.entry;
    EXPECT_EQ(Shown(), "") << c.entry;
  }
}

TEST_F(FontsViewTest, TheButtonAddsTheChosenFontAndRemovesItWhileTheFavouritesShow)
{
  Choose("DejaVu Sans Book");
  EXPECT_EQ(Shown(), "DejaVu Sans Book");
  EXPECT_EQ(m_Host.applied, (std::vector<std::string>{"DejaVu Sans Book/12"}));
  Pane().OnCommand(kVrimButtonFavoriteFont, nullptr);
  EXPECT_EQ(m_Host.favourites, (std::vector<std::string>{"DejaVu Sans Book", "DejaVu Serif Book"}));
  // All fonts are shown: the changed favourites do not list anything anew.
  EXPECT_EQ(m_Host.refreshed, (std::vector<bool>{false}));
  EXPECT_EQ(Shown(), "DejaVu Sans Book");

  Pane().OnFontFilterChanged(kVrimFontFilterFavorites);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Book", "DejaVu Serif Book"}));
  Choose("DejaVu Serif Book");
  Pane().OnCommand(kVrimButtonFavoriteFont, nullptr);
  EXPECT_EQ(m_Host.favourites, (std::vector<std::string>{"DejaVu Sans Book"}));
  EXPECT_EQ(m_Host.refreshed, (std::vector<bool>{false, true}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Book"}));
  EXPECT_EQ(Shown(), "");
  // Without a chosen row the button changes nothing.
  Pane().OnCommand(kVrimButtonFavoriteFont, nullptr);
  EXPECT_EQ(m_Host.favourites, (std::vector<std::string>{"DejaVu Sans Book"}));
}

// Another filter keeps the chosen font chosen, with its glyphs, while it lists it; a font the new
// list leaves out leaves the glyph pane empty, without the font's name over it.
TEST_F(FontsViewTest, TheChosenFontStaysChosenWhileTheFilterListsIt)
{
  Choose("DejaVu Serif Book");
  const struct
  {
    int64_t filter;
    const char* shown;
  } cases[] = {
      {kVrimFontFilterFavorites, "DejaVu Serif Book"},
      {kVrimFontFilterProject, "DejaVu Serif Book"},
      {kVrimFontFilterAll, "DejaVu Serif Book"},
  };
  for (const auto& c : cases) {
    Pane().OnFontFilterChanged(c.filter);
    EXPECT_EQ(Shown(), c.shown) << c.filter;
    EXPECT_EQ(m_View->GetGlyphPane().GetInfoText(), c.shown) << c.filter;
    const int64_t row = Pane().GetSelectedRow();
    ASSERT_GE(row, 0) << c.filter;
    EXPECT_EQ(Pane().m_listFonts.GetItemText(row, 0), c.shown);
  }
  Choose("DejaVu Sans Book");
  Pane().OnFontFilterChanged(kVrimFontFilterFavorites);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(m_View->GetGlyphPane().GetInfoText(), "");
  EXPECT_EQ(Pane().GetSelectedRow(), -1);
}

TEST_F(FontsViewTest, TheWindowSelectsTheTextStylesFontInTheShownList)
{
  CDV_VrimTextStyle style;
  const struct
  {
    int64_t kind;
    const char* font;
    int64_t answer;
    std::vector<int64_t> selected;
    std::string shown;
  } cases[] = {
      {0, "DejaVu Serif Book", 1, {2}, "DejaVu Serif Book"},
      {0, "DejaVu Sans Book", 1, {1}, "DejaVu Sans Book"},
      {0, "dejavu sans book", 0, {}, ""},
      {1, "DejaVu Serif Book", 1, {0}, "DejaVu Serif Book"},
      {1, "DejaVu Sans Bold", 0, {}, ""},
      {2, "DejaVu Sans Bold", 1, {0}, "DejaVu Sans Bold"},
  };
  for (const auto& c : cases) {
    Pane().OnFontFilterChanged(c.kind);
    style.GetFont().SetNames(CDV_String(c.font));
    EXPECT_EQ(m_Window.SelectFontEntry(style), c.answer) << c.font;
    EXPECT_EQ(Pane().m_listFonts.GetSelectedRows(), c.selected) << c.font;
    EXPECT_EQ(Shown(), c.shown) << c.font;
  }
  EXPECT_FALSE(m_View->SelectFontEntry(nullptr));
  // Selecting marks the font: nothing is applied to the design.
  EXPECT_TRUE(m_Host.applied.empty());
}

TEST_F(FontsViewTest, AListIsListedAnewOnlyWhileItIsShown)
{
  Pane().OnFontFilterChanged(kVrimFontFilterProject);
  Choose("DejaVu Serif Book");
  m_Host.project = {"DejaVu Sans Book"};
  EXPECT_FALSE(m_View->RefreshFontKind1());
  EXPECT_FALSE(m_View->RefreshFontKind3());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Bold", "DejaVu Serif Book"}));
  EXPECT_EQ(Shown(), "DejaVu Serif Book");
  EXPECT_TRUE(m_View->RefreshFontKind2());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Book"}));
  EXPECT_EQ(Shown(), "");
  // The window's font reload lists the shown kind again and marks the text style's font.
  m_Host.project = {"DejaVu Sans Book", "DejaVu Serif Book"};
  const CDV_String kept = CDV_VrimCurrentTextStyle().GetFont().GetName();
  CDV_VrimCurrentTextStyle().GetFont().SetNames(CDV_String("DejaVu Serif Book"));
  EXPECT_TRUE(m_Window.ReloadFontPane());
  CDV_VrimCurrentTextStyle().GetFont().SetNames(kept);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Book", "DejaVu Serif Book"}));
  EXPECT_EQ(Pane().m_listFonts.GetSelectedRows(), (std::vector<int64_t>{1}));
  EXPECT_EQ(Shown(), "DejaVu Serif Book");
  EXPECT_TRUE(m_Window.ClearFontPane());
  EXPECT_EQ(Rows(), std::vector<std::string>{});
  EXPECT_EQ(Shown(), "");
}

TEST_F(FontsViewTest, ARebuiltFontListIsListedAnewBeforeARowIsUsed)
{
  Choose("DejaVu Sans Bold");
  ASSERT_EQ(Shown(), "DejaVu Sans Bold");
  // The workspace rebuilds its font list: the records the rows stand for are freed.
  auto rebuilt = std::make_unique<CDV_VrimFontList>();
  rebuilt->LoadFiles({CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))}, false);
  m_Host.fonts = rebuilt.get();
  m_Fonts.ClearAll();
  m_Host.applied.clear();
  // Choosing, the favourite button and marking the style's font each list anew first.
  CDV_VrimTextStyle style;
  style.GetFont().SetNames(CDV_String("DejaVu Sans Book"));
  const std::vector<std::function<void()>> uses{
      [&] { Choose(Rows()[0]); },
      [&] { Pane().OnCommand(kVrimButtonFavoriteFont, nullptr); },
      [&] { EXPECT_FALSE(m_View->SelectFontEntry(&style)); },
      [&] { m_View->OnViewNotification(); },
  };
  for (size_t use = 0; use < uses.size(); ++use) {
    m_View->Reload();
    m_Host.fonts = use % 2 == 0 ? &m_Fonts : rebuilt.get();
    m_Fonts.LoadFiles({CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf"))}, false);
    uses[use]();
    const std::vector<std::string> expected =
        use % 2 == 0 ? std::vector<std::string>{"DejaVu Serif Book"} : std::vector<std::string>{"DejaVu Sans Book"};
    EXPECT_EQ(Rows(), expected) << use;
    EXPECT_EQ(Shown(), "") << use;
  }
  EXPECT_TRUE(m_Host.applied.empty());
  EXPECT_EQ(m_Host.favourites, (std::vector<std::string>{"DejaVu Serif Book"}));
  // The same fonts: a row is used as it is.
  Choose(Rows()[0]);
  EXPECT_EQ(Shown(), Rows()[0]);
  m_View->OnViewNotification();
  EXPECT_EQ(Shown(), Rows()[0]);
  m_View.reset();
}

TEST_F(FontsViewTest, PreviewingShowsTheGlyphsWithoutApplyingTheFont)
{
  m_View->SetPreviewOnly(true);
  Choose("DejaVu Sans Bold");
  EXPECT_EQ(Shown(), "DejaVu Sans Bold");
  EXPECT_TRUE(m_Host.applied.empty());
  m_View->SetPreviewOnly(false);
  Choose("DejaVu Serif Book");
  EXPECT_EQ(Shown(), "DejaVu Serif Book");
  EXPECT_EQ(m_Host.applied, (std::vector<std::string>{"DejaVu Serif Book/12"}));
}

TEST_F(FontsViewTest, TheMenuLoadsAFontFileAndAPressedGlyphGoesToTheHost)
{
  CDV_Menu* menu = m_View->GetContextMenu();
  ASSERT_NE(menu, nullptr);
  // Each opening prepares the menu again: "Load Font" alone, never twice.
  for (int opening = 0; opening < 3; ++opening) {
    m_View->UpdateTabMenu(menu);
    EXPECT_EQ(menu->GetItemCount(), 1) << opening;
    EXPECT_EQ(menu->IndexOfCommand(kVrimCommandLoadFontFile), 0) << opening;
  }
  const struct
  {
    int64_t code;
    int64_t handled;
    int panels;
  } cases[] = {{kVrimCommandLoadFontFile, 1, 1}, {kVrimCommandReloadFonts, 1, 1}, {DV_FourCC("mLIm"), 0, 1}};
  // The window hands the code to its current view (none yet).
  EXPECT_EQ(m_Window.OnMenuCommand(kVrimCommandLoadFontFile), 0);
  EXPECT_EQ(m_Host.fontPanels, 0);
  ASSERT_TRUE(m_Window.SelectPane(0));
  for (const auto& c : cases) {
    EXPECT_EQ(m_Window.OnMenuCommand(c.code), c.handled);
    EXPECT_EQ(m_Host.fontPanels, c.panels);
  }
  EXPECT_EQ(Rows().size(), 3u);
  // A font file loaded through the panel: the list follows the program's fonts.
  CDV_VrimFontList loaded;
  loaded.LoadFiles({CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf")),
                    CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))},
                   false);
  loaded.SortAndRemoveDuplicates();
  m_Host.loaded = &loaded;
  EXPECT_EQ(m_Window.OnMenuCommand(kVrimCommandLoadFontFile), 1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DejaVu Sans Book", "DejaVu Serif Book"}));
  auto* glyph = reinterpret_cast<CDV_VrimObject*>(0x5000);  // never dereferenced
  m_View->GetGlyphPane().PlaceObject(glyph);
  m_View->GetGlyphPane().PlaceObject(nullptr);
  EXPECT_EQ(m_Host.glyphs, (std::vector<CDV_VrimObject*>{glyph}));
  // The font tab keeps no files and no favourites folder of its own.
  EXPECT_FALSE(m_View->CopyFileToFolder(CDV_Path("/tmp/a.ttf"), nullptr));
  EXPECT_FALSE(m_View->AddToFavorites(nullptr, true));
  std::vector<int64_t> ids{7};
  EXPECT_EQ(m_Window.GetFontFileIds(ids), 0);
  EXPECT_EQ(ids, (std::vector<int64_t>{7}));
  m_View.reset();
}

TEST_F(FontsViewTest, TheViewShowsTheListAndTheChosenFontsGlyphs)
{
  Choose("DejaVu Serif Book");
  QWidget* view = m_View->GetNativeController()->GetRootView();
  view->resize(640, 420);
  m_View->OnSize(640, 420);
  uitest::Flush();
  const QImage picture = Picture(view, "library_fonts_view.png");
  EXPECT_EQ(picture.width(), 640);
  EXPECT_EQ(m_View->GetGlyphPane().GetInfoText(), "DejaVu Serif Book");
}


// The filter shows its longest entry whole at the pane's first width, and the star beside it
// stays inside the pane; a wider pane gives the room to the filter.
TEST_F(FontsViewTest, TheFilterShowsItsLongestEntryAndTheStarStaysBesideIt)
{
  QWidget* pane = Pane().GetNativeController()->GetRootView();
  auto* filter = pane->findChild<QComboBox*>("m_comboView");
  auto* star = pane->findChild<QAbstractButton*>("m_buttonAddFavorite");
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(star, nullptr);
  struct Case
  {
    int width;
    int filterWidth;
  };
  for (const Case& c : {Case{240, 196}, Case{400, 356}})
  {
    Pane().OnSize(c.width, 400);
    uitest::Flush();
    EXPECT_EQ(filter->geometry(), QRect(4, 4, c.filterWidth, 24)) << c.width;
    EXPECT_EQ(star->geometry(), QRect(c.width - 36, 4, 32, 24)) << c.width;
    const QFontMetrics metrics(filter->font());
    for (int entry = 0; entry < 3; ++entry)
    {
      filter->setCurrentIndex(entry);
      QStyleOptionComboBox option;
      option.initFrom(filter);
      option.editable = false;
      const QRect text = filter->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, filter);
      EXPECT_LE(metrics.horizontalAdvance(filter->itemText(entry)), text.width())
          << filter->itemText(entry).toStdString() << " at " << c.width;
    }
  }
  EXPECT_EQ(filter->itemText(1).toStdString(), "Favourite fonts");
  EXPECT_EQ(star->text().toStdString(), "\u2606");
  EXPECT_EQ(star->toolTip().toStdString(), "Add Favourite");
  Pane().m_listFilter.SetCurSel(1);
  Pane().OnCommand(kVrimFontFilterId, nullptr);
  EXPECT_EQ(filter->currentText().toStdString(), "Favourite fonts");
  EXPECT_EQ(star->text().toStdString(), "\u2605");
  EXPECT_EQ(star->toolTip().toStdString(), "Remove Favourite");
  Pane().OnSize(240, 400);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(pane->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/library_fonts_filter.png")));
}

}  // namespace
}  // namespace libviews

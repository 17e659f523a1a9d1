// The fonts pane: the filter's entries, a letter returning to all fonts before it jumps, the
// favourite button by filter, and font folders deleted to the Trash.
#include "LibraryPaneTestSupport.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "support/FakeEditingHost.h"
#include "library/internal/CDV_VrimMyLibraryTreeView_Fonts.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace libviews {
namespace {

// Drives a real fonts pane through a view that only records. The pane calls back into the view: a
// changed filter asks for Reload, which hands the names to show back to the pane, and the
// favourite button asks for an add or a remove. The fixture creates the pane from its layout and
// fills it once; the tests then call the pane's handlers directly and compare its rows with the
// view's records. A picked font leaves through the library host instead, which one test installs
// and takes away again.
class FontsView : public CDV_VrimMyLibraryViewUI
{
public:
  FontsView() : CDV_VrimMyLibraryViewUI(nullptr, nullptr, "Fonts"), m_Pane(this) { m_nViewKind = kVrimLibraryViewFonts; }
  CDV_VrimMyLibraryTreeView* GetTreeView() override { return &m_Pane; }
  CDV_Dialog* GetThumbView() override { return nullptr; }
  // Shows the filter's list.
  bool Reload() override
  {
    // SetUp reloads once, so this record starts with 0 before a test touches the filter.
    filters.push_back(m_Pane.GetFontFilter());
    // The first list is always the full one; the second holds the rows to show. Any filter other
    // than the favourites shows everything here.
    m_Pane.SetFontNames(all, m_Pane.GetFontFilter() == kVrimFontFilterFavorites ? favourites : all);
    return true;
  }
  void AddSelectedFontToFavorites() override { calls.push_back("add"); }
  void RemoveSelectedFontFromFavorites() override { calls.push_back("remove"); }

  CDV_VrimMyLibraryTreeView_Fonts m_Pane;
  std::vector<std::string> all{"Arial", "Bodoni", "Caslon", "Courier", "Didot"};
  std::vector<std::string> favourites{"Didot"};
  std::vector<int64_t> filters;
  std::vector<std::string> calls;
};

class FontsPaneTest : public LibraryPaneTest
{
protected:
  void SetUp() override
  {
    LibraryPaneTest::SetUp();
    const DV_RECT rect{0, 0, 240, 400};
    // A failed assertion leaves SetUp here, so the first Reload runs only on a pane that has its
    // controls.
    ASSERT_TRUE(m_View.m_Pane.CreateChildFromNib(GetAppInstance(), kVrimFontsTreeLayout, DV_FourCC("uTre"), &rect,
                                                 nullptr, kVrimFontsTreeDialogId, false));
    m_View.Reload();
  }
  std::vector<std::string> Shown()
  {
    std::vector<std::string> names;
    for (int64_t row = 0; row < m_View.m_Pane.m_listFonts.GetItemCount(); ++row)
      names.push_back(m_View.m_Pane.m_listFonts.GetItemText(row, 0));
    return names;
  }

  FontsView m_View;
};

TEST_F(FontsPaneTest, TheFilterHoldsTheThreeListsAndTheLetters)
{
  CDV_ControlDropList& filter = m_View.m_Pane.m_listFilter;
  // Entries 0 to 2 are the lists and 26 letters follow, so "A" is entry 3 and "Z" is entry 28.
  EXPECT_EQ(filter.GetCount(), 29);
  EXPECT_EQ(filter.GetCurSel(), 0);
  CDV_String title;
  filter.SetCurSel(28);
  filter.GetCurSel(&title);
  EXPECT_STREQ(title.GetBuffer(), "Z");
  filter.SetCurSel(1);
  filter.GetCurSel(&title);
  EXPECT_STREQ(title.GetBuffer(), "Favourite fonts");
}

TEST_F(FontsPaneTest, ALetterReturnsToAllFontsBeforeItJumps)
{
  CDV_VrimMyLibraryTreeView_Fonts& pane = m_View.m_Pane;
  pane.OnFontFilterChanged(kVrimFontFilterFavorites);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Didot"}));
  // The favourites are shown, so the button asks for a removal. No row was picked: the pane passes
  // the request on without one.
  pane.OnCommand(kVrimButtonFavoriteFont, nullptr);
  // "C" is entry 5: back to all fonts (one reload), then the first font starting with "C".
  pane.OnFontFilterChanged(5);
  EXPECT_EQ(pane.GetFontFilter(), kVrimFontFilterAll);
  // 0 comes from SetUp, 1 from the favourites and the last 0 from the letter.
  EXPECT_EQ(m_View.filters, (std::vector<int64_t>{0, 1, 0}));
  EXPECT_EQ(Shown(), m_View.all);
  // Row 2 is "Caslon", which comes before "Courier" in row 3.
  EXPECT_EQ(pane.m_listFonts.GetSelectedRows(), (std::vector<int64_t>{2}));
  // Another letter with all fonts shown does not reload; a letter without fonts changes nothing.
  pane.OnFontFilterChanged(6);
  // Entry 6 is "D", and "Didot" is row 4.
  EXPECT_EQ(pane.m_listFonts.GetSelectedRows(), (std::vector<int64_t>{4}));
  pane.OnFontFilterChanged(28);
  EXPECT_EQ(pane.m_listFonts.GetSelectedRows(), (std::vector<int64_t>{4}));
  EXPECT_EQ(m_View.filters.size(), 3u);
  pane.OnCommand(kVrimButtonFavoriteFont, nullptr);
  EXPECT_EQ(m_View.calls, (std::vector<std::string>{"remove", "add"}));
}

// Keeps each applied font with its flags, in call order; the other requests are refused or do
// nothing.
class FontHost : public vrimtest::FakeEditingHost, public CDV_VrimMyLibraryHost
{
public:
  bool OpenLibraryProject(const CDV_Path&) override { return false; }
  bool AddObjectsToPage(const std::vector<CDV_VrimObject*>&, uint64_t) override { return false; }
  bool ApplyFont(CDV_VrimFont* font, uint64_t flags) override
  {
    applied.push_back({font, flags});
    return true;
  }
  void BeginUndoStep() override {}
  void EndUndoStep() override {}
  std::vector<std::pair<CDV_VrimFont*, uint64_t>> applied;
};

TEST_F(FontsPaneTest, APickedFontGoesToTheSelectedTextUnlessApplyingIsOff)
{
  FontHost host;
  SetMyLibraryHost(&host);
  CDV_VrimMyLibraryTreeView_Fonts& pane = m_View.m_Pane;
  std::vector<CDV_VrimFont*> fonts;
  for (size_t i = 0; i < m_View.all.size(); ++i)
    fonts.push_back(reinterpret_cast<CDV_VrimFont*>(0x1000 + 0x10 * i));  // never dereferenced
  // Fonts pair with names by index: row 3, "Courier", stands for fonts[3], the made-up address
  // 0x1030.
  pane.SetFontNames(m_View.all, m_View.all, fonts);
  pane.m_listFonts.OnUserSelection({3});
  pane.SetApplyOnPick(false);
  pane.m_listFonts.OnUserSelection({1});
  pane.SetApplyOnPick(true);
  pane.SetFontNames(m_View.all, m_View.all);  // the names alone: nothing to apply
  pane.m_listFonts.OnUserSelection({2});
  // The host is a local object and a failed ASSERT_EQ returns at once, so it is withdrawn before
  // the first assertion.
  SetMyLibraryHost(nullptr);
  // Three picks were made, but only row 3 had both a font and applying switched on. The size check
  // also guards the index below.
  ASSERT_EQ(host.applied.size(), 1u);
  EXPECT_EQ(host.applied[0].first, fonts[3]);
  EXPECT_EQ(host.applied[0].second, 12u);
}

TEST_F(FontsPaneTest, DeletingAFontFolderMovesItToTheTrash)
{
  const std::string path = MakeFolder("Fonts/Scripts");
  MakeFile("Fonts/Scripts/hand.ttf");
  CDV_VrimFileEntry* folder = Folder(path, kDV_FolderPlain, nullptr);
  // The answer has to be set before DeleteFolder, which asks its question during the call; 1
  // agrees to the move.
  m_Alerts.SetAlertAnswer(1);
  m_View.m_Pane.DeleteFolder(folder);  // the pane deletes the entry with its row
  EXPECT_FALSE(std::filesystem::exists(path));
  // The folder arrives under its own name with its contents, without the "Fonts" parent.
  EXPECT_TRUE(std::filesystem::exists(m_Data.Path() / "Trash/files/Scripts/hand.ttf"));
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Delete Folder|Do you want to move the folder \"Scripts\" to the Trash?"}));
}

TEST_F(FontsPaneTest, ThePaneShowsTheFilterAndTheFonts)
{
  QWidget* view = m_View.m_Pane.GetNativeController()->GetRootView();
  view->resize(240, 300);
  // The pane is told the size given to the widget, so that its controls are laid out before the
  // picture is taken.
  m_View.m_Pane.OnSize(240, 300);
  const QImage picture = Picture(view, "library_fonts_pane.png");
  EXPECT_EQ(picture.height(), 300);
}

}  // namespace
}  // namespace libviews

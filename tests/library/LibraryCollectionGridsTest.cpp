// The collection grids: the projects grid selects and opens like the base rules say, the glyph
// grid draws a font's glyph table and places the glyph under a press; and the list views.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "LibraryGridTestSupport.h"
#include "library/internal/CDV_VrimControlMyLibraryListView_Fonts.h"
#include "library/CDV_VrimControlMyLibraryThumbListView.h"
#include "library/CDV_VrimControlMyLibraryThumbnails_Fonts.h"
#include "library/internal/CDV_VrimControlMyLibraryThumbnails_Projects.h"
#include "library/LibraryShapeFile.h"
#include "text/CDV_VrimFont.h"
#include "text/TextTestFonts.h"

namespace library_collection_grids_test {

using namespace gridtest;

namespace {

// A pane that records what reaches the page.
class PlacingPane : public RecordingPane
{
public:
  void PlaceObject(CDV_VrimObject* object) override { m_vPlaced.push_back(object); }
  // The pane keeps plain pointers and owns none of them. The test compares them with the glyph
  // table's pointers, so they are meaningful while that table lives.
  std::vector<CDV_VrimObject*> m_vPlaced;
};

// The glyph tables of the fonts, as the font system keeps them.
class GlyphTables
{
public:
  GlyphTables()
  {
    // The hooks are shared state, so the previous set is saved before two of them are replaced.
    // Both replacements capture this object, which must therefore stay in place for as long as
    // they are installed.
    m_saved = GetFontShapeHooks();
    GetFontShapeHooks().loadShapeFile = [this](CDV_VrimFont* font, int64_t, int64_t) {
      // Indexing the map makes an empty slot for a font seen for the first time, and the null
      // check then builds its table once. A later load for the same font keeps what is there,
      // including a table a test has put in by hand.
      auto& table = m_tables[font];
      if (!table)
      {
        table = std::make_unique<LibraryShapeFile>();
        table->InitFromFont(*font, false, nullptr);
      }
    };
    // The map keeps ownership and the caller gets a borrowed pointer. A font that was never loaded
    // gives null, and looking it up adds no slot.
    GetFontShapeHooks().getShapeFile = [this](CDV_VrimFont* font) -> void* {
      auto found = m_tables.find(font);
      return found == m_tables.end() ? nullptr : found->second.get();
    };
  }
  // The whole set is put back, so a hook that a test adds after construction goes too. This body
  // runs before the map is destroyed, so no installed hook can reach a dead table.
  ~GlyphTables() { GetFontShapeHooks() = m_saved; }
  std::map<CDV_VrimFont*, std::unique_ptr<LibraryShapeFile>> m_tables;
  CDV_VrimFontShapeHooks m_saved;
};

}  // namespace

TEST(ProjectsGrid, PressSelectsReleaseOpensAndLoadingIgnoresBoth)
{
  // The entries are of the project kind but keep their ".svg" paths, which is why the opened path
  // below ends in ".svg".
  auto folder = MakeFolder(12, kDV_EntryJurn);
  RecordingPane pane;
  CDV_VrimControlMyLibraryThumbnails_Projects grid(&pane);
  pane.m_pGrid = &grid;
  CDV_VrimFileEntrySelection selection;
  grid.SetSelection(&selection);
  grid.GetThumbScrollView().SetDetachedVisibleSize(520, 400);
  grid.OnInit();
  grid.SetZoom(0.5);
  grid.SetFolder(folder.get());
  std::vector<std::string> opened;
  pane.GetActions().openProject = [&opened](const CDV_Path& path) { opened.push_back(path.GetPathString()); };

  // At zoom 0.5 a cell is 50 units wide, so (75, 25) is column 1 of row 0, item 1. While loading,
  // neither the press nor the release on it may have an effect.
  grid.SetMode(kDV_GridLoading);
  grid.OnViewMouseDown(75, 25, 0);
  EXPECT_TRUE(selection.m_Entries.empty());
  grid.OnViewMouseUp(75, 25, 0);
  EXPECT_TRUE(pane.m_vOpened.empty());
  grid.SetMode(kDV_GridIdle);

  // The press selects and the release opens. The double click between them answers false, and the
  // single opened path shows that it does not open the project a second time.
  grid.OnViewMouseDown(75, 25, 0);
  EXPECT_EQ(selection.GetEntry(1), grid.GetItem(1));
  EXPECT_FALSE(grid.OnDoubleClick(75, 25, 16));
  grid.OnViewMouseUp(75, 25, 0);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "/lib/item1.svg");
  EXPECT_EQ(pane.GetInfoText(), "/lib/item1.svg");
}

TEST(GlyphGrid, ShowsTheFontsGlyphsAndPlacesThePressedOne)
{
  ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
  CDV_VrimFont font;
  ASSERT_TRUE(font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
  // The hooks must be in place before SetFolder, because the grid finds its glyph table through
  // them. Declared before the entry and the grid, the tables are also destroyed after both.
  GlyphTables tables;
  CDV_VrimFileEntryFolderFont entry;
  ASSERT_TRUE(entry.SetFont(&font));
  PlacingPane pane;
  CDV_VrimControlMyLibraryThumbnails_Fonts grid(&pane);
  pane.m_pGrid = &grid;
  grid.GetThumbScrollView().SetDetachedVisibleSize(520, 400);
  grid.OnInit();
  grid.SetZoom(0.5);
  grid.SetFolder(&entry);
  // This is a borrowed pointer into the map of `tables`. It holds until the test replaces the
  // font's table further down.
  LibraryShapeFile* table = grid.GetGlyphTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(grid.GetPictureCount(), table->GetGlyphCount());
  EXPECT_EQ(grid.GetRenderedCount(), std::min<int64_t>(table->GetGlyphCount(), 100));  // 10 x 10
  // The cell of display index 40 shows a glyph: dark ink (#646464) lies inside its 76-pixel square.
  CDV_DrawContext& atlas = grid.GetAtlasSurface();
  bool ink = false;
  // The slots lie side by side in one row, 100 pixels apart, so slot 40 starts at x = 4000. With a
  // margin of 12 the scan covers x 4012 to 4087 and y 12 to 87. One pixel of the exact ink colour
  // is enough and ends both loops.
  for (int64_t y = 0; y < 76 && !ink; ++y)
    for (int64_t x = 0; x < 76 && !ink; ++x)
      ink = PixelAt(atlas, 40 * 100 + 12 + x, 12 + y) == 0x646464u;
  EXPECT_TRUE(ink);

  // With 50-unit cells, ten to a row, x = 125 is column 2 and y = 75 is row 1: 1 * 10 + 2 = 12.
  // The press alone places the glyph, and tracking is idle afterwards, so the move that follows
  // counts as hovering.
  grid.OnViewMouseDown(125, 75, 0);  // index 12
  ASSERT_EQ(pane.m_vPlaced.size(), 1u);
  EXPECT_EQ(pane.m_vPlaced[0], table->GetGlyphToDraw(12));
  EXPECT_EQ(grid.GetTrackingState(), kDV_TrackIdle);
  grid.OnViewMouseMoved(125, 75, 0);
  EXPECT_EQ(grid.GetHoveredGlyph(), table->GetGlyphToDraw(12));

  // A table that shrank below the first visible index empties the rendered range.
  grid.GetThumbScrollView().ScrollToClamped(0, 400);
  // Scrolling by 400 units passes eight rows of 50. The first index has to be above 0 here, or the
  // shrunken table would not end below it and the case would go untested.
  const int64_t first = grid.GetFirstRendered();
  ASSERT_GT(first, 0);
  auto small = std::make_unique<LibraryShapeFile>();
  // The new table was never filled from a font. This assignment frees the old one, so `table` must
  // not be read from here on.
  tables.m_tables[&font] = std::move(small);
  grid.RenderGlyphAtlas(true);
  EXPECT_EQ(grid.GetFirstRendered(), 0);
  EXPECT_EQ(grid.GetRenderedCount(), 0);
  EXPECT_EQ(grid.GetLastRendered(), 0);
}

TEST(ItemList, OneRowPerItemWithItsTexts)
{
  auto folder = MakeFolder(3);
  // The cast relies on MakeFolder making ColourEntry objects. Just item 1 gets metadata, which
  // leaves row 0 to show the empty cells.
  auto* design = static_cast<ColourEntry*>(folder->m_Files[1]);
  design->m_strCategory.Assign("Animals");
  design->m_strArtist.Assign("Ann");
  design->m_strExtension.Assign("SVG");
  design->m_strDate.Assign("2026-12-18");
  design->m_strTitle.Assign("Round disc");  // the File column shows the file, not the title
  CDV_VrimControlMyLibraryThumbListView list;
  ASSERT_TRUE(list.OnInit());
  ASSERT_EQ(list.GetColumnCount(), 5);
  EXPECT_EQ(list.GetColumn(0)->m_strTitle, "File");
  EXPECT_EQ(list.GetColumn(0)->m_nWidth, 300);
  EXPECT_EQ(list.GetColumn(0)->m_nFormat, 50u);
  EXPECT_EQ(list.GetColumn(3)->m_nWidth, 100);
  EXPECT_EQ(list.GetColumn(4)->m_strTitle, "Date");
  EXPECT_TRUE(list.SetFolder(folder.get()));
  ASSERT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(1, 0), "item1.svg");
  EXPECT_EQ(list.GetItemText(1, 1), "Animals");
  EXPECT_EQ(list.GetItemText(1, 2), "Ann");
  // The extension was stored as "SVG"; the column shows it in lower case.
  EXPECT_EQ(list.GetItemText(1, 3), "svg");
  EXPECT_EQ(list.GetItemText(1, 4), "2026-12-18");
  EXPECT_EQ(list.GetItemText(0, 1), "");  // no metadata: empty cells
  EXPECT_NE(list.GetRowImage(2), nullptr);
  list.SetSelectedRows({2});
  EXPECT_EQ(list.GetSelectedEntry(), folder->m_Files[2]);
  // Taking the folder away answers false and empties the list, so row 0 no longer exists and has
  // no picture.
  EXPECT_FALSE(list.SetFolder(nullptr));
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(list.GetRowImage(0), nullptr);
}

TEST(FontList, RowsOwnTheirEntriesAndTheGlyphGridLetsGoFirst)
{
  ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
  // The list's entries point at these fonts, so the fonts are declared first and outlive the list.
  CDV_VrimFont sans, serif;
  ASSERT_TRUE(sans.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
  ASSERT_TRUE(serif.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf"))));
  CDV_VrimControlMyLibraryListView_Fonts list;
  ASSERT_TRUE(list.OnInit());
  ASSERT_EQ(list.GetColumnCount(), 2);
  EXPECT_EQ(list.GetColumn(1)->m_nFormat, 48u | (1u << 16));
  list.SetFonts({&sans, &serif});
  ASSERT_EQ(list.GetItemCount(), 2);
  // With two rows the valid indices are 0 and 1; one step outside at either end gives null instead
  // of reading past the rows.
  EXPECT_EQ(list.GetFontEntry(-1), nullptr);
  EXPECT_EQ(list.GetFontEntry(2), nullptr);
  ASSERT_NE(list.GetFontEntry(1), nullptr);
  EXPECT_EQ(list.GetFontEntry(1)->m_pFont, &serif);
  EXPECT_EQ(list.GetItemText(0, 0), std::string(sans.GetName().GetBuffer()));

  // The glyph grid shows row 0's entry; a refill makes it let go before the entry is freed, and
  // the entry's glyph table goes with it.
  GlyphTables tables;
  // GlyphTables does not set this hook itself, but its destructor removes it with the rest.
  // Erasing the map slot frees the font's table, which is how the test sees that the entry has
  // dropped it.
  GetFontShapeHooks().dropShapeFile = [&tables](CDV_VrimFont* font) { tables.m_tables.erase(font); };
  CDV_VrimControlMyLibraryThumbnails_Fonts grid;
  grid.GetThumbScrollView().SetDetachedVisibleSize(200, 200);
  grid.OnInit();
  grid.SetFolder(list.GetFontEntry(0));
  // The grid holds a borrowed entry of the list, so this handler has to clear the grid's folder
  // while that entry is still alive.
  list.SetRefillHandler([&grid] { grid.SetFolder(nullptr); });
  ASSERT_NE(grid.GetGlyphTable(), nullptr);
  EXPECT_EQ(tables.m_tables.count(&sans), 1u);
  list.SetFonts({&serif});
  EXPECT_EQ(grid.GetCurrentFolder(), nullptr);
  EXPECT_EQ(tables.m_tables.count(&sans), 0u);
  EXPECT_EQ(list.GetFontEntryCount(), 1);
  // The entries are kept apart from the visible rows, so both counts are checked: clearing the
  // rows must free the entries as well.
  list.DeleteAllItems();
  EXPECT_EQ(list.GetFontEntryCount(), 0);
  EXPECT_EQ(list.GetItemCount(), 0);
}

}  // namespace library_collection_grids_test

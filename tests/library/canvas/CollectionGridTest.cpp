// The pattern and canvas grids: every visible cell drawn at the smallest zoom, patterns from the
// item's thumbnail and canvases from its image, a press choosing the item under it or nothing,
// the item menu's rules and deleting to the Trash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../LibraryGridTestSupport.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "library/CDV_VrimControlMyCollectionThumbnails.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace collection_grid_test {
namespace {

namespace fs = std::filesystem;
using gridtest::PixelAt;

constexpr uint32_t kThumbColour = 0x2050A0;  // 0x00BBGGRR
constexpr uint32_t kImageColour = 0x60C030;

// An item whose thumbnail and image differ in colour.
class TwoPictureEntry : public CDV_VrimFileEntry
{
public:
  explicit TwoPictureEntry(const std::string& path)
  {
    m_nKind = kDV_EntryVrimPattern;
    m_Path = CDV_Path(path);
    m_strTitle.Assign(path.c_str());
  }
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override
  {
    m_nThumbFlags = flags;
    context.FillRect(rect, kThumbColour);
    return true;
  }
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override
  {
    context.FillRect(rect, kImageColour);
    return true;
  }
  unsigned m_nThumbFlags = 99;
};

std::unique_ptr<CDV_VrimFileEntryFolder> MakeFolder(int64_t count, const std::string& dir = "/lib")
{
  auto folder = std::make_unique<CDV_VrimFileEntryFolder>("Patterns");
  folder->m_Path = CDV_Path(dir);
  for (int64_t i = 0; i < count; ++i)
    folder->AddChild(new TwoPictureEntry(dir + "/p" + std::to_string(i) + ".vrimpat"), 0);
  return folder;
}

struct DrawCase
{
  const CDV_VrimMyCollectionTraits* traits;
  uint32_t colour;
};

TEST(CollectionGrid, AtTheSmallestZoomEveryVisibleCellIsDrawnFromTheRightPicture)
{
  for (const DrawCase& c : {DrawCase{&kVrimPatternsTraits, kThumbColour}, DrawCase{&kVrimCanvasTraits, kImageColour}}) {
    SCOPED_TRACE(c.traits->name);
    auto folder = MakeFolder(500);
    CDV_VrimControlMyCollectionThumbnails grid(nullptr, *c.traits);
    grid.GetThumbScrollView().SetDetachedVisibleSize(1000, 700);
    ASSERT_TRUE(grid.OnInit());
    grid.SetZoom(0.4);
    grid.SetFolder(folder.get());
    // Cells of 40: 25 columns, trunc((39 + 700) / 40 + 1.5) = 19 rows, 475 pictures.
    EXPECT_EQ(grid.GetColumns(), 25);
    EXPECT_EQ(grid.GetVisibleRows(), 19);
    EXPECT_EQ(grid.GetRenderedCount(), 475);
    int64_t drawn = 0;
    for (int64_t i = 0; i < 475; ++i) {
      const int64_t x = (i % 25) * 40 + 20, y = (i / 25) * 40 + 20;
      if (PixelAt(grid.GetDisplaySurface(), x, y) == gridtest::AsRgb(c.colour))
        ++drawn;
    }
    EXPECT_EQ(drawn, 475);
    if (c.traits->drawsThumbnail)
      EXPECT_EQ(static_cast<TwoPictureEntry*>(folder->m_Files[0])->m_nThumbFlags, 0u);  // top-down, as cairo
  }
}

TEST(CollectionGrid, PatternsSitEightInUnscaledCanvasesTenInScaled)
{
  // The first slot of the atlas along its middle row: where the picture's colour begins and ends.
  struct PlaceCase
  {
    const CDV_VrimMyCollectionTraits* traits;
    uint32_t colour;
    int64_t firstIn, lastIn;
  } cases[] = {{&kVrimPatternsTraits, kThumbColour, 8, 87}, {&kVrimCanvasTraits, kImageColour, 10, 89}};
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.traits->name);
    auto folder = MakeFolder(3);
    CDV_VrimControlMyCollectionThumbnails grid(nullptr, *c.traits);
    grid.GetThumbScrollView().SetDetachedVisibleSize(400, 300);
    ASSERT_TRUE(grid.OnInit());
    grid.SetFolder(folder.get());
    ASSERT_EQ(grid.GetRenderedCount(), 3);
    std::vector<int64_t> inside;
    for (int64_t x = 0; x < 100; ++x)
      if (PixelAt(grid.GetAtlasSurface(), x, 50) == gridtest::AsRgb(c.colour))
        inside.push_back(x);
    ASSERT_FALSE(inside.empty());
    EXPECT_EQ(inside.front(), c.firstIn);
    EXPECT_EQ(inside.back(), c.lastIn);
    EXPECT_EQ(static_cast<int64_t>(inside.size()), c.lastIn - c.firstIn + 1);
  }
}

// A pattern grid told where the pointer is.
class PointerGrid : public CDV_VrimControlMyPatternsThumbnails
{
public:
  bool IsPointerInside() override { return inside; }
  bool inside = true;
};

TEST(CollectionGrid, TheEnlargedPatternGoesAtTheFirstTickAfterThePointerLeft)
{
  auto folder = MakeFolder(12);
  PointerGrid grid;
  grid.GetThumbScrollView().SetDetachedVisibleSize(400, 300);
  ASSERT_TRUE(grid.OnInit());
  grid.SetZoom(0.5);
  grid.SetFolder(folder.get());
  CDV_DrawContext& display = grid.GetDisplaySurface();
  // Cells of 50, 8 columns: item 9 lies at (50, 50); its picture is shown 96 wide from (44, 44),
  // reaching over the empty cell below and right of it, which the composed rows show grey.
  grid.OnViewMouseMoved(75, 75, 0);
  EXPECT_EQ(grid.GetHovered(), folder->m_Files[9]);
  EXPECT_EQ(grid.GetHoverCountdown(), 1);
  EXPECT_EQ(PixelAt(display, 120, 120), gridtest::AsRgb(kThumbColour));
  EXPECT_NE(PixelAt(display, 120, 120), PixelAt(grid.GetComposeSurface(), 120, 120));
  // Ticks while the pointer is inside keep it; the first tick after it left takes it away.
  for (int tick = 0; tick < 3; ++tick)
    grid.OnHoverTimer();
  EXPECT_EQ(grid.GetHovered(), folder->m_Files[9]);
  grid.inside = false;
  grid.OnHoverTimer();
  EXPECT_EQ(grid.GetHovered(), nullptr);
  EXPECT_EQ(grid.GetHoverCountdown(), 0);
  EXPECT_EQ(PixelAt(display, 120, 120), PixelAt(grid.GetComposeSurface(), 120, 120));
}

TEST(CollectionGrid, TheSnapshotIsWhatTheViewShowsFromTheScrolledRow)
{
  auto folder = std::make_unique<CDV_VrimFileEntryFolder>("Patterns");
  for (int64_t i = 0; i < 40; ++i)
    folder->AddChild(new gridtest::ColourEntry(gridtest::ItemColour(i), kDV_EntryVrimPattern,
                                               "/lib/p" + std::to_string(i) + ".vrimpat"),
                     0);
  CDV_VrimControlMyPatternsThumbnails grid;
  grid.GetThumbScrollView().SetDetachedVisibleSize(400, 300);
  ASSERT_TRUE(grid.OnInit());
  grid.SetZoom(0.5);
  grid.SetFolder(folder.get());
  // Cells of 50, 8 columns, 5 rows of items; below them the grey of the grid.
  CDV_CGImageRef snapshot = grid.GetSnapshot();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->GetWidth(), 400);
  EXPECT_EQ(snapshot->GetHeight(), 300);
  struct Case
  {
    int64_t x, y;  // a point of the view
    uint32_t rgb;
  } cases[] = {{25, 25, gridtest::AsRgb(gridtest::ItemColour(0))},
               {375, 225, gridtest::AsRgb(gridtest::ItemColour(39))},
               {375, 275, 0xDDDDDD}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    const uint8_t* pixel = snapshot->GetData() + c.y * snapshot->GetStride() + c.x * 4;
    EXPECT_EQ((uint32_t(pixel[2]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[0], c.rgb);
  }
}

TEST(CollectionGrid, APatternsImageIsItsThumbnailOnWhiteFourIn)
{
  auto folder = MakeFolder(2);
  CDV_VrimControlMyPatternsThumbnails patterns;
  CDV_VrimControlMyCanvasThumbnails canvases;
  for (CDV_VrimControlMyCollectionThumbnails* grid :
       {static_cast<CDV_VrimControlMyCollectionThumbnails*>(&patterns), static_cast<CDV_VrimControlMyCollectionThumbnails*>(&canvases)})
    grid->SetFolder(folder.get());
  std::vector<uint32_t> pixels(40 * 30, 0x12345678);
  EXPECT_FALSE(canvases.DrawItemImage(0, 40, 30, reinterpret_cast<uint8_t*>(pixels.data())));
  EXPECT_FALSE(patterns.DrawItemImage(2, 40, 30, reinterpret_cast<uint8_t*>(pixels.data())));
  EXPECT_EQ(pixels[0], 0x12345678u);
  ASSERT_TRUE(patterns.DrawItemImage(1, 40, 30, reinterpret_cast<uint8_t*>(pixels.data())));
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * 40 + x)] & 0xFFFFFFu; };
  EXPECT_EQ(pixels[3 * 40 + 3], 0x12345678u);  // the 4-pixel edge is left alone
  EXPECT_EQ(pixels[29 * 40 + 39], 0x12345678u);
  EXPECT_EQ(at(4, 4), gridtest::AsRgb(kThumbColour));
  EXPECT_EQ(at(35, 25), gridtest::AsRgb(kThumbColour));
  EXPECT_EQ(pixels[4 * 40 + 36], 0x12345678u);
}

TEST(CollectionGrid, APressChoosesTheItemUnderItOrNothing)
{
  auto folder = MakeFolder(30);
  CDV_VrimControlMyPatternsThumbnails grid;
  grid.GetThumbScrollView().SetDetachedVisibleSize(500, 400);
  ASSERT_TRUE(grid.OnInit());
  grid.SetZoom(0.5);
  grid.SetFolder(folder.get());
  std::vector<CDV_VrimFileEntry*> chosen;
  grid.GetActions().itemChosen = [&](CDV_VrimFileEntry* entry) { chosen.push_back(entry); };
  struct Press
  {
    int64_t x, y, index;
  };
  // Cells of 50, 10 columns: (175, 75) lies in cell 13; 3 points inside an edge hits nothing.
  const Press presses[] = {{175, 75, 13}, {25, 25, 0}, {153, 75, -1}, {175, 53, -1}, {2, 25, -1}, {475, 375, -1}};
  for (const Press& press : presses) {
    chosen.clear();
    grid.OnMouseDown(press.x, press.y, 0);
    ASSERT_EQ(chosen.size(), 1u) << press.x;
    EXPECT_EQ(chosen[0], press.index >= 0 ? folder->m_Files[static_cast<size_t>(press.index)] : nullptr) << press.x;
  }
  // Releases and double clicks neither select nor open.
  EXPECT_FALSE(grid.OnDoubleClick(175, 75, 0));
  EXPECT_FALSE(grid.ReleaseAt(175, 75));
  // A null folder: nothing is hit.
  grid.SetFolder(nullptr);
  chosen.clear();
  grid.OnMouseDown(175, 75, 0);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], nullptr);
}

// The pane the grid belongs to (its item menus load over the pane's window peer).
class Pane : public CDV_VrimMyLibraryThumbView
{
public:
  CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() override { return m_pGrid; }
  CDV_VrimControlMyLibraryThumbnails* m_pGrid = nullptr;
};

class CollectionGridMenuTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    const char* data = std::getenv("XDG_DATA_HOME");
    m_oldData = data ? data : "";
    m_hadData = data != nullptr;
    setenv("XDG_DATA_HOME", m_home.File("data").c_str(), 1);
    fs::create_directories(m_home.File("data"));
    fs::create_directories(m_home.File("lib"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_home.File("lib/p0.vrimpat"), "pattern"));
    m_folder = MakeFolder(2, m_home.File("lib"));
    m_folder->m_nKind = kDV_EntryFolder;
    DeclareNativeControllerClass("CollectionGridTestPane", CDV_ControllerKind::Pane);
    m_layouts.Write("CollectionGridTestPane", uitest::MakeLayout("QWidget", "pane", 400, 300, {}));
    for (Pane* pane : {&m_pane, &m_canvasPane})
      ASSERT_TRUE(pane->CreateChildFromNib(GetAppInstance(), "CollectionGridTestPane", 0, nullptr, nullptr, 1, false));
  }
  void TearDown() override
  {
    if (m_hadData)
      setenv("XDG_DATA_HOME", m_oldData.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass("CollectionGridTestPane");
    uitest::Flush();
  }

  // The commands of the item's menu, in menu order ("-" for a greyed one).
  std::vector<std::string> MenuStates(CDV_VrimControlMyCollectionThumbnails& grid, CDV_VrimFileEntry* item)
  {
    CDV_Menu menu;
    std::vector<std::string> states;
    if (!grid.PrepareItemMenu(item, menu))
      return {"no menu"};
    for (int64_t code : {kDV_ItemRename, kDV_ItemEditTags, kDV_ItemMove, kDV_ItemReveal, kDV_ItemFavorite,
                         kDV_ItemUnfavorite, kDV_ItemHelp, kDV_ItemDelete}) {
      if (menu.IndexOfCommand(code) >= 0)
        states.push_back((menu.IsItemEnabled(code, false) ? "" : "-") + uitest::LettersOf(code));
    }
    return states;
  }

  // Each library's pane holds its own item menus.
  void Attach(CDV_VrimControlMyCollectionThumbnails& grid, Pane& pane)
  {
    grid.SetViewSize(400, 300);
    grid.SetOwnerPane(&pane);
    pane.m_pGrid = &grid;
    grid.SetFolder(m_folder.get());
    auto& actions = grid.GetActions().items;
    actions.rename = actions.reveal = actions.addFavorite = actions.removeFavorite =
        [](CDV_VrimFileEntry*) { return true; };
    actions.moveStart = [this] { return CDV_Path(m_home.File("lib")); };
  }

  uitest::LayoutFolder m_layouts;
  vrimtest::TempDir m_home;
  std::string m_oldData;
  bool m_hadData = false;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  std::unique_ptr<CDV_VrimFileEntryFolder> m_folder;
  Pane m_pane;
  Pane m_canvasPane;
};

TEST_F(CollectionGridMenuTest, ItemMenusFollowTheCollectionAndTheItem)
{
  CDV_VrimControlMyPatternsThumbnails patterns;
  Attach(patterns, m_pane);
  CDV_VrimFileEntry* item = m_folder->m_Files[0];
  // The pattern menu has neither renaming nor tags, and never the instructions.
  EXPECT_EQ(MenuStates(patterns, item), (std::vector<std::string>{"mMov", "mRvl", "mFav", "mDel"}));
  item->m_bInLibrary = 1;  // patterns do not look at the index flag
  EXPECT_EQ(MenuStates(patterns, item), (std::vector<std::string>{"mMov", "mRvl", "mFav", "mDel"}));
  item->m_bReadOnly = 1;
  EXPECT_EQ(MenuStates(patterns, item), (std::vector<std::string>{"mMov", "mRvl", "mFav", "-mDel"}));

  CDV_VrimControlMyCanvasThumbnails canvases;
  Attach(canvases, m_canvasPane);
  item->m_bReadOnly = 0;
  item->m_bInLibrary = 0;
  EXPECT_EQ(MenuStates(canvases, item), (std::vector<std::string>{"mRen", "mEtg", "mMov", "mRvl", "mFav", "mDel"}));
  item->m_bInLibrary = 1;
  EXPECT_EQ(MenuStates(canvases, item), (std::vector<std::string>{"mRen", "mEtg", "mMov", "mRvl", "mFav", "-mDel"}));
  item->m_bReadOnly = 1;
  EXPECT_EQ(MenuStates(canvases, item),
            (std::vector<std::string>{"-mRen", "-mEtg", "mMov", "mRvl", "mFav", "-mDel"}));
  canvases.SetMenuTarget(item);
  EXPECT_EQ(canvases.OnItemCommand(kDV_ItemDelete), 0);
  // Inside the favourites folder the favourites' menu, with no instructions item.
  m_folder->m_nFolderKind = kDV_FolderFavorites;
  EXPECT_EQ(MenuStates(patterns, item), (std::vector<std::string>{"mRvl", "mFvX"}));
  EXPECT_EQ(MenuStates(patterns, nullptr), std::vector<std::string>{"no menu"});
}

TEST_F(CollectionGridMenuTest, DeleteMovesThePatternToTheTrash)
{
  CDV_VrimControlMyPatternsThumbnails grid;
  Attach(grid, m_pane);
  std::vector<std::string> calls;
  grid.GetActions().items.forgetEntry = [&](CDV_VrimFileEntry* entry) { calls.push_back("forget " + entry->m_Path.GetFileName()); };
  grid.GetActions().items.refreshFolder = [&] { calls.push_back("refresh"); };
  grid.SetMenuTarget(m_folder->m_Files[0]);
  EXPECT_EQ(grid.OnItemCommand(kDV_ItemDelete), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"forget p0.vrimpat", "refresh"}));
  EXPECT_FALSE(fs::exists(m_home.File("lib/p0.vrimpat")));
  EXPECT_EQ(vrimtest::ReadBytes(m_home.File("data/Trash/files/p0.vrimpat")), "pattern");
  // A file that is not there: the message, and nothing else.
  calls.clear();
  grid.SetMenuTarget(m_folder->m_Files[1]);
  EXPECT_EQ(grid.OnItemCommand(kDV_ItemDelete), 0);
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(m_alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_alerts.GetAlerts()[0].message.rfind("The item could not be moved to the Trash (error ", 0), 0u);
}

}  // namespace
}  // namespace collection_grid_test

namespace collection_grid_test {
namespace {

// The tint of the marked item: #888888 at 40 % over the picture, per channel.
uint32_t Tinted(uint32_t rgb)
{
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const double channel = static_cast<double>((rgb >> shift) & 0xFF);
    out |= static_cast<uint32_t>(channel * 0.6 + 136.0 * 0.4 + 0.5) << shift;
  }
  return out;
}

bool NearRgb(uint32_t a, uint32_t b)
{
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1)
      return false;
  return true;
}

}  // namespace

// 100 items in cells of 50, 8 columns: 13 rows (650 points) in a view 300 tall.
TEST(CollectionGrid, SelectFileMarksTheItemAndScrollsTheLeastThatShowsItsRow)
{
  auto folder = std::make_unique<CDV_VrimFileEntryFolder>("Patterns");
  for (int64_t i = 0; i < 100; ++i)
    folder->AddChild(new gridtest::ColourEntry(gridtest::ItemColour(i), kDV_EntryVrimPattern,
                                               "/lib/p" + std::to_string(i) + ".vrimpat"),
                     0);
  CDV_VrimFileEntry stranger;
  CDV_VrimControlMyPatternsThumbnails grid;
  grid.GetThumbScrollView().SetDetachedVisibleSize(400, 300);
  ASSERT_TRUE(grid.OnInit());
  grid.SetZoom(0.5);
  grid.SetFolder(folder.get());
  struct Case
  {
    int64_t index;  // -1: an entry of no folder
    bool found;
    int64_t marked, scroll;
  };
  const Case cases[] = {
      {0, true, 0, 0},      // in view already
      {99, true, 99, 350},  // below: its row's bottom comes to the view's bottom (and the end)
      {40, true, 40, 250},  // above: its row comes to the top
      {48, true, 48, 250},  // wholly in view: no scrolling
      {87, true, 87, 250},  // the last item of the last row wholly in view
      {88, true, 88, 300},  // the next row: one row down
      {-1, false, -1, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    CDV_VrimFileEntry* entry = c.index >= 0 ? folder->m_Files[static_cast<size_t>(c.index)] : &stranger;
    EXPECT_EQ(grid.SelectFile(entry), c.found);
    EXPECT_EQ(grid.GetMarkedIndex(), c.marked);
    EXPECT_EQ(grid.GetScrollOffsetY(), c.scroll);
  }
  // At 350 the view shows rows 7 to 12 from its top: item 99 (row 12, column 3) is tinted, its
  // neighbour 98 is not; the tint stays through a layout.
  ASSERT_TRUE(grid.SelectFile(folder->m_Files[99]));
  grid.Refresh(false);
  CDV_DrawContext& display = grid.GetDisplaySurface();
  const uint32_t colour99 = gridtest::AsRgb(gridtest::ItemColour(99));
  EXPECT_TRUE(NearRgb(PixelAt(display, 175, 275), Tinted(colour99))) << std::hex << PixelAt(display, 175, 275);
  EXPECT_EQ(PixelAt(display, 125, 275), gridtest::AsRgb(gridtest::ItemColour(98)));
  // A press marks the item under it, a press on nothing unmarks; another folder starts unmarked.
  grid.OnMouseDown(125, 275, 0);
  EXPECT_EQ(grid.GetMarkedIndex(), 98);
  EXPECT_EQ(PixelAt(display, 175, 275), colour99);
  grid.OnMouseDown(153, 275, 0);
  EXPECT_EQ(grid.GetMarkedIndex(), -1);
  grid.SelectFile(folder->m_Files[3]);
  grid.SetFolder(folder.get());
  EXPECT_EQ(grid.GetMarkedIndex(), -1);
}

}  // namespace collection_grid_test

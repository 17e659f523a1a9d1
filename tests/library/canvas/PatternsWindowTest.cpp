// The pattern library window, offscreen: lengths shown and read in the document's unit, the
// offset field, previews undone on Cancel, on closing and before OK hands the fill back, and OK
// refused until a pattern is chosen.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtCore/QTimer>
#include <QtGui/QValidator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../LibraryGridTestSupport.h"
#include "UiTestSupport.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "image/CDV_Image.h"
#include "library/CDV_VrimMyPatternsDialog.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"

// Declared outside the namespaces, as a declaration inside one would name another function.
void RegisterMyLibraryViewClasses();

namespace patterns_window_test {
namespace {

using uitest::Find;

// Runs the real window on a start fill of 1.0 by 1.5 inches with offset 0.25 and one picture
// entry, m_rose, made by hand. m_result holds the window's fill after Run, so tests check values
// when the window is gone.
class PatternsWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Pictures read as the program reads them: any file the toolkit reads, in its size, painted
    // with its first pixel's colour.
    m_savedHooks = GetDigiHooks();
    GetDigiHooks().loadPatternPicture = [](const CDV_Path& path, CDV_Image& image, int bits, int*, int*) {
      const QImage read(QString::fromStdString(path.GetPathString()));
      if (read.isNull())
        return false;
      const QRgb first = read.pixel(0, 0);
      // The width is widened to size_t before the multiplication, so a large picture does not
      // overflow int. Each pixel takes four bytes, blue first, whatever `bits` asks of the created
      // image.
      std::vector<uint8_t> px(static_cast<size_t>(read.width()) * read.height() * 4);
      for (size_t i = 0; i + 3 < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(qBlue(first));
        px[i + 1] = static_cast<uint8_t>(qGreen(first));
        px[i + 2] = static_cast<uint8_t>(qRed(first));
        px[i + 3] = 0xFF;
      }
      return image.Create(read.width(), read.height(), bits == 24 ? 24 : 32, px.data(), true);
    };
    RegisterCutListPeers();
    RegisterLibraryThumbViews();
    RegisterMyLibraryViewClasses();
    ASSERT_TRUE(DeclareMyPatternsWindowLayout());
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(QString::fromStdString(m_dir.File("rose.png"))));
    m_rose.m_nKind = kDV_EntryPattern;
    m_rose.m_Path = CDV_Path(m_dir.File("rose.png"));
    m_rose.m_strTitle.Assign("Rose");
    m_start.SetWidth(1.0);
    m_start.SetHeight(1.5);
    m_start.SetOffset(0.25);
  }
  void TearDown() override
  {
    // Events still waiting are handled while the test's picture hook is in place; only then do the
    // earlier hooks return.
    uitest::Flush();
    GetDigiHooks() = m_savedHooks;
  }

  // Replaces the target's initial fill with m_start whatever the caller set, so a test that wants
  // another start changes m_start before calling. If the action leaves the window open, it is
  // cancelled here, as the modal loop would not end otherwise.
  int64_t Run(SDV_PatternWindowTarget target, const std::function<void(CDV_VrimMyPatternsDialog&)>& action)
  {
    target.initial = &m_start;
    CDV_VrimMyPatternsDialog window(std::move(target));
    const int64_t code = uitest::RunDoModal(window, kVrimPatternsWindowLayout, [&] {
      action(window);
      if (!window.IsEnded())
        Find<QAbstractButton>("not!")->click();
    });
    // Copied after every kind of ending, also Cancel; the end code tells whether the user accepted
    // the fill.
    m_result = window.GetSettings();
    return code;
  }

  CDV_VrimDigiHooks m_savedHooks;
  vrimtest::TempDir m_dir;
  vrimtest::TempDir m_pictures;
  CDV_VrimFileEntry m_rose;
  CDV_VrimPatternFill m_start;
  CDV_VrimPatternFill m_result;
};

// A pattern collection of one user folder on disk; reading it finds "Leaves.vrimpat" there.
class OneFolderCollection : public CDV_VrimMyLibraryViewManager
{
public:
  explicit OneFolderCollection(const std::string& folder)
  {
    m_user.m_nFolderKind = kDV_FolderMyPatterns;
    m_user.m_Path = CDV_Path(folder);
  }
  ~OneFolderCollection() override { m_user.RemoveAllChildren(kDV_EntryFiles); }
  CDV_VrimFileEntry* GetFavoritesFolder() override { return nullptr; }
  CDV_VrimFileEntry* GetUserFolder() override { return &m_user; }
  bool LoadFolderItems(CDV_VrimFileEntry* folder) override
  {
    calls.push_back("load");
    // Each load removes the old entry before adding a new one, so "Leaves" is listed once however
    // often the folder is read. The entry is made without looking at the disk; a test that needs
    // the file writes it itself.
    folder->RemoveAllChildren(kDV_EntryFiles);
    auto* leaves = new CDV_VrimFileEntry;
    leaves->m_nKind = kDV_EntryVrimPattern;
    leaves->m_Path = CDV_Path(m_user.m_Path.GetPathString() + "/Leaves.vrimpat");
    leaves->m_strTitle.Assign("Leaves");
    folder->AddChild(leaves, 0);
    return true;
  }
  bool LoadFavorites() override { return true; }
  void ClearTree() override { calls.push_back("clear"); }
  bool BuildTree() override
  {
    calls.push_back("build");
    return true;
  }
  CDV_VrimFileEntry* CreateEntry(const CDV_Path&, CDV_VrimFileEntry*) override { return nullptr; }
  CDV_VrimFileEntry* Search(const std::string&) override { return nullptr; }
  bool UpdateEntryInfo(CDV_VrimFileEntry*) override { return true; }
  bool StoreFavorite(CDV_VrimFileEntry*, bool) override { return true; }
  bool ScanSubfolders(CDV_VrimFileEntry*) override { return true; }

  CDV_VrimFileEntryFolder m_user{"My Patterns"};
  // LoadFolderItems, ClearTree and BuildTree add to this log, so a test can check the order the
  // window calls them in. The class never empties it; a test does so before the part it wants to
  // check.
  std::vector<std::string> calls;
};

void WriteBytes(const std::string& path, const char* text)
{
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST_F(PatternsWindowTest, LengthsShowInTheDocumentUnitAndTypedUnitsAreRead)
{
  SDV_PatternWindowTarget target;
  target.documentUnit = 1;  // millimetres
  const int64_t code = Run(target, [&](CDV_VrimMyPatternsDialog& window) {
    // The fill stores inches: 1.0 × 25.4 shows as 25.400 and 1.5 × 25.4 as 38.100, each with three
    // decimals.
    EXPECT_EQ(Find<QLineEdit>("eSzw")->text().toStdString(), "25.400");
    EXPECT_EQ(Find<QLineEdit>("eSzh")->text().toStdString(), "38.100");
    EXPECT_EQ(Find<QLabel>("sSzw")->text().toStdString(), "mm");
    EXPECT_EQ(window.GetUnitFactor(), 25.4);
    // OK without a chosen pattern keeps the window open.
    Find<QAbstractButton>("ok  ")->click();
    EXPECT_FALSE(window.IsEnded());
    window.OnEntryChosen(&m_rose);
    EXPECT_EQ(Find<QLabel>("sNam")->text().toStdString(), "Rose");
    // A typed unit wins over the document's: "2 in" is 2 inches and "2.54 cm" 1 inch. "50.8" has
    // no unit and is read as millimetres, so 50.8 / 25.4 gives 2.0 as well.
    Find<QLineEdit>("eSzw")->setText("2 in");
    Find<QLineEdit>("eSzh")->setText("50.8");
    Find<QLineEdit>("eOrx")->setText("2.54 cm");
    uitest::ModalWindow()->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/patterns_window.png"));
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_DOUBLE_EQ(m_result.m_dWidth, 2.0);
  EXPECT_DOUBLE_EQ(m_result.m_dHeight, 2.0);
  EXPECT_DOUBLE_EQ(m_result.m_dOriginX, 1.0);
  EXPECT_EQ(m_result.m_nSourceType, 1);
  EXPECT_EQ(m_result.m_pathSource.GetPathString(), m_dir.File("rose.png"));
}

TEST_F(PatternsWindowTest, WithoutAnOffsetTheFieldIsHiddenAndTheOffsetKept)
{
  const int64_t code = Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    EXPECT_FALSE(Find<QLineEdit>("eOff")->isVisible());
    Find<QComboBox>("mOff")->setCurrentIndex(1);
    // The command is sent by hand after each change of the index; the field must be shown for
    // index 1 and hidden for index 0.
    window.OnCommand(DV_FourCC("mOff"), nullptr);
    EXPECT_TRUE(Find<QLineEdit>("eOff")->isVisible());
    Find<QLineEdit>("eOff")->setText("0.5");
    Find<QComboBox>("mOff")->setCurrentIndex(0);
    window.OnCommand(DV_FourCC("mOff"), nullptr);
    EXPECT_FALSE(Find<QLineEdit>("eOff")->isVisible());
    window.OnEntryChosen(&m_rose);
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(m_result.m_nOffsetType, 0);
  // "0.5" was typed while the field was visible, but the offset type went back to 0 before OK, so
  // the stored 0.25 is what comes back.
  EXPECT_DOUBLE_EQ(m_result.m_dOffset, 0.25);
}

struct EndCase
{
  const char* name;
  int64_t code;
};

TEST_F(PatternsWindowTest, PreviewsAreUndoneWhenTheWindowEnds)
{
  // Cancel, closing the window and OK all undo the previews; only OK hands the fill back.
  for (const char* ending : {"cancel", "close", "ok"}) {
    SCOPED_TRACE(ending);
    int previews = 0, restores = 0;
    SDV_PatternWindowTarget target;
    // The callbacks count into locals by reference, which holds because Run returns only after the
    // window is gone. Each preview must already carry the typed width of 3.
    target.preview = [&](const CDV_VrimPatternFill& fill) {
      ++previews;
      EXPECT_DOUBLE_EQ(fill.m_dWidth, 3.0);
    };
    target.restore = [&] { ++restores; };
    const int64_t code = Run(target, [&](CDV_VrimMyPatternsDialog& window) {
      window.OnEntryChosen(&m_rose);
      Find<QLineEdit>("eSzw")->setText("3");
      // Two previews in a row must not undo each other: restores stays 0 until the window ends and
      // is then 1, not one for each preview.
      Find<QAbstractButton>("bPrv")->click();
      Find<QAbstractButton>("bPrv")->click();
      EXPECT_EQ(restores, 0);
      if (std::string(ending) == "cancel")
        Find<QAbstractButton>("not!")->click();
      else if (std::string(ending) == "close")
        window.OnClose();
      else
        Find<QAbstractButton>("ok  ")->click();
    });
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(code, std::string(ending) == "ok" ? kDV_EndOK : kDV_EndCancel);
  }
}

// A left press on the tab bar in the middle of the tab of the index.
void ClickTab(CDV_VrimMyPatternsDialog& window, size_t index)
{
  QWidget* bar = Find<QWidget>("uMyb");
  ASSERT_NE(bar, nullptr);
  // GetTabEdges gives the right edge of each tab as last drawn, so the tabs are drawn at the bar's
  // size first. With edges 106 and 212, index 1 runs from 106 to 212 and is clicked at 159.
  window.GetTabBar().DrawTabs(bar->width(), bar->height());
  const std::vector<int64_t> edges = window.GetTabBar().GetTabEdges();
  ASSERT_EQ(edges.size(), 2u);
  const int64_t left = index == 0 ? 0 : edges[index - 1];
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>((left + edges[index]) / 2), 10));
}

TEST_F(PatternsWindowTest, TheTabBarPaintsTheCurrentPaneGreyAndAClickOnTheSecondTabSwitchesPanes)
{
  Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    QWidget* bar = Find<QWidget>("uMyb");
    ASSERT_NE(bar, nullptr);
    // The probe points below count on this width; the menu button takes the last 50 of the 760
    // points, so the click at 740 falls on it.
    ASSERT_EQ(bar->width(), 760);
    const auto grey = [](const QImage& picture, int64_t x, int y) { return qRed(picture.pixel(static_cast<int>(x), y)); };
    QImage before = bar->grab().toImage();
    const std::vector<int64_t> edges = window.GetTabBar().GetTabEdges();
    ASSERT_EQ(edges.size(), 2u);
    // Each tab is its title's width plus 46 points.
    EXPECT_GT(edges[0], 46);
    EXPECT_GT(edges[1] - edges[0], 46);
    // 235 is the current tab and 135 the upper half of the bar. The two points lie 3 pixels on
    // each side of the first tab's end, so they show where one tab stops and the other begins.
    EXPECT_EQ(grey(before, edges[0] - 3, 3), 235);
    EXPECT_EQ(grey(before, edges[0] + 3, 3), 135);
    EXPECT_EQ(grey(before, edges[1] - 1, 12), 175);
    EXPECT_EQ(grey(before, edges[1] + 20, 15), 150);
    // The tab menu button's place takes no click.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(740, 10));
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
    ClickTab(window, 1);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetImagePane());
    EXPECT_TRUE(window.GetImagePane().IsVisible());
    EXPECT_FALSE(window.GetLibraryPane().IsVisible());
    const QImage after = bar->grab().toImage();
    // The same point right of the first edge was 135 before the click and is 235 now, as the
    // second tab is the current one; the first tab has taken over the frame (100) and the edge
    // column (175).
    EXPECT_EQ(grey(after, edges[0] + 3, 3), 235);
    EXPECT_EQ(grey(after, edges[0] - 1, 12), 175);
    EXPECT_EQ(grey(after, 1, 12), 100);
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(m_pictures) + "/patterns_window_tabs.png"));
    ClickTab(window, 0);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
  });
}

// The grey of a pixel of the tab bar's picture.
int PictureGrey(cairo_surface_t* picture, int64_t x, int64_t y)
{
  // cairo may hold back drawing, so the surface is flushed before its memory is read. A row starts
  // at y times the stride, which can be larger than the width times four.
  cairo_surface_flush(picture);
  const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
  uint32_t pixel = 0;
  // memcpy reads the pixel as one 32-bit number in the machine's byte order, and red sits in bits
  // 16 to 23 of cairo's 32-bit RGB formats.
  std::memcpy(&pixel, row + x * 4, 4);
  return static_cast<int>((pixel >> 16) & 0xFF);
}

struct TabPixel
{
  int64_t x, y;
  int grey;
};

TEST_F(PatternsWindowTest, TabsArePaintedByTheirTitlesWidthAndClicksPastThemOrOnTheMenuButtonChangeNothing)
{
  Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    CDV_VrimControlMyPatternsTabs& bar = window.GetTabBar();
    // Every title 60 points wide: tabs end at 106 and 212.
    bar.SetMeasureText([](const char*) { return int64_t{60}; });
    bar.DrawTabs(760, 22);
    EXPECT_EQ(bar.GetTabEdges(), (std::vector<int64_t>{106, 212}));
    const TabPixel pixels[] = {
        {0, 0, 235},   {105, 21, 235},  // the current tab, whole
        {107, 1, 100}, {107, 20, 100},  // the other tab's frame, left side
        {150, 1, 100}, {150, 20, 100},  // its top and bottom
        {210, 10, 100},                 // its right side
        {211, 0, 175}, {211, 21, 175},  // its right edge column
        {150, 2, 135}, {150, 19, 150},  // inside it: the bar's upper and lower half
        {300, 10, 135}, {300, 11, 150}, {759, 0, 135}, {759, 21, 150},
    };
    for (const TabPixel& p : pixels) {
      SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
      EXPECT_EQ(PictureGrey(bar.GetPicture(), p.x, p.y), p.grey);
    }
    // Titles measured 10 points wide (drawn wider): tabs end at 56 and 112, each title shows from
    // 4 points in and is cut 2 points past its width, at 16 and 72.
    bar.SetMeasureText([](const char*) { return int64_t{10}; });
    bar.DrawTabs(760, 22);
    ASSERT_EQ(bar.GetTabEdges(), (std::vector<int64_t>{56, 112}));
    struct Band
    {
      int64_t left, right;  // columns of the tab
      int64_t titleEnd;     // the first column the title may not reach
    };
    // The bands leave out the frame and edge columns of the tabs, and rows 6 to 19 the horizontal
    // frame lines, so that any colour other than the background is title ink.
    for (const Band& band : {Band{0, 55, 16}, Band{58, 109, 72}}) {
      SCOPED_TRACE(band.left);
      int inked = 0;
      for (int64_t x = band.left; x < band.right; ++x)
        for (int64_t y = 6; y < 20; ++y) {
          const int grey = PictureGrey(bar.GetPicture(), x, y);
          const bool background = grey == 235 || grey == 135 || grey == 150;
          // Past the cut each pixel must be one of the three background greys; before it the other
          // pixels are counted, since an empty title would pass the first check too.
          if (x >= band.titleEnd)
            EXPECT_TRUE(background) << x << "," << y << ": " << grey;
          else if (!background)
            ++inked;
        }
      EXPECT_GT(inked, 10);
    }
    struct Click
    {
      int64_t titleWidth;
      int64_t x, y;
      int64_t pane;  // current afterwards
    };
    // Narrow tabs: a click past them changes nothing. Wide tabs (ending at 386 and 772): the
    // second tab reaches under the menu button, whose place (the last 50 points, inside the
    // bar's height) takes no click.
    const Click clicks[] = {{60, 150, 10, 1},  {60, 300, 10, 1},  {60, 20, 10, 0},   {340, 700, 10, 1},
                            {340, 20, 10, 0},  {340, 740, 10, 0}, {340, 711, 21, 0}, {340, 740, 0, 1},
                            {340, 20, 10, 0},  {340, 710, 10, 1}};
    // The cases build on one another, since the pane is kept between them: the click at 300
    // expects 1 only because the one at 150 chose it, and the click at 20 goes back to 0. At title
    // width 340 a click at x 710 still switches and one at 711 does not.
    for (const Click& c : clicks) {
      SCOPED_TRACE(std::to_string(c.titleWidth) + ": " + std::to_string(c.x) + "," + std::to_string(c.y));
      // The width is captured by value, so the measure stays valid after this round; DrawTabs then
      // renews the edges before the click.
      bar.SetMeasureText([w = c.titleWidth](const char*) { return w; });
      bar.DrawTabs(760, 22);
      bar.OnTabClick(c.x, c.y, 760, 22);
      EXPECT_EQ(window.GetCurrentPaneIndex(), c.pane);
    }
  });
}

TEST_F(PatternsWindowTest, TheTabsSwitchThePanesAndAnImageChosenThereIsThePattern)
{
  Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
    ClickTab(window, 1);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetImagePane());
    auto* picture = new gridtest::ColourEntry(0x3050C0, kDV_EntryPattern, m_dir.File("rose.png"));
    window.GetImagePane().AddImageEntry(picture);
    uitest::Flush();
    window.GetImagePane().GetThumbPane().GetCollectionGrid().OnViewMouseDown(25, 25, 0);
    EXPECT_EQ(window.GetChosenEntry(), picture);
    uitest::Flush();
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(m_pictures) + "/patterns_window_images.png"));
    ClickTab(window, 0);
    EXPECT_EQ(window.GetCurrentPane(), &window.GetLibraryPane());
  });
}

// `handled` is false for a field that is not a length: OnEditEnd then returns false and the typed
// text stays.
struct EditEndCase
{
  const char* field;
  const char* typed;
  const char* shown;  // after the end of editing
  bool handled;
};

TEST_F(PatternsWindowTest, ALengthFieldShowsItsValueAgainInItsUnitWhenEditingEnds)
{
  const EditEndCase cases[] = {
      {"eSzw", "2 in", "50.800", true}, {"eOrx", "2.54 cm", "25.400", true}, {"eSzh", "12.5", "12.500", true},
      {"eOry", "abc", "abc", true},     {"eRot", "2 in", "2 in", false},
  };
  SDV_PatternWindowTarget target;
  target.documentUnit = 1;  // millimetres
  Run(target, [&](CDV_VrimMyPatternsDialog& window) {
    for (const EditEndCase& c : cases) {
      SCOPED_TRACE(std::string(c.field) + " " + c.typed);
      Find<QLineEdit>(c.field)->setText(c.typed);
      const int64_t id = uitest::TagOf(c.field);
      CDVNS_Control_Impl* peer =
          c.handled ? window.GetLengthField(id).GetNativePeer() : nullptr;
      EXPECT_EQ(window.OnEditEnd(id), c.handled);
      if (peer != nullptr) {
        // OnEditEnd may already have rewritten the text, so it is typed again to try the second
        // way in: OnEndEditing is given the field's peer and must end with the same text. "2 in"
        // gives 2 × 25.4 = "50.800"; "abc" is no number and stays as typed.
        Find<QLineEdit>(c.field)->setText(c.typed);
        EXPECT_EQ(window.OnEndEditing(nullptr, peer), 1);
      }
      EXPECT_EQ(Find<QLineEdit>(c.field)->text().toStdString(), c.shown);
    }
  });
}

TEST_F(PatternsWindowTest, TheSettingsControlsTakeTheirListsFiltersAndUnitLabels)
{
  Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    auto* offsets = Find<QComboBox>("mOff");
    ASSERT_EQ(offsets->count(), 3);
    EXPECT_EQ(offsets->itemText(0).toStdString(), "None");
    EXPECT_EQ(offsets->itemText(1).toStdString(), "Row");
    EXPECT_EQ(offsets->itemText(2).toStdString(), "Column");
    EXPECT_EQ(offsets->currentIndex(), 0);
    // No preview without a selection to show it on; tiling and following the object are not
    // offered.
    for (const char* letters : {"bPrv", "cTil", "cTrn"})
      EXPECT_FALSE(Find<QAbstractButton>(letters)->isEnabled()) << letters;
    EXPECT_STREQ(window.GetPaneTitle(0), "My Patterns");
    EXPECT_STREQ(window.GetPaneTitle(1), "Images");
    EXPECT_STREQ(window.GetPaneTitle(2), "");
    // The top of the offset box.
    EXPECT_EQ(window.GetSettingsTop(), 148);
    // Rotation, skew, offset and the lengths are fields of a range: they take what is typed,
    // which the field refuses where its editing ends unless it is a number within the range
    // (nothing typed is dropped on the way); the lengths also take a unit.
    for (const char* letters : {"eRot", "eSkw", "eOff", "eSzw"})
      EXPECT_EQ(Find<QLineEdit>(letters)->validator(), nullptr) << letters;
    for (int64_t id : {DV_FourCC("eOrx"), DV_FourCC("eOry"), DV_FourCC("eSzw"), DV_FourCC("eSzh")})
      EXPECT_NE(window.GetLengthField(id).GetLittleArrows(), nullptr);
    struct UnitCase
    {
      int64_t unit;
      const char* label;
      double factor;
    };
    // Another code clears the labels and keeps the factor (of the case before).
    const UnitCase cases[] = {{1, "mm", 25.4}, {2, "cm", 2.54}, {0, "inch", 1.0}, {2, "cm", 2.54}, {7, "", 2.54}};
    // The order of the cases matters: centimetres stand right before the unknown code 7, so that
    // the kept factor 2.54 can be told from the 1.0 of inches.
    for (const UnitCase& c : cases)
    {
      SCOPED_TRACE(c.unit);
      window.UpdateUnitLabels(c.unit);
      for (const char* letters : {"sOrx", "sOry", "sSzw", "sSzh"})
        EXPECT_EQ(Find<QLabel>(letters)->text().toStdString(), c.label);
      EXPECT_EQ(window.GetUnitFactor(), c.factor);
    }
  });
}

struct StoredCase
{
  const char* name;
  int sourceType;
  const char* file;     // in the test folder ("" none)
  int64_t pane;         // the pane the window opens on
  const char* chosen;   // the name shown ("" no chosen pattern)
};

class StoredPatternTable : public PatternsWindowTest, public ::testing::WithParamInterface<StoredCase>
{
};

TEST_P(StoredPatternTable, TheWindowOpensOnTheStoredPatternInItsPane)
{
  const StoredCase& c = GetParam();
  WriteBytes(m_dir.File("Leaves.vrimpat"), "pattern");
  OneFolderCollection collection(m_dir.Path().string());
  // m_start is changed before Run, which hands it to the window as the initial fill. "gone.png" is
  // set as a path but never written, so the window has to open without a chosen pattern.
  m_start.m_nSourceType = c.sourceType;
  if (c.file[0] != '\0')
    m_start.m_pathSource = CDV_Path(m_dir.File(c.file));
  SDV_PatternWindowTarget target;
  target.patterns = &collection;
  target.documentUnit = 1;
  Run(target, [&](CDV_VrimMyPatternsDialog& window) {
    EXPECT_EQ(window.GetCurrentPaneIndex(), c.pane);
    EXPECT_EQ(Find<QLabel>("sNam")->text().toStdString(), c.chosen);
    if (c.chosen[0] == '\0') {
      EXPECT_EQ(window.GetChosenEntry(), nullptr);
      return;
    }
    ASSERT_NE(window.GetChosenEntry(), nullptr);
    EXPECT_EQ(window.GetChosenEntry()->m_Path.GetPathString(), m_dir.File(c.file));
    // The pane opened on marks the pattern's item in its grid.
    CDV_VrimMyCollectionView& pane = c.pane == 0 ? window.GetLibraryPane() : window.GetImagePane();
    const CDV_VrimControlMyCollectionThumbnails& grid = pane.GetThumbPane().GetCollectionGrid();
    ASSERT_GE(grid.GetMarkedIndex(), 0);
    // Compares pointers: the marked item and the chosen entry have to be the same object, not two
    // entries for one file.
    EXPECT_EQ(pane.GetThumbPane().GetCollectionGrid().GetItem(grid.GetMarkedIndex()), window.GetChosenEntry());
    uitest::Flush();
    vrimtest::TempDir fallback;
    uitest::ModalWindow()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/pattern_window_marked_" +
                                                              c.name + ".png"));
    // The stored settings shown again keep the unit of the labels.
    window.ShowStoredSettings();
    // The unit stays millimetres, so the stored width of 1.0 inch reads 25.400 and not 1.000.
    EXPECT_EQ(Find<QLineEdit>("eSzw")->text().toStdString(), "25.400");
    EXPECT_EQ(Find<QLabel>("sNam")->text().toStdString(), c.chosen);
  });
}

// Source type 1 with an existing picture opens the image pane and type 2 the library pane; a
// missing file or no file falls back to pane 0. The case's name becomes the end of the test's
// name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sources, StoredPatternTable,
    ::testing::Values(StoredCase{"PictureFile", 1, "rose.png", 1, "rose.png"},
                      StoredCase{"CollectionFile", 2, "Leaves.vrimpat", 0, "Leaves"},
                      StoredCase{"MissingFile", 1, "gone.png", 0, ""},
                      StoredCase{"NoFile", 0, "", 0, ""}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST_F(PatternsWindowTest, DroppedPicturesOpenInTheImagePaneAndPatternFilesGoIntoTheCollection)
{
  vrimtest::TempDir library;
  OneFolderCollection collection(library.Path().string());
  // The upper-case ending checks that a pattern file is known whatever the case of its extension;
  // the copy in the library keeps the name as it was.
  WriteBytes(m_dir.File("Dots.VRIMPAT"), "dots");
  WriteBytes(m_dir.File("notes.txt"), "text");
  SDV_PatternWindowTarget target;
  target.patterns = &collection;
  Run(target, [&](CDV_VrimMyPatternsDialog& window) {
    // A file that is neither a picture nor a pattern changes neither the pane nor the chosen
    // entry.
    window.OnDropFile(CDV_Path(m_dir.File("notes.txt")));
    EXPECT_EQ(window.GetCurrentPaneIndex(), 0);
    EXPECT_EQ(window.GetChosenEntry(), nullptr);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(window.OnFileDropped(CDV_Path(m_dir.File("rose.png"))), 0);
    EXPECT_EQ(window.GetCurrentPaneIndex(), 1);
    ASSERT_NE(window.GetChosenEntry(), nullptr);
    EXPECT_EQ(window.GetChosenEntry()->m_Path.GetPathString(), m_dir.File("rose.png"));
    EXPECT_EQ(Find<QLabel>("sNam")->text().toStdString(), "rose.png");
    // The picture is opened once.
    EXPECT_EQ(window.GetImagePane().GetImageFolder()->m_Files.size(), 1u);
    window.OnDropFile(CDV_Path(m_dir.File("Dots.VRIMPAT")));
    std::ifstream copied(library.File("Dots.VRIMPAT"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "dots");
  });
}

// Clicks the tab menu button and, once the menu is up, reads its items and picks `tag`.
std::vector<std::string> PickFromTabMenu(int64_t tag, bool& enabled)
{
  std::vector<std::string> texts;
  // Armed before the click, as the menu may hold the event loop while it is up. The results are
  // captured by reference, which is why RunUntil waits for `texts` to fill before the function
  // returns.
  uitest::WhenMenuPops([&, tag](QMenu* menu) {
    for (QAction* item : menu->actions())
      if (!item->isSeparator())
        texts.push_back(item->text().toStdString());
    vrimtest::TempDir fallback;
    menu->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/patterns_tab_menu.png"));
    QAction* picked = uitest::FindMenuItem(menu, tag);
    // A greyed item is reported through `enabled` and not triggered; a missing one counts as
    // disabled.
    enabled = picked != nullptr && picked->isEnabled();
    if (enabled)
      picked->trigger();
  });
  Find<QAbstractButton>("bMym")->click();
  uitest::RunUntil([&] { return !texts.empty(); });
  return texts;
}

TEST_F(PatternsWindowTest, TheTabMenuImportsPatternsAndReadsTheCollectionAgain)
{
  vrimtest::TempDir library;
  OneFolderCollection collection(library.Path().string());
  int imports = 0;
  SDV_PatternWindowTarget target;
  target.patterns = &collection;
  target.importPatterns = [&] {
    ++imports;
    return kDV_EndOK;
  };
  Run(target, [&](CDV_VrimMyPatternsDialog& window) {
    // Opening the window may already have used the collection, so the log is emptied to leave just
    // the calls that follow the import: the old tree is cleared first, then built.
    collection.calls.clear();
    bool enabled = false;
    const std::vector<std::string> texts = PickFromTabMenu(kVrimPatternsImportCommand, enabled);
    EXPECT_EQ(texts, (std::vector<std::string>{"Import Patterns...", "Reload Library"}));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(collection.calls, (std::vector<std::string>{"clear", "build"}));
    EXPECT_EQ(window.OnMenuButton(DV_FourCC("mLgI")), 0);
    EXPECT_EQ(imports, 1);
  });
  // Without an import window the item is greyed and the command does nothing.
  Run(SDV_PatternWindowTarget{}, [&](CDV_VrimMyPatternsDialog& window) {
    // Starts as true, so the check fails if the menu never reported its item as greyed.
    bool enabled = true;
    PickFromTabMenu(kVrimPatternsImportCommand, enabled);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(window.OnMenuButton(kVrimPatternsImportCommand), 0);
  });
}

}  // namespace patterns_window_test

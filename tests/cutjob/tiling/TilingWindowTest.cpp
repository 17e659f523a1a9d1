// The tiling window offscreen: the shipped layout, overlaps in the document's units, reset,
// tile pages with one undo step, cancel and confirm.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "TilingTestSupport.h"
#include "UiTestSupport.h"
#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace tiling_window_test {

namespace {

using tiletest::FakeHost;
using tiletest::NewRect;

using uitest::Click;
using uitest::Find;

// Runs the real dialog modally over a document with one page. A test passes Run an action that
// works the open window and closes it itself, then checks the returned code, the page's tiles and
// the host's counters.
class TilingWindow : public ::testing::Test
{
protected:
  TilingWindow() : m_Document(nullptr), m_Host(&m_Document)
  {
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
  }
  // GoogleTest calls this before the fixture is destroyed, so whatever is flushed can still reach
  // the document and host.
  void TearDown() override { uitest::Flush(); }

  int64_t Run(CDV_VrimTilingDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunModal(
        [&] { return dialog.DoModal(GetAppInstance(), kVrimTilingWindowClass, nullptr, kVrimTilingDialogId, nullptr); },
        action);
  }

  // Declared first and therefore destroyed last: the global hooks stay in place until the document
  // and host are gone.
  tiletest::ScopedTilingHooks m_Hooks;
  CDV_VrimDocument m_Document;
  FakeHost m_Host;
  CDV_VrimPage* m_pPage = nullptr;
};

TEST_F(TilingWindow, TheLayoutHoldsEveryControlAndCancelLeavesThePageTiles)
{
  m_pPage->AddObject(NewRect(1, 1, 2, 1), 0, nullptr);
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  // The action only collects values and the checks come after the window has closed. An ASSERT
  // inside the lambda would return from the lambda alone and skip the closing click.
  std::vector<std::string> missing;
  int64_t tilesShown = -1;
  const int64_t code = Run(dialog, [&] {
    // Tags are four characters long, which is why "ok  " ends in two spaces.
    for (const char* tag : {"uHlp", "uPrv", "ok  ", "not!", "bRst", "bExp", "bPag", "bWnh", "bWsh", "bWnv", "bWsv",
                            "bWrm", "mCol", "mRow", "eCol", "eRow", "cCov", "cRov", "eCov", "eRov"})
      if (!Find(tag))
        missing.push_back(tag);
    tilesShown = dialog.GetWorkingCopy()->GetCount();
    // A change made only so that Cancel has something to discard: the page must still say 1
    // column, not 4, afterwards.
    dialog.GetWorkingCopy()->SetColEven(4);
    Click(kDV_EndCancel);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << (missing.empty() ? "" : missing[0]);
  // The copy was fitted to the design on opening; the page's own set stays empty.
  EXPECT_EQ(tilesShown, 1);
  EXPECT_EQ(m_pPage->m_tiles.GetCount(), 0);
  EXPECT_EQ(m_pPage->m_tiles.m_nColEven, 1);
}

TEST_F(TilingWindow, MillimetreOverlapsAreStoredInInchesAndShownWithThreeDecimals)
{
  // Unit 1 is millimetres; 0 is inches and 2 centimetres.
  m_Document.m_nMatUnits = 1;
  m_pPage->AddObject(NewRect(1, 1, 2, 1), 0, nullptr);
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  std::string shown;
  bool fieldVisibleBefore = true, fieldVisibleAfter = false;
  const int64_t code = Run(dialog, [&] {
    auto* field = Find<QLineEdit>(kVrimTilingColOverlapValueTag);
    auto* check = Find<QCheckBox>(kVrimTilingColOverlapTag);
    if (!field || !check)
    {
      // A missing control ends the dialog with a code of its own, so the test fails on the code
      // check below instead of using a null pointer.
      dialog.EndDialog(-3);
      return;
    }
    // isHidden tells whether the field itself was hidden and, unlike isVisible, does not depend on
    // its parents being on screen.
    fieldVisibleBefore = !field->isHidden();
    check->click();
    fieldVisibleAfter = !field->isHidden();
    // setText does not emit editingFinished, so the end of editing is reported to the dialog by
    // hand on the next line.
    field->setText("12.7");
    dialog.OnEditEnd(kVrimTilingColOverlapValueTag);
    shown = field->text().toStdString();
    Click(kDV_EndOK);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_FALSE(fieldVisibleBefore);
  EXPECT_TRUE(fieldVisibleAfter);
  // The text is written back in the field's own format, 12.7 becoming 12.700.
  EXPECT_EQ(shown, "12.700");
  EXPECT_EQ(dialog.GetUnitFactor(), 25.4);
  // 12.7 / 25.4 = 0.5: the set holds inches whatever unit the document shows.
  EXPECT_EQ(m_pPage->m_tiles.m_dColOverlapInch, 0.5);
  EXPECT_EQ(m_pPage->m_tiles.m_bColOverlap, 1);
}

TEST_F(TilingWindow, SwitchingToAFixedWidthShowsTheStoredWidthInTheDocumentsUnit)
{
  m_pPage->AddObject(NewRect(1, 1, 2, 1), 0, nullptr);
  struct Case
  {
    int32_t units;
    const char* shown;
    int32_t fieldUnit;
  };
  // One stored width of 1 inch seen in three units. Each round opens a new dialog and cancels it,
  // so the page's tiles are the same for the next one.
  for (const Case& c : {Case{0, "1.000", kVrimTilingUnitInches}, Case{1, "25.400", kVrimTilingUnitMillimetres},
                        Case{2, "2.540", kVrimTilingUnitCentimetres}})
  {
    m_Document.m_nMatUnits = c.units;
    CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
    std::string before, after;
    int32_t unit = -2;
    Run(dialog, [&] {
      auto* combo = Find<QComboBox>(kVrimTilingColTypeTag);
      auto* field = Find<QLineEdit>(kVrimTilingColValueTag);
      before = field ? field->text().toStdString() : "?";
      if (combo)
        combo->setCurrentIndex(1);
      // Setting the index from code does not emit the combo box's activated signal as a user's
      // choice would, so the command is passed to the dialog directly.
      dialog.OnCommand(kVrimTilingColTypeTag, nullptr);
      after = field ? field->text().toStdString() : "?";
      unit = dialog.GetValueFieldUnit(true);
      Click(kDV_EndCancel);
    });
    // Before the switch the field holds a number of columns, so it shows no decimals and no unit
    // applies.
    EXPECT_EQ(before, "1");
    EXPECT_EQ(after, c.shown);
    EXPECT_EQ(unit, c.fieldUnit);
  }
}

TEST_F(TilingWindow, ResetGivesOneTileAndModeZeroAndKeepsTheOverlaps)
{
  m_pPage->AddObject(NewRect(1, 1, 2, 1), 0, nullptr);
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  int64_t countBefore = 0, countAfter = 0;
  int32_t modeBefore = -1, modeAfter = -1;
  const int64_t code = Run(dialog, [&] {
    CDV_VrimTileSet& copy = *dialog.GetWorkingCopy();
    copy.SetColEven(3);
    copy.SetRowEven(2);
    copy.SetRowOverlap(true);
    copy.SetRowOverlapInch(0.25);
    // This button selects mode 3, which gives the reset a mode to clear.
    Click(kVrimTilingModeShortVTag);
    countBefore = copy.GetCount();
    modeBefore = dialog.GetMode();
    Click(kVrimTilingResetTag);
    countAfter = copy.GetCount();
    modeAfter = dialog.GetMode();
    Click(kDV_EndOK);
  });
  EXPECT_EQ(code, kDV_EndOK);
  // 3 columns x 2 rows.
  EXPECT_EQ(countBefore, 6);
  EXPECT_EQ(modeBefore, 3);
  EXPECT_EQ(countAfter, 1);
  EXPECT_EQ(modeAfter, 0);
  const CDV_VrimTileSet& tiles = m_pPage->m_tiles;
  ASSERT_EQ(tiles.GetCount(), 1);
  // The design spans 1 to 3 inches, 96 to 288 units. The single tile reaches 9 units past it on
  // each side: 96 - 9 = 87 and 288 + 9 = 297.
  EXPECT_EQ(tiles.m_vTiles[0]->m_nLeft, 87);
  EXPECT_EQ(tiles.m_vTiles[0]->m_nRight, 297);
  EXPECT_EQ(tiles.m_nColEven, 1);
  // Only the layout and mode are reset; the row overlap set before the reset is carried to the
  // page by OK.
  EXPECT_EQ(tiles.m_bRowOverlap, 1);
  EXPECT_EQ(tiles.m_dRowOverlapInch, 0.25);
}

TEST_F(TilingWindow, ConfirmMakesEveryTileActiveAgain)
{
  m_pPage->AddObject(NewRect(1, 1, 2, 1), 0, nullptr);
  // The page has to own tiles before the dialog opens; the skipped one among them is what the
  // confirm is checked against.
  m_pPage->m_tiles.FitToPage(m_pPage);
  m_pPage->m_tiles.SetColEven(2);
  m_pPage->m_tiles.m_vTiles[1]->m_bActive = 0;
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  EXPECT_EQ(Run(dialog, [&] { Click(kDV_EndOK); }), kDV_EndOK);
  ASSERT_EQ(m_pPage->m_tiles.GetCount(), 2);
  EXPECT_EQ(m_pPage->m_tiles.m_vTiles[1]->m_bActive, 1);
  EXPECT_EQ(m_Host.m_nExports, 0);

  CDV_VrimTilingDialog exporting(&m_Host, &m_pPage->m_tiles);
  // Export closes with the same code as OK, so only the host's counter tells the two apart: 0
  // after the plain OK above, 1 here.
  EXPECT_EQ(Run(exporting, [&] { Click(kVrimTilingExportTag); }), kDV_EndOK);
  EXPECT_EQ(m_Host.m_nExports, 1);
}

TEST_F(TilingWindow, TilePagesAddOnePagePerTileHoldingDesignAsOneUndoStep)
{
  // Three squares: top-left, top-right and bottom-right quarters of the design; the
  // bottom-left tile of a 2 x 2 layout holds nothing.
  m_pPage->AddObject(NewRect(1, 1, 1, 1), 0, nullptr);
  m_pPage->AddObject(NewRect(3, 1, 1, 1), 0, nullptr);
  m_pPage->AddObject(NewRect(3, 3, 1, 1), 0, nullptr);
  m_pPage->SetName("Design");
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  const int64_t code = Run(dialog, [&] {
    // The design covers 1 to 4 inches both ways, so the borders fall at 2.5 and each square lies
    // wholly inside one tile.
    dialog.GetWorkingCopy()->SetColEven(2);
    dialog.GetWorkingCopy()->SetRowEven(2);
    Click(kVrimTilingPagesTag);
  });
  EXPECT_EQ(code, kDV_EndOK);
  // The design page plus three: the empty tile gets no page.
  ASSERT_EQ(m_Document.GetPageCount(), 4);
  EXPECT_STREQ(m_Document.m_vecPages[0]->m_strName.GetBuffer(), "Design");
  EXPECT_STREQ(m_Document.m_vecPages[1]->m_strName.GetBuffer(), "Tile 1");
  EXPECT_STREQ(m_Document.m_vecPages[2]->m_strName.GetBuffer(), "Tile 2");
  // The names count the pages made, not the tiles: "Tile 3" holds the fourth tile, as the third
  // was empty.
  EXPECT_STREQ(m_Document.m_vecPages[3]->m_strName.GetBuffer(), "Tile 3");
  EXPECT_EQ(m_Document.m_vecPages[3]->GetRoot()->GetChildCount(), 1);
  // The page's own tiles are untouched.
  EXPECT_EQ(m_pPage->m_tiles.GetCount(), 0);
  // However many pages are added, the host is asked once for each of these.
  EXPECT_EQ(m_Host.m_nEndInteraction, 1);
  EXPECT_EQ(m_Host.m_nRefreshes, 1);
  EXPECT_EQ(m_Host.m_nIndexWrites, 1);
  ASSERT_EQ(m_Host.m_undoNames.size(), 1u);
  EXPECT_EQ(m_Host.m_undoNames[0], "Tile Pages");
  ASSERT_EQ(m_Host.m_keptActions.size(), 1u);

  // Undoing the one action removes all three pages.
  auto* action = dynamic_cast<CDV_UndoAction_Vrim*>(m_Host.m_keptActions[0].get());
  ASSERT_NE(action, nullptr);
  ASSERT_EQ(action->GetItems().size(), 3u);
  // Items are undone last to first, so each page is taken out while the document is as it was
  // right after that page was added.
  for (auto it = action->GetItems().rbegin(); it != action->GetItems().rend(); ++it)
    (*it)->Undo(&m_Document, nullptr);
  ASSERT_EQ(m_Document.GetPageCount(), 1);
  EXPECT_EQ(m_Document.m_vecPages[0], m_pPage);
}

TEST_F(TilingWindow, EachTilePageHoldsOnlyThePartOfTheDesignInsideItsTile)
{
  // One bar across both tiles of a two-column layout: each tile page holds its piece of it.
  m_pPage->AddObject(NewRect(1, 1, 6, 1), 0, nullptr);
  // The rectangles are read while the window is open, before the button that builds the pages
  // closes it.
  std::vector<std::vector<int64_t>> rects;
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  Run(dialog, [&] {
    dialog.GetWorkingCopy()->SetColEven(2);
    for (const CDV_VrimTile* tile : dialog.GetWorkingCopy()->m_vTiles)
    {
      int64_t r[4];
      dialog.GetWorkingCopy()->GetTileRectWithOverlap(tile, r);
      rects.push_back({r[0], r[1], r[2], r[3]});
    }
    Click(kVrimTilingPagesTag);
  });
  ASSERT_EQ(rects.size(), 2u);
  ASSERT_EQ(m_Document.GetPageCount(), 3);
  const CDV_Box2d whole = m_pPage->GetRoot()->GetChild(0)->GetBounds();
  for (size_t t = 0; t < 2; ++t)
  {
    // Page 0 is the design, so tile t belongs to page t + 1.
    CDV_VrimObjectRoot* root = m_Document.m_vecPages[t + 1]->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 1) << t;
    const CDV_Box2d piece = root->GetChild(0)->GetBounds();
    // Tile rectangles are in 1/96 inch, as object bounds are.
    const double k = g_dUnitsPerInch / static_cast<double>(kVrimTileUnitsPerInch);
    // Each piece must lie within the overlap of bar and tile. The 1e-6 absorbs rounding from the
    // unit conversion and the cut.
    EXPECT_GE(piece.minX, std::max(whole.minX, rects[t][0] * k) - 1e-6) << t;
    EXPECT_LE(piece.maxX, std::min(whole.maxX, rects[t][2] * k) + 1e-6) << t;
    // The bar runs from 1 to 7 inches across the border between the columns, so a piece as wide as
    // the bar would mean it was not cut.
    EXPECT_LT(piece.maxX - piece.minX, whole.maxX - whole.minX) << t;
    // Only columns were split, so the height is unchanged.
    EXPECT_NEAR(piece.maxY - piece.minY, whole.maxY - whole.minY, 1e-6) << t;
  }
}

TEST_F(TilingWindow, TilePagesOverAnEmptyDesignAddNothingAndDropTheAction)
{
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  EXPECT_EQ(Run(dialog, [&] { Click(kVrimTilingPagesTag); }), kDV_EndOK);
  EXPECT_EQ(m_Document.GetPageCount(), 1);
  // The action is made before it is known whether any tile holds design. With no page added it is
  // not kept, and the index is not written either.
  EXPECT_EQ(m_Host.m_nActionsMade, 1);
  EXPECT_TRUE(m_Host.m_keptActions.empty());
  EXPECT_EQ(m_Host.m_nIndexWrites, 0);
}

TEST_F(TilingWindow, TheHelpPageIsShownInTheHelpView)
{
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  std::string text;
  Run(dialog, [&] {
    // The label's text is copied while the window is open; only the copy is looked at after the
    // dialog has ended.
    if (auto* help = Find<QLabel>(kVrimTilingHelpTag))
      text = help->text().toStdString();
    Click(kDV_EndCancel);
  });
  EXPECT_NE(text.find("<h3>Tiles</h3>"), std::string::npos);
  EXPECT_NE(dialog.GetHelpPage().GetPathString().find("Hints/Tiles/tiles.html"), std::string::npos);
}

TEST_F(TilingWindow, ThePreviewDrawsTheDesignAndItsTilesOnceShown)
{
  m_pPage->AddObject(NewRect(1, 1, 2, 1), 0, nullptr);
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  int64_t width = 0;
  int redPixels = 0;
  QImage picture;
  Run(dialog, [&] {
    dialog.GetWorkingCopy()->SetColEven(2);
    // The tiles were changed behind the controls' back, so the preview has to draw them again
    // before it is grabbed.
    dialog.m_controlPreview.RefreshTiles();
    QWidget* view = Find(kVrimTilingPreviewTag);
    width = dialog.m_controlPreview.GetViewWidth();
    if (view)
    {
      const QImage image = view->grab().toImage();
      for (int y = 0; y < image.height(); y += 1)
        for (int x = 0; x < image.width(); x += 1)
        {
          const QColor c = image.pixelColor(x, y);
          // Strict limits on green and blue count the strong red of the tile borders and leave out
          // pale, blended pixels.
          if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
            ++redPixels;
        }
    }
    if (QWidget* window = uitest::ModalWindow())
      picture = window->grab().toImage();
    Click(kDV_EndCancel);
  });
  // A width above 100 shows that the layout has given the preview a real size; no test code sets
  // one here.
  EXPECT_GT(width, 100);
  EXPECT_GT(redPixels, 100);
  vrimtest::TempDir fallback;
  // Saving an empty QImage returns false, so this also fails if no modal window was found.
  EXPECT_TRUE(picture.save(QString::fromStdString(uitest::PictureFolder(fallback) + "/tiling.png")));
}

TEST_F(TilingWindow, AStepOfTheCountFieldIsTakenLikeTheEndOfEditing)
{
  m_pPage->AddObject(NewRect(1, 1, 2, 1), 0, nullptr);
  CDV_VrimTilingDialog dialog(&m_Host, &m_pPage->m_tiles);
  std::string shown;
  int64_t count = 0, tiles = 0, rows = 0;
  Run(dialog, [&] {
    auto* field = Find<QLineEdit>(kVrimTilingColValueTag);
    if (field)
      field->setText("2");
    // The step starts from the text in the field, not from the stored count: the copy still has 1
    // column, the field says 2, and one step up gives 3.
    dialog.OnStepper(kVrimTilingColValueTag, 1);
    shown = field ? field->text().toStdString() : "?";
    // The new count is already applied to the working copy, tiles included, with no separate end
    // of editing.
    count = dialog.GetWorkingCopy()->m_nColEven;
    tiles = dialog.GetWorkingCopy()->GetCount();
    // The arrows beside a field step it the same way.
    dialog.m_editRows.Step(1);
    // The rows start at 1, so one step gives 2.
    rows = dialog.GetWorkingCopy()->m_nRowEven;
    Click(kDV_EndCancel);
  });
  EXPECT_EQ(shown, "3");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(tiles, 3);
  EXPECT_EQ(rows, 2);
}

}  // namespace

}  // namespace tiling_window_test

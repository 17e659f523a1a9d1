// The cut-order window over its shipped layout: the entry list, the play on the window's timer
// (each tick called directly), scrubbing and row selection, the band field, and what OK and
// Cancel store.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CutJobTestSupport.h"
#include "cutjob/order/CDV_VrimCutPathSorterDialog.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/ObjectTestShapes.h"
#include "ui/native/CDVNS_Native.h"

namespace cut_order_window_test {

namespace {

// The channels are plain ints so that Pixel can answer -1 for a point that has no pixel.
struct Rgb
{
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Reads one pixel of the context's surface, or answers -1 in all channels when there is no surface
// or the point lies outside it.
Rgb Pixel(CDV_DrawContext& ctx, int64_t x, int64_t y)
{
  DV_SURFACEPIXELS pixels;
  if (!ctx.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return {-1, -1, -1};
  // The stride counts bytes, so rows are stepped with it and columns by 4 bytes. The four bytes
  // are copied into an integer because the data is only a byte pointer, and red, green and blue
  // are then bits 16 to 23, 8 to 15 and 0 to 7.
  uint32_t value = 0;
  std::memcpy(&value, pixels.data + y * pixels.stride + x * 4, 4);
  return {int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

// Whether a pixel of exactly that colour lies within `radius` of (x, y).
bool ColorNear(CDV_DrawContext& ctx, double x, double y, Rgb color, int radius = 2)
{
  // With the usual radius of 2 this looks at 5 by 5 pixels, which absorbs rounding in the mapping
  // to the preview. The match is exact, so a blended edge pixel does not count.
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (Pixel(ctx, int64_t(x) + dx, int64_t(y) + dy) == color)
        return true;
  return false;
}

// Whether a pixel near (x, y) is covered by a green or light green line over white (partly
// covered pixels blend with the white: green at full, red and blue equal and lower).
bool GreenNear(CDV_DrawContext& ctx, double x, double y)
{
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const Rgb c = Pixel(ctx, int64_t(x) + dx, int64_t(y) + dy);
      // Light green (136, 255, 136) passes. White (255, 255, 255) fails on the limit of 230, and
      // red (255, 0, 0) fails on its green channel.
      if (c.g == 255 && c.r == c.b && c.r < 230)
        return true;
    }
  return false;
}

// Puts the order defaults back as they were.
struct DefaultsGuard
{
  // The defaults are one shared record reached by reference, so a copy is taken here and written
  // back on destruction, even when a test ends early on a failed assertion.
  DefaultsGuard() : m_Saved(GetDefaultCutOrderSettings()) {}
  ~DefaultsGuard() { GetDefaultCutOrderSettings() = m_Saved; }
  CDV_VrimCutOrderSettings m_Saved;
};

// Holds a document, a job list and a cutter for the dialog. A test fills the list with MakeJob,
// builds the dialog on the three and then drives it inside Run.
class CutOrderWindow : public ::testing::Test
{
protected:
  // TearDown comes before the fixture's members are destroyed, so the document, objects and jobs
  // still exist during the flush.
  void TearDown() override { uitest::Flush(); }

  // One job of 1-inch squares named by `names`, the n-th at (x0 + 3n, y0 + n * yStep) inches,
  // each with its cut action.
  void MakeJob(const std::vector<std::string>& names, double x0 = 1.0, double y0 = 1.0,
               const std::vector<int>& actions = {}, double yStep = 0.0)
  {
    auto* job = new CDV_VrimCutJob;
    job->m_strName = "Black";
    for (size_t i = 0; i < names.size(); ++i) {
      // With a yStep of 2 and the default start, the squares lie at 1,1, then 4,3, then 7,5
      // inches. With a yStep of 0 they stand in one row.
      CDV_VrimObject* o = vrimtest::NewRect(x0 + 3.0 * double(i), y0 + yStep * double(i), 1.0, 1.0);
      o->m_strName = names[i].c_str();
      // A list of actions shorter than the names leaves the remaining objects with action 0, the
      // plain cut.
      o->m_nCutDrawType = i < actions.size() ? actions[i] : 0;
      o->GetBounds();
      // The fixture owns the object, while the job gets a plain pointer to it.
      m_Objects.emplace_back(o);
      job->m_vObjects.push_back(o);
    }
    m_Jobs.AddJob(job);
  }

  // Runs the window with `action` inside it; answers the end code.
  int64_t Run(CDV_VrimCutPathSorterDialog& dialog, const std::function<void()>& action)
  {
    // The call returns once the dialog has ended, so the action has to end it, by EndDialog, a
    // button or OnClose. What the action reads from the open window must be kept in variables of
    // the test if it is checked afterwards.
    return uitest::RunDoModal(dialog, kVrimCutOrderControllerClass, action);
  }

  CDV_VrimDocument m_Document{nullptr};
  // The objects outlive the jobs, which let go of them when they go.
  std::vector<std::unique_ptr<CDV_VrimObject>> m_Objects;
  // Declared after m_Objects and therefore destroyed before it, so the jobs never hold pointers to
  // objects that are already gone.
  CDV_VrimCutJobList m_Jobs;
  cutjobtest::FakeCutter m_Cutter{1};
  // Being part of the fixture, the guard covers every test here. CancelChangesNothing also
  // compares with its saved copy.
  DefaultsGuard m_Defaults;
};

TEST_F(CutOrderWindow, ListsTheEntriesWithTheirLabels)
{
  // Score, crease, cut, flex-cut summa and flex-cut vzk, listed draw, score, crease, main, flex.
  MakeJob({"Main", "Score", "Crease", "Summa", "Vzk"}, 1.0, 1.0, {0, 2, 8, 6, 7});
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  std::vector<std::string> labels;
  std::vector<std::string> shown;
  // The labels are collected while the window is open, both from the dialog and from the list's
  // own model, and compared after it has closed.
  const int64_t code = Run(dialog, [&] {
    labels = dialog.GetRowLabels();
    auto* view = qobject_cast<QTreeView*>(FindWidgetByTag(uitest::ModalWindow(), kVrimCutOrderListTag));
    if (view != nullptr && view->model() != nullptr)
      for (int row = 0; row < view->model()->rowCount(); ++row)
        shown.push_back(view->model()->index(row, 0).data().toString().toStdString());
    dialog.EndDialog(kDV_EndCancel);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  ASSERT_EQ(labels.size(), 5u);
  // A label is the position in the cutting order, the object's name and the action in brackets. A
  // plain cut has no bracket, as "3 Main" shows, and Main comes third although it was added first.
  EXPECT_EQ(labels[0], "1 Score (score)");
  EXPECT_EQ(labels[1], "2 Crease (crease)");
  EXPECT_EQ(labels[2], "3 Main");
  // The flex-cut list comes last, in its own spatial order.
  ASSERT_EQ(labels[3].substr(0, 2), "4 ");
  ASSERT_EQ(labels[4].substr(0, 2), "5 ");
  // The position is cut off and the two names are sorted, so the check holds whichever flex-cut
  // entry comes first.
  std::vector<std::string> flex{labels[3].substr(2), labels[4].substr(2)};
  std::sort(flex.begin(), flex.end());
  EXPECT_EQ(flex, (std::vector<std::string>{"Summa (flexcut summa)", "Vzk (flexcut vzk)"}));
  // The list on the screen must show the same texts in the same order as the dialog reports.
  EXPECT_EQ(shown, labels);
}

TEST_F(CutOrderWindow, WithoutMovesTheFirstStepShowsTheFirstEntryInRed)
{
  MakeJob({"A", "B", "C"});
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    ASSERT_EQ(dialog.GetFlatEntries().size(), 3u);
    int64_t minimum = -1, maximum = -1;
    dialog.m_sliderScrub.GetRange(minimum, maximum);
    // Without moves an entry takes two steps, states 3 and 4, so three entries give 3 * 2 = 6.
    EXPECT_EQ(maximum, 6);
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderPlaying);
    EXPECT_EQ(dialog.GetPlayImage(), "pause.icns");
    EXPECT_TRUE(dialog.IsPlayTimerRunning());
    EXPECT_EQ(dialog.GetTimerIntervalMs(kVrimCutOrderPlayTimer), 500u);
    // Tests call the tick directly instead of waiting for the timer, so the result does not depend
    // on time.
    dialog.OnTimer(kVrimCutOrderPlayTimer);
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 1);
    CDV_VrimCutObjectSorterEntry* first = dialog.GetFlatEntries()[0];
    // Slider position p belongs to entry p / 2 with state 3 + p % 2. Position 1 is thus entry 0 in
    // state 4, and positions 2 and 3 are entry 1 in states 3 and 4.
    EXPECT_EQ(first->m_nPreviewState, 4);
    EXPECT_EQ(dialog.GetSelectedRow(), 0);
    // The entry's outline is red in the preview.
    CDV_VrimControlCutPathSorterPreview& preview = dialog.GetPreview();
    double x = 0, y = 0;
    // The point is the middle of the left side of the entry's box, which a square's outline passes
    // through. ToPreview turns document units into pixels of the preview.
    preview.ToPreview(first->m_rcBox.minX, (first->m_rcBox.minY + first->m_rcBox.maxY) / 2.0, x, y);
    EXPECT_TRUE(ColorNear(preview.GetWorkingContext(), x, y, Rgb{255, 0, 0}));
    // The view shows the same picture.
    QWidget* view = FindWidgetByTag(uitest::ModalWindow(), kVrimCutOrderPreviewTag);
    ASSERT_NE(view, nullptr);
    // The widget is drawn into an image to check that the picture reaches the screen and not only
    // the working context.
    const QImage shown = view->grab().toImage();
    bool red = false;
    for (int dy = -2; dy <= 2 && !red; ++dy)
      for (int dx = -2; dx <= 2 && !red; ++dx)
        red = shown.pixelColor(int(x) + dx, int(y) + dy) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
    // The next entry turns green, then red.
    dialog.OnTimer(kVrimCutOrderPlayTimer);
    EXPECT_EQ(dialog.GetFlatEntries()[1]->m_nPreviewState, 3);
    EXPECT_EQ(dialog.GetSelectedRow(), 1);
    dialog.OnTimer(kVrimCutOrderPlayTimer);
    EXPECT_EQ(dialog.GetFlatEntries()[1]->m_nPreviewState, 4);
    // Pause: the ticks do nothing.
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderPaused);
    EXPECT_EQ(dialog.GetPlayImage(), "play.icns");
    dialog.OnTimer(kVrimCutOrderPlayTimer);
    // The slider stays at 3, where the third tick left it.
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 3);
    // Stop: back to the start.
    dialog.OnCommand(kVrimCutOrderStopTag, nullptr);
    // Unlike a pause, a stop ends the timer, returns the slider to 0, clears the selected row and
    // removes the coloured outlines.
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderStopped);
    EXPECT_FALSE(dialog.IsPlayTimerRunning());
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 0);
    EXPECT_EQ(dialog.GetSelectedRow(), -1);
    EXPECT_FALSE(ColorNear(preview.GetWorkingContext(), x, y, Rgb{255, 0, 0}));
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, WithMovesAnEntryPassesThroughFourStates)
{
  // On a diagonal, so that no travel line runs along an outline.
  MakeJob({"A", "B", "C"}, 1.0, 1.0, {}, 2.0);
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    // The test sets the box and then sends the command itself, in place of a user's click.
    dialog.m_checkShowMoves.SetCheck(true);
    dialog.OnCommand(kVrimCutOrderShowMovesTag, nullptr);
    int64_t minimum = -1, maximum = -1;
    dialog.m_sliderScrub.GetRange(minimum, maximum);
    // With moves an entry takes four steps instead of two, so the range is 3 * 4 = 12.
    EXPECT_EQ(maximum, 12);
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    std::vector<int> first, second;
    for (int tick = 0; tick < 8; ++tick) {
      dialog.OnTimer(kVrimCutOrderPlayTimer);
      // Position p is now entry p / 4 with state 1 + p % 4, and tick n leads to position n + 1.
      // Ticks 0 to 2 are positions 1 to 3 of the first entry, and ticks 3 to 6 are positions 4 to
      // 7 of the second.
      if (tick < 3)
        first.push_back(dialog.GetFlatEntries()[0]->m_nPreviewState);
      else if (tick >= 3 && tick < 7)
        second.push_back(dialog.GetFlatEntries()[1]->m_nPreviewState);
      if (tick == 3) {
        // State 1: a light green travel line from the first entry's start halfway to this one's.
        const CDV_VrimCutObjectSorterEntry* e = dialog.GetFlatEntries()[1];
        // The travel line starts at the entry cut before this one, so an entry that is not the
        // first must have a previous one.
        const CDV_VrimCutObjectSorterEntry* p = e->m_pPrevious;
        ASSERT_NE(p, nullptr);
        double ax = 0, ay = 0, bx = 0, by = 0;
        const auto* ps = p->m_pSubpath;
        const auto* es = e->m_pSubpath;
        // A subpath's first point is taken as its start, so a and b are the two ends of the travel
        // line in preview pixels.
        dialog.GetPreview().ToPreview(ps->m_vecPoints[0]->m_dX, ps->m_vecPoints[0]->m_dY, ax, ay);
        dialog.GetPreview().ToPreview(es->m_vecPoints[0]->m_dX, es->m_vecPoints[0]->m_dY, bx, by);
        CDV_DrawContext& ctx = dialog.GetPreview().GetWorkingContext();
        // The line covers only the first half of the way in this state, so a quarter of the way
        // along must be green and three quarters must not.
        EXPECT_TRUE(GreenNear(ctx, ax + (bx - ax) * 0.25, ay + (by - ay) * 0.25));
        EXPECT_FALSE(GreenNear(ctx, ax + (bx - ax) * 0.75, ay + (by - ay) * 0.75));
        // Its outline is light green.
        double ex = 0, ey = 0;
        dialog.GetPreview().ToPreview(e->m_rcBox.minX, (e->m_rcBox.minY + e->m_rcBox.maxY) / 2.0, ex, ey);
        EXPECT_TRUE(ColorNear(ctx, ex, ey, Rgb{136, 255, 136}));
      }
      if (tick == 4) {
        // State 2: the travel line reaches this entry's start.
        const CDV_VrimCutObjectSorterEntry* e = dialog.GetFlatEntries()[1];
        double ax = 0, ay = 0, bx = 0, by = 0;
        const auto* ps = e->m_pPrevious->m_pSubpath;
        const auto* es = e->m_pSubpath;
        dialog.GetPreview().ToPreview(ps->m_vecPoints[0]->m_dX, ps->m_vecPoints[0]->m_dY, ax, ay);
        dialog.GetPreview().ToPreview(es->m_vecPoints[0]->m_dX, es->m_vecPoints[0]->m_dY, bx, by);
        // The same three-quarter point that had to be free in state 1 is covered now.
        EXPECT_TRUE(GreenNear(dialog.GetPreview().GetWorkingContext(), ax + (bx - ax) * 0.75, ay + (by - ay) * 0.75));
      }
    }
    // The first entry never shows state 1 here, since that belongs to position 0, where the slider
    // stands before the first tick.
    EXPECT_EQ(first, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(second, (std::vector<int>{1, 2, 3, 4}));
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, SelectingARowPutsTheSliderOnItsFirstStep)
{
  MakeJob({"A", "B", "C", "D", "E"});
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    // The play is started so that the selection has something to pause.
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    dialog.OnRowSelected(3);
    // Row 3 without moves begins at 3 * 2 = 6.
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 6);
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderPaused);
    // Selecting a row only places the slider. The entry's own state stays 0, as no step has been
    // drawn for it.
    EXPECT_EQ(dialog.GetFlatEntries()[3]->m_nPreviewState, 0);
    dialog.m_checkShowMoves.SetCheck(true);
    dialog.OnCommand(kVrimCutOrderShowMovesTag, nullptr);
    dialog.OnRowSelected(3);
    // The same row begins at 3 * 4 = 12 once the moves are shown.
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 12);
    // A click on the row in the list does the same.
    dialog.OnRowSelected(0);
    auto* view = qobject_cast<QTreeView*>(FindWidgetByTag(uitest::ModalWindow(), kVrimCutOrderListTag));
    ASSERT_NE(view, nullptr);
    // Row 0 was selected just before, so the click has to move the slider, to 2 * 4 = 8 for row 2.
    const QRect rect = view->visualRect(view->model()->index(2, 0));
    ASSERT_TRUE(rect.isValid());
    const QPointF at(rect.center());
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A Qt item view receives its mouse events through the viewport, so both events go there, in
    // viewport coordinates.
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 8);
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, ScrubbingPausesAndShowsTheEntryAlone)
{
  MakeJob({"A", "B", "C"});
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    dialog.OnTimer(kVrimCutOrderPlayTimer);  // entry 0 red
    // Position 4 without moves is entry 4 / 2 = 2 in its first state, 3. Entry 1 is skipped.
    dialog.m_sliderScrub.SetPos(4, true);
    dialog.OnCommand(kVrimCutOrderScrubTag, nullptr);
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderPaused);
    EXPECT_EQ(dialog.GetPlayImage(), "play.icns");
    EXPECT_EQ(dialog.GetFlatEntries()[2]->m_nPreviewState, 3);
    EXPECT_EQ(dialog.GetSelectedRow(), 2);
    // Entry 0 is no longer drawn red: the background was put back first.
    const CDV_VrimCutObjectSorterEntry* first = dialog.GetFlatEntries()[0];
    double x = 0, y = 0;
    dialog.GetPreview().ToPreview(first->m_rcBox.minX, (first->m_rcBox.minY + first->m_rcBox.maxY) / 2.0, x, y);
    EXPECT_FALSE(ColorNear(dialog.GetPreview().GetWorkingContext(), x, y, Rgb{255, 0, 0}));
    // Play again goes on from the slider without restarting the timer.
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderPlaying);
    dialog.OnTimer(kVrimCutOrderPlayTimer);
    // The tick goes on from the scrubbed position 4, not from position 1, where the play was
    // paused.
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 5);
    EXPECT_EQ(dialog.GetFlatEntries()[2]->m_nPreviewState, 4);
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, SpeedsSetTheTimer)
{
  MakeJob({"A"});
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    const struct
    {
      int64_t index;
      uint64_t ms;
    } cases[] = {{0, 1000}, {2, 300}, {1, 500}};
    // The default speed, index 1, comes last, so its 500 ms must really be set again and cannot be
    // left over from the start. The play is running throughout, so the interval has to change on a
    // live timer.
    for (const auto& c : cases) {
      dialog.m_comboSpeed.SetCurSel(c.index);
      dialog.OnCommand(kVrimCutOrderSpeedTag, nullptr);
      EXPECT_EQ(dialog.GetPlaySpeed(), c.index);
      EXPECT_EQ(dialog.GetTimerIntervalMs(kVrimCutOrderPlayTimer), c.ms);
    }
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, PlayEndsWithObjectsOffTheMat)
{
  // Far left of the mat (more than 50 units outside) and no band: the order still ends.
  m_Document.m_cutOrderSettings.m_bMinimizeRoller = 0;
  // The squares start at x = -20, -17, -14 and -11 inches, all at y = -15, so none of them touches
  // the mat.
  MakeJob({"A", "B", "C", "D"}, -20.0, -15.0);
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    ASSERT_EQ(dialog.GetFlatEntries().size(), 4u);
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    // Four entries of two steps each need exactly eight ticks.
    for (int tick = 0; tick < 8; ++tick)
      dialog.OnTimer(kVrimCutOrderPlayTimer);
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 8);
    for (const CDV_VrimCutObjectSorterEntry* e : dialog.GetFlatEntries())
      EXPECT_EQ(e->m_nPreviewState, 4);
    // Steps past the last entry change nothing.
    dialog.OnTimer(kVrimCutOrderPlayTimer);
    EXPECT_EQ(dialog.m_sliderScrub.GetPos(), 8);
    // The last entry stays selected after the end.
    EXPECT_EQ(dialog.GetSelectedRow(), 3);
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, TheBandFieldKeepsAtLeastOneInch)
{
  // One round of the check: the document's units, the typed text, the text expected in its place
  // and the width expected in the settings.
  struct Case
  {
    int32_t units;
    const char* typed;
    const char* shown;
    double inches;
  };
  // The field shows the document's units while the settings keep inches. Typing 10 mm is about
  // 0.39 inch, which is raised to 1 inch and shown as 25.400. Typing 50.8 mm is 2 inches and stays
  // as it is.
  const Case cases[] = {
      {kVrimUnitsInches, "0.5", "1.000", 1.0},
      {kVrimUnitsInches, "2.25", "2.250", 2.25},
      {kVrimUnitsMillimetres, "10", "25.400", 1.0},
      {kVrimUnitsMillimetres, "50.8", "50.800", 2.0},
      {kVrimUnitsCentimetres, "7.62", "7.620", 3.0},
  };
  for (const Case& c : cases) {
    CDV_VrimDocument document(nullptr);
    // The units are set before the dialog is built, and each case has its own document and jobs so
    // that nothing carries over from the case before.
    document.SetMatUnits(c.units);
    // Declared before the job list, so that the object outlives the job that points to it.
    std::unique_ptr<CDV_VrimObject> owned(vrimtest::NewRect(1, 1, 1, 1));
    CDV_VrimCutJobList jobs;
    auto* job = new CDV_VrimCutJob;
    job->m_vObjects.push_back(owned.get());
    jobs.AddJob(job);
    CDV_VrimCutPathSorterDialog dialog(&document, &jobs, &m_Cutter);
    std::string initial, shown;
    Run(dialog, [&] {
      auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), kVrimCutOrderBandTag));
      ASSERT_NE(field, nullptr);
      initial = field->text().toStdString();
      field->setText(QString::fromUtf8(c.typed));
      // Setting the text from code does not count as finishing an edit in Qt, so the test reports
      // the end of the edit itself.
      dialog.OnEditEnd(&dialog.m_editMinimizeRoller);
      shown = field->text().toStdString();
      EXPECT_DOUBLE_EQ(dialog.GetWorkingSettings().m_dBandWidth, c.inches) << c.typed;
      dialog.EndDialog(kDV_EndCancel);
    });
    const double factor = c.units == kVrimUnitsMillimetres ? 25.4 : c.units == kVrimUnitsCentimetres ? 2.54 : 1.0;
    char expected[32];
    // The default band is 3 inches, so the field opens with 3.000, 76.200 or 7.620 depending on
    // the units.
    std::snprintf(expected, sizeof expected, "%.3f", 3.0 * factor);
    EXPECT_EQ(initial, expected);
    EXPECT_EQ(shown, c.shown) << c.typed;
  }
}

TEST_F(CutOrderWindow, OkStoresTheSettingsAndTheDefaults)
{
  MakeJob({"A", "B"});
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  const int64_t code = Run(dialog, [&] {
    dialog.m_comboSort.SetCurSel(kVrimCutOrderBackToFront);
    dialog.OnCommand(kVrimCutOrderSortTag, nullptr);
    dialog.m_checkInnerPathsFirst.SetCheck(false);
    dialog.OnCommand(kVrimCutOrderInnerFirstTag, nullptr);
    dialog.m_checkKeepCompoundPaths.SetCheck(true);
    dialog.OnCommand(kVrimCutOrderKeepCompoundTag, nullptr);
    dialog.m_checkStep.SetCheck(true);
    dialog.OnCommand(kVrimCutOrderStepTag, nullptr);
    // No end of edit is sent after this text, so OK itself has to read the field and raise 0.25 to
    // 1 inch.
    dialog.m_editMinimizeRoller.SetText("0.25", false);
    // The play is left running so that OK also has to stop the timer.
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    ASSERT_TRUE(uitest::Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_FALSE(dialog.IsPlayTimerRunning());
  const CDV_VrimCutOrderSettings& stored = m_Document.m_cutOrderSettings;
  // OK writes to three places, which are checked in turn: the document's settings, the defaults
  // shared by later documents, and the application settings.
  EXPECT_EQ(stored.m_nOrderType, kVrimCutOrderBackToFront);
  EXPECT_EQ(stored.m_bInnerFirst, 0);
  EXPECT_EQ(stored.m_bKeepCompoundPaths, 1);
  EXPECT_EQ(stored.m_bStep, 1);
  EXPECT_DOUBLE_EQ(stored.m_dBandWidth, 1.0);
  EXPECT_EQ(GetDefaultCutOrderSettings().m_nOrderType, kVrimCutOrderBackToFront);
  EXPECT_DOUBLE_EQ(GetDefaultCutOrderSettings().m_dBandWidth, 1.0);
  // The sort order is kept as a code with a text form, here 2 and "bf".
  EXPECT_EQ(settings.GetCode("cutsort_sort"), 2);
  EXPECT_EQ(settings.GetCodeText("cutsort_sort"), "bf");
  EXPECT_DOUBLE_EQ(settings.GetDouble("cutsort_min_roll_inch"), 1.0);
  // The key is spelled with "cusort", unlike its neighbours, and the reset below has to use the
  // same spelling.
  EXPECT_TRUE(settings.GetBool("cusort_keep_cpth"));
  EXPECT_FALSE(settings.GetBool("cutsort_inner"));
  EXPECT_TRUE(settings.GetBool("cutsort_min_roll"));
  EXPECT_TRUE(settings.GetBool("cutsort_step"));
  // Back to the record's defaults for the other tests.
  settings.SetCode("cutsort_sort", 0);
  // The guard in the fixture restores only the shared defaults, so the application settings are
  // put back by hand here.
  settings.SetDouble("cutsort_min_roll_inch", 3.0);
  settings.SetBool("cusort_keep_cpth", false);
  settings.SetBool("cutsort_inner", true);
  settings.SetBool("cutsort_step", false);
}

TEST_F(CutOrderWindow, CancelChangesNothing)
{
  MakeJob({"A"});
  // A copy rather than a reference, so that the later comparison still has the old values.
  const CDV_VrimCutOrderSettings before = m_Document.m_cutOrderSettings;
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  const int64_t code = Run(dialog, [&] {
    // A change is made and the play is started before cancelling, so the test shows both that the
    // new order is dropped and that the timer stops.
    dialog.m_comboSort.SetCurSel(kVrimCutOrderFrontToBack);
    dialog.OnCommand(kVrimCutOrderSortTag, nullptr);
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    ASSERT_TRUE(uitest::Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_FALSE(dialog.IsPlayTimerRunning());
  EXPECT_EQ(m_Document.m_cutOrderSettings.m_nOrderType, before.m_nOrderType);
  EXPECT_EQ(GetDefaultCutOrderSettings().m_nOrderType, m_Defaults.m_Saved.m_nOrderType);
}

TEST_F(CutOrderWindow, AnotherJobIsSortedOnItsOwn)
{
  MakeJob({"A", "B"});
  MakeJob({"C", "D", "E"});
  // Both jobs are created as "Black"; the new name tells the second one apart in the box.
  m_Jobs.GetJob(1)->m_strName = "Red";
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    EXPECT_EQ(dialog.m_comboJobs.GetCount(), 2);
    CDV_String title;
    dialog.m_comboJobs.SetCurSel(1);
    dialog.m_comboJobs.GetCurSel(&title);
    // An item shows the job's number, counted from 1, then a dot and the name.
    EXPECT_STREQ(title.GetBuffer(), "2.Red");
    dialog.OnCommand(kVrimCutOrderJobTag, nullptr);
    EXPECT_EQ(dialog.GetFlatEntries().size(), 3u);
    // The pointer is remembered, then the dialog switches to the first job and back, to see
    // whether it returns to the same sorted copy.
    CDV_VrimCutJob* second = dialog.GetCurrentJob();
    dialog.m_comboJobs.SetCurSel(0);
    dialog.OnCommand(kVrimCutOrderJobTag, nullptr);
    EXPECT_EQ(dialog.GetFlatEntries().size(), 2u);
    dialog.m_comboJobs.SetCurSel(1);
    dialog.OnCommand(kVrimCutOrderJobTag, nullptr);
    EXPECT_EQ(dialog.GetCurrentJob(), second);  // the copy is made once
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, ATileJobShowsOnlyItsTile)
{
  MakeJob({"A", "B"});  // squares at 1..2 and 4..5 inches
  // The tile runs from 0 to 288 units on both axes, which is 3 inches at 96 units an inch. The
  // square at 1..2 inches lies inside, and the one at 4..5 inches lies outside.
  const int64_t tile[4] = {0, 0, 3 * 96, 3 * 96};
  const int64_t placed[4] = {9, 9, 3 * 96 + 9, 3 * 96 + 9};  // where the tile is cut
  m_Jobs.GetJob(0)->SetTile(tile, placed);
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    CDV_VrimControlCutPathSorterPreview& preview = dialog.GetPreview();
    // The grey outlines are looked for in the background picture, which is separate from the
    // working one that the play draws on.
    CDV_DrawContext& background = preview.GetBackgroundContext();
    // The outlines are grey (150, 150, 150) inside the tile; the second square lies outside it.
    auto greyNear = [&](double inchX, double inchY) {
      double x = 0, y = 0;
      // The squares were given in inches, while ToPreview takes document units.
      preview.ToPreview(inchX * g_dUnitsPerInch, inchY * g_dUnitsPerInch, x, y);
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const Rgb c = Pixel(background, int64_t(x) + dx, int64_t(y) + dy);
          // Equal channels below 240 take in the outline's 150 and leave out the white behind it.
          if (c.r == c.g && c.g == c.b && c.r < 240)
            return true;
        }
      return false;
    };
    // Both points are the middle of a square's left side, at x = 1 and x = 4 inches.
    EXPECT_TRUE(greyNear(1.0, 1.5));
    EXPECT_FALSE(greyNear(4.0, 1.5));
    dialog.EndDialog(kDV_EndCancel);
  });
}

TEST_F(CutOrderWindow, TheCloseButtonStopsThePlay)
{
  MakeJob({"A"});
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  const int64_t code = Run(dialog, [&] {
    dialog.OnCommand(kVrimCutOrderPlayTag, nullptr);
    EXPECT_TRUE(dialog.IsPlayTimerRunning());
    // OnClose ends the window by itself, so no EndDialog follows, and Run then answers 0.
    dialog.OnClose();
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(dialog.IsPlayTimerRunning());
}

TEST_F(CutOrderWindow, TheWindowsControlsReachTheDialog)
{
  MakeJob({"A", "B", "C"});
  CDV_VrimCutPathSorterDialog dialog(&m_Document, &m_Jobs, &m_Cutter);
  Run(dialog, [&] {
    // The other tests mostly call the dialog's handlers directly. Here the Qt widgets are
    // operated, so the link from each widget to its handler is checked too.
    QWidget* window = uitest::ModalWindow();
    auto* showMoves = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, kVrimCutOrderShowMovesTag));
    auto* play = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, kVrimCutOrderPlayTag));
    auto* slider = qobject_cast<QAbstractSlider*>(FindWidgetByTag(window, kVrimCutOrderScrubTag));
    auto* speed = qobject_cast<QComboBox*>(FindWidgetByTag(window, kVrimCutOrderSpeedTag));
    // A tag that is not found, or a widget of another class, gives a null pointer, so all four are
    // checked before use.
    ASSERT_TRUE(showMoves && play && slider && speed);
    EXPECT_EQ(speed->count(), 3);
    EXPECT_EQ(speed->currentText().toStdString(), "Normal");
    showMoves->click();
    EXPECT_TRUE(dialog.GetShowMoves());
    // Three entries of four steps, so the widget's own range has followed the new setting.
    EXPECT_EQ(slider->maximum(), 12);
    play->click();
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderPlaying);
    slider->setValue(9);  // as a drag of the slider does
    EXPECT_EQ(dialog.GetPlayState(), kVrimCutOrderPaused);
    // Position 9 with moves is entry 9 / 4 = 2 in state 1 + 9 % 4 = 2.
    EXPECT_EQ(dialog.GetFlatEntries()[2]->m_nPreviewState, 2);
    EXPECT_EQ(dialog.GetSelectedRow(), 2);
    dialog.EndDialog(kDV_EndCancel);
  });
}

}  // namespace

}  // namespace cut_order_window_test

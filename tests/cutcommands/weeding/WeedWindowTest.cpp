// The weeding window: its layout with every control found by tag, the border offset in the
// document's unit, lines placed and moved with the mouse in the preview, Reset, the 5 % margin
// of the preview, and the weeding command's single undo step (nothing at all for an empty box).
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "WeedBoxTestShapes.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutcommands/weeding/CDV_VrimWeedDialog.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Color.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "support/FakeEditingHost.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimWeedPreview.h"

namespace weed_window_test {

namespace {

// The real undo files inside a private cache folder, and "weed_bo" put back afterwards.
class ScopedWeeding
{
public:
  // The global hooks are copied in the initialiser list, before the body installs new ones over
  // them, so the destructor has the earlier set to put back.
  ScopedWeeding() : m_env("XDG_CACHE_HOME", m_dir.Str()), m_documentHooks(GetDocumentHooks())
  {
    InstallSelectionHooks();
    InstallUndoHooks();
    InstallJurnUndoIO();
    RegisterWeedPreviewPeers();
    DeclareWeedingWindowController();
    // Read here because the fixture's SetUp runs after this constructor and overwrites the setting
    // with 0.2.
    m_dOffset = ApplicationSettings().GetDouble("weed_bo");
  }
  // The setting and the hooks return to their saved values. The undo element factory has no saved
  // value and goes back to null, and the controller class is forgotten so that the next fixture
  // can declare it again.
  ~ScopedWeeding()
  {
    ApplicationSettings().SetDouble("weed_bo", m_dOffset);
    ForgetNativeControllerClass(kVrimWeedControllerClass);
    SetUndoElementIOFactory(nullptr);
    GetDocumentHooks() = m_documentHooks;
    uitest::Flush();
  }

private:
  // Must stay ahead of m_env: members are built in declaration order, and m_env takes the folder's
  // path in its constructor.
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_env;
  CDV_VrimDocumentHooks m_documentHooks;
  double m_dOffset = 0.2;
};

using uitest::ClickOrFail;
using uitest::Find;

// The view pixel of a point in inches, through the preview's last fit.
void ToView(CDV_VrimControlWeedPreview& preview, double x, double y, int64_t& vx, int64_t& vy)
{
  // Two probe pixels, (0, 0) and (100, 100), give the linear mapping of each axis, which is then
  // inverted. If they lie at x = 0 and x = 4 inches, a point at x = 2 comes out as pixel 50. The
  // signed differences also cover an axis that runs the other way. A failed probe returns with vx
  // and vy untouched, so the caller sets them beforehand, and the preview must have been drawn
  // once.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(preview.ViewToDocument(0, 0, x0, y0));
  ASSERT_TRUE(preview.ViewToDocument(100, 100, x1, y1));
  vx = std::llround((x - x0) / (x1 - x0) * 100.0);
  vy = std::llround((y - y0) / (y1 - y0) * 100.0);
}

// The main window as the weeding command sees it: its window runs offscreen, driven by
// m_runWindow.
class WeedHost : public vrimtest::FakeEditingHost, public CDV_VrimWeedCommandHost
{
public:
  explicit WeedHost(CDV_VrimDocument* document) : FakeEditingHost(document) {}
  int64_t RunWeedDialog(CDV_Dialog& dialog) override
  {
    // The cast is unchecked, so this host may only be handed the weeding dialog. The end code of
    // the modal run goes back to the command, which decides by it whether to add the shape.
    auto& weed = static_cast<CDV_VrimWeedDialog&>(dialog);
    return uitest::RunDoModal(dialog, kVrimWeedControllerClass, [&] { m_runWindow(weed); });
  }

  // Has to be set before the command runs, since calling an empty std::function throws. RunCommand
  // does that.
  std::function<void(CDV_VrimWeedDialog&)> m_runWindow;
};

class WeedWindowTest : public ::testing::Test
{
protected:
  // Fixes the offset at 0.2 inch before a dialog exists, so the expected numbers don't depend on a
  // stored setting. Then it builds a page with one selected ring.
  void SetUp() override
  {
    ApplicationSettings().SetDouble("weed_bo", 0.2);
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
    // After release() no smart pointer holds the ring. The page works with the raw pointer, and
    // the fixture never deletes it.
    m_pRing = weedtest::Ring().release();
    ASSERT_TRUE(m_pPage->AddObject(m_pRing, 0, nullptr));
    m_pPage->GetSelection()->AddObject(m_pRing, false, true);
    // The dialogs receive the address of this vector, not a copy, so it is a fixture member that
    // outlives each dialog made in a test.
    m_vSelection = m_pPage->GetSelection()->GetObjects();
  }

  // The weeding command over the page, the window driven by `action`.
  bool RunCommand(const std::function<void(CDV_VrimWeedDialog&)>& action)
  {
    // Set on each run because m_host is constructed before SetUp creates the page, when m_pPage is
    // still null.
    m_host.m_pPage = m_pPage;
    m_host.m_runWindow = action;
    return RunWeedingCommand(m_host);
  }

  ScopedWeeding m_scope;  // first: the document is made after the hooks and gone before them
  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimObject* m_pRing = nullptr;
  std::vector<CDV_VrimObject*> m_vSelection;
  WeedHost m_host{&m_document};
};

TEST_F(WeedWindowTest, MillimetresShowTheDefaultOffsetWithTheirRange)
{
  // Comes before the dialog is constructed, so the window opens with millimetres already chosen.
  m_document.SetMatUnits(1);
  CDV_VrimWeedDialog dialog(&m_document, &m_vSelection);
  std::string offset, unit, help;
  // The starting values are the opposite of what is expected, so a window callback that leaves
  // early can't pass the checks by accident.
  bool allFound = false, onlyFirstMode = false, removeEnabled = true;
  const int64_t code = uitest::RunDoModal(dialog, kVrimWeedControllerClass, [&] {
    auto* edit = Find<QLineEdit>(kVrimWeedOffsetTag);
    auto* label = Find<QLabel>(kVrimWeedUnitTag);
    allFound = edit && label && Find<QWidget>(kVrimWeedPreviewTag) && Find<QWidget>(kVrimWeedHelpTag) &&
               Find<QAbstractButton>(kVrimWeedResetTag) && Find<QAbstractButton>(kVrimWeedBorderTag) &&
               Find<QAbstractButton>(kVrimWeedRemoveTag) && Find<QAbstractButton>(kDV_EndOK);
    for (int64_t tag : kVrimWeedModeTags)
      allFound = allFound && Find<QAbstractButton>(tag);
    // The reads below dereference the controls without checking them, so a missing one ends the
    // dialog here instead.
    if (!allFound) {
      dialog.EndDialog(-3);
      return;
    }
    offset = edit->text().toStdString();
    unit = label->text().toStdString();
    onlyFirstMode = Find<QAbstractButton>(kVrimWeedModeTags[0])->isChecked();
    // Together with the line above this asks for exactly one checked button among the eight modes:
    // index 0 checked, 1 to 7 not.
    for (int i = 1; i < 8; ++i)
      onlyFirstMode = onlyFirstMode && !Find<QAbstractButton>(kVrimWeedModeTags[i])->isChecked();
    removeEnabled = Find<QAbstractButton>(kVrimWeedRemoveTag)->isEnabled();
    if (auto* page = Find<QTextEdit>(kVrimWeedHelpTag))
      help = page->toPlainText().toStdString();
    ClickOrFail(kDV_EndCancel);
  });
  EXPECT_TRUE(allFound);
  EXPECT_EQ(code, kDV_EndCancel);
  // The stored 0.2 inch times the unit scale 25.4 gives 5.08.
  EXPECT_EQ(offset, "5.08");
  EXPECT_EQ(unit, "mm");
  EXPECT_TRUE(onlyFirstMode);
  EXPECT_FALSE(removeEnabled);
  // rfind with position 0 can match only at the start, so this is a "begins with" test. If no text
  // page was found, help is empty, the result is npos and the check fails.
  EXPECT_EQ(help.rfind("Weeding lines", 0), 0u) << help;  // the page of Hints/Weeding, formatted
  EXPECT_EQ(dialog.GetUnitScale(), 25.4);
  EXPECT_EQ(dialog.GetOffsetField().GetMinimum(), 0.0);
  EXPECT_EQ(dialog.GetOffsetField().GetMaximum(), 1000.0);
  EXPECT_EQ(dialog.GetOffsetField().GetStep(), 1.0);
  ASSERT_NE(dialog.GetWeedBox(false), nullptr);
  EXPECT_STREQ(dialog.GetWeedBox(false)->m_strName.GetBuffer(), "<Weeding>");
  // The box stays in inches although the field shows millimetres: the ring's left edge at 1.0 less
  // the offset 0.2 is 0.8.
  EXPECT_NEAR(dialog.GetWeedBox(false)->m_dLeft, 0.8, 1e-12);
}

TEST_F(WeedWindowTest, ClicksPlaceLinesAndAPressOnALineMovesIt)
{
  CDV_VrimWeedDialog dialog(&m_document, &m_vSelection);
  // The 9 can't be mistaken for the expected 0 if the callback never reaches the second count.
  size_t horizontalAfterClick = 0, horizontalAfterMove = 9, verticalAfterMove = 0;
  double placedY = 0, movedX = 0;
  int32_t stateAfter = -1;
  uitest::RunDoModal(dialog, kVrimWeedControllerClass, [&] {
    CDV_VrimControlWeedPreview& preview = dialog.GetPreview();
    CDV_VrimObjectWeedBox* box = dialog.GetWeedBox(false);
    // ToView relies on the fit of the last drawing, so the preview is drawn before any point is
    // converted.
    preview.Redraw();
    int64_t x = 0, y = 0;
    ToView(preview, 2.0, 2.0, x, y);
    // Press, a 3 pixel drag and a release at the starting point have to count as one click, which
    // leaves one line and not two.
    preview.OnMouseDown(x, y);
    preview.OnMouseDragged(x + 3, y);
    preview.OnMouseUp(x, y);
    horizontalAfterClick = box->GetHorizontalLines().GetCount();
    if (horizontalAfterClick == 1)
      placedY = box->GetHorizontalLines().GetLines()[0]->m_dAnchorY;
    // A vertical mode; a press on the horizontal line picks it up, the release places a vertical
    // line there instead.
    ClickOrFail(kVrimWeedModeTags[4]);
    int64_t x2 = 0, y2 = 0;
    ToView(preview, 2.5, 1.2, x2, y2);
    // The press is 20 pixels along the line and 2 pixels off it, so it shows that a line can be
    // picked up away from its anchor and without hitting it exactly.
    preview.OnMouseDown(x + 20, y + 2);
    // The current mode decides what the release places, not the kind of line picked up: the
    // horizontal count drops from 1 to 0 and the vertical count rises to 1. For a vertical line
    // only the x of 2.5 is checked.
    preview.OnMouseUp(x2, y2);
    stateAfter = preview.GetState();
    horizontalAfterMove = box->GetHorizontalLines().GetCount();
    verticalAfterMove = box->GetVerticalLines().GetCount();
    if (verticalAfterMove == 1)
      movedX = box->GetVerticalLines().GetLines()[0]->m_dAnchorX;
    ClickOrFail(kDV_EndCancel);
  });
  EXPECT_EQ(horizontalAfterClick, 1u);
  // Mouse positions are whole pixels, so a placed line can be off by up to half a pixel, and the
  // comparison needs this tolerance.
  EXPECT_NEAR(placedY, 2.0, 0.02);
  EXPECT_EQ(dialog.GetMode(), 4);
  EXPECT_EQ(horizontalAfterMove, 0u);
  EXPECT_EQ(verticalAfterMove, 1u);
  EXPECT_NEAR(movedX, 2.5, 0.02);
  EXPECT_EQ(stateAfter, CDV_VrimControlWeedPreview::kIdle);
}

TEST_F(WeedWindowTest, ResetRemovesTheLinesAndKeepsBorderAndOffset)
{
  CDV_VrimWeedDialog dialog(&m_document, &m_vSelection);
  size_t before = 0, after = 9;
  std::string offset;
  uitest::RunDoModal(dialog, kVrimWeedControllerClass, [&] {
    CDV_VrimObjectWeedBox* box = dialog.GetWeedBox(false);
    box->AddHorizontalLine(0, 2.0, 2.0);
    box->AddVerticalLine(3, 2.0, 2.0);
    // Expected to be 2, one line in each list, which proves that the 0 after Reset comes from the
    // button and not from lines that were never added.
    before = box->GetHorizontalLines().GetCount() + box->GetVerticalLines().GetCount();
    ClickOrFail(kVrimWeedResetTag);
    after = box->GetHorizontalLines().GetCount() + box->GetVerticalLines().GetCount();
    if (auto* edit = Find<QLineEdit>(kVrimWeedOffsetTag))
      offset = edit->text().toStdString();
    ClickOrFail(kDV_EndCancel);
  });
  EXPECT_EQ(before, 2u);
  EXPECT_EQ(after, 0u);
  // The document's unit was not changed here, so the field shows the 0.2 itself, without a
  // conversion.
  EXPECT_EQ(offset, "0.2");
  EXPECT_TRUE(dialog.GetWeedBox(false)->IsBorderShown());
  EXPECT_NEAR(dialog.GetWeedBox(false)->m_dLeft, 0.8, 1e-12);
}

TEST_F(WeedWindowTest, AnEditedOffsetMovesTheBoxAndIsKept)
{
  CDV_VrimWeedDialog dialog(&m_document, &m_vSelection);
  std::string shown;
  uitest::RunDoModal(dialog, kVrimWeedControllerClass, [&] {
    auto* edit = Find<QLineEdit>(kVrimWeedOffsetTag);
    ASSERT_NE(edit, nullptr);
    edit->setText("0.5");
    // The test reports the end of editing itself, passing the field's own peer, after putting the
    // text straight into the Qt control.
    dialog.OnEditEnd(dialog.GetOffsetField().GetNativePeer());
    shown = edit->text().toStdString();
    // Text that isn't a number must leave the last good offset alone: the checks below still find
    // 0.5 in the dialog, the setting and the box.
    edit->setText("abc");
    dialog.OnEditEnd(dialog.GetOffsetField().GetNativePeer());
    ClickOrFail(kDV_EndCancel);
  });
  EXPECT_EQ(shown, "0.5");
  EXPECT_EQ(dialog.GetBorderOffset(), 0.5);
  // The window was closed with Cancel, yet the edited offset is stored: it is a preference and not
  // part of the weeding shape.
  EXPECT_EQ(ApplicationSettings().GetDouble("weed_bo"), 0.5);
  EXPECT_NEAR(dialog.GetWeedBox(false)->m_dLeft, 0.5, 1e-12);
  // The ring's bottom at 3.0 plus the new offset 0.5. The left edge works the other way, 1.0 - 0.5
  // = 0.5.
  EXPECT_NEAR(dialog.GetWeedBox(false)->m_dBottom, 3.5, 1e-12);
}

TEST_F(WeedWindowTest, PreviewKeepsAFivePercentMargin)
{
  const DV_RECT r = CDV_VrimControlWeedPreview::ContentRect(200, 100);
  // Five percent of the width 200 is 10, and the same 10 is taken off at top and bottom, where
  // five percent of the height would be 5.
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right, 190);
  EXPECT_EQ(r.bottom, 90);

  CDV_VrimWeedDialog dialog(&m_document, &m_vSelection);
  bool marginWhite = false, edgeDrawn = false;
  uitest::RunDoModal(dialog, kVrimWeedControllerClass, [&] {
    CDV_VrimControlWeedPreview& preview = dialog.GetPreview();
    preview.Redraw();
    DV_SURFACEPIXELS px;
    // Leaving here keeps both flags false, so an unreadable bitmap fails the test instead of
    // skipping it.
    if (!preview.GetBitmap().GetSurfacePixels(px) || px.format != kDV_PixelsRGB24) {
      ClickOrFail(kDV_EndCancel);
      return;
    }
    const DV_RECT content = CDV_VrimControlWeedPreview::ContentRect(px.width, px.height);
    auto white = [&](int64_t x, int64_t y) {
      // Rows are px.stride bytes apart and pixels 4 bytes apart, although three colour bytes are
      // compared.
      const uint8_t* p = px.data + y * px.stride + x * 4;
      return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
    };
    // The square box fills the content rectangle along its shorter side.
    const bool wide = (content.right - content.left) >= (content.bottom - content.top);
    marginWhite = true;
    // Scans the strip outside the side that the box touches: the top one for a wide view,
    // otherwise the left one. It stops one pixel short of the edge, which the search below covers.
    // With 200 x 100 the content starts at row 10, so rows 0 to 8 must be white and rows 9 to 11
    // are searched for the border.
    for (int64_t i = 0; i < (wide ? px.width : px.height); ++i)
      for (int64_t k = 0; k < (wide ? content.top - 1 : content.left - 1); ++k)
        marginWhite = marginWhite && (wide ? white(i, k) : white(k, i));
    const int64_t mid = wide ? px.width / 2 : px.height / 2;
    const int64_t edge = wide ? content.top : content.left;
    // One coloured pixel among the three is enough, as rounding may put the border a pixel to
    // either side.
    for (int64_t k = edge - 1; k <= edge + 1; ++k)
      edgeDrawn = edgeDrawn || !(wide ? white(mid, k) : white(k, mid));
    ClickOrFail(kDV_EndCancel);
  });
  EXPECT_TRUE(marginWhite);
  EXPECT_TRUE(edgeDrawn);
}

// OK on an empty box has to act like Cancel: the command returns false and neither the page nor
// the undo list grows.
TEST_F(WeedWindowTest, OkWithoutBorderAndLinesAddsNothing)
{
  const int64_t children = m_pPage->GetRoot()->GetChildCount();
  const int64_t steps = m_document.m_pUndoManager->GetCount();
  const bool added = RunCommand([](CDV_VrimWeedDialog&) {
    ClickOrFail(kVrimWeedBorderTag);  // off
    ClickOrFail(kDV_EndOK);
  });
  EXPECT_FALSE(added);
  // The host is given the step's name even though no step is added afterwards.
  EXPECT_EQ(m_host.m_undoNames, std::vector<std::string>{"Weeding"});
  EXPECT_EQ(m_host.m_nUndoAdded, 0);
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), children);
  EXPECT_EQ(m_document.m_pUndoManager->GetCount(), steps);
}

// Differs from the empty box in that there is a line to add, so it is the end code alone that
// keeps it off the page.
TEST_F(WeedWindowTest, CancelAddsNothing)
{
  const int64_t children = m_pPage->GetRoot()->GetChildCount();
  EXPECT_FALSE(RunCommand([](CDV_VrimWeedDialog& dialog) {
    dialog.GetWeedBox(false)->AddHorizontalLine(0, 2.0, 2.0);
    ClickOrFail(kDV_EndCancel);
  }));
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), children);
  EXPECT_EQ(m_host.m_nUndoAdded, 0);
}

TEST_F(WeedWindowTest, OkAddsTheRedShapeAsOneUndoStep)
{
  const int64_t children = m_pPage->GetRoot()->GetChildCount();
  const int64_t steps = m_document.m_pUndoManager->GetCount();
  EXPECT_TRUE(RunCommand([](CDV_VrimWeedDialog& dialog) {
    dialog.GetWeedBox(false)->AddHorizontalLine(0, 2.0, 2.0);
    ClickOrFail(kDV_EndOK);
  }));
  // Must stop the test on failure, because the child at index `children`, the one just appended,
  // is dereferenced next.
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), children + 1);
  CDV_VrimObject* shape = m_pPage->GetRoot()->GetChild(children);
  EXPECT_STREQ(shape->m_strName.GetBuffer(), "<Weeding>");
  EXPECT_EQ(shape->m_pathList.GetSubpathCount(), 3);  // the border and two pieces
  CDV_Color stroke, red;
  shape->GetStrokeColor(stroke);
  red.SetFromRgbValue(0x0000FF);
  EXPECT_EQ(stroke.ToARGB(), red.ToARGB());
  EXPECT_EQ(m_host.m_nUndoAdded, 1);
  EXPECT_EQ(m_document.m_pUndoManager->GetCount(), steps + 1);
  // A single Undo has to bring back the old child count. The shape pointer is not used after this,
  // since the object has left the page.
  m_document.m_pUndoManager->Undo();
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), children);
}

}  // namespace

}  // namespace weed_window_test

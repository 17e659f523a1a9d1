// The Position and Size section in the running main window: X, Y, width and height of the
// selection at the reference point in the document's units, typed values and nudges as single
// undo steps, Tab wrapping round the four fields, the controls switched off without a
// selection, keep proportions and the size rules.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "support/TestSupport.h"
#include "ui/CDV_VrimControlPropertiesPosition.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/sections/CDV_VrimControlLayers.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace pos_size_section_test {

namespace {

class PosSizeSectionTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    PropReferencePoint() = 0;
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
    uitest::Flush();
    ASSERT_NE(Workspace()->GetDocument(), nullptr);
    // The user clicks the section's icon.
    Workspace()->GetPropSideBar()->ShowEntry(kVrimPropPosSize);
    uitest::Flush();
    ASSERT_NE(View(), nullptr);
  }
  void TearDown() override
  {
    PropReferencePoint() = 0;
    LaunchFixture::TearDown();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPropertiesSectionUI4PosSize* Section() { return Workspace()->GetProperties()->GetPosSizeSection(); }
  QWidget* View() { return Section()->GetNativeControllerOf() ? Section()->GetNativeControllerOf()->PeekRootView() : nullptr; }
  template <class Widget = QWidget>
  Widget* Control(const char* id)
  {
    return qobject_cast<Widget*>(FindWidgetByTag(View(), uitest::TagOf(id)));
  }
  // A rectangle from (left, top) to (right, bottom) inches on the page, selected.
  CDV_VrimObject* AddRectangle(double left, double top, double right, double bottom)
  {
    const double k = GetUnitsPerInch();
    auto* shape = new CDV_VrimObjectShape();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, right * k, bottom * k});
    shape->RecomputeBoundsFromPaths();
    CDV_VrimPage* page = Workspace()->GetCurrentPage();
    page->AddObject(shape, 0, nullptr);
    page->GetSelection()->AddObject(shape, false, true);
    Workspace()->OnSelectionChanged(page->GetSelection(), 0);
    uitest::Flush();
    return shape;
  }
  CDV_Box2d Bounds()
  {
    CDV_Box2d bounds;
    Workspace()->GetCurrentPage()->GetSelection()->GetBoundingBox(bounds, 0);
    return bounds;
  }
  void Type(const char* id, const char* text)
  {
    auto* field = Control<QLineEdit>(id);
    ASSERT_NE(field, nullptr) << id;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(text));
    emit field->editingFinished();
    uitest::Flush();
  }
  std::string Text(const char* id) { return Control<QLineEdit>(id)->text().toStdString(); }
  int64_t UndoSteps() { return Workspace()->GetDocument()->m_pUndoManager->GetCount(); }
};

// Reference point 4 (the centre), bounds (1, 1)-(3, 2) inches, millimetres: X 50.800 mm and
// Y 38.100 mm; typing 25.4 into X puts the left edge at 0, as one undo step.
TEST_F(PosSizeSectionTest, ShowsAndMovesTheReferencePointInTheDocumentUnits)
{
  Workspace()->GetDocument()->SetMatUnits(kVrimUnitsMillimetres);
  PropReferencePoint() = 4;
  AddRectangle(1, 1, 3, 2);
  EXPECT_EQ(Text("ePsx"), "50.800 mm");
  EXPECT_EQ(Text("ePsy"), "38.100 mm");
  EXPECT_EQ(Text("ePsw"), "50.800 mm");
  EXPECT_EQ(Text("ePsh"), "25.400 mm");
  const int64_t steps = UndoSteps();
  Type("ePsx", "25.4");
  EXPECT_NEAR(Bounds().minX, 0.0, 1e-9);
  EXPECT_NEAR(Bounds().minY, 1.0, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Text("ePsx"), "25.400 mm");
  // A field left without a number says so, changes nothing and shows its value again.
  apptest::RecordingPresenter presenter;
  SetAlertPresenter(&presenter);
  auto* y = Control<QLineEdit>("ePsy");
  y->clear();
  emit y->editingFinished();
  uitest::Flush();
  SetAlertPresenter(nullptr);
  EXPECT_EQ(presenter.m_vMessages,
            std::vector<std::string>{"Y position: a number is missing. Enter a number from -99999 to 99999 mm."});
  EXPECT_NEAR(Bounds().minY, 1.0, 1e-9);
  EXPECT_EQ(Text("ePsy"), "38.100 mm");
  EXPECT_EQ(UndoSteps(), steps + 1);
  // Choosing the top-left point on the control shows that corner.
  QWidget* position = Control("uPsa");
  ASSERT_NE(position, nullptr);
  QTest::mouseClick(position, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  uitest::Flush();
  EXPECT_EQ(PropReferencePoint(), 0);
  EXPECT_EQ(Text("ePsx"), "0.000 mm");
  EXPECT_EQ(Text("ePsy"), "25.400 mm");
  // The stepper steps the shown number by 0.25 and applies it.
  Section()->OnStepper(uitest::TagOf("ePsx"), 1);
  EXPECT_EQ(Text("ePsx"), "0.250 mm");
  EXPECT_NEAR(Bounds().minX, 0.25 / 25.4, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 2);
}

// A number beyond the field's range, below as above, and what is no number ("nan", "inf",
// nothing) is refused with a message that names the field, quotes what was typed and gives the
// range in the shown unit (X and Y from -99999 to 99999, width and height from 0.1 to 99999, as
// their arrows run); the selection stays where it was, no undo step is recorded, and the field
// shows its value again. The ends of the range apply.
struct OutOfRange
{
  const char* field;
  const char* typed;
  int units;            // the document's unit
  const char* message;  // empty: applied
};

class PosSizeOutOfRange : public PosSizeSectionTest, public ::testing::WithParamInterface<OutOfRange>
{
};

TEST_P(PosSizeOutOfRange, IsRefusedWithTheFieldsRange)
{
  const OutOfRange& c = GetParam();
  Workspace()->GetDocument()->SetMatUnits(c.units);
  AddRectangle(1, 1, 3, 2);
  apptest::RecordingPresenter presenter;
  SetAlertPresenter(&presenter);
  const CDV_Box2d before = Bounds();
  const std::string shown = Text(c.field);
  const int64_t steps = UndoSteps();
  Type(c.field, c.typed);
  SetAlertPresenter(nullptr);
  if (std::string(c.message).empty())
  {
    EXPECT_EQ(presenter.m_vMessages, std::vector<std::string>{});
    EXPECT_EQ(UndoSteps(), steps + 1);
    return;
  }
  ASSERT_EQ(presenter.m_vMessages.size(), 1u);
  EXPECT_EQ(presenter.m_vMessages[0], c.message);
  const CDV_Box2d after = Bounds();
  EXPECT_EQ(after.minX, before.minX);
  EXPECT_EQ(after.minY, before.minY);
  EXPECT_EQ(after.maxX, before.maxX);
  EXPECT_EQ(after.maxY, before.maxY);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Text(c.field), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PosSizeOutOfRange,
    ::testing::Values(
        OutOfRange{"ePsx", "1e300", kVrimUnitsInches,
                   "X position: 1e300 is out of range. Enter a number from -99999 to 99999 in."},
        OutOfRange{"ePsx", "-1e300", kVrimUnitsInches,
                   "X position: -1e300 is out of range. Enter a number from -99999 to 99999 in."},
        OutOfRange{"ePsy", "100000", kVrimUnitsMillimetres,
                   "Y position: 100000 is out of range. Enter a number from -99999 to 99999 mm."},
        OutOfRange{"ePsy", "-1e300", kVrimUnitsMillimetres,
                   "Y position: -1e300 is out of range. Enter a number from -99999 to 99999 mm."},
        OutOfRange{"ePsw", "1e300", kVrimUnitsInches,
                   "Width: 1e300 is out of range. Enter a number from 0.1 to 99999 in."},
        OutOfRange{"ePsh", "99999.5", kVrimUnitsMillimetres,
                   "Height: 99999.5 is out of range. Enter a number from 0.1 to 99999 mm."},
        OutOfRange{"ePsw", "-1e300", kVrimUnitsInches,
                   "Width: -1e300 is out of range. Enter a number from 0.1 to 99999 in."},
        OutOfRange{"ePsw", "0", kVrimUnitsInches, "Width: 0 is out of range. Enter a number from 0.1 to 99999 in."},
        OutOfRange{"ePsw", "-3", kVrimUnitsInches, "Width: -3 is out of range. Enter a number from 0.1 to 99999 in."},
        OutOfRange{"ePsw", "1e-300", kVrimUnitsInches,
                   "Width: 1e-300 is out of range. Enter a number from 0.1 to 99999 in."},
        OutOfRange{"ePsw", "nan", kVrimUnitsInches, "Width: nan is not a number. Enter a number from 0.1 to 99999 in."},
        OutOfRange{"ePsh", "inf", kVrimUnitsMillimetres,
                   "Height: inf is out of range. Enter a number from 0.1 to 99999 mm."},
        OutOfRange{"ePsh", "0.05", kVrimUnitsMillimetres,
                   "Height: 0.05 is out of range. Enter a number from 0.1 to 99999 mm."},
        OutOfRange{"ePsx", "nan", kVrimUnitsInches,
                   "X position: nan is not a number. Enter a number from -99999 to 99999 in."},
        OutOfRange{"ePsy", "-inf", kVrimUnitsInches,
                   "Y position: -inf is out of range. Enter a number from -99999 to 99999 in."},
        OutOfRange{"ePsx", "-99999", kVrimUnitsMillimetres, ""}, OutOfRange{"ePsw", "0.1", kVrimUnitsMillimetres, ""},
        OutOfRange{"ePsh", "99999", kVrimUnitsMillimetres, ""}),
    [](const ::testing::TestParamInfo<OutOfRange>& info) { return "Row" + std::to_string(info.index); });

// Each press of a nudge button moves the selection by the nudge step (0.01 inch) and is one
// undo step; keeping proportions is an undo step too, and a width then scales both sides.
TEST_F(PosSizeSectionTest, NudgesAndKeepProportionsAreSingleUndoSteps)
{
  AddRectangle(1, 1, 3, 2);
  const int64_t steps = UndoSteps();
  Control<QAbstractButton>("bNdr")->click();
  uitest::Flush();
  EXPECT_NEAR(Bounds().minX, 1.01, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Control<QAbstractButton>("bNdu")->click();
  Control<QAbstractButton>("bNdu")->click();
  uitest::Flush();
  EXPECT_NEAR(Bounds().minY, 0.98, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 3);
  EXPECT_EQ(Text("ePsy"), "0.980 in");
  Workspace()->GetDocument()->m_pUndoManager->Undo();
  EXPECT_NEAR(Bounds().minY, 0.99, 1e-9);

  CDV_VrimObject* shape = Workspace()->GetCurrentPage()->GetSelection()->GetObject(0);
  Control<QCheckBox>("cRat")->click();
  uitest::Flush();
  EXPECT_TRUE(shape->GetKeepAspectRatio());
  const int64_t kept = UndoSteps();
  Type("ePsw", "4");
  EXPECT_NEAR(Bounds().maxY - Bounds().minY, 2.0, 1e-9);
  EXPECT_EQ(UndoSteps(), kept + 1);
}

// Tab from the height field goes to X, Back-tab from X to the height.
TEST_F(PosSizeSectionTest, TabWrapsRoundTheFourFields)
{
  AddRectangle(1, 1, 3, 2);
  m_delegate->window()->activateWindow();
  QLineEdit* height = Control<QLineEdit>("ePsh");
  height->setFocus();
  uitest::Flush();
  QTest::keyClick(height, Qt::Key_Tab);
  uitest::Flush();
  EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>("ePsx"));
  QTest::keyClick(Control<QLineEdit>("ePsx"), Qt::Key_Backtab);
  uitest::Flush();
  EXPECT_EQ(QApplication::focusWidget(), height);
}

// With nothing selected every control but the reference point is off, the size rules are
// hidden, and the fields keep their numbers.
TEST_F(PosSizeSectionTest, WithoutASelectionOnlyTheReferencePointIsOn)
{
  AddRectangle(1, 1, 3, 2);
  EXPECT_TRUE(Control("ePsx")->isEnabled());
  EXPECT_TRUE(Control("cPDz")->isVisibleTo(View()));
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  page->GetSelection()->DeselectAll();
  Workspace()->OnSelectionChanged(page->GetSelection(), 0);
  uitest::Flush();
  for (const char* id : {"ePsx", "ePsy", "ePsw", "ePsh", "cRat", "bNdl", "sHLf", "mAlp", "bRcw", "bFlh"})
    EXPECT_FALSE(Control(id)->isEnabled()) << id;
  for (const char* id : {"cPDz", "cPDW", "mPDw", "mPDh", "ePDw", "ePDh"})
    EXPECT_FALSE(Control(id)->isVisibleTo(View())) << id;
  EXPECT_EQ(Text("ePsx"), "1.000 in");
  QWidget* position = Control("uPsa");
  EXPECT_TRUE(position->isEnabled());
  QTest::mouseClick(position, Qt::LeftButton, Qt::NoModifier, QPoint(position->width() - 1, position->height() - 1));
  EXPECT_EQ(PropReferencePoint(), 8);
}

// Objects whose width rules differ show "-- mixed --" and no limit; choosing a rule applies it
// to all of them as one undo step and the mixed item goes.
TEST_F(PosSizeSectionTest, DifferingSizeRulesShowMixed)
{
  CDV_VrimObject* a = AddRectangle(1, 1, 3, 2);
  CDV_VrimObject* b = AddRectangle(4, 1, 5, 2);
  a->SetDataSourceWidthType(2);
  b->SetDataSourceWidthType(3);
  Workspace()->RefreshProperties();
  uitest::Flush();
  auto* rule = Control<QComboBox>("mPDw");
  ASSERT_EQ(rule->count(), 5);
  EXPECT_EQ(rule->currentText().toStdString(), "-- mixed --");
  EXPECT_FALSE(Control("ePDw")->isVisibleTo(View()));
  const int64_t steps = UndoSteps();
  rule->setCurrentIndex(2);
  emit rule->activated(2);
  uitest::Flush();
  int ruleA = -1, ruleB = -1;
  a->GetDataSourceWidthType(ruleA);
  b->GetDataSourceWidthType(ruleB);
  EXPECT_EQ(ruleA, 2);
  EXPECT_EQ(ruleB, 2);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(rule->count(), 4);
  EXPECT_TRUE(Control("ePDw")->isVisibleTo(View()));
  vrimtest::TempDir fallback;
  EXPECT_TRUE(m_delegate->window()->grab().save(
      QString::fromStdString(uitest::PictureFolder(fallback) + "/main-window-position-and-size.png")));
}

// Edit > Select All of 20,000 squares (200 columns 0.05 in apart, 100 rows 0.1 in apart, each
// 0.02 in, from (1, 1.5) in): the section shows the box of all of them, the status bar counts them
// and the layers panel lists each.
TEST_F(PosSizeSectionTest, SelectAllOfTwentyThousandSquaresShowsTheirBox)
{
  const double k = GetUnitsPerInch();
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  for (int i = 0; i < 20000; ++i)
  {
    const double left = 1.0 + 0.05 * (i % 200), top = 1.5 + 0.1 * (i / 200);
    auto* shape = new CDV_VrimObjectShape();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + 0.02) * k, (top + 0.02) * k});
    shape->RecomputeBoundsFromPaths();
    page->AddObject(shape, 0, nullptr);
  }
  ASSERT_TRUE(Choose("sall"));
  EXPECT_EQ(page->GetSelection()->GetCount(), 20000);
  EXPECT_EQ(Text("ePsx"), "1.000 in");
  EXPECT_EQ(Text("ePsy"), "1.500 in");
  EXPECT_EQ(Text("ePsw"), "9.970 in");
  EXPECT_EQ(Text("ePsh"), "9.920 in");
  EXPECT_TRUE(Control("ePsw")->isEnabled());
  const char* status = Workspace()->GetStatusBar()->GetText(kVrimSelectionStatusField).GetBuffer();
  EXPECT_STREQ(status, "20000 objects: 9.97 x 9.92 in");
  EXPECT_EQ(Workspace()->GetLayersSection()->GetList().GetRowCount(), 20000);
}

}  // namespace

}  // namespace pos_size_section_test

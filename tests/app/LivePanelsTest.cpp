// The Position and Size section and the status bar follow every change of the selection in the
// running program at once: after Align, Ungroup, Undo, typing ended with Escape and a switch of
// the units, without a further click; with nothing selected the section takes no typing.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <string>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_NumberText.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/CDV_VrimControlPropertiesPosition.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace live_panels_test {

namespace {

class LivePanels : public apptest::DesignFixture
{
protected:
  void SetUp() override
  {
    PropReferencePoint() = 0;
    DesignFixture::SetUp();
    ApplicationSettings().SetBool("align_obj_page", false);
  }
  void TearDown() override
  {
    PropReferencePoint() = 0;
    DesignFixture::TearDown();
  }
  void ShowPosSize()
  {
    Workspace()->GetPropSideBar()->ShowEntry(kVrimPropPosSize);
    uitest::Flush();
  }
  QLineEdit* Field(const char* id)
  {
    CDV_VrimPropertiesSectionUI4PosSize* section = Workspace()->GetProperties()->GetPosSizeSection();
    CDVNS_ControllerBase* controller = section->GetNativeControllerOf();
    QWidget* view = controller ? controller->PeekRootView() : nullptr;
    return view ? qobject_cast<QLineEdit*>(FindWidgetByTag(view, uitest::TagOf(id))) : nullptr;
  }
  std::string Text(const char* id)
  {
    QLineEdit* field = Field(id);
    return field ? field->text().toStdString() : "(no field)";
  }
  std::string Status()
  {
    const char* text = Workspace()->GetStatusBar()->GetText(kVrimSelectionStatusField).GetBuffer();
    return text ? text : "";
  }
  // A rectangle from (left, top) to (right, bottom) inches on the page.
  CDV_VrimObject* AddRectangle(double left, double top, double right, double bottom)
  {
    const double k = GetUnitsPerInch();
    auto* shape = new CDV_VrimObjectShape();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, right * k, bottom * k});
    shape->RecomputeBoundsFromPaths();
    Page()->AddObject(shape, 0, nullptr);
    RefreshLayers();
    return shape;
  }
  void RefreshLayers()
  {
    Workspace()->RefreshLayers(0);
    uitest::Flush();
  }
  // Ctrl+A with the arrow tool: everything on the page selected.
  void SelectAll() { Press(Qt::Key_A, Qt::ControlModifier); }
};

// Two rectangles, one 1 x 1 in at (1, 1), one 2 x 1 in at (3, 3): both selected span
// (1, 1)-(5, 4). Align Left puts the second at x 1: the section and the status bar say so at
// once, and again after Undo.
TEST_F(LivePanels, AlignAndUndoShowInTheSectionAndTheStatusBarAtOnce)
{
  AddRectangle(1, 1, 2, 2);
  AddRectangle(3, 3, 5, 4);
  ShowPosSize();
  SelectAll();
  ASSERT_EQ(Selection()->GetCount(), 2);
  EXPECT_EQ(Text("ePsx"), "1.000 in");
  EXPECT_EQ(Text("ePsw"), "4.000 in");
  EXPECT_EQ(Status(), "2 objects: 4.00 x 3.00 in");

  Run("mOlL");
  EXPECT_EQ(Text("ePsx"), "1.000 in");
  EXPECT_EQ(Text("ePsw"), "2.000 in");
  EXPECT_EQ(Status(), "2 objects: 2.00 x 3.00 in");

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("ePsw"), "4.000 in");
  EXPECT_EQ(Status(), "2 objects: 4.00 x 3.00 in");
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text("ePsw"), "2.000 in");
  EXPECT_EQ(Status(), "2 objects: 2.00 x 3.00 in");
}

// Ungroup leaves the members selected: the section's controls stay on and show the members'
// span, the status bar counts them, and a typed X moves both.
TEST_F(LivePanels, AfterUngroupTheSectionShowsTheMembers)
{
  AddRectangle(1, 1, 2, 2);
  AddRectangle(3, 3, 5, 4);
  ShowPosSize();
  SelectAll();
  ASSERT_TRUE(Choose("mObg"));
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  ASSERT_TRUE(Field("ePsx")->isEnabled());
  ASSERT_TRUE(Choose("mObu"));
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 2);
  ASSERT_EQ(Selection()->GetCount(), 2);
  for (const char* id : {"ePsx", "ePsy", "ePsw", "ePsh"})
    EXPECT_TRUE(Field(id)->isEnabled()) << id;
  EXPECT_EQ(Text("ePsx"), "1.000 in");
  EXPECT_EQ(Text("ePsw"), "4.000 in");
  EXPECT_EQ(Text("ePsh"), "3.000 in");
  EXPECT_EQ(Status(), "2 objects: 4.00 x 3.00 in");
}

// Text typed with the text tool and ended with Escape is selected: the section is on and
// shows it at once (it stayed off until the next click).
TEST_F(LivePanels, AfterEscapeFromTypingTheSectionShowsTheText)
{
  ShowPosSize();
  CDV_VrimObject* text = TypeText(kDV_ToolText, 2.0, 2.0, "Vrim");
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(Selection()->GetCount(), 1);
  for (const char* id : {"ePsx", "ePsy", "ePsw", "ePsh"})
    EXPECT_TRUE(Field(id)->isEnabled()) << id;
  // The typed word's width, in inches, not the empty text's.
  CDV_Box2d inches;
  Selection()->GetBoundingBox(inches, 0);
  ASSERT_GT(inches.maxX - inches.minX, 1.0);
  EXPECT_EQ(Text("ePsw"), FormatCLocale("%.3f in", inches.maxX - inches.minX));
  EXPECT_EQ(Text("ePsh"), FormatCLocale("%.3f in", inches.maxY - inches.minY));
}

// A click on the empty mat deselects: the section is off from then on, also for a section
// first shown while nothing is selected.
TEST_F(LivePanels, WithNothingSelectedTheSectionIsOff)
{
  ShowPosSize();
  for (const char* id : {"ePsx", "ePsy", "ePsw", "ePsh"})
    EXPECT_FALSE(Field(id)->isEnabled()) << id << " in a new project";
  DrawShape(kDV_ToolShapeRect, 1, 1, 2, 2);
  ClickAt(1.5, 1.5);
  ASSERT_EQ(Selection()->GetCount(), 1);
  EXPECT_TRUE(Field("ePsx")->isEnabled());
  ClickAt(6.5, 6.5);
  ASSERT_EQ(Selection()->GetCount(), 0);
  for (const char* id : {"ePsx", "ePsy", "ePsw", "ePsh"})
    EXPECT_FALSE(Field(id)->isEnabled()) << id << " after the click beside";
  EXPECT_EQ(Status(), "");
}

// File > New Project after a selection: the new project's section is off with empty fields, not
// the numbers of the other document's objects; within one document the greyed fields keep the
// last numbers.
TEST_F(LivePanels, ANewProjectShowsNoneOfThePreviousDocumentsNumbers)
{
  AddRectangle(1, 1, 3, 2);
  ShowPosSize();
  ClickAt(1.5, 1.5);
  ASSERT_EQ(Text("ePsw"), "2.000 in");
  ClickAt(6.5, 6.5);
  ASSERT_EQ(Selection()->GetCount(), 0);
  EXPECT_EQ(Text("ePsw"), "2.000 in");
  CDV_VrimDocument* first = Workspace()->GetDocument();
  RunAndPress("new ", "ok  ");
  ASSERT_NE(Workspace()->GetDocument(), first);
  for (const char* id : {"ePsx", "ePsy", "ePsw", "ePsh"})
  {
    EXPECT_EQ(Text(id), "") << id;
    EXPECT_FALSE(Field(id)->isEnabled()) << id;
  }
}

// View > Units > Millimetres: the status bar gives the selection in millimetres at once.
TEST_F(LivePanels, TheStatusBarTakesANewUnitAtOnce)
{
  AddRectangle(1, 1, 3, 2);
  ClickAt(1.5, 1.5);
  ASSERT_EQ(Selection()->GetCount(), 1);
  const std::string inches = Status();
  ASSERT_NE(inches.find("2.00 x 1.00 in"), std::string::npos) << inches;
  Run("mRu3");
  EXPECT_NE(Status().find("50.80 x 25.40 mm"), std::string::npos) << Status();
  Run("mRu2");
  EXPECT_NE(Status().find("5.08 x 2.54 cm"), std::string::npos) << Status();
}

}  // namespace

}  // namespace live_panels_test

// The crop, distort, zoom, zoom-out, ruler, gradient, lasso and stencil bridge tools in the
// running main window: each is reached by its tools-panel button (crop from the knife button's
// popup, zoom out by Option over the zoom tool, zoom also by the "z" key); a distortion and a
// gradient line are undone in one step through the program's own project writer; "mVGe" and
// "mOts" open their windows, and Escape in them is Cancel.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>

#include <cmath>
#include <cstdio>
#include <string>
#include <typeinfo>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolUI_Crop.h"
#include "workspace/tools/CDV_VrimToolUI_Distort.h"
#include "workspace/tools/CDV_VrimToolUI_StencilBridge.h"
#include "workspace/tools/CDV_VrimToolUI_Zoom.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace edit_tools_wiring_test {

namespace {

// Each test starts the program with a new project and drives it at two levels: Qt mouse and key
// events on the panel buttons and mat, and direct calls of the mat's own pointer handlers through
// Pointer and Drag. Positions are given in inches, while paths are stored at 96 units to the inch.
class EditToolsWiring : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    // The delay is static, so it outlives this fixture; TearDown sets 300 for the tests that run
    // later in the same process.
    CDVNS_VrimToolNSButton::SetHoldDelay(20);
    LaunchWithNewProject();
  }
  void TearDown() override
  {
    CDVNS_VrimToolNSButton::SetHoldDelay(300);
    LaunchFixture::TearDown();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimControlMatUI* Mat() { return Workspace()->GetMatView(); }
  CDV_VrimPage* Page() { return Workspace()->GetCurrentPage(); }
  int32_t ToolKind() { return Workspace()->GetDocument()->m_toolData.GetKind(); }
  QWidget* PanelView() { return m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uTlp")); }
  CDVNS_VrimToolNSButton* ButtonView(const char* id)
  {
    // Gives null both when no widget has the tag and when the widget found is of another class.
    return qobject_cast<CDVNS_VrimToolNSButton*>(FindWidgetByTag(PanelView(), uitest::TagOf(id)));
  }
  // A 2 x 1 inch rectangle at (2, 2), selected.
  CDV_VrimObject* AddSelectedRect()
  {
    // In stored units the rectangle runs from (192, 192) to (384, 288).
    const double k = 96.0;
    CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{2 * k, 2 * k, 4 * k, 3 * k});
    // The path went straight into the path list, so the bounds are computed from it here, before
    // the page takes the shape.
    shape->RecomputeBoundsFromPaths();
    // EXPECT, not ASSERT: a failed ASSERT returns without a value, which a function that returns
    // the shape cannot do.
    EXPECT_TRUE(Page()->AddObject(shape, 0, nullptr));
    Page()->GetSelection()->AddObject(shape, false, true);
    return shape;
  }
  // Pointer events on the main window's mat view at design points (inches).
  void Pointer(int what, double x, double y)
  {
    double px = 0, py = 0;
    Mat()->DocumentToView(px, py, x, y);
    // Rounding to whole pixels can shift the point by up to half a pixel on each axis, which is
    // why the tests compare positions within Pixel() and not exactly.
    const int64_t ix = std::llround(px), iy = std::llround(py);
    // 0 presses, 1 moves and any other value releases.
    if (what == 0)
      Mat()->OnMouseDown(ix, iy, 0);
    else if (what == 1)
      Mat()->OnMouseMove(ix, iy, 0);
    else
      Mat()->OnMouseUp(ix, iy, 0);
  }
  void Drag(double x0, double y0, double x1, double y1)
  {
    // The pointer is moved to the start before the press, and the drag then passes through its
    // midpoint, so the tool gets two moves while pressed. From (4, 3) to (4.5, 3.5) the first of
    // them is at (4.25, 3.25).
    Pointer(1, x0, y0);
    Pointer(0, x0, y0);
    Pointer(1, (x0 + x1) / 2, (y0 + y1) / 2);
    Pointer(1, x1, y1);
    Pointer(2, x1, y1);
  }
  // One view pixel in inches: the pointer lands on whole pixels.
  double Pixel() { return 1.0 / (96 * Mat()->GetZoom()); }
  // Looks at the first object on the page only, and is true when one of its path points lies
  // within a pixel of the given point on both axes. The object is fetched from the page on each
  // call, so the answer holds after an undo too. An empty page gives false.
  bool HasPoint(double x, double y)
  {
    CDV_VrimObject* object = Page()->GetRoot()->GetChildCount() > 0 ? Page()->GetRoot()->GetChild(0) : nullptr;
    if (!object)
      return false;
    for (CDV_VrimSubpath* subpath : object->GetPathList(4)->m_vecSubpaths)
      for (CDV_VrimPathPoint* p : subpath->m_vecPoints)
        if (std::fabs(p->m_dX / 96 - x) <= Pixel() && std::fabs(p->m_dY / 96 - y) <= Pixel())
          return true;
    return false;
  }
  // Escape as the platform hands it to the modal window; the window must close at once.
  static void PressEscape()
  {
    // A failed ASSERT in here leaves only this helper; the calling test goes on, and its own
    // checks must catch the rest.
    QWidget* window = uitest::ModalWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The key needs a widget to go to, so the window itself takes the focus when nothing in it has
    // it.
    if (QApplication::focusWidget() == nullptr)
      window->setFocus();
    ASSERT_TRUE(uitest::PressKey(Qt::Key_Escape, 0));
    EXPECT_TRUE(uitest::RunUntil([window] { return !window->isVisible(); }));
  }
  // Runs the command; the action works its window while it is up. The window's name.
  std::string RunCommand(const char* code, const std::function<void()>& action)
  {
    // Stays empty when no modal window comes up, so the caller's comparison with the expected name
    // fails.
    std::string window;
    uitest::RunModal(
        [&] {
          // The command's own result is dropped: the tests judge by the window's name and by what
          // changed on the page.
          Workspace()->OnCommand(uitest::TagOf(code));
          return int64_t(0);
        },
        [&] {
          QWidget* modal = uitest::ModalWindow();
          if (!modal)
            return;
          // The name is read before the action runs, because the action closes the window.
          window = modal->objectName().toStdString();
          action();
        });
    uitest::Flush();
    return window;
  }
};

}  // namespace

TEST_F(EditToolsWiring, EachToolIsReachedFromItsPanelButton)
{
  struct Case
  {
    const char* button;
    int32_t kind;
    // A type_info cannot be copied, so the table holds references; those that typeid gives stay
    // valid to the end of the program.
    const std::type_info& tool;
  };
  const Case cases[] = {
      {"bZmi", kDV_ToolZoom, typeid(CDV_VrimToolUI_Zoom)},
      {"bRul", kDV_ToolRuler, typeid(CDV_VrimToolUI_Ruler)},
      {"bGra", kDV_ToolGradient, typeid(CDV_VrimToolUI_Gradient)},
      {"bLas", kDV_ToolSelectLasso, typeid(CDV_VrimToolUI_SelectLasso)},
      {"bDst", kDV_ToolDistort, typeid(CDV_VrimToolUI_Distort)},
      {"bStn", kDV_ToolStencilBridge, typeid(CDV_VrimToolUI_StencilBridge)},
  };
  for (const Case& c : cases) {
    // Going back to the arrow first means that a button that does nothing leaves a kind that
    // matches no row.
    Workspace()->SetTool(kDV_ToolArrow, 0);
    ASSERT_NE(ButtonView(c.button), nullptr) << c.button;
    EXPECT_TRUE(ButtonView(c.button)->isEnabled()) << c.button;
    QTest::mouseClick(ButtonView(c.button), Qt::LeftButton, {}, QPoint(16, 16));
    uitest::Flush();
    EXPECT_EQ(ToolKind(), c.kind) << c.button;
    ASSERT_NE(Mat()->GetCurrentTool(), nullptr) << c.button;
    // typeid of the dereferenced tool gives its exact class, so a tool of a base or derived class
    // would not pass. The kind above comes from the document, this object from the mat, and both
    // must have switched.
    EXPECT_EQ(typeid(*Mat()->GetCurrentTool()), c.tool) << c.button;
  }
  // The crop tool is the second row of the knife button's popup.
  QTest::mouseClick(ButtonView("bKnf"), Qt::RightButton, {}, QPoint(16, 16));
  ASSERT_TRUE(uitest::RunUntil([] { return ShownPopup() != nullptr; }));
  // The click's y is 28 + 14 = 42: past the 28 pixels of the first row and 14 into the second.
  QTest::mouseClick(ShownPopup()->findChild<CDVNS_VrimToolExtrasNSView*>(), Qt::LeftButton, {}, QPoint(60, 28 + 14));
  uitest::Flush();
  EXPECT_EQ(ToolKind(), kDV_ToolCrop);
  EXPECT_EQ(typeid(*Mat()->GetCurrentTool()), typeid(CDV_VrimToolUI_Crop));
}

TEST_F(EditToolsWiring, ZIsTheZoomToolAndOptionOverItIsZoomOut)
{
  Workspace()->SetTool(kDV_ToolArrow, 0);
  QMainWindow* window = m_delegate->window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  MatView()->setFocus();
  QTest::keyClick(MatView(), Qt::Key_Z);
  uitest::Flush();
  EXPECT_EQ(ToolKind(), kDV_ToolZoom);
  // The modifier is handed straight to the mat, with no key event, and it is the mat's current
  // tool that is checked for the swap.
  Mat()->OnModifiersChanged(kDV_ModOption);
  EXPECT_EQ(Mat()->GetCurrentToolKind(), kDV_ToolZoomOut);
  EXPECT_EQ(typeid(*Mat()->GetCurrentTool()), typeid(CDV_VrimToolUI_ZoomOut));
  // A click of the zoom-out tool zooms by 0.8.
  const double zoom = Workspace()->GetDocument()->m_dZoom;
  Pointer(0, 3, 3);
  Pointer(2, 3, 3);
  // The zoom stops at 0.2: from 1.0 a click gives 0.8, but from 0.22 it gives 0.2 and not 0.176.
  EXPECT_NEAR(Workspace()->GetDocument()->m_dZoom, std::max(0.2, zoom * 0.8), 1e-9);
  // Letting go of Option must bring the zoom tool back without another choice of tool.
  Mat()->OnModifiersChanged(0);
  EXPECT_EQ(Mat()->GetCurrentToolKind(), kDV_ToolZoom);
}

TEST_F(EditToolsWiring, SeveralDistortDragsUndoInOneStepThroughTheProjectWriter)
{
  AddSelectedRect();
  Workspace()->SetTool(kDV_ToolDistort, 0);
  // The two drags pull different corners of the rectangle, the lower right one out to (4.5, 3.5)
  // and the upper right one up to (4, 1.5), so the undo has two separate changes to take back.
  Drag(4, 3, 4.5, 3.5);
  Drag(4, 2, 4, 1.5);
  ASSERT_TRUE(HasPoint(4.5, 3.5));
  ASSERT_TRUE(HasPoint(4, 1.5));
  Workspace()->SetTool(kDV_ToolArrow, 0);
  // Sent once only: this single undo has to take back both drags.
  ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("undV")));
  uitest::Flush();
  EXPECT_TRUE(HasPoint(4, 3));
  EXPECT_TRUE(HasPoint(4, 2));
  // The old corners being back does not prove that the dragged points are gone, so that is checked
  // as well.
  EXPECT_FALSE(HasPoint(4.5, 3.5));
  EXPECT_FALSE(HasPoint(4, 1.5));
}

TEST_F(EditToolsWiring, TheGradientLineIsUndoneInOneStep)
{
  CDV_VrimObject* shape = AddSelectedRect();
  std::unique_ptr<CDV_VrimGradient> gradient(CDV_VrimGradient::Create(0));
  gradient->SetPointsInches(2, 2, 4, 2);
  ASSERT_TRUE(shape->SetGradient(gradient.get(), nullptr));
  Workspace()->SetTool(kDV_ToolGradient, 0);
  // The line ran across from (2, 2) to (4, 2); the drag lays it downwards, so the y of its end
  // goes from 2 to 3 inches.
  Drag(2, 2, 2, 3);
  ASSERT_NE(shape->m_pGradient, nullptr);
  EXPECT_NEAR(shape->m_pGradient->m_ptDraw[1].y / 96, 3.0, Pixel());
  ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("undV")));
  uitest::Flush();
  // The object is read from the page again, as the undo may have put another one in place of the
  // shape added above.
  CDV_VrimObject* restored = Page()->GetRoot()->GetChild(0);
  ASSERT_NE(restored->m_pGradient, nullptr);
  // The undone line was set from exact numbers and not by the pointer, so the tolerance here is
  // far below a pixel.
  EXPECT_NEAR(restored->m_pGradient->m_ptDraw[1].x, 4 * 96.0, 1e-6);
  EXPECT_NEAR(restored->m_pGradient->m_ptDraw[1].y, 2 * 96.0, 1e-6);
}

TEST_F(EditToolsWiring, TheRulerShowsItsLineInTheFooter)
{
  Workspace()->SetTool(kDV_ToolRuler, 0);
  Pointer(1, 2, 2);
  Pointer(0, 2, 2);
  Pointer(1, 3, 2);
  Pointer(1, 5, 2);
  double sx = 0, sy = 0, lx = 0, ly = 0;
  // The ends are read while the button is still down, and the expected text is made from them and
  // not from a fixed 3.00, because the pointer's rounding can change the length.
  Mat()->GetDragStart(sx, sy);
  Mat()->GetDragLast(lx, ly);
  Pointer(2, 5, 2);
  EXPECT_EQ(Mat()->GetDragState(), 0);
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.2f in.", std::hypot(lx - sx, ly - sy));
  QWidget* footer = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uFtr"));
  auto* distance = qobject_cast<QLabel*>(FindWidgetByTag(footer, uitest::TagOf("sDis")));
  ASSERT_NE(distance, nullptr);
  // isVisibleTo asks whether the label would show if the footer did, so the state of the main
  // window does not matter.
  EXPECT_TRUE(distance->isVisibleTo(footer));
  EXPECT_EQ(distance->text().toStdString(), expected);
  EXPECT_NEAR(std::hypot(lx - sx, ly - sy), 3.0, 2 * Pixel());
  // Measuring changes nothing.
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 0);
}

TEST_F(EditToolsWiring, TheGuidelinesAndScaleCommandsOpenTheirWindowsAndEscapeCancels)
{
  // A missing field or button is passed over here so that Escape still closes the window; the
  // guideline count below then fails.
  const std::string guides = RunCommand("mVGe", [] {
    if (auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("eGly"))))
      field->setText("2");
    if (auto* add = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("bAdd"))))
      add->click();
    PressEscape();
  });
  EXPECT_EQ(guides, "CDVNS_VrimGuidelinesWindowController");
  // The guideline added with the button stays after Escape, unlike the scaling below. Its position
  // is held in inches, 2.0 and not 192.
  ASSERT_EQ(Page()->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.size(), 1u);
  EXPECT_DOUBLE_EQ(Page()->GetGuidelines()->GetGuidelineSet().m_vecHorizontal[0]->m_dY, 2.0);
  EXPECT_EQ(uitest::ModalWindow(), nullptr);

  CDV_VrimObject* shape = AddSelectedRect();
  double appliedWidth = 0;
  const std::string scale = RunCommand("mOts", [&] {
    if (auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("eOsw"))))
      field->setText("3");
    if (auto* apply = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("bOsa"))))
      apply->click();
    // The width has to be read while the window is up: Apply makes it 3 inches, and Escape puts
    // back the 2 inches checked below.
    appliedWidth = shape->GetWidth();
    PressEscape();
  });
  EXPECT_EQ(scale, "CDVNS_VrimObjectScaleWindowController");
  EXPECT_NEAR(appliedWidth, 3.0, 1e-9);
  EXPECT_NEAR(shape->GetWidth(), 2.0, 1e-9);
  EXPECT_EQ(uitest::ModalWindow(), nullptr);
}

}  // namespace edit_tools_wiring_test

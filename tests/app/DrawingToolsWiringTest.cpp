// The hand, knife, eyedropper, replace-colour, star, spiral, freehand, eraser and brush tools in
// the running main window: each is reached through the tool switch (its panel button, the "h"
// key for the hand), and strokes made with the pointer on the mat's native view reach the page.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>

#include <algorithm>
#include <cmath>
#include <string>

#include "AppLaunchFixture.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Color.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace drawing_tools_wiring_test {

namespace {

class DrawingToolsWiringTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    LaunchWithNewProject();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  QWidget* PanelView() { return m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uTlp")); }
  QWidget* ButtonView(const char* id) { return FindWidgetByTag(PanelView(), uitest::TagOf(id)); }
  int32_t ToolKind() { return Workspace()->GetDocument()->m_toolData.GetKind(); }
  int32_t MatToolKind() { return Workspace()->GetMatView()->GetCurrentToolKind(); }
  CDV_VrimPage* Page() { return Workspace()->GetDocument()->GetCurrentPage(); }
  QPoint At(double x, double y)
  {
    double px = 0, py = 0;
    Workspace()->GetMatView()->DocToView(px, py, x, y);
    return QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
  }
  // A press at the first point, moves through the others and a release at the last (inches).
  void Stroke(std::initializer_list<std::pair<double, double>> points)
  {
    auto it = points.begin();
    QTest::mouseMove(MatView(), At(it->first, it->second));
    QTest::mousePress(MatView(), Qt::LeftButton, Qt::NoModifier, At(it->first, it->second));
    QPoint last = At(it->first, it->second);
    for (++it; it != points.end(); ++it) {
      last = At(it->first, it->second);
      QTest::mouseMove(MatView(), last);
    }
    QTest::mouseRelease(MatView(), Qt::LeftButton, Qt::NoModifier, last);
    uitest::Flush();
  }
  CDV_VrimObjectShape* AddSquare(double left, double top, double side, uint32_t fill)
  {
    auto* shape = new CDV_VrimObjectShape();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * 96, top * 96, (left + side) * 96, (top + side) * 96});
    shape->RecomputeBoundsFromPaths();
    CDV_Color color;
    color.SetRGB(fill);
    shape->SetFillType(1);
    shape->SetFillColor(color);
    Page()->AddObject(shape, 0, nullptr);
    return shape;
  }
};

}  // namespace

TEST_F(DrawingToolsWiringTest, EachToolIsReachedThroughItsButtonAndTheHandThroughItsKey)
{
  const struct
  {
    const char* button;
    int32_t kind;
  } kButtons[] = {{"bHnd", 8}, {"bKnf", 11}, {"bDrp", 13}, {"bFrh", 14}, {"bBsh", 16}, {"bEra", 17}};
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.button);
    QWidget* button = ButtonView(b.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(16, 16));
    uitest::Flush();
    EXPECT_EQ(ToolKind(), b.kind);
    EXPECT_EQ(MatToolKind(), b.kind);
  }
  // The star, spiral and replace colour come through the workspace's tool switch (the popups of
  // the shapes and dropper buttons use it).
  for (int32_t kind : {23, 30, 31}) {
    Workspace()->SetTool(kind, 0);
    EXPECT_EQ(MatToolKind(), kind);
  }
  Workspace()->SetTool(0, 0);
  QMainWindow* window = m_delegate->window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  MatView()->setFocus();
  QTest::keyClick(MatView(), Qt::Key_H);
  uitest::Flush();
  EXPECT_EQ(ToolKind(), 8);
  EXPECT_EQ(MatToolKind(), 8);
}

TEST_F(DrawingToolsWiringTest, StrokesOnTheMatReachThePageAsOneStepEach)
{
  QTest::mouseClick(ButtonView("bFrh"), Qt::LeftButton, {}, QPoint(16, 16));
  uitest::Flush();
  Stroke({{1, 1}, {1.5, 1.2}, {2, 1.6}});
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(Page()->GetRoot()->GetChild(0)->m_nFillType, 0);

  Workspace()->SetTool(23, 0);
  Stroke({{4, 4}, {4.5, 4}, {5, 4}});
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(Page()->GetRoot()->GetChild(1)->GetOwnPathList().GetNodeCount(), 10);

  // Typing 6 points in the star's footer rebuilds that star in place, one more undo step.
  const int64_t steps = Workspace()->GetDocument()->m_pUndoManager->GetPosition();
  const int64_t savedPoints = ApplicationSettings().GetInt("shape_star_pts");
  QWidget* footer = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uFtr"));
  // The shown section's points field (the polygon's corners field has the same id).
  QLineEdit* points = nullptr;
  for (QLineEdit* field : footer->findChildren<QLineEdit*>())
    if (field->isVisibleTo(footer) && FindWidgetByTag(field->parentWidget(), uitest::TagOf("eCrn")) == field)
      points = field;
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->text().toStdString(), "5");
  points->setFocus();
  points->selectAll();
  QTest::keyClicks(points, "6");
  emit points->editingFinished();
  uitest::Flush();
  EXPECT_EQ(Page()->GetRoot()->GetChild(1)->GetOwnPathList().GetNodeCount(), 12);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetPosition(), steps + 1);
  ApplicationSettings().SetInt("shape_star_pts", savedPoints);

  // The knife cuts the star in two pieces.
  Workspace()->SetTool(11, 0);
  Stroke({{4, 2.5}, {4, 5.5}});
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(Page()->GetRoot()->GetChild(1)->GetChildCount(), 2);

  // Between strokes the brush shows its tip: a circle of "brush_thick" round the pointer.
  const double savedThickness = ApplicationSettings().GetDouble("brush_thick");
  const int64_t savedShape = ApplicationSettings().GetInt("brush_shape");
  ApplicationSettings().SetDouble("brush_thick", 0.5);
  ApplicationSettings().SetInt("brush_shape", 0);
  QTest::mouseClick(ButtonView("bBsh"), Qt::LeftButton, {}, QPoint(16, 16));
  uitest::Flush();
  QTest::mouseMove(MatView(), At(8, 8));
  uitest::Flush();
  const QImage mat = MatView()->grab().toImage();
  // The darkest pixel within a pixel of the point.
  auto darkestNear = [&](const QPoint& at) {
    int level = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        level = std::min(level, qGray(mat.pixel(at + QPoint(dx, dy))));
    return level;
  };
  EXPECT_LT(darkestNear(At(8.25, 8)), 100);
  EXPECT_LT(darkestNear(At(8, 7.75)), 100);
  EXPECT_GT(darkestNear(At(8.12, 8.03)), 200);
  ApplicationSettings().SetDouble("brush_thick", savedThickness);
  ApplicationSettings().SetInt("brush_shape", savedShape);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(m_delegate->window()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/drawing-tools.png")));
}

TEST_F(DrawingToolsWiringTest, TheReplaceColourToolGivesThePickedFillToItsFooterSection)
{
  AddSquare(2, 2, 1, 0x0000FF);  // red
  Workspace()->SetTool(31, 0);
  auto* section =
      dynamic_cast<CDV_VrimFooterSectionUI_ToolReplaceColor*>(Workspace()->GetFooter()->GetSection(28));
  ASSERT_NE(section, nullptr);
  // The dropper's point lies 16 pixels below the pointer.
  Stroke({{2.5, 2.5 - 16.0 / 96}});
  const CDV_Color& picked = section->m_buttonFillOld.GetColor();
  EXPECT_DOUBLE_EQ(picked.fRed, 1.0);
  EXPECT_DOUBLE_EQ(picked.fGreen, 0.0);
  EXPECT_DOUBLE_EQ(picked.fBlue, 0.0);
}

TEST_F(DrawingToolsWiringTest, TheEyedropperGivesThePickedFillToTheSelectionAsOneStep)
{
  AddSquare(2, 2, 1, 0x0000FF);                          // red
  CDV_VrimObjectShape* target = AddSquare(5, 2, 1, 0xFF0000);  // blue
  Page()->GetSelection()->AddObject(target, false, true);
  const int64_t steps = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  Workspace()->SetTool(kDV_ToolEyeDropper, 0);
  // The dropper's point lies 16 pixels below the pointer.
  Stroke({{2.5, 2.5 - 16.0 / 96}});
  const CDV_Color& fill = target->m_clrFill;
  EXPECT_DOUBLE_EQ(fill.fRed, 1.0);
  EXPECT_DOUBLE_EQ(fill.fGreen, 0.0);
  EXPECT_DOUBLE_EQ(fill.fBlue, 0.0);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), steps + 1);
}

}  // namespace drawing_tools_wiring_test

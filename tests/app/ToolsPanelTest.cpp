// The tools panel beside the mat in the running main window: buttons make their tool current,
// a held group button opens its popup and the released row becomes the tool, and every other
// road of tool changes (keys on the mat, the workspace's SetTool) highlights the right button.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <algorithm>
#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace tools_panel_test {

namespace {

class ToolsPanelTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    CDVNS_VrimToolNSButton::SetHoldDelay(20);
    LaunchWithNewProject();
  }
  void TearDown() override
  {
    CDVNS_VrimToolNSButton::SetHoldDelay(300);
    LaunchFixture::TearDown();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimToolsUI* Panel() { return Workspace()->GetToolsPanel(); }
  QWidget* PanelView() { return m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uTlp")); }
  CDVNS_VrimToolNSButton* ButtonView(int64_t id)
  {
    return qobject_cast<CDVNS_VrimToolNSButton*>(FindWidgetByTag(PanelView(), id));
  }
  CDVNS_VrimToolNSButton* ButtonView(const char* id) { return ButtonView(uitest::TagOf(id)); }
  static std::string Letters(int64_t id)
  {
    char letters[5];
    DV_FourCCToText(id, letters);
    return letters;
  }
  int32_t ToolKind() { return Workspace()->GetDocument()->m_toolData.GetKind(); }
  int32_t MatToolKind() { return Workspace()->GetMatView()->GetCurrentToolKind(); }
  // The ids of the shown buttons drawn selected.
  std::string SelectedButtons()
  {
    std::string ids;
    for (const CDV_VrimToolsUI::ShownButton& shown : CDV_VrimToolsUI::kShownButtons)
      if (CDVNS_VrimToolNSButton* view = ButtonView(shown.id); view && view->GetButton() && view->GetButton()->IsSelected())
        ids += std::string(ids.empty() ? "" : " ") + Letters(shown.id);
    return ids;
  }
  void TypeOnMat(Qt::Key key)
  {
    QMainWindow* window = m_delegate->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    MatView()->setFocus();
    QTest::keyClick(MatView(), key);
    uitest::Flush();
  }
};

}  // namespace

TEST_F(ToolsPanelTest, TheSeventeenButtonsStandBesideTheMatInPanelOrderWithTheirToolTips)
{
  QWidget* panel = PanelView();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Workspace()->GetBarWindow(EDV_WorkspaceBar::ToolsPanel), Panel());
  // The panel, the footer and its sections are served by their controllers' bridges.
  EXPECT_NE(dynamic_cast<CDVNS_VrimToolsPanelViewController_Impl*>(Panel()->GetPeer()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimFooterViewController_Impl*>(Workspace()->GetFooter()->GetPeer()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimFooterSectionViewController_Impl*>(Workspace()->GetFooter()->GetSection(1)->GetPeer()), nullptr);
  QWidget* mat = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uPgs"));
  EXPECT_EQ(panel->geometry().right() + 1, mat->geometry().left());
  int lastTop = -1;
  for (const CDV_VrimToolsUI::ShownButton& shown : CDV_VrimToolsUI::kShownButtons)
  {
    CDVNS_VrimToolNSButton* view = ButtonView(shown.id);
    ASSERT_NE(view, nullptr) << Letters(shown.id);
    EXPECT_GT(view->y(), lastTop) << Letters(shown.id);
    lastTop = view->y();
    EXPECT_FALSE(view->toolTip().isEmpty()) << Letters(shown.id);
    EXPECT_FALSE(view->GetIconName().isEmpty()) << Letters(shown.id);
  }
  EXPECT_EQ(ButtonView("bShS")->toolTip().toStdString(), "Rectangle");
  // The cut preview hides the panel and the footer and shows them again.
  QWidget* footer = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uFtr"));
  ASSERT_NE(footer, nullptr);
  const uint8_t hidden = Workspace()->HidePanelsForPreview();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(footer->isVisible());
  Workspace()->ShowPanelsAfterPreview(hidden);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(footer->isVisible());
  // The panel follows the window's height.
  const int gap = m_delegate->GetViewController()->GetRootView()->height() - panel->height();
  m_delegate->window()->resize(1200, 900);
  uitest::Flush();
  EXPECT_EQ(m_delegate->GetViewController()->GetRootView()->height() - panel->height(), gap);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(m_delegate->window()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/tools-panel.png")));
}

TEST_F(ToolsPanelTest, PressingTheShapesButtonMakesTheRectangleCurrentAndHoldingItPicksFromItsPopup)
{
  CDVNS_VrimToolNSButton* shapes = ButtonView("bShS");
  ASSERT_NE(shapes, nullptr);
  QTest::mousePress(shapes, Qt::LeftButton, {}, QPoint(16, 16));
  EXPECT_EQ(ToolKind(), 21);
  EXPECT_EQ(MatToolKind(), 21);
  EXPECT_EQ(SelectedButtons(), "bShS");
  // Only the shapes button draws the selected background (its corner pixel); the select button
  // draws the panel's grey there.
  const QColor selectedCorner = shapes->grab().toImage().pixelColor(3, 3);
  const QColor plainCorner = ButtonView("bArw")->grab().toImage().pixelColor(3, 3);
  EXPECT_EQ(selectedCorner, QColor(150, 180, 220));
  EXPECT_NE(plainCorner, selectedCorner);
  // Held past the delay, the popup opens beside the button: eight tools, 28 a row.
  ASSERT_TRUE(uitest::RunUntil([] { return ShownPopup() != nullptr; }));
  QWidget* popup = ShownPopup();
  EXPECT_EQ(popup->size(), QSize(200, 224));
  const QPoint buttonCorner = shapes->mapToGlobal(QPoint(shapes->width(), shapes->height()));
  EXPECT_EQ(popup->pos(), QPoint(buttonCorner.x() + 12, buttonCorner.y()));
  // Released on the second row: the rounded rectangle, its icon on the shapes button.
  auto* rows = popup->findChild<CDVNS_VrimToolExtrasNSView*>();
  QTest::mouseRelease(rows, Qt::LeftButton, {}, QPoint(60, 28 + 14));
  uitest::Flush();
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_EQ(ToolKind(), 26);
  EXPECT_EQ(MatToolKind(), 26);
  EXPECT_EQ(shapes->GetIconName().toStdString(), "tool_roundrect32.png");
  EXPECT_EQ(SelectedButtons(), "bShS");
  // Opened again, the popup hovers the row of the button's tool, the rounded rectangle.
  QTest::mouseClick(shapes, Qt::RightButton, {}, QPoint(16, 16));
  ASSERT_TRUE(uitest::RunUntil([] { return ShownPopup() != nullptr; }));
  CDV_VrimToolsButton* shapesButton = Panel()->GetButtonOfDefaultKind(21);
  ASSERT_NE(shapesButton->GetPopup(), nullptr);
  EXPECT_NE(dynamic_cast<CDVNS_VrimToolExtrasWindowController_Impl*>(shapesButton->GetPopup()->GetPeer()), nullptr);
  EXPECT_EQ(shapesButton->GetPopup()->GetHoveredKind(), 26);
  SDV_ToolExtrasRow row;
  ASSERT_TRUE(shapesButton->GetPopup()->GetRow(1, row));
  EXPECT_TRUE(row.hovered);
  EXPECT_TRUE(row.current);
  EXPECT_EQ(row.label, "Rounded Rectangle");
  QTest::keyClick(ShownPopup()->findChild<CDVNS_VrimToolExtrasNSView*>(), Qt::Key_Escape);
  uitest::Flush();
  // A later switch to the polygon keeps the shapes button with the polygon's icon.
  Workspace()->SetTool(27, 0);
  EXPECT_EQ(SelectedButtons(), "bShS");
  EXPECT_EQ(shapes->GetIconName().toStdString(), "tool_polygon32.png");
  // Pressing the button again gives its current tool, the polygon.
  Workspace()->SetTool(0, 0);
  QTest::mouseClick(shapes, Qt::LeftButton, {}, QPoint(16, 16));
  uitest::Flush();
  EXPECT_EQ(ToolKind(), 27);
}

TEST_F(ToolsPanelTest, APopupOpenedByARightClickHidesOnEscapeWithoutAChoice)
{
  CDVNS_VrimToolNSButton* text = ButtonView("bTxt");
  ASSERT_NE(text, nullptr);
  QTest::mouseClick(text, Qt::RightButton, {}, QPoint(16, 16));
  ASSERT_TRUE(uitest::RunUntil([] { return ShownPopup() != nullptr; }));
  QWidget* popup = ShownPopup();
  EXPECT_EQ(popup->size(), QSize(200, 112));
  const int32_t before = ToolKind();
  QTest::keyClick(popup->findChild<CDVNS_VrimToolExtrasNSView*>(), Qt::Key_Escape);
  uitest::Flush();
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_EQ(ToolKind(), before);
  // The text button's command is answered and changes nothing; other ids are not the panel's.
  EXPECT_EQ(Panel()->OnCommand(DV_FourCC("bTxt"), nullptr), 1);
  EXPECT_EQ(Panel()->OnCommand(DV_FourCC("bShS"), nullptr), 0);
  EXPECT_EQ(ToolKind(), before);
  // Opened again, a press on the third row (y = 60) picks text on a path.
  QTest::mouseClick(text, Qt::RightButton, {}, QPoint(16, 16));
  ASSERT_TRUE(uitest::RunUntil([] { return ShownPopup() != nullptr; }));
  QTest::mousePress(ShownPopup()->findChild<CDVNS_VrimToolExtrasNSView*>(), Qt::LeftButton, {}, QPoint(60, 60));
  uitest::Flush();
  EXPECT_EQ(ToolKind(), 4);
  EXPECT_EQ(text->GetIconName().toStdString(), "tool_textpath32.png");
}

TEST_F(ToolsPanelTest, EveryRoadOfToolChangesHighlightsTheButtonHoldingTheTool)
{
  struct Case
  {
    int32_t kind;
    const char* selected;  // the shown buttons drawn selected
    const char* icon;      // the picture on that button ("" to skip)
  };
  const Case cases[] = {
      {20, "bKnf", "tools_crop32.png"},   {31, "bDrp", "tool_replacecolor32.png"},
      {7, "", ""},                        {12, "bArw", "tool_arrow32.png"},
      {29, "bTxt", "tool_textarch32.png"}, {19, "bRul", "tool_ruler32.png"},
  };
  for (const Case& c : cases)
  {
    Workspace()->SetTool(c.kind, 0);
    EXPECT_EQ(ToolKind(), c.kind);
    EXPECT_EQ(SelectedButtons(), c.selected) << c.kind;
    if (c.icon[0] != '\0')
      EXPECT_EQ(ButtonView(c.selected)->GetIconName().toStdString(), c.icon) << c.kind;
  }
  // Typing "v" on the mat chooses the select tool through the same road.
  Workspace()->SetTool(21, 0);
  TypeOnMat(Qt::Key_V);
  EXPECT_EQ(ToolKind(), 0);
  EXPECT_EQ(SelectedButtons(), "bArw");
  TypeOnMat(Qt::Key_P);
  EXPECT_EQ(ToolKind(), 9);
  EXPECT_EQ(SelectedButtons(), "bBez");
}

TEST_F(ToolsPanelTest, ScalingHalvesThePanelAndItsButtonsAndADisabledButtonIgnoresPresses)
{
  QWidget* panel = PanelView();
  const int width = panel->width();
  Panel()->SetScale(0.5);
  EXPECT_EQ(panel->width(), width / 2);
  Workspace()->SetTool(0, 0);
  CDVNS_VrimToolNSButton* arrow = ButtonView("bArw");
  const QImage picture = arrow->grab().toImage();
  // The selected background fills the 16 x 16 square only.
  const QColor inside = picture.pixelColor(8, 8);
  const QColor outside = picture.pixelColor(24, 24);
  EXPECT_NE(inside, outside);
  Panel()->SetScale(1.0);
  EXPECT_EQ(panel->width(), width);
  // Disabled, the pen button changes nothing and draws its tool faintly: its darkest pixel is far
  // lighter than when it is on.
  auto darkest = [](const QImage& picture) {
    int level = 255;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        level = std::min(level, qGray(picture.pixel(x, y)));
    return level;
  };
  Panel()->EnableButtons(false);
  QTest::mouseClick(ButtonView("bBez"), Qt::LeftButton, {}, QPoint(16, 16));
  EXPECT_EQ(ToolKind(), 0);
  const int offLevel = darkest(ButtonView("bBez")->grab().toImage());
  Panel()->EnableButtons(true);
  EXPECT_GT(offLevel, darkest(ButtonView("bBez")->grab().toImage()) + 60);
  QTest::mouseClick(ButtonView("bBez"), Qt::LeftButton, {}, QPoint(16, 16));
  EXPECT_EQ(ToolKind(), 9);
  // A one-tool button has no popup, held or right-clicked.
  QTest::mouseClick(ButtonView("bBez"), Qt::RightButton, {}, QPoint(16, 16));
  uitest::Flush();
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_FALSE(ButtonView("bBez")->GetButton()->HasExtras());
  // Every tool is built: all the panel's buttons are on.
  for (const char* id : {"bArw", "bAro", "bTxt", "bBez", "bShS", "bHnd", "bEra", "bDrp", "bKnf", "bFrh", "bBsh", "bZmi",
                         "bRul", "bLas", "bGra", "bDst", "bStn"})
    EXPECT_TRUE(ButtonView(id)->isEnabled()) << id;
  QTest::mouseClick(ButtonView("bShS"), Qt::RightButton, {}, QPoint(16, 16));
  ASSERT_TRUE(uitest::RunUntil([] { return ShownPopup() != nullptr; }));
  CDV_VrimToolsExtrasDialog* shapes = Panel()->GetButtonOfDefaultKind(21)->GetPopup();
  SDV_ToolExtrasRow star, polygon;
  ASSERT_TRUE(shapes->GetRow(5, star));
  ASSERT_TRUE(shapes->GetRow(4, polygon));
  EXPECT_TRUE(star.enabled);
  EXPECT_TRUE(polygon.enabled);
  QTest::mouseClick(ShownPopup()->findChild<CDVNS_VrimToolExtrasNSView*>(), Qt::LeftButton, {}, QPoint(60, 5 * 28 + 14));
  uitest::Flush();
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_EQ(ToolKind(), 23);
  EXPECT_EQ(MatToolKind(), 23);
}

}  // namespace tools_panel_test

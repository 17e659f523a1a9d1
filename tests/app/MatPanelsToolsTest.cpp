// The mat, the panels and the tools as a user meets them in the running program: the named mat
// sizes of the new-project window, the View menu and the Document section read width x height of
// the upright mat and the orientation turns them; the orientation question says what it asks;
// millimetres leave the remembered mat in inches; the layer list, the mat and the status bar
// follow the current project at once; the fill swatch's colour window applies its colour as one
// undo step; a click picks the shape under it, not a box; the polygon and the star grow from the
// press by the drag.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtGui/QImage>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <filesystem>
#include <string>

#include "DesignFixture.h"
#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/sections/CDV_VrimControlLayers.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace mat_panels_tools_test {

namespace {

constexpr const char* kNewProjectWindow = "CDVNS_VrimNewProjectWindowController";

class MatPanelsTools : public apptest::AlertingDesignFixture
{
protected:
  // Ctrl+N, the new-project window filled by `fill` as it shows, then its OK button.
  void NewProject(const std::function<void()>& fill)
  {
    bool shown = false;
    WhenShown(kNewProjectWindow, [&] {
      shown = true;
      fill();
      uitest::Click("ok  ");
    });
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    uitest::Flush();
  }
  // The text of a field of the modal window.
  static std::string FieldText(const char* tag)
  {
    auto* edit = qobject_cast<QLineEdit*>(Tagged(tag));
    return edit ? edit->text().toStdString() : std::string("(none)");
  }
  // The mat as the mat view shows it: width and height in inches.
  std::pair<double, double> ShownMat()
  {
    double w = 0, h = 0;
    Workspace()->GetMatView()->GetOrientedMatSize(w, h);
    return {w, h};
  }
  CDV_VrimPropertiesUI4* Properties() { return Workspace()->GetProperties(); }
  // Clicks the section's icon in the side bar's strip and answers the section.
  template <class Section>
  Section* Shown(Section* section)
  {
    apptest::ClickSectionIcon(*m_delegate, Workspace(), section);
    return section;
  }
  QWidget* View(CDV_VrimPropertiesSectionUI4* section) { return apptest::SectionViewOf(section); }
  // The entry the Document section's mat-size list shows.
  std::string DocumentSectionSize()
  {
    CDV_VrimPropertiesSectionUI4Document* section = Shown(Properties()->GetDocumentSection());
    QWidget* view = View(section);
    auto* list = view ? FindWidgetByTag(view, uitest::TagOf("mDsz")) : nullptr;
    auto* combo = qobject_cast<QComboBox*>(list);
    return combo ? combo->currentText().toStdString() : std::string("(none)");
  }
  // The rows of the layer list as it stands.
  int64_t LayerRows() { return Workspace()->GetLayersSection()->GetList().GetRowCount(); }
  std::string SelectionStatus()
  {
    CDV_VrimStatusBarUI* bar = Workspace()->GetStatusBar();
    const char* text = bar ? bar->GetText(kVrimSelectionStatusField).GetBuffer() : nullptr;
    return text ? text : "";
  }
  int64_t UndoSteps() { return Workspace()->GetDocument()->m_pUndoManager->GetCount(); }
};

TEST_F(MatPanelsTools, ANamedSizeIsWidthByHeightUprightAndTheOrientationTurnsIt)
{
  // 12" x 24" upright: 12 wide and 24 high, and every list names it so.
  NewProject([] {
    EXPECT_TRUE(ChooseEntry("mSiz", "12\" x 24\""));
    EXPECT_EQ(FieldText("eWid"), "12.00");
    EXPECT_EQ(FieldText("eHei"), "24.00");
    EXPECT_TRUE(ChooseEntry("mOri", "Portrait"));
  });
  EXPECT_EQ(ShownMat(), std::make_pair(12.0, 24.0));
  EXPECT_EQ(DocumentSectionSize(), "12\" x 24\"");

  // Letter lying: 11 wide, 8.5 high.
  NewProject([] {
    EXPECT_TRUE(ChooseEntry("mSiz", "8.5\" x 11\""));
    EXPECT_TRUE(ChooseEntry("mOri", "Landscape"));
  });
  EXPECT_EQ(ShownMat(), std::make_pair(11.0, 8.5));
  EXPECT_EQ(DocumentSectionSize(), "8.5\" x 11\"");

  // The View menu's sizes are the same table: its A3 item is titled as the section titles it,
  // turns the lying mat to 16.54 x 11.69 and is the one checked.
  QAction* a3 = uitest::FindMenuItem(m_delegate->window()->menuBar(), uitest::TagOf("mSz6"));
  ASSERT_NE(a3, nullptr);
  EXPECT_EQ(a3->text().toStdString(), "A3 (29.7 x 42 cm)");
  ASSERT_TRUE(Choose("mSz6"));
  EXPECT_EQ(ShownMat(), std::make_pair(16.54, 11.69));
  EXPECT_EQ(DocumentSectionSize(), "A3 (29.7 x 42 cm)");
  EXPECT_TRUE(a3->isChecked());
  for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
  {
    if (QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), size.command))
      EXPECT_EQ(item->text().toStdString(), size.title);
  }

  // Portrait from the Document section with a shape on the page asks, in words, whether the
  // shape turns too; the first answer (No) stands the mat up and leaves the shape.
  DrawShape(kDV_ToolShapeRect, 1, 1, 2, 3);
  auto* orientation = qobject_cast<QComboBox*>(FindWidgetByTag(View(Properties()->GetDocumentSection()), uitest::TagOf("mDor")));
  ASSERT_NE(orientation, nullptr);
  ASSERT_TRUE(uitest::ChooseComboEntry(orientation, "Portrait"));
  uitest::Flush();
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_EQ(m_presenter.m_vMessages[0], CDV_String(1319).GetBuffer());
  EXPECT_NE(m_presenter.m_vMessages[0].find("Turn them with the mat?"), std::string::npos);
  EXPECT_EQ(ShownMat(), std::make_pair(11.69, 16.54));
}

TEST_F(MatPanelsTools, MillimetresLeaveTheRememberedMatInInches)
{
  auto* units = qobject_cast<QComboBox*>(
      FindWidgetByTag(View(Shown(Properties()->GetDocumentSection())), uitest::TagOf("mDun")));
  ASSERT_NE(units, nullptr);
  ASSERT_TRUE(uitest::ChooseComboEntry(units, "Mm"));
  uitest::Flush();
  ASSERT_EQ(Workspace()->GetDocument()->m_nMatUnits, kVrimUnitsMillimetres);
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }));
  EXPECT_EQ(ApplicationSettings().GetInt("last_mat_xu"), 1200);
  EXPECT_EQ(ApplicationSettings().GetInt("last_mat_yu"), 1200);
  // The next project proposes the 12-inch mat, shown in millimetres.
  NewProject([] {
    EXPECT_EQ(FieldText("eWid"), "304.80");
    EXPECT_EQ(FieldText("eHei"), "304.80");
  });
  ASSERT_NE(Workspace()->GetDocument(), nullptr);
  EXPECT_EQ(Workspace()->GetDocument()->m_nMatWidth, 12000);
  EXPECT_EQ(Workspace()->GetDocument()->m_nMatHeight, 12000);
  EXPECT_EQ(ShownMat(), std::make_pair(12.0, 12.0));
}

TEST_F(MatPanelsTools, TheWindowIsTitledByTheProjectAndByTheProgramWithoutOne)
{
  // The desktop puts " — Vrim" after the window's own title.
  EXPECT_EQ(m_delegate->window()->windowTitle().toStdString(), "Untitled-1");
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }));
  EXPECT_EQ(m_delegate->window()->windowTitle().toStdString(), "Vrim");
}

TEST_F(MatPanelsTools, TheLayerListTheMatAndTheStatusBarFollowTheCurrentProjectAtOnce)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("first.jurn6");
  DrawShape(kDV_ToolShapeRect, 1, 1, 3, 2);
  ASSERT_EQ(LayerRows(), 1);
  ASSERT_FALSE(SelectionStatus().empty());
  SaveAs(path);

  // A second project: its empty page, nothing selected.
  NewProject([] { EXPECT_TRUE(ChooseEntry("mSiz", "12\" x 24\"")); });
  ASSERT_EQ(Workspace()->GetDataList()->GetDocumentCount(), 2);
  EXPECT_EQ(LayerRows(), 0);
  EXPECT_EQ(SelectionStatus(), "");
  EXPECT_EQ(ShownMat(), std::make_pair(12.0, 24.0));

  // Back to the first from the Window menu: its rectangle and its selection.
  QAction* first = uitest::FindMenuItem(m_delegate->window()->menuBar(), 4000);
  ASSERT_NE(first, nullptr);
  first->trigger();
  uitest::Flush();
  EXPECT_EQ(LayerRows(), 1);
  EXPECT_FALSE(SelectionStatus().empty());
  EXPECT_EQ(ShownMat(), std::make_pair(12.0, 12.0));

  // Ctrl+W closes it: the second project's empty list and mat.
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDataList()->GetDocumentCount() == 1; }));
  EXPECT_EQ(LayerRows(), 0);
  EXPECT_EQ(SelectionStatus(), "");
  EXPECT_EQ(ShownMat(), std::make_pair(12.0, 24.0));

  // Ctrl+O opens it again: its rectangle is listed before any click.
  m_panels.answers.push_back(path);
  Press(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDataList()->GetDocumentCount() == 2; }));
  uitest::Flush();
  EXPECT_EQ(LayerRows(), 1);
  EXPECT_EQ(ShownMat(), std::make_pair(12.0, 12.0));
}

TEST_F(MatPanelsTools, TheFillSwatchsColourWindowFillsTheSelectionInOneUndoStep)
{
  CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, 1, 1, 3, 2);
  Select({shape});
  Workspace()->OnSelectionChanged(Selection(), 0);
  CDV_VrimPropertiesSectionUI4Appearance* section = Shown(Properties()->GetAppearanceSection());
  QWidget* view = View(section);
  ASSERT_NE(view, nullptr);
  // The rows say what they set.
  std::vector<std::string> labels;
  for (QLabel* label : view->findChildren<QLabel*>())
    labels.push_back(label->text().toStdString());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Fill"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Stroke"), labels.end());

  auto* swatch = qobject_cast<QPushButton*>(FindWidgetByTag(view, uitest::TagOf("bFco")));
  ASSERT_NE(swatch, nullptr);
  ASSERT_EQ(section->m_buttonFill.GetKind(), 1) << "the new rectangle is filled with a colour";
  const int64_t steps = UndoSteps();
  bool picked = false;
  WhenShown(kDV_ColorPickerWindowController, [&] {
    auto* picker = dynamic_cast<CDV_ColorPickerDialog*>(GetInnermostModalController()->m_pCPPDlg);
    ASSERT_NE(picker, nullptr);
    picker->SetColor(Rgb(0xFF0000));
    picked = true;
    uitest::Click("ok  ");
  });
  QTest::mouseClick(swatch, Qt::LeftButton);
  uitest::Flush();
  ASSERT_TRUE(picked);
  CDV_Color fill;
  shape->GetFillColor(fill);
  EXPECT_EQ(fill.ToARGB() & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // Undo gives the rectangle its colour back.
  Press(Qt::Key_Z, Qt::ControlModifier);
  shape->GetFillColor(fill);
  EXPECT_NE(fill.ToARGB() & 0xFFFFFF, 0xFF0000u);
}

TEST_F(MatPanelsTools, AClickPicksTheShapeUnderItTopmostFirstNotABox)
{
  // A small square in the corner of a large ellipse's box, the ellipse drawn over it.
  CDV_VrimObject* square = DrawShape(kDV_ToolShapeRect, 1.1, 1.1, 1.6, 1.6);
  CDV_VrimObject* ellipse = DrawShape(kDV_ToolShapeCircle, 1, 1, 7, 7);
  ASSERT_NE(square, ellipse);
  Workspace()->SetTool(kDV_ToolArrow, 0);
  // Nothing selected, so that no selection is tried first.
  Selection()->DeselectAll();
  Workspace()->OnSelectionChanged(Selection(), 0);
  // The ellipse's empty box corner: nothing.
  ClickAt(6.8, 1.2);
  EXPECT_TRUE(Selection()->GetObjects().empty());
  // In the square (outside the ellipse, inside its box): the square.
  ClickAt(1.35, 1.35);
  ASSERT_EQ(Selection()->GetObjects().size(), 1u);
  EXPECT_EQ(Selection()->GetObjects()[0], square);
  // Inside the ellipse: the ellipse, over the square's place or not.
  ClickAt(4, 4);
  ASSERT_EQ(Selection()->GetObjects().size(), 1u);
  EXPECT_EQ(Selection()->GetObjects()[0], ellipse);
  // Selected, the ellipse takes a press anywhere in its box, so that it can be dragged by it.
  ClickAt(6.8, 1.2);
  ASSERT_EQ(Selection()->GetObjects().size(), 1u);
  EXPECT_EQ(Selection()->GetObjects()[0], ellipse);
  Selection()->DeselectAll();
  Workspace()->OnSelectionChanged(Selection(), 0);
  // On the ellipse's edge, a pixel outside it: the ellipse.
  const double outside = 1.0 / 96.0;
  ClickAt(7 + outside, 4);
  ASSERT_EQ(Selection()->GetObjects().size(), 1u);
  EXPECT_EQ(Selection()->GetObjects()[0], ellipse);
}

TEST_F(MatPanelsTools, APolygonAndAStarGrowFromThePressByTheDrag)
{
  // A drag of one inch from the centre: a shape one inch round it, not many inches off.
  for (int32_t tool : {kDV_ToolShapePolygon, kDV_ToolShapeStar})
  {
    CDV_VrimObject* shape = DrawShape(tool, 4, 4, 5, 4);
    const CDV_Box2d box = Inches(shape);
    EXPECT_NEAR((box.minX + box.maxX) / 2, 4.0, 0.15) << tool;
    EXPECT_NEAR((box.minY + box.maxY) / 2, 4.0, 0.15) << tool;
    EXPECT_LE(box.maxX - box.minX, 2.0 + 1e-6) << tool;
    EXPECT_GE(box.maxX - box.minX, 1.5) << tool;
    EXPECT_LE(box.maxY - box.minY, 2.0 + 1e-6) << tool;
    EXPECT_GE(box.maxY - box.minY, 1.5) << tool;
  }
}

TEST_F(MatPanelsTools, TheZoomKeysRepaintTheMatAtOnce)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 5, 4);
  const double before = Workspace()->GetDocument()->m_dZoom;
  for (Qt::Key key : {Qt::Key_Equal, Qt::Key_0, Qt::Key_Equal})
  {
    Press(key, Qt::ControlModifier);
    // What the view shows after the key is what a full redraw at that zoom shows.
    const QImage shown = MatView()->grab().toImage();
    Workspace()->GetMatView()->Redraw(1);
    uitest::Flush();
    const QImage full = MatView()->grab().toImage();
    EXPECT_TRUE(shown == full) << "key " << key;
  }
  EXPECT_NE(Workspace()->GetDocument()->m_dZoom, before);
}

TEST_F(MatPanelsTools, AResizedWindowFitsTheMatAgainWhenScaledToTheWindow)
{
  ASSERT_TRUE(ApplicationSettings().GetBool("auto_scale_mat_to_fit_window"));
  QMainWindow* window = m_delegate->window();
  const QSize size = window->size();
  const double before = Workspace()->GetDocument()->m_dZoom;
  window->resize(size.width() + 400, size.height() + 300);
  uitest::Flush();
  const double larger = Workspace()->GetDocument()->m_dZoom;
  EXPECT_GT(larger, before);
  window->resize(size);
  uitest::Flush();
  EXPECT_NEAR(Workspace()->GetDocument()->m_dZoom, before, 1e-9);
  // Switched off, the mat keeps its zoom.
  ApplicationSettings().SetBool("auto_scale_mat_to_fit_window", false);
  window->resize(size.width() + 400, size.height() + 300);
  uitest::Flush();
  EXPECT_NEAR(Workspace()->GetDocument()->m_dZoom, before, 1e-9);
  ApplicationSettings().SetBool("auto_scale_mat_to_fit_window", true);
}

TEST_F(MatPanelsTools, SnapToGridTakesDrawnCornersAndMovedEdgesOnBothAxes)
{
  ASSERT_TRUE(Choose("mVSg"));
  ASSERT_TRUE(ApplicationSettings().GetBool("snap_grid"));
  // The grid's lines are an inch apart; a corner a little past a line is taken onto it.
  CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, 1.03, 1.05, 3.04, 2.06);
  CDV_Box2d box = Inches(shape);
  EXPECT_NEAR(box.minX, 1.0, 1e-6);
  EXPECT_NEAR(box.minY, 1.0, 1e-6);
  EXPECT_NEAR(box.maxX, 3.0, 1e-6);
  EXPECT_NEAR(box.maxY, 2.0, 1e-6);
  // Moved by a little more than an inch each way, its edges meet the lines on both axes.
  Select({shape});
  Workspace()->OnSelectionChanged(Selection(), 0);
  Drag(2.0, 1.5, 3.05, 2.54);
  box = Inches(shape);
  EXPECT_NEAR(box.minX, 2.0, 1e-6);
  EXPECT_NEAR(box.minY, 2.0, 1e-6);
  EXPECT_NEAR(box.maxX - box.minX, 2.0, 1e-6);
  EXPECT_NEAR(box.maxY - box.minY, 1.0, 1e-6);
}

TEST_F(MatPanelsTools, TheCornerHandleKeepsProportionsWhenTheOptionsSaySo)
{
  CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, 2, 2, 4, 3);
  ASSERT_TRUE(shape->GetKeepAspectRatio()) << "new shapes keep their proportions";
  Select({shape});
  Workspace()->OnSelectionChanged(Selection(), 0);
  // The bottom-right handle lies just outside the corner (basic handles: 32 pixels).
  auto dragHandle = [&](double dx, double dy) {
    const CDV_Box2d box = Inches(shape);
    const double pixel = 1.0 / (96.0 * Workspace()->GetMatView()->GetZoom());
    const double x = box.maxX + 16 * pixel, y = box.maxY + 16 * pixel;
    Drag(x, y, x + dx * pixel, y + dy * pixel);
  };
  // "Resize freely with the corner handles" unticked in the options: the handle keeps 2 : 1.
  ApplicationSettings().SetBool("keep_proportions_free_transform", true);
  dragHandle(60, 5);
  CDV_Box2d box = Inches(shape);
  EXPECT_GT(box.maxX - box.minX, 2.1);
  EXPECT_NEAR((box.maxX - box.minX) / (box.maxY - box.minY), 2.0, 1e-3);
  // Ticked (the default), the handle resizes freely unless Shift is held.
  ApplicationSettings().SetBool("keep_proportions_free_transform", false);
  dragHandle(0, 40);
  box = Inches(shape);
  EXPECT_GT(std::fabs((box.maxX - box.minX) / (box.maxY - box.minY) - 2.0), 0.1);
}

}  // namespace

}  // namespace mat_panels_tools_test

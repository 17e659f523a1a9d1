// The symmetrical mirror window: the axis in the input preview, the output preview, OK and Cancel.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cstdio>
#include <string>

#include "FakeFxWorkspace.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimSymmetricalMirrorDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimObjectPreviewScrollable.h"

namespace symmetrical_mirror_dialog_test {

namespace {

class MirrorWorkspace : public fxtest::FakeFxWorkspace
{
public:
  explicit MirrorWorkspace(CDV_VrimPage* page) : FakeFxWorkspace(nullptr, page) {}
};

QAbstractButton* Button(const char* tag)
{
  return qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag)));
}

QLineEdit* Field(const char* tag)
{
  return qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag)));
}

// A mouse event of the button (the left one unless given) at the point of the view.
void SendMouse(QWidget* view, QEvent::Type type, const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
{
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
  QMouseEvent event(type, QPointF(point), QPointF(view->mapToGlobal(point)), changed, buttons, Qt::NoModifier);
  QApplication::sendEvent(view, &event);
}

CDV_Box2d AnchorBox(CDV_VrimObject* object)
{
  CDV_Box2d box{1e300, 1e300, -1e300, -1e300};
  for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    {
      box.minX = std::min(box.minX, p->m_dX);
      box.maxX = std::max(box.maxX, p->m_dX);
    }
  return box;
}

class SymmetricalMirrorDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareSymmetricalMirrorWindowController();
    RegisterCutListPeers();
    RegisterObjectPreviewScrollablePeers();
    m_u = GetUnitsPerInch();
    // A 2 in × 1 in rectangle at the origin.
    m_shape = CDV_VrimObjectShape::Create();
    m_shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 2 * m_u, m_u});
    m_shape->RecomputeBoundsFromPaths();
    m_page.GetRoot()->AddChild(m_shape);
    m_selection.AddToList(m_shape, false);
  }
  void TearDown() override { uitest::Flush(); }

  double m_u = 1.0;
  CDV_VrimObjectShape* m_shape = nullptr;
  CDV_VrimPage m_page{nullptr};
  CDV_VrimSelection m_selection{nullptr};
  MirrorWorkspace m_workspace{&m_page};
};

TEST_F(SymmetricalMirrorDialogTest, TheAxisStartsAtTheCentreAndDragsWithinTheBox)
{
  CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable preview;
  const std::vector<CDV_VrimObject*> objects{m_shape};
  preview.SetObjects(&objects, 0, false);
  EXPECT_DOUBLE_EQ(preview.GetAxisX(), 1.0);
  EXPECT_DOUBLE_EQ(preview.GetAxisY(), 0.5);
  // The mask covers the right side: its left edge on the axis.
  ASSERT_NE(preview.GetActiveMask(), nullptr);
  EXPECT_DOUBLE_EQ(AnchorBox(preview.GetActiveMask()).minX, m_u);
  EXPECT_DOUBLE_EQ(AnchorBox(preview.GetActiveMask()).maxX, m_u + 20 * m_u);

  const CDV_Point axisView = preview.ViewFromPath(m_u, 0.5 * m_u);
  const int64_t x = static_cast<int64_t>(axisView.x), y = static_cast<int64_t>(axisView.y);
  preview.OnLButtonDown(x, y, 0);
  EXPECT_EQ(preview.m_nDragState, 1);
  // Two pixels each way do not drag.
  preview.OnMouseDragged(x + 2, y - 2, 0);
  EXPECT_EQ(preview.m_nDragState, 1);
  EXPECT_DOUBLE_EQ(preview.GetAxisX(), 1.0);
  // Far to the left or right stops 1 mm inside the box, so a side always remains.
  preview.OnMouseDragged(x - 500, y, 0);
  EXPECT_EQ(preview.m_nDragState, 2);
  EXPECT_DOUBLE_EQ(preview.GetAxisX(), 0.03937007874015748);
  preview.OnMouseDragged(x + 500, y, 0);
  EXPECT_DOUBLE_EQ(preview.GetAxisX(), 2.0 - 0.03937007874015748);
  preview.OnLButtonUp(x, y, 0);
  EXPECT_EQ(preview.m_nDragState, 0);

  // Direction 1: the left side is covered; the same limits hold.
  preview.SetDirection(1);
  EXPECT_DOUBLE_EQ(AnchorBox(preview.GetActiveMask()).maxX, preview.GetAxisX() * m_u);
  preview.OnLButtonDown(x, y, 0);
  preview.OnMouseDragged(x + 500, y, 0);
  EXPECT_DOUBLE_EQ(preview.GetAxisX(), 2.0 - 0.03937007874015748);
  // Horizontal directions limit y the same way.
  preview.SetDirection(2);
  preview.OnLButtonDown(x, y, 0);
  preview.OnMouseDragged(x, y + 500, 0);
  EXPECT_DOUBLE_EQ(preview.GetAxisY(), 1.0 - 0.03937007874015748);
  EXPECT_DOUBLE_EQ(preview.GetAxisX(), 2.0 - 0.03937007874015748);
}

TEST_F(SymmetricalMirrorDialogTest, TheAxisLineReachesTenInchesBeyondAndLeavesAnEdgeAxisOutside)
{
  CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable preview;
  const std::vector<CDV_VrimObject*> objects{m_shape};
  preview.SetObjects(&objects, 0, false);
  CDV_Point a, b;
  preview.GetAxisLine(a, b);
  EXPECT_DOUBLE_EQ(a.x, 1.0);
  EXPECT_DOUBLE_EQ(a.y, -10.0);
  EXPECT_DOUBLE_EQ(b.x, 1.0);
  EXPECT_DOUBLE_EQ(b.y, 11.0);
  preview.SetAxisX(0.0);
  preview.GetAxisLine(a, b);
  EXPECT_DOUBLE_EQ(a.x, -10.0);
  preview.SetDirection(3);
  preview.SetAxisY(1.0);
  preview.GetAxisLine(a, b);
  EXPECT_DOUBLE_EQ(a.y, 11.0);
  EXPECT_DOUBLE_EQ(a.x, -10.0);
  EXPECT_DOUBLE_EQ(b.x, 12.0);
}

TEST_F(SymmetricalMirrorDialogTest, PreviewThenOkMirrorsTheSelection)
{
  CDV_VrimSymmetricalMirrorDialog dialog(&m_workspace, &m_selection);
  std::string shownX, shownY;
  size_t copies = 0;
  const int64_t code = uitest::RunDoModal(dialog, kVrimSymmetricalMirrorControllerName, [&] {
    ASSERT_NE(Field("eCtx"), nullptr);
    shownX = Field("eCtx")->text().toStdString();
    shownY = Field("eCty")->text().toStdString();
    // The axis 0.5 in from the left: the left half inch is kept and mirrored.
    Field("eCtx")->setText("0.5");
    Button("bSpr")->click();
    copies = dialog.m_previewCopies.size();
    Button("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(shownX, "1.000");
  EXPECT_EQ(shownY, "0.500");
  EXPECT_EQ(copies, 1u);
  EXPECT_TRUE(dialog.m_previewCopies.empty());
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* result = m_page.GetRoot()->GetChild(0);
  ASSERT_EQ(result->GetOwnPathList().GetSubpathCount(), 1);
  const CDV_Box2d box = AnchorBox(result);
  EXPECT_NEAR(box.minX, 0.0, 1e-6);
  EXPECT_NEAR(box.maxX, m_u, 1e-6);
  EXPECT_TRUE(m_selection.GetObjects().empty());
}

TEST_F(SymmetricalMirrorDialogTest, TheAxisIsDraggedWithTheMouseInTheScrolledInputPreview)
{
  CDV_VrimSymmetricalMirrorDialog dialog(&m_workspace, &m_selection);
  bool adopted = false;
  double zoom = 0.0;
  std::string beforeSmallDrag, afterSmallDrag, afterDrag;
  double axisAfterDrag = 0.0;
  int dragPixels = 0;
  uitest::RunDoModal(dialog, kVrimSymmetricalMirrorControllerName, [&] {
    QWidget* window = uitest::ModalWindow();
    auto* scroll = qobject_cast<QScrollArea*>(FindWidgetByTag(window, uitest::TagOf("vSin")));
    QWidget* view = FindWidgetByTag(window, uitest::TagOf("uSin"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(view, nullptr);
    adopted = scroll->widget() == view;
    CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable& preview = dialog.m_controlPreviewInput;
    zoom = preview.GetZoom();
    // The press on the axis (the middle of the rectangle), in the view's own coordinates.
    const CDV_Point axis = preview.ViewFromPath(m_u, 0.5 * m_u);
    int64_t sx = 0, sy = 0;
    preview.GetScrollOffset(sx, sy);
    const QPoint press(static_cast<int>(axis.x) + static_cast<int>(sx),
                       static_cast<int>(axis.y) + static_cast<int>(sy));
    beforeSmallDrag = Field("eCtx")->text().toStdString();
    SendMouse(view, QEvent::MouseButtonPress, press);
    SendMouse(view, QEvent::MouseMove, press + QPoint(2, 2));
    afterSmallDrag = Field("eCtx")->text().toStdString();
    // About half an inch to the left at this zoom.
    dragPixels = static_cast<int>(48 * zoom);
    const QPoint left = press + QPoint(-dragPixels, 0);
    SendMouse(view, QEvent::MouseMove, left);
    SendMouse(view, QEvent::MouseButtonRelease, left);
    afterDrag = Field("eCtx")->text().toStdString();
    axisAfterDrag = preview.GetAxisX();
    Button("not!")->click();
  });
  EXPECT_TRUE(adopted);
  EXPECT_GT(zoom, 1.0);
  EXPECT_EQ(beforeSmallDrag, "1.000");
  EXPECT_EQ(afterSmallDrag, "1.000");
  const double expected = 1.0 - dragPixels / (96.0 * zoom);
  EXPECT_NEAR(axisAfterDrag, expected, 1e-9);
  char shown[32];
  std::snprintf(shown, sizeof(shown), "%.3f", expected);
  EXPECT_EQ(afterDrag, shown);
}

TEST_F(SymmetricalMirrorDialogTest, TheInputViewPaintsTheObjectsWithTheMaskOverTheReplacedSide)
{
  CDV_VrimSymmetricalMirrorDialog dialog(&m_workspace, &m_selection);
  uint32_t margin = 0, masked = 0, beyond = 0;
  uitest::RunDoModal(dialog, kVrimSymmetricalMirrorControllerName, [&] {
    QWidget* view = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("uSin"));
    ASSERT_NE(view, nullptr);
    const QImage picture = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable& preview = dialog.m_controlPreviewInput;
    int64_t sx = 0, sy = 0;
    preview.GetScrollOffset(sx, sy);
    const auto at = [&](double x, double y) {
      const CDV_Point p = preview.ViewFromPath(x * m_u, y * m_u);
      return static_cast<uint32_t>(
          picture.pixel(static_cast<int>(p.x) + static_cast<int>(sx), static_cast<int>(p.y) + static_cast<int>(sy)));
    };
    margin = at(-0.1, -0.1);
    masked = at(1.5, 0.5);
    beyond = at(2.1, 0.5);
    Button("not!")->click();
  });
  EXPECT_EQ(margin, 0xFFFFFFFFu);
  EXPECT_EQ(masked, 0xFF000000u);
  EXPECT_EQ(beyond, 0xFF000000u);
}

TEST_F(SymmetricalMirrorDialogTest, EachPreviewZoomsWithItsOwnButtons)
{
  CDV_VrimSymmetricalMirrorDialog dialog(&m_workspace, &m_selection);
  double fitIn = 0, in1 = 0, in2 = 0, refit = 0, outBefore = 0, outAfter = 0, inAfterOutput = 0;
  uitest::RunDoModal(dialog, kVrimSymmetricalMirrorControllerName, [&] {
    CDV_VrimControlObjectPreviewScrollable& input = dialog.m_controlPreviewInput;
    CDV_VrimControlObjectPreviewScrollable& output = dialog.m_controlPreviewOutput;
    Button("bSpr")->click();
    Button("bZms")->click();
    fitIn = input.GetZoom();
    Button("bZmi")->click();
    in1 = input.GetZoom();
    Button("bZmo")->click();
    Button("bZmo")->click();
    in2 = input.GetZoom();
    Button("bZms")->click();
    refit = input.GetZoom();
    outBefore = output.GetZoom();
    Button("oZmi")->click();
    outAfter = output.GetZoom();
    inAfterOutput = input.GetZoom();
    Button("not!")->click();
  });
  EXPECT_NEAR(in1, fitIn + 0.1, 1e-12);
  EXPECT_NEAR(in2, fitIn - 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(refit, fitIn);
  EXPECT_NEAR(outAfter, outBefore + 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(inAfterOutput, fitIn);
}

TEST_F(SymmetricalMirrorDialogTest, AScrolledInputViewShowsThePartScrolledTo)
{
  CDV_VrimSymmetricalMirrorDialog dialog(&m_workspace, &m_selection);
  uint32_t before = 0, after = 0;
  int64_t scrolled = 0;
  uitest::RunDoModal(dialog, kVrimSymmetricalMirrorControllerName, [&] {
    auto* scroll = qobject_cast<QScrollArea*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("vSin")));
    ASSERT_NE(scroll, nullptr);
    for (int i = 0; i < 20; ++i)
      Button("bZmi")->click();
    uitest::Flush();
    CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable& preview = dialog.m_controlPreviewInput;
    const int y = static_cast<int>(preview.ViewFromPath(0.0, 0.5 * m_u).y);
    // At the far left the margin is white; scrolled to the far right the same place of the
    // view shows the mask over the replaced side.
    before =
        static_cast<uint32_t>(scroll->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(5, y));
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    uitest::Flush();
    int64_t sy = 0;
    preview.GetScrollOffset(scrolled, sy);
    after =
        static_cast<uint32_t>(scroll->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(5, y));
    Button("not!")->click();
  });
  EXPECT_GT(scrolled, 0);
  EXPECT_EQ(before, 0xFFFFFFFFu);
  EXPECT_EQ(after, 0xFF000000u);
}

TEST_F(SymmetricalMirrorDialogTest, TheSecondButtonPansTheOutputPreviewButNotTheInput)
{
  CDV_VrimSymmetricalMirrorDialog dialog(&m_workspace, &m_selection);
  int64_t outputX = -1, inputX = -1, sy = 0;
  uitest::RunDoModal(dialog, kVrimSymmetricalMirrorControllerName, [&] {
    Button("bSpr")->click();
    for (int i = 0; i < 20; ++i)
    {
      Button("bZmi")->click();
      Button("oZmi")->click();
    }
    uitest::Flush();
    // The same gesture on both views: press at (100, 100), drag 40 pixels to the left.
    for (const char* tag : {"uSon", "uSin"})
    {
      QWidget* view = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag));
      ASSERT_NE(view, nullptr);
      SendMouse(view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton);
      SendMouse(view, QEvent::MouseMove, QPoint(60, 100), Qt::RightButton);
      SendMouse(view, QEvent::MouseButtonRelease, QPoint(60, 100), Qt::RightButton);
    }
    dialog.m_controlPreviewOutput.GetScrollOffset(outputX, sy);
    dialog.m_controlPreviewInput.GetScrollOffset(inputX, sy);
    Button("not!")->click();
  });
  EXPECT_EQ(outputX, 40);
  EXPECT_EQ(inputX, 0);
}

TEST_F(SymmetricalMirrorDialogTest, CancelAfterAPreviewLeavesTheDocument)
{
  CDV_VrimSymmetricalMirrorDialog dialog(&m_workspace, &m_selection);
  const int64_t code = uitest::RunDoModal(dialog, kVrimSymmetricalMirrorControllerName, [&] {
    Button("bSpr")->click();
    Button("not!")->click();
  });
  EXPECT_EQ(code, kDV_EndCancel);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(m_page.GetRoot()->GetChild(0), m_shape);
  EXPECT_NEAR(AnchorBox(m_shape).maxX, 2 * m_u, 1e-9);
  EXPECT_EQ(m_selection.GetObjects().size(), 1u);
}

}  // namespace

}  // namespace symmetrical_mirror_dialog_test

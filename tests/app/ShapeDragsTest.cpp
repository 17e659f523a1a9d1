// The shape tools as a vector-editor user drags them on the mat of the running program: the arrow
// fills the rectangle the drag drew (it used to stand half its width left of the press); while
// any shape is dragged the status bar shows where the shape is and its size, for the polygon and
// the star (which grow from the press as their centre) the radius too, and says when the shape
// runs past the edge of the mat, so that a first drag never runs off the mat unseen.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace shape_drags_test {

namespace {

class ShapeDrags : public apptest::DesignFixture
{
protected:
  // The status bar's first field (the pointer, or what a drag is doing).
  std::string Status()
  {
    CDV_VrimStatusBarUI* bar = Workspace()->GetStatusBar();
    const char* text = bar ? bar->GetText(0).GetBuffer() : nullptr;
    return text ? text : "";
  }
  // Presses the tool at (x0, y0) and moves to (x1, y1): the status bar before the release; then
  // releases there.
  std::string StatusWhileDragging(int32_t tool, double x0, double y0, double x1, double y1)
  {
    Workspace()->SetTool(tool, 0);
    QTest::mouseMove(MatView(), At(x0, y0));
    QTest::mousePress(MatView(), Qt::LeftButton, Qt::NoModifier, At(x0, y0));
    QTest::mouseMove(MatView(), At((x0 + x1) / 2, (y0 + y1) / 2));
    QTest::mouseMove(MatView(), At(x1, y1));
    uitest::Flush();
    const std::string status = Status();
    QTest::mouseRelease(MatView(), Qt::LeftButton, Qt::NoModifier, At(x1, y1));
    uitest::Flush();
    Workspace()->SetTool(kDV_ToolArrow, 0);
    return status;
  }
};

}  // namespace

// Dragged from x = 5 in to x = 8 in, the arrow spans 5 to 8 (it stood at 3.5 to 6.5), its tip at
// the press's height and its tail at the pointer's, whichever way the drag went.
TEST_F(ShapeDrags, TheArrowFillsTheRectangleItsDragDrew)
{
  struct Case
  {
    double x0, y0, x1, y1;
  };
  const std::vector<Case> cases = {{5, 2, 8, 6}, {8, 2, 5, 6}, {2, 9, 4, 7}};
  for (const Case& c : cases)
  {
    const CDV_Box2d box = Inches(DrawShape(kDV_ToolShapeArrow, c.x0, c.y0, c.x1, c.y1));
    const double pixel = 1.0 / (96.0 * Workspace()->GetDocument()->m_dZoom);
    EXPECT_NEAR(box.minX, std::min(c.x0, c.x1), 2 * pixel) << c.x0 << "," << c.y0;
    EXPECT_NEAR(box.maxX, std::max(c.x0, c.x1), 2 * pixel) << c.x0 << "," << c.y0;
    EXPECT_NEAR(box.minY, std::min(c.y0, c.y1), 2 * pixel) << c.x0 << "," << c.y0;
    EXPECT_NEAR(box.maxY, std::max(c.y0, c.y1), 2 * pixel) << c.x0 << "," << c.y0;
  }
}

// While the button is held the status bar reads the shape's corner and size (it read only the
// pointer), the polygon's and the star's radius, and a warning once the shape runs past the mat.
TEST_F(ShapeDrags, TheStatusBarShowsTheSizeWhileDraggingAndWhenTheShapeRunsOffTheMat)
{
  struct Case
  {
    const char* name;
    int32_t tool;
    double x0, y0, x1, y1;
    double left, top, width, height;  // inches; a negative width: not checked (a turned shape)
    double radius;                    // 0: none shown
    bool offMat;
  };
  const std::vector<Case> cases = {
      {"rectangle", kDV_ToolShapeRect, 1, 1, 4, 3, 1, 1, 3, 2, 0, false},
      {"arrow", kDV_ToolShapeArrow, 5, 2, 8, 6, 5, 2, 3, 4, 0, false},
      {"polygon inside", kDV_ToolShapePolygon, 4, 4, 5, 4, 0, 0, -1, 0, 1, false},
      {"polygon past the left edge", kDV_ToolShapePolygon, 1, 4, 4, 4, 0, 0, -1, 0, 3, true},
      {"star past the right edge", kDV_ToolShapeStar, 11, 6, 11, 8, 0, 0, -1, 0, 2, true},
  };
  // Two pixels of the view as it opens.
  const double near = 2.0 / (96.0 * Workspace()->GetDocument()->m_dZoom);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string status = StatusWhileDragging(c.tool, c.x0, c.y0, c.x1, c.y1);
    double left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(status.c_str(), "%lf,%lf (%lf x %lf)", &left, &top, &width, &height), 4) << status;
    if (c.width >= 0)
    {
      EXPECT_NEAR(left, c.left, near) << status;
      EXPECT_NEAR(top, c.top, near) << status;
      EXPECT_NEAR(width, c.width, near) << status;
      EXPECT_NEAR(height, c.height, near) << status;
    }
    const size_t at = status.find("radius ");
    ASSERT_EQ(at != std::string::npos, c.radius > 0) << status;
    if (c.radius > 0)
      EXPECT_NEAR(std::atof(status.c_str() + at + 7), c.radius, near) << status;
    EXPECT_EQ(status.find("past the edge of the mat") != std::string::npos, c.offMat) << status;
  }
}

}  // namespace shape_drags_test

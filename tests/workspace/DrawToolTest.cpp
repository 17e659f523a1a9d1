/*
 * Drives the pen tool with clicks, drags and keys sent through the mat view, then reads the
 * resulting path back from the page in inches. Each test builds its own fixture, which installs
 * the pen with a snap distance of zero. Clicks place anchors; Return, Escape or a click on the
 * first anchor ends the drawing. Until then a last segment follows the pointer, so a count taken
 * during the drawing includes one floating anchor. Undo steps are checked by the names the owner
 * collects.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingToolTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimToolUI_ArrowNode.h"
#include "workspace/tools/CDV_VrimToolUI_Draw.h"

namespace draw_tool_test {

using namespace mattest;

namespace {


struct PenFixture : drawtest::PointerFixture
{
  ScopedSettings settings{{"draw_bez_constrain", "snap_grid", "snap_obj", "snap_guide"}};
  // Member initialisers run before the constructor body, so this holds the value from before it is
  // set to 0.
  double savedSnap = ApplicationSettings().m_fSnapDistance;
  CDV_VrimToolUI_Draw* tool = nullptr;

  PenFixture()
  {
    ApplicationSettings().m_fSnapDistance = 0.0;
    tool = Use(std::make_unique<CDV_VrimToolUI_Draw>(view.get()));
  }
  // The application settings outlive the fixture, so a changed snap distance would carry over into
  // later tests.
  ~PenFixture() { ApplicationSettings().m_fSnapDistance = savedSnap; }
};

// The anchors of the object's first subpath in inches.
std::vector<CDV_Point> Anchors(CDV_VrimObject* object)
{
  std::vector<CDV_Point> out;
  // Only the first subpath is read, and an object without one gives an empty vector. Control
  // points are left out, so the size is the number of anchors.
  const CDV_VrimSubpath* s = object->GetOwnPathList().GetSubpath(0);
  if (!s)
    return out;
  for (int i = 0; i < s->GetPointCount(); ++i)
    if (s->GetPoint(i)->IsAnchor())
      out.emplace_back(s->GetPoint(i)->m_dX / 96.0, s->GetPoint(i)->m_dY / 96.0);
  return out;
}

}  // namespace

TEST(DrawTool, ClickClickReturnMakesAnOpenStraightPath)
{
  for (bool shift : {false, true}) {
    SCOPED_TRACE(shift ? "Shift at Return" : "Return");
    PenFixture f;
    f.Click(1, 1);
    f.Click(3, 2);
    // Set only after both clicks, so that Shift closes the path at Return and does not constrain
    // the second point.
    f.keys.shift = shift;
    EXPECT_TRUE(f.tool->OnReturnKey());
    ASSERT_EQ(f.Count(), 1);
    CDV_VrimObject* path = f.Object(0);
    EXPECT_STREQ(path->m_strName.GetBuffer(), "<path>");
    // Starts at -1 so that the 0 below must have come from the call.
    int fill = -1;
    path->GetFillType(fill);
    EXPECT_EQ(fill, 0);
    ASSERT_EQ(path->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_VrimSubpath* s = path->GetOwnPathList().GetSubpath(0);
    EXPECT_EQ(s->m_bClosed, shift);
    const std::vector<CDV_Point> anchors = Anchors(path);
    ASSERT_EQ(anchors.size(), shift ? 3u : 2u);  // a closed subpath repeats its start
    EXPECT_NEAR(anchors[0].x, 1.0, 1e-9);
    EXPECT_NEAR(anchors[0].y, 1.0, 1e-9);
    EXPECT_NEAR(anchors[1].x, 3.0, 1e-9);
    EXPECT_NEAR(anchors[1].y, 2.0, 1e-9);
    for (int i = 0; i < s->GetPointCount(); ++i)
      EXPECT_TRUE(s->GetPoint(i)->IsAnchor()) << "straight segments only, point " << i;
    // Each press was one undo step.
    EXPECT_EQ(f.owner.m_vAdded, (std::vector<std::string>{"Edit Path", "Edit Path"}));
    EXPECT_EQ(f.tool->GetDrawnPath(), nullptr);
  }
}

TEST(DrawTool, OneClickThenEscapeLeavesNothing)
{
  PenFixture f;
  f.Click(2, 2);
  EXPECT_EQ(f.Count(), 1);
  // A path with a single anchor has no segment, so Escape removes the object as well. With two
  // anchors it stays, as the arrow key test shows.
  EXPECT_TRUE(f.tool->OnEscapeKey());
  EXPECT_EQ(f.Count(), 0);
  EXPECT_EQ(f.tool->GetDrawnPath(), nullptr);
}

TEST(DrawTool, ShiftConstrainsTheRubberBandTo45Degrees)
{
  // The pointer lands on whole pixels, so the angles stay clear of 22.5 degrees itself (the
  // point arithmetic's own test covers that edge).
  for (double angle : {23.0, 22.0}) {
    PenFixture f;
    f.Click(1, 1);
    f.keys.shift = true;
    const double a = angle * 0.017453292519943295;
    f.Move(1 + 2 * std::cos(a), 1 + 2 * std::sin(a));
    // The last point of the current subpath is the floating end, which shows where the next click
    // would go.
    const CDV_VrimSubpath* s = f.Object(0)->GetOwnPathList().GetCurrentSubpath();
    ASSERT_NE(s, nullptr);
    const CDV_VrimPathPoint* end = s->GetLastPoint();
    const double dx = end->m_dX / 96.0 - 1.0, dy = end->m_dY / 96.0 - 1.0;
    EXPECT_NEAR(std::atan2(dy, dx) * 57.29577951308232, angle > 22.5 ? 45.0 : 0.0, 1e-9) << angle;
    // The pointer is rounded to whole pixels of about 0.0104 inches, so the length can only be
    // checked roughly. The angle is exact, because the constraint sets it.
    EXPECT_NEAR(std::hypot(dx, dy), 2.0, 0.02) << angle;
  }
}

TEST(DrawTool, ClicksOnAnchorsWhileDrawing)
{
  PenFixture f;
  f.Click(1, 1);
  f.Click(2, 1);
  f.Click(3, 2);
  CDV_VrimObject* path = f.Object(0);
  ASSERT_EQ(Anchors(path).size(), 4u);  // three placed and the floating end
  // The last placed anchor becomes a cusp.
  f.Click(3, 2);
  const CDV_VrimPathPoint* last = path->GetOwnPathList().GetActivePoint(nullptr, nullptr);
  ASSERT_NE(last, nullptr);
  // Node type 0 is the cusp. The click changes the type only and adds no anchor, so the count
  // stays at 4.
  EXPECT_EQ(last->m_nNodeType, 0u);
  EXPECT_EQ(Anchors(path).size(), 4u);
  // Another anchor is deleted.
  f.Click(2, 1);
  const std::vector<CDV_Point> anchors = Anchors(path);
  // (1, 1), (3, 2) and the floating end are left.
  ASSERT_EQ(anchors.size(), 3u);
  EXPECT_NEAR(anchors[0].x, 1.0, 1e-9);
  EXPECT_NEAR(anchors[1].x, 3.0, 1e-9);
  // Five clicks, five steps: changing a node type and deleting an anchor are recorded like placing
  // one.
  EXPECT_EQ(f.owner.m_vAdded.size(), 5u);
}

TEST(DrawTool, ClickingTheFirstAnchorClosesThePath)
{
  PenFixture f;
  f.Click(1, 1);
  f.Click(3, 1);
  f.Click(2, 3);
  f.Click(1, 1);
  EXPECT_EQ(f.tool->GetDrawnPath(), nullptr);
  ASSERT_EQ(f.Count(), 1);
  const CDV_VrimSubpath* s = f.Object(0)->GetOwnPathList().GetSubpath(0);
  EXPECT_TRUE(s->m_bClosed);
  const std::vector<CDV_Point> anchors = Anchors(f.Object(0));
  // Three placed anchors and the repeated start. The floating end is gone, since the closing click
  // ended the drawing.
  ASSERT_EQ(anchors.size(), 4u);
  EXPECT_NEAR(anchors[3].x, 1.0, 1e-9);
  EXPECT_NEAR(anchors[3].y, 1.0, 1e-9);
}

TEST(DrawTool, GridStepTruncatesThePoints)
{
  PenFixture f;
  // Replaces the fixture's 0. With this step -0.45 is -1.8 steps and becomes -0.25, 1.2 becomes 1,
  // 2.74 is 10.96 steps and becomes 2.5, and 1.9 becomes 1.75.
  ApplicationSettings().m_fSnapDistance = 0.25;
  f.Click(-0.45, 1.2);
  f.Click(2.74, 1.9);
  f.tool->OnReturnKey();
  const std::vector<CDV_Point> anchors = Anchors(f.Object(0));
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_DOUBLE_EQ(anchors[0].x, -0.25);  // toward zero, not to the nearer -0.5
  EXPECT_DOUBLE_EQ(anchors[0].y, 1.0);
  EXPECT_DOUBLE_EQ(anchors[1].x, 2.5);
  EXPECT_DOUBLE_EQ(anchors[1].y, 1.75);
}

TEST(DrawTool, ADragPullsOutSymmetricHandles)
{
  PenFixture f;
  f.Click(1, 1);
  int64_t px, py, qx, qy;
  // The press is at (3, 1) and the release at (4, 2), an offset of (1, 1). The incoming handle is
  // the anchor minus that offset: (2, 0).
  f.Pixel(3, 1, px, py);
  f.Pixel(4, 2, qx, qy);
  f.view->OnMouseMove(px, py, 0);
  f.view->OnMouseDown(px, py, 0);
  f.view->OnMouseMove(qx, qy, 0);
  f.view->OnMouseUp(qx, qy, 0);
  f.tool->OnReturnKey();
  const CDV_VrimSubpath* s = f.Object(0)->GetOwnPathList().GetSubpath(0);
  ASSERT_NE(s, nullptr);
  // start, two controls, the dragged anchor: its incoming handle mirrors the pointer.
  ASSERT_EQ(s->GetPointCount(), 4);
  EXPECT_TRUE(s->GetPoint(2)->IsControlPoint());
  EXPECT_NEAR(s->GetPoint(2)->m_dX / 96.0, 2.0, 1e-9);
  EXPECT_NEAR(s->GetPoint(2)->m_dY / 96.0, 0.0, 1e-9);
  EXPECT_NEAR(s->GetPoint(3)->m_dX / 96.0, 3.0, 1e-9);
}

TEST(DrawTool, ADragShorterThanTheClickLimitIsAClick)
{
  PenFixture f;
  f.Click(1, 1);
  int64_t px, py;
  f.Pixel(3, 1, px, py);
  f.view->OnMouseMove(px, py, 0);
  f.view->OnMouseDown(px, py, 0);
  f.view->OnMouseMove(px + 1, py + 1, 0);  // 1/96 inch: under 0.02 in both directions
  f.view->OnMouseUp(px + 1, py + 1, 0);
  f.tool->OnReturnKey();
  const CDV_VrimSubpath* s = f.Object(0)->GetOwnPathList().GetSubpath(0);
  ASSERT_EQ(s->GetPointCount(), 2);
  // The anchor is where the press was, not one pixel further at the release, and the path has no
  // control points. These values are in stored units.
  EXPECT_NEAR(s->GetPoint(1)->m_dX, 3.0 * 96.0, 1e-9);
  EXPECT_NEAR(s->GetPoint(1)->m_dY, 96.0, 1e-9);
}

TEST(DrawTool, ContinuesAnOpenEndAndEditsAnchorsWithOption)
{
  PenFixture f;
  f.Click(1, 1);
  f.Click(3, 1);
  f.tool->OnReturnKey();
  ASSERT_EQ(f.Count(), 1);
  CDV_VrimObject* path = f.Object(0);
  // Drops the names from drawing the path, so that the next check sees only the step made with
  // Option.
  f.owner.m_vAdded.clear();

  // Option on the outline adds an anchor there and draws nothing.
  f.keys.option = true;
  // (2, 1) is on the segment between the two anchors but on neither of them, which is what makes
  // this an insertion.
  f.Click(2, 1);
  EXPECT_EQ(f.tool->GetDrawnPath(), nullptr);
  std::vector<CDV_Point> anchors = Anchors(path);
  ASSERT_EQ(anchors.size(), 3u);
  EXPECT_NEAR(anchors[1].x, 2.0, 1e-9);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Add Anchor"});

  // Option on that middle anchor deletes it again.
  f.Click(2, 1);
  EXPECT_EQ(Anchors(path).size(), 2u);
  f.keys.option = false;

  // A press on an open end goes on drawing from it.
  f.Click(3, 1);
  // The pen takes up the existing object again, so the next click extends it and the page still
  // has one object.
  EXPECT_EQ(f.tool->GetDrawnPath(), path);
  f.Click(3, 3);
  f.tool->OnReturnKey();
  EXPECT_EQ(f.Count(), 1);
  anchors = Anchors(path);
  ASSERT_EQ(anchors.size(), 3u);
  EXPECT_NEAR(anchors[2].x, 3.0, 1e-9);
  EXPECT_NEAR(anchors[2].y, 3.0, 1e-9);
}

TEST(DrawTool, ArrowKeysNudgeTheCurrentAnchor)
{
  PenFixture f;
  f.Click(1, 1);
  f.Click(2, 1);
  // An arrow key moves the anchor by 1 stored unit, and by 10 with Shift. From (192, 96) the right
  // arrow and then Shift with the up arrow lead to (193, 86), as y grows downward.
  EXPECT_TRUE(f.tool->OnRightArrowKey());
  f.keys.shift = true;
  EXPECT_TRUE(f.tool->OnUpArrowKey());
  f.keys.shift = false;
  // Ends the drawing and drops the floating end, so only the two placed anchors are counted.
  f.tool->OnEscapeKey();
  const std::vector<CDV_Point> anchors = Anchors(f.Object(0));
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_NEAR(anchors[1].x * 96.0, 2.0 * 96.0 + 1.0, 1e-9);
  EXPECT_NEAR(anchors[1].y * 96.0, 96.0 - 10.0, 1e-9);
}

TEST(DrawTool, SuspendAndResumeKeepTheDrawing)
{
  PenFixture f;
  f.Click(1, 1);
  f.Click(2, 1);
  CDV_VrimObject* path = f.tool->GetDrawnPath();
  ASSERT_NE(path, nullptr);
  // Saved because Resume raises the click count by one; the check below compares against this
  // value.
  const int64_t clicks = f.tool->GetClickCount();
  f.tool->Suspend();
  // The count is 1 while the tool is suspended and returns to 0 on Resume, so the two calls have
  // to be paired.
  EXPECT_EQ(f.tool->GetRefCount(), 1);
  f.tool->Resume();
  EXPECT_EQ(f.tool->GetRefCount(), 0);
  EXPECT_EQ(f.tool->GetDrawnPath(), path);
  EXPECT_EQ(f.tool->GetClickCount(), clicks + 1);
  f.Click(2, 2);
  f.tool->OnReturnKey();
  EXPECT_EQ(Anchors(path).size(), 3u);

  // With the drop flag set, a resume forgets the path.
  f.Click(5, 5);
  f.tool->Suspend();
  // Set between Suspend and Resume, because Resume is what reads it. It works once: Resume clears
  // it again.
  f.document->m_toolData.m_bForgetOnResume = 1;
  f.tool->Resume();
  EXPECT_EQ(f.tool->GetDrawnPath(), nullptr);
  EXPECT_EQ(f.document->m_toolData.m_bForgetOnResume, 0);
}

TEST(DrawTool, EachClickUndoesAsOneStep)
{
  PenFixture f;
  f.Click(1, 1);
  f.Click(3, 1);
  f.tool->OnReturnKey();
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(Anchors(f.Object(0)).size(), 2u);
  // Back to the path after the first click (the recorded step leaves out the segment that
  // followed the pointer).
  ASSERT_TRUE(f.view->UndoWithTools(false));
  // The object is fetched from the page again after each undo or redo; a pointer kept from before
  // might not be the one on the page now.
  ASSERT_EQ(f.Count(), 1);
  std::vector<CDV_Point> anchors = Anchors(f.Object(0));
  ASSERT_EQ(anchors.size(), 1u);
  EXPECT_NEAR(anchors[0].x, 1.0, 1e-9);
  ASSERT_TRUE(f.view->UndoWithTools(false));
  EXPECT_EQ(f.Count(), 0);
  // The argument true means redo. Two calls repeat both clicks and give the same two anchors as
  // before.
  ASSERT_TRUE(f.view->UndoWithTools(true));
  ASSERT_TRUE(f.view->UndoWithTools(true));
  ASSERT_EQ(f.Count(), 1);
  anchors = Anchors(f.Object(0));
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_NEAR(anchors[0].x, 1.0, 1e-9);
  EXPECT_NEAR(anchors[1].x, 3.0, 1e-9);
}

TEST(DrawTool, PointsSnapToTheGridAndToObjectEdges)
{
  PenFixture f;
  // The grid names are not in the fixture's own list, so they get a scope of their own.
  ScopedSettings grid({"user_grid_hdistance", "user_grid_hsubdivisions"});
  ApplicationSettings().SetDouble("user_grid_hdistance", 6.0);
  ApplicationSettings().SetInt("user_grid_hsubdivisions", 6);  // a one-inch grid
  ApplicationSettings().SetBool("snap_grid", true);
  ApplicationSettings().SetBool("snap_obj", true);
  // Within the 10-pixel capture the nearest grid line wins.
  f.Click(1.06, 2.95);
  // x 2.5 is 48 pixels from the lines at 2 and 3, too far to be caught, and stays. y 2.95 is about
  // 5 pixels from 3 and snaps.
  f.Click(2.5, 2.95);
  f.tool->OnReturnKey();
  std::vector<CDV_Point> anchors = Anchors(f.Object(0));
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_DOUBLE_EQ(anchors[0].x, 1.0);
  EXPECT_DOUBLE_EQ(anchors[0].y, 3.0);
  EXPECT_DOUBLE_EQ(anchors[1].x, 2.5);
  EXPECT_DOUBLE_EQ(anchors[1].y, 3.0);

  // Object edges: the finished path is a target for the next one.
  ApplicationSettings().SetBool("snap_grid", false);
  // 2.55 is about 5 pixels from the first path's right edge at 2.5. The grid is off by now, so
  // only that edge can move the point.
  f.Click(2.55, 5.5);
  f.Click(4.5, 5.5);
  f.tool->OnReturnKey();
  ASSERT_EQ(f.Count(), 2);
  anchors = Anchors(f.Object(1));
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_DOUBLE_EQ(anchors[0].x, 2.5);  // the right edge of the first path
}

TEST(DrawTool, CommandPushesTheNodeToolOnce)
{
  PenFixture f;
  // Without a modifier there is nothing to push. The result tells whether this call pushed a tool,
  // so holding Command on gives false the second time.
  EXPECT_FALSE(f.tool->OnModifiersChanged(0));
  EXPECT_TRUE(f.tool->OnModifiersChanged(kDV_ModCommand));
  EXPECT_EQ(f.view->GetToolStack().back(), kDV_ToolArrowNode);
  EXPECT_FALSE(f.tool->OnModifiersChanged(kDV_ModCommand));  // a tool is pushed already
}

TEST(DrawTool, TheRubberBandIsPaintedOverTheScene)
{
  PenFixture f;
  f.view->FitDocument();
  f.Click(1, 1);
  f.Move(3, 3);
  int64_t px, py;
  f.Pixel(2, 2, px, py);  // the middle of the band, inside the path's box
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  CDV_DrawContext& scene = f.view->GetBuffer(kDV_MatBufferScene);
  // The band is painted into the screen buffer only. Comparing the two buffers at one pixel finds
  // it without knowing its colour.
  EXPECT_NE(Pixel(screen, px, py), Pixel(scene, px, py));
  // Away from the band the screen shows the scene.
  f.Pixel(2.5, 1.5, px, py);
  EXPECT_EQ(Pixel(screen, px, py), Pixel(scene, px, py));
}

TEST(DrawTool, HoveringAnObjectHighlightsItAndLeavingItWipesTheMark)
{
  PenFixture f;
  f.view->FitDocument();
  f.Page()->AddObject(vrimseltest::NewRect(1, 1, 2, 2), 0, nullptr);
  // Brings the new rectangle into the buffers before the pointer moves, so that later differences
  // come from the highlight alone.
  f.view->Redraw(0);
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  CDV_DrawContext& scene = f.view->GetBuffer(kDV_MatBufferScene);
  int64_t px, py;
  f.Pixel(3, 1, px, py);  // a corner: the highlight marks the object's nodes
  // The pixels around the corner that differ from the scene.
  auto marked = [&]() {
    int n = 0;
    for (int64_t dy = -3; dy <= 3; ++dy)
      for (int64_t dx = -3; dx <= 3; ++dx)
        n += Pixel(screen, px + dx, py + dy) != Pixel(scene, px + dx, py + dy);
    return n;
  };
  f.Move(2.98, 2);  // inside the filled rectangle, near its outline
  EXPECT_NE(f.view->m_pHoverObject, nullptr);
  EXPECT_GT(marked(), 0);
  f.Move(6, 6);
  EXPECT_EQ(f.view->m_pHoverObject, nullptr);
  EXPECT_EQ(f.peer.m_nCursor, 6);
  EXPECT_EQ(marked(), 0);
}

TEST(DrawTool, TheNodeToolPushedOverThePenEditsThePathBeingDrawn)
{
  PenFixture f;
  CDV_VrimNodeToolHost host;
  host.m_pMatView = f.view.get();
  // The pen is the current tool but nothing has been drawn yet, so there is no path to edit.
  EXPECT_EQ(host.GetDrawToolPath(), nullptr);
  f.Click(1, 1);
  f.Click(3, 2);
  ASSERT_NE(f.tool->GetDrawnPath(), nullptr);
  // The host has to return the very object the pen is drawing, not a copy, or edits to its nodes
  // would miss the path.
  EXPECT_EQ(host.GetDrawToolPath(), f.tool->GetDrawnPath());
}

}  // namespace draw_tool_test

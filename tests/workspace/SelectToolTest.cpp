// The select tool driven through the mat view: select, move and undo; clicks that change
// nothing; the rubber band; duplicate on Option; Escape during a scale; nudges; snapping.
#include <gtest/gtest.h>

#include <cmath>

#include "ToolTestSupport.h"
#include "workspace/tools/CDV_VrimToolUI_Arrow.h"

namespace select_tool_test {

namespace {

// Turns design points in inches into whole view pixels and sends them as mouse and key events, so
// each test runs the same path as real input: view, current tool, selection, undo. Results are
// read back from object bounds, the selection, the drag state and the undo count. A drag needs a
// press first and ends with a release or Escape. Settings are global, so the constructor puts
// snapping and grip mode in a known state before it chooses the tool.
struct SelectFixture : tooltest::ToolFixture
{
  mattest::ScopedSettings settings{{"snap_obj", "snap_grid", "snap_guide", "grip_mode", "arrow_key_increment"}};
  SelectFixture()
  {
    ApplicationSettings().SetBool("snap_obj", false);
    ApplicationSettings().SetBool("snap_grid", false);
    ApplicationSettings().SetBool("snap_guide", false);
    ApplicationSettings().SetInt("grip_mode", 0);
    view->SetTool(0, true);
  }
  // Pointer events at design points (inches).
  void Down(double x, double y, uint64_t modifiers = 0) { view->OnMouseDown(Px(x, true), Px(y, false), modifiers); }
  void Move(double x, double y, uint64_t modifiers = 0) { view->OnMouseMove(Px(x, true), Px(y, false), modifiers); }
  void Up(double x, double y, uint64_t modifiers = 0) { view->OnMouseUp(Px(x, true), Px(y, false), modifiers); }
  // Converts one axis at a time: the other coordinate goes in as 0 and its result is ignored.
  // Rounding to the nearest pixel avoids the off-by-one that truncation could give on a scaled
  // coordinate.
  int64_t Px(double v, bool horizontal) const
  {
    double px = 0, py = 0;
    view->DocumentToView(px, py, horizontal ? v : 0, horizontal ? 0 : v);
    return static_cast<int64_t>(std::lround(horizontal ? px : py));
  }
  void Position(double& x, double& y) { Selection()->GetPosition(x, y); }
  // Reads the bounds directly at 96 units per inch, so it also works for an object that is not
  // selected, such as the original left behind by a duplicate.
  static void PositionOf(CDV_VrimObject* object, double& x, double& y)
  {
    const CDV_Box2d& b = object->GetBounds();
    x = b.minX / 96.0, y = b.minY / 96.0;
  }
};

}  // namespace

TEST(SelectTool, AShapeIsSelectedMovedAndTheMoveUndone)
{
  SelectFixture f;
  CDV_VrimObject* shape = f.AddRect(2, 2, 1, 1);
  f.Down(2.5, 2.5);
  EXPECT_TRUE(f.Selection()->Contains(shape));
  f.Move(3.0, 2.75);
  f.Move(4.5, 3.5);
  // The press was at (2.5, 2.5), so the whole drag is 2 across and 1 down, taking the corner from
  // (2, 2) to (4, 3). The intermediate move must not add to it.
  f.Up(4.5, 3.5);
  double x = 0, y = 0;
  SelectFixture::PositionOf(shape, x, y);
  EXPECT_DOUBLE_EQ(x, 4.0);
  EXPECT_DOUBLE_EQ(y, 3.0);
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.owner.m_vAdded.size(), 1u);
  // The drag state has to be back at 0 before undo is asked for.
  EXPECT_EQ(f.view->GetDragState(), 0);
  ASSERT_TRUE(f.view->UndoWithTools(false));
  SelectFixture::PositionOf(shape, x, y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
}

TEST(SelectTool, AClickWithoutMotionLeavesNoStep)
{
  SelectFixture f;
  CDV_VrimObject* shape = f.AddRect(2, 2, 1, 1);
  f.Down(2.5, 2.5);
  f.Up(2.5, 2.5);
  f.Down(2.5, 2.5);  // on the selected object
  f.Up(2.5, 2.5);
  EXPECT_TRUE(f.Selection()->Contains(shape));
  EXPECT_EQ(f.UndoCount(), 0);
  EXPECT_TRUE(f.owner.m_vAdded.empty());
  // Each of the two presses prepares a named step, yet neither reaches the undo list because
  // nothing moved.
  EXPECT_EQ(f.owner.m_undoNames.size(), 2u);  // made and dropped
}

TEST(SelectTool, ARightToLeftBandOverHalfAnObjectNeedsShift)
{
  SelectFixture f;
  CDV_VrimObject* shape = f.AddRect(3, 3, 2, 2);
  for (const bool shift : {false, true}) {
    // The band covers x from 2 to 4 while the shape spans 3 to 5, so it holds only half of it.
    // Both passes press and move alike; only the modifier at release differs.
    f.Down(4, 6);
    f.Move(3, 4);
    f.Move(2, 2);
    f.Up(2, 2, shift ? kDV_ModShift : 0);
    EXPECT_EQ(f.Selection()->Contains(shape), shift) << shift;
    EXPECT_EQ(f.Selection()->GetCount(), shift ? 1 : 0) << shift;
  }
  EXPECT_EQ(f.UndoCount(), 0);
  f.Down(1, 1);
  // No move event comes between press and release, so the release position alone must complete the
  // band.
  f.Up(6, 6);  // a band around the whole object
  EXPECT_TRUE(f.Selection()->Contains(shape));
}

TEST(SelectTool, OptionAtReleaseLeavesTheOriginalAndASelectedCopy)
{
  SelectFixture f;
  CDV_VrimObject* shape = f.AddRect(2, 2, 1, 1);
  f.Down(2.5, 2.5);
  f.Move(3.5, 2.5);
  // Option is absent during the drag and read at release. The original then goes back to x = 2 and
  // the copy takes the dragged place at x = 3.
  f.Up(3.5, 2.5, kDV_ModOption);
  ASSERT_EQ(f.Page()->GetRoot()->GetChildCount(), 2);
  double x = 0, y = 0;
  SelectFixture::PositionOf(shape, x, y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  // The copy comes after the original in the page's child order, so it is child 1.
  CDV_VrimObject* copy = f.Page()->GetRoot()->GetChild(1);
  SelectFixture::PositionOf(copy, x, y);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  EXPECT_EQ(f.Selection()->GetObjects(), std::vector<CDV_VrimObject*>{copy});
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.owner.m_vAdded.size(), 1u);
}

TEST(SelectTool, EscapeDuringAScaleRestoresTheSizeWithoutAStep)
{
  SelectFixture f;
  CDV_VrimObject* shape = f.AddRect(2, 2, 1, 1);
  f.Selection()->AddObject(shape, false, true);
  // The bottom-right grip of the basic mode: a 32-pixel square touching the corner.
  const int64_t gx = f.Px(3, true) + 16, gy = f.Px(3, false) + 16;
  f.view->OnMouseDown(gx, gy, 0);
  // Handle numbers run clockwise from the top-left corner: 0 is top-left, 1 top, 3 right and 4
  // bottom-right.
  EXPECT_EQ(f.view->GetDragState(), kDV_ArrowDragFirstHandle + 4);
  // At 96 pixels to the inch, 48 and 96 pixels add 0.5 and 1 inch, so the 1 x 1 shape becomes 1.5
  // x 2.
  f.view->OnMouseMove(gx + 48, gy + 96, 0);
  double w = 0, h = 0;
  f.Selection()->GetSize(w, h);
  EXPECT_DOUBLE_EQ(w, 1.5);
  EXPECT_DOUBLE_EQ(h, 2.0);
  f.view->OnKeyPressed(kDV_KeyEscape, 0);
  f.Selection()->GetSize(w, h);
  EXPECT_DOUBLE_EQ(w, 1.0);
  EXPECT_DOUBLE_EQ(h, 1.0);
  EXPECT_EQ(f.view->GetDragState(), 0);
  // The button is still down after Escape, so its late release must neither resume the scale nor
  // record a step.
  f.view->OnMouseUp(gx + 48, gy + 96, 0);
  EXPECT_EQ(f.UndoCount(), 0);
  EXPECT_TRUE(f.owner.m_vAdded.empty());
}

TEST(SelectTool, HandleMetricsAndHitOrder)
{
  const SDV_HandleMetrics basic = CDV_VrimToolUI_Arrow::GetHandleMetrics(0);
  const SDV_HandleMetrics advanced = CDV_VrimToolUI_Arrow::GetHandleMetrics(1);
  EXPECT_EQ(basic.size, 32);
  EXPECT_EQ(basic.offset, 0);
  EXPECT_EQ(basic.zone, 0);
  EXPECT_EQ(advanced.size, 6);
  EXPECT_EQ(advanced.offset, -3);
  EXPECT_EQ(advanced.zone, 8);
  const DV_RECT box{100, 100, 200, 180};
  EXPECT_EQ(CDV_VrimToolUI_Arrow::GetHandleRect(basic, box, 0), (DV_RECT{68, 68, 100, 100}));
  // Basic grips lie wholly outside the box: this one starts at the right edge, 200, and is centred
  // on the middle height, 140, plus and minus 16.
  EXPECT_EQ(CDV_VrimToolUI_Arrow::GetHandleRect(basic, box, 3), (DV_RECT{200, 124, 232, 156}));
  // Advanced handles sit centred on the box's outline, so the corner (200, 180) gives plus and
  // minus 3 on both axes.
  EXPECT_EQ(CDV_VrimToolUI_Arrow::GetHandleRect(advanced, box, 4), (DV_RECT{197, 177, 203, 183}));
  // A corner zone is the handle's square, 97 to 103, stretched 8 pixels outward to 89. It
  // therefore overlaps the handle, which makes the order of hit testing matter.
  EXPECT_EQ(CDV_VrimToolUI_Arrow::GetZoneRect(advanced, box, 0), (DV_RECT{89, 89, 103, 103}));
  EXPECT_EQ(CDV_VrimToolUI_Arrow::GetZoneRect(advanced, box, 1), (DV_RECT{147, 89, 153, 97}));
  // (99, 99) lies in both the handle and its zone, and the handle wins. Zones are reported as 8
  // plus the handle number, hence 8 and 9 below.
  EXPECT_EQ(CDV_VrimToolUI_Arrow::HitHandle(advanced, box, 99, 99), 0);
  EXPECT_EQ(CDV_VrimToolUI_Arrow::HitHandle(advanced, box, 93, 93), 8);   // the top-left rotate zone
  EXPECT_EQ(CDV_VrimToolUI_Arrow::HitHandle(advanced, box, 150, 92), 9);  // above the top handle
  // The inside of the box belongs to no handle and gives -1.
  EXPECT_EQ(CDV_VrimToolUI_Arrow::HitHandle(basic, box, 150, 140), -1);
}

TEST(SelectTool, ArrowKeysNudgeAsOneStepEach)
{
  SelectFixture f;
  ApplicationSettings().SetDouble("arrow_key_increment", 0.25);
  f.view->OnKeyPressed(kDV_KeyRight, 0);  // nothing selected: no step
  EXPECT_EQ(f.UndoCount(), 0);
  CDV_VrimObject* shape = f.AddRect(2, 2, 1, 1);
  f.Selection()->AddObject(shape, false, true);
  f.view->OnKeyPressed(kDV_KeyRight, 0);
  // Up lowers y because the y axis points down: 2 - 0.25 = 1.75. Each key press is its own undo
  // step, so the two add up to 2.
  f.view->OnKeyPressed(kDV_KeyUp, 0);
  double x = 0, y = 0;
  SelectFixture::PositionOf(shape, x, y);
  EXPECT_DOUBLE_EQ(x, 2.25);
  EXPECT_DOUBLE_EQ(y, 1.75);
  EXPECT_EQ(f.UndoCount(), 2);
}

TEST(SelectTool, MovesSnapToOtherObjectsButNeverToThemselves)
{
  SelectFixture f;
  ApplicationSettings().SetBool("snap_obj", true);
  CDV_VrimObject* shape = f.AddRect(1, 1, 1, 1);
  f.AddRect(5, 3.5, 1, 1);
  // A move of 3 pixels: the object's own edges do not pull it back.
  f.view->OnMouseDown(f.Px(1.5, true), f.Px(1.5, false), 0);
  // The shape's edges still lie 3 pixels from where they started, well within the 6 that snap
  // below. A match here would mean that the moving object is among its own snap targets.
  f.view->OnMouseMove(f.Px(1.5, true) + 3, f.Px(1.5, false), 0);
  double x = 0, y = 0;
  SelectFixture::PositionOf(shape, x, y);
  EXPECT_DOUBLE_EQ(x, 1.0 + 3 / 96.0);
  EXPECT_FALSE(f.view->GetLastSnap().HasMatch());
  // The right edge 6 pixels short of the other object's left edge snaps onto it.
  f.view->OnMouseMove(f.Px(4.5, true) - 6, f.Px(1.5, false), 0);
  SelectFixture::PositionOf(shape, x, y);
  EXPECT_DOUBLE_EQ(x, 4.0);
  ASSERT_NE(f.view->GetLastSnap().Get(CDV_VrimSnapResult::kRight), nullptr);
  // Snap positions are in internal units: 5 inches * 96 = 480.
  EXPECT_EQ(f.view->GetLastSnap().Get(CDV_VrimSnapResult::kRight)->m_nPosition, 480);
  // The alignment line is drawn in blue at the edge.
  double lx = 0, ly = 0;
  // The sample is taken at y = 2, above the other object, which starts at 3.5, so its own outline
  // cannot supply the colour.
  f.view->DocumentToView(lx, ly, 5.0, 2.0);
  EXPECT_EQ(mattest::Pixel(f.view->GetBuffer(kDV_MatBufferScreen), static_cast<int64_t>(lx), static_cast<int64_t>(ly)),
            0x0000FFu);
  f.view->OnMouseUp(f.Px(4.5, true) - 6, f.Px(1.5, false), 0);
  EXPECT_EQ(f.UndoCount(), 1);
}

TEST(SelectTool, TheBasicTopGripMovesOnlyVertically)
{
  SelectFixture f;
  CDV_VrimObject* shape = f.AddRect(2, 2, 1, 1);
  f.Selection()->AddObject(shape, false, true);
  // The top grip: a 32-pixel square above the middle of the top edge.
  const int64_t gx = f.Px(2.5, true), gy = f.Px(2, false) - 16;
  f.view->OnMouseDown(gx, gy, 0);
  EXPECT_EQ(f.view->GetDragState(), kDV_ArrowDragFirstHandle + 1);
  // The 96 pixels across must have no effect; the 48 down bring the top edge from 2 to 2.5.
  f.view->OnMouseMove(gx + 96, gy + 48, 0);
  f.view->OnMouseUp(gx + 96, gy + 48, 0);
  double x = 0, y = 0;
  SelectFixture::PositionOf(shape, x, y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 2.5);
  EXPECT_EQ(f.UndoCount(), 1);
}

TEST(SelectTool, AnAdvancedRotateZoneRotatesAboutTheCentre)
{
  SelectFixture f;
  ApplicationSettings().SetInt("grip_mode", 1);
  CDV_VrimObject* shape = f.AddRect(2, 2, 2, 1);
  f.Selection()->AddObject(shape, false, true);
  auto* arrow = dynamic_cast<CDV_VrimToolUI_Arrow*>(f.view->GetCurrentTool());
  // Mode and band are not reachable through the view, so the current tool itself is needed; a
  // different tool would give null here.
  ASSERT_NE(arrow, nullptr);
  // 4 pixels up and left of the top-left corner: outside its 6-pixel handle, inside its zone.
  const int64_t zx = f.Px(2, true) - 4 - 3, zy = f.Px(2, false) - 4 - 3;
  // The hover comes before the press because the cursor has to announce the zone while no button
  // is down.
  f.view->OnMouseMove(zx, zy, 0);
  EXPECT_EQ(f.view->GetCursorKind(), 28);
  f.view->OnMouseDown(zx, zy, 0);
  // The mode is 2 while the rotation runs and must be back at 1 after the release.
  EXPECT_EQ(arrow->GetTransformMode(), 2);
  // A quarter turn about the centre (3, 2.5): the 2 x 1 box becomes 1 x 2 around it.
  double cx = 0, cy = 0;
  f.view->DocumentToView(cx, cy, 3.0, 2.5);
  // Turning the offset (dx, dy) into (-dy, dx) is a quarter turn clockwise on screen, as y points
  // down. From about (-103, -55) the pointer goes to (55, -103), keeping its distance from the
  // centre.
  const double dx = zx - cx, dy = zy - cy;
  const int64_t tx = static_cast<int64_t>(std::lround(cx - dy)), ty = static_cast<int64_t>(std::lround(cy + dx));
  f.view->OnMouseMove(tx, ty, 0);
  f.view->OnMouseUp(tx, ty, 0);
  double w = 0, h = 0;
  f.Selection()->GetSize(w, h);
  EXPECT_NEAR(w, 1.0, 1e-9);
  EXPECT_NEAR(h, 2.0, 1e-9);
  // From here cx and cy hold inches, where before they held view pixels.
  f.Selection()->GetCenter(cx, cy);
  EXPECT_NEAR(cx, 3.0, 1e-9);
  EXPECT_NEAR(cy, 2.5, 1e-9);
  EXPECT_EQ(arrow->GetTransformMode(), 1);
  EXPECT_EQ(f.UndoCount(), 1);
}

namespace {

// Gives the test control over the space key alone. Shift and Option always read as up, so keys
// really held on the machine cannot change the result.
class SpaceHeld : public CDV_KeyboardState
{
public:
  bool IsShiftDown() const override { return false; }
  bool IsOptionDown() const override { return false; }
  bool IsSpaceDown() const override { return m_bSpace; }
  bool m_bSpace = false;
};

}  // namespace

TEST(SelectTool, SpaceCarriesTheBandWithoutResizingIt)
{
  SelectFixture f;
  auto* arrow = dynamic_cast<CDV_VrimToolUI_Arrow*>(f.view->GetCurrentTool());
  ASSERT_NE(arrow, nullptr);
  SpaceHeld keys;
  // The keyboard state is set globally and points at a local object, so it must be reset before
  // this function returns.
  SetKeyboardState(&keys);
  f.Down(1, 1);
  f.Move(2, 2);
  keys.m_bSpace = true;
  // With space down the move of (1, 0.5) shifts both corners: the band (1, 1)-(2, 2) becomes (2,
  // 1.5)-(3, 2.5), still 1 x 1.
  f.Move(3, 2.5);
  keys.m_bSpace = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  arrow->GetBand(x1, y1, x2, y2);
  // The reset comes before the checks and no fatal assertion lies in between, so an early return
  // cannot leave the global pointer dangling.
  SetKeyboardState(nullptr);
  EXPECT_DOUBLE_EQ(x1, 2.0);
  EXPECT_DOUBLE_EQ(y1, 1.5);
  EXPECT_DOUBLE_EQ(x2, 3.0);
  EXPECT_DOUBLE_EQ(y2, 2.5);
  EXPECT_EQ(f.view->GetSpaceUseCount(), 1);
  f.Up(3, 2.5);
}

TEST(SelectTool, ResizedEdgesSnapToTheGrid)
{
  SelectFixture f;
  ApplicationSettings().SetBool("snap_grid", true);
  CDV_VrimObject* shape = f.AddRect(2, 2, 1, 1);
  f.Selection()->AddObject(shape, false, true);
  // The right grip of the basic mode scales the right edge; 1.94 inches wide snaps to 2.
  const int64_t gx = f.Px(3, true) + 16, gy = f.Px(2.5, false);
  f.view->OnMouseDown(gx, gy, 0);
  EXPECT_EQ(f.view->GetDragState(), kDV_ArrowDragFirstHandle + 3);
  // The right edge would land at 378 units, 6 short of the grid line at 4 inches, which is 4 * 96
  // = 384. Only that edge snaps; the left one stays at 2.
  f.view->OnMouseMove(gx + 90, gy, 0);
  double w = 0, h = 0, x = 0, y = 0;
  f.Selection()->GetSize(w, h);
  f.Selection()->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(w, 2.0);
  EXPECT_DOUBLE_EQ(h, 1.0);
  EXPECT_DOUBLE_EQ(x, 2.0);
  ASSERT_NE(f.view->GetLastSnap().Get(CDV_VrimSnapResult::kRight), nullptr);
  EXPECT_EQ(f.view->GetLastSnap().Get(CDV_VrimSnapResult::kRight)->m_nPosition, 384);
  // The width is again taken from the press point and not from the snapped size: 1 + 48/96 = 1.5.
  f.view->OnMouseMove(gx + 48, gy, 0);  // 1.5 wide: 48 pixels from the nearest grid line
  f.Selection()->GetSize(w, h);
  EXPECT_DOUBLE_EQ(w, 1.5);
  f.view->OnMouseUp(gx + 48, gy, 0);
  EXPECT_EQ(f.UndoCount(), 1);
}

TEST(SelectTool, TabSelectsTheNextObjectAndShiftTabThePrevious)
{
  SelectFixture f;
  CDV_VrimObject* a = f.AddRect(1, 1, 1, 1);
  CDV_VrimObject* b = f.AddRect(3, 1, 1, 1);
  f.AddRect(5, 1, 1, 1);
  f.Selection()->AddObject(a, false, true);
  EXPECT_TRUE(f.view->OnKeyPressed(kDV_KeyTab, 0));
  EXPECT_EQ(f.Selection()->GetObjects(), std::vector<CDV_VrimObject*>{b});
  // Shift and Tab arrive as a key code of their own along with the modifier. Starting from b, this
  // leads back to a, and as selecting alters no object there is no undo step.
  EXPECT_TRUE(f.view->OnKeyPressed(kDV_KeyBackTab, kDV_ModShift));
  EXPECT_EQ(f.Selection()->GetObjects(), std::vector<CDV_VrimObject*>{a});
  EXPECT_EQ(f.UndoCount(), 0);
}

TEST(SelectTool, ADoubleClickOnATextChoosesTheTextTool)
{
  SelectFixture f;
  CDV_VrimObject* shape = f.AddRect(1, 1, 1, 1);
  f.view->OnDoubleClick(f.Px(1.5, true), f.Px(1.5, false), 0);
  EXPECT_TRUE(f.owner.m_vSelected.empty());
  // Only the kind changes, while object and click point stay the same, so the tool change below
  // can come from nothing else.
  shape->m_nKind = kVrimKindText;
  f.view->OnDoubleClick(f.Px(1.5, true), f.Px(1.5, false), 0);
  // Comparing the whole list also proves that the first double click asked for no tool and the
  // second for just one.
  EXPECT_EQ(f.owner.m_vSelected, std::vector<int32_t>{kDV_ToolText});
}

}  // namespace select_tool_test

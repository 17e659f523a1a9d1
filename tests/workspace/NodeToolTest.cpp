// The node edit tool driven through its event handlers over a mat view with a fake owner.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/tools/CDV_VrimToolUI_ArrowNode.h"
#include "workspace/MatViewTestSupport.h"

namespace node_tool_test {

using namespace mattest;

namespace {

// Records the undo steps instead of writing them.
class FakeNodeHost : public CDV_VrimNodeToolHost
{
public:
  // The string id of each step the tool opens, in order, so a test can tell both which edit ran
  // and that it opened just one step.
  std::vector<int> m_vOpened;
  int m_nRecorded = 0;
  int m_nDropped = 0;
  double m_dSnapStep = 0.0;
  // Clearing the change count here makes the count read in FinishNodeUndoAction cover this step
  // alone. The action returned is deleted there, so an opened step has to be finished exactly
  // once.
  CDV_UndoAction* NewNodeUndoAction(int stringId, CDV_VrimObject*) override
  {
    m_vOpened.push_back(stringId);
    ResetChangeCount();
    return new CDV_UndoAction("node edit");
  }
  bool FinishNodeUndoAction(CDV_UndoAction* action, bool onlyWhenChanged) override
  {
    const bool changed = GetChangeCount(true) > 0;
    delete action;
    // Only a caller that passes onlyWhenChanged can have its step dropped; without that flag even
    // an unchanged step counts as recorded.
    if (onlyWhenChanged && !changed) {
      ++m_nDropped;
      return false;
    }
    ++m_nRecorded;
    return true;
  }
  // The step is in inches, and 0, the default here, leaves dragged points where the pointer puts
  // them.
  double GetSnapStep() override { return m_dSnapStep; }
  bool IsSnapOn() override { return false; }
};

// A mat view of one page holding one selected path object, and the tool over it.
struct NodeToolFixture
{
  MatFixture mat;
  // The tool takes ownership of the host in the constructor. This plain pointer stays valid only
  // while the tool lives, wherever the tool is moved.
  FakeNodeHost* host = new FakeNodeHost();
  // Declared after mat so that it is destroyed first, because the tool holds a pointer to the view
  // inside mat.
  std::unique_ptr<CDV_VrimToolUI_ArrowNode> tool;
  CDV_VrimObject* object = nullptr;
  CDV_VrimSubpath* subpath = nullptr;

  // The object is not on the page yet. A test first adds points to the subpath and then calls
  // Place, or has PlacePolyline do both.
  NodeToolFixture()
  {
    tool = std::make_unique<CDV_VrimToolUI_ArrowNode>(mat.view.get(), std::unique_ptr<CDV_VrimNodeToolHost>(host));
    object = new CDV_VrimObject();
    object->m_nKind = kVrimKindShape;
    subpath = new CDV_VrimSubpath(0);
    object->GetOwnPathList().AddSubpath(subpath);
  }
  // Builds an open polyline (path units), then places it.
  void PlacePolyline(std::initializer_list<std::pair<double, double>> points)
  {
    bool first = true;
    for (const auto& p : points) {
      if (first)
        subpath->MoveTo(p.first, p.second);
      else
        subpath->LineTo(p.first, p.second);
      first = false;
    }
    Place();
  }
  // Adds the object, built by the caller, to the page and selects it.
  void Place()
  {
    // Points were written straight into the subpath, so the bounds are worked out from the inside
    // out, subpath then object, before the page and its selection receive the object.
    subpath->RecomputeBounds();
    object->RecomputeBoundsFromPaths();
    CDV_VrimPage* page = mat.view->GetCurrentPage();
    page->AddObject(object, 0, nullptr);
    page->GetSelection()->AddObject(object, false, false);
  }
  CDV_VrimNodeSelection& Nodes() { return *mat.view->GetCurrentPage()->GetSelection()->GetNodeSelection(); }
  // Events at a point given in path units.
  void View(double ux, double uy, double& px, double& py) { mat.view->DesignToView(px, py, ux / 96.0, uy / 96.0); }
  void Down(double ux, double uy, uint64_t modifiers = 0)
  {
    double px, py;
    View(ux, uy, px, py);
    tool->OnMouseDown(0, 0, modifiers, px, py);
  }
  void Move(double ux, double uy)
  {
    double px, py;
    View(ux, uy, px, py);
    tool->OnMouseMove(0, 0, 0, px, py);
  }
  void Up(double ux, double uy, uint64_t modifiers = 0)
  {
    double px, py;
    View(ux, uy, px, py);
    tool->OnMouseUp(0, 0, modifiers, px, py);
  }
  CDV_VrimPathPoint* P(int i) { return subpath->GetPoint(i); }
};

// Checks the base coordinates along with the current ones, so a point passes only if the edit has
// brought both to the same place, even when this is called in the middle of a drag.
void ExpectAt(const CDV_VrimPathPoint* p, double x, double y, double tolerance = 1e-9)
{
  EXPECT_NEAR(p->m_dX, x, tolerance);
  EXPECT_NEAR(p->m_dY, y, tolerance);
  EXPECT_NEAR(p->m_dBaseX, x, tolerance);
  EXPECT_NEAR(p->m_dBaseY, y, tolerance);
}

}  // namespace

TEST(NodeTool, NodeAtThreeAndAHalfIsHitAtZoomOneOnly)
{
  struct Case {
    double zoom;
    int64_t mode;
  };
  // The reach of a hit is measured in view pixels, not path units. The 3.5 units are 3.5 pixels at
  // zoom 1, which is near enough for the node, but 7 pixels at zoom 2, which misses node and
  // segment alike and starts a band.
  for (const Case& c : {Case{1.0, CDV_VrimToolUI_ArrowNode::kDragNode}, Case{2.0, CDV_VrimToolUI_ArrowNode::kDragBand}}) {
    NodeToolFixture f;
    f.PlacePolyline({{96, 96}, {196, 96}});
    f.mat.view->SetZoom(false, c.zoom);
    // 3.5 units before the first node, in line with the segment: node and segment both at 3.5.
    f.Down(92.5, 96);
    EXPECT_EQ(f.tool->GetDragMode(), c.mode) << c.zoom;
    f.Up(92.5, 96);
    EXPECT_EQ(f.tool->GetDragMode(), CDV_VrimToolUI_ArrowNode::kDragNone);
  }
}

TEST(NodeTool, ClickOnNodeSelectsItAndLeavesNoStep)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}, {196, 196}});
  f.Down(196, 96);
  f.Up(196, 96);
  ASSERT_EQ(f.Nodes().GetSelectedNodeCount(), 1);
  EXPECT_EQ(f.Nodes().GetEntries()[0].anchor, f.P(1));
  // The press opens a step before it is known whether a drag will follow. The release then finds
  // no change and the step is dropped, so a plain click costs the user no undo entry.
  EXPECT_EQ(f.host->m_vOpened, std::vector<int>{4056});
  EXPECT_EQ(f.host->m_nRecorded, 0);
  EXPECT_EQ(f.host->m_nDropped, 1);
  // Shift-press on it takes it off again.
  f.Down(196, 96, kDV_ModifierShift);
  f.Up(196, 96, kDV_ModifierShift);
  EXPECT_EQ(f.Nodes().GetSelectedNodeCount(), 0);
}

TEST(NodeTool, NodeDragMovesSelectedNodesAndEscapeKeepsTheStep)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}, {196, 196}});
  f.Down(196, 96);
  // Two moves of +10, -5 each must add up to +20, -10 from the press. A tool that lost the first
  // move or counted it twice would end elsewhere than (216, 86).
  f.Move(206, 91);
  f.Move(216, 86);
  ExpectAt(f.P(1), 216, 86, 1e-6);
  ExpectAt(f.P(0), 96, 96);
  // Escape ends the drag like a release: the node stays at its dragged place and the step is
  // recorded, not taken back.
  EXPECT_TRUE(f.tool->OnEscapeKey());
  EXPECT_EQ(f.tool->GetDragMode(), CDV_VrimToolUI_ArrowNode::kDragNone);
  EXPECT_EQ(f.host->m_nRecorded, 1);
  ExpectAt(f.P(1), 216, 86, 1e-6);
  // Escape with no drag does nothing more.
  EXPECT_TRUE(f.tool->OnEscapeKey());
  EXPECT_EQ(f.host->m_nRecorded, 1);
}

TEST(NodeTool, SnapStepTruncatesTheDraggedPoint)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {192, 96}});
  f.host->m_dSnapStep = 0.25;  // 24 units
  f.Down(192, 96);
  // The x value separates truncating from rounding: 232 / 96 = 2.4166 inches is 9.67 steps, cut to
  // 9 steps or 216 units, where rounding would give 10 steps or 240. The y value, 126 units or
  // 5.25 steps, gives 120 either way.
  f.Move(192 + 40, 96 + 30);  // 2.4166 and 1.3125 inches: 2.25 and 1.25
  ExpectAt(f.P(1), 216, 120, 1e-6);
  f.Up(192 + 40, 96 + 30);
}

TEST(NodeTool, CurveGrabbedNearAnEndMovesOnlyThatEndsControl)
{
  struct Case {
    double t;
    bool firstMoves;
  };
  // Near an end, the bend weight checked in BendNearTheEndsStaysFinite is 0 or 1, so a single
  // control has to carry the whole move. The two cases mirror each other about the middle of the
  // curve.
  for (const Case& c : {Case{0.1, true}, Case{0.9, false}}) {
    NodeToolFixture f;
    // A straight-lying cubic from (100, 100) to (200, 100) with controls at 130 and 170.
    f.subpath->MoveTo(100, 100);
    f.subpath->CurveTo(130, 100, 170, 100, 200, 100);
    f.Place();
    const double t = c.t;
    // The point of the cubic at t, from the offsets 0, 30, 70 and 100 of its four points. For t =
    // 0.1 that is 100 + 7.29 + 1.89 + 0.1 = 109.28, and for t = 0.9 it is 190.72.
    const double x = 100 + 3 * t * (1 - t) * (1 - t) * 30 + 3 * t * t * (1 - t) * 70 + t * t * t * 100;
    f.Down(x, 100);
    ASSERT_EQ(f.tool->GetDragMode(), CDV_VrimToolUI_ArrowNode::kDragSegment) << t;
    f.Move(x, 110);
    // A control shifts the curve at t only by its own Bernstein factor, so it must travel further
    // than the pointer. At t = 0.1 the factor is 0.243, and a pull of 10 needs a control move of
    // about 41.15.
    const double k = 10.0 / (c.firstMoves ? 3 * t * (1 - t) * (1 - t) : 3 * t * t * (1 - t));
    // Points 1 and 2 are the controls and 0 and 3 the anchors. The tolerance is wider here because
    // the tool has only the pressed point from which to find t.
    ExpectAt(f.P(1), 130, c.firstMoves ? 100 + k : 100, 1e-3);
    ExpectAt(f.P(2), 170, c.firstMoves ? 100 : 100 + k, 1e-3);
    ExpectAt(f.P(0), 100, 100);
    ExpectAt(f.P(3), 200, 100);
    f.Up(x, 110);
    EXPECT_EQ(f.host->m_vOpened, std::vector<int>{4061});
    EXPECT_EQ(f.host->m_nRecorded, 1);
  }
}

TEST(NodeTool, BendNearTheEndsStaysFinite)
{
  double a[4], b[4];
  // The four results are the x and y moves of the first control, then those of the second. At t =
  // 0.05 the weight is 0, so the second control's y move is exactly 0.
  ASSERT_TRUE(NodeSegmentBendMoves(0.05, 0, 10, a[0], a[1], a[2], a[3]));
  // Values of t below 0.05 must give the same moves as 0.05 itself. Without that limit the factor
  // 3t(1 - t)² would shrink towards 0 and the division would run off to infinity at t = 0.
  for (double t : {0.001, 0.0, -1.0}) {
    ASSERT_TRUE(NodeSegmentBendMoves(t, 0, 10, b[0], b[1], b[2], b[3])) << t;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(b[i], a[i]) << t << " " << i;
  }
  // The factor is 3 * 0.05 * 0.9025 = 0.135375, so a pull of 10 moves the control by about 73.87,
  // the largest stretch this end allows for it.
  EXPECT_NEAR(a[1], 10.0 / (3 * 0.05 * 0.95 * 0.95), 1e-9);
  EXPECT_EQ(a[3], 0.0);
  const double inf = std::numeric_limits<double>::infinity();
  // The sevens are markers: a call refused for an infinite or NaN input must return false and
  // leave the caller's value as it was.
  double untouched[4] = {7, 7, 7, 7};
  EXPECT_FALSE(NodeSegmentBendMoves(0.5, inf, 0, untouched[0], untouched[1], untouched[2], untouched[3]));
  EXPECT_FALSE(NodeSegmentBendMoves(std::nan(""), 1, 0, untouched[0], untouched[1], untouched[2], untouched[3]));
  EXPECT_EQ(untouched[0], 7.0);
  // The weight: 0 up to 1/6, a half at 1/2, 1 from 5/6.
  EXPECT_EQ(NodeSegmentBendWeight(1.0 / 6.0), 0.0);
  EXPECT_DOUBLE_EQ(NodeSegmentBendWeight(0.5), 0.5);
  // A third of the way along tells a cubic ease from a straight ramp: halfway between 1/6 and 1/2
  // the cubic gives 0.5³ / 2 = 1/16, where a ramp from 1/6 to 5/6 would give 1/4.
  EXPECT_DOUBLE_EQ(NodeSegmentBendWeight(1.0 / 3.0), 1.0 / 16.0);
  // The tiny excess puts the argument clearly past the limit, so the exact comparison with 1 does
  // not hang on how 5/6 is rounded.
  EXPECT_EQ(NodeSegmentBendWeight(5.0 / 6.0 + 1e-9), 1.0);
}

TEST(NodeTool, StraightSegmentMovesParallel)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}, {196, 196}});
  // The press lies halfway along the first segment, 50 units from either node, so no node can
  // claim it.
  f.Down(146, 96);
  ASSERT_EQ(f.tool->GetDragMode(), CDV_VrimToolUI_ArrowNode::kDragSegment);
  f.Move(146, 106);
  f.Up(146, 106);
  // A straight segment is shifted, not bent: its two anchors both move by 10 and no controls are
  // added. The third anchor belongs only to the next segment and stays, so that segment gets
  // shorter.
  ASSERT_EQ(f.subpath->GetPointCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(f.P(i)->IsAnchor());
  ExpectAt(f.P(0), 96, 106, 1e-6);
  ExpectAt(f.P(1), 196, 106, 1e-6);
  ExpectAt(f.P(2), 196, 196);
}

TEST(NodeTool, ArrowKeyMovesSelectedNodesOnePixelAsOneStep)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}});
  f.Down(196, 96);
  f.Up(196, 96);
  // The count is taken after the selecting click, so the checks below measure the keys alone: one
  // recorded step for each press.
  const int before = f.host->m_nRecorded;
  EXPECT_TRUE(f.tool->OnRightArrowKey());
  ExpectAt(f.P(1), 197, 96);
  // Up lowers y, since y grows downwards in path units as it does in the view.
  EXPECT_TRUE(f.tool->OnUpArrowKey());
  ExpectAt(f.P(1), 197, 95);
  ExpectAt(f.P(0), 96, 96);
  EXPECT_EQ(f.host->m_nRecorded, before + 2);
  // With no node selected a key records nothing.
  f.Nodes().DeselectAllNodes();
  // The key still reports itself as handled when there is nothing to move; only the recorded count
  // shows that it did nothing.
  EXPECT_TRUE(f.tool->OnLeftArrowKey());
  EXPECT_EQ(f.host->m_nRecorded, before + 2);
}

TEST(NodeTool, BandSelectsTheNodesInsideIt)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}, {196, 196}});
  // The band runs from (300, 60) to (150, 150). Of the three nodes only (196, 96) lies within it:
  // (96, 96) is too far left and (196, 196) too far down. It is dragged leftwards, so its corners
  // also have to be put in order.
  f.Down(300, 60);
  ASSERT_EQ(f.tool->GetDragMode(), CDV_VrimToolUI_ArrowNode::kDragBand);
  f.Move(150, 150);
  f.Up(150, 150);
  ASSERT_EQ(f.Nodes().GetSelectedNodeCount(), 1);
  EXPECT_EQ(f.Nodes().GetEntries()[0].anchor, f.P(1));
  // The press on empty space must not deselect the object, or there would be no nodes left for the
  // band to pick from.
  EXPECT_EQ(f.mat.view->GetCurrentPage()->GetSelection()->GetCount(), 1);
}

TEST(NodeTool, DoubleClickOnSegmentAddsANodeAsOneStep)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}});
  double px, py;
  f.View(130, 96, px, py);
  EXPECT_TRUE(f.tool->OnDoubleClick(0, 0, 0, px, py));
  ASSERT_EQ(f.subpath->GetPointCount(), 3);
  // The new node goes in where the segment was clicked and becomes point 1, while the old end
  // moves on to index 2.
  ExpectAt(f.P(1), 130, 96, 1e-6);
  EXPECT_EQ(f.host->m_vOpened, std::vector<int>{4046});
  EXPECT_EQ(f.host->m_nRecorded, 1);
  // On a node nothing is added.
  f.View(196, 96, px, py);
  f.tool->OnDoubleClick(0, 0, 0, px, py);
  EXPECT_EQ(f.subpath->GetPointCount(), 3);
}

TEST(NodeTool, HoverSetsTheCursorByWhatLiesUnderThePointer)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}});
  // One unit below the end node the pointer is within reach of both node and segment, and the node
  // has to win.
  f.Move(196, 97);
  EXPECT_EQ(f.mat.view->GetCursorKind(), 4);
  EXPECT_EQ(f.tool->GetHoverNode(), f.P(1));
  f.Move(150, 97);
  EXPECT_EQ(f.mat.view->GetCursorKind(), 3);
  EXPECT_TRUE(f.tool->IsHoveringSegment());
  f.Move(150, 150);
  EXPECT_EQ(f.mat.view->GetCursorKind(), 2);
  EXPECT_EQ(f.tool->GetHoverNode(), nullptr);
}

TEST(NodeTool, HoveredNodeIsDrawnGreyOrBlueWhenSelected)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}});
  // Taken before the move below, which leaves f.tool empty. From then on the view owns the tool,
  // and drawing goes through it as the current tool.
  CDV_VrimToolUI_ArrowNode* tool = f.tool.get();
  f.mat.view->ReplaceTool(1, std::move(f.tool));
  f.mat.view->SetTool(1, false);
  ASSERT_EQ(f.mat.view->GetCurrentTool(), tool);
  // Zoom and scroll are settled before the view position is worked out, since a later change of
  // either would leave px and py pointing beside the node.
  f.mat.view->ZoomAt(1.0, 0, 0);
  f.mat.view->OnScroll();
  double px, py;
  f.View(196, 96, px, py);
  struct Case {
    bool selected;
    uint32_t rgb;
  };
  for (const Case& c : {Case{false, 0x888888u}, Case{true, 0x0000FFu}}) {
    // The flag is set directly on the point, past the node selection, so the view is redrawn to
    // bring its layers up to date before the highlight goes on top.
    f.P(1)->m_bSelected = c.selected ? 1 : 0;
    f.mat.view->Redraw(0);
    tool->OnMouseMove(0, 0, 0, px + 1, py);  // away and back: the highlight is drawn again
    tool->OnMouseMove(0, 0, 0, px + 40, py + 40);
    tool->OnMouseMove(0, 0, 0, px + 1, py);
    ASSERT_EQ(tool->GetHoverNode(), f.P(1));
    CDV_DrawContext& screen = f.mat.view->GetBuffer(kDV_MatBufferScreen);
    const int64_t x = static_cast<int64_t>(px) - 1, y = static_cast<int64_t>(py) - 1;
    EXPECT_EQ(Pixel(screen, x, y), c.rgb) << c.selected;
    // Moving away takes the highlight off again.
    tool->OnMouseMove(0, 0, 0, px + 40, py + 40);
    EXPECT_EQ(Pixel(screen, x, y), Pixel(f.mat.view->GetBuffer(kDV_MatBufferSelection), x, y)) << c.selected;
    // Matching the selection layer alone would also pass if that layer already had the highlight's
    // colour here, so the colour is ruled out separately.
    EXPECT_NE(Pixel(screen, x, y), c.rgb) << c.selected;
  }
}

TEST(NodeTool, OverTheDrawToolItUnwindsOnceTheModifierIsReleased)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}});
  f.mat.view->ReplaceTool(1, std::move(f.tool));
  f.mat.view->SetTool(9, true);
  // Pushing puts the node tool on top of tool 9 and keeps that one beneath, so there is something
  // to return to.
  ASSERT_TRUE(f.mat.view->PushTool(1));
  ASSERT_EQ(f.mat.view->GetToolStack(), (std::vector<int32_t>{9, 1}));
  auto* tool = static_cast<CDV_VrimToolUI_ArrowNode*>(f.mat.view->GetTool(1));
  ASSERT_EQ(tool->GetKind(), 1);
  double px, py;
  f.View(300, 300, px, py);
  // The press stores its modifiers in m_nState. Releasing the button with the modifier still held
  // keeps the node tool on the stack; only the second release, without it, pops back to tool 9.
  tool->OnMouseDown(0, 0, kDV_ModifierCommand, px, py);
  EXPECT_EQ(tool->m_nState, static_cast<int64_t>(kDV_ModifierCommand));
  tool->OnMouseUp(0, 0, kDV_ModifierCommand, px, py);
  EXPECT_EQ(f.mat.view->GetToolStack().size(), 2u);
  tool->OnMouseDown(0, 0, kDV_ModifierCommand, px, py);
  tool->OnMouseUp(0, 0, 0, px, py);
  EXPECT_EQ(f.mat.view->GetToolStack(), std::vector<int32_t>{9});
}

TEST(NodeTool, DeleteKeyRemovesEverySelectedNodeAsOneStep)
{
  NodeToolFixture f;
  f.subpath->MoveTo(96, 96);
  for (double x : {146.0, 196.0, 246.0})
    f.subpath->LineTo(x, 96);
  f.Place();
  // Two neighbouring middle nodes are chosen, so the first removal shifts the index of the second.
  // What remains must be the outer ends at 96 and 246, joined in one step.
  f.Nodes().SelectNode(f.object, f.P(1), f.subpath, 0);
  f.Nodes().SelectNode(f.object, f.P(2), f.subpath, 0);
  EXPECT_TRUE(f.tool->OnForwardDeleteKey());
  EXPECT_EQ(f.host->m_vOpened, std::vector<int>{4058});
  ASSERT_EQ(f.subpath->GetPointCount(), 2);
  ExpectAt(f.P(0), 96, 96);
  ExpectAt(f.P(1), 246, 96);
  EXPECT_EQ(f.host->m_nRecorded, 1);
  EXPECT_EQ(f.Nodes().GetSelectedNodeCount(), 0);
  // Both remaining ends: the subpath and then the emptied object go.
  f.Nodes().SelectNode(f.object, f.P(0), f.subpath, 0);
  f.Nodes().SelectNode(f.object, f.P(1), f.subpath, 0);
  EXPECT_TRUE(f.tool->OnForwardDeleteKey());
  EXPECT_EQ(f.mat.view->GetCurrentPage()->GetRoot()->GetChildCount(), 0);
  EXPECT_EQ(f.host->m_nRecorded, 2);
}

TEST(NodeTool, OptionAtPressMakesTheDraggedNodesPlain)
{
  for (uint64_t modifiers : {uint64_t{0}, kDV_ModifierOption}) {
    NodeToolFixture f;
    f.subpath->MoveTo(96, 96);
    f.subpath->CurveTo(116, 76, 136, 76, 156, 96);
    f.subpath->CurveTo(176, 116, 196, 116, 216, 96);
    f.Place();
    // Point 3 is the anchor where the two curves meet, since each CurveTo adds two controls and an
    // anchor. It starts with type 2 so that a reset to 0 can be seen; the move itself is the same
    // in both cases.
    f.P(3)->m_nNodeType = 2;
    f.Down(156, 96, modifiers);
    f.Move(156, 106);
    f.Up(156, 106, modifiers);
    EXPECT_EQ(f.P(3)->m_nNodeType, modifiers ? 0u : 2u) << modifiers;
    ExpectAt(f.P(3), 156, 106, 1e-6);
  }
}

namespace {

// The arrow key handlers take no modifiers, so the tool has to ask the keyboard state whether
// shift is down.
class ShiftHeld : public CDV_KeyboardState
{
public:
  bool IsShiftDown() const override { return true; }
  bool IsOptionDown() const override { return false; }
  bool IsSpaceDown() const override { return false; }
};

}  // namespace

TEST(NodeTool, ArrowKeyWithShiftMovesATenthOfAnInch)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}});
  f.Nodes().SelectNode(f.object, f.P(1), f.subpath, 0);
  ShiftHeld shift;
  SetKeyboardState(&shift);
  f.tool->OnDownArrowKey();
  // The state is a local object registered by address, so it is taken out again before it goes out
  // of scope and before later tests press keys.
  SetKeyboardState(nullptr);
  // A tenth of an inch is 9.6 path units, so y goes from 96 to 105.6, in one step however long the
  // move.
  ExpectAt(f.P(1), 196, 96 + 9.6, 1e-9);
  EXPECT_EQ(f.host->m_nRecorded, 1);
}

TEST(NodeTool, DraggedNodeIsCapturedByTheNearestGridLine)
{
  // The settings are shared by the whole process. This guard puts them back when the test ends,
  // even if a check fails on the way.
  ScopedSettings saved({"snap_grid", "snap_obj", "snap_guide", "user_grid_hdistance", "user_grid_hsubdivisions"});
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  settings.SetBool("snap_obj", false);
  settings.SetBool("snap_guide", false);
  settings.SetDouble("user_grid_hdistance", 1.0);
  settings.SetDouble("user_grid_hsubdivisions", 1.0);
  struct Case {
    bool grid;
    double x, y;
  };
  // With grid lines one inch, or 96 units, apart, the drop at (190, 101) is 2 units from the line
  // at 192 and 5 from the one at 96, and each axis is captured on its own. With the grid off the
  // node stays at the drop point.
  for (const Case& c : {Case{true, 192, 96}, Case{false, 190, 101}}) {
    settings.SetBool("snap_grid", c.grid);
    MatFixture mat;
    // Built without FakeNodeHost, whose IsSnapOn answers false and would keep the grid out of
    // play.
    CDV_VrimToolUI_ArrowNode tool(mat.view.get());
    CDV_VrimObject* o = new CDV_VrimObject();
    o->m_nKind = kVrimKindShape;
    o->GetOwnPathList().MoveTo(0, 96, 96);
    o->GetOwnPathList().LineTo(196, 96);
    o->GetOwnPathList().EndSubpath(0);
    o->RecomputeBoundsFromPaths();
    CDV_VrimPage* page = mat.view->GetCurrentPage();
    page->AddObject(o, 0, nullptr);
    page->GetSelection()->AddObject(o, false, false);
    double px, py;
    mat.view->DesignToView(px, py, 196 / 96.0, 1.0);
    tool.OnMouseDown(0, 0, 0, px, py);
    mat.view->DesignToView(px, py, 190 / 96.0, 101 / 96.0);
    tool.OnMouseMove(0, 0, 0, px, py);
    tool.OnMouseUp(0, 0, 0, px, py);
    const CDV_VrimPathPoint* moved = o->GetOwnPathList().m_vecSubpaths[0]->GetLastPoint();
    EXPECT_NEAR(moved->m_dX, c.x, 1e-6) << c.grid;
    EXPECT_NEAR(moved->m_dY, c.y, 1e-6) << c.grid;
  }
}

TEST(NodeTool, SelectAllTakesEveryObjectAndItsAnchors)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}, {196, 196}});
  CDV_VrimObject* other = new CDV_VrimObject();
  other->m_nKind = kVrimKindShape;
  other->GetOwnPathList().AddRectangle(CDV_Box2d{300, 300, 400, 400});
  other->GetOwnPathList().m_vecSubpaths[0]->ClosePath();
  other->RecomputeBoundsFromPaths();
  f.mat.view->GetCurrentPage()->AddObject(other, 0, nullptr);
  // Everything is deselected first, so the two objects and their nodes can only come from
  // SelectAll.
  f.mat.view->GetCurrentPage()->GetSelection()->DeselectAll();
  EXPECT_TRUE(f.tool->SelectAll());
  EXPECT_EQ(f.mat.view->GetCurrentPage()->GetSelection()->GetCount(), 2);
  // Three anchors of the polyline and four corners of the closed square (its seam counted once).
  EXPECT_EQ(f.Nodes().GetSelectedNodeCount(), 7);
}

TEST(NodeTool, HoveredNodeIsForgottenWhenNodesAreDeletedOrTheEditEnds)
{
  NodeToolFixture f;
  f.PlacePolyline({{96, 96}, {196, 96}, {196, 196}});
  f.Move(196, 97);
  ASSERT_EQ(f.tool->GetHoverNode(), f.P(1));
  f.Nodes().SelectNode(f.object, f.P(1), f.subpath, 0);
  f.tool->OnForwardDeleteKey();
  // The hover is a plain pointer to a point. Were it kept after the point is deleted, the next
  // hover or redraw would read freed memory.
  EXPECT_EQ(f.tool->GetHoverNode(), nullptr);
  f.Move(196, 197);
  ASSERT_NE(f.tool->GetHoverNode(), nullptr);
  // A drag still open when the edit ends is recorded.
  f.Down(196, 196);
  f.Move(190, 190);
  f.tool->EndEdit();
  EXPECT_EQ(f.tool->GetHoverNode(), nullptr);
  EXPECT_EQ(f.tool->GetDragMode(), CDV_VrimToolUI_ArrowNode::kDragNone);
  // One step for the deletion and one for the drag, which EndEdit finished without any mouse
  // release.
  EXPECT_EQ(f.host->m_nRecorded, 2);
}

}  // namespace node_tool_test

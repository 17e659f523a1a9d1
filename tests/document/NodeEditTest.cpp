// The node selection, the node edits and the node and object hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "SelectionTestSupport.h"

namespace node_edit_test {

using vrimseltest::PageSelectionTest;

namespace {

// An object holding one subpath built by the caller (path units).
struct PathObject
{
    std::unique_ptr<CDV_VrimObject> object = std::make_unique<CDV_VrimObject>();
    // Created here but handed to the object's path list in the constructor, and not deleted by
    // this struct. After an edit that removes the subpath this pointer must not be used any more.
    CDV_VrimSubpath* subpath = new CDV_VrimSubpath(0);

    PathObject()
    {
        object->m_nKind = kVrimKindShape;
        object->GetOwnPathList().AddSubpath(subpath);
    }
    // Counts all points of the subpath, control points included. An edit that adds or removes
    // points shifts the indexes, so look the point up again afterwards.
    CDV_VrimPathPoint* P(int i) const { return subpath->GetPoint(i); }
};

// Two cubics through the anchor (30, 10): points 0 A0, 1-2 controls, 3 the anchor, 4-5 controls,
// 6 the end.
void BuildTwoCubics(CDV_VrimSubpath* s)
{
    s->MoveTo(0, 0);
    s->CurveTo(10, 0, 20, 10, 30, 10);
    s->CurveTo(40, 10, 50, 0, 60, 0);
    s->RecomputeBounds();
}

// A closed square from (0, 0) of the side.
void AddClosedSquare(CDV_VrimSubpath* s, double side)
{
    // The points run (0, 0), (side, 0), (side, side), (0, side). The closed path ends with a point
    // on top of the first one, which the move and delete tests depend on.
    s->AddRectangle(CDV_Box2d{0, 0, side, side});
    s->ClosePath();
}

// Compares the current and the base coordinates, since an edit has to leave both pairs at the same
// place.
void ExpectAt(const CDV_VrimPathPoint* p, double x, double y)
{
    EXPECT_NEAR(p->m_dX, x, 1e-9);
    EXPECT_NEAR(p->m_dY, y, 1e-9);
    EXPECT_NEAR(p->m_dBaseX, x, 1e-9);
    EXPECT_NEAR(p->m_dBaseY, y, 1e-9);
}

}  // namespace

// ---- The list ----

TEST(NodeSelection, ToggleDeselectsAndPlainSelectKeeps)
{
    PathObject po;
    BuildTwoCubics(po.subpath);
    CDV_VrimNodeSelection nodes;
    CDV_VrimPathPoint* a = po.P(3);
    nodes.SelectNode(po.object.get(), a, po.subpath, 0);
    // Selecting a listed node again without the toggle flag must neither add a second entry nor
    // remove the first.
    nodes.SelectNode(po.object.get(), a, po.subpath, 0);
    ASSERT_EQ(nodes.GetSelectedNodeCount(), 1);
    EXPECT_EQ(a->m_bSelected, 1);
    nodes.SelectNode(po.object.get(), a, po.subpath, kVrimNodeToggle);
    EXPECT_EQ(nodes.GetSelectedNodeCount(), 0);
    EXPECT_EQ(a->m_bSelected, 0);
}

TEST(NodeSelection, ControlPointPicksItsAnchorUnlessFlagsRefuse)
{
    PathObject po;
    BuildTwoCubics(po.subpath);
    struct Case {
        int point;
        int mode;
        int anchor;  // -1: nothing selected
    };
    // Points 2 and 4 are the handles on either side of anchor 3, and point 1 belongs to anchor 0.
    // Mode 2 refuses the handle before the anchor and mode 0x40 the one after it, so nothing is
    // selected in the last two cases.
    for (const Case& c : {Case{2, 0, 3}, Case{4, 0, 3}, Case{1, 0, 0}, Case{2, 2, -1}, Case{4, 0x40, -1}}) {
        CDV_VrimNodeSelection nodes;
        nodes.SelectNode(po.object.get(), po.P(c.point), po.subpath, c.mode);
        if (c.anchor < 0) {
            EXPECT_EQ(nodes.GetSelectedNodeCount(), 0) << c.point << " " << c.mode;
            continue;
        }
        ASSERT_EQ(nodes.GetSelectedNodeCount(), 1) << c.point;
        const CDV_VrimNodeRef& r = nodes.GetEntries()[0];
        // The entry remembers both the anchor and the handle that was picked, but the selected
        // flag is set on the anchor alone.
        EXPECT_EQ(r.anchor, po.P(c.anchor)) << c.point;
        EXPECT_EQ(r.handle, po.P(c.point)) << c.point;
        EXPECT_EQ(po.P(c.anchor)->m_bSelected, 1) << c.point;
        EXPECT_EQ(po.P(c.point)->m_bSelected, 0) << c.point;
        // Drops the handle from the entry while the node itself stays selected.
        nodes.ForgetNodeHandles();
        EXPECT_EQ(nodes.GetEntries()[0].handle, nullptr);
        nodes.DeselectAllNodes();
        EXPECT_EQ(po.P(c.anchor)->m_bSelected, 0);
    }
}

TEST(NodeSelection, SingleCurveNode)
{
    PathObject po;
    po.subpath->MoveTo(0, 0);
    po.subpath->LineTo(10, 0);
    po.subpath->CurveTo(15, 5, 20, 5, 30, 0);
    CDV_VrimNodeSelection nodes;
    nodes.SelectNode(po.object.get(), po.P(0), po.subpath, 0);  // a corner between nothing and a line
    EXPECT_FALSE(nodes.IsSingleCurveNodeSelected());
    nodes.DeselectAllNodes();
    // The line before the node does not matter; it counts as a curve node because a cubic leaves
    // it.
    nodes.SelectNode(po.object.get(), po.P(1), po.subpath, 0);  // starts the cubic
    EXPECT_TRUE(nodes.IsSingleCurveNodeSelected());
    // With a second node listed the answer is false, whatever the kinds of the two nodes.
    nodes.SelectNode(po.object.get(), po.P(4), po.subpath, 0);
    EXPECT_FALSE(nodes.IsSingleCurveNodeSelected());
}

// ---- Moving ----

TEST(NodeMove, DraggedHandleTurnsOppositeByNodeKind)
{
    struct Case {
        uint32_t kind;
        double ox, oy;
    };
    // The drag turns the handle to (-10, -10) from the anchor. Kind 2 keeps the opposite handle's
    // own length of 10 and only turns it: 10 / sqrt(2) = 7.07 on each axis, giving (37.07, 17.07).
    // Kind 3 mirrors direction and length, giving (40, 20). Kinds 1 and 0 leave it at (40, 10).
    const double r = 10.0 / std::sqrt(2.0);
    // The handle (20, 10) of the anchor (30, 10) is dragged to (20, 0); the opposite handle is (40, 10).
    for (const Case& c : {Case{2, 30 + r, 10 + r}, Case{3, 40, 20}, Case{1, 40, 10}, Case{0, 40, 10}}) {
        PathObject po;
        BuildTwoCubics(po.subpath);
        po.P(3)->m_nNodeType = c.kind;
        // A static call that works on a point directly, with no selection involved. The distances
        // are in path units, while MoveSelectedNodes takes inches.
        CDV_VrimNodeSelection::MoveNode(po.P(2), 0, -10);
        ExpectAt(po.P(2), 20, 0);
        ExpectAt(po.P(4), c.ox, c.oy);
        ExpectAt(po.P(3), 30, 10);
    }
}

TEST(NodeMove, AnchorOnCurveTakesItsHandles)
{
    PathObject po;
    BuildTwoCubics(po.subpath);
    CDV_VrimNodeSelection nodes;
    nodes.SelectNode(po.object.get(), po.P(3), po.subpath, 0);
    nodes.MoveSelectedNodes(0.5, 0.25);  // 48 and 24 path units
    // The anchor goes from (30, 10) to (78, 34), and its two handles shift by the same amount, so
    // the curve keeps its shape at the node. Points 1 and 5 belong to the neighbouring anchors and
    // stay.
    ExpectAt(po.P(3), 78, 34);
    ExpectAt(po.P(2), 68, 34);
    ExpectAt(po.P(4), 88, 34);
    ExpectAt(po.P(1), 10, 0);
    ExpectAt(po.P(5), 50, 0);
}

TEST(NodeMove, LastNodeOfClosedSubpathDragsTheFirst)
{
    PathObject po;
    AddClosedSquare(po.subpath, 96);
    ASSERT_TRUE(po.subpath->m_bClosed);
    CDV_VrimPathPoint* last = po.subpath->GetLastPoint();
    CDV_VrimPathPoint* first = po.subpath->GetFirstPoint();
    // Taken before the move, because both points are checked against the old place of the last
    // one.
    const double x0 = last->m_dX, y0 = last->m_dY;
    CDV_VrimNodeSelection nodes;
    nodes.SelectNode(po.object.get(), last, po.subpath, 0);
    nodes.MoveSelectedNodes(1.0 / 96.0, -2.0 / 96.0);
    ExpectAt(last, x0 + 1, y0 - 2);
    // First and last lie on the same spot of a closed path. If only the selected one moved, the
    // outline would tear open there.
    ExpectAt(first, x0 + 1, y0 - 2);
    // The doubled closing point is not counted as an anchor of its own.
    EXPECT_EQ(po.subpath->GetAnchorCount(), 4);
}

// ---- Deleting ----

TEST(NodeDelete, TwoAnchorOpenSubpathGoesAndObjectIsReported)
{
    PathObject po;
    po.subpath->MoveTo(0, 0);
    po.subpath->LineTo(50, 0);
    CDV_VrimNodeSelection nodes;
    // Both ends listed: the second must not be touched after its subpath is gone.
    nodes.SelectNode(po.object.get(), po.P(0), po.subpath, 0);
    nodes.SelectNode(po.object.get(), po.P(1), po.subpath, 0);
    std::vector<CDV_VrimObject*> emptied;
    CDV_VrimSubpathObjectMap map;
    // Removing one of two anchors would leave a single point, which is no path, so the whole
    // subpath goes. The object then has no subpath left and is reported in emptied.
    EXPECT_TRUE(nodes.DeleteFirstSelectedNode(emptied, &map));
    EXPECT_EQ(po.object->GetOwnPathList().GetSubpathCount(), 0);
    EXPECT_EQ(emptied, std::vector<CDV_VrimObject*>{po.object.get()});
    // The map lists subpaths that survive the edit, and here there is none.
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(nodes.GetSelectedNodeCount(), 0);
    // The selection was cleared by the first call, so a second call finds nothing to delete and
    // says so.
    EXPECT_FALSE(nodes.DeleteFirstSelectedNode(emptied, &map));
}

TEST(NodeDelete, ThreeAnchorSubpathKeepsTwo)
{
    PathObject po;
    po.subpath->MoveTo(0, 0);
    po.subpath->LineTo(50, 0);
    po.subpath->LineTo(50, 50);
    CDV_VrimNodeSelection nodes;
    nodes.SelectNode(po.object.get(), po.P(1), po.subpath, 0);
    std::vector<CDV_VrimObject*> emptied;
    CDV_VrimSubpathObjectMap map;
    EXPECT_TRUE(nodes.DeleteFirstSelectedNode(emptied, &map));
    EXPECT_TRUE(emptied.empty());
    ASSERT_EQ(po.subpath->GetPointCount(), 2);
    // Index 1 now names the former third point: the path runs straight from (0, 0) to (50, 50).
    ExpectAt(po.P(1), 50, 50);
    // The changed subpath is recorded with the object it belongs to.
    EXPECT_EQ(map.at(po.subpath), po.object.get());
}

// Stores the segment between the two points as the hit segment and deletes it.
bool DeleteSegment(PathObject& po, CDV_VrimNodeSelection& nodes, int start, int end,
                   std::vector<CDV_VrimObject*>& emptied)
{
    CDV_VrimSegmentHit seg;
    seg.start = po.P(start);
    seg.end = po.P(end);
    nodes.SetHitSegment(po.object.get(), &seg);
    // Null is accepted for the map when the caller has no use for the surviving subpaths.
    return nodes.DeleteHitSegment(emptied, nullptr);
}

TEST(NodeDelete, HitSegmentCases)
{
    // Open polyline (0,0)-(10,0)-(20,0)-(30,0): deleting a middle segment splits it.
    {
        PathObject po;
        po.subpath->MoveTo(0, 0);
        for (double x : {10.0, 20.0, 30.0})
            po.subpath->LineTo(x, 0);
        CDV_VrimNodeSelection nodes;
        std::vector<CDV_VrimObject*> emptied;
        EXPECT_TRUE(DeleteSegment(po, nodes, 1, 2, emptied));
        // Fetched after the delete, which turns the one subpath into two. No point is lost: the
        // parts are (0, 0)-(10, 0) and (20, 0)-(30, 0).
        const auto& subpaths = po.object->GetOwnPathList().m_vecSubpaths;
        ASSERT_EQ(subpaths.size(), 2u);
        ASSERT_EQ(subpaths[0]->GetPointCount(), 2);
        ExpectAt(subpaths[0]->GetLastPoint(), 10, 0);
        ASSERT_EQ(subpaths[1]->GetPointCount(), 2);
        ExpectAt(subpaths[1]->GetFirstPoint(), 20, 0);
        ExpectAt(subpaths[1]->GetLastPoint(), 30, 0);
        // The stored segment has been used up and must be forgotten, or a second delete would work
        // with points that are no longer joined.
        EXPECT_EQ(nodes.GetHitSegment(), nullptr);
    }
    // Letting the selection go forgets a stored segment; deselecting the nodes alone keeps it.
    {
        PathObject po;
        po.subpath->MoveTo(0, 0);
        po.subpath->LineTo(10, 0);
        CDV_VrimSegmentHit seg;
        seg.start = po.P(0);
        seg.end = po.P(1);
        CDV_VrimNodeSelection nodes;
        nodes.SetHitSegment(po.object.get(), &seg);
        nodes.DeselectAllNodes();
        ASSERT_NE(nodes.GetHitSegment(), nullptr);
        EXPECT_EQ(nodes.GetHitSegment()->end, po.P(1));
        EXPECT_EQ(nodes.GetHitSegmentObject(), po.object.get());
        nodes.Clear();
        EXPECT_EQ(nodes.GetHitSegment(), nullptr);
        EXPECT_EQ(nodes.GetHitSegmentObject(), nullptr);
        std::vector<CDV_VrimObject*> emptied;
        // With no stored segment the call returns false and leaves the path alone.
        EXPECT_FALSE(nodes.DeleteHitSegment(emptied, nullptr));
        EXPECT_EQ(po.subpath->GetPointCount(), 2);
    }
    // The only segment of an open subpath takes the subpath along.
    {
        PathObject po;
        po.subpath->MoveTo(0, 0);
        po.subpath->LineTo(10, 0);
        CDV_VrimNodeSelection nodes;
        std::vector<CDV_VrimObject*> emptied;
        EXPECT_TRUE(DeleteSegment(po, nodes, 0, 1, emptied));
        EXPECT_EQ(po.object->GetOwnPathList().GetSubpathCount(), 0);
        EXPECT_EQ(emptied.size(), 1u);
    }
    // A segment of a closed square opens it there: the path runs from its end round to its start.
    {
        PathObject po;
        AddClosedSquare(po.subpath, 10);
        CDV_VrimNodeSelection nodes;
        std::vector<CDV_VrimObject*> emptied;
        EXPECT_TRUE(DeleteSegment(po, nodes, 1, 2, emptied));
        // The removed segment runs from (10, 0) to (10, 10). The path is rotated to begin at (10,
        // 10) and finish at (10, 0), and the doubled closing point at (0, 0) is merged, which
        // leaves 4 points.
        EXPECT_FALSE(po.subpath->m_bClosed);
        ASSERT_EQ(po.subpath->GetPointCount(), 4);
        ExpectAt(po.P(0), 10, 10);
        ExpectAt(po.P(1), 0, 10);
        ExpectAt(po.P(2), 0, 0);
        ExpectAt(po.P(3), 10, 0);
    }
}

// ---- Node kinds and breaking ----

TEST(NodeBreak, TwoSelectedNodesDoNothingOneOpensClosedPath)
{
    PathObject po;
    AddClosedSquare(po.subpath, 10);
    CDV_VrimNodeSelection nodes;
    nodes.SelectNode(po.object.get(), po.P(1), po.subpath, 0);
    nodes.SelectNode(po.object.get(), po.P(2), po.subpath, 0);
    // Breaking works on one selected node. With two the call must refuse and leave both the path
    // and the selection untouched.
    EXPECT_FALSE(nodes.BreakAtSelectedNode());
    EXPECT_TRUE(po.subpath->m_bClosed);
    EXPECT_EQ(nodes.GetSelectedNodeCount(), 2);

    nodes.DeselectAllNodes();
    CDV_VrimPathPoint* at = po.P(2);
    // Copied out first, because the break rebuilds the path and the point may not stay where it
    // was.
    const double x = at->m_dX, y = at->m_dY;
    nodes.SelectNode(po.object.get(), at, po.subpath, 0);
    EXPECT_TRUE(nodes.BreakAtSelectedNode());
    EXPECT_FALSE(po.subpath->m_bClosed);
    EXPECT_EQ(nodes.GetSelectedNodeCount(), 0);
    // The path now starts and ends at the chosen node: it is doubled there, with no visible gap.
    ExpectAt(po.subpath->GetFirstPoint(), x, y);
    ExpectAt(po.subpath->GetLastPoint(), x, y);
}

TEST(NodeBreak, OpenPathSplitsInTwoAtInteriorNode)
{
    PathObject po;
    po.subpath->MoveTo(0, 0);
    po.subpath->LineTo(10, 0);
    po.subpath->LineTo(20, 5);
    // An open path cannot be split at its own end, because one part would have no segment.
    EXPECT_FALSE(BreakSubpathAt(po.object.get(), po.subpath, po.P(0)));
    EXPECT_TRUE(BreakSubpathAt(po.object.get(), po.subpath, po.P(1)));
    const auto& subpaths = po.object->GetOwnPathList().m_vecSubpaths;
    // The node at (10, 0) is doubled, so the three points become two parts of two points each.
    ASSERT_EQ(subpaths.size(), 2u);
    EXPECT_EQ(subpaths[0]->GetPointCount(), 2);
    ExpectAt(subpaths[1]->GetFirstPoint(), 10, 0);
    ExpectAt(subpaths[1]->GetLastPoint(), 20, 5);
}

TEST(NodeKinds, SetTypeCountsChangedNodes)
{
    PathObject po;
    BuildTwoCubics(po.subpath);
    CDV_VrimNodeSelection nodes;
    nodes.SelectNode(po.object.get(), po.P(3), po.subpath, 0);
    // Returns the number of nodes changed. Type 4 is not accepted: the count is 0 and the node
    // keeps type 3. A corner is type 0.
    EXPECT_EQ(nodes.SetSelectedNodesType(3), 1);
    EXPECT_EQ(po.P(3)->m_nNodeType, 3u);
    EXPECT_EQ(nodes.SetSelectedNodesType(4), 0);
    EXPECT_EQ(po.P(3)->m_nNodeType, 3u);
    EXPECT_EQ(nodes.MakeSelectedNodesCorner(), 1);
    EXPECT_EQ(po.P(3)->m_nNodeType, 0u);
}

// ---- Hit tests ----

TEST(NodeHitTest, PointTestModeFromFlags)
{
    struct Case {
        int flags;
        int mode;
    };
    // Bits 0x20 and 0x80 each give mode 2, and 0x200 gives mode 8. So 612, which is 0x200 + 0x40 +
    // 0x20 + 4, yields 8 + 2 = 10, and 100, the same without 0x200, yields 2.
    for (const Case& c : {Case{612, 10}, Case{100, 2}, Case{32, 2}, Case{0x200, 8}, Case{0x80, 2}, Case{4, 0}})
        EXPECT_EQ(NodeHitPointTestMode(c.flags), c.mode) << c.flags;
}

namespace {

// An object whose point test records its mode and always hits.
class RecordingObject : public CDV_VrimObject
{
public:
    // Returning true in each case leaves the choice to the search code, so a test can see from the
    // recorded modes whether and how it asked.
    bool HitTestOutline(int flags, double, double) override
    {
        m_vecModes.push_back(flags);
        return true;
    }
    using CDV_VrimObject::HitTestOutline;
    // One entry per call, in call order; an empty list means that the point test was not used.
    std::vector<int> m_vecModes;
};

}  // namespace

class NodeHitPageTest : public PageSelectionTest
{
};

TEST_F(NodeHitPageTest, SelectedObjectsAreTestedWithTheFlagMode)
{
    RecordingObject* o = new RecordingObject();
    o->m_nKind = kVrimKindShape;
    o->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
    o->RecomputeBoundsFromPaths();
    Add(o);
    Sel().AddObject(o, false, false);
    EXPECT_EQ(FindObjectAt(&m_page, 612, 0.5, 0.5), o);
    EXPECT_EQ(FindObjectAt(&m_page, 100, 0.5, 0.5), o);
    // One entry per search: the selected object was hit at the first test, and the search did not
    // ask it again.
    EXPECT_EQ(o->m_vecModes, (std::vector<int>{10, 2}));
    // Only groups wanted: the shape is passed over everywhere.
    EXPECT_EQ(FindObjectAt(&m_page, 0x80, 0.5, 0.5), nullptr);
}

TEST_F(NodeHitPageTest, TreeSearchSkipsHiddenAndLockedAndFindsTopmost)
{
    CDV_VrimObject* bottom = Add(vrimseltest::NewRect(0, 0, 1, 1));
    CDV_VrimObject* top = Add(vrimseltest::NewRect(0.5, 0.5, 1, 1));
    // Both rectangles cover (0.75, 0.75), and the one added later lies on top. Locking it lets the
    // search fall through to the lower one, and hiding that one leaves nothing to find.
    EXPECT_EQ(FindObjectAt(&m_page, 0, 0.75, 0.75), top);
    top->SetLocked(true);
    EXPECT_EQ(FindObjectAt(&m_page, 0, 0.75, 0.75), bottom);
    bottom->SetVisible(false);
    EXPECT_EQ(FindObjectAt(&m_page, 0, 0.75, 0.75), nullptr);
    EXPECT_EQ(FindObjectAt(&m_page, 0, 3.0, 3.0), nullptr);
}

TEST(NodeHitTest, NodeWithinThreeWinsElseNearerOrCloseNode)
{
    // The expected winners are worked out for this tolerance, so the test stops at once if it
    // differs.
    ASSERT_EQ(GetPickTolerance(), 1.0);
    struct Case {
        double x, y;  // path units
        bool node;
        double distance;
    };
    // The path is a horizontal line from (0, 0), so the segment distance is y. For (4, 2) the node
    // is sqrt(16 + 4) = 4.47 away, more than 1 + 3 = 4, so the segment at 2 wins.
    const Case cases[] = {
        {2.5, 0.0, true, 2.5},  // within 3
        {3.5, 0.0, true, 3.5},  // not farther than the pick tolerance + 3 (segment at 0)
        {4.0, 2.0, false, 2.0},  // node at 4.47, segment at 2
        {5.0, 1.0, false, 1.0},
    };
    for (const Case& c : cases) {
        PathObject po;
        po.subpath->MoveTo(0, 0);
        po.subpath->LineTo(100, 0);
        po.subpath->RecomputeBounds();
        po.object->RecomputeBoundsFromPaths();
        CDV_VrimNodeHit hit;
        // The position is passed in inches, but the distance comes back in path units.
        ASSERT_TRUE(HitNode(po.object.get(), &hit, c.x / 96.0, c.y / 96.0, 4.0)) << c.x;
        EXPECT_EQ(hit.point != nullptr, c.node) << c.x;
        // A hit names either a node or a segment, not both, and the caller can tell them apart by
        // these two fields.
        EXPECT_EQ(hit.segment.has_value(), !c.node) << c.x;
        EXPECT_NEAR(hit.distance, c.distance, 1e-9) << c.x;
        EXPECT_EQ(hit.object, po.object.get());
        if (c.node)
            EXPECT_EQ(hit.point, po.P(0));
        else
            EXPECT_EQ(hit.segment->start, po.P(0));
    }
    PathObject far;
    far.subpath->MoveTo(0, 0);
    far.subpath->LineTo(100, 0);
    CDV_VrimNodeHit miss;
    // The point lies 20 units below the line, well outside the reach of 4, so there is no hit.
    EXPECT_FALSE(HitNode(far.object.get(), &miss, 50.0 / 96.0, 20.0 / 96.0, 4.0));
}

TEST_F(NodeHitPageTest, FindNodeAtPrefersSelectedObjectsThenTheObjectUnderThePoint)
{
    CDV_VrimObject* a = Rect(0, 0, 1, 1);
    CDV_VrimNodeHit hit;
    // The point is one path unit to the left of the corner (96, 96), so the corner node is found
    // at distance 1.
    ASSERT_TRUE(FindNodeAt(&m_page, &hit, 1.0 - 1.0 / 96.0, 1.0, 4.0));
    EXPECT_EQ(hit.object, a);
    ASSERT_NE(hit.point, nullptr);
    EXPECT_DOUBLE_EQ(hit.point->m_dX, 96.0);
    EXPECT_DOUBLE_EQ(hit.point->m_dY, 96.0);
    EXPECT_DOUBLE_EQ(hit.distance, 1.0);

    // With nothing selected the same object must be found through the point itself. At (48, 1) the
    // corners are about 48 units away, so the top edge is hit instead of a node.
    Sel().DeselectAll();
    CDV_VrimNodeHit other;
    ASSERT_TRUE(FindNodeAt(&m_page, &other, 0.5, 1.0 / 96.0, 4.0));
    EXPECT_EQ(other.object, a);
    EXPECT_EQ(other.point, nullptr);
    ASSERT_TRUE(other.segment.has_value());
    EXPECT_DOUBLE_EQ(other.distance, 1.0);

    CDV_VrimNodeHit none;
    // Set to a real object beforehand, to show that a miss clears the result and does not leave an
    // old hit in it.
    none.object = a;
    EXPECT_FALSE(FindNodeAt(&m_page, &none, 5.0, 5.0, 4.0));
    EXPECT_EQ(none.object, nullptr);
}

TEST_F(NodeHitPageTest, TreeSearchConfirmsWithThePointTestOnlyWithFlagFour)
{
    struct Case {
        int flags;
        int fillType;
        std::vector<int> modes;  // the point-test modes the tree search asked for
    };
    const Case cases[] = {
        {612, 0, {8}},  // 0x04 and 0x200 on an unfilled object: outline mode
        {612, 1, {0}},  // filled: plain mode
        {0x84, 1, {2}},  // 0x80 >> 6 gives the pick-tolerance bit
        {0, 0, {}},  // bounds only
    };
    for (const Case& c : cases) {
        RecordingObject* o = new RecordingObject();
        o->m_nKind = kVrimKindShape;
        o->m_nFillType = c.fillType;
        o->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
        o->RecomputeBoundsFromPaths();
        Add(o);
        // The search starts at this object and not at the page, so the shapes added for earlier
        // cases at the same place cannot be found. Without flag 4 the bounds decide alone, and the
        // recorded list stays empty.
        EXPECT_EQ(FindObjectInTree(o, c.flags, 0.5, 0.5), o) << c.flags;
        EXPECT_EQ(o->m_vecModes, c.modes) << c.flags << " " << c.fillType;
    }
}

}  // namespace node_edit_test

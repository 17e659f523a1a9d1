// Node editing and pen-tool building on subpaths.
#include <gtest/gtest.h>

#include <cmath>

#include "SubpathTestHelpers.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_VrimSubpath.h"

namespace node_edit_test {

using namespace subpathtest;

namespace {

using Pts = std::vector<std::pair<double, double>>;

// Distance from a control point to its anchor; 0 means the handle lies on the anchor.
double HandleLength(const CDV_VrimPathPoint* h, const CDV_VrimPathPoint* anchor)
{
    return std::hypot(h->m_dX - anchor->m_dX, h->m_dY - anchor->m_dY);
}

// A node at (10, 0) between two cubics: incoming handle length 2, outgoing length 5.
std::unique_ptr<CDV_VrimSubpath> NodeBetweenCubics()
{
    // Entries marked 'c' are controls and the rest anchors, so the indices run anchor, control,
    // control, anchor. The tests rely on index 3 being the node, with its handles at 2 and 4.
    return Make({{0, 0}, {3, 0, 'c'}, {8, 0, 'c'}, {10, 0}, {10, 5, 'c'}, {20, 5, 'c'}, {20, 0}});
}

}  // namespace

TEST(NodeEdit, ConvertToSymmetricMirrorsTheIncomingHandle)
{
    auto s = NodeBetweenCubics();
    CDV_VrimPathPoint* N = s->GetPoint(3);
    // Kind 3 takes its length from the incoming handle: (8, 0) lies 2 before the node, so the
    // outgoing handle moves from (10, 5) to (12, 0). The base coordinates have to follow the move
    // too.
    ASSERT_TRUE(s->ConvertNode(N, 3));
    EXPECT_EQ(N->m_nNodeType, 3u);
    EXPECT_DOUBLE_EQ(HandleLength(s->GetPoint(4), N), 2);
    EXPECT_DOUBLE_EQ(s->GetPoint(4)->m_dX, 12);
    EXPECT_DOUBLE_EQ(s->GetPoint(4)->m_dY, 0);
    EXPECT_DOUBLE_EQ(s->GetPoint(4)->m_dBaseX, 12);
    // Smooth keeps both handles as they are.
    auto t = NodeBetweenCubics();
    ASSERT_TRUE(t->ConvertNode(t->GetPoint(3), 2));
    EXPECT_EQ(Positions(*t), Positions(*NodeBetweenCubics()));
}

TEST(NodeEdit, CornerPutsHandlesOnTheAnchorAndSmoothRebuildsThem)
{
    auto s = NodeBetweenCubics();
    CDV_VrimPathPoint* N = s->GetPoint(3);
    // Kind 1 folds both handles onto (10, 0) and clears their editable flag, while the points
    // themselves stay in the subpath. The segments therefore remain cubics, and a later conversion
    // can pull the handles out again.
    ASSERT_TRUE(s->ConvertNode(N, 1));
    EXPECT_EQ(s->GetPoint(2)->m_dX, 10);
    EXPECT_EQ(s->GetPoint(4)->m_dY, 0);
    EXPECT_EQ(s->GetPoint(2)->m_bEditable, 0);
    EXPECT_EQ(s->GetPoint(4)->m_bEditable, 0);
    // Back to smooth: the chord rule along the chord from the next anchor to the previous.
    ASSERT_TRUE(s->ConvertNode(N, 2));
    // Each handle is a third of the distance to its neighbouring anchor. Both neighbours are 10
    // away, hence 10/3 to either side of the node.
    EXPECT_NEAR(s->GetPoint(2)->m_dX, 10 - 10.0 / 3, 1e-12);
    EXPECT_NEAR(s->GetPoint(4)->m_dX, 10 + 10.0 / 3, 1e-12);
    EXPECT_EQ(s->GetPoint(4)->m_dY, 0);
    EXPECT_EQ(s->GetPoint(4)->m_bEditable, 1);
}

TEST(NodeEdit, ConvertStraightCornerInsertsControls)
{
    auto plain = Make({{0, 0}, {10, 0}, {10, 10}});
    // Both lines at the node become cubics, which takes 3 points to 7. For kind 0 the new controls
    // sit at a quarter and three quarters of each line, so the shape stays straight.
    ASSERT_TRUE(plain->ConvertNode(plain->GetPoint(1), 0));
    EXPECT_EQ(Positions(*plain), (Pts{{0, 0}, {2.5, 0}, {7.5, 0}, {10, 0}, {10, 2.5}, {10, 7.5}, {10, 10}}));
    EXPECT_EQ(Types(*plain), (std::vector<int>{0, 2, 2, 0, 2, 2, 0}));
    ExpectLinked(*plain);

    auto smooth = Make({{0, 0}, {10, 0}, {10, 10}});
    ASSERT_TRUE(smooth->ConvertNode(smooth->GetPoint(1), 2));
    ASSERT_EQ(smooth->GetPointCount(), 7);
    EXPECT_EQ(Types(*smooth), (std::vector<int>{0, 2, 2, 0, 2, 2, 0}));
    // The chord from (0, 0) to (10, 10) runs at 45 degrees and the handle length is 10/3, so each
    // coordinate shifts by 10/3 divided by the square root of 2, about 2.357.
    const double k = 10.0 / 3 / std::sqrt(2.0);
    EXPECT_EQ(smooth->GetPoint(1)->m_dX, 0);  // far controls on the neighbouring anchors
    EXPECT_NEAR(smooth->GetPoint(2)->m_dX, 10 - k, 1e-12);
    EXPECT_NEAR(smooth->GetPoint(2)->m_dY, -k, 1e-12);
    EXPECT_NEAR(smooth->GetPoint(4)->m_dX, 10 + k, 1e-12);
    EXPECT_NEAR(smooth->GetPoint(4)->m_dY, k, 1e-12);
    EXPECT_EQ(smooth->GetPoint(5)->m_dY, 10);
    ExpectLinked(*smooth);
}

TEST(NodeEdit, ConvertEndNodeOfClosedSubpathConvertsTheDuplicate)
{
    auto s = Make({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true);
    // In a closed subpath the last point repeats the first, so both must carry the same kind or
    // the seam would behave as two different nodes.
    ASSERT_TRUE(s->ConvertNode(s->GetFirstPoint(), 1));
    EXPECT_EQ(s->GetFirstPoint()->m_nNodeType, 1u);
    EXPECT_EQ(s->GetLastPoint()->m_nNodeType, 1u);
    EXPECT_FALSE(s->ConvertNode(nullptr, 1));
    // A point that does not belong to the subpath is refused, as is null.
    CDV_VrimPathPoint stranger(0, 0);
    EXPECT_FALSE(s->ConvertNode(&stranger, 1));
    // A subpath of just two points is refused by both calls, even for a valid point.
    auto two = Make({{0, 0}, {1, 0}});
    EXPECT_FALSE(two->ConvertNode(two->GetFirstPoint(), 1));
    EXPECT_FALSE(two->MakeNodePlain(two->GetFirstPoint()));
    // Gives a neighbour a kind of its own, to show that making the ends plain does not spread
    // beyond them.
    s->GetPoint(1)->m_nNodeType = 3;
    EXPECT_TRUE(s->MakeNodePlain(s->GetFirstPoint()));
    EXPECT_EQ(s->GetFirstPoint()->m_nNodeType, 0u);
    EXPECT_EQ(s->GetLastPoint()->m_nNodeType, 0u);
    EXPECT_EQ(s->GetPoint(1)->m_nNodeType, 3u);
}

TEST(NodeEdit, DeleteNode)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CDV_VrimSubpath> s;
        int index;
        Pts expected;
    };
    std::vector<Case> cases;
    // A node between a line and a cubic leaves a straight segment: the cubic's controls go with
    // the node, whichever side the line is on.
    cases.push_back({"straight then cubic", Make({{0, 0}, {10, 0}, {12, 2, 'c'}, {14, 2, 'c'}, {16, 0}}), 1,
                     {{0, 0}, {16, 0}}});
    cases.push_back({"cubic then straight", Make({{0, 0}, {2, 2, 'c'}, {4, 2, 'c'}, {6, 0}, {9, 0}}), 3,
                     {{0, 0}, {9, 0}}});
    // Two cubics merge into one that keeps the outer controls, (3, 0) from the first and (20, 5)
    // from the second.
    cases.push_back({"between cubics", NodeBetweenCubics(), 3, {{0, 0}, {3, 0}, {20, 5}, {20, 0}}});
    cases.push_back({"between lines", Make({{0, 0}, {5, 5}, {10, 0}}), 1, {{0, 0}, {10, 0}}});
    // Removing the start of a closed subpath makes (10, 0) the new start, and the closing point
    // must move there to keep the outline shut.
    cases.push_back({"first of closed", Make({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true), 0,
                     {{10, 0}, {10, 10}, {10, 0}}});
    // Removing an end anchor also removes the two controls of its segment, which would otherwise
    // trail without an anchor.
    cases.push_back({"last with cubic", Make({{0, 0}, {5, 0}, {6, 1, 'c'}, {7, 1, 'c'}, {8, 0}}), 4, {{0, 0}, {5, 0}}});
    for (Case& c : cases) {
        EXPECT_TRUE(c.s->DeleteNode(c.s->GetPoint(c.index))) << c.name;
        EXPECT_EQ(Positions(*c.s), c.expected) << c.name;
        ExpectLinked(*c.s);
    }
    auto s = Make({{0, 0}, {1, 1}});
    EXPECT_FALSE(s->DeleteNode(nullptr));
}

TEST(NodeEdit, DeleteNodeJoiningMovesTheClosure)
{
    auto s = Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true);
    // The start is also the closing point, so the closure moves to (10, 0) in both current and
    // base coordinates. Four points remain but the anchor count is 3, because the closing
    // duplicate is not counted.
    ASSERT_TRUE(s->DeleteNodeJoining(s->GetFirstPoint()));
    EXPECT_EQ(Positions(*s), (Pts{{10, 0}, {10, 10}, {0, 10}, {10, 0}}));
    EXPECT_EQ(s->GetLastPoint()->m_dBaseX, 10);
    EXPECT_EQ(s->GetAnchorCount(), 3);
    ExpectLinked(*s);

    auto curve = Make({{0, 0}, {2, 2, 'c'}, {4, 2, 'c'}, {6, 0}, {9, 0}, {12, 0}});
    // Joining a cubic to a line gives a line here as well, so the controls at (2, 2) and (4, 2)
    // disappear.
    ASSERT_TRUE(curve->DeleteNodeJoining(curve->GetPoint(3)));
    EXPECT_EQ(Positions(*curve), (Pts{{0, 0}, {9, 0}, {12, 0}}));
    ASSERT_TRUE(curve->DeleteNodeJoining(curve->GetLastPoint()));
    EXPECT_EQ(Positions(*curve), (Pts{{0, 0}, {9, 0}}));
    EXPECT_FALSE(curve->DeleteNodeJoining(nullptr));

    auto line = Make({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    line->DeleteInteriorNodes();
    EXPECT_EQ(Positions(*line), (Pts{{0, 0}, {3, 0}}));
}

TEST(NodeEdit, RotateStartTo)
{
    auto s = Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true);
    CDV_VrimPathPoint* oldFirst = s->GetFirstPoint();
    // The order of travel is kept and only the seam moves. The old closing point at (0, 0) becomes
    // an ordinary node, while the old first point is moved to (10, 10) to close the outline.
    // Pointers to the old first point stay valid but now mean the end.
    ASSERT_TRUE(s->RotateStartTo(s->GetPoint(2)));
    EXPECT_EQ(Positions(*s), (Pts{{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(s->GetLastPoint(), oldFirst);  // reused as the closing point
    EXPECT_EQ(oldFirst->m_dBaseX, 10);
    EXPECT_TRUE(s->m_bClosed);
    ExpectLinked(*s);
    const Pts before = Positions(*s);
    // Both ends are already the seam, so these calls succeed and change nothing.
    EXPECT_TRUE(s->RotateStartTo(s->GetFirstPoint()));
    EXPECT_TRUE(s->RotateStartTo(s->GetLastPoint()));
    EXPECT_EQ(Positions(*s), before);
    EXPECT_FALSE(s->RotateStartTo(nullptr));

    auto open = Make({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(open->RotateStartTo(open->GetLastPoint()));
    EXPECT_EQ(open->GetFirstPoint()->m_dX, 2);
}

// ---- Pen tool ----

TEST(PenPath, EndPenSegmentClosesNearTheStart)
{
    struct Case
    {
        double x, y;
        bool closeAllowed;
        bool closes;
    };
    // The pen ends near the start at (0, 0). An offset of 9 on both axes closes the path, 11 on
    // either axis does not, and closeAllowed = false prevents closing even at (9, 9).
    for (const Case& c : {Case{9, 9, true, true}, Case{11, 9, true, false}, Case{9, 11, true, false},
                          Case{9, 9, false, false}}) {
        auto s = Make({{0, 0}, {20, 0}, {40, 0}, {40, 20}, {40, 40}, {20, 40}, {c.x, c.y}});
        CDV_VrimPathPoint* C = s->GetLastPoint();
        s->m_pActivePoint = C;
        C->m_bActive = 1;
        CDV_VrimPathPoint* r = s->EndPenSegment(true, c.closeAllowed);
        EXPECT_EQ(s->m_bClosed, c.closes) << c.x << "," << c.y;
        // Closing snaps the end exactly onto the start, drops the active pointer and clears the
        // flag on the point that was active. The null result tells the caller that no pen anchor
        // remains.
        if (c.closes) {
            EXPECT_EQ(r, nullptr);
            EXPECT_EQ(s->GetLastPoint()->m_dX, 0);
            EXPECT_EQ(s->GetLastPoint()->m_dY, 0);
            EXPECT_EQ(s->m_pActivePoint, nullptr);
            EXPECT_EQ(C->m_bActive, 0);
        } else {
            EXPECT_EQ(r, C);
        }
    }
    // Six points are too few: an end at (1, 1), closer than the closing case above, still returns
    // a point.
    auto six = Make({{0, 0}, {20, 0}, {40, 0}, {40, 20}, {20, 40}, {1, 1}});
    six->m_pActivePoint = six->GetLastPoint();
    EXPECT_NE(six->EndPenSegment(true, true), nullptr);
}

TEST(PenPath, EndPenSegmentStraightensANearlyStraightCurve)
{
    // The first control is 0.5 sideways and 5 up from its anchor, yet the segment still counts as
    // straight and loses both controls.
    auto s = Make({{0, 0}, {10, 0}, {30, 0}, {30.5, 5, 'c'}, {40, 0.5, 'c'}, {40, 0}});
    s->m_pActivePoint = s->GetLastPoint();
    EXPECT_EQ(s->EndPenSegment(false, false), s->GetLastPoint());
    EXPECT_EQ(Positions(*s), (Pts{{0, 0}, {10, 0}, {30, 0}, {40, 0}}));
    ExpectLinked(*s);
    // Moving that control from 0.5 to 2 sideways is enough to keep the curve.
    auto kept = Make({{0, 0}, {10, 0}, {30, 0}, {32, 5, 'c'}, {40, 0.5, 'c'}, {40, 0}});
    kept->m_pActivePoint = kept->GetLastPoint();
    kept->EndPenSegment(false, false);
    EXPECT_EQ(kept->GetPointCount(), 6);
}

TEST(PenPath, BeginCurveAndDragMakeAProvisionalCubic)
{
    CDV_VrimSubpath s(0);
    // Starting a curve creates a whole segment at once, with all four points at the start position
    // and the far anchor active.
    s.BeginPenCurve(0, 0);
    ASSERT_EQ(s.GetPointCount(), 4);
    EXPECT_EQ(s.m_pActivePoint, s.GetLastPoint());
    EXPECT_EQ(s.GetLastPoint()->m_bActive, 1);
    EXPECT_EQ(s.GetFirstPoint()->m_nNodeType, 3u);
    // Dragging carries the far anchor and its control together, while the start and its handle
    // stay at (0, 0). Base coordinates follow as well.
    s.DragPen(10, 5);
    EXPECT_EQ(Positions(s), (Pts{{0, 0}, {0, 0}, {10, 5}, {10, 5}}));
    EXPECT_EQ(s.GetPoint(2)->m_dBaseX, 10);
}

TEST(PenPath, NodesHandlesAndFinish)
{
    CDV_VrimSubpath s(0);
    s.BeginPenLine(true, 0, 0);
    EXPECT_EQ(s.GetPointCount(), 2);
    s.DragPen(10, 0);
    // Fixes the dragged end at (10, 0) as the active node and adds a new provisional end after it,
    // which the next drag moves.
    s.AddPenNode(true, 10, 0);
    EXPECT_EQ(s.m_pPrevActivePoint, s.GetFirstPoint());
    EXPECT_EQ(s.m_pActivePoint, s.GetPoint(1));
    s.DragPen(10, 10);
    EXPECT_EQ(Positions(s), (Pts{{0, 0}, {10, 0}, {10, 10}}));
    // Finishing discards the provisional end at (10, 10) that was never placed, leaving the two
    // fixed nodes.
    s.FinishPenPath(true);
    EXPECT_EQ(Positions(s), (Pts{{0, 0}, {10, 0}}));
    EXPECT_EQ(s.m_pActivePoint, nullptr);

    CDV_VrimSubpath c(0);
    // With false the segment is made as a cubic, so it brings two controls, and each further node
    // adds three points instead of one.
    c.BeginPenLine(false, 0, 0);
    EXPECT_EQ(Types(c), (std::vector<int>{0, 2, 2, 0}));
    c.AddPenNode(false, 20, 0);
    EXPECT_EQ(Types(c), (std::vector<int>{0, 2, 2, 0, 2, 2, 0}));
    // Afterwards the active pointer is still set although that point's active flag is 0, so the
    // two must not be treated as the same state.
    c.PenCurveTo(1, 1, 2, 2, 3, 3);
    EXPECT_EQ(c.GetLastPoint()->m_nNodeType, 3u);
    EXPECT_EQ(c.m_pActivePoint->m_bActive, 0);
    c.AddPenNodeAfter(true, 5, 5);  // drops what follows the pen anchor first
    EXPECT_EQ(c.GetPointCount(), 7);
    EXPECT_EQ(c.GetLastPoint()->m_nNodeType, 3u);
    ExpectLinked(c);
}

TEST(PenPath, MoveHandleKeepsTheOppositeHandle)
{
    struct Case
    {
        uint32_t kind;
        double ox, oy;
    };
    // The node's other handle starts at (8, 0), length 2. Dragging the outgoing handle to 4 above
    // the node turns it to point straight down for kinds 2 and 3: kind 2 keeps its length and
    // gives (10, -2), kind 3 copies the new one and gives (10, -4). Kind 0 leaves it alone.
    for (const Case& c : {Case{2, 10, -2}, Case{3, 10, -4}, Case{0, 8, 0}}) {
        auto s = Make({{0, 0}, {3, 0, 'c'}, {8, 0, 'c'}, {10, 0}, {13, 0, 'c'}, {20, 5, 'c'}, {20, 0}});
        s->GetPoint(3)->m_nNodeType = c.kind;
        CDV_VrimSubpath::MoveHandle(s->GetPoint(4), 10, 4);
        EXPECT_EQ(s->GetPoint(4)->m_dY, 4);
        EXPECT_NEAR(s->GetPoint(2)->m_dX, c.ox, 1e-12) << c.kind;
        EXPECT_NEAR(s->GetPoint(2)->m_dY, c.oy, 1e-12) << c.kind;
    }
    auto t = Make({{0, 0}, {3, 0, 'c'}, {8, 0, 'c'}, {10, 0}});
    // The final anchor travels with its handle here, so both land on (7, 7).
    t->MoveLastHandle(false, 7, 7);
    EXPECT_EQ(Positions(*t), (Pts{{0, 0}, {3, 0}, {7, 7}, {7, 7}}));
}

TEST(PenPath, MoveAnchorAndKind)
{
    auto s = Make({{0, 0}, {3, 0, 'c'}, {8, 0, 'c'}, {10, 0}, {13, 0, 'c'}, {20, 5, 'c'}, {20, 0}});
    s->m_pActivePoint = s->GetPoint(3);
    // The arguments are an offset, not a position: the anchor goes from (10, 0) to (11, 2) and
    // both its handles shift by the same (1, 2). The neighbours' handles stay where they are.
    s->MovePenAnchor(1, 2);
    EXPECT_EQ(Positions(*s), (Pts{{0, 0}, {3, 0}, {9, 2}, {11, 2}, {14, 2}, {20, 5}, {20, 0}}));
    // Applies to the active node; kind 1 folds its handle onto the anchor's moved position, x =
    // 11.
    s->SetPenNodeKind(1);
    EXPECT_EQ(s->GetPoint(3)->m_nNodeType, 1u);
    EXPECT_EQ(s->GetPoint(2)->m_dX, 11);
}

TEST(PenPath, ClosePenPathSmoothCloses)
{
    CDV_VrimSubpath s(0);
    s.BeginPenCurve(0, 0);
    s.DragPen(10, 0);
    s.AddPenNodeAfter(false, 10, 0);
    s.DragPen(10, 10);
    s.ClosePenPathSmooth();
    EXPECT_TRUE(s.m_bClosed);
    EXPECT_EQ(s.m_pActivePoint, nullptr);
    EXPECT_EQ(s.GetLastPoint()->m_dX, 0);
    EXPECT_EQ(s.GetLastPoint()->m_dY, 0);
    // The curve began with a handle of zero length, so normalising its direction without a guard
    // would put NaN into the points.
    for (const CDV_VrimPathPoint* p : s.m_vecPoints)
        EXPECT_TRUE(std::isfinite(p->m_dX) && std::isfinite(p->m_dY));
}

TEST(PenPath, AngleAtVertexAndPointToward)
{
    // The middle argument is the vertex and the result is in degrees.
    EXPECT_NEAR(AngleAtVertex({1, 0}, {0, 0}, {0, 1}), 90, 1e-12);
    EXPECT_NEAR(AngleAtVertex({1, 0}, {0, 0}, {-1, 0}), 180, 1e-12);
    EXPECT_EQ(AngleAtVertex({0, 0}, {0, 0}, {0, 1}), 0);  // a side without length
    // (1, 3) lies 2 units from the first point on the way to the second.
    EXPECT_EQ(PointToward({1, 1}, {1, 5}, 2), CDV_Point(1, 3));
}

}  // namespace node_edit_test

// Path points and subpaths: building, copying, closing, bounds, trimming and transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "SubpathTestHelpers.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimSubpath.h"

namespace subpath_test {

using namespace subpathtest;

namespace {

// A path list stand-in that counts the subpath's calls.
class FakeOwner : public CDV_VrimSubpathOwner
{
public:
    int recomputes = 0;
    // When this is false the fill query fails without writing its argument, so a caller has to
    // test the return value before reading the type.
    bool hasObject = true;
    int fillType = 0;

    void RecomputeOwnBounds() override { ++recomputes; }
    bool GetOwnerFillType(int& type) const override
    {
        if (!hasObject)
            return false;
        type = fillType;
        return true;
    }
};

}  // namespace

TEST(PathPoint, ConstructionAndCopies)
{
    CDV_VrimPathPoint p(1, 2, CDV_VrimPathPoint::kControl, 3);
    EXPECT_EQ(p.m_dBaseX, 1);
    EXPECT_EQ(p.m_dBaseY, 2);
    EXPECT_EQ(p.m_dAux, 0);
    EXPECT_EQ(p.m_bEditable, 1);
    EXPECT_EQ(p.m_bActive, 0);
    EXPECT_TRUE(p.IsControlPoint());
    // Only the base moves to 10; the current x stays 1, so each copy below shows which of the two
    // positions it took its base from.
    p.m_dBaseX = 10;
    p.m_dAux = 7;
    p.m_bSelected = 1;

    std::unique_ptr<CDV_VrimPathPoint> a(p.Copy(false));
    EXPECT_EQ(a->m_dBaseX, 10);
    EXPECT_EQ(a->m_dAux, 7);
    EXPECT_EQ(a->m_nNodeType, 3u);
    EXPECT_EQ(a->m_bSelected, 0);
    // With true, the copy's base comes from the current position, giving 1 instead of 10. InitFrom
    // does the same below, while the auxiliary value 7 is still carried over.
    std::unique_ptr<CDV_VrimPathPoint> b(p.Copy(true));
    EXPECT_EQ(b->m_dBaseX, 1);

    CDV_VrimPathPoint c;
    c.InitFrom(p);
    EXPECT_EQ(c.m_dBaseX, 1);
    EXPECT_EQ(c.m_dAux, 7);
    EXPECT_EQ(c.m_bSelected, 0);
}

TEST(PathPoint, HitTestBoundsAreInclusive)
{
    CDV_VrimPathPoint p(0, 0);
    // The tolerance is 3 on each axis separately, not a radius: (3, 3) lies about 4.24 away and
    // still hits.
    EXPECT_TRUE(p.HitTest(3, 3));
    EXPECT_TRUE(p.HitTest(-3, -3));
    EXPECT_FALSE(p.HitTest(3.0001, 0));
    EXPECT_FALSE(p.HitTest(0, -3.0001));
    EXPECT_TRUE(p.IsInRect(0, 0, 0, 0));
    EXPECT_FALSE(p.IsInRect(0.5, 0, 1, 1));
}

TEST(PathPoint, NeighboursAndHandles)
{
    auto s = Make({{0, 0}, {1, 1, 'c'}, {2, 1, 'c'}, {3, 0}, {5, 0}}, true);
    const auto& v = s->m_vecPoints;
    // The first control of a curve belongs to the anchor before it, the second to the anchor after
    // it; an anchor itself has no such owner.
    EXPECT_EQ(v[1]->GetAnchorOfHandle(), v[0]);
    EXPECT_EQ(v[2]->GetAnchorOfHandle(), v[3]);
    EXPECT_EQ(v[0]->GetAnchorOfHandle(), nullptr);
    EXPECT_EQ(v[2]->PrevAnchor(), v[0]);
    EXPECT_EQ(v[0]->NextAnchor(), v[3]);
    EXPECT_EQ(CDV_VrimPathPoint::AnchorAtOrAfter(v[3]), v[3]);
    EXPECT_TRUE(v[0]->HasHandles());
    EXPECT_TRUE(v[3]->HasHandles());
    EXPECT_FALSE(v[4]->HasHandles());
    // Wrapping from the last point to the first happens only on request. The stored links stay
    // open-ended even on a closed subpath, so plain traversal stops at null.
    EXPECT_EQ(v[4]->GetNext(true), v[0]);
    EXPECT_EQ(v[4]->GetNext(false), nullptr);
    EXPECT_EQ(v[0]->GetPrev(true), v[4]);
    // Argument 0 looks at the previous point and 1 at the next: 2 means a control point, 1 an
    // anchor, 0 nothing there. The last point gives 0 for its next neighbour although the subpath
    // is closed, so this query does not wrap.
    EXPECT_EQ(v[3]->NeighbourKind(0), 2);
    EXPECT_EQ(v[3]->NeighbourKind(1), 1);
    EXPECT_EQ(v[4]->NeighbourKind(1), 0);
    // The kind is set on the anchor, but the effect is checked on its incoming handle: kind 1
    // locks that handle and kind 2 makes it editable again.
    v[3]->SetNodeKind(1);
    EXPECT_EQ(v[2]->m_bEditable, 0);
    v[3]->SetNodeKind(2);
    EXPECT_EQ(v[2]->m_bEditable, 1);
}

TEST(Subpath, Construction)
{
    CDV_VrimSubpath s(0);
    EXPECT_TRUE(s.m_clrColor->IsWhite());
    EXPECT_EQ(s.m_clrColor->fAlpha, 1.0);
    EXPECT_EQ(s.m_dFactor, 1.0);
    EXPECT_EQ(s.m_nPathListMark, 0xFF);
    EXPECT_FALSE(s.m_bClosed);
    EXPECT_EQ(s.GetFirstPoint(), nullptr);
    EXPECT_EQ(s.GetPoint(-1), nullptr);
    EXPECT_TRUE(s.HasAtMostOneAnchor());
}

TEST(Subpath, SegmentBuildersKeepBoxesAndLinks)
{
    CDV_VrimSubpath s(0);
    s.CurveTo(1, 1, 2, 2, 3, 3);  // nothing without a last point
    EXPECT_EQ(s.GetPointCount(), 0);
    s.MoveTo(0, 0);
    s.LineTo(10, 0);
    s.CurveTo(12, -5, 14, 5, 16, 0);
    ExpectBox(s.m_rcControlBounds, 0, -5, 16, 5);
    ExpectBox(s.m_rcBounds, 0, -5, 16, 5);  // equal to the point box while building
    // Recomputing tightens only m_rcBounds. Here y = 15t(1−t)(2t−1), which stays within about
    // ±1.44, while the control points reach ±5.
    s.RecomputeBounds();
    ExpectBox(s.m_rcControlBounds, 0, -5, 16, 5);
    EXPECT_GT(s.m_rcBounds.minY, -5);  // the true extent of the curve
    EXPECT_LT(s.m_rcBounds.maxY, 5);
    ExpectLinked(s);
    EXPECT_EQ(Types(s), (std::vector<int>{0, 0, 2, 2, 0}));

    s.MoveTo(100, 100);  // resets both boxes although the points stay
    ExpectBox(s.m_rcControlBounds, 100, 100, 100, 100);
    EXPECT_EQ(s.GetPointCount(), 6);

    CDV_VrimSubpath q(0);
    q.MoveTo(0, 0);
    // A quadratic is stored as a cubic whose controls lie two thirds of the way from each end to
    // the quadratic control: 0 + 2/3·3 = 2 and 6 − 2/3·3 = 4 in x, 2/3·3 = 2 in y.
    q.QuadTo(3, 3, 6, 0);
    EXPECT_EQ(Positions(q), (std::vector<std::pair<double, double>>{{0, 0}, {2, 2}, {4, 2}, {6, 0}}));
}

TEST(Subpath, AppendAndInsert)
{
    CDV_VrimSubpath s(0);
    // The first point has to set the box outright; merging it with a box at the origin would give
    // 0, 0, 5, 5.
    s.AppendPolylinePoint(new CDV_VrimPathPoint(5, 5));
    ExpectBox(s.m_rcBounds, 5, 5, 5, 5);
    s.AppendPolylinePoint(new CDV_VrimPathPoint(7, 1));
    ExpectBox(s.m_rcBounds, 5, 1, 7, 5);
    // The return value is the index at which the new point now sits, not the new count, which is
    // 3.
    EXPECT_EQ(s.InsertPointBefore(1, new CDV_VrimPathPoint(-1, 3)), 1);
    ExpectBox(s.m_rcControlBounds, -1, 1, 7, 5);
    ExpectBox(s.m_rcBounds, 5, 1, 7, 5);  // the tight box is not touched
    EXPECT_EQ(Positions(s), (std::vector<std::pair<double, double>>{{5, 5}, {-1, 3}, {7, 1}}));
    ExpectLinked(s);
    EXPECT_FALSE(s.AppendCurvePoints(nullptr, nullptr, nullptr));
    s.AppendFirstPoint(new CDV_VrimPathPoint(50, 50));
    // The control box restarts at the new point instead of growing; a union with the earlier box
    // would begin at (-1, 1).
    ExpectBox(s.m_rcControlBounds, 50, 50, 50, 50);
    s.SetLastPoint(1, 2);
    EXPECT_EQ(s.GetLastPoint()->m_dBaseX, 1);
    EXPECT_EQ(s.GetLastPoint()->m_dBaseY, 2);
}

TEST(Subpath, InsertingPointsAtTheStartKeepsTheirOrderAndLinks)
{
    auto s = Make({{5, 5}, {7, 1}});
    s->InsertPointsAtStart({new CDV_VrimPathPoint(-1, 3), new CDV_VrimPathPoint(0, 9)});
    EXPECT_EQ(Positions(*s), (std::vector<std::pair<double, double>>{{-1, 3}, {0, 9}, {5, 5}, {7, 1}}));
    ExpectLinked(*s);
    EXPECT_EQ(s->GetFirstPoint()->m_pSubpath, s.get());
    ExpectBox(s->m_rcControlBounds, -1, 1, 7, 9);
    s->InsertPointsAtStart({});
    EXPECT_EQ(s->GetPointCount(), 4);
    // Inserting into an empty subpath has no old first point to link to, so the new points must
    // form the whole chain by themselves.
    CDV_VrimSubpath empty;
    empty.InsertPointsAtStart({new CDV_VrimPathPoint(1, 2), new CDV_VrimPathPoint(3, 4)});
    EXPECT_EQ(Positions(empty), (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));
    ExpectLinked(empty);
}

TEST(Subpath, ClosePathMovesOrAppends)
{
    struct Case
    {
        double endX;
        int points;
    };
    // An end 0.005 off is moved onto the first point and the count stays 4; an end 0.02 off is
    // kept and a closing point is added, making 5. Either way the last point then matches the
    // start exactly, in both current and base x.
    for (const Case& c : {Case{0.005, 4}, Case{0.02, 5}}) {
        auto s = Make({{0, 0}, {10, 0}, {10, 10}, {c.endX, 0}});
        s->ClosePath();
        EXPECT_TRUE(s->m_bClosed);
        EXPECT_EQ(s->GetPointCount(), c.points) << c.endX;
        EXPECT_EQ(s->GetLastPoint()->m_dX, 0);
        EXPECT_EQ(s->GetLastPoint()->m_dBaseX, 0);
        ExpectLinked(*s);
    }
    // One point has no segment to close, so the flag stays false. CloseIfEndsMeet treats the same
    // shape as closed.
    auto single = Make({{1, 1}});
    single->ClosePath();
    EXPECT_FALSE(single->m_bClosed);
}

TEST(Subpath, CloseIfEndsMeet)
{
    struct Case
    {
        double dx, dy;
        bool closes;
    };
    // The limit of 0.5 is exclusive and applies to each axis: (0.4, 0.4) closes although it is
    // about 0.57 away, while 0.5 on one axis alone does not. The count stays 4 in both outcomes.
    for (const Case& c : {Case{0.4, 0.4, true}, Case{0.5, 0, false}, Case{0, 0.5, false}}) {
        auto s = Make({{0, 0}, {10, 0}, {10, 10}, {c.dx, c.dy}});
        EXPECT_EQ(s->CloseIfEndsMeet(), c.closes) << c.dx << "," << c.dy;
        EXPECT_EQ(s->m_bClosed, c.closes);
        EXPECT_EQ(s->GetPointCount(), 4);
    }
    // Three trailing anchors within 0.1 of the end collapse into one.
    auto t = Make({{0, 0}, {10, 0}, {10, 10}, {0.3, 0.3}, {0.35, 0.3}, {0.3, 0.35}, {0.32, 0.32}});
    EXPECT_TRUE(t->CloseIfEndsMeet());
    EXPECT_EQ(t->GetPointCount(), 4);
    // The end keeps its own position 0.3 instead of snapping to the start at 0 as ClosePath does.
    EXPECT_EQ(t->GetLastPoint()->m_dX, 0.3);
    EXPECT_EQ(t->GetLastPoint()->m_pNext, nullptr);
    // A degenerate closing curve (second control on its start) is dropped.
    auto u = Make({{0, 0}, {10, 0}, {10, 10}, {5, 5, 'c'}, {10.05, 10, 'c'}, {0.2, 0}});
    // The end (0.2, 0) is near enough to the start, and the control (10.05, 10) is 0.05 from the
    // anchor (10, 10). Both controls and the end anchor go, so 6 points become 3 and (10, 10) is
    // the last.
    EXPECT_TRUE(u->CloseIfEndsMeet());
    EXPECT_EQ(u->GetPointCount(), 3);
    ExpectLinked(*u);
    // A single point closes.
    auto one = Make({{1, 1}});
    EXPECT_TRUE(one->CloseIfEndsMeet());
    EXPECT_TRUE(one->IsClosedOrEndsMeet());
}

TEST(Subpath, AnchorCounts)
{
    auto tri = Make({{0, 0}, {10, 0}, {5, 8}, {0, 0}}, true);
    // On a closed subpath the final anchor repeats the first and is counted once, so four stored
    // anchors give 3.
    EXPECT_EQ(tri->GetAnchorCount(), 3);
    EXPECT_FALSE(tri->HasAtMostOneAnchor());
    auto curve = Make({{0, 0}, {1, 1, 'c'}, {2, 1, 'c'}, {3, 0}});
    EXPECT_EQ(curve->GetAnchorCount(), 2);
    EXPECT_EQ(curve->GetAnchor(1), curve->GetLastPoint());
    // The index counts anchors backwards from 0 at the last one and skips the two controls, so 1
    // reaches the first point.
    EXPECT_EQ(curve->GetAnchorFromEnd(1), curve->GetFirstPoint());
    EXPECT_EQ(curve->GetAnchor(2), nullptr);
    auto closedPair = Make({{0, 0}, {0, 0}}, true);
    EXPECT_TRUE(closedPair->HasAtMostOneAnchor());
}

TEST(Subpath, ShapesAndCircleRadius)
{
    CDV_VrimSubpath c(0);
    // The radius is half the width and the centre is the middle of the box, so a 10 by 4 box gives
    // a circle reaching from y = -3 to 7, beyond the box itself. The 13 points are one start plus
    // four cubics of three points each.
    c.AddCircle({0, 0, 10, 4});
    ASSERT_EQ(c.GetPointCount(), 13);
    EXPECT_EQ(c.GetFirstPoint()->m_dX, 0);
    EXPECT_EQ(c.GetFirstPoint()->m_dY, 2);
    EXPECT_EQ(c.GetPoint(3)->m_dY, -3);  // top of a radius-5 circle about (5, 2)
    EXPECT_EQ(c.GetPoint(6)->m_dX, 10);
    // The handle length is the usual quarter-circle constant times the radius, about 2.76, which
    // puts this control at y ≈ -0.76.
    EXPECT_NEAR(c.GetPoint(1)->m_dY, 2 - 0.5522847498 * 5, 1e-12);
    c.RecomputeBounds();
    ExpectBox(c.m_rcBounds, 0, -3, 10, 7, 1e-6);

    CDV_VrimSubpath r(0);
    r.AddRectangle({1, 2, 3, 4});
    EXPECT_EQ(Positions(r), (std::vector<std::pair<double, double>>{{1, 2}, {3, 2}, {3, 4}, {1, 4}, {1, 2}}));
    // The first corner is repeated as the fifth point, but the closed flag is left alone; a caller
    // that needs it set must do so separately.
    EXPECT_FALSE(r.m_bClosed);
    CDV_VrimSubpath d(0);
    d.AddDiamond({0, 0, 4, 2});
    EXPECT_EQ(Positions(d), (std::vector<std::pair<double, double>>{{2, 0}, {4, 1}, {2, 2}, {0, 1}, {2, 0}}));
}

TEST(Subpath, CloneAndCopies)
{
    auto s = Make({{0, 0}, {10, 0}, {10, 10}});
    // The base now differs from the current x of 10, so the clones below reveal which position
    // they preserve.
    s->m_vecPoints[1]->m_dBaseX = 99;
    s->m_nEditMark = 7;
    s->m_bPierce = true;
    s->m_dFactor = 3;
    s->m_clrColor.Edit().SetFromRgbValue(0x0000FF);

    std::unique_ptr<CDV_VrimSubpath> a(s->Clone(0));
    EXPECT_EQ(a->GetPoint(1)->m_dBaseX, 99);
    EXPECT_EQ(a->m_nEditMark, 7);
    EXPECT_TRUE(a->m_bPierce);
    // Clone carries the edit mark and the pierce flag, but factor and colour start again from
    // their defaults, 1 and white.
    EXPECT_EQ(a->m_dFactor, 1);
    EXPECT_TRUE(a->m_clrColor->IsWhite());
    ExpectLinked(*a);
    std::unique_ptr<CDV_VrimSubpath> b(s->Clone(2));
    EXPECT_EQ(b->GetPoint(1)->m_dBaseX, 10);

    s->m_nContainment = CDV_VrimSubpath::kInner;
    // In mode 1 a subpath marked as inner yields null, so callers must be ready for no clone at
    // all.
    EXPECT_EQ(s->Clone(1), nullptr);
    std::unique_ptr<CDV_VrimSubpath> c(s->CloneAtBase());
    // CloneAtBase places the current position at the base, 99, and drops the containment mark, yet
    // unlike Clone(0) it keeps the colour.
    EXPECT_EQ(c->GetPoint(1)->m_dX, 99);
    EXPECT_EQ(c->m_nContainment, 0);
    EXPECT_FALSE(c->m_clrColor->IsWhite());

    CDV_VrimSubpath target(0);
    target.MoveTo(5, 5);
    // The target's own point is replaced, not kept in front: it ends with 3 points rather than 4.
    // The moved points must also be relinked to name the target as their subpath.
    s->MovePointsTo(&target);
    EXPECT_EQ(s->GetPointCount(), 0);
    EXPECT_EQ(target.GetPointCount(), 3);
    ExpectLinked(target);
    // The source is the target's own vector, so the copies have to be made before the old points
    // are released. Mode 2 again takes the base from the current position, turning 99 into 10.
    target.AssignCopies(target.m_vecPoints, 2);
    EXPECT_EQ(target.GetPointCount(), 3);
    EXPECT_EQ(target.GetPoint(1)->m_dBaseX, 10);
    ExpectLinked(target);
}

TEST(Subpath, OwnerCalls)
{
    FakeOwner owner;
    auto s = Make({{0, 0}, {4, 0}});
    EXPECT_FALSE(s->IsFilled());
    // Without an owner this has to do nothing; once one is set, the same call reaches it exactly
    // once.
    s->UpdateBounds();
    s->m_pOwnerList = &owner;
    s->UpdateBounds();
    EXPECT_EQ(owner.recomputes, 1);
    EXPECT_FALSE(s->IsFilled());
    owner.fillType = 2;
    EXPECT_TRUE(s->IsFilled());
    owner.hasObject = false;
    EXPECT_FALSE(s->IsFilled());
    EXPECT_EQ(s->GetPathList(), &owner);
    FakeOwner reference;
    s->m_pReferenceList = &reference;
    // The reference list takes precedence over the owner list when both are set.
    EXPECT_EQ(s->GetPathList(), &reference);
}

TEST(Subpath, Length)
{
    auto sq = Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true);
    EXPECT_DOUBLE_EQ(CDV_VrimSubpath::GetSubpathLength(sq->m_vecPoints), 40);
    // The stray controls at either end belong to no complete curve and add no length. The cubic's
    // controls sit on its ends, so it is a straight run of 10, measured numerically and therefore
    // compared with a tolerance.
    auto curve = Make({{5, 5, 'c'}, {0, 0}, {0, 0, 'c'}, {10, 0, 'c'}, {10, 0}, {10, 3, 'c'}});
    EXPECT_NEAR(CDV_VrimSubpath::GetSubpathLength(curve->m_vecPoints), 10, 1e-5);
    EXPECT_EQ(CDV_VrimSubpath::GetSubpathLength({}), 0);
}

TEST(Subpath, TightBoundsOfBasePositions)
{
    auto s = Make({{0, 0}, {0, 10, 'c'}, {10, 10, 'c'}, {10, 0}});
    for (CDV_VrimPathPoint* p : s->m_vecPoints) {
        p->m_dBaseX = p->m_dX * 2;
        p->m_dBaseY = p->m_dY * 2;
    }
    CDV_Box2d cur, base;
    s->ComputeTightBounds(cur);
    s->ComputeBaseTightBounds(base);
    // With both controls at y = 10 the curve follows y = 30t(1−t), which peaks at 7.5 for t = 0.5.
    // Doubled base positions give 15.
    ExpectBox(cur, 0, 0, 10, 7.5, 1e-9);
    ExpectBox(base, 0, 0, 20, 15, 1e-9);
    CDV_VrimSubpath empty(0);
    // The box starts with other values to show that an empty subpath overwrites it with zeros
    // instead of leaving it untouched.
    CDV_Box2d e{1, 2, 3, 4};
    empty.ComputeTightBounds(e);
    ExpectBox(e, 0, 0, 0, 0);
}

// ---- Point removal and trimming ----

TEST(SubpathTrim, LeadingControlPointsAndPops)
{
    auto s = Make({{1, 1, 'c'}, {2, 2, 'c'}, {0, 0}, {5, 0}});
    s->RemoveLeadingControlPoints();
    EXPECT_EQ(s->GetPointCount(), 2);
    ExpectLinked(*s);
    s->RemoveLeadingControlPoints();
    EXPECT_EQ(s->GetPointCount(), 2);
    EXPECT_TRUE(s->PopFrontPoint());
    // The new first point must lose its back link, which would otherwise refer to the removed
    // point.
    EXPECT_EQ(s->GetFirstPoint()->m_pPrev, nullptr);
    EXPECT_TRUE(s->PopBackPoint());
    EXPECT_FALSE(s->PopBackPoint());
    EXPECT_FALSE(s->PopFrontPoint());
}

TEST(SubpathTrim, RemoveLastSegment)
{
    auto curve = Make({{0, 0}, {5, 0}, {6, 1, 'c'}, {7, 1, 'c'}, {8, 0}});
    // A segment is removed back to the previous anchor: first (8, 0) with its two controls, then
    // the line to (5, 0). The last remaining point is never removed this way.
    EXPECT_TRUE(curve->RemoveLastSegment());
    EXPECT_EQ(curve->GetPointCount(), 2);
    EXPECT_EQ(curve->GetLastPoint()->m_pNext, nullptr);
    EXPECT_TRUE(curve->RemoveLastSegment());
    EXPECT_EQ(curve->GetPointCount(), 1);
    EXPECT_FALSE(curve->RemoveLastSegment());
    auto lone = Make({{0, 0}, {0, 0}, {6, 1, 'c'}, {8, 0}});
    // One control between two anchors is neither a line nor a full cubic, so the call refuses and
    // leaves all four points.
    EXPECT_FALSE(lone->RemoveLastSegment());
    EXPECT_EQ(lone->GetPointCount(), 4);
}

TEST(SubpathTrim, TrimDropDetachDelete)
{
    auto s = Make({{0, 0}, {1, 1, 'c'}, {2, 1, 'c'}, {3, 0}, {9, 9}});
    // The result is the number of points removed and the given point itself survives, so trimming
    // before the first point gives 0.
    EXPECT_EQ(s->TrimBefore(s->GetFirstPoint()), 0);
    EXPECT_EQ(s->GetPointCount(), 5);
    auto three = Make({{0, 0}, {1, 1, 'c'}, {2, 1, 'c'}});
    // Three points lack the curve's end anchor, which would have to become the new start, so
    // nothing is dropped.
    three->DropFirstCurve();
    EXPECT_EQ(three->GetPointCount(), 3);
    s->DropFirstCurve();
    EXPECT_EQ(Positions(*s), (std::vector<std::pair<double, double>>{{3, 0}, {9, 9}}));
    ExpectLinked(*s);

    auto t = Make({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(t->TrimBefore(t->GetPoint(2)), 2);
    ExpectBox(t->m_rcControlBounds, 0, 4, 4, 4);
    ExpectLinked(*t);

    auto u = Make({{0, 0}, {4, 0}, {4, 4}});
    // The pointer is saved first because detaching returns the new last point, not the detached
    // one, which the caller then has to delete.
    CDV_VrimPathPoint* last = u->GetLastPoint();
    EXPECT_EQ(u->DetachLastPoint(), u->GetPoint(1));
    EXPECT_EQ(u->GetPoint(1)->m_pNext, nullptr);
    delete last;
    u->DeleteAfter(u->GetFirstPoint());
    EXPECT_EQ(u->GetPointCount(), 1);
    EXPECT_EQ(u->GetFirstPoint()->m_pNext, nullptr);

    std::vector<CDV_VrimSubpath*> list = {new CDV_VrimSubpath(0), new CDV_VrimSubpath(1)};
    // The subpaths are deleted and the caller's vector is emptied, so it holds no dangling
    // pointers.
    CDV_VrimSubpath::DeleteSubpaths(list);
    EXPECT_TRUE(list.empty());
}

TEST(SubpathTrim, RemoveDuplicatePointsOnClosedSubpath)
{
    auto s = Make({{0, 0}, {10, 0}, {10.05, 0.05}, {10, 10}, {0, 10}, {0.2, 0}, {0.24, 0.03}}, true);
    // (10.05, 0.05) falls to its neighbour (10, 0), and one of the pair near (0.2, 0) goes, so 7
    // points become 5. The remaining end is then set onto the start.
    EXPECT_EQ(s->RemoveDuplicatePoints(), 2);
    EXPECT_EQ(s->GetPointCount(), 5);
    EXPECT_EQ(s->GetLastPoint()->m_dX, 0);  // takes the first point's positions
    EXPECT_EQ(s->GetLastPoint()->m_dBaseY, 0);
    ExpectLinked(*s);
    auto curve = Make({{0, 0}, {0, 0, 'c'}, {0, 0, 'c'}, {0.01, 0}});
    EXPECT_EQ(curve->RemoveDuplicatePoints(), 0);  // cubics are skipped whole
}

TEST(SubpathTrim, MembershipAndSelection)
{
    auto s = Make({{0, 0}, {1, 0}});
    s->GetFirstPoint()->m_bSelected = 1;
    s->DeselectAllPoints();
    EXPECT_EQ(s->GetFirstPoint()->m_bSelected, 0);
    EXPECT_TRUE(CDV_VrimSubpath::IsFirstPointOf(s->m_vecPoints, s->GetFirstPoint()));
    EXPECT_FALSE(CDV_VrimSubpath::IsLastPointOf(s->m_vecPoints, s->GetFirstPoint()));
    EXPECT_FALSE(CDV_VrimSubpath::IsFirstPointOf({}, nullptr));
    EXPECT_EQ(CDV_VrimSubpath::FindPointIn(s->m_vecPoints, s->GetLastPoint()), 1u);
    // A missing point is reported as the vector's size, here 2, so the result must be compared
    // with the size before it is used as an index.
    EXPECT_EQ(CDV_VrimSubpath::FindPointIn(s->m_vecPoints, nullptr), 2u);
}

// ---- Transforms ----

TEST(SubpathTransform, TranslateShiftsBoxesWithoutRecomputing)
{
    auto s = Make({{0, 0}, {10, 10}});
    // This box deliberately disagrees with the points: shifting it gives 105, 98, whereas a
    // recomputation would give 5, -2.
    s->m_rcControlBounds = {100, 100, 200, 200};
    s->Translate(5, -2);
    ExpectBox(s->m_rcControlBounds, 105, 98, 205, 198);
    EXPECT_EQ(s->GetLastPoint()->m_dX, 15);
    EXPECT_EQ(s->GetLastPoint()->m_dBaseY, 8);
}

TEST(SubpathTransform, RebaseWithFlip)
{
    auto s = Make({{10, 30}, {20, 40}});
    // The flip takes y to 100 − y, so 30 becomes 70 and 40 becomes 60. The order of the extremes
    // reverses, and the box must still have its minimum at 60.
    s->Rebase(true, 0, 0, 100);
    const CDV_VrimPathPoint* p = s->GetFirstPoint();
    EXPECT_EQ(p->m_dBaseX, 10);
    EXPECT_EQ(p->m_dBaseY, 70);
    EXPECT_EQ(p->m_dX, 10);
    EXPECT_EQ(p->m_dY, 70);
    ExpectBox(s->m_rcControlBounds, 10, 60, 20, 70);
    ExpectBox(s->m_rcBounds, 10, 60, 20, 70);
    auto t = Make({{10, 30}});
    // Without the flip the offsets are simply subtracted, 30 − 10 = 20, and the height plays no
    // part.
    t->Rebase(false, 5, 10, 100);
    EXPECT_EQ(t->GetFirstPoint()->m_dY, 20);
}

TEST(SubpathTransform, TransformCurrentClearsNearZeroAndKeepsBase)
{
    auto s = Make({{0, 0}, {3e-6, 5}});
    s->GetLastPoint()->m_dBaseX = 3e-6;
    double I[9];
    SetIdentityMatrix(I);
    s->TransformCurrent(I);
    // A current coordinate as small as 3e-6 is cleared to 0, but the base keeps its exact value,
    // so later transforms lose nothing.
    EXPECT_EQ(s->GetLastPoint()->m_dX, 0);
    EXPECT_EQ(s->GetLastPoint()->m_dBaseX, 3e-6);
    double T[9];
    SetAffine(T, 2, 0, 0, 2, 1, 0);
    // The result is computed from the base: 2·3e-6 + 1 = 1.000006. Starting from the cleared
    // current x would give exactly 1.
    s->TransformCurrent(T);
    EXPECT_EQ(s->GetLastPoint()->m_dY, 10);
    EXPECT_EQ(s->GetLastPoint()->m_dBaseY, 5);
    ExpectBox(s->m_rcControlBounds, 1, 0, 1.000006, 10);
}

TEST(SubpathTransform, TransformBaseBakesAndSkipsLeadingControls)
{
    auto s = Make({{7, 7, 'c'}, {0, 0}, {0, 10, 'c'}, {10, 10, 'c'}, {10, 0}});
    double M[9];
    SetAffine(M, 1, 0, 0, 1, 100, 0);
    s->TransformBase(M);
    // The control before the first anchor is neither moved nor counted in the boxes, whose minimum
    // x is 100 rather than 7.
    EXPECT_EQ(s->GetFirstPoint()->m_dX, 7);
    EXPECT_EQ(s->GetFirstPoint()->m_dBaseX, 7);
    EXPECT_EQ(s->GetPoint(1)->m_dX, 100);
    EXPECT_EQ(s->GetLastPoint()->m_dBaseX, 110);
    ExpectBox(s->m_rcControlBounds, 100, 0, 110, 10);
    ExpectBox(s->m_rcBounds, 100, 0, 110, 7.5, 1e-9);
}

TEST(SubpathTransform, ProjectiveTransform)
{
    auto s = Make({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    double M[9];
    SetIdentityMatrix(M);
    M[8] = 100;  // every position divided by 100
    ASSERT_TRUE(s->TransformProjective(M));
    ExpectBox(s->m_rcControlBounds, 0, 0, 10, 10);
    ExpectBox(s->m_rcBounds, 0, 0, 10, 10);
    EXPECT_EQ(s->GetPoint(2)->m_dBaseX, 1000);

    // A point of weight 0 has no image: nothing changes.
    double W[9];
    SetIdentityMatrix(W);
    W[2] = -0.001;  // w = 1 − x/1000: zero at x = 1000
    // The weights come from the base x of 1000, not the current 10, which would give 0.99. They
    // must be checked for the whole subpath before any point is written, or a failure would leave
    // it half transformed.
    EXPECT_FALSE(s->TransformProjective(W));
    EXPECT_EQ(s->GetPoint(2)->m_dX, 10);
    ExpectBox(s->m_rcControlBounds, 0, 0, 10, 10);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        EXPECT_TRUE(std::isfinite(p->m_dX) && std::isfinite(p->m_dY));
}

}  // namespace subpath_test

// Subpath queries: area, containment, intersection, nearest segment and point, flattening.
#include <gtest/gtest.h>

#include <cmath>

#include "SubpathTestHelpers.h"
#include "geometry/CDV_VrimSubpath.h"

namespace subpath_queries_test {

using namespace subpathtest;

namespace {

std::unique_ptr<CDV_VrimSubpath> Square(double x0, double y0, double size)
{
    // The fifth point repeats the first, so the outline returns to its start as a real segment.
    // The corners run in the direction that the area test below counts as positive.
    return Make({{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}, {x0, y0}}, true);
}

void DeleteAll(std::vector<CDV_VrimPathPoint*>& v)
{
    // The flattening functions fill the vector with points that the caller has to free. Clearing
    // it afterwards lets a test reuse the same vector without holding dead pointers.
    for (CDV_VrimPathPoint* p : v)
        delete p;
    v.clear();
}

}  // namespace

TEST(SubpathQueries, SignedAreaAndReverse)
{
    // The cross products of successive corners add up to 0 + 1 + 1 + 0 = 2, and half of that is
    // the area, 1. The sign depends on the order of the corners, so reversing them gives -1.
    auto s = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_DOUBLE_EQ(s->SignedArea(), 1);
    EXPECT_FALSE(s->IsNegativeArea());
    s->Reverse();
    EXPECT_DOUBLE_EQ(s->SignedArea(), -1);
    // The former last point (0, 1) is now first. The links between the points have to be turned
    // round as well, which is checked next.
    EXPECT_EQ(s->GetFirstPoint()->m_dY, 1);
    ExpectLinked(*s);
    // The area is -1 here, so this call has to reverse the outline, and the next one has to
    // reverse it back.
    s->MakeAreaNonNegative();
    EXPECT_DOUBLE_EQ(s->SignedArea(), 1);
    s->MakeAreaNegative();
    EXPECT_DOUBLE_EQ(s->SignedArea(), -1);
    // Two points enclose nothing, so the result is exactly 0.
    auto two = Make({{0, 0}, {5, 5}});
    EXPECT_EQ(two->SignedArea(), 0);
}

TEST(SubpathQueries, PointInPolygon)
{
    auto sq = Square(0, 0, 10);
    EXPECT_TRUE(sq->PointInPolygon(5, 5));
    EXPECT_FALSE(sq->PointInPolygon(15, 5));
    // Just 0.001 outside the left side is already outside: the test has no tolerance.
    EXPECT_FALSE(sq->PointInPolygon(-0.001, 5));
    CDV_VrimSubpath empty(0);
    EXPECT_FALSE(empty.PointInPolygon(0, 0));
}

TEST(SubpathQueries, LooseContainsAllowsTwentyUnitsOfOverhang)
{
    struct Case
    {
        double overhang;
        bool loose;
        bool contained;
    };
    const Case cases[] = {{0, false, true}, {0, true, true}, {15, true, true}, {25, true, false}, {15, false, false}};
    for (const Case& c : cases) {
        auto outer = Square(0, 0, 100);
        auto inner = Square(10, 10, 80);
        // The stored boxes stick out although the outline lies inside.
        inner->m_rcBounds.minX -= c.overhang + 10;
        // With the inner square starting at x = 10, minX becomes 10 - (overhang + 10) = -overhang.
        // The other three sides are set level with the outer box, so the left side alone decides:
        // -15 is within the 20 units of the loose test, -25 is not, and the strict test refuses
        // -15 too.
        inner->m_rcControlBounds.minX -= c.overhang + 10;
        inner->m_rcBounds.maxX = inner->m_rcControlBounds.maxX = 100;
        inner->m_rcBounds.minY = inner->m_rcControlBounds.minY = 0;
        inner->m_rcBounds.maxY = inner->m_rcControlBounds.maxY = 100;
        EXPECT_EQ(CDV_VrimSubpath::Contains(outer.get(), inner.get(), c.loose), c.contained)
            << c.overhang << (c.loose ? " loose" : "");
        // The call also records its verdict on the inner subpath; a refusal leaves the mark at 0.
        EXPECT_EQ(inner->m_nContainment, c.contained ? CDV_VrimSubpath::kInner : 0);
    }
}

TEST(SubpathQueries, ContainsNeedsAClosedOuterAndInsideVertices)
{
    auto outer = Square(0, 0, 100);
    auto crossing = Make({{50, 50}, {150, 50}});
    // The box is cut down to fit the outer square, so that it cannot be the reason for the
    // refusal. That leaves the vertex at (150, 50), which lies outside.
    crossing->m_rcBounds = {50, 50, 100, 50};
    EXPECT_FALSE(CDV_VrimSubpath::Contains(outer.get(), crossing.get(), true));
    EXPECT_EQ(crossing->m_nContainment, 0);
    // The inner square lies well within the outer one, so the missing closure is what makes the
    // answer false.
    outer->m_bClosed = false;
    auto inner = Square(10, 10, 10);
    EXPECT_FALSE(CDV_VrimSubpath::Contains(outer.get(), inner.get(), false));
    // A B whose flattening has no vertex counts as contained.
    outer->m_bClosed = true;
    auto empty = std::make_unique<CDV_VrimSubpath>(0);
    // The box is placed inside the outer one so that the box check passes. After that no vertex is
    // left that could lie outside.
    empty->m_rcBounds = {10, 10, 10, 10};
    EXPECT_TRUE(CDV_VrimSubpath::Contains(outer.get(), empty.get(), true));
    EXPECT_EQ(empty->m_nContainment, CDV_VrimSubpath::kInner);
}

TEST(SubpathQueries, Intersects)
{
    // The outlines decide, not the areas: a and b cross, c lies wholly inside a without touching
    // its outline, and far is apart from it.
    auto a = Square(0, 0, 10);
    auto b = Square(5, 5, 10);
    auto c = Square(2, 2, 2);
    auto far = Square(50, 50, 2);
    EXPECT_TRUE(CDV_VrimSubpath::Intersects(a.get(), b.get()));
    EXPECT_FALSE(CDV_VrimSubpath::Intersects(a.get(), c.get()));
    EXPECT_FALSE(CDV_VrimSubpath::Intersects(a.get(), far.get()));
}

// A shape flattened once answers the strict containment and the crossing test exactly as the
// tests that flatten it every time, for a curved loop, an open outline and a null shape.
TEST(SubpathQueries, FlattenedOnceAnswersAsFlattenedEachTime)
{
    // A loop with a bulging cubic side: the flattening, not the corners, decides these cases.
    auto loop = Make({{0, 0}, {100, 0}, {160, 30, 'c'}, {160, 70, 'c'}, {100, 100}, {0, 100}, {0, 0}}, true);
    // It has the same straight corners as the loop but is not closed, so it must contain none of
    // the squares below.
    auto open = Make({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    struct Case
    {
        double x, y, size;
        bool contained;  // inside the loop
        bool crossing;   // crosses the loop's outline
    };
    // The cubic side reaches x = (100 + 3 * 160 + 3 * 160 + 100) / 8 = 145 at y = 50. The square
    // from 105 to 125 is therefore inside, though it lies beyond the corners at x = 100. The one
    // from 125 to 145 crosses, because at y = 40 and y = 60 the curve is left of 145.
    const Case cases[] = {
        {10, 10, 20, true, false},   {105, 40, 20, true, false},  {125, 40, 20, false, true},
        {-10, 40, 20, false, true},  {200, 40, 20, false, false}, {40, 40, 150, false, true},
    };
    // Both outlines are flattened here, before the loop, and serve all the cases.
    const CDV_VrimFlatSubpath flatLoop(loop.get());
    const CDV_VrimFlatSubpath flatOpen(open.get());
    for (const Case& c : cases) {
        // The containment test writes its verdict into the square it is given. Two equal squares
        // keep the two results apart, so that they can be compared.
        auto once = Square(c.x, c.y, c.size);
        auto each = Square(c.x, c.y, c.size);
        EXPECT_EQ(CDV_VrimSubpath::Contains(flatLoop, once.get()), c.contained) << c.x << "," << c.y;
        EXPECT_EQ(CDV_VrimSubpath::Contains(loop.get(), each.get(), false), c.contained) << c.x << "," << c.y;
        EXPECT_EQ(once->m_nContainment, each->m_nContainment);
        EXPECT_EQ(once->m_nContainment, c.contained ? CDV_VrimSubpath::kInner : 0);
        EXPECT_EQ(CDV_VrimSubpath::Intersects(once.get(), flatLoop), c.crossing) << c.x << "," << c.y;
        EXPECT_EQ(CDV_VrimSubpath::Intersects(each.get(), loop.get()), c.crossing) << c.x << "," << c.y;
        EXPECT_FALSE(CDV_VrimSubpath::Contains(flatOpen, once.get()));
        // The table has no column for crossing the open outline; what counts is that both ways of
        // asking agree.
        EXPECT_EQ(CDV_VrimSubpath::Intersects(once.get(), flatOpen),
                  CDV_VrimSubpath::Intersects(once.get(), open.get()));
    }
    // A null subpath gives an empty point list, and both tests then answer false.
    const CDV_VrimFlatSubpath none(nullptr);
    auto square = Square(10, 10, 20);
    EXPECT_TRUE(none.GetPoints().empty());
    EXPECT_FALSE(CDV_VrimSubpath::Contains(none, square.get()));
    EXPECT_FALSE(CDV_VrimSubpath::Intersects(square.get(), none));
}

TEST(SubpathQueries, NearestSegment)
{
    auto s = Make({{0, 0}, {10, 0}, {10, 3, 'c'}, {10, 7, 'c'}, {10, 10}});
    CDV_VrimSegmentHit hit;
    double d = -1;
    // A generous tolerance ends the search at the first segment.
    EXPECT_TRUE(s->NearestSegment(&hit, &d, 12, 5, 100));
    // From (12, 5) the nearest point of the first line is its end (10, 0), at a distance of sqrt(2
    // * 2 + 5 * 5), about 5.39. That is below 100, so the nearer cubic is not looked at.
    EXPECT_EQ(hit.isCurve, 0);
    EXPECT_EQ(hit.start, s->GetPoint(0));
    EXPECT_NEAR(d, std::sqrt(4 + 25), 1e-9);
    // A tight tolerance finds the cubic.
    EXPECT_TRUE(s->NearestSegment(&hit, &d, 12, 5, 0.5));
    // The cubic is 2 away, which is more than the tolerance of 0.5, and the call still succeeds.
    // The tolerance decides when to stop searching early; it is no limit on the result.
    EXPECT_EQ(hit.isCurve, 1);
    EXPECT_EQ(hit.control1, s->GetPoint(2));
    EXPECT_EQ(hit.end, s->GetLastPoint());
    // All four points of the cubic have x = 10, so it runs straight down, and y at its middle is
    // (0 + 3 * 3 + 3 * 7 + 10) / 8 = 5.
    EXPECT_NEAR(hit.x, 10, 1e-6);
    EXPECT_NEAR(hit.y, 5, 1e-6);
    EXPECT_NEAR(d, 2, 1e-6);
    // A single point forms no segment, so there is no hit to report, and null outputs are accepted
    // here.
    auto lone = Make({{1, 1}});
    EXPECT_FALSE(lone->NearestSegment(nullptr, nullptr, 0, 0, 1));
}

TEST(SubpathQueries, HitTestOutline)
{
    auto s = Make({{0, 0}, {10, 0}, {10, 10}});
    CDV_VrimSegmentHit hit;
    // The point (5, 1) is 1 away from the first line, within the tolerance of 2, so the hit names
    // the segment that ends at point 1.
    EXPECT_TRUE(s->HitTestOutline(&hit, 0, 5, 1, 0.5, 2));
    EXPECT_EQ(hit.end, s->GetPoint(1));
    // Scale 0.5 accepts up to 1.5 times the tolerance on the final check.
    EXPECT_TRUE(s->HitTestOutline(nullptr, 0, 5, 2.9, 0.5, 2));
    // The limit at this scale is 2 * 1.5 = 3, which lies between the 2.9 above and this 3.1.
    EXPECT_FALSE(s->HitTestOutline(nullptr, 0, 5, 3.1, 0.5, 2));
    // At scale 1 nothing is added to the tolerance, so the 2.9 accepted at scale 0.5 is now
    // refused.
    EXPECT_FALSE(s->HitTestOutline(nullptr, 0, 5, 2.9, 1, 2));
    // Flag 4 ignores the segment that ends at the last point.
    EXPECT_TRUE(s->HitTestOutline(nullptr, 0, 11, 5, 1, 2));
    // (11, 5) is 1 away from the last segment but about 5.1 from the first, so nothing is in reach
    // once the last one is ignored.
    EXPECT_FALSE(s->HitTestOutline(nullptr, 4, 11, 5, 1, 2));
    // With flag 1 an inner subpath gives no hit, even for (5, 0), which lies right on its outline.
    s->m_nContainment = CDV_VrimSubpath::kInner;
    EXPECT_FALSE(s->HitTestOutline(nullptr, 1, 5, 0, 1, 2));
}

TEST(SubpathQueries, NearestPointAlong)
{
    auto s = Make({{0, 0}, {10, 0}, {10, 10}});
    CDV_Point n;
    double d2 = -1, along = -1;
    // The nearest point is on the second segment. The distance comes back squared, 2 * 2 = 4, and
    // the length along the path is the whole first segment plus the part of the second: 10 + 4 =
    // 14.
    EXPECT_TRUE(CDV_VrimSubpath::NearestPointAlong(s->m_vecPoints, {12, 4}, n, d2, &along));
    EXPECT_EQ(n, CDV_Point(10, 4));
    EXPECT_DOUBLE_EQ(d2, 4);
    EXPECT_DOUBLE_EQ(along, 14);
    // A zero-length segment does not count as a hit at distance 0.
    auto dup = Make({{0, 0}, {0, 0}, {10, 0}});
    EXPECT_TRUE(CDV_VrimSubpath::NearestPointAlong(dup->m_vecPoints, {5, 3}, n, d2, nullptr));
    EXPECT_EQ(n, CDV_Point(5, 0));
    EXPECT_DOUBLE_EQ(d2, 9);
    // Without points there is no segment, and the call returns false.
    EXPECT_FALSE(CDV_VrimSubpath::NearestPointAlong({}, {0, 0}, n, d2, nullptr));
    // The farthest vertex from the origin is (10, 10), and this distance is a plain one, not
    // squared.
    EXPECT_DOUBLE_EQ(CDV_VrimSubpath::FarthestDistance(s->m_vecPoints, 0, 0), std::sqrt(200));
}

TEST(SubpathQueries, ResamplingAShortSegmentEmitsNothing)
{
    auto s = Make({{0, 0}, {0.02, 0}});
    std::unique_ptr<CDV_VrimSubpath> r(s->FlattenCurrent(true, 0.03, 1));
    ASSERT_TRUE(r);
    // The segment of 0.02 is shorter than the step of 0.03, so the start point is all that
    // remains. Without resampling its end is kept, as the next check shows.
    EXPECT_EQ(r->GetPointCount(), 1);
    std::unique_ptr<CDV_VrimSubpath> plain(s->FlattenCurrent(false, 0.03, 1));
    EXPECT_EQ(plain->GetPointCount(), 2);
    // A longer segment is cut every step, its end emitted too.
    auto t = Make({{0, 0}, {0.1, 0}});
    std::unique_ptr<CDV_VrimSubpath> cuts(t->FlattenAtBase(true, 0.03, 2));
    // The step is measured before the scale of 2 is applied. Cuts at 0.03, 0.06 and 0.09 and the
    // end at 0.1 come out as 0.06, 0.12, 0.18 and 0.2; with the start that makes five points.
    ASSERT_EQ(cuts->GetPointCount(), 5);
    EXPECT_NEAR(cuts->GetPoint(1)->m_dX, 0.06, 1e-12);
    EXPECT_NEAR(cuts->GetLastPoint()->m_dX, 0.2, 1e-12);
    CDV_VrimSubpath empty(0);
    // A subpath without points yields null and not an empty subpath, so a caller has to check the
    // result.
    EXPECT_EQ(empty.FlattenAtBase(true, 1, 1), nullptr);
}

TEST(SubpathQueries, FlattenVariants)
{
    auto s = Make({{0, 0}, {0, 10, 'c'}, {10, 10, 'c'}, {10, 0}, {20, 0}}, false);
    // A mark that flattening has to carry over to the new subpath.
    s->m_nContainment = 1;
    std::unique_ptr<CDV_VrimSubpath> cur(s->FlattenCurrent(false, 1, 1));
    EXPECT_EQ(cur->m_nContainment, 1);
    EXPECT_GT(cur->GetPointCount(), 10);
    EXPECT_EQ(cur->GetLastPoint()->m_dX, 20);
    for (const CDV_VrimPathPoint* p : cur->m_vecPoints)
        EXPECT_TRUE(p->IsAnchor());

    std::vector<CDV_VrimPathPoint*> v;
    const double len = s->FlattenToVector(v, false, 5, 1);
    // The curve is longer than its chord of 10, and the line after it adds 10 more.
    EXPECT_GT(len, 10 + 10);
    EXPECT_EQ(v.back()->m_dX, 20);
    DeleteAll(v);

    // A cubic shorter than the step emits only its end point.
    auto small = Make({{0, 0}, {1, 1, 'c'}, {2, 1, 'c'}, {3, 0}});
    small->FlattenToVector(v, false, 5, 1);
    // The start and the end of the cubic. Its inside is skipped because the whole curve is shorter
    // than the step of 5.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1]->m_dX, 3);
    DeleteAll(v);

    // Straight cubics and short lines: ends within 0.5 are dropped.
    auto straight = Make({{0, 0}, {0, 0, 'c'}, {10, 0, 'c'}, {10, 0}, {10.3, 0}});
    // The control points lie on the ends, so the cubic counts as a line of length 10. The last
    // line is 0.3 long, so its end is dropped and its length is not added either.
    EXPECT_DOUBLE_EQ(straight->FlattenToVector(v, false, 5, 1), 10);
    EXPECT_EQ(v.size(), 2u);
    DeleteAll(v);

    std::vector<CDV_VrimPathPoint*> base;
    // Shifts the base position away from the current one, so that the result shows which of the
    // two was read: the first point must come out at y = 100 and not at 0.
    for (CDV_VrimPathPoint* p : s->m_vecPoints)
        p->m_dBaseY = p->m_dY + 100;
    CDV_VrimSubpath::FlattenPointsAtBase(s->m_vecPoints, base, 5, 1);
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(base.front()->m_dY, 100);
    EXPECT_EQ(base.back()->m_dX, 20);
    DeleteAll(base);

    // This form replaces the subpath's own points, so the links have to be rebuilt, and it leaves
    // the length in m_dLength.
    s->FlattenInPlace(false, 5, 1);
    EXPECT_GT(s->m_dLength, 20);
    ExpectLinked(*s);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        EXPECT_TRUE(p->IsAnchor());
}

TEST(SubpathQueries, EvaluateCubic)
{
    CDV_Point out;
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x = (3 * 10 + 10) / 8 = 5 and y = (3
    // * 10 + 3 * 10) / 8 = 7.5.
    CDV_VrimSubpath::EvaluateCubic(out, {0, 0}, {0, 10}, {10, 10}, {10, 0}, 0.5);
    EXPECT_DOUBLE_EQ(out.x, 5);
    EXPECT_DOUBLE_EQ(out.y, 7.5);
}

TEST(SubpathQueries, SimplifyRefitsADensePolylineWithCubics)
{
    CDV_VrimSubpath s(0);
    // Forty steps along a half circle of radius 50 give 41 points, from (50, 0) to (-50, 0). The
    // first point goes in through its own call, since it has no predecessor to be joined to.
    for (int i = 0; i <= 40; ++i) {
        const double a = i * 3.141592653589793 / 40;
        CDV_VrimPathPoint* p = new CDV_VrimPathPoint(50 * std::cos(a), 50 * std::sin(a));
        if (i == 0)
            s.AppendFirstPoint(p);
        else
            s.AppendPolylinePoint(p);
    }
    ASSERT_TRUE(s.SimplifySubpath());
    EXPECT_LT(s.GetPointCount(), 41);
    // A control point right after the start shows that the first piece is now a cubic. The ends of
    // the outline must stay where they were.
    EXPECT_TRUE(s.GetPoint(1)->IsControlPoint());
    EXPECT_NEAR(s.GetFirstPoint()->m_dX, 50, 1e-9);
    EXPECT_NEAR(s.GetLastPoint()->m_dX, -50, 1e-6);
    ExpectLinked(s);
    CDV_VrimSubpath empty(0);
    EXPECT_FALSE(empty.SimplifySubpath());
}

}  // namespace subpath_queries_test

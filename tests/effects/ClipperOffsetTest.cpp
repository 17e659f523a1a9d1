// Offsets of objects through Clipper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "effects/CDV_ClipperOffset.h"
#include "EffectsTestSupport.h"

namespace clipper_offset_test {

using namespace effectstest;

namespace {

// Distance from a point to the boundary of the axis-aligned square [0, s]², for points outside.
double DistanceOutsideSquare(double x, double y, double s)
{
    const double dx = std::max({0.0 - x, 0.0, x - s});
    const double dy = std::max({0.0 - y, 0.0, y - s});
    return std::hypot(dx, dy);
}

}  // namespace

TEST(ClipperOffset, MiterOffsetOfASquareGrowsEachSide)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
    ClipperShapeParams params;
    params.simplifyResult = 0;
    params.joinKind = 2;
    params.miterLimit = 10.0;
    params.distance = 1.0;
    std::unique_ptr<CDV_VrimObject> grown(OffsetObjectWithClipper(square.get(), params));
    ASSERT_NE(grown, nullptr);
    ASSERT_EQ(grown->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_VrimSubpath* s = grown->GetOwnPathList().GetSubpath(0);
    EXPECT_TRUE(s->m_bClosed);
    EXPECT_EQ(s->GetAnchorCount(), 4);
    const CDV_Box2d box = PointBox(grown.get());
    EXPECT_DOUBLE_EQ(box.minX, -1.0);
    EXPECT_DOUBLE_EQ(box.minY, -1.0);
    EXPECT_DOUBLE_EQ(box.maxX, 11.0);
    EXPECT_DOUBLE_EQ(box.maxY, 11.0);
    EXPECT_NEAR(PolygonArea(s), 144.0, 1e-9);
}

TEST(ClipperOffset, RoundCornersStayWithinTheArcTolerance)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
    ClipperShapeParams params;
    params.simplifyResult = 0;
    params.joinKind = 1;
    std::unique_ptr<CDV_VrimObject> grown(OffsetObjectWithClipper(square.get(), params));
    ASSERT_NE(grown, nullptr);
    const CDV_VrimSubpath* s = grown->GetOwnPathList().GetSubpath(0);
    EXPECT_GT(s->GetAnchorCount(), 8);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        EXPECT_NEAR(DistanceOutsideSquare(p->m_dX, p->m_dY, 10.0), 1.0, 0.0025 + 0.0071);
}

TEST(ClipperOffset, OpenLineGivesARectangleWithButtEnds)
{
    std::unique_ptr<CDV_VrimObject> line(NewPolylineShape({{{0, 0}, {10, 0}}}, false));
    ClipperShapeParams params;
    params.simplifyResult = 0;
    std::unique_ptr<CDV_VrimObject> band(OffsetObjectWithClipper(line.get(), params));
    ASSERT_NE(band, nullptr);
    const CDV_Box2d box = PointBox(band.get());
    EXPECT_DOUBLE_EQ(box.minX, 0.0);
    EXPECT_DOUBLE_EQ(box.maxX, 10.0);
    EXPECT_DOUBLE_EQ(box.minY, -1.0);
    EXPECT_DOUBLE_EQ(box.maxY, 1.0);
    EXPECT_NEAR(SumOfAreas(band.get()), 20.0, 1e-9);
}

TEST(ClipperOffset, ModeTwoGivesTheBandAroundACircle)
{
    std::unique_ptr<CDV_VrimObject> circle(NewCircle(0, 0, 5));
    for (int simplify = 0; simplify < 2; ++simplify) {
        ClipperShapeParams params;
        params.simplifyResult = static_cast<uint8_t>(simplify);
        params.offsetMode = 2;
        params.joinKind = 1;
        std::unique_ptr<CDV_VrimObject> band(OffsetObjectWithClipper(circle.get(), params));
        ASSERT_NE(band, nullptr);
        const CDV_VrimPathList& list = band->GetOwnPathList();
        ASSERT_EQ(list.GetSubpathCount(), 2);
        double lo, hi;
        RadiusRange(list.GetSubpath(0), 0, 0, lo, hi);
        EXPECT_NEAR(lo, 6.0, 0.02);
        EXPECT_NEAR(hi, 6.0, 0.02);
        RadiusRange(list.GetSubpath(1), 0, 0, lo, hi);
        EXPECT_NEAR(lo, 4.0, 0.02);
        EXPECT_NEAR(hi, 4.0, 0.02);
    }
}

TEST(ClipperOffset, ModeOneAddsTheObjectsOwnSubpaths)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
    ClipperShapeParams params;
    params.simplifyResult = 0;
    params.offsetMode = 1;
    std::unique_ptr<CDV_VrimObject> r(OffsetObjectWithClipper(square.get(), params));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetOwnPathList().GetSubpathCount(), 2);
    EXPECT_NEAR(PolygonArea(r->GetOwnPathList().GetSubpath(1)), 100.0, 1e-9);
}

TEST(ClipperOffset, ShrinkingAwayGivesNull)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 2, 2));
    ClipperShapeParams params;
    params.distance = -1.5;
    EXPECT_EQ(OffsetObjectWithClipper(square.get(), params), nullptr);
    EXPECT_EQ(OffsetObjectWithClipper(nullptr, params), nullptr);
    std::unique_ptr<CDV_VrimObject> empty(CDV_VrimObjectShape::Create());
    params.distance = 1.0;
    EXPECT_EQ(OffsetObjectWithClipper(empty.get(), params), nullptr);
}

TEST(ClipperOffset, PreparedInputsOfTwoRectanglesAreOneOutline)
{
    std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
    std::unique_ptr<CDV_VrimObject> b(NewRect(5, 5, 15, 15));
    a->m_vecIdListA = {1};
    b->m_vecIdListA = {2};
    b->m_vecIdListB = {5};
    ClipperShapeParams params;
    params.simplifyResult = 0;
    ClipperLib::Paths closed, open;
    std::vector<uint32_t> idsA, idsB;
    EXPECT_FALSE(PrepareOffsetInputs({}, params, closed, open, idsA, idsB));
    ASSERT_TRUE(PrepareOffsetInputs({a.get(), b.get()}, params, closed, open, idsA, idsB));
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(idsA, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(idsB, (std::vector<uint32_t>{5}));

    std::unique_ptr<CDV_VrimObject> r(OffsetClipperPaths(closed, open, idsA, idsB, params));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_vecIdListA.Get(), idsA);
    const CDV_Box2d box = PointBox(r.get());
    EXPECT_DOUBLE_EQ(box.minX, -1.0);
    EXPECT_DOUBLE_EQ(box.maxY, 16.0);

    // One object alone.
    std::vector<uint32_t> oneA, oneB;
    ASSERT_TRUE(PrepareOffsetInputs({b.get()}, params, closed, open, oneA, oneB));
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(oneB, (std::vector<uint32_t>{5}));
}

TEST(ClipperOffset, UnionOffsetAcceptsOpenPaths)
{
    std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
    a->GetOwnPathList().AddSubpath(NewPolyline({{0, 20}, {10, 20}}, false));
    std::unique_ptr<CDV_VrimObject> b(NewRect(5, 5, 15, 15));
    std::unique_ptr<CDV_VrimObject> c(NewRect(14, 0, 20, 6));
    ClipperShapeParams params;
    params.simplifyResult = 0;
    std::unique_ptr<CDV_VrimObject> r(OffsetUnionWithClipper({a.get(), b.get(), c.get()}, params));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_Box2d box = PointBox(r.get());
    EXPECT_DOUBLE_EQ(box.minX, -1.0);
    EXPECT_DOUBLE_EQ(box.maxX, 21.0);
    EXPECT_DOUBLE_EQ(box.maxY, 16.0);
    EXPECT_EQ(OffsetUnionWithClipper({}, params), nullptr);
}

TEST(ClipperOffset, PolylineRing)
{
    ClipperShapeParams params;
    params.simplifyResult = 0;
    params.distance = 1.0;
    std::unique_ptr<CDV_VrimObject> r(OffsetPolylineWithClipper({{0, 0}, {1000, 0}, {1000, 1000}}, params));
    ASSERT_NE(r, nullptr);
    EXPECT_GT(PointBox(r.get()).maxX, 10.0);
    EXPECT_EQ(OffsetPolylineWithClipper({{0, 0}, {1000, 0}, {2000, 0}}, params), nullptr);
}

TEST(ClipperOffset, DensePathsAreThinnedWithinTheToleranceAndShortOnesKept)
{
    // A ring of 2,000 points on a circle of radius 400 (Clipper units are hundredths).
    ClipperLib::Path ring;
    for (int i = 0; i < 2000; ++i) {
        const double a = 2.0 * M_PI * i / 2000;
        ring.emplace_back(static_cast<ClipperLib::cInt>(std::lround(40000.0 * std::cos(a))),
                          static_cast<ClipperLib::cInt>(std::lround(40000.0 * std::sin(a))));
    }
    ClipperLib::Path shortRing(ring.begin(), ring.begin() + kOffsetDensePoints);
    ClipperLib::Paths paths{ring, shortRing};
    ThinDenseClipperPaths(paths, true, 0.05);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], shortRing);
    ASSERT_LT(paths[0].size(), ring.size() / 4);
    ASSERT_GE(paths[0].size(), 3u);
    EXPECT_EQ(paths[0].front(), ring.front());
    // Every kept point is one of the ring's, and every point of the ring lies within 0.05 units
    // (5 Clipper units) of the thinned outline.
    size_t next = 0;
    for (const ClipperLib::IntPoint& p : paths[0]) {
        while (next < ring.size() && !(ring[next] == p))
            ++next;
        ASSERT_LT(next, ring.size());
    }
    double worst = 0.0;
    for (const ClipperLib::IntPoint& q : ring) {
        double best = 1e300;
        for (size_t i = 0; i < paths[0].size(); ++i) {
            const ClipperLib::IntPoint& a = paths[0][i];
            const ClipperLib::IntPoint& b = paths[0][(i + 1) % paths[0].size()];
            const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
            const double len2 = dx * dx + dy * dy;
            double t = len2 > 0 ? ((q.X - a.X) * dx + (q.Y - a.Y) * dy) / len2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(a.X + t * dx - q.X, a.Y + t * dy - q.Y));
        }
        worst = std::max(worst, best);
    }
    EXPECT_LE(worst, 5.0);
    EXPECT_GT(worst, 1.0);

    // An open line keeps both ends.
    ClipperLib::Paths lines{ClipperLib::Path()};
    for (int i = 0; i <= 500; ++i)
        lines[0].emplace_back(i * 10, (i % 2) * 2);
    ThinDenseClipperPaths(lines, false, 0.05);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0].front(), ClipperLib::IntPoint(0, 0));
    EXPECT_EQ(lines[0].back(), ClipperLib::IntPoint(5000, 0));
}

}  // namespace clipper_offset_test

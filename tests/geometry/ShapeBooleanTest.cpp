// Boolean operations on clean shapes.
#include "ShapeTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace shape_boolean_test {

using namespace shapetest;

// Square A = [0,10]², square B = [5,15]².
TEST(ShapeBoolean, TwoOverlappingSquares)
{
    // The edge counts come from corners: the union keeps three corners of each square plus the two
    // crossings, 8 in all; the difference has three corners of A, the two crossings and B's corner
    // (5,5), 6; exclusion is two L shapes of 6. Areas follow from 100 + 100 and the 25 overlap.
    // The last row passes the bare number 4 and expects the union's figures.
    struct Case
    {
        int operation;
        int edges;
        double area;
        std::vector<std::pair<double, double>> inside;
        std::vector<std::pair<double, double>> outside;
    } cases[] = {
        {kOpUnite, 8, 175.0, {{2, 2}, {7, 7}, {12, 12}}, {{12, 2}, {2, 12}}},
        {kOpIntersect, 4, 25.0, {{7, 7}}, {{2, 2}, {12, 12}}},
        {kOpSubtract, 6, 75.0, {{2, 2}, {8, 2}, {2, 8}}, {{7, 7}, {12, 12}}},
        {kOpExclude, 12, 150.0, {{2, 2}, {12, 12}}, {{7, 7}, {12, 2}}},
        {4, 8, 175.0, {{2, 2}, {7, 7}, {12, 12}}, {{12, 2}, {2, 12}}},
    };
    for (const Case& c : cases)
    {
        // Sources are rebuilt for each case, since BuildBoolean strips work arrays from both
        // operands.
        Shape a, b;
        CleanRings(a, {Rect(0, 0, 10, 10)});
        CleanRings(b, {Rect(5, 5, 15, 15)});
        Shape result;
        ASSERT_EQ(result.BuildBoolean(&a, &b, c.operation), kShapeOk) << c.operation;
        EXPECT_EQ(result.m_kind, kShapeClean);
        EXPECT_EQ(result.EdgeCount(), c.edges) << c.operation;
        EXPECT_DOUBLE_EQ(Area(result), c.area) << c.operation;
        EXPECT_TRUE(result.IsBalanced(true));
        for (auto p : c.inside)
            EXPECT_TRUE(Inside(result, p.first, p.second)) << c.operation << " " << p.first;
        for (auto p : c.outside)
            EXPECT_FALSE(Inside(result, p.first, p.second)) << c.operation << " " << p.first;
        // Both sources lose their work arrays.
        EXPECT_FALSE(a.HasFlags(kHasPointWork));
        EXPECT_FALSE(b.HasFlags(kHasSweepInput));
    }
}

TEST(ShapeBoolean, ExclusionGivesTwoLShapesMeetingAtTheCrossings)
{
    Shape a, b;
    CleanRings(a, {Rect(0, 0, 10, 10)});
    CleanRings(b, {Rect(5, 5, 15, 15)});
    Shape result;
    ASSERT_EQ(result.BuildBoolean(&a, &b, kOpExclude), kShapeOk);
    for (int i = 0; i < result.PointCount(); i++)
    {
        const ShapePoint& p = result.Point(i);
        if ((p.x == 10 && p.y == 5) || (p.x == 5 && p.y == 10))
        {
            // Each L shape has a corner at both crossings, so two edges of one and two of the
            // other meet in a single point.
            EXPECT_EQ(p.TotalDegree(), 4);
        }
    }
}

TEST(ShapeBoolean, SubtractingAnIdenticalCopyLeavesNoEdges)
{
    // Two separate objects are needed even for equal geometry: passing one shape as both operands
    // is refused.
    Shape a, b;
    CleanRings(a, {Rect(0, 0, 10, 10)});
    CleanRings(b, {Rect(0, 0, 10, 10)});
    Shape result;
    EXPECT_EQ(result.BuildBoolean(&a, &b, kOpSubtract), kShapeOk);
    EXPECT_EQ(result.EdgeCount(), 0);
    // Four rather than eight, because coinciding corners of the two squares merge into one point.
    EXPECT_EQ(result.PointCount(), 4); // the snapped points stay
}

TEST(ShapeBoolean, SquaresSharingASideUniteIntoOneContour)
{
    Shape a, b;
    CleanRings(a, {Rect(0, 0, 10, 10)});
    CleanRings(b, {Rect(10, 0, 20, 10)});
    Shape result;
    ASSERT_EQ(result.BuildBoolean(&a, &b, kOpUnite), kShapeOk);
    // The common side x = 10 disappears, but its ends (10,0) and (10,10) stay as vertices, so top
    // and bottom are two edges each: 2 + 2 + 2 = 6. Straight runs are not joined.
    EXPECT_EQ(result.EdgeCount(), 6);
    EXPECT_DOUBLE_EQ(Area(result), 200.0);
}

TEST(ShapeBoolean, RefusedInputs)
{
    Shape a, b;
    CleanRings(a, {Rect(0, 0, 10, 10)});
    CleanRings(b, {Rect(5, 5, 15, 15)});
    Shape result;
    // This point is a marker that shows whether a refused call has touched the result.
    result.NewPoint(1, 2);
    EXPECT_EQ(result.BuildBoolean(&a, &a, kOpUnite), kShapeBadInput);
    EXPECT_EQ(result.PointCount(), 1); // untouched
    EXPECT_EQ(result.BuildBoolean(nullptr, &b, kOpUnite), kShapeBadInput);
    EXPECT_EQ(result.BuildBoolean(&a, &result, kOpUnite), kShapeBadInput);

    Shape raw;
    AddRing(raw, Rect(0, 0, 3, 3));
    EXPECT_EQ(result.BuildBoolean(&a, &raw, kOpUnite), kShapeBadInput);
    // The marker is gone by now, so kShapeBadInput does not promise an unchanged result.
    EXPECT_EQ(result.PointCount(), 0);
    EXPECT_EQ(result.BuildBoolean(&raw, &b, kOpIntersect), kShapeBadInput);
}

TEST(ShapeBoolean, AnEmptyOperand)
{
    // A union with an empty shape keeps the other shape whole; an intersection is empty.
    struct Case
    {
        int operation;
        bool emptyFirst;
        double area;
    } cases[] = {{kOpUnite, false, 100.0},    {kOpUnite, true, 100.0},   {kOpIntersect, false, 0.0},
                 {kOpSubtract, false, 100.0}, {kOpSubtract, true, 0.0},  {kOpExclude, true, 100.0}};
    for (const Case& c : cases)
    {
        // The empty shape is never cleaned, yet it is accepted as an operand, unlike the raw ring
        // in RefusedInputs.
        Shape full, empty;
        CleanRings(full, {Rect(0, 0, 10, 10)});
        Shape result;
        Shape* a = c.emptyFirst ? &empty : &full;
        Shape* b = c.emptyFirst ? &full : &empty;
        EXPECT_EQ(result.BuildBoolean(a, b, c.operation), kShapeOk);
        EXPECT_DOUBLE_EQ(Area(result), c.area) << c.operation << " " << c.emptyFirst;
    }
}

// Random clean shapes, many sharing vertices: every operation selects exactly the points
// its set formula selects.
TEST(ShapeBoolean, RandomShapesMatchTheSetFormulas)
{
    // The fixed seed repeats the same sequence on each run; adding, removing or reordering a draw
    // changes the shapes that follow.
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> coordinate(0, 100);
    std::uniform_int_distribution<int> pick(0, 7);
    // Counts the edges crossed to the right of (x, y) without regard to direction, so only odd or
    // even matters. The half-open test on y counts a vertex at that height once and skips level
    // edges, which also keeps the division away from zero.
    auto winding = [](const std::vector<Ring>& rings, double x, double y) {
        int w = 0;
        for (const Ring& r : rings)
            for (size_t k = 0; k < r.size(); k++)
            {
                auto p = r[k];
                auto q = r[(k + 1) % r.size()];
                if ((p.second > y) != (q.second > y) &&
                    p.first + (y - p.second) * (q.first - p.first) / (q.second - p.second) > x)
                    w++;
            }
        return w;
    };
    int failures = 0;
    for (int iter = 0; iter < 120; iter++)
    {
        // Shared rings draw from one pool of multiples of 10, so both operands can have common
        // vertices, overlapping edges and repeated points.
        bool shared = iter % 2 == 0;
        std::vector<std::pair<double, double>> pool;
        for (int k = 0; k < 8; k++)
            pool.emplace_back(std::round(coordinate(rng) / 10) * 10, std::round(coordinate(rng) / 10) * 10);
        auto make = [&](int count) {
            std::vector<Ring> rings;
            for (int r = 0; r < count; r++)
            {
                Ring ring;
                // The bound is drawn again at each check. It lies between 3 and 7, so a ring gets
                // at least 3 and at most 7 points.
                for (int k = 0; k < 3 + pick(rng) % 5; k++)
                    ring.push_back(shared ? pool[static_cast<size_t>(pick(rng))]
                                          : std::make_pair(coordinate(rng), coordinate(rng)));
                rings.push_back(ring);
            }
            return rings;
        };
        std::vector<Ring> ra = make(1 + iter % 2);
        std::vector<Ring> rb = make(1 + (iter / 2) % 2);
        int operation = iter % 4;
        Shape a, b;
        CleanRings(a, ra);
        CleanRings(b, rb);
        Shape result;
        bool ok = result.BuildBoolean(&a, &b, operation) == kShapeOk && result.IsBalanced(true);
        // The first mismatch ends the sampling, so an iteration adds at most one failure.
        for (int s = 0; ok && s < 150; s++)
        {
            double x = coordinate(rng), y = coordinate(rng);
            // Stay clear of every edge.
            bool near = false;
            for (const auto* rings : {&ra, &rb})
                for (const Ring& r : *rings)
                    for (size_t k = 0; k < r.size() && !near; k++)
                    {
                        auto p = r[k];
                        auto q = r[(k + 1) % r.size()];
                        double dx = q.first - p.first, dy = q.second - p.second;
                        double len = dx * dx + dy * dy;
                        // Here len is the squared length; a repeated pool point makes it 0, and t
                        // = 0 then measures to that point.
                        double t = len > 0 ? ((x - p.first) * dx + (y - p.second) * dy) / len : 0;
                        // Clamping keeps the nearest point on the edge: for (0,0) to (10,0) and
                        // sample (12,0), t = 1.2 becomes 1 and the distance is 2.
                        t = std::max(0.0, std::min(1.0, t));
                        near = std::hypot(p.first + t * dx - x, p.second + t * dy - y) < 0.2;
                    }
            if (near)
                continue;
            // Odd counts as inside, so a spot covered by both rings of one operand is outside it.
            bool ia = winding(ra, x, y) % 2 != 0;
            bool ib = winding(rb, x, y) % 2 != 0;
            bool expected = operation == kOpUnite       ? (ia || ib)
                            : operation == kOpIntersect ? (ia && ib)
                            : operation == kOpSubtract  ? (ia && !ib)
                                                        : (ia != ib);
            ok = Inside(result, x, y) == expected;
        }
        if (!ok)
            failures++;
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace shape_boolean_test

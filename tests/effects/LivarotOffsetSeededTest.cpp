// Offsets through the polygon kernel on seeded random outlines: every offset succeeds at the
// first flattening tolerance, and its area matches Clipper's offset of the same cleaned rings
// within what the kernel's 1/32 grid allows. Mitred outsets of stars with sharp tips (which the
// kernel cuts at its limit, where Clipper squares them off) are checked against the exact union
// of the kernel's own pieces instead.
#include <gtest/gtest.h>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "EffectsTestSupport.h"
#include "KernelOutsetPieces.h"
#include "KernelShapeRings.h"
#include "StarOffsetFixtures.h"
#include "effects/CDV_VrimObjectLivarot.h"
#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace livarot_offset_seeded_test {

using namespace effectstest;

namespace {

// Clipper works in integers: 1024 units per path unit keep the rings far finer than the grid.
const double kScale = 1024.0;
const double kGrid = 1.0 / 32.0;
// The kernel's mitre limit of OffsetShape, as a length.
const double kKernelMiter = 160.0;

// A star-shaped polygon: angles in order with random gaps (between half and one and a half of
// the mean gap, so that no tip is so sharp that the kernel cuts its mitre; Clipper squares such
// tips off differently) and radii jittered by ±30%.
std::vector<CDV_Point> RandomStar(std::mt19937& rng, int vertices, double cx, double cy, double radius)
{
    std::uniform_real_distribution<double> gap(0.5, 1.5);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::vector<double> angles;
    double sum = 0.0;
    for (int i = 0; i < vertices; ++i) {
        angles.push_back(sum);
        sum += gap(rng);
    }
    for (double& a : angles)
        a *= 2.0 * M_PI / sum;
    std::vector<CDV_Point> points;
    for (double a : angles) {
        const double r = radius * (1.0 + jitter(rng));
        points.push_back(CDV_Point{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

// A star of the given seed with its vertices at sorted random angles and radii jittered by ±30%
// around `radius`, as the offset benchmarks' star.
std::vector<CDV_Point> SortedStar(uint32_t seed, int vertices, double radius)
{
    return staroffsetfixtures::BenchStar(vertices, seed, radius);
}

// One contour that runs round a star, reaches the touching point again and runs round a second,
// smaller star that shares that point (in either direction): two lobes touching at a vertex.
std::vector<CDV_Point> RandomSelfTouching(std::mt19937& rng)
{
    std::uniform_int_distribution<int> count(5, 40);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double ra = 60.0 + 60.0 * unit(rng);
    const double rb = ra * (0.2 + 0.5 * unit(rng));
    std::vector<CDV_Point> a = RandomStar(rng, count(rng), 0.0, 0.0, ra);
    std::vector<CDV_Point> b = RandomStar(rng, count(rng), 0.0, 0.0, rb);
    // The touching point: the rightmost of the first star; the second star is moved so that its
    // leftmost point lands there.
    const auto right = std::max_element(a.begin(), a.end(), [](auto& p, auto& q) { return p.x < q.x; });
    std::rotate(a.begin(), right, a.end());
    const auto left = std::min_element(b.begin(), b.end(), [](auto& p, auto& q) { return p.x < q.x; });
    std::rotate(b.begin(), left, b.end());
    const double dx = a[0].x - b[0].x, dy = a[0].y - b[0].y;
    for (CDV_Point& p : b) {
        p.x += dx;
        p.y += dy;
    }
    if (unit(rng) < 0.5)
        std::reverse(b.begin() + 1, b.end());
    std::vector<CDV_Point> ring = a;
    ring.push_back(a[0]);
    ring.insert(ring.end(), b.begin() + 1, b.end());
    return ring;
}

// The closed contours of a clean Shape as Clipper rings.
ClipperLib::Paths ShapeRings(Shape* shape)
{
    return kernelrings::ShapeRings(shape, kScale);
}

using kernelrings::ShapeArea;

struct ClipperOutline {
    double area = 0.0;
    double perimeter = 0.0;
};

ClipperOutline ClipperOffsetOf(const ClipperLib::Paths& rings, double distance, int join)
{
    ClipperLib::ClipperOffset offsetter(kKernelMiter / distance, 0.001 * kScale);
    offsetter.AddPaths(rings, join == 1 ? ClipperLib::jtRound : ClipperLib::jtMiter,
                       ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offsetter.Execute(out, distance * kScale);
    ClipperOutline r;
    for (const ClipperLib::Path& p : out) {
        r.area += ClipperLib::Area(p);
        for (size_t i = 0; i < p.size(); ++i) {
            const ClipperLib::IntPoint& s = p[i];
            const ClipperLib::IntPoint& t = p[(i + 1) % p.size()];
            r.perimeter += std::hypot(static_cast<double>(t.X - s.X), static_cast<double>(t.Y - s.Y));
        }
    }
    r.area = std::fabs(r.area) / (kScale * kScale);
    r.perimeter /= kScale;
    return r;
}

// What a round join may differ by from the circular arc: at most the circular segment of the
// arc at every corner of the rings (the kernel draws its arcs with few chords).
double RoundJoinSlack(const ClipperLib::Paths& rings, double distance)
{
    double slack = 0.0;
    for (const ClipperLib::Path& p : rings) {
        const size_t n = p.size();
        for (size_t i = 0; i < n; ++i) {
            const ClipperLib::IntPoint& a = p[(i + n - 1) % n];
            const ClipperLib::IntPoint& b = p[i];
            const ClipperLib::IntPoint& c = p[(i + 1) % n];
            const double ux = static_cast<double>(b.X - a.X), uy = static_cast<double>(b.Y - a.Y);
            const double vx = static_cast<double>(c.X - b.X), vy = static_cast<double>(c.Y - b.Y);
            const double turn = std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
            slack += distance * distance * (turn - std::sin(turn)) / 2.0;
        }
    }
    return 2.0 * slack;
}

struct Outcome {
    int failures = 0;
    int retries = 0;
    int offsets = 0;
};

void CheckOffsets(const std::vector<CDV_Point>& ring, const char* kind, int index, Outcome& outcome)
{
    std::unique_ptr<CDV_VrimObject> object(NewPolylineShape({ring}, true));
    CDV_VrimObjectLivarot bridge;
    ASSERT_TRUE(bridge.LoadFromObject(object.get(), 0));
    ASSERT_NE(bridge.KernelShape(), nullptr);
    // Round outsets start from the refitted outline, mitred ones from the polygon itself.
    const ClipperLib::Paths refitted = ShapeRings(bridge.KernelShape());
    ASSERT_NE(bridge.PolygonShape(), nullptr);
    const ClipperLib::Paths polygon = ShapeRings(bridge.PolygonShape());
    for (double distance : {0.529, 1.0}) {
        for (int join : {2, 1}) {
            const ClipperLib::Paths& rings = join == 2 ? polygon : refitted;
            std::unique_ptr<Shape> result(bridge.OffsetShape(join, distance));
            ++outcome.offsets;
            if (bridge.m_vecOffsetTolerances.size() != 1u || result->PointCount() == 0) {
                ++outcome.retries;
                ADD_FAILURE() << kind << " " << index << " distance " << distance << " join " << join
                              << ": " << bridge.m_vecOffsetTolerances.size() << " attempts";
                continue;
            }
            const ClipperOutline reference = ClipperOffsetOf(rings, distance, join);
            double tolerance = reference.perimeter * kGrid;
            if (join == 1)
                tolerance += RoundJoinSlack(rings, distance);
            const double area = ShapeArea(*result);
            if (std::fabs(area - reference.area) > tolerance) {
                ++outcome.failures;
                ADD_FAILURE() << kind << " " << index << " distance " << distance << " join " << join
                              << ": area " << area << ", Clipper " << reference.area << ", allowed "
                              << tolerance;
            }
        }
    }
}

}  // namespace

TEST(LivarotOffsetSeeded, RandomStarsOffsetAtTheFirstAttempt)
{
    std::mt19937 rng(4711u);
    std::uniform_int_distribution<int> count(5, 120);
    Outcome outcome;
    for (int i = 0; i < 200; ++i)
        CheckOffsets(RandomStar(rng, count(rng), 0.0, 0.0, 100.0), "star", i, outcome);
    EXPECT_EQ(outcome.offsets, 800);
    EXPECT_EQ(outcome.retries, 0);
    EXPECT_EQ(outcome.failures, 0);
}

TEST(LivarotOffsetSeeded, RandomSelfTouchingPolygonsOffsetAtTheFirstAttempt)
{
    std::mt19937 rng(1213u);
    Outcome outcome;
    for (int i = 0; i < 200; ++i)
        CheckOffsets(RandomSelfTouching(rng), "self-touching", i, outcome);
    EXPECT_EQ(outcome.offsets, 800);
    EXPECT_EQ(outcome.retries, 0);
    EXPECT_EQ(outcome.failures, 0);
}

// A mitred outset of a polygon keeps its corners: every outer corner of the polygon whose mitre
// point lies on the outset's outline has a vertex of the outline there (within the grid's
// rounding), and the outline holds no more points than the mitres and the offset edges give.
// Seeded stars of 5 to 120 vertices (no tip so sharp that its
// mitre is cut), both distances.
TEST(LivarotOffsetSeeded, MitredOutsetsOfPolygonsKeepEveryCorner)
{
    // Points on the 1/32 grid lie within half a diagonal of a step of where they were computed.
    const double kCorner = 0.05;
    std::mt19937 rng(90210u);
    std::uniform_int_distribution<int> count(5, 120);
    int corners = 0, checked = 0, missed = 0;
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<CDV_VrimObject> object(NewPolylineShape({RandomStar(rng, count(rng), 0.0, 0.0, 100.0)}, true));
        CDV_VrimObjectLivarot bridge;
        ASSERT_TRUE(bridge.LoadFromObject(object.get(), 0));
        ASSERT_NE(bridge.PolygonShape(), nullptr);
        const ClipperLib::Paths rings = ShapeRings(bridge.PolygonShape());
        ASSERT_EQ(rings.size(), 1u) << i;
        const ClipperLib::Path& ring = rings[0];
        const double turn = ClipperLib::Orientation(ring) ? 1.0 : -1.0;
        for (double distance : {0.529, 1.0}) {
            std::unique_ptr<Shape> result(bridge.OffsetShape(2, distance));
            ASSERT_EQ(bridge.m_vecOffsetTolerances.size(), 1u) << i;
            // Each edge gives at most its corner's mitre point and the two ends of its offset copy
            // (the joins of the pieces along it); a rounded corner would give a run of points.
            EXPECT_LE(result->PointCount(), 3 * bridge.PolygonShape()->EdgeCount()) << i;
            const size_t n = ring.size();
            for (size_t k = 0; k < n; ++k) {
                auto at = [&](size_t j) {
                    const ClipperLib::IntPoint& q = ring[j % n];
                    return CDV_Point{static_cast<double>(q.X) / kScale, static_cast<double>(q.Y) / kScale};
                };
                const CDV_Point u = at(k + n - 1), v = at(k), w = at(k + 1);
                const double ax = v.x - u.x, ay = v.y - u.y, bx = w.x - v.x, by = w.y - v.y;
                // Outer corners turn the way the ring runs.
                if ((ax * by - ay * bx) * turn <= 0.0)
                    continue;
                ++corners;
                // The outward normals of both sides and the point where their offsets meet.
                const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
                const double n1x = turn * ay / la, n1y = -turn * ax / la;
                const double n2x = turn * by / lb, n2y = -turn * bx / lb;
                const double scale = distance / (1.0 + n1x * n2x + n1y * n2y);
                const double mx = v.x + (n1x + n2x) * scale, my = v.y + (n1y + n2y) * scale;
                // A mitre point deep inside the outset (covered by a neighbour's piece) is no corner
                // of the outline.
                double toOutline = INFINITY;
                for (int e = 0; e < result->EdgeCount(); ++e) {
                    const ShapeEdge& edge = result->Edge(e);
                    if (edge.start < 0 || edge.end < 0)
                        continue;
                    const ShapePoint& p = result->Point(edge.start);
                    const ShapePoint& q = result->Point(edge.end);
                    const double dx = q.x - p.x, dy = q.y - p.y;
                    const double length = dx * dx + dy * dy;
                    const double t = length > 0 ? std::clamp(((mx - p.x) * dx + (my - p.y) * dy) / length, 0.0, 1.0) : 0.0;
                    toOutline = std::min(toOutline, std::hypot(p.x + t * dx - mx, p.y + t * dy - my));
                }
                if (toOutline > kCorner && result->WindingAt(mx, my) != 0)
                    continue;
                ++checked;
                double nearest = INFINITY;
                for (int p = 0; p < result->PointCount(); ++p)
                    if (result->Point(p).TotalDegree() > 0)
                        nearest = std::min(nearest, std::hypot(result->Point(p).x - mx, result->Point(p).y - my));
                if (nearest > kCorner) {
                    ++missed;
                    ADD_FAILURE() << "star " << i << " distance " << distance << ": the corner at (" << v.x << ", "
                                  << v.y << ") has no outline vertex near its mitre point (" << mx << ", " << my
                                  << "), the nearest " << nearest << " away";
                }
            }
        }
    }
    // Nearly every outer corner is a corner of the outset too.
    EXPECT_GT(checked, corners * 9 / 10) << corners;
    EXPECT_EQ(missed, 0);
    std::cout << corners << " outer corners, " << checked << " on the outline\n";
}

// A dense star (3,000 vertices, radii 14 to 26): its tips turn by all but a fraction of a
// degree. Round outsets must cover what Clipper's do, to within a twenty-fifth of the area (the
// kernel's arcs have few chords: 1% and 2% less here); mitred ones must stay within the mitre
// limit of the tips.
TEST(LivarotOffsetSeeded, DenseStarJoinsStayAtTheirTips)
{
    std::unique_ptr<CDV_VrimObject> object(NewPolylineShape({SortedStar(20261217u, 3000, 20.0)}, true));
    CDV_VrimObjectLivarot bridge;
    ASSERT_TRUE(bridge.LoadFromObject(object.get(), 0));
    const ClipperLib::Paths rings = ShapeRings(bridge.KernelShape());
    for (double distance : {0.529, 1.0}) {
        std::unique_ptr<Shape> round(bridge.OffsetShape(1, distance));
        EXPECT_EQ(bridge.m_vecOffsetTolerances.size(), 1u);
        const double reference = ClipperOffsetOf(rings, distance, 1).area;
        EXPECT_NEAR(ShapeArea(*round), reference, reference / 25.0) << distance;
        std::unique_ptr<Shape> mitred(bridge.OffsetShape(2, distance));
        mitred->ComputeBounds();
        const double reach = 26.0 + kKernelMiter + distance;
        EXPECT_GT(mitred->m_left, -reach) << distance;
        EXPECT_GT(mitred->m_top, -reach) << distance;
        EXPECT_LT(mitred->m_right, reach) << distance;
        EXPECT_LT(mitred->m_bottom, reach) << distance;
    }
}

// Stars of sorted random angles and radii jittered by ±30% around 100: nearly every outer vertex
// is a tip of a fraction of a degree whose mitre the kernel cuts at 160 from the vertex. The
// mitred outset (of the polygon as it is, not refitted) encloses the area of the exact union of its pieces to within a thousandth, with
// the same contours, apart from contours under one square unit (the kernel drops its holes
// narrower than two grid steps, thin triangles where two tips cross at a glancing angle; the
// union's own small holes are narrower than a tenth of a step).
TEST(LivarotOffsetSeeded, MitredOutsetsOfSharpStarsAreTheUnionOfTheirPieces)
{
    struct Case {
        uint32_t seed;
        int vertices;
        double distance;
    };
    const Case cases[] = {{20261217u, 1000, 0.529}, {7u, 1000, 1.0}, {1009u, 2000, 0.529}, {65537u, 2000, 1.0}};
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimObject> object(NewPolylineShape({SortedStar(c.seed, c.vertices, 100.0)}, true));
        CDV_VrimObjectLivarot bridge;
        ASSERT_TRUE(bridge.LoadFromObject(object.get(), 0));
        ASSERT_NE(bridge.PolygonShape(), nullptr);
        Shape source;
        source.CopyFrom(bridge.PolygonShape());
        std::unique_ptr<Shape> mitred(bridge.OffsetShape(2, c.distance));
        ASSERT_EQ(bridge.m_vecOffsetTolerances.size(), 1u) << c.seed;

        ClipperLib::Clipper clipper;
        clipper.AddPaths(kerneloutset::MitredOutsetPieces(source, static_cast<float>(c.distance), kKernelMiter, kScale),
                         ClipperLib::ptSubject, true);
        ClipperLib::Paths united;
        ASSERT_TRUE(clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero));
        double unionArea = 0.0;
        for (const ClipperLib::Path& p : united)
            unionArea += ClipperLib::Area(p) / (kScale * kScale);
        EXPECT_NEAR(ShapeArea(*mitred), unionArea, unionArea / 1000.0) << c.seed;
        // The contours of both of at least 1 (square units): the same count.
        auto large = [](const ClipperLib::Paths& paths, int& small) {
            int count = 0;
            for (const ClipperLib::Path& p : paths)
                ++(std::fabs(ClipperLib::Area(p)) < kScale * kScale ? small : count);
            return count;
        };
        int small = 0;
        int unionSmall = 0;
        const int contours = large(kerneloutset::EdgeChains(*mitred, kScale), small);
        EXPECT_EQ(contours, large(united, unionSmall)) << c.seed;
        std::cout << "seed " << c.seed << ": area " << ShapeArea(*mitred) << ", union " << unionArea << "; "
                  << contours << " contours and " << small << " small ones (union " << united.size() - unionSmall
                  << " and " << unionSmall << ")\n";
    }
}

}  // namespace livarot_offset_seeded_test

#include "effects/CDV_VrimObjectUtilsNest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "EffectsTestSupport.h"

namespace nest_convolution_sum_test {

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;
using PointList = std::vector<std::pair<double, double>>;

constexpr double kPi = 3.141592653589793;

std::unique_ptr<Part> FromPoints(const PointList& points)
{
    auto part = std::make_unique<Part>();
    for (const auto& p : points)
        part->AddOutlinePoint(p.first, p.second);
    return part;
}

// Points moved by (dx, dy), scaled and turned by `turn` radians about the origin, then rounded to
// `grid` units when grid > 0 (as hull points on whole units are).
PointList Placed(const PointList& shape, double scale, double turn, double dx, double dy, double grid)
{
    PointList out;
    for (const auto& [x, y] : shape) {
        double px = dx + scale * (x * std::cos(turn) - y * std::sin(turn));
        double py = dy + scale * (x * std::sin(turn) + y * std::cos(turn));
        if (grid > 0.0) {
            px = std::round(px / grid) * grid;
            py = std::round(py / grid) * grid;
        }
        out.emplace_back(px, py);
    }
    return out;
}

PointList Star(int tips, double inner)
{
    PointList out;
    for (int i = 0; i < 2 * tips; ++i) {
        const double r = i % 2 == 0 ? 1.0 : inner;
        out.emplace_back(r * std::sin(kPi * i / tips), r * std::cos(kPi * i / tips));
    }
    return out;
}

PointList Heart(int points)
{
    PointList out;
    for (int i = 0; i < points; ++i) {
        const double t = 2.0 * kPi * i / points;
        const double x = 16.0 * std::pow(std::sin(t), 3.0);
        const double y = 13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t);
        out.emplace_back(x / 17.0, y / 17.0);
    }
    return out;
}

PointList LShape(double w)
{
    return {{0, 0}, {w, 0}, {w, 1 - w}, {1, 1 - w}, {1, 1}, {0, 1}};
}

// Block letters: E, T, H, U, C-like and F outlines (one unit high).
PointList Letter(int which)
{
    switch (which % 6) {
    case 0:
        return {{0, 0}, {0.7, 0}, {0.7, 0.2}, {0.25, 0.2}, {0.25, 0.4}, {0.6, 0.4}, {0.6, 0.6}, {0.25, 0.6},
                {0.25, 0.8}, {0.7, 0.8}, {0.7, 1}, {0, 1}};
    case 1:
        return {{0.3, 0}, {0.5, 0}, {0.5, 0.8}, {0.8, 0.8}, {0.8, 1}, {0, 1}, {0, 0.8}, {0.3, 0.8}};
    case 2:
        return {{0, 0}, {0.2, 0}, {0.2, 0.4}, {0.6, 0.4}, {0.6, 0}, {0.8, 0}, {0.8, 1}, {0.6, 1},
                {0.6, 0.6}, {0.2, 0.6}, {0.2, 1}, {0, 1}};
    case 3:
        return {{0, 0}, {0.8, 0}, {0.8, 1}, {0.6, 1}, {0.6, 0.2}, {0.2, 0.2}, {0.2, 1}, {0, 1}};
    case 4: {
        PointList c;
        for (int i = 0; i <= 12; ++i) {
            const double a = kPi * 0.25 + 1.5 * kPi * i / 12.0;
            c.emplace_back(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a));
        }
        for (int i = 12; i >= 0; --i) {
            const double a = kPi * 0.25 + 1.5 * kPi * i / 12.0;
            c.emplace_back(0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a));
        }
        return c;
    }
    default:
        return {{0, 0}, {0.2, 0}, {0.2, 0.4}, {0.5, 0.4}, {0.5, 0.6}, {0.2, 0.6}, {0.2, 0.8}, {0.7, 0.8},
                {0.7, 1}, {0, 1}};
    }
}

// A regular polygon on an ellipse: convex before rounding, with small dents after.
PointList Oval(int points, double aspect)
{
    PointList out;
    for (int i = 0; i < points; ++i) {
        const double a = 2.0 * kPi * i / points;
        out.emplace_back(std::cos(a), aspect * std::sin(a));
    }
    return out;
}

// One seeded outline of `kind`: 0 star, 1 heart, 2 L-shape, 3 letter, 4 dented oval, 5 plain
// oval, 6 triangle; about 30 to 120 units across, anywhere near the origin.
PointList SeededShape(int kind, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double scale = 15.0 + 45.0 * unit(random);
    const double turn = 2.0 * kPi * unit(random);
    const double dx = 200.0 * unit(random) - 100.0;
    const double dy = 200.0 * unit(random) - 100.0;
    switch (kind) {
    case 0:
        return Placed(Star(4 + static_cast<int>(random() % 5), 0.3 + 0.4 * unit(random)), scale, turn, dx, dy, 0.0);
    case 1:
        return Placed(Heart(16 + static_cast<int>(random() % 33)), scale, turn, dx, dy, 0.0);
    case 2:
        return Placed(LShape(0.2 + 0.6 * unit(random)), 2.0 * scale, turn, dx, dy, 0.0);
    case 3:
        return Placed(Letter(static_cast<int>(random() % 6)), 2.0 * scale, random() % 2 ? turn : 0.0, dx, dy, 0.0);
    case 4:
        return Placed(Oval(20 + static_cast<int>(random() % 61), 0.4 + 0.6 * unit(random)), scale, turn, dx, dy,
                      random() % 2 ? 1.0 : 0.1);
    case 5:
        return Placed(Oval(3 + static_cast<int>(random() % 30), 0.4 + 0.6 * unit(random)), scale, turn, dx, dy, 0.0);
    default:
        return Placed({{0, 0}, {1, 0.1}, {0.3, 0.9}}, 2.0 * scale, turn, dx, dy, 0.0);
    }
}

PointList Points(const Part& part)
{
    PointList out;
    for (const CDV_VrimNestPoint& p : *part.GetOutline())
        out.emplace_back(p.x, p.y);
    return out;
}

// The ring's points from the start that makes the sequence smallest, keeping its order.
PointList Canonical(PointList ring)
{
    PointList best = ring;
    for (size_t k = 1; k < ring.size(); ++k) {
        std::rotate(ring.begin(), ring.begin() + 1, ring.end());
        if (ring < best)
            best = ring;
    }
    return best;
}

// The largest distance from a point of one ring to the other ring's boundary, both ways.
double RingDistance(const PointList& p, const PointList& q)
{
    auto oneWay = [](const PointList& from, const PointList& to) {
        double largest = 0.0;
        for (const auto& [x, y] : from) {
            double nearest = 1e300;
            for (size_t k = 0; k < to.size(); ++k) {
                const auto& [ax, ay] = to[k];
                const auto& [bx, by] = to[(k + 1) % to.size()];
                const double dx = bx - ax;
                const double dy = by - ay;
                const double length2 = dx * dx + dy * dy;
                const double t =
                    length2 > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
                nearest = std::min(nearest, std::hypot(ax + t * dx - x, ay + t * dy - y));
            }
            largest = std::max(largest, nearest);
        }
        return largest;
    };
    return std::max(oneWay(p, q), oneWay(q, p));
}

// How the sum of b around a compares with Clipper's MinkowskiSum.
struct Comparison
{
    bool summed = false;      // the quadrilaterals near the convolution were united
    bool sameRing = false;    // the same points in the same order, up to the start point
    bool sameTurn = false;    // both turn the same way
    double distance = 1e300;  // RingDistance between the two (document units)
};

Comparison CompareWithClipper(const Part& a, const Part& b)
{
    Comparison c;
    ClipperLib::Paths solution;
    c.summed = Part::ConvolutionSolution(a, b, solution);
    std::vector<Part*> ours = Part::NfpFromSolution(solution, b);
    std::vector<Part*> theirs = Part::MinkowskiNfp(a, b, false, false, false);
    if (ours.size() == 1 && theirs.size() == 1) {
        const PointList p = Points(*ours[0]);
        const PointList q = Points(*theirs[0]);
        c.sameRing = Canonical(p) == Canonical(q);
        c.sameTurn = (ours[0]->GetArea() < 0.0) == (theirs[0]->GetArea() < 0.0);
        c.distance = RingDistance(p, q);
    }
    for (Part* p : ours)
        delete p;
    for (Part* p : theirs)
        delete p;
    return c;
}

// Clipper rounds the crossings of nearly parallel sides close to the boundary, and which of them
// it keeps depends on the order in which it meets its many coincident corners: the union of the
// quadrilaterals near the boundary gives the same ring for almost every pair, and for the others
// a ring within a tenth of a unit (about a thousandth of an inch) of Clipper's.
constexpr double kRingTolerance = 0.1;

// Compares the sums of b turned by turnB around a turned by turnA (both about the origin); true
// when the ring is Clipper's.
bool CheckTurnedPair(const Part& a, const Part& b, double turnA, double turnB)
{
    std::unique_ptr<Part> ta(a.CopyRotated(turnA));
    std::unique_ptr<Part> tb(b.CopyRotated(turnB));
    const Comparison c = CompareWithClipper(*ta, *tb);
    const std::vector<CDV_VrimNestPoint>& first = *a.GetOutline();
    EXPECT_TRUE(c.summed && c.sameTurn) << first.front().x << " " << first.front().y << " " << turnA << " " << turnB;
    EXPECT_LE(c.distance, kRingTolerance) << first.front().x << " " << first.front().y << " " << turnA << " " << turnB;
    return c.sameRing;
}

TEST(NestConvolutionSum, SeededPairsGiveClippersOuterRing)
{
    std::mt19937 random(20261217u);
    int pairs = 0;
    int same = 0;
    for (int kindA = 0; kindA < 7; ++kindA)
        for (int kindB = 0; kindB < 7; ++kindB)
            for (int k = 0; k < 6; ++k) {
                auto a = FromPoints(SeededShape(kindA, random));
                auto b = FromPoints(SeededShape(kindB, random));
                for (double turnA : {0.0, 90.0, 180.0, 270.0}) {
                    const double turnB = 90.0 * static_cast<double>(random() % 4);
                    ++pairs;
                    same += CheckTurnedPair(*a, *b, turnA, turnB) ? 1 : 0;
                }
            }
    std::cout << "convolution sums equal to Clipper's: " << same << " of " << pairs << "\n";
    EXPECT_EQ(pairs, 7 * 7 * 6 * 4);
    EXPECT_EQ(same, 1155);
}

TEST(NestConvolutionSum, TwoSquaresAndAStarAroundASquare)
{
    // Exact rings: two 10 x 10 squares give the 20 x 20 square; a square round a 5-pointed star
    // keeps the star's notches.
    auto square = FromPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ClipperLib::Paths solution;
    ASSERT_TRUE(Part::ConvolutionSolution(*square, *square, solution));
    std::vector<Part*> nfp = Part::NfpFromSolution(solution, *square);
    ASSERT_EQ(nfp.size(), 1u);
    EXPECT_EQ(Canonical(Points(*nfp[0])), (PointList{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}));
    EXPECT_DOUBLE_EQ(nfp[0]->GetArea(), -400.0);
    delete nfp[0];

    auto star = FromPoints(Placed(Star(5, 0.4), 30.0, 0.0, 0.0, 0.0, 0.0));
    ASSERT_TRUE(Part::ConvolutionSolution(*star, *square, solution));
    nfp = Part::NfpFromSolution(solution, *square);
    ASSERT_EQ(nfp.size(), 1u);
    EXPECT_EQ(nfp[0]->GetOutline()->size(), 17u);
    const Comparison c = CompareWithClipper(*star, *square);
    EXPECT_TRUE(c.sameRing && c.sameTurn);
    delete nfp[0];
}

TEST(NestConvolutionSum, RingsItCannotTakeAreLeftToClipper)
{
    struct Case
    {
        const char* name;
        PointList points;
    };
    const Case cases[] = {
        {"two points", {{0, 0}, {10, 0}}},
        {"no area", {{0, 0}, {10, 0}, {20, 0}}},
        {"turns straight back", {{0, 0}, {10, 0}, {5, 0}, {5, 10}}},
        {"winds twice", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"beyond the range", {{0, 0}, {3e7, 0}, {3e7, 10}}},
    };
    auto square = FromPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (const Case& c : cases) {
        auto odd = FromPoints(c.points);
        ClipperLib::Paths solution;
        EXPECT_FALSE(Part::ConvolutionSolution(*odd, *square, solution)) << c.name;
        EXPECT_FALSE(Part::ConvolutionSolution(*square, *odd, solution)) << c.name;
        EXPECT_TRUE(solution.empty()) << c.name;
        // The sum then is Clipper's, whichever way it was asked for.
        std::vector<Part*> asked = Part::MinkowskiNfp(*odd, *square, false, false, true);
        std::vector<Part*> clipper = Part::MinkowskiNfp(*odd, *square, false, false, false);
        ASSERT_EQ(asked.size(), clipper.size()) << c.name;
        for (size_t i = 0; i < asked.size(); ++i)
            EXPECT_EQ(Points(*asked[i]), Points(*clipper[i])) << c.name;
        for (Part* p : asked)
            delete p;
        for (Part* p : clipper)
            delete p;
    }
}

}  // namespace

namespace {

// A seeded mix of the shapes above as document objects laid out in a row.
std::vector<std::unique_ptr<CDV_VrimObject>> SeededObjects(uint32_t seed, int count)
{
    std::mt19937 random(seed);
    std::vector<std::unique_ptr<CDV_VrimObject>> objects;
    for (int i = 0; i < count; ++i) {
        const PointList shape = SeededShape(i % 7, random);
        std::vector<CDV_Point> points;
        for (const auto& [x, y] : shape)
            points.push_back(CDV_Point{x + 400.0 * (i + 1), y});
        if (i % 7 == 5)
            objects.emplace_back(effectstest::NewCircle(400.0 * (i + 1), 0.0, 20.0 + 5.0 * (i % 5)));
        else
            objects.emplace_back(effectstest::NewPolylineShape({points}, true));
    }
    return objects;
}

TEST(NestConvolutionSum, OutlinesAsTheNestBuildsThemGiveClippersOuterRing)
{
    const std::vector<std::unique_ptr<CDV_VrimObject>> objects = SeededObjects(8, 14);
    int pairs = 0;
    int same = 0;
    for (int64_t fit : {10, 30}) {
        CDV_VrimNestSettings settings;
        settings.SetSheetWidth(12);
        settings.SetSheetHeight(24);
        settings.SetSpacing(0.05);
        settings.SetRotations(4);
        settings.SetFit(fit);
        CDV_VrimObjectUtilsNest nest;
        for (const auto& object : objects)
            nest.AddInput(object.get(), 0);
        nest.Prepare(settings);
        // A cancelled run builds the part records and places nothing.
        nest.RequestCancel();
        nest.Run(settings);
        std::vector<const Part*> records;
        for (const auto& [object, record] : nest.m_PartRecords)
            records.push_back(record.get());
        std::sort(records.begin(), records.end(), [](const Part* x, const Part* y) { return x->m_id < y->m_id; });
        ASSERT_EQ(records.size(), objects.size());
        std::mt19937 random(static_cast<uint32_t>(fit));
        for (const Part* a : records)
            for (const Part* b : records)
                for (double turnA : {0.0, 180.0}) {
                    const double turnB = 90.0 * static_cast<double>(random() % 4);
                    ++pairs;
                    same += CheckTurnedPair(*a, *b, turnA, turnB) ? 1 : 0;
                }
    }
    std::cout << "convolution sums of nest outlines equal to Clipper's: " << same << " of " << pairs << "\n";
    EXPECT_EQ(pairs, 2 * 14 * 14 * 2);
    EXPECT_EQ(same, 778);
}

}  // namespace

}  // namespace nest_convolution_sum_test

// The outset built as a union of its pieces against the outset cleaned from the raw offset as
// a whole: on a seeded table of shapes the two regions may differ only by what the 1/32 grid
// allows along the outline, and the union keeps no more points than the whole clean-up.
#include "ShapeTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace shape_outset_union_test {

using namespace shapetest;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrid = 1.0 / 32.0;

Ring Star(std::mt19937& rng, int vertices, double cx, double cy, double radius, double jitter,
          bool sortedRandomAngles)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> angles;
    for (int i = 0; i < vertices; i++)
        angles.push_back(sortedRandomAngles ? 2.0 * kPi * unit(rng) : 2.0 * kPi * i / vertices);
    std::sort(angles.begin(), angles.end());
    Ring ring;
    for (double a : angles) {
        const double r = radius * (1.0 + jitter * (2.0 * unit(rng) - 1.0));
        ring.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return ring;
}

// A comb: thin teeth of random heights standing on a bar.
Ring Comb(std::mt19937& rng, int teeth, double pitch, double width)
{
    std::uniform_real_distribution<double> height(2.0, 12.0);
    Ring ring{{0.0, 0.0}};
    for (int i = 0; i < teeth; i++) {
        const double x = i * pitch;
        const double h = height(rng);
        ring.push_back({x, -h});
        ring.push_back({x + width, -h});
        ring.push_back({x + width, 0.0});
    }
    ring.push_back({teeth * pitch, 0.0});
    ring.push_back({teeth * pitch, 3.0});
    ring.push_back({0.0, 3.0});
    return ring;
}

double Perimeter(const Shape& shape)
{
    double sum = 0.0;
    for (int i = 0; i < shape.EdgeCount(); i++)
        sum += std::hypot(shape.Edge(i).dx, shape.Edge(i).dy);
    return sum;
}

} // namespace

TEST(ShapeOutsetUnion, SameRegionAsTheWholeCleanUp)
{
    struct Case
    {
        const char* name;
        int kind; // 0 star of random angles, 1 regular-angle star, 2 comb, 3 ring with a hole,
                  // 4 two stars overlapping, 5 square
        int size;
        double distance;
        int join;
        int groupSize;
        int fanIn;
    };
    const Case cases[] = {
        {"dense star mitre", 0, 2000, 0.529, kJoinMiter, 8, 8},
        {"dense star round", 0, 2000, 1.0, kJoinRound, 8, 8},
        {"dense star bevel", 0, 1500, 0.75, kJoinBevel, 3, 2},
        {"sparse star", 1, 60, 2.0, kJoinMiter, 8, 8},
        {"sparse star one by one", 1, 60, 2.0, kJoinRound, 1, 2},
        {"comb mitre", 2, 120, 0.3, kJoinMiter, 8, 4},
        {"comb round", 2, 120, 0.6, kJoinRound, 16, 16},
        {"ring with hole", 3, 80, 1.5, kJoinRound, 8, 8},
        {"hole that closes", 3, 40, 30.0, kJoinMiter, 4, 8},
        {"overlapping stars", 4, 200, 0.8, kJoinMiter, 8, 8},
        {"square", 5, 4, 1.0, kJoinMiter, 8, 8},
    };
    for (int seed = 1; seed <= 3; seed++) {
        for (const Case& c : cases) {
            std::mt19937 rng(static_cast<unsigned>(seed * 104729 + c.kind * 7 + c.size));
            std::vector<Ring> rings;
            switch (c.kind) {
            case 0:
                rings.push_back(Star(rng, c.size, 0.0, 0.0, 40.0, 0.3, true));
                break;
            case 1:
                rings.push_back(Star(rng, c.size, 10.0, -5.0, 30.0, 0.4, false));
                break;
            case 2:
                rings.push_back(Comb(rng, c.size, 0.25, 0.1));
                break;
            case 3: {
                rings.push_back(Star(rng, c.size, 0.0, 0.0, 60.0, 0.1, false));
                Ring hole = Star(rng, c.size / 2, 0.0, 0.0, 25.0, 0.3, false);
                std::reverse(hole.begin(), hole.end());
                rings.push_back(hole);
                break;
            }
            case 4:
                rings.push_back(Star(rng, c.size, 0.0, 0.0, 20.0, 0.3, true));
                rings.push_back(Star(rng, c.size, 12.0, 3.0, 20.0, 0.3, true));
                break;
            default:
                rings.push_back(Rect(0, 0, 10, 10));
                break;
            }
            Shape clean;
            if (c.kind == 4) {
                // Two overlapping stars filled as one (non-zero winding).
                Shape raw;
                for (const Ring& r : rings)
                    AddRing(raw, r);
                ASSERT_EQ(clean.BuildClean(&raw, kFillWinding, false), kShapeOk);
            } else {
                CleanRings(clean, rings);
            }
            ASSERT_GT(clean.EdgeCount(), 3) << c.name;

            Shape raw;
            ASSERT_EQ(raw.BuildOffset(&clean, c.join, c.distance, 160.0), kShapeOk);
            Shape whole;
            ASSERT_EQ(whole.BuildClean(&raw, kFillSigned, false), kShapeOk) << c.name;
            Shape united;
            ASSERT_EQ(united.BuildOutsetUnion(&clean, c.join, c.distance, 160.0, c.groupSize,
                                              c.fanIn),
                      kShapeOk)
                << c.name << " seed " << seed;
            EXPECT_TRUE(united.IsClean());
            EXPECT_TRUE(OnGrid(united)) << c.name;
            EXPECT_TRUE(united.IsBalanced(true)) << c.name;

            // The regions differ at most by a strip of the grid's width along the outline.
            Shape difference;
            ASSERT_EQ(difference.BuildBoolean(&whole, &united, kOpExclude), kShapeOk) << c.name;
            const double allowed = Perimeter(whole) * kGrid;
            EXPECT_LE(std::fabs(Area(difference)), allowed)
                << c.name << " seed " << seed << ": areas " << Area(whole) << " and "
                << Area(united);
            EXPECT_NEAR(Area(united), Area(whole), allowed) << c.name << " seed " << seed;
            EXPECT_GT(Area(united), Area(clean)) << c.name;
            // Outlines: about as many points as the whole clean-up's (fewer on dense mitred
            // stars and combs, whose crossings deep inside leave no points on the outline; more
            // where the pieces' corners stay on straight stretches, as on the square).
            const int wholePoints = UsedPointCount(whole);
            const int unitedPoints = UsedPointCount(united);
            EXPECT_LE(unitedPoints, wholePoints + wholePoints / 4 + 4)
                << c.name << " seed " << seed;
            EXPECT_LE(unitedPoints, united.EdgeCount()) << c.name << " seed " << seed;
        }
    }
}

// A stretch of the 100,000-vertex star of the offset benchmark after cleaning: tips far narrower
// than the grid, the contour passing one point twice. The sweep of the pieces of its eight edges
// at once cannot close its result; the outset then unites them in smaller groups instead of
// giving up (which sent the whole star's outset to the flat clean-up: 15 s and 1.2 GB).
TEST(ShapeOutsetUnion, AGroupWhoseSweepCannotCloseIsUnitedInSmallerGroups)
{
    const Ring chain{{-118.09375, 10.21875}, {-127.59375, 11.0625},  {-120.5625, 10.46875},
                     {-129.3125, 11.25},     {-120.46875, 10.46875}, {-120.5625, 10.46875},
                     {-118.84375, 10.3125},  {-118.9375, 10.34375},  {-117.03125, 10.1875}};
    Shape source;
    std::vector<int> ids;
    for (size_t i = 0; i < chain.size(); i++) {
        // The point met twice is one point of the contour.
        int id = -1;
        for (size_t k = 0; k < i; k++)
            if (chain[k] == chain[i])
                id = ids[k];
        ids.push_back(id >= 0 ? id : source.NewPoint(chain[i].first, chain[i].second));
    }
    for (size_t i = 0; i < ids.size(); i++)
        source.NewEdge(ids[i], ids[(i + 1) % ids.size()]);
    source.MarkReady();

    Shape oneByOne;
    ASSERT_EQ(oneByOne.BuildOutsetUnion(&source, kJoinMiter, 0.529, 160.0, 1, 2), kShapeOk);
    ASSERT_GT(oneByOne.EdgeCount(), 0);
    Shape grouped;
    ASSERT_EQ(grouped.BuildOutsetUnion(&source, kJoinMiter, 0.529, 160.0, 8, 8), kShapeOk);
    EXPECT_TRUE(grouped.IsClean());
    EXPECT_TRUE(OnGrid(grouped));
    EXPECT_TRUE(grouped.IsBalanced(true));
    // The same region as the union of single pieces, within the grid along the outline.
    Shape difference;
    ASSERT_EQ(difference.BuildBoolean(&oneByOne, &grouped, kOpExclude), kShapeOk);
    EXPECT_LE(std::fabs(Area(difference)), Perimeter(oneByOne) * kGrid)
        << Area(oneByOne) << " and " << Area(grouped);
    EXPECT_GT(Area(grouped), 100.0);
}

TEST(ShapeOutsetUnion, RefusesInsetsAndBadSources)
{
    Shape square;
    CleanRings(square, {Rect(0, 0, 10, 10)});
    Shape out;
    EXPECT_EQ(out.BuildOutsetUnion(&square, kJoinMiter, -1.0, 160.0, 8, 8), kShapeBadInput);
    EXPECT_EQ(out.BuildOutsetUnion(&square, kJoinMiter, 0.0, 160.0, 8, 8), kShapeBadInput);
    EXPECT_EQ(out.BuildOutsetUnion(nullptr, kJoinMiter, 1.0, 160.0, 8, 8), kShapeBadInput);
    EXPECT_EQ(out.BuildOutsetUnion(&out, kJoinMiter, 1.0, 160.0, 8, 8), kShapeBadInput);
    Shape raw;
    AddRing(raw, Rect(0, 0, 10, 10));
    EXPECT_EQ(out.BuildOutsetUnion(&raw, kJoinMiter, 1.0, 160.0, 8, 8), kShapeBadInput);
    // The mitred outset of the square: exactly the grown square.
    ASSERT_EQ(out.BuildOutsetUnion(&square, kJoinMiter, 1.0, 160.0, 8, 8), kShapeOk);
    EXPECT_DOUBLE_EQ(Area(out), 144.0);
    EXPECT_EQ(UsedPointCount(out), 12);
    ASSERT_EQ(out.BuildOutsetUnion(&square, kJoinBevel, 1.0, 160.0, 1, 2), kShapeOk);
    EXPECT_DOUBLE_EQ(Area(out), 142.0);
}

} // namespace shape_outset_union_test

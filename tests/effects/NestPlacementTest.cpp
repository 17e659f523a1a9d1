/*
 * Drives the placement worker with hand-made polygons, after checking the cache key format and the
 * part geometry it builds on. Polygons go into the engine's m_nfpCache under text keys before the
 * run, a worker is made for the bin and parts, and PlacePaths returns a list whose first result
 * holds placements and fitness. The expected fitness adds up as 1, plus 2 for each part handed in,
 * plus the width of the occupied box over the bin area once a part was scored by its box; without
 * parts it is 0.
 */
#include "effects/CDV_VrimObjectUtilsNest.h"
#include "effects/internal/CDV_VrimObjectUtilsNest_PlacementWorker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <utility>
#include <vector>

namespace nest_placement_test {

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

// The rotation is only noted in m_rotation; the points stay as given.
std::unique_ptr<Part> MakePolygon(const std::vector<std::pair<double, double>>& points, int64_t id = -100,
                                  double rotation = 0.0)
{
    auto part = std::make_unique<Part>();
    part->AddOutline();
    for (const auto& p : points)
        part->AddOutlinePoint(p.first, p.second);
    part->m_id = id;
    part->m_rotation = rotation;
    return part;
}

std::unique_ptr<Part> MakeRect(double x0, double y0, double x1, double y1, int64_t id = -100)
{
    return MakePolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, id);
}

// Puts one polygon into the cache under the key (the engine owns it).
void Cache(CDV_VrimObjectUtilsNest& nest, const std::string& key, std::unique_ptr<Part> polygon)
{
    nest.m_nfpCache[key].push_back(polygon.release());
}

// Deletes the polygons cached under the key and drops the key.
void Uncache(CDV_VrimObjectUtilsNest& nest, const std::string& key)
{
    // The map holds raw pointers, so erasing the key alone would leak the polygons.
    for (Part* polygon : nest.m_nfpCache[key])
        delete polygon;
    nest.m_nfpCache.erase(key);
}

// The keys must match FormatNfpKey character for character, or the lookup misses. A is the bin's
// id -1 in the inside:1 entries and the id of the earlier part in the pair entry.
const std::string kInner0 = "A:-1,B:0,inside:1,Arotation:0,Brotation:0";
const std::string kInner1 = "A:-1,B:1,inside:1,Arotation:0,Brotation:0";
const std::string kPair01 = "A:0,B:1,inside:0,Arotation:0,Brotation:0";

// A 100 x 50 bin with two parts: a 10 x 10 square (id 0) and a second part (id 1).
struct TwoPartFixture
{
    CDV_VrimObjectUtilsNest nest;
    std::unique_ptr<Part> bin = MakeRect(0, 0, 100, 50, -1);
    std::unique_ptr<Part> a = MakeRect(0, 0, 10, 10, 0);
    std::unique_ptr<Part> b;

    // An inner polygon spans the positions that the part's first point may take: in the 100 x 50
    // bin a 10 x 10 part can move over 0..90 by 0..40, the second part over 0..100 - bWidth by
    // 0..40.
    explicit TwoPartFixture(double bWidth)
    {
        b = MakeRect(0, 0, bWidth, 10, 1);
        Cache(nest, kInner0, MakeRect(0, 0, 90, 40));
        Cache(nest, kInner1, MakeRect(0, 0, 100 - bWidth, 40));
    }

    std::unique_ptr<CDV_VrimObjectUtilsNest_PlacementList> Run()
    {
        // Placements point at the parts, so the fixture has to outlive the use of m_part in the
        // returned list. Ids and rotations follow the order of the parts.
        std::vector<Part*> parts{a.get(), b.get()};
        CDV_VrimObjectUtilsNest_PlacementWorker worker(bin.get(), parts, {0, 1}, {0.0, 0.0}, &nest);
        return worker.PlacePaths(parts);
    }
};

TEST(NestPlacementTest, NfpKeyFormat)
{
    // Angles lose their fraction toward zero: 90.7 becomes 90, and -45.9 becomes -45, not -46.
    // Positive angles within the same whole degree thus share one cache entry.
    EXPECT_EQ(CDV_VrimObjectUtilsNest::FormatNfpKey(-1, 3, 1, 0.0, 90.7), "A:-1,B:3,inside:1,Arotation:0,Brotation:90");
    EXPECT_EQ(CDV_VrimObjectUtilsNest::FormatNfpKey(2, 3, 0, -45.9, 0.0), "A:2,B:3,inside:0,Arotation:-45,Brotation:0");
}

TEST(NestPlacementTest, PartDefaultsAndGeometry)
{
    Part empty;
    EXPECT_EQ(empty.m_nKind, 9000);
    EXPECT_EQ(empty.m_id, -100);
    EXPECT_EQ(empty.m_rotation, 0.0);
    EXPECT_EQ(empty.m_tolerance, 1e-9);
    EXPECT_EQ(empty.GetOutline(), nullptr);
    EXPECT_EQ(empty.GetArea(), 0.0);
    empty.RotateInPlace(30.0);

    auto square = MakeRect(0, 0, 10, 10);
    EXPECT_EQ(square->GetArea(), -100.0);

    auto tri = MakePolygon({{1, 0}, {3, 0}, {3, 2}});
    // The points (1,0), (3,0), (3,2) turn into (0,1), (0,3), (-2,3). The stored bounds follow the
    // turn: they start at (-2, 1) and measure 2 x 2.
    tri->RotateInPlace(90.0);
    const CDV_VrimNestPolygon& o = *tri->GetOutline();
    EXPECT_NEAR(o[1].x, 0.0, 1e-12);
    EXPECT_NEAR(o[1].y, 3.0, 1e-12);
    EXPECT_NEAR(o[2].x, -2.0, 1e-12);
    EXPECT_NEAR(tri->m_boundsX, -2.0, 1e-12);
    EXPECT_NEAR(tri->m_boundsY, 1.0, 1e-12);
    EXPECT_NEAR(tri->m_boundsWidth, 2.0, 1e-12);
    EXPECT_NEAR(tri->m_boundsHeight, 2.0, 1e-12);

    auto point = MakePolygon({{1.26, -0.74}});
    ClipperLib::Path path;
    // Scaled by 10, 12.6 + 0.5 is cut to 13 and -7.4 + 0.5 = -6.9 to -6. Unscaled, further down,
    // 1.76 gives 1 and -0.24 gives 0.
    point->ToClipperPath(path, true);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].X, 13);
    EXPECT_EQ(path[0].Y, -6);
    // The same path is passed again, and its size of 1 afterwards shows that old points don't pile
    // up.
    point->ToClipperPath(path, false);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].X, 1);
    EXPECT_EQ(path[0].Y, 0);

    double x0, y0, x1, y1;
    MakePolygon({{1, 2}, {5, 7}})->GetBounds(x0, y0, x1, y1);
    EXPECT_EQ(x0 + y0 + x1 + y1, 0.0);
    MakePolygon({{1, 2}, {5, 7}, {-3, 4}})->GetBounds(x0, y0, x1, y1);
    EXPECT_EQ(x0, -3.0);
    EXPECT_EQ(y0, 2.0);
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(y1, 7.0);

    // A tolerance of 0 does not mean an exact match: values 1e-10 apart still pass and 1e-8 apart
    // don't, in line with the record's own 1e-9.
    EXPECT_TRUE(square->AlmostEqual(1.0, 1.0 + 1e-10, 0.0));
    EXPECT_FALSE(square->AlmostEqual(1.0, 1.0 + 1e-8, 0.0));
    EXPECT_TRUE(square->AlmostEqual(1.0, 1.05, 0.1));
}

TEST(NestPlacementTest, NoBinGivesNoResult)
{
    CDV_VrimObjectUtilsNest nest;
    CDV_VrimObjectUtilsNest_PlacementWorker worker(nullptr, {}, {}, {}, &nest);
    // Null stands for a missing bin; a bin without parts still yields a list with one result, as
    // the next test shows.
    EXPECT_EQ(worker.PlacePaths({}), nullptr);
}

TEST(NestPlacementTest, EmptyPartsGiveFitnessZero)
{
    CDV_VrimObjectUtilsNest nest;
    auto bin = MakeRect(0, 0, 100, 50, -1);
    CDV_VrimObjectUtilsNest_PlacementWorker worker(bin.get(), {}, {}, {}, &nest);
    auto list = worker.PlacePaths({});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const auto& result = *(*list)[0];
    // MakeRect's corner order gives GetArea a negative sign, so the result stores the magnitude.
    EXPECT_EQ(result.m_binArea, 5000.0);
    EXPECT_EQ(result.m_fitness, 0.0);
    EXPECT_TRUE(result.m_parts.empty());
    EXPECT_TRUE(result.m_placements.empty());
}

TEST(NestPlacementTest, SinglePartGoesToFirstLeftmostInnerPoint)
{
    CDV_VrimObjectUtilsNest nest;
    auto bin = MakeRect(0, 0, 100, 50, -1);
    auto part = MakeRect(1, 1, 3, 3, 0);
    // A position is an inner point minus the part's first point (1, 1), so the x values are 3, 1,
    // 1 and 5. The two smallest tie, and the earlier point (2, 5) wins, giving (1, 4).
    Cache(nest, kInner0, MakePolygon({{4, 0}, {2, 5}, {2, 9}, {6, 6}}));
    std::vector<Part*> parts{part.get()};
    CDV_VrimObjectUtilsNest_PlacementWorker worker(bin.get(), parts, {0}, {0.0}, &nest);
    auto list = worker.PlacePaths(parts);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const auto& result = *(*list)[0];
    EXPECT_EQ(result.m_fitness, 3.0);
    EXPECT_EQ(result.m_parts, parts);
    ASSERT_EQ(result.m_placements.size(), 1u);
    const auto* placement = result.m_placements[0].get();
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->m_x, 1.0);
    EXPECT_EQ(placement->m_y, 4.0);
    EXPECT_EQ(placement->m_id, 0);
    EXPECT_EQ(placement->m_rotation, 0);
    EXPECT_EQ(placement->m_part, part.get());
}

TEST(NestPlacementTest, RotationSelectsTheCacheEntryAndTurnsTheOutline)
{
    CDV_VrimObjectUtilsNest nest;
    auto bin = MakeRect(0, 0, 100, 50, -1);
    auto part = MakeRect(0, 0, 10, 5, 0);
    part->m_rotation = 90.6;
    Cache(nest, "A:-1,B:0,inside:1,Arotation:0,Brotation:90", MakePolygon({{5, 0}, {5, 40}}));
    std::vector<Part*> parts{part.get()};
    // The key is looked up with 90, but the outline turns by the full 90.6 degrees: (10, 0) ends
    // at y = 10 sin 90.6, about 9.9995, just below 10. It is the caller's own part that gets
    // turned.
    CDV_VrimObjectUtilsNest_PlacementWorker worker(bin.get(), parts, {0}, {90.6}, &nest);
    auto list = worker.PlacePaths(parts);
    ASSERT_TRUE(list);
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 1u);
    ASSERT_NE(result.m_placements[0], nullptr);
    EXPECT_EQ(result.m_placements[0]->m_rotation, 90);
    EXPECT_EQ(result.m_placements[0]->m_x, 5.0);
    EXPECT_LT((*part->GetOutline())[1].y, 10.0);
    EXPECT_GT((*part->GetOutline())[1].y, 9.9);
}

TEST(NestPlacementTest, InnerPolygonWithoutPointsGivesAnEmptyPlacement)
{
    CDV_VrimObjectUtilsNest nest;
    auto bin = MakeRect(0, 0, 100, 50, -1);
    auto part = MakeRect(0, 0, 10, 10, 0);
    nest.m_nfpCache[kInner0].push_back(new Part());
    std::vector<Part*> parts{part.get()};
    CDV_VrimObjectUtilsNest_PlacementWorker worker(bin.get(), parts, {0}, {0.0}, &nest);
    auto list = worker.PlacePaths(parts);
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 1u);
    // A cached polygon without points yields a null entry, whereas a missing key yields no entry
    // at all. Code that reads m_placements has to check each pointer.
    EXPECT_EQ(result.m_placements[0], nullptr);
    EXPECT_EQ(result.m_fitness, 3.0);
}

TEST(NestPlacementTest, PartAfterAnEmptyPlacementIsPlacedAlone)
{
    TwoPartFixture f(10.0);
    // Assigning a new vector to the key would not free the fixture's polygon, so that one is
    // deleted first.
    Uncache(f.nest, kInner0);
    f.nest.m_nfpCache[kInner0] = {new Part()};
    Cache(f.nest, kPair01, MakeRect(-10, -10, 10, 10));
    auto list = f.Run();
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 2u);
    EXPECT_EQ(result.m_placements[0], nullptr);
    ASSERT_NE(result.m_placements[1], nullptr);
    EXPECT_EQ(result.m_placements[1]->m_x, 0.0);
    EXPECT_DOUBLE_EQ(result.m_fitness, 1.0 + 10.0 / 5000.0 + 4.0);
}

TEST(NestPlacementTest, SecondPartTakesTheVertexOfSmallestWeightedBox)
{
    TwoPartFixture f(10.0);
    // The pair polygon covers the positions where the second part would overlap the square at the
    // origin. Cutting it from the inner 90 x 40 area leaves corners such as (10, 0), (0, 10) and
    // (10, 10), the last scoring 2 x 20 + 20 = 60.
    Cache(f.nest, kPair01, MakeRect(-10, -10, 10, 10));
    auto list = f.Run();
    ASSERT_TRUE(list);
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 2u);
    EXPECT_EQ(result.m_placements[0]->m_x, 0.0);
    EXPECT_EQ(result.m_placements[0]->m_y, 0.0);
    // Beside the first part: 2 x 20 + 10 = 50; on top of it: 2 x 10 + 20 = 40.
    EXPECT_EQ(result.m_placements[1]->m_x, 0.0);
    EXPECT_EQ(result.m_placements[1]->m_y, 10.0);
    EXPECT_EQ(result.m_placements[1]->m_id, 1);
    EXPECT_DOUBLE_EQ(result.m_fitness, 1.0 + 10.0 / 5000.0 + 4.0);
}

TEST(NestPlacementTest, EqualScoresPreferTheSmallerX)
{
    // A 5 x 10 part beside the square scores 2 x 15 + 10 = 40, on top 2 x 10 + 20 = 40.
    TwoPartFixture f(5.0);
    // The left edge is at -5 because the second part is 5 wide: there its right side just touches
    // the square.
    Cache(f.nest, kPair01, MakeRect(-5, -10, 10, 10));
    auto list = f.Run();
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 2u);
    EXPECT_EQ(result.m_placements[1]->m_x, 0.0);
    EXPECT_EQ(result.m_placements[1]->m_y, 10.0);
    EXPECT_DOUBLE_EQ(result.m_fitness, 1.0 + 10.0 / 5000.0 + 4.0);
}

TEST(NestPlacementTest, EqualScoresAndXPreferTheLowerY)
{
    // After a 40 x 40 square, a 10 x 10 square at (40, 0) and at (40, 30) makes the same box, 50 x
    // 40: the lower one is taken, whatever order Clipper lists the corners in.
    for (bool reversed : {false, true}) {
        CDV_VrimObjectUtilsNest nest;
        auto bin = MakeRect(0, 0, 100, 50, -1);
        auto a = MakeRect(0, 0, 40, 40, 0);
        auto b = MakeRect(0, 0, 10, 10, 1);
        Cache(nest, kInner0, MakeRect(0, 0, 60, 10));
        Cache(nest, kInner1, MakeRect(0, 0, 90, 40));
        // Reaching y = 50, the notch rules out any place on top of the big square. From y = 30 up
        // it blocks x as far as 45, which creates the corner (40, 30). Both tied spots score 2 x
        // 50 + 40 = 140.
        std::vector<std::pair<double, double>> notch = {{-10, -10}, {40, -10}, {40, 30}, {45, 30}, {45, 50}, {-10, 50}};
        if (reversed)
            std::reverse(notch.begin(), notch.end());
        Cache(nest, kPair01, MakePolygon(notch));
        std::vector<Part*> parts{a.get(), b.get()};
        CDV_VrimObjectUtilsNest_PlacementWorker worker(bin.get(), parts, {0, 1}, {0.0, 0.0}, &nest);
        auto list = worker.PlacePaths(parts);
        const auto& result = *(*list)[0];
        ASSERT_EQ(result.m_placements.size(), 2u);
        EXPECT_EQ(result.m_placements[1]->m_x, 40.0) << reversed;
        EXPECT_EQ(result.m_placements[1]->m_y, 0.0) << reversed;
    }
}

TEST(NestPlacementTest, TinyPairPolygonContributesNothing)
{
    TwoPartFixture f(10.0);
    // With an area of 0.005 the polygon is found but has no effect, so the second part is not left
    // out and lands right on the first one.
    Cache(f.nest, kPair01, MakePolygon({{0, 0}, {0.1, 0}, {0.1, 0.1}}));
    auto list = f.Run();
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 2u);
    EXPECT_EQ(result.m_placements[1]->m_x, 0.0);
    EXPECT_EQ(result.m_placements[1]->m_y, 0.0);
    EXPECT_DOUBLE_EQ(result.m_fitness, 1.0 + 10.0 / 5000.0 + 4.0);
}

TEST(NestPlacementTest, MissingPairPolygonLeavesThePartOut)
{
    TwoPartFixture f(10.0);
    auto list = f.Run();
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 1u);
    EXPECT_EQ(result.m_placements[0]->m_part, f.a.get());
    // The part left out still counts, 1 + 2 x 2 = 5, and stays in m_parts. No width is added
    // because no box was scored.
    EXPECT_EQ(result.m_fitness, 5.0);
    EXPECT_EQ(result.m_parts.size(), 2u);
}

TEST(NestPlacementTest, MissingInnerPolygonLeavesThePartOut)
{
    TwoPartFixture f(10.0);
    Uncache(f.nest, kInner0);
    Cache(f.nest, kPair01, MakeRect(-10, -10, 10, 10));
    auto list = f.Run();
    const auto& result = *(*list)[0];
    // The second part is now the first placed one.
    ASSERT_EQ(result.m_placements.size(), 1u);
    EXPECT_EQ(result.m_placements[0]->m_part, f.b.get());
    EXPECT_EQ(result.m_fitness, 5.0);
}

TEST(NestPlacementTest, ClipperRangeErrorLeavesThePartOut)
{
    TwoPartFixture f(10.0);
    // Scaled by 10 this is 5e18, which fits into 64 bits but lies above Clipper's coordinate limit
    // of about 4.6e18, so Clipper throws. The worker has to absorb that and drop just this part.
    Cache(f.nest, kPair01, MakeRect(0, 0, 5e17, 10));
    std::unique_ptr<CDV_VrimObjectUtilsNest_PlacementList> list;
    ASSERT_NO_THROW(list = f.Run());
    const auto& result = *(*list)[0];
    ASSERT_EQ(result.m_placements.size(), 1u);
    EXPECT_EQ(result.m_fitness, 5.0);
}

}  // namespace

}  // namespace nest_placement_test

// The kernel's outsets of the offset benchmarks' star (10,000 vertices at sorted random angles,
// radii jittered by ±30 % around 100) against the outlines kept from before: a faster kernel may
// move result points, but every vertex stays within 0.005 of the kept outline and the kept one's
// within 0.005 of the new, the area within 0.05 %, the outer contours and holes as many. The
// 100,000-vertex cases are compared in the offset benchmark (BM_KernelOffsetStar).
//
// VRIM_REWRITE_STAR_FIXTURES=1 writes the outlines of this build as the kept ones instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "EffectsTestSupport.h"
#include "StarOffsetFixtures.h"
#include "effects/CDV_VrimObjectLivarot.h"

namespace kernel_star_offset_fixture_test {

using namespace effectstest;
using namespace staroffsetfixtures;

namespace {

const std::string kFixtures = VRIM_STAR_OFFSET_FIXTURES;

ClipperLib::Paths OutsetOfStar(int vertices, double distance, int join)
{
    std::unique_ptr<CDV_VrimObject> star(NewPolylineShape({BenchStar(vertices)}, true));
    CDV_VrimObjectLivarot bridge;
    if (!bridge.LoadFromObject(star.get(), 0))
        return {};
    std::unique_ptr<Shape> result(bridge.OffsetShape(join, distance));
    if (!result || bridge.m_vecOffsetTolerances.size() != 1u)
        return {};
    return OutlineOf(*result);
}

}  // namespace

TEST(KernelStarOffsets, OutsetsStayWithinTheBoundsOfTheKeptOutlines)
{
    struct Case
    {
        double distance;
        int join;  // 1 round, 2 mitred
        int outer, holes;  // the kept outline's contours
        double area;  // the kept outline's, holes subtracted
    };
    // The mitred outsets start from the star's polygon itself (its tips stay corners), the round
    // ones from its refitted outline. The round outset at 0.529 holds one hole (0.107 wide, the exact union of the outset's
    // pieces has it too); the slivers of the kernel's grid are dropped.
    const Case cases[] = {{0.529, 2, 1, 0, 169853.372559},
                          {0.529, 1, 1, 1, 49649.182617},
                          {1.0, 2, 1, 0, 229466.235352},
                          {1.0, 1, 1, 0, 51460.301270}};
    const bool rewrite = std::getenv("VRIM_REWRITE_STAR_FIXTURES") != nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(FixtureName(10000, c.distance, c.join));
        const ClipperLib::Paths now = OutsetOfStar(10000, c.distance, c.join);
        ASSERT_FALSE(now.empty());
        const std::string path = kFixtures + "/" + FixtureName(10000, c.distance, c.join);
        if (rewrite) {
            ASSERT_TRUE(WriteFixture(path, now));
            continue;
        }
        ClipperLib::Paths kept;
        ASSERT_TRUE(ReadFixture(path, kept)) << path;
        const Comparison r = CompareOutlines(kept, now, 0.005);
        EXPECT_EQ(r.outerBefore, c.outer);
        EXPECT_EQ(r.holesBefore, c.holes);
        EXPECT_NEAR(r.areaBefore, c.area, 1e-6);
        EXPECT_EQ(r.outerAfter, r.outerBefore);
        EXPECT_EQ(r.holesAfter, r.holesBefore);
        EXPECT_NEAR(r.areaAfter, r.areaBefore, r.areaBefore * 0.0005);
        EXPECT_EQ(r.farVertices, 0) << "farthest " << r.farthest;
    }
}

// The comparison notices what the bounds exclude: an outline moved by 0.01 (every vertex too far
// both ways), one whose hole is gone, one grown by 0.1 %; a fixture written and read back is the
// same outline point for point.
TEST(KernelStarOffsets, TheComparisonNoticesMovedMissingAndGrownContours)
{
    const ClipperLib::Path outer{{0, 0}, {4000000, 0}, {4000000, 3000000}, {0, 3000000}};
    const ClipperLib::Path hole{{1000000, 1000000}, {1000000, 2000000}, {2000000, 2000000}, {2000000, 1000000}};
    const ClipperLib::Paths kept{outer, hole};

    Comparison same = CompareOutlines(kept, kept, 0.005);
    EXPECT_EQ(same.outerBefore, 1);
    EXPECT_EQ(same.holesBefore, 1);
    EXPECT_DOUBLE_EQ(same.areaBefore, 11.0);
    EXPECT_EQ(same.farVertices, 0);

    ClipperLib::Paths moved = kept;
    for (ClipperLib::Path& contour : moved)
        for (ClipperLib::IntPoint& p : contour)
            p.X += 10000;  // 0.01 units
    const Comparison far = CompareOutlines(kept, moved, 0.005);
    // The corners on the left and right edges of either are 0.01 from the other's; the others
    // lie on its horizontal edges.
    EXPECT_EQ(far.farVertices, 8);
    EXPECT_NEAR(far.farthest, 0.01, 1e-9);

    const Comparison noHole = CompareOutlines(kept, ClipperLib::Paths{outer}, 0.005);
    EXPECT_EQ(noHole.holesAfter, 0);
    EXPECT_DOUBLE_EQ(noHole.areaAfter, 12.0);

    ClipperLib::Paths grown = kept;
    grown[0][2].X += 6000;  // the right edge leans out by up to 0.006
    const Comparison wider = CompareOutlines(kept, grown, 0.005);
    EXPECT_EQ(wider.farVertices, 1);
    EXPECT_NEAR(wider.areaAfter, 11.009, 1e-9);

    const std::string path = ::testing::TempDir() + "/star_fixture_roundtrip.bin";
    ASSERT_TRUE(WriteFixture(path, kept));
    ClipperLib::Paths back;
    ASSERT_TRUE(ReadFixture(path, back));
    EXPECT_EQ(back, kept);
    std::remove(path.c_str());
}

}  // namespace kernel_star_offset_fixture_test

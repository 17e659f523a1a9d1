#include <algorithm>

#include <gtest/gtest.h>

#include "geometry/CDV_ConcaveOutline.h"

namespace concave_outline_test {

namespace {

double RingArea(const std::vector<CDV_Point>& ring)
{
    double a = 0.0;
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        a += ring[i].x * ring[i + 1].y - ring[i + 1].x * ring[i].y;
    return a / 2.0;
}

bool Contains(const std::vector<CDV_Point>& ring, const CDV_Point& p)
{
    return std::find(ring.begin(), ring.end(), p) != ring.end();
}

// A U of unit-spaced points: walls x ∈ {0, 1} and {19, 20} from y = 0 to 4, a bottom
// y ∈ {0, 1} between them; the opening at the top is 18 units wide.
std::vector<CDV_Point> UShape()
{
    std::vector<CDV_Point> pts;
    for (int y = 0; y <= 4; ++y)
        for (int x : {0, 1, 19, 20})
            pts.emplace_back(x, y);
    for (int x = 2; x <= 18; ++x) {
        pts.emplace_back(x, 0);
        pts.emplace_back(x, 1);
    }
    return pts;
}

} // namespace

TEST(ConcaveOutline, CollinearPointsGiveTwoPointHull)
{
    std::vector<CDV_Point> pts = {CDV_Point(0, 0), CDV_Point(1, 0), CDV_Point(2, 0)};
    std::vector<CDV_Point> ring = {CDV_Point(7, 7)};
    EXPECT_TRUE(BuildPointOutline(PointOutlineParams(), pts, 5, ring));
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_EQ(ring[0], CDV_Point(2, 0));
    EXPECT_EQ(ring[1], CDV_Point(0, 0));
    EXPECT_EQ(ring[2], CDV_Point(2, 0));
}

TEST(ConcaveOutline, DuplicatesAreDroppedAndTheInputLeftDescending)
{
    std::vector<CDV_Point> pts = {CDV_Point(0, 0), CDV_Point(10, 0), CDV_Point(0, 0), CDV_Point(10, 10),
                                  CDV_Point(0, 10), CDV_Point(10, 0)};
    std::vector<CDV_Point> ring;
    BuildPointOutline(PointOutlineParams(), pts, 5, ring);
    const std::vector<CDV_Point> expected = {CDV_Point(10, 10), CDV_Point(10, 0), CDV_Point(0, 10), CDV_Point(0, 0)};
    EXPECT_EQ(pts, expected);
    ASSERT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring.front(), ring.back());
    EXPECT_DOUBLE_EQ(std::abs(RingArea(ring)), 100.0);
}

TEST(ConcaveOutline, UShapeIsDug)
{
    std::vector<CDV_Point> pts = UShape();
    std::vector<CDV_Point> ring;
    BuildPointOutline(PointOutlineParams(), pts, 3, ring);
    ASSERT_GE(ring.size(), 4u);
    EXPECT_EQ(ring.front(), ring.back());  // closed with its first point repeated
    // The edge across the opening is gone: the ring runs down into the U along its floor.
    EXPECT_TRUE(Contains(ring, CDV_Point(10, 1)));
    EXPECT_TRUE(Contains(ring, CDV_Point(2, 1)));
    EXPECT_TRUE(Contains(ring, CDV_Point(18, 1)));
    // The convex hull has area 80; the dug outline keeps only the walls and the floor.
    EXPECT_LT(std::abs(RingArea(ring)), 40.0);
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        EXPECT_FALSE(ring[i].y == 4 && ring[i + 1].y == 4 && std::abs(ring[i].x - ring[i + 1].x) > 3)
            << "edge across the opening at " << i;
}

TEST(ConcaveOutline, ShortEdgesAreNotDug)
{
    // With edgeLength 30 no edge of the U qualifies: the ring is the convex hull.
    std::vector<CDV_Point> pts = UShape();
    std::vector<CDV_Point> ring;
    BuildPointOutline(PointOutlineParams(), pts, 30, ring);
    EXPECT_EQ(ring.size(), 5u);
    EXPECT_DOUBLE_EQ(std::abs(RingArea(ring)), 80.0);
}

TEST(ConcaveOutline, FlatAndDenseCloudsFinish)
{
    // A 20 × 2 pixel bar: W·H / n = 19 / 40 would make a cell size of 0.
    std::vector<CDV_Point> bar;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 20; ++c)
            bar.emplace_back(c, r);
    std::vector<CDV_Point> ring;
    EXPECT_TRUE(BuildPointOutline(PointOutlineParams(), bar, 5, ring));
    ASSERT_GE(ring.size(), 5u);
    EXPECT_EQ(ring.front(), ring.back());
    EXPECT_DOUBLE_EQ(std::abs(RingArea(ring)), 19.0);

    // One horizontal line of points: H = 0.
    std::vector<CDV_Point> line;
    for (int c = 0; c < 50; ++c)
        line.emplace_back(c, 3);
    EXPECT_TRUE(BuildPointOutline(PointOutlineParams(), line, 5, ring));
    EXPECT_EQ(ring.front(), ring.back());

    std::vector<CDV_Point> none;
    EXPECT_TRUE(BuildPointOutline(PointOutlineParams(), none, 5, ring));
    EXPECT_TRUE(ring.empty());
}

}  // namespace concave_outline_test

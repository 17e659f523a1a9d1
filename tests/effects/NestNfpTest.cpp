/*
 * Checks the polygons that nesting relies on: where a part's first point may go inside a sheet,
 * and where it may go around another part. The static functions of the part record (RectangleNfp,
 * MinkowskiNfp, OrbitNfp) are called directly and return raw pointers that the caller deletes.
 * ComputeNfp is tested on top of them: it picks the polygon for a pair, fixes its winding and
 * files it under the text of the pair's key, and FindNfp reads it back. Expected values are worked
 * out by hand or taken from Clipper's own sum of the same outlines.
 */
#include "effects/CDV_VrimObjectUtilsNest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace nest_nfp_test {

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;
using PointList = std::vector<std::pair<double, double>>;

std::unique_ptr<Part> MakeRect(double x0, double y0, double x1, double y1, int64_t id)
{
    auto part = std::make_unique<Part>();
    for (auto p : PointList{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        part->AddOutlinePoint(p.first, p.second);
    part->m_id = id;
    return part;
}

// Reads the outline as stored, in order and without adding m_dOffsetX, so comparing two lists also
// compares start point and direction.
PointList Points(const Part& part)
{
    PointList out;
    for (const CDV_VrimNestPoint& p : *part.GetOutline())
        out.emplace_back(p.x, p.y);
    return out;
}

// The pair only borrows both parts, which stay owned by the test, but it owns its key. A null part
// gets id 0 in the key, so an incomplete pair can still be built.
NestNfpPair Pair(Part* a, Part* b, int inside, double aRotation, double bRotation)
{
    NestNfpPair pair;
    pair.m_pA = a;
    pair.m_pB = b;
    pair.m_pKey = std::make_unique<NestNfpKey>();
    pair.m_pKey->Set(a ? a->m_id : 0, b ? b->m_id : 0, inside, aRotation, bRotation);
    return pair;
}

TEST(NestNfp, KeyTextTruncatesRotations)
{
    NestNfpKey key;
    key.Set(0, 1, 0, 0.0, 90.7);
    // Fractions of a degree are dropped, not rounded: 90.7 and 90.0 give the same text and so
    // share one entry in the table.
    EXPECT_EQ(key.ToString(), "A:0,B:1,inside:0,Arotation:0,Brotation:90");
    key.Set(0, 1, 0, 0.0, 90.0);
    EXPECT_EQ(key.ToString(), "A:0,B:1,inside:0,Arotation:0,Brotation:90");
    key.Set(-1, 3, 1, 0.0, 270.0);
    EXPECT_EQ(key.ToString(), "A:-1,B:3,inside:1,Arotation:0,Brotation:270");
}

TEST(NestNfp, RectangleInnerPolygonInOrder)
{
    auto sheet = MakeRect(0, 0, 100, 50, -1);
    auto part = MakeRect(0, 0, 10, 10, 0);
    std::vector<Part*> nfp = Part::RectangleNfp(*sheet, *part);
    ASSERT_EQ(nfp.size(), 1u);
    // The part can travel 100 - 10 = 90 across and 50 - 10 = 40 up.
    EXPECT_EQ(Points(*nfp[0]), (PointList{{0, 0}, {90, 0}, {90, 40}, {0, 40}}));
    delete nfp[0];

    // The result follows the part's first point.
    auto shifted = MakeRect(5, 7, 15, 17, 0);
    nfp = Part::RectangleNfp(*sheet, *shifted);
    ASSERT_EQ(nfp.size(), 1u);
    // The part now starts at (5, 7), but its first point can still reach 0 to 90 and 0 to 40, so
    // where a part lies before nesting makes no difference.
    EXPECT_EQ(Points(*nfp[0]), (PointList{{0, 0}, {90, 0}, {90, 40}, {0, 40}}));
    delete nfp[0];
}

TEST(NestNfp, ExactWidthFitsSlightlyWiderDoesNot)
{
    CDV_VrimObjectUtilsNest nest;
    auto sheet = MakeRect(0, 0, 100, 50, -1);
    struct Case
    {
        double width;
        size_t polygons;
    };
    for (const Case& c : {Case{100.0, 1}, Case{100.1, 0}})
    {
        auto part = MakeRect(0, 0, c.width, 10, 0);
        // Both rounds use the same engine and the same key, so the second result has to replace
        // the first; otherwise the polygon for width 100 would still be found for 100.1.
        nest.ComputeNfp(Pair(sheet.get(), part.get(), 1, 0, 0));
        const auto* entry = nest.FindNfp("A:-1,B:0,inside:1,Arotation:0,Brotation:0");
        ASSERT_NE(entry, nullptr) << c.width;
        // A part that does not fit is filed as an empty list. That differs from a null entry,
        // which means nothing was filed under the key.
        EXPECT_EQ(entry->size(), c.polygons) << c.width;
        if (c.polygons)
        {
            double minX, maxX, minY, maxY;
            (*entry)[0]->GetExtents(minX, maxX, minY, maxY);
            EXPECT_EQ(maxX - minX, 0.0);
            EXPECT_EQ(maxY - minY, 40.0);
            EXPECT_LE((*entry)[0]->GetArea(), 0.0);
        }
    }
}

TEST(NestNfp, TwoUnitSquaresGiveTheTwoByTwoSquare)
{
    auto a = MakeRect(0, 0, 1, 1, 0);
    auto b = MakeRect(0, 0, 1, 1, 1);
    std::vector<Part*> raw = Part::MinkowskiNfp(*a, *b);
    ASSERT_EQ(raw.size(), 1u);
    double minX, maxX, minY, maxY;
    raw[0]->GetExtents(minX, maxX, minY, maxY);
    // B's first point may lie from 1 left of A to 1 right of it, and likewise in y, when the two
    // squares touch. That gives a square of side 2 and area 4.
    EXPECT_EQ((std::vector<double>{minX, maxX, minY, maxY}), (std::vector<double>{-1, 1, -1, 1}));
    EXPECT_DOUBLE_EQ(std::fabs(raw[0]->GetArea()), 4.0);
    delete raw[0];

    // Moved by the moving part's first point.
    auto moved = MakeRect(3, 2, 4, 3, 1);
    raw = Part::MinkowskiNfp(*a, *moved);
    ASSERT_EQ(raw.size(), 1u);
    raw[0]->GetExtents(minX, maxX, minY, maxY);
    // In x the plain difference of the outlines runs from 0 - 4 = -4 to 1 - 3 = -2; adding the
    // first point's 3 gives -1 to 1 again.
    EXPECT_EQ((std::vector<double>{minX, maxX, minY, maxY}), (std::vector<double>{-1, 1, -1, 1}));
    delete raw[0];

    CDV_VrimObjectUtilsNest nest;
    nest.ComputeNfp(Pair(a.get(), b.get(), 0, 0, 0));
    const auto* entry = nest.FindNfp("A:0,B:1,inside:0,Arotation:0,Brotation:0");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->size(), 1u);
    // The raw sum was checked by absolute value, but a filed polygon must have a negative signed
    // area, so the sign counts here.
    EXPECT_DOUBLE_EQ((*entry)[0]->GetArea(), -4.0);
}

TEST(NestNfp, OuterResultSmallerThanTheFixedPartIsNotFiled)
{
    // A fixed outline that winds twice round its square has twice the square's shoelace area,
    // more than any sum around it: the result is taken as broken.
    auto a = std::make_unique<Part>();
    a->m_id = 0;
    for (int turn = 0; turn < 2; ++turn)
        for (auto p : PointList{{0, 0}, {10, 0}, {10, 10}, {0, 10}})
            a->AddOutlinePoint(p.first, p.second);
    // Confirms the premise: two turns round a 10 x 10 square count its area of 100 twice.
    ASSERT_DOUBLE_EQ(std::fabs(a->GetArea()), 200.0);
    auto b = std::make_unique<Part>();
    b->m_id = 1;
    for (auto p : PointList{{0, 0}, {0.5, 0}, {0, 0.5}})
        b->AddOutlinePoint(p.first, p.second);
    std::vector<Part*> raw = Part::MinkowskiNfp(*a, *b);
    ASSERT_FALSE(raw.empty());
    const double rawArea = std::fabs(raw[0]->GetArea());
    // Freed before the next assertions, because a failing ASSERT leaves the test at once and would
    // leak them.
    for (Part* p : raw)
        delete p;
    // A sum around a single turn has an area of 100 + 5 + 5 + 0.125 = 110.125, inside this window.
    // Being below the fixed part's 200 is what makes ComputeNfp drop it.
    ASSERT_GT(rawArea, 100.0);
    ASSERT_LT(rawArea, 200.0);
    CDV_VrimObjectUtilsNest nest;
    nest.ComputeNfp(Pair(a.get(), b.get(), 0, 0, 0));
    EXPECT_EQ(nest.FindNfp("A:0,B:1,inside:0,Arotation:0,Brotation:0"), nullptr);
}

TEST(NestNfp, RotatedPartsAndIncompletePairs)
{
    CDV_VrimObjectUtilsNest nest;
    auto sheet = MakeRect(0, 0, 100, 50, -1);
    auto part = MakeRect(0, 0, 60, 10, 2);
    // Turned upright the part is 60 high: no position on a 50-high sheet.
    nest.ComputeNfp(Pair(sheet.get(), part.get(), 1, 0, 90.4));
    // The pair was given 90.4 degrees, but the lookup has to use the truncated 90.
    const auto* entry = nest.FindNfp("A:-1,B:2,inside:1,Arotation:0,Brotation:90");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->empty());

    nest.ComputeNfp(Pair(nullptr, part.get(), 1, 0, 0));
    NestNfpPair keyless;
    keyless.m_pA = sheet.get();
    keyless.m_pB = part.get();
    nest.ComputeNfp(keyless);
    // The one entry is the empty list filed above. Neither the pair without a sheet nor the one
    // without a key added anything.
    EXPECT_EQ(nest.m_NfpTable.size(), 1u);
    nest.ClearNfpTable();
    EXPECT_TRUE(nest.m_nfpCache.empty());
}

}  // namespace

namespace {

// A polygon of `corners` corners on an ellipse with radii rx, ry, turned by `turn` radians, about
// (cx, cy); reversed when `clockwise`.
std::unique_ptr<Part> MakeEllipseRing(int corners, double rx, double ry, double turn, double cx, double cy,
                                      bool clockwise)
{
    auto part = std::make_unique<Part>();
    for (int i = 0; i < corners; ++i) {
        // The turn moves the corners along the ellipse while its axes stay parallel to x and y.
        // For a circle that amounts to a rotation; for unequal radii it only picks other points on
        // the same curve. The first corner is not repeated at the end.
        const double a = turn + 2.0 * 3.141592653589793 * i / corners;
        part->AddOutlinePoint(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    if (clockwise)
        part->Reverse();
    return part;
}

// A star: every other corner pulled in to a third of the radius (concave).
std::unique_ptr<Part> MakeStar(int tips, double r, double cx, double cy)
{
    auto part = std::make_unique<Part>();
    for (int i = 0; i < 2 * tips; ++i) {
        const double a = 3.141592653589793 * i / tips;
        const double radius = i % 2 == 0 ? r : r / 3.0;
        part->AddOutlinePoint(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    return part;
}

// Keeps the points in the order given and does not check their number, which lets a later test
// build an outline of only two points.
std::unique_ptr<Part> MakePolygonPart(const PointList& points, int64_t id)
{
    auto part = std::make_unique<Part>();
    for (const auto& p : points)
        part->AddOutlinePoint(p.first, p.second);
    part->m_id = id;
    return part;
}

// Sorting discards start point and direction, so this suits comparisons where only the set of
// corners matters.
PointList SortedPoints(const Part& part)
{
    PointList points = Points(part);
    std::sort(points.begin(), points.end());
    return points;
}

// The points of the polygon started at its lowest point (smallest y, then x), keeping its order.
PointList FromLowest(const Part& part)
{
    PointList points = Points(part);
    auto lowest = std::min_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    // An empty outline passes through unchanged, as the lowest point is then the end iterator.
    std::rotate(points.begin(), lowest, points.end());
    return points;
}

TEST(NestNfp, ConvexOutlinesGetClippersSumByMergingTheirEdges)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<Part> a;
        std::unique_ptr<Part> b;
    };
    // Filled with push_back because a Case holds unique_ptrs and can only be moved; an initializer
    // list would have to copy it.
    std::vector<Case> cases;
    cases.push_back({"squares", MakeRect(0, 0, 10, 10, 0), MakeRect(0, 0, 10, 10, 1)});
    cases.push_back({"rectangles apart", MakeRect(5, 7, 40, 19, 0), MakeRect(100, -3, 112.5, 60, 1)});
    cases.push_back({"circle and square", MakeEllipseRing(48, 30, 30, 0.1, 50, 50, false), MakeRect(0, 0, 9, 9, 1)});
    // The two outlines wind in opposite directions, so merging edges must first bring them to a
    // common one.
    cases.push_back({"ellipses both ways", MakeEllipseRing(37, 40, 12, 0.3, 10, 20, true),
                     MakeEllipseRing(23, 8, 25, 1.1, -30, 70, false)});
    cases.push_back({"triangle and hexagon", MakeEllipseRing(3, 20, 20, 0.0, 0, 0, false),
                     MakeEllipseRing(6, 15, 15, 0.5, 33, 44, true)});
    for (const Case& c : cases) {
        std::vector<Part*> merged = Part::MinkowskiNfp(*c.a, *c.b, true);
        std::vector<Part*> clipped = Part::MinkowskiNfp(*c.a, *c.b, false);
        ASSERT_EQ(merged.size(), 1u) << c.name;
        ASSERT_EQ(clipped.size(), 1u) << c.name;
        // The two methods may start at different corners, so both lists are rotated to the lowest
        // point first. After that the corners must agree exactly, in order and direction.
        EXPECT_EQ(FromLowest(*merged[0]), FromLowest(*clipped[0])) << c.name;
        EXPECT_NEAR(merged[0]->GetArea(), clipped[0]->GetArea(), 1e-6) << c.name;
        for (Part* p : merged)
            delete p;
        for (Part* p : clipped)
            delete p;
    }
    // Two unit-ten squares: the 20 x 20 square around A, moved by B's first point.
    auto a = MakeRect(0, 0, 10, 10, 0);
    auto b = MakeRect(0, 0, 10, 10, 1);
    std::vector<Part*> nfp = Part::MinkowskiNfp(*a, *b, true);
    ASSERT_EQ(nfp.size(), 1u);
    // A spans 0 to 10 and B is 10 wide, so B's first point runs from -10 to 10 on both axes.
    EXPECT_EQ(FromLowest(*nfp[0]), (PointList{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}));
    delete nfp[0];
}

TEST(NestNfp, RoundingDentsAreFilledOnlyWhenAskedAndOnlyUpToAHundredthOfAnInch)
{
    // A 100 x 100 square whose bottom edge has a midpoint pushed in by `depth` units.
    auto dented = [](double depth) {
        // Since y grows into the square, the midpoint lies inside the outline. Its hull is the
        // plain square without that point.
        return MakePolygonPart({{0, 0}, {50, depth}, {100, 0}, {100, 100}, {0, 100}}, 0);
    };
    auto square = MakeRect(0, 0, 10, 10, 1);
    struct Case
    {
        double depth;
        bool fill;
        bool asHull;  // the sum of the hull: the 110 x 110 square around it
    };
    // 0.01 in is 0.96 units.
    const Case cases[] = {{0.5, true, true}, {0.9, true, true}, {0.5, false, false}, {1.2, true, false}};
    for (const Case& c : cases) {
        auto a = dented(c.depth);
        std::vector<Part*> nfp = Part::MinkowskiNfp(*a, *square, true, c.fill);
        // Clipper's sum with nothing filled is the reference for the cases in which the dent is
        // kept.
        std::vector<Part*> clipped = Part::MinkowskiNfp(*a, *square, false, false);
        ASSERT_EQ(nfp.size(), 1u);
        ASSERT_EQ(clipped.size(), 1u);
        if (c.asHull)
            EXPECT_EQ(FromLowest(*nfp[0]), (PointList{{-10, -10}, {100, -10}, {100, 100}, {-10, 100}})) << c.depth;
        else
            EXPECT_EQ(SortedPoints(*nfp[0]), SortedPoints(*clipped[0])) << c.depth;
        // Guards the comparison: if the exact sum had just four corners, the dent would leave no
        // trace and the hull cases would prove nothing.
        EXPECT_NE(SortedPoints(*clipped[0]).size(), 4u) << c.depth;
        delete nfp[0];
        delete clipped[0];
    }
}

TEST(NestNfp, ConcaveOutlinesStayWithClipper)
{
    auto star = MakeStar(5, 30, 0, 0);
    auto other = MakeStar(6, 20, 50, 10);
    auto square = MakeRect(0, 0, 10, 10, 1);
    for (const Part* b : {other.get(), square.get()}) {
        std::vector<Part*> fast = Part::MinkowskiNfp(*star, *b, true);
        std::vector<Part*> clipped = Part::MinkowskiNfp(*star, *b, false);
        ASSERT_EQ(fast.size(), 1u);
        ASSERT_EQ(clipped.size(), 1u);
        // Compared without rotating or sorting: when the outline is concave, asking for the linear
        // method must give the very same list as Clipper, starting point included.
        EXPECT_EQ(Points(*fast[0]), Points(*clipped[0]));
        // A square around a star keeps the notches: more corners than a convex sum's 10 + 4.
        if (b == square.get())
            EXPECT_GT(fast[0]->GetOutline()->size(), 14u);
        delete fast[0];
        delete clipped[0];
    }
}

}  // namespace

namespace {

TEST(NestNfp, InnerPolygonOfAnySheetShape)
{
    struct Case
    {
        const char* name;
        PointList sheet;
        double side;
        PointList expected;  // sorted
    };
    // In the triangle the square's far corner must satisfy (x + 10) + (y + 10) <= 100, so x + y <=
    // 80 bounds the first point. In the L the arms are 30 wide and the part 20, which leaves 10 of
    // play across each arm and puts the inner corner at (10, 10).
    const Case cases[] = {
        {"triangle", {{0, 0}, {100, 0}, {0, 100}}, 10, {{0, 0}, {0, 80}, {80, 0}}},
        {"L-shape",
         {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}},
         20,
         {{0, 0}, {0, 80}, {10, 10}, {10, 80}, {80, 0}, {80, 10}}},
    };
    for (const Case& c : cases) {
        auto sheet = MakePolygonPart(c.sheet, -1);
        auto part = MakeRect(0, 0, c.side, c.side, 0);
        // The third argument asks for positions inside the first outline; the last one, when true,
        // asks for every separate polygon and not just one.
        std::vector<Part*> nfp = Part::OrbitNfp(*sheet, *part, true, false);
        ASSERT_EQ(nfp.size(), 1u) << c.name;
        EXPECT_EQ(SortedPoints(*nfp[0]), c.expected) << c.name;
        delete nfp[0];
    }
    // Larger than the sheet: no position.
    auto triangle = MakePolygonPart({{0, 0}, {100, 0}, {0, 100}}, -1);
    auto large = MakeRect(0, 0, 120, 5, 0);
    EXPECT_TRUE(Part::OrbitNfp(*triangle, *large, true, false).empty());
}

TEST(NestNfp, InnerPolygonsOfSeparateChambers)
{
    // Two 40 x 40 chambers joined by a corridor 5 high: a 20 x 20 part fits in either only.
    auto sheet = MakePolygonPart({{0, 0}, {40, 0}, {40, 20}, {60, 20}, {60, 0}, {100, 0}, {100, 40}, {60, 40},
                                  {60, 25}, {40, 25}, {40, 40}, {0, 40}},
                                 -1);
    auto part = MakeRect(0, 0, 20, 20, 0);
    std::vector<Part*> all = Part::OrbitNfp(*sheet, *part, true, true);
    ASSERT_EQ(all.size(), 2u);
    PointList corners;
    for (Part* p : all) {
        // A 20 x 20 part in a 40 x 40 chamber leaves its first point a 20 x 20 region, hence 400.
        EXPECT_NEAR(std::fabs(p->GetArea()), 400.0, 1e-9);
        for (const auto& q : SortedPoints(*p))
            corners.push_back(q);
        delete p;
    }
    // The corners of both polygons are pooled and sorted, so the test does not depend on which
    // chamber is found first.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (PointList{{0, 0}, {0, 20}, {20, 0}, {20, 20}, {60, 0}, {60, 20}, {80, 0}, {80, 20}}));
    std::vector<Part*> one = Part::OrbitNfp(*sheet, *part, true, false);
    ASSERT_EQ(one.size(), 1u);
    delete one[0];

    // Filed by ComputeNfp for a sheet that is not a rectangle, turned to a non-positive area.
    CDV_VrimObjectUtilsNest nest;
    nest.ComputeNfp(Pair(sheet.get(), part.get(), 1, 0.0, 0.0));
    const auto* entry = nest.FindNfp("A:-1,B:0,inside:1,Arotation:0,Brotation:0");
    ASSERT_NE(entry, nullptr);
    // ComputeNfp files a single polygon for this sheet, although the call above that asked for all
    // of them found two.
    ASSERT_EQ(entry->size(), 1u);
    EXPECT_NEAR(entry->front()->GetArea(), -400.0, 1e-9);
}

TEST(NestNfp, PointInPolygonCountsTheOffset)
{
    auto square = MakeRect(0, 0, 10, 10, 0);
    square->m_dOffsetX = 5.0;
    struct Case
    {
        double x, y;
        int expected;
    };
    // The offset moves the square to x from 5 to 15. The point (2, 5) would be inside without it
    // and (5, 5) would not be on an edge, so these two show that it counts. Results are 1 inside,
    // 0 outside and -1 on an edge or corner.
    const Case cases[] = {{7, 5, 1}, {2, 5, 0}, {16, 5, 0}, {5, 5, -1}, {15, 10, -1}, {10, 0, -1}, {10, 10, -1}};
    for (const Case& c : cases) {
        CDV_VrimNestPoint p;
        p.x = c.x;
        p.y = c.y;
        EXPECT_EQ(Part::PointInPolygon(square.get(), p), c.expected) << c.x << "," << c.y;
    }
    auto line = MakePolygonPart({{0, 0}, {10, 0}}, 1);
    CDV_VrimNestPoint origin;
    // An outline with fewer than three points, or none at all, also gives -1, so that value alone
    // does not tell a caller that the point lies on an edge.
    EXPECT_EQ(Part::PointInPolygon(line.get(), origin), -1);
    EXPECT_EQ(Part::PointInPolygon(nullptr, origin), -1);
}

}  // namespace

}  // namespace nest_nfp_test

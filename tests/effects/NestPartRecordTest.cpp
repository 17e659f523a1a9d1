/*
 * Checks a single nesting part record: its defaults, how it takes an outline from a drawing
 * object, and the geometry it works out on that outline. Records are filled by hand through
 * MakePolygon or built with BuildFromObject, and Points reads an outline back as plain pairs so
 * that a whole polygon compares in one step. Calls that create a record return a raw pointer,
 * which the tests put into a unique_ptr at once.
 */
#include "effects/CDV_VrimObjectUtilsNest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <memory>
#include <utility>
#include <vector>

#include "EffectsTestSupport.h"
#include "document/objects/CDV_VrimObjectGroup.h"

namespace nest_part_record_test {

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;
using effectstest::NewPolylineShape;
using effectstest::NewRect;

std::unique_ptr<Part> MakePolygon(const std::vector<std::pair<double, double>>& points)
{
    auto part = std::make_unique<Part>();
    part->AddPointList();
    for (const auto& p : points)
        part->AddOutlinePoint(p.first, p.second);
    return part;
}

// GetOutline is dereferenced without a test, and a fresh record returns null there, so the record
// needs a point list first.
std::vector<std::pair<double, double>> Points(const Part& part)
{
    std::vector<std::pair<double, double>> out;
    for (const CDV_VrimNestPoint& p : *part.GetOutline())
        out.emplace_back(p.x, p.y);
    return out;
}

TEST(NestPartRecord, EmptyRecordDefaults)
{
    Part part;
    EXPECT_EQ(part.m_nKind, 9000);
    EXPECT_EQ(part.m_id, -100);
    EXPECT_EQ(part.m_tolerance, 1e-9);
    EXPECT_EQ(part.GetOutline(), nullptr);
    std::unique_ptr<CDV_VrimObject> fresh(part.NewInstance());
    ASSERT_NE(dynamic_cast<Part*>(fresh.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Part*>(fresh.get())->m_id, -100);
}

TEST(NestPartRecord, OwnFieldNamesShareTheRecordsFields)
{
    auto part = MakePolygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    EXPECT_EQ(part->m_nId, -100);
    EXPECT_EQ(part->m_dTolerance, 1e-9);
    part->m_nId = 4;
    part->m_dRotation = 30.0;
    EXPECT_EQ(part->m_id, 4);
    EXPECT_EQ(part->m_rotation, 30.0);
    // A quarter turn sends (x, y) to (-y, x): the corners become (0,0), (0,2), (-1,2), (-1,0),
    // hence a box starting at (-1, 0) that is 1 wide and 2 high.
    std::unique_ptr<Part> turned(part->CopyRotated(90));
    EXPECT_NEAR(turned->m_dBoundsX, -1.0, 1e-12);
    EXPECT_NEAR(turned->m_dBoundsY, 0.0, 1e-12);
    EXPECT_NEAR(turned->m_dWidth, 1.0, 1e-12);
    EXPECT_NEAR(turned->m_dHeight, 2.0, 1e-12);
    // The source said 30, so the copy's angle is the argument itself, not the sum of the two.
    EXPECT_EQ(turned->m_dRotation, 90.0);
    EXPECT_EQ(turned->m_nId, 4);
    ASSERT_EQ(turned->m_PointLists.size(), 1u);
    EXPECT_EQ(&turned->m_PointLists.front(), turned->GetOutline());
}

TEST(NestPartRecord, RectangleObjectGivesItsFourCorners)
{
    std::unique_ptr<CDV_VrimObject> rect(NewRect(10, 20, 40, 35));
    Part part;
    ASSERT_TRUE(part.BuildFromObject(rect.get(), 0.0));
    EXPECT_EQ(part.m_pSource, rect.get());
    auto points = Points(part);
    ASSERT_EQ(points.size(), 4u);
    // Sorted so that the check doesn't depend on the starting corner or the direction of the
    // outline.
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{10, 20}, {10, 35}, {40, 20}, {40, 35}}));
    EXPECT_TRUE(part.IsRectangle());
    EXPECT_DOUBLE_EQ(std::fabs(part.GetArea()), 450.0);
}

TEST(NestPartRecord, DonutGivesOuterRingAndGroupTheLargerSquare)
{
    std::unique_ptr<CDV_VrimObject> donut(NewPolylineShape(
        {{{0, 0}, {50, 0}, {50, 50}, {0, 50}}, {{10, 10}, {10, 40}, {40, 40}, {40, 10}}}, true));
    Part ring;
    ASSERT_TRUE(ring.BuildFromObject(donut.get(), 0.0));
    // Only the outer 50 x 50 ring counts; taking the hole off would give 1600. The size of 4 means
    // the first point is not repeated at the end.
    EXPECT_DOUBLE_EQ(std::fabs(ring.GetArea()), 2500.0);
    EXPECT_EQ(ring.GetOutline()->size(), 4u);

    auto group = std::make_unique<CDV_VrimObjectGroup>();
    group->AddChild(NewRect(0, 0, 5, 5));
    group->AddChild(NewRect(20, 0, 32, 12));
    Part larger;
    // The record takes one child's outline, not the extents of both, which would start at x = 0.
    ASSERT_TRUE(larger.BuildFromObject(group.get(), 0.0));
    double minX, maxX, minY, maxY;
    larger.GetExtents(minX, maxX, minY, maxY);
    EXPECT_DOUBLE_EQ(minX, 20.0);
    EXPECT_DOUBLE_EQ(maxX, 32.0);
    EXPECT_DOUBLE_EQ(maxY, 12.0);
}

TEST(NestPartRecord, OpenLinesOnlyGiveNoOutlineWhateverTheOffset)
{
    std::unique_ptr<CDV_VrimObject> lines(NewPolylineShape({{{0, 0}, {30, 0}, {30, 30}}}, false));
    for (double offset : {0.0, 0.1})
    {
        Part part;
        // Failure still leaves a point list behind, an empty one, unlike a fresh record where
        // GetOutline is null. Only the return value tells the two outcomes apart.
        EXPECT_FALSE(part.BuildFromObject(lines.get(), offset)) << offset;
        ASSERT_NE(part.GetOutline(), nullptr);
        EXPECT_TRUE(part.GetOutline()->empty());
    }
    Part none;
    EXPECT_FALSE(none.BuildFromObject(nullptr, 0.0));
}

TEST(NestPartRecord, OffsetGrowsTheOutline)
{
    // 0.05 in on each side at 96 units to the inch: 4.8 units.
    std::unique_ptr<CDV_VrimObject> rect(NewRect(0, 0, 96, 48));
    Part part;
    ASSERT_TRUE(part.BuildFromObject(rect.get(), 0.05));
    double minX, maxX, minY, maxY;
    part.GetExtents(minX, maxX, minY, maxY);
    EXPECT_NEAR(minX, -4.8, 1e-9);
    EXPECT_NEAR(maxX, 100.8, 1e-9);
    EXPECT_NEAR(maxY - minY, 57.6, 1e-9);
}

TEST(NestPartRecord, BuiltFromARecordKeepsThatRecordsSource)
{
    std::unique_ptr<CDV_VrimObject> rect(NewRect(0, 0, 10, 10));
    Part first;
    ASSERT_TRUE(first.BuildFromObject(rect.get(), 0.0));
    // A record carries its polygon in point lists, not in paths: nothing to flatten.
    Part second;
    // The call fails, yet m_pSource is set, and to the rectangle behind the first record, not to
    // that record.
    EXPECT_FALSE(second.BuildFromObject(&first, 0.0));
    EXPECT_EQ(second.m_pSource, rect.get());
}

TEST(NestPartRecord, CopyRotatedNinety)
{
    auto part = MakePolygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    part->m_id = 7;
    part->m_dOffsetX = 3.0;
    std::unique_ptr<Part> turned(part->CopyRotated(90));
    EXPECT_NEAR(turned->m_boundsX, -1.0, 1e-12);
    EXPECT_NEAR(turned->m_boundsY, 0.0, 1e-12);
    EXPECT_NEAR(turned->m_boundsWidth, 1.0, 1e-12);
    EXPECT_NEAR(turned->m_boundsHeight, 2.0, 1e-12);
    EXPECT_EQ(turned->m_rotation, 90.0);
    EXPECT_EQ(turned->m_id, 7);
    EXPECT_EQ(turned->m_dOffsetX, 3.0);
    EXPECT_EQ((*part->GetOutline())[1].x, 2.0);  // the original stays
    EXPECT_EQ(part->m_rotation, 0.0);
}

TEST(NestPartRecord, ClipperConversionRoundsTowardZeroAfterHalf)
{
    auto part = MakePolygon({{-1.26, 1.26}});
    ClipperLib::Path scaled;
    // With true the values are scaled by 10, then 0.5 is added and the fraction is cut off: -12.6
    // + 0.5 = -12.1 gives -12, and 12.6 + 0.5 = 13.1 gives 13. Negative values therefore may miss
    // the nearest integer, here -13.
    part->ToClipperPath(scaled, true);
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_EQ(scaled[0], ClipperLib::IntPoint(-12, 13));
    // The way back divides by 10 and replaces the outline, so what was rounded off stays lost:
    // -1.26 returns as -1.2.
    part->SetFromClipperPath({{-12, 13}, {5, 0}});
    EXPECT_EQ(Points(*part), (std::vector<std::pair<double, double>>{{-1.2, 1.3}, {0.5, 0.0}}));
}

TEST(NestPartRecord, BoundsAndExtentsOfShortOutlines)
{
    auto two = MakePolygon({{1, 2}, {5, 7}});
    double minX, minY, maxX, maxY;
    // GetBounds reports zeros for this two-point outline, while GetExtents measures even a single
    // point. The argument order differs too: min x, min y, max x, max y here, against min x, max
    // x, min y, max y. All are doubles, so the compiler won't catch a swap.
    two->GetBounds(minX, minY, maxX, maxY);
    EXPECT_EQ((std::vector<double>{minX, minY, maxX, maxY}), (std::vector<double>{0, 0, 0, 0}));
    two->GetExtents(minX, maxX, minY, maxY);
    EXPECT_EQ((std::vector<double>{minX, maxX, minY, maxY}), (std::vector<double>{1, 5, 2, 7}));
    auto one = MakePolygon({{3, 4}});
    one->GetExtents(minX, maxX, minY, maxY);
    EXPECT_EQ((std::vector<double>{minX, maxX, minY, maxY}), (std::vector<double>{3, 3, 4, 4}));
}

TEST(NestPartRecord, CloneReverseTranslateAndRectangleTest)
{
    auto part = MakePolygon({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    part->m_id = 4;
    std::unique_ptr<Part> copy(part->Clone());
    copy->Translate(1, 2);
    copy->Reverse();
    // The move gives (1,2), (5,2), (5,5), (1,5), and Reverse then lists them from the back. The
    // original still starts at (0, 0), so the clone has points of its own.
    EXPECT_EQ(Points(*copy), (std::vector<std::pair<double, double>>{{1, 5}, {5, 5}, {5, 2}, {1, 2}}));
    EXPECT_EQ(Points(*part).front(), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(copy->m_id, 4);
    EXPECT_TRUE(copy->IsRectangle());
    // An outline without points passes as a rectangle, so true doesn't promise four corners.
    EXPECT_TRUE(MakePolygon({})->IsRectangle());
    EXPECT_FALSE(MakePolygon({{0, 0}, {4, 0}, {2, 3}})->IsRectangle());
}

TEST(NestPartRecord, OnSegmentIsStrict)
{
    Part part;
    struct Case
    {
        CDV_VrimNestPoint a, b, p;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 10}, {0, 5}, true},     // vertical, inside
        {{0, 0}, {0, 10}, {0, 10}, false},   // vertical, at an end
        {{0, 0}, {10, 0}, {4, 0}, true},     // horizontal
        {{0, 0}, {10, 0}, {11, 0}, false},   // beyond the end
        {{0, 0}, {10, 10}, {5, 5}, true},    // diagonal
        {{0, 0}, {10, 10}, {5, 5.1}, false}, // off the line
        {{0, 0}, {10, 10}, {0, 0}, false},   // at the start
    };
    for (const Case& c : cases)
        EXPECT_EQ(part.OnSegment(c.a, c.b, c.p), c.expected) << c.p.x << "," << c.p.y;
}

}  // namespace

}  // namespace nest_part_record_test

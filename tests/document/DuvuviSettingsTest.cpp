/*
 * Checks the Duvuvi outline objects together with the environment they read from.
 * GetDuvuviEnvironment hands out one shared settings record, the setters write into it, and the
 * hit test scales ancestor offsets by its displayFactor. A setting changed in one test would
 * therefore shift results in the next, so the fixture resets the record around each test. The
 * outline tests build squares through the path calls and probe them with integer points.
 */
#include <gtest/gtest.h>

#include "document/objects/CDV_DuvuviObject.h"

namespace duvuvi_settings_test {

namespace {

class DuvuviSettingsTest : public ::testing::Test
{
protected:
    // The reference is assigned through, so the shared record itself returns to its initial
    // values, even if code outside this fixture changed it earlier.
    void SetUp() override { GetDuvuviEnvironment() = CDV_DuvuviEnvironment(); }
    void TearDown() override { GetDuvuviEnvironment() = CDV_DuvuviEnvironment(); }
};

CDV_DuvuviPoint* NewPoint(float x, float y)
{
    auto* p = new CDV_DuvuviPoint;
    p->Init(x, y, kDV_DuvuviPointCurve);
    return p;
}

void AddSquare(CDV_DuvuviObject& o, float x0, float y0, float side)
{
    // MoveTo opens a new contour, so a second call adds a separate square. Only three sides are
    // drawn; ClosePath supplies the one back to (x0, y0).
    o.MoveTo(x0, y0);
    o.LineTo(x0 + side, y0);
    o.LineTo(x0 + side, y0 + side);
    o.LineTo(x0, y0 + side);
    o.ClosePath();
}

TEST_F(DuvuviSettingsTest, ContourBoundsStartAtTheirSentinelsAndWiden)
{
    CDV_DuvuviContour contour;
    EXPECT_EQ(contour.xmin, 99999.0f);
    EXPECT_EQ(contour.xmax, 0.0f);
    EXPECT_EQ(contour.ymin, 99999.0f);
    EXPECT_EQ(contour.ymax, 0.0f);
    contour.AddPoint(NewPoint(2, 3));
    EXPECT_EQ(contour.xmin, 2.0f);
    EXPECT_EQ(contour.xmax, 2.0f);
    EXPECT_EQ(contour.ymin, 3.0f);
    EXPECT_EQ(contour.ymax, 3.0f);
    ASSERT_EQ(contour.points.size(), 1u);
    EXPECT_EQ(contour.points[0]->ox, 2.0f);
    EXPECT_EQ(contour.points[0]->oy, 3.0f);
    EXPECT_EQ(contour.points[0]->type, kDV_DuvuviPointCurve);
    EXPECT_EQ(contour.points[0]->flag, 0);

    // Init starts the contour over with its type.
    contour.Init(kDV_DuvuviContourInterior);
    EXPECT_TRUE(contour.points.empty());
    EXPECT_EQ(contour.type, kDV_DuvuviContourInterior);
    EXPECT_EQ(contour.xmin, 99999.0f);
    EXPECT_EQ(contour.xmax, 0.0f);
    EXPECT_EQ(contour.ymin, 99999.0f);
    EXPECT_EQ(contour.ymax, 0.0f);

    // The maxima start at 0, not at a low sentinel, so points that are all negative leave them
    // there: the larger of 0 and -2 is still 0. Only the minima follow such points.
    CDV_DuvuviContour negative;
    negative.AddPoint(NewPoint(-4, -1));
    negative.AddPoint(NewPoint(-2, -6));
    EXPECT_EQ(negative.xmin, -4.0f);
    EXPECT_EQ(negative.xmax, 0.0f);
    EXPECT_EQ(negative.ymin, -6.0f);
    EXPECT_EQ(negative.ymax, 0.0f);
}

TEST_F(DuvuviSettingsTest, SettingsStartAtTheirInitialValues)
{
    const CDV_DuvuviEnvironment& env = GetDuvuviEnvironment();
    EXPECT_EQ(env.displayFactor, 56.0);
    EXPECT_EQ(env.defaultHeight, 1.0f);
    EXPECT_EQ(env.matXMin, 0.286);
    EXPECT_EQ(env.matXMax, 1.0);
    EXPECT_EQ(env.matYMin, 0.25);
    EXPECT_EQ(env.matYMax, 1.0);
}

TEST_F(DuvuviSettingsTest, DefaultSizeIsStoredOnlyWithinItsRange)
{
    // The rows depend on their order, because a refused value leaves the previous row's result in
    // place: 12.5 is refused and 12 stays. The lower limit 0.1 is itself refused, while the upper
    // limit 12 is accepted.
    struct Case { double value; bool stored; float after; };
    const Case cases[] = {
        {0.1, false, 1.0f}, {12.0, true, 12.0f}, {12.5, false, 12.0f}, {0.10001, true, 0.10001f},
        {-3.0, false, 0.10001f}, {2.75, true, 2.75f},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SetDuvuviDefaultSize(c.value), c.stored) << c.value;
        EXPECT_EQ(GetDuvuviEnvironment().defaultHeight, c.after) << c.value;
    }
}

TEST_F(DuvuviSettingsTest, OtherSettersStoreAnyValue)
{
    SetDuvuviUnitsPerInch(-7.5);
    SetDuvuviMatMinX(0.0);
    SetDuvuviMatMaxX(11.714);
    SetDuvuviMatMinY(-2.0);
    SetDuvuviMatMaxY(23.75);
    const CDV_DuvuviEnvironment& env = GetDuvuviEnvironment();
    EXPECT_EQ(env.displayFactor, -7.5);
    EXPECT_EQ(env.matXMin, 0.0);
    EXPECT_EQ(env.matXMax, 11.714);
    EXPECT_EQ(env.matYMin, -2.0);
    EXPECT_EQ(env.matYMax, 23.75);
}

TEST_F(DuvuviSettingsTest, AncestorOffsetsSumEveryAncestorButNotTheObject)
{
    // For leaf the sum is 2.5 + 1.0 = 3.5; its own 4.0 is left out.
    CDV_DuvuviObject top, middle, leaf;
    middle.SetParent(&top);
    leaf.SetParent(&middle);
    top.SetX(1.0);
    middle.SetX(2.5);
    leaf.SetX(4.0);
    EXPECT_EQ(leaf.GetParentOffsetX(), 3.5);
    EXPECT_EQ(middle.GetParentOffsetX(), 1.0);
    EXPECT_EQ(top.GetParentOffsetX(), 0.0);
}

TEST_F(DuvuviSettingsTest, HitTestCountsLowerEdgeEndsButNotUpperOnes)
{
    CDV_DuvuviObject object;
    EXPECT_FALSE(object.HitTestOutline(0, 0));
    AddSquare(object, 0, 0, 10);
    AddSquare(object, 20, 0, 10);  // a second contour never counts
    struct Case { int64_t x, y; bool inside; };
    // The square covers 0 up to but not including 10 on both axes, so x = 0 hits and x = 10
    // misses.
    const Case cases[] = {
        {5, 5, true}, {5, 0, true}, {5, 10, false}, {15, 5, false}, {-1, 5, false},
        {25, 5, false}, {0, 5, true}, {10, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.HitTestOutline(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(DuvuviSettingsTest, HitTestPlacesTheOutlineAtTheAncestorsOffsets)
{
    CDV_DuvuviObject parent;
    CDV_DuvuviObject child;
    child.SetParent(&parent);
    parent.SetX(1.0);
    AddSquare(child, 0, 0, 10);
    EXPECT_FALSE(child.HitTestOutline(5, 5));
    // The parent's 1.0 becomes 56 units at the initial factor, so the child's square spans 56 to
    // 66. With the factor at 10 it spans 10 to 20, which is why 15 then hits and 61 no longer
    // does.
    EXPECT_TRUE(child.HitTestOutline(61, 5));
    SetDuvuviUnitsPerInch(10.0);
    EXPECT_TRUE(child.HitTestOutline(15, 5));
    EXPECT_FALSE(child.HitTestOutline(61, 5));
}

}  // namespace

}  // namespace duvuvi_settings_test

/*
 * Runs the rhinestone object from a source shape to finished stones, then checks the counts and
 * the circles it draws. Setting a source lays outline and fill stones, and with a stone template
 * present each stone also becomes one closed circle in the object's path list. Several tests
 * recover stone centres from those circles and sort them by distance from the source, which is how
 * rows and outer rings are verified. One test goes through the installed hooks instead, attaching
 * stones to shapes in a group and counting them over the whole tree. The last one covers
 * recolouring a template picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace rhinestone_object_test {

namespace {

// The caller owns the returned shape: it either goes into a unique_ptr or is handed to a group.
// One corner lies at the origin, which the inset and ring arithmetic further down depends on.
CDV_VrimObjectShape* Square(double side)
{
    auto* shape = new CDV_VrimObjectShape();
    shape->m_pathList.AddRectangle(CDV_Box2d{0.0, 0.0, side, side});
    return shape;
}

TEST(RhinestoneObject, StoneCirclesUseTheFixedControlFactor)
{
    CDV_VrimPathList paths;
    AddStoneCircle(paths, CDV_VrimStoneBox{0.0, 0.0, 10.0, 10.0});
    ASSERT_EQ(paths.GetSubpathCount(), 1);
    const CDV_VrimSubpath* circle = paths.GetSubpath(0);
    EXPECT_TRUE(circle->m_bClosed);
    ASSERT_EQ(circle->GetPointCount(), 13);
    // The handle length is 4/3 x radius x factor, here about 2.76 units. The factor differs from
    // the exact square root of 2 minus 1 in the eighth decimal, which shifts the handles by about
    // 1.6e-7, far beyond the 1e-12 tolerance. Replacing it with the exact value would fail this
    // test.
    const double c = 4.0 * 5.0 * 0.41421353816986084 / 3.0;
    // Four curves of three points each, plus the start repeated, make 13. Point 0 is the left end,
    // 3 the top, 6 the right and 9 the bottom; other tests find a circle's centre from points 0
    // and 6, so this order must hold.
    const double expected[13][2] = {{0, 5},      {0, 5 - c},  {5 - c, 0},  {5, 0},  {5 + c, 0},
                                    {10, 5 - c}, {10, 5},     {10, 5 + c}, {5 + c, 10}, {5, 10},
                                    {5 - c, 10}, {0, 5 + c},  {0, 5}};
    for (int i = 0; i < 13; ++i)
    {
        EXPECT_NEAR(circle->GetPoint(i)->m_dX, expected[i][0], 1e-12) << i;
        EXPECT_NEAR(circle->GetPoint(i)->m_dY, expected[i][1], 1e-12) << i;
    }
}

TEST(RhinestoneObject, StonesAlongTheSourceAndCirclesOnlyWithAPicture)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Square(200.0));
    // The template has no picture of its own; its mere presence in the settings is what turns on
    // the circles. Declared before the stones object, it is also destroyed after it.
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s;
    CDV_VrimObjectRhinestone stones;
    EXPECT_EQ(stones.m_nKind, kVrimKindRhinestone);
    EXPECT_FALSE(stones.SetSourceObject(nullptr, &s));
    EXPECT_FALSE(stones.SetSourceObject(source.get(), nullptr));

    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    // 800 units at a pitch of 19.65: 40 stones fit, the 41st would sit on the first.
    EXPECT_EQ(stones.GetOutlineStoneCount(), 40);
    EXPECT_EQ(stones.GetFillStoneCount(), 0);
    // Stones are laid and counted even without a template; only the circles are left out.
    EXPECT_EQ(stones.m_pathList.GetSubpathCount(), 0);

    s.m_pStoneTemplate = &entry;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    // Setting a source again replaces the earlier stones, so the count is 40 and not 80.
    EXPECT_EQ(stones.GetStoneCount(), 40);
    EXPECT_EQ(stones.m_pathList.GetSubpathCount(), 40);

    CDV_VrimObjectShape empty;
    EXPECT_FALSE(stones.SetSourceObject(&empty, &s));
    // A source without any path fails, and the 40 stones of the previous call are gone as well.
    EXPECT_EQ(stones.GetStoneCount(), 0);
}

TEST(RhinestoneObject, AttachedFillsAreBuiltAndCounted)
{
    // The hook tables are shared by the whole process, so both are copied before the install calls
    // and put back at the end. Otherwise later tests would run with these hooks.
    const CDV_VrimObjectHooks savedHooks = GetObjectHooks();
    const CDV_VrimSelectionServices savedServices = GetSelectionServices();
    InstallRhinestoneSettingsHooks();
    InstallRhinestoneObjectHooks();
    {
        // The inner block makes the groups go out of scope while the rhinestone hooks are still
        // installed.
        CDV_VrimObjectGroup group;
        CDV_VrimObjectShape* a = Square(200.0);
        CDV_VrimObjectShape* b = Square(100.0);
        group.AddChild(a);
        group.AddChild(b);
        CDV_VrimRhinestoneSettings s;
        // The hooks have to be in place by now, since this call builds the attached stone object
        // through them.
        ASSERT_TRUE(a->SetRhinestoneFill(&s, true));
        ASSERT_TRUE(b->SetRhinestoneFill(&s, true));
        auto* first = dynamic_cast<CDV_VrimObjectRhinestone*>(a->Rare().m_pRhinestoneObject);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetSource(), a);
        // Starting at -1 makes a count that was never written stand out from a true 0.
        int64_t outline = -1, fill = -1;
        GetSelectionServices().countRhinestones({&group}, outline, fill);
        // The smaller square has a perimeter of 400 units, or 20.35 pitches, which gives 20 stones
        // by the same rule that gives 40 for the larger one.
        EXPECT_EQ(outline, 40 + 20);
        EXPECT_EQ(fill, 0);

        // By colour and size: both shapes share their stroke colour and 3.2 mm stones.
        for (CDV_VrimObjectShape* shape : {a, b}) {
            // The colours are set after the stones were built, and the table must still file the
            // stones under them.
            shape->SetStrokeColor(CDV_Color(1.0, 0.0, 0.0));
            shape->SetFillColor(CDV_Color(0.0, 0.0, 1.0));
        }
        CDV_VrimObjectGroup root;
        root.AddChild(&group);
        CDV_VrimStoneCountTable table;
        // The shapes sit two levels below the root, so the count has to descend through nested
        // groups.
        ASSERT_TRUE(CountRhinestones(&root, &table));
        // The inner group is a local variable, so it is taken out before the root, which is
        // destroyed first, goes out of scope.
        root.RemoveChild(&group, false, nullptr);
        CDV_Color stroke, fillColour;
        a->GetStrokeColor(stroke);
        a->GetFillColor(fillColour);
        const uint32_t strokeKey = stroke.ToARGB();
        const uint32_t fillKey = fillColour.ToARGB();
        // In the packed value red is the lowest byte and blue the third, with alpha on top, so
        // pure red reads 0xFF0000FF. The colour text, by contrast, puts red first.
        EXPECT_EQ(strokeKey, 0xFF0000FFu);
        EXPECT_EQ(fillKey, 0xFFFF0000u);
        EXPECT_EQ(StoneColourText(strokeKey), "FF 00 00");
        ASSERT_EQ(table.count(strokeKey), 1u);
        // The inner key is the stone size in millimetres as a double and has to match exactly, so
        // it must be the plain setting and not a value converted to units and back. Both shapes
        // share it, giving 40 + 20.
        EXPECT_EQ(table.at(strokeKey).at(3.2), 60);
        // The fill is off: an entry of 0 under the fill colour and the fill size.
        ASSERT_EQ(table.count(fillKey), 1u);
        EXPECT_EQ(table.at(fillKey).at(3.2), 0);
        EXPECT_EQ(table.size(), 2u);
        EXPECT_FALSE(CountRhinestones(nullptr, &table));
        EXPECT_FALSE(CountRhinestones(&root, nullptr));
    }
    GetObjectHooks() = savedHooks;
    GetSelectionServices() = savedServices;
}

}  // namespace

namespace {

// Rows of -2 mm: the second row 19.65 units inside the outline, the third 39.3.
TEST(RhinestoneObject, InwardRowsFollowTheOffsets)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Square(200.0));
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s;
    s.m_pStoneTemplate = &entry;
    s.m_nOutlineRows = 3;
    s.m_dRowSpacing = -2.0;
    CDV_VrimObjectRhinestone stones;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    int rows[3] = {0, 0, 0};
    const double insets[3] = {0.0, 19.653543307086615, 39.30708661417323};
    for (int64_t i = 0; i < stones.m_pathList.GetSubpathCount(); ++i)
    {
        const CDV_VrimSubpath* circle = stones.m_pathList.GetSubpath(i);
        // The circle's left point and its right point give the centre.
        const double cx = (circle->GetPoint(0)->m_dX + circle->GetPoint(6)->m_dX) / 2.0;
        const double cy = circle->GetPoint(0)->m_dY;
        // The distance to the nearest side tells the row, since each inner row is a smaller
        // square: a centre at (19.65, 100) has an inset of 19.65. The rows lie 19.65 apart, so a
        // tolerance of 0.05 can match only one of them.
        const double inset = std::min(std::min(cx, 200.0 - cx), std::min(cy, 200.0 - cy));
        int row = -1;
        for (int k = 0; k < 3; ++k)
            if (std::fabs(inset - insets[k]) < 0.05)
                row = k;
        ASSERT_GE(row, 0) << cx << " " << cy;
        ++rows[row];
    }
    // The outline row keeps the 40 stones it has without inner rows.
    EXPECT_EQ(rows[0], 40);
    // The inner squares have sides of 160.7 and 121.4 units, or perimeters of 32.7 and 24.7
    // pitches. The bounds sit well below that and fix the order of the rows, not exact counts.
    EXPECT_GT(rows[1], 20);
    EXPECT_GT(rows[2], 10);
    EXPECT_LT(rows[2], rows[1]);
}

}  // namespace

namespace {

// The fill stones per outer ring around the box: each stone's centre must lie at one of the ring
// distances outside it (mitred offsets keep the corners square).
std::vector<int> StonesPerRing(CDV_VrimObjectRhinestone& stones, const CDV_VrimRhinestoneSettings& s,
                               const CDV_Box2d& frame)
{
    const std::vector<double> rings = CDV_VrimObjectUtilsRhinestones6::OuterRingDistances(s);
    std::vector<int> perRing(rings.size(), 0);
    for (int64_t i = 0; i < stones.m_pathList.GetSubpathCount(); ++i)
    {
        const CDV_VrimSubpath* circle = stones.m_pathList.GetSubpath(i);
        const double cx = (circle->GetPoint(0)->m_dX + circle->GetPoint(6)->m_dX) / 2.0;
        const double cy = circle->GetPoint(0)->m_dY;
        const double dx = std::max({frame.minX - cx, cx - frame.maxX, 0.0});
        const double dy = std::max({frame.minY - cy, cy - frame.maxY, 0.0});
        // The larger of the two distances is taken, not the diagonal. A stone on the corner of the
        // first ring is 21.69 out in both directions and still counts as 21.69, where the diagonal
        // would give 30.7 and match no ring.
        const double outside = std::max(dx, dy);
        int ring = -1;
        for (size_t k = 0; k < rings.size(); ++k)
            if (std::fabs(outside - rings[k]) < 0.5)
                ring = static_cast<int>(k);
        // The ASSERT macros need a function returning void, so a stray stone is reported with
        // EXPECT, and the test after it keeps -1 from being used as an index.
        EXPECT_GE(ring, 0) << cx << " " << cy;
        if (ring >= 0)
            ++perRing[static_cast<size_t>(ring)];
    }
    return perRing;
}

CDV_VrimRhinestoneSettings OuterRingSettings(CDV_VrimStoneTemplate& entry)
{
    CDV_VrimRhinestoneSettings s;
    s.m_pStoneTemplate = &entry;
    // StonesPerRing looks at every circle, and outline stones would lie at distance 0, on no ring.
    // The outline is therefore off.
    s.m_bOutline = false;
    s.m_bFill = true;
    s.m_nFillMode = 7;
    s.m_nOuterPercent = 0;
    return s;
}

// Outer rings around a square: every fill stone lies on one of the ring distances outside it.
TEST(RhinestoneObject, OuterRingsLieAtTheRingDistances)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Square(96.0));
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s = OuterRingSettings(entry);
    CDV_VrimObjectRhinestone stones;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    EXPECT_EQ(stones.GetOutlineStoneCount(), 0);
    ASSERT_GT(stones.GetFillStoneCount(), 0);
    const std::vector<int> perRing = StonesPerRing(stones, s, CDV_Box2d{0.0, 0.0, 96.0, 96.0});
    for (size_t k = 0; k < perRing.size(); ++k)
        EXPECT_GT(perRing[k], 0) << k;
}

// The ring-count distribution: each further ring has the outer step fewer stones than the one
// before it, all counted from the first ring.
TEST(RhinestoneObject, RingCountDistributionDropsTheStepPerRing)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Square(96.0));
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s = OuterRingSettings(entry);
    s.m_nOuterScatter = 1;
    s.m_nOuterStep = 2;
    CDV_VrimObjectRhinestone stones;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    const std::vector<int> perRing = StonesPerRing(stones, s, CDV_Box2d{0.0, 0.0, 96.0, 96.0});
    ASSERT_GE(perRing.size(), 4u);
    // More than 8 stones in the first ring keep the next four rings above zero at a step of 2, so
    // the comparison does not merely match zeros.
    ASSERT_GT(perRing[0], 8);
    // With 20 stones in the first ring the next ones must hold 18, 16, 14 and so on. A ring whose
    // share drops below zero stays empty.
    for (size_t k = 1; k < perRing.size(); ++k)
        EXPECT_EQ(perRing[k], std::max(perRing[0] - 2 * static_cast<int>(k), 0)) << k;
}

// With corner stones, each ring's stones are shared out among the sides between its corners and
// refitted side by side; the counts per ring stay those of the distribution.
TEST(RhinestoneObject, RingCountDistributionWithCornerStonesKeepsTheCounts)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Square(96.0));
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s = OuterRingSettings(entry);
    s.m_nOuterScatter = 1;
    s.m_nOuterStep = 4;
    s.m_bFillCornerStones = true;
    CDV_VrimObjectRhinestone stones;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    const std::vector<int> perRing = StonesPerRing(stones, s, CDV_Box2d{0.0, 0.0, 96.0, 96.0});
    ASSERT_GE(perRing.size(), 4u);
    // The same reasoning with a step of 4: 17 stones in the first ring still leave 1 in the fifth.
    ASSERT_GT(perRing[0], 16);
    for (size_t k = 1; k < perRing.size(); ++k)
        EXPECT_EQ(perRing[k], std::max(perRing[0] - 4 * static_cast<int>(k), 0)) << k;
}

// A rectangle or ellipse frame of the outer size, centred on the source, replaces the source
// as the frame of the rings.
TEST(RhinestoneObject, OuterFrameOfTheSetSizeIsCentredOnTheSource)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Square(96.0));
    CDV_VrimStoneTemplate entry(nullptr);
    CDV_VrimRhinestoneSettings s = OuterRingSettings(entry);
    s.m_nOuterFrame = 2;
    s.m_dOuterWidth = 2.0;
    s.m_dOuterHeight = 1.0;
    CDV_VrimObjectRhinestone stones;
    ASSERT_TRUE(stones.SetSourceObject(source.get(), &s));
    // The outer size is in inches: 2 x 1 gives 192 x 96 units. Centred on (48, 48), the frame runs
    // from -48 to 144 across and from 0 to 96 down.
    const std::vector<int> perRing = StonesPerRing(stones, s, CDV_Box2d{-48.0, 0.0, 144.0, 96.0});
    ASSERT_FALSE(perRing.empty());
    EXPECT_GT(perRing[0], 0);

    // An ellipse inscribed in the same box: its rings reach past the box's left and right ends
    // by at least the first ring's distance and at most the last one's.
    s.m_nOuterFrame = 1;
    CDV_VrimObjectRhinestone oval;
    ASSERT_TRUE(oval.SetSourceObject(source.get(), &s));
    ASSERT_GT(oval.GetFillStoneCount(), 0);
    const std::vector<double> rings = CDV_VrimObjectUtilsRhinestones6::OuterRingDistances(s);
    // Distances from the box do not fit the rings of an ellipse, which curve away from its
    // corners, so only the horizontal extent is checked. The half unit of slack allows for stones
    // that miss the outermost point of a ring.
    double minX = 1e9, maxX = -1e9;
    for (int64_t i = 0; i < oval.m_pathList.GetSubpathCount(); ++i)
    {
        const CDV_VrimSubpath* circle = oval.m_pathList.GetSubpath(i);
        const double cx = (circle->GetPoint(0)->m_dX + circle->GetPoint(6)->m_dX) / 2.0;
        minX = std::min(minX, cx);
        maxX = std::max(maxX, cx);
    }
    EXPECT_LT(minX, -48.0 - rings.front() + 0.5);
    EXPECT_GT(minX, -48.0 - rings.back() - 0.5);
    EXPECT_GT(maxX, 144.0 + rings.front() - 0.5);
    EXPECT_LT(maxX, 144.0 + rings.back() + 0.5);
}

}  // namespace

namespace {

TEST(RhinestoneObject, TintKeepsWhiteAndAveragesTheRest)
{
    CDV_VrimObjectGroup picture;
    CDV_VrimObjectShape* black = new CDV_VrimObjectShape();
    CDV_VrimObjectShape* white = new CDV_VrimObjectShape();
    CDV_VrimObjectShape* grey = new CDV_VrimObjectShape();
    black->SetFillColor(CDV_Color(0.0, 0.0, 0.0));
    white->SetFillColor(CDV_Color(1.0, 1.0, 1.0));
    // The red and blue sums with the tint, 355 and 201, are odd, so this colour shows that halves
    // are cut off and not rounded: 177.5 becomes 177 and 100.5 becomes 100.
    grey->SetFillColor(CDV_Color(100 / 255.0, 50 / 255.0, 201 / 255.0));
    picture.AddChild(black);
    picture.AddChild(white);
    picture.AddChild(grey);
    TintStoneTemplate(&picture, CDV_Color(1.0, 0.0, 0.0));
    auto packed = [](CDV_VrimObject* o) {
        CDV_Color c;
        o->GetFillColor(c);
        return c.ToARGB();
    };
    EXPECT_EQ(packed(black), 0xFF00007Fu);  // (127, 0, 0)
    // Plain averaging would turn white into (255, 127, 127), so white has to be left out
    // explicitly.
    EXPECT_EQ(packed(white), 0xFFFFFFFFu);
    EXPECT_EQ(packed(grey), 0xFF6419B1u);  // (177, 25, 100)
    // A missing picture is accepted and the call simply returns.
    TintStoneTemplate(nullptr, CDV_Color(1.0, 0.0, 0.0));
}

}  // namespace

}  // namespace rhinestone_object_test

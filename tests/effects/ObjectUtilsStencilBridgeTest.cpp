// Stencil bridges: a strip cut out of the objects it crosses, or welded to them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObjectCrossing.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimObjectUtilsStencilBridge.h"
#include "EffectsTestSupport.h"

namespace object_utils_stencil_bridge_test {

namespace {

using namespace effectstest;

// A ring around (192, 192): outer radius 96, hole radius 48.
CDV_VrimObjectShape* NewRing()
{
    CDV_VrimObjectShape* ring = NewCircle(192, 192, 96);
    ring->GetOwnPathList().AddCircle(CDV_Box2d{144, 144, 240, 240});
    ring->RecomputeBoundsFromPaths();
    return ring;
}

// Runs with a fixed scale of 96 units per inch, since bridge ends and width are in inches while
// shapes are in units. The scale is global, so the previous value is put back after each test.
class StencilBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
    }
    void TearDown() override { SetUnitsPerInch(m_saved); }

    // Cuts when negative is true and welds when it is false, and returns how many objects were
    // changed. Inputs can be replaced by new objects, so afterwards the tests look in the page's
    // root for the result.
    int64_t Bridge(const std::vector<CDV_VrimObject*>& objects, CDV_Point from, CDV_Point to, bool negative,
                   double width = 0.1)
    {
        CDV_VrimObjectUtilsStencilBridge bridge;
        bridge.AddInputs(objects, 0);
        return bridge.AddBridge(&m_page, from, to, negative, width);
    }

    CDV_VrimPage m_page{nullptr};
    double m_saved = 96.0;
};

TEST_F(StencilBridgeTest, AStripAcrossARingLeavesTwoGapsOfItsWidth)
{
    CDV_VrimObjectShape* ring = NewRing();
    ring->SetFillColor(Rgb(0x0000FF));
    m_page.GetRoot()->AddChild(ring);
    // At 2 inches the strip runs along y = 192, through the ring's centre, from x = 0 to 384 and
    // so past both outer edges.
    EXPECT_EQ(Bridge({ring}, {0.0, 2.0}, {4.0, 2.0}, true), 1);

    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* cut = m_page.GetRoot()->GetChild(0);
    EXPECT_NE(cut, ring);
    EXPECT_TRUE(cut->m_clrFill == Rgb(0x0000FF));
    // Two half rings: nothing is left within 4.8 units (half of 0.1 inch) of the strip's line.
    EXPECT_EQ(cut->GetOwnPathList().GetSubpathCount(), 2);
    // Control points need not lie on the outline, so the distance is measured from the other
    // points alone.
    double nearest = 1e300;
    for (const CDV_VrimSubpath* s : cut->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
            if (!p->IsControlPoint())
                nearest = std::min(nearest, std::fabs(p->m_dY - 192.0));
    EXPECT_NEAR(nearest, 4.8, 0.01);
}

TEST_F(StencilBridgeTest, LockedAndHiddenObjectsAreNotCut)
{
    CDV_VrimObject* locked = NewRect(0, 0, 96, 96);
    locked->m_bLocked = 1;
    CDV_VrimObject* hidden = NewRect(0, 100, 96, 196);
    hidden->m_bVisible = 0;
    m_page.GetRoot()->AddChild(locked);
    m_page.GetRoot()->AddChild(hidden);
    // The strip at x = 48 runs from y = -96 to 288 and crosses both rectangles, so the count of 0
    // is due to the flags.
    EXPECT_EQ(Bridge({locked, hidden}, {0.5, -1.0}, {0.5, 3.0}, true), 0);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0), locked);
    EXPECT_EQ(m_page.GetRoot()->GetChild(1), hidden);
    // Nor welded.
    EXPECT_EQ(Bridge({locked, hidden}, {0.5, -1.0}, {0.5, 3.0}, false), 0);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 2);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0), locked);
}

TEST_F(StencilBridgeTest, AStripInsideALargeShapeBecomesAHole)
{
    CDV_VrimObject* big = NewRect(0, 0, 384, 384);
    m_page.GetRoot()->AddChild(big);
    // The strip spans 96 to 288 in a square of 384 and meets no edge, yet it counts as a cut. The
    // two subpaths are the outer edge and the hole.
    EXPECT_EQ(Bridge({big}, {1.0, 2.0}, {3.0, 2.0}, true), 1);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0)->GetOwnPathList().GetSubpathCount(), 2);
}

TEST_F(StencilBridgeTest, WeldUnitesTheStripWithTheTouchedShape)
{
    CDV_VrimObjectShape* square = NewRect(0, 0, 96, 96);
    square->SetFillColor(Rgb(0x00FF00));
    m_page.GetRoot()->AddChild(square);
    // The strip starts inside the square at 48 and ends at 192, so the union grows to the right
    // only, keeps its height of 96 and has one outline.
    EXPECT_EQ(Bridge({square}, {0.5, 0.5}, {2.0, 0.5}, false), 1);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* welded = m_page.GetRoot()->GetChild(0);
    EXPECT_TRUE(welded->m_clrFill == Rgb(0x00FF00));
    ASSERT_EQ(welded->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_Box2d box = PointBox(welded, true);
    EXPECT_NEAR(box.maxX, 192.0, 0.05);
    EXPECT_NEAR(box.maxY, 96.0, 0.05);
}

TEST_F(StencilBridgeTest, ADegenerateStripChangesNothing)
{
    CDV_VrimObject* square = NewRect(0, 0, 96, 96);
    m_page.GetRoot()->AddChild(square);
    // First a strip without length, then one without width; the second would cross the whole
    // square if it had any width.
    EXPECT_EQ(Bridge({square}, {0.5, 0.5}, {0.5, 0.5}, true), 0);
    EXPECT_EQ(Bridge({square}, {0.5, -1.0}, {0.5, 2.0}, false, 0.0), 0);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(m_page.GetRoot()->GetChild(0), square);
}

TEST(CrossesSubpath, AStripCrossingAnOutlineCrossesAndOneInsideDoesNot)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 100, 100));
    std::unique_ptr<CDV_VrimSubpath> across(NewPolyline({{50, -10}, {60, -10}, {60, 110}, {50, 110}}, true));
    std::unique_ptr<CDV_VrimSubpath> inside(NewPolyline({{40, 40}, {60, 40}, {60, 60}, {40, 60}}, true));
    std::unique_ptr<CDV_VrimSubpath> far(NewPolyline({{200, 0}, {210, 0}, {210, 10}}, true));
    // What counts is outlines meeting, not shared area: the inner strip lies wholly within the
    // square and gives false. The last call repeats the crossing pair and differs just in its
    // final argument.
    EXPECT_TRUE(CrossesSubpath(square.get(), across.get(), 0));
    EXPECT_FALSE(CrossesSubpath(square.get(), inside.get(), 0));
    EXPECT_FALSE(CrossesSubpath(square.get(), far.get(), 0));
    EXPECT_FALSE(CrossesSubpath(square.get(), across.get(), 1));
}

}  // namespace

}  // namespace object_utils_stencil_bridge_test

// Object style and shadow outline: building the outline once, rebuilding it at a new size and
// turning a styled object into plain paths.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectNames.h"
#include "ObjectTestShapes.h"

namespace style_shadow_test {

using vrimtest::NewRectShape;
using vrimtest::ScopedObjectHooks;

namespace {

// An offset utility that records the distances it was asked for and surrounds the object's
// bounds.
struct FakeOffset
{
    std::vector<double> distances;
    // The hook keeps a pointer to this object, so it must stay alive and in place while shapes can
    // still ask for an outline.
    void Install(CDV_VrimObjectHooks& hooks)
    {
        hooks.offsetOutline = [this](CDV_VrimObject* source, double d, int, double) -> CDV_VrimObject* {
            distances.push_back(d);
            const CDV_VrimPathList* list = source->GetPathList(4);
            const CDV_Box2d& b = list->m_rcBounds;
            // NewRectShape takes a corner with width and height, so the box moves out by d and
            // grows by 2 * d. A 96-unit square at distance 4.8 starts at -4.8 and is 105.6 wide.
            return NewRectShape(b.minX - d, b.minY - d, b.maxX - b.minX + 2 * d, b.maxY - b.minY + 2 * d);
        };
    }
};

}  // namespace

TEST(StyleShadow, SetStyleTwiceBuildsTheOutlineOnce)
{
    ScopedObjectHooks hooks;
    FakeOffset offset;
    offset.Install(*hooks);
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 96, 96));
    s->SetStyle(1, true);
    s->SetStyle(1, true);
    // The hook runs once per outline built, so a single recorded distance proves that the second
    // call reused the first outline.
    EXPECT_EQ(offset.distances.size(), 1u);
    ASSERT_NE(s->Rare().m_pStyleOutline, nullptr);
    // The default shadow size is 0.05 inch, and the hook receives it in internal units.
    EXPECT_DOUBLE_EQ(offset.distances[0], 0.05 * 96);
}

TEST(StyleShadow, NewShadowSizeRebuildsAtNinePointSixUnits)
{
    ScopedObjectHooks hooks;
    FakeOffset offset;
    offset.Install(*hooks);
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 96, 96));
    s->SetStyle(1, true);
    CDV_VrimObject* first = s->Rare().m_pStyleOutline;
    // The counter is global and other code raises it too, so the test compares with a value taken
    // here instead of a fixed number.
    const int64_t before = g_nChangeCount;
    // The same size: no notification, the outline stays.
    EXPECT_TRUE(s->SetShadowSize(0.05));
    EXPECT_EQ(g_nChangeCount, before);
    EXPECT_EQ(s->Rare().m_pStyleOutline, first);
    EXPECT_TRUE(s->SetShadowSize(0.1));
    ASSERT_EQ(offset.distances.size(), 2u);
    // 0.1 inch times 96 units. GetShadowSize below reports inches, GetShadowDistance the same
    // length in internal units.
    EXPECT_DOUBLE_EQ(offset.distances[1], 9.6);
    EXPECT_GT(g_nChangeCount, before);
    double size = 0;
    s->GetShadowSize(size);
    EXPECT_DOUBLE_EQ(size, 0.1);
    EXPECT_DOUBLE_EQ(s->GetShadowDistance(), 9.6);
    // A negative miter limit is refused and keeps the outline.
    CDV_VrimObject* second = s->Rare().m_pStyleOutline;
    EXPECT_FALSE(s->SetShadowMiterLimit(-1));
    EXPECT_EQ(s->Rare().m_pStyleOutline, second);
}

TEST(StyleShadow, MixedStyleIgnoresSetStyle)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    // Style 4 is the one named "mixed". The field is written directly to start from that state,
    // which SetStyle must then leave alone.
    s->m_nStyle = 4;
    s->SetStyle(0, true);
    // Starts at a value that is no style, so the check fails if GetStyle writes nothing.
    int style = -1;
    s->GetStyle(style);
    EXPECT_EQ(style, 4);
}

TEST(StyleShadow, BlackoutConvertedBackKeepsTheHoles)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 40, 40));
    CDV_Box2d inner;
    inner.minX = 10;
    inner.minY = 10;
    inner.maxX = 20;
    inner.maxY = 20;
    s->GetOwnPathList().AddRectangle(inner);
    s->SetStyle(2, true);
    // Blackout only marks the hole as an inner contour and does not delete it, which is why the
    // conversion can bring it back.
    EXPECT_EQ(s->GetOwnPathList().GetSubpath(1)->m_nContainment, CDV_VrimSubpath::kInner);
    s->ConvertStyleToPaths();
    int style = -1;
    s->GetStyle(style);
    EXPECT_EQ(style, 0);
    EXPECT_EQ(s->GetOwnPathList().GetSubpathCount(), 2);
}

TEST(StyleShadow, ShadowAndBlackoutConvertedTakesTheOuterContours)
{
    ScopedObjectHooks hooks;
    // An outline with a hole of its own.
    hooks->offsetOutline = [](CDV_VrimObject*, double, int, double) -> CDV_VrimObject* {
        CDV_VrimObjectShape* o = NewRectShape(-5, -5, 50, 50);
        CDV_Box2d hole;
        hole.minX = 10;
        hole.minY = 10;
        hole.maxX = 20;
        hole.maxY = 20;
        o->GetOwnPathList().AddRectangle(hole);
        return o;
    };
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 40, 40));
    s->SetStyle(3, true);
    ASSERT_NE(s->Rare().m_pStyleOutline, nullptr);
    s->ConvertStyleToPaths();
    // The outline is given up on conversion, as its outer contour has become the path of the
    // object.
    EXPECT_EQ(s->Rare().m_pStyleOutline, nullptr);
    // The outline had two contours and only the outer one is taken over; the left edge at -5 shows
    // that it comes from the outline and not from the object, which starts at 0.
    ASSERT_EQ(s->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_DOUBLE_EQ(s->GetOwnPathList().m_rcBounds.minX, -5);
}

TEST(StyleShadow, GroupHandsTheStyleToItsChildren)
{
    ScopedObjectHooks hooks;
    FakeOffset offset;
    offset.Install(*hooks);
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    g->AddChild(NewRectShape(0, 0, 10, 10));
    g->AddChild(NewRectShape(20, 0, 10, 10));
    g->SetStyle(1, true);
    int style = -1;
    EXPECT_EQ(g->GetStyle(style), 0);
    EXPECT_EQ(style, 1);
    // One request for each of the two children and none for the group itself.
    EXPECT_EQ(offset.distances.size(), 2u);
    g->SetShadowType(2, false);
    int type = -1;
    EXPECT_EQ(g->GetShadowType(type), 0);
    EXPECT_EQ(type, 2);
}

TEST(StyleShadow, StyleAndShadowTypeWords)
{
    // The position in the array is the style number, so the loop checks the names in both
    // directions.
    const char* styles[] = {"normal", "shadow", "blackout", "shadow_blackout", "mixed"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(GetStyleName(i), styles[i]);
        EXPECT_EQ(ParseStyleName(styles[i]), i);
    }
    const char* types[] = {"straight", "rounded", "pointed"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(GetShadowTypeName(i), types[i]);
        EXPECT_EQ(ParseShadowTypeName(types[i]), i);
    }
    // One past the last style gives null instead of a name.
    EXPECT_EQ(GetStyleName(5), nullptr);
    // Words must match in full: "round" is only the beginning of "rounded" and gives -1.
    EXPECT_EQ(ParseShadowTypeName("round"), -1);
}

}  // namespace style_shadow_test

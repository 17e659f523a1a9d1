// Which objects a strip touches: the outlines cross (mode 0) or the object lies inside the strip
// (mode 1); children answer for their container, holes never count. Also the classification of
// a list's subpaths into outer and inner ones.
#include <gtest/gtest.h>

#include <memory>

#include "document/objects/CDV_VrimObjectCrossing.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/ObjectTestShapes.h"
#include "geometry/CDV_VrimSubpath.h"

namespace object_crossing_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;

namespace {

// A closed rectangle subpath of the given corners.
std::unique_ptr<CDV_VrimSubpath> Strip(double left, double top, double right, double bottom)
{
    // The corners run clockwise on screen from the top left, and the bounds are computed last,
    // once all the points are in.
    auto s = std::make_unique<CDV_VrimSubpath>(0);
    s->MoveTo(left, top);
    s->LineTo(right, top);
    s->LineTo(right, bottom);
    s->LineTo(left, bottom);
    s->ClosePath();
    s->RecomputeBounds();
    return s;
}

// A square 0..100 with a square hole 30..70.
CDV_VrimObjectShape* NewFrame()
{
    // The outline becomes subpath 0 and the hole subpath 1, an order the tests index by.
    // NewRectShape takes a position and a size, CDV_Box2d two corners. The hole goes straight into
    // the path list, so the shape's bounds are recomputed after it.
    CDV_VrimObjectShape* frame = NewRectShape(0, 0, 100, 100);
    frame->GetOwnPathList().AddRectangle(CDV_Box2d{30, 30, 70, 70});
    frame->RecomputeBoundsFromPaths();
    return frame;
}

}  // namespace

TEST(ObjectCrossing, StripsAgainstAFrameWithAHole)
{
    struct Case
    {
        const char* what;
        CDV_Box2d strip;
        int mode;
        bool expected;
    };
    // The strip across the hole's edge spans y 20 to 50: it cuts the hole at y = 30 but not the
    // outline at 0 or 100, hence false. The strip 25..75 encloses the hole alone, which does not
    // enclose the frame. Mode 2 gives false for the very strip that passes in mode 1.
    const Case cases[] = {
        {"across the whole frame", {40, -10, 60, 110}, 0, true},
        {"across the hole's edge only", {40, 20, 60, 50}, 0, false},
        {"inside the hole", {40, 40, 60, 60}, 0, false},
        {"far away", {200, 0, 210, 10}, 0, false},
        {"around the frame", {-10, -10, 110, 110}, 1, true},
        {"around half the frame", {-10, -10, 50, 110}, 1, false},
        {"around the hole only", {25, 25, 75, 75}, 1, false},
        {"around the frame, unknown mode", {-10, -10, 110, 110}, 2, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new frame, since a crossing test leaves its classification behind in
        // the subpaths.
        std::unique_ptr<CDV_VrimObject> frame(NewFrame());
        std::unique_ptr<CDV_VrimSubpath> strip = Strip(c.strip.minX, c.strip.minY, c.strip.maxX, c.strip.maxY);
        EXPECT_EQ(frame->CrossesSubpath(strip.get(), c.mode), c.expected) << c.what;
        EXPECT_EQ(CrossesSubpath(frame.get(), strip.get(), c.mode), c.expected) << c.what;
        // Once the boxes overlap the frame's kinds are classified and left so: the hole inner.
        if (c.strip.minX > 100 || c.mode > 1)
            continue;
        EXPECT_NE(frame->GetOwnPathList().GetSubpath(0)->m_nContainment, CDV_VrimSubpath::kInner) << c.what;
        EXPECT_EQ(frame->GetOwnPathList().GetSubpath(1)->m_nContainment, CDV_VrimSubpath::kInner) << c.what;
    }
}

TEST(ObjectCrossing, AChildThatCrossesAnswersForItsGroup)
{
    // The group gets no outline of its own here, so a true answer has to come from a child.
    std::unique_ptr<CDV_VrimObject> group(new CDV_VrimObjectGroup());
    group->AddChild(NewRectShape(0, 0, 50, 50));
    group->AddChild(NewRectShape(200, 0, 50, 50));
    group->RecomputeBoundsRecursive(true);
    std::unique_ptr<CDV_VrimSubpath> acrossSecond = Strip(220, -10, 230, 60);
    // Lies within the group's span of 0..250 but in the gap between the children at 0..50 and
    // 200..250, so overlapping the group's box must not be enough.
    std::unique_ptr<CDV_VrimSubpath> between = Strip(100, -10, 150, 60);
    std::unique_ptr<CDV_VrimSubpath> aroundFirst = Strip(-5, -5, 55, 55);
    EXPECT_TRUE(group->CrossesSubpath(acrossSecond.get(), 0));
    EXPECT_FALSE(group->CrossesSubpath(between.get(), 0));
    // One enclosed child is enough in mode 1, although the other, at x = 200, lies outside the
    // strip.
    EXPECT_TRUE(group->CrossesSubpath(aroundFirst.get(), 1));
    EXPECT_FALSE(CrossesSubpath(nullptr, acrossSecond.get(), 0));
    EXPECT_FALSE(group->CrossesSubpath(nullptr, 0));
}

TEST(ObjectCrossing, ClassifyingMarksTheHolesAndRemovingDropsThem)
{
    std::unique_ptr<CDV_VrimObject> frame(NewFrame());
    // The triangle starts at x = 200, clear of the square, so it must not be taken for a hole.
    AddPolyline(frame.get(), {{200, 0}, {300, 0}, {300, 100}}, true);
    CDV_VrimPathList& list = frame->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), 3);
    list.ClassifySubpaths();
    EXPECT_EQ(list.m_bDirty, 0);
    EXPECT_NE(list.GetSubpath(0)->m_nContainment, CDV_VrimSubpath::kInner);
    EXPECT_EQ(list.GetSubpath(1)->m_nContainment, CDV_VrimSubpath::kInner);
    EXPECT_NE(list.GetSubpath(2)->m_nContainment, CDV_VrimSubpath::kInner);
    // Both pointers are taken before the removal to show that the same subpaths survive in their
    // order: the triangle moves from index 2 to 1.
    CDV_VrimSubpath* outer = list.GetSubpath(0);
    CDV_VrimSubpath* triangle = list.GetSubpath(2);
    list.RemoveInnerSubpaths();
    ASSERT_EQ(list.GetSubpathCount(), 2);
    EXPECT_EQ(list.GetSubpath(0), outer);
    EXPECT_EQ(list.GetSubpath(1), triangle);

    // A subpath with no other to compare with is still classified, as outer.
    CDV_VrimPathList lone;
    lone.AddRectangle(CDV_Box2d{0, 0, 10, 10});
    lone.ClassifySubpaths();
    EXPECT_EQ(lone.GetSubpath(0)->m_nContainment, CDV_VrimSubpath::kOuter);
}

}  // namespace object_crossing_test

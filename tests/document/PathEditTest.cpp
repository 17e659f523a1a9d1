// Object path-editing and hit-test helpers.
#include <gtest/gtest.h>

#include <memory>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "geometry/CDV_VrimBezier.h"
#include "ObjectTestShapes.h"

namespace path_edit_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;

TEST(PathEdit, InsertPointOnACubicAddsThreePoints)
{
    std::unique_ptr<CDV_VrimObjectShape> s(CDV_VrimObjectShape::Create());
    CDV_VrimPathList& list = s->GetOwnPathList();
    list.MoveTo(0, 0, 0);
    list.CurveTo(0, 96, 192, 96, 192, 0);
    list.EndSubpath(0);
    CDV_VrimSubpath* sub = list.GetSubpath(0);
    ASSERT_EQ(sub->GetPointCount(), 4);
    CDV_VrimBezier before;
    before.Set(0, 0, 0, 96, 192, 96, 192, 0);
    CDV_VrimPathPoint* a = sub->m_vecPoints[0];
    CDV_VrimPathPoint* b = sub->m_vecPoints[3];
    const int64_t changes = g_nChangeCount;
    ASSERT_TRUE(s->InsertPointOnSegment(a, b, 1.0, 0.75));
    EXPECT_EQ(g_nChangeCount, changes);
    ASSERT_EQ(sub->GetPointCount(), 7);
    // The links follow the vector order and the types alternate as a cubic pair.
    const int64_t types[7] = {0, 2, 2, 0, 2, 2, 0};
    for (int i = 0; i < 7; ++i) {
        const CDV_VrimPathPoint* p = sub->m_vecPoints[i];
        EXPECT_EQ(p->m_nType, types[i]) << i;
        EXPECT_EQ(p->m_pPrev, i ? sub->m_vecPoints[i - 1] : nullptr);
        EXPECT_EQ(p->m_pNext, i < 6 ? sub->m_vecPoints[i + 1] : nullptr);
        EXPECT_EQ(p->m_pSubpath, sub);
    }
    // The new anchor lies on the old curve, at its middle by symmetry.
    CDV_Point mid;
    before.PointAt(mid, false, 0.5);
    EXPECT_NEAR(sub->m_vecPoints[3]->m_dX, mid.x, 0.5);
    EXPECT_NEAR(sub->m_vecPoints[3]->m_dY, mid.y, 0.5);
    // The drawn curve is unchanged: the halves meet the old curve at a quarter and three quarters.
    CDV_VrimBezier left;
    left.Set(0, 0, sub->m_vecPoints[1]->m_dX, sub->m_vecPoints[1]->m_dY, sub->m_vecPoints[2]->m_dX,
             sub->m_vecPoints[2]->m_dY, sub->m_vecPoints[3]->m_dX, sub->m_vecPoints[3]->m_dY);
    CDV_Point q1, q2;
    before.PointAt(q1, false, 0.25);
    left.PointAt(q2, false, 0.5);
    EXPECT_NEAR(q1.x, q2.x, 0.5);
    EXPECT_NEAR(q1.y, q2.y, 0.5);
}

TEST(PathEdit, InsertPointOnALineAddsOneAnchor)
{
    std::unique_ptr<CDV_VrimObjectShape> s(CDV_VrimObjectShape::Create());
    AddPolyline(s.get(), {{0, 0}, {96, 0}}, false);
    CDV_VrimSubpath* sub = s->GetOwnPathList().GetSubpath(0);
    ASSERT_TRUE(s->InsertPointOnSegment(sub->m_vecPoints[0], sub->m_vecPoints[1], 0.5, 0.25));
    ASSERT_EQ(sub->GetPointCount(), 3);
    EXPECT_DOUBLE_EQ(sub->m_vecPoints[1]->m_dX, 48);
    EXPECT_DOUBLE_EQ(sub->m_vecPoints[1]->m_dY, 0);
    EXPECT_EQ(sub->m_vecPoints[0]->m_pNext, sub->m_vecPoints[1]);
    EXPECT_EQ(sub->m_vecPoints[2]->m_pPrev, sub->m_vecPoints[1]);
    EXPECT_FALSE(s->InsertPointOnSegment(nullptr, sub->m_vecPoints[1], 0, 0));
}

TEST(PathEdit, LockedObjectsAreNeverHit)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 96, 96));
    double d = 0;
    EXPECT_NE(s->FindNearestPoint(0, &d, 0, 0), nullptr);
    s->m_bLocked = 1;
    EXPECT_EQ(s->FindNearestPoint(0, &d, 0, 0), nullptr);
    CDV_VrimSegmentHit hit;
    EXPECT_FALSE(s->FindNearestSegment(&hit, &d, 0.5, 0, 4, 0));
}

TEST(PathEdit, ChangeCountsOfTheWholeListEdits)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    int64_t before = g_nChangeCount;
    s->CloseOpenSubpaths();
    EXPECT_EQ(g_nChangeCount, before);
    s->ReverseSubpaths();
    EXPECT_EQ(g_nChangeCount, before + 1);
    CDV_VrimObjectShape empty;
    before = g_nChangeCount;
    empty.ReverseSubpaths();
    EXPECT_EQ(g_nChangeCount, before);
}

TEST(PathEdit, ShiftPointsMovesChildrenThenOwnPoints)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObjectShape* child = NewRectShape(10, 20, 5, 5);
    g->AddChild(child);
    g->ShiftPoints(false, 10, 0, 20, 0);
    const CDV_VrimPathPoint* p = child->GetOwnPathList().GetSubpath(0)->m_vecPoints[0];
    EXPECT_DOUBLE_EQ(p->m_dBaseX, 0);
    EXPECT_DOUBLE_EQ(p->m_dBaseY, 0);
    EXPECT_DOUBLE_EQ(p->m_dY, 0);
}

TEST(PathEdit, BoundsRectAndTopLevelAncestor)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObjectGroup* inner = new CDV_VrimObjectGroup();
    g->AddChild(inner);
    CDV_VrimObjectShape* leaf = NewRectShape(1, 2, 3, 4);
    inner->AddChild(leaf);
    EXPECT_EQ(CDV_VrimObject::FindTopLevelAncestor(leaf), g.get());
    double l = 0, r = 0, t = 0, b = 0;
    leaf->GetBoundsRect(&l, &r, &t, &b);
    EXPECT_DOUBLE_EQ(l, 1);
    EXPECT_DOUBLE_EQ(r, 4);
    EXPECT_DOUBLE_EQ(t, 2);
    EXPECT_DOUBLE_EQ(b, 6);
}

}  // namespace path_edit_test

// Container bounds refreshed once after a batch of moves come out as after one refresh per move.
#include <gtest/gtest.h>

#include "document/CDV_VrimParentBoundsBatch.h"
#include "SelectionTestSupport.h"

namespace parent_bounds_batch_test {

using namespace vrimseltest;

TEST_F(PageSelectionTest, MovingTheMembersOfAGroupLeavesTheGroupBoundsCurrent)
{
  CDV_VrimObject* a = NewRect(1, 1, 1, 1);
  CDV_VrimObject* b = NewRect(3, 1, 1, 1);
  CDV_VrimObjectGroup* group = NewGroup({a, b});
  Add(group);
  Add(NewRect(8, 8, 1, 1));
  Sel().AddObject(a, false, true);
  Sel().AddObject(b, false, true);
  ASSERT_TRUE(Sel().MoveTo(2, 4));
  const CDV_Box2d& g = group->GetBounds();
  EXPECT_DOUBLE_EQ(g.minX, 192.0);
  EXPECT_DOUBLE_EQ(g.minY, 384.0);
  EXPECT_DOUBLE_EQ(g.maxX, 480.0);
  EXPECT_DOUBLE_EQ(g.maxY, 480.0);
  const CDV_Box2d& root = m_page.GetRoot()->GetBounds();
  EXPECT_DOUBLE_EQ(root.minX, 192.0);
  EXPECT_DOUBLE_EQ(root.maxY, 864.0);
}

TEST_F(PageSelectionTest, OnlyTheOutermostBatchRefreshes)
{
  CDV_VrimObject* a = Add(NewRect(1, 1, 1, 1));
  {
    CDV_VrimParentBoundsBatch outer;
    {
      CDV_VrimParentBoundsBatch inner;
      EXPECT_TRUE(CDV_VrimParentBoundsBatch::Defer(m_page.GetRoot()));
    }
    EXPECT_TRUE(CDV_VrimParentBoundsBatch::Defer(m_page.GetRoot()));
    a->Translate(kVrimSelectionTransformFlags, 1, 0);
    a->UpdateBounds();
  }
  EXPECT_DOUBLE_EQ(m_page.GetRoot()->GetBounds().minX, 192.0);
  EXPECT_FALSE(CDV_VrimParentBoundsBatch::Defer(m_page.GetRoot()));
}

TEST_F(PageSelectionTest, AContainerDeletedInsideABatchIsNotRefreshed)
{
  CDV_VrimObject* a = NewRect(1, 1, 1, 1);
  CDV_VrimObjectGroup* group = NewGroup({a, NewRect(3, 1, 1, 1)});
  Add(group);
  CDV_VrimObject* b = Add(NewRect(8, 8, 1, 1));
  {
    CDV_VrimParentBoundsBatch batch;
    // The group's refresh waits for the end of the batch; the group goes before that.
    a->Translate(kVrimSelectionTransformFlags, 1, 0);
    a->UpdateBounds();
    EXPECT_TRUE(CDV_VrimParentBoundsBatch::Defer(group));
    group->RemoveFromParent();
    delete group;
    b->Translate(kVrimSelectionTransformFlags, 0, -4);
    b->UpdateBounds();
    // A container that never joined the document, deferred and deleted the same way.
    CDV_VrimObjectGroup* other = NewGroup({NewRect(0, 0, 1, 1)});
    EXPECT_TRUE(CDV_VrimParentBoundsBatch::Defer(other));
    delete other;
  }
  const CDV_Box2d& root = m_page.GetRoot()->GetBounds();
  EXPECT_DOUBLE_EQ(root.minX, 768.0);
  EXPECT_DOUBLE_EQ(root.minY, 384.0);
  EXPECT_DOUBLE_EQ(root.maxX, 864.0);
  EXPECT_DOUBLE_EQ(root.maxY, 480.0);
}

}  // namespace parent_bounds_batch_test

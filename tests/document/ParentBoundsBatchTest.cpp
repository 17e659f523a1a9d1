// Container bounds refreshed once after a batch of moves come out as after one refresh per move;
// a container's own rectangles after removals inside a batch come out as after each removal.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "document/objects/CDV_VrimParentBoundsBatch.h"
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

// The rectangles of a container: control, then exact, each minX, minY, maxX, maxY.
using Rects = std::array<double, 8>;

Rects RectsOf(CDV_VrimObject* o)
{
  const CDV_Box2d c = o->GetControlBounds();
  const CDV_Box2d& e = o->GetBoundsInternal();
  return {c.minX, c.minY, c.maxX, c.maxY, e.minX, e.minY, e.maxX, e.maxY};
}

// A page of a group of three rectangles (1..4 wide, 1..2 high) and two rectangles beside it.
struct RemovalScene
{
  CDV_VrimObject* root = nullptr;
  CDV_VrimObjectGroup* group = nullptr;
  CDV_VrimObject* a = nullptr;
  CDV_VrimObject* b = nullptr;
  CDV_VrimObject* c = nullptr;
  CDV_VrimObject* d = nullptr;
  CDV_VrimObject* e = nullptr;
};

// A print-and-cut pair, whose answered bounds are those of its last member.
CDV_VrimObjectGroup* NewPrintCutPair()
{
  CDV_VrimObjectGroup* pair = NewGroup({NewRect(0.5, 0.5, 9, 9), NewRect(2, 2, 1, 1)});
  pair->SetPrintCutGroup(true);
  return pair;
}

struct RemovalCase
{
  const char* name;
  std::function<void(RemovalScene&)> change;
  // The root's rectangles after the change, in path units (96 a inch).
  Rects root;
};

class BatchedRemovalTest : public PageSelectionTest
{
protected:
  RemovalScene Build()
  {
    RemovalScene s;
    s.a = NewRect(1, 1, 1, 1);
    s.b = NewRect(2, 1, 1, 1);
    s.c = NewRect(3, 1, 1, 1);
    s.group = NewGroup({s.a, s.b, s.c});
    Add(s.group);
    s.d = Add(NewRect(6, 5, 1, 1));
    s.e = Add(NewRect(8, 7, 2, 2));
    s.root = m_page.GetRoot();
    return s;
  }
};

const RemovalCase kRemovalCases[] = {
  {"one top-level object", [](RemovalScene& s) { s.root->RemoveChild(s.e, true, nullptr); },
   {96, 96, 672, 576, 96, 96, 672, 576}},
  {"a group member, then the group's neighbour",
   [](RemovalScene& s) {
     s.group->RemoveChild(s.c, true, nullptr);
     s.root->RemoveChild(s.d, true, nullptr);
   },
   {96, 96, 960, 864, 96, 96, 960, 864}},
  {"the top-level neighbour, then the group's outer members",
   [](RemovalScene& s) {
     s.root->RemoveChild(s.e, true, nullptr);
     s.group->RemoveChild(s.a, true, nullptr);
     s.group->RemoveChild(s.c, true, nullptr);
   },
   {192, 96, 672, 576, 192, 96, 672, 576}},
  {"two deleted at once", [](RemovalScene& s) { s.root->DeleteChildren({s.d, s.e}); },
   {96, 96, 384, 192, 96, 96, 384, 192}},
  {"a removal, then a new object",
   [](RemovalScene& s) {
     s.root->RemoveChild(s.e, true, nullptr);
     s.root->AddChild(NewRect(0, 3, 1, 1));
   },
   {0, 96, 672, 576, 0, 96, 672, 576}},
  {"a group emptied and filled again",
   [](RemovalScene& s) {
     for (CDV_VrimObject* o : {s.a, s.b, s.c})
       s.group->RemoveChild(o, true, nullptr);
     s.group->AddChild(NewRect(4, 0, 1, 1));
   },
   {384, 0, 960, 864, 384, 0, 960, 864}},
  {"a member removed, then the group deleted",
   [](RemovalScene& s) {
     s.group->RemoveChild(s.a, true, nullptr);
     s.root->RemoveChild(s.group, true, nullptr);
   },
   {576, 480, 960, 864, 576, 480, 960, 864}},
  {"a removal, then a print-and-cut pair",
   [](RemovalScene& s) {
     s.root->RemoveChild(s.e, true, nullptr);
     s.root->AddChild(NewPrintCutPair());
   },
   {48, 48, 912, 912, 48, 48, 912, 912}},
};

TEST_F(BatchedRemovalTest, RemovalsInsideABatchGiveTheRectanglesOfRemovalsWithout)
{
  for (const RemovalCase& k : kRemovalCases) {
    SCOPED_TRACE(k.name);
    RemovalScene plain = Build();
    const Rects rootBefore = RectsOf(plain.root);
    k.change(plain);
    const Rects rootPlain = RectsOf(plain.root);
    // The group is looked at only where it is still there.
    const bool groupKept = plain.root->IndexOfChild(plain.group) >= 0;
    const Rects groupPlain = groupKept ? RectsOf(plain.group) : Rects{};
    EXPECT_EQ(rootPlain, k.root);
    m_page.GetRoot()->RemoveAllChildren(true);

    RemovalScene batched = Build();
    EXPECT_EQ(RectsOf(batched.root), rootBefore);
    {
      CDV_VrimParentBoundsBatch batch;
      k.change(batched);
    }
    EXPECT_EQ(RectsOf(batched.root), rootPlain);
    EXPECT_EQ(batched.root->IndexOfChild(batched.group) >= 0, groupKept);
    if (groupKept)
      EXPECT_EQ(RectsOf(batched.group), groupPlain);
    m_page.GetRoot()->RemoveAllChildren(true);
  }
}

TEST_F(BatchedRemovalTest, TheUnionWaitsForTheBatchToClose)
{
  RemovalScene s = Build();
  const Rects before = RectsOf(s.root);
  const Rects without = {96, 96, 672, 576, 96, 96, 672, 576};
  {
    CDV_VrimParentBoundsBatch batch;
    s.root->RemoveChild(s.e, true, nullptr);
    EXPECT_EQ(RectsOf(s.root), before);
    {
      CDV_VrimParentBoundsBatch inner;
    }
    // An inner batch closing leaves it waiting for the outermost one.
    EXPECT_EQ(RectsOf(s.root), before);
  }
  EXPECT_EQ(RectsOf(s.root), without);
  // Without a batch a removal takes the union at once.
  s.root->RemoveChild(s.d, true, nullptr);
  EXPECT_EQ(RectsOf(s.root), (Rects{96, 96, 384, 192, 96, 96, 384, 192}));
}

}  // namespace parent_bounds_batch_test

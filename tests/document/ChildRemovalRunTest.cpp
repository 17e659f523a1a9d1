// Children taken out of their containers in one run: each removal answers the index that taking
// the children out one at a time gives, and the lists end with the other children in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/internal/objects/CDV_VrimChildRemovalRun.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "ObjectTestShapes.h"

namespace child_removal_run_test {

using namespace vrimtest;

namespace {

// A group of squares named by the letters, each a unit square at its letter's place.
void Fill(CDV_VrimObjectGroup& group, const char* names)
{
  for (const char* name = names; *name; ++name)
  {
    CDV_VrimObject* o = NewRectShape(*name - 'A', 0, 1, 1);
    o->SetName(std::string(1, *name).c_str());
    ASSERT_TRUE(group.AddChild(o));
  }
}

CDV_VrimObject* ByName(CDV_VrimObjectGroup& group, char name)
{
  for (CDV_VrimObject* child : group.m_vecChildren)
    if (child->m_strName.GetBuffer()[0] == name)
      return child;
  return nullptr;
}

}  // namespace

TEST(ChildRemovalRunTest, EachRemovalAnswersThePlaceOfOneRemovalAtATime)
{
  struct Case
  {
    const char* removed;           // in the order taken out
    std::vector<int64_t> indexes;  // the index each removal answers
    const char* order;             // the list after
  };
  const Case cases[] = {
      {"A", {0}, "BCDEFG"},          {"ABC", {0, 0, 0}, "DEFG"},       {"GFE", {6, 5, 4}, "ABCD"},
      {"DAGB", {3, 0, 4, 0}, "CEF"}, {"CEBFD", {2, 3, 1, 2, 1}, "AG"}, {"ABCDEFG", {0, 0, 0, 0, 0, 0, 0}, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.removed);
    CDV_VrimObjectGroup one, run;
    Fill(one, "ABCDEFG");
    Fill(run, "ABCDEFG");
    std::vector<CDV_VrimObject*> taken;
    std::vector<int64_t> oneIndexes, runIndexes;
    for (const char* name = c.removed; *name; ++name)
    {
      int64_t index = -1;
      CDV_VrimObject* child = ByName(one, *name);
      ASSERT_TRUE(one.RemoveChild(child, true, &index));
      oneIndexes.push_back(index);
    }
    {
      CDV_VrimChildRemovalRun removals;
      int64_t remaining = 7;
      for (const char* name = c.removed; *name; ++name)
      {
        CDV_VrimObject* child = ByName(run, *name);
        int64_t index = -1;
        ASSERT_TRUE(run.RemoveChild(child, false, &index));
        runIndexes.push_back(index);
        taken.push_back(child);
        EXPECT_EQ(child->GetParent(), nullptr);
        // A child gone is listed no more; those left answer their places of now.
        EXPECT_EQ(run.IndexOfChild(child), -1);
        EXPECT_EQ(CDV_VrimChildRemovalRun::RemainingChildCount(&run), --remaining);
      }
      for (const char* name = c.order; *name; ++name)
        EXPECT_EQ(run.IndexOfChild(ByName(run, *name)), name - c.order);
    }
    EXPECT_EQ(oneIndexes, c.indexes);
    EXPECT_EQ(runIndexes, c.indexes);
    EXPECT_EQ(ChildNames(one), c.order);
    EXPECT_EQ(ChildNames(run), c.order);
    // The group's box is the union of the squares left.
    const CDV_Box2d &box = run.GetBounds(), &want = one.GetBounds();
    EXPECT_EQ(std::vector<double>({box.minX, box.minY, box.maxX, box.maxY}),
              std::vector<double>({want.minX, want.minY, want.maxX, want.maxY}));
    for (CDV_VrimObject* child : taken)
      delete child;
  }
}

// Within a bounds batch, settling a container compacts its list at once and the run's other
// containers wait for its end; without one, settling one container settles them all.
TEST(ChildRemovalRunTest, SettleCompactsOneContainerNow)
{
  CDV_VrimObjectGroup first, second;
  Fill(first, "ABC");
  Fill(second, "DEF");
  CDV_VrimObject* f = ByName(second, 'F');
  {
    CDV_VrimParentBoundsBatch batch;
    CDV_VrimChildRemovalRun removals;
    ASSERT_TRUE(first.RemoveChild(ByName(first, 'B'), true, nullptr));
    ASSERT_TRUE(second.RemoveChild(ByName(second, 'D'), true, nullptr));
    EXPECT_EQ(first.m_vecChildren.size(), 3u);
    CDV_VrimChildRemovalRun::Settle(&first);
    EXPECT_EQ(ChildNames(first), "AC");
    EXPECT_EQ(first.IndexOfChild(ByName(first, 'C')), 1);
    EXPECT_EQ(second.m_vecChildren.size(), 3u);
    EXPECT_EQ(second.IndexOfChild(f), 1);
  }
  EXPECT_EQ(ChildNames(second), "EF");
  int64_t index = -1;
  EXPECT_FALSE(CDV_VrimChildRemovalRun::IndexOf(&second, f, index));
  {
    CDV_VrimChildRemovalRun removals;
    ASSERT_TRUE(first.RemoveChild(ByName(first, 'A'), true, nullptr));
    ASSERT_TRUE(second.RemoveChild(ByName(second, 'E'), true, nullptr));
    CDV_VrimChildRemovalRun::Settle(&first);
    EXPECT_EQ(ChildNames(first), "C");
    EXPECT_EQ(ChildNames(second), "F");
  }
}

}  // namespace child_removal_run_test

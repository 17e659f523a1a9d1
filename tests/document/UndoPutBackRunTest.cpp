// Objects put back into their containers in one run: the containers' lists end in the order that
// inserting the objects one at a time at their places gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/undo/CDV_UndoActionItem.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "ObjectTestShapes.h"

namespace undo_put_back_run_test {

using namespace vrimtest;

namespace {

CDV_VrimObject* Named(char name)
{
  CDV_VrimObject* o = NewRectShape(0, 0, 1, 1);
  o->SetName(std::string(1, name).c_str());
  return o;
}

}  // namespace

TEST(UndoPutBackRunTest, ContainersEndInTheOrderOfOneInsertionAtATime)
{
  struct Case
  {
    const char* base;     // the children there before, one letter each
    const char* objects;  // the objects put back, in their order
    std::vector<int64_t> indexes;
    const char* order;  // the list after
  };
  const Case cases[] = {
      {"", "abc", {0, 0, 0}, "cba"},
      {"XY", "abc", {0, 0, 0}, "cbaXY"},
      {"XY", "abc", {2, 3, 4}, "XYabc"},
      {"XYZ", "ab", {1, 3}, "XaYbZ"},
      {"XYZ", "abcd", {3, 0, 2, 1}, "bdXcYZa"},
      // Places beyond the list go to its end, places before it to its start.
      {"XY", "ab", {9, -4}, "bXYa"},
      {"", "a", {5}, "a"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.base) + " + " + c.objects);
    CDV_VrimObjectGroup one, run;
    for (const char* name = c.base; *name; ++name)
    {
      ASSERT_TRUE(one.InsertChild(Named(*name), one.GetChildCount()));
      ASSERT_TRUE(run.InsertChild(Named(*name), run.GetChildCount()));
    }
    for (size_t i = 0; c.objects[i]; ++i)
      ASSERT_TRUE(CDV_UndoPutBackRun::Insert(&one, Named(c.objects[i]), c.indexes[i]));
    {
      CDV_UndoPutBackRun batch;
      for (size_t i = 0; c.objects[i]; ++i)
        ASSERT_TRUE(CDV_UndoPutBackRun::Insert(&run, Named(c.objects[i]), c.indexes[i]));
    }
    EXPECT_EQ(ChildNames(one), c.order);
    EXPECT_EQ(ChildNames(run), c.order);
    for (CDV_VrimObject* child : run.m_vecChildren)
      EXPECT_EQ(child->GetParent(), &run);
  }
}

// Two containers in one run, one of them put back itself first (a group and its children).
TEST(UndoPutBackRunTest, EachContainerOfTheRunTakesItsOwnOrder)
{
  CDV_VrimObjectGroup root;
  ASSERT_TRUE(root.InsertChild(Named('X'), 0));
  ASSERT_TRUE(root.InsertChild(Named('Y'), 1));
  auto* group = new CDV_VrimObjectGroup();
  group->SetName("g");
  {
    CDV_UndoPutBackRun batch;
    ASSERT_TRUE(CDV_UndoPutBackRun::Insert(&root, group, 1));
    ASSERT_TRUE(CDV_UndoPutBackRun::Insert(group, Named('b'), 0));
    ASSERT_TRUE(CDV_UndoPutBackRun::Insert(&root, Named('a'), 0));
    ASSERT_TRUE(CDV_UndoPutBackRun::Insert(group, Named('c'), 0));
    ASSERT_TRUE(CDV_UndoPutBackRun::Insert(group, Named('d'), 2));
  }
  EXPECT_EQ(ChildNames(root), "aXgY");
  EXPECT_EQ(ChildNames(*group), "cbd");
}

}  // namespace undo_put_back_run_test

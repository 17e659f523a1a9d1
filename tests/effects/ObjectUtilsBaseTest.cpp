// The object-utility frame and the merge utility.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "effects/CDV_VrimObjectUtilsMerge.h"
#include "EffectsTestSupport.h"

namespace object_utils_base_test {

using namespace effectstest;

TEST(ObjectUtilsBase, FolderIsOpenedAndFiltered)
{
  std::unique_ptr<CDV_VrimObject> folder(new CDV_VrimObjectGroupFolder());
  CDV_VrimObject* locked = NewRect(0, 0, 1, 1);
  CDV_VrimObject* free = NewRect(2, 2, 3, 3);
  locked->m_bLocked = 1;
  folder->AddChild(locked);
  folder->AddChild(free);
  CDV_VrimObjectUtilsBase utils;
  EXPECT_EQ(utils.AddInput(folder.get(), kVrimUtilsUnlockedOnly), 1);
  EXPECT_EQ(utils.m_Inputs, (std::vector<CDV_VrimObject*>{folder.get()}));
  EXPECT_EQ(utils.m_Leaves, (std::vector<CDV_VrimObject*>{free}));

  // A folder of locked objects only adds nothing and leaves the changed flag alone.
  std::unique_ptr<CDV_VrimObject> lockedOnly(new CDV_VrimObjectGroupFolder());
  CDV_VrimObject* l2 = NewRect(0, 0, 1, 1);
  l2->m_bLocked = 1;
  lockedOnly->AddChild(l2);
  utils.m_bChanged = 0;
  EXPECT_EQ(utils.AddInput(lockedOnly.get(), kVrimUtilsUnlockedOnly), 0);
  EXPECT_EQ(utils.m_bChanged, 0);
  EXPECT_EQ(utils.m_Inputs.size(), 1u);
  EXPECT_EQ(utils.AddInput(nullptr, 0), 0);

  // Invisible objects are refused under flag 1; a locked folder is refused whole.
  CDV_VrimObjectUtilsBase other;
  free->m_bVisible = 0;
  EXPECT_EQ(other.AddInput(folder.get(), kVrimUtilsVisibleOnly), 1);
  EXPECT_EQ(other.m_Leaves, (std::vector<CDV_VrimObject*>{locked}));
  folder->m_bLocked = 1;
  EXPECT_EQ(other.AddInput(folder.get(), kVrimUtilsUnlockedOnly), 0);
}

TEST(ObjectUtilsBase, NestedFoldersAndGroups)
{
  std::unique_ptr<CDV_VrimObject> outer(new CDV_VrimObjectGroupFolder());
  CDV_VrimObject* inner = new CDV_VrimObjectGroupFolder();
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  CDV_VrimObject* g1 = NewRect(0, 0, 1, 1);
  CDV_VrimObject* g2 = NewRect(2, 0, 3, 1);
  group->AddChild(g1);
  group->AddChild(g2);
  CDV_VrimObject* leaf = NewRect(5, 5, 6, 6);
  inner->AddChild(leaf);
  outer->AddChild(inner);
  outer->AddChild(group);
  CDV_VrimObjectUtilsBase utils;
  EXPECT_EQ(utils.AddInput(outer.get(), 0), 2);
  EXPECT_EQ(utils.m_Leaves, (std::vector<CDV_VrimObject*>{leaf, group}));
  std::vector<CDV_VrimObject*> leaves;
  utils.CollectLeafObjects(leaves, 0);
  EXPECT_EQ(leaves, (std::vector<CDV_VrimObject*>{leaf, g1, g2}));
  g2->m_bLocked = 1;
  leaves.clear();
  utils.CollectLeafObjects(leaves, kVrimUtilsUnlockedOnly);
  EXPECT_EQ(leaves, (std::vector<CDV_VrimObject*>{leaf, g1}));

  // Path objects: children before their parent.
  std::vector<CDV_VrimObject*> paths;
  utils.CollectPathObjects(paths, 0xFFFF);
  EXPECT_EQ(paths, (std::vector<CDV_VrimObject*>{leaf, g1, g2}));
  EXPECT_EQ(utils.FindInputAncestor(g1), outer.get());
  EXPECT_EQ(utils.FindInputAncestor(nullptr), nullptr);
}

TEST(ObjectUtilsBase, TopLevelObjects)
{
  CDV_VrimObject* layer = new CDV_VrimObjectGroup();
  CDV_VrimObject* a = NewRect(0, 0, 1, 1);
  CDV_VrimObject* b = NewRect(2, 2, 3, 3);
  layer->AddChild(a);
  layer->AddChild(b);
  CDV_VrimObject* c = NewRect(4, 4, 5, 5);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({layer, c}));
  CDV_VrimObjectUtilsBase utils;
  std::vector<CDV_VrimObject*> out;
  EXPECT_EQ(utils.CollectTopLevelObjects({a, b}, out), 1u);
  EXPECT_EQ(out, (std::vector<CDV_VrimObject*>{layer}));
  EXPECT_EQ(utils.CollectTopLevelObjects({layer, c}, out), 2u);
  CDV_Box2d box;
  EXPECT_FALSE(CDV_VrimObjectUtilsBase::GetUnionBounds({}, box));
  ASSERT_TRUE(CDV_VrimObjectUtilsBase::GetUnionBounds({a, c}, box));
  EXPECT_DOUBLE_EQ(box.minX, 0.0);
  EXPECT_DOUBLE_EQ(box.maxY, 5.0);
}

TEST(ObjectUtilsBase, ReplaceInputsTakesTheFirstInputsPlace)
{
  CDV_VrimObject* layer = new CDV_VrimObjectGroup();
  CDV_VrimObject* keep = NewRect(9, 9, 10, 10);
  CDV_VrimObject* in1 = NewRect(0, 0, 1, 1);
  CDV_VrimObject* in2 = NewRect(2, 2, 3, 3);
  CDV_VrimObject* in3 = NewRect(4, 4, 5, 5);
  layer->AddChild(keep);
  layer->AddChild(in1);
  layer->AddChild(in2);
  layer->AddChild(in3);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({layer}));
  CDV_VrimObjectUtilsBase utils;
  utils.AddInputs({in2, in1, in3, in2}, 0);  // in2 offered twice
  CDV_VrimObject* result = NewRect(0, 0, 5, 5);
  ASSERT_TRUE(utils.ReplaceInputs(result));
  ASSERT_EQ(layer->GetChildCount(), 2);
  EXPECT_EQ(layer->GetChild(0), keep);
  EXPECT_EQ(layer->GetChild(1), result);
  for (CDV_VrimObject* entry : utils.m_Inputs)
    EXPECT_EQ(entry, nullptr);

  // Without a placed input nothing changes.
  CDV_VrimObjectUtilsBase loose;
  std::unique_ptr<CDV_VrimObject> detached(NewRect(0, 0, 1, 1));
  loose.AddInput(detached.get(), 0);
  std::unique_ptr<CDV_VrimObject> other(NewRect(0, 0, 1, 1));
  EXPECT_FALSE(loose.ReplaceInputs(other.get()));
  EXPECT_EQ(loose.m_Inputs[0], detached.get());
}

// Inputs nested in one another: a group G (holding a and b) on the root beside c. An input
// inside another input goes with it, once; an input that holds the result's place stays.
TEST(ObjectUtilsBase, ReplaceInputsOfNestedInputsDeletesEachOnce)
{
  struct Case
  {
    const char* name;
    std::vector<int> inputs;     // 0 = G, 1 = a, 2 = b, 3 = c; the first is the reference
    int holder;                  // where the result goes: -1 the root, 0 = G
    std::vector<int> rootAfter;  // G and c left on the root (besides the result)
    size_t inGroupAfter;         // children of G left (besides the result), when G stays
  };
  const Case cases[] = {
      {"the group first, its children after", {0, 1, 2, 3}, -1, {}, 0},
      {"a child first, then the group", {1, 0, 3}, 0, {0}, 1},
      {"the children and c", {2, 1, 3}, 0, {0}, 0},
      {"c twice and the group", {3, 0, 3}, -1, {}, 0},
  };
  for (const Case& c : cases)
  {
    CDV_VrimObject* group = new CDV_VrimObjectGroup();
    CDV_VrimObject* a = NewRect(0, 0, 1, 1);
    CDV_VrimObject* b = NewRect(2, 2, 3, 3);
    CDV_VrimObject* other = NewRect(4, 4, 5, 5);
    group->AddChild(a);
    group->AddChild(b);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({group, other}));
    CDV_VrimObject* objects[] = {group, a, b, other};
    CDV_VrimObjectUtilsBase utils;
    for (int i : c.inputs)
      utils.AddInput(objects[i], 0);
    CDV_VrimObject* result = NewRect(0, 0, 5, 5);
    ASSERT_TRUE(utils.ReplaceInputs(result)) << c.name;
    CDV_VrimObject* holder = c.holder < 0 ? root.get() : group;
    EXPECT_EQ(result->GetParent(), holder) << c.name;
    std::vector<CDV_VrimObject*> left;
    for (CDV_VrimObject* child : root->m_vecChildren)
      if (child != result)
        left.push_back(child);
    std::vector<CDV_VrimObject*> expected;
    for (int i : c.rootAfter)
      expected.push_back(objects[i]);
    EXPECT_EQ(left, expected) << c.name;
    if (c.holder == 0)
      EXPECT_EQ(group->GetChildCount(), static_cast<int64_t>(c.inGroupAfter + 1)) << c.name;
  }
}

TEST(ObjectUtilsBase, ReplaceObjectAndTemporaries)
{
  CDV_VrimObject* a = NewRect(0, 0, 1, 1);
  CDV_VrimObject* b = NewRect(2, 2, 3, 3);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
  CDV_VrimObjectUtilsBase utils;
  CDV_VrimObject* replacement = NewRect(7, 7, 8, 8);
  EXPECT_TRUE(utils.ReplaceObject(a, replacement));
  EXPECT_EQ(root->GetChild(0), replacement);
  std::unique_ptr<CDV_VrimObject> orphan(NewRect(0, 0, 1, 1));
  CDV_VrimObject* unused = NewRect(0, 0, 1, 1);
  EXPECT_FALSE(utils.ReplaceObject(orphan.get(), unused));
  delete unused;

  utils.m_Temporaries = {b, NewRect(0, 0, 1, 1)};
  utils.DeleteTemporaries();
  EXPECT_TRUE(utils.m_Temporaries.empty());
  EXPECT_EQ(root->GetChildCount(), 1);
}

// A shape without outlines that counts its deletion.
struct CountedEmptyShape : CDV_VrimObjectShape
{
  explicit CountedEmptyShape(int& deleted) : m_deleted(deleted) {}
  ~CountedEmptyShape() override { ++m_deleted; }
  int& m_deleted;
};

TEST(ObjectUtilsBase, RemoveEmptyObjectsAndTextsDeleteWhatTheyTakeOut)
{
  int deleted = 0;
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  CDV_VrimObject* full = NewRect(0, 0, 1, 1);
  group->AddChild(new CountedEmptyShape(deleted));
  group->AddChild(full);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({group}));
  CDV_VrimObjectUtilsBase utils;
  EXPECT_FALSE(utils.RemoveEmptyObjects(group));
  ASSERT_EQ(group->GetChildCount(), 1);
  EXPECT_EQ(group->GetChild(0), full);
  EXPECT_EQ(deleted, 1);

  // A text without outlines goes; one with a glyph stays.
  CDV_VrimObject* emptyText = new FakeTextObject();
  emptyText->AddChild(new CountedEmptyShape(deleted));
  CDV_VrimObject* text = new FakeTextObject();
  text->AddChild(NewRect(0, 0, 1, 1));
  group->AddChild(emptyText);
  group->AddChild(text);
  EXPECT_FALSE(utils.RemoveEmptyTexts(group));
  ASSERT_EQ(group->GetChildCount(), 2);
  EXPECT_EQ(group->GetChild(1), text);
  EXPECT_EQ(deleted, 2);  // the empty text with its child

  // Without a parent nothing is taken out or deleted; a text with outlines stays.
  std::unique_ptr<CDV_VrimObject> alone(new CountedEmptyShape(deleted));
  EXPECT_FALSE(utils.RemoveEmptyObjects(alone.get()));
  EXPECT_TRUE(utils.RemoveEmptyTexts(text));
  EXPECT_EQ(deleted, 2);
}

TEST(Merge, OverlappingCirclesStaySideBySide)
{
  CDV_VrimObject* a = NewCircle(0, 0, 5);
  CDV_VrimObject* b = NewCircle(4, 0, 5);
  a->SetFillColor(Rgb(0x0000FF));
  a->m_vecIdListA = {4};
  b->m_vecIdListA = {2, 4};
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
  CDV_VrimObjectUtilsMerge merge;
  merge.AddInputs({a, b}, 0);
  std::unique_ptr<CDV_VrimObject> merged(merge.Merge(0));
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(std::string(merged->m_strName.GetBuffer()), "<Merge>");
  EXPECT_EQ(merged->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_TRUE(merged->m_clrFill == Rgb(0x0000FF));
  EXPECT_EQ(merged->m_vecIdListA.Get(), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(root->GetChildCount(), 2);
}

TEST(Merge, GroupChildrenInOrderAndReplace)
{
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  for (int i = 0; i < 3; ++i)
    group->AddChild(NewRect(i * 10.0, 0, i * 10.0 + 5, 5));
  group->SetFillColor(Rgb(0x00FF00));
  CDV_VrimObject* after = NewRect(50, 50, 60, 60);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({group, after}));
  CDV_VrimObjectUtilsMerge merge;
  merge.AddInput(group, 0);
  CDV_VrimObject* merged = merge.Merge(1);
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(merged->GetOwnPathList().GetSubpathCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(merged->GetOwnPathList().GetSubpath(i)->GetFirstPoint()->m_dX, i * 10.0);
  ASSERT_EQ(root->GetChildCount(), 2);
  EXPECT_EQ(root->GetChild(0), merged);
  EXPECT_EQ(root->GetChild(1), after);

  CDV_VrimObjectUtilsMerge none;
  EXPECT_EQ(none.Merge(1), nullptr);
  EXPECT_EQ(none.m_bChanged, 2);
  std::unique_ptr<CDV_VrimObject> empty(CDV_VrimObjectShape::Create());
  CDV_VrimObjectUtilsMerge nothing;
  nothing.AddInput(empty.get(), 0);
  EXPECT_EQ(nothing.Merge(0), nullptr);
}

TEST(ObjectUtilsBase, PageObjectsAndBakedTransforms)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* a = NewRect(0, 0, 1, 1);
  CDV_VrimObject* b = NewRect(2, 2, 3, 3);
  page.GetRoot()->AddChild(a);
  page.GetRoot()->AddChild(b);
  b->m_bVisible = 0;
  CDV_VrimObjectUtilsBase utils;
  utils.AddPageObjects(nullptr, 0);
  utils.AddPageObjects(&page, kVrimUtilsVisibleOnly);
  EXPECT_EQ(utils.m_Inputs, (std::vector<CDV_VrimObject*>{a}));

  const double shift[9] = {1, 0, 0, 0, 1, 0, 5, 0, 1};
  a->Transform(shift, 4);
  EXPECT_EQ(a->GetMatrix()[6], 5.0);
  utils.BakeTopLevelTransforms({a});
  EXPECT_EQ(a->GetMatrix()[6], 0.0);
  const CDV_VrimPathPoint* p = a->GetOwnPathList().GetSubpath(0)->GetFirstPoint();
  EXPECT_DOUBLE_EQ(p->m_dX, 5.0);
  EXPECT_DOUBLE_EQ(p->m_dBaseX, 5.0);
  utils.Reset();
  EXPECT_TRUE(utils.m_Inputs.empty());
  EXPECT_TRUE(utils.m_Leaves.empty());
  EXPECT_EQ(utils.m_bChanged, 1);
}

}  // namespace object_utils_base_test

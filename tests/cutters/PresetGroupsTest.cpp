// The material preset groups of a cut: grouping by tool and preset name, the draw groups first,
// the images group, shared objects, rhinestone parts, moving and regrouping groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterTestSupport.h"
#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPresetGroup.h"

namespace preset_groups_test {

namespace {

using Groups = CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS;
using Node = CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE;

// Files cut objects into preset groups and checks which groups come out, in what order, and how
// they behave when moved, disabled, given a preset or merged. Tests feed objects through
// BuildFromObjects or AddObject and read the outcome from m_vecGroups, whose nodes point back at
// the objects. The fixture owns those objects until the test ends, so the plain pointers in the
// nodes stay valid. The document hooks are shared by the whole process, so SetUp saves them before
// installing the fake cutter family and TearDown puts them back.
class PresetGroupsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The copy must come before the override. The other way round, TearDown would restore a lambda
    // that captured this fixture, and the next caller would reach a destroyed object.
    m_savedHooks = GetDocumentHooks();
    GetDocumentHooks().getCurrentCutter = [this] { return &m_family; };
  }
  void TearDown() override
  {
    GetDocumentHooks() = m_savedHooks;
    // This hook sits in a separate set that m_savedHooks does not cover. The rhinestone test
    // installs a lambda holding references to its locals, which must not remain callable after
    // that test.
    GetConvertHooks().getRhinestonePart = nullptr;
  }

  // A new object with a cut action, a tool and, when named, its own preset.
  CDV_VrimObject* Object(int32_t action, int64_t tool = 0, const char* preset = nullptr, int32_t type = 0)
  {
    // Each object has its own heap allocation, so pointers handed out earlier survive when the
    // vector grows.
    m_objects.push_back(std::make_unique<CDV_VrimObject>());
    CDV_VrimObject* o = m_objects.back().get();
    if (preset)
    {
      // This preset dies at the end of the block, yet tests read its name later through the
      // object, so the object has to keep a copy.
      CDV_VrimCutMaterialPreset p(preset, 5, 6, type);
      o->SetCutMaterialPreset(&p);
    }
    // Written after the preset, so the object ends with the action asked for even where taking a
    // preset would change it.
    o->m_nCutDrawType = action;
    o->m_nTool = tool;
    return o;
  }

  static std::vector<std::string> GroupNames(const Groups& groups)
  {
    std::vector<std::string> names;
    for (const Node* g : groups.m_vecGroups)
      names.push_back(g->m_Preset.GetName());
    return names;
  }

  CDV_VrimDocumentHooks m_savedHooks;
  cuttertest::FakeFamily m_family{"Fake", "fake", {"M"}};
  std::vector<std::unique_ptr<CDV_VrimObject>> m_objects;
};

TEST_F(PresetGroupsTest, ObjectsWithoutAPresetJoinTheCustomPresetsAndDrawingComesFirst)
{
  Groups groups;
  CDV_VrimObject* cut = Object(0);
  CDV_VrimObject* drawn = Object(1);
  // The null entry is skipped without ending the build, which leaves two members. The cut object
  // is filed first, but the draw group still takes index 0.
  groups.BuildFromObjects({cut, nullptr, drawn});
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"< Custom Draw Preset >", "< Custom Cut Preset >"}));
  ASSERT_EQ(groups.GetMemberCount(), 2);
  EXPECT_EQ(groups.m_vecGroups[0]->m_vecChildren[0]->m_pObject, drawn);
  EXPECT_EQ(groups.m_vecGroups[1]->m_vecChildren[0]->m_pObject, cut);
  EXPECT_EQ(groups.m_vecGroups[0]->m_Preset.m_nType, 1);
  EXPECT_EQ(groups.m_vecGroups[0]->m_vecChildren[0]->m_pParent, groups.m_vecGroups[0]);
  EXPECT_TRUE(groups.m_vecGroups[0]->m_bIncluded);
  EXPECT_FALSE(groups.m_vecGroups[0]->m_bExpanded);
  EXPECT_FALSE(groups.AddObject(nullptr));
}

TEST_F(PresetGroupsTest, GroupsByToolAndExactNameSortedByNameWithoutCase)
{
  Groups groups;
  CDV_VrimObject* a = Object(0, 0, "vinyl");
  CDV_VrimObject* b = Object(0, 0, "Vinyl");
  CDV_VrimObject* c = Object(0, 1, "vinyl");
  CDV_VrimObject* d = Object(0, 0, "Card");
  CDV_VrimObject* e = Object(0, 0, "vinyl");
  // The key is tool plus exact name: a and e share (0, vinyl), while b, c and d each open a group.
  // The sort ignores case, so the three vinyl groups tie and stand in the order they were first
  // filed: a's, b's, c's.
  groups.BuildFromObjects({a, b, c, d, e});
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"Card", "vinyl", "Vinyl", "vinyl"}));
  EXPECT_EQ(groups.m_vecGroups[1]->m_nTool, 0);
  EXPECT_EQ(groups.m_vecGroups[1]->m_vecChildren.size(), 2u);
  EXPECT_EQ(groups.m_vecGroups[3]->m_nTool, 1);
  EXPECT_EQ(groups.GetGroupCount(), 4);
  // A member carries a copy of its object's own preset.
  EXPECT_STREQ(groups.m_vecGroups[2]->m_vecChildren[0]->m_Preset.GetName(), "Vinyl");
}

TEST_F(PresetGroupsTest, SharedIgnoredAndImageObjects)
{
  Groups groups;
  CDV_VrimObject* shared = Object(5);
  CDV_VrimObject* ignored = Object(9);
  CDV_VrimObject* image = Object(0);
  image->m_nKind = kVrimKindImage;
  // Action 5 marks an object that joins existing groups and action 9 one that is left out. With no
  // group to join, neither opens one, so both counts stay zero.
  groups.BuildFromObjects({shared, ignored});
  EXPECT_EQ(groups.GetGroupCount(), 0);
  EXPECT_EQ(groups.GetMemberCount(), 0);

  groups.Clear();
  CDV_VrimObject* drawn = Object(1, 0, "Pen", 1);
  // Pen leads because its preset has draw type 1, the nameless images group follows, and the cut
  // groups come last by name.
  groups.BuildFromObjects({Object(0, 0, "A"), shared, image, drawn, ignored, Object(0, 0, "B")});
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"Pen", "", "A", "B"}));
  ASSERT_NE(groups.m_pImagesGroup, nullptr);
  EXPECT_EQ(groups.m_vecGroups[1], groups.m_pImagesGroup);
  EXPECT_TRUE(groups.m_pImagesGroup->m_bImages);
  for (const Node* g : groups.m_vecGroups)
  {
    ASSERT_FALSE(g->m_vecChildren.empty());
    EXPECT_EQ(g->m_vecChildren.back()->m_pObject, shared);
  }
  EXPECT_EQ(groups.m_pImagesGroup->m_vecChildren[0]->m_pObject, image);
  // Four objects have a group of their own, and the shared one is filed again at the end of each
  // of the four groups: 4 + 4 = 8. The ignored object adds nothing.
  EXPECT_EQ(groups.GetMemberCount(), 8);

  std::vector<Node*> rows;
  // With true, children are listed only under expanded groups, so this gives the 4 group rows.
  // Expanding "A" adds its own object and the shared one, making 6, and false lists everything, 4
  // + 8 = 12. The vector is refilled on each call, not appended to.
  groups.GetRows(rows, true);
  EXPECT_EQ(rows.size(), 4u);
  groups.m_vecGroups[2]->m_bExpanded = 1;
  groups.GetRows(rows, true);
  EXPECT_EQ(rows.size(), 6u);
  groups.GetRows(rows, false);
  EXPECT_EQ(rows.size(), 12u);
  // A group's children follow it directly, so row 1 is the first member of "Pen".
  EXPECT_EQ(rows[1]->m_pObject, drawn);
}

TEST_F(PresetGroupsTest, SharedObjectsIntoTheFirstGroupOnly)
{
  Groups groups;
  CDV_VrimObject* shared = Object(5);
  groups.AddObject(Object(0, 0, "A"));
  groups.AddObject(Object(0, 0, "B"));
  // A shared object is only set aside here. AddSharedObjects files it afterwards, when the groups
  // it should join exist; false limits it to the first group.
  groups.AddObject(shared);
  groups.AddSharedObjects(false);
  EXPECT_EQ(groups.m_vecGroups[0]->m_vecChildren.back()->m_pObject, shared);
  EXPECT_EQ(groups.m_vecGroups[1]->m_vecChildren.size(), 1u);
}

TEST_F(PresetGroupsTest, RhinestoneObjectsAddTheirPartsWithStones)
{
  CDV_VrimObject* object = Object(0, 0, "Stones");
  CDV_VrimObject* stonesTemplate = new CDV_VrimObject();  // the object owns it
  auto part0 = std::make_unique<CDV_VrimObject>();
  auto part1 = std::make_unique<CDV_VrimObject>();
  auto empty = std::make_unique<CDV_VrimObject>();
  part0->GetOwnPathList().AddCircle(CDV_Box2d{0.0, 0.0, 5.0, 5.0});
  part1->GetOwnPathList().AddCircle(CDV_Box2d{10.0, 0.0, 15.0, 5.0});
  CDV_VrimObject* parts[2] = {part0.get(), part1.get()};
  // Parts are answered for the template alone, so asking with the outer object would yield none.
  // The array is captured by reference, which lets the swap of parts[1] further down take effect
  // without a new hook.
  GetConvertHooks().getRhinestonePart = [&](CDV_VrimObject* owner, int part) {
    return owner == stonesTemplate ? parts[part] : nullptr;
  };
  object->SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject, stonesTemplate);
  Groups groups;
  groups.AddObject(object);
  // The two parts stand in for the object, which is not a member itself; otherwise the count would
  // be 3.
  ASSERT_EQ(groups.GetMemberCount(), 2);
  EXPECT_EQ(groups.m_vecGroups[0]->m_vecChildren[0]->m_pObject, part1.get());  // the second list first
  EXPECT_EQ(groups.m_vecGroups[0]->m_vecChildren[1]->m_pObject, part0.get());

  parts[1] = empty.get();  // no stones in the second list
  groups.Clear();
  groups.AddObject(object);
  ASSERT_EQ(groups.GetMemberCount(), 1);
  EXPECT_EQ(groups.m_vecGroups[0]->m_vecChildren[0]->m_pObject, part0.get());
}

TEST_F(PresetGroupsTest, MoveGroup)
{
  // The target is an insertion point counted before the group is taken out. Moving 0 to 2 puts A
  // in front of C, giving BAC, and 3, the group count, means the end, giving BCA. A source of 3 or
  // -1, or a target of 4, is refused and leaves the order alone.
  struct Case
  {
    int64_t from, to;
    bool ok;
    const char* order;
  } const cases[] = {{0, 2, true, "BAC"},  {2, 0, true, "CAB"},   {0, 3, true, "BCA"}, {1, 1, true, "ABC"},
                     {3, 0, false, "ABC"}, {-1, 0, false, "ABC"}, {0, 4, false, "ABC"}};
  for (const Case& c : cases)
  {
    // A fresh set for each case, since a successful move would change the starting order of the
    // next one.
    Groups groups;
    for (const char* name : {"A", "B", "C"})
      groups.AddObject(Object(0, 0, name));
    EXPECT_EQ(groups.MoveGroup(c.from, c.to), c.ok) << c.from << " " << c.to;
    std::string order;
    for (const std::string& n : GroupNames(groups))
      order += n;
    EXPECT_EQ(order, c.order) << c.from << " " << c.to;
  }
}

TEST_F(PresetGroupsTest, EnableCollectAndApply)
{
  Groups groups;
  CDV_VrimObject* a = Object(0, 0, "A");
  CDV_VrimObject* b = Object(0, 0, "A");
  groups.BuildFromObjects({a, b});
  Node* group = groups.m_vecGroups[0];
  // Disabling a group reaches down to its members as well.
  groups.SetEnabled(group, false);
  EXPECT_FALSE(group->m_bIncluded);
  EXPECT_FALSE(group->m_vecChildren[1]->m_bIncluded);
  std::vector<CDV_VrimObject*> objects;
  groups.CollectObjects(group, objects);
  EXPECT_EQ(objects, (std::vector<CDV_VrimObject*>{a, b}));
  // A member yields just its own object. The list ended with b before this call, so a at the back
  // shows that the call took effect.
  groups.CollectObjects(group->m_vecChildren[0], objects);
  EXPECT_EQ(objects.back(), a);

  CDV_VrimCutMaterialPreset pen("Pen", 3, 4, 1);
  // Applying to a group changes the group's preset and also writes the preset to the members'
  // objects.
  groups.ApplyPreset(group, &pen);
  EXPECT_STREQ(group->m_Preset.GetName(), "Pen");
  EXPECT_STREQ(a->GetCutMaterialPreset()->GetName(), "Pen");
  EXPECT_EQ(a->m_nCutDrawType, 1);  // the object follows the preset's type
  // A null preset removes the object's own preset and empties the name in its row. The member
  // stays where it is, because only Regroup moves rows.
  groups.ApplyPreset(group->m_vecChildren[1], nullptr);
  EXPECT_EQ(b->GetCutMaterialPreset(), nullptr);
  EXPECT_STREQ(group->m_vecChildren[1]->m_Preset.GetName(), "");
}

TEST_F(PresetGroupsTest, Regroup)
{
  Groups groups;
  CDV_VrimObject* a = Object(0, 0, "A");
  CDV_VrimObject* b = Object(0, 0, "B");
  CDV_VrimObject* b2 = Object(0, 0, "B");
  groups.BuildFromObjects({a, b, b2});
  ASSERT_EQ(GroupNames(groups), (std::vector<std::string>{"A", "B"}));

  // The only member of "A" moves to "B": group "A" goes.
  Node* memberA = groups.m_vecGroups[0]->m_vecChildren[0];
  CDV_VrimCutMaterialPreset presetB("B", 1, 1, 0);
  groups.ApplyPreset(memberA, &presetB);
  // ApplyPreset has left the member under "A" until now. Regroup moves the same node, so memberA
  // remains usable, and returns the group it landed in.
  Node* target = groups.Regroup(memberA);
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"B"}));
  EXPECT_EQ(target, groups.m_vecGroups[0]);
  EXPECT_EQ(memberA->m_pParent, target);
  EXPECT_EQ(target->m_vecChildren.size(), 3u);

  // A member whose preset is new gets a group of its own with its object's tool.
  Node* memberB = target->m_vecChildren[0];
  // The tool is changed on the object while its old group keeps tool 0, so the 1 found below must
  // have come from the object.
  b->m_nTool = 1;
  CDV_VrimCutMaterialPreset presetC("C", 1, 1, 0);
  groups.ApplyPreset(memberB, &presetC);
  Node* c = groups.Regroup(memberB);
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(c->m_nTool, 1);
  EXPECT_EQ(c->m_vecChildren, (std::vector<Node*>{memberB}));

  // A renamed group whose name is free stays a group; one whose name is taken hands its
  // members over and goes.
  CDV_VrimCutMaterialPreset presetA("A", 1, 1, 0);
  groups.ApplyPreset(groups.m_vecGroups[0], &presetA);
  EXPECT_EQ(groups.Regroup(groups.m_vecGroups[0]), groups.m_vecGroups[0]);
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"A", "C"}));
  b->m_nTool = 0;
  Node* groupC = groups.m_vecGroups[1];
  // Equal names under different tools form separate groups, so the tool has to match too before
  // "C" can merge into "A".
  groupC->m_nTool = 0;
  groups.ApplyPreset(groupC, &presetA);
  // Continue with the returned group from here on, as groupC is no longer in the set. Its one
  // member joins the two already there, making 3.
  Node* merged = groups.Regroup(groupC);
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"A"}));
  EXPECT_EQ(merged->m_vecChildren.size(), 3u);
  EXPECT_EQ(memberB->m_pParent, merged);

  // Neither node is filed: the first has no parent and is not one of the groups, and the second
  // names a parent that does not list it as a child. Both are answered with null, as is a null
  // argument.
  Node stranger(nullptr);
  EXPECT_EQ(groups.Regroup(&stranger), nullptr);
  Node orphan(merged);
  EXPECT_EQ(groups.Regroup(&orphan), nullptr);
  orphan.m_pParent = nullptr;
  EXPECT_EQ(groups.Regroup(nullptr), nullptr);
}

// The groups of two cuts of 100,000 objects alive at once, each member of its own object in the
// order filed, with its own preset; the first cut's groups gone, the second's stay whole, and a
// third cut files them all again.
TEST_F(PresetGroupsTest, HundredThousandObjectsInCutsAfterAndBesideEachOther)
{
  static constexpr int kObjects = 100000;
  std::vector<CDV_VrimObject*> objects;
  for (int i = 0; i < kObjects; ++i)
    objects.push_back(Object(i % 2, 0, i % 5 == 0 ? "Card" : nullptr));
  // Each member: its object, its group, the name of its own preset (empty without one).
  const auto expectWhole = [&objects](const Groups& groups, const char* what) {
    // A failed ASSERT leaves only this lambda, but that is enough to keep the loop below from
    // indexing groups or members that are not there.
    ASSERT_EQ(GroupNames(groups), (std::vector<std::string>{"< Custom Draw Preset >", "< Custom Cut Preset >", "Card"}))
        << what;
    ASSERT_EQ(groups.GetMemberCount(), kObjects) << what;
    // Mismatches are counted and reported once, so a broken build does not print up to 100,000
    // failures.
    int wrong = 0;
    // One cursor per group: members keep the order filed, so a single pass over the objects meets
    // each group's members in turn.
    std::vector<size_t> next(3, 0);
    for (int i = 0; i < kObjects; ++i)
    {
      // A named preset decides before the action does: object 5 has action 1 but goes to "Card",
      // object 7 to the draw group and object 8 to the cut group.
      const size_t g = i % 5 == 0 ? 2 : i % 2 == 0 ? 1 : 0;
      const Node* member = groups.m_vecGroups[g]->m_vecChildren[next[g]++];
      const std::string own = i % 5 == 0 ? "Card" : "";
      if (member->m_pObject != objects[i] || member->m_pParent != groups.m_vecGroups[g] ||
          member->m_Preset.GetName() != own || !member->m_bIncluded || !member->m_vecChildren.empty())
        ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what;
  };
  auto first = std::make_unique<Groups>();
  first->BuildFromObjects(objects);
  expectWhole(*first, "first");
  Groups second;
  second.BuildFromObjects(objects);
  expectWhole(second, "second beside the first");
  // Destroying the first set must not take nodes from the second, which was built while the first
  // was alive.
  first.reset();
  expectWhole(second, "second after the first");
  second.Clear();
  EXPECT_EQ(second.GetMemberCount(), 0);
  second.BuildFromObjects(objects);
  expectWhole(second, "third");
}

TEST_F(PresetGroupsTest, WithoutACutterTheCustomNamesStillGroup)
{
  // The hook itself is empty here, not merely returning null, so grouping may not call it
  // unchecked.
  GetDocumentHooks().getCurrentCutter = nullptr;
  Groups groups;
  groups.BuildFromObjects({Object(0), Object(1), Object(0)});
  EXPECT_EQ(GroupNames(groups), (std::vector<std::string>{"< Custom Draw Preset >", "< Custom Cut Preset >"}));
  EXPECT_EQ(groups.GetMemberCount(), 3);
}

}  // namespace

}  // namespace preset_groups_test

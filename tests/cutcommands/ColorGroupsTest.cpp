#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "cutcommands/CDV_VrimCutByColor.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/ObjectTestShapes.h"

namespace color_groups_test {

namespace {

CDV_Color Rgba(uint32_t rgb, double alpha = 1.0)
{
  CDV_Color c;
  c.SetFromRgbValue(rgb);
  c.fAlpha = alpha;
  return c;
}

struct Objects
{
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  // A rectangle with a fill kind and colour and a stroke kind and colour.
  CDV_VrimObject* Add(int fillType, const CDV_Color& fill, int strokeType, const CDV_Color& stroke, int cutType = 0)
  {
    CDV_VrimObject* o = vrimtest::NewRect(owned.size(), 0, 1, 1);
    o->m_nFillType = fillType;
    o->m_clrFill = fill;
    o->m_nStrokeType = strokeType;
    o->m_clrStroke = stroke;
    o->m_nCutDrawType = cutType;
    owned.emplace_back(o);
    return o;
  }
};

}  // namespace

TEST(ColorGroups, AlphaMakesAnotherGroup)
{
  Objects o;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
  groups.SetObjects({o.Add(1, Rgba(0x0000FF), 0, Rgba(0)), o.Add(1, Rgba(0x0000FF, 0.5), 0, Rgba(0))});
  EXPECT_EQ(groups.GetGroupCount(), 2);
}

// Pairs of fill colours and whether they share a group: equal exactly as CDV_Color::Equals.
TEST(ColorGroups, SameGroupExactlyWhenTheColoursAreEqual)
{
  const double nan = std::nan("");
  auto cmyk = [](double c, double m, double y, double k, double red) {
    CDV_Color colour;
    colour.SetCMYK(c, m, y, k);
    colour.SetModel(kDV_ColorModelCMYK);
    colour.fRed = red;  // not compared in this model
    return colour;
  };
  auto withRed = [](CDV_Color colour, double red) {
    colour.fRed = red;
    return colour;
  };
  auto model = [](CDV_Color colour, int m, double green) {
    colour.nColorMode = m;
    colour.fGreen = green;  // only alpha counts in another model
    return colour;
  };
  struct Case
  {
    const char* what;
    CDV_Color a, b;
    int64_t groups;
  };
  const Case cases[] = {
      {"same RGB", Rgba(0x123456), Rgba(0x123456), 1},
      {"RGB one step apart", Rgba(0x123456), Rgba(0x123457), 2},
      {"alpha apart", Rgba(0x123456), Rgba(0x123456, 0.5), 2},
      {"minus zero is zero", withRed(Rgba(0), -0.0), withRed(Rgba(0), 0.0), 1},
      {"NaN equals nothing", withRed(Rgba(0), nan), withRed(Rgba(0), nan), 2},
      {"CMYK ignores RGB", cmyk(0.1, 0.2, 0.3, 0.4, 0.0), cmyk(0.1, 0.2, 0.3, 0.4, 1.0), 1},
      {"CMYK apart", cmyk(0.1, 0.2, 0.3, 0.4, 0.0), cmyk(0.1, 0.2, 0.3, 0.5, 0.0), 2},
      {"RGB and CMYK", Rgba(0), cmyk(0, 0, 0, 1, 0.0), 2},
      {"other model: alpha alone", model(Rgba(0), 7, 0.25), model(Rgba(0), 7, 0.75), 1},
      {"other model, NaN not compared", model(Rgba(0), 7, nan), model(Rgba(0), 7, nan), 1},
  };
  for (const Case& c : cases)
  {
    Objects o;
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    groups.SetObjects({o.Add(1, c.a, 0, Rgba(0)), o.Add(1, c.b, 0, Rgba(0)), o.Add(1, c.b, 0, Rgba(0))});
    // The third object has the second one's colour: a colour equal to itself finds its group.
    const int64_t expected = c.groups == 2 && !(c.b == c.b) ? 3 : c.groups;
    EXPECT_EQ(groups.GetGroupCount(), expected) << c.what;
  }
}

// A drawing of 100,000 paths in 50,000 colours, each colour twice and far apart: one group per
// colour in the order of its first path, holding its two paths in order; the no-colour group and
// a pattern group (of two paths filled with no pattern record) are found again among them.
TEST(ColorGroups, HundredThousandPathsInFiftyThousandColours)
{
  constexpr int kColours = 50000;
  Objects o;
  std::vector<CDV_VrimObject*> list;
  auto colourOf = [](int i) { return static_cast<uint32_t>((static_cast<int64_t>(i) * 7919) % kColours) + 1; };
  for (int i = 0; i < 2 * kColours; ++i)
    list.push_back(o.Add(1, Rgba(colourOf(i % kColours)), 0, Rgba(0)));
  CDV_VrimObject* bare1 = o.Add(0, Rgba(0), 0, Rgba(0));
  CDV_VrimObject* patterned1 = o.Add(2, Rgba(0), 0, Rgba(0));
  CDV_VrimObject* bare2 = o.Add(0, Rgba(0), 0, Rgba(0));
  CDV_VrimObject* patterned2 = o.Add(2, Rgba(0), 0, Rgba(0));
  list.insert(list.begin() + 1000, {bare1, patterned1});
  list.insert(list.end(), {bare2, patterned2});
  CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
  groups.SetObjects(list);
  ASSERT_EQ(groups.GetGroupCount(), kColours + 2);
  // Groups 0-999 are colours 0-999, then the no-colour and the pattern group, then the rest.
  for (int g = 0; g < kColours + 2; ++g)
  {
    const CDV_VrimCutByColor::CUT_COLOR_GROUP* group = groups.GetGroup(g);
    if (g == 1000 || g == 1001)
    {
      EXPECT_EQ(group->m_nKind, g == 1000 ? CDV_VrimCutByColor::kGroupNoColor : CDV_VrimCutByColor::kGroupPattern);
      EXPECT_EQ(group->m_vObjects, (g == 1000 ? std::vector<CDV_VrimObject*>{bare1, bare2}
                                              : std::vector<CDV_VrimObject*>{patterned1, patterned2}));
      continue;
    }
    const int i = g < 1000 ? g : g - 2;
    ASSERT_EQ(group->m_nKind, CDV_VrimCutByColor::kGroupColor) << g;
    ASSERT_TRUE(group->m_Color.Equals(Rgba(colourOf(i)))) << g;
    ASSERT_EQ(group->m_vObjects.size(), 2u) << g;
    ASSERT_EQ(group->m_vObjects[0], o.owned[static_cast<size_t>(i)].get()) << g;
    ASSERT_EQ(group->m_vObjects[1], o.owned[static_cast<size_t>(i + kColours)].get()) << g;
  }
  // Regrouping by line colour (all without a line) and back finds the same groups again.
  EXPECT_TRUE(groups.SetGroupingMode(true));
  EXPECT_EQ(groups.GetGroupCount(), 1);
  EXPECT_TRUE(groups.SetGroupingMode(false));
  EXPECT_EQ(groups.GetGroupCount(), kColours + 2);
}

// One colour for every object, each handed more than once: the group holds each object once, in
// the order it first came, at every size around the point where the group starts keeping its
// members in a set (16) and where that set grows, and at 100,000 objects.
TEST(ColorGroups, ObjectsHandedAgainJoinTheirGroupOnce)
{
  struct Case
  {
    size_t objects;
  };
  for (const Case c : {Case{15}, Case{16}, Case{17}, Case{32}, Case{33}, Case{1000}, Case{100000}})
  {
    Objects o;
    std::vector<CDV_VrimObject*> first;
    for (size_t i = 0; i < c.objects; ++i)
      first.push_back(o.Add(1, Rgba(0x336699), 0, Rgba(0)));
    // Every object, then every object again from the last, then every third once more.
    std::vector<CDV_VrimObject*> list = first;
    list.insert(list.end(), first.rbegin(), first.rend());
    for (size_t i = 0; i < c.objects; i += 3)
      list.push_back(first[i]);
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    groups.SetObjects(list);
    ASSERT_EQ(groups.GetGroupCount(), 1) << c.objects;
    EXPECT_EQ(groups.GetGroup(0)->m_vObjects, first) << c.objects;
    // A second round of the same list adds nothing.
    groups.SetObjects(list);
    EXPECT_EQ(groups.GetGroup(0)->m_vObjects, first) << c.objects;
  }
}

// The members' set by address alone: objects 16 bytes apart, addresses far apart that share
// their low bits, and null, which is never a member.
TEST(ColorGroups, MemberSetTellsEachAddressOnce)
{
  auto at = [](uint64_t address) { return reinterpret_cast<const CDV_VrimObject*>(static_cast<uintptr_t>(address)); };
  std::vector<const CDV_VrimObject*> addresses;
  for (uint64_t i = 1; i <= 3000; ++i)
    addresses.push_back(at(0x10000 + 16 * i));
  for (uint64_t i = 1; i <= 3000; ++i)
    addresses.push_back(at((i << 36) | 0x10000));
  CDV_VrimCutByColor::MEMBER_SET set;
  EXPECT_FALSE(set.insert(nullptr));
  EXPECT_FALSE(set.contains(nullptr));
  for (const CDV_VrimObject* a : addresses)
  {
    EXPECT_FALSE(set.contains(a));
    EXPECT_TRUE(set.insert(a));
  }
  EXPECT_EQ(set.size(), 6000u);
  for (const CDV_VrimObject* a : addresses)
  {
    EXPECT_TRUE(set.contains(a));
    EXPECT_FALSE(set.insert(a));
  }
  EXPECT_EQ(set.size(), 6000u);
  EXPECT_FALSE(set.contains(at(0x10008)));
  EXPECT_FALSE(set.contains(at(0x10000 + 16 * 3001)));
  set.clear();
  EXPECT_TRUE(set.empty());
  EXPECT_FALSE(set.contains(addresses[0]));
  EXPECT_TRUE(set.insert(addresses[0]));
}

TEST(ColorGroups, NoFillTakesTheLineColour)
{
  Objects o;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
  CDV_VrimObject* red = o.Add(0, Rgba(0), 1, Rgba(0x0000FF));
  CDV_VrimObject* bare = o.Add(0, Rgba(0), 0, Rgba(0));
  groups.SetObjects({red, bare});
  ASSERT_EQ(groups.GetGroupCount(), 2);
  EXPECT_EQ(groups.GetGroup(0)->m_nKind, CDV_VrimCutByColor::kGroupColor);
  EXPECT_TRUE(groups.GetGroup(0)->m_Color.Equals(Rgba(0x0000FF)));
  EXPECT_EQ(groups.GetGroup(1)->m_nKind, CDV_VrimCutByColor::kGroupNoColor);
}

TEST(ColorGroups, MoveGroup)
{
  Objects o;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
  CDV_VrimObject* a = o.Add(1, Rgba(0x0000FF), 0, Rgba(0));
  CDV_VrimObject* b = o.Add(1, Rgba(0x00FF00), 0, Rgba(0));
  CDV_VrimObject* c = o.Add(1, Rgba(0xFF0000), 0, Rgba(0));
  groups.SetObjects({a, b, c});
  auto order = [&] {
    std::vector<CDV_VrimObject*> out;
    groups.CollectAllObjects(out);
    return out;
  };
  EXPECT_TRUE(groups.MoveGroup(0, 2));
  EXPECT_EQ(order(), (std::vector<CDV_VrimObject*>{b, a, c}));
  EXPECT_TRUE(groups.MoveGroup(0, 2));  // back to A, B, C
  EXPECT_TRUE(groups.MoveGroup(2, 0));
  EXPECT_EQ(order(), (std::vector<CDV_VrimObject*>{c, a, b}));
  EXPECT_FALSE(groups.MoveGroup(3, 0));
  EXPECT_FALSE(groups.MoveGroup(-1, 0));
  EXPECT_TRUE(groups.MoveGroup(1, 1));
}

TEST(ColorGroups, SecondSetObjectsAddsNothingTwiceAndKeepsTicks)
{
  Objects o;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
  CDV_VrimObject* a = o.Add(1, Rgba(0x0000FF), 0, Rgba(0));
  CDV_VrimObject* key = o.Add(1, Rgba(0), 0, Rgba(0), 5);
  CDV_VrimObject* gone = o.Add(1, Rgba(0x00FF00), 0, Rgba(0), 9);
  std::vector<CDV_VrimObject*> list{a, key, gone};
  groups.SetObjects(list);
  groups.GetGroup(0)->m_bEnabled = 0;
  groups.SetObjects(list);
  ASSERT_EQ(groups.GetGroupCount(), 1);
  EXPECT_EQ(groups.GetGroup(0)->m_vObjects, (std::vector<CDV_VrimObject*>{a, key}));
  EXPECT_EQ(groups.GetGroup(0)->m_bEnabled, 0);
  EXPECT_EQ(groups.CountEnabledGroups(), 0);
  // Switching the mode regroups with every group enabled; the same mode changes nothing.
  EXPECT_FALSE(groups.SetGroupingMode(false));
  EXPECT_TRUE(groups.SetGroupingMode(true));
  EXPECT_EQ(groups.CountEnabledGroups(), groups.GetGroupCount());
}

TEST(ColorGroups, ImagesAndBounds)
{
  Objects o;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
  CDV_VrimObject* img = o.Add(1, Rgba(0), 0, Rgba(0));
  img->m_nKind = kVrimKindImage;
  CDV_VrimObject* red = o.Add(1, Rgba(0x0000FF), 0, Rgba(0));
  groups.SetObjects({img, red});
  ASSERT_EQ(groups.GetGroupCount(), 2);
  EXPECT_EQ(groups.GetGroup(0)->m_nKind, CDV_VrimCutByColor::kGroupImages);
  CDV_Box2d box;
  EXPECT_TRUE(groups.GetEnabledBounds(box));
  EXPECT_GT(box.maxX, box.minX);
  groups.ClearGroups();
  EXPECT_EQ(groups.GetGroupCount(), 0);
  EXPECT_FALSE(groups.GroupObject(nullptr, 0));
}

}  // namespace color_groups_test

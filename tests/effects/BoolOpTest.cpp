// Boolean operations on objects and the boolean commands' settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "EffectsTestSupport.h"

namespace bool_op_test {

using namespace effectstest;

namespace {

CDV_VrimObjectShape* Rect(double l, double t, double r, double b, int64_t order, uint32_t fill)
{
  CDV_VrimObjectShape* shape = NewRect(l, t, r, b);
  shape->m_nOrder = order;
  shape->SetFillColor(Rgb(fill));
  return shape;
}

std::string NameOf(CDV_VrimObject* object)
{
  return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

}  // namespace

TEST(BoolOp, UnionOfOneShapeNeedsTheCopyFlag)
{
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewRect(0, 0, 10, 10)}));
  CDV_VrimObject* only = root->GetChild(0);
  {
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInput(only, 0);
    EXPECT_EQ(op.Union(kBoolOpReplace, 0.1), nullptr);
    EXPECT_EQ(root->GetChild(0), only);
  }
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(only, 0);
  std::unique_ptr<CDV_VrimObject> copy(op.Union(kBoolOpCopySingle | kBoolOpReplace, 0.1));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), only);
  EXPECT_EQ(copy->GetParent(), nullptr);
  EXPECT_EQ(copy->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_EQ(root->GetChildCount(), 1);
}

TEST(BoolOp, UnionWithoutLeavesSetsStatusTwo)
{
  std::unique_ptr<CDV_VrimObject> empty(CDV_VrimObjectShape::Create());
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(empty.get(), 0);
  EXPECT_EQ(op.Union(0, 0.1), nullptr);
  EXPECT_EQ(op.m_bChanged, 2);
}

TEST(BoolOp, UnionOfTwoRectanglesTakesTheRearAppearanceAndTheFirstPlace)
{
  CDV_VrimObject* before = NewRect(50, 50, 60, 60);
  CDV_VrimObject* rear = Rect(0, 0, 10, 10, 3, 0x0000FF);
  CDV_VrimObject* front = Rect(5, 5, 15, 15, 4, 0x00FF00);
  CDV_VrimObject* after = NewRect(70, 70, 80, 80);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({before, rear, front, after}));
  front->m_nOrder = 4;
  rear->m_nOrder = 3;

  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(front, 4);  // the first input: the result takes its place
  op.AddInput(rear, 4);
  CDV_VrimObject* result = op.Union(kBoolOpReplace, 0.1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(NameOf(result), "<Union>");
  EXPECT_EQ(result->m_nKind, kVrimKindShape);
  EXPECT_TRUE(result->m_clrFill == Rgb(0x0000FF));
  ASSERT_EQ(root->GetChildCount(), 3);
  EXPECT_EQ(root->GetChild(0), before);
  EXPECT_EQ(root->GetChild(1), result);
  EXPECT_EQ(root->GetChild(2), after);
  ASSERT_EQ(result->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_NEAR(SumOfAreas(result), 175.0, 1e-6);
  EXPECT_EQ(op.m_Inputs[0], nullptr);
  EXPECT_EQ(op.m_Inputs[1], nullptr);
}

TEST(BoolOp, UnionCanTakeTheFirstInputsName)
{
  std::unique_ptr<CDV_VrimObject> a(Rect(0, 0, 10, 10, 1, 0));
  std::unique_ptr<CDV_VrimObject> b(Rect(5, 5, 15, 15, 2, 0));
  a->SetName("Bee");
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(a.get(), 0);
  op.AddInput(b.get(), 0);
  std::unique_ptr<CDV_VrimObject> result(op.Union(kBoolOpFirstName, 0.1));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(NameOf(result.get()), "Bee");
}

TEST(BoolOp, TwoObjectFormsNeedExactlyTwo)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 10, 10));
  for (int which = 0; which < 4; ++which)
  {
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInput(a.get(), 0);
    CDV_VrimObject* r = nullptr;
    switch (which)
    {
      case 0: r = op.Intersect(0, 0.1); break;
      case 1: r = op.Exclude(0, 0.1); break;
      case 2: r = op.SubtractBackFromFront(0, 0.1); break;
      default: r = op.CutWithFront(0, 0.1); break;
    }
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(op.m_bChanged, 3) << which;
  }
}

TEST(BoolOp, IntersectWithUnwrapGivesTheSingleShape)
{
  std::unique_ptr<CDV_VrimObject> a(Rect(0, 0, 10, 10, 1, 0x0000FF));
  std::unique_ptr<CDV_VrimObject> b(Rect(5, 5, 15, 15, 2, 0x00FF00));
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(a.get(), 0);
  op.AddInput(b.get(), 0);
  std::unique_ptr<CDV_VrimObject> result(op.Intersect(0x202, 0.1));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->m_nKind, kVrimKindShape);
  EXPECT_EQ(result->GetParent(), nullptr);
  EXPECT_NEAR(SumOfAreas(result.get()), 25.0, 0.5);
  EXPECT_TRUE(result->m_clrFill == Rgb(0x0000FF));  // the rear leaf's appearance
  EXPECT_EQ(op.m_pAnchor, a.get());

  // Without the flag: a folder named "<Intersection>" holding the piece.
  CDV_VrimObjectUtilsBoolOp op2;
  op2.AddInput(a.get(), 0);
  op2.AddInput(b.get(), 0);
  std::unique_ptr<CDV_VrimObject> folder(op2.Intersect(kBoolOpFrontAppearance, 0.1));
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
  EXPECT_EQ(NameOf(folder.get()), "<Intersection>");
  ASSERT_EQ(folder->GetChildCount(), 1);
  EXPECT_TRUE(folder->GetChild(0)->m_clrFill == Rgb(0x00FF00));  // the front cutter's
}

TEST(BoolOp, IntersectUnitesASeveralPartFrontIntoOneCutter)
{
  CDV_VrimObject* glyphs = new CDV_VrimObjectGroup();
  glyphs->AddChild(NewRect(0, 0, 4, 4));
  glyphs->AddChild(NewRect(6, 0, 10, 4));
  glyphs->m_nOrder = 2;
  CDV_VrimObject* back = Rect(-10, -10, 20, 2, 1, 0x123456);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({back, glyphs}));
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(back, 0);
  op.AddInput(glyphs, 0);
  CDV_VrimObject* folder = op.Intersect(kBoolOpReplace, 0.1);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->GetParent(), root.get());
  ASSERT_EQ(root->GetChildCount(), 1);
  ASSERT_EQ(folder->GetChildCount(), 1);  // one piece per rear leaf
  CDV_VrimObject* piece = folder->GetChild(0);
  EXPECT_EQ(piece->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_NEAR(SumOfAreas(piece), 16.0, 1e-6);
}

TEST(BoolOp, EmptyResultsWithReplaceChangeNothing)
{
  CDV_VrimObject* a = Rect(0, 0, 10, 10, 1, 0);
  CDV_VrimObject* b = Rect(20, 20, 30, 30, 2, 0);
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(a, 0);
  op.AddInput(b, 0);
  EXPECT_EQ(op.Intersect(kBoolOpReplace, 0.1), nullptr);
  ASSERT_EQ(root->GetChildCount(), 2);
  EXPECT_EQ(root->GetChild(0), a);
}

TEST(BoolOp, EqualOrderNumbersMakeTheFirstAcceptedTheFront)
{
  std::unique_ptr<CDV_VrimObject> a(Rect(0, 0, 10, 10, 5, 0));
  std::unique_ptr<CDV_VrimObject> b(Rect(5, 5, 15, 15, 5, 0));
  for (int firstA = 0; firstA < 2; ++firstA)
  {
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInput(firstA ? a.get() : b.get(), 0);
    op.AddInput(firstA ? b.get() : a.get(), 0);
    // Front minus back: the piece lies in the front object.
    std::unique_ptr<CDV_VrimObject> folder(op.SubtractBackFromFront(0, 0.1));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(NameOf(folder.get()), "<F-B>");
    ASSERT_EQ(folder->GetChildCount(), 1);
    const CDV_Box2d box = PointBox(folder->GetChild(0));
    EXPECT_DOUBLE_EQ(box.minX, firstA ? 0.0 : 5.0);
    EXPECT_DOUBLE_EQ(box.maxX, firstA ? 10.0 : 15.0);
  }
}

TEST(BoolOp, FrontMinusBackKeepsEachFrontLeafsAppearance)
{
  CDV_VrimObject* group = new CDV_VrimObjectGroup();
  const uint32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000};
  for (int i = 0; i < 3; ++i)
  {
    CDV_VrimObject* leaf = NewRect(i * 10.0, 0, i * 10.0 + 8, 8);
    leaf->SetFillColor(Rgb(colours[i]));
    group->AddChild(leaf);
  }
  group->m_nOrder = 9;
  std::unique_ptr<CDV_VrimObject> back(Rect(-5, 4, 40, 20, 1, 0));
  std::unique_ptr<CDV_VrimObject> owner(group);
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(back.get(), 0);
  op.AddInput(group, 0);
  std::unique_ptr<CDV_VrimObject> folder(op.SubtractBackFromFront(0, 0.1));
  ASSERT_NE(folder, nullptr);
  ASSERT_EQ(folder->GetChildCount(), 3);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_TRUE(folder->GetChild(i)->m_clrFill == Rgb(colours[i])) << i;
    EXPECT_NEAR(SumOfAreas(folder->GetChild(i)), 32.0, 1e-6);
  }
}

TEST(BoolOp, BackMinusFrontCanCutTheOutlineIntoLines)
{
  std::unique_ptr<CDV_VrimObject> back(Rect(0, 0, 10, 10, 1, 0));
  std::unique_ptr<CDV_VrimObject> front(Rect(5, -5, 15, 15, 2, 0));
  // The back square's outline starts at (0, 0), outside the front: cut into lines it leaves two
  // open pieces, (0, 0) to (5, 0) and (5, 10) round to (0, 0).
  struct Case
  {
    int flags;
    bool closed;
    int kind;
    int64_t pieces;
  };
  for (const Case& c :
       {Case{0, true, kVrimKindFolder, 1}, Case{kBoolOpCutLines | kBoolOpGroup, false, kVrimKindGroup, 2}})
  {
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInput(back.get(), 0);
    op.AddInput(front.get(), 0);
    std::unique_ptr<CDV_VrimObject> container(op.SubtractFrontFromBack(c.flags, 0.1));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->m_nKind, c.kind);
    EXPECT_EQ(NameOf(container.get()), "<B-F>");
    ASSERT_EQ(container->GetChildCount(), 1);
    const CDV_VrimPathList& list = container->GetChild(0)->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), c.pieces);
    for (const CDV_VrimSubpath* s : list.m_vecSubpaths)
      EXPECT_EQ(s->m_bClosed, c.closed);
    const CDV_Box2d box = PointBox(container->GetChild(0));
    EXPECT_DOUBLE_EQ(box.maxX, 5.0);
  }
}

TEST(BoolOp, ExcludeGivesTwoPieces)
{
  std::unique_ptr<CDV_VrimObject> a(Rect(0, 0, 10, 10, 1, 0x0000FF));
  std::unique_ptr<CDV_VrimObject> b(Rect(5, 5, 15, 15, 2, 0x00FF00));
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(a.get(), 0);
  op.AddInput(b.get(), 0);
  std::unique_ptr<CDV_VrimObject> r(op.Exclude(0, 0.1));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(NameOf(r.get()), "<Exclude>");
  EXPECT_EQ(r->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_NEAR(SumOfAreas(r.get()), 150.0, 1e-6);
  EXPECT_TRUE(r->m_clrFill == Rgb(0x00FF00));  // the front one's
  EXPECT_EQ(op.m_pAnchor, b.get());
}

TEST(BoolOp, CutWithFrontReplacesOrDeletesEachTarget)
{
  CDV_VrimObject* cutter = Rect(0, 0, 20, 20, 9999999, 0);
  CDV_VrimObject* covered = Rect(5, 5, 10, 10, 2, 0);
  CDV_VrimObject* apart = Rect(50, 50, 60, 60, 3, 0x00FF00);
  CDV_VrimObject* crossing = Rect(15, 0, 30, 10, 4, 0xFF0000);
  apart->SetName("Apart");
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({covered, apart, crossing, cutter}));
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(cutter, 0);
  op.AddInput(covered, 0);
  op.AddInput(apart, 0);
  op.AddInput(crossing, 0);
  EXPECT_EQ(op.CutWithFront(kBoolOpReplace, 0.1), nullptr);

  // The covered target is gone; the others are new shapes in their places.
  ASSERT_EQ(root->GetChildCount(), 3);
  CDV_VrimObject* newApart = root->GetChild(0);
  CDV_VrimObject* newCrossing = root->GetChild(1);
  EXPECT_EQ(root->GetChild(2), cutter);
  EXPECT_NE(newApart, apart);
  EXPECT_EQ(NameOf(newApart), "Apart");
  EXPECT_TRUE(newApart->m_clrFill == Rgb(0x00FF00));
  ASSERT_EQ(newApart->GetOwnPathList().GetSubpathCount(), 1);
  for (const CDV_VrimPathPoint* p : newApart->GetOwnPathList().GetSubpath(0)->m_vecPoints)
    EXPECT_TRUE(p->IsAnchor());
  EXPECT_NEAR(SumOfAreas(newApart), 100.0, 1e-6);
  EXPECT_NEAR(SumOfAreas(newCrossing), 100.0, 1e-6);
  EXPECT_DOUBLE_EQ(PointBox(newCrossing).minX, 20.0);
}

TEST(BoolOp, CutWithFrontCollectsIntoAFolderWithoutReplace)
{
  std::unique_ptr<CDV_VrimObject> cutter(Rect(0, 0, 20, 20, 9999999, 0));
  std::unique_ptr<CDV_VrimObject> crossing(Rect(15, 0, 30, 10, 4, 0));
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInput(cutter.get(), 0);
  op.AddInput(crossing.get(), 0);
  std::unique_ptr<CDV_VrimObject> folder(op.CutWithFront(0, 0.1));
  ASSERT_NE(folder, nullptr);
  ASSERT_EQ(folder->GetChildCount(), 1);
  EXPECT_NEAR(SumOfAreas(folder->GetChild(0)), 100.0, 1e-6);
  // Intersections of each target with the front.
  CDV_VrimObjectUtilsBoolOp op2;
  op2.AddInput(cutter.get(), 0);
  op2.AddInput(crossing.get(), 0);
  std::unique_ptr<CDV_VrimObject> inside(op2.IntersectEachWithFront(0));
  ASSERT_NE(inside, nullptr);
  ASSERT_EQ(inside->GetChildCount(), 1);
  EXPECT_NEAR(SumOfAreas(inside->GetChild(0)), 50.0, 1e-6);
}

namespace {

class FakeSettings : public CDV_VrimBoolOpSettings
{
public:
  bool GetBool(const char* key, bool defaultValue) const override
  {
    auto it = bools.find(key);
    return it == bools.end() ? defaultValue : it->second;
  }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    auto it = integers.find(key);
    return it == integers.end() ? defaultValue : it->second;
  }
  std::map<std::string, bool> bools;
  std::map<std::string, int64_t> integers;
};

}  // namespace

TEST(BoolCommand, UndoNamesFlagsAndAccuracyComeFromTheSettings)
{
  EXPECT_EQ(GetBoolCommandUndoStringId(kVrimBoolCommandUnion), 4017);
  EXPECT_EQ(GetBoolCommandUndoStringId(kVrimBoolCommandIntersect), 4018);
  EXPECT_EQ(GetBoolCommandUndoStringId(kVrimBoolCommandExclude), 4019);
  EXPECT_EQ(GetBoolCommandUndoStringId(kVrimBoolCommandFrontMinusBack), 4020);
  EXPECT_EQ(GetBoolCommandUndoStringId(kVrimBoolCommandBackMinusFront), 4021);
  EXPECT_EQ(GetBoolCommandUndoStringId(5), 0);

  FakeSettings defaults;
  EXPECT_EQ(GetBoolCommandFlags(defaults), 3);
  EXPECT_DOUBLE_EQ(GetBoolCommandAccuracy(defaults), 0.1);
  FakeSettings off;
  off.bools["auto_simplify"] = false;
  off.integers["auto_simplify_thresh"] = 25;
  EXPECT_EQ(GetBoolCommandFlags(off), 1);
  EXPECT_DOUBLE_EQ(GetBoolCommandAccuracy(off), 0.25);
}

TEST(BoolCommand, RunRenumbersThePageAndReplacesTheSelection)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* a = NewRect(0, 0, 10, 10);
  CDV_VrimObject* b = NewRect(5, 5, 15, 15);
  page.GetRoot()->AddChild(a);
  page.GetRoot()->AddChild(b);
  FakeSettings settings;
  settings.bools["auto_simplify"] = false;
  CDV_VrimObject* result = RunBoolCommand(&page, {a, b}, kVrimBoolCommandBackMinusFront, settings);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(page.GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(page.GetRoot()->GetChild(0), result);
  ASSERT_EQ(result->GetChildCount(), 1);
  // b was drawn later: it is the front, so a minus b remains.
  const CDV_Box2d box = PointBox(result->GetChild(0));
  EXPECT_DOUBLE_EQ(box.minX, 0.0);
  EXPECT_DOUBLE_EQ(box.maxX, 10.0);
  EXPECT_NEAR(SumOfAreas(result->GetChild(0)), 75.0, 1e-6);
}

namespace {

// A closed polygon of `corners` corners on a circle.
CDV_VrimObjectShape* RegularPolygon(double cx, double cy, double r, int corners)
{
  std::vector<CDV_Point> points;
  for (int k = 0; k < corners; ++k)
  {
    const double a = 2.0 * 3.141592653589793 * k / corners;
    points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return NewPolylineShape({points}, true);
}

// The subpath of the object whose box has its middle nearest (x, y).
const CDV_VrimSubpath* SubpathAt(CDV_VrimObject* object, double x, double y)
{
  const CDV_VrimSubpath* best = nullptr;
  double nearest = 0.0;
  for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
  {
    const CDV_Box2d box = s->m_rcBounds;
    const double d = std::hypot((box.minX + box.maxX) / 2 - x, (box.minY + box.maxY) / 2 - y);
    if (!best || d < nearest)
    {
      best = s;
      nearest = d;
    }
  }
  return best;
}

// The points (position and kind) of a subpath, from the first on or, with `backwards`, from the
// first back round.
std::vector<std::tuple<double, double, int64_t>> PointsOf(const CDV_VrimSubpath* s, bool backwards = false)
{
  std::vector<std::tuple<double, double, int64_t>> points;
  for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    points.emplace_back(p->m_dX, p->m_dY, static_cast<int64_t>(p->m_nType));
  if (backwards && !points.empty())
    std::reverse(points.begin() + 1, points.end());
  return points;
}

size_t ControlPoints(const CDV_VrimSubpath* s)
{
  size_t n = 0;
  for (const CDV_VrimPathPoint* p : s->m_vecPoints)
    n += p->IsAnchor() ? 0 : 1;
  return n;
}

}  // namespace

// Path > Weld with a fresh installation's settings refits the result. An outline drawn with
// curves that meets no other keeps its own subpath, curves and all (here a circle); everything
// else is refitted: a triangle that meets nothing keeps its three corners, the union of two
// polygons of 64 corners and the ring where two circles meet become a few cubics instead of the
// hundreds of points of the polygons or of the flattening.
TEST(BoolCommand, WeldRefitsWhatTheUnionMadeAndKeepsALoneCurvedOutline)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* alone = NewCircle(500, 500, 20);
  CDV_VrimObject* triangle = NewPolylineShape({{{800, 0}, {830, 0}, {815, 20}}}, true);
  CDV_VrimObject* left = RegularPolygon(0, 0, 30, 64);
  CDV_VrimObject* right = RegularPolygon(40, 0, 30, 64);
  CDV_VrimObject* lower = NewCircle(0, 300, 30);
  CDV_VrimObject* upper = NewCircle(40, 300, 30);
  const auto circle = PointsOf(alone->GetOwnPathList().GetSubpath(0));
  const auto circleBack = PointsOf(alone->GetOwnPathList().GetSubpath(0), true);
  const std::vector<CDV_VrimObject*> objects = {alone, triangle, left, right, lower, upper};
  for (CDV_VrimObject* o : objects)
    page.GetRoot()->AddChild(o);
  FakeSettings defaults;
  CDV_VrimObject* result = RunBoolCommand(&page, objects, kVrimBoolCommandUnion, defaults);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetOwnPathList().GetSubpathCount(), 4);

  const auto keptCircle = PointsOf(SubpathAt(result, 500, 500));
  EXPECT_TRUE(keptCircle == circle || keptCircle == circleBack);

  const CDV_VrimSubpath* corners = SubpathAt(result, 815, 10);
  EXPECT_NEAR(corners->m_rcBounds.minX, 800, 0.01);
  EXPECT_NEAR(corners->m_rcBounds.maxX, 830, 0.01);
  EXPECT_NEAR(corners->m_rcBounds.minY, 0, 0.01);
  EXPECT_NEAR(corners->m_rcBounds.maxY, 20, 0.01);

  const CDV_VrimSubpath* polygons = SubpathAt(result, 20, 0);
  EXPECT_GT(ControlPoints(polygons), 0u);
  EXPECT_LT(polygons->GetPointCount(), 60);

  const CDV_VrimSubpath* circles = SubpathAt(result, 20, 300);
  EXPECT_GT(ControlPoints(circles), 0u);
  EXPECT_LT(circles->GetPointCount(), 60);
}

// Outlines without an area give no union, refitted or not: the weld reports that it failed.
TEST(BoolCommand, WeldOfOutlinesWithoutAreaFails)
{
  for (const bool refit : {true, false})
  {
    CDV_VrimPage page(nullptr);
    CDV_VrimObject* a = NewPolylineShape({{{0, 0}, {1, 1}, {2, 2}}}, true);
    CDV_VrimObject* b = NewPolylineShape({{{0, 2}, {1, 3}, {2, 4}}}, true);
    page.GetRoot()->AddChild(a);
    page.GetRoot()->AddChild(b);
    FakeSettings settings;
    settings.bools["auto_simplify"] = refit;
    int status = 0;
    EXPECT_EQ(RunBoolCommand(&page, {a, b}, kVrimBoolCommandUnion, settings, &status), nullptr) << refit;
    EXPECT_EQ(status, kVrimUtilsStatusFailed) << refit;
    EXPECT_EQ(page.GetRoot()->GetChildCount(), 2) << refit;
  }
}

// Open strokes alone weld into their lines whether the result is refitted or not.
TEST(BoolCommand, WeldOfOpenStrokesKeepsTheirLines)
{
  std::vector<int64_t> subpaths;
  for (const bool refit : {true, false})
  {
    CDV_VrimPage page(nullptr);
    CDV_VrimObject* a = NewPolylineShape({{{0, 0}, {10, 10}}}, false);
    CDV_VrimObject* b = NewPolylineShape({{{0, 10}, {10, 0}}}, false);
    page.GetRoot()->AddChild(a);
    page.GetRoot()->AddChild(b);
    FakeSettings settings;
    settings.bools["auto_simplify"] = refit;
    CDV_VrimObject* result = RunBoolCommand(&page, {a, b}, kVrimBoolCommandUnion, settings);
    ASSERT_NE(result, nullptr) << refit;
    subpaths.push_back(result->GetOwnPathList().GetSubpathCount());
    for (const CDV_VrimSubpath* s : result->GetOwnPathList().m_vecSubpaths)
      EXPECT_FALSE(s->m_bClosed) << refit;
  }
  EXPECT_GE(subpaths[0], 2);
  EXPECT_EQ(subpaths[0], subpaths[1]);
}

}  // namespace bool_op_test

// Flatten (shapes cut back by what lies in front of them) and double-line removal.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsFlatten.h"
#include "effects/CDV_VrimObjectUtilsRemoveDoubleLines.h"
#include "EffectsTestSupport.h"

namespace flatten_double_lines_test {

using namespace effectstest;

namespace {

// Answers with the caller's default for every setting except the simplify threshold, which is 10
// whatever default is passed.
class ThreshSettings : public CDV_VrimBoolOpSettings
{
public:
  bool GetBool(const char*, bool defaultValue) const override { return defaultValue; }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    return std::string(key) == "auto_simplify_thresh" ? 10 : defaultValue;
  }
};

// The flag is cleared after Init, so that the 0 stands whatever Init stores there.
DivideParams SharpParams()
{
  DivideParams params;
  CDV_VrimObjectUtilsOptions::Init(params);
  params.m_bFirstFlag = 0;
  return params;
}

}  // namespace

TEST(Flatten, CircleInFrontOfSquareCutsAHole)
{
  CDV_VrimObject* square = NewRect(0, 0, 100, 100);
  CDV_VrimObject* circle = NewCircle(50, 50, 20);
  // The larger order number lies in front, so the circle (2) cuts the square (1) and not the other
  // way round.
  square->m_nOrder = 1;
  circle->m_nOrder = 2;
  square->SetName("Back");
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({square, circle}));
  CDV_VrimObjectUtilsFlatten flatten;
  flatten.AddInputs({square, circle}, 0);
  EXPECT_EQ(flatten.FlattenInputs(SharpParams()), 1);
  ASSERT_EQ(root->GetChildCount(), 2);
  CDV_VrimObject* cut = root->GetChild(0);
  // The cut shape is a new object in the old one's place among the children. The old pointer is
  // therefore only compared from here on, and the name has to have been carried over to the new
  // object.
  EXPECT_NE(cut, square);
  EXPECT_STREQ(cut->m_strName.GetBuffer(), "Back");
  EXPECT_EQ(cut->GetOwnPathList().GetSubpathCount(), 2);  // outline and round hole
  // The box takes in the hole's points too, but those lie between 30 and 70, so the outline alone
  // sets the limits of 0 and 100.
  const CDV_Box2d box = PointBox(cut);
  EXPECT_NEAR(box.minX, 0.0, 1e-6);
  EXPECT_NEAR(box.maxX, 100.0, 1e-6);
  // The circle in front keeps its full outline.
  EXPECT_EQ(root->GetChild(1), circle);
  EXPECT_EQ(circle->GetOwnPathList().GetSubpathCount(), 1);
}

TEST(Flatten, ShapesApartChangeNothing)
{
  CDV_VrimObject* a = NewRect(0, 0, 10, 10);
  CDV_VrimObject* b = NewRect(50, 50, 60, 60);
  a->m_nOrder = 1;
  b->m_nOrder = 2;
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
  CDV_VrimObjectUtilsFlatten flatten;
  flatten.AddInputs({a, b}, 0);
  // The result counts the shapes affected. With no overlap it is 0, and both children stay the
  // same objects rather than equal copies.
  EXPECT_EQ(flatten.FlattenInputs(SharpParams()), 0);
  EXPECT_EQ(root->GetChild(0), a);
  EXPECT_EQ(root->GetChild(1), b);
}

TEST(Flatten, HiddenShapeStaysAndCounts)
{
  CDV_VrimObject* small = NewRect(20, 20, 30, 30);
  CDV_VrimObject* big = NewRect(0, 0, 100, 100);
  small->m_nOrder = 1;
  big->m_nOrder = 2;
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({small, big}));
  CDV_VrimObjectUtilsFlatten flatten;
  flatten.AddInputs({small, big}, 0);
  // The small square lies wholly under the big one, so cutting would leave nothing of it. It is
  // counted as 1 all the same, while the object itself stays in place uncut.
  EXPECT_EQ(flatten.FlattenInputs(SharpParams()), 1);
  EXPECT_EQ(root->GetChild(0), small);
}

namespace {

// The area of an object's outline (its closed subpaths, holes the other way round).
double AreaOf(CDV_VrimObject* object)
{
  // The signed areas are summed and the sign is dropped only at the end, so a hole wound against
  // its outline is subtracted: a 100 x 100 square with a 20 x 20 hole gives 10000 - 400 = 9600.
  // Taking the absolute value per subpath would add the hole instead. Control points count as
  // polygon corners, so the result is exact for straight outlines only. An object without a path
  // list gives 0.
  double area = 0.0;
  CDV_VrimPathList* list = object->GetPathList(0xFFFF);
  for (int64_t i = 0; list && i < list->GetSubpathCount(); ++i)
  {
    const CDV_VrimSubpath* s = list->GetSubpath(i);
    double twice = 0.0;
    for (int k = 0; k < s->GetPointCount(); ++k)
    {
      const CDV_VrimPathPoint* a = s->GetPoint(k);
      // The remainder joins the last point back to the first: with 4 points, k = 3 pairs with
      // point 0. A subpath without points never gets here, so there is no division by zero.
      const CDV_VrimPathPoint* b = s->GetPoint((k + 1) % s->GetPointCount());
      twice += a->m_dX * b->m_dY - b->m_dX * a->m_dY;
    }
    area += twice / 2;
  }
  return std::abs(area);
}

// The callers pass the clip path as the last child.
CDV_VrimObject* Clipped(std::initializer_list<CDV_VrimObject*> children)
{
  auto* group = new CDV_VrimObjectGroup();
  for (CDV_VrimObject* child : children)
    group->AddChild(child);
  group->SetClip(1);
  return group;
}

}  // namespace

// Flatten of clipped artwork cuts a shape back by what shows in front of it: a shape of the same
// clipped group by the whole shape in front (the clip hides the rest of both), a shape outside it
// by the part the clip shows only; the clip path hides nothing and is never cut.
TEST(Flatten, ClippedShapesHideWhatShowsOfThem)
{
  {
    SCOPED_TRACE("two squares in a page, one over the other, and one apart");
    CDV_VrimObject* back = NewRect(0, 0, 40, 20);
    CDV_VrimObject* front = NewRect(20, 0, 60, 20);
    CDV_VrimObject* apart = NewRect(0, 30, 10, 40);
    CDV_VrimObject* page = NewRect(0, 0, 50, 50);
    CDV_VrimObject* group = Clipped({back, front, apart, page});
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({group}));
    // The page gets the highest number, 4, and covers the other three shapes completely. Were it
    // treated as an ordinary shape in front, it would hide all of them.
    int order = 0;
    for (CDV_VrimObject* o : {back, front, apart, page})
      o->m_nOrder = ++order;
    CDV_VrimObjectUtilsFlatten flatten;
    // Only the group is handed over; the shapes to cut are found among its children.
    flatten.AddInputs({group}, 0);
    EXPECT_EQ(flatten.FlattenInputs(SharpParams()), 1);
    ASSERT_EQ(group->GetChildCount(), 4);
    CDV_VrimObject* cut = group->GetChild(0);
    // The back square covers 40 x 20 = 800 and the front one hides its part from x = 20 to 40,
    // which is 400, so 400 is left, ending at x = 20.
    EXPECT_NEAR(AreaOf(cut), 400.0, 1e-6);
    EXPECT_NEAR(cut->GetBounds().maxX, 20.0, 1e-6);
    EXPECT_EQ(group->GetChild(1), front);
    EXPECT_EQ(group->GetChild(2), apart);
    EXPECT_EQ(group->GetChild(3), page);
    EXPECT_NEAR(AreaOf(page), 2500.0, 1e-6);
  }
  {
    SCOPED_TRACE("a bar behind a square that a page clips at its middle");
    CDV_VrimObject* bar = NewRect(0, 0, 60, 20);
    CDV_VrimObject* front = NewRect(20, 0, 60, 20);
    CDV_VrimObject* group = Clipped({front, NewRect(0, 0, 40, 50)});
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({bar, group}));
    bar->m_nOrder = 1;
    front->m_nOrder = 2;
    CDV_VrimObjectUtilsFlatten flatten;
    flatten.AddInputs({bar, group}, 0);
    EXPECT_EQ(flatten.FlattenInputs(SharpParams()), 1);
    // The bar keeps what the clip hides of the square: 0 to 20 and 40 to 60.
    CDV_VrimObject* cut = root->GetChild(0);
    // The bar covers 60 x 20 = 1200. The square spans 20 to 60, but the clip ends at 40, so only
    // 20 x 20 = 400 of it shows and is cut away. The two pieces left still reach from 0 to 60,
    // which is why the bounds do not change.
    EXPECT_NEAR(AreaOf(cut), 800.0, 1e-3);
    EXPECT_NEAR(cut->GetBounds().minX, 0.0, 1e-6);
    EXPECT_NEAR(cut->GetBounds().maxX, 60.0, 1e-6);
    EXPECT_EQ(group->GetChild(0), front);
  }
}

TEST(FlattenCommand, RunsOverThePageSelection)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* square = NewRect(0, 0, 100, 100);
  CDV_VrimObject* circle = NewCircle(50, 50, 20);
  // No order numbers are set by hand here: the circle counts as the one in front because it is
  // added after the square.
  page.GetRoot()->AddChild(square);
  page.GetRoot()->AddChild(circle);
  ThreshSettings settings;
  EXPECT_EQ(RunFlattenCommand(&page, {square, circle}, settings), 1);
  // The child is fetched again from the root, since the cut may have put a new object in the
  // square's place.
  EXPECT_EQ(page.GetRoot()->GetChild(0)->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_EQ(RunFlattenCommand(nullptr, {}, settings), 0);
  EXPECT_EQ(kFlattenUndoStringId, 4109);
  EXPECT_EQ(kFlattenNothingStringId, 3230);
}

TEST(RemoveDoubleLines, SameCircleTwiceLeavesOne)
{
  std::unique_ptr<CDV_VrimObject> shape(NewCircle(50, 50, 20));
  // The first circle's box runs from 30 to 70, so each side of this one is 0.2 away, within the
  // tolerance of 0.5 used below.
  shape->GetOwnPathList().AddCircle(CDV_Box2d{30.2, 30.2, 70.2, 70.2});
  shape->RecomputeBoundsFromPaths();
  ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 2);
  CDV_VrimObjectUtilsRemoveDoubleLines rdl;
  rdl.AddInput(shape.get(), 0);
  EXPECT_TRUE(rdl.RemoveDoubleLines(0.5));
  EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
}

TEST(RemoveDoubleLines, CircleInsideItsSquareStays)
{
  std::unique_ptr<CDV_VrimObject> shape(NewRect(30, 30, 70, 70));
  shape->GetOwnPathList().AddCircle(CDV_Box2d{30, 30, 70, 70});
  shape->RecomputeBoundsFromPaths();
  CDV_VrimObjectUtilsRemoveDoubleLines rdl;
  rdl.AddInput(shape.get(), 0);
  // Both subpaths have the same box, 30 to 70, so equal boxes alone do not make a double; the
  // outlines have to agree as well. The call returns true even though it removes nothing.
  EXPECT_TRUE(rdl.RemoveDoubleLines(0.5));
  EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), 2);
}

TEST(RemoveDoubleLines, ToleranceZeroNeedsEqualBoxes)
{
  std::unique_ptr<CDV_VrimObject> shape(NewRect(0, 0, 10, 10));
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 10.01, 10});
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 10, 10});
  shape->RecomputeBoundsFromPaths();
  CDV_VrimObjectUtilsRemoveDoubleLines rdl;
  rdl.AddInput(shape.get(), 0);
  rdl.RemoveDoubleLines(0.0);
  // Of the two equal squares the first goes; the one 0.01 wider is no double at tolerance 0.
  ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 2);
  // The order tells which square went: removing the last one instead would leave 10 before 10.01.
  EXPECT_DOUBLE_EQ(shape->GetOwnPathList().m_vecSubpaths[0]->m_rcBounds.maxX, 10.01);
  EXPECT_DOUBLE_EQ(shape->GetOwnPathList().m_vecSubpaths[1]->m_rcBounds.maxX, 10.0);
  EXPECT_FALSE(rdl.RemoveDoubleLinesOf(nullptr));
}

}  // namespace flatten_double_lines_test

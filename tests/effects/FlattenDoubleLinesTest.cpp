// Flatten (shapes cut back by what lies in front of them) and double-line removal.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsFlatten.h"
#include "effects/CDV_VrimObjectUtilsRemoveDoubleLines.h"
#include "EffectsTestSupport.h"

namespace flatten_double_lines_test {

using namespace effectstest;

namespace {

class ThreshSettings : public CDV_VrimBoolOpSettings
{
public:
  bool GetBool(const char*, bool defaultValue) const override { return defaultValue; }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    return std::string(key) == "auto_simplify_thresh" ? 10 : defaultValue;
  }
};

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
  square->m_nOrder = 1;
  circle->m_nOrder = 2;
  square->SetName("Back");
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({square, circle}));
  CDV_VrimObjectUtilsFlatten flatten;
  flatten.AddInputs({square, circle}, 0);
  EXPECT_EQ(flatten.FlattenInputs(SharpParams()), 1);
  ASSERT_EQ(root->GetChildCount(), 2);
  CDV_VrimObject* cut = root->GetChild(0);
  EXPECT_NE(cut, square);
  EXPECT_STREQ(cut->m_strName.GetBuffer(), "Back");
  EXPECT_EQ(cut->GetOwnPathList().GetSubpathCount(), 2);  // outline and round hole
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
  EXPECT_EQ(flatten.FlattenInputs(SharpParams()), 1);
  EXPECT_EQ(root->GetChild(0), small);
}

TEST(FlattenCommand, RunsOverThePageSelection)
{
  CDV_VrimPage page(nullptr);
  CDV_VrimObject* square = NewRect(0, 0, 100, 100);
  CDV_VrimObject* circle = NewCircle(50, 50, 20);
  page.GetRoot()->AddChild(square);
  page.GetRoot()->AddChild(circle);
  ThreshSettings settings;
  EXPECT_EQ(RunFlattenCommand(&page, {square, circle}, settings), 1);
  EXPECT_EQ(page.GetRoot()->GetChild(0)->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_EQ(RunFlattenCommand(nullptr, {}, settings), 0);
  EXPECT_EQ(kFlattenUndoStringId, 4109);
  EXPECT_EQ(kFlattenNothingStringId, 3230);
}

TEST(RemoveDoubleLines, SameCircleTwiceLeavesOne)
{
  std::unique_ptr<CDV_VrimObject> shape(NewCircle(50, 50, 20));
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
  EXPECT_DOUBLE_EQ(shape->GetOwnPathList().m_vecSubpaths[0]->m_rcBounds.maxX, 10.01);
  EXPECT_DOUBLE_EQ(shape->GetOwnPathList().m_vecSubpaths[1]->m_rcBounds.maxX, 10.0);
  EXPECT_FALSE(rdl.RemoveDoubleLinesOf(nullptr));
}

}  // namespace flatten_double_lines_test

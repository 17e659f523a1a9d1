// The Object menu's arrange commands through the workspace's dispatch: alignment to the
// selection and to the cut area, distribution by each rule and reference, the stacking order,
// grouping, hiding and locking, and fitting to the material. Each change is one undo step; a
// command that moves nothing leaves none.
#include <cmath>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"

namespace arrange_commands_test {

using namespace cmdtest;

namespace {

class ArrangeCommands : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallGroupingHooks();
    ApplicationSettings().ApplyDefaults();
    m_pDocument = AddDocument(1);
    m_pDocument->m_nOrientation = kVrimOrientationHorizontal;
    m_pDocument->SetMatSizeRaw(12000, 12000);
    m_pPage = m_pDocument->GetCurrentPage();
  }
  void TearDown() override
  {
    ApplicationSettings().ApplyDefaults();
    CommandTest::TearDown();
  }

  // A selected rectangle; position and size in inches.
  CDV_VrimObject* Add(double left, double top, double width, double height, bool select = true)
  {
    const double unit = GetUnitsPerInch();
    CDV_VrimObject* shape = vrimtest::NewRectShape(left * unit, top * unit, width * unit, height * unit);
    m_pPage->GetRoot()->AddChild(shape);
    if (select)
      m_pPage->GetSelection()->AddObject(shape, false, true);
    return shape;
  }

  static double Left(CDV_VrimObject* object)
  {
    double x = 0.0, y = 0.0;
    object->GetPosition(&x, &y);
    return x;
  }
  static double Top(CDV_VrimObject* object)
  {
    double x = 0.0, y = 0.0;
    object->GetPosition(&x, &y);
    return y;
  }

  int64_t Steps() { return m_pDocument->m_pUndoManager->GetCount(); }
  void Run(const char* code) { m_Workspace.OnCommand(CodeOf(code)); }

  ScopedUndoFiles m_undo;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
};

}  // namespace

TEST_F(ArrangeCommands, AlignLeftToTheSelectionMovesOnlyTheObjectsNotThere)
{
  CDV_VrimObject* a = Add(1, 0, 1, 1);
  CDV_VrimObject* b = Add(2, 1, 1, 1);
  CDV_VrimObject* c = Add(3, 2, 1, 1);
  Run("mOlL");
  EXPECT_DOUBLE_EQ(Left(a), 1.0);
  EXPECT_DOUBLE_EQ(Left(b), 1.0);
  EXPECT_DOUBLE_EQ(Left(c), 1.0);
  EXPECT_DOUBLE_EQ(Top(c), 2.0);
  EXPECT_EQ(Steps(), 1);
  // Aligned already: no second step.
  Run("mOlL");
  EXPECT_EQ(Steps(), 1);
  // The step puts them back.
  m_pDocument->m_pUndoManager->Undo();
  EXPECT_DOUBLE_EQ(Left(m_pPage->GetRoot()->GetChild(2)), 3.0);
}

TEST_F(ArrangeCommands, EachAlignRuleTakesItsEdgeOfTheReference)
{
  // Two objects: 1 x 1 at (1, 1) and 2 x 3 at (4, 2); the selection's bounds are 1..6 by 1..5.
  struct Row
  {
    const char* code;
    double left1, top1, left2, top2;
  };
  const Row rows[] = {
      {"mOlL", 1, 1, 1, 2},     {"mOlR", 5, 1, 4, 2},   {"mOlT", 1, 1, 4, 1},     {"mOlB", 1, 4, 4, 2},
      {"mOlH", 3, 1, 2.5, 2},   {"mOlV", 1, 2.5, 4, 1.5}, {"mOlC", 3, 2.5, 2.5, 1.5},
  };
  for (const Row& row : rows)
  {
    m_pPage->GetSelection()->DeselectAll();
    m_pPage->GetRoot()->RemoveAllChildren(true);
    CDV_VrimObject* a = Add(1, 1, 1, 1);
    CDV_VrimObject* b = Add(4, 2, 2, 3);
    Run(row.code);
    EXPECT_DOUBLE_EQ(Left(a), row.left1) << row.code;
    EXPECT_DOUBLE_EQ(Top(a), row.top1) << row.code;
    EXPECT_DOUBLE_EQ(Left(b), row.left2) << row.code;
    EXPECT_DOUBLE_EQ(Top(b), row.top2) << row.code;
  }
}

TEST_F(ArrangeCommands, AlignToTheCutAreaTurnsItsAxesWhenVertical)
{
  // A mat of 12 by 24 inches without margins: the cut area is 12 wide and 24 high; a vertical
  // document sees its top and bottom as left and right.
  ASSERT_TRUE(m_pDocument->SetMatSizeRaw(12000, 24000));
  Run("mOlP");
  EXPECT_TRUE(ApplicationSettings().GetBool("align_obj_page"));
  struct Row
  {
    int32_t orientation;
    double right;  // the right edge of the reference
    double bottom;
  };
  const Row rows[] = {{kVrimOrientationHorizontal, 12, 24}, {kVrimOrientationVertical, 24, 12}};
  for (const Row& row : rows)
  {
    m_pDocument->m_nOrientation = row.orientation;
    m_pPage->GetSelection()->DeselectAll();
    m_pPage->GetRoot()->RemoveAllChildren(true);
    CDV_VrimObject* a = Add(1, 1, 2, 1);
    Run("mOlR");
    Run("mOlB");
    EXPECT_DOUBLE_EQ(Left(a), row.right - 2) << row.orientation;
    EXPECT_DOUBLE_EQ(Top(a), row.bottom - 1) << row.orientation;
  }
  Run("mOlS");
  EXPECT_FALSE(ApplicationSettings().GetBool("align_obj_page"));
}

TEST_F(ArrangeCommands, EachDistributeRuleSpreadsAlongItsAxisOnly)
{
  // Lefts 0, 1 and 5 (the last 2 wide), tops 0, 3 and 1 (the middle one 2 high), in the
  // selection's bounds 0..7 by 0..5.
  struct Row
  {
    const char* code;
    double first, second, third;  // the lefts (or tops) in the order they were made
    bool horizontal;
  };
  const Row rows[] = {
      {"mODl", 0, 2.5, 5, true},   {"mODr", 0, 3, 5, true},      {"mODh", 0, 2.75, 5, true},
      {"mODx", 0, 2.5, 5, true},   {"mODt", 0, 3, 1.5, false},   {"mODb", 0, 3, 2, false},
      {"mODv", 0, 3, 1.75, false}, {"mODy", 0, 3, 1.5, false},
  };
  Run("mODs");
  for (const Row& row : rows)
  {
    m_pPage->GetSelection()->DeselectAll();
    m_pPage->GetRoot()->RemoveAllChildren(true);
    CDV_VrimObject* a = Add(0, 0, 1, 1);
    CDV_VrimObject* b = Add(1, 3, 1, 2);
    CDV_VrimObject* c = Add(5, 1, 2, 1);
    const int64_t steps = Steps();
    Run(row.code);
    EXPECT_EQ(Steps(), steps + 1) << row.code;
    if (row.horizontal)
    {
      EXPECT_DOUBLE_EQ(Left(a), row.first) << row.code;
      EXPECT_DOUBLE_EQ(Left(b), row.second) << row.code;
      EXPECT_DOUBLE_EQ(Left(c), row.third) << row.code;
      EXPECT_DOUBLE_EQ(Top(a) + Top(b) + Top(c), 4.0) << row.code;
    }
    else
    {
      EXPECT_DOUBLE_EQ(Top(a), row.first) << row.code;
      EXPECT_DOUBLE_EQ(Top(b), row.second) << row.code;
      EXPECT_DOUBLE_EQ(Top(c), row.third) << row.code;
      EXPECT_DOUBLE_EQ(Left(a) + Left(b) + Left(c), 6.0) << row.code;
    }
  }
}

TEST_F(ArrangeCommands, SpacingOfObjectsWiderThanTheReferenceOverlapsAndEndsAtItsEdge)
{
  Run("mODs");
  CDV_VrimObject* a = Add(0, 0, 3, 1);
  CDV_VrimObject* b = Add(0.5, 0, 3, 1);
  CDV_VrimObject* c = Add(2, 0, 3, 1);
  Run("mODx");
  EXPECT_DOUBLE_EQ(Left(a), 0.0);
  EXPECT_DOUBLE_EQ(Left(b), 1.0);
  EXPECT_DOUBLE_EQ(Left(c) + 3, 5.0);
}

TEST_F(ArrangeCommands, TooFewObjectsDistributeNothing)
{
  struct Row
  {
    const char* reference;
    int objects;
    bool moves;
  };
  const Row rows[] = {{"mODs", 2, false}, {"mODs", 3, true}, {"mODB", 3, false}, {"mODB", 4, true}};
  for (const Row& row : rows)
  {
    Run(row.reference);
    m_pPage->GetSelection()->DeselectAll();
    m_pPage->GetRoot()->RemoveAllChildren(true);
    // The first (backmost) is the frame of the fourth row.
    Add(0, 0, 10, 1);
    for (int i = 1; i < row.objects; ++i)
      Add(i * i, 0, 1, 1);
    const int64_t steps = Steps();
    Run("mODl");
    EXPECT_EQ(Steps(), steps + (row.moves ? 1 : 0)) << row.reference << " " << row.objects;
  }
  // Inside the backmost object (0..10) the three others (lefts 1, 4 and 9) spread over 0..9.
  EXPECT_DOUBLE_EQ(Left(m_pPage->GetRoot()->GetChild(0)), 0.0);
  EXPECT_DOUBLE_EQ(Left(m_pPage->GetRoot()->GetChild(1)), 0.0);
  EXPECT_DOUBLE_EQ(Left(m_pPage->GetRoot()->GetChild(2)), 4.5);
  EXPECT_DOUBLE_EQ(Left(m_pPage->GetRoot()->GetChild(3)), 9.0);
}

TEST_F(ArrangeCommands, TheStackingOrderMovesSelectedNeighboursAsOneBlock)
{
  // Four objects a b c d, back to front; b and c selected.
  struct Row
  {
    const char* code;
    const char* order;  // afterwards, back to front
    bool step;
  };
  const Row rows[] = {
      {"mOaF", "adbc", true}, {"mOaf", "adbc", true}, {"mOab", "bcad", true}, {"mOaB", "bcad", true},
      {"mLy0", "adbc", true}, {"mLy3", "bcad", true},
  };
  for (const Row& row : rows)
  {
    m_pPage->GetSelection()->DeselectAll();
    m_pPage->GetRoot()->RemoveAllChildren(true);
    std::vector<CDV_VrimObject*> objects;
    for (const char* name : {"a", "b", "c", "d"})
    {
      objects.push_back(Add(0, 0, 1, 1, false));
      objects.back()->SetName(name);
    }
    m_pPage->GetSelection()->AddObject(objects[2], false, true);
    m_pPage->GetSelection()->AddObject(objects[1], false, true);
    const int64_t steps = Steps();
    Run(row.code);
    std::string order;
    for (int64_t i = 0; i < m_pPage->GetRoot()->GetChildCount(); ++i)
      order += m_pPage->GetRoot()->GetChild(i)->m_strName.GetBuffer();
    EXPECT_EQ(order, row.order) << row.code;
    EXPECT_EQ(Steps(), steps + (row.step ? 1 : 0)) << row.code;
  }
  // At the front already: bringing forward again changes nothing and leaves no step.
  Run("mOaF");
  const int64_t steps = Steps();
  Run("mOaF");
  Run("mOaf");
  Run("mLy1");
  EXPECT_EQ(Steps(), steps);
}

TEST_F(ArrangeCommands, GroupAndUngroup)
{
  CDV_VrimObject* a = Add(0, 0, 1, 1);
  CDV_VrimObject* b = Add(2, 0, 1, 1);
  Add(4, 0, 1, 1, false);
  Run("mObg");
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 2);
  CDV_VrimObject* group = m_pPage->GetRoot()->GetChild(1);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "<group>");
  EXPECT_EQ(a->GetParent(), group);
  EXPECT_EQ(b->GetParent(), group);
  ASSERT_EQ(m_pPage->GetSelection()->GetCount(), 1);
  EXPECT_EQ(m_pPage->GetSelection()->GetObject(0), group);
  EXPECT_EQ(Steps(), 1);

  Run("mObu");
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 3);
  EXPECT_EQ(a->GetParent(), m_pPage->GetRoot());
  // The members are selected, as they lay in the group.
  ASSERT_EQ(m_pPage->GetSelection()->GetCount(), 2);
  EXPECT_TRUE(m_pPage->GetSelection()->Contains(a));
  EXPECT_TRUE(m_pPage->GetSelection()->Contains(b));
  EXPECT_EQ(Steps(), 2);
  // Nothing selected: nothing to group, no step.
  m_pPage->DeselectAll();
  Run("mObg");
  EXPECT_EQ(Steps(), 2);
}

TEST_F(ArrangeCommands, HidingAndLockingLeaveNoStep)
{
  CDV_VrimObject* a = Add(0, 0, 1, 1);
  CDV_VrimObject* b = Add(2, 0, 1, 1, false);
  Run("mObh");
  EXPECT_FALSE(a->IsVisible());
  EXPECT_TRUE(b->IsVisible());
  EXPECT_EQ(m_pPage->GetSelection()->GetCount(), 0);
  Run("mObs");
  EXPECT_TRUE(a->IsVisible());
  Run("mObH");
  EXPECT_FALSE(a->IsVisible());
  EXPECT_FALSE(b->IsVisible());
  Run("mObs");
  m_pPage->GetSelection()->AddObject(b, false, true);
  Run("mObl");
  EXPECT_TRUE(b->IsLocked());
  EXPECT_FALSE(a->IsLocked());
  Run("mObL");
  EXPECT_TRUE(a->IsLocked());
  Run("mObk");
  EXPECT_FALSE(a->IsLocked());
  EXPECT_FALSE(b->IsLocked());
  EXPECT_EQ(Steps(), 0);
}

TEST_F(ArrangeCommands, FitToANarrowerMaterialPullsTheRightEdgeIn)
{
  struct Row
  {
    int64_t materialWidth;
    double right;
  };
  // The cut area 0..12 inset by a sixteenth; the narrower material takes 3.5 inches off.
  const Row rows[] = {{12000, 11.9375}, {8500, 8.4375}};
  for (const Row& row : rows)
  {
    ASSERT_TRUE(m_pDocument->SetMatSizeRaw(12000, 12000));
    ASSERT_TRUE(m_pDocument->SetMaterialSizeRaw(row.materialWidth, 12000));
    m_pPage->GetSelection()->DeselectAll();
    m_pPage->GetRoot()->RemoveAllChildren(true);
    CDV_VrimObject* a = Add(1, 1, 1, 1);
    CDV_VrimObject* b = Add(3, 2, 2, 2);
    const int64_t steps = Steps();
    Run("mOtF");
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_NEAR(Left(a), 0.0625, 1e-9) << row.materialWidth;
    EXPECT_NEAR(Top(a), 0.0625, 1e-9) << row.materialWidth;
    EXPECT_NEAR(Left(b) + b->GetWidth(), row.right, 1e-9) << row.materialWidth;
    EXPECT_NEAR(Top(b) + b->GetHeight(), 11.9375, 1e-9) << row.materialWidth;
  }
}

}  // namespace arrange_commands_test

// The stacking order through the Object menu's keys and items in the running program: Group,
// Ungroup, Make Clipping Path and Merge keep the objects in the order they lie on the page, in
// whatever order the user selected them (Select All, clicks from the top down or from the bottom
// up).
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace stacking_order_test {

namespace {

class StackingOrder : public apptest::DesignFixture
{
protected:
  // Rectangle A, then B over it, then C beside them: the page's order is A, B, C from the bottom.
  void DrawThree()
  {
    m_a = DrawShape(kDV_ToolShapeRect, 1.0, 1.0, 4.0, 4.0);
    m_b = DrawShape(kDV_ToolShapeRect, 3.0, 3.0, 7.0, 7.0);
    m_c = DrawShape(kDV_ToolShapeRect, 8.0, 1.0, 10.0, 3.0);
  }
  // A click on the mat with Shift held adds to the selection.
  void ShiftClickAt(double x, double y)
  {
    QTest::mouseMove(MatView(), At(x, y));
    QTest::mouseClick(MatView(), Qt::LeftButton, Qt::ShiftModifier, At(x, y));
    uitest::Flush();
  }
  // The ways a user selects the three: Ctrl+A, clicks from the top object down, clicks from the
  // bottom object up (each click inside one object only, away from the grips of what is selected
  // already and never where the click before was, which would make a double click).
  struct Way
  {
    const char* name;
    std::function<void(StackingOrder&)> select;
  };
  static std::vector<Way> Ways()
  {
    return {
        {"Ctrl+A", [](StackingOrder& f) { f.Press(Qt::Key_A, Qt::ControlModifier); }},
        {"clicks C, B, A",
         [](StackingOrder& f) {
           f.ClickAt(9.0, 2.0);
           f.ShiftClickAt(6.0, 6.0);
           f.ShiftClickAt(1.5, 1.5);
         }},
        {"clicks A, B, C",
         [](StackingOrder& f) {
           f.ClickAt(1.6, 2.0);
           f.ShiftClickAt(6.2, 5.6);
           f.ShiftClickAt(9.4, 1.6);
         }},
    };
  }
  std::vector<CDV_VrimObject*> Children(CDV_VrimObject* container) { return container->m_vecChildren; }
  std::vector<CDV_VrimObject*> Three() { return {m_a, m_b, m_c}; }
  // Ctrl+Z, then Ctrl+Shift+A: the three are back, nothing selected. Undo brings back copies of
  // the objects: the page's order names them again.
  void UndoToTheThree()
  {
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 3);
    m_a = Page()->GetRoot()->GetChild(0);
    m_b = Page()->GetRoot()->GetChild(1);
    m_c = Page()->GetRoot()->GetChild(2);
  }

  CDV_VrimObject* m_a = nullptr;
  CDV_VrimObject* m_b = nullptr;
  CDV_VrimObject* m_c = nullptr;
};

}  // namespace

// Ctrl+G makes a group whose children lie as the objects lay (A at the bottom, C at the top), and
// Ctrl+Shift+G puts them back on the page in that order, selected.
TEST_F(StackingOrder, GroupAndUngroupKeepTheOrderOfThePage)
{
  DrawThree();
  for (const Way& way : Ways())
  {
    SCOPED_TRACE(way.name);
    way.select(*this);
    ASSERT_EQ(Selection()->GetCount(), 3);
    Press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* group = Top();
    EXPECT_EQ(Children(group), Three());
    ASSERT_EQ(Selection()->GetCount(), 1);
    Press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Children(Page()->GetRoot()), Three());
    // The ungrouped members are the selection, and the Position and Size panel shows them.
    EXPECT_EQ(Selection()->GetCount(), 3);
    for (CDV_VrimObject* object : Three())
      EXPECT_TRUE(Selection()->Contains(object));
  }
}

// Object > Make Clipping Path gives a group with A, the backmost, as its first child (the clipping
// shape) and the others above it in their order.
TEST_F(StackingOrder, MakeClippingPathKeepsTheOrderOfThePage)
{
  DrawThree();
  for (const Way& way : Ways())
  {
    SCOPED_TRACE(way.name);
    way.select(*this);
    ASSERT_EQ(Selection()->GetCount(), 3);
    ASSERT_TRUE(Choose("mCPm"));
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(Children(Top()), Three());
    UndoToTheThree();
  }
}

// Object > Merge makes one shape whose outlines follow the page's order (A's first), in A's place,
// however the objects were selected.
TEST_F(StackingOrder, MergeTakesTheOutlinesInTheOrderOfThePage)
{
  DrawThree();
  const CDV_Box2d a = m_a->GetBounds(), b = m_b->GetBounds(), c = m_c->GetBounds();
  for (const Way& way : Ways())
  {
    SCOPED_TRACE(way.name);
    way.select(*this);
    ASSERT_EQ(Selection()->GetCount(), 3);
    ASSERT_TRUE(Choose("mOmg"));
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
    CDV_VrimPathList* list = Top()->GetPathList(0xFFFF);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSubpathCount(), 3);
    const CDV_Box2d expected[] = {a, b, c};
    for (int64_t i = 0; i < 3; ++i)
    {
      CDV_Box2d box;
      list->GetSubpath(i)->ComputeTightBounds(box);
      EXPECT_NEAR(box.minX, expected[i].minX, 0.01) << i;
      EXPECT_NEAR(box.minY, expected[i].minY, 0.01) << i;
      EXPECT_NEAR(box.maxX, expected[i].maxX, 0.01) << i;
    }
    UndoToTheThree();
  }
}

// Group with an object left out keeps that object's place too: with B and C grouped while A
// stays, A remains below the group.
TEST_F(StackingOrder, GroupingTheUpperTwoLeavesTheLowerOneBelow)
{
  DrawThree();
  ClickAt(9.0, 2.0);
  ShiftClickAt(6.0, 6.0);
  ASSERT_EQ(Selection()->GetCount(), 2);
  Press(Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(Page()->GetRoot()->GetChild(0), m_a);
  EXPECT_EQ(Children(Page()->GetRoot()->GetChild(1)), (std::vector<CDV_VrimObject*>{m_b, m_c}));
}

}  // namespace stacking_order_test

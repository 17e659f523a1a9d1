// The mat view's drag record: one drag is one undo step, a drag without a change leaves none.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "workspace/mat/CDV_VrimMatDragState.h"

namespace mat_drag_state_test {

namespace {

// An undo action that reports its deletion.
class CountedAction : public CDV_UndoAction_Vrim
{
public:
  // The counter belongs to the test and must outlive the action, whose destructor writes through
  // the pointer.
  CountedAction(CDV_VrimDocument* document, int* deleted)
      : CDV_UndoAction_Vrim(document, "Drag", CDV_Path(), 0, 900), m_pDeleted(deleted)
  {
  }
  ~CountedAction() override { ++*m_pDeleted; }

private:
  int* m_pDeleted;
};

}  // namespace

TEST(MatDragState, ExtentLinesForModesTwoToEight)
{
  CDV_VrimMatDragState state;
  state.Init(nullptr);
  // Tries both sides of each limit, 1 and 2, 8 and 9, as well as negative modes.
  const struct
  {
    int64_t mode;
    bool shows;
  } cases[] = {{0, false}, {1, false}, {2, true}, {5, true}, {8, true}, {9, false}, {-1, false}, {-6, false}};
  for (const auto& c : cases) {
    // The mode is set without Begin, so the answer depends on the mode alone and not on a running
    // drag.
    state.m_nDragMode = c.mode;
    EXPECT_EQ(state.ShowsExtentLines(), c.shows) << c.mode;
  }
}

TEST(MatDragState, BeginRecordsThePointAndMode)
{
  CDV_VrimMatDragState state;
  state.Init(nullptr);
  state.Begin(4, nullptr, 1.5, -2.25);
  EXPECT_TRUE(state.IsDragging());
  EXPECT_TRUE(state.IsTransforming());
  EXPECT_EQ(state.m_nDragMode, 4);
  EXPECT_EQ(state.m_dStartX, 1.5);
  EXPECT_EQ(state.m_dStartY, -2.25);
  // The current point starts equal to the start point, so a drag that has not moved yet has a
  // distance of zero.
  EXPECT_EQ(state.m_dCurrentX, 1.5);
  EXPECT_EQ(state.m_dCurrentY, -2.25);
  EXPECT_EQ(state.m_pPendingUndoAction, nullptr);
  // No action: the change counter is left alone and a commit does nothing.
  ResetObjectChangeCounter();
  // A count of 3 shows whether the calls below touch the counter: with no action, neither Begin
  // nor the commit may reset it.
  AddChangeCount(3);
  state.Begin(4, nullptr, 0, 0);
  EXPECT_EQ(ReadObjectChangeCounter(false), 3);
  EXPECT_FALSE(state.CommitUndoAction());
  EXPECT_EQ(ReadObjectChangeCounter(false), 3);
  // The counter is shared by all objects, so what this test added is cleared.
  ResetObjectChangeCounter();
  state.End(true);
  EXPECT_FALSE(state.IsDragging());
  EXPECT_EQ(state.m_nDragMode, 0);
}

TEST(MatDragState, AnUnchangedDragLeavesNoUndoStep)
{
  // Declared before the state, which keeps a pointer to its owner, so the owner is destroyed after
  // the state.
  tooltest::ToolFixture f;
  CDV_VrimMatDragState state;
  state.Init(&f.owner);
  int deleted = 0;
  // Stands for changes made before the drag; they must not make the drag look like a change.
  AddChangeCount(5);
  state.Begin(3, new CountedAction(f.document.get(), &deleted), 1, 1);
  EXPECT_EQ(ReadObjectChangeCounter(false), 0);  // reset when the drag began
  // With the counter still at 0 the action is deleted instead of being handed to the owner, and
  // the result is false.
  EXPECT_FALSE(state.Commit());
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(state.m_pPendingUndoAction, nullptr);
  EXPECT_TRUE(f.owner.m_vAdded.empty());
  EXPECT_EQ(f.UndoCount(), 0);
  state.End(false);
}

TEST(MatDragState, AChangedDragIsOneUndoStep)
{
  tooltest::ToolFixture f;
  CDV_VrimObject* rect = f.AddRect(1, 1, 1, 1);
  f.Selection()->AddObject(rect, false, true);
  CDV_VrimMatDragState state;
  state.Init(&f.owner);
  state.Begin(2, f.owner.NewUndoAction("Move", 0), 1, 1);
  // The real move raises the change counter, and that is what makes the commit keep the action.
  f.Selection()->MoveTo(4, 5);
  ASSERT_GT(ReadObjectChangeCounter(false), 0);
  EXPECT_TRUE(state.CommitUndoAction());
  EXPECT_EQ(ReadObjectChangeCounter(false), 0);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Move"});
  EXPECT_EQ(f.UndoCount(), 1);
  // The action has been handed over, so the record lets go of it and End has nothing to delete.
  EXPECT_EQ(state.m_pPendingUndoAction, nullptr);
  state.End(false);
  EXPECT_EQ(f.UndoCount(), 1);
}

TEST(MatDragState, BeginAndEndDeleteAPendingAction)
{
  tooltest::ToolFixture f;
  CDV_VrimMatDragState state;
  state.Init(&f.owner);
  int deleted = 0;
  state.Begin(2, new CountedAction(f.document.get(), &deleted), 0, 0);
  state.Begin(3, new CountedAction(f.document.get(), &deleted), 0, 0);
  // The second Begin deletes the first action, which was still pending; the second one lives until
  // End.
  EXPECT_EQ(deleted, 1);
  CDV_VrimObject* target = f.AddRect(0, 0, 1, 1);
  state.m_pTargetObject = target;
  state.m_pSecondObject = target;
  state.m_bMoved = 1;
  state.End(false);
  // Counts actions only: the second one is deleted here, and the object pointers are just cleared.
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(state.m_pPendingUndoAction, nullptr);
  EXPECT_EQ(state.m_pTargetObject, nullptr);
  EXPECT_EQ(state.m_pSecondObject, nullptr);
  EXPECT_EQ(state.m_bMoved, 0);
  EXPECT_EQ(state.m_nDragMode, 0);
  // Discard during a drag deletes the action and keeps the drag going.
  state.Begin(6, new CountedAction(f.document.get(), &deleted), 0, 0);
  state.Cancel();
  // Only the action is gone; the drag itself runs on and can no longer leave an undo step.
  EXPECT_EQ(deleted, 3);
  EXPECT_TRUE(state.IsDragging());
  EXPECT_EQ(f.UndoCount(), 0);
}

TEST(MatDragState, TheMatViewKeepsOneRecord)
{
  tooltest::ToolFixture f;
  f.view->BeginDrag(7, nullptr, 2.0, 3.0);
  EXPECT_EQ(f.view->GetDragState(), 7);
  EXPECT_TRUE(f.view->GetDragRecord().ShowsExtentLines());
  // Moves the current point only; the start stays at (2, 3), as the check on its y shows.
  f.view->SetDragLast(4.0, 5.0);
  EXPECT_EQ(f.view->GetDragRecord().m_dCurrentX, 4.0);
  EXPECT_EQ(f.view->GetDragRecord().m_dStartY, 3.0);
  f.view->EndDrag(false);
  EXPECT_EQ(f.view->GetDragRecord().m_nDragMode, 0);
  EXPECT_FALSE(f.view->GetDragRecord().IsDragging());
}

}  // namespace mat_drag_state_test

// The object command frame: one undo step per command that changed something, none otherwise.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"

namespace object_command_test {

namespace {

// Aligns to a box whose left edge is at 1 inch and returns whether a step was kept, so calling it
// twice tries the same command with and without an effect.
bool AlignLeftCommand(tooltest::ToolFixture& f)
{
  CDV_VrimSelection* selection = f.Selection();
  return RunObjectCommand(f.owner, "Align Left", kDV_CommandItemMode, kDV_CommandTransforms, selection,
                          [selection](CDV_UndoAction*) { selection->AlignLeft(CDV_Box2d{1, 0, 10, 10}); });
}

}  // namespace

TEST(ObjectCommand, AligningTwiceLeavesOneStep)
{
  tooltest::ToolFixture f;
  CDV_VrimObject* a = f.AddRect(2, 1, 1, 1);
  CDV_VrimObject* b = f.AddRect(3, 3, 1, 1);
  f.Selection()->AddObject(a, false, true);
  f.Selection()->AddObject(b, false, true);
  // The rectangles start at 2 and 3, so the first run moves both to 1. The second run finds them
  // there already and changes nothing.
  EXPECT_TRUE(AlignLeftCommand(f));
  double x = 0, y = 0;
  f.Selection()->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_FALSE(AlignLeftCommand(f));
  EXPECT_EQ(f.UndoCount(), 1);
  // Both runs opened an action, since whether anything changes is known only afterwards, but only
  // the first was added to the history.
  EXPECT_EQ(f.owner.m_undoNames, (std::vector<std::string>{"Align Left", "Align Left"}));
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Align Left"});
  // The counter must end at zero, or the changes of one command would be credited to the next.
  EXPECT_EQ(ReadObjectChangeCounter(false), 0);
}

TEST(ObjectCommand, ACommandThatChangesNothingLeavesNoStep)
{
  tooltest::ToolFixture f;
  int runs = 0;
  // Page mode is run here with no selection. The lambda counts only calls with an action, so one
  // run shows that the operation was called once and had an open step.
  EXPECT_FALSE(RunObjectCommand(f.owner, "Nothing", kDV_CommandPageMode, 0, nullptr,
                                [&runs](CDV_UndoAction* action) { runs += action != nullptr; }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.UndoCount(), 0);
  EXPECT_TRUE(f.owner.m_vAdded.empty());
}

TEST(ObjectCommand, WithoutADocumentTheOperationDoesNotRun)
{
  mattest::FakeOwner owner;
  int runs = 0;
  // With no document there is no action to record into, and the command then stops before the
  // operation, which could not be undone.
  EXPECT_EQ(owner.NewUndoAction("x", 0), nullptr);
  EXPECT_FALSE(RunObjectCommand(owner, "x", kDV_CommandPageMode, 0, nullptr, [&runs](CDV_UndoAction*) { ++runs; }));
  EXPECT_EQ(runs, 0);
}

TEST(ObjectCommand, UndoAfterAnItemModeMovePutsTheObjectBack)
{
  tooltest::ToolFixture f;
  CDV_VrimObject* a = f.AddRect(2, 1, 1, 1);
  f.Selection()->AddObject(a, false, true);
  CDV_VrimSelection* selection = f.Selection();
  EXPECT_TRUE(RunObjectCommand(f.owner, "Move", kDV_CommandItemMode, kDV_CommandTransforms, selection,
                               [selection](CDV_UndoAction*) { selection->MoveTo(5, 6); }));
  // Passing false undoes and true redoes: the position returns to (2, 1) and then goes forward to
  // (5, 6).
  EXPECT_TRUE(f.view->UndoWithTools(false));
  double x = 0, y = 0;
  selection->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_TRUE(f.view->UndoWithTools(true));
  selection->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 6.0);
}

TEST(ObjectCommand, AddingAnObjectToThePageIsOneStepThatSelectsIt)
{
  tooltest::ToolFixture f;
  CDV_VrimObject* kept = f.AddRect(5, 5, 1, 1);
  f.Selection()->AddObject(kept, false, true);
  CDV_VrimObject* shape = vrimseltest::NewRect(1, 1, 2, 2);
  EXPECT_TRUE(f.owner.AddObjectToPage(shape, 0));
  EXPECT_EQ(f.Page()->GetRoot()->GetChildCount(), 2);
  // The placed shape replaces the earlier selection instead of joining it.
  EXPECT_EQ(f.Selection()->GetObjects(), std::vector<CDV_VrimObject*>{shape});
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_TRUE(f.owner.AddObjectToPage(vrimseltest::NewRect(3, 3, 1, 1), 128));  // no step
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.Page()->GetRoot()->GetChildCount(), 3);
  EXPECT_FALSE(f.owner.AddObjectToPage(nullptr, 0));
  // The fake notes the flags before it passes the call on, so the refused null object leaves an
  // entry as well.
  EXPECT_EQ(f.owner.m_placedFlags, (std::vector<uint32_t>{0, 128, 0}));
}

// A shape that counts its deletion.
class CountedShape : public CDV_VrimObjectShape
{
public:
  // The counter is held by reference and has to outlive the shape, whose destructor writes to it.
  explicit CountedShape(int& deleted) : m_deleted(deleted) {}
  ~CountedShape() override { ++m_deleted; }

private:
  int& m_deleted;
};

// Without a page the owner still takes the object over (as every editing host does), but not an
// object of which only a copy was to be added.
TEST(ObjectCommand, WithoutAPageTheObjectIsDeletedUnlessACopyWasAsked)
{
  mattest::FakeOwner owner;
  int deleted = 0;
  EXPECT_FALSE(owner.AddObjectToPage(new CountedShape(deleted), 0));
  EXPECT_EQ(deleted, 1);
  // This one lives on the stack, so a host that deleted it would destroy it twice. Its own
  // destructor raises the count only after the last check, while the counter, declared earlier,
  // still exists.
  CountedShape kept(deleted);
  EXPECT_FALSE(owner.AddObjectToPage(&kept, kDV_PlaceCopy));
  EXPECT_EQ(deleted, 1);
}

}  // namespace object_command_test

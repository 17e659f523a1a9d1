// The undo stack: limit, redo tail, recovery trigger, folders and their clean-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "UndoTestFakes.h"

namespace undo_manager_test {

using namespace vrimtest;

namespace {

// An action that records its replays and its deletion in a shared log.
class LoggingAction : public CDV_UndoAction
{
public:
  LoggingAction(std::vector<std::string>& log, const char* name) : CDV_UndoAction(name), m_log(log) {}
  ~LoggingAction() override { m_log.push_back(std::string("delete ") + m_strDescription.GetBuffer()); }
  bool Undo() override
  {
    m_log.push_back(std::string("undo ") + m_strDescription.GetBuffer());
    return true;
  }
  bool Redo() override
  {
    m_log.push_back(std::string("redo ") + m_strDescription.GetBuffer());
    return true;
  }

private:
  std::vector<std::string>& m_log;
};

}  // namespace

TEST(UndoManagerTest, SixthActionWithLimitFiveDropsTheOldest)
{
  std::vector<std::string> log;
  CDV_UndoManager manager;
  const char* names[] = {"a1", "a2", "a3", "a4", "a5", "a6"};
  for (const char* name : names)
    manager.Add(new LoggingAction(log, name));
  EXPECT_EQ(manager.GetPosition(), 5);
  EXPECT_EQ(manager.GetCount(), 5);
  EXPECT_EQ(log, std::vector<std::string>({"delete a1"}));
  EXPECT_EQ(std::string(manager.GetAction(0)->GetDescription().GetBuffer()), "a2");
  EXPECT_EQ(std::string(manager.GetUndoAction()->GetDescription().GetBuffer()), "a6");
}

TEST(UndoManagerTest, JoinedActionsAreUndoneAndRedoneAsOneStep)
{
  std::vector<std::string> log;
  CDV_UndoManager manager;
  manager.Add(new LoggingAction(log, "a"));
  EXPECT_FALSE(manager.JoinLastToPrevious());  // only one
  manager.Add(new LoggingAction(log, "t1"));
  manager.Add(new LoggingAction(log, "t2"));
  EXPECT_TRUE(manager.JoinLastToPrevious());
  manager.Add(new LoggingAction(log, "t3"));
  EXPECT_TRUE(manager.JoinLastToPrevious());
  EXPECT_EQ(manager.GetCount(), 2);
  EXPECT_EQ(manager.GetPosition(), 2);
  EXPECT_EQ(std::string(manager.GetUndoAction()->GetDescription().GetBuffer()), "t1");
  manager.Undo();
  EXPECT_EQ(log, std::vector<std::string>({"undo t3", "undo t2", "undo t1"}));
  EXPECT_EQ(manager.GetPosition(), 1);
  // With a redo tail nothing is joined.
  EXPECT_FALSE(manager.JoinLastToPrevious());
  log.clear();
  manager.Redo();
  EXPECT_EQ(log, std::vector<std::string>({"redo t1", "redo t2", "redo t3"}));
  log.clear();
  manager.Clear();
  EXPECT_EQ(log, std::vector<std::string>({"delete a", "delete t3", "delete t2", "delete t1"}));
}

TEST(UndoManagerTest, LimitZeroKeepsNothing)
{
  std::vector<std::string> log;
  CDV_UndoManager manager;
  manager.SetUndoLimit(0);
  EXPECT_FALSE(manager.Add(new LoggingAction(log, "a")));
  EXPECT_EQ(manager.GetPosition(), 0);
  EXPECT_EQ(manager.GetCount(), 0);
  EXPECT_EQ(log, std::vector<std::string>({"delete a"}));
  EXPECT_FALSE(manager.CanUndo());
}

TEST(UndoManagerTest, AddAfterUndoDiscardsTheRedoTail)
{
  std::vector<std::string> log;
  CDV_UndoManager manager;
  manager.Add(new LoggingAction(log, "a"));
  manager.Add(new LoggingAction(log, "b"));
  manager.Add(new LoggingAction(log, "c"));
  EXPECT_FALSE(manager.CanRedo());  // nothing after the position yet
  manager.Undo();
  manager.Undo();
  EXPECT_TRUE(manager.CanRedo());
  EXPECT_EQ(manager.GetPosition(), 1);
  manager.Add(new LoggingAction(log, "d"));
  EXPECT_EQ(log, std::vector<std::string>({"undo c", "undo b", "delete c", "delete b"}));
  EXPECT_EQ(manager.GetCount(), 2);
  EXPECT_EQ(manager.GetPosition(), 2);
  EXPECT_FALSE(manager.CanRedo());
  manager.Redo();
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(manager.m_nState, kUndoStateIdle);
}

TEST(UndoManagerTest, UndoAndRedoMoveThePosition)
{
  std::vector<std::string> log;
  CDV_UndoManager manager;
  manager.Add(new LoggingAction(log, "a"));
  manager.Undo();
  manager.Undo();  // nothing before the position
  manager.Redo();
  manager.Redo();  // nothing after it
  EXPECT_EQ(log, std::vector<std::string>({"undo a", "redo a"}));
  EXPECT_EQ(manager.GetPosition(), 1);
  manager.Clear();
  EXPECT_EQ(manager.GetCount(), 0);
  EXPECT_EQ(manager.GetPosition(), 0);
}

TEST(UndoManagerTest, RecoveryTriggerFiresOnTheFirstActionAndThenEverySixteen)
{
  ScopedUndoFakes fakes;
  std::vector<std::string> log;  // outlives the actions the document deletes
  CDV_VrimDocument document(nullptr);
  CDV_UndoManager_Vrim* manager = ManagerOf(document);
  ASSERT_NE(manager, nullptr);
  manager->SetUndoLimit(100);
  std::vector<int> savesAfter;
  for (int k = 1; k <= 33; ++k)
  {
    manager->Add(new LoggingAction(log, "x"));
    savesAfter.push_back(UndoIOState().recoverySaves);
  }
  EXPECT_EQ(savesAfter[0], 1);
  EXPECT_EQ(UndoIOState().lastRecoveryFlags, kUndoRecoverySaveFlags);
  EXPECT_EQ(savesAfter[15], 1);  // the 16th addition
  EXPECT_EQ(savesAfter[16], 2);  // the 17th: fifteen were counted before it
  EXPECT_EQ(savesAfter[31], 2);
  EXPECT_EQ(savesAfter[32], 3);
}

TEST(UndoManagerTest, AddGlyphActionsNeverTriggerWithTwoOrMoreActions)
{
  ScopedUndoFakes fakes;
  std::vector<std::string> log;  // outlives the actions the document deletes
  CDV_VrimDocument document(nullptr);
  CDV_UndoManager_Vrim* manager = ManagerOf(document);
  manager->SetUndoLimit(100);
  manager->Add(new LoggingAction(log, "first"));
  ASSERT_EQ(UndoIOState().recoverySaves, 1);
  for (int k = 0; k < 30; ++k)
  {
    auto* typing = new LoggingAction(log, "glyph");
    typing->m_bAddGlyph = 1;
    manager->Add(typing);
  }
  EXPECT_EQ(UndoIOState().recoverySaves, 1);
  manager->Add(new LoggingAction(log, "plain"));  // the count went on
  EXPECT_EQ(UndoIOState().recoverySaves, 2);
}

TEST(UndoManagerTest, FoldersAndFileCleanUp)
{
  ScopedUndoFakes fakes;
  CDV_VrimDocument document(nullptr);
  CDV_UndoManager_Vrim* manager = ManagerOf(document);
  const CDV_Path& folder = manager->GetDocumentFolder();
  ASSERT_TRUE(folder.FolderExists());
  EXPECT_EQ(folder.GetFileName(), std::to_string(document.m_nNumber));
  CDV_Path process;
  folder.GetParentFolder(process);
  CDV_Path root;
  process.GetParentFolder(root);
  EXPECT_EQ(root.GetFileName(), "ru");
  EXPECT_EQ(process.GetFileName(), std::to_string(static_cast<long long>(getpid())));

  const char* names[] = {"_undo1_1", "_redo1_1", "_redo2_2", "cp_1", "_sa_1_2", "_vrimauto_1", "tmp_cp", "other"};
  for (const char* name : names)
  {
    CDV_Path file;
    file.SetChildPath(name, folder);
    ASSERT_TRUE(file.CreateFile());
  }
  EXPECT_EQ(manager->ScanUndoFiles(), 2);
  EXPECT_EQ(manager->m_pathNewestRedo.GetFileName(), "_redo2_2");
  manager->DeleteUndoFiles(true);
  std::vector<CDV_Path*> left;
  ASSERT_TRUE(folder.GetChildPaths(left));
  std::vector<std::string> leftNames;
  for (CDV_Path* p : left)
  {
    leftNames.push_back(p->GetFileName());
    delete p;
  }
  EXPECT_EQ(leftNames, std::vector<std::string>({"other", "tmp_cp"}));
}

TEST(UndoManagerTest, CleanUpKeepsAProcessFolderThatHoldsADocumentFolder)
{
  ScopedUndoFakes fakes;
  CDV_UndoManager_Vrim other(nullptr, 999999);
  CDV_Path loose;
  loose.SetChildPath("loose", other.GetProcessFolder());
  ASSERT_TRUE(loose.CreateFile());
  CDV_UndoManager_Vrim empty(nullptr, 999998);
  CDV_Path kept;
  kept.SetChildPath("7", other.GetProcessFolder());
  ASSERT_TRUE(kept.CreateFolderIfMissing());
  CDV_UndoManager_Vrim::CleanUpUndoFolders();
  EXPECT_FALSE(loose.Exists());
  EXPECT_TRUE(other.GetProcessFolder().FolderExists());
  EXPECT_FALSE(empty.GetProcessFolder().Exists());
}

// A manager that searches for the copies of ended runs makes this process's folder as every manager
// does; it leaves no empty folder behind, and never takes a folder a document still uses.
TEST(UndoManagerTest, ASearchOnlyManagerLeavesNoEmptyProcessFolder)
{
  ScopedUndoFakes fakes;
  CDV_Path process;
  {
    CDV_UndoManager_Vrim search(nullptr, -1);
    process = search.GetProcessFolder();
    ASSERT_TRUE(process.FolderExists());
  }
  EXPECT_FALSE(process.Exists());
  CDV_VrimDocument document(nullptr);
  {
    CDV_UndoManager_Vrim search(nullptr, -1);
    EXPECT_EQ(search.GetProcessFolder().GetPathString(), process.GetPathString());
  }
  EXPECT_TRUE(ManagerOf(document)->GetDocumentFolder().FolderExists());
}

}  // namespace undo_manager_test

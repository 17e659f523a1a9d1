// The tool base: reference counting, the tool stack's calls into the tools, the kinds that keep
// the current tool, deleting through the base, and the zoom the editing globals follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace tool_base_test {

namespace {

// A tool that writes every protocol call into a shared log.
class LoggingTool : public CDV_VrimToolUI
{
public:
  LoggingTool(CDV_VrimControlMatUI* view, int32_t kind, std::vector<std::string>* log)
      : CDV_VrimToolUI(view, kind), m_pLog(log)
  {
  }
  // These four calls are logged and go no further, so the base's own work for them doesn't run.
  // EndTemporary, Retain and Release below pass on to the base, which keeps the reference count
  // true.
  void EndEdit() override { Log("EndEdit"); }
  void Suspend() override { Log("Suspend"); }
  void Resume() override { Log("Resume"); }
  void OnLastRelease() override { Log("OnLastRelease"); }
  void EndTemporary() override
  {
    Log("EndTemporary");
    CDV_VrimToolUI::EndTemporary();
  }
  void Retain() override
  {
    Log("Retain");
    CDV_VrimToolUI::Retain();
  }
  // The entry is written before the base runs, so an OnLastRelease made from inside the base's
  // Release comes after "Release" in the log.
  void Release() override
  {
    Log("Release");
    CDV_VrimToolUI::Release();
  }

private:
  // An entry is the tool's kind and the call, such as "0 Suspend", so one log shows the order of
  // calls across several tools.
  void Log(const char* what) { m_pLog->push_back(std::to_string(GetKind()) + " " + what); }
  std::vector<std::string>* m_pLog;
};

void UseLoggingTools(CDV_VrimControlMatUI& view, std::vector<std::string>& log, std::initializer_list<int32_t> kinds)
{
  for (int32_t kind : kinds)
    view.ReplaceTool(kind, std::make_unique<LoggingTool>(&view, kind, &log));
  // Choosing kind 0 puts it at the bottom of the stack. The calls this makes are cleared away, so
  // a test's log starts with its own first step.
  view.SetTool(0, true);
  log.clear();
}

}  // namespace

TEST(ToolBase, ReleaseCallsTheLastReleaseHookOnlyFromOne)
{
  struct Row
  {
    int retains;
    int64_t countAfter;
    int lastReleases;
  };
  // A release at 0 leaves the count at 0 and calls no hook, one from 1 reaches 0 and calls it
  // once, and one from 2 stops at 1 without it.
  for (const Row& row : {Row{0, 0, 0}, Row{1, 0, 1}, Row{2, 1, 0}}) {
    std::vector<std::string> log;
    LoggingTool tool(nullptr, 3, &log);
    for (int i = 0; i < row.retains; ++i)
      tool.Retain();
    log.clear();
    tool.Release();
    EXPECT_EQ(tool.GetRefCount(), row.countAfter) << row.retains;
    EXPECT_EQ(std::count(log.begin(), log.end(), "3 OnLastRelease"), row.lastReleases) << row.retains;
  }
}

TEST(ToolBase, PushingTheKindOnTopCallsNoTool)
{
  tooltest::ToolFixture f;
  std::vector<std::string> log;
  UseLoggingTools(*f.view, log, {0, 8});
  EXPECT_FALSE(f.view->PushTool(0));
  EXPECT_TRUE(log.empty());
  f.view->PushHandTool();
  // The order is part of the rule: the tool below is suspended before the hand tool is retained,
  // and its edit is ended last.
  EXPECT_EQ(log, (std::vector<std::string>{"0 Suspend", "8 Retain", "0 EndEdit"}));
  EXPECT_EQ(f.view->GetCurrentToolKind(), 8);
  log.clear();
  f.view->PushHandTool();  // a temporary tool is active: nothing more
  EXPECT_TRUE(log.empty());
}

TEST(ToolBase, DismissingEndsTheTopToolAndResumesTheBottomOne)
{
  tooltest::ToolFixture f;
  std::vector<std::string> log;
  UseLoggingTools(*f.view, log, {0, 8});
  f.view->PushHandTool();
  log.clear();
  f.view->PopTemporaryTools();
  // The bottom tool is released too (from 1: its last release) and retained again.
  EXPECT_EQ(log, (std::vector<std::string>{"8 EndTemporary", "8 Release", "8 OnLastRelease", "0 Release",
                                           "0 OnLastRelease", "8 EndEdit", "0 Retain", "0 Resume"}));
  // The view, the document's tool data and the stack each hold the current tool, and all three
  // must be back at kind 0.
  EXPECT_EQ(f.view->GetCurrentToolKind(), 0);
  EXPECT_EQ(f.document->m_toolData.GetToolKind(), 0);
  EXPECT_EQ(f.view->GetToolStack(), std::vector<int32_t>{0});
}

TEST(ToolBase, EveryPrimaryReleaseDismissesTheTemporaryTools)
{
  tooltest::ToolFixture f;
  f.view->SetTool(0, true);
  f.view->PushZoomTool();
  ASSERT_TRUE(f.view->HasTemporaryTool());
  // The press and release go through the view, not the tool, since it is the view that dismisses
  // temporary tools on release.
  f.view->OnMouseDown(300, 300, 0);
  f.view->OnMouseUp(300, 300, 0);
  EXPECT_FALSE(f.view->HasTemporaryTool());
  EXPECT_EQ(f.view->GetCurrentToolKind(), 0);
}

TEST(ToolBase, KindsWithoutAToolKeepTheCurrentTool)
{
  tooltest::ToolFixture f;
  f.view->SetTool(6, true);
  CDV_VrimToolUI* zoom = f.view->GetCurrentTool();
  ASSERT_NE(zoom, nullptr);
  ASSERT_EQ(zoom->GetKind(), 6);
  // The pointer is compared, not just the kind, so a tool remade under the same kind would fail
  // too. The -1 covers a kind below the range.
  for (int32_t kind : {5, 12, 32, -1}) {
    f.view->SetTool(kind, false);
    EXPECT_EQ(f.view->GetCurrentTool(), zoom) << kind;
  }
}

TEST(ToolBase, ChoosingTheSameKindAgainDoesNotEndTheEdit)
{
  tooltest::ToolFixture f;
  std::vector<std::string> log;
  UseLoggingTools(*f.view, log, {0, 9});
  f.view->SetTool(0, false);
  EXPECT_TRUE(log.empty());
  // Changing from 0 to 9 logs just the end of the old tool's edit: no Retain or Release comes with
  // this way of choosing, unlike a push.
  f.view->SetTool(9, false);
  EXPECT_EQ(log, std::vector<std::string>{"0 EndEdit"});
}

TEST(ToolBase, DeleteRecordsAStepOnlyWhenSomethingWasDeleted)
{
  tooltest::ToolFixture f;
  CDV_VrimToolUI base(f.view.get(), 3);
  // Nothing is selected yet: the key still counts as handled, but an empty undo step must not be
  // recorded.
  EXPECT_TRUE(base.OnForwardDeleteKey());
  EXPECT_TRUE(f.owner.m_vAdded.empty());
  EXPECT_EQ(f.UndoCount(), 0);

  CDV_VrimObject* object = f.AddRect(1, 1, 2, 2);
  f.AddRect(4, 4, 1, 1);
  // Only the first rectangle is selected, so the second has to survive, which is why one child is
  // left on the page.
  f.Selection()->AddObject(object, false, true);
  EXPECT_TRUE(base.OnDeleteKey());
  EXPECT_EQ(f.owner.m_vAdded.size(), 1u);
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_TRUE(f.Selection()->IsEmpty());
}

TEST(ToolBase, LetterKeysChooseToolsOutsideTheTextTools)
{
  tooltest::ToolFixture f;
  const std::pair<char16_t, int32_t> rows[] = {{u'v', 0}, {u'a', 1}, {u't', 2}, {u'z', 6}, {u'h', 8}, {u'p', 9}};
  for (const auto& [letter, kind] : rows) {
    // Cleared for each letter, so the comparison sees this key's choice alone.
    f.owner.m_vSelected.clear();
    CDV_KeyEvent event;
    event.text = std::u16string(1, letter);
    f.view->OnKeyChar(event);
    EXPECT_EQ(f.owner.m_vSelected, std::vector<int32_t>{kind}) << char(letter);
  }
  // Kind 2 is the one the letter t chooses. While the document has it, a letter is text to type,
  // so z must not ask for the zoom tool.
  f.document->SetToolKind(2);
  f.owner.m_vSelected.clear();
  CDV_KeyEvent z;
  z.text = u"z";
  f.view->OnKeyChar(z);
  EXPECT_TRUE(f.owner.m_vSelected.empty());
}

TEST(ToolBase, ToolMakersReplaceTheBuiltInTools)
{
  std::vector<std::string> log;
  // The maker has to be registered before the fixture is built, as the view takes its tools from
  // the registry. It holds a reference to the local log, so it is removed again below.
  RegisterToolClass(21, [&log](CDV_VrimControlMatUI* view, int32_t kind) {
    return std::make_unique<LoggingTool>(view, kind, &log);
  });
  {
    tooltest::ToolFixture f;
    EXPECT_NE(dynamic_cast<LoggingTool*>(f.view->GetTool(21)), nullptr);
    EXPECT_EQ(dynamic_cast<LoggingTool*>(f.view->GetTool(22)), nullptr);
    EXPECT_EQ(f.view->GetTool(5), nullptr);
    EXPECT_EQ(f.view->GetTool(12), nullptr);
  }
  // A null maker takes the entry out, and a view made afterwards has no logging tool under kind
  // 21.
  RegisterToolClass(21, nullptr);
  tooltest::ToolFixture g;
  EXPECT_EQ(dynamic_cast<LoggingTool*>(g.view->GetTool(21)), nullptr);
}

TEST(ToolBase, TheViewZoomFollowsTheDocumentsZoom)
{
  // Both the hooks and the view zoom are global, so they are saved before InstallToolHooks and put
  // back at the end; otherwise later tests would start at zoom 2.5.
  const CDV_VrimDocumentHooks saved = GetDocumentHooks();
  const double before = GetViewZoom();
  InstallToolHooks();
  CDV_VrimDocument document(nullptr);
  EXPECT_TRUE(document.SetZoom(2.5));
  EXPECT_EQ(GetViewZoom(), 2.5);
  EXPECT_FALSE(document.SetZoom(0.0));  // refused: the view zoom stays
  EXPECT_EQ(GetViewZoom(), 2.5);
  SetViewZoom(before);
  GetDocumentHooks() = saved;
}

}  // namespace tool_base_test

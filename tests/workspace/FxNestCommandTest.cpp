// The nesting window through the workspace: its command names kind 21, and OK without a preview
// nests the page's objects as one undo step that undo walks back.
#include "WorkspaceEditTestSupport.h"

#include <memory>

#include "document/undo/CDV_UndoAction.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/fx/CDV_VrimFxDialog_Nest.h"

namespace fx_nest_command_test {

using namespace wsedit;

namespace {

class InstantSleeper : public CDV_Sleeper
{
public:
  void Sleep(uint64_t milliseconds) override { m_nClock += milliseconds; }
  uint64_t NowMs() override { return m_nClock.load(); }

private:
  std::atomic<uint64_t> m_nClock{0};
};

class FxNestCommandTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    WorkspaceEditTest::SetUp();
    InstallFxDialogs();
    SetSleeper(&m_sleeper);
  }
  void TearDown() override
  {
    SetSleeper(nullptr);
    WorkspaceEditTest::TearDown();
  }
  ScopedUndoFiles m_undo;
  InstantSleeper m_sleeper;
};

TEST_F(FxNestCommandTest, OkNestsThePageAsOneUndoStep)
{
  EXPECT_EQ(GetFxKindOfCommand(DV_FourCC("mONs")), kVrimFxKindNest);
  CDV_VrimObject* square = AddRect("square", 20.0, 20.0, 1.0, 1.0, true);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  const int64_t steps = manager->GetCount();
  std::unique_ptr<CDV_VrimFxDialog> dialog(NewFxDialog(kVrimFxKindNest, &m_workspace, Sel()));
  ASSERT_NE(dialog, nullptr);
  dialog->OnInitDialog();
  ASSERT_TRUE(dialog->OnOK());
  EXPECT_EQ(manager->GetCount(), steps + 1);
  // Spacing 0.1 in: half of it is kept from the sheet's edges.
  EXPECT_NEAR(Left(square), 0.05, 0.002);
  EXPECT_NEAR(Top(square), 0.05, 0.002);
  m_workspace.OnUndo();
  ASSERT_EQ(TopLevel().size(), 1u);
  EXPECT_NEAR(Left(TopLevel()[0]), 20.0, 1e-9);
}

}  // namespace

}  // namespace fx_nest_command_test

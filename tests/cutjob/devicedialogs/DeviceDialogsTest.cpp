// The replace-tool dialog driven through a fake device that records the device calls and the
// command text it is given, and the runner's steps that make the dialogs. (The set-origin and
// replace-tool dialogs with a tool-changing machine's own bytes, and a brand's own test-cut
// dialog, are in the brands' tests.)
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "cutjob/devicedialogs/CDV_VrimHpglReplaceToolDialog.h"
#include "cutjob/devicedialogs/CDV_VrimHpglSetOriginDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "support/FakeEditingHost.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"

namespace device_dialogs_test {

namespace {

using runnertest::Button;
using runnertest::Label;
using runnertest::Tagged;
using runnertest::Text;

// Stands in for the main window. It notes what it was asked to run and answers Cancel at once, so
// no window opens. The lists are parallel: one index describes one dialog in each of them.
class DialogWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  DialogWorkspace() { m_pDocument = &m_Document; }
  int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId) override
  {
    // Kept as a record only. The dialog is deleted below, so these pointers must not be
    // dereferenced.
    m_vDialogs.push_back(dialog);
    m_vClasses.push_back(windowClass);
    m_vIds.push_back(dialogId);
    // The type has to be tested while the dialog is alive, hence before the delete.
    m_bSetOrigin.push_back(dynamic_cast<CDV_VrimHpglSetOriginDialog*>(dialog) != nullptr);
    m_bReplaceTool.push_back(dynamic_cast<CDV_VrimHpglReplaceToolDialog*>(dialog) != nullptr);
    // The workspace takes over the dialog it is given, so the runner must not touch it after this
    // call.
    delete dialog;
    return kDV_EndCancel;
  }

  CDV_VrimDocument m_Document{nullptr};
  std::vector<CDV_Dialog*> m_vDialogs;
  std::vector<std::string> m_vClasses;
  std::vector<int64_t> m_vIds;
  std::vector<bool> m_bSetOrigin;
  std::vector<bool> m_bReplaceTool;
};

class DialogCutter : public devtest::TestCutter
{
public:
  int32_t GetCompanyId() override { return m_nCompany; }
  int32_t m_nCompany = 65;
};

// A device that records the replace-tool window's calls; `m_bToolChange` says whether it has a
// tool change to offer.
class ToolChangeDevice : public CDV_VrimDeviceHpgl
{
public:
  explicit ToolChangeDevice(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_vCalls.push_back("connect");
    return true;
  }
  // Succeeds without being recorded, so the expected call lists don't show it.
  bool BuildHeader() override { return true; }
  void Finish(uint64_t flags) override { m_vCalls.push_back("finish " + std::to_string(flags)); }
  bool Close() override
  {
    m_vCalls.push_back("close");
    return true;
  }
  bool LiftToolForChange(int64_t slot) override
  {
    m_vCalls.push_back("lift " + std::to_string(slot));
    // The call is noted first, so a refused tool change still appears in the list.
    return m_bToolChange;
  }
  bool LowerToolForChange() override
  {
    m_vCalls.push_back("lower");
    return m_bToolChange;
  }

  bool m_bToolChange = true;
  std::vector<std::string> m_vCalls;
};

class QuietReplaceTool : public CDV_VrimHpglReplaceToolDialog
{
public:
  using CDV_VrimHpglReplaceToolDialog::CDV_VrimHpglReplaceToolDialog;
  // Replaces the base's handling of a missing cutter with just a disabled OK button, so nothing
  // waits for an answer during the test.
  void ShowCutterNotFound(CDV_Control* okButton) override { okButton->Enable(false); }
};

// ---- replace tool

TEST(ReplaceToolDialog, EachPageAsksTheDeviceForItsStepOfTheToolChange)
{
  // The same calls are expected in both passes: a device that refuses the tool change doesn't stop
  // the dialog from going through its pages.
  for (const bool offered : {true, false})
  {
    CDV_VirtualSleeper clock;
    // The global sleeper points at a local of this pass, so it has to be reset before the pass
    // ends. The virtual clock keeps waits in the dialog from taking real time.
    SetSleeper(&clock);
    DialogCutter cutter;
    // The tool count comes first, so that slot 2 exists when it is made the current tool.
    cutter.m_Settings.m_nToolCount = 3;
    ASSERT_TRUE(cutter.m_Settings.SetCurrentTool(2));
    ToolChangeDevice device(&cutter);
    device.m_bToolChange = offered;
    DialogWorkspace workspace;
    QuietReplaceTool dialog(&workspace, &device);
    // Called directly, without a window. This alone connects the device and lifts the tool from
    // the current slot, 2.
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(device.m_vCalls, (std::vector<std::string>{"connect", "lift 2"})) << offered;
    // The first OK turns to page 1, the second ends the dialog. By then the tool has been lowered
    // and the job finished and closed, in that order.
    dialog.OnCommand(kDV_EndOK, nullptr);
    EXPECT_EQ(dialog.GetPage(), 1) << offered;
    dialog.OnCommand(kDV_EndOK, nullptr);
    EXPECT_TRUE(dialog.IsEnded()) << offered;
    EXPECT_EQ(device.m_vCalls, (std::vector<std::string>{"connect", "lift 2", "lower", "finish 1", "close"}))
        << offered;
    SetSleeper(nullptr);
  }
}

// ---- the runner's steps

TEST(DeviceDialogFactories, RunnerStepsMakeTheDialogsUnderTheirWindows)
{
  DialogWorkspace workspace;
  CDV_VrimCutUI runner(&workspace);
  // The device arguments are null because only the making of the dialogs is tested: the workspace
  // deletes them without starting them.
  runner.ShowSetOriginDialog(&workspace, nullptr, nullptr, nullptr);
  runner.ShowReplaceToolDialog(&workspace, nullptr, nullptr, nullptr);
  // Stops the test if a dialog is missing, since the lists are indexed next.
  ASSERT_EQ(workspace.m_vClasses.size(), 2u);
  EXPECT_EQ(workspace.m_vClasses[0], "CDVNS_VrimHpglSetOriginWindowController");
  EXPECT_EQ(workspace.m_vIds[0], 2206);
  EXPECT_TRUE(workspace.m_bSetOrigin[0]);
  EXPECT_EQ(workspace.m_vClasses[1], "CDVNS_VrimHpglReplaceToolWindowController");
  EXPECT_EQ(workspace.m_vIds[1], 2217);
  EXPECT_TRUE(workspace.m_bReplaceTool[1]);
}

}  // namespace

}  // namespace device_dialogs_test

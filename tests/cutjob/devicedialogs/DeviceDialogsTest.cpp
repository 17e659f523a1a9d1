// The replace-tool and test-cut dialogs driven through fake devices that record the device calls
// and the command text they are given, and the runner's steps that make the dialogs. (The
// set-origin and replace-tool dialogs with a tool-changing machine's own bytes are in its brand's
// tests.)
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
#include "cutjob/devicedialogs/CDV_VrimSilhouetteTestCutDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "support/FakeEditingHost.h"
#include "devices/gpgl/CDV_VrimDeviceSilhouette.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"

namespace device_dialogs_test {

namespace {

using runnertest::Button;
using runnertest::Label;
using runnertest::Tagged;
using runnertest::Text;

class DialogWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  DialogWorkspace() { m_pDocument = &m_Document; }
  int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId) override
  {
    m_vDialogs.push_back(dialog);
    m_vClasses.push_back(windowClass);
    m_vIds.push_back(dialogId);
    m_bSetOrigin.push_back(dynamic_cast<CDV_VrimHpglSetOriginDialog*>(dialog) != nullptr);
    m_bReplaceTool.push_back(dynamic_cast<CDV_VrimHpglReplaceToolDialog*>(dialog) != nullptr);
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
  void ShowCutterNotFound(CDV_Control* okButton) override { okButton->Enable(false); }
};

// ---- replace tool

TEST(ReplaceToolDialog, EachPageAsksTheDeviceForItsStepOfTheToolChange)
{
  for (const bool offered : {true, false})
  {
    CDV_VirtualSleeper clock;
    SetSleeper(&clock);
    DialogCutter cutter;
    cutter.m_Settings.m_nToolCount = 3;
    ASSERT_TRUE(cutter.m_Settings.SetCurrentTool(2));
    ToolChangeDevice device(&cutter);
    device.m_bToolChange = offered;
    DialogWorkspace workspace;
    QuietReplaceTool dialog(&workspace, &device);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(device.m_vCalls, (std::vector<std::string>{"connect", "lift 2"})) << offered;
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
  runner.ShowSetOriginDialog(&workspace, nullptr, nullptr, nullptr);
  runner.ShowReplaceToolDialog(&workspace, nullptr, nullptr, nullptr);
  ASSERT_EQ(workspace.m_vClasses.size(), 2u);
  EXPECT_EQ(workspace.m_vClasses[0], "CDVNS_VrimHpglSetOriginWindowController");
  EXPECT_EQ(workspace.m_vIds[0], 2206);
  EXPECT_TRUE(workspace.m_bSetOrigin[0]);
  EXPECT_EQ(workspace.m_vClasses[1], "CDVNS_VrimHpglReplaceToolWindowController");
  EXPECT_EQ(workspace.m_vIds[1], 2217);
  EXPECT_TRUE(workspace.m_bReplaceTool[1]);
}

// ---- Silhouette test cut

class SilhouetteRig
{
public:
  SilhouetteRig()
  {
    m_Device.m_pCutter = &m_Cutter;
    m_Device.m_pPort = &m_Port;
    m_Port.m_bOpen = true;
    m_Device.m_bPortOpen = true;
    m_Device.SetSpeed(7);
    m_Device.SetForce(12);
  }
  ~SilhouetteRig()
  {
    m_Device.m_bPortOpen = false;
    m_Device.m_pPort = nullptr;
  }

  DialogCutter m_Cutter;
  devtest::CapturePort m_Port;
  CDV_VrimDeviceSilhouette m_Device;
};

const std::string kTestFigure = std::string("!7,0\x03") + "FX12,0\x03" + "FH\x03";

TEST(SilhouetteTestCutDialog, AnyPadReportCutsAtOnce)
{
  for (uint64_t flags : {0ull, 1ull, 4ull})
  {
    SilhouetteRig rig;
    CDV_VrimSilhouetteTestCutDialog dialog(nullptr, &rig.m_Device);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetJogPad().GetPadMode(), 1);
    int64_t x = 3, y = 4;
    dialog.OnPadReport(&x, &y, flags);
    EXPECT_EQ(rig.m_Port.Taken(), kTestFigure) << flags;
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK) << flags;
  }
}

TEST(SilhouetteTestCutDialog, WindowOkCutsAndCancelDoesNot)
{
  {
    SilhouetteRig rig;
    const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                          [&] { Button("ok  ")->click(); });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(rig.m_Port.Taken(), kTestFigure);
    uitest::Flush();
  }
  {
    SilhouetteRig rig;
    const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                          [&] { Button("not!")->click(); });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(rig.m_Port.Taken(), "");
    uitest::Flush();
  }
}

TEST(SilhouetteTestCutDialog, RunClosesThePortAfterwards)
{
  SilhouetteRig rig;
  const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                        [&] { Button("ok  ")->click(); });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_FALSE(rig.m_Device.m_bPortOpen);
  EXPECT_EQ(rig.m_Port.m_nCloses, 1);
  uitest::Flush();
}

TEST(SilhouetteTestCutDialog, MachineNotFoundShowsTheSilhouetteWindowAndCutsNothing)
{
  SilhouetteRig rig;
  rig.m_Device.m_bPortOpen = false;
  rig.m_Port.m_bOpen = false;
  rig.m_Port.m_bFind = false;
  std::string windowClass, message;
  const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                        [&] {
                                          windowClass = uitest::ModalWindow()->objectName().toStdString();
                                          message = Label("sMsg");
                                          Button("ok  ")->click();
                                        });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(windowClass, "CDVNS_VrimCutterNotFoundSilhouetteWindowController");
  EXPECT_EQ(message, Text(3107));
  EXPECT_EQ(rig.m_Port.Taken(), "");
  uitest::Flush();
}

TEST(SilhouetteTestCutDialog, UnconnectedDeviceSendsNothingAndStillEndsOk)
{
  SilhouetteRig rig;
  rig.m_Device.m_bPortOpen = false;
  CDV_VrimSilhouetteTestCutDialog dialog(nullptr, &rig.m_Device);
  dialog.OnInitDialog();
  dialog.OnCommand(kDV_EndOK, nullptr);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  EXPECT_EQ(rig.m_Port.Taken(), "");
}

}  // namespace

TEST(SilhouetteTestCutDialog, TheJogPadsCentreCutsAtOnce)
{
  SilhouetteRig rig;
  CDV_VrimSilhouetteTestCutDialog dialog(nullptr, &rig.m_Device);
  dialog.OnInitDialog();
  CDV_VrimControlBladeMoverSilhouette& pad = dialog.GetJogPad();
  // The centre of the 160-point pad.
  pad.OnMouseDown(80, 60);
  pad.OnMouseUp(80, 60, 0);
  EXPECT_EQ(rig.m_Port.Taken(), kTestFigure);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
}

}  // namespace device_dialogs_test

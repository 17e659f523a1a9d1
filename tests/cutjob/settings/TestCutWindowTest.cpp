// The test-cut window: "bCut" stores the tool values and sends the device's test cut; cancel
// (also the close button) puts the snapshot back, OK keeps the newest values. And the
// confirmation window of the connection test: cancel runs no test.
#include <QtWidgets/QSlider>

#include "CutWindowTestSupport.h"
#include "GroupTestSupport.h"
#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "cutjob/settings/internal/CDV_VrimCutterTestCutDialog.h"
#include "foundation/CDV_Platform.h"

namespace test_cut_window_test {

namespace {

using namespace cuttest;

// A capture device that counts its test cuts.
class TestCutDevice : public CaptureDevice
{
public:
  using CaptureDevice::CaptureDevice;
  bool TestCut() override
  {
    ++m_nTestCuts;
    return m_bReachable;
  }
  int m_nTestCuts = 0;
  bool m_bReachable = true;
};

class TestCutWindow : public CutWindowFixture
{
protected:
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    m_Cutter.m_Settings.m_nCapabilities = kVrimCapA_Speed | kVrimCapA_Pressure;
    m_nSpeedBefore = Tool()->m_nSpeed;
  }
  CDV_VrimCutterSettingsToolData* Tool() { return m_Cutter.m_Settings.GetCutTool(0); }
  // Runs the window: the speed slider moves to its other end, "bCut" sends the test cut (the
  // tool's speed then goes to `speedAtCut`), then the button closes the window.
  int64_t CutThenClose(CDV_VrimCutterTestCutDialog& dialog, const char* close, int64_t& speedAtCut)
  {
    return uitest::RunModal(
        [&] { return dialog.DoModal(GetAppInstance(), kVrimTestCutWindowClass, nullptr, kVrimTestCutDialogId, nullptr); },
        [&] {
          auto* slider = qobject_cast<QSlider*>(Tagged("slSp"));
          ASSERT_NE(slider, nullptr);
          slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
          dialog.CDV_VrimCutSettingsMaterialControls4::OnCommand(kVrimTagSpeedSlider);
          Button("bCut")->click();
          speedAtCut = Tool()->m_nSpeed;
          Button(close)->click();
        });
  }

  TestCutDevice m_TestDevice{&m_Cutter, nullptr};
  int64_t m_nSpeedBefore = 0;
};

TEST_F(TestCutWindow, CancelAfterATestCutPutsTheValuesBack)
{
  CDV_VrimCutterTestCutDialog dialog(&m_Workspace, &m_Cutter, &m_TestDevice);
  int64_t speedAtCut = -1;
  EXPECT_EQ(Code(CutThenClose(dialog, "not!", speedAtCut)), "not!");
  EXPECT_EQ(m_TestDevice.m_nTestCuts, 1);
  EXPECT_NE(speedAtCut, m_nSpeedBefore);
  EXPECT_EQ(Tool()->m_nSpeed, m_nSpeedBefore);
}

// A test cut that does not reach the cutter says so, with the cut's own not-found message; one
// that reaches it says nothing.
TEST_F(TestCutWindow, ATestCutThatReachesNoCutterSaysSo)
{
  for (bool reachable : {true, false})
  {
    m_Workspace.m_vMessages.clear();
    m_TestDevice.m_bReachable = reachable;
    CDV_VrimCutterTestCutDialog dialog(&m_Workspace, &m_Cutter, &m_TestDevice);
    int64_t speedAtCut = -1;
    EXPECT_EQ(Code(CutThenClose(dialog, "ok  ", speedAtCut)), "ok  ");
    if (reachable)
      EXPECT_TRUE(m_Workspace.m_vMessages.empty());
    else
      EXPECT_EQ(m_Workspace.m_vMessages,
                (std::vector<std::string>{std::to_string(kVrimStringTitleCut) + "/" +
                                          std::to_string(kVrimStringCutterNotFoundOther) + " " +
                                          std::to_string(kVrimStyleError)}));
  }
  EXPECT_EQ(m_TestDevice.m_nTestCuts, 2);
}

TEST_F(TestCutWindow, OkAfterATestCutKeepsTheNewestValues)
{
  int64_t speedAtCut = -1;
  {
    CDV_VrimCutterTestCutDialog dialog(&m_Workspace, &m_Cutter, &m_TestDevice);
    EXPECT_EQ(Code(CutThenClose(dialog, "ok  ", speedAtCut)), "ok  ");
  }
  EXPECT_EQ(m_TestDevice.m_nTestCuts, 1);
  EXPECT_NE(speedAtCut, m_nSpeedBefore);
  EXPECT_EQ(Tool()->m_nSpeed, speedAtCut);
  EXPECT_FALSE(m_Cutter.m_Settings.HasSaveState());
}

TEST_F(TestCutWindow, WithoutADeviceTheTestCutOnlyStores)
{
  CDV_VrimCutterTestCutDialog dialog(&m_Workspace, &m_Cutter, nullptr);
  EXPECT_TRUE(m_Cutter.m_Settings.HasSaveState());
  const int64_t code = uitest::RunModal(
      [&] { return dialog.DoModal(GetAppInstance(), kVrimTestCutWindowClass, nullptr, kVrimTestCutDialogId, nullptr); },
      [&] {
        Button("bCut")->click();
        Button("bDef")->click();
        Button("not!")->click();
      });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(dialog.GetTestCuts(), 0);
}

// ---------------------------------------------------------------- connection test

TEST(TestConnectionWindow, CancelRunsNoTestAndOkRunsIt)
{
  ASSERT_TRUE(InstallCutRunnerWindows());
  uitest::LayoutFolder folder;
  grouptest::InstallHostLayout(folder);
  grouptest::TestCutter cutter;
  grouptest::BlockingDevice device(&cutter);
  CDV_VrimDocument document(nullptr);
  cutter.Settings().m_nCapabilities = kVrimCapA_Material;
  grouptest::HostDialog host(&document, &device);
  ASSERT_TRUE(host.CreateFromNib(GetAppInstance(), grouptest::kHostWindowClass, nullptr, 1));
  WhenShown(kVrimTestConnectionConfirmClass, [] { Button("not!")->click(); });
  host.CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagTestConnection);
  EXPECT_FALSE(host.IsTestConnectionRunning());
  EXPECT_EQ(device.Calls(), 0);

  CDV_HeadlessDesktopServices alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  WhenShown(kVrimTestConnectionConfirmClass, [] { Button("ok  ")->click(); });
  // The test runs in its progress window until the device returns.
  bool running = false;
  uitest::WhenShown progress("sSta", [&] {
    running = host.IsTestConnectionRunning();
    device.Release();
  });
  host.CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagTestConnection);
  EXPECT_TRUE(running);
  EXPECT_FALSE(host.IsTestConnectionRunning());
  SetDesktopServices(previous);
  EXPECT_EQ(device.Calls(), 1);
  // The report says what happened: nothing was found for the cutter.
  ASSERT_EQ(alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(alerts.GetAlerts()[0].title, "Test Connection");
  EXPECT_EQ(alerts.GetAlerts()[0].message, host.GetTestConnectionReport());
  EXPECT_NE(alerts.GetAlerts()[0].message.find("No "), std::string::npos) << alerts.GetAlerts()[0].message;
}

}  // namespace

}  // namespace test_cut_window_test

// The KNK Zing Orbit's laser offset editor, offscreen over its shipped layout: the machine's
// offset read and shown, the steps and their distances, the write of y then x on OK, a failed
// write that keeps every setting, and a machine that does not answer.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "CalibrationWorkspace.h"
#include "DeviceTestSupport.h"
#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateEditDialog.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateDialog.h"
#include "ui/native/CDVNS_Native.h"

namespace knk_orbit_editor_test {

namespace {

// Stands in for the machine without a port: Flush stores the pending command text and then reports
// m_nWriteError as the last error, so a test can make a write fail. It does not empty
// m_strCommands, so a further Flush would record earlier text again unless the caller resets it.
class RecordingOrbit : public CDV_VrimDeviceKnkOrbit
{
public:
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override { return m_bConnects; }
  bool BuildHeader() override { return true; }
  void Flush() override
  {
    m_vSent.push_back(m_strCommands.str());
    m_nLastError = m_nWriteError;
  }
  void Finish(uint64_t flags) override { m_vSent.push_back("finish " + std::to_string(flags)); }
  std::vector<std::string> m_vSent;
  bool m_bConnects = true;
  uint64_t m_nWriteError = 0;
};

// The machine's answer to the read is scripted.
class ScriptedOrbitEditor : public CDV_VrimKnkOrbitCalibrateEditDialog
{
public:
  using CDV_VrimKnkOrbitCalibrateEditDialog::CDV_VrimKnkOrbitCalibrateEditDialog;
  // When the machine is set not to answer, the offset stays untouched. The count shows whether the
  // dialog tried to read at all.
  bool ReadStoredOffset(TDV_CalibratePoint& offset) override
  {
    ++m_nReads;
    if (m_bAnswers)
      offset = m_Stored;
    return m_bAnswers;
  }
  bool m_bAnswers = true;
  TDV_CalibratePoint m_Stored{-1600, 200};
  int m_nReads = 0;
};

class OrbitCutter : public devtest::TestCutter
{
public:
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Orbit; }
  CDV_VrimCutterSettings_KnkOrbit m_Orbit{this, "Zing Orbit"};
};

std::string Text(const char* tag)
{
  QWidget* widget = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag));
  return widget ? widget->property("text").toString().toStdString() : std::string("<none>");
}

class KnkOrbitEditorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareHpglCalibrateControllers();
    ASSERT_TRUE(RegisterKnkBrand());
    // The starting values differ from each other and from the machine's -1600 and 200, so the
    // tests can tell a kept setting from an overwritten one. The process-wide offset gets the same
    // 40 as the settings.
    m_Cutter.m_Orbit.m_nLaserOffsetX = 40;
    m_Cutter.m_Orbit.m_nLaserOffsetY = 50;
    m_Cutter.m_Orbit.m_ZeroOffset.m_bCalibrated = false;
    m_Cutter.m_Orbit.m_ZeroOffset.m_nCalX = 11;
    m_Cutter.m_Orbit.m_ZeroOffset.m_nCalY = 12;
    m_Device.m_pCutter = &m_Cutter;
    SetCalibrationOffsetX(40);
  }
  // The offset is shared by the whole process and would otherwise carry over into later tests.
  void TearDown() override { SetCalibrationOffsetX(0); }
  calibtest::CalibrationWorkspace m_Workspace;
  OrbitCutter m_Cutter;
  RecordingOrbit m_Device;
};

TEST_F(KnkOrbitEditorTest, StepsShowTheirDistanceAndOkWritesYThenX)
{
  ScriptedOrbitEditor dialog(&m_Workspace, &m_Cutter, &m_Device, &m_Workspace.m_Document);
  std::string read, left, right, afterApplyLeft, afterApplyRight;
  const int64_t code = uitest::RunDoModal(dialog, kVrimKnkOrbitCalibrateEditControllerClass, [&] {
    read = Text("sAdj");
    for (int i = 0; i < 3; ++i)
      dialog.OnCommand(kVrimTagAdjustLeft, nullptr);
    dialog.OnCommand(kVrimTagAdjustDown, nullptr);
    left = Text("sAdl");
    right = Text("sAdr");
    // Apply sets the shown distances back to zero but keeps the moved position; the write on OK
    // still contains all the steps.
    dialog.OnCommand(kVrimTagApply, nullptr);
    afterApplyLeft = Text("sAdl");
    afterApplyRight = Text("sAdr");
    ASSERT_TRUE(uitest::Click("ok  "));
  });
  // There are 40 units to a millimetre: -1600 shows as -40.000 and 200 as 5.000. Three steps left
  // are 3 / 40 = 0.075 mm.
  EXPECT_EQ(read, "-40.000, 5.000 mm");
  EXPECT_EQ(left, "0.075 mm");
  EXPECT_EQ(right, "0.0 mm");
  EXPECT_EQ(afterApplyLeft, "0.0 mm");
  EXPECT_EQ(afterApplyRight, "0.0 mm");
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(m_Device.m_vSent.back(), "finish 0");
  // Three steps left take x from -1600 to -1603 and one step down takes y from 200 to 201. The
  // write is the last text flushed before the device is finished.
  EXPECT_EQ(m_Device.m_vSent[m_Device.m_vSent.size() - 2], "CMD:21,201,-1603;");
  const TDV_VrimZeroOffsetValues& zero = m_Cutter.m_Orbit.m_ZeroOffset;
  EXPECT_TRUE(zero.m_bCalibrated);
  EXPECT_EQ(zero.m_nCalX, -1603);
  EXPECT_EQ(zero.m_nCalY, 201);
  // Once the offset is stored as the calibration, the laser offset is zeroed both in the settings
  // and process-wide.
  EXPECT_EQ(m_Cutter.m_Orbit.m_nLaserOffsetX, 0);
  EXPECT_EQ(m_Cutter.m_Orbit.m_nLaserOffsetY, 0);
  EXPECT_EQ(g_nLaserOffsetX.load(), 0);
}

TEST_F(KnkOrbitEditorTest, AFailedWriteKeepsEverySettingAndTheDialog)
{
  // Each Flush now leaves error 9 behind, which is how the dialog learns that its write failed.
  m_Device.m_nWriteError = 9;
  ScriptedOrbitEditor dialog(&m_Workspace, &m_Cutter, &m_Device, &m_Workspace.m_Document);
  bool stayed = false;
  uitest::RunDoModal(dialog, kVrimKnkOrbitCalibrateEditControllerClass, [&] {
    dialog.OnCommand(kVrimTagAdjustRight, nullptr);
    ASSERT_TRUE(uitest::Click("ok  "));
    stayed = dialog.GetEndCode() != kDV_EndOK;
    // OK did not close the dialog, so the test has to end the modal run itself.
    dialog.EndDialog(kDV_EndCancel);
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"10000/3181"}));
  // The settings change only after a successful write, so the laser offset, its process-wide copy
  // and the calibration are all as SetUp left them.
  EXPECT_EQ(m_Cutter.m_Orbit.m_nLaserOffsetX, 40);
  EXPECT_EQ(m_Cutter.m_Orbit.m_nLaserOffsetY, 50);
  EXPECT_EQ(g_nLaserOffsetX.load(), 40);
  EXPECT_FALSE(m_Cutter.m_Orbit.m_ZeroOffset.m_bCalibrated);
  EXPECT_EQ(m_Cutter.m_Orbit.m_ZeroOffset.m_nCalX, 11);
}

TEST_F(KnkOrbitEditorTest, UnreadMachineShowsNotAvailableAndAClosedPortIsReported)
{
  ScriptedOrbitEditor dialog(&m_Workspace, &m_Cutter, &m_Device, &m_Workspace.m_Document);
  dialog.m_bAnswers = false;
  std::string shown;
  uitest::RunDoModal(dialog, kVrimKnkOrbitCalibrateEditControllerClass, [&] {
    shown = Text("sAdj");
    dialog.EndDialog(kDV_EndCancel);
  });
  EXPECT_EQ(shown, "N/A");

  // With Connect failing, the dialog must not try to read, and it reports the device's last error.
  // The override does not set that error, so the test does.
  m_Device.m_bConnects = false;
  m_Device.m_nLastError = 4;
  m_Cutter.m_nCompanyId = 66;
  ScriptedOrbitEditor offline(&m_Workspace, &m_Cutter, &m_Device, &m_Workspace.m_Document);
  uitest::RunDoModal(offline, kVrimKnkOrbitCalibrateEditControllerClass, [&] {
    shown = Text("sAdj");
    offline.EndDialog(kDV_EndCancel);
  });
  EXPECT_EQ(shown, "N/A");
  EXPECT_EQ(offline.m_nReads, 0);
  EXPECT_EQ(offline.GetHintPageName(), std::string("intro_knkorbit"));
  // The report pairs the family code 66 with the error 4. It is the only one, so the first dialog,
  // which connected but got no answer, reported nothing.
  EXPECT_EQ(m_Workspace.m_vReports, (std::vector<std::string>{"66/4"}));
}

}  // namespace

}  // namespace knk_orbit_editor_test

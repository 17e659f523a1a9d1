// The Tamber Vantor controller bases: the position readout of each generation, the text shown
// while the machine is closed, the mat checks and their messages, the device-status messages and
// the Bluetooth scans started once and stopped with the window.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "cutjob/settings/CDV_VrimPortDiscovery.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "foundation/CDV_Resources.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorControllerDialogs.h"

namespace tamber_vantor_bases_test {

namespace {

using runnertest::Tagged;

// A first-generation machine whose port stays closed.
class ClosedVantor : public CDV_VrimDeviceTamberVantor
{
public:
  explicit ClosedVantor(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
  bool LoadMat() override
  {
    ++m_nLoads;
    return true;
  }
  bool IsMatLoaded() override { return m_bMat; }
  int m_nLoads = 0;
  bool m_bMat = true;
};

// The first generation's base with the mat answer scripted.
class ScriptedBase : public CDV_VrimTamberVantorControllerDialog
{
public:
  using CDV_VrimTamberVantorControllerDialog::CDV_VrimTamberVantorControllerDialog;
  bool QueryMatLoaded() override { return m_bMat; }
  bool m_bMat = false;
};

class PromptWorkspace : public wiztest::RecordingWorkspace
{
public:
  int64_t ShowPrompt(int titleId, int textId, uint64_t, int button1Id, int button2Id, int) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId) + " [" + std::to_string(button1Id) +
                          ", " + std::to_string(button2Id) + "]");
    return m_nAnswer;
  }
  int64_t m_nAnswer = kDV_EndOK;
};

class Vantor2Base : public CDV_VrimTamberVantor2ControllerDialogBase
{
public:
  using CDV_VrimTamberVantor2ControllerDialogBase::CDV_VrimTamberVantor2ControllerDialogBase;
  void OnMatAnswer(int64_t answer) override { m_vAnswers.push_back(answer); }
  std::vector<int64_t> m_vAnswers;
};

class CountingScanner : public CDV_VrimBluetoothScanner
{
public:
  bool IsAvailable() override { return true; }
  bool StartScan(FoundCallback found) override
  {
    ++m_nStarts;
    m_found = std::move(found);
    return true;
  }
  void StopScan() override { ++m_nStops; }
  int m_nStarts = 0;
  int m_nStops = 0;
  FoundCallback m_found;
};

std::string LabelText(const char* tag)
{
  auto* label = qobject_cast<QLabel*>(Tagged(tag));
  return label ? label->text().toStdString() : std::string("<none>");
}

TEST(TamberVantorBases, AClosedMachineShowsThePositionTextThenTheReadoutInInches)
{
  wiztest::WizardRun run;
  ClosedVantor device(&run.m_Cutter);
  CDV_VrimTamberVantorControllerDialog dialog(&run.m_Workspace, &device);
  std::string opened, moved;
  const int64_t code = uitest::RunDoModal(dialog, kVrimTamberVantorControllerWindowClass, [&] {
    opened = LabelText("sPos");
    dialog.OnBladePosition(1016, 2032, 1);
    moved = LabelText("sPos");
    dialog.OnCommand(DV_FourCC("bMat"), nullptr);
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  std::string closedText;
  LookupLocalizedString(10021, closedText);
  EXPECT_EQ(opened, closedText);
  EXPECT_EQ(moved, "(1.00, 2.00)");
  EXPECT_EQ(device.m_nLoads, 1);
}

TEST(TamberVantorBases, TheReadoutDividesByTheGenerationsUnits)
{
  struct Case
  {
    int64_t x, y, unitsX, unitsY;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {1016, 2032, 1016, 1016, "(1.00, 2.00)", "(1.00, 2.00)"},
      {1016, 1000, 1016, 500, "(1.00, 2.00)", "(1.00, 0.98)"},
      {-508, 254, 1016, 1016, "(-0.50, 0.25)", "(-0.50, 0.25)"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(FormatTamberVantorPosition(c.x, c.y, static_cast<double>(c.unitsX), static_cast<double>(c.unitsY)),
              c.first);
    EXPECT_EQ(FormatTamberVantorPosition(c.x, c.y, static_cast<double>(c.unitsX), static_cast<double>(c.unitsX)),
              c.second);
  }
  // The Vantor2 base reads both coordinates against uix.
  wiztest::WizardRun run;
  run.m_Cutter.m_Settings.m_nUnitsPerInchX = 1016;
  run.m_Cutter.m_Settings.m_nUnitsPerInchY = 500;
  ClosedVantor device(&run.m_Cutter);
  Vantor2Base second(&run.m_Workspace, &device, &run.m_Document);
  CDV_VrimTamberVantorControllerDialog first(&run.m_Workspace, &device);
  double ux = 0, uy = 0;
  second.GetReadoutUnits(ux, uy);
  EXPECT_EQ(ux, 1016.0);
  EXPECT_EQ(uy, 1016.0);
  first.GetReadoutUnits(ux, uy);
  EXPECT_EQ(ux, 1016.0);
  EXPECT_EQ(uy, 500.0);
}

TEST(TamberVantorBases, TheMatCheckNamesWhatIsMissing)
{
  wiztest::WizardRun run;
  ClosedVantor device(&run.m_Cutter);
  ScriptedBase withDevice(&run.m_Workspace, &device);
  EXPECT_FALSE(withDevice.CheckMatLoaded());
  withDevice.m_bMat = true;
  EXPECT_TRUE(withDevice.CheckMatLoaded());
  ScriptedBase without(&run.m_Workspace, nullptr);
  EXPECT_FALSE(without.CheckMatLoaded());
  EXPECT_EQ(run.m_Workspace.m_vMessages, (std::vector<std::string>{"3084/3085", "3086/3087"}));
}

TEST(TamberVantorBases, TheVantor2StatusBecomesItsMessage)
{
  PromptWorkspace workspace;
  wiztest::WizardRun run;
  ClosedVantor device(&run.m_Cutter);
  Vantor2Base dialog(&workspace, &device, &run.m_Document);
  device.m_bMat = false;
  EXPECT_FALSE(dialog.CheckMatLoaded());
  EXPECT_EQ(dialog.m_nDeviceStatus, 2);
  workspace.m_nAnswer = kDV_EndCancel;
  EXPECT_EQ(dialog.ShowDeviceStatus(), DV_FourCC("No!!"));
  workspace.m_nAnswer = kDV_EndOK;
  EXPECT_EQ(dialog.ShowDeviceStatus(), kDV_EndOK);
  EXPECT_EQ(dialog.m_vAnswers, (std::vector<int64_t>{DV_FourCC("No!!"), kDV_EndOK}));
  device.m_bMat = true;
  EXPECT_TRUE(dialog.CheckMatLoaded());
  EXPECT_EQ(dialog.m_nDeviceStatus, 0);
  dialog.m_nDeviceStatus = 3;
  for (uint64_t error : {27u, 3u, 5u})
  {
    device.m_nLastError = error;
    dialog.ShowDeviceStatus();
  }
  Vantor2Base none(&workspace, nullptr, &run.m_Document);
  EXPECT_FALSE(none.CheckMatLoaded());
  EXPECT_EQ(none.m_nDeviceStatus, 1);
  none.ShowDeviceStatus();
  EXPECT_EQ(workspace.m_vMessages,
            (std::vector<std::string>{"3159/3160 [1126, 1125]", "3159/3160 [1126, 1125]", "10000/3171", "3084/3085",
                                      "3086/3087", "3086/3087"}));
}

TEST(TamberVantorBases, EachScanStartsOnceAndStopsWithTheWindow)
{
  CountingScanner classic, low;
  CDV_VrimPortDiscoveryServices& services = GetPortDiscoveryServices();
  CDV_VrimPortDiscoveryServices saved = services;
  services.m_pBluetooth = &classic;
  services.m_pBluetoothLE = &low;
  wiztest::WizardRun run;
  ClosedVantor device(&run.m_Cutter);
  {
    Vantor2Base dialog(&run.m_Workspace, &device, &run.m_Document);
    EXPECT_EQ(classic.m_nStarts, 0);  // nothing before the user asks
    EXPECT_TRUE(dialog.StartBluetoothScan());
    EXPECT_TRUE(dialog.StartBluetoothScan());
    EXPECT_TRUE(dialog.StartBluetoothLEScan());
    EXPECT_EQ(classic.m_nStarts, 1);
    EXPECT_EQ(low.m_nStarts, 1);
    CDV_VrimBluetoothDevice machine;
    machine.m_strName = "Vantor2";
    machine.m_strAddress = "00:11:22:33:44:55";
    classic.m_found(machine);
    classic.m_found(machine);
    EXPECT_EQ(dialog.GetFoundDevices().size(), 1u);
  }
  EXPECT_EQ(classic.m_nStops, 1);
  EXPECT_EQ(low.m_nStops, 1);
  // A device reported after the window has gone is dropped.
  CDV_VrimBluetoothDevice late;
  late.m_strAddress = "66:77:88:99:AA:BB";
  classic.m_found(late);
  services = saved;
}

}  // namespace

}  // namespace tamber_vantor_bases_test

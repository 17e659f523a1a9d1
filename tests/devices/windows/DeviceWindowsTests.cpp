#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_LineSettings.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Sleeper.h"
#include "support/ScopedFamilyTraits.h"
#include "support/TestSupport.h"

namespace device_windows_tests {

namespace {

// Headless desktop services and a virtual clock for one test.
class WindowFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetDesktopServices(&m_Desktop);
    SetSleeper(&m_Clock);
  }
  void TearDown() override
  {
    SetDesktopServices(nullptr);
    SetSleeper(nullptr);
    SetDriverEdition(0);
    ClearDriverModels();
  }
  std::vector<CDV_AlertRequest> Alerts() const { return m_Desktop.GetAlerts(); }

  CDV_HeadlessDesktopServices m_Desktop;
  CDV_VirtualSleeper m_Clock;
};

class OneModelCutter : public CDV_VrimCutter
{
public:
  OneModelCutter() : m_Settings(this, "Model") {}
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }
  CDV_VrimCutterSettings m_Settings;
};

// A device that records its calls and answers as set.
class RecordingDevice : public CDV_VrimFirmwareDevice
{
public:
  int64_t Connect(void* argument) override
  {
    m_Calls.push_back(argument == &m_Argument ? "Connect(argument)" : "Connect(?)");
    return 1;
  }
  bool CheckFirmwareFile(const CDV_Path& file) override
  {
    m_Calls.push_back("Check " + file.GetPathString());
    return m_bAccept;
  }
  bool SendFirmware() override
  {
    m_Calls.push_back("Send");
    return m_bSend;
  }
  bool ClosePort() override
  {
    m_Calls.push_back("ClosePort");
    return true;
  }
  std::vector<std::string> m_Calls;
  bool m_bAccept = true;
  bool m_bSend = true;
  int m_Argument = 0;
};

// The rows the driver window lists, as "text (driver number)".
std::vector<std::string> Shown(const std::vector<TDV_DriverModelRow>& rows)
{
  std::vector<std::string> shown;
  for (const TDV_DriverModelRow& row : rows)
    shown.push_back(row.m_Text + " (" + std::to_string(row.m_nKind) + ")");
  return shown;
}

// The models registered in any order are listed by driver number after the prompt, beside the
// built-in Strandel model; a second model of a number replaces the first; an edition with a list
// shows only its numbers, the others every model.
TEST(DriverGuidance, RegisteredModelsAreListedByDriverNumberAndAnEditionListsItsOwn)
{
  ClearDriverModels();
  EXPECT_EQ(Shown(BuildDriverModelRows(0)), (std::vector<std::string>{"<Choose Model> (0)", "Strandel (7)"}));
  EXPECT_TRUE(RegisterDriverModel({9, "Model Nine", "Nine.app", "usb"}));
  EXPECT_TRUE(RegisterDriverModel({3, "Model Three", "Three.app", "cp210x"}));
  EXPECT_TRUE(RegisterDriverModel({12, "Model Twelve", "Twelve.app", "ftdi_sio"}));
  EXPECT_TRUE(RegisterDriverModel({9, "Model Nine B", "NineB.app", "ftdi_sio"}));
  EXPECT_FALSE(RegisterDriverModel({0, "Prompt", "Prompt.app", "usb"}));
  EXPECT_FALSE(RegisterDriverModel({4, nullptr, "Four.app", "usb"}));
  EXPECT_FALSE(RegisterDriverModel({4, "Four", "Four.app", nullptr}));
  RegisterEditionDriverModels(42, {12, 7});
  EXPECT_EQ(Shown(BuildDriverModelRows(0)),
            (std::vector<std::string>{"<Choose Model> (0)", "Model Three (3)", "Strandel (7)", "Model Nine B (9)",
                                      "Model Twelve (12)"}));
  EXPECT_EQ(Shown(BuildDriverModelRows(42)),
            (std::vector<std::string>{"<Choose Model> (0)", "Strandel (7)", "Model Twelve (12)"}));
  EXPECT_EQ(Shown(BuildDriverModelRows(5)), Shown(BuildDriverModelRows(0)));
  EXPECT_STREQ(GetDriverInstallerName(7), "InstallCH341Driver.app");
  EXPECT_STREQ(GetKernelDriverName(7), "ch341");
  EXPECT_STREQ(GetKernelDriverName(3), "cp210x");
  EXPECT_STREQ(GetDriverInstallerName(9), "NineB.app");
  EXPECT_EQ(GetDriverInstallerName(4), nullptr);
  EXPECT_EQ(GetKernelDriverName(17), nullptr);
  std::string guidance;
  EXPECT_FALSE(GetDriverAccessGuidance(4, guidance));
  EXPECT_TRUE(GetDriverAccessGuidance(12, guidance));
  EXPECT_EQ(guidance.rfind("Model Twelve: the Linux kernel drives this cutter's USB adapter itself (driver "
                           "\"ftdi_sio\"); no driver needs to be installed.",
                           0),
            0u)
      << guidance;
  ClearDriverModels();
  EXPECT_EQ(Shown(BuildDriverModelRows(42)), (std::vector<std::string>{"<Choose Model> (0)", "Strandel (7)"}));
}

TEST_F(WindowFixture, ChoosingAModelShowsGuidanceInsteadOfLaunchingAnInstaller)
{
  RegisterDriverModel({3, "Model Three", "Three.app", "cp210x"});
  RegisterDriverModel({9, "Model Nine", "Nine.app", "usb"});
  RegisterEditionDriverModels(42, {3, 7});
  SetDriverEdition(42);
  CDV_VrimInstallUsbDriverDialog dialog;
  for (const TDV_DriverModelRow& row : BuildDriverModelRows(GetDriverEdition()))
    dialog.m_DriverKinds.push_back(row.m_nKind);
  EXPECT_FALSE(dialog.InstallSelected(0));
  EXPECT_FALSE(dialog.IsEnded());
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].title, "Vrim");
  EXPECT_EQ(Alerts()[0].message, "Please choose a cutter model.");

  EXPECT_TRUE(dialog.InstallSelected(2));
  ASSERT_EQ(Alerts().size(), 2u);
  const std::string guidance = Alerts()[1].message;
  EXPECT_EQ(guidance.rfind("Strandel: ", 0), 0u);
  EXPECT_NE(guidance.find("\"ch341\""), std::string::npos);
  EXPECT_NE(guidance.find("dialout"), std::string::npos);
  EXPECT_NE(guidance.find("udev/60-vrim-cutters.rules"), std::string::npos);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndDone);
  EXPECT_TRUE(m_Desktop.GetOpenedFiles().empty());
}

TEST(DriverGuidance, TheRulesFileCoversTheBrandsIds)
{
  std::string rules = vrimtest::ReadBytes(std::string(VRIM_SOURCE_DIR) + "/resources/udev/60-vrim-cutters.rules");
  for (const char* id :
       {"\"0403\", ATTR{idProduct}==\"6001\"", "\"7447\", ATTR{idProduct}==\"5419\"",
        "\"03eb\", ATTR{idProduct}==\"6124\"", "idVendor}==\"0b4d\", MODE", "idVendor}==\"0f0b\", MODE"})
    EXPECT_NE(rules.find(id), std::string::npos) << id;
}

TEST(FirmwareUpdate, TheLineIsSetForTheTransferAndPutBack)
{
  CDV_VrimLineConfiguration line;
  line.m_nFlowControl = 4 | 1;
  line.m_nReadTimeout = 500;
  TDV_FirmwareLineValues kept = PrepareFirmwareLine(line);
  EXPECT_EQ(line.m_nFlowControl, 1);
  EXPECT_EQ(line.m_nReadTimeout, 10);
  EXPECT_EQ(LineMinRead(line), 0);
  EXPECT_EQ(LineReadInterval(line), 1);
  RestoreFirmwareLine(line, kept);
  EXPECT_EQ(line.m_nFlowControl, 5);
  EXPECT_EQ(line.m_nReadTimeout, 500);
  EXPECT_EQ(LineMinRead(line), 1);
}

TEST_F(WindowFixture, ABaseDeviceEndsEveryUpdateWithTheFailureMessage)
{
  OneModelCutter cutter;
  CDV_VrimFirmwareDevice base;
  CDV_VrimHpglFirmwareUpdateDialog dialog(nullptr, &cutter, &base, nullptr);
  EXPECT_FALSE(dialog.AcceptFirmwareFile(CDV_Path("/tmp/none.bin")));
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].message, "The firmware file was not accepted by the cutter.");
  EXPECT_FALSE(dialog.m_buttonUpdate.IsEnabled());

  dialog.m_SavedLine = PrepareFirmwareLine(cutter.m_Settings.m_SerialLine);
  dialog.FinishUpdate(TransferFirmware(base, nullptr));
  ASSERT_EQ(Alerts().size(), 2u);
  EXPECT_EQ(Alerts()[1].title, "Vrim");
  EXPECT_EQ(Alerts()[1].message, "The firmware update failed.");
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_EQ(m_Clock.GetPauseLengths(), std::vector<uint64_t>{1000});
  EXPECT_EQ(cutter.m_Settings.m_SerialLine.m_nReadTimeout, 500);
}

TEST_F(WindowFixture, ASuccessfulTransferConnectsSendsClosesAndEnds)
{
  OneModelCutter cutter;
  RecordingDevice device;
  CDV_VrimHpglFirmwareUpdateDialog dialog(nullptr, &cutter, &device, &device.m_Argument);
  EXPECT_TRUE(dialog.AcceptFirmwareFile(CDV_Path("/tmp/fw.bin")));
  EXPECT_TRUE(dialog.m_buttonUpdate.IsEnabled());
  EXPECT_TRUE(TransferFirmware(device, &device.m_Argument));
  EXPECT_EQ(device.m_Calls, (std::vector<std::string>{"Check /tmp/fw.bin", "Connect(argument)", "Send", "ClosePort"}));
  dialog.FinishUpdate(true);
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].title, "OK");
  EXPECT_EQ(Alerts()[0].message, "The firmware was updated.");
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndDone);
}

// The not-found window follows the kind the family's traits name: the layout a brand registered
// for it (a family of that kind), the plain window while none is registered, none for the network
// kind; the common and the network kinds take no registration. Its message is the one the record
// names, the common one where it names none.
TEST(CutterNotFound, ControllerByTheTraitsKindAndMessageByFamily)
{
  constexpr int32_t kOwnKind = vrimtest::kTestFamilyCode, kNetworkKind = vrimtest::kTestFamilyCode + 1;
  constexpr int32_t kOwnMessage = vrimtest::kTestFamilyCode + 2;
  const vrimtest::ScopedFamilyTraits ownMessage(kOwnMessage, {.m_nNotFoundMessageId = 3077});
  const vrimtest::ScopedFamilyTraits ownKind(kOwnKind, {.m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Silhouette});
  const vrimtest::ScopedFamilyTraits networkKind(kNetworkKind,
                                                 {.m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Network});
  EXPECT_STREQ(GetCutterNotFoundController(kOwnKind), kDV_CutterNotFoundController);
  EXPECT_TRUE(RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Silhouette, "BrandNotFoundLayout"));
  EXPECT_FALSE(RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Common, "CommonLayout"));
  EXPECT_FALSE(RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Network, "NetworkLayout"));
  EXPECT_STREQ(GetCutterNotFoundController(kOwnKind), "BrandNotFoundLayout");
  EXPECT_STREQ(GetCutterNotFoundController(3), kDV_CutterNotFoundController);
  EXPECT_EQ(GetCutterNotFoundController(kNetworkKind), nullptr);
  EXPECT_TRUE(RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Silhouette, nullptr));
  EXPECT_STREQ(GetCutterNotFoundController(kOwnKind), kDV_CutterNotFoundController);
  EXPECT_EQ(GetCutterNotFoundController(kNetworkKind), nullptr);
  EXPECT_STREQ(GetCutterNotFoundController(3), kDV_CutterNotFoundController);
  EXPECT_EQ(GetCutterNotFoundMessageId(kOwnMessage), 3077);
  EXPECT_EQ(GetCutterNotFoundMessageId(kOwnKind), 3107);
}

}  // namespace

}  // namespace device_windows_tests

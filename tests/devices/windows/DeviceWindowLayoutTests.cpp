// The shipped layouts of the connection windows load offscreen, their controls are found by
// their tags, and the driver window's list and main action reach the dialog.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <atomic>

#include "UiTestSupport.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "foundation/CDV_Sleeper.h"
#include "ui/native/CDVNS_PleaseWait.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "foundation/CDV_Platform.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace device_window_layout_tests {

namespace {

class DeviceWindowLayoutTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(DeclareDeviceWindowControllers());
    SetDesktopServices(&m_Desktop);
  }
  void TearDown() override
  {
    SetDesktopServices(nullptr);
    SetDriverEdition(0);
    ClearDriverModels();
    uitest::Flush();
  }
  CDV_HeadlessDesktopServices m_Desktop;
};

// The cut runner's not-found dialog as far as the layout needs it: OK ends the run.
class MessageDialog : public CDV_Dialog
{
public:
  int64_t OnCommand(int64_t id, int64_t*) override { return HandleOkCancel(id); }
};

using uitest::Find;

TEST_F(DeviceWindowLayoutTest, DriverWindowListsTheEditionsModelsAndShowsGuidance)
{
  RegisterDriverModel({3, "Model Three", "Three.app", "cp210x"});
  RegisterDriverModel({9, "Model Nine", "Nine.app", "usb"});
  RegisterEditionDriverModels(42, {3, 7});
  SetDriverEdition(42);
  CDV_VrimInstallUsbDriverDialog dialog;
  int rows = -1;
  std::string second;
  const int64_t code = uitest::RunDoModal(dialog, kDV_InstallUsbDriverController, [&] {
    auto* combo = Find<QComboBox>("mMod");
    auto* ok = Find<QAbstractButton>("ok  ");
    if (!combo || !ok)
    {
      dialog.EndDialog(-3);
      return;
    }
    rows = combo->count();
    second = combo->itemText(2).toStdString();
    combo->setCurrentIndex(2);
    ok->click();
  });
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(second, "Strandel");
  EXPECT_EQ(code, kDV_EndDone);
  ASSERT_EQ(m_Desktop.GetAlerts().size(), 1u);
  EXPECT_NE(m_Desktop.GetAlerts()[0].message.find("\"ch341\""), std::string::npos);
}

TEST_F(DeviceWindowLayoutTest, FirmwareWindowStartsWithUpdateInactive)
{
  CDV_VrimFirmwareDevice device;
  CDV_VrimHpglFirmwareUpdateDialog dialog(nullptr, nullptr, &device, nullptr);
  bool updateEnabled = true;
  bool pathShown = false;
  const int64_t code = uitest::RunDoModal(dialog, kDV_FirmwareUpdateController, [&] {
    auto* update = Find<QAbstractButton>("bUpd");
    auto* path = Find<QLabel>("sBin");
    if (update)
      updateEnabled = update->isEnabled();
    pathShown = path != nullptr;
    if (auto* cancel = Find<QAbstractButton>("not!"))
      cancel->click();
    else
      dialog.EndDialog(-3);
  });
  EXPECT_FALSE(updateEnabled);
  EXPECT_TRUE(pathShown);
  EXPECT_EQ(code, kDV_EndCancel);
}

TEST_F(DeviceWindowLayoutTest, NotFoundLayoutLoads)
{
  for (const char* name : {kDV_CutterNotFoundController})
  {
    MessageDialog dialog;
    bool found = false;
    const int64_t code = uitest::RunDoModal(dialog, name, [&] {
      found = Find<QLabel>("sMsg") != nullptr;
      if (auto* ok = Find<QAbstractButton>("ok  "))
        ok->click();
      else
        dialog.EndDialog(-3);
    });
    EXPECT_TRUE(found) << name;
    EXPECT_EQ(code, kDV_EndOK) << name;
  }
}

class FirmwareCutter : public CDV_VrimCutter
{
public:
  FirmwareCutter() : m_Settings(this, "Model") {}
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }
  CDV_VrimCutterSettings m_Settings;
};

// Sends on whatever thread it is asked from and notes which, and the read time-out it saw.
class ThreadNotingDevice : public CDV_VrimFirmwareDevice
{
public:
  explicit ThreadNotingDevice(FirmwareCutter& cutter) : m_Cutter(cutter) {}
  bool CheckFirmwareFile(const CDV_Path&) override { return true; }
  bool SendFirmware() override
  {
    m_bSendOnMain = GetMainQueue().IsMainThread();
    m_nTimeoutSeen = m_Cutter.m_Settings.m_SerialLine.m_nReadTimeout;
    return true;
  }
  FirmwareCutter& m_Cutter;
  std::atomic<bool> m_bSendOnMain{true};
  std::atomic<int64_t> m_nTimeoutSeen{0};
};

TEST_F(DeviceWindowLayoutTest, UpdateSendsOnAWorkerAndReportsOnTheMainThread)
{
  RegisterProgressPeers();
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  FirmwareCutter cutter;
  ThreadNotingDevice device(cutter);
  CDV_VrimHpglFirmwareUpdateDialog dialog(nullptr, &cutter, &device, nullptr);
  const int64_t code = uitest::RunDoModal(dialog, kDV_FirmwareUpdateController, [&] {
    dialog.AcceptFirmwareFile(CDV_Path("/tmp/firmware.bin"));
    if (auto* update = Find<QAbstractButton>("bUpd"); update && update->isEnabled())
      update->click();
    else
      dialog.EndDialog(-3);
  });
  SetSleeper(nullptr);
  EXPECT_EQ(code, kDV_EndDone);
  EXPECT_FALSE(device.m_bSendOnMain.load());
  EXPECT_EQ(device.m_nTimeoutSeen.load(), 10);
  EXPECT_EQ(cutter.m_Settings.m_SerialLine.m_nReadTimeout, 500);
  ASSERT_EQ(m_Desktop.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Desktop.GetAlerts()[0].message, "The firmware was updated.");
}

}  // namespace

}  // namespace device_window_layout_tests

// The AM.CO.ZA device as the brand registers it (its streams are rows of the family and marked-area
// stream tables): the pen command at a tool change, the software speed and force, the end of a cut
// and of a segmented job, the catalogue's family making it, the port's search and the brand's
// registration of the device and the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "brands/amcoza/internal/CDV_VrimCutter_AmCoZa.h"
#include "brands/amcoza/CDV_VrimAmCoZaBrand.h"
#include "brands/amcoza/internal/CDV_VrimAmCoZaPort.h"
#include "brands/amcoza/internal/CDV_VrimDeviceAmCoZa.h"
#include "devices/ports/PortTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace am_co_za_device_tests {

using namespace devtest;
using Journal = std::vector<std::string>;

namespace {

// The device class of the AM.CO.ZA rows (the brand's whole registration, with the mat's label, is
// the last test's).
void RegisterTheDevice()
{
  RegisterDeviceClassOf<CDV_VrimDeviceAmCoZa>(EDV_VrimDeviceClass::AmCoZa);
}

std::unique_ptr<CDV_VrimDeviceHpgl> MakeAmCoZa(CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterTheDevice();
  auto* device = dynamic_cast<CDV_VrimDeviceHpgl*>(CreateDeviceOfClass(EDV_VrimDeviceClass::AmCoZa, cutter));
  if (device != nullptr)
    device->m_pPort = &port;
  return std::unique_ptr<CDV_VrimDeviceHpgl>(device);
}

}  // namespace

TEST(AmCoZaDevice, OnlyAChangeOfPenIsSent)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 1;
  CapturePort port;
  port.m_bOpen = true;
  std::unique_ptr<CDV_VrimDeviceHpgl> device = MakeAmCoZa(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  CDV_VrimCutterSettingsToolData first(nullptr, 0, kVrimToolCut), second(nullptr, 1, kVrimToolCut);
  device->ApplyToolData(&first);
  device->ApplyToolData(&first);
  device->ApplyToolData(&second);
  // Each change is flushed at once.
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"SP1;", "SP2;"}));
  EXPECT_EQ(device->m_nLastTool, 1);
  device->Close();
}

// "Use software speed & pressure" sends the HP-GL models the cut's speed and force, as they are
// set (up speed 5, speed 30, force 120): the speed for flag 2, the force for flag 4, flushed; the
// up speed has no plain HP-GL command. Without the option, or in DMPL, nothing is sent.
TEST(AmCoZaDevice, SoftwareSpeedAndForceGoToTheHpglModels)
{
  struct Case
  {
    int32_t language;
    bool software;
    uint64_t flags;
    std::vector<std::string> writes;
  };
  const std::vector<Case> cases = {
      {1, true, 0xffff, {"VS30;FS120;"}},
      {1, true, 3, {"VS30;"}},
      {1, true, 4, {"FS120;"}},
      {1, false, 0xffff, {}},
      {2, true, 0xffff, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.language) + (c.software ? " software " : " machine ") + std::to_string(c.flags));
    RunFixture f;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = c.software;
    CapturePort port;
    port.m_bOpen = true;
    std::unique_ptr<CDV_VrimDeviceHpgl> device = MakeAmCoZa(&f.m_Cutter, port);
    ASSERT_NE(device, nullptr);
    device->SetSpeedPressure(5, 30, 120, c.flags);
    EXPECT_EQ(port.m_vWrites, c.writes);
    device->Close();
  }
}

TEST(AmCoZaDevice, AfterCutAndSegmentedEnd)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 1;
  f.m_Cutter.m_nSubModelIndex = 21;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeAmCoZa(&f.m_Cutter, port);
  device->m_nOriginX = 5;
  device->m_nCopyOffsetX = 7;
  device->m_nLastDrawX = 300;
  device->m_nLastDrawY = 400;
  f.m_Cutter.m_Settings.m_nAfterCut = 0;
  device->AfterCut();
  EXPECT_EQ(port.Taken(), "PU300,400;!PG;");
  EXPECT_EQ(device->m_nOriginX, 0);
  EXPECT_EQ(device->m_nCopyOffsetX, 0);
  ClearTaken(port);
  f.m_Cutter.m_Settings.m_nAfterCut = 4;
  device->AfterCut();
  EXPECT_EQ(port.Taken(), "PU0,0;!PG;");
  // Segmented marks: past the segment step, then "PG;" and a line end; "@" at the job's end.
  ClearTaken(port);
  device->SetUseRegMarks(true);
  device->m_bSegmented = true;
  device->m_dSegmentStepY = 5000;
  device->m_nSavedX = 100;
  device->m_nSavedY = 50;
  device->AfterCut();
  device->EndJob();
  EXPECT_EQ(port.Taken(), "PU5100,150;PG;\n@");
  ClearTaken(port);
  device->SetUseRegMarks(false);
  device->EndJob();
  EXPECT_TRUE(port.m_vWrites.empty());
}

TEST(AmCoZaDevice, PenChangeIsSentAgainAfterANewJob)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 1;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeAmCoZa(&f.m_Cutter, port);
  CDV_VrimCutterSettingsToolData tool(nullptr, 0, kVrimToolCut);
  device->ApplyToolData(&tool);
  device->ApplyToolData(&tool);
  device->m_nLastTool = -1;
  device->ApplyToolData(&tool);
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"SP1;", "SP1;"}));
}

TEST(AmCoZaDevice, TheCatalogueFamilyMakesItsDevice)
{
  RegisterTheDevice();
  CDV_VrimCutter_AmCoZa cutter;
  std::unique_ptr<CDV_VrimDevice> device(cutter.CreateDevice());
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceAmCoZa*>(device.get()), nullptr);
  EXPECT_EQ(device->m_pCutter, &cutter);
}

// The port's attempts by the connection type: a serial line tries the FTDI adapter as a serial
// port first, a printer queue the brand's id through the system's USB driver and as a raw
// printer first, any other type the two ids through the USB driver first; every type then tries
// the CDC line and the FTDI adapter's own driver, and a network connection the local network last.
TEST(AmCoZaPort, TheSearchFollowsTheConnectionType)
{
  const Journal tail = {"CDC 04D8:000A", "Ftdi 0403:6001"};
  const Journal other = {"IOKit 0483:5448", "IOKit 0483:5750", "IOKit 0483:5448", "PrinterRaw 0483:5448",
                         "ComIO 0403:6001"};
  struct Case
  {
    int32_t type;
    Journal first;
    bool network;
  };
  const Case cases[] = {
      {1, {"ComIO 0403:6001", "IOKit 0483:5448", "IOKit 0483:5750", "IOKit 0483:5448", "PrinterRaw 0483:5448"}, false},
      {4, {"IOKit 0483:5448", "PrinterRaw 0483:5448", "IOKit 0483:5448", "IOKit 0483:5750", "ComIO 0403:6001"}, false},
      {0, other, false},
      {5, other, true},
  };
  for (const Case& c : cases)
  {
    Journal journal = c.first;
    journal.insert(journal.end(), tail.begin(), tail.end());
    if (c.network)
      journal.push_back("LocalNetwork");
    CDV_VrimUsb_AmCoZa port;
    EXPECT_EQ(porttest::FailedSearchJournal(port, c.type), journal) << c.type;
  }
}

// Before the brand registers them there is no AM.CO.ZA device and no AM.CO.ZA label; after, the
// class constant makes the brand's device and the mat shows the label.
TEST(AmCoZaBrand, RegistersTheDeviceAndTheMatLabel)
{
  ClearDeviceClasses();
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::AmCoZa, nullptr)), nullptr);
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimAmCoZaMatLogo), "");
  ASSERT_TRUE(RegisterAmCoZaBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::AmCoZa, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceAmCoZa*>(device.get()), nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimAmCoZaMatLogo), "AM.CO.ZA");
  ClearDeviceClasses();
}

}  // namespace am_co_za_device_tests

// The Hefei Kaxing device as the brand registers it (its cross, mark search, tool parameters,
// finish and end of a cut; its streams are rows of the small families' stream table), its port's
// search on the port tests' recording transports, its mark set, and the brand's registration of
// the device, the mark set and the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/hefeikaxing/machine/CDV_VrimDeviceHefeiKaxing.h"
#include "brands/hefeikaxing/CDV_VrimHefeiKaxingBrand.h"
#include "brands/hefeikaxing/internal/CDV_VrimHefeiKaxingPort.h"
#include "brands/hefeikaxing/internal/CDV_VrimRegMarksHefeiKaxing.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/FamilyTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace hefei_kaxing_brand_test {

using namespace devtest;
using Journal = std::vector<std::string>;

namespace {

// A Hefei Kaxing device of the cutter on the capture port (the brand's registration is the last test's).
std::unique_ptr<CDV_VrimDeviceHpgl> MakeHefeiKaxing(CDV_VrimCutter* cutter, CapturePort& port)
{
  return MakeDeviceOn<CDV_VrimDeviceHefeiKaxing>(cutter, port);
}

}  // namespace

TEST(HefeiKaxingDevice, OwnOperations)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeHefeiKaxing(&f.m_Cutter, port);
  device->m_nCrossX = 7;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(), "CHECK;");
  EXPECT_EQ(device->m_nCrossX, 7);
  ClearTaken(port);
  EXPECT_TRUE(device->LaserOn(true));
  EXPECT_TRUE(device->LaserOff());
  EXPECT_TRUE(device->ResetDevice());
  EXPECT_TRUE(port.m_vWrites.empty());

  device->m_strCommands = "";
  device->FormatMarkSearch(nullptr, 0, 0, 8000, 6000);
  EXPECT_EQ(device->m_strCommands.str(), "TB25,6000,8000;CT1;\n" + std::string(1024, ' '));
  device->m_strCommands = "";

  // Tool parameters with software speed only; a flush in either case.
  CDV_VrimCutterSettingsToolData tool(nullptr, 0, kVrimToolCut);
  tool.m_nUpSpeed = 40;
  tool.m_nSpeed = 30;
  tool.m_nPressure = 90;
  device->m_strCommands = "PU1,1;";
  device->ApplyToolData(&tool);
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->ApplyToolData(&tool);
  EXPECT_EQ(port.Taken(), "PU1,1;US40;VS30;!FS90;");
}

TEST(HefeiKaxingDevice, FinishPendingOnlyThenNothing)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeHefeiKaxing(&f.m_Cutter, port);
  device->m_bHeaderSent = true;
  device->m_strCommands = "PU3,3;";
  device->Finish(CDV_VrimDeviceHefeiKaxing::kFinishPendingOnly);
  device->Finish(1);
  EXPECT_EQ(port.Taken(), "PU3,3;");
  EXPECT_FALSE(device->m_bHeaderSent);
  // On a closed port the flag is cleared all the same.
  port.m_bOpen = false;
  device->m_bHeaderSent = true;
  device->Finish(1);
  EXPECT_FALSE(device->m_bHeaderSent);
  EXPECT_EQ(port.Taken(), "PU3,3;");
}

TEST(HefeiKaxingDevice, AfterCutChoices)
{
  struct Case
  {
    int32_t action;
    const char* text;
  };
  for (const Case& c : {Case{0, "PU300,400;PG;"}, Case{1, "PU0,0;PG;"}, Case{3, "PU0,0;PG;"}, Case{4, "PU0,0;PG;"}})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nAfterCut = c.action;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeHefeiKaxing(&f.m_Cutter, port);
    device->m_nOriginX = 9;
    device->m_nLastDrawX = 300;
    device->m_nLastDrawY = 400;
    device->SetUseRegMarks(true);
    device->AfterCut();
    EXPECT_EQ(port.Taken(), c.text) << c.action;
    EXPECT_EQ(device->m_nOriginX, 0);
  }
}

// The port tries the FTDI adapter through its own driver, the brand's serial id as a serial port,
// and its USB id through the system's USB driver and the printer class, whatever the connection.
TEST(HefeiKaxingPort, TheSearchTriesEachTransportInTurn)
{
  const Journal journal = {"Ftdi 0403:6001", "ComIO 0483:5740", "IOKit 0483:5750", "Printer 0483:5750"};
  CDV_VrimUsb_HefeiKaxing port;
  for (const int32_t type : {0, 1, 5})
    EXPECT_EQ(porttest::FailedSearchJournal(port, type), journal) << type;
}

// The machine starts the scan of 1 mm lines; another thickness, asked or read from the settings,
// leaves it at 1 mm.
TEST(HefeiKaxingMarks, ScanModeAndTheFixedThickness)
{
  CDV_VrimRegMarks_AutoScanHefeiKaxing hefei;
  EXPECT_EQ(hefei.GetScanMode(), 2);
  EXPECT_FALSE(hefei.m_bProgramStartsScan);
  EXPECT_TRUE(hefei.SetThick(1.5));
  EXPECT_EQ(hefei.GetThick(), 1.0);

  vrimtest::TempDir dir;
  vrimtest::ScopedEnv env("XDG_CONFIG_HOME", dir.Str());
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager prefs("com.example.brandmarks");
  CDV_VrimRegMarks_AutoScan writer;
  writer.SetThick(2.0);
  writer.WritePrefs("hk", prefs);
  CDV_VrimRegMarks_AutoScanHefeiKaxing read;
  read.ReadPrefs("hk", prefs);
  EXPECT_EQ(read.GetThick(), 1.0);
  CDV_PrefsManager::ResetAllForTesting();
}

// Before the brand registers them there is no Hefei Kaxing device, mark set or label; after, the
// class constants make the brand's device and mark set and the mat shows the label.
TEST(HefeiKaxingBrand, RegistersTheDeviceTheMarkSetAndTheMatLabel)
{
  ClearDeviceClasses();
  ClearRegMarksClasses();
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::HefeiKaxing, nullptr)), nullptr);
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanHefeiKaxing));
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimHefeiKaxingMatLogo), "");
  ASSERT_TRUE(RegisterHefeiKaxingBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::HefeiKaxing, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceHefeiKaxing*>(device.get()), nullptr);
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanHefeiKaxing, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanHefeiKaxing*>(marks.get()), nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimHefeiKaxingMatLogo), "HefeiKaxing");
  ClearDeviceClasses();
  ClearRegMarksClasses();
}

}  // namespace hefei_kaxing_brand_test

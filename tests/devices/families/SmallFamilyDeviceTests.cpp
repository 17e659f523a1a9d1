// The Silver Bullet, Hefei Kaxing, Focus Binding, ProCut Creation and Helo devices (the brand
// folders' devices from the brands' registration).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "brands/CDV_VrimBrands.h"
#include "brands/helo/machine/CDV_VrimDeviceHelo.h"
#include "brands/silverbullet/machine/CDV_VrimDeviceSilverBullet.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/families/CDV_VrimCutter_MoMo.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/mycut/machine/CDV_VrimDeviceMyCut.h"
#include "brands/omnisign/machine/CDV_VrimDeviceOmniSignPlus.h"
#include "brands/hefeikaxing/machine/CDV_VrimDeviceHefeiKaxing.h"

namespace small_family_device_tests {

namespace {

using namespace devtest;

struct StreamCase
{
  const char* className;
  int64_t subModel;
  int32_t language;
  const char* stream;  // header, a move, two lines, a move, footer, Finish(1)
  const char* endText; // Finish(0) after a new header
};

const StreamCase kStreams[] = {
    {"CDV_VrimDeviceSilverBullet", 0, 0, ";:H A L0 ECN U PA;U10,10;D20,10;D20,20;U5,5;!PG;U0,0;!PG; ", "!PG; "},
    {"CDV_VrimDeviceSilverBullet", 1, 0, "IN;PA;U10,10;D20,10;D20,20;U5,5;!PG;SP1;U0,0;!PG;", "!PG; "},
    {"CDV_VrimDeviceHefeiKaxing", 0, 0, "IN;PU10,10;PD20,10;PD20,20;PU5,5;PG;PU0,0;PG;", "PG;"},
    {"CDV_VrimDeviceFocusBinding", 0, 1, "IN;PA;PU;PU10,10;PD20,10;PD20,20;PU5,5;!PG;U0,0;!PG; ", "!PG; "},
    {"CDV_VrimDeviceFocusBinding", 0, 2,
     ";:H A L0 ECN U  U10,10 D20,10 ,20,20 U5,5 U F @  U0,0 U F @ ", " U F @ "},
    {"CDV_VrimDeviceFocusBinding", 0, 0, ";:H A L0 ECN U ", ""},
    {"CDV_VrimDeviceProCutCreation", 0, 0, "IN;PA;PU;PU10,10;PD20,10;PD20,20;PU5,5;!PG;U0,0;!PG; ", "!PG; "},
    {"CDV_VrimDeviceHelo", 0, 0, ";:H A L0 ECN U U10,10 D20,10,20,20 U5,5  U F @ U0,0 UF @ ", " UF @ "},
};

class SmallFamilyStream : public ::testing::TestWithParam<StreamCase>
{
};

TEST_P(SmallFamilyStream, HeaderMovesLinesFooterAndFinish)
{
  const StreamCase& c = GetParam();
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = c.subModel;
  f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice(c.className, &f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_nPacketSize, 64);
  RunShortStream(*device, true);
  EXPECT_EQ(port.Taken(), c.stream);
  ClearTaken(port);
  device->m_bHeaderSent = true;
  device->Finish(0);
  EXPECT_EQ(port.Taken(), c.endText);
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, SmallFamilyStream, ::testing::ValuesIn(kStreams));

TEST(SmallFamilyDevices, LaserCorrectedStarts)
{
  g_nLaserOffsetX = 120;
  g_nLaserOffsetY = 80;
  struct Case
  {
    const char* name;
    int64_t subModel;
    int32_t language;
    const char* move;
  };
  const Case cases[] = {
      {"CDV_VrimDeviceSilverBullet", 1, 0, "U880,920;"},
      {"CDV_VrimDeviceSilverBullet", 0, 0, "U1120,920;"},
      {"CDV_VrimDeviceFocusBinding", 0, 1, "PU1120,920;"},
      {"CDV_VrimDeviceHelo", 0, 0, "U1120,920 "},
  };
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeDevice(c.name, &f.m_Cutter, port);
    device->MoveToStart(1000, 1000);
    EXPECT_EQ(port.Taken(), c.move) << c.name << " " << c.subModel;
  }
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
}

TEST(SmallFamilyDevices, SpeedAndPressureWithSoftwareSpeed)
{
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  for (const char* name : {"CDV_VrimDeviceSilverBullet", "CDV_VrimDeviceHefeiKaxing"})
  {
    RunFixture f;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeDevice(name, &f.m_Cutter, port);
    device->SetSpeedPressure(5, 10, 20, 7);
    EXPECT_TRUE(port.m_vWrites.empty()) << name;
    f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
    device->SetSpeedPressure(5, 10, 20, 3);
    EXPECT_EQ(port.Taken(), "US5;VS10;") << name;
  }
}

TEST(SmallFamilyDevices, CrossAtSpeed300WithHomeText)
{
  struct Case
  {
    const char* name;
    int32_t language;
    const char* home;
  };
  RegisterVrimBrands();  // the brand folders' devices besides the library's
  for (const Case& c : {Case{"CDV_VrimDeviceProCutCreation", 0, "PU0,0;PG;"},
                        Case{"CDV_VrimDeviceFocusBinding", 1, "PU0,0;PG;"},
                        Case{"CDV_VrimDeviceFocusBinding", 2, " U0,0 U F @ "}, Case{"CDV_VrimDeviceFocusBinding", 0, ""}})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeDevice(c.name, &f.m_Cutter, port);
    EXPECT_TRUE(device->DrawCross());
    EXPECT_EQ(device->m_nCutSpeed, 300);
    const std::string taken = port.Taken();
    const std::string home = c.home;
    ASSERT_GE(taken.size(), home.size());
    EXPECT_EQ(taken.substr(taken.size() - home.size()), home) << c.name << " " << c.language;
  }
}

TEST(SmallFamilyDevices, TheCatalogueFamiliesMakeTheirDevices)
{
  InstallDeviceClasses();
  RegisterVrimBrands();  // the brand folders' devices and catalogues besides the library's
  // The Silver Bullet, Hefei Kaxing and Helo families come from their brands' catalogues.
  DeleteAllCutterListsForTesting();
  CDV_VrimCutterList* list = NewCutterList(kVrimSupportedCutterList);
  BuildCutterList(list);
  CDV_VrimCutter* silverBullet = FindCutterByKey(list, "silverbullet");
  ASSERT_NE(silverBullet, nullptr);
  CDV_VrimCutter* hefeiKaxing = FindCutterByKey(list, "hefeikaxing");
  ASSERT_NE(hefeiKaxing, nullptr);
  CDV_VrimCutter* helo = FindCutterByKey(list, "helo");
  ASSERT_NE(helo, nullptr);
  CDV_VrimCutter* myCut = FindCutterByKey(list, "mycut");  // from the MyCut brand's catalogue
  ASSERT_NE(myCut, nullptr);
  CDV_VrimCutter* omniSign = FindCutterByKey(list, "omnisignplus");  // from the OmniSign brand's catalogue
  ASSERT_NE(omniSign, nullptr);
  std::unique_ptr<CDV_VrimDevice> devices[] = {
      std::unique_ptr<CDV_VrimDevice>(silverBullet->CreateDevice()),
      std::unique_ptr<CDV_VrimDevice>(hefeiKaxing->CreateDevice()),
      std::unique_ptr<CDV_VrimDevice>(helo->CreateDevice()),
      std::unique_ptr<CDV_VrimDevice>(myCut->CreateDevice()),
      std::unique_ptr<CDV_VrimDevice>(omniSign->CreateDevice()),
  };
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceSilverBullet*>(devices[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceHefeiKaxing*>(devices[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceHelo*>(devices[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceMyCut*>(devices[3].get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceOmniSignPlus*>(devices[4].get()), nullptr);
  EXPECT_EQ(devices[0]->m_pCutter, silverBullet);
  for (auto& device : devices)
    device.reset();
  DeleteAllCutterListsForTesting();
}

}  // namespace

}  // namespace small_family_device_tests

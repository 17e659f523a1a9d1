// The Silver Bullet device (the cross that waits and sends the header again, the travel pause, the
// Platinum Pro's pens; made by class name, as the family's rows ask for it: the brand registers
// it), its port's search on the port tests' recording transports, and the brand's registration of
// the device and the mat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/silverbullet/machine/CDV_VrimDeviceSilverBullet.h"
#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"
#include "brands/silverbullet/machine/CDV_VrimSilverBulletPort.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/FamilyTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace silver_bullet_device_tests {

using namespace devtest;

namespace {

// The Silver Bullet device as its rows make it, by class name: the brand registers it.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeSilverBullet(CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterSilverBulletBrand();
  return MakeDevice("CDV_VrimDeviceSilverBullet", cutter, port);
}

}  // namespace

TEST(SilverBulletDevice, SilverBulletCrossWaitsAndSendsTheHeaderAgain)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  f.m_Cutter.m_nSubModelIndex = 1;
  auto device = MakeSilverBullet(&f.m_Cutter, port);
  device->m_nHeadX = 3000;
  device->m_nHeadY = 4000;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(device->m_nCutSpeed, 300);
  EXPECT_EQ(device->m_nUpSpeed, 300);
  EXPECT_EQ(port.Taken(), "IN;PA;U2800,4000;D3200,4000;U3000,3800;D3000,4200;U3000,4000;U0,0;!PG;IN;PA;");
  // 5000 units at 300 mm/s: 416 ms of travel and 4000 ms.
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{4416}));
}

TEST(SilverBulletDevice, SilverBulletTravelPauseAt100mmPerSecond)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeSilverBullet(&f.m_Cutter, port);
  auto* bullet = dynamic_cast<CDV_VrimDeviceFamily*>(device.get());
  ASSERT_NE(bullet, nullptr);
  device->m_nCutSpeed = 100;
  EXPECT_EQ(bullet->TravelWaitMs(3000, 4000, 1016.0, 4000.0), 5250u);
  device->m_nCutSpeed = 0;
  EXPECT_EQ(bullet->TravelWaitMs(3000, 4000, 1016.0, 4000.0), 2000u);
}

TEST(SilverBulletDevice, PlatinumProLeavesTheMachineWithPen1)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 1;
  f.m_Cutter.m_Settings.m_nAfterCut = 1;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeSilverBullet(&f.m_Cutter, port);
  CDV_VrimCutterSettingsToolData second(nullptr, 1, kVrimToolCut);
  device->MoveTo(10, 10);
  device->LineTo(20, 10);
  device->ApplyToolData(&second);
  EXPECT_EQ(device->m_nCurrentTool, 2);
  EXPECT_EQ(port.Taken(), "U10,10;D20,10;U20,10;SP2;");
  ClearTaken(port);
  device->LineTo(30, 10);
  device->AfterCut();
  const std::string taken = port.Taken();
  EXPECT_EQ(taken.substr(0, 21), "D30,10;U30,10;SP1;U0,");
  EXPECT_EQ(device->m_nCurrentTool, 1);
  // The Professional has no pens.
  f.m_Cutter.m_nSubModelIndex = 0;
  ClearTaken(port);
  device->ApplyToolData(&second);
  EXPECT_TRUE(port.m_vWrites.empty());
}

// The port tries, for a network connection, the local network first; for a Bluetooth connection
// a machine named "CUTTER"; over USB the Platinum Pro's (sub-model 1) printer-class and serial
// ids, then the FTDI adapter as a serial port and through its own driver, and last the serial
// adapters (the CH340's id, then the "cu.USA" ports).
TEST(SilverBulletPort, TheSearchTriesEachTransportInTurn)
{
  porttest::ExpectFailedSearches<CDV_VrimUsb_SilverBullet>({
      {0, 0, {"ComIO 0403:6001", "Ftdi 0403:6001", "ComIO 1A86:5523", "ComIO cu.USA"}},
      {0,
       1,
       {"Printer 0483:5750", "ComIO 0483:5740", "ComIO 0403:6001", "Ftdi 0403:6001", "ComIO 1A86:5523",
        "ComIO cu.USA"}},
      {5, 0, {"LocalNetwork"}},
  });
}

// The brand's registration gives the class constant its device and the mat logo the blue mat.
TEST(SilverBulletBrand, RegistersTheDeviceAndTheMat)
{
  ClearDeviceClasses();
  porttest::TestCutter cutter;
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::SilverBullet, &cutter)), nullptr);
  ASSERT_TRUE(RegisterSilverBulletBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::SilverBullet, &cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceSilverBullet*>(device.get()), nullptr);
  const SDV_BrandMat* mat = FindRegisteredBrandMat(95);
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(95), "Silver Bullet");
  const std::vector<uint32_t> colours = {mat->body,  mat->arrow,     mat->gridMinor, mat->gridMajor,
                                         mat->ticks, mat->brandText, mat->numbers,   mat->markColor};
  EXPECT_EQ(colours,
            (std::vector<uint32_t>{0x1B94C6, 0x000000, 0xE6E6E6, 0xB4B4B4, 0x000000, 0x000000, 0x000000, 0x000000}));
  EXPECT_EQ(mat->marks, kMarksInchArrowRightCorner);
  ClearDeviceClasses();
}

}  // namespace silver_bullet_device_tests

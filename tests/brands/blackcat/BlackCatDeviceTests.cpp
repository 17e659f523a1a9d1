// The Black Cat device (the cross around the offset point with its travel wait, the laser start
// and the Cougar Pro's origin; made by class name, as the family's rows ask for it: the brand
// registers it), and the brand's registration of the device and the mat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/blackcat/CDV_VrimBlackCatBrand.h"
#include "brands/blackcat/internal/CDV_VrimDeviceBlackCatHpgl.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/FamilyTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace black_cat_device_tests {

using namespace devtest;

namespace {

// The Black Cat device as its rows make it, by class name: the brand registers it.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeBlackCat(CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterBlackCatBrand();
  return MakeDevice("CDV_VrimDeviceBlackCatHpgl", cutter, port);
}

}  // namespace

TEST(BlackCatDevice, CrossAroundTheOffsetWithTravelWait)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeBlackCat(&f.m_Cutter, port);
  device->m_nCutSpeed = 100;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(device->m_nCrossX, 500);
  EXPECT_EQ(device->m_nCrossY, 500);
  EXPECT_EQ(port.Taken(), "U300,500;D700,500;U500,300;D500,700;U0,0;U0,0;!PG;;:H A L0 ECN U PA;");
  // 707.1 units at 100 mm/s: 176 ms of travel and 4000 ms.
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{4176}));
  // Without a speed the pause is bounded.
  device->m_nCutSpeed = 0;
  device->DrawCross();
  EXPECT_EQ(f.m_Clock.GetPauseLengths().back(), 2000u);
}

TEST(BlackCatDevice, LaserStartAndCougarProOrigin)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  g_nLaserOffsetX = 120;
  g_nLaserOffsetY = 80;
  auto device = MakeBlackCat(&f.m_Cutter, port);
  device->MoveToStart(1000, 1000);
  EXPECT_EQ(port.Taken(), "U1120,920;");
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;

  f.m_Cutter.m_Settings.m_nLaserOffsetX = 30;
  f.m_Cutter.m_Settings.m_nLaserOffsetY = 40;
  device->SetUseRegMarks(true);
  f.m_Cutter.m_nSubModelIndex = 0;
  device->ComputeOrigin();
  const int64_t x = device->m_nOriginX, y = device->m_nOriginY;
  f.m_Cutter.m_nSubModelIndex = 3;
  device->ComputeOrigin();
  EXPECT_EQ(device->m_nOriginX, x + 40);
  EXPECT_EQ(device->m_nOriginY, y - 30);
}

// The brand's registration gives the class constant its device and the mat logo the orange mat.
TEST(BlackCatBrand, RegistersTheDeviceAndTheMat)
{
  ClearDeviceClasses();
  TestCutter cutter;
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::BlackCatHpgl, &cutter)), nullptr);
  ASSERT_TRUE(RegisterBlackCatBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::BlackCatHpgl, &cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceBlackCatHpgl*>(device.get()), nullptr);
  const SDV_BrandMat* mat = FindRegisteredBrandMat(9);
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(9), "Black Cat");
  const std::vector<uint32_t> colours = {mat->body,  mat->arrow,     mat->gridMinor, mat->gridMajor,
                                         mat->ticks, mat->brandText, mat->numbers,   mat->markColor};
  EXPECT_EQ(colours,
            (std::vector<uint32_t>{0xE84710, 0xB33310, 0xE6E6E6, 0xB4B4B4, 0x780000, 0xB33310, 0x780000, 0x780000}));
  EXPECT_EQ(mat->marks, kMarksInchArrowRightCorner);
  ClearDeviceClasses();
}

}  // namespace black_cat_device_tests

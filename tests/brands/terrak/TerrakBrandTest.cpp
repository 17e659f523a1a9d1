// The Terrak brand's registration: the printer-cutters' devices and the dialect's device for their
// class constants, the four-mark exchange, and the Terrak mat the Terrak and MoMo rows show (mat
// logo 30).
#include <gtest/gtest.h>

#include <memory>

#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"
#include "brands/terrak/machine/CDV_VrimDeviceTerrakPrinter.h"
#include "brands/terrak/CDV_VrimTerrakBrand.h"
#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"
#include "support/DeviceRegistrationCheck.h"
#include "support/EditionAnswers.h"

namespace terrak_brand_test {

using namespace devtest;

TEST(TerrakBrand, RegistersThePrinterCuttersDevices)
{
  ClearDeviceClasses();
  TestCutter cutter;
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::TerrakPrinter, &cutter)), nullptr);
  ASSERT_TRUE(RegisterTerrakBrand());
  std::unique_ptr<CDV_VrimDevice> printer(CreateDeviceOfClass(EDV_VrimDeviceClass::TerrakPrinter, &cutter));
  std::unique_ptr<CDV_VrimDevice> gota(CreateDeviceOfClass(EDV_VrimDeviceClass::GotaDeTinta, &cutter));
  ASSERT_NE(dynamic_cast<CDV_VrimDeviceTerrakPrinter*>(printer.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CDV_VrimDeviceGotaDeTinta*>(printer.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceGotaDeTinta*>(gota.get()), nullptr);
  ClearDeviceClasses();
}

// The Terrak row asks for the dialect's device by class constant, and every device that reads four
// marks (the OmniSign Plus, KNK, Black Cat, Tessun and Janome devices too) reads through the
// exchange the brand installs.
TEST(TerrakBrand, RegistersTheDialectsDeviceAndInstallsItsFourMarkExchange)
{
  TestCutter cutter;
  SetFourMarkExchange(nullptr);
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceTerrak>(EDV_VrimDeviceClass::Terrak, RegisterTerrakBrand, &cutter);
  EXPECT_EQ(GetFourMarkExchange(), &GetTerrakFourMarkExchange());
  SetFourMarkExchange(nullptr);
  ClearDeviceClasses();
}

// The mat view draws the Terrak mat for its number from the brand's registration: the grey-blue
// body, the grey grid and marks, the inch arrow with the origin triangle, the label "Terrak".
TEST(TerrakBrand, RegistersTheTerrakMat)
{
  ASSERT_TRUE(RegisterTerrakBrand());
  const SDV_BrandMat* mat = FindRegisteredBrandMat(kVrimTerrakMatLogo);
  ASSERT_NE(mat, nullptr);
  EXPECT_STREQ(mat->label, "Terrak");
  EXPECT_EQ(mat->body, 0xBFD3DDu);
  EXPECT_EQ(mat->arrow, 0xB4B4B4u);
  EXPECT_EQ(mat->gridMinor, 0xE6E6E6u);
  EXPECT_EQ(mat->gridMajor, 0xB4B4B4u);
  EXPECT_EQ(mat->ticks, 0xE6E6E6u);
  EXPECT_EQ(mat->brandText, 0xB4B4B4u);
  EXPECT_EQ(mat->numbers, 0xB4B4B4u);
  EXPECT_EQ(mat->marks, kMarksInchArrowOrigin);
  EXPECT_EQ(mat->markColor, 0xB4B4B4u);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimTerrakMatLogo), "Terrak");
  // The registration holds: the same again is taken, another mat for the number is refused.
  EXPECT_TRUE(RegisterTerrakBrand());
  EXPECT_FALSE(RegisterMatBrandLabel(kVrimTerrakMatLogo, "Another"));
}

// An installation for the brand (install descriptor "terrak") is brand 3, which offers every family.
TEST(TerrakBrand, RegistersItsEdition)
{
  ASSERT_TRUE(RegisterTerrakBrand());
  EXPECT_EQ(vrimtest::EditionAnswers("terrak"), "brand 3, every family, every code");
}

}  // namespace terrak_brand_test

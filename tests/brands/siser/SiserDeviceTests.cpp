// The Siser cutters' device on the device tests' capture port: its job end, rewind, tool change
// and mark search, and the brand's registration.
#include <gtest/gtest.h>

#include <memory>

#include "brands/siser/internal/CDV_VrimDeviceSiser.h"
#include "brands/siser/CDV_VrimSiserBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace siser_device_tests {

using namespace devtest;

namespace {

struct SiserFixture
{
  SiserFixture() : device(&f.m_Cutter)
  {
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
  }
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceSiser> device;
};

TEST(Siser, FooterAndMarkSearch)
{
  SiserFixture s;
  s.device.SetUseRegMarks(true);
  s.device.AppendFooter();
  s.device.FormatMarkSearch(nullptr, 0, 0, 300, 400);
  EXPECT_EQ(s.device.m_strCommands.str(), "!PG;!PG;IN;TB26,400,300;CT1;");
}

TEST(Siser, RewindAndToolChange)
{
  SiserFixture s;
  s.device.Rewind(5, 5);
  CDV_VrimCutterSettingsToolData tool(&s.f.m_Cutter.m_Settings, 0, 0);
  s.device.ApplyToolData(&tool);
  EXPECT_EQ(s.device.m_Capture.Taken(), "U0,0;!PG;PU;");
}

// The brand registers the device under the constant the Siser rows make.
TEST(Siser, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceSiser>(EDV_VrimDeviceClass::Siser, RegisterSiserBrand, &cutter);
  ClearDeviceClasses();
}

}  // namespace

}  // namespace siser_device_tests

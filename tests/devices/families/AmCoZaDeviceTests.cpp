// The AM.CO.ZA device (its streams are rows of the family stream table): the pen command at a
// tool change, and the catalogue's family making it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/hpgl/DeviceTestSupport.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/families/CDV_VrimCutter_AmCoZa.h"
#include "devices/families/internal/CDV_VrimDeviceAmCoZa.h"

namespace am_co_za_device_tests {

using namespace devtest;

namespace {

std::unique_ptr<CDV_VrimDeviceHpgl> MakeAmCoZa(CDV_VrimCutter* cutter, CapturePort& port)
{
  InstallDeviceClasses();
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

TEST(AmCoZaDevice, TheCatalogueFamilyMakesItsDevice)
{
  InstallDeviceClasses();
  CDV_VrimCutter_AmCoZa cutter;
  std::unique_ptr<CDV_VrimDevice> device(cutter.CreateDevice());
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceAmCoZa*>(device.get()), nullptr);
  EXPECT_EQ(device->m_pCutter, &cutter);
}

}  // namespace am_co_za_device_tests

// The KNK machines' parts the brand registers below its windows: the devices by their class
// constants, the Force's search for its port by its family code and the KNK mat's label (the test
// program's start registers the brand).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/knk/internal/CDV_VrimDeviceKnk.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"
#include "brands/knk/internal/CDV_VrimKnkMachine.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "devices/ports/PortTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace knk_machine_parts_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The Force's port finds it on the local network when the connection is of that type, and behind
// its FTDI adapter over USB, which is a serial line the cut window offers.
TEST(KnkMachineParts, TheForcesPortSearchesTheNetworkAndItsFtdiAdapter)
{
  struct Case
  {
    int32_t type;
    Journal journal;
  };
  const Case cases[] = {
      {0, {"Ftdi 0403:6001"}},
      {5, {"LocalNetwork", "Ftdi 0403:6001"}},
  };
  for (const Case& c : cases)
  {
    RecordingProvider provider;
    TestCutter cutter;
    cutter.Use(c.type, 0);
    cutter.m_nCompanyId = kVrimFamilyKnkForce;
    CDV_VrimUsb_FamilyPort port;
    EXPECT_FALSE(port.FindDevice(&cutter)) << c.type;
    EXPECT_EQ(provider.m_Journal, c.journal) << c.type;
    EXPECT_TRUE(port.ReachesSerialLine(&cutter)) << c.type;
  }
}

TEST(KnkMachineParts, TheForcesPortOpensTheFtdiAdapterItFinds)
{
  RecordingProvider provider;
  provider.Present(kDV_SlotFtdi, 0x0403, 0x6001);
  TestCutter cutter;
  cutter.Use(0, 0);
  cutter.m_nCompanyId = kVrimFamilyKnkForce;
  CDV_VrimUsb_FamilyPort port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotFtdi));
}

// The KNK rows ask for their devices by class constant; the brand's registration answers them.
TEST(KnkMachineParts, TheDeviceClassesMakeTheBrandsDevices)
{
  std::unique_ptr<CDV_VrimDevice> knk(CreateDeviceOfClass(EDV_VrimDeviceClass::Knk, nullptr));
  std::unique_ptr<CDV_VrimDevice> orbit(CreateDeviceOfClass(EDV_VrimDeviceClass::KnkOrbit, nullptr));
  std::unique_ptr<CDV_VrimDevice> force(CreateDeviceOfClass(EDV_VrimDeviceClass::KnkForce, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceKnk*>(knk.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceKnkOrbit*>(orbit.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceKnkForce*>(force.get()), nullptr);
}

TEST(KnkMachineParts, TheKnkFamiliesMatCarriesTheBrandsLabel)
{
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimKnkMatLogo), "KNK");
}

}  // namespace knk_machine_parts_test

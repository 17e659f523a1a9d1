// The KNK machines' parts the brand registers below its windows: the Force's search for its port
// by its family code and the KNK mat's label (the test program's start registers the brand).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/knk/CDV_VrimKnkMachine.h"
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
    CDV_VrimUsb_KnkForce port;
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
  CDV_VrimUsb_KnkForce port;
  ASSERT_TRUE(port.FindDevice(&cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotFtdi));
}

TEST(KnkMachineParts, TheKnkFamiliesMatCarriesTheBrandsLabel)
{
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimKnkMatLogo), "KNK");
}

}  // namespace knk_machine_parts_test

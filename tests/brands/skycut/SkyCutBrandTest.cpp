// The SkyCut dialect's port object on the port tests' recording transports, and the brand's
// registration of its device for the class constant the rows of the dialect's kin ask for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"
#include "brands/skycut/CDV_VrimSkyCutBrand.h"
#include "brands/skycut/machine/CDV_VrimSkyCutPort.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace skycut_brand_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// Whatever the connection, the port tries the FTDI chip through its own driver, then the
// machine's USB id through the system's USB driver and the printer class, and writes nothing to
// the log; the first transport that reaches the machine ends the search.
TEST(SkyCutPort, TheSearchTriesEachTransportInTurnAndLogsNothing)
{
  for (const int32_t type : {0, 1, 5})
  {
    SearchFixture f;
    f.cutter.Use(type, 0);
    CDV_VrimUsb_SkyCut port;
    port.SetLog(f.log.Get());
    EXPECT_FALSE(port.FindDevice(&f.cutter)) << type;
    EXPECT_EQ(f.provider.m_Journal, (Journal{"Ftdi 0403:6001", "IOKit 0483:5750", "Printer 0483:5750"})) << type;
    EXPECT_EQ(f.log.Lines(), Journal{}) << type;
  }
  SearchFixture f;
  f.cutter.Use(0, 0);
  f.provider.Present(kDV_SlotIOKit, 0x0483, 0x5750);
  CDV_VrimUsb_SkyCut port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, (Journal{"Ftdi 0403:6001", "IOKit 0483:5750"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotIOKit));
}

// The brand's registration gives the class constant the SkyCut device, which searches with the
// dialect's port.
TEST(SkyCutBrand, RegistersTheDeviceForItsClassConstant)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceSkyCut>(EDV_VrimDeviceClass::SkyCut, RegisterSkyCutBrand, &cutter);
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::SkyCut, &cutter));
  auto* skycut = dynamic_cast<CDV_VrimDeviceSkyCut*>(device.get());
  ASSERT_NE(skycut, nullptr);
  EXPECT_EQ(skycut->m_pPort, &skycut->m_Port);
  EXPECT_EQ(skycut->m_Port.GetSearch(), CDV_VrimUsb_SkyCut().GetSearch());
}

}  // namespace skycut_brand_test

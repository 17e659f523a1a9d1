// The Primera cutter's port object on the port tests' recording transports, and the brand's
// registration of its device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/primera/internal/CDV_VrimDevicePrimera.h"
#include "brands/primera/CDV_VrimPrimeraBrand.h"
#include "brands/primera/internal/CDV_VrimPrimeraPort.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace primera_port_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// Whatever the connection, the port asks the printer class for the Primera's id and nothing
// else, and says in its log that it found no machine.
TEST(PrimeraPort, TheSearchAsksThePrinterClassOnly)
{
  for (const int32_t type : {0, 1, 5})
  {
    SearchFixture f;
    f.cutter.Use(type, 0);
    CDV_VrimUsb_Primera port;
    port.SetLog(f.log.Get());
    EXPECT_FALSE(port.FindDevice(&f.cutter)) << type;
    EXPECT_EQ(f.provider.m_Journal, Journal{"Printer 0F25:0040"}) << type;
    EXPECT_EQ(f.log.Lines(), Journal{"No devices found"}) << type;
  }
  SearchFixture f;
  f.cutter.Use(0, 0);
  f.provider.Present(kDV_SlotUsbPrinter, 0x0F25, 0x0040);
  CDV_VrimUsb_Primera port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
}

// The Primera row asks for its device by class constant; the brand's registration answers it.
TEST(PrimeraPort, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDevicePrimera>(EDV_VrimDeviceClass::Primera, RegisterPrimeraBrand, &cutter);
  ClearDeviceClasses();
}

}  // namespace primera_port_test

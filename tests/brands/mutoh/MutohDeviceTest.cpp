// The Mutoh device as the brand registers it, which the Mutoh family's rows make, its port's
// search on the port tests' recording transports, and the label of the Mutoh mat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/mutoh/internal/CDV_VrimDeviceMutoh.h"
#include "brands/mutoh/CDV_VrimMutohBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "brands/mutoh/internal/CDV_VrimCutter_Mutoh.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace mutoh_device_test {

using namespace devtest;

// Before the brand registers it no Mutoh device is made; after, the constant and the Mutoh family
// (a plotter sub-model, not a ValueCut) make the brand's device, with the family as its cutter.
TEST(MutohDevice, TheBrandRegistersTheDeviceTheFamilyMakes)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceMutoh>(EDV_VrimDeviceClass::Mutoh, RegisterMutohBrand, &cutter);
  CDV_VrimCutter_Mutoh mutoh;
  std::unique_ptr<CDV_VrimDevice> family(mutoh.CreateDevice());
  ASSERT_NE(dynamic_cast<CDV_VrimDeviceMutoh*>(family.get()), nullptr);
  EXPECT_EQ(family->m_pCutter, &mutoh);
  ClearDeviceClasses();
  ClearRegMarksClasses();
}

// The device's port tries the FTDI adapter as a serial port, the three printer ids, the CDC line
// and the FTDI adapter's own driver, and for a network connection the local network last.
TEST(MutohDevice, ThePortSearchesEachTransportInTurn)
{
  using Journal = std::vector<std::string>;
  const Journal usb = {"ComIO 0403:6001",   "Printer 0483:5448", "Printer 7447:5419",
                       "Printer 043D:01A4", "CDC 04D8:000A",     "Ftdi 0403:6001"};
  Journal network = usb;
  network.push_back("LocalNetwork");
  CDV_VrimDeviceMutoh device;
  EXPECT_EQ(porttest::FailedSearchJournal(device.m_Port, 0), usb);
  EXPECT_EQ(porttest::FailedSearchJournal(device.m_Port, 5), network);
}

// The mat view's own table has no Mutoh row: the Mutoh mat's label is the brand's registration.
TEST(MutohDevice, TheBrandRegistersTheMatsLabel)
{
  ASSERT_TRUE(RegisterMutohBrand());
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimMutohMatLogo), "Mutoh");
  ClearDeviceClasses();
  ClearRegMarksClasses();
}

}  // namespace mutoh_device_test

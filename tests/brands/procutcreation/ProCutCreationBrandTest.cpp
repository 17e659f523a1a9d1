// The ProCut Creation cutter's port object on the port tests' recording transports, and the
// brand's registration of its device and of the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/procutcreation/internal/CDV_VrimDeviceProCutCreation.h"
#include "brands/procutcreation/CDV_VrimProCutCreationBrand.h"
#include "brands/procutcreation/internal/CDV_VrimProCutCreationPort.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/ports/PortTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace procutcreation_brand_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The port tries its CDC id, for a printer-queue connection the printer class by five ids, the
// FTDI adapter as a serial port, the CH340 adapter and its own id through the system's USB driver
// and the FTDI adapter through libftdi, and for a network connection the local network last; a
// machine found ends the search there.
TEST(ProCutCreationPort, TheSearchTriesEachIdInTurn)
{
  const Journal usb = {"CDC 03EB:6124",     "Printer 03EB:6124", "Printer 7447:5419", "Printer 0483:5750",
                       "Printer 043D:01A4", "Printer 1A86:7523", "ComIO 0403:6001",   "IOKit 1A86:7523",
                       "IOKit 03EB:6124",   "Ftdi 0403:6001"};
  const Journal network = {"CDC 03EB:6124",   "ComIO 0403:6001", "IOKit 1A86:7523",
                           "IOKit 03EB:6124", "Ftdi 0403:6001",  "LocalNetwork"};
  SearchFixture queue;
  queue.cutter.Use(4, 0);
  CDV_VrimUsb_ProCutCreation queuePort;
  EXPECT_FALSE(queuePort.FindDevice(&queue.cutter));
  EXPECT_EQ(queue.provider.m_Journal, usb);
  SearchFixture net;
  net.cutter.Use(5, 0);
  CDV_VrimUsb_ProCutCreation netPort;
  EXPECT_FALSE(netPort.FindDevice(&net.cutter));
  EXPECT_EQ(net.provider.m_Journal, network);

  SearchFixture f;
  f.cutter.Use(4, 0);
  f.provider.Present(kDV_SlotUsbPrinter, 0x0483, 0x5750);
  CDV_VrimUsb_ProCutCreation port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal,
            (Journal{"CDC 03EB:6124", "Printer 03EB:6124", "Printer 7447:5419", "Printer 0483:5750"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
}

// The brand's registration gives the class constant its device and the mat its label.
TEST(ProCutCreationBrand, RegistersTheDeviceAndTheMatLabel)
{
  ClearDeviceClasses();
  TestCutter cutter;
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::ProCutCreation, &cutter)),
            nullptr);
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimProCutCreationMatLogo), "");
  ASSERT_TRUE(RegisterProCutCreationBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::ProCutCreation, &cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceProCutCreation*>(device.get()), nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimProCutCreationMatLogo), "ProCut Creation");
  ClearDeviceClasses();
}

}  // namespace procutcreation_brand_test

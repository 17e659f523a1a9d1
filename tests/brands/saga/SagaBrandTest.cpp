// The Saga machines' port object on the port tests' recording transports, and the brand's
// registration of its device and of the mat's label, which the mat view's own table no longer
// holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/saga/machine/CDV_VrimDeviceSaga.h"
#include "brands/saga/CDV_VrimSagaBrand.h"
#include "brands/saga/internal/CDV_VrimSagaPort.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace saga_brand_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The port tries, for a network connection, the local network first, then its two ids through
// the system's USB driver, its serial id and the printer class with its own id and the CH340
// adapter's; its log names the search and says when it found nothing.
TEST(SagaPort, TheSearchTriesEachIdInTurn)
{
  const Journal usb = {"IOKit 0483:5537", "IOKit 0483:5750", "ComIO 4348:5537", "Printer 0483:5750",
                       "Printer 1A86:7523"};
  Journal network = {"LocalNetwork"};
  network.insert(network.end(), usb.begin(), usb.end());
  CDV_VrimUsb_Saga search;
  EXPECT_EQ(FailedSearchJournal(search, 0), usb);
  EXPECT_EQ(FailedSearchJournal(search, 5), network);

  SearchFixture failed;
  failed.cutter.Use(0, 0);
  CDV_VrimUsb_Saga logged;
  logged.SetLog(failed.log.Get());
  EXPECT_FALSE(logged.FindDevice(&failed.cutter));
  EXPECT_EQ(failed.log.Lines(), (Journal{"FindDevice", "Could not find device"}));

  // The CH340 adapter's id, tried last, finds a machine behind the printer class.
  SearchFixture f;
  f.cutter.Use(0, 0);
  f.provider.Present(kDV_SlotUsbPrinter, 0x1A86, 0x7523);
  CDV_VrimUsb_Saga port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, usb);
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotUsbPrinter));
}

// The mark server's local record answers without a contact; without a cutter the search logs
// that there is none.
TEST(SagaPort, TheLocalServerAnswersWithoutContact)
{
  SearchFixture f;
  f.cutter.Use(10);
  CDV_VrimDevicePort& server = f.cutter.m_pSettings->GetPortForLastConnection(10);
  server.Reset(kVrimPortLocalServer);
  server.m_nPort = 9101;
  CDV_VrimUsb_Saga port;
  port.SetLog(f.log.Get());
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_TRUE(f.provider.m_Journal.empty());
  ASSERT_NE(port.GetTransport(kDV_SlotLocalServer), nullptr);
  EXPECT_EQ(port.GetTransport(kDV_SlotLocalServer)->m_Port.m_nPort, 9101);
  EXPECT_EQ(f.log.Lines(), Journal{"FindDevice"});

  SearchFixture g;
  CDV_VrimUsb_Saga none;
  none.SetLog(g.log.Get());
  EXPECT_FALSE(none.FindDevice(nullptr));
  EXPECT_EQ(g.log.Lines(), (Journal{"FindDevice", "No Cutter"}));
}

// The brand's registration gives the class constant its device, whose port object is the Saga
// search, and the mat its label.
TEST(SagaBrand, RegistersTheDeviceAndTheMatLabel)
{
  ClearMatBrands();
  std::string label;
  EXPECT_FALSE(FindRegisteredMatLabel(83, label));
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(83), "");
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceSaga>(EDV_VrimDeviceClass::Saga, RegisterSagaBrand, &cutter);
  std::unique_ptr<CDV_VrimDevice> made(CreateDeviceOfClass(EDV_VrimDeviceClass::Saga, &cutter));
  auto* device = dynamic_cast<CDV_VrimDeviceSaga*>(made.get());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_pPort, &device->m_Port);
  ASSERT_TRUE(FindRegisteredMatLabel(kVrimSagaMatLogo, label));
  EXPECT_EQ(label, "Saga");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(83), "Saga");
  // The same registration again is taken.
  EXPECT_TRUE(RegisterSagaBrand());
}

}  // namespace saga_brand_test

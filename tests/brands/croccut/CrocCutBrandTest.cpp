// The Croc-Cut cutter's port object on the port tests' recording transports, and the brand's
// registration of its device and of the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/croccut/CDV_VrimCrocCutBrand.h"
#include "brands/croccut/internal/CDV_VrimCrocCutPort.h"
#include "brands/croccut/internal/CDV_VrimDeviceCrocCut.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace croccut_brand_test {

using namespace porttest;
using Journal = std::vector<std::string>;

// The port tries, for a network connection, the local network first, then its two ids through
// the system's USB driver, its serial id and the printer class; its log names the search and says
// when it found nothing.
TEST(CrocCutPort, TheSearchTriesEachIdInTurn)
{
  const Journal usb = {"IOKit 0483:5537", "IOKit 0483:5750", "ComIO 4348:5537", "Printer 0483:5750"};
  Journal network = {"LocalNetwork"};
  network.insert(network.end(), usb.begin(), usb.end());
  struct Case
  {
    int32_t type;
    Journal journal;
  };
  for (const Case& c : {Case{0, usb}, Case{5, network}})
  {
    SearchFixture f;
    f.cutter.Use(c.type, 0);
    CDV_VrimUsb_CrocCut port;
    port.SetLog(f.log.Get());
    EXPECT_FALSE(port.FindDevice(&f.cutter)) << c.type;
    EXPECT_EQ(f.provider.m_Journal, c.journal) << c.type;
    EXPECT_EQ(f.log.Lines(), (Journal{"FindDevice", "Could not find device"})) << c.type;
  }
  SearchFixture f;
  f.cutter.Use(0, 0);
  f.provider.Present(kDV_SlotSerial, 0x4348, 0x5537);
  CDV_VrimUsb_CrocCut port;
  ASSERT_TRUE(port.FindDevice(&f.cutter));
  EXPECT_EQ(f.provider.m_Journal, (Journal{"IOKit 0483:5537", "IOKit 0483:5750", "ComIO 4348:5537"}));
  EXPECT_EQ(port.GetActiveSlot(), int(kDV_SlotSerial));
}

// The brand's registration gives the class constant its device and the mat its label.
TEST(CrocCutBrand, RegistersTheDeviceAndTheMatLabel)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceCrocCut>(EDV_VrimDeviceClass::CrocCut, RegisterCrocCutBrand, &cutter);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimCrocCutMatLogo), "Croc-Cut");
}

}  // namespace croccut_brand_test

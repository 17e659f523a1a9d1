// The MyCut device's scan step by the mark mode, its port object on the port tests' recording
// transports, and the brand's registration of the device and of the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/mycut/machine/CDV_VrimDeviceMyCut.h"
#include "brands/mycut/CDV_VrimMyCutBrand.h"
#include "brands/mycut/internal/CDV_VrimMyCutPort.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace mycut_brand_test {

using Journal = std::vector<std::string>;

// The scan step sends the mark search only when the machine's sensor reads the marks.
TEST(MyCutDevice, ScanFollowsTheMarkMode)
{
  devtest::RunFixture f;
  devtest::PlaceMarks(f.m_Cutter.m_Settings.m_Marks);
  devtest::CapturePort port;
  port.m_bOpen = true;
  CDV_VrimDeviceMyCut device;
  device.m_pCutter = &f.m_Cutter;
  device.m_pPort = &port;
  device.SetUseRegMarks(true);
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 0x1;
  EXPECT_TRUE(device.ScanRegMarks(nullptr));
  EXPECT_TRUE(port.m_vWrites.empty());
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  EXPECT_TRUE(device.ScanRegMarks(nullptr));
  EXPECT_EQ(port.Taken().substr(0, 4), "TB25");
  device.m_pPort = nullptr;
}

// The port tries the FTDI adapter and its own serial id, its three ids through the system's USB
// driver and the printer class, and for a network connection the local network last.
TEST(MyCutPort, TheSearchTriesEachIdInTurn)
{
  const Journal usb = {"ComIO 0403:6001", "ComIO 0403:5740",   "IOKit 0483:5448",   "IOKit 0483:5740",
                       "IOKit 0483:5750", "Printer 0483:5448", "Printer 0483:5740", "Printer 0483:5750"};
  Journal network = usb;
  network.push_back("LocalNetwork");
  porttest::ExpectFailedSearches<CDV_VrimUsb_MyCut>({{0, 0, usb}, {5, 0, network}});
}

// The brand's registration gives the class constant its device and the mat its label.
TEST(MyCutBrand, RegistersTheDeviceAndTheMatLabel)
{
  porttest::TestCutter cutter;
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimMyCutMatLogo), "");
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceMyCut>(EDV_VrimDeviceClass::MyCut, RegisterMyCutBrand, &cutter);
  ClearDeviceClasses();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimMyCutMatLogo), "MyCut");
}

}  // namespace mycut_brand_test

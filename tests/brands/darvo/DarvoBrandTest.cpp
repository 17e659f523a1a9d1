// The Darvo device's scan step by the scan flag, the port it searches with on the port tests'
// recording transports, and the brand's registration of the device and the mat's label. The
// device's streams stay in the marked-area devices' tables of tests/devices/families, which make
// every device of that shape.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/darvo/CDV_VrimDarvoBrand.h"
#include "brands/darvo/internal/CDV_VrimDeviceDarvo.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"
#include "support/EditionAnswers.h"

namespace darvo_brand_test {

using namespace devtest;
using Journal = std::vector<std::string>;

namespace {

// A Darvo whose machine finds no marks.
class FailingDarvo : public CDV_VrimDeviceDarvo
{
public:
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override
  {
    (void)marks;
    ++m_nSearches;
    return false;
  }
  int m_nSearches = 0;
};

}  // namespace

TEST(DarvoDevice, ScanStepFollowsTheScanFlagAndFailsWithTheSearch)
{
  RunFixture f;
  FailingDarvo device;
  device.m_pCutter = &f.m_Cutter;
  RecordingProgress progress;
  device.SetUseRegMarks(true);
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 0;
  EXPECT_TRUE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 0);
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 0x1;
  EXPECT_FALSE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 1);
  EXPECT_EQ(progress.m_vEvents, (std::vector<std::string>{"status 1298", "cancel on"}));
  device.SetUseRegMarks(false);
  EXPECT_TRUE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 1);
  device.m_pPort = nullptr;
}

// The device's port tries the FTDI adapter as a serial port, the three printer ids, the CDC line
// and the FTDI adapter's own driver, and for a network connection the local network last.
TEST(DarvoDevice, ThePortSearchesEachTransportInTurn)
{
  const Journal usb = {"ComIO 0403:6001",   "Printer 0483:5448", "Printer 7447:5419",
                       "Printer 043D:01A4", "CDC 04D8:000A",     "Ftdi 0403:6001"};
  Journal network = usb;
  network.push_back("LocalNetwork");
  CDV_VrimDeviceDarvo device;
  EXPECT_EQ(porttest::FailedSearchJournal(device.m_Port, 0), usb);
  EXPECT_EQ(porttest::FailedSearchJournal(device.m_Port, 5), network);
}

// Before the brand registers them there is no Darvo device and no Darvo label; after, the class
// constant makes the brand's device and the mat shows the label.
TEST(DarvoBrand, RegistersTheDeviceAndTheMatLabel)
{
  ClearDeviceClasses();
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::Darvo, nullptr)), nullptr);
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimDarvoMatLogo), "");
  ASSERT_TRUE(RegisterDarvoBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::Darvo, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceDarvo*>(device.get()), nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimDarvoMatLogo), "Darvo");
  ClearDeviceClasses();
}

// An installation for the brand (install descriptor "darvo") is brand 2: its supported list
// builds the Darvo and Morvik families, and its lists keep every code.
TEST(DarvoBrand, RegistersItsEdition)
{
  ASSERT_TRUE(RegisterDarvoBrand());
  EXPECT_EQ(vrimtest::EditionAnswers("darvo"), "brand 2, builds darvo morvik, every code");
}

}  // namespace darvo_brand_test

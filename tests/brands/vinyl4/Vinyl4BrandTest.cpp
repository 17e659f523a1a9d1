// The Vinyl4 device as the brand registers it (its mark search by model and orientation, its
// connection test), its port object on the port tests' recording transports, and the brand's
// registration of the device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/vinyl4/internal/CDV_VrimDeviceVinyl4.h"
#include "brands/vinyl4/CDV_VrimVinyl4Brand.h"
#include "brands/vinyl4/internal/CDV_VrimVinyl4Port.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/families/FamilyTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace vinyl4_brand_test {

using namespace devtest;
using Journal = std::vector<std::string>;

namespace {

// The Vinyl4 device the catalogue's rows ask for by class constant, which the brand registers.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeVinyl4(CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterVinyl4Brand();
  return MakeDevice("CDV_VrimDeviceVinyl4", cutter, port);
}

void ExpectedMarks(CDV_VrimRegMarksBase& marks)
{
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
}

}  // namespace

TEST(Vinyl4Device, BusinessSearchIsPaddedWithBlanks)
{
  RunFixture f;
  ExpectedMarks(f.m_Cutter.m_Settings.m_Marks);
  f.m_Cutter.m_Settings.m_nHomeX = 50;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  CapturePort port;
  port.m_bOpen = true;
  f.m_Cutter.m_nSubModelIndex = 5;  // "V4-B720 Business"
  auto device = MakeVinyl4(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  device->m_pDocument = &f.m_Document;
  EXPECT_TRUE(device->SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
  EXPECT_EQ(port.Taken(), "TB25,8000,6000;CT1;" + std::string(1024, ' ') + "\r\n");
  EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeX, 0);
  // 64-byte packets 20 ms apart, then the 50 pauses of 50 ms of the machine's search.
  const std::vector<uint64_t> pauses = f.m_Clock.GetPauseLengths();
  ASSERT_EQ(pauses.size(), 16u + 50u);
  EXPECT_EQ(std::vector<uint64_t>(pauses.begin(), pauses.begin() + 16), std::vector<uint64_t>(16, 20));
  EXPECT_EQ(std::vector<uint64_t>(pauses.begin() + 16, pauses.end()), std::vector<uint64_t>(50, 50));

  // Written to a plot file, the line end is left out.
  std::string written;
  device->m_pPlotFile = std::make_unique<PlotFileStandIn>(&written);
  device->SearchMarks(&f.m_Cutter.m_Settings.m_Marks);
  device->m_pPlotFile.reset();
  EXPECT_EQ(written, "TB25,8000,6000;CT1;" + std::string(1024, ' '));
}

TEST(Vinyl4Device, HobbySearchOnAVerticalDocument)
{
  RunFixture f;
  ExpectedMarks(f.m_Cutter.m_Settings.m_Marks);
  f.m_Document.m_nOrientation = kVrimOrientationVertical;
  CapturePort port;
  port.m_bOpen = true;
  f.m_Cutter.m_nSubModelIndex = 0;
  auto device = MakeVinyl4(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  device->m_pDocument = &f.m_Document;
  EXPECT_TRUE(device->SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
  EXPECT_EQ(port.Taken(), "TB25,6000,8000;CT1;\n");
  EXPECT_TRUE(device->ReadMarks(nullptr));
}

TEST(Vinyl4Device, ConnectionTestWritesFourTimes)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeVinyl4(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->TestConnection(&f.m_Document));
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"IN;", "PU0,500;", "PU0,0;", "PG;"}));
  EXPECT_EQ(f.m_Clock.GetPauseLengths().back(), 1000u);
  EXPECT_EQ(port.GetLog(), nullptr);

  CapturePort absent;
  absent.m_bFind = false;
  auto missing = MakeVinyl4(&f.m_Cutter, absent);
  EXPECT_FALSE(missing->TestConnection(&f.m_Document));
  EXPECT_EQ(missing->m_nLastError, kVrimDeviceNotFound);
  EXPECT_TRUE(absent.m_vWrites.empty());
}

// The port tries the FTDI adapter as a serial port, the shop's id through the system's USB driver,
// its printer id, the CDC line and the FTDI adapter's own driver, and for a network connection the
// local network last.
TEST(Vinyl4Port, TheSearchTriesEachTransportInTurn)
{
  const Journal usb = {"ComIO 0403:6001", "IOKit 0483:5448", "Printer 0483:5750", "CDC 04D8:000A", "Ftdi 0403:6001"};
  Journal network = usb;
  network.push_back("LocalNetwork");
  CDV_VrimUsb_Vinyl4 port;
  EXPECT_EQ(porttest::FailedSearchJournal(port, 0), usb);
  EXPECT_EQ(porttest::FailedSearchJournal(port, 5), network);
}

// Before the brand registers it no Vinyl4 device is made; after, the class constant makes the
// brand's device.
TEST(Vinyl4Brand, RegistersTheDevice)
{
  porttest::TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceVinyl4>(EDV_VrimDeviceClass::Vinyl4, RegisterVinyl4Brand, &cutter);
  ClearDeviceClasses();
}

}  // namespace vinyl4_brand_test

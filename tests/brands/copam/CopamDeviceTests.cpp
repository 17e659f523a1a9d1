// The Copam device as the brand registers it (its stream and finish, its own mark search, the cross
// around the offset point, the start and origin), the port it searches with, and the brand's
// registration of the device and the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/copam/CDV_VrimCopamBrand.h"
#include "brands/copam/internal/CDV_VrimDeviceCopam.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/FamilyTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace copam_device_tests {

using namespace devtest;
using Journal = std::vector<std::string>;

namespace {

// A Copam device of the cutter on the capture port (the brand's registration is the last test's).
std::unique_ptr<CDV_VrimDeviceHpgl> MakeCopam(CDV_VrimCutter* cutter, CapturePort& port)
{
  return MakeDeviceOn<CDV_VrimDeviceCopam>(cutter, port);
}

}  // namespace

TEST(CopamDevice, StreamAndFinish)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeCopam(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_nPacketSize, 64);
  EXPECT_EQ(device->m_nPacketPauseMs, 10u);
  EXPECT_TRUE(device->HasStatusChannel());
  // Before any header the finish writes nothing but clears the saved point.
  device->m_nSavedX = 5;
  device->Finish(1);
  EXPECT_TRUE(port.m_vWrites.empty());
  EXPECT_EQ(device->m_nSavedX, 0);
  device->Initialize();
  device->MoveTo(10, 10);
  device->LineTo(20, 10);
  device->AppendFooter();
  device->Flush();
  device->Finish(1);
  EXPECT_EQ(port.Taken(), "IN;PA;PU;PU10,10;PD20,10;!PG;PU0,0;PG;");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  // Flag 2 keeps the head position and ends with "PG;" after what is pending.
  ClearTaken(port);
  device->m_strCommands = "PU7,7;";
  device->Finish(2);
  EXPECT_EQ(port.Taken(), "PU7,7;PG;");
  EXPECT_EQ(device->m_nSavedX, device->m_nHeadX);
  EXPECT_EQ(device->m_nSavedY, device->m_nHeadY);
}

TEST(CopamDevice, MarkSearchByOrientationWithoutWait)
{
  struct Case
  {
    int orientation;
    const char* command;
  };
  for (const Case& c :
       {Case{kVrimOrientationVertical, "TB25,8000,6000;CT1;"}, Case{kVrimOrientationHorizontal, "TB25,6000,8000;CT1;"}})
  {
    RunFixture f;
    CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
    marks.SetExpectedMark(1, 1000, 1000);
    marks.SetExpectedMark(2, 9000, 1000);
    marks.SetExpectedMark(4, 9000, 7000);
    f.m_Cutter.m_Settings.m_nHomeY = 40;
    f.m_Document.m_nOrientation = c.orientation;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeCopam(&f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    EXPECT_TRUE(device->SearchMarks(&marks));
    EXPECT_EQ(port.Taken(), c.command);
    EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeY, 0);
    EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
    EXPECT_TRUE(device->ReadMarks(nullptr));
  }
}

TEST(CopamDevice, CrossStaysAtTheOffsetCentre)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeCopam(&f.m_Cutter, port);
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(), "PU300,500;PD700,500;PU500,300;PD500,700;PU500,500;");
  EXPECT_EQ(device->m_nCrossX, 500);
  EXPECT_EQ(device->m_nHeadX, 500);
  EXPECT_EQ(device->m_nHeadY, 500);
}

TEST(CopamDevice, StartIsFlushedAndOriginTakesTheLaserOffsetWithMarks)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeCopam(&f.m_Cutter, port);
  device->m_bBuffered = true;
  device->MoveToStart(100, 200);
  EXPECT_EQ(port.Taken(), "PU100,200;");
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = 40;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, 0);
  device->SetUseRegMarks(true);
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, -30);
  EXPECT_EQ(device->m_nOriginY, -40);
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
}

// The device's port looks for the local network on a network connection, for the FTDI adapter as
// a serial port on a serial one, and on USB for it twice as a serial port, then through the FTDI
// driver.
TEST(CopamBrand, TheDevicesPortSearchesByTheConnection)
{
  const struct
  {
    int32_t type;
    Journal journal;
  } cases[] = {
      {0, {"ComIO 0403:6001", "ComIO 0403:6001", "Ftdi 0403:6001"}},
      {1, {"ComIO 0403:6001"}},
      {5, {"LocalNetwork"}},
  };
  for (const auto& c : cases)
  {
    CDV_VrimDeviceCopam device;
    EXPECT_EQ(porttest::FailedSearchJournal(device.m_Port, c.type), c.journal) << c.type;
  }
}

// Before the brand registers them there is no Copam device and no Copam label; after, the class
// constant makes the brand's device and the mat shows the label.
TEST(CopamBrand, RegistersTheDeviceAndTheMatLabel)
{
  porttest::TestCutter cutter;
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimCopamMatLogo), "");
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceCopam>(EDV_VrimDeviceClass::Copam, RegisterCopamBrand, &cutter);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimCopamMatLogo), "Copam");
  ClearDeviceClasses();
}

}  // namespace copam_device_tests

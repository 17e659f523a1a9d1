// The Pelliton device: DMPL with doubled pen-up moves, the "TC" switch to plain HP-GL, the
// calibration values, the mark command before each copy and the finish (made by class name, as
// the family's row asks for it: the brand registers it); its port's search on the port tests'
// recording transports, and the brand's registration of the device and the mat's label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>

#include "brands/pelliton/internal/CDV_VrimDevicePelliton.h"
#include "brands/pelliton/CDV_VrimPellitonBrand.h"
#include "brands/pelliton/internal/CDV_VrimPellitonPort.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/FamilyTestSupport.h"
#include "devices/ports/PortTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "support/EditionAnswers.h"

namespace pelliton_device_tests {

using namespace devtest;

namespace {

// The Pelliton device as its row makes it, by class name: the brand registers it.
std::unique_ptr<CDV_VrimDeviceHpgl> MakePelliton(CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterPellitonBrand();
  return MakeDevice("CDV_VrimDevicePelliton", cutter, port);
}

}  // namespace

TEST(PellitonDevice, ConnectionsOpenByModel)
{
  struct Case
  {
    int64_t subModel;
    int64_t unitsPerInch;
    const char* opening;
    int64_t packet;
  };
  // The DMPL start names the step of the units the model writes: "EC1" 0.001 in for 1000 to the
  // inch, "ECN" 0.025 mm for 1016; the UQD720's 800 keep the family's "EC1".
  for (const Case& c : {Case{1, 800, ";:H A L0 EC1 U;U;", 64}, Case{0, 1016, ";:H A L0 ECN U;U;", 64},
                        Case{0, 1000, ";:H A L0 EC1 U;U;", 64}, Case{3, 1016, "IN;PA;PU;", 1024}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    f.m_Cutter.m_Settings.m_nUnitsPerInchX = f.m_Cutter.m_Settings.m_nUnitsPerInchY = c.unitsPerInch;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakePelliton(&f.m_Cutter, port);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->m_nCrossOffsetX, 500);
    EXPECT_EQ(device->m_nPacketPauseMs, 20u);
    device->Initialize();
    device->Flush();
    EXPECT_EQ(port.Taken(), c.opening) << c.subModel;
    EXPECT_EQ(device->m_nPacketSize, c.packet) << c.subModel;
  }
}

TEST(PellitonDevice, PenUpMovesAreSentTwice)
{
  struct Case
  {
    int64_t subModel;
    bool marks;
    const char* text;
  };
  for (const Case& c : {Case{1, false, "U100,200;U100,200;D300,200;"}, Case{1, true, "M100,200 M100,200 K300,200 "},
                        Case{3, true, "PU100,200;PU100,200;PD300,200;"}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakePelliton(&f.m_Cutter, port);
    device->SetUseRegMarks(c.marks);
    device->MoveTo(100, 200);
    device->LineTo(300, 200);
    device->Flush();
    EXPECT_EQ(port.Taken(), c.text) << c.subModel << " " << c.marks;
  }
}

TEST(PellitonDevice, CalibrationValuesInMillimetresInOneWrite)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakePelliton(&f.m_Cutter, port);
  EXPECT_TRUE(device->SendCalibrationValues(1016, 508));
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"$A,-25.40;$B,12.70;$$"}));
}

TEST(PellitonDevice, MarkCommandBeforeEachCopy)
{
  struct Case
  {
    int orientation;
    const char* text;
  };
  for (const Case& c : {Case{kVrimOrientationHorizontal, "U U0,0, D0,0,0,80 I8000,6400 GP; "},
                        Case{kVrimOrientationVertical, "U U0,0, D0,0,0,80 I6400,8000 GP; "}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = 0;
    f.m_Cutter.m_Settings.m_nMarkMode = 2;
    f.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1.0, 2.0, 11.0, 10.0);
    f.m_Document.m_nOrientation = c.orientation;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakePelliton(&f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    EXPECT_TRUE(device->BeforeSendCommands(nullptr));
    EXPECT_TRUE(port.m_vWrites.empty());
    device->SetUseRegMarks(true);
    EXPECT_TRUE(device->BeforeSendCommands(nullptr));
    EXPECT_EQ(port.Taken(), c.text);
  }
}

TEST(PellitonDevice, FinishTexts)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 1;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakePelliton(&f.m_Cutter, port);
  device->m_bHeaderSent = true;
  device->m_nSavedX = 9;
  device->Finish(0x401);
  EXPECT_TRUE(port.m_vWrites.empty());
  EXPECT_EQ(device->m_nSavedX, 0);
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  device->Finish(1);
  EXPECT_EQ(port.Taken(), "U0,0 @");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  ClearTaken(port);
  device->AppendFooter();
  device->Flush();
  EXPECT_EQ(port.Taken(), " @;");
}

TEST(PellitonDevice, TcScanSearchesWithTheMachineAndSkipsWithoutMarkSet)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 3;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakePelliton(&f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  device->SetUseRegMarks(true);
  RecordingProgress progress;
  EXPECT_TRUE(device->ScanRegMarks(&progress));
  EXPECT_EQ(port.Taken(), "TB25,6000,8000;CT1;");
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1298}));
  ClearTaken(port);
  f.m_Cutter.m_Settings.m_bHasMarks = false;
  EXPECT_TRUE(device->ScanRegMarks(&progress));
  EXPECT_TRUE(port.m_vWrites.empty());
}

// The port tries, over USB, the TC's serial id only for the TC (sub-model 3), then the FTDI adapter
// and the serial id; for a serial connection both as serial ports; for a network connection the
// local network.
TEST(PellitonPort, TheSearchTriesEachTransportInTurn)
{
  porttest::ExpectFailedSearches<CDV_VrimUsb_Pelliton>({
      {0, 0, {"Ftdi 0403:6001", "ComIO 0483:5740"}},
      {0, 3, {"ComIO 0483:5740", "Ftdi 0403:6001", "ComIO 0483:5740"}},
      {1, 0, {"ComIO 0403:6001", "ComIO 0483:5740"}},
      {5, 0, {"LocalNetwork"}},
  });
}

// The brand's registration gives the class constant its device and the mat its label.
TEST(PellitonBrand, RegistersTheDeviceAndTheMatLabel)
{
  ClearDeviceClasses();
  porttest::TestCutter cutter;
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::Pelliton, &cutter)), nullptr);
  ASSERT_TRUE(RegisterPellitonBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::Pelliton, &cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDevicePelliton*>(device.get()), nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(47), "Pelliton");
  ClearDeviceClasses();
}

// An installation for the brand (install descriptor "pelliton") is brand 4: its supported list
// builds the Pelliton, Plotter Generic and Strandel families, and its lists keep every code.
TEST(PellitonBrand, RegistersItsEdition)
{
  ASSERT_TRUE(RegisterPellitonBrand());
  EXPECT_EQ(vrimtest::EditionAnswers("pelliton"), "brand 4, builds pelliton plottergeneric strandel, every code");
}

}  // namespace pelliton_device_tests

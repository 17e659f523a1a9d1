// The Roland device (CAMM-GL in PJL), the Marsh device and the mark steps of the family devices.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "devices/hpgl/CDV_VrimDeviceRoland.h"
#include "support/DeviceClassNames.h"

namespace roland_marsh_tests {

using namespace devtest;

namespace {

const char kPrologue[] =
    "\x1b" "E" "\x1b" "%-12345X@PJL RESET\n@PJL SET CAMMGL3 = !FS,ON\n@PJL SET CUTQUALITY = 0\n";
const char kEnter[] = "@PJL ENTER LANGUAGE = CAMMGL3\n;";
const char kEpilogue[] = "\n\x1b%-12345X@PJL RESET\n@PJL ENTER LANGUAGE = RESET\n";

class RolandUnderTest : public ScriptedDevice<CDV_VrimDeviceRoland>
{
public:
  using ScriptedDevice::ScriptedDevice;
};

}  // namespace

TEST(Roland, RunWithoutMarksHasNoCropMarkLine)
{
  RunFixture f;
  RolandUnderTest device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 10}, {20, 10}})); };
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  const std::string sent = device.m_Capture.Taken();
  EXPECT_EQ(sent, std::string(kPrologue) + kEnter + "IN;PA0,0;PU10,10;PD20,10;PU0,0;" + kEpilogue);
  EXPECT_EQ(sent.find("CROPMARK"), std::string::npos);
  // The prologue pause, then the end pauses.
  EXPECT_EQ(f.m_Clock.GetPauseLengths().front(), 100u);
}

TEST(Roland, CropMarkLineWithMarks)
{
  RunFixture f;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetSize(25.4);  // half a mark: 0.5 inch
  marks.SetMarkedArea(1.0, 2.0, 9.0, 7.0);
  marks.SetMarkType(3);
  RolandUnderTest device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  device.m_pDocument = &f.m_Document;  // vertical
  ASSERT_TRUE(device.BeginJob());
  EXPECT_EQ(device.m_Capture.Taken(),
            std::string(kPrologue) + "@PJL DO CROPMARK 508,508,7112,4064,4\n" + kEnter);
}

TEST(Roland, NoMarkSetIsCodeOne)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_bHasMarks = false;
  RolandUnderTest device(&f.m_Cutter);
  EXPECT_FALSE(device.BeginJob());
  EXPECT_EQ(device.m_nLastError, 1u);
}

TEST(Roland, SubModelNineSwapsAxesAndWritesTenths)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 9;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  RolandUnderTest device(&f.m_Cutter);
  device.m_bBuffered = false;
  device.Initialize();
  device.SetSpeedPressure(1, 25, 3, 0xffff);
  device.MoveTo(100, 200);
  EXPECT_EQ(device.m_Capture.Taken(), "VS2.5;PU200,100;");
  f.m_Cutter.m_nSubModelIndex = 0;
  RolandUnderTest other(&f.m_Cutter);
  other.m_bBuffered = false;
  other.Initialize();
  other.SetSpeedPressure(1, 25, 3, 0xffff);
  other.MoveTo(100, 200);
  EXPECT_EQ(other.m_Capture.Taken(), "VS25;!FS3;PU100,200;");
}

TEST(Roland, BladeOffsetSentOnceForTwoCutActions)
{
  RunFixture f;
  f.m_Cutter.m_Settings.GetCutTool(0)->m_dBladeOffset = 10.16;  // 0.254 mm
  RolandUnderTest device(&f.m_Cutter);
  device.SetActionCut();
  device.SetActionCut();
  EXPECT_EQ(device.m_strCommands.str(), "!ST1,254;");
  device.SetActionDraw();
  EXPECT_EQ(device.m_strCommands.str(), "!ST1,254;!ST0;");
  EXPECT_EQ(device.m_nCutAction, 2u);
}

// Every job resets the machine (ESC E in its prologue, "IN;" in its header), so every job, each tile
// of a tiled cut among them, tells the machine its blade offset again.
TEST(Roland, EveryJobThatResetsTheMachineSendsTheBladeOffset)
{
  RunFixture f;
  f.m_Cutter.m_Settings.GetCutTool(0)->m_dBladeOffset = 10.16;  // 0.254 mm
  RolandUnderTest device(&f.m_Cutter);
  for (int job = 0; job < 3; ++job)
  {
    ASSERT_TRUE(device.BeginJob());
    device.SetActionCut();
    device.SetActionCut();
    EXPECT_EQ(device.m_strCommands.str(), "!ST1,254;") << job;
    ASSERT_TRUE(device.BuildHeader());
    device.SetActionCut();
    EXPECT_EQ(device.m_strCommands.str(), "!ST1,254;IN;PA0,0;!ST1,254;") << job;
    device.m_strCommands.clear();
  }
}

TEST(Roland, TestConnection)
{
  RunFixture f;
  RolandUnderTest device(&f.m_Cutter);
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"IN;PA;", "PU2000,0;", "PU0,0;", "!PG;"}));
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{1000}));
}

TEST(Marsh, FinishWaitsTwoSecondsWhateverTheEndPause)
{
  RunFixture f;
  InstallDeviceClasses();
  CapturePort port;
  std::unique_ptr<CDV_VrimDevice> made(CreateDeviceOfClass(EDV_VrimDeviceClass::Marsh, &f.m_Cutter));
  auto* device = dynamic_cast<CDV_VrimDeviceHpgl*>(made.get());
  device->m_pPort = &port;
  device->m_nEndPauseMs = 500;
  device->m_bHeaderSent = true;
  device->Finish(1);
  EXPECT_EQ(port.Taken(), "U0,0 U F @ ");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  EXPECT_EQ(device->m_nCrossOffsetX, 500);
  EXPECT_EQ(device->m_nPacketSize, 64);
  EXPECT_EQ(device->m_nDialect, 1u);
}

TEST(Marsh, OriginSubtractsTheReferencePoint)
{
  RunFixture f;
  InstallDeviceClasses();
  g_PrintCutReferencePoint.Set(300, 400);
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::Marsh, &f.m_Cutter));
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, -300);
  EXPECT_EQ(device->m_nOriginY, -400);
  g_PrintCutReferencePoint.Set(0, 0);
}

// ---- mark steps

namespace {

std::unique_ptr<CDV_VrimDeviceFamily> MakeFamily(const char* name, CDV_VrimCutter* cutter, CapturePort& port)
{
  InstallDeviceClasses();
  auto* device = dynamic_cast<CDV_VrimDeviceFamily*>(vrimtest::CreateDeviceOfClassNamed(name, cutter));
  device->m_pPort = &port;
  return std::unique_ptr<CDV_VrimDeviceFamily>(device);
}

}  // namespace

TEST(MarkSteps, LiyuSearchTextByOrientation)
{
  for (int orientation : {kVrimOrientationVertical, kVrimOrientationHorizontal})
  {
    RunFixture f;
    f.m_Document.m_nOrientation = orientation;
    CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
    marks.SetExpectedMark(1, 1000, 1000);
    marks.SetExpectedMark(2, 9000, 1000);
    marks.SetExpectedMark(4, 9000, 7000);
    CapturePort port;
    auto device = MakeFamily("CDV_VrimDeviceLiyu", &f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    ASSERT_TRUE(device->SearchMarks(&marks));
    EXPECT_EQ(port.Taken(), orientation == kVrimOrientationVertical ? "TB25,8000,6000;CT1;\n" : "TB25,6000,8000;CT1;\n");
    EXPECT_EQ(f.m_Clock.GetPauseLengths(), std::vector<uint64_t>(50, 50));
  }
}

TEST(MarkSteps, OriginWithoutSensorMarks)
{
  RunFixture f;
  SetCalibrationOffsetX(120);
  SetCalibrationOffsetY(80);
  f.m_Cutter.m_Settings.m_nMarkMode = 1;
  CapturePort a, b;
  auto vevor = MakeFamily("CDV_VrimDeviceVevor", &f.m_Cutter, a);
  auto liyu = MakeFamily("CDV_VrimDeviceLiyu", &f.m_Cutter, b);
  vevor->m_pDocument = liyu->m_pDocument = &f.m_Document;
  vevor->AdjustRegMarksOrigin();
  liyu->AdjustRegMarksOrigin();
  EXPECT_EQ(vevor->m_nOriginX, 0);
  EXPECT_EQ(vevor->m_nOriginY, 0);
  EXPECT_EQ(liyu->m_nOriginX, -120);
  EXPECT_EQ(liyu->m_nOriginY, -80);
  SetCalibrationOffsetX(0);
  SetCalibrationOffsetY(0);
}

TEST(MarkSteps, MarkBasedOriginFromTheMarkedArea)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  f.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1.0, 2.0, 9.0, 10.0);
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;  // mat 12 x 12 inches
  CapturePort port;
  auto device = MakeFamily("CDV_VrimDeviceVevor", &f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  device->AdjustRegMarksOrigin();
  // (W - right, top) = (3, 2) inches.
  EXPECT_EQ(device->m_nOriginX, -3048);
  EXPECT_EQ(device->m_nOriginY, -2032);
}

TEST(MarkSteps, StrandelTransferBySubModel)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeFamily("CDV_VrimDeviceStrandel", &f.m_Cutter, port);
  device->ConfigureTransfer();
  EXPECT_EQ(device->m_nPacketSize, 64);
  EXPECT_EQ(device->m_nPacketPauseMs, 20u);
  EXPECT_FALSE(device->m_bBuffered);
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  device->SetUseRegMarks(true);
  EXPECT_TRUE(device->ScanRegMarks(nullptr));
  EXPECT_TRUE(port.m_vWrites.empty());  // no search outside sub-model 2
  f.m_Cutter.m_nSubModelIndex = 2;
  device->ConfigureTransfer();
  EXPECT_EQ(device->m_nPacketSize, 1024);
  EXPECT_EQ(device->m_nPacketPauseMs, 0u);
  EXPECT_TRUE(device->m_bBuffered);
}

TEST(MarkSteps, SensorStepSearchesAndAFailedSearchFailsTheStep)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  struct FailingSecabo : CDV_VrimDeviceSecabo
  {
    bool SearchMarks(CDV_VrimRegMarksBase*) override { return false; }
  };
  FailingSecabo failing;
  failing.m_pCutter = &f.m_Cutter;
  failing.SetUseRegMarks(true);
  RecordingProgress progress;
  EXPECT_FALSE(failing.ScanRegMarks(&progress));
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1298}));

  CapturePort port;
  auto vevor = MakeFamily("CDV_VrimDeviceVevor", &f.m_Cutter, port);
  vevor->SetUseRegMarks(true);
  vevor->m_pDocument = &f.m_Document;
  EXPECT_TRUE(vevor->ScanRegMarks(&progress));
  EXPECT_EQ(port.Taken(), "SC1;MN4;TB25;0,0;CT1;\n");
  progress.m_bCancelled = true;
  EXPECT_FALSE(vevor->ScanRegMarks(&progress));
}

}  // namespace roland_marsh_tests

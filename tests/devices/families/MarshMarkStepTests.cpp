// The Marsh device and the mark steps of the family devices.
#include <gtest/gtest.h>

#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceClassNames.h"

namespace marsh_mark_step_tests {

using namespace devtest;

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
  CapturePort port;
  auto liyu = MakeFamily("CDV_VrimDeviceLiyu", &f.m_Cutter, port);
  liyu->m_pDocument = &f.m_Document;
  liyu->AdjustRegMarksOrigin();
  EXPECT_EQ(liyu->m_nOriginX, -120);
  EXPECT_EQ(liyu->m_nOriginY, -80);
  SetCalibrationOffsetX(0);
  SetCalibrationOffsetY(0);
}

TEST(MarkSteps, StrandelTransferAndMarksByTheRecord)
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
  EXPECT_TRUE(port.m_vWrites.empty());  // no search where the machine's sensor reads no marks
  f.m_Cutter.m_Settings.m_bBufferedTransfer = true;
  device->ConfigureTransfer();
  EXPECT_EQ(device->m_nPacketSize, 1024);
  EXPECT_EQ(device->m_nPacketPauseMs, 0u);
  EXPECT_TRUE(device->m_bBuffered);
  // Where the machine's sensor reads the marks, the step searches them whatever the mark mode.
  f.m_Cutter.m_Settings.m_nMarkMode = 1;
  f.m_Cutter.m_Settings.m_bSensorReadsMarks = true;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
  device->m_pDocument = &f.m_Document;
  EXPECT_TRUE(device->ScanRegMarks(nullptr));
  EXPECT_EQ(port.Taken(), "TB25,6000,8000;CT1;\n");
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
}

}  // namespace marsh_mark_step_tests

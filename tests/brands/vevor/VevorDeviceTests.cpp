// The Vevor plotters' device: its stream in each of its three dialects, the pen command at each
// change of tool, the origin with and without the sensor's marks and the machine's mark search
// before each copy (the brand registers the device the Vevor row's models ask for).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/vevor/internal/CDV_VrimDeviceVevor.h"
#include "brands/vevor/CDV_VrimVevorBrand.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/FamilyTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace vevor_device_tests {

using namespace devtest;

namespace {

// The Vevor device as the row's models make it, by class constant: the brand registers it.
std::unique_ptr<CDV_VrimDeviceFamily> MakeVevor(CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterVevorBrand();
  auto* device = dynamic_cast<CDV_VrimDeviceFamily*>(CreateDeviceOfClass(EDV_VrimDeviceClass::Vevor, cutter));
  if (device)
    device->m_pPort = &port;
  return std::unique_ptr<CDV_VrimDeviceFamily>(device);
}

}  // namespace

TEST(VevorDevice, TheBrandRegistersItForItsClass)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceVevor>(EDV_VrimDeviceClass::Vevor, RegisterVevorBrand, &cutter);
  std::unique_ptr<CDV_VrimDevice> made(CreateDeviceOfClass(EDV_VrimDeviceClass::Vevor, &cutter));
  auto* device = dynamic_cast<CDV_VrimDeviceVevor*>(made.get());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_pPort, &device->m_Port);
  EXPECT_STREQ(device->GetRow().className, "CDV_VrimDeviceVevor");
}

// Sub-model 6 ends with "@;", 8 with "!PG;", every other opens with the DMPL start and pen 1.
TEST(VevorDevice, TheStreamOfEachDialect)
{
  const struct
  {
    int64_t subModel;
    const char* stream;
  } cases[] = {
      {6, "IN;PA;U10,10;D20,10;D20,20;@;U0,0;@;"},
      {8, "IN;PA;U10,10;D20,10;D20,20;!PG;U0,0;!PG;"},
      {0, ";:H A L0 ECN U SP1;U10,10;D20,10;D20,20; U @ @ U0,0; U @ @ "},
  };
  for (const auto& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeVevor(&f.m_Cutter, port);
    ASSERT_NE(device, nullptr);
    RunShortStream(*device);
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel;
    device->Close();
  }
}

TEST(VevorDevice, PenCommandsOncePerChange)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeVevor(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  CDV_VrimCutterSettingsToolData t0(nullptr, 0, kVrimToolCut), t1(nullptr, 1, kVrimToolCut);
  device->ApplyToolData(&t0);
  device->ApplyToolData(&t0);
  device->ApplyToolData(&t1);
  EXPECT_EQ(device->m_strCommands.str(), "SP1;SP2;");
  EXPECT_EQ(device->m_nLastTool, 1);
}

// Without the sensor's marks the origin stays where it is, whatever the calibration offsets.
TEST(VevorDevice, OriginWithoutSensorMarks)
{
  RunFixture f;
  SetCalibrationOffsetX(120);
  SetCalibrationOffsetY(80);
  f.m_Cutter.m_Settings.m_nMarkMode = 1;
  CapturePort port;
  auto device = MakeVevor(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  device->m_pDocument = &f.m_Document;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, 0);
  EXPECT_EQ(device->m_nOriginY, 0);
  SetCalibrationOffsetX(0);
  SetCalibrationOffsetY(0);
}

TEST(VevorDevice, MarkBasedOriginFromTheMarkedArea)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  f.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1.0, 2.0, 9.0, 10.0);
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;  // mat 12 x 12 inches
  CapturePort port;
  auto device = MakeVevor(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  device->m_pDocument = &f.m_Document;
  device->AdjustRegMarksOrigin();
  // (W - right, top) = (3, 2) inches.
  EXPECT_EQ(device->m_nOriginX, -3048);
  EXPECT_EQ(device->m_nOriginY, -2032);
}

// With the sensor's marks each copy begins with the machine's search; a cancelled run fails it.
TEST(VevorDevice, TheSensorStepSendsTheMachinesSearch)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  RecordingProgress progress;
  CapturePort port;
  auto device = MakeVevor(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  device->SetUseRegMarks(true);
  device->m_pDocument = &f.m_Document;
  EXPECT_TRUE(device->ScanRegMarks(&progress));
  EXPECT_EQ(port.Taken(), "SC1;MN4;TB25;0,0;CT1;\n");
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1298}));
  progress.m_bCancelled = true;
  EXPECT_FALSE(device->ScanRegMarks(&progress));
}

}  // namespace vevor_device_tests

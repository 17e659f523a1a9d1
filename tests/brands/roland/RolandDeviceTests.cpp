// The Roland device: CAMM-GL in PJL, its crop-mark line, the swapped axes of sub-model nine and
// the blade offset.
#include <gtest/gtest.h>

#include <memory>

#include "DeviceTestSupport.h"
#include "brands/roland/machine/CDV_VrimDeviceRoland.h"
#include "brands/roland/CDV_VrimRolandBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "support/DeviceRegistrationCheck.h"

namespace roland_tests {

using namespace devtest;

namespace {

// The escape is written in octal: "\x1bE" would read the E as one more hex digit.
const char kPrologue[] = "\033E\033%-12345X@PJL RESET\n@PJL SET CAMMGL3 = !FS,ON\n@PJL SET CUTQUALITY = 0\n";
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
  EXPECT_EQ(device.m_Capture.Taken(), std::string(kPrologue) + "@PJL DO CROPMARK 508,508,7112,4064,4\n" + kEnter);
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

// The brand registers the device under the constant the Roland, Gerber and Vinyl Express rows
// make.
TEST(Roland, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceRoland>(EDV_VrimDeviceClass::Roland, RegisterRolandBrand, &cutter);
  ClearDeviceClasses();
}

}  // namespace roland_tests

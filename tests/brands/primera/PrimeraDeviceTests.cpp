// The Primera device: the media record before each job, its own job path, the tool change and
// the speed commands.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "devices/hpgl/DeviceTestSupport.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "brands/primera/internal/CDV_VrimDevicePrimera.h"

namespace primera_device_tests {

using namespace devtest;

namespace {

using Device = ScriptedDevice<CDV_VrimDevicePrimera>;

// Used as the job script below: one straight cut along x, which the job test finds again in the
// output as "PD1000,0;".
void Line(CDV_VrimHpglCommandList& list)
{
  Put(list, MakePath({{0, 0}, {1000, 0}}));
}

// Appends value by value because the records hold zero bytes, at which a string built from a plain
// literal would end.
std::string Bytes(std::initializer_list<int> values)
{
  std::string text;
  for (int v : values)
    text += static_cast<char>(v);
  return text;
}

}  // namespace

TEST(PrimeraDevice, MediaRecordOfTheMatSize)
{
  struct Case
  {
    double width, height;
    std::string record;
  };
  // The rows differ in width alone, 12.0 against 12.5. That raises the low byte of the width from
  // 0xB0 to 0xE2 and the last byte by the same 0x32, from 0x0B to 0x3D.
  const Case cases[] = {
      {12.0, 12.0, Bytes({0x1B, 0x2A, 0x12, 0x0C, 0x40, 0x04, 0xB0, 0x04, 0xB0, 0, 0, 0, 0, 0, 0, 0x0B})},
      {12.5, 12.0, Bytes({0x1B, 0x2A, 0x12, 0x0C, 0x40, 0x04, 0xE2, 0x04, 0xB0, 0, 0, 0, 0, 0, 0, 0x3D})},
  };
  CDV_VrimDevicePrimera device;
  for (const Case& c : cases)
  {
    // One device serves both rows, so each call has to replace the previous record; appended bytes
    // would fail the second comparison.
    device.BuildMediaRecord(c.width, c.height);
    EXPECT_EQ(std::string(device.m_preamble.begin(), device.m_preamble.end()), c.record);
  }
}

TEST(PrimeraDevice, JobPathWritesTheRecordThenTheStream)
{
  RunFixture f;
  // The document's 12000 by 12000 must give the same record as 12.0 by 12.0 above.
  f.m_Document.m_nMatWidth = 12000;
  f.m_Document.m_nMatHeight = 12000;
  Device device(&f.m_Cutter);
  device.m_Script = Line;
  RecordingProgress progress;
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  const std::vector<std::string>& writes = device.m_Capture.m_vWrites;
  // Stops the test here on a short list, since the next lines index into it.
  ASSERT_GE(writes.size(), 3u);
  EXPECT_EQ(writes[0], Bytes({0x1B, 0x2A, 0x12, 0x0C, 0x40, 0x04, 0xB0, 0x04, 0xB0, 0, 0, 0, 0, 0, 0, 0x0B}));
  EXPECT_EQ(writes[1], "IN;");
  const std::string taken = device.m_Capture.Taken();
  // The after-cut goes home and ends the job; the settings' after-cut choice is not asked.
  EXPECT_EQ(taken.substr(taken.size() - 9), "PU0,0;EX;");
  EXPECT_NE(taken.find("PD1000,0;"), std::string::npos);
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003}));
  EXPECT_GE(device.m_Capture.m_nCloses, 1);
}

TEST(PrimeraDevice, MachineNotFoundOrPortClosedIsCodeNineteen)
{
  RunFixture f;
  Device absent(&f.m_Cutter);
  absent.m_Capture.m_bFind = false;
  EXPECT_FALSE(absent.SendJob(f.Run(), nullptr));
  EXPECT_EQ(absent.m_nLastError, 19u);
  // A fresh device, so the 19 checked below cannot be left over from the first failure. Here the
  // port is found but does not open, and the caller gets the same code.
  Device shut(&f.m_Cutter);
  shut.m_Capture.m_bOpenOk = false;
  EXPECT_FALSE(shut.SendJob(f.Run(), nullptr));
  EXPECT_EQ(shut.m_nLastError, 19u);
  EXPECT_TRUE(shut.m_Capture.m_vWrites.empty());
}

TEST(PrimeraDevice, SaveToFileStartsWithTheRecord)
{
  RunFixture f;
  f.m_Document.m_nMatWidth = 12000;
  f.m_Document.m_nMatHeight = 12000;
  Device device(&f.m_Cutter);
  device.m_Script = Line;
  CDV_Path path(f.m_Dir.File("job.txt"));
  device.SetOutputFile(&path);
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  // The output path was given as job.txt, but the job is read from job.plt: the device puts its
  // own extension on the name. Binary mode keeps the record's bytes unchanged.
  std::ifstream in(f.m_Dir.File("job.plt"), std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 19 is the 16 bytes of the record plus the three of "IN;".
  ASSERT_GE(content.size(), 19u);
  EXPECT_EQ(content.substr(0, 19),
            Bytes({0x1B, 0x2A, 0x12, 0x0C, 0x40, 0x04, 0xB0, 0x04, 0xB0, 0, 0, 0, 0, 0, 0, 0x0B}) + "IN;");
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
}

TEST(PrimeraDevice, ToolChangeLiftsThePenAndSpeedCommands)
{
  RunFixture f;
  CDV_VrimDevicePrimera device;
  CapturePort port;
  port.m_bOpen = true;
  device.m_pCutter = &f.m_Cutter;
  device.m_pPort = &port;
  device.MoveTo(0, 0);
  device.LineTo(10, 0);
  // Leaves the pen down at 10,10, the position the tool change then repeats in its lift,
  // "U10,10;".
  device.LineTo(10, 10);
  CDV_VrimCutterSettingsToolData tool(nullptr, 1, kVrimToolCut);
  tool.m_nUpSpeed = 4;
  tool.m_nSpeed = 5;
  tool.m_nPressure = 6;
  device.ApplyToolData(&tool);
  EXPECT_EQ(port.Taken(), "PU0,0;PD10,0;PD10,10;U10,10;SP2;");
  port.m_vWrites.clear(), port.m_vTaken.clear();
  // With software speed still off, neither this call nor the tool change above writes a speed.
  device.SetSpeedPressure(1, 2, 3, 3);
  EXPECT_TRUE(port.m_vWrites.empty());
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  // Now the first two values go out as "US1;VS2;" and the pressures are not written. The tool
  // change sends its own 4, 5 and 6 after the lift and "SP2;", with the pressure as "!FS6;".
  device.SetSpeedPressure(1, 2, 3, 3);
  device.ApplyToolData(&tool);
  EXPECT_EQ(port.Taken(), "US1;VS2;U10,10;SP2;US4;VS5;!FS6;");
  // Finish with flag 1 on a closed port writes nothing.
  port.m_vWrites.clear(), port.m_vTaken.clear();
  port.m_bOpen = false;
  device.Finish(1);
  EXPECT_TRUE(port.m_vWrites.empty());
  port.m_bOpen = true;
  // The same call on the open port does write, so the silence before came from the closed port.
  device.Finish(1);
  EXPECT_EQ(port.Taken(), "U0,0;!PG; ");
  // The port is declared after the device and so is destroyed first; clearing the pointer keeps
  // the device's destructor from seeing a dead port.
  device.m_pPort = nullptr;
}

}  // namespace primera_device_tests

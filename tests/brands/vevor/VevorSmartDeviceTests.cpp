// The Vevor Smart device: the load-status poll before each copy, the mat command, the machine's
// mark scan and its verdict, speed and pressure, tools and the waits' limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/vevor/machine/CDV_VrimDeviceVevorSmart.h"
#include "brands/vevor/CDV_VrimVevorBrand.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace vevor_smart_device_tests {

using namespace devtest;

namespace {

using Smart = ScriptedDevice<CDV_VrimDeviceVevorSmart>;

// The real Cancel ("TB66;") instead of the scripted device's counter.
class SmartWithCancel : public Smart
{
public:
  using Smart::Smart;
  // Counts the call before running the device's own Cancel, so a test can check both that the
  // device gave up exactly once and that "TB66;" was its last write.
  bool Cancel() override
  {
    ++m_nCancels;
    return CDV_VrimDeviceVevorSmart::Cancel();
  }
};

// Only a write equal to the whole text counts. The same text joined with other commands in one
// write is not counted.
size_t Count(const std::vector<std::string>& writes, const std::string& text)
{
  size_t n = 0;
  for (const std::string& w : writes)
    n += w == text;
  return n;
}

}  // namespace

// An unknown or an empty reply gives state 0, so a caller can treat silence and noise alike.
TEST(VevorSmartDevice, StatesByTheFirstWordFound)
{
  struct Case
  {
    const char* reply;
    int state;
  };
  // "START LOADSUCCESS" gives 3 although START (4) comes first in the text: what decides is the
  // order in which the device looks for the words, not their place in the reply.
  const Case cases[] = {{"LOADING", 1},       {"LOADPRESSED", 2}, {"LOADSUCCESS", 3}, {"START", 4},
                        {"BUSY", 5},          {"CUTSUCCESS", 6},  {"CUTOVER", 7},     {"nothing", 0},
                        {"START LOADSUCCESS", 3}, {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CDV_VrimDeviceVevorSmart::StateOfReply(c.reply), c.state) << c.reply;
}

TEST(VevorSmartDevice, HeaderWaitsForLoadSuccessEvery200Ms)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_bUseCuttingMat = false;
  f.m_Document.SetMatSize(12.0, 12.0);
  Smart device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  // BUSY answers the "TB42;" that goes out ahead of the mat command, and the header carries on in
  // spite of it. The other three replies answer the polls after the mat command, where only
  // LOADSUCCESS ends the wait.
  device.m_Capture.ScriptRead("BUSY");
  device.m_Capture.ScriptRead("LOADING");
  device.m_Capture.ScriptRead("LOADING");
  device.m_Capture.ScriptRead("LOADSUCCESS");
  RecordingProgress progress;
  device.SetProgress(&progress);
  ASSERT_TRUE(device.BuildHeader());
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{"TB42;", "setmat:0;JS12192,12192;", "TB42;", "TB42;", "TB42;"}));
  // The init command is still in the device's buffer here; BuildHeader does not flush it.
  EXPECT_EQ(device.m_strCommands.str(), "IN;\r\n");
  // The packet pause of 20 ms after each write; each poll waits 100 ms for the answer; 200 ms
  // between polls; 100 ms after the last.
  EXPECT_EQ(f.m_Clock.GetPauseLengths(),
            (std::vector<uint64_t>{20, 100, 20, 20, 100, 200, 20, 100, 200, 20, 100, 100}));
  // The load status is reported once for the whole wait, not once a poll, and the busy flag is
  // still set when the header succeeds.
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1125}));
  EXPECT_TRUE(progress.m_bBusy.load());
}

TEST(VevorSmartDevice, ACopyStartsAfterTheLoadHandshake)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nAfterCut = 1;
  f.m_Cutter.m_Settings.m_bUseCuttingMat = false;
  f.m_Document.SetMatSize(12.0, 12.0);
  Smart device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {1016, 0}})); };
  // The empty reply belongs to the first poll and does not stop the header; LOADSUCCESS then
  // answers the first poll after the mat command, so there is no second round.
  device.m_Capture.ScriptRead("");
  device.m_Capture.ScriptRead("LOADSUCCESS");
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  const std::string taken = device.m_Capture.Taken();
  const std::string start = "TB42;setmat:0;JS12192,12192;TB42;IN;\r\n";
  // Searching backwards from position 0 can match only at the very beginning, so this checks a
  // prefix. The path is then looked for behind that prefix, which proves that no cutting precedes
  // the handshake.
  EXPECT_EQ(taken.rfind(start, 0), 0u) << taken;
  EXPECT_NE(taken.find("PU0,0;PD1016,0;", start.size()), std::string::npos) << taken;
  EXPECT_EQ(taken.substr(taken.size() - 3), "PG;") << taken;
}

// The switch changes only the number after "setmat:". The 12-inch side gives 12 * 1016 = 12192 for
// both JS values, and the 24-inch side does not show in the command.
TEST(VevorSmartDevice, MatCommandFollowsTheMatSwitch)
{
  RunFixture f;
  f.m_Document.SetMatSize(12.0, 24.0);
  Smart device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  f.m_Cutter.m_Settings.m_bUseCuttingMat = true;
  device.SendMatCommand();
  f.m_Cutter.m_Settings.m_bUseCuttingMat = false;
  device.SendMatCommand();
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{"setmat:1;JS12192,12192;", "setmat:0;JS12192,12192;"}));
}

// The cancel flag is set before the header starts, so the load wait must notice it by itself. The
// header then fails, and the busy flag is cleared, unlike after a successful load.
TEST(VevorSmartDevice, CancelDuringTheLoadWaitSendsTb66)
{
  RunFixture f;
  SmartWithCancel device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  RecordingProgress progress;
  progress.m_bCancelled = true;
  device.SetProgress(&progress);
  device.m_Capture.ScriptRead("LOADING");
  device.m_Capture.ScriptRead("LOADING");
  EXPECT_FALSE(device.BuildHeader());
  EXPECT_EQ(device.m_nCancels, 1);
  EXPECT_EQ(device.m_Capture.m_vWrites.back(), "TB66;");
  EXPECT_FALSE(progress.m_bBusy.load());
}

// No reply is scripted and no progress is attached, so only the time limit can end the wait. The
// margin of 1000 ms leaves room for the last poll round, which takes 20 + 100 + 200 = 320 ms by
// the pauses of the header test.
TEST(VevorSmartDevice, AMachineThatNeverLoadsIsGivenUp)
{
  RunFixture f;
  SmartWithCancel device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  EXPECT_FALSE(device.BuildHeader());
  EXPECT_EQ(device.m_nCancels, 1);
  EXPECT_GE(f.m_Clock.NowMs(), CDV_VrimDeviceVevorSmart::kLoadLimitMs);
  EXPECT_LT(f.m_Clock.NowMs(), CDV_VrimDeviceVevorSmart::kLoadLimitMs + 1000);
}

// No LOADSUCCESS is scripted, so the header can succeed only by leaving out the wait. Flush has to
// come before ClosePlotFile, or the buffered "IN;" would be missing from the end of the file.
TEST(VevorSmartDevice, SaveToFileDoesNotWait)
{
  RunFixture f;
  Smart device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  const CDV_Path plot(f.m_Dir.File("plot.plt"));
  device.SetOutputFile(&plot);
  ASSERT_TRUE(device.OpenPlotFile());
  ASSERT_TRUE(device.BuildHeader());
  device.Flush();
  device.ClosePlotFile();
  const std::string text = vrimtest::ReadBytes(f.m_Dir.File("plot.plt"));
  EXPECT_EQ(text.rfind("TB42;setmat:", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 5), "IN;\r\n");
}

TEST(VevorSmartDevice, ScanCommandByOrientationAndASplitVerdict)
{
  struct Case
  {
    int32_t orientation;
    const char* command;
  };
  // The last two numbers change places with the orientation, while 400 and 300 keep theirs.
  for (const Case& c : {Case{kVrimOrientationVertical, "TB27,400,300,8000,10000;"},
                        Case{0, "TB27,400,300,10000,8000;"}})
  {
    RunFixture f;
    f.m_Document.m_nOrientation = c.orientation;
    PlaceMarks(f.m_Cutter.m_Settings.m_Marks);
    // Starts from a home position other than 0, so that the 0 checked below shows that the search
    // itself resets it.
    f.m_Cutter.m_Settings.m_nHomeX = 5;
    Smart device(&f.m_Cutter);
    device.m_pDocument = &f.m_Document;
    device.m_Capture.ScriptRead("");
    device.m_Capture.ScriptRead("LOADSUCCESS");
    // The verdict arrives in two reads, neither of which holds the whole word; the device has to
    // join them before it judges the scan.
    device.m_Capture.ScriptRead("TB27:SUC");
    device.m_Capture.ScriptRead("CESS");
    RecordingProgress progress;
    device.SetProgress(&progress);
    ASSERT_TRUE(device.SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
    EXPECT_EQ(device.m_Capture.m_vWrites.back(), c.command);
    EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeX, 0);
    EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1125, 1298}));
  }
}

// A reported failure and no answer at all must end alike: the search fails, with one cancel. In
// the silent pass nothing is scripted after the load, so the scan wait runs to its limit.
TEST(VevorSmartDevice, FailedOrSilentScanCancelsAndFails)
{
  for (const bool silent : {false, true})
  {
    RunFixture f;
    PlaceMarks(f.m_Cutter.m_Settings.m_Marks);
    SmartWithCancel device(&f.m_Cutter);
    device.m_pDocument = &f.m_Document;
    device.m_Capture.ScriptRead("");
    device.m_Capture.ScriptRead("LOADSUCCESS");
    if (!silent)
      device.m_Capture.ScriptRead("TB27:FAIL");
    EXPECT_FALSE(device.SearchMarks(&f.m_Cutter.m_Settings.m_Marks)) << silent;
    EXPECT_EQ(device.m_nCancels, 1);
    EXPECT_EQ(device.m_Capture.m_vWrites.back(), "TB66;");
    if (silent)
      EXPECT_GE(f.m_Clock.NowMs(), CDV_VrimDeviceVevorSmart::kScanLimitMs);
  }
}

TEST(VevorSmartDevice, CancelWhileTheMachineScansEndsTheWait)
{
  // The user cancels as soon as the scan is reported.
  class CancelOnScan : public RecordingProgress
  {
  public:
    // The base class records the status first. Cancelling only at 1298 lets the load wait finish,
    // so the cancel is met in the scan wait; a flag set earlier would already end the load wait.
    void SetStatus(int64_t id) override
    {
      RecordingProgress::SetStatus(id);
      if (id == 1298)
        m_bCancelled = true;
    }
  };
  RunFixture f;
  PlaceMarks(f.m_Cutter.m_Settings.m_Marks);
  SmartWithCancel device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  CancelOnScan progress;
  device.SetProgress(&progress);
  device.m_Capture.ScriptRead("");
  device.m_Capture.ScriptRead("LOADSUCCESS");
  EXPECT_FALSE(device.SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
  EXPECT_EQ(device.m_nCancels, 1);
  EXPECT_EQ(device.m_Capture.m_vWrites.back(), "TB66;");
  EXPECT_LT(f.m_Clock.NowMs(), 2000u);
}

// The marks are searched for as part of the run here, not by a direct call, so the failed verdict
// has to reach SendJob's answer and the device's last error.
TEST(VevorSmartDevice, FailedScanEndsTheRunWithCode28)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 1;
  PlaceMarks(f.m_Cutter.m_Settings.m_Marks);
  Smart device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {1016, 0}})); };
  device.m_Capture.ScriptRead("");
  device.m_Capture.ScriptRead("LOADSUCCESS");
  device.m_Capture.ScriptRead("TB27:FAIL");
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 28u);
  EXPECT_EQ(Count(device.m_Capture.m_vWrites, "IN;\r\n"), 0u);
}

// Speed and pressure go out times ten: 30 gives VS300 and 12 gives FS120. The device keeps the
// pressure unscaled, and 99 and 6 appear in neither command.
TEST(VevorSmartDevice, SpeedAndPressureWaitForTheNextFlush)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  Smart device(&f.m_Cutter);
  device.SetSpeedPressure(99, 30, 12, 6);
  EXPECT_EQ(device.m_strCommands.str(), "VS300;FS120;");
  EXPECT_EQ(device.m_nPressure, 12);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
}

TEST(VevorSmartDevice, ToolsCarryTheSecondToolOffset)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nRotaryToolOffsetX = 25;
  f.m_Cutter.m_Settings.m_nRotaryToolOffsetY = -15;
  Smart device(&f.m_Cutter);
  CDV_VrimCutterSettingsToolData first(nullptr, 0, kVrimToolCut), second(nullptr, 1, kVrimToolCut);
  device.ApplyToolData(&second);
  // Applying the same tool again sends no second "SP2;" and does not add the offset twice: x is
  // 100 + 25 = 125 and y is 100 - 15 = 85.
  device.ApplyToolData(&second);
  int64_t x = 100, y = 100;
  device.ApplyOffsets(x, y);
  EXPECT_EQ(x, 125);
  EXPECT_EQ(y, 85);
  EXPECT_EQ(device.m_nTrackedX, 125);
  // Going back to the first tool must drop the offset, or its cuts would be shifted as well.
  device.ApplyToolData(&first);
  EXPECT_EQ(device.m_strCommands.str(), "SP2;SP1;");
  EXPECT_EQ(device.m_nToolOffsetX, 0);
}

TEST(VevorSmartDevice, SensorOriginFromTheMarkedArea)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  Smart device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  device.SetUseRegMarks(true);
  double area[4] = {};
  f.m_Cutter.m_Settings.m_Marks.GetMarkedArea(area);
  double h = 0, w = 0;
  f.m_Document.GetMatHeightAndWidth(&h, &w);
  device.AdjustRegMarksOrigin();
  // The origin is the negated corner of the marked area in 1016 units to the inch, with the
  // fraction cut off towards zero.
  EXPECT_EQ(device.m_nOriginX, static_cast<int64_t>(-1016.0 * area[0]));
  EXPECT_EQ(device.m_nOriginY, static_cast<int64_t>(-1016.0 * area[1]));
  // In this orientation x is taken from the opposite side of the mat. With h = 12 and area[3] = 11
  // it would be -1016 * (12 - 11) = -1016. The second call replaces the first origin and does not
  // add to it.
  f.m_Document.m_nOrientation = 0;
  device.AdjustRegMarksOrigin();
  EXPECT_EQ(device.m_nOriginX, static_cast<int64_t>(-1016.0 * (h - area[3])));
}

// The head only makes pen-up moves, to y = 500 and back, so the test marks nothing. The expected
// list also fixes how the commands are grouped into writes.
TEST(VevorSmartDevice, ConnectionTestPattern)
{
  RunFixture f;
  Smart device(&f.m_Cutter);
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{"IN;\r\nSP1;", "PU0,500;", "PU0,0;", "SP2;PU0,0;PG;"}));
  EXPECT_EQ(device.m_nPacketSize, 5000);
}

// The brand registers the Smart's device under the constant the Vevor Smart row makes.
TEST(VevorSmartDevice, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceVevorSmart>(EDV_VrimDeviceClass::VevorSmart, RegisterVevorBrand,
                                                            &cutter);
  ClearDeviceClasses();
  ClearRegMarksClasses();
}

}  // namespace vevor_smart_device_tests

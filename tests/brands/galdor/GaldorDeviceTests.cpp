// The Galdor devices: the dialect of a run, tool and after-cut commands, the mark step, and the
// DIY model's machine commands, speed and force, jogging and laser-pointer offsets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "devices/hpgl/DeviceTestSupport.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "brands/galdor/internal/CDV_VrimDeviceGaldor.h"
#include "brands/galdor/machine/CDV_VrimDeviceGaldorCraft.h"
#include "brands/galdor/CDV_VrimGaldorBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "support/EditionAnswers.h"

namespace galdor_device_tests {

using namespace devtest;

namespace {

using Galdor = ScriptedDevice<CDV_VrimDeviceGaldor>;
using Craft = ScriptedDevice<CDV_VrimDeviceGaldorCraft>;

// Three points make two drawn sides and no closing one. The tests look for these coordinates in
// the captured stream to tell whether the path was sent.
void SquarePath(CDV_VrimHpglCommandList& list)
{
  Put(list, MakePath({{100, 200}, {1016, 200}, {1016, 1016}}));
}

// A Galdor device whose machine never finds the marks.
class FailingSearch : public Galdor
{
public:
  using Galdor::Galdor;
  // The search is counted and then reported as failed without touching the port, so the caller's
  // handling of a failure can be tested alone.
  bool SearchMarks(CDV_VrimRegMarksBase*) override
  {
    ++m_nSearches;
    return false;
  }
  int m_nSearches = 0;
};

}  // namespace

TEST(GaldorDevice, ARunSpeaksTheGaldorDialect)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nAfterCut = 1;  // rewind
  Galdor device(&f.m_Cutter);
  // SendJob takes the path from this script, so the stream holds the device's own opening and
  // closing commands around known coordinates.
  device.m_Script = SquarePath;
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 0u);
  const std::string taken = device.m_Capture.Taken();
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // stream begins with the header.
  EXPECT_EQ(taken.rfind(";:H A L0 ECN U;", 0), 0u) << taken;
  EXPECT_NE(taken.find("U100,200;D1016,200;D1016,1016;"), std::string::npos) << taken;
  // After-cut rewind: home, then the footer.
  const std::string end = "U0,0; U @;";
  // The size is unsigned, so a stream shorter than the footer would wrap the subtraction below;
  // the assertion stops the test first.
  ASSERT_GE(taken.size(), end.size());
  EXPECT_EQ(taken.substr(taken.size() - end.size()), end) << taken;
  EXPECT_EQ(device.m_nPacketSize, 64);
  EXPECT_EQ(device.m_nPacketPauseMs, 20u);
  EXPECT_TRUE(device.HasStatusChannel());
}

TEST(GaldorDevice, OnlyAChangeOfToolIsSent)
{
  RunFixture f;
  Galdor device(&f.m_Cutter);
  CDV_VrimCutterSettingsToolData first(nullptr, 0, kVrimToolCut), second(nullptr, 1, kVrimToolCut);
  // A null tool sends nothing. After it the second tool sends "P1;" once though it is applied
  // twice, and the first tool then sends "P0;": the command carries the tool's index and goes out
  // only when that differs from the last one.
  device.ApplyToolData(nullptr);
  device.ApplyToolData(&second);
  device.ApplyToolData(&second);
  device.ApplyToolData(&first);
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"P1;", "P0;"}));
  EXPECT_EQ(device.m_nLastTool, 0);
}

TEST(GaldorDevice, FinishOnlyWithAnOpenPort)
{
  RunFixture f;
  Galdor device(&f.m_Cutter);
  // The capture starts with its port closed, so this call must write nothing. Once the port is
  // open, 1 moves home before the footer and 0 sends the footer alone, in both cases without a
  // pause.
  device.Finish(1);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  device.m_Capture.m_bOpen = true;
  device.Finish(1);
  device.Finish(0);
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{" U0,0 U @;", " U @;"}));
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
}

TEST(GaldorDevice, AfterCutForms)
{
  struct Case
  {
    int32_t action;
    const char* stream;
  };
  // Action 0 ends at the last drawn point, here 40,50, while 1 and 5 go home to 0,0. The origin of
  // 7 must be back at 0 in every case, so that it cannot shift a later job.
  for (const Case& c : {Case{1, "U0,0; U @;"}, Case{0, "U40,50; U @;"}, Case{5, "U0,0; U @;"}})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nAfterCut = c.action;
    Galdor device(&f.m_Cutter);
    device.m_nLastDrawX = 40;
    device.m_nLastDrawY = 50;
    device.m_nOriginX = 7;
    device.AfterCut();
    EXPECT_EQ(device.m_Capture.Taken(), c.stream) << c.action;
    EXPECT_EQ(device.m_nOriginX, 0);
  }
}

TEST(GaldorDevice, SegmentedMarkJobEndsWithPageAndLineFeed)
{
  RunFixture f;
  Galdor device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  // Marks and segmenting are both switched on here, and the stream then ends in a page command and
  // a line feed where an ordinary job sends its "U @;" footer. The closing "@" comes only with
  // EndJob.
  device.m_bSegmented = true;
  device.m_dSegmentStepY = 3000.0;
  device.m_nSavedX = 100;
  device.m_nSavedY = 50;
  device.AfterCut();
  EXPECT_EQ(device.m_Capture.Taken(), "U3100,150;PG;\n");
  device.EndJob();
  EXPECT_EQ(device.m_Capture.m_vWrites.back(), "@");
}

TEST(GaldorDevice, StartMoveAddsTheRecordsLaserOffset)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nLaserOffsetX = 30;
  f.m_Cutter.m_Settings.m_nLaserOffsetY = 40;
  Galdor device(&f.m_Cutter);
  // The offset is added axis by axis: 100 + 30 gives 130 and 200 + 40 gives 240.
  device.MoveToStart(100, 200);
  EXPECT_EQ(device.m_Capture.Taken(), "U130,240;");
}

TEST(GaldorDevice, SensorMarkStepSearchesWithTb26)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  // The search command carries the distances between marks, not their positions, with y first:
  // 10300 - 300 = 10000 from mark 2 to mark 4, then 8400 - 400 = 8000 from mark 1 to mark 2.
  f.m_Cutter.m_Settings.m_Marks.SetExpectedMark(1, 400, 300);
  f.m_Cutter.m_Settings.m_Marks.SetExpectedMark(2, 8400, 300);
  f.m_Cutter.m_Settings.m_Marks.SetExpectedMark(4, 8400, 10300);
  Galdor device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  device.SetUseRegMarks(true);
  RecordingProgress progress;
  ASSERT_TRUE(device.ScanRegMarks(&progress));
  EXPECT_EQ(progress.m_vEvents, (std::vector<std::string>{"status 1298", "cancel on"}));
  ASSERT_EQ(device.m_Capture.m_vWrites.size(), 1u);
  EXPECT_EQ(device.m_Capture.m_vWrites[0], "TB26,0,10000,8000;CT1;\n");
  // Marks the user places by hand need no search.
  f.m_Cutter.m_Settings.m_nMarkMode = 1;
  EXPECT_TRUE(device.ScanRegMarks(&progress));
  // The count is still one, so the second scan succeeded without writing to the machine.
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 1u);
}

TEST(GaldorDevice, FailedMarkSearchFailsTheRunWithCode28)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  FailingSearch device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  device.m_Script = SquarePath;
  RecordingProgress progress;
  // The scan is first called by itself, where one search is made and its failure comes back as
  // false. The whole run is tried after that and must fail with its own error code.
  EXPECT_FALSE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 1);
  EXPECT_FALSE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(device.m_nLastError, 28u);
  // The second side of the path is missing from the stream, so the run stopped before any cutting.
  EXPECT_EQ(device.m_Capture.Taken().find("D1016,200;"), std::string::npos);
}

TEST(GaldorDevice, ConnectKeepsTheScoringPressureAndFlagsTheLine)
{
  RunFixture f;
  Galdor device(&f.m_Cutter);
  // Neither value is a likely default: 77 must survive Connect, while the line's flag is cleared
  // so that only Connect can have set it.
  device.m_nScorePressure = 77;
  f.m_Cutter.m_Settings.m_SerialLine.m_bFlag2 = false;
  ASSERT_TRUE(device.Connect(&f.m_Document, nullptr));
  EXPECT_EQ(device.m_nScorePressure, 77);
  EXPECT_TRUE(f.m_Cutter.m_Settings.m_SerialLine.m_bFlag2);
  EXPECT_EQ(device.m_Capture.m_nOpens, 1);
  Galdor missing(&f.m_Cutter);
  // With no port to be found Connect fails and leaves error 19. A second device is used so that
  // the first one's open port plays no part.
  missing.m_Capture.m_bFind = false;
  EXPECT_FALSE(missing.Connect(&f.m_Document, nullptr));
  EXPECT_EQ(missing.m_nLastError, 19u);
}

// ---------------------------------------------------------------- the DIY model

TEST(GaldorCraftDevice, SpeedIsTheCuttingSpeedAndForceFollowsTheLastTool)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  Craft device(&f.m_Cutter);
  // The second argument becomes the speed and the third the force. A last argument of 6 sends
  // both, and the 4 used below sends the force alone.
  device.SetSpeedPressure(5, 30, 80, 6);
  // No tool chosen yet: the right-hand form.
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"SETSPEED:30;SETRFORCE80;"}));
  // Tool index 0 stands for the left holder and 1 for the right, so the same call writes SETLFORCE
  // after the first and SETRFORCE after the second.
  CDV_VrimCutterSettingsToolData left(nullptr, 0, kVrimToolCut), right(nullptr, 1, kVrimToolCut);
  device.ApplyToolData(&left);
  device.SetSpeedPressure(5, 30, 80, 4);
  device.ApplyToolData(&right);
  device.SetSpeedPressure(5, 30, 81, 4);
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{"SETSPEED:30;SETRFORCE80;", "P0;", "SETLFORCE80;", "P1;", "SETRFORCE81;"}));
  // Without the software speed nothing is sent.
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = false;
  device.SetSpeedPressure(5, 30, 80, 6);
  // The five writes counted are those listed above; the last call added none, though it asked for
  // speed and force.
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 5u);
}

TEST(GaldorCraftDevice, JoggingByMachineCommands)
{
  RunFixture f;
  Craft device(&f.m_Cutter);
  device.m_nHeadX = 10;
  // The distances 3, 0, 7 and 1 do not appear in the commands: each call sends just its
  // direction's code, and starting a continuous jog along x reuses the code of a single step. The
  // head position stays at 10, since these moves are not tracked in it.
  device.JogYPlus(3);
  device.JogYMinus(0);
  device.JogXPlus(7);
  device.JogXMinus(1);
  EXPECT_TRUE(device.StartJogXPlus());
  EXPECT_TRUE(device.StopJog());
  device.SendJogEnd();
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{"THCH2;", "THCH1;", "THCH4;", "THCH3;", "THCH4;", "@;", "@"}));
  EXPECT_EQ(device.m_nHeadX, 10);
}

TEST(GaldorCraftDevice, LaserOffsetCommands)
{
  RunFixture f;
  Craft device(&f.m_Cutter);
  // Offsets are sent with one decimal. 1.25 is exact in binary, a tie that rounds to the even
  // digit, hence "1.2" and not "1.3". The call that takes both axes puts them in a single write.
  device.SetLaserOffsetX(1.25);
  device.SetLaserOffsetY(-2.0);
  const double x = 3.0, y = 0.5;
  device.SetLaserOffsets(&x, &y);
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{"SETLASX:1.2;", "SETLASY:-2.0;", "SETLASX:3.0;SETLASY:0.5;"}));
}

TEST(GaldorCraftDevice, LaserOffsetsAreReadFromASplitReply)
{
  RunFixture f;
  Craft device(&f.m_Cutter);
  // The first read brings no text and the reply then arrives in two halves, so the device has to
  // keep reading and join the pieces until the closing semicolon. Three reads cost three pauses of
  // 20 ms.
  device.m_Capture.ScriptRead("", false);
  device.m_Capture.ScriptRead("X= 1.5 ,");
  device.m_Capture.ScriptRead("Y= -2.0 ;");
  double x = 0, y = 0;
  ASSERT_TRUE(device.GetLaserOffsets(x, y));
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, -2.0);
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"GETLAS;"}));
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{20, 20, 20}));
}

TEST(GaldorCraftDevice, MalformedSilentOrOverlongRepliesGiveFalse)
{
  struct Case
  {
    std::vector<std::string> reads;
    size_t pauses;
  };
  // The pause count shows when the device gives up: at once on a finished but malformed reply,
  // after ten tries on silence, and on the second piece when the text outgrows the buffer.
  const Case cases[] = {
      {{"X= 1.5 ;Y= -2.0 ;"}, 1},            // a semicolon where the comma belongs
      {{"Y=2;"}, 1},                         // no x
      {{}, 10},                              // silent machine
      {{"X=1111111111111111111111", "1111111111,Y=2;"}, 2},  // longer than the reply buffer
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    Craft device(&f.m_Cutter);
    for (const std::string& r : c.reads)
      device.m_Capture.ScriptRead(r);
    // 9 appears in none of the replies, so finding it afterwards proves that a failed read leaves
    // both outputs alone, even where a y value was present.
    double x = 9, y = 9;
    EXPECT_FALSE(device.GetLaserOffsets(x, y)) << c.reads.size();
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 9);
    EXPECT_EQ(f.m_Clock.GetPauseLengths().size(), c.pauses);
  }
}

// The auto-mark calibration's editor asks any device for the laser offset the machine keeps: the
// DIY model's device answers and sends each axis's change, the other Galdor device keeps none and
// sends nothing.
TEST(GaldorCraftDevice, TheLaserOffsetIsAskedThroughAnyDevice)
{
  RunFixture f;
  Craft craft(&f.m_Cutter);
  craft.m_Capture.ScriptRead("X= 1.5 ,Y= -2.0 ;");
  // The calls go through the base class, so they reach the DIY model's versions only by virtual
  // dispatch. The reply is whole this time and needs a single read.
  CDV_VrimDevice& device = craft;
  double x = 0, y = 0;
  ASSERT_TRUE(device.GetLaserOffsets(x, y));
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, -2.0);
  device.SetLaserOffsetY(0.5);
  device.SetLaserOffsetX(-1.0);
  EXPECT_EQ(craft.m_Capture.m_vWrites, (std::vector<std::string>{"GETLAS;", "SETLASY:0.5;", "SETLASX:-1.0;"}));

  Galdor galdor(&f.m_Cutter);
  CDV_VrimDevice& other = galdor;
  // The 7 marks the output as untouched: a device without stored offsets must return false and
  // leave the caller's value.
  x = y = 7.0;
  EXPECT_FALSE(other.GetLaserOffsets(x, y));
  other.SetLaserOffsetY(0.5);
  other.SetLaserOffsetX(-1.0);
  EXPECT_EQ(x, 7.0);
  EXPECT_TRUE(galdor.m_Capture.m_vWrites.empty());
}

// The brand fills the device classes the Galdor, Polaris and Irvani rows ask for.
TEST(GaldorDevices, TheBrandRegistersThem)
{
  // The class registry outlives a test, so it is emptied first; otherwise an earlier registration
  // could make the two null checks fail. It is emptied again at the end for the tests that follow.
  ClearDeviceClasses();
  TestCutter cutter;
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::Galdor, &cutter)), nullptr);
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::GaldorCraft, &cutter)), nullptr);
  ASSERT_TRUE(RegisterGaldorBrand());
  std::unique_ptr<CDV_VrimDevice> galdor(CreateDeviceOfClass(EDV_VrimDeviceClass::Galdor, &cutter));
  std::unique_ptr<CDV_VrimDevice> craft(CreateDeviceOfClass(EDV_VrimDeviceClass::GaldorCraft, &cutter));
  // typeid compares the exact dynamic type, so a device of a derived or sibling class would not
  // pass.
  EXPECT_EQ(typeid(*galdor), typeid(CDV_VrimDeviceGaldor));
  EXPECT_EQ(typeid(*craft), typeid(CDV_VrimDeviceGaldorCraft));
  ClearDeviceClasses();
}

// An installation for the brand (install descriptor "galdor") is brand 8: its supported list
// builds the Galdro and Irvani families, and its lists keep the Irvani, Galdro and Galdro-DIY codes.
TEST(GaldorBrand, RegistersItsEdition)
{
  ASSERT_TRUE(RegisterGaldorBrand());
  // One string carries the brand number, the families built and the codes kept, so a difference in
  // any of them shows in the failure message.
  EXPECT_EQ(vrimtest::EditionAnswers("galdor"), "brand 8, builds galdor irvani, keeps 11 127 128");
}

}  // namespace galdor_device_tests

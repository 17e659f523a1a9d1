/*
 * Runs short scripted jobs through the Silhouette device classes and compares the bytes they write
 * with expected strings built from shared pieces: the tool selection, the square and the two
 * trailers. A capture port takes the place of the real link, so the tests see both the byte stream
 * and how it was split into writes, and can script replies, short writes or a machine that is not
 * found. Points go out with Y before X, which matters when reading the expected M, D and BZ
 * commands. Job tests use one fixture per machine; search, packet and jog tests build their own
 * device on a RunFixture, declared first so that it outlives the device using its cutter.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SilhouetteTestSupport.h"
#include "devices/gpgl/CDV_GpglDeviceClasses.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouetteCameo.h"
#include "brands/silhouette/internal/CDV_VrimDeviceSilhouetteCurio.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouetteDirect.h"
#include "support/DeviceClassNames.h"

namespace silhouette_direct_tests {

using namespace gpgltest;

namespace {

// A capture port that answers as a Bluetooth link.
class BluetoothCapture : public devtest::CapturePort
{
public:
  bool HasBluetooth() override { return true; }
};

// Etx() ends each command with this mark, so a lone one is needed where a header opens or where a
// D list, which carries no end mark of its own, has to be closed. It stays above the trailers
// because constants in one file are initialised in order and both trailers are built from it.
const std::string kEtx1(1, ETX);
const std::string kLongTrailer = kEtx1 + Etx({"&1,1,1", "TB50,0", "FO0.H"}) + ETX;
const std::string kShortTrailer = kEtx1 + Etx({"J0", "FN0", "TB50,0"});
// A D list holds Y,X pairs and has no end mark: 0,100 then 100,100 then 100,0 then 0,0 walks the
// square from the origin and back. The mark that ends it is the first byte of whatever follows,
// here the trailer or the after-cut command.
const std::string kSquare = Etx({"L0", "M0,0"}) + "D0,100,100,100,100,0,0,0";
// The selection of the fixture's tool (holder 0, blade, speed 7, force 22).
const std::string kToolZero = Etx({"J1", "FC18", "FX22,0", "!7,0", "FC18"});

// The writes of a device that carry commands (status queries left out).
std::vector<std::string> CommandWrites(const devtest::CapturePort& port)
{
  std::vector<std::string> out;
  // Only a write that is exactly the two-byte query is dropped. The number of queries depends on
  // how long a wait lasts, so keeping them would tie the command checks to the polling.
  for (const std::string& w : port.m_vWrites)
    if (w != "\x1b\x05")
      out.push_back(w);
  return out;
}

// The settings' first tool differs from the job's first tool (speed 7, force 22).
template <class Device>
class DirectRun : public GpglRun<Device>
{
protected:
  // The header takes speed and force from the settings on some machines and from the job on
  // others. With 9 and 13 here against 7 and 22 in the job, the expected header shows which source
  // was used: "FX13,0" and "!9,0" on the CAMEO 3 and Curio, "FX22,0" and "!7,0" on the CAMEO 4,
  // CAMEO 5 and Portrait 2.
  DirectRun()
  {
    // 508 units per inch is what the feed and mark numbers below are worked out with. The explicit
    // this-> is required because m_Run belongs to a base class that depends on the template
    // parameter.
    this->m_Run.m_Cutter.m_Settings.m_nUnitsPerInchY = 508;
    CDV_VrimCutterSettingsToolData* first = this->m_Run.m_Cutter.m_Settings.GetTool(0);
    first->m_nSpeed = 9;
    first->m_nPressure = 13;
  }
};

using Cameo3Run = DirectRun<CDV_VrimDeviceSilhouetteCameo3>;
using Cameo4Run = DirectRun<CDV_VrimDeviceSilhouetteCameo4>;
using Cameo5Run = DirectRun<CDV_VrimDeviceSilhouetteCameo5>;
using Portrait2Run = DirectRun<CDV_VrimDeviceSilhouettePortrait2>;
using CurioRun = DirectRun<CDV_VrimDeviceSilhouetteCurio>;

// ---- CAMEO 3

TEST_F(Cameo3Run, HeaderToolSquareAndTrailerLeaveInOneWrite)
{
  // The whole job is well under 300 bytes, so it fits one packet, and on this machine the header
  // is not sent ahead of the body as it is on the CAMEO 5. The fixture's page gives "TG2" here,
  // while the CAMEO 4 and 5 send "TG1" for it.
  const std::string bytes = Cut();
  EXPECT_TRUE(m_bResult);
  const std::string header = kEtx1 + Etx({"TG2", "FN0", "FC18", "TB50,0", "\\0,0", "Z6096,6096", "J1", "FX13,0",
                                          "!9,0", "L0"});
  EXPECT_EQ(bytes, header + kToolZero + kSquare + kLongTrailer);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 1u);
  EXPECT_EQ(m_Device.m_nLastError, 0u);
  EXPECT_EQ(m_Progress.Statuses(), (std::vector<int64_t>{1000, 1003}));
}

// The depth command "TF4,1" follows the first selection of holder 0 and is left out when the job
// comes back to that holder after the pen. Tool index 1 is sent as "J2", one above its index, and
// the pen gets "FC0" where the blade gets "FC18".
TEST_F(Cameo3Run, HolderZeroSetsTheAutomaticBladeDepthOncePerJob)
{
  m_Device.m_Tool.m_Record.m_bAutoBlade = true;
  m_Device.m_Tool.m_Record.m_nBladeDepth = 3;
  CDV_VrimCutJobToolData pen(m_Run.Run(), kVrimToolDraw);
  pen.m_Record.m_nToolIndex = 1;
  pen.m_Record.m_nSpeed = 5;
  pen.m_Record.m_nPressure = 6;
  m_Device.m_Script = [this, &pen](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(0, 0);
    // The job has already selected this tool before the script runs, so a repeated selection must
    // add no bytes between the move and the pen's commands.
    b.SetToolData(&m_Device.m_Tool);  // the same holder again: nothing
    b.SetToolData(&pen);
    b.SetToolData(&m_Device.m_Tool);
  };
  const std::string bytes = Cut();
  const std::string body = Etx({"J1", "FC18", "FX22,0", "!7,0", "FC18", "TF4,1"}) + Etx({"L0", "M0,0"}) +
                           Etx({"J2", "FC0", "FX6,0", "!5,0", "FC0"}) + kToolZero + kLongTrailer;
  // Without this check a short output would make the size subtraction below wrap around, and
  // substr would throw instead of giving a readable failure.
  ASSERT_GE(bytes.size(), body.size());
  EXPECT_EQ(bytes.substr(bytes.size() - body.size()), body);
  // A second job sets the depth again.
  m_Device.m_Capture.m_vWrites.clear();
  // Both records of the first job are dropped, so the depth command found next has to come from
  // the second one.
  m_Device.m_Capture.m_vTaken.clear();
  EXPECT_NE(Cut().find(Etx({"FC18", "TF4,1"})), std::string::npos);
}

// Each BZ command carries the start, both control points and the end as Y,X pairs: the curve to
// (50, 60) ends in "60,50,0". The leading number is 0 for the first segment and 1 for the one that
// continues it. The line after them needs no new move, since it starts where the last curve ended,
// but it must open a fresh D list.
TEST_F(Cameo3Run, CurvesAreBezierSegmentsAndADrawAfterThemStartsANewList)
{
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(0, 0);
    b.CutCurve(0, 0, 10, 20, 30, 40, 50, 60);
    b.CutCurve(50, 60, 70, 80, 90, 100, 110, 120);
    b.CutLine(110, 120, 200, 0);
  };
  const std::string bytes = Cut();
  const std::string body = Etx({"L0", "M0,0", "BZ0,0,0,20,10,40,30,60,50,0", "BZ1,60,50,80,70,100,90,120,110,0"}) +
                           "D0,200" + kLongTrailer;
  EXPECT_EQ(bytes.substr(bytes.size() - body.size()), body);
}

// With registration marks the header starts directly at "FC18": the mat command and "FN0" are
// missing from the whole job, not just from its start.
TEST_F(Cameo3Run, PrintAndCutHeaderHasNoMatCommand)
{
  m_Device.SetUseRegMarks(true);
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) { b.Move(0, 0); };
  const std::string bytes = Cut();
  const std::string start = kEtx1 + Etx({"FC18", "TB50,0"});
  EXPECT_EQ(bytes.substr(0, start.size()), start);
  EXPECT_EQ(bytes.find("TG"), std::string::npos);
  EXPECT_EQ(bytes.find("FN0"), std::string::npos);
}

TEST_F(Cameo3Run, AMoveFlushesOnlyPastThePacketSizeAfterDrawing)
{
  // Moves alone never flush; a move after a curve with more than 300 bytes pending does.
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    // Each move adds 14 bytes ("L0" and "M1000,1000" with their end marks), so forty of them leave
    // 560 bytes pending, well past the 300 limit, without a flush. The pending bytes first go out
    // at the move that follows the curve.
    for (int i = 0; i < 40; ++i)
      b.Move(1000 + i, 1000);
    b.CutCurve(0, 0, 10, 20, 30, 40, 50, 60);
    b.Move(0, 0);
  };
  Cut();
  // The flush at the last move goes in packets of 300; the job's end is the last write.
  const std::vector<std::string>& writes = m_Device.m_Capture.m_vWrites;
  ASSERT_GE(writes.size(), 3u);
  EXPECT_EQ(writes[0].size(), 300u);
  const std::string& flushed = writes[writes.size() - 2];
  const std::string curve = "BZ0,0,0,20,10,40,30,60,50,0" + kEtx1;
  // The flush happens before the new move is added to the buffer. The last flushed packet
  // therefore ends with the curve, and the move to the origin leaves together with the trailer.
  EXPECT_EQ(flushed.substr(flushed.size() - curve.size()), curve);
  EXPECT_EQ(writes.back(), Etx({"L0", "M0,0"}) + kLongTrailer);
}

// The port's Bluetooth answer lowers the block size from 300 to 128 even though the device class
// is the same one used over USB, so 300 bytes split into 128, 128 and 44.
TEST(SilhouetteBluetooth, BlocksOf128AndAShortBlockFails)
{
  devtest::RunFixture run;
  BluetoothCapture bluetooth;
  ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo3> device(&run.m_Cutter);
  device.m_pPort = &bluetooth;
  const std::string data(300, 'x');
  uint64_t written = 0;
  EXPECT_TRUE(device.WritePacketed(data.data(), data.size(), written));
  EXPECT_EQ(written, 300u);
  ASSERT_EQ(bluetooth.m_vWrites.size(), 3u);
  EXPECT_EQ(bluetooth.m_vWrites[0].size(), 128u);
  EXPECT_EQ(bluetooth.m_vWrites[1].size(), 128u);
  EXPECT_EQ(bluetooth.m_vWrites[2].size(), 44u);
  // A remainder that does not go whole fails the write.
  bluetooth.m_nTakeMax = 20;
  // The 44 bytes are a single block of which the port takes 20. The remaining 24 are not sent
  // again; the call fails and reports the 20 that went out. The count starts afresh in each call
  // and does not add to the 300 from before.
  EXPECT_FALSE(device.WritePacketed(data.data(), 44, written));
  EXPECT_EQ(written, 20u);
  // A link that takes nothing ends the write instead of retrying for ever.
  bluetooth.m_nTakeMax = 0;
  EXPECT_FALSE(device.WritePacketed(data.data(), data.size(), written));
  // The device gets its own capture port back, so that it is not destroyed while still pointing at
  // the test's local one.
  device.m_pPort = &device.m_Capture;
}

TEST(SilhouetteDirectPackets, UsbWritesGoInPacketsOf300)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo5> device(&run.m_Cutter);
  struct Case
  {
    size_t length;
    // The 600 case guards the exact multiple: two full packets and no empty third write.
    std::vector<size_t> writes;
  } cases[] = {{250, {250}}, {700, {300, 300, 100}}, {600, {300, 300}}};
  for (const Case& c : cases)
  {
    device.m_Capture.m_vWrites.clear();
    const std::string data(c.length, 'y');
    uint64_t written = 0;
    EXPECT_TRUE(device.WritePacketed(data.data(), data.size(), written)) << c.length;
    std::vector<size_t> sizes;
    for (const std::string& w : device.m_Capture.m_vWrites)
      sizes.push_back(w.size());
    EXPECT_EQ(sizes, c.writes) << c.length;
  }
}

// StopJob sends its three bytes like a jog but leaves m_nJogCount at 2, the number of real moves
// made before it.
TEST(SilhouetteDirectJogs, JogsAreThreeBytesAndStopIsNotCounted)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo4> device(&run.m_Cutter);
  device.MoveLeft();
  device.MoveDown();
  device.StopJog();
  EXPECT_EQ(device.m_nJogCount, 2);
  // The explicit length of 3 is needed because the second byte is zero; built from the literal
  // alone, each string would end after the first byte.
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{std::string("\x1b\0\x08", 3), std::string("\x1b\0\x01", 3),
                                      std::string("\x1b\0\0", 3)}));
}

// ---- mark searches

template <class Device>
std::vector<std::string> AutomaticSearch(bool& found)
{
  devtest::RunFixture run;
  ScriptedGpgl<Device> device(&run.m_Cutter);
  // Four different values make a swapped axis or size visible. The search command lists height
  // before width and then the origin, Y first, with 100 taken off each: 800 becomes 700 and 500
  // becomes 400, giving "TB123,4000,3000,700,400".
  device.m_nMarkOriginX = 500;
  device.m_nMarkOriginY = 800;
  device.m_nMarkAreaWidth = 3000;
  device.m_nMarkAreaHeight = 4000;
  // The reply is queued before the search starts, because the call polls the port and returns only
  // once it has an answer or gives up. " 0" counts as marks found, while "1 " in the manual test
  // counts as not found.
  device.m_Capture.ScriptRead(" 0\x03");
  found = device.ReadRegistrationMarks(0);
  return CommandWrites(device.m_Capture);
}

TEST(SilhouetteDirectSearch, AutomaticSearchOfEachMachine)
{
  const std::string second = Etx({"TB52,2", "TB51,400", "TB53,10", "TB55,1"});
  bool found = false;
  EXPECT_EQ(AutomaticSearch<CDV_VrimDeviceSilhouetteCameo3>(found),
            (std::vector<std::string>{Etx({"TG1", "FN0", "TB50,0", "TB99"}), second, Etx({"TB123,4000,3000,700,400"})}));
  EXPECT_TRUE(found);
  EXPECT_EQ(AutomaticSearch<CDV_VrimDeviceSilhouettePortrait3>(found),
            (std::vector<std::string>{Etx({"TG1", "FN0", "TB50,0", "TB99"}), second, Etx({"TB123,4000,3000,700,400"})}));
  // This machine differs in two places: "TR0,1" goes in before the first "TB99", and a second
  // "TB99" shares the write with the search command.
  EXPECT_EQ(AutomaticSearch<CDV_VrimDeviceSilhouetteCameo5>(found),
            (std::vector<std::string>{Etx({"TG1", "FN0", "TB50,0", "TR0,1", "TB99"}), second,
                                      Etx({"TB123,4000,3000,700,400", "TB99"})}));
  EXPECT_TRUE(found);
}

// The argument 1 selects the manual search. It sends everything in one write, starts with "!10,0"
// and "FJ", and passes the area's size without an origin, as "TB23,4000,3000".
TEST(SilhouetteDirectSearch, ManualSearchIsOneWrite)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo4> device(&run.m_Cutter);
  device.m_nMarkAreaWidth = 3000;
  device.m_nMarkAreaHeight = 4000;
  device.m_Capture.ScriptRead("1 \x03");
  EXPECT_FALSE(device.ReadRegistrationMarks(1));
  EXPECT_EQ(CommandWrites(device.m_Capture),
            (std::vector<std::string>{Etx({"!10,0", "FJ", "FN0", "TB99", "TB52,2", "TB51,400", "TB53,10", "TB55,1",
                                           "TB23,4000,3000"})}));
}

TEST(SilhouetteDirectSearch, OnlyTheCameo5PausesBeforeItsFirstQuery)
{
  struct Case
  {
    // The factories return the common base class so that machines of different types can share one
    // table and one loop.
    std::function<std::unique_ptr<CDV_VrimDeviceSilhouette>(CDV_VrimCutter*)> make;
    std::vector<uint64_t> pauses;
  } cases[] = {
      {[](CDV_VrimCutter* c) { return std::make_unique<ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo5>>(c); }, {500, 200}},
      {[](CDV_VrimCutter* c) { return std::make_unique<ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo4>>(c); }, {200}},
      {[](CDV_VrimCutter* c) { return std::make_unique<ScriptedGpgl<CDV_VrimDeviceSilhouettePortrait4>>(c); }, {200}},
  };
  for (const Case& c : cases)
  {
    // A new fixture for each case keeps the pauses recorded by its clock from adding up across
    // machines. The device is declared after it and so goes away first.
    devtest::RunFixture run;
    std::unique_ptr<CDV_VrimDeviceSilhouette> device = c.make(&run.m_Cutter);
    // The cast relies on ScriptedGpgl having pointed m_pPort at its own capture port.
    static_cast<devtest::CapturePort*>(device->m_pPort)->ScriptRead(" 0\x03");
    EXPECT_TRUE(device->ReadRegistrationMarks(1));
    EXPECT_EQ(run.m_Clock.GetPauseLengths(), c.pauses);
  }
}

TEST(SilhouetteDirectSearch, ASilentMachineOrACancelEndsTheWait)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo5> device(&run.m_Cutter);
  const uint64_t start = run.m_Clock.NowMs();
  // No reply is scripted, so the search has to run into its own time limit. By the fixture's clock
  // that comes after at least 10 and less than 12 seconds, and it is reported as error 19, the
  // same code as for a dead link or an output file that cannot be made.
  EXPECT_FALSE(device.ReadRegistrationMarks(0));
  EXPECT_EQ(device.m_nLastError, 19u);
  EXPECT_GE(run.m_Clock.NowMs() - start, 10000u);
  EXPECT_LT(run.m_Clock.NowMs() - start, 12000u);
  // A machine that keeps answering without the end of the search is waited for until cancel.
  devtest::RecordingProgress progress;
  device.SetProgress(&progress);
  // The flag is already set when the wait begins, so the call has to look at it rather than depend
  // on a reply. Error 6 tells a cancel apart from the timeout's 19.
  progress.m_bCancelled = true;
  EXPECT_FALSE(device.WaitUntilReady());
  EXPECT_EQ(device.m_nLastError, 6u);
}

// ---- CAMEO 4

TEST_F(Cameo4Run, MatCommandFollowsTheMatSizeWithTheMatFlag)
{
  struct Case
  {
    double width, height;
    bool mat;
    const char* command;
  } cases[] = {{24, 12, true, "TG2"}, {12, 24, true, "TG0"}, {12, 12, true, "TG1"}, {15, 15, true, "TG8"},
               {24, 24, true, "TG9"}, {24, 12, false, "TG0"}, {12, 12, false, "TG0"}};
  for (const Case& c : cases)
  {
    // Each case gets a new device, so the first five bytes taken are this job's opening: the start
    // mark, the three-character command and its end mark.
    ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo4> device(&m_Run.m_Cutter);
    device.m_Script = Square;
    m_Run.m_Document.SetMatSize(c.width, c.height);
    m_Run.m_Cutter.m_Settings.m_bUseCuttingMat = c.mat;
    ASSERT_TRUE(device.SendJob(m_Run.Run(), nullptr));
    EXPECT_EQ(device.m_Capture.Taken().substr(0, 5), kEtx1 + c.command + ETX) << c.width << "x" << c.height;
  }
}

TEST_F(Cameo4Run, AfterCutActionsAndTheShortTrailer)
{
  struct Case
  {
    int32_t action;
    std::string end;
  } cases[] = {
      {0, Etx({"SO0"}) + kShortTrailer},
      {1, Etx({"L0", "M0,0"}) + kShortTrailer},
      // The feed goes one inch past the largest Y the job reached (100).
      {2, Etx({"L0", "M608,0", "SO0"}) + kShortTrailer},
  };
  for (const Case& c : cases)
  {
    ScriptedGpgl<CDV_VrimDeviceSilhouetteCameo4> device(&m_Run.m_Cutter);
    device.m_Script = Square;
    m_Run.m_Cutter.m_Settings.m_nAfterCut = c.action;
    ASSERT_TRUE(device.SendJob(m_Run.Run(), nullptr));
    const std::string bytes = device.m_Capture.Taken();
    EXPECT_EQ(bytes.substr(bytes.size() - c.end.size()), c.end) << c.action;
    EXPECT_EQ(bytes.find("FO0.H"), std::string::npos);
    // Speed and force come from the job's first tool.
    EXPECT_NE(bytes.find(Etx({"J1", "FX22,0", "!7,0", "L0"})), std::string::npos);
  }
}

TEST_F(Cameo4Run, SaveToFileWritesTheWholeJobAndNothingToTheMachine)
{
  // The given name ends in .txt but the job is read back from job.plt, so the device replaces the
  // extension.
  CDV_Path location(m_Run.m_Dir.File("job.txt"));
  m_Device.SetOutputFile(&location);
  EXPECT_TRUE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  const std::string header =
      kEtx1 + Etx({"TG1", "FN0", "FC18", "TB50,0", "\\0,0", "Z6096,6096", "J1", "FX22,0", "!7,0", "L0"});
  EXPECT_EQ(vrimtest::ReadBytes(m_Run.m_Dir.File("job.plt")),
            header + kToolZero + kSquare + Etx({"SO0"}) + kShortTrailer);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 0u);
  // Writing to a file must work with no machine connected, which is why the port may be neither
  // searched for nor opened.
  EXPECT_EQ(m_Device.m_Capture.m_nFinds, 0);
  EXPECT_EQ(m_Device.m_Capture.m_nOpens, 0);
}

TEST_F(Cameo4Run, AFileThatCannotBeMadeEndsTheRunBeforeAnythingIsSent)
{
  // The folder "missing" does not exist, so creating the file fails. The run has to end there and
  // must not fall back to the port, hence the check that no search for a machine took place.
  CDV_Path location(m_Run.m_Dir.File("missing/job.txt"));
  m_Device.SetOutputFile(&location);
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 0u);
  EXPECT_EQ(m_Device.m_Capture.m_nFinds, 0);
  EXPECT_FALSE(std::filesystem::exists(m_Run.m_Dir.File("missing/job.plt")));
}

TEST_F(Cameo4Run, PrintAndCutCutsRelativeToTheMarksWithoutTheMarkSet)
{
  m_Run.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1.0, 2.0, 3.0, 5.0);
  m_Device.SetUseRegMarks(true);
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) { b.Move(1000, 2000); };
  const std::string bytes = Cut();
  EXPECT_TRUE(m_Device.m_bUseMarks);
  EXPECT_EQ(bytes.find("TG"), std::string::npos);
  // Upright page: area 2 x 3 in, origin (1 in, 2 in).
  EXPECT_NE(bytes.find(Etx({"\\0,0", "Z1524,1016"})), std::string::npos);
  // The origin is subtracted from each point: Y is 2000 - 1016 = 984 and X is 1000 - 508 = 492.
  EXPECT_NE(bytes.find(Etx({"L0", "M984,492"})), std::string::npos);
}

// ---- CAMEO 5

TEST_F(Cameo5Run, HeaderGoesFirstAndTheCarriageOffsetIsClamped)
{
  m_Run.m_Cutter.m_Settings.m_bUseCuttingMat = false;
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(0, 0);
    b.CutLine(0, 0, 508, 0);
  };
  Cut();
  EXPECT_TRUE(m_bResult);
  const std::vector<std::string>& writes = m_Device.m_Capture.m_vWrites;
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0],
            kEtx1 + Etx({"TG0", "FN0", "FC18", "TB50,0", "\\0,0", "Z6096,6096", "J1", "FX22,0", "!7,0", "L0"}));
  EXPECT_EQ(writes[1], kToolZero + Etx({"L0", "M0,0"}) + "D0,408" + Etx({"SO0"}) + kLongTrailer);
}

// A job's path out past the machine's origin (the carriage's 30 on the mat to the left of the
// design's place, left of it and then below it) and back: it is cut up to the edge, moved to where
// it comes back and cut from there; no cut runs along the edge (the old clamp cut along both
// edges: "D50,0,0,0,0,50,20,50").
TEST_F(Cameo5Run, AJobPastTheOriginIsCutUpToTheEdgeAndNotAlongIt)
{
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(80, 50);
    b.CutLine(80, 50, -20, 50);
    b.CutLine(-20, 50, -20, -30);
    b.CutLine(-20, -30, 80, -30);
    b.CutLine(80, -30, 80, 20);
  };
  const std::string bytes = Cut();
  EXPECT_TRUE(m_bResult);
  // With 30 taken off each X, the path starts at X 50 and is cut left to X 0 at Y 50. It returns
  // along X 50 from Y -30 to Y 20, so the second cut starts where it crosses the edge, at Y 0.
  // Both parts need their own move, since the pen must not be down in between.
  const std::string job = Etx({"L0", "M50,50"}) + "D50,0" + Etx({"L0", "M0,50"}) + "D20,50";
  EXPECT_NE(bytes.find(kToolZero + job + Etx({"SO0"})), std::string::npos) << bytes;
}

TEST_F(Cameo5Run, WithTheMatTheCarriageMovesByThirty)
{
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(100, 10);
    b.CutLine(100, 10, 508, 20);
  };
  const std::string bytes = Cut();
  EXPECT_EQ(bytes.substr(0, 5), kEtx1 + "TG1" + ETX);
  // X goes from 100 to 70 and from 508 to 478, while Y stays unchanged at 10 and 20.
  EXPECT_NE(bytes.find(Etx({"L0", "M10,70"}) + "D20,478"), std::string::npos);
}

TEST_F(Cameo5Run, FeedStartsAtTheLargestYReached)
{
  m_Run.m_Cutter.m_Settings.m_nAfterCut = 2;
  m_Run.m_Cutter.m_Settings.m_bUseCuttingMat = false;
  // A line on the machine's side of the carriage's 100 (one beyond it is not cut).
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(200, 0);
    b.CutLine(200, 0, 200, 300);
  };
  const std::string bytes = Cut();
  // The feed goes to 300 + 508 = 808. Apart from the trailer, the ending has the same form as on
  // the CAMEO 4.
  const std::string end = Etx({"L0", "M808,0", "SO0"}) + kLongTrailer;
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
}

TEST_F(Cameo5Run, ADeadLinkFailsTheRun)
{
  m_Device.m_Capture.m_nTakeMax = 0;
  Cut();
  EXPECT_FALSE(m_bResult);
  EXPECT_EQ(m_Device.m_nLastError, 19u);
}

TEST_F(Cameo5Run, CancelStopsBetweenRecordsAfterTheHeader)
{
  m_Progress.m_bCancelled = true;
  const std::string bytes = Cut();
  // A cancelled run still returns true, so a caller has to read m_nLastError to tell it from a
  // finished job. One write remains because the header leaves before the first record is
  // processed.
  EXPECT_TRUE(m_bResult);
  EXPECT_EQ(m_Device.m_nLastError, 6u);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 1u);
  // The header itself ends with "L0" and its mark, so the search includes the M that would follow
  // if a move had been written.
  EXPECT_EQ(bytes.find("L0\x03M"), std::string::npos);
}

TEST_F(Cameo5Run, ReturnHomeMovesToTheOriginAndEndsTheJob)
{
  EXPECT_TRUE(m_Device.LaserOff());
  // No header and no "SO0" are sent: the move to the origin is followed directly by the trailer.
  EXPECT_EQ(m_Device.m_Capture.Taken(), Etx({"L0", "M0,0"}) + kLongTrailer);
}

TEST_F(Cameo5Run, PrintAndCutSavedToAFileCarriesTheSearchFirst)
{
  m_Device.SetUseRegMarks(true);
  CDV_Path location(m_Run.m_Dir.File("marks.txt"));
  m_Device.SetOutputFile(&location);
  EXPECT_TRUE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  const std::string bytes = vrimtest::ReadBytes(m_Run.m_Dir.File("marks.plt"));
  const std::string search = Etx({"TG1", "FN0", "TB50,0", "TR0,1", "TB99"});
  EXPECT_EQ(bytes.substr(0, search.size()), search);
  // The job's header follows the last "TB99" of the search and begins at "FC18", as it does in
  // other jobs cut with marks. The whole search is written without any reply being read, since no
  // machine takes part.
  EXPECT_NE(bytes.find(Etx({"TB99"}) + kEtx1 + Etx({"FC18"})), std::string::npos);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 0u);
}

TEST_F(Cameo5Run, ConnectionTestMovesAndComesBack)
{
  EXPECT_TRUE(m_Device.TestConnection(&m_Run.m_Document));
  const std::vector<std::string>& writes = m_Device.m_Capture.m_vWrites;
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0],
            kEtx1 + Etx({"TG1", "FN0", "FC18", "TB50,0", "\\0,0", "Z6096,6096", "J1", "FX1,0", "!10,0", "L0"}));
  // The carriage offset of the mat (-30) moves the first point; the origin is clamped.
  EXPECT_EQ(writes[1], Etx({"L0", "M0,470", "L0", "M0,0"}) + "D0,0" + kLongTrailer);
  // With no machine found the test must fail with error 19, although the same device has just
  // passed.
  m_Device.m_Capture.m_bFind = false;
  EXPECT_FALSE(m_Device.TestConnection(&m_Run.m_Document));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
}

// ---- Portrait 2, 3 and 4

TEST_F(Portrait2Run, NegativePointsStayAndTheJobLeavesInOnePiece)
{
  // The feed action is set on purpose: this machine ignores it, so the expected bytes go straight
  // from the cut to the long trailer.
  m_Run.m_Cutter.m_Settings.m_nAfterCut = 2;
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(-50, 10);
    b.CutLine(-50, 10, 20, -30);
  };
  const std::string bytes = Cut();
  const std::string header =
      kEtx1 + Etx({"TG2", "FN0", "FC18", "TB50,0", "\\0,0", "Z6096,6096", "J1", "FX22,0", "!7,0", "L0"});
  // Unlike on the CAMEO 5, points below zero are neither held at the edge nor cut off there: X -50
  // and Y -30 arrive as given.
  EXPECT_EQ(bytes, header + kToolZero + Etx({"L0", "M10,-50"}) + "D-30,20" + kLongTrailer);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 1u);
}

TEST_F(Portrait2Run, SaveToFileWritesTheFileAndNothingToTheMachine)
{
  CDV_Path location(m_Run.m_Dir.File("portrait.txt"));
  m_Device.SetOutputFile(&location);
  EXPECT_TRUE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  const std::string bytes = vrimtest::ReadBytes(m_Run.m_Dir.File("portrait.plt"));
  EXPECT_EQ(bytes.substr(0, 5), kEtx1 + "TG2" + ETX);
  EXPECT_EQ(bytes.substr(bytes.size() - kLongTrailer.size()), kLongTrailer);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), 0u);
  EXPECT_EQ(m_Device.m_Capture.m_nFinds, 0);
}

// ---- Curio

TEST_F(CurioRun, OlderHeaderFlattenedCurvesAndNoDepth)
{
  // The automatic blade is switched on to show that this machine ignores it: no TF command may
  // appear.
  m_Device.m_Tool.m_Record.m_bAutoBlade = true;
  m_Device.m_Script = [](CDV_VrimSilhouetteCommandBuilder& b) {
    b.Move(0, 0);
    // The curve has to come out as points in a D list, with no BZ command. How many points there
    // are is left open; the test fixes the start of the list and its end.
    b.CutCurve(0, 0, 0, 100, 100, 100, 100, 0);
  };
  const std::string bytes = Cut();
  EXPECT_TRUE(m_bResult);
  const std::string header = kEtx1 + Etx({"FC18", "TB99", "FM1", "TB50,0", "FO6096", "&100,100,100", "\\29,29",
                                          "Z6065,5892", "FX13,0", "!9,0", "L0"});
  const std::string start = header + kToolZero + Etx({"L0", "M0,0"}) + "D";
  EXPECT_EQ(bytes.substr(0, start.size()), start);
  EXPECT_EQ(bytes.find("BZ"), std::string::npos);
  EXPECT_EQ(bytes.find("TF"), std::string::npos);
  EXPECT_EQ(bytes.find("SO0"), std::string::npos);
  // The flattened points end at the curve's end (100, 0).
  EXPECT_EQ(bytes.substr(bytes.size() - kLongTrailer.size() - 6), ",0,100" + kLongTrailer);
}

TEST_F(CurioRun, ConnectionTestIsOneWrite)
{
  EXPECT_TRUE(m_Device.TestConnection(&m_Run.m_Document));
  const std::string header = kEtx1 + Etx({"FC18", "TB99", "FM1", "TB50,0", "FO6096", "&100,100,100", "\\29,29",
                                          "Z6065,5892", "FX1,0", "!10,0", "L0"});
  // X 500 is sent unchanged, as this machine applies no carriage offset, and header and body share
  // one write.
  EXPECT_EQ(m_Device.m_Capture.m_vWrites,
            (std::vector<std::string>{header + Etx({"L0", "M0,500", "L0", "M0,0"}) + "D0,0" + kLongTrailer}));
}

// Here a jog makes three separate writes, whereas on the CAMEO 4 it is just the three-byte
// command.
TEST_F(CurioRun, JogIsFollowedByAStatusQueryAndFG)
{
  m_Device.MoveRight();
  EXPECT_EQ(m_Device.m_Capture.m_vWrites,
            (std::vector<std::string>{std::string("\x1b\0\x04", 3), "\x1b\x05", "FG\x03"}));
}

// ---- registration

TEST(SilhouetteDeviceClasses, EveryFamilyNameMakesItsDevice)
{
  // The classes have to be registered before any device can be created by its name.
  InstallGpglDeviceClasses();
  devtest::RunFixture run;
  CDV_VrimCutter& cutter = run.m_Cutter;
  struct Case
  {
    const char* name;
    std::function<bool(CDV_VrimDevice*)> is;
  } cases[] = {
      {"CDV_VrimDeviceSilhouettePortrait", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouettePortrait*>(d) != nullptr; }},
      {"CDV_VrimDeviceSilhouetteCameo3", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouetteCameo3*>(d) != nullptr; }},
      {"CDV_VrimDeviceSilhouetteCameo4", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouetteCameo4*>(d) != nullptr; }},
      {"CDV_VrimDeviceSilhouetteCameo5", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouetteCameo5*>(d) != nullptr; }},
      {"CDV_VrimDeviceSilhouettePortrait2", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouettePortrait2*>(d) != nullptr; }},
      {"CDV_VrimDeviceSilhouettePortrait3", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouettePortrait3*>(d) != nullptr; }},
      {"CDV_VrimDeviceSilhouettePortrait4", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouettePortrait4*>(d) != nullptr; }},
      {"CDV_VrimDeviceSilhouetteCurio", [](CDV_VrimDevice* d) { return dynamic_cast<CDV_VrimDeviceSilhouetteCurio*>(d) != nullptr; }},
  };
  for (const Case& c : cases)
  {
    // The created device is owned by the test and holds the fixture's cutter, so it is released at
    // the end of each pass, while the fixture still exists.
    std::unique_ptr<CDV_VrimDevice> device(vrimtest::CreateDeviceOfClassNamed(c.name, &cutter));
    ASSERT_NE(device, nullptr) << c.name;
    EXPECT_TRUE(c.is(device.get())) << c.name;
  }
}

TEST(SilhouetteDeviceClasses, EachMachineHasItsOwnPortObject)
{
  // These devices are built without a cutter and without the scripted wrapper, so m_pPort is the
  // port the class itself sets up and not a capture.
  CDV_VrimDeviceSilhouetteCameo5 cameo5;
  CDV_VrimDeviceSilhouettePortrait4 portrait4;
  CDV_VrimDeviceSilhouetteCurio curio;
  EXPECT_NE(dynamic_cast<CDV_VrimUsb_SilhouetteCameo5*>(cameo5.m_pPort), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimUsb_SilhouettePortrait4*>(portrait4.m_pPort), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimUsb_SilhouetteCurio*>(curio.m_pPort), nullptr);
}

}  // namespace

}  // namespace silhouette_direct_tests

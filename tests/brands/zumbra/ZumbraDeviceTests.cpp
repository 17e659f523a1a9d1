/*
 * Runs the Zumbra cutter device against scripted answers and compares the bytes it sends, its
 * count of unacknowledged lines and its failure texts. Short cases queue replies in the device's
 * own capture port and call one or two methods; the connection test and the cut stream swap in a
 * simulated machine that reacts to what it is sent. Timeouts are measured on the fixture's clock,
 * which starts at zero. The placement correction and the device registry outlive a test, so the
 * cases that fill them also clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "brands/zumbra/machine/CDV_VrimDeviceZumbra.h"
#include "brands/zumbra/CDV_VrimZumbraBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"
#include "support/EditionAnswers.h"

namespace zumbra_device_tests {

using namespace devtest;

namespace {

// A machine that answers like a Zumbra cutter: "ok" for every line, "RSP_OK:" after homing,
// idle to every status query. What it has to say arrives in one read, and the read after that
// brings nothing.
class ZumbraMachine : public CapturePort
{
public:
  bool Write(const void* data, uint64_t length, uint64_t& written) override
  {
    // The bytes are recorded before an answer is chosen, so Taken() also shows the lines the
    // machine left unanswered.
    CapturePort::Write(data, length, written);
    const std::string text(static_cast<const char*>(data), length);
    // The branches compare a whole write, not a part of it, and one write gets one "ok" however
    // many lines it holds. The line "\x85\r" is acknowledged even with m_bAcknowledges off, which
    // lets that machine get past the steps before the test's own lines.
    if (text == "?")
    {
      if (m_bStates)
        Answer("<Idle|MPos:0,0>\n", false);
    }
    else if (text == "HPX\n")
    {
      // The "ok" joins whatever is already waiting, but the end of homing is queued as a chunk of
      // its own. From an empty queue the reads bring "ok\n", nothing, "RSP_OK:\n", nothing.
      Answer("ok\n", false);
      if (m_bHomes)
        Answer("RSP_OK:\n", true);
    }
    else if (!text.empty() && (text.back() == '\n' || text.back() == '\r') && (m_bAcknowledges || text == "\x85\r"))
      Answer("ok\n", false);
    return true;
  }
  // What the machine does: say its state, end its homing, acknowledge the lines after the homing.
  bool m_bStates = true, m_bHomes = true, m_bAcknowledges = true;
  // Chunks alternate with empty reads, so a caller that reads until nothing comes sees the end of
  // each answer. An empty read still returns true with received at 0: silence is not a port error.
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override
  {
    received = 0;
    if (m_bGap || m_Chunks.empty())
    {
      m_bGap = false;
      return true;
    }
    const std::string chunk = m_Chunks.front();
    m_Chunks.pop_front();
    // The chunk has already left the queue, so the caller's buffer has to be large enough for the
    // whole of it.
    received = std::min<uint64_t>(capacity, chunk.size());
    std::copy(chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(received), static_cast<char*>(buffer));
    m_bGap = true;
    return true;
  }

private:
  // Unless a separate chunk is asked for, the text is added to the last one waiting. Three lines
  // written before a read are therefore answered by a single "ok\nok\nok\n".
  void Answer(const std::string& text, bool separate)
  {
    if (separate || m_Chunks.empty())
      m_Chunks.push_back(text);
    else
      m_Chunks.back() += text;
  }
  std::deque<std::string> m_Chunks;
  bool m_bGap = false;
};

struct ZumbraFixture
{
  ZumbraFixture() : device(&f.m_Cutter)
  {
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
  }
  // This member has to stay above the device, which is constructed with a pointer to its cutter
  // and is destroyed before it.
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceZumbra> device;
};

TEST(Zumbra, ThreeOkInOneReadLowerTheCountByThree)
{
  ZumbraFixture z;
  // Each "ok" in the received text counts, not each read: 5 outstanding less 3 gives 2. Counting
  // reads instead would leave the total too high and make later lines wait for answers that had
  // already come.
  z.device.m_nPendingAcks = 5;
  z.device.m_Capture.ScriptRead("ok\nok\nok\n");
  EXPECT_TRUE(z.device.WaitForOk());
  EXPECT_EQ(z.device.m_nPendingAcks, 2);
  EXPECT_TRUE(z.device.m_Capture.m_vWrites.empty());  // no status query was needed
}

TEST(Zumbra, EleventhLineWaitsUntilAtMostTenAreOutstanding)
{
  ZumbraFixture z;
  z.device.m_nLinesSinceMove = 1;  // no depth line before these lines
  for (int i = 0; i < 10; ++i)
    z.device.FormatDraw(1016, 0);
  EXPECT_EQ(z.device.m_nPendingAcks, 10);
  ASSERT_EQ(z.device.m_Capture.m_vWrites.size(), 10u);
  // Coordinates come in at 1016 to the inch and go out in millimetres: 1016 becomes 25.40, and
  // below 2032 becomes 50.80 and 508 becomes 12.70.
  EXPECT_EQ(z.device.m_Capture.m_vWrites[0], "G1X25.40Y0.00\n");
  z.device.m_Capture.ScriptRead("ok\n");
  z.device.FormatDraw(2032, 508);
  // The eleventh line first takes in the one "ok", 10 to 9, and is then counted itself, back to
  // 10.
  EXPECT_EQ(z.device.m_nPendingAcks, 10);
  ASSERT_EQ(z.device.m_Capture.m_vWrites.size(), 11u);
  EXPECT_EQ(z.device.m_Capture.m_vWrites[10], "G1X50.80Y12.70\n");
}

TEST(Zumbra, SilentMachineEndsTheThrottleOnTheClock)
{
  ZumbraFixture z;
  z.device.m_nLinesSinceMove = 1;
  z.device.m_nPendingAcks = 10;
  z.device.FormatDraw(0, 0);
  // With no answer the wait runs out and the line is sent all the same, so the count goes past the
  // limit to 11. The two clock checks show that one idle period was waited and not several.
  EXPECT_EQ(z.device.m_nPendingAcks, 11);
  EXPECT_GE(z.f.m_Clock.NowMs(), kVrimReplyIdleMs);
  EXPECT_LT(z.f.m_Clock.NowMs(), kVrimReplyIdleMs + 2000);
}

TEST(Zumbra, SpeedLineSecondFieldBySubModel)
{
  for (int64_t model : {0, 1})
  {
    // A new fixture for each sub-model keeps the first captured write that of the current pass.
    ZumbraFixture z;
    z.f.m_Cutter.m_nSubModelIndex = model;
    z.f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
    z.device.m_Capture.ScriptRead("ok\n");
    z.device.SetSpeedPressure(0, 5, 0, 2);
    ASSERT_GE(z.device.m_Capture.m_vWrites.size(), 3u);
    // The first field is the speed times 1000, so 5 gives 5000. The second depends on the
    // sub-model alone here: 4000 for index 1 and 7000 for index 0.
    EXPECT_EQ(z.device.m_Capture.m_vWrites[0], model == 1 ? "TF 5000,4000\n" : "TF 5000,7000\n");
    const std::string sent = z.device.m_Capture.Taken();
    // These lines are searched for rather than compared by position, because status queries can
    // stand between them.
    EXPECT_NE(sent.find("G21\n"), std::string::npos);
    EXPECT_NE(sent.find("G90\n"), std::string::npos);
  }
}

TEST(Zumbra, DepthSignFollowsTheTool)
{
  struct Case
  {
    int64_t tool;
    const char* lift;
    const char* depth;
  };
  // Tool 0 gets a minus sign before its depth even when the value is zero, hence "Z-0"; tool 1
  // gets none. The pressure of 50 is sent as a tenth of itself, 5.0.
  for (const Case& c : {Case{0, "G0Z-0\n", "G0Z-5.0\n"}, Case{1, "G0Z0\n", "G0Z5.0\n"}})
  {
    ZumbraFixture z;
    z.device.m_nCurrentTool = c.tool;
    z.device.m_nPressure = 50;
    z.device.m_Capture.ScriptRead("ok\n");
    // An empty read after each "ok" ends that answer, so the second "ok" is left for the lines
    // that follow.
    z.device.m_Capture.ScriptRead("");
    z.device.m_Capture.ScriptRead("ok\n");
    z.device.m_Capture.ScriptRead("");
    z.device.FormatMove(0, 0);
    // At zero the next draw counts as the first after a move and sends the depth line before its
    // own; the throttle tests above set 1 to keep that line out.
    z.device.m_nLinesSinceMove = 0;
    z.device.FormatDraw(1016, 1016);
    const auto& w = z.device.m_Capture.m_vWrites;
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0], c.lift);
    EXPECT_EQ(w[1], "G0X0.00Y0.00\n");
    EXPECT_EQ(w[2], c.depth);
    EXPECT_EQ(w[3], "G1X25.40Y25.40\n");
  }
}

TEST(Zumbra, SeekReplySetsTheCorrectionInInches)
{
  ZumbraFixture z;
  z.device.m_Capture.ScriptRead("SEEK:0,1.5,-2.0,0.3,1.001,0.999\n");
  // One reply is scripted for both calls, so ReadMarks has to succeed without a second answer from
  // the machine.
  EXPECT_TRUE(z.device.SearchMarks(nullptr));
  EXPECT_TRUE(z.device.ReadMarks(nullptr));
  ASSERT_FALSE(z.device.m_Capture.m_vWrites.empty());
  // The default 12 x 12 inch mat in whole millimetres.
  EXPECT_EQ(z.device.m_Capture.m_vWrites[0], "SEEKMARK 1,305,305\n");
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  // The second and third numbers are millimetres and are divided by 25.4; the rotation and the two
  // scales are taken over unchanged.
  EXPECT_DOUBLE_EQ(t.m_dOffsetX, 1.5 / 25.4);
  EXPECT_DOUBLE_EQ(t.m_dOffsetY, -2.0 / 25.4);
  EXPECT_DOUBLE_EQ(t.m_dRotation, 0.3);
  EXPECT_DOUBLE_EQ(t.m_dScaleX, 1.001);
  EXPECT_DOUBLE_EQ(t.m_dScaleY, 0.999);
  // The correction is shared by the whole program, so it is put back here; otherwise later tests
  // would start with this shift and scale.
  ResetCutCalibrationTransform();
}

TEST(Zumbra, SeekReplyWithFiveNumbersLeavesTheCorrectionReset)
{
  ZumbraFixture z;
  // The last scale is missing. The offsets could be read, but a partial reply must not be applied
  // in part: the offset stays 0 and the scale 1.
  z.device.m_Capture.ScriptRead("SEEK:0,1.5,-2.0,0.3,1.001\n");
  EXPECT_FALSE(z.device.SearchMarks(nullptr));
  EXPECT_FALSE(z.device.ReadMarks(nullptr));
  EXPECT_DOUBLE_EQ(CutPlacementTransform().m_dOffsetX, 0.0);
  EXPECT_DOUBLE_EQ(CutPlacementTransform().m_dScaleX, 1.0);
}

TEST(Zumbra, IDrellSearchesAnA4Sheet)
{
  ZumbraFixture z;
  z.f.m_Cutter.m_nSubModelIndex = 1;
  z.device.m_pDocument = &z.f.m_Document;
  // Any reply that is not a seek result will do, since the case is about the size in the request,
  // which goes out before the answer is read.
  z.device.m_Capture.ScriptRead("Error\n");
  EXPECT_FALSE(z.device.SearchMarks(nullptr));
  EXPECT_EQ(z.device.m_Capture.m_vWrites[0], "SEEKMARK 1,210,297\n");
}

TEST(Zumbra, SilentMachineEndsEveryWaitOnTheClock)
{
  ZumbraFixture z;
  EXPECT_FALSE(z.device.SearchMarks(nullptr));
  EXPECT_FALSE(z.device.IsMatLoaded());
  // The two waits above have already moved the clock, so the header is timed from here.
  const uint64_t start = z.f.m_Clock.NowMs();
  EXPECT_FALSE(z.device.BuildHeader());
  // The first status query that gets no byte at all ends the header: no homing is asked of a
  // machine that is not there, and the run says which answer it waited for.
  EXPECT_LE(z.f.m_Clock.NowMs() - start, 10500u);
  const std::string sent = z.device.m_Capture.Taken();
  // Of the texts in play, "?" and "SEEKMARK" have no H, so a single H would mean that "HPX" had
  // been sent.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), 'H'), 0) << sent;
  EXPECT_EQ(z.device.m_nLastError, kVrimDeviceNoAnswer);
  EXPECT_EQ(z.device.m_strFailure,
            "The cutter did not answer the status query \"?\" within 10 s: the program waited for its state, such as "
            "\"<Idle>\". Check that the cutter is switched on and connected, and that its speed and flow control "
            "match the settings.");
}

TEST(Zumbra, CancelEndsTheAcknowledgementWait)
{
  ZumbraFixture z;
  RecordingProgress progress;
  progress.m_bCancelled = true;
  z.device.m_pProgress = &progress;
  EXPECT_FALSE(z.device.WaitForOk());
  // The clock has not moved, so the cancel is noticed before any waiting is done and not after a
  // first timeout.
  EXPECT_EQ(z.f.m_Clock.NowMs(), 0u);
}

TEST(Zumbra, StatusOtherThanIdleOrHomeIsLogged)
{
  ZumbraFixture z;
  CDV_DeviceLog log;
  CDV_Path file;
  file.SetChildPath("zumbra.txt", GetDeviceLogFolder());
  log.SetLogFile(file);
  z.device.SetLog(&log);
  z.device.m_Capture.ScriptRead("<Run|MPos:1,2>\n");
  // QueryStatus gives 1 for Idle, 2 for Home and 0 for any other state tried here.
  EXPECT_EQ(z.device.QueryStatus(), 0);
  z.device.m_Capture.ScriptRead("<Home|MPos:0,0>\n");
  EXPECT_EQ(z.device.QueryStatus(), 2);
  z.device.m_Capture.ScriptRead("<Idle|MPos:0,0>\n");
  EXPECT_EQ(z.device.QueryStatus(), 1);
  // The log is declared after the device and so is destroyed first; it is detached to leave the
  // device no pointer to it.
  z.device.SetLog(nullptr);
  EXPECT_NE(vrimtest::ReadBytes(file.GetPathString()).find("Status ? <Run|MPos:1,2>"), std::string::npos);
}

// The connection test stops at the first step the machine does not complete, and says which
// step and what it waited for: a machine that says nothing to the status query, one that
// acknowledges the homing command but never ends its homing, one that takes the test's lines
// without acknowledging them. Nothing after that step is sent.
struct StoppedStep
{
  const char* name;
  bool states, homes, acknowledges;
  const char* failure;  // the failure's first sentence; the second follows from `silent`
  bool silent;          // the machine said nothing to the step
  const char* notSent;  // the first bytes of the step after the one that failed (null: none)
};

// The failure text ends in one of two ways: silence points to power and cabling, a wrong answer to
// the chosen model. Both begin with a space because they are appended directly to the first
// sentence.
const char* const kCheck =
    " Check that the cutter is switched on and connected, and that its speed and flow control match the settings.";
const char* const kCheckModel =
    " Check that the cutter on this line is the model chosen, and that its speed and flow control match the settings.";

class ZumbraConnectionTest : public ::testing::TestWithParam<StoppedStep>
{
};

TEST_P(ZumbraConnectionTest, StopsAtTheFirstStepTheMachineDidNotComplete)
{
  const StoppedStep& c = GetParam();
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceZumbra> device(&f.m_Cutter);
  ZumbraMachine machine;
  machine.m_bStates = c.states;
  machine.m_bHomes = c.homes;
  machine.m_bAcknowledges = c.acknowledges;
  device.m_pPort = &machine;
  EXPECT_FALSE(device.RunConnectionTest(&f.m_Document, nullptr));
  EXPECT_TRUE(device.HasRunFailed());
  EXPECT_EQ(device.m_nLastError, kVrimDeviceNoAnswer);
  EXPECT_EQ(device.m_strFailure, std::string(c.failure) + (c.silent ? kCheck : kCheckModel));
  // The step that fails last has nothing after it, and searching a string for a null pointer is
  // undefined, so the check is skipped there.
  if (c.notSent)
    EXPECT_EQ(machine.Taken().find(c.notSent), std::string::npos) << machine.Taken();
  // The machine is declared after the device and is destroyed before it, so the device gets its
  // own port back first.
  device.m_pPort = &device.m_Capture;
}

// Each case turns one switch off and leaves the steps before it working. In the second, homing is
// answered with "ok" and nothing more, so the text quotes that answer and the machine does not
// count as silent.
INSTANTIATE_TEST_SUITE_P(
    Steps, ZumbraConnectionTest,
    ::testing::Values(
        StoppedStep{"SilentToTheStatusQuery", false, true, true,
                    "The cutter did not answer the status query \"?\" within 10 s: the program waited for its state, "
                    "such as \"<Idle>\".",
                    true, "HPX"},
        StoppedStep{"NoEndOfHoming", true, false, true,
                    "The cutter answered the homing command \"HPX\" with \"ok\\n\" instead of \"RSP_OK:\", which "
                    "ends its homing.",
                    false, "TS 0,0,0"},
        StoppedStep{"LinesNotAcknowledged", true, true, false,
                    "The cutter did not answer the test's 10 lines within 10 s: the program waited for \"ok\" after "
                    "each line.",
                    true, nullptr}),
    [](const ::testing::TestParamInfo<StoppedStep>& info) { return std::string(info.param.name); });

TEST(Zumbra, ConnectionTestCutsThePatternAfterHoming)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceZumbra> device(&f.m_Cutter);
  ZumbraMachine machine;
  device.m_pPort = &machine;
  EXPECT_TRUE(device.TestConnection(&f.m_Document));
  const std::string sent = machine.Taken();
  EXPECT_NE(sent.find("HPX\n"), std::string::npos);
  // These are the ten lines that the failure text above counts. They are matched as one unbroken
  // run, so a status query between two of them would fail the test.
  EXPECT_NE(sent.find("TS 0,0,0\nTF 1000,7000\nG21\nG90\nG0Z0\nG1X30.0Y0.0\nG1X0.0Y0.0\nG0X150Y39\nM2\nTE\n"),
            std::string::npos)
      << sent;
  device.m_pPort = &device.m_Capture;
}

TEST(Zumbra, CutStreamOnAnAnsweringMachine)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceZumbra> device(&f.m_Cutter);
  ZumbraMachine machine;
  machine.m_bOpen = true;
  device.m_pPort = &machine;
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {1016, 0}, {1016, 2032}})); };
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  const std::string ready = "\x85\r";
  // The state query and the ready line come before homing and again after it. The path is then
  // lifted, moved to its start, lowered and drawn, and the end of the job lifts, returns, parks
  // and asks for the state once more. The whole stream is compared, so even one extra query is a
  // failure.
  const std::string expected = "?" + ready + "HPX\n" + "?" + ready + "TS 0,0,0\n" + "G0Z0\n" + "G0X0.00Y0.00\n" +
                               "G0Z0.1\n" + "G1X25.40Y0.00\n" + "G1X25.40Y50.80\n" + "G0Z0\n" + "G0X0.00Y0.00\n" + "G0X150Y39\n" + "M2\nTE\n" + "?" +
                               ready;
  EXPECT_EQ(machine.Taken(), expected);
  device.m_pPort = &device.m_Capture;
}

// With the software's speed and depth the depth is kept for the next cut: setting it sends no depth
// line, so the blade does not go down at home before the first move (it would cut outside the
// design); it goes down where the first line starts.
TEST(Zumbra, SoftwareDepthIsKeptForTheFirstCutAndNotSentAtHome)
{
  ZumbraFixture z;
  z.f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  z.device.m_Capture.ScriptRead("ok\nok\nok\nok\n");
  z.device.SetSpeedPressure(1, 20, 36, 0xffff);
  const std::string sent = z.device.m_Capture.Taken();
  // Speed 20 goes out as 20000. The comparison is exact, so a "G0Z" line cannot slip in, and the
  // 36 is found in m_nPressure instead.
  EXPECT_EQ(sent, "TF 20000,7000\nG21\n?G90\n?");
  EXPECT_EQ(z.device.m_nPressure, 36);
}

TEST(Zumbra, SaveToFileCountsEveryCommandAsAcknowledged)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceZumbra> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {1016, 0}})); };
  CDV_Path out;
  out.SetChildPath("job.plt", CDV_Path(f.m_Dir.Str()));
  device.SetOutputFile(&out);
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  // With an output file set, nothing reaches the port. The file holds the cutting lines alone: the
  // queries, ready lines, "HPX" and "TS 0,0,0" of the stream above are absent.
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  EXPECT_EQ(vrimtest::ReadBytes(out.GetPathString()),
            "G0Z0\nG0X0.00Y0.00\nG0Z0.1\nG1X25.40Y0.00\nG0Z0\nG0X0.00Y0.00\nG0X150Y39\nM2\nTE\n");
}

}  // namespace

namespace {

TEST(Zumbra, SecondToolOffsetAndLaserOffsetInPrintAndCut)
{
  ZumbraFixture z;
  z.f.m_Cutter.m_Settings.m_nRotaryToolOffsetX = 30;
  z.f.m_Cutter.m_Settings.m_nRotaryToolOffsetY = -40;
  z.f.m_Cutter.m_Settings.m_nLaserOffsetX = 5;
  z.f.m_Cutter.m_Settings.m_nLaserOffsetY = 7;
  CDV_VrimCutterSettingsToolData second(&z.f.m_Cutter.m_Settings, 1, 0);
  z.device.ApplyToolData(&second);
  EXPECT_EQ(z.device.m_nLastTool, 1);
  EXPECT_EQ(z.device.m_nCurrentTool, 1);
  int64_t x = 100, y = 200;
  // ApplyOffsets changes its arguments in place, so they are set again before the second call. For
  // tool 1 the rotary offset is added: 100 + 30 is 130 and 200 - 40 is 160.
  z.device.ApplyOffsets(x, y);
  EXPECT_EQ(x, 130);
  EXPECT_EQ(y, 160);
  z.device.SetUseRegMarks(true);
  x = 100, y = 200;
  z.device.ApplyOffsets(x, y);
  // With registration marks in use the laser offset comes on top: 130 + 5 is 135 and 160 + 7 is
  // 167.
  EXPECT_EQ(x, 135);
  EXPECT_EQ(y, 167);
  EXPECT_EQ(z.device.m_nTrackedX, 135);
  CDV_VrimCutterSettingsToolData first(&z.f.m_Cutter.m_Settings, 0, 0);
  z.device.ApplyToolData(&first);
  // Going back to the first tool has to clear the offset, or its cuts would stay shifted by the
  // second tool's 30 and -40.
  EXPECT_EQ(z.device.m_nToolOffsetX, 0);
  EXPECT_EQ(z.device.m_nToolOffsetY, 0);
}

TEST(Zumbra, FinishPauseResumeCancelAndMat)
{
  ZumbraFixture z;
  z.device.Finish(1);
  z.device.Finish(0);
  EXPECT_TRUE(z.device.Pause());
  EXPECT_TRUE(z.device.Resume());
  // Naming the class in the call bypasses virtual dispatch and reaches the device's own version.
  EXPECT_TRUE(z.device.CDV_VrimDeviceZumbra::Cancel());  // the fixture replaces Cancel
  EXPECT_TRUE(z.device.LoadMat());
  EXPECT_TRUE(z.device.UnloadMat());
  // One entry stands for one write. Finish(1) lifts and returns before it ends the job, Finish(0)
  // sends the end alone; pause, resume and cancel are each followed by a status query, the two mat
  // commands are not.
  const std::vector<std::string> expected = {"G0Z0\nG0X0Y0\nM2\nTE\n", " M2\nTE\n", "TP\n", "?", "TU\n", "?",
                                             "TC\n", "?", "LM\n", "UM\n"};
  EXPECT_EQ(z.device.m_Capture.m_vWrites, expected);
}

TEST(Zumbra, MatStateFromTheStatusReply)
{
  struct Case
  {
    const char* reply;
    bool loaded;
  };
  // The first two replies differ in the last SV digit alone, and that digit decides. The third
  // breaks off before it, and an incomplete reply has to count as no mat.
  for (const Case& c : {Case{"<Idle|SV:0001>\n", true}, Case{"<Idle|SV:0000>\n", false}, Case{"<Idle|SV:00", false}})
  {
    ZumbraFixture z;
    z.device.m_Capture.ScriptRead(c.reply);
    EXPECT_EQ(z.device.IsMatLoaded(), c.loaded) << c.reply;
  }
}

}  // namespace

// The brand fills the device class the Zumbra rows of the catalogue ask for.
TEST(Zumbra, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceZumbra>(EDV_VrimDeviceClass::Zumbra, RegisterZumbraBrand, &cutter);
  ClearDeviceClasses();
}

// An installation for the brand (install descriptor "zumbra") is brand 9: its supported list
// builds the Zumbra family alone, and its lists keep the Zumbra code alone.
TEST(ZumbraBrand, RegistersItsEdition)
{
  ASSERT_TRUE(RegisterZumbraBrand());
  EXPECT_EQ(vrimtest::EditionAnswers("zumbra"), "brand 9, builds zumbra, keeps 70");
}

}  // namespace zumbra_device_tests

/*
 * Runs the Vantor device against a scripted port and compares the command strings it writes.
 * VantorMachine looks up each written text in m_Answers and queues the reply for the device to
 * read; ScriptedVantor puts that port under the real device code, and VantorFixture joins the
 * device with a cutter, a document and a clock. A test fills the answers first, calls a device
 * method, then checks Writes(), m_nLastError or the time passed on the clock. The run origin and
 * laser offsets are globals shared between tests, so the fixture zeroes them before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>

#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"

namespace tamber_vantor_device_tests {

using namespace devtest;

namespace {

// A Vantor that answers its "!" queries and pages from tables set by the test; a command
// without an answer gets none.
class VantorMachine : public CapturePort
{
public:
  // Records the text, then runs the hook, then queues the reply, so a hook can change the progress
  // or the answers before the device reads anything back. The lookup needs the whole written text
  // to match: two commands joined in one write, such as "PU1,2;PD3,4;", do not find the answer of
  // either one.
  bool Write(const void* data, uint64_t length, uint64_t& written) override
  {
    CapturePort::Write(data, length, written);
    const std::string text(static_cast<const char*>(data), length);
    if (m_OnWrite)
      m_OnWrite(text);
    auto it = m_Answers.find(text);
    if (it != m_Answers.end() && !it->second.empty())
    {
      std::string reply = it->second.front();
      // The last answer stays in the queue and is given again: {"!x;", "!1;"} replies "!x;" once
      // and "!1;" from then on.
      if (it->second.size() > 1)
        it->second.pop_front();
      // Replies arrive in pieces of at most 16 characters, so the device has to join the pieces of
      // a longer one.
      for (size_t at = 0; at < reply.size(); at += 16)
        ScriptRead(reply.substr(at, 16));
    }
    return true;
  }
  std::map<std::string, std::deque<std::string>> m_Answers;
  std::function<void(const std::string&)> m_OnWrite;
};

class ScriptedVantor : public ScriptedDevice<CDV_VrimDeviceTamberVantor>
{
public:
  explicit ScriptedVantor(CDV_VrimCutter* cutter) : ScriptedDevice(cutter)
  {
    // From here on the device talks to m_Machine, which is marked open so that a test can write
    // without connecting first.
    m_pPort = &m_Machine;
    m_Machine.m_bOpen = true;
  }
  // m_Machine is destroyed before the base class destructor runs, so the port pointer must not
  // still point at it by then.
  ~ScriptedVantor() override { m_pPort = &m_Capture; }
  // The real cancel ("!CAN;" and its reply), counted.
  bool Cancel() override
  {
    ++m_nCancels;
    return CDV_VrimDeviceTamberVantor::Cancel();
  }
  void DiscardSerialInput() override { ++m_nDiscards; }
  void GetJobBounds(TDV_DeviceRect& out) override
  {
    if (m_bBounds)
      out = m_Bounds;
    else
      CDV_VrimDeviceTamberVantor::GetJobBounds(out);
  }
  VantorMachine m_Machine;
  bool m_bBounds = false;
  TDV_DeviceRect m_Bounds;
  int m_nDiscards = 0;
};

struct VantorFixture
{
  // f is declared before device, so the cutter exists when its address is passed here, and it
  // outlives the device at the end.
  VantorFixture() : device(&f.m_Cutter)
  {
    device.m_pDocument = &f.m_Document;
    g_nRunOriginOffsetX = 0;
    g_nRunOriginOffsetY = 0;
    g_nLaserOffsetX = 0;
    g_nLaserOffsetY = 0;
  }
  ~VantorFixture()
  {
    g_nRunOriginOffsetX = 0;
    g_nRunOriginOffsetY = 0;
    g_nLaserOffsetX = 0;
    g_nLaserOffsetY = 0;
  }
  std::vector<std::string>& Writes() { return device.m_Machine.m_vWrites; }
  RunFixture f;
  ScriptedVantor device;
};

// A definite answer settles the query at once; an unknown one causes a single second query, and
// two unknown answers count as no mat. The number of answers in a case is thus also the number of
// "!MS;" writes expected. Since the last answer repeats, a query too many would still get a reply
// and would show up as an extra write.
TEST(TamberVantor, MatQueryIsAskedOnceMoreAfterAnUnknownAnswer)
{
  struct Case
  {
    std::deque<std::string> answers;
    bool loaded;
  };
  const Case cases[] = {
      {{"!1;"}, true},
      {{"!0;"}, false},
      {{"!x;", "!1;"}, true},
      {{"?;", "!0;"}, false},
      {{"!9;", "!9;"}, false},
  };
  for (const Case& c : cases)
  {
    VantorFixture v;
    v.device.m_Machine.m_Answers["!MS;"] = c.answers;
    EXPECT_EQ(v.device.QueryMatLoaded(), c.loaded);
    const size_t asked = c.answers.size();
    EXPECT_EQ(v.Writes(), std::vector<std::string>(asked, "!MS;"));
  }
}

// The characters are counted across reads: "ab" and "c" arrive separately and make three. With
// "ab" alone the wait runs into its time-out and returns false.
TEST(TamberVantor, PageReplyOfThreeCharactersEndsTheWaitTwoDoNot)
{
  VantorFixture v;
  v.device.m_Machine.ScriptRead("ab");
  v.device.m_Machine.ScriptRead("c");
  EXPECT_TRUE(v.device.WaitPageDone());

  VantorFixture w;
  w.device.m_Machine.ScriptRead("ab");
  const uint64_t before = w.f.m_Clock.NowMs();
  EXPECT_FALSE(w.device.WaitPageDone());
  // The silent machine ends the wait after 10 s on the clock, not at once.
  EXPECT_GE(w.f.m_Clock.NowMs() - before, 10000u);
  EXPECT_LT(w.f.m_Clock.NowMs() - before, 12000u);
}

// The first command is held back until a second one joins it, and both leave in a single write. An
// odd command stays queued until FlushQueue; flushing an empty queue writes nothing, so the second
// flush adds no entry.
TEST(TamberVantor, QueuedCommandsLeaveInPairs)
{
  VantorFixture v;
  v.device.QueueCommand("PU1,2;");
  EXPECT_TRUE(v.Writes().empty());
  v.device.QueueCommand("PD3,4;");
  v.device.QueueCommand("PD5,6;");
  EXPECT_EQ(v.Writes(), (std::vector<std::string>{"PU1,2;PD3,4;"}));
  v.device.FlushQueue();
  v.device.FlushQueue();
  EXPECT_EQ(v.Writes(), (std::vector<std::string>{"PU1,2;PD3,4;", "PD5,6;"}));
}

// The speed command takes a place in the queue like any other: the move pairs with the first line,
// then "ASP30,40;" pairs with the next point that is kept. Distance is measured from the last
// point sent, (100,100), and not from the dropped one. (102,98) is 2 away on both axes and falls
// out; (103,100) is 3 away in x and stays.
TEST(TamberVantor, FirstLineAfterAMoveIsFollowedBySpeedAndNearPointsAreDropped)
{
  VantorFixture v;
  v.device.m_nSpeedNow = 30;
  v.device.m_nPressureNow = 40;
  v.device.QueueMove(0, 0);
  v.device.QueueLine(100, 100);
  v.device.QueueLine(102, 98);   // within 2 units: dropped
  v.device.QueueLine(103, 100);  // 3 units away in x: sent
  v.device.FlushQueue();
  EXPECT_EQ(v.Writes(), (std::vector<std::string>{"PU0,0;PD100,100;", "ASP30,40;PD103,100;"}));
}

// The offset is subtracted from the number in the reply: 1234 - 200 = 1034 and 90 - 50 = 40. A
// reply must start with "!" and hold a number, so "x1234;" and "!;" both make the read return
// false.
TEST(TamberVantor, HeadReplyLessTheRunOriginOffset)
{
  VantorFixture v;
  g_nRunOriginOffsetX = 200;
  g_nRunOriginOffsetY = 50;
  v.device.m_Machine.m_Answers["!GBX;"] = {"!1234;"};
  v.device.m_Machine.m_Answers["!GBY;"] = {"!9"};  // no ";" yet
  v.device.m_Machine.ScriptRead("");
  EXPECT_TRUE(v.device.ReadHeadX());
  EXPECT_EQ(v.device.m_nHeadX, 1034);
  v.device.m_Machine.m_Answers["!GBY;"] = {"!90;"};
  EXPECT_TRUE(v.device.ReadHeadY());
  EXPECT_EQ(v.device.m_nHeadY, 40);
  v.device.m_Machine.m_Answers["!GBX;"] = {"x1234;"};
  EXPECT_FALSE(v.device.ReadHeadX());
  v.device.m_Machine.m_Answers["!GBX;"] = {"!;"};
  EXPECT_FALSE(v.device.ReadHeadX());
}

TEST(TamberVantor, ReplyWaitsEndOnTheClockOnOverflowAndOnCancel)
{
  VantorFixture v;
  // No time-out given: 10 s without a byte.
  const uint64_t start = v.f.m_Clock.NowMs();
  EXPECT_FALSE(v.device.ReadReply(0));
  EXPECT_GE(v.f.m_Clock.NowMs() - start, 10000u);
  EXPECT_EQ(v.device.m_nDiscards, 1);
  // A time-out given: that time.
  const uint64_t second = v.f.m_Clock.NowMs();
  EXPECT_FALSE(v.device.ReadReply(3000));
  EXPECT_GE(v.f.m_Clock.NowMs() - second, 3000u);
  EXPECT_LT(v.f.m_Clock.NowMs() - second, 3200u);
  // A reply longer than the buffer fails the read.
  for (int i = 0; i < 40; ++i)
    v.device.m_Machine.ScriptRead(std::string(16, '7'));
  // The loop above queued 40 pieces of 16, that is 640 characters without a ";" to end the reply.
  // The partial text must not remain in m_szReply.
  EXPECT_FALSE(v.device.ReadReply(0));
  EXPECT_TRUE(v.device.m_szReply.empty());
  // A cancelled run ends the wait at once.
  RecordingProgress progress;
  progress.m_bCancelled = true;
  v.device.m_pProgress = &progress;
  const uint64_t third = v.f.m_Clock.NowMs();
  EXPECT_FALSE(v.device.ReadReply(0));
  // One step of 100 ms passes before the cancel is seen, instead of the 10 s that a time-out of 0
  // stands for.
  EXPECT_EQ(v.f.m_Clock.NowMs() - third, 100u);
}

// The new base point is the head position less the laser offset. In x that is 200 - 300 = -100,
// which is raised to 0; in y it is 500 - 100 = 400. The laser goes off before the head is queried
// and moved.
TEST(TamberVantor, LaserOffClampsTheBasePointAtZero)
{
  VantorFixture v;
  g_nLaserOffsetX = 300;
  g_nLaserOffsetY = 100;
  v.device.m_Machine.m_Answers["!GBX;"] = {"!200;"};
  v.device.m_Machine.m_Answers["!GBY;"] = {"!500;"};
  EXPECT_TRUE(v.device.LaserOff(true));
  EXPECT_EQ(v.Writes(), (std::vector<std::string>{"!LOF;", "!GBX;", "!GBY;", "!ASP150,0;", "!SBP0,400;"}));
}

TEST(TamberVantor, CentreAndOriginModesPlaceTheJobOnTheBasePoint)
{
  VantorFixture v;
  // The rectangle is held as min x, min y, max x, max y. Its width of 201 is odd on purpose: half
  // of it is 100.5, so the centre cases show the rounding towards zero. The left edge gives
  // -100.5, cut to -100 and placed at 900, where rounding down would give 899.
  v.device.m_dJobRect[0] = 100;
  v.device.m_dJobRect[1] = 200;
  v.device.m_dJobRect[2] = 301;
  v.device.m_dJobRect[3] = 600;
  v.device.m_nBasePointX = 1000;
  v.device.m_nBasePointY = 2000;
  struct Case
  {
    int mode;
    int64_t x, y, outX, outY;
  };
  // Centre: trunc(trunc(x - min) - width / 2); origin: trunc(x - min); none: unchanged.
  const Case cases[] = {{2, 100, 200, 1000 - 100, 2000 - 200},
                        {2, 301, 600, 1000 + 100, 2000 + 200},
                        {1, 100, 200, 1000, 2000},
                        {1, 150, 260, 1050, 2060},
                        {0, 150, 260, 150, 260}};
  for (const Case& c : cases)
  {
    v.f.m_Cutter.m_Settings.m_nCutMode = c.mode;
    int64_t x = c.x, y = c.y;
    v.device.ApplyOffsets(x, y);
    EXPECT_EQ(x, c.outX) << c.mode;
    EXPECT_EQ(y, c.outY) << c.mode;
  }
}

// One job of a run: the machine has a mat, answers the head position and every page.
void RunJob(VantorFixture& v, int index, int count, const char* headX, const char* headY)
{
  v.device.m_Machine.m_Answers["!MS;"] = {"!1;"};
  v.device.m_Machine.m_Answers["!GBX;"] = {headX};
  v.device.m_Machine.m_Answers["!GBY;"] = {headY};
  v.device.m_Machine.m_Answers["PG;"] = {"0;"};
  v.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 20}, {400, 20}})); };
  v.f.m_Cutter.m_Settings.m_nRunJobIndex = index;
  v.f.m_Cutter.m_Settings.m_nRunJobCount = count;
  v.device.m_bPortOpen = true;
  v.device.m_nCutSpeed = 7;
  v.device.m_nPressure = 40;
  // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on with whatever has
  // been written so far.
  ASSERT_TRUE(v.device.SendJob(v.f.Run(), nullptr)) << v.device.m_nLastError;
}

TEST(TamberVantor, ThreeJobsArePlacedOnTheHeadPositionOfTheFirst)
{
  VantorFixture v;
  v.f.m_Cutter.m_Settings.m_nCutMode = 1;
  RunJob(v, 1, 3, "!1000;", "!500;");
  // Writes() keeps growing over the three jobs, so this is a copy, and the later jobs are cut out
  // by the lengths of the earlier ones.
  const std::vector<std::string> first = v.Writes();
  RunJob(v, 2, 3, "!3000;", "!3000;");
  const std::vector<std::string> second(v.Writes().begin() + static_cast<ptrdiff_t>(first.size()), v.Writes().end());
  RunJob(v, 3, 3, "!5000;", "!5000;");
  const std::vector<std::string> third(v.Writes().begin() + static_cast<ptrdiff_t>(first.size() + second.size()),
                                       v.Writes().end());

  const std::vector<std::string> head = {"!MS;", "!GBX;", "!GBY;"};
  std::vector<std::string> expected = head;
  // The base point (1000,500) is added to the path: (10,20) becomes (1010,520) and (400,20)
  // becomes (1400,520). As more jobs follow, the closing page stays at the last point cut.
  expected.insert(expected.end(), {"!SBP1000,500;", "!ASP7,40;", "!POF;", "IN;SP1;", "!ASP150,40;",
                                   "PU1010,520;PD1400,520;", "ASP7,40;", "PG;", "IN;SP1;", "PU1400,520;", "PG;"});
  EXPECT_EQ(first, expected);
  std::vector<std::string> expected2 = head;
  expected2.insert(expected2.end(), {"!SBP3000,3000;", "!ASP7,40;", "!POF;", "IN;SP1;", "!ASP150,40;",
                                     "PU1010,520;PD1400,520;", "ASP7,40;", "PG;", "IN;SP1;", "PU1400,520;", "PG;"});
  // "!SBP" follows the new head position, but the path keeps the coordinates of job 1. If the
  // second head position were used for the path too, it would start at (3010,3020).
  EXPECT_EQ(second, expected2);
  std::vector<std::string> expected3 = head;
  expected3.insert(expected3.end(), {"!SBP5000,5000;", "!ASP7,40;", "!POF;", "IN;SP1;", "!ASP150,40;",
                                     "PU1010,520;PD1400,520;", "ASP7,40;", "PG;", "IN;SP1;", "!ASP80,55;",
                                     "PU1063,500;", "PG;"});
  // The last job of the run ends with a move clear of the work, at speed 80: x is the first base
  // point plus 63, y is the base point's 500.
  EXPECT_EQ(third, expected3);
}

// The job's min corner lands on the head: x = 10 - 100 + 1000 = 910 and y = 20 - 200 + 500 = 320,
// while the far end is 400 - 100 + 1000 = 1300.
TEST(TamberVantor, OriginModePlacesTheJobCornerOnTheHeadAndClearsItsWidth)
{
  VantorFixture v;
  v.f.m_Cutter.m_Settings.m_nCutMode = 1;
  v.device.m_bBounds = true;
  v.device.m_Bounds = {100, 200, 400, 600};
  RunJob(v, 1, 1, "!1000;", "!500;");
  const std::vector<std::string>& w = v.Writes();
  // Guards the end() - 4 below, which would be undefined on a shorter list.
  ASSERT_GE(w.size(), 4u);
  EXPECT_NE(std::find(w.begin(), w.end(), "PU910,320;PD1300,320;"), w.end());
  // The end move clears the job's width: base x + 300 + 63.
  EXPECT_EQ(std::vector<std::string>(w.end() - 4, w.end()),
            (std::vector<std::string>{"IN;SP1;", "!ASP80,55;", "PU1363,500;", "PG;"}));
}

// m_bHonourBlackout makes the run a trace: "!PON;" is sent, and the cut speed of 7 gives way to
// 100 while the pressure stays at 40. The path is shifted by the laser offset, so (10,20) is drawn
// at (20,40) and x 400 becomes 410.
TEST(TamberVantor, TraceRunTurnsThePointerOnAndDrawsAtSpeed100)
{
  VantorFixture v;
  g_nLaserOffsetX = 10;
  g_nLaserOffsetY = 20;
  v.device.m_bHonourBlackout = true;
  RunJob(v, 1, 1, "!0;", "!0;");
  const std::vector<std::string>& w = v.Writes();
  EXPECT_NE(std::find(w.begin(), w.end(), "!PON;"), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), "ASP100,40;"), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), "PU20,40;PD410,40;"), w.end());
}

TEST(TamberVantor, SearchAndConnectionLogTheirOwnFiles)
{
  VantorFixture v;
  v.device.SetLog(&v.f.m_Log);
  v.device.m_pCutter = &v.f.m_Cutter;
  EXPECT_TRUE(v.device.FindDevice());
  EXPECT_EQ(std::filesystem::path(v.f.m_Log.GetPathString()).filename(), "VRIM_CutLog.txt");
  EXPECT_TRUE(v.device.OpenLoggedPort());
  EXPECT_EQ(std::filesystem::path(v.f.m_Log.GetPathString()).filename(), "VRIM_CutLog2.txt");
  EXPECT_EQ(v.device.m_Machine.GetLog(), &v.f.m_Log);
  v.device.m_Machine.m_bOpenOk = false;
  EXPECT_FALSE(v.device.OpenLoggedPort());
  EXPECT_FALSE(v.device.m_bPortOpen);
}

TEST(TamberVantor, PauseSendsPauseAndContinueACancelDuringItCancels)
{
  {
    VantorFixture v;
    RecordingProgress progress;
    v.device.m_pProgress = &progress;
    v.device.m_bSending = true;
    progress.m_bPaused = true;
    // PollPauseCancel does not return while the run is paused, so the write of "!PAU;" is the
    // point where the test can play the user.
    v.device.m_Machine.m_OnWrite = [&](const std::string& text) {
      if (text == "!PAU;")
        progress.m_bPaused = false;  // the user continues at once
    };
    EXPECT_EQ(v.device.PollPauseCancel(), 0);
    EXPECT_EQ(v.Writes(), (std::vector<std::string>{"!PAU;", "!CON;"}));
    EXPECT_TRUE(v.device.m_bSending);
  }
  {
    VantorFixture v;
    RecordingProgress progress;
    v.device.m_pProgress = &progress;
    v.device.m_bSending = true;
    progress.m_bPaused = true;
    v.device.m_Machine.m_OnWrite = [&](const std::string& text) {
      if (text == "!PAU;")
        progress.m_bCancelled = true;  // cancelled while paused
    };
    // A cancel skips "!CON;": the machine goes from paused straight to "!CAN;". The result is -1
    // instead of 0, and sending is switched off.
    EXPECT_EQ(v.device.PollPauseCancel(), -1);
    EXPECT_EQ(v.Writes(), (std::vector<std::string>{"!PAU;", "!CAN;"}));
    EXPECT_EQ(v.device.m_nLastError, 6u);
    EXPECT_FALSE(v.device.m_bSending);
    const std::vector<uint64_t> pauses = v.f.m_Clock.GetPauseLengths();
    EXPECT_NE(std::find(pauses.begin(), pauses.end(), 800u), pauses.end());
  }
}

// Entering mode 2 adds the laser offset to the head, 100 + 25 = 125 and 200 + 35 = 235, and lights
// the laser after the move. Leaving it switches the laser off first and subtracts the offset,
// giving 75 and 165. The head answers are fixed, so the second move also starts from (100,200).
// Going from mode 1 to 0 needs no command.
TEST(TamberVantor, CentreModeSwitchesThePointer)
{
  VantorFixture v;
  g_nLaserOffsetX = 25;
  g_nLaserOffsetY = 35;
  v.device.m_Machine.m_Answers["!GBX;"] = {"!100;"};
  v.device.m_Machine.m_Answers["!GBY;"] = {"!200;"};
  EXPECT_TRUE(v.device.SetCutMode(2));
  EXPECT_EQ(v.Writes(), (std::vector<std::string>{"!GBX;", "!GBY;", "!ASP150,0;", "!SBP125,235;", "!LON;"}));
  v.Writes().clear();
  EXPECT_TRUE(v.device.SetCutMode(1));
  EXPECT_EQ(v.Writes(), (std::vector<std::string>{"!LOF;", "!GBX;", "!GBY;", "!ASP150,0;", "!SBP75,165;"}));
  v.Writes().clear();
  EXPECT_TRUE(v.device.SetCutMode(0));
  EXPECT_TRUE(v.Writes().empty());
  EXPECT_EQ(v.f.m_Cutter.m_Settings.m_nCutMode, 0);
}

// The mat is checked before the head is read, so the missing "!GBX;" answer does not matter and
// the code is 3, not 5.
TEST(TamberVantor, RunWithoutMatFailsWithCode3AndCloses)
{
  VantorFixture v;
  v.device.m_Machine.m_Answers["!MS;"] = {"!0;"};
  v.device.m_bPortOpen = true;
  v.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 20}, {400, 20}})); };
  EXPECT_FALSE(v.device.SendJob(v.f.Run(), nullptr));
  EXPECT_EQ(v.device.m_nLastError, 3u);
  EXPECT_FALSE(v.device.m_bPortOpen);
}

TEST(TamberVantor, CancelDuringAPageEndsTheRunWithCode6)
{
  VantorFixture v;
  RecordingProgress progress;
  v.device.m_Machine.m_Answers["!MS;"] = {"!1;"};
  v.device.m_Machine.m_Answers["!GBX;"] = {"!0;"};
  v.device.m_Machine.m_Answers["!GBY;"] = {"!0;"};
  v.device.m_Machine.m_Answers["PG;"] = {"0;"};
  v.device.m_bPortOpen = true;
  v.device.m_nCutSpeed = 7;
  v.device.m_nPressure = 40;
  v.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 20}, {400, 20}})); };
  // The user cancels while the first page is on its way.
  v.device.m_Machine.m_OnWrite = [&](const std::string& text) {
    if (text == "PG;")
      progress.m_bCancelled = true;
  };
  EXPECT_FALSE(v.device.SendJob(v.f.Run(), &progress));
  EXPECT_EQ(v.device.m_nLastError, 6u);
  // The page of the end move also writes "PG;" while the cancel flag is still set, yet the machine
  // is cancelled once.
  EXPECT_EQ(v.device.m_nCancels, 1);
  const std::vector<std::string> tail(v.Writes().end() - 7, v.Writes().end());
  // After "!CAN;" the run moves to its end position (cut mode 0: home).
  EXPECT_EQ(tail, (std::vector<std::string>{"PG;", "!PAU;", "!CAN;", "IN;SP1;", "!ASP80,55;", "PU0,0;", "PG;"}));
}

TEST(TamberVantor, SilentMachineEndsARunOnTheClock)
{
  VantorFixture v;
  v.device.m_bPortOpen = true;
  v.device.m_Machine.m_Answers["!MS;"] = {"!1;"};
  v.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 20}, {400, 20}})); };
  // The head position is never answered.
  EXPECT_FALSE(v.device.SendJob(v.f.Run(), nullptr));
  // Code 5 tells a missing head reply apart from a missing mat (3) and a cancel (6).
  EXPECT_EQ(v.device.m_nLastError, 5u);
}

// The strokes run 100 units to each side of the head at (500,700): from (400,600) to (600,800),
// then from (600,600) to (400,800). The head then moves by the offset in the cutter settings, to
// (530,680), before the laser goes on. The global laser offsets are zero here and play no part.
TEST(TamberVantor, CrossIsDiagonalAroundTheHead)
{
  VantorFixture v;
  v.f.m_Cutter.m_Settings.m_nLaserOffsetX = 30;
  v.f.m_Cutter.m_Settings.m_nLaserOffsetY = -20;
  v.device.m_Machine.m_Answers["!MS;"] = {"!1;"};
  v.device.m_Machine.m_Answers["!GBX;"] = {"!500;"};
  v.device.m_Machine.m_Answers["!GBY;"] = {"!700;"};
  v.device.m_Machine.m_Answers["PG;"] = {"0;"};
  EXPECT_TRUE(v.device.DrawCross());
  EXPECT_EQ(v.Writes(), (std::vector<std::string>{"!MS;", "!ASP80,55;", "!POF;", "!GBX;", "!GBY;", "!SBP500,700;",
                                                  "IN;SP1;", "PU400,600;", "PD600,800;", "PU600,600;", "PD400,800;",
                                                  "PU530,680;", "PG;", "!LON;"}));
}

}  // namespace

}  // namespace tamber_vantor_device_tests

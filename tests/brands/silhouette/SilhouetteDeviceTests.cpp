/*
 * Runs whole jobs and single dialog operations of the Silhouette device and compares the bytes
 * written with expected command strings. Most tests use a scripted device whose capture port
 * records writes, plays back answers and can refuse to be found, to open or to take bytes. The
 * last two use the device's own port over a loopback TCP connection. Jobs share the header, square
 * and trailer constants, so a change in the protocol text shows up in several tests at once.
 * Failures are told apart by the return value together with m_nLastError.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <future>

#include "SilhouetteTestSupport.h"
#include "transport/CDV_VrimDevicePort.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "transport/TransportTestSupport.h"

namespace silhouette_device_tests {

using namespace gpgltest;

namespace {

using SilhouetteRun = GpglRun<CDV_VrimDeviceSilhouette>;

// Lengths are in units of 508 to the inch: a 12 inch mat gives 12 * 508 = 6096, as in the TCP
// test, which expects this same header. The text begins with an ETX of its own, before the first
// command.
const std::string kSdHeader = std::string(1, ETX) +
                              Etx({"FC18", "TB99", "FM1", "TB50,0", "FO6096", "&100,100,100", "\\29,29",
                                   "Z6065,5892", "FX22,0", "!7,0", "L0"});
// Coordinates are written y first. The D record has no closing ETX here, so the text of the next
// command follows it directly.
const std::string kSquare = Etx({"L0", "M0,0"}) + "D0,100,100,100,100,0,0,0";
const std::string kTrailer = std::string(1, ETX) + Etx({"&1,1,1", "TB50,0", "FO0.H"}) + ETX;

TEST_F(SilhouetteRun, SdHeaderSquareAndTrailerWithoutMarks)
{
  const std::string bytes = Cut();
  EXPECT_TRUE(m_bResult);
  EXPECT_EQ(bytes, kSdHeader + kSquare + Etx({"SO0"}) + kTrailer);
  EXPECT_EQ(m_Device.m_nLastError, 0u);
  EXPECT_EQ(m_Progress.Statuses(), (std::vector<int64_t>{1000, 1003}));
  // The steps reported must add up to the announced range, or the progress display would end short
  // of or beyond its full length.
  EXPECT_EQ(m_Progress.m_nSteps, m_Progress.m_nRange);
  EXPECT_EQ(m_Device.m_Capture.m_nCloses, 1);
}

TEST_F(SilhouetteRun, RewindAfterCutMovesHomeBeforeTheTrailer)
{
  m_Run.m_Cutter.m_Settings.m_nAfterCut = 1;
  // The move home takes the place of the "SO0" that ends the cut in the plain job.
  EXPECT_EQ(Cut(), kSdHeader + kSquare + Etx({"L0", "M0,0"}) + kTrailer);
}

TEST_F(SilhouetteRun, DrawingToolAndPortraitAndCameoLimits)
{
  struct Case
  {
    int64_t subModel;
    int32_t toolKind;
    std::string expect;
  } cases[] = {
      {2, kVrimToolCut, Etx({"FC18"}) + Etx({"\\30,30", "Z6065,5892"})},
      {1, kVrimToolDraw, Etx({"FC0"}) + Etx({"\\0,0", "Z6096,6096"})},
  };
  for (const Case& c : cases)
  {
    // A new device for each case keeps the captured bytes apart, while the cutter with its
    // sub-model index is shared and set again each time.
    ScriptedGpgl<CDV_VrimDeviceSilhouette> device(&m_Run.m_Cutter);
    device.m_Script = Square;
    device.m_Tool.m_Record.m_nKind = c.toolKind;
    m_Run.m_Cutter.m_nSubModelIndex = c.subModel;
    ASSERT_TRUE(device.SendJob(m_Run.Run(), nullptr));
    const std::string bytes = device.m_Capture.Taken();
    // The expected text is split at its first ETX: the tool command may stand anywhere in the
    // output, but the limits must follow the "&100,100,100" command directly.
    EXPECT_NE(bytes.find(c.expect.substr(0, c.expect.find(ETX) + 1)), std::string::npos) << c.subModel;
    const std::string limits = c.expect.substr(c.expect.find(ETX) + 1);
    EXPECT_NE(bytes.find("&100,100,100" + std::string(1, ETX) + limits), std::string::npos) << c.subModel;
  }
}

TEST_F(SilhouetteRun, MarksSubtractTheMarkOriginAndWidenSmallAreas)
{
  m_Run.m_Cutter.m_Settings.m_nMarkMode = 1;
  // 1 in from the left, 2 in from the top; 0.1 in wide, 3 in high.
  m_Run.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1.0, 2.0, 1.1, 5.0);
  m_Device.m_Script = [](CDV_VrimCommandBuilderBase& b) {
    b.Move(1000, 2000);
    b.CutLine(1000, 2000, 1100, 2000);
  };
  const std::string bytes = Cut();
  // The height is 3 * 508 = 1524. The width would be 0.1 * 508 = 50.8 and is raised to 127.
  EXPECT_NE(bytes.find(Etx({"\\0,0", "Z1524,127"})), std::string::npos);
  // The mark origin is taken off and y written first: 2000 - 2 * 508 = 984 and 1000 - 508 = 492.
  // The line's end is 1100 - 508 = 592.
  EXPECT_NE(bytes.find(Etx({"L0", "M984,492"}) + "D984,592"), std::string::npos);
  EXPECT_EQ(m_Device.m_nMarkAreaWidth, 127);
}

TEST_F(SilhouetteRun, CopiesOfTheSecondRowRunBack)
{
  m_Device.m_Script = [](CDV_VrimCommandBuilderBase& b) { b.Move(0, 0); };
  m_Device.m_nColumns = 2;
  m_Device.m_nRows = 2;
  m_Device.m_nStepX = 1000;
  m_Device.m_nStepY = 500;
  const std::string bytes = Cut();
  // The second row starts at the column where the first one ended: 0,0 and 0,1000, then 500,1000
  // and 500,0. This saves the long way back between rows.
  const std::string moves = Etx({"L0", "M0,0", "L0", "M0,1000", "L0", "M500,1000", "L0", "M500,0"});
  EXPECT_NE(bytes.find(moves), std::string::npos) << bytes;
}

TEST_F(SilhouetteRun, CancelStopsBetweenRecords)
{
  m_Progress.m_bCancelled = true;
  const std::string bytes = Cut();
  // A cancelled job still returns true, so a caller has to look at m_nLastError, here 6, to tell
  // it from a finished one.
  EXPECT_TRUE(m_bResult);
  EXPECT_EQ(m_Device.m_nLastError, 6u);
  EXPECT_EQ(bytes, "");
}

TEST_F(SilhouetteRun, NoMarkSetOrNoMachineFails)
{
  m_Run.m_Cutter.m_Settings.m_bHasMarks = false;
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  // A missing mark set gives error 1, while a machine that is not found or cannot be opened gives
  // 19. Nothing may be written in any of the three cases.
  EXPECT_EQ(m_Device.m_nLastError, 1u);
  m_Run.m_Cutter.m_Settings.m_bHasMarks = true;
  m_Device.m_Capture.m_bFind = false;
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
  // The machine is found again, so that the next failure can come from opening the port alone.
  m_Device.m_Capture.m_bFind = true;
  m_Device.m_Capture.m_bOpenOk = false;
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
  EXPECT_TRUE(m_Device.m_Capture.m_vWrites.empty());
}

TEST_F(SilhouetteRun, ADeadLinkMidJobFailsTheRun)
{
  // Enough points to make a move flush the buffer in the middle of the job.
  m_Device.m_Script = [](CDV_VrimCommandBuilderBase& b) {
    // Forty moves with four lines after each give far more text than a short job, so writing
    // starts before the job's end.
    for (int i = 0; i < 40; ++i)
    {
      b.Move(0, i * 10);
      for (int k = 1; k <= 4; ++k)
        b.CutLine(0, 0, 1000 + k, 1000 + i);
    }
  };
  // The port accepts no bytes at all, as when the connection has died.
  m_Device.m_Capture.m_nTakeMax = 0;
  EXPECT_FALSE(m_Device.SendJob(m_Run.Run(), &m_Progress));
  EXPECT_EQ(m_Device.m_nLastError, 19u);
}

// ---- the packet writer

struct PacketCase
{
  size_t length;
  // The largest number of bytes the port accepts in one write, with -1 for no limit.
  int64_t takeMax;
  bool ok;
  // The size of each write as offered to the port, not the part it accepted.
  std::vector<uint64_t> offers;
};

class SilhouettePackets : public ::testing::TestWithParam<PacketCase>
{
};

// Each packet offers up to 300 bytes from the first one not yet accepted, so a short write makes
// the next packet begin where the port stopped.
TEST_P(SilhouettePackets, WritesInPacketsOf300)
{
  const PacketCase& c = GetParam();
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouette> device(&run.m_Cutter);
  device.m_Capture.m_nTakeMax = c.takeMax;
  const std::string data(c.length, 'x');
  uint64_t written = 0;
  EXPECT_EQ(device.WritePacketed(data.data(), data.size(), written), c.ok);
  std::vector<uint64_t> offers;
  for (const std::string& w : device.m_Capture.m_vWrites)
    offers.push_back(w.size());
  EXPECT_EQ(offers, c.offers);
}

// With 200 bytes accepted per write, 1350 bytes leave 150 after six short packets, and that rest
// fits in one write. With 1500 bytes the seventh offer is again 300 and is cut short too, which
// ends the transfer with 100 bytes unsent.
INSTANTIATE_TEST_SUITE_P(Lengths, SilhouettePackets,
                         ::testing::Values(PacketCase{0, -1, true, {}}, PacketCase{299, -1, true, {299}},
                                           PacketCase{300, -1, true, {300}},
                                           PacketCase{700, -1, true, {300, 300, 100}},
                                           // Six short packets are forgiven, the seventh fails.
                                           PacketCase{6 * 200 + 150, 200, true, {300, 300, 300, 300, 300, 300, 150}},
                                           PacketCase{7 * 200 + 100, 200, false, {300, 300, 300, 300, 300, 300, 300}}));

// ---- dialogs' operations

TEST(SilhouetteDialogs, JogsWriteThreeMessagesAndCount)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouette> device(&run.m_Cutter);
  EXPECT_TRUE(device.MoveLeft());
  EXPECT_TRUE(device.MoveDown());
  EXPECT_TRUE(device.StopMoving());
  // The explicit length of 3 is needed because the message contains a zero byte, at which a plain
  // C string would end.
  const std::vector<std::string> expect = {std::string("\x1b\0\x08", 3), "\x1b\x05", "FG\x03",
                                           std::string("\x1b\0\x01", 3), "\x1b\x05", "FG\x03",
                                           std::string("\x1b\0\x00", 3), "\x1b\x05", "FG\x03"};
  EXPECT_EQ(device.m_Capture.m_vWrites, expect);
  // The two moves are counted and the stop is not.
  EXPECT_EQ(device.m_nJogCount, 2);
}

TEST(SilhouetteDialogs, MarkSearchSendsTheAreaAndReadsTheAnswer)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouette> device(&run.m_Cutter);
  device.m_nMarkOriginX = 10;
  device.m_nMarkOriginY = 20;
  device.m_nMarkAreaWidth = 3000;
  device.m_nMarkAreaHeight = 4000;
  device.m_Capture.ScriptRead("1\x03");
  device.m_Capture.ScriptRead("0 \x03");
  EXPECT_TRUE(device.ReadRegistrationMarks(2));
  // The start position is the mark origin plus 100, y first: 20 + 100 = 120 and 10 + 100 = 110.
  // Flag 1 below drops this move and keeps the rest.
  EXPECT_EQ(device.m_Capture.m_vWrites.front(),
            Etx({"!10,0", "FJ", "FN0", "TB99", "TB55,1", "M120,110", "TB23,4000,3000"}));
  device.m_Capture.m_vWrites.clear();
  device.m_Capture.ScriptRead("1 \x03");
  EXPECT_FALSE(device.ReadRegistrationMarks(1));
  EXPECT_EQ(device.m_Capture.m_vWrites.front(), Etx({"!10,0", "FJ", "FN0", "TB99", "TB55,1", "TB23,4000,3000"}));
}

TEST(SilhouetteDialogs, SilentMachineEndsEveryWait)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouette> device(&run.m_Cutter);
  // The fixture's clock measures the waits, so their length can be checked exactly against the
  // silence limit.
  const uint64_t start = run.m_Clock.NowMs();
  EXPECT_FALSE(device.WaitUntilReady());
  EXPECT_FALSE(device.WaitForMarkResult(0));
  device.AppendCommand("x");
  EXPECT_FALSE(device.FlushAndWaitIdle());
  EXPECT_EQ(device.m_nLastError, 19u);
  // Three waits ran without an answer, and each must last the full silence limit before it gives
  // up.
  EXPECT_GE(run.m_Clock.NowMs() - start, 3 * kSilhouetteSilenceMs);
  // A cancelled wait ends at once.
  devtest::RecordingProgress progress;
  // Cancelling is reported as 6 and replaces the 19 left by the silent machine, so the two ends of
  // a wait stay distinguishable.
  progress.m_bCancelled = true;
  device.m_pProgress = &progress;
  EXPECT_FALSE(device.WaitUntilReady());
  EXPECT_EQ(device.m_nLastError, 6u);
}

TEST(SilhouetteDialogs, BusyMachineIsWaitedFor)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouette> device(&run.m_Cutter);
  device.m_Capture.ScriptRead("1\x03");
  // An empty read between two busy answers must not end the wait. Just the "0" at the end does.
  device.m_Capture.ScriptRead("");
  device.m_Capture.ScriptRead("1\x03");
  device.m_Capture.ScriptRead("0\x03");
  EXPECT_TRUE(device.FlushAndWaitIdle());
  device.m_Capture.ScriptRead("0\x03");
  // IsReady asks once and does not wait, so a single busy answer makes it false.
  EXPECT_TRUE(device.IsReady());
  device.m_Capture.ScriptRead("1\x03");
  EXPECT_FALSE(device.IsReady());
}

TEST(SilhouetteDialogs, TestCutWritesSpeedForceAndCut)
{
  devtest::RunFixture run;
  ScriptedGpgl<CDV_VrimDeviceSilhouette> device(&run.m_Cutter);
  // Before Connect the test cut must fail without writing anything.
  EXPECT_FALSE(device.TestCut());
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  ASSERT_TRUE(device.Connect(&run.m_Document, nullptr));
  device.SetSpeed(3);
  device.SetForce(9);
  EXPECT_TRUE(device.TestCut());
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"!3,0\x03", "FX9,0\x03", "FH\x03"}));
}

// The SD on the machine's own port object, with the cutter's saved connection a TCP port: the
// job travels through a real socket to a listener of the test.
class SdOnItsOwnPort : public ScriptedGpgl<CDV_VrimDeviceSilhouette>
{
public:
  // Points the device back at its own port object in place of the capture port, so that the bytes
  // really leave through a socket.
  explicit SdOnItsOwnPort(CDV_VrimCutter* cutter) : ScriptedGpgl(cutter) { m_pPort = &m_Port; }
};

// The cutter's saved connection becomes a TCP port to 127.0.0.1 at `port`.
void SaveLoopbackTcpPort(devtest::RunFixture& run, int port)
{
  CDV_VrimDevicePort record(kVrimPortTcp);
  record.m_Path = ("127.0.0.1:" + std::to_string(port)).c_str();
  run.m_Cutter.m_Settings.m_nLastConnection = kVrimLastTcp;
  run.m_Cutter.m_Settings.SetCurrentPort(&record);
}

TEST(SilhouetteOverTcp, SavedTcpPortCarriesTheWholeJobToTheListener)
{
  vrimtest::LoopbackListener listener;
  ASSERT_GT(listener.Port(), 0);
  devtest::RunFixture run;
  run.m_Document.SetMatSize(12.0, 12.0);
  run.m_Cutter.m_nSubModelIndex = 0;
  run.m_Cutter.m_Settings.m_nAfterCut = 0;
  SaveLoopbackTcpPort(run, listener.Port());

  // The machine side: one connection, everything until the device hangs up.
  std::future<std::string> received = std::async(std::launch::async, [&listener] {
    const int fd = listener.Accept();
    // A failed accept yields a text that no job can equal, so the comparison at the end fails with
    // a clear message.
    if (fd < 0)
      return std::string("<no connection>");
    // The limit of 1 << 20 bytes lies far above the job's size, so the read ends when the device
    // hangs up.
    std::string bytes = vrimtest::LoopbackListener::ReadExactly(fd, 1 << 20);
    ::close(fd);
    return bytes;
  });

  bool sent = false;
  {
    // The inner scope destroys the device and so closes its connection. Without that the listener
    // would keep reading and received.get() would wait on it.
    SdOnItsOwnPort device(&run.m_Cutter);
    device.m_Script = Square;
    sent = device.SendJob(run.Run(), nullptr);
    EXPECT_EQ(device.m_nLastError, 0u);
  }  // the device closes its connection
  EXPECT_TRUE(sent);
  EXPECT_EQ(received.get(), kSdHeader + kSquare + Etx({"SO0"}) + kTrailer);
}

TEST(SilhouetteOverTcp, NoListenerMeansDeviceNotFound)
{
  devtest::RunFixture run;
  run.m_Document.SetMatSize(12.0, 12.0);
  // The address is valid but nobody listens there, so the connection attempt itself has to fail.
  SaveLoopbackTcpPort(run, vrimtest::LoopbackListener::UnusedPort());
  SdOnItsOwnPort device(&run.m_Cutter);
  device.m_Script = Square;
  EXPECT_FALSE(device.SendJob(run.Run(), nullptr));
  // Checks for some error without fixing its code.
  EXPECT_NE(device.m_nLastError, 0u);
}

}  // namespace

}  // namespace silhouette_device_tests

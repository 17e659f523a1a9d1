// One run of a family device through the real serial transport into a pseudo-terminal, and runs
// through a line whose output queue empties slowly (SlowLine): "the job is on the cutter" only
// once its bytes have left, and a Cancel that drops what had not left, finishes the command the
// machine was in and sends the family's stop, after which the next job on the line is whole.
#include <gtest/gtest.h>

#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "transport/SlowLine.h"
#include "transport/TransportTestSupport.h"

namespace serial_run_tests {

using namespace devtest;

TEST(SerialRun, GoldenBytesReachTheMachineEnd)
{
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  RunFixture f;
  f.m_Cutter.m_Settings.m_nLastConnection = kVrimLastSerial;
  CDV_VrimDevicePort& record = f.m_Cutter.m_Settings.m_Ports[kVrimPortSlotSerial];
  record.m_nType = kVrimPortSerial;
  record.m_Path.Assign(pty.SlavePath().c_str());
  InstallDeviceClasses();
  // The family's own port object: its search takes the saved serial connection.
  struct Device : ScriptedDevice<CDV_VrimDeviceSignMax>
  {
    using ScriptedDevice::ScriptedDevice;
  } device(&f.m_Cutter);
  device.m_pPort = &device.m_Port;
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    Put(list, MakePath({{0, 0}, {1016, 0}, {1016, 1016}, {0, 1016}, {0, 0}}));
  };
  RecordingProgress progress;
  progress.m_bDone = true;  // the user ends the kept connection at once
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  const std::string expected = "IN;PA;PU;PU0,0;PD1016,0;PD1016,1016;PD0,1016;PD0,0;PU0,0;PG;";
  EXPECT_EQ(pty.ReadMaster(expected.size()), expected);
  // A pseudo-terminal tells nothing of what its reader took: the job was handed to the line.
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003, 1541}));
  EXPECT_FALSE(device.m_Port.HasTransport());
}

namespace {

struct SignMaxOnTheLine : ScriptedDevice<CDV_VrimDeviceSignMax>
{
  using ScriptedDevice::ScriptedDevice;
};

// The job of the slow-line runs: a zigzag of 400 lines, some 5 kB of HP-GL.
void Zigzag(CDV_VrimHpglCommandList& list)
{
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i <= 400; ++i)
    points.push_back({10.0 * i, (i % 2) * 7000.0 + 1});
  Put(list, MakePath(points));
}

// The fixture of the slow-line runs: the SignMax device on the saved serial connection to the pty.
class SlowLineRun : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_Pty.IsOpen());
    m_Fixture.m_Cutter.m_Settings.m_nLastConnection = kVrimLastSerial;
    CDV_VrimDevicePort& record = m_Fixture.m_Cutter.m_Settings.m_Ports[kVrimPortSlotSerial];
    record.m_nType = kVrimPortSerial;
    record.m_Path.Assign(m_Pty.SlavePath().c_str());
    InstallDeviceClasses();
    m_Device.m_pPort = &m_Device.m_Port;
    m_Device.m_Script = Zigzag;
  }
  // The bytes of the whole job, as a port that takes everything at once gets them.
  std::string WholeJob()
  {
    SignMaxOnTheLine capture(&m_Fixture.m_Cutter);
    capture.m_Script = Zigzag;
    RecordingProgress progress;
    EXPECT_TRUE(capture.SendJob(m_Fixture.Run(), &progress));
    return capture.m_Capture.Taken();
  }
  // One run with its Cancel as the cut runner gives it (the thread's work-stop flag).
  bool Run(RecordingProgress& progress)
  {
    progress.m_bDone = true;  // the user ends the kept connection at once
    CDV_WorkStopScope stop(&progress.m_bCancelled);
    return m_Device.SendJob(m_Fixture.Run(), &progress);
  }

  vrimtest::PtyPair m_Pty;
  RunFixture m_Fixture;
  SignMaxOnTheLine m_Device{&m_Fixture.m_Cutter};
};

// The family's stop: the pen lifted where it stands ("PU" without a point) and its footer.
const std::string kSignMaxStop = "PU;PG;";

}  // namespace

// The line takes a quarter of a byte each millisecond: the job needs some 20 s of the clock to
// leave, well after the 2-second end pause. The window says that the job is on the cutter only
// when the line holds nothing more.
TEST_F(SlowLineRun, TheJobIsOnTheCutterOnlyOnceTheLineHasEmptied)
{
  const std::string whole = WholeJob();
  ASSERT_GT(whole.size(), 4000u);
  vrimtest::SlowLine line(0.25, 4096);
  struct Watch : RecordingProgress
  {
    void SetStatus(int64_t id) override
    {
      RecordingProgress::SetStatus(id);
      if (id == kVrimStatusJobOnMachine)
      {
        m_nHeldThen = static_cast<int64_t>(m_pLine->Held());
        m_nDeliveredThen = m_pLine->Delivered();
      }
    }
    vrimtest::SlowLine* m_pLine = nullptr;
    int64_t m_nHeldThen = -1;
    uint64_t m_nDeliveredThen = 0;
  } progress;
  progress.m_pLine = &line;
  ASSERT_TRUE(Run(progress));
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003, 1503}));
  EXPECT_EQ(progress.m_nHeldThen, 0) << "the window said that the job is on the cutter while the line still held bytes";
  EXPECT_EQ(progress.m_nDeliveredThen, whole.size());
  EXPECT_EQ(m_Pty.ReadMaster(whole.size() + 100), whole);
  EXPECT_EQ(line.Dropped(), 0u);
}

// A machine that takes nothing (the line's queue stays as it is): the run ends as stalled after
// 10 s of the clock, and says how many bytes had left the program, which is what the program
// handed to the line, not what the machine received. A line that tells keeps no more than
// kSerialInFlightBytes of the job in its queue, though its buffer takes a kilobyte.
TEST_F(SlowLineRun, AStalledLineSaysHowManyBytesHadLeftTheProgram)
{
  vrimtest::SlowLine line(0.0, 1024);
  RecordingProgress progress;
  EXPECT_FALSE(Run(progress));
  EXPECT_EQ(line.Delivered(), 0u);
  EXPECT_EQ(m_Device.m_strFailure,
            "The cutter took no data for 10 s after " + std::to_string(line.Written()) +
                " bytes of the job had left the program, and the job was stopped. Check that the cutter is online and "
                "not paused, and that its flow control matches the settings, then cut again.");
  EXPECT_EQ(line.Written(), kSerialInFlightBytes);
}

// Cancel at three moments, each while the machine is inside a command (the last byte it got is a
// digit of a point): after the first bytes left, in the middle of the send, and once the whole job
// was handed to the line but had not left. What the machine gets ends the command it was in and
// then has the family's stop; the line's queue was dropped; the next job on the line arrives
// whole, from its first byte.
struct CancelMoment
{
  const char* name;
  // Cancel once this holds of the bytes delivered and handed to the line (looked at as bytes reach
  // the machine, or with `onWrite` as the program hands them to the line).
  bool (*when)(uint64_t delivered, uint64_t written, uint64_t whole);
  bool dropsBytes;  // the line held bytes at the click
  bool onWrite = false;
};

// Whether the machine's last byte lies inside a command.
bool InsideCommand(const std::string& whole, uint64_t delivered)
{
  return delivered > 0 && delivered < whole.size() && whole[delivered - 1] != ';';
}

class CancelOnTheSlowLine : public SlowLineRun, public ::testing::WithParamInterface<CancelMoment>
{
};

TEST_P(CancelOnTheSlowLine, EndsTheCommandInProgressAndSendsTheStop)
{
  const CancelMoment& c = GetParam();
  const std::string whole = WholeJob();
  std::string received;
  {
    // A UART's buffer of 1 kB: the job of some 4 kB waits for room three quarters of its way.
    vrimtest::SlowLine line(0.25, 1024);
    RecordingProgress progress;
    // The job's last bytes go to the line only once it holds less than the program lets it hold:
    // the moment the whole job was handed on is that of the write.
    line.Watch({.delivered =
                    [&](uint64_t delivered) {
                      if (!c.onWrite && c.when(delivered, line.Written(), whole.size()) &&
                          InsideCommand(whole, delivered))
                        progress.m_bCancelled = true;
                    },
                .written =
                    [&](uint64_t written) {
                      if (c.onWrite && c.when(line.Delivered(), written, whole.size()))
                        progress.m_bCancelled = true;
                    }});
    Run(progress);
    EXPECT_TRUE(progress.IsCancelled());
    received = m_Pty.ReadMaster(whole.size() + 100, 500);
    EXPECT_EQ(line.Dropped() > 0, c.dropsBytes) << line.Dropped();
    TDV_PortReport report;
    ASSERT_TRUE(m_Device.GetCancelStop(report));
    EXPECT_TRUE(report.m_bStopSent);
    EXPECT_EQ(report.m_nBytesDropped, line.Dropped());
    // What the machine had when the click came, and the rest of its command with the stop.
    EXPECT_LE(report.m_nBytesReceived, received.size());
    EXPECT_EQ(report.m_nBytesReceived + report.m_nStopBytes, received.size());
  }
  ASSERT_GT(received.size(), kSignMaxStop.size());
  ASSERT_EQ(received.substr(received.size() - kSignMaxStop.size()), kSignMaxStop) << received;
  const std::string job = received.substr(0, received.size() - kSignMaxStop.size());
  EXPECT_LT(job.size(), whole.size());
  EXPECT_EQ(whole.substr(0, job.size()), job) << "the machine got bytes that are not the job's";
  EXPECT_EQ(job.back(), ';') << "the machine's parser was left inside a command: "
                             << job.substr(job.size() > 20 ? job.size() - 20 : 0);

  // The next job on the line starts with its own first byte, and nothing of the first follows.
  vrimtest::SlowLine fast(100, 4096);
  RecordingProgress next;
  ASSERT_TRUE(Run(next));
  EXPECT_EQ(m_Pty.ReadMaster(whole.size() + 100), whole);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CancelOnTheSlowLine,
    ::testing::Values(CancelMoment{"AfterTheFirstBytes",
                                   [](uint64_t delivered, uint64_t, uint64_t) { return delivered >= 2; }, true},
                      CancelMoment{"MidSend",
                                   [](uint64_t delivered, uint64_t written, uint64_t whole) {
                                     return delivered >= 500 && written < whole;
                                   },
                                   true},
                      CancelMoment{"AllHandedToTheLine",
                                   [](uint64_t delivered, uint64_t written, uint64_t whole) {
                                     return written >= whole && delivered < whole;
                                   },
                                   true, true}),
    [](const ::testing::TestParamInfo<CancelMoment>& info) { return std::string(info.param.name); });

}  // namespace serial_run_tests

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "transport/TransportTestSupport.h"
#include "transport/CDV_SerialLine.h"
#include "foundation/CDV_Sleeper.h"

namespace serial_line_tests {

using vrimtest::PtyPair;
using vrimtest::RecordingSleeper;
using vrimtest::TestLog;

namespace {

struct CflagCase
{
  int64_t parity;
  uint8_t stopBits;
  uint8_t dataBits;
  tcflag_t expected;  // under PARENB | PARODD | CSTOPB | CSIZE
};

}  // namespace

TEST(SerialLine, ParityStopAndDataBitsReachTheLine)
{
  const CflagCase cases[] = {
      {1, 2, 7, PARENB | PARODD | CSTOPB | CS7},
      {2, 0, 8, PARENB | CS8},
  };
  for (const CflagCase& item : cases) {
    PtyPair pty;
    ASSERT_TRUE(pty.IsOpen());
    TDV_SerialLineRequest request;
    request.m_nParity = item.parity;
    request.m_nStopBits = item.stopBits;
    request.m_nDataBits = item.dataBits;
    termios saved{};
    termios applied{};
    int fd = OpenSerialLine(pty.SlavePath().c_str(), request, nullptr, saved, false, &applied);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(applied.c_cflag & (PARENB | PARODD | CSTOPB | CSIZE), item.expected) << item.parity;
    // The pseudo-terminal keeps what it can hold: the odd-parity and stop bits.
    termios now{};
    ASSERT_EQ(tcgetattr(fd, &now), 0);
    EXPECT_EQ(now.c_cflag & (PARODD | CSTOPB), item.expected & (PARODD | CSTOPB));
    CloseSerialLine(fd, nullptr);
    EXPECT_EQ(fd, -1);
  }
}

TEST(SerialLine, OtherParityAndStopValuesLeaveTheLineAsItWas)
{
  termios attributes{};
  attributes.c_cflag = PARENB | CSTOPB | CS8;
  TDV_SerialLineRequest request;
  request.m_nParity = 3;
  request.m_nStopBits = 1;
  request.m_nDataBits = 6;
  ApplySerialLineRequest(attributes, request, false);
  EXPECT_EQ(attributes.c_cflag & (PARENB | CSTOPB), tcflag_t(PARENB | CSTOPB));
  // Data bits other than 7 and 8 give five (a pty always keeps eight, so checked here).
  EXPECT_EQ(attributes.c_cflag & CSIZE, tcflag_t(CS5));
}

TEST(SerialLine, SoftwareFlowSetsXonXoff)
{
  PtyPair pty;
  TDV_SerialLineRequest request;
  request.m_nFlowControl = 4;
  termios saved{};
  int fd = OpenSerialLine(pty.SlavePath().c_str(), request, nullptr, saved, false);
  ASSERT_GE(fd, 0);
  termios now{};
  tcgetattr(fd, &now);
  EXPECT_EQ(now.c_iflag & (IXON | IXOFF | IXANY), tcflag_t(IXON | IXOFF | IXANY));
  EXPECT_EQ(now.c_cc[VSTART], 0x11);
  EXPECT_EQ(now.c_cc[VSTOP], 0x13);
  EXPECT_EQ(now.c_cflag & CRTSCTS, 0u);
  EXPECT_EQ(now.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
  EXPECT_EQ(now.c_cc[VMIN], 1);
  EXPECT_EQ(now.c_cc[VTIME], 1);
  CloseSerialLine(fd, nullptr);
}

TEST(SerialLine, FlowStepIsSkippedForZeroFlagsUnlessAlwaysApplied)
{
  termios attributes{};
  attributes.c_iflag = IXON;
  attributes.c_cflag = CRTSCTS;
  TDV_SerialLineRequest request;
  request.m_nFlowControl = 0;
  ApplySerialLineRequest(attributes, request, false);
  EXPECT_EQ(attributes.c_iflag & IXON, tcflag_t(IXON));
  EXPECT_EQ(attributes.c_cflag & CRTSCTS, tcflag_t(CRTSCTS));
  ApplySerialLineRequest(attributes, request, true);
  EXPECT_EQ(attributes.c_iflag & IXON, 0u);
  EXPECT_EQ(attributes.c_cflag & CRTSCTS, 0u);
  EXPECT_EQ(attributes.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
}

TEST(SerialLine, ModemLinesFollowTheFlowBits)
{
  EXPECT_EQ(SerialModemLinesFor(0x1 | 0x2), TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR);
  EXPECT_EQ(SerialModemLinesFor(0x8), TIOCM_RTS | TIOCM_CTS);
  EXPECT_EQ(SerialModemLinesFor(0x10), TIOCM_DTR | TIOCM_DSR);
  EXPECT_EQ(SerialModemLinesFor(4), 0);
  termios attributes{};
  TDV_SerialLineRequest request;
  request.m_nFlowControl = 0x8;
  ApplySerialLineRequest(attributes, request, false);
  EXPECT_EQ(attributes.c_cflag & CRTSCTS, tcflag_t(CRTSCTS));
}

TEST(SerialLine, RatesWithoutAConstantGoThroughTheKernelsOwnRequest)
{
  EXPECT_EQ(SerialSpeedConstant(38400), speed_t(B38400));
  EXPECT_EQ(SerialSpeedConstant(200000), speed_t(0));
  PtyPair pty;
  TDV_SerialLineRequest request;
  request.m_nBaudRate = 200000;
  termios saved{};
  int fd = OpenSerialLine(pty.SlavePath().c_str(), request, nullptr, saved, false);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(GetSerialSpeed(fd), 200000);
  CloseSerialLine(fd, nullptr);
}

TEST(SerialLine, FailuresAreLoggedWithTheirWords)
{
  TestLog log;
  termios saved{};
  TDV_SerialLineRequest request;
  EXPECT_EQ(OpenSerialLine("", request, log.Get(), saved, false), -1);
  EXPECT_EQ(OpenSerialLine("/nonexistent/tty", request, log.Get(), saved, false), -1);
  std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Empty path");
  EXPECT_EQ(lines[1], "Open failed: /nonexistent/tty, 2, No such file or directory");
}

TEST(SerialLine, BytesReachTheMasterAndATimedWriteStopsWhenItIsNotRead)
{
  RecordingSleeper sleeper;
  PtyPair pty;
  TDV_SerialLineRequest request;
  request.m_nFlowControl = 0;
  termios saved{};
  int fd = OpenSerialLine(pty.SlavePath().c_str(), request, nullptr, saved, false);
  ASSERT_GE(fd, 0);
  uint64_t written = 99;
  ASSERT_TRUE(SerialWrite(fd, "PU0,0;", 6, written, 0));
  EXPECT_EQ(written, 6u);
  EXPECT_EQ(pty.ReadMaster(6), "PU0,0;");

  // The master reads nothing: the line fills and the write gives up after its time-out.
  std::string stream(1 << 20, '\0');
  for (size_t i = 0; i < stream.size(); ++i)
    stream[i] = char('A' + i % 26);
  EXPECT_FALSE(SerialWrite(fd, stream.data(), stream.size(), written, 50));
  ASSERT_GT(written, 0u);
  ASSERT_LT(written, stream.size());
  uint64_t first = written;

  std::string arrived;
  std::thread machine([&] { arrived = pty.ReadMaster(stream.size()); });
  uint64_t rest = 0;
  EXPECT_TRUE(SerialWrite(fd, stream.data() + first, stream.size() - first, rest, 1000));
  EXPECT_EQ(first + rest, stream.size());
  machine.join();
  EXPECT_EQ(arrived, stream);
  CloseSerialLine(fd, &saved);
  CloseSerialLine(fd, &saved);
  EXPECT_EQ(fd, -1);
}

// A line opened on the pty without flow control, closed (its settings restored) when it goes.
struct OpenedLine
{
  explicit OpenedLine(PtyPair& pty)
  {
    TDV_SerialLineRequest request;
    request.m_nFlowControl = 0;
    fd = OpenSerialLine(pty.SlavePath().c_str(), request, nullptr, saved, false);
  }
  ~OpenedLine() { CloseSerialLine(fd, &saved); }
  termios saved{};
  int fd = -1;
};

// Bytes an earlier connection left in the line are gone once the line is opened: the first read
// of the new connection waits for its own answer and gets nothing.
TEST(SerialLine, OpeningDiscardsWhatAnEarlierConnectionLeft)
{
  PtyPair pty;
  ASSERT_TRUE(pty.LeaveForTheNextReader("<Idle>\nok\n"));
  OpenedLine line(pty);
  int& fd = line.fd;
  ASSERT_GE(fd, 0);
  char buffer[64];
  uint64_t received = 99;
  EXPECT_TRUE(SerialRead(fd, buffer, sizeof buffer, received, 100));
  EXPECT_EQ(received, 0u);
}

// A line whose far side went away (the cable pulled, the machine switched off) fails every
// operation at once with an error that counts as a lost line, instead of waiting or reporting the
// bytes as gone; drained output fails in the same way.
TEST(SerialLine, ALineThatHungUpFailsAtOnceAsLost)
{
  PtyPair pty;
  OpenedLine line(pty);
  int& fd = line.fd;
  ASSERT_GE(fd, 0);
  uint64_t written = 0;
  ASSERT_TRUE(SerialWrite(fd, "IN;", 3, written, 1000));
  EXPECT_TRUE(DrainSerialLine(fd, 1000));
  EXPECT_FALSE(IsSerialLineHungUp(fd));
  pty.Close();

  EXPECT_TRUE(IsSerialLineHungUp(fd));
  errno = 0;
  EXPECT_FALSE(SerialWrite(fd, "PU0,0;", 6, written, 1000));
  EXPECT_TRUE(IsLostLineError(errno)) << errno;
  char buffer[16];
  uint64_t received = 0;
  errno = 0;
  EXPECT_FALSE(SerialRead(fd, buffer, sizeof buffer, received, 1000));
  EXPECT_TRUE(IsLostLineError(errno)) << errno;
  errno = 0;
  EXPECT_FALSE(DrainSerialLine(fd, 1000));
  EXPECT_EQ(errno, EIO);
  for (int64_t error : {ETIMEDOUT, EAGAIN, ECANCELED, 0})
    EXPECT_FALSE(IsLostLineError(error)) << error;
}

// Once the thread's work is stopped (Cancel), a write ends before its first byte and a read ends
// at once with nothing, whatever their time-outs.
TEST(SerialLine, StoppedWorkEndsWritesAndReadsAtOnce)
{
  PtyPair pty;
  OpenedLine line(pty);
  int& fd = line.fd;
  ASSERT_GE(fd, 0);
  std::atomic<bool> stop{true};
  {
    CDV_WorkStopScope scope(&stop);
    uint64_t written = 99;
    errno = 0;
    EXPECT_FALSE(SerialWrite(fd, "PU0,0;", 6, written, 60000));
    EXPECT_EQ(errno, ECANCELED);
    EXPECT_EQ(written, 0u);
    char buffer[16];
    uint64_t received = 99;
    EXPECT_TRUE(SerialRead(fd, buffer, sizeof buffer, received, 60000));
    EXPECT_EQ(received, 0u);
    EXPECT_TRUE(IsWorkStopped());
  }
  EXPECT_FALSE(IsWorkStopped());
}

}  // namespace serial_line_tests

namespace serial_line_tests {

// What a line tells of its queue, by its character device: the UARTs (ttyS from minor 64, the
// low-density serial ports) exactly, the USB serial adapters and CDC-ACM modems when their bytes
// have left, the pseudo-terminals (old and new), the virtual consoles and Bluetooth RFCOMM
// nothing; an open pseudo-terminal, a plain file and no descriptor tell nothing.
TEST(SerialLine, EachKindOfLineTellsWhatItCanOfItsQueue)
{
  struct Row
  {
    unsigned int major, minor;
    EDV_OutputReport told;
  };
  for (const Row& r :
       {Row{4, 64, EDV_OutputReport::Exact}, Row{4, 67, EDV_OutputReport::Exact}, Row{204, 64, EDV_OutputReport::Exact},
        Row{188, 0, EDV_OutputReport::WhenLeft}, Row{166, 1, EDV_OutputReport::WhenLeft},
        Row{136, 3, EDV_OutputReport::Nothing}, Row{3, 0, EDV_OutputReport::Nothing},
        Row{4, 1, EDV_OutputReport::Nothing}, Row{216, 0, EDV_OutputReport::Nothing}})
    EXPECT_EQ(ClassifySerialDevice(r.major, r.minor), r.told) << r.major << ":" << r.minor;
  PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  const int fd = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(ClassifySerialLine(fd), EDV_OutputReport::Nothing);
  EXPECT_EQ(GetSerialOutputQueue().Report(fd), EDV_OutputReport::Nothing);
  close(fd);
  EXPECT_EQ(ClassifySerialLine(-1), EDV_OutputReport::Nothing);
  const int file = open("/proc/self/status", O_RDONLY);
  EXPECT_EQ(ClassifySerialLine(file), EDV_OutputReport::Nothing);
  close(file);
}

}  // namespace serial_line_tests

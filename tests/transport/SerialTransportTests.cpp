/*
 * Runs the serial transports on pseudo-terminals and a made-up device tree. FakeSerialTree decides
 * what a search finds, PtyPair supplies a line whose master end plays the machine, and SlowLine
 * controls how much output is held back and what the line tells of it. A transport gets its path
 * from FindAndOpen or from a saved port record, and Open must follow before bytes can move.
 * Results come back in two ways, a bool and a count, and several tests show that success with a
 * count of 0 is possible, so callers have to look at both.
 */
#include <fcntl.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "transport/SlowLine.h"
#include "transport/TransportTestSupport.h"
#include "transport/CDV_SerialTransports.h"

namespace serial_transport_tests {

using namespace vrimtest;

namespace {

// Changes the flow control alone and leaves the other settings at their defaults. In these tests 0
// asks for no flow control and 4 for XON/XOFF.
TDV_LineSettings Settings(uint64_t flow)
{
  TDV_LineSettings settings;
  settings.m_nFlowControl = flow;
  return settings;
}

}  // namespace

TEST(SerialServices, WalkNamesEachTtyByItsUsbDeviceAndSkipsPlaceholders)
{
  FakeSerialTree tree;
  tree.AddPlaceholders();
  tree.AddUsbTty("ttyUSB0", 0x10c4, 0xea60, "CP2102 USB to UART", "/dev/null");
  tree.AddUsbTty("ttyACM0", 0x0483, 0x5750, "", "/dev/null");
  std::vector<TDV_SerialService> services;
  ASSERT_TRUE(ListSerialServices(services));
  ASSERT_EQ(services.size(), 2u);
  // The services come sorted by name, not in the order they were added, and a tty without a
  // product name is kept with an empty one.
  EXPECT_EQ(services[0].m_CalloutPath, tree.DevPath("ttyACM0"));
  EXPECT_EQ(services[0].m_ProductName, "");
  EXPECT_EQ(services[0].m_nVendorId, 0x0483);
  EXPECT_EQ(services[1].m_ProductName, "CP2102 USB to UART");
  EXPECT_EQ(services[1].m_nProductId, 0xea60);
}

TEST(SerialTransports, SearchMatchesIdsOrTheProductNameButNeverThePath)
{
  FakeSerialTree tree;
  tree.AddUsbTty("ttyUSB0", 0x0403, 0x6001, "FT232R USB UART", "/dev/null");
  tree.AddUsbTty("ttyUSB1", 0x10c4, 0xea60, "Cutter Pro", "/dev/null");
  struct Case
  {
    int64_t vendor, product;
    const char* text;
    const char* path;  // empty: not found
    const char* name;
  };
  // The ids count only as a pair: a vendor with product 0 finds nothing here, unlike in the libusb
  // search. With both ids 0 the text is looked for in the product name, and case matters, so "Pro"
  // matches and "pro" does not. An empty text fits every name and takes the first tty.
  const Case cases[] = {
      {0x10c4, 0xea60, nullptr, "ttyUSB1", "Cutter Pro"},
      {0x10c4, 0, nullptr, "", ""},
      {0, 0, "Pro", "ttyUSB1", "Cutter Pro"},
      {0, 0, "pro", "", ""},
      {0, 0, "ttyUSB", "", ""},
      {0, 0, "", "ttyUSB0", "FT232R USB UART"},
  };
  for (const Case& item : cases) {
    TestLog log;
    CDV_VrimDevice_GenericComIO transport(nullptr);
    transport.SetLog(log.Get());
    bool found = transport.FindAndOpen(item.vendor, item.product, item.text);
    EXPECT_EQ(found, *item.path != 0) << (item.text ? item.text : "(ids)");
    // A failed search leaves path and name empty.
    EXPECT_STREQ(PortText(transport.m_Port.m_Path), *item.path ? tree.DevPath(item.path).c_str() : "");
    EXPECT_STREQ(PortText(transport.m_Port.m_Name), item.name);
    EXPECT_EQ(log.Text(), found ? "" : "GenericIO Found 0\n");

    // This transport writes to the same log but adds nothing when its search fails: the text is
    // still the single line of the first transport. A message of its own would show up here as a
    // second line.
    CDV_VrimDevice_GenericMimakiUsb silent(nullptr);
    silent.SetLog(log.Get());
    EXPECT_EQ(silent.FindAndOpen(item.vendor, item.product, item.text), found);
    EXPECT_EQ(log.Text(), found ? "" : "GenericIO Found 0\n");
  }
}

// A line that cannot be opened keeps the system's reason, which says what the user must do.
TEST(SerialTransports, AFailedOpenKeepsTheSystemsReason)
{
  TempDir folder;
  CDV_VrimDevice_GenericComIO transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortSerial);
  record.m_Path.Assign(folder.File("ttyGone").c_str());
  transport.SetPortRecord(&record);
  EXPECT_FALSE(transport.Open(Settings(0)));
  EXPECT_EQ(transport.GetLastError(), ENOENT);
  EXPECT_EQ(ClassifyTransportError(transport.GetLastError()), EDV_TransportErrorKind::Missing);

  // A plain file is no terminal: the line's set-up refuses it.
  WriteBytes(folder.File("notatty"), "x");
  record.m_Path.Assign(folder.File("notatty").c_str());
  transport.SetPortRecord(&record);
  EXPECT_FALSE(transport.Open(Settings(0)));
  // Opening a plain file works, but terminal calls on it fail with ENOTTY. That code has to
  // survive the clean-up that follows the failure.
  EXPECT_EQ(transport.GetLastError(), ENOTTY);
  EXPECT_EQ(ClassifyTransportError(ENOTTY), EDV_TransportErrorKind::Other);
}

TEST(SerialTransports, ErrorCodesAreToldApartForTheUser)
{
  struct Case
  {
    int64_t code;
    EDV_TransportErrorKind kind;
  };
  // Positive codes are the system's errno values and negative ones are libusb's, so one number can
  // carry either without a clash: -3 is access denied, -4 no device and -7 a time-out. A code
  // without a kind of its own, such as EBUSY, becomes Other.
  for (const Case& c : {Case{0, EDV_TransportErrorKind::None}, Case{ENOENT, EDV_TransportErrorKind::Missing},
                        Case{ENXIO, EDV_TransportErrorKind::Missing}, Case{EACCES, EDV_TransportErrorKind::Denied},
                        Case{EPERM, EDV_TransportErrorKind::Denied}, Case{ETIMEDOUT, EDV_TransportErrorKind::TimedOut},
                        Case{EBUSY, EDV_TransportErrorKind::Other}, Case{-3, EDV_TransportErrorKind::Denied},
                        Case{-4, EDV_TransportErrorKind::Missing}, Case{-7, EDV_TransportErrorKind::TimedOut}})
    EXPECT_EQ(ClassifyTransportError(c.code), c.kind) << c.code;
  EXPECT_EQ(TransportErrorText(EACCES), "Permission denied");
  EXPECT_EQ(TransportErrorText(-3), "LIBUSB_ERROR_ACCESS");
}

TEST(SerialTransports, GeneralLineOpensWritesAndClosesTwice)
{
  RecordingSleeper sleeper;
  PtyPair pty;
  FakeSerialTree tree;
  tree.AddUsbTty("ttyUSB0", 0x0403, 0x6001, "FT232R", pty.SlavePath());
  CDV_VrimDevice_GenericComIO transport(nullptr);
  ASSERT_TRUE(transport.FindAndOpen(0x0403, 0x6001, ""));
  EXPECT_TRUE(transport.IsSerialLine());
  ASSERT_TRUE(transport.Open(Settings(4)));
  uint64_t written = 0;
  EXPECT_TRUE(transport.Write("IN;PA;", 6, written));
  EXPECT_EQ(written, 6u);
  EXPECT_EQ(pty.ReadMaster(6), "IN;PA;");
  ASSERT_EQ(write(pty.Master(), "0", 1), 1);
  char answer[4];
  uint64_t received = 0;
  // The read asks for 4 bytes but returns with the 1 that is there instead of waiting for the
  // rest.
  EXPECT_TRUE(transport.Read(answer, sizeof answer, received));
  EXPECT_EQ(received, 1u);
  EXPECT_TRUE(transport.Close());
  // Closing a closed transport succeeds again, and the write after it fails with its count set to
  // 0.
  EXPECT_TRUE(transport.Close());
  EXPECT_FALSE(transport.Write("x", 1, written));
  EXPECT_EQ(written, 0u);
}

TEST(SerialTransports, BrandLinesAlwaysSetFlowAndRestoreTheLineOnClose)
{
  RecordingSleeper sleeper;
  PtyPair pty;
  // Terminal settings belong to the device, not to a descriptor, so this second descriptor sees
  // what the transport changes. It also keeps the slave open after the transport has closed, so
  // the restored settings can still be read. O_NOCTTY stops the line from becoming the test's
  // controlling terminal.
  int probe = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY);
  termios before{};
  tcgetattr(probe, &before);
  CDV_VrimDevice_GenericSummaUsb transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortUsb);
  record.m_Path.Assign(pty.SlavePath().c_str());
  transport.SetPortRecord(&record);
  // Flow 0 would make the general transport skip the flow step; this one applies it all the same,
  // which is why the XON/XOFF flags are expected to be clear.
  ASSERT_TRUE(transport.Open(Settings(0)));
  EXPECT_FALSE(transport.IsSerialLine());
  termios during{};
  tcgetattr(probe, &during);
  EXPECT_EQ(during.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
  EXPECT_EQ(during.c_iflag & (IXON | IXOFF | IXANY), 0u);
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_TRUE(transport.Close());
  termios after{};
  tcgetattr(probe, &after);
  // The settings read before Open must be back, or the next program to use the line would inherit
  // the raw mode.
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  close(probe);
}

TEST(SerialTransports, ModelLineFoundByIdsOnly)
{
  FakeSerialTree tree;
  tree.AddUsbTty("ttyACM0", 0x03eb, 0x6124, "Vantor", "/dev/null");
  CDV_BSDSerialPort* port = nullptr;
  // Supplies Open and Write so that the search and the default methods of the base class can be
  // tried without a line.
  struct Probe : CDV_BSDSerialPort
  {
    bool Open(const TDV_LineSettings&) override { return false; }
    // The comma expression sets the count to 0 before false is returned.
    bool Write(const void*, uint64_t, uint64_t& written) override { return (written = 0), false; }
  } probe;
  port = &probe;
  // The name alone finds nothing, even though a tty with exactly this product name exists; both
  // ids are needed.
  EXPECT_FALSE(port->FindAndOpen(0, 0, "Vantor"));
  EXPECT_STREQ(port->m_Path, "");
  ASSERT_TRUE(port->FindAndOpen(0x03eb, 0x6124, nullptr));
  EXPECT_EQ(std::string(port->m_Path), tree.DevPath("ttyACM0"));
  EXPECT_STREQ(port->m_ProductName, "Vantor");
  EXPECT_EQ(port->m_VendorId, 0x03eb);
  port->SetReadTimeout(0x1205, 7);
  // Only the low byte is compared: 0x1205 leaves 0x05.
  EXPECT_EQ(port->m_ReadInterval & 0xff, 0x05);
  // All three calls succeed although no line was ever opened.
  EXPECT_TRUE(port->Flush());
  EXPECT_TRUE(port->Reset());
  EXPECT_TRUE(port->Close());
}

TEST(SerialTransports, RawLineWritesByteByByteAMillisecondApart)
{
  RecordingSleeper sleeper;
  PtyPair pty;
  Device::SerialPort line;
  line.Open(pty.SlavePath().c_str());
  ASSERT_TRUE(line.IsOpen());
  EXPECT_EQ(line.Write("0123456789", 10), 10);
  // Ten bytes give ten pauses of 1, so a pause follows the last byte too. The recording sleeper
  // notes them for this comparison.
  EXPECT_EQ(sleeper.Pauses(), std::vector<uint64_t>(10, 1));
  EXPECT_EQ(pty.ReadMaster(10), "0123456789");
  EXPECT_EQ(line.Write("", 0), 0);
  line.Close();
  EXPECT_FALSE(line.IsOpen());
  // The limit is 1.6 billion seconds in microseconds. A clock counting from the machine's start
  // would stay far below it, so this one has to count from the Unix epoch.
  EXPECT_GT(Device::SerialPort::NowMicroseconds(), 1600000000000000ull);
}

TEST(SerialTransports, ParallelPortIsFoundButNeverOpened)
{
  CDV_VrimDevice_GenericLptIO transport(nullptr);
  EXPECT_TRUE(transport.FindAndOpen(0, 0, nullptr));
  EXPECT_FALSE(transport.Open(TDV_LineSettings()));
  uint64_t count = 9;
  // The write reports success but takes nothing: the count goes from 9 to 0. The bool alone
  // therefore does not show that data left.
  EXPECT_TRUE(transport.Write("a", 1, count));
  EXPECT_EQ(count, 0u);
  EXPECT_TRUE(transport.Close());
}

TEST(SerialServices, DriverChecksLookForTheKernelsDriverFolders)
{
  FakeSerialTree tree;
  EXPECT_FALSE(IsUsbSerialDriverPresent("cp210x"));
  tree.AddDriver("cp210x");
  // The answer changes as soon as the folder appears, so an earlier "no" must not be remembered.
  EXPECT_TRUE(IsUsbSerialDriverPresent("cp210x"));
  EXPECT_FALSE(IsUsbSerialDriverPresent("ftdi_sio"));
}

TEST(TransportInterface, PortRecordAndLowerCaseCopy)
{
  CDV_VrimDevice_GenericLptIO transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortSerial);
  record.m_Path.Assign("/dev/ttyUSB0");
  record.m_nPort = 3;
  transport.SetPortRecord(&record);
  EXPECT_EQ(transport.m_Port.m_nPort, 3);
  // A null record resets the transport's own record to an empty path, port 0 and the serial type,
  // instead of keeping the earlier one.
  transport.SetPortRecord(nullptr);
  EXPECT_EQ(transport.m_Port.m_nType, uint32_t(kVrimPortSerial));
  EXPECT_STREQ(PortText(transport.m_Port.m_Path), "");
  EXPECT_EQ(transport.m_Port.m_nPort, 0);
  // The caller owns the returned array and must release it with delete[], as this pointer does.
  // Only the letters A to Z are lowered; the two bytes of a UTF-8 letter pass through unchanged.
  std::unique_ptr<char[]> lowered(transport.LowerCaseCopy("AbZ\xC3\x84!"));
  EXPECT_STREQ(lowered.get(), "abz\xC3\x84!");
  // Null gives an empty string rather than null, and that array has to be released as well.
  std::unique_ptr<char[]> empty(transport.LowerCaseCopy(nullptr));
  EXPECT_STREQ(empty.get(), "");
  EXPECT_TRUE(transport.Reset());
  EXPECT_FALSE(transport.IsSerialLine());
}

TEST(SerialTransports, ASilentMachineEndsAReadAfterTheReadTimeout)
{
  PtyPair pty;
  CDV_VrimDevice_GenericComIO transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortSerial);
  record.m_Path.Assign(pty.SlavePath().c_str());
  transport.SetPortRecord(&record);
  TDV_LineSettings settings = Settings(0);
  settings.m_nReadTimeout = 30;
  ASSERT_TRUE(transport.Open(settings));
  char buffer[8];
  uint64_t received = 5;
  // Silence is no failure: when the read time-out has passed, the read returns true with 0 bytes.
  // The starting value 5 shows that the count really is set.
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
  ASSERT_EQ(write(pty.Master(), "ok", 2), 2);
  EXPECT_TRUE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(std::string(buffer, received), "ok");
}

}  // namespace serial_transport_tests

namespace serial_transport_tests {

namespace {

// The general serial transport opened on the pseudo-terminal's slave by a saved port record.
std::unique_ptr<CDV_VrimDevice_GenericComIO> OpenOn(PtyPair& pty)
{
  auto transport = std::make_unique<CDV_VrimDevice_GenericComIO>(nullptr);
  CDV_VrimDevicePort record(kVrimPortSerial);
  record.m_Path.Assign(pty.SlavePath().c_str());
  transport->SetPortRecord(&record);
  // EXPECT is used because an ASSERT macro returns without a value and so cannot stand in a
  // function that returns one. A failed open is reported, and the transport is still handed back.
  EXPECT_TRUE(transport->Open(Settings(4)));
  return transport;
}

// A job of `size` bytes of plot text.
std::string Job(size_t size)
{
  std::string job;
  // Both numbers keep four digits, so a command such as "PD1000,2000;" is always 12 bytes: 6000
  // bytes hold 500 commands and 300 bytes hold 25. The numbers change with each command, so a
  // lost, repeated or swapped slice shows when the texts are compared.
  for (int i = 0; job.size() < size; ++i)
    job += "PD" + std::to_string(1000 + i % 9000) + "," + std::to_string(2000 + i % 7000) + ";";
  job.resize(size);
  return job;
}

}  // namespace

// A line that tells when its bytes have left is written in slices: a 6 KB job through the general
// transport into a UART-like line with a 4 KB buffer never has more than kSerialInFlightBytes of it
// in the line's queue, and arrives whole and in order. Over a line that tells nothing (the hidden
// queue of a pseudo-terminal) the job is handed on as the system takes it.
TEST(SerialTransports, ALineThatTellsIsWrittenInSlices)
{
  RecordingSleeper sleeper;
  const std::string job = Job(6000);
  for (const auto shows : {SlowLine::Shows::Exactly, SlowLine::Shows::Nothing})
  {
    SCOPED_TRACE(shows == SlowLine::Shows::Exactly ? "a line that counts its queue" : "a line that tells nothing");
    PtyPair pty;
    ASSERT_TRUE(pty.IsOpen());
    SlowLine line(1.0, 4096, false, shows);
    uint64_t mostHeld = 0;
    // The callback gets the total written so far; less what has been delivered, that is what the
    // line holds at this moment. The largest value seen is kept for the check at the end.
    line.Watch({.written = [&](uint64_t written) { mostHeld = std::max(mostHeld, written - line.Delivered()); }});
    std::unique_ptr<CDV_VrimDevice_GenericComIO> transport = OpenOn(pty);
    EXPECT_EQ(transport->OutputReport(),
              shows == SlowLine::Shows::Exactly ? EDV_OutputReport::Exact : EDV_OutputReport::Nothing);
    std::string got;
    // The master has to be read while the job is written. Otherwise the pseudo-terminal would fill
    // up and the write could not finish.
    std::thread machine([&] { got = pty.ReadMaster(job.size(), 5000); });
    uint64_t written = 0;
    EXPECT_TRUE(transport->Write(job.data(), job.size(), written));
    EXPECT_EQ(written, job.size());
    // Releases what the line still holds. Without it the reading thread could wait for the last
    // bytes until its time-out, and the job would arrive incomplete.
    line.DeliverAll();
    machine.join();
    EXPECT_EQ(got, job);
    // The second half guards the first: it shows that the job is large enough to exceed the limit
    // when it is not written in slices.
    if (shows == SlowLine::Shows::Exactly)
      EXPECT_LE(mostHeld, kSerialInFlightBytes);
    else
      EXPECT_GT(mostHeld, kSerialInFlightBytes);
    transport->Close();
  }
}

// Only a line that counts its queue exactly drops what it holds when a send is cancelled: the
// UART-like line drops its 300 bytes and says so; over a line that tells nothing the discard
// drops nothing, and the bytes reach the machine whole.
TEST(SerialTransports, OnlyALineThatCountsItsQueueDropsIt)
{
  RecordingSleeper sleeper;
  const std::string job = Job(300);
  for (const auto shows : {SlowLine::Shows::Exactly, SlowLine::Shows::Nothing})
  {
    SCOPED_TRACE(shows == SlowLine::Shows::Exactly ? "a line that counts its queue" : "a line that tells nothing");
    const bool exact = shows == SlowLine::Shows::Exactly;
    PtyPair pty;
    ASSERT_TRUE(pty.IsOpen());
    SlowLine line(0.0, 4096, false, shows);  // the machine takes nothing meanwhile
    std::unique_ptr<CDV_VrimDevice_GenericComIO> transport = OpenOn(pty);
    uint64_t written = 0;
    // The 300 bytes fit into the 4096 of the line, so the write completes although the machine
    // takes nothing.
    ASSERT_TRUE(transport->Write(job.data(), job.size(), written));
    EXPECT_EQ(transport->DiscardOutput(), exact ? 300 : 0);
    EXPECT_EQ(line.Dropped(), exact ? 300u : 0u);
    // Delivery is allowed only after the discard, so bytes that were not really dropped would
    // reach the master now.
    line.DeliverAll();
    // Where nothing is expected the read has to run into its time-out, so that one is kept short;
    // the other case allows more time for the whole job.
    EXPECT_EQ(pty.ReadMaster(job.size(), exact ? 200 : 2000), exact ? std::string() : job);
    transport->Close();
  }
}

}  // namespace serial_transport_tests

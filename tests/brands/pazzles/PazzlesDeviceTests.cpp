/*
 * Runs the Pazzles cutter devices against a scripted port that records what is written and plays
 * back the machine's replies, and compares the bytes, the error numbers and the time on the
 * fixture's clock. The Inspiration and Vue tests check binary packets: a two-byte header, then
 * 16-bit words with the low byte first. The Mighty tests check plain text commands. Most job tests
 * script 0x06 and then 0x04 before sending, because the end of a binary job waits for both in that
 * order. The last test goes through the brand's registration and the device class table, which it
 * clears before and after.
 */
#include <gtest/gtest.h>

#include <memory>

#include "brands/pazzles/machine/CDV_VrimDevicePazzles.h"
#include "brands/pazzles/internal/CDV_VrimDevicePazzlesMighty.h"
#include "brands/pazzles/internal/CDV_VrimDevicePazzlesVue.h"
#include "brands/pazzles/CDV_VrimPazzlesBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/hpgl/DeviceTestSupport.h"

namespace pazzles_device_tests {

using namespace devtest;

namespace {

// Builds a string from numbers so that expected streams can hold zero bytes, which would end a
// plain literal early.
std::string Bytes(std::initializer_list<int> values)
{
  std::string s;
  for (int v : values)
    s += static_cast<char>(v);
  return s;
}

// The bytes in hex, two digits a byte, for a failure that shows where streams part.
std::string Hex(const std::string& bytes)
{
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a byte such as 0xFB must give indexes 15 and 11, where a signed
  // char could shift to a negative index.
  for (const unsigned char c : bytes)
    out += std::string{kDigits[c >> 4], kDigits[c & 15], ' '};
  return out;
}

// It is 16 characters long. With the four-byte pressure and speed packets after it, the body of a
// job starts at offset 24, the number several tests below cut at.
const std::string kGreeting = "IN;PZINSPV1.0;BJ";

// The count takes 11 bits: its low eight fill the first byte, its upper three the bottom of the
// second, and the code sits above them. For 0x2FF and code 7 that gives 0xFF and 7 * 8 + 2 = 0x3A.
TEST(Pazzles, PacketHeaderPacksCountAndCode)
{
  uint8_t h[2] = {0xAA, 0xAA};
  ASSERT_TRUE(CDV_VrimPazzlesPacketDevice::BuildPacketHeader(64, 3, h));
  EXPECT_EQ(h[0], 0x40);
  EXPECT_EQ(h[1], 0x18);
  ASSERT_TRUE(CDV_VrimPazzlesPacketDevice::BuildPacketHeader(0x2FF, 7, h));
  EXPECT_EQ(h[0], 0xFF);
  EXPECT_EQ(h[1], 7 * 8 + 2);
  // 2048 is the first count that needs a twelfth bit. The call must refuse it and leave the
  // caller's buffer as it was, so the buffer is refilled with a known value first.
  h[0] = h[1] = 0xAA;
  EXPECT_FALSE(CDV_VrimPazzlesPacketDevice::BuildPacketHeader(2048, 3, h));
  EXPECT_EQ(h[0], 0xAA);
}

// Shared by the Inspiration and the Vue, which must send the same connection test.
template <class Device>
void ExpectTestConnectionStream()
{
  RunFixture f;
  ScriptedDevice<Device> device(&f.m_Cutter);
  device.m_Capture.ScriptRead("\x06");
  device.m_Capture.ScriptRead("\x04");
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  // Read as packets: code 5 (pressure) with 1, code 4 (speed) with 4, code 2 (move) to (500, 0)
  // since 0x01F4 is 500, a move back to (0, 0), and code 7 with no words as the end packet.
  const std::string expected = kGreeting + Bytes({0x01, 0x28, 0x01, 0x00}) + Bytes({0x01, 0x20, 0x04, 0x00}) +
                               Bytes({0x02, 0x10, 0xF4, 0x01, 0x00, 0x00}) +
                               Bytes({0x02, 0x10, 0x00, 0x00, 0x00, 0x00}) + Bytes({0x00, 0x38});
  EXPECT_EQ(device.m_Capture.Taken(), expected);
  // The greeting must be a write of its own, not joined to the first packet.
  EXPECT_EQ(device.m_Capture.m_vWrites.front(), kGreeting);
}

TEST(Pazzles, TestConnectionWritesExactStream) { ExpectTestConnectionStream<CDV_VrimDevicePazzles>(); }
TEST(PazzlesVue, TestConnectionWritesExactStream) { ExpectTestConnectionStream<CDV_VrimDevicePazzlesVue>(); }

TEST(PazzlesVue, TestConnectionPrefersEndpoints)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzlesVue> device(&f.m_Cutter);
  device.m_Capture.ScriptRead("\x06");
  device.m_Capture.ScriptRead("\x04");
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  // In USB endpoint addresses the top bit marks the direction towards the host, so 0x02 is written
  // to and 0x82 is read from.
  EXPECT_EQ(LinePreferredOutEndpoint(f.m_Cutter.m_Settings.m_SerialLine), 0x02);
  EXPECT_EQ(LinePreferredInEndpoint(f.m_Cutter.m_Settings.m_SerialLine), 0x82);
}

// The connection test works only when the machine both acknowledged the end packet and reported
// the moves done: a machine that acknowledges and never reports done fails it after the two waits
// for the report, and so does a silent one after the wait for the acknowledgement.
TEST(Pazzles, TestConnectionWorksOnlyWithTheAcknowledgementAndTheDoneReport)
{
  struct Case
  {
    const char* name;
    std::vector<std::string> reads;
    bool works;
    uint64_t waitedMs;  // on the clock, after the packets' pauses
    const char* failure;
  };
  const Case cases[] = {
      {"both", {"\x06", "\x04"}, true, 0, ""},
      {"acknowledged, never done",
       {"\x06"},
       false,
       20000,
       "The cutter did not answer the end of the job within 20 s: the program waited for the acknowledgement 0x06, "
       "then 0x04 when the job is done."},
      {"silent",
       {},
       false,
       10000,
       "The cutter did not answer the end of the job within 10 s: the program waited for the acknowledgement 0x06, "
       "then 0x04 when the job is done."},
  };
  // Each case gets a new fixture, so its clock starts again and the waits of one case don't add to
  // the next.
  for (const Case& c : cases)
  {
    RunFixture f;
    ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
    device.m_Capture.ScriptLine(c.reads);
    EXPECT_EQ(device.RunConnectionTest(&f.m_Document, nullptr), c.works) << c.name;
    // A search from the end limited to position 0 tests for a prefix, so the device may add more
    // text after the expected sentence.
    EXPECT_EQ(device.m_strFailure.rfind(c.failure, 0), 0u) << c.name << ": " << device.m_strFailure;
    EXPECT_GE(f.m_Clock.NowMs(), c.waitedMs) << c.name;
    // The upper bound leaves two seconds for the pauses between packets, yet is tight enough to
    // catch a further ten-second wait.
    EXPECT_LT(f.m_Clock.NowMs(), c.waitedMs + 2000) << c.name;
  }
}

TEST(Pazzles, TestConnectionWithoutMachineFails19)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  // With no machine found, the test must stop before the greeting: error 19 is set and the port
  // sees no write.
  device.m_Capture.m_bFind = false;
  EXPECT_FALSE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_nLastError, 19u);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
}

TEST(Pazzles, HundredWordsGoAsBlocksOf64And36)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  // Each point adds two words, x then y, so 50 points make 100 words. That is over the unforced
  // flush's threshold, and they leave as 64 + 36, each block as a header write followed by a data
  // write of two bytes a word.
  for (int i = 0; i < 50; ++i)
    device.AppendPathPoint(i, 1000 + i);
  EXPECT_EQ(device.GetPointCount(), 100);
  device.FlushPathPoints(false);
  const auto& w = device.m_Capture.m_vWrites;
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0], Bytes({0x40, 0x18}));
  EXPECT_EQ(w[1].size(), 128u);
  EXPECT_EQ(w[2], Bytes({0x24, 0x18}));
  EXPECT_EQ(w[3].size(), 72u);
  EXPECT_EQ(w[1].substr(0, 4), Bytes({0x00, 0x00, 0xE8, 0x03}));
  EXPECT_EQ(w[3].substr(68, 4), Bytes({0x31, 0x00, 0x19, 0x04}));  // (49, 1049)
  EXPECT_EQ(device.GetPointCount(), 0);
  // 50 + 100 + 2 x 10 after the first block only, 50 + 100 after the second, 2 x 10 at the end.
  EXPECT_EQ(f.m_Clock.NowMs(), 340u);
}

// The points of one line command must stay together. Its 20 points make 40 words, and if each
// point were followed by an unforced flush, the block would break at 34 words, as the next test
// shows.
TEST(Pazzles, LinePointsCollectUntilAFlushIsForced)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    auto* arc = new CDV_VrimHpglCommandCutLineStart({0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0);
    // Empties the arc the constructor was given, so that the command holds exactly the 20 points
    // added below.
    arc->m_vArc.clear();
    for (int i = 0; i < 20; ++i)
      arc->m_vArc.push_back({static_cast<double>(i), 5.0, 0, 0});
    Put(list, arc);
  };
  // Building and sending are called directly instead of through SendJob, so the stream has no
  // greeting, pressure or speed, and the first write is already the path block.
  device.BuildCmds(&f.m_Document, nullptr);
  device.m_nOriginX = device.m_nOriginY = 0;
  device.m_Capture.ScriptRead("\x06");
  device.m_Capture.ScriptRead("\x04");
  ASSERT_TRUE(device.SendCommands(nullptr));
  const auto& w = device.m_Capture.m_vWrites;
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0], Bytes({0x28, 0x18}));  // one block of 40 words
  EXPECT_EQ(w[1].size(), 80u);
  EXPECT_EQ(w[1].substr(76), Bytes({19, 0, 5, 0}));
  EXPECT_EQ(w[2], Bytes({0x02, 0x10, 0, 0, 0, 0}));
  EXPECT_EQ(w[3], Bytes({0x00, 0x38}));
}

TEST(Pazzles, UnforcedFlushWaitsForMoreThan32Words)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  // Sixteen points are 32 words, which is exactly the limit and must still be held back. The
  // seventeenth makes 34 (0x22), and the flush then sends them together and empties the buffer.
  for (int i = 0; i < 16; ++i)
  {
    device.AppendPathPoint(i, i);
    device.FlushPathPoints(false);
  }
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  device.AppendPathPoint(16, 16);
  device.FlushPathPoints(false);
  ASSERT_EQ(device.m_Capture.m_vWrites.size(), 2u);
  EXPECT_EQ(device.m_Capture.m_vWrites[0], Bytes({0x22, 0x18}));
  EXPECT_EQ(device.GetPointCount(), 0);
}

// The Inspiration takes a negative coordinate as its word; the Vue takes none: a move and a cut
// beyond its origin go out as nothing (neither is pressed onto the edge).
TEST(Pazzles, NegativeValuesAsWordsAndNoneToTheVue)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> pazzles(&f.m_Cutter);
  ScriptedDevice<CDV_VrimDevicePazzlesVue> vue(&f.m_Cutter);
  pazzles.SendMovePacket(300, -5);
  vue.SendMovePacket(300, -5);
  // The coordinate -5 goes out as its 16-bit two's complement 0xFFFB, so the bytes are FB FF; 300
  // is 0x012C.
  EXPECT_EQ(pazzles.m_Capture.Taken(), Bytes({0x02, 0x10, 0x2C, 0x01, 0xFB, 0xFF}));
  EXPECT_EQ(vue.m_Capture.Taken(), "");
  pazzles.AppendPathPoint(7, -5);
  vue.AppendPathPoint(7, -5);
  EXPECT_EQ(std::string(pazzles.GetPointBytes().begin(), pazzles.GetPointBytes().end()), Bytes({7, 0, 0xFB, 0xFF}));
  EXPECT_EQ(vue.GetPointCount(), 0);
}

// What the machine gets of a job of one path out past the origin (left of it, then below it) and
// back, the machine acknowledging and reporting done.
template <class Device>
std::string SentPastTheOrigin()
{
  RunFixture f;
  ScriptedDevice<Device> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    Put(list, MakePath({{50, 50}, {-50, 50}, {-50, -30}, {50, -30}, {50, 20}}));
  };
  device.m_Capture.ScriptRead("\x06");
  device.m_Capture.ScriptRead("\x04");
  EXPECT_TRUE(device.SendJob(f.Run(), nullptr));
  return device.m_Capture.Taken();
}

// On the Vue that path is cut up to the edge, the knife goes up to where the path comes back and
// cuts from there; no cut runs along x = 0 or y = 0 (the old clamp cut (0,50) (0,0) (50,0)). The
// Inspiration gets every point.
TEST(Pazzles, AJobPastTheVuesOriginIsCutUpToTheEdgeAndNotAlongIt)
{
  const std::string end = Bytes({0x02, 0x10, 0, 0, 0, 0, 0x00, 0x38});
  const std::string move = Bytes({0x02, 0x10, 50, 0, 50, 0});
  const std::string vue = SentPastTheOrigin<CDV_VrimDevicePazzlesVue>();
  ASSERT_GT(vue.size(), 24u);
  // The path starts at (50, 50) and is cut left to (0, 50), where it leaves. It comes back in at
  // (50, 0), so the knife moves there and cuts on to (50, 20). Each cut is a packet of its own
  // with two words.
  const std::string job =
      move + Bytes({0x02, 0x18, 0, 0, 50, 0}) + Bytes({0x02, 0x10, 50, 0, 0, 0}) + Bytes({0x02, 0x18, 50, 0, 20, 0});
  EXPECT_EQ(Hex(vue.substr(24)), Hex(job + end));
  // The Inspiration: one packet of the four points after the move, the first left of the origin.
  const std::string sent = SentPastTheOrigin<CDV_VrimDevicePazzles>();
  // The header 08 18 announces eight words, which are the four points after the start.
  const size_t at = sent.find(move + Bytes({0x08, 0x18}));
  ASSERT_NE(at, std::string::npos) << Hex(sent);
  // Two header bytes and the low byte of the first x come before this one. It is the high byte of
  // -50, which is 0xFFCE.
  EXPECT_EQ(static_cast<unsigned char>(sent[at + move.size() + 3]), 0xFF) << Hex(sent);
  // The header and eight words take 2 + 16 = 18 bytes, after which the closing move and the end
  // packet must follow directly.
  EXPECT_EQ(sent.substr(at + move.size() + 18), end) << Hex(sent);
}

// Values are limited, not cut down to their low byte: 300 would then turn into 44, the same value
// that is sent last to show that a number in range passes unchanged.
TEST(Pazzles, SpeedAndPressureAboveByteRangeAreHeldAt255)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  device.SendSpeedWord(300);
  device.SendPressureWord(1000);
  device.SendSpeedWord(44);
  EXPECT_EQ(device.m_Capture.Taken(),
            Bytes({0x01, 0x20, 0xFF, 0x00, 0x01, 0x28, 0xFF, 0x00, 0x01, 0x20, 0x2C, 0x00}));
}

TEST(Pazzles, PointBufferGrowsBy2000Words)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  // 2501 points need 5002 words, two more than 5000, so the last point forces one more step of
  // 2000 and the capacity ends at 7000. The bytes returned cover the words in use, 5002 * 2, and
  // not the spare capacity.
  for (int i = 0; i < 2501; ++i)
    device.AppendPathPoint(i, i);
  EXPECT_EQ(device.GetPointCount(), 5002);
  EXPECT_EQ(device.GetPointCapacity(), 7000);
  EXPECT_EQ(device.GetPointBytes().size(), 10004u);
}

// One row of the acknowledgement test: what the port returns, read by read, and whether the wait
// must succeed.
struct ReplyCase
{
  std::vector<std::string> reads;
  bool ack;
};

class PazzlesReplies : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(PazzlesReplies, AckReader)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  for (const std::string& r : GetParam().reads)
    device.m_Capture.ScriptRead(r);
  EXPECT_EQ(device.WaitForAck(), GetParam().ack);
}

// A 0x60 is passed over while the wait goes on, and the 0x06 may come in a later read than the
// bytes before it. A 0x15, a 0x04 without the acknowledgement, or no reply must make the wait
// fail.
INSTANTIATE_TEST_SUITE_P(Bytes, PazzlesReplies,
                         ::testing::Values(ReplyCase{{"\x60\x60\x06"}, true}, ReplyCase{{"\x60\x15"}, false},
                                           ReplyCase{{"", "\x60", "\x06"}, true}, ReplyCase{{"\x04"}, false},
                                           ReplyCase{{}, false}));

// A wait for the done report must end by itself after ten seconds on the fixture's clock,
// overshooting by less than 100 ms.
TEST(Pazzles, SilentMachineEndsWaitOnClock)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  EXPECT_FALSE(device.WaitForDone());
  EXPECT_GE(f.m_Clock.NowMs(), 10000u);
  EXPECT_LT(f.m_Clock.NowMs(), 10100u);
}

TEST(Pazzles, ChunkedWriterGivesUpOnPortThatTakesNothing)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  // The port accepts no bytes, yet each attempt is recorded. The writer must stop after 12
  // attempts and report failure instead of looping for good.
  device.m_Capture.m_nTakeMax = 0;
  const uint8_t bytes[10] = {};
  EXPECT_FALSE(device.WriteChunked(bytes, sizeof bytes));
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 12u);
}

TEST(Pazzles, ChunkedWriterRepeatsShortPieces)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  // The port takes at most 100 bytes a write, so 300 bytes need three writes, each going on where
  // the last one stopped. The counting pattern would show a piece that was skipped or sent twice.
  device.m_Capture.m_nTakeMax = 100;
  std::vector<uint8_t> bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(i);
  EXPECT_TRUE(device.WriteChunked(bytes.data(), bytes.size()));
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 3u);
  EXPECT_EQ(device.m_Capture.Taken(), std::string(bytes.begin(), bytes.end()));
}

TEST(Pazzles, CancelDuringReplyWaitHoldsAndCancels)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  RecordingProgress progress;
  device.SetProgress(&progress);
  // No job is running here, so the flag is set by hand to show that the cancelled wait clears it.
  device.m_bSending = true;
  progress.m_bCancelled = true;
  EXPECT_FALSE(device.WaitForAck());
  EXPECT_EQ(device.m_nLastError, 6u);
  // The wait itself writes the single 0x16. The scripted device counts the cancel instead of
  // sending its bytes, which is why the 0x18 pair of the next test is absent.
  EXPECT_EQ(device.m_Capture.Taken(), Bytes({0x16}));
  EXPECT_EQ(device.m_nCancels, 1);
  EXPECT_FALSE(device.m_bSending);
}

TEST(Pazzles, CancelWritesCancelByteTwice)
{
  RunFixture f;
  // The plain device is used here, with the port attached by hand, so that the real cancel runs
  // and its two bytes and half second can be checked.
  CDV_VrimDevicePazzles device;
  CapturePort capture;
  device.m_pPort = &capture;
  EXPECT_TRUE(device.Cancel());
  EXPECT_EQ(capture.Taken(), Bytes({0x18, 0x18}));
  EXPECT_EQ(f.m_Clock.NowMs(), 500u);
  // The capture is declared after the device and so is destroyed first; the device must not still
  // point to it when its own destructor runs.
  device.m_pPort = nullptr;
}

// A job of one path (three points) and one move, sent as two copies side by side.
TEST(Pazzles, JobSendsEveryCopy)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 20}, {30, 20}, {30, 40}})); };
  device.BuildCmds(&f.m_Document, nullptr);
  device.m_nOriginX = device.m_nOriginY = 0;
  // Two copies in one row, 1000 apart. With this axis setting the step is added to x, so the
  // second copy starts at 10 + 1000 = 1010 (0x03F2) and its cut points have x = 1030 (0x0406).
  device.m_nCopiesPerRow = 2;
  device.m_nCopyRows = 1;
  device.m_nCopyStepX = 1000;
  f.m_Cutter.m_Settings.m_nCopyAxis = 2;
  device.m_Capture.ScriptRead("\x06");
  device.m_Capture.ScriptRead("\x04");
  ASSERT_TRUE(device.SendCommands(nullptr));
  const std::string copy1 = Bytes({0x02, 0x10, 10, 0, 20, 0}) + Bytes({0x04, 0x18}) + Bytes({30, 0, 20, 0, 30, 0, 40, 0});
  const std::string copy2 = Bytes({0x02, 0x10, 0xF2, 0x03, 20, 0}) + Bytes({0x04, 0x18}) +
                            Bytes({0x06, 0x04, 20, 0, 0x06, 0x04, 40, 0});
  // The return to the origin and the end packet come once, after the last copy, and not after each
  // one.
  const std::string end = Bytes({0x02, 0x10, 0, 0, 0, 0, 0x00, 0x38});
  EXPECT_EQ(device.m_Capture.Taken(), copy1 + copy2 + end);
}

TEST(Pazzles, SendJobStartsWithGreetingPressureAndSpeed)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  RecordingProgress progress;
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {100, 0}})); };
  device.m_Capture.ScriptRead("\x06");
  device.m_Capture.ScriptRead("\x04");
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  const std::string sent = device.m_Capture.Taken();
  // Guards the fixed offsets below: the greeting fills 0 to 15, the pressure packet 16 to 19 and
  // the speed packet 20 to 23. Bytes 17 and 21 are the second header bytes, holding codes 5 and 4;
  // the values themselves are not checked here.
  ASSERT_GE(sent.size(), 24u);
  EXPECT_EQ(sent.substr(0, 16), kGreeting);
  EXPECT_EQ(static_cast<uint8_t>(sent[17]), 0x28);
  EXPECT_EQ(static_cast<uint8_t>(sent[21]), 0x20);
  EXPECT_EQ(sent.substr(sent.size() - 2), Bytes({0x00, 0x38}));
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1049, 1003}));
}

TEST(PazzlesVue, SendJobWithoutMarkSetFails)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzlesVue> device(&f.m_Cutter);
  // The Vue refuses a job when its settings have no marks, and it must do so before the first byte
  // goes out.
  f.m_Cutter.m_Settings.m_bHasMarks = false;
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 1u);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
}

// Automatic print-and-cut jobs: the page size (packet 15) and, unless the mark type is 8, the
// first-mark offset (packet 17) follow the speed packet.
TEST(PazzlesVue, AutoPrintCutSendsPageAndMarkPackets)
{
  for (int type : {0, 8})
  {
    RunFixture f;
    ScriptedDevice<CDV_VrimDevicePazzlesVue> device(&f.m_Cutter);
    f.m_Cutter.m_Settings.m_Marks.SetAutoPrintCutActive(true);
    f.m_Cutter.m_Settings.m_Marks.SetMarkType(type);
    device.m_Capture.ScriptRead("\x06");
    device.m_Capture.ScriptRead("\x04");
    ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
    const auto& w = device.m_Capture.m_vWrites;
    // The shortest case has six writes: greeting, pressure, speed, page, closing move and end.
    // Index 3 is therefore the page packet. Unlike path blocks, these packets go out with header
    // and words in one write.
    ASSERT_GE(w.size(), 6u);
    EXPECT_EQ(w[3].substr(0, 2), Bytes({0x02, 0x78}));
    EXPECT_EQ(w[3].size(), 6u);
    if (type == 8)
      EXPECT_EQ(w[4].substr(0, 2), Bytes({0x02, 0x10}));  // the closing move
    else
    {
      EXPECT_EQ(w[4].substr(0, 2), Bytes({0x03, 0x88}));
      EXPECT_EQ(w[4].size(), 8u);
    }
  }
}

TEST(PazzlesVue, PlainJobSendsNoPrintCutPackets)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzlesVue> device(&f.m_Cutter);
  device.m_Capture.ScriptRead("\x06");
  device.m_Capture.ScriptRead("\x04");
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  // After the 24 opening bytes the closing move comes at once, so neither packet 15 nor packet 17
  // can have been sent.
  EXPECT_EQ(device.m_Capture.Taken().substr(24), Bytes({0x02, 0x10, 0, 0, 0, 0, 0x00, 0x38}));
}

TEST(Pazzles, RemoteCommandsGoOutUnchanged)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  CDV_VrimRemoteCommands remote;
  // The second command contains a zero byte, so its length is given explicitly; a plain literal
  // would be cut to one byte.
  remote.m_vCommands = {"AB", std::string("\x01\x00", 2)};
  device.m_pRemoteCommands = &remote;
  // No reply is scripted, so this path must succeed without waiting for an acknowledgement. The
  // two commands take 2000 ms of the clock in all.
  EXPECT_TRUE(device.SendCommands(nullptr));
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"AB", std::string("\x01\x00", 2)}));
  EXPECT_EQ(f.m_Clock.NowMs(), 2000u);
  // The commands are a local declared after the device and are destroyed before it, so the pointer
  // is dropped here.
  device.m_pRemoteCommands = nullptr;
}

TEST(PazzlesMighty, ShortDialectTexts)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzlesMighty> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {100, 0}})); };
  // No replies are scripted: the Mighty's job must finish without the 0x06 and 0x04 that the
  // packet models wait for.
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  const std::string sent = device.m_Capture.Taken();
  EXPECT_EQ(sent.rfind(";:H A L0 ECN U ", 0), 0u) << sent;
  // The path's first point is reached with U and the next with D, each command ending in a space.
  EXPECT_NE(sent.find("U0,0 D100,0 "), std::string::npos) << sent;
  EXPECT_EQ(device.m_nCrossOffsetX, 500);
  EXPECT_EQ(device.m_nDialect, 1u);
}

TEST(PazzlesMighty, FinishTexts)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzlesMighty> device(&f.m_Cutter);
  // Before a header has gone out there is nothing to close, so finishing must write nothing.
  device.Finish(1);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  device.m_bHeaderSent = true;
  device.Finish(1);
  EXPECT_EQ(device.m_Capture.Taken(), "U0,0 U F @ ");
  device.Finish(0);
  // The capture keeps adding up, so this is the earlier text plus the new one. Finishing with 0
  // leaves out the return to U0,0 that finishing with 1 sends.
  EXPECT_EQ(device.m_Capture.Taken(), "U0,0 U F @ U F @ ");
}

TEST(PazzlesMighty, LaserOffsetOnlyForPrintAndCut)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzlesMighty> device(&f.m_Cutter);
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = 40;
  device.m_nOriginX = device.m_nOriginY = 100;
  device.AdjustRegMarksOrigin();
  // Without registration marks in use the laser offset is ignored and the origin stays at 100.
  EXPECT_EQ(device.m_nOriginX, 100);
  device.SetUseRegMarks(true);
  device.AdjustRegMarksOrigin();
  // With marks in use the offset is subtracted once: 100 - 30 = 70 and 100 - 40 = 60.
  EXPECT_EQ(device.m_nOriginX, 70);
  EXPECT_EQ(device.m_nOriginY, 60);
  // The offsets are globals shared by the tests in this program, so they go back to zero lest a
  // later test shift its origin.
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
}

}  // namespace

// The brand registers each model's device under the constant its rows make, and only then do the
// constants make a device.
TEST(Pazzles, TheBrandRegistersTheDevices)
{
  // Empties the class table first, since an earlier registration in the same program would make
  // the null checks below fail.
  ClearDeviceClasses();
  TestCutter cutter;
  for (const EDV_VrimDeviceClass c :
       {EDV_VrimDeviceClass::Pazzles, EDV_VrimDeviceClass::PazzlesVue, EDV_VrimDeviceClass::PazzlesMighty})
    EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(c, &cutter)), nullptr) << int(c);
  ASSERT_TRUE(RegisterPazzlesBrand());
  std::unique_ptr<CDV_VrimDevice> inspiration(CreateDeviceOfClass(EDV_VrimDeviceClass::Pazzles, &cutter));
  std::unique_ptr<CDV_VrimDevice> vue(CreateDeviceOfClass(EDV_VrimDeviceClass::PazzlesVue, &cutter));
  std::unique_ptr<CDV_VrimDevice> mighty(CreateDeviceOfClass(EDV_VrimDeviceClass::PazzlesMighty, &cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDevicePazzles*>(inspiration.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDevicePazzlesVue*>(vue.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDevicePazzlesMighty*>(mighty.get()), nullptr);
  // Leaves the table empty so that other tests don't depend on whether this one ran.
  ClearDeviceClasses();
}

}  // namespace pazzles_device_tests

/*
 * Runs the Ecraft device against scripted ports and compares the frames it writes, the answers it
 * waits for and the error it leaves. TestEcraft swaps in a capture port, fixed settings and a body
 * script, so a test scripts the machine's answers first, then calls Send, SendBody or SendJob and
 * reads back m_vWrites. Send waits for two eight-byte answers, and the second carries the status;
 * in file mode the frame's text is written and no answer is awaited. The last test sends a whole
 * job over a pseudo-terminal, with a thread playing the machine.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "brands/ecraft/internal/CDV_EcraftFrames.h"
#include "brands/ecraft/machine/CDV_VrimDeviceEcraft.h"
#include "brands/ecraft/CDV_VrimEcraftBrand.h"
#include "brands/ecraft/internal/CDV_VrimEcraftCommandBuilder.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "transport/CDV_PrinterTransports.h"
#include "transport/TransportTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/ObjectTestShapes.h"

namespace ecraft_device_tests {

using namespace devtest;

namespace {

// Eight answer bytes whose sixth byte is `status`.
std::string Answer(uint8_t status = 0x00)
{
  std::string a(8, '\0');
  a[0] = '\x68';
  a[5] = static_cast<char>(status);
  return a;
}

// Turns a frame's hex text into the raw bytes a port receives. The string is built from a range,
// so zero bytes inside the frame are kept and it compares directly with an entry of m_vWrites.
std::string Bytes(const char* frame)
{
  const std::vector<uint8_t> b = EcraftFrameBytes(frame);
  return std::string(b.begin(), b.end());
}

// An Ecraft device on the capture port whose builder the test fills.
class TestEcraft : public CDV_VrimDeviceEcraft
{
public:
  explicit TestEcraft(CDV_VrimCutter* cutter)
  {
    m_pCutter = cutter;
    m_pPort = &m_Capture;
    // The port counts as open from the start, so a test can call Send or SendBody without Connect.
    m_Capture.m_bOpen = true;
  }
  ~TestEcraft() override
  {
    // Close has to run here, while m_Capture still exists: members are destroyed before the base
    // class destructor runs. Clearing m_pPort then keeps the base from reaching the dead port.
    CDV_VrimDeviceEcraft::Close();
    m_pPort = nullptr;
  }
  bool FindDevice() override { return m_pPort->FindDevice(m_pCutter); }
  void BuildBody() override
  {
    // Either the device's own building from the job is under test, or the script supplies the
    // records. Without a script the body stays empty and a job consists of its fixed frames.
    if (m_bBuildFromJob)
    {
      CDV_VrimDeviceEcraft::BuildBody();
      return;
    }
    EcraftBuilder()->Begin();
    if (m_Script)
      m_Script(*EcraftBuilder());
  }
  int64_t GetStatusCheckSetting() override { return m_nStatusCheck; }
  int64_t GetSpeedSetting() override { return m_nSpeed; }
  int64_t GetToolMode() override { return m_nToolMode; }

  CapturePort m_Capture;
  std::function<void(CDV_VrimEcraftCommandBuilder&)> m_Script;
  // 0 sends the status query in the job's preamble, 1 leaves it out.
  int64_t m_nStatusCheck = 0;
  // 0 draws and cuts, 1 only cuts, 2 only draws; 3 gives no action record at all.
  int64_t m_nToolMode = 1;
  int64_t m_nSpeed = 0;
  bool m_bBuildFromJob = false;
};

TEST(EcraftFrames, ValuesChecksumsAndBytes)
{
  // Values go out as four bytes, lowest first, in two's complement: 9327 is 0x246F, so 6F 24 00
  // 00.
  EXPECT_EQ(EcraftValueText(-3416), "A8 F2 FF FF");
  EXPECT_EQ(EcraftValueText(9327), "6F 24 00 00");
  // The byte before the closing 16 is the sum of the command and data bytes, cut to eight bits: 00
  // + 6F + 24 = 93. The FE bytes and the 68 are not counted.
  EXPECT_EQ(EcraftFrameText(kEcraftKnifeMove, {9327, 0}), "FE FE FE 68 00 6F 24 00 00 00 00 00 00 93 16");
  EXPECT_EQ(EcraftFrameText(kEcraftKnifeMove, {15, 94}), "FE FE FE 68 00 0F 00 00 00 5E 00 00 00 6D 16");
  EXPECT_EQ(EcraftFrameText(kEcraftKnifeLine, {0, 0}), "FE FE FE 68 01 00 00 00 00 00 00 00 00 01 16");
  // One inch: 25.4 mm at 31.64 steps per millimetre, truncated.
  EXPECT_EQ(EcraftSteps(96.0), 803);
  // Truncation is toward zero: 803.656 steps become 803, and the negative distance becomes -803,
  // not -804.
  EXPECT_EQ(EcraftSteps(-96.0), -803);
  EXPECT_EQ(EcraftPointFrame(kEcraftPenLine, 96.0, -96.0), "FE FE FE 68 11 23 03 00 00 DD FC FF FF 0E 16");
  EXPECT_EQ(EcraftFrameBytes(kEcraftFrameHandshake),
            (std::vector<uint8_t>{0xFE, 0xFE, 0xFE, 0x68, 0x07, 0x00, 0x00, 0x00, 0x07, 0x16}));
  // Text with half a byte or with characters that are not hex digits yields no bytes at all, not
  // the part that could be read.
  EXPECT_TRUE(EcraftFrameBytes("FE F").empty());
  EXPECT_TRUE(EcraftFrameBytes("FE XY").empty());
}

TEST(EcraftFrames, SecondAnswerStatusBounds)
{
  struct Case
  {
    uint8_t value;
    bool good;
  };
  // Only the high four bits decide: 1 to 4 are refused, 0 and 5 are accepted. So 0x0F passes as
  // 0x00, while 0x4F fails as 0x40.
  for (const Case& c : {Case{0x0F, true}, Case{0x50, true}, Case{0x10, false}, Case{0x4F, false}, Case{0x00, true}})
  {
    RunFixture f;
    TestEcraft device(&f.m_Cutter);
    device.m_Capture.ScriptRead(Answer());
    device.m_Capture.ScriptRead(Answer(c.value));
    EXPECT_EQ(device.Send(kEcraftFrame0A), c.good) << int(c.value);
    // The masked status is stored whether Send succeeds or fails, so a caller can still tell which
    // state the machine reported.
    EXPECT_EQ(device.m_nStatus, c.value & 0xF0) << int(c.value);
    EXPECT_EQ(device.m_Capture.Taken(), Bytes(kEcraftFrame0A));
  }
}

TEST(EcraftFrames, SendIsLoggedWithItsAnswers)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.SetLog(&f.m_Log);
  device.OpenDeviceLog("VRIM_CutLog.txt");
  // The first answer arrives in two pieces, 3 and 5 bytes, the second in one. The log shows the
  // bytes held before each read and those it brought, and the three reads go with three pauses of
  // 50 ms.
  device.m_Capture.ScriptRead(Answer().substr(0, 3));
  device.m_Capture.ScriptRead(Answer().substr(3));
  device.m_Capture.ScriptRead(Answer(0x50));
  ASSERT_TRUE(device.Send(kEcraftFrame0A));
  EXPECT_EQ(f.LogLines(), (std::vector<std::string>{"Send: FE FE FE 68 0A 0A 16", "Write: 7 -> 7",
                                                    "ReadAck: 0 -> 3 68 00 00 ", "ReadAck: 3 -> 5 00 00 00 00 00 ",
                                                    "ReadAck2: 0 -> 8 68 00 00 00 00 50 00 00 "}));
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{50, 50, 50}));
}

TEST(EcraftFrames, AnswerIsCollectedOverSeveralReadsButAtMostFiveEmpty)
{
  // An answer that comes a byte at a time is read whole: only reads that bring nothing count.
  {
    RunFixture f;
    TestEcraft device(&f.m_Cutter);
    const std::string a = Answer(0x50);
    device.m_Capture.ScriptRead(Answer().substr(0, 3));
    device.m_Capture.ScriptRead(Answer().substr(3));
    // Eight reads of one byte are more than the limit of five, so this would fail if reads that
    // bring data were counted too.
    for (char c : a)
      device.m_Capture.ScriptRead(std::string(1, c));
    EXPECT_TRUE(device.Send(kEcraftFrame0A));
    EXPECT_EQ(device.m_nStatus, 0x50);
  }
  // Five reads that bring nothing end the wait for a second answer that stopped halfway.
  {
    RunFixture f;
    TestEcraft device(&f.m_Cutter);
    device.m_Capture.ScriptRead(Answer());
    device.m_Capture.ScriptRead(Answer(0x50).substr(0, 4));
    for (int i = 0; i < 5; ++i)
      device.m_Capture.ScriptRead("");
    // The missing half is ready for a sixth read. Send still fails, which shows that it stopped
    // after the fifth empty one.
    device.m_Capture.ScriptRead(Answer(0x50).substr(4));
    EXPECT_FALSE(device.Send(kEcraftFrame0A));
  }
}

// A capture port whose every read takes three seconds of the virtual clock and brings nothing.
class SilentPort : public CapturePort
{
public:
  explicit SilentPort(CDV_VirtualSleeper& clock) : m_Clock(clock) {}
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override
  {
    ++m_nReads;
    // Time passes only through this call, so the test reaches the ten-second limit without really
    // waiting.
    m_Clock.Advance(3000);
    return CapturePort::Read(buffer, capacity, received);
  }
  CDV_VirtualSleeper& m_Clock;
  int m_nReads = 0;
};

TEST(EcraftFrames, SilentMachineEndsTheWaitAfterTenSeconds)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  SilentPort silent(f.m_Clock);
  silent.m_bOpen = true;
  device.m_pPort = &silent;
  const uint64_t start = f.m_Clock.NowMs();
  EXPECT_FALSE(device.Send(kEcraftFrame0A));
  // Four reads of each answer: the fifth would start after twelve silent seconds.
  EXPECT_EQ(silent.m_nReads, 8);
  // Eight reads of three seconds make 24 seconds; with five reads for each answer it would be 30
  // and the bound would fail.
  EXPECT_LT(f.m_Clock.NowMs() - start, 30000u);
  // `silent` is declared after `device` and so is destroyed first. The device's destructor closes
  // its port, which must therefore be the capture port again.
  device.m_pPort = &device.m_Capture;
}

TEST(EcraftFrames, CancelEndsTheAnswerWait)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  RecordingProgress progress;
  progress.m_bCancelled = true;
  device.m_pProgress = &progress;
  // Both answers are waiting and good, so the cancel is the only thing that can make Send fail.
  device.m_Capture.ScriptRead(Answer());
  device.m_Capture.ScriptRead(Answer());
  EXPECT_FALSE(device.Send(kEcraftFrame0A));
}

// The frames of a job before its body, and the park move after it (answers all good).
std::vector<std::string> Preamble(double matInches, bool statusQuery)
{
  std::vector<std::string> frames = {Bytes(kEcraftFrameHandshake), Bytes(kEcraftFrameMoveHome)};
  if (statusQuery)
    frames.push_back(Bytes(kEcraftFrameStatus));
  // The order is part of what is checked, including the frame 0A that goes out twice. The knife
  // move stops 0.35 inch short of the given mat size: for 12 inches it is 11.65 * 96 = 1118.4
  // units.
  for (const std::string& f : {std::string(kEcraftFrame0A), std::string(kEcraftFrameLineHome),
                               std::string(kEcraftFrameMove32), std::string(kEcraftFrame0A),
                               EcraftPointFrame(kEcraftKnifeMove, (matInches - 0.35) * 96.0, 0.0),
                               std::string(kEcraftFrameEndJob)})
    frames.push_back(Bytes(f.c_str()));
  return frames;
}

TEST(EcraftDevice, JobSendsHandshakePreambleBodyAndPark)
{
  RunFixture f;
  // With 96 units to the inch the records' coordinates are the same numbers as those given to
  // EcraftPointFrame below.
  f.m_Cutter.m_Settings.m_nUnitsPerInchX = 96;
  TestEcraft device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimEcraftCommandBuilder& b) {
    b.Move(96, 0);
    b.CutLine(96, 0, 192, 0);
    // The arc is put straight into the records, so its points reach the device exactly as written
    // and not through the curve fitting. It runs from (192, 0) to (288, 96) around (192, 96).
    b.m_Records.push_back(new CDV_VrimEcraftCommandCutArc(CDV_Point(192, 0), CDV_Point(192, 96), CDV_Point(288, 96), 1));
  };
  // A frame uses up two answers. The nine frames of the preamble and the five after it need 28, so
  // 40 leave some over.
  for (int i = 0; i < 40; ++i)
    device.m_Capture.ScriptRead(Answer());
  RecordingProgress progress;
  ASSERT_TRUE(device.SendJob(f.Run(), &progress)) << device.m_nLastError;
  double h = 0, w = 0;
  f.m_Document.GetMatHeightAndWidth(&h, &w);
  std::vector<std::string> expected = Preamble(h, true);
  // The first line after a move begins with a line frame to the move's own point, so three records
  // give four frames before the park. The arc frame carries the centre and the end; its start is
  // where the knife already stands.
  for (const std::string& frame :
       {EcraftPointFrame(kEcraftKnifeMove, 96, 0), EcraftPointFrame(kEcraftKnifeLine, 96, 0),
        EcraftPointFrame(kEcraftKnifeLine, 192, 0), EcraftArcFrame(kEcraftKnifeArcFlagged, 192, 96, 288, 96),
        std::string(kEcraftFramePark)})
    expected.push_back(Bytes(frame.c_str()));
  EXPECT_EQ(device.m_Capture.m_vWrites, expected);
  // The handshake is also spelled out byte by byte, independent of the frame helpers. The length
  // is given because the bytes contain zeros, which would end a plain string.
  EXPECT_EQ(device.m_Capture.m_vWrites[0], std::string("\xFE\xFE\xFE\x68\x07\x00\x00\x00\x07\x16", 10));
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1008, 1036, 1003}));
  // Progress counts the three records of the body, not the frames sent for them.
  EXPECT_EQ(progress.m_nRange, 3);
  EXPECT_EQ(progress.m_nSteps, 3);
}

TEST(EcraftDevice, MachineStatusOnTheQueryStopsTheJob)
{
  struct Case
  {
    uint8_t status;
    uint64_t error;
  };
  // The error is 13 plus the status's high four bits: 0x10 gives 14 and 0x40 gives 17.
  for (const Case& c : {Case{0x10, 14}, Case{0x20, 15}, Case{0x30, 16}, Case{0x40, 17}})
  {
    RunFixture f;
    TestEcraft device(&f.m_Cutter);
    // Handshake and move home answer well; the status query's second answer carries the status.
    for (int i = 0; i < 5; ++i)
      device.m_Capture.ScriptRead(Answer());
    device.m_Capture.ScriptRead(Answer(c.status));
    EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
    EXPECT_EQ(device.m_nLastError, c.error);
    // Handshake, move home and the status query; nothing after it.
    EXPECT_EQ(device.m_Capture.m_vWrites.size(), 3u);
  }
}

TEST(EcraftDevice, StatusCheckOffSkipsTheQuery)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.m_nStatusCheck = 1;
  for (int i = 0; i < 40; ++i)
    device.m_Capture.ScriptRead(Answer());
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  for (const std::string& w : device.m_Capture.m_vWrites)
    EXPECT_NE(w, Bytes(kEcraftFrameStatus));
}

TEST(EcraftDevice, FailedHandshakeEndsWithError13)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.m_Capture.ScriptRead(Answer());
  // The same status gives error 16 on the status query; during the handshake a refusal is error 13
  // whatever the machine reports.
  device.m_Capture.ScriptRead(Answer(0x30));
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 13u);
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 1u);
  // A failed job also gives up the connection, so a later one has to open the port again.
  EXPECT_FALSE(device.m_bPortOpen);
}

TEST(EcraftDevice, ShortFrameWriteEndsTheRun)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimEcraftCommandBuilder& b) {
    b.Move(0, 0);
    b.CutLine(0, 0, 10, 0);
  };
  for (int i = 0; i < 40; ++i)
    device.m_Capture.ScriptRead(Answer());
  device.m_Capture.m_nTakeMax = 12;  // the 10-byte frames go, the 15-byte ones do not
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 19u);
  // The handshake has 10 bytes and passes. The move home has 15, is cut at 12 and ends the job
  // with error 19, before any of the script's records is sent.
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 2u);
}

TEST(EcraftDevice, CancelStopsBetweenRecordsAndParks)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimEcraftCommandBuilder& b) {
    b.Move(0, 0);
    b.CutLine(0, 0, 10, 0);
  };
  RecordingProgress progress;
  progress.m_bCancelled = true;
  device.m_pProgress = &progress;
  // SendBody neither builds nor connects, so the builder is filled here by hand.
  device.EcraftBuilder()->Begin();
  device.m_Script(*device.EcraftBuilder());
  EXPECT_FALSE(device.SendBody(&progress));
  EXPECT_EQ(device.m_nLastError, 6u);
  // The cancel is noticed before the first record, so neither the move nor the line goes out. The
  // park frame is still sent, and error 6 remains as the result.
  EXPECT_EQ(device.m_Capture.m_vWrites, std::vector<std::string>{Bytes(kEcraftFramePark)});
}

TEST(EcraftDevice, ToolModeZeroSwitchesBetweenPenAndKnife)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.m_nToolMode = 0;
  device.m_bFileMode = true;  // no answers awaited
  device.EcraftBuilder()->Begin();
  CDV_VrimEcraftCommandBuilder& b = *device.EcraftBuilder();
  b.CutActionDraw();
  b.Move(0, 0);
  b.CutActionCut();
  b.Move(96, 0);
  ASSERT_TRUE(device.SendBody(nullptr));
  // The action records send no frame themselves; they choose whether the moves after them use the
  // pen or the knife command. Four records thus give two frames and the park.
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{EcraftPointFrame(kEcraftPenMove, 0, 0), EcraftPointFrame(kEcraftKnifeMove, 96, 0),
                                      kEcraftFramePark}));
}

TEST(EcraftDevice, FileModeWritesTheFrameText)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  // A file transport in this slot is what puts the job into file mode; the test does not set
  // m_bFileMode. No answers are scripted, so the job could not succeed if it waited for any.
  device.m_Capture.m_pSlots[kDV_SlotFile] = new CDV_VrimDevice_GenericFile(nullptr);
  device.m_nStatusCheck = 1;
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  ASSERT_GE(device.m_Capture.m_vWrites.size(), 2u);
  EXPECT_EQ(device.m_Capture.m_vWrites[0], "FE FE FE 68 07 00 00 00 07 16");
  EXPECT_EQ(device.m_Capture.m_vWrites[1], "FE FE FE 68 00 00 00 00 00 00 00 00 00 00 16");
  EXPECT_EQ(device.m_Capture.m_vWrites.back(), kEcraftFramePark);
}

TEST(EcraftDevice, TestConnectionSendsTwoFramesAndCloses)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  // The port starts closed here, so TestConnection has to find and open it itself.
  device.m_Capture.m_bOpen = false;
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{Bytes(kEcraftFrame0A), Bytes(kEcraftFrameMove9327)}));
  // The single pause of a second, with none of the 50 ms pauses of an answer wait, shows that the
  // test does not read answers. It therefore succeeds although none is scripted.
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), std::vector<uint64_t>{1000});
  EXPECT_FALSE(device.m_bPortOpen);
  EXPECT_EQ(device.m_Capture.m_nCloses > 0, true);

  TestEcraft absent(&f.m_Cutter);
  absent.m_Capture.m_bFind = false;
  EXPECT_FALSE(absent.TestConnection(&f.m_Document));
  EXPECT_EQ(absent.m_nLastError, 19u);
  EXPECT_TRUE(absent.m_Capture.m_vWrites.empty());
}

TEST(EcraftDevice, ConnectOpensOnceAndFailsWith19)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  RecordingProgress progress;
  ASSERT_TRUE(device.Connect(&f.m_Document, &progress));
  EXPECT_TRUE(device.m_bPortOpen);
  EXPECT_EQ(device.m_pDocument, &f.m_Document);
  // The capture port was already marked open, yet it is opened once: Connect goes by the device's
  // own m_bPortOpen. The second call finds that set and returns true without touching the port.
  EXPECT_EQ(device.m_Capture.m_nOpens, 1);
  EXPECT_TRUE(device.Connect(&f.m_Document, &progress));
  EXPECT_EQ(device.m_Capture.m_nOpens, 1);

  TestEcraft failing(&f.m_Cutter);
  failing.m_Capture.m_bOpenOk = false;
  EXPECT_FALSE(failing.Connect(&f.m_Document, &progress));
  EXPECT_EQ(failing.m_nLastError, 19u);
  EXPECT_FALSE(failing.m_bPortOpen);
}

TEST(EcraftDevice, BaudRateFollowsTheSpeedSetting)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  // The fast rate is set first, so that the next step shows 9600 being written back and not merely
  // left in place.
  device.m_nSpeed = 1;
  device.ApplyBaudRate();
  EXPECT_EQ(f.m_Cutter.m_Settings.m_SerialLine.m_nBaudRate, 115200);
  device.m_nSpeed = 0;
  device.ApplyBaudRate();
  EXPECT_EQ(f.m_Cutter.m_Settings.m_SerialLine.m_nBaudRate, 9600);
  device.m_nSpeed = 2;
  device.ApplyBaudRate();
  EXPECT_EQ(f.m_Cutter.m_Settings.m_SerialLine.m_nBaudRate, 9600);
}

TEST(EcraftDevice, ToolModeChoosesTheActionRecords)
{
  struct Case
  {
    int64_t mode;
    std::vector<int> kinds;
  };
  for (const Case& c : {Case{0, {kVrimEcraftCutActionDraw, kVrimEcraftCutActionCut}}, Case{1, {kVrimEcraftCutActionCut}},
                        Case{2, {kVrimEcraftCutActionDraw}}, Case{3, {}}})
  {
    RunFixture f;
    TestEcraft device(&f.m_Cutter);
    device.m_bBuildFromJob = true;
    device.m_nToolMode = c.mode;
    // BuildBody is called without SendJob, so the document and the job it reads are set by hand.
    device.m_pDocument = &f.m_Document;
    device.m_pJob = &f.m_Job;
    device.BuildBody();
    std::vector<int> kinds;
    for (const CDV_VrimEcraftCommand* r : device.EcraftBuilder()->m_Records)
      kinds.push_back(r->Kind());
    // The fixture's job adds no moves or lines of its own, so only the action records appear. In
    // mode 0 draw comes before cut.
    EXPECT_EQ(kinds, c.kinds) << c.mode;
  }
}

TEST(EcraftDevice, DrawObjectsGoBeforeCutObjectsInToolModeZero)
{
  RunFixture f;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  auto square = [&](double x, int action) {
    auto* o = new CDV_VrimObject();
    vrimtest::AddPolyline(o, {{x, 96}, {x + 96, 96}, {x + 96, 192}, {x, 192}}, true);
    o->SetCutDrawType(action);
    // The job's list holds plain pointers, so `owned` keeps the squares alive while BuildBody
    // reads them.
    owned.emplace_back(o);
    return o;
  };
  CDV_VrimCutJob* job = new CDV_VrimCutJob(0);
  // The squares stand far apart in x, so the x of a move tells which of them it belongs to.
  job->m_vObjects = {square(96, 0), square(960, 1)};
  f.m_JobList.AddJob(job);
  TestEcraft device(&f.m_Cutter);
  device.m_bBuildFromJob = true;
  device.m_nToolMode = 0;
  device.m_pDocument = &f.m_Document;
  device.m_pJob = job;
  device.BuildBody();
  // The x of every move, and whether the pen (draw) or the knife (cut) was chosen before it.
  std::vector<std::pair<bool, double>> moves;
  // An action holds for the records after it until the next action, so the flag is carried through
  // the loop and noted with each move.
  bool pen = false;
  for (const CDV_VrimEcraftCommand* r : device.EcraftBuilder()->m_Records)
  {
    if (r->Kind() == kVrimEcraftCutActionDraw || r->Kind() == kVrimEcraftCutActionCut)
      pen = r->Kind() == kVrimEcraftCutActionDraw;
    else if (r->Kind() == kVrimEcraftMove)
      moves.emplace_back(pen, static_cast<const CDV_VrimEcraftCommandMove*>(r)->m_dX);
  }
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_TRUE(moves[0].first);
  EXPECT_FALSE(moves[1].first);
  EXPECT_GT(moves[0].second, moves[1].second);
  EXPECT_EQ(device.EcraftBuilder()->m_Records.front()->Kind(), kVrimEcraftCutActionDraw);
}

// A progress window whose user resumes as soon as the pause is acknowledged.
class ResumingProgress : public RecordingProgress
{
public:
  void AcknowledgePause(bool value) override
  {
    ++m_nAcknowledged;
    RecordingProgress::AcknowledgePause(value);
    // The pause is lifted only after the base class has handled the acknowledgement. Nothing else
    // in the test lifts it, so without this line the run would stay paused.
    m_bPaused = false;
  }
  int m_nAcknowledged = 0;
};

TEST(EcraftDevice, PausedRunIsAcknowledgedAndGoesOn)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.m_bFileMode = true;
  device.EcraftBuilder()->Begin();
  device.EcraftBuilder()->Move(0, 0);
  ResumingProgress progress;
  progress.m_bPaused = true;
  ASSERT_TRUE(device.SendBody(&progress));
  EXPECT_EQ(progress.m_nAcknowledged, 1);
  // The move and the park: the pause neither drops a frame nor sends one twice.
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 2u);
}

TEST(EcraftDevice, PreparedFramesAreSentInsteadOfTheRecords)
{
  RunFixture f;
  TestEcraft device(&f.m_Cutter);
  device.m_bFileMode = true;
  device.EcraftBuilder()->Begin();
  device.EcraftBuilder()->Move(0, 0);
  device.m_vPreparedFrames = {kEcraftFrame0A, kEcraftFrameEndJob};
  ASSERT_TRUE(device.SendBody(nullptr));
  // The prepared frames replace the body completely: the recorded move is not sent, and no park
  // frame is added after them.
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{kEcraftFrame0A, kEcraftFrameEndJob}));
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), std::vector<uint64_t>{2000});
}

TEST(EcraftDevice, RegisteredUnderTheFamilyClassName)
{
  ASSERT_TRUE(RegisterEcraftBrand());
  RunFixture f;
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::Ecraft, &f.m_Cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceEcraft*>(device.get()), nullptr);
}

// The frame length that follows a command byte (data, checksum and end byte).
size_t RestOfFrame(uint8_t command)
{
  // The simulated machine finds the end of a frame only through this table. A wrong length would
  // make it take the next frame's first bytes for data, or wait for bytes that never come.
  switch (command)
  {
  case 0x07: return 3 + 2;
  case 0x0A:
  case 0x0C:
  case 0x0E: return 2;
  case 0x02:
  case 0x03:
  case 0x12:
  // Sixteen data bytes are two points of two four-byte values, as in an arc's centre and end; the
  // default of eight is a single point, as in a move or line.
  case 0x13: return 16 + 2;
  default: return 8 + 2;
  }
}

// Reads exactly `count` bytes from the descriptor, waiting at most `timeoutMs` for each.
bool ReadFully(int fd, uint8_t* out, size_t count, int timeoutMs = 2000)
{
  size_t have = 0;
  while (have < count)
  {
    pollfd entry{fd, POLLIN, 0};
    // A timeout and a poll error both end the read. Bytes already taken stay in `out`, but the
    // caller is not told how many there were.
    if (poll(&entry, 1, timeoutMs) != 1)
      return false;
    const ssize_t got = read(fd, out + have, count - have);
    if (got <= 0)
      return false;
    have += size_t(got);
  }
  return true;
}

TEST(EcraftDevice, JobOnAPseudoTerminalWithAnsweringMachine)
{
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  RunFixture f;
  f.m_Cutter.m_Settings.m_nLastConnection = kVrimLastSerial;
  CDV_VrimDevicePort& record = f.m_Cutter.m_Settings.m_Ports[kVrimPortSlotSerial];
  record.m_nType = kVrimPortSerial;
  record.m_Path.Assign(pty.SlavePath().c_str());
  f.m_Cutter.m_Settings.m_SerialLine.m_nReadTimeout = 2000;
  f.m_Cutter.m_Settings.m_nUnitsPerInchX = 96;

  std::vector<std::string> frames;
  // The flag is shared by both threads and so is atomic. `frames` has no lock: the test reads it
  // only after the join.
  std::atomic<bool> stop{false};
  std::thread machine([&] {
    // Reads on after the job has returned until the line is quiet: the last frames may still be
    // on their way through the terminal when the sender is done with them.
    for (;;)
    {
      uint8_t head[5];
      // The first byte is awaited for just 100 ms, so that the stop flag is looked at regularly;
      // once a frame has begun, its other bytes get the longer default.
      if (!ReadFully(pty.Master(), head, 1, 100))
      {
        if (stop.load())
          break;
        continue;
      }
      if (!ReadFully(pty.Master(), head + 1, 4))
        break;
      std::string frame(reinterpret_cast<char*>(head), 5);
      std::vector<uint8_t> rest(RestOfFrame(head[4]));
      if (!ReadFully(pty.Master(), rest.data(), rest.size()))
        break;
      frame.append(rest.begin(), rest.end());
      frames.push_back(frame);
      // Both answers go out in one write of 16 bytes, so the device has to split them into two of
      // eight by itself.
      const std::string answers = Answer() + Answer(0x00);
      if (write(pty.Master(), answers.data(), answers.size()) != ssize_t(answers.size()))
        break;
    }
  });
  // Unlike TestEcraft, this device keeps its own port and its own settings methods; only the body
  // is replaced. The status query expected below thus comes from the record's settings.
  struct PtyEcraft : CDV_VrimDeviceEcraft
  {
    void BuildBody() override
    {
      EcraftBuilder()->Begin();
      EcraftBuilder()->CutActionCut();
      EcraftBuilder()->Move(96, 0);
      EcraftBuilder()->CutLine(96, 0, 96, 96);
    }
  } device;
  device.m_pCutter = &f.m_Cutter;
  const bool sent = device.SendJob(f.Run(), nullptr);
  stop = true;
  // The thread is joined before anything is asserted: a failed ASSERT leaves the function, and
  // destroying a thread that is still joinable ends the whole program.
  machine.join();
  ASSERT_TRUE(sent) << device.m_nLastError;
  double h = 0, w = 0;
  f.m_Document.GetMatHeightAndWidth(&h, &w);
  std::vector<std::string> expected = Preamble(h, true);
  for (const std::string& frame : {EcraftPointFrame(kEcraftKnifeMove, 96, 0), EcraftPointFrame(kEcraftKnifeLine, 96, 0),
                                   EcraftPointFrame(kEcraftKnifeLine, 96, 96), std::string(kEcraftFramePark)})
    expected.push_back(Bytes(frame.c_str()));
  EXPECT_EQ(frames, expected);
  // After the job the device has let go of its serial transport, not merely stopped writing to it.
  EXPECT_FALSE(device.m_Port.HasTransport());
}

}  // namespace

}  // namespace ecraft_device_tests

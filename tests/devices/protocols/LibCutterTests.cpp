#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "cutcommands/CDV_VrimLibCutterCommandBuilder.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/protocols/CDV_LibCutterProtocol.h"
#include "devices/protocols/CDV_ProtocolDeviceClasses.h"
#include "devices/protocols/internal/CDV_VrimDeviceLibCutter.h"
#include "devices/protocols/internal/CDV_XxteaCipher.h"
#include "transport/TransportTestSupport.h"
#include "foundation/CDV_PrefsManager.h"

namespace lib_cutter_tests {

using namespace devtest;

namespace {

// Protocol values for the tests only; a real machine's are configured by its owner.
TDV_LibCutterKeys TestKeys()
{
  TDV_LibCutterKeys k;
  const uint32_t move[4] = {0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
  const uint32_t line[4] = {1, 2, 3, 4};
  const uint32_t curve[4] = {0x11111111, 0x22222222, 0x33333333, 0x44444444};
  for (int i = 0; i < 4; ++i)
  {
    k.m_MoveKey[i] = move[i];
    k.m_LineKey[i] = line[i];
    k.m_CurveKey[i] = curve[i];
  }
  k.m_nCheckWord = 0xC0FFEE42;
  const uint8_t start[5] = {0x01, 0x02, 0x03, 0x04, 0x05};
  const uint8_t reset[5] = {0x0A, 0x0B, 0x0C, 0x0D, 0x0E};
  for (int i = 0; i < 5; ++i)
  {
    k.m_StartSequence[i] = start[i];
    k.m_ResetSequence[i] = reset[i];
  }
  return k;
}

const std::string kMoveFrame("\x0D\x40\xCA\xF8\x74\x60\x30\xD1\xB1\xF5\x98\x6A\xAC\xEA", 14);      // (1, 2)
const std::string kLineFrame("\x0D\x40\x7E\xCE\x01\x25\xAA\x09\xCC\x90\xEF\xE9\x24\xD6", 14);      // (0.5, -0.25)
const std::string kCurveFrame("\x0D\x40\x7E\x68\x37\x1B\xD8\x30\xC5\x73\x6A\x65\xB6\xD0", 14);     // (1, 1)
const std::string kStart("\x01\x02\x03\x04\x05", 5);
const std::string kReset("\x0A\x0B\x0C\x0D\x0E", 5);

std::vector<int> Kinds(const CDV_VrimLibCutterCommandBuilder& b)
{
  std::vector<int> kinds;
  for (const CDV_VrimLibCutterCommand* r : b.m_Records)
    kinds.push_back(r->GetKind());
  return kinds;
}

TEST(LibCutterBuilder, ClosedPathOf150IsRepeatedWholeThenEndCut)
{
  CDV_VrimLibCutterCommandBuilder b(nullptr);
  b.Begin();
  b.Move(0, 0);
  b.CutLine(0, 0, 50, 0);
  b.CutLine(50, 0, 50, 25);
  b.CutLine(50, 25, 0, 25);
  b.CutLine(0, 25, 0, 0);
  b.EndPath(true);
  EXPECT_EQ(Kinds(b), (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 9}));
  const auto* copy = static_cast<const CDV_VrimLibCutterCommandCutLine*>(b.m_Records[6]);
  EXPECT_EQ(copy->m_ptEnd.x, 50.0);
  EXPECT_EQ(copy->m_ptEnd.y, 25.0);
  EXPECT_NE(b.m_Records[6], b.m_Records[2]);
  EXPECT_EQ(b.GetCommandCount(), 10);
}

TEST(LibCutterBuilder, OvercutStopsAfterTheRecordThatReaches200)
{
  CDV_VrimLibCutterCommandBuilder b(nullptr);
  b.Begin();
  b.Move(0, 0);
  b.CutLine(0, 0, 75, 0);
  b.CutLine(75, 0, 75, 75);
  b.CutLine(75, 75, 0, 75);
  b.CutLine(0, 75, 0, 0);
  b.EndPath(true);
  // 75, 150, 225: three copies.
  EXPECT_EQ(Kinds(b), (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 9}));
}

TEST(LibCutterBuilder, CurvesCountTheirLength)
{
  CDV_VrimLibCutterCommandBuilder b(nullptr);
  b.Begin();
  b.Move(0, 0);
  b.CutCurve(0, 0, 100, 0, 200, 0, 300, 0);  // straight, length 300
  b.CutLine(300, 0, 300, 10);
  b.EndPath(true);
  EXPECT_EQ(Kinds(b), (std::vector<int>{1, 3, 2, 3, 9}));
  const auto* copy = static_cast<const CDV_VrimLibCutterCommandCutCurve*>(b.m_Records[3]);
  EXPECT_EQ(copy->m_p[3].x, 300.0);
  EXPECT_TRUE(copy->m_vPoints.empty());
}

TEST(LibCutterBuilder, OpenPathsAndBareMovesGetOnlyEndCut)
{
  CDV_VrimLibCutterCommandBuilder b(nullptr);
  b.Begin();
  b.EndPath(true);
  EXPECT_TRUE(b.m_Records.empty());
  b.Move(0, 0);
  b.CutLine(0, 0, 10, 0);
  b.EndPath(false);
  EXPECT_EQ(Kinds(b), (std::vector<int>{1, 2, 9}));
  b.Move(5, 5);
  b.EndPath(true);
  EXPECT_EQ(Kinds(b), (std::vector<int>{1, 2, 9, 1, 9}));
  b.Reset();
  EXPECT_EQ(b.m_pLastMove, nullptr);
  EXPECT_EQ(b.GetCommandCount(), 0);
}

TEST(LibCutterRecords, ArcPointsStartOneStepAfterTheStartAngle)
{
  CDV_VrimLibCutterCommandCutLineStart arc({10, 0}, {0, 10}, {0, 0}, 10);
  ASSERT_EQ(arc.m_vArc.size(), 5u);
  EXPECT_NEAR(arc.m_vArc[0].x, 10 * std::cos(20 * M_PI / 180), 1e-9);
  EXPECT_NEAR(arc.m_vArc[0].y, 10 * std::sin(20 * M_PI / 180), 1e-9);
  EXPECT_NEAR(arc.m_vArc[3].y, 10 * std::sin(80 * M_PI / 180), 1e-9);
  EXPECT_EQ(arc.m_vArc[4].x, 0.0);
  EXPECT_EQ(arc.m_vArc[4].y, 10.0);
  // Clockwise: from 90 down to 0 degrees.
  CDV_VrimLibCutterCommandCutLineContinue back({0, 10}, {10, 0}, {0, 0}, 10);
  ASSERT_EQ(back.m_vArc.size(), 5u);
  EXPECT_NEAR(back.m_vArc[0].x, 10 * std::cos(70 * M_PI / 180), 1e-9);
  std::unique_ptr<CDV_VrimLibCutterCommand> clone(back.Clone());
  EXPECT_EQ(clone->GetKind(), kVrimLibCutterCutLineContinue);
  EXPECT_EQ(static_cast<CDV_VrimLibCutterArcCommand*>(clone.get())->m_vArc.size(), 5u);
}

TEST(LibCutterProtocol, XxteaKnownVectorAndCoordinateWords)
{
  uint32_t v[2] = {0, 0};
  const uint32_t zero[4] = {0, 0, 0, 0};
  XxteaCryptBlock(v, 2, zero);
  EXPECT_EQ(v[0], 0x053704ABu);
  EXPECT_EQ(v[1], 0x575D8C80u);
  struct Case
  {
    double inches;
    uint32_t word;
  };
  for (const Case& c : {Case{1.0, 404u}, Case{-1.0, 0xFFFFFE6Cu}, Case{0.9999, 403u}, Case{-0.9999, 0xFFFFFE6Du},
                        Case{6000000.0, 2424000000u}, Case{20000000.0, 0x80000000u}, Case{-6000000.0, 0x80000000u}})
    EXPECT_EQ(LibCutterWord(c.inches), c.word) << c.inches;
}

TEST(LibCutterProtocol, EachPointIsOneEncipheredFrame)
{
  Device::C c;
  c.SetKeys(TestKeys());
  const TDV_LibCutterKeys k = TestKeys();
  EXPECT_EQ(c.Frame(k.m_MoveKey, 1.0, 2.0), kMoveFrame);
  EXPECT_EQ(c.Frame(k.m_LineKey, 0.5, -0.25), kLineFrame);
  EXPECT_EQ(c.Frame(k.m_CurveKey, 1.0, 1.0), kCurveFrame);
  EXPECT_EQ(c.GetSize(), (std::pair<int, int>{6, 12}));
  EXPECT_STREQ(c.GetName(), "Virtual Device");
}

// A protocol object on a scripted line: every write is recorded, and the answer to a 14-byte
// frame is a length byte 1 and one byte (unless the machine is silent).
class FakeLine : public Device::C
{
public:
  int64_t WriteLine(const void* data, int64_t count) override
  {
    const int64_t take = m_nTakeMax >= 0 ? std::min(count, m_nTakeMax) : count;
    m_vWrites.emplace_back(static_cast<const char*>(data), size_t(take));
    if (count == 14 && !m_bSilent)
      m_Pending += std::string("\x01\x06", 2);
    return take;
  }
  int64_t ReadLine(void* buffer, int64_t capacity) override
  {
    ++m_nReads;
    if (m_Pending.empty() || capacity <= 0)
      return 0;
    static_cast<char*>(buffer)[0] = m_Pending[0];
    m_Pending.erase(0, 1);
    return 1;
  }
  bool Open(const char*) override { return true; }

  std::vector<std::string> m_vWrites;
  std::string m_Pending;
  bool m_bSilent = false;
  int64_t m_nTakeMax = -1;
  int m_nReads = 0;
};

class TestLibCutter : public CDV_VrimDeviceLibCutter
{
public:
  explicit TestLibCutter(CDV_VrimCutter* cutter)
  {
    m_pCutter = cutter;
    m_bPortOpen = true;
  }
  bool LoadKeys(TDV_LibCutterKeys& keys) override
  {
    if (!m_bHasKeys)
      return false;
    keys = TestKeys();
    return true;
  }
  Device::C* CreateProtocol() override
  {
    ++m_nProtocols;
    auto* line = new FakeLine;
    line->m_bSilent = m_bSilent;
    line->m_nTakeMax = m_nTakeMax;
    m_pLine = line;
    return line;
  }
  void BuildCommands() override
  {
    LibCutterBuilder()->Begin();
    if (m_Script)
      m_Script(*LibCutterBuilder());
  }

  bool m_bHasKeys = true;
  bool m_bSilent = false;
  int64_t m_nTakeMax = -1;
  int m_nProtocols = 0;
  FakeLine* m_pLine = nullptr;
  std::function<void(CDV_VrimLibCutterCommandBuilder&)> m_Script;
};

// Runs the body of a device whose protocol object is a fake line; the line's writes.
std::vector<std::string> RunBody(TestLibCutter& device, CDV_VrimProgress* progress, bool& result)
{
  device.m_Keys = TestKeys();
  device.m_pProtocol.reset(device.CreateProtocol());
  device.BuildCommands();
  result = device.SendBody(progress);
  return device.m_pLine->m_vWrites;
}

TEST(LibCutterDevice, BodySendsSequencesAndOneFramePerPoint)
{
  RunFixture f;
  TestLibCutter device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimLibCutterCommandBuilder& b) {
    b.Move(404.9, 808.2);                          // truncated: (1, 2) inches
    b.CutLine(404, 808, 202, -101);                // (0.5, -0.25)
    b.CutCurve(404, 404, 404, 404, 404, 404, 404, 404);
    b.EndPath(false);
  };
  RecordingProgress progress;
  bool result = false;
  const std::vector<std::string> writes = RunBody(device, &progress, result);
  ASSERT_TRUE(result);
  EXPECT_EQ(writes, (std::vector<std::string>{kReset, kStart, kMoveFrame, kLineFrame, kCurveFrame, kCurveFrame,
                                              kCurveFrame, kCurveFrame, kReset}));
  EXPECT_EQ(progress.m_nSteps, 4);
  EXPECT_EQ(device.m_pLine->m_nBytesWritten, 5u + 5u + 6u * 14u + 5u);
}

TEST(LibCutterDevice, CancelStopsBetweenRecords)
{
  RunFixture f;
  TestLibCutter device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimLibCutterCommandBuilder& b) {
    b.Move(404, 808);
    b.CutLine(404, 808, 202, -101);
  };
  RecordingProgress progress;
  progress.m_bCancelled = true;
  bool result = true;
  const std::vector<std::string> writes = RunBody(device, &progress, result);
  EXPECT_FALSE(result);
  EXPECT_EQ(device.m_nLastError, 6u);
  EXPECT_EQ(writes, (std::vector<std::string>{kReset, kStart, kReset}));
}

TEST(LibCutterDevice, ShortFrameWriteEndsTheRun)
{
  RunFixture f;
  TestLibCutter device(&f.m_Cutter);
  device.m_nTakeMax = 10;
  device.m_Script = [](CDV_VrimLibCutterCommandBuilder& b) {
    b.Move(404, 808);
    b.CutLine(404, 808, 202, -101);
  };
  bool result = true;
  const std::vector<std::string> writes = RunBody(device, nullptr, result);
  EXPECT_FALSE(result);
  EXPECT_EQ(device.m_nLastError, 19u);
  // The short move frame, then only the closing sequence.
  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(writes[2], kMoveFrame.substr(0, 10));
  EXPECT_EQ(device.m_pLine->m_nFailedWrites, 1);
}

TEST(LibCutterDevice, SilentMachineEndsTheAnswerWaitAfterTenSeconds)
{
  RunFixture f;
  TestLibCutter device(&f.m_Cutter);
  device.m_bSilent = true;
  device.m_Script = [](CDV_VrimLibCutterCommandBuilder& b) {
    b.Move(404, 808);
    b.CutLine(404, 808, 202, -101);
  };
  const uint64_t start = f.m_Clock.NowMs();
  bool result = true;
  const std::vector<std::string> writes = RunBody(device, nullptr, result);
  EXPECT_FALSE(result);
  EXPECT_EQ(device.m_nLastError, 19u);
  EXPECT_EQ(device.m_pLine->m_nSilentAnswers, 1);
  const uint64_t waited = f.m_Clock.NowMs() - start;
  EXPECT_GE(waited, kLibCutterSilenceLimitMs);
  EXPECT_LT(waited, kLibCutterSilenceLimitMs + 2000);
  EXPECT_EQ(writes, (std::vector<std::string>{kReset, kStart, kMoveFrame, kReset}));
}

TEST(LibCutterDevice, WithoutProtocolValuesNothingIsWritten)
{
  RunFixture f;
  TestLibCutter device(&f.m_Cutter);
  device.m_bHasKeys = false;
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 19u);
  EXPECT_EQ(device.m_nProtocols, 0);
}

TEST(LibCutterDevice, MissingDocumentOrJobsIsError1)
{
  RunFixture f;
  TestLibCutter device(&f.m_Cutter);
  f.m_Cutter.m_Settings.m_pRunJobList = nullptr;
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 1u);
  EXPECT_EQ(device.m_nProtocols, 0);
}

TEST(LibCutterKeys, ReadFromThePreferences)
{
  vrimtest::TempDir dir;
  vrimtest::ScopedEnv env("XDG_CONFIG_HOME", dir.Str());
  CDV_PrefsManager::ResetAllForTesting();
  {
    CDV_PrefsManager prefs("com.example.libcutter");
    TDV_LibCutterKeys keys;
    EXPECT_FALSE(LoadLibCutterKeys(prefs, keys));
    prefs.SetString(kLibCutterPrefMoveKey, "0123456789ABCDEFfedcba9876543210");
    prefs.SetString(kLibCutterPrefLineKey, "00000001000000020000000300000004");
    prefs.SetString(kLibCutterPrefCurveKey, "11111111222222223333333344444444");
    prefs.SetString(kLibCutterPrefCheckWord, "C0FFEE42");
    prefs.SetString(kLibCutterPrefStartSequence, "0102030405");
    EXPECT_FALSE(LoadLibCutterKeys(prefs, keys));
    prefs.SetString(kLibCutterPrefResetSequence, "0A0B0C0D0");  // one digit short
    EXPECT_FALSE(LoadLibCutterKeys(prefs, keys));
    EXPECT_EQ(keys.m_nCheckWord, 0u);
    prefs.SetString(kLibCutterPrefResetSequence, "0A0B0C0D0E");
    ASSERT_TRUE(LoadLibCutterKeys(prefs, keys));
    const TDV_LibCutterKeys expected = TestKeys();
    EXPECT_EQ(std::vector<uint32_t>(keys.m_MoveKey, keys.m_MoveKey + 4),
              std::vector<uint32_t>(expected.m_MoveKey, expected.m_MoveKey + 4));
    EXPECT_EQ(keys.m_CurveKey[3], 0x44444444u);
    EXPECT_EQ(keys.m_nCheckWord, 0xC0FFEE42u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(keys.m_ResetSequence), 5), kReset);
    prefs.SetString(kLibCutterPrefCheckWord, "C0FFEE4G");
    EXPECT_FALSE(LoadLibCutterKeys(prefs, keys));
  }
  CDV_PrefsManager::ResetAllForTesting();
}

TEST(LibCutterDevice, JobOnAPseudoTerminal)
{
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  vrimtest::FakeSerialTree tree;
  tree.AddUsbTty("ttyUSB0", 0x0403, 0x6001, "FT232R USB UART", pty.SlavePath());
  RunFixture f;
  struct PtyLibCutter : CDV_VrimDeviceLibCutter
  {
    bool LoadKeys(TDV_LibCutterKeys& keys) override
    {
      keys = TestKeys();
      return true;
    }
    void BuildCommands() override
    {
      LibCutterBuilder()->Begin();
      LibCutterBuilder()->Move(404, 808);
      LibCutterBuilder()->CutLine(404, 808, 202, -101);
    }
  } device;
  device.m_pCutter = &f.m_Cutter;
  std::string received;
  std::atomic<bool> stop{false};
  std::thread machine([&] {
    // Answers each frame with a two-byte answer (length 1, then one byte).
    // After the job has ended, what the device wrote last is still read before the machine stops.
    while (received.size() < 5 + 5 + 14 + 14 + 5)
    {
      pollfd entry{pty.Master(), POLLIN, 0};
      if (poll(&entry, 1, 100) != 1) {
        if (stop.load())
          break;
        continue;
      }
      char chunk[64];
      const ssize_t got = read(pty.Master(), chunk, sizeof chunk);
      if (got <= 0)
        break;
      const size_t before = received.size();
      received.append(chunk, size_t(got));
      for (size_t end : {size_t(24), size_t(38)})
        if (before < end && received.size() >= end && write(pty.Master(), "\x01\x06", 2) != 2)
          return;
    }
  });
  const bool sent = device.SendJob(f.Run(), nullptr);
  stop = true;
  machine.join();
  EXPECT_TRUE(sent) << device.m_nLastError;
  EXPECT_EQ(received, kReset + kStart + kMoveFrame + kLineFrame + kReset);
  EXPECT_EQ(device.m_strSerialPath, tree.DevPath("ttyUSB0"));
  EXPECT_FALSE(device.m_bPortOpen);
}

TEST(LibCutterDevice, AdapterOfAnotherMakerIsNotTaken)
{
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  vrimtest::FakeSerialTree tree;
  tree.AddUsbTty("ttyUSB0", 0x10C4, 0xEA60, "CP2102", pty.SlavePath());
  RunFixture f;
  CDV_VrimDeviceLibCutter device;
  device.m_pCutter = &f.m_Cutter;
  EXPECT_TRUE(device.FindDevice());
  EXPECT_TRUE(device.m_strSerialPath.empty());
}

TEST(LibCutterDevice, RegisteredUnderItsClassName)
{
  InstallProtocolDeviceClasses();
  RunFixture f;
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::LibCutter, &f.m_Cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceLibCutter*>(device.get()), nullptr);
}

}  // namespace

}  // namespace lib_cutter_tests

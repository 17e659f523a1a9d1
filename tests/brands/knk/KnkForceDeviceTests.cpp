/*
 * Drives the KNK Force device class against a scripted port and checks the command text it sends,
 * the replies it parses and the time it spends waiting. A test queues replies by command, calls
 * the device, then compares the recorded writes and the device's fields. Time comes from the
 * fixture's clock, so a two-minute wait can be checked by its reading. Camera pictures come either
 * from a fetch function that a test installs, or from a local HTTP server when none is installed.
 * That function is shared by all tests, so each test that sets it puts back null at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <thread>

#include <httplib.h>

#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "image/CDV_ImageJpg.h"

namespace knk_force_device_tests {

using namespace devtest;

namespace {

// A machine that answers queries: each command text has its queue of replies, and each reply
// arrives in the pieces given, one piece a read; a read with nothing pending brings nothing.
class KnkMachine : public CapturePort
{
public:
  // The write is recorded first, then its whole text is looked up as the key. A reply is therefore
  // queued only when the device sends exactly that command in a write of its own. Each matching
  // write uses up one reply; once the queue is empty the command is met with silence.
  bool Write(const void* data, uint64_t length, uint64_t& written) override
  {
    CapturePort::Write(data, length, written);
    const std::string text(static_cast<const char*>(data), length);
    auto found = m_Replies.find(text);
    if (found != m_Replies.end() && !found->second.empty())
    {
      for (const std::string& piece : found->second.front())
        m_Chunks.push_back(piece);
      found->second.pop_front();
    }
    return true;
  }
  // Silence is reported as success with zero bytes, not as a failed read, so the device's own time
  // limits are what end a wait.
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override
  {
    ++m_nReads;
    received = 0;
    if (m_Chunks.empty())
      return true;
    const std::string chunk = m_Chunks.front();
    m_Chunks.pop_front();
    // A piece longer than the caller's buffer is cut and its rest is lost, because the piece has
    // already left the queue. Scripted pieces have to stay shorter than the device's read buffer.
    received = std::min<uint64_t>(capacity, chunk.size());
    std::copy(chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(received), static_cast<char*>(buffer));
    return true;
  }
  void Reply(const std::string& command, std::vector<std::string> pieces) { m_Replies[command].push_back(pieces); }
  // Compares whole writes, so a command sent together with others in one write is not counted.
  int Count(const std::string& text) const { return static_cast<int>(std::count(m_vWrites.begin(), m_vWrites.end(), text)); }

  std::map<std::string, std::deque<std::vector<std::string>>> m_Replies;
  std::deque<std::string> m_Chunks;
  int m_nReads = 0;
};

class MarkProgress : public RecordingProgress
{
public:
  void SetProgress(int64_t value) override { m_vProgress.push_back(value); }
  std::vector<int64_t> m_vProgress;
};

// Puts the scripted port in place of a real one and marks it open, so a test can call single
// device methods without connecting first.
class KnkDevice : public CDV_VrimDeviceKnkForce
{
public:
  explicit KnkDevice(CDV_VrimCutter* cutter)
  {
    m_pCutter = cutter;
    m_pPort = &m_Machine;
    m_Machine.m_bOpen = true;
  }
  ~KnkDevice() override
  {
    // The port is a member of this class and is destroyed before the base class destructor runs.
    // Closing here and then clearing the pointer keeps the base from reaching a dead port.
    CDV_VrimDeviceHpgl::Close();
    m_pPort = nullptr;
  }
  KnkMachine m_Machine;
};

// The order of the members matters: the device takes the address of the cutter inside f, so f is
// built before it and destroyed after it. Sent() gives everything written so far, not just what is
// new since the last call.
struct KnkFixture
{
  KnkFixture() : device(&f.m_Cutter)
  {
    device.m_pDocument = &f.m_Document;
    device.m_bPortOpen = true;
    device.m_pProgress = &progress;
  }
  CDV_VrimCutterSettings& Settings() { return f.m_Cutter.m_Settings; }
  std::string Sent() const { return device.m_Machine.Taken(); }
  RunFixture f;
  MarkProgress progress;
  KnkDevice device;
};

// A tool with its index and two depths set; the tests that care about speeds set those themselves
// and count on the rest being zero.
struct Tool : CDV_VrimCutterSettingsToolData
{
  Tool(int64_t index, int64_t depth0, int64_t depth1) : CDV_VrimCutterSettingsToolData(nullptr, index, 0)
  {
    m_nToolIndex = index;
    m_nDepth0 = depth0;
    m_nDepth1 = depth1;
  }
};

// The depth is the surface height plus a step between the two tool depths. Pass 2 of 3 gives 300 +
// 10 + 20 * 1 / 2 = 320, and pass 2 of 4 gives 300 + 10 + 20 * 1 / 3, cut down to 316. A single
// pass uses the first depth, where passes - 1 would be a zero divisor.
TEST(KnkForce, PassDepthRunsFromTheFirstToTheLastDepth)
{
  struct Case
  {
    int64_t pass, passes;
    const char* sent;
  } cases[] = {{2, 3, "dp=320;"}, {1, 1, "dp=310;"}, {1, 3, "dp=310;"}, {3, 3, "dp=330;"}, {2, 4, "dp=316;"}};
  for (const Case& c : cases)
  {
    KnkFixture k;
    k.Settings().m_nToolSurfaceHeight = 300;
    Tool tool(0, 10, 30);
    k.device.ApplyPassDepth(&tool, c.pass, c.passes);
    EXPECT_EQ(k.Sent(), c.sent) << c.pass << " of " << c.passes;
    // The pass depth goes to the machine only; the stored depth remains the surface height, so the
    // next pass does not build on this one.
    EXPECT_EQ(k.device.m_nDepth, 300);
  }
}

// Only us and ds are raised from zero to 25; ps and ls go out as they are, as tool 0 shows with
// its ps=0 and ls=0.
TEST(KnkForce, ToolCommandSendsZeroSpeedsAs25AndOnlyOncePerTool)
{
  KnkFixture k;
  k.Settings().m_nRotaryToolOffsetX = 40;
  k.Settings().m_nRotaryToolOffsetY = -12;
  Tool tool(1, 0, 0);
  tool.m_nPlungeSpeed = 7;
  tool.m_nLiftSpeed = 9;
  k.device.ApplyToolData(&tool);
  k.device.ApplyToolData(&tool);
  EXPECT_EQ(k.Sent(), "tool=1; us=25; ds=25; ps=7; ls=9;");
  EXPECT_EQ(k.device.m_nToolOffsetX, 40);
  EXPECT_EQ(k.device.m_nToolOffsetY, -12);

  // The offset of tool 1 is subtracted from the point: 1000 - 40 = 960 and 500 - (-12) = 512. The
  // tracked position is the shifted one.
  int64_t x = 1000, y = 500;
  k.device.ApplyOffsets(x, y);
  EXPECT_EQ(x, 960);
  EXPECT_EQ(y, 512);
  EXPECT_EQ(k.device.m_nTrackedX, 960);

  Tool first(0, 0, 0);
  first.m_nUpSpeed = 100;
  first.m_nSpeed = 60;
  k.device.ApplyToolData(&first);
  EXPECT_EQ(k.Sent(), "tool=1; us=25; ds=25; ps=7; ls=9;tool=0; us=100; ds=60; ps=0; ls=0;");
  // Going back to tool 0 has to clear the offsets, or its cuts would stay shifted by those of tool
  // 1.
  EXPECT_EQ(k.device.m_nToolOffsetX, 0);
  EXPECT_EQ(k.device.m_nToolOffsetY, 0);
}

// Head moves are written with a space after the letter, while formatted moves and draws have none.
// The formatted ones are checked after Flush, so the expected text also fixes their place behind
// the direct commands.
TEST(KnkForce, HeadMovesCameraToolAndDepthCommands)
{
  KnkFixture k;
  k.Settings().m_nToolSurfaceHeight = 280;
  k.device.MoveHeadTo(0, 0);
  EXPECT_EQ(k.Sent(), "UP;");
  k.device.MoveHeadTo(2000, 0);
  k.device.ChangeTool(2);
  k.device.SetToolDepth();
  k.device.MoveCameraTo(150, 75);
  k.device.StartCameraCapture();
  k.device.FormatMove(10, 20);
  k.device.FormatDraw(-3, 4);
  k.device.Flush();
  EXPECT_EQ(k.Sent(), "UP;U 2000,0;tool=2;ps=20;DP 280;EYE_AT 150,75;eye_size=130;EYE;U10,20;D-3,4;");
  EXPECT_TRUE(k.device.m_bHeaderSent);
}

// Each block clears the open flag that the fixture sets, so that the device really goes through
// opening the port.
TEST(KnkForce, ConnectLightsTheLedAndTheTestSendsItsMoves)
{
  {
    KnkFixture k;
    k.device.m_bPortOpen = false;
    ASSERT_TRUE(k.device.Connect(&k.f.m_Document, nullptr));
    EXPECT_EQ(k.Sent(), "LED 255, 255, 255;");
  }
  {
    KnkFixture k;
    k.device.m_bPortOpen = false;
    ASSERT_TRUE(k.device.TestConnection(&k.f.m_Document));
    EXPECT_EQ(k.Sent(), "UP;M 2032,0; U 0,0;");
    EXPECT_EQ(k.f.m_Clock.GetPauseLengths().back(), 1000u);
  }
  {
    KnkFixture k;
    k.device.m_bPortOpen = false;
    // With the port refusing to open, the test must report error 19 and send no move at all.
    k.device.m_Machine.m_bOpenOk = false;
    EXPECT_FALSE(k.device.TestConnection(&k.f.m_Document));
    EXPECT_EQ(k.device.m_nLastError, 19u);
    EXPECT_EQ(k.Sent(), "");
  }
}

// A jog along Y changes the head's X and a jog along X changes its Y. The step is read from the
// first jog instead of being written down, and the minus jog must undo exactly that step.
TEST(KnkForce, JogsExchangeTheAxesAndPause)
{
  KnkFixture k;
  k.device.m_bHeaderSent = true;
  k.device.JogYPlus(0);
  EXPECT_GT(k.device.m_nHeadX, 0);
  EXPECT_EQ(k.device.m_nHeadY, 0);
  const int64_t step = k.device.m_nHeadX;
  k.device.JogXPlus(0);
  EXPECT_EQ(k.device.m_nHeadY, step);
  k.device.JogYMinus(0);
  EXPECT_EQ(k.device.m_nHeadX, 0);
  EXPECT_EQ(k.f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{50, 50, 50}));
}

// The carriage position is asked for before the head goes home, since the move would change it. An
// answered value is stored both in the device and as the origin offset in the settings.
TEST(KnkForce, FinishReadsTheCarriageAndGoesHome)
{
  KnkFixture k;
  k.device.m_bHeaderSent = true;
  k.Settings().m_nOriginOffsetY = 77;
  k.device.m_Machine.Reply("cx;", {"cx=120;"});
  k.device.Finish(0x201);
  // No answer to "cy;" leaves the values.
  EXPECT_EQ(k.device.m_nCarriageX, 120);
  EXPECT_EQ(k.Settings().m_nOriginOffsetX, 120);
  EXPECT_EQ(k.device.m_nCarriageY, 0);
  EXPECT_EQ(k.Settings().m_nOriginOffsetY, 77);
  EXPECT_EQ(k.Sent(), "cx;cy;U 0,0;");
  EXPECT_FALSE(k.device.m_bHeaderSent);

  // The first Finish cleared the header flag, so a second one has nothing to end and must stay
  // silent.
  k.device.m_Machine.m_vWrites.clear();
  k.device.Finish(0x201);
  EXPECT_TRUE(k.device.m_Machine.m_vWrites.empty());

  // A reply without its ';' is no value.
  k.device.m_bHeaderSent = true;
  // The number 55 could be read from this reply, but without the closing ';' it may be cut short,
  // so the earlier 120 has to survive. The complete reply for cy is still taken, sign included.
  k.device.m_Machine.Reply("cx;", {"cx=55"});
  k.device.m_Machine.Reply("cy;", {"cy=-40;"});
  k.device.Finish(0x200);
  EXPECT_EQ(k.device.m_nCarriageX, 120);
  EXPECT_EQ(k.device.m_nCarriageY, -40);
}

// Progress 40 and 80 keep the polling going and 100 ends it, with one pause of 500 ms for each of
// the three polls. The fetch is tried once; as it fails, the capture gives null.
TEST(KnkForce, CaptureFetchesThePictureAfterTheThirdPoll)
{
  KnkFixture k;
  int fetches = 0;
  SetKnkForceCameraFetch([&fetches](const std::string&, std::vector<uint8_t>&) {
    ++fetches;
    return false;
  });
  k.Settings().m_Ports[kVrimPortSlotTcp].m_Path = CDV_String("192.168.1.20");
  for (const char* value : {"40", "80", "100"})
    k.device.m_Machine.Reply("eye_progress;", {std::string("eye_progress=") + value + ";"});
  EXPECT_EQ(CaptureKnkForceCamera(k.device), nullptr);
  EXPECT_EQ(k.device.m_Machine.Count("eye_progress;"), 3);
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(k.f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{500, 500, 500}));
  // The installed function holds a reference to this test's local counter, so it must not outlive
  // the test.
  SetKnkForceCameraFetch(nullptr);
}

// Neither 99.5 nor a reply with the wrong name counts as complete, and the later polls get no
// answer at all. After 31 polls the capture gives up without asking for a picture.
TEST(KnkForce, CaptureThatNeverCompletesPollsThirtyOneTimes)
{
  KnkFixture k;
  int fetches = 0;
  SetKnkForceCameraFetch([&fetches](const std::string&, std::vector<uint8_t>&) {
    ++fetches;
    return false;
  });
  k.Settings().m_Ports[kVrimPortSlotTcp].m_Path = CDV_String("192.168.1.20");
  // The progress has to be read with a decimal point whatever the locale says; a parser that
  // follows the locale could stop at the point and return 99.
  vrimtest::ScopedCommaLocale comma;
  k.device.m_Machine.Reply("eye_progress;", {"eye_progress=99.5;"});
  k.device.m_Machine.Reply("eye_progress;", {"progress=100;"});
  EXPECT_EQ(CaptureKnkForceCamera(k.device), nullptr);
  EXPECT_EQ(k.device.m_Machine.Count("eye_progress;"), 31);
  EXPECT_EQ(fetches, 0);
  k.device.m_Machine.Reply("eye_progress;", {"eye_progress=99.5;"});
  EXPECT_DOUBLE_EQ(k.device.GetCameraCaptureProgress(), 99.5);
  // Exponent notation is not accepted as a number: 1e3 must not pass for a progress above 100.
  k.device.m_Machine.Reply("eye_progress;", {"eye_progress=1e3;"});
  EXPECT_DOUBLE_EQ(k.device.GetCameraCaptureProgress(), 0.0);
  SetKnkForceCameraFetch(nullptr);
}

// The address from the settings is put into a URL, so anything that could change the URL's scheme,
// user, path, query or fragment is refused. A port is allowed when it has digits and fits the
// range: 8080 passes, 99999 does not.
TEST(KnkForce, CameraAddressMustBeAPlainHost)
{
  struct Case
  {
    const char* address;
    bool ok;
  } cases[] = {{"192.168.1.20", true},         {"knk-force.local", true},  {"127.0.0.1:8080", true},
               {"http://192.168.1.20", false}, {"host/evil", false},       {"user@host", false},
               {"host:", false},               {"host:99999", false},      {"", false},
               {"host name", false},           {"host:80/x", false},       {"-host", false},
               {"host?x=1", false},            {"host#frag", false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsPlainHostAddress(c.address), c.ok) << c.address;

  KnkFixture k;
  std::string asked;
  SetKnkForceCameraFetch([&asked](const std::string& url, std::vector<uint8_t>&) {
    asked = url;
    return false;
  });
  k.Settings().m_Ports[kVrimPortSlotTcp].m_Path = CDV_String("evil.example/x?");
  EXPECT_EQ(k.device.GetCameraImage(), nullptr);
  // The refusal comes before the fetch: the function was never called, so no URL was recorded.
  EXPECT_EQ(asked, "");
  k.Settings().m_Ports[kVrimPortSlotTcp].m_Path = CDV_String("10.0.0.7");
  EXPECT_EQ(k.device.GetCameraImage(), nullptr);
  EXPECT_EQ(asked, "http://10.0.0.7/eye_capture.jpg");
  SetKnkForceCameraFetch(nullptr);
}

// A small picture encoded as JPEG by the test.
std::string EncodedPicture()
{
  std::vector<uint8_t> pixels(8 * 6 * 3);
  // The values climb by 5 and wrap at 256, as byte 52 holds 260 - 256 = 4, so the picture has
  // varied content to encode.
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<uint8_t>(i * 5);
  CDV_Image image;
  EXPECT_TRUE(image.Create(8, 6, 24, pixels.data(), true));
  size_t size = 0;
  std::unique_ptr<uint8_t[]> bytes(EncodeJpegToMemory(image, 90, &size));
  EXPECT_NE(bytes, nullptr);
  return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

// Serves pictures on a free loopback port, which Address() puts in the host:port form that the
// settings take.
class CameraServer
{
public:
  CameraServer()
  {
    // Keeps a proxy named in the environment from catching requests to the loopback address.
    setenv("no_proxy", "127.0.0.1", 1);
    m_Server.set_read_timeout(5, 0);
    m_Server.set_write_timeout(5, 0);
    m_nPort = m_Server.bind_to_any_port("127.0.0.1");
    // Listening blocks, so it needs its own thread. The port is bound before that, which makes its
    // number known as soon as the constructor returns.
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
  }
  ~CameraServer()
  {
    // The stop has to come first: the thread leaves its listening call only then, and the join
    // would otherwise wait forever.
    m_Server.stop();
    m_Thread.join();
  }
  std::string Address() const { return "127.0.0.1:" + std::to_string(m_nPort); }
  httplib::Server m_Server;
  int m_nPort = 0;
  std::thread m_Thread;
};

// No fetch function is installed here, so the device makes a real request. A good picture under
// status 404 is refused, as is a body that is no JPEG or one that is a single byte over the size
// limit.
TEST(KnkForce, CameraPictureOverHttp)
{
  const std::string picture = EncodedPicture();
  struct Case
  {
    int status;
    std::string body;
    bool picture;
  } cases[] = {{200, picture, true},
               {404, picture, false},
               {200, "<html>no picture</html>", false},
               {200, std::string(CDV_VrimDeviceKnkForce::kCameraMaxBytes + 1, '\xFF'), false}};
  for (const Case& c : cases)
  {
    CameraServer server;
    server.m_Server.Get("/eye_capture.jpg", [&c](const httplib::Request&, httplib::Response& response) {
      response.status = c.status;
      // Every case is labelled as a JPEG, so the content type cannot be what tells the good body
      // from the bad ones.
      response.set_content(c.body, "image/jpeg");
    });
    KnkFixture k;
    k.Settings().m_Ports[kVrimPortSlotTcp].m_Path = CDV_String(server.Address().c_str());
    std::unique_ptr<CDV_ImageJpg> image(k.device.GetCameraImage());
    EXPECT_EQ(image != nullptr, c.picture) << c.status << " " << c.body.size();
    if (image)
    {
      EXPECT_EQ(image->GetWidth(), 8);
      EXPECT_EQ(image->GetHeight(), 6);
    }
  }
}

TEST(KnkForce, DamagedPicturesNeverCrashTheDecoder)
{
  const std::string picture = EncodedPicture();
  // The cuts and flips below need a picture with enough bytes to damage.
  ASSERT_GT(picture.size(), 100u);
  KnkFixture k;
  k.Settings().m_Ports[kVrimPortSlotTcp].m_Path = CDV_String("10.0.0.7");
  std::string served;
  SetKnkForceCameraFetch([&served](const std::string&, std::vector<uint8_t>& bytes) {
    bytes.assign(served.begin(), served.end());
    return true;
  });
  served = picture;
  std::unique_ptr<CDV_ImageJpg> whole(k.device.GetCameraImage());
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->GetWidth(), 8);
  // Cut short, bytes flipped through the headers and the data, and empty: a picture or null,
  // never a crash.
  uint32_t seed = 12345;
  // Every third round cuts the picture to the round's number of bytes, so round 0 serves none; the
  // others overwrite one to five bytes, as round 7 does with 1 + 7 % 5 = 3. Each round starts from
  // the whole picture, so damage does not add up.
  for (int round = 0; round < 300; ++round)
  {
    served = picture;
    if (round % 3 == 0)
      served.resize(static_cast<size_t>(round) % picture.size());
    else
      for (int flips = 0; flips < 1 + round % 5; ++flips)
      {
        // A fixed seed and unsigned arithmetic that wraps give the same damage on every run, so a
        // failing round can be repeated.
        seed = seed * 1103515245u + 12345u;
        served[(seed >> 8) % served.size()] = static_cast<char>(seed >> 24);
      }
    std::unique_ptr<CDV_ImageJpg> image(k.device.GetCameraImage());
    // Damaged headers may still decode, but the size they claim must stay within 2^26 pixels.
    if (image)
      EXPECT_LE(image->GetWidth() * image->GetHeight(), int64_t{1} << 26);
  }
  served.clear();
  EXPECT_EQ(k.device.GetCameraImage(), nullptr);
  SetKnkForceCameraFetch(nullptr);
}

// In each of these blocks the wait gives 0. Silence ends it after ten seconds and leaves the
// coordinates alone; a cancel is noticed before anything is sent or any time passes.
TEST(KnkForce, MarkStatusWaitEndsOnSilenceCancelAndOverflow)
{
  {
    KnkFixture k;
    int64_t x = 7, y = 7;
    EXPECT_EQ(k.device.WaitMarkStatus(x, y), 0);
    EXPECT_GE(k.f.m_Clock.NowMs(), 10000u);
    EXPECT_LT(k.f.m_Clock.NowMs(), 10100u);
    EXPECT_EQ(x, 7);
  }
  {
    KnkFixture k;
    k.progress.m_bCancelled = true;
    int64_t x = 0, y = 0;
    EXPECT_EQ(k.device.WaitMarkStatus(x, y), 0);
    EXPECT_EQ(k.f.m_Clock.NowMs(), 0u);
    EXPECT_TRUE(k.device.m_Machine.m_vWrites.empty());
  }
  {
    KnkFixture k;
    // As a number this would be 4, the status of a found mark. The reply is too long to be
    // accepted, though, so it must not end the wait as a success.
    k.device.m_Machine.Reply("mark_status;", {"mark_status=0000000000000000000", "00004;"});
    int64_t x = 0, y = 0;
    EXPECT_EQ(k.device.WaitMarkStatus(x, y), 0);
  }
  {
    // A machine that keeps searching: polls 100 ms apart until the two minutes are over.
    KnkFixture k;
    // More replies than the 1200 polls that fit into 120000 ms at 100 ms each, so the search limit
    // ends the wait and not the limit for silence.
    for (int i = 0; i < 1300; ++i)
      k.device.m_Machine.Reply("mark_status;", {"mark_status=2;"});
    int64_t x = 0, y = 0;
    EXPECT_EQ(k.device.WaitMarkStatus(x, y), 0);
    EXPECT_EQ(k.device.m_Machine.Count("mark_status;"), 1200);
    EXPECT_EQ(k.f.m_Clock.NowMs(), 120000u);
  }
}

// A mat of 12 inches at 1016 units is 12192 units wide and high. The machine counts from the
// opposite corner, so a mark at (10000, 9000) is searched at (2192, 3192), and its answers are
// turned back in the same way. The replies cover the first two marks; each test adds the outcome
// of the third.
struct MarkScene
{
  MarkScene()
  {
    k.Settings().m_nUnitsPerInchX = k.Settings().m_nUnitsPerInchY = 1016;
    k.f.m_Document.SetMatSize(12.0, 12.0);
    k.f.m_Document.m_nOrientation = kVrimOrientationVertical;
    // The difference of the two offsets, 30 - 10 = 20, is what a completed detection adds to each
    // measured X.
    k.Settings().m_nLaserOffsetX = 30;
    k.Settings().m_nDefaultLaserOffsetX = 10;
    // 5 mm at 1016 units an inch is 5 / 25.4 * 1016 = 200, the third number in each DETECT
    // command.
    marks.SetSize(5.0);
    marks.SetExpectedMark(1, 1000, 2000);
    marks.SetExpectedMark(2, 1000, 8000);
    marks.SetExpectedMark(4, 9000, 8000);
    // This is the starting estimate. It lies (1000, 1000) from the expected bottom-right mark, and
    // the other marks are searched with the same shift.
    marks.SetMeasuredBR(10000, 9000);
    KnkMachine& m = k.device.m_Machine;
    m.Reply("mark_status;", {"mark_status=2;"});
    // The reply arrives in two reads, so the device has to join the pieces before it looks for the
    // value.
    m.Reply("mark_status;", {"mark_st", "atus=4;"});
    m.Reply("mark_x;", {"mark_x=2200.7;"});
    m.Reply("mark_y;", {"mark_y=3190;"});
    m.Reply("mark_status;", {"mark_status=4;"});
    m.Reply("mark_x;", {"mark_x=10190;"});
    m.Reply("mark_y;", {"mark_y=3195;"});
  }
  std::vector<std::string> Detects() const
  {
    std::vector<std::string> out;
    for (const std::string& w : k.device.m_Machine.m_vWrites)
      if (w.rfind("DETECT", 0) == 0)
        out.push_back(w);
    return out;
  }
  KnkFixture k;
  CDV_VrimRegMarksBase marks{nullptr};
};

TEST(KnkForce, ThreeMarkDetectionStoresTheMarksAndCompletesTheFourth)
{
  MarkScene s;
  s.k.device.m_Machine.Reply("mark_status;", {"mark_status=4;"});
  s.k.device.m_Machine.Reply("mark_x;", {"mark_x=10195;"});
  s.k.device.m_Machine.Reply("mark_y;", {"mark_y=9190;"});
  ASSERT_TRUE(s.k.device.SearchMarks(&s.marks));
  // The second search uses the estimated bottom-right mark and not the found one: (1000, 8000)
  // shifted by (1000, 1000) is (2000, 9000), which is (10192, 3192) for the machine.
  EXPECT_EQ(s.Detects(), (std::vector<std::string>{"DETECT 2192,3192,200,1;", "DETECT 10192,3192,200,0;",
                                                   "DETECT 10192,9192,200,3;"}));
  // The top-left X is 12192 - 10195 + 20 = 2017 and its Y is 12192 - 9190 = 3002. For the
  // bottom-right mark the answer 2200.7 is cut to 2200, which gives 12192 - 2200 + 20 = 10012.
  double x, y;
  s.marks.GetMeasuredTL(&x, &y);
  EXPECT_EQ(x, 2017);
  EXPECT_EQ(y, 3002);
  s.marks.GetMeasuredTR(&x, &y);
  EXPECT_EQ(x, 2022);
  EXPECT_EQ(y, 8997);
  s.marks.GetMeasuredBR(&x, &y);
  EXPECT_EQ(x, 10012);
  EXPECT_EQ(y, 9002);
  // This mark is never searched; it closes the parallelogram as BR - TR + TL, so X is 10012 - 2022
  // + 2017 = 10007.
  s.marks.GetMeasuredBL(&x, &y);
  EXPECT_EQ(x, 10007);
  EXPECT_EQ(y, 3007);
  EXPECT_EQ(s.k.progress.m_vProgress, (std::vector<int64_t>{1, 2, 3}));
  // The first status poll found nothing yet; the next came 100 ms later.
  EXPECT_EQ(s.k.f.m_Clock.GetPauseLengths().front(), 100u);
}

// Status 5 on the third mark ends the search with error 28. The progress stops at 2, since a mark
// counts only once it is found.
TEST(KnkForce, MarkNotFoundEndsTheDetectionWithTheMarksFoundSoFar)
{
  MarkScene s;
  s.k.device.m_Machine.Reply("mark_status;", {"mark_status=5;"});
  EXPECT_FALSE(s.k.device.SearchMarks(&s.marks));
  EXPECT_EQ(s.k.device.m_nLastError, 28u);
  EXPECT_EQ(s.Detects().size(), 3u);
  double x, y;
  s.marks.GetMeasuredBR(&x, &y);
  // Here the X lacks the 20 units of laser offset, which are added only when all three marks are
  // found: 12192 - 2200 = 9992.
  EXPECT_EQ(x, 9992);
  EXPECT_EQ(y, 9002);
  s.marks.GetMeasuredTR(&x, &y);
  EXPECT_EQ(x, 2002);
  EXPECT_EQ(y, 8997);
  s.marks.GetMeasuredTL(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(s.k.progress.m_vProgress, (std::vector<int64_t>{1, 2}));
}

// Action 0 raises the tool, action 1 goes to the stored origin offset, and an unknown action sends
// nothing. The origin is set back to zero in all three cases.
TEST(KnkForce, AfterCutActions)
{
  struct Case
  {
    int32_t action;
    const char* sent;
  } cases[] = {{0, " UP;"}, {1, "U150,250;"}, {7, ""}};
  for (const Case& c : cases)
  {
    KnkFixture k;
    k.device.m_bHeaderSent = true;
    k.device.m_bAllowNegative = true;
    k.Settings().m_nAfterCut = c.action;
    k.Settings().m_nOriginOffsetX = 150;
    k.Settings().m_nOriginOffsetY = 250;
    // The move for action 1 is expected at 150 exactly, so this 40 must not find its way into it.
    k.device.m_nOriginX = 40;
    k.device.AfterCut();
    EXPECT_EQ(k.Sent(), c.sent) << c.action;
    EXPECT_EQ(k.device.m_nOriginX, 0);
  }
}

}  // namespace

}  // namespace knk_force_device_tests

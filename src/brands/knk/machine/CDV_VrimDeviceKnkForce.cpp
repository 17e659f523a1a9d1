/*
 * Drives the cutter with short text commands that are mostly flushed as soon as they are built,
 * and reads its answers as "name=value;" text. Initialize opens a session by setting
 * m_bHeaderSent, and Finish ends it once. SearchMarks sends one DETECT per mark, waits in
 * WaitMarkStatus, fetches the position through ReadMarkPosition and hands the four corners to the
 * correction. The camera is started and polled over the command port, but its picture comes over
 * HTTP through a fetch function that can be replaced. ApplyOffsets records the last target
 * position, which AfterCut relies on.
 */
#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_Url.h"
#include "image/CDV_ImageJpg.h"

namespace {

// Guards g_CameraFetch only. GetCameraImage copies the function under the lock and calls it
// outside, so a slow download does not block SetKnkForceCameraFetch.
std::mutex g_CameraFetchLock;
TDV_CameraFetch g_CameraFetch;

bool FetchWithUrl(const std::string& url, std::vector<uint8_t>& bytes)
{
  CDV_Url request(url.c_str(), CDV_Url::kMethodGet);
  request.SetLimits(CDV_VrimDeviceKnkForce::kCameraSeconds, CDV_VrimDeviceKnkForce::kCameraMaxBytes);
  if (!request.SendRequest(true) || !request.GetResponse())
    return false;
  // The bytes are copied out before the request goes out of scope.
  bytes.assign(request.GetResponse(), request.GetResponse() + request.GetResponseSize());
  return true;
}

// The text after `key` up to the next ';', when both are there.
bool ValueAfter(const std::string& reply, const char* key, std::string& value)
{
  const size_t at = reply.find(key);
  if (at == std::string::npos)
    return false;
  // With the key "cx=" the reply "cx=1200;" gives "1200". A reply without the closing ';' counts
  // as incomplete and leaves the value as it was.
  const size_t start = at + std::strlen(key);
  const size_t end = reply.find(';', start);
  if (end == std::string::npos)
    return false;
  value = reply.substr(start, end - start);
  return true;
}

// A whole decimal integer (optional sign, digits only).
bool ParseInteger(const std::string& text, int64_t& value)
{
  // At most 18 characters, so the number always fits into 64 bits and strtoll cannot overflow.
  if (text.empty() || text.size() > 18)
    return false;
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size())
    return false;
  for (size_t k = i; k < text.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[k])))
      return false;
  value = std::strtoll(text.c_str(), nullptr, 10);
  return true;
}

// A decimal number read C-locale style and truncated; false for anything else.
bool ParseTruncated(const std::string& text, int64_t& value)
{
  if (text.empty() || text.size() > 24)
    return false;
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  int64_t whole = 0;
  bool digits = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digits = true)
    whole = whole * 10 + (text[i] - '0');
  // Digits behind the point are checked but not used: "-12.75" gives -12 and ".5" gives 0, while
  // "1e3" and a lone "." are refused.
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
      digits = true;
  if (!digits || i != text.size())
    return false;
  value = text[0] == '-' ? -whole : whole;
  return true;
}

}  // namespace

void SetKnkForceCameraFetch(TDV_CameraFetch fetch)
{
  std::lock_guard<std::mutex> lock(g_CameraFetchLock);
  g_CameraFetch = std::move(fetch);
}

bool IsPlainHostAddress(const std::string& address)
{
  // The longest text allowed is a host of 253 characters, the colon and five port digits.
  if (address.empty() || address.size() > 253 + 6)
    return false;
  const size_t colon = address.find(':');
  const std::string host = address.substr(0, colon);
  if (host.empty() || host.size() > 253)
    return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
      return false;
  if (host.front() == '-' || host.front() == '.')
    return false;
  if (colon == std::string::npos)
    return true;
  // A second colon lands in this part and fails the digit check.
  const std::string port = address.substr(colon + 1);
  if (port.empty() || port.size() > 5)
    return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  const long number = std::strtol(port.c_str(), nullptr, 10);
  // Five digits can still be too large: "host:65535" passes, "host:70000" and "host:0" do not.
  return number >= 1 && number <= 65535;
}

// The port is a member of this object, so m_pPort never owns it.
CDV_VrimDeviceKnkForce::CDV_VrimDeviceKnkForce()
{
  m_pPort = &m_Port;
  m_bPortOpen = false;
  m_nPacketSize = 64;
}

// Closes while m_Port still exists. The pointer is then cleared because m_Port is destroyed before
// the base class destructor runs, which must not find a dangling port.
CDV_VrimDeviceKnkForce::~CDV_VrimDeviceKnkForce()
{
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

// Appends before flushing, so text already waiting goes out ahead of the new command.
void CDV_VrimDeviceKnkForce::SendText(const char* text)
{
  m_strCommands += text;
  Flush();
}

// Sends nothing to the machine. It starts the session with the head and the settings' origin
// offset at 0, so an earlier origin is lost when this runs again.
void CDV_VrimDeviceKnkForce::Initialize()
{
  m_bHeaderSent = true;
  m_nHeadX = m_nHeadY = 0;
  if (CDV_VrimCutterSettings* settings = GetSettings())
  {
    settings->m_nOriginOffsetX = settings->m_nOriginOffsetY = 0;
    m_bAllowNegative = settings->m_bAllowNegativeCoords;
  }
}

void CDV_VrimDeviceKnkForce::Finish(uint64_t flags)
{
  if (!m_bHeaderSent)
    return;
  m_bHeaderSent = false;
  // The position must be read before the move home, otherwise the stored origin offset would
  // describe 0,0 instead of the place where the head stopped.
  if (flags & 0x200)
    ReadCarriagePosition();
  if (flags & 0x1)
    SendText("U 0,0;");
}

bool CDV_VrimDeviceKnkForce::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  // An open port returns here, so the LED command goes out only after a new connection.
  if (m_bPortOpen)
    return true;
  if (!CDV_VrimDeviceHpgl::Connect(document, progress))
    return false;
  m_strCommands = "LED 255, 255, 255;";
  Flush();
  return m_bPortOpen;
}

bool CDV_VrimDeviceKnkForce::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  // Sends nothing and leaves the marks alone; SearchMarks is what fills in the measured positions.
  return true;
}

void CDV_VrimDeviceKnkForce::ApplyTool(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool)
    return;
  // An up speed or cutting speed of 0 is sent as 25. The plunge and lift speeds are sent as they
  // are, even when 0.
  m_strCommands.AppendFormat("tool=%d; us=%d; ds=%d; ps=%d; ls=%d;", static_cast<int>(tool->m_nToolIndex),
                             static_cast<int>(tool->m_nUpSpeed ? tool->m_nUpSpeed : 25),
                             static_cast<int>(tool->m_nSpeed ? tool->m_nSpeed : 25),
                             static_cast<int>(tool->m_nPlungeSpeed), static_cast<int>(tool->m_nLiftSpeed));
  Flush();
}

// The machine's axes are exchanged against the HP-GL device's jogs.
void CDV_VrimDeviceKnkForce::JogYPlus(int64_t step)
{
  // Only the axis changes, the direction stays. The call blocks for another 50 ms after the jog,
  // as do the other three.
  CDV_VrimDeviceHpgl::JogXPlus(step);
  SleepMs(50);
}

void CDV_VrimDeviceKnkForce::JogYMinus(int64_t step)
{
  CDV_VrimDeviceHpgl::JogXMinus(step);
  SleepMs(50);
}

void CDV_VrimDeviceKnkForce::JogXPlus(int64_t step)
{
  CDV_VrimDeviceHpgl::JogYPlus(step);
  SleepMs(50);
}

void CDV_VrimDeviceKnkForce::JogXMinus(int64_t step)
{
  CDV_VrimDeviceHpgl::JogYMinus(step);
  SleepMs(50);
}

void CDV_VrimDeviceKnkForce::MoveToStart(int64_t x, int64_t y)
{
  // A session that is already running keeps its origin; only a new one is reset.
  if (!m_bHeaderSent)
    Initialize();
  const CDV_VrimCutterSettings* settings = GetSettings();
  // The default laser offset is added to the target: x 1000 with an offset of 40 moves to 1040.
  MoveTo(x + (settings ? settings->m_nDefaultLaserOffsetX : 0), y + (settings ? settings->m_nDefaultLaserOffsetY : 0));
  Flush();
}

TDV_ConnectionTestMotion CDV_VrimDeviceKnkForce::GetConnectionTestMotion()
{
  // "M 2032,0;" and "U 0,0;".
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 2032, 0);
}

bool CDV_VrimDeviceKnkForce::TestConnection(CDV_VrimDocument* document)
{
  if (!OpenForTest(document))
    return false;
  CopyTransports();
  m_strCommands = "UP;M 2032,0; U 0,0;";
  Flush();
  SubmitOutput();
  // The output is submitted and given a second before the port closes. No answer is read, so true
  // means only that the port opened.
  SleepMs(1000);
  Close();
  return true;
}

// There is no header text for this machine, and AppendFooter is empty as well.
bool CDV_VrimDeviceKnkForce::BuildHeader() { return true; }

void CDV_VrimDeviceKnkForce::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("U%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceKnkForce::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("D%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceKnkForce::ApplyPassDepth(CDV_VrimCutterSettingsToolData* tool, int64_t pass, int64_t passes)
{
  // Refreshed even without a tool; in that case no command follows.
  if (const CDV_VrimCutterSettings* settings = GetSettings())
    m_nDepth = settings->m_nToolSurfaceHeight;
  if (!tool)
    return;
  int64_t depth = tool->m_nDepth0;
  // Passes count from 1 and the depth runs evenly from m_nDepth0 to m_nDepth1. With 100 and 200
  // over four passes it is 100, 133, 166 and 200, cut to whole units; a surface height of 300
  // makes that dp=400 to dp=500. A single pass skips this, which also avoids dividing by zero.
  if (passes >= 2)
    depth = tool->m_nDepth0 + static_cast<int64_t>(static_cast<double>(pass - 1) / static_cast<double>(passes - 1) *
                                                   static_cast<double>(tool->m_nDepth1 - tool->m_nDepth0));
  m_strCommands.AppendFormat("dp=%lld;", static_cast<long long>(m_nDepth + depth));
  Flush();
}

void CDV_VrimDeviceKnkForce::MirrorCommands()
{
  // The Y flag goes first and the X flag second, the same exchange of axes as in the jogs.
  if (m_pBuilder && m_pJobList)
    m_pBuilder->Mirror(m_pJobList->m_bMirrorY != 0, m_pJobList->m_bMirrorX != 0);
}

bool CDV_VrimDeviceKnkForce::ScanRegMarks(CDV_VrimProgress* progress)
{
  (void)progress;
  return true;
}

void CDV_VrimDeviceKnkForce::ApplyOffsets(int64_t& x, int64_t& y)
{
  CDV_VrimDeviceHpgl::ApplyOffsets(x, y);
  // The tool offset comes off after the base class has applied its own offsets, so the tracked
  // position is the final one.
  x -= m_nToolOffsetX;
  y -= m_nToolOffsetY;
  m_nTrackedX = x;
  m_nTrackedY = y;
}

void CDV_VrimDeviceKnkForce::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // A repeated tool index sends nothing, even when the speeds in its data differ.
  if (!tool || tool->m_nToolIndex == m_nLastTool)
    return;
  ApplyTool(tool);
  m_nLastTool = tool->m_nToolIndex;
  const CDV_VrimCutterSettings* settings = GetSettings();
  // Tool 1 takes the rotary offset and tool 0 clears it; a tool with another index keeps the
  // offset that was set last.
  if (m_nLastTool == 1 && settings)
  {
    m_nToolOffsetX = settings->m_nRotaryToolOffsetX;
    m_nToolOffsetY = settings->m_nRotaryToolOffsetY;
  }
  else if (m_nLastTool == 0)
    m_nToolOffsetX = m_nToolOffsetY = 0;
}

void CDV_VrimDeviceKnkForce::AppendFooter() {}

void CDV_VrimDeviceKnkForce::AfterCut()
{
  // Origin and copy offset are cleared first, so the closing move does not still carry those of
  // the job.
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  CDV_VrimCutterSettings* settings = GetSettings();
  // Without settings the action is -1, so the branches that use the settings pointer are not
  // entered.
  const int32_t action = settings ? settings->m_nAfterCut : -1;
  if (action == 1)
    MoveTo(settings->m_nOriginOffsetX, settings->m_nOriginOffsetY);
  else if (action == 2)
  {
    // The old carriage position is cleared before the move past m_nMaxY. Afterwards the tracked
    // position becomes both the carriage position and the origin offset, so these lines must
    // follow MoveTo.
    m_nCarriageX = m_nCarriageY = 0;
    const double advance = m_pCutter ? m_pCutter->DocumentToDeviceY(settings->m_dAfterCutAdvance * 96.0) : 0.0;
    MoveTo(0, m_nMaxY + static_cast<int64_t>(advance));
    m_nCarriageX = settings->m_nOriginOffsetX = m_nTrackedX;
    m_nCarriageY = settings->m_nOriginOffsetY = m_nTrackedY;
  }
  else if (action == 0)
    SendText(" UP;");
  AppendFooter();
  Flush();
}

// ---- camera, tools, depth

void CDV_VrimDeviceKnkForce::StartCameraCapture()
{
  m_strCommands += "eye_size=130;";
  m_strCommands += "EYE;";
  Flush();
}

bool CDV_VrimDeviceKnkForce::QueryOnce(const char* query, std::string& reply)
{
  SendText(query);
  CDV_VrimReplyReader reader(*this, kReplySize, kReplySize);
  if (reader.ReadOnce() == 0 || !reader.ReadRest(';'))
    return false;
  // Assigned only on success; a failed query leaves the caller's text as it was.
  reply = reader.m_strText;
  return true;
}

double CDV_VrimDeviceKnkForce::GetCameraCaptureProgress()
{
  std::string reply, value;
  if (!QueryOnce("eye_progress;", reply) || !ValueAfter(reply, "eye_progress=", value))
    return 0.0;
  int64_t percent = 0;
  // ParseTruncated only checks the form here. The returned value keeps its fraction, so "99.6"
  // stays below the 100 that CaptureKnkForceCamera waits for.
  return ParseTruncated(value, percent) ? CStringToDouble(value.c_str()) : 0.0;
}

CDV_ImageJpg* CDV_VrimDeviceKnkForce::GetCameraImage()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return nullptr;
  const std::string address = settings->m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer();
  // The address names the machine only: no scheme, user, path or query reaches the request.
  if (!IsPlainHostAddress(address))
    return nullptr;
  const std::string url = "http://" + address + "/eye_capture.jpg";
  TDV_CameraFetch fetch;
  {
    std::lock_guard<std::mutex> lock(g_CameraFetchLock);
    fetch = g_CameraFetch;
  }
  std::vector<uint8_t> bytes;
  // The size is checked here too because a replaced fetch function is not bound by the limits set
  // in FetchWithUrl.
  if (!(fetch ? fetch(url, bytes) : FetchWithUrl(url, bytes)) || bytes.empty() || bytes.size() > kCameraMaxBytes)
    return nullptr;
  auto image = std::make_unique<CDV_ImageJpg>();
  if (!image->LoadFromMemory(bytes.data(), bytes.size()))
    return nullptr;
  // Ownership passes to the caller; on the failed load above the picture is freed automatically.
  return image.release();
}

void CDV_VrimDeviceKnkForce::MoveCameraTo(int64_t x, int64_t y)
{
  // Starts a session when none is running, which sets the head position and the origin offset to
  // 0. The target itself is sent as given, without offsets.
  if (!m_bHeaderSent)
  {
    Initialize();
    m_bHeaderSent = true;
  }
  m_strCommands.AppendFormat("EYE_AT %lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  Flush();
}

// Sends the index alone; speeds go out only through ApplyTool.
void CDV_VrimDeviceKnkForce::ChangeTool(int64_t tool)
{
  m_strCommands.AppendFormat("tool=%lld;", static_cast<long long>(tool));
  Flush();
}

void CDV_VrimDeviceKnkForce::MoveHeadTo(int64_t x, int64_t y)
{
  // The point 0,0 is a special case that sends "UP;" instead of a move.
  if (x == 0 && y == 0)
    m_strCommands += "UP;";
  else
    m_strCommands.AppendFormat("U %lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  Flush();
}

bool CDV_VrimDeviceKnkForce::LiftToolForChange(int64_t slot)
{
  ChangeTool(slot);
  MoveHeadTo(2000, 0);
  return true;
}

bool CDV_VrimDeviceKnkForce::LowerToolForChange()
{
  SetToolDepth();
  return true;
}

void CDV_VrimDeviceKnkForce::SetToolDepth()
{
  // Without settings the last depth stays in use, which is 300 on a new object.
  if (const CDV_VrimCutterSettings* settings = GetSettings())
    m_nDepth = settings->m_nToolSurfaceHeight;
  m_strCommands.AppendFormat("ps=20;DP %lld;", static_cast<long long>(m_nDepth));
  Flush();
}

// ---- positions and the mark detector

void CDV_VrimDeviceKnkForce::ReadCarriagePosition()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  std::string reply, value;
  int64_t number = 0;
  // The two axes are read independently: when the cx reply fails, cy is still asked for and
  // stored. A good value goes to both the member and the settings.
  if (QueryOnce("cx;", reply) && ValueAfter(reply, "cx=", value) && ParseInteger(value, number))
  {
    m_nCarriageX = number;
    if (settings)
      settings->m_nOriginOffsetX = number;
  }
  if (QueryOnce("cy;", reply) && ValueAfter(reply, "cy=", value) && ParseInteger(value, number))
  {
    m_nCarriageY = number;
    if (settings)
      settings->m_nOriginOffsetY = number;
  }
}

bool CDV_VrimDeviceKnkForce::QueryValue(const char* query, std::string& reply, uint64_t idleLimitMs)
{
  SendText(query);
  CDV_VrimReplyReader reader(*this, kReplySize, kReplySize);
  for (;;)
  {
    if (!reader.ReadComplete(';', kVrimReplyPollMs, idleLimitMs))
      return false;
    // A ';' with no '=' before it does not finish the reply, so the loop reads on.
    // ReadMarkPosition and WaitMarkStatus depend on this because they take the text after the
    // first '='.
    const size_t equals = reader.m_strText.find('=');
    if (equals != std::string::npos && reader.m_strText.find(';', equals) != std::string::npos)
    {
      reply = reader.m_strText;
      return true;
    }
  }
}

bool CDV_VrimDeviceKnkForce::ReadMarkPosition(int64_t& x, int64_t& y)
{
  std::string reply, value;
  int64_t mx = 0, my = 0;
  if (!QueryValue("mark_x;", reply, kVrimReplyIdleMs) || !ValueAfter(reply, "=", value) || !ParseTruncated(value, mx))
    return false;
  if (!QueryValue("mark_y;", reply, kVrimReplyIdleMs) || !ValueAfter(reply, "=", value) || !ParseTruncated(value, my))
    return false;
  // Both values are stored only after both replies were read, so a failure never leaves half a
  // position.
  x = mx;
  y = my;
  return true;
}

int64_t CDV_VrimDeviceKnkForce::WaitMarkStatus(int64_t& x, int64_t& y)
{
  CDV_Sleeper& clock = GetSleeper();
  const uint64_t start = clock.NowMs();
  for (;;)
  {
    // Stop and time are checked before each query, so the last query can run past the limit by its
    // own waiting time.
    if (IsDeviceStopped(*this) || clock.NowMs() - start >= kMarkSearchMs)
      return 0;
    std::string reply, value;
    int64_t status = 0;
    if (!QueryValue("mark_status;", reply, kVrimReplyIdleMs) || !ValueAfter(reply, "=", value) ||
        !ParseInteger(value, status))
      return 0;
    // A found mark whose position cannot be read counts as 0, not as 4. A status other than 4 and
    // 5 means another poll.
    if (status == 4)
      return ReadMarkPosition(x, y) ? 4 : 0;
    if (status == 5)
      return 5;
    SleepMs(kStatusPollMs);
  }
}

bool CDV_VrimDeviceKnkForce::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!marks || !settings || !m_pDocument)
    return false;
  double matHeight = 0.0, matWidth = 0.0;
  m_pDocument->GetMatHeightAndWidth(&matHeight, &matWidth);
  // The mat height runs along device X and the width along device Y; H and W later turn positions
  // around to count from the opposite edges.
  const double H = settings->ToDeviceX(0, matHeight);
  const double W = settings->ToDeviceY(0, matWidth);
  ResetCutCalibrationTransform();

  const bool horizontal = m_pDocument->m_nOrientation == kVrimOrientationHorizontal;
  if (horizontal)
  {
    // In horizontal orientation the expected marks are turned a quarter: (x, y) becomes (H - y,
    // x), and the numbers move along with the corners. With H 10000, mark 3 at (500, 9000) becomes
    // mark 1 at (1000, 500). The four are copied first because the writes below overwrite them.
    const CDV_VrimCutPoint e1 = marks->GetExpectedMark(1), e2 = marks->GetExpectedMark(2);
    const CDV_VrimCutPoint e3 = marks->GetExpectedMark(3), e4 = marks->GetExpectedMark(4);
    marks->SetExpectedMark(1, H - e3.y, e3.x);
    marks->SetExpectedMark(2, H - e1.y, e1.x);
    marks->SetExpectedMark(3, H - e4.y, e4.x);
    marks->SetExpectedMark(4, H - e2.y, e2.x);
  }
  double rx = 0.0, ry = 0.0;
  if (horizontal)
  {
    double gx = 0.0, gy = 0.0;
    // The starting point gets the same turn: the old top right corner is the new bottom right one,
    // just as mark 4 was taken from mark 2.
    marks->GetMeasuredTR(&gx, &gy);
    rx = H - gy;
    ry = gx;
  }
  else
    marks->GetMeasuredBR(&rx, &ry);
  const CDV_VrimCutPoint e1 = marks->GetExpectedMark(1), e2 = marks->GetExpectedMark(2);
  const CDV_VrimCutPoint e4 = marks->GetExpectedMark(4);
  // The shift of the known mark is carried over to the other two searches. If mark 4 is expected
  // at (5000, 4000) and known at (5020, 3990), the others are looked for 20 further in x and 10
  // less in y.
  const double dx = rx - e4.x, dy = ry - e4.y;
  // Millimetres become units at 1016 per inch, so 40 per millimetre; a 10 mm mark is about 400.
  const int64_t size = static_cast<int64_t>(marks->GetSize() / 25.4 * 1016.0);

  struct Target
  {
    double x, y;
    int index;
  };
  // The search order is bottom right, top right, top left; the last number of each row is the
  // index sent with DETECT.
  const Target targets[3] = {{rx, ry, 1}, {e2.x + dx, e2.y + dy, 0}, {e1.x + dx, e1.y + dy, 3}};
  for (int i = 0; i < 3; ++i)
  {
    // The machine receives distances from the far edges: with H 10000, an x of 9000 is sent as
    // 1000. The position it reports is turned back with the same subtraction.
    m_strCommands.Format("DETECT %lld,%lld,%lld,%d;", static_cast<long long>(H - targets[i].x),
                         static_cast<long long>(W - targets[i].y), static_cast<long long>(size), targets[i].index);
    Flush();
    int64_t mx = 0, my = 0;
    // The first mark that is not found ends the search, and the correction is not computed.
    if (WaitMarkStatus(mx, my) != 4)
    {
      m_nLastError = kVrimDeviceMarksNotRead;
      return false;
    }
    const double px = H - static_cast<double>(mx), py = W - static_cast<double>(my);
    if (i == 0)
      marks->SetMeasuredBR(px, py);
    else if (i == 1)
      marks->SetMeasuredTR(px, py);
    else
      marks->SetMeasuredTL(px, py);
    if (m_pProgress)
      m_pProgress->SetProgress(i + 1);
  }
  double x1, y1, x2, y2, x4, y4, x3, y3;
  marks->GetMeasuredTL(&x1, &y1);
  marks->GetMeasuredTR(&x2, &y2);
  marks->GetMeasuredBR(&x4, &y4);
  // The fourth corner is not searched but completed as a parallelogram. With the top left at (100,
  // 100), the top right at (110, 5000) and the bottom right at (8000, 5020), it lies at (7990,
  // 120).
  marks->SetMeasuredBL(x4 - (x2 - x1), y4 - (y2 - y1));
  // Only the difference from the default laser offset is added. All four corners move by the same
  // amount, so the measured shape does not change.
  const double ox = static_cast<double>(settings->m_nLaserOffsetX - settings->m_nDefaultLaserOffsetX);
  const double oy = static_cast<double>(settings->m_nLaserOffsetY - settings->m_nDefaultLaserOffsetY);
  marks->GetMeasuredBL(&x3, &y3);
  marks->GetMeasuredTR(&x2, &y2);
  marks->SetMeasuredTL(x1 + ox, y1 + oy);
  marks->SetMeasuredTR(x2 + ox, y2 + oy);
  marks->SetMeasuredBL(x3 + ox, y3 + oy);
  marks->SetMeasuredBR(x4 + ox, y4 + oy);
  // Has to come last, since it works from the four shifted corners.
  marks->ComputeCorrection(m_pDocument);
  return true;
}

CDV_ImageJpg* CaptureKnkForceCamera(CDV_VrimDeviceKnkForce& device)
{
  CDV_VrimDevice::SleepMs(500);
  device.StartCameraCapture();
  // The pauses add up to about 15 seconds, with the time of the queries on top. The stop check
  // comes before each query, so a cancel ends the wait at the next poll.
  for (int poll = 0; poll < 31; ++poll)
  {
    if (IsDeviceStopped(device))
      return nullptr;
    if (device.GetCameraCaptureProgress() >= 100.0)
      return device.GetCameraImage();
    CDV_VrimDevice::SleepMs(500);
  }
  return nullptr;
}

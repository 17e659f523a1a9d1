/*
 * Drives the cutter by appending command text to m_strCommands and flushing it to the port. While
 * Connect runs, InitCommandStrings is turned into the calibration exchange, which compares the
 * machine's two values with the settings record and rewrites them when they differ. During a job,
 * MoveTo and LineTo keep the unconverted head position, pass the point through ToRotary and append
 * U or D commands, and Finish closes the job with the footer. Firmware takes a separate path:
 * LoadPlotFile must first split a file into header and body before SendLoadedFile can send the two
 * parts in turn.
 */
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"

namespace {

TDV_FamilyRow MakeKnkOrbitRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceKnkOrbit";
  r.packet = 64;
  r.start = kDV_StartLaser;
  r.terminator = true;
  TDV_FamilyDialect& d = r.dialects[0];
  d.move = "U%lld,%lld;";
  d.draw = "D%lld,%lld;";
  return r;
}

const TDV_FamilyRow& KnkOrbitRow()
{
  // Built on first use and kept until the program ends, so the reference handed to the base
  // constructor stays valid for a device of whatever lifetime.
  static const TDV_FamilyRow row = MakeKnkOrbitRow();
  return row;
}

int64_t RoundAway(double v)
{
  // llround takes halves away from zero, whatever the sign: 2.5 becomes 3 and -2.5 becomes -3.
  return static_cast<int64_t>(std::llround(v));
}

constexpr const char kFirmwareMarker[] = "PGZINGA";

}  // namespace

CDV_VrimDeviceKnkOrbit::CDV_VrimDeviceKnkOrbit() : CDV_VrimDeviceTerrak(KnkOrbitRow()) {}

CDV_VrimDeviceKnkOrbit::~CDV_VrimDeviceKnkOrbit()
{
  ClearLoadedFile();
}

CDV_VrimCutterSettings_KnkOrbit* CDV_VrimDeviceKnkOrbit::GetOrbitSettings() const
{
  // Null both when there are no settings and when the current record is of another type, so
  // callers must test the result.
  return dynamic_cast<CDV_VrimCutterSettings_KnkOrbit*>(GetSettings());
}

void CDV_VrimDeviceKnkOrbit::AppendSpeedForce()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pDocument || !settings || !settings->m_bUseSoftwareSpeed)
    return;
  // Without a cutter to convert it, 500 goes out unchanged. The same figure is used for both US
  // and VS.
  const long long v = m_pCutter ? m_pCutter->DisplayToDeviceSpeed(500) : 500;
  m_nCutSpeed = v;
  m_strCommands.AppendFormat("US%lld;VS%lld;", v, v);
}

// Ends a job once: the header flag is cleared before the port is tested, so a second call returns
// at once even if the first found no transport. The head position is stored as home before "U0,0;"
// is appended, and that text bypasses MoveTo, so m_nHeadX and m_nHeadY still hold the last job
// point.
void CDV_VrimDeviceKnkOrbit::Finish(uint64_t flags)
{
  if (!m_bHeaderSent)
    return;
  m_bHeaderSent = false;
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  if (flags & 0x200)
    if (CDV_VrimCutterSettings* settings = GetSettings())
    {
      settings->m_nHomeX = m_nHeadX;
      settings->m_nHomeY = m_nHeadY;
    }
  if (flags & 1)
    m_strCommands += "U0,0;";
  AppendFooter();
  Flush();
}

bool CDV_VrimDeviceKnkOrbit::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  // The HP-GL connection, with the calibration exchange where it prepares its command strings.
  m_bConnecting = true;
  const bool ok = CDV_VrimDeviceHpgl::Connect(document, progress);
  // Cleared whether or not the connection succeeded, so later InitCommandStrings calls reach the
  // Terrak version again.
  m_bConnecting = false;
  return ok;
}

void CDV_VrimDeviceKnkOrbit::InitCommandStrings(int64_t subModel)
{
  if (m_bConnecting)
    SendJobSetup();
  else
    CDV_VrimDeviceTerrak::InitCommandStrings(subModel);
}

// Writes the calibration just when it differs from the record; an uncalibrated record leaves the
// machine's values alone and counts as success. The machine lists Y first: with m_nCalX = 3 and
// m_nCalY = 5, the reply "RCMD=20,5,3;" matches, and any other pair leads to "CMD:21,5,3;".
bool CDV_VrimDeviceKnkOrbit::SendJobSetup()
{
  const CDV_VrimCutterSettings_KnkOrbit* orbit = GetOrbitSettings();
  if (!orbit || !orbit->m_ZeroOffset.m_bCalibrated)
    return true;
  int64_t first = 0, second = 0;
  if (!QueryCalibration(first, second))
    return false;
  if (first == orbit->m_ZeroOffset.m_nCalY && second == orbit->m_ZeroOffset.m_nCalX)
    return true;
  return SetCalibration(orbit->m_ZeroOffset.m_nCalX, orbit->m_ZeroOffset.m_nCalY);
}

bool CDV_VrimDeviceKnkOrbit::QueryCalibration(int64_t& first, int64_t& second)
{
  // Assignment, not appending: pending command text is replaced, so the query goes out alone.
  m_strCommands = "CMD:20;";
  Flush();
  if (!m_pPort)
    return false;
  std::string reply;
  for (int attempt = 0; attempt < 10; ++attempt)
  {
    if (IsCancelled())
      return false;
    SleepMs(20);
    char buffer[kCalibrationReplyLimit];
    uint64_t received = 0;
    // A failed or empty read uses up one of the ten attempts, which bounds the wait for a silent
    // machine.
    if (!m_pPort->ReadReply(buffer, sizeof(buffer), received) || received == 0)
      continue;
    // The count comes from the port, so it is limited to the buffer before it serves as the end of
    // the search.
    received = std::min<uint64_t>(received, sizeof(buffer));
    // A reply longer than the buffer is not the machine's answer.
    if (reply.size() + received > kCalibrationReplyLimit)
      return false;
    const char* end = std::find(buffer, buffer + received, ';');
    if (end != buffer + received)
    {
      // The answer ends at its ';': what follows is the next answer's.
      reply.append(buffer, static_cast<size_t>(end + 1 - buffer));
      m_pPort->KeepReply(end + 1, static_cast<uint64_t>(buffer + received - end - 1));
      break;
    }
    reply.append(buffer, received);
  }
  // The answer may follow other text, so it is searched for, and the numbers start 8 characters
  // on, after "RCMD=20,". Spaces are dropped: "RCMD=20, 12,-7;" gives 12 and -7.
  const size_t at = reply.find("RCMD=20,");
  if (at == std::string::npos)
    return false;
  std::string a, b;
  size_t i = at + 8;
  for (; i < reply.size() && reply[i] != ','; ++i)
    if (reply[i] != ' ')
      a += reply[i];
  if (i < reply.size())
    for (++i; i < reply.size() && reply[i] != ';'; ++i)
      if (reply[i] != ' ')
        b += reply[i];
  first = std::strtoll(a.c_str(), nullptr, 10);
  second = std::strtoll(b.c_str(), nullptr, 10);
  return true;
}

bool CDV_VrimDeviceKnkOrbit::SetCalibration(int64_t x, int64_t y)
{
  m_strCommands.Format("CMD:21,%lld,%lld;", static_cast<long long>(y), static_cast<long long>(x));
  Flush();
  return true;
}

// Names the four corners in the order (0,0), (w,0), (w,h), (0,h). A span of 4000 by 2000 gives
// "MARKA0,0;MARKB4000,0;MARKC4000,2000;MARKD0,2000;CT1;". True means the commands were handed to
// Flush, not that marks were found.
bool CDV_VrimDeviceKnkOrbit::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nHomeX = settings->m_nHomeY = 0;
  ResetCutCalibrationTransform();
  long long w = 0, h = 0;
  familyforms::FourMarkSpan(*this, marks, w, h);
  m_strCommands = "MARKA0,0;";
  m_strCommands.AppendFormat("MARKB%lld,%lld;", w, 0LL);
  m_strCommands.AppendFormat("MARKC%lld,%lld;", w, h);
  m_strCommands.AppendFormat("MARKD%lld,%lld;CT1;", 0LL, h);
  Flush();
  return true;
}

bool CDV_VrimDeviceKnkOrbit::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  // No positions are fetched here, since SearchMarks leaves the search to the machine.
  return true;
}

void CDV_VrimDeviceKnkOrbit::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  familyforms::SoftwareSpeedPressure(*this, nullptr, upSpeed, cutSpeed, pressure, flags, false);
}

bool CDV_VrimDeviceKnkOrbit::TestConnection(CDV_VrimDocument* document)
{
  return RunConnectionTest(document, {"US14;", "U0,500;", "U0,0;@;"});
}

// Empties data, offsets and path together. LoadPlotFile calls it first, so a failed load leaves
// nothing of the previous file for SendLoadedFile to send.
void CDV_VrimDeviceKnkOrbit::ClearLoadedFile()
{
  m_HeaderData.clear();
  m_BodyData.clear();
  m_nHeaderOffset = m_nHeaderLength = m_nBodyOffset = m_nBodyLength = 0;
  m_LoadedFilePath = CDV_Path();
}

bool CDV_VrimDeviceKnkOrbit::LoadPlotFile(const CDV_Path& location)
{
  ClearLoadedFile();
  const std::string path = location.GetPathString();
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file)
    return false;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  bool tooLarge = false;
  for (;;)
  {
    const size_t n = std::fread(chunk, 1, sizeof(chunk), file);
    if (n == 0)
      break;
    // Tested before the chunk is added, so the vector never holds more than the limit; a file of
    // exactly kMaxFirmwareBytes is still taken.
    if (bytes.size() + n > kMaxFirmwareBytes)
    {
      tooLarge = true;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  std::fclose(file);
  if (tooLarge)
    return false;
  // The 7 leaves out the terminating zero of the marker array, which the file need not contain.
  const auto marker = std::search(bytes.begin(), bytes.end(), kFirmwareMarker, kFirmwareMarker + 7);
  if (marker == bytes.end())
    return false;
  const size_t headerStart = static_cast<size_t>(marker - bytes.begin());
  size_t i = headerStart + 7;
  while (i + 1 < bytes.size() && !(bytes[i] == ';' && bytes[i + 1] == ';'))
    ++i;
  if (i + 1 >= bytes.size())
    return false;
  const size_t headerEnd = i + 1;  // the first of the two semicolons is the header's last byte
  while (i < bytes.size() && bytes[i] == ';')
    ++i;
  if (i >= bytes.size() || bytes[i] != 'P')
    return false;
  // At least two semicolons come before the 'P', so stepping back two stays inside the data and
  // the body opens with ";;". For "PGZINGA1;;P..." the 'P' is at 10: the header is bytes 0 to 8,
  // "PGZINGA1;", and the body starts at 8, so the two share one semicolon.
  const size_t bodyStart = i - 2;
  m_nHeaderOffset = static_cast<int64_t>(headerStart);
  m_nHeaderLength = static_cast<int64_t>(headerEnd - headerStart);
  m_nBodyOffset = static_cast<int64_t>(bodyStart);
  m_nBodyLength = static_cast<int64_t>(bytes.size() - bodyStart);
  m_HeaderData.assign(bytes.begin() + static_cast<std::ptrdiff_t>(headerStart),
                      bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd));
  m_BodyData.assign(bytes.begin() + static_cast<std::ptrdiff_t>(bodyStart), bytes.end());
  m_LoadedFilePath = location;
  return true;
}

// Drops a leading 0x11 0x60 pair and zero bytes, then trims from the front: 515 kept characters
// plus 32 new ones make 547, and the oldest 27 go.
void CDV_VrimDeviceKnkOrbit::AddTransferReply(const char* bytes, uint64_t count)
{
  if (count >= 2 && static_cast<uint8_t>(bytes[0]) == 0x11 && static_cast<uint8_t>(bytes[1]) == 0x60)
  {
    bytes += 2;
    count -= 2;
  }
  for (uint64_t i = 0; i < count; ++i)
    if (bytes[i] != '\0')
      m_strReply += bytes[i];
  // Keep the newest bytes only: the awaited words are short.
  if (m_strReply.size() > kTransferReplyLimit)
    m_strReply.erase(0, m_strReply.size() - kTransferReplyLimit);
}

// Repeats the header until "PGREADY" arrives, sends the body, then waits for "PGOK". Both words
// are looked for in the collected m_strReply, so one split over two reads is still found.
bool CDV_VrimDeviceKnkOrbit::SendLoadedFile()
{
  m_strReply.clear();
  if (!m_pPort || m_HeaderData.empty() || m_BodyData.empty())
    return false;
  bool ready = false;
  for (int attempt = 0; attempt < 100 && !ready; ++attempt)
  {
    if (IsCancelled())
      return false;
    uint64_t written = 0;
    const bool ok = m_pPort->Write(m_HeaderData.data(), m_HeaderData.size(), written);
    SleepMs(20);
    if (ok && written == m_HeaderData.size())
    {
      char buffer[32];
      uint64_t received = 0;
      if (m_pPort->ReadReply(buffer, sizeof(buffer), received) && received > 0)
        AddTransferReply(buffer, std::min<uint64_t>(received, sizeof(buffer)));
    }
    ready = m_strReply.find("PGREADY") != std::string::npos;
  }
  if (!ready)
    return false;
  // What came after the word answers the body.
  m_pPort->KeepReply(m_strReply.substr(SkipAnswerEnd(m_strReply, m_strReply.find("PGREADY") + 7)));
  // Emptied after the remainder has gone to KeepReply, so the search for "PGOK" starts on fresh
  // text.
  m_strReply.clear();
  size_t sent = 0;
  int shortWrites = 0;
  while (sent < m_BodyData.size())
  {
    if (IsCancelled())
      return false;
    // A body of 150 bytes goes out as 64, 64 and 22. After a short write the next piece starts at
    // the first byte not yet taken.
    const size_t want = std::min<size_t>(64, m_BodyData.size() - sent);
    uint64_t written = 0;
    if (!m_pPort->Write(m_BodyData.data() + sent, want, written))
      written = 0;
    written = std::min<uint64_t>(written, want);
    SleepMs(10);
    sent += written;
    // Both tests share one counter, which is not reset by a full write: the 101st short write of
    // the whole transfer ends it.
    if (want == 64 && written < 64 && ++shortWrites > 100)
      return false;
    if (want < 64 && written < want && ++shortWrites > 100)
      return false;
  }
  for (int attempt = 0; attempt < 200; ++attempt)
  {
    char buffer[32];
    uint64_t received = 0;
    if (m_pPort->ReadReply(buffer, sizeof(buffer), received) && received > 0)
      AddTransferReply(buffer, std::min<uint64_t>(received, sizeof(buffer)));
    const size_t done = m_strReply.find("PGOK");
    if (done != std::string::npos)
    {
      // The tail must be handed back before the resize cuts it off.
      m_pPort->KeepReply(m_strReply.substr(SkipAnswerEnd(m_strReply, done + 4)));
      m_strReply.resize(SkipAnswerEnd(m_strReply, done + 4));
      return true;
    }
  }
  return false;
}

bool CDV_VrimDeviceKnkOrbit::DrawCross()
{
  m_strCommands += "CHECK;";
  Flush();
  return true;
}

bool CDV_VrimDeviceKnkOrbit::LaserOn(bool moveToPointer)
{
  (void)moveToPointer;
  return true;
}

bool CDV_VrimDeviceKnkOrbit::LaserOff()
{
  return true;
}

bool CDV_VrimDeviceKnkOrbit::ResetDevice()
{
  m_strCommands += "RESET1;";
  Flush();
  // Drops a home position that Finish may have stored.
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nHomeX = settings->m_nHomeY = 0;
  return true;
}

bool CDV_VrimDeviceKnkOrbit::BuildHeader()
{
  return true;
}

// MODE2 belongs to kOrbitC alone; the other modes, and settings without an orbit record, send
// MODE1. Without a record the motor command is MEN0.
void CDV_VrimDeviceKnkOrbit::AppendJobSettings()
{
  const CDV_VrimCutterSettings_KnkOrbit* orbit = GetOrbitSettings();
  const bool modeC = orbit && orbit->m_nOrbitMode == CDV_VrimCutterSettings_KnkOrbit::kOrbitC;
  m_strCommands += modeC ? "MODE2;" : "MODE1;";
  m_strCommands += orbit && orbit->m_ZeroOffset.m_bEnableMotor ? "MEN1;" : "MEN0;";
}

// Starts from a zero origin and moves it according to the orbit or cut mode. kOrbitE shifts by the
// edge plus half the size, even with registration marks; otherwise marks keep the origin at zero.
// With x1 = -4000 and w = 4000 after the flip, origin X becomes 4000 - 2000 = 2000.
int64_t CDV_VrimDeviceKnkOrbit::ComputeOrigin()
{
  m_nOriginX = m_nOriginY = 0;
  m_nMinX = m_nMaxX = m_nMinY = m_nMaxY = 0;
  TDV_DeviceRect r;
  GetJobBounds(r);
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && m_pCutter)
  {
    double x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
    m_pCutter->FlipOrigin(x0, y0);
    m_pCutter->FlipOrigin(x1, y1);
    // Flipping can reverse the order of the corners, hence the absolute values.
    const double w = std::fabs(x1 - x0), h = std::fabs(y1 - y0);
    const double Y = familyforms::IsVertical(*this) ? y1 : y0;
    const CDV_VrimCutterSettings_KnkOrbit* orbit = GetOrbitSettings();
    if (orbit && orbit->m_nOrbitMode == CDV_VrimCutterSettings_KnkOrbit::kOrbitE)
    {
      m_nOriginX = RoundAway(-x1 - w / 2.0);
      m_nOriginY = RoundAway(-Y - h / 2.0);
    }
    else if (!m_bUseRegMarks)
    {
      // The edge is rounded before half the size is taken off, unlike in the kOrbitE case. For x1
      // = 10.4 and w = 4.4 cut mode 2 gives -10 - 2.2, so -12, where a single rounding would give
      // -13.
      const double rx = static_cast<double>(RoundAway(x1)), ry = static_cast<double>(RoundAway(Y));
      if (settings->m_nCutMode == 2)
      {
        m_nOriginX = RoundAway(-rx - w / 2.0);
        m_nOriginY = RoundAway(-ry - h / 2.0);
      }
      else if (settings->m_nCutMode == 1)
      {
        m_nOriginX = -static_cast<int64_t>(rx);
        m_nOriginY = -static_cast<int64_t>(ry);
      }
    }
  }
  return ComputeCopyLayout();
}

void CDV_VrimDeviceKnkOrbit::ToRotary(int64_t& x, int64_t& y) const
{
  const CDV_VrimCutterSettings_KnkOrbit* orbit = GetOrbitSettings();
  if (!orbit || orbit->m_nOrbitMode == CDV_VrimCutterSettings_KnkOrbit::kOrbitNone)
    return;
  const double diameter = orbit->m_dDiameter;
  // Dividing by the radius, in the units of x, gives an angle in radians. With a diameter of 2 the
  // radius is 1016, so x = 1016 is one radian and becomes 1941 steps, the fraction being cut off.
  // A diameter of zero or less leaves x as it is and avoids the division.
  if (diameter > 0.0)
    x = static_cast<int64_t>(static_cast<double>(x) / (diameter * 0.5 * 1016.0) * kStepsPerRadian);
  if (orbit->m_nOrbitMode == CDV_VrimCutterSettings_KnkOrbit::kOrbitE)
    y = std::clamp<int64_t>(y, -900, 900);
}

void CDV_VrimDeviceKnkOrbit::MoveTo(int64_t x, int64_t y)
{
  // Stored before ToRotary changes x and y, because Finish copies the head position into the home
  // fields.
  m_nHeadX = x;
  m_nHeadY = y;
  ToRotary(x, y);
  m_strCommands.AppendFormat("U%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  Flush();
  // Makes the next LineTo differ from the last drawn point, so a line that ends where this move
  // did is still sent.
  m_nLastDrawX = m_nLastDrawY = -999999;
  m_nLinesSinceMove = 0;
  Widen(x, y);
}

void CDV_VrimDeviceKnkOrbit::LineTo(int64_t x, int64_t y)
{
  m_nHeadX = x;
  m_nHeadY = y;
  ToRotary(x, y);
  // Compared after conversion, so points that fall on the same motor step are sent once: at a
  // diameter of 8, x = 99 and x = 100 both become 47. While m_bPierce is set, repeats are kept.
  if (!m_bPierce && x == m_nLastDrawX && y == m_nLastDrawY)
    return;
  m_strCommands.AppendFormat("D%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  WritePackets(false, false);
  ++m_nLinesSinceMove;
  m_nLastDrawX = x;
  m_nLastDrawY = y;
  Widen(x, y);
}

void CDV_VrimDeviceKnkOrbit::AppendFooter()
{
  m_strCommands += "@;";
}

void CDV_VrimDeviceKnkOrbit::AfterCut()
{
  // Names the HP-GL version directly, so anything the Terrak class adds to this step is not run.
  CDV_VrimDeviceHpgl::AfterCut();
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nHomeX = settings->m_nHomeY = 0;
}

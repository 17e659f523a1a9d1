/*
 * Builds the GPGL text for a test cut, a search for registration marks and the Portrait's job
 * header, and reads the machine's verdict on the search. Commands gather in the shared command
 * buffer and go out only when FlushCommands is called, so a search first clears the buffer, fills
 * it, flushes it and then waits. The CAMEO generation decides both the search text and the way its
 * answer is read: generation 2 gets one automatic search, the others a search from a given point
 * that can be repeated from nearby points.
 */
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouetteCameo.h"

#include <cstdio>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_PrinterTransports.h"

namespace {

constexpr char kCameoEtx = '\x03';

std::string Format(const char* form, long long a, long long b)
{
  char text[96];
  std::snprintf(text, sizeof text, form, a, b);
  return text;
}

}  // namespace

bool CDV_VrimDeviceSilhouetteCameo::TestCut()
{
  if (!m_bPortOpen)
    return false;
  m_pPrinterTransport = m_pPort ? m_pPort->GetPrinterQueueTransport() : nullptr;
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetTool(0) : nullptr;
  m_strCommandBuffer.clear();
  AppendEtx(m_pDocument && tool && tool->m_nKind == kVrimToolDraw ? "FC0" : "FC18");
  AppendEtx(Format("!%lld,%lld", m_nSpeed, 0));
  AppendEtx(Format("FX%lld,%lld", m_nForce, 0));
  AppendEtx("FJ");
  AppendEtx("TB50,0");
  AppendEtx("L0");
  AppendEtx("M0,0");
  // The draw list is appended without an ending, so a lone ETX has to follow before "H" can start
  // a new command.
  AppendCommand("D100,100,200,0,0,0");
  AppendCommand(std::string(1, kCameoEtx));
  AppendEtx("H");
  AppendEtx("FJ");
  const bool ok = FlushCommands();
  SubmitOutput();
  return ok;
}

// Only appends to the buffer; the caller clears and flushes it. Without withMove the search starts
// where the head already stands, which is what a user-jogged head needs.
void CDV_VrimDeviceSilhouetteCameo::AppendManualSearch(bool withSpeed, bool withMove, int64_t first, int64_t second)
{
  AppendEtx("FN0");
  if (withSpeed)
    AppendEtx("!10,0");
  for (const char* text : {"TB99", "TB51,400", "TB52,2", "TB53,10", "TB54,0,0", "TB55,1"})
    AppendEtx(text);
  if (withMove)
    AppendEtx(Format("M%lld,%lld", first, second));
  AppendEtx("TB23," + Format("%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth));
}

bool CDV_VrimDeviceSilhouetteCameo::ReadRegistrationMarks(int64_t flags)
{
  m_strCommandBuffer.clear();
  if (GetCameoGeneration() == 2)
  {
    // The start point lies 100 units before the mark origin on both axes, second coordinate first:
    // origin X 200, Y 300 ends the command with "200,100".
    const std::string search = "TB123," + Format("%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth) + "," +
                               Format("%lld,%lld", m_nMarkOriginY - 100, m_nMarkOriginX - 100) + kCameoEtx;
    IsReady();
    if ((flags & 4) == 0)
    {
      AppendEtx("FN0");
      AppendEtx("TB50,0");
    }
    for (const char* text : {"TB99", "TB52,2", "TB51,400", "TB53,20", "TB55,1"})
      AppendEtx(text);
    AppendCommand(search);
    AppendEtx("TB99");
    SleepMs(100);
    if (!FlushCommands())
      return false;
    return WaitForMarkResult(0);
  }
  if (flags & 1)
  {
    AppendManualSearch(true, false, 0, 0);
    if (!FlushCommands())
      return false;
    return WaitForMarkResult(0);
  }
  IsReady();
  AppendManualSearch(true, true, m_nMarkOriginY + 100, m_nMarkOriginX + 100);
  SleepMs(100);
  if (!FlushCommands())
    return false;
  if (WaitForMarkResult(0))
    return true;
  // Bit 1 of the flags allows the six further tries, but a cancelled wait ends the search at once.
  // Each pair in the table is added to the origin's Y, then X: with X 200, Y 300 the first try
  // moved to "M400,300", the first retry goes to "M400,350" and the last to "M400,200".
  if ((flags & 2) == 0 || m_nLastError == kVrimDeviceCancelled)
    return false;
  static const int64_t kRetries[6][2] = {{100, 150}, {100, 200}, {150, 150}, {150, 200}, {100, 50}, {100, 0}};
  bool found = false;
  for (int retry = 0; retry < 6 && !found; ++retry)
  {
    if (retry < 3)
      IsReady();
    AppendManualSearch(false, true, m_nMarkOriginY + kRetries[retry][0], m_nMarkOriginX + kRetries[retry][1]);
    SleepMs(100);
    if (!FlushCommands())
      return false;
    found = WaitForMarkResult(1);
    if (!found && m_nLastError == kVrimDeviceCancelled)
      return false;
  }
  return found;
}

bool CDV_VrimDeviceSilhouetteCameo::WaitForMarkResult(int64_t flags)
{
  if (GetCameoGeneration() == 2)
    return WaitForAutomaticResult();
  return CDV_VrimDeviceSilhouette::WaitForMarkResult(flags);
}

// Polls with status queries until a space arrives, then only reads on to the ETX. After the space
// a single '0' means found: " 0,0" gives true, " 1,1" gives false. The counters live outside the
// loop, so an answer split over several reads still adds up. Without a space, three zeros and four
// ones collected by an ETX end the wait as not found.
bool CDV_VrimDeviceSilhouetteCameo::WaitForAutomaticResult()
{
  BeginWait();
  bool spaceSeen = false;
  int zeros = 0, ones = 0;
  for (;;)
  {
    char answer[32];
    uint64_t received = 0;
    if (!NextMarkAnswer(!spaceSeen, answer, sizeof answer, received))
      return false;
    for (uint64_t i = 0; i < received; ++i)
    {
      switch (answer[i])
      {
        case ' ': spaceSeen = true; zeros = ones = 0; break;
        case '0': ++zeros; break;
        case '1': ++ones; break;
        case kCameoEtx:
          if (spaceSeen)
            return zeros > 0;
          if (zeros >= 3 && ones >= 4)
            return false;
          break;
        default: break;
      }
    }
  }
}

// Sets the extra offsets before any point is written and leaves the header in the buffer. Without
// marks the area is cut down from the mat size, the second value being truncated: a mat of 6096 by
// 6096 gives "Z6065,5892".
bool CDV_VrimDeviceSilhouettePortrait::BeginJob()
{
  m_nExtraOffsetX = 0;
  m_nExtraOffsetY = m_bCarrier ? 40 : 0;
  m_strCommandBuffer.clear();
  AppendEtx("FN0");
  AppendEtx(FirstToolIsPen() ? "FC0" : "FC18");
  AppendEtx("TB50,0");
  if (m_bUseMarks)
  {
    AppendEtx("\\0,0");
    AppendEtx(Format("Z%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth));
  }
  else
  {
    AppendEtx("\\30,0");
    AppendEtx(Format("Z%lld,%lld", m_nMatWidth - 31, static_cast<int64_t>(static_cast<double>(m_nMatHeight) - 203.2)));
  }
  AppendEtx(Format("FX%lld,%lld", m_nForce, 0));
  AppendEtx(Format("!%lld,%lld", m_nSpeed, 0));
  AppendEtx("L0");
  return true;
}

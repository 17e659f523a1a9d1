/*
 * Turns job records into GPGL text for several later machines, whose differences are held in a run
 * style and a direct style that the constructors at the end choose. BeginJob resets the counters
 * and pen state and writes the header, SendRecord then feeds moves, draws and curves into the
 * buffer, and EndJob adds the trailer. Points get their offsets first, then pass the pen state,
 * and are swapped to second coordinate first as the text is made. The draw and curve counts are
 * shared by all these steps, because they decide whether a command starts a list or continues one.
 */
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouetteDirect.h"

#include <algorithm>

#include "brands/silhouette/machine/CDV_VrimSilhouetteCommands.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/gpgl/CDV_GpglShared.h"

namespace {

constexpr char kDirectEtx = '\x03';
// Bluetooth blocks and the pause after each.
constexpr uint64_t kBluetoothBlock = 128;
constexpr uint64_t kBluetoothPauseMs = 10;

// The run of the CAMEO 3: no file, the first tool of the settings.
TDV_SilhouetteRunStyle Cameo3Run()
{
  TDV_SilhouetteRunStyle run;
  run.m_pLogName = "VRIM_Cameo3.txt";
  run.m_bToolFromSettings = true;
  run.m_bSelectsTools = true;
  run.m_bLoggedConnectionTest = false;
  return run;
}

// The later runs: saved files, speed and force of the job's first tool.
TDV_SilhouetteRunStyle SavingRun(bool printAndCutMarks, bool searchIntoFile)
{
  // Starting from the CAMEO 3 run keeps its log name, its tool selection and its unlogged
  // connection test.
  TDV_SilhouetteRunStyle run = Cameo3Run();
  run.m_bToolFromSettings = false;
  run.m_bSaveToFile = true;
  run.m_bPrintAndCutMarks = printAndCutMarks;
  run.m_bSearchIntoFile = searchIntoFile;
  return run;
}

TDV_SilhouetteDirectStyle Cameo4Style()
{
  TDV_SilhouetteDirectStyle style;
  style.m_bMatBySize = true;
  style.m_bTrackExtents = true;
  style.m_bShortTrailer = true;
  style.m_bAfterCut = true;
  style.m_bReturnHome = true;
  return style;
}

// Takes over the CAMEO 4 style but turns the short trailer off again, so EndJob uses the base's
// trailer.
TDV_SilhouetteDirectStyle Cameo5Style()
{
  TDV_SilhouetteDirectStyle style = Cameo4Style();
  style.m_bHeaderAtOnce = true;
  style.m_bShortTrailer = false;
  style.m_bExtendedSearch = true;
  return style;
}

// The casts cut towards zero: 10.9 becomes 10 and -10.9 becomes -10.
CDV_Point Truncated(const CDV_Point& p)
{
  return CDV_Point(static_cast<double>(static_cast<int64_t>(p.x)), static_cast<double>(static_cast<int64_t>(p.y)));
}

}  // namespace

CDV_VrimDeviceSilhouetteDirect::CDV_VrimDeviceSilhouetteDirect(std::unique_ptr<CDV_VrimUsb_Base> port,
                                                               const TDV_SilhouetteRunStyle& run,
                                                               const TDV_SilhouetteDirectStyle& style)
    : m_Style(style)
{
  UsePortObject(std::move(port));
  // The run style is a member of the base class, so it can only be assigned here, not in the
  // initializer list.
  m_RunStyle = run;
}

// Files and ports without Bluetooth use the base's writing. Over Bluetooth, 1000 bytes go as seven
// blocks of 128 with a pause after each, then the last 104 in one write. A block taken only in
// part is continued from the first byte not taken, whereas the last piece must go whole. On
// failure, written still tells how much went out.
bool CDV_VrimDeviceSilhouetteDirect::WritePacketed(const void* data, uint64_t length, uint64_t& written)
{
  if (WritesToFile() || !m_pPort || !m_pPort->HasBluetooth())
    return CDV_VrimDeviceSilhouette::WritePacketed(data, length, written);
  written = 0;
  const char* bytes = static_cast<const char*>(data);
  while (length - written >= kBluetoothBlock)
  {
    uint64_t went = 0;
    if (!m_pPort->Write(bytes + written, kBluetoothBlock, went))
      return false;
    went = std::min(went, kBluetoothBlock);
    // A link that takes nothing is gone; trying again would never end.
    if (went == 0)
      return false;
    written += went;
    SleepMs(kBluetoothPauseMs);
  }
  const uint64_t rest = length - written;
  if (rest == 0)
    return true;
  uint64_t went = 0;
  const bool ok = m_pPort->Write(bytes + written, rest, went);
  went = std::min(went, rest);
  written += went;
  return ok && went == rest;
}

// The length is given as 3 because the second byte is NUL, which would end a C string. Direction 0
// is the stop and does not count as a jog.
bool CDV_VrimDeviceSilhouetteDirect::JogOnly(uint8_t direction)
{
  const char jog[3] = {'\x1b', '\0', static_cast<char>(direction)};
  uint64_t written = 0;
  WritePacketed(jog, 3, written);
  if (direction != 0)
    ++m_nJogCount;
  return true;
}

bool CDV_VrimDeviceSilhouetteDirect::StopMoving()
{
  return JogOnly(0);
}

bool CDV_VrimDeviceSilhouetteDirect::LaserOff()
{
  if (!m_Style.m_bReturnHome)
    return CDV_VrimDeviceSilhouette::LaserOff();
  // The return goes through MoveTo, so the job's offsets are added to 0,0 as for any other point.
  MoveTo(0, 0);
  EndJob();
  FlushCommands();
  return true;
}

// Needs the mat size to be set beforehand. With a mat by size both sides must match exactly:
// height 6096 and width 12192 give "TG2", while the same sides swapped match no entry and give
// "TG0".
std::string CDV_VrimDeviceSilhouetteDirect::MatCommand()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseCuttingMat)
    return "TG0";
  if (!m_Style.m_bMatBySize)
    return "TG2";
  struct Mat
  {
    int64_t height, width;
    const char* command;
  };
  static const Mat kMats[] = {
      {12192, 12192, "TG9"}, {7620, 7620, "TG8"}, {6096, 12192, "TG2"}, {6096, 6096, "TG1"}};
  for (const Mat& mat : kMats)
    if (mat.height == m_nMatHeight && mat.width == m_nMatWidth)
      return mat.command;
  return "TG0";
}

// Must run before the first point, since it clears the counts, the pen state and the mark that the
// blade depth was sent. The extents start at 0, so the tracked range includes 0 even when all
// points lie beyond it.
bool CDV_VrimDeviceSilhouetteDirect::BeginJob()
{
  m_strCommandBuffer.assign(1, kDirectEtx);
  m_bDepthSent = false;
  m_nDrawCount = m_nCurveCount = 0;
  m_Pen = {};
  if (m_Style.m_bTrackExtents)
    m_nMinX = m_nMaxX = m_nMinY = m_nMaxY = 0;
  if (m_Style.m_bHeaderAtOnce)
    m_nOriginX = m_nOriginY = 0;
  // A run with registration marks gets no mat command and no "FN0" here; both ways of
  // ReadRegistrationMarks send their own "FN0". Its origin X also stays 0 instead of -30 or -100.
  if (!m_bUseRegMarks)
  {
    const std::string mat = MatCommand();
    if (m_Style.m_bHeaderAtOnce)
    {
      CDV_VrimCutterSettings* settings = GetSettings();
      m_nOriginX = settings && settings->m_bUseCuttingMat ? -30 : -100;
    }
    AppendEtx(mat);
    AppendEtx("FN0");
  }
  AppendEtx(FirstToolIsPen() ? "FC0" : "FC18");
  AppendEtx("TB50,0");
  AppendEtx("\\0,0");
  if (m_bUseMarks)
    AppendEtx(GpglPair("Z%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth));
  else
  {
    AppendEtx(GpglPair("Z%lld,%lld", m_nMatWidth, m_nMatHeight));
    AppendEtx("J1");
  }
  AppendEtx(GpglOne("FX%lld,0", m_nForce));
  AppendEtx(GpglOne("!%lld,0", m_nSpeed));
  AppendEtx("L0");
  // Sent at once, a header that does not go out makes BeginJob fail; otherwise it waits in the
  // buffer for a later flush.
  if (m_Style.m_bHeaderAtOnce)
    return FlushCommands();
  return true;
}

void CDV_VrimDeviceSilhouetteDirect::EndJob()
{
  if (!m_Style.m_bShortTrailer)
  {
    CDV_VrimDeviceSilhouette::EndJob();
    return;
  }
  // Ends a draw list that may still be open, as its points are written without ETX.
  AppendCommand(std::string(1, kDirectEtx));
  AppendEtx("J0");
  AppendEtx("FN0");
  AppendEtx("TB50,0");
}

// Changes the point in place and clamps before tracking, so with both styles on (-20, 50) is
// written and tracked as (0, 50).
void CDV_VrimDeviceSilhouetteDirect::ClampAndTrack(int64_t& a, int64_t& b)
{
  if (m_Style.m_bHeaderAtOnce)
  {
    a = std::max<int64_t>(a, 0);
    b = std::max<int64_t>(b, 0);
  }
  if (m_Style.m_bTrackExtents)
  {
    m_nMinX = std::min(m_nMinX, a);
    m_nMaxX = std::max(m_nMaxX, a);
    m_nMinY = std::min(m_nMinY, b);
    m_nMaxY = std::max(m_nMaxY, b);
  }
}

void CDV_VrimDeviceSilhouetteDirect::MoveTo(int64_t a, int64_t b)
{
  OffsetPoint(a, b);
  if (!m_Pen.MoveTo(a, b, ClipsTheJob()))
  {
    // A move that the pen state holds back writes nothing, yet the counts restart so that the next
    // draw opens a new "D" list instead of continuing the old one.
    m_nDrawCount = m_nCurveCount = 0;
    return;
  }
  PlaceMove(a, b);
}

void CDV_VrimDeviceSilhouetteDirect::PlaceMove(int64_t a, int64_t b)
{
  // The buffer is flushed only at a move that follows drawing, so this flush does not split a
  // path, and several moves in a row do not cause one each.
  if (static_cast<int64_t>(m_strCommandBuffer.size()) > m_nPacketSize && (m_nDrawCount > 0 || m_nCurveCount > 0))
    FlushCommands();
  m_nDrawCount = m_nCurveCount = 0;
  ClampAndTrack(a, b);
  AppendEtx("L0");
  AppendEtx(GpglPair("M%lld,%lld", b, a));
}

void CDV_VrimDeviceSilhouetteDirect::DrawTo(int64_t a, int64_t b)
{
  OffsetPoint(a, b);
  int64_t span[4];
  const int kind = m_Pen.LineTo(a, b, ClipsTheJob(), span);
  // The span already carries the offsets, so it goes to PlaceMove and PlaceDraw; MoveTo would add
  // them a second time. Kind 2 needs a move to the span's start before the draw, and kind 0 writes
  // nothing.
  if (kind == 2)
    PlaceMove(span[0], span[1]);
  if (kind != 0)
    PlaceDraw(span[2], span[3]);
}

// Draws to (10, 20) and (30, 40) after a move become "D20,10" and ",40,30", one running list.
// Clearing the curve count makes a following curve start with "BZ0".
void CDV_VrimDeviceSilhouetteDirect::PlaceDraw(int64_t a, int64_t b)
{
  ClampAndTrack(a, b);
  AppendCommand(GpglPair(m_nDrawCount == 0 ? "D%lld,%lld" : ",%lld,%lld", b, a));
  ++m_nDrawCount;
  m_nCurveCount = 0;
}

// The first curve after a move or draw is "BZ0", and those directly after it are "BZ1". Unlike a
// draw list, each curve ends with its own ETX.
void CDV_VrimDeviceSilhouetteDirect::CurveTo(const CDV_Point& p0, const CDV_Point& p1, const CDV_Point& p2,
                                             const CDV_Point& p3)
{
  std::string text = m_nCurveCount == 0 ? "BZ0" : "BZ1";
  for (const CDV_Point* p : {&p0, &p1, &p2, &p3})
  {
    int64_t a = static_cast<int64_t>(p->x), b = static_cast<int64_t>(p->y);
    OffsetPoint(a, b);
    text += GpglPair(",%lld,%lld", b, a);
  }
  AppendEtx(text + ",0");
  ++m_nCurveCount;
  m_nDrawCount = 0;
}

void CDV_VrimDeviceSilhouetteDirect::SendRecord(const CDV_VrimCommandBase* record)
{
  // The kind must be checked before the cast below, which does no check of its own. Other records
  // go to the base, with m_bJobRecord true only during that call.
  if (record->GetKind() != CDV_VrimCommandKind::CutCurve)
  {
    m_bJobRecord = true;
    CDV_VrimDeviceSilhouette::SendRecord(record);
    m_bJobRecord = false;
    return;
  }
  const auto* curve = static_cast<const CDV_VrimSilhouetteCommandCutCurve*>(record);
  CurveTo(Truncated(curve->m_p[0]), Truncated(curve->m_p[1]), Truncated(curve->m_p[2]), Truncated(curve->m_p[3]));
}

// The first tool in holder 0 settles the depth for the whole job: even without an auto blade it
// sets m_bDepthSent, so later tools add nothing until BeginJob resets it. An auto blade at depth 3
// gives "TF4,1".
void CDV_VrimDeviceSilhouetteDirect::AppendToolDepth(CDV_VrimCutterSettingsToolData* tool)
{
  if (tool->m_nToolIndex != 0 || m_bDepthSent)
    return;
  if (tool->m_bAutoBlade)
    AppendEtx(GpglOne("TF%lld,1", tool->m_nBladeDepth + 1));
  m_bDepthSent = true;
}

void CDV_VrimDeviceSilhouetteDirect::FinishJob()
{
  if (m_Style.m_bAfterCut)
  {
    CDV_VrimDeviceSilhouette::FinishJob();
    return;
  }
  EndJob();
  FlushCommands();
}

// Drops unsent text first. A head jogged onto the mark searches from where it stands; otherwise
// the set-up goes out in separate writes, each of which must succeed before the next. The
// automatic search starts 100 units before the origin: X 250, Y 300 ends "TB123" with "200,150".
bool CDV_VrimDeviceSilhouetteDirect::ReadRegistrationMarks(int64_t flags)
{
  m_strCommandBuffer.clear();
  if (flags & 1)
  {
    for (const char* text : {"!10,0", "FJ", "FN0", "TB99", "TB52,2", "TB51,400", "TB53,10", "TB55,1"})
      AppendEtx(text);
    AppendEtx("TB23," + GpglPair("%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth));
    if (!FlushCommands())
      return false;
  }
  else
  {
    AppendEtx("TG1");
    AppendEtx("FN0");
    AppendEtx("TB50,0");
    if (m_Style.m_bExtendedSearch)
      AppendEtx("TR0,1");
    AppendEtx("TB99");
    if (!FlushCommands())
      return false;
    for (const char* text : {"TB52,2", "TB51,400", "TB53,10", "TB55,1"})
      AppendEtx(text);
    if (!FlushCommands())
      return false;
    AppendEtx("TB123," + GpglPair("%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth) + "," +
              GpglPair("%lld,%lld", m_nMarkOriginY - 100, m_nMarkOriginX - 100));
    if (m_Style.m_bExtendedSearch)
      AppendEtx("TB99");
    if (!FlushCommands())
      return false;
  }
  // A search written into a saved job has no machine to answer it.
  if (WritesToFile())
    return true;
  return WaitForMarkResult(0);
}

bool CDV_VrimDeviceSilhouetteDirect::WaitForMarkResult(int64_t flags)
{
  if (m_Style.m_bExtendedSearch)
    SleepMs(500);
  return CDV_VrimDeviceSilhouette::WaitForMarkResult(flags);
}

CDV_VrimDeviceSilhouetteCameo3::CDV_VrimDeviceSilhouetteCameo3()
    : CDV_VrimDeviceSilhouetteDirect(std::make_unique<CDV_VrimUsb_SilhouetteCameo3>(), Cameo3Run(), {})
{
}

CDV_VrimDeviceSilhouetteCameo4::CDV_VrimDeviceSilhouetteCameo4()
    : CDV_VrimDeviceSilhouetteDirect(std::make_unique<CDV_VrimUsb_SilhouetteCameo4>(), SavingRun(true, false),
                                     Cameo4Style())
{
}

// Of the machines set up here, only this one puts the mark search into a saved print-and-cut job.
CDV_VrimDeviceSilhouetteCameo5::CDV_VrimDeviceSilhouetteCameo5()
    : CDV_VrimDeviceSilhouetteDirect(std::make_unique<CDV_VrimUsb_SilhouetteCameo5>(), SavingRun(true, true),
                                     Cameo5Style())
{
}

// The later Portraits share one run and the default style, and differ here only in the port object
// they hand over.
CDV_VrimDeviceSilhouettePortraitLater::CDV_VrimDeviceSilhouettePortraitLater(std::unique_ptr<CDV_VrimUsb_Base> port)
    : CDV_VrimDeviceSilhouetteDirect(std::move(port), SavingRun(false, false), {})
{
}

CDV_VrimDeviceSilhouettePortrait2::CDV_VrimDeviceSilhouettePortrait2()
    : CDV_VrimDeviceSilhouettePortraitLater(std::make_unique<CDV_VrimUsb_SilhouettePortrait2>())
{
}

CDV_VrimDeviceSilhouettePortrait3::CDV_VrimDeviceSilhouettePortrait3()
    : CDV_VrimDeviceSilhouettePortraitLater(std::make_unique<CDV_VrimUsb_SilhouettePortrait3>())
{
}

CDV_VrimDeviceSilhouettePortrait4::CDV_VrimDeviceSilhouettePortrait4()
    : CDV_VrimDeviceSilhouettePortraitLater(std::make_unique<CDV_VrimUsb_SilhouettePortrait4>())
{
}

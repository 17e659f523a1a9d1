/*
 * Builds a cut job into HP-GL style text, sends it to a port or a plot file, and runs the
 * interactive moves and tests. SendJob leads: for each sheet BuildCmds fills the command list,
 * ComputeMarkSegments and ComputeTiling set the areas, and SendCommands walks the list for each
 * tile and copy. The formatters append to m_strCommands and the writers take from its front what
 * has left, so the remainder is what the machine has not been handed. MoveTo and LineTo keep the
 * head, bounds and line count, which lets derived devices change only the texts. Trouble is passed
 * on through m_nLastError, m_bRunFailed and the cancel state.
 */
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"

#include "geometry/CDV_GeomHelpers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "transport/CDV_PrinterTransports.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"

CDV_VrimDeviceHpgl::CDV_VrimDeviceHpgl() = default;

// Only the plot file is closed here. A derived device that holds its port as a member has already
// destroyed it by now, so the port must be closed in that class's destructor.
CDV_VrimDeviceHpgl::~CDV_VrimDeviceHpgl()
{
  ClosePlotFile();
}

bool CDV_VrimDeviceHpgl::Close()
{
  CDV_VrimDevice::Close();
  ClosePlotFile();
  if (m_pPort)
    m_pPort->Close();
  return true;
}

bool CDV_VrimDeviceHpgl::ClosePlotFile(int64_t* error)
{
  // Without an open file the result is true and the error value is left untouched, so repeated
  // calls do no harm. The file object is dropped even when closing fails, which is why its error
  // is read first.
  bool placed = true;
  if (m_pPlotFile)
  {
    placed = m_pPlotFile->Close();
    if (error)
      *error = placed ? 0 : m_pPlotFile->GetLastError();
    m_pPlotFile.reset();
  }
  return placed;
}

bool CDV_VrimDeviceHpgl::FindDevice()
{
  // The state is reset before the port is asked, so it is cleared even when no device is found.
  // The tool becomes -1, which is no tool index.
  m_nLinesSinceMove = 0;
  m_nHeadX = m_nHeadY = 0;
  m_nLastSentX = m_nLastSentY = 0;
  m_nBytesWritten = 0;
  m_dTimedTotal = m_dTimedValue = 0.0;
  m_nCurrentTool = -1;
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

// ---------------------------------------------------------------- texts and motions

bool CDV_VrimDeviceHpgl::BuildHeader()
{
  m_strCommands = "IN;PA;PU;";
  return true;
}

void CDV_VrimDeviceHpgl::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("U%lld,%lld ", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceHpgl::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("D%lld,%lld ", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceHpgl::AppendFooter()
{
  m_strCommands += "!PG;";
}

bool CDV_VrimDeviceHpgl::IsCommandEnd(char byte)
{
  // The space counts as an end because the default points close with one: "U10,20 " is complete
  // only after it.
  return byte == ';' || byte == ' ' || byte == '\n' || byte == '\r' || byte == '\x03';
}

std::string CDV_VrimDeviceHpgl::GetStopText()
{
  // The family's own move and footer, formatted aside: a pen-up move ("PU0,0;", "U0,0 ") without
  // its point lifts the pen where the head is.
  const std::string move = FormatAside([this] { FormatMove(0, 0); });
  const std::string footer = FormatAside([this] { AppendFooter(); });
  std::string up;
  // For "PU0,0;" the digits start at index 2 after a U, so "PU" and ";" are joined to "PU;"; "U0,0
  // " gives "U ". A move text whose coordinates do not follow a U gives no pen-up, and only the
  // footer is returned.
  const size_t point = move.find_first_of("-0123456789");
  const size_t end = move.find_last_of("0123456789");
  if (point != std::string::npos && point > 0 && move[point - 1] == 'U')
    up = move.substr(0, point) + move.substr(end + 1);
  return up + footer;
}

std::string CDV_VrimDeviceHpgl::FormatAside(const std::function<void()>& format)
{
  // The pending commands are set aside and put back, and m_bFormatAside stops WritePackets from
  // sending the trial text. The former flag value is restored, not plain false, so a nested call
  // does not switch sending on too early.
  const std::string unsent = m_strCommands.str();
  const bool aside = m_bFormatAside;
  m_bFormatAside = true;
  m_strCommands.clear();
  format();
  const std::string text = m_strCommands.str();
  m_strCommands.clear();
  m_strCommands.Append(unsent.data(), unsent.size());
  m_bFormatAside = aside;
  return text;
}

void CDV_VrimDeviceHpgl::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                          int64_t height)
{
  (void)marks;
  (void)x;
  (void)y;
  // The height comes before the width in this command: width 300 and height 500 give
  // "TB25,500,300;CT1;".
  m_strCommands.AppendFormat("TB25,%lld,%lld;CT1;\n", static_cast<long long>(height), static_cast<long long>(width));
}

void CDV_VrimDeviceHpgl::Widen(int64_t x, int64_t y)
{
  // The first point sets all four limits, since widening from zero would pull 0,0 into the bounds.
  // AfterCut uses m_nMaxX to find the end of the cut material.
  if (!m_bBoundsSet)
  {
    m_nMinX = m_nMaxX = x;
    m_nMinY = m_nMaxY = y;
    m_bBoundsSet = true;
    return;
  }
  m_nMinX = std::min(m_nMinX, x);
  m_nMaxX = std::max(m_nMaxX, x);
  m_nMinY = std::min(m_nMinY, y);
  m_nMaxY = std::max(m_nMaxY, y);
}

void CDV_VrimDeviceHpgl::SendPoint(int64_t x, int64_t y, bool draw)
{
  // In relative mode the point is sent as a difference: from (100, 50) to (130, 40) goes out as
  // 30,-10. The last sent point is kept in absolute units, or the next difference would be wrong.
  const int64_t fx = m_bRelative ? x - m_nLastSentX : x;
  const int64_t fy = m_bRelative ? y - m_nLastSentY : y;
  if (draw)
    FormatDraw(fx, fy);
  else
    FormatMove(fx, fy);
  m_nLastSentX = x;
  m_nLastSentY = y;
  // An unbuffered device sends each point at once; a buffered one waits until a whole packet has
  // gathered.
  WritePackets(!m_bBuffered, false);
}

void CDV_VrimDeviceHpgl::MoveTo(int64_t x, int64_t y)
{
  if (!m_bAllowNegative)
  {
    x = std::max<int64_t>(x, 0);
    y = std::max<int64_t>(y, 0);
  }
  m_nHeadX = x;
  m_nHeadY = y;
  SendPoint(x, y, false);
  m_bPenUp = true;
  m_nLastMoveX = x;
  m_nLastMoveY = y;
  // -999999 stands for "no last line", so the first line after a move is sent even when it ends
  // where an earlier line did.
  m_nLastDrawX = m_nLastDrawY = -999999;
  // This has to stay after SendPoint: a derived FormatMove reads the count to tell a move after
  // lines from a move after a move.
  m_nLinesSinceMove = 0;
  Widen(x, y);
}

void CDV_VrimDeviceHpgl::LineTo(int64_t x, int64_t y)
{
  m_nHeadX = x;
  m_nHeadY = y;
  if (!m_bAllowNegative)
  {
    x = std::max<int64_t>(x, 0);
    y = std::max<int64_t>(y, 0);
  }
  // A line to the point just drawn is dropped. With negative values not allowed, (-5, 10) and (-9,
  // 10) both become (0, 10) and only the first is sent. When piercing, the line without length is
  // the stroke itself and must go out.
  if (!m_bPierce && x == m_nLastDrawX && y == m_nLastDrawY)
    return;
  SendPoint(x, y, true);
  ++m_nLinesSinceMove;
  m_nLastDrawX = x;
  m_nLastDrawY = y;
  m_nLastMoveX = m_nLastMoveY = -999999;
  m_bPenUp = false;
  Widen(x, y);
}

void CDV_VrimDeviceHpgl::JobMoveTo(int64_t x, int64_t y)
{
  if (m_JobPen.MoveTo(x, y, !m_bAllowNegative))
    MoveTo(x, y);
}

void CDV_VrimDeviceHpgl::JobLineTo(int64_t x, int64_t y)
{
  int64_t span[4];
  // Kind 0 sends nothing, kind 2 first moves to the span's start, and each kind but 0 draws to the
  // span's end.
  const int kind = m_JobPen.LineTo(x, y, !m_bAllowNegative, span);
  if (kind == 2)
    MoveTo(span[0], span[1]);
  if (kind != 0)
    LineTo(span[2], span[3]);
}

// ---------------------------------------------------------------- writers

void CDV_VrimDeviceHpgl::WriteSpan(size_t length, size_t& sent, bool& stop, int& shortWrites, int& emptyWrites)
{
  // Only the bytes that really left advance the position, so after a short write the next round
  // goes on from the first byte not taken.
  uint64_t written = WriteOut(sent, length);
  sent += written;
  if (!NoteWriteProgress(written))
  {
    stop = true;
    return;
  }
  if (written < length)
  {
    if (m_pLog)
      m_pLog->Printf("Write Err: %d -> %d", static_cast<int>(length), static_cast<int>(written));
    // Eleven short writes are put up with; the twelfth finds the count at 11 and stops the loop.
    if (shortWrites > 10)
      stop = true;
    else
      ++shortWrites;
  }
  emptyWrites = written == 0 ? emptyWrites + 1 : 0;
}

uint64_t CDV_VrimDeviceHpgl::WriteOut(size_t from, size_t length)
{
  uint64_t written = 0;
  const char* bytes = m_strCommands.data() + from;
  // A write that stopped on its way (Cancel, a lost line) still counts the bytes that left: what
  // stays in the commands is what the machine has not been handed, and a cancel finishes the
  // command in progress from there.
  if (m_pPlotFile)
    m_pPlotFile->Write(bytes, length, written);
  else if (m_pPort)
    m_pPort->Write(bytes, length, written);
  return std::min<uint64_t>(written, length);
}

void CDV_VrimDeviceHpgl::FailPlotFile(int64_t error)
{
  // This runs both while the plot file is open, from WritePackets, and after it has been closed,
  // from SendJob. In the second case the name comes from m_pOutputFile and the error from the
  // caller.
  std::string name;
  if (auto* file = dynamic_cast<CDV_VrimDevice_GenericFile*>(m_pPlotFile.get()))
  {
    name = CDV_Path(file->GetFilePath()).GetFileName();
    if (error == 0)
      error = file->GetLastError();
  }
  else if (m_pOutputFile)
    name = m_pOutputFile->GetFileName();
  if (m_pLog)
    m_pLog->Printf("Plot File Not Written");
  FailRun(kVrimDeviceFileNotWritten,
          FillLocalizedString(kVrimStringFileNotWritten,
                              {name, std::strerror(error != 0 ? static_cast<int>(error) : EIO)}));
  // Nothing more goes to the file: the rest of the run ends at its next look at the cancel flag.
  m_strCommands.clear();
}

void CDV_VrimDeviceHpgl::MatchDmplUnits()
{
  // The unit word is changed only when both axes agree: 1000 units per inch turns ECN into EC1,
  // 1016 does the reverse, and any other value leaves the text alone.
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || settings->m_nUnitsPerInchX != settings->m_nUnitsPerInchY)
    return;
  if (settings->m_nUnitsPerInchX == 1000)
    m_strCommands.ReplaceWord("ECN", "EC1");
  else if (settings->m_nUnitsPerInchX == 1016)
    m_strCommands.ReplaceWord("EC1", "ECN");
}

void CDV_VrimDeviceHpgl::WritePackets(bool force, bool second)
{
  // Text formatted aside must never leave; FormatAside takes it out of m_strCommands itself.
  if (m_strCommands.empty() || m_bFormatAside)
    return;
  MatchDmplUnits();
  // A plot file takes the commands as they come: whole, without packets or pauses. A write the
  // file system refuses ends the run at once with its reason; nothing is offered again.
  if (m_pPlotFile)
  {
    // After a failure later text is thrown away, so the buffer does not grow and no second error
    // is raised for the same file.
    if (m_bRunFailed)
    {
      m_strCommands.clear();
      return;
    }
    const uint64_t written = WriteOut(0, m_strCommands.size());
    if (written == m_strCommands.size())
      m_strCommands.clear();
    else
      FailPlotFile(0);
    return;
  }
  if (m_bPacedWrite)
  {
    WritePaced(force, second);
    return;
  }
  // The size is held at 1 or more, because with 0 the loop condition below would stay true for
  // ever.
  const size_t packet = static_cast<size_t>(std::max<int64_t>(1, m_nPacketSize));
  if (!force && m_strCommands.size() < packet)
    return;
  size_t sent = 0;
  int shortWrites = 0;
  int emptyWrites = 0;
  bool stop = false;
  if (!m_bWriteWhole)
  {
    // With 70 bytes pending and packets of 32, two packets leave and 6 bytes stay for the next
    // call; with force those 6 follow at once. A cancel ends the loop between packets, never
    // inside one.
    while (m_strCommands.size() - sent >= packet)
    {
      if (IsCancelled())
        break;
      WriteSpan(packet, sent, stop, shortWrites, emptyWrites);
      if (stop)
        break;
      SleepMs(m_nPacketPauseMs);
    }
  }
  const size_t rest = m_strCommands.size() - sent;
  // The last partial packet goes out only when forced, or as the single write of a device that
  // takes its commands whole.
  if (!stop && rest > 0 && (force || m_bWriteWhole) && !IsCancelled())
  {
    const uint64_t written = WriteOut(sent, rest);
    if (written == rest)
    {
      m_strCommands.clear();
      NoteWriteProgress(written);
      if (m_bWriteWhole)
        SleepMs(m_nPacketPauseMs);
      return;
    }
    if (m_pLog)
      m_pLog->Printf("Write Err: %d -> %d", static_cast<int>(rest), static_cast<int>(written));
    sent += written;
    if (NoteWriteProgress(written))
      SleepMs(m_nPacketPauseMs);
  }
  // Just the sent bytes are removed. What a stop or short write leaves behind stays in front, and
  // SendJob takes a rest at the end of an uncancelled run as an unsent job.
  m_strCommands.EraseFront(sent);
}

void CDV_VrimDeviceHpgl::WritePaced(bool first, bool writeRest)
{
  (void)first;
  // A chunk of 0 would never shorten the text, so at least one byte is written each time.
  const size_t chunk = static_cast<size_t>(std::max<uint64_t>(1, m_nPacedChunk));
  int emptyWrites = 0;
  while (m_strCommands.size() >= chunk)
  {
    if (IsCancelled())
      return;
    uint64_t written = 0;
    // The bytes that left count even when the write stopped on its way.
    if (m_pPort)
      m_pPort->Write(m_strCommands.data(), chunk, written);
    written = std::min<uint64_t>(written, chunk);
    m_nBytesWritten += written;
    if (!NoteWriteProgress(written))
      return;
    SleepMs(m_nPacedPauseMs);
    m_strCommands.EraseFront(written);
    // A port that takes nothing would keep this loop going for ever.
    emptyWrites = written == 0 ? emptyWrites + 1 : 0;
    if (emptyWrites >= kStalledWrites)
    {
      if (m_pLog)
        m_pLog->Printf("Write Err: %d -> %d", static_cast<int>(chunk), 0);
      break;
    }
  }
  if (!m_strCommands.empty() && writeRest && emptyWrites < kStalledWrites && !IsCancelled())
  {
    uint64_t written = 0;
    const size_t rest = m_strCommands.size();
    if (!m_pPort || !m_pPort->Write(m_strCommands.data(), rest, written))
      written = 0;
    m_strCommands.EraseFront(std::min<uint64_t>(written, rest));
    NoteWriteProgress(written);
  }
  // The pause grows from call to call: with a base of 10 and an exponent of 0 it is 10 + 1 = 11
  // ms, and each call adds 0.01 to the exponent. Once the pause reaches 51 ms the exponent goes
  // back to 0, so the growth starts again.
  const double pause = static_cast<double>(m_nPacedBaseMs) + std::pow(m_dPacedGrowth, m_dPacedExponent);
  m_nPacedPauseMs = static_cast<uint64_t>(pause);
  if (m_nPacedPauseMs >= 51)
    m_dPacedExponent = 0.0;
  else
    m_dPacedExponent += 0.01;
}

// ---------------------------------------------------------------- building

CDV_VrimCommandBuilderBase* CDV_VrimDeviceHpgl::CreateCommandBuilder()
{
  return new CDV_VrimHpglCommandBuilder(GetSettings());
}

CDV_VrimHpglCommandList* CDV_VrimDeviceHpgl::GetCommandList() const
{
  // A derived device that creates another kind of builder gets null here, and SendCommands then
  // walks no records.
  auto* builder = dynamic_cast<CDV_VrimHpglCommandBuilder*>(m_pBuilder);
  return builder ? &builder->m_List : nullptr;
}

namespace {

// Whether the next entry of the job list joins the job before it into one command list.
bool JoinsPrevious(const CDV_VrimCutJob* previous, const CDV_VrimCutJob* next)
{
  // Jobs join only when both are chained and of the same type. Colours are compared only when both
  // are colour jobs, so a colour job may join one without colour.
  if (!previous || !next || next->m_nJobType != previous->m_nJobType)
    return false;
  if ((previous->m_nFlags & JOB_CHAINED) == 0 || (next->m_nFlags & JOB_CHAINED) == 0)
    return false;
  if (previous->IsColorJob() && next->IsColorJob() && !(previous->m_Color == next->m_Color))
    return false;
  return true;
}

}  // namespace

int64_t CDV_VrimDeviceHpgl::BuildCmds(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  if (!m_pBuilder)
    m_pBuilder = CreateCommandBuilder();
  if (!m_pBuilder)
    return 0;
  CDV_VrimCutterSettings* settings = GetSettings();
  m_pBuilder->Reset();
  m_pBuilder->m_bSwitch2 = 0;
  m_pBuilder->SetMaterialPreset(m_pCutter ? m_pCutter->GetCurrentMaterialPreset() : nullptr);
  m_pBuilder->Begin();
  // The path count is taken as a difference, so m_nPathsBuilt covers this build alone even if the
  // builder's counter does not start at 0.
  const int64_t pathsBefore = m_pBuilder->m_nPathsEmitted;
  if (m_pJob && document)
  {
    CDV_TransportLog* log = m_pJobList ? m_pJobList->GetLog() : nullptr;
    if (log)
      log->Printf("BuildCmds");
    CDV_VrimCutterJobAdapter adapter(m_pCutter);
    // Chained jobs are added to the same command list one after another; the loop ends at the
    // first job that does not join its predecessor.
    for (CDV_VrimCutJob* job = m_pJob; job;)
    {
      if (m_bHonourBlackout || (settings && settings->m_bNoToolSelect))
        m_pBuilder->m_bSwitch1 = 0;
      CDV_VrimCutObjectSorter sorter(document, &adapter);
      sorter.SetLog(log);
      std::vector<CDV_VrimObject*> objects;
      CollectJobObjects(job, objects);
      if (log)
      {
        log->Printf("job objs %d", static_cast<int>(job->m_vObjects.size()));
        log->Printf("job type: %d", static_cast<int>(job->m_nJobType));
        log->Printf("job tool: holder %d", static_cast<int>(job->GetToolData(0).m_nKind));
        log->Printf("job tiles %d", static_cast<int>(job->m_bTile));
        log->Printf("cutcolor: %d", job->IsColorJob() ? 1 : 0);
        log->Printf("getobj %d", static_cast<int>(objects.size()));
      }
      sorter.AddObjects(objects, false);
      if (settings)
        settings->m_bJobPending = false;
      PrepareSheet();
      sorter.Sort(document->m_cutOrderSettings);
      sorter.EmitCommands(&adapter, m_pBuilder);
      CDV_VrimCutJob* next = m_pJobList ? m_pJobList->GetNextJob(job) : nullptr;
      job = JoinsPrevious(job, next) ? next : nullptr;
    }
    m_nPathsBuilt = m_pBuilder->m_nPathsEmitted - pathsBefore;
  }
  // The speeds and pressure start from the first tool, so they are set before the list's own tool
  // records are met. Without a tool record the former values stay.
  if (CDV_VrimCutterSettingsToolData* first = CDV_VrimCutJobToolData::RecordOf(m_pBuilder->GetFirstToolData()))
  {
    m_nUpSpeed = first->m_nUpSpeed;
    m_nCutSpeed = first->m_nSpeed;
    m_nPressure = first->m_nPressure;
  }
  MirrorCommands();
  ComputeOrigin();
  // sendList counts one step for each record in each copy: 2 rows of 3 copies with 50 commands
  // give a range of 300.
  if (progress)
    progress->SetProgressRange(0, m_nCopiesPerRow * m_nCopyRows * m_pBuilder->GetCommandCount());
  return m_pBuilder->GetCommandCount();
}

const CDV_VrimCutMaterialPreset* CDV_VrimDeviceHpgl::UpdateMaterialPreset(CDV_VrimObject* object)
{
  (void)object;
  if (!m_pCutter)
    return nullptr;
  // Objects carry their preset through their job's tool data; the job's preset stands for it.
  const CDV_VrimCutMaterialPreset* preset = m_pCutter->GetCurrentMaterialPreset();
  // The comparison is by pointer, so values changed inside the same preset object are not applied
  // again. A null preset is remembered too, and the next real one is then applied even if it was
  // in force before.
  if (preset && preset != m_pCurrentPreset)
    ApplyMaterialPreset(preset);
  m_pCurrentPreset = preset;
  return preset;
}

void CDV_VrimDeviceHpgl::ApplyMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
  if (!preset)
    return;
  m_nUpSpeed = preset->m_nMoveSpeed;
  m_nCutSpeed = preset->m_nSpeed;
  m_nPressure = preset->m_nPressure;
  m_nScorePressure = preset->m_nSecondPressure;
}

namespace {

bool IsTurned(const CDV_VrimDocument* document)
{
  // A missing document counts as not turned, so callers need no test of their own.
  return document && document->m_nOrientation == kVrimOrientationVertical;
}

}  // namespace

void CDV_VrimDeviceHpgl::ComputeMarkSegments(CDV_VrimRegMarksBase* marks)
{
  // One column and one row are set before the early returns, so SendJob's segment loops run once
  // even without marks, cutter or document.
  m_nSegmentColumns = m_nSegmentRows = 1;
  if (!marks || !m_pCutter || !m_pDocument)
    return;
  double matH = 0, matW = 0;
  m_pDocument->GetMatHeightAndWidth(&matH, &matW);
  const double mx = m_pCutter->DocumentToDeviceX(matH * kVrimDesignUnitsPerInch);
  const double my = m_pCutter->DocumentToDeviceY(matW * kVrimDesignUnitsPerInch);
  m_dSegmentArea = {0.0, 0.0, mx, my};
  m_bSegmented = false;
  // Without registration marks the whole mat remains the single segment, and m_bSegmented is
  // already false.
  if (!m_bUseRegMarks)
    return;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  auto X = [&](double inches) { return m_pCutter->DocumentToDeviceX(inches * kVrimDesignUnitsPerInch); };
  auto Y = [&](double inches) { return m_pCutter->DocumentToDeviceY(inches * kVrimDesignUnitsPerInch); };
  const bool turned = IsTurned(m_pDocument);
  // When the sheet is not turned, device x runs against the document's y. With a mat of 12000, a
  // top of 1000 and a bottom of 9000, x goes from 3000 to 11000, while the document's left and
  // right become the y limits.
  if (turned)
    m_dMarkArea = {X(left), Y(top), X(right), Y(bottom)};
  else
    m_dMarkArea = {mx - X(bottom), Y(left), mx - X(top), Y(right)};
  m_dSegmentArea = m_dMarkArea;
  if (marks->UsesSegmentsX() || marks->UsesSegmentsY())
  {
    m_bSegmented = true;
    // Segment lengths are given in millimetres; dividing by 25.4 makes them inches, which X and Y
    // turn into device units. An axis without segments gets step 0.
    m_dSegmentStepX = marks->UsesSegmentsX() ? X(marks->GetSegmentX() / 25.4) : 0.0;
    m_dSegmentStepY = marks->UsesSegmentsY() ? Y(marks->GetSegmentY() / 25.4) : 0.0;
    const int64_t alongX = marks->GetSegmentCountX();
    const int64_t alongY = marks->GetSegmentCountY();
    // The counts change places with the orientation, because columns and rows are counted along
    // the device axes.
    m_nSegmentColumns = turned ? alongX : alongY;
    m_nSegmentRows = turned ? alongY : alongX;
    // The first segment lies at the far end. For y from 0 to 10000 and a step of 4000 it covers
    // 6000 to 10000; SendJob then goes down to 2000 to 6000 and at last 0 to 2000, held at the
    // area's edge.
    if (marks->UsesSegmentsY())
      m_dSegmentArea.y0 = std::max(m_dMarkArea.y0, m_dMarkArea.y1 - m_dSegmentStepY);
    if (marks->UsesSegmentsX())
      m_dSegmentArea.x0 = std::max(m_dMarkArea.x0, m_dMarkArea.x1 - m_dSegmentStepX);
  }
}

int64_t CDV_VrimDeviceHpgl::ComputeTiling(CDV_VrimRegMarksBase* marks)
{
  if (!m_pDocument || !m_pDocument->IsTilingOn() || !m_pCutter)
  {
    m_nTileCount = 1;
    return m_nTileCount;
  }
  const double T = m_pCutter->DocumentToDeviceY(m_pDocument->m_dTileLength * kVrimDesignUnitsPerInch);
  m_dTileStep = T;
  TDV_DeviceRect r;
  GetJobBounds(r);
  double a, b, c, d;
  const bool turned = IsTurned(m_pDocument);
  // a and b are the extent along the tiling direction, c and d the extent across it. The branch
  // without a turn mirrors the second pair at the mat's edge.
  if (turned)
  {
    a = r.y0, b = r.y1, c = r.x0, d = r.x1;
  }
  else
  {
    double matH = 0, matW = 0;
    m_pDocument->GetMatHeightAndWidth(&matH, &matW);
    const double M = m_pCutter->DocumentToDeviceX(matH * kVrimDesignUnitsPerInch);
    a = r.x0, b = r.x1, c = M - r.y1, d = M - r.y0;
  }
  const double gap1 = m_pJobList ? m_pCutter->DocumentToDeviceX(m_pJobList->m_dCopiesGapAlongWidth * kVrimDesignUnitsPerInch) : 0.0;
  const double gap2 = m_pJobList ? m_pCutter->DocumentToDeviceY(m_pJobList->m_dCopiesGapAlongHeight * kVrimDesignUnitsPerInch) : 0.0;
  // Each copy takes its own size plus one gap: a length of 1000 with a gap of 100 in 3 rows makes
  // F 3300. E is the same for the copies side by side.
  const double E = (std::fabs(d - c) + gap1) * static_cast<double>(m_nCopiesPerRow);
  double F = (std::fabs(b - a) + gap2) * static_cast<double>(m_nCopyRows);
  const bool markSegments = m_bUseRegMarks && marks && m_bSegmented;
  if (markSegments)
  {
    double left = 0, top = 0, right = 0, bottom = 0;
    marks->GetMarkedArea(left, top, right, bottom);
    const double extent = turned ? bottom - top : right - left;
    F = std::max(F, m_pCutter->DocumentToDeviceY(extent * kVrimDesignUnitsPerInch));
  }
  // The full width E is added on both sides, which leaves room whichever way the copies step.
  m_dTileLeft = c - static_cast<double>(m_nOriginY) - E;
  m_dTileRight = d - static_cast<double>(m_nOriginY) + E;
  m_dTileTop = markSegments ? m_dSegmentArea.y1 : b - static_cast<double>(m_nOriginX);
  m_dTileBottom = m_dTileTop - T;
  m_bTiled = true;
  // The division drops the remainder, and the check below adds a tile for it: 2500 over 1000 gives
  // 2, then 3. The remainder is taken from whole device units, so a tiny fraction left by the
  // arithmetic adds no empty tile.
  m_nTileCount = T > 0 ? static_cast<int64_t>(F / T) : 1;
  const int64_t fi = RoundDeviceUnits(F), ti = RoundDeviceUnits(T);
  if (ti != 0 && fi % ti != 0)
    ++m_nTileCount;
  return m_nTileCount;
}

// ---------------------------------------------------------------- the run

void CDV_VrimDeviceHpgl::NextCopy(int64_t axis, int64_t stepX, int64_t stepY)
{
  // Axis kind 4 steps along y and kind 2 along x. With any other kind the offsets stay and the
  // copies fall on the same place.
  if (axis == 4)
    m_nCopyOffsetY += stepY;
  else if (axis == 2)
    m_nCopyOffsetX += stepX;
}

void CDV_VrimDeviceHpgl::NextCopyRow(int64_t axis, int64_t& stepX, int64_t& stepY)
{
  // Back by one step, one step along the other axis, and the next row runs the other way.
  if (axis == 4)
  {
    // The step back is needed because NextCopy also ran after the last copy. With a step of 100
    // and three copies the offsets are 0, 100, 200 and then 300; the next row starts at 200 and
    // runs back to 0.
    m_nCopyOffsetY -= stepY;
    m_nCopyOffsetX += stepX;
    stepY = -stepY;
  }
  else if (axis == 2)
  {
    m_nCopyOffsetX -= stepX;
    m_nCopyOffsetY += stepY;
    stepX = -stepX;
  }
}

bool CDV_VrimDeviceHpgl::OpenForTest(CDV_VrimDocument* document)
{
  m_pDocument = document;
  m_pCutter = FindCurrentCutter();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pCutter || !settings)
    return false;
  if (!m_pPort || !FindDevice() || !m_pPort->Open(settings->m_SerialLine))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  m_bPortOpen = true;
  return true;
}

void CDV_VrimDeviceHpgl::BeginMarkSearch()
{
  // The stored home and the earlier calibration are dropped first, so a new search does not build
  // on the result of the last one. AfterCut reads this home position.
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nHomeX = settings->m_nHomeY = 0;
  ResetCutCalibrationTransform();
}

void CDV_VrimDeviceHpgl::WaitForMarkSearch()
{
  // Fifty waits of 50 ms make 2500 ms in all; no reply is read here.
  for (int i = 0; i < 50; ++i)
    SleepMs(50);
}

void CDV_VrimDeviceHpgl::CrossAround(int64_t x, int64_t y, int64_t backX, int64_t backY)
{
  // Each arm is 400 units long and centred on (x, y). The pen is up between the strokes and on the
  // way to the return point, which may differ from the centre.
  MoveTo(x - 200, y);
  LineTo(x + 200, y);
  MoveTo(x, y - 200);
  LineTo(x, y + 200);
  MoveTo(backX, backY);
  Flush();
}

void CDV_VrimDeviceHpgl::CopyTransports()
{
  if (!m_pPort)
    return;
  m_pNetTransport = m_pPort->GetNetworkTransport();
  m_pPrinterTransport = m_pPort->GetPrinterQueueTransport();
}

bool CDV_VrimDeviceHpgl::OpenPlotFile()
{
  if (!m_pOutputFile)
    return false;
  CDV_Path file(*m_pOutputFile);
  // One of several jobs written to the run's file goes beside it under the job's name; a file
  // of its own that the runner named is kept.
  if (m_pJob && m_pJobList && (m_pJobList->GetPrevJob(m_pJob) || m_pJobList->GetNextJob(m_pJob)) &&
      IsRunOutputFile(file))
  {
    std::string name = file.GetFileName(2);
    name += "_";
    // The extension is added here: a dot in the job's name is not the start of an extension.
    name += MakeFileNamePart(m_pJob->m_strName.GetBuffer());
    name += ".plt";
    file.ReplaceFileName(name.c_str());
  }
  else
    file.SetExtension(".plt");
  // A plot file still open from before is finished first, since the same member will hold the new
  // one.
  ClosePlotFile();
  // A run that writes nothing (no cut path) leaves no plot file.
  auto transport = std::make_unique<CDV_VrimDevice_GenericFile>(nullptr);
  // The transport is kept locally until it has opened, so m_pPlotFile never points to a file that
  // cannot be written.
  if (!transport->OpenFile(file.GetPathString(), false))
  {
    FailRun(kVrimDeviceFileNotWritten,
            FillLocalizedString(
                kVrimStringFileNotWritten,
                {file.GetFileName(),
                 std::strerror(transport->GetLastError() != 0 ? static_cast<int>(transport->GetLastError()) : EIO)}));
    return false;
  }
  m_pPlotFile = std::move(transport);
  return true;
}

void CDV_VrimDeviceHpgl::FinishRun()
{
  // A failed run has nothing left to finish; a cancelled one still pauses (the cut runner's stop
  // ends that pause at once).
  if (m_bRunFailed)
    return;
  // The pause lets a machine finish; a plot file is done once it is written.
  if (!m_pPlotFile)
    SleepMs(m_nEndPauseMs);
  // The cancel state is read after the pause because a cancel may have come during it.
  if (IsCancelled())
    return;
  if (m_pPort && m_pPort->IsSerialLine() && m_pProgress && !m_pPlotFile)
  {
    // The job is on the machine only once its bytes have left the line; a line that goes
    // meanwhile, or stops taking them, ends the run with what had left.
    if (!m_strCommands.empty() || !DrainLine())
      return;
    WaitUntilUserDone();
  }
}

bool CDV_VrimDeviceHpgl::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  if (m_pLog)
  {
    if (CDV_VrimCutter* cutter = FindCurrentCutter())
    {
      char name[96];
      std::snprintf(name, sizeof name, "VRIM_%s.txt", cutter->GetDisplayNameMember().GetBuffer());
      OpenDeviceLog(name);
    }
  }
  if (!CDV_VrimDevice::SendJob(run, progress))
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return false;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  const bool toFile = m_pOutputFile != nullptr;
  std::unique_ptr<CDV_Path> keptOutput;
  if (toFile)
  {
    // Opening a plot file can change the output name. When another job follows, the run's own name
    // is kept here and put back at the end, so the next name is not built on this one.
    if (m_pJobList && m_pJobList->GetNextJob(m_pJob))
      keptOutput = std::make_unique<CDV_Path>(*m_pOutputFile);
    if (!OpenPlotFile())
    {
      if (!m_bRunFailed)
        m_nLastError = kVrimDeviceNothingToCut;
      return false;
    }
  }
  else if (!m_bPortOpen && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }

  for (m_nSheet = 0; m_nSheet < GetSheetCount(); ++m_nSheet)
  {
    BuildCmds(m_pDocument, progress);
    // A sheet whose build holds no path would send the machine its header and trailer alone.
    if (m_nPathsBuilt == 0)
    {
      if (m_pLog)
        m_pLog->Printf("Nothing To Send");
      m_nLastError = kVrimDeviceNoShapeToSend;
      return false;
    }
    if (!toFile)
    {
      // A port that is already open, from Connect or from the sheet before, is reopened instead of
      // opened a second time.
      if (m_bPortOpen)
        m_pPort->Reopen(settings->m_SerialLine);
      else if (!m_pPort || !m_pPort->Open(settings->m_SerialLine))
      {
        if (m_pLog)
          m_pLog->Printf("Open Device Failed");
        m_nLastError = kVrimDeviceNotFound;
        return false;
      }
      else
        m_bPortOpen = true;
    }
    // The port is open by now, so this failure has to close it, unlike the ones above.
    if (!CheckReady())
    {
      m_nLastError = kVrimDeviceNotReady;
      Close();
      return false;
    }
    OnPortOpened();
    CopyTransports();
    ConfigureTransfer();
    CDV_VrimRegMarksBase* marks = settings->GetRegMarks();
    // The segments must be computed before the tiles: ComputeTiling reads m_bSegmented and takes
    // the top of its first tile from m_dSegmentArea.
    ComputeMarkSegments(marks);
    ComputeTiling(marks);

    // With registration marks each copy needs its own scan, header and sending, so the copies are
    // counted here and SendCommands sets its own counts to 1. Without marks it is the other way
    // round, and SendCommands makes all copies after one header.
    const int64_t rows = m_bUseRegMarks ? m_nCopyRows : 1;
    const int64_t perRow = m_bUseRegMarks ? m_nCopiesPerRow : 1;
    const int64_t savedOriginX = m_nOriginX, savedOriginY = m_nOriginY;
    m_nCopyOffsetX = m_nCopyOffsetY = 0;
    m_bSegmentTiles = false;
    m_nSegmentTileCount = 1;
    m_dSegmentTileLength = 0.0;
    m_nSegmentRow = m_nSegmentColumn = 0;
    if (!BeginJob())
      return false;
    const int64_t axis = settings->GetCopiesAxisKind();
    int64_t stepX = m_nCopyStepX, stepY = m_nCopyStepY;
    for (int64_t row = 0; row < rows; ++row)
    {
      for (int64_t copy = 0; copy < perRow; ++copy)
      {
        // The columns move the x limits along, so each row of segments has to start again from the
        // limits kept here.
        const double areaX0 = m_dSegmentArea.x0, areaX1 = m_dSegmentArea.x1;
        for (m_nSegmentRow = 0; m_nSegmentRow < m_nSegmentRows; ++m_nSegmentRow)
        {
          m_dSegmentArea.x0 = areaX0;
          m_dSegmentArea.x1 = areaX1;
          for (m_nSegmentColumn = 0; m_nSegmentColumn < m_nSegmentColumns && !m_bRunFailed; ++m_nSegmentColumn)
          {
            if (m_bSegmented)
            {
              // AfterCut sets the origin to 0 at the end of each SendCommands, so the sheet's
              // origin is put back before the next segment.
              m_nOriginX = savedOriginX;
              m_nOriginY = savedOriginY;
            }
            if (!ScanRegMarks(progress))
            {
              m_nLastError = kVrimDeviceMarksNotRead;
              return false;
            }
            // An error that a derived BuildHeader has set is kept; only a plain false becomes
            // "nothing to cut".
            if (!BuildHeader())
            {
              if (m_nLastError == kVrimDeviceOk)
                m_nLastError = kVrimDeviceNothingToCut;
              return false;
            }
            AppendJobSettings();
            Flush();
            SendJobSetup();
            BeforeSendCommands(progress);
            if (progress)
            {
              if (toFile)
                progress->SetStatus(kVrimStatusWritingFile);
              else
              {
                progress->SetStatus(kVrimStatusTransferStarts);
                progress->SetCanCancel(true);
              }
            }
            SendCommands(progress);
            if (m_bSegmented)
            {
              // The next column ends where this one began. The saved head position moves back by
              // the same step, and SendCommands adds it to the origin of the next segment; the
              // device's y follows the segment step in x.
              m_dSegmentArea.x1 = m_dSegmentArea.x0;
              m_dSegmentArea.x0 = std::max(m_dMarkArea.x0, m_dSegmentArea.x0 - m_dSegmentStepX);
              if (m_bUseRegMarks)
                m_nSavedY -= static_cast<int64_t>(m_dSegmentStepX);
            }
            SubmitOutput();
          }
          if (m_bSegmented)
          {
            // The same step for the rows, this time with the saved x following the segment step in
            // y.
            m_dSegmentArea.y1 = m_dSegmentArea.y0;
            m_dSegmentArea.y0 = std::max(m_dMarkArea.y0, m_dSegmentArea.y0 - m_dSegmentStepY);
            if (m_bUseRegMarks)
              m_nSavedX -= static_cast<int64_t>(m_dSegmentStepY);
          }
        }
        NextCopy(axis, stepX, stepY);
      }
      NextCopyRow(axis, stepX, stepY);
    }
    EndJob();
  }
  FinishRun();
  // Bytes the port never took mean that the machine did not get the whole job; a plot file that
  // could not take them all (a full disk) or be put in place does not hold it either, and the
  // old file stays. The job counts as sent only once its bytes have left the port.
  const bool toPlotFile = m_pPlotFile != nullptr;
  // The progress object is asked directly because IsCancelled() can also be true after a failed
  // run, and only a cancel by the user may abandon the file.
  const bool userCancelled = m_pProgress && m_pProgress->IsCancelled();
  const bool unsent = !toPlotFile && !m_strCommands.empty() && !IsCancelled();
  if (!toPlotFile && !unsent && !userCancelled)
    DrainLine();
  // A plot file the user cancelled is not put in place: the folder keeps what it had, as the
  // message "The cut was cancelled." says.
  if (toPlotFile && userCancelled)
    if (auto* file = dynamic_cast<CDV_VrimDevice_GenericFile*>(m_pPlotFile.get()))
      file->Abandon();
  // Closing may be the step that fails, and it drops the file object, so the error is collected
  // here and handed to FailPlotFile.
  int64_t closeError = 0;
  const bool placed = ClosePlotFile(&closeError);
  if (toPlotFile && !m_bRunFailed && (!m_strCommands.empty() || !placed))
    FailPlotFile(closeError);
  if (unsent && !m_bRunFailed)
  {
    if (m_pLog)
      m_pLog->Printf("Unsent Bytes: %d", static_cast<int>(m_strCommands.size()));
    m_nLastError = kVrimDeviceNotFound;
  }
  Close();
  if (keptOutput)
    SetOutputFile(keptOutput.get());
  // A cancel does not make unsent true, so a cancelled run that has not failed still returns true.
  return !unsent && !m_bRunFailed;
}

// ---------------------------------------------------------------- sending the command list

bool CDV_VrimDeviceHpgl::IsInRange(int64_t x, int64_t y, int kind, double a, double b, double c, double d)
{
  const double px = static_cast<double>(x), py = static_cast<double>(y);
  // b is the upper and d the lower x limit, and a point on a limit is inside. For origin kind 2, a
  // is the lower y limit and c the upper; for the other kinds they change places, so a = 100 and c
  // = 0 accept y from 0 to 100.
  if (px < d || px > b)
    return false;
  if (kind == 2)
    return a <= py && py <= c;
  return c <= py && py <= a;
}

namespace {

struct TDV_BandEdge
{
  double x0, y0, x1, y1;
};

// The four edges of a band (a, b, c, d as IsInRange takes them): the two x limits first, then
// the two y limits.
void BandEdges(const double band[4], TDV_BandEdge edges[4])
{
  edges[0] = {band[1], band[0], band[1], band[2]};
  edges[1] = {band[3], band[0], band[3], band[2]};
  edges[2] = {band[3], band[0], band[1], band[0]};
  edges[3] = {band[3], band[2], band[1], band[2]};
}

// The crossings of a segment with the band's edges, nearest to its start first (at most two
// distinct points).
int BandCrossings(const double band[4], double x0, double y0, double x1, double y1, double out[2][2])
{
  TDV_BandEdge edges[4];
  BandEdges(band, edges);
  int n = 0;
  for (const TDV_BandEdge& e : edges)
  {
    double ix = 0, iy = 0;
    if (IntersectSegments(ix, iy, false, x0, y0, x1, y1, e.x0, e.y0, e.x1, e.y1) != 1)
      continue;
    bool seen = false;
    // A path through a corner meets two edges in one point. Counting it twice would fill both
    // places and leave no room for the real second crossing.
    for (int i = 0; i < n; ++i)
      seen = seen || (std::fabs(out[i][0] - ix) < 1e-9 && std::fabs(out[i][1] - iy) < 1e-9);
    if (seen || n == 2)
      continue;
    out[n][0] = ix;
    out[n][1] = iy;
    ++n;
  }
  if (n == 2)
  {
    // The order matters to SendCutPath: out[0] has to be where the segment enters a band it passes
    // through, and out[1] where it leaves.
    const double d0 = std::hypot(out[0][0] - x0, out[0][1] - y0);
    const double d1 = std::hypot(out[1][0] - x0, out[1][1] - y0);
    if (d1 < d0)
    {
      std::swap(out[0][0], out[1][0]);
      std::swap(out[0][1], out[1][1]);
    }
  }
  return n;
}

}  // namespace

void CDV_VrimDeviceHpgl::SendCutPath(const CDV_VrimCommandPoints& points, bool banded, int kind, const double band[4],
                                     int64_t passes, int64_t& sentUp, int64_t& sentCut, int64_t& sentPressure,
                                     int64_t inUp, int64_t inCut, int64_t inPressure)
{
  if (points.empty())
    return;
  // Speed and pressure go out only when they differ from what was last sent. The sent values live
  // in sendList and start at 0, so each copy and band normally states them anew with its first
  // path.
  if (inUp != sentUp || inCut != sentCut || inPressure != sentPressure)
  {
    SetSpeedPressure(inUp, inCut, inPressure, 0xffff);
    Flush();
    sentUp = inUp, sentCut = inCut, sentPressure = inPressure;
  }
  // Only a point marked as a pass start changes the depth; its index tells which of the passes
  // begins.
  auto depth = [&](const CDV_VrimCommandPoint& p) {
    if (p.IsPassStart())
      ApplyPassDepth(m_pPassTool, p.index, passes);
  };
  // A pierce is a move followed by a line to the same point, which LineTo lets through only while
  // m_bPierce is set.
  auto moveTo = [&](int64_t x, int64_t y) {
    JobMoveTo(x, y);
    if (m_bPierce)
      JobLineTo(x, y);
  };
  int64_t px = RoundDeviceUnits(points[0].x), py = RoundDeviceUnits(points[0].y);
  ApplyOffsets(px, py);
  // inside tells whether the pen is in the band after the last point. A path that starts outside
  // sends nothing until a segment reaches the band.
  bool inside = true;
  if (!banded)
  {
    depth(points[0]);
    moveTo(px, py);
  }
  else if (IsInRange(px, py, kind, band[0], band[1], band[2], band[3]))
  {
    // The depth of the first pass is set before the point's own, so it is right even if the point
    // is not marked as a pass start.
    ApplyPassDepth(m_pPassTool, 1, passes);
    depth(points[0]);
    moveTo(px, py);
  }
  else
    inside = false;
  if (m_bHonourBlackout)
    LaserOn(false);
  for (size_t i = 1; i < points.size(); ++i)
  {
    if (IsCancelled())
      break;
    int64_t x = RoundDeviceUnits(points[i].x), y = RoundDeviceUnits(points[i].y);
    ApplyOffsets(x, y);
    if (!banded)
    {
      if (m_bPierce)
        JobMoveTo(x, y);
      JobLineTo(x, y);
    }
    else
    {
      double cross[2][2];
      // For a band with x from 0 to 100, the segment from (-50, 10) to (50, 10) gives a move to
      // (0, 10) and a line to (50, 10). The next one to (150, 10) is cut short by a line to (100,
      // 10), and the path is outside from then on.
      const bool pointInside = IsInRange(x, y, kind, band[0], band[1], band[2], band[3]);
      const int n = BandCrossings(band, static_cast<double>(px), static_cast<double>(py), static_cast<double>(x),
                                  static_cast<double>(y), cross);
      if (pointInside)
      {
        if (!inside)
        {
          int64_t ex = x, ey = y;
          if (n > 0)
          {
            // On the way in, the crossing nearest to the inner point is taken. Without one, the
            // path starts at the point itself.
            ex = RoundDeviceUnits(cross[n - 1][0]);
            ey = RoundDeviceUnits(cross[n - 1][1]);
          }
          depth(points[i]);
          moveTo(ex, ey);
          inside = true;
        }
        if (m_bPierce)
          JobMoveTo(x, y);
        JobLineTo(x, y);
      }
      else if (inside)
      {
        int64_t ex = x, ey = y;
        if (n > 0)
        {
          // On the way out, the crossing nearest to the last inner point is taken, so the line
          // stops at the first limit it meets.
          ex = RoundDeviceUnits(cross[0][0]);
          ey = RoundDeviceUnits(cross[0][1]);
        }
        if (m_bPierce)
          JobMoveTo(ex, ey);
        JobLineTo(ex, ey);
        inside = false;
      }
      else if (n == 2)
      {
        // Both ends lie outside but the segment passes through the band, so only the piece between
        // the two crossings is drawn and the path remains outside.
        moveTo(RoundDeviceUnits(cross[0][0]), RoundDeviceUnits(cross[0][1]));
        JobLineTo(RoundDeviceUnits(cross[1][0]), RoundDeviceUnits(cross[1][1]));
      }
      else if (n == 1)
      {
        moveTo(RoundDeviceUnits(cross[0][0]), RoundDeviceUnits(cross[0][1]));
        inside = true;
      }
    }
    // The full point is kept, not the clipped one; otherwise the next crossings would be computed
    // from a wrong start.
    px = x;
    py = y;
  }
  if (m_bHonourBlackout)
  {
    // With the count at 0, a dialect with running polylines begins the next path with its
    // first-line form.
    m_nLinesSinceMove = 0;
    LaserOff();
  }
}

bool CDV_VrimDeviceHpgl::SendCommands(CDV_VrimProgress* progress)
{
  // SendCommands runs once for each segment or copy, so the reason of a run that has already
  // failed must not be overwritten.
  if (!m_bRunFailed)
    m_nLastError = kVrimDeviceOk;
  m_nLastSentX = m_nLastSentY = 0;
  m_JobPen = {};
  m_bSending = true;
  m_bPenUp = false;
  const int kind = m_pCutter ? m_pCutter->GetOriginKind() : 0;
  auto cancelled = [&] { return IsCancelled() || (progress && progress->IsCancelled()); };

  // Ready-made commands take the place of the whole list: no bands, copies or after-cut move
  // follow. Each is flushed on its own because Assign replaces the text before it.
  if (m_pRemoteCommands)
  {
    for (const std::string& command : m_pRemoteCommands->m_vCommands)
    {
      if (cancelled())
        break;
      m_strCommands.Assign(command.c_str());
      Flush();
    }
    SleepMs(2000);
    return m_nLastError == kVrimDeviceOk;
  }

  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t axis = settings ? settings->GetCopiesAxisKind() : 0;
  int64_t rows = m_nCopyRows, perRow = m_nCopiesPerRow;
  if (m_bUseRegMarks)
  {
    // The position saved by Finish or by the last segment is added to the origin, so the cut is
    // placed relative to where the head was left.
    m_nOriginX += m_nSavedX;
    m_nOriginY += m_nSavedY;
    rows = perRow = 1;
  }

  // The band limits.
  auto flip = [&](double x, double y, double& fx, double& fy) {
    fx = static_cast<double>(static_cast<int64_t>(x));
    fy = static_cast<double>(static_cast<int64_t>(y));
    if (m_pCutter)
      m_pCutter->FlipOrigin(fx, fy);
  };
  // The band is held as IsInRange wants it: b[1] is the upper and b[3] the lower x limit, b[0] and
  // b[2] are the y limits. E is the far x end of the segment, without the origin.
  double b[4];
  double E = 0.0;
  if (!m_bTiled || (m_bUseRegMarks && m_bSegmented))
  {
    double ax, ay, bx, by;
    flip(m_dSegmentArea.x0, m_dSegmentArea.y0, ax, ay);
    flip(m_dSegmentArea.x1, m_dSegmentArea.y1, bx, by);
    b[0] = static_cast<double>(RoundDeviceUnits(ay) + m_nOriginY);
    b[1] = static_cast<double>(RoundDeviceUnits(ax) + m_nOriginX);
    b[2] = static_cast<double>(RoundDeviceUnits(by) + m_nOriginY);
    b[3] = static_cast<double>(RoundDeviceUnits(bx) + m_nOriginX);
    E = static_cast<double>(RoundDeviceUnits(ax));
    // With tiles the band starts at the low end and is one tile long; the loop below moves it on.
    if (m_bTiled)
      b[1] = b[3] + m_dTileStep;
  }
  else
  {
    double ax, ay, bx, by;
    flip(m_dTileLeft, m_dTileBottom, ax, ay);
    flip(m_dTileRight, m_dTileTop, bx, by);
    b[0] = static_cast<double>(RoundDeviceUnits(ay));
    b[1] = static_cast<double>(RoundDeviceUnits(ax));
    b[2] = static_cast<double>(RoundDeviceUnits(by));
    b[3] = static_cast<double>(RoundDeviceUnits(bx));
  }
  const bool banded = m_bTiled || m_bSegmented;
  const bool markBands = m_bTiled && m_bUseRegMarks && m_bSegmented;
  CDV_VrimHpglCommandList* list = GetCommandList();

  auto sendList = [&](const double band[4]) {
    // These values start fresh with each copy and band, so no pierce, blackout or pass count is
    // carried over from the end of the list before. Tool -1 makes the first tool record count as a
    // change.
    m_bPierce = false;
    int64_t passes = 1, toolSent = -1;
    int64_t sentUp = 0, sentCut = 0, sentPressure = 0, inUp = 0, inCut = 0, inPressure = 0;
    bool blackout = false;
    if (!list)
      return;
    for (CDV_VrimCommandBase* record : list->GetRecords())
    {
      if (cancelled())
        break;
      switch (record->Kind())
      {
        case CDV_VrimCommandKind::CutPath:
          if (!blackout)
          {
            auto* path = static_cast<CDV_VrimHpglCommandCutPath*>(record);
            SendCutPath(path->m_vOutput, banded, kind, band, passes, sentUp, sentCut, sentPressure, inUp, inCut,
                        inPressure);
          }
          break;
        case CDV_VrimCommandKind::CutLine:
        {
          auto* line = static_cast<CDV_VrimHpglCommandCutLine*>(record);
          int64_t x = RoundDeviceUnits(line->m_dX1), y = RoundDeviceUnits(line->m_dY1);
          ApplyOffsets(x, y);
          JobLineTo(x, y);
          break;
        }
        case CDV_VrimCommandKind::CutCurve:
        {
          auto* curve = static_cast<CDV_VrimHpglCommandCutCurve*>(record);
          CDV_VrimCommandPoints single;
          const CDV_VrimCommandPoints* points = &curve->m_vFlattened;
          // A curve that has not been flattened is drawn as one straight line to its end point.
          if (points->empty())
          {
            single.push_back({curve->m_Curve.p3.x, curve->m_Curve.p3.y, 0, 0});
            points = &single;
          }
          for (const CDV_VrimCommandPoint& p : *points)
          {
            int64_t x = RoundDeviceUnits(p.x), y = RoundDeviceUnits(p.y);
            ApplyOffsets(x, y);
            JobLineTo(x, y);
          }
          break;
        }
        case CDV_VrimCommandKind::CutLineStart:
        {
          auto* arc = static_cast<CDV_VrimHpglCommandCutLineStart*>(record);
          if (arc->m_vArc.empty())
            break;
          int64_t x = RoundDeviceUnits(arc->m_vArc[0].x), y = RoundDeviceUnits(arc->m_vArc[0].y);
          ApplyOffsets(x, y);
          // An arc is not clipped: if its first point is outside the band, all of it is left out
          // of this band.
          if (banded && !IsInRange(x, y, kind, band[0], band[1], band[2], band[3]))
            break;
          JobMoveTo(x, y);
          for (size_t i = 1; i < arc->m_vArc.size(); ++i)
          {
            x = RoundDeviceUnits(arc->m_vArc[i].x), y = RoundDeviceUnits(arc->m_vArc[i].y);
            ApplyOffsets(x, y);
            JobLineTo(x, y);
          }
          break;
        }
        case CDV_VrimCommandKind::CutLineContinue:
        {
          auto* arc = static_cast<CDV_VrimHpglCommandCutLineContinue*>(record);
          for (const CDV_VrimCommandPoint& p : arc->m_vArc)
          {
            int64_t x = RoundDeviceUnits(p.x), y = RoundDeviceUnits(p.y);
            ApplyOffsets(x, y);
            JobLineTo(x, y);
          }
          break;
        }
        case CDV_VrimCommandKind::CutActionDraw:
          // The values are only noted here; SendCutPath sends them before the next path if they
          // have changed.
          inUp = m_nUpSpeed, inCut = m_nCutSpeed, inPressure = m_nPressure;
          SetActionDraw();
          break;
        case CDV_VrimCommandKind::CutActionCut:
          inUp = m_nUpSpeed, inCut = m_nCutSpeed, inPressure = m_nPressure;
          SetActionCut();
          break;
        case CDV_VrimCommandKind::CutActionScore:
          // Scoring keeps the speeds but takes the score pressure in place of the cut pressure.
          inUp = m_nUpSpeed, inCut = m_nCutSpeed, inPressure = m_nScorePressure;
          SetActionScore();
          break;
        case CDV_VrimCommandKind::CutBeginBlackout:
          // Only CutPath records look at this flag; the other motion records are sent inside a
          // blackout too.
          if (m_bHonourBlackout)
            blackout = true;
          break;
        case CDV_VrimCommandKind::CutEndBlackout:
          blackout = false;
          break;
        case CDV_VrimCommandKind::CutBeginPierce:
          m_bPierce = true;
          break;
        case CDV_VrimCommandKind::CutEndPierce:
          m_bPierce = false;
          break;
        case CDV_VrimCommandKind::ToolIndex:
        {
          const int64_t index = static_cast<CDV_VrimHpglCommandToolIndex*>(record)->m_nValue;
          // Repeated records of the same tool are ignored, so the machine is not told to select
          // the tool it already has.
          if (index != toolSent)
          {
            SelectTool(index);
            toolSent = index;
          }
          break;
        }
        case CDV_VrimCommandKind::MultiCutPass:
          passes = static_cast<CDV_VrimHpglCommandMultiCutPass*>(record)->m_nValue;
          break;
        case CDV_VrimCommandKind::CutActionFlexCut: SetActionFlexCut(); break;
        case CDV_VrimCommandKind::CutActionFlexCutGcc: SetActionFlexCutGcc(); break;
        case CDV_VrimCommandKind::CutActionCreasing:
          SetActionCreasing();
          break;
        case CDV_VrimCommandKind::CutToolData:
        {
          CDV_VrimCutterSettingsToolData* tool =
              CDV_VrimCutJobToolData::RecordOf(static_cast<CDV_VrimHpglCommandCutToolData*>(record)->m_pToolData);
          ApplyToolData(tool);
          m_pPassTool = tool;
          if (tool)
          {
            m_nUpSpeed = tool->m_nUpSpeed;
            m_nCutSpeed = tool->m_nSpeed;
            m_nPressure = tool->m_nPressure;
            m_nScorePressure = tool->m_nSecondPressure;
            // A new tool in the middle of scoring must bring its score pressure, so the running
            // action decides. A null tool leaves speeds and pressures as they were.
            inPressure = m_nCutAction == kVrimActionScore ? m_nScorePressure : m_nPressure;
            inUp = m_nUpSpeed;
            inCut = m_nCutSpeed;
          }
          break;
        }
        default:
          break;
      }
      // Records that were clipped, blacked out or unknown are counted as well, so the steps match
      // the range set in BuildCmds.
      if (progress)
        progress->IncrementProgress(1);
    }
  };

  auto sendCopies = [&](const double band[4]) {
    // Offsets and steps start anew for each band, because the rows reverse the local steps as they
    // go.
    m_nCopyOffsetX = m_nCopyOffsetY = 0;
    int64_t stepX = m_nCopyStepX, stepY = m_nCopyStepY;
    for (int64_t row = 0; row < rows; ++row)
    {
      for (int64_t copy = 0; copy < perRow; ++copy)
      {
        sendList(band);
        Flush();
        NextCopy(axis, stepX, stepY);
      }
      NextCopyRow(axis, stepX, stepY);
    }
  };

  for (int64_t index = 0; index < m_nTileCount; ++index)
  {
    if (markBands)
    {
      // The last band is cut off at the far end of the segment, and a band that would start beyond
      // that end stops the loop.
      b[1] = std::min(b[1], E);
      if (E < b[3])
        break;
    }
    // In x the band is 30 units wider at each end. A tile from 0 to 5000 accepts -30 to 5030 and
    // the next one starts at 4970, so the two overlap by 60 units at the seam.
    double widened[4] = {b[0] + 30, b[1] + 30, b[2] - 30, b[3] - 30};
    BeginSegment(index, widened);
    if (!m_bSegmentTiles || m_nSegmentTileCount == 1)
      sendCopies(widened);
    else if (m_nSegmentTileCount >= 2)
    {
      const double L = m_dSegmentTileLength;
      double h = b[3];
      // The band is cut in pieces of length L: for a start of 0, an end of 2500 and L = 1000 they
      // are 0 to 1000, 1000 to 2000 and 2000 to 2500. The loop also stops early when a piece would
      // start beyond E.
      for (int64_t sub = 0; sub < m_nSegmentTileCount && !(E < h); ++sub)
      {
        double part[4] = {b[0] + 30 + static_cast<double>(m_nOriginY),
                         std::min(h + L, E) + static_cast<double>(m_nOriginX) + 30,
                         b[2] - 30 + static_cast<double>(m_nOriginY), h + static_cast<double>(m_nOriginX) - 30};
        sendCopies(part);
        h += L;
      }
    }
    const double limits[4] = {b[0], b[1], b[2], b[3]};
    // EndSegment gets the limits without the 30 units of overlap, in copies that the shift below
    // cannot change.
    EndSegment(index, limits);
    b[3] = b[1];
    b[1] += m_dTileStep;
  }

  AfterCut();
  if (!(m_bUseRegMarks && m_bSegmented) && !m_bRunFailed && !m_pPlotFile)
    SleepMs(m_nEndPauseMs);
  return m_nLastError == kVrimDeviceOk;
}

// ---------------------------------------------------------------- interactive operations

bool CDV_VrimDeviceHpgl::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  // An open connection is reused as it is, with its cutter, document, speeds and head position.
  if (m_bPortOpen)
    return true;
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  m_bSending = false;
  m_pDocument = document;
  m_pProgress = progress;
  m_nLastError = kVrimDeviceOk;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings)
  {
    // No command list runs in interactive use, so the speeds and pressures come from the first cut
    // tool of the settings.
    if (CDV_VrimCutterSettingsToolData* tool = settings->GetCutTool(0))
    {
      m_nUpSpeed = tool->m_nUpSpeed;
      m_nCutSpeed = tool->m_nSpeed;
      m_nPressure = tool->m_nPressure;
      m_nScorePressure = tool->m_nSecondPressure;
    }
  }
  m_bPortOpen = false;
  if (!m_pPort || !settings || !FindDevice() || !m_pPort->Open(settings->m_SerialLine))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  InitCommandStrings(GetSubModel());
  m_bPortOpen = true;
  return true;
}

void CDV_VrimDeviceHpgl::Initialize()
{
  m_nLinesSinceMove = 0;
  m_nHeadX = m_nHeadY = 0;
  // BuildHeader replaces the pending text, so the speed command has to be added after it. The head
  // is taken to be at 0,0 from here on, and later jogs count from there.
  BuildHeader();
  AppendSpeedForce();
  Flush();
  m_bHeaderSent = true;
  if (CDV_VrimCutterSettings* settings = GetSettings())
    m_bAllowNegative = settings->m_bAllowNegativeCoords;
}

bool CDV_VrimDeviceHpgl::FinishMove(uint64_t flags)
{
  // False means that no session was started, and Finish then sends no footer. Flag 1 goes home and
  // has precedence; flag 2 keeps the head position for the next job with registration marks.
  m_nSavedX = m_nSavedY = 0;
  if (!m_bHeaderSent)
    return false;
  if (flags & 1)
    MoveTo(0, 0);
  else if (flags & 2)
  {
    m_nSavedX = m_nHeadX;
    m_nSavedY = m_nHeadY;
  }
  return true;
}

void CDV_VrimDeviceHpgl::Finish(uint64_t flags)
{
  if (!FinishMove(flags))
    return;
  AppendFooter();
  Flush();
  SleepMs(m_nEndPauseMs);
}

namespace {

// Gives the port object a log of its own for one test and takes it away again in every case.
class CDV_TestLogScope
{
public:
  CDV_TestLogScope(CDV_VrimUsb_Base* port, const char* name) : m_pPort(port)
  {
    CDV_Path file;
    file.SetChildPath(name, GetDeviceLogFolder());
    m_Log.SetLogFile(file);
    if (m_pPort)
      m_pPort->SetLog(&m_Log);
  }
  // The port holds a pointer to m_Log, which dies with this object, so the pointer is cleared
  // first. The port is left without a log, even if it had another before.
  ~CDV_TestLogScope()
  {
    if (m_pPort)
      m_pPort->SetLog(nullptr);
  }

private:
  CDV_VrimUsb_Base* m_pPort;
  CDV_TransportLog m_Log;
};

}  // namespace

void CDV_VrimDeviceHpgl::AppendTestMoves()
{
  // GetConnectionTestMotion describes this same path, so the two have to be changed together.
  MoveTo(0, 500);
  MoveTo(0, 0);
}

TDV_ConnectionTestMotion CDV_VrimDeviceHpgl::GetConnectionTestMotion()
{
  // AppendTestMoves: to (0, 500) and back.
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 0, 500);
}

bool CDV_VrimDeviceHpgl::TestConnection(CDV_VrimDocument* document)
{
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  m_pCutter = FindCurrentCutter();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pCutter || !settings)
    return false;
  m_bAllowNegative = settings->m_bAllowNegativeCoords;
  InitCommandStrings(GetSubModel());
  // The scope is created before the port is opened, so the log covers the opening, and an early
  // return also takes it away.
  CDV_TestLogScope scope(m_pPort, "VRIM_TestConnectionLog.txt");
  if (!OpenForTest(document))
    return false;
  OnPortOpened();
  CopyTransports();
  BuildHeader();
  Flush();
  AppendTestMoves();
  AppendFooter();
  // Both arguments are needed to empty the buffer: the first sends the last partial packet in
  // packet mode, the second does the same for the paced writer.
  WritePackets(true, true);
  SubmitOutput();
  SleepMs(1000);
  Close();
  return true;
}

bool CDV_VrimDeviceHpgl::AreaTest(CDV_VrimCutterSettings* run)
{
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  m_pDocument = run ? static_cast<CDV_VrimDocument*>(run->m_pRunDocument) : nullptr;
  m_pJobList = run ? static_cast<CDV_VrimCutJobList*>(run->m_pRunJobList) : nullptr;
  m_pCutter = FindCurrentCutter();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pCutter || !settings)
    return false;
  InitCommandStrings(GetSubModel());
  CDV_TestLogScope scope(m_pPort, "VRIM_AreaTestLog.txt");

  CDV_Box2d box;
  if (m_pJobList)
    m_pJobList->GetJobsBounds(box);
  TDV_DeviceRect r;
  m_pCutter->MatToDevice(r.x0, r.y0, box.minX, box.minY);
  m_pCutter->MatToDevice(r.x1, r.y1, box.maxX, box.maxY);
  double ax = r.x0, ay = r.y0, bx = r.x1, by = r.y1;
  m_pCutter->FlipOrigin(ax, ay);
  m_pCutter->FlipOrigin(bx, by);
  const int64_t left = static_cast<int64_t>(ax), bottom = static_cast<int64_t>(ay);
  const int64_t right = static_cast<int64_t>(bx), top = static_cast<int64_t>(by);
  m_bAllowNegative = settings->m_bAllowNegativeCoords;
  m_pJob = m_pJobList ? m_pJobList->GetJob(0) : nullptr;

  // The origin by the cut mode over the converted rectangle, with the origin offset, so that the
  // trace runs where the cut will go.
  {
    const int kind = m_pCutter->GetOriginKind();
    const bool turned = IsTurned(m_pDocument);
    // The conversion can turn a minimum into a maximum, so the rectangle is put in order before a
    // corner is picked from it.
    const TDV_DeviceRect norm{std::min(r.x0, r.x1), std::min(r.y0, r.y1), std::max(r.x0, r.x1), std::max(r.y0, r.y1)};
    auto corner = [&](int k, double& cx, double& cy) {
      switch (k)
      {
        case 0: cx = norm.x0; cy = turned ? norm.y0 : norm.y1; break;
        case 1: cx = turned ? norm.x1 : norm.x0; cy = norm.y0; break;
        case 3: cx = norm.x1; cy = turned ? norm.y1 : norm.y0; break;
        default: cx = turned ? norm.x0 : norm.x1; cy = norm.y1; break;
      }
    };
    // In mode 1 the chosen corner becomes zero: a corner at (500, 200) gives the origin (-500,
    // -200). A kind outside 0 to 3 uses the lowest corner, without the flip.
    if (settings->m_nCutMode == 1)
    {
      double cx = norm.x0, cy = norm.y0;
      if (kind >= 0 && kind <= 3)
      {
        corner(kind, cx, cy);
        m_pCutter->FlipOrigin(cx, cy);
      }
      m_nOriginX = -RoundDeviceUnits(cx);
      m_nOriginY = -RoundDeviceUnits(cy);
    }
    else if (settings->m_nCutMode == 2)
    {
      // Mode 2 puts the centre at zero: a corner at 500 and a width of 400 give -500 - 200 = -700.
      // Other modes leave the origin at 0, and the settings' offset is added in each case.
      const double w = std::fabs(bx - ax), h = std::fabs(by - ay);
      double cx = 0, cy = 0;
      corner(kind >= 0 && kind <= 3 ? kind : 2, cx, cy);
      m_pCutter->FlipOrigin(cx, cy);
      m_nOriginX = RoundDeviceUnits(-cx - w / 2.0);
      m_nOriginY = RoundDeviceUnits(-cy - h / 2.0);
    }
    m_nOriginX += settings->m_nOriginOffsetX;
    m_nOriginY += settings->m_nOriginOffsetY;
  }

  if (!m_pPort || !FindDevice() || !m_pPort->Open(settings->m_SerialLine))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  m_bPortOpen = true;
  OnPortOpened();
  CopyTransports();
  BuildHeader();
  Flush();
  if (settings->m_bUseSoftwareSpeed)
    if (CDV_VrimCutterSettingsToolData* tool = settings->GetCutTool(0))
      SetSpeedPressure(tool->m_nUpSpeed, tool->m_nSpeed, tool->m_nPressure, 3);
  // The fifth point repeats the first to close the rectangle. All five are moves, so the head
  // traces the area with the pen up.
  const int64_t corners[5][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
  for (const auto& c : corners)
  {
    int64_t x = c[0], y = c[1];
    ApplyOffsets(x, y);
    MoveTo(x, y);
  }
  MoveTo(0, 0);
  AppendFooter();
  WritePackets(true, true);
  SubmitOutput();
  SleepMs(1000);
  Close();
  return true;
}

bool CDV_VrimDeviceHpgl::DrawCross()
{
  const int64_t hx = m_nHeadX, hy = m_nHeadY;
  const int64_t cx = hx + m_nCrossOffsetX, cy = hy + m_nCrossOffsetY;
  // The centre is remembered, but the head goes back to where it was; the cross offset affects
  // only the drawing.
  m_nCrossX = cx;
  m_nCrossY = cy;
  CrossAround(cx, cy, hx, hy);
  return true;
}

int64_t CDV_VrimDeviceHpgl::GetJogStep(int64_t index)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return 1;
  // The argument is the number of a step size, not a distance. An unknown number moves by 1 unit.
  switch (index)
  {
    case 0: return settings->m_nJogFine;
    case 1: return settings->m_nJogSmall;
    case 2: return settings->m_nJogNormal;
    case 3: return settings->m_nJogFast;
    case 4: return settings->m_nJogInch;
    default: return 1;
  }
}

void CDV_VrimDeviceHpgl::JogYPlus(int64_t step)
{
  // The first jog of a session sends the header, which also sets the head to 0,0, so the new
  // position is computed only afterwards.
  if (!m_bHeaderSent)
    Initialize();
  MoveTo(m_nHeadX, m_nHeadY + GetJogStep(step));
  Flush();
}

void CDV_VrimDeviceHpgl::JogYMinus(int64_t step)
{
  if (!m_bHeaderSent)
    Initialize();
  // MoveTo stops at 0 when negative values are not allowed: from y = 50 a step of 200 ends at 0,
  // and the next jog counts from 0.
  MoveTo(m_nHeadX, m_nHeadY - GetJogStep(step));
  Flush();
}

void CDV_VrimDeviceHpgl::JogXPlus(int64_t step)
{
  if (!m_bHeaderSent)
    Initialize();
  MoveTo(m_nHeadX + GetJogStep(step), m_nHeadY);
  Flush();
}

void CDV_VrimDeviceHpgl::JogXMinus(int64_t step)
{
  if (!m_bHeaderSent)
    Initialize();
  MoveTo(m_nHeadX - GetJogStep(step), m_nHeadY);
  Flush();
}

void CDV_VrimDeviceHpgl::MoveToPosition(int64_t x, int64_t y)
{
  if (!m_bHeaderSent)
    Initialize();
  MoveTo(x, y);
  Flush();
}

void CDV_VrimDeviceHpgl::MoveToStart(int64_t x, int64_t y)
{
  // The call is qualified, so a device that overrides MoveToPosition keeps this form of the start
  // move.
  CDV_VrimDeviceHpgl::MoveToPosition(x, y);
}

bool CDV_VrimDeviceHpgl::ScanRegMarks(CDV_VrimProgress* progress)
{
  if (!m_bUseRegMarks)
    return true;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || settings->GetRegMarkMode() != 2)
    return true;
  CDV_VrimRegMarksBase* marks = settings->GetRegMarks();
  // Even in mark mode 2 the search runs only for scan kind 3 or when bit 0 of the scan flags is
  // set; otherwise true lets the job go on.
  if (!((marks && marks->GetScanKind() == 3) || (settings->m_nRegMarkScanFlags & 1)))
    return true;
  if (!progress)
    return SearchMarks(marks);
  progress->SetStatus(kVrimStatusSearchingMarks);
  progress->SetCanCancel(true);
  const bool found = SearchMarks(marks);
  return found && !progress->IsCancelled();
}

bool CDV_VrimDeviceHpgl::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  BeginMarkSearch();
  // Without a mark set nothing is sent, but the home position and calibration have already been
  // reset.
  if (!marks)
    return true;
  const auto p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2);
  const auto p3 = marks->GetExpectedMark(3), p4 = marks->GetExpectedMark(4);
  const double h = std::fabs(m_dSegmentArea.y1 - m_dSegmentArea.y0);
  double x, y, w, hh;
  if (IsTurned(m_pDocument))
  {
    x = p1.x, y = p1.y, w = p2.x - p1.x;
    hh = m_bSegmented ? h : p4.y - p2.y;
  }
  else
  {
    double matW = 0, matH = 0;
    if (m_pDocument)
      m_pDocument->GetOrientedMatSize(&matW, &matH);
    const double mat = m_pCutter ? m_pCutter->DocumentToDeviceY(matH * kVrimDesignUnitsPerInch) : 0.0;
    // On a sheet that is not turned the device axes are crossed, so x is measured from the mat's
    // far edge and the marks' y distance becomes the width. In both cases a segmented job takes
    // its height from the current segment, not from the marks.
    x = mat - p3.y, y = p3.x, w = p4.y - p2.y;
    hh = m_bSegmented ? h : p2.x - p1.x;
  }
  FormatMarkSearch(marks, static_cast<int64_t>(x), static_cast<int64_t>(y), static_cast<int64_t>(w),
                   static_cast<int64_t>(hh));
  Flush();
  WaitForMarkSearch();
  return true;
}

bool CDV_VrimDeviceHpgl::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  CDV_VrimCutterSettings* settings = GetSettings();
  return m_bUseRegMarks && settings && settings->GetRegMarkMode() == 2;
}

bool CDV_VrimDeviceHpgl::ParseMarkReply(const char* text, int64_t& x, int64_t& y)
{
  // A reply looks like "!1: 120, -40;", which gives 120 and -40; the character between "!" and ":"
  // is not checked. Spaces are skipped, and a reply without a comma, such as "!1:5", gives y = 0.
  if (!text || std::strlen(text) < 4 || text[0] != '!' || text[2] != ':')
    return false;
  std::string xs, ys;
  const char* p = text + 3;
  for (; *p && *p != ','; ++p)
    if (*p != ' ')
      xs += *p;
  if (*p == ',')
    for (++p; *p && *p != ';'; ++p)
      if (*p != ' ')
        ys += *p;
  x = std::strtoll(xs.c_str(), nullptr, 10);
  y = std::strtoll(ys.c_str(), nullptr, 10);
  return true;
}

void CDV_VrimDeviceHpgl::Advance()
{
  if (m_nSegmentColumns < 1 || m_nSegmentRows < 1)
    MoveTo(static_cast<int64_t>(m_dSegmentStepY + 200), static_cast<int64_t>(m_dSegmentStepX + 200));
  else if (m_nSegmentColumn >= m_nSegmentColumns - 1)
  {
    // After the last column the head goes on by one row and back over the columns already done:
    // with a step of 1000 and column 2, y is 200 - 2000 = -1800.
    MoveTo(static_cast<int64_t>(m_dSegmentStepY + 200),
           static_cast<int64_t>(200 - static_cast<double>(m_nSegmentColumn) * m_dSegmentStepX));
    // SendJob takes one step off the saved y right after this segment, so storing exactly one step
    // leaves 0 for the first column of the next row.
    m_nSavedY = static_cast<int64_t>(m_dSegmentStepX);
  }
  else
    MoveTo(0, static_cast<int64_t>(200 + m_dSegmentStepX));
  AppendFooter();
  Flush();
}

void CDV_VrimDeviceHpgl::AfterCut()
{
  // The parking moves below are in machine units, so the job's origin and copy offsets must not
  // apply any more.
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  if (IsCancelled())
  {
    // A cancelled job is ended by Cancel alone; no parking move or footer follows.
    Cancel();
    return;
  }
  if (m_bUseRegMarks && m_bSegmented)
  {
    Advance();
    return;
  }
  CDV_VrimCutterSettings* settings = GetSettings();
  // Without settings the action is 1, which goes to 0,0. Actions 2 and 3 can therefore use the
  // settings without a test.
  const int32_t action = settings ? settings->m_nAfterCut : 1;
  const int64_t homeX = settings ? settings->m_nHomeX : 0;
  const int64_t homeY = settings ? settings->m_nHomeY : 0;
  int64_t advanceX = 0;
  switch (action)
  {
    case 0:
      MoveTo(m_nLastDrawX, m_nLastDrawY);
      break;
    case 2:
    case 3:
      // The head goes past the furthest x the job reached: a maximum of 5000 and an advance of
      // 1000 units end at 6000.
      advanceX = m_nMaxX + static_cast<int64_t>(m_pCutter ? m_pCutter->DocumentToDeviceY(settings->m_dAfterCutAdvance *
                                                                                            kVrimDesignUnitsPerInch)
                                                          : 0.0);
      MoveTo(advanceX, homeY);
      break;
    default:
      MoveTo(homeX, homeY);
      break;
  }
  // Action 3 leaves the footer out because a rewind may still follow.
  if (action != 3)
    AppendFooter();
  WritePackets(true, true);
  if (action == 3 && settings && settings->m_bAdvanceRewind && m_pProgress)
  {
    m_pProgress->SetCanCancel(false);
    m_pProgress->SetCanRewind(true);
    // The wait has no time limit: it ends when the rewind is requested or the run is cancelled,
    // and is checked every 500 ms. The rewind then goes back by the same distance as the advance.
    while (!m_pProgress->IsRewindRequested() && !m_pProgress->IsCancelled())
      SleepMs(500);
    Rewind(-advanceX, homeY);
  }
}

/*
 * Drives a cutting job as a dialogue of text commands and replies that end with a semicolon. A job
 * ejects and loads the mat, waits for the paper report, sends its moves and then follows the
 * progress reports until the machine says 100; with registration marks, SearchMarks does the
 * ejecting and loading before BuildHeader runs. Commands gather in m_strCommands and leave with
 * Flush, so a text must be flushed before its reply is awaited. The connection test walks the same
 * steps but judges each answer, using the replies kept in m_strReply and m_strPaperReply.
 */
#include "brands/likcut/machine/CDV_VrimDeviceLikCut.h"

#include <cstdlib>
#include <cstring>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/handshake/CDV_VrimStatusSink.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"

CDV_VrimDeviceLikCut::CDV_VrimDeviceLikCut()
{
  m_pPort = &m_Port;
}

CDV_VrimDeviceLikCut::~CDV_VrimDeviceLikCut()
{
  // Closed here because m_Port is a member and is gone before the base destructor runs. Clearing
  // the pointer afterwards keeps the base from reaching a destroyed port.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

void CDV_VrimDeviceLikCut::ReportStatus(int64_t id)
{
  if (auto* sink = static_cast<CDV_VrimStatusSink*>(m_pStatusSink))
  {
    sink->Prepare();
    sink->SetMessage(id);
  }
  else if (m_pProgress)
  {
    m_pProgress->EnsureLock();
    m_pProgress->SetStatus(id);
  }
}

// ---------------------------------------------------------------- mat and paper

bool CDV_VrimDeviceLikCut::UnloadMat()
{
  // An assignment, not an append: whatever was still waiting in the buffer is dropped, so callers
  // flush first what must reach the machine.
  m_strCommands = "SSSUPLOAD;";
  Flush();
  SleepMs(100);
  // Reset before the early return, so a model that is not asked for an answer does not count as
  // silent. For such a model true means that the command was issued, not that the mat is out.
  m_bUnloadSilent = false;
  if (!IsFirstModel())
    return true;
  SleepMs(100);
  CDV_VrimReplyReader reader(*this, kReadSize);
  reader.ReadComplete(';', 500, kAnswerLimitMs);
  m_strReply = reader.m_strText;
  // Keeps "no byte at all" apart from "a different text"; both return false, but UnloadBeforeLoad
  // gives up on the first alone.
  m_bUnloadSilent = reader.m_strText.empty();
  return reader.m_strText == "SSSUPLOADFINISH;";
}

bool CDV_VrimDeviceLikCut::UnloadBeforeLoad()
{
  UnloadMat();
  // The result of UnloadMat is not what decides here: a machine that answered something else still
  // goes on to the load. A cancel returns false without a no-answer failure.
  if (!m_bUnloadSilent || IsCancelled())
    return !IsCancelled();
  // Not a byte to the unload: the machine is not there to be asked for its paper.
  FailNoAnswer(FillLocalizedString(kVrimStringAskMatUnload, {"SSSUPLOAD;"}), kAnswerLimitMs,
               CDV_String(kVrimStringExpectMatOut).GetBuffer());
  return false;
}

bool CDV_VrimDeviceLikCut::LoadMat()
{
  if (IsFirstModel())
    ReportStatus(kVrimStatusLoadingMaterial);
  double height = 0.0, width = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&height, &width);
  // Width goes first, although the document call gives height first. A mat 12 wide and 24 high is
  // sent as "SSSSTART:12192,24384;"; without a document both numbers are 0.
  m_strCommands.Format("SSSSTART:%lld,%lld;", static_cast<long long>(width * 1016.0),
                       static_cast<long long>(height * 1016.0));
  // Copied before Flush, because the failure message and the connection test quote the command
  // later.
  const std::string command = m_strCommands.str();
  m_strLoadCommand = command;
  Flush();
  // Each model waits for the paper report, not just the first one.
  const int paper = WaitForPaper();
  if (paper == 0)
    return true;
  if (paper == 1 && !m_bPaperAnswered)
  {
    // No paper report at all: the machine did not answer the load, whatever its paper is. It is
    // told to give the mat back, but not waited for again.
    m_strCommands = "SSSUPLOAD;";
    Flush();
    FailNoAnswer(FillLocalizedString(kVrimStringAskMatLoad, {command}), kAnswerLimitMs,
                 CDV_String(kVrimStringExpectPaper).GetBuffer(), m_strPaperReply);
    return false;
  }
  UnloadMat();
  // Set after the eject so that this reason is the one left standing. A wait that ended after some
  // other paper status counts as no mat, just as paper code 2 counts as a wrong length.
  m_nLastError = paper == 2 ? kVrimDevicePaperLength : kVrimDeviceNoMat;
  return false;
}

int CDV_VrimDeviceLikCut::WaitForPaper()
{
  static const char kPrefix[] = "SSSPAPERERR:";
  const size_t prefixLength = std::strlen(kPrefix);
  CDV_VrimReplyReader reader(*this, kReadSize);
  m_bPaperAnswered = false;
  m_strPaperReply.clear();
  for (;;)
  {
    SleepMs(100);
    // The reader's text grows from read to read and loses the judged statuses, so only the part
    // behind this mark is copied to the kept reply.
    const size_t before = reader.m_strText.size();
    const bool complete = reader.ReadComplete(';', 500, kAnswerLimitMs);
    // What came, as the machine sent it (the judged statuses are taken out of the text below).
    if (reader.m_strText.size() > before && m_strPaperReply.size() < kVrimReplyTextLimit)
      m_strPaperReply += reader.m_strText.substr(before);
    if (!complete)
      return 1;
    // Noted before the loop below erases the statuses. LoadMat needs it to tell a silent machine
    // from one that reported paper but did not reach OK.
    m_bPaperAnswered = m_bPaperAnswered || reader.m_strText.find(kPrefix) != std::string::npos;
    // Judge every complete status; earlier text stays in front of what came later.
    for (;;)
    {
      std::string& text = reader.m_strText;
      const size_t at = text.find(kPrefix);
      if (at == std::string::npos)
        break;
      const size_t end = text.find(';', at + prefixLength);
      if (end == std::string::npos)
        break;
      // The semicolon stays in the status. In "SSSPAPERERR:OK;" the prefix takes 12 characters and
      // the semicolon is at 14, which leaves "OK;". OK must match whole, while for "Length" the
      // beginning is enough.
      const std::string status = text.substr(at + prefixLength, end + 1 - (at + prefixLength));
      if (status == "OK;")
        return 0;
      if (status.rfind("Length", 0) == 0)
        return 2;
      // Any other status is not final: it is removed and the wait goes on, so
      // "SSSPAPERERR:Wait;SSSPAPERERR:OK;" ends with 0.
      text.erase(at, end + 1 - at);
    }
  }
}

bool CDV_VrimDeviceLikCut::ReadReplyUntilSemicolon(const char* expected)
{
  SleepMs(100);
  CDV_VrimReplyReader reader(*this, kReadSize);
  reader.ReadComplete(';', 500, kVrimReplyIdleMs);
  m_strReply = reader.m_strText;
  // The whole text must match; a byte before or after the expected reply makes this false.
  return reader.m_strText == expected;
}

bool CDV_VrimDeviceLikCut::WaitForStart()
{
  if (!IsFirstModel())
    return true;
  ReportStatus(kVrimStatusWaitingReady);
  // The result is not used, so a missing ready report costs the waiting time but does not stop the
  // job. RunTestSteps calls the reader itself because it has to judge the answer.
  ReadReplyUntilSemicolon("SSSSTART;");
  return true;
}

// ---------------------------------------------------------------- job

bool CDV_VrimDeviceLikCut::BuildHeader()
{
  // With marks, SearchMarks has already loaded the mat and measured the sheet; another eject here
  // would make those measurements worthless.
  if (!m_bUseRegMarks)
  {
    if (!UnloadBeforeLoad())
      return false;
    if (!LoadMat())
      return false;
    WaitForStart();
  }
  // The count is flushed on its own, while "IN;" stays in the buffer and leaves with the commands
  // that follow. Without a builder the count is 0.
  m_strCommands.Format("SSSDDDTOTALCUT:%lld;", static_cast<long long>(m_pBuilder ? m_pBuilder->GetCommandCount() : 0));
  Flush();
  m_strCommands += "IN;";
  return true;
}

void CDV_VrimDeviceLikCut::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceLikCut::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("PD%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceLikCut::AppendFooter()
{
  Flush();
  m_strCommands += "!PG;";
  Flush();
  // The eject follows whatever this returns. It must not go out earlier, since the machine is
  // still cutting.
  WaitForCutEnd();
  m_strCommands += "SSSUPLOAD;";
  Flush();
}

bool CDV_VrimDeviceLikCut::WaitForCutEnd(uint64_t idleLimitMs)
{
  static const char kPrefix[] = "SSSRATE:";
  const size_t prefixLength = std::strlen(kPrefix);
  // The job is on the machine only once its bytes have left the line.
  if (!m_pPlotFile && !DrainLine())
    return false;
  m_strReply.clear();
  if (m_pProgress && idleLimitMs == 0)
  {
    m_pProgress->SetCanCancel(!LineTellsWhatLeft());
    m_pProgress->SetCanKeepConnectionAlive(true);
    m_pProgress->SetStatus(LineTellsWhatLeft() ? kVrimStatusJobOnMachine : kVrimStatusJobHandedToLine);
  }
  std::string text;
  int reports = 0;
  int emptyReads = 0;
  uint64_t lastByte = GetSleeper().NowMs();
  char buffer[512];
  for (;;)
  {
    // The user's Done counts as the end of the cut: the mat is ejected through OnFinishConfirmed.
    // The result is still false, because no report of 100 was seen.
    if (m_pProgress && m_pProgress->IsDone())
    {
      OnFinishConfirmed();
      return false;
    }
    if (IsDeviceStopped(*this))
      return false;
    uint64_t received = 0;
    if (!m_pPort || !m_pPort->ReadReply(buffer, sizeof buffer - 1, received))
      received = 0;
    received = std::min<uint64_t>(received, sizeof buffer - 1);
    if (received == 0)
    {
      ++emptyReads;
      // Any byte resets emptyReads, so the seven empty reads must follow one another. Six pauses
      // of 50 ms make that about 300 ms on top of the time the reads take.
      if (reports >= 3 && emptyReads >= 7)
        return false;
      // Counted from the last byte, or from the start of the wait when none has come.
      if (idleLimitMs > 0 && GetSleeper().NowMs() - lastByte >= idleLimitMs)
        return false;
      // A long first path on a slow machine may keep it silent for minutes: before three
      // reports only the user (through the kept-open connection) or a dead connection ends
      // the wait.
      if (!m_pPort || m_pPort->IsConnectionLost())
      {
        if (m_pLog)
          m_pLog->Printf("Connection lost while waiting for the cut to end");
        m_nLastError = kVrimDeviceNotFound;
        return false;
      }
      SleepMs(50);
      continue;
    }
    emptyReads = 0;
    lastByte = GetSleeper().NowMs();
    if (m_strReply.size() < kVrimReplyTextLimit)
      m_strReply.append(buffer, received);
    text.append(buffer, received);
    for (;;)
    {
      // A report may arrive in pieces: "SSSRA" is kept because it is no longer than the eight
      // characters of the prefix, and "TE:40;" in the next read completes it.
      const size_t at = text.find(kPrefix);
      if (at == std::string::npos)
      {
        // Keep only what may still become the start of a report.
        if (text.size() > prefixLength)
          text.erase(0, text.size() - prefixLength);
        break;
      }
      const size_t end = text.find(';', at + prefixLength);
      if (end == std::string::npos)
      {
        // Drops what stands before the report, so that the length test below measures the report
        // alone.
        text.erase(0, at);
        if (text.size() > 64)  // a report never runs this long
          text.clear();
        break;
      }
      // The number ends at the semicolon. A report without digits reads as 0 and still counts
      // towards the three.
      const long value = std::strtol(text.c_str() + at + prefixLength, nullptr, 10);
      ++reports;
      if (value == 100)
      {
        // What came after the last report (the eject's answer) is the next reader's.
        if (m_pPort)
          m_pPort->KeepReply(text.substr(end + 1));
        return true;
      }
      text.erase(0, end + 1);
    }
  }
}

void CDV_VrimDeviceLikCut::Finish(uint64_t flags)
{
  (void)flags;
  UnloadMat();
}

void CDV_VrimDeviceLikCut::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  // Without software speed nothing is sent, and the speed and force set on the machine stay in
  // effect.
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  // Bit 4 of the flags asks for the pressure and bit 2 for the cutting speed; either may come
  // alone. The member keeps the plain level while the machine gets five times it: 50 is sent as
  // "SP250;".
  if (flags & 4)
  {
    m_nPressure = pressure;
    m_strCommands.AppendFormat("SP%lld;", static_cast<long long>(pressure * 5));
    Flush();
  }
  if (flags & 2)
  {
    // The speed is scaled the same way: level 5 is sent as "SSSDDDSETXYAZSPDMM:25,10;".
    m_strCommands.AppendFormat("SSSDDDSETXYAZSPDMM:%lld,10;", static_cast<long long>(cutSpeed * 5));
    Flush();
  }
  m_strCommands += "SSSAJTKNFTIP;";
  Flush();
}

// ---------------------------------------------------------------- marks

namespace {

// The labels of the measured values: mark P0 to P3, x then y.
constexpr const char* kMarkLabels[8] = {"P0-X0Y0-X=", "P0-Y0X0-Y=", "P1-X1Y0-X=", "P1-Y0X1-Y=",
                                        "P2-X0Y1-X=", "P2-Y1X0-Y=", "P3-X1Y1-X=", "P3-Y1X1-Y="};

}  // namespace

bool CDV_VrimDeviceLikCut::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  if (!UnloadBeforeLoad())
    return false;
  if (!LoadMat())
    return false;
  // The mat has to be in place and the ready report read before the scan request, or that report
  // could be taken for the scan's reply.
  WaitForStart();
  m_bMarksFound = false;
  BeginMarkSearch();
  if (!marks)
    return false;

  const CDV_VrimCutPoint p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2),
                         p4 = marks->GetExpectedMark(4);
  double matHeight = 0.0, matWidth = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&matHeight, &matWidth);
  // The mat's height in machine units. The first coordinate is mirrored against it on the way out
  // and again on the way back, so both places must use the same value.
  const double w = matHeight * 1016.0;
  const bool vertical = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
  double v[4];
  // Sends the mirrored position of mark 2 and the two distances between the marks. With w 12192
  // and marks 1, 2 and 4 at (1000,1000), (9000,1000) and (9000,7000), the upright page gives 3192,
  // 1000, 8000, 6000 and the other gives 11192, 9000, 6000, 8000.
  if (vertical)
    v[0] = w - p2.x, v[1] = p2.y, v[2] = p2.x - p1.x, v[3] = p4.y - p2.y;
  else
    v[0] = w - p2.y, v[1] = p2.x, v[2] = p4.y - p2.y, v[3] = p2.x - p1.x;
  // Adding a half before the cast rounds positive values to the nearest unit: 11192.6 is sent as
  // 11193.
  m_strCommands.Format("SSSDDDMAKSTRXYWL:%lld,%lld,%lld,%lld;", static_cast<long long>(v[0] + 0.5),
                       static_cast<long long>(v[1] + 0.5), static_cast<long long>(v[2] + 0.5),
                       static_cast<long long>(v[3] + 0.5));
  Flush();

  auto* sink = static_cast<CDV_VrimStatusSink*>(m_pStatusSink);
  if (sink)
  {
    sink->SetDisplayOption(0);
    sink->SetCancelOption(true);
    sink->SetMessage(kVrimStatusSearchingMarks);
  }
  else if (m_pProgress)
    m_pProgress->SetStatus(kVrimStatusSearchingMarks);

  // The machine runs the scan itself: the reply may take up to the scan limit to start, then
  // 22 empty reads end it.
  CDV_VrimReplyReader reader(*this, kReadSize);
  // Limits the wait for the first byte. Once text is there, the empty reads take over, and their
  // count is not reset by later bytes, so the 22 add up over the whole reply.
  const uint64_t start = GetSleeper().NowMs();
  int emptyAfterText = 0;
  for (;;)
  {
    if (reader.IsStopped())
    {
      m_nLastError = kVrimDeviceCancelled;
      UnloadMat();
      return false;
    }
    if (reader.ReadOnce() > 0)
    {
      // The reply ends at its first ';'; what follows is another answer.
      const size_t end = reader.m_strText.find(';');
      if (end != std::string::npos)
      {
        reader.KeepFrom(end + 1);
        break;
      }
      continue;
    }
    if (reader.m_bOverflow)
      return false;
    if (!reader.m_strText.empty() && ++emptyAfterText >= 22)
      return false;
    if (reader.m_strText.empty() && GetSleeper().NowMs() - start >= kVrimMarkScanMs)
      return false;
    SleepMs(100);
  }

  const std::string& reply = reader.m_strText;
  const size_t at = reply.find("SCNGRPPST:");
  if (at == std::string::npos)
    return false;
  // Each value is stored by its label, whatever order the machine sends them in.
  double values[8] = {};
  bool present[8] = {};
  // Skips the ten characters of "SCNGRPPST:".
  size_t start2 = at + 10;
  while (start2 <= reply.size())
  {
    // The last value has no comma behind it; taking the end of the text instead lets it be read,
    // and the next start then lies past the end and stops the loop.
    size_t comma = reply.find(',', start2);
    if (comma == std::string::npos)
      comma = reply.size();
    const std::string part = reply.substr(start2, comma - start2);
    for (int i = 0; i < 8; ++i)
    {
      const size_t label = part.find(kMarkLabels[i]);
      if (label == std::string::npos)
        continue;
      // The number follows its label directly: "P1-X1Y0-X=350" puts 350 into values[2]. A label
      // without digits leaves its entry absent.
      const char* number = part.c_str() + label + std::strlen(kMarkLabels[i]);
      char* end = nullptr;
      const long long value = std::strtoll(number, &end, 10);
      if (end != number)
      {
        values[i] = static_cast<double>(value);
        present[i] = true;
      }
      break;
    }
    start2 = comma + 1;
  }
  // All eight values are needed. The test comes before the first setter, so an incomplete reply
  // leaves the measured marks as they were.
  for (bool p : present)
    if (!p)
      return false;
  // P0 to P3 are the top right, top left, bottom right and bottom left marks. Mirroring turns a
  // reported 1000 back into 12192 - 1000 = 11192 for w 12192. The correction is computed after the
  // four setters because it works from the measured marks.
  marks->SetMeasuredTR(w - values[0], values[1]);
  marks->SetMeasuredTL(w - values[2], values[3]);
  marks->SetMeasuredBR(w - values[4], values[5]);
  marks->SetMeasuredBL(w - values[6], values[7]);
  marks->ComputeCorrection(m_pDocument);
  m_bMarksFound = true;
  return true;
}

// ---------------------------------------------------------------- connection test

bool CDV_VrimDeviceLikCut::RunTestSteps()
{
  // The first model's eject and ready wait, every model's load: each must be answered as asked.
  if (IsFirstModel())
  {
    const bool out = UnloadMat();
    if (!CheckAnswer(out, FillLocalizedString(kVrimStringAskMatUnload, {"SSSUPLOAD;"}), kAnswerLimitMs,
                     CDV_String(kVrimStringExpectMatOut).GetBuffer(), m_strReply))
      return false;
  }
  const bool loaded = LoadMat();
  // A load without any paper report has already gone through FailNoAnswer; leaving here keeps
  // CheckAnswer from judging the same step again.
  if (HasRunFailed())
    return false;
  if (!CheckAnswer(loaded, FillLocalizedString(kVrimStringAskMatLoad, {m_strLoadCommand}), kAnswerLimitMs,
                   CDV_String(kVrimStringExpectPaper).GetBuffer(), m_strPaperReply))
    return false;
  if (IsFirstModel())
  {
    ReportStatus(kVrimStatusWaitingReady);
    if (!CheckAnswer(ReadReplyUntilSemicolon("SSSSTART;"),
                     FillLocalizedString(kVrimStringAskMatLoad, {m_strLoadCommand}), kVrimReplyIdleMs,
                     CDV_String(kVrimStringExpectReady).GetBuffer(), m_strReply))
      return false;
  }
  m_strCommands.Format("SSSDDDTOTALCUT:%lld;", static_cast<long long>(m_pBuilder ? m_pBuilder->GetCommandCount() : 0));
  Flush();
  m_strCommands += "IN;";
  Flush();
  // The whole pattern is a move to 500 on the second axis and back to the origin.
  MoveTo(0, 500);
  MoveTo(0, 0);
  Flush();
  m_strCommands += "!PG;";
  Flush();
  // The pattern is short: its end is reported within the idle limit.
  const bool ended = WaitForCutEnd(kVrimReplyIdleMs);
  // Sent before the result is judged, so the mat is also ejected when no end was reported.
  m_strCommands += "SSSUPLOAD;";
  Flush();
  return CheckAnswer(ended, FillLocalizedString(kVrimStringAskTestEnd, {"!PG;"}), kVrimReplyIdleMs,
                     CDV_String(kVrimStringExpectCutDone).GetBuffer(), m_strReply);
}

bool CDV_VrimDeviceLikCut::TestConnection(CDV_VrimDocument* document)
{
  // Both the cutter and its settings must exist before the sub-model is asked for and the port is
  // opened.
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter || !GetSettings())
    return false;
  InitCommandStrings(GetSubModel());
  CDV_VrimPortLogScope scope(m_pPort, "VRIM_CutLog.txt");
  m_nPacketSize = 5000;
  if (!OpenForTest(document))
    return false;
  // The test stops at the first step the machine did not complete.
  const bool worked = RunTestSteps();
  if (worked)
  {
    // What is left is sent after a complete run only. Close follows in either case, so a failed
    // step does not leave the port open.
    WritePackets(true, true);
    SleepMs(100);
    SubmitOutput();
    SleepMs(1000);
  }
  Close();
  return worked;
}

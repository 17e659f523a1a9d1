#include "brands/zumbra/machine/CDV_VrimDeviceZumbra.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"

namespace {

// A device value (1016 per inch) in millimetres.
double ToMillimetres(int64_t value)
{
  return static_cast<double>(value) * 25.4 / 1016.0;
}

// The text without the machine's status reports ("<Idle|...>" and its line end), which answer
// the status queries a wait for acknowledgements sends.
std::string WithoutStatusReports(const std::string& text)
{
  std::string rest;
  for (size_t at = 0; at < text.size();)
  {
    if (text[at] != '<')
    {
      rest += text[at++];
      continue;
    }
    const size_t end = text.find('>', at);
    if (end == std::string::npos)
      break;
    at = end + 1;
    while (at < text.size() && (text[at] == '\r' || text[at] == '\n'))
      ++at;
  }
  return rest;
}

// The end of the line that holds `at` (past its line feed), or the end of the text.
size_t LineEndAfter(const std::string& text, size_t at)
{
  const size_t end = text.find('\n', at);
  return end == std::string::npos ? text.size() : end + 1;
}

// A line that acknowledges commands ("ok"), as against a state report.
bool IsAcknowledgement(const std::string& line)
{
  return line.find("ok") != std::string::npos && line.find('<') == std::string::npos;
}

// A line that answers something other than a command: a state report, the homing's end, the
// marks' result.
bool AnswersAnotherQuestion(const std::string& line)
{
  return line[0] == '<' || line.find("RSP_OK:") != std::string::npos || line.find("SEEK:") != std::string::npos ||
         line.find("Error") != std::string::npos;
}

int64_t CountOk(const std::string& text)
{
  int64_t count = 0;
  for (size_t at = text.find("ok"); at != std::string::npos; at = text.find("ok", at + 2))
    ++count;
  return count;
}

}  // namespace

CDV_VrimDeviceZumbra::CDV_VrimDeviceZumbra()
{
  m_pPort = &m_Port;
}

CDV_VrimDeviceZumbra::~CDV_VrimDeviceZumbra()
{
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

// ---------------------------------------------------------------- replies

bool CDV_VrimDeviceZumbra::WaitForOk()
{
  if (m_pPlotFile)
  {
    --m_nPendingAcks;
    return true;
  }
  CDV_VrimReplyReader reader(*this, kReadSize);
  const uint64_t start = GetSleeper().NowMs();
  uint64_t lastByte = start;
  for (;;)
  {
    if (IsCancelled())
      return false;
    const size_t n = reader.ReadOnce();
    if (reader.m_bOverflow)
      break;
    if (n > 0)
      lastByte = GetSleeper().NowMs();
    // What came is taken once the line is quiet after a whole line (a line that stops halfway
    // waits for its rest a while).
    else if (!reader.m_strText.empty() &&
             (reader.m_strText.back() == '\n' || GetSleeper().NowMs() - lastByte >= kVrimReplyGapMs))
      break;
    if (GetSleeper().NowMs() - start > 1000)
    {
      // The status query provokes an answer that a later read picks up.
      m_strCommands += "?";
      Flush();
      ++m_nProvokedReports;
      break;
    }
    if (n == 0)
      SleepMs(kVrimReplyPollMs);
  }
  // The acknowledgements are the leading lines that say "ok", with the state reports that the
  // status queries of earlier waits provoked among them. The first line that answers another
  // question (the homing's end, a state asked for, the marks) and what follows it stay for their
  // readers; a line of no known form is dropped.
  const std::string& text = reader.m_strText;
  int64_t count = 0;
  size_t end = 0;
  while (end < text.size())
  {
    const size_t next = LineEndAfter(text, end);
    const std::string line = text.substr(end, next - end);
    if (IsAcknowledgement(line))
      count += CountOk(line);
    else if (line[0] == '<' && m_nProvokedReports > 0)
      --m_nProvokedReports;
    else if (AnswersAnotherQuestion(line))
      break;
    end = next;
  }
  reader.KeepFrom(end);
  m_strReply = reader.m_strText;
  m_nPendingAcks -= count;
  return count > 0;
}

std::string CDV_VrimDeviceZumbra::ReadStateLine()
{
  // Acknowledgements still on their way come before the state: they are counted, not taken for it.
  CDV_VrimReplyReader reader(*this, kReadSize);
  for (;;)
  {
    reader.Clear();
    reader.ReadComplete('\n', kVrimReplyPollMs);
    if (reader.m_strText.empty() || !IsAcknowledgement(reader.m_strText))
      return reader.m_strText;
    m_nPendingAcks -= CountOk(reader.m_strText);
  }
}

int CDV_VrimDeviceZumbra::QueryStatus()
{
  m_strCommands = "?";
  Flush();
  const std::string state = ReadStateLine();
  m_strReply = state;
  m_bStatusSilent = state.empty();
  if (state.find("<Idle") != std::string::npos)
    return 1;
  if (state.find("<Home") != std::string::npos)
    return 2;
  if (m_pLog)
    m_pLog->Printf("Status ? %s", state.c_str());
  return 0;
}

bool CDV_VrimDeviceZumbra::WaitForAnyReply()
{
  CDV_VrimReplyReader reader(*this, kReadSize);
  reader.ReadComplete(0, kVrimReplyPollMs);
  return !reader.m_strText.empty();
}

bool CDV_VrimDeviceZumbra::SendReady()
{
  static const char kReady[2] = {static_cast<char>(0x85), 0x0D};
  m_strCommands.clear();
  m_strCommands.Append(kReady, sizeof kReady);
  Flush();
  ++m_nPendingAcks;
  return WaitForOk();
}

bool CDV_VrimDeviceZumbra::WaitForHome()
{
  CDV_VrimReplyReader reader(*this, kReadSize);
  const uint64_t start = GetSleeper().NowMs();
  uint64_t lastByte = start;
  for (;;)
  {
    if (IsCancelled())
      return false;
    const size_t n = reader.ReadOnce();
    if (n > 0)
      lastByte = GetSleeper().NowMs();
    m_strReply = reader.m_strText;
    if (IsIDrell())
    {
      if (n == 0)
        return true;
      SleepMs(10);
      continue;
    }
    // The homing's end is its whole line; what follows it is the next answer's.
    const size_t at = reader.m_strText.find("RSP_OK:");
    if (at != std::string::npos &&
        (reader.m_strText.find('\n', at) != std::string::npos || GetSleeper().NowMs() - lastByte >= kVrimReplyGapMs))
    {
      reader.KeepFrom(LineEndAfter(reader.m_strText, at));
      m_strReply = reader.m_strText;
      --m_nPendingAcks;
      return true;
    }
    if (reader.m_bOverflow || GetSleeper().NowMs() - start >= kHomingMs)
    {
      if (m_pLog)
        m_pLog->Printf("Timeout: %s", reader.m_strText.c_str());
      return false;
    }
    SleepMs(10);
  }
}

bool CDV_VrimDeviceZumbra::PollUntilIdle(uint64_t pauseMs, bool mustAnswer)
{
  for (int i = 0; i < 10 && !IsCancelled(); ++i)
  {
    if (QueryStatus() == 1)
      break;
    // A machine that says nothing at all to its status query is not there to be waited for.
    if (mustAnswer && m_bStatusSilent && !IsCancelled())
    {
      FailNoAnswer(CDV_String(kVrimStringAskStatus).GetBuffer(), kVrimReplyIdleMs,
                   CDV_String(kVrimStringExpectState).GetBuffer());
      return false;
    }
    SleepMs(pauseMs);
  }
  SendReady();
  return !IsCancelled();
}

bool CDV_VrimDeviceZumbra::SendCounted(const char* line)
{
  m_strCommands += line;
  ++m_nPendingAcks;
  Flush();
  return WaitForOk();
}

// ---------------------------------------------------------------- job

bool CDV_VrimDeviceZumbra::BuildHeader()
{
  if (m_pPlotFile)
    return true;
  const char* closing = nullptr;
  // What the machine said to the last homing command (its acknowledgement and the homing's end).
  std::string homingReply;
  // The state queries, the ready bytes and the homing are no part of the job: a cancel among them
  // has sent the machine none of it.
  CDV_VrimPortConversation conversation(m_pPort);
  for (int attempt = 0; attempt < 2 && !closing && !IsCancelled(); ++attempt)
  {
    if (!PollUntilIdle(250, true))
      return false;
    m_nPendingAcks = 0;
    m_nProvokedReports = 0;
    if (m_bUseRegMarks)
    {
      m_strCommands = "HAX\n";
      Flush();
      SleepMs(100);
      const bool homed = WaitForHome();
      homingReply = m_strReply;
      if (homed)
      {
        PollUntilIdle(100);
        closing = "TS 0,0,1\n";
      }
    }
    else
    {
      m_strCommands = "HPX\n";
      ++m_nPendingAcks;
      Flush();
      WaitForOk();
      homingReply = m_strReply;
      SleepMs(100);
      if (IsIDrell())
        WaitForAnyReply();
      const bool homed = WaitForHome();
      homingReply += m_strReply;
      if (homed)
      {
        PollUntilIdle(200);
        closing = "TS 0,0,0\n";
      }
    }
  }
  if (!closing)
  {
    FailNoAnswer(FillLocalizedString(kVrimStringAskHoming, {m_bUseRegMarks ? "HAX" : "HPX"}), kHomingMs,
                 CDV_String(kVrimStringExpectHomed).GetBuffer(), homingReply);
    return false;
  }
  SendCounted(closing);
  return true;
}

void CDV_VrimDeviceZumbra::AppendDepth()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const double depth = static_cast<double>(settings ? settings->ConvertForce(m_nPressure) : m_nPressure) / 10.0;
  m_strCommands += FormatCLocale(m_nCurrentTool == 0 ? "G0Z-%.1f\n" : "G0Z%.1f\n", depth);
}

void CDV_VrimDeviceZumbra::FormatMove(int64_t x, int64_t y)
{
  SendCounted(m_nCurrentTool != 0 ? "G0Z0\n" : "G0Z-0\n");
  SendCounted(FormatCLocale("G0X%.2fY%.2f\n", ToMillimetres(x), ToMillimetres(y)).c_str());
}

void CDV_VrimDeviceZumbra::FormatDraw(int64_t x, int64_t y)
{
  if (m_nLinesSinceMove == 0)
  {
    AppendDepth();
    Flush();
    ++m_nPendingAcks;
  }
  m_strCommands += FormatCLocale("G1X%.2fY%.2f\n", ToMillimetres(x), ToMillimetres(y));
  Flush();
  const int64_t before = m_nPendingAcks++;
  if (before < kMaxOutstanding)
    return;
  // A machine that stops answering ends the throttle after the idle limit.
  uint64_t lastAck = GetSleeper().NowMs();
  while (m_nPendingAcks > kMaxOutstanding && !IsCancelled())
  {
    if (WaitForOk())
      lastAck = GetSleeper().NowMs();
    else if (GetSleeper().NowMs() - lastAck >= kVrimReplyIdleMs)
      break;
  }
}

void CDV_VrimDeviceZumbra::AppendFooter()
{
  m_strCommands += "G0X150Y39\n";
  Flush();
  WaitForOk();
  if (m_bUseRegMarks)
    m_strCommands += "M2\nTE\n";
  m_strCommands += "M2\nTE\n";
  Flush();
  WaitForOk();
  if (!m_pPlotFile)
    PollUntilIdle(500);
}

void CDV_VrimDeviceZumbra::Finish(uint64_t flags)
{
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  m_strCommands = (flags & 1) ? "G0Z0\nG0X0Y0\nM2\nTE\n" : " M2\nTE\n";
  Flush();
}

bool CDV_VrimDeviceZumbra::Pause()
{
  m_strCommands += "TP\n";
  Flush();
  WaitForOk();
  return true;
}

bool CDV_VrimDeviceZumbra::Resume()
{
  m_strCommands += "TU\n";
  Flush();
  WaitForOk();
  return true;
}

namespace {

constexpr char kZumbraStop[] = "TC\n";

}  // namespace

std::string CDV_VrimDeviceZumbra::GetStopText()
{
  return kZumbraStop;
}

bool CDV_VrimDeviceZumbra::Cancel()
{
  m_strCommands = kZumbraStop;
  uint64_t written = 0;
  if (m_pPort)
    m_pPort->Write(m_strCommands.data(), m_strCommands.size(), written);
  m_strCommands.clear();
  SleepMs(m_nPacketPauseMs);
  WaitForOk();
  return true;
}

void CDV_VrimDeviceZumbra::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  if (flags & 2)
  {
    SendCounted(FormatCLocale("TF %lld,%d\n", static_cast<long long>(cutSpeed * 1000), IsIDrell() ? 4000 : 7000).c_str());
    SendCounted("G21\n");
    SendCounted("G90\n");
  }
  // The depth is kept for the next cut: the blade goes down at the first line after a move
  // (FormatDraw), never where the head happens to stand (at home before the first move it would
  // cut into the material outside the design).
  if (flags & 4)
    m_nPressure = pressure;
}

// ---------------------------------------------------------------- mat and marks

bool CDV_VrimDeviceZumbra::IsMatLoaded()
{
  m_strCommands = "?";
  Flush();
  const std::string state = ReadStateLine();
  const size_t at = state.find("SV:");
  return at != std::string::npos && state.size() >= at + 3 + 4 && state[at + 6] == '1';
}

bool CDV_VrimDeviceZumbra::LoadMat()
{
  m_strCommands = "LM\n";
  Flush();
  return true;
}

bool CDV_VrimDeviceZumbra::UnloadMat()
{
  m_strCommands = "UM\n";
  Flush();
  return true;
}

bool CDV_VrimDeviceZumbra::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  m_bMarksFound = false;
  BeginMarkSearch();
  double height = 0.0, width = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&height, &width);
  height *= 25.4;
  width *= 25.4;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (IsIDrell() || (GetSubModel() == 0 && settings && settings->m_nRegMarkType == 3))
  {
    const bool vertical = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
    height = vertical ? 210.0 : 297.0;
    width = vertical ? 297.0 : 210.0;
  }
  m_strCommands.Format("SEEKMARK 1,%d,%d\n", static_cast<int>(std::lround(height)), static_cast<int>(std::lround(width)));
  Flush();

  // The machine's answer, bounded like its status query: no byte for the idle limit ends it. The
  // numbers after "SEEK:" are read to the end of their line.
  CDV_VrimReplyReader reader(*this, kReadSize);
  uint64_t lastByte = GetSleeper().NowMs();
  size_t at = std::string::npos;
  for (;;)
  {
    if (reader.IsStopped())
      return false;
    if (reader.ReadOnce() > 0)
    {
      lastByte = GetSleeper().NowMs();
      continue;
    }
    if (reader.m_bOverflow)
      return false;
    const std::string& text = reader.m_strText;
    const size_t seek = text.find("SEEK:");
    const size_t error = text.find("Error");
    const size_t found = seek != std::string::npos ? seek : error;
    if (found != std::string::npos &&
        (text.find('\n', found) != std::string::npos || GetSleeper().NowMs() - lastByte >= kVrimReplyGapMs))
    {
      reader.KeepFrom(LineEndAfter(text, found));
      at = seek;
      break;
    }
    if (GetSleeper().NowMs() - lastByte >= kVrimReplyIdleMs)
      return false;
    SleepMs(kVrimReplyPollMs);
  }
  if (at == std::string::npos)
    return false;
  std::vector<double> numbers;
  std::string rest = reader.m_strText.substr(at + 5);
  for (size_t start = 0; start <= rest.size();)
  {
    size_t comma = rest.find(',', start);
    if (comma == std::string::npos)
      comma = rest.size();
    const std::string part = rest.substr(start, comma - start);
    const char* end = nullptr;
    const double value = CStringToDouble(part.c_str(), &end);
    if (end && end != part.c_str())
      numbers.push_back(value);
    start = comma + 1;
  }
  if (numbers.size() < 6)
    return false;
  // The machine answers millimetres; the correction store keeps inches.
  SetCutCalibrationTransform(numbers[1] / 25.4, numbers[2] / 25.4, numbers[4], numbers[5], numbers[3], 0.0, 0.0);
  m_bMarksFound = true;
  return true;
}

// ---------------------------------------------------------------- connection test

TDV_ConnectionTestMotion CDV_VrimDeviceZumbra::GetConnectionTestMotion()
{
  // "HPX" (homing), "G1X30.0Y0.0" and "G1X0.0Y0.0" in millimetres, then the park move "G0X150Y39".
  TDV_ConnectionTestMotion motion;
  motion.m_nKind = EDV_ConnectionTestMotion::HomeOutAndBackThenPark;
  motion.m_dInches = 30.0 / 25.4;
  return motion;
}

namespace {

// The test's lines after the homing: the origin, the speed, millimetres and absolute moves, the
// blade up, the 30 mm line out and back, the park and the end.
const char* const kTestLines[] = {"TS 0,0,0\n",    "TF 1000,7000\n", "G21\n",       "G90\n", "G0Z0\n",
                                  "G1X30.0Y0.0\n", "G1X0.0Y0.0\n",   "G0X150Y39\n", "M2\n",  "TE\n"};

}  // namespace

bool CDV_VrimDeviceZumbra::TestStatus()
{
  // Up to ten queries until the machine says its state; a query it leaves without a byte ends
  // the step, and so does the tenth answer that is no state.
  std::string first;
  for (int i = 0; i < 10 && !IsCancelled(); ++i)
  {
    const int status = QueryStatus();
    if (first.empty())
      first = m_strReply;
    if (status != 0)
      return CheckAnswer(true, CDV_String(kVrimStringAskStatus).GetBuffer(), kVrimReplyIdleMs, {}, {});
    if (m_bStatusSilent)
      break;
    SleepMs(100);
  }
  return CheckAnswer(false, CDV_String(kVrimStringAskStatus).GetBuffer(), kVrimReplyIdleMs,
                     CDV_String(kVrimStringExpectState).GetBuffer(), first);
}

bool CDV_VrimDeviceZumbra::WaitForPendingAcks(std::string& replies)
{
  CDV_VrimReplyReader reader(*this, kReadSize);
  uint64_t lastByte = GetSleeper().NowMs();
  while (m_nPendingAcks > 0 && !IsCancelled())
  {
    if (reader.ReadOnce() > 0)
    {
      lastByte = GetSleeper().NowMs();
      // Each whole line counts; the line that brings the last acknowledgement ends the wait and
      // what follows it stays for the next answer.
      size_t end = 0;
      for (size_t next = reader.m_strText.find('\n'); next != std::string::npos && m_nPendingAcks > 0;
           next = reader.m_strText.find('\n', end))
      {
        m_nPendingAcks -= CountOk(reader.m_strText.substr(end, next + 1 - end));
        end = next + 1;
      }
      if (m_nPendingAcks <= 0)
        reader.KeepFrom(end);
      replies += reader.m_strText.substr(0, end);
      reader.m_strText.erase(0, end);
      continue;
    }
    if (!reader.m_strText.empty() && GetSleeper().NowMs() - lastByte >= kVrimReplyGapMs)
    {
      // A last line without its line end.
      m_nPendingAcks -= CountOk(reader.m_strText);
      replies += reader.m_strText;
      reader.Clear();
      continue;
    }
    if (GetSleeper().NowMs() - lastByte >= kVrimReplyIdleMs)
    {
      replies += reader.m_strText;
      return false;
    }
    SleepMs(kVrimReplyPollMs);
  }
  return m_nPendingAcks <= 0 && !IsCancelled();
}

bool CDV_VrimDeviceZumbra::RunTestSteps()
{
  if (!TestStatus())
    return false;
  SendReady();
  m_nPendingAcks = 0;
  m_strCommands += "HPX\n";
  Flush();
  if (!CheckAnswer(WaitForHome(), FillLocalizedString(kVrimStringAskHoming, {"HPX"}), kHomingMs,
                   CDV_String(kVrimStringExpectHomed).GetBuffer(), m_strReply))
    return false;
  PollUntilIdle(100);
  // Every line is acknowledged: the acknowledgements still missing after the last line come
  // within the idle limit.
  m_nPendingAcks = 0;
  std::string replies;
  for (const char* line : kTestLines)
  {
    SendCounted(line);
    replies += m_strReply;
  }
  const std::string lines = std::to_string(sizeof kTestLines / sizeof kTestLines[0]);
  if (!CheckAnswer(WaitForPendingAcks(replies), FillLocalizedString(kVrimStringAskTestLines, {lines}), kVrimReplyIdleMs,
                   CDV_String(kVrimStringExpectOkPerLine).GetBuffer(), WithoutStatusReports(replies)))
    return false;
  PollUntilIdle(100);
  return !IsCancelled();
}

bool CDV_VrimDeviceZumbra::TestConnection(CDV_VrimDocument* document)
{
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter || !GetSettings())
    return false;
  InitCommandStrings(GetSubModel());
  m_nPendingAcks = 0;
  CDV_VrimPortLogScope scope(m_pPort, "VRIM_CutLog.txt");
  m_nPacketSize = 5000;
  if (!OpenForTest(document))
    return false;
  // The test stops at the first step the machine did not complete; only a test that went through
  // waits for the machine to finish its last moves.
  const bool worked = RunTestSteps();
  if (worked)
  {
    SleepMs(100);
    SubmitOutput();
    SleepMs(1000);
  }
  Close();
  return worked;
}

/*
 * Drives the Vevor Smart cutters as a dialogue: a command is sent, then the reply is read and
 * searched for known words. A plain job polls, describes the mat and waits for the material in
 * BuildHeader; a job with marks does so in SearchMarks, which then has the machine scan. Status,
 * mat and scan commands go through the same command buffer as the job text, so each of them
 * replaces what the buffer held. When writing to a plot file there is no machine to answer, and
 * the waits are skipped.
 */
#include "brands/vevor/machine/CDV_VrimDeviceVevorSmart.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/families/CDV_FamilyDeviceForms.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"

CDV_VrimDeviceVevorSmart::CDV_VrimDeviceVevorSmart()
{
  // The base class works through this pointer, which refers to a member of this object and is not
  // owned separately.
  m_pPort = &m_Port;
  m_nCrossOffsetX = m_nCrossOffsetY = 500;
  m_bBuffered = true;
  m_bWriteWhole = true;
  m_nPacketSize = 56;
  m_nPacketPauseMs = 20;
}

CDV_VrimDeviceVevorSmart::~CDV_VrimDeviceVevorSmart()
{
  // The port must be closed here, while the member still exists. It is destroyed before the base
  // destructor runs, so the pointer is cleared to keep that destructor from using it.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

namespace {

// The order must match the state numbers: the word at place i stands for state i + 1, so
// "LOADSUCCESS" at place 2 is state 3, loaded.
const char* const kVevorWords[] = {"LOADING", "LOADPRESSED", "LOADSUCCESS", "START", "BUSY", "CUTSUCCESS", "CUTOVER"};

// The state a reply says and where its deciding word ends (0 and npos for none).
int DecideState(const std::string& reply, size_t& end)
{
  // The first word found in this order decides ("LOADSUCCESS" before "START").
  for (int state = kVevorStateLoading; state <= kVevorStateCutOver; ++state)
  {
    // The table order decides, not the place in the reply: "CUTOVER BUSY" gives state 5 for BUSY,
    // with end at 12.
    const size_t at = reply.find(kVevorWords[state - 1]);
    if (at != std::string::npos)
    {
      end = at + std::strlen(kVevorWords[state - 1]);
      return state;
    }
  }
  end = std::string::npos;
  return kVevorStateUnknown;
}

}  // namespace

int CDV_VrimDeviceVevorSmart::StateOfReply(const char* reply)
{
  if (!reply)
    return kVevorStateUnknown;
  size_t end = 0;
  return DecideState(reply, end);
}

// Sends the status query and collects the reply until a state word is complete. A reply split as
// "LOADSU" and "CCESS" gives no state after the first read and state 3 after the second. Replaces
// the command buffer, so no unsent job text may be in it.
int CDV_VrimDeviceVevorSmart::PollStatus()
{
  if (m_pLog)
    m_pLog->Printf("GetStatus");
  m_strCommands = "TB42;";
  Flush();
  SleepMs(100);
  // One read; a reply that came without a state word in part is read on while its bytes keep
  // coming. The word that decides ends the reply: what follows it answers the next poll.
  std::string reply;
  uint64_t lastByte = GetSleeper().NowMs();
  size_t end = std::string::npos;
  int state = kVevorStateUnknown;
  for (;;)
  {
    char buffer[64];
    uint64_t received = 0;
    // Cancelling is looked at only once part of a reply is there, so each poll makes at least one
    // attempt to read.
    if (!reply.empty() && IsCancelled())
      break;
    // A failed read with nothing collected gives the unknown state and leaves the last reply as it
    // was. With a partial reply, the text so far is still kept and logged.
    if (!m_pPort || !m_pPort->ReadReply(buffer, sizeof buffer, received))
    {
      if (reply.empty())
        return kVevorStateUnknown;
      break;
    }
    // Keeps the append below within the buffer, whatever count the port reports.
    received = std::min<uint64_t>(received, sizeof buffer);
    if (received > 0)
    {
      reply.append(buffer, static_cast<size_t>(received));
      lastByte = GetSleeper().NowMs();
    }
    state = DecideState(reply, end);
    // Four things end the reading: a first read that brought nothing, a recognised word, 64 or
    // more bytes collected, or a pause between bytes that reaches the gap limit.
    if (reply.empty() || state != kVevorStateUnknown || reply.size() >= sizeof buffer ||
        (received == 0 && GetSleeper().NowMs() - lastByte >= kVrimReplyGapMs))
      break;
    if (received == 0)
      SleepMs(kVrimReplyPollMs);
  }
  if (state != kVevorStateUnknown && m_pPort)
  {
    // The rest is handed back before the reply is cut. In the other order the text after the word
    // would be lost to the next poll.
    m_pPort->KeepReply(reply.substr(end));
    reply.resize(end);
  }
  // An empty poll keeps the earlier text, which WaitForLoad quotes when it gives up.
  if (!reply.empty())
    m_strReply = reply;
  if (m_pLog)
    m_pLog->Printf("Status: %s", reply.c_str());
  return state;
}

bool CDV_VrimDeviceVevorSmart::SendMatCommand()
{
  if (m_pLog)
    m_pLog->Printf("MatCommand");
  double height = 0.0, width = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&height, &width);
  const CDV_VrimCutterSettings* settings = GetSettings();
  const bool mat = settings && settings->m_bUseCuttingMat;
  // The width is scaled by 1016 and rounded to the nearest whole number: 12.0 gives 12192. Without
  // a document the width is 0. The first number is the same for any mat.
  m_strCommands.Format(mat ? "setmat:1;JS%d,%d;" : "setmat:0;JS%d,%d;", 12192,
                       static_cast<int>(width * 1016.0 + 0.5));
  Flush();
  return true;
}

namespace {

constexpr char kVevorSmartStop[] = "TB66;";

}  // namespace

std::string CDV_VrimDeviceVevorSmart::GetStopText()
{
  return kVevorSmartStop;
}

bool CDV_VrimDeviceVevorSmart::Cancel()
{
  // The packet writer sends nothing once the user cancelled, and this command is what stops the
  // machine: it goes to the port (or plot file) directly.
  m_strCommands = kVevorSmartStop;
  if (m_pPlotFile)
    Flush();
  else
  {
    uint64_t written = 0;
    if (m_pPort)
      m_pPort->Write(m_strCommands.data(), m_strCommands.size(), written);
    // The direct write does not go through Flush, so the buffer is emptied here; otherwise the
    // stop command could go out again with the next text.
    m_strCommands.clear();
  }
  if (m_pProgress)
    m_pProgress->m_bBusy.store(false, std::memory_order_release);
  return true;
}

bool CDV_VrimDeviceVevorSmart::WaitForLoad(uint64_t pauseMs, bool pauseAfter)
{
  if (m_pProgress)
  {
    // The lock has to exist before the loop below dereferences it.
    m_pProgress->EnsureLock();
    m_pProgress->m_bBusy.store(true, std::memory_order_release);
    m_pProgress->SetStatus(kVrimStatusLoadingMaterial);
  }
  // A plot file never reports a loaded material, so waiting would only run into the limit.
  if (SavingToFile())
    return true;
  const uint64_t start = GetSleeper().NowMs();
  // Forgets replies from earlier jobs, so that the failure message can quote only what came during
  // this wait.
  m_strReply.clear();
  int state = PollStatus();
  while (state != kVevorStateLoaded)
  {
    // A machine that never reports the material loaded is given up like a cancelled load.
    if (GetSleeper().NowMs() - start >= kLoadLimitMs)
    {
      Cancel();
      FailNoAnswer(CDV_String(kVrimStringAskLoadStatus).GetBuffer(), kLoadLimitMs,
                   CDV_String(kVrimStringExpectLoaded).GetBuffer(), m_strReply);
      return false;
    }
    SleepMs(pauseMs);
    if (m_pProgress)
    {
      // The lock is held for the whole poll, including its 100 ms pause, so other code that needs
      // it waits that long.
      std::lock_guard<std::mutex> lock(*m_pProgress->GetLock());
      m_pProgress->m_bBusy.store(true, std::memory_order_release);
      state = PollStatus();
    }
    else
      state = PollStatus();
    // Checked after the poll, so inside this loop a cancel wins even when the same poll reported
    // the material loaded.
    if (m_pProgress && m_pProgress->IsCancelled())
    {
      Cancel();
      return false;
    }
  }
  if (pauseAfter)
    SleepMs(100);
  return true;
}

bool CDV_VrimDeviceVevorSmart::BuildHeader()
{
  // With marks in use, SearchMarks does the same poll, mat command and wait, so they are not
  // repeated here.
  if (!m_bUseRegMarks)
  {
    PollStatus();
    SendMatCommand();
    if (!WaitForLoad(200, true))
      return false;
  }
  // An assignment, not an append: the job text starts afresh after the status and mat commands
  // that used this buffer.
  m_strCommands = "IN;\r\n";
  return true;
}

// Waits for the material, starts the machine's own scan and returns true only on a success
// verdict, or at once when writing to a file. Failure, a cancel and the time limit of 120000 ms
// share the exit at the end, which sends the stop command.
bool CDV_VrimDeviceVevorSmart::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  BeginMarkSearch();
  if (!marks)
    return false;
  const CDV_VrimCutPoint p1 = marks->GetExpectedMark(1);
  // The machine takes the distances the other way round from the sensor blocks.
  double third = 0, fourth = 0;
  SensorMarkDistances(*this, *marks, fourth, third);
  PollStatus();
  SendMatCommand();
  if (!WaitForLoad(100, false))
    return false;
  m_strCommands.Format("TB27,%lld,%lld,%lld,%lld;", static_cast<long long>(p1.x), static_cast<long long>(p1.y),
                       static_cast<long long>(third), static_cast<long long>(fourth));
  Flush();
  if (m_pProgress)
    m_pProgress->SetStatus(kVrimStatusSearchingMarks);
  if (SavingToFile())
    return true;
  SleepMs(500);
  // The verdict, read until it comes, the user cancels or the scan's time is over; of a long
  // reply only the last buffer's worth is kept, which still holds a verdict split across reads.
  const uint64_t start = GetSleeper().NowMs();
  std::string reply;
  while (GetSleeper().NowMs() - start < kScanLimitMs)
  {
    if (m_pProgress && m_pProgress->IsCancelled())
      break;
    char buffer[96];
    uint64_t received = 0;
    const bool ok = m_pPort && m_pPort->ReadReply(buffer, sizeof buffer, received);
    // A failed read is treated like an empty one and tried again after 50 ms, so a brief port
    // error does not end the scan.
    if (!ok || received == 0)
    {
      SleepMs(kEmptyReadPauseMs);
      continue;
    }
    received = std::min<uint64_t>(received, sizeof buffer);
    reply.append(buffer, static_cast<size_t>(received));
    // Success is looked for before failure, so a reply that holds both counts as success.
    const size_t success = reply.find("TB27:SUCCESS");
    if (success != std::string::npos)
    {
      // What follows the verdict answers the next poll.
      m_pPort->KeepReply(reply.substr(SkipAnswerEnd(reply, success + 12)));
      return true;
    }
    if (reply.find("TB27:FAIL") != std::string::npos)
      break;
    // Trimming starts above 192 bytes and leaves the last 96: of 200 bytes the first 104 go. That
    // is far more than a verdict's length, so one that has only partly arrived survives.
    if (reply.size() > 2 * sizeof buffer)
      reply.erase(0, reply.size() - sizeof buffer);
  }
  Cancel();
  return false;
}

// There is nothing left to read, since SearchMarks has already waited for the verdict.
bool CDV_VrimDeviceVevorSmart::ReadMarks(CDV_VrimRegMarksBase*) { return true; }

// Bit 2 of the flags sends the speed and bit 4 the pressure, each times ten: speed 30 gives
// "VS300;" and pressure 18 gives "FS180;". Without software speed neither is sent, and the
// remembered pressure stays unchanged.
void CDV_VrimDeviceVevorSmart::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  if (flags & 2)
    m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(cutSpeed * 10));
  if (flags & 4)
  {
    m_nPressure = pressure;
    m_strCommands.AppendFormat("FS%lld;", static_cast<long long>(pressure * 10));
  }
}

void CDV_VrimDeviceVevorSmart::MoveToStart(int64_t x, int64_t y) { MoveTo(x, y); }

bool CDV_VrimDeviceVevorSmart::TestConnection(CDV_VrimDocument* document)
{
  return SendTestTexts(*this, document, "VRIM_CutLog.txt", {"IN;\r\nSP1;", "PU0,500;", "PU0,0;", "SP2;PU0,0;PG;"});
}

// Empty because FormatMove and FormatDraw write their commands directly and need no prepared
// texts.
void CDV_VrimDeviceVevorSmart::InitCommandStrings(int64_t) {}

void CDV_VrimDeviceVevorSmart::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceVevorSmart::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("PD%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceVevorSmart::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  // The origin is left alone unless marks are in use, the mark mode is 2 and a document gives the
  // mat size.
  if (!m_bUseRegMarks || !marks || settings->GetRegMarkMode() != 2 || !m_pDocument)
    return;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  double height = 0, width = 0;
  m_pDocument->GetMatHeightAndWidth(&height, &width);
  // Moves the origin to a corner of the marked area, with the axes exchanged when the orientation
  // is not vertical. For left 1.0 and top 0.5 the vertical case gives (-1016, -508). Otherwise,
  // with height 12 and bottom 11.5, X is -508 from the distance below the area and Y is -1016 from
  // its left edge.
  if (m_pDocument->m_nOrientation == kVrimOrientationVertical)
  {
    m_nOriginX = static_cast<int64_t>(-1016.0 * left);
    m_nOriginY = static_cast<int64_t>(-1016.0 * top);
  }
  else
  {
    m_nOriginX = static_cast<int64_t>(-1016.0 * (height - bottom));
    m_nOriginY = static_cast<int64_t>(-1016.0 * left);
  }
}

void CDV_VrimDeviceVevorSmart::ApplyOffsets(int64_t& x, int64_t& y)
{
  CDV_VrimDeviceHpgl::ApplyOffsets(x, y);
  // The tool offset is added to moves with and without marks, the laser offset only to jobs with
  // marks. ApplyToolData must therefore run before the moves of a new tool.
  x += m_nToolOffsetX;
  y += m_nToolOffsetY;
  if (m_bUseRegMarks)
    if (const CDV_VrimCutterSettings* settings = GetSettings())
    {
      x += settings->m_nLaserOffsetX;
      y += settings->m_nLaserOffsetY;
    }
  // Stored last, so the tracked position is the one with all these offsets included.
  m_nTrackedX = x;
  m_nTrackedY = y;
}

void CDV_VrimDeviceVevorSmart::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool || tool->m_nToolIndex == m_nCurrentTool)
    return;
  m_nLastTool = tool->m_nToolIndex;
  // Index 1 takes the rotary tool offsets from the settings and index 0 clears them. Any other
  // index keeps the offsets of the tool before it, as does index 1 when there are no settings.
  if (tool->m_nToolIndex == 1)
  {
    if (const CDV_VrimCutterSettings* settings = GetSettings())
    {
      m_nToolOffsetX = settings->m_nRotaryToolOffsetX;
      m_nToolOffsetY = settings->m_nRotaryToolOffsetY;
    }
  }
  else if (tool->m_nToolIndex == 0)
    m_nToolOffsetX = m_nToolOffsetY = 0;
  m_strCommands.AppendFormat("SP%lld;", static_cast<long long>(tool->m_nToolIndex + 1));
  m_nCurrentTool = tool->m_nToolIndex;
}

void CDV_VrimDeviceVevorSmart::AppendFooter() { m_strCommands += "PG;"; }

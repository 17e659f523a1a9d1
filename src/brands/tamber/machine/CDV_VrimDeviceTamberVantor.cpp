/*
 * Drives a cutting machine with short text commands that end in ";" and reads replies that end the
 * same way. SendJob is the main path: it opens the port if needed, checks the mat, builds the
 * command list, fixes the base point and lets SendCommands turn the records into pen moves. Queued
 * moves go out in pairs while SendCommand writes at once, so the queue has to be flushed before a
 * direct command that must follow it. Head positions are kept relative to the run origin: its
 * offset is added on sending and taken off on reading. Page waits and the record loop poll for
 * pause and cancel.
 */
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimProgress.h"

namespace {

constexpr uint64_t kReplyReadBytes = 16;
constexpr uint64_t kEmptyReadPauseMs = 10;
constexpr uint64_t kPageReplyFirstMs = 500;
constexpr uint64_t kPageReplyPollMs = 200;
constexpr uint64_t kPausePollMs = 800;

// The buffer holds two 64-bit numbers of up to 20 characters each plus the short command text;
// snprintf would cut anything longer.
std::string Format2(const char* format, int64_t a, int64_t b)
{
  char text[96];
  std::snprintf(text, sizeof text, format, static_cast<long long>(a), static_cast<long long>(b));
  return text;
}

int64_t Truncated(double value) { return static_cast<int64_t>(value); }
int64_t Rounded(double value) { return static_cast<int64_t>(value + 0.5); }

}  // namespace

CDV_VrimDeviceTamberVantor::CDV_VrimDeviceTamberVantor()
{
  // DiscardSerialInput compares this pointer with &m_Port before it touches the serial line, so a
  // different port object put here is not mistaken for the own one.
  m_pPort = &m_Port;
  m_bPortOpen = false;
}

CDV_VrimDeviceTamberVantor::~CDV_VrimDeviceTamberVantor()
{
  CDV_VrimDeviceHpgl::Close();
  // Cleared so that cleanup running after this body cannot reach the port through the pointer.
  m_pPort = nullptr;
}

// ---- commands and replies

bool CDV_VrimDeviceTamberVantor::SendCommand(const std::string& text, uint64_t pauseMs)
{
  if (!m_pPort)
    return false;
  uint64_t written = 0;
  if (!m_pPort->Write(text.data(), text.size(), written))
    return false;
  if (written < text.size())
  {
    uint64_t more = 0;
    m_pPort->Write(text.data() + written, text.size() - written, more);
  }
  if (pauseMs)
    SleepMs(pauseMs);
  return true;
}

void CDV_VrimDeviceTamberVantor::DiscardSerialInput()
{
  // Bytes kept from an earlier read must go too, or the next reply would begin with leftovers of
  // the abandoned one.
  if (m_pPort)
    m_pPort->DropKeptReply();
  if (m_pPort == &m_Port && m_Port.m_pSerial)
    m_Port.m_pSerial->Flush();
}

// Appends one read to m_szReply and answers 1 when ";" ended the reply, 0 when more is needed, -1
// when the reply outgrew its capacity. The ";" itself is not stored: "!1;!0" leaves "!1" in
// m_szReply and keeps "!0" for the next read. Callers clear m_szReply first, since a partial reply
// is continued over several calls.
int CDV_VrimDeviceTamberVantor::TakeReplyBytes(uint64_t& received)
{
  char bytes[kReplyReadBytes] = {};
  received = 0;
  if (!m_pPort || !m_pPort->ReadReply(bytes, sizeof bytes, received))
    return 0;
  received = std::min<uint64_t>(received, sizeof bytes);
  for (uint64_t i = 0; i < received; ++i)
  {
    if (bytes[i] == ';')
    {
      // What follows the reply's end is the next reply's.
      m_pPort->KeepReply(bytes + i + 1, received - i - 1);
      return 1;
    }
    if (m_szReply.size() + 1 >= kReplyCapacity)
      return -1;
    m_szReply.push_back(bytes[i]);
  }
  return 0;
}

// A timeout above zero limits the whole wait, however many bytes arrive. Zero limits only the
// silence since the last byte (kSilentLimitMs), so a slow reply that keeps coming is still
// accepted. The first 100 ms pause lies before the timer starts and does not count.
bool CDV_VrimDeviceTamberVantor::ReadReply(uint64_t timeoutMs)
{
  SleepMs(100);
  m_szReply.clear();
  StartTimer();
  double lastByte = 0.0;
  for (;;)
  {
    if (IsCancelled())
      return false;
    uint64_t received = 0;
    const int state = TakeReplyBytes(received);
    if (state > 0)
      return true;
    if (state < 0)
    {
      m_szReply.clear();
      DiscardSerialInput();
      return false;
    }
    if (received)
      lastByte = ElapsedMs();
    else
      SleepMs(kEmptyReadPauseMs);
    const double elapsed = ElapsedMs();
    if ((timeoutMs > 0 && elapsed > static_cast<double>(timeoutMs)) ||
        (timeoutMs == 0 && elapsed - lastByte > static_cast<double>(kSilentLimitMs)))
    {
      DiscardSerialInput();
      return false;
    }
  }
}

// Answers -1 once the run is cancelled, else 0, and blocks for as long as the pause lasts. It acts
// only while m_bSending is set, so waits outside a running job pass straight through. Clearing
// m_bSending on a cancel keeps later polls, such as those of MoveAfterJob, from sending the stop
// again.
int CDV_VrimDeviceTamberVantor::PollPauseCancel()
{
  if (!m_pProgress || !m_bSending)
    return 0;
  auto cancelled = [this]() {
    m_nLastError = kVrimDeviceCancelled;
    Cancel();
    m_bSending = false;
    return -1;
  };
  if (m_pProgress->IsCancelled())
  {
    m_nLastError = kVrimDeviceCancelled;
    // The machine is halted first and its job dropped afterwards by Cancel. The cancel during a
    // pause skips this command, because the pause has already sent it.
    SendCommand("!PAU;");
    Cancel();
    m_bSending = false;
    return -1;
  }
  if (!m_pProgress->IsPaused())
    return 0;
  SendCommand("!PAU;");
  m_pProgress->AcknowledgePause(true);
  while (m_pProgress->IsPaused())
  {
    SleepMs(kPausePollMs);
    if (m_pProgress->IsCancelled())
      return cancelled();
  }
  if (m_pProgress->IsCancelled())
    return cancelled();
  m_pProgress->AcknowledgePause(true);
  SendCommand("!CON;");
  return 0;
}

// Waits for the answer to "PG;". False means cancelled or silent for longer than kSilentLimitMs,
// counted from the last byte or, before any byte, from the timer's start.
bool CDV_VrimDeviceTamberVantor::WaitPageDone()
{
  SleepMs(kPageReplyFirstMs);
  m_szReply.clear();
  if (PollPauseCancel() < 0)
    return false;
  StartTimer();
  double lastByte = 0.0;
  uint64_t total = 0;
  for (;;)
  {
    uint64_t received = 0;
    const int state = TakeReplyBytes(received);
    if (state > 0)
      return true;
    total += received;
    // The content of the answer does not matter here: more than two bytes without a ";", or an
    // overlong reply, also count as the page being done.
    if (total > 2 || state < 0)
      return true;
    if (received)
      lastByte = ElapsedMs();
    SleepMs(kPageReplyPollMs);
    if (PollPauseCancel() < 0)
      return false;
    if (IsCancelled() || ElapsedMs() - lastByte > static_cast<double>(kSilentLimitMs))
      return false;
  }
}

bool CDV_VrimDeviceTamberVantor::QueryMatLoaded()
{
  // Exactly "!1" is loaded (1) and "!0" is not loaded (0); anything else is unreadable (-1).
  auto answer = [this]() {
    if (m_szReply.size() != 2 || m_szReply[0] != '!')
      return -1;
    return m_szReply[1] == '1' ? 1 : m_szReply[1] == '0' ? 0 : -1;
  };
  SendCommand("!MS;");
  const int first = ReadReply(5000) ? answer() : -1;
  // A clear "!0" is final. Only a missing or unreadable answer leads to the second question, and
  // if that one fails as well the mat counts as not loaded.
  if (first >= 0)
    return first == 1;
  SendCommand("!MS;");
  SleepMs(kCommandPauseMs);
  return ReadReply(5000) && answer() == 1;
}

namespace {

// The number after "!" of a head-position reply.
bool HeadValue(const std::string& reply, int64_t& value)
{
  if (reply.size() < 2 || reply[0] != '!')
    return false;
  value = std::strtoll(reply.c_str() + 1, nullptr, 10);
  return true;
}

}  // namespace

bool CDV_VrimDeviceTamberVantor::ReadHeadX()
{
  SendCommand("!GBX;");
  int64_t value = 0;
  // Timeout 0 selects the silence limit of ReadReply instead of a fixed time.
  if (!ReadReply(0) || !HeadValue(m_szReply, value))
    return false;
  // The machine reports absolute units. With a run origin offset of 200 the reply "!1200" is kept
  // as 1000, and SetBasePoint(1000, y) sends 1200 again.
  m_nHeadX = value - g_nRunOriginOffsetX;
  return true;
}

bool CDV_VrimDeviceTamberVantor::ReadHeadY()
{
  SendCommand("!GBY;");
  int64_t value = 0;
  if (!ReadReply(0) || !HeadValue(m_szReply, value))
    return false;
  m_nHeadY = value - g_nRunOriginOffsetY;
  return true;
}

bool CDV_VrimDeviceTamberVantor::ReadHeadPosition(int64_t& x, int64_t& y)
{
  if (!ReadHeadX() || !ReadHeadY())
    return false;
  x = m_nHeadX;
  y = m_nHeadY;
  return true;
}

void CDV_VrimDeviceTamberVantor::SetBasePoint(int64_t x, int64_t y)
{
  SendCommand(Format2("!SBP%lld,%lld;", x + g_nRunOriginOffsetX, y + g_nRunOriginOffsetY));
}

// Unqueued pen move that does not go through ApplyOffsets: callers give the final point, and only
// the laser offset (in a run that honours blackout) and the run origin are added.
void CDV_VrimDeviceTamberVantor::SendPenPoint(const char* verb, int64_t x, int64_t y)
{
  if (m_bHonourBlackout)
  {
    x += g_nLaserOffsetX;
    y += g_nLaserOffsetY;
  }
  SendCommand(verb + Format2("%lld,%lld;", x + g_nRunOriginOffsetX, y + g_nRunOriginOffsetY));
}

void CDV_VrimDeviceTamberVantor::PenUpTo(int64_t x, int64_t y) { SendPenPoint("PU", x, y); }
void CDV_VrimDeviceTamberVantor::PenDownTo(int64_t x, int64_t y) { SendPenPoint("PD", x, y); }

void CDV_VrimDeviceTamberVantor::QueueCommand(const std::string& text)
{
  m_strQueue += text;
  // Two commands share one write. A single one stays in m_strQueue until the next command or a
  // FlushQueue, so each sequence has to end with a flush.
  if (++m_nQueued > 1)
    FlushQueue();
}

void CDV_VrimDeviceTamberVantor::FlushQueue()
{
  if (!m_strQueue.empty())
    SendCommand(m_strQueue);
  m_strQueue.clear();
  m_nQueued = 0;
}

void CDV_VrimDeviceTamberVantor::QueuePenPoint(const char* verb, int64_t x, int64_t y)
{
  ApplyOffsets(x, y);
  QueueCommand(verb + Format2("%lld,%lld;", x + g_nRunOriginOffsetX, y + g_nRunOriginOffsetY));
}

// Starts a new stroke. The count of lines is reset so that the next QueueLine sends the working
// speed, and the last drawn point is set far away so that the first line is not dropped as too
// short.
void CDV_VrimDeviceTamberVantor::QueueMove(int64_t x, int64_t y)
{
  m_nLastMoveX = x;
  m_nLastMoveY = y;
  QueuePenPoint("PU", x, y);
  m_nLinesSinceMove = 0;
  m_nLastDrawX = m_nLastDrawY = -999999;
}

void CDV_VrimDeviceTamberVantor::QueueLine(int64_t x, int64_t y)
{
  // Drops steps of at most 2 units on both axes. From (100, 100) the point (102, 99) is skipped
  // and (103, 100) is drawn. A skipped point does not become the last drawn one, so a run of tiny
  // steps still adds up to a line.
  if (std::llabs(x - m_nLastDrawX) <= 2 && std::llabs(y - m_nLastDrawY) <= 2)
    return;
  QueuePenPoint("PD", x, y);
  // The speed follows the first line of a stroke, which replaces the travel or lead-in speed set
  // before it.
  if (m_nLinesSinceMove == 0)
    QueueCommand(Format2("ASP%lld,%lld;", m_nSpeedNow, m_nPressureNow));
  ++m_nLinesSinceMove;
  m_nLastDrawX = x;
  m_nLastDrawY = y;
}

void CDV_VrimDeviceTamberVantor::SendSpeed(int64_t speed, int64_t pressure, bool queued)
{
  const std::string text = Format2("!ASP%lld,%lld;", speed, pressure);
  if (queued)
  {
    QueueCommand(text);
    return;
  }
  // Queued moves go out first, so that they still run at the old speed.
  FlushQueue();
  SendCommand(text);
}

void CDV_VrimDeviceTamberVantor::SetSpeedNow(int64_t speed, int64_t pressure)
{
  SendCommand(Format2("!ASP%lld,%lld;", speed, pressure), 200);
}

// The four jog methods work alike: the speed is set first, with 200 ms for it to take effect, and
// then the direction command starts the move. StopJog sends the command that ends it.
void CDV_VrimDeviceTamberVantor::JogUp(bool fast)
{
  SendCommand(fast ? "!ASP150,0;" : "!ASP0,0;", 200);
  SendCommand("!MU;");
}

void CDV_VrimDeviceTamberVantor::JogDown(bool fast)
{
  SendCommand(fast ? "!ASP150,0;" : "!ASP0,0;", 200);
  SendCommand("!MD;");
}

void CDV_VrimDeviceTamberVantor::JogLeft(bool fast)
{
  SendCommand(fast ? "!ASP150,0;" : "!ASP0,0;", 200);
  SendCommand("!ML;");
}

void CDV_VrimDeviceTamberVantor::JogRight(bool fast)
{
  SendCommand(fast ? "!ASP150,0;" : "!ASP0,0;", 200);
  SendCommand("!MR;");
}

// Ends the page and waits for the machine. On failure m_nLastError tells the reason: a cancel
// keeps its own code, which SendJob checks to choose between MoveAfterJob and closing the port.
bool CDV_VrimDeviceTamberVantor::EndPage()
{
  SendCommand("PG;");
  if (WaitPageDone())
    return true;
  // A machine that never answered is not a cancel: the run still ends, as not ready.
  if (m_nLastError != kVrimDeviceCancelled)
  {
    m_nLastError = kVrimDeviceNotReady;
    return false;
  }
  return false;
}

bool CDV_VrimDeviceTamberVantor::OpenLoggedPort()
{
  OpenDeviceLog("VRIM_CutLog2.txt");
  CDV_VrimCutterSettings* settings = GetSettings();
  // Both the port and the settings are needed, since the line values come from the settings;
  // without either, m_bPortOpen becomes false.
  m_bPortOpen = m_pPort && settings && m_pPort->Open(settings->m_SerialLine);
  return m_bPortOpen;
}

// ---- operations

bool CDV_VrimDeviceTamberVantor::SetCutMode(int64_t mode)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t current = settings ? settings->m_nCutMode : 0;
  if (current == 2 && (mode == 0 || mode == 1))
    LaserOff(true);
  else if (current != 2 && mode == 2)
    LaserOn(true);
  if (settings)
    settings->m_nCutMode = static_cast<int32_t>(mode);
  return true;
}

bool CDV_VrimDeviceTamberVantor::Close()
{
  CDV_VrimDevice::Close();
  m_bPortOpen = false;
  if (m_pPort)
    m_pPort->Close();
  // With the count at zero the next job takes a fresh base point from the head position.
  m_nJobsSent = 0;
  return true;
}

bool CDV_VrimDeviceTamberVantor::FindDevice()
{
  OpenDeviceLog("VRIM_CutLog.txt");
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

void CDV_VrimDeviceTamberVantor::Initialize() { m_bHeaderSent = true; }

// Does nothing unless Initialize came first, and then only once, because the flag is cleared
// before the head is sent home.
void CDV_VrimDeviceTamberVantor::Finish(uint64_t flags)
{
  (void)flags;
  if (!m_bHeaderSent)
    return;
  m_bHeaderSent = false;
  PenUpTo(0, 0);
  SendCommand("PG;");
  WaitPageDone();
}

bool CDV_VrimDeviceTamberVantor::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  m_pDocument = document;
  m_pProgress = progress;
  m_nLastError = 0;
  m_pCutter = FindCurrentCutter();
  // No current cutter gives false with m_nLastError still 0, unlike a machine that is not found.
  if (!m_pCutter)
    return false;
  if (m_bPortOpen)
    return true;
  if (!FindDevice() || !OpenLoggedPort())
  {
    m_nLastError = kVrimDeviceNotFoundVantor;
    return false;
  }
  return true;
}

namespace {

constexpr char kTamberVantorStop[] = "!CAN;";

}  // namespace

std::string CDV_VrimDeviceTamberVantor::GetStopText()
{
  return kTamberVantorStop;
}

bool CDV_VrimDeviceTamberVantor::Cancel()
{
  // SendJob looks at this flag after a cancelled run to decide whether the head is still moved to
  // its end position.
  m_bCancelRequested = true;
  SendCommand(kTamberVantorStop);
  ReadReply(3000);
  return true;
}

bool CDV_VrimDeviceTamberVantor::StopJog() { return SendCommand("!MST;"); }

void CDV_VrimDeviceTamberVantor::MoveToStart(int64_t x, int64_t y)
{
  SendCommand("!ASP80,55;", 500);
  SendCommand(Format2("!SBP%lld,%lld;", x + g_nLaserOffsetX + g_nRunOriginOffsetX,
                      y + g_nLaserOffsetY + g_nRunOriginOffsetY));
}

TDV_ConnectionTestMotion CDV_VrimDeviceTamberVantor::GetConnectionTestMotion()
{
  // Pen up to (1000, 0) and back to (0, 0).
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 1000, 0);
}

bool CDV_VrimDeviceTamberVantor::TestConnection(CDV_VrimDocument* document)
{
  if (!m_pCutter || !OpenForTest(document))
    return false;
  m_pNetTransport = m_pPort->GetNetworkTransport();
  SendCommand("IN;SP1;");
  SendCommand("!ASP80,55;");
  PenUpTo(0, 0);
  PenUpTo(1000, 0);
  PenUpTo(0, 0);
  SendCommand("PG;");
  WaitPageDone();
  SubmitOutput();
  SleepMs(1000);
  Close();
  return true;
}

void CDV_VrimDeviceTamberVantor::ReinitializeDevice()
{
  SendCommand("IN;SP1;");
  QueueMove(0, 0);
  m_nLastMoveX = m_nLastMoveY = 0;
  // The single queued move would otherwise stay behind and be overtaken by "PG;", which is written
  // directly.
  FlushQueue();
  SendCommand("PG;");
  WaitPageDone();
}

bool CDV_VrimDeviceTamberVantor::DrawCross()
{
  if (!QueryMatLoaded())
  {
    m_nLastError = kVrimDeviceNoMat;
    return false;
  }
  SendCommand("!ASP80,55;");
  SleepMs(200);
  SendCommand("!POF;");
  if (!ReadHeadX() || !ReadHeadY())
  {
    m_nLastError = kVrimDeviceNoHeadPosition;
    return false;
  }
  const int64_t x = m_nHeadX, y = m_nHeadY;
  SetBasePoint(x, y);
  SendCommand("IN;SP1;");
  // Two diagonals of 200 units through the head position: from (1000, 800) they run (900, 700) to
  // (1100, 900) and (1100, 700) to (900, 900).
  PenUpTo(x - 100, y - 100);
  PenDownTo(x + 100, y + 100);
  PenUpTo(x + 100, y - 100);
  PenDownTo(x - 100, y + 100);
  CDV_VrimCutterSettings* settings = GetSettings();
  // Moves the head from the centre of the cross by the laser offset stored in the settings, where
  // LaserOn uses the global offsets; the laser is lit only after the page has ended.
  PenUpTo(x + (settings ? settings->m_nLaserOffsetX : 0), y + (settings ? settings->m_nLaserOffsetY : 0));
  SendCommand("PG;");
  WaitPageDone();
  SleepMs(200);
  SendCommand("!LON;");
  return true;
}

bool CDV_VrimDeviceTamberVantor::LoadMat()
{
  const bool written = SendCommand("!L;", 0);
  if (written)
    SleepMs(3500);
  return written;
}

// The machine uses the same command to load and unload, so the mat state is asked first; without a
// mat, "!L;" would not unload. False also covers a machine that did not answer.
bool CDV_VrimDeviceTamberVantor::UnloadMat() { return QueryMatLoaded() ? LoadMat() : false; }

bool CDV_VrimDeviceTamberVantor::ToggleMat() { return LoadMat(); }

bool CDV_VrimDeviceTamberVantor::LaserOn(bool move)
{
  if (move)
  {
    // If the head cannot be read, the laser stays as it was and nothing moves.
    if (!ReadHeadX() || !ReadHeadY())
      return false;
    SendCommand("!ASP150,0;", 200);
    SetBasePoint(m_nHeadX + g_nLaserOffsetX, m_nHeadY + g_nLaserOffsetY);
  }
  SendCommand("!LON;");
  return true;
}

bool CDV_VrimDeviceTamberVantor::LaserOff(bool move)
{
  // The light goes off first, so it is off even when the head position cannot be read afterwards.
  SendCommand("!LOF;");
  if (!move)
    return true;
  if (!ReadHeadX() || !ReadHeadY())
    return false;
  SendCommand("!ASP150,0;", 200);
  const int64_t x = m_nHeadX - g_nLaserOffsetX, y = m_nHeadY - g_nLaserOffsetY;
  // Negative targets are held at 0: with an offset of 500, a head at 800 returns to 300, but one
  // at 300 goes to 0 and not to -200.
  SetBasePoint(x > 0 ? x : 0, y > 0 ? y : 0);
  return true;
}

// Places a job point for the cut mode. With a job from x 100 to 500 and the base point at 1000,
// mode 1 puts the left edge on the base point (1000 to 1400) and mode 2 the centre (800 to 1200).
// Other modes keep the job's own coordinates. The job rectangle and the base point must be set
// before the first queued move.
void CDV_VrimDeviceTamberVantor::ApplyOffsets(int64_t& x, int64_t& y)
{
  if (m_bHonourBlackout)
  {
    x += g_nLaserOffsetX;
    y += g_nLaserOffsetY;
  }
  CDV_VrimCutterSettings* settings = GetSettings();
  const int mode = settings ? settings->m_nCutMode : 0;
  const double minX = m_dJobRect[0], minY = m_dJobRect[1], maxX = m_dJobRect[2], maxY = m_dJobRect[3];
  if (mode == 2)
  {
    x = Truncated(static_cast<double>(Truncated(static_cast<double>(x) - minX)) - (maxX - minX) * 0.5);
    y = Truncated(static_cast<double>(Truncated(static_cast<double>(y) - minY)) - (maxY - minY) * 0.5);
  }
  else if (mode == 1)
  {
    x = Truncated(static_cast<double>(x) - minX);
    y = Truncated(static_cast<double>(y) - minY);
  }
  else
    return;
  x += m_nBasePointX;
  y += m_nBasePointY;
}

int64_t CDV_VrimDeviceTamberVantor::BuildCmds(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  // The HP-GL build, with the job-pending flag and the tool-selection switch left as they are
  // unless the run honours blackout.
  CDV_VrimCutterSettings* settings = GetSettings();
  // Saved before the build and written back after it, so that whatever the build does to these two
  // flags does not outlast it.
  const bool pending = settings && settings->m_bJobPending;
  const bool noToolSelect = settings && settings->m_bNoToolSelect;
  if (settings)
    settings->m_bNoToolSelect = false;
  const int64_t count = CDV_VrimDeviceHpgl::BuildCmds(document, progress);
  if (settings)
  {
    settings->m_bJobPending = pending;
    settings->m_bNoToolSelect = noToolSelect;
  }
  return count;
}

void CDV_VrimDeviceTamberVantor::MoveAfterJob()
{
  if (m_pProgress)
    m_pProgress->SetStatus(kVrimStatusMovingToEnd);
  SendCommand("IN;SP1;");
  SendCommand("!ASP80,55;");
  CDV_VrimCutterSettings* settings = GetSettings();
  const int mode = settings ? settings->m_nCutMode : 0;
  const double minX = m_dJobRect[0], minY = m_dJobRect[1], maxX = m_dJobRect[2];
  if (mode == 1)
  {
    if (m_bHonourBlackout)
      PenUpTo(m_nBasePointX - g_nLaserOffsetX, m_nBasePointY - g_nLaserOffsetY);
    else
      PenUpTo(Truncated(static_cast<double>(m_nBasePointX) + (maxX - minX)) + 63, m_nBasePointY);
    SendCommand("PG;");
    WaitPageDone();
    return;
  }
  if (mode == 2)
  {
    // PenUpTo already adds the laser offset when blackout is honoured; adding it here as well
    // would count it twice. Either way the head ends at the base point plus the offset, which is
    // why LaserOn is then called without a move.
    const int64_t c = m_bHonourBlackout ? 0 : g_nLaserOffsetX.load();
    const int64_t d = m_bHonourBlackout ? 0 : g_nLaserOffsetY.load();
    PenUpTo(m_nBasePointX + c, m_nBasePointY + d);
    SendCommand("PG;");
    WaitPageDone();
    LaserOn(false);
    return;
  }
  if (!m_bHonourBlackout)
    PenUpTo(0, 0);
  else if (!m_bUseRegMarks)
    SendCommand(Format2("PU%lld,%lld;", Truncated(minX) + g_nRunOriginOffsetX, Truncated(minY) + g_nRunOriginOffsetY));
  SendCommand("PG;");
  WaitPageDone();
}

bool CDV_VrimDeviceTamberVantor::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  if (!PrepareRun(run, progress))
    return false;
  // Off during the preparation, so that polls do not act on pause or cancel before SendCommands
  // switches it on.
  m_bSending = false;
  m_bCancelRequested = false;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings)
    m_nScorePressure = settings->m_nScoringPressure;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  if (!m_bPortOpen)
  {
    if (!FindDevice() || !OpenLoggedPort())
    {
      m_nLastError = kVrimDeviceNotFoundVantor;
      return false;
    }
  }
  m_pNetTransport = m_pPort->GetNetworkTransport();
  if (!QueryMatLoaded())
  {
    m_nLastError = kVrimDeviceNoMat;
    Close();
    return false;
  }
  BuildCmds(m_pDocument, progress);
  // The job rectangle of every job, so that the origin and centre modes place it.
  TDV_DeviceRect bounds;
  GetJobBounds(bounds);
  m_dJobRect[0] = bounds.x0;
  m_dJobRect[1] = bounds.y0;
  m_dJobRect[2] = bounds.x1;
  m_dJobRect[3] = bounds.y1;
  if (progress)
  {
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetCanCancel(true);
    progress->SetCanPause(true);
  }
  const int mode = settings ? settings->m_nCutMode : 0;
  // The head has to return from the laser position to the tool position before it is read, because
  // that reading becomes the base point around which the job is centred.
  if (mode == 2)
    LaserOff(true);
  if (!ReadHeadPosition(m_nStartHeadX, m_nStartHeadY))
  {
    m_nLastError = kVrimDeviceNoHeadPosition;
    Close();
    return false;
  }
  SetBasePoint(m_nStartHeadX, m_nStartHeadY);
  SendSpeed(m_nCutSpeed, m_nPressure, false);
  const int64_t jobCount = settings ? settings->m_nRunJobCount : 0;
  // Jobs of one run share the base point of the first. In a run of three, jobs 2 and 3 keep it
  // although the head has moved since; taking it anew would shift them against job 1.
  if (jobCount < 2 || m_nJobsSent == 0)
  {
    m_nBasePointX = m_nStartHeadX;
    m_nBasePointY = m_nStartHeadY;
  }
  SendCommand(m_bHonourBlackout ? "!PON;" : "!POF;");
  ++m_nJobsSent;
  if (run->m_nRunJobIndex <= run->m_nRunJobCount)
  {
    const bool sent = SendCommands(progress);
    if (m_nLastError == kVrimDeviceCancelled)
    {
      if (m_bCancelRequested)
        MoveAfterJob();
      return false;
    }
    if (!sent)
    {
      Close();
      return false;
    }
    // Between jobs the pen is only lifted and the page ended; MoveAfterJob runs after the last
    // one.
    if (run->m_nRunJobIndex < run->m_nRunJobCount)
    {
      SendCommand("IN;SP1;");
      QueueMove(m_nLastDrawX, m_nLastDrawY);
      FlushQueue();
      SendCommand("PG;");
      WaitPageDone();
    }
    else
      MoveAfterJob();
  }
  SubmitOutput();
  if (progress)
    progress->SetStatus(kVrimStatusJobSent);
  return true;
}

bool CDV_VrimDeviceTamberVantor::SendCommands(CDV_VrimProgress* progress)
{
  m_strQueue.clear();
  m_nQueued = 0;
  // Stays set after the last record, so the page waits of MoveAfterJob still react to pause and
  // cancel.
  m_bSending = true;
  CDV_VrimHpglCommandList* list = GetCommandList();
  const int64_t count = list ? static_cast<int64_t>(list->GetCount()) : 0;
  if (progress)
    progress->SetProgressRange(0, count);
  m_pLastCommand = nullptr;
  m_nLastMoveX = m_nLastMoveY = 0;
  m_nSpeedNow = m_bHonourBlackout ? 100 : m_nCutSpeed;
  m_nPressureNow = m_nPressure;
  m_bLineOpen = false;
  m_bBlackout = false;
  for (int64_t i = 0; i < count; ++i)
  {
    if (PollPauseCancel() < 0)
      return false;
    CDV_VrimCommandBase* record = list->m_vRecords[static_cast<size_t>(i)];
    // Looks only at the record directly before. A pressure change between a line start and its
    // path therefore makes the path begin with a move of its own.
    const bool afterLineStart = m_pLastCommand && m_pLastCommand->GetKind() == CDV_VrimCommandKind::CutLineStart;
    switch (record->GetKind())
    {
      case CDV_VrimCommandKind::CutPath:
      {
        if (m_bBlackout)
          break;
        const CDV_VrimCommandPoints& points = static_cast<CDV_VrimHpglCommandCutPath*>(record)->m_vOutput;
        if (points.empty())
        {
          // A line start without a path still has its arc in the queue or on the machine, so its
          // page is ended here.
          if (afterLineStart)
          {
            FlushQueue();
            if (!EndPage())
              return false;
          }
          break;
        }
        // After an open line start the pen is already down at the end of the arc; a new "IN;SP1;"
        // and a pen-up move would break the cut there. Otherwise the head travels to the first
        // point at speed 150.
        if (!(afterLineStart && m_bLineOpen))
        {
          SendCommand("IN;SP1;");
          SendSpeed(150, m_nPressureNow, false);
          QueueMove(Rounded(points[0].x), Rounded(points[0].y));
        }
        for (size_t p = 1; p < points.size(); ++p)
        {
          // Long paths are polled at every eleventh point, so one with 30 points reacts at points
          // 11 and 22 and not only at its end.
          if (p % 11 == 0 && PollPauseCancel() < 0)
            return false;
          QueueLine(Rounded(points[p].x), Rounded(points[p].y));
        }
        FlushQueue();
        if (!EndPage())
          return false;
        break;
      }
      case CDV_VrimCommandKind::CutLineStart:
      {
        m_bLineOpen = false;
        if (m_bBlackout || m_bHonourBlackout)
          break;
        const CDV_VrimCommandPoints& points = static_cast<CDV_VrimHpglCommandCutLineStart*>(record)->m_vArc;
        if (points.empty())
          break;
        SendCommand("IN;SP1;");
        m_bLineOpen = true;
        SendCommand("!ASP150,50;");
        QueueMove(Rounded(points[0].x), Rounded(points[0].y));
        for (size_t p = 1; p < points.size(); ++p)
        {
          // The first step of the arc runs at the speed set above, the rest at this one. The arc
          // bypasses QueueLine, so close points are kept and the line count stays 0; the first
          // line of the following path then sets the working speed.
          if (p == 2)
            QueueCommand("ASP12,55;");
          QueuePenPoint("PD", Rounded(points[p].x), Rounded(points[p].y));
        }
        break;
      }
      case CDV_VrimCommandKind::CutLineStartStraight:
      {
        if (m_bBlackout || m_bHonourBlackout)
          break;
        auto* straight = static_cast<CDV_VrimHpglCommandCutLineStartStraight*>(record);
        QueueMove(Truncated(straight->m_ptFrom.x), Truncated(straight->m_ptFrom.y));
        QueueCommand(Format2("!ASP%lld,%lld;", m_nCutSpeed, m_nPressureNow));
        QueueLine(Truncated(straight->m_ptTo.x), Truncated(straight->m_ptTo.y));
        break;
      }
      case CDV_VrimCommandKind::StartCut:
      {
        auto* start = static_cast<CDV_VrimHpglCommandStartCut*>(record);
        if (m_bBlackout || m_bHonourBlackout || start->m_vLead.empty())
          break;
        SendCommand("IN;SP1;");
        SendCommand("!ASP150,50;");
        // Repeats the whole lead: a count of 2 with three lead points gives two pen-up moves and
        // six pen-down moves, all in one page.
        for (int64_t n = 0; n < start->m_nCount; ++n)
        {
          QueuePenPoint("PU", Truncated(start->m_ptStart.x), Truncated(start->m_ptStart.y));
          for (const CDV_VrimCommandPoint& p : start->m_vLead)
            QueuePenPoint("PD", Truncated(p.x), Truncated(p.y));
        }
        FlushQueue();
        if (!EndPage())
          return false;
        break;
      }
      case CDV_VrimCommandKind::CutActionDraw:
      case CDV_VrimCommandKind::CutActionCut:
        m_nPressureNow = m_nPressure;
        break;
      case CDV_VrimCommandKind::CutActionScore:
        m_nPressureNow = m_nScorePressure;
        break;
      case CDV_VrimCommandKind::CutBeginBlackout:
        // Records between the blackout marks are skipped only in a run that honours blackout; in
        // other runs the mark has no effect.
        if (m_bHonourBlackout)
          m_bBlackout = true;
        break;
      case CDV_VrimCommandKind::CutEndBlackout:
        m_bBlackout = false;
        break;
      default:
        break;
    }
    m_pLastCommand = record;
    if (progress)
      progress->IncrementProgress(1);
  }
  // Sends a last unpaired command, such as the end of a straight line start that no path followed.
  FlushQueue();
  return true;
}

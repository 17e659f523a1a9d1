#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"

#include <algorithm>
#include <cstdlib>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/tessun/CDV_VrimBluetoothLEPacing.h"
#include "document/CDV_VrimDocument.h"
#include "geometry/CDV_Point.h"

std::atomic<int64_t> g_nVantor2PointAX{0}, g_nVantor2PointAY{0};
std::atomic<int64_t> g_nVantor2PointBX{0}, g_nVantor2PointBY{0};
std::atomic<bool> g_bVantor2PointsSet{false};
std::atomic<bool> g_bVantor2MatLoaded{false};
std::atomic<bool> g_bVantor2SlowLink{false};

namespace {

constexpr size_t kPacedBlock = 80;
constexpr size_t kSlowBlock = 48;
constexpr size_t kUsbPiece = 64;

}  // namespace

CDV_VrimDeviceTamberVantor2::CDV_VrimDeviceTamberVantor2()
{
  m_pPort = &m_Port;
  m_nPacketSize = 32;
  m_bPortOpen = false;
}

CDV_VrimDeviceTamberVantor2::~CDV_VrimDeviceTamberVantor2()
{
  Close();
  m_pPort = nullptr;
}

int64_t CDV_VrimDeviceTamberVantor2::MoveSpeed()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && settings->m_bUseMoveSpeed)
    return settings->m_nMoveSpeed;
  return -1;
}

void CDV_VrimDeviceTamberVantor2::Send(const char* text)
{
  m_strCommands += text;
  WritePackets(true, false);
}

void CDV_VrimDeviceTamberVantor2::ResetPoints()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t x = settings ? settings->m_nOriginOffsetX : 0;
  const int64_t y = settings ? settings->m_nOriginOffsetY : 0;
  g_nVantor2PointAX = g_nVantor2PointBX = x;
  g_nVantor2PointAY = g_nVantor2PointBY = y;
}

void CDV_VrimDeviceTamberVantor2::MoveHead(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat(";PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  WritePackets(true, false);
  m_nLastSentX = m_nHeadPosX = x;
  m_nLastSentY = m_nHeadPosY = y;
}

void CDV_VrimDeviceTamberVantor2::GetPositionFromOrigin(int64_t& x, int64_t& y)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  x = m_nHeadPosX - (settings ? settings->m_nOriginOffsetX : 0);
  y = m_nHeadPosY - (settings ? settings->m_nOriginOffsetY : 0);
}

void CDV_VrimDeviceTamberVantor2::MoveToLaserOrigin()
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    MoveHead(settings->m_nLaserOffsetX + settings->m_nOriginOffsetX,
             settings->m_nLaserOffsetY + settings->m_nOriginOffsetY);
}

// ---- blocks

bool CDV_VrimDeviceTamberVantor2::BeginSession()
{
  if (!g_bVantor2PointsSet.exchange(true))
    ResetPoints();
  if (m_bSessionOpen)
    return true;
  const int64_t moveSpeed = MoveSpeed();
  const int64_t u = moveSpeed >= 0 ? moveSpeed : 8;
  m_nUpSpeed = u;
  m_strCommands.Format(";:H A L0 ECN U P1;US%lld;", static_cast<long long>(u));
  WritePackets(true, false);
  m_bSessionOpen = true;
  return true;
}

bool CDV_VrimDeviceTamberVantor2::EndSession()
{
  if (m_bSessionOpen)
  {
    m_strCommands += "!PG;";
    WritePackets(true, true);
    m_bSessionOpen = false;
  }
  return true;
}

// ---- connection

bool CDV_VrimDeviceTamberVantor2::FindDevice()
{
  m_nHeadX = m_nHeadY = 0;
  m_nBytesWritten = 0;
  m_dPacedGrowth = std::max(0.0, (19.0 - static_cast<double>(m_nCutSpeed)) / 9.0);
  m_dPacedExponent = 0.0;
  if (m_pLog)
    OpenDeviceLog("VRIM_vantor2.txt");
  if (!m_pPort || !m_pPort->FindDevice(m_pCutter))
    return false;
  m_bPacedWrite = false;
  g_bVantor2SlowLink = false;
  if (m_pPort->HasBluetoothLE())
    m_bPacedWrite = true;
  else if (m_pPort->HasBluetooth())
    g_bVantor2SlowLink = true;
  return true;
}

bool CDV_VrimDeviceTamberVantor2::Close()
{
  Finish(0x100);
  CDV_VrimDeviceHpgl::Close();
  if (m_pPort)
    m_pPort->Close();
  return true;
}

void CDV_VrimDeviceTamberVantor2::Initialize()
{
  if (m_bHeaderSent)
    return;
  m_bHeaderSent = true;
  m_nHeadX = m_nHeadY = 0;
  ++m_nSpeedCount;
  BeginSession();
  CDV_VrimCutterSettings* settings = GetSettings();
  m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(settings ? settings->m_nStartSpeed : 8));
  WritePackets(true, false);
}

void CDV_VrimDeviceTamberVantor2::Finish(uint64_t flags)
{
  if (!(flags & 0x100) && !m_bHeaderSent)
    return;
  m_bHeaderSent = false;
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  std::string pending;
  if (flags & 0x101)
  {
    char text[64];
    if (m_nCrossReturnX != 0 || m_nCrossReturnY != 0)
    {
      std::snprintf(text, sizeof text, "PU%lld,%lld;", static_cast<long long>(-m_nCrossReturnX),
                    static_cast<long long>(-m_nCrossReturnY));
      pending = text;
    }
    else if (m_nHeadPosX != 0 || m_nHeadPosY != 0)
      pending = "PU0,0;";
    m_nOriginX = m_nOriginY = 0;
    m_nCrossReturnX = m_nCrossReturnY = 0;
  }
  if (m_bLaserOn || !pending.empty())
  {
    pending += "!LOF;";
    m_bLaserOn = false;
  }
  if (!pending.empty())
  {
    BeginSession();
    m_strCommands += pending;
    WritePackets(true, false);
  }
  EndSession();
  m_nHeadPosX = m_nHeadPosY = 0;
  SleepMs(1000);
}

bool CDV_VrimDeviceTamberVantor2::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  if (m_bPortOpen)
    return true;
  if (!CDV_VrimDeviceHpgl::Connect(document, progress))
    return false;
  // Moves go at the cut speed unless the settings give a move speed.
  const int64_t moveSpeed = MoveSpeed();
  m_nUpSpeed = moveSpeed >= 0 ? moveSpeed : m_nCutSpeed;
  m_pNetTransport = m_pPort->GetNetworkTransport();
  return true;
}

// ---- run

bool CDV_VrimDeviceTamberVantor2::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  OpenDeviceLog("VRIM_TambrVantor2.txt");
  if (!PrepareRun(run, progress))
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings)
    m_nScorePressure = settings->m_nScoringPressure;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  const bool toFile = m_pOutputFile != nullptr;
  if (toFile)
  {
    if (!OpenPlotFile())
    {
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
  }
  else
  {
    if (!m_bPortOpen && !FindDevice())
    {
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
    if (!IsMatLoaded())
    {
      m_nLastError = kVrimDeviceNoMatAtStart;
      Close();
      return false;
    }
  }
  BuildCmds(m_pDocument, progress);
  m_nUpSpeed = m_nCutSpeed;
  if (!toFile && !m_bPortOpen)
  {
    if (!settings || !OpenPort(settings->m_SerialLine))
    {
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
  }
  OnPortOpened();
  m_pNetTransport = m_pPort->GetNetworkTransport();
  // The run writes with software speed; the user's own setting is put back at its end.
  const bool softwareSpeed = settings && settings->m_bUseSoftwareSpeed;
  if (settings)
    settings->m_bUseSoftwareSpeed = true;
  BeginSession();
  m_strCommands.AppendFormat("US%lld;VS%lld;!FS%lld;", static_cast<long long>(m_nUpSpeed),
                             static_cast<long long>(m_nCutSpeed), static_cast<long long>(m_nPressure));
  WritePackets(true, false);
  if (progress)
  {
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetCanCancel(true);
  }
  SendCommands(progress);
  SubmitOutput();
  if (settings)
    settings->m_bUseSoftwareSpeed = softwareSpeed;
  const int mode = settings ? settings->m_nCutMode : 0;
  if (m_bHonourBlackout && (mode == 1 || mode == 2))
    return true;
  Close();
  return true;
}

int64_t CDV_VrimDeviceTamberVantor2::ComputeOrigin()
{
  m_nOriginX = m_nOriginY = 0;
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_Box2d box;
  if (settings && !m_bUseRegMarks && m_pCutter && m_pJobList && m_pJobList->GetJobsBounds(box))
  {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    m_pCutter->MatToDevice(x0, y0, box.minX, box.minY);
    m_pCutter->FlipOrigin(x0, y0);
    m_pCutter->MatToDevice(x1, y1, box.maxX, box.maxY);
    m_pCutter->FlipOrigin(x1, y1);
    const bool first = settings->m_nRunJobIndex == 1;
    if (settings->m_nCutMode == 2)
    {
      if (first)
      {
        g_nVantor2PointBX = m_nHeadPosX - settings->m_nLaserOffsetX;
        g_nVantor2PointBY = m_nHeadPosY - settings->m_nLaserOffsetY;
      }
      m_nOriginX = static_cast<int64_t>(static_cast<double>(static_cast<int64_t>(-x0)) - (x1 - x0) * 0.5) +
                   g_nVantor2PointBX - settings->m_nOriginOffsetX;
      m_nOriginY = static_cast<int64_t>(static_cast<double>(static_cast<int64_t>(-y0)) - (y1 - y0) * 0.5) +
                   g_nVantor2PointBY - settings->m_nOriginOffsetY;
    }
    else if (settings->m_nCutMode == 1)
    {
      if (first)
      {
        g_nVantor2PointAX = m_nHeadPosX;
        g_nVantor2PointAY = m_nHeadPosY;
      }
      m_nOriginX = static_cast<int64_t>(-x0) + g_nVantor2PointAX - settings->m_nOriginOffsetX;
      m_nOriginY = static_cast<int64_t>(-y0) + g_nVantor2PointAY - settings->m_nOriginOffsetY;
    }
  }
  ComputeCopyLayout();
  return 0;
}

void CDV_VrimDeviceTamberVantor2::ApplyOffsets(int64_t& x, int64_t& y)
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
  {
    x += settings->m_nOriginOffsetX;
    y += settings->m_nOriginOffsetY;
    if (m_bHonourBlackout)
    {
      x += settings->m_nLaserOffsetX;
      y += settings->m_nLaserOffsetY;
    }
  }
  x += m_nOriginX;
  y += m_nOriginY;
}

void CDV_VrimDeviceTamberVantor2::MoveTo(int64_t x, int64_t y)
{
  Flush();
  m_nHeadX = x;
  m_nHeadY = y;
  MoveHead(x, y);
  m_nLastDrawX = m_nLastDrawY = -999999;
  m_nLinesSinceMove = 0;
}

void CDV_VrimDeviceTamberVantor2::LineTo(int64_t x, int64_t y)
{
  m_nHeadX = x;
  m_nHeadY = y;
  if (std::llabs(x - m_nLastDrawX) <= 2 && std::llabs(y - m_nLastDrawY) <= 2)
    return;
  const long long lx = x, ly = y;
  if (m_bPacedWrite)
  {
    if (m_nLinesSinceMove > 0)
      m_strCommands.AppendFormat(",%lld,%lld ", lx, ly);
    else
      m_strCommands.AppendFormat(m_bHonourBlackout ? ";PU%lld,%lld " : ";PD%lld,%lld ", lx, ly);
  }
  else
    m_strCommands.AppendFormat(m_bHonourBlackout ? "PU%lld,%lld;" : "PD%lld,%lld;", lx, ly);
  m_nHeadPosX = m_nLastSentX = x;
  m_nHeadPosY = m_nLastSentY = y;
  WritePackets(false, false);
  ++m_nLinesSinceMove;
  m_nLastDrawX = x;
  m_nLastDrawY = y;
}

void CDV_VrimDeviceTamberVantor2::AfterCut()
{
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  CDV_VrimCutterSettings* settings = GetSettings();
  const int mode = settings ? settings->m_nCutMode : 0;
  if (m_bHonourBlackout && (mode == 1 || mode == 2))
  {
    if (m_bLaserOn)
      LaserOff(false);
    return;
  }
  Send("PU0,0;");
  m_nHeadPosX = m_nHeadPosY = 0;
  if (m_bLaserOn)
    LaserOff(false);
  EndSession();
}

// ---- writers

uint64_t CDV_VrimDeviceTamberVantor2::WriteTaken(size_t length)
{
  uint64_t written = 0;
  length = std::min(length, m_strCommands.size());
  if (!m_pPort || !m_pPort->Write(m_strCommands.data(), length, written))
    written = 0;
  written = std::min<uint64_t>(written, length);
  m_strCommands.EraseFront(static_cast<size_t>(written));
  m_nBytesWritten += written;
  return written;
}

void CDV_VrimDeviceTamberVantor2::WritePackets(bool force, bool writeRest)
{
  if (m_pPlotFile)
  {
    WriteOut(0, m_strCommands.size());
    m_strCommands.clear();
    return;
  }
  if (m_bPacedWrite)
  {
    bool looped = false;
    while (m_strCommands.size() >= kPacedBlock)
    {
      if (WriteTaken(kPacedBlock) == 0)
        return;  // a port that takes nothing: the text stays pending
      SleepMs(m_nBytesWritten % 100000 < 40000 ? 50 : 80);
      looped = true;
    }
    if (looped)
      force = true;
    if ((writeRest || force) && !m_strCommands.empty())
    {
      const size_t chunk = static_cast<size_t>(std::max<uint64_t>(1, m_nPacedChunk));
      while (m_strCommands.size() >= chunk)
        if (WriteTaken(chunk) == 0)
          return;
      if (!m_strCommands.empty() && WriteTaken(m_strCommands.size()) == 0)
        return;
      m_strCommands.clear();
      SleepMs(20);
    }
    return;
  }
  if (g_bVantor2SlowLink)
  {
    bool looped = false;
    while (m_strCommands.size() > kSlowBlock - 1)
    {
      if (IsCancelled())
      {
        m_nLastError = kVrimDeviceCancelled;
        return;
      }
      const uint64_t taken = WriteTaken(kSlowBlock);
      SleepMs(50);
      if (taken == 0)
        return;
      looped = true;
    }
    if (looped)
      force = true;
    if ((writeRest || force) && !m_strCommands.empty())
    {
      WriteTaken(m_strCommands.size());
      SleepMs(50);
    }
    return;
  }
  if (m_strCommands.empty())
    return;
  if (!force && m_strCommands.size() < static_cast<size_t>(std::max<int64_t>(1, m_nPacketSize)))
    return;
  while (!m_strCommands.empty())
  {
    const size_t piece = std::min(kUsbPiece, m_strCommands.size());
    if (WriteTaken(piece) < piece)
      break;  // what the port did not take stays pending
  }
  SleepMs(10);
}

// ---- interactive use

bool CDV_VrimDeviceTamberVantor2::SetCutMode(int64_t mode)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t current = settings ? settings->m_nCutMode : 0;
  if (mode == current)
    return true;
  if (mode == 2)
  {
    BeginSession();
    if (current == 1)
    {
      g_nVantor2PointBX = m_nHeadPosX;
      g_nVantor2PointBY = m_nHeadPosY;
    }
    const int64_t bx = g_nVantor2PointBX, by = g_nVantor2PointBY;
    MoveHead(bx, by);
    m_nHeadX = bx;
    m_nHeadY = by;
    LaserOn(true);
    g_nVantor2PointAX = bx;
    g_nVantor2PointAY = by;
  }
  else if (mode == 1)
  {
    BeginSession();
    if (current == 2)
    {
      LaserOff(true);
      g_nVantor2PointAX = m_nHeadPosX;
      g_nVantor2PointAY = m_nHeadPosY;
    }
    const int64_t ax = g_nVantor2PointAX, ay = g_nVantor2PointAY;
    MoveHead(ax, ay);
    g_nVantor2PointBX = ax;
    g_nVantor2PointBY = ay;
  }
  else if (mode == 0)
  {
    if (current == 1)
      BeginSession();
    else if (current == 2)
    {
      BeginSession();
      LaserOff(true);
    }
    MoveHead(0, 0);
    m_nHeadX = m_nHeadY = 0;
    EndSession();
    ResetPoints();
  }
  if (settings)
    settings->m_nCutMode = static_cast<int32_t>(mode);
  return true;
}

bool CDV_VrimDeviceTamberVantor2::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::SearchFourMarks(*this, marks, kDV_FourMarkSearchPrefix);
}

bool CDV_VrimDeviceTamberVantor2::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::ReadFourMarks(*this, marks, kDV_FourMarkReadRequest);
}

void CDV_VrimDeviceTamberVantor2::OnPortOpened() { ApplyBluetoothLEPacing(*this); }

void CDV_VrimDeviceTamberVantor2::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  if (flags & 0x2)
    m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(cutSpeed));
  if (flags & 0x4)
    m_strCommands.AppendFormat("!FS%lld;", static_cast<long long>(pressure));
}

void CDV_VrimDeviceTamberVantor2::JogBy(int64_t step, int signX, int signY)
{
  if (!m_bHeaderSent)
    Initialize();
  const int64_t s = GetJogStep(step);
  MoveHead(m_nHeadPosX + signX * s, m_nHeadPosY + signY * s);
  m_nHeadX = m_nHeadPosX;
  m_nHeadY = m_nHeadPosY;
}

// The machine's axes run against the names of the jog operations.
void CDV_VrimDeviceTamberVantor2::JogYPlus(int64_t step) { JogBy(step, 0, -1); }
void CDV_VrimDeviceTamberVantor2::JogYMinus(int64_t step) { JogBy(step, 0, 1); }
void CDV_VrimDeviceTamberVantor2::JogXPlus(int64_t step) { JogBy(step, -1, 0); }
void CDV_VrimDeviceTamberVantor2::JogXMinus(int64_t step) { JogBy(step, 1, 0); }

void CDV_VrimDeviceTamberVantor2::MoveToStart(int64_t x, int64_t y)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  MoveTo(x + settings->m_nLaserOffsetX + settings->m_nOriginOffsetX,
         y + settings->m_nLaserOffsetY + settings->m_nOriginOffsetY);
}

bool CDV_VrimDeviceTamberVantor2::TestConnection(CDV_VrimDocument* document)
{
  if (!m_pCutter || !OpenForTest(document))
    return false;
  OnPortOpened();
  m_pNetTransport = m_pPort->GetNetworkTransport();
  BeginSession();
  Send("US7;");
  Send("PU0,500;");
  Send("PU0,0;");
  EndSession();
  SubmitOutput();
  SleepMs(1000);
  Close();
  return true;
}

bool CDV_VrimDeviceTamberVantor2::DrawCross()
{
  if (m_nHeadPosY < 150)
  {
    m_nLastError = kVrimDeviceCrossTooLow;
    return false;
  }
  BeginSession();
  m_nCutSpeed = 7;
  m_nPressure = 100;
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr;
  const int64_t moveSpeed = MoveSpeed();
  m_nUpSpeed = moveSpeed >= 0 ? moveSpeed : (tool ? tool->m_nSpeed : m_nUpSpeed);
  m_strCommands.AppendFormat("US%lld;VS%lld;!FS%lld;", static_cast<long long>(m_nUpSpeed),
                             static_cast<long long>(m_nCutSpeed), static_cast<long long>(m_nPressure));
  WritePackets(true, false);
  const long long x = m_nHeadX, y = m_nHeadY;
  m_nCrossX = x;
  m_nCrossY = y;
  m_strCommands.AppendFormat("PU%lld,%lld;", x - 100, y);
  WritePackets(true, false);
  m_strCommands.AppendFormat("PD%lld,%lld;", x + 100, y);
  WritePackets(true, false);
  m_strCommands.AppendFormat("PU%lld,%lld;", x, y - 100);
  WritePackets(true, false);
  m_strCommands.AppendFormat("PD%lld,%lld;", x, y + 100);
  WritePackets(true, false);
  m_strCommands.AppendFormat("PU%lld,%lld;", x, y);
  WritePackets(true, false);
  m_nHeadPosX = x;
  m_nHeadPosY = y;
  LaserOn(true);
  EndSession();
  m_nCrossReturnX = m_nHeadPosX;
  m_nCrossReturnY = m_nHeadPosY;
  return true;
}

int64_t CDV_VrimDeviceTamberVantor2::GetOriginA(int64_t& x, int64_t& y)
{
  x = g_nVantor2PointAX;
  y = g_nVantor2PointAY;
  return 0;
}

int64_t CDV_VrimDeviceTamberVantor2::GetOriginB(int64_t& x, int64_t& y)
{
  x = g_nVantor2PointBX;
  y = g_nVantor2PointBY;
  return 0;
}

bool CDV_VrimDeviceTamberVantor2::LoadMat()
{
  if (!m_pCutter || !m_bPortOpen || !m_pDocument)
    return false;
  BeginSession();
  Send("US5;");
  Send("PU1344,0;");
  Send("US6;");
  Send("PU2368,0;");
  Send("PU320,0;");
  m_nLastSentX = 320;
  m_nLastSentY = 0;
  EndSession();
  SubmitOutput();
  SleepMs(500);
  Close();
  m_nHeadPosX = m_nHeadPosY = 0;
  g_bVantor2MatLoaded = true;
  ResetPoints();
  SleepMs(3500);
  return true;
}

bool CDV_VrimDeviceTamberVantor2::UnloadMat()
{
  if (!m_pCutter || !m_bPortOpen || !m_pDocument)
    return false;
  double h = 0.0, w = 0.0;
  m_pDocument->GetMatHeightAndWidth(&h, &w);
  BeginSession();
  Send("US10;");
  m_strCommands.AppendFormat("PU%lld,%d;", -static_cast<long long>((w + 1.0) * 1024.0), 0);
  WritePackets(true, false);
  EndSession();
  SubmitOutput();
  m_nHeadX = m_nHeadY = 0;
  m_nHeadPosX = m_nHeadPosY = 0;
  g_bVantor2MatLoaded = false;
  ResetPoints();
  return true;
}

bool CDV_VrimDeviceTamberVantor2::SwitchPointer(bool on, bool move)
{
  m_bLaserOn = on;
  Send(on ? "!LON;" : "!LOF;");
  // With the move, the blade goes where the pointer showed (and back).
  const int sign = on ? 1 : -1;
  if (move)
    if (CDV_VrimCutterSettings* settings = GetSettings())
      MoveHead(m_nHeadPosX + sign * settings->m_nLaserOffsetX, m_nHeadPosY + sign * settings->m_nLaserOffsetY);
  return true;
}

bool CDV_VrimDeviceTamberVantor2::LaserOn(bool move) { return SwitchPointer(true, move); }
bool CDV_VrimDeviceTamberVantor2::LaserOff(bool move) { return SwitchPointer(false, move); }

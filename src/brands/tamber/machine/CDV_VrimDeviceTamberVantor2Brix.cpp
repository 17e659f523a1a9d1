/*
 * Drives a cutter that takes HPGL-style command blocks: it feeds the mat in and out, shifts
 * coordinates by the mat and laser offsets and sends a finished job. Both mat moves and a
 * completed SendJob end by closing the connection, so the mat state is kept in file-wide atomics
 * as well as in members. LoadMat fills both, SendJob copies the atomics back into the object, and
 * UnloadMat resets them.
 */
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2Brix.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimProgress.h"
#include "document/CDV_VrimDocument.h"

// Shared by all objects of this class, so a job sent by a different object from the one that
// loaded the mat still finds its state and offsets.
std::atomic<bool> g_bBrixMatLoaded{false};
std::atomic<int64_t> g_nBrixMatLoadY{0}, g_nBrixMatOffsetX{0}, g_nBrixMatOffsetY{0};

namespace {
constexpr const char* kBrixBlockHeader = ";:H A L0 ECN U ";
}  // namespace

bool CDV_VrimDeviceTamberVantor2Brix::Close()
{
  CDV_VrimDeviceHpgl::Close();
  if (m_pPort)
    m_pPort->Close();
  return true;
}

void CDV_VrimDeviceTamberVantor2Brix::SetMatLoaded(bool loaded)
{
  g_bBrixMatLoaded = loaded;
  m_bMatLoaded = loaded;
}

bool CDV_VrimDeviceTamberVantor2Brix::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  // An open port is reused as it is; the opening steps and the transport lookup below run just for
  // a new connection.
  if (m_bPortOpen)
    return true;
  if (!CDV_VrimDeviceHpgl::Connect(document, progress))
    return false;
  OnPortOpened();
  m_pNetTransport = m_pPort->GetNetworkTransport();
  return true;
}

void CDV_VrimDeviceTamberVantor2Brix::SendMatMove(int64_t x, int64_t y)
{
  m_strCommands = kBrixBlockHeader;
  WritePackets(true, false);
  m_strCommands.AppendFormat("PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  WritePackets(true, false);
  m_strCommands += " !PG;";
  WritePackets(true, true);
  SubmitOutput();
  // The pause sits between submitting the move and closing the port.
  SleepMs(1000);
  Close();
}

bool CDV_VrimDeviceTamberVantor2Brix::LoadMat()
{
  if (!m_pCutter || !m_bPortOpen || !m_pDocument)
    return false;
  double h = 0.0, w = 0.0;
  m_pDocument->GetMatHeightAndWidth(&h, &w);
  m_nMatLoadX = -320;
  // Sizes are scaled by 1024 and cut to whole numbers. A mat of 12 by 12 gives a load Y of 13 *
  // 1024 = 13312, a Y offset of 12288 and an X offset of 12288 - 184.32, cut to 12103.
  m_nMatLoadY = static_cast<int64_t>((h + 1.0) * 1024.0);
  m_nMatOffsetY = static_cast<int64_t>(h * 1024.0);
  m_nMatOffsetX = static_cast<int64_t>(static_cast<double>(static_cast<int64_t>(w * 1024.0)) - 184.32);
  g_nBrixMatLoadY = m_nMatLoadY;
  g_nBrixMatOffsetX = m_nMatOffsetX;
  g_nBrixMatOffsetY = m_nMatOffsetY;
  SendMatMove(m_nMatLoadX, m_nMatLoadY);
  SetMatLoaded(true);
  return true;
}

bool CDV_VrimDeviceTamberVantor2Brix::UnloadMat()
{
  if (!m_pCutter || !m_bPortOpen || !m_pDocument)
    return false;
  double h = 0.0, w = 0.0;
  m_pDocument->GetMatHeightAndWidth(&h, &w);
  // Uses the Y that LoadMat stored, negated, so the move must be sent before the atomics are
  // zeroed. For a mat of 12 by 12 the move is 13312, -13312.
  SendMatMove(static_cast<int64_t>((w + 1.0) * 1024.0), -g_nBrixMatLoadY);
  g_nBrixMatLoadY = 0;
  g_nBrixMatOffsetX = 0;
  g_nBrixMatOffsetY = 0;
  SetMatLoaded(false);
  return true;
}

void CDV_VrimDeviceTamberVantor2Brix::ApplyOffsets(int64_t& x, int64_t& y)
{
  x -= m_nMatOffsetX;
  y -= m_nMatOffsetY;
  if (m_bHonourBlackout)
    if (CDV_VrimCutterSettings* settings = GetSettings())
    {
      x += settings->m_nLaserOffsetX;
      y += settings->m_nLaserOffsetY;
    }
}

void CDV_VrimDeviceTamberVantor2Brix::AfterCut()
{
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  // The run always ends at the mat's home; the after-cut action of the settings is not used.
  m_strCommands = "PU0,0;";
  WritePackets(true, false);
  m_strCommands += " !PG;";
  WritePackets(true, true);
}

bool CDV_VrimDeviceTamberVantor2Brix::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  if (!PrepareRun(run, progress))
    return false;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  if (!m_bPortOpen && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  BuildCmds(m_pDocument, progress);
  CDV_VrimCutterSettings* settings = GetSettings();
  // Null settings fail the job just when the port is still closed; with an open port the job goes
  // on with the plain header.
  if (!m_bPortOpen && (!settings || !OpenPort(settings->m_SerialLine)))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  OnPortOpened();
  m_pNetTransport = m_pPort->GetNetworkTransport();
  m_bMatLoaded = g_bBrixMatLoaded;
  if (m_bMatLoaded)
  {
    m_nMatOffsetX = g_nBrixMatOffsetX;
    m_nMatOffsetY = g_nBrixMatOffsetY;
  }
  // With speed 400 and pressure 80 the block starts ";:H A L0 ECN U P1;US400;VS400;!FS80;": one
  // speed fills both US and VS.
  if (settings && settings->m_bUseSoftwareSpeed)
    m_strCommands.Format(";:H A L0 ECN U P1;US%lld;VS%lld;!FS%lld;", static_cast<long long>(m_nCutSpeed),
                         static_cast<long long>(m_nCutSpeed), static_cast<long long>(m_nPressure));
  else
    m_strCommands = kBrixBlockHeader;
  Flush();
  if (progress)
  {
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetCanCancel(true);
  }
  SendCommands(progress);
  SubmitOutput();
  Close();
  return true;
}

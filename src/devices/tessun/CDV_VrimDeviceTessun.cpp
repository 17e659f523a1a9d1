#include "devices/tessun/CDV_VrimDeviceTessun.h"

#include <algorithm>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/tessun/CDV_VrimBluetoothLEPacing.h"

CDV_VrimDeviceTessun::CDV_VrimDeviceTessun()
{
  m_pPort = &m_Port;
  m_nPacketSize = 32;
  m_bPortOpen = false;
}

CDV_VrimDeviceTessun::~CDV_VrimDeviceTessun()
{
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

bool CDV_VrimDeviceTessun::FindDevice()
{
  m_nHeadX = m_nHeadY = 0;
  m_nBytesWritten = 0;
  // A speed above 19 would give a negative growth base and undefined pauses: it counts as 0.
  m_dPacedGrowth = std::max(0.0, (19.0 - static_cast<double>(m_nCutSpeed)) / 9.0);
  m_dPacedExponent = 0.0;
  if (!m_pPort || !m_pPort->FindDevice(m_pCutter))
    return false;
  m_bPacedWrite = m_pPort->HasBluetoothLE();
  return true;
}

void CDV_VrimDeviceTessun::AppendSpeedForce()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pDocument || !settings || !settings->m_bUseSoftwareSpeed || !m_pCutter)
    return;
  m_nCutSpeed = m_pCutter->DisplayToDeviceSpeed(500);
  m_strCommands.AppendFormat("US%lld;VS%lld;", static_cast<long long>(m_nCutSpeed),
                             static_cast<long long>(m_nCutSpeed));
}

void CDV_VrimDeviceTessun::Finish(uint64_t flags)
{
  if (!m_bHeaderSent)
    return;
  m_bHeaderSent = false;
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  m_strCommands = (flags & 0x1) ? "U0,0;!PG; " : "!PG; ";
  Flush();
}

bool CDV_VrimDeviceTessun::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::SearchFourMarks(*this, marks, kDV_FourMarkSearchPrefix);
}

bool CDV_VrimDeviceTessun::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::ReadFourMarks(*this, marks, kDV_FourMarkReadRequest);
}

void CDV_VrimDeviceTessun::OnPortOpened() { ApplyBluetoothLEPacing(*this); }

void CDV_VrimDeviceTessun::MoveToStart(int64_t x, int64_t y)
{
  MoveTo(x + g_nLaserOffsetX, y - g_nLaserOffsetY);
}

bool CDV_VrimDeviceTessun::DrawCross()
{
  const int64_t x = m_nHeadX, y = m_nHeadY;
  m_nCrossX = x;
  m_nCrossY = y;
  MoveTo(x - 100, y);
  LineTo(x + 100, y);
  MoveTo(x, y - 100);
  LineTo(x, y + 100);
  MoveTo(x, y);
  Flush();
  return true;
}

bool CDV_VrimDeviceTessun::BuildHeader()
{
  m_strCommands = ";:H A L0 ECN U P1;";
  return true;
}

void CDV_VrimDeviceTessun::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("U%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceTessun::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("D%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceTessun::MoveTo(int64_t x, int64_t y)
{
  Flush();
  CDV_VrimDeviceHpgl::MoveTo(x, y);
}

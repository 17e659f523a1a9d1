/*
 * Sets up the HPGL base device with the Mighty's port, dialect and packet pacing, and supplies the
 * texts that open and close a job.
 */
#include "brands/pazzles/internal/CDV_VrimDevicePazzlesMighty.h"

#include "devices/core/CDV_VrimDeviceGlobals.h"

CDV_VrimDevicePazzlesMighty::CDV_VrimDevicePazzlesMighty()
{
  m_pPort = &m_Port;
  m_nCrossOffsetX = 500;
  m_nCrossOffsetY = 500;
  m_nDialect = 1;
  m_nPacketSize = 32;
  m_nPacketPauseMs = 10;
}

CDV_VrimDevicePazzlesMighty::~CDV_VrimDevicePazzlesMighty()
{
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

bool CDV_VrimDevicePazzlesMighty::BuildHeader()
{
  m_strCommands = ";:H A L0 ECN U ";
  return true;
}

void CDV_VrimDevicePazzlesMighty::AppendFooter()
{
  m_strCommands += "U F @ ";
}

void CDV_VrimDevicePazzlesMighty::Finish(uint64_t flags)
{
  m_nSavedX = m_nSavedY = 0;
  if (!m_bHeaderSent)
    return;
  // Bit 0 of the flags puts U0,0 in front of the closing commands. The assignment replaces
  // whatever m_strCommands still held.
  m_strCommands = (flags & 1) ? "U0,0 U F @ " : "U F @ ";
  Flush();
  SleepMs(2000);
}

void CDV_VrimDevicePazzlesMighty::AdjustRegMarksOrigin()
{
  if (!m_bUseRegMarks)
    return;
  // Subtracted from the origin only in a run with registration marks.
  m_nOriginX -= g_nLaserOffsetX.load(std::memory_order_relaxed);
  m_nOriginY -= g_nLaserOffsetY.load(std::memory_order_relaxed);
}

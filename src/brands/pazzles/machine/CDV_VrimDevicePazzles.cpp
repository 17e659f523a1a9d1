/*
 * Ties the packet protocol to this machine's own port and passes the job list's mirror flags to
 * the command builder.
 */
#include "brands/pazzles/machine/CDV_VrimDevicePazzles.h"

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJob.h"

CDV_VrimDevicePazzles::CDV_VrimDevicePazzles() : CDV_VrimPazzlesPacketDevice(false)
{
  m_pPort = &m_Port;
}

CDV_VrimDevicePazzles::~CDV_VrimDevicePazzles()
{
  CDV_VrimDevice::Close();
  m_Port.Close();
  // The base destructor closes through m_pPort if it is set, and m_Port is already destroyed when
  // it runs.
  m_pPort = nullptr;
}

bool CDV_VrimDevicePazzles::PollDevice()
{
  ReinitializeDevice();
  return true;
}

void CDV_VrimDevicePazzles::MirrorCommands()
{
  if (m_pBuilder && m_pJobList)
    m_pBuilder->Mirror(m_pJobList->m_bMirrorY != 0, m_pJobList->m_bMirrorX != 0);
}

#include "devices/hpgl/CDV_VrimDeviceHpglGeneric.h"

#include "devices/ports/CDV_VrimUsb_Base.h"

CDV_VrimDeviceHpglGeneric::CDV_VrimDeviceHpglGeneric()
{
  m_bPortOpen = false;
}

CDV_VrimDeviceHpglGeneric::~CDV_VrimDeviceHpglGeneric()
{
  CDV_VrimDeviceHpgl::Close();
  CDV_VrimDeviceHpglGeneric::ClosePortDirect();
}

bool CDV_VrimDeviceHpglGeneric::Close()
{
  CDV_VrimDeviceHpgl::Close();
  ClosePortDirect();
  return true;
}

bool CDV_VrimDeviceHpglGeneric::FindDevice()
{
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

bool CDV_VrimDeviceHpglGeneric::ClosePortDirect()
{
  m_bPortOpen = false;
  if (m_pPort)
    m_pPort->Close();
  return true;
}

/*
 * Runs the packet protocol with its Vue switch on, and clears the port pointer before the base
 * destructor could close through it.
 */
#include "brands/pazzles/internal/CDV_VrimDevicePazzlesVue.h"

CDV_VrimDevicePazzlesVue::CDV_VrimDevicePazzlesVue() : CDV_VrimPazzlesPacketDevice(true)
{
  m_pPort = &m_Port;
}

CDV_VrimDevicePazzlesVue::~CDV_VrimDevicePazzlesVue()
{
  CDV_VrimDevice::Close();
  m_Port.Close();
  m_pPort = nullptr;
}

#include "devices/transport/CDV_Device.h"

#include <cstring>
#include <string>

CDV_Device::CDV_Device() = default;
CDV_Device::~CDV_Device() = default;

bool CDV_Device::SetLineSettings(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  return true;
}

bool CDV_Device::IsConnectionLost()
{
  return false;
}

bool CDV_Device::Reset()
{
  return true;
}

void CDV_Device::SetLog(CDV_TransportLog* log)
{
  m_pLog = log;
}

void CDV_Device::SetPortRecord(const CDV_VrimDevicePort* record)
{
  if (record)
    m_Port.Copy(*record);
  else
    m_Port.Reset(kVrimPortKeepType);
}

bool CDV_Device::IsSerialLine()
{
  return false;
}

std::string LowerCaseText(const char* text)
{
  std::string lowered = text ? text : "";
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z')
      c = char(c + ('a' - 'A'));
  return lowered;
}

char* CDV_Device::LowerCaseCopy(const char* text)
{
  std::string lowered = LowerCaseText(text);
  char* copy = new char[lowered.size() + 1];
  memcpy(copy, lowered.c_str(), lowered.size() + 1);
  return copy;
}

bool CDV_Device::Submit()
{
  return false;
}

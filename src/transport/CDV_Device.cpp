/*
 * Gives a transport its default answers: operations it does not need succeed, report nothing to do
 * or, like Submit, decline. WriteWithin and DrainWithin go on to the virtual Write and Drain, so a
 * transport that overrides those two is reached through the bounded calls as well. The free
 * functions lower text for searches and turn a transport's error code into a kind or a text.
 */
#include "transport/CDV_Device.h"

#include <libusb.h>

#include <cerrno>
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

bool CDV_Device::Drain()
{
  return true;
}

bool CDV_Device::WriteWithin(const void* data, uint64_t length, uint64_t& written, uint64_t stallMs)
{
  (void)stallMs;
  return Write(data, length, written);
}

bool CDV_Device::DrainWithin(uint64_t stallMs)
{
  (void)stallMs;
  return Drain();
}

int64_t CDV_Device::DiscardOutput()
{
  return 0;
}

EDV_OutputReport CDV_Device::OutputReport()
{
  return EDV_OutputReport::WhenLeft;
}

bool CDV_Device::IsHungUp()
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
  // Only A to Z change, whatever the locale, so the bytes of UTF-8 characters outside ASCII pass
  // through untouched.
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

EDV_TransportErrorKind ClassifyTransportError(int64_t error)
{
  // Negative codes are libusb's, positive ones errno values.
  switch (error) {
  case 0: return EDV_TransportErrorKind::None;
  case ENOENT:
  case ENODEV:
  case ENXIO:
  case ENOTDIR:
  case LIBUSB_ERROR_NO_DEVICE:
  case LIBUSB_ERROR_NOT_FOUND: return EDV_TransportErrorKind::Missing;
  case EACCES:
  case EPERM:
  case LIBUSB_ERROR_ACCESS: return EDV_TransportErrorKind::Denied;
  case ETIMEDOUT:
  case LIBUSB_ERROR_TIMEOUT: return EDV_TransportErrorKind::TimedOut;
  // LIBUSB_ERROR_IO ends here as well, although the libusb transports' IsConnectionLost counts it
  // as a lost device.
  default: return EDV_TransportErrorKind::Other;
  }
}

std::string TransportErrorText(int64_t error)
{
  // The sign alone picks the table, so 0 goes to strerror and gives its text for no error.
  if (error < 0)
    return libusb_error_name(static_cast<int>(error));
  return std::strerror(static_cast<int>(error));
}

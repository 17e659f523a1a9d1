/*
 * Carries a cutter's bytes over serial lines: a search picks a device from the current list and
 * stores its path, an open sets the line up, and reads and writes then run on the descriptor. The
 * callout transports and the line found by ids leave the termios work to the serial-line layer,
 * while the raw line makes its own system calls. A descriptor of -1 means closed throughout. The
 * callout transports also keep the last error number, from which they judge whether the connection
 * is lost, and what the line can tell of its output, which limits what is queued and what may be
 * dropped.
 */
#include "transport/CDV_SerialTransports.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "transport/CDV_SerialLine.h"
#include "transport/CDV_TransportClock.h"

// One id that is not 0 is enough to switch to the id search, and then both must match: vendor
// 0x0403 with product 0 finds only a device whose product id is 0. The text is ignored in that
// case.
bool FindSerialService(int64_t vendorId, int64_t productId, const char* text,
                       TDV_SerialService& found)
{
  std::vector<TDV_SerialService> services;
  if (!ListSerialServices(services))
    return false;
  for (const TDV_SerialService& service : services) {
    bool matches;
    if (vendorId != 0 || productId != 0)
      matches = service.m_nVendorId == vendorId && service.m_nProductId == productId;
    else
      matches = service.m_ProductName.find(text ? text : "") != std::string::npos;
    if (matches) {
      found = service;
      return true;
    }
  }
  return false;
}

bool FindSerialServiceByIds(int64_t vendorId, int64_t productId, TDV_SerialService& found)
{
  std::vector<TDV_SerialService> services;
  if (!ListSerialServices(services))
    return false;
  for (const TDV_SerialService& service : services)
    if (service.m_nVendorId == vendorId && service.m_nProductId == productId) {
      found = service;
      return true;
    }
  return false;
}

// ------------------------------------------------------------------ callout-device transports

CDV_VrimDevice_SerialCallout::CDV_VrimDevice_SerialCallout(CDV_VrimCutter* cutter, bool logged,
                                                           bool alwaysFlow, bool restoreOnClose)
    : CDV_VrimDevice_GenericBase(cutter), m_bLogged(logged), m_bAlwaysFlow(alwaysFlow),
      m_bRestoreOnClose(restoreOnClose)
{
}

CDV_VrimDevice_SerialCallout::~CDV_VrimDevice_SerialCallout()
{
  CDV_VrimDevice_SerialCallout::Close();
}

// Path and name are emptied first, so a failed search leaves no device of an earlier one behind
// for Open to use.
bool CDV_VrimDevice_SerialCallout::FindAndOpen(int64_t vendorId, int64_t productId,
                                               const char* text)
{
  m_Port.m_Path.Empty();
  m_Port.m_Name.Empty();
  TDV_SerialService found;
  if (!FindSerialService(vendorId, productId, text, found)) {
    if (m_bLogged && m_pLog)
      m_pLog->Printf("GenericIO Found 0");
    return false;
  }
  m_Port.m_Path.Assign(found.m_CalloutPath.c_str());
  m_Port.m_Name.Assign(found.m_ProductName.c_str());
  return true;
}

// Opens the path that FindAndOpen stored. An earlier line is closed first, because lines are
// opened for exclusive use and the old descriptor could block opening the same device again.
bool CDV_VrimDevice_SerialCallout::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  if (m_fd >= 0)
    CloseSerialLine(m_fd, m_bRestoreOnClose ? &m_SavedAttributes : nullptr);
  m_fd = OpenSerialLine(PortText(m_Port.m_Path), SerialRequestOf(settings), m_pLog,
                        m_SavedAttributes, m_bAlwaysFlow);
  m_nLastError = m_fd >= 0 ? 0 : errno;
  // Asked once per open and kept, since it decides both the queue limit of the writes and whether
  // a discard is allowed.
  m_eReport = m_fd >= 0 ? GetSerialOutputQueue().Report(m_fd) : EDV_OutputReport::Nothing;
  return m_fd >= 0;
}

bool CDV_VrimDevice_SerialCallout::Close()
{
  CloseSerialLine(m_fd, m_bRestoreOnClose ? &m_SavedAttributes : nullptr);
  return true;
}

bool CDV_VrimDevice_SerialCallout::Write(const void* data, uint64_t length, uint64_t& written)
{
  return WriteWithin(data, length, written, SerialRequestOf(m_LineSettings).m_nWriteTimeout);
}

// A line that tells nothing of its output gets no queue limit, as its queue count would mean
// nothing; the others are held to kSerialInFlightBytes. On failure errno is taken at once, before
// another call can change it, and a closed line reports EBADF instead. Success leaves an earlier
// error in place; only a successful Open sets it to 0.
bool CDV_VrimDevice_SerialCallout::WriteWithin(const void* data, uint64_t length, uint64_t& written, uint64_t stallMs)
{
  const uint64_t inFlight = m_eReport == EDV_OutputReport::Nothing ? 0 : kSerialInFlightBytes;
  const bool ok = SerialWrite(m_fd, data, length, written, stallMs, inFlight);
  if (!ok)
    m_nLastError = m_fd >= 0 ? errno : EBADF;
  return ok;
}

bool CDV_VrimDevice_SerialCallout::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  const bool ok = SerialRead(m_fd, buffer, capacity, received, SerialReadTimeoutOf(m_LineSettings));
  if (!ok)
    m_nLastError = m_fd >= 0 ? errno : EBADF;
  return ok;
}

bool CDV_VrimDevice_SerialCallout::IsConnectionLost()
{
  return m_fd < 0 || IsLostLineError(m_nLastError);
}

bool CDV_VrimDevice_SerialCallout::Drain()
{
  const uint64_t stall = SerialRequestOf(m_LineSettings).m_nWriteTimeout;
  // A time-out of 0 means none was set, so the default of 10000 ms is put in here; Write passes
  // its 0 on, and SerialWrite does the same replacement.
  return DrainWithin(stall ? stall : kSerialWriteStallMs);
}

bool CDV_VrimDevice_SerialCallout::DrainWithin(uint64_t stallMs)
{
  const bool ok = DrainSerialLine(m_fd, stallMs);
  if (!ok)
    m_nLastError = m_fd >= 0 ? errno : EBADF;
  return ok;
}

int64_t CDV_VrimDevice_SerialCallout::DiscardOutput()
{
  // Elsewhere a discard could cut into bytes already on their way, so nothing is dropped and 0 is
  // returned.
  if (m_eReport != EDV_OutputReport::Exact)
    return 0;
  const int64_t dropped = DiscardSerialOutput(m_fd);
  if (dropped < 0)
    m_nLastError = m_fd >= 0 ? errno : EBADF;
  return dropped;
}

EDV_OutputReport CDV_VrimDevice_SerialCallout::OutputReport()
{
  return m_eReport;
}

bool CDV_VrimDevice_SerialCallout::IsHungUp()
{
  if (!IsSerialLineHungUp(m_fd))
    return false;
  // Recorded so that IsConnectionLost, which looks only at the descriptor and the last error,
  // reports the loss from now on.
  m_nLastError = EIO;
  return true;
}

// The flags mean: a search that finds nothing is logged, the flow step runs only when flow bits
// are set, and closing leaves the line's attributes as they are.
CDV_VrimDevice_GenericComIO::CDV_VrimDevice_GenericComIO(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_SerialCallout(cutter, true, false, false)
{
}

bool CDV_VrimDevice_GenericComIO::IsSerialLine()
{
  return true;
}

CDV_VrimDevice_GenericSummaUsb::CDV_VrimDevice_GenericSummaUsb(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_SerialCallout(cutter, false, true, true)
{
}

CDV_VrimDevice_GenericMimakiUsb::CDV_VrimDevice_GenericMimakiUsb(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_SerialCallout(cutter, false, true, true)
{
}

// ------------------------------------------------------------------ line found by ids

CDV_BSDSerialPort::CDV_BSDSerialPort() = default;

CDV_BSDSerialPort::~CDV_BSDSerialPort()
{
  CDV_BSDSerialPort::Close();
}

bool CDV_BSDSerialPort::FindAndOpen(int64_t vendorId, int64_t productId, const char*)
{
  m_Path[0] = 0;
  m_ProductName[0] = 0;
  TDV_SerialService found;
  if (!FindSerialServiceByIds(vendorId, productId, found))
    return false;
  // A path or name longer than 511 characters is cut to fit, with its closing zero.
  snprintf(m_Path, sizeof m_Path, "%s", found.m_CalloutPath.c_str());
  snprintf(m_ProductName, sizeof m_ProductName, "%s", found.m_ProductName.c_str());
  m_VendorId = found.m_nVendorId;
  m_ProductId = found.m_nProductId;
  return true;
}

bool CDV_BSDSerialPort::Close()
{
  // The attributes are put back on every close of an open line, so a subclass's open must fill
  // m_SavedAttributes before it leaves a descriptor in m_fd.
  CloseSerialLine(m_fd, &m_SavedAttributes);
  return true;
}

bool CDV_BSDSerialPort::Reset()
{
  return true;
}

bool CDV_BSDSerialPort::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  // The time-out comes from the line settings; the values given to SetReadTimeout play no part
  // here.
  return SerialRead(m_fd, buffer, capacity, received, SerialReadTimeoutOf(m_LineSettings));
}

bool CDV_BSDSerialPort::Flush()
{
  if (m_fd >= 0)
    tcflush(m_fd, TCIOFLUSH);
  return true;
}

void CDV_BSDSerialPort::SetReadTimeout(int64_t interval, int64_t extra)
{
  m_ReadInterval = interval;
  m_ReadTimeoutExtra = extra;
}

// ------------------------------------------------------------------ raw line

namespace Device {

SerialPort::SerialPort() = default;

SerialPort::~SerialPort()
{
  Close();
}

// Returns nothing: a failed open leaves the descriptor below 0, which IsOpen shows.
void SerialPort::Open(const char* path)
{
  m_fd = open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (m_fd < 0)
    return;
  ioctl(m_fd, TIOCEXCL);
  fcntl(m_fd, F_SETFL, 0);
  tcgetattr(m_fd, &m_SavedAttributes);
  termios attributes = m_SavedAttributes;
  attributes.c_iflag &= ~(IGNBRK | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR | IGNCR | ICRNL |
                          IXON | IXOFF | IMAXBEL);
  attributes.c_iflag |= IGNBRK | IGNPAR | INPCK | ISTRIP;
  attributes.c_lflag &= ~(ECHOE | ECHO | ISIG | ICANON);
  attributes.c_oflag &= ~OPOST;
  attributes.c_cflag |= CS8 | CSTOPB | CREAD | PARENB | CLOCAL;
  // With these two values a read returns as soon as a byte is there, or with 0 bytes after a tenth
  // of a second.
  attributes.c_cc[VMIN] = 0;
  attributes.c_cc[VTIME] = 1;
  tcflush(m_fd, TCIFLUSH);
  tcsetattr(m_fd, TCSANOW, &attributes);
  // The rate has no B constant, so it is set through termios2, and only after tcsetattr, which
  // would otherwise put the saved speed back.
  if (!SetSerialCustomSpeed(m_fd, 200000))
    printf("driver may not support IOSSIOSPEED\n");
}

// Pauses a millisecond before each byte, the first included, so 1000 bytes take at least a second.
// At the first byte that fails it stops and returns how many went out before it: a failure on the
// third byte gives 2.
int64_t SerialPort::Write(const void* data, int64_t count)
{
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  for (int64_t i = 0; i < count; ++i) {
    SleepMicroseconds(1000);
    ssize_t result;
    do {
      result = write(m_fd, bytes + i, 1);
    } while (result < 0 && errno == EINTR);
    if (result != 1) {
      printf("BAD WRITE!!!!!\n");
      return i;
    }
  }
  return count > 0 ? count : 0;
}

int64_t SerialPort::Read(void* buffer, int64_t capacity)
{
  if (m_fd < 0)
    printf("Error reading from closed port\n");
  return int64_t(read(m_fd, buffer, size_t(capacity)));
}

// Also run by the destructor, so the message appears even when the port was never opened. The
// attributes go back before the close, while the descriptor is still valid.
void SerialPort::Close()
{
  if (m_fd >= 0) {
    tcsetattr(m_fd, TCSANOW, &m_SavedAttributes);
    close(m_fd);
    m_fd = -1;
  }
  printf("port closed\n");
}

void SerialPort::SleepMicroseconds(uint64_t microseconds)
{
  // Rounded up to whole milliseconds, so that a short pause never becomes none: 1 gives 1 ms, 1001
  // gives 2 ms.
  SleepMs((microseconds + 999) / 1000);
}

uint64_t SerialPort::NowMicroseconds()
{
  timeval now{};
  gettimeofday(&now, nullptr);
  return uint64_t(now.tv_sec) * 1000000ull + uint64_t(now.tv_usec);
}

}  // namespace Device

// ------------------------------------------------------------------ parallel port

CDV_VrimDevice_GenericLptIO::CDV_VrimDevice_GenericLptIO(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

bool CDV_VrimDevice_GenericLptIO::FindAndOpen(int64_t, int64_t, const char*)
{
  return true;
}

bool CDV_VrimDevice_GenericLptIO::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  return false;
}

bool CDV_VrimDevice_GenericLptIO::Close()
{
  return true;
}

// Reports success with a count of 0, so a caller must look at the count to see that nothing was
// taken.
bool CDV_VrimDevice_GenericLptIO::Write(const void*, uint64_t, uint64_t& written)
{
  written = 0;
  return true;
}

bool CDV_VrimDevice_GenericLptIO::Read(void*, uint64_t, uint64_t& received)
{
  received = 0;
  return true;
}

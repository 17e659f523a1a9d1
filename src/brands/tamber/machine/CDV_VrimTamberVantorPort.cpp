/*
 * Finds a cutter and carries bytes to and from it over one of several connections: a serial line,
 * libusb or a third transport held in m_pThird. The port object owns these connections and
 * forwards each call to the first that exists, with the base class as the last resort. FindDevice
 * or ConnectUsbPort has to create a connection before Open, and Close deletes them all, so a
 * closed port must be found again before it can be reopened this way.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantorPort.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_SerialLine.h"
#include "transport/CDV_UsbBackend.h"

// ------------------------------------------------------------------ serial line

bool CDV_VrimUsb_TamberVantorCDC::Open(const TDV_LineSettings& settings)
{
  // Kept because Write later takes its timeout from these settings.
  m_LineSettings = settings;
  Close();
  const char* path = m_Path[0] ? m_Path : PortText(m_Port.m_Path);
  // O_NONBLOCK keeps open() from waiting for a carrier signal, and O_NOCTTY keeps the line from
  // becoming the process's controlling terminal.
  int fd = open(path, O_NOCTTY | O_NONBLOCK | O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    if (m_pLog)
      m_pLog->Printf("Open failed: %s", path);
    return false;
  }
  const char* failure = nullptr;
  termios attributes{};
  // TIOCEXCL refuses further ordinary opens of the line. Setting the flags to 0 ends non-blocking
  // mode, so that reads obey the VMIN and VTIME values set below.
  if (ioctl(fd, TIOCEXCL) != 0 || fcntl(fd, F_SETFL, 0) != 0)
    failure = "ioctl failed";
  else if (tcgetattr(fd, &m_SavedAttributes) != 0)
    failure = "getattr failed";
  if (!failure) {
    attributes = m_SavedAttributes;
    cfmakeraw(&attributes);
    TDV_SerialLineRequest request = SerialRequestOf(settings);
    request.m_bLocalRaw = true;
    // With VMIN 0 a read returns as soon as data is there or when VTIME, counted in tenths of a
    // second, runs out: an interval of 5 waits up to 0.5 s. Just the low 8 bits fit. These stand
    // after cfmakeraw, which may set both itself.
    attributes.c_cc[VMIN] = 0;
    attributes.c_cc[VTIME] = uint8_t(m_ReadInterval & 0xFF);
    speed_t speed = SerialSpeedConstant(request.m_nBaudRate);
    // A zero constant means the rate has no standard value; it is then set as a custom speed,
    // after tcsetattr has applied the other attributes.
    if (speed) {
      cfsetispeed(&attributes, speed);
      cfsetospeed(&attributes, speed);
    }
    ApplySerialLineRequest(attributes, request, false);
    if (tcsetattr(fd, TCSANOW, &attributes) != 0 || (!speed && !SetSerialCustomSpeed(fd, request.m_nBaudRate)))
      failure = "setattr failed";
  }
  if (failure) {
    if (m_pLog)
      m_pLog->Printf("%s", failure);
    // The descriptor is still local at this point, so it must be closed here; m_fd gets it just
    // after every required step has succeeded.
    close(fd);
    return false;
  }
  int dtr = TIOCM_DTR;
  ioctl(fd, TIOCMBIS, &dtr);
  ioctl(fd, TIOCMBIC, &dtr);
  int lines = TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR;
  ioctl(fd, TIOCMSET, &lines);
  m_fd = fd;
  return true;
}

bool CDV_VrimUsb_TamberVantorCDC::Write(const void* data, uint64_t length, uint64_t& written)
{
  bool ok = SerialWrite(m_fd, data, length, written, SerialRequestOf(m_LineSettings).m_nWriteTimeout);
  // The result reports the write alone; what the drain returns is not passed on.
  DrainSerialLine(m_fd);
  return ok;
}

bool CDV_VrimUsb_TamberVantorCDC::Drain()
{
  return DrainSerialLine(m_fd);
}

// ------------------------------------------------------------------ libusb connection

CDV_VrimUsb_TamberVantorLibUsb::~CDV_VrimUsb_TamberVantorLibUsb()
{
  // The qualified name states which Close runs: in a destructor a virtual call would not reach a
  // derived class anyway.
  CDV_VrimUsb_TamberVantorLibUsb::Close();
}

bool CDV_VrimUsb_TamberVantorLibUsb::FindDevice(CDV_VrimCutter* cutter)
{
  m_pCutter = cutter;
  CDV_UsbBackend& usb = GetUsbBackend();
  // The context is created once and reused by later searches; after a failed Init it is null
  // again, so the next call retries.
  if (!m_pContext && usb.Init(&m_pContext) < 0) {
    m_pContext = nullptr;
    return false;
  }
  libusb_device** list = nullptr;
  ssize_t count = usb.GetDeviceList(m_pContext, &list);
  // Stops at the first matching device that opens. A match that cannot be opened resets the
  // handle, and the search goes on to the next one.
  for (ssize_t i = 0; i < count && !m_pHandle; ++i) {
    libusb_device_descriptor descriptor{};
    if (usb.GetDeviceDescriptor(list[i], &descriptor) == 0 && descriptor.idVendor == kDV_VantorVendorId &&
        descriptor.idProduct == kDV_VantorProductId && usb.Open(list[i], &m_pHandle) != 0)
      m_pHandle = nullptr;
  }
  if (count >= 0)
    usb.FreeDeviceList(list);
  return m_pHandle != nullptr;
}

bool CDV_VrimUsb_TamberVantorLibUsb::Open(const TDV_LineSettings&)
{
  if (!m_pHandle)
    return false;
  CDV_UsbBackend& usb = GetUsbBackend();
  usb.SetConfiguration(m_pHandle, 1);
  for (int number = 0; number < 2; ++number) {
    // A kernel driver bound to an interface has to be detached first, because the interface cannot
    // be claimed while the driver holds it.
    if (usb.KernelDriverActive(m_pHandle, number) == 1)
      usb.DetachKernelDriver(m_pHandle, number);
    usb.ClaimInterface(m_pHandle, number);
  }
  TDV_UsbConfiguration configuration;
  if (usb.GetActiveConfiguration(usb.GetDevice(m_pHandle), configuration) != 0)
    return false;
  for (const std::vector<TDV_UsbEndpoint>& endpoints : configuration.m_Interfaces) {
    // An interface with a single endpoint cannot carry data both ways, so it is passed over.
    if (endpoints.size() <= 1)
      continue;
    for (const TDV_UsbEndpoint& endpoint : endpoints) {
      // Bit 0x80 of an endpoint address marks the direction into the host: 0x81 is taken for
      // reading, 0x02 for writing. The first of each kind wins.
      if ((endpoint.m_nAddress & 0x80) && !m_nInEndpoint)
        m_nInEndpoint = endpoint.m_nAddress;
      if (!(endpoint.m_nAddress & 0x80) && !m_nOutEndpoint)
        m_nOutEndpoint = endpoint.m_nAddress;
    }
  }
  return true;
}

bool CDV_VrimUsb_TamberVantorLibUsb::Close()
{
  ReleaseUsbConnection(m_pHandle, m_pContext);
  return true;
}

bool CDV_VrimUsb_TamberVantorLibUsb::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (!m_pHandle)
    return false;
  int transferred = 0;
  m_nLastResult = GetUsbBackend().BulkTransfer(m_pHandle, m_nOutEndpoint,
                                               static_cast<unsigned char*>(const_cast<void*>(data)), int(length),
                                               &transferred, 500);
  // Bytes that went out before an error or the 500 ms timeout are still counted, so written can be
  // above zero while the call returns false. Read counts in the same way.
  written = transferred > 0 ? uint64_t(transferred) : 0;
  return m_nLastResult == 0;
}

bool CDV_VrimUsb_TamberVantorLibUsb::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (!m_pHandle)
    return false;
  int transferred = 0;
  m_nLastResult = GetUsbBackend().BulkTransfer(m_pHandle, m_nInEndpoint, static_cast<unsigned char*>(buffer),
                                               int(capacity), &transferred, 500);
  received = transferred > 0 ? uint64_t(transferred) : 0;
  return m_nLastResult == 0;
}

bool CDV_VrimUsb_TamberVantorLibUsb::HasTransport()
{
  return m_pHandle != nullptr;
}

// ------------------------------------------------------------------ the port object

CDV_VrimUsb_TamberVantor::~CDV_VrimUsb_TamberVantor()
{
  CDV_VrimUsb_TamberVantor::Close();
}

bool CDV_VrimUsb_TamberVantor::TrySerialConnection()
{
  delete m_pSerial;
  m_pSerial = new CDV_VrimUsb_TamberVantorCDC;
  m_pSerial->SetLog(m_pLog);
  if (m_pSerial->FindAndOpen(kDV_VantorVendorId, kDV_VantorProductId, nullptr))
    return true;
  if (m_pLog)
    m_pLog->Printf("Device not found: %d", 0);
  // A failed attempt must not leave the object behind, since its mere existence makes the
  // forwarding methods choose it.
  delete m_pSerial;
  m_pSerial = nullptr;
  return false;
}

bool CDV_VrimUsb_TamberVantor::TryLibUsbConnection()
{
  delete m_pLibUsb;
  m_pLibUsb = new CDV_VrimUsb_TamberVantorLibUsb;
  m_pLibUsb->SetLog(m_pLog);
  if (m_pLibUsb->FindDevice(m_pCutter))
    return true;
  delete m_pLibUsb;
  m_pLibUsb = nullptr;
  return false;
}

// Tries the saved port first, then the kind of connection the settings remember, and the serial
// search last. Without settings the kind is 0.
bool CDV_VrimUsb_TamberVantor::FindDevice(CDV_VrimCutter* cutter)
{
  m_pCutter = cutter;
  if (!cutter)
    return false;
  if (ConnectSavedPort(cutter))
    return true;
  CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings();
  int64_t type = settings ? settings->m_nLastConnection : 0;
  if (type == kVrimPortPrinter && TryLibUsbConnection())
    return true;
  if (type == kVrimPortLocalNet && TryLocalNetwork())
    return true;
  return TrySerialConnection();
}

// Just records which port to use and succeeds without touching the device; a port that cannot be
// opened shows up in Open.
bool CDV_VrimUsb_TamberVantor::ConnectUsbPort(const CDV_VrimDevicePort& record)
{
  delete m_pSerial;
  m_pSerial = new CDV_VrimUsb_TamberVantorCDC;
  m_pSerial->SetPortRecord(&record);
  return true;
}

bool CDV_VrimUsb_TamberVantor::Open(const TDV_LineSettings& settings)
{
  if (m_pSerial) {
    // ConnectUsbPort sets no log on the connection it makes, so it is handed over here.
    m_pSerial->SetLog(m_pLog);
    return m_pSerial->Open(settings);
  }
  if (m_pLibUsb)
    return m_pLibUsb->Open(settings);
  if (m_pThird)
    return m_pThird->Open(settings);
  return CDV_VrimUsb_Base::Open(settings);
}

bool CDV_VrimUsb_TamberVantor::Close()
{
  for (CDV_VrimUsb_TamberVantorCDC** serial : {&m_pSerial, &m_pThird})
    if (*serial) {
      (*serial)->Close();
      delete *serial;
      *serial = nullptr;
    }
  if (m_pLibUsb) {
    m_pLibUsb->Close();
    delete m_pLibUsb;
    m_pLibUsb = nullptr;
  }
  return CDV_VrimUsb_Base::Close();
}

bool CDV_VrimUsb_TamberVantor::Write(const void* data, uint64_t length, uint64_t& written)
{
  if (m_pSerial)
    return m_pSerial->Write(data, length, written);
  if (m_pLibUsb)
    return m_pLibUsb->Write(data, length, written);
  if (m_pThird)
    return m_pThird->Write(data, length, written);
  return CDV_VrimUsb_Base::Write(data, length, written);
}

bool CDV_VrimUsb_TamberVantor::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  if (m_pSerial)
    return m_pSerial->Read(buffer, capacity, received);
  if (m_pLibUsb)
    return m_pLibUsb->Read(buffer, capacity, received);
  if (m_pThird)
    return m_pThird->Read(buffer, capacity, received);
  return CDV_VrimUsb_Base::Read(buffer, capacity, received);
}

bool CDV_VrimUsb_TamberVantor::HasTransport()
{
  return m_pSerial || m_pLibUsb || m_pThird || CDV_VrimUsb_Base::HasTransport();
}

// Just the serial line has a drain of its own; the other connections fall through to the base
// class.
bool CDV_VrimUsb_TamberVantor::Drain()
{
  if (m_pSerial)
    return m_pSerial->Drain();
  return CDV_VrimUsb_Base::Drain();
}

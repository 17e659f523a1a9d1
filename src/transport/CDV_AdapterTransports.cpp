/*
 * Finds USB adapters and moves bytes through them, as a serial line for CP210x and as acknowledged
 * bulk packets for CH375. The expected order is FindAndOpen, Open, Write and Read, then Close. For
 * CP210x the search only records a device path in m_Port and Open does the opening; for CH375 the
 * search opens the libusb handle and Open prepares its interfaces and endpoints. The CP210x
 * wrapper holds its driver as a member, while the CH375 and CDC wrappers share templates that
 * create and delete theirs, so a null pointer there means there is no driver. The FTDI and CDC
 * searches refuse every device.
 */
#include "transport/CDV_AdapterTransports.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "transport/CDV_SerialLine.h"
#include "transport/CDV_SerialServices.h"
#include "transport/CDV_SerialTransports.h"
#include "transport/CDV_TransportClock.h"

namespace {

// The wrapper pattern of the CH375 and CDC transports: a driver object made on demand, deleted
// by a failed search and by Close.
template <typename Driver>
bool WrapperFind(CDV_Device& wrapper, Driver*& driver, int64_t vendorId, int64_t productId,
                 const char* text)
{
  // A driver from an earlier search is used again, so its own FindAndOpen has to cope with a
  // connection that is still open.
  if (!driver)
    driver = new Driver;
  driver->SetLog(wrapper.m_pLog);
  if (driver->FindAndOpen(vendorId, productId, text))
    return true;
  // The destructor gives back what the failed search still holds, for CH375 the libusb context.
  // The null pointer then makes the wrapper's Write and Read refuse.
  delete driver;
  driver = nullptr;
  return false;
}

// Opens the driver that WrapperFind left, or a new one. A new driver has had no search: the CH375
// one then refuses for want of a handle, while the CDC one needs none.
template <typename Driver>
bool WrapperOpen(CDV_Device& wrapper, Driver*& driver, const TDV_LineSettings& settings)
{
  wrapper.m_LineSettings = settings;
  if (!driver)
    driver = new Driver;
  driver->SetLog(wrapper.m_pLog);
  // Only a complete record is handed on; otherwise the driver keeps the port record it already
  // has.
  if (wrapper.m_Port.IsComplete())
    driver->SetPortRecord(&wrapper.m_Port);
  return driver->Open(settings);
}

// Can be called again without harm, as the wrappers do when their destructor follows a Close: a
// null driver skips the call, and deleting null does nothing.
template <typename Driver>
bool WrapperClose(Driver*& driver)
{
  if (driver)
    driver->Close();
  delete driver;
  driver = nullptr;
  return true;
}

}  // namespace

// ------------------------------------------------------------------ CP210x

CDV_SiliconLabsCP210::CDV_SiliconLabsCP210() = default;

CDV_SiliconLabsCP210::~CDV_SiliconLabsCP210()
{
  // Named with its class because a destructor does not dispatch to a derived override.
  CDV_SiliconLabsCP210::Close();
}

bool CDV_SiliconLabsCP210::IsDriverLoaded()
{
  return IsUsbSerialDriverPresent("cp210x");
}

// Opens nothing despite its name: it stores the callout path and product name in m_Port, and Open
// uses the path later. The text is ignored. The old record is emptied before the search, so a
// failed search leaves no stale path behind, but a missing driver returns earlier and leaves the
// record as it was.
bool CDV_SiliconLabsCP210::FindAndOpen(int64_t vendorId, int64_t productId, const char*)
{
  if (!IsDriverLoaded())
    return false;
  m_Port.m_Path.Empty();
  m_Port.m_Name.Empty();
  TDV_SerialService found;
  if (!FindSerialServiceByIds(vendorId, productId, found))
    return false;
  m_Port.m_Path.Assign(found.m_CalloutPath.c_str());
  m_Port.m_Name.Assign(found.m_ProductName.c_str());
  return true;
}

bool CDV_SiliconLabsCP210::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  // Must come before OpenSerialLine, which fills m_SavedAttributes anew; Close still needs the old
  // attributes for the line it closes.
  Close();
  TDV_SerialLineRequest request = SerialRequestOf(settings);
  // These four fields replace whatever SerialRequestOf derived, so they are the same for all
  // settings.
  request.m_nMinRead = 1;
  request.m_nReadInterval = 0;
  request.m_nFlowControl = 0;
  request.m_bLocalRaw = true;
  m_fd = OpenSerialLine(PortText(m_Port.m_Path), request, nullptr, m_SavedAttributes, false);
  if (m_fd < 0)
    return false;
  // Raises DTR and drops it again, a short pulse on the line, before the next call leaves DTR and
  // RTS raised together. The ioctl results are not checked, so an adapter that rejects them still
  // counts as open.
  int dtr = TIOCM_DTR;
  ioctl(m_fd, TIOCMBIS, &dtr);
  ioctl(m_fd, TIOCMBIC, &dtr);
  int lines = TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR;
  ioctl(m_fd, TIOCMSET, &lines);
  ioctl(m_fd, TIOCMGET, &lines);
  return true;
}

bool CDV_SiliconLabsCP210::Close()
{
  CloseSerialLine(m_fd, &m_SavedAttributes);
  return true;
}

bool CDV_SiliconLabsCP210::Reset()
{
  return false;
}

bool CDV_SiliconLabsCP210::Write(const void* data, uint64_t length, uint64_t& written)
{
  return SerialWrite(m_fd, data, length, written, SerialRequestOf(m_LineSettings).m_nWriteTimeout);
}

bool CDV_SiliconLabsCP210::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  return SerialRead(m_fd, buffer, capacity, received, SerialReadTimeoutOf(m_LineSettings));
}

CDV_VrimDevice_GenericSiliconLabsCP210::CDV_VrimDevice_GenericSiliconLabsCP210(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

bool CDV_VrimDevice_GenericSiliconLabsCP210::FindAndOpen(int64_t vendorId, int64_t productId,
                                                         const char* text)
{
  m_Cp210.SetLog(m_pLog);
  if (!m_Cp210.FindAndOpen(vendorId, productId, text))
    return false;
  m_pActive = &m_Cp210;
  // The record is copied up so that the wrapper shows the port found, and so that Open can hand it
  // down again.
  m_Port.m_Path = m_Cp210.m_Port.m_Path;
  m_Port.m_Name = m_Cp210.m_Port.m_Name;
  return true;
}

// Works without a search when m_Port was filled in some other way, since the driver is a member
// and becomes active here. It stays active when the open fails, until Close clears it.
bool CDV_VrimDevice_GenericSiliconLabsCP210::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  m_pActive = &m_Cp210;
  m_Cp210.SetLog(m_pLog);
  if (m_Port.IsComplete())
    m_Cp210.SetPortRecord(&m_Port);
  return m_Cp210.Open(settings);
}

bool CDV_VrimDevice_GenericSiliconLabsCP210::Close()
{
  if (m_pActive)
    m_pActive->Close();
  m_pActive = nullptr;
  return true;
}

bool CDV_VrimDevice_GenericSiliconLabsCP210::Write(const void* data, uint64_t length, uint64_t& written)
{
  // Without an active driver the result is false and `written` is not assigned.
  return m_pActive && m_pActive->Write(data, length, written);
}

bool CDV_VrimDevice_GenericSiliconLabsCP210::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  return m_pActive && m_pActive->Read(buffer, capacity, received);
}

bool CDV_VrimDevice_GenericSiliconLabsCP210::IsDriverLoaded()
{
  return m_Cp210.IsDriverLoaded();
}

bool CDV_VrimDevice_GenericSiliconLabsCP210::UpdateLineSettings(const TDV_LineSettings&)
{
  return true;
}

// ------------------------------------------------------------------ CH375

CDV_UsbDeviceCh375::CDV_UsbDeviceCh375() = default;

CDV_UsbDeviceCh375::~CDV_UsbDeviceCh375()
{
  Release();
}

void CDV_UsbDeviceCh375::Release()
{
  ReleaseUsbConnection(m_pHandle, m_pContext);
}

bool CDV_UsbDeviceCh375::FindAndOpen(int64_t vendorId, int64_t productId, const char* text)
{
  CDV_UsbBackend& usb = GetUsbBackend();
  // A new search drops the device of the last one but keeps the libusb context, which is created
  // only once and reused.
  if (m_pHandle) {
    usb.Close(m_pHandle);
    m_pHandle = nullptr;
  }
  if (!m_pContext && usb.Init(&m_pContext) < 0) {
    // Left null so that the next search tries Init again.
    m_pContext = nullptr;
    return false;
  }
  libusb_device** list = nullptr;
  ssize_t count = usb.GetDeviceList(m_pContext, &list);
  if (count < 0) {
    usb.Exit(m_pContext);
    m_pContext = nullptr;
    return false;
  }
  std::string pattern = LowerCaseText(text);
  // The loop ends at the first match, because m_pHandle is then set. A descriptor that cannot be
  // read ends the whole search, whereas a device that cannot be opened is merely passed over.
  for (ssize_t i = 0; i < count && !m_pHandle; ++i) {
    libusb_device_descriptor descriptor{};
    if (usb.GetDeviceDescriptor(list[i], &descriptor) != 0)
      break;
    if (descriptor.idVendor != vendorId || descriptor.idProduct != productId)
      continue;
    libusb_device_handle* handle = nullptr;
    if (usb.Open(list[i], &handle) != 0 || !handle)
      continue;
    // An empty pattern accepts the device on its ids alone, without reading its product name. The
    // name can only be read through an open handle, so a device that does not match has to be
    // closed again.
    if (pattern.empty() ||
        LowerCaseText(usb.GetStringDescriptor(handle, descriptor.iProduct).c_str()).find(pattern) !=
            std::string::npos)
      m_pHandle = handle;
    else
      usb.Close(handle);
  }
  // The context outlives a search without a match; Release gives it back later.
  usb.FreeDeviceList(list);
  return m_pHandle != nullptr;
}

// Needs the handle from a successful FindAndOpen; the line settings play no part. Without a handle
// it also releases a context left by the search.
bool CDV_UsbDeviceCh375::Open(const TDV_LineSettings&)
{
  CDV_UsbBackend& usb = GetUsbBackend();
  if (!m_pHandle) {
    Release();
    return false;
  }
  // Kernel drivers have to let go of interfaces 0 and 1 first, since a bound driver blocks
  // changing the configuration and claiming the interface. Only the answer 1 means a driver is
  // active; 0 and error codes go on without detaching.
  for (int number = 0; number < 2; ++number)
    if (usb.KernelDriverActive(m_pHandle, number) == 1 && usb.DetachKernelDriver(m_pHandle, number) != 0)
      return false;
  if (usb.SetConfiguration(m_pHandle, 1) != 0)
    return false;
  usb.ClaimInterface(m_pHandle, 0);
  usb.ClaimInterface(m_pHandle, 1);
  TDV_UsbConfiguration configuration;
  if (usb.GetActiveConfiguration(usb.GetDevice(m_pHandle), configuration) == 0 &&
      !configuration.m_Interfaces.empty())
    for (const TDV_UsbEndpoint& endpoint : configuration.m_Interfaces[0]) {
      // Bit 0x80 of an endpoint address marks the direction towards the host. The first endpoint
      // of each direction wins: with 0x82, 0x02 and 0x83 in the list, input becomes 0x82, output
      // 0x02, and 0x83 is skipped.
      if ((endpoint.m_nAddress & 0x80) && !m_nInEndpoint)
        m_nInEndpoint = endpoint.m_nAddress;
      if (!(endpoint.m_nAddress & 0x80) && !m_nOutEndpoint)
        m_nOutEndpoint = endpoint.m_nAddress;
    }
  return true;
}

bool CDV_UsbDeviceCh375::Close()
{
  Release();
  return true;
}

bool CDV_UsbDeviceCh375::Reset()
{
  return m_pHandle && GetUsbBackend().ResetDevice(m_pHandle) == 0;
}

// Write and Read do their transfers through this virtual method and RawRead, so a derived class
// can replace the transfer and keep the packet logic. The count is zeroed first so that a failed
// transfer leaves a defined value. The cast is needed because libusb uses one non-const buffer
// type for both directions.
int CDV_UsbDeviceCh375::RawWrite(const uint8_t* data, int length, int& transferred)
{
  transferred = 0;
  return GetUsbBackend().BulkTransfer(m_pHandle, uint8_t(m_nOutEndpoint), const_cast<uint8_t*>(data),
                                      length, &transferred, unsigned(m_nWriteTimeout));
}

int CDV_UsbDeviceCh375::RawRead(uint8_t* buffer, int capacity, int& transferred)
{
  transferred = 0;
  return GetUsbBackend().BulkTransfer(m_pHandle, uint8_t(m_nInEndpoint), buffer, capacity,
                                      &transferred, unsigned(m_nReadTimeout));
}

bool CDV_UsbDeviceCh375::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (!m_pHandle)
    return false;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  while (written < length) {
    // The last packet is sent at its real length, not padded: 150 bytes go out as 64, 64 and 22.
    uint64_t size = std::min<uint64_t>(kDV_Ch375PacketSize, length - written);
    memset(m_Packet, 0, sizeof m_Packet);
    memcpy(m_Packet, bytes + written, size);
    int transferred = 0;
    int result = RawWrite(m_Packet, int(size), transferred);
    m_nLastError = result;
    if (result != 0 || uint64_t(transferred) != size)
      return false;
    // Waits only while no packet has been acknowledged since this object was made, because the
    // counter is not reset between calls.
    if (m_nPacketsSent == 0)
      SleepMs(200);
    bool acknowledged = false;
    for (int attempt = 0; attempt < kDV_Ch375AnswerReads && !acknowledged; ++attempt) {
      int got = 0;
      // The result code is ignored on purpose of the retry: a timeout or another first byte just
      // uses up one of the five reads. At the default 500 ms each, a silent machine holds the call
      // for about 2.5 seconds.
      RawRead(m_Answer, sizeof m_Answer, got);
      acknowledged = got > 0 && m_Answer[0] == 0x11;
    }
    if (!acknowledged)
      return false;
    ++m_nPacketsSent;
    // Counted only after the acknowledgement. If the third packet of 150 bytes fails, `written` is
    // 128 and the caller knows what was accepted.
    written += size;
  }
  return true;
}

bool CDV_UsbDeviceCh375::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (!m_pHandle)
    return false;
  int transferred = 0;
  int result = RawRead(static_cast<uint8_t*>(buffer), int(capacity), transferred);
  m_nLastError = result;
  // Set even when the result is an error, since a transfer that times out may already have
  // delivered some bytes.
  received = transferred > 0 ? uint64_t(transferred) : 0;
  return result == 0;
}

CDV_VrimDevice_GenericCh375::CDV_VrimDevice_GenericCh375(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

CDV_VrimDevice_GenericCh375::~CDV_VrimDevice_GenericCh375()
{
  WrapperClose(m_pCh375);
}

bool CDV_VrimDevice_GenericCh375::FindAndOpen(int64_t vendorId, int64_t productId, const char* text)
{
  return WrapperFind(*this, m_pCh375, vendorId, productId, text);
}

bool CDV_VrimDevice_GenericCh375::Open(const TDV_LineSettings& settings)
{
  return WrapperOpen(*this, m_pCh375, settings);
}

bool CDV_VrimDevice_GenericCh375::Close()
{
  return WrapperClose(m_pCh375);
}

bool CDV_VrimDevice_GenericCh375::Write(const void* data, uint64_t length, uint64_t& written)
{
  if (!m_pCh375)
    return false;
  bool ok = m_pCh375->Write(data, length, written);
  // Copied up because callers hold the wrapper, not the driver whose libusb code this is.
  m_nLastError = m_pCh375->m_nLastError;
  return ok;
}

bool CDV_VrimDevice_GenericCh375::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  return m_pCh375 && m_pCh375->Read(buffer, capacity, received);
}

// ------------------------------------------------------------------ FTDI

bool CDV_FtdiBase::FindAndOpen(int64_t, int64_t, const char*)
{
  return false;
}

bool CDV_FtdiBase::Open(const TDV_LineSettings&)
{
  return false;
}

bool CDV_FtdiBase::Close()
{
  return false;
}

bool CDV_FtdiBase::Write(const void*, uint64_t, uint64_t&)
{
  return false;
}

bool CDV_FtdiBase::Read(void*, uint64_t, uint64_t&)
{
  return false;
}

// Does no work; the true result merely lets the wrapper go on to FindAndOpen, which this class
// inherits and which refuses.
bool CDV_FtdiDll::Load()
{
  return true;
}

CDV_FtdiDeviceIOMac::CDV_FtdiDeviceIOMac()
{
  m_LineSettings.m_nBaudRate = 38400;
  // SetFormat takes all four values together, so the other three are read back and passed in
  // unchanged.
  m_LineSettings.SetFormat(8, m_LineSettings.GetStopBits(), m_LineSettings.GetXon(), m_LineSettings.GetXoff());
}

CDV_VrimDevice_GenericFtdi::CDV_VrimDevice_GenericFtdi(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

CDV_VrimDevice_GenericFtdi::~CDV_VrimDevice_GenericFtdi()
{
  // m_pActive is not deleted, as it only points to one of these two objects.
  delete m_pDll;
  delete m_pLibUsb;
}

// Tries two back ends in turn and makes the first that succeeds active. Both inherit the refusal
// of CDV_FtdiBase, so the search ends with both objects deleted, both pointers null and false.
bool CDV_VrimDevice_GenericFtdi::FindAndOpen(int64_t vendorId, int64_t productId, const char* text)
{
  m_pLibUsb = new CDV_FtdiDeviceLibUsb;
  if (m_pLibUsb->FindAndOpen(vendorId, productId, "")) {
    m_pActive = m_pLibUsb;
    return true;
  }
  delete m_pLibUsb;
  m_pLibUsb = nullptr;
  m_pDll = new CDV_FtdiDll;
  if (m_pDll->Load() && m_pDll->FindAndOpen(vendorId, productId, text)) {
    m_pActive = m_pDll;
    return true;
  }
  delete m_pDll;
  m_pDll = nullptr;
  return false;
}

bool CDV_VrimDevice_GenericFtdi::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  if (!m_pActive) {
    if (m_pLog)
      m_pLog->Printf("Open failed");
    return false;
  }
  return m_pActive->Open(settings);
}

// Answers false when nothing is active, unlike the other wrappers, whose Close answers true.
bool CDV_VrimDevice_GenericFtdi::Close()
{
  return m_pActive && m_pActive->Close();
}

bool CDV_VrimDevice_GenericFtdi::Write(const void* data, uint64_t length, uint64_t& written)
{
  return m_pActive && m_pActive->Write(data, length, written);
}

bool CDV_VrimDevice_GenericFtdi::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  return m_pActive && m_pActive->Read(buffer, capacity, received);
}

// ------------------------------------------------------------------ CDC

bool CDV_UsbDeviceCdc::FindAndOpen(int64_t, int64_t, const char*)
{
  return false;
}

// Keeps the settings but opens no descriptor; m_fd alone decides whether Write and Read can
// transfer anything.
bool CDV_UsbDeviceCdc::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  return true;
}

bool CDV_UsbDeviceCdc::Close()
{
  return true;
}

bool CDV_UsbDeviceCdc::Reset()
{
  return true;
}

// Makes a single write call, and a short count is still a success: if 60 of 100 bytes are taken,
// the result is true with `written` at 60, and the rest is up to the caller. A negative m_fd fails
// without a system call.
bool CDV_UsbDeviceCdc::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  ssize_t count = m_fd >= 0 ? write(m_fd, data, length) : -1;
  if (count < 0)
    return false;
  written = uint64_t(count);
  return true;
}

bool CDV_UsbDeviceCdc::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  ssize_t count = m_fd >= 0 ? read(m_fd, buffer, capacity) : -1;
  if (count < 0)
    return false;
  // Zero bytes, the end of the data, also count as success.
  received = uint64_t(count);
  return true;
}

CDV_VrimDevice_GenericCDC::CDV_VrimDevice_GenericCDC(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

CDV_VrimDevice_GenericCDC::~CDV_VrimDevice_GenericCDC()
{
  WrapperClose(m_pCdc);
}

bool CDV_VrimDevice_GenericCDC::FindAndOpen(int64_t vendorId, int64_t productId, const char* text)
{
  return WrapperFind(*this, m_pCdc, vendorId, productId, text);
}

bool CDV_VrimDevice_GenericCDC::Open(const TDV_LineSettings& settings)
{
  return WrapperOpen(*this, m_pCdc, settings);
}

bool CDV_VrimDevice_GenericCDC::Close()
{
  return WrapperClose(m_pCdc);
}

bool CDV_VrimDevice_GenericCDC::Write(const void* data, uint64_t length, uint64_t& written)
{
  return m_pCdc && m_pCdc->Write(data, length, written);
}

bool CDV_VrimDevice_GenericCDC::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  return m_pCdc && m_pCdc->Read(buffer, capacity, received);
}

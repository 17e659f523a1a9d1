/*
 * Finds USB machines by their ids, opens them and moves data with bulk transfers, going through
 * the backend that GetUsbBackend returns. CDV_DeviceLibUsb works from context to device list to
 * handle to endpoints, and the holder transports forward to one such connection and mirror its
 * last error. CDV_VrimDevice_GenericIOKit walks the same path with a context and handle of its own
 * and can also pick a device by its bus location. Open has to come before Write and Read, because
 * it claims the interfaces and chooses the endpoints they use.
 */
#include "transport/CDV_LibUsbTransports.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The device list of a context, freed at the end of the scope.
class DeviceList
{
public:
  DeviceList(libusb_context* context) : m_nCount(GetUsbBackend().GetDeviceList(context, &m_pList)) {}
  // A failed listing gives a negative count and leaves nothing to free. A libusb handle holds its
  // own reference to its device, so one opened from an entry outlives the list.
  ~DeviceList()
  {
    if (m_nCount >= 0 && m_pList)
      GetUsbBackend().FreeDeviceList(m_pList);
  }
  bool IsValid() const { return m_nCount >= 0; }
  ssize_t Count() const { return m_nCount; }
  libusb_device* operator[](ssize_t i) const { return m_pList[i]; }

private:
  // Has to stay declared before m_nCount: members are initialised in this order, and the count's
  // initialiser fills the list through &m_pList. Declared after it, the nullptr default would wipe
  // the list just fetched.
  libusb_device** m_pList = nullptr;
  ssize_t m_nCount;
};

// Cuts a pointer to the width that %x prints, so on a 64-bit system the log shows its low 32 bits.
unsigned PointerBits(const void* pointer)
{
  return unsigned(reinterpret_cast<uintptr_t>(pointer));
}

// An empty pattern is held by every text, so a search without a text goes by the ids alone.
bool Contains(const std::string& text, const std::string& pattern)
{
  return pattern.empty() || text.find(pattern) != std::string::npos;
}

}  // namespace

// ------------------------------------------------------------------ the libusb connection

CDV_DeviceLibUsb::CDV_DeviceLibUsb() = default;

CDV_DeviceLibUsb::~CDV_DeviceLibUsb()
{
  // A virtual call in a destructor does not reach a derived class; the qualified name says openly
  // that this class's Close runs.
  CDV_DeviceLibUsb::Close();
}

// Creates the context at its first use and keeps it for later searches. After a failed Init the
// pointer is put back to null, so the next call tries again and does not take a leftover value for
// a context.
bool CDV_DeviceLibUsb::EnsureContext()
{
  if (m_pContext)
    return true;
  int result = GetUsbBackend().Init(&m_pContext);
  if (result < 0) {
    m_pContext = nullptr;
    if (m_pLog)
      m_pLog->Printf("context err: %d", result);
    return false;
  }
  return m_pContext != nullptr;
}

void CDV_DeviceLibUsb::ExitContext()
{
  if (m_pContext)
    GetUsbBackend().Exit(m_pContext);
  m_pContext = nullptr;
}

bool CDV_DeviceLibUsb::AcceptDeviceList(bool listed)
{
  if (listed)
    return true;
  if (m_pLog)
    m_pLog->PrintfPending("Device list empty");
  ExitContext();
  return false;
}

void CDV_DeviceLibUsb::CloseHandle()
{
  if (m_pHandle)
    GetUsbBackend().Close(m_pHandle);
  m_pHandle = nullptr;
}

bool CDV_DeviceLibUsb::FindAndOpen(int64_t vendorId, int64_t productId, const char* text)
{
  if (m_pLog)
    m_pLog->PrintfPending("LUSBFindDevice %x %04x ; %04x", PointerBits(m_pContext), unsigned(vendorId),
                          unsigned(productId));
  // Lets go of the device of an earlier search but keeps the context, which EnsureContext then
  // uses again.
  CloseHandle();
  if (!EnsureContext()) {
    if (m_pLog)
      m_pLog->Printf(m_pContext ? "Load USB Failed" : "Load USB Failed 2");
    return false;
  }
  CDV_UsbBackend& usb = GetUsbBackend();
  DeviceList devices(m_pContext);
  if (!AcceptDeviceList(devices.IsValid()))
    return false;
  std::string pattern = LowerCaseText(text);
  for (ssize_t i = 0; i < devices.Count(); ++i) {
    libusb_device_descriptor descriptor{};
    // An unreadable descriptor ends the whole search, while a device that cannot be opened is only
    // passed over.
    if (usb.GetDeviceDescriptor(devices[i], &descriptor) != 0)
      break;
    if (!UsbIdsMatch(descriptor, vendorId, productId))
      continue;
    libusb_device_handle* handle = nullptr;
    if (usb.Open(devices[i], &handle) != 0 || !handle)
      continue;
    // The product string can be read only through an open handle, so each device with matching ids
    // is opened first. Both sides of the comparison are lowered, which makes "Cut" match "CUTTER".
    std::string product = LowerCaseText(usb.GetStringDescriptor(handle, descriptor.iProduct).c_str());
    if (Contains(product, pattern)) {
      m_pHandle = handle;
      break;
    }
    usb.Close(handle);
  }
  return m_pHandle != nullptr;
}

bool CDV_DeviceLibUsb::Open(const TDV_LineSettings& settings)
{
  CDV_UsbBackend& usb = GetUsbBackend();
  // Without a handle the ids come from the record's path, in the decimal form that FindDevices
  // writes: "4660&22136&ab12" gives vendor 4660 and product 22136. The serial number after them is
  // not compared, so the first device with these ids that opens is taken. A path that lacks either
  // number starts no search.
  if (!m_pHandle) {
    const char* path = PortText(m_Port.m_Path);
    if (m_pLog)
      m_pLog->Printf("NoHandle: %s", path);
    if (*path) {
      char* end = nullptr;
      long vendorId = strtol(path, &end, 10);
      long productId = (end && *end == '&') ? strtol(end + 1, nullptr, 10) : 0;
      if (vendorId != 0 && productId != 0 && !FindAndOpen(vendorId, productId, nullptr)) {
        if (m_pLog)
          m_pLog->Printf("Cannot find %d, %d", int(vendorId), int(productId));
        return false;
      }
    }
    if (!m_pHandle) {
      ExitContext();
      if (m_pLog)
        m_pLog->Printf("Invalid USB Context");
      return false;
    }
  }
  // A kernel driver bound to an interface would make the claim below fail, so it is detached
  // first. Only the answer 1 means an active driver; 0 and the negative error codes, such as for
  // an interface the device does not have, leave the interface alone.
  for (int interfaceNumber = 0; interfaceNumber < 2; ++interfaceNumber)
    if (usb.KernelDriverActive(m_pHandle, interfaceNumber) == 1 &&
        usb.DetachKernelDriver(m_pHandle, interfaceNumber) != 0) {
      if (m_pLog)
        m_pLog->Printf("USB failed to detach interface %d", interfaceNumber);
      return false;
    }
  // A failed claim is logged and passed over, since a device with a single interface has no
  // interface 1. The claim stands left of the log test, so it is made without a log too.
  for (int interfaceNumber = 0; interfaceNumber < 2; ++interfaceNumber)
    if (usb.ClaimInterface(m_pHandle, interfaceNumber) != 0 && m_pLog)
      m_pLog->PrintfPending("USB failed to claim interface %d", interfaceNumber);
  TDV_UsbConfiguration configuration;
  if (usb.GetActiveConfiguration(usb.GetDevice(m_pHandle), configuration) != 0 ||
      configuration.m_Interfaces.empty()) {
    if (m_pLog)
      m_pLog->Printf("USB no interface");
    return false;
  }
  int64_t preferredOut = LinePreferredOutEndpoint(settings);
  int64_t preferredIn = LinePreferredInEndpoint(settings);
  bool sawPreferredOut = false, sawPreferredIn = false;
  for (const std::vector<TDV_UsbEndpoint>& endpoints : configuration.m_Interfaces)
    for (const TDV_UsbEndpoint& endpoint : endpoints) {
      // Bit 0x80 of an endpoint address marks the direction towards the host. The first endpoint
      // of each direction is the fallback: with 0x81, 0x02 and 0x83 listed, 0x81 and 0x02 are
      // taken, and a preferred 0x83 replaces 0x81 after the loop.
      if (endpoint.m_nAddress & 0x80) {
        if (!m_nInEndpoint)
          m_nInEndpoint = endpoint.m_nAddress;
        if (preferredIn > 0 && endpoint.m_nAddress == preferredIn)
          sawPreferredIn = true;
      } else {
        if (!m_nOutEndpoint)
          m_nOutEndpoint = endpoint.m_nAddress;
        if (preferredOut > 0 && endpoint.m_nAddress == preferredOut)
          sawPreferredOut = true;
      }
    }
  // A preferred endpoint counts only when the active configuration lists it; otherwise the
  // fallback stays.
  if (sawPreferredOut)
    m_nOutEndpoint = uint32_t(preferredOut);
  if (sawPreferredIn)
    m_nInEndpoint = uint32_t(preferredIn);
  if (LineClearsHalt(settings)) {
    // Address 0 stands for no endpoint found in that direction, so nothing is cleared for it.
    if (m_nOutEndpoint)
      usb.ClearHalt(m_pHandle, uint8_t(m_nOutEndpoint));
    if (m_nInEndpoint)
      usb.ClearHalt(m_pHandle, uint8_t(m_nInEndpoint));
  }
  return true;
}

bool CDV_DeviceLibUsb::Close()
{
  ReleaseUsbConnection(m_pHandle, m_pContext);
  // Open fills an endpoint field only while it is 0, so zeroing both lets the next Open choose
  // afresh, perhaps on another device.
  m_nInEndpoint = 0;
  m_nOutEndpoint = 0;
  return true;
}

bool CDV_DeviceLibUsb::Reset()
{
  // libusb also answers with an error when the device has to be found anew after the reset, and
  // this then counts as false like any other failure.
  return m_pHandle && GetUsbBackend().ResetDevice(m_pHandle) == 0;
}

bool CDV_DeviceLibUsb::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (!m_pHandle)
    return false;
  int transferred = 0;
  // libusb takes one non-const buffer parameter for both directions, hence the cast; an outgoing
  // transfer only reads it. A time-out of 0 means waiting without limit, and negative settings are
  // turned into that.
  int result = GetUsbBackend().BulkTransfer(
      m_pHandle, uint8_t(m_nOutEndpoint), static_cast<unsigned char*>(const_cast<void*>(data)),
      int(length), &transferred, unsigned(m_nWriteTimeout > 0 ? m_nWriteTimeout : 0));
  // The count is kept on failure too: if 4096 bytes are asked for and the time-out strikes after
  // 1024, the caller gets false with `written` at 1024 and can tell where the stream stopped.
  written = transferred > 0 ? uint64_t(transferred) : 0;
  if (written != length && m_pLog)
    m_pLog->Printf("USB Write incomplete %d, %d", int(length), transferred);
  m_nLastError = result;
  return result == 0;
}

namespace {

// The libusb results that mean the device is gone rather than slow to answer.
bool IsLostDeviceResult(int64_t result)
{
  return result == LIBUSB_ERROR_NO_DEVICE || result == LIBUSB_ERROR_IO;
}

}  // namespace

bool CDV_DeviceLibUsb::IsConnectionLost()
{
  // A time-out is not among the lost results, so a slow machine still counts as connected. Without
  // a handle the answer is true whatever the last error says.
  return !m_pHandle || IsLostDeviceResult(m_nLastError);
}

bool CDV_DeviceLibUsb::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (!m_pHandle)
    return false;
  // Clears the whole buffer, which must therefore really hold `capacity` bytes; whatever the
  // transfer does not fill reads as zeros.
  memset(buffer, 0, capacity);
  int transferred = 0;
  int result = GetUsbBackend().BulkTransfer(m_pHandle, uint8_t(m_nInEndpoint),
                                            static_cast<unsigned char*>(buffer), int(capacity),
                                            &transferred, unsigned(m_nReadTimeout > 0 ? m_nReadTimeout : 0));
  if (result == LIBUSB_ERROR_TIMEOUT) {
    if (m_pLog)
      m_pLog->Printf("libusb read timeout %d", int(m_nReadTimeout));
    // With 12 of 64 bytes arrived at the time-out, the caller gets true, 12 received and the
    // time-out as last error. With none arrived the code runs on and fails below.
    if (transferred > 0) {
      if (m_pLog)
        m_pLog->Printf("transfer break %d -> %d", transferred, int(capacity));
      received = uint64_t(transferred);
      m_nLastError = LIBUSB_ERROR_TIMEOUT;
      return true;
    }
  }
  if (m_pLog)
    m_pLog->Printf("libusb read %d -> %d (%d)", int(capacity), transferred, result);
  m_nLastError = result;
  // On any other failure `received` stays 0, even when part of the data had come in.
  if (result != 0)
    return false;
  received = uint64_t(transferred);
  return true;
}

bool CDV_DeviceLibUsb::FindDevices(CDV_VrimDevicePortList& list, int64_t vendorId,
                                   int64_t productId, const char* text)
{
  if (m_pLog)
    m_pLog->PrintfPending("FindDevice %04x ; %04x", unsigned(vendorId), unsigned(productId));
  if (!EnsureContext())
    return false;
  CDV_UsbBackend& usb = GetUsbBackend();
  DeviceList devices(m_pContext);
  if (!AcceptDeviceList(devices.IsValid()))
    return false;
  std::string pattern = LowerCaseText(text);
  bool lastCounted = false;
  for (ssize_t i = 0; i < devices.Count(); ++i) {
    libusb_device_descriptor descriptor{};
    if (usb.GetDeviceDescriptor(devices[i], &descriptor) != 0)
      break;
    if (!UsbIdsMatch(descriptor, vendorId, productId))
      continue;
    libusb_device_handle* handle = nullptr;
    // Reset only once the ids match, so devices with other ids do not touch the answer. Two
    // matches of which the second cannot be opened give one record and the answer false.
    lastCounted = false;
    if (usb.Open(devices[i], &handle) != 0 || !handle)
      continue;
    std::string maker = usb.GetStringDescriptor(handle, descriptor.iManufacturer);
    std::string product = usb.GetStringDescriptor(handle, descriptor.iProduct);
    std::string serial = usb.GetStringDescriptor(handle, descriptor.iSerialNumber);
    usb.Close(handle);
    if (!Contains(LowerCaseText(product.c_str()), pattern))
      continue;
    lastCounted = true;
    auto* record = new CDV_VrimDevicePort(kVrimPortPrinter);
    char path[640];
    // Open reads this path back with base 10, so the ids must stay decimal and separated by '&'.
    // The name below carries the same ids in hexadecimal: 4660 and 22136 become "1234&5678".
    snprintf(path, sizeof path, "%d&%d&%s", descriptor.idVendor, descriptor.idProduct,
             LowerCaseText(serial.c_str()).c_str());
    record->m_Path.Assign(path);
    char name[1200];
    snprintf(name, sizeof name, "usb://%s/%s/%04x&%04x&", LowerCaseText(maker.c_str()).c_str(),
             LowerCaseText(product.c_str()).c_str(), descriptor.idVendor, descriptor.idProduct);
    record->m_Name.Assign(name);
    list.Add(record);
  }
  return lastCounted;
}

bool CDV_DeviceLibUsb::SetTimeouts(int64_t readTimeout, int64_t writeTimeout)
{
  // Only stored here; each transfer reads its value when it starts, so a change holds from the
  // next one on.
  m_nReadTimeout = readTimeout;
  m_nWriteTimeout = writeTimeout;
  return true;
}

void CDV_DeviceLibUsb::DumpDevices(FILE* file)
{
  if (!file)
    return;
  if (!EnsureContext()) {
    fprintf(file, "No conetxt\n");
    return;
  }
  CDV_UsbBackend& usb = GetUsbBackend();
  DeviceList devices(m_pContext);
  if (!devices.IsValid()) {
    ExitContext();
    fprintf(file, "No devices\n");
    return;
  }
  for (ssize_t i = 0; i < devices.Count(); ++i) {
    libusb_device_descriptor descriptor{};
    if (usb.GetDeviceDescriptor(devices[i], &descriptor) != 0)
      break;
    // The ids come from the descriptor and need no handle, so they are printed before the open; a
    // device that refuses to open still appears with this line.
    fprintf(file, "%x, %x\n", descriptor.idVendor, descriptor.idProduct);
    libusb_device_handle* handle = nullptr;
    if (usb.Open(devices[i], &handle) != 0 || !handle)
      continue;
    fprintf(file, "Manufacturer: %s\n", usb.GetStringDescriptor(handle, descriptor.iManufacturer).c_str());
    fprintf(file, "Product: %s\n", usb.GetStringDescriptor(handle, descriptor.iProduct).c_str());
    fprintf(file, "Serial Number: %s\n\n", usb.GetStringDescriptor(handle, descriptor.iSerialNumber).c_str());
    usb.Close(handle);
  }
}

// ------------------------------------------------------------------ transports holding one

CDV_VrimDevice_LibUsbHolder::CDV_VrimDevice_LibUsbHolder(CDV_VrimCutter* cutter, bool handsOverRecord)
    : CDV_VrimDevice_GenericBase(cutter), m_bHandsOverRecord(handsOverRecord)
{
}

// Passes an empty text on, so the first device with matching ids that can be opened is taken. The
// log goes along first so that the search can write to it.
bool CDV_VrimDevice_LibUsbHolder::FindAndOpen(int64_t vendorId, int64_t productId, const char*)
{
  m_Usb.SetLog(m_pLog);
  return m_Usb.FindAndOpen(vendorId, productId, "");
}

bool CDV_VrimDevice_LibUsbHolder::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  m_Usb.SetTimeouts(LineReadTimeout(settings), LineWriteTimeout(settings));
  // Has to happen before the connection's Open, which looks for the ids in its own copy of the
  // record. A later change to m_Port reaches that copy only with another Open.
  if (m_bHandsOverRecord) {
    m_Usb.SetLog(m_pLog);
    m_Usb.SetPortRecord(&m_Port);
  }
  return m_Usb.Open(settings);
}

bool CDV_VrimDevice_LibUsbHolder::Close()
{
  m_Usb.Close();
  return true;
}

bool CDV_VrimDevice_LibUsbHolder::Write(const void* data, uint64_t length, uint64_t& written)
{
  bool ok = m_Usb.Write(data, length, written);
  // GetLastError is not virtual and reads this object's field, so the connection's code is copied
  // after each transfer, successful or not.
  m_nLastError = m_Usb.m_nLastError;
  return ok;
}

bool CDV_VrimDevice_LibUsbHolder::IsConnectionLost()
{
  return m_Usb.IsConnectionLost();
}

bool CDV_VrimDevice_LibUsbHolder::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  bool ok = m_Usb.Read(buffer, capacity, received);
  m_nLastError = m_Usb.m_nLastError;
  return ok;
}

CDV_VrimDevice_GenericUsb::CDV_VrimDevice_GenericUsb(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_LibUsbHolder(cutter, false)
{
}

// Handing over the record lets an entry from ListPrinters be opened directly, without a
// FindAndOpen before it.
CDV_VrimDevice_GenericPrinter::CDV_VrimDevice_GenericPrinter(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_LibUsbHolder(cutter, true)
{
}

// Open replaces both values with those of the line settings, so a call has an effect on transfers
// only when it comes after Open.
bool CDV_VrimDevice_GenericPrinter::SetTimeouts(int64_t readTimeout, int64_t writeTimeout)
{
  return m_Usb.SetTimeouts(readTimeout, writeTimeout);
}

bool CDV_VrimDevice_GenericPrinter::ListPrinters(CDV_VrimDevicePortList& list, int64_t vendorId,
                                                 int64_t productId, const char* text)
{
  list.Clear();
  if (m_pLog)
    m_pLog->PrintfPending("FindPrinterDevice %04X; %04X", unsigned(vendorId), unsigned(productId));
  m_Usb.SetLog(m_pLog);
  return m_Usb.FindDevices(list, vendorId, productId, text);
}

// ------------------------------------------------------------------ device by ids or location

bool ParseUsbLocationText(const char* text, int64_t& locationId, int64_t& address)
{
  // "LOCADDR:18:4" gives 18 and 4. "LOCADDR:18" has no second colon, so the address keeps the 0
  // set here and the answer is false. The 8 below is the length of the prefix.
  locationId = 0;
  address = 0;
  if (!text || strncmp(text, "LOCADDR:", 8) != 0)
    return false;
  char* end = nullptr;
  locationId = strtoll(text + 8, &end, 10);
  if (end && *end == ':')
    address = strtoll(end + 1, nullptr, 10);
  return locationId > 0 && address > 0;
}

CDV_VrimDevice_GenericIOKit::CDV_VrimDevice_GenericIOKit(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

CDV_VrimDevice_GenericIOKit::~CDV_VrimDevice_GenericIOKit()
{
  // Close drops the handle but keeps the context, so the context is given up here, after the
  // handle that belongs to it.
  CDV_VrimDevice_GenericIOKit::Close();
  if (m_pContext)
    GetUsbBackend().Exit(m_pContext);
}

bool CDV_VrimDevice_GenericIOKit::FindAndOpen(int64_t vendorId, int64_t productId, const char* text)
{
  Close();
  int64_t wantedLocation = 0, wantedAddress = 0;
  // A text that is no location text, null included, is no error: the search then goes by the ids
  // alone.
  bool located = ParseUsbLocationText(text, wantedLocation, wantedAddress);
  CDV_UsbBackend& usb = GetUsbBackend();
  if (!m_pContext && usb.Init(&m_pContext) < 0)
    m_pContext = nullptr;
  if (m_pContext) {
    DeviceList devices(m_pContext);
    // The first device that opens ends the loop. An unreadable descriptor skips just that device,
    // unlike in CDV_DeviceLibUsb::FindAndOpen, where it ends the search.
    for (ssize_t i = 0; devices.IsValid() && i < devices.Count() && !m_pDevice; ++i) {
      libusb_device_descriptor descriptor{};
      if (usb.GetDeviceDescriptor(devices[i], &descriptor) != 0 ||
          !UsbIdsMatch(descriptor, vendorId, productId))
        continue;
      // Machines of the same model share their ids, so location and address must both agree to
      // pick out one of them.
      if (located && (UsbLocationIdOf(devices[i]) != wantedLocation ||
                      usb.GetDeviceAddress(devices[i]) != wantedAddress))
        continue;
      libusb_device_handle* handle = nullptr;
      if (usb.Open(devices[i], &handle) == 0 && handle)
        m_pDevice = handle;
    }
  }
  if (!m_pDevice && m_pLog)
    m_pLog->Printf("MacIO found 0");
  return m_pDevice != nullptr;
}

bool CDV_VrimDevice_GenericIOKit::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  if (!m_pDevice) {
    // ParseUsbLocationText refuses numbers below 1, and FindAndOpen would then fall back to any
    // device with matching ids; stopping here prevents that.
    if (m_Port.m_nLocationId < 1 || m_Port.m_nAddress < 1)
      return false;
    char text[128];
    snprintf(text, sizeof text, "LOCADDR:%d:%d", int(m_Port.m_nLocationId), int(m_Port.m_nAddress));
    if (!FindAndOpen(m_Port.m_nVendorId, m_Port.m_nProductId, text))
      return false;
  }
  CDV_UsbBackend& usb = GetUsbBackend();
  TDV_UsbConfiguration configuration;
  if (usb.GetActiveConfiguration(usb.GetDevice(m_pDevice), configuration) != 0)
    return false;
  // 0xFF stands for no pipe and stays in place for a direction in which the claimed interface has
  // no bulk endpoint.
  m_nInPipe = 0xFF;
  m_nOutPipe = 0xFF;
  for (size_t i = 0; i < configuration.m_Interfaces.size(); ++i) {
    int number = int(i);
    // The result is not looked at: if the driver still holds the interface, the claim below fails
    // and the next one is tried.
    if (usb.KernelDriverActive(m_pDevice, number) == 1)
      usb.DetachKernelDriver(m_pDevice, number);
    if (usb.ClaimInterface(m_pDevice, number) != 0)
      continue;
    m_nInterface = number;
    for (const TDV_UsbEndpoint& endpoint : configuration.m_Interfaces[i]) {
      // The low two bits of the attributes give the transfer type, so interrupt endpoints are
      // passed over. Among several bulk endpoints of one direction the last wins, where
      // CDV_DeviceLibUsb takes the first.
      if ((endpoint.m_nAttributes & 3) != LIBUSB_TRANSFER_TYPE_BULK)
        continue;
      if (endpoint.m_nAddress & 0x80)
        m_nInPipe = endpoint.m_nAddress;
      else
        m_nOutPipe = endpoint.m_nAddress;
    }
    break;
  }
  // Only the read time-out comes from the settings; the write time-out stays as SetTimeouts left
  // it, by default 0, which waits without limit.
  m_nReadTimeout = LineReadTimeout(settings) > 0 ? uint64_t(LineReadTimeout(settings)) : 0;
  return true;
}

bool CDV_VrimDevice_GenericIOKit::Close()
{
  if (m_pDevice)
    GetUsbBackend().Close(m_pDevice);
  m_pDevice = nullptr;
  m_nInterface = -1;
  return true;
}

bool CDV_VrimDevice_GenericIOKit::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  // Open answers true even when it could claim no interface; m_nInterface is then still the -1 set
  // by Close, and the transfer is refused here.
  if (!m_pDevice || m_nInterface < 0)
    return false;
  // Nothing to send counts as done; going on would start a transfer without data.
  if (length == 0)
    return true;
  int transferred = 0;
  int result = GetUsbBackend().BulkTransfer(m_pDevice, m_nOutPipe,
                                            static_cast<unsigned char*>(const_cast<void*>(data)),
                                            int(length), &transferred, unsigned(m_nWriteTimeout));
  written = transferred > 0 ? uint64_t(transferred) : 0;
  // A short transfer is a failure here even when libusb reports success, with `written` still
  // telling what left.
  return result == 0 && written == length;
}

bool CDV_VrimDevice_GenericIOKit::IsConnectionLost()
{
  return !m_pDevice || IsLostDeviceResult(m_nLastError);
}

bool CDV_VrimDevice_GenericIOKit::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (!m_pDevice || m_nInterface < 0)
    return false;
  int transferred = 0;
  int result = GetUsbBackend().BulkTransfer(m_pDevice, m_nInPipe, static_cast<unsigned char*>(buffer),
                                            int(capacity), &transferred, unsigned(m_nReadTimeout));
  m_nLastError = result;
  // A time-out is a successful read, even with no bytes; the caller recognises silence by
  // `received` being 0.
  if (result != 0 && result != LIBUSB_ERROR_TIMEOUT)
    return false;
  received = transferred > 0 ? uint64_t(transferred) : 0;
  return true;
}

bool CDV_VrimDevice_GenericIOKit::ListDevices(CDV_VrimDevicePortList& list, int64_t vendorId,
                                              int64_t productId)
{
  if (m_pLog)
    m_pLog->PrintfPending("FindIOKitDevice %04X; %04X", unsigned(vendorId), unsigned(productId));
  CDV_UsbBackend& usb = GetUsbBackend();
  if (!m_pContext && usb.Init(&m_pContext) < 0)
    m_pContext = nullptr;
  if (m_pContext) {
    DeviceList devices(m_pContext);
    for (ssize_t i = 0; devices.IsValid() && i < devices.Count(); ++i) {
      libusb_device_descriptor descriptor{};
      if (usb.GetDeviceDescriptor(devices[i], &descriptor) == 0 &&
          UsbIdsMatch(descriptor, vendorId, productId)) {
        // The record carries just its type, with no ids or location filled in, so it tells that a
        // matching machine is present but not which one.
        list.Add(new CDV_VrimDevicePort(kVrimPortUsb));
        break;
      }
    }
  }
  // The list is not cleared here, so records it held before the call also make the answer true.
  return list.GetCount() > 0;
}

bool CDV_VrimDevice_GenericIOKit::SetTimeouts(uint64_t readTimeout, uint64_t writeTimeout)
{
  // The next Open replaces the read time-out with that of the settings, while the write time-out
  // lasts.
  m_nReadTimeout = readTimeout;
  m_nWriteTimeout = writeTimeout;
  return false;
}

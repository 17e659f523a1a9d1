/*
 * Routes USB calls either to libusb or to an installed replacement, and derives location ids from
 * a device's place on the bus. GetUsbBackend makes that choice afresh at each call, from the
 * atomic `g_backend`. Handles and contexts therefore have to be released while the backend that
 * made them is still in force, because ReleaseUsbConnection asks for the current one.
 */
#include "transport/CDV_UsbBackend.h"

#include <atomic>

namespace {

class LibUsbBackend : public CDV_UsbBackend
{
public:
  int Init(libusb_context** context) override
  {
    int result = libusb_init(context);
    // The context exists only after a successful init, so the log level is set just then.
    if (result >= 0)
      libusb_set_option(*context, LIBUSB_OPTION_LOG_LEVEL, LIBUSB_LOG_LEVEL_NONE);
    return result;
  }
  void Exit(libusb_context* context) override { libusb_exit(context); }
  ssize_t GetDeviceList(libusb_context* context, libusb_device*** list) override
  {
    return libusb_get_device_list(context, list);
  }
  // The 1 also drops the list's reference on each device. A device that is still needed must be
  // opened or referenced before this call.
  void FreeDeviceList(libusb_device** list) override { libusb_free_device_list(list, 1); }
  int GetDeviceDescriptor(libusb_device* device, libusb_device_descriptor* descriptor) override
  {
    return libusb_get_device_descriptor(device, descriptor);
  }
  uint8_t GetBusNumber(libusb_device* device) override { return libusb_get_bus_number(device); }
  uint8_t GetDeviceAddress(libusb_device* device) override { return libusb_get_device_address(device); }
  int GetPortNumbers(libusb_device* device, uint8_t* ports, int capacity) override
  {
    return libusb_get_port_numbers(device, ports, capacity);
  }
  int Open(libusb_device* device, libusb_device_handle** handle) override
  {
    return libusb_open(device, handle);
  }
  void Close(libusb_device_handle* handle) override { libusb_close(handle); }
  libusb_device* GetDevice(libusb_device_handle* handle) override { return libusb_get_device(handle); }
  std::string GetStringDescriptor(libusb_device_handle* handle, uint8_t index) override
  {
    unsigned char text[512] = {};
    // Index 0 is how a USB descriptor says that it has no such string, so the device is not asked.
    if (index == 0)
      return std::string();
    int length = libusb_get_string_descriptor_ascii(handle, index, text, sizeof text);
    return length > 0 ? std::string(reinterpret_cast<char*>(text), size_t(length)) : std::string();
  }
  int KernelDriverActive(libusb_device_handle* handle, int interfaceNumber) override
  {
    return libusb_kernel_driver_active(handle, interfaceNumber);
  }
  int DetachKernelDriver(libusb_device_handle* handle, int interfaceNumber) override
  {
    return libusb_detach_kernel_driver(handle, interfaceNumber);
  }
  int SetConfiguration(libusb_device_handle* handle, int configuration) override
  {
    return libusb_set_configuration(handle, configuration);
  }
  int ClaimInterface(libusb_device_handle* handle, int interfaceNumber) override
  {
    return libusb_claim_interface(handle, interfaceNumber);
  }
  int GetActiveConfiguration(libusb_device* device, TDV_UsbConfiguration& configuration) override
  {
    // Cleared first, so a failed query leaves an empty configuration and not the previous
    // device's.
    configuration.m_Interfaces.clear();
    libusb_config_descriptor* descriptor = nullptr;
    int result = libusb_get_active_config_descriptor(device, &descriptor);
    if (result != 0)
      return result;
    for (int i = 0; i < descriptor->bNumInterfaces; ++i) {
      std::vector<TDV_UsbEndpoint> endpoints;
      const libusb_interface& entry = descriptor->interface[i];
      if (entry.num_altsetting > 0)
        for (int e = 0; e < entry.altsetting[0].bNumEndpoints; ++e) {
          const libusb_endpoint_descriptor& endpoint = entry.altsetting[0].endpoint[e];
          endpoints.push_back({endpoint.bEndpointAddress, endpoint.bmAttributes});
        }
      // An interface without alternate settings still adds an empty list, which keeps each index
      // equal to the interface's position in the descriptor.
      configuration.m_Interfaces.push_back(endpoints);
    }
    // The endpoints were copied by value above, so nothing in the result points into the freed
    // descriptor.
    libusb_free_config_descriptor(descriptor);
    return 0;
  }
  int ClearHalt(libusb_device_handle* handle, unsigned char endpoint) override
  {
    return libusb_clear_halt(handle, endpoint);
  }
  int ResetDevice(libusb_device_handle* handle) override { return libusb_reset_device(handle); }
  // A transfer that times out may have moved part of the data, so `transferred` matters on that
  // result too. A time-out of 0 waits without limit.
  int BulkTransfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                   int length, int* transferred, unsigned int timeout) override
  {
    return libusb_bulk_transfer(handle, endpoint, data, length, transferred, timeout);
  }
};

std::atomic<CDV_UsbBackend*> g_backend{nullptr};

}  // namespace

CDV_UsbBackend::~CDV_UsbBackend() = default;

CDV_UsbBackend& GetUsbBackend()
{
  static LibUsbBackend libusbBackend;
  // The acquire pairs with the release in SetUsbBackend, so a thread that sees the pointer also
  // sees the backend as it was set up before installing.
  CDV_UsbBackend* installed = g_backend.load(std::memory_order_acquire);
  return installed ? *installed : libusbBackend;
}

void SetUsbBackend(CDV_UsbBackend* backend)
{
  g_backend.store(backend, std::memory_order_release);
}

void ReleaseUsbConnection(libusb_device_handle*& handle, libusb_context*& context)
{
  CDV_UsbBackend& usb = GetUsbBackend();
  // The handle has to be closed before its context is exited. Both variables are nulled
  // afterwards, so a repeated call does nothing.
  if (handle)
    usb.Close(handle);
  handle = nullptr;
  if (context)
    usb.Exit(context);
  context = nullptr;
}

int64_t UsbLocationId(uint8_t busNumber, const uint8_t* ports, int portCount)
{
  int64_t location = int64_t(busNumber) << 24;
  // Bits 20 to 0 have room for six ports; deeper ones are dropped, and only the low four bits of
  // each number count. Bus 2 with ports 1 and 4 gives 0x02000000 + 0x00100000 + 0x00040000 =
  // 0x02140000.
  int shift = 20;
  for (int i = 0; i < portCount && shift >= 0; ++i, shift -= 4)
    location |= int64_t(ports[i] & 0xF) << shift;
  return location;
}

int64_t UsbLocationIdOf(libusb_device* device)
{
  CDV_UsbBackend& usb = GetUsbBackend();
  uint8_t ports[8] = {};
  int count = usb.GetPortNumbers(device, ports, 8);
  // A negative count is a libusb error and is treated as no ports, which leaves the bus number
  // alone in the id.
  return UsbLocationId(usb.GetBusNumber(device), ports, count > 0 ? count : 0);
}

// A scripted USB bus for the transport tests, installed as the USB backend for its lifetime.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "transport/CDV_UsbBackend.h"

namespace vrimtest {

struct FakeUsbDevice
{
  uint16_t m_nVendor = 0;
  uint16_t m_nProduct = 0;
  std::string m_Maker, m_ProductName, m_Serial;
  uint8_t m_nBus = 1;
  uint8_t m_nAddress = 1;
  std::vector<uint8_t> m_Ports{1};
  // Per interface, the endpoints of its first alternate setting.
  std::vector<std::vector<TDV_UsbEndpoint>> m_Interfaces{{{0x81, 2}, {0x01, 2}}};
  bool m_bKernelDriver[2] = {false, false};
  bool m_bFailOpen = false;
  // Scripted answers of IN transfers: result and bytes.
  std::deque<std::pair<int, std::string>> m_Reads;
  // OUT transfers: endpoint and bytes; m_nWriteTake limits the bytes one transfer takes.
  std::vector<std::pair<uint8_t, std::string>> m_Writes;
  int m_nWriteTake = -1;
  int m_nWriteResult = 0;
  int m_nOpens = 0, m_nCloses = 0, m_nConfiguration = -1;
  std::vector<int> m_Claimed, m_Detached;
  std::vector<uint8_t> m_Cleared;
  char m_Handle = 0;
};

class FakeUsbBackend : public CDV_UsbBackend
{
public:
  FakeUsbBackend() { SetUsbBackend(this); }
  ~FakeUsbBackend() override { SetUsbBackend(nullptr); }

  FakeUsbDevice& Add(uint16_t vendor, uint16_t product, const std::string& productName = "")
  {
    m_Devices.emplace_back();
    m_Devices.back().m_nVendor = vendor;
    m_Devices.back().m_nProduct = product;
    m_Devices.back().m_ProductName = productName;
    m_Devices.back().m_nAddress = uint8_t(m_Devices.size());
    return m_Devices.back();
  }
  // Open handles not closed yet.
  int OpenHandles() const
  {
    int count = 0;
    for (const FakeUsbDevice& device : m_Devices)
      count += device.m_nOpens - device.m_nCloses;
    return count;
  }

  int Init(libusb_context** context) override
  {
    ++m_nInits;
    *context = reinterpret_cast<libusb_context*>(&m_Context);
    return 0;
  }
  void Exit(libusb_context*) override { ++m_nExits; }
  ssize_t GetDeviceList(libusb_context*, libusb_device*** list) override
  {
    auto** devices = new libusb_device*[m_Devices.size() + 1];
    for (size_t i = 0; i < m_Devices.size(); ++i)
      devices[i] = reinterpret_cast<libusb_device*>(&m_Devices[i]);
    devices[m_Devices.size()] = nullptr;
    *list = devices;
    return ssize_t(m_Devices.size());
  }
  void FreeDeviceList(libusb_device** list) override { delete[] list; }
  int GetDeviceDescriptor(libusb_device* device, libusb_device_descriptor* descriptor) override
  {
    *descriptor = {};
    descriptor->idVendor = Of(device).m_nVendor;
    descriptor->idProduct = Of(device).m_nProduct;
    descriptor->iManufacturer = 1;
    descriptor->iProduct = 2;
    descriptor->iSerialNumber = 3;
    return 0;
  }
  uint8_t GetBusNumber(libusb_device* device) override { return Of(device).m_nBus; }
  uint8_t GetDeviceAddress(libusb_device* device) override { return Of(device).m_nAddress; }
  int GetPortNumbers(libusb_device* device, uint8_t* ports, int capacity) override
  {
    int count = 0;
    for (uint8_t port : Of(device).m_Ports)
      if (count < capacity)
        ports[count++] = port;
    return count;
  }
  int Open(libusb_device* device, libusb_device_handle** handle) override
  {
    if (Of(device).m_bFailOpen)
      return LIBUSB_ERROR_ACCESS;
    ++Of(device).m_nOpens;
    *handle = reinterpret_cast<libusb_device_handle*>(&Of(device).m_Handle);
    return 0;
  }
  void Close(libusb_device_handle* handle) override { ++Dev(handle).m_nCloses; }
  libusb_device* GetDevice(libusb_device_handle* handle) override
  {
    return reinterpret_cast<libusb_device*>(&Dev(handle));
  }
  std::string GetStringDescriptor(libusb_device_handle* handle, uint8_t index) override
  {
    FakeUsbDevice& device = Dev(handle);
    return index == 1 ? device.m_Maker : index == 2 ? device.m_ProductName : index == 3 ? device.m_Serial : "";
  }
  int KernelDriverActive(libusb_device_handle* handle, int number) override
  {
    return number < 2 && Dev(handle).m_bKernelDriver[number] ? 1 : 0;
  }
  int DetachKernelDriver(libusb_device_handle* handle, int number) override
  {
    Dev(handle).m_Detached.push_back(number);
    Dev(handle).m_bKernelDriver[number] = false;
    return 0;
  }
  int SetConfiguration(libusb_device_handle* handle, int configuration) override
  {
    Dev(handle).m_nConfiguration = configuration;
    return 0;
  }
  int ClaimInterface(libusb_device_handle* handle, int number) override
  {
    if (size_t(number) >= Dev(handle).m_Interfaces.size())
      return LIBUSB_ERROR_NOT_FOUND;
    Dev(handle).m_Claimed.push_back(number);
    return 0;
  }
  int GetActiveConfiguration(libusb_device* device, TDV_UsbConfiguration& configuration) override
  {
    configuration.m_Interfaces = Of(device).m_Interfaces;
    return 0;
  }
  int ClearHalt(libusb_device_handle* handle, unsigned char endpoint) override
  {
    Dev(handle).m_Cleared.push_back(endpoint);
    return 0;
  }
  int ResetDevice(libusb_device_handle*) override { return 0; }
  int BulkTransfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                   int length, int* transferred, unsigned int) override
  {
    FakeUsbDevice& device = Dev(handle);
    if (!(endpoint & 0x80)) {
      int take = device.m_nWriteTake >= 0 && device.m_nWriteTake < length ? device.m_nWriteTake : length;
      device.m_Writes.emplace_back(endpoint, std::string(reinterpret_cast<char*>(data), size_t(take)));
      *transferred = take;
      return device.m_nWriteResult;
    }
    if (device.m_Reads.empty()) {
      *transferred = 0;
      return LIBUSB_ERROR_TIMEOUT;
    }
    auto [result, bytes] = device.m_Reads.front();
    device.m_Reads.pop_front();
    size_t count = std::min(bytes.size(), size_t(length));
    memcpy(data, bytes.data(), count);
    *transferred = int(count);
    return result;
  }

  std::deque<FakeUsbDevice> m_Devices;
  int m_nInits = 0, m_nExits = 0;

private:
  static FakeUsbDevice& Of(libusb_device* device) { return *reinterpret_cast<FakeUsbDevice*>(device); }
  FakeUsbDevice& Dev(libusb_device_handle* handle)
  {
    for (FakeUsbDevice& device : m_Devices)
      if (reinterpret_cast<char*>(handle) == &device.m_Handle)
        return device;
    return m_Devices.front();
  }
  char m_Context = 0;
};

}  // namespace vrimtest

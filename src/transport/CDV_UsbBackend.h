// The libusb calls the USB transports make, behind an interface so that tests can script the
// devices. The default backend is libusb itself; every handle type is libusb's own.
#pragma once

#include <libusb.h>

#include <cstdint>
#include <string>
#include <vector>

// One endpoint of an interface's first alternate setting.
struct TDV_UsbEndpoint
{
  uint8_t m_nAddress = 0;     // bit 7 set: IN
  uint8_t m_nAttributes = 0;  // low two bits: transfer type (2 bulk)
};

// The active configuration as the transports read it: per interface, the endpoints of its first
// alternate setting.
struct TDV_UsbConfiguration
{
  std::vector<std::vector<TDV_UsbEndpoint>> m_Interfaces;
};

class CDV_UsbBackend
{
public:
  virtual ~CDV_UsbBackend();
  // libusb_init followed by libusb_set_debug (0).
  virtual int Init(libusb_context** context) = 0;
  virtual void Exit(libusb_context* context) = 0;
  virtual ssize_t GetDeviceList(libusb_context* context, libusb_device*** list) = 0;
  // Frees the list and unreferences its devices.
  virtual void FreeDeviceList(libusb_device** list) = 0;
  virtual int GetDeviceDescriptor(libusb_device* device, libusb_device_descriptor* descriptor) = 0;
  virtual uint8_t GetBusNumber(libusb_device* device) = 0;
  virtual uint8_t GetDeviceAddress(libusb_device* device) = 0;
  virtual int GetPortNumbers(libusb_device* device, uint8_t* ports, int capacity) = 0;
  virtual int Open(libusb_device* device, libusb_device_handle** handle) = 0;
  virtual void Close(libusb_device_handle* handle) = 0;
  virtual libusb_device* GetDevice(libusb_device_handle* handle) = 0;
  // The string descriptor (512 bytes at most) as text; empty for index 0 or on failure.
  virtual std::string GetStringDescriptor(libusb_device_handle* handle, uint8_t index) = 0;
  virtual int KernelDriverActive(libusb_device_handle* handle, int interfaceNumber) = 0;
  virtual int DetachKernelDriver(libusb_device_handle* handle, int interfaceNumber) = 0;
  virtual int SetConfiguration(libusb_device_handle* handle, int configuration) = 0;
  virtual int ClaimInterface(libusb_device_handle* handle, int interfaceNumber) = 0;
  virtual int GetActiveConfiguration(libusb_device* device, TDV_UsbConfiguration& configuration) = 0;
  virtual int ClearHalt(libusb_device_handle* handle, unsigned char endpoint) = 0;
  virtual int ResetDevice(libusb_device_handle* handle) = 0;
  virtual int BulkTransfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                           int length, int* transferred, unsigned int timeout) = 0;
};

// The backend in force: the installed one, else libusb.
CDV_UsbBackend& GetUsbBackend();
// Installs a backend (kept alive by the caller while installed); null restores libusb.
void SetUsbBackend(CDV_UsbBackend* backend);

// Closes the handle and exits the context (each when there is one) and clears both.
void ReleaseUsbConnection(libusb_device_handle*& handle, libusb_context*& context);

// The location id of a device: its bus number in the top byte, then its hub port path, one port
// per four bits from the top down.
int64_t UsbLocationId(uint8_t busNumber, const uint8_t* ports, int portCount);
// The location id of a listed device.
int64_t UsbLocationIdOf(libusb_device* device);

// USB transports over libusb: bulk transfers on the device's own endpoints, for machines that
// have no serial driver on the host.
//
// - CDV_DeviceLibUsb: the libusb connection itself; the transports below contain one.
// - CDV_VrimDevice_GenericUsb: the port objects' plain libusb attempt.
// - CDV_VrimDevice_GenericPrinter: USB printer-class cutters, also listed by their ids.
// - CDV_VrimDevice_GenericIOKit: a USB device found by ids or by its bus location
//   ("LOCADDR:<location id>:<address>"), opened on the first interface that can be claimed.
//
// Each transport has its own libusb context, so transports never share libusb state.
#pragma once

#include <cstdint>
#include <cstdio>

#include "transport/CDV_Device.h"
#include "transport/CDV_UsbBackend.h"

class CDV_DeviceLibUsb : public CDV_Device
{
public:
  CDV_DeviceLibUsb();
  ~CDV_DeviceLibUsb() override;

  // Opens the first device with the vendor id (and the product id when above 0) whose product
  // string holds the text, letter case ignored; devices opened and not taken are closed again.
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  // Detaches kernel drivers, claims interfaces 0 and 1 and picks the bulk endpoints (the
  // settings' preferred endpoints win when the device has them). Without a device found, a
  // port record whose path starts "<vendor>&<product>" is searched first.
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Reset() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  // One bulk read. A read that times out after some bytes arrived answers true with those
  // bytes and last error -7; with none it fails.
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  bool IsConnectionLost() override;

  // Lists the matching devices as printer records ("vid&pid&serial",
  // "usb://maker/product/vvvv&pppp&"); answers whether the last device with matching ids counted.
  virtual bool FindDevices(CDV_VrimDevicePortList& list, int64_t vendorId, int64_t productId,
                           const char* text);
  virtual bool SetTimeouts(int64_t readTimeout, int64_t writeTimeout);
  // Writes every USB device's ids and strings into the report file.
  virtual void DumpDevices(FILE* file);

  libusb_device_handle* m_pHandle = nullptr;
  libusb_context* m_pContext = nullptr;
  uint32_t m_nInEndpoint = 0;
  uint32_t m_nOutEndpoint = 0;
  int64_t m_nReadTimeout = 500;
  int64_t m_nWriteTimeout = 0;

protected:
  bool EnsureContext();
  void ExitContext();
  void CloseHandle();
  // A device list that could not be had is logged and the context given up; answers `listed`.
  bool AcceptDeviceList(bool listed);
};

// The common part of the transports that contain one libusb connection: the search by ids,
// the open with the settings' time-outs, and the transfers with their last error.
class CDV_VrimDevice_LibUsbHolder : public CDV_VrimDevice_GenericBase
{
public:
  CDV_VrimDevice_LibUsbHolder(CDV_VrimCutter* cutter, bool handsOverRecord);
  // The connection's search by the ids (the text is not used).
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  bool IsConnectionLost() override;

  CDV_DeviceLibUsb m_Usb;

private:
  // Open also hands the connection the log and the port record, so that a saved or listed
  // printer record opens by the ids in its path.
  bool m_bHandsOverRecord;
};

class CDV_VrimDevice_GenericUsb : public CDV_VrimDevice_LibUsbHolder
{
public:
  explicit CDV_VrimDevice_GenericUsb(CDV_VrimCutter* cutter);
};

class CDV_VrimDevice_GenericPrinter : public CDV_VrimDevice_LibUsbHolder
{
public:
  explicit CDV_VrimDevice_GenericPrinter(CDV_VrimCutter* cutter);
  virtual bool SetTimeouts(int64_t readTimeout, int64_t writeTimeout);
  // Nothing: the printer class buffers what it was handed and tells nothing of what was used.
  EDV_OutputReport OutputReport() override { return EDV_OutputReport::Nothing; }

  // Clears the list and lists the matching printers into it.
  bool ListPrinters(CDV_VrimDevicePortList& list, int64_t vendorId, int64_t productId,
                    const char* text);
};

class CDV_VrimDevice_GenericIOKit : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericIOKit(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericIOKit() override;

  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  bool IsConnectionLost() override;
  // Adds one record of type 0 for the first matching device; true when the list is not empty.
  virtual bool ListDevices(CDV_VrimDevicePortList& list, int64_t vendorId, int64_t productId);
  // Stores both time-outs; false.
  virtual bool SetTimeouts(uint64_t readTimeout, uint64_t writeTimeout);

  uint8_t m_nInPipe = 0xFF;
  uint8_t m_nOutPipe = 0xFF;
  libusb_device_handle* m_pDevice = nullptr;
  int m_nInterface = -1;
  uint64_t m_nReadTimeout = 0;
  uint64_t m_nWriteTimeout = 0;
  libusb_context* m_pContext = nullptr;
};

// Splits a location text "LOCADDR:<location id>:<address>"; false for any other text or when
// either number is not above 0.
bool ParseUsbLocationText(const char* text, int64_t& locationId, int64_t& address);

// Whether a device's ids match a search: the vendor equal and, for a product id above 0, the
// product equal too.
inline bool UsbIdsMatch(const libusb_device_descriptor& descriptor, int64_t vendorId,
                        int64_t productId)
{
  return descriptor.idVendor == vendorId && (productId <= 0 || descriptor.idProduct == productId);
}

// The Vantor port object: it reaches its machine (USB 03EB:6124) through connections of its
// own, a serial line and a libusb connection, instead of the base's transports; and the Vantor
// 2's port, which looks for its machine as the machines with a network module do.
#pragma once

#include "devices/ports/CDV_VrimUsb_Base.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "transport/CDV_SerialTransports.h"
#include "transport/CDV_UsbBackend.h"

// The Vantor's serial line: found by USB ids, opened raw with the settings' values.
class CDV_VrimUsb_TamberVantorCDC : public CDV_BSDSerialPort
{
public:
  bool Open(const TDV_LineSettings& settings) override;
  // One write of the whole block, then the output is drained.
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  // Waits until the output has left; false when the line went or stopped taking bytes.
  bool Drain() override;
};

// The Vantor's libusb connection, always to 03EB:6124.
class CDV_VrimUsb_TamberVantorLibUsb : public CDV_VrimUsb_Base
{
public:
  ~CDV_VrimUsb_TamberVantorLibUsb() override;
  bool FindDevice(CDV_VrimCutter* cutter) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  bool HasTransport() override;

  libusb_context* m_pContext = nullptr;
  libusb_device_handle* m_pHandle = nullptr;
  uint8_t m_nInEndpoint = 0;
  uint8_t m_nOutEndpoint = 0;
  int m_nLastResult = 0;
};

class CDV_VrimUsb_TamberVantor : public CDV_VrimUsb_Base
{
public:
  ~CDV_VrimUsb_TamberVantor() override;
  bool FindDevice(CDV_VrimCutter* cutter) override;
  bool Open(const TDV_LineSettings& settings) override;
  // Closes and deletes its own connections, then the base's transport.
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  bool HasTransport() override;
  // A saved usb port opens its own serial line with the record.
  bool ConnectUsbPort(const CDV_VrimDevicePort& record) override;
  // Forwards a drain request to the serial line (true without one).
  bool Drain() override;

  CDV_VrimUsb_TamberVantorCDC* m_pSerial = nullptr;
  CDV_VrimUsb_TamberVantorLibUsb* m_pLibUsb = nullptr;
  CDV_VrimUsb_TamberVantorCDC* m_pThird = nullptr;

private:
  bool TrySerialConnection();
  bool TryLibUsbConnection();
};

inline constexpr uint16_t kDV_VantorVendorId = 0x03EB;
inline constexpr uint16_t kDV_VantorProductId = 0x6124;

// The Vantor 2's port: the search of the machines with a network module.
class CDV_VrimUsb_TamberVantor2 : public CDV_VrimUsb_Terrak
{
};

// Transports for the USB-to-serial bridge chips that cutters carry.
//
// - CP210x: the kernel's cp210x driver makes the adapter a callout device; the transport finds
//   it by USB ids and runs it as a serial line.
// - CH375: libusb bulk transfers in packets of at most 64 bytes, each acknowledged by the
//   machine with 0x11.
// - FTDI and CDC: kept for the port objects' attempts; neither can find a device.
//
// Each wrapper transport holds one driver object and forwards to it.
#pragma once

#include <termios.h>

#include <cstdint>

#include "transport/CDV_Device.h"
#include "transport/CDV_UsbBackend.h"

class CDV_SiliconLabsCP210 : public CDV_Device
{
public:
  CDV_SiliconLabsCP210();
  ~CDV_SiliconLabsCP210() override;
  // False without the driver; else finds the adapter's callout device by both ids.
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Reset() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // Whether the kernel has the cp210x driver.
  virtual bool IsDriverLoaded();

  termios m_SavedAttributes{};
  int m_fd = -1;
};

class CDV_VrimDevice_GenericSiliconLabsCP210 : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericSiliconLabsCP210(CDV_VrimCutter* cutter);
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  virtual bool IsDriverLoaded();
  // Changes nothing; true.
  virtual bool UpdateLineSettings(const TDV_LineSettings& settings);

  CDV_SiliconLabsCP210 m_Cp210;
  CDV_SiliconLabsCP210* m_pActive = nullptr;
};

// Bytes of data in one CH375 packet.
inline constexpr uint64_t kDV_Ch375PacketSize = 64;
// Reads that wait for a packet's acknowledgement.
inline constexpr int kDV_Ch375AnswerReads = 5;

class CDV_UsbDeviceCh375 : public CDV_Device
{
public:
  CDV_UsbDeviceCh375();
  ~CDV_UsbDeviceCh375() override;
  // The first device with exactly these ids (and the text in its product name, case ignored).
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Reset() override;
  // Sends the block in packets of 64 bytes, each answered by 0x11 within five reads; `written`
  // counts the acknowledged bytes. False at the first packet that fails.
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  virtual int RawWrite(const uint8_t* data, int length, int& transferred);
  virtual int RawRead(uint8_t* buffer, int capacity, int& transferred);

  libusb_device_handle* m_pHandle = nullptr;
  libusb_context* m_pContext = nullptr;
  uint32_t m_nInEndpoint = 0;
  uint32_t m_nOutEndpoint = 0;
  uint8_t m_Packet[kDV_Ch375PacketSize] = {};
  uint8_t m_Answer[64] = {};
  uint64_t m_nPacketsSent = 0;
  int64_t m_nReadTimeout = 500;
  int64_t m_nWriteTimeout = 500;

private:
  void Release();
};

class CDV_VrimDevice_GenericCh375 : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericCh375(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericCh375() override;
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;

  CDV_UsbDeviceCh375* m_pCh375 = nullptr;
};

// The FTDI back ends: none can find a device.
class CDV_FtdiBase : public CDV_Device
{
public:
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
};

class CDV_FtdiDeviceLibUsb : public CDV_FtdiBase
{
};

class CDV_FtdiDll : public CDV_FtdiBase
{
public:
  // Loads the driver library; true.
  virtual bool Load();
};

class CDV_FtdiDeviceIOMac : public CDV_FtdiBase
{
public:
  CDV_FtdiDeviceIOMac();
};

class CDV_VrimDevice_GenericFtdi : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericFtdi(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericFtdi() override;
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;

  CDV_FtdiDll* m_pDll = nullptr;
  CDV_FtdiDeviceLibUsb* m_pLibUsb = nullptr;
  CDV_FtdiBase* m_pActive = nullptr;
};

class CDV_UsbDeviceCdc : public CDV_Device
{
public:
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Reset() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;

  int m_fd = -1;
};

class CDV_VrimDevice_GenericCDC : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericCDC(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericCDC() override;
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;

  CDV_UsbDeviceCdc* m_pCdc = nullptr;
};

// The transports that reach a cutter over a serial line (a callout device under /dev) and the
// parallel-port placeholder.
//
// - CDV_VrimDevice_GenericComIO: the general serial transport of the port objects.
// - CDV_VrimDevice_GenericSummaUsb, CDV_VrimDevice_GenericMimakiUsb: the same line for two
//   brands' USB-serial machines; their search is silent, their open always applies the flow
//   step and their close puts the line's attributes back.
// - CDV_BSDSerialPort: a serial line found by USB ids, the base of one brand's port object,
//   which supplies the open and the write.
// - Device::SerialPort: the raw 200,000-baud line of one protocol's machines.
// - CDV_VrimDevice_GenericLptIO: the parallel port, which never opens.
#pragma once

#include <termios.h>

#include <cstdint>
#include <string>

#include "transport/CDV_Device.h"
#include "transport/CDV_SerialServices.h"

// Finds the first serial device that matches: by both ids when either given id is not 0, else
// by the text within its USB product name (letter case counts).
bool FindSerialService(int64_t vendorId, int64_t productId, const char* text,
                       TDV_SerialService& found);

// Finds the first serial device whose USB ids both equal the given ones.
bool FindSerialServiceByIds(int64_t vendorId, int64_t productId, TDV_SerialService& found);

// The common part of the callout-device transports.
class CDV_VrimDevice_SerialCallout : public CDV_VrimDevice_GenericBase
{
public:
  CDV_VrimDevice_SerialCallout(CDV_VrimCutter* cutter, bool logged, bool alwaysFlow,
                               bool restoreOnClose);
  ~CDV_VrimDevice_SerialCallout() override;

  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool WriteWithin(const void* data, uint64_t length, uint64_t& written, uint64_t stallMs) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // The line hung up or failed (its last error is one of a line that is gone).
  bool IsConnectionLost() override;
  // The output queue empties (DrainSerialLine with the line's write time-out as stall time).
  bool Drain() override;
  bool DrainWithin(uint64_t stallMs) override;
  // The line's output queue dropped (DiscardSerialOutput) where the line counts it exactly; 0
  // elsewhere.
  int64_t DiscardOutput() override;
  bool IsHungUp() override;
  // What the open line tells (its output queue's Report); writes to a line that tells keep at
  // most kSerialInFlightBytes in its queue.
  EDV_OutputReport OutputReport() override;

  bool IsLineOpen() const { return m_fd >= 0; }

  int m_fd = -1;
  termios m_SavedAttributes{};

private:
  EDV_OutputReport m_eReport = EDV_OutputReport::Nothing;
  bool m_bLogged;
  bool m_bAlwaysFlow;
  bool m_bRestoreOnClose;
};

class CDV_VrimDevice_GenericComIO : public CDV_VrimDevice_SerialCallout
{
public:
  explicit CDV_VrimDevice_GenericComIO(CDV_VrimCutter* cutter);
  bool IsSerialLine() override;
};

class CDV_VrimDevice_GenericSummaUsb : public CDV_VrimDevice_SerialCallout
{
public:
  explicit CDV_VrimDevice_GenericSummaUsb(CDV_VrimCutter* cutter);
};

class CDV_VrimDevice_GenericMimakiUsb : public CDV_VrimDevice_SerialCallout
{
public:
  explicit CDV_VrimDevice_GenericMimakiUsb(CDV_VrimCutter* cutter);
};

class CDV_BSDSerialPort : public CDV_Device
{
public:
  CDV_BSDSerialPort();
  ~CDV_BSDSerialPort() override;

  // Searches by both ids (the text is not used); stores path, product name and ids.
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Close() override;
  bool Reset() override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // Discards what was neither read nor sent; true.
  virtual bool Flush();
  // Stores the two values; the low byte of the first is the VTIME of the subclass's open.
  virtual void SetReadTimeout(int64_t interval, int64_t extra);

  int m_fd = -1;
  termios m_SavedAttributes{};
  int64_t m_VendorId = 0;
  int64_t m_ProductId = 0;
  char m_Path[512] = {};
  char m_ProductName[512] = {};
  int64_t m_ReadInterval = 0;
  int64_t m_ReadTimeoutExtra = 0;
};

namespace Device {

// The raw line of the LibCutter machines: 200,000 baud, eight data bits, two stop bits, even
// parity, written byte by byte.
class SerialPort
{
public:
  SerialPort();
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  void Open(const char* path);
  bool IsOpen() const { return m_fd >= 0; }
  // Writes byte by byte, one millisecond apart; the count written.
  int64_t Write(const void* data, int64_t count);
  // One read: the byte count, or -1.
  int64_t Read(void* buffer, int64_t capacity);
  void Close();
  static void SleepMicroseconds(uint64_t microseconds);
  static uint64_t NowMicroseconds();

  int m_fd = -1;
  termios m_SavedAttributes{};
};

}  // namespace Device

// The parallel port: found, never opened.
class CDV_VrimDevice_GenericLptIO : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericLptIO(CDV_VrimCutter* cutter);
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;

  int m_fd = -1;
};

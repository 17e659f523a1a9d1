// The interface of one connection to a cutter.
//
// A transport finds the machine (FindAndOpen) or takes a saved port record (SetPortRecord),
// opens it with the cutter's serial-line settings, writes the command stream, reads answers and
// closes. Transports never throw: every operation answers true or false and gives its byte
// counts through out-parameters. A transport is used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "transport/CDV_VrimDevicePort.h"
#include "transport/CDV_LineSettings.h"
#include "foundation/CDV_TransportLog.h"

class CDV_VrimCutter;

class CDV_Device
{
public:
  CDV_Device();
  virtual ~CDV_Device();
  CDV_Device(const CDV_Device&) = delete;
  CDV_Device& operator=(const CDV_Device&) = delete;

  // Finds the machine by USB ids and, where the transport uses it, the text (a product-name
  // fragment, a location text, a name). On success the transport holds what it found.
  virtual bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) = 0;
  // Opens what FindAndOpen found or, when nothing was searched, what the port record names.
  virtual bool Open(const TDV_LineSettings& settings) = 0;
  // Copies the settings; true.
  virtual bool SetLineSettings(const TDV_LineSettings& settings);
  // Releases the connection; closing a closed transport is harmless.
  virtual bool Close() = 0;
  // True; the USB transports reset the device.
  virtual bool Reset();
  // Sends the bytes; `written` tells how many left.
  virtual bool Write(const void* data, uint64_t length, uint64_t& written) = 0;
  // Write, ending once the connection takes nothing for `stallMs` where the transport waits for
  // room itself (a serial line); Write here.
  virtual bool WriteWithin(const void* data, uint64_t length, uint64_t& written, uint64_t stallMs);
  // Receives at most `capacity` bytes; `received` tells how many arrived.
  virtual bool Read(void* buffer, uint64_t capacity, uint64_t& received) = 0;
  // Whether the last operation found the machine gone (unplugged, switched off, link broken),
  // as against a read that merely timed out. False here; the USB, serial and TCP transports
  // tell.
  virtual bool IsConnectionLost();
  // Waits until what was written has left (a serial line's output queue empty, a socket's data
  // taken by the peer); false when the connection broke meanwhile (IsConnectionLost) or the
  // output made no progress for the transport's stall time. True here: the USB transports'
  // writes return once their transfer is done.
  virtual bool Drain();
  // Drain with `stallMs` as the time the output may stand still (a serial line); Drain here.
  virtual bool DrainWithin(uint64_t stallMs);
  // Drops what was written and has not left yet (a cancelled send): the bytes dropped, 0 when
  // the transport holds none back or cannot drop exactly what has not left (here: its writes
  // return once the bytes are gone), -1 when it could not tell.
  virtual int64_t DiscardOutput();
  // What the connection tells of the bytes written to it (see EDV_OutputReport): here that a
  // write returns once its bytes have left; the serial lines tell by their kind, TCP and the USB
  // printer class tell nothing of what reached the machine behind them.
  virtual EDV_OutputReport OutputReport();
  // Whether the far side hung up, looked at without waiting; false here.
  virtual bool IsHungUp();
  // The log (not owned; null: no logging).
  virtual void SetLog(CDV_TransportLog* log);
  // Copies every field of the record; null clears the record and keeps its type.
  virtual void SetPortRecord(const CDV_VrimDevicePort* record);
  // False; the serial-line transport answers true.
  virtual bool IsSerialLine();
  // A new array (array delete) with the ASCII capitals of the text lowered; null gives "".
  virtual char* LowerCaseCopy(const char* text);
  // Network transports: hands over what was written since the open, once the job is complete.
  // False here (nothing to hand over).
  virtual bool Submit();

  const CDV_VrimDevicePort& GetPortRecord() const { return m_Port; }
  CDV_TransportLog* GetLog() const { return m_pLog; }
  int64_t GetLastError() const { return m_nLastError; }

  // The last failure: errno for the serial lines (ETIMEDOUT when a write found no taker), a
  // libusb code (negative) for the USB transports; 0 after a successful open.
  int64_t m_nLastError = 0;
  CDV_VrimDevicePort m_Port;
  CDV_TransportLog* m_pLog = nullptr;
  TDV_LineSettings m_LineSettings;
};

// The base of the transports that a port object creates: it adds the cutter served.
class CDV_VrimDevice_GenericBase : public CDV_Device
{
public:
  explicit CDV_VrimDevice_GenericBase(CDV_VrimCutter* cutter) : m_pCutter(cutter) {}

  CDV_VrimCutter* m_pCutter = nullptr;
};

// What a transport's error code (m_nLastError) means to the user.
enum class EDV_TransportErrorKind
{
  None,      // 0
  Missing,   // the port or device does not exist (or went away)
  Denied,    // the system refuses it to this user
  TimedOut,  // the machine took or sent nothing within the time-out
  Other,
};
EDV_TransportErrorKind ClassifyTransportError(int64_t error);
// The system's words for the code: strerror for errno values, libusb's name for its codes.
std::string TransportErrorText(int64_t error);

// The text of a record's string field ("" when unset).
inline const char* PortText(const CDV_String& text)
{
  return text.GetBuffer() ? text.GetBuffer() : "";
}
// The lower-cased copy of a text as a string (null gives "").
std::string LowerCaseText(const char* text);

// The port object: what connects one protocol device to its machine.
//
// A port object owns at most one transport at a time, kept in the slot of its kind. It finds the
// machine once per open (a saved connection-port record wins; otherwise the brand's attempts run
// in a fixed order and the first that finds the machine keeps its transport), then forwards
// Open, Write, Read and Close to that transport. Every failed attempt deletes its transport at
// once. Everything is synchronous on the calling thread.
//
// Transports of other libraries (Bluetooth, Bluetooth LE, local network, network printing) come
// from providers registered for their slots at start-up; a slot without a provider makes its
// attempts answer false. Tests register providers for every slot to record the attempts.
#pragma once

#include <cstdint>
#include <string>

#include "transport/CDV_VrimDevicePort.h"
#include "transport/CDV_Device.h"
#include "foundation/CDV_TransportLog.h"

class CDV_VrimCutter;
class CDV_VrimDevice_GenericTcp;
class CDV_VrimDevice_GenericPrinterRaw;

// The transport slots, in the order in which Open, Reopen, Close, Write, Read and IsSerialLine
// look for the first present transport.
enum EDV_TransportSlot : int
{
  kDV_SlotCdc = 0,
  kDV_SlotUsbPrinter,
  kDV_SlotPrinterQueue,
  kDV_SlotSerial,
  kDV_SlotBluetooth,
  kDV_SlotBluetoothLE,
  kDV_SlotCh375,
  kDV_SlotFtdi,
  kDV_SlotCp210,
  kDV_SlotLocalNetwork,
  kDV_SlotAirPrint,
  kDV_SlotTcp,
  kDV_SlotParallel,
  kDV_SlotLibUsb,
  kDV_SlotSummaUsb,
  kDV_SlotMimakiUsb,
  kDV_SlotIOKit,
  kDV_SlotLocalServer,
  kDV_SlotFile,
  kDV_SlotCount
};

// Makes the transports of one slot for the port objects.
class CDV_PortTransportProvider
{
public:
  virtual ~CDV_PortTransportProvider();
  // A new transport of the slot's kind for the cutter (owned by the caller), or null.
  virtual CDV_Device* CreateTransport(int slot, CDV_VrimCutter* cutter) = 0;
  // The Bluetooth kinds' search by a name fragment ("" accepts any name); false by default.
  virtual bool FindByName(int slot, CDV_Device* transport, CDV_VrimCutter* cutter, const char* name);
  // The network kinds' found services, first found first, as port records; false by default.
  virtual bool ListServices(int slot, CDV_VrimDevicePortList& list);
};

// Registers the provider of a slot (not owned; null removes it). The slots of this library's
// transports fall back to their own classes without a provider.
void RegisterPortTransportProvider(int slot, CDV_PortTransportProvider* provider);
CDV_PortTransportProvider* GetPortTransportProvider(int slot);

// What the device of a run sends its machine when the run is cancelled while the port is open:
// the port object asks it once, after it dropped what had not left (DiscardOutput).
class CDV_PortCancelStop
{
public:
  virtual ~CDV_PortCancelStop();
  // The bytes to send: the rest of the command the machine was in the middle of (it continues
  // `notLeft`, the bytes dropped, and whatever the device still holds unsent; `leftTail` ends with
  // the last byte that left) and the family's own stop. Empty: nothing is sent.
  virtual std::string TextAfterCancel(const std::string& notLeft, const std::string& leftTail) = 0;
};

// How long the stop of a cancelled run may take to leave once the line takes nothing
// (milliseconds): its write and its wait for the line each stop after this.
inline constexpr uint64_t kVrimCancelStopStallMs = 500;
// How many of the last bytes written the port object keeps, to finish the command in progress
// of a cancelled run from the bytes it dropped.
inline constexpr size_t kVrimWrittenTailBytes = 65536;

// The pause after an empty read of replies when the protocol names none.
inline constexpr uint64_t kVrimReplyPollMs = 10;
// An answer that has begun and brings no byte for this long is taken as it came (a machine that
// sends an answer a byte at a time pauses far less between its bytes).
inline constexpr uint64_t kVrimReplyGapMs = 500;

// Where an answer whose word ends at `end` of the text ends: past the ';', carriage returns and
// line feeds that directly follow the word.
inline size_t SkipAnswerEnd(const std::string& text, size_t end)
{
  if (end < text.size() && text[end] == ';')
    ++end;
  while (end < text.size() && (text[end] == '\r' || text[end] == '\n'))
    ++end;
  return end;
}

// A vendor and product id pair of a search.
struct TDV_UsbId
{
  int64_t m_nVendorId;
  int64_t m_nProductId;

  bool operator==(const TDV_UsbId&) const = default;
};

// What the port object did since its report was last reset: the transport it found (or was
// given by the saved port), whether that transport opened, and the bytes that went each way.
// The connection test reads it to tell the user what it tried and what happened.
struct TDV_PortReport
{
  bool m_bFound = false;         // a transport was there to open
  bool m_bOpened = false;        // and it opened
  bool m_bSerialLine = false;    // what opened is a serial line
  int m_nSlot = -1;              // its slot
  std::string m_strTarget;       // the path, address or name its record holds
  int64_t m_nOpenError = 0;      // the transport's error of a failed open
  int64_t m_nWriteError = 0;     // the transport's error of the first failed write
  uint64_t m_nBytesWritten = 0;
  uint64_t m_nBytesRead = 0;
  // A write, read or drain found the connection gone (hung up, unplugged, failed), with the
  // transport's error of that moment; it stays set until the report is reset.
  bool m_bConnectionLost = false;
  int64_t m_nLostError = 0;
  // The output stopped moving (the machine took nothing for the transport's stall time).
  bool m_bStalled = false;
  // The run's bytes all left (its drain ended well): a later Cancel has nothing to stop.
  bool m_bDelivered = false;
  // A cancelled run's stop: the port dropped `m_nBytesDropped` bytes that had not left, so that
  // the machine had `m_nBytesReceived` of the job (the rest of a command in progress it was sent
  // with the stop included), and whether the stop (`m_nStopBytes`, the family's own bytes after
  // that rest) left.
  bool m_bCancelStopped = false;
  uint64_t m_nBytesDropped = 0;
  uint64_t m_nBytesReceived = 0;
  uint64_t m_nStopBytes = 0;
  bool m_bStopSent = false;
  // Of the bytes written, those of a conversation before the job (a handshake's queries and
  // homing), which are none of the job's (CDV_VrimPortConversation).
  uint64_t m_nConversationBytes = 0;
};

class CDV_VrimUsb_Base;

// While it lives, what the port writes is a conversation with the machine before the job, not the
// job: its bytes are counted in the report's m_nConversationBytes.
class CDV_VrimPortConversation
{
public:
  explicit CDV_VrimPortConversation(CDV_VrimUsb_Base* port);
  ~CDV_VrimPortConversation();
  CDV_VrimPortConversation(const CDV_VrimPortConversation&) = delete;
  CDV_VrimPortConversation& operator=(const CDV_VrimPortConversation&) = delete;

private:
  CDV_VrimUsb_Base* m_pPort;
  uint64_t m_nWrittenBefore = 0;
};

class CDV_VrimUsb_Base
{
public:
  CDV_VrimUsb_Base();
  // Closes the transport (the base's Close).
  virtual ~CDV_VrimUsb_Base();
  CDV_VrimUsb_Base(const CDV_VrimUsb_Base&) = delete;
  CDV_VrimUsb_Base& operator=(const CDV_VrimUsb_Base&) = delete;

  // The brand's search.
  virtual bool FindDevice(CDV_VrimCutter* cutter) = 0;
  virtual bool Open(const TDV_LineSettings& settings);
  // The printer-queue transport takes the settings again; otherwise nothing. True.
  virtual bool Reopen(const TDV_LineSettings& settings);
  // Closes and deletes the first present transport; true.
  virtual bool Close();
  virtual bool Write(const void* data, uint64_t length, uint64_t& written);
  virtual bool Read(void* buffer, uint64_t capacity, uint64_t& received);
  // A read of the machine's answers: the bytes a reader read past the answer it matched (kept
  // with KeepReply) come first, then the transport's Read. Every reply reader reads through it,
  // so that answers that arrive together in one read are read as those that arrive apart.
  bool ReadReply(void* buffer, uint64_t capacity, uint64_t& received);
  // Puts bytes read past an answer in front of what the next ReadReply gives. What is kept goes
  // with the connection: Open, Close and a new run's report drop it.
  void KeepReply(const void* data, uint64_t length);
  void KeepReply(const std::string& bytes) { KeepReply(bytes.data(), bytes.size()); }
  const std::string& GetKeptReply() const { return m_strKeptReply; }
  void DropKeptReply() { m_strKeptReply.clear(); }
  virtual bool HasTransport();
  // No transport, or the active one found the machine gone.
  virtual bool IsConnectionLost();
  // Waits until what was written has left the active transport (DrainSerialLine on a serial
  // line, the peer's acknowledgement on TCP); false, noted in the report, when the connection
  // was lost meanwhile or the output stopped moving. True without a transport to wait for.
  virtual bool Drain();
  // Whether the active transport's far side hung up (noted in the report), without waiting.
  virtual bool CheckHungUp();
  virtual bool SetCp210LineSettings(const TDV_LineSettings& settings);
  virtual bool SetTimeouts(uint64_t readTimeout, uint64_t writeTimeout);
  virtual void SleepMs(uint64_t milliseconds);
  virtual bool HasBluetooth();
  virtual bool HasBluetoothLE();
  // The local-network transport, else the network-printing one, else null.
  virtual CDV_Device* GetNetworkTransport();
  virtual bool IsSerialLine();
  // Whether the search finds the cutter's machine on a serial line: behind a USB-serial adapter
  // (a serial callout device, an FTDI, CP210x or CDC serial chip) or on a line of the serial
  // type. Such a machine can also be reached on a line the user names. False here.
  virtual bool ReachesSerialLine(CDV_VrimCutter* cutter);
  virtual bool ConnectSavedPort(CDV_VrimCutter* cutter);
  // A record with a location id opens by location, any other through the serial line.
  virtual bool ConnectUsbPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectIOKitPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectPrinterQueuePort(const CDV_VrimDevicePort& record);
  virtual bool ConnectSerialPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectParallelPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectBluetoothPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectBluetoothLEPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectLocalNetworkPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectAirPrintPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectTcpPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectLocalServerPort(const CDV_VrimDevicePort& record);
  virtual bool ConnectFilePort(const CDV_VrimDevicePort& record);
  virtual bool TrySerial(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool TryFtdi(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool TryCp210(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool TryCh375(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool TryBluetooth(CDV_VrimCutter* cutter, const char* name);
  virtual bool TryBluetoothLE(CDV_VrimCutter* cutter, const char* name);
  // The serial line with 1A86:5523, then with the product-name text "cu.USA".
  virtual bool TrySerialAdapters(CDV_VrimCutter* cutter);
  virtual bool TryUsbPrinter(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool ListUsbPrinters(CDV_VrimCutter* cutter, CDV_VrimDevicePortList& list, int64_t vendorId,
                               int64_t productId, const char* text);
  // A TCP transport for the address and port (a record "address:port" of type TCP); true.
  virtual bool TryTcp(CDV_VrimCutter* cutter, const char* address, int64_t port);
  virtual bool TryLocalNetwork();
  virtual bool TryAirPrint();
  virtual bool TryLibUsb(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool TrySummaUsb(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool TryMimakiUsb(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool TryIOKit(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  virtual bool ListIOKitDevices(CDV_VrimCutter* cutter, CDV_VrimDevicePortList& list, int64_t vendorId,
                                int64_t productId);
  virtual bool TryLocalServer(CDV_VrimCutter* cutter, const char* address, int64_t port);
  // Whether the kernel has its FTDI serial driver.
  virtual bool IsFtdiDriverLoaded();

  void ResetReport()
  {
    m_Report = TDV_PortReport();
    m_strWrittenTail.clear();
    m_strKeptReply.clear();
  }
  // The device whose stop a cancelled run sends (not owned; null: none).
  void SetCancelStop(CDV_PortCancelStop* stop) { m_pCancelStop = stop; }
  // The run's bytes have all left: Cancel from now on stops nothing.
  void NoteDelivered() { m_Report.m_bDelivered = true; }
  // The last bytes written (at most kVrimWrittenTailBytes).
  const std::string& GetWrittenTail() const { return m_strWrittenTail; }
  const TDV_PortReport& GetReport() const { return m_Report; }

  void SetLog(CDV_TransportLog* log) { m_pLog = log; }
  CDV_TransportLog* GetLog() const { return m_pLog; }
  CDV_Device* GetTransport(int slot) const { return slot >= 0 && slot < kDV_SlotCount ? m_pSlots[slot] : nullptr; }
  // The printer-queue transport (for the spool submission), or null.
  CDV_VrimDevice_GenericPrinterRaw* GetPrinterQueueTransport() const;
  // The slot of the first present transport, or -1.
  int GetActiveSlot() const;

  // Tries the ids one after the other on one transport of the slot's kind (made for the
  // cutter, given the log); the transport stays when one id is found and is deleted when all
  // fail.
  bool TryIds(int slot, CDV_VrimCutter* cutter, const TDV_UsbId* ids, size_t count, const char* text);

  CDV_TransportLog* m_pLog = nullptr;
  CDV_Device* m_pSlots[kDV_SlotCount] = {};
  CDV_VrimCutter* m_pCutter = nullptr;
  TDV_PortReport m_Report;
  CDV_PortCancelStop* m_pCancelStop = nullptr;
  std::string m_strWrittenTail;
  std::string m_strKeptReply;

protected:
  // The work of this thread was stopped (Cancel) while the run's bytes were on their way: what
  // had not left is dropped, and the device's text after a cancel (the command in progress
  // finished, the family's stop) is sent within kVrimCancelStopStallMs; noted in the report.
  void StopAfterCancel(CDV_Device* transport);
  // Notes in the report that the connection went away (once; the transport's error kept).
  void NoteLost(CDV_Device* transport);
  // A new transport of the slot's kind (a registered provider first), or null.
  CDV_Device* NewTransport(int slot, CDV_VrimCutter* cutter);
  // Deletes the transport of a slot.
  void ClearSlot(int slot);
  // Makes the slot's transport for the port object's cutter and hands it the record; false when
  // no transport of that kind can be made.
  bool ConnectRecord(int slot, const CDV_VrimDevicePort& record);
  // A transport of the slot for the cutter, handed a record "address:port" of the type.
  bool ConnectAddress(int slot, uint32_t type, CDV_VrimCutter* cutter, const char* address, int64_t port);
  // The search pattern for one id.
  bool TrySlot(int slot, CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text);
  // The Bluetooth kinds' search by name.
  bool TryByName(int slot, CDV_VrimCutter* cutter, const char* name, bool withLog);
  // The network kinds: the first listed service.
  bool TryService(int slot);
};

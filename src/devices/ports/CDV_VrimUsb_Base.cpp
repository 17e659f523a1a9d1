/*
 * Keeps a port's transports in a table with one slot per transport kind and sends opening,
 * reading, writing and draining to the lowest filled slot. The Try and Connect methods fill a
 * slot, by a search or from a saved record; Open then opens that transport, and Close finishes its
 * output and frees it. A provider registered for a slot takes the place of the built-in transport
 * there. m_Report gathers what became of the bytes over these calls, and Close reads it to decide
 * between draining and the stop after a cancel.
 */
#include "devices/ports/CDV_VrimUsb_Base.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_AdapterTransports.h"
#include "transport/CDV_LibUsbTransports.h"
#include "transport/CDV_PrinterTransports.h"
#include "transport/CDV_SerialServices.h"
#include "transport/CDV_SerialTransports.h"
#include "transport/CDV_TcpTransport.h"
#include "transport/CDV_TransportClock.h"
#include "foundation/CDV_Sleeper.h"

namespace {

// Entries start null, which means the built-in transport is used. The table does not own the
// providers, so a provider has to stay alive for as long as it is registered.
std::atomic<CDV_PortTransportProvider*> g_providers[kDV_SlotCount];

// The caller owns the new object. TCP and local server share one class, and null means the slot
// has a transport only if a provider supplies it.
CDV_Device* BuiltInTransport(int slot, CDV_VrimCutter* cutter)
{
  switch (slot) {
  case kDV_SlotCdc: return new CDV_VrimDevice_GenericCDC(cutter);
  case kDV_SlotUsbPrinter: return new CDV_VrimDevice_GenericPrinter(cutter);
  case kDV_SlotPrinterQueue: return new CDV_VrimDevice_GenericPrinterRaw(cutter);
  case kDV_SlotSerial: return new CDV_VrimDevice_GenericComIO(cutter);
  case kDV_SlotCh375: return new CDV_VrimDevice_GenericCh375(cutter);
  case kDV_SlotFtdi: return new CDV_VrimDevice_GenericFtdi(cutter);
  case kDV_SlotCp210: return new CDV_VrimDevice_GenericSiliconLabsCP210(cutter);
  case kDV_SlotTcp:
  case kDV_SlotLocalServer: return new CDV_VrimDevice_GenericTcp(cutter);
  case kDV_SlotParallel: return new CDV_VrimDevice_GenericLptIO(cutter);
  case kDV_SlotLibUsb: return new CDV_VrimDevice_GenericUsb(cutter);
  case kDV_SlotSummaUsb: return new CDV_VrimDevice_GenericSummaUsb(cutter);
  case kDV_SlotMimakiUsb: return new CDV_VrimDevice_GenericMimakiUsb(cutter);
  case kDV_SlotIOKit: return new CDV_VrimDevice_GenericIOKit(cutter);
  case kDV_SlotFile: return new CDV_VrimDevice_GenericFile(cutter);
  default: return nullptr;  // Bluetooth, Bluetooth LE, local network, network printing
  }
}

}  // namespace

CDV_PortTransportProvider::~CDV_PortTransportProvider() = default;
CDV_PortCancelStop::~CDV_PortCancelStop() = default;

// The defaults here and in ListServices suit a provider that can make transports but not search:
// TryByName and TryService then simply fail.
bool CDV_PortTransportProvider::FindByName(int, CDV_Device*, CDV_VrimCutter*, const char*)
{
  return false;
}

bool CDV_PortTransportProvider::ListServices(int, CDV_VrimDevicePortList&)
{
  return false;
}

void RegisterPortTransportProvider(int slot, CDV_PortTransportProvider* provider)
{
  // A slot out of range is ignored, and a null provider brings back the built-in transport. The
  // release store pairs with the acquire load in GetPortTransportProvider, so a thread that sees
  // the pointer also sees the provider fully set up.
  if (slot >= 0 && slot < kDV_SlotCount)
    g_providers[slot].store(provider, std::memory_order_release);
}

CDV_PortTransportProvider* GetPortTransportProvider(int slot)
{
  return slot >= 0 && slot < kDV_SlotCount ? g_providers[slot].load(std::memory_order_acquire) : nullptr;
}

// ------------------------------------------------------------------ slots

CDV_VrimUsb_Base::CDV_VrimUsb_Base() = default;

CDV_VrimUsb_Base::~CDV_VrimUsb_Base()
{
  // Runs before the slots are cleared, because only Close drains the output or sends the stop.
  // Both may use m_pLog and m_pCancelStop, so these have to outlive the port.
  CDV_VrimUsb_Base::Close();
  // A search leaves at most one transport, but direct attempts can leave more: none outlives
  // the port object.
  for (int slot = 0; slot < kDV_SlotCount; ++slot)
    ClearSlot(slot);
}

// A provider has the last word on its slot: when it returns null, the built-in transport is not
// tried instead.
CDV_Device* CDV_VrimUsb_Base::NewTransport(int slot, CDV_VrimCutter* cutter)
{
  if (CDV_PortTransportProvider* provider = GetPortTransportProvider(slot))
    return provider->CreateTransport(slot, cutter);
  return BuiltInTransport(slot, cutter);
}

// Deletes without calling Close on the transport; an empty slot is fine, since deleting null does
// nothing.
void CDV_VrimUsb_Base::ClearSlot(int slot)
{
  delete m_pSlots[slot];
  m_pSlots[slot] = nullptr;
}

// With several slots filled the lowest number wins, which is why failed attempts empty their slot:
// a leftover in a low slot would hide a later hit in a higher one.
int CDV_VrimUsb_Base::GetActiveSlot() const
{
  for (int slot = 0; slot < kDV_SlotCount; ++slot)
    if (m_pSlots[slot])
      return slot;
  return -1;
}

CDV_VrimDevice_GenericPrinterRaw* CDV_VrimUsb_Base::GetPrinterQueueTransport() const
{
  // Null when the slot is empty, and also when a provider put a transport of another class there.
  return dynamic_cast<CDV_VrimDevice_GenericPrinterRaw*>(m_pSlots[kDV_SlotPrinterQueue]);
}

bool CDV_VrimUsb_Base::Open(const TDV_LineSettings& settings)
{
  int slot = GetActiveSlot();
  if (slot < 0)
    return false;
  CDV_Device* transport = m_pSlots[slot];
  transport->SetLog(m_pLog);
  // Bytes put back during an earlier connection must not pass for a reply on this one.
  m_strKeptReply.clear();
  const bool opened = transport->Open(settings);
  const CDV_VrimDevicePort& record = transport->GetPortRecord();
  // Found is set even when opening fails, so the report can tell a device that could not be opened
  // from one that was not there. The byte counts are left as they are.
  m_Report.m_bFound = true;
  m_Report.m_bOpened = opened;
  m_Report.m_bSerialLine = opened && transport->IsSerialLine();
  m_Report.m_nSlot = slot;
  m_Report.m_strTarget = record.m_Path.GetLength() > 0 ? PortText(record.m_Path) : PortText(record.m_Name);
  m_Report.m_nOpenError = opened ? 0 : transport->GetLastError();
  return opened;
}

// New line settings reach the printer queue transport alone; for the other slots this is a no-op
// that still answers true.
bool CDV_VrimUsb_Base::Reopen(const TDV_LineSettings& settings)
{
  if (m_pSlots[kDV_SlotPrinterQueue])
    m_pSlots[kDV_SlotPrinterQueue]->SetLineSettings(settings);
  return true;
}

// The stop flag is tested again after the drain, so a cancel that arrives while draining still
// gets its stop. Both steps need the line open and therefore come before the transport's own
// Close. A port without a transport closes successfully.
bool CDV_VrimUsb_Base::Close()
{
  m_strKeptReply.clear();
  int slot = GetActiveSlot();
  if (slot >= 0) {
    // What was written leaves before the connection goes; a line that went meanwhile, or stopped
    // taking bytes, is noted for the run to tell.
    if (m_Report.m_bOpened && m_Report.m_nBytesWritten > 0 && m_Report.m_nWriteError == 0 &&
        !m_Report.m_bConnectionLost && !IsWorkStopped())
      Drain();
    // A run cancelled on its way leaves the machine with a whole command and the family's stop.
    if (m_Report.m_bOpened && m_Report.m_nBytesWritten > 0 && !m_Report.m_bConnectionLost && !m_Report.m_bDelivered &&
        !m_Report.m_bCancelStopped && IsWorkStopped())
      StopAfterCancel(m_pSlots[slot]);
    m_pSlots[slot]->Close();
    ClearSlot(slot);
  }
  return true;
}

// Without a transport this returns before touching the written count, so the caller has to
// initialise it. A failed write may still have sent part of the data; that part is counted and
// kept in the tail.
bool CDV_VrimUsb_Base::Write(const void* data, uint64_t length, uint64_t& written)
{
  int slot = GetActiveSlot();
  if (slot < 0)
    return false;
  written = 0;
  CDV_Device* transport = m_pSlots[slot];
  const bool ok = transport->Write(data, length, written);
  m_Report.m_nBytesWritten += written;
  m_strWrittenTail.append(static_cast<const char*>(data), static_cast<size_t>(std::min(written, length)));
  // The tail may grow to twice the limit before it is cut back, which spares moving the string on
  // each write. With a limit of 100, a tail of 200 bytes stays and one of 201 is cut to its last
  // 100.
  if (m_strWrittenTail.size() > 2 * kVrimWrittenTailBytes)
    m_strWrittenTail.erase(0, m_strWrittenTail.size() - kVrimWrittenTailBytes);
  // The first error is kept. A failure without a code is stored as -1, because Close takes 0 to
  // mean that the writes went well.
  if (!ok && m_Report.m_nWriteError == 0)
    m_Report.m_nWriteError = transport->GetLastError() != 0 ? transport->GetLastError() : -1;
  if (!ok && transport->IsConnectionLost())
    NoteLost(transport);
  return ok;
}

// Throws away the output still waiting, then sends the stop text that fits the point where the
// machine's data broke off. The flag is set first so that Close does not do this twice.
void CDV_VrimUsb_Base::StopAfterCancel(CDV_Device* transport)
{
  m_Report.m_bCancelStopped = true;
  const int64_t dropped = std::max<int64_t>(0, transport->DiscardOutput());
  const size_t kept = m_strWrittenTail.size();
  // Splits the kept tail at the point where sending stopped. With 100 bytes kept and 30 dropped,
  // notLeft is the last 30 and leftTail the first 70; with 250 dropped, notLeft is the whole 100
  // and leftTail is empty.
  const size_t notLeftCount = std::min<size_t>(kept, static_cast<size_t>(dropped));
  const std::string notLeft = m_strWrittenTail.substr(kept - notLeftCount);
  const std::string leftTail = m_strWrittenTail.substr(0, kept - notLeftCount);
  m_Report.m_nBytesDropped = static_cast<uint64_t>(dropped);
  // Worked out before the stop text is added to the written count, so it covers the job's bytes
  // alone: 1000 written and 30 dropped give 970. The comparison keeps the unsigned subtraction
  // from wrapping below zero.
  m_Report.m_nBytesReceived =
      m_Report.m_nBytesWritten > m_Report.m_nBytesDropped ? m_Report.m_nBytesWritten - m_Report.m_nBytesDropped : 0;
  const std::string text = m_pCancelStop ? m_pCancelStop->TextAfterCancel(notLeft, leftTail) : std::string();
  if (m_pLog)
    m_pLog->Printf("Cancelled: %llu bytes dropped, %zu bytes of stop", static_cast<unsigned long long>(dropped),
                   text.size());
  if (text.empty())
    return;
  // The run was stopped, but its stop must go out: its own waits end after their stated time.
  const std::atomic<bool> going{false};
  // The scope holds the address of going, so going is declared first and thus destroyed last.
  CDV_WorkStopScope stopGoes(&going);
  uint64_t written = 0;
  // The drain runs only if the whole text was accepted, so m_bStopSent means both written and
  // drained.
  const bool sent = transport->WriteWithin(text.data(), text.size(), written, kVrimCancelStopStallMs) &&
                    transport->DrainWithin(kVrimCancelStopStallMs);
  m_Report.m_nBytesWritten += written;
  m_Report.m_bStopSent = sent;
  m_Report.m_nStopBytes = text.size();
  // Adds just the part of the stop text that was written, so the tail goes on matching the bytes
  // handed to the line.
  m_strWrittenTail.append(text, 0, static_cast<size_t>(std::min<uint64_t>(written, text.size())));
  if (!sent && transport->IsConnectionLost())
    NoteLost(transport);
}

// Records the first loss only. Later calls return at once, so the error and the log line stay
// those of the moment the line went.
void CDV_VrimUsb_Base::NoteLost(CDV_Device* transport)
{
  if (m_Report.m_bConnectionLost)
    return;
  m_Report.m_bConnectionLost = true;
  m_Report.m_nLostError = transport ? transport->GetLastError() : 0;
  if (m_pLog)
    m_pLog->Printf("Connection lost: %s", TransportErrorText(m_Report.m_nLostError).c_str());
}

// With no transport there is nothing to drain, which counts as success unless the line was lost. A
// loss noted earlier makes the answer false even when the transport's own drain succeeds.
bool CDV_VrimUsb_Base::Drain()
{
  const int slot = GetActiveSlot();
  if (slot < 0)
    return !m_Report.m_bConnectionLost;
  CDV_Device* transport = m_pSlots[slot];
  if (transport->Drain())
    return !m_Report.m_bConnectionLost;
  // A timeout is noted as a stall, apart from a lost line: the connection may still be there but
  // has stopped taking bytes.
  if (transport->GetLastError() == ETIMEDOUT)
    m_Report.m_bStalled = true;
  if (transport->IsConnectionLost())
    NoteLost(transport);
  return false;
}

// Finds a hang-up without moving data. It answers from the report, so a loss noted earlier still
// shows after the transport is gone.
bool CDV_VrimUsb_Base::CheckHungUp()
{
  const int slot = GetActiveSlot();
  if (slot >= 0 && m_pSlots[slot]->IsHungUp())
    NoteLost(m_pSlots[slot]);
  return m_Report.m_bConnectionLost;
}

// Reads straight from the transport and passes over bytes put back by KeepReply; use ReadReply to
// get those first. As with Write, the count is left untouched when there is no transport.
bool CDV_VrimUsb_Base::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  int slot = GetActiveSlot();
  if (slot < 0)
    return false;
  received = 0;
  CDV_Device* transport = m_pSlots[slot];
  const bool ok = transport->Read(buffer, capacity, received);
  m_Report.m_nBytesRead += received;
  if (!ok && transport->IsConnectionLost())
    NoteLost(transport);
  return ok;
}

// Counts the bytes written during its lifetime as conversation rather than job data: with 100
// written at the start and 140 at the end, the destructor adds 40. The port has to outlive it, and
// two nested on one port would count the inner bytes twice.
CDV_VrimPortConversation::CDV_VrimPortConversation(CDV_VrimUsb_Base* port) : m_pPort(port)
{
  if (m_pPort)
    m_nWrittenBefore = m_pPort->m_Report.m_nBytesWritten;
}

CDV_VrimPortConversation::~CDV_VrimPortConversation()
{
  if (m_pPort && m_pPort->m_Report.m_nBytesWritten > m_nWrittenBefore)
    m_pPort->m_Report.m_nConversationBytes += m_pPort->m_Report.m_nBytesWritten - m_nWrittenBefore;
}

// Hands out kept bytes first and does not mix them with fresh ones. With 3 kept and room for 10 it
// returns 3 without touching the line, and the next call reads from the transport. Kept bytes are
// not added to m_nBytesRead again.
bool CDV_VrimUsb_Base::ReadReply(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (m_strKeptReply.empty())
    return Read(buffer, capacity, received);
  received = std::min<uint64_t>(capacity, m_strKeptReply.size());
  std::memcpy(buffer, m_strKeptReply.data(), static_cast<size_t>(received));
  m_strKeptReply.erase(0, static_cast<size_t>(received));
  return true;
}

// Puts bytes back in front of those already kept: keeping CD and then AB gives ABCD. Several
// pieces therefore have to be put back last one first.
void CDV_VrimUsb_Base::KeepReply(const void* data, uint64_t length)
{
  if (length > 0)
    m_strKeptReply.insert(0, static_cast<const char*>(data), static_cast<size_t>(length));
}

bool CDV_VrimUsb_Base::HasTransport()
{
  return GetActiveSlot() >= 0;
}

// A port without a transport counts as lost. Unlike CheckHungUp, this asks the transport and
// leaves the report unchanged.
bool CDV_VrimUsb_Base::IsConnectionLost()
{
  const int slot = GetActiveSlot();
  return slot < 0 || m_pSlots[slot]->IsConnectionLost();
}

bool CDV_VrimUsb_Base::SetCp210LineSettings(const TDV_LineSettings& settings)
{
  auto* cp210 = dynamic_cast<CDV_VrimDevice_GenericSiliconLabsCP210*>(m_pSlots[kDV_SlotCp210]);
  return cp210 && cp210->UpdateLineSettings(settings);
}

// Asks the first match in the order IOKit, USB printer, TCP and answers with its result; false
// also means that none of the three is in its slot.
bool CDV_VrimUsb_Base::SetTimeouts(uint64_t readTimeout, uint64_t writeTimeout)
{
  if (auto* iokit = dynamic_cast<CDV_VrimDevice_GenericIOKit*>(m_pSlots[kDV_SlotIOKit]))
    return iokit->SetTimeouts(readTimeout, writeTimeout);
  if (auto* printer = dynamic_cast<CDV_VrimDevice_GenericPrinter*>(m_pSlots[kDV_SlotUsbPrinter]))
    return printer->SetTimeouts(int64_t(readTimeout), int64_t(writeTimeout));
  if (auto* tcp = dynamic_cast<CDV_VrimDevice_GenericTcp*>(m_pSlots[kDV_SlotTcp]))
    return tcp->SetTimeouts(readTimeout, writeTimeout);
  return false;
}

// The :: picks the free function; without it the method would call itself without end.
void CDV_VrimUsb_Base::SleepMs(uint64_t milliseconds)
{
  ::SleepMs(milliseconds);
}

bool CDV_VrimUsb_Base::HasBluetooth()
{
  return m_pSlots[kDV_SlotBluetooth] != nullptr;
}

bool CDV_VrimUsb_Base::HasBluetoothLE()
{
  return m_pSlots[kDV_SlotBluetoothLE] != nullptr;
}

// The local network comes before AirPrint when both are filled; null when neither is.
CDV_Device* CDV_VrimUsb_Base::GetNetworkTransport()
{
  return m_pSlots[kDV_SlotLocalNetwork] ? m_pSlots[kDV_SlotLocalNetwork] : m_pSlots[kDV_SlotAirPrint];
}

bool CDV_VrimUsb_Base::IsSerialLine()
{
  int slot = GetActiveSlot();
  return slot >= 0 && m_pSlots[slot]->IsSerialLine();
}

// ------------------------------------------------------------------ saved connections

bool CDV_VrimUsb_Base::ReachesSerialLine(CDV_VrimCutter*)
{
  return false;
}

// Puts the saved record into the slot for the last connection type without opening it; Open does
// that. The argument supplies only the settings, while the transport is made for m_pCutter, so
// that has to be set beforehand.
bool CDV_VrimUsb_Base::ConnectSavedPort(CDV_VrimCutter* cutter)
{
  CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
  if (!settings)
    return false;
  const CDV_VrimDevicePort& record = settings->GetCurrentPort();
  if (!record.IsComplete())
    return false;
  switch (settings->m_nLastConnection) {
  case 0: return ConnectUsbPort(record);
  case 1: return ConnectSerialPort(record);
  case 2: return ConnectBluetoothPort(record);
  case 3: return ConnectParallelPort(record);
  case 4: return ConnectPrinterQueuePort(record);
  case 5: return ConnectLocalNetworkPort(record);
  case 6: return ConnectAirPrintPort(record);
  case 7: return ConnectTcpPort(record);
  case 8: return ConnectBluetoothLEPort(record);
  case 9: return ConnectFilePort(record);
  case 10: return ConnectLocalServerPort(record);
  case 11: return ConnectIOKitPort(record);
  default: return false;
  }
}

bool CDV_VrimUsb_Base::ConnectRecord(int slot, const CDV_VrimDevicePort& record)
{
  // Made before the slot is cleared, so a failure leaves the earlier transport in place. The
  // record must not belong to that earlier transport, which is deleted before the record is read.
  CDV_Device* transport = NewTransport(slot, m_pCutter);
  if (!transport)
    return false;
  ClearSlot(slot);
  m_pSlots[slot] = transport;
  transport->SetPortRecord(&record);
  return true;
}

bool CDV_VrimUsb_Base::ConnectUsbPort(const CDV_VrimDevicePort& record)
{
  // A saved location id leads to the IOKit transport; a record without one is opened as a serial
  // port.
  return record.m_nLocationId != 0 ? ConnectIOKitPort(record) : ConnectSerialPort(record);
}

bool CDV_VrimUsb_Base::ConnectIOKitPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotIOKit, record); }
bool CDV_VrimUsb_Base::ConnectPrinterQueuePort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotPrinterQueue, record); }
bool CDV_VrimUsb_Base::ConnectSerialPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotSerial, record); }
bool CDV_VrimUsb_Base::ConnectParallelPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotParallel, record); }
// Bluetooth, Bluetooth LE, local network and AirPrint have no built-in transport, so these four
// fail until a provider is registered for their slot.
bool CDV_VrimUsb_Base::ConnectBluetoothPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotBluetooth, record); }
bool CDV_VrimUsb_Base::ConnectBluetoothLEPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotBluetoothLE, record); }
bool CDV_VrimUsb_Base::ConnectLocalNetworkPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotLocalNetwork, record); }
bool CDV_VrimUsb_Base::ConnectAirPrintPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotAirPrint, record); }
bool CDV_VrimUsb_Base::ConnectTcpPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotTcp, record); }
bool CDV_VrimUsb_Base::ConnectLocalServerPort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotLocalServer, record); }
bool CDV_VrimUsb_Base::ConnectFilePort(const CDV_VrimDevicePort& record) { return ConnectRecord(kDV_SlotFile, record); }

// ------------------------------------------------------------------ attempts

bool CDV_VrimUsb_Base::TryIds(int slot, CDV_VrimCutter* cutter, const TDV_UsbId* ids, size_t count,
                              const char* text)
{
  // Whatever the slot held is gone from here on, even if the search fails. The ids are tried in
  // order on one transport, and the first that opens leaves it in the slot.
  ClearSlot(slot);
  CDV_Device* transport = NewTransport(slot, cutter);
  if (!transport)
    return false;
  m_pSlots[slot] = transport;
  transport->SetLog(m_pLog);
  for (size_t i = 0; i < count; ++i)
    if (transport->FindAndOpen(ids[i].m_nVendorId, ids[i].m_nProductId, text ? text : ""))
      return true;
  ClearSlot(slot);
  return false;
}

bool CDV_VrimUsb_Base::TrySlot(int slot, CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId,
                               const char* text)
{
  const TDV_UsbId id{vendorId, productId};
  return TryIds(slot, cutter, &id, 1, text);
}

bool CDV_VrimUsb_Base::TryByName(int slot, CDV_VrimCutter* cutter, const char* name, bool withLog)
{
  // Searching by name needs the provider itself, so built-in transports take no part. Without a
  // provider the slot keeps what it had, whereas a failed search leaves it empty.
  CDV_PortTransportProvider* provider = GetPortTransportProvider(slot);
  if (!provider)
    return false;
  ClearSlot(slot);
  CDV_Device* transport = provider->CreateTransport(slot, cutter);
  if (!transport)
    return false;
  m_pSlots[slot] = transport;
  if (withLog)
    transport->SetLog(m_pLog);
  if (provider->FindByName(slot, transport, cutter, name ? name : ""))
    return true;
  ClearSlot(slot);
  return false;
}

bool CDV_VrimUsb_Base::TryService(int slot)
{
  CDV_PortTransportProvider* provider = GetPortTransportProvider(slot);
  if (!provider)
    return false;
  CDV_VrimDevicePortList services;
  // The first service listed is taken, however many there are. Its record only fills the slot;
  // connecting is left to Open.
  if (!provider->ListServices(slot, services) || services.GetCount() == 0)
    return false;
  return ConnectRecord(slot, *services.GetItem(0));
}

// This and the other attempts by id differ only in their slot. They leave m_Report alone, so Open
// still has to run before Close will drain anything.
bool CDV_VrimUsb_Base::TrySerial(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotSerial, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::TryFtdi(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotFtdi, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::TryCp210(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotCp210, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::TryCh375(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotCh375, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::TryBluetooth(CDV_VrimCutter* cutter, const char* name)
{
  return TryByName(kDV_SlotBluetooth, cutter, name, true);
}

bool CDV_VrimUsb_Base::TryBluetoothLE(CDV_VrimCutter* cutter, const char* name)
{
  // The search runs without the log; Open hands it to the transport later.
  return TryByName(kDV_SlotBluetoothLE, cutter, name, false);
}

bool CDV_VrimUsb_Base::TrySerialAdapters(CDV_VrimCutter* cutter)
{
  ClearSlot(kDV_SlotSerial);
  CDV_Device* transport = NewTransport(kDV_SlotSerial, cutter);
  if (!transport)
    return false;
  m_pSlots[kDV_SlotSerial] = transport;
  transport->SetLog(m_pLog);
  // The second search, by text, runs only when the id pair finds nothing.
  if (transport->FindAndOpen(0x1A86, 0x5523, "") || transport->FindAndOpen(0, 0, "cu.USA"))
    return true;
  ClearSlot(kDV_SlotSerial);
  return false;
}

bool CDV_VrimUsb_Base::TryUsbPrinter(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotUsbPrinter, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::ListUsbPrinters(CDV_VrimCutter* cutter, CDV_VrimDevicePortList& list, int64_t vendorId,
                                       int64_t productId, const char* text)
{
  // A temporary transport does the listing, so the slots and a connection already open in them are
  // not disturbed.
  CDV_VrimDevice_GenericPrinter printer(cutter);
  printer.SetLog(m_pLog);
  printer.ListPrinters(list, vendorId, productId, text);
  return list.GetCount() > 0;
}

bool CDV_VrimUsb_Base::ConnectAddress(int slot, uint32_t type, CDV_VrimCutter* cutter, const char* address,
                                      int64_t port)
{
  // The path joins address and port, so host and 80 give host:80, and a null address gives :80.
  // True means that a transport was made, not that the address answered.
  CDV_VrimDevicePort record(type);
  record.m_Path.Assign((std::string(address ? address : "") + ":" + std::to_string(port)).c_str());
  record.m_nPort = port;
  CDV_VrimCutter* keep = m_pCutter;
  // ConnectRecord makes its transport for m_pCutter, so the member is lent to the caller's cutter
  // for that one call and then put back.
  m_pCutter = cutter;
  bool ok = ConnectRecord(slot, record);
  m_pCutter = keep;
  return ok;
}

bool CDV_VrimUsb_Base::TryTcp(CDV_VrimCutter* cutter, const char* address, int64_t port)
{
  return ConnectAddress(kDV_SlotTcp, kVrimPortTcp, cutter, address, port);
}

bool CDV_VrimUsb_Base::TryLocalNetwork()
{
  return TryService(kDV_SlotLocalNetwork);
}

bool CDV_VrimUsb_Base::TryAirPrint()
{
  return TryService(kDV_SlotAirPrint);
}

bool CDV_VrimUsb_Base::TryLibUsb(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotLibUsb, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::TrySummaUsb(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotSummaUsb, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::TryMimakiUsb(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotMimakiUsb, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::TryIOKit(CDV_VrimCutter* cutter, int64_t vendorId, int64_t productId, const char* text)
{
  return TrySlot(kDV_SlotIOKit, cutter, vendorId, productId, text);
}

bool CDV_VrimUsb_Base::ListIOKitDevices(CDV_VrimCutter* cutter, CDV_VrimDevicePortList& list, int64_t vendorId,
                                        int64_t productId)
{
  CDV_VrimDevice_GenericIOKit transport(cutter);
  transport.SetLog(m_pLog);
  return transport.ListDevices(list, vendorId, productId);
}

bool CDV_VrimUsb_Base::TryLocalServer(CDV_VrimCutter* cutter, const char* address, int64_t port)
{
  // Built in, this gives the same class as TryTcp; the separate slot lets a provider take over one
  // of them without the other.
  return ConnectAddress(kDV_SlotLocalServer, kVrimPortLocalServer, cutter, address, port);
}

bool CDV_VrimUsb_Base::IsFtdiDriverLoaded()
{
  // ftdi_sio is the Linux kernel driver that presents FTDI adapters as serial ports.
  return IsUsbSerialDriverPresent("ftdi_sio");
}

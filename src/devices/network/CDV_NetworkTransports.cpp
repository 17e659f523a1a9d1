/*
 * Carries cut output to peers found on the local network, in two ways. One transport gathers the
 * written blocks in an XML session document on disk and sends it through the sending server; the
 * other gathers them in memory and sends them over a raw TCP socket. Both expect Open, Write,
 * Submit and Close in that order, and both reach the shared servers through OnMainThread. The
 * provider at the end makes the transports and lists the discovered peers as ports, whose path
 * later tells Open which peer to look for.
 */
#include "devices/network/CDV_NetworkTransports.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "cutters/CDV_VrimCutter.h"
#include "devices/network/CDV_LocalNetworkServers.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "transport/CDV_TCPSocket.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

// A new folder of its own in the program's private temporary folder for one session document,
// so that the document's name is never taken by anything else; false when none can be made.
bool MakeSessionFolder(std::string& folder)
{
  std::string root;
  if (!GetProgramTempFolder(root))
    return false;
  // mkdtemp replaces the six X characters in place and makes the folder with access for its owner
  // only, so the pattern has to be a writable string.
  std::string pattern = root + "/session-XXXXXX";
  if (!mkdtemp(pattern.data()))
    return false;
  folder = pattern;
  return true;
}

// The servers live on the main thread; a cut worker reaches them through the main queue.
bool OnMainThread(const std::function<bool()>& work)
{
  CDV_MainQueue& queue = GetMainQueue();
  if (queue.IsMainThread())
    return work();
  bool answer = false;
  // The work writes its answer into a local variable by reference, which relies on PostSync
  // returning only after the work has run.
  queue.PostSync([&] { answer = work(); });
  return answer;
}

bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

// ------------------------------------------------------------------ the sending transport

CDV_VrimDevice_GenericLocalNetwork::CDV_VrimDevice_GenericLocalNetwork(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
  m_Port.m_nType = kVrimPortLocalNet;
}

CDV_VrimDevice_GenericLocalNetwork::~CDV_VrimDevice_GenericLocalNetwork()
{
  // The writer is let go first, so that the document is no longer in use when its file is removed.
  m_pSessionWriter.reset();
  RemoveSession();
}

bool CDV_VrimDevice_GenericLocalNetwork::FindAndOpen(int64_t, int64_t, const char*)
{
  return true;
}

CDV_LocalNetworkService* CDV_VrimDevice_GenericLocalNetwork::FindPeer(CDV_LocalNetworkServerBonjour* server)
{
  // A record without a path names no peer, so the wait is skipped. Otherwise the wait ends as soon
  // as the name turns up, and the full bound is spent only on a peer that stays unknown.
  const char* name = PortText(m_Port.m_Path);
  if (!*name)
    return nullptr;
  // A server made just now has not heard from its browser yet.
  RunMainQueueFor([&] { return server->FindService(name) != nullptr; }, m_nFindWaitMs);
  return server->FindService(name);
}

CDV_LocalNetworkService* CDV_VrimDevice_GenericLocalNetwork::TakePeer(int slot, CDV_LocalNetworkServerBonjour*& server)
{
  CDV_LocalNetworkServers& servers = GetLocalNetworkServer();
  const bool made = slot == kDV_ServerUsbPrint ? StartUsbPrintServer(servers) : StartSendingServer(servers);
  server = made ? servers.Get(slot) : nullptr;
  if (!server)
    return nullptr;
  // One peer at a time: the previous one goes (and with it the server's listening).
  if (server->GetPeer())
    server->Disconnect(server->GetPeer());
  CDV_LocalNetworkService* service = FindPeer(server);
  if (service)
    service->m_Password = m_LineSettings.m_strAddress;
  return service;
}

// Deletes the document and then its folder, because rmdir takes only an empty one. The folder is
// the path up to the last slash: "/t/session-ab12cd/cutsession.xml" gives "/t/session-ab12cd". The
// path is cleared at the end, so a second call does nothing.
void CDV_VrimDevice_GenericLocalNetwork::RemoveSession()
{
  if (m_SessionPath.empty())
    return;
  unlink(m_SessionPath.c_str());
  const size_t slash = m_SessionPath.rfind('/');
  if (slash != std::string::npos)
    rmdir(m_SessionPath.substr(0, slash).c_str());
  m_SessionPath.clear();
}

// Connects before it makes the document, so a peer that cannot be found or reached costs no new
// file.
bool CDV_VrimDevice_GenericLocalNetwork::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  // The sending server is made the first time a session goes out.
  const bool connected = OnMainThread([this] {
    CDV_LocalNetworkServerBonjour* server = nullptr;
    CDV_LocalNetworkService* service = TakePeer(kDV_ServerSending, server);
    return service && server->ConnectTo(service);
  });
  if (!connected)
    return false;

  // A session left from an earlier open has to go before the path is overwritten, because the path
  // is the only record of which folder to remove.
  m_pSessionWriter.reset();
  RemoveSession();
  std::string folder;
  if (!MakeSessionFolder(folder))
    return false;
  m_SessionPath = folder + "/cutsession.xml";
  auto writer = std::make_unique<CDV_XmlWriter>();
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  if (!writer->Open(m_SessionPath.c_str(), options, false)) {
    RemoveSession();
    return false;
  }
  // The root element is opened here and closed in Submit; the lines of Write go between the two.
  writer->WriteString("<vrim_cut_session>\n");
  if (m_pCutter)
    m_pCutter->WriteSessionElement(*writer);
  // The member is set only when the document is ready for data, since Write takes a null writer to
  // mean that no session is open.
  m_pSessionWriter = std::move(writer);
  return true;
}

bool CDV_VrimDevice_GenericLocalNetwork::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  // A null block is accepted only with length 0, and it still adds a data line.
  if (!m_pSessionWriter || (!data && length))
    return false;
  m_pSessionWriter->WriteString("<data c=\"");
  m_pSessionWriter->WriteString(Base64EncodeToString(data, size_t(length)).c_str());
  m_pSessionWriter->WriteString("\" />\n");
  written = length;
  return true;
}

bool CDV_VrimDevice_GenericLocalNetwork::Read(void*, uint64_t, uint64_t& received)
{
  received = 0;
  return false;
}

// Ends the document, reads it back whole and sends it behind a short header, all in one call.
bool CDV_VrimDevice_GenericLocalNetwork::Submit()
{
  if (m_pSessionWriter) {
    m_pSessionWriter->WriteString("</vrim_cut_session>");
    const bool closed = m_pSessionWriter->Close();
    m_pSessionWriter.reset();
    if (!closed)
      return false;
  }
  std::vector<uint8_t> document;
  if (!GetLocalNetworkServer().Get(kDV_ServerSending) || m_SessionPath.empty() || !ReadWhole(m_SessionPath, document))
    return false;
  // The size is that of the finished document, not of the bytes given to Write, which Base64 and
  // the XML around it make longer. A document of 1,200 bytes gets the header "cmd:cutjob;1200;".
  const std::string header = "cmd:cutjob;" + std::to_string(document.size()) + ";";
  // The whole message goes, however little the peer takes at a time.
  const bool sent = OnMainThread([&] {
    CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerSending);
    return server && server->SendAll(header.data(), header.size()) && server->SendAll(document.data(), document.size());
  });
  // The document goes whether or not the sending worked, so a failed Submit cannot be repeated
  // without a new Open.
  RemoveSession();
  return sent;
}

bool CDV_VrimDevice_GenericLocalNetwork::Close()
{
  m_pSessionWriter.reset();
  RemoveSession();
  return OnMainThread([] {
    CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerSending);
    return server && server->Disconnect(server->GetPeer());
  });
}

// ------------------------------------------------------------------ the print-service transport

bool SendInChunks(const uint8_t* bytes, uint64_t length, uint64_t chunk, int tries,
                  const std::function<bool(const uint8_t*, uint64_t, uint64_t&)>& write)
{
  // A chunk of 0 would offer nothing in each round and never move forward.
  if (chunk == 0 || (!bytes && length))
    return false;
  uint64_t at = 0;
  int refused = 0;
  while (at < length) {
    // The last piece is the remainder: 150 bytes in chunks of 64 go as 64, 64 and 22. If only 40
    // of the first 64 are taken, the next piece starts at byte 40, so pieces need not begin at
    // multiples of the chunk.
    const uint64_t piece = std::min(chunk, length - at);
    uint64_t took = 0;
    const bool ok = write(bytes + at, piece, took);
    // A count larger than the piece is cut down, so that bytes never offered are not counted as
    // sent.
    if (took > piece)
      took = piece;
    at += took;
    if (ok && took > 0) {
      refused = 0;
      continue;
    }
    // A refusal that still took some bytes is progress: it does not add to the count of refusals,
    // but it does not clear it either.
    if (took > 0)
      continue;
    // With 5 tries, the fifth counted refusal ends the sending; the bytes taken before it have
    // already gone.
    if (++refused >= tries)
      return false;
  }
  return true;
}

CDV_VrimDevice_GenericAirPrint::CDV_VrimDevice_GenericAirPrint(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericLocalNetwork(cutter)
{
  m_Port.m_nType = kVrimPortAirPrint;
}

CDV_VrimDevice_GenericAirPrint::~CDV_VrimDevice_GenericAirPrint() = default;

bool CDV_VrimDevice_GenericAirPrint::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  m_Pending.clear();
  // The print-service server browses only; a saved connection may come before any listing.
  CDV_LocalNetworkServer_ResolvedService resolved;
  // The resolution fills a local copy of the host, so the connecting below needs no server and
  // runs on the calling thread.
  const bool found = OnMainThread([&] {
    CDV_LocalNetworkServerBonjour* server = nullptr;
    CDV_LocalNetworkService* service = TakePeer(kDV_ServerUsbPrint, server);
    return service && server->ResolveService(service, &resolved);
  });
  if (!found)
    return false;
  m_pSocket = std::make_unique<CDV_TCPSocket>(0);
  m_pSocket->SetHost(PortText(resolved.m_Host));
  // The raw printing ports, whatever port the service announced.
  for (int32_t port : kDV_PrintServicePorts) {
    m_pSocket->SetPort(port);
    if (m_pSocket->Connect())
      return true;
  }
  // Submit takes a held socket as a connected one, so none may remain when all the ports have
  // failed.
  m_pSocket.reset();
  return false;
}

bool CDV_VrimDevice_GenericAirPrint::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (!data && length)
    return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // Blocks are joined in the order written and their limits are lost; Submit cuts the whole into
  // chunks of its own.
  m_Pending.insert(m_Pending.end(), bytes, bytes + length);
  written = length;
  return true;
}

bool CDV_VrimDevice_GenericAirPrint::Submit()
{
  if (!m_pSocket) {
    return !m_Pending.empty() && OnMainThread([this] {
      CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerUsbPrint);
      return server && server->SendData(m_Pending.data(), m_Pending.size()) > 0;
    });
  }
  CDV_TCPSocket* socket = m_pSocket.get();
  return SendInChunks(m_Pending.data(), m_Pending.size(), kDV_PrintServiceChunk, kDV_PrintServiceChunkTries,
                      [socket](const uint8_t* bytes, uint64_t length, uint64_t& written) {
                        return socket->Write(bytes, length, written);
                      });
}

bool CDV_VrimDevice_GenericAirPrint::Close()
{
  if (m_pSocket)
    m_pSocket->Disconnect();
  m_Pending.clear();
  return OnMainThread([] {
    CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerUsbPrint);
    if (server && server->GetPeer())
      server->Disconnect(server->GetPeer());
    // The answer tells only whether the server exists, so closing without a peer still succeeds.
    return server != nullptr;
  });
}

// ------------------------------------------------------------------ provider

namespace {

// Holds no state, so one object can serve both slots; the slot passed to each call decides the
// kind.
class CDV_NetworkTransportProvider : public CDV_PortTransportProvider
{
public:
  CDV_Device* CreateTransport(int slot, CDV_VrimCutter* cutter) override
  {
    if (slot == kDV_SlotLocalNetwork)
      return new CDV_VrimDevice_GenericLocalNetwork(cutter);
    if (slot == kDV_SlotAirPrint)
      return new CDV_VrimDevice_GenericAirPrint(cutter);
    return nullptr;
  }

  // Lists the peers heard of so far without waiting for more. A server made by this very call may
  // have none yet, and a later call can then list more.
  bool ListServices(int slot, CDV_VrimDevicePortList& list) override
  {
    CDV_LocalNetworkServers& servers = GetLocalNetworkServer();
    const bool print = slot == kDV_SlotAirPrint;
    if (!(print ? StartUsbPrintServer(servers) : StartSendingServer(servers)))
      return false;
    CDV_LocalNetworkServerBonjour* server = servers.Get(print ? kDV_ServerUsbPrint : kDV_ServerSending);
    for (CDV_LocalNetworkService* service : server->GetServices()) {
      auto* record = new CDV_VrimDevicePort();
      record->m_nType = print ? kVrimPortAirPrint : kVrimPortLocalNet;
      // The peer's name is also stored as the path, because FindPeer looks a peer up by the path
      // of the port record.
      record->m_Path = service->m_Name;
      record->m_Name = service->m_Name;
      list.Add(record);
    }
    return true;
  }
};

}  // namespace

void InstallNetworkTransports()
{
  // The object is static because its address is registered and has to stay valid after this
  // function returns.
  static CDV_NetworkTransportProvider s_provider;
  RegisterPortTransportProvider(kDV_SlotLocalNetwork, &s_provider);
  RegisterPortTransportProvider(kDV_SlotAirPrint, &s_provider);
}

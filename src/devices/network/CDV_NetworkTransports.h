// The transports over the local network service:
//
// - CDV_VrimDevice_GenericLocalNetwork writes a cut session (the cutter element and one Base64
//   "data" line per written block) instead of talking to a machine, and on Submit hands it to
//   the peer its port record names as "cmd:cutjob;<size>;" + the document.
// - CDV_VrimDevice_GenericAirPrint finds a network print service ("_riousbprint._tcp") by name,
//   resolves it, connects to the raw printing port (9100, 9101, then 9202) and on Submit sends
//   the collected job in chunks of 64 bytes.
//
// Both are made by the port objects through the provider InstallNetworkTransports registers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "transport/CDV_Device.h"

class CDV_TCPSocket;
class CDV_XmlWriter;
class CDV_LocalNetworkServerBonjour;

class CDV_VrimDevice_GenericLocalNetwork : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericLocalNetwork(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericLocalNetwork() override;

  // True, without looking for anything.
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  // With a session open: one "data" line with the block in Base64; the whole length written.
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  // False: nothing comes back.
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  bool Submit() override;

  // The session document of the open (empty when none was made).
  const std::string& GetSessionPath() const { return m_SessionPath; }
  // How long Open waits for the named peer to be found (2 s).
  void SetFindWait(uint64_t milliseconds) { m_nFindWaitMs = milliseconds; }

  std::unique_ptr<CDV_XmlWriter> m_pSessionWriter;

protected:
  // The peer of the port record's path on the server, waiting a while for the browser to find
  // it; null when it stays unknown.
  class CDV_LocalNetworkService* FindPeer(CDV_LocalNetworkServerBonjour* server);
  // The server entry (made to browse when missing) without its previous peer, and the peer the
  // port record names, given the settings' password text; null when either is missing.
  class CDV_LocalNetworkService* TakePeer(int slot, CDV_LocalNetworkServerBonjour*& server);
  void RemoveSession();

  std::string m_SessionPath;
  uint64_t m_nFindWaitMs = 2000;
};

class CDV_VrimDevice_GenericAirPrint : public CDV_VrimDevice_GenericLocalNetwork
{
public:
  explicit CDV_VrimDevice_GenericAirPrint(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericAirPrint() override;

  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  // Collects the block; the whole length written.
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Submit() override;

  std::vector<uint8_t> m_Pending;
  std::unique_ptr<CDV_TCPSocket> m_pSocket;
};

// The raw printing ports, tried in this order.
inline constexpr int32_t kDV_PrintServicePorts[3] = {9100, 9101, 9202};
// Chunk size of a print-service submission and how often one chunk is tried before giving up.
inline constexpr uint64_t kDV_PrintServiceChunk = 64;
inline constexpr int kDV_PrintServiceChunkTries = 5;

// Sends the bytes in chunks of at most `chunk` through `write` (which answers true and the count
// it took); a chunk refused, or taken with 0 bytes, `tries` times in a row ends the sending with
// false. True when every byte went.
bool SendInChunks(const uint8_t* bytes, uint64_t length, uint64_t chunk, int tries,
                  const std::function<bool(const uint8_t*, uint64_t, uint64_t&)>& write);

// Registers the providers of the local-network and print-service slots of the port objects.
void InstallNetworkTransports();

// The local network service: a server that listens on a TCP port the system picks, publishes
// itself with DNS service discovery, browses for peers of its type, resolves and connects to a
// chosen peer and moves bytes over the one peer connection it holds at a time.
//
// Everything is called and reported on the main thread. The sockets are watched by one poll()
// thread per server, which posts what it sees to the main queue; the waits (publication,
// resolution) run the main queue with a bound.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_DnsServiceDiscovery;

// One discovered peer.
class CDV_LocalNetworkService
{
public:
  CDV_LocalNetworkService() = default;
  virtual ~CDV_LocalNetworkService();

  CDV_String m_Name;
  // Copied in by the sending transports before they connect; plays no further part.
  CDV_String m_Password;
  CDV_String m_Host;
  int32_t m_Port = 0;
};

// What a resolution found: the numeric address text and the port.
struct CDV_LocalNetworkServer_ResolvedService
{
  CDV_String m_Name;
  CDV_String m_Host;
  int32_t m_Port = 0;
};

// Codes of GetLastError.
enum : int32_t
{
  kDV_ServerErrorNone = 0,
  kDV_ServerErrorBind = 1,        // binding the listening address failed
  kDV_ServerErrorPublish = 2,     // the publication was refused
  kDV_ServerErrorNoSocket = 3,    // no listening socket
  kDV_ServerErrorNoSpace = 4,     // no room to write, or the write failed
  kDV_ServerErrorNothingSent = 5, // the write took nothing
};

class CDV_LocalNetworkServer
{
public:
  using PFN_Event = void (*)(void* context);
  using PFN_Data = void (*)(const uint8_t* bytes, uint64_t length, void* context);
  using PFN_Sent = void (*)(int64_t length, void* context);
  using PFN_Service = void (*)(CDV_LocalNetworkService* service, void* context);

  CDV_LocalNetworkServer() = default;
  virtual ~CDV_LocalNetworkServer();
  CDV_LocalNetworkServer(const CDV_LocalNetworkServer&) = delete;
  CDV_LocalNetworkServer& operator=(const CDV_LocalNetworkServer&) = delete;

  virtual bool Init(const char* serviceType) = 0;
  // Stops, keeps the owner, then listens and publishes. The mode is not used.
  virtual bool Start(void* owner, int mode) = 0;
  virtual bool Stop() = 0;
  virtual bool IsRunning();
  // Looks for peers of the type without publishing or listening.
  virtual bool Browse() = 0;
  virtual bool ResolveService(CDV_LocalNetworkService* service, CDV_LocalNetworkServer_ResolvedService* resolved) = 0;
  virtual bool ConnectTo(CDV_LocalNetworkService* service) = 0;
  // Forgets the peer and stops the whole server (listener, publication, connection).
  virtual bool Disconnect(CDV_LocalNetworkService* service) = 0;
  // One write on the peer connection; the count written (0 without room or connection).
  virtual int64_t SendData(const void* bytes, uint64_t length) = 0;
  // The text without its terminating zero; 0 for null.
  virtual int64_t SendText(const char* text);

  void HandleConnected();
  void HandleStopped();
  void HandleDidNotStart();
  void HandleLostConnection();
  void HandleData(const uint8_t* bytes, uint64_t length);
  void HandleCanWrite();
  void HandleDataSent(int64_t length);
  void HandleServiceAdded(CDV_LocalNetworkService* service);
  void HandleServiceRemoved();

  // The first peer whose name equals the text (letter case counts), or null.
  CDV_LocalNetworkService* FindService(const char* name) const;
  const std::vector<CDV_LocalNetworkService*>& GetServices() const { return m_Services; }
  CDV_LocalNetworkService* GetPeer() const { return m_pPeer; }
  bool IsConnected() const { return m_bConnected; }
  int32_t GetState() const { return m_State; }

  void* m_pUserData = nullptr;
  PFN_Event m_pfnOnConnected = nullptr;
  PFN_Event m_pfnOnStopped = nullptr;
  PFN_Event m_pfnOnDidNotStart = nullptr;
  PFN_Data m_pfnOnDataReceived = nullptr;
  PFN_Event m_pfnOnCanWrite = nullptr;
  PFN_Sent m_pfnOnDataSent = nullptr;
  PFN_Event m_pfnOnLostConnection = nullptr;
  PFN_Service m_pfnOnServiceAdded = nullptr;
  PFN_Event m_pfnOnServiceRemoved = nullptr;

  int32_t m_State = 0;  // 0 idle, 1 connecting, 2 connected
  std::vector<CDV_LocalNetworkService*> m_Services;  // owned, in order of discovery
  bool m_bConnected = false;
  CDV_LocalNetworkService* m_pPeer = nullptr;  // not owned
};

class CDV_LocalNetworkServerBonjour : public CDV_LocalNetworkServer
{
public:
  CDV_LocalNetworkServerBonjour();
  ~CDV_LocalNetworkServerBonjour() override;

  bool Init(const char* serviceType) override;
  bool Start(void* owner, int mode) override;
  bool Stop() override;
  bool IsRunning() override;
  bool Browse() override;
  bool ResolveService(CDV_LocalNetworkService* service, CDV_LocalNetworkServer_ResolvedService* resolved) override;
  bool ConnectTo(CDV_LocalNetworkService* service) override;
  bool Disconnect(CDV_LocalNetworkService* service) override;
  int64_t SendData(const void* bytes, uint64_t length) override;

  // Appends a peer record; true.
  bool AddService(const char* name, const char* host, int32_t port);
  // Removes and deletes the first record whose name and host both equal these; true when found.
  bool RemoveService(const char* name, const char* host);

  // Writes the whole block, waiting for room on the main queue at most `stallMs` each time the
  // peer takes nothing; true when everything went.
  bool SendAll(const void* bytes, uint64_t length, uint64_t stallMs = 10000);

  uint16_t GetPort() const { return m_nPort; }
  const std::string& GetType() const { return m_Type; }
  // The name the service is published under (empty until published).
  const std::string& GetPublishedName() const { return m_Name; }
  bool IsPublished() const { return m_bPublished; }
  int32_t GetStatusCode() const { return m_StatusCode; }
  int32_t GetLastError() const { return m_LastError; }
  void* GetOwner() const { return m_pOwner; }
  // The numeric address of the peer that connected in last.
  const std::string& GetPeerAddress() const { return m_PeerAddress; }
  // The bounds of the waits in milliseconds: the publication at start (2 s) and a resolution
  // (11 s).
  void SetWaits(uint64_t publishMs, uint64_t resolveMs);

  // Pieces the connection is read in.
  static constexpr size_t kPayloadSize = 128;

  void* m_pOwner = nullptr;
  std::vector<uint8_t> m_pBuffer;  // 2,048 bytes, kept for the server's life
  size_t m_BufferSize = 2048;

private:
  struct Io;

  void EnsureIo();
  bool OpenListener();
  void Publish();
  void OnPublished(const std::string& name);
  void OnPublishFailed();
  void OnServiceFound(const std::string& name);
  void OnServiceGone(const std::string& name);
  void OnResolved(const std::string& name, const std::string& host, uint16_t port);
  void OnResolveFailed(const std::string& name);
  // The poll thread's reports (generation: the connection they are about).
  void OnAccepted(uint64_t generation);
  void OnData(uint64_t generation, const std::vector<uint8_t>& bytes);
  void OnPeerClosed(uint64_t generation);
  void OnStreamError(uint64_t generation);
  void OnRoomToWrite(uint64_t generation);
  bool IsCurrent(uint64_t generation) const;
  // Resolves the name and waits; true with the host and port.
  bool ResolveAndWait(const std::string& name, std::string& host, uint16_t& port);
  // Makes the service the peer (state connecting) and resolves it.
  bool ResolvePeer(CDV_LocalNetworkService* service, std::string& host, uint16_t& port);
  void CloseConnection();
  void StreamsOpened();

  std::unique_ptr<CDV_DnsServiceDiscovery> m_pDiscovery;
  std::unique_ptr<Io> m_pIo;
  std::string m_PeerAddress;
  std::shared_ptr<std::atomic<bool>> m_pAlive;
  std::string m_Type;
  std::string m_Name;
  uint16_t m_nPort = 0;
  bool m_bRunning = false;
  bool m_bPublished = false;
  bool m_bPublishFailed = false;
  bool m_bBrowsing = false;
  bool m_bHasSpace = false;
  int32_t m_StatusCode = 0;  // 0 idle, 1 resolving, 2 connecting, 3 done, 4 failed
  int32_t m_LastError = 0;
  std::string m_Resolving;
  std::string m_ResolvedHost;
  uint16_t m_nResolvedPort = 0;
  // Reports about connections older than this one are dropped (this side closed them).
  uint64_t m_nDropBelow = 0;
  uint64_t m_nPublishWaitMs = 2000;
  uint64_t m_nResolveWaitMs = 11000;
};

// Runs the main queue until the predicate holds or the time is up; the predicate's last answer.
bool RunMainQueueFor(const std::function<bool()>& predicate, uint64_t milliseconds);

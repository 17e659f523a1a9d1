/*
 * Publishes a TCP service on the local network, finds others of its type and carries bytes over
 * one connection at a time. A background thread polls the listener, the connection and a wake
 * pipe, and posts what it sees to the main queue, where the On… methods update the state and call
 * the registered handlers. Each posted event carries the generation of its connection, so the main
 * thread can drop events of one it has closed. Init must come before Start, Browse or ConnectTo,
 * since it creates the discovery object. Start and the resolving calls wait by running the main
 * queue, so handlers can run inside them.
 */
#include "devices/network/CDV_LocalNetworkServer.h"
#include "devices/network/internal/CDV_LocalNetworkServiceList.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devices/network/internal/CDV_DnsServiceDiscovery.h"
#include "foundation/CDV_Platform.h"

namespace {

// Turns a null buffer into "", so the result can go straight into a std::string or a comparison;
// it serves service names and hosts alike.
const char* PortName(const CDV_String& text)
{
  return text.GetBuffer() ? text.GetBuffer() : "";
}

}  // namespace

// ------------------------------------------------------------------ waits

bool RunMainQueueFor(const std::function<bool()>& predicate, uint64_t milliseconds)
{
  using Clock = std::chrono::steady_clock;
  // The steady clock keeps a change of the system time from stretching or cutting the wait.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  // A window system's queue sleeps until an event comes: a timer thread wakes it at the end.
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::thread waker([&] {
    std::unique_lock<std::mutex> lock(mutex);
    // The flag as wait condition covers the case where the answer comes before this thread starts
    // to wait: it then returns at once and wakes nothing.
    if (!done.wait_until(lock, deadline, [&] { return finished; }))
      GetMainQueue().Wake();
  });
  bool answer = false;
  GetMainQueue().RunUntil([&] {
    // The predicate is asked before the clock, so an answer that turns true on the very last pass
    // still counts as true.
    answer = predicate();
    return answer || Clock::now() >= deadline;
  });
  {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
  }
  // The waker uses the mutex, condition and flag of this stack frame, so it has to be joined
  // before the function returns.
  done.notify_all();
  waker.join();
  return answer;
}

// ------------------------------------------------------------------ base

CDV_LocalNetworkService::~CDV_LocalNetworkService() = default;

// The list owns its services, so pointers handed out by FindService or the added handler end here
// at the latest.
CDV_LocalNetworkServer::~CDV_LocalNetworkServer()
{
  for (CDV_LocalNetworkService* service : m_Services)
    delete service;
  m_Services.clear();
}

bool CDV_LocalNetworkServer::IsRunning()
{
  return false;
}

int64_t CDV_LocalNetworkServer::SendText(const char* text)
{
  if (!text)
    return 0;
  // Sends the characters without the terminating zero; "abc" goes out as 3 bytes.
  return SendData(text, std::strlen(text));
}

// Like the other state handlers below, sets the state before the callback, so that a callback
// asking the server, or calling back into it, meets the new state. m_State is 2 when connected, 1
// once a peer is being resolved and 0 when idle.
void CDV_LocalNetworkServer::HandleConnected()
{
  m_bConnected = true;
  m_State = 2;
  if (m_pfnOnConnected)
    m_pfnOnConnected(m_pUserData);
}

void CDV_LocalNetworkServer::HandleStopped()
{
  m_bConnected = false;
  m_State = 0;
  if (m_pfnOnStopped)
    m_pfnOnStopped(m_pUserData);
}

void CDV_LocalNetworkServer::HandleDidNotStart()
{
  m_State = 0;
  m_bConnected = false;
  if (m_pfnOnDidNotStart)
    m_pfnOnDidNotStart(m_pUserData);
}

void CDV_LocalNetworkServer::HandleLostConnection()
{
  m_State = 0;
  m_bConnected = false;
  if (m_pfnOnLostConnection)
    m_pfnOnLostConnection(m_pUserData);
}

void CDV_LocalNetworkServer::HandleData(const uint8_t* bytes, uint64_t length)
{
  if (m_pfnOnDataReceived)
    m_pfnOnDataReceived(bytes, length, m_pUserData);
}

void CDV_LocalNetworkServer::HandleCanWrite()
{
  if (m_pfnOnCanWrite)
    m_pfnOnCanWrite(m_pUserData);
}

void CDV_LocalNetworkServer::HandleDataSent(int64_t length)
{
  if (m_pfnOnDataSent)
    m_pfnOnDataSent(length, m_pUserData);
}

void CDV_LocalNetworkServer::HandleServiceAdded(CDV_LocalNetworkService* service)
{
  if (m_pfnOnServiceAdded)
    m_pfnOnServiceAdded(service, m_pUserData);
}

void CDV_LocalNetworkServer::HandleServiceRemoved()
{
  if (m_pfnOnServiceRemoved)
    m_pfnOnServiceRemoved(m_pUserData);
}

CDV_LocalNetworkService* CDV_LocalNetworkServer::FindService(const char* name) const
{
  if (!name)
    return nullptr;
  return FindLocalNetworkService(m_Services, CDV_String(name));
}

// ------------------------------------------------------------------ the poll thread

// The sockets of one server. Only the poll thread closes descriptors (the main thread hands
// them over in `toClose`), so a descriptor never changes meaning under a thread that uses it.
// The main thread writes to the connection under the mutex.
struct CDV_LocalNetworkServerBonjour::Io
{
  // Guards the descriptors, generation, wantWrite, quit and toClose. The wake pipe, post and
  // server are set before the thread starts and are only read while it runs, so they need no lock.
  std::mutex mutex;
  int listenFd = -1;
  int connFd = -1;
  uint64_t generation = 0;  // changes whenever connFd does
  bool wantWrite = false;
  bool quit = false;
  std::vector<int> toClose;
  int wake[2] = {-1, -1};
  std::thread thread;
  std::function<void(std::function<void()>)> post;
  CDV_LocalNetworkServerBonjour* server = nullptr;

  // Makes poll return so that the thread takes up changed fields; call it after changing them. The
  // pipe is non-blocking: when it is full the write fails, but the bytes already in it wake the
  // thread anyway.
  void Wake()
  {
    const char byte = 1;
    if (wake[1] >= 0)
      (void)!write(wake[1], &byte, 1);
  }

  // Replaces the connection (under the mutex); the new generation.
  uint64_t SetConnection(int fd)
  {
    // The old descriptor is only queued, since the poll thread may be using it at this moment.
    // Passing -1 leaves no connection but still raises the generation.
    if (connFd >= 0)
      toClose.push_back(connFd);
    connFd = fd;
    wantWrite = false;
    return ++generation;
  }

  void Run()
  {
    for (;;) {
      pollfd fds[3];
      int count = 0;
      int listen = -1, conn = -1;
      uint64_t generationSeen = 0;
      {
        // Each round closes what was handed over and then copies the descriptors, so that poll can
        // sleep without holding the mutex. Closing comes before the quit check, so descriptors
        // queued ahead of quitting are closed here too.
        std::lock_guard<std::mutex> lock(mutex);
        for (int fd : toClose)
          close(fd);
        toClose.clear();
        if (quit)
          return;
        listen = listenFd;
        conn = connFd;
        generationSeen = generation;
        // The wake pipe keeps slot 0; the listener and connection follow only if they exist, hence
        // the comparison by descriptor after the poll.
        fds[count++] = {wake[0], POLLIN, 0};
        if (listen >= 0)
          fds[count++] = {listen, POLLIN, 0};
        // Room to write is asked for only after a short send. A socket with free buffer space
        // reports POLLOUT at once, so asking for it all the time would make this loop spin.
        if (conn >= 0)
          fds[count++] = {conn, short(POLLIN | (wantWrite ? POLLOUT : 0)), 0};
      }
      if (poll(fds, nfds_t(count), -1) < 0) {
        if (errno == EINTR)
          continue;
        return;
      }
      if (fds[0].revents) {
        char drain[64];
        // Empties the pipe, however many wakes have piled up; the read fails once nothing is left
        // because the pipe is non-blocking.
        while (read(wake[0], drain, sizeof(drain)) > 0) {
        }
      }
      // Accept may replace the connection before its own slot is served. The old descriptor is
      // still open then, as closing waits for the next round, and its older generation keeps Serve
      // from dropping the new connection.
      for (int i = 1; i < count; ++i) {
        if (!fds[i].revents)
          continue;
        if (fds[i].fd == listen)
          Accept(listen);
        else if (fds[i].fd == conn)
          Serve(conn, fds[i].revents, generationSeen);
      }
    }
  }

  void Accept(int listen)
  {
    sockaddr_in from{};
    socklen_t size = sizeof(from);
    // Non-blocking like the listener, so a slow peer cannot hold up this thread.
    const int fd = accept4(listen, reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
      return;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text));
    const std::string address = text;
    uint64_t generationNow = 0;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // The main thread may have stopped or replaced the listener since the poll; a peer accepted
      // from the old one is turned away.
      if (listenFd != listen) {
        close(fd);
        return;
      }
      generationNow = SetConnection(fd);
    }
    CDV_LocalNetworkServerBonjour* self = server;
    // The address travels by value and is stored on the main thread, which keeps m_PeerAddress
    // free of locking.
    post([self, generationNow, address] {
      self->m_PeerAddress = address;
      self->OnAccepted(generationNow);
    });
  }

  void Serve(int fd, short events, uint64_t generationSeen)
  {
    CDV_LocalNetworkServerBonjour* self = server;
    if (events & POLLOUT) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        // One report per request: a later short send sets the flag again.
        wantWrite = false;
      }
      post([self, generationSeen] { self->OnRoomToWrite(generationSeen); });
    }
    if (!(events & (POLLIN | POLLHUP | POLLERR)))
      return;
    // Everything that is there, in pieces of the payload size, as one block.
    std::vector<uint8_t> block;
    bool ended = false, failed = false;
    for (;;) {
      uint8_t piece[kPayloadSize];
      // Reads until the socket is empty (EAGAIN) or ends. A return of 0 is the peer's orderly
      // close, an interrupted call is repeated, and other errors count as a failed stream.
      const ssize_t got = recv(fd, piece, sizeof(piece), MSG_DONTWAIT);
      if (got > 0) {
        block.insert(block.end(), piece, piece + got);
        continue;
      }
      if (got == 0)
        ended = true;
      else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        failed = true;
      else if (errno == EINTR)
        continue;
      break;
    }
    // Posted ahead of the close or error below, so the last bytes of a peer that sends and hangs
    // up are queued before the news of its end.
    if (!block.empty())
      post([self, generationSeen, block = std::move(block)] { self->OnData(generationSeen, block); });
    if (ended || failed) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        // Drops the connection only if it is still the one polled. The generation rises but
        // m_nDropBelow stays: if connection 5 ends, the generation becomes 6 and the block stamped
        // 5 is still delivered. Had Stop closed it, m_nDropBelow would be 6 and that block would
        // be ignored.
        if (generation == generationSeen)
          SetConnection(-1);
      }
      if (failed)
        post([self, generationSeen] { self->OnStreamError(generationSeen); });
      else
        post([self, generationSeen] { self->OnPeerClosed(generationSeen); });
    }
  }
};

// ------------------------------------------------------------------ the server

CDV_LocalNetworkServerBonjour::CDV_LocalNetworkServerBonjour()
    : m_pBuffer(2048), m_pAlive(std::make_shared<std::atomic<bool>>(true))
{
}

// Tasks already in the main queue see the cleared flag and do nothing. The thread has to be joined
// before the descriptors are closed, because it may still be polling them.
CDV_LocalNetworkServerBonjour::~CDV_LocalNetworkServerBonjour()
{
  m_pAlive->store(false);
  m_pDiscovery.reset();
  if (m_pIo) {
    {
      std::lock_guard<std::mutex> lock(m_pIo->mutex);
      m_pIo->quit = true;
    }
    m_pIo->Wake();
    if (m_pIo->thread.joinable())
      m_pIo->thread.join();
    // Takes what the thread left behind if it ended on a poll error rather than on quit.
    for (int fd : m_pIo->toClose)
      close(fd);
    for (int fd : {m_pIo->listenFd, m_pIo->connFd, m_pIo->wake[0], m_pIo->wake[1]})
      if (fd >= 0)
        close(fd);
  }
}

void CDV_LocalNetworkServerBonjour::SetWaits(uint64_t publishMs, uint64_t resolveMs)
{
  m_nPublishWaitMs = publishMs;
  m_nResolveWaitMs = resolveMs;
}

bool CDV_LocalNetworkServerBonjour::Init(const char* serviceType)
{
  m_Type = serviceType ? serviceType : "";
  m_pDiscovery = CreateDnsServiceDiscovery();
  if (!m_pDiscovery)
    return false;
  // The events capture the bare this and m_pAlive does not guard them, so the destructor releases
  // the discovery object before anything else is torn down.
  TDV_DnsServiceEvents events;
  events.published = [this](const std::string& name) { OnPublished(name); };
  events.publishFailed = [this](int) { OnPublishFailed(); };
  events.added = [this](const std::string& name) { OnServiceFound(name); };
  events.removed = [this](const std::string& name) { OnServiceGone(name); };
  events.resolved = [this](const std::string& name, const std::string& host, uint16_t port) {
    OnResolved(name, host, port);
  };
  events.resolveFailed = [this](const std::string& name) { OnResolveFailed(name); };
  m_pDiscovery->SetEvents(events);
  return true;
}

// Starts the poll thread on first need, for a listener or an outgoing connection; later calls find
// it running. Stop leaves it in place for the next start.
void CDV_LocalNetworkServerBonjour::EnsureIo()
{
  if (m_pIo)
    return;
  m_pIo = std::make_unique<Io>();
  m_pIo->server = this;
  if (pipe2(m_pIo->wake, O_NONBLOCK | O_CLOEXEC) != 0)
    m_pIo->wake[0] = m_pIo->wake[1] = -1;
  // The task holds its own share of the flag, so it can still be asked after the server is gone.
  std::shared_ptr<std::atomic<bool>> alive = m_pAlive;
  m_pIo->post = [alive](std::function<void()> task) {
    GetMainQueue().PostAsync([alive, task = std::move(task)] {
      if (alive->load())
        task();
    });
  };
  // Started last, as the thread uses the pipe, post and server without a lock.
  Io* io = m_pIo.get();
  m_pIo->thread = std::thread([io] { io->Run(); });
}

bool CDV_LocalNetworkServerBonjour::OpenListener()
{
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    m_LastError = kDV_ServerErrorNoSocket;
    return false;
  }
  const int reuse = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  // Port 0 lets the system pick a free port; getsockname below reads back which one, and that is
  // the number published.
  address.sin_port = 0;
  socklen_t size = sizeof(address);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 4) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(fd);
    m_LastError = kDV_ServerErrorBind;
    return false;
  }
  m_nPort = ntohs(address.sin_port);
  EnsureIo();
  {
    std::lock_guard<std::mutex> lock(m_pIo->mutex);
    if (m_pIo->listenFd >= 0)
      m_pIo->toClose.push_back(m_pIo->listenFd);
    m_pIo->listenFd = fd;
  }
  m_pIo->Wake();
  return true;
}

bool CDV_LocalNetworkServerBonjour::Start(void* owner, int mode)
{
  (void)mode;
  // Starting a running server restarts it, and the stopped handler is called on the way.
  Stop();
  m_pOwner = owner;
  if (!m_pDiscovery || !OpenListener())
    return false;
  m_bPublished = false;
  m_bPublishFailed = false;
  if (!m_pDiscovery->Publish(m_Type, "", m_nPort)) {
    m_LastError = kDV_ServerErrorPublish;
    Stop();
    return false;
  }
  m_bRunning = true;
  // Waits for the answer to the publishing. A failure runs Stop through OnPublishFailed, which
  // clears m_bRunning and makes this return false; if the wait merely runs out, the server stays
  // up and the answer is true.
  RunMainQueueFor([this] { return m_bPublished || m_bPublishFailed; }, m_nPublishWaitMs);
  return m_bRunning;
}

void CDV_LocalNetworkServerBonjour::Publish()
{
  // Announces again under the name learned in OnPublished. Nothing happens while a peer is
  // connected; m_bPublished is set only when the answer comes.
  if (m_bRunning && m_pDiscovery && !m_bConnected)
    m_pDiscovery->Publish(m_Type, m_Name, m_nPort);
}

bool CDV_LocalNetworkServerBonjour::Stop()
{
  // Remembered because the flag is cleared before the handler is due. A server that neither ran
  // nor was connected stops silently, as in the first Start.
  const bool wasRunning = m_bRunning;
  if (m_pDiscovery)
    m_pDiscovery->Withdraw();
  m_bPublished = false;
  m_bRunning = false;
  if (m_pIo) {
    {
      std::lock_guard<std::mutex> lock(m_pIo->mutex);
      if (m_pIo->listenFd >= 0)
        m_pIo->toClose.push_back(m_pIo->listenFd);
      m_pIo->listenFd = -1;
      // The new generation becomes the lowest one accepted. If the connection was 3, this gives 4,
      // and everything already posted for 3 is ignored.
      m_nDropBelow = m_pIo->SetConnection(-1);
    }
    m_pIo->Wake();
  }
  m_bHasSpace = false;
  if (wasRunning || m_bConnected)
    HandleStopped();
  return true;
}

bool CDV_LocalNetworkServerBonjour::IsRunning()
{
  return m_bRunning;
}

bool CDV_LocalNetworkServerBonjour::Browse()
{
  if (!m_pDiscovery)
    return false;
  m_bBrowsing = m_pDiscovery->Browse(m_Type);
  return m_bBrowsing;
}

void CDV_LocalNetworkServerBonjour::OnPublished(const std::string& name)
{
  // An answer can arrive after Stop and must not mark the server as published.
  if (!m_bRunning)
    return;
  m_bPublished = true;
  // Start asks with an empty name, so the name in use is known only from this answer. It is needed
  // to leave the server out of its own list and to publish again later.
  m_Name = name;
  // Once published, the server looks for the others of its type (itself left out).
  if (!m_bBrowsing)
    Browse();
}

void CDV_LocalNetworkServerBonjour::OnPublishFailed()
{
  m_bPublishFailed = true;
  m_LastError = kDV_ServerErrorPublish;
  if (!m_bRunning)
    return;
  Stop();
  HandleDidNotStart();
}

void CDV_LocalNetworkServerBonjour::OnServiceFound(const std::string& name)
{
  if (!m_Name.empty() && name == m_Name)
    return;
  if (FindService(name.c_str()))
    return;
  // Browsing yields just a name. Host and port stay empty and 0; ResolvePeer asks for them when
  // needed and does not store them in the entry.
  AddService(name.c_str(), "", 0);
  HandleServiceAdded(m_Services.back());
}

void CDV_LocalNetworkServerBonjour::OnServiceGone(const std::string& name)
{
  // The service being resolved has vanished: code 4 ends the wait in ResolveAndWait at once
  // instead of letting it run out.
  if (name == m_Resolving) {
    m_pDiscovery->CancelResolve();
    m_Resolving.clear();
    m_StatusCode = 4;
  }
  if (name == m_Name)
    return;
  CDV_LocalNetworkService* service = FindService(name.c_str());
  if (!service)
    return;
  // The peer pointer does not own the service, so it is cleared before the entry is deleted.
  if (m_pPeer == service)
    m_pPeer = nullptr;
  m_Services.erase(std::find(m_Services.begin(), m_Services.end(), service));
  delete service;
  HandleServiceRemoved();
}

void CDV_LocalNetworkServerBonjour::OnResolved(const std::string& name, const std::string& host, uint16_t port)
{
  // Answers for a name no longer waited for are ignored; m_Resolving is empty when nothing is
  // under way.
  if (name != m_Resolving)
    return;
  m_Resolving.clear();
  m_ResolvedHost = host;
  m_nResolvedPort = port;
  m_StatusCode = 3;
}

void CDV_LocalNetworkServerBonjour::OnResolveFailed(const std::string& name)
{
  if (name != m_Resolving)
    return;
  m_Resolving.clear();
  m_StatusCode = 4;
}

// One resolution at a time: a new one cancels the one before. m_StatusCode follows it as 1 under
// way, 3 resolved and 4 failed; ConnectTo adds 2 while connecting and uses 3 again for connected.
// The host and port are written only on success.
bool CDV_LocalNetworkServerBonjour::ResolveAndWait(const std::string& name, std::string& host, uint16_t& port)
{
  if (!m_pDiscovery)
    return false;
  m_pDiscovery->CancelResolve();
  // Set before the request, because OnResolved and OnResolveFailed accept only this name.
  m_Resolving = name;
  m_StatusCode = 1;
  if (!m_pDiscovery->Resolve(name, m_Type)) {
    m_Resolving.clear();
    m_StatusCode = 4;
    return false;
  }
  RunMainQueueFor([this] { return m_StatusCode == 3 || m_StatusCode == 4; }, m_nResolveWaitMs);
  if (m_StatusCode != 3) {
    // Given up: the resolution goes, so that a late answer changes nothing.
    m_pDiscovery->CancelResolve();
    m_Resolving.clear();
    m_StatusCode = 4;
    return false;
  }
  host = m_ResolvedHost;
  port = m_nResolvedPort;
  return true;
}

bool CDV_LocalNetworkServerBonjour::ResolvePeer(CDV_LocalNetworkService* service, std::string& host, uint16_t& port)
{
  if (!service)
    return false;
  m_State = 1;
  m_pPeer = service;
  // The call makes a std::string copy of the name that lasts through the wait, during which
  // OnServiceGone may delete the service.
  return ResolveAndWait(PortName(service->m_Name), host, port);
}

bool CDV_LocalNetworkServerBonjour::ResolveService(CDV_LocalNetworkService* service,
                                                   CDV_LocalNetworkServer_ResolvedService* resolved)
{
  std::string host;
  uint16_t port = 0;
  if (!resolved || !ResolvePeer(service, host, port))
    return false;
  resolved->m_Name = service->m_Name;
  resolved->m_Host = host.c_str();
  resolved->m_Port = port;
  return true;
}

bool CDV_LocalNetworkServerBonjour::ConnectTo(CDV_LocalNetworkService* service)
{
  std::string host;
  uint16_t port = 0;
  if (!ResolvePeer(service, host, port))
    return false;
  m_StatusCode = 2;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
    m_StatusCode = 4;
    return false;
  }
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    m_StatusCode = 4;
    return false;
  }
  int result = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  // A non-blocking connect normally reports EINPROGRESS; the socket turns writable when the
  // attempt ends, well or badly, and SO_ERROR tells which. This poll blocks the calling thread for
  // up to 5 seconds without running the main queue.
  if (result != 0 && errno == EINPROGRESS) {
    pollfd wait = {fd, POLLOUT, 0};
    // Preset so that a poll that times out counts as a failure without a further check.
    int error = ETIMEDOUT;
    socklen_t size = sizeof(error);
    if (poll(&wait, 1, 5000) == 1)
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
    result = error == 0 ? 0 : -1;
  }
  if (result != 0) {
    close(fd);
    m_StatusCode = 4;
    m_State = 0;
    return false;
  }
  EnsureIo();
  {
    std::lock_guard<std::mutex> lock(m_pIo->mutex);
    // Events of an earlier connection are ignored from here on, while those of the new one carry
    // exactly this generation and pass.
    m_nDropBelow = m_pIo->SetConnection(fd);
  }
  m_pIo->Wake();
  StreamsOpened();
  return true;
}

// Shared end of accepting and connecting. A fresh socket is taken to have room, so SendData may
// try at once, even from the connected handler.
void CDV_LocalNetworkServerBonjour::StreamsOpened()
{
  m_bHasSpace = true;
  HandleConnected();
  // While a peer is connected nobody else finds this program.
  if (m_pDiscovery && m_bPublished)
    m_pDiscovery->Withdraw();
  m_bPublished = false;
  m_StatusCode = 3;
}

bool CDV_LocalNetworkServerBonjour::Disconnect(CDV_LocalNetworkService* service)
{
  (void)service;
  // Forgets the peer and any resolution before stopping; Stop then closes the listener as well as
  // the connection.
  m_pPeer = nullptr;
  if (m_pDiscovery)
    m_pDiscovery->CancelResolve();
  m_Resolving.clear();
  return Stop();
}

bool CDV_LocalNetworkServerBonjour::IsCurrent(uint64_t generation) const
{
  // The generation is read under the mutex because the poll thread changes it too, when it accepts
  // a peer or loses one.
  if (!m_pIo)
    return false;
  std::lock_guard<std::mutex> lock(m_pIo->mutex);
  return m_pIo->generation == generation;
}

void CDV_LocalNetworkServerBonjour::OnAccepted(uint64_t generation)
{
  if (generation < m_nDropBelow)
    return;
  StreamsOpened();
}

void CDV_LocalNetworkServerBonjour::OnData(uint64_t generation, const std::vector<uint8_t>& bytes)
{
  // Data that arrived before the peer closed still counts; a connection this side closed is over.
  if (generation < m_nDropBelow)
    return;
  // The bytes belong to the posted task and are gone after it, so a handler that needs them longer
  // must copy them.
  HandleData(bytes.data(), bytes.size());
}

void CDV_LocalNetworkServerBonjour::OnPeerClosed(uint64_t generation)
{
  // Ignored when this side closed first or the loss was already reported.
  if (generation < m_nDropBelow || !m_bConnected)
    return;
  m_bHasSpace = false;
  // Clears m_bConnected, without which Publish would do nothing. If the handler stops the server,
  // Publish finds it not running and leaves it unannounced.
  HandleLostConnection();
  // Found again by the next peer.
  Publish();
}

void CDV_LocalNetworkServerBonjour::OnStreamError(uint64_t generation)
{
  if (generation < m_nDropBelow)
    return;
  // Unlike an orderly close, an error stops the whole server. A running one therefore calls the
  // lost-connection handler and then the stopped handler.
  HandleLostConnection();
  Stop();
  m_StatusCode = 4;
}

void CDV_LocalNetworkServerBonjour::OnRoomToWrite(uint64_t generation)
{
  // Stricter than the check for data: room on an earlier socket says nothing about the present
  // one.
  if (!IsCurrent(generation))
    return;
  m_bHasSpace = true;
  HandleCanWrite();
}

// Ends only the connection; the listener stays open, and no handler is called from here.
void CDV_LocalNetworkServerBonjour::CloseConnection()
{
  if (!m_pIo)
    return;
  {
    std::lock_guard<std::mutex> lock(m_pIo->mutex);
    m_nDropBelow = m_pIo->SetConnection(-1);
  }
  m_pIo->Wake();
}

// Tries one send without blocking and returns the bytes taken, possibly fewer than asked, or 0.
// After a short send further calls are refused until OnRoomToWrite restores m_bHasSpace. A refused
// call does not reach the data-sent handler.
int64_t CDV_LocalNetworkServerBonjour::SendData(const void* bytes, uint64_t length)
{
  if (!m_pIo || !m_bHasSpace || (!bytes && length)) {
    m_LastError = kDV_ServerErrorNoSpace;
    return 0;
  }
  ssize_t sent = -1;
  {
    std::lock_guard<std::mutex> lock(m_pIo->mutex);
    // Sent under the mutex so the poll thread cannot retire and close the descriptor meanwhile.
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would
    // end the process.
    if (m_pIo->connFd >= 0)
      sent = send(m_pIo->connFd, bytes, length, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0 || uint64_t(sent) < length) {
      // Told again when there is room.
      m_pIo->wantWrite = true;
    }
  }
  if (sent < 0 || uint64_t(sent) < length) {
    m_bHasSpace = false;
    m_pIo->Wake();
  }
  if (sent < 0) {
    m_LastError = kDV_ServerErrorNoSpace;
    sent = 0;
  } else if (sent == 0 && length > 0) {
    m_LastError = kDV_ServerErrorNothingSent;
  }
  HandleDataSent(sent);
  return sent;
}

// Sends everything or returns false. With 5,000 bytes of which the socket takes 2,000, the next
// SendData is refused with 0, the main queue runs until there is room, and the other 3,000 follow.
// The limit applies to each stall, not to the whole transfer, and a false answer may come after
// part has gone out.
bool CDV_LocalNetworkServerBonjour::SendAll(const void* bytes, uint64_t length, uint64_t stallMs)
{
  const auto* data = static_cast<const uint8_t*>(bytes);
  uint64_t done = 0;
  while (done < length) {
    const int64_t sent = SendData(data + done, length - done);
    if (sent > 0) {
      done += uint64_t(sent);
      continue;
    }
    if (!m_bConnected)
      return false;
    // Running the main queue is what lets OnRoomToWrite or the loss of the connection be noticed;
    // sleeping here would block both.
    if (!RunMainQueueFor([this] { return m_bHasSpace || !m_bConnected; }, stallMs))
      return false;
  }
  return true;
}

bool CDV_LocalNetworkServerBonjour::AddService(const char* name, const char* host, int32_t port)
{
  auto* service = new CDV_LocalNetworkService();
  service->m_Name = name ? name : "";
  service->m_Host = host ? host : "";
  service->m_Port = port;
  return AddLocalNetworkService(m_Services, service);
}

// Removes the first entry whose name and host both match, null counting as empty. Entries found by
// browsing have an empty host, so they match only without one. The removed handler is not called,
// unlike in OnServiceGone.
bool CDV_LocalNetworkServerBonjour::RemoveService(const char* name, const char* host)
{
  const std::string wantedName = name ? name : "";
  const std::string wantedHost = host ? host : "";
  for (auto at = m_Services.begin(); at != m_Services.end(); ++at) {
    CDV_LocalNetworkService* service = *at;
    if (wantedName == PortName(service->m_Name) && wantedHost == PortName(service->m_Host)) {
      if (m_pPeer == service)
        m_pPeer = nullptr;
      m_Services.erase(at);
      delete service;
      return true;
    }
  }
  return false;
}

/*
 * Keeps one non-blocking connection in `m_fd`, where -1 means none, and bounds its waits for the
 * peer with `PollFor` or, in Drain, with a stall clock. Connect has to succeed before Write, Read
 * or Drain can do anything. System errors that these methods store in `m_Errno` are what
 * IsConnectionBroken judges later, and Connect clears them.
 */
#include "transport/CDV_TCPSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "transport/CDV_TransportClock.h"
#include "foundation/CDV_Sleeper.h"

namespace {

// Waits for `events` on the descriptor for at most `timeoutMs` (restarting after signals with
// what is left); answers the poll result (1 ready, 0 time-out, -1 error).
int PollFor(int fd, short events, int timeoutMs)
{
  uint64_t deadline = MonotonicMs() + uint64_t(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    pollfd entry{fd, events, 0};
    int result = poll(&entry, 1, timeoutMs);
    if (result >= 0 || errno != EINTR)
      return result;
    // A signal must not restart the full wait: 5000 ms interrupted after 1200 ms goes on with 3800
    // ms.
    uint64_t now = MonotonicMs();
    timeoutMs = now >= deadline ? 0 : int(deadline - now);
  }
}

}  // namespace

CDV_TCPSocket::CDV_TCPSocket(int mode) : m_Mode(mode) {}

CDV_TCPSocket::~CDV_TCPSocket()
{
  Disconnect();
}

bool CDV_TCPSocket::SetHost(const char* host)
{
  m_Host = host ? host : "";
  return true;
}

bool CDV_TCPSocket::SetPort(int32_t port)
{
  m_Port = port;
  return true;
}

bool CDV_TCPSocket::Connect()
{
  Disconnect();
  m_Error = kDV_TcpErrorNone;
  m_Errno = 0;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    m_Error = kDV_TcpErrorNoSocket;
    m_Errno = errno;
    return false;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(m_Port));
  int result = -1;
  // The range test comes before the cast to 16 bits matters, since 65536 would turn into port 0.
  // Host names are not resolved, so "localhost" ends in EINVAL.
  if (m_Port > 0 && m_Port <= 65535 && inet_pton(AF_INET, m_Host.c_str(), &address.sin_addr) == 1) {
    result = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (result != 0 && errno == EINPROGRESS) {
      // Ready does not mean connected: poll also answers 1 for a refused connection, so SO_ERROR
      // holds the real outcome.
      if (PollFor(fd, POLLOUT, kDV_TcpConnectTimeoutMs) == 1) {
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
          result = 0;
        else
          errno = error ? error : errno;
      } else {
        // A poll that times out sets no errno, so one is supplied for the common failure path
        // below.
        errno = ETIMEDOUT;
      }
    }
  } else {
    errno = EINVAL;
  }
  if (result != 0) {
    m_Error = kDV_TcpErrorConnect;
    // Saved before `close`, which may change errno.
    m_Errno = errno;
    close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

bool CDV_TCPSocket::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (m_fd < 0)
    return false;
  const char* bytes = static_cast<const char*>(data);
  int refusalsLeft = kDV_TcpWriteRefusals;
  while (written < length) {
    int ready = PollFor(m_fd, POLLOUT, kDV_TcpWriteWaitMs);
    if (ready < 0)
      return false;
    if (ready == 0) {
      if (refusalsLeft-- <= 0)
        return false;
      continue;
    }
    // The socket may take only part of the block, so the next round goes on at `bytes + written`.
    ssize_t sent = send(m_fd, bytes + written, length - written, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      written += uint64_t(sent);
      // Any progress renews the allowance, so a slow peer is not cut off as long as it keeps
      // taking bytes.
      refusalsLeft = kDV_TcpWriteRefusals;
    } else if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      m_Errno = errno;
      return false;
    }
  }
  return true;
}

bool CDV_TCPSocket::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (m_fd < 0)
    return false;
  // The value is capped because poll takes an int, and a negative one would wait without limit.
  uint64_t timeout = m_nReadTimeout ? m_nReadTimeout : kDV_TcpConnectTimeoutMs;
  if (PollFor(m_fd, POLLIN, int(timeout > 0x7fffffff ? 0x7fffffff : timeout)) != 1)
    return false;
  ssize_t count;
  do {
    count = recv(m_fd, buffer, capacity, MSG_DONTWAIT);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    m_Errno = errno;
    return false;
  }
  // A count of 0 is still a success and marks the end of the stream, while a time-out returns
  // false and leaves `m_Errno` alone.
  received = uint64_t(count);
  return true;
}

bool CDV_TCPSocket::Drain(uint64_t stallMs)
{
  if (m_fd < 0)
    return false;
  CDV_Sleeper& clock = GetSleeper();
  // The pauses below go through SleepMs, so the stall is measured on the same sleeper's clock.
  uint64_t lastProgress = clock.NowMs();
  int last = -1;
  for (;;)
  {
    int pending = 0;
    if (ioctl(m_fd, SIOCOUTQ, &pending) != 0)
      return true;  // a socket that cannot tell: the bytes are with the system
    if (pending <= 0)
      return true;
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it in the socket, so the value is kept in `m_Errno`.
    if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error != 0)
    {
      m_Errno = error;
      return false;
    }
    // Only a shrinking count is progress; the initial -1 makes the first round start the stall
    // period.
    if (last < 0 || pending < last)
      lastProgress = clock.NowMs();
    last = pending;
    if (clock.NowMs() - lastProgress >= stallMs || IsWorkStopped())
    {
      m_Errno = IsWorkStopped() ? ECANCELED : ETIMEDOUT;
      return false;
    }
    SleepMs(10);
  }
}

bool CDV_TCPSocket::IsConnectionBroken() const
{
  // Time-outs and cancellation are not in this list, so after them the connection still counts as
  // usable.
  return m_fd < 0 || m_Errno == EPIPE || m_Errno == ECONNRESET || m_Errno == ECONNABORTED || m_Errno == ENOTCONN ||
         m_Errno == EHOSTUNREACH || m_Errno == ENETUNREACH;
}

bool CDV_TCPSocket::Disconnect()
{
  if (m_fd >= 0) {
    close(m_fd);
    m_fd = -1;
  }
  return true;
}

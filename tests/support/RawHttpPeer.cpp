#include "support/RawHttpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace vrimtest {

namespace {

int BindLoopback(int& port)
{
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

bool WaitReadable(int fd, int timeoutMs)
{
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, timeoutMs) == 1;
}

}  // namespace

RawHttpPeer::RawHttpPeer(std::string answer) : m_answer(std::move(answer))
{
  m_listener = BindLoopback(m_port);
  if (m_listener >= 0 && listen(m_listener, 1) == 0)
    m_thread = std::thread([this] { Serve(); });
}

RawHttpPeer::~RawHttpPeer()
{
  if (m_thread.joinable())
    m_thread.join();
  if (m_listener >= 0)
    close(m_listener);
}

std::string RawHttpPeer::Url(const std::string& path) const
{
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string RawHttpPeer::Request()
{
  if (m_thread.joinable())
    m_thread.join();
  return m_request;
}

void RawHttpPeer::Serve()
{
  if (!WaitReadable(m_listener, 5000))
    return;
  int peer = accept(m_listener, nullptr, nullptr);
  if (peer < 0)
    return;
  size_t wanted = std::string::npos;  // bytes of the whole request once the headers are known
  char buffer[4096];
  while (m_request.size() < wanted && WaitReadable(peer, 5000)) {
    const ssize_t got = read(peer, buffer, sizeof buffer);
    if (got <= 0)
      break;
    m_request.append(buffer, static_cast<size_t>(got));
    const size_t end = m_request.find("\r\n\r\n");
    if (wanted == std::string::npos && end != std::string::npos) {
      size_t body = 0;
      const size_t at = m_request.find("Content-Length:");
      if (at != std::string::npos && at < end)
        body = std::strtoul(m_request.c_str() + at + 15, nullptr, 10);
      wanted = end + 4 + body;
    }
  }
  size_t written = 0;
  while (written < m_answer.size()) {
    const ssize_t put = write(peer, m_answer.data() + written, m_answer.size() - written);
    if (put <= 0)
      break;
    written += static_cast<size_t>(put);
  }
  shutdown(peer, SHUT_WR);
  close(peer);
}

int ClosedLoopbackPort()
{
  int port = 0;
  const int fd = BindLoopback(port);
  if (fd >= 0)
    close(fd);
  return port;
}

}  // namespace vrimtest

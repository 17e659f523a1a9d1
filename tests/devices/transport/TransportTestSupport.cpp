#include "devices/transport/TransportTestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <sstream>

namespace vrimtest {

PtyPair::PtyPair()
{
  char name[256] = {};
  int slave = -1;
  if (openpty(&m_nMaster, &slave, name, nullptr, nullptr) != 0) {
    m_nMaster = -1;
    return;
  }
  m_SlavePath = name;
  // Keeping one slave descriptor open keeps the master readable after the transport closes.
  m_nSlaveKeep = slave;
}

PtyPair::~PtyPair()
{
  if (m_nSlaveKeep >= 0)
    close(m_nSlaveKeep);
  if (m_nMaster >= 0)
    close(m_nMaster);
}

std::string PtyPair::ReadMaster(size_t count, int timeoutMs)
{
  std::string bytes;
  while (bytes.size() < count) {
    pollfd entry{m_nMaster, POLLIN, 0};
    if (poll(&entry, 1, bytes.empty() ? timeoutMs : 200) != 1)
      break;
    char chunk[4096];
    ssize_t got = read(m_nMaster, chunk, std::min(sizeof chunk, count - bytes.size()));
    if (got <= 0)
      break;
    bytes.append(chunk, size_t(got));
  }
  return bytes;
}

namespace {

int BoundListener(int& port)
{
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(fd, 4) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0)
      close(fd);
    port = 0;
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

LoopbackListener::LoopbackListener()
{
  m_fd = BoundListener(m_nPort);
}

LoopbackListener::~LoopbackListener()
{
  if (m_fd >= 0)
    close(m_fd);
}

int LoopbackListener::Accept()
{
  pollfd entry{m_fd, POLLIN, 0};
  if (m_fd < 0 || poll(&entry, 1, 2000) != 1)
    return -1;
  return accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
}

std::string LoopbackListener::ReadExactly(int fd, size_t count)
{
  std::string bytes;
  while (bytes.size() < count) {
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, 2000) != 1)
      break;
    char chunk[65536];
    ssize_t got = recv(fd, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
    if (got <= 0)
      break;
    bytes.append(chunk, size_t(got));
  }
  return bytes;
}

int LoopbackListener::UnusedPort()
{
  int port = 0;
  int fd = BoundListener(port);
  if (fd >= 0)
    close(fd);
  return port;
}

TestLog::TestLog()
{
  m_Log.StartLogFile(CDV_Path(m_Dir.File("log.txt")), true);
}

std::vector<std::string> TestLog::Lines() const
{
  std::vector<std::string> lines;
  std::istringstream stream(Text());
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace vrimtest

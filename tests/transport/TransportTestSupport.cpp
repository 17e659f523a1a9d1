/*
 * Supplies the far ends and surroundings that the transport tests run against: a loopback TCP
 * listener, a directory tree shaped like the system's serial device entries, and a log read back
 * as lines. The listener's waits end after two seconds of silence, so a broken test fails instead
 * of hanging. FakeSerialTree points the serial service at its own directory on construction, and
 * its Add methods then fill that tree one kind of entry at a time.
 */
#include "transport/TransportTestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <poll.h>
#include <unistd.h>

#include <sstream>

namespace vrimtest {

namespace {

// Binds to port 0, which lets the kernel choose a free port, and reads the choice back with
// getsockname. On failure the port is 0 and the result -1; otherwise the caller owns the
// descriptor.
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

// Returns -1 when no connection comes within two seconds or the listener was never bound. The
// caller closes the descriptor it gets.
int LoopbackListener::Accept()
{
  pollfd entry{m_fd, POLLIN, 0};
  if (m_fd < 0 || poll(&entry, 1, 2000) != 1)
    return -1;
  return accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
}

// The result is shorter than `count` if the peer closes, an error occurs or two seconds pass
// without data, so callers check its size. The limit applies to each wait, not to the whole read.
std::string LoopbackListener::ReadExactly(int fd, size_t count)
{
  std::string bytes;
  while (bytes.size() < count) {
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, 2000) != 1)
      break;
    char chunk[65536];
    // Never asks for more than is still missing, so later bytes stay in the socket: of 300 sent, a
    // call for 100 leaves 200 for the next.
    ssize_t got = recv(fd, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
    if (got <= 0)
      break;
    bytes.append(chunk, size_t(got));
  }
  return bytes;
}

// The number is not reserved once the descriptor is closed. Returns 0 if no port could be bound.
int LoopbackListener::UnusedPort()
{
  int port = 0;
  int fd = BoundListener(port);
  if (fd >= 0)
    close(fd);
  return port;
}

FakeSerialTree::FakeSerialTree()
{
  std::filesystem::create_directories(m_Dir.Path() / "sys" / "class" / "tty");
  std::filesystem::create_directories(m_Dir.Path() / "dev");
  SetSerialServiceRoots(m_Dir.File("sys").c_str(), m_Dir.File("dev").c_str());
}

FakeSerialTree::~FakeSerialTree()
{
  SetSerialServiceRoots(nullptr, nullptr);
}

// For the name ttyUSB0 the device link leads to usb-ttyUSB0/ttyUSB0-if/ttyUSB0, and the id files
// lie two levels above that, so a lookup has to climb from the link's target. A name can be added
// once: creating a link that exists throws.
void FakeSerialTree::AddUsbTty(const std::string& name, int vendorId, int productId,
                               const std::string& product, const std::string& target)
{
  namespace fs = std::filesystem;
  fs::path usb = m_Dir.Path() / "sys" / "devices" / ("usb-" + name);
  fs::path tty = usb / (name + "-if") / name;
  fs::create_directories(tty);
  char hex[16];
  // Four hex digits with leading zeros and a newline: 26 becomes "001a".
  snprintf(hex, sizeof hex, "%04x\n", vendorId);
  WriteBytes((usb / "idVendor").string(), hex);
  snprintf(hex, sizeof hex, "%04x\n", productId);
  WriteBytes((usb / "idProduct").string(), hex);
  if (!product.empty())
    WriteBytes((usb / "product").string(), product + "\n");
  fs::path entry = m_Dir.Path() / "sys" / "class" / "tty" / name;
  fs::create_directories(entry);
  fs::create_directory_symlink(tty, entry / "device");
  fs::create_symlink(target, m_Dir.Path() / "dev" / name);
}

// Adds entries without USB ids: ttyS0 has a device link and a type of 0, tty1 has no device link
// at all. Neither gets an entry under dev.
void FakeSerialTree::AddPlaceholders()
{
  namespace fs = std::filesystem;
  fs::path uart = m_Dir.Path() / "sys" / "devices" / "serial8250" / "ttyS0";
  fs::create_directories(uart);
  fs::path entry = m_Dir.Path() / "sys" / "class" / "tty" / "ttyS0";
  fs::create_directories(entry);
  fs::create_directory_symlink(uart, entry / "device");
  WriteBytes((entry / "type").string(), "0\n");
  fs::create_directories(m_Dir.Path() / "sys" / "class" / "tty" / "tty1");
}

void FakeSerialTree::AddDriver(const std::string& name)
{
  std::filesystem::create_directories(m_Dir.Path() / "sys" / "bus" / "usb-serial" / "drivers" / name);
}

void FakeSerialTree::AddLink(const std::string& name, const std::string& tty)
{
  std::filesystem::create_directories(m_Dir.Path() / "dev" / "serial" / "by-id");
  // The target is relative to the link's own directory: from dev/serial/by-id, "../../ttyUSB0"
  // leads to dev/ttyUSB0.
  std::filesystem::create_symlink("../../" + tty, m_Dir.Path() / "dev" / "serial" / "by-id" / name);
}

TestLog::TestLog()
{
  m_Log.StartLogFile(CDV_Path(m_Dir.File("log.txt")), true);
}

// Splits the text as it is at the time of the call. A final newline adds no empty line: "a\nb\n"
// gives two.
std::vector<std::string> TestLog::Lines() const
{
  std::vector<std::string> lines;
  std::istringstream stream(Text());
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace vrimtest

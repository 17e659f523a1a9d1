#include "transport/CDV_SerialLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_TransportLog.h"
#include "transport/CDV_TransportClock.h"

namespace {

struct SpeedEntry
{
  int64_t rate;
  speed_t constant;
};

constexpr SpeedEntry kSpeeds[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},
    {150, B150},       {200, B200},       {300, B300},       {600, B600},
    {1200, B1200},     {1800, B1800},     {2400, B2400},     {4800, B4800},
    {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000},
};

constexpr uint64_t kDrainStepMs = 10;
// How long closing a line waits for output that does not move before it discards it.
constexpr uint64_t kCloseDrainStallMs = 2000;

void LogFailure(CDV_TransportLog* log, const char* what, int error)
{
  if (log)
    log->Printf("%s failed: %d, %s", what, error, strerror(error));
}

std::atomic<CDV_SerialOutputQueue*> g_OutputQueue{nullptr};

}  // namespace

CDV_SerialOutputQueue::~CDV_SerialOutputQueue() = default;

ssize_t CDV_SerialOutputQueue::Write(int fd, const void* data, size_t length)
{
  return write(fd, data, length);
}

short CDV_SerialOutputQueue::WaitForRoom(int fd, uint64_t timeoutMs)
{
  return GetSleeper().WaitForDescriptor(fd, POLLOUT, timeoutMs);
}

int CDV_SerialOutputQueue::Pending(int fd)
{
  int pending = 0;
  return ioctl(fd, TIOCOUTQ, &pending) == 0 ? pending : -1;
}

bool CDV_SerialOutputQueue::Suspend(int fd, bool suspend)
{
  return tcflow(fd, suspend ? TCOOFF : TCOON) == 0;
}

bool CDV_SerialOutputQueue::Discard(int fd)
{
  return tcflush(fd, TCOFLUSH) == 0;
}

bool CDV_SerialOutputQueue::WaitUntilSent(int fd)
{
  int rc;
  do
  {
    rc = tcdrain(fd);
  } while (rc != 0 && errno == EINTR);
  return rc == 0;
}

EDV_OutputReport CDV_SerialOutputQueue::Report(int fd)
{
  return ClassifySerialLine(fd);
}

EDV_OutputReport ClassifySerialLine(int fd)
{
  struct stat status = {};
  if (fd < 0 || fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode))
    return EDV_OutputReport::Nothing;
  return ClassifySerialDevice(::major(status.st_rdev), ::minor(status.st_rdev));
}

EDV_OutputReport ClassifySerialDevice(unsigned int major, unsigned int minor)
{
  // The character devices' major numbers (the kernel's devices.txt): the 8250 UARTs (ttyS, from
  // minor 64) and the low-density serial ports (ttyAMA and the like) count their queue; the USB
  // serial adapters (ttyUSB) and the CDC-ACM modems (ttyACM) tell when their bytes have left.
  // The pseudo-terminals, Bluetooth RFCOMM and whatever else is not known tell nothing.
  if ((major == 4 && minor >= 64) || major == 204)
    return EDV_OutputReport::Exact;
  if (major == 188 || major == 166)
    return EDV_OutputReport::WhenLeft;
  return EDV_OutputReport::Nothing;
}

CDV_SerialOutputQueue& GetSerialOutputQueue()
{
  static CDV_SerialOutputQueue* system = new CDV_SerialOutputQueue;
  CDV_SerialOutputQueue* installed = g_OutputQueue.load(std::memory_order_acquire);
  return installed != nullptr ? *installed : *system;
}

void SetSerialOutputQueue(CDV_SerialOutputQueue* queue)
{
  g_OutputQueue.store(queue, std::memory_order_release);
}

speed_t SerialSpeedConstant(int64_t baudRate)
{
  for (const SpeedEntry& entry : kSpeeds)
    if (entry.rate == baudRate)
      return entry.constant;
  return 0;
}

void ApplySerialLineRequest(termios& attributes, const TDV_SerialLineRequest& request,
                            bool alwaysFlow)
{
  if (request.m_nParity == 2) {
    attributes.c_cflag |= PARENB;
    attributes.c_cflag &= ~PARODD;
  } else if (request.m_nParity == 1) {
    attributes.c_cflag |= PARENB | PARODD;
  } else if (request.m_nParity == 0) {
    attributes.c_cflag &= ~PARENB;
  }
  if (request.m_nStopBits == 2)
    attributes.c_cflag |= CSTOPB;
  else if (request.m_nStopBits == 0)
    attributes.c_cflag &= ~CSTOPB;
  attributes.c_cflag &= ~CSIZE;
  if (request.m_nDataBits == 8)
    attributes.c_cflag |= CS8;
  else if (request.m_nDataBits == 7)
    attributes.c_cflag |= CS7;

  if (request.m_bLocalRaw) {
    attributes.c_cflag |= CLOCAL | CREAD;
    attributes.c_lflag &= ~(ECHOE | ECHO | ISIG | ICANON);
    attributes.c_oflag &= ~OPOST;
  }
  uint64_t flow = request.m_nFlowControl;
  if (flow == 0 && !alwaysFlow)
    return;
  if (flow & kDV_FlowRtsCts)
    attributes.c_cflag |= CRTSCTS;
  else
    attributes.c_cflag &= ~CRTSCTS;
  attributes.c_cflag |= CLOCAL | CREAD;
  attributes.c_lflag &= ~(ECHOE | ECHO | ISIG | ICANON);
  attributes.c_oflag &= ~OPOST;
  if (flow & kDV_FlowXonXoff) {
    attributes.c_cc[VSTART] = 0x11;
    attributes.c_cc[VSTOP] = 0x13;
    attributes.c_iflag |= IXON | IXOFF | IXANY;
  } else {
    attributes.c_iflag &= ~(IXON | IXOFF | IXANY);
  }
}

int SerialModemLinesFor(uint64_t flowControl)
{
  bool rtsCts = flowControl & kDV_FlowRtsCts;
  bool dtrDsr = flowControl & kDV_FlowDtrDsr;
  if (rtsCts && dtrDsr)
    return TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR;
  if (rtsCts)
    return TIOCM_RTS | TIOCM_CTS;
  if (dtrDsr)
    return TIOCM_DTR | TIOCM_DSR;
  return 0;
}

int OpenSerialLine(const char* path, const TDV_SerialLineRequest& request, CDV_TransportLog* log,
                   termios& saved, bool alwaysFlow, termios* applied)
{
  if (!path || !*path) {
    if (log)
      log->Printf("Empty path");
    errno = ENOENT;
    return -1;
  }
  int fd = open(path, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    if (log)
      log->Printf("Open failed: %s, %d, %s", path, error, strerror(error));
    errno = error;
    return -1;
  }
  const char* failed = nullptr;
  termios attributes{};
  speed_t speed = SerialSpeedConstant(request.m_nBaudRate);
  if (ioctl(fd, TIOCEXCL) != 0)
    failed = "CEXCL";
  else if (fcntl(fd, F_SETFL, 0) != 0)
    failed = "SETFL";
  else if (tcgetattr(fd, &saved) != 0)
    failed = "Get Attributes";
  if (!failed) {
    attributes = saved;
    cfmakeraw(&attributes);
    attributes.c_cc[VMIN] = request.m_nMinRead;
    attributes.c_cc[VTIME] = request.m_nReadInterval;
    if (speed) {
      cfsetispeed(&attributes, speed);
      cfsetospeed(&attributes, speed);
    }
    ApplySerialLineRequest(attributes, request, alwaysFlow);
    if (applied)
      *applied = attributes;
    if (tcsetattr(fd, TCSANOW, &attributes) != 0 ||
        (!speed && !SetSerialCustomSpeed(fd, request.m_nBaudRate)))
      failed = "Set Attributes";
  }
  if (failed) {
    int error = errno;
    LogFailure(log, failed, error);
    close(fd);
    errno = error;
    return -1;
  }
  int lines = SerialModemLinesFor(request.m_nFlowControl);
  ioctl(fd, TIOCMSET, &lines);
  // What the line holds now was sent before this connection: it is no answer to anything the
  // program is about to say.
  FlushSerialInput(fd);
  return fd;
}

void FlushSerialInput(int fd)
{
  if (fd >= 0)
    tcflush(fd, TCIFLUSH);
}

bool SerialWrite(int fd, const void* data, uint64_t length, uint64_t& written, uint64_t timeoutMs,
                 uint64_t inFlightLimit)
{
  written = 0;
  if (fd < 0)
  {
    errno = EBADF;
    return false;
  }
  if (timeoutMs == 0)
    timeoutMs = kSerialWriteStallMs;
  const char* bytes = static_cast<const char*>(data);
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0)
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  CDV_Sleeper& clock = GetSleeper();
  CDV_SerialOutputQueue& queue = GetSerialOutputQueue();
  bool ok = true;
  int error = 0;
  // The time without progress: the clock's, or the waits that ran out, whichever says more (a
  // virtual clock need not move while a real wait runs).
  uint64_t lastProgress = clock.NowMs();
  uint64_t waited = 0;
  int lastPending = -1;
  while (written < length) {
    if (IsWorkStopped())
    {
      ok = false;
      error = ECANCELED;
      break;
    }
    uint64_t slice = length - written;
    if (inFlightLimit > 0)
    {
      // A line that tells keeps little in flight: the next slice waits until the queue has
      // fallen below the limit, and fills no more than the room below it.
      const int pending = queue.Pending(fd);
      if (pending >= 0 && uint64_t(pending) >= inFlightLimit)
      {
        if (lastPending < 0 || pending < lastPending)
        {
          lastProgress = clock.NowMs();
          waited = 0;
        }
        lastPending = pending;
        const uint64_t idle = std::max(clock.NowMs() - lastProgress, waited);
        if (idle >= timeoutMs)
        {
          ok = false;
          error = ETIMEDOUT;
          break;
        }
        // The system wakes a writer once its queue is low (a tty below 256 bytes); a queue that
        // says there is room while it holds more is looked at again a moment later.
        const short events = queue.WaitForRoom(fd, std::min<uint64_t>(timeoutMs - idle, kDrainStepMs));
        if ((events & (POLLHUP | POLLERR | POLLNVAL)) != 0 && (events & POLLOUT) == 0)
        {
          ok = false;
          error = (events & POLLNVAL) ? EBADF : EIO;
          break;
        }
        if (events == 0)
          waited = idle + std::min<uint64_t>(timeoutMs - idle, kDrainStepMs);
        else if (queue.Pending(fd) >= pending)
          SleepMs(1);
        continue;
      }
      lastPending = -1;
      if (pending >= 0)
        slice = std::min<uint64_t>(slice, inFlightLimit - uint64_t(pending));
    }
    ssize_t count = queue.Write(fd, bytes + written, slice);
    if (count > 0) {
      written += uint64_t(count);
      lastProgress = clock.NowMs();
      waited = 0;
      continue;
    }
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
    {
      ok = false;
      error = errno;
      break;
    }
    const uint64_t idle = std::max(clock.NowMs() - lastProgress, waited);
    if (idle >= timeoutMs)
    {
      ok = false;
      error = ETIMEDOUT;
      break;
    }
    const short events = queue.WaitForRoom(fd, timeoutMs - idle);
    if (events == 0)
      waited = idle + (timeoutMs - idle);
    if ((events & (POLLHUP | POLLERR | POLLNVAL)) != 0 && (events & POLLOUT) == 0)
    {
      ok = false;
      error = (events & POLLNVAL) ? EBADF : EIO;
      break;
    }
  }
  if (flags >= 0)
    fcntl(fd, F_SETFL, flags);
  errno = error;
  return ok;
}

bool SerialRead(int fd, void* buffer, uint64_t capacity, uint64_t& received, uint64_t timeoutMs)
{
  received = 0;
  if (fd < 0)
  {
    errno = EBADF;
    return false;
  }
  // A line without a read time-out waits as VMIN and VTIME say, which for a first byte is for
  // ever: a machine that never answers would hold the program. Such a read ends after the
  // default time-out with no bytes, as a line whose read interval ran out does.
  if (timeoutMs == 0)
    timeoutMs = kSerialReadDefaultTimeoutMs;
  const short events = GetSleeper().WaitForDescriptor(fd, POLLIN, timeoutMs);
  if (events == 0)
    return true;
  if ((events & POLLIN) == 0)
  {
    errno = (events & POLLNVAL) ? EBADF : EIO;
    return false;
  }
  ssize_t count;
  do {
    count = read(fd, buffer, capacity);
  } while (count < 0 && errno == EINTR);
  if (count < 0)
    return false;
  // Readable with nothing to read is the end of the line: its far side hung up.
  if (count == 0 && ((events & POLLHUP) != 0 || IsSerialLineHungUp(fd)))
  {
    errno = EIO;
    return false;
  }
  received = uint64_t(count);
  return true;
}

bool IsSerialLineHungUp(int fd)
{
  if (fd < 0)
    return true;
  pollfd entry{fd, POLLOUT, 0};
  return poll(&entry, 1, 0) == 1 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool IsLostLineError(int64_t error)
{
  return error == EIO || error == ENXIO || error == ENODEV || error == EPIPE || error == EBADF || error == ENOTTY ||
         error == ECONNRESET;
}

bool DrainSerialLine(int fd, uint64_t stallMs)
{
  if (fd < 0)
  {
    errno = EBADF;
    return false;
  }
  // The line's queue empties as the machine takes the bytes; a machine that stopped taking
  // them (or a line that went away) must not hold the program.
  CDV_Sleeper& clock = GetSleeper();
  CDV_SerialOutputQueue& queue = GetSerialOutputQueue();
  uint64_t lastProgress = clock.NowMs();
  int last = -1;
  for (;;)
  {
    if (IsSerialLineHungUp(fd))
    {
      errno = EIO;
      return false;
    }
    const int pending = queue.Pending(fd);
    if (pending <= 0)
      break;
    if (last < 0 || pending < last)
      lastProgress = clock.NowMs();
    last = pending;
    if (clock.NowMs() - lastProgress >= stallMs)
    {
      errno = ETIMEDOUT;
      return false;
    }
    if (IsWorkStopped())
    {
      errno = ECANCELED;
      return false;
    }
    SleepMs(kDrainStepMs);
  }
  // What is left sits in the line's own buffer and leaves within a character time.
  queue.WaitUntilSent(fd);
  if (IsSerialLineHungUp(fd))
  {
    errno = EIO;
    return false;
  }
  return true;
}

int64_t DiscardSerialOutput(int fd)
{
  if (fd < 0)
  {
    errno = EBADF;
    return -1;
  }
  CDV_SerialOutputQueue& queue = GetSerialOutputQueue();
  // Stopped, the queue holds still while it is counted and dropped: what it held never left.
  const bool suspended = queue.Suspend(fd, true);
  const int pending = queue.Pending(fd);
  const int error = errno;
  queue.Discard(fd);
  if (suspended)
    queue.Suspend(fd, false);
  if (pending < 0)
  {
    errno = error;
    return -1;
  }
  return pending;
}

void CloseSerialLine(int& fd, const termios* restore)
{
  if (fd < 0)
    return;
  // What has not left once the line stops taking it is discarded, so that a machine that stopped
  // reading does not hold the close; only where the line counts its queue exactly, since
  // elsewhere a discard can cut a command the machine already has the start of.
  CDV_SerialOutputQueue& queue = GetSerialOutputQueue();
  if (!DrainSerialLine(fd, kCloseDrainStallMs) && queue.Report(fd) == EDV_OutputReport::Exact)
    queue.Discard(fd);
  if (restore)
    tcsetattr(fd, TCSANOW, restore);
  close(fd);
  fd = -1;
}

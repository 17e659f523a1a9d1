// A serial line whose output queue empties at a set rate: installed as the line layer's output
// queue for its lifetime, it holds what the program writes (up to its capacity) and hands it on to
// the real descriptor (a pseudo-terminal's slave, whose far end plays the machine) at `bytesPerMs`
// of the sleeper's clock. It shows its queue in one of two ways:
// - as a UART does (`Shows::Exactly`, the line counts as one that tells exactly): full while the
//   machine is slow, drained only once the bytes went, stopped by a suspend, dropped by a discard.
//   A pty's own queue is always empty to the program, so only such a line shows whether "sent"
//   waits for the bytes and what Cancel drops;
// - as a pseudo-terminal, a network bridge or a USB printer does (`Shows::Nothing`, the line is
//   what the system makes of the descriptor: a pty tells nothing): it takes up to its capacity
//   (some 22 KB) while the program sees an empty queue, a drain returns at once, a suspend stops
//   nothing it holds, and a discard drops what it holds;
// - as a USB serial adapter does (`Shows::WhenLeft`): its queue counts what the computer still
//   holds and a drain waits for it, but the line counts as one whose discard is not exact.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "transport/CDV_SerialLine.h"
#include "foundation/CDV_Sleeper.h"

namespace vrimtest {

class SlowLine : public CDV_SerialOutputQueue
{
public:
  enum class Shows
  {
    Exactly,
    Nothing,
    WhenLeft,
  };
  // What a pseudo-terminal takes before a write blocks while its reader is slow.
  static constexpr size_t kHiddenBytes = 22 * 1024;

  // With `pumpThread` a thread of the test moves the bytes on as the clock goes, also while the
  // program waits for an answer without calling the line (a clock that moves during such waits).
  SlowLine(double bytesPerMs, size_t capacity, bool pumpThread = false, Shows shows = Shows::Exactly)
      : m_dRate(bytesPerMs), m_nCapacity(capacity), m_eShows(shows)
  {
    SetSerialOutputQueue(this);
    if (pumpThread)
      m_Thread = std::thread([this] {
        while (!m_bStop)
        {
          {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_fd >= 0)
              Pump(m_fd);
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      });
  }
  ~SlowLine() override
  {
    m_bStop = true;
    if (m_Thread.joinable())
      m_Thread.join();
    SetSerialOutputQueue(nullptr);
    if (m_fd >= 0)
      ::close(m_fd);
  }

  ssize_t Write(int fd, const void* data, size_t length) override
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    Pump(fd);
    const size_t room = m_nCapacity > m_Queue.size() ? m_nCapacity - m_Queue.size() : 0;
    if (room == 0)
    {
      errno = EAGAIN;
      return -1;
    }
    const size_t taken = std::min(room, length);
    m_Queue.append(static_cast<const char*>(data), taken);
    m_nWritten += taken;
    if (m_Watchers.written)
      m_Watchers.written(m_nWritten);
    return static_cast<ssize_t>(taken);
  }
  short WaitForRoom(int fd, uint64_t timeoutMs) override
  {
    for (uint64_t waited = 0;; waited += kStepMs)
    {
      {
        std::lock_guard<std::mutex> lock(m_Mutex);
        Pump(fd);
        if (m_Queue.size() < m_nCapacity)
          return POLLOUT;
      }
      if (waited >= timeoutMs || IsWorkStopped())
        return 0;
      GetSleeper().Sleep(kStepMs);
    }
  }
  int Pending(int fd) override
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    Pump(fd);
    return m_eShows != Shows::Nothing ? static_cast<int>(m_Queue.size()) : 0;
  }
  bool Suspend(int fd, bool suspend) override
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    Pump(fd);
    if (m_eShows == Shows::Nothing)
      return true;
    m_bSuspended = suspend;
    if (!suspend)
      m_nLastMs = GetSleeper().NowMs();
    return true;
  }
  bool Discard(int fd) override
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    (void)fd;
    m_nDropped += m_Queue.size();
    m_Queue.clear();
    return true;
  }
  bool WaitUntilSent(int fd) override
  {
    while (Pending(fd) > 0)
      GetSleeper().Sleep(kStepMs);
    return true;
  }
  // A UART's queue tells exactly, a USB serial adapter's when its bytes have left; otherwise the
  // line is what the system makes of the descriptor.
  EDV_OutputReport Report(int fd) override
  {
    if (m_eShows == Shows::Exactly)
      return EDV_OutputReport::Exact;
    if (m_eShows == Shows::WhenLeft)
      return EDV_OutputReport::WhenLeft;
    return CDV_SerialOutputQueue::Report(fd);
  }
  // The machine takes at once what the line holds (the test's reader after the run).
  void DeliverAll()
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // (A machine that stopped reading leaves the rest after some seconds.)
    for (int tries = 0; !m_Queue.empty() && m_fd >= 0 && tries < 5000;)
    {
      const ssize_t put = ::write(m_fd, m_Queue.data(), m_Queue.size());
      if (put <= 0)
      {
        ++tries;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      m_Queue.erase(0, static_cast<size_t>(put));
      m_nDelivered += static_cast<uint64_t>(put);
    }
    m_dCredit = 0;
    m_nLastMs = GetSleeper().NowMs();
  }

  // Held, the line hands nothing on (a machine that paused): a test holds it from the look before
  // each delivery (its `before` watcher, where the line's lock is held) until its Cancel was clicked.
  void Hold(bool hold) { m_bHeld = hold; }
  bool IsHeld() const { return m_bHeld; }
  // The rate from now on (a line that one run finds fast and the next slow).
  void SetRate(double bytesPerMs)
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_dRate = bytesPerMs;
  }
  // What the program handed to the line, what reached the machine, what a discard dropped.
  uint64_t Written() const { return m_nWritten; }
  uint64_t Delivered() const { return m_nDelivered; }
  uint64_t Dropped() const { return m_nDropped; }
  size_t Held()
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Queue.size();
  }
  // What a test looks at as the line works (each may be left empty):
  // - before: each time the line is about to hand bytes on; it may hold the line;
  // - delivered: each time bytes reached the machine, with the count so far (a test sets a run's
  //   Cancel there);
  // - written: each time the program handed the line bytes, with the count so far.
  // They are called with the line's lock held, on whichever thread moved the bytes (the pump
  // thread among them), and so are set and cleared under it: a test that changed them while the
  // pump thread called one would call a half-replaced function.
  struct Watchers
  {
    std::function<void()> before{};
    std::function<void(uint64_t delivered)> delivered{};
    std::function<void(uint64_t written)> written{};
  };
  void Watch(Watchers watchers)
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Watchers = std::move(watchers);
  }

private:
  static constexpr uint64_t kStepMs = 10;

  // Hands on what the clock allows since the last look (the caller holds the lock). The line keeps
  // a descriptor of its own to the program's line, so that what it holds still reaches the
  // machine once the program has closed its own, as a line's bytes do.
  void Pump(int fd)
  {
    if (m_fd < 0 && fd >= 0)
      m_fd = ::dup(fd);
    if (m_Watchers.before && !m_Queue.empty())
      m_Watchers.before();
    const uint64_t now = GetSleeper().NowMs();
    if (m_nLastMs == 0 || m_bSuspended || m_bHeld || now < m_nLastMs)
    {
      m_nLastMs = now;
      return;
    }
    m_dCredit += static_cast<double>(now - m_nLastMs) * m_dRate;
    m_nLastMs = now;
    size_t count = std::min(m_Queue.size(), static_cast<size_t>(m_dCredit));
    if (m_Queue.empty())
      m_dCredit = 0;
    if (count == 0)
      return;
    const ssize_t put = ::write(m_fd, m_Queue.data(), count);
    if (put <= 0)
      return;
    m_Queue.erase(0, static_cast<size_t>(put));
    m_dCredit -= static_cast<double>(put);
    m_nDelivered += static_cast<uint64_t>(put);
    if (m_Watchers.delivered)
      m_Watchers.delivered(m_nDelivered);
  }

  double m_dRate;
  size_t m_nCapacity;
  Shows m_eShows;
  std::mutex m_Mutex;
  Watchers m_Watchers;
  std::string m_Queue;
  int m_fd = -1;
  bool m_bSuspended = false;
  uint64_t m_nLastMs = 0;
  double m_dCredit = 0;
  std::atomic<uint64_t> m_nWritten{0}, m_nDelivered{0}, m_nDropped{0};
  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bHeld{false};
  std::thread m_Thread;
};

// The system's own line, counted: installed for its lifetime, it hands every call to the system
// as the program's line layer would and counts the bytes the program handed to the line (on a
// pseudo-terminal that is all the program can know: its queue reads empty).
class CountingLine : public CDV_SerialOutputQueue
{
public:
  CountingLine() { SetSerialOutputQueue(this); }
  ~CountingLine() override { SetSerialOutputQueue(nullptr); }
  ssize_t Write(int fd, const void* data, size_t length) override
  {
    if (m_BeforeWrite)
      m_BeforeWrite(m_nWritten + length);
    const ssize_t taken = CDV_SerialOutputQueue::Write(fd, data, length);
    if (taken > 0)
      m_nWritten += static_cast<uint64_t>(taken);
    return taken;
  }
  uint64_t Written() const { return m_nWritten; }
  // Called on the program's thread before each write it hands the line, with the count the line
  // will have had once the system took all of it (a machine that reads at once would have the
  // bytes before a look after the write).
  std::function<void(uint64_t written)> m_BeforeWrite;

private:
  std::atomic<uint64_t> m_nWritten{0};
};

}  // namespace vrimtest

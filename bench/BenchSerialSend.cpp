// Speed of a job through the serial transport to a machine that reads as fast as it can: a
// 173,602-byte job (the size of a design of 100 circles in DM/PL), written as the HP-GL device's
// packet writer writes it (1,024-byte packets) through the serial transport of the port objects
// (CDV_VrimDevice_GenericComIO) and drained, on the real clock, over two lines:
// - a pseudo-terminal whose reader thread takes what comes at once (a line that tells nothing of
//   its queue: the program writes whole, as the system takes it);
// - the tests' slow line (tests/transport/SlowLine.h) as a UART with a 4 KB buffer, which a fast
//   machine empties at 1,000 bytes a millisecond (a line that tells: the program keeps at most
//   kSerialInFlightBytes in its queue and writes the next slice as it falls below that).
// Reported: bytes and bytes per second. Goal: each line no slower than 0.9 times the same send
// before the writes went in slices. Measured (Release, a shared 15-core machine at load 18 to 29,
// medians, the send before and after in turn): pseudo-terminal 1.16 to 2.27 ms before, 1.14 to
// 2.07 ms after (0.98 to 1.10 times the speed, pair by pair); slow line 433 to 435 ms before, 375
// to 379 ms after (1.15 times).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "transport/CDV_LineSettings.h"
#include "transport/CDV_SerialTransports.h"
#include "transport/SlowLine.h"

namespace {

constexpr size_t kJobBytes = 173602;
constexpr size_t kPacketBytes = 1024;

// A DM/PL-like text of the job's size: moves and cuts of 100 circles.
std::string MakeJob()
{
  std::string job = ";:H A L0 ECN U ";
  for (int i = 0; job.size() < kJobBytes; ++i)
  {
    char point[32];
    std::snprintf(point, sizeof point, "%c%d,%d ", i % 64 == 0 ? 'U' : 'D', 1000 + (i * 37) % 9000,
                  1000 + (i * 53) % 9000);
    job += point;
  }
  job.resize(kJobBytes);
  return job;
}

// A pseudo-terminal whose master a thread reads as fast as bytes come.
class FastReader
{
public:
  FastReader()
  {
    m_nMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_nMaster < 0 || grantpt(m_nMaster) != 0 || unlockpt(m_nMaster) != 0)
      return;
    m_Path = ptsname(m_nMaster);
    // The slave stays open beside the transport's, so that the master never sees a hang-up.
    m_nSlave = open(m_Path.c_str(), O_RDWR | O_NOCTTY);
    m_Thread = std::thread([this] {
      char buffer[65536];
      while (!m_bStop)
      {
        pollfd entry{m_nMaster, POLLIN, 0};
        if (poll(&entry, 1, 5) != 1)
          continue;
        const ssize_t got = read(m_nMaster, buffer, sizeof buffer);
        if (got > 0)
          m_nRead += static_cast<uint64_t>(got);
      }
    });
  }
  ~FastReader()
  {
    m_bStop = true;
    if (m_Thread.joinable())
      m_Thread.join();
    if (m_nSlave >= 0)
      close(m_nSlave);
    if (m_nMaster >= 0)
      close(m_nMaster);
  }
  const std::string& Path() const { return m_Path; }
  uint64_t Read() const { return m_nRead; }

private:
  int m_nMaster = -1;
  int m_nSlave = -1;
  std::string m_Path;
  std::atomic<bool> m_bStop{false};
  std::atomic<uint64_t> m_nRead{0};
  std::thread m_Thread;
};

// One send of the job through the transport opened on the reader's line, in packets, drained.
void SendOver(benchmark::State& state, bool slowLine)
{
  const std::string job = MakeJob();
  FastReader reader;
  if (reader.Path().empty())
  {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  std::unique_ptr<vrimtest::SlowLine> line;
  if (slowLine)
    line = std::make_unique<vrimtest::SlowLine>(1000.0, 4096, true);
  CDV_VrimDevice_GenericComIO transport(nullptr);
  CDV_VrimDevicePort record(kVrimPortSerial);
  record.m_Path.Assign(reader.Path().c_str());
  transport.SetPortRecord(&record);
  TDV_LineSettings settings;
  if (!transport.Open(settings))
  {
    state.SkipWithError("the line did not open");
    return;
  }
  for (auto _ : state)
  {
    const uint64_t before = reader.Read();
    for (size_t at = 0; at < job.size(); at += kPacketBytes)
    {
      uint64_t written = 0;
      const size_t length = std::min(kPacketBytes, job.size() - at);
      if (!transport.Write(job.data() + at, length, written) || written != length)
      {
        state.SkipWithError("a write was cut short");
        return;
      }
    }
    if (!transport.Drain())
    {
      state.SkipWithError("the line did not drain");
      return;
    }
    // The machine has the job once its reader has read it all.
    while (reader.Read() - before < job.size())
      std::this_thread::yield();
  }
  transport.Close();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(job.size()));
  state.counters["bytes"] = static_cast<double>(job.size());
}

void SendOverAPseudoTerminal(benchmark::State& state)
{
  SendOver(state, false);
}

void SendOverTheSlowLine(benchmark::State& state)
{
  SendOver(state, true);
}

}  // namespace

BENCHMARK(SendOverAPseudoTerminal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SendOverTheSlowLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// Shared fixtures of the transport tests: a sleeper that records instead of sleeping, a pty
// pair, and a log whose lines can be read back.
#pragma once

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "foundation/CDV_TransportLog.h"
#include "devices/transport/CDV_SerialServices.h"
#include "foundation/CDV_Sleeper.h"

namespace vrimtest {

// Installed for its lifetime: every pause is recorded, none is slept.
class RecordingSleeper
{
public:
  RecordingSleeper() { SetSleeper(&m_Sleeper); }
  ~RecordingSleeper() { SetSleeper(nullptr); }
  std::vector<uint64_t> Pauses() const { return m_Sleeper.GetPauseLengths(); }

private:
  CDV_VirtualSleeper m_Sleeper;
};

// A pseudo-terminal: the slave's path is the "device", the master plays the machine.
class PtyPair
{
public:
  PtyPair();
  ~PtyPair();
  bool IsOpen() const { return m_nMaster >= 0; }
  const std::string& SlavePath() const { return m_SlavePath; }
  int Master() const { return m_nMaster; }
  // Reads what the master has (waiting at most `timeoutMs` for the first byte, then taking
  // what follows at once) until `count` bytes arrived or nothing more comes.
  std::string ReadMaster(size_t count, int timeoutMs = 2000);

private:
  int m_nMaster = -1;
  int m_nSlaveKeep = -1;
  std::string m_SlavePath;
};

// A TCP listener on 127.0.0.1 with a port of the system's choice.
class LoopbackListener
{
public:
  LoopbackListener();
  ~LoopbackListener();
  int Port() const { return m_nPort; }
  // Accepts one connection (waiting at most two seconds); the descriptor or -1.
  int Accept();
  // Reads until `count` bytes arrived, the peer closed or two seconds passed without data.
  static std::string ReadExactly(int fd, size_t count);
  // A port on which nothing listens (bound and released again).
  static int UnusedPort();

private:
  int m_fd = -1;
  int m_nPort = 0;
};

// A fake /sys and /dev for the serial-device walk, installed for its lifetime. AddUsbTty makes
// /sys/class/tty/<name> point at a tty under an interface under a USB device with the given
// ids and product; the device node /dev/<name> is a symbolic link to `target` (a pty slave).
class FakeSerialTree
{
public:
  FakeSerialTree();
  ~FakeSerialTree();
  void AddUsbTty(const std::string& name, int vendorId, int productId, const std::string& product,
                 const std::string& target);
  // A UART placeholder without hardware (type 0) and a tty without a device.
  void AddPlaceholders();
  void AddDriver(const std::string& name);
  std::string DevPath(const std::string& name) const { return m_Dir.File("dev/" + name); }

private:
  TempDir m_Dir;
};

// A log writing into a temporary folder; Lines() reads it back.
class TestLog
{
public:
  TestLog();
  CDV_TransportLog& Log() { return m_Log; }
  CDV_TransportLog* Get() { return &m_Log; }
  std::vector<std::string> Lines() const;
  std::string Text() const { return ReadBytes(m_Dir.File("log.txt")); }

private:
  TempDir m_Dir;
  CDV_TransportLog m_Log;
};

}  // namespace vrimtest

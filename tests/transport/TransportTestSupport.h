// Shared fixtures of the transport tests: a sleeper that records instead of sleeping, the pty
// pair (support/PtyPair.h), and a log whose lines can be read back.
#pragma once

#include <string>
#include <vector>

#include "support/PtyPair.h"
#include "support/TestSupport.h"
#include "foundation/CDV_TransportLog.h"
#include "transport/CDV_SerialServices.h"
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
  // A link /dev/serial/by-id/<name> leading to /dev/<tty> (as udev makes for an adapter).
  void AddLink(const std::string& name, const std::string& tty);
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

// A private message bus run by the test (a session dbus-daemon on a socket in a temporary folder, made
// the "system bus" of the process through DBUS_SYSTEM_BUS_ADDRESS) and a small BlueZ on it:
// one powered adapter, one device that appears when discovery starts and offers the serial
// module's GATT service once connected, and the serial-port profile handing over one end of a
// socket pair. The module echoes every written value on its notifying characteristic as
// "OK:" + the value.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <systemd/sd-bus.h>

#include "support/TestSupport.h"

namespace vrimtest {

class PrivateSystemBus
{
public:
  PrivateSystemBus();
  ~PrivateSystemBus();
  bool IsUp() const { return !m_strAddress.empty(); }
  const std::string& Address() const { return m_strAddress; }

private:
  TempDir m_Dir;
  pid_t m_nPid = -1;
  std::string m_strAddress;
};

class FakeBluez
{
public:
  explicit FakeBluez(const std::string& address);
  ~FakeBluez();
  bool IsUp() const { return m_bUp; }

  // What the program did, read under the lock.
  struct Journal
  {
    std::vector<std::string> calls;          // "Adapter1.StartDiscovery", "Device1.Connect", ...
    std::string filter;                      // the last discovery filter's Transport
    std::vector<std::string> writeTypes;     // the "type" option of each WriteValue
    std::string written;                     // the bytes written to the write characteristic
    std::string profileUuid;                 // the registered profile's UUID
  };
  Journal GetJournal();
  // The test's end of the serial-port socket pair (-1 before ConnectProfile).
  int PeerSocket();

  // Handlers (on the fake's thread).
  int OnAdapterMethod(sd_bus_message* message, const std::string& member);
  int OnDeviceMethod(sd_bus_message* message, const std::string& member);
  int OnCharacteristicMethod(sd_bus_message* message, const std::string& path, const std::string& member);
  int OnRegisterProfile(sd_bus_message* message);
  int GetProperty(const std::string& path, const std::string& interface, const std::string& property,
                  sd_bus_message* reply);

  static constexpr const char* kAdapter = "/org/bluez/hci0";
  static constexpr const char* kDevice = "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01";
  static constexpr const char* kService = "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01/service000a";
  static constexpr const char* kNotifyChar = "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01/service000a/char000b";
  static constexpr const char* kWriteChar = "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01/service000a/char000d";

private:
  void Loop();
  void Record(const std::string& call);

  sd_bus* m_pBus = nullptr;
  std::thread m_Thread;
  std::atomic<bool> m_bStop{false};
  bool m_bUp = false;
  std::mutex m_Mutex;
  Journal m_Journal;
  bool m_bDeviceAdded = false;
  bool m_bConnected = false;
  bool m_bNotifying = false;
  std::vector<uint8_t> m_NotifyValue;
  std::string m_strProfileOwner;
  std::string m_strProfilePath;
  int m_nPeerSocket = -1;
};

}  // namespace vrimtest

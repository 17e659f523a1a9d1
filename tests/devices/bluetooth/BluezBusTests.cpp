// The BlueZ adapters against a small BlueZ on a private bus that the test runs itself.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "FakeBluez.h"
#include "devices/bluetooth/internal/CDV_BluezBuses.h"

namespace bluez_bus_tests {

namespace {

using vrimtest::FakeBluez;

constexpr int kWaitMs = 5000;

// Events kept as lines ("found <id> <address> <name> <rssi>", "value <uuid> <bytes>", ...).
class EventLines
{
public:
  void Add(const std::string& line)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(line);
    m_changed.notify_all();
  }
  // Waits (bounded) until a line equal to `line` arrived.
  bool WaitFor(const std::string& line)
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] {
      for (const std::string& seen : m_lines)
        if (seen == line)
          return true;
      return false;
    });
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_lines;
};

class LERecorder : public CDV_BluetoothLEEvents
{
public:
  void StateChanged(bool on) override { lines.Add(on ? "powered" : "off"); }
  void PeripheralDiscovered(const std::string& id, const std::string& identifier, const std::string& name,
                            int32_t rssi) override
  {
    lines.Add("found " + id + " " + identifier + " " + name + " " + std::to_string(rssi));
  }
  void PeripheralConnected(const std::string& id) override { lines.Add("connected " + id); }
  void PeripheralConnectFailed(const std::string& id) override { lines.Add("failed " + id); }
  void PeripheralDisconnected(const std::string& id) override { lines.Add("disconnected " + id); }
  void ServicesResolved(const std::string& id) override { lines.Add("resolved " + id); }
  void ValueUpdated(const std::string& id, const std::string& uuid, const uint8_t* data, size_t length) override
  {
    lines.Add("value " + id + " " + uuid + " " + std::string(reinterpret_cast<const char*>(data), length));
  }
  void NotificationStateUpdated(const std::string& id) override { lines.Add("notifying " + id); }

  EventLines lines;
};

class ClassicRecorder : public CDV_BluetoothClassicEvents
{
public:
  void DeviceFound(const std::string& id, const std::string& name, const uint8_t address[6],
                   const std::string& text) override
  {
    lines.Add("found " + id + " " + name + " " + text + " " + std::to_string(address[0]) + "," +
              std::to_string(address[5]));
  }
  void InquiryComplete() override { lines.Add("complete"); }
  void DataReceived(const std::string& id, const uint8_t* data, size_t length) override
  {
    lines.Add("data " + id + " " + std::string(reinterpret_cast<const char*>(data), length));
  }

  EventLines lines;
};

class BluezBusTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (!m_Bus.IsUp())
      GTEST_SKIP() << "no private message bus could be started";
    setenv("DBUS_SYSTEM_BUS_ADDRESS", m_Bus.Address().c_str(), 1);
    m_pBluez = std::make_unique<FakeBluez>(m_Bus.Address());
    if (!m_pBluez->IsUp())
      GTEST_SKIP() << "the private bus gave no name";
  }
  void TearDown() override { unsetenv("DBUS_SYSTEM_BUS_ADDRESS"); }

  // Waits (bounded) until the fake's journal satisfies the check.
  bool WaitJournal(const std::function<bool(const FakeBluez::Journal&)>& check)
  {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (std::chrono::steady_clock::now() < end)
    {
      if (check(m_pBluez->GetJournal()))
        return true;
      std::this_thread::yield();
    }
    return check(m_pBluez->GetJournal());
  }

  vrimtest::PrivateSystemBus m_Bus;
  std::unique_ptr<FakeBluez> m_pBluez;
};

bool Called(const FakeBluez::Journal& journal, const std::string& call)
{
  for (const std::string& seen : journal.calls)
    if (seen == call)
      return true;
  return false;
}

// Reads what the peer socket holds (waiting at most the bound for the first byte).
std::string ReadPeer(int fd, size_t count)
{
  std::string bytes;
  pollfd waiting{fd, POLLIN, 0};
  while (bytes.size() < count && poll(&waiting, 1, kWaitMs) > 0)
  {
    char chunk[64];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0)
      break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return bytes;
}

TEST_F(BluezBusTest, LowEnergyScanConnectNotifyWriteAndRead)
{
  // The sink outlives the bus: the bus's thread may still deliver until the bus is gone.
  LERecorder events;
  CDV_BluezLEBus bus;
  bus.SetEvents(&events);
  ASSERT_TRUE(bus.IsAvailable());
  EXPECT_TRUE(bus.IsPoweredOn());
  ASSERT_TRUE(bus.StartScan());
  EXPECT_EQ(m_pBluez->GetJournal().filter, "le");
  ASSERT_TRUE(events.lines.WaitFor(std::string("found ") + FakeBluez::kDevice + " AA:BB:CC:DD:EE:01 Plotter LE -60"));
  std::vector<std::string> advertised;
  EXPECT_TRUE(bus.GetAdvertisedServices(FakeBluez::kDevice, advertised));
  EXPECT_EQ(advertised, (std::vector<std::string>{"00010203-0405-0607-0809-0A0B0C0DFFE0"}));
  bus.StopScan();
  EXPECT_TRUE(WaitJournal([](const FakeBluez::Journal& j) { return Called(j, "Adapter1.StopDiscovery"); }));

  EXPECT_FALSE(bus.IsConnected(FakeBluez::kDevice));
  bus.Connect(FakeBluez::kDevice);
  ASSERT_TRUE(events.lines.WaitFor(std::string("connected ") + FakeBluez::kDevice));
  ASSERT_TRUE(events.lines.WaitFor(std::string("resolved ") + FakeBluez::kDevice));
  EXPECT_TRUE(bus.IsConnected(FakeBluez::kDevice));

  std::vector<TDV_GattService> services;
  ASSERT_TRUE(bus.GetServices(FakeBluez::kDevice, services));
  ASSERT_EQ(services.size(), 1u);
  EXPECT_EQ(services[0].m_strHandle, FakeBluez::kService);
  EXPECT_EQ(services[0].m_strUuid, "00010203-0405-0607-0809-0A0B0C0DFFE0");
  ASSERT_EQ(services[0].m_Characteristics.size(), 2u);
  EXPECT_EQ(services[0].m_Characteristics[0].m_strUuid, "00010203-0405-0607-0809-0A0B0C0DFFE1");
  EXPECT_EQ(services[0].m_Characteristics[0].m_nProperties, uint32_t(kDV_GattPropertyNotify));
  EXPECT_EQ(services[0].m_Characteristics[1].m_strHandle, FakeBluez::kWriteChar);
  EXPECT_EQ(services[0].m_Characteristics[1].m_nProperties,
            uint32_t(kDV_GattPropertyWriteWithoutResponse | kDV_GattPropertyWrite));

  const std::string notifyUuid = "00010203-0405-0607-0809-0A0B0C0DFFE1";
  bus.ReadValue(FakeBluez::kNotifyChar);
  EXPECT_TRUE(events.lines.WaitFor(std::string("value ") + FakeBluez::kDevice + " " + notifyUuid + " HI"));
  bus.SetNotify(FakeBluez::kNotifyChar, true);
  ASSERT_TRUE(events.lines.WaitFor(std::string("notifying ") + FakeBluez::kDevice));

  EXPECT_TRUE(bus.WriteValue(FakeBluez::kWriteChar, reinterpret_cast<const uint8_t*>("PING"), 4, true));
  EXPECT_TRUE(events.lines.WaitFor(std::string("value ") + FakeBluez::kDevice + " " + notifyUuid + " OK:PING"));
  EXPECT_TRUE(bus.WriteValue(FakeBluez::kWriteChar, reinterpret_cast<const uint8_t*>("Z"), 1, false));
  const FakeBluez::Journal journal = m_pBluez->GetJournal();
  EXPECT_EQ(journal.written, "PINGZ");
  EXPECT_EQ(journal.writeTypes, (std::vector<std::string>{"command", "request"}));

  // A write to an object that is no characteristic fails.
  EXPECT_FALSE(bus.WriteValue("/org/bluez/hci0/nothing", reinterpret_cast<const uint8_t*>("x"), 1, true));

  bus.CancelConnection(FakeBluez::kDevice);
  EXPECT_TRUE(events.lines.WaitFor(std::string("disconnected ") + FakeBluez::kDevice));
}

// A sink whose value delivery waits, inside the delivery, until the test lets it go.
class HeldRecorder : public LERecorder
{
public:
  void ValueUpdated(const std::string& id, const std::string& uuid, const uint8_t* data, size_t length) override
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bEntered = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bReleased; });
    lock.unlock();
    LERecorder::ValueUpdated(id, uuid, data, length);
    m_bReturned = true;
  }
  bool WaitEntered()
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return m_bEntered; });
  }
  void Release()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bReleased = true;
    m_changed.notify_all();
  }

  std::atomic<bool> m_bReturned{false};

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_bEntered = false;
  bool m_bReleased = false;
};

// The owner of a sink takes it away (SetEvents(nullptr)) before it goes: a delivery in flight on
// the bus's thread ends before SetEvents returns, so the sink is never called once it is gone.
TEST_F(BluezBusTest, SettingTheEventsWaitsForADeliveryInFlight)
{
  HeldRecorder events;
  CDV_BluezLEBus bus;
  bus.SetEvents(&events);
  ASSERT_TRUE(bus.IsAvailable());
  ASSERT_TRUE(bus.StartScan());
  ASSERT_TRUE(events.lines.WaitFor(std::string("found ") + FakeBluez::kDevice + " AA:BB:CC:DD:EE:01 Plotter LE -60"));
  bus.StopScan();
  bus.Connect(FakeBluez::kDevice);
  ASSERT_TRUE(events.lines.WaitFor(std::string("resolved ") + FakeBluez::kDevice));

  bus.ReadValue(FakeBluez::kNotifyChar);
  ASSERT_TRUE(events.WaitEntered());
  std::atomic<bool> returned{false};
  bool deliveryHadEnded = false;
  std::thread owner([&] {
    bus.SetEvents(nullptr);
    deliveryHadEnded = events.m_bReturned.load();
    returned = true;
  });
  // Given half a second, SetEvents must still be waiting for the held delivery.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (!returned && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  events.Release();
  owner.join();
  EXPECT_TRUE(deliveryHadEnded);
  EXPECT_TRUE(events.lines.WaitFor(std::string("value ") + FakeBluez::kDevice +
                                   " 00010203-0405-0607-0809-0A0B0C0DFFE1 HI"));
  bus.CancelConnection(FakeBluez::kDevice);
}

TEST_F(BluezBusTest, ClassicInquiryAndSerialPortChannel)
{
  ClassicRecorder events;
  CDV_BluezClassicBus bus;
  bus.SetEvents(&events);
  ASSERT_TRUE(bus.IsAvailable());
  ASSERT_TRUE(WaitJournal([](const FakeBluez::Journal& j) { return !j.profileUuid.empty(); }));
  EXPECT_EQ(m_pBluez->GetJournal().profileUuid, "00001101-0000-1000-8000-00805f9b34fb");

  ASSERT_TRUE(bus.StartInquiry());
  EXPECT_EQ(m_pBluez->GetJournal().filter, "bredr");
  ASSERT_TRUE(events.lines.WaitFor(std::string("found ") + FakeBluez::kDevice + " Plotter LE AA:BB:CC:DD:EE:01 170,1"));

  EXPECT_TRUE(bus.OpenConnection(FakeBluez::kDevice));
  EXPECT_FALSE(bus.OpenConnection("/org/bluez/hci0/dev_00_00_00_00_00_09"));
  ASSERT_TRUE(bus.OpenChannel(FakeBluez::kDevice));
  const int peer = m_pBluez->PeerSocket();
  ASSERT_GE(peer, 0);
  EXPECT_TRUE(bus.WriteSync(FakeBluez::kDevice, reinterpret_cast<const uint8_t*>("HELLO"), 5));
  EXPECT_EQ(ReadPeer(peer, 5), "HELLO");
  ASSERT_EQ(write(peer, "ANSWER", 6), 6);
  EXPECT_TRUE(events.lines.WaitFor(std::string("data ") + FakeBluez::kDevice + " ANSWER"));

  bus.CloseChannel(FakeBluez::kDevice);
  EXPECT_TRUE(WaitJournal([](const FakeBluez::Journal& j) { return Called(j, "Device1.DisconnectProfile"); }));
  EXPECT_TRUE(bus.CloseConnection(FakeBluez::kDevice));
  EXPECT_FALSE(bus.WriteSync(FakeBluez::kDevice, reinterpret_cast<const uint8_t*>("x"), 1));

  bus.StopInquiry();
  EXPECT_TRUE(events.lines.WaitFor("complete"));
  EXPECT_TRUE(WaitJournal([](const FakeBluez::Journal& j) { return Called(j, "Adapter1.StopDiscovery"); }));
}

// A test program that ends without its destructors (a sanitizer's report stops it at once) must not
// leave its bus behind holding the program's output: CTest reads that output to its end, and would
// wait for ever.
TEST(PrivateBus, AProgramThatEndsAbruptlyLeavesItsOutputClosed)
{
  int out[2] = {-1, -1};
  ASSERT_EQ(pipe(out), 0);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0)
  {
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    auto* bus = new vrimtest::PrivateSystemBus();  // never destroyed: the program ends abruptly
    const char* said = bus->IsUp() ? "up\n" : "down\n";
    (void)!write(STDOUT_FILENO, said, strlen(said));
    _exit(0);
  }
  close(out[1]);
  std::string said;
  bool ended = false;
  pollfd waiting{out[0], POLLIN, 0};
  while (poll(&waiting, 1, 10000) > 0)
  {
    char bytes[256];
    const ssize_t count = read(out[0], bytes, sizeof bytes);
    if (count <= 0)
    {
      ended = count == 0;
      break;
    }
    said.append(bytes, static_cast<size_t>(count));
  }
  close(out[0]);
  waitpid(program, nullptr, 0);
  if (said == "down\n")
    GTEST_SKIP() << "no private message bus could be started";
  EXPECT_EQ(said, "up\n");
  EXPECT_TRUE(ended) << "the program's output was still open 10 s after it ended";
}

}  // namespace

}  // namespace bluez_bus_tests

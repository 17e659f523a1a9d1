// One connection to BlueZ on the system bus, served by its own thread.
//
// The thread owns the sd-bus connection: every bus operation runs on it as a posted task. It
// keeps a copy of BlueZ's object tree (the ObjectManager's objects with the properties of their
// interfaces), updated from the InterfacesAdded, InterfacesRemoved and PropertiesChanged signals,
// that other threads read under the cache lock. It also watches descriptors for reading and runs
// delayed tasks. Handlers run on the thread; they must not wait for the thread themselves.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <systemd/sd-bus.h>

// One property value as far as the Bluetooth code reads them.
struct TDV_BluezValue
{
  std::string m_strText;               // s, o
  int64_t m_nNumber = 0;               // integers, b
  std::vector<std::string> m_Texts;    // as, ao
  std::vector<uint8_t> m_Bytes;        // ay
};

using TDV_BluezProperties = std::map<std::string, TDV_BluezValue>;
using TDV_BluezInterfaces = std::map<std::string, TDV_BluezProperties>;
using TDV_BluezObjects = std::map<std::string, TDV_BluezInterfaces>;

class CDV_BluezConnection
{
public:
  using Task = std::function<void(sd_bus*)>;
  // An object's interface was added or some of its properties changed (names of the changed
  // properties; all of them for an added interface).
  using ChangeHandler =
      std::function<void(const std::string& path, const std::string& interface, const std::vector<std::string>& names)>;
  using ReplyHandler = std::function<void(sd_bus_message* reply)>;

  CDV_BluezConnection();
  ~CDV_BluezConnection();
  CDV_BluezConnection(const CDV_BluezConnection&) = delete;
  CDV_BluezConnection& operator=(const CDV_BluezConnection&) = delete;

  // Opens the system bus, reads BlueZ's objects and starts the thread; `onStart` runs first on
  // the thread. Once; later calls answer whether the first succeeded.
  bool Start(const ChangeHandler& onChange, const Task& onStart);
  bool IsRunning() const { return m_bRunning.load(); }
  bool IsBusThread() const;

  // Runs the task on the thread.
  void Post(Task task);
  void PostAfter(uint64_t milliseconds, Task task);
  // Calls a BlueZ method without waiting; `onReply` (may be empty) gets the reply or null on an
  // error. `append` adds the arguments.
  void CallAsync(const std::string& path, const char* interface, const char* member,
                 const std::function<int(sd_bus_message*)>& append, ReplyHandler onReply);
  // The same from another thread, waiting at most `timeoutMs` for the answer; true when the
  // reply came without error. False at once on the bus thread.
  bool CallAndWait(const std::string& path, const char* interface, const char* member,
                   const std::function<int(sd_bus_message*)>& append, ReplyHandler onReply, uint64_t timeoutMs);

  // Descriptors watched for reading (bus thread only).
  void WatchFd(int fd, std::function<void(int)> onReadable);
  void UnwatchFd(int fd);

  // A copy of the objects; the properties of one interface.
  TDV_BluezObjects GetObjects() const;
  bool GetProperties(const std::string& path, const char* interface, TDV_BluezProperties& properties) const;
  // The path of the first object with the interface, or "".
  std::string FindFirst(const char* interface) const;

  // Reads a variant's value at the message's position.
  static int ReadVariant(sd_bus_message* message, TDV_BluezValue& value);
  // Reads an a{sv} into properties; the names read go to `names` when given.
  static int ReadProperties(sd_bus_message* message, TDV_BluezProperties& properties,
                            std::vector<std::string>* names);
  // Appends an a{sv} with string values.
  static int AppendTextDictionary(sd_bus_message* message, const std::vector<std::pair<std::string, std::string>>& entries);

private:
  void Loop();
  void Wake();
  void RunTasks();
  static int OnSignal(sd_bus_message* message, void* userdata, sd_bus_error* error);
  int HandleSignal(sd_bus_message* message);
  bool LoadObjects();

  sd_bus* m_pBus = nullptr;
  std::thread m_thread;
  std::thread::id m_threadId;
  int m_nWakeFd = -1;
  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bRunning{false};
  bool m_bStarted = false;
  std::mutex m_startMutex;

  std::mutex m_taskMutex;
  std::vector<Task> m_tasks;
  std::multimap<uint64_t, Task> m_timers;   // by due time (steady ms)

  std::map<int, std::function<void(int)>> m_watches;

  mutable std::mutex m_cacheMutex;
  TDV_BluezObjects m_objects;
  ChangeHandler m_onChange;
};

inline constexpr const char* kDV_BluezService = "org.bluez";
inline constexpr const char* kDV_BluezAdapter = "org.bluez.Adapter1";
inline constexpr const char* kDV_BluezDevice = "org.bluez.Device1";
inline constexpr const char* kDV_BluezGattService = "org.bluez.GattService1";
inline constexpr const char* kDV_BluezGattCharacteristic = "org.bluez.GattCharacteristic1";

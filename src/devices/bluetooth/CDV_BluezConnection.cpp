/*
 * Mirrors the BlueZ object tree from the system bus in a mutex-guarded cache and lets other
 * threads make calls to BlueZ. Start subscribes to signals, fills the cache and hands the bus to
 * one thread, whose Loop runs posted tasks, dispatches bus messages and serves watched
 * descriptors. Other threads reach that bus by queueing work with Post, on which CallAsync and
 * CallAndWait are built; an eventfd cuts the poll short. Signals pass through OnSignal and
 * HandleSignal into the cache and then to the change handler, while the getters answer from the
 * cache without a bus call.
 */
#include "devices/bluetooth/CDV_BluezConnection.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <memory>

#include <systemd/sd-bus.h>

namespace {

// Set once by the bus thread before it runs any task, and null on every other thread, so
// IsBusThread needs no lock.
thread_local CDV_BluezConnection* t_current = nullptr;

constexpr const char* kObjectManager = "org.freedesktop.DBus.ObjectManager";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// Uses CLOCK_MONOTONIC because sd_bus_get_timeout reports deadlines on that clock, so Loop can
// compare the two directly. 12 s and 345678901 ns give 12345.
uint64_t SteadyMs()
{
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

// Reads the interfaces of one object: a{sa{sv}}.
int ReadInterfaces(sd_bus_message* message, TDV_BluezInterfaces& interfaces)
{
  int r = sd_bus_message_enter_container(message, 'a', "{sa{sv}}");
  if (r < 0)
    return r;
  // Entering a container yields 0 at the end of the array, which ends the loop, and a negative
  // value on error, which the check after the loop passes on.
  while ((r = sd_bus_message_enter_container(message, 'e', "sa{sv}")) > 0)
  {
    const char* name = nullptr;
    if ((r = sd_bus_message_read_basic(message, 's', &name)) < 0)
      return r;
    if ((r = CDV_BluezConnection::ReadProperties(message, interfaces[name], nullptr)) < 0)
      return r;
    if ((r = sd_bus_message_exit_container(message)) < 0)
      return r;
  }
  if (r < 0)
    return r;
  return sd_bus_message_exit_container(message);
}

// Carries the reply handler through sd-bus as a raw userdata pointer; the slot's destroy callback
// frees it.
struct TDV_PendingReply
{
  CDV_BluezConnection::ReplyHandler handler;
};

int OnReply(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  auto* pending = static_cast<TDV_PendingReply*>(userdata);
  // An error reply reaches the handler as null, the same value CallAsync passes when the call
  // could not be sent, so handlers have one failure case to test.
  if (pending->handler)
    pending->handler(sd_bus_message_is_method_error(message, nullptr) ? nullptr : message);
  return 0;
}

// The call's slot went: after its reply, or with the bus when no reply came.
void DeletePendingReply(void* userdata)
{
  delete static_cast<TDV_PendingReply*>(userdata);
}

} // namespace

CDV_BluezConnection::CDV_BluezConnection() = default;

// Must not run on the bus thread, which cannot join itself. The stop flag is set before Wake so
// that the woken loop sees it, and the bus and the eventfd are released only after the join
// because Loop uses both. Tasks still queued are dropped.
CDV_BluezConnection::~CDV_BluezConnection()
{
  m_bStop = true;
  Wake();
  if (m_thread.joinable())
    m_thread.join();
  if (m_pBus != nullptr)
    sd_bus_flush_close_unref(m_pBus);
  if (m_nWakeFd >= 0)
    close(m_nWakeFd);
}

bool CDV_BluezConnection::IsBusThread() const
{
  return t_current == this;
}

// Only the first call does the work, and its outcome is final: after a failure, later calls return
// false without trying again. onStart runs on the bus thread ahead of the first loop round.
bool CDV_BluezConnection::Start(const ChangeHandler& onChange, const Task& onStart)
{
  std::lock_guard<std::mutex> lock(m_startMutex);
  if (m_bStarted)
    return m_bRunning.load();
  m_bStarted = true;
  if (sd_bus_open_system(&m_pBus) < 0)
  {
    m_pBus = nullptr;
    return false;
  }
  m_onChange = onChange;
  // The matches are installed before the objects are loaded. A change arriving during the load is
  // queued by sd-bus and applied by Loop afterwards; in the other order it could fall into the gap
  // and be missed.
  sd_bus_match_signal(m_pBus, nullptr, kDV_BluezService, nullptr, kObjectManager, "InterfacesAdded", &OnSignal, this);
  sd_bus_match_signal(m_pBus, nullptr, kDV_BluezService, nullptr, kObjectManager, "InterfacesRemoved", &OnSignal,
                      this);
  sd_bus_match_signal(m_pBus, nullptr, kDV_BluezService, nullptr, kProperties, "PropertiesChanged", &OnSignal, this);
  if (!LoadObjects())
  {
    sd_bus_flush_close_unref(m_pBus);
    m_pBus = nullptr;
    return false;
  }
  m_nWakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (m_nWakeFd < 0)
    return false;
  // Set before the thread exists, so a CallAndWait made right after Start returns is not turned
  // away while the thread is still starting.
  m_bRunning = true;
  m_thread = std::thread([this, onStart] {
    t_current = this;
    if (onStart)
      onStart(m_pBus);
    Loop();
    m_bRunning = false;
  });
  return true;
}

// Blocks on the calling thread, which is possible because the bus thread does not exist yet. The
// tree is built in a local map and swapped in only when all of it was read. The change handler is
// not called for these initial objects.
bool CDV_BluezConnection::LoadObjects()
{
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int r = sd_bus_call_method(m_pBus, kDV_BluezService, "/", kObjectManager, "GetManagedObjects", &error, &reply, "");
  sd_bus_error_free(&error);
  if (r < 0)
    return false;
  TDV_BluezObjects objects;
  r = sd_bus_message_enter_container(reply, 'a', "{oa{sa{sv}}}");
  while (r >= 0 && (r = sd_bus_message_enter_container(reply, 'e', "oa{sa{sv}}")) > 0)
  {
    const char* path = nullptr;
    if ((r = sd_bus_message_read_basic(reply, 'o', &path)) < 0)
      break;
    // The path is copied into the map key; the pointer itself belongs to the reply and ends with
    // it.
    if ((r = ReadInterfaces(reply, objects[path])) < 0)
      break;
    r = sd_bus_message_exit_container(reply);
  }
  sd_bus_message_unref(reply);
  if (r < 0)
    return false;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  m_objects.swap(objects);
  return true;
}

// Several wakes before the loop reads the eventfd add up in its counter and end one poll. Without
// an eventfd this does nothing, and queued tasks wait for the first RunTasks.
void CDV_BluezConnection::Wake()
{
  if (m_nWakeFd >= 0)
  {
    const uint64_t one = 1;
    (void)!write(m_nWakeFd, &one, sizeof one);
  }
}

void CDV_BluezConnection::Post(Task task)
{
  {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    m_tasks.push_back(std::move(task));
  }
  Wake();
}

// Stores an absolute due time: 250 ms requested at clock 10000 is due at 10250. The wake is needed
// because the loop may be sleeping towards a later deadline and has to work out its timeout again.
void CDV_BluezConnection::PostAfter(uint64_t milliseconds, Task task)
{
  {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    m_timers.emplace(SteadyMs() + milliseconds, std::move(task));
  }
  Wake();
}

// Takes the posted tasks and then the due timers under the lock, but runs them after releasing it,
// so a task may itself call Post or PostAfter. What it posts runs in the next round.
void CDV_BluezConnection::RunTasks()
{
  std::vector<Task> tasks;
  {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    tasks.swap(m_tasks);
    const uint64_t now = SteadyMs();
    while (!m_timers.empty() && m_timers.begin()->first <= now)
    {
      tasks.push_back(std::move(m_timers.begin()->second));
      m_timers.erase(m_timers.begin());
    }
  }
  for (Task& task : tasks)
    task(m_pBus);
}

void CDV_BluezConnection::Loop()
{
  while (!m_bStop)
  {
    RunTasks();
    int r = 0;
    // Each call handles at most one step of bus work, so it repeats until 0 says nothing is left.
    // Sleeping earlier could strand messages sd-bus has already read from the socket, which poll
    // would not report.
    while ((r = sd_bus_process(m_pBus, nullptr)) > 0)
    {
    }
    if (r < 0)
      return;   // the bus connection is gone
    std::vector<pollfd> fds;
    // The order is fixed: index 0 is the eventfd, index 1 the bus, and watched descriptors start
    // at 2, where the dispatch loop below begins. The bus entry needs no check after poll, since
    // the next round calls sd_bus_process anyway.
    fds.push_back({m_nWakeFd, POLLIN, 0});
    const int busEvents = sd_bus_get_events(m_pBus);
    fds.push_back({sd_bus_get_fd(m_pBus), static_cast<short>(busEvents > 0 ? busEvents : POLLIN), 0});
    for (const auto& watch : m_watches)
      fds.push_back({watch.first, POLLIN, 0});
    int timeout = -1;
    uint64_t busTimeout = 0;
    const uint64_t nowMs = SteadyMs();
    if (sd_bus_get_timeout(m_pBus, &busTimeout) > 0 && busTimeout != UINT64_MAX)
    {
      // sd-bus gives an absolute time in microseconds. With 5000900 and nowMs at 4990, dueMs is
      // 5000 and the wait 10 ms; a deadline already past gives 0.
      const uint64_t dueMs = busTimeout / 1000u;
      timeout = dueMs > nowMs ? static_cast<int>(dueMs - nowMs) : 0;
    }
    {
      std::lock_guard<std::mutex> lock(m_taskMutex);
      if (!m_tasks.empty())
        timeout = 0;
      else if (!m_timers.empty())
      {
        const uint64_t due = m_timers.begin()->first;
        const int wait = due > nowMs ? static_cast<int>(due - nowMs) : 0;
        // The nearer deadline wins: a bus timeout of 40 and a timer wait of 15 give 15. A timeout
        // of -1 means no bus deadline, so the timer's wait replaces it.
        timeout = timeout < 0 || wait < timeout ? wait : timeout;
      }
    }
    if (poll(fds.data(), fds.size(), timeout) < 0)
      continue;
    if (fds[0].revents & POLLIN)
    {
      uint64_t count = 0;
      (void)!read(m_nWakeFd, &count, sizeof count);
    }
    for (size_t i = 2; i < fds.size(); ++i)
    {
      // Hang-ups and errors are delivered as well, so a handler must expect its read to fail or to
      // return 0.
      if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
        continue;
      // Looked up again because a handler run earlier in this pass may have removed the watch.
      auto found = m_watches.find(fds[i].fd);
      if (found == m_watches.end())
        continue;
      // Copied because the handler may unwatch its own descriptor, which would destroy the stored
      // function while it is running.
      std::function<void(int)> handler = found->second;
      handler(fds[i].fd);
    }
  }
}

// Loop reads m_watches without a lock, so once the thread runs, watches may be added or removed
// only on it, from a task or a handler. A second watch on the same descriptor replaces the first,
// and closing the descriptor is left to the caller.
void CDV_BluezConnection::WatchFd(int fd, std::function<void(int)> onReadable)
{
  m_watches[fd] = std::move(onReadable);
}

void CDV_BluezConnection::UnwatchFd(int fd)
{
  m_watches.erase(fd);
}

// Returns at once; append and onReply both run later on the bus thread. The path is copied, but
// interface and member are kept as pointers and must outlive the task, as string literals do.
void CDV_BluezConnection::CallAsync(const std::string& path, const char* interface, const char* member,
                                    const std::function<int(sd_bus_message*)>& append, ReplyHandler onReply)
{
  Post([path, interface, member, append, onReply](sd_bus* bus) {
    sd_bus_message* message = nullptr;
    int r = sd_bus_message_new_method_call(bus, &message, kDV_BluezService, path.c_str(), interface, member);
    if (r >= 0 && append)
      r = append(message);
    auto* pending = new TDV_PendingReply{onReply};
    sd_bus_slot* slot = nullptr;
    // A timeout of 0 selects sd-bus's default. The message can be released right after, since the
    // bus holds its own reference.
    if (r >= 0)
      r = sd_bus_call_async(bus, &slot, message, &OnReply, pending, 0);
    sd_bus_message_unref(message);
    if (r >= 0)
    {
      // The bus keeps the slot; the pending record goes with it, whether a reply came or not.
      sd_bus_slot_set_destroy_callback(slot, &DeletePendingReply);
      // A floating slot belongs to the bus, so dropping our reference does not cancel the call.
      sd_bus_slot_set_floating(slot, 1);
      sd_bus_slot_unref(slot);
    }
    else
    {
      if (pending->handler)
        pending->handler(nullptr);
      delete pending;
    }
  });
}

// Refuses to run on the bus thread, because the reply is dispatched there and waiting would block
// it. False covers an error reply, a failed send and a timeout; after a timeout the call may still
// take effect, and append or onReply may still run, so neither may refer to the caller's locals.
bool CDV_BluezConnection::CallAndWait(const std::string& path, const char* interface, const char* member,
                                      const std::function<int(sd_bus_message*)>& append, ReplyHandler onReply,
                                      uint64_t timeoutMs)
{
  if (IsBusThread() || !IsRunning())
    return false;
  struct State
  {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool ok = false;
  };
  // Shared with the reply lambda so that a reply arriving after the timeout still finds a live
  // mutex and condition variable.
  auto state = std::make_shared<State>();
  CallAsync(path, interface, member, append, [state, onReply](sd_bus_message* reply) {
    // Runs before finished is set, so whatever onReply stored is complete when the caller sees
    // true.
    if (reply != nullptr && onReply)
      onReply(reply);
    std::lock_guard<std::mutex> lock(state->mutex);
    state->finished = true;
    state->ok = reply != nullptr;
    state->done.notify_all();
  });
  std::unique_lock<std::mutex> lock(state->mutex);
  state->done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return state->finished; });
  return state->finished && state->ok;
}

// Returns a full copy, which the caller can walk without holding the cache lock.
TDV_BluezObjects CDV_BluezConnection::GetObjects() const
{
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  return m_objects;
}

// On false, properties is left untouched.
bool CDV_BluezConnection::GetProperties(const std::string& path, const char* interface,
                                        TDV_BluezProperties& properties) const
{
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  auto object = m_objects.find(path);
  if (object == m_objects.end())
    return false;
  auto found = object->second.find(interface);
  if (found == object->second.end())
    return false;
  properties = found->second;
  return true;
}

// Takes the first match in the map's order, and returns an empty string when no object has the
// interface.
std::string CDV_BluezConnection::FindFirst(const char* interface) const
{
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  for (const auto& object : m_objects)
    if (object.second.count(interface) != 0)
      return object.first;
  return {};
}

// Reads one variant into the field that fits its type: text, number, bytes or a list of texts.
// Returns a negative value on failure.
int CDV_BluezConnection::ReadVariant(sd_bus_message* message, TDV_BluezValue& value)
{
  char type = 0;
  const char* contents = nullptr;
  int r = sd_bus_message_peek_type(message, &type, &contents);
  if (r <= 0 || type != 'v' || contents == nullptr)
    return r < 0 ? r : -1;
  if ((r = sd_bus_message_enter_container(message, 'v', contents)) < 0)
    return r;
  const std::string signature = contents;
  value = TDV_BluezValue();
  // Signatures of one character pick a case by that character; longer ones such as "as" become 0
  // and go to default.
  switch (signature.size() == 1 ? signature[0] : 0)
  {
  case 's':
  case 'o':
  case 'g': {
    const char* text = nullptr;
    r = sd_bus_message_read_basic(message, signature[0], &text);
    if (r > 0 && text != nullptr)
      value.m_strText = text;
    break;
  }
  case 'b': {
    // sd-bus stores a boolean through an int pointer, so a bool variable here would be overrun.
    int flag = 0;
    r = sd_bus_message_read_basic(message, 'b', &flag);
    value.m_nNumber = flag != 0;
    break;
  }
  case 'y': {
    uint8_t number = 0;
    r = sd_bus_message_read_basic(message, 'y', &number);
    value.m_nNumber = number;
    break;
  }
  case 'n': {
    int16_t number = 0;
    r = sd_bus_message_read_basic(message, 'n', &number);
    value.m_nNumber = number;
    break;
  }
  case 'q': {
    uint16_t number = 0;
    r = sd_bus_message_read_basic(message, 'q', &number);
    value.m_nNumber = number;
    break;
  }
  case 'i': {
    int32_t number = 0;
    r = sd_bus_message_read_basic(message, 'i', &number);
    value.m_nNumber = number;
    break;
  }
  case 'u': {
    uint32_t number = 0;
    r = sd_bus_message_read_basic(message, 'u', &number);
    value.m_nNumber = number;
    break;
  }
  case 'x':
  case 't': {
    int64_t number = 0;
    r = sd_bus_message_read_basic(message, signature[0], &number);
    value.m_nNumber = number;
    break;
  }
  default:
    if (signature == "ay")
    {
      const void* bytes = nullptr;
      size_t size = 0;
      r = sd_bus_message_read_array(message, 'y', &bytes, &size);
      // The array memory belongs to the message, hence the copy.
      if (r >= 0 && bytes != nullptr)
        value.m_Bytes.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
    }
    else if (signature == "as" || signature == "ao")
    {
      // The element type is the signature without its leading 'a': "ao" gives "o".
      r = sd_bus_message_enter_container(message, 'a', signature.c_str() + 1);
      const char* text = nullptr;
      while (r >= 0 && (r = sd_bus_message_read_basic(message, signature[1], &text)) > 0)
        value.m_Texts.push_back(text);
      if (r >= 0)
        r = sd_bus_message_exit_container(message);
    }
    else
      r = sd_bus_message_skip(message, signature.c_str());
    break;
  }
  if (r < 0)
    return r;
  return sd_bus_message_exit_container(message);
}

// Merges into properties: a key already present gets the new value and others stay. names, if
// given, receives the keys in message order. An error can leave both partly filled, so callers
// that must not show partial data read into a local first.
int CDV_BluezConnection::ReadProperties(sd_bus_message* message, TDV_BluezProperties& properties,
                                        std::vector<std::string>* names)
{
  int r = sd_bus_message_enter_container(message, 'a', "{sv}");
  if (r < 0)
    return r;
  while ((r = sd_bus_message_enter_container(message, 'e', "sv")) > 0)
  {
    const char* key = nullptr;
    if ((r = sd_bus_message_read_basic(message, 's', &key)) < 0)
      return r;
    if ((r = ReadVariant(message, properties[key])) < 0)
      return r;
    if (names != nullptr)
      names->push_back(key);
    if ((r = sd_bus_message_exit_container(message)) < 0)
      return r;
  }
  if (r < 0)
    return r;
  return sd_bus_message_exit_container(message);
}

// Writes an a{sv} whose values are all strings; no entries give an empty dictionary. The first
// error stops further appends and is returned, which suits an append callback of CallAsync.
int CDV_BluezConnection::AppendTextDictionary(sd_bus_message* message,
                                              const std::vector<std::pair<std::string, std::string>>& entries)
{
  int r = sd_bus_message_open_container(message, 'a', "{sv}");
  for (const auto& entry : entries)
  {
    if (r >= 0)
      r = sd_bus_message_append(message, "{sv}", entry.first.c_str(), "s", entry.second.c_str());
  }
  if (r >= 0)
    r = sd_bus_message_close_container(message);
  return r;
}

int CDV_BluezConnection::OnSignal(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  return static_cast<CDV_BluezConnection*>(userdata)->HandleSignal(message);
}

// Runs on the bus thread, from sd_bus_process. Each signal is parsed into locals before the cache
// lock is taken, and the changes to report are gathered meanwhile. Removals update the cache but
// add nothing to that list.
int CDV_BluezConnection::HandleSignal(sd_bus_message* message)
{
  const char* member = sd_bus_message_get_member(message);
  const char* signalPath = sd_bus_message_get_path(message);
  if (member == nullptr || signalPath == nullptr)
    return 0;
  const std::string name = member;
  std::vector<std::pair<std::string, std::pair<std::string, std::vector<std::string>>>> changes;
  if (name == "InterfacesAdded")
  {
    const char* path = nullptr;
    TDV_BluezInterfaces interfaces;
    if (sd_bus_message_read_basic(message, 'o', &path) < 0 || ReadInterfaces(message, interfaces) < 0)
      return 0;
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    for (auto& entry : interfaces)
    {
      std::vector<std::string> names;
      for (const auto& property : entry.second)
        names.push_back(property.first);
      // An interface already cached is merged rather than replaced: new values overwrite old ones
      // and properties not in the signal stay.
      TDV_BluezProperties& target = m_objects[path][entry.first];
      for (auto& property : entry.second)
        target[property.first] = property.second;
      changes.push_back({path, {entry.first, names}});
    }
  }
  else if (name == "InterfacesRemoved")
  {
    const char* path = nullptr;
    if (sd_bus_message_read_basic(message, 'o', &path) < 0)
      return 0;
    std::vector<std::string> removed;
    if (sd_bus_message_enter_container(message, 'a', "s") >= 0)
    {
      const char* interface = nullptr;
      while (sd_bus_message_read_basic(message, 's', &interface) > 0)
        removed.push_back(interface);
    }
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    auto object = m_objects.find(path);
    if (object != m_objects.end())
    {
      for (const std::string& interface : removed)
        object->second.erase(interface);
      // An object whose last interface went is dropped, so GetObjects does not list empty paths.
      if (object->second.empty())
        m_objects.erase(object);
    }
  }
  else if (name == "PropertiesChanged")
  {
    const char* interface = nullptr;
    TDV_BluezProperties properties;
    std::vector<std::string> names;
    if (sd_bus_message_read_basic(message, 's', &interface) < 0 || ReadProperties(message, properties, &names) < 0)
      return 0;
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // The object path comes from the message header here, while the two signals above carry it in
    // their body. An unknown path or interface is created on the spot.
    TDV_BluezProperties& target = m_objects[signalPath][interface];
    for (auto& property : properties)
      target[property.first] = property.second;
    changes.push_back({signalPath, {interface, names}});
  }
  // The handler runs without the cache lock: it reads the cache itself.
  if (m_onChange)
    for (const auto& change : changes)
      m_onChange(change.first, change.second.first, change.second.second);
  return 0;
}

#include "FakeBluez.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace vrimtest {

namespace {

FakeBluez* Self(void* userdata)
{
  return static_cast<FakeBluez*>(userdata);
}

int Getter(sd_bus*, const char* path, const char* interface, const char* property, sd_bus_message* reply,
           void* userdata, sd_bus_error*)
{
  return Self(userdata)->GetProperty(path, interface, property, reply);
}

int AdapterMethod(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  return Self(userdata)->OnAdapterMethod(message, sd_bus_message_get_member(message));
}

int DeviceMethod(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  return Self(userdata)->OnDeviceMethod(message, sd_bus_message_get_member(message));
}

int CharacteristicMethod(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  return Self(userdata)->OnCharacteristicMethod(message, sd_bus_message_get_path(message),
                                                sd_bus_message_get_member(message));
}

int RegisterProfile(sd_bus_message* message, void* userdata, sd_bus_error*)
{
  return Self(userdata)->OnRegisterProfile(message);
}

constexpr uint64_t kChange = SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE;

const sd_bus_vtable kAdapterVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Powered", "b", Getter, 0, kChange),
    SD_BUS_PROPERTY("Address", "s", Getter, 0, kChange),
    SD_BUS_METHOD("StartDiscovery", "", "", AdapterMethod, 0),
    SD_BUS_METHOD("StopDiscovery", "", "", AdapterMethod, 0),
    SD_BUS_METHOD("SetDiscoveryFilter", "a{sv}", "", AdapterMethod, 0),
    SD_BUS_VTABLE_END};

const sd_bus_vtable kProfileManagerVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("RegisterProfile", "osa{sv}", "", RegisterProfile, 0),
    SD_BUS_VTABLE_END};

const sd_bus_vtable kDeviceVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Address", "s", Getter, 0, kChange),
    SD_BUS_PROPERTY("AddressType", "s", Getter, 0, kChange),
    SD_BUS_PROPERTY("Name", "s", Getter, 0, kChange),
    SD_BUS_PROPERTY("RSSI", "n", Getter, 0, kChange),
    SD_BUS_PROPERTY("Connected", "b", Getter, 0, kChange),
    SD_BUS_PROPERTY("ServicesResolved", "b", Getter, 0, kChange),
    SD_BUS_PROPERTY("UUIDs", "as", Getter, 0, kChange),
    SD_BUS_METHOD("Connect", "", "", DeviceMethod, 0),
    SD_BUS_METHOD("Disconnect", "", "", DeviceMethod, 0),
    SD_BUS_METHOD("ConnectProfile", "s", "", DeviceMethod, 0),
    SD_BUS_METHOD("DisconnectProfile", "s", "", DeviceMethod, 0),
    SD_BUS_VTABLE_END};

const sd_bus_vtable kServiceVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("UUID", "s", Getter, 0, kChange),
    SD_BUS_PROPERTY("Device", "o", Getter, 0, kChange),
    SD_BUS_VTABLE_END};

const sd_bus_vtable kCharacteristicVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("UUID", "s", Getter, 0, kChange),
    SD_BUS_PROPERTY("Service", "o", Getter, 0, kChange),
    SD_BUS_PROPERTY("Flags", "as", Getter, 0, kChange),
    SD_BUS_PROPERTY("Value", "ay", Getter, 0, kChange),
    SD_BUS_PROPERTY("Notifying", "b", Getter, 0, kChange),
    SD_BUS_METHOD("ReadValue", "a{sv}", "ay", CharacteristicMethod, 0),
    SD_BUS_METHOD("WriteValue", "aya{sv}", "", CharacteristicMethod, 0),
    SD_BUS_METHOD("StartNotify", "", "", CharacteristicMethod, 0),
    SD_BUS_METHOD("StopNotify", "", "", CharacteristicMethod, 0),
    SD_BUS_VTABLE_END};

int AppendStrings(sd_bus_message* reply, const std::vector<std::string>& texts)
{
  int r = sd_bus_message_open_container(reply, 'a', "s");
  for (const std::string& text : texts)
    if (r >= 0)
      r = sd_bus_message_append(reply, "s", text.c_str());
  return r < 0 ? r : sd_bus_message_close_container(reply);
}

// The text value of `key` in an a{sv} of texts.
std::string ReadOption(sd_bus_message* message, const char* key)
{
  std::string found;
  if (sd_bus_message_enter_container(message, 'a', "{sv}") < 0)
    return found;
  while (sd_bus_message_enter_container(message, 'e', "sv") > 0)
  {
    const char* name = nullptr;
    sd_bus_message_read(message, "s", &name);
    const char* contents = nullptr;
    char type = 0;
    sd_bus_message_peek_type(message, &type, &contents);
    if (name != nullptr && std::string(name) == key && contents != nullptr && std::string(contents) == "s")
    {
      const char* value = nullptr;
      sd_bus_message_read(message, "v", "s", &value);
      found = value != nullptr ? value : "";
    }
    else
      sd_bus_message_skip(message, "v");
    sd_bus_message_exit_container(message);
  }
  sd_bus_message_exit_container(message);
  return found;
}

}  // namespace

// ------------------------------------------------------------------ private bus

PrivateSystemBus::PrivateSystemBus()
{
  const std::string socket = m_Dir.File("bus");
  int fds[2] = {-1, -1};
  if (access("/usr/bin/dbus-daemon", X_OK) != 0 || pipe(fds) != 0)
    return;
  // Everything the child needs is made before the fork: the child only closes and executes.
  const std::string print = "--print-address=" + std::to_string(fds[1]);
  const std::string address = "--address=unix:path=" + socket;
  const pid_t parent = getpid();
  m_nPid = fork();
  if (m_nPid == 0)
  {
    // The bus must not outlive the test program, nor hold its output open: a program that ends
    // without its destructors (a sanitizer's report, a crash) would leave the daemon behind, and
    // whoever reads the program's output (CTest) would wait for it for ever.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
      _exit(127);
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing >= 0)
    {
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
    }
    close(fds[0]);
    execl("/usr/bin/dbus-daemon", "dbus-daemon", "--session", address.c_str(), "--nofork", print.c_str(), nullptr);
    _exit(127);
  }
  close(fds[1]);
  if (m_nPid < 0)
  {
    close(fds[0]);
    return;
  }
  std::string line;
  pollfd waiting{fds[0], POLLIN, 0};
  while (line.find('\n') == std::string::npos && poll(&waiting, 1, 5000) > 0)
  {
    char bytes[256];
    const ssize_t count = read(fds[0], bytes, sizeof bytes);
    if (count <= 0)
      break;
    line.append(bytes, static_cast<size_t>(count));
  }
  close(fds[0]);
  if (line.find('\n') != std::string::npos)
    m_strAddress = line.substr(0, line.find('\n'));
}

PrivateSystemBus::~PrivateSystemBus()
{
  if (m_nPid > 0)
  {
    kill(m_nPid, SIGTERM);
    waitpid(m_nPid, nullptr, 0);
  }
}

// ------------------------------------------------------------------ BlueZ

FakeBluez::FakeBluez(const std::string& address)
{
  if (sd_bus_new(&m_pBus) < 0)
    return;
  sd_bus_set_address(m_pBus, address.c_str());
  sd_bus_set_bus_client(m_pBus, 1);
  if (sd_bus_start(m_pBus) < 0 || sd_bus_request_name(m_pBus, "org.bluez", 0) < 0)
    return;
  sd_bus_add_object_manager(m_pBus, nullptr, "/");
  sd_bus_add_object_vtable(m_pBus, nullptr, kAdapter, "org.bluez.Adapter1", kAdapterVtable, this);
  sd_bus_add_object_vtable(m_pBus, nullptr, "/org/bluez", "org.bluez.ProfileManager1", kProfileManagerVtable, this);
  m_bUp = true;
  m_Thread = std::thread([this] { Loop(); });
}

FakeBluez::~FakeBluez()
{
  m_bStop = true;
  if (m_Thread.joinable())
    m_Thread.join();
  if (m_pBus != nullptr)
    sd_bus_flush_close_unref(m_pBus);
  if (m_nPeerSocket >= 0)
    close(m_nPeerSocket);
}

void FakeBluez::Loop()
{
  while (!m_bStop)
  {
    while (sd_bus_process(m_pBus, nullptr) > 0)
    {
    }
    sd_bus_wait(m_pBus, 20000);
  }
}

void FakeBluez::Record(const std::string& call)
{
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Journal.calls.push_back(call);
}

FakeBluez::Journal FakeBluez::GetJournal()
{
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Journal;
}

int FakeBluez::PeerSocket()
{
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_nPeerSocket;
}

int FakeBluez::GetProperty(const std::string& path, const std::string& interface, const std::string& property,
                           sd_bus_message* reply)
{
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (interface == "org.bluez.Adapter1")
    return property == "Powered" ? sd_bus_message_append(reply, "b", 1)
                                 : sd_bus_message_append(reply, "s", "00:00:00:00:00:01");
  if (interface == "org.bluez.Device1")
  {
    if (property == "Address")
      return sd_bus_message_append(reply, "s", "AA:BB:CC:DD:EE:01");
    if (property == "AddressType")
      return sd_bus_message_append(reply, "s", "public");
    if (property == "Name")
      return sd_bus_message_append(reply, "s", "Plotter LE");
    if (property == "RSSI")
      return sd_bus_message_append(reply, "n", static_cast<int16_t>(-60));
    if (property == "Connected" || property == "ServicesResolved")
      return sd_bus_message_append(reply, "b", m_bConnected ? 1 : 0);
    return AppendStrings(reply, {"00010203-0405-0607-0809-0a0b0c0dffe0"});
  }
  if (interface == "org.bluez.GattService1")
    return property == "UUID" ? sd_bus_message_append(reply, "s", "00010203-0405-0607-0809-0a0b0c0dffe0")
                              : sd_bus_message_append(reply, "o", kDevice);
  const bool notifier = path == kNotifyChar;
  if (property == "UUID")
    return sd_bus_message_append(reply, "s",
                                 notifier ? "00010203-0405-0607-0809-0a0b0c0dffe1" : "00010203-0405-0607-0809-0a0b0c0dffe2");
  if (property == "Service")
    return sd_bus_message_append(reply, "o", kService);
  if (property == "Flags")
    return AppendStrings(reply, notifier ? std::vector<std::string>{"notify"}
                                         : std::vector<std::string>{"write-without-response", "write"});
  if (property == "Value")
    return sd_bus_message_append_array(reply, 'y', notifier ? m_NotifyValue.data() : nullptr,
                                       notifier ? m_NotifyValue.size() : 0);
  return sd_bus_message_append(reply, "b", notifier && m_bNotifying ? 1 : 0);
}

int FakeBluez::OnAdapterMethod(sd_bus_message* message, const std::string& member)
{
  Record("Adapter1." + member);
  if (member == "SetDiscoveryFilter")
  {
    const std::string transport = ReadOption(message, "Transport");
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Journal.filter = transport;
  }
  if (member == "StartDiscovery" && !m_bDeviceAdded)
  {
    m_bDeviceAdded = true;
    sd_bus_add_object_vtable(m_pBus, nullptr, kDevice, "org.bluez.Device1", kDeviceVtable, this);
    sd_bus_emit_object_added(m_pBus, kDevice);
  }
  return sd_bus_reply_method_return(message, "");
}

int FakeBluez::OnDeviceMethod(sd_bus_message* message, const std::string& member)
{
  Record("Device1." + member);
  if (member == "Connect" && !m_bConnected)
  {
    sd_bus_add_object_vtable(m_pBus, nullptr, kService, "org.bluez.GattService1", kServiceVtable, this);
    sd_bus_add_object_vtable(m_pBus, nullptr, kNotifyChar, "org.bluez.GattCharacteristic1", kCharacteristicVtable,
                             this);
    sd_bus_add_object_vtable(m_pBus, nullptr, kWriteChar, "org.bluez.GattCharacteristic1", kCharacteristicVtable,
                             this);
    sd_bus_emit_object_added(m_pBus, kService);
    sd_bus_emit_object_added(m_pBus, kNotifyChar);
    sd_bus_emit_object_added(m_pBus, kWriteChar);
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_bConnected = true;
      m_NotifyValue = {'H', 'I'};
    }
    sd_bus_emit_properties_changed(m_pBus, kDevice, "org.bluez.Device1", "Connected", "ServicesResolved", nullptr);
  }
  else if (member == "Disconnect")
  {
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_bConnected = false;
    }
    sd_bus_emit_properties_changed(m_pBus, kDevice, "org.bluez.Device1", "Connected", nullptr);
  }
  else if (member == "ConnectProfile")
  {
    int pair[2] = {-1, -1};
    std::string owner, path;
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      owner = m_strProfileOwner;
      path = m_strProfilePath;
    }
    if (owner.empty() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
      return sd_bus_reply_method_errorf(message, "org.bluez.Error.Failed", "no profile");
    sd_bus_error error = SD_BUS_ERROR_NULL;
    const int r = sd_bus_call_method(m_pBus, owner.c_str(), path.c_str(), "org.bluez.Profile1", "NewConnection",
                                     &error, nullptr, "oha{sv}", kDevice, pair[0], 0);
    sd_bus_error_free(&error);
    close(pair[0]);
    if (r < 0)
    {
      close(pair[1]);
      return sd_bus_reply_method_errorf(message, "org.bluez.Error.Failed", "refused");
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_nPeerSocket = pair[1];
  }
  return sd_bus_reply_method_return(message, "");
}

int FakeBluez::OnCharacteristicMethod(sd_bus_message* message, const std::string& path, const std::string& member)
{
  Record("GattCharacteristic1." + member);
  if (member == "ReadValue")
  {
    std::vector<uint8_t> value;
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      value = m_NotifyValue;
    }
    sd_bus_message* reply = nullptr;
    sd_bus_message_new_method_return(message, &reply);
    sd_bus_message_append_array(reply, 'y', value.data(), value.size());
    const int r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
  }
  if (member == "WriteValue" && path == kWriteChar)
  {
    const void* bytes = nullptr;
    size_t size = 0;
    sd_bus_message_read_array(message, 'y', &bytes, &size);
    const std::string written(static_cast<const char*>(bytes), size);
    const std::string type = ReadOption(message, "type");
    bool notifying = false;
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_Journal.written += written;
      m_Journal.writeTypes.push_back(type);
      const std::string echo = "OK:" + written;
      m_NotifyValue.assign(echo.begin(), echo.end());
      notifying = m_bNotifying;
    }
    if (notifying)
      sd_bus_emit_properties_changed(m_pBus, kNotifyChar, "org.bluez.GattCharacteristic1", "Value", nullptr);
  }
  if (member == "StartNotify")
  {
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_bNotifying = true;
    }
    sd_bus_emit_properties_changed(m_pBus, path.c_str(), "org.bluez.GattCharacteristic1", "Notifying", nullptr);
  }
  return sd_bus_reply_method_return(message, "");
}

int FakeBluez::OnRegisterProfile(sd_bus_message* message)
{
  const char* path = nullptr;
  const char* uuid = nullptr;
  sd_bus_message_read(message, "os", &path, &uuid);
  Record("ProfileManager1.RegisterProfile");
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_strProfileOwner = sd_bus_message_get_sender(message) != nullptr ? sd_bus_message_get_sender(message) : "";
    m_strProfilePath = path != nullptr ? path : "";
    m_Journal.profileUuid = uuid != nullptr ? uuid : "";
  }
  return sd_bus_reply_method_return(message, "");
}

}  // namespace vrimtest

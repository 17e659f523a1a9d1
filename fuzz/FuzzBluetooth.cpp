// What Bluetooth cutters and the BlueZ daemon send: the first byte picks the receive path.
//   0  the receive buffer of a device or characteristic: appends and takes of sizes the input
//      gives, then a take of the rest
//   1  BlueZ's property answers: an a{sv} (or whatever the input builds instead) of values of
//      every D-Bus type, built into a message and read back as the program reads property
//      dictionaries; the UUID texts among them go through the UUID readers
//   2  a Bluetooth LE machine: its services and characteristics (handles, UUID texts,
//      properties) and the four identifiers of the line settings come from the input; the
//      transport opens, binding its two sides, and the rest arrives as values of the
//      characteristics and is read
//   3  a classic serial-port machine: the rest arrives in pieces and is read
// A virtual clock makes every wait instant.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <systemd/sd-bus.h>

#include "FakeBluetoothBuses.h"
#include "FuzzBytes.h"
#include "devices/bluetooth/CDV_BluetoothLEManager.h"
#include "devices/bluetooth/CDV_BluetoothManager.h"
#include "devices/bluetooth/CDV_BluetoothReceiveBuffer.h"
#include "devices/bluetooth/CDV_BluetoothUuid.h"
#include "devices/bluetooth/CDV_BluezConnection.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetooth.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetoothLE.h"
#include "foundation/CDV_Sleeper.h"

namespace {

// Each step byte chooses by its lowest bit: odd appends a chunk of the input, even takes bytes
// out, so fills and takes interleave as the input likes.
void ReceiveBuffer(FuzzBytes& in)
{
  CDV_BluetoothReceiveBuffer buffer;
  uint8_t out[512];
  while (!in.AtEnd())
  {
    const uint8_t step = in.Byte();
    if (step & 1)
    {
      const std::string chunk = in.Text();
      buffer.Append(reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size());
    }
    else
    {
      // An even step is at most 254, so the largest take is 508 bytes and fits the 512 of out. A
      // step of 0 asks for nothing.
      buffer.Take(out, static_cast<uint64_t>(step) * 2);
    }
  }
  while (buffer.Take(out, sizeof out) > 0)
  {
  }
}

// A bus object that can make messages without a peer: a socket pair's end, never read.
class MessageBus
{
public:
  // After any failure m_pBus is null, which callers must check through Get.
  MessageBus()
  {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
      return;
    // Stored before the bus is set up, so the destructor closes this end even when the set-up
    // fails.
    m_nPeer = ends[1];
    if (sd_bus_new(&m_pBus) < 0 || sd_bus_set_fd(m_pBus, ends[0], ends[0]) < 0 || sd_bus_start(m_pBus) < 0)
    {
      sd_bus_flush_close_unref(m_pBus);
      // Cleared so that the destructor does not release the bus a second time.
      m_pBus = nullptr;
    }
  }
  ~MessageBus()
  {
    // Closes without flushing, since nobody reads the other end.
    if (m_pBus)
      sd_bus_close_unref(m_pBus);
    if (m_nPeer >= 0)
      close(m_nPeer);
  }
  sd_bus* Get() const { return m_pBus; }

private:
  sd_bus* m_pBus = nullptr;
  // -1 means no descriptor, as 0 is a valid one.
  int m_nPeer = -1;
};

// Appends one value of a type the input chooses; containers hold further values (to a depth).
void AppendValue(sd_bus_message* message, FuzzBytes& in, int depth);

// Appends one variant. The signature is fixed when the container opens, so each branch below must
// append exactly one complete value of that type. Together with AppendValue this recurses, and
// depth bounds the nesting.
void AppendVariant(sd_bus_message* message, FuzzBytes& in, int depth)
{
  static const char* const kContents[] = {"s", "o", "g", "b", "y", "n", "q", "i", "u", "x", "t", "d",
                                          "as", "ao", "ay", "a{sv}", "(si)", "v", "ai", "aay"};
  const char* contents = kContents[in.Byte() % (sizeof kContents / sizeof kContents[0])];
  if (sd_bus_message_open_container(message, 'v', contents) < 0)
    return;
  const std::string type = contents;
  const std::string text = in.Text(64);
  // Text and number are drawn for every type, used or not. The small integer types share the
  // number: sd-bus reads as many bytes from its address as the type needs, so on a little-endian
  // machine 0x01020304 appended as 'y' gives 0x04.
  const uint32_t number = in.Word();
  if (type == "s")
    sd_bus_message_append_basic(message, 's', text.c_str());
  else if (type == "o")
    sd_bus_message_append_basic(message, 'o', (text.empty() || text[0] != '/') ? "/org/bluez/hci0" : text.c_str());
  else if (type == "g")
    sd_bus_message_append_basic(message, 'g', "sv");
  else if (type == "d")
  {
    // The signed division gives negative and fractional values: 0xFFFFFFF9 is -7 and becomes -1.0,
    // while 1 becomes about 0.143.
    const double value = static_cast<double>(static_cast<int32_t>(number)) / 7.0;
    sd_bus_message_append_basic(message, 'd', &value);
  }
  else if (type == "x" || type == "t")
  {
    // The first word is the upper half: 1 followed by 2 gives 0x0000000100000002.
    const uint64_t value = (static_cast<uint64_t>(number) << 32) | in.Word();
    sd_bus_message_append_basic(message, type[0], &value);
  }
  else if (type.size() == 1 && type != "v")
    sd_bus_message_append_basic(message, type[0], &number);
  else if (type == "ay")
    sd_bus_message_append_array(message, 'y', text.data(), text.size());
  else if (type == "as" || type == "ao" || type == "ai")
  {
    // Dropping the leading 'a' leaves the element type: "as" opens an array of "s".
    if (sd_bus_message_open_container(message, 'a', type.c_str() + 1) >= 0)
    {
      // Zero to seven elements; an empty array is valid too.
      const int count = in.Byte() % 8;
      for (int i = 0; i < count; ++i)
      {
        // Taken from the input for every element, though only "as" uses it; "ai" repeats one
        // number and "ao" one path.
        const std::string item = in.Text(48);
        if (type == "ai")
          sd_bus_message_append_basic(message, 'i', &number);
        else if (type == "ao")
          sd_bus_message_append_basic(message, 'o', "/org/bluez/hci0/dev_00_11");
        else
          sd_bus_message_append_basic(message, 's', item.c_str());
      }
      sd_bus_message_close_container(message);
    }
  }
  else if (type == "aay")
  {
    if (sd_bus_message_open_container(message, 'a', "ay") >= 0)
    {
      sd_bus_message_append_array(message, 'y', text.data(), text.size());
      sd_bus_message_close_container(message);
    }
  }
  else if (type == "(si)")
  {
    if (sd_bus_message_open_container(message, 'r', "si") >= 0)
    {
      sd_bus_message_append_basic(message, 's', text.c_str());
      sd_bus_message_append_basic(message, 'i', &number);
      sd_bus_message_close_container(message);
    }
  }
  else if (type == "v")
  {
    // At depth 0 a variant holding an empty string ends the nesting, so the container still gets
    // its one value.
    if (depth > 0)
      AppendVariant(message, in, depth - 1);
    else
      sd_bus_message_append(message, "v", "s", "");
  }
  else
  {
    // The depth may reach -1 here, which AppendValue treats like 0 by writing an empty dictionary.
    AppendValue(message, in, depth - 1);
  }
  sd_bus_message_close_container(message);
}

// Appends a dictionary a{sv} of up to 11 entries. Names may repeat, so the reader also meets
// duplicate keys.
void AppendValue(sd_bus_message* message, FuzzBytes& in, int depth)
{
  if (sd_bus_message_open_container(message, 'a', "{sv}") < 0)
    return;
  // With no depth left no byte is consumed and the array stays empty.
  const int count = depth > 0 ? in.Byte() % 12 : 0;
  for (int i = 0; i < count && !in.AtEnd(); ++i)
  {
    if (sd_bus_message_open_container(message, 'e', "sv") < 0)
      break;
    static const char* const kNames[] = {"Name", "Address", "UUIDs", "Value", "Flags", "Service", "Powered",
                                         "Connected", "ServicesResolved", "RSSI", "Device", "Alias"};
    const uint8_t pick = in.Byte();
    // Picks below 200 give a known name, 25 for example "Address" (25 % 12 = 1); the other 56
    // values take any text from the input.
    const std::string name = pick < 200 ? kNames[pick % 12] : in.Text(32);
    sd_bus_message_append_basic(message, 's', name.c_str());
    AppendVariant(message, in, depth);
    sd_bus_message_close_container(message);
  }
  sd_bus_message_close_container(message);
}

void PropertyAnswer(FuzzBytes& in)
{
  // Static, so the socket pair and the bus are made once and serve all later inputs.
  static MessageBus bus;
  if (bus.Get() == nullptr)
    return;
  sd_bus_message* message = nullptr;
  if (sd_bus_message_new_signal(bus.Get(), &message, "/org/bluez/hci0", "org.freedesktop.DBus.Properties",
                                "PropertiesChanged") < 0)
    return;
  // Another value than the dictionary first, now and then: the reader must refuse it.
  const uint8_t shape = in.Byte();
  if (shape % 5 == 0)
    sd_bus_message_append_basic(message, 's', "org.bluez.Device1");
  else if (shape % 5 == 1)
    AppendVariant(message, in, 2);
  AppendValue(message, in, 3);
  // A message can be read only once sealed and rewound. The results of the appends are not checked
  // above; a container left open makes the seal fail, and the reading is skipped.
  if (sd_bus_message_seal(message, 1, 0) >= 0 && sd_bus_message_rewind(message, 1) >= 0)
  {
    // For this shape the leading string is read off first, so the reader starts at the dictionary;
    // after the variant of shape 1 it does not.
    if (shape % 5 == 0)
    {
      const char* interface = nullptr;
      sd_bus_message_read_basic(message, 's', &interface);
    }
    TDV_BluezProperties properties;
    std::vector<std::string> names;
    CDV_BluezConnection::ReadProperties(message, properties, &names);
    // The result of ReadProperties is not consulted: whatever it stored goes through the UUID
    // readers.
    for (const auto& [key, value] : properties)
    {
      BluetoothUuidText(value.m_strText.c_str());
      for (const std::string& text : value.m_Texts)
        CompareBluetoothUuid(BluetoothUuidBytes(text.c_str()), BluetoothUuid16(0xFFE0));
      BluetoothUuidTextOfBytes(value.m_Bytes);
    }
  }
  sd_bus_message_unref(message);
}

bool AcceptLE(CDV_BluetoothLEPeripheral*, void*)
{
  return true;
}

bool AcceptClassic(CDV_BluetoothPeripheral*, void*)
{
  return true;
}

// The stack is declared before the manager and the manager before the transport, because each
// later one holds a pointer to the one before and must be destroyed first.
void LowEnergyMachine(FuzzBytes& in)
{
  vrimtest::FakeLEBus stack;
  CDV_BluetoothLEManager manager(&stack);
  manager.m_pAcceptCallback = &AcceptLE;
  manager.StartScan(false);
  const int services = in.Byte() % 4;
  // At most three services of three characteristics. Handles such as "svc0c1" are unique, whereas
  // the UUID texts come from the input and may repeat or be malformed.
  for (int s = 0; s < services; ++s)
  {
    TDV_GattService service;
    service.m_strHandle = "svc" + std::to_string(s);
    service.m_strUuid = in.Text(48);
    const int characteristics = in.Byte() % 4;
    for (int c = 0; c < characteristics; ++c)
      service.m_Characteristics.push_back({service.m_strHandle + "c" + std::to_string(c), in.Text(48), in.Word()});
    stack.m_Services.push_back(service);
  }
  stack.m_bConfirmNotify = (in.Byte() & 1) != 0;
  TDV_LineSettings settings;
  for (CDV_String& id : settings.m_strLineIds)
    id.Assign(in.Text(48).c_str());
  // Chosen apart from the characteristics, so values may also arrive under a UUID that none of
  // them has.
  const std::string readUuid = in.Text(48);
  // The name must equal the one given to FindAndOpen below.
  stack.m_pEvents->PeripheralDiscovered("dev0", "AA:BB:CC:DD:EE:01", "Plotter LE", -60);
  CDV_VrimDevice_GenericBluetoothLE transport(nullptr, &manager);
  if (!transport.FindAndOpen(0, 0, "Plotter LE"))
    return;
  // A failed open does not end the run: values are still delivered and read, and only the final
  // drain depends on it.
  const bool open = transport.Open(settings);
  char buffer[64];
  uint64_t received = 0;
  while (!in.AtEnd())
  {
    const std::string value = in.Text();
    stack.m_pEvents->ValueUpdated("dev0", readUuid, reinterpret_cast<const uint8_t*>(value.data()), value.size());
    // Asks for 1 to 64 bytes, never none and never more than the buffer holds.
    transport.Read(buffer, 1 + in.Byte() % sizeof buffer, received);
  }
  while (open && transport.Read(buffer, sizeof buffer, received) && received > 0)
  {
  }
  transport.Close();
}

void ClassicMachine(FuzzBytes& in)
{
  vrimtest::FakeClassicBus stack;
  CDV_BluetoothManager manager(&stack);
  manager.m_pAcceptCallback = &AcceptClassic;
  manager.StartScan();
  stack.Report("/dev_a", "Plotter", "00:11:22:33:44:01");
  CDV_VrimDevice_GenericBluetooth transport(nullptr, &manager);
  // Unlike the low-energy path, this one stops when the line does not open.
  if (!transport.FindAndOpen(0, 0, "Plotter") || !transport.Open(TDV_LineSettings()))
    return;
  char buffer[64];
  uint64_t received = 0;
  while (!in.AtEnd())
  {
    stack.Receive("/dev_a", in.Text());
    // A read may ask for less than the piece just received, so data can pile up until the drain
    // below.
    transport.Read(buffer, 1 + in.Byte() % sizeof buffer, received);
  }
  while (transport.Read(buffer, sizeof buffer, received) && received > 0)
  {
  }
  transport.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // The first byte is the selector, so an empty input must leave before data[0] is read.
  if (size == 0)
    return 0;
  FuzzBytes in(data + 1, size - 1);
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  switch (data[0] % 4)
  {
    case 0:
      ReceiveBuffer(in);
      break;
    case 1:
      PropertyAnswer(in);
      break;
    case 2:
      LowEnergyMachine(in);
      break;
    default:
      ClassicMachine(in);
      break;
  }
  // The clock is a local, so its pointer must be withdrawn before the function returns.
  SetSleeper(nullptr);
  return 0;
}

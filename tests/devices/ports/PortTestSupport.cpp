/*
 * Stands in for the devices in the port tests. The provider puts itself in every slot, hands out
 * transports that write each search and opening to its journal, and answers from the machines,
 * names and services a test made present. Transports change the provider's journal, miss counts
 * and live count through a reference, so the provider has to outlive them.
 */
#include "devices/ports/PortTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace porttest {

namespace {

// Indexed by slot number, so the order must follow the slot constants. A slot added without a name
// here would leave a null pointer that SlotName passes on.
const char* const kSlotNames[kDV_SlotCount] = {
    "CDC",  "Printer", "PrinterRaw", "ComIO", "Bluetooth", "BluetoothLE", "Ch375",
    "Ftdi", "SiliconLabsCP210", "LocalNetwork", "AirPrint", "Tcp", "Lpt", "Usb",
    "SummaUsb", "MimakiUsb", "IOKit", "LocalServer", "File"};

}  // namespace

const char* SlotName(int slot)
{
  return slot >= 0 && slot < kDV_SlotCount ? kSlotNames[slot] : "?";
}

class RecordingTransport : public CDV_VrimDevice_GenericBase
{
public:
  RecordingTransport(RecordingProvider& owner, int slot, CDV_VrimCutter* cutter)
      : CDV_VrimDevice_GenericBase(cutter), m_Owner(owner), m_nSlot(slot)
  {
    ++m_Owner.m_nLive;
  }
  // Touches the owner, so deleting a transport after its provider is an error.
  ~RecordingTransport() override { --m_Owner.m_nLive; }
  // Journals the attempt before deciding, so misses are recorded too. Text replaces the ids in the
  // journal line, but the lookup still goes by slot and ids: 0x0403 and 0x6001 on the serial slot
  // give "ComIO 0403:6001".
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override
  {
    char line[128];
    if (text && *text)
      snprintf(line, sizeof line, "%s %s", SlotName(m_nSlot), text);
    else
      snprintf(line, sizeof line, "%s %04X:%04X", SlotName(m_nSlot), unsigned(vendorId), unsigned(productId));
    m_Owner.m_Journal.push_back(line);
    std::tuple<int, int, int> key{m_nSlot, int(vendorId), int(productId)};
    auto miss = m_Owner.m_Misses.find(key);
    if (miss != m_Owner.m_Misses.end() && miss->second > 0) {
      // With one miss set, the first search lowers it to 0 and fails; the next falls through to
      // the set of present machines.
      --miss->second;
      return false;
    }
    return m_Owner.m_Present.count(key) > 0;
  }
  bool Open(const TDV_LineSettings& settings) override
  {
    m_LineSettings = settings;
    m_Owner.m_Journal.push_back(std::string("Open ") + SlotName(m_nSlot));
    return true;
  }
  bool Close() override { return true; }
  bool Write(const void*, uint64_t length, uint64_t& written) override
  {
    // Claims the full length without looking at the data.
    written = length;
    return true;
  }
  bool Read(void*, uint64_t, uint64_t& received) override
  {
    received = 0;
    return true;
  }

  RecordingProvider& m_Owner;
  int m_nSlot;
};

RecordingProvider::RecordingProvider()
{
  for (int slot = 0; slot < kDV_SlotCount; ++slot)
    RegisterPortTransportProvider(slot, this);
}

RecordingProvider::~RecordingProvider()
{
  // Takes the pointer out of the slots before this object goes away.
  for (int slot = 0; slot < kDV_SlotCount; ++slot)
    RegisterPortTransportProvider(slot, nullptr);
}

CDV_Device* RecordingProvider::CreateTransport(int slot, CDV_VrimCutter* cutter)
{
  // The caller owns the transport; m_nLive shows whether it was deleted.
  return new RecordingTransport(*this, slot, cutter);
}

bool RecordingProvider::FindByName(int slot, CDV_Device*, CDV_VrimCutter*, const char* name)
{
  m_Journal.push_back(std::string(SlotName(slot)) + " \"" + name + "\"");
  // The name asked for may be part of the known one: "Strandel" would match "Strandel 530BT", but
  // not the other way round.
  for (const auto& [present, known] : m_Names)
    if (present == slot && known.find(name) != std::string::npos)
      return true;
  return false;
}

bool RecordingProvider::ListServices(int slot, CDV_VrimDevicePortList& list)
{
  m_Journal.push_back(SlotName(slot));
  for (const auto& [present, path] : m_Services)
    if (present == slot) {
      auto* record = new CDV_VrimDevicePort(slot == kDV_SlotAirPrint ? kVrimPortAirPrint : kVrimPortLocalNet);
      record->m_Path.Assign(path.c_str());
      list.Add(record);
    }
  // Counts what the list already held as well, so callers should pass an empty one.
  return list.GetCount() > 0;
}

PortLog::PortLog()
{
  m_Log.StartLogFile(CDV_Path(m_Dir.File("log.txt")), true);
}

std::vector<std::string> PortLog::Lines() const
{
  std::vector<std::string> lines;
  std::string text = vrimtest::ReadBytes(m_Dir.File("log.txt"));
  size_t start = 0;
  // Takes complete lines: text after the last newline is left out.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

TestCutter::TestCutter() : m_pSettings(std::make_unique<TestSettings>(this)) {}

TestCutter::~TestCutter() = default;

void TestCutter::Use(int32_t connectionType, int64_t subModel)
{
  m_pSettings->m_nLastConnection = connectionType;
  m_nSubModelIndex = subModel;
}

std::vector<std::string> FailedSearchJournal(CDV_VrimUsb_Base& port, int32_t connectionType, int64_t subModel)
{
  // Registered for this one search. The port outlives this provider, which works because a failed
  // search leaves no transport referring to it.
  RecordingProvider provider;
  TestCutter cutter;
  cutter.Use(connectionType, subModel);
  EXPECT_FALSE(port.FindDevice(&cutter)) << "a search with no machine present found one";
  return provider.m_Journal;
}

}  // namespace porttest

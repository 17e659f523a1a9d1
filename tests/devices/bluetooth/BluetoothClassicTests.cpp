// The classic Bluetooth manager and transport over a stack played by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transport/TransportTestSupport.h"
#include "FakeBluetoothBuses.h"
#include "devices/bluetooth/CDV_BluetoothManager.h"
#include "devices/bluetooth/CDV_BluetoothReceiveBuffer.h"
#include "devices/bluetooth/CDV_VrimDevice_GenericBluetooth.h"

namespace bluetooth_classic_tests {

namespace {

using vrimtest::FakeClassicBus;

struct Seen
{
  int accepted = 0;
  int found = 0;
  int done = 0;
  bool refuse = false;
};

bool Accept(CDV_BluetoothPeripheral*, void* data)
{
  auto* seen = static_cast<Seen*>(data);
  ++seen->accepted;
  return !seen->refuse;
}

void Found(CDV_BluetoothPeripheral*, void* data)
{
  ++static_cast<Seen*>(data)->found;
}

void Done(void* data)
{
  ++static_cast<Seen*>(data)->done;
}

class BluetoothClassicTest : public ::testing::Test
{
protected:
  BluetoothClassicTest() : m_Manager(&m_Bus)
  {
    m_Manager.m_pClientData = &m_Seen;
    m_Manager.m_pAcceptCallback = &Accept;
    m_Manager.m_pFoundCallback = &Found;
    m_Manager.m_pScanDoneCallback = &Done;
    m_Manager.StartScan();
  }

  void ReportThree()
  {
    m_Bus.Report("/dev_a", "Plotter Desk 1", "00:11:22:33:44:01");
    m_Bus.Report("/dev_b", "Plotter Desk 2", "00:11:22:33:44:02");
    m_Bus.Report("/dev_c", "plotter shop", "00:11:22:33:44:03");
  }

  vrimtest::RecordingSleeper m_Sleeper;
  FakeClassicBus m_Bus;
  CDV_BluetoothManager m_Manager;
  Seen m_Seen;
};

TEST_F(BluetoothClassicTest, InquiryEndsWithTheScanDoneCallback)
{
  EXPECT_EQ(m_Bus.m_nInquiries, 1);
  EXPECT_EQ(m_Bus.m_nStops, 1);   // a running inquiry is stopped first
  m_Bus.m_pEvents->InquiryComplete();
  EXPECT_EQ(m_Seen.done, 1);
}

TEST_F(BluetoothClassicTest, FindAndOpenTakesTheFirstNameContainingTheFragment)
{
  ReportThree();
  struct Case
  {
    const char* fragment;
    bool found;
    const char* name;
  } cases[] = {
      {"Plotter", true, "Plotter Desk 1"},
      {"Desk 2", true, "Plotter Desk 2"},
      {"", true, "Plotter Desk 1"},
      {"shop", true, "plotter shop"},
      {"PLOTTER", false, ""},
      {"Shop", false, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.fragment);
    CDV_VrimDevice_GenericBluetooth transport(nullptr, &m_Manager);
    EXPECT_EQ(transport.FindAndOpen(0x1234, 0x5678, c.fragment), c.found);
    if (!c.found)
      continue;
    const CDV_VrimDevicePort& port = transport.GetPortRecord();
    EXPECT_EQ(port.m_nType, kVrimPortBluetooth);
    EXPECT_STREQ(port.m_Name.GetBuffer(), c.name);
    EXPECT_EQ(port.m_nPort, 0);
  }
  CDV_VrimDevice_GenericBluetooth transport(nullptr, &m_Manager);
  ASSERT_TRUE(transport.FindByName(nullptr, "Desk 2"));
  EXPECT_STREQ(transport.GetPortRecord().m_Path.GetBuffer(), "00:11:22:33:44:02");
  EXPECT_TRUE(m_Bus.m_Connections.empty());   // finding does not connect
}

TEST_F(BluetoothClassicTest, ADeviceReportedTwiceKeepsOneRecordAndIsAcceptedOnce)
{
  m_Bus.Report("/dev_a", "Plotter", "00:11:22:33:44:01");
  m_Bus.Report("/dev_a", "Plotter", "00:11:22:33:44:01");
  EXPECT_EQ(m_Manager.GetDeviceCount(), 1u);
  EXPECT_EQ(m_Seen.accepted, 1);
  EXPECT_EQ(m_Seen.found, 2);
  CDV_BluetoothPeripheral* record = m_Manager.GetDevice(0);
  EXPECT_STREQ(record->m_strAddressText.GetBuffer(), "00:11:22:33:44:01");
  EXPECT_STREQ(record->m_strIdentifier.GetBuffer(), "00:11:22:33:44:01");
  EXPECT_EQ(record->m_Address[5], 0x55);
}

TEST_F(BluetoothClassicTest, RefusedOrUnwatchedDevicesAreNotListed)
{
  m_Seen.refuse = true;
  m_Bus.Report("/dev_a", "Plotter", "00:11:22:33:44:01");
  EXPECT_EQ(m_Manager.GetDeviceCount(), 0u);
  EXPECT_EQ(m_Seen.found, 0);
  m_Seen.refuse = false;
  m_Manager.m_pFoundCallback = nullptr;
  m_Bus.Report("/dev_b", "Plotter", "00:11:22:33:44:02");
  EXPECT_EQ(m_Manager.GetDeviceCount(), 0u);
  EXPECT_EQ(m_Seen.accepted, 1);
}

TEST(BluetoothReceiveBufferTest, FirstAllocationAndGrowth)
{
  struct Case
  {
    std::vector<uint64_t> chunks;
    uint64_t capacity;
  } cases[] = {
      {{100}, 128},
      {{128}, 128},
      {{129}, 289},
      {{200}, 360},
      {{100, 28}, 128},
      {{100, 50}, 210},      // 128 + 50 + 32
      {{200, 160, 1}, 393},  // 360 + 1 + 32
  };
  for (const Case& c : cases)
  {
    CDV_BluetoothReceiveBuffer buffer;
    uint64_t total = 0;
    for (uint64_t chunk : c.chunks)
    {
      std::vector<uint8_t> bytes(chunk, static_cast<uint8_t>(total));
      ASSERT_TRUE(buffer.Append(bytes.data(), chunk));
      total += chunk;
    }
    EXPECT_EQ(buffer.m_nCapacity, c.capacity);
    EXPECT_EQ(buffer.m_nLength, total);
  }
}

TEST_F(BluetoothClassicTest, ReadingTakesFromTheFrontAndNeverWaits)
{
  m_Bus.Report("/dev_a", "Plotter", "00:11:22:33:44:01");
  CDV_BluetoothPeripheral* record = m_Manager.GetDevice(0);
  char buffer[16] = {};
  uint64_t received = 99;
  EXPECT_TRUE(m_Manager.Read(record, buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);

  m_Bus.Receive("/dev_a", "0123456789");
  m_Bus.Receive("/dev_unknown", "dropped");
  EXPECT_TRUE(m_Manager.Read(record, buffer, 4, received));
  EXPECT_EQ(std::string(buffer, received), "0123");
  EXPECT_EQ(record->m_Receive.m_nLength, 6u);
  EXPECT_TRUE(m_Manager.Read(record, buffer, sizeof buffer, received));
  EXPECT_EQ(std::string(buffer, received), "456789");
  EXPECT_TRUE(m_Manager.Read(record, buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
  EXPECT_FALSE(m_Manager.Read(nullptr, buffer, sizeof buffer, received));
}

TEST_F(BluetoothClassicTest, ConnectTriesTheChannelTenTimesWithPauses)
{
  m_Bus.Report("/dev_a", "Plotter", "00:11:22:33:44:01");
  CDV_BluetoothPeripheral* record = m_Manager.GetDevice(0);

  m_Bus.m_nChannelOpensAt = 3;
  EXPECT_TRUE(m_Manager.Connect(record));
  EXPECT_EQ(m_Sleeper.Pauses(), (std::vector<uint64_t>{500, 500, 500}));

  m_Bus.m_nChannelAttempts = 0;
  m_Bus.m_nChannelOpensAt = 0;
  EXPECT_FALSE(m_Manager.Connect(record));
  EXPECT_EQ(m_Bus.m_nChannelAttempts, 10);
  EXPECT_EQ(m_Sleeper.Pauses().size(), 13u);

  m_Bus.m_nChannelAttempts = 0;
  m_Bus.m_bConnectionOpens = false;
  EXPECT_FALSE(m_Manager.Connect(record));
  EXPECT_EQ(m_Bus.m_nChannelAttempts, 0);
  EXPECT_FALSE(m_Manager.Connect(nullptr));
}

TEST_F(BluetoothClassicTest, TransportOpensWritesInChunksAndReopensAfterClose)
{
  ReportThree();
  CDV_VrimDevice_GenericBluetooth transport(nullptr, &m_Manager);
  uint64_t written = 7;
  EXPECT_FALSE(transport.Write("x", 1, written));   // nothing selected yet
  EXPECT_EQ(written, 0u);
  ASSERT_TRUE(transport.FindAndOpen(0, 0, "Desk 2"));
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  EXPECT_EQ(m_Bus.m_Connections, (std::vector<std::string>{"/dev_b"}));

  std::string data(1100, 'a');
  for (size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<char>('a' + i % 26);
  EXPECT_TRUE(transport.Write(data.data(), data.size(), written));
  EXPECT_EQ(written, 1100u);
  EXPECT_EQ(m_Bus.m_Chunks, (std::vector<size_t>{512, 512, 76}));
  EXPECT_EQ(m_Bus.m_Written, data);

  EXPECT_TRUE(transport.Write("", 0, written));
  EXPECT_EQ(written, 0u);

  // A failing chunk ends the write; the count says how far it got.
  m_Bus.m_Chunks.clear();
  m_Bus.m_nFailChunk = 1;
  transport.Write(data.data(), data.size(), written);
  EXPECT_EQ(written, 512u);
  m_Bus.m_nFailChunk = -1;

  EXPECT_TRUE(transport.Close());
  EXPECT_EQ(m_Bus.m_nChannelCloses, 1);
  EXPECT_FALSE(transport.Write("x", 1, written));
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  EXPECT_EQ(m_Bus.m_Connections.size(), 2u);
}

TEST_F(BluetoothClassicTest, OpenFailsForARecordThatNamesNoListedDevice)
{
  ReportThree();
  CDV_VrimDevicePort saved(kVrimPortBluetooth);
  saved.m_Name.Assign("Plotter Desk 2");
  saved.m_Path.Assign("00:11:22:33:44:09");   // another device of that name
  CDV_VrimDevice_GenericBluetooth transport(nullptr, &m_Manager);
  transport.SetPortRecord(&saved);
  EXPECT_FALSE(transport.Open(TDV_LineSettings()));
  saved.m_Path.Assign("00:11:22:33:44:02");
  transport.SetPortRecord(&saved);
  EXPECT_TRUE(transport.Open(TDV_LineSettings()));
}

TEST(BluetoothPeripheralHolderTest, TheHolderKeepsItsDeviceOnlyOnceItHasAPeer)
{
  CDV_BluetoothPeripheral owner;
  CDV_BluetoothPeripheral_Impl holder(&owner);
  EXPECT_EQ(holder.m_pPeer, nullptr);
  EXPECT_EQ(holder.m_pOwner, &owner);
  // Before the native object exists nothing is stored.
  EXPECT_FALSE(holder.SetDevice("/org/bluez/hci0/dev_00_11_22_33_44_01"));
  EXPECT_EQ(holder.GetDevice(), "");
  EXPECT_FALSE(holder.IsDevice(""));

  EXPECT_TRUE(holder.CreateNativePeripheral());
  CDVNS_BluetoothPeripheral* peer = holder.m_pPeer;
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(peer->m_pCPPBluetoothPeripheral, &owner);
  EXPECT_TRUE(holder.CreateNativePeripheral());
  EXPECT_EQ(holder.m_pPeer, peer);

  EXPECT_FALSE(holder.SetDevice(""));
  EXPECT_TRUE(holder.SetDevice("/org/bluez/hci0/dev_00_11_22_33_44_01"));
  EXPECT_EQ(holder.GetDevice(), "/org/bluez/hci0/dev_00_11_22_33_44_01");
  // Devices compare by their object path.
  const std::string same = std::string("/org/bluez/hci0/dev_00_11_22_33_44_") + "01";
  EXPECT_TRUE(holder.IsDevice(same));
  EXPECT_FALSE(holder.IsDevice("/org/bluez/hci0/dev_00_11_22_33_44_02"));

  // A record makes its native object with itself as the owner.
  EXPECT_EQ(owner.m_pImpl->m_pPeer->m_pCPPBluetoothPeripheral, &owner);
}

TEST(BluetoothManagerInstanceTest, TheProcessWideManagerIsMadeOnce)
{
  CDV_BluetoothManager* first = CDV_BluetoothManager::GetInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CDV_BluetoothManager::GetInstance(), first);
  EXPECT_EQ(first->GetDeviceCount(), 0u);
}

}  // namespace

}  // namespace bluetooth_classic_tests

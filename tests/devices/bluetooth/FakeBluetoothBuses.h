// Bluetooth stacks played by the tests: they record what the managers ask and answer as told;
// the tests call the event operations themselves where the stack would report something.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "devices/bluetooth/internal/CDV_BluetoothBus.h"

namespace vrimtest {

class FakeClassicBus : public CDV_BluetoothClassicBus
{
public:
  void SetEvents(CDV_BluetoothClassicEvents* events) override { m_pEvents = events; }
  bool StartInquiry() override
  {
    ++m_nInquiries;
    return m_bInquiryStarts;
  }
  void StopInquiry() override { ++m_nStops; }
  bool OpenConnection(const std::string& nativeId) override
  {
    m_Connections.push_back(nativeId);
    return m_bConnectionOpens;
  }
  bool OpenChannel(const std::string&) override
  {
    ++m_nChannelAttempts;
    return m_nChannelOpensAt > 0 && m_nChannelAttempts >= m_nChannelOpensAt;
  }
  void CloseChannel(const std::string&) override { ++m_nChannelCloses; }
  bool CloseConnection(const std::string&) override { return true; }
  bool WriteSync(const std::string&, const uint8_t* data, size_t length) override
  {
    if (m_nFailChunk >= 0 && static_cast<int>(m_Chunks.size()) == m_nFailChunk)
      return false;
    m_Chunks.push_back(length);
    m_Written.append(reinterpret_cast<const char*>(data), length);
    return true;
  }

  // Reports a device as the inquiry would.
  void Report(const std::string& nativeId, const std::string& name, const std::string& addressText)
  {
    const uint8_t address[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    m_pEvents->DeviceFound(nativeId, name, address, addressText);
  }
  void Receive(const std::string& nativeId, const std::string& bytes)
  {
    m_pEvents->DataReceived(nativeId, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }

  CDV_BluetoothClassicEvents* m_pEvents = nullptr;
  bool m_bInquiryStarts = true;
  bool m_bConnectionOpens = true;
  int m_nChannelOpensAt = 1;     // the attempt that opens the channel; 0: none does
  int m_nChannelAttempts = 0;
  int m_nChannelCloses = 0;
  int m_nFailChunk = -1;         // the chunk (from 0) whose write fails
  int m_nInquiries = 0;
  int m_nStops = 0;
  std::vector<std::string> m_Connections;
  std::vector<size_t> m_Chunks;
  std::string m_Written;
};

class FakeLEBus : public CDV_BluetoothLEBus
{
public:
  void SetEvents(CDV_BluetoothLEEvents* events) override { m_pEvents = events; }
  bool IsPoweredOn() override { return m_bPowered; }
  bool StartScan() override
  {
    ++m_nScans;
    return true;
  }
  void StopScan() override { ++m_nScanStops; }
  bool IsConnected(const std::string&) override { return false; }
  void Connect(const std::string& nativeId) override
  {
    ++m_nConnects;
    if (m_nConnectAnswer == 1)
      m_pEvents->PeripheralConnected(nativeId);
    else if (m_nConnectAnswer == 2)
      m_pEvents->PeripheralConnectFailed(nativeId);
  }
  void CancelConnection(const std::string&) override { ++m_nCancels; }
  void DiscoverServices(const std::string& nativeId) override
  {
    if (!m_Services.empty())
      m_pEvents->ServicesResolved(nativeId);
  }
  bool GetServices(const std::string&, std::vector<TDV_GattService>& services) override
  {
    services = m_Services;
    return true;
  }
  void ReadValue(const std::string& handle) override { m_Reads.push_back(handle); }
  void SetNotify(const std::string& handle, bool on) override
  {
    m_Notifies.push_back(handle);
    if (on && m_bConfirmNotify)
      m_pEvents->NotificationStateUpdated(m_strPeripheral);
  }
  bool WriteValue(const std::string& handle, const uint8_t* data, size_t length, bool withoutResponse) override
  {
    if (m_nFailWrite >= 0 && static_cast<int>(m_Writes.size()) == m_nFailWrite)
      return false;
    m_Writes.push_back({length, withoutResponse});
    m_strWriteHandle = handle;
    m_Written.append(reinterpret_cast<const char*>(data), length);
    return true;
  }

  // The serial module's service with its write and read characteristics.
  void AddModuleService(uint32_t writeProperties)
  {
    TDV_GattService service;
    service.m_strHandle = "svc0";
    service.m_strUuid = "00010203-0405-0607-0809-0A0B0C0DFFE0";
    service.m_Characteristics.push_back({"char-read", "00010203-0405-0607-0809-0A0B0C0DFFE1", kDV_GattPropertyNotify});
    service.m_Characteristics.push_back({"char-write", "00010203-0405-0607-0809-0A0B0C0DFFE2", writeProperties});
    m_Services.push_back(service);
  }

  CDV_BluetoothLEEvents* m_pEvents = nullptr;
  std::string m_strPeripheral = "dev0";   // the native id notifications are confirmed for
  bool m_bPowered = true;
  int m_nConnectAnswer = 1;               // 0 silence, 1 connected, 2 failed
  bool m_bConfirmNotify = true;
  int m_nFailWrite = -1;
  int m_nScans = 0;
  int m_nScanStops = 0;
  int m_nConnects = 0;
  int m_nCancels = 0;
  std::vector<TDV_GattService> m_Services;
  std::vector<std::string> m_Reads;
  std::vector<std::string> m_Notifies;
  std::vector<std::pair<size_t, bool>> m_Writes;
  std::string m_strWriteHandle;
  std::string m_Written;
};

}  // namespace vrimtest

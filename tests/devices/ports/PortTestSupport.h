// Fixtures of the port-object tests: recording transports registered for every slot, and a
// cutter family with one settings record whose connection type and sub-model the test sets.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "support/TestSupport.h"

namespace porttest {

// The short names of the slots as the attempt journal writes them.
const char* SlotName(int slot);

// Registers itself for every slot. Each transport it makes records its searches in the journal
// ("ComIO 0403:6001", "Bluetooth GALDRO", "LocalNetwork") and finds what the test made present.
class RecordingProvider : public CDV_PortTransportProvider
{
public:
  RecordingProvider();
  ~RecordingProvider() override;
  CDV_Device* CreateTransport(int slot, CDV_VrimCutter* cutter) override;
  bool FindByName(int slot, CDV_Device* transport, CDV_VrimCutter* cutter, const char* name) override;
  bool ListServices(int slot, CDV_VrimDevicePortList& list) override;

  // A machine that a search of that slot finds with these ids.
  void Present(int slot, int vendorId, int productId) { m_Present.insert({slot, vendorId, productId}); }
  // A machine that does not answer the first `misses` searches for it.
  void PresentAfter(int slot, int vendorId, int productId, int misses)
  {
    Present(slot, vendorId, productId);
    m_Misses[{slot, vendorId, productId}] = misses;
  }
  void PresentName(int slot, const std::string& name) { m_Names.insert({slot, name}); }
  void PresentService(int slot, const std::string& path) { m_Services.push_back({slot, path}); }

  std::vector<std::string> m_Journal;
  int m_nLive = 0;  // transports not yet deleted

private:
  std::set<std::tuple<int, int, int>> m_Present;
  std::map<std::tuple<int, int, int>, int> m_Misses;
  std::set<std::pair<int, std::string>> m_Names;
  std::vector<std::pair<int, std::string>> m_Services;
  friend class RecordingTransport;
};

// A log in a temporary folder whose lines the test reads back.
class PortLog
{
public:
  PortLog();
  CDV_TransportLog* Get() { return &m_Log; }
  std::vector<std::string> Lines() const;

private:
  vrimtest::TempDir m_Dir;
  CDV_TransportLog m_Log;
};

class TestSettings : public CDV_VrimCutterSettings
{
public:
  explicit TestSettings(CDV_VrimCutter* cutter) : CDV_VrimCutterSettings(cutter, "Model") {}
};

class TestCutter : public CDV_VrimCutter
{
public:
  TestCutter();
  ~TestCutter() override;
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return m_pSettings.get(); }
  // Sets the connection type and the sub-model index.
  void Use(int32_t connectionType, int64_t subModel = 0);

  std::unique_ptr<TestSettings> m_pSettings;
};

// A search's world: the recording transports, a cutter and the port's log.
struct SearchFixture
{
  RecordingProvider provider;
  TestCutter cutter;
  PortLog log;
};

// What a search that finds no machine tries, in order, for a cutter of the connection type and
// sub-model (a test failure when it finds one after all).
std::vector<std::string> FailedSearchJournal(CDV_VrimUsb_Base& port, int32_t connectionType, int64_t subModel = 0);

// One search of a table: the connection type and sub-model, and what the search tries, in order.
struct SearchCase
{
  int32_t type;
  int64_t subModel;
  std::vector<std::string> journal;
};

// Each case's failed search on a fresh port of the class gives the case's journal.
template <class Port>
void ExpectFailedSearches(const std::vector<SearchCase>& cases)
{
  for (const SearchCase& c : cases)
  {
    Port port;
    EXPECT_EQ(FailedSearchJournal(port, c.type, c.subModel), c.journal) << c.type << " " << c.subModel;
  }
}

}  // namespace porttest

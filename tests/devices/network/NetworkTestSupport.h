// Fixtures of the network tests: a scripted service discovery over one shared "network" of
// named services, loopback peers, a small cutter, and the fixture that installs them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cutters/CDV_VrimCutter.h"
#include "devices/network/internal/CDV_DnsServiceDiscovery.h"
#include "support/TestSupport.h"

namespace nettest {

// The services the scripted discovery knows: a name resolves to its host and port unless it is
// marked silent (then the resolution never answers).
struct FakeNetwork
{
  struct Entry
  {
    std::string type;
    std::string host;
    uint16_t port = 0;
    bool silent = false;
  };
  std::map<std::string, Entry> services;
  std::vector<class FakeDiscovery*> browsers;
  int publishCount = 0;
  int withdrawCount = 0;
  std::string publishedName = "Vrim Test";
  bool refusePublish = false;

  // Adds a service and tells the browsers of its type.
  void Add(const std::string& name, const std::string& type, const std::string& host, uint16_t port,
           bool silent = false);
  void Remove(const std::string& name);
};

FakeNetwork& Network();

class FakeDiscovery : public CDV_DnsServiceDiscovery
{
public:
  ~FakeDiscovery() override;
  bool Publish(const std::string& type, const std::string& name, uint16_t port) override;
  void Withdraw() override;
  bool Browse(const std::string& type) override;
  void StopBrowse() override;
  bool Resolve(const std::string& name, const std::string& type) override;
  void CancelResolve() override;

  void TellAdded(const std::string& name);
  void TellRemoved(const std::string& name);

  std::string m_BrowseType;
  bool m_bPublished = false;
  // Events are posted like the real ones; a destroyed discovery hears nothing more.
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

// A loopback listener on a host (127.0.0.1 unless given) and a port (0: the system picks).
class Listener
{
public:
  explicit Listener(const std::string& host = "127.0.0.1", int port = 0);
  ~Listener();
  bool IsOpen() const { return m_fd >= 0; }
  int Port() const { return m_nPort; }
  // Accepts one connection (at most `waitMs`, running the main queue meanwhile); -1 on none.
  int Accept(int waitMs = 3000);
  // Reads until `count` bytes or the end of the stream, waiting at most `waitMs` for more.
  static std::string Read(int fd, size_t count, int waitMs = 3000);

private:
  int m_fd = -1;
  int m_nPort = 0;
};

// A connected client socket to 127.0.0.1:port, or -1.
int ConnectClient(int port);
bool SendAllBytes(int fd, const std::string& bytes);

// A cutter with a key and sub-model names.
class TestCutter : public CDV_VrimCutter
{
public:
  TestCutter(const char* key, const std::vector<std::string>& models);
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return nullptr; }
};

// Installs the scripted discovery, a private preferences folder (the secret store's fallback)
// and the user's cutter "acme" (models "M1", "M2") in list 0; "other" is only among all
// supported models. Empties the process's servers at the end.
class NetworkFixture : public ::testing::Test
{
protected:
  NetworkFixture();
  ~NetworkFixture() override;

  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  TestCutter m_Acme{"acme", {"M1", "M2"}};
  TestCutter m_Other{"other", {"X"}};
};

// A session document naming the cutter key, with the data blocks in Base64.
std::string SessionDocument(const std::string& key, const std::vector<std::string>& blocks,
                            const std::string& model = "M2");
// "cmd:<word>;<length>;" + payload.
std::string Message(const std::string& word, const std::string& payload);

}  // namespace nettest

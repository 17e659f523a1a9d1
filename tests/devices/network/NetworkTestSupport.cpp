#include "NetworkTestSupport.h"

#include <algorithm>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cutters/CDV_VrimCutterList.h"
#include "devices/network/CDV_LocalNetworkServer.h"
#include "devices/network/CDV_LocalNetworkServers.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_SecretStore.h"

namespace nettest {

FakeNetwork& Network()
{
  static FakeNetwork s_network;
  return s_network;
}

void FakeNetwork::Add(const std::string& name, const std::string& type, const std::string& host, uint16_t port,
                      bool silent)
{
  services[name] = Entry{type, host, port, silent};
  for (FakeDiscovery* browser : browsers)
    if (browser->m_BrowseType == type)
      browser->TellAdded(name);
}

void FakeNetwork::Remove(const std::string& name)
{
  auto found = services.find(name);
  if (found == services.end())
    return;
  const std::string type = found->second.type;
  services.erase(found);
  for (FakeDiscovery* browser : browsers)
    if (browser->m_BrowseType == type)
      browser->TellRemoved(name);
}

FakeDiscovery::~FakeDiscovery()
{
  *m_pAlive = false;
  StopBrowse();
}

bool FakeDiscovery::Publish(const std::string& type, const std::string& name, uint16_t port)
{
  (void)name;
  FakeNetwork& network = Network();
  ++network.publishCount;
  std::shared_ptr<bool> alive = m_pAlive;
  if (network.refusePublish) {
    GetMainQueue().PostAsync([this, alive] {
      if (*alive && m_Events.publishFailed)
        m_Events.publishFailed(-1);
    });
    return true;
  }
  m_bPublished = true;
  // The published service is seen by every browser of the type, the publisher's own included.
  network.Add(network.publishedName, type, "127.0.0.1", port);
  const std::string published = network.publishedName;
  GetMainQueue().PostAsync([this, alive, published] {
    if (*alive && m_Events.published)
      m_Events.published(published);
  });
  return true;
}

void FakeDiscovery::Withdraw()
{
  if (!m_bPublished)
    return;
  m_bPublished = false;
  ++Network().withdrawCount;
  Network().Remove(Network().publishedName);
}

bool FakeDiscovery::Browse(const std::string& type)
{
  StopBrowse();
  m_BrowseType = type;
  Network().browsers.push_back(this);
  for (const auto& [name, entry] : Network().services)
    if (entry.type == type)
      TellAdded(name);
  return true;
}

void FakeDiscovery::StopBrowse()
{
  auto& browsers = Network().browsers;
  browsers.erase(std::remove(browsers.begin(), browsers.end(), this), browsers.end());
  m_BrowseType.clear();
}

void FakeDiscovery::TellAdded(const std::string& name)
{
  std::shared_ptr<bool> alive = m_pAlive;
  GetMainQueue().PostAsync([this, alive, name] {
    if (*alive && m_Events.added)
      m_Events.added(name);
  });
}

void FakeDiscovery::TellRemoved(const std::string& name)
{
  std::shared_ptr<bool> alive = m_pAlive;
  GetMainQueue().PostAsync([this, alive, name] {
    if (*alive && m_Events.removed)
      m_Events.removed(name);
  });
}

bool FakeDiscovery::Resolve(const std::string& name, const std::string& type)
{
  auto found = Network().services.find(name);
  std::shared_ptr<bool> alive = m_pAlive;
  if (found == Network().services.end() || found->second.type != type) {
    GetMainQueue().PostAsync([this, alive, name] {
      if (*alive && m_Events.resolveFailed)
        m_Events.resolveFailed(name);
    });
    return true;
  }
  if (found->second.silent)
    return true;
  const std::string host = found->second.host;
  const uint16_t port = found->second.port;
  GetMainQueue().PostAsync([this, alive, name, host, port] {
    if (*alive && m_Events.resolved)
      m_Events.resolved(name, host, port);
  });
  return true;
}

void FakeDiscovery::CancelResolve() {}

// ------------------------------------------------------------------ sockets

Listener::Listener(const std::string& host, int port)
{
  m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int reuse = 1;
  setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  socklen_t size = sizeof(address);
  if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(m_fd, 4) != 0 ||
      getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(m_fd);
    m_fd = -1;
    return;
  }
  m_nPort = ntohs(address.sin_port);
}

Listener::~Listener()
{
  if (m_fd >= 0)
    close(m_fd);
}

int Listener::Accept(int waitMs)
{
  int fd = -1;
  RunMainQueueFor(
      [&] {
        pollfd wait = {m_fd, POLLIN, 0};
        if (poll(&wait, 1, 0) == 1)
          fd = accept(m_fd, nullptr, nullptr);
        return fd >= 0;
      },
      uint64_t(waitMs));
  return fd;
}

std::string Listener::Read(int fd, size_t count, int waitMs)
{
  std::string text;
  while (text.size() < count) {
    pollfd wait = {fd, POLLIN, 0};
    if (poll(&wait, 1, waitMs) != 1)
      break;
    char buffer[4096];
    const ssize_t got = recv(fd, buffer, std::min(sizeof(buffer), count - text.size()), 0);
    if (got <= 0)
      break;
    text.append(buffer, size_t(got));
  }
  return text;
}

int ConnectClient(int port)
{
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SendAllBytes(int fd, const std::string& bytes)
{
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t sent = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent <= 0)
      return false;
    done += size_t(sent);
  }
  return true;
}

// ------------------------------------------------------------------ cutters and fixture

TestCutter::TestCutter(const char* key, const std::vector<std::string>& models)
{
  m_strKey = key;
  m_strDisplayName = key;
  for (const std::string& model : models)
    m_vecSubModelNames.push_back(new CDV_String(model.c_str()));
}

namespace {

CDV_VrimCutterList* ListOf(int64_t id)
{
  CDV_VrimCutterList* list = GetCutterSelection(id);
  return list ? list : NewCutterList(id);
}

}  // namespace

NetworkFixture::NetworkFixture() : m_Config("XDG_CONFIG_HOME", m_Dir.File("config"))
{
  CDV_PrefsManager::ResetAllForTesting();
  CDV_SecretStore::SetBackend(EDV_SecretBackend::PreferencesOnly);
  Network() = FakeNetwork();
  SetDnsServiceDiscoveryFactory([] { return std::make_unique<FakeDiscovery>(); });
  AddCutter(ListOf(kVrimUserCutterList), &m_Acme);
  AddCutter(ListOf(kVrimSupportedCutterList), &m_Acme);
  AddCutter(ListOf(kVrimSupportedCutterList), &m_Other);
}

NetworkFixture::~NetworkFixture()
{
  GetLocalNetworkServer().Clear();
  SetDnsServiceDiscoveryFactory(nullptr);
  RemoveCutter(GetCutterSelection(kVrimUserCutterList), &m_Acme, false);
  RemoveCutter(GetCutterSelection(kVrimSupportedCutterList), &m_Acme, false);
  RemoveCutter(GetCutterSelection(kVrimSupportedCutterList), &m_Other, false);
  CDV_SecretStore::SetBackend(EDV_SecretBackend::Automatic);
  CDV_PrefsManager::ResetAllForTesting();
}

std::string SessionDocument(const std::string& key, const std::vector<std::string>& blocks, const std::string& model)
{
  std::string text = "<xml version=\"1.0\" encoding=\"UTF-8\">\n<vrim_cut_session>\n<cutter company=\"" + key +
                     "\" model=\"" + model + "\" >\n</cutter>\n";
  for (const std::string& block : blocks)
    text += "<data c=\"" + Base64EncodeToString(block.data(), block.size()) + "\" />\n";
  return text + "</vrim_cut_session>\n</xml>\n";
}

std::string Message(const std::string& word, const std::string& payload)
{
  return "cmd:" + word + ";" + std::to_string(payload.size()) + ";" + payload;
}

}  // namespace nettest

#include "devices/network/internal/CDV_DnsServiceDiscovery.h"

#include <atomic>
#include <map>
#include <mutex>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

#include "foundation/CDV_Platform.h"

CDV_DnsServiceDiscovery::~CDV_DnsServiceDiscovery() = default;

namespace {

std::mutex g_factoryMutex;
TDV_DnsServiceDiscoveryFactory g_factory;

// The avahi client with its poll thread. avahi calls back on that thread with its lock held;
// the main thread takes the lock before it touches avahi objects. Events go to the main queue
// and are dropped there once the object is gone.
class CDV_AvahiServiceDiscovery : public CDV_DnsServiceDiscovery
{
public:
  CDV_AvahiServiceDiscovery() : m_pAlive(std::make_shared<std::atomic<bool>>(true)) {}
  ~CDV_AvahiServiceDiscovery() override
  {
    m_pAlive->store(false);
    if (m_pPoll)
      avahi_threaded_poll_stop(m_pPoll);
    // With the thread stopped the objects can go without the lock.
    if (m_pClient)
      avahi_client_free(m_pClient);  // frees the groups, browsers and resolvers too
    if (m_pPoll)
      avahi_threaded_poll_free(m_pPoll);
  }

  bool Open()
  {
    m_pPoll = avahi_threaded_poll_new();
    if (!m_pPoll)
      return false;
    int error = 0;
    m_pClient = avahi_client_new(avahi_threaded_poll_get(m_pPoll), AvahiClientFlags(0), &ClientCallback, this, &error);
    if (!m_pClient)
      return false;
    return avahi_threaded_poll_start(m_pPoll) == 0;
  }

  bool Publish(const std::string& type, const std::string& name, uint16_t port) override
  {
    Locked lock(m_pPoll);
    RemoveGroup();
    m_PublishType = type;
    m_nPublishPort = port;
    m_PublishName = name;
    if (m_PublishName.empty()) {
      const char* host = avahi_client_get_host_name(m_pClient);
      m_PublishName = host ? host : "Vrim";
    }
    return AddService();
  }

  void Withdraw() override
  {
    Locked lock(m_pPoll);
    RemoveGroup();
  }

  bool Browse(const std::string& type) override
  {
    Locked lock(m_pPoll);
    RemoveBrowser();
    m_pBrowser = avahi_service_browser_new(m_pClient, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, type.c_str(), "local",
                                           AvahiLookupFlags(0), &BrowseCallback, this);
    return m_pBrowser != nullptr;
  }

  void StopBrowse() override
  {
    Locked lock(m_pPoll);
    RemoveBrowser();
  }

  bool Resolve(const std::string& name, const std::string& type) override
  {
    Locked lock(m_pPoll);
    RemoveResolver();
    // The TCP client speaks IPv4: the address asked for is an IPv4 one.
    m_pResolver = avahi_service_resolver_new(m_pClient, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, name.c_str(),
                                             type.c_str(), "local", AVAHI_PROTO_INET, AvahiLookupFlags(0),
                                             &ResolveCallback, this);
    return m_pResolver != nullptr;
  }

  void CancelResolve() override
  {
    Locked lock(m_pPoll);
    RemoveResolver();
  }

private:
  struct Locked
  {
    explicit Locked(AvahiThreadedPoll* poll) : m_pPoll(poll) { avahi_threaded_poll_lock(m_pPoll); }
    ~Locked() { avahi_threaded_poll_unlock(m_pPoll); }
    AvahiThreadedPoll* m_pPoll;
  };

  void Post(std::function<void()> task)
  {
    std::shared_ptr<std::atomic<bool>> alive = m_pAlive;
    GetMainQueue().PostAsync([alive, task = std::move(task)] {
      if (alive->load())
        task();
    });
  }

  bool AddService()
  {
    if (!m_pGroup)
      m_pGroup = avahi_entry_group_new(m_pClient, &GroupCallback, this);
    if (!m_pGroup)
      return false;
    for (int attempt = 0; attempt < 16; ++attempt) {
      const int result = avahi_entry_group_add_service(m_pGroup, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, AvahiPublishFlags(0),
                                                       m_PublishName.c_str(), m_PublishType.c_str(), nullptr, nullptr,
                                                       m_nPublishPort, nullptr);
      if (result == AVAHI_ERR_COLLISION) {
        NextName();
        continue;
      }
      if (result < 0)
        return false;
      return avahi_entry_group_commit(m_pGroup) >= 0;
    }
    return false;
  }

  void NextName()
  {
    char* next = avahi_alternative_service_name(m_PublishName.c_str());
    m_PublishName = next ? next : m_PublishName + " 2";
    avahi_free(next);
  }

  void RemoveGroup()
  {
    if (m_pGroup)
      avahi_entry_group_free(m_pGroup);
    m_pGroup = nullptr;
  }
  void RemoveBrowser()
  {
    if (m_pBrowser)
      avahi_service_browser_free(m_pBrowser);
    m_pBrowser = nullptr;
    m_Seen.clear();
  }
  void RemoveResolver()
  {
    if (m_pResolver)
      avahi_service_resolver_free(m_pResolver);
    m_pResolver = nullptr;
  }

  static void ClientCallback(AvahiClient*, AvahiClientState, void*) {}

  static void GroupCallback(AvahiEntryGroup* group, AvahiEntryGroupState state, void* context)
  {
    auto* self = static_cast<CDV_AvahiServiceDiscovery*>(context);
    if (group != self->m_pGroup && self->m_pGroup != nullptr)
      return;
    if (state == AVAHI_ENTRY_GROUP_ESTABLISHED) {
      const std::string name = self->m_PublishName;
      self->Post([self, name] {
        if (self->m_Events.published)
          self->m_Events.published(name);
      });
    } else if (state == AVAHI_ENTRY_GROUP_COLLISION) {
      self->NextName();
      avahi_entry_group_reset(group);
      if (self->AddService())
        return;
      self->Post([self] {
        if (self->m_Events.publishFailed)
          self->m_Events.publishFailed(AVAHI_ERR_COLLISION);
      });
    } else if (state == AVAHI_ENTRY_GROUP_FAILURE) {
      const int error = avahi_client_errno(self->m_pClient);
      self->Post([self, error] {
        if (self->m_Events.publishFailed)
          self->m_Events.publishFailed(error);
      });
    }
  }

  static void BrowseCallback(AvahiServiceBrowser*, AvahiIfIndex, AvahiProtocol, AvahiBrowserEvent event,
                             const char* name, const char*, const char*, AvahiLookupResultFlags, void* context)
  {
    auto* self = static_cast<CDV_AvahiServiceDiscovery*>(context);
    if (!name)
      return;
    const std::string text = name;
    // One report per interface and protocol: a name counts once while any is left.
    if (event == AVAHI_BROWSER_NEW) {
      if (self->m_Seen[text]++ == 0)
        self->Post([self, text] {
          if (self->m_Events.added)
            self->m_Events.added(text);
        });
    } else if (event == AVAHI_BROWSER_REMOVE) {
      auto found = self->m_Seen.find(text);
      if (found == self->m_Seen.end())
        return;
      if (--found->second == 0) {
        self->m_Seen.erase(found);
        self->Post([self, text] {
          if (self->m_Events.removed)
            self->m_Events.removed(text);
        });
      }
    }
  }

  static void ResolveCallback(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                              const char* name, const char*, const char*, const char*, const AvahiAddress* address,
                              uint16_t port, AvahiStringList*, AvahiLookupResultFlags, void* context)
  {
    auto* self = static_cast<CDV_AvahiServiceDiscovery*>(context);
    if (resolver != self->m_pResolver)
      return;
    const std::string text = name ? name : "";
    if (event == AVAHI_RESOLVER_FOUND && address && address->proto == AVAHI_PROTO_INET) {
      char host[AVAHI_ADDRESS_STR_MAX] = {};
      avahi_address_snprint(host, sizeof(host), address);
      const std::string hostText = host;
      self->Post([self, text, hostText, port] {
        if (self->m_Events.resolved)
          self->m_Events.resolved(text, hostText, port);
      });
    } else {
      self->Post([self, text] {
        if (self->m_Events.resolveFailed)
          self->m_Events.resolveFailed(text);
      });
    }
  }

  std::shared_ptr<std::atomic<bool>> m_pAlive;
  AvahiThreadedPoll* m_pPoll = nullptr;
  AvahiClient* m_pClient = nullptr;
  AvahiEntryGroup* m_pGroup = nullptr;
  AvahiServiceBrowser* m_pBrowser = nullptr;
  AvahiServiceResolver* m_pResolver = nullptr;
  std::string m_PublishType;
  std::string m_PublishName;
  uint16_t m_nPublishPort = 0;
  std::map<std::string, int> m_Seen;
};

// Answers false to everything: the stand-in when no daemon runs.
class CDV_NoServiceDiscovery : public CDV_DnsServiceDiscovery
{
public:
  bool Publish(const std::string&, const std::string&, uint16_t) override { return false; }
  void Withdraw() override {}
  bool Browse(const std::string&) override { return false; }
  void StopBrowse() override {}
  bool Resolve(const std::string&, const std::string&) override { return false; }
  void CancelResolve() override {}
};

void NoClientEvents(AvahiClient*, AvahiClientState, void*) {}

}  // namespace

void SetDnsServiceDiscoveryFactory(TDV_DnsServiceDiscoveryFactory factory)
{
  std::lock_guard<std::mutex> lock(g_factoryMutex);
  g_factory = std::move(factory);
}

std::unique_ptr<CDV_DnsServiceDiscovery> CreateDnsServiceDiscovery()
{
  TDV_DnsServiceDiscoveryFactory factory;
  {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    factory = g_factory;
  }
  if (factory)
    return factory();
  return CreateAvahiServiceDiscovery();
}

std::unique_ptr<CDV_DnsServiceDiscovery> CreateAvahiServiceDiscovery()
{
  auto avahi = std::make_unique<CDV_AvahiServiceDiscovery>();
  if (avahi->Open())
    return avahi;
  return std::make_unique<CDV_NoServiceDiscovery>();
}

bool IsAvahiDaemonRunning()
{
  AvahiThreadedPoll* poll = avahi_threaded_poll_new();
  if (!poll)
    return false;
  int error = 0;
  AvahiClient* client = avahi_client_new(avahi_threaded_poll_get(poll), AvahiClientFlags(0), &NoClientEvents, nullptr, &error);
  const bool running = client != nullptr && avahi_client_get_state(client) == AVAHI_CLIENT_S_RUNNING;
  if (client)
    avahi_client_free(client);
  avahi_threaded_poll_free(poll);
  return running;
}

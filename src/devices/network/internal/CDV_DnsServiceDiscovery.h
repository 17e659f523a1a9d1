// DNS service discovery on the local link: publishing one service, browsing a service type and
// resolving a found service to a numeric IPv4 address and port.
//
// Every event is delivered on the main thread through the main queue. The avahi implementation
// runs avahi's threaded poll and posts what it hears; tests install a scripted implementation
// through the factory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct TDV_DnsServiceEvents
{
  // The service is published under that name (the name asked for, or one the system chose).
  std::function<void(const std::string& name)> published;
  // Publishing failed (a code of the implementation).
  std::function<void(int error)> publishFailed;
  // A service of the browsed type appeared or went away (each name once, whatever the number
  // of interfaces it is seen on).
  std::function<void(const std::string& name)> added;
  std::function<void(const std::string& name)> removed;
  // The resolution under way ended: the numeric address text and the port, or a failure.
  std::function<void(const std::string& name, const std::string& host, uint16_t port)> resolved;
  std::function<void(const std::string& name)> resolveFailed;
};

class CDV_DnsServiceDiscovery
{
public:
  virtual ~CDV_DnsServiceDiscovery();

  void SetEvents(const TDV_DnsServiceEvents& events) { m_Events = events; }
  const TDV_DnsServiceEvents& GetEvents() const { return m_Events; }

  // Publishes a service of the type on the port (an empty name: the host's name); replaces an
  // earlier publication. False when it cannot even be asked for.
  virtual bool Publish(const std::string& type, const std::string& name, uint16_t port) = 0;
  // Withdraws the publication (nothing when there is none).
  virtual void Withdraw() = 0;
  // Browses the type in the domain "local"; replaces an earlier browser.
  virtual bool Browse(const std::string& type) = 0;
  virtual void StopBrowse() = 0;
  // Starts resolving a found service (one at a time: a new one replaces the old).
  virtual bool Resolve(const std::string& name, const std::string& type) = 0;
  virtual void CancelResolve() = 0;

protected:
  TDV_DnsServiceEvents m_Events;
};

using TDV_DnsServiceDiscoveryFactory = std::function<std::unique_ptr<CDV_DnsServiceDiscovery>()>;

// Installs the maker of new discovery objects; an empty one restores the avahi implementation.
void SetDnsServiceDiscoveryFactory(TDV_DnsServiceDiscoveryFactory factory);
std::unique_ptr<CDV_DnsServiceDiscovery> CreateDnsServiceDiscovery();

// The implementation over avahi's client library (a daemon must run for it to work).
std::unique_ptr<CDV_DnsServiceDiscovery> CreateAvahiServiceDiscovery();
// True when an avahi daemon answers a client.
bool IsAvahiDaemonRunning();

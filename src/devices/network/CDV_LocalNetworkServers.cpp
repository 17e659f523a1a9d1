/*
 * Keeps one record of servers for the whole process and fills its entries on demand. Each starter
 * goes through Ensure, which makes a server only when its entry is empty, so repeated calls give
 * back the same one. The receiving server stays idle until a start is asked for, while the other
 * two are told to browse when made.
 */
#include "devices/network/CDV_LocalNetworkServers.h"

CDV_LocalNetworkServers::~CDV_LocalNetworkServers()
{
  Clear();
}

void CDV_LocalNetworkServers::Clear()
{
  for (auto& server : m_pServers)
    server.reset();
}

CDV_LocalNetworkServers& GetLocalNetworkServer()
{
  static CDV_LocalNetworkServers s_servers;
  return s_servers;
}

namespace {

// The server of the entry, made and initialised with the type when missing.
CDV_LocalNetworkServerBonjour* Ensure(CDV_LocalNetworkServers& record, int slot, const char* type, bool& made)
{
  made = false;
  if (!record.m_pServers[slot]) {
    auto server = std::make_unique<CDV_LocalNetworkServerBonjour>();
    // A server whose Init fails is dropped and the entry stays empty, so the next call tries
    // again.
    if (!server->Init(type))
      return nullptr;
    record.m_pServers[slot] = std::move(server);
    made = true;
  }
  return record.m_pServers[slot].get();
}

bool EnsureBrowsing(CDV_LocalNetworkServers& record, int slot, const char* type)
{
  bool made = false;
  CDV_LocalNetworkServerBonjour* server = Ensure(record, slot, type, made);
  if (!server)
    return false;
  // Only a new server is told to browse, and the answer is not passed on: true below means that
  // the server exists.
  if (made)
    server->Browse();
  return true;
}

}  // namespace

bool StartMobileServer(CDV_LocalNetworkServers& record, bool start)
{
  bool made = false;
  CDV_LocalNetworkServerBonjour* server = Ensure(record, kDV_ServerMobile, kDV_MobileServiceType, made);
  if (!server)
    return false;
  return start ? server->Start(nullptr, 2) : true;
}

bool StartSendingServer(CDV_LocalNetworkServers& record)
{
  return EnsureBrowsing(record, kDV_ServerSending, kDV_MobileServiceType);
}

bool StartUsbPrintServer(CDV_LocalNetworkServers& record)
{
  return EnsureBrowsing(record, kDV_ServerUsbPrint, kDV_UsbPrintServiceType);
}

// The process-wide servers of the local network service, four entries each empty until its
// creator runs:
//   0  "_vrimmobile._tcp"   receives cut sessions (the main window, the service window);
//   1  "_vrimmobile._tcp"   sends cut sessions (made by the sending transport's open);
//   2  "_riousbprint._tcp"  finds network print services (made before they are listed);
//   3  "_vrimspl._tcp"      never made.
// Only the receiving server is ever published and listening, and only when asked; the others
// browse. The servers go at program exit.
#pragma once

#include <memory>

#include "devices/network/CDV_LocalNetworkServer.h"

inline constexpr const char* kDV_MobileServiceType = "_vrimmobile._tcp";
inline constexpr const char* kDV_UsbPrintServiceType = "_riousbprint._tcp";
inline constexpr const char* kDV_SpoolServiceType = "_vrimspl._tcp";

enum : int
{
  kDV_ServerMobile = 0,
  kDV_ServerSending = 1,
  kDV_ServerUsbPrint = 2,
  kDV_ServerSpool = 3,
  kDV_ServerCount = 4,
};

struct CDV_LocalNetworkServers
{
  CDV_LocalNetworkServers() = default;
  ~CDV_LocalNetworkServers();
  CDV_LocalNetworkServers(const CDV_LocalNetworkServers&) = delete;
  CDV_LocalNetworkServers& operator=(const CDV_LocalNetworkServers&) = delete;

  CDV_LocalNetworkServerBonjour* Get(int slot) const
  {
    return slot >= 0 && slot < kDV_ServerCount ? m_pServers[slot].get() : nullptr;
  }
  // Deletes every server (the entries become empty).
  void Clear();

  std::unique_ptr<CDV_LocalNetworkServerBonjour> m_pServers[kDV_ServerCount];
};

CDV_LocalNetworkServers& GetLocalNetworkServer();

// Makes the receiving server when it is missing; with `start` starts it (publishes and listens).
// True when the server exists and, with `start`, runs.
bool StartMobileServer(CDV_LocalNetworkServers& record, bool start);
// Makes the sending server when it is missing and lets it browse; true when it exists.
bool StartSendingServer(CDV_LocalNetworkServers& record);
// Makes the print-service server when it is missing and lets it browse; true when it exists.
bool StartUsbPrintServer(CDV_LocalNetworkServers& record);

// What the main window does with the local network cut service: it owns one receiver, which
// makes the receiving server, feeds the received bytes to the command reader and decides about
// each command.
//
// The service is off unless asked for, a password is required by default, and the service does
// not start while a password is required but none is set. A peer that must authenticate does so
// once per connection with a challenge not used before since the service started. A received
// cut runs only on one of the user's own cutters, through the cut runner's remote entry (which
// asks the user first).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "devices/network/CDV_LocalNetworkCommand.h"

class CDV_VrimCutter;
class CDV_LocalNetworkServerBonjour;
struct CDV_VrimRemoteCommands;

// The service's three settings. The password lives in the secret store.
class CDV_LocalNetworkSettings
{
public:
  virtual ~CDV_LocalNetworkSettings();
  virtual bool GetAutoStart() = 0;
  virtual void SetAutoStart(bool on) = 0;
  virtual bool GetRequirePassword() = 0;
  virtual void SetRequirePassword(bool on) = 0;
  // The secret store's entry (empty when none).
  virtual std::string GetPassword();
  virtual bool SetPassword(const std::string& password);
};

// The name of the service password in the secret store.
inline constexpr const char* kDV_ServerPasswordSecret = "server_password";
// The run flags of a cut received from the network.
inline constexpr uint64_t kDV_RemoteCutRunFlags = 0x1000;

// Settings kept in memory: auto-start off and a password required until changed.
class CDV_LocalNetworkMemorySettings : public CDV_LocalNetworkSettings
{
public:
  bool GetAutoStart() override { return m_bAutoStart; }
  void SetAutoStart(bool on) override { m_bAutoStart = on; }
  bool GetRequirePassword() override { return m_bRequirePassword; }
  void SetRequirePassword(bool on) override { m_bRequirePassword = on; }

  bool m_bAutoStart = false;
  bool m_bRequirePassword = true;
};

// The cut runner's remote entry: the cutter, the commands (kept alive by the receiver while the
// run may use them), the run flags and the peer's address; true when the run started.
using TDV_RemoteCutStarter =
    std::function<bool(CDV_VrimCutter* cutter, CDV_VrimRemoteCommands* commands, uint64_t flags, const char* peer)>;

class CDV_VrimLocalNetworkReceiver
{
public:
  explicit CDV_VrimLocalNetworkReceiver(CDV_LocalNetworkSettings* settings);
  ~CDV_VrimLocalNetworkReceiver();
  CDV_VrimLocalNetworkReceiver(const CDV_VrimLocalNetworkReceiver&) = delete;
  CDV_VrimLocalNetworkReceiver& operator=(const CDV_VrimLocalNetworkReceiver&) = delete;

  void SetRemoteCutStarter(TDV_RemoteCutStarter starter) { m_StartRemoteCutJob = std::move(starter); }
  void SetOwner(void* owner) { m_pOwner = owner; }
  CDV_LocalNetworkSettings* GetSettings() const { return m_pSettings; }

  // Makes the receiving server when missing and attaches to it; with `start` starts it.
  bool StartLocalNetworkService(bool start);
  // Starts (or restarts) the service; false when a password is required and none is set, or
  // when the server does not start.
  bool StartService();
  bool StopService();
  bool ServiceExists() const;
  bool IsServiceRunning() const;

  // Decides about one received command; true when it was acted on.
  bool HandleLocalNetworkCommand(CDV_VrimLocalNetworkCommand* command);

  CDV_LocalNetworkCommandReader& GetReader() { return m_Reader; }
  bool IsAuthenticated() const { return m_bAuthenticated; }
  // The commands of the last accepted cut (null before one).
  CDV_VrimRemoteCommands* GetRunningCommands() const { return m_pRunning.get(); }

private:
  CDV_LocalNetworkServerBonjour* GetServer() const;
  void Attach();
  bool HandleAuth(CDV_VrimLocalNetworkCommand_Auth& command);
  bool HandleCutJob(CDV_VrimLocalNetworkCommand_CutJob& command);

  static void OnConnected(void* context);
  static void OnLostConnection(void* context);
  static void OnData(const uint8_t* bytes, uint64_t length, void* context);
  static bool OnCommand(CDV_VrimLocalNetworkCommand* command, void* context);

  CDV_LocalNetworkSettings* m_pSettings;
  CDV_LocalNetworkCommandReader m_Reader;
  TDV_RemoteCutStarter m_StartRemoteCutJob;
  void* m_pOwner = nullptr;
  bool m_bAuthenticated = false;
  std::set<uint32_t> m_UsedChallenges;
  std::unique_ptr<CDV_VrimRemoteCommands> m_pRunning;
};

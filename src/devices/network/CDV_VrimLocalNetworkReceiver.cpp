/*
 * Takes cut jobs from a network peer and starts them. Attach puts the static callbacks on the
 * receiving server, with this object as their context; arriving bytes go to the reader, whose
 * handler passes finished commands to HandleLocalNetworkCommand. A verified authentication command
 * sets a flag that cut jobs need when the settings require a password. Starting or stopping the
 * service, a new connection and a lost one clear that flag.
 */
#include "devices/network/CDV_VrimLocalNetworkReceiver.h"

#include "cutters/CDV_VrimCutter.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/network/CDV_LocalNetworkServers.h"
#include "foundation/CDV_SecretStore.h"

CDV_LocalNetworkSettings::~CDV_LocalNetworkSettings() = default;

std::string CDV_LocalNetworkSettings::GetPassword()
{
  std::string password;
  CDV_SecretStore::Lookup(kDV_ServerPasswordSecret, password);
  return password;
}

bool CDV_LocalNetworkSettings::SetPassword(const std::string& password)
{
  // An empty password removes the stored secret instead of storing an empty one.
  if (password.empty())
    return CDV_SecretStore::Remove(kDV_ServerPasswordSecret);
  return CDV_SecretStore::Store(kDV_ServerPasswordSecret, password);
}

CDV_VrimLocalNetworkReceiver::CDV_VrimLocalNetworkReceiver(CDV_LocalNetworkSettings* settings)
    : m_pSettings(settings)
{
  // The servers' record is made first, so that it outlives a receiver kept for the process.
  GetLocalNetworkServer();
  m_Reader.SetHandler(&OnCommand, this);
}

CDV_VrimLocalNetworkReceiver::~CDV_VrimLocalNetworkReceiver()
{
  // The server holds a raw pointer to this object, so the callbacks are withdrawn before it goes.
  // That happens only while the server still points here, because another receiver may have
  // attached itself since.
  if (CDV_LocalNetworkServerBonjour* server = GetServer()) {
    if (server->m_pUserData == this) {
      server->m_pUserData = nullptr;
      server->m_pfnOnConnected = nullptr;
      server->m_pfnOnLostConnection = nullptr;
      server->m_pfnOnDataReceived = nullptr;
    }
  }
}

CDV_LocalNetworkServerBonjour* CDV_VrimLocalNetworkReceiver::GetServer() const
{
  return GetLocalNetworkServer().Get(kDV_ServerMobile);
}

void CDV_VrimLocalNetworkReceiver::Attach()
{
  CDV_LocalNetworkServerBonjour* server = GetServer();
  if (!server)
    return;
  // The server has room for one set of callbacks, so the receiver attached last gets the events.
  server->m_pUserData = this;
  server->m_pfnOnConnected = &OnConnected;
  server->m_pfnOnLostConnection = &OnLostConnection;
  server->m_pfnOnDataReceived = &OnData;
}

bool CDV_VrimLocalNetworkReceiver::StartLocalNetworkService(bool start)
{
  m_Reader.SetHandler(&OnCommand, this);
  // The server is only made here, not started: the callbacks have to be in place before a peer can
  // connect, and StartService checks the password first.
  if (!StartMobileServer(GetLocalNetworkServer(), false))
    return false;
  Attach();
  return start ? StartService() : true;
}

bool CDV_VrimLocalNetworkReceiver::StartService()
{
  CDV_LocalNetworkServerBonjour* server = GetServer();
  if (!server || !m_pSettings)
    return false;
  // A service that requires a password never runs without one.
  if (m_pSettings->GetRequirePassword() && m_pSettings->GetPassword().empty())
    return false;
  Attach();
  // Used challenges are forgotten when the service starts, not when a peer connects, so a
  // reconnecting peer cannot use one again.
  m_UsedChallenges.clear();
  m_bAuthenticated = false;
  return server->Start(m_pOwner, 2);
}

bool CDV_VrimLocalNetworkReceiver::StopService()
{
  CDV_LocalNetworkServerBonjour* server = GetServer();
  if (!server)
    return false;
  m_bAuthenticated = false;
  return server->Stop();
}

bool CDV_VrimLocalNetworkReceiver::ServiceExists() const
{
  return GetServer() != nullptr;
}

bool CDV_VrimLocalNetworkReceiver::IsServiceRunning() const
{
  CDV_LocalNetworkServerBonjour* server = GetServer();
  return server && server->IsRunning();
}

void CDV_VrimLocalNetworkReceiver::OnConnected(void* context)
{
  auto* self = static_cast<CDV_VrimLocalNetworkReceiver*>(context);
  if (!self)
    return;
  // A new peer starts without authentication and without half a message.
  self->m_bAuthenticated = false;
  self->m_Reader.Reset();
}

void CDV_VrimLocalNetworkReceiver::OnLostConnection(void* context)
{
  auto* self = static_cast<CDV_VrimLocalNetworkReceiver*>(context);
  if (self)
    self->m_bAuthenticated = false;
}

void CDV_VrimLocalNetworkReceiver::OnData(const uint8_t* bytes, uint64_t length, void* context)
{
  auto* self = static_cast<CDV_VrimLocalNetworkReceiver*>(context);
  if (self)
    self->m_Reader.Feed(bytes, length);
}

bool CDV_VrimLocalNetworkReceiver::OnCommand(CDV_VrimLocalNetworkCommand* command, void* context)
{
  auto* self = static_cast<CDV_VrimLocalNetworkReceiver*>(context);
  return self && self->HandleLocalNetworkCommand(command);
}

bool CDV_VrimLocalNetworkReceiver::HandleLocalNetworkCommand(CDV_VrimLocalNetworkCommand* command)
{
  if (!command)
    return false;
  // The kind alone decides the cast, so it has to match the real type of the command.
  if (command->m_Kind == kDV_LocalNetworkCommandAuth)
    return HandleAuth(static_cast<CDV_VrimLocalNetworkCommand_Auth&>(*command));
  if (command->m_Kind == kDV_LocalNetworkCommandCutJob)
    return HandleCutJob(static_cast<CDV_VrimLocalNetworkCommand_CutJob&>(*command));
  return false;
}

bool CDV_VrimLocalNetworkReceiver::HandleAuth(CDV_VrimLocalNetworkCommand_Auth& command)
{
  // Without a required password there is nothing to prove: the command is refused, and cut jobs
  // pass without the flag.
  if (!m_pSettings || !m_pSettings->GetRequirePassword())
    return false;
  uint32_t challenge = 0;
  const std::string password = m_pSettings->GetPassword();
  // A challenge heard before since the service started is a replay.
  if (password.empty() || !command.GetChallengeNumber(challenge) || m_UsedChallenges.count(challenge) != 0) {
    // A failed attempt also takes away an authentication gained earlier on the same connection.
    m_bAuthenticated = false;
    return false;
  }
  m_bAuthenticated = command.Verify(password.c_str());
  // Recording the verified challenge is what makes the check above refuse it the second time.
  if (m_bAuthenticated)
    m_UsedChallenges.insert(challenge);
  return m_bAuthenticated;
}

bool CDV_VrimLocalNetworkReceiver::HandleCutJob(CDV_VrimLocalNetworkCommand_CutJob& command)
{
  if (!command.m_pCutter || !m_pSettings || !m_StartRemoteCutJob)
    return false;
  // The flag is tested for each job, so one authentication covers the later jobs of the connection
  // until something clears it.
  if (m_pSettings->GetRequirePassword() && !m_bAuthenticated)
    return false;
  auto commands = std::make_unique<CDV_VrimRemoteCommands>();
  commands->m_pCutter = command.m_pCutter;
  // Each block is copied and becomes one command, so the list does not depend on the received
  // command after this call.
  for (const std::vector<uint8_t>& block : command.m_DataBlocks)
    commands->m_vCommands.emplace_back(block.begin(), block.end());
  // The model is selected before the start so that the run finds it in place; a refused start puts
  // the earlier index back below.
  command.SelectModel();
  CDV_LocalNetworkServerBonjour* server = GetServer();
  const std::string peer = server ? server->GetPeerAddress() : std::string();
  // Until the start is accepted the list belongs to this function, so a refusal deletes it and
  // leaves the list of the earlier run untouched.
  if (!m_StartRemoteCutJob(command.m_pCutter, commands.get(), kDV_RemoteCutRunFlags, peer.c_str())) {
    command.m_pCutter->RestoreSubModelIndex();
    return false;
  }
  // The run reads the commands until it ends; a new run starts only after that.
  m_pRunning = std::move(commands);
  return true;
}

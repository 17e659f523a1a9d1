#include "online/CDV_VrimOnlineSettings.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineAccountSession.h"

namespace {

std::string TrimSettingText(const std::string& text)
{
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos)
    return std::string();
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string& PageAddress(EDV_OnlinePage page)
{
  static std::string s_tutorials, s_support;
  return page == EDV_OnlinePage::Tutorials ? s_tutorials : s_support;
}

std::string& ServerAddress(EDV_OnlineServer server)
{
  static std::string s_addresses[3];
  return s_addresses[static_cast<int>(server)];
}

}  // namespace

const std::string& GetOnlineServerAddress(EDV_OnlineServer server)
{
  return ServerAddress(server);
}

bool SetOnlineServerAddress(EDV_OnlineServer server, const std::string& address)
{
  if (!address.empty() && !CDV_VrimOnlineAccountSession::IsAllowedServerBase(address))
    return false;
  ServerAddress(server) = address;
  return true;
}

const std::string& GetOnlinePageAddress(EDV_OnlinePage page)
{
  return PageAddress(page);
}

bool SetOnlinePageAddress(EDV_OnlinePage page, const std::string& address)
{
  if (!address.empty() && address.rfind("https://", 0) != 0)
    return false;
  PageAddress(page) = address;
  return true;
}

bool LoadOnlineSettings(const char* path)
{
  if (path == nullptr)
    return false;
  std::ifstream file(path);
  if (!file)
    return false;
  std::map<std::string, std::string> values;
  std::string line;
  while (std::getline(file, line))
  {
    const std::string trimmed = TrimSettingText(line);
    if (trimmed.empty() || trimmed[0] == '#')
      continue;
    const size_t equals = trimmed.find('=');
    if (equals == std::string::npos)
      return false;
    values[TrimSettingText(trimmed.substr(0, equals))] = TrimSettingText(trimmed.substr(equals + 1));
  }
  DV_ONLINE_CREDENTIAL_SETTINGS credentials = CDV_VrimOnlineAccountSession::GetCredentialSettings();
  const std::pair<const char*, int64_t*> numbers[] = {
      {"password_addend", &credentials.passwordAddend},
      {"user_addend", &credentials.userAddend},
      {"digest_addend", &credentials.digestAddend},
      {"user_number_offset", &credentials.userNumberOffset}};
  for (const auto& [key, field] : numbers)
  {
    auto it = values.find(key);
    if (it == values.end())
      continue;
    // The whole value must be the number.
    char* end = nullptr;
    const long long value = std::strtoll(it->second.c_str(), &end, 10);
    if (it->second.empty() || end == nullptr || *end != '\0')
      return false;
    *field = value;
  }
  CDV_VrimOnlineAccountSession::SetCredentialSettings(credentials);
  if (auto it = values.find("account_server_0"); it != values.end())
    CDV_VrimOnlineAccount::SetServerBase(0, it->second.c_str());
  if (auto it = values.find("account_server_1"); it != values.end())
    CDV_VrimOnlineAccount::SetServerBase(1, it->second.c_str());
  if (auto it = values.find("order_password"); it != values.end())
    CDV_VrimDownloadManager::SetOrderPassword(it->second.c_str());
  if (auto it = values.find("tutorials_page"); it != values.end())
    SetOnlinePageAddress(EDV_OnlinePage::Tutorials, it->second);
  if (auto it = values.find("support_page"); it != values.end())
    SetOnlinePageAddress(EDV_OnlinePage::Support, it->second);
  const std::pair<const char*, EDV_OnlineServer> servers[] = {{"update_server", EDV_OnlineServer::Update},
                                                              {"updates_page", EDV_OnlineServer::UpdatesPage},
                                                              {"advert_server", EDV_OnlineServer::Advert}};
  for (const auto& [key, server] : servers)
    if (auto it = values.find(key); it != values.end())
      SetOnlineServerAddress(server, it->second);
  return true;
}

bool InstallOnlineSettings(const char* defaultPath)
{
  const char* overridePath = std::getenv("VRIM_ONLINE_SETTINGS");
  return LoadOnlineSettings(overridePath != nullptr && *overridePath != '\0' ? overridePath : defaultPath);
}

#include "online/CDV_VrimOnlineAccount.h"

#include <mutex>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_SecretStore.h"
#include "online/CDV_VrimPublishLoginDialog.h"

namespace {

std::mutex g_serverBaseMutex;
std::string g_serverBase[2];

}  // namespace

CDV_VrimOnlineAccount::CDV_VrimOnlineAccount(int32_t kind)
    : m_nKind(kind), m_pSession(std::make_unique<CDV_VrimOnlineAccountSession>(this))
{
}

CDV_VrimOnlineAccount::~CDV_VrimOnlineAccount()
{
  m_pSession.reset();
}

void CDV_VrimOnlineAccount::SetServerBase(int32_t kind, const char* base)
{
  std::lock_guard<std::mutex> lock(g_serverBaseMutex);
  g_serverBase[kind == 0 ? 0 : 1] = base != nullptr ? base : "";
}

std::string CDV_VrimOnlineAccount::GetServerBaseOfKind(int32_t kind)
{
  std::lock_guard<std::mutex> lock(g_serverBaseMutex);
  return g_serverBase[kind == 0 ? 0 : 1];
}

std::string CDV_VrimOnlineAccount::GetServerBase() const
{
  return GetServerBaseOfKind(m_nKind);
}

std::string CDV_VrimOnlineAccount::GetInstallationId() const
{
  return m_strInstallationId.GetBuffer() != nullptr ? m_strInstallationId.GetBuffer() : "";
}

bool CDV_VrimOnlineAccount::SaveAccountSlot(const char* user, const char* password,
                                            const uint8_t* keySet, size_t length)
{
  // A remembered sign-in lives in the secret store only, never in the preferences file.
  if (user == nullptr || *user == '\0' || password == nullptr || *password == '\0' ||
      keySet == nullptr || length == 0)
  {
    const bool a = CDV_SecretStore::Remove(SlotUserKey());
    const bool b = CDV_SecretStore::Remove(SlotTokenKey());
    const bool c = CDV_SecretStore::Remove(SlotKeySetKey());
    return a && b && c;
  }
  return CDV_SecretStore::Store(SlotUserKey(), user) &&
         CDV_SecretStore::Store(SlotTokenKey(), password) &&
         // The secret store keeps texts: the binary key set goes in as Base64.
         CDV_SecretStore::Store(SlotKeySetKey(), Base64EncodeToString(keySet, length));
}

bool CDV_VrimOnlineAccount::Logout()
{
  m_KeySet.Clear();
  SaveAccountSlot(nullptr, nullptr, nullptr, 0);
  m_pSession->Logout();
  return true;
}

CDV_VrimPublishLoginDialog* CDV_VrimOnlineAccount::CreateLoginDialog(void* mainWindow)
{
  if (m_nKind != 0)
    return new CDV_VrimPublishLoginDialogVrim(mainWindow, this);
  return new CDV_VrimPublishLoginDialog(mainWindow, this);
}

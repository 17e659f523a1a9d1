// One online account of the main window: its kind, the installation identifier its requests
// carry, the user's key set and the session that talks to the account server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CDV_String.h"
#include "online/CDV_VrimDigiKey.h"
#include "online/CDV_VrimOnlineAccountSession.h"

class CDV_VrimPublishLoginDialog;

class CDV_VrimOnlineAccount : public CDV_VrimOnlineAccountLink
{
public:
  explicit CDV_VrimOnlineAccount(int32_t kind);
  ~CDV_VrimOnlineAccount() override;
  CDV_VrimOnlineAccount(const CDV_VrimOnlineAccount&) = delete;
  CDV_VrimOnlineAccount& operator=(const CDV_VrimOnlineAccount&) = delete;

  // Forgets the sign-in: key set, remembered slot and the session's credentials.
  virtual bool Logout();

  // A new sign-in dialog of this account's form (the edition form for kinds other than 0); the
  // caller owns it.
  CDV_VrimPublishLoginDialog* CreateLoginDialog(void* mainWindow);

  // The account server addresses of kind 0 and of every other kind (deployment settings).
  static void SetServerBase(int32_t kind, const char* base);
  static std::string GetServerBaseOfKind(int32_t kind);

  const CDV_String& GetUserName() const { return m_pSession->GetUserName(); }
  const CDV_String& GetPassword() const { return m_pSession->GetPassword(); }
  const CDV_String& GetIdentityText() const { return m_pSession->GetIdentityText(); }
  void SetInstallationId(const char* id) { m_strInstallationId.Assign(id != nullptr ? id : ""); }
  int64_t GetResultCode() const { return m_nResultCode.load(); }
  // The secret-store names of the slot of this account's kind: user name, password, key set.
  const char* SlotUserKey() const { return m_nKind == 0 ? "share_username" : "share_username2"; }
  const char* SlotTokenKey() const { return m_nKind == 0 ? "stoken" : "stoken2"; }
  const char* SlotKeySetKey() const { return m_nKind == 0 ? "user_ds" : "user_ds2"; }

  // The session's view of the account.
  int GetKind() const override { return m_nKind; }
  std::string GetServerBase() const override;
  std::string GetInstallationId() const override;
  bool SaveAccountSlot(const char* user, const char* password, const uint8_t* keySet,
                       size_t length) override;
  bool SetKeyIdentity(const char* identity) override { return m_KeySet.SetIdentity(identity); }
  bool LoadKeySet(const uint8_t* bytes, size_t length, unsigned flags) override
  {
    return m_KeySet.Load(bytes, length, flags);
  }
  bool IsKeySetLoaded() const override { return m_KeySet.IsLoaded(15); }
  CDV_VrimOnlineAccountSession* GetSession() override { return m_pSession.get(); }
  int32_t GetUserNumber() const override { return m_KeySet.GetUserNumber(); }
  bool GetPublicKey(CryptoPP::RSAFunction& key) const override { return m_KeySet.GetPublicKey(key); }
  void SetResultCode(int64_t code) override { m_nResultCode = code; }

  CDV_VrimDigiKey m_KeySet;

private:
  CDV_String m_strInstallationId;
  int32_t m_nKind;
  std::atomic<int64_t> m_nResultCode{0};
  std::unique_ptr<CDV_VrimOnlineAccountSession> m_pSession;
};

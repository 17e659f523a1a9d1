#include "online/CDV_VrimOnlineAccount.h"

#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>
#include <cryptopp/rsa.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_SecretStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

namespace online_account_test {

std::vector<uint8_t> PublicKeyDer(bool x509)
{
  static CryptoPP::InvertibleRSAFunction* privateKey = [] {
    auto* key = new CryptoPP::InvertibleRSAFunction;
    CryptoPP::AutoSeededRandomPool rng;
    key->Initialize(rng, 512);
    return key;
  }();
  CryptoPP::RSAFunction pub(*privateKey);
  CryptoPP::ByteQueue queue;
  if (x509)
    pub.DEREncode(queue);
  else
    pub.DEREncodePublicKey(queue);
  std::vector<uint8_t> out(static_cast<size_t>(queue.MaxRetrievable()));
  queue.Get(out.data(), out.size());
  return out;
}

TEST(DigiKeyTest, RecordLoadsWithEitherKeyForm)
{
  for (bool x509 : {false, true})
  {
    CDV_VrimDigiKey keys;
    EXPECT_FALSE(keys.IsLoaded(15));
    const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(-5, PublicKeyDer(x509));
    ASSERT_TRUE(keys.Load(record.data(), record.size(), 15));
    EXPECT_TRUE(keys.IsLoaded(15));
    EXPECT_EQ(keys.GetUserNumber(), -5);
    EXPECT_STREQ(keys.GetUserIdText().GetBuffer(), "-5");
    CryptoPP::RSAFunction key;
    EXPECT_TRUE(keys.GetPublicKey(key)) << x509;
    keys.Clear();
    EXPECT_FALSE(keys.IsLoaded(15));
    EXPECT_EQ(keys.GetUserNumber(), 0);
    EXPECT_FALSE(keys.GetPublicKey(key));
  }
}

TEST(DigiKeyTest, MalformedRecordsAreRefused)
{
  const std::vector<uint8_t> good = CDV_VrimDigiKey::MakeRecord(9, PublicKeyDer(false));
  std::vector<uint8_t> badMagic = good;
  badMagic[0] = 'X';
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  const std::vector<uint8_t> shorter(good.begin(), good.end() - 1);
  const std::vector<uint8_t> header(good.begin(), good.begin() + 12);
  for (const auto& bytes : {badMagic, longer, shorter, header})
  {
    CDV_VrimDigiKey keys;
    EXPECT_FALSE(keys.Load(bytes.data(), bytes.size(), 15));
    EXPECT_FALSE(keys.IsLoaded(15));
  }
  CDV_VrimDigiKey keys;
  EXPECT_FALSE(keys.Load(nullptr, 20, 15));
  // A record whose key bytes are not a key loads but yields no public key.
  const std::vector<uint8_t> junk = CDV_VrimDigiKey::MakeRecord(9, {1, 2, 3});
  ASSERT_TRUE(keys.Load(junk.data(), junk.size(), 15));
  CryptoPP::RSAFunction key;
  EXPECT_FALSE(keys.GetPublicKey(key));
  EXPECT_FALSE(keys.SetIdentity(""));
  EXPECT_TRUE(keys.SetIdentity("host"));
}

class OnlineAccountTest : public ::testing::Test
{
protected:
  OnlineAccountTest() : m_config("XDG_CONFIG_HOME", m_dir.Str())
  {
    CDV_SecretStore::SetBackend(EDV_SecretBackend::PreferencesOnly);
    CDV_VrimOnlineAccount::SetServerBase(0, m_server.Base().c_str());
    CDV_VrimOnlineAccount::SetServerBase(1, "https://edition.example.com");
  }
  ~OnlineAccountTest() override
  {
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    CDV_VrimOnlineAccount::SetServerBase(1, "");
    CDV_SecretStore::SetBackend(EDV_SecretBackend::Automatic);
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_config;
  vrimtest::LoopbackServer m_server;
};

TEST_F(OnlineAccountTest, KindChoosesServerAndSlot)
{
  CDV_VrimOnlineAccount first(0);
  CDV_VrimOnlineAccount second(1);
  EXPECT_EQ(first.GetServerBase(), m_server.Base());
  EXPECT_EQ(second.GetServerBase(), "https://edition.example.com");
  EXPECT_STREQ(first.SlotTokenKey(), "stoken");
  EXPECT_STREQ(second.SlotTokenKey(), "stoken2");
  EXPECT_STREQ(second.SlotKeySetKey(), "user_ds2");
  EXPECT_TRUE(first.Logout());
  EXPECT_STREQ(first.GetUserName().GetBuffer(), "");
  std::string value;
  EXPECT_FALSE(CDV_SecretStore::Lookup("stoken", value));
}

TEST_F(OnlineAccountTest, RememberedSignInGoesToTheSecretStoreAndLogoutForgetsIt)
{
  const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(321, PublicKeyDer(false));
  vrimtest::ScriptedAnswer answer;
  answer.body.assign(record.begin(), record.end());
  m_server.Script("/account/share/share_login.php", answer);
  CDV_VrimOnlineAccount account(0);
  account.SetInstallationId("INST");
  CDV_VrimOnlineAccountSession::REQUEST_DATA request;
  request.m_bAsynchronous = 0;
  request.m_nRemember = 1;
  ASSERT_TRUE(account.GetSession()->LoginWithCredentials("ann", "secret-pw", "host", &request));
  EXPECT_EQ(request.m_nResult, 0);
  EXPECT_TRUE(account.IsKeySetLoaded());
  EXPECT_EQ(account.GetUserNumber(), 321);
  EXPECT_STREQ(account.m_KeySet.GetIdentity().GetBuffer(), "host");
  EXPECT_TRUE(account.GetSession()->CheckLogin(3));
  std::string value;
  ASSERT_TRUE(CDV_SecretStore::Lookup("stoken", value));
  EXPECT_EQ(value, "secret-pw");
  ASSERT_TRUE(CDV_SecretStore::Lookup("user_ds", value));
  EXPECT_EQ(value, Base64EncodeToString(record.data(), record.size()));
  ASSERT_TRUE(CDV_SecretStore::Lookup("share_username", value));
  EXPECT_EQ(value, "ann");

  EXPECT_TRUE(account.Logout());
  EXPECT_FALSE(account.IsKeySetLoaded());
  EXPECT_FALSE(account.GetSession()->CheckLogin(0));
  EXPECT_STREQ(account.GetPassword().GetBuffer(), "");
  for (const char* key : {"stoken", "user_ds", "share_username"})
    EXPECT_FALSE(CDV_SecretStore::Lookup(key, value)) << key;
}

TEST_F(OnlineAccountTest, CheckLoginWantsAReadableKey)
{
  const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(1, {1, 2, 3, 4, 5});
  vrimtest::ScriptedAnswer answer;
  answer.body.assign(record.begin(), record.end());
  m_server.Script("/account/share/share_login.php", answer);
  CDV_VrimOnlineAccount account(0);
  account.SetInstallationId("INST");
  CDV_VrimOnlineAccountSession::REQUEST_DATA request;
  request.m_bAsynchronous = 0;
  request.m_nRemember = 1;
  ASSERT_TRUE(account.GetSession()->LoginWithCredentials("ann", "pw", "host", &request));
  EXPECT_EQ(request.m_nResult, 0);
  EXPECT_TRUE(account.GetSession()->CheckLogin(2));
  EXPECT_FALSE(account.GetSession()->CheckLogin(1));
  EXPECT_EQ(account.GetSession()->GetLastResult(), 152);
}

}  // namespace online_account_test

#include "online/CDV_VrimOnlineAccountSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

namespace online_account_session_test {

using Request = CDV_VrimOnlineAccountSession::REQUEST_DATA;

class FakeAccount : public CDV_VrimOnlineAccountLink
{
public:
  int GetKind() const override { return 0; }
  std::string GetServerBase() const override { return base; }
  std::string GetInstallationId() const override { return "INST-7"; }
  bool SaveAccountSlot(const char* user, const char* password, const uint8_t* keySet,
                       size_t length) override
  {
    slot = std::string(user) + "|" + password + "|" +
           std::string(reinterpret_cast<const char*>(keySet), length);
    return saveOk;
  }
  bool SetKeyIdentity(const char* text) override
  {
    identity = text != nullptr ? text : "";
    return !identity.empty();
  }
  bool LoadKeySet(const uint8_t* bytes, size_t length, unsigned flags) override
  {
    loaded = std::string(reinterpret_cast<const char*>(bytes), length);
    loadFlags = flags;
    return loadOk;
  }
  bool IsKeySetLoaded() const override { return !loaded.empty() && loadOk; }

  std::string base;
  std::string slot;
  std::string identity;
  std::string loaded;
  unsigned loadFlags = 0;
  bool saveOk = true;
  bool loadOk = true;
};

class OnlineAccountSessionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DV_ONLINE_CREDENTIAL_SETTINGS settings;
    settings.passwordAddend = 11;
    settings.userAddend = 22;
    settings.digestAddend = 33;
    settings.userNumberOffset = 1000;
    CDV_VrimOnlineAccountSession::SetCredentialSettings(settings);
    m_account.base = m_server.Base();
  }

  // Signs in on the calling thread against a scripted answer.
  int64_t SyncLogin(const std::string& answer, uint64_t remember, int status = 200)
  {
    vrimtest::ScriptedAnswer scripted;
    scripted.body = answer;
    scripted.status = status;
    m_server.Script("/account/share/share_login.php", scripted);
    Request request;
    request.m_bAsynchronous = 0;
    request.m_nRemember = remember;
    EXPECT_TRUE(m_session.LoginWithCredentials("ann", "pa ss+w", "host-id", &request));
    EXPECT_EQ(request.m_nResult, m_session.GetLastResult());
    return request.m_nResult;
  }

  vrimtest::LoopbackServer m_server;
  FakeAccount m_account;
  CDV_VrimOnlineAccountSession m_session{&m_account};
};

TEST_F(OnlineAccountSessionTest, SignInBodyIsTheBase64CredentialText)
{
  SyncLogin("14", 0);
  const auto requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/account/share/share_login.php");
  const std::string& body = requests[0].body;
  ASSERT_EQ(body.rfind("v1=", 0), 0u);
  std::vector<uint8_t> decoded;
  ASSERT_TRUE(Base64Decode(body.c_str() + 3, body.size() - 3, decoded));
  const std::string digest = Sha256Hex("host-id", EDV_HexCase::Lower);
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()),
            "s1@ann:s2@pa ss+w:s3@" + digest + ":s4@18:s5@25:s6@97:s7@INST-7");
  // Base64 goes unescaped: "+" and "/" stay as they are.
  EXPECT_EQ(body.substr(3), Base64EncodeToString(decoded.data(), decoded.size()));
  EXPECT_EQ(body.find('%'), std::string::npos);
}

TEST_F(OnlineAccountSessionTest, ShortAnswersAreNumbersAndMapToResults)
{
  const std::pair<const char*, int64_t> cases[] = {
      {"14", 7}, {"0", 100}, {"222", 1}, {"333", 2}, {"9", 5}, {"57", 157}, {"1234", 1334}, {"", 100}};
  for (const auto& [answer, result] : cases)
  {
    EXPECT_EQ(SyncLogin(answer, 1), result) << answer;
    EXPECT_STREQ(m_session.GetUserName().GetBuffer(), "") << answer;
    EXPECT_STREQ(m_session.GetPassword().GetBuffer(), "") << answer;
    EXPECT_STREQ(m_session.GetIdentityText().GetBuffer(), "host-id") << answer;
  }
  EXPECT_TRUE(m_account.slot.empty());
  EXPECT_TRUE(m_account.loaded.empty());
}

TEST_F(OnlineAccountSessionTest, FiveCharacterAnswerIsAKeySetStoredOnlyWhenRemembered)
{
  EXPECT_EQ(SyncLogin("KEYS5", 0), 0);
  EXPECT_TRUE(m_account.slot.empty());
  EXPECT_TRUE(m_account.loaded.empty());
  EXPECT_STREQ(m_session.GetUserName().GetBuffer(), "ann");
  EXPECT_STREQ(m_session.GetPassword().GetBuffer(), "pa ss+w");

  EXPECT_EQ(SyncLogin("KEYS5", 1), 0);
  EXPECT_EQ(m_account.slot, "ann|pa ss+w|KEYS5");
  EXPECT_EQ(m_account.identity, "host-id");
  EXPECT_EQ(m_account.loaded, "KEYS5");
  EXPECT_EQ(m_account.loadFlags, 15u);

  m_account.loadOk = false;
  EXPECT_EQ(SyncLogin("KEYS5", 1), 4);
  m_account.loadOk = true;
  m_account.saveOk = false;
  EXPECT_EQ(SyncLogin("KEYS5", 1), 3);
}

TEST_F(OnlineAccountSessionTest, ErrorPagesAreNoAnswer)
{
  EXPECT_EQ(SyncLogin("<html>Server error</html>", 1, 500), 100);
  EXPECT_TRUE(m_account.loaded.empty());
}

TEST_F(OnlineAccountSessionTest, AnswersLongerThanTheFirstBufferAreReadWhole)
{
  const std::string big(5000, 'k');
  EXPECT_EQ(SyncLogin(big, 1), 0);
  EXPECT_EQ(m_account.loaded, big);
  EXPECT_EQ(m_session.GetAnswer(), big);
}

TEST_F(OnlineAccountSessionTest, MissingCredentialsOrPlainServersSendNothing)
{
  Request request;
  request.m_bAsynchronous = 0;
  EXPECT_FALSE(m_session.LoginWithCredentials("ann", "", "host-id", &request));
  EXPECT_EQ(m_session.GetLastResult(), 100);
  EXPECT_FALSE(m_session.LoginWithCredentials("", "pw", "host-id", &request));
  EXPECT_EQ(m_session.GetLastResult(), 100);
  EXPECT_FALSE(m_session.LoginWithCredentials("ann", "pw", "", &request));
  EXPECT_EQ(m_session.GetLastResult(), 9);
  m_account.base = "http://store.example.com";
  EXPECT_FALSE(m_session.LoginWithCredentials("ann", "pw", "host-id", &request));
  EXPECT_EQ(m_session.GetLastResult(), 100);
  EXPECT_TRUE(m_server.Requests().empty());

  CDV_String text("keep:");
  EXPECT_FALSE(m_session.BuildCredentialText("ann", "pw", "", text));
  EXPECT_EQ(m_session.GetLastResult(), 9);
  EXPECT_FALSE(m_session.BuildCredentialText("ann", nullptr, "id", text));
  EXPECT_STREQ(text.GetBuffer(), "keep:");
}

TEST_F(OnlineAccountSessionTest, ServerAddressRule)
{
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example.com", true}, {"http://127.0.0.1:8080", true},
      {"http://localhost:99", true},       {"http://store.example.com", false},
      {"http://127.0.0.1.evil.com", false}, {"ftp://127.0.0.1", false},
      {"", false},                          {"https://", false}};
  for (const auto& [base, allowed] : cases)
    EXPECT_EQ(CDV_VrimOnlineAccountSession::IsAllowedServerBase(base), allowed) << base;
}

struct EventProbe
{
  void OnLogin(Request* request) { done.set_value(std::string("login ") + std::to_string(request->m_nResult)); }
  void OnStored(Request* request) { done.set_value(std::string("stored ") + std::to_string(request->m_nResult)); }
  std::promise<std::string> done;
};

TEST_F(OnlineAccountSessionTest, AsynchronousSignInsFireTheirOwnEvent)
{
  vrimtest::ScriptedAnswer scripted;
  scripted.body = "333";
  m_server.Script("/account/share/share_login.php", scripted);
  {
    EventProbe probe;
    m_session.LoginEvent.AddHandler(
        TDV_EventHandler<Request*>::Bind(&probe, &EventProbe::OnLogin));
    Request request;
    ASSERT_TRUE(m_session.LoginWithCredentials("ann", "pw", "host-id", &request));
    auto future = probe.done.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get(), "login 2");
    m_session.Logout();  // waits until the transfer's thread has left the event
    m_session.LoginEvent.RemoveAllHandlers(true);
  }
  {
    scripted.body = "KEYSET";
    m_server.Script("/account/share/share_login.php", scripted);
    EventProbe probe;
    m_session.StoredLoginEvent.AddHandler(
        TDV_EventHandler<Request*>::Bind(&probe, &EventProbe::OnStored));
    m_session.SetCredentials("ann", "pw", "host-id");
    Request request;
    ASSERT_TRUE(m_session.Login(&request));
    auto future = probe.done.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get(), "stored 0");
    m_session.Logout();
    m_session.StoredLoginEvent.RemoveAllHandlers(true);
  }
}

TEST_F(OnlineAccountSessionTest, AnswerDecoders)
{
  int64_t result = 0;
  std::vector<int64_t> ids{1};
  EXPECT_FALSE(CDV_VrimOnlineAccountSession::DecodeUploadCheckAnswer("150;2;17;42", result, ids));
  EXPECT_EQ(result, 150);
  EXPECT_EQ(ids, (std::vector<int64_t>{17, 42}));
  EXPECT_FALSE(CDV_VrimOnlineAccountSession::DecodeUploadCheckAnswer("150;3;17;42", result, ids));
  EXPECT_EQ(result, 1000);
  EXPECT_EQ(ids, (std::vector<int64_t>{17, 42}));
  EXPECT_TRUE(CDV_VrimOnlineAccountSession::DecodeUploadCheckAnswer("7", result, ids));
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(CDV_VrimOnlineAccountSession::DecodeUploadCheckAnswer("", result, ids));
  EXPECT_EQ(result, 1000);

  const std::pair<const char*, int64_t> uploads[] = {
      {"0", 0}, {"555", 1000}, {"3", 1003}, {"222", 1001}, {"333", 1002}, {"", 1000},
      // Numbers with no room for the offset: the largest that has it, then one beyond, then 21
      // digits (read as the largest number).
      {"9223372036854774807", INT64_MAX}, {"9223372036854774808", 1000},
      {"123456789012345678901", 1000}, {"-123456789012345678901", INT64_MIN + 1000}};
  for (const auto& [answer, expected] : uploads)
    EXPECT_EQ(CDV_VrimOnlineAccountSession::UploadAnswerResult(answer), expected) << answer;
}

TEST_F(OnlineAccountSessionTest, TheSessionLogHoldsNoSecret)
{
  ResetAppFoldersForTesting();
  vrimtest::TempDir logs;
  int owner = 0;
  GetAppFolders(&owner)->GetFolder(kDV_AppFolderLogs) = CDV_Path(logs.Str());
  EXPECT_EQ(SyncLogin("<html>error</html>", 1, 500), 100);
  // A server that does not answer at all gives the client's transfer-error line.
  m_account.base = "http://127.0.0.1:1";
  Request request;
  request.m_bAsynchronous = 0;
  m_session.LoginWithCredentials("ann", "pa ss+w", "host-id", &request);
  const std::string log = m_session.GetLog().GetCollectedText();
  ResetAppFoldersForTesting();
  EXPECT_NE(log.find("LoginRequest"), std::string::npos) << log;
  EXPECT_EQ(log.find("pa ss+w"), std::string::npos) << log;
  EXPECT_EQ(log.find("v1="), std::string::npos) << log;
  CDV_String text;
  ASSERT_TRUE(m_session.BuildCredentialText("ann", "pa ss+w", "host-id", text));
  EXPECT_EQ(log.find(text.GetBuffer()), std::string::npos) << log;
}

}  // namespace online_account_session_test

// The share service of the online window tests: a loopback server that answers the sign-in
// with a key set of a test key, an account signed in against it, the headless desktop services
// that record the message boxes, and a workspace stand-in for the publish and share windows.
#pragma once

#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>
#include <cryptopp/rsa.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimDigiKey.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "online/CDV_VrimPublishWindowHost.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "support/FakeEditingHost.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"
#include "ui/CDV_DialogTimer.h"
#include "ui/native/CDVNS_Native.h"

namespace share_service_fixture {

using Request = CDV_VrimOnlineAccountSession::REQUEST_DATA;

inline const CryptoPP::InvertibleRSAFunction& ServiceKey()
{
  static CryptoPP::InvertibleRSAFunction* key = [] {
    auto* k = new CryptoPP::InvertibleRSAFunction;
    CryptoPP::AutoSeededRandomPool rng;
    k->Initialize(rng, 1024);
    return k;
  }();
  return *key;
}

inline std::string Text(int id)
{
  CDV_String text(id);
  return text.GetBuffer();
}

inline QWidget* Tagged(const char* letters)
{
  return FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(letters));
}

// The workspace of the windows: the document, its notes, the account; the project file is
// written by the project-file writer and the sign-in dialog signs in at once.
class FakeHost : public vrimtest::FakeEditingHost, public CDV_VrimPublishWindowHost
{
public:
  CDV_VrimProjectNotes* GetProjectNotes() override { return &notes; }
  CDV_VrimOnlineAccount* GetFirstAccount() override { return account; }
  std::string GetInstallationId() override { return "INST"; }
  bool WriteProjectFile(CDV_VrimDocument* written, const CDV_Path& path) override
  {
    ++writes;
    CDV_VrimJurnWriter writer;
    return writer.Write(path, written, 4);
  }
  void RunLoginDialog(CDV_VrimPublishLoginDialog* dialog) override
  {
    ++logins;
    Request request;
    request.m_bAsynchronous = 0;
    if (account->GetSession()->LoginWithCredentials("ann", "pw", "host", &request) && request.m_nResult == 0 &&
        account->LoadKeySet(keyRecord->data(), keyRecord->size(), 15))
      dialog->ResultEvent.Fire(0);
  }

  CDV_VrimProjectNotes notes;
  CDV_VrimOnlineAccount* account = nullptr;
  const std::vector<uint8_t>* keyRecord = nullptr;
  int writes = 0;
  int logins = 0;
};

class ShareServiceFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetDialogTimerIntervalMs(20);
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(m_dir.File("_ex")));
    DV_ONLINE_CREDENTIAL_SETTINGS settings;
    settings.userNumberOffset = 1000;
    CDV_VrimOnlineAccountSession::SetCredentialSettings(settings);
    CDV_VrimOnlineAccount::SetServerBase(0, m_server.Base().c_str());
    CryptoPP::RSAFunction pub(ServiceKey());
    CryptoPP::ByteQueue queue;
    pub.DEREncodePublicKey(queue);
    std::vector<uint8_t> der(static_cast<size_t>(queue.MaxRetrievable()));
    queue.Get(der.data(), der.size());
    m_keyRecord = CDV_VrimDigiKey::MakeRecord(77, der);
    vrimtest::ScriptedAnswer answer;
    answer.body.assign(m_keyRecord.begin(), m_keyRecord.end());
    m_server.Script("/account/share/share_login.php", answer);
    m_account.SetInstallationId("INST");
    m_host.account = &m_account;
    m_host.keyRecord = &m_keyRecord;
  }
  void TearDown() override
  {
    m_account.GetSession()->Logout();
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
    SetDesktopServices(m_pPrevious);
    SetDialogTimerIntervalMs(0);
    uitest::Flush();
  }
  void SignIn()
  {
    Request request;
    request.m_bAsynchronous = 0;
    ASSERT_TRUE(m_account.GetSession()->LoginWithCredentials("ann", "pw", "host", &request));
    ASSERT_EQ(request.m_nResult, 0);
    ASSERT_TRUE(m_account.LoadKeySet(m_keyRecord.data(), m_keyRecord.size(), 15));
  }
  void Answer(const char* path, const std::string& body, int delayMs = 0)
  {
    vrimtest::ScriptedAnswer answer;
    answer.body = body;
    answer.delayMs = delayMs;
    m_server.Script(path, answer);
  }
  std::vector<std::string> Alerts() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_services.GetAlerts())
      out.push_back(alert.title + " | " + alert.message);
    return out;
  }
  std::vector<vrimtest::RecordedRequest> RequestsTo(const std::string& path) const
  {
    std::vector<vrimtest::RecordedRequest> out;
    for (const auto& request : m_server.Requests())
      if (request.path == path)
        out.push_back(request);
    return out;
  }
  static std::string Field(const vrimtest::RecordedRequest& request, const char* name)
  {
    for (const auto& part : request.parts)
      if (part.name == name)
        return part.content;
    return "<none>";
  }

  vrimtest::TempDir m_dir;
  vrimtest::LoopbackServer m_server;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
  CDV_VrimOnlineAccount m_account{0};
  std::vector<uint8_t> m_keyRecord;
  FakeHost m_host;
};

}  // namespace share_service_fixture

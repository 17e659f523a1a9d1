#include "online/CDV_VrimPublishLoginDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_SecretStore.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "support/LoopbackHttpServer.h"
#include "ui/CDV_MessageBox.h"
#include "support/TestSupport.h"

namespace publish_login_dialog_test {

class PublishLoginDialogTest : public ::testing::Test
{
protected:
  PublishLoginDialogTest() : m_config("XDG_CONFIG_HOME", m_dir.Str()) {}
  void SetUp() override
  {
    CDV_SecretStore::SetBackend(EDV_SecretBackend::PreferencesOnly);
    // A name remembered by an earlier test of the program would fill the dialogs.
    CDV_SecretStore::Remove("share_username");
    CDV_SecretStore::Remove("share_username2");
    m_pPreviousQueue = &GetMainQueue();
    SetMainQueue(&m_queue);
    m_pPreviousServices = &GetDesktopServices();
    SetDesktopServices(&m_services);
    CDV_VrimOnlineAccount::SetServerBase(0, m_server.Base().c_str());
    CDV_VrimOnlineAccount::SetServerBase(1, "https://edition.example.com");
    m_account.SetInstallationId("INST");
  }
  void TearDown() override
  {
    m_account.GetSession()->Logout();
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    CDV_VrimOnlineAccount::SetServerBase(1, "");
    SetDesktopServices(m_pPreviousServices);
    SetMainQueue(m_pPreviousQueue);
    CDV_SecretStore::SetBackend(EDV_SecretBackend::Automatic);
  }
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_services.GetAlerts())
      out.push_back(alert.message);
    return out;
  }
  static std::string Text(int id)
  {
    std::string format;
    EXPECT_TRUE(LoadMessageFormat(id, format));
    return format;
  }
  // Runs the main queue until the sign-in has come back.
  void WaitForAnswer(CDV_VrimPublishLoginDialog& dialog)
  {
    m_queue.RunUntil([&] { return !dialog.IsWaiting() || dialog.GetEndCode() != 0; });
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_config;
  vrimtest::LoopbackServer m_server;
  CDV_HeadlessMainQueue m_queue;
  CDV_MainQueue* m_pPreviousQueue = nullptr;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPreviousServices = nullptr;
  CDV_VrimOnlineAccount m_account{0};
  CDV_VrimOnlineAccount m_second{1};
};

TEST_F(PublishLoginDialogTest, EmptyTextsShowTheirMessageAndSendNothing)
{
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  dialog.OnInitDialog();
  dialog.OnCommand(CDV_VrimPublishLoginDialog::kLoginOk);
  dialog.SetUserName("ann");
  dialog.OnCommand(CDV_VrimPublishLoginDialog::kLoginOk);
  EXPECT_EQ(Messages(), (std::vector<std::string>{Text(3040), Text(3041)}));
  EXPECT_TRUE(m_server.Requests().empty());
  EXPECT_TRUE(dialog.IsOkEnabled());
}

TEST_F(PublishLoginDialogTest, WrongPasswordShowsTheMessageAndEnablesOkAgain)
{
  vrimtest::ScriptedAnswer answer;
  answer.body = "222";
  m_server.Script("/account/share/share_login.php", answer);
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  dialog.OnInitDialog();
  dialog.SetUserName("ann");
  dialog.SetPassword("wrong");
  EXPECT_TRUE(dialog.ControlsToData());
  EXPECT_FALSE(dialog.IsOkEnabled());
  EXPECT_TRUE(dialog.IsWaiting());
  WaitForAnswer(dialog);
  EXPECT_TRUE(dialog.IsOkEnabled());
  EXPECT_EQ(dialog.GetEndCode(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(3065)});
  EXPECT_EQ(m_account.GetSession()->LoginEvent.GetHandlerCount(), 0u);
}

TEST_F(PublishLoginDialogTest, SuccessEndsTheDialogWithOk)
{
  vrimtest::ScriptedAnswer answer;
  const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(5, {1, 2, 3});
  answer.body.assign(record.begin(), record.end());
  m_server.Script("/account/share/share_login.php", answer);
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  std::vector<long> results;
  struct Probe
  {
    std::vector<long>* out;
    void On(long code) { out->push_back(code); }
  } probe{&results};
  dialog.ResultEvent.AddHandler(TDV_EventHandler<long>::Bind(&probe, &Probe::On));
  dialog.OnInitDialog();
  dialog.SetUserName("ann");
  dialog.SetPassword("right");
  ASSERT_TRUE(dialog.ControlsToData());
  WaitForAnswer(dialog);
  EXPECT_EQ(dialog.GetEndCode(), CDV_VrimPublishLoginDialog::kLoginOk);
  EXPECT_EQ(results, std::vector<long>{0});
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(m_account.IsKeySetLoaded());

  // The remembered name fills the next dialog of this kind only.
  CDV_VrimPublishLoginDialog next(nullptr, &m_account);
  next.OnInitDialog();
  EXPECT_EQ(next.GetUserNameText(), "ann");
  std::unique_ptr<CDV_VrimPublishLoginDialog> edition(m_second.CreateLoginDialog(nullptr));
  edition->OnInitDialog();
  EXPECT_EQ(edition->GetUserNameText(), "");
}

TEST_F(PublishLoginDialogTest, CancelFiresBeforeTheDialogEnds)
{
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  std::vector<std::string> order;
  struct Probe
  {
    CDV_VrimPublishLoginDialog* dialog;
    std::vector<std::string>* out;
    void On(long code) { out->push_back(std::to_string(code) + " end " + std::to_string(dialog->GetEndCode())); }
  } probe{&dialog, &order};
  dialog.ResultEvent.AddHandler(TDV_EventHandler<long>::Bind(&probe, &Probe::On));
  EXPECT_TRUE(dialog.OnCommand(CDV_VrimPublishLoginDialog::ControlId("not!")));
  EXPECT_EQ(order, std::vector<std::string>{"1001 end 0"});
  EXPECT_EQ(dialog.GetEndCode(), CDV_VrimPublishLoginDialog::ControlId("not!"));
  EXPECT_FALSE(dialog.OnCommand(CDV_VrimPublishLoginDialog::ControlId("zzzz")));
}

TEST_F(PublishLoginDialogTest, LinksFollowEachAccountsServer)
{
  std::unique_ptr<CDV_VrimPublishLoginDialog> first(m_account.CreateLoginDialog(nullptr));
  std::unique_ptr<CDV_VrimPublishLoginDialog> edition(m_second.CreateLoginDialog(nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimPublishLoginDialogVrim*>(edition.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CDV_VrimPublishLoginDialogVrim*>(first.get()), nullptr);
  first->OnInitDialog();
  edition->OnInitDialog();
  EXPECT_EQ(first->GetForgotNameLink(), m_server.Base() + "/account/forgotname.php");
  EXPECT_EQ(first->GetForgotPasswordLink(), m_server.Base() + "/account/forgotpass.php");
  EXPECT_EQ(edition->GetForgotNameLink(), "https://edition.example.com/account/forgotname.php");
  EXPECT_TRUE(edition->OnCommand(CDV_VrimPublishLoginDialog::ControlId("bNew")));
  EXPECT_EQ(m_services.GetOpenedUrls(),
            std::vector<std::string>{"https://edition.example.com/account/signup/signup.php"});
  // A server base that makes no web address shows message 3031.
  CDV_VrimOnlineAccount::SetServerBase(1, "");
  EXPECT_TRUE(edition->OnCommand(CDV_VrimPublishLoginDialog::ControlId("bNew")));
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(3031)});
}

}  // namespace publish_login_dialog_test

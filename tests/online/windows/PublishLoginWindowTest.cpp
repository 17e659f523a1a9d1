// The sign-in window over its layout: the opening state, the checks of the typed texts, a failed
// and a successful sign-in, and Cancel.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_SecretStore.h"
#include "online/CDV_VrimDigiKey.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"
#include "ui/CDV_MessageBox.h"
#include "ui/native/CDVNS_Native.h"

namespace publish_login_window_test {

namespace {

using uitest::Find;

QAbstractButton* Button(const char* tag)
{
  return Find<QAbstractButton>(tag);
}

QLineEdit* Field(const char* tag)
{
  return Find<QLineEdit>(tag);
}

// A message that cannot be loaded is recorded as a failure, yet the test goes on with whatever the
// format holds, which starts out empty. Expected texts come from the message table, so the tests
// name ids rather than wordings.
std::string Text(int id)
{
  std::string format;
  EXPECT_TRUE(LoadMessageFormat(id, format));
  return format;
}

// Replaces the process-wide queue, desktop services, secret backend and server address with local
// ones for each test. The queue runs posted work only when a test asks for it, which lets a test
// look at the window between the click and the handling of the answer.
class PublishLoginWindowTest : public ::testing::Test
{
protected:
  // m_config takes its value from m_dir. Members are built in the order of their declaration, so
  // m_dir has to stay declared before m_config.
  PublishLoginWindowTest() : m_config("XDG_CONFIG_HOME", m_dir.Str()) {}
  void SetUp() override
  {
    DeclarePublishLoginWindowController();
    // The backend is chosen before the two removals, so they clear the store that the test will
    // use and no remembered name fills the window.
    CDV_SecretStore::SetBackend(EDV_SecretBackend::PreferencesOnly);
    CDV_SecretStore::Remove("share_username");
    CDV_SecretStore::Remove("share_username2");
    // The previous queue is kept because the global will point to a member of this fixture, which
    // dies with the test. TearDown has to put the old one back.
    m_pPreviousQueue = &GetMainQueue();
    SetMainQueue(&m_queue);
    m_pPreviousServices = &GetDesktopServices();
    SetDesktopServices(&m_services);
    CDV_VrimOnlineAccount::SetServerBase(0, m_server.Base().c_str());
    m_account.SetInstallationId("INST");
  }
  void TearDown() override
  {
    // The session is logged out while the test's server address, services and queue are still in
    // place. The globals are put back only afterwards.
    m_account.GetSession()->Logout();
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    SetDesktopServices(m_pPreviousServices);
    SetMainQueue(m_pPreviousQueue);
    // The name is removed before the backend changes back, so the removal acts on the store that
    // the test wrote to.
    CDV_SecretStore::Remove("share_username");
    CDV_SecretStore::SetBackend(EDV_SecretBackend::Automatic);
    uitest::Flush();
  }
  // Gives the alert texts in the order they were shown, without their titles.
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_services.GetAlerts())
      out.push_back(alert.message);
    return out;
  }
  int64_t Run(CDV_VrimPublishLoginDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, kVrimPublishLoginLayoutName, action);
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_config;
  vrimtest::LoopbackServer m_server;
  CDV_HeadlessMainQueue m_queue;
  CDV_MainQueue* m_pPreviousQueue = nullptr;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPreviousServices = nullptr;
  // Uses the same index 0 for which SetUp registers the loopback address, so the sign-in requests
  // and the account links go to m_server.
  CDV_VrimOnlineAccount m_account{0};
};

TEST_F(PublishLoginWindowTest, OpensWithTheRememberedNameTheLinksAndNoWaitingShown)
{
  // Stored before the dialog exists, as the window is expected to open with this name already in
  // its field.
  ASSERT_TRUE(CDV_SecretStore::Store("share_username", "ann"));
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  std::vector<long> results;
  struct Probe
  {
    std::vector<long>* out;
    void On(long code) { out->push_back(code); }
  } probe{&results};
  dialog.ResultEvent.AddHandler(TDV_EventHandler<long>::Bind(&probe, &Probe::On));
  std::string name;
  bool passwordHidden = false;
  // The locals start with the opposite of what is expected, so a callback that stops early makes
  // the checks fail.
  bool barVisible = true;
  bool textVisible = true;
  int barMaximum = -1;
  const int64_t code = Run(dialog, [&] {
    ASSERT_NE(Field("eNam"), nullptr);
    ASSERT_NE(Field("ePas"), nullptr);
    ASSERT_NE(Find("pWat"), nullptr);
    ASSERT_NE(Find("sWat"), nullptr);
    name = Field("eNam")->text().toStdString();
    passwordHidden = Field("ePas")->echoMode() == QLineEdit::Password;
    barVisible = Find("pWat")->isVisible();
    textVisible = Find("sWat")->isVisible();
    barMaximum = Find<QProgressBar>("pWat")->maximum();
    Button("not!")->click();
  });
  // One press of Cancel is reported in two ways: the modal run returns the control's id, and
  // ResultEvent passes 1001 to its handler.
  EXPECT_EQ(code, CDV_VrimPublishLoginDialog::ControlId("not!"));
  EXPECT_EQ(results, std::vector<long>{1001});
  EXPECT_EQ(name, "ann");
  EXPECT_TRUE(passwordHidden);
  EXPECT_FALSE(barVisible);
  EXPECT_FALSE(textVisible);
  EXPECT_EQ(barMaximum, 0);  // indeterminate
  EXPECT_EQ(dialog.m_buttonForgotUsername.GetUrl(), m_server.Base() + "/account/forgotname.php");
  EXPECT_EQ(dialog.m_buttonForgotPassword.GetUrl(), m_server.Base() + "/account/forgotpass.php");
  // Opening and cancelling the window sends nothing, even with a remembered name.
  EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(PublishLoginWindowTest, AnEmptyPasswordShowsItsMessageAndKeepsTheWindowOpen)
{
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  std::vector<std::string> shown;
  bool okEnabled = false;
  const int64_t code = Run(dialog, [&] {
    // Both fields are empty at the first press, which gives message 3040. With the name typed, the
    // second press gets past that check and gives 3041 for the password. Neither press closes the
    // window or sends a request.
    Button("ok  ")->click();
    Field("eNam")->setText("bob");
    Button("ok  ")->click();
    shown = Messages();
    okEnabled = Button("ok  ")->isEnabled();
    Button("not!")->click();
  });
  EXPECT_EQ(code, CDV_VrimPublishLoginDialog::ControlId("not!"));
  EXPECT_EQ(shown, (std::vector<std::string>{Text(3040), Text(3041)}));
  EXPECT_TRUE(okEnabled);
  EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(PublishLoginWindowTest, AWrongPasswordShowsTheMessageAndEnablesOkAgain)
{
  vrimtest::ScriptedAnswer answer;
  answer.body = "222";
  m_server.Script("/account/share/share_login.php", answer);
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  bool okWhileWaiting = true;
  bool barWhileWaiting = false;
  bool textWhileWaiting = false;
  bool okAfter = false;
  bool barAfter = true;
  const int64_t code = Run(dialog, [&] {
    Field("eNam")->setText("ann");
    Field("ePas")->setText("wrong");
    Button("ok  ")->click();
    // Read straight after the click. The answer is handled only when m_queue runs, so the waiting
    // state is still there however fast the server replies.
    okWhileWaiting = Button("ok  ")->isEnabled();
    barWhileWaiting = Find("pWat")->isVisible();
    textWhileWaiting = Find("sWat")->isVisible();
    // Runs the posted work until the dialog stops waiting; the message is shown and the controls
    // are restored on this path.
    m_queue.RunUntil([&] { return !dialog.IsWaiting(); });
    okAfter = Button("ok  ")->isEnabled();
    barAfter = Find("pWat")->isVisible();
    Button("not!")->click();
  });
  EXPECT_EQ(code, CDV_VrimPublishLoginDialog::ControlId("not!"));
  EXPECT_FALSE(okWhileWaiting);
  EXPECT_TRUE(barWhileWaiting);
  EXPECT_TRUE(textWhileWaiting);
  EXPECT_TRUE(okAfter);
  EXPECT_FALSE(barAfter);
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(3065)});
}

TEST_F(PublishLoginWindowTest, ASuccessfulSignInEndsTheWindowWithOk)
{
  vrimtest::ScriptedAnswer answer;
  const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(5, {1, 2, 3});
  // The record is binary, so it is copied as a range of bytes. A zero byte in it would end a copy
  // made from a C string.
  answer.body.assign(record.begin(), record.end());
  m_server.Script("/account/share/share_login.php", answer);
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  const int64_t code = Run(dialog, [&] {
    Field("eNam")->setText("ann");
    Field("ePas")->setText("right");
    Button("ok  ")->click();
    // The callback presses nothing that closes the window. The posted answer ends the dialog, so
    // the queue has to run here until an end code is set.
    m_queue.RunUntil([&] { return dialog.GetEndCode() != 0; });
  });
  EXPECT_EQ(code, CDV_VrimPublishLoginDialog::kLoginOk);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(m_account.IsKeySetLoaded());
  ASSERT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(PublishLoginWindowTest, TheWindowIsRestoredOnlyWhenTheMainThreadRunsThePostedWork)
{
  vrimtest::ScriptedAnswer answer;
  answer.body = "222";
  m_server.Script("/account/share/share_login.php", answer);
  CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
  std::vector<std::string> names;
  bool okBeforeRun = true;
  bool barBeforeRun = false;
  size_t ran = 0;
  bool okAfterRun = false;
  bool barAfterRun = true;
  const int64_t code = Run(dialog, [&] {
    // Pairs each control member with the object name of its widget. Two members bound to each
    // other's widgets would show up as swapped names in the list.
    for (CDV_Control* control :
         std::vector<CDV_Control*>{&dialog.m_editUsername, &dialog.m_editPassword, &dialog.m_buttonForgotUsername,
                                   &dialog.m_buttonForgotPassword, &dialog.m_buttonCreateAccount,
                                   &dialog.m_buttonCancel, &dialog.m_buttonOk, &dialog.m_staticLoggingIn,
                                   &dialog.m_progressLoggingIn})
    {
      QWidget* view = AsWidget(control->GetNativeView());
      names.push_back(view != nullptr ? view->objectName().toStdString() : std::string());
    }
    Field("eNam")->setText("ann");
    Field("ePas")->setText("wrong");
    Button("ok  ")->click();
    // The session's answer arrives; its work waits for the main thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for the work to be posted without running it. The deadline of 20 seconds turns an
    // answer that never comes into failed checks instead of an endless loop.
    while (m_queue.GetPendingCount() < 1 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    okBeforeRun = Button("ok  ")->isEnabled();
    barBeforeRun = Find("pWat")->isVisible();
    // The value returned is the number of items run. One is expected, so restoring the controls
    // and showing the message happen in the same piece of posted work.
    ran = m_queue.RunPending();
    okAfterRun = Button("ok  ")->isEnabled();
    barAfterRun = Find("pWat")->isVisible();
    Button("not!")->click();
  });
  EXPECT_EQ(code, CDV_VrimPublishLoginDialog::ControlId("not!"));
  EXPECT_EQ(names, (std::vector<std::string>{"m_editUsername", "m_editPassword", "m_buttonForgotUsername",
                                              "m_buttonForgotPassword", "m_buttonCreateAccount", "m_buttonCancel",
                                              "m_buttonOk", "m_staticLoggingIn", "m_progressLoggingIn"}));
  // The answer had already arrived at this point, yet OK was still disabled: the arrival alone
  // does not touch the window.
  EXPECT_FALSE(okBeforeRun);
  EXPECT_TRUE(barBeforeRun);
  EXPECT_EQ(ran, 1u);
  EXPECT_TRUE(okAfterRun);
  EXPECT_FALSE(barAfterRun);
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(3065)});
}

// The dialog sits in an inner block, so it is destroyed while its work is still queued. The probe
// and its results are declared outside and live on, which makes a late call visible.
TEST_F(PublishLoginWindowTest, WorkPostedForAnEndedDialogIsDropped)
{
  std::vector<long> results;
  struct Probe
  {
    std::vector<long>* out;
    void On(long code) { out->push_back(code); }
  } probe{&results};
  {
    CDV_VrimPublishLoginDialog dialog(nullptr, &m_account);
    dialog.ResultEvent.AddHandler(TDV_EventHandler<long>::Bind(&probe, &Probe::On));
    // Called from another thread, the two methods queue their work instead of doing it at once,
    // one item each.
    std::thread worker([&] {
      dialog.WaitDoneUpdateUI();
      dialog.ShowLoginError(222);
    });
    // The join makes sure that both items are posted before they are counted.
    worker.join();
    EXPECT_EQ(m_queue.GetPendingCount(), 2u);
  }
  // The two items are still taken from the queue and counted as run, but with the dialog gone they
  // raise no event and show no alert.
  EXPECT_EQ(m_queue.RunPending(), 2u);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(Messages().empty());
}

}  // namespace

}  // namespace publish_login_window_test

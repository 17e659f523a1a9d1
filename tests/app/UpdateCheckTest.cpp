// The update check against a web server of the test on the loopback address: the request, the
// reading of the answer, the messages and the update-available window, and the check running
// off the main thread.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "app/internal/CDV_VrimOptionsDialog.h"
#include "app/CDV_VrimUpdateCheck.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_Resources.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "support/LoopbackHttpServer.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_QtPlatform.h"

namespace update_check_test {

namespace {

// Scripted answers are registered under this path and recorded requests are compared with it. The
// server records the query string apart from the path, so no question mark belongs here.
constexpr const char* kQueryPath = "/swupdate/swvers.php";

using Presenter = apptest::RecordingPresenter;

// Expected messages are looked up by number, so the tests don't depend on the wording of a
// message.
std::string Text(int stringId)
{
  std::string text;
  LookupLocalizedString(stringId, text);
  return text;
}

// The server addresses and the alert presenter are global to the process, while the server and the
// presenter objects belong to one test. SetUp therefore points the globals at the members, and
// TearDown takes them back before the members are destroyed.
class UpdateCheckTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A failed ASSERT here keeps GoogleTest from running the test body, so no check goes to
    // another address.
    ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::Update, m_server.Base()));
    SetAlertPresenter(&m_presenter);
  }
  void TearDown() override
  {
    SetAlertPresenter(nullptr);
    SetOnlineServerAddress(EDV_OnlineServer::Update, "");
    SetOnlineServerAddress(EDV_OnlineServer::UpdatesPage, "");
    uitest::Flush();
  }
  // Runs the check and waits for its answer on the main thread.
  EDV_UpdateAnswer Check(CDV_VrimVersionQuery* result = nullptr)
  {
    // Ties the answer to this call. The callback writes to locals by reference, and once the
    // context is gone a late answer is dropped, so it can't reach them after a timeout.
    QObject context;
    bool done = false;
    EDV_UpdateAnswer answer = EDV_UpdateAnswer::Failed;
    StartUpdateCheck(&context, [&](EDV_UpdateAnswer a, const CDV_VrimVersionQuery& query) {
      done = true;
      answer = a;
      if (result)
        *result = query;
    });
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value. After a timeout the answer is still Failed.
    EXPECT_TRUE(uitest::RunUntil([&] { return done; }));
    return answer;
  }
  vrimtest::LoopbackServer m_server;
  Presenter m_presenter;
};

TEST_F(UpdateCheckTest, TheServersAnswerDecides)
{
  struct Case
  {
    int status;
    std::string body;
    EDV_UpdateAnswer answer;
    // Compared for Available and Current rows only; in Failed rows the two numbers are not looked
    // at.
    int64_t latestMajor, latestMinor;
  };
  // The running version is 6.1. Parts are compared as numbers, so 6.10 has minor 10 and is newer
  // than 6.1. A higher major number is not offered: 7.0 counts as Current. A third part is
  // ignored, so 6.0.9 reads as 6 and 0.
  const std::vector<Case> cases = {
      {200, "6.2", EDV_UpdateAnswer::Available, 6, 2},
      {200, "6.10\n", EDV_UpdateAnswer::Available, 6, 10},
      {200, "7.0", EDV_UpdateAnswer::Current, 7, 0},
      {200, "6.1", EDV_UpdateAnswer::Current, 6, 1},
      {200, "6.0.9", EDV_UpdateAnswer::Current, 6, 0},
      {200, "6.x", EDV_UpdateAnswer::Current, 6, 0},  // a part that is not a number counts as 0
      {200, "6", EDV_UpdateAnswer::Failed, 6, 0},     // no minor part
      // Numbers longer than any version stop growing past ten digits.
      {200, "99999999999999999999.6", EDV_UpdateAnswer::Current, 9999999999, 6},
      {500, "6.2", EDV_UpdateAnswer::Failed, 0, 0},   // an error page is no answer
      {404, "6.2", EDV_UpdateAnswer::Failed, 0, 0},
  };
  for (const Case& c : cases)
  {
    m_server.Script(kQueryPath, c.status, c.body);
    // The server's log grows over the whole loop, so each case is measured against the count
    // before it: one check must add exactly one request.
    const size_t before = m_server.Requests().size();
    CDV_VrimVersionQuery query;
    EXPECT_EQ(Check(&query), c.answer) << c.body << " " << c.status;
    const std::vector<vrimtest::RecordedRequest> requests = m_server.Requests();
    // Fatal, because back() below needs a request to exist.
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().method, "GET");
    EXPECT_EQ(requests.back().path, kQueryPath);
    EXPECT_EQ(requests.back().query, "pcd=7120");
    if (c.answer != EDV_UpdateAnswer::Failed)
    {
      // Besides the latest version, the query hands back the running version it was compared with
      // and the full address it asked.
      EXPECT_EQ(query.m_nLatestMajor, c.latestMajor) << c.body;
      EXPECT_EQ(query.m_nLatestMinor, c.latestMinor) << c.body;
      EXPECT_EQ(query.m_nCurrentMajor, 6);
      EXPECT_EQ(query.m_nCurrentMinor, 1);
      EXPECT_EQ(query.m_sUrl, m_server.Base() + "/swupdate/swvers.php?pcd=7120");
    }
  }
}

TEST_F(UpdateCheckTest, NoServerOrAnUnreachableOneAsksNothing)
{
  // Scripted with an answer that would mean an update, so a request sent by mistake would show in
  // the log checked at the end.
  m_server.Script(kQueryPath, 200, "6.2");
  // Only HTTPS servers are taken (HTTP only to the loopback address).
  EXPECT_FALSE(SetOnlineServerAddress(EDV_OnlineServer::Update, "http://updates.example.test"));
  // A refused address leaves the one set before in force.
  EXPECT_EQ(GetOnlineServerAddress(EDV_OnlineServer::Update), m_server.Base());
  ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::Update, ""));
  CDV_VrimVersionQuery query;
  // A marker value: a query that fails must not write to its result. The same object goes through
  // both failing calls.
  query.m_nLatestMajor = 9;
  EXPECT_FALSE(QueryLatestVersion(query, kVrimUpdateProductCode, 6, 1));
  EXPECT_EQ(query.m_nLatestMajor, 9);  // untouched
  // A server that does not accept connections: the connect check fails, no request is sent.
  int port = 0;
  {
    // Started just to get a port number; the end of the block destroys the server, so nothing of
    // the test listens there any more.
    vrimtest::LoopbackServer gone;
    port = gone.Port();
  }
  ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::Update, "http://127.0.0.1:" + std::to_string(port)));
  EXPECT_FALSE(QueryLatestVersion(query, kVrimUpdateProductCode, 6, 1));
  EXPECT_EQ(query.m_nLatestMajor, 9);
  EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(UpdateCheckTest, ServersComeFromTheInstallationsSettingsFile)
{
  vrimtest::TempDir folder;
  const std::string file = folder.File("online.conf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "# servers\nupdate_server = https://updates.example.test\n"
                                         "updates_page = http://www.example.test/updates\n"
                                         "advert_server = http://127.0.0.1:9\n"));
  // Cleared first, so that a value left from earlier can't pass for the one read from the file.
  SetOnlineServerAddress(EDV_OnlineServer::UpdatesPage, "");
  // Loading succeeds although one of the addresses is refused; the other entries still take
  // effect.
  ASSERT_TRUE(LoadOnlineSettings(file.c_str()));
  EXPECT_EQ(GetOnlineServerAddress(EDV_OnlineServer::Update), "https://updates.example.test");
  EXPECT_EQ(GetOnlineServerAddress(EDV_OnlineServer::UpdatesPage), "");  // plain HTTP is not taken
  EXPECT_EQ(GetOnlineServerAddress(EDV_OnlineServer::Advert), "http://127.0.0.1:9");
  // TearDown doesn't reset this address, so the test does it.
  SetOnlineServerAddress(EDV_OnlineServer::Advert, "");
}

TEST_F(UpdateCheckTest, TheMainThreadGoesOnWhileTheQueryRunsAndALateAnswerToAGoneWindowIsDropped)
{
  vrimtest::ScriptedAnswer slow;
  slow.body = "6.2";
  // Twice the 300 ms allowed for starting the check, so a call that waited for the answer would
  // fail. It also leaves room for about 30 ticks of the 20 ms timer, of which 10 are required.
  slow.delayMs = 600;
  m_server.Script(kQueryPath, slow);
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(20);
  QElapsedTimer clock;
  clock.start();
  auto context = std::make_unique<QObject>();
  bool done = false;
  StartUpdateCheck(context.get(), [&](EDV_UpdateAnswer, const CDV_VrimVersionQuery&) { done = true; });
  EXPECT_LT(clock.elapsed(), 300);  // answered at once
  EXPECT_TRUE(uitest::RunUntil([&] { return done; }));
  EXPECT_GE(ticks, 10);  // the event loop ran meanwhile

  // The asking window goes before the answer comes: the answer is dropped.
  done = false;
  StartUpdateCheck(context.get(), [&](EDV_UpdateAnswer, const CDV_VrimVersionQuery&) { done = true; });
  // The log still holds the first check's request, so two means that the second query has reached
  // the server and is in flight when its context goes.
  ASSERT_TRUE(m_server.WaitForRequests(2));
  context.reset();
  clock.restart();
  // Runs the event loop for twice the answer's delay, giving a late answer time to arrive and be
  // delivered if it were not dropped.
  uitest::RunUntil([&] { return clock.elapsed() > 1200; });
  EXPECT_FALSE(done);
}

TEST_F(UpdateCheckTest, AnswersShowTheirMessageOrTheUpdatesWindow)
{
  ShowUpdateAnswer(EDV_UpdateAnswer::Failed, nullptr);
  ShowUpdateAnswer(EDV_UpdateAnswer::Current, nullptr);
  EXPECT_EQ(m_presenter.m_vMessages, (std::vector<std::string>{Text(10011), Text(10012)}));

  ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::UpdatesPage, "https://www.example.test/updates"));
  // The first function blocks in the modal window; the second runs while the window is open and
  // must end it.
  const int64_t code = uitest::RunModal(
      [] {
        ShowUpdateAnswer(EDV_UpdateAnswer::Available, nullptr);
        return int64_t(0);
      },
      [&] {
        CDVNS_WindowController* controller = uitest::ModalController();
        ASSERT_NE(controller, nullptr);
        auto* dialog = dynamic_cast<CDV_VrimUpdateAvailableDialog*>(controller->m_pCPPDlg);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_linkUpdates.GetUrl(), "https://www.example.test/updates");
        auto* link = qobject_cast<QLabel*>(controller->GetNativeControl(uitest::TagOf("sLnk")));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->isVisible());
        vrimtest::TempDir fallback;
        EXPECT_TRUE(uitest::ModalWindow()->grab().save(
            QString::fromStdString(uitest::PictureFolder(fallback) + "/update-available.png")));
        // An unknown command is answered with 0 and leaves the window open for the OK that
        // follows.
        EXPECT_EQ(dialog->OnCommand(uitest::TagOf("bXyz"), nullptr), 0);
        dialog->OnCommand(kDV_EndOK, nullptr);
      });
  EXPECT_EQ(code, 0);
  // Still the two messages from above: an available update opens the window and adds no message.
  EXPECT_EQ(m_presenter.m_vMessages.size(), 2u);
  // Without a page of its own the updates page lies on the update server.
  SetOnlineServerAddress(EDV_OnlineServer::UpdatesPage, "");
  EXPECT_EQ(GetUpdatesPageAddress(), m_server.Base() + "/updates");
}

TEST_F(UpdateCheckTest, UpdatePaneChecksFromItsButton)
{
  // An answer without a minor part fails the check, which is why the failure message is expected
  // at the end.
  m_server.Script(kQueryPath, 200, "6");
  CDV_VrimApplicationSettings settings;
  CDV_VrimOptionsDialog dialog(nullptr, settings, 2);
  uitest::RunDoModal(dialog, kVrimOptionsController, [&] {
    CDV_VrimOptionsUpdatePane* pane = dialog.GetUpdatePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->OnCommand(uitest::TagOf("bUpd"), nullptr), 1);
    // The command returns before the answer is in. Until then the pane counts as checking and its
    // button is off, so the button can't start a second check.
    EXPECT_TRUE(pane->IsChecking());
    EXPECT_FALSE(pane->GetNativeControllerOf()->GetNativeControl(uitest::TagOf("bUpd"))->isEnabled());
    EXPECT_TRUE(uitest::RunUntil([&] { return !pane->IsChecking(); }));
    EXPECT_TRUE(pane->GetNativeControllerOf()->GetNativeControl(uitest::TagOf("bUpd"))->isEnabled());
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(m_presenter.m_vMessages, std::vector<std::string>{Text(10011)});
}

}  // namespace

}  // namespace update_check_test

// The workspace's online side: its download windows are made once per account and shown again,
// the sign-in window answers a cancel as 1001, and the store opens in the system's browser in a
// program without a web view.
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimDownloadManagerDialog.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "online/CDV_VrimStoreDialog.h"
#include "ui/native/CDVNS_Native.h"
#include "projectfile/dialogs/CDV_VrimMissingDesignsDialog.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"

namespace workspace_online_test {

using namespace cmdtest;

namespace {

class WorkspaceOnline : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    DeclareDownloadManagerWindowController();
    DeclarePublishLoginWindowController();
    DeclareStoreWindowController();
  }
  void TearDown() override
  {
    CDV_VrimOnlineAccount::SetServerBase(1, "");
    CommandTest::TearDown();
  }
};

}  // namespace

TEST_F(WorkspaceOnline, DownloadWindowIsMadeOncePerAccountAndShownAgain)
{
  CDV_VrimWorkspaceOnline& online = m_Workspace.GetOnline();
  EXPECT_EQ(online.GetDownloadWindow(0), nullptr);
  ASSERT_NE(online.GetDownloadManager(0), nullptr);
  EXPECT_NE(online.GetDownloadManager(0), online.GetDownloadManager(1));
  EXPECT_EQ(online.GetOnlineAccount(1)->GetKind(), 1);

  ASSERT_TRUE(online.ShowDownloadWindow(0, 0));
  CDV_VrimDownloadManagerDialog* first = online.GetDownloadWindow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetManager(), online.GetDownloadManager(0));
  EXPECT_TRUE(first->IsVisible());
  first->Hide();
  EXPECT_FALSE(first->IsVisible());

  ASSERT_TRUE(online.ShowDownloadWindow(0, 0));
  EXPECT_EQ(online.GetDownloadWindow(0), first);
  EXPECT_TRUE(first->IsVisible());
  EXPECT_EQ(online.GetDownloadWindow(1), nullptr);
  ASSERT_TRUE(online.ShowDownloadWindow(1, 0));
  EXPECT_EQ(online.GetDownloadWindow(1)->GetManager(), online.GetDownloadManager(1));
  uitest::Flush();
}

TEST_F(WorkspaceOnline, CancelledSignInAnswers1001)
{
  CDV_VrimWorkspaceOnline& online = m_Workspace.GetOnline();
  int64_t answer = -1;
  bool opened = false;
  uitest::RunModal([&] { return answer = online.RunLoginDialog(0); },
                   [&] {
                     QWidget* window = uitest::ModalWindow();
                     opened = window != nullptr;
                     if (auto* b = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf("not!"))))
                       b->click();
                   });
  uitest::Flush();
  EXPECT_TRUE(opened);
  EXPECT_EQ(answer, 1001);
}

TEST_F(WorkspaceOnline, StoreOpensInTheBrowserWithoutAWebView)
{
  CDV_VrimOnlineAccount::SetServerBase(1, "https://shop.example");
  CDV_VrimWorkspaceOnline& online = m_Workspace.GetOnline();
  EXPECT_EQ(online.OpenStore(), nullptr);
  online.OnStoreAdvert();
  EXPECT_EQ(online.GetStoreWindow(), nullptr);
  EXPECT_EQ(m_Alerts.GetOpenedUrls(),
            (std::vector<std::string>{"https://shop.example/store2.php?v2=2", "https://shop.example/store2.php?v2=2"}));
}

TEST_F(WorkspaceOnline, MissingDesignsCommandOffersTheSignInOfTheEditionAccount)
{
  DeclareMissingDesignsWindowController();
  // Nothing is remembered: the window asks for the sign-in; both are cancelled.
  int listWindows = 0;
  int signIns = 0;
  auto cancelled = std::make_shared<QWidget*>(nullptr);
  auto step = std::make_shared<std::function<void()>>();
  *step = [step, cancelled, &listWindows, &signIns] {
    QWidget* window = uitest::ModalWindow();
    auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf("not!")));
    const bool list = FindWidgetByTag(window, uitest::TagOf("bDwn")) != nullptr;
    const bool signIn = FindWidgetByTag(window, uitest::TagOf("ePas")) != nullptr;
    // Wait for a window not cancelled yet (not the please-wait one); the list window only once the
    // sign-in was offered.
    if (cancel == nullptr || window == *cancelled || (!list && !signIn) || (list && signIns == 0))
    {
      QTimer::singleShot(5, [step] { (*step)(); });
      return;
    }
    *cancelled = window;
    if (list)
    {
      ++listWindows;
      cancel->click();
      return;
    }
    ++signIns;
    cancel->click();
    QTimer::singleShot(5, [step] { (*step)(); });
  };
  const int64_t code = uitest::RunModal(
      [&] { return m_Workspace.OnCommand(DV_FourCC("mSnc")) ? int64_t(1) : int64_t(0); }, [step] { (*step)(); });
  uitest::Flush();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(listWindows, 1);
  EXPECT_TRUE(m_Workspace.GetOnline().GetDownloadManager(1)->GetItems().empty());
  EXPECT_EQ(m_Workspace.GetOnline().GetDownloadWindow(1), nullptr);
}

}  // namespace workspace_online_test

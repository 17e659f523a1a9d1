// The workspace's online side: its download windows are made once per account and shown again,
// the sign-in window answers a cancel as 1001, and the store opens in the system's browser in a
// program without a web view.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimDownloadManagerDialog.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "online/CDV_VrimStoreDialog.h"
#include "ui/native/CDVNS_Native.h"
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

}  // namespace workspace_online_test

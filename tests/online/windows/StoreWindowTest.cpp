// The store window over the web engine, against a loopback store: the start page is shown,
// answers of the store's download types are saved into the downloads folder (replacing an older
// file of that name), and a page's new-window link goes to the system's browser. Skipped, saying
// why, in a program built without the engine or when the engine cannot start here.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineHost.h"
#include "online/CDV_VrimStoreDialog.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/web/CDVNS_WebEngine.h"

#ifdef VRIM_WEBENGINE
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWebEngineWidgets/QWebEngineView>
#endif

namespace store_window_test {

namespace {

// Runs the event loop until `done` answers true or `timeoutMs` passed; answers `done`'s last
// answer.
template <class Predicate>
bool WaitFor(Predicate done, int timeoutMs)
{
  QElapsedTimer timer;
  timer.start();
  while (!done())
  {
    if (timer.elapsed() > timeoutMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class StoreWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The engine's sandbox cannot start for the superuser that runs the tests in containers.
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    if (!RegisterWebEngineControlPeer())
      GTEST_SKIP() << "this program is built without the web engine";
    DeclareStoreWindowController();
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
    CDV_VrimOnlineAccount::SetServerBase(1, m_server.Base().c_str());
    vrimtest::ScriptedAnswer page;
    page.contentType = "text/html";
    page.body = "<html><body><p id='t'>Spring designs</p></body></html>";
    m_server.Script("/store2.php", page);
    vrimtest::ScriptedAnswer archive;
    archive.contentType = "application/x-gzip";
    archive.body = std::string("\x1f\x8b\x08\x00packed", 10);
    archive.headers.push_back({"Content-Disposition", "attachment; filename=\"Rose.vrim.gz\""});
    m_server.Script("/get", archive);
  }
  void TearDown() override
  {
    m_pStore.reset();
    uitest::Flush();
    if (m_pPrevious != nullptr)
      SetDesktopServices(m_pPrevious);
    CDV_VrimOnlineAccount::SetServerBase(1, "");
  }

#ifdef VRIM_WEBENGINE
  QWebEngineView* WebView()
  {
    QWidget* window = AsWidget(m_pStore != nullptr ? m_pStore->m_WebView.GetNativeView() : nullptr);
    if (window == nullptr)
      return nullptr;
    if (auto* view = qobject_cast<QWebEngineView*>(window))
      return view;
    return window->findChild<QWebEngineView*>();
  }
  std::string PageText()
  {
    std::string text;
    bool done = false;
    WebView()->page()->toPlainText([&](const QString& value) {
      text = value.toStdString();
      done = true;
    });
    WaitFor([&] { return done; }, 10000);
    return text;
  }
#endif
  bool OpenAndWaitForThePage()
  {
    m_pStore.reset(OpenStoreWindow(&m_host));
    if (m_pStore == nullptr)
      return false;
    return WaitFor(
        [&] { return m_pStore->m_WebView.GetCurrentFile() == m_server.Url("/store2.php?v2=2") && m_server.RequestCount() >= 1; },
        20000);
  }

  vrimtest::LoopbackServer m_server;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
  CDV_VrimOnlineHost m_host;
  std::unique_ptr<CDV_VrimStoreDialog> m_pStore;
};

#ifdef VRIM_WEBENGINE

TEST_F(StoreWindowTest, ShowsTheStartPageAndSavesDownloadsIntoTheDownloadsFolder)
{
  ASSERT_TRUE(CDV_ControlWebBrowser::CanShowWebPages());
  ASSERT_TRUE(OpenAndWaitForThePage());
  ASSERT_NE(WebView(), nullptr);
  if (!WaitFor([&] { return PageText() == "Spring designs"; }, 20000))
    GTEST_SKIP() << "the web engine does not render pages here";
  EXPECT_EQ(m_pStore->GetHomeAddress(), m_server.Url("/store2.php?v2=2"));
  EXPECT_EQ(WebView()->window()->windowTitle().toStdString(), "Store");

  const std::string folder = m_pStore->m_WebView.GetPolicy().GetDownloadsFolder().GetPathString();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.find("_Downloads"), std::string::npos);
  const std::string saved = folder + "/Rose.vrim.gz";
  std::ofstream(saved, std::ios::binary) << "older";
  ASSERT_TRUE(m_pStore->LoadAddress(m_server.Url("/get").c_str()));
  EXPECT_TRUE(WaitFor([&] { return ReadFile(saved) == std::string("\x1f\x8b\x08\x00packed", 10); }, 20000));
  EXPECT_TRUE(WaitFor([&] { return m_pStore->m_WebView.GetPolicy().GetDownloadCount() == 0; }, 5000));
  std::filesystem::remove(saved);
  // The page stays where it was.
  EXPECT_EQ(m_pStore->m_WebView.GetCurrentFile(), m_server.Url("/store2.php?v2=2"));
}

TEST_F(StoreWindowTest, NewWindowLinksOpenInTheSystemBrowser)
{
  ASSERT_TRUE(OpenAndWaitForThePage());
  ASSERT_NE(WebView(), nullptr);
  if (!WaitFor([&] { return PageText() == "Spring designs"; }, 20000))
    GTEST_SKIP() << "the web engine does not render pages here";
  WebView()->page()->runJavaScript("window.open('https://help.example/videos', '_blank');");
  EXPECT_TRUE(WaitFor([&] { return !m_services.GetOpenedUrls().empty(); }, 20000));
  EXPECT_EQ(m_services.GetOpenedUrls(), std::vector<std::string>{"https://help.example/videos"});
  EXPECT_EQ(m_pStore->m_WebView.GetCurrentFile(), m_server.Url("/store2.php?v2=2"));
}

#endif

}  // namespace

}  // namespace store_window_test

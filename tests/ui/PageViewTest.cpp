// The page view over a rich text browser: a place on the page after "#", file names that hold a
// "#", and links of a view that keeps to its folder (web addresses and files elsewhere go to the
// desktop; the view's own folder stays in the view). A view without that setting follows every
// link itself and hands nothing on.
#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtWidgets/QTextBrowser>

#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/native/CDVNS_Native.h"

namespace page_view_test {

namespace {

class PageView : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
    for (const char* name : {"page.html", "other.html", "a#b.html"})
      ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File(name), std::string("<p>") + name + "</p>"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_outside.File("far.html"), "<p>far</p>"));
  }
  void TearDown() override { SetDesktopServices(m_pPrevious); }

  // A view bound to its control; `keepToFolder` sets the layout property that hands links
  // leaving the folder to the desktop.
  void Bind(bool keepToFolder)
  {
    if (keepToFolder)
      m_browser.setProperty("externalLinks", true);
    m_control.WrapNative(AsNativeView(&m_browser));
    ASSERT_NE(m_control.GetNativePeer(), nullptr);
  }
  std::string Shown() { return CDV_Path(m_control.GetCurrentFile().c_str()).GetFileName(); }

  vrimtest::TempDir m_dir, m_outside;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
  QTextBrowser m_browser;
  CDV_ControlWebBrowser m_control;
};

TEST_F(PageView, PlaceOnThePageAndFileNamesWithAHash)
{
  Bind(false);
  ASSERT_TRUE(m_control.LoadAddress((m_dir.File("page.html") + "#part").c_str()));
  EXPECT_EQ(Shown(), "page.html");
  EXPECT_EQ(m_browser.source().fragment(), QStringLiteral("part"));
  // A file whose own name holds the "#" is that file.
  ASSERT_TRUE(m_control.LoadAddress(m_dir.File("a#b.html").c_str()));
  EXPECT_EQ(Shown(), "a#b.html");
  EXPECT_TRUE(m_browser.source().fragment().isEmpty());
}

TEST_F(PageView, ViewThatKeepsToItsFolderHandsOtherLinksToTheDesktop)
{
  Bind(true);
  ASSERT_TRUE(m_control.LoadAddress(m_dir.File("page.html").c_str()));
  emit m_browser.anchorClicked(QUrl(QStringLiteral("other.html")));
  EXPECT_EQ(Shown(), "other.html");
  emit m_browser.anchorClicked(QUrl::fromLocalFile(QString::fromStdString(m_outside.File("far.html"))));
  emit m_browser.anchorClicked(QUrl(QStringLiteral("../") + QString::fromStdString(m_outside.Path().filename().string()) +
                                    QStringLiteral("/far.html")));
  emit m_browser.anchorClicked(QUrl(QStringLiteral("https://example.com/a")));
  emit m_browser.anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
  EXPECT_EQ(Shown(), "other.html");
  EXPECT_EQ(m_services.GetOpenedUrls(), std::vector<std::string>{"https://example.com/a"});
  EXPECT_EQ(m_services.GetOpenedFiles().size(), 2u);
}

TEST_F(PageView, PlainViewOpensNothingOnTheDesktop)
{
  Bind(false);
  ASSERT_TRUE(m_control.LoadAddress(m_dir.File("page.html").c_str()));
  emit m_browser.anchorClicked(QUrl(QStringLiteral("https://example.com/a")));
  emit m_browser.anchorClicked(QUrl::fromLocalFile(QString::fromStdString(m_outside.File("far.html"))));
  EXPECT_TRUE(m_services.GetOpenedUrls().empty());
  EXPECT_TRUE(m_services.GetOpenedFiles().empty());
}

}  // namespace

}  // namespace page_view_test

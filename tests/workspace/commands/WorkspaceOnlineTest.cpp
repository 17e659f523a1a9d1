// The workspace's online side: its download windows are made once per account and shown again,
// the sign-in window answers a cancel as 1001, and the store opens in the system's browser in a
// program without a web view.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <QtCore/QTimer>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Crypto.h"
#include "support/TestSupport.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "UiTestSupport.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimDownloadManagerDialog.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishLoginDialog.h"
#include "online/CDV_VrimStoreDialog.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/projectdialogs/CDV_VrimMissingDesignsDialog.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"

namespace workspace_online_test {

namespace {

using namespace cmdtest;

// Fixture that declares the three window controllers before a test opens their windows. Tests
// reach the online side through m_Workspace and read opened addresses and questions from m_Alerts.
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
    // SetServerBase is static, so an address set by one test would outlive its workspace and
    // decide what the store does in the next test.
    CDV_VrimOnlineAccount::SetServerBase(1, "");
    CommandTest::TearDown();
  }
};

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
  // Hiding keeps the dialog object, so the second ShowDownloadWindow must show the same pointer
  // again instead of building another dialog.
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
  // RunLoginDialog blocks while its window is open, so the cancel has to come from the second
  // function, which RunModal runs meanwhile.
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
  // Null means that no store window was made: the address went to the browser call, which m_Alerts
  // records.
  EXPECT_EQ(online.OpenStore(), nullptr);
  // The advert takes the same way as OpenStore, which is why the same address is expected twice
  // below.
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
  // Holds the window cancelled last, so that a pass that still finds it open does not count it
  // twice. The pointer is shared because the step captures it by value and copies of the step have
  // to see the same window.
  auto cancelled = std::make_shared<QWidget*>(nullptr);
  // The step answers false to be run again and true when it is done. Traced: the sign-in window is
  // cancelled first (signIns 1, false), then the list window passes the check because signIns is
  // no longer 0 (listWindows 1, true).
  const auto step = uitest::Retrying([cancelled, &listWindows, &signIns] {
    QWidget* window = uitest::ModalWindow();
    auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf("not!")));
    const bool list = FindWidgetByTag(window, uitest::TagOf("bDwn")) != nullptr;
    const bool signIn = FindWidgetByTag(window, uitest::TagOf("ePas")) != nullptr;
    // Wait for a window not cancelled yet (not the please-wait one); the list window only once the
    // sign-in was offered.
    if (cancel == nullptr || window == *cancelled || (!list && !signIn) || (list && signIns == 0))
      return false;
    *cancelled = window;
    if (list)
    {
      ++listWindows;
      cancel->click();
      return true;
    }
    ++signIns;
    cancel->click();
    return false;
  });
  const int64_t code = uitest::RunModal(
      [&] { return m_Workspace.OnCommand(DV_FourCC("mSnc")) ? int64_t(1) : int64_t(0); }, step);
  uitest::Flush();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(listWindows, 1);
  EXPECT_TRUE(m_Workspace.GetOnline().GetDownloadManager(1)->GetItems().empty());
  EXPECT_EQ(m_Workspace.GetOnline().GetDownloadWindow(1), nullptr);
}

// A library window that is a plain window and records the fonts its fonts view is asked to show.
class FakeLibraryWindow : public CDV_VrimWorkspaceLibraryWindow
{
public:
  // The window is a member, so this pointer is good only while the fake lives; tests take the fake
  // off the workspace before it goes out of scope.
  CDV_Dialog* GetWindow() override { return &m_Window; }
  void ShowFont(int64_t index) override { m_vShown.push_back(index); }
  // Notes the list, a plus or minus and the index, such as "0 +1". The answer is 40 plus the list,
  // so a test can tell which list it came from: 40 for list 0, 42 for list 2.
  int64_t OnFontListChanged(int list, int64_t index, bool added) override
  {
    m_vChanges.push_back(std::to_string(list) + (added ? " +" : " -") + std::to_string(index));
    return 40 + list;
  }
  CDV_Dialog m_Window;
  std::vector<int64_t> m_vShown;
  std::vector<std::string> m_vChanges;
};

// Creates and then shows a window; a failed creation skips the show and answers false.
bool MakeShownWindow(CDV_Dialog& window)
{
  return window.CreateWindow(100, 100, 200, 100, kDV_WindowStyleClosable, nullptr) && window.ShowWindow(true);
}

TEST_F(WorkspaceOnline, CutPreviewHidesTheShownSideWindowsAndTheBarsAndShowsThemAgain)
{
  FakeLibraryWindow library;
  ASSERT_TRUE(MakeShownWindow(library.m_Window));
  m_Workspace.SetLibraryWindow(&library);
  CDV_Dialog footer, tools;
  ASSERT_TRUE(MakeShownWindow(footer));
  ASSERT_TRUE(MakeShownWindow(tools));
  m_Workspace.SetBarWindow(EDV_WorkspaceBar::Footer, &footer);
  m_Workspace.SetBarWindow(EDV_WorkspaceBar::ToolsPanel, &tools);
  // The first download window exists but is not shown; the second is shown; no store window.
  CDV_VrimWorkspaceOnline& online = m_Workspace.GetOnline();
  ASSERT_TRUE(online.ShowDownloadWindow(0, 0));
  online.GetDownloadWindow(0)->Hide();
  ASSERT_TRUE(online.ShowDownloadWindow(1, 0));

  m_Workspace.OpenPreviewOptions();
  // The value is 9: 1 for the library window and 8 for the second download window. The first
  // download window was already hidden and adds nothing, and the two bars are hidden without being
  // counted here.
  EXPECT_EQ(m_Workspace.CommandState().hiddenPanels, 1 | 8);
  EXPECT_FALSE(library.m_Window.IsVisible());
  EXPECT_FALSE(online.GetDownloadWindow(1)->IsVisible());
  EXPECT_FALSE(footer.IsVisible());
  EXPECT_FALSE(tools.IsVisible());

  m_Workspace.ClosePreviewOptions();
  EXPECT_EQ(m_Workspace.CommandState().hiddenPanels, 0);
  EXPECT_TRUE(library.m_Window.IsVisible());
  EXPECT_TRUE(online.GetDownloadWindow(1)->IsVisible());
  // It was hidden before the preview began, so the end of the preview must not bring it up.
  EXPECT_FALSE(online.GetDownloadWindow(0)->IsVisible());
  EXPECT_TRUE(footer.IsVisible());
  EXPECT_TRUE(tools.IsVisible());

  // Nothing shown: nothing hidden, and the answer says so.
  library.m_Window.Hide();
  online.GetDownloadWindow(1)->Hide();
  EXPECT_EQ(m_Workspace.HidePanelsForPreview(), 0);
  m_Workspace.ShowPanelsAfterPreview(0);
  EXPECT_FALSE(library.m_Window.IsVisible());
  EXPECT_FALSE(online.GetDownloadWindow(1)->IsVisible());
  // The library, the footer and the tools window are locals, while the workspace belongs to the
  // fixture and lives longer, so its pointers to them are taken away first.
  m_Workspace.SetLibraryWindow(nullptr);
  m_Workspace.SetBarWindow(EDV_WorkspaceBar::Footer, nullptr);
  m_Workspace.SetBarWindow(EDV_WorkspaceBar::ToolsPanel, nullptr);
  uitest::Flush();
}

TEST_F(WorkspaceOnline, AppliedFontIsShownInTheLibraryFontsView)
{
  m_Workspace.ShowFontInLibrary(3);  // no library window: nothing
  FakeLibraryWindow library;
  m_Workspace.SetLibraryWindow(&library);
  m_Workspace.ShowFontInLibrary(7);
  m_Workspace.ShowFontInLibrary(0);
  // The 3 was asked for before a library window was set and is not kept for later; 0 is passed on
  // as an ordinary index.
  EXPECT_EQ(library.m_vShown, (std::vector<int64_t>{7, 0}));
  m_Workspace.SetLibraryWindow(nullptr);
}

TEST_F(WorkspaceOnline, FontListChangesAnswerTheLibraryFontsViewsAnswer)
{
  // Without the library window a change answers 0, an unchanged list a negative value.
  EXPECT_EQ(m_Workspace.AddFavoriteFont("Alpha"), 0);
  EXPECT_LT(m_Workspace.AddFavoriteFont("Alpha"), 0);
  FakeLibraryWindow library;
  m_Workspace.SetLibraryWindow(&library);
  EXPECT_EQ(m_Workspace.AddFavoriteFont("Beta"), 40);
  EXPECT_EQ(m_Workspace.RemoveFavoriteFont("Alpha"), 40);
  EXPECT_EQ(m_Workspace.AddRecentFont("Gamma"), 42);
  EXPECT_LT(m_Workspace.RemoveFavoriteFont("Nothing"), 0);
  // Beta joins Alpha at index 1, Alpha then leaves index 0, and Gamma is the first of list 2.
  // Alpha was added before the window was set, and the failed removal changed nothing, so neither
  // is reported.
  EXPECT_EQ(library.m_vChanges, (std::vector<std::string>{"0 +1", "0 -0", "2 +0"}));
  m_Workspace.SetLibraryWindow(nullptr);
}

// An order file of the store: read, its items listed in a question, and handed to the download
// window (which then asks for the sign-in) only when the user agrees.
class OrderFiles : public WorkspaceOnline
{
protected:
  void SetUp() override
  {
    WorkspaceOnline::SetUp();
    // The password is static, so the tear-down replaces it again. It has to match the one
    // WriteOrder derives its key from, or the order could not be read.
    CDV_VrimDownloadManager::SetOrderPassword("OrderPass");
  }
  void TearDown() override
  {
    CDV_VrimDownloadManager::SetOrderPassword("");
    WorkspaceOnline::TearDown();
  }
  // An order of one design "a.vrim", enciphered for the signed-out user (number 0).
  std::string WriteOrder(const char* name)
  {
    const std::string xml =
        "<o><salesorder><file i=\"17\" k=\"5\" s=\"10\" ft=\"vrim\" c=\"c\" n=\"a.vrim\"/></salesorder></o>";
    // The key depends on the password and on the user number, "0" here. The array it comes in is
    // deleted by this function, as is the block filled by EncryptContentBuffer.
    uint8_t* key = DeriveContentKey("OrderPass", "0", 10, 32);
    uint8_t* block = nullptr;
    size_t length = 0;
    EXPECT_TRUE(EncryptContentBuffer(xml.data(), xml.size(), key, block, length));
    delete[] key;
    const std::string text = Base64EncodeToString(block, length);
    delete[] block;
    const std::string path = m_dir.File(name);
    // The number in front counts the Base64 characters, not the enciphered bytes: 40 characters
    // would give "40;" and then the text. The stream is a temporary, so the file is written and
    // closed before the path is returned.
    std::ofstream(path, std::ios::binary) << std::to_string(text.size()) + ";" + text;
    return path;
  }
  // Hands the file to the window as a drop does, closing every window it opens; their names.
  std::vector<std::string> Drop(const std::string& path)
  {
    std::vector<std::string> opened;
    QTimer closer;
    closer.setInterval(5);
    // A modal window blocks ImportByExtension, so a timer running in the window's event loop has
    // to close it. The name is read before close(), which may delete the window.
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
      if (QWidget* modal = uitest::ModalWindow())
      {
        opened.push_back(modal->objectName().toStdString());
        modal->close();
      }
    });
    closer.start();
    // True is expected for a declined and for an unreadable order too, so it does not tell whether
    // anything was downloaded.
    EXPECT_TRUE(m_Workspace.ImportByExtension(CDV_Path(path)));
    closer.stop();
    uitest::Flush();
    return opened;
  }

  vrimtest::TempDir m_dir;
};

TEST_F(OrderFiles, ADeclinedOrderDownloadsNothing)
{
  m_Alerts.SetAlertAnswer(1);  // Cancel
  // The extension is accepted in capitals as well. No window is listed because the question itself
  // goes to m_Alerts.
  EXPECT_TRUE(Drop(WriteOrder("mine.VRIMORDER")).empty());
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].title, "Download Order");
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, "Download the 1 designs of this order from the store?\na.vrim");
  CDV_VrimWorkspaceOnline& online = m_Workspace.GetOnline();
  EXPECT_EQ(online.GetDownloadWindow(0), nullptr);
  EXPECT_TRUE(online.GetDownloadManager(0)->GetItems().empty());
}

TEST_F(OrderFiles, AnAgreedOrderGoesToTheDownloadWindowOfItsAccount)
{
  m_Alerts.SetAlertAnswer(0);  // OK
  // The ending vrimorder2 sends the order to account 1, so the window of account 0 stays unmade.
  const std::vector<std::string> opened = Drop(WriteOrder("mine.vrimorder2"));
  CDV_VrimWorkspaceOnline& online = m_Workspace.GetOnline();
  EXPECT_EQ(online.GetDownloadWindow(0), nullptr);
  ASSERT_NE(online.GetDownloadWindow(1), nullptr);
  // Signed out: the window asks for the sign-in before it downloads.
  EXPECT_EQ(opened, (std::vector<std::string>{kVrimPublishLoginLayoutName}));
}

TEST_F(OrderFiles, AnUnreadableOrderIsReportedWithoutAQuestion)
{
  const std::string path = m_dir.File("broken.vrimorder");
  // The number fits, as "not an order" has 12 characters, so it is the text itself that cannot be
  // read.
  ASSERT_TRUE(vrimtest::WriteBytes(path, "12;not an order"));
  EXPECT_TRUE(Drop(path).empty());
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, "The order file \"broken.vrimorder\" could not be read.");
  EXPECT_EQ(m_Workspace.GetOnline().GetDownloadWindow(0), nullptr);
}

// The store opens only over a secure address: HTTPS, or HTTP to this computer.
TEST_F(WorkspaceOnline, TheStoreOpensOnlyOverASecureAddress)
{
  struct Row
  {
    const char* base;
    bool secure;
  };
  // The scheme is compared without regard to case, and a port or a closing slash is accepted. The
  // whole host has to match: one that merely begins with the digits of the local address is
  // another computer. A scheme without a host is refused.
  const Row rows[] = {{"https://shop.example", true}, {"HTTPS://Shop.Example", true},
                      {"http://shop.example", false}, {"http://127.0.0.1:8080", true},
                      {"http://localhost/", true},    {"http://127.0.0.1.evil.example", false},
                      {"ftp://shop.example", false},  {"https://", false},
                      {"", false}};
  for (const Row& row : rows)
    EXPECT_EQ(CDV_VrimWorkspaceOnline::IsSecureStoreAddress(row.base), row.secure) << row.base;

  CDV_Menu help;
  BoundMenu items(&help, {"mBuy"});
  CDV_VrimOnlineAccount::SetServerBase(1, "http://shop.example");
  m_Workspace.DisableUnbuiltItems(help);
  EXPECT_FALSE(help.IsItemEnabled(CodeOf("mBuy"), false));
  // The command refuses the address by itself, so it opens nothing even when it is sent past the
  // disabled item.
  m_Workspace.OnCommand(CodeOf("mBuy"));
  EXPECT_TRUE(m_Alerts.GetOpenedUrls().empty());
  CDV_VrimOnlineAccount::SetServerBase(1, "https://shop.example");
  // The first pass left the item disabled, so it is enabled again to show what the second pass
  // leaves alone with a secure address.
  help.EnableAll(true);
  m_Workspace.DisableUnbuiltItems(help);
  EXPECT_TRUE(help.IsItemEnabled(CodeOf("mBuy"), false));
  m_Workspace.OnCommand(CodeOf("mBuy"));
  EXPECT_EQ(m_Alerts.GetOpenedUrls(), (std::vector<std::string>{"https://shop.example/store2.php?v2=2"}));
}

// Help > Language: a language the program has is loaded, kept for the next start and announced;
// one it lacks, or a code that is no language item, changes nothing.
TEST_F(WorkspaceOnline, ALanguageItemSwitchesToALanguageTheProgramHas)
{
  // The new hooks refer to the local list of loads, so the saved ones must be put back before this
  // test ends.
  const SDV_WorkspaceShellHooks saved = GetWorkspaceShellHooks();
  std::vector<std::string> loaded;
  SDV_WorkspaceShellHooks hooks = saved;
  hooks.hasLanguage = [](const char* code) { return std::string(code) == "EN" || std::string(code) == "ZH-HANT"; };
  hooks.loadLanguage = [&loaded](const char* code) {
    loaded.push_back(code);
    return std::string(code) == "EN" || std::string(code) == "ZH-HANT";
  };
  SetWorkspaceShellHooks(hooks);
  ApplicationSettings().m_sLanguageCode = "EN";
  CDV_Menu languages;
  BoundMenu items(&languages, {"mlEN", "mlDE", "mlZT"});
  m_Workspace.DisableUnbuiltItems(languages);
  EXPECT_TRUE(languages.IsItemEnabled(CodeOf("mlEN"), false));
  EXPECT_FALSE(languages.IsItemEnabled(CodeOf("mlDE"), false));
  EXPECT_TRUE(languages.IsItemEnabled(CodeOf("mlZT"), false));

  // mlNO never reaches loadLanguage. mlDE does and is refused there, so the setting stays EN and
  // no alert appears; this is why DE is in the list of loads below.
  m_Workspace.SwitchLanguage(CodeOf("mlNO"));
  m_Workspace.SwitchLanguage(CodeOf("mlDE"));
  EXPECT_EQ(ApplicationSettings().m_sLanguageCode, "EN");
  EXPECT_TRUE(m_Alerts.GetAlerts().empty());
  m_Workspace.OnCommand(CodeOf("mlZT"));
  EXPECT_EQ(ApplicationSettings().m_sLanguageCode, "ZH-HANT");
  EXPECT_EQ(loaded, (std::vector<std::string>{"DE", "ZH-HANT"}));
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{Text(3192) + "|" + Text(3193)}));
  SetWorkspaceShellHooks(saved);
  ApplicationSettings().m_sLanguageCode.clear();
}

}  // namespace

}  // namespace workspace_online_test

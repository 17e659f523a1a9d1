// The store window's logic without a window: its commands, the start address, order files handed
// to the workspace's downloads, the sign-in before a held order, and the store command in a
// program without a web view.
#include "online/CDV_VrimStoreDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineHost.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlWebBrowser.h"

namespace store_dialog_test {

namespace {

// Used both to encipher the test orders and as the manager's order password in SetUp; with two
// different values no order could be read.
constexpr const char* kOrderPassword = "order-secret";

// "<length>;<Base64 of the enciphered XML>" for an account whose key set is not loaded (user
// number 0).
std::string MakeOrder(const std::string& xml)
{
  // The key depends on the password and on the user number as text, so an order made for "0" fits
  // only an account without a loaded key set.
  uint8_t* key = DeriveContentKey(kOrderPassword, "0", 10, 32);
  uint8_t* block = nullptr;
  size_t blockLength = 0;
  EXPECT_TRUE(EncryptContentBuffer(xml.data(), xml.size(), key, block, blockLength));
  delete[] key;
  const std::string text = Base64EncodeToString(block, blockLength);
  delete[] block;
  // The length counts the Base64 characters, not the bytes of the XML or of the enciphered block.
  return std::to_string(text.size()) + ";" + text;
}

// An order with a single file; its i value, 17, is the id that the tests look for in the download
// manager.
const char kOneItem[] =
    "<order><salesorder>"
    "<file i=\"17\" k=\"5\" s=\"512000\" ft=\"vrim\" c=\"x\" n=\"Rose.vrim\"/>"
    "</salesorder></order>";

// Stands in for the program around the store: it answers the sign-in with loginAnswer and notes
// each sign-in and each download window, so tests can check which calls the store made and with
// what arguments.
class StoreHost : public CDV_VrimOnlineHost
{
public:
  int64_t RunLoginDialog(int accountKind) override
  {
    logins.push_back(accountKind);
    return loginAnswer;
  }
  bool ShowDownloadWindow(int accountKind, unsigned flags) override
  {
    shown.push_back({accountKind, flags});
    return true;
  }
  // Only index 0 has an account and a manager; other indexes give null.
  CDV_VrimOnlineAccount* GetOnlineAccount(int index) override { return index == 0 ? &account : nullptr; }
  CDV_VrimDownloadManager* GetDownloadManager(int index) override { return index == 0 ? &manager : nullptr; }

  CDV_VrimOnlineAccount account{0};
  // Must stay below account: members are built in order and destroyed in reverse, so the account
  // the manager points to exists for the manager's whole life.
  CDV_VrimDownloadManager manager{&account, nullptr};
  // The tests treat 0 as a successful sign-in and this default as a cancelled one.
  int64_t loginAnswer = 1001;
  std::vector<int> logins;
  std::vector<std::pair<int, unsigned>> shown;
};

class StoreDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The replacement services are a member of the fixture, so the previous ones are kept and put
    // back in TearDown; otherwise the global would point at a destroyed object.
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
    CDV_VrimDownloadManager::SetOrderPassword(kOrderPassword);
  }
  void TearDown() override
  {
    SetDesktopServices(m_pPrevious);
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    CDV_VrimOnlineAccount::SetServerBase(1, "");
    CDV_VrimDownloadManager::SetOrderPassword("");
  }
  std::string WriteOrder(const char* name, const std::string& text)
  {
    const std::string path = m_dir.File(name);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  vrimtest::TempDir m_dir;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
  StoreHost m_host;
};

TEST_F(StoreDialogTest, StartAddressCarriesTheSignInOnlyForAStoredLogin)
{
  CDV_VrimOnlineAccount::SetServerBase(0, "https://shop.example");
  CDV_VrimOnlineAccount::SetServerBase(1, "https://shop.example");
  // Without a host, and with a host whose account has no credentials, the address is the same
  // plain one.
  EXPECT_EQ(CDV_VrimStoreDialog::StartAddress(nullptr), "https://shop.example/store2.php?v2=2");
  EXPECT_EQ(CDV_VrimStoreDialog::StartAddress(&m_host), "https://shop.example/store2.php?v2=2");

  m_host.account.GetSession()->SetCredentials("ann", "pw", "host-id");
  CDV_String text;
  ASSERT_TRUE(m_host.account.GetSession()->BuildCredentialText("ann", "pw", "host-id", text));
  // With an empty text the comparison below would say nothing about the sign-in being carried.
  ASSERT_NE(std::string(text.GetBuffer()), "");
  EXPECT_EQ(CDV_VrimStoreDialog::StartAddress(&m_host),
            std::string("https://shop.example/store2.php?v2=2&") + text.GetBuffer());
}

TEST_F(StoreDialogTest, OrderFileGoesToTheFirstDownloadManagerAndItsWindowStarts)
{
  CDV_VrimStoreDialog store(&m_host);
  const std::string order = WriteOrder("a.vrimorder", MakeOrder(kOneItem));
  EXPECT_TRUE(store.ImportOrderFile(CDV_Path(order)));
  ASSERT_EQ(m_host.manager.GetItems().size(), 1u);
  EXPECT_EQ(m_host.manager.GetItems()[0]->GetId(), 17u);
  // The window is asked for once, for account kind 0 and with flags 7.
  EXPECT_EQ(m_host.shown, (std::vector<std::pair<int, unsigned>>{{0, 7u}}));
  // A successfully imported order file is deleted.
  EXPECT_FALSE(std::filesystem::exists(order));

  // An order that cannot be read adds nothing and shows nothing.
  const std::string broken = WriteOrder("b.vrimorder", "12;not an order");
  // The length prefix is correct, as "not an order" has 12 characters, so it is the text itself
  // that makes the import fail. The counts below stay at 1 from the first order.
  EXPECT_FALSE(store.ImportOrderFile(CDV_Path(broken)));
  EXPECT_EQ(m_host.manager.GetItems().size(), 1u);
  EXPECT_EQ(m_host.shown.size(), 1u);
}

TEST_F(StoreDialogTest, HeldOrderIsImportedOnlyAfterASuccessfulSignIn)
{
  CDV_VrimStoreDialog store(&m_host);
  store.SetPendingOrderFile(CDV_Path(WriteOrder("a.vrimorder", MakeOrder(kOneItem))));
  store.ShowLoginDialog();  // cancelled
  EXPECT_EQ(m_host.logins, std::vector<int>{0});
  // The cancelled sign-in keeps the order, so a later attempt can still import it.
  EXPECT_TRUE(store.HasPendingOrderFile());
  EXPECT_TRUE(m_host.manager.GetItems().empty());

  // The same held order now goes through: it is released, adds its one item and opens the window
  // once.
  m_host.loginAnswer = 0;
  store.ShowLoginDialog();
  EXPECT_FALSE(store.HasPendingOrderFile());
  EXPECT_EQ(m_host.manager.GetItems().size(), 1u);
  EXPECT_EQ(m_host.shown.size(), 1u);
}

TEST_F(StoreDialogTest, CommandsAndThePageViewsDecisions)
{
  CDV_VrimStoreDialog store(&m_host);
  EXPECT_EQ(store.OnCommand(DV_FourCC("bBak"), nullptr), 1);
  EXPECT_EQ(store.OnCommand(DV_FourCC("bRel"), nullptr), 1);
  // An unknown command gives 0, which tells it apart from a handled one.
  EXPECT_EQ(store.OnCommand(DV_FourCC("xxxx"), nullptr), 0);

  struct Case
  {
    const char* mime;
    // Types are compared without regard to case, and a null type is not saved. An ordinary zip
    // type is not on the list either.
    bool saved;
  } cases[] = {{"application/x-gzip", true}, {"application/save", true}, {"APPLICATION/X-GZIP", true},
               {"text/html", false}, {"application/zip", false}, {nullptr, false}};
  for (const Case& c : cases)
    EXPECT_EQ(store.m_WebView.ShouldDownloadMimeType(c.mime), c.saved) << (c.mime ? c.mime : "null");

  EXPECT_TRUE(store.m_WebView.OpenNewWindow("_blank", "https://shop.example/help"));
  // Targets other than _blank are not taken, so the result is false and no browser opens.
  EXPECT_FALSE(store.m_WebView.OpenNewWindow("side", "https://shop.example/other"));
  EXPECT_TRUE(store.m_WebView.OpenNewWindow("_blank", "file:///etc/passwd"));  // taken, never opened
  EXPECT_EQ(m_services.GetOpenedUrls(), std::vector<std::string>{"https://shop.example/help"});
}

TEST_F(StoreDialogTest, WithoutAWebViewTheStoreOpensInTheBrowserWithoutTheSignIn)
{
  // The rest of the test holds only in a program that cannot show web pages, so this is checked
  // first.
  ASSERT_FALSE(CDV_ControlWebBrowser::CanShowWebPages());
  CDV_VrimOnlineAccount::SetServerBase(0, "https://shop.example");
  CDV_VrimOnlineAccount::SetServerBase(1, "https://shop.example");
  m_host.account.GetSession()->SetCredentials("ann", "pw", "host-id");
  EXPECT_EQ(OpenStoreWindow(&m_host), nullptr);
  // The credentials are set on the account, yet the address given to the browser leaves them out.
  EXPECT_EQ(m_services.GetOpenedUrls(), std::vector<std::string>{"https://shop.example/store2.php?v2=2"});
}

TEST_F(StoreDialogTest, WebDownloadsAreSavedUnderACleanNameAndFailuresLeaveNoFile)
{
  CDV_VrimStoreDialog store(&m_host);
  CDV_VrimStoreWebPolicy& policy = store.m_WebView.GetPolicy();
  policy.SetDownloadsFolder(CDV_Path(m_dir.Str()));
  // The address of this variable identifies the download in the calls that follow; its value plays
  // no part.
  int token = 0;
  CDV_Path target;
  // The folder parts of the suggested name are dropped, so "../../x.vrim" ends up as x.vrim
  // directly in the downloads folder.
  ASSERT_TRUE(store.m_WebView.DownloadStarted(&token, "../../x.vrim", target));
  EXPECT_EQ(target.GetPathString(), m_dir.File("x.vrim"));

  // The view wrote elsewhere: the finished file is moved onto the target, replacing an older one.
  std::ofstream(m_dir.File("x.vrim")) << "old";
  std::ofstream(m_dir.File("x (1).vrim")) << "new";
  // The view reports the real destination between start and finish, which is how the policy knows
  // which file to move.
  store.m_WebView.DestinationCreated(&token, CDV_Path(m_dir.File("x (1).vrim")));
  store.m_WebView.DownloadFinished(&token);
  std::ifstream in(m_dir.File("x.vrim"));
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "new");
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("x (1).vrim")));
  EXPECT_EQ(policy.GetDownloadCount(), 0u);

  int second = 0;
  ASSERT_TRUE(store.m_WebView.DownloadStarted(&second, "part.vrim", target));
  std::ofstream(m_dir.File("part.vrim")) << "half";
  // This time the view writes straight to the target, and the failure has to remove that
  // half-written file.
  store.m_WebView.DestinationCreated(&second, target);
  store.m_WebView.DownloadFailed(&second);
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("part.vrim")));
  EXPECT_EQ(policy.GetDownloadCount(), 0u);
}

}  // namespace

}  // namespace store_dialog_test

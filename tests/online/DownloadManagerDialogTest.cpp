#include "online/CDV_VrimDownloadManagerDialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

namespace download_manager_dialog_test {

class FakeHost : public CDV_VrimOnlineHost
{
public:
  int64_t RunLoginDialog(int accountKind) override
  {
    calls.push_back("login " + std::to_string(accountKind));
    return loginResult;
  }
  bool OpenDownloadedProject(const CDV_Path& path) override { return Record("project", path); }
  bool InstallDownloadedFont(const CDV_Path& path) override { return Record("font", path); }
  bool AddDownloadedPattern(const CDV_Path& path) override { return Record("pattern", path); }
  bool Record(const char* what, const CDV_Path& path)
  {
    calls.push_back(std::string(what) + " " + path.GetFileName());
    return true;
  }
  std::vector<std::string> calls;
  int64_t loginResult = 1001;
};

TEST(DownloadWindowTexts, KindSizeAndStatus)
{
  const std::pair<const char*, const char*> kinds[] = {
      {"vrim", "Cut"},        {"vrim2", "Cut"},      {"vrimfont", "Font"}, {"vrimpat", "Pattern"},
      {"jurn3", "Project"},   {"jurn6", "Project"},  {"vrimfont2", "NA"},  {"vrimpat2", "NA"},
      {"VRIM", "NA"},         {"exe", "NA"}};
  for (const auto& [kind, text] : kinds)
    EXPECT_EQ(CDV_VrimDownloadManagerDialog::KindText(kind), text) << kind;
  const std::pair<uint64_t, const char*> sizes[] = {
      {512000, "500.00 kb"}, {2048000, "2.00 MB"}, {0, "NA"}, {1023999, "1000.00 kb"}, {1024000, "1.00 MB"}};
  for (const auto& [size, text] : sizes)
    EXPECT_EQ(CDV_VrimDownloadManagerDialog::SizeText(size), text) << size;
  const std::pair<int32_t, const char*> states[] = {{0, "Waiting"}, {1, "Downloading"}, {2, "Finished"},
                                                    {3, "Failed"},  {4, "Cancelled"},   {7, "n/a"}};
  for (const auto& [state, text] : states)
    EXPECT_EQ(CDV_VrimDownloadManagerDialog::StatusText(state), text) << state;
}

TEST(DownloadWindowTexts, ErrorTable)
{
  const std::tuple<int64_t, bool, int, int> cases[] = {
      {0, false, 0, 0},         {5, true, 10000, 3118},   {6, true, 10000, 3120}, {9, true, 10000, 3139},
      {1001, true, 3147, 3146}, {1002, true, 10000, 3172}, {100, true, 10000, 3148}};
  for (const auto& [code, shown, title, text] : cases)
  {
    int titleId = 0, textId = 0;
    EXPECT_EQ(CDV_VrimDownloadManagerDialog::DownloadErrorIds(code, titleId, textId), shown) << code;
    if (shown)
    {
      EXPECT_EQ(titleId, title) << code;
      EXPECT_EQ(textId, text) << code;
    }
  }
}

class DownloadManagerDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPreviousQueue = &GetMainQueue();
    SetMainQueue(&m_queue);
    m_pPreviousServices = &GetDesktopServices();
    SetDesktopServices(&m_services);
    CDV_VrimOnlineAccount::SetServerBase(0, m_server.Base().c_str());
    CDV_VrimOnlineAccount::SetServerBase(1, m_server.Base().c_str());
    CDV_VrimDownloadManager::SetOrderPassword("OrderPass");
    m_first.SetInstallationId("INST");
  }
  void TearDown() override
  {
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    CDV_VrimOnlineAccount::SetServerBase(1, "");
    SetDesktopServices(m_pPreviousServices);
    SetMainQueue(m_pPreviousQueue);
  }

  CDV_VrimDownloadManagerItem* Finished(const char* kind, const char* name)
  {
    auto* item = new CDV_VrimDownloadManagerItem(&m_manager);
    item->SetKind(kind);
    item->SetPath(CDV_Path(m_dir.File(name)));
    item->SetState(kDV_DownloadFinished);
    m_manager.AddItem(item);
    return item;
  }

  std::string WriteOrder(const char* name, int32_t userNumber)
  {
    const std::string xml =
        "<o><salesorder><file i=\"17\" k=\"5\" s=\"10\" ft=\"vrim\" c=\"c\" n=\"a.vrim\"/></salesorder></o>";
    uint8_t* key = DeriveContentKey("OrderPass", std::to_string(userNumber).c_str(), 10, 32);
    uint8_t* block = nullptr;
    size_t length = 0;
    EXPECT_TRUE(EncryptContentBuffer(xml.data(), xml.size(), key, block, length));
    delete[] key;
    const std::string text = Base64EncodeToString(block, length);
    delete[] block;
    const std::string path = m_dir.File(name);
    std::ofstream(path, std::ios::binary) << std::to_string(text.size()) + ";" + text;
    return path;
  }

  vrimtest::TempDir m_dir;
  vrimtest::LoopbackServer m_server;
  CDV_HeadlessMainQueue m_queue;
  CDV_MainQueue* m_pPreviousQueue = nullptr;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPreviousServices = nullptr;
  FakeHost m_host;
  CDV_VrimOnlineAccount m_first{0};
  CDV_VrimOnlineAccount m_second{1};
  CDV_VrimDownloadManager m_manager{&m_first, nullptr};
};

TEST_F(DownloadManagerDialogTest, FinishedItemsAreHandedOverByKind)
{
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  for (auto [kind, name] : {std::pair{"jurn3", "a.vrimjurn"}, std::pair{"jurn6", "b.vrimjurn"},
                            std::pair{"vrimfont", "c.vrimfont"}, std::pair{"vrimfont2", "d.vrimfont"},
                            std::pair{"vrimpat", "e.vrimpat"}, std::pair{"vrim", "f.vrim"}})
    dialog.OnItemDone(Finished(kind, name));
  auto* failed = Finished("jurn6", "g.vrimjurn");
  failed->SetState(kDV_DownloadFailed);
  dialog.OnItemDone(failed);
  EXPECT_TRUE(m_host.calls.empty());  // posted to the main thread
  m_queue.RunPending();
  EXPECT_EQ(m_host.calls, (std::vector<std::string>{"project b.vrimjurn", "font c.vrimfont", "pattern e.vrimpat"}));
}

TEST_F(DownloadManagerDialogTest, FirstStartStopPressStopsThenStarts)
{
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  EXPECT_EQ(dialog.OnStartStop(nullptr), 1096);
  EXPECT_FALSE(m_manager.IsRunning());
  EXPECT_EQ(dialog.OnStartStop(nullptr), 1097);
  EXPECT_TRUE(m_manager.IsRunning());
}

TEST_F(DownloadManagerDialogTest, CancelledSignInClosesTheWindowAndAddsNothing)
{
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  const std::string order = WriteOrder("a.vrimorder", 0);
  EXPECT_FALSE(dialog.OpenOrderFile(CDV_Path(order)));
  EXPECT_EQ(m_host.calls, std::vector<std::string>{"login 0"});
  EXPECT_EQ(dialog.GetEndCode(), "not!");
  EXPECT_FALSE(dialog.HasPendingOrderFile());
  EXPECT_TRUE(m_manager.GetItems().empty());
}

TEST_F(DownloadManagerDialogTest, OrderOpenedWhileSignedInQueuesWithoutTheLoginDialog)
{
  const std::vector<uint8_t> record = CDV_VrimDigiKey::MakeRecord(31, {1, 2, 3});
  vrimtest::ScriptedAnswer login;
  login.body.assign(record.begin(), record.end());
  m_server.Script("/account/share/share_login.php", login);
  CDV_VrimOnlineAccountSession::REQUEST_DATA request;
  request.m_bAsynchronous = 0;
  ASSERT_TRUE(m_first.GetSession()->LoginWithCredentials("ann", "pw", "host", &request));
  ASSERT_TRUE(m_first.LoadKeySet(record.data(), record.size(), 15));
  vrimtest::ScriptedAnswer file;
  file.body = "0123456789";
  file.headers = {{"Content-Disposition", "attachment; filename=\"a.vrim\""}};
  m_server.Script("/account/share/share_download.php", file);

  {
    CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
    const std::string order = WriteOrder("a.vrimorder", 31);
    EXPECT_TRUE(dialog.OpenOrderFile(CDV_Path(order)));
    EXPECT_TRUE(m_host.calls.empty());
    ASSERT_EQ(m_manager.GetItems().size(), 1u);
    EXPECT_EQ(m_manager.GetItemAt(0)->GetId(), 17u);
    ASSERT_TRUE(m_server.WaitForRequests(3));  // sign-in, the chain's sign-in, the download
  }
}

}  // namespace download_manager_dialog_test

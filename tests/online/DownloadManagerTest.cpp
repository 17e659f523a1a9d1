#include "online/CDV_VrimDownloadManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "online/CDV_VrimOnlineAccountSession.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

namespace download_manager_test {

namespace fs = std::filesystem;

constexpr const char* kPassword = "OrderPass";
constexpr int32_t kUserNumber = 4711;

class FakeAccount : public CDV_VrimOnlineAccountLink
{
public:
  FakeAccount() : session(this) { session.SetCredentials("ann", "pw", "host-id"); }
  int GetKind() const override { return 0; }
  std::string GetServerBase() const override { return base; }
  std::string GetInstallationId() const override { return "INST"; }
  bool SaveAccountSlot(const char*, const char*, const uint8_t*, size_t) override { return true; }
  bool SetKeyIdentity(const char*) override { return true; }
  bool LoadKeySet(const uint8_t*, size_t, unsigned) override { return true; }
  bool IsKeySetLoaded() const override { return true; }
  CDV_VrimOnlineAccountSession* GetSession() override { return &session; }
  int32_t GetUserNumber() const override { return kUserNumber; }
  void SetResultCode(int64_t code) override { result = code; }

  std::string base;
  int64_t result = 0;
  CDV_VrimOnlineAccountSession session;
};

// "<length>;<Base64 of the enciphered XML>" as the store writes it.
std::string MakeOrder(const std::string& xml, const char* password = kPassword)
{
  uint8_t* key = DeriveContentKey(password, std::to_string(kUserNumber).c_str(), 10, 32);
  uint8_t* block = nullptr;
  size_t blockLength = 0;
  EXPECT_TRUE(EncryptContentBuffer(xml.data(), xml.size(), key, block, blockLength));
  delete[] key;
  const std::string text = Base64EncodeToString(block, blockLength);
  delete[] block;
  return std::to_string(text.size()) + ";" + text;
}

const char kTwoItems[] =
    "<order><other/><salesorder>"
    "<file i=\"17\" k=\"5\" s=\"512000\" ft=\"vrim\" c=\"x\" n=\"Rose.vrim\" a=\"Set 2\" cn=\"Spring\"/>"
    "<note/>"
    "<project i=\"42\" k=\"6\" s=\"10\" ft=\"jurn6\" c=\"y\" n=\"Card.vrimjurn\"/>"
    "<file i=\"0\" k=\"1\" s=\"1\" ft=\"vrim\" c=\"z\" n=\"zero.vrim\"/>"
    "<file i=\"9\" k=\"1\" s=\"1\" ft=\"vrim\" n=\"no-c.vrim\"/>"
    "</salesorder></order>";

struct Recorder
{
  static void Done(CDV_VrimDownloadManagerItem* item, void* data)
  {
    auto* self = static_cast<Recorder*>(data);
    std::lock_guard<std::mutex> lock(self->mutex);
    self->done.push_back(item->GetId());
    self->changed.notify_all();
  }
  static void Changed(CDV_VrimDownloadManagerItem* item, void* data)
  {
    auto* self = static_cast<Recorder*>(data);
    std::lock_guard<std::mutex> lock(self->mutex);
    self->changes.push_back(item->GetId());
    self->changed.notify_all();
  }
  bool WaitChanges(size_t count)
  {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return changes.size() >= count; });
  }
  bool WaitDone(size_t count)
  {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return done.size() >= count; });
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<uint64_t> done;
  std::vector<uint64_t> changes;
};

class DownloadManagerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetAppFoldersForTesting();
    CDV_VrimDownloadManager::SetOrderPassword(kPassword);
    CDV_VrimAppFolders* folders = GetAppFolders(&m_owner);
    for (auto [index, name] : {std::pair{kDV_AppFolderDesignDownloads, "Design Downloads"},
                               std::pair{kDV_AppFolderProjectDownloads, "Project Downloads"},
                               std::pair{kDV_AppFolderPatternDownloads, "Pattern Downloads"},
                               std::pair{kDV_AppFolderFontDownloads, "Font Downloads"}})
      folders->GetFolder(index) = CDV_Path(m_dir.File(name));
    m_account.base = m_server.Base();
  }
  void TearDown() override { ResetAppFoldersForTesting(); }

  // A downloaded file in the test folder, as a session leaves it.
  CDV_VrimDownloadManagerItem* FinishedItem(const char* kind, const char* file)
  {
    auto* item = new CDV_VrimDownloadManagerItem(&m_manager);
    item->SetId(++m_nextId);
    item->SetKind(kind);
    std::ofstream(m_dir.File(file)) << "data";
    item->SetPath(CDV_Path(m_dir.File(file)));
    item->SetState(kDV_DownloadFinished);
    m_manager.AddItem(item);
    return item;
  }

  int m_owner = 0;
  uint64_t m_nextId = 100;
  vrimtest::TempDir m_dir;
  vrimtest::LoopbackServer m_server;
  FakeAccount m_account;
  // Declared before the manager: the chain's last callbacks may still run while it ends.
  Recorder m_recorder;
  CDV_VrimDownloadManager m_manager{&m_account, nullptr};
};

TEST_F(DownloadManagerTest, OrderQueuesCompleteFileAndProjectElementsInOrder)
{
  const std::string order = MakeOrder(kTwoItems);
  ASSERT_TRUE(m_manager.LoadOrderData(order.c_str(), order.size()));
  ASSERT_EQ(m_manager.GetItems().size(), 2u);
  CDV_VrimDownloadManagerItem* a = m_manager.GetItemAt(0);
  CDV_VrimDownloadManagerItem* b = m_manager.GetItemAt(1);
  EXPECT_EQ(a->GetId(), 17u);
  EXPECT_EQ(a->GetK(), 5u);
  EXPECT_EQ(a->GetSize(), 512000u);
  EXPECT_STREQ(a->GetKind().GetBuffer(), "vrim");
  EXPECT_STREQ(a->GetName().GetBuffer(), "Rose.vrim");
  EXPECT_STREQ(a->GetExtension().GetBuffer(), "vrim");
  EXPECT_STREQ(a->GetGroupName().GetBuffer(), "Spring");
  EXPECT_STREQ(a->GetGroupTag().GetBuffer(), "Set 2");
  EXPECT_EQ(b->GetId(), 42u);
  EXPECT_STREQ(b->GetKind().GetBuffer(), "jurn6");
  EXPECT_EQ(m_manager.GetItemAt(2), nullptr);
  EXPECT_EQ(m_manager.GetItemAt(-1), nullptr);
}

TEST_F(DownloadManagerTest, BadOrdersAddNothing)
{
  const std::string good = MakeOrder(kTwoItems);
  const std::string semicolonLate = std::string(15, '1') + ";" + good.substr(good.find(';') + 1);
  const std::string longer = std::to_string(good.size()) + good.substr(good.find(';'));
  const std::string cases[] = {
      MakeOrder(kTwoItems, "WrongPass"),
      "123" + good.substr(good.find(';')),  // the block cut short does not decrypt
      longer,                               // a length past the text's end
      semicolonLate,
      "no semicolon here",
      MakeOrder("<order><salesorder>"),
      MakeOrder("<order><sales/></order>"),
      "",
  };
  for (const std::string& order : cases)
  {
    EXPECT_FALSE(m_manager.LoadOrderData(order.c_str(), order.size())) << order.substr(0, 30);
    EXPECT_TRUE(m_manager.GetItems().empty());
  }
  EXPECT_FALSE(m_manager.LoadOrderFile(CDV_Path(m_dir.File("missing.vrimorder")), false));
}

TEST_F(DownloadManagerTest, OrderFileIsReadAndDeletedWhenAsked)
{
  const std::string path = m_dir.File("a.vrimorder");
  std::ofstream(path, std::ios::binary) << MakeOrder(kTwoItems);
  EXPECT_TRUE(m_manager.LoadOrderFile(CDV_Path(path), true));
  EXPECT_EQ(m_manager.GetItems().size(), 2u);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(DownloadManagerTest, MergeDropsQueuedDuplicatesAndRequeuesFinishedOnes)
{
  const std::string order = MakeOrder(kTwoItems);
  ASSERT_TRUE(m_manager.LoadOrderData(order.c_str(), order.size()));
  m_manager.GetItemAt(1)->SetState(kDV_DownloadFinished);
  CDV_VrimDownloadManager other(&m_account, nullptr);
  ASSERT_TRUE(other.LoadOrderData(order.c_str(), order.size()));
  EXPECT_TRUE(m_manager.MergeItems(&other));
  EXPECT_TRUE(other.GetItems().empty());
  std::vector<uint64_t> ids;
  for (CDV_VrimDownloadManagerItem* item : m_manager.GetItems())
    ids.push_back(item->GetId());
  EXPECT_EQ(ids, (std::vector<uint64_t>{17, 42, 42}));
}

TEST_F(DownloadManagerTest, NextItemPrefersWaitingThenRetries)
{
  auto add = [&](int32_t state) {
    auto* item = new CDV_VrimDownloadManagerItem(&m_manager);
    item->SetState(state);
    m_manager.AddItem(item);
    return item;
  };
  auto* finished = add(kDV_DownloadFinished);
  auto* failed = add(kDV_DownloadFailed);
  auto* waiting = add(kDV_DownloadWaiting);
  EXPECT_EQ(m_manager.GetNextItem(finished), waiting);
  EXPECT_EQ(m_manager.GetNextItem(waiting), waiting);
  waiting->SetState(kDV_DownloadCancelled);
  EXPECT_EQ(m_manager.GetNextItem(nullptr), failed);
  EXPECT_EQ(m_manager.GetItemIndex(waiting), 2);
  EXPECT_TRUE(m_manager.RemoveItem(failed));
  EXPECT_FALSE(m_manager.RemoveItem(failed));
  EXPECT_EQ(m_manager.GetNextItem(nullptr), waiting);
  EXPECT_EQ(m_manager.GetItemIndex(nullptr), -1);
}

TEST_F(DownloadManagerTest, ProgressIsClampedAndNotifiedOncePerChange)
{
  Recorder& recorder = m_recorder;
  m_manager.SetItemChangedHandler(&Recorder::Changed, &recorder);
  auto* item = new CDV_VrimDownloadManagerItem(&m_manager);
  item->SetId(3);
  m_manager.AddItem(item);
  item->SetProgress(250);
  EXPECT_EQ(item->GetProgress(), 100);
  item->SetProgress(100);
  item->SetProgress(40);
  EXPECT_EQ(recorder.changes, (std::vector<uint64_t>{3, 3}));
}

TEST_F(DownloadManagerTest, FinishedFilesMoveIntoTheFolderOfTheirKind)
{
  Recorder& recorder = m_recorder;
  m_manager.SetItemDoneHandler(&Recorder::Done, &recorder);
  auto* grouped = FinishedItem("VRIM", "rose.vrim");
  grouped->SetGroupName("Spring");
  auto* plain = FinishedItem("vrim2", "tulip.vrim");
  auto* font = FinishedItem("vrimfont2", "sans.vrimfont");
  auto* project = FinishedItem("jurn3", "card.vrimjurn");
  auto* pattern = FinishedItem("vrimpat", "dots.vrimpat");
  auto* unknown = FinishedItem("exe", "tool.bin");
  // The group tag is read from the order only; set it through an order element here.
  const std::string order = MakeOrder(
      "<o><salesorder><file i=\"1\" k=\"1\" s=\"1\" ft=\"vrim\" c=\"c\" n=\"n\" a=\"Set 2\" cn=\"Spring\"/>"
      "</salesorder></o>");
  CDV_VrimDownloadManager reader(&m_account, nullptr);
  ASSERT_TRUE(reader.LoadOrderData(order.c_str(), order.size()));
  std::string group;
  ASSERT_TRUE(reader.GetItemAt(0)->FormatGroupFolderName(group));
  EXPECT_EQ(group, "Spring (Set 2)");

  for (auto* item : {grouped, plain, font, project, pattern, unknown})
    m_manager.OnItemFinished(item, false);
  EXPECT_EQ(grouped->GetPath().GetPathString(), m_dir.File("Design Downloads/Spring ()/rose.vrim"));
  EXPECT_EQ(plain->GetPath().GetPathString(), m_dir.File("Design Downloads/tulip.vrim"));
  EXPECT_EQ(font->GetPath().GetPathString(), m_dir.File("Font Downloads/sans.vrimfont"));
  EXPECT_EQ(project->GetPath().GetPathString(), m_dir.File("Project Downloads/card.vrimjurn"));
  EXPECT_EQ(pattern->GetPath().GetPathString(), m_dir.File("Pattern Downloads/dots.vrimpat"));
  EXPECT_EQ(unknown->GetPath().GetPathString(), m_dir.File("tool.bin"));
  EXPECT_TRUE(fs::exists(m_dir.File("Font Downloads/sans.vrimfont")));
  EXPECT_FALSE(fs::exists(m_dir.File("sans.vrimfont")));
  EXPECT_TRUE(fs::exists(m_dir.File("tool.bin")));
  EXPECT_EQ(recorder.done, (std::vector<uint64_t>{101, 102, 103, 104, 105, 106}));
}

TEST_F(DownloadManagerTest, OnlyFilesMovedIntoADownloadFolderReachTheDownloadedFileHook)
{
  Recorder& recorder = m_recorder;
  m_manager.SetItemDoneHandler(&Recorder::Done, &recorder);
  std::vector<std::string> told;
  CDV_VrimDownloadManager::SetDownloadedFileHook([&told](const CDV_Path& file, int folder) {
    told.push_back(file.GetPathString() + "|" + std::to_string(folder));
  });
  auto* design = FinishedItem("vrim", "rose.vrim");
  auto* pattern = FinishedItem("vrimpat2", "dots.vrimpat");
  auto* unknown = FinishedItem("exe", "tool.bin");
  auto* failed = FinishedItem("vrim", "half.vrim");
  failed->SetState(kDV_DownloadFailed);
  for (auto* item : {design, pattern, unknown, failed})
    m_manager.OnItemFinished(item, false);
  CDV_VrimDownloadManager::SetDownloadedFileHook(nullptr);
  EXPECT_EQ(told, (std::vector<std::string>{
                      m_dir.File("Design Downloads/rose.vrim") + "|" + std::to_string(kDV_AppFolderDesignDownloads),
                      m_dir.File("Pattern Downloads/dots.vrimpat") + "|" + std::to_string(kDV_AppFolderPatternDownloads)}));
  EXPECT_EQ(recorder.done, (std::vector<uint64_t>{101, 102, 103, 104}));
}

TEST_F(DownloadManagerTest, GroupFolderNamesStayOneComponent)
{
  const std::string order = MakeOrder(
      "<o><salesorder><file i=\"1\" k=\"1\" s=\"1\" ft=\"vrim\" c=\"c\" n=\"n\" a=\"..\" cn=\"../../etc\"/>"
      "</salesorder></o>");
  ASSERT_TRUE(m_manager.LoadOrderData(order.c_str(), order.size()));
  std::string group;
  ASSERT_TRUE(m_manager.GetItemAt(0)->FormatGroupFolderName(group));
  EXPECT_EQ(group, "..-..-etc (..)");
}

TEST_F(DownloadManagerTest, StopWhileIdleOnlySetsTheFlag)
{
  EXPECT_TRUE(m_manager.IsRunning());
  EXPECT_TRUE(m_manager.Stop());
  EXPECT_FALSE(m_manager.IsRunning());
  EXPECT_EQ(m_account.result, 0);
  EXPECT_FALSE(m_manager.Resume());
  EXPECT_TRUE(m_manager.IsRunning());
}

TEST_F(DownloadManagerTest, ChainSignsInDownloadsAndMovesEachItem)
{
  vrimtest::ScriptedAnswer login;
  login.body = "KEYSET-DATA";
  m_server.Script("/account/share/share_login.php", login);
  vrimtest::ScriptedAnswer file;
  file.body = std::string(3000, 'd');
  file.contentType = "application/octet-stream";
  file.headers = {{"Content-Disposition", "attachment; filename=\"../../x.vrim\""}};
  m_server.Script("/account/share/share_download.php", file);

  Recorder& recorder = m_recorder;
  m_manager.SetItemDoneHandler(&Recorder::Done, &recorder);
  const std::string order = MakeOrder(kTwoItems);
  ASSERT_TRUE(m_manager.LoadOrderData(order.c_str(), order.size()));
  DV_ONLINE_CREDENTIAL_SETTINGS settings;
  settings.userNumberOffset = 1000;
  CDV_VrimOnlineAccountSession::SetCredentialSettings(settings);
  m_manager.StartDownload(m_manager.GetNextItem(nullptr));
  ASSERT_TRUE(recorder.WaitDone(2));
  EXPECT_EQ(recorder.done, (std::vector<uint64_t>{17, 42}));
  CDV_VrimDownloadManagerItem* first = m_manager.GetItemAt(0);
  EXPECT_EQ(first->GetState(), kDV_DownloadFinished);
  EXPECT_EQ(first->GetProgress(), 100);
  EXPECT_EQ(first->GetPath().GetPathString(), m_dir.File("Design Downloads/Spring (Set 2)/x.vrim"));
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("Design Downloads/Spring (Set 2)/x.vrim")), file.body);
  EXPECT_EQ(m_manager.GetItemAt(1)->GetPath().GetPathString(), m_dir.File("Project Downloads/x.vrim"));

  std::vector<std::string> bodies;
  for (const auto& request : m_server.Requests())
    if (request.path == "/account/share/share_download.php")
      bodies.push_back(request.body);
  EXPECT_EQ(bodies, (std::vector<std::string>{"v1=5711&v2=17&v3=5&v4=vrim", "v1=5711&v2=42&v3=6&v4=jurn6"}));
}

TEST_F(DownloadManagerTest, FailedSignInMarksTheItemAndTheNextStartWorks)
{
  vrimtest::ScriptedAnswer login;
  login.body = "222";
  m_server.Script("/account/share/share_login.php", login);
  vrimtest::ScriptedAnswer file;
  file.body = "abc";
  file.headers = {{"Content-Disposition", "attachment; filename=\"y.vrim\""}};
  m_server.Script("/account/share/share_download.php", file);
  Recorder& recorder = m_recorder;
  m_manager.SetItemDoneHandler(&Recorder::Done, &recorder);
  m_manager.SetItemChangedHandler(&Recorder::Changed, &recorder);
  auto* item = new CDV_VrimDownloadManagerItem(&m_manager);
  item->SetId(7);
  item->SetKind("vrim");
  m_manager.AddItem(item);

  m_manager.StartDownload(item);
  // Giving up on the session notifies the item's change once it is detached.
  ASSERT_TRUE(recorder.WaitChanges(1));
  EXPECT_FALSE(m_manager.HasSession());
  EXPECT_EQ(item->GetState(), kDV_DownloadFailed);

  login.body = "KEYSET-DATA";
  m_server.Script("/account/share/share_login.php", login);
  m_manager.StartDownload(item);
  ASSERT_TRUE(recorder.WaitDone(1));
  EXPECT_EQ(item->GetState(), kDV_DownloadFinished);
  EXPECT_EQ(item->GetPath().GetPathString(), m_dir.File("Design Downloads/y.vrim"));
}

}  // namespace download_manager_test

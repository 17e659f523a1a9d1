// The missing designs window over the real account session and a loopback account service: the
// sign-in again with the remembered details, the sync answer as rows, the hand-over of the chosen
// files to the download manager, refused and late answers, and the whole window run.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTreeView>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ShareServiceFixture.h"
#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Crypto.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimMissingDesignsOnline.h"
#include "ui/projectdialogs/CDV_VrimMissingDesignsDialog.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace missing_designs_online_test {

namespace {

using namespace share_service_fixture;

// Tests the missing designs host from sign-in to download queue, with answers supplied by a
// loopback service. A sync request sends the missing ids, the enciphered answer is turned into
// rows, and the chosen rows pass through a hand-over list into the manager when the download
// window is shown. Answers arrive asynchronously, so the waiters block on a condition variable
// with a time limit. The signed-in session is shared state: signing in must come before a sync
// request, and the host must be destroyed before the fixture's account.
constexpr const char kSyncPath[] = "/account/share/share_sync_check.php";
constexpr const char kLoginPath[] = "/account/share/share_login.php";
// Used on both sides: MakeOrder enciphers with it and SetUp gives it to the download manager. The
// two must agree or the answers cannot be read.
constexpr const char kOrderPassword[] = "OrderPass";

// "<length>;<Base64 of the enciphered XML>" for the user number of the test key set (77).
std::string MakeOrder(const std::string& xml)
{
  uint8_t* key = DeriveContentKey(kOrderPassword, "77", 10, 32);
  uint8_t* block = nullptr;
  size_t blockLength = 0;
  // A non-fatal check, because ASSERT cannot be used in a function that returns a value. Both
  // buffers belong to this function and are released with delete[].
  EXPECT_TRUE(EncryptContentBuffer(xml.data(), xml.size(), key, block, blockLength));
  delete[] key;
  const std::string text = Base64EncodeToString(block, blockLength);
  delete[] block;
  // The length counts the Base64 text, not the XML. The sync request later reports this same
  // number as its status.
  return std::to_string(text.size()) + ";" + text;
}

const char kThreeFiles[] =
    "<order><salesorder>"
    "<file i=\"17\" k=\"5\" s=\"512000\" ft=\"vrim\" c=\"x\" n=\"Rose.vrim\" a=\"Set 2\" cn=\"Spring\"/>"
    "<project i=\"42\" k=\"6\" s=\"10\" ft=\"jurn6\" c=\"y\" n=\"Card.vrimjurn\"/>"
    "<file i=\"8\" k=\"7\" s=\"2048\" ft=\"vrimfont\" c=\"z\" n=\"Script\"/>"
    "</salesorder></order>";

// The workspace's online side: the fixture's account as account 0, a download manager of it.
class OnlineStandIn : public CDV_VrimOnlineHost
{
public:
  explicit OnlineStandIn(CDV_VrimOnlineAccount* account) : m_pAccount(account), m_Manager(account, this) {}
  int64_t RunLoginDialog(int kind) override
  {
    m_vLoginDialogs.push_back(kind);
    return 1001;
  }
  bool ShowDownloadWindow(int kind, unsigned flags) override
  {
    // Packs both arguments into one number that a test can compare: kind 1 with flags 2 would give
    // 12, and kind 0 with flags 3 gives 3. This stays unambiguous while the flags are below 10.
    m_vWindows.push_back(kind * 10 + static_cast<int>(flags));
    return true;
  }
  // Only account 0 exists here; any other index gives null, as it does for the manager below.
  CDV_VrimOnlineAccount* GetOnlineAccount(int index) override { return index == 0 ? m_pAccount : nullptr; }
  CDV_VrimDownloadManager* GetDownloadManager(int index) override { return index == 0 ? &m_Manager : nullptr; }

  std::vector<uint64_t> QueuedIds()
  {
    std::vector<uint64_t> ids;
    for (CDV_VrimDownloadManagerItem* item : m_Manager.GetItems())
      ids.push_back(item->GetId());
    return ids;
  }

  CDV_VrimOnlineAccount* m_pAccount;
  CDV_VrimDownloadManager m_Manager;
  std::vector<int> m_vLoginDialogs;
  std::vector<int> m_vWindows;
};

// Waits for the status a sync request tells.
struct StatusWaiter
{
  // The callback keeps a pointer to this waiter, so the waiter has to outlive the request it was
  // given to.
  std::function<void(int64_t)> Callback()
  {
    return [this](int64_t status) {
      std::lock_guard<std::mutex> lock(mutex);
      statuses.push_back(status);
      changed.notify_all();
    };
  }
  std::vector<int64_t> Wait()
  {
    std::unique_lock<std::mutex> lock(mutex);
    // The condition is tested before sleeping, so a status that came before this call is not
    // missed. After ten seconds the list is returned empty, and the caller's comparison fails
    // instead of the test hanging.
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return !statuses.empty(); });
    return statuses;
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int64_t> statuses;
};

// Tells when the session's sync event has fired (after the handlers added before it).
class FiredWaiter : public TDV_EventHandler<Request*>
{
public:
  void Invoke(Request*) override
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bFired = true;
    m_changed.notify_all();
  }
  bool Wait()
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    // False means that the event did not fire within ten seconds.
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_bFired; });
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_bFired = false;
};

// Writes each row as id, name, file name and size with spaces between, so a whole list can be
// compared at once.
std::vector<std::string> RowsOf(const CDV_VrimDownloadList& list)
{
  std::vector<std::string> rows;
  for (int64_t i = 0; i < list.GetCount(); ++i)
  {
    const CDV_VrimDownloadItem* item = list.GetItem(i);
    rows.push_back(std::to_string(item->m_nId) + " " + item->m_strName + " " + item->m_strFileName + " " +
                   std::to_string(item->m_nSize));
  }
  return rows;
}

// Pauses of the worker machinery pass at once.
class NoPauses : public CDV_DialogWorkerSleeper
{
public:
  // The clock moves on by the requested time without waiting, so code that measures time through
  // NowMs still sees it pass. The counter is atomic because it may be used from more than one
  // thread.
  void Sleep(uint64_t milliseconds) override { m_nClock += milliseconds; }
  uint64_t NowMs() override { return m_nClock.load(); }

private:
  std::atomic<uint64_t> m_nClock{0};
};

class MissingDesignsOnlineTest : public ShareServiceFixture
{
protected:
  void SetUp() override
  {
    ShareServiceFixture::SetUp();
    CDV_VrimDownloadManager::SetOrderPassword(kOrderPassword);
  }
  void TearDown() override
  {
    // The host works on the account of the base fixture, so it is destroyed before the base is
    // torn down.
    m_pHost.reset();
    ShareServiceFixture::TearDown();
  }

  // Declared before the host, which is built with a reference to it and is destroyed first.
  OnlineStandIn m_online{&m_account};
  std::unique_ptr<CDV_VrimMissingDesignsOnline> m_pHost = std::make_unique<CDV_VrimMissingDesignsOnline>(m_online);
};

// Follows the three results of signing in again: -1 when nothing is remembered, 0 on success and 1
// when the service refuses. The number of login requests shows whether anything was really sent.
TEST_F(MissingDesignsOnlineTest, SignInAgainRepeatsTheRememberedSignIn)
{
  EXPECT_EQ(m_pHost->GetAccount(1), nullptr);
  EXPECT_EQ(m_pHost->GetAccount(2), nullptr);
  CDV_VrimAccountConnection* connection = m_pHost->GetAccount(0);
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(m_pHost->GetAccount(0), connection);
  // Nothing remembered yet: nothing is sent.
  EXPECT_EQ(connection->LogInAgain(), -1);
  EXPECT_TRUE(RequestsTo(kLoginPath).empty());

  SignIn();
  EXPECT_EQ(connection->LogInAgain(), 0);
  auto logins = RequestsTo(kLoginPath);
  ASSERT_EQ(logins.size(), 2u);
  // The first request is the fixture's own sign-in and the second the repeat; equal bodies show
  // that the remembered details were sent unchanged.
  EXPECT_EQ(logins[1].body, logins[0].body);

  Answer(kLoginPath, "222");
  EXPECT_EQ(connection->LogInAgain(), 1);
  // A refused sign-in forgets the details: the next attempt sends nothing.
  EXPECT_EQ(connection->LogInAgain(), -1);
  // The sign-in, the repeat and the refused attempt make three. The last attempt adds none.
  EXPECT_EQ(RequestsTo(kLoginPath).size(), 3u);
}

TEST_F(MissingDesignsOnlineTest, SyncAnswerBecomesRowsAndOnlyChosenNewFilesAreQueued)
{
  SignIn();
  const std::string order = MakeOrder(kThreeFiles);
  Answer(kSyncPath, order);
  // The source overwrites the lists it gets, so the 1 and 2 passed in below disappear. It also
  // puts the kinds value among the files, which shows that the 9 reaches it.
  m_pHost->SetMissingIdsSource([](uint32_t kinds, std::vector<int64_t>& files, std::vector<int64_t>& projects) {
    files = {5, static_cast<int64_t>(kinds)};
    projects = {42};
  });
  std::vector<int64_t> files = {1}, projects = {2};
  m_pHost->CollectMissingIds(9, files, projects);
  EXPECT_EQ(files, (std::vector<int64_t>{5, 9}));
  EXPECT_EQ(projects, (std::vector<int64_t>{42}));

  CDV_VrimDownloadList rows(0);
  StatusWaiter waiter;
  ASSERT_TRUE(m_pHost->GetAccount(0)->RequestLibrarySync(208, files, projects, &rows, waiter.Callback()));
  // For an accepted answer the status is the number before the semicolon, that is, the length of
  // the enciphered text.
  EXPECT_EQ(waiter.Wait(), (std::vector<int64_t>{std::stoll(order.substr(0, order.find(';')))}));
  EXPECT_EQ(RequestsTo(kSyncPath).at(0).body, "v1=2&v2=5;9");
  // The file name gets the ending from ft unless the name already has it: Rose.vrim stays as it
  // is, Card.vrimjurn gains .jurn6 and Script gains .vrimfont.
  EXPECT_EQ(RowsOf(rows), (std::vector<std::string>{"17 Rose.vrim Rose.vrim 512000",
                                                    "42 Card.vrimjurn Card.vrimjurn.jurn6 10",
                                                    "8 Script Script.vrimfont 2048"}));

  // 17 is queued already; the user unticks 42.
  auto* queued = new CDV_VrimDownloadManagerItem(&m_online.m_Manager);
  ASSERT_TRUE(queued->ParseRecord("17:1:1:vrim:Old.vrim"));
  m_online.m_Manager.AddItem(queued);
  ASSERT_TRUE(rows.RemoveItem(rows.GetItem(1)));
  // This is a list in between, not the real manager. Rows moved into it reach the queue only when
  // the download window is shown.
  CDV_VrimDownloadList* handed = m_pHost->GetDownloadManager(0);
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(m_pHost->GetDownloadManager(2), nullptr);
  EXPECT_EQ(rows.MoveAllInto(*handed), 2);

  m_pHost->ShowDownloadWindow(0, 3);
  EXPECT_EQ(m_online.m_vWindows, (std::vector<int>{3}));
  EXPECT_EQ(handed->GetCount(), 0);
  // Of the two rows handed over, 17 is already queued and is not added again, so only 8 is new.
  // The check of the name below shows that the older entry was kept and not replaced.
  EXPECT_EQ(m_online.QueuedIds(), (std::vector<uint64_t>{17, 8}));
  EXPECT_STREQ(m_online.m_Manager.GetItemAt(0)->GetName().GetBuffer(), "Old.vrim");
  CDV_VrimDownloadManagerItem* font = m_online.m_Manager.GetItemAt(1);
  EXPECT_EQ(font->GetK(), 7u);
  EXPECT_STREQ(font->GetKind().GetBuffer(), "vrimfont");
  EXPECT_STREQ(font->GetC().GetBuffer(), "z");
  // The unchosen file is not kept for a later hand-over.
  auto* connection = static_cast<CDV_VrimMissingDesignsConnection*>(m_pHost->GetAccount(0));
  EXPECT_EQ(connection->GetAnsweredCount(), 0);
}

TEST_F(MissingDesignsOnlineTest, RefusedAndLateAnswersFillNothing)
{
  SignIn();
  auto* connection = static_cast<CDV_VrimMissingDesignsConnection*>(m_pHost->GetAccount(0));
  // A bare number without a semicolon is a refusal: it is passed on as the status, and the list
  // stays empty.
  Answer(kSyncPath, "148");
  {
    CDV_VrimDownloadList rows(0);
    StatusWaiter waiter;
    ASSERT_TRUE(connection->RequestLibrarySync(15, {3}, {}, &rows, waiter.Callback()));
    EXPECT_EQ(waiter.Wait(), (std::vector<int64_t>{148}));
    EXPECT_EQ(rows.GetCount(), 0);
  }
  // The window goes before the answer comes: its list is not touched and nobody is told.
  Answer(kSyncPath, MakeOrder(kThreeFiles), 300);
  auto rows = std::make_unique<CDV_VrimDownloadList>(0);
  bool told = false;
  auto* fired = new FiredWaiter;
  CDV_VrimOnlineAccountSession* session = m_account.GetSession();
  ASSERT_TRUE(connection->RequestLibrarySync(15, {3}, {}, rows.get(), [&told](int64_t) { told = true; }));
  // Added after the request, so this handler runs behind the connection's own. Once it has fired,
  // the connection has had its turn, and the checks for untouched state mean something.
  session->SyncCheckEvent.AddHandler(fired);
  // The window is ended before its list is destroyed, because the pending request was given a raw
  // pointer to that list.
  m_pHost->EndWindow();
  rows.reset();
  EXPECT_TRUE(fired->Wait());
  session->SyncCheckEvent.RemoveHandler(fired, true);
  EXPECT_FALSE(told);
  EXPECT_EQ(connection->GetAnsweredCount(), 0);
  EXPECT_TRUE(m_online.QueuedIds().empty());

  // Without a session's answer the request is not sent.
  session->Logout();
  StatusWaiter never;
  CDV_VrimDownloadList none(0);
  EXPECT_FALSE(connection->RequestLibrarySync(15, {3}, {}, &none, never.Callback()));
}

TEST_F(MissingDesignsOnlineTest, ErrorSevenShowsTheListingMessage)
{
  m_pHost->ShowOnlineError(7);
  EXPECT_EQ(Alerts(), (std::vector<std::string>{
                          "Vrim | Your account could not list the missing files. Please try again later."}));
  bool ran = false;
  m_pHost->PostToMain([&ran] { ran = true; });
  // The function has already run when PostToMain returns, so no queue needs to be pumped here.
  EXPECT_TRUE(ran);
}

TEST_F(MissingDesignsOnlineTest, WindowRunSignsInListsAndQueuesTheTickedFiles)
{
  NoPauses pauses;
  // The sleeper is a local object, so it is taken out again below, before it goes out of scope.
  SetDialogWorkerSleeper(&pauses);
  DeclareMissingDesignsWindowController();
  SignIn();
  Answer(kSyncPath, MakeOrder(kThreeFiles));
  m_pHost->SetMissingIdsSource([](uint32_t, std::vector<int64_t>& files, std::vector<int64_t>&) { files = {17, 8}; });
  int shownRows = -1;
  const auto step = uitest::Retrying([&shownRows] {
    auto* list = qobject_cast<QTreeView*>(Tagged("lvFl"));
    // The rows appear only after the worker has signed in and received the answer. Returning false
    // has the step tried again later.
    if (list == nullptr || list->model() == nullptr || list->model()->rowCount() == 0)
      return false;
    shownRows = list->model()->rowCount();
    if (auto* download = qobject_cast<QAbstractButton*>(Tagged("bDwn")))
      download->click();
    return true;
  });
  const int64_t code = uitest::RunModal([&] { return m_pHost->RunWindow(15, 0); }, step);
  SetDialogWorkerSleeper(nullptr);
  ForgetNativeControllerClass(kDV_MissingDesignsControllerClass);
  EXPECT_EQ(code, 0x6F6B2020);
  EXPECT_EQ(shownRows, 3);
  // One login comes from the fixture's sign-in and one from the window, which repeats it before
  // asking for the list.
  EXPECT_EQ(RequestsTo(kLoginPath).size(), 2u);
  EXPECT_EQ(RequestsTo(kSyncPath).at(0).body, "v1=2&v2=17;8");
  // No tick is changed, so all three rows are queued in the order of the answer, including 42,
  // which the ids source did not name.
  EXPECT_EQ(m_online.QueuedIds(), (std::vector<uint64_t>{17, 42, 8}));
  EXPECT_EQ(m_online.m_vWindows, (std::vector<int>{3}));
  // The remembered details were enough, so the user was not asked to sign in.
  EXPECT_TRUE(m_online.m_vLoginDialogs.empty());
}

}  // namespace

}  // namespace missing_designs_online_test

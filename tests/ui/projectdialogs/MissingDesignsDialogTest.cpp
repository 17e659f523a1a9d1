// The missing designs dialog over a fake account and workspace: texts of the rows, ticks,
// the hand-over to the workspace's download manager and the refused list.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/projectdialogs/CDV_VrimMissingDesignsDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"

namespace missing_designs_dialog_test {

namespace {

struct FakeItem
{
  const char* name;
  const char* file;
  uint64_t size;
};

class FakeAccount : public CDV_VrimAccountConnection
{
public:
  int64_t LogInAgain() override
  {
    ++m_nLogins;
    return m_nLoginStatus;
  }
  // Answers at once: the list is filled and `done` is called before this returns. Ids count up
  // from 100 in the order of m_vItems, so the third item gets 102. The items are added whatever
  // the status, so a test of a refused list leaves m_vItems empty.
  bool RequestLibrarySync(uint32_t kinds, const std::vector<int64_t>& fileIds, const std::vector<int64_t>&,
                          CDV_VrimDownloadList* into, std::function<void(int64_t)> done) override
  {
    // Doubles as the sign that the request has arrived: tests wait for it to leave 0, and it stays
    // 0 when no list is fetched.
    m_nKinds = kinds;
    m_vFileIds = fileIds;
    int64_t id = 100;
    for (const FakeItem& f : m_vItems) {
      auto* item = new CDV_VrimDownloadItem;
      item->m_nId = id++;
      item->m_strName = f.name;
      item->m_strFileName = f.file;
      item->m_nSize = f.size;
      into->AddItem(item);
    }
    done(m_nListStatus);
    return true;
  }
  // Both statuses stand for success at 0; tests set another value to make the login or the list
  // fail.
  int64_t m_nLoginStatus = 0;
  int64_t m_nListStatus = 0;
  int m_nLogins = 0;
  uint32_t m_nKinds = 0;
  std::vector<int64_t> m_vFileIds;
  std::vector<FakeItem> m_vItems;
};

class FakeHost : public CDV_VrimMissingDesignsHost
{
public:
  FakeHost() : m_Workspace0(0), m_Workspace1(1) {}
  CDV_VrimAccountConnection* GetAccount(int64_t) override { return &m_Account; }
  void CollectMissingIds(uint32_t, std::vector<int64_t>& files, std::vector<int64_t>&) override { files = {7, 9}; }
  CDV_VrimDownloadList* GetDownloadManager(int64_t kind) override { return kind == 0 ? &m_Workspace0 : &m_Workspace1; }
  // Packs both arguments into one number, kind in the tens and flags in the units: kind 1 with
  // flags 3 is stored as 13, kind 0 with flags 3 as 3. This is unambiguous as long as the flags
  // stay below 10.
  void ShowDownloadWindow(int64_t kind, int64_t flags) override { m_vWindows.push_back(kind * 10 + flags); }
  int64_t RunLoginDialog(int64_t) override
  {
    ++m_nLoginDialogs;
    return m_nLoginDialogAnswer;
  }
  void ShowOnlineError(int64_t kind) override { m_vErrors.push_back(kind); }
  // Runs the work immediately on the calling thread instead of queueing it, so its effects are
  // there when the call returns.
  void PostToMain(std::function<void()> work) override { work(); }

  FakeAccount m_Account;
  CDV_VrimDownloadList m_Workspace0;
  CDV_VrimDownloadList m_Workspace1;
  std::vector<int64_t> m_vWindows;
  std::vector<int64_t> m_vErrors;
  int m_nLoginDialogs = 0;
  int64_t m_nLoginDialogAnswer = 1;
};

// Pauses of the worker machinery pass at once.
class InstantSleeper : public CDV_DialogWorkerSleeper
{
public:
  void Sleep(uint64_t milliseconds) override { m_nClock += milliseconds; }
  uint64_t NowMs() override { return m_nClock.load(); }

private:
  // Atomic because the worker and the main thread may both pause and read the time.
  std::atomic<uint64_t> m_nClock{0};
};

using uitest::Click;

// Runs the action once the login worker has ended (`ready` tells by what the fakes saw) and the
// dialog's own window is the modal one again (the please-wait overlay of the login comes first
// and may appear late on a loaded machine).
std::function<void()> WhenListShown(std::function<bool()> ready, std::function<void()> action)
{
  // Returning false asks for another try later, true ends the retries. Both callables are captured
  // by value because the returned function is used after this one has ended.
  return uitest::Retrying([ready, action] {
    // Both conditions are needed: `ready` alone can hold while the please-wait window is still on
    // top, and the "bDwn" button alone can be found before the worker has done its part.
    if (!ready() || !FindWidgetByTag(uitest::ModalWindow(), DV_FourCC("bDwn")))
      return false;
    action();
    return true;
  });
}

class MissingDesignsDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareMissingDesignsWindowController();
    SetDialogWorkerSleeper(&m_sleeper);
  }
  void TearDown() override
  {
    // The sleeper belongs to this fixture, so the global pointer to it is dropped before the
    // fixture goes.
    SetDialogWorkerSleeper(nullptr);
    ForgetNativeControllerClass(kDV_MissingDesignsControllerClass);
    uitest::Flush();
  }
  InstantSleeper m_sleeper;
  FakeHost m_host;
};

TEST(MissingDesignTextsTest, SizesAndKinds)
{
  // The unit changes at 1024000 bytes, that is 1000 kb of 1024 bytes each. One byte less is
  // 999.999 kb, which rounds to "1000.00 kb"; 1024000 itself becomes "1.00 MB", so an MB here is
  // 1000 kb and not 1024.
  EXPECT_EQ(MissingDesignSizeText(1023999), "1000.00 kb");
  EXPECT_EQ(MissingDesignSizeText(1024000), "1.00 MB");
  EXPECT_EQ(MissingDesignSizeText(0), "NA");
  EXPECT_EQ(MissingDesignSizeText(2048), "2.00 kb");
  // The pairs cover the edges: "a.VRIM2" shows that case does not matter, "a.vrimfont" that a
  // longer ending is not taken for "vrim", and "vrim" that a name without a dot has no kind.
  const std::pair<const char*, const char*> kinds[] = {
      {"a.vrim", "Cut"},       {"a.VRIM2", "Cut"},         {"a.jurn5", "Project"}, {"a.jurn6", "Project"},
      {"a.vrimfont", "Font"},  {"a.vrimpat", "Pattern"},   {"a.svg", "NA"},        {"vrim", "NA"}};
  for (const auto& [file, kind] : kinds)
    EXPECT_EQ(MissingDesignKindText(file), kind) << file;
}

TEST_F(MissingDesignsDialogTest, AllRowsUntickedStillEndsOkAndShowsTheDownloads)
{
  // The size of 0 is there to bring out the "NA" text in the size column.
  m_host.m_Account.m_vItems = {{"Rose", "rose.vrim", 1023999}, {"Tag", "tag.jurn6", 0}};
  CDV_VrimMissingDesignsDialogVrim dialog(&m_host, 208);
  std::vector<std::string> texts;
  std::vector<std::string> shown;
  const int64_t code = uitest::RunDoModal(dialog, kDV_MissingDesignsControllerClass, WhenListShown(
      [&] { return m_host.m_Account.m_nKinds != 0; }, [&] {
    // Columns 1 to 3 hold name, kind and size; column 0 is left out because it carries the tick,
    // which is read from the window's own list below.
    for (int64_t row = 0; row < dialog.m_lvFiles.GetItemCount(); ++row)
      for (int64_t column = 1; column <= 3; ++column)
        texts.push_back(dialog.m_lvFiles.GetItemText(row, column));
    // The window's list shows the same rows, each with its tick.
    if (auto* view = qobject_cast<QAbstractItemView*>(AsWidget(dialog.m_lvFiles.GetNativeView())); view && view->model())
      for (int row = 0; row < view->model()->rowCount(); ++row)
        shown.push_back(view->model()->data(view->model()->index(row, 1)).toString().toStdString() +
                        (view->model()->data(view->model()->index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked
                             ? " ticked"
                             : ""));
    // The box is cleared first and its command then handed to the dialog directly instead of
    // through a click. Texts and ticks were gathered before this, while the rows were still
    // ticked.
    dialog.m_checkCheckAll.SetCheck(false);
    dialog.OnCommand(DV_FourCC("cCka"), nullptr);
    if (!Click(DV_FourCC("bDwn")))
      dialog.EndDialog(-3);
  }));
  EXPECT_EQ(code, 0x6F6B2020);
  EXPECT_EQ(m_host.m_Account.m_nKinds, 208u);
  EXPECT_EQ(m_host.m_Account.m_vFileIds, std::vector<int64_t>({7, 9}));
  EXPECT_EQ(texts, std::vector<std::string>({"Rose", "Cut", "1000.00 kb", "Tag", "Project", "NA"}));
  EXPECT_EQ(shown, std::vector<std::string>({"Rose ticked", "Tag ticked"}));
  // The two fetched items end up in neither list: unticked rows are not handed to the workspace,
  // and the dialog's own manager does not keep them either.
  EXPECT_EQ(m_host.m_Workspace1.GetCount(), 0);
  EXPECT_EQ(dialog.GetOwnDownloadManager().GetCount(), 0);
  // Kind 1 with flags 3. The download window is asked for although nothing was queued.
  EXPECT_EQ(m_host.m_vWindows, std::vector<int64_t>({13}));
}

TEST_F(MissingDesignsDialogTest, TickedRowsMoveIntoTheWorkspaceManagerOnce)
{
  m_host.m_Account.m_vItems = {{"Rose", "rose.vrim", 10}, {"Leaf", "leaf.vrimpat", 20}, {"Font", "a.vrimfont", 30}};
  auto* queued = new CDV_VrimDownloadItem;
  // Matches the id the fake account gives its third item, since Rose gets 100, Leaf 101 and Font
  // 102.
  queued->m_nId = 102;  // the third one is queued already
  m_host.m_Workspace0.AddItem(queued);
  CDV_VrimMissingDesignsDialog dialog(&m_host, 15);
  const int64_t code = uitest::RunDoModal(dialog, kDV_MissingDesignsControllerClass,
                                          WhenListShown([&] { return m_host.m_Account.m_nKinds != 0; }, [&] {
    // Row 1 is Leaf. With that unticked and Font queued already, Rose is the only row left to
    // move.
    dialog.m_lvFiles.SetTick(1, false);
    if (!Click(DV_FourCC("bDwn")))
      dialog.EndDialog(-3);
  }));
  EXPECT_EQ(code, 0x6F6B2020);
  // The queued entry plus Rose. The old one keeps its place at the front and the new one is
  // appended; a second entry with id 102 would make the count 3.
  ASSERT_EQ(m_host.m_Workspace0.GetCount(), 2);
  EXPECT_EQ(m_host.m_Workspace0.GetItem(0)->m_nId, 102);
  EXPECT_EQ(m_host.m_Workspace0.GetItem(1)->m_strName, "Rose");
  EXPECT_EQ(m_host.m_vWindows, std::vector<int64_t>({3}));
}

TEST_F(MissingDesignsDialogTest, RefusedListShowsErrorSevenAndCancelDownloadsNothing)
{
  m_host.m_Account.m_nListStatus = 148;
  CDV_VrimMissingDesignsDialog dialog(&m_host, 15);
  // Starts at -1 so that an action that never ran is not mistaken for an empty list.
  int64_t rows = -1;
  const int64_t code = uitest::RunDoModal(dialog, kDV_MissingDesignsControllerClass,
                                          WhenListShown([&] { return !m_host.m_vErrors.empty(); }, [&] {
    rows = dialog.m_lvFiles.GetItemCount();
    if (!Click(DV_FourCC("not!")))
      dialog.EndDialog(-3);
  }));
  EXPECT_EQ(code, DV_FourCC("not!"));
  EXPECT_EQ(m_host.m_vErrors, std::vector<int64_t>({7}));
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(m_host.m_vWindows.empty());
}

TEST_F(MissingDesignsDialogTest, FailedLoginOffersTheLoginDialogAndFetchesNothingWhenCancelled)
{
  m_host.m_Account.m_nLoginStatus = -1;
  // An item is on offer, so the row count of 0 below shows that the list was not fetched, not
  // merely that it was empty.
  m_host.m_Account.m_vItems = {{"Rose", "rose.vrim", 10}};
  CDV_VrimMissingDesignsDialog dialog(&m_host, 15);
  int64_t rows = -1;
  const int64_t code = uitest::RunDoModal(dialog, kDV_MissingDesignsControllerClass,
                                          WhenListShown([&] { return m_host.m_nLoginDialogs > 0; }, [&] {
    rows = dialog.m_lvFiles.GetItemCount();
    dialog.EndDialog(DV_FourCC("not!"));
  }));
  EXPECT_EQ(code, DV_FourCC("not!"));
  EXPECT_EQ(m_host.m_nLoginDialogs, 1);
  // The failed login remains readable in the dialog's worker record after the dialog has ended.
  EXPECT_EQ(dialog.m_WorkerParams.m_nResultCode, 7);
  EXPECT_EQ(rows, 0);
}

}  // namespace

}  // namespace missing_designs_dialog_test

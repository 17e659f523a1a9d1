// The dialog worker thread with its please-wait window, run offscreen with a fake sleeper: the
// one-second pauses advance a fake clock instead of waiting.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_PleaseWaitDialog.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_PleaseWait.h"

namespace worker_thread_test {

namespace {

// A sleeper that advances a fake clock (in milliseconds) and records who paused; the worker
// thread's pause may be held until the test releases it.
class FakeSleeper : public CDV_DialogWorkerSleeper
{
public:
  // Each pause is logged before it may be held and before the clock moves, so a call's `at` is the
  // time the pause began. With the clock at 0, a pause of 1000 is stored with `at` 0 and leaves
  // the clock at 1000.
  void Sleep(uint64_t milliseconds) override
  {
    const bool main = GetMainQueue().IsMainThread();
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_calls.push_back({main, milliseconds, m_clock.load()});
      // Only pauses off the main thread can be held: the main thread is the one that calls
      // ReleaseWorker, so holding it would leave nobody to end the wait. The wait gives up m_mutex
      // while it blocks, which lets ReleaseWorker and Calls in.
      if (!main && m_bHoldWorker)
        m_released.wait(lock, [this] { return !m_bHoldWorker; });
    }
    // The clock moves only after a held pause is released, and outside the lock; it is atomic
    // because the dialog and NowMs read it without the mutex.
    m_clock += milliseconds;
  }
  uint64_t NowMs() override { return m_clock.load(); }

  // Takes effect for pauses that reach their check afterwards, so it has to be called before the
  // worker is started.
  void HoldWorker()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHoldWorker = true;
  }
  void ReleaseWorker()
  {
    {
      // The flag changes under the mutex the waiter checks it with, so the release cannot fall
      // between that check and the start of the wait and be lost.
      std::lock_guard<std::mutex> lock(m_mutex);
      m_bHoldWorker = false;
    }
    m_released.notify_all();
  }

  struct Call
  {
    bool mainThread;
    uint64_t milliseconds;
    uint64_t at;
  };
  // Returns a copy made under the lock, so the caller can go through it while another thread still
  // adds calls.
  std::vector<Call> Calls()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }

  std::atomic<uint64_t> m_clock{0};

private:
  std::mutex m_mutex;
  std::condition_variable m_released;
  std::vector<Call> m_calls;
  bool m_bHoldWorker = false;
};

// A dialog whose task records what it saw.
class TaskDialog : public CDV_Dialog
{
public:
  explicit TaskDialog(FakeSleeper* clock) : m_pClock(clock) {}

  // Stores its findings in atomics, as the test reads them from the main thread. The task ends by
  // itself unless m_bRunUntilCancelled is set.
  void DoWork(CDV_DialogWorkerThreadParams* params) override
  {
    m_workStart = m_pClock->m_clock.load();
    m_bWorkOnMain = GetMainQueue().IsMainThread();
    if (params->m_pProgress != nullptr) {
      CDV_ProgressHUD* hud = params->m_pProgress;  // read before the main thread may clear it
      m_bShownDuringWork = hud->IsShown();
      m_bCancelledAtStart = hud->IsCancelled();
      if (m_bRunUntilCancelled) {
        // Report progress until the user cancels; the reports after the window has gone are
        // dropped, and the object stays valid until this returns.
        int64_t step = 0;
        // The step limit ends the loop even if no cancel ever arrives; the test then fails on
        // m_bCancelledAtEnd instead of hanging. The position runs 1 to 99, then 0, and round
        // again.
        while (!hud->IsCancelled() && step < 1000000)
          hud->SetPos(++step % 100);
        for (int i = 0; i < 50; ++i) {
          hud->SetPos(i);
          hud->SetMessage("still here");
          hud->GetPos();
        }
        m_bCancelledAtEnd = hud->IsCancelled();
      }
    }
    // A marker value that OnWorkDone reads back, which proves that the result written by the task
    // reaches the done call in the same record.
    params->m_nResultCode = 17;
    // Raised after the start time and the thread check are stored but before the end time. A test
    // that waits for the count to reach 1 may therefore rely on the former, not yet on m_workEnd.
    m_nWorkCount++;
    m_workEnd = m_pClock->m_clock.load();
    // Still zero here means that OnWorkDone has not overtaken the running task.
    m_bWorkEndedBeforeDone = m_nDoneCount.load() == 0;
  }

  // Takes its snapshot of the record at the moment of the call, because what the test sees later
  // in params would not show whether the progress pointer was already cleared by then.
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override
  {
    m_doneAt = m_pClock->m_clock.load();
    m_bProgressClearedAtDone = params->m_pProgress == nullptr;
    m_nResultAtDone = params->m_nResultCode;
    m_nDoneCount++;
  }

  FakeSleeper* m_pClock;
  // A plain bool is enough: the test sets it before StartWorker and it does not change while the
  // worker runs.
  bool m_bRunUntilCancelled = false;
  std::atomic<int> m_nWorkCount{0};
  std::atomic<int> m_nDoneCount{0};
  std::atomic<uint64_t> m_workStart{0}, m_workEnd{0}, m_doneAt{0};
  // Starts as true, the failing value, so that a task that never ran cannot pass the check that it
  // ran off the main thread.
  std::atomic<bool> m_bWorkOnMain{true};
  std::atomic<bool> m_bShownDuringWork{false};
  std::atomic<bool> m_bCancelledAtStart{false};
  std::atomic<bool> m_bCancelledAtEnd{false};
  std::atomic<bool> m_bWorkEndedBeforeDone{false};
  bool m_bProgressClearedAtDone = false;
  int64_t m_nResultAtDone = 0;
};

// A HUD that counts its runs and tells when it is deleted.
class CountingHud : public CDV_ProgressHUD
{
public:
  // The counter is written from the destructor, so the int must outlive the HUD; the tests keep it
  // as a local that lives past StartWorker.
  explicit CountingHud(int* deleted) : CDV_ProgressHUD(nullptr), m_pDeleted(deleted) {}
  ~CountingHud() override { ++*m_pDeleted; }
  bool Run() override
  {
    ++m_nRuns;
    return CDV_ProgressHUD::Run();
  }
  int m_nRuns = 0;
  int* m_pDeleted;
};

class WorkerThreadTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterProgressPeers();
    SetDialogWorkerSleeper(&m_sleeper);
  }
  void TearDown() override
  {
    // The sleeper is a member of this fixture, so the global pointer to it has to be cleared
    // before the fixture goes.
    SetDialogWorkerSleeper(nullptr);
    SetDialogWorkerThreadStarter(nullptr);
    // Registers the peers again because one test replaces the please-wait window's registration
    // with an empty one, which would otherwise carry over into the next test.
    RegisterProgressPeers();
    uitest::Flush();
  }

  // StartWorker with a timer action inside the please-wait window's modal loop.
  bool Start(CDV_Dialog& dialog, CDV_DialogWorkerThreadParams& params, const std::function<void()>& action)
  {
    bool started = false;
    // The modal runner wants a number from its callable, so the result of StartWorker travels out
    // through `started` and the 0 only fills the place.
    uitest::RunModal([&] {
      started = dialog.StartWorker(&params);
      return 0;
    }, action);
    return started;
  }

  FakeSleeper m_sleeper;
};

// Has the shape of pthread_create and reports failure the same way, by returning an error number;
// no thread is made and `entry` never runs.
int FailingStarter(pthread_t* thread, void* (*entry)(void*), void* argument)
{
  (void)thread;
  (void)entry;
  (void)argument;
  return EAGAIN;
}

// On the fake clock the worker pauses from 0 to 1000, the task runs at 1000 and the window closes,
// the main thread pauses from 1000 to 2000, and OnWorkDone comes at 2000.
TEST_F(WorkerThreadTest, ZeroSecondTaskKeepsTheWindowASecondAndDoneComesASecondAfterClose)
{
  TaskDialog dialog(&m_sleeper);
  CDV_DialogWorkerThreadParams params;
  params.m_pWorker = &dialog;
  int deleted = 0;
  params.m_pProgress = new CountingHud(&deleted);
  EXPECT_TRUE(Start(dialog, params, [] {}));

  EXPECT_EQ(dialog.m_nWorkCount.load(), 1);
  EXPECT_EQ(dialog.m_nDoneCount.load(), 1);
  EXPECT_FALSE(dialog.m_bWorkOnMain.load());
  EXPECT_TRUE(dialog.m_bShownDuringWork.load());
  // The window came up at 0 and the task (and with it the window) could not end before 1 s.
  EXPECT_GE(dialog.m_workStart.load(), 1000u);
  EXPECT_GE(dialog.m_workEnd.load(), 1000u);
  // OnWorkDone one second after the window closed.
  EXPECT_EQ(dialog.m_doneAt.load(), dialog.m_workEnd.load() + 1000u);
  const std::vector<FakeSleeper::Call> calls = m_sleeper.Calls();
  // Exactly two pauses are allowed, the worker's first and the main thread's second; the indexing
  // below depends on that, hence the ASSERT.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[0].mainThread);
  EXPECT_EQ(calls[0].milliseconds, 1000u);
  EXPECT_TRUE(calls[1].mainThread);
  EXPECT_EQ(calls[1].milliseconds, 1000u);
  EXPECT_EQ(calls[1].at, dialog.m_workEnd.load());
  // The progress object was deleted before OnWorkDone, which saw the task's result.
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(dialog.m_bProgressClearedAtDone);
  EXPECT_EQ(dialog.m_nResultAtDone, 17);
  EXPECT_EQ(params.m_pProgress, nullptr);
}

TEST_F(WorkerThreadTest, WithoutProgressTheTaskStartsAtOnceAndDoneIsNeverCalled)
{
  TaskDialog dialog(&m_sleeper);
  CDV_DialogWorkerThreadParams params;
  params.m_pWorker = &dialog;
  EXPECT_TRUE(dialog.StartWorker(&params));
  // With no progress object there is no modal loop to wait in, so the test serves the main queue
  // itself until the task has run. The flush after it gives a wrongly posted done call the chance
  // to show up before the count is checked.
  GetMainQueue().RunUntil([&] { return dialog.m_nWorkCount.load() == 1; });
  uitest::Flush();
  EXPECT_EQ(dialog.m_nDoneCount.load(), 0);
  EXPECT_EQ(dialog.m_workStart.load(), 0u);
  EXPECT_TRUE(m_sleeper.Calls().empty());
}

TEST_F(WorkerThreadTest, CancelBeforeTheWindowIsSeenDoesNotHangTheWorker)
{
  TaskDialog dialog(&m_sleeper);
  CDV_DialogWorkerThreadParams params;
  params.m_pWorker = &dialog;
  params.m_pProgress = new CDV_ProgressHUD(nullptr);
  // Kept apart because params.m_pProgress is cleared in the course of the run; the copy is used
  // only in the action, while the window is still up.
  CDV_ProgressHUD* hud = params.m_pProgress;
  m_sleeper.HoldWorker();  // the worker stays in its first pause until the window has gone
  EXPECT_TRUE(Start(dialog, params, [&] {
    hud->SetCanCancel(true);
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), kDV_PleaseWaitCancelId)))
      cancel->click();
    // Released outside the `if`, so that a missing Cancel button fails the checks below instead of
    // leaving the worker waiting for good.
    m_sleeper.ReleaseWorker();
  }));
  EXPECT_EQ(dialog.m_nWorkCount.load(), 1);
  // The cancel does not skip the task: it still runs once, finds the HUD cancelled and no longer
  // shown, and is followed by its done call.
  EXPECT_TRUE(dialog.m_bCancelledAtStart.load());
  EXPECT_FALSE(dialog.m_bShownDuringWork.load());
  EXPECT_EQ(dialog.m_nDoneCount.load(), 1);
  EXPECT_TRUE(dialog.m_bWorkEndedBeforeDone.load());
  EXPECT_EQ(params.m_pProgress, nullptr);
}

TEST_F(WorkerThreadTest, TaskRunningOnAfterCancelFinishesBeforeTheObjectGoesAndDoneRuns)
{
  TaskDialog dialog(&m_sleeper);
  dialog.m_bRunUntilCancelled = true;
  CDV_DialogWorkerThreadParams params;
  params.m_pWorker = &dialog;
  params.m_pProgress = new CDV_ProgressHUD(nullptr);
  CDV_ProgressHUD* hud = params.m_pProgress;
  EXPECT_TRUE(Start(dialog, params, [&] {
    hud->SetCanCancel(true);
    // Wait (serving the queue) until the task is running, then cancel.
    GetMainQueue().RunUntil([&] { return dialog.m_bShownDuringWork.load(); });
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), kDV_PleaseWaitCancelId)))
      cancel->click();
  }));
  EXPECT_EQ(dialog.m_nWorkCount.load(), 1);
  EXPECT_FALSE(dialog.m_bCancelledAtStart.load());
  EXPECT_TRUE(dialog.m_bCancelledAtEnd.load());
  EXPECT_TRUE(dialog.m_bWorkEndedBeforeDone.load());
  EXPECT_EQ(dialog.m_nDoneCount.load(), 1);
  EXPECT_EQ(params.m_pProgress, nullptr);
}

TEST_F(WorkerThreadTest, MissingPleaseWaitLayoutDoesNotHangTheWorker)
{
  // A null factory leaves the please-wait class without a window to create. StartWorker is then
  // called directly, as there is no modal loop in which a timer action could run.
  RegisterNativeControllerClass(kDV_PleaseWaitControllerClass, CDV_ControllerKind::Window, nullptr);
  TaskDialog dialog(&m_sleeper);
  CDV_DialogWorkerThreadParams params;
  params.m_pWorker = &dialog;
  params.m_pProgress = new CDV_ProgressHUD(nullptr);
  EXPECT_TRUE(dialog.StartWorker(&params));
  // Already 1 when StartWorker returns, with no queue served by the test: with a progress object
  // the call returns only after the task has run.
  EXPECT_EQ(dialog.m_nWorkCount.load(), 1);
  EXPECT_FALSE(dialog.m_bShownDuringWork.load());
  EXPECT_EQ(dialog.m_nDoneCount.load(), 1);
}

TEST_F(WorkerThreadTest, ThreadThatCannotStartShowsNoWindowAndFreesTheProgressObject)
{
  SetDialogWorkerThreadStarter(FailingStarter);
  TaskDialog dialog(&m_sleeper);
  CDV_DialogWorkerThreadParams params;
  params.m_pWorker = &dialog;
  int deleted = 0;
  auto* hud = new CountingHud(&deleted);
  params.m_pProgress = hud;
  EXPECT_FALSE(dialog.StartWorker(&params));
  // StartWorker takes over the progress object even when it fails, so a caller must not delete it
  // after a false return.
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(params.m_pProgress, nullptr);
  EXPECT_EQ(dialog.m_nWorkCount.load(), 0);
  EXPECT_EQ(dialog.m_nDoneCount.load(), 0);
  EXPECT_FALSE(dialog.StartWorker(nullptr));
}

TEST_F(WorkerThreadTest, RecordWithoutWorkerOnlyShowsAndClosesTheWindow)
{
  // params.m_pWorker stays null here. The task is skipped, yet the dialog on which StartWorker was
  // called still gets OnWorkDone.
  TaskDialog dialog(&m_sleeper);
  CDV_DialogWorkerThreadParams params;
  int deleted = 0;
  auto* hud = new CountingHud(&deleted);
  params.m_pProgress = hud;
  EXPECT_TRUE(Start(dialog, params, [] {}));
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(dialog.m_nWorkCount.load(), 0);
  EXPECT_EQ(dialog.m_nDoneCount.load(), 1);
}

TEST(WorkerThreadParams, ResetKeepsTheTextsAndClearsTheRest)
{
  CDV_DialogWorkerThreadParams params;
  EXPECT_EQ(params.m_pWorker, nullptr);
  EXPECT_EQ(params.m_nTaskKind, 0);
  EXPECT_TRUE(params.m_Text1.empty());
  // Serves only as a non-null address for the two pointers; nothing reads it through them.
  int object = 0;
  params.m_pContext = &object;
  params.m_pResult = &object;
  params.m_nValue1 = 1;
  params.m_nValue2 = 2;
  params.m_bFlag1 = 1;
  params.m_bFlag2 = 1;
  params.m_Text1 = "first";
  params.m_Text2 = "second";
  params.m_nValue3 = 3;
  params.m_nResultCode = 4;
  params.m_nValue4 = 5;
  params.m_nTaskKind = 6;
  params.m_nValue5 = 7;
  params.Reset();
  EXPECT_EQ(params.m_pContext, nullptr);
  EXPECT_EQ(params.m_pResult, nullptr);
  // The values set above are all positive, so a field that Reset left alone would lift the sum
  // above 0.
  EXPECT_EQ(params.m_nValue1 + params.m_nValue2 + params.m_nValue3 + params.m_nValue4 + params.m_nValue5, 0);
  EXPECT_EQ(params.m_bFlag1 + params.m_bFlag2, 0);
  EXPECT_EQ(params.m_nResultCode, 0);
  EXPECT_EQ(params.m_nTaskKind, 0);
  EXPECT_EQ(params.m_pProgress, nullptr);
  EXPECT_EQ(params.m_Text1, "first");
  EXPECT_EQ(params.m_Text2, "second");
}

}  // namespace

}  // namespace worker_thread_test

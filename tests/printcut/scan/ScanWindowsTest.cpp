// The mark-scan wait window and the worker-driven scan progress windows, offscreen; the tests
// play the wizard that owns the scan.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QWidget>

#include <atomic>
#include <functional>
#include <string>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "foundation/CDV_String.h"
#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"
#include "printcut/scan/CDV_VrimProgressScanMarksDialog.h"

namespace scan_windows_test {

namespace {

using runnertest::Button;
using runnertest::Tagged;

std::string Text(int id)
{
  CDV_String text;
  text.LoadString(id);
  return text.GetBuffer();
}

// The wizard's side: what StartScan does is up to the test.
class ScanOwner : public CDV_VrimAutoScanOwner
{
public:
  // Calling an empty std::function throws, so m_Start is tested first. A test that leaves it empty
  // gets a scan that does nothing and has to finish the window itself.
  void StartScan(CDV_VrimHpglAutoScanProgressDialog* window) override
  {
    ++m_nStarts;
    if (m_Start)
      m_Start(window);
  }
  int m_nStarts = 0;
  std::function<void(CDV_VrimHpglAutoScanProgressDialog*)> m_Start;
};

int64_t RunScan(CDV_VrimHpglAutoScanProgressDialog& window, const std::function<void()>& action)
{
  return uitest::RunModal(
      [&] { return window.DoModal(GetAppInstance(), kVrimAutoScanWindowClass, nullptr, kVrimAutoScanDialogId, nullptr); },
      action);
}

TEST(ScanMarksWaitWindow, DoneEndsWithOkAndStopWithNot)
{
  const std::pair<const char*, int64_t> cases[] = {{"bDon", kDV_EndOK}, {"bStp", kDV_EndCancel}};
  for (const auto& [button, expected] : cases)
  {
    CDV_VrimProgressScanMarksDialog window(nullptr, nullptr);
    const int64_t code = uitest::RunModal(
        [&] {
          return window.DoModal(GetAppInstance(), kVrimScanMarksWindowClass, nullptr, kVrimScanMarksDialogId, nullptr);
        },
        [&, name = button] {
          // A missing button ends the action here, before the click would go through a null
          // pointer.
          ASSERT_NE(Button(name), nullptr) << name;
          Button(name)->click();
        });
    EXPECT_EQ(code, expected) << button;
  }
}

TEST(ScanMarksWaitWindow, OtherCommandsAreNotHandled)
{
  // The window answers its own button tags only: the end codes sent as commands return 0, meaning
  // not handled, and leave it open.
  CDV_VrimProgressScanMarksDialog window(nullptr, nullptr);
  EXPECT_EQ(window.OnCommand(kDV_EndOK, nullptr), 0);
  EXPECT_EQ(window.OnCommand(kDV_EndCancel, nullptr), 0);
  EXPECT_FALSE(window.IsEnded());
}

TEST(AutoScanWindow, WorkerThatFinishesBeforeTheWindowShowsStillClosesIt)
{
  ScanOwner owner;
  CDV_VrimHpglAutoScanProgressDialog window(&owner);
  owner.m_Start = [&](CDV_VrimHpglAutoScanProgressDialog* w) {
    // The worker is done while the window is still loading.
    w->StartWorkerThread([w] { w->SetFinished(true); });
    // Joining inside StartScan guarantees that SetFinished has run before the start returns.
    // Without it the worker might finish only after the window is up, and the early case would go
    // untested.
    w->JoinWorker();
  };
  // The action does nothing: the queued end request alone must end the run (else -2).
  const int64_t code = RunScan(window, [] {});
  EXPECT_EQ(owner.m_nStarts, 1);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(window.IsFinished());
}

TEST(AutoScanWindow, FinishingOnTheMainThreadDuringTheStartEndsWithOk)
{
  ScanOwner owner;
  owner.m_Start = [](CDV_VrimHpglAutoScanProgressDialog* w) { w->SetFinished(true); };
  CDV_VrimHpglAutoScanProgressDialog window(&owner);
  EXPECT_EQ(RunScan(window, [] {}), kDV_EndOK);
}

TEST(AutoScanWindow, CancelWaitsForTheWorkerAndThenEndsWithNot)
{
  ScanOwner owner;
  std::atomic<bool> sawCancel{false};
  CDV_VrimHpglAutoScanProgressDialog window(&owner);
  window.SetCanCancel(true);
  owner.m_Start = [&](CDV_VrimHpglAutoScanProgressDialog* w) {
    // The worker spins until the click in the action below sets the flag, so a cancel that failed
    // to set it would hang the test instead of failing it.
    w->StartWorkerThread([w, &sawCancel] {
      // The search watches the cancelled flag, then reports that it has finished.
      while (!w->IsCancelled())
        std::this_thread::yield();
      sawCancel = true;
      w->SetFinished(true);
    });
  };
  // Both start with the value the checks reject, so the test also fails if the action never ran.
  bool endedAtOnce = true;
  bool cancelEnabledAfter = true;
  const int64_t code = RunScan(window, [&] {
    ASSERT_NE(Button("not!"), nullptr);
    EXPECT_TRUE(Button("not!")->isEnabled());
    Button("not!")->click();
    // The click only raises the flag and disables the button. The end that the worker asks for is
    // queued for this thread, so the window is still open here however quick the worker is.
    endedAtOnce = window.IsEnded();
    cancelEnabledAfter = Button("not!")->isEnabled();
  });
  // After the join the worker can no longer change what the checks read.
  window.JoinWorker();
  EXPECT_FALSE(endedAtOnce);
  EXPECT_FALSE(cancelEnabledAfter);
  EXPECT_FALSE(window.CanCancel());
  EXPECT_TRUE(sawCancel.load());
  // The worker reported SetFinished(true), yet the earlier cancel decides the end code.
  EXPECT_EQ(code, kDV_EndCancel);
}

TEST(AutoScanWindow, PauseDisabledHidesPause)
{
  ScanOwner owner;
  CDV_VrimHpglAutoScanProgressDialog window(&owner);
  window.SetCanPause(true);
  window.SetCanCancel(true);
  window.DisablePause();
  EXPECT_FALSE(window.CanPause());
  bool visible = true;
  RunScan(window, [&] {
    visible = Button("bPau")->isVisible();
    // No worker runs in this test, so the action has to finish the window.
    window.SetFinished(true);
  });
  EXPECT_FALSE(visible);
}

TEST(AutoScanWindow, PauseTogglesTheFlagAndTheTitle)
{
  ScanOwner owner;
  CDV_VrimHpglAutoScanProgressDialog window(&owner);
  window.SetCanPause(true);
  window.SetCanCancel(true);
  std::string first, second;
  bool enabledAtStart = false, enabledAfter = true;
  RunScan(window, [&] {
    QAbstractButton* pause = Button("bPau");
    enabledAtStart = pause->isEnabled();
    pause->click();
    EXPECT_TRUE(window.IsPaused());
    enabledAfter = pause->isEnabled();
    first = pause->text().toStdString();
    // The first click disabled the button, so a second click would have no effect; the command
    // goes straight to the window to resume, and the title returns from string 1142 to 1141.
    window.OnCommand(kVrimTagScanPause, nullptr);
    EXPECT_FALSE(window.IsPaused());
    second = pause->text().toStdString();
    window.SetFinished(true);
  });
  EXPECT_TRUE(enabledAtStart);
  EXPECT_FALSE(enabledAfter);
  EXPECT_EQ(first, Text(1142));
  EXPECT_EQ(second, Text(1141));
}

TEST(AutoScanWindow, PauseWithoutCanPauseChangesNothing)
{
  ScanOwner owner;
  CDV_VrimHpglAutoScanProgressDialog window(&owner);
  // 1 means that the command was recognised, although without SetCanPause it has no effect; an
  // unknown command returns 0. Neither needs the window to be open.
  EXPECT_EQ(window.OnCommand(kVrimTagScanPause, nullptr), 1);
  EXPECT_FALSE(window.IsPaused());
  EXPECT_EQ(window.OnCommand(DV_FourCC("xxxx"), nullptr), 0);
}

TEST(AutoScanWindow, WaitRequestIsClearedAtOnceAndStartClearsTheFlags)
{
  ScanOwner owner;
  CDV_VrimHpglAutoScanProgressDialog window(&owner);
  window.RequestWait();
  EXPECT_FALSE(window.IsWaitRequested());
  // Both flags are raised before the run and must be found cleared inside it, so a window's
  // earlier state cannot stop or hold a new scan.
  window.m_bCancelled = true;
  window.m_bPaused = true;
  bool cancelledInside = true, pausedInside = true;
  RunScan(window, [&] {
    cancelledInside = window.IsCancelled();
    pausedInside = window.IsPaused();
    window.SetFinished(true);
  });
  EXPECT_FALSE(cancelledInside);
  EXPECT_FALSE(pausedInside);
}

}  // namespace

}  // namespace scan_windows_test

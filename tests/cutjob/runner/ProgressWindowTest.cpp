// The progress window on its own (no runner: the test plays the sending side) and the
// cutter-not-found window, offscreen.
#include <gtest/gtest.h>

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "support/FakeEditingHost.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_DialogTimer.h"
#include "ui/CDV_ProcessActivity.h"
#include "support/ScopedFamilyTraits.h"

namespace progress_window_test {

namespace {

// The one answer scripted here is CanPauseCuts, and it stays true in the shown tests. When a test
// sees Pause hidden or disabled, the cause is therefore a call on the window and not a refusal by
// the workspace.
class NoDocumentWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  bool CanPauseCuts() override { return m_bPause; }
  bool m_bPause = true;
};

using runnertest::Button;
using runnertest::Tagged;

// Expected labels are loaded by id from the string resources, so the comparisons follow the
// resource text and not a literal copied into the test. The returned std::string is a copy, made
// before the local CDV_String goes away.
std::string Text(int id)
{
  CDV_String text;
  text.LoadString(id);
  return text.GetBuffer();
}

class ProgressWindow : public ::testing::Test
{
protected:
  // A 20 ms tick keeps the polling short. The interval is set through a free function and not on a
  // window, so TearDown sets 0 to keep the 20 ms from reaching tests outside this fixture.
  void SetUp() override { SetDialogTimerIntervalMs(20); }
  void TearDown() override
  {
    SetDialogTimerIntervalMs(0);
    uitest::Flush();
  }
  // DoModal does not return until the window ends, so the action runs while it is open and plays
  // the sender. Each action finishes with SetFinished(true), which is what lets the polling window
  // close and hand back its code.
  int64_t Run(CDV_VrimProgressDialog& window, const std::function<void()>& action)
  {
    return uitest::RunModal(
        [&] { return window.DoModal(GetAppInstance(), kVrimProgressWindowClass, nullptr, kVrimProgressDialogId, nullptr); },
        action);
  }

  NoDocumentWorkspace m_Workspace;
};

TEST_F(ProgressWindow, SendEndingBeforeTheFirstPollEndsAtTheFirstTickWithOk)
{
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  bool timerRanWhenShown = false;
  const int64_t code = Run(window, [&] {
    // Read while the window is open, because the timer has stopped by the time Run returns, as the
    // last check shows.
    timerRanWhenShown = window.IsTimerRunning();
    window.SetFinished(true);
  });
  EXPECT_TRUE(timerRanWhenShown);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_FALSE(window.IsTimerRunning());
}

TEST_F(ProgressWindow, CancelThenFinishedEndsWithNot)
{
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  const int64_t code = Run(window, [&] {
    // Qt ignores click() on a disabled button, so the sender has to permit cancelling before the
    // click can count.
    window.SetCanCancel(true);
    ASSERT_NE(Button("not!"), nullptr);
    Button("not!")->click();
    EXPECT_TRUE(window.IsCancelled());
    EXPECT_FALSE(window.CanCancel());
    EXPECT_FALSE(Button("not!")->isEnabled());
    // The click only records the request and turns Cancel off; the window ends when the sender
    // reports that it has finished. The same SetFinished(true) gives kDV_EndOK without a cancel,
    // so the earlier click decides the code.
    window.SetFinished(true);
  });
  EXPECT_EQ(code, kDV_EndCancel);
}

TEST_F(ProgressWindow, PauseUnsupportedHidesPause)
{
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  window.SetPauseUnsupported();
  // Starts as true so that the test fails if the action never runs. The button has to be asked
  // while the window is open, since Qt reports children of a hidden window as not visible and the
  // check would then prove nothing.
  bool pauseVisible = true;
  Run(window, [&] {
    pauseVisible = Button("bPau")->isVisible();
    window.SetFinished(true);
  });
  EXPECT_FALSE(pauseVisible);
  EXPECT_FALSE(window.CanPause());
}

TEST_F(ProgressWindow, PauseTogglesAndIsTitledByState)
{
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  Run(window, [&] {
    window.SetCanCancel(true);
    window.SetCanPause(true);
    // One button serves for both pausing and resuming, so this pointer stays good for the whole
    // test; only its text and enabled state change.
    QAbstractButton* pause = Button("bPau");
    ASSERT_TRUE(pause->isEnabled());
    pause->click();
    EXPECT_TRUE(window.IsPaused());
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_EQ(pause->text().toStdString(), Text(kVrimStringResume));
    // Cancel stays available while paused.
    EXPECT_TRUE(Button("not!")->isEnabled());
    // Each click uses up the permission, and the sender grants it again once it is ready for the
    // next change. Without this call the second click would be ignored and the window would stay
    // paused.
    window.SetCanPause(true);
    pause->click();
    EXPECT_FALSE(window.IsPaused());
    EXPECT_EQ(pause->text().toStdString(), Text(kVrimStringPause));
    window.SetFinished(true);
  });
}

// The job on the machine over a line that tells when its bytes have left: the device turns Cancel
// off and offers Done.
TEST_F(ProgressWindow, KeepAliveHidesCancelAndPauseAndDoneWorksOnce)
{
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  Run(window, [&] {
    EXPECT_FALSE(Button("bDon")->isVisible());
    EXPECT_FALSE(Button("bRew")->isVisible());
    window.SetCanCancel(true);
    // Cancel is withdrawn before keep-alive is offered. That is the difference from the next test,
    // where Cancel is left on and stays visible beside Done.
    window.SetCanCancel(false);
    window.SetCanKeepConnectionAlive(true);
    EXPECT_FALSE(Button("not!")->isVisible());
    EXPECT_FALSE(Button("bPau")->isVisible());
    QAbstractButton* done = Button("bDon");
    EXPECT_TRUE(done->isVisible());
    ASSERT_TRUE(done->isEnabled());
    done->click();
    EXPECT_TRUE(window.IsDone());
    // Done clears the permission it was offered under and disables its own button, so a second
    // click has no effect.
    EXPECT_FALSE(window.CanKeepConnectionAlive());
    EXPECT_FALSE(done->isEnabled());
    window.SetFinished(true);
  });
}

// The job handed to a line that tells nothing of what reached the machine: Done, with Cancel
// beside it (the machine may still be receiving the job), no Pause; Cancel cancels the run, and
// Done turns Cancel off.
TEST_F(ProgressWindow, KeepAliveKeepsCancelWhileTheJobMayStillBeArriving)
{
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  Run(window, [&] {
    window.SetCanCancel(true);
    window.SetCanKeepConnectionAlive(true);
    QAbstractButton* cancel = Button("not!");
    QAbstractButton* done = Button("bDon");
    EXPECT_TRUE(done->isVisible());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_FALSE(Button("bPau")->isVisible());
    done->click();
    EXPECT_TRUE(window.IsDone());
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_FALSE(window.IsCancelled());
    window.SetFinished(true);
  });
  // A fresh window is needed for the cancel path, because Done has already turned Cancel off in
  // the first one.
  CDV_VrimProgressDialog again(&m_Workspace, nullptr);
  Run(again, [&] {
    again.SetCanCancel(true);
    again.SetCanKeepConnectionAlive(true);
    Button("not!")->click();
    EXPECT_TRUE(again.IsCancelled());
    EXPECT_FALSE(again.IsDone());
    again.SetFinished(true);
  });
}

TEST_F(ProgressWindow, ReportsFromTheWorkerReachTheWindowThroughTheMainQueue)
{
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  std::string shown;
  Run(window, [&] {
    std::thread worker([&] {
      window.SetStatus(1003);
      window.SetProgressRange(0, 40);
      window.SetProgress(10);
      window.IncrementProgress(5);
      // The worker reads 10 + 5 = 15 while the main thread is blocked in join, so the position is
      // kept by the window object itself and does not depend on the widgets having been updated.
      EXPECT_EQ(window.GetPosition(), 15);
      window.SetFinished(true);
    });
    // The main thread processes no events while it waits here, so the setters must not wait for it
    // or both threads would hang. The label is read only after Flush has let the queued updates
    // run.
    worker.join();
    uitest::Flush();
    shown = qobject_cast<QLabel*>(Tagged("sSta"))->text().toStdString();
  });
  EXPECT_EQ(shown, Text(1003));
  EXPECT_EQ(window.GetStatusText(), Text(1003));
  EXPECT_EQ(window.GetRangeMaximum(), 40);
}

// Records what the window asks of the system while it polls.
std::vector<std::string> g_ActivityLog;

// Entries go to the shared log and not to a member, because the test never holds the instance that
// the factory makes.
class RecordingActivity : public CDV_ProcessActivity
{
public:
  bool Begin(const char* reason) override
  {
    g_ActivityLog.push_back(std::string("begin ") + reason);
    return true;
  }
  void End() override { g_ActivityLog.push_back("end"); }
};

CDV_ProcessActivity* MakeRecordingActivity()
{
  return new RecordingActivity;
}

TEST_F(ProgressWindow, HoldsTheCuttingActivityWhileItPolls)
{
  g_ActivityLog.clear();
  // The factory is process-wide, so it is installed before the window exists and reset to null
  // after the run; otherwise later windows would write to this log too.
  SetProcessActivityFactory(&MakeRecordingActivity);
  CDV_VrimProgressDialog window(&m_Workspace, nullptr);
  bool held = false;
  Run(window, [&] {
    held = window.IsActivityHeld();
    window.SetFinished(true);
  });
  SetProcessActivityFactory(nullptr);
  EXPECT_TRUE(held);
  EXPECT_FALSE(window.IsActivityHeld());
  // Calling front() or back() on an empty vector is undefined, so the test stops here if nothing
  // was logged. Only the first and last entries are pinned, not how many lie between.
  ASSERT_FALSE(g_ActivityLog.empty());
  EXPECT_EQ(g_ActivityLog.front(), "begin VRIM Cutting");
  EXPECT_EQ(g_ActivityLog.back(), "end");
}

TEST(CutterNotFound, MessageAndWindowClassFollowTheFamily)
{
  struct Case
  {
    int32_t family;
    bool tcp;
    const char* windowClass;
    int text;
  };
  // A brand's family whose record names the network window (registered at start-up; here under a
  // code of the test's own).
  const vrimtest::ScopedFamilyTraits network(vrimtest::kTestFamilyCode,
                                             {.m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Network});
  // And one whose record names a message of its own.
  constexpr int32_t kOwnMessageCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits ownMessage(kOwnMessageCode, {.m_nNotFoundMessageId = 3077});
  // The third row passes tcp as false and still expects the network window, because the family's
  // record asks for it; the fourth gets the same window from tcp alone. A record that names no
  // message, like the third row's, shows 3107.
  const Case cases[] = {{kOwnMessageCode, false, kDV_CutterNotFoundController, 3077},
                        {5, false, kDV_CutterNotFoundController, 3107},
                        {vrimtest::kTestFamilyCode, false, kVrimCutterNotFoundTcpWindowClass, 3107},
                        {12, true, kVrimCutterNotFoundTcpWindowClass, 3107}};
  for (const Case& c : cases)
  {
    EXPECT_STREQ(GetCutterNotFoundWindowClass(c.family, c.tcp), c.windowClass) << c.family;
    CDV_VrimCutterNotFoundDialog dialog(c.family);
    std::string shown;
    const int64_t code = uitest::RunModal(
        [&] { return dialog.DoModal(GetAppInstance(), c.windowClass, nullptr, kVrimCutterNotFoundDialogId, nullptr); },
        [&] {
          shown = qobject_cast<QLabel*>(Tagged("sMsg"))->text().toStdString();
          // Tags are four characters long, so the two trailing spaces are part of the key.
          Button("ok  ")->click();
        });
    EXPECT_EQ(code, kDV_EndOK) << c.family;
    EXPECT_EQ(shown, Text(c.text)) << c.family;
    uitest::Flush();
  }
}

}  // namespace

namespace {

TEST(ColourJobWindow, NumberCountsEntriesAndANamelessJobIsDefault)
{
  EXPECT_EQ(FormatJobNumber("Job %lld of %lld", 2, 3), "Job 2 of 3");
  // The format may use %d as well as %lld for the same arguments, and %% comes out as a single
  // percent sign.
  EXPECT_EQ(FormatJobNumber("%d/%d %%", 1, 4), "1/4 %");

  CDV_VrimCutJobList jobs;
  auto* first = new CDV_VrimCutJob(0);
  first->m_strName.Assign(" Color #FF0000");
  first->m_nFlags = JOB_COLOR;
  jobs.AddJob(first);
  auto* nameless = new CDV_VrimCutJob(0);
  jobs.AddJob(nameless);
  auto* continuation = new CDV_VrimCutJob(0);
  // The continuation belongs to the nameless job but is still an entry of its own in the list,
  // which is why the total below is 3 and not 2.
  continuation->SetParentJob(nameless);
  jobs.AddJob(continuation);

  // The index counts from zero: 1 picks the nameless job, shown as job 2 of 3. That job has
  // neither a name nor JOB_COLOR, so the title falls back to <Default> and the colour field stays
  // hidden.
  CDV_VrimCutColorJobDialog window(nullptr, nullptr, &jobs, 1, nullptr);
  bool colourVisible = true;
  const int64_t code = uitest::RunModal(
      [&] { return window.DoModal(GetAppInstance(), kVrimColourJobWindowClass, nullptr, kVrimColourJobDialogId, nullptr); },
      [&] {
        colourVisible = Tagged("uCol")->isVisible();
        Button("bStp")->click();
      });
  EXPECT_EQ(code, kVrimColourJobStopTag);
  EXPECT_EQ(window.GetJobNumberText(), FormatJobNumber(Text(kVrimStringJobNumber).c_str(), 2, 3));
  EXPECT_EQ(window.GetJobTitleText(), "<Default>");
  EXPECT_FALSE(colourVisible);
  uitest::Flush();
}

TEST(ColourJobWindow, PreviewShowsTheJobsObjectsAndTheZoomButtonsStepIt)
{
  CDV_VrimDocument document(nullptr);
  // The jobs hold plain pointers to these objects, so they are declared before the list and
  // outlive it.
  CDV_VrimObject first, second, other;
  CDV_VrimCutJobList jobs;
  auto* job = new CDV_VrimCutJob(0);
  job->m_vObjects = {&first, &second};
  jobs.AddJob(job);
  auto* next = new CDV_VrimCutJob(0);
  // The second job's object is there to show that the preview takes only the selected job's
  // objects and not those of the whole list.
  next->m_vObjects = {&other};
  jobs.AddJob(next);

  CDV_VrimCutColorJobDialog window(&document, nullptr, &jobs, 0, nullptr);
  bool previewBound = false, inScroll = false;
  double fitted = 0.0, zoomedIn = 0.0, zoomedOut = 0.0;
  const int64_t code = uitest::RunModal(
      [&] { return window.DoModal(GetAppInstance(), kVrimColourJobWindowClass, nullptr, kVrimColourJobDialogId, nullptr); },
      [&] {
        previewBound = window.m_Preview.GetNativeView() != nullptr;
        QWidget* preview = Tagged("uPrv");
        QWidget* scroll = Tagged("uPrs");
        inScroll = preview != nullptr && scroll != nullptr && scroll->isAncestorOf(preview);
        fitted = window.m_Preview.GetZoom();
        Button("bZmi")->click();
        zoomedIn = window.m_Preview.GetZoom();
        Button("bZmo")->click();
        // The first click out undoes the click in, and the second goes one step below the starting
        // zoom. From 1.0 the path is 1.1, 1.0, 0.9.
        Button("bZmo")->click();
        zoomedOut = window.m_Preview.GetZoom();
        Button("bSkp")->click();
      });
  EXPECT_EQ(code, kVrimColourJobSkipTag);
  EXPECT_TRUE(previewBound);
  EXPECT_TRUE(inScroll);
  // The vectors are compared in order as well as by content. The extra parentheses keep the macro
  // from splitting its argument at the comma inside the braces.
  EXPECT_EQ(window.m_PreviewData.GetObjects(), (std::vector<CDV_VrimObject*>{&first, &second}));
  EXPECT_EQ(window.m_PreviewData.GetJobList(), &jobs);
  EXPECT_NEAR(zoomedIn - fitted, 0.1, 1e-12);
  // Zooming out stops at 0.1: from a fitted 0.15 the steps are 0.25, 0.15 and then 0.1, not 0.05.
  // The small tolerance allows for 0.1 having no exact binary form.
  EXPECT_NEAR(zoomedOut, std::max(0.1, fitted - 0.1), 1e-12);
  uitest::Flush();
}

}  // namespace

}  // namespace progress_window_test

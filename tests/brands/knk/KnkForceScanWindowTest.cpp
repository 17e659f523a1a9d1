// The KNK Force's mark-scan progress window, offscreen: the test plays the wizard that owns the
// scan, whose worker moves the window's three-step bar.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "brands/knk/internal/CDV_VrimKnkForceAutoScanProgressDialog.h"
#include "printcut/scan/CDV_VrimHpglAutoScanProgressDialog.h"

namespace knk_force_scan_window_test {

namespace {

using runnertest::Button;
using runnertest::Tagged;

// The wizard's side: the test says what StartScan does.
class ScanOwner : public CDV_VrimAutoScanOwner
{
public:
  // The window under test hands its scan to the owner here; with no function set, nothing is
  // started.
  void StartScan(CDV_VrimHpglAutoScanProgressDialog* window) override
  {
    if (m_Start)
      m_Start(window);
  }
  std::function<void(CDV_VrimHpglAutoScanProgressDialog*)> m_Start;
};

// Opens the window as a modal one and runs the action while it is up, since the controls can be
// looked at only during that time.
int64_t RunScan(CDV_VrimHpglAutoScanProgressDialog& window, const std::function<void()>& action)
{
  return uitest::RunModal(
      [&] {
        return window.DoModal(GetAppInstance(), kVrimAutoScanWindowClass, nullptr, kVrimAutoScanDialogId, nullptr);
      },
      action);
}

// Cancel and pause are both allowed beforehand, yet the buttons must stay hidden. The starting
// values are the wrong ones on purpose, so the checks fail if the action never runs.
TEST(KnkForceScanWindow, HidesItsButtonsUsesAThreeStepBarAndFollowsTheWorker)
{
  ScanOwner owner;
  CDV_VrimKnkForceAutoScanProgressDialog window(&owner);
  window.SetCanCancel(true);
  window.SetCanPause(true);
  owner.m_Start = [](CDV_VrimHpglAutoScanProgressDialog* w) { w->StartWorkerThread([w] { w->SetProgress(2); }); };
  bool anyButtonVisible = true;
  int maximum = 0, value = -1;
  std::string title;
  RunScan(window, [&] {
    // The worker has to be done before the events are flushed; otherwise its progress of 2 might
    // not have reached the bar when it is read.
    window.JoinWorker();
    uitest::Flush();
    anyButtonVisible = Button("bPau")->isVisible() || Button("not!")->isVisible() ||
                       (Button("bDon") != nullptr && Button("bDon")->isVisible());
    auto* bar = qobject_cast<QProgressBar*>(Tagged("pbCt"));
    ASSERT_NE(bar, nullptr);
    maximum = bar->maximum();
    value = bar->value();
    title = uitest::ModalWindow()->windowTitle().toStdString();
    // Comes last, after everything has been read from the open window.
    window.SetFinished(true);
  });
  EXPECT_FALSE(anyButtonVisible);
  EXPECT_EQ(maximum, 3);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(title, "Scanning");
}

}  // namespace

}  // namespace knk_force_scan_window_test

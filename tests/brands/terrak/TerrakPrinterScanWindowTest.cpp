// The Terrak printer-cutter's scan window: no pause, a "Failed" button that asks the machine to
// stop and marks the run cancelled, and an end either when the scan reports it has finished or,
// for a stalled machine, after the bounded wait.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "foundation/CDV_String.h"
#include "brands/terrak/internal/CDV_VrimTerrakPrinterAutoScanProgressDialog.h"

namespace terrak_printer_scan_window_test {

namespace {

using runnertest::Button;

// Stands in for the window's owner and hands the start of the scan to the test. With m_Start left
// empty no scan runs, and the test has to end the window itself.
class TerrakOwner : public CDV_VrimAutoScanOwner
{
public:
  void StartScan(CDV_VrimHpglAutoScanProgressDialog* window) override
  {
    if (m_Start)
      m_Start(window);
  }
  std::function<void(CDV_VrimHpglAutoScanProgressDialog*)> m_Start;
};

// Shows the window modally and runs the action while it is open; the result is the end code of
// DoModal.
int64_t RunTerrakScan(CDV_VrimHpglAutoScanProgressDialog& window, const std::function<void()>& action)
{
  return uitest::RunModal(
      [&] { return window.DoModal(GetAppInstance(), kVrimAutoScanWindowClass, nullptr, kVrimAutoScanDialogId, nullptr); },
      action);
}

}  // namespace

TEST(TerrakPrinterScanWindow, NoPauseAndTheFailedCaption)
{
  TerrakOwner owner;
  CDV_VrimTerrakPrinterAutoScanProgressDialog window(&owner);
  EXPECT_TRUE(window.CanCancel());
  // Pausing is asked for explicitly, so a hidden button cannot be put down to a default. The flag
  // below starts as true for the same reason: it only turns false if the action really ran.
  window.SetCanPause(true);
  bool pauseVisible = true;
  std::string caption, title;
  const int64_t code = RunTerrakScan(window, [&] {
    pauseVisible = Button("bPau")->isVisible();
    caption = Button("not!")->text().toStdString();
    title = Button("not!")->window()->windowTitle().toStdString();
    // This ends the modal run, so the captions are read before it.
    window.SetFinished(true);
  });
  EXPECT_FALSE(pauseVisible);
  EXPECT_EQ(caption, "Failed");
  EXPECT_EQ(title, "Scanning");
  EXPECT_EQ(code, kDV_EndOK);
}

TEST(TerrakPrinterScanWindow, FailedAsksTheMachineToStopAndEndsWhenTheScanHasFinished)
{
  TerrakOwner owner;
  CDV_VrimTerrakPrinterAutoScanProgressDialog window(&owner);
  int stops = 0;
  window.SetStopRequest([&] { ++stops; });
  owner.m_Start = [](CDV_VrimHpglAutoScanProgressDialog* w) {
    // The worker captures the pointer by value because the parameter is gone once the callback
    // returns, while the thread is still running.
    w->StartWorkerThread([w] {
      while (!w->IsCancelled())
        std::this_thread::yield();
      w->SetFinished(true);
    });
  };
  bool endedAtOnce = true;
  const int64_t code = RunTerrakScan(window, [&] {
    Button("not!")->click();
    // Read straight after the click: the click only asks for the stop, and the window stays up
    // until the worker reports that it has finished.
    endedAtOnce = window.IsEnded();
  });
  window.JoinWorker();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(endedAtOnce);
  EXPECT_TRUE(window.IsCancelled());
  // The worker did call SetFinished(true), yet the cancelled run still decides the end code.
  EXPECT_EQ(code, kDV_EndCancel);
}

TEST(TerrakPrinterScanWindow, AStalledScanEndsAfterTheBoundedWait)
{
  TerrakOwner owner;
  CDV_VrimTerrakPrinterAutoScanProgressDialog window(&owner);
  EXPECT_EQ(window.GetFailedWaitMs(), 10000u);
  // The default wait of 10000 ms is cut to 30 ms to keep the test short.
  window.SetFailedWaitMs(30);
  std::atomic<bool> release{false};
  owner.m_Start = [&](CDV_VrimHpglAutoScanProgressDialog* w) {
    // The machine never answers the stop: the worker only ends when the test lets it.
    w->StartWorkerThread([&release] {
      while (!release.load())
        std::this_thread::yield();
    });
  };
  const int64_t code = RunTerrakScan(window, [&] { Button("not!")->click(); });
  // The worker must be released before the join, or the join would never return. The join in turn
  // must come before the flag goes out of scope, as the thread reads it by reference.
  release = true;
  window.JoinWorker();
  EXPECT_FALSE(window.IsFinished());
  EXPECT_EQ(code, kDV_EndCancel);
}

}  // namespace terrak_printer_scan_window_test

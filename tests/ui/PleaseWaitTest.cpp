// The please-wait window and the progress HUD, run offscreen with the program's layout.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtCore/QTimer>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_PleaseWaitDialog.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_PleaseWait.h"

namespace please_wait_test {

namespace {

// Runs the please-wait dialog, the progress HUD and the platform's please-wait window in real
// modal loops and checks what they show and how they end. The test passes a callback that acts
// while the window is up, copies widget state into locals and ends the run by Close or a Cancel
// click. The checks mostly follow after the run, when the window is gone, so they use those
// copies. A dialog run ends with kOK after a plain Close and with kCancel once Cancel was pressed.
constexpr int64_t kOK = DV_FourCC("ok  ");
constexpr int64_t kCancel = DV_FourCC("not!");

class PleaseWaitTest : public ::testing::Test
{
protected:
  // Registered again before each test, because one test replaces the window's controller class
  // with one that shows nothing.
  void SetUp() override { RegisterProgressPeers(); }
  void TearDown() override { uitest::Flush(); }
};

using uitest::Find;

TEST_F(PleaseWaitTest, CancelThatDoesNotEndKeepsTheWindowUntilClose)
{
  CDV_PleaseWaitDialog dialog;
  dialog.SetEndOnCancel(false);
  dialog.SetCanCancel(true);
  bool visibleAfterCancel = false;
  bool buttonOnBefore = false;
  // Starts with the value the test does not expect, so a callback that stops early cannot pass.
  bool buttonOnAfter = true;
  bool cancelled = false;
  const int64_t code = uitest::RunDoModal(dialog, kDV_PleaseWaitControllerClass, [&] {
    auto* cancel = Find<QAbstractButton>(kDV_PleaseWaitCancelId);
    ASSERT_NE(cancel, nullptr);
    buttonOnBefore = cancel->isEnabled();
    cancel->click();
    visibleAfterCancel = uitest::ModalWindow() != nullptr && uitest::ModalWindow()->isVisible();
    // The first click turns the button off, so Cancel cannot be pressed again while the work winds
    // down.
    buttonOnAfter = cancel->isEnabled();
    cancelled = dialog.IsCancelled();
    dialog.Close();
  });
  EXPECT_TRUE(buttonOnBefore);
  EXPECT_TRUE(visibleAfterCancel);
  EXPECT_FALSE(buttonOnAfter);
  EXPECT_TRUE(cancelled);
  // Close ends the run here, yet the code is still the one for Cancel: an earlier cancel outweighs
  // the close.
  EXPECT_EQ(code, kCancel);
}

TEST_F(PleaseWaitTest, CancelEndsTheWindowByDefault)
{
  CDV_PleaseWaitDialog dialog;
  dialog.SetCanCancel(true);
  const int64_t code = uitest::RunDoModal(dialog, kDV_PleaseWaitControllerClass, [&] {
    // The callback does not call Close, so the click alone has to end the run.
    if (auto* cancel = Find<QAbstractButton>(kDV_PleaseWaitCancelId))
      cancel->click();
  });
  EXPECT_EQ(code, kCancel);
  EXPECT_TRUE(dialog.IsCancelled());
}

TEST_F(PleaseWaitTest, RangeShowsZeroOfFiftyAndStoredMessageAppears)
{
  CDV_PleaseWaitDialog dialog;
  // These settings are made before the window exists, so the dialog has to keep them and apply
  // them once its widgets are there.
  dialog.SetIndeterminate(false);
  dialog.SetRange(0, 50);
  dialog.SetMessage("Reading the file", true);
  // -1 matches none of the expected numbers, so a bar that is not found fails the checks below.
  int minimum = -1, maximum = -1, value = -1;
  QString message;
  bool cancelOn = true;
  const int64_t code = uitest::RunDoModal(dialog, kDV_PleaseWaitControllerClass, [&] {
    if (auto* bar = Find<QProgressBar>(kDV_PleaseWaitBarId)) {
      minimum = bar->minimum();
      maximum = bar->maximum();
      value = bar->value();
    }
    if (auto* label = Find<QLabel>(kDV_PleaseWaitMessageId))
      message = label->text();
    if (auto* cancel = Find<QAbstractButton>(kDV_PleaseWaitCancelId))
      cancelOn = cancel->isEnabled();
    dialog.Close();
  });
  EXPECT_EQ(code, kOK);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 50);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(message, QStringLiteral("Reading the file"));
  EXPECT_FALSE(cancelOn);  // Cancel stays off unless allowed
  EXPECT_FALSE(dialog.IsCancelled());
}

TEST_F(PleaseWaitTest, IndeterminateByDefaultAndLiveMessagesAndPositions)
{
  CDV_PleaseWaitDialog dialog;
  int maximum = -1;
  QString message;
  int64_t position = -1;
  bool cancelOn = false;
  const int64_t code = uitest::RunDoModal(dialog, kDV_PleaseWaitControllerClass, [&] {
    if (auto* bar = Find<QProgressBar>(kDV_PleaseWaitBarId))
      maximum = bar->maximum();
    dialog.SetMessage("Step two", false);  // on the main thread: runs at once
    if (auto* label = Find<QLabel>(kDV_PleaseWaitMessageId))
      message = label->text();
    dialog.SetCanCancel(true);
    if (auto* cancel = Find<QAbstractButton>(kDV_PleaseWaitCancelId))
      cancelOn = cancel->isEnabled();
    // The bar leaves its moving look before it gets a position.
    dialog.GetBar().SetIndeterminate(false);
    dialog.SetPos(42);
    position = dialog.GetPos();
    dialog.Close();
  });
  EXPECT_EQ(code, kOK);
  // The maximum was read before the bar was switched: a QProgressBar with both ends at 0 shows the
  // moving look.
  EXPECT_EQ(maximum, 0);
  EXPECT_EQ(message, QStringLiteral("Step two"));
  EXPECT_TRUE(cancelOn);
  EXPECT_EQ(position, 42);
}

TEST_F(PleaseWaitTest, LockIsCreatedOnce)
{
  CDV_PleaseWaitDialog dialog;
  EXPECT_EQ(dialog.GetLock(), nullptr);
  EXPECT_TRUE(dialog.CreateLock());
  CDV_PleaseWaitLock* lock = dialog.GetLock();
  ASSERT_NE(lock, nullptr);
  // The second call succeeds but keeps the first lock. A new one would leave threads that already
  // use the old lock unprotected against those that take the new one.
  EXPECT_TRUE(dialog.CreateLock());
  EXPECT_EQ(dialog.GetLock(), lock);
  EXPECT_EQ(pthread_mutex_lock(&lock->m_Mutex), 0);
  EXPECT_EQ(pthread_mutex_unlock(&lock->m_Mutex), 0);
}

// ---------------------------------------------------------------------------------------------
// The progress HUD
// ---------------------------------------------------------------------------------------------

TEST_F(PleaseWaitTest, HudRunShowsTheWindowAndRemembersHowItEnded)
{
  auto* params = new CDV_ProgressHUDParams;
  params->m_bIndeterminate = 0;
  params->m_nMax = 8;
  CDV_ProgressHUD hud(params);
  EXPECT_FALSE(hud.IsShown());
  EXPECT_FALSE(hud.IsCancelled());

  bool shownInside = false;
  int maximum = -1;
  int64_t position = -1;
  bool lock = false;
  // Run blocks until the window closes, so everything done to the open window sits in the second
  // function.
  uitest::RunModal([&] { return hud.Run() ? 1 : 0; }, [&] {
    shownInside = hud.IsShown();
    ASSERT_NE(hud.GetDialog(), nullptr);
    // The dialog exists only during the run; GetDialog answers null again afterwards, so the
    // pointer must not be kept.
    EXPECT_EQ(hud.GetDialog()->GetDialogId(), kDV_PleaseWaitDialogId);
    if (auto* bar = Find<QProgressBar>(kDV_PleaseWaitBarId))
      maximum = bar->maximum();
    hud.SetPos(3);
    position = hud.GetPos();
    lock = hud.CreateLock();
    hud.Close();
  });
  EXPECT_TRUE(shownInside);
  EXPECT_EQ(maximum, 8);
  EXPECT_EQ(position, 3);
  EXPECT_TRUE(lock);
  EXPECT_FALSE(hud.IsShown());
  EXPECT_FALSE(hud.IsCancelled());
  EXPECT_EQ(hud.GetDialog(), nullptr);
  EXPECT_EQ(hud.GetPos(), 0);  // no window: 0

  // A run ended by Cancel is remembered after the window has gone.
  uitest::RunModal([&] { return hud.Run() ? 1 : 0; }, [&] {
    // Cancel has to be allowed first, as Qt ignores click() on a disabled button.
    hud.SetCanCancel(true);
    if (auto* cancel = Find<QAbstractButton>(kDV_PleaseWaitCancelId))
      cancel->click();
  });
  EXPECT_TRUE(hud.IsCancelled());
  // The same HUD object has now run twice; the second run's cancel replaces the uncancelled result
  // of the first.
  EXPECT_FALSE(hud.IsShown());
}

TEST_F(PleaseWaitTest, HudWithoutLayoutReturnsAtOnceUncancelled)
{
  // Replaces the registered class by one without a layout, so the HUD has no window to show. Run
  // must then return by itself, since no one could press a button or close it.
  RegisterNativeControllerClass(kDV_PleaseWaitControllerClass, CDV_ControllerKind::Window, nullptr);
  CDV_ProgressHUD hud(nullptr);
  EXPECT_TRUE(hud.Run());
  EXPECT_FALSE(hud.IsCancelled());
  EXPECT_FALSE(hud.IsShown());
  // Puts the real registration back for whatever uses the class next.
  RegisterProgressPeers();
}

TEST_F(PleaseWaitTest, PlatformPleaseWaitWindowShowsItsMessageAndCloses)
{
  CDV_PleaseWaitOptions options;
  options.message = "Connecting";
  CDV_ProgressPleaseWaitHud window(options);
  QString message;
  bool up = false;
  uitest::RunModal([&] {
    window.ShowModal();
    return 0;
  }, [&] {
    // The message is posted once the loop runs: look after it has been served.
    QTimer::singleShot(0, [&] {
      if (auto* label = Find<QLabel>(kDV_PleaseWaitMessageId))
        message = label->text();
      // Read inside the timer's function, before Close, because the window is down again by the
      // time the run returns.
      up = window.IsWindowUp();
      window.Close();
    });
  });
  EXPECT_EQ(message, QStringLiteral("Connecting"));
  EXPECT_TRUE(up);
  EXPECT_FALSE(window.IsWindowUp());

  CDV_ProgressPleaseWaitHud closedFirst(options);
  // A close that comes before the window is remembered. Otherwise ShowModal would start a loop
  // with no one left to end it.
  closedFirst.Close();
  closedFirst.ShowModal();  // returns at once
  EXPECT_FALSE(closedFirst.IsWindowUp());
}

TEST_F(PleaseWaitTest, AWorkerThatClosesBeforeTheWindowRunsDoesNotWaitForTheMainThread)
{
  // The main thread joins its worker right after the window's run, as the print-and-cut camera
  // read does: a worker whose close came first must be done without the main thread's help.
  CDV_ProgressPleaseWaitHud window(CDV_PleaseWaitOptions{});
  // The promise allows a wait with a time limit. A plain join would hang the test if the worker
  // were stuck.
  std::promise<void> closed;
  std::thread worker([&] {
    window.Close();
    closed.set_value();
  });
  // The main thread serves no events during this wait, so a Close that needed its help would still
  // be pending after ten seconds and the result would be false.
  const bool done = closed.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  EXPECT_TRUE(done);
  uitest::Flush();  // lets a close that did wait go on, so that the join ends
  worker.join();
  window.ShowModal();  // returns at once
  EXPECT_FALSE(window.IsWindowUp());
}

TEST_F(PleaseWaitTest, CancelOfferedKeepsTheWindowUpAndIsRemembered)
{
  CDV_PleaseWaitOptions options;
  options.canCancel = true;
  CDV_ProgressPleaseWaitHud window(options);
  bool offered = false, upAfterCancel = false, cancelledWhileUp = false;
  uitest::RunModal(
      [&] {
        window.ShowModal();
        return 0;
      },
      [&] {
        auto* cancel = Find<QAbstractButton>(kDV_PleaseWaitCancelId);
        // The button may be off when the callback starts, so the test waits until it is enabled; a
        // click before that would do nothing.
        offered = cancel != nullptr && uitest::RunUntil([&] { return cancel->isEnabled(); });
        if (offered)
          cancel->click();
        // Serves pending events, so a window that wrongly closed on Cancel would be down before it
        // is checked.
        uitest::Flush();
        upAfterCancel = window.IsWindowUp();
        cancelledWhileUp = window.IsCancelled();
        window.Close();
      });
  EXPECT_TRUE(offered);
  // Cancel is only noted here: the window stays up until the caller, who asks IsCancelled, calls
  // Close.
  EXPECT_TRUE(upAfterCancel);
  EXPECT_TRUE(cancelledWhileUp);
  EXPECT_TRUE(window.IsCancelled());
  EXPECT_FALSE(window.IsWindowUp());

  // Without the option the button stays off.
  CDV_ProgressPleaseWaitHud plain(CDV_PleaseWaitOptions{});
  bool enabled = true;
  uitest::RunModal(
      [&] {
        plain.ShowModal();
        return 0;
      },
      [&] {
        uitest::Flush();
        auto* cancel = Find<QAbstractButton>(kDV_PleaseWaitCancelId);
        // A missing button counts as enabled, so the check below fails instead of passing with no
        // button to look at.
        enabled = cancel == nullptr || cancel->isEnabled();
        plain.Close();
      });
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(plain.IsCancelled());
}

// ---------------------------------------------------------------------------------------------
// Pictures of the real windows
// ---------------------------------------------------------------------------------------------

TEST_F(PleaseWaitTest, PicturesOfThePleaseWaitWindowAndAnAlert)
{
  vrimtest::TempDir temp;
  const std::string folder = uitest::PictureFolder(temp);

  CDV_PleaseWaitDialog dialog;
  dialog.SetIndeterminate(false);
  dialog.SetRange(0, 100);
  dialog.SetMessage("Importing drawing.svg ...", true);
  dialog.SetCanCancel(true);
  QImage pleaseWait;
  uitest::RunDoModal(dialog, kDV_PleaseWaitControllerClass, [&] {
    dialog.SetPos(40);
    // The picture is taken while the window is open and kept as an image, which outlives the
    // window.
    if (QWidget* window = uitest::ModalWindow())
      pleaseWait = window->grab().toImage();
    dialog.Close();
  });
  ASSERT_FALSE(pleaseWait.isNull());
  EXPECT_GE(pleaseWait.width(), 300);
  const std::string pleaseWaitPath = folder + "/please-wait.png";
  EXPECT_TRUE(pleaseWait.save(QString::fromStdString(pleaseWaitPath)));

  QImage alertPicture;
  QString informative;
  QTimer timer;
  timer.setInterval(5);
  int tries = 0;
  // Show blocks in the alert's own modal loop, so the alert is found and closed from a timer that
  // fires inside that loop.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (alert == nullptr) {
      // At 5 ms a tick, 2000 tries make about ten seconds before the search gives up.
      if (++tries > 2000)
        timer.stop();
      return;
    }
    // Stopped before the alert is handled, so that no later tick works on the same box.
    timer.stop();
    alert->adjustSize();
    alertPicture = alert->grab().toImage();
    informative = alert->informativeText();
    alert->done(-1);
  });
  timer.start();
  // The 240 letters in a row offer no space to wrap at, which tries the alert's layout with an
  // overlong word.
  const std::string longMessage = "The cutter did not answer. " + std::string(240, 'x') + " Check the cable & retry.";
  CDV_MessageBox box(nullptr, 0x0010 | 0x0200, nullptr, nullptr);
  // The message goes in as an argument to "%s", so a percent sign in it would not be read as a
  // format.
  box.Show("Cut & Send", "%s", longMessage.c_str());
  timer.stop();
  ASSERT_FALSE(alertPicture.isNull());
  EXPECT_TRUE(alertPicture.save(QString::fromStdString(folder + "/alert.png")));
  EXPECT_TRUE(informative.contains(QStringLiteral("xxxxxxxxxx")));
}

}  // namespace

}  // namespace please_wait_test

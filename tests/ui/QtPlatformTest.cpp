// The window layer's main queue and desktop services.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <atomic>
#include <string>
#include <thread>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "ui/native/CDVNS_QtPlatform.h"

namespace qt_platform_test {

namespace {

// Checks the main queue across threads, then the path from an alert request to a message box.
// BuildAlertSpec turns the request's style into button titles, a default button, an escape button
// and a look; a presenter shows that and returns the index of the chosen button. Tests that open a
// real QMessageBox are blocked inside Present, so they arrange a zero timer beforehand that acts
// on the box from within its event loop. Expected button titles are taken from the string table
// where it has them, with English text as the fallback.
std::string Text(int stringId, const char* fallback)
{
  CDV_String text;
  return text.LoadString(stringId) ? std::string(text.GetBuffer()) : std::string(fallback);
}

// Shows nothing: it keeps a copy of each alert it is given and returns m_answer, so a test chooses
// the answer beforehand and inspects the alerts afterwards.
class ScriptedPresenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_seen.push_back(alert);
    return m_answer;
  }
  int m_answer = 0;
  std::vector<CDVNS_AlertSpec> m_seen;
};

}  // namespace

TEST(QtMainQueue, SyncRunsInlineOnTheMainThreadAndQueuedFromOthers)
{
  CDV_MainQueue& queue = GetMainQueue();
  ASSERT_NE(dynamic_cast<CDVNS_QtMainQueue*>(&queue), nullptr);
  EXPECT_TRUE(queue.IsMainThread());
  bool ran = false;
  queue.PostSync([&] { ran = true; });
  EXPECT_TRUE(ran);  // at once, no deadlock

  bool posted = false;
  // The task refers to a local variable, so the test must not return before it has run; RunUntil
  // below sees to that.
  queue.PostAsync([&] { posted = true; });
  EXPECT_FALSE(posted);  // queued
  queue.RunUntil([&] { return posted; });
  EXPECT_TRUE(posted);

  const std::thread::id mainId = std::this_thread::get_id();
  // Needs no atomic: the task writes it on the main thread, and the main thread reads it later.
  std::thread::id ranOn;
  // Starts as true, so the false expected below can only have been stored by the worker.
  std::atomic<bool> workerOnMain{true};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    workerOnMain = queue.IsMainThread();
    queue.PostSync([&] { ranOn = std::this_thread::get_id(); });
    done = true;
    // Called after the store, because a store alone sends the waiting main thread no event to make
    // it test the condition again.
    queue.Wake();
  });
  // The worker's PostSync waits until the main thread has run its task. Calling join() before this
  // loop would leave each thread waiting for the other.
  queue.RunUntil([&] { return done.load(); });
  worker.join();
  EXPECT_FALSE(workerOnMain.load());
  EXPECT_EQ(ranOn, mainId);

  // A thread waiting with RunUntil sees a change the main thread makes.
  std::atomic<bool> flag{false};
  std::atomic<bool> waited{false};
  std::thread waiter([&] {
    queue.RunUntil([&] { return flag.load(); });
    waited = true;
    queue.Wake();
  });
  // The flag is set before Wake, so a thread woken by it finds the new value.
  flag = true;
  queue.Wake();
  queue.RunUntil([&] { return waited.load(); });
  waiter.join();
  EXPECT_TRUE(waited.load());
}

TEST(QtDesktopServices, AlertButtonsFollowTheStyle)
{
  struct Case
  {
    uint64_t style;
    std::vector<std::string> buttons;
    int defaultButton;
    int escapeButton;
    CDVNS_AlertSpec::Look look;
  };
  const std::string ok = Text(10026, "OK"), cancel = Text(10027, "Cancel"), yes = Text(10024, "Yes"), no = Text(10025, "No");
  using Look = CDVNS_AlertSpec::Look;
  // Both numbers in a row are indexes into its button list, and -1 means that no button answers
  // Escape. Adding 0x2000 to 0x0008 keeps the order No, Yes but moves the default from 0 to 1 and
  // gives Escape to button 0.
  for (const Case& c :
       {Case{0x0101, {ok}, 0, -1, Look::Critical}, Case{0x0002, {ok, cancel}, 0, 1, Look::Warning},
        Case{0x0204, {"Retry", cancel}, 0, 1, Look::Warning}, Case{0x0008 | 0x2000, {no, yes}, 1, 0, Look::Warning},
        Case{0x0008, {no, yes}, 0, -1, Look::Warning}, Case{0x0410, {yes, cancel, no}, 0, 1, Look::Informational},
        Case{0x0020, {"Save", "Cancel", "Don't Save"}, 0, 1, Look::Warning},
        Case{0x0040, {"Retry", "Ignore", "Abort"}, 0, -1, Look::Warning},
        Case{0x0400, {ok}, 0, -1, Look::Informational}, Case{0x0810, {yes, cancel, no}, 0, 1, Look::Question}})
  {
    CDV_AlertRequest request;
    request.style = c.style;
    const CDVNS_AlertSpec alert = BuildAlertSpec(request);
    // The style is added in hex to each failure message, so the failing row can be found in the
    // table.
    EXPECT_EQ(alert.buttons, c.buttons) << std::hex << c.style;
    EXPECT_EQ(alert.defaultButton, c.defaultButton) << std::hex << c.style;
    EXPECT_EQ(alert.escapeButton, c.escapeButton) << std::hex << c.style;
    EXPECT_EQ(alert.look, c.look) << std::hex << c.style;
  }
  CDV_AlertRequest custom;
  custom.style = 0x0002;
  custom.customButton[1] = true;  // an empty custom text gives an empty title
  EXPECT_EQ(BuildAlertSpec(custom).buttons, (std::vector<std::string>{ok, ""}));
}

TEST(QtDesktopServices, AlertsGoThroughTheInstalledPresenter)
{
  ScriptedPresenter presenter;
  presenter.m_answer = 1;
  SetAlertPresenter(&presenter);
  CDV_AlertRequest request;
  request.style = 0x0008;
  request.title = "Title";
  request.message = std::string(300, 'm');
  // The presenter's answer comes back unchanged: 1, which is Yes in the button order of style
  // 0x0008.
  EXPECT_EQ(GetDesktopServices().MessageBox(request), 1);
  ASSERT_EQ(presenter.m_seen.size(), 1u);
  EXPECT_EQ(presenter.m_seen[0].title, "Title");
  EXPECT_EQ(presenter.m_seen[0].message, std::string(300, 'm'));
  // The presenter is a local object installed by address, so it is taken out before it goes away
  // at the end of the test.
  SetAlertPresenter(nullptr);
}

TEST(QtDesktopServices, MessageBoxAnswersReturnAndEscape)
{
  struct Case
  {
    Qt::Key key;
    int expected;
  };
  CDVNS_MessageBoxPresenter presenter;
  CDV_AlertRequest request;
  // This style has Yes (1) as default and No (0) for Escape, so the two keys must give different
  // answers and a mix-up would show.
  request.style = 0x0008 | 0x2000;
  request.title = "Replace <file>?";
  request.message = std::string(300, 'x');
  const CDVNS_AlertSpec alert = BuildAlertSpec(request);
  for (const Case& c : {Case{Qt::Key_Return, 1}, Case{Qt::Key_Escape, 0}}) {
    QString shownMessage;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        ADD_FAILURE() << "no message box";
        return;
      }
      // Read before the key is sent, because the key closes the box.
      shownMessage = box->informativeText();
      QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
      QApplication::sendEvent(box, &key);
    });
    // Started before Present, which returns only when the box is closed. With an interval of 0 the
    // timeout comes on the next pass of the event loop, and that loop is the box's own.
    timer.start();
    EXPECT_EQ(presenter.Present(alert), c.expected);
    EXPECT_EQ(shownMessage, QString(300, QLatin1Char('x')));  // shown whole
  }
}

// The box the user sees carries the icon of its kind: the error, warning, question and
// information icons.
TEST(QtDesktopServices, MessageBoxIconsFollowTheKind)
{
  struct Case
  {
    uint64_t style;
    QMessageBox::Icon icon;
  };
  CDVNS_MessageBoxPresenter presenter;
  for (const Case& c : {Case{0x0101, QMessageBox::Critical}, Case{0x0201, QMessageBox::Warning},
                        Case{0x2808, QMessageBox::Question}, Case{0x0401, QMessageBox::Information}})
  {
    CDV_AlertRequest request;
    request.style = c.style;
    request.title = "Title";
    // None of the rows expects NoIcon, so the comparison fails if the timer never reached a box.
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr)
      {
        ADD_FAILURE() << "no message box";
        return;
      }
      shown = box->icon();
      // Closes the box so that Present returns; its answer does not matter here.
      box->reject();
    });
    presenter.Present(BuildAlertSpec(request));
    EXPECT_EQ(shown, c.icon) << std::hex << c.style;
  }
}

TEST(QtDesktopServices, ScreensMainFirst)
{
  std::vector<CDV_ScreenFrame> screens;
  ASSERT_TRUE(GetDesktopServices().GetScreenFrames(screens));
  ASSERT_GE(screens.size(), 1u);
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(screens[0].left, primary.x());
  // Right and bottom lie one past the last pixel: a screen at x 0 that is 800 wide gives 800,
  // where QRect::right() would give 799.
  EXPECT_EQ(screens[0].right, primary.x() + primary.width());
  EXPECT_EQ(screens[0].bottom, primary.y() + primary.height());
  CDV_RgbTriple colour;
  EXPECT_TRUE(GetDesktopServices().GetSystemColour(0, colour));
  // False is the answer for an index without a colour: 0 has one, 8 does not.
  EXPECT_FALSE(GetDesktopServices().GetSystemColour(8, colour));
  // Only web addresses are ever handed on.
  EXPECT_FALSE(GetDesktopServices().OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(GetDesktopServices().OpenUrl("javascript:alert(1)"));
}

}  // namespace qt_platform_test

// The test waits' own bounds: a wait that does not end as the test expects fails the test there,
// naming what did not happen (the predicate's event, the window left open, the window waited for
// and the one open instead, the message box no one answered), and lets the test go on instead of
// hanging until CTest stops it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "ui/CDV_MessageBox.h"

namespace wait_bounds_test {

namespace {

using namespace uitest;

class WaitBounds : public ::testing::Test
{
protected:
  void SetUp() override { InstallTestWindowLayout(m_folder); }
  void TearDown() override { Flush(); }

  LayoutFolder m_folder;
  // The waits give up after a fifth of a second here instead of half a minute.
  ScopedWaitBound m_bound{200};
};

TEST_F(WaitBounds, AWaitThatDoesNotEndSaysWhatDidNotHappen)
{
  QElapsedTimer clock;
  clock.start();
  bool answered = true;
  EXPECT_NONFATAL_FAILURE(answered = RunUntil([] { return false; }, "the answer's arrival"),
                          "waited 200 ms, and the answer's arrival did not happen");
  EXPECT_FALSE(answered);
  EXPECT_LT(clock.elapsed(), 10000);
  // One that ends says nothing.
  EXPECT_TRUE(RunUntil([] { return true; }, "the answer's arrival"));
}

TEST_F(WaitBounds, AModalWindowTheActionLeavesOpenFailsTheTestNamingIt)
{
  TestDialog dialog;
  int64_t code = 0;
  EXPECT_NONFATAL_FAILURE(
      code = RunDoModal(dialog, kTestWindowClass, [] {}),
      "the window CDVNS_TestWindowController \"Test window\" was still open 200 ms after the test's "
      "action ran: the action did not end it");
  EXPECT_EQ(code, -2);
}

TEST_F(WaitBounds, AWaitForAWindowEndsAnotherOneLeftOpenNamingBoth)
{
  bool acted = false;
  QTimer* wait = WhenWindowShown("CDVNS_NeverShownController", [&] { acted = true; });
  TestDialog dialog;
  int64_t code = 0;
  {
    // The window's own guard far beyond the wait's bound: only the wait ends the window.
    ScopedWaitBound modal(60000);
    EXPECT_NONFATAL_FAILURE(code = RunDoModal(dialog, kTestWindowClass, [] {}),
                            "waited 200 ms for the window CDVNS_NeverShownController, and the window "
                            "CDVNS_TestWindowController \"Test window\" stayed open instead: it is closed");
  }
  delete wait;
  EXPECT_EQ(code, -2);
  EXPECT_FALSE(acted);
}

// A command's message box that the test does not expect (a fault's "could not" box) is closed
// unanswered once the bound has passed, and the test fails there naming it; a box the test
// answers says nothing.
TEST_F(WaitBounds, AMessageBoxNoOneAnswersFailsTheTestNamingItAndIsClosed)
{
  // The box returns at all only because the watch closes it.
  EXPECT_NONFATAL_FAILURE(ShowMessageBox(nullptr, "Weld", "%s", "The shapes could not be welded."),
                          "the message box \"Weld\" (\"The shapes could not be welded.\") was still open 200 ms "
                          "after it showed: no one answered it, and it is closed unanswered");
  EXPECT_EQ(ModalWindow(), nullptr);
  // One the test answers, under the common bound so that a slow machine does not trip it.
  ScopedWaitBound common(30000);
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible())
        box->accept();
  });
  answer.start();
  ShowMessageBox(nullptr, "Weld", "%s", "The shapes were welded.");
}

}  // namespace

}  // namespace wait_bounds_test

// The windows of the workspace's jobs in the running program, as a user meets them: once a job's
// please-wait window has closed the keys reach the design again (not the zoom box of the status
// bar).
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DesignFixture.h"
#include "JobHold.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "support/TestSupport.h"
#include "ui/CDV_PleaseWaitDialog.h"
#include "ui/native/CDVNS_FileDialog.h"
#include "workspace/CDV_VrimWorkspaceJob.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace job_windows_test {

namespace {

class JobWindows : public apptest::DesignFixture
{
public:
  // A key as the user presses it: to the widget that has the keyboard focus, or to the active
  // window when none has, or to the modal window that is up.
  void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
      target = QApplication::activeWindow();
    if (target == nullptr)
      target = QApplication::activeModalWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    uitest::Flush();
  }
  // Runs `start` (a key on the mat) with the job of that kind held at its start until its
  // please-wait window shows; true when the window showed.
  bool RunHeldUntilItsWindowShows(int64_t kind, const std::function<void()>& start)
  {
    apptest::JobHold hold(kind);
    bool shown = false;
    apptest::WhenShownHere window(kDV_PleaseWaitControllerClass, [&] {
      shown = uitest::RunUntil([&] { return hold.IsHeld(); });
      hold.Release();
    });
    start();
    uitest::Flush();
    return shown;
  }
  int64_t Objects() { return Page()->GetRoot()->GetChildCount(); }
  // Runs the event loop until the predicate holds or `ms` milliseconds have passed; answers it.
  static bool WaitFor(const std::function<bool()>& predicate, int ms)
  {
    QElapsedTimer timer;
    timer.start();
    while (!predicate() && timer.elapsed() < ms)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return predicate();
  }
  // The program's own file dialog from now on, answered as a user answers it: the path typed into
  // its name field and Return pressed there, once it shows.
  void TypeIntoTheFileDialog(const std::string& path)
  {
    SetFilePanelFactory([] { return std::make_unique<CDVNS_QtFilePanel>(); });
    uitest::Retrying([path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
      if (field == nullptr)
        return false;
      field->setFocus();
      field->setText(QString::fromStdString(path));
      QTest::keyClick(field, Qt::Key_Return);
      return true;
    })();
  }

  // The jobs a user starts from the keyboard: an import of a square's SVG (Ctrl+I), a first save
  // as "poster.jurn6" (Ctrl+S) and an export as "poster.svg" through its options window
  // (Ctrl+E), each answered in the program's own file dialog.
  struct JobStart
  {
    const char* what;
    int64_t kind;
    std::function<void(JobWindows&)> start;
  };
  std::vector<JobStart> JobStarts()
  {
    const std::string svg = m_dir.File("square.svg");
    EXPECT_TRUE(vrimtest::WriteBytes(svg,
                                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"2in\" "
                                     "viewBox=\"0 0 2 2\"><rect x=\"0.5\" y=\"0.5\" width=\"1\" height=\"1\"/></svg>"));
    return {
        {"import", kDV_JobImportFile,
         [svg](JobWindows& f) {
           f.TypeIntoTheFileDialog(svg);
           f.Press(Qt::Key_I, Qt::ControlModifier);
         }},
        {"save", kDV_JobSaveProject,
         [](JobWindows& f) {
           f.TypeIntoTheFileDialog(f.m_dir.File("poster.jurn6"));
           f.Press(Qt::Key_S, Qt::ControlModifier);
         }},
        {"export", kDV_JobExport,
         [](JobWindows& f) {
           f.TypeIntoTheFileDialog(f.m_dir.File("poster.svg"));
           f.WhenShown(kVrimExportImageOptionsControllerClass, [] { uitest::Click("ok  "); });
           f.Press(Qt::Key_E, Qt::ControlModifier);
         }},
    };
  }

  vrimtest::TempDir m_dir;
};

}  // namespace

// After an import (Ctrl+I), a first save (Ctrl+S) and an export with an options window (Ctrl+E),
// each with its please-wait window up for a while, Delete deletes the selected object and Ctrl+Z
// brings it back: the keys go to the mat.
TEST_F(JobWindows, AfterAJobsWindowClosesTheKeysReachTheMat)
{
  const std::vector<JobStart> cases = JobStarts();
  DrawShape(kDV_ToolShapeRect, 4.0, 4.0, 6.0, 6.0);
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    ClickAt(5.0, 5.0);
    ASSERT_EQ(Selection()->GetCount(), 1);
    const int64_t objects = Objects();
    ASSERT_TRUE(RunHeldUntilItsWindowShows(c.kind, [&] { c.start(*this); }));
    const int64_t after = Objects();
    ASSERT_GE(after, objects);
    ASSERT_EQ(Selection()->GetCount(), 1);
    // The widget the main window gives the keys to once it is active again (as the window
    // manager makes it when the job's window has gone).
    EXPECT_EQ(m_delegate->window()->focusWidget(), MatView());
    m_delegate->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_delegate->window()));
    KeyToFocus(Qt::Key_Delete);
    EXPECT_EQ(Objects(), after - 1);
    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Objects(), after);
    // What the import placed goes again, for the next case to find the square alone.
    while (Objects() > 1)
      Page()->DeleteObject(Top(), nullptr, nullptr);
  }
}

// While a job runs its window says what runs, with the file's name, and a key of the main menu
// pressed meanwhile (Save, Open, Quit) is answered with the message that the task has to end
// first; the job ends as it would have and the program still runs.
TEST_F(JobWindows, AJobsWindowSaysWhatRunsAndMenuKeysMeanwhileAreRefused)
{
  const std::vector<JobStart> cases = JobStarts();
  // What each job's window says, and the key pressed with Ctrl while it runs.
  const std::map<int64_t, std::pair<std::string, Qt::Key>> seen = {
      {kDV_JobImportFile, {"Importing square.svg\u2026", Qt::Key_S}},
      {kDV_JobSaveProject, {"Saving poster\u2026", Qt::Key_O}},
      {kDV_JobExport, {"Exporting poster.svg\u2026", Qt::Key_Q}},
  };
  DrawShape(kDV_ToolShapeRect, 4.0, 4.0, 6.0, 6.0);
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    ClickAt(5.0, 5.0);
    ASSERT_EQ(Selection()->GetCount(), 1);
    apptest::AnsweredMessages messages;
    std::string text;
    size_t refused = 0;
    {
      apptest::JobHold hold(c.kind);
      apptest::WhenShownHere window(kDV_PleaseWaitControllerClass, [&] {
        uitest::RunUntil([&] {
          auto* label = uitest::Find<QLabel>(kDV_PleaseWaitMessageId);
          return hold.IsHeld() && label != nullptr && !label->text().isEmpty();
        });
        if (auto* label = uitest::Find<QLabel>(kDV_PleaseWaitMessageId))
          text = label->text().toStdString();
        KeyToFocus(seen.at(c.kind).second, Qt::ControlModifier);
        uitest::RunUntil([&] { return !messages.Texts().empty(); });
        refused = messages.Texts().size();
        hold.Release();
      });
      c.start(*this);
      uitest::Flush();
    }
    EXPECT_EQ(text, seen.at(c.kind).first);
    ASSERT_EQ(refused, 1u);
    EXPECT_NE(messages.Texts()[0].find("Another task is still running. Please try again when it has finished."),
              std::string::npos)
        << messages.Texts()[0];
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(m_delegate->window()->isVisible());
    EXPECT_TRUE(m_delegate->window()->menuBar()->isEnabled());
    while (Objects() > 1)
      Page()->DeleteObject(Top(), nullptr, nullptr);
  }
  EXPECT_TRUE(std::filesystem::exists(m_dir.File("poster.jurn6")));
  EXPECT_TRUE(std::filesystem::exists(m_dir.File("poster.svg")));
}

// Ctrl+Z pressed again while a long Undo runs: the refusal says that the task has to end first,
// and once the Undo's work has ended it goes by itself (it would no longer be true) instead of
// staying up over a program that runs nothing; the Undo pressed meanwhile then runs, so both
// steps are undone, and the main window takes input again. The refusal is a word on what to do
// next, with the information icon.
TEST_F(JobWindows, AnUndoPressedDuringAnUndoRunsAfterItAndItsRefusalGoesWithTheJob)
{
  DrawShape(kDV_ToolShapeRect, 1.0, 1.0, 2.0, 2.0);
  DrawShape(kDV_ToolShapeRect, 4.0, 4.0, 6.0, 6.0);
  ASSERT_EQ(Objects(), 2);
  std::string refusal;
  QMessageBox::Icon refusalIcon = QMessageBox::NoIcon;
  bool refusalStayed = false;
  {
    apptest::JobHold hold(kDV_JobEdit);
    // While the refusal is up: the Undo's work goes on to its end, and the box is looked at
    // for a second; one that stays is closed here, so that the test ends.
    QTimer whileRefused;
    whileRefused.setInterval(5);
    QObject::connect(&whileRefused, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible())
        return;
      whileRefused.stop();
      refusal = box->informativeText().toStdString();
      refusalIcon = box->icon();
      hold.Release();
      QPointer<QMessageBox> shown(box);
      refusalStayed = !WaitFor([&] { return shown.isNull() || !shown->isVisible(); }, 1000);
      if (!shown.isNull() && shown->isVisible())
        shown->accept();
    });
    apptest::WhenShownHere window(kDV_PleaseWaitControllerClass, [&] {
      if (uitest::RunUntil([&] { return hold.IsHeld(); }))
      {
        whileRefused.start();
        KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
      }
      // Bounded: a refusal that never came lets the job go.
      WaitFor([&] { return !whileRefused.isActive(); }, 3000);
      hold.Release();
    });
    Press(Qt::Key_Z, Qt::ControlModifier);
    uitest::Flush();
  }
  ASSERT_TRUE(uitest::RunUntil([&] { return !Workspace()->IsJobRunning(); }));
  uitest::Flush();
  EXPECT_NE(refusal.find("Another task is still running. Please try again when it has finished."), std::string::npos)
      << refusal;
  // It tells what to do next; nothing failed.
  EXPECT_EQ(refusalIcon, QMessageBox::Information);
  EXPECT_FALSE(refusalStayed);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(uitest::RunUntil([&] { return Objects() == 0; })) << Objects();
  EXPECT_TRUE(m_delegate->window()->menuBar()->isEnabled());
  EXPECT_TRUE(MatView()->isEnabled());
}

}  // namespace job_windows_test

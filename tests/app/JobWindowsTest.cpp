// The windows of the workspace's jobs in the running program, as a user meets them: once a job's
// please-wait window has closed the keys reach the design again (not the zoom box of the status
// bar).
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>

#include <filesystem>
#include <functional>
#include <string>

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
  // window when none has.
  void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
      target = QApplication::activeWindow();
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

  vrimtest::TempDir m_dir;
};

}  // namespace

// After an import (Ctrl+I), a first save (Ctrl+S) and an export with an options window (Ctrl+E),
// each with its please-wait window up for a while, Delete deletes the selected object and Ctrl+Z
// brings it back: the keys go to the mat.
TEST_F(JobWindows, AfterAJobsWindowClosesTheKeysReachTheMat)
{
  const std::string svg = m_dir.File("square.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(svg,
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"2in\" "
                                   "viewBox=\"0 0 2 2\"><rect x=\"0.5\" y=\"0.5\" width=\"1\" height=\"1\"/></svg>"));
  const struct
  {
    const char* what;
    int64_t kind;
    std::function<void(JobWindows&)> start;
  } cases[] = {
      {"import", kDV_JobImportFile,
       [&svg](JobWindows& f) {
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

}  // namespace job_windows_test

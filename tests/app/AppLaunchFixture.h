// A fixture for tests of the real program start: the preferences and application settings reset,
// the shell's terminate hook counting instead of ending the process, the launch on request, and
// the user's ways into the windows (menu items, list entries, buttons).
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "app/AppDelegate.h"
#include "app/internal/CDV_VrimStartup.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "cutters/CDV_VrimCutterList.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Sleeper.h"
#include "text/CDV_VrimPlatformFont.h"
#include "text/CDV_VrimTextStyle.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace apptest {

// While it lives, every message box that shows is answered with its default button and its
// texts kept ("text|informative text"), in the order they showed.
class AnsweredMessages
{
public:
  AnsweredMessages()
  {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
        {
          m_texts.push_back(box->text().toStdString() + "|" + box->informativeText().toStdString());
          box->accept();
        }
    });
    m_timer.start();
  }
  const std::vector<std::string>& Texts() const { return m_texts; }

private:
  QTimer m_timer;
  std::vector<std::string> m_texts;
};

// The preferences start from the defaults: what an earlier launch saved at its end (the window's
// frame among it) is gone from the disk and from memory.
inline void ForgetSavedPreferences()
{
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
  {
    std::error_code error;
    std::filesystem::remove_all(std::string(config) + "/" + kDV_VrimPrefsApplicationId, error);
  }
  // Each cutter's own settings (blade offset, overcut, its presets) are kept in the edition's data
  // folder: a cutter added again starts from its model's defaults, not from the last test's.
  if (const std::string edition = CDV_VrimWorkspaceUI::GetEditionDataFolder(); !edition.empty())
  {
    std::error_code error;
    std::filesystem::remove_all(edition + "/Prefs", error);
  }
  CDV_PrefsManager::ResetAllForTesting();
}

// Answers every alert with its first button and keeps the texts shown.
class RecordingPresenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_vMessages.push_back(alert.message);
    return 0;
  }
  std::vector<std::string> m_vMessages;
};

class LaunchFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_bQuitRequested = false;
    g_bTerminateAllowed = false;
    ForgetSavedPreferences();
    // A launch starts with no cutter in memory: the cutters an earlier test added are gone, as
    // are the preferences that named them.
    DeleteAllCutterListsForTesting();
    ApplicationSettings().Reset();
    // A launch starts with the style of new objects and of new text a program starts with (a font
    // chosen in the library in one test is no font of the next).
    ResetObjectStyle(GetCurrentStyle());
    CDV_VrimCurrentTextStyle() = CDV_VrimTextStyle();
    m_savedHooks = GetWorkspaceShellHooks();
    SDV_WorkspaceShellHooks hooks = m_savedHooks;
    hooks.terminate = [this] { ++m_nTerminations; };
    SetWorkspaceShellHooks(hooks);
    // The program's fixed pauses (a plotter's pause at the end of a job, a machine's settling
    // time) pass at once in virtual time; waits on a line or a socket stay real.
    SetSleeper(&m_pauses);
  }
  void TearDown() override
  {
    SetSleeper(nullptr);
    // A window waited for that never showed (the test stopped early) is waited for no more: the
    // next test's window of that class is not answered with this test's action and its variables.
    for (const QPointer<QTimer>& wait : PendingWaits())
      delete wait.data();
    PendingWaits().clear();
    m_delegate.reset();
    DeleteAllCutterListsForTesting();
    uitest::Flush();
    SetWorkspaceShellHooks(m_savedHooks);
    CDVNS_VrimWorkspaceViewController::SetWorkspaceFactory(nullptr);
    CDVNS_VrimWorkspaceViewController::SetPendingOpenDelay(2000);
    g_bQuitRequested = false;
    g_bTerminateAllowed = false;
  }
  // The launch as the program makes it; the workspace starts once the event loop runs.
  void Launch()
  {
    m_delegate = std::make_unique<AppDelegate>();
    m_delegate->applicationWillFinishLaunching();
    m_delegate->applicationDidFinishLaunching();
  }

  // The launch, then a new project from the welcome window: the workspace shows its mat.
  void LaunchWithNewProject()
  {
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }, "the workspace's start"));
    NewProjectFromWelcome(m_delegate->GetViewController()->GetWorkspaceDialog()->GetWelcomeWindow());
    uitest::Flush();
    ASSERT_NE(m_delegate->GetViewController()->GetWorkspaceDialog()->GetDocument(), nullptr);
  }

  // Presses "New" in the welcome window and confirms the new-project window as it opens; the
  // code of that modal run.
  static int64_t NewProjectFromWelcome(CDV_Dialog* welcome)
  {
    return uitest::RunModal(
        [&] {
          welcome->OnCommand(DV_FourCC("bNew"), nullptr);
          return int64_t(0);
        },
        [&] {
          CDVNS_WindowController* controller = uitest::ModalController();
          ASSERT_NE(controller, nullptr);
          controller->m_pCPPDlg->OnCommand(kDV_EndOK, nullptr);
        });
  }

  // The menu item of that code, run as a click on it runs it.
  bool Choose(const char* code)
  {
    QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), uitest::TagOf(code));
    if (item == nullptr)
      return false;
    // The menu opens first, bringing its items up to date.
    for (QObject* holder : item->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(holder))
        emit menu->aboutToShow();
    if (!item->isEnabled())
      return false;
    item->trigger();
    uitest::Flush();
    return true;
  }
  // The mat's native view in the main window.
  QWidget* MatView()
  {
    auto* scroll = m_delegate->GetViewController()->GetRootView()->findChild<CDVNS_VrimMatNSScrollView*>();
    return scroll ? scroll->GetMatView() : nullptr;
  }
  // The shown pop-up window of a tool's extras (a top-level pop-up), or null.
  static QWidget* ShownPopup()
  {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && (window->windowFlags() & Qt::Popup) == Qt::Popup &&
          window->findChild<CDVNS_VrimToolExtrasNSView*>() != nullptr)
        return window;
    return nullptr;
  }
  // A click on the mat at a point of the design (inches).
  void ClickAt(double x, double y)
  {
    double px = 0, py = 0;
    m_delegate->GetViewController()->GetWorkspaceDialog()->GetMatView()->DocToView(px, py, x, y);
    const QPoint at(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    QTest::mouseMove(MatView(), at);
    QTest::mouseClick(MatView(), Qt::LeftButton, Qt::NoModifier, at);
    uitest::Flush();
  }

  // Runs `action` once, inside the first modal window of the class, from a timer (a window of
  // another class left open half a minute instead fails the test: uitest::WhenWindowShown).
  static void WhenShown(const char* windowClass, std::function<void()> action)
  {
    PendingWaits().emplace_back(uitest::WhenWindowShown(windowClass, std::move(action)));
  }
  // The waits of WhenShown still polling; a wait that found its window is gone from it (null).
  static std::vector<QPointer<QTimer>>& PendingWaits()
  {
    static std::vector<QPointer<QTimer>> waits;
    return waits;
  }
  // Picks the entry of the list of that tag whose text starts with `prefix`.
  static bool ChooseEntry(const char* tag, const char* prefix) { return uitest::ChooseComboEntry(Tagged(tag), prefix); }

  // The control of the modal window with the tag (the shorthand of the launch tests).
  static QWidget* Tagged(const char* letters) { return uitest::Find(letters); }

  // A cut saved as a plot file: `start` chooses the menu item; in the cut settings window Save to
  // File, the file's name in the folder and OK, and the closing message is answered as it shows.
  // True when the save window took the name and the file was written.
  // Each message box that shows on the way is answered; its text is added to `messages` when given.
  // `inWindow` sets the cut window up first (the blade offset, the cut mode).
  static bool CutToPlotFile(const std::function<bool()>& start, const std::string& folder, const char* name,
                            std::vector<std::string>* messages = nullptr,
                            const std::function<void()>& inWindow = std::function<void()>())
  {
    bool saved = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      if (inWindow)
        inWindow();
      WhenShown(kVrimSaveCutWindowClass, [&] {
        auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
        if (save == nullptr)
          return;
        save->SetChosenFolder(CDV_Path(folder));
        save->m_editName.SetText(name, false);
        uitest::Click("ok  ");
        saved = true;
      });
      uitest::Click("bSav");
    });
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [messages] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
        {
          if (messages)
            messages->push_back(box->informativeText().toStdString());
          box->accept();
        }
    });
    answer.start();
    // A cut window this helper does not know (another cutter's, a question before it) would wait
    // for a user for ever: after a minute the test fails, naming it, and the windows are closed.
    QTimer stuck;
    stuck.setSingleShot(true);
    stuck.setInterval(60000);
    QObject::connect(&stuck, &QTimer::timeout, [&saved] {
      if (saved)
        return;
      for (int i = 0; i < 5; ++i)
        if (CDVNS_WindowController* controller = GetInnermostModalController())
        {
          ADD_FAILURE() << "the cut to a plot file stopped in " << controller->GetClassName().toStdString();
          controller->close();
          uitest::Flush();
        }
    });
    stuck.start();
    const std::string file = folder + "/" + name;
    bool written = start() && uitest::RunUntil([&] { return std::filesystem::exists(file); });
    // The message that says so comes once the file is in place.
    if (written && messages)
      written = uitest::RunUntil([&] { return !messages->empty(); });
    answer.stop();
    return saved && written;
  }

  SDV_WorkspaceShellHooks m_savedHooks;
  CDV_VirtualSleeper m_pauses;
  int m_nTerminations = 0;
  std::unique_ptr<AppDelegate> m_delegate;
};

}  // namespace apptest

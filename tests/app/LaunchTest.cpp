#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QMenuBar>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "support/AlertRecorder.h"
#include "app/AppDelegate.h"
#include "app/CDVNS_VrimWorkspaceViewController.h"
#include "app/internal/CDV_XAppSplashScreen.h"
#include "app/internal/CDV_VrimStartup.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/CDV_VrimCutterList.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDataList.h"
#include "ui/native/CDVNS_Controllers.h"
#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_VrimProcess.h"
#include "ui/CDV_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace launch_test {

namespace {

// A workspace that records what the files handed to it became.
class RoutingWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  static std::vector<std::string>& Calls()
  {
    static std::vector<std::string> s_calls;
    return s_calls;
  }
  bool ImportSvgFile(const CDV_Path& path, int64_t flags) override
  {
    Calls().push_back("svg " + path.GetFileName());
    return true;
  }
  bool OpenProject(const CDV_Path& path, int64_t flags) override
  {
    Calls().push_back("project " + path.GetFileName() + " " + std::to_string(flags));
    return true;
  }
  bool OpenSpoolFile(const CDV_Path& path) override
  {
    Calls().push_back("spool " + path.GetFileName());
    return false;
  }
  bool StartImageJob(const CDV_Path& path) override
  {
    Calls().push_back("picture " + path.GetFileName() + Landing());
    return true;
  }
  bool ImportWithFilter(const CDV_Path& path, const char* filter) override
  {
    Calls().push_back("filter " + path.GetFileName() + " " + filter + Landing());
    return true;
  }
  // An import with no page to land on says so.
  std::string Landing() const { return GetCurrentPage() ? "" : " (no page)"; }
};

using uitest::RunUntil;

class LaunchTest : public apptest::LaunchFixture
{
};

// While it lives, a process of the machine runs under the program's name: a copy of sleep
// named "vrim", as another user's or another build's program would run.
class ProgramOfTheSameName
{
public:
  explicit ProgramOfTheSameName(const std::string& folder)
  {
    const std::string program = folder + "/vrim";
    std::error_code error;
    if (!std::filesystem::copy_file("/bin/sleep", program, error))
      return;
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("120"), nullptr};
    if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
      m_pid = 0;
  }
  ~ProgramOfTheSameName()
  {
    if (m_pid > 0)
    {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
  }
  // Whether the process runs and the machine names it as the program.
  bool Runs() const
  {
    std::string name;
    return m_pid > 0 && RunUntil([&] { return GetProcessName(m_pid, name) && name == "vrim"; });
  }

private:
  pid_t m_pid = 0;
};

// The program under test is this process alone: its name for finding other instances is its
// own, so that a program of the same name elsewhere on the machine (or another test program
// running beside it) is no instance of it. Put back afterwards.
class OwnProcessName
{
public:
  OwnProcessName() : m_saved(GetOwnProcessName())
  {
    SetOwnProcessName(("vrim-launch-test-" + std::to_string(getpid())).c_str());
  }
  ~OwnProcessName() { SetOwnProcessName(m_saved.c_str()); }

private:
  std::string m_saved;
};

TEST_F(LaunchTest, MainWindowShowsWithItsMenusAndTheWelcomeWindow)
{
  OwnProcessName own;
  ASSERT_TRUE(PrepareRunFolder());
  std::string runFolder;
  ASSERT_TRUE(GetProgramTempFolder(runFolder));
  Launch();
  EXPECT_EQ(m_delegate->GetLaunchSteps(),
            (std::vector<std::string>{"logging", "edition", "main menu", "cutter lists", "settings", "edition defaults",
                                      "effect settings", "splash"}));
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  ASSERT_NE(GetProgramLog(), nullptr);
  EXPECT_EQ(GetProgramLog()->GetFolder(), std::string(std::getenv("XDG_DATA_HOME")) + "/vrim/Logs");
  QMainWindow* window = m_delegate->window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(900, 700));
  ASSERT_NE(window->menuBar(), nullptr);

  // Menu items carry their codes; the application menu comes first.
  QList<QAction*> tops = window->menuBar()->actions();
  ASSERT_FALSE(tops.isEmpty());
  EXPECT_EQ(ObjectTag(tops.first()), 9999);
  QAction* cut = nullptr;
  for (QAction* top : tops)
    for (QAction* item : top->menu()->actions())
      if (ObjectTag(item) == DV_FourCC("zUvo"))
        cut = item;
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(ObjectTag(cut), 0x7A55766F);

  // Every menu of the workspace binds, and the unused items are gone.
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  ASSERT_NE(workspace, nullptr);
  for (int64_t id : kDV_MenuIds)
    EXPECT_GT(workspace->GetMenuById(id)->GetItemCount(), 0) << id;
  EXPECT_EQ(workspace->GetMenuById(9999)->IndexOfCommand(DV_FourCC("mUpd")), -1);
  EXPECT_GE(workspace->GetMenuById(9999)->IndexOfCommand(DV_FourCC("quit")), 0);
  // The menus' own start-up pass ran: the effects this program offers elsewhere are gone and the
  // view's checks follow the settings.
  EXPECT_EQ(workspace->GetMenuById(1007)->IndexOfCommand(DV_FourCC("mOAr")), -1);
  EXPECT_GE(workspace->GetMenuById(1007)->IndexOfCommand(DV_FourCC("mOWv")), 0);

  // The cutter lists were built before the settings were read.
  ASSERT_NE(GetCutterSelection(kVrimSupportedCutterList), nullptr);
  EXPECT_FALSE(GetCutterSelection(kVrimSupportedCutterList)->m_vecCutters.empty());
  ASSERT_NE(GetCutterSelection(kVrimUserCutterList), nullptr);

  // Without a project the welcome window lies over the workspace.
  EXPECT_NE(workspace->GetWelcomeWindow(), nullptr);

  uitest::Flush();
  const QImage picture = window->grab().toImage();
  EXPECT_EQ(picture.width(), 900);
  vrimtest::TempDir fallback;
  const std::string file = uitest::PictureFolder(fallback) + "/main-window.png";
  EXPECT_TRUE(picture.save(QString::fromStdString(file)));

  // Quit: the settings are written and this run's folder goes, whatever else runs on the
  // machine under the program's name meanwhile.
  // (Two of them: a run counts itself among the instances it finds.)
  vrimtest::TempDir elsewhere[2];
  auto first = std::make_unique<ProgramOfTheSameName>(elsewhere[0].Str());
  auto second = std::make_unique<ProgramOfTheSameName>(elsewhere[1].Str());
  ASSERT_TRUE(first->Runs());
  ASSERT_TRUE(second->Runs());
  EXPECT_TRUE(workspace->OnCommand(DV_FourCC("quit")));
  first.reset();
  second.reset();
  EXPECT_TRUE(g_bTerminateAllowed);
  EXPECT_EQ(m_nTerminations, 1);
  CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
  for (const std::string& key : ApplicationSettings().GetTableKeys())
    EXPECT_TRUE(prefs.HasKey(key.c_str())) << key;
  EXPECT_TRUE(prefs.HasKey("total_cutters"));
  EXPECT_FALSE(std::filesystem::exists(runFolder));
  struct stat info;
  const std::string prefsFile = std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + kDV_VrimPrefsApplicationId + "/preferences.xml";
  ASSERT_EQ(stat(prefsFile.c_str(), &info), 0) << prefsFile;
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(LaunchTest, CloseButtonAsksToQuitAndTheWindowStays)
{
  Launch();
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  m_delegate->window()->close();
  EXPECT_TRUE(m_delegate->window()->isVisible());
  EXPECT_TRUE(g_bTerminateAllowed);
}

TEST_F(LaunchTest, QuitDuringLaunchNeverShowsTheWindow)
{
  Launch();
  QuitApplication();
  EXPECT_TRUE(g_bQuitRequested);
  m_delegate->LaunchCompletion();
  EXPECT_FALSE(m_delegate->window()->isVisible());
  EXPECT_FALSE(m_delegate->IsWorkspaceRunning());
  EXPECT_TRUE(g_bTerminateAllowed);  // the run ends through the exit routine
}

TEST_F(LaunchTest, ADelegateGoneBeforeItsLaunchCompletedLeavesNoSplashWindow)
{
  Launch();
  CDV_XAppSplashScreen* splash = GetSplashScreen();
  ASSERT_NE(splash, nullptr);
  auto visibleSplashes = [] {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->windowFlags().testFlag(Qt::SplashScreen))
        ++count;
    return count;
  };
  EXPECT_EQ(visibleSplashes(), 1);
  m_delegate.reset();
  uitest::Flush();
  EXPECT_EQ(GetSplashScreen(), nullptr);
  EXPECT_EQ(visibleSplashes(), 0);
  // A splash the delegate did not show is not its to take down.
  Launch();
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  ASSERT_NE(ShowLaunchSplash(), nullptr);
  m_delegate.reset();
  EXPECT_NE(GetSplashScreen(), nullptr);
  RemoveLaunchSplash();
}

TEST_F(LaunchTest, TerminationIsCancelledUntilTheExitRoutineAllowsIt)
{
  Launch();
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  g_bTerminateAllowed = false;
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  ASSERT_NE(workspace, nullptr);
  workspace->ExitApplication();
  EXPECT_TRUE(m_delegate->applicationShouldTerminate());
}

TEST_F(LaunchTest, FilesArrivingDuringLaunchAreRoutedLater)
{
  EXPECT_EQ(CDVNS_VrimWorkspaceViewController::GetPendingOpenDelay(), 2000);
  CDVNS_VrimWorkspaceViewController::SetWorkspaceFactory([] { return new RoutingWorkspace; });
  CDVNS_VrimWorkspaceViewController::SetPendingOpenDelay(50);
  RoutingWorkspace::Calls().clear();
  Launch();
  EXPECT_FALSE(m_delegate->DoAEOpenPath(nullptr, 0));
  const CDV_Path svg("/x/a.SVG");
  const CDV_Path project("/x/b.jurn6");
  const CDV_Path spool("/x/c.spl6");
  EXPECT_TRUE(m_delegate->DoAEOpenPath(&svg, 0));
  EXPECT_TRUE(m_delegate->DoAEOpenPath(&project, 1));
  EXPECT_TRUE(m_delegate->DoAEOpenPath(&spool, 0));
  EXPECT_EQ(m_delegate->GetPendingOpenPaths().size(), 3u);
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  EXPECT_TRUE(RoutingWorkspace::Calls().empty());
  ASSERT_TRUE(RunUntil([&] { return RoutingWorkspace::Calls().size() == 3; }));
  EXPECT_EQ(RoutingWorkspace::Calls(),
            (std::vector<std::string>{"svg a.SVG", "project b.jurn6 2", "spool c.spl6"}));
  // Once running, a path is routed at once.
  const CDV_Path second("/x/d.svg");
  EXPECT_TRUE(m_delegate->DoAEOpenPath(&second, 0));
  EXPECT_EQ(RoutingWorkspace::Calls().back(), "svg d.svg");
}

// Projects and spool files go the way their rows of the import table name. Handed over or
// dropped, a spool file goes to the spool handler and a project opens (into the current
// document for an import request); through File > Import both open into the current document.
TEST(FileRouting, SpoolFilesAndProjectsOpenByTheirRows)
{
  // A file that went another way would be told as a failure: recorded, not shown.
  vrimtest::AlertRecorder alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  RoutingWorkspace workspace;
  RoutingWorkspace::Calls().clear();
  const struct
  {
    const char* file;
    int64_t flags;
  } handed[] = {{"/x/a.spl5", 0}, {"/x/b.SPL6", 1}, {"/x/c.spl7", 0}, {"/x/d.QV6", 1}, {"/x/e.sstate", 0}};
  for (const auto& h : handed)
    RouteOpenPath(workspace, CDV_Path(h.file), h.flags);
  const CDV_VrimWorkspaceImportHooks saved = GetWorkspaceImportHooks();
  for (const char* chosen : {"/x/f.spl5", "/x/g.spl6", "/x/h.Vorlix"})
  {
    GetWorkspaceImportHooks().chooseImportFile = [chosen](void*, CDV_Path& path) {
      path = CDV_Path(chosen);
      return true;
    };
    workspace.OnImport();
  }
  GetWorkspaceImportHooks() = saved;
  SetDesktopServices(previous);
  EXPECT_EQ(
      RoutingWorkspace::Calls(),
      (std::vector<std::string>{"spool a.spl5", "spool b.SPL6", "project c.spl7 0", "project d.QV6 2",
                                "project e.sstate 0", "project f.spl5 2", "project g.spl6 2", "project h.Vorlix 2"}));
}

// A picture is read as a picture however it comes: dropped on the mat, handed over or chosen
// in File > Import.
TEST(FileRouting, PicturesAreReadAsPicturesHoweverTheyCome)
{
  vrimtest::AlertRecorder alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  RoutingWorkspace workspace;
  RoutingWorkspace::Calls().clear();
  for (const char* file : {"/x/a.jpg", "/x/b.JPEG", "/x/c.tif", "/x/d.bmp", "/x/e.gif"})
    RouteOpenPath(workspace, CDV_Path(file), 0);
  const CDV_VrimWorkspaceImportHooks saved = GetWorkspaceImportHooks();
  GetWorkspaceImportHooks().chooseImportFile = [](void*, CDV_Path& path) {
    path = CDV_Path("/x/f.Jpg");
    return true;
  };
  workspace.OnImport();
  GetWorkspaceImportHooks() = saved;
  SetDesktopServices(previous);
  EXPECT_EQ(RoutingWorkspace::Calls(), (std::vector<std::string>{"picture a.jpg", "picture b.JPEG", "picture c.tif",
                                                                 "picture d.bmp", "picture e.gif", "picture f.Jpg"}));
  EXPECT_TRUE(alerts.m_alerts.empty());
}

// A file handed over while no project is open (on the start window) lands in a new untitled
// project of one page; a second one lands in that project too.
TEST(FileRouting, AFileHandedOverWithNoProjectOpenLandsInANewProject)
{
  vrimtest::AlertRecorder alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  RoutingWorkspace workspace;
  RoutingWorkspace::Calls().clear();
  ASSERT_EQ(workspace.GetDocument(), nullptr);
  RouteOpenPath(workspace, CDV_Path("/x/a.jpg"), 0);
  RouteOpenPath(workspace, CDV_Path("/x/b.eps"), 0);
  SetDesktopServices(previous);
  EXPECT_EQ(RoutingWorkspace::Calls(), (std::vector<std::string>{"picture a.jpg", "filter b.eps *.eps"}));
  ASSERT_NE(workspace.GetDocument(), nullptr);
  EXPECT_EQ(workspace.GetDataList()->GetDocumentCount(), 1);
  EXPECT_EQ(workspace.GetDocument()->GetPageCount(), 1);
  EXPECT_TRUE(alerts.m_alerts.empty());
}

TEST_F(LaunchTest, MenuItemsReachTheWorkspace)
{
  Launch();
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  auto* record = new CDV_VrimWorkspaceRecord;
  record->m_sName = "Mine";
  ApplicationSettings().AddWorkspaceLayout(record);
  EXPECT_TRUE(DispatchMainMenuItem(6000));
  EXPECT_EQ(ApplicationSettings().GetInt("current_workspace"), 100);

  // Scrolling the mat by 10 reports an offset 10 apart; a control id outside the table is
  // found by its tag.
  CDVNS_VrimWorkspaceViewController* controller = m_delegate->GetViewController();
  auto* scroll = qobject_cast<QAbstractScrollArea*>(controller->GetNativeControl(DV_FourCC("uPgs")));
  ASSERT_NE(scroll, nullptr);
  QWidget* mat = controller->GetNativeControl(DV_FourCC("uPgv"));
  ASSERT_NE(mat, nullptr);
  mat->setMinimumSize(3000, 3000);
  uitest::Flush();
  scroll->verticalScrollBar()->setValue(30);
  int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  m_delegate->GetViewController()->GetWorkspaceDialog()->GetMatScrolled(x0, y0);
  scroll->verticalScrollBar()->setValue(40);
  m_delegate->GetViewController()->GetWorkspaceDialog()->GetMatScrolled(x1, y1);
  EXPECT_EQ(y1 - y0, 10);
  EXPECT_NE(controller->GetNativeControl(DV_FourCC("bPgm")), nullptr);
  EXPECT_EQ(controller->GetNativeControl(DV_FourCC("zzzz")), nullptr);

  // Opening a menu tells the workspace its position code.
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  QList<QAction*> tops = m_delegate->window()->menuBar()->actions();
  ASSERT_GE(tops.size(), 3);
  const std::vector<std::pair<int, int64_t>> cases = {{0, 0}, {2, 1001}, {static_cast<int>(tops.size()) - 1, 9999}};
  for (const auto& [index, code] : cases)
  {
    emit tops[index]->menu()->aboutToShow();
    EXPECT_EQ(workspace->GetLastMenuUpdate(), code) << index;
  }
}

}  // namespace

namespace {

TEST_F(LaunchTest, NewProjectFromTheWelcomeWindowHidesIt)
{
  Launch();
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  ASSERT_NE(workspace, nullptr);
  CDV_Dialog* welcome = workspace->GetWelcomeWindow();
  ASSERT_NE(welcome, nullptr);
  EXPECT_GT(workspace->GetPropertyBarStart(), 50);  // the bar's edge lies right of 350
  EXPECT_EQ(NewProjectFromWelcome(welcome), 0);
  uitest::Flush();
  EXPECT_EQ(workspace->GetWelcomeWindow(), nullptr);
  ASSERT_NE(workspace->GetDocument(), nullptr);
  EXPECT_STREQ(workspace->GetDocument()->m_strName.GetBuffer(), "Untitled-1");
  // The mat shows the new project and holds the key focus: a tool letter typed now reaches it.
  QWidget* root = m_delegate->GetViewController()->GetRootView();
  ASSERT_NE(root, nullptr);
  auto* mat = root->findChild<CDVNS_VrimMatNSScrollView*>();
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(root->window()->focusWidget(), mat->GetMatView());
}

}  // namespace

}  // namespace launch_test

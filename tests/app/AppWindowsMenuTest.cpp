// The shell's application windows in the running program: the splash during the launch, and
// About, Preferences, System Information, USB Driver and Check for Updates from the application
// menu.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "app/CDV_VrimInstallInfo.h"
#include "app/internal/CDV_VrimOptionsDialog.h"
#include "app/internal/CDV_VrimSystemReport.h"
#include "app/internal/CDV_VrimPublishGlue.h"
#include "app/internal/CDV_XAppSplashScreen.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "online/CDV_VrimPublishDialog.h"
#include "online/CDV_VrimShareProjectDialog.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"
#include "ui/CDV_Menu.h"
#include "ui/native/CDVNS_QtPlatform.h"

namespace app_windows_menu_test {

namespace {

std::string Text(int stringId)
{
  std::string text;
  LookupLocalizedString(stringId, text);
  return text;
}

class AppWindowsMenuTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    SetAlertPresenter(&m_presenter);
  }
  void TearDown() override
  {
    SetAlertPresenter(nullptr);
    SetOnlineServerAddress(EDV_OnlineServer::Update, "");
    LaunchFixture::TearDown();
  }
  // The application menu's item of the code, after the menu was about to show.
  QAction* Item(const char* letters)
  {
    QMenuBar* bar = m_delegate->window()->menuBar();
    QAction* item = uitest::FindMenuItem(bar, uitest::TagOf(letters));
    for (QAction* top : bar->actions())
      if (top->menu() && uitest::FindMenuItem(top->menu(), uitest::TagOf(letters)))
        emit top->menu()->aboutToShow();
    return item;
  }
  // Chooses the item and runs `action` in the window it opens.
  int64_t ChooseAndAnswer(const char* letters, const std::function<void(CDV_Dialog*)>& action)
  {
    return uitest::RunModal(
        [&] {
          QAction* item = Item(letters);
          EXPECT_NE(item, nullptr) << letters;
          if (item)
          {
            EXPECT_TRUE(item->isEnabled()) << letters;
            item->trigger();
          }
          return int64_t(0);
        },
        [&] {
          CDVNS_WindowController* controller = uitest::ModalController();
          ASSERT_NE(controller, nullptr);
          action(controller->m_pCPPDlg);
        });
  }
  apptest::RecordingPresenter m_presenter;
};

TEST_F(AppWindowsMenuTest, SplashShowsMessagesUntilTheMainWindowShows)
{
  struct Seen
  {
    int id;
    bool splash;
  };
  std::vector<Seen> seen;
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  auto inner = hooks.splashMessage;
  hooks.splashMessage = [&seen, inner](int id) {
    seen.push_back({id, GetSplashScreen() != nullptr && GetSplashScreen()->IsVisible()});
    if (inner)
      inner(id);
  };
  SetWorkspaceShellHooks(hooks);
  Launch();
  ASSERT_NE(GetSplashScreen(), nullptr);
  EXPECT_TRUE(GetSplashScreen()->IsVisible());
  EXPECT_FALSE(m_delegate->window()->isVisible());
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  EXPECT_EQ(GetSplashScreen(), nullptr);
  EXPECT_TRUE(m_delegate->window()->isVisible());
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front().id, 1072);
  for (const Seen& s : seen)
    EXPECT_TRUE(s.splash) << s.id;
}

TEST_F(AppWindowsMenuTest, AboutPreferencesAndSystemInformationDoTheirJob)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));

  ChooseAndAnswer("abou", [](CDV_Dialog* dialog) {
    auto* about = dynamic_cast<CDV_XAppAboutBox*>(dialog);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(PictureOfCanvas(about->GetCanvas()).size(), QSize(400, 300));
    about->OnCommand(kDV_EndOK, nullptr);
  });

  // Without a project the lengths are in inches; with a project in millimetres, in millimetres.
  ApplicationSettings().SetDouble("nudge_increment", 0.01);
  struct Case
  {
    int32_t projectUnits;  // -1: no project
    const char* shown;
    const char* typed;
    double stored;
  };
  const std::vector<Case> cases = {{-1, "0.010", "0.05", 0.05}, {1, "1.270", "1", 1 / 25.4}};
  for (const Case& c : cases)
  {
    if (c.projectUnits >= 0)
    {
      auto* project = new CDV_VrimDocument(nullptr);
      project->m_nMatUnits = c.projectUnits;
      m_delegate->GetViewController()->GetWorkspaceDialog()->TakeNewProject(project);
      ASSERT_EQ(m_delegate->GetViewController()->GetWorkspaceDialog()->GetDocument(), project);
    }
    ChooseAndAnswer("pref", [&c](CDV_Dialog* dialog) {
      auto* options = dynamic_cast<CDV_VrimOptionsDialog*>(dialog);
      ASSERT_NE(options, nullptr);
      auto* nudge = qobject_cast<QLineEdit*>(
          options->GetEditPane().GetNativeControllerOf()->GetNativeControl(uitest::TagOf("eNud")));
      ASSERT_NE(nudge, nullptr);
      EXPECT_EQ(nudge->text().toStdString(), c.shown);
      nudge->setText(c.typed);
      options->OnCommand(kDV_EndOK, nullptr);
    });
    EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("nudge_increment"), c.stored);
  }

  const std::string report = GetSystemReportFolder() + "/" + kVrimReportFileName;
  std::filesystem::remove(report);
  QAction* info = Item("mSys");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isEnabled());
  info->trigger();
  EXPECT_TRUE(std::filesystem::exists(report));
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_NE(m_presenter.m_vMessages[0].find(report), std::string::npos);
  std::filesystem::remove(report);
}

// The models the driver window lists once start-up registered the brands, as the user sees them
// after USB Driver...: each row's text and the driver number its guidance is chosen by.
std::vector<std::string> DriverWindowRows(CDV_Dialog* dialog)
{
  std::vector<std::string> rows;
  auto* driver = dynamic_cast<CDV_VrimInstallUsbDriverDialog*>(dialog);
  auto* models = qobject_cast<QComboBox*>(uitest::Find("mMod"));
  if (!driver || !models || size_t(models->count()) != driver->m_DriverKinds.size())
    return {"(no driver window, or its list and its driver numbers differ)"};
  for (int row = 0; row < models->count(); ++row)
    rows.push_back(models->itemText(row).toStdString() + " (" + std::to_string(driver->m_DriverKinds[size_t(row)]) +
                   ")");
  return rows;
}

// The driver window's list as it was when the table lived in one file: the brands register their
// models at start-up, and the window shows them in the same order, with the same texts and driver
// numbers; the Pelliton edition (an install descriptor with the "pelliton" bundle) lists the
// Pelliton and the Strandel only.
TEST_F(AppWindowsMenuTest, UsbDriverListsEveryBrandsModelsInTheirOrderAndThePellitonEditionItsOwn)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }, "the workspace's start"));
  std::vector<std::string> rows;
  ChooseAndAnswer("mUsb", [&](CDV_Dialog* dialog) {
    rows = DriverWindowRows(dialog);
    uitest::Click("not!");
  });
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "<Choose Model> (0)", "BlackCat Cougary/Lynx (1)", "Bosskut Gazelle (2)", "Craftwell eCraft (3)",
                      "Pelliton (4)", "KNK (5)", "Pazzles Inspiration (6)", "Strandel (7)", "Roland (8)",
                      "Silver Bullet (9)", "SkyCut (10)", "Westvale Copam (11)", "Westvale Lumatip (12)",
                      "Westvale KW (13)", "Westvale KW MK2 (14)", "Westvale Pcut (15)", "Westvale ORVEX (16)"}));
  m_delegate.reset();
  DeleteAllCutterListsForTesting();
  uitest::Flush();

  const CDV_VrimInstallInfo savedInfo = GetInstallInfo();
  const SDV_MediaLimits savedLimits = GetMediaLimits();
  vrimtest::TempDir folder;
  const std::string descriptor = folder.File("Installer.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(descriptor, "<vrim_install bundle=\"pelliton\"/>"));
  setenv("VRIM_INSTALLER_XML", descriptor.c_str(), 1);
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }, "the Pelliton edition's start"));
  rows.clear();
  ChooseAndAnswer("mUsb", [&](CDV_Dialog* dialog) {
    rows = DriverWindowRows(dialog);
    uitest::Click("not!");
  });
  unsetenv("VRIM_INSTALLER_XML");
  GetInstallInfo() = savedInfo;
  GetMediaLimits() = savedLimits;
  SetDriverEdition(0);
  EXPECT_EQ(rows, (std::vector<std::string>{"<Choose Model> (0)", "Pelliton (4)", "Strandel (7)"}));
}

// USB Driver... opens the driver window; the model chosen there is told how the system drives its
// adapter.
TEST_F(AppWindowsMenuTest, UsbDriverOpensTheDriverWindowThatTellsHowTheChosenModelIsDriven)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  bool driverWindow = false;
  ChooseAndAnswer("mUsb", [&](CDV_Dialog* dialog) {
    driverWindow = dynamic_cast<CDV_VrimInstallUsbDriverDialog*>(dialog) != nullptr;
    auto* models = qobject_cast<QComboBox*>(uitest::Find("mMod"));
    ASSERT_NE(models, nullptr);
    const int row = models->findText("Craftwell eCraft");
    ASSERT_GT(row, 0);
    models->setCurrentIndex(row);
    uitest::Click("ok  ");
  });
  EXPECT_TRUE(driverWindow);
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_EQ(m_presenter.m_vMessages[0].rfind("Craftwell eCraft: the Linux kernel drives this cutter's USB adapter "
                                             "itself (driver \"cp210x\")",
                                             0),
            0u)
      << m_presenter.m_vMessages[0];
}

TEST_F(AppWindowsMenuTest, PreferencesSetTheResolutionSvgFilesAreImportedAt)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  // The program starts at a CSS pixel: 96 units an inch.
  EXPECT_EQ(CDV_VrimObjectImporterSvg::GetUnitsPerInch(), 96.0);
  ChooseAndAnswer("pref", [](CDV_Dialog* dialog) {
    auto* options = dynamic_cast<CDV_VrimOptionsDialog*>(dialog);
    ASSERT_NE(options, nullptr);
    auto* dpi = qobject_cast<QComboBox*>(
        options->GetGeneralPane().GetNativeControllerOf()->GetNativeControl(uitest::TagOf("mDpi")));
    ASSERT_NE(dpi, nullptr);
    EXPECT_EQ(dpi->currentIndex(), 2);
    dpi->setCurrentIndex(0);
    options->OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(ApplicationSettings().GetInt("svg_dpi"), 0);
  EXPECT_EQ(CDV_VrimObjectImporterSvg::GetUnitsPerInch(), 72.0);
  ChooseAndAnswer("pref", [](CDV_Dialog* dialog) {
    auto* options = dynamic_cast<CDV_VrimOptionsDialog*>(dialog);
    ASSERT_NE(options, nullptr);
    qobject_cast<QComboBox*>(options->GetGeneralPane().GetNativeControllerOf()->GetNativeControl(uitest::TagOf("mDpi")))
        ->setCurrentIndex(2);
    options->OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(CDV_VrimObjectImporterSvg::GetUnitsPerInch(), 96.0);
}

TEST_F(AppWindowsMenuTest, CheckForUpdatesIsOfferedWithAnUpdateServerAndAnswers)
{
  vrimtest::LoopbackServer server;
  server.Script("/swupdate/swvers.php", 200, "6.1");
  ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::Update, server.Base()));
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  EXPECT_GE(workspace->GetMenuById(9999)->IndexOfCommand(uitest::TagOf("mUpd")), 0);
  QAction* item = Item("mUpd");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_TRUE(m_presenter.m_vMessages.empty());  // the answer comes later
  ASSERT_TRUE(uitest::RunUntil([&] { return !m_presenter.m_vMessages.empty(); }));
  EXPECT_EQ(m_presenter.m_vMessages, std::vector<std::string>{Text(10012)});
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].query, "pcd=7120");
}

}  // namespace

// File > Publish Content Online... and File > Share Project Online... open the publish and the
// share window when the installation names the account server they sign in to.
TEST_F(AppWindowsMenuTest, PublishAndShareOpenTheirWindowsFromTheFileMenu)
{
  // A loopback port that nothing listens on: the windows ask nothing of a real server.
  CDV_VrimOnlineAccount::SetServerBase(0, "http://127.0.0.1:9");
  LaunchWithNewProject();
  // The publish window is one of the main window's: it shows, and closed by its title bar it
  // hides and waits for the next time, with what it held.
  QAction* publish = Item("mPbC");
  ASSERT_NE(publish, nullptr);
  ASSERT_TRUE(publish->isEnabled());
  publish->trigger();
  uitest::Flush();
  CDV_Dialog* window = GetPublishWindow();
  ASSERT_NE(dynamic_cast<CDV_VrimPublishDialog*>(window), nullptr);
  EXPECT_TRUE(window->IsVisible());
  QWidget* shown = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == "Publish Content Online")
      shown = top;
  ASSERT_NE(shown, nullptr);
  shown->close();
  uitest::Flush();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(GetPublishWindow(), window);
  publish->trigger();
  uitest::Flush();
  EXPECT_EQ(GetPublishWindow(), window);
  EXPECT_TRUE(window->IsVisible());
  bool shareWindow = false;
  ChooseAndAnswer("mShr", [&](CDV_Dialog* dialog) {
    shareWindow = dynamic_cast<CDV_VrimShareProjectDialog*>(dialog) != nullptr;
    uitest::Click("not!");
  });
  CDV_VrimOnlineAccount::SetServerBase(0, "");
  EXPECT_TRUE(shareWindow);
}

// Without an account server the two items are off.
TEST_F(AppWindowsMenuTest, PublishAndShareAreOffWithoutAnAccountServer)
{
  CDV_VrimOnlineAccount::SetServerBase(0, "");
  LaunchWithNewProject();
  for (const char* letters : {"mPbC", "mShr"})
  {
    QAction* item = Item(letters);
    ASSERT_NE(item, nullptr) << letters;
    EXPECT_FALSE(item->isEnabled()) << letters;
  }
}

}  // namespace app_windows_menu_test

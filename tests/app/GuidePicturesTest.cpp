// The pictures of the user guide (docs/user-guide.md) come from the running program: the guide's
// list of pictures names each picture with the window it shows (its controller class) and the
// menu item that opens it. This test opens every listed window through the main window as a user
// does, checks that the window that shows is the one the guide names and that the picture is in
// docs/images, and that docs/images holds no picture the guide does not list. With
// VRIM_GUIDE_PICTURES set to a folder it grabs each window into that folder
// (scripts/make_guide_pictures.sh writes them into docs/images).
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QTabWidget>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "app/CDVNS_VrimWorkspaceViewController.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "support/TestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/tools/CDV_VrimToolUI.h"

#ifndef VRIM_DOCS_DIR
#error "VRIM_DOCS_DIR names the docs folder of the sources"
#endif

namespace guide_pictures_test {

namespace {

using apptest::DesignFixture;

const std::string kDocs = VRIM_DOCS_DIR;

struct GuidePicture
{
  std::string file;         // under docs/images
  std::string windowClass;  // the controller class of the window shown
};

// The rows of the guide's picture list: "| [images/<file>](images/<file>) | `<class>` | ... |".
std::vector<GuidePicture> ReadPictureList(const std::string& guide)
{
  std::ifstream in(guide);
  std::vector<GuidePicture> rows;
  const std::regex row(
      R"(^\|\s*\[images/([A-Za-z0-9_.-]+\.png)\]\(images/[A-Za-z0-9_.-]+\.png\)\s*\|\s*`([A-Za-z0-9_]+)`\s*\|)");
  std::string line;
  while (std::getline(in, line))
  {
    std::smatch m;
    if (std::regex_search(line, m, row))
      rows.push_back({m[1].str(), m[2].str()});
  }
  return rows;
}

// Every picture the guide shows inline: "![...](images/<file>)".
std::set<std::string> ReadShownPictures(const std::string& guide)
{
  std::ifstream in(guide);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  std::set<std::string> shown;
  const std::regex picture(R"(!\[[^\]]*\]\(images/([A-Za-z0-9_.-]+\.png)\))");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), picture); it != std::sregex_iterator(); ++it)
    shown.insert((*it)[1].str());
  return shown;
}

class GuidePictures : public DesignFixture
{
protected:
  // The design the windows work on: a blue rectangle and an orange circle that overlap, a green
  // star and a line of text, drawn with the tools and coloured with the Appearance section.
  void EnsureDesign()
  {
    if (m_bDesign)
      return;
    m_bDesign = true;
    DrawShape(kDV_ToolShapeRect, 1, 1, 5, 4);
    ClickAt(1.5, 1.5);
    EXPECT_TRUE(PickSwatchColour("bFco", 0xC06020));
    DrawShape(kDV_ToolShapeCircle, 4, 3, 7, 6);
    ClickAt(5.5, 5.5);
    EXPECT_TRUE(PickSwatchColour("bFco", 0x2090F0));
    DrawShape(kDV_ToolShapeStar, 9, 2.5, 10.3, 3.8);
    ClickAt(9, 2.5);
    EXPECT_TRUE(PickSwatchColour("bFco", 0x30A040));
    TypeText(kDV_ToolText, 1, 8, "Vrim");
    ClickAt(11, 11);
  }
  CDV_VrimObject* Rect() { return Page()->GetRoot()->GetChild(0); }
  CDV_VrimObject* Circle() { return Page()->GetRoot()->GetChild(1); }
  void EnsureCutter()
  {
    if (!m_bCutter)
      AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
    m_bCutter = true;
  }
  // Opens a modal window with the menu item and, once a window shows, notes its class, grabs it
  // and closes it with the button (or runs `inside`, which must end it). Answers the class.
  std::string Modal(const char* code, const std::string& file, const char* close, std::function<void()> inside = {})
  {
    std::string shown;
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller == nullptr)
        return;
      timer->stop();
      timer->deleteLater();
      shown = controller->GetClassName().toStdString();
      uitest::Flush();
      if (inside)
        inside();
      else
      {
        Grab(uitest::ModalWindow(), file);
        uitest::Click(close);
      }
    });
    timer->start();
    // A window that the steps above did not close fails the test instead of waiting for ever.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      if (CDVNS_WindowController* open = GetInnermostModalController())
      {
        ADD_FAILURE() << open->GetClassName().toStdString() << " stayed open";
        uitest::Click("not!");
        guard.start(1000);
      }
    });
    guard.start(20000);
    EXPECT_TRUE(Choose(code)) << code;
    uitest::RunUntil([&] { return GetInnermostModalController() == nullptr; });
    return shown;
  }
  void Grab(QWidget* window, const std::string& file)
  {
    ASSERT_NE(window, nullptr) << file;
    const QPixmap picture = window->grab();
    EXPECT_FALSE(picture.isNull()) << file;
    if (const char* folder = std::getenv("VRIM_GUIDE_PICTURES"); folder != nullptr && folder[0] != '\0')
    {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(picture.save(QString::fromStdString(std::string(folder) + "/" + file))) << file;
    }
  }
  void ShowTab(const char* title)
  {
    if (auto* tabs = uitest::ModalWindow()->findChild<QTabWidget*>())
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == title)
          tabs->setCurrentIndex(i);
    uitest::Flush();
  }
  // Effects > Tiling with 2 columns and 2 rows typed in; grabbed and cancelled, or confirmed.
  std::string TwoByTwoTiles(const std::string& file, bool confirm)
  {
    EnsureDesign();
    return Modal("mOTl", file, nullptr, [&] {
      EXPECT_TRUE(uitest::EnterText(Tagged("eCol"), "2"));
      EXPECT_TRUE(uitest::EnterText(Tagged("eRow"), "2"));
      uitest::Flush();
      if (!confirm)
        Grab(uitest::ModalWindow(), file);
      uitest::Click(confirm ? "ok  " : "not!");
    });
  }
  std::string MainWindowClass() { return m_delegate->GetViewController()->GetClassName().toStdString(); }

  bool m_bDesign = false;
  bool m_bCutter = false;
};

TEST_F(GuidePictures, EveryPictureOfTheGuideShowsTheWindowItNames)
{
  const std::string guide = kDocs + "/user-guide.md";
  ASSERT_TRUE(std::filesystem::exists(guide)) << guide;
  std::vector<GuidePicture> rows = ReadPictureList(guide);
  ASSERT_FALSE(rows.empty()) << "no picture list in " << guide;
  m_delegate->window()->resize(1200, 780);
  uitest::Flush();
  const vrimtest::TempDir dir;

  // How each picture of the guide is made; each answers the class of the window it grabbed.
  const std::map<std::string, std::function<std::string(const std::string&)>> openers = {
      {"welcome.png",
       [&](const std::string& file) {
         // The welcome panel shows while no project is open: the empty project the test started
         // with is closed, and a new one made from the panel afterwards.
         Press(Qt::Key_W, Qt::ControlModifier);
         uitest::RunUntil([&] { return Workspace()->GetWelcomeWindow() != nullptr; });
         CDV_Dialog* welcome = Workspace()->GetWelcomeWindow();
         if (welcome == nullptr)
           return std::string("<no welcome panel>");
         uitest::Flush();
         Grab(m_delegate->window(), file);
         const std::string shown = welcome->GetNativeControllerOf()->GetClassName().toStdString();
         NewProjectFromWelcome(welcome);
         uitest::Flush();
         return shown;
       }},
      {"new-project.png", [&](const std::string& file) { return Modal("new ", file, "not!"); }},
      {"main-window.png",
       [&](const std::string& file) {
         EnsureDesign();
         ClickAt(5.5, 5.5);
         Grab(m_delegate->window(), file);
         return MainWindowClass();
       }},
      {"knockout.png",
       [&](const std::string& file) {
         EnsureDesign();
         Select({Rect(), Circle()});
         return Modal("mOKn", file, "not!");
       }},
      {"offset.png",
       [&](const std::string& file) {
         EnsureDesign();
         ClickAt(1.5, 1.5);
         return Modal("mNof", file, "not!");
       }},
      {"tiling.png", [&](const std::string& file) { return TwoByTwoTiles(file, false); }},
      {"tiles-on-mat.png",
       [&](const std::string& file) {
         TwoByTwoTiles(file, true);
         ClickAt(11, 11);
         Grab(m_delegate->window(), file);
         return MainWindowClass();
       }},
      {"cutter-manager.png",
       [&](const std::string& file) {
         const std::string shown = Modal("mMgC", file, nullptr, [&] {
           EXPECT_TRUE(ChooseEntry("mCmp", "AM.CO.ZA"));
           EXPECT_TRUE(ChooseEntry("mMod", "AM-Generic HPGL"));
           if (!m_bCutter)
             uitest::Click("bAdd");
           uitest::Flush();
           Grab(uitest::ModalWindow(), file);
           uitest::Click("ok  ");
         });
         m_bCutter = true;
         return shown;
       }},
      {"cut-settings.png",
       [&](const std::string& file) {
         EnsureDesign();
         EnsureCutter();
         ClickAt(11, 11);
         return Modal("zUvo", file, "not!");
       }},
      {"cut-tiles.png",
       [&](const std::string& file) {
         EnsureDesign();
         EnsureCutter();
         return Modal("zUvo", file, nullptr, [&] {
           ShowTab("Tiles");
           Grab(uitest::ModalWindow(), file);
           uitest::Click("not!");
         });
       }},
      {"save-cut.png",
       [&](const std::string& file) {
         EnsureDesign();
         EnsureCutter();
         std::string shown;
         // Save to File ends the cut window and opens the save window; its Cancel brings the cut
         // window back, which is cancelled too.
         Modal("zUvo", file, nullptr, [&] {
           WhenShown(kVrimSaveCutWindowClass, [&] {
             shown = GetInnermostModalController()->GetClassName().toStdString();
             uitest::Flush();
             Grab(uitest::ModalWindow(), file);
             WhenShown(kVrimCutSettingsWindowClass, [] { uitest::Click("not!"); });
             uitest::Click("not!");
           });
           uitest::Click("bSav");
         });
         return shown;
       }},
      {"export-plt.png",
       [&](const std::string& file) {
         EnsureDesign();
         m_panels.answers.push_back(dir.File("guide.plt"));
         return Modal("mExp", file, "not!");
       }},
      {"preferences.png", [&](const std::string& file) { return Modal("pref", file, "not!"); }},
      {"rhinestone.png",
       [&](const std::string& file) {
         EnsureDesign();
         ClickAt(5.5, 5.5);
         return Modal("mOrh", file, "not!");
       }},
  };

  // The welcome panel needs the program without a design: its picture is made first.
  std::stable_partition(rows.begin(), rows.end(), [](const GuidePicture& row) { return row.file == "welcome.png"; });
  std::set<std::string> listed;
  for (const GuidePicture& row : rows)
  {
    SCOPED_TRACE(row.file);
    listed.insert(row.file);
    const auto opener = openers.find(row.file);
    if (opener == openers.end())
    {
      ADD_FAILURE() << "the guide lists " << row.file << ", which this test does not make";
      continue;
    }
    EXPECT_EQ(opener->second(row.file), row.windowClass);
    EXPECT_TRUE(std::filesystem::exists(kDocs + "/images/" + row.file)) << "docs/images lacks " << row.file;
  }
  // The guide shows only listed pictures, and docs/images holds no other.
  for (const std::string& shown : ReadShownPictures(guide))
    EXPECT_TRUE(listed.count(shown)) << shown << " is shown but not in the picture list";
  if (std::filesystem::exists(kDocs + "/images"))
    for (const auto& entry : std::filesystem::directory_iterator(kDocs + "/images"))
      EXPECT_TRUE(listed.count(entry.path().filename().string()))
          << entry.path() << " is not in the guide's picture list";
}

// The guide says where the library's folders are as the running program makes them: the folder
// "Vandrel" of the Documents folder, each of its folders named as it is on the disk, and the
// ways to add designs that the library window offers.
TEST_F(GuidePictures, TheGuideSaysWhereTheLibraryFoldersAreAndHowToAddDesigns)
{
  const std::string guide = vrimtest::ReadBytes(kDocs + "/user-guide.md");
  const size_t start = guide.find("## The design library");
  ASSERT_NE(start, std::string::npos);
  const std::string section = guide.substr(start, guide.find("\n## ", start + 1) - start);
  const std::string home = std::getenv("HOME");
  CDV_VrimAppFolders* folders = GetAppFolders(Workspace());
  ASSERT_NE(folders, nullptr);
  const std::string designs = folders->GetFolder(kDV_AppFolderMyDesigns).GetPathString();
  EXPECT_EQ(designs, home + "/Documents/Vandrel/My Designs");
  EXPECT_TRUE(std::filesystem::is_directory(designs));
  EXPECT_NE(section.find("`~/Documents/Vandrel`"), std::string::npos);
  EXPECT_NE(section.find("`~/Documents/Vandrel/My Designs`"), std::string::npos);
  for (int which : {kDV_AppFolderMyDesigns, kDV_AppFolderMyProjects, kDV_AppFolderMyPatterns, kDV_AppFolderMyMats,
                    kDV_AppFolderMyFonts, kDV_AppFolderDesignDownloads, kDV_AppFolderProjectDownloads,
                    kDV_AppFolderPatternDownloads, kDV_AppFolderFontDownloads})
  {
    const std::string name = folders->GetFolder(which).GetFileName();
    EXPECT_TRUE(std::filesystem::is_directory(folders->GetFolder(which).GetPathString())) << name;
    EXPECT_NE(section.find("\"" + name + "\""), std::string::npos) << name;
  }
  // The ways in: the + button, the window menu's import and its reload, as the menu names them.
  const std::string menu = vrimtest::ReadBytes(GetResourceFolderPath() + "/menus/IDR_BMENU_MY_LIBRARY.menu");
  for (const char* item : {"Import Shapes\u2026", "Reload Library"})
  {
    EXPECT_NE(menu.find(std::string("text=\"") + item + "\""), std::string::npos) << item;
    EXPECT_NE(section.find(std::string("**") + item + "**"), std::string::npos) << item;
  }
  EXPECT_NE(section.find("**+**"), std::string::npos);
}

}  // namespace

}  // namespace guide_pictures_test

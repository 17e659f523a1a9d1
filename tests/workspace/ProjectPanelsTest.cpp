// Where the project commands' file panels start and what they propose, and what the user is told
// when a project file does not open.
#include <gtest/gtest.h>

#include <deque>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_FileDialogPanels.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"
#include "workspace/CDV_VrimWorkspaceJob.h"

namespace project_panels_test {

namespace {

// Desktop services that keep every alert and answer each with the next button of the list, or
// its first button.
class RecordingServices : public CDV_HeadlessDesktopServices
{
public:
  // The return value is a zero-based button index, 0 for the first button and 1 for the second.
  // The request is stored before an answer is picked, so the size of m_alerts is the number of
  // alerts shown since the last clear.
  int MessageBox(const CDV_AlertRequest& request) override
  {
    m_alerts.push_back(request);
    if (m_answers.empty())
      return 0;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  std::vector<CDV_AlertRequest> m_alerts;
  // Used up from the front, one per alert. An answer that no alert takes stays queued for the next
  // one, so tests assign the whole list instead of appending.
  std::deque<int> m_answers;
};

// Gives each test its own home, configuration and project directories and a workspace without
// projects. The desktop services, panel factory, job window delay and preferences are shared by
// the process, so what SetUp changes there TearDown must change back.
class ProjectPanelsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    SetDesktopServices(&m_services);
    SetWorkspaceJobWindowDelay(60000);
    // Each panel is a new object, but all of them work on the one script in m_panel, so requests
    // pile up across panels in the order they ran. The lambda captures this and must not outlive
    // the fixture.
    m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panel); });
    // HOME already points into m_home here, because the members are constructed before SetUp runs.
    // Without this directory the panels would start in the home folder instead.
    std::filesystem::create_directories(Documents());
  }
  void TearDown() override
  {
    // TearDown runs before the fixture's members are destroyed, so the global links to
    // m_workspace, m_panel and m_services are cut while those objects still exist.
    SetFilePanelProjectFolder({});
    SetWorkspace(nullptr);
    SetFilePanelFactory(m_oldFactory);
    SetWorkspaceJobWindowDelay(300);
    SetDesktopServices(nullptr);
    ApplicationSettings().ApplyDefaults();
    CDV_PrefsManager::ResetAllForTesting();
  }

  std::string Documents() const { return m_home.File("Documents"); }

  // A new project with one square, changed, named as the new-project window names it.
  CDV_VrimDocument* NewProject()
  {
    // The page is built on the document, and the document is named and paged before the workspace
    // takes it. Tests use the returned pointer but never delete it.
    auto* document = new CDV_VrimDocument(m_workspace.GetDataList());
    document->AddPage(new CDV_VrimPage(document));
    CDV_String name;
    m_workspace.NextUntitledName(name);
    document->SetName(name.GetBuffer());
    m_workspace.TakeNewProject(document);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{0, 0, 10, 10}, 0.0, 0.0);
    // The bounds are derived from the paths, so they are computed after the rectangle has been
    // added.
    shape->RecomputeBoundsFromPaths();
    document->GetCurrentPage()->GetRoot()->AddChild(shape);
    m_workspace.SetDocumentModified(document, true);
    return document;
  }

  // The request of the last panel run.
  const CDV_FilePanelRequest& LastRequest() const { return m_panel.requests.back(); }

  // Declaration order matters: the four environment settings below read m_home, so it must be
  // constructed first. Members are destroyed in reverse, so the directory outlives the settings
  // that name it.
  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_data{"XDG_DATA_HOME", m_home.File("data")};
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
  // Kept apart from m_home, so a panel that starts in a project's folder cannot be confused with
  // one that fell back to the documents or home folder.
  vrimtest::TempDir m_dir;
  RecordingServices m_services;
  // LastRequest reads the back of its requests, so at least one panel must have run before that
  // call.
  vrimtest::PanelScript m_panel;
  CDV_FilePanelFactory m_oldFactory;
  // Declared last, so it is constructed after the environment points at the temporary directories
  // and destroyed before they go.
  CDV_VrimWorkspaceDialog5 m_workspace;
};

TEST_F(ProjectPanelsTest, SaveAsOfASavedProjectStartsInItsFolderWithItsName)
{
  NewProject();
  const std::string folder = m_dir.File("x");
  std::filesystem::create_directories(folder);
  // One queued answer serves one panel. The first SaveAs takes this path; the second finds none
  // left, which counts as cancelling, yet its request is still recorded.
  m_panel.answers.push_back(folder + "/a.jurn6");
  m_workspace.SaveAs();
  ASSERT_EQ(m_workspace.GetDocument()->m_pathFile.GetPathString(), folder + "/a.jurn6");
  m_workspace.SaveAs();  // cancelled
  ASSERT_EQ(m_panel.requests.size(), 2u);
  EXPECT_EQ(LastRequest().m_strFolder, folder);
  EXPECT_EQ(LastRequest().m_strName, "a.jurn6");
}

TEST_F(ProjectPanelsTest, AFreshProjectIsOfferedUnderItsOwnNameInTheDocumentsFolder)
{
  CDV_VrimDocument* document = NewProject();
  // The expected file names below build on this one: "Untitled-1" plus ".jurn6".
  ASSERT_STREQ(document->m_strName.GetBuffer(), "Untitled-1");
  // No answer is queued, so the panel is cancelled and the project stays without a file. That is
  // why the Save below has to ask as well.
  m_workspace.SaveAs();
  ASSERT_EQ(m_panel.requests.size(), 1u);
  EXPECT_EQ(LastRequest().m_strFolder, Documents());
  EXPECT_EQ(LastRequest().m_strName, "Untitled-1.jurn6");
  // Save of a never saved project asks the same way.
  m_workspace.Save();
  ASSERT_EQ(m_panel.requests.size(), 2u);
  EXPECT_EQ(LastRequest().m_strFolder, Documents());
  EXPECT_EQ(LastRequest().m_strName, "Untitled-1.jurn6");
  // Without a documents folder the home folder serves.
  std::filesystem::remove_all(Documents());
  m_workspace.SaveAs();
  EXPECT_EQ(LastRequest().m_strFolder, m_home.Str());
}

TEST_F(ProjectPanelsTest, OpenStartsInTheCurrentProjectsFolder)
{
  m_workspace.OnOpen();
  ASSERT_EQ(m_panel.requests.size(), 1u);
  EXPECT_EQ(LastRequest().m_strFolder, Documents());
  NewProject();
  m_panel.answers.push_back(m_dir.File("b.jurn6"));
  m_workspace.SaveAs();
  m_workspace.OnOpen();
  // Three panels: the first open, the save and the second open.
  ASSERT_EQ(m_panel.requests.size(), 3u);
  EXPECT_EQ(LastRequest().m_strFolder, m_dir.Str());
  // Open takes only the folder from the project; the name "b.jurn6" is not proposed.
  EXPECT_EQ(LastRequest().m_strName, "");
}

TEST_F(ProjectPanelsTest, TheExportPanelIsTitledExportAndOffersTheProjectsName)
{
  NewProject();
  m_workspace.ShowExportDialog(0);
  ASSERT_EQ(m_panel.requests.size(), 1u);
  EXPECT_TRUE(LastRequest().m_bHasTitle);
  EXPECT_EQ(LastRequest().m_strTitle, "Export");
  EXPECT_EQ(LastRequest().m_strName, "Untitled-1.svg");
  EXPECT_EQ(LastRequest().m_strFolder, Documents());
  ASSERT_FALSE(LastRequest().m_vFormats.empty());
  EXPECT_EQ(LastRequest().m_vFormats[0].m_vExtensions, std::vector<std::string>{"svg"});

  m_panel.answers.push_back(m_dir.File("sign.jurn6"));
  m_workspace.SaveAs();
  m_workspace.ShowExportDialog(0);
  // The project's extension is replaced, not added to: "sign.jurn6" gives "sign.svg", while the
  // unsaved "Untitled-1" simply gained ".svg".
  EXPECT_EQ(LastRequest().m_strName, "sign.svg");
  EXPECT_EQ(LastRequest().m_strFolder, m_dir.Str());
}

// Panels that other windows open (import, the save-cut folder, ...) start in the project's
// folder, else in the folder last used for their kind of file, else in the documents folder.
TEST_F(ProjectPanelsTest, OtherPanelsFollowTheProjectThenTheLastFolder)
{
  // The dialogs below are not given a workspace, so they can learn the project's folder only
  // through this global link. TearDown clears it again.
  SetWorkspace(&m_workspace);
  InstallFilePanelProjectFolder();
  const std::string last = m_dir.File("last");
  std::filesystem::create_directories(last);
  // Runs one open dialog with the given last folder and returns where its panel started. The
  // dialog is released through Destroy, and the result is a copy, so later requests do not change
  // it.
  auto run = [&](const std::string& lastFolder) {
    auto* params = new CDV_FileDialogParams;
    params->m_pathLastFolder = CDV_Path(lastFolder);
    auto* dialog = new CDV_FileOpenDialog;
    dialog->Show(params, nullptr, nullptr);
    dialog->Destroy();
    return LastRequest().m_strFolder;
  };
  EXPECT_EQ(run(""), Documents());
  EXPECT_EQ(run(last), last);
  // This folder was never created, so it is passed over and the documents folder serves.
  EXPECT_EQ(run(m_dir.File("vanished")), Documents());
  NewProject();
  EXPECT_EQ(run(last), last);  // never saved: no folder of its own
  const std::string folder = m_dir.File("project");
  std::filesystem::create_directories(folder);
  m_panel.answers.push_back(folder + "/p.jurn6");
  m_workspace.SaveAs();
  EXPECT_EQ(run(last), folder);
  // A folder the caller names comes first.
  auto* params = new CDV_FileDialogParams;
  // The project still has its own folder at this point, so the result shows that m_pathFolder wins
  // over the project too.
  params->m_pathFolder = CDV_Path(last);
  auto* dialog = new CDV_FolderChooseDialog;
  dialog->Show(params, nullptr, nullptr);
  dialog->Destroy();
  EXPECT_EQ(LastRequest().m_strFolder, last);
}

TEST_F(ProjectPanelsTest, AFileThatDoesNotOpenSaysWhy)
{
  std::string project =
      "<xml version=\"1.0\" encoding=\"UTF-8\">\n<quorvane version_major=\"6\" version_minor=\"1\">\n"
      "<vrim5_data mat_wu=\"12000\" mat_hu=\"12000\">\n<pages current=\"0\">\n<page id=\"1\" name=\"A\" >\n"
      "<objects>\n</objects>\n</page>\n</pages>\n</vrim5_data>\n</quorvane>\n</xml>\n";
  const struct
  {
    const char* name;
    // A std::string because the photo case holds zero bytes; its explicit length of 16 keeps the
    // text from ending at the first of them.
    std::string bytes;
    const char* message;
  } cases[] = {
      {"photo.jurn6", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "The file \"photo.jurn6\" could not be opened: it is not a project file (its content is not XML text)."},
      {"cut.jurn6", project.substr(0, project.find("<page ")),
       "The file \"cut.jurn6\" could not be opened: it is damaged at line 5, column 1 (no element found)."},
      {"gone.jurn6", "", "The file \"gone.jurn6\" does not exist."},
      {"drawing.jurn6", "<svg/>",
       "The file \"drawing.jurn6\" could not be opened: it is an XML file but not a project file (it has no "
       "\"quorvane\" element; its root element is \"svg\")."},
  };
  for (const auto& c : cases)
  {
    const std::string file = m_dir.File(c.name);
    // This case needs a path with no file behind it. Wrapping the name in a std::string makes the
    // comparison one of text, not of pointers.
    if (std::string(c.name) != "gone.jurn6")
    {
      ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes)) << c.name;
    }
    m_services.m_alerts.clear();
    EXPECT_FALSE(m_workspace.OpenProjectPath(CDV_Path(file), 0)) << c.name;
    ASSERT_EQ(m_services.m_alerts.size(), 1u) << c.name;
    EXPECT_EQ(m_services.m_alerts[0].title, "Vrim") << c.name;
    EXPECT_EQ(m_services.m_alerts[0].message, c.message) << c.name;
    // A failed open must leave no half-read document in the list, and the count stays 0 through
    // all the cases.
    EXPECT_EQ(m_workspace.GetDataList()->GetDocumentCount(), 0) << c.name;
  }
  // The same project with the program's version opens.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("good.jurn6"), project));
  m_services.m_alerts.clear();
  EXPECT_TRUE(m_workspace.OpenProjectPath(CDV_Path(m_dir.File("good.jurn6")), 0));
  EXPECT_TRUE(m_services.m_alerts.empty());
}

// A project a newer version wrote opens as far as this version reads it, with one word about it;
// saving it back to its file asks first, and Cancel leaves the file as it was.
TEST_F(ProjectPanelsTest, AProjectOfANewerVersionOpensWithAWordAndAsksBeforeItIsReplaced)
{
  // Format 9 lies above the 7 that the message gives as the limit, and the shape holds an element,
  // future_effect, that stands for content this version does not know.
  const std::string newer =
      "<xml version=\"1.0\" encoding=\"UTF-8\">\n<quorvane version_major=\"9\" version_minor=\"4\">\n"
      "<vrim5_data mat_wu=\"12000\" mat_hu=\"12000\">\n<pages current=\"0\">\n<page id=\"1\" name=\"A\" >\n"
      "<objects>\n<shape id=\"7\" name=\"kept\" >\n<future_effect depth=\"3\" />\n</shape>\n</objects>\n"
      "</page>\n</pages>\n</vrim5_data>\n</quorvane>\n</xml>\n";
  const std::string file = m_dir.File("newer.jurn6");
  ASSERT_TRUE(vrimtest::WriteBytes(file, newer));
  m_services.m_alerts.clear();
  ASSERT_TRUE(m_workspace.OpenProjectPath(CDV_Path(file), 0));
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].message,
            "\"newer.jurn6\" was saved by a newer version of Vrim (project format 9; this version reads formats up to "
            "7). Parts of it may not show here.");
  CDV_VrimDocument* document = m_workspace.GetDocument();
  ASSERT_NE(document, nullptr);
  // The unknown element inside the shape does not cost the shape itself: it arrives with its name.
  ASSERT_EQ(document->GetCurrentPage()->GetRoot()->GetChildCount(), 1);
  EXPECT_STREQ(document->GetCurrentPage()->GetRoot()->GetChild(0)->m_strName.GetBuffer(), "kept");

  // Save: the question; Cancel (the second button) keeps the file untouched.
  m_services.m_alerts.clear();
  m_services.m_answers = {1};
  EXPECT_FALSE(m_workspace.Save());
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].message,
            "\"newer.jurn6\" was saved by a newer version of Vrim. Saving it here keeps only what this version could "
            "read: the rest of the file would be lost. Replace the file?");
  // Comparing the whole content shows that the cancelled save did not rewrite a single byte.
  EXPECT_EQ(vrimtest::ReadBytes(file), newer);
  // Save again, OK: the file is written in this version's format, and later saves ask nothing.
  m_services.m_alerts.clear();
  m_services.m_answers = {0};
  EXPECT_TRUE(m_workspace.Save());
  EXPECT_EQ(m_services.m_alerts.size(), 1u);
  // The written format is 6, although formats up to 7 can be read.
  EXPECT_NE(vrimtest::ReadBytes(file).find("version_major=\"6\""), std::string::npos);
  m_services.m_alerts.clear();
  // The file no longer carries the newer format, so the question is not repeated.
  EXPECT_TRUE(m_workspace.Save());
  EXPECT_TRUE(m_services.m_alerts.empty());
}

}  // namespace

}  // namespace project_panels_test

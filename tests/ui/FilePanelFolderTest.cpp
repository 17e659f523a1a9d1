// The folder a file panel starts in: chosen from the parameters, the current project and the
// user's folders, and shown by the QFileDialog panel with the proposed name inside it.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtWidgets/QFileDialog>

#include <filesystem>
#include <string>

#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/native/CDVNS_FileDialog.h"

namespace file_panel_folder_test {

namespace {

class FilePanelFolder : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::filesystem::create_directories(m_home.File("Documents"));
    for (const char* name : {"project", "last", "named"})
      std::filesystem::create_directories(m_dir.File(name));
  }
  void TearDown() override { SetFilePanelProjectFolder({}); }

  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::TempDir m_dir;
};

TEST_F(FilePanelFolder, TheFirstExistingFolderOfTheOrderWins)
{
  CDV_FileDialogParams params;
  params.m_pathLastFolder = CDV_Path(m_dir.File("last"));
  // Without a project: the last-used folder, else the documents folder, else home.
  EXPECT_EQ(ChooseFilePanelFolder(&params), m_dir.File("last"));
  EXPECT_EQ(ChooseFilePanelFolder(nullptr), m_home.File("Documents"));
  std::filesystem::remove_all(m_home.File("Documents"));
  EXPECT_EQ(ChooseFilePanelFolder(nullptr), m_home.Str());

  // The project's folder comes before the last-used one.
  std::string project = m_dir.File("project");
  SetFilePanelProjectFolder([&] { return project; });
  EXPECT_EQ(ChooseFilePanelFolder(&params), m_dir.File("project"));
  project = m_dir.File("no such folder");
  EXPECT_EQ(ChooseFilePanelFolder(&params), m_dir.File("last"));
  project = m_dir.File("project");

  // A default name given as a path names its folder, and the parameters' folder comes first.
  params.m_nFlags |= kDV_FileDialogDefaultName;
  params.m_strDefaultName = (m_dir.File("named") + "/drawing.svg").c_str();
  EXPECT_EQ(ChooseFilePanelFolder(&params), m_dir.File("named"));
  params.m_strDefaultName = "drawing.svg";
  EXPECT_EQ(ChooseFilePanelFolder(&params), m_dir.File("project"));
  params.m_pathFolder = CDV_Path(m_dir.File("last"));
  EXPECT_EQ(ChooseFilePanelFolder(&params), m_dir.File("last"));
}

TEST_F(FilePanelFolder, TheQtPanelOpensTheFolderWithTheNameInIt)
{
  CDV_FilePanelRequest request;
  request.m_Kind = CDV_FilePanelKind::Save;
  request.m_strFolder = m_dir.File("project");
  request.m_strName = "Untitled-1.jurn6";
  CDV_FilePanelFormat format;
  format.m_strDescription = "Project";
  format.m_vExtensions = {"jurn6"};
  request.m_vFormats.push_back(format);
  QFileDialog dialog;
  CDVNS_QtFilePanel::Configure(dialog, request);
  EXPECT_EQ(dialog.directory().absolutePath().toStdString(), m_dir.File("project"));
  EXPECT_EQ(CDVNS_QtFilePanel::NameFieldText(dialog).toStdString(), "Untitled-1.jurn6");
  ASSERT_EQ(dialog.selectedFiles().size(), 1);
  EXPECT_EQ(dialog.selectedFiles().front().toStdString(), m_dir.File("project") + "/Untitled-1.jurn6");
}

}  // namespace

}  // namespace file_panel_folder_test

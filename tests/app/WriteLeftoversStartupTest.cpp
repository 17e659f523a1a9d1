// A run killed in the middle of a save or an export leaves its temporary file beside the user's
// file; the next start-up removes it. The start-up looks in the folders the program wrote in
// lately (the list it keeps in the edition's preferences, written before each write begins) and
// in the recent projects' folders; a file that a running writer holds and every other program's
// file stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "DesignFixture.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "support/KilledWriter.h"
#include "support/TestSupport.h"

namespace write_leftovers_startup_test {

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder)
{
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

void Touch(const std::string& path)
{
  std::ofstream out(path, std::ios::binary);
  out << "someone's file";
}

class WriteLeftoversAtStartup : public apptest::DesignFixture
{
protected:
  void TearDown() override
  {
    // The next test keeps no list of this test's folders and no recent project of it.
    SetWriteFolderListFile("");
    CDV_VrimRecentProjects& recent = ApplicationSettings().m_RecentProjects;
    for (int64_t i = recent.GetEntryCount() - 1; i >= 0; --i)
      if (const CDV_Path* entry = recent.GetAt(i); entry && entry->GetPathString().rfind(m_Dir.Path().string(), 0) == 0)
        recent.RemoveAt(i);
    DesignFixture::TearDown();
  }
  vrimtest::TempDir m_Dir;
};

}  // namespace

TEST_F(WriteLeftoversAtStartup, TheNextStartRemovesWhatKilledWritesLeftAndNothingElse)
{
  CDV_VrimWorkspaceUI* workspace = Workspace();
  CDV_VrimAppFolders* folders = GetAppFolders(workspace);
  ASSERT_NE(folders, nullptr);
  const std::string list =
      folders->GetFolder(kDV_AppFolderPrefs).GetPathString() + "/" + CDV_VrimWorkspaceUI::kWriteFolderListName;
  // The start-up (the launch of the fixture) has begun the list of the folders written in.
  const fs::path exports = m_Dir.Path() / "exports";
  const fs::path projects = m_Dir.Path() / "projects";
  ASSERT_TRUE(fs::create_directories(exports));
  ASSERT_TRUE(fs::create_directories(projects));

  // An export killed while it wrote: its folder went on the list before the write began.
  const std::string killedExport = vrimtest::KilledWhileWriting((exports / "logo.svg").string());
  ASSERT_FALSE(killedExport.empty());
  std::ifstream written(list);
  std::string first;
  ASSERT_TRUE(std::getline(written, first));
  EXPECT_EQ(first, exports.string());
  // A save killed by a run that kept no list (an older one): the project is a recent one.
  SetWriteFolderListFile("");
  const std::string killedSave = vrimtest::KilledWhileWriting((projects / "sign.jurn7").string());
  ASSERT_FALSE(killedSave.empty());
  ApplicationSettings().m_RecentProjects.Add(CDV_Path((projects / "sign.jurn7").string().c_str()));
  // A writer of a running instance (this process) holds its file; other programs' files.
  CDV_FileReplacement running;
  ASSERT_TRUE(running.Begin((exports / "poster.pdf").string()));
  const std::string held = fs::path(running.GetTemporaryPath()).filename().string();
  for (const char* name : {".vrim-write-notes.txt", "poster.pdf.part", ".vrim-write-Ab12Cd"})
  {
    Touch((exports / name).string());
    Touch((projects / name).string());
  }

  // The next start-up.
  EXPECT_EQ(workspace->RemoveLeftoversOfKilledWrites(), 2);
  EXPECT_EQ(Names(exports),
            (std::set<std::string>{held, ".vrim-write-notes.txt", "poster.pdf.part", ".vrim-write-Ab12Cd"}));
  EXPECT_EQ(Names(projects), (std::set<std::string>{".vrim-write-notes.txt", "poster.pdf.part", ".vrim-write-Ab12Cd"}));
  running.Abort();
}

}  // namespace write_leftovers_startup_test

// A run killed in the middle of a save or an export leaves its temporary file beside the user's
// file; the next start-up removes it. The start-up looks in the folders the program wrote in
// lately (the list it keeps in the edition's preferences, written before each write begins) and
// in the recent projects' folders; a file that a running writer holds and every other program's
// file stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>
#include <set>
#include <string>

#include "DesignFixture.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "document/undo/CDV_UndoManager.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceJob.h"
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

// The program killed in the middle of each of its writes: a child of this program saves the
// project, exports it, writes its recovery copy and cuts it to a plot file, and is killed (SIGKILL)
// as each file's bytes are flushed, before the rename. Each kill leaves the temporary file beside
// its file; the next start-up leaves none of them, in none of the folders.
TEST_F(WriteLeftoversAtStartup, KillsDuringSaveExportRecoveryCopyAndCutLeaveNothingAfterTheNextStart)
{
  CDV_VrimWorkspaceUI* workspace = Workspace();
  CDV_VrimDocument* document = workspace->GetDocument();
  ASSERT_TRUE(document != nullptr && document->m_pUndoManager != nullptr);
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CDV_VrimObject* square = DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  ASSERT_NE(square, nullptr);
  const fs::path projects = m_Dir.Path() / "projects", exports = m_Dir.Path() / "exports",
                 plots = m_Dir.Path() / "plots";
  for (const fs::path& folder : {projects, exports, plots})
    ASSERT_TRUE(fs::create_directories(folder));

  // A change since the last recovery copy: the next copy is due.
  ASSERT_NE(DrawShape(kDV_ToolShapeCircle, 5, 2, 6, 3), nullptr);
  struct Kill
  {
    const char* what;
    fs::path folder;  // where its file goes
    std::function<void()> work;
    std::string left = {};  // the temporary file the kill left
  };
  std::vector<Kill> kills = {
      {"the save", projects,
       [&] { workspace->SaveProjectInBackground(CDV_Path((projects / "sign.jurn6").string().c_str()), 0); }},
      {"the export", exports, [&] { workspace->ExportGCode(CDV_Path((exports / "sign.gcode").string().c_str())); }},
      {"the recovery copy", document->m_pUndoManager->GetDocumentFolder().GetPathString(),
       [&] { workspace->UpdateRecoveryCopies(); }},
      {"the cut to a plot file", plots,
       [&] {
         CDV_VrimCutter* cutter = GetCurrentCutter();
         std::unique_ptr<CDV_VrimDevice> device(cutter ? cutter->CreateDevice() : nullptr);
         CDV_VrimCutterSettings* run = cutter ? cutter->GetCurrentSettings() : nullptr;
         if (!device || !run)
           return;
         const CDV_Path output((plots / "sign.plt").string().c_str());
         device->SetOutputFile(&output);
         CDV_VrimCutJobList jobs;
         auto* job = new CDV_VrimCutJob(0);
         job->m_vObjects.push_back(square);
         jobs.AddJob(job);
         run->m_pRunDocument = document;
         run->m_pRunJob = job;
         run->m_pRunJobList = &jobs;
         device->RunJob(run, nullptr);
       }},
  };
  for (Kill& kill : kills)
  {
    SCOPED_TRACE(kill.what);
    // In the child the job's wait serves nothing of the windows (no please-wait window within the
    // hour): only the work runs there, on the job's worker as in the program.
    kill.left = vrimtest::KilledAtItsFlush(
        [&kill] {
          SetWorkspaceJobWindowDelay(3600000);
          kill.work();
        },
        kill.folder.string());
    ASSERT_FALSE(kill.left.empty()) << kill.what << " came to no flush of a file of its own";
    // Killed with the file's bytes written and not yet in place.
    EXPECT_GT(fs::file_size(kill.left), 0u) << kill.left;
    for (const fs::directory_entry& entry : fs::directory_iterator(kill.folder))
      EXPECT_EQ(entry.path().filename().string().rfind("sign.", 0), std::string::npos) << entry.path();
  }

  // The next start-up.
  workspace->RemoveLeftoversOfKilledWrites();
  for (const Kill& kill : kills)
  {
    SCOPED_TRACE(kill.what);
    EXPECT_FALSE(fs::exists(kill.left)) << kill.left;
    const fs::path folder = fs::path(kill.left).parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().filename().string().rfind(".vrim-write-", 0), 0u) << entry.path();
  }
}

}  // namespace write_leftovers_startup_test

// File > Export to a place where no file can be made: for every export type the user is told the
// file's name and the reason, and nothing is left behind; to a good place the file is written
// and nothing is said.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_PrefsManager.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "ui/CDV_FileDialogPanels.h"

namespace export_failure_test {

namespace {

using namespace cmdtest;
namespace fs = std::filesystem;

// Every entry under the folder, sub-folders included.
std::set<std::string> EntriesUnder(const std::string& folder)
{
  std::set<std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    entries.insert(entry.path().string());
  return entries;
}

class ExportFailure : public CommandTest
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    CommandTest::SetUp();
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
    CDV_VrimDocument* document = AddDocument(1);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{1.0, 1.0, 3.0, 2.0});
    shape->RecomputeBoundsFromPaths();
    document->GetCurrentPage()->AddObject(shape, 0, nullptr);
    fs::create_directories(m_dir.File("out"));
  }
  void TearDown() override
  {
    SetFilePanelFactory(m_oldPanels);
    CommandTest::TearDown();
    ApplicationSettings().ApplyDefaults();
    CDV_PrefsManager::ResetAllForTesting();
  }

  // File > Export to the path, the type following its extension; the options window of the
  // type, if it has one, is confirmed with its OK.
  void ExportTo(const std::string& path)
  {
    m_panels.answers = {path};
    uitest::RunModal(
        [&] {
          m_Workspace.OnCommand(CodeOf("mExp"));
          return int64_t(0);
        },
        [] {
          if (uitest::ModalWindow() != nullptr)
            uitest::ClickOrFail("ok  ");
        });
    uitest::Flush();
  }

  // Each type exported over its old file "design.<type>" on the disk is refused with the
  // system's reason: the old file keeps its bytes and the folder holds the names it held.
  void ExpectEachTypeRefusedKeepingTheOldFile(vrimtest::ScopedFullFileSystem& disk, const std::string& reason)
  {
    const std::vector<std::string> names = disk.Names();
    for (const char* extension : kExtensions)
    {
      const std::string name = std::string("design.") + extension;
      SCOPED_TRACE(name);
      const size_t alerts = m_Alerts.GetAlerts().size();
      ExportTo(disk.File(name));
      ASSERT_EQ(m_Alerts.GetAlerts().size(), alerts + 1);
      EXPECT_EQ(m_Alerts.GetAlerts().back().title, "Export");
      EXPECT_EQ(m_Alerts.GetAlerts().back().message, "The file \"" + name + "\" could not be written: " + reason + ".");
      EXPECT_EQ(vrimtest::ReadBytes(disk.File(name)), "old");
      EXPECT_EQ(disk.Names(), names);
    }
  }

  static constexpr const char* kExtensions[] = {"svg", "bmp", "jpg", "png", "tif", "fcm", "pdf", "plt", "nc"};

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.File("config")};
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
};

TEST_F(ExportFailure, EveryTypeToAnUnwritablePlaceSaysWhyAndLeavesNothing)
{
  const std::string out = m_dir.File("out");
  // A folder where the file should be, and a file where its folder should be.
  fs::create_directories(out + "/taken");
  ASSERT_TRUE(vrimtest::WriteBytes(out + "/plain", "x"));
  const struct
  {
    std::string folder;  // of the exported file, in the out folder
    const char* reason;  // empty: the file is written
  } places[] = {
      {out, ""},
      {out + "/gone", "No such file or directory"},
      {out + "/plain", "Not a directory"},
  };
  for (const char* extension : kExtensions)
  {
    for (const auto& place : places)
    {
      const std::string name = std::string("design.") + extension;
      const std::string path = place.folder + "/" + name;
      SCOPED_TRACE(path);
      const std::set<std::string> before = EntriesUnder(out);
      const size_t alerts = m_Alerts.GetAlerts().size();
      ExportTo(path);
      const std::vector<CDV_AlertRequest>& shown = m_Alerts.GetAlerts();
      if (place.reason[0] == '\0')
      {
        EXPECT_EQ(shown.size(), alerts);
        ASSERT_TRUE(fs::is_regular_file(path));
        EXPECT_GT(fs::file_size(path), 0u);
        continue;
      }
      ASSERT_EQ(shown.size(), alerts + 1);
      EXPECT_EQ(shown.back().title, "Export");
      EXPECT_EQ(shown.back().message, "The file \"" + name + "\" could not be written: " + place.reason + ".");
      EXPECT_EQ(EntriesUnder(out), before);
    }
    // The name of a folder: the folder stays as it was, with nothing beside it.
    const std::string taken = out + "/taken/design." + extension;
    fs::create_directories(taken);
    const std::set<std::string> before = EntriesUnder(out);
    const size_t alerts = m_Alerts.GetAlerts().size();
    ExportTo(taken);
    ASSERT_EQ(m_Alerts.GetAlerts().size(), alerts + 1) << taken;
    EXPECT_EQ(m_Alerts.GetAlerts().back().message,
              std::string("The file \"design.") + extension + "\" could not be written: Is a directory.");
    EXPECT_EQ(EntriesUnder(out), before) << taken;
    EXPECT_TRUE(fs::is_empty(taken)) << taken;
  }
}

// A disk that fills while the file is written: every type says so with the system's own reason
// at once, the file that was there keeps its bytes and no temporary file stays beside it.
TEST_F(ExportFailure, EveryTypeOnAFullDiskSaysSoAndKeepsTheOldFile)
{
  vrimtest::ScopedFullFileSystem disk(512 * 1024);
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  for (const char* extension : kExtensions)
    ASSERT_TRUE(vrimtest::WriteBytes(disk.File(std::string("design.") + extension), "old"));
  ASSERT_TRUE(disk.FillLeaving(0));
  ExpectEachTypeRefusedKeepingTheOldFile(disk, "No space left on device");
}

// An old file that may not be replaced (made immutable): every type says so with the system's
// reason, the file keeps its bytes and no temporary file stays beside it.
TEST_F(ExportFailure, EveryTypeOverAnImmutableFileSaysSoAndKeepsIt)
{
  vrimtest::ScopedFullFileSystem disk(4 * 1024 * 1024);
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  std::vector<int> immutable;
  for (const char* extension : kExtensions)
  {
    const std::string file = disk.File(std::string("design.") + extension);
    ASSERT_TRUE(vrimtest::WriteBytes(file, "old"));
    const int fd = open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 || (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags)) != 0)
    {
      close(fd);
      GTEST_SKIP() << "the file system takes no immutable flag here";
    }
    immutable.push_back(fd);
  }
  // The flags come off again at the end, for the folder to go.
  struct Release
  {
    std::vector<int>& fds;
    ~Release()
    {
      for (int fd : fds)
      {
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        {
          flags &= ~FS_IMMUTABLE_FL;
          ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        close(fd);
      }
    }
  } release{immutable};
  ExpectEachTypeRefusedKeepingTheOldFile(disk, "Operation not permitted");
}

}  // namespace

}  // namespace export_failure_test

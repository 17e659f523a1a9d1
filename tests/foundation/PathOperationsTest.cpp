/*
 * Runs the path class against real files in a temporary tree: moving, renaming, linking, copying,
 * trashing and looking up the standard folders. The fixture points HOME and the XDG variables into
 * that tree before a test body starts, so the folder lookups and the trash resolve to places the
 * test can inspect. Tests put their files under its work folder and check three things after a
 * call: the result, the path the object now holds and the bytes on disk. Failing calls are checked
 * as closely as successful ones, because callers depend on what stays unchanged.
 */
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace path_operations_test {

namespace fs = std::filesystem;

namespace {

class PathOperationsTest : public ::testing::Test
{
protected:
  // The variables are built from m_dir, which works because m_dir is declared before them and so
  // is constructed first. Moving it below them in the class would use it before it exists.
  PathOperationsTest()
      : m_home("HOME", m_dir.File("home")),
        m_data("XDG_DATA_HOME", m_dir.File("data")),
        m_config("XDG_CONFIG_HOME", m_dir.File("config")),
        m_cache("XDG_CACHE_HOME", m_dir.File("cache"))
  {
    // Only the home and work folders are made. The data, config and cache folders are left
    // missing, so a test can tell when the code under test creates them.
    fs::create_directories(m_dir.File("home"));
    fs::create_directories(m_dir.File("work"));
  }

  std::string Work(const std::string& name) const { return m_dir.File("work/" + name); }

  // Members are destroyed in reverse order, so the variables end before the folder they point
  // into.
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_home;
  vrimtest::ScopedEnv m_data;
  vrimtest::ScopedEnv m_config;
  vrimtest::ScopedEnv m_cache;
};

TEST_F(PathOperationsTest, MoveToFolderWithoutReplaceKeepsTheExistingFile)
{
  fs::create_directories(Work("dest"));
  ASSERT_TRUE(vrimtest::WriteBytes(Work("a.txt"), "new"));
  ASSERT_TRUE(vrimtest::WriteBytes(Work("dest/a.txt"), "old"));
  CDV_Path file(Work("a.txt"));
  // The second argument 0 forbids replacing. The refused move must leave the source, the existing
  // target and the path held by the object as they were.
  EXPECT_FALSE(file.MoveTo(CDV_Path(Work("dest")), 0));
  EXPECT_EQ(file.GetPathString(), Work("a.txt"));
  EXPECT_EQ(vrimtest::ReadBytes(Work("dest/a.txt")), "old");
  // After a successful move the object names the new place, so it can be used for the next move
  // without setting it again.
  EXPECT_TRUE(file.MoveTo(CDV_Path(Work("dest")), 1));
  EXPECT_EQ(file.GetPathString(), Work("dest/a.txt"));
  EXPECT_EQ(vrimtest::ReadBytes(Work("dest/a.txt")), "new");
  EXPECT_FALSE(fs::exists(Work("a.txt")));
  // A target that is no folder is the new path.
  EXPECT_TRUE(file.MoveTo(CDV_Path(Work("b.txt")), 0));
  EXPECT_EQ(vrimtest::ReadBytes(Work("b.txt")), "new");
}

TEST_F(PathOperationsTest, MoveBetweenFileSystemsCopiesAndRemoves)
{
  // A rename cannot cross file systems, so the move has to copy and then delete. That branch is
  // reached only if the two folders report different device numbers; otherwise the test is
  // skipped.
  struct stat shm, work;
  if (stat("/dev/shm", &shm) != 0 || stat(Work("").c_str(), &work) != 0 ||
      shm.st_dev == work.st_dev || access("/dev/shm", W_OK) != 0)
    GTEST_SKIP() << "no second file system to move from";
  // The process id keeps runs that happen at the same time out of each other's folder.
  std::string folder = "/dev/shm/vrim-move-" + std::to_string(getpid());
  fs::create_directories(folder + "/sub");
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/sub/f.txt", "inner"));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/file.txt", "outer"));
  CDV_Path file(folder + "/file.txt");
  // The target is an existing folder, so the file keeps its own name inside it.
  ASSERT_TRUE(file.MoveTo(CDV_Path(Work("")), 0));
  EXPECT_EQ(file.GetPathString(), Work("file.txt"));
  EXPECT_EQ(vrimtest::ReadBytes(Work("file.txt")), "outer");
  EXPECT_FALSE(fs::exists(folder + "/file.txt"));
  // A folder has to be copied with everything in it before the source goes, which is why the inner
  // file is checked as well.
  CDV_Path sub(folder + "/sub");
  ASSERT_TRUE(sub.MoveTo(CDV_Path(Work("")), 0));
  EXPECT_EQ(vrimtest::ReadBytes(Work("sub/f.txt")), "inner");
  EXPECT_FALSE(fs::exists(folder + "/sub"));
  // This folder lies outside the fixture's temporary tree, so it has to be removed by hand.
  fs::remove_all(folder);
}

TEST_F(PathOperationsTest, RenameFollowsTheNewNameAndRefusesExistingOnes)
{
  ASSERT_TRUE(vrimtest::WriteBytes(Work("a.txt"), "a"));
  ASSERT_TRUE(vrimtest::WriteBytes(Work("taken.txt"), "t"));
  CDV_Path file(Work("a.txt"));
  // A rename never overwrites here, and a name that contains a step to another folder is refused
  // too. Neither attempt changes the object, so the last rename still starts from a.txt.
  EXPECT_FALSE(file.Rename("taken.txt"));
  EXPECT_FALSE(file.Rename("../up.txt"));
  EXPECT_EQ(vrimtest::ReadBytes(Work("taken.txt")), "t");
  EXPECT_TRUE(file.Rename("b.txt"));
  EXPECT_EQ(file.GetPathString(), Work("b.txt"));
  EXPECT_EQ(vrimtest::ReadBytes(Work("b.txt")), "a");
}

TEST_F(PathOperationsTest, ShortcutsAreSymbolicLinks)
{
  fs::create_directories(Work("target"));
  CDV_Path target(Work("target"));
  CDV_Path shortcut(Work("short"));
  EXPECT_FALSE(shortcut.IsShortcut());
  // The first argument is what the link points to, the second is where the link is made.
  ASSERT_TRUE(CDV_Path::CreateShortcut(target, shortcut));
  EXPECT_TRUE(shortcut.IsShortcut());
  EXPECT_FALSE(target.IsShortcut());
  CDV_Path resolved;
  ASSERT_TRUE(shortcut.ResolveShortcut(resolved));
  EXPECT_EQ(resolved.GetPathString(), Work("target"));
  // The place is now taken by the first link, and an existing link is not replaced.
  EXPECT_FALSE(CDV_Path::CreateShortcut(target, shortcut));
}

TEST_F(PathOperationsTest, MoveToTrashWritesTheRecord)
{
  ASSERT_TRUE(vrimtest::WriteBytes(Work("my file.txt"), "bytes"));
  CDV_Path file(Work("my file.txt"));
  ASSERT_TRUE(file.MoveToTrash());
  EXPECT_FALSE(fs::exists(Work("my file.txt")));
  // The trash lies under XDG_DATA_HOME and keeps an item in two parts: its bytes in files and a
  // record of the same name plus .trashinfo in info.
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("data/Trash/files/my file.txt")), "bytes");
  std::string info = vrimtest::ReadBytes(m_dir.File("data/Trash/info/my file.txt.trashinfo"));
  // The original path is percent-encoded in the record, so the space becomes %20 while the slashes
  // stay.
  std::string encoded = Work("my%20file.txt");
  // Calling rfind with position 0 can match only at the start, so this tests a prefix without
  // searching the rest of the text.
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + encoded + "\nDeletionDate=", 0), 0u) << info;
  // The deletion time is not known in advance, so only its length is checked: the pattern stands
  // for 19 characters followed by a line break, with nothing after it.
  EXPECT_EQ(info.size(), std::string("[Trash Info]\nPath=\nDeletionDate=YYYY-MM-DDThh:mm:ss\n").size() + encoded.size());

  // A second item of the same name gets its own name in the trash.
  ASSERT_TRUE(vrimtest::WriteBytes(Work("my file.txt"), "second"));
  // The object still holds the original path after the first call, so once the file is written
  // again the same object can be used. The number goes before the extension: "my file.txt" becomes
  // "my file.2.txt".
  ASSERT_TRUE(file.MoveToTrash());
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("data/Trash/files/my file.2.txt")), "second");
  EXPECT_TRUE(fs::exists(m_dir.File("data/Trash/info/my file.2.txt.trashinfo")));
  EXPECT_FALSE(CDV_Path(Work("gone")).MoveToTrash());
}

TEST_F(PathOperationsTest, SpecialFolders)
{
  CDV_Path path;
  // In the user domain application support is XDG_DATA_HOME. The lookup also creates that folder,
  // which did not exist before.
  ASSERT_TRUE(path.SetInSpecialFolder("name", kDV_FolderApplicationSupport, kDV_UserDomain));
  EXPECT_EQ(path.GetPathString(), m_dir.File("data") + "/name");
  EXPECT_TRUE(fs::is_directory(m_dir.File("data")));
  // The domain selects the base folder: local leads to /usr/local/share and system preferences to
  // /etc, without regard to the XDG variables.
  ASSERT_TRUE(path.SetInSpecialFolder("x", kDV_FolderApplicationSupport, kDV_LocalDomain));
  EXPECT_EQ(path.GetPathString(), "/usr/local/share/x");
  ASSERT_TRUE(path.SetInSpecialFolder("p", kDV_FolderPreferences, kDV_SystemDomain));
  EXPECT_EQ(path.GetPathString(), "/etc/p");
  ASSERT_TRUE(path.SetInSpecialFolder("f", kDV_FolderFonts, kDV_UserDomain));
  EXPECT_EQ(path.GetPathString(), m_dir.File("data") + "/fonts/f");
  ASSERT_TRUE(path.SetToSpecialFolder(kDV_FolderHome, kDV_UserDomain));
  EXPECT_EQ(path.GetPathString(), m_dir.File("home"));
  // A home folder exists only for a user, so the same folder number fails in the system domain.
  EXPECT_FALSE(path.SetToSpecialFolder(kDV_FolderHome, kDV_SystemDomain));
  // An unknown folder number fails and leaves a status other than 0 for the caller to read.
  EXPECT_FALSE(path.SetInSpecialFolder("n", 99, kDV_UserDomain));
  EXPECT_NE(path.GetLastStatus(), 0);

  // The shared folder is the user's own unless set.
  ASSERT_TRUE(path.SetInSpecialFolder("s", kDV_FolderSharedUsers, kDV_LocalDomain));
  EXPECT_EQ(path.GetPathString(), m_dir.File("data") + "/vrim/Shared/s");
  // The folder is set through a free function and not on path, so it stays in force for later
  // lookups until it is set again below.
  SetSharedUsersFolder(Work("shared"));
  ASSERT_TRUE(path.SetInSpecialFolder("s", kDV_FolderSharedUsers, kDV_LocalDomain));
  EXPECT_EQ(path.GetPathString(), Work("shared") + "/s");
  SetSharedUsersFolder("");

  std::string temp;
  // The temporary folder of the user domain must be the same private root that the rest of the
  // program uses.
  ASSERT_TRUE(GetPrivateTempRoot(temp));
  ASSERT_TRUE(path.SetInSpecialFolder("t", kDV_FolderTemporary, kDV_UserDomain));
  EXPECT_EQ(path.GetPathString(), temp + "/t");
}

TEST_F(PathOperationsTest, DesktopFromUserDirs)
{
  CDV_Path path;
  // No user-dirs.dirs file exists yet, so the desktop falls back to the Desktop folder under HOME.
  ASSERT_TRUE(path.SetOnDesktop("VRIMLog.txt"));
  EXPECT_EQ(path.GetPathString(), m_dir.File("home") + "/Desktop/VRIMLog.txt");
  // The file is written after the first lookup, and the next one must already see it. $HOME is
  // replaced by the variable's value, the comment line is skipped and the slash at the end of
  // /srv/docs/ is dropped.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("config/user-dirs.dirs"),
                                   "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                   "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n"));
  ASSERT_TRUE(path.SetToDesktopFolder());
  EXPECT_EQ(path.GetPathString(), m_dir.File("home") + "/Schreibtisch");
  ASSERT_TRUE(path.SetInSpecialFolder("d", kDV_FolderDocuments, kDV_UserDomain));
  EXPECT_EQ(path.GetPathString(), "/srv/docs/d");
}

TEST_F(PathOperationsTest, CopyToKeepsAnExistingFileWithoutOverwrite)
{
  fs::create_directories(Work("dest"));
  ASSERT_TRUE(vrimtest::WriteBytes(Work("a.txt"), "source"));
  ASSERT_TRUE(vrimtest::WriteBytes(Work("dest/a.txt"), "target"));
  CDV_Path source(Work("a.txt"));
  CDV_Path copy;
  // A null name keeps the name of the source, which is taken in dest. The refused copy leaves the
  // output path empty, so it cannot be mistaken for a result.
  EXPECT_FALSE(source.CopyTo(CDV_Path(Work("dest")), nullptr, 0, &copy));
  EXPECT_EQ(vrimtest::ReadBytes(Work("dest/a.txt")), "target");
  EXPECT_TRUE(copy.IsEmpty());
  ASSERT_TRUE(source.CopyTo(CDV_Path(Work("dest")), "b.txt", 0, &copy));
  EXPECT_EQ(copy.GetPathString(), Work("dest/b.txt"));
  EXPECT_EQ(vrimtest::ReadBytes(Work("dest/b.txt")), "source");
  // With 1 the existing file is replaced. The output path may be left out when the caller does not
  // need it.
  ASSERT_TRUE(source.CopyTo(CDV_Path(Work("dest")), nullptr, 1));
  EXPECT_EQ(vrimtest::ReadBytes(Work("dest/a.txt")), "source");
  // Permission to overwrite does not extend to a name that leaves the target folder.
  EXPECT_FALSE(source.CopyTo(CDV_Path(Work("dest")), "../x.txt", 1));
  EXPECT_EQ(vrimtest::ReadBytes(Work("a.txt")), "source");
}

TEST_F(PathOperationsTest, FoldersTextsAndComparisons)
{
  CDV_Path folder(Work("new"));
  EXPECT_FALSE(folder.IsDirectory());
  EXPECT_TRUE(folder.CreateFolder());
  EXPECT_TRUE(folder.IsDirectory());
  // Creating a folder that is already there counts as success.
  EXPECT_TRUE(folder.CreateFolder());
  // Only the last level is created; missing parents make the call fail.
  EXPECT_FALSE(CDV_Path(Work("no/such/folder")).CreateFolder());

  CDV_Path file("/a/b/c.txt");
  CDV_Path parent;
  EXPECT_TRUE(file.GetFolder(parent));
  EXPECT_EQ(parent.GetPathString(), "/a/b");
  EXPECT_FALSE(CDV_Path("c.txt").GetFolder(parent));

  EXPECT_EQ(CDV_Path("/a/B").CompareNoCase(CDV_Path("/a/B")), 0);
  // Letter case counts in this comparison: "/a/B" and "/a/b" come out as different paths.
  EXPECT_NE(CDV_Path("/a/B").CompareNoCase(CDV_Path("/a/b")), 0);

  CDV_String text("x");
  EXPECT_TRUE(file.CopyPathString(text));
  EXPECT_STREQ(text.GetBuffer(), "/a/b/c.txt");
  // An empty path fails and also clears the text, so the earlier value is not left behind.
  EXPECT_FALSE(CDV_Path().CopyPathString(text));
  EXPECT_STREQ(text.GetBuffer(), "");

  CDV_Path copy;
  file.CopyLocationTo(copy);
  EXPECT_TRUE(copy.IsEqual(file));

  std::vector<CDV_Path*> paths;
  AppendPathCopy(paths, file);
  DestroyPathVector(paths);
  EXPECT_TRUE(paths.empty());
  // The capacity is checked because clearing a vector alone would keep its storage;
  // DestroyPathVector gives that back as well.
  EXPECT_EQ(paths.capacity(), 0u);
}

TEST_F(PathOperationsTest, OutputStreamWritesInTheClassicLocale)
{
  // Under a locale with a decimal comma a plain stream could write 1.5 as "1,5" and group the
  // digits of 1000. The opened stream must ignore the global locale, or files would differ from
  // one user to the next.
  vrimtest::ScopedCommaLocale comma;
  CDV_Path file(Work("out.txt"));
  std::ofstream stream;
  ASSERT_TRUE(file.OpenOutputStream(stream));
  stream << 1.5 << ' ' << 1000;
  // The stream is closed before reading because its text may still be in the buffer.
  stream.close();
  EXPECT_EQ(vrimtest::ReadBytes(Work("out.txt")), "1.5 1000");
  std::ofstream bad;
  // Opening for output creates a file but no missing folder.
  EXPECT_FALSE(CDV_Path(Work("missing/out.txt")).OpenOutputStream(bad));
}

TEST_F(PathOperationsTest, AppFolderIsTheExecutablesFolder)
{
  CDV_Path path;
  ASSERT_TRUE(path.SetInAppFolder("file"));
  char self[4096];
  // readlink does not add a terminating zero. One byte is held back for it here, and it is written
  // at position n once the call is known to have succeeded.
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(n, 0);
  self[n] = 0;
  EXPECT_EQ(path.GetPathString(), fs::path(self).parent_path().string() + "/file");
}

}  // namespace

}  // namespace path_operations_test

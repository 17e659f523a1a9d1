// The temporary files of writes cut short by a kill: a write's temporary file carries the writer's
// process number and stays locked while it is written; a later run removes those whose lock is
// free, and leaves every other file, a file a writer still holds, and what is no plain file of
// this user. The folders written in are kept in a list a later run reads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/CDV_FileReplacement.h"
#include "support/KilledWriter.h"
#include "support/TestSupport.h"

namespace write_leftovers_test {

namespace {

namespace fs = std::filesystem;
using vrimtest::KilledWhileWriting;

void Touch(const std::string& path, const std::string& text = "half a file")
{
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The names of the folder's entries.
std::set<std::string> Names(const fs::path& folder)
{
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

TEST(WriteLeftovers, AKilledWritersFileGoesEverythingElseStays)
{
  vrimtest::TempDir dir;
  const fs::path folder = dir.Path();
  Touch(dir.File("design.jurn7"), "the user's project");
  const std::string killed = KilledWhileWriting(dir.File("design.jurn7"));
  ASSERT_FALSE(killed.empty());
  // A writer that still runs (this process) holds its file.
  CDV_FileReplacement running;
  ASSERT_TRUE(running.Begin(dir.File("export.svg")));
  const std::string held = fs::path(running.GetTemporaryPath()).filename().string();
  // Files that only look like ours, a link and a folder of the name, and other programs' files.
  const std::vector<std::string> others = {
      ".vrim-write-Ab12Cd",       // no process number
      ".vrim-write-notes.txt",    // not a temporary file's name
      ".vrim-write-123-abcdefg",  // seven letters
      ".vrim-write-0123-abcdef",  // no process number starts with 0
      ".vrim-write-123-abc.ef",   // a dot among the letters
      "report.pdf.part",          // another program's
      "vrim-write-123-abcdef",    // no dot
  };
  for (const std::string& name : others)
    Touch(dir.File(name));
  ASSERT_EQ(symlink((folder / "design.jurn7").c_str(), dir.File(".vrim-write-77-linked").c_str()), 0);
  ASSERT_TRUE(fs::create_directory(folder / ".vrim-write-78-folder"));
  // A file of the name that another user owns (where this user may give one away).
  const std::string foreign = dir.File(".vrim-write-79-theirs");
  Touch(foreign);
  const bool foreignMade = getuid() == 0 && chown(foreign.c_str(), 65534, 65534) == 0;

  EXPECT_EQ(RemoveWriteLeftovers(folder.string()), 1);
  std::set<std::string> expected(others.begin(), others.end());
  expected.insert({"design.jurn7", held, ".vrim-write-77-linked", ".vrim-write-78-folder", ".vrim-write-79-theirs"});
  EXPECT_EQ(Names(folder), expected);
  EXPECT_EQ(std::ifstream(dir.File("design.jurn7")).rdbuf() != nullptr, true);
  if (!foreignMade)
    GTEST_LOG_(INFO) << "another user's file could not be made here: it stayed as this user's file";

  // Once the running writer is done, its file is the target and nothing is left.
  ASSERT_TRUE(running.Commit(true));
  EXPECT_EQ(RemoveWriteLeftovers(folder.string()), 0);
  EXPECT_TRUE(fs::exists(folder / "export.svg"));
}

TEST(WriteLeftovers, AFolderWithManyEntriesIsLookedAtOnlySoFar)
{
  vrimtest::TempDir dir;
  for (int i = 0; i < 50; ++i)
    Touch(dir.File("file" + std::to_string(i)));
  const std::string killed = KilledWhileWriting(dir.File("design.jurn7"));
  ASSERT_FALSE(killed.empty());
  // Fewer entries looked at than the folder holds: what lies beyond them may stay.
  const int early = RemoveWriteLeftovers(dir.Path().string(), 10);
  EXPECT_LE(early, 1);
  EXPECT_EQ(early + RemoveWriteLeftovers(dir.Path().string()), 1);
  EXPECT_FALSE(fs::exists(dir.Path() / killed));
  EXPECT_EQ(RemoveWriteLeftovers(dir.File("no such folder")), 0);
}

TEST(WriteLeftovers, TheFoldersWrittenInAreListedBeforeTheWriteBegins)
{
  vrimtest::TempDir dir;
  const std::string list = dir.File("WriteFolders.txt");
  ASSERT_TRUE(fs::create_directory(dir.Path() / "a"));
  ASSERT_TRUE(fs::create_directory(dir.Path() / "b"));
  SetWriteFolderListFile(list);
  // The list is on the disk when a writer is killed in the middle of its write.
  ASSERT_FALSE(KilledWhileWriting(dir.File("a/one.jurn7")).empty());
  {
    CDV_FileReplacement file;
    ASSERT_TRUE(file.Begin(dir.File("b/two.pdf")));
    ASSERT_TRUE(file.Commit(true));
  }
  // The child's note of folder "a" went to the file; this process's note of "b" too.
  std::ifstream in(list);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{(dir.Path() / "b").string(), (dir.Path() / "a").string()}));
  // A later run reads the list.
  SetWriteFolderListFile(list);
  EXPECT_EQ(GetRecentWriteFolders(), lines);
  SetWriteFolderListFile("");
  EXPECT_TRUE(GetRecentWriteFolders().empty());
}

}  // namespace write_leftovers_test

// Writing zip archives of listed files.
#include "foundation/CDV_Zip.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace {

// Repeatable bytes; the seed varies the pattern.
std::string Bytes(size_t length, int seed)
{
  std::string out(length, '\0');
  for (size_t i = 0; i < length; ++i)
    out[i] = static_cast<char>((i * seed + i / 7) & 0xFF);
  return out;
}

TEST(ZipWriteTest, FilesUnderTheirBareNamesInListOrderByteExact)
{
  vrimtest::TempDir dir;
  // 70000 bytes exceed 64 KiB, so the file does not fit a buffer of that size.
  const std::string first = Bytes(70000, 13);
  const std::string second = "plain text\n";
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("inner/zeta.svg"), first));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("alpha.txt"), second));
  std::vector<CDV_Path*> files;
  // Listed against alphabetical order, so sorting would show; the folder "inner" must not appear
  // in the stored name.
  AppendPathCopy(files, CDV_Path(dir.File("inner/zeta.svg")));
  AppendPathCopy(files, CDV_Path(dir.File("alpha.txt")));
  const CDV_Path archive(dir.File("upload.zip"));
  // These bytes are no zip archive, so the listing below works only if the file was really
  // replaced.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("upload.zip"), "old"));
  ASSERT_TRUE(ZipFiles(files, archive));

  CDV_ZipFileList list;
  ASSERT_TRUE(ZipListFiles(archive, list));
  ASSERT_EQ(list.GetCount(), 2u);
  ASSERT_EQ(list.GetNameCount(), 2u);
  EXPECT_STREQ(list.GetName(0)->GetBuffer(), "zeta.svg");
  EXPECT_STREQ(list.GetName(1)->GetBuffer(), "alpha.txt");

  // Writing this file creates the folder "out", which extraction needs to exist.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("out/.keep"), ""));
  ASSERT_TRUE(ZipExtractAll(archive, CDV_Path(dir.File("out")), 0));
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("out/zeta.svg")), first);
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("out/alpha.txt")), second);
  // The vector holds bare pointers and does not free them itself.
  DestroyPathVector(files);
}

TEST(ZipWriteTest, FailureLeavesTheOldArchiveAndNoTemporaryFile)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.txt"), "a"));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("upload.zip"), "old"));
  std::vector<CDV_Path*> files;
  AppendPathCopy(files, CDV_Path(dir.File("a.txt")));
  // The good file comes first, so the failure strikes after a valid entry of the list.
  AppendPathCopy(files, CDV_Path(dir.File("missing.txt")));
  EXPECT_FALSE(ZipFiles(files, CDV_Path(dir.File("upload.zip"))));
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("upload.zip")), "old");
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    entries += entry.is_regular_file() ? 1 : 0;
  // Just a.txt and the old upload.zip.
  EXPECT_EQ(entries, 2u);

  // An empty list is refused, and no empty archive is made.
  std::vector<CDV_Path*> none;
  EXPECT_FALSE(ZipFiles(none, CDV_Path(dir.File("empty.zip"))));
  EXPECT_FALSE(CDV_Path(dir.File("empty.zip")).FileExists());
  EXPECT_FALSE(ZipFiles(files, CDV_Path(dir.File("no/such/folder.zip"))));
  DestroyPathVector(files);
}

}  // namespace

/*
 * Checks listing, extraction, the single root folder and the CRC-32 against archives built
 * directly with minizip, so names and bytes are known exactly. The shared archive mixes ordinary
 * members with ones that extraction has to skip. A skipped member makes ZipExtractAll answer false
 * while the good ones are still written, so the tests look at the disk as well as at the result.
 * The target lies two levels down, which makes a member that climbs out land where the test can
 * see it.
 */
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_Zip.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace zip_test {

namespace fs = std::filesystem;

namespace {

// For a symlink member, `bytes` holds the path the link points to.
struct ZipMember
{
  std::string name;
  std::string bytes;
  bool symlink = false;
};

// Writes an archive with minizip's writer: one deflated member per entry, in order.
bool WriteZipFixture(const std::string& path, const std::vector<ZipMember>& members)
{
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr)
    return false;
  // Errors are collected instead of returned at once, because zipClose has to run on every path
  // after a successful open.
  bool ok = true;
  for (const ZipMember& member : members)
  {
    zip_fileinfo info{};
    // The upper 16 bits carry the Unix mode, which is what marks a member as a link or a regular
    // file.
    info.external_fa = (member.symlink ? (S_IFLNK | 0777u) : (S_IFREG | 0644u)) << 16;
    // The maker value (3 << 8) | 20 names Unix as host, without which readers need not take those
    // bits as a mode. Negative window bits give raw deflate data, as zip members need.
    int rc = zipOpenNewFileInZip4_64(zip, member.name.c_str(), &info, nullptr, 0, nullptr, 0,
                                     nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                     DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                     (3 << 8) | 20, 0, 0);
    ok = ok && rc == ZIP_OK;
    if (rc == ZIP_OK && !member.bytes.empty())
      ok = ok && zipWriteInFileInZip(zip, member.bytes.data(),
                                     static_cast<unsigned>(member.bytes.size())) == ZIP_OK;
    if (rc == ZIP_OK)
      ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Gives the same bytes at every call, so the extracted file can be compared with a fresh copy. The
// i / 7 term keeps the data from simply repeating every 256 bytes.
std::string BigMember()
{
  std::string bytes(40000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

// Four members are extracted: a/b.txt, c\d.txt, x/ and big.bin. The other five are skipped: a
// climb out, an absolute path, a 600-character name, a drive prefix and a link. The order matters
// to the size cap test, which needs a/b.txt before big.bin.
std::vector<ZipMember> FixtureMembers()
{
  return {
      {"a/b.txt", "alpha"},
      {"c\\d.txt", "delta"},
      {"../evil.txt", "evil"},
      {"/abs.txt", "absolute"},
      {"x/", ""},
      {"big.bin", BigMember()},
      {std::string(600, 'n'), "long"},
      {"C:drive.txt", "drive"},
      {"link", "/etc/passwd", true},
  };
}

// Each test gets its own archive and an empty target folder. The folder is made here because
// extraction refuses a missing one.
class ZipTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_archive = m_dir.File("fixture.zip");
    ASSERT_TRUE(WriteZipFixture(m_archive, FixtureMembers()));
    fs::create_directories(m_dir.File("work/out"));
    m_target = m_dir.File("work/out");
  }

  vrimtest::TempDir m_dir;
  std::string m_archive;
  std::string m_target;
};

TEST_F(ZipTest, ListsNamesInDirectoryOrderWithTheStatedCount)
{
  CDV_ZipFileList list;
  // A stale count that listing has to overwrite.
  list.m_nCount = 99;
  ASSERT_TRUE(ZipListFiles(CDV_Path(m_archive), list));
  std::vector<ZipMember> members = FixtureMembers();
  EXPECT_EQ(list.GetCount(), members.size());
  ASSERT_EQ(list.GetNameCount(), members.size());
  // Names come back as stored, with backslashes and "../" untouched; only extraction interprets
  // them.
  for (size_t i = 0; i < members.size(); ++i)
    EXPECT_STREQ(list.GetName(i)->GetBuffer(), members[i].name.c_str()) << i;
  EXPECT_EQ(list.GetName(members.size()), nullptr);

  CDV_ZipFileList missing;
  EXPECT_FALSE(ZipListEntries(CDV_Path(m_dir.File("none.zip")), missing));
  EXPECT_EQ(missing.GetCount(), 0u);
}

TEST_F(ZipTest, ExtractsOnlyInsideTheTargetAndReportsSkippedMembers)
{
  // The working directory belongs to the whole process, so extraction must not leave it changed.
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof(before)), nullptr);

  // False because of the five skipped members, although the other four are written.
  EXPECT_FALSE(ZipExtractAll(CDV_Path(m_archive), CDV_Path(m_target), 1));

  char after[4096];
  ASSERT_NE(getcwd(after, sizeof(after)), nullptr);
  EXPECT_STREQ(before, after);

  EXPECT_EQ(vrimtest::ReadBytes(m_target + "/a/b.txt"), "alpha");
  EXPECT_EQ(vrimtest::ReadBytes(m_target + "/c/d.txt"), "delta");
  EXPECT_TRUE(fs::is_directory(m_target + "/x"));
  EXPECT_EQ(vrimtest::ReadBytes(m_target + "/big.bin"), BigMember());
  // Nothing else inside the target, nothing beside it.
  std::vector<std::string> top;
  for (const auto& entry : fs::directory_iterator(m_target))
    top.push_back(entry.path().filename().string());
  // The iteration order of a directory is unspecified.
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{"a", "big.bin", "c", "x"}));
  EXPECT_FALSE(fs::exists(m_dir.File("work/evil.txt")));
  EXPECT_FALSE(fs::exists("/abs.txt"));
  std::vector<std::string> work;
  for (const auto& entry : fs::directory_iterator(m_dir.File("work")))
    work.push_back(entry.path().filename().string());
  EXPECT_EQ(work, (std::vector<std::string>{"out"}));
}

TEST_F(ZipTest, KeepsExistingFilesWithoutOverwriteAndReplacesThemWithIt)
{
  // The results are ignored here, since the skipped members make each call answer false anyway.
  ZipExtractAll(CDV_Path(m_archive), CDV_Path(m_target), 1);
  ASSERT_TRUE(vrimtest::WriteBytes(m_target + "/a/b.txt", "changed"));
  ZipExtractAll(CDV_Path(m_archive), CDV_Path(m_target), 0);
  EXPECT_EQ(vrimtest::ReadBytes(m_target + "/a/b.txt"), "changed");
  ZipExtractAll(CDV_Path(m_archive), CDV_Path(m_target), 1);
  EXPECT_EQ(vrimtest::ReadBytes(m_target + "/a/b.txt"), "alpha");
}

TEST_F(ZipTest, CleanArchiveExtractsWithTrue)
{
  std::string clean = m_dir.File("clean.zip");
  ASSERT_TRUE(WriteZipFixture(clean, {{"root/a.txt", "1"}, {"root/sub/b.txt", "22"}}));
  EXPECT_TRUE(ZipExtractAll(CDV_Path(clean), CDV_Path(m_target), 0));
  EXPECT_EQ(vrimtest::ReadBytes(m_target + "/root/sub/b.txt"), "22");
  // A missing target folder or archive extracts nothing.
  EXPECT_FALSE(ZipExtractAll(CDV_Path(clean), CDV_Path(m_dir.File("missing")), 1));
  EXPECT_FALSE(fs::exists(m_dir.File("missing")));
  EXPECT_FALSE(ZipExtractAll(CDV_Path(m_dir.File("none.zip")), CDV_Path(m_target), 1));
}

TEST_F(ZipTest, LinkInsideTheTargetIsNotFollowed)
{
  fs::create_directories(m_dir.File("elsewhere"));
  // By its name root/a.txt stays inside the target, but through this link it would be written to
  // the folder elsewhere.
  fs::create_directory_symlink(m_dir.File("elsewhere"), m_target + "/root");
  std::string clean = m_dir.File("clean.zip");
  ASSERT_TRUE(WriteZipFixture(clean, {{"root/a.txt", "1"}}));
  EXPECT_FALSE(ZipExtractAll(CDV_Path(clean), CDV_Path(m_target), 1));
  EXPECT_FALSE(fs::exists(m_dir.File("elsewhere/a.txt")));
}

TEST_F(ZipTest, SizeCapStopsTheExtraction)
{
  // With 1000 bytes allowed, the 40000 of big.bin go over the cap, while the small file extracted
  // earlier stays.
  EXPECT_FALSE(ZipExtractAll(CDV_Path(m_archive), CDV_Path(m_target), 1, 1000));
  EXPECT_FALSE(fs::exists(m_target + "/big.bin"));
  EXPECT_EQ(vrimtest::ReadBytes(m_target + "/a/b.txt"), "alpha");
  // No temporary file is left behind.
  for (const auto& entry : fs::directory_iterator(m_target))
    EXPECT_NE(entry.path().filename().string()[0], '.');
}

TEST(ZipRootFolder, SingleTopLevelFolder)
{
  struct Case
  {
    std::vector<const char*> names;
    bool expected;
    const char* root;
  };
  // Both slashes separate folders, and a bare folder entry such as "root/" counts as inside. A
  // file at the top level, a second folder or an empty list means no single root, and then the
  // output string must stay as it was.
  const Case cases[] = {
      {{"root/a", "root/b/c"}, true, "root"},
      {{"root/", "root\\b"}, true, "root"},
      {{"a", "root/b"}, false, ""},
      {{"root/a", "other/b"}, false, ""},
      {{}, false, ""},
  };
  for (const Case& c : cases)
  {
    CDV_ZipFileList list;
    for (const char* name : c.names)
      list.m_vNames.emplace_back(name);
    CDV_String root("unchanged");
    EXPECT_EQ(ZipGetSingleRootFolder(list, root), c.expected);
    EXPECT_STREQ(root.GetBuffer(), c.expected ? c.root : "unchanged");
  }
}

TEST(Crc32, StandardCheckValue)
{
  // The 7 shows whether the output was written: success replaces it, even with 0 for empty input,
  // and a refused null buffer leaves it alone.
  uint32_t value = 7;
  ASSERT_TRUE(ComputeCrc32("123456789", 9, &value));
  EXPECT_EQ(value, 0xCBF43926u);
  ASSERT_TRUE(ComputeCrc32("", 0, &value));
  EXPECT_EQ(value, 0u);
  value = 7;
  EXPECT_FALSE(ComputeCrc32(nullptr, 4, &value));
  EXPECT_EQ(value, 7u);
}

}  // namespace

}  // namespace zip_test

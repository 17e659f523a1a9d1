#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFileRegistry.h"
#include "foundation/CDV_TempFolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace temp_file_registry_test {

namespace {

namespace fs = std::filesystem;

// Working copies and thumbnails in two folders of the program's temporary folder, with the
// XDG folders pointed into a fresh temporary folder.
class TempFileRegistryTest : public ::testing::Test
{
protected:
  TempFileRegistryTest() : m_cache("XDG_CACHE_HOME", m_dir.File("cache"))
  {
    std::string folder;
    EXPECT_TRUE(GetProgramTempFolder(folder));
    m_assets = folder + "/Assets";
    for (const char* sub : {"/one", "/two"})
    {
      EXPECT_TRUE(vrimtest::WriteBytes(m_assets + sub + "/img_1_2.png", "image"));
      EXPECT_TRUE(vrimtest::WriteBytes(m_assets + sub + "/img_1_2_thumb.png", "thumb"));
    }
  }
  ~TempFileRegistryTest() override { RemoveProgramTempFolder(); }

  CDV_Path Image(const char* sub) const { return CDV_Path(m_assets + "/" + sub + "/img_1_2.png"); }
  CDV_Path Thumb(const char* sub) const
  {
    return CDV_Path(m_assets + "/" + sub + "/img_1_2_thumb.png");
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache;
  std::string m_assets;
  CDV_TempFileRegistry m_registry;
};

TEST_F(TempFileRegistryTest, LastReleaseDeletesBothFiles)
{
  m_registry.AddObjectFile(Image("one"), Thumb("one"));
  m_registry.AddObjectFile(Image("one"), Thumb("one"));
  EXPECT_EQ(m_registry.GetCount(Image("one")), 2);

  m_registry.ReleaseObjectFile(Image("one"));
  EXPECT_EQ(m_registry.GetCount(Image("one")), 1);
  EXPECT_TRUE(Image("one").FileExists());
  EXPECT_TRUE(Thumb("one").FileExists());

  m_registry.ReleaseObjectFile(Image("one"));
  EXPECT_EQ(m_registry.GetCount(Image("one")), 0);
  EXPECT_EQ(m_registry.GetEntryCount(), 0u);
  EXPECT_FALSE(Image("one").FileExists());
  EXPECT_FALSE(Thumb("one").FileExists());

  // Released once more: nothing is there any more, nothing happens.
  m_registry.ReleaseObjectFile(Image("one"));
  EXPECT_EQ(m_registry.GetEntryCount(), 0u);
}

TEST_F(TempFileRegistryTest, UnknownKeyDoesNothing)
{
  m_registry.AddObjectFile(Image("one"), Thumb("one"));
  m_registry.ReleaseObjectFile(Image("two"));
  m_registry.ReleaseObjectFile(CDV_Path(""));
  EXPECT_EQ(m_registry.GetCount(Image("one")), 1);
  EXPECT_TRUE(Image("two").FileExists());
  EXPECT_TRUE(Thumb("two").FileExists());
}

TEST_F(TempFileRegistryTest, SameNameInOtherFoldersKeepsItsOwnCount)
{
  m_registry.AddObjectFile(Image("one"), Thumb("one"));
  m_registry.AddObjectFile(Image("two"), Thumb("two"));
  EXPECT_EQ(m_registry.GetEntryCount(), 2u);

  m_registry.ReleaseObjectFile(Image("one"));
  EXPECT_FALSE(Image("one").FileExists());
  EXPECT_FALSE(Thumb("one").FileExists());
  EXPECT_TRUE(Image("two").FileExists());
  EXPECT_TRUE(Thumb("two").FileExists());
  EXPECT_EQ(m_registry.GetCount(Image("two")), 1);
}

TEST_F(TempFileRegistryTest, KeyIsTheNormalisedFullPath)
{
  m_registry.AddObjectFile(Image("one"), Thumb("one"));
  m_registry.AddObjectFile(CDV_Path(m_assets + "/two/../one/./img_1_2.png"), Thumb("one"));
  EXPECT_EQ(m_registry.GetCount(Image("one")), 2);
  EXPECT_EQ(m_registry.GetEntryCount(), 1u);
}

TEST_F(TempFileRegistryTest, MissingWorkingCopyIsNotRegistered)
{
  m_registry.AddObjectFile(CDV_Path(m_assets + "/one/missing.png"), Thumb("one"));
  m_registry.AddObjectFile(CDV_Path(""), CDV_Path(""));
  EXPECT_EQ(m_registry.GetEntryCount(), 0u);
}

TEST_F(TempFileRegistryTest, FilesOutsideTheTemporaryRootAreNeverDeleted)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("user/photo.png"), "mine"));
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("user/photo_thumb.png"), "mine"));
  CDV_Path photo(m_dir.File("user/photo.png"));
  m_registry.AddObjectFile(photo, CDV_Path(m_dir.File("user/photo_thumb.png")));
  m_registry.ReleaseObjectFile(photo);
  EXPECT_EQ(m_registry.GetEntryCount(), 0u);
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("user/photo.png")), "mine");
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("user/photo_thumb.png")), "mine");
}

TEST_F(TempFileRegistryTest, OneProcessWideRegistry)
{
  CDV_TempFileRegistry& global = CDV_TempFileRegistry::GetGlobal();
  EXPECT_EQ(&global, &CDV_TempFileRegistry::GetGlobal());
  global.AddObjectFile(Image("one"), Thumb("one"));
  EXPECT_EQ(global.GetCount(Image("one")), 1);
  global.ReleaseObjectFile(Image("one"));
  EXPECT_EQ(global.GetCount(Image("one")), 0);
  EXPECT_FALSE(Image("one").FileExists());
}

}  // namespace

}  // namespace temp_file_registry_test

/*
 * Reads resource files, picks localized HTML pages and finds the language bundle inside a
 * temporary resource folder. The fixture puts that folder in force for the whole process with no
 * language chosen, and withdraws both settings when a test ends. The tests add files and language
 * folders as they go, so each expectation depends on what the lines above it have already written.
 */
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace resource_files_test {

namespace {

class ResourceFiles : public ::testing::Test
{
protected:
  ResourceFiles()
  {
    SetResourceFolderPath(m_dir.Str());
    SetInterfaceLanguage(nullptr);
  }
  ~ResourceFiles() override
  {
    SetInterfaceLanguage(nullptr);
    SetResourceFolderPath("");
  }

  vrimtest::TempDir m_dir;
};

TEST_F(ResourceFiles, ReadsAWholeFileIntoTheBuffer)
{
  // The count of 8 covers six characters of markup, a zero byte and an x. Without it the
  // std::string would stop at the zero, and the read could not be shown to keep binary content.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("Hints/shape.svg"), std::string("<svg/>\0x", 8)));
  CDV_ByteBuffer buffer;
  // The buffer starts with three bytes of its own, so the read has to replace earlier content
  // instead of filling an empty buffer.
  buffer.m_pData = new uint8_t[3];
  buffer.m_nSize = 3;
  ASSERT_TRUE(ReadResourceFile("svg", "Hints/shape.svg", buffer));
  ASSERT_EQ(buffer.m_nSize, 8u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.m_pData), buffer.m_nSize),
            std::string("<svg/>\0x", 8));
  uint8_t* kept = buffer.m_pData;
  EXPECT_FALSE(LoadResourceFile("svg", "Hints/missing.svg", buffer));
  EXPECT_EQ(buffer.m_pData, kept);
  EXPECT_EQ(buffer.m_nSize, 8u);
  // This file really exists next to the resource folder, so the refusal below is due to the path
  // leaving the folder, not to a missing file.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.Path().parent_path().string() + "/outside.txt", "no"));
  EXPECT_FALSE(ReadResourceFile("txt", "../outside.txt", buffer));
  EXPECT_FALSE(ReadResourceFile("txt", "/etc/hostname", buffer));
  EXPECT_EQ(buffer.m_pData, kept);
  std::filesystem::remove(m_dir.Path().parent_path() / "outside.txt");

  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("empty.txt"), ""));
  ASSERT_TRUE(ReadResourceFile("txt", "empty.txt", buffer));
  // An empty file counts as a successful read with a null pointer, so callers must go by the
  // return value and not by m_pData.
  EXPECT_EQ(buffer.m_pData, nullptr);
  EXPECT_EQ(buffer.m_nSize, 0u);
  buffer.Free();
}

TEST_F(ResourceFiles, LocalizedHtmlPageFallsBackToThePlainName)
{
  std::filesystem::create_directories(m_dir.File("help"));
  CDV_Path folder(m_dir.File("help"));
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("help/help.html"), "en"));
  CDV_Path page;
  EXPECT_TRUE(ResolveLocalizedHtmlFile("help", folder, page, "de"));
  EXPECT_EQ(page.GetPathString(), m_dir.File("help/help.html"));
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("help/help_de.html"), "de"));
  EXPECT_TRUE(ResolveLocalizedHtmlFile("help", folder, page, "de"));
  EXPECT_EQ(page.GetPathString(), m_dir.File("help/help_de.html"));
  // The page for "EN" is the plain help.html even when a file with that suffix exists.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("help/help_EN.html"), "x"));
  EXPECT_TRUE(ResolveLocalizedHtmlFile("help", folder, page, "EN"));
  EXPECT_EQ(page.GetPathString(), m_dir.File("help/help.html"));
  // With no page at all the answer is false, but the path still names the plain file that was
  // tried.
  EXPECT_FALSE(ResolveLocalizedHtmlFile("other", folder, page, "de"));
  EXPECT_EQ(page.GetPathString(), m_dir.File("help/other.html"));

  // Without a language the one in force is used.
  std::filesystem::create_directories(m_dir.File("de.lproj"));
  ASSERT_TRUE(SetInterfaceLanguage("de"));
  EXPECT_TRUE(ResolveLocalizedHtmlFile("help", folder, page));
  EXPECT_EQ(page.GetPathString(), m_dir.File("help/help_de.html"));
}

TEST_F(ResourceFiles, ResourceBundleFollowsTheLanguage)
{
  // No language folder exists yet. The next call finds en.lproj without any reload, so an empty
  // answer must not be remembered.
  EXPECT_TRUE(GetResourceBundle().m_folder.empty());
  std::filesystem::create_directories(m_dir.File("en.lproj"));
  EXPECT_EQ(GetResourceBundle().m_folder, m_dir.File("en.lproj"));
  std::filesystem::create_directories(m_dir.File("fr.lproj"));
  ASSERT_TRUE(SetInterfaceLanguage("fr"));
  EXPECT_EQ(GetResourceBundle().m_folder, m_dir.File("fr.lproj"));
  ASSERT_TRUE(SetInterfaceLanguage(nullptr));
  EXPECT_EQ(GetResourceBundle().m_folder, m_dir.File("en.lproj"));
}

}  // namespace

}  // namespace resource_files_test

// Design packages handed to the window: a zip of one of the two known collections unpacks into
// that collection's folder among the downloaded designs; a member that would land outside it
// lands nowhere; any other zip is left alone.
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace design_package_test {

using namespace cmdtest;

namespace {

struct Member
{
  std::string name;
  std::string bytes;
};

bool WriteZip(const std::string& path, const std::vector<Member>& members)
{
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip)
    return false;
  bool ok = true;
  for (const Member& m : members)
  {
    zip_fileinfo info{};
    const int rc = zipOpenNewFileInZip64(zip, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0);
    ok = ok && rc == ZIP_OK;
    if (rc == ZIP_OK && !m.bytes.empty())
      ok = ok && zipWriteInFileInZip(zip, m.bytes.data(), static_cast<unsigned>(m.bytes.size())) == ZIP_OK;
    if (rc == ZIP_OK)
      ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

class DesignPackage : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    m_savedData = ApplicationSettings().m_UserDataFolder;
    ApplicationSettings().m_UserDataFolder = CDV_Path(m_Data.File("data"));
    ApplicationSettings().SetContentFolders(true);
    m_Downloads = m_Data.Path() / "data" / "Vandrel" / "Design Downloads";
  }
  void TearDown() override
  {
    ApplicationSettings().m_UserDataFolder = m_savedData;
    ApplicationSettings().SetContentFolders(false);
    CommandTest::TearDown();
  }

  // Every file below the data folder, relative to the downloads folder's parent.
  std::vector<std::string> Files()
  {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Data.Path()))
      if (entry.is_regular_file())
        files.push_back(std::filesystem::relative(entry.path(), m_Data.Path()).string());
    std::sort(files.begin(), files.end());
    return files;
  }

  vrimtest::TempDir m_Data;
  vrimtest::TempDir m_Zips;
  CDV_Path m_savedData;
  std::filesystem::path m_Downloads;
};

}  // namespace

TEST_F(DesignPackage, ACollectionsZipUnpacksIntoItsFolder)
{
  // Named after the first collection; two members at the top level: a folder named after the zip.
  const std::string zip = m_Zips.File("SVGCuts Flowers.ZIP");
  ASSERT_TRUE(WriteZip(zip, {{"rose.svg", "<svg/>"}, {"tulip.svg", "<svg/>"}}));
  EXPECT_TRUE(m_Workspace.ImportByExtension(CDV_Path(zip)));
  EXPECT_EQ(Files(), (std::vector<std::string>{"data/Vandrel/Design Downloads/SVGCuts/SVGCuts Flowers/rose.svg",
                                               "data/Vandrel/Design Downloads/SVGCuts/SVGCuts Flowers/tulip.svg"}));
  // Known by its first folder: one top folder of its own.
  const std::string other = m_Zips.File("pack.zip");
  ASSERT_TRUE(WriteZip(other, {{"3DSVG box/box.svg", "<svg/>"}}));
  EXPECT_TRUE(m_Workspace.ImportDesignPackage(CDV_Path(other)));
  EXPECT_TRUE(std::filesystem::exists(m_Downloads / "3DSVG" / "3DSVG box" / "box.svg"));
}

TEST_F(DesignPackage, AMemberThatWouldLeaveTheFolderLandsNowhere)
{
  const std::string zip = m_Zips.File("svgcuts-escape.zip");
  ASSERT_TRUE(WriteZip(zip, {{"a.svg", "<svg/>"}, {"../x.svg", "bad"}, {"../../../x.svg", "bad"}, {"/tmp/x.svg", "bad"}}));
  EXPECT_FALSE(m_Workspace.ImportDesignPackage(CDV_Path(zip)));
  for (const std::string& file : Files())
    EXPECT_EQ(file.find("x.svg"), std::string::npos) << file;
  EXPECT_FALSE(std::filesystem::exists(m_Zips.Path() / "x.svg"));
}

TEST_F(DesignPackage, OtherZipsAreLeftAlone)
{
  const std::string zip = m_Zips.File("holiday.zip");
  ASSERT_TRUE(WriteZip(zip, {{"photos/a.svg", "<svg/>"}}));
  EXPECT_FALSE(m_Workspace.ImportDesignPackage(CDV_Path(zip)));
  EXPECT_TRUE(Files().empty());
  // Not a zip at all.
  ASSERT_TRUE(vrimtest::WriteBytes(m_Zips.File("svgcuts.zip"), "not a zip"));
  EXPECT_FALSE(m_Workspace.ImportDesignPackage(CDV_Path(m_Zips.File("svgcuts.zip"))));
}

}  // namespace design_package_test

#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_TempFolder.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace svg_picture_test {

namespace {

// A 4 x 2 opaque PNG.
std::string MakePng()
{
    CDV_ImagePng png;
    std::vector<uint8_t> pixels(4 * 2 * 4, 0xFF);
    EXPECT_TRUE(png.Create(4, 2, 32, pixels.data(), true));
    size_t size = 0;
    uint8_t* data = png.SaveToMemory(&size);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return bytes;
}

std::string PictureSvg(const char* attributes)
{
    const std::string png = MakePng();
    return std::string("<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"><rect width=\"1\" height=\"1\"/>"
                       "<image ") +
           attributes + " xlink:href=\"data:image/png;base64," + Base64EncodeToString(png.data(), png.size()) +
           "\"/></svg>";
}

std::string FolderOf(const CDV_Path& file)
{
    const std::string path = file.GetPathString();
    return path.substr(0, path.rfind('/'));
}

class SvgPictures : public ::testing::Test
{
protected:
    vrimtest::TempDir m_home;
    vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
};

TEST_F(SvgPictures, AnImageBecomesAPictureObjectInItsBox)
{
    const struct
    {
        const char* attributes;
        double left, top, right, bottom;   // user units at 72 per inch
    } cases[] = {
        {"x=\"10\" y=\"5\" width=\"40\" height=\"20\"", 10, 5, 50, 25},
        {"x=\"10\" y=\"5\"", 10, 5, 14, 7},   // no size: the pixel size
        {"transform=\"translate(3 4) scale(2)\" width=\"8\" height=\"4\"", 3, 4, 19, 12},
    };
    for (const auto& c : cases)
    {
        const std::string text = PictureSvg(c.attributes);
        CDV_VrimObjectImporterSvg importer;
        std::unique_ptr<CDV_VrimObject> r(importer.ImportFromMemory(text.data(), text.size(), 0x20));
        ASSERT_NE(r, nullptr) << c.attributes;
        ASSERT_EQ(r->GetChildCount(), 2) << c.attributes;
        CDV_VrimObject* picture = r->GetChild(1);
        EXPECT_EQ(picture->m_nKind, 13) << c.attributes;
        const CDV_Box2d b = picture->GetBounds();
        const double k = 96.0 / 72.0;
        EXPECT_NEAR(b.minX, c.left * k, 1e-6) << c.attributes;
        EXPECT_NEAR(b.minY, c.top * k, 1e-6) << c.attributes;
        EXPECT_NEAR(b.maxX, c.right * k, 1e-6) << c.attributes;
        EXPECT_NEAR(b.maxY, c.bottom * k, 1e-6) << c.attributes;
    }
}

TEST_F(SvgPictures, EachImportStoresItsPicturesInAFolderOfItsOwn)
{
    const std::string text = PictureSvg("width=\"4\" height=\"2\"");
    std::unique_ptr<CDV_VrimObject> first, second;
    auto run = [&](std::unique_ptr<CDV_VrimObject>& out) {
        CDV_VrimObjectImporterSvg importer;
        out.reset(importer.ImportFromMemory(text.data(), text.size(), 0));
        EXPECT_EQ(GetThreadImportPictureFolder(), nullptr);
    };
    std::thread a([&] { run(first); });
    a.join();
    run(second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto* one = dynamic_cast<CDV_VrimObjectImage*>(first->GetChild(1));
    auto* two = dynamic_cast<CDV_VrimObjectImage*>(second->GetChild(1));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    const std::string folderOne = FolderOf(one->m_pathStored), folderTwo = FolderOf(two->m_pathStored);
    EXPECT_NE(folderOne, folderTwo);
    for (const std::string& folder : {folderOne, folderTwo})
    {
        EXPECT_EQ(folder.rfind(m_home.File("cache") + "/vrim/tmp/", 0), 0u) << folder;
        EXPECT_EQ(folder.substr(folder.rfind('/') + 1, 7), "import-") << folder;
        struct stat info{};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(FolderOf(one->m_pathImport), folderOne);
    struct stat info{};
    EXPECT_EQ(::stat(one->m_pathStored.GetPathString().c_str(), &info), 0);
}

TEST_F(SvgPictures, AnImportWithoutPicturesMakesNoFolder)
{
    const std::string text = "<svg><rect width=\"1\" height=\"1\"/></svg>";
    CDV_VrimObjectImporterSvg importer;
    std::unique_ptr<CDV_VrimObject> r(importer.ImportFromMemory(text.data(), text.size(), 0));
    ASSERT_NE(r, nullptr);
    std::string program;
    ASSERT_TRUE(GetProgramTempFolder(program));
    for (const auto& entry : std::filesystem::directory_iterator(program))
        EXPECT_NE(entry.path().filename().string().rfind("import-", 0), 0u) << entry.path();
}

}  // namespace

}  // namespace svg_picture_test

// Pictures an SVG import brings in survive a saved project once the import's folder is gone.
#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Crypto.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnImageObjects.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace svg_picture_project_test {

namespace {

// 3 x 2 pixels, R, G, B, A: opaque colours and one half-transparent pixel.
const uint8_t kPixels[3 * 2 * 4] = {
    10, 20, 30, 255,   200, 100, 50, 255,  0, 0, 255, 255,
    255, 255, 255, 255, 1, 2, 3, 128,      90, 180, 45, 255,
};

std::string PictureSvg()
{
    CDV_ImagePng png;
    EXPECT_TRUE(png.Create(3, 2, 32, const_cast<uint8_t*>(kPixels), true));
    size_t size = 0;
    std::unique_ptr<uint8_t[]> data(png.SaveToMemory(&size));
    return std::string("<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"30\" height=\"20\">"
                       "<image x=\"1\" y=\"2\" width=\"30\" height=\"20\" xlink:href=\"data:image/png;base64,") +
           Base64EncodeToString(data.get(), size) + "\"/></svg>";
}

CDV_VrimObjectImage* FindPicture(CDV_VrimObject* object)
{
    if (auto* image = dynamic_cast<CDV_VrimObjectImage*>(object))
        return image;
    for (int64_t i = 0; object && i < object->GetChildCount(); ++i)
        if (CDV_VrimObjectImage* found = FindPicture(object->GetChild(i)))
            return found;
    return nullptr;
}

std::vector<uint8_t> PixelsOf(const CDV_VrimObjectImage& image, int64_t& width, int64_t& height)
{
    CDV_Image picture;
    if (!image.LoadImageFile(picture) || picture.m_nBitsPerPixel != 32)
        return {};
    width = picture.m_nWidth;
    height = picture.m_nHeight;
    return std::vector<uint8_t>(picture.m_pPixels, picture.m_pPixels + width * height * 4);
}

}  // namespace

TEST(SvgPictureProject, AnImportedPictureIsWrittenIntoTheProject)
{
    vrimtest::TempDir home;
    vrimtest::ScopedEnv cache("XDG_CACHE_HOME", home.File("cache"));
    InstallJurnImageHooks();
    const std::string svg = PictureSvg();
    // Embedding on, and off (pictures of their own files are then named relative to the project).
    for (const uint64_t flags : {uint64_t(0), kVrimJurnWriteRelative})
    {
        const std::string project = home.File("design" + std::to_string(flags) + ".jurn6");
        std::string importFolder;
        std::vector<uint8_t> before;
        {
            CDV_VrimDocument document(nullptr);
            auto* page = new CDV_VrimPage(&document);
            document.AddPage(page);
            CDV_VrimObjectImporterSvg importer;
            CDV_VrimObject* group = importer.ImportFromMemory(svg.data(), svg.size(), 0x20);
            ASSERT_NE(group, nullptr);
            ASSERT_TRUE(page->AddObject(group, 0, nullptr));
            CDV_VrimObjectImage* picture = FindPicture(page->GetRoot());
            ASSERT_NE(picture, nullptr);
            const std::string stored = picture->m_pathStored.GetPathString();
            importFolder = stored.substr(0, stored.rfind('/'));
            EXPECT_NE(importFolder.find("/import-"), std::string::npos) << importFolder;
            int64_t w = 0, h = 0;
            before = PixelsOf(*picture, w, h);
            ASSERT_EQ(w, 3);
            ASSERT_EQ(h, 2);
            CDV_VrimJurnWriter writer;
            ASSERT_TRUE(writer.Write(CDV_Path(project), &document, kVrimJurnWriteNoPreview | flags)) << flags;
            const std::string text = vrimtest::ReadBytes(project);
            EXPECT_NE(text.find("img_data=\""), std::string::npos) << flags;
            EXPECT_EQ(text.find(" rel=\""), std::string::npos) << flags;
        }
        std::filesystem::remove_all(importFolder);
        ASSERT_FALSE(std::filesystem::exists(importFolder));

        CDV_VrimDocument opened(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(project), &opened, 0)) << flags;
        ASSERT_EQ(opened.GetPageCount(), 1);
        CDV_VrimObjectImage* back = FindPicture(opened.m_vecPages[0]->GetRoot());
        ASSERT_NE(back, nullptr) << flags;
        int64_t w = 0, h = 0;
        const std::vector<uint8_t> after = PixelsOf(*back, w, h);
        EXPECT_EQ(w, 3) << flags;
        EXPECT_EQ(h, 2) << flags;
        EXPECT_EQ(after, before) << flags;
        ASSERT_EQ(after.size(), 24u);
        EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 8),
                  std::vector<uint8_t>({10, 20, 30, 255, 200, 100, 50, 255}));
        EXPECT_EQ(after[19], 128);
    }
}

TEST(SvgPictureProject, WithoutEmbeddingAPictureFileIsNamedNotItsWorkingCopy)
{
    vrimtest::TempDir home;
    vrimtest::ScopedEnv cache("XDG_CACHE_HOME", home.File("cache"));
    InstallJurnImageHooks();
    std::filesystem::create_directories(home.File("pics"));
    const std::string source = home.File("pics/photo.png");
    ASSERT_TRUE(WritePngFile(3, 2, 32, kPixels, CDV_Path(source)));
    const std::string project = home.File("design.jurn6");
    std::string stored;
    {
        CDV_VrimDocument document(nullptr);
        auto* page = new CDV_VrimPage(&document);
        document.AddPage(page);
        auto* picture = new CDV_VrimObjectImage();
        ASSERT_TRUE(picture->LoadFromFile(CDV_Path(source), nullptr));
        stored = picture->m_pathStored.GetPathString();
        ASSERT_NE(stored, source);
        ASSERT_TRUE(page->AddObject(picture, 0, nullptr));
        CDV_VrimJurnWriter writer;
        ASSERT_TRUE(writer.Write(CDV_Path(project), &document, kVrimJurnWriteNoPreview | kVrimJurnWriteRelative));
    }
    const std::string text = vrimtest::ReadBytes(project);
    EXPECT_NE(text.find(" rel=\"pics/photo.png\""), std::string::npos);
    EXPECT_EQ(text.find("img_data=\""), std::string::npos);
    std::filesystem::remove(stored);

    CDV_VrimDocument opened(nullptr);
    CDV_VrimJurnReader reader;
    ASSERT_TRUE(reader.Read(CDV_Path(project), &opened, 0));
    ASSERT_EQ(opened.GetPageCount(), 1);
    CDV_VrimObjectImage* back = FindPicture(opened.m_vecPages[0]->GetRoot());
    ASSERT_NE(back, nullptr);
    int64_t w = 0, h = 0;
    EXPECT_EQ(PixelsOf(*back, w, h), std::vector<uint8_t>(kPixels, kPixels + sizeof(kPixels)) );
    EXPECT_EQ(w, 3);
}

}  // namespace svg_picture_project_test

#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishItemSelection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

namespace publish_item_test {

using vrimtest::ReadBytes;
using vrimtest::TempDir;
using vrimtest::WriteBytes;

std::string S(const CDV_String& text) { return text.GetBuffer(); }

// Points the publish temporary folder at a fresh folder for one test.
class PublishFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDV_Path temp(m_dir.File("_ex"));
        temp.CreateFolderIfMissing();
        CDV_VrimPublishData::SetTempFolderForTesting(temp);
        GetDigiHooks().loadPicture = [](const CDV_Path& path, CDV_Image& image) {
            std::unique_ptr<CDV_Image> loaded(LoadPublishImage(path));
            return loaded && loaded->MovePixelsTo(image);
        };
    }
    void TearDown() override
    {
        CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
        GetDigiHooks().loadPicture = nullptr;
    }

    // A solid 24-bit PNG of the given size and colour (bytes in B, G, R order of the image class).
    std::string WritePng(const std::string& name, int64_t w, int64_t h, uint8_t r, uint8_t g, uint8_t b)
    {
        CDV_ImagePng image;
        EXPECT_TRUE(image.Create(w, h, 24, nullptr, false));
        for (int64_t i = 0; i < w * h; ++i)
        {
            uint8_t* p = image.GetPixels() + i * 3;
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
        std::string path = m_dir.File(name);
        EXPECT_TRUE(image.SaveFile(CDV_Path(path)));
        return path;
    }

    static std::string Xml(const CDV_VrimPublishItem& item)
    {
        CDV_XmlWriterMemory writer;
        CDV_FileTypeInfo info;
        InitFileTypeInfo(info);
        writer.Open(info);
        size_t start = writer.GetWrittenSize();
        item.WriteXml(writer);
        return writer.GetText().substr(start);
    }

    TempDir m_dir;
};

TEST_F(PublishFixture, TitleCategoryAndPriceRulesGiveTheirCodes)
{
    struct Case
    {
        std::string title;
        const char* category;
        int64_t price;
        int32_t cutType;
        int64_t code;
    } cases[] = {
        {std::string(30, 'a'), "Animals", 0, kPublishCutCut, 0},
        {std::string(31, 'a'), "Animals", 0, kPublishCutCut, 2},
        {std::string(31, 'a'), "Animals", 0, kPublishCutCanvas, 0},
        {std::string(14, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "Animals", 0,
         kPublishCutCut, 0},  // 30 bytes, 22 characters
        {std::string(15, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "Animals", 0,
         kPublishCutCut, 2},  // 31 bytes
        {"", "Animals", 0, kPublishCutCut, 1},
        {"Owl", "", 0, kPublishCutCut, 3},
        {"Owl", "Animals", -1, kPublishCutCut, 4},
    };
    for (const Case& c : cases)
    {
        CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
        item.SetTitle(c.title.c_str());
        item.SetCategory(c.category);
        item.SetPrice(c.price);
        item.SetCutType(c.cutType);
        EXPECT_EQ(item.Validate(), c.code == 0) << c.title;
        EXPECT_EQ(item.m_nError, c.code) << c.title;
    }
}

TEST_F(PublishFixture, ContentFileStoresLowPriceBitsKindsAndFlags)
{
    struct Case
    {
        int32_t cutType;
        int64_t price, commercial;
        const char* sku;
        bool individual;
        int kind;
        uint16_t storedPrice, storedCommercial;
        uint32_t flags;
    } cases[] = {
        {kPublishCutCut, 199, 70000, "", true, 0, 199, 4464, 8},
        {kPublishCutMonogramText, 0, -2, "", true, 7, 0, 65534, 0},
        {kPublishCutMonogramFrame, 50, 0, "SKU1", false, 6, 50, 0, 5},
        {kPublishCutBox, 0, 0, "", true, 8, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
        item.SetTitle("Owl");
        item.SetCategory("Animals");
        item.SetCutType(c.cutType);
        item.SetPrice(c.price);
        item.SetPriceCommercial(c.commercial);
        item.SetSku(c.sku);
        item.SetIndividualPurchase(c.individual);
        std::unique_ptr<CDV_VrimDigiFile> file(item.CreateContentFile(0));
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->GetKind(), c.kind);
        EXPECT_EQ(file->m_nPrice, c.storedPrice);
        EXPECT_EQ(file->m_nPriceCommercial, c.storedCommercial);
        EXPECT_EQ(file->m_nItemFlags, c.flags);
        EXPECT_EQ(file->GetCollection(), 0);
    }
    CDV_VrimPublishItem invalid(kPublishItemIndividual, nullptr);
    EXPECT_EQ(invalid.CreateContentFile(0), nullptr);
}

TEST_F(PublishFixture, InstructionsTagOnlyForNonEmptyHelp)
{
    CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
    item.SetTitle("Owl");
    item.SetCategory("Animals");
    item.SetHelpType(kPublishHelpText);
    std::unique_ptr<CDV_VrimDigiFile> file(item.CreateContentFile(0));
    EXPECT_EQ(file->GetInstructions(), nullptr);
    item.SetHelpType(kPublishHelpHtml);
    file.reset(item.CreateContentFile(0));
    EXPECT_EQ(file->GetInstructions(), nullptr);
    item.SetHelpType(kPublishHelpText);
    item.SetHelpText("Cut <slowly>\n& weed");
    file.reset(item.CreateContentFile(kPublishOptionNoPreviews));
    ASSERT_NE(file->GetInstructions(), nullptr);
    EXPECT_EQ(file->GetInstructions()->GetFileCount(), 1);
    EXPECT_EQ(file->GetPreview(), nullptr);
    EXPECT_EQ(ReadBytes(m_dir.File("_ex/index.html")),
              "<html><body>\nCut &lt;slowly&gt;<br>&amp; weed</body></html>");
}

TEST_F(PublishFixture, HelpPageWritesHighBytesAsEntities)
{
    CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
    item.SetHelpType(kPublishHelpText);
    item.SetHelpText("caf\xC3\xA9");
    ASSERT_TRUE(item.WriteHelp(CDV_Path(m_dir.Str())));
    EXPECT_EQ(ReadBytes(m_dir.File("index.html")), "<html><body>\ncaf\xC3\xA9</body></html>");
    item.SetHelpType(kPublishHelpNone);
    EXPECT_FALSE(item.WriteHelp(CDV_Path(m_dir.Str())));
}

TEST_F(PublishFixture, CutTypeFollowsTheSource)
{
    std::string png = WritePng("tile.png", 4, 4, 10, 20, 30);
    CDV_VrimPublishItem image(kPublishItemIndividual, nullptr);
    ASSERT_TRUE(image.SetSourceFile(CDV_Path(png)));
    EXPECT_EQ(image.m_nSourceType, kPublishSourceImage);
    EXPECT_EQ(S(image.m_strTitle), "tile");
    image.SetCutType(kPublishCutCut);
    EXPECT_EQ(image.m_nCutType, kPublishCutPattern);

    CDV_VrimPublishItem plain(kPublishItemIndividual, nullptr);
    plain.SetCutType(kPublishCutPattern);
    EXPECT_EQ(plain.m_nCutType, kPublishCutCut);
    plain.SetCutType(kPublishCutFont);
    EXPECT_EQ(plain.m_nCutType, kPublishCutCut);
    plain.SetCutType(kPublishCutBox);
    EXPECT_EQ(plain.m_nCutType, kPublishCutBox);

    std::string notImage = m_dir.File("x.txt");
    WriteBytes(notImage, "hello");
    CDV_VrimPublishItem refused(kPublishItemIndividual, nullptr);
    EXPECT_FALSE(refused.SetSourceFile(CDV_Path(notImage)));
    EXPECT_EQ(refused.m_nSourceType, kPublishSourceNone);
    EXPECT_TRUE(refused.m_strTitle.IsEmpty());
}

TEST_F(PublishFixture, VideoLinks)
{
    SetVideoEmbedAddress("http://video.example/embed/");
    struct Case
    {
        const char* link;
        int32_t kind;
        bool valid;
    } cases[] = {
        {"https://host.example/a.MOV", kPublishVideoDirect, true},
        {"HTTP://HOST.EXAMPLE/CLIP.MP4", kPublishVideoDirect, true},
        {"http://host.example/clip.mpeg4", kPublishVideoDirect, true},
        {"ftp://host.example/a.mov", kPublishVideoDirect, false},
        {"http://host.example/clip", kPublishVideoDirect, false},
        {"http://host/clip.mkv", kPublishVideoDirect, false},
        {"http://video.example/embed", kPublishVideoYoutube, true},
        {"HTTP://VIDEO.EXAMPLE/EMBED/xyz", kPublishVideoYoutube, true},
        {"http://video.example/watch?v=1", kPublishVideoYoutube, false},
        {"http://video.example/embed/x", 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDV_VrimPublishPreviewImage::IsValidVideoLink(c.link, c.kind), c.valid) << c.link;
}

TEST_F(PublishFixture, PreviewListKeepsTheRequiredPreviewInPlace)
{
    std::string source = WritePng("owl.png", 8, 8, 0, 0, 255);
    std::string extra = WritePng("more.png", 8, 8, 0, 255, 0);
    CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
    ASSERT_TRUE(item.SetSourceFile(CDV_Path(source)));
    ASSERT_EQ(item.GetPreviewImageCount(), 1);
    EXPECT_TRUE(item.GetPreviewImage(0)->m_bLock);
    EXPECT_EQ(S(item.GetPreviewImage(0)->m_strName), "<Required>");
    EXPECT_TRUE(item.AddPreviewImage(CDV_Path(extra), false));
    EXPECT_FALSE(item.AddPreviewImage(CDV_Path(m_dir.File("missing.png")), false));
    ASSERT_EQ(item.GetPreviewImageCount(), 2);
    EXPECT_EQ(S(item.GetPreviewImage(1)->m_strName), "more.png");
    EXPECT_FALSE(item.RemovePreviewImage(0));
    EXPECT_FALSE(item.MovePreviewImageUp(0));
    EXPECT_FALSE(item.MovePreviewImageDown(1));
    EXPECT_TRUE(item.MovePreviewImageUp(1));
    EXPECT_TRUE(item.GetPreviewImage(1)->m_bLock);
    item.MakeRequiredPreview();
    ASSERT_EQ(item.GetPreviewImageCount(), 2);
    EXPECT_TRUE(item.GetPreviewImage(1)->m_bLock);
    EXPECT_TRUE(item.ClearOptionalPreviews());
    ASSERT_EQ(item.GetPreviewImageCount(), 1);
    EXPECT_TRUE(item.GetPreviewImage(0)->m_bLock);
}

TEST_F(PublishFixture, ExtraCategoryNamesAreUniqueWithoutCase)
{
    CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
    EXPECT_NE(item.AddExtraCategory("Pieces"), nullptr);
    EXPECT_EQ(item.AddExtraCategory("Pieces"), nullptr);
    EXPECT_EQ(item.AddExtraCategory("pieces"), nullptr);
    EXPECT_NE(item.AddExtraCategory("Parts"), nullptr);
    EXPECT_EQ(item.GetExtraCategoryCount(), 2);
    EXPECT_TRUE(item.RemoveExtraCategory(0));
    EXPECT_FALSE(item.RemoveExtraCategory(1));
    EXPECT_EQ(S(item.GetExtraCategory(0)->m_strName), "Parts");
}

TEST_F(PublishFixture, ContentFileNames)
{
    struct Case
    {
        int32_t cutType;
        uint32_t options;
        const char* name;
    } cases[] = {
        {kPublishCutCut, 0, "Owl.vrim"},           {kPublishCutDraw, 1, "test_Owl.vrim"},
        {kPublishCutCanvas, 0, "Owl.vrimmat"},     {kPublishCutCanvas, 1, "test_Owl.vrim"},
        {kPublishCutMonogramText, 0, "Owl.vrimmgt"}, {kPublishCutMonogramFrame, 0, "Owl.vrimmgf"},
        {kPublishCutBox, 0, "Owl.vrimbox"},        {kPublishCutBox, 1, "test_Owl.vrim"},
    };
    for (const Case& c : cases)
    {
        CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
        item.SetTitle("Owl");
        item.SetCutType(c.cutType);
        EXPECT_EQ(std::string(item.GetContentFileName(c.options).GetBuffer()), c.name);
    }
    std::string png = WritePng("p.png", 2, 2, 1, 2, 3);
    CDV_VrimPublishItem pattern(kPublishItemIndividual, nullptr);
    ASSERT_TRUE(pattern.SetSourceFile(CDV_Path(png)));
    EXPECT_EQ(std::string(pattern.GetContentFileName(1).GetBuffer()), "test_p.vrimpat");
    // A title that names a path gives one file name, never a path.
    CDV_VrimPublishItem unsafe(kPublishItemIndividual, nullptr);
    unsafe.SetTitle("../../x");
    EXPECT_EQ(std::string(unsafe.GetContentFileName(0).GetBuffer()), "x.vrim");
    unsafe.SetTitle("..");
    EXPECT_TRUE(unsafe.GetContentFileName(0).IsEmpty());
}

TEST_F(PublishFixture, CollectionMosaicFillsTwoRowsOfAThreeByThreeGrid)
{
    CDV_VrimPublishData job;
    const uint8_t colours[5][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}};
    for (int i = 0; i < 5; ++i)
    {
        std::string png = WritePng("m" + std::to_string(i) + ".png", 20, 20, colours[i][0], colours[i][1], colours[i][2]);
        ASSERT_NE(job.AddItemFromFile(CDV_Path(png)), nullptr);
    }
    job.SetOutputType(kPublishOutputCollection);
    ASSERT_NE(job.m_pCollectionItem, nullptr);
    EXPECT_EQ(job.GetEntryAt(0), job.m_pCollectionItem);
    CDV_ImagePng mosaic;
    ASSERT_TRUE(mosaic.LoadFile(job.m_pCollectionItem->GetPreviewFile()));
    ASSERT_EQ(mosaic.GetWidth(), 240);
    ASSERT_EQ(mosaic.GetHeight(), 240);
    auto pixel = [&](int x, int y) {
        const uint8_t* p = mosaic.GetPixels() + (x + y * 240) * (mosaic.GetBitsPerPixel() / 8);
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    };
    const int centres[5][2] = {{40, 40}, {120, 40}, {200, 40}, {40, 120}, {120, 120}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pixel(centres[i][0], centres[i][1]), std::to_string(colours[i][0]) + "," +
                                                            std::to_string(colours[i][1]) + "," +
                                                            std::to_string(colours[i][2]));
    EXPECT_EQ(pixel(200, 120), "255,255,255");
    EXPECT_EQ(pixel(40, 200), "255,255,255");
    EXPECT_EQ(pixel(200, 200), "255,255,255");

    CDV_VrimPublishData empty;
    empty.SetOutputType(kPublishOutputCollection);
    CDV_ImagePng white;
    ASSERT_TRUE(white.LoadFile(empty.m_pCollectionItem->GetPreviewFile()));
    EXPECT_EQ(white.GetPixels()[(120 + 120 * 240) * (white.GetBitsPerPixel() / 8)], 255);
}

TEST_F(PublishFixture, XmlFormReadsBackEqual)
{
    SetVideoEmbedAddress("http://video.example/embed/");
    CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
    item.SetTitle("Owl & \"Friends\"");
    item.SetArtist("Ann");
    item.SetCategory("Animals");
    item.SetKeyword2("bird");
    item.SetDescription("two\nlines");
    item.SetSku("S-1");
    item.SetIndividualPurchase(false);
    item.SetPrice(199);
    item.SetPriceCommercial(-5);
    item.SetCutType(kPublishCutBox);
    item.SetHelpType(kPublishHelpHtml);
    WriteBytes(m_dir.File("help/index.html"), "<p>help</p>");
    item.AddHelpFile(CDV_Path(m_dir.File("help/index.html")));
    item.AddExtraCategory("Pieces");
    std::string clip = WritePng("clip.png", 6, 4, 9, 9, 9);
    ASSERT_TRUE(item.AddPreviewImage(CDV_Path(clip), false));
    item.GetPreviewImage(0)->m_nClickKind = kPublishClickVideo;
    item.GetPreviewImage(0)->m_strClickLink = "http://video.example/embed/abc";
    std::string xml = Xml(item);
    EXPECT_EQ(xml.rfind("<publish_item item_type=\"individual\" cut_type=\"box\" data_item_id=\"", 0), 0u) << xml;
    EXPECT_NE(xml.find(" title=\"Owl &amp; &quot;Friends&quot;\""), std::string::npos);
    EXPECT_NE(xml.find(" individual_purchase=\"false\" price=\"199\" price_commercial=\"-5\""), std::string::npos);
    EXPECT_NE(xml.find("<help_html src=\"" + m_dir.File("help/index.html") + "\" />\n"), std::string::npos);
    EXPECT_NE(xml.find("<extra_category name=\"Pieces\" />\n"), std::string::npos);

    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_VrimPublishItem back(kPublishItemCollection, nullptr);
    ASSERT_TRUE(back.ReadXml(root));
    EXPECT_EQ(back.m_nItemType, kPublishItemIndividual);
    EXPECT_EQ(back.m_nCutType, kPublishCutBox);
    EXPECT_EQ(back.GetDataItemId(), item.GetDataItemId());
    EXPECT_EQ(S(back.m_strTitle), S(item.m_strTitle));
    EXPECT_EQ(S(back.m_strDescription), "two\nlines");
    EXPECT_EQ(S(back.m_strKeyword[1]), "bird");
    EXPECT_EQ(S(back.m_strSku), "S-1");
    EXPECT_FALSE(back.m_bIndividualPurchase);
    EXPECT_EQ(back.m_nPrice, 199);
    EXPECT_EQ(back.m_nPriceCommercial, -5);
    EXPECT_EQ(back.m_nHelpType, kPublishHelpHtml);
    ASSERT_EQ(back.m_vecHelpFiles.size(), 1u);
    EXPECT_EQ(back.m_vecHelpFiles[0]->GetPathString(), m_dir.File("help/index.html"));
    ASSERT_EQ(back.GetExtraCategoryCount(), 1);
    ASSERT_EQ(back.GetPreviewImageCount(), 1);
    const CDV_VrimPublishPreviewImage* preview = back.GetPreviewImage(0);
    EXPECT_EQ(preview->m_nClickKind, kPublishClickVideo);
    EXPECT_EQ(S(preview->m_strClickLink), "http://video.example/embed/abc");
    EXPECT_EQ(S(preview->m_strName), "clip.png");
    EXPECT_EQ(preview->m_file.GetFileName().rfind("preview_", 0), 0u);
    EXPECT_TRUE(preview->m_file.FileExists());
    // Written again, only the video still differs (it is darkened once more).
    auto withoutPng = [](std::string text) {
        size_t at = text.find(" png=\"");
        return at == std::string::npos ? text : text.erase(at, text.find('"', at + 6) - at + 1);
    };
    EXPECT_EQ(withoutPng(Xml(back)), withoutPng(xml));
    EXPECT_NE(xml.find(" png=\"iVBOR"), std::string::npos);
}

TEST_F(PublishFixture, ReadIdRenamesThePreviewFile)
{
    const char xml[] = "<publish_item data_item_id=\"12\" title=\"A\" />";
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(xml, std::strlen(xml)));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
    item.m_nSourceType = kPublishSourceImage;
    ASSERT_TRUE(item.ReadXml(root));
    EXPECT_EQ(item.GetDataItemId(), 12);
    EXPECT_EQ(item.GetPreviewFile().GetFileName(), "pubpreview_12.png");
    EXPECT_EQ(item.m_nSourceType, kPublishSourceImage);  // no source_type: unchanged
}

TEST_F(PublishFixture, SavedJobsNameOnlyHelpPagesAndPictures)
{
    WriteBytes(m_dir.File("secret.key"), "private");
    WriteBytes(m_dir.File("page.HTML"), "<p/>");
    std::filesystem::create_directories(m_dir.Path() / "folder.html");
    const std::string xml = "<publish_item title=\"A\" >\n<help_html src=\"" + m_dir.File("secret.key") +
                            "\" />\n<help_html src=\"" + m_dir.File("page.HTML") + "\" />\n<help_html src=\"" +
                            m_dir.File("folder.html") + "\" />\n<help_html src=\"" + m_dir.File("none.html") +
                            "\" />\n<preview_image lock=\"false\" src=\"" + m_dir.File("secret.key") +
                            "\" />\n</publish_item>\n";
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
    ASSERT_TRUE(item.ReadXml(root));
    ASSERT_EQ(item.m_vecHelpFiles.size(), 1u);
    EXPECT_EQ(item.m_vecHelpFiles[0]->GetPathString(), m_dir.File("page.HTML"));
    ASSERT_EQ(item.GetPreviewImageCount(), 1);
    EXPECT_TRUE(item.GetPreviewImage(0)->m_file.IsEmpty());
}

}  // namespace publish_item_test

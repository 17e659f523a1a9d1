/*
 * Checks how fill patterns draw their thumbnails and how a folder is turned into a list of
 * patterns. The drawing tests use a pattern that makes its own image and counts the reads, so
 * scaling, centring and caching can be checked without picture files. The folder tests write real
 * files into temporary directories and look at which ones are accepted and in what order. For
 * these, one helper swaps the shared picture hook and puts it back, while another supplies a
 * picture importer that judges files by their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CDV_FileTypeRegistration.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "support/TestSupport.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/internal/CDV_VrimFillPattern.h"

namespace fill_pattern_test {

namespace {

// A pattern whose image is a red block of a given size, or nothing while `fail` is set.
class BlockPattern : public CDV_VrimFillPattern
{
public:
    bool LoadImage(CDV_Image& image) override
    {
        // Counted before the failure check, so failed attempts show up in the count as well.
        ++reads;
        if (fail)
            return false;
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 0);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = 0xFF;  // red first: R, G, B, A
            pixels[i + 3] = 0xFF;
        }
        return image.Create32(width, height, 32, pixels.data());
    }
    // Twice as wide as high, so by default the width limits the scaling.
    int64_t width = 200, height = 100;
    bool fail = false;
    int reads = 0;
};

// Content pattern pictures are read by the JPEG decoder while the object lives.
class PatternPictureHooks
{
public:
    PatternPictureHooks()
    {
        // The hooks are shared by the whole process; the copy taken here is put back by the
        // destructor, so later tests do not run with this loader.
        m_saved = GetDigiHooks();
        GetDigiHooks().loadPatternPicture = [](const CDV_Path& path, CDV_Image& image, int bits, int*, int*) {
            CDV_ImageJpg jpeg;
            if (!jpeg.LoadFile(path))
                return false;
            if (bits == 24)
                return image.Create(jpeg.GetWidth(), jpeg.GetHeight(), 24, jpeg.GetPixels(), true);
            // At other depths only the picture's size is real and the pixels are a uniform filler,
            // so such images can be checked for their dimensions but not for their colours.
            std::vector<uint8_t> px(static_cast<size_t>(jpeg.GetWidth() * jpeg.GetHeight() * 4), 0x80);
            return image.Create(jpeg.GetWidth(), jpeg.GetHeight(), 32, px.data(), true);
        };
    }
    ~PatternPictureHooks() { GetDigiHooks() = m_saved; }

private:
    CDV_VrimDigiHooks m_saved;
};

// An importer that opens only files starting with its marker.
class MarkedPictureImporter : public CDV_FileImporter
{
public:
    static constexpr const char* kMarker = "fill-pattern-test picture";
    bool CanLoadFile(const CDV_Path& path) override { return HasMarker(path); }
    CDV_FileImporter* NewInstance() const override { return new MarkedPictureImporter; }
    bool LoadFile(const CDV_Path& path) override { return HasMarker(path); }
    // Pictures from this importer can be recognised but not drawn, which is enough for a test that
    // looks only at the file path.
    bool CopyToImage(CDV_Image*, const CDV_PixelRect*, int) override { return false; }

private:
    static bool HasMarker(const CDV_Path& path)
    {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; an empty or shorter file fails it.
        return vrimtest::ReadBytes(path.GetPathString()).rfind(kMarker, 0) == 0;
    }
};

// Returns nothing because ASSERT_TRUE needs a void function. A failure leaves only this helper,
// and the calling test goes on.
void WriteGreyJpeg(const std::string& path, int width, int height)
{
    std::vector<uint8_t> px(static_cast<size_t>(width * height * 3), 0x80);
    CDV_JpegSaveOptions options;
    options.Init();
    ASSERT_TRUE(WriteJpegFile(options, width, height, 24, px.data(), CDV_Path(path)));
}

// Answers the colour as 0xRRGGBB. The surface stores blue first, the reverse of the order
// BlockPattern fills in, so a missed swap of red and blue would show in the red check.
uint32_t Pixel(CDV_DrawContext& dc, int x, int y)
{
    // Drawing may still be pending; it has to reach the surface before the bytes are read.
    dc.Flush();
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc.GetSurfacePixels(px));
    const uint8_t* p = px.data + y * px.stride + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// The 104-point square leaves 2 points free on each side, so 200 x 100 is halved to 100 x 50.
// Centred, it covers columns 2 to 101 and rows (104 − 50) / 2 = 27 to 76; the probes sit on its
// corners and just outside them. The second pass draws on a fresh context from the cached
// thumbnail.
TEST(FillPattern, ThumbnailFitsAndCentresOnEveryDraw)
{
    BlockPattern pattern;
    for (int pass = 0; pass < 2; ++pass) {
        CDV_DrawContext dc;
        ASSERT_TRUE(dc.Create(104, 104, 1));
        dc.FillAll(0xFFFFFFu);
        pattern.DrawThumbnail(dc, 0, 0, 104, 104);
        ASSERT_TRUE(pattern.IsThumbnailValid());
        EXPECT_EQ(pattern.GetThumbnail().GetWidth(), 100);
        EXPECT_EQ(pattern.GetThumbnail().GetHeight(), 50);
        EXPECT_EQ(Pixel(dc, 2, 27) & 0xFF0000, 0xFF0000u);
        EXPECT_EQ(Pixel(dc, 2, 26), 0xFFFFFFu);
        EXPECT_EQ(Pixel(dc, 1, 27), 0xFFFFFFu);
        EXPECT_NE(Pixel(dc, 101, 76), 0xFFFFFFu);
        EXPECT_EQ(Pixel(dc, 101, 77), 0xFFFFFFu);
    }
    EXPECT_EQ(pattern.reads, 1);
    // Dropping the cache makes the next draw read the image again, the second read in all.
    pattern.ResetCache();
    EXPECT_FALSE(pattern.IsThumbnailValid());
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(104, 104, 1));
    pattern.DrawThumbnail(dc, 0, 0, 104, 104);
    EXPECT_EQ(pattern.reads, 2);
}

TEST(FillPattern, UnreadableImageDrawsNothingAndIsRetried)
{
    BlockPattern pattern;
    pattern.fail = true;
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(50, 50, 1));
    dc.FillAll(0xFFFFFFu);
    pattern.DrawThumbnail(dc, 0, 0, 50, 50);
    pattern.DrawThumbnail(dc, 0, 0, 50, 50);
    // A failure is not remembered: each draw tries again, so an image that becomes readable later
    // can still appear.
    EXPECT_EQ(pattern.reads, 2);
    EXPECT_FALSE(pattern.IsThumbnailValid());
    EXPECT_EQ(Pixel(dc, 25, 25), 0xFFFFFFu);
}

// Here the height is the limit: 100 / 200 halves both sides, 50 x 200 becoming 25 x 100.
TEST(FillPattern, TallImagesFitTheHeight)
{
    BlockPattern pattern;
    pattern.width = 50;
    pattern.height = 200;
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(104, 104, 1));
    pattern.DrawThumbnail(dc, 0, 0, 104, 104);
    EXPECT_EQ(pattern.GetThumbnail().GetWidth(), 25);
    EXPECT_EQ(pattern.GetThumbnail().GetHeight(), 100);
}

// An empty result still counts as success. The text in broken.JPG also lacks the test importer's
// marker, so the outcome is the same whether or not that importer has been registered by another
// test.
TEST(FillPattern, FolderWithoutPatternsYieldsNothing)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("notes.txt"), "x"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("broken.JPG"), "not a picture"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("broken.vrimpat"), "not a content file"));
    std::vector<CDV_VrimFillPattern*> patterns;
    EXPECT_TRUE(LoadPatternFolder(patterns, CDV_Path(dir.Str())));
    EXPECT_TRUE(patterns.empty());
    CDV_VrimFillPattern2 plain;
    CDV_Image image;
    EXPECT_FALSE(plain.LoadImage(image));
    CDV_VrimFillPattern_Digi digi;
    EXPECT_FALSE(digi.Init(CDV_Path(dir.File("broken.vrimpat")), nullptr));
    EXPECT_EQ(digi.CreateImage(), nullptr);
}

TEST(FillPattern, FolderYieldsContentPatternsFirstThenPictures)
{
    PatternPictureHooks hooks;
    // Static, so the importer is registered once per process even when the test is repeated; the
    // registration outlasts the test.
    static const bool registered =
        FindOrCreateFileTypeRegistration(nullptr)->RegisterImporter(new MarkedPictureImporter, "jpg");
    ASSERT_TRUE(registered);
    vrimtest::TempDir source, dir;
    WriteGreyJpeg(source.File("tiles.jpg"), 40, 20);
    auto* tag = new CDV_VrimDigiFile_TagContentPattern();
    ASSERT_TRUE(tag->SetImageFile(CDV_Path(source.File("tiles.jpg"))));
    CDV_VrimDigiPattern file;
    auto* header = new CDV_VrimDigiFile_TagHeader();
    header->SetTitle("Tiles");
    file.SetHeader(header);
    file.SetPattern(tag);
    // Listed first: a picture with a capital extension, then the content file.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.JPG"), std::string(MarkedPictureImporter::kMarker) + " data"));
    ASSERT_TRUE(file.SaveToFile(CDV_Path(dir.File("b.vrimpat")), 0, nullptr));
    // Has the right extension but no marker, so it must be left out of the two results.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("c.jpg"), "no marker"));
    std::vector<CDV_VrimFillPattern*> patterns;
    EXPECT_TRUE(LoadPatternFolder(patterns, CDV_Path(dir.Str())));
    ASSERT_EQ(patterns.size(), 2u);
    // Content patterns come first regardless of file name: b.vrimpat precedes a.JPG.
    auto* content = dynamic_cast<CDV_VrimFillPattern_Digi*>(patterns[0]);
    ASSERT_NE(content, nullptr);
    // The name comes from the title in the file's header, not from the file name.
    EXPECT_EQ(std::string(content->GetName().GetBuffer()), "Tiles");
    EXPECT_EQ(content->GetFile().GetPathString(), dir.File("b.vrimpat"));
    // Its picture comes from the content file: drawn 100 x 50 into a 104-point square.
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(104, 104, 1));
    content->DrawThumbnail(dc, 0, 0, 104, 104);
    ASSERT_TRUE(content->IsThumbnailValid());
    // Small pictures are enlarged to fit too: 40 x 20 times 2.5 gives 100 x 50.
    EXPECT_EQ(content->GetThumbnail().GetWidth(), 100);
    EXPECT_EQ(content->GetThumbnail().GetHeight(), 50);
    EXPECT_EQ(dynamic_cast<CDV_VrimFillPattern_Digi*>(patterns[1]), nullptr);
    EXPECT_EQ(patterns[1]->GetFile().GetPathString(), dir.File("a.JPG"));
    // The list holds plain pointers that belong to the caller, so the test frees them.
    for (CDV_VrimFillPattern* pattern : patterns)
        delete pattern;
}

}  // namespace

}  // namespace fill_pattern_test

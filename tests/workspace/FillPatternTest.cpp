#include <gtest/gtest.h>

#include <vector>

#include "support/TestSupport.h"
#include "trace/image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/CDV_VrimFillPattern.h"

namespace fill_pattern_test {

namespace {

// A pattern whose image is a red block of a given size, or nothing while `fail` is set.
class BlockPattern : public CDV_VrimFillPattern
{
public:
    bool LoadImage(CDV_Image& image) override
    {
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
    int64_t width = 200, height = 100;
    bool fail = false;
    int reads = 0;
};

uint32_t Pixel(CDV_DrawContext& dc, int x, int y)
{
    dc.Flush();
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc.GetSurfacePixels(px));
    const uint8_t* p = px.data + y * px.stride + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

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
    EXPECT_EQ(pattern.reads, 2);
    EXPECT_FALSE(pattern.IsThumbnailValid());
    EXPECT_EQ(Pixel(dc, 25, 25), 0xFFFFFFu);
}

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

}  // namespace

}  // namespace fill_pattern_test

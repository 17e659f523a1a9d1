// The pictures of publish items made from page objects: the 240 x 240 preview file and the
// mosaic cells, probed pixel by pixel, and the importer kinds of design files.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishObjectPreview.h"
#include "support/TestSupport.h"
#include "TextTestFonts.h"
#include "image/CDV_Image.h"

namespace publish_object_preview_test {

// Rows are taken as packed with no padding and three bytes per pixel. In a 160 wide image (40, 40)
// starts at byte (40 * 160 + 40) * 3 = 19320. Nothing checks the range, so the caller must probe
// inside the image.
std::array<int, 3> Rgb(const CDV_Image& image, int x, int y)
{
    const uint8_t* p = image.GetPixels() + (static_cast<int64_t>(y) * image.GetWidth() + x) * 3;
    return {p[0], p[1], p[2]};
}

// A black rectangle twice as wide as high.
std::unique_ptr<CDV_VrimObject> WideBlock()
{
    std::unique_ptr<CDV_VrimObject> shape(CDV_VrimObjectShape::Create());
    static_cast<CDV_VrimObjectShape*>(shape.get())->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 200, 100});
    // The rectangle went straight into the path list, so the bounds are brought up to date by hand
    // before the shape is drawn.
    static_cast<CDV_VrimObjectShape*>(shape.get())->RecomputeBoundsFromPaths();
    CDV_Color black;
    black.SetFromRgbValue(0x000000);
    shape->SetFillColor(black);
    return shape;
}

const std::array<int, 3> kWhite{255, 255, 255};
const std::array<int, 3> kBlack{0, 0, 0};
const std::array<int, 3> kGrey{64, 64, 64};

// The width decides the scale: 232 / 200 = 1.16, which makes the height 116. The probes lie either
// well outside or well inside the expected block, so a soft edge cannot upset the exact colour
// comparison.
TEST(PublishObjectPreview, PreviewFileFitsTheObjectIntoTheInsetSquare)
{
    vrimtest::TempDir dir;
    auto block = WideBlock();
    const CDV_Path png(dir.File("preview.png"));
    ASSERT_TRUE(RenderPublishObjectPreview(block.get(), kPublishCutCut, png));
    std::unique_ptr<CDV_Image> image(LoadPublishImage(png));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->GetWidth(), 240);
    ASSERT_EQ(image->GetHeight(), 240);
    // 232 pixels wide, 116 high, centred: rows 62 to 178.
    EXPECT_EQ(Rgb(*image, 1, 120), kWhite);     // the free margin
    // The margin is (240 - 232) / 2 = 4 pixels, so the block covers columns 4 to 235 and both end
    // probes lie two pixels inside it.
    EXPECT_EQ(Rgb(*image, 6, 120), kBlack);     // the left end
    EXPECT_EQ(Rgb(*image, 233, 120), kBlack);   // the right end
    EXPECT_EQ(Rgb(*image, 120, 50), kWhite);    // above
    EXPECT_EQ(Rgb(*image, 120, 70), kBlack);
    EXPECT_EQ(Rgb(*image, 120, 190), kWhite);   // below
    // Without an object the call must return false.
    EXPECT_FALSE(RenderPublishObjectPreview(nullptr, kPublishCutCut, CDV_Path(dir.File("none.png"))));
}

TEST(PublishObjectPreview, MosaicCellIsPaintedAndTheRestOfTheImageKept)
{
    auto block = WideBlock();
    CDV_Image image;
    ASSERT_TRUE(image.Create(160, 80, 24, nullptr, false));
    // Grey differs from both the white ground and the black shape, so a pixel that was painted by
    // mistake shows up whichever of the two it received.
    std::memset(image.GetPixels(), 64, 160 * 80 * 3);
    // The numbers are two corners, which gives the right half of the image. No inset applies here:
    // 80 / 200 = 0.4 makes the block 80 x 40.
    DrawPublishObjectInto(block.get(), image, 80, 0, 160, 80);
    EXPECT_EQ(Rgb(image, 40, 40), kGrey);    // the first cell stays
    // Column 79 is the last one before the cell and catches painting that starts one pixel too
    // early.
    EXPECT_EQ(Rgb(image, 79, 40), kGrey);
    EXPECT_EQ(Rgb(image, 120, 10), kWhite);  // 80 x 40 centred: rows 20 to 60
    EXPECT_EQ(Rgb(image, 120, 40), kBlack);
    EXPECT_EQ(Rgb(image, 120, 70), kWhite);
}

TEST(PublishObjectPreview, DesignFilesGoToTheirImporters)
{
    struct Case
    {
        const char* file;
        const char* kind;
    };
    // Case of the extension does not matter. Unknown or absent extensions must give an empty
    // string, since EXPECT_STREQ treats a null pointer as different from "".
    const Case cases[] = {{"a.svg", "svg"},  {"a.SVGZ", "svg"},       {"a.pdf", "pdf"},  {"a.ai", "pdf"},
                          {"a.eps", "postscript"}, {"a.mtc", "mtc"}, {"a.png", ""},     {"noextension", ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(PublishVectorImporterKind(CDV_Path(c.file)), c.kind) << c.file;
}

TEST(PublishObjectPreview, FontSampleLaysTheSixteenGlyphsOutInAFourByFourGrid)
{
    vrimtest::TempDir dir;
    const std::string fonts = vrimtest::UseTextTestFonts();
    ASSERT_FALSE(fonts.empty());
    // This setting is static and outlives the test, so it is put back to an empty path at the end,
    // after the inner block has destroyed the item.
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(dir.File("_ex")));
    {
        CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
        ASSERT_TRUE(item.SetSourceFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
        EXPECT_EQ(item.m_nCutType, kPublishCutFont);
        const CDV_Path png(dir.File("sample.png"));
        ASSERT_TRUE(item.RenderPreview(png));
        std::unique_ptr<CDV_Image> image(LoadPublishImage(png));
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->GetWidth(), 240);
        // Every one of the 4 x 4 cells of 60 pixels holds ink; the cell borders stay white.
        int inked = 0;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
            {
                bool ink = false;
                // Both loops stop at the first dark pixel. Only red is read, and the limit of 128
                // keeps faint smoothing from counting as ink.
                for (int y = row * 60; y < row * 60 + 60 && !ink; ++y)
                    for (int x = column * 60; x < column * 60 + 60 && !ink; ++x)
                        ink = Rgb(*image, x, y)[0] < 128;
                inked += ink ? 1 : 0;
            }
        EXPECT_EQ(inked, 16);
    }
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
}

}  // namespace publish_object_preview_test

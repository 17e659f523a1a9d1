// Preparing the trace window's working picture: where it runs, the GrabCut rectangle and mask,
// the per-mode reduction and the crop kept across resampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "trace/internal/CDV_VrimAutotrace4Prepare.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"

namespace autotrace_prepare_test {

namespace {

// A 24-bit white picture with a black disc.
std::unique_ptr<CDV_Image> DiscPicture(int64_t width, int64_t height, double cx, double cy, double r)
{
    // Rows are packed without padding, three bytes a pixel, so pixel (x, y) starts at (y * width +
    // x) * 3. The rim belongs to the disc because the test uses <=.
    std::vector<uint8_t> pixels(size_t(width * height * 3), 255);
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                for (int c = 0; c < 3; ++c)
                    pixels[size_t((y * width + x) * 3 + c)] = 0;
    auto picture = std::make_unique<CDV_Image>();
    picture->Create(width, height, 24, pixels.data(), true);
    return picture;
}

// Reads one byte, which is the whole pixel only in an 8-bit picture; the callers check the bit
// depth first.
uint8_t WorkingAt(const CDV_VrimAutotrace4Prepare& prepare, int64_t x, int64_t y)
{
    return *prepare.m_Working.GetPixelPtr(x, y);
}

}  // namespace

TEST(AutotracePrepare, LargePicturesAndSlowModesGoToTheWorker)
{
    // The size limit lies between 9 and 12 million pixels: 4000 x 3000 is over it, 3000 x 3000 is
    // not, and resampling to 200 percent lifts the latter over it.
    EXPECT_TRUE(CDV_VrimAutotrace4Prepare::NeedsWorker(4000, 3000, 100, 0));
    EXPECT_FALSE(CDV_VrimAutotrace4Prepare::NeedsWorker(3000, 3000, 100, 0));
    EXPECT_TRUE(CDV_VrimAutotrace4Prepare::NeedsWorker(3000, 3000, 200, 0));
    // Modes 1 and 4 go to the worker even for a 10 x 10 picture, while mode 3 at that size does
    // not.
    EXPECT_TRUE(CDV_VrimAutotrace4Prepare::NeedsWorker(10, 10, 100, 1));
    EXPECT_TRUE(CDV_VrimAutotrace4Prepare::NeedsWorker(10, 10, 100, 4));
    EXPECT_FALSE(CDV_VrimAutotrace4Prepare::NeedsWorker(10, 10, 100, 3));
    // The record's 1 before the window stored its value is no resampling, not 1 %.
    EXPECT_TRUE(CDV_VrimAutotrace4Prepare::NeedsWorker(4000, 3000, 1, 0));
}

TEST(AutotracePrepare, ThePercentBeforeTheWindowStoresOneKeepsTheSize)
{
    CDV_TraceOptions options;
    ASSERT_EQ(options.resamplePercent, 1);
    // The value 1 is a special case with factor 1.0; read as a percentage it would shrink 300
    // pixels to 3. Other values divide by 100, as 300 giving 3.0 shows.
    EXPECT_EQ(options.GetResampleFactor(), 1.0);
    CDV_VrimAutotrace4Prepare prepare(options);
    // The picture is a temporary that is gone after this statement, so everything later has to
    // work from m_Source.
    ASSERT_TRUE(prepare.SetSource(*DiscPicture(300, 300, 150, 150, 90)));
    prepare.ApplyResample();
    EXPECT_EQ(prepare.m_Source.GetWidth(), 300);
    EXPECT_EQ(prepare.m_Source.GetHeight(), 300);
    EXPECT_EQ(CDV_TraceOptions::ResampleFactorOf(300), 3.0);
}

TEST(AutotracePrepare, GrabCutRectangleLosesAColumnAtTheFarCorner)
{
    const cv::Rect r = CDV_VrimAutotrace4Prepare::GrabCutRect({10, 10, 200, 150}, 200, 150);
    // The right and bottom edges are exclusive, so the sides would be 190 and 140. Only a crop
    // that touches both the right and the bottom border loses one column; the height is kept.
    EXPECT_EQ(r, cv::Rect(10, 10, 189, 140));
    // Here the right edge touches the border but the bottom does not, so the full 190 x 90
    // remains.
    EXPECT_EQ(CDV_VrimAutotrace4Prepare::GrabCutRect({10, 10, 200, 100}, 200, 150), cv::Rect(10, 10, 190, 90));
}

TEST(AutotracePrepare, GrabCutMarksADrawnDiscBlack)
{
    CDV_TraceOptions options;
    options.traceMode = 4;
    CDV_VrimAutotrace4Prepare prepare(options);
    ASSERT_TRUE(prepare.SetSource(*DiscPicture(200, 150, 100, 75, 40)));
    // The crop leaves a margin of 10 pixels at the left and top, which puts the point (5, 5)
    // checked below outside the rectangle.
    prepare.m_Crop = {10, 10, 200, 150};
    prepare.PrepareWorkingImage();
    // Preparing clears the dirty mark.
    EXPECT_EQ(prepare.m_bDirty, 0);
    ASSERT_EQ(prepare.m_Working.GetBitsPerPixel(), 8);
    ASSERT_EQ(prepare.m_Working.GetWidth(), 200);
    EXPECT_EQ(WorkingAt(prepare, 100, 75), 0);
    // This point is 20 and 5 pixels off the centre, well inside the radius of 40; (190, 140) below
    // lies inside the crop but far outside the disc.
    EXPECT_EQ(WorkingAt(prepare, 80, 70), 0);
    EXPECT_EQ(WorkingAt(prepare, 5, 5), 255);
    EXPECT_EQ(WorkingAt(prepare, 190, 140), 255);
    EXPECT_EQ(prepare.m_bModelInitialised, 1);
    // A second run starts from the mask and keeps the model.
    EXPECT_TRUE(prepare.RunGrabCut());
    EXPECT_EQ(WorkingAt(prepare, 100, 75), 0);
}

TEST(AutotracePrepare, TinyOrStrayCropsRunNoGrabCut)
{
    CDV_TraceOptions options;
    CDV_VrimAutotrace4Prepare prepare(options);
    ASSERT_TRUE(prepare.SetSource(*DiscPicture(40, 30, 20, 15, 5)));
    // In order: an empty crop, one a single pixel wide, one a single pixel high, one reaching past
    // the 40-pixel width and one starting at -1.
    const CDV_TraceCropRect crops[] = {{5, 5, 5, 5}, {5, 5, 6, 20}, {5, 5, 20, 6}, {0, 0, 41, 30}, {-1, 0, 10, 10}};
    for (const CDV_TraceCropRect& crop : crops) {
        prepare.m_Crop = crop;
        // Starts as true so that the false checked below can only come from RunGrabCut.
        bool ran = true;
        EXPECT_NO_THROW(ran = prepare.RunGrabCut());
        EXPECT_FALSE(ran);
    }
    // The refused runs must leave the model untouched, or a later valid crop would start as if a
    // model existed.
    EXPECT_EQ(prepare.m_bModelInitialised, 0);
}

TEST(AutotracePrepare, BlackAndWhiteAtTheBlackLevel)
{
    // Grey 100 on the left half, 200 on the right; black level 0.5 gives the threshold 127.
    std::vector<uint8_t> pixels(20 * 4 * 3);
    // Both greys are equal in all three channels, so the result does not depend on how colour is
    // weighted into grey.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[size_t((y * 20 + x) * 3 + c)] = x < 10 ? 100 : 200;
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(20, 4, 24, pixels.data(), true));
    CDV_TraceOptions options;
    options.traceMode = 0;
    options.resamplePercent = 100;
    CDV_VrimAutotrace4Prepare prepare(options);
    ASSERT_TRUE(prepare.SetSource(picture));
    // An 80-pixel picture in mode 0 at 100 percent meets neither reason for the worker.
    EXPECT_FALSE(prepare.NeedsWorker());
    prepare.PrepareWorkingImage();
    ASSERT_EQ(prepare.m_Working.GetBitsPerPixel(), 8);
    // Grey 100 lies below the threshold 127 and becomes 0; grey 200 lies above it and becomes 255.
    EXPECT_EQ(WorkingAt(prepare, 2, 1), 0);
    EXPECT_EQ(WorkingAt(prepare, 15, 1), 255);
}

TEST(AutotracePrepare, ColourLayersQuantiseAndEnableEveryColour)
{
    CDV_TraceOptions options;
    options.traceMode = 1;
    options.resamplePercent = 100;
    // All flags are cleared first, so the true values checked at both ends of the table must come
    // from PrepareWorkingImage, which writes into the caller's options.
    options.colourSelected.fill(false);
    CDV_VrimAutotrace4Prepare prepare(options);
    ASSERT_TRUE(prepare.SetSource(*DiscPicture(30, 30, 15, 15, 8)));
    prepare.PrepareWorkingImage();
    ASSERT_NE(prepare.m_Working.GetPalette(), nullptr);
    // The disc picture holds black and white, so at least two palette entries are expected.
    EXPECT_GE(prepare.m_Working.GetPaletteSize(), 2);
    EXPECT_TRUE(options.colourSelected[0]);
    EXPECT_TRUE(options.colourSelected[255]);
}

TEST(AutotracePrepare, ResamplingKeepsTheCropInPlace)
{
    CDV_TraceOptions options;
    options.resamplePercent = 100;
    CDV_VrimAutotrace4Prepare prepare(options);
    ASSERT_TRUE(prepare.SetSource(*DiscPicture(200, 100, 50, 50, 10)));
    prepare.m_Crop = {10, 20, 110, 70};
    // The crop is stored as shares of the picture before its size changes: 10 / 200 = 0.05 and 110
    // / 200 = 0.55 across, 20 / 100 = 0.2 and 70 / 100 = 0.7 down. Resampling then rebuilds the
    // pixels from them, 0.55 * 400 = 220.
    prepare.StoreCropFractions();
    // The prepare object refers to these options, so a change made after its construction counts
    // at the next ApplyResample.
    options.resamplePercent = 200;
    prepare.ApplyResample();
    EXPECT_EQ(prepare.m_Source.GetWidth(), 400);
    EXPECT_EQ(prepare.m_Source.GetHeight(), 200);
    EXPECT_EQ(prepare.m_Crop.left, 20);
    EXPECT_EQ(prepare.m_Crop.top, 40);
    EXPECT_EQ(prepare.m_Crop.right, 220);
    EXPECT_EQ(prepare.m_Crop.bottom, 140);
    options.resamplePercent = 100;
    // The percentage applies to the original picture and not to the current one: 100 percent of
    // the 400-pixel version would stay 400.
    prepare.ApplyResample();
    EXPECT_EQ(prepare.m_Source.GetWidth(), 200);
    EXPECT_EQ(prepare.m_Crop.left, 10);
    EXPECT_EQ(prepare.m_Crop.right, 110);
    EXPECT_EQ(prepare.m_Crop.bottom, 70);
}

namespace {

// Reads files named "*.vrimprepare": a 30 x 20 grey picture at 300 dots per inch.
class FakePictureLoader : public CDV_FileImporter
{
public:
    // Accepts any path, so the choice of this loader rests on the extension it is registered for.
    bool CanLoadFile(const CDV_Path&) override { return true; }
    CDV_FileImporter* NewInstance() const override { return new FakePictureLoader; }
    bool LoadFile(const CDV_Path&) override { return true; }
    bool CopyToImage(CDV_Image* image, const CDV_PixelRect*, int bitsPerPixel) override
    {
        // The depth is the one the caller asks for, which makes the 32 bits checked below the
        // choice of LoadSourceFile.
        if (!image->Create(30, 20, uint16_t(bitsPerPixel), nullptr, false))
            return false;
        std::fill(image->GetPixels(), image->GetPixels() + image->GetByteSize(), uint8_t(90));
        // The two axes get different resolutions so that a swap of them would show.
        image->m_nResolutionX = 300;
        image->m_nResolutionY = 150;
        return true;
    }
};

}  // namespace

TEST(AutotracePrepare, LoadsThroughTheRegisteredLoader)
{
    // The loader is handed to the registration and not deleted here; nothing in the test removes
    // it again, so the extension stays bound for later tests in the same process.
    FindOrCreateFileTypeRegistration(nullptr)->RegisterImporter(new FakePictureLoader, "vrimprepare");
    CDV_TraceOptions options;
    CDV_VrimAutotrace4Prepare prepare(options);
    // The file need not exist, since the fake's LoadFile succeeds without touching the disk.
    ASSERT_TRUE(prepare.LoadSourceFile(CDV_Path("/nowhere/picture.vrimprepare")));
    EXPECT_EQ(prepare.m_Source.GetWidth(), 30);
    EXPECT_EQ(prepare.m_Source.GetBitsPerPixel(), 32);
    EXPECT_EQ(prepare.m_nResolutionX, 300);
    EXPECT_EQ(prepare.m_nResolutionY, 150);
    // A freshly loaded picture is cropped to its full size, 30 x 20.
    EXPECT_EQ(prepare.m_Crop.right, 30);
    EXPECT_EQ(prepare.m_Crop.bottom, 20);
    EXPECT_EQ(prepare.m_bLoadFailed, 0);
}

}  // namespace autotrace_prepare_test

// The mat picture of the project writers: surface sizes, grid lines, ruler ticks, the saved size
// and the writers' preview element.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimThumbnailFrame.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

namespace thumbnail_frame_test {

namespace
{
CDV_Path P(const std::string& s)
{
    CDV_Path p;
    p.SetPath(s);
    return p;
}

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

const Rgb kWhite{255, 255, 255};
const Rgb kLightBlue{195, 218, 234};
const Rgb kMidBlue{114, 162, 197};

// Reads one pixel as a 32-bit value with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
// 7; the top byte is ignored. The stride counts bytes, so the row is found before the cast to
// 32-bit units. For example, 0xFF00FF00 gives {0, 255, 0}. The coordinates are not checked and
// must lie on the surface.
Rgb PixelAt(CDV_DrawContext& dc, int64_t x, int64_t y)
{
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc.GetSurfacePixels(px));
    const uint8_t* row = px.data + y * px.stride;
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    return Rgb{static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

// A document whose cut area stays clear of the ruler band.
void PrepareDocument(CDV_VrimDocument& d, int64_t w, int64_t h, int orientation)
{
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(d.SetMatSizeRaw(w, h));
    d.m_nOrientation = orientation;
    // The four values run low, high, low, high, in cells. At 48 pixels per cell, 0.5 falls on
    // pixel 24, well beyond the ruler ticks, which end at 7.
    d.m_rcCutArea[0] = 0.5;
    d.m_rcCutArea[1] = 11.5;
    d.m_rcCutArea[2] = 0.5;
    d.m_rcCutArea[3] = 11.5;
}

// The mat picture of such a document at the writers' scale.
std::unique_ptr<CDV_VrimThumbnailFrame> LaidOut(CDV_VrimDocument& d, int64_t w, int64_t h, int orientation)
{
    PrepareDocument(d, w, h, orientation);
    auto f = std::make_unique<CDV_VrimThumbnailFrame>();
    f->Init(1);
    // A cell is 96 pixels at scale 1 and 48 here, so a mat of 12 cells gives a 576-pixel surface.
    // The pixel positions in the tests below all rest on this scale.
    f->SetScale(0.5);
    double mw = 0, mh = 0;
    d.GetMatSize(&mw, &mh);
    f->Layout(orientation != kVrimOrientationVertical, &d, mw, mh);
    return f;
}
}  // namespace

TEST(ThumbnailFrame, InitAndFrame)
{
    CDV_VrimThumbnailFrame f;
    f.Init(1);
    EXPECT_DOUBLE_EQ(f.GetScale(), 1.0);
    EXPECT_DOUBLE_EQ(f.GetCellSize(), 96.0);
    f.SetScale(0.5);
    EXPECT_DOUBLE_EQ(f.GetCellSize(), 48.0);
    DV_RECT r;
    // The frame starts at the origin and is cells times cell size: 7 * 48 = 336 by 3 * 48 = 144.
    f.ComputeFrame(7, 3, r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 336);
    EXPECT_EQ(r.bottom, 144);
    EXPECT_EQ(f.m_nCellsAcross, 7);
    EXPECT_EQ(f.m_nCellsDown, 3);
}

TEST(ThumbnailFrame, SurfaceSizesAndSavedSizes)
{
    struct Case
    {
        int64_t w, h;
        int orientation;
        int64_t across, down, surfaceW, surfaceH, savedW, savedH;
    };
    // Only whole cells count: 12500 by 6900 gives 12 by 6. A vertical 12000 by 24000 mat is laid
    // out lying down, 24 across and 12 down. Saving fits the surface into 240 by 240 and keeps its
    // proportions, so 1152 by 576 becomes 240 by 120.
    const Case cases[] = {
        {12000, 12000, kVrimOrientationHorizontal, 12, 12, 576, 576, 240, 240},
        {12000, 24000, kVrimOrientationVertical, 24, 12, 1152, 576, 240, 120},
        {12500, 6900, kVrimOrientationHorizontal, 12, 6, 576, 288, 240, 120},
    };
    vrimtest::TempDir dir;
    for (const Case& c : cases)
    {
        CDV_VrimDocument d(nullptr);
        const auto frame = LaidOut(d, c.w, c.h, c.orientation);
        CDV_VrimThumbnailFrame& f = *frame;
        EXPECT_EQ(f.m_nCellsAcross, c.across);
        EXPECT_EQ(f.m_nCellsDown, c.down);
        EXPECT_EQ(f.GetWidth(), c.surfaceW);
        EXPECT_EQ(f.GetHeight(), c.surfaceH);
        const std::string png = dir.File("t.png");
        ASSERT_TRUE(f.SavePng(P(png), 240, 240));
        CDV_ImagePng image;
        ASSERT_TRUE(image.LoadFile(P(png)));
        EXPECT_EQ(image.m_nWidth, c.savedW);
        EXPECT_EQ(image.m_nHeight, c.savedH);
    }
}

TEST(ThumbnailFrame, GridLinesOfATwelveInchMat)
{
    CDV_VrimDocument d(nullptr);
    const auto frame = LaidOut(d, 12000, 12000, kVrimOrientationHorizontal);
    CDV_VrimThumbnailFrame& f = *frame;
    ASSERT_EQ(f.GetWidth(), 576);
    // Light-blue inch lines on pixel columns and rows 48, 96, ...; mid blue at 0 and 288.
    for (int64_t k = 1; k < 12; ++k)
    {
        const Rgb want = k == 6 ? kMidBlue : kLightBlue;
        EXPECT_EQ(PixelAt(f, 48 * k, 100), want) << k;
        EXPECT_EQ(PixelAt(f, 100, 48 * k), want) << k;
        // An offset of 20 stays between the inch lines and also misses the cut area's far edge,
        // which lies 24 pixels past the last inch line, at 11.5 * 48 = 552.
        EXPECT_EQ(PixelAt(f, 48 * k + 20, 100), kWhite) << k;
    }
    EXPECT_EQ(PixelAt(f, 0, 100), kMidBlue);
    EXPECT_EQ(PixelAt(f, 100, 0), kMidBlue);
    // The far lines lie at 576.5, just outside: the last column is white.
    EXPECT_EQ(PixelAt(f, 575, 100), kWhite);
    // The dashed cut area along x = 24: some pixels drawn, some left white.
    int drawn = 0;
    // Rows 100 to 107 lie between the inch lines at 96 and 144, so whatever is drawn in column 24
    // comes from the dashes.
    for (int64_t y = 100; y < 108; ++y)
        drawn += PixelAt(f, 24, y) == kWhite ? 0 : 1;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 8);
    EXPECT_EQ(PixelAt(f, 30, 100), kWhite);
}

TEST(ThumbnailFrame, RulerTicksAlongBothEdges)
{
    CDV_VrimDocument d(nullptr);
    const auto frame = LaidOut(d, 12000, 12000, kVrimOrientationHorizontal);
    CDV_VrimThumbnailFrame& f = *frame;
    // Top edge: count the ticks crossing row 5 and the wide ones among them.
    int ticks = 0;
    int wide = 0;
    // Starts at 6 to pass the mid-blue line at the left edge. The header has no step because the
    // body moves x itself: by one over white, or across a whole tick, so that each tick is counted
    // once.
    for (int64_t x = 6; x < 575;)
    {
        if (PixelAt(f, x, 5) == kWhite)
        {
            ++x;
            continue;
        }
        int64_t run = 0;
        bool allMid = true;
        while (x < 575 && !(PixelAt(f, x, 5) == kWhite))
        {
            allMid = allMid && PixelAt(f, x, 5) == kMidBlue;
            ++run;
            ++x;
        }
        ++ticks;
        if (run == 2 && allMid)
            ++wide;
    }
    // Ticks stand a quarter cell apart, every 12 pixels: 576 / 12 = 48 gaps, hence 47 ticks inside
    // the edges. Of these, 11 fall on inch lines and are two pixels wide.
    EXPECT_EQ(ticks, 47);
    EXPECT_EQ(wide, 11);
    // Left edge: each expected tick is there (the marker covers the middle band).
    for (int64_t i = 1; i <= 47; ++i)
    {
        const int64_t y = 12 * i;
        // Skips i = 21 to 27, the ticks at 252 to 324, around the marker centred on 288.
        if (y > 250 && y < 326)
            continue;
        // Every fourth tick is an inch mark covering two rows, such as 47 and 48 for i = 4. The
        // ticks between are drawn in some other colour, neither white nor mid blue.
        if (i % 4 == 0)
        {
            EXPECT_EQ(PixelAt(f, 5, y - 1), kMidBlue) << i;
            EXPECT_EQ(PixelAt(f, 5, y), kMidBlue) << i;
        }
        else
        {
            EXPECT_FALSE(PixelAt(f, 5, y) == kWhite) << i;
            EXPECT_FALSE(PixelAt(f, 5, y) == kMidBlue) << i;
        }
        EXPECT_EQ(PixelAt(f, 5, y + 6), kWhite) << i;
        // Ticks end at 7.
        EXPECT_EQ(PixelAt(f, 9, y - 1), kWhite) << i;
    }
    // The left marker of a horizontal mat.
    EXPECT_EQ(PixelAt(f, 3, 288), kMidBlue);
    // On a horizontal mat the corner mark sits at the bottom right; a vertical one has it at the
    // bottom left.
    EXPECT_EQ(PixelAt(f, 570, 570), kMidBlue);
}

TEST(ThumbnailFrame, VerticalMatMarkers)
{
    CDV_VrimDocument d(nullptr);
    const auto frame = LaidOut(d, 12000, 24000, kVrimOrientationVertical);
    CDV_VrimThumbnailFrame& f = *frame;
    ASSERT_EQ(f.GetWidth(), 1152);
    EXPECT_EQ(PixelAt(f, 576 + 3, 1), kMidBlue);     // the top marker's band
    EXPECT_EQ(PixelAt(f, 3, 576 - 3), kMidBlue);     // bottom-left corner triangle
    EXPECT_EQ(PixelAt(f, 1148, 572), kWhite);       // no bottom-right triangle
    // The mid-blue line follows the number of cells across: half of 24 is 12, and 12 * 48 = 576.
    EXPECT_EQ(PixelAt(f, 576, 100), kMidBlue);       // middle line of 24 cells
}

TEST(ThumbnailFrame, WritersEmbedTheMatPicture)
{
    vrimtest::TempDir dir;
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    d.m_dZoom = 2.0;
    // The preview maker is set outside the writer and has to be in place before Write is called.
    // Both files are written while it is installed, so the flag alone accounts for the second one
    // having no preview.
    InstallVrimProjectPreview();
    CDV_VrimJurnV6 writer;
    const std::string file = dir.File("a.jurn6");
    ASSERT_TRUE(writer.Write(P(file), &d, 0));
    const std::string noPicture = dir.File("b.jurn6");
    ASSERT_TRUE(writer.Write(P(noPicture), &d, kVrimJurnWriteNoPreview));
    SetJurnPreviewMaker(nullptr);
    // Making the picture must leave the document's own zoom as it was.
    EXPECT_DOUBLE_EQ(d.m_dZoom, 2.0);
    EXPECT_NE(vrimtest::ReadBytes(file).find("<preview data=\"iVBORw0KGgo"), std::string::npos);
    EXPECT_EQ(vrimtest::ReadBytes(noPicture).find("<preview"), std::string::npos);
    CDV_VrimJurnV6 reader;
    CDV_ImagePng picture;
    ASSERT_TRUE(reader.ReadPreview(P(file), picture));
    // The default 12 x 12 mat.
    EXPECT_EQ(picture.m_nWidth, 240);
    EXPECT_EQ(picture.m_nHeight, 240);
}

namespace
{
int g_renderCalls = 0;
// Stands in for the page renderer: it counts its calls and checks that it is handed page index 0
// and a surface already 240 pixels wide.
bool FillGreen(CDV_VrimDocument*, int64_t page, CDV_DrawContext& dc)
{
    ++g_renderCalls;
    EXPECT_EQ(page, 0);
    EXPECT_EQ(dc.GetWidth(), 240);
    dc.FillAll(0xFF00FF00u);
    return true;
}
}  // namespace

TEST(ThumbnailFrame, FirstPageGoesThroughThePageRenderer)
{
    vrimtest::TempDir dir;
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    SetVrimPagePreviewRenderer(&FillGreen);
    const std::string png = dir.File("p.png");
    ASSERT_TRUE(MakeVrimProjectPreview(&d, true, P(png)));
    EXPECT_EQ(g_renderCalls, 1);
    // Without the first-page flag the mat picture is made.
    ASSERT_TRUE(MakeVrimProjectPreview(&d, false, P(png)));
    // An unchanged count shows that the renderer was not used this time. The second call writes to
    // the same path, so the image loaded below is the mat picture.
    EXPECT_EQ(g_renderCalls, 1);
    SetVrimPagePreviewRenderer(nullptr);
    CDV_ImagePng image;
    ASSERT_TRUE(image.LoadFile(P(png)));
    EXPECT_EQ(image.m_nWidth, 240);
}

}  // namespace thumbnail_frame_test

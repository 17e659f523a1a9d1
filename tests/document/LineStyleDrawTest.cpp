/*
 * Checks a dash pattern at the stages it goes through: normalised by SetLineDashPattern, cut into
 * segments by LineStyleSegments, and painted into an image or a draw context. The segment tests
 * compare plain numbers, and the painting tests read single pixels at places that the same margins
 * and lengths predict. The last test takes the other way in and loads custom patterns from an XML
 * file in a temporary folder. Each test builds its own styles, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <limits>

#include "document/CDV_VrimLineStyle.h"
#include "ui/CDV_DrawContext.h"
#include "support/TestSupport.h"

namespace line_style_draw_test {

namespace {

// Pads the lengths with zeros to a full array before they are normalised. The list may hold at
// most kVrimDashLengthCount values.
CDV_VrimLineStyle Style(std::initializer_list<double> lengths)
{
    double all[kVrimDashLengthCount] = {};
    int i = 0;
    for (double l : lengths)
        all[i++] = l;
    CDV_VrimLineStyle style;
    style.SetLineDashPattern(all);
    return style;
}

// Sets only right and bottom; the expected segments rely on left and top being 0.
DV_RECT Rect(int64_t w, int64_t h)
{
    DV_RECT r;
    r.right = w;
    r.bottom = h;
    return r;
}

TEST(LineStyleDraw, PatternsNormaliseAsDrawn)
{
    // A zero ends the pattern, so a leading zero gives a solid line. An odd number of lengths is
    // made even by repeating the last: {6, 0, 3} stops after 6 and becomes 6, 6, and nine lengths
    // become ten.
    EXPECT_EQ(Style({0, 5, 5}).m_nCount, 0);
    CDV_VrimLineStyle s = Style({6, 0, 3});
    EXPECT_EQ(s.m_nCount, 2);
    EXPECT_EQ(s.m_dLengths[1], 6.0);
    s = Style({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(s.m_nCount, 10);
    EXPECT_EQ(s.m_dLengths[9], 9.0);
}

TEST(LineStyleDraw, CopyAndEqualityIncludeTheCustomFlag)
{
    CDV_VrimLineStyle builtIn = Style({5, 2, 3});
    CDV_VrimLineStyle custom;
    CopyLineStyle(custom, builtIn);
    EXPECT_TRUE(LineStyleEqual(custom, builtIn));
    EXPECT_EQ(custom.m_nCount, 4);
    EXPECT_EQ(custom.m_dLengths[3], 3.0);
    custom.m_bCustom = 1;
    EXPECT_FALSE(LineStyleEqual(custom, builtIn));
}

TEST(LineStyleDraw, DashesWalkFromFourToRightMinusFour)
{
    // {6} is 6 on, 6 off. The walk starts at 4 and ends at 40 - 4 = 36, so the dash that would
    // start at 40 is left out.
    const auto segments = LineStyleSegments(Style({6}), Rect(40, 20), true);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0], std::make_pair(4.0, 10.0));
    EXPECT_EQ(segments[1], std::make_pair(16.0, 22.0));
    EXPECT_EQ(segments[2], std::make_pair(28.0, 34.0));
    // Ends are truncated; the last dash may run past the end.
    const auto odd = LineStyleSegments(Style({2.5, 1}), Rect(16, 20), true);
    // From 4 the dash ends at 6.5, cut to 6; the gap of 1 leads to 7, then 9.5 is cut to 9, and so
    // on up to 16 - 4 = 12.
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[0], std::make_pair(4.0, 6.0));
    EXPECT_EQ(odd[1], std::make_pair(7.0, 9.0));
    EXPECT_EQ(odd[2], std::make_pair(10.0, 12.0));
}

TEST(LineStyleDraw, SolidNarrowAndStuckPatterns)
{
    const auto solid = LineStyleSegments(Style({}), Rect(100, 20), true);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0], std::make_pair(4.0, 96.0));
    // At width 8 the two margins of 4 meet, so nothing is left to draw.
    EXPECT_TRUE(LineStyleSegments(Style({6}), Rect(8, 20), true).empty());
    // Lengths below one unit never move the truncated position: the walk ends.
    CDV_VrimLineStyle stuck = Style({0.4, 0.4});
    EXPECT_EQ(LineStyleSegments(stuck, Rect(100, 20), true).size(), 1u);
    // A record filled behind the normaliser's back with a negative cycle ends too.
    stuck.m_dLengths[0] = 5;
    // The cycle is now 5 - 9 = -4, which would walk backwards without end.
    stuck.m_dLengths[1] = -9;
    EXPECT_EQ(LineStyleSegments(stuck, Rect(100, 20), true).size(), 1u);
    stuck.m_dLengths[1] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(LineStyleSegments(stuck, Rect(100, 20), true).size(), 1u);
}

TEST(LineStyleDraw, ImageIsTransparentInTheGaps)
{
    CDV_CGImageRef image = CreateLineStyleImage(Style({6}), 100, 20);
    ASSERT_TRUE(image);
    cairo_surface_t* s = image->GetSurface();
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };
    // The line lies at half the height, y = 10. There x = 6 is inside the dash from 4 to 10, 13 is
    // in the gap up to 16, and 2 is in the margin; y = 3 is above the line.
    EXPECT_GT(alpha(6, 10), 0);
    EXPECT_EQ(alpha(13, 10), 0);
    EXPECT_EQ(alpha(6, 3), 0);
    EXPECT_EQ(alpha(2, 10), 0);
}

TEST(LineStyleDraw, DrawLineStylePaintsWhiteFirst)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(100, 20, 6));
    DrawLineStyle(Style({}), dc);
    dc.Flush();
    DV_SURFACEPIXELS px;
    ASSERT_TRUE(dc.GetSurfacePixels(px));
    // White is expected above the line and in the left margin, and a dark value on the line
    // itself.
    EXPECT_EQ(px.data[3 * px.stride + 50 * 4], 0xFF);
    EXPECT_LT(px.data[10 * px.stride + 50 * 4], 0x80);
    EXPECT_EQ(px.data[10 * px.stride + 1 * 4], 0xFF);
}

}  // namespace

namespace {

TEST(LineStyleDraw, CustomStrokesFileIsCappedAndNegativeLengthsAreSolid)
{
    vrimtest::TempDir dir;
    // This stroke comes on top of kVrimMaxCustomLineStyles others, so the file holds one more than
    // the cap. It must still be style 0 after loading, so the surplus is dropped from the end.
    std::string text = "<xml>\n<custom_stroke p0=\"4\" p1=\"-2\" />\n";
    for (int64_t i = 0; i < kVrimMaxCustomLineStyles; ++i)
        text += "<custom_stroke p0=\"2\" p1=\"2\" />\n";
    text += "</xml>\n";
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("custom_strokes.xml"), text));
    CDV_VrimLineStyleList list(nullptr);
    list.SetFolder(CDV_Path(dir.Str()));
    ASSERT_TRUE(list.LoadCustom());
    EXPECT_EQ(list.GetCount(), kVrimMaxCustomLineStyles);
    EXPECT_EQ(list.GetStyle(0)->m_nCount, 2);  // 4 on, 4 off: the negative gap ends the pattern
    EXPECT_EQ(list.GetStyle(0)->m_dLengths[1], 4.0);
}

}  // namespace

}  // namespace line_style_draw_test

/*
 * Checks the nest preview's ruler marks, content size and zoom as numbers, then a few rendered
 * pixels. The document gets its mat size before the preview is created on it, and OnInit or
 * ResizeSurface then readies the preview. Expected positions combine a margin of 96 units, which
 * scales with the zoom, and a border of 20 pixels, which doesn't.
 */
#include "effects/internal/fx/CDV_VrimControlFxNestPreview.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectsTestSupport.h"
#include "document/CDV_VrimDocument.h"

namespace nest_preview_test {

namespace {

std::vector<int64_t> Labels(const std::vector<std::pair<int64_t, double>>& marks)
{
    std::vector<int64_t> out;
    for (const auto& m : marks)
        out.push_back(m.first);
    return out;
}

// The last value is included, so 12 inches give 13 labels from 0 to 12.
std::vector<int64_t> Range(int64_t last)
{
    std::vector<int64_t> out;
    for (int64_t i = 0; i <= last; ++i)
        out.push_back(i);
    return out;
}

TEST(NestPreview, RulersFollowTheOrientedMat)
{
    struct Case
    {
        int32_t orientation;
        int64_t topLast, leftLast;
    };
    // On the 12 x 24 mat the vertical orientation puts the long side along the top, and the
    // horizontal one puts it down the left.
    for (const Case& c : {Case{kVrimOrientationVertical, 24, 12}, Case{kVrimOrientationHorizontal, 12, 24}})
    {
        CDV_VrimDocument document(nullptr);
        ASSERT_TRUE(document.SetMatSize(12.0, 24.0));
        document.m_nOrientation = c.orientation;
        CDV_VrimControlFxNestPreview preview(&document);
        preview.OnInit();
        EXPECT_EQ(Labels(preview.RulerMarks(true)), Range(c.topLast)) << c.orientation;
        EXPECT_EQ(Labels(preview.RulerMarks(false)), Range(c.leftLast)) << c.orientation;
    }
}

TEST(NestPreview, RulerTicksSitOneInchApartAfterTheMargin)
{
    CDV_VrimDocument document(nullptr);
    ASSERT_TRUE(document.SetMatSize(12.0, 12.0));
    CDV_VrimControlFxNestPreview preview(&document);
    preview.OnInit();
    preview.m_dZoom = 0.5;
    const auto marks = preview.RulerMarks(true);
    ASSERT_EQ(marks.size(), 13u);
    // At zoom 0.5 the margin is 96 x 0.5 = 48 pixels and so is one inch, while the 20 stays as it
    // is. The last mark lands at 68 + 576 = 644.
    EXPECT_DOUBLE_EQ(marks[0].second, 48.0 + 20.0);
    EXPECT_DOUBLE_EQ(marks[12].second, 48.0 + 20.0 + 12 * 48.0);
    int64_t w = 0, h = 0;
    preview.m_dZoom = 1.0;
    preview.GetContentSize(w, h);
    EXPECT_EQ(w, 96 + 1152 + 40);
    EXPECT_EQ(h, 96 + 1152 + 40);
}

TEST(NestPreview, ZoomStepsAndFits)
{
    CDV_VrimDocument document(nullptr);
    ASSERT_TRUE(document.SetMatSize(12.0, 24.0));
    document.m_nOrientation = kVrimOrientationVertical;
    CDV_VrimControlFxNestPreview preview(&document);
    preview.ResizeSurface(500, 400, false);
    ASSERT_NE(preview.GetSurface(), nullptr);
    // Fit the sheet's width: (500 - 40) / (96 + 24 * 96).
    EXPECT_DOUBLE_EQ(preview.GetZoom(), 460.0 / 2400.0);
    int64_t x = -1, y = -1;
    // Besides returning the zoom, the call writes x and y, which start at -1 so that an unwritten
    // x would show. The zoom is about 0.184, and 96 times that, 17.66, is cut to 17.
    EXPECT_DOUBLE_EQ(preview.ComputeZoom(kVrimNestZoomSheet, x, y), 470.0 / 2304.0 - 0.02);
    EXPECT_EQ(x, static_cast<int64_t>(96 * (470.0 / 2304.0 - 0.02)));

    preview.m_dZoom = 0.15;
    // A full step would lead to 0.05, but the zoom stops at 0.1, and another step out leaves it
    // there.
    preview.Zoom(kVrimNestZoomOut, 0.1);
    EXPECT_DOUBLE_EQ(preview.GetZoom(), 0.1);
    preview.Zoom(kVrimNestZoomOut, 0.1);
    EXPECT_DOUBLE_EQ(preview.GetZoom(), 0.1);
    preview.Zoom(kVrimNestZoomIn, 0.1);
    EXPECT_DOUBLE_EQ(preview.GetZoom(), 0.2);
}

TEST(NestPreview, ZoomToTheShapesFramesThem)
{
    CDV_VrimDocument document(nullptr);
    ASSERT_TRUE(document.SetMatSize(12.0, 12.0));
    CDV_VrimControlFxNestPreview preview(&document);
    preview.ResizeSurface(440, 240, false);
    std::unique_ptr<CDV_VrimObject> shape(effectstest::NewRect(96, 48, 296, 148));
    preview.SetObjects({shape.get()}, false);
    int64_t x = 0, y = 0;
    // min((440 - 40) / 200, (240 - 40) / 100) = 2.
    EXPECT_DOUBLE_EQ(preview.ComputeZoom(kVrimNestZoomShapes, x, y), 2.0);
    // The first 96 is the shape's left edge and the second the margin, both times the zoom of 2.
    // For y the same margin is added to the top edge at 48.
    EXPECT_EQ(x, 96 * 2 + 96 * 2);
    EXPECT_EQ(y, 48 * 2 + 96 * 2);
}

TEST(NestPreview, RenderPaintsBackgroundSheetAndRulerBands)
{
    CDV_VrimDocument document(nullptr);
    ASSERT_TRUE(document.SetMatSize(12.0, 12.0));
    document.m_nOrientation = kVrimOrientationHorizontal;
    CDV_VrimControlFxNestPreview preview(&document);
    preview.ResizeSurface(300, 300, false);
    preview.Render(2);
    // The surface's pixels as the view shows them.
    DV_SURFACEPIXELS shown;
    ASSERT_TRUE(preview.m_draw->GetSurfacePixels(shown));
    const uint8_t* pixels = shown.data;
    ASSERT_NE(pixels, nullptr);
    const int64_t stride = shown.stride;
    auto rgb = [&](int64_t x, int64_t y) {
        // Rows are stepped by the stride, since a row may take more bytes than its pixels need.
        const uint8_t* p = pixels + y * stride + x * 4;  // B, G, R, A in memory
        return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
    };
    // Zoom (300 - 40) / (96 + 1152): the sheet spans about 40..280 pixels both ways.
    EXPECT_EQ(rgb(295, 295), 0x777777u);  // dark grey field
    EXPECT_EQ(rgb(150, 150), 0xFFFFFFu);  // the sheet
    EXPECT_EQ(rgb(8, 8), 0xDDDDDDu);  // the corner square
}

}  // namespace

}  // namespace nest_preview_test

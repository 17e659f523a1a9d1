// Drawing one subpath: pixel checks on a cairo surface (top-left origin, y down).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DrawTestPixels.h"
#include "document/CDV_SubpathDraw.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

namespace subpath_draw_test {

using vrimtest::PixelAt;

namespace {

const uint32_t kRed = 0x0000FF;  // 0x00BBGGRR
const uint32_t kOpaqueRed = 0xFFFF0000u;  // as the surface stores it, 0xAARRGGBB

uint32_t AlphaAt(CDV_DrawContext& dc, int x, int y)
{
    return PixelAt(dc, x, y) >> 24;
}

struct Pt
{
    double x, y;
    bool control;
};

// A subpath made point by point (control points where asked).
std::unique_ptr<CDV_VrimSubpath> MakeSubpath(const std::vector<Pt>& points, bool closed = false)
{
    auto s = std::make_unique<CDV_VrimSubpath>(0);
    for (const Pt& p : points)
        s->AppendPoint(new CDV_VrimPathPoint(p.x, p.y, p.control ? CDV_VrimPathPoint::kControl
                                                                  : CDV_VrimPathPoint::kAnchor));
    s->m_bClosed = closed;
    return s;
}

void PrepareContext(CDV_DrawContext& dc)
{
    ASSERT_TRUE(dc.Create(40, 40, 1));
    dc.SetColor(kRed);
    dc.SetLineWidth(1.0);
    dc.SetLineCap(0);
    dc.SetLineJoin(0);
}

}  // namespace

TEST(SubpathDraw, ClosedSquareIsStrokedThroughItsRepeatedEndPoint)
{
    CDV_DrawContext dc;
    PrepareContext(dc);
    // Edges on pixel centres: a one-unit line covers exactly one pixel column or row.
    auto square = MakeSubpath({{10.5, 10.5, false}, {30.5, 10.5, false}, {30.5, 30.5, false}, {10.5, 30.5, false},
                               {10.5, 10.5, false}},
                              true);
    DrawSubpath(square.get(), &dc);

    // The four edges, with the top edge in row 10 counted from the top.
    EXPECT_EQ(PixelAt(dc, 20, 10), kOpaqueRed);
    EXPECT_EQ(PixelAt(dc, 30, 20), kOpaqueRed);
    EXPECT_EQ(PixelAt(dc, 20, 30), kOpaqueRed);
    EXPECT_EQ(PixelAt(dc, 10, 20), kOpaqueRed);
    EXPECT_EQ(PixelAt(dc, 20, 9), 0u);
    EXPECT_EQ(PixelAt(dc, 20, 11), 0u);
    EXPECT_EQ(PixelAt(dc, 9, 20), 0u);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);
    // A mitred corner inside the path is covered whole; the start corner has two butt ends and
    // no join, because no close command is issued.
    EXPECT_EQ(AlphaAt(dc, 30, 30), 0xFFu);
    EXPECT_GT(AlphaAt(dc, 10, 10), 0u);
    EXPECT_LT(AlphaAt(dc, 10, 10), 0xF0u);

    // The path is not kept: a fill afterwards paints nothing.
    dc.Fill(0);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);
}

TEST(SubpathDraw, SegmentKindsAndControlPoints)
{
    struct Case
    {
        const char* name;
        std::vector<Pt> points;
        int litX, litY;  // a pixel the stroke covers (-1: none expected)
        int darkX, darkY;  // a pixel it must leave alone
    };
    const Case cases[] = {
        // A straight cubic along row 20.
        {"cubic", {{5.5, 20.5, false}, {15, 20.5, true}, {25, 20.5, true}, {35.5, 20.5, false}}, 30, 20, 30, 22},
        // Leading control points are skipped: the stroke starts at the first anchor.
        {"leading controls",
         {{2.5, 2.5, true}, {3.5, 3.5, true}, {10.5, 20.5, false}, {30.5, 20.5, false}},
         20, 20, 3, 3},
        // A trailing incomplete cubic is left out; the line before it is drawn.
        {"trailing controls",
         {{5.5, 5.5, false}, {35.5, 5.5, false}, {35.5, 35.5, true}, {5.5, 35.5, true}},
         20, 5, 35, 20},
        // A curve that bends: its middle lies at x = 5.5 + 0.75 × 24 = 23.5, not on the chord.
        {"bent cubic", {{5.5, 10.5, false}, {29.5, 10.5, true}, {29.5, 30.5, true}, {5.5, 30.5, false}}, 23, 20, 5, 20},
    };
    for (const Case& c : cases) {
        CDV_DrawContext dc;
        PrepareContext(dc);
        auto s = MakeSubpath(c.points);
        DrawSubpath(s.get(), &dc);
        EXPECT_GT(AlphaAt(dc, c.litX, c.litY), 0x60u) << c.name;
        EXPECT_EQ(PixelAt(dc, c.darkX, c.darkY), 0u) << c.name;
    }
}

TEST(SubpathDraw, NoAnchorDrawsNothingAndLeavesTheCurrentPath)
{
    CDV_DrawContext dc;
    PrepareContext(dc);
    dc.MoveTo(0.5, 5.5);
    dc.LineTo(39.5, 5.5);
    auto controls = MakeSubpath({{10.5, 20.5, true}, {30.5, 20.5, true}});
    DrawSubpath(controls.get(), &dc);
    auto empty = MakeSubpath({});
    DrawSubpath(empty.get(), &dc);
    DrawSubpath(nullptr, &dc);
    DrawSubpath(controls.get(), nullptr);
    EXPECT_EQ(PixelAt(dc, 20, 5), 0u);  // nothing stroked yet
    // The caller's path is still there: no stroke was issued.
    dc.Stroke(0);
    EXPECT_EQ(PixelAt(dc, 20, 5), kOpaqueRed);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);
}

}  // namespace subpath_draw_test

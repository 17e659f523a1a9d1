// Object drawing: pixel checks of the view modes on a cairo surface.
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>

#include "DrawTestPixels.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "ObjectTestShapes.h"
#include "ui/CDV_DrawContext.h"

namespace object_draw_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;
using vrimtest::PixelAt;

namespace {

// A 20 by 20 square whose edges lie on pixel centres, so that a one-pixel line fills one column.
CDV_VrimObjectShape* PixelSquare()
{
    // The edges run from 10.5 to 30.5, so a one-pixel line on the left edge covers x 10 to 11,
    // which is pixel column 10.
    CDV_VrimObjectShape* s = NewRectShape(10.5, 10.5, 20, 20);
    // The value has red in its low byte, while PixelAt gives 0xAARRGGBB: 0x00FFFF here reads back
    // as 0xFFFFFF00.
    s->m_clrFill.Edit().SetFromRgbValue(0x00FFFF);  // yellow
    s->m_clrStroke.Edit().SetFromRgbValue(0xFF00FF);
    return s;
}

}  // namespace

TEST(ObjectDraw, CutPreviewColoursByAction)
{
    struct Case
    {
        int action;
        uint32_t pixel;  // 0xAARRGGBB at the left edge
    };
    // None of the expected pixels is the shape's own magenta stroke: the colour comes from the
    // action alone. Action 9 draws nothing, so its pixel stays transparent.
    const Case cases[] = {
        {0, 0xFFFF0000u}, {3, 0xFFFF0000u}, {2, 0xFF00FF00u}, {8, 0xFF00FF00u},
        {6, 0xFFA00000u}, {4, 0xFF000000u}, {9, 0x00000000u},
    };
    for (const Case& c : cases) {
        CDV_DrawContext dc;
        ASSERT_TRUE(dc.Create(40, 40, 1));
        std::unique_ptr<CDV_VrimObjectShape> s(PixelSquare());
        s->m_nCutDrawType = c.action;
        // At this width the line would cover x 8 to 13, so the empty columns 9 and 11 below prove
        // that the width is not used.
        s->m_dStrokeWidth = 5;  // ignored: the preview draws one pixel
        EXPECT_EQ(s->Draw(&dc, kVrimDrawCutPreview | kVrimDrawStroke, nullptr, nullptr), 1);
        EXPECT_EQ(PixelAt(dc, 10, 20), c.pixel) << "action " << c.action;
        EXPECT_EQ(PixelAt(dc, 9, 20), 0u) << "action " << c.action;
        EXPECT_EQ(PixelAt(dc, 11, 20), 0u) << "action " << c.action;
    }
}

TEST(ObjectDraw, CutPreviewFillsOpaque)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    std::unique_ptr<CDV_VrimObjectShape> s(PixelSquare());
    // With this alpha honoured the pixel would be three quarters transparent; the preview must
    // give full yellow.
    s->m_dFillAlpha = 0.25;
    s->Draw(&dc, kVrimDrawCutPreview | kVrimDrawFill, nullptr, nullptr);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0xFFFFFF00u);
}

TEST(ObjectDraw, OutlineModeGivesGrey)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    std::unique_ptr<CDV_VrimObjectShape> s(PixelSquare());
    // With stroke type 0 the object has no stroke of its own, yet outline mode must still show its
    // edge, and leave the inside empty.
    s->m_nStrokeType = 0;
    s->Draw(&dc, kVrimDrawOutlineMode, nullptr, nullptr);
    EXPECT_EQ(PixelAt(dc, 10, 20), 0xFF888888u);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);
}

TEST(ObjectDraw, PathOnlyLeavesThePathAndPaintsNothing)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    std::unique_ptr<CDV_VrimObjectShape> s(PixelSquare());
    // The fill and stroke flags are set as well, to show that the path-only flag wins over them.
    s->Draw(&dc, kVrimDrawPathOnly | kVrimDrawFill | kVrimDrawStroke, nullptr, nullptr);
    cairo_t* cr = dc.GetCairo();
    // Without a current point there is no path, and the extents below would say nothing.
    ASSERT_TRUE(cairo_has_current_point(cr));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, 10.5);
    EXPECT_DOUBLE_EQ(y2, 30.5);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);
    EXPECT_EQ(PixelAt(dc, 10, 20), 0u);
    // Every save made while drawing is undone, although the path itself stays in the context for
    // the caller to use.
    EXPECT_EQ(dc.GetSaveDepth(), 0);
}

TEST(ObjectDraw, BlackoutSkipsItsHoles)
{
    // The shape spans 4..36 and its hole 14..26, so pixel (20, 20) lies in the hole and (8, 20) in
    // the ring around it.
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(4, 4, 32, 32));
    CDV_Box2d hole;
    hole.minX = 14;
    hole.minY = 14;
    hole.maxX = 26;
    hole.maxY = 26;
    s->GetOwnPathList().AddRectangle(hole);
    s->m_clrFill.Edit().SetFromRgbValue(0x0000FF);
    CDV_DrawContext plain;
    ASSERT_TRUE(plain.Create(40, 40, 1));
    s->Draw(&plain, kVrimDrawFill, nullptr, nullptr);
    EXPECT_EQ(PixelAt(plain, 20, 20), 0u);  // even-odd: the hole stays empty
    EXPECT_EQ(PixelAt(plain, 8, 20), 0xFFFF0000u);
    s->SetStyle(2, true);
    // A second surface is needed: what the first drawing painted would otherwise mix with the
    // result.
    CDV_DrawContext blackout;
    ASSERT_TRUE(blackout.Create(40, 40, 1));
    s->Draw(&blackout, kVrimDrawFill, nullptr, nullptr);
    // The same shape in style 2 now paints the hole in its fill colour.
    EXPECT_EQ(PixelAt(blackout, 20, 20), 0xFFFF0000u);
}

TEST(ObjectDraw, DashedShapeIsOutlinedOnly)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    std::unique_ptr<CDV_VrimObjectShape> s(PixelSquare());
    CDV_VrimLineStyle dashed;
    // The entries after the first two are zero by initialisation, which leaves a pattern of 4 on,
    // 4 off.
    double lengths[kVrimDashLengthCount] = {4, 4};
    dashed.SetLineDashPattern(lengths);
    s->SetCustomStroke(&dashed, false);
    s->Draw(&dc, kVrimDrawFill | kVrimDrawHairline, nullptr, nullptr);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);  // no fill
    // The outline is dashed: 4 on, 4 off from the top-left corner along the top edge.
    EXPECT_EQ(PixelAt(dc, 12, 10) >> 24, 255u);
    // The edge starts at x = 10.5, so the first dash runs to 14.5 and the gap to 18.5: pixel 12
    // falls in the dash and 16 in the gap.
    EXPECT_EQ(PixelAt(dc, 16, 10), 0u);
}

TEST(ObjectDraw, HiddenAndSelectionFilters)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    std::unique_ptr<CDV_VrimObjectShape> s(PixelSquare());
    // The three drawings share one surface, so the two that must paint nothing come before the one
    // that paints.
    s->m_bVisible = 0;
    s->Draw(&dc, kVrimDrawFill, nullptr, nullptr);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);
    // The hidden flag lets the object through, but the object is not selected, so the other filter
    // still stops it.
    s->Draw(&dc, kVrimDrawFill | kVrimDrawSelectedOnly | kVrimDrawHidden, nullptr, nullptr);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0u);
    s->Draw(&dc, kVrimDrawFill | kVrimDrawHidden, nullptr, nullptr);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0xFFFFFF00u);
}

TEST(ObjectDraw, OpenSubpathOfAFilledObjectIsStrokedApart)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    std::unique_ptr<CDV_VrimObjectShape> s(PixelSquare());
    // Filled, this polyline would be closed by the diagonal from (38.5, 2.5) to (2.5, 35.5), and
    // pixel (36, 20) would lie inside that triangle. Pixel (20, 20) lies in it too, so one
    // even-odd fill of both subpaths would empty the square there.
    AddPolyline(s.get(), {{2.5, 35.5}, {38.5, 35.5}, {38.5, 2.5}}, false);
    s->m_dStrokeWidth = 1;
    s->Draw(&dc, kVrimDrawFill | kVrimDrawStroke, nullptr, nullptr);
    EXPECT_EQ(PixelAt(dc, 20, 20), 0xFFFFFF00u);  // the square is filled
    EXPECT_EQ(PixelAt(dc, 36, 20), 0u);  // the open polyline is not
    EXPECT_EQ(PixelAt(dc, 20, 35), 0xFFFF00FFu);  // but stroked
}

TEST(ObjectDraw, SmallPointMarkAtScaleOne)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(24, 24, 1));
    CDV_VrimObject o;
    // The mark spans 8.5 to 12.5 around this point. Its one-pixel frame therefore fills columns 8
    // and 12, the green columns 9 to 11, and columns 7 and 13 stay empty.
    CDV_VrimPathPoint anchor(10.5, 10.5);
    o.DrawPointMark(&anchor, &dc, 0x00FF00u, kVrimDrawSmallMarks);
    // A 4 by 4 square with its corner 2 up and left of the point: filled green, framed black.
    EXPECT_EQ(PixelAt(dc, 10, 10), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(dc, 9, 11), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(dc, 8, 10), 0xFF000000u);
    EXPECT_EQ(PixelAt(dc, 12, 10), 0xFF000000u);
    EXPECT_EQ(PixelAt(dc, 10, 8), 0xFF000000u);
    EXPECT_EQ(PixelAt(dc, 10, 12), 0xFF000000u);
    EXPECT_EQ(PixelAt(dc, 7, 10), 0u);
    EXPECT_EQ(PixelAt(dc, 13, 10), 0u);
}

TEST(ObjectDraw, GroupClipsLaterSiblingsToAClippingChild)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    // A stand-in clipping group: an object of kind 19 that leaves its outline as the path.
    struct ClipChild : CDV_VrimObjectShape
    {
        int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* a, const CDV_Color* b) override
        {
            // Adding the path-only flag leaves the rectangle in the cairo context, where the group
            // can take it as the clip.
            return CDV_VrimObjectShape::Draw(ctx, flags | kVrimDrawPathOnly, a, b);
        }
    };
    ClipChild* clip = new ClipChild();
    CDV_Box2d r;
    r.minX = 0;
    r.minY = 0;
    r.maxX = 20;
    r.maxY = 40;
    clip->GetOwnPathList().AddRectangle(r);
    clip->m_nKind = kVrimKindClippingGroup;
    // The clipping child has to go in before the big one, since the clip acts on the siblings that
    // follow.
    g->AddChild(clip);
    CDV_VrimObjectShape* big = NewRectShape(0, 0, 40, 40);
    big->m_clrFill.Edit().SetFromRgbValue(0x0000FF);
    g->AddChild(big);
    EXPECT_EQ(g->Draw(&dc, kVrimDrawChildren | kVrimDrawFill, nullptr, nullptr), 1);
    EXPECT_EQ(PixelAt(dc, 10, 20), 0xFFFF0000u);
    // The big square covers x 0 to 40, but the clip ends at 20.
    EXPECT_EQ(PixelAt(dc, 30, 20), 0u);
    EXPECT_EQ(dc.GetSaveDepth(), 0);
}

TEST(ObjectDraw, PreviewBitmapIsCachedUntilInvalidated)
{
    // The shape is twice as wide as high. Fitted into 30 by 30 it reaches the left and right edges
    // and leaves white bands above and below, which is why (0, 15) is frame and (15, 3) is
    // background.
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 96, 48));
    CDV_DrawContext* first = s->RenderPreview(30, 30);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(s->m_bPreviewDirty, 0);
    EXPECT_LT(PixelAt(*first, 0, 15) & 0xFF, 0x80u);  // framed in black
    EXPECT_EQ(PixelAt(*first, 15, 3), 0xFFFFFFFFu);  // on white
    // The default grey fill, dimmed over white.
    const uint32_t inside = PixelAt(*first, 15, 15);
    EXPECT_EQ(inside >> 24, 0xFFu);
    // Equal red and blue stand for grey here; the two limits below only ask for a tone lighter
    // than 0x88 and darker than white, not an exact one.
    EXPECT_EQ((inside >> 16) & 0xFF, inside & 0xFF);
    EXPECT_GT(inside & 0xFF, 0x88u);
    EXPECT_LT(inside & 0xFF, 0xFFu);
    // The same pointer comes back while the preview is clean. The test borrows it and does not use
    // it after the release below.
    EXPECT_EQ(s->RenderPreview(30, 30), first);
    // Invalidating only marks the preview as stale; the next rendering clears the mark.
    s->Invalidate();
    EXPECT_EQ(s->m_bPreviewDirty, 1);
    s->RenderPreview(30, 30);
    EXPECT_EQ(s->m_bPreviewDirty, 0);
    s->ReleasePreviewBitmap();
    EXPECT_EQ(s->m_pPreviewBitmap, nullptr);
}

}  // namespace object_draw_test

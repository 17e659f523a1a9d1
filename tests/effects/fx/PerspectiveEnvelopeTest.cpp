// The four-corner envelope: the preview's corners and the projective map applied on OK.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/internal/fx/CDV_VrimPerspectiveDialog.h"

namespace perspective_envelope_test {

namespace {

using fxtest::Anchors;

// Drives the perspective window without showing it: a shape is opened in a dialog, preview corners
// are dragged by code, and the shape's own path is read back after the envelope is applied.
// Corners live in view units while shapes live in path units, so positions pass through the
// preview's conversions both ways. Corners run 0 to 3 from the box minimum along the x side first,
// so corner 2 lies opposite corner 0. The fixture owns the shape, and the dialog works on the
// fixture's object vector by pointer. The last test draws the preview and samples its pixels.
class EnvelopeTest : public ::testing::Test
{
protected:
    void Open(CDV_VrimObjectShape* shape)
    {
        // The fixture takes ownership here, so a test passes a new shape and must not delete it. A
        // second call in the same test frees the first shape, and pointers or references to it end
        // there.
        m_shape.reset(shape);
        m_objects = {shape};
        m_dialog = std::make_unique<CDV_VrimPerspectiveDialog>(7, &m_objects);
        // A failed assertion only leaves this helper, not the calling test, which carries on with
        // its next line.
        ASSERT_TRUE(m_dialog->OnInitDialog());
    }
    // Moves a corner to a position given in path units.
    void MoveCorner(int index, double x, double y)
    {
        const CDV_Point v = m_dialog->m_preview.ViewFromPath(x, y);
        m_dialog->m_preview.SetCorner(index, v.x, v.y);
    }

    std::unique_ptr<CDV_VrimObjectShape> m_shape;
    std::vector<CDV_VrimObject*> m_objects;
    // Declared last so that it is destroyed first, while the object vector it points to and the
    // shape still exist.
    std::unique_ptr<CDV_VrimPerspectiveDialog> m_dialog;
};

TEST_F(EnvelopeTest, TheCornersStartOnTheBoxAndLeaveTheObjectsWhereTheyAre)
{
    Open(fxtest::NewBox(10.0, 20.0, 202.0, 116.0));
    const CDV_VrimControlObjectPerspectivePreview& preview = m_dialog->m_preview;
    EXPECT_DOUBLE_EQ(preview.GetBox()[0], 10.0);
    EXPECT_DOUBLE_EQ(preview.GetBox()[2], 192.0);
    EXPECT_DOUBLE_EQ(preview.GetBox()[3], 96.0);
    // Corner 2 is the box's far corner, 10 + 192 = 202 and 20 + 96 = 116, so this checks the view
    // conversion as a round trip.
    const CDV_Point c2 = preview.PathFromView(preview.GetCorner(2).x, preview.GetCorner(2).y);
    EXPECT_NEAR(c2.x, 202.0, 1e-9);
    EXPECT_NEAR(c2.y, 116.0, 1e-9);
    const DV_REALRECT handle = preview.GetHandleRect(0);
    EXPECT_DOUBLE_EQ(handle.right - handle.left, 8.0);
    EXPECT_DOUBLE_EQ((handle.left + handle.right) / 2.0, preview.GetCorner(0).x);
    const std::vector<CDV_Point> before = Anchors(&m_shape->GetOwnPathList());
    // With no corner moved the quadrilateral equals the box, so OK applies an identity map and
    // each anchor must come back within rounding.
    EXPECT_EQ(m_dialog->OnCommand(kDV_EndOK, nullptr), 1);
    const std::vector<CDV_Point> after = Anchors(&m_shape->GetOwnPathList());
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-9);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-9);
    }
    EXPECT_EQ(m_dialog->GetCallerValue(), 7);
}

TEST_F(EnvelopeTest, MovedCornersStretchAndNarrowTheObjects)
{
    Open(fxtest::NewBox(0.0, 0.0, 192.0, 192.0));
    // Moving both corners of the right side from 192 to 384 doubles the width and leaves the
    // height at 192.
    MoveCorner(1, 384.0, 0.0);
    MoveCorner(2, 384.0, 192.0);
    ASSERT_TRUE(m_dialog->ApplyEnvelope());
    EXPECT_NEAR(m_shape->GetBounds().maxX, 384.0, 1e-9);
    EXPECT_NEAR(m_shape->GetBounds().maxY, 192.0, 1e-9);

    Open(fxtest::NewBox(0.0, 0.0, 192.0, 192.0));
    // Here the first side shrinks to 48..144 while the opposite side keeps 0..192, which gives a
    // trapezoid and so a map that is projective rather than affine.
    MoveCorner(0, 48.0, 0.0);
    MoveCorner(1, 144.0, 0.0);
    ASSERT_TRUE(m_dialog->ApplyEnvelope());
    const std::vector<CDV_Point> a = Anchors(&m_shape->GetOwnPathList());
    // The rectangle's corners land on the quadrilateral's.
    EXPECT_NEAR(a[0].x, 48.0, 1e-9);
    EXPECT_NEAR(a[1].x, 144.0, 1e-9);
    EXPECT_NEAR(a[2].x, 192.0, 1e-9);
    EXPECT_NEAR(a[2].y, 192.0, 1e-9);
    EXPECT_NEAR(a[3].x, 0.0, 1e-9);
}

TEST_F(EnvelopeTest, AZeroSideIsSkippedAndADegenerateQuadrilateralChangesNothing)
{
    Open(fxtest::NewLine(0.0, 50.0, 100.0, 50.0));
    // The flat box gives a flat quadrilateral, which maps nothing until a corner moves off it.
    EXPECT_FALSE(m_dialog->ApplyEnvelope());
    // Corner 0 stays at (0, 50), so the target becomes a 200 by 100 rectangle. The line's end at x
    // = 100 is the full box width and lands on 200; its y stays 50 because the box has no height
    // to scale by.
    MoveCorner(1, 200.0, 50.0);
    MoveCorner(2, 200.0, 150.0);
    MoveCorner(3, 0.0, 150.0);
    ASSERT_TRUE(m_dialog->ApplyEnvelope());
    const std::vector<CDV_Point> a = Anchors(&m_shape->GetOwnPathList());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[1].x, 200.0, 1e-9);
    EXPECT_NEAR(a[1].y, 50.0, 1e-9);

    Open(fxtest::NewBox(0.0, 0.0, 96.0, 96.0));
    // Four coinciding corners enclose no area, so the envelope must report false and leave the 96
    // unit box as it was.
    for (int i = 0; i < 4; ++i)
        MoveCorner(i, 10.0, 10.0);
    EXPECT_FALSE(m_dialog->ApplyEnvelope());
    EXPECT_NEAR(m_shape->GetBounds().maxX, 96.0, 1e-9);
    EXPECT_EQ(m_dialog->OnCommand(kDV_EndCancel, nullptr), 1);
    // A command the window does not know returns 0, while OK and Cancel return 1.
    EXPECT_EQ(m_dialog->OnCommand(DV_FourCC("xxxx"), nullptr), 0);
}

}  // namespace

namespace {

// Returns a pixel as 0xRRGGBB from a surface stored blue, green, red with four bytes per pixel. A
// point off the surface, or a surface that cannot be read, gives 0xFFFFFFFF, which no 24-bit
// colour can equal, so it is not mistaken for white.
uint32_t PixelAt(CDV_DrawContext& context, int64_t x, int64_t y)
{
    // Pending drawing has to reach the surface before its bytes are read.
    context.Flush();
    DV_SURFACEPIXELS pixels;
    if (!context.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
        return 0xFFFFFFFFu;
    const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
}

TEST_F(EnvelopeTest, ThePreviewDrawsTheObjectsOnWhiteWithGreyHandlesAtTheCorners)
{
    CDV_VrimObjectShape* box = fxtest::NewBox(0.0, 0.0, 96.0, 96.0);
    // Set before opening, so that the middle of the box shows the background and the sample at
    // (100, 100) can expect white.
    box->SetFillType(0);
    Open(box);
    CDV_DrawContext context;
    ASSERT_TRUE(context.Create(CDV_VrimControlObjectPreview::kDefaultViewSize,
                               CDV_VrimControlObjectPreview::kDefaultViewSize, 2));
    m_dialog->m_preview.DrawContent(context);
    const CDV_VrimControlObjectPerspectivePreview& preview = m_dialog->m_preview;
    // The box fills the view less the margin of 5 % of its width: corners at 10 and 190.
    EXPECT_DOUBLE_EQ(preview.GetCorner(0).x, 10.0);
    EXPECT_DOUBLE_EQ(preview.GetCorner(2).y, 190.0);
    for (int i = 0; i < 4; ++i) {
        const CDV_Point c = preview.GetCorner(i);
        // Two pixels in from the corner is still inside the handle, which reaches four pixels to
        // each side. At corner 2 the sample is (192, 192), a crossing of the 16 pixel grid, so
        // grey there also shows that handles cover the grid.
        EXPECT_EQ(PixelAt(context, static_cast<int64_t>(c.x) + 2, static_cast<int64_t>(c.y) + 2), 0x888888u) << i;
    }
    // Neither 100 nor 2 is a multiple of 16, so both samples miss the grid lines.
    EXPECT_EQ(PixelAt(context, 100, 100), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(context, 2, 2), 0xFFFFFFu);
    // The light grid every 16 pixels under the objects.
    EXPECT_EQ(PixelAt(context, 16, 2), 0xEEEEEEu);
    EXPECT_EQ(PixelAt(context, 2, 32), 0xEEEEEEu);
}

}  // namespace

}  // namespace perspective_envelope_test

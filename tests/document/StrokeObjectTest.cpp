// The freehand, brush, eraser and lasso stroke objects.
#include <gtest/gtest.h>

#include <memory>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectStroke.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

namespace stroke_object_test {

namespace {

// Centres (internal units) of the stamps not yet drawn.
std::vector<double> PendingCentresX(const CDV_VrimObjectShapeFreehandBrush& brush)
{
    // Each pending stamp is a box, so the midpoint of its x range is where the nib was put down.
    std::vector<double> out;
    for (const CDV_Box2d& b : brush.m_vecPendingStamps)
        out.push_back((b.minX + b.maxX) / 2);
    return out;
}

TEST(StrokeObject, BrushStampsAlongTheDrag)
{
    CDV_VrimObjectShapeFreehandBrush brush;
    // Sizes and points are passed in inches and kept in internal units, 96 to the inch. The step
    // is a twentieth of the nib size.
    brush.SetNib(1, 100 / g_dUnitsPerInch);   // a 100-unit square nib: step 5
    brush.AddPoint(0, 0);
    brush.AddPoint(10 / g_dUnitsPerInch, 0);
    // The first point stamps at 0 and the drag stamps its own start again, which explains the
    // double 0. The position at 5, exactly one step before the end, gets no stamp; the end at 10
    // does.
    EXPECT_EQ(PendingCentresX(brush), (std::vector<double>{0, 0, 10}));
    // Half the nib is 50 units, so centres 0 and 10 span 0 - 50 to 10 + 50.
    EXPECT_DOUBLE_EQ(brush.m_rcStampBounds.minX, -50);
    EXPECT_DOUBLE_EQ(brush.m_rcStampBounds.maxX, 60);
    // The same position again: a stroke point, no stamp.
    brush.AddPoint(10 / g_dUnitsPerInch, 0);
    EXPECT_EQ(brush.m_vecPendingStamps.size(), 3u);
    EXPECT_EQ(brush.m_vecStrokePoints.size(), 3u);
}

TEST(StrokeObject, TinyNibUsesTheMinimumStep)
{
    CDV_VrimObjectShapeFreehandBrush brush;
    brush.SetNib(1, 4 / g_dUnitsPerInch);
    brush.AddPoint(0, 0);
    brush.AddPoint(2 / g_dUnitsPerInch, 0);
    // A twentieth of 4 units would be 0.2, so the minimum step of 0.5 applies. As with the larger
    // nib, the position one step before the end, here 1.5, is left out.
    EXPECT_EQ(PendingCentresX(brush), (std::vector<double>{0, 0, 0.5, 1.0, 2}));
}

TEST(StrokeObject, SingleClickGivesTheNibOutlineWithoutTracing)
{
    // With no tracer set, the shape built below can only come from the nib outline itself.
    GetStampTracer() = nullptr;
    CDV_VrimObjectShapeFreehandBrush brush;
    brush.SetNib(1, 20 / g_dUnitsPerInch);
    brush.AddPoint(1, 1);   // 96, 96 internal
    CDV_DrawContext preview;
    ASSERT_TRUE(preview.Create(10, 10, 1));
    // Drawing also moves the stamps from the pending list to m_vecStamps.
    brush.DrawPendingStamps(preview);
    EXPECT_TRUE(brush.m_vecPendingStamps.empty());
    ASSERT_EQ(brush.m_vecStamps.size(), 1u);
    std::unique_ptr<CDV_VrimObjectShape> shape(brush.BuildShape());
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetSubpathCount(), 1);
    const CDV_Box2d& b = shape->GetBoundsInternal();
    EXPECT_DOUBLE_EQ(b.minX, 86);
    EXPECT_DOUBLE_EQ(b.maxX, 106);
    EXPECT_DOUBLE_EQ(b.minY, 86);
}

TEST(StrokeObject, SameNibKeepsTheOutlineAndEraserTakesTheMode)
{
    CDV_VrimObjectShapeFreehandErase eraser;
    eraser.SetNib(0, 0, 0.5);
    CDV_VrimSubpath* nib = eraser.m_pNib;
    // Only the mode differs from the first call, so the nib outline must remain the same object
    // while the mode changes.
    eraser.SetNib(0, 1, 0.5);
    EXPECT_EQ(eraser.m_pNib, nib);
    EXPECT_EQ(eraser.m_nEraseMode, 1);
    eraser.AddPoint(2, 3);
    // The redraw box is in inches, unlike the stamp bounds: half of the 48-unit nib plus a margin
    // of 10 units, divided by 96.
    EXPECT_DOUBLE_EQ(eraser.m_rcRedraw.minX, 2 - (10 + 24) / g_dUnitsPerInch);
}

// A long stroke is traced from a reduced raster instead of being cut off at the surface limit.
TEST(StrokeObject, LongBrushStrokeIsNotTruncated)
{
    int64_t seenW = 0, seenH = 0;
    GetStampTracer() = [&](CDV_DrawContext& bitmap, int64_t w, int64_t h) -> CDV_VrimObject* {
        seenW = w;
        seenH = h;
        auto* shape = new CDV_VrimObjectShape();
        // The rectangle fills the whole raster, so the bounds of the finished shape show how
        // raster pixels are mapped back to internal units.
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, double(w), double(h)});
        shape->ReapplyTransform(0);
        return shape;
    };
    CDV_VrimObjectShapeFreehandBrush brush;
    brush.SetNib(1, 1.0);   // 96 units: step 4.8
    brush.AddPoint(0, 0);
    brush.AddPoint(500, 0);   // 48,000 units
    CDV_DrawContext preview;
    ASSERT_TRUE(preview.Create(10, 10, 1));
    brush.DrawPendingStamps(preview);
    std::unique_ptr<CDV_VrimObjectShape> shape(brush.BuildShape());
    // The lambda holds references to seenW and seenH, so the global tracer is cleared before the
    // assertions below can leave the function.
    GetStampTracer() = nullptr;
    ASSERT_TRUE(shape);
    // At full scale the raster would be 48,000 + 96 + 20 = 48,116 pixels wide. The lower bound
    // checks that the reduction uses most of the permitted width.
    EXPECT_LE(seenW, 32767);
    EXPECT_GT(seenW, 30000);
    const CDV_Box2d& b = shape->GetBoundsInternal();
    // The margin of 10 units is part of the traced raster. At the reduced scale one pixel covers
    // about 1.5 units, hence the tolerance.
    EXPECT_NEAR(b.minX, -48 - 10, 2);
    EXPECT_NEAR(b.maxX, 48000 + 48 + 10, 3);

    CDV_StampRaster raster;
    ASSERT_TRUE(ComputeStampRaster(CDV_Box2d{0, 0, 100, 50}, raster));
    // A margin of 10 on both sides turns 100 by 50 into 120 by 70; this fits, so the scale stays
    // at 1.
    EXPECT_EQ(raster.m_nWidth, 120);
    EXPECT_EQ(raster.m_nHeight, 70);
    EXPECT_DOUBLE_EQ(raster.m_dScale, 1.0);
}

TEST(StrokeObject, FreehandOfOnePointAndLasso)
{
    CDV_VrimObjectShapeFreehand pencil;
    EXPECT_EQ(pencil.GetLastStrokePoint(), nullptr);
    pencil.AddPoint(1, 2);
    ASSERT_NE(pencil.GetLastStrokePoint(), nullptr);
    EXPECT_DOUBLE_EQ(pencil.GetLastStrokePoint()->y, 2 * g_dUnitsPerInch);
    std::unique_ptr<CDV_VrimObjectShape> dot(pencil.BuildShape());
    ASSERT_TRUE(dot);
    ASSERT_EQ(dot->GetSubpathCount(), 1);
    EXPECT_TRUE(pencil.SetSmoothing(-3));
    // A negative smoothing value is accepted but stored as 0.
    EXPECT_DOUBLE_EQ(pencil.m_dSmoothing, 0);

    CDV_VrimObjectShapeFreehandLasso lasso;
    lasso.AddPoint(0, 0);
    lasso.AddPoint(1, 0);
    lasso.AddPoint(1, 1);
    lasso.AddPoint(0.5, 0.5000001);
    std::unique_ptr<CDV_VrimObjectShape> polygon(lasso.BuildShape());
    ASSERT_TRUE(polygon);
    const CDV_Box2d& b = polygon->GetBoundsInternal();
    EXPECT_DOUBLE_EQ(b.maxX, 96);
    EXPECT_DOUBLE_EQ(b.maxY, 96);
}

TEST(StrokeObject, PolylineReduction)
{
    const std::vector<CDV_Point> line = {{0, 0}, {1, 0.1}, {2, -0.1}, {3, 0}, {3, 5}};
    // The corner (3, 0) lies about 2.57 from the line joining the two ends, more than the
    // tolerance of 1, and is kept. The two points before it are only 0.1 off the line from (0, 0)
    // to that corner and are dropped.
    const std::vector<CDV_Point> reduced = SimplifyStrokePolyline(line, 1.0);
    ASSERT_EQ(reduced.size(), 3u);
    EXPECT_DOUBLE_EQ(reduced[1].x, 3);
    EXPECT_DOUBLE_EQ(reduced[1].y, 0);
}

}  // namespace

}  // namespace stroke_object_test

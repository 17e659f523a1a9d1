// Moving a scan line through a shape.
#include "ShapeTestHelpers.h"

#include "geometry/internal/ShapeSweep.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace shape_scan_test {

using namespace shapetest;

namespace {

// Each active node names an edge, and the edge's index finds its x in the raster work. The nodes
// are read in pool order, which need not follow x, hence the sort.
std::vector<double> ActiveXs(Shape& shape)
{
    std::vector<double> xs;
    for (int i = 0; i < shape.m_activeEdges->nodeCount; i++)
        xs.push_back(shape.m_rasterWork[static_cast<size_t>(shape.m_activeEdges->Node(i)->edge)].x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

} // namespace

TEST(ShapeScan, AOneEdgeShapeReturnsTheTargetUnchanged)
{
    Shape shape;
    shape.NewPoint(0, 0);
    shape.NewPoint(5, 5);
    shape.NewEdge(0, 1);
    // Deliberately odd starting values: StartScan has to overwrite both.
    double pos = 7;
    int cur = 3;
    shape.StartScan(pos, cur, 1.0);
    EXPECT_EQ(pos, 0.0);
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(shape.ScanTo(pos, cur, 3.25, 1.0), 3.25);
    // Even a target above the start comes back unchanged, as there is nothing to scan. No raster
    // work is set up either, so no finish call follows.
    EXPECT_EQ(shape.ScanTo(pos, cur, -2.0, 1.0), -2.0);
    shape.StartQuickScan(pos, cur, 1.0);
    EXPECT_EQ(shape.QuickScanTo(pos, cur, true, 4.5, 1.0), 4.5);
    EXPECT_FALSE(shape.HasFlags(kHasRasterWork));
}

TEST(ShapeScan, TreeScanThroughATriangle)
{
    Shape shape;
    AddRing(shape, {{0, 0}, {0, 10}, {10, 10}});
    double pos, cur_pos;
    int cur;
    shape.StartScan(pos, cur, 1.0);
    // The start lies one step above the first point: 0 - 1.0 = -1.
    EXPECT_EQ(pos, -1.0);
    EXPECT_EQ(cur, 0);
    cur_pos = pos;
    EXPECT_EQ(shape.ScanTo(pos, cur, cur_pos, 1.0), cur_pos); // to the current position
    EXPECT_EQ(shape.ScanTo(pos, cur, 5.0, 1.0), 5.0);
    // One point, (0, 0), has been passed, and pos stays at its y although the scan went on to 5.
    // There the vertical edge has x = 0 and the slanted one x = 5.
    EXPECT_EQ(cur, 1);
    EXPECT_EQ(pos, 0.0);
    EXPECT_EQ(ActiveXs(shape), (std::vector<double>{0.0, 5.0}));
    // Past the bottom every edge has ended.
    EXPECT_EQ(shape.ScanTo(pos, cur, 12.0, 1.0), 10.0);
    EXPECT_EQ(cur, 3);
    EXPECT_EQ(shape.m_activeEdges->nodeCount, 0);
    // And back up.
    EXPECT_EQ(shape.ScanTo(pos, cur, 5.0, 1.0), 5.0);
    EXPECT_EQ(ActiveXs(shape), (std::vector<double>{0.0, 5.0}));
    shape.FinishScan();
    EXPECT_EQ(shape.m_flags & (kHasSweepStructures | kHasRasterWork | kHasPointWork), 0u);
}

TEST(ShapeScan, QuickScanSortsItsListByX)
{
    Shape shape;
    AddRing(shape, Rect(0, 0, 10, 10));
    AddRing(shape, Rect(3, 2, 6, 8));
    double pos;
    int cur;
    shape.StartQuickScan(pos, cur, 1.0);
    EXPECT_EQ(shape.QuickScanTo(pos, cur, true, 5.0, 1.0), 5.0);
    ASSERT_EQ(shape.m_quickCount, 4);
    double expected[4] = {0, 3, 6, 10};
    for (int i = 0; i < 4; i++)
    {
        const QuickRasterEntry& entry = shape.m_quickList[static_cast<size_t>(i)];
        EXPECT_EQ(entry.x, expected[i]);
        // An entry plays two parts: slot i holds the i-th edge by x, while position in slot e
        // tells where edge e now stands. Sorting must keep both in step.
        EXPECT_EQ(shape.m_quickList[static_cast<size_t>(entry.edge)].position, i);
    }
    shape.FinishQuickScan();
    EXPECT_FALSE(shape.HasFlags(kHasQuickRaster));
}

TEST(ShapeScan, RasterEdgesStepIncrementally)
{
    Shape shape;
    AddRing(shape, {{0, 0}, {4, 8}, {8, 8}});
    double pos;
    int cur;
    shape.StartScan(pos, cur, 1.0);
    // Edge 0 runs (0,0) -> (4,8): half a unit of x per unit of y.
    shape.AddRasterEdge(0, 2.0, 1.0);
    EXPECT_EQ(shape.m_rasterWork[0].dxdy, 0.5);
    EXPECT_EQ(shape.m_rasterWork[0].dydx, 2.0);
    EXPECT_EQ(shape.m_rasterWork[0].x, 0.5);
    shape.AdvanceRasterEdge(0, false, 2.0, 1.0);
    EXPECT_EQ(shape.m_rasterWork[0].x, 1.0);
    EXPECT_EQ(shape.m_rasterWork[0].currentY, 2.0);
    // A move of four units with a step of 1 still lands on the edge: 6 * 0.5 = 3. The height
    // before the move, 2.0, is kept as lastY.
    shape.AdvanceRasterEdge(0, true, 6.0, 1.0);
    EXPECT_EQ(shape.m_rasterWork[0].x, 3.0);
    EXPECT_EQ(shape.m_rasterWork[0].lastY, 2.0);
    // Edge 1 is horizontal: no x step.
    shape.AddRasterEdge(1, 8.0, 1.0);
    EXPECT_EQ(shape.m_rasterWork[1].dxdy, 0.0);
    double x = shape.m_rasterWork[1].x;
    shape.AdvanceRasterEdge(1, false, 9.0, 1.0);
    EXPECT_EQ(shape.m_rasterWork[1].x, x);
    shape.FinishScan();
}

TEST(ShapeScan, CmpQuickRasterByX)
{
    // a and c differ in their second value but compare equal, so x alone decides.
    QuickRasterEntry a{1.0, 0, 0}, b{2.0, 1, 0}, c{1.0, 2, 0};
    EXPECT_EQ(Shape::CmpQuickRaster(a, b), -1);
    EXPECT_EQ(Shape::CmpQuickRaster(b, a), 1);
    EXPECT_EQ(Shape::CmpQuickRaster(a, c), 0);
}

}  // namespace shape_scan_test

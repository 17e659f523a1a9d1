// Shape and path objects, and the drawing of path command records.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_PathCommands.h"
#include "geometry/CDV_VrimPathCommand.h"
#include "ObjectTestShapes.h"
#include "ui/CDV_DrawContext.h"

namespace shape_path_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;

namespace {

// Flush comes first so that pending drawing reaches the pixels being read. A pixel takes 4 bytes
// with alpha in the last, so x = 17 is found at byte 17 * 4 + 3 = 71 of its row, and rows are
// stride bytes apart. The caller must keep x and y within the surface.
uint8_t AlphaAt(CDV_DrawContext& dc, int x, int y)
{
    dc.Flush();
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc.GetSurfacePixels(px));
    return px.data[y * px.stride + x * 4 + 3];
}

}  // namespace

TEST(ShapePath, ShapeAndPathKinds)
{
    std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
    EXPECT_EQ(shape->m_nKind, kVrimKindShape);
    EXPECT_TRUE(shape->IsShapeObject());
    std::unique_ptr<CDV_VrimObject> other(shape->NewInstance());
    EXPECT_EQ(other->m_nKind, kVrimKindShape);
    CDV_VrimObjectPath path;
    EXPECT_EQ(path.m_nKind, kVrimKindPath);
    EXPECT_EQ(path.m_nWrap, 1);
    EXPECT_TRUE(path.SetLatticeFill(nullptr, true));
    std::unique_ptr<CDV_VrimObject> path2(path.NewInstance());
    EXPECT_EQ(path2->m_nKind, kVrimKindPath);
}

TEST(ShapePath, SourceWithTwoSubpathsIsRefused)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    // The polyline becomes a second subpath beside the rectangle's. A refused source leaves the
    // path empty instead of copying the first subpath.
    AddPolyline(s.get(), {{20, 0}, {30, 0}}, false);
    CDV_VrimObjectPath path;
    EXPECT_FALSE(path.SetSourceObject(s.get()));
    EXPECT_EQ(path.GetOwnPathList().GetSubpathCount(), 0);
    EXPECT_FALSE(path.SetSourceObject(nullptr));
}

TEST(ShapePath, CircleIsSampledEveryFiveUnits)
{
    std::unique_ptr<CDV_VrimObjectShape> s(CDV_VrimObjectShape::Create());
    CDV_Box2d r;
    r.minX = 0;
    r.minY = 0;
    r.maxX = 192;
    r.maxY = 192;
    s->GetOwnPathList().AddCircle(r);
    CDV_VrimObjectPath path;
    ASSERT_TRUE(path.SetSourceObject(s.get()));
    const CDV_VrimSubpath* copy = path.GetOwnPathList().GetSubpath(0);
    ASSERT_NE(copy, nullptr);
    // Four quarter arcs of about 151 units: 30 samples each, plus the start point.
    const double quarter = 2.0 * M_PI * 96.0 / 4.0;
    const int perArc = static_cast<int>(quarter / 5.0);
    // A quarter is about 150.8 units, so perArc is 30 and 4 * 30 + 1 = 121 points are expected.
    // The margin of 4 lets each arc be off by one sample.
    EXPECT_NEAR(copy->GetPointCount(), 4 * perArc + 1, 4);
    EXPECT_TRUE(copy->m_bClosed);
    // The samples are joined by straight segments: no curve control points may survive in the
    // copy.
    for (const CDV_VrimPathPoint* p : copy->m_vecPoints)
        EXPECT_TRUE(p->IsAnchor());
    double x = 0, y = 0;
    // The start point comes back in inches, while the stored points are in document units, 96 to
    // the inch.
    ASSERT_TRUE(path.GetStartPoint(&x, &y));
    EXPECT_DOUBLE_EQ(x, copy->m_vecPoints.front()->m_dX / 96.0);
}

TEST(ShapePath, PointAtDistanceOpenAndWrapping)
{
    std::unique_ptr<CDV_VrimObjectShape> line(CDV_VrimObjectShape::Create());
    AddPolyline(line.get(), {{0, 0}, {10, 0}, {10, 10}}, false);
    CDV_VrimObjectPath path;
    ASSERT_TRUE(path.SetSourceObject(line.get()));
    CDV_Point p, d;
    // The first segment uses up 10 of the 15 and the remaining 5 lie on the second, giving (10,
    // 5). d is the whole vector of that segment, (0, 10), not a unit direction.
    ASSERT_TRUE(path.PointAtDistance(&p, &d, 15));
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(p.y, 5);
    EXPECT_DOUBLE_EQ(d.y, 10);
    // Beyond the end of an open path: one unit before the end of the last segment.
    ASSERT_TRUE(path.PointAtDistance(&p, &d, 100));
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(p.y, 9);

    std::unique_ptr<CDV_VrimObjectShape> square(NewRectShape(0, 0, 10, 10));
    CDV_VrimObjectPath closed;
    ASSERT_TRUE(closed.SetSourceObject(square.get()));
    // One and a half times round the perimeter of 40: halfway round, at the opposite corner.
    ASSERT_TRUE(closed.PointAtDistance(&p, &d, 60));
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 10, 1e-9);
    // A distance that is not finite ends the walk.
    EXPECT_TRUE(closed.PointAtDistance(&p, &d, std::nan("")));
}

TEST(ShapePath, ProjectPointWithinFourUnits)
{
    std::unique_ptr<CDV_VrimObjectShape> line(CDV_VrimObjectShape::Create());
    AddPolyline(line.get(), {{0, 0}, {96, 0}, {96, 96}}, false);
    CDV_VrimObjectPath path;
    ASSERT_TRUE(path.SetSourceObject(line.get()));
    double along = 0;
    // The point goes in as inches but the distance along the path comes out in document units: 96
    // for the whole first segment plus 48 on the second.
    ASSERT_TRUE(path.ProjectPoint(CDV_Point(1.0, 0.5), &along));  // (96, 48): on the second segment
    EXPECT_NEAR(along, 96 + 48, 1e-4);
    EXPECT_FALSE(path.ProjectPoint(CDV_Point(0.5, 5.0 / 96.0), &along));  // 5 units from every segment
}

TEST(ShapePath, PathObjectIsNeverCutAndTakesNoDash)
{
    CDV_VrimObjectPath path;
    AddPolyline(&path, {{0, 0}, {10, 0}}, false);
    EXPECT_FALSE(path.CanBeCut());
    CDV_VrimLineStyle style;
    double lengths[kVrimDashLengthCount] = {5, 5};
    style.SetLineDashPattern(lengths);
    // The style carries a dash pattern, yet the path object keeps no custom stroke at all, so both
    // getters answer null.
    path.SetCustomStroke(&style, true);
    EXPECT_EQ(path.GetCustomStroke(), nullptr);
    EXPECT_EQ(path.GetDash(false), nullptr);
}

TEST(ShapePath, EnsurePathObjectMakesAPathObject)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    ASSERT_TRUE(s->EnsurePathObject(false));
    ASSERT_NE(s->Rare().m_pPathObject, nullptr);
    EXPECT_EQ(s->Rare().m_pPathObject->m_nKind, kVrimKindPath);
}

TEST(PathCommandRecords, MoveAndLinesOfASquare)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_VrimPathCommandList list;
    AppendPathCommands(s->GetOwnPathList().GetSubpath(0), list);
    // The rectangle has five points, the last repeating the first, so its closing side is a line
    // command of its own and no separate close record follows.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->GetKind(), CDV_VrimPathCommand::kMove);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(list[i]->GetKind(), CDV_VrimPathCommand::kLine);
}

TEST(PathCommandRecords, ScaleTwoDrawsFiveUnitSquaresOffsetByThree)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(40, 40, 1));
    dc.m_fUserFactor = 2.0;
    dc.SetColor(0x0000FFu);
    DrawPathCommand(CDV_VrimPathCommandMove(20, 20), &dc);
    // The square starts 3 units up and left of (20, 20) and is 5 wide, so it covers 17 to 21 on
    // both axes. The last three probes sit one pixel outside it.
    EXPECT_EQ(AlphaAt(dc, 17, 17), 255);
    EXPECT_EQ(AlphaAt(dc, 21, 21), 255);
    EXPECT_EQ(AlphaAt(dc, 16, 17), 0);
    EXPECT_EQ(AlphaAt(dc, 22, 21), 0);
    EXPECT_EQ(AlphaAt(dc, 17, 22), 0);

    CDV_DrawContext one;
    ASSERT_TRUE(one.Create(40, 40, 1));
    // The ends (10, 10) and (30, 10) give squares covering 4 to 13 and 24 to 33 across, both 4 to
    // 13 down. No factor is set here, so the context's default applies.
    DrawPathCommand(CDV_VrimPathCommandCubic(10, 10, 10, 30, 30, 30, 30, 10), &one);
    // Scale 1: 10-unit squares at both ends (not at the control points), 6 units up and left.
    EXPECT_EQ(AlphaAt(one, 4, 4), 255);
    EXPECT_EQ(AlphaAt(one, 13, 13), 255);
    EXPECT_EQ(AlphaAt(one, 24, 4), 255);
    EXPECT_EQ(AlphaAt(one, 3, 4), 0);
    EXPECT_EQ(AlphaAt(one, 34, 28), 0);
}

}  // namespace shape_path_test

// Clipping a shape's outline to a rectangle: the object-level wrappers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "document/CDV_ShapeRectClip.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_RectClip.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ObjectTestShapes.h"

namespace shape_rect_clip_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;

namespace {

struct XY
{
    double x, y;
};

std::vector<XY> PointsOf(const CDV_VrimSubpath* s)
{
    std::vector<XY> out;
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        out.push_back({p->m_dX, p->m_dY});
    return out;
}

// An S-curve from (0, 0) to (100, 100) whose x crosses 50 three times (near t = 0.17, 0.5 and
// 0.83): x is below 50 on the first and third quarters of the crossings, above on the others.
CDV_VrimObjectShape* NewSCurveShape()
{
    CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = s->GetOwnPathList();
    list.MoveTo(0, 0, 0);
    list.CurveTo(150, 33, -50, 66, 100, 100);
    list.EndSubpath(0);
    s->RecomputeBoundsFromPaths();
    return s;
}

CDV_VrimBezier CubicOf(const CDV_VrimSubpath* s)
{
    const auto& p = s->m_vecPoints;
    CDV_VrimBezier b;
    b.Set(p[0]->m_dX, p[0]->m_dY, p[1]->m_dX, p[1]->m_dY, p[2]->m_dX, p[2]->m_dY, p[3]->m_dX, p[3]->m_dY);
    return b;
}

}  // namespace

TEST(ShapeRectClip, SquareInsideComesBackClosedWithStyleAndNames)
{
    struct Case
    {
        const char* name;
        double left, top, right, bottom;
    };
    // Wholly inside, and with every edge lying exactly on the rectangle's edges.
    const Case cases[] = {{"inside", -50, -50, 200, 200}, {"on the edges", 10, 20, 40, 60}};
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimObjectShape> src(NewRectShape(10, 20, 30, 40));
        src->SetFillColor([] {
            CDV_Color k;
            k.SetFromRgbValue(0x00FFFF);
            return k;
        }());
        src->SetStrokeColor([] {
            CDV_Color k;
            k.SetFromRgbValue(0xFF0000);
            return k;
        }());
        src->SetStrokeWidth(3.5);
        src->m_strName = CDV_String("Square");
        src->m_strSourceName = CDV_String("shapes.lib");

        std::unique_ptr<CDV_VrimObjectShape> out(CropShapeToRect(src.get(), c.left, c.top, c.right, c.bottom));
        ASSERT_NE(out, nullptr) << c.name;
        EXPECT_EQ(out->m_nKind, 2) << c.name;
        ASSERT_EQ(out->GetOwnPathList().GetSubpathCount(), 1) << c.name;
        const CDV_VrimSubpath* s = out->GetOwnPathList().GetSubpath(0);
        EXPECT_TRUE(s->m_bClosed) << c.name;
        const std::vector<XY> pts = PointsOf(s);
        const std::vector<XY> expected = {{10, 20}, {40, 20}, {40, 60}, {10, 60}, {10, 20}};
        ASSERT_EQ(pts.size(), expected.size()) << c.name;
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_DOUBLE_EQ(pts[i].x, expected[i].x) << c.name << " point " << i;
            EXPECT_DOUBLE_EQ(pts[i].y, expected[i].y) << c.name << " point " << i;
        }
        // Style and names come from the source.
        EXPECT_EQ(out->m_clrFill.Get(), src->m_clrFill.Get()) << c.name;
        EXPECT_EQ(out->m_clrStroke.Get(), src->m_clrStroke.Get()) << c.name;
        EXPECT_EQ(out->m_dStrokeWidth, 3.5) << c.name;
        EXPECT_EQ(out->m_strName.GetBuffer(), std::string("Square")) << c.name;
        EXPECT_EQ(out->m_strSourceName.GetBuffer(), std::string("shapes.lib")) << c.name;
        // The bounds follow the new outline.
        EXPECT_DOUBLE_EQ(out->GetBoundsInternal().minX, 10.0) << c.name;
        EXPECT_DOUBLE_EQ(out->GetBoundsInternal().maxY, 60.0) << c.name;
    }
}

TEST(ShapeRectClip, CropCutsStraightSegmentsAtTheEdges)
{
    std::unique_ptr<CDV_VrimObjectShape> src(NewRectShape(0, 0, 100, 100));
    // The left edge at x = 50 crosses the top and bottom sides; the rest of the rectangle
    // holds the square.
    std::unique_ptr<CDV_VrimObjectShape> out(CropShapeToRect(src.get(), 50, -10, 200, 200));
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_VrimSubpath* s = out->GetOwnPathList().GetSubpath(0);
    EXPECT_FALSE(s->m_bClosed);
    const std::vector<XY> pts = PointsOf(s);
    const std::vector<XY> expected = {{50, 0}, {100, 0}, {100, 100}, {50, 100}};
    ASSERT_EQ(pts.size(), expected.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        EXPECT_NEAR(pts[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(pts[i].y, expected[i].y, 1e-9) << i;
    }
    // The source is left as it was.
    EXPECT_EQ(src->GetOwnPathList().GetSubpath(0)->GetPointCount(), 5);
}

TEST(ShapeRectClip, CubicCrossingAnEdgeLineThreeTimesGivesFourPieces)
{
    std::unique_ptr<CDV_VrimObjectShape> src(NewSCurveShape());
    const CDV_VrimBezier whole = CubicOf(src->GetOwnPathList().GetSubpath(0));
    std::vector<CDV_VrimBezier> pieces;
    SplitCubicAtLine(whole, CDV_Point(50, -10), CDV_Point(50, 110), pieces);
    ASSERT_EQ(pieces.size(), 4u);

    // Side 1 keeps x ≥ 50 (the second and fourth pieces), side 4 keeps x ≤ 50 (the first and
    // third); every kept piece is a subpath of its own, one cubic from crossing to crossing.
    struct Case
    {
        int side;
        size_t first, second;  // the pieces kept
    };
    const Case cases[] = {{1, 1, 3}, {4, 0, 2}};
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimObjectShape> out(ClipShapeToSide(src.get(), c.side, 50, 0, 50, 100));
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(out->GetOwnPathList().GetSubpathCount(), 2) << "side " << c.side;
        const size_t kept[2] = {c.first, c.second};
        for (int k = 0; k < 2; ++k) {
            const CDV_VrimSubpath* s = out->GetOwnPathList().GetSubpath(k);
            ASSERT_EQ(s->GetPointCount(), 4) << "side " << c.side;
            EXPECT_FALSE(s->m_bClosed);
            const CDV_VrimBezier got = CubicOf(s);
            const CDV_VrimBezier& want = pieces[kept[k]];
            EXPECT_NEAR(got.p0.x, want.p0.x, 1e-9);
            EXPECT_NEAR(got.p0.y, want.p0.y, 1e-9);
            EXPECT_NEAR(got.p3.x, want.p3.x, 1e-9);
            EXPECT_NEAR(got.p3.y, want.p3.y, 1e-9);
            CDV_Point mid;
            got.PointAt(mid, false, 0.5);
            if (c.side == 1)
                EXPECT_GT(mid.x, 50.0);
            else
                EXPECT_LT(mid.x, 50.0);
        }
    }
    // The crossings lie on the line.
    EXPECT_NEAR(pieces[0].p3.x, 50.0, 1e-6);
    EXPECT_NEAR(pieces[1].p3.x, 50.0, 1e-6);
    EXPECT_NEAR(pieces[2].p3.x, 50.0, 1e-6);
}

TEST(ShapeRectClip, ClipReadsTheOutputPathListAndRefusesNull)
{
    EXPECT_EQ(CropShapeToRect(nullptr, 0, 0, 10, 10), nullptr);
    EXPECT_EQ(ClipShapeToSide(nullptr, 1, 0, 0, 0, 10), nullptr);
    EXPECT_EQ(ClipShapeRightOfLineDebug(nullptr, 0, 0, 0, 10), nullptr);

    // An empty source gives an empty shape.
    std::unique_ptr<CDV_VrimObjectShape> empty(CDV_VrimObjectShape::Create());
    std::unique_ptr<CDV_VrimObjectShape> out(CropShapeToRect(empty.get(), 0, 0, 10, 10));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetOwnPathList().GetSubpathCount(), 0);

    // A subpath wholly outside the side goes; one inside stays.
    std::unique_ptr<CDV_VrimObjectShape> two(NewRectShape(0, 0, 10, 10));
    AddPolyline(two.get(), {{100, 0}, {110, 0}, {110, 10}}, false);
    std::unique_ptr<CDV_VrimObjectShape> right(ClipShapeToSide(two.get(), 1, 50, 0, 50, 10));
    ASSERT_EQ(right->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_EQ(right->GetOwnPathList().GetSubpath(0)->GetPointCount(), 3);
    EXPECT_DOUBLE_EQ(right->GetOwnPathList().GetSubpath(0)->m_vecPoints[0]->m_dX, 100.0);
}

TEST(ShapeRectClip, DebugClipPrintsEveryCrossing)
{
    std::unique_ptr<CDV_VrimObjectShape> src(NewRectShape(0, 0, 100, 100));
    testing::internal::CaptureStdout();
    std::unique_ptr<CDV_VrimObjectShape> out(ClipShapeRightOfLineDebug(src.get(), 48, -10, 48, 110));
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(g_dUnitsPerInch, 96.0);
    EXPECT_EQ(printed,
              "LINE INTERSECT: 48.000000, 0.000000 -> 0.500000, 0.000000\n"
              "LINE INTERSECT: 48.000000, 100.000000 -> 0.500000, 1.041667\n");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->GetOwnPathList().GetSubpathCount(), 1);
    const std::vector<XY> pts = PointsOf(out->GetOwnPathList().GetSubpath(0));
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_DOUBLE_EQ(pts[0].x, 48.0);
    EXPECT_DOUBLE_EQ(pts[3].x, 48.0);
    EXPECT_DOUBLE_EQ(pts[3].y, 100.0);

    // A cubic is split at its first crossing only (near t = 0.17), and that crossing is printed.
    // Both parts have their middle left of the line, so nothing is kept.
    std::unique_ptr<CDV_VrimObjectShape> curve(NewSCurveShape());
    testing::internal::CaptureStdout();
    std::unique_ptr<CDV_VrimObjectShape> kept(ClipShapeRightOfLineDebug(curve.get(), 50, -10, 50, 110));
    const std::string curveText = testing::internal::GetCapturedStdout();
    double x = 0, y = 0, xi = 0, yi = 0;
    ASSERT_EQ(std::sscanf(curveText.c_str(), "CURVE INTERSECT: %lf, %lf -> %lf, %lf", &x, &y, &xi, &yi), 4)
        << curveText;
    EXPECT_EQ(std::count(curveText.begin(), curveText.end(), '\n'), 1);
    EXPECT_NEAR(x, 50.0, 1e-5);
    EXPECT_NEAR(xi, x / 96.0, 1e-6);
    EXPECT_NEAR(yi, y / 96.0, 1e-6);
    EXPECT_GT(y, 5.0);
    EXPECT_LT(y, 30.0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetOwnPathList().GetSubpathCount(), 0);
}

}  // namespace shape_rect_clip_test

/*
 * Checks path offsetting from three sides: OffsetObject, which hands back a new outline;
 * BuildPreview followed by ApplyPreview, which changes the tree the inputs sit in; and the
 * offsetOutline hook. The tests use simple shapes whose offset bounds can be worked out by hand,
 * and compare the point box of the result. Where a root is used, it holds the shapes and the
 * utility gets plain pointers to them, so the root has to stay alive during the calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "EffectsTestSupport.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"

namespace object_utils_offset_test {

using namespace effectstest;

namespace {

// Starts from the defaults so that fields not named here, such as the miter limit of 8, hold known
// values. Smoothing is on by default and is switched off, because the tests compare positions to
// 0.01.
PathOffsetParams Params(double distance, int corner = 2)
{
    PathOffsetParams p;
    InitPathOffsetParams(p);
    p.m_dDistance = distance;
    p.m_nCornerStyle = corner;
    p.m_bSmooth = 0;
    return p;
}

}  // namespace

TEST(ObjectUtilsOffset, DefaultsOfTheParameters)
{
    PathOffsetParams p;
    p.m_dDistance = 5;
    InitPathOffsetParams(p);
    EXPECT_EQ(p.m_nCornerStyle, 2);
    EXPECT_EQ(p.m_dDistance, 1.0);
    EXPECT_EQ(p.m_dMiterLimit, 8.0);
    EXPECT_EQ(p.m_bSmooth, 1);
    EXPECT_EQ(p.m_nTraceThreshold, 128);
    EXPECT_EQ(p.m_nTraceCornerValue, 75);
    EXPECT_EQ(p.m_nTraceSpeckleSize, 2);
}

TEST(ObjectUtilsOffset, DistanceZeroGivesTheUnitedOutline)
{
    std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 100, 100)), b(NewRect(50, 50, 150, 150));
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInputs({a.get(), b.get()}, 0);
    std::unique_ptr<CDV_VrimObject> result(utility.OffsetObject(Params(0.0)));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetOwnPathList().GetSubpathCount(), 1);
    // Two squares of 10,000 overlap in a 50 by 50 corner, so the union covers 17,500. Overlap
    // counted twice would give 20,000.
    EXPECT_NEAR(PolygonArea(result->GetOwnPathList().GetSubpath(0)), 2 * 10000.0 - 2500.0, 1.0);
    const CDV_Box2d box = PointBox(result.get());
    EXPECT_NEAR(box.minX, 0, 0.01);
    EXPECT_NEAR(box.maxY, 150, 0.01);

    // The same inputs again with another distance reuse the converted paths.
    std::unique_ptr<CDV_VrimObject> grown(utility.OffsetObject(Params(10.0)));
    ASSERT_NE(grown, nullptr);
    EXPECT_NEAR(PointBox(grown.get()).minX, -10, 0.01);
}

TEST(ObjectUtilsOffset, PreviewKeepsOverlappingObjectsApart)
{
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewRect(0, 0, 100, 100), NewRect(50, 50, 150, 150)}));
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInputs(root->m_vecChildren, 0);
    ASSERT_TRUE(utility.BuildPreview(Params(5.0)));
    ASSERT_EQ(utility.m_Preview.size(), 2u);
    for (auto& [list, entry] : utility.m_Preview)
        EXPECT_NE(entry->m_pResult, nullptr);
    utility.ApplyPreview();
    ASSERT_EQ(root->GetChildCount(), 2);
    // Each square grows by itself: the first from 0 to -5, the second from 150 to 155. A merged
    // result would leave one child instead of two.
    EXPECT_NEAR(PointBox(root->m_vecChildren[0]).minX, -5, 0.01);
    EXPECT_NEAR(PointBox(root->m_vecChildren[1]).maxX, 155, 0.01);
}

TEST(ObjectUtilsOffset, OpenLineBecomesAClosedBandWithButtEnds)
{
    std::unique_ptr<CDV_VrimObject> line(NewPolylineShape({{{0, 0}, {96, 0}}}, false));
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInput(line.get(), 0);
    // The distance applies to both sides of the line, giving a band 19.2 high from -9.6 to 9.6.
    // Butt ends add no length, so x still runs from 0 to 96.
    std::unique_ptr<CDV_VrimObject> band(utility.OffsetObject(Params(9.6)));
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_TRUE(band->GetOwnPathList().GetSubpath(0)->m_bClosed);
    const CDV_Box2d box = PointBox(band.get());
    EXPECT_NEAR(box.minX, 0, 0.01);
    EXPECT_NEAR(box.maxX, 96, 0.01);
    EXPECT_NEAR(box.minY, -9.6, 0.01);
    EXPECT_NEAR(box.maxY, 9.6, 0.01);
}

TEST(ObjectUtilsOffset, TooDeepAShrinkGivesNothingAndThePreviewRemovesTheObject)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 100, 100));
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInput(square.get(), 0);
    // A square 100 wide loses 60 from each side, which leaves nothing, and that is reported as
    // null rather than as an empty object.
    EXPECT_EQ(utility.OffsetObject(Params(-60.0)), nullptr);

    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewRect(0, 0, 100, 100), NewRect(200, 0, 400, 200)}));
    CDV_VrimObjectUtilsOffset preview;
    preview.AddInputs(root->m_vecChildren, 0);
    preview.BuildPreview(Params(-60.0));
    preview.ApplyPreview();
    ASSERT_EQ(root->GetChildCount(), 1);
    // The 200 wide square survives the same shrink as 260 to 340, and moves up to index 0 once its
    // neighbour is removed.
    EXPECT_NEAR(PointBox(root->m_vecChildren[0]).minX, 260, 0.01);
}

TEST(ObjectUtilsOffset, HookMakesShadowOutlines)
{
    InstallObjectOffsetHooks();
    ASSERT_TRUE(GetObjectHooks().offsetOutline);
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 100, 100));
    std::unique_ptr<CDV_VrimObject> outline(GetObjectHooks().offsetOutline(square.get(), 10.0, 0, 8.0));
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(PointBox(outline.get()).maxX, 110, 0.01);
    // The hook table is shared by the process, so the entry is cleared to keep later tests from
    // running with it installed.
    GetObjectHooks().offsetOutline = nullptr;
}

TEST(ObjectUtilsOffset, ATextBecomesAGroupOfGlyphShapes)
{
    CDV_VrimObject* text = new FakeTextObject();
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({text}));
    for (int i = 0; i < 3; ++i) {
        CDV_VrimObjectShape* glyph = NewRect(i * 100, 0, i * 100 + 50, 80);
        glyph->m_nKind = kVrimKindGlyph;
        glyph->SetFillColor(Rgb(0x00FF00));
        text->AddChild(glyph);
    }
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInput(text, 0);
    utility.BuildPreview(Params(2.0));
    // The offset works per glyph, hence three preview entries for a single input; applying them
    // puts one group in the text's place in the root.
    ASSERT_EQ(utility.m_Preview.size(), 3u);
    utility.ApplyPreview();
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* group = root->m_vecChildren[0];
    EXPECT_NE(group, text);
    EXPECT_FALSE(group->IsText());
    ASSERT_EQ(group->GetChildCount(), 3);
    EXPECT_NEAR(PointBox(group->m_vecChildren[2]).maxX, 252, 0.01);
    CDV_Color fill;
    group->m_vecChildren[0]->GetFillColor(fill);
    double r = 0, g = 0, b = 0;
    fill.GetRGB(r, g, b);
    EXPECT_EQ(g, 1.0);
}

TEST(ObjectUtilsOffset, ThePreviewOfADenseOutlineMatchesTheExactOffsetWithinTheThinningTolerance)
{
    // A circle of radius 400 as 4,000 straight segments.
    std::vector<CDV_Point> points;
    // The points stop one step short of the start because the polyline is closed. At this density
    // a segment strays from the true circle by about 0.0001, far below the tolerance used later.
    for (int i = 0; i < 4000; ++i) {
        const double a = 2.0 * M_PI * i / 4000;
        points.emplace_back(400.0 * std::cos(a), 400.0 * std::sin(a));
    }
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewPolylineShape({points}, true)}));
    CDV_VrimObjectUtilsOffset exact;
    exact.AddInput(root->GetChild(0), 0);
    std::unique_ptr<CDV_VrimObject> reference(exact.OffsetObject(Params(96.0)));
    ASSERT_NE(reference, nullptr);
    CDV_VrimObjectUtilsOffset preview;
    preview.AddInput(root->GetChild(0), 0);
    ASSERT_TRUE(preview.BuildPreview(Params(96.0)));
    ASSERT_EQ(preview.m_PreviewOrder.size(), 1u);
    CDV_VrimObject* shown = preview.m_PreviewOrder[0]->m_pResult;
    ASSERT_NE(shown, nullptr);
    // Fewer input points, the same outline to within the thinning tolerance.
    ASSERT_EQ(preview.m_PreviewOrder[0]->m_Closed.size(), 1u);
    EXPECT_LT(preview.m_PreviewOrder[0]->m_Closed[0].size(), 4000u / 4);
    // The thinning's 0.05, Clipper's arc tolerance (0.0025) and its rounding to hundredths.
    const double tolerance = 0.05 + 0.0025 + 0.01;
    const CDV_Box2d a = PointBox(shown), b = PointBox(reference.get());
    EXPECT_NEAR(a.minX, b.minX, tolerance);
    EXPECT_NEAR(a.maxX, b.maxX, tolerance);
    EXPECT_NEAR(a.minY, b.minY, tolerance);
    EXPECT_NEAR(a.maxY, b.maxY, tolerance);
    // 400 plus 96, checked against theory so that both results cannot be wrong by the same amount.
    EXPECT_NEAR(a.maxX, 496.0, tolerance);
}

}  // namespace object_utils_offset_test

// The point mapper: line halving, curve splitting by mapped motion, refused and non-finite points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "FxTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "geometry/CDV_VrimSubpath.h"

namespace translate_curve_test {

namespace {

using fxtest::Anchors;

// Feeds small hand-made paths through the point mapper and checks the points that come out. The
// base mapper leaves points where they are, which makes its subdivision visible on its own; two
// subclasses override the mapping to refuse points or to return broken ones. Lines and cubics are
// halved until a piece is short enough, with a depth cap and a segment budget stopping inputs that
// would go on for too long. Each translated list comes back as a raw pointer that the caller owns,
// so the tests wrap it at once.
std::unique_ptr<CDV_VrimPathList> Line(double length)
{
    auto list = std::make_unique<CDV_VrimPathList>();
    list->MoveTo(0, 0.0, 0.0);
    list->LineTo(length, 0.0);
    list->EndSubpath(0);
    return list;
}

// The control points sit at one and two thirds of the length, so x grows evenly along the curve
// and each halving also halves the x distance between the ends. That makes the number of pieces
// easy to predict.
std::unique_ptr<CDV_VrimPathList> Cubic(double x1)
{
    auto list = std::make_unique<CDV_VrimPathList>();
    list->MoveTo(0, 0.0, 0.0);
    list->CurveTo(x1 / 3.0, 0.5, 2.0 * x1 / 3.0, 0.5, x1, 0.0);
    list->EndSubpath(0);
    return list;
}

// Refuses every point whose x lies strictly between the limits.
class RefusingMapper : public CDV_VrimTranslateCurve
{
public:
    // The output is written even when the point is refused, so a caller that ignores the result
    // still gets the point moved by 100 in y. The curve test below depends on this.
    bool MapPoint(double& outX, double& outY, double x, double y) override
    {
        outX = x;
        outY = y + 100.0;
        return !(x > m_lo && x < m_hi);
    }
    // Equal limits leave nothing strictly between them, so a mapper with these defaults refuses no
    // point.
    double m_lo = 0.0;
    double m_hi = 0.0;
};

// A mapping that jumps or has no finite image beyond x = 5.
class BrokenMapper : public CDV_VrimTranslateCurve
{
public:
    // Accepts each point, even one with a NaN image, so the translator cannot rely on the return
    // value to keep bad numbers out.
    bool MapPoint(double& outX, double& outY, double x, double y) override
    {
        outX = x;
        outY = y;
        if (x > 5.0) {
            if (m_bNaN)
                outY = std::numeric_limits<double>::quiet_NaN();
            else
                outY = y + 1000.0;
        }
        return true;
    }
    // Chooses the fault beyond x = 5: a NaN y when true, a jump of 1000 in y when false.
    bool m_bNaN = true;
};

// One row of the halving table: the input length, the number of pieces expected and the length of
// each, where pieces times pieceLength equals length.
struct LineCase
{
    double length;
    size_t pieces;
    double pieceLength;
};

class LineHalving : public ::testing::TestWithParam<LineCase>
{
};

// A length of 10 goes 5, 2.5, 1.25 and stops after three halvings with 8 pieces. The rows also pin
// the limit: 2.0 is still split into two, while 1.5 stays whole.
TEST_P(LineHalving, IdentitySplitsIntoEqualPiecesShorterThanTheTolerance)
{
    const LineCase c = GetParam();
    CDV_VrimTranslateCurve mapper;
    std::unique_ptr<CDV_VrimPathList> out(mapper.TranslatePathList(Line(c.length).get(), CDV_Box2d{}));
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->GetSubpathCount(), 1);
    const std::vector<CDV_Point> a = Anchors(out.get());
    // Checked with an assertion because the loop and back() below need the anchors to be there; n
    // pieces have n + 1 anchors.
    ASSERT_EQ(a.size(), c.pieces + 1);
    for (size_t i = 1; i < a.size(); ++i)
        EXPECT_DOUBLE_EQ(a[i].x - a[i - 1].x, c.pieceLength) << i;
    EXPECT_DOUBLE_EQ(a.back().x, c.length);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LineHalving,
                         ::testing::Values(LineCase{10.0, 8, 1.25}, LineCase{2.0, 2, 1.0}, LineCase{1.5, 1, 1.5},
                                           LineCase{4.0, 4, 1.0}));

TEST(TranslateCurve, ACubicWhoseEndsLieOneApartStaysOneCubic)
{
    CDV_VrimTranslateCurve mapper;
    std::unique_ptr<CDV_VrimPathList> out(mapper.TranslatePathList(Cubic(1.0).get(), CDV_Box2d{}));
    ASSERT_EQ(out->GetSubpathCount(), 1);
    const CDV_VrimSubpath* s = out->GetSubpath(0);
    // A start point, two control points and an end point: one cubic, not flattened into lines.
    ASSERT_EQ(s->GetPointCount(), 4);
    EXPECT_TRUE(s->m_vecPoints[1]->IsControlPoint());
    EXPECT_DOUBLE_EQ(s->m_vecPoints[3]->m_dX, 1.0);
}

TEST(TranslateCurve, ALongCubicIsHalvedUntilEachPieceMovesLessThanTheTolerance)
{
    CDV_VrimTranslateCurve mapper;
    std::unique_ptr<CDV_VrimPathList> out(mapper.TranslatePathList(Cubic(6.0).get(), CDV_Box2d{}));
    // 6 → 3 → 1.5: four cubics of three points each after the start.
    ASSERT_EQ(out->GetSubpath(0)->GetPointCount(), 13);
    // With subdivision off the same 6 unit curve comes out as a single cubic, only its points
    // being mapped.
    mapper.SetSubdivide(false);
    std::unique_ptr<CDV_VrimPathList> whole(mapper.TranslatePathList(Cubic(6.0).get(), CDV_Box2d{}));
    EXPECT_EQ(whole->GetSubpath(0)->GetPointCount(), 4);
}

TEST(TranslateCurve, ARefusedPointIsSkippedOnLinesButACurveEmitsAllThree)
{
    RefusingMapper mapper;
    mapper.m_lo = 0.5;
    // A 2 unit line is halved once, at x = 1.0, so refusing that point leaves just the two ends.
    mapper.m_hi = 1.5;  // refuses the midpoint 1.0 of a 2-unit line
    std::unique_ptr<CDV_VrimPathList> line(mapper.TranslatePathList(Line(2.0).get(), CDV_Box2d{}));
    const std::vector<CDV_Point> a = Anchors(line.get());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_DOUBLE_EQ(a[0].x, 0.0);
    EXPECT_DOUBLE_EQ(a[1].x, 2.0);
    EXPECT_DOUBLE_EQ(a[1].y, 100.0);

    mapper.m_lo = 0.1;
    // The control points lie at x = 1/3 and 2/3. A cubic needs its three points together, so
    // refused ones are still emitted with the image the mapper wrote, 0.5 + 100 = 100.5.
    mapper.m_hi = 0.9;  // refuses both control points of the short cubic
    std::unique_ptr<CDV_VrimPathList> curve(mapper.TranslatePathList(Cubic(1.0).get(), CDV_Box2d{}));
    const CDV_VrimSubpath* s = curve->GetSubpath(0);
    ASSERT_EQ(s->GetPointCount(), 4);
    EXPECT_DOUBLE_EQ(s->m_vecPoints[1]->m_dY, 100.5);
    EXPECT_DOUBLE_EQ(s->m_vecPoints[2]->m_dY, 100.5);
}

TEST(TranslateCurve, LeadingAndTrailingControlPointsAreDropped)
{
    auto input = std::make_unique<CDV_VrimPathList>();
    auto* s = new CDV_VrimSubpath(0);
    // Built point by point to get a control point before the first anchor and two after the last,
    // with no anchor to complete either curve. The two anchors are 1 unit apart, so the line
    // between them is not split and just two points remain.
    s->m_vecPoints.push_back(new CDV_VrimPathPoint(0.0, 0.0, CDV_VrimPathPoint::kControl));
    s->m_vecPoints.push_back(new CDV_VrimPathPoint(1.0, 0.0));
    s->m_vecPoints.push_back(new CDV_VrimPathPoint(2.0, 0.0));
    s->m_vecPoints.push_back(new CDV_VrimPathPoint(3.0, 0.0, CDV_VrimPathPoint::kControl));
    s->m_vecPoints.push_back(new CDV_VrimPathPoint(4.0, 0.0, CDV_VrimPathPoint::kControl));
    input->m_vecSubpaths.push_back(s);
    CDV_VrimTranslateCurve mapper;
    std::unique_ptr<CDV_VrimPathList> out(mapper.TranslatePathList(input.get(), CDV_Box2d{}));
    const std::vector<CDV_Point> a = Anchors(out.get());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_DOUBLE_EQ(a[0].x, 1.0);
    EXPECT_DOUBLE_EQ(a[1].x, 2.0);
    EXPECT_EQ(out->GetSubpath(0)->GetPointCount(), 2);
}

TEST(TranslateCurve, AClosedSubpathStaysClosedAndTheCentreFollowsTheBounds)
{
    auto input = std::make_unique<CDV_VrimPathList>();
    input->AddRectangle(CDV_Box2d{0.0, 0.0, 1.0, 1.0});
    CDV_VrimTranslateCurve mapper;
    std::unique_ptr<CDV_VrimPathList> out(mapper.TranslatePathList(input.get(), CDV_Box2d{1.0, 2.0, 3.0, 4.0}));
    ASSERT_EQ(out->GetSubpathCount(), 1);
    EXPECT_TRUE(out->GetSubpath(0)->m_bClosed);
    // The bounds are given in units of 96 path units: the middle of 1 and 3 is 2, times 96 is 192,
    // and the middle of 2 and 4 is 3, giving 288. The stored input bounds keep the unscaled
    // numbers.
    EXPECT_DOUBLE_EQ(mapper.GetCentre().x, 192.0);
    EXPECT_DOUBLE_EQ(mapper.GetCentre().y, 288.0);
    EXPECT_DOUBLE_EQ(mapper.m_inputBounds[1], 1.0);
    // A null list is answered with null rather than an empty list.
    EXPECT_EQ(mapper.TranslatePathList(nullptr, CDV_Box2d{}), nullptr);
}

TEST(TranslateCurve, NonFiniteOrJumpingMappingsEndWithFiniteBoundedOutput)
{
    // Across x = 5 the two images never come close together, however short the piece, so halving
    // by mapped distance alone would not end. The bound of 200 points shows that something else
    // stops it.
    for (bool nan : {true, false}) {
        BrokenMapper mapper;
        mapper.m_bNaN = nan;
        std::unique_ptr<CDV_VrimPathList> curve(mapper.TranslatePathList(Cubic(10.0).get(), CDV_Box2d{}));
        std::unique_ptr<CDV_VrimPathList> line(mapper.TranslatePathList(Line(10.0).get(), CDV_Box2d{}));
        for (const CDV_VrimPathList* list : {curve.get(), line.get()}) {
            ASSERT_NE(list, nullptr);
            const std::vector<CDV_Point> points = fxtest::AllPoints(list);
            ASSERT_FALSE(points.empty());
            EXPECT_LT(points.size(), 200u) << nan;
            for (const CDV_Point& p : points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << nan;
        }
        // The jump is not smoothed away: the pieces beyond x = 5 keep their image.
        if (!nan) {
            // The line's end at x = 10 and y = 0 maps to y = 1000 and must arrive unchanged.
            EXPECT_DOUBLE_EQ(fxtest::AllPoints(line.get()).back().y, 1000.0);
        }
    }
}

TEST(TranslateCurve, AHugeLineIsBoundedByTheDepthCapAndTheSegmentBudget)
{
    CDV_VrimTranslateCurve mapper;
    // A depth of 4 allows at most 2 to the 4th = 16 pieces, and a line this long uses all of them.
    // The end point must still be reached exactly.
    mapper.SetLimits(4, kVrimTranslateSegmentBudget);
    std::unique_ptr<CDV_VrimPathList> capped(mapper.TranslatePathList(Line(1e12).get(), CDV_Box2d{}));
    EXPECT_EQ(mapper.GetEmittedSegments(), 16);
    EXPECT_DOUBLE_EQ(Anchors(capped.get()).back().x, 1e12);
    mapper.SetLimits(kVrimTranslateMaxDepth, 100);
    std::unique_ptr<CDV_VrimPathList> budget(mapper.TranslatePathList(Line(1e12).get(), CDV_Box2d{}));
    EXPECT_GE(mapper.GetEmittedSegments(), 100);
    // The budget may be overrun by at most one segment per depth level, so the line still reaches
    // its end instead of being cut off when the budget is spent.
    EXPECT_LE(mapper.GetEmittedSegments(), 100 + kVrimTranslateMaxDepth);
    EXPECT_DOUBLE_EQ(Anchors(budget.get()).back().x, 1e12);
}

TEST(TranslateCurve, TranslateObjectGivesAShapeWithTheMappedOwnList)
{
    std::unique_ptr<CDV_VrimObjectShape> line(fxtest::NewLine(0.0, 0.0, 10.0, 0.0));
    CDV_VrimTranslateCurve mapper;
    std::unique_ptr<CDV_VrimObjectShape> out(mapper.TranslateObject(line.get(), CDV_Box2d{}));
    ASSERT_NE(out, nullptr);
    // Length 10 gives 8 pieces as in the table above, hence 9 anchors.
    EXPECT_EQ(Anchors(&out->GetOwnPathList()).size(), 9u);
    EXPECT_EQ(mapper.TranslateObject(nullptr, CDV_Box2d{}), nullptr);
}

}  // namespace

}  // namespace translate_curve_test

// Clipping outlines to a rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "SubpathTestHelpers.h"
#include "geometry/CDV_RectClip.h"
#include "geometry/CDV_VrimSubpath.h"

namespace rect_clip_test {

using namespace subpathtest;

namespace {

using Pts = std::vector<std::pair<double, double>>;

// Holds the subpaths that a crop returns and deletes them when the test leaves its scope,
// including the early return of a failed ASSERT.
struct Owned
{
    std::vector<CDV_VrimSubpath*> v;
    ~Owned() { CDV_VrimSubpath::DeleteSubpaths(v); }
};

CDV_VrimBezier Cubic(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    CDV_VrimBezier b;
    b.Set(x0, y0, x1, y1, x2, y2, x3, y3);
    return b;
}

}  // namespace

TEST(RectClip, SideTests)
{
    const CDV_Point edge(10, 10);
    struct Case
    {
        int side;
        CDV_Point p, e;
        bool outside;
        bool pInside;
    };
    // Side 1 keeps x >= 10, side 2 y >= 10, side 4 x <= 10 and side 5 y <= 10, so a point on the
    // line is inside. One outside end is enough to call the segment outside, as with (9, 0) to
    // (20, 0). Side 3 is none of the four: the segment test answers outside and the point test
    // inside.
    const Case cases[] = {
        {1, {10, 0}, {20, 0}, false, true}, {1, {9, 0}, {20, 0}, true, false},  {2, {0, 10}, {0, 20}, false, true},
        {2, {0, 9}, {0, 20}, true, false},  {4, {10, 0}, {0, 0}, false, true},  {4, {11, 0}, {0, 0}, true, false},
        {5, {0, 10}, {0, 0}, false, true},  {5, {0, 0}, {0, 11}, true, true},   {3, {10, 10}, {10, 10}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSegmentOutsideSide(c.side, c.p, c.e, edge), c.outside) << c.side;
        EXPECT_EQ(IsPointInsideSide(c.side, c.p, edge), c.pInside) << c.side;
    }
    EXPECT_TRUE(IsCurveOutsideSide(Cubic(0, 0, 0, 0, 5, 0, 5, 0), 1, edge));
    // This curve runs from x = 0 to 30 and has its middle at 15, right of the edge. It counts as
    // inside for side 1 and as outside for side 4. The unknown side 7 gives false, unlike the
    // segment test's answer for side 3.
    EXPECT_FALSE(IsCurveOutsideSide(Cubic(0, 0, 0, 0, 30, 0, 30, 0), 1, edge));
    EXPECT_TRUE(IsCurveOutsideSide(Cubic(0, 0, 0, 0, 30, 0, 30, 0), 4, edge));
    EXPECT_FALSE(IsCurveOutsideSide(Cubic(0, 0, 0, 0, 30, 0, 30, 0), 7, edge));
}

TEST(RectClip, SplitCubicAtLineCounts)
{
    // x(t) crosses 0 three times: at t = 0.5 and once in each outer fifth.
    const CDV_VrimBezier three = Cubic(-10, 0, 30, 10, -30, 20, 10, 30);
    std::vector<CDV_VrimBezier> pieces;
    // The dividing line is given by two points and is the vertical x = 0 here. Three crossings
    // must give four pieces in curve order.
    SplitCubicAtLine(three, {0, -100}, {0, 100}, pieces);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces.front().p0, three.p0);
    EXPECT_NEAR(pieces.back().p3.x, 10, 1e-9);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The curve starts at x = -10 and changes sides at each cut, so the pieces with even
        // numbers lie left of the line and the odd ones right of it.
        EXPECT_EQ(IsCurveOutsideSide(pieces[i], 1, {0, -100}), i % 2 == 0) << i;
        if (i + 1 < pieces.size()) {
            EXPECT_NEAR(pieces[i].p3.x, 0, 1e-9);
            EXPECT_NEAR(pieces[i].p3.x, pieces[i + 1].p0.x, 1e-9);
            EXPECT_NEAR(pieces[i].p3.y, pieces[i + 1].p0.y, 1e-9);
        }
    }
    struct Case
    {
        CDV_VrimBezier curve;
        size_t pieces;
    };
    // A curve that is not split gives no pieces at all, not even itself, so a caller has to read
    // an empty result as "keep the curve as it is".
    const Case cases[] = {
        {Cubic(-10, 0, -10, 0, 10, 0, 10, 0), 2},  // one crossing
        {Cubic(-10, 0, 20, 10, 20, 20, -10, 30), 3},  // two
        {Cubic(1, 0, 2, 0, 3, 0, 4, 0), 0},  // none
        {Cubic(0, 0, 2, 5, 3, 5, 4, 0), 0},  // starts on the line: not a crossing
    };
    for (const Case& c : cases) {
        pieces.clear();
        SplitCubicAtLine(c.curve, {0, -100}, {0, 100}, pieces);
        EXPECT_EQ(pieces.size(), c.pieces);
    }
    // Crossings beyond the segment's extent do not count.
    pieces.clear();
    // The curve's y runs from 0 to 30, so all three crossings of x = 0 lie below the y = 100 where
    // this segment begins.
    SplitCubicAtLine(three, {0, 100}, {0, 200}, pieces);
    EXPECT_TRUE(pieces.empty());
}

TEST(RectClip, SquareInsideComesBackClosed)
{
    auto sq = Make({{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}}, true);
    Owned out;
    // The input still belongs to its unique_ptr while Owned deletes the output. The crop therefore
    // has to return new subpaths even when nothing is cut, or one object would be deleted twice.
    CropSubpathsToRect({sq.get()}, 0, 0, 100, 100, out.v);
    ASSERT_EQ(out.v.size(), 1u);
    EXPECT_TRUE(out.v[0]->m_bClosed);
    EXPECT_EQ(Positions(*out.v[0]), Positions(*sq));
}

TEST(RectClip, SquareAcrossTheLeftEdgeKeepsItsRightPart)
{
    auto sq = Make({{-10, 0}, {10, 0}, {10, 10}, {-10, 10}, {-10, 0}}, true);
    Owned out;
    // The rectangle begins at y = -50, so the square's side at y = 0 is well inside and only the
    // left edge cuts.
    CropSubpathsToRect({sq.get()}, 0, -50, 100, 100, out.v);
    ASSERT_EQ(out.v.size(), 1u);
    // The sides at y = 0 and y = 10 are cut at x = 0, and the side at x = -10 is gone. The two cut
    // points are not joined along the edge, which is why the result is open.
    EXPECT_EQ(Positions(*out.v[0]), (Pts{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_FALSE(out.v[0]->m_bClosed);
}

TEST(RectClip, CrossingsBeyondTheCornerAreFound)
{
    // Crosses the left edge's line above the rectangle, then enters through the top.
    auto seg = Make({{-10, -30}, {10, 10}});
    Owned out;
    CropSubpathsToRect({seg.get()}, 0, 0, 100, 100, out.v);
    ASSERT_EQ(out.v.size(), 1u);
    const Pts got = Positions(*out.v[0]);
    ASSERT_EQ(got.size(), 2u);
    // The segment climbs 2 in y for each 1 in x. It meets x = 0 at y = -10, outside the rectangle,
    // and y = 0 at x = 5, which is the real entry point.
    EXPECT_NEAR(got[0].first, 5, 1e-9);
    EXPECT_NEAR(got[0].second, 0, 1e-9);
    EXPECT_EQ(got[1], std::make_pair(10.0, 10.0));
}

TEST(RectClip, EdgeSegmentsAndTouchingShapesSurvive)
{
    auto onEdge = Make({{0, 10}, {0, 50}});
    Owned a;
    CropSubpathsToRect({onEdge.get()}, 0, 0, 100, 100, a.v);
    ASSERT_EQ(a.v.size(), 1u);
    // A segment lying on the edge counts as inside and comes back whole.
    EXPECT_EQ(Positions(*a.v[0]), (Pts{{0, 10}, {0, 50}}));

    // A square with a side on the rectangle's left edge stays whole and closed.
    auto touching = Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true);
    Owned b;
    CropSubpathsToRect({touching.get()}, 0, 0, 100, 100, b.v);
    ASSERT_EQ(b.v.size(), 1u);
    EXPECT_EQ(Positions(*b.v[0]), Positions(*touching));
    EXPECT_TRUE(b.v[0]->m_bClosed);
}

TEST(RectClip, CircleAcrossTheLeftEdgeKeepsCubicPieces)
{
    CDV_VrimSubpath circle(0);
    circle.AddCircle({-15, 30, 25, 70});  // centre (5, 50), radius 20
    circle.CloseIfEndsMeet();
    Owned out;
    CropSubpathsToRect({&circle}, 0, 0, 100, 100, out.v);
    // The two split arcs each start a subpath; the whole arcs inside continue the first.
    ASSERT_EQ(out.v.size(), 2u);
    // The ten points are three cubics joined end to end, the kept part of one split arc and two
    // whole arcs. The other split arc leaves a single cubic of four points in the second subpath.
    EXPECT_EQ(Types(*out.v[0]), (std::vector<int>{0, 2, 2, 0, 2, 2, 0, 2, 2, 0}));
    EXPECT_EQ(Types(*out.v[1]), (std::vector<int>{0, 2, 2, 0}));
    // The open ends are where the circle was cut: the first subpath begins on the left edge and
    // the second one ends there.
    EXPECT_NEAR(out.v[0]->GetFirstPoint()->m_dX, 0, 1e-9);
    EXPECT_NEAR(out.v[1]->GetLastPoint()->m_dX, 0, 1e-9);
    for (const CDV_VrimSubpath* s : out.v) {
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            // Only anchors are held to the edge. A control point may lie beyond it while the curve
            // itself stays inside.
            if (p->IsAnchor()) {
                EXPECT_GE(p->m_dX, -1e-9);
            }
        }
    }
}

}  // namespace rect_clip_test

// The outline callbacks: the record handed to FreeType, the point mapping into glyph units and
// the outline fingerprint.
#include <gtest/gtest.h>

#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "text/internal/CDV_VrimGlyphOutline.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace glyph_outline_test {

namespace {

// FT_Pos is an integer type, so the tests give whole font units, with y growing upwards as in
// FreeType.
FT_Vector V(FT_Pos x, FT_Pos y)
{
    FT_Vector v;
    v.x = x;
    v.y = y;
    return v;
}

struct P
{
    double x, y;
};

// Copies the coordinates in path order, control points included, so a single curve step
// contributes three entries.
std::vector<P> PointsOf(const CDV_VrimSubpath* s)
{
    std::vector<P> out;
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        out.push_back({p->m_dX, p->m_dY});
    return out;
}

// A glyph whose outline steps map 1000 font units to its 96-unit em.
void Begin1000(CDV_VrimObjectGlyph& g)
{
    // One font unit becomes 0.096 glyph units and y is turned over: a font y of 1000 lands on 0
    // and a font y of 0 on 96.
    g.BeginOutline(1000.0, 96.0 / 1000.0);
}

}  // namespace

TEST(GlyphOutline, RecordHoldsTheFourCallbacksWithoutShiftOrDelta)
{
    EXPECT_EQ(GlyphOutlineFuncs.move_to, &GlyphOutlineMoveTo);
    EXPECT_EQ(GlyphOutlineFuncs.line_to, &GlyphOutlineLineTo);
    EXPECT_EQ(GlyphOutlineFuncs.conic_to, &GlyphOutlineConicTo);
    EXPECT_EQ(GlyphOutlineFuncs.cubic_to, &GlyphOutlineCubicTo);
    // FreeType shifts each coordinate and subtracts delta before a callback sees it. Zero for both
    // passes the font units through unchanged, leaving the scaling to the glyph.
    EXPECT_EQ(GlyphOutlineFuncs.shift, 0);
    EXPECT_EQ(GlyphOutlineFuncs.delta, 0);
}

TEST(GlyphOutline, MapsFontUnitsIntoTheEmWithYDown)
{
    CDV_VrimObjectGlyph g;
    Begin1000(g);
    const FT_Vector a = V(0, 0), b = V(500, 0), c = V(1000, 1000), e = V(1000, 0);
    // Each callback must return 0, since FreeType stops decomposing an outline at the first other
    // value.
    EXPECT_EQ(GlyphOutlineMoveTo(&a, &g), 0);
    EXPECT_EQ(GlyphOutlineLineTo(&b, &g), 0);
    EXPECT_EQ(GlyphOutlineConicTo(&c, &e, &g), 0);
    // A contour is otherwise ended by the next move. None follows the last one, so it has to be
    // ended explicitly.
    g.m_pathList.EndSubpath(2);
    ASSERT_EQ(g.m_pathList.GetSubpathCount(), 1);
    const std::vector<P> pts = PointsOf(g.m_pathList.GetSubpath(0));
    ASSERT_EQ(pts.size(), 5u);
    // The conic is stored as a cubic, each control two thirds of the way from an end to the
    // conic's control. From (48, 96) towards (96, 0) that gives (80, 32), and from (96, 96) it
    // gives (96, 32).
    const double expected[5][2] = {{0, 96}, {48, 96}, {80, 32}, {96, 32}, {96, 96}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(pts[i].x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(pts[i].y, expected[i][1], 1e-9) << i;
    }
    EXPECT_TRUE(g.m_pathList.GetSubpath(0)->m_vecPoints[2]->IsControlPoint());
    EXPECT_TRUE(g.m_pathList.GetSubpath(0)->m_vecPoints[3]->IsControlPoint());
    // The ends (0, 96) and (96, 96) do not meet: the subpath stays open.
    EXPECT_FALSE(g.m_pathList.GetSubpath(0)->m_bClosed);
}

TEST(GlyphOutline, CubicStepsKeepTheirControls)
{
    CDV_VrimObjectGlyph g;
    Begin1000(g);
    const FT_Vector a = V(0, 0), c1 = V(250, 500), c2 = V(750, 500), e = V(1000, 0);
    GlyphOutlineMoveTo(&a, &g);
    EXPECT_EQ(GlyphOutlineCubicTo(&c1, &c2, &e, &g), 0);
    g.m_pathList.EndSubpath(2);
    const std::vector<P> pts = PointsOf(g.m_pathList.GetSubpath(0));
    ASSERT_EQ(pts.size(), 4u);
    // Cubic controls are only scaled and flipped: 250 * 0.096 = 24 and 96 - 500 * 0.096 = 48.
    EXPECT_NEAR(pts[1].x, 24, 1e-9);
    EXPECT_NEAR(pts[1].y, 48, 1e-9);
    EXPECT_NEAR(pts[2].x, 72, 1e-9);
    EXPECT_NEAR(pts[2].y, 48, 1e-9);
    EXPECT_NEAR(pts[3].x, 96, 1e-9);
    EXPECT_NEAR(pts[3].y, 96, 1e-9);
}

TEST(GlyphOutline, SquareClosesAndCountsItsStartTwiceInTheLineSum)
{
    CDV_VrimObjectGlyph g;
    Begin1000(g);
    const FT_Vector pts[5] = {V(0, 0), V(1000, 0), V(1000, 1000), V(0, 1000), V(0, 0)};
    GlyphOutlineMoveTo(&pts[0], &g);
    for (int i = 1; i < 5; ++i)
        GlyphOutlineLineTo(&pts[i], &g);
    // The next move ends the square: its ends meet, so it closes.
    const FT_Vector next = V(200, 200);
    GlyphOutlineMoveTo(&next, &g);
    g.m_pathList.EndSubpath(2);
    ASSERT_EQ(g.m_pathList.GetSubpathCount(), 2);
    EXPECT_TRUE(g.m_pathList.GetSubpath(0)->m_bClosed);
    // Two moves and four lines. Ending a subpath is not a step.
    EXPECT_EQ(g.m_nOutlineSteps, 6);
    // Move sum: (0, 96) + (19.2, 76.8); line sum: (96, 96) + (96, 0) + (0, 0) + (0, 96).
    EXPECT_NEAR(g.m_ptMoveSum.x, 19.2, 1e-9);
    EXPECT_NEAR(g.m_ptMoveSum.y, 172.8, 1e-9);
    EXPECT_NEAR(g.m_ptLineSum.x, 192.0, 1e-9);
    EXPECT_NEAR(g.m_ptLineSum.y, 192.0, 1e-9);
    EXPECT_EQ(g.m_ptCurveSum.x, 0.0);
}

TEST(GlyphOutline, FingerprintsCompareSumsAndCounts)
{
    CDV_VrimObjectGlyph a, b, c;
    for (CDV_VrimObjectGlyph* g : {&a, &b, &c}) {
        Begin1000(*g);
        const FT_Vector m = V(0, 0), l = V(500, 0), q = V(1000, 1000), e = V(1000, 0);
        GlyphOutlineMoveTo(&m, g);
        GlyphOutlineLineTo(&l, g);
        GlyphOutlineConicTo(&q, &e, g);
    }
    EXPECT_TRUE(a.HasSameOutline(&b));
    // Glyph c has the same start as the others, so the one extra line back to the origin is all
    // that sets it apart.
    const FT_Vector back = V(0, 0);
    GlyphOutlineLineTo(&back, &c);
    EXPECT_FALSE(a.HasSameOutline(&c));
    EXPECT_EQ(c.m_nOutlineSteps, a.m_nOutlineSteps + 1);
    // A null glyph compares as different instead of being dereferenced.
    EXPECT_FALSE(a.HasSameOutline(nullptr));
}

}  // namespace glyph_outline_test

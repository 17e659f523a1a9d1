// The dash object: patterns walked along lines, corners and curves, and patterns that cannot
// advance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "geometry/CDV_VrimBezier.h"
#include "ObjectTestShapes.h"

namespace dash_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;

namespace {

// Writes the lengths straight into the style's array and sets the count, so that negative and NaN
// entries reach the dash object unaltered.
CDV_VrimLineStyle Pattern(std::initializer_list<double> lengths)
{
    CDV_VrimLineStyle style;
    int i = 0;
    for (double l : lengths)
        style.m_dLengths[i++] = l;
    style.m_nCount = i;
    return style;
}

// The pieces of a dash object as (first x, last x) of each subpath.
std::vector<std::pair<double, double>> PiecesX(const CDV_VrimObject& dash)
{
    std::vector<std::pair<double, double>> out;
    // The const_cast is needed because GetOwnPathList is called on a non-const object; nothing is
    // changed through it. Reading front and back requires that a subpath holds at least one point,
    // and a one-point piece gives the same x twice.
    for (const CDV_VrimSubpath* s : const_cast<CDV_VrimObject&>(dash).GetOwnPathList().m_vecSubpaths)
        out.emplace_back(s->m_vecPoints.front()->m_dX, s->m_vecPoints.back()->m_dX);
    return out;
}

}  // namespace

// On from 0 to 5, off from 5 to 10, on from 10. The last dash would run to 15 but is cut at the
// end of the line, at 12.
TEST(Dash, FiveFiveOnALineOfTwelve)
{
    std::unique_ptr<CDV_VrimObjectShape> line(CDV_VrimObjectShape::Create());
    AddPolyline(line.get(), {{0, 0}, {12, 0}}, false);
    CDV_VrimLineStyle style = Pattern({5, 5});
    line->SetCustomStroke(&style, true);
    CDV_VrimObjectDash* dash = line->GetDash(false);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->m_nKind, kVrimKindDash);
    EXPECT_EQ(PiecesX(*dash), (std::vector<std::pair<double, double>>{{0, 5}, {10, 12}}));
}

TEST(Dash, OddPatternsRepeatTheirLastEntry)
{
    std::unique_ptr<CDV_VrimObjectShape> line(CDV_VrimObjectShape::Create());
    AddPolyline(line.get(), {{0, 0}, {20, 0}}, false);
    CDV_VrimLineStyle three = Pattern({4, 2, 1});
    CDV_VrimObjectDash dash;
    // The stroke is set directly in the rare fields, bypassing SetCustomStroke, and the test
    // builds the dash itself with SetSource.
    line->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &three);
    ASSERT_TRUE(dash.SetSource(line.get()));
    // On and off lengths alternate, so an odd count is made even by repeating the last entry: 4,
    // 2, 1 becomes 4, 2, 1, 1, a period of 8.
    ASSERT_EQ(dash.m_nDashCount, 4);
    EXPECT_EQ(std::vector<double>(dash.m_adDashLengths, dash.m_adDashLengths + 4), (std::vector<double>{4, 2, 1, 1}));
    // 0-4 on, 4-6 off, 6-7 on, 7-8 off, 8-12 on, 12-14 off, 14-15 on, 15-16 off, 16-20 on.
    EXPECT_EQ(PiecesX(dash), (std::vector<std::pair<double, double>>{{0, 4}, {6, 7}, {8, 12}, {14, 15}, {16, 20}}));
    // A second entry of zero: the first entry twice.
    CDV_VrimLineStyle one = Pattern({3, 0, 9});
    line->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &one);
    CDV_VrimObjectDash single;
    ASSERT_TRUE(single.SetSource(line.get()));
    // The zero in second place ends the pattern: 3, 0, 9 is walked as 3 on, 3 off, and the 9 is
    // not used.
    EXPECT_EQ(single.m_nDashCount, 2);
    EXPECT_EQ(single.m_adDashLengths[1], 3);
    // The shape's stroke pointer refers to a style on the stack. The styles are declared after the
    // shape and therefore destroyed before it, so the pointer is cleared while they still exist.
    // The later tests do the same.
    line->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, nullptr);
}

TEST(Dash, EverySegmentStartsANewPiece)
{
    std::unique_ptr<CDV_VrimObjectShape> square(NewRectShape(0, 0, 10, 10));
    // The period is 7 and the pattern carries on across corners. On side 2 the gap of 4 comes
    // first, so the next dash lies from 4 to 7 along that side.
    CDV_VrimLineStyle style = Pattern({3, 4});
    square->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &style);
    CDV_VrimObjectDash dash;
    ASSERT_TRUE(dash.SetSource(square.get()));
    // Side 1: 0-3 on, 3-7 off, 7-10 on; side 2 starts in a gap, which leaves a one-point piece
    // at the corner.
    int onePoint = 0;
    for (const CDV_VrimSubpath* s : dash.GetOwnPathList().m_vecSubpaths)
        if (s->GetPointCount() == 1)
            ++onePoint;
    // A lower bound, because other corners may leave one-point pieces too; the test does not fix
    // their number.
    EXPECT_GE(onePoint, 1);
    EXPECT_EQ(dash.GetOwnPathList().GetSubpath(0)->m_vecPoints.back()->m_dX, 3);
    square->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, nullptr);
}

TEST(Dash, ShortCurveIsDrawnWholeAndTheDashCarriesOn)
{
    std::unique_ptr<CDV_VrimObjectShape> path(CDV_VrimObjectShape::Create());
    CDV_VrimPathList& list = path->GetOwnPathList();
    list.MoveTo(0, 0, 0);
    list.CurveTo(1, 1, 2, 1, 3, 0);  // about 3.4 long
    list.LineTo(13, 0);
    list.EndSubpath(0);
    // The first dash of 8 is longer than the curve, so the curve is covered entirely and about 4.6
    // of the dash is left for the line.
    CDV_VrimLineStyle style = Pattern({8, 4});
    path->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &style);
    CDV_VrimObjectDash dash;
    ASSERT_TRUE(dash.SetSource(path.get()));
    const CDV_VrimSubpath* first = dash.GetOwnPathList().GetSubpath(0);
    // Start point, two control points and end point: the curve is kept as a curve and not
    // flattened into short lines.
    ASSERT_EQ(first->GetPointCount(), 4);  // the whole cubic
    const CDV_VrimSubpath* second = dash.GetOwnPathList().GetSubpath(1);
    ASSERT_NE(second, nullptr);
    // The dash left after the curve ends on the line.
    CDV_VrimBezier curve;
    curve.Set(0, 0, 1, 1, 2, 1, 3, 0);
    // The length comes from the same approximation the geometry code offers, so the expectation
    // does not depend on a rounded literal. With a length near 3.4 the dash ends near x = 3 + 4.6
    // = 7.6.
    const double L = curve.GetLengthApprox();
    EXPECT_GT(L, 3.0);
    EXPECT_NEAR(second->m_vecPoints.back()->m_dX, 3 + (8 - L), 1e-6);
    path->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, nullptr);
}

TEST(Dash, PatternsThatCannotAdvanceLayNothing)
{
    std::unique_ptr<CDV_VrimObjectShape> line(CDV_VrimObjectShape::Create());
    // The huge length matters for the small patterns. Near 1e9 neighbouring doubles are about 1e-7
    // apart, so adding 1e-12 would leave the position where it was.
    AddPolyline(line.get(), {{0, 0}, {1e9, 0}}, false);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first two patterns have a negative and a NaN length, and the third is lost in rounding.
    // The last could advance, but its period of 0.04 would need 2.5e10 pieces on this line, so it
    // too lays nothing.
    for (CDV_VrimLineStyle style : {Pattern({-5, 5}), Pattern({nan, 5}), Pattern({1e-12, 1e-12}), Pattern({0.02, 0.02})}) {
        line->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &style);
        CDV_VrimObjectDash dash;
        dash.SetSource(line.get());
        EXPECT_EQ(dash.GetOwnPathList().GetSubpathCount(), 0);
    }
    line->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, nullptr);
    CDV_VrimObjectDash orphan;
    EXPECT_FALSE(orphan.SetSource(nullptr));
    // The stroke was cleared just above, so this source is a real shape without a pattern. It is
    // refused just as null is.
    EXPECT_FALSE(orphan.SetSource(line.get()));
}

TEST(Dash, TakesTheSourcesAttributesAndSelection)
{
    std::unique_ptr<CDV_VrimObjectShape> line(CDV_VrimObjectShape::Create());
    AddPolyline(line.get(), {{0, 0}, {12, 0}}, false);
    // The attributes are set before SetSource, which is the call that copies them into the dash.
    line->m_nCutDrawType = 1;
    line->m_nTool = 2;
    line->m_clrStroke.Edit().SetFromRgbValue(0x0000FF);
    line->AddIdA(7, true);
    CDV_VrimLineStyle style = Pattern({5, 5});
    line->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &style);
    CDV_VrimObjectDash dash;
    ASSERT_TRUE(dash.SetSource(line.get()));
    EXPECT_EQ(dash.m_nCutDrawType, 1);
    EXPECT_EQ(dash.m_nTool, 2);
    EXPECT_EQ(dash.m_clrStroke.Get(), line->m_clrStroke.Get());
    EXPECT_EQ(dash.m_vecIdListA.Get(), std::vector<uint32_t>{7});
    EXPECT_FALSE(dash.IsSelected());
    // Selected after SetSource, yet the dash reports it: IsSelected asks the source at the time of
    // the call and does not rely on a copied flag.
    line->m_bSelected = 1;
    EXPECT_TRUE(dash.IsSelected());
    line->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, nullptr);
}

}  // namespace dash_test

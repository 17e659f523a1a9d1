// The refitted working copy of one object.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "effects/CDV_VrimObjectLivarot.h"
#include "effects/internal/CDV_VrimSimplifiedCopy.h"
#include "EffectsTestSupport.h"

namespace simplified_copy_test {

using namespace effectstest;

namespace {

// Flattens the object's subpaths into one list in stored order, reading the coordinates as they
// are and leaving the object's matrix out. Subpath boundaries are lost, so equal lists mean equal
// points, not necessarily equal subpaths.
std::vector<CDV_Point> AllPoints(CDV_VrimObject* object)
{
    std::vector<CDV_Point> out;
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
            out.emplace_back(p->m_dX, p->m_dY);
    return out;
}

}  // namespace

TEST(SimplifiedCopy, NullSourceGivesNull)
{
    EXPECT_EQ(MakeSimplifiedCopy(nullptr, 0.5), nullptr);
}

TEST(SimplifiedCopy, ThresholdZeroOrBelowActsAsOneHundredth)
{
    std::unique_ptr<CDV_VrimObject> circle(NewCircle(50, 50, 40));
    // Every copy is made from the same circle, so the comparison also relies on a call leaving its
    // source unchanged.
    std::unique_ptr<CDV_VrimObjectLivarot> reference(MakeSimplifiedCopy(circle.get(), 0.01));
    const std::vector<CDV_Point> expected = AllPoints(reference.get());
    // Guards against an empty or trivial reference, with which the point loop below would pass
    // without checking anything.
    ASSERT_GT(expected.size(), 4u);
    for (double threshold : {0.0, -3.0}) {
        std::unique_ptr<CDV_VrimObjectLivarot> copy(MakeSimplifiedCopy(circle.get(), threshold));
        const std::vector<CDV_Point> got = AllPoints(copy.get());
        // Has to stop the test on a mismatch, because the loop indexes both lists by the size of
        // one.
        ASSERT_EQ(got.size(), expected.size()) << threshold;
        for (size_t i = 0; i < got.size(); ++i) {
            // Exact equality is intended: the same source and the same effective threshold must
            // repeat the same arithmetic, so any difference means another threshold was used.
            EXPECT_EQ(got[i].x, expected[i].x) << threshold << " " << i;
            EXPECT_EQ(got[i].y, expected[i].y) << threshold << " " << i;
        }
    }
    // A coarse threshold really changes the result, so the comparison above can tell.
    std::unique_ptr<CDV_VrimObjectLivarot> coarse(MakeSimplifiedCopy(circle.get(), 5.0));
    EXPECT_NE(AllPoints(coarse.get()).size(), expected.size());
}

TEST(SimplifiedCopy, RotatedSourceGivesUnrotatedCopyWithItsIds)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
    square->m_vecIdListA = {9, 4};
    square->m_vecIdListB = {2};
    const double c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
    const double R[9] = {c, s, 0, -s, c, 0, 20, 30, 1};
    // Points are row vectors here, with the translation in the last row: corner (10, 0) lands at
    // about (28.66, 35), well past the unrotated maximum of 10.
    square->SetMatrix(R, 4);
    // The source's points show the rotation.
    ASSERT_GT(PointBox(square.get()).maxX, 15.0);

    std::unique_ptr<CDV_VrimObjectLivarot> copy(MakeSimplifiedCopy(square.get(), 0.5));
    ASSERT_NE(copy, nullptr);
    const CDV_Box2d box = PointBox(copy.get());
    EXPECT_NEAR(box.minX, 0.0, 1e-9);
    EXPECT_NEAR(box.minY, 0.0, 1e-9);
    EXPECT_NEAR(box.maxX, 10.0, 1e-9);
    EXPECT_NEAR(box.maxY, 10.0, 1e-9);
    const double* M = copy->GetMatrix();
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Compared without tolerance, unlike the box: a matrix left with rounding residue from undoing
    // the rotation would fail.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(M[i], I[i]) << i;
    // The ids were assigned as 9, 4 and are expected in ascending order, so the order of
    // assignment does not survive.
    EXPECT_EQ(copy->m_vecIdListA.Get(), (std::vector<uint32_t>{4, 9}));
    EXPECT_EQ(copy->m_vecIdListB.Get(), (std::vector<uint32_t>{2}));
}

TEST(SimplifiedCopy, CollapsedCubicIsDroppedStraightSegmentKept)
{
    std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
    CDV_VrimSubpath* tiny = new CDV_VrimSubpath(0);
    tiny->MoveTo(5, 5);
    // Every point within 0.1 of the start, the second control 0.14 away from the end.
    tiny->CurveTo(5.05, 5.08, 4.95, 5.0, 5.09, 5.09);
    shape->GetOwnPathList().AddSubpath(tiny);
    shape->GetOwnPathList().AddSubpath(NewPolyline({{0, 40}, {300, 40}}, false));
    shape->RecomputeBoundsFromPaths();

    // The threshold of 0.2 exceeds the tiny cubic's extent on either axis (0.14 by 0.09), while
    // the line is 300 long.
    std::unique_ptr<CDV_VrimObjectLivarot> copy(MakeSimplifiedCopy(shape.get(), 0.2));
    const auto& subpaths = copy->GetOwnPathList().m_vecSubpaths;
    // The collapsed subpath keeps its place in the list, which is why the line is still found at
    // index 1.
    ASSERT_EQ(subpaths.size(), 2u);
    // The collapsed cubic leaves no segment: at most its start point.
    EXPECT_LE(subpaths[0]->GetPointCount(), 1);
    const CDV_VrimSubpath* line = subpaths[1];
    // Must hold before the first and last points are dereferenced below.
    ASSERT_GE(line->GetPointCount(), 2);
    EXPECT_DOUBLE_EQ(line->GetFirstPoint()->m_dX, 0.0);
    EXPECT_DOUBLE_EQ(line->GetFirstPoint()->m_dY, 40.0);
    EXPECT_DOUBLE_EQ(line->GetLastPoint()->m_dX, 300.0);
    EXPECT_DOUBLE_EQ(line->GetLastPoint()->m_dY, 40.0);
}

}  // namespace simplified_copy_test

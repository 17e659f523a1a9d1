// The bridge between document objects and the polygon kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "effects/CDV_VrimObjectLivarot.h"
#include "EffectsTestSupport.h"
#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace livarot_bridge_test {

using namespace effectstest;

namespace {

bool OnGrid(double v)
{
    const double k = v * 32.0;
    return std::fabs(k - std::round(k)) < 1e-9;
}

int CountCommands(const LivarotPath& path, int kind)
{
    int n = 0;
    for (int i = 0; i < path.CommandCount(); ++i)
        if (path.Command(i).Kind() == kind)
            ++n;
    return n;
}

}  // namespace

TEST(LivarotBridge, ClosedSquareComesBackAsOneClosedSubpathOnTheGrid)
{
    // Three of the four sides lie off the grid, so the load has to round them: 0.01 * 32 = 0.32
    // goes to 0, 0.02 * 32 = 0.64 to one step (0.03125), and 10.013 * 32 = 320.416 to 320 steps
    // (10.0).
    std::unique_ptr<CDV_VrimObject> square(NewRect(0.01, 0.02, 10.013, 10.0));
    // The ids are not in ascending order, so a load that sorted them would fail the comparison at
    // the end.
    square->m_vecIdListA = {7, 3};
    CDV_VrimObjectLivarot bridge;
    ASSERT_TRUE(bridge.LoadFromObject(square.get(), 0));

    const CDV_VrimPathList& list = bridge.GetOwnPathList();
    // Fatal, because the subpath fetched next is dereferenced at once.
    ASSERT_EQ(list.GetSubpathCount(), 1);
    const CDV_VrimSubpath* s = list.GetSubpath(0);
    EXPECT_TRUE(s->m_bClosed);
    // Four straight segments: four corners and the closing repeat of the first.
    ASSERT_EQ(s->GetPointCount(), 5);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
        EXPECT_TRUE(p->IsAnchor());
        EXPECT_TRUE(OnGrid(p->m_dX) && OnGrid(p->m_dY)) << p->m_dX << ", " << p->m_dY;
    }
    const CDV_Box2d box = PointBox(&bridge);
    EXPECT_DOUBLE_EQ(box.minX, 0.0);
    EXPECT_DOUBLE_EQ(box.minY, 0.03125);
    EXPECT_DOUBLE_EQ(box.maxX, 10.0);
    EXPECT_DOUBLE_EQ(box.maxY, 10.0);

    ASSERT_NE(bridge.KernelShape(), nullptr);
    // The kernel's shape joins its corners by edges, so it has four points where the subpath has
    // five: the closing repeat exists only in the subpath.
    EXPECT_EQ(bridge.KernelShape()->PointCount(), 4);
    EXPECT_EQ(bridge.KernelShape()->EdgeCount(), 4);
    // A load keeps the kernel path, which OffsetShape needs; SimplifyFrom, tested below, leaves
    // this pointer null.
    EXPECT_NE(bridge.m_pKernelPath, nullptr);
    EXPECT_EQ(bridge.m_vecIdListA.Get(), (std::vector<uint32_t>{7, 3}));
}

TEST(LivarotBridge, FigureEightGivesTwoLobes)
{
    // The two diagonals cross at (5, 5), which is not a vertex of the input. The load has to split
    // them there, leaving one triangle on the left side and one on the right, each with base 10
    // and height 5, hence the area of 25.
    std::unique_ptr<CDV_VrimObject> eight(
        NewPolylineShape({{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, true));
    CDV_VrimObjectLivarot bridge;
    ASSERT_TRUE(bridge.LoadFromObject(eight.get(), 0));
    const CDV_VrimPathList& list = bridge.GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), 2);
    for (const CDV_VrimSubpath* s : list.m_vecSubpaths) {
        EXPECT_TRUE(s->m_bClosed);
        EXPECT_EQ(s->GetAnchorCount(), 3);  // each lobe is a triangle
        EXPECT_NEAR(PolygonArea(s), 25.0, 1e-9);
    }
}

TEST(LivarotBridge, BlackoutLoadsOnlyTheOuterContour)
{
    struct Case {
        int style;
        int64_t subpaths;
    };
    // Style 0 keeps the square and its hole, styles 2 and 3 load a single contour. Every round
    // uses a fresh object and bridge, since repeated loads into one bridge add up and would spoil
    // the count.
    for (const Case& c : {Case{0, 2}, Case{2, 1}, Case{3, 1}}) {
        std::unique_ptr<CDV_VrimObject> ring(NewRect(0, 0, 20, 20));
        ring->GetOwnPathList().AddRectangle(CDV_Box2d{5, 5, 15, 15});
        // Index 1 is the rectangle added just above; the one from NewRect sits at 0.
        ring->GetOwnPathList().GetSubpath(1)->m_nContainment = CDV_VrimSubpath::kInner;
        ring->m_nStyle = c.style;
        CDV_VrimObjectLivarot bridge;
        ASSERT_TRUE(bridge.LoadFromObject(ring.get(), 0));
        EXPECT_EQ(bridge.GetOwnPathList().GetSubpathCount(), c.subpaths) << "style " << c.style;
    }
}

TEST(LivarotBridge, TinyCubicIsDroppedOnlyInBaseMode)
{
    // The cubic runs from (10, 0) to (10.05, 0.05), a chord of about 0.07, after a straight
    // segment of length 10 that both modes must keep.
    std::unique_ptr<CDV_VrimSubpath> s(NewPolyline({{0, 0}, {10, 0}}, false));
    s->CurveTo(10.02, 0.02, 10.05, 0.01, 10.05, 0.05);
    for (int atBase = 0; atBase < 2; ++atBase) {
        CDV_VrimObjectLivarot bridge;
        // No load has run on this bridge, so the test hands it the path that the AddSubpath calls
        // append to.
        bridge.m_pKernelPath = new LivarotPath();
        if (atBase)
            bridge.AddSubpathAtBase(s.get());
        else
            bridge.AddSubpathCurrent(s.get());
        EXPECT_EQ(CountCommands(*bridge.m_pKernelPath, kPathCurveTo), atBase ? 0 : 1);
        // One line in both modes: the dropped cubic is not replaced by a line to its end point.
        EXPECT_EQ(CountCommands(*bridge.m_pKernelPath, kPathLineTo), 1);
    }
}

TEST(LivarotBridge, CubicDerivativesAreThreeTimesTheControlLegs)
{
    // The start leg is (4 - 1, 2 - 2) = (3, 0) and the end leg (7 - 7, 8 - 5) = (0, 3), so the
    // derivatives must be (9, 0) and (0, 9). Each has one zero component, which shows up swapped
    // axes or ends.
    std::unique_ptr<CDV_VrimSubpath> s(NewPolyline({{1, 2}}, false));
    s->CurveTo(4, 2, 7, 5, 7, 8);
    CDV_VrimObjectLivarot bridge;
    bridge.m_pKernelPath = new LivarotPath();
    bridge.AddSubpathCurrent(s.get());
    // Command 0 is the move to (1, 2), the cubic is command 1.
    ASSERT_EQ(bridge.m_pKernelPath->CommandCount(), 2);
    const PathCommand& c = bridge.m_pKernelPath->Command(1);
    ASSERT_EQ(c.Kind(), kPathCurveTo);
    EXPECT_DOUBLE_EQ(c.startDx, 9.0);
    EXPECT_DOUBLE_EQ(c.startDy, 0.0);
    EXPECT_DOUBLE_EQ(c.endDx, 0.0);
    EXPECT_DOUBLE_EQ(c.endDy, 9.0);

    // And back: the controls are P + D0/3 and E - D1/3.
    std::unique_ptr<CDV_VrimSubpath> back(CDV_VrimObjectLivarot::KernelPathToSubpath(*bridge.m_pKernelPath));
    ASSERT_EQ(back->GetPointCount(), 4);
    // 1 + 9/3 = 4 for the first control's x, and 8 - 9/3 = 5 for the second control's y.
    EXPECT_DOUBLE_EQ(back->GetPoint(1)->m_dX, 4.0);
    EXPECT_DOUBLE_EQ(back->GetPoint(2)->m_dY, 5.0);
}

TEST(LivarotBridge, FlatRefittedCubicComesBackAsALine)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.CurveTo(9, 0, 3, 0, 3, 0.001);  // within 0.01 of the chord
    path.CurveTo(9, 9, 0, 6, 6, 0);      // clearly curved
    std::unique_ptr<CDV_VrimSubpath> s(CDV_VrimObjectLivarot::KernelPathToSubpath(path));
    // One anchor for the move, one for the flattened curve, and two controls with an anchor for
    // the curved one. Had the first curve stayed a cubic there would be seven points, and point 1
    // would be a control.
    ASSERT_EQ(s->GetPointCount(), 5);
    EXPECT_TRUE(s->GetPoint(1)->IsAnchor());
    EXPECT_TRUE(s->GetPoint(2)->IsControlPoint());
}

TEST(LivarotBridge, SimplifyWithoutPositiveAccuracyUsesOneHundredth)
{
    std::unique_ptr<CDV_VrimObject> circle(NewCircle(0, 0, 40));
    // Each call simplifies the same circle into a new bridge, so the results differ by accuracy
    // alone.
    auto simplified = [&](double accuracy) {
        auto bridge = std::make_unique<CDV_VrimObjectLivarot>();
        EXPECT_TRUE(bridge->SimplifyFrom(circle.get(), accuracy));
        EXPECT_EQ(bridge->m_pKernelPath, nullptr);
        return bridge;
    };
    // Compares the first subpaths point by point with exact equality, as equal accuracies must run
    // the same computation. A missing subpath counts as different, so two empty results cannot
    // pass as equal.
    auto same = [](CDV_VrimObject* a, CDV_VrimObject* b) {
        const CDV_VrimSubpath* sa = a->GetOwnPathList().GetSubpath(0);
        const CDV_VrimSubpath* sb = b->GetOwnPathList().GetSubpath(0);
        if (!sa || !sb || sa->GetPointCount() != sb->GetPointCount())
            return false;
        for (int i = 0; i < sa->GetPointCount(); ++i)
            if (sa->GetPoint(i)->m_dX != sb->GetPoint(i)->m_dX || sa->GetPoint(i)->m_dY != sb->GetPoint(i)->m_dY)
                return false;
        return true;
    };
    auto zero = simplified(0.0);
    auto negative = simplified(-3.0);
    auto hundredth = simplified(0.01);
    auto coarse = simplified(2.0);
    EXPECT_TRUE(same(zero.get(), hundredth.get()));
    EXPECT_TRUE(same(negative.get(), hundredth.get()));
    // Shows that accuracy does affect the result; without this the two equalities above would hold
    // even if the argument were ignored.
    EXPECT_FALSE(same(coarse.get(), hundredth.get()));
    EXPECT_TRUE(zero->GetOwnPathList().GetSubpath(0)->m_bClosed);
}

TEST(LivarotBridge, OffsetOfATooThinPathRetriesTenTimesThenGivesUp)
{
    // A closed path over two points encloses no area, so no attempt can yield a usable outline.
    std::unique_ptr<CDV_VrimObject> sliver(NewPolylineShape({{{0, 0}, {10, 0}}}, true));
    CDV_VrimObjectLivarot bridge;
    ASSERT_TRUE(bridge.LoadFromObject(sliver.get(), 0));
    std::unique_ptr<Shape> result(bridge.OffsetShape(1, 1.0));
    // Giving up still returns a Shape that the caller owns; failure shows as zero points, not as
    // null.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->PointCount(), 0);
    ASSERT_EQ(bridge.m_vecOffsetTolerances.size(), 10u);
    // Replays the retry sequence: 0.03, 0.08, 0.13 and so on up to 0.48 at the tenth attempt. The
    // sum is formed in double and narrowed to float on every step, so the running value carries
    // the same kind of rounding from one attempt to the next.
    float t = 0.03f;
    for (float used : bridge.m_vecOffsetTolerances) {
        EXPECT_FLOAT_EQ(used, t);
        t = static_cast<float>(t + 0.05);
    }
    EXPECT_NEAR(bridge.m_vecOffsetTolerances[1], 0.08, 1e-6);
    EXPECT_NEAR(bridge.m_vecOffsetTolerances[2], 0.13, 1e-6);
}

TEST(LivarotBridge, OffsetOfASquareGrowsItAtTheFirstAttempt)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
    CDV_VrimObjectLivarot bridge;
    ASSERT_TRUE(bridge.LoadFromObject(square.get(), 0));
    std::unique_ptr<Shape> result(bridge.OffsetShape(2, 1.0));
    ASSERT_GT(result->PointCount(), 0);
    EXPECT_EQ(bridge.m_vecOffsetTolerances.size(), 1u);
    // The bounds fields are read only after this call has worked them out from the points.
    result->ComputeBounds();
    EXPECT_NEAR(result->m_left, -1.0, 1e-9);
    EXPECT_NEAR(result->m_top, -1.0, 1e-9);
    EXPECT_NEAR(result->m_right, 11.0, 1e-9);
    EXPECT_NEAR(result->m_bottom, 11.0, 1e-9);

    // Back into subpaths: one closed contour on the grown square's sides, corners included.
    CDV_VrimObjectLivarot grown;
    // With false the outline is taken without refitting, so points along the sides survive and the
    // checks below can look at them.
    ASSERT_TRUE(grown.LoadFromShape(result.get(), false, 0.0));
    ASSERT_EQ(grown.GetOwnPathList().GetSubpathCount(), 1);
    const CDV_VrimSubpath* s = grown.GetOwnPathList().GetSubpath(0);
    EXPECT_TRUE(s->m_bClosed);
    int corners = 0;
    for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
        const bool onX = p->m_dX == -1.0 || p->m_dX == 11.0;
        const bool onY = p->m_dY == -1.0 || p->m_dY == 11.0;
        EXPECT_TRUE(onX || onY) << p->m_dX << ", " << p->m_dY;
        // A corner lies on a vertical and a horizontal side at once. The last point is skipped
        // because it repeats the first, which would be counted twice if the contour starts at a
        // corner.
        if (onX && onY && p != s->GetLastPoint())
            ++corners;
    }
    EXPECT_EQ(corners, 4);
    // Refitted, the straight runs along the sides become single segments.
    CDV_VrimObjectLivarot refitted;
    ASSERT_TRUE(refitted.LoadFromShape(result.get(), true, 0.2));
    EXPECT_LT(refitted.GetOwnPathList().GetSubpath(0)->GetAnchorCount(), s->GetAnchorCount());

    // The coarse form tries 0.5 first.
    std::unique_ptr<Shape> coarse(bridge.OffsetShapeCoarse(0, 1.0));
    EXPECT_GT(coarse->PointCount(), 0);
    // Still one entry after a second offset on the same bridge: the list of tolerances starts anew
    // with every call.
    ASSERT_EQ(bridge.m_vecOffsetTolerances.size(), 1u);
    EXPECT_FLOAT_EQ(bridge.m_vecOffsetTolerances[0], 0.5f);
}

// Every point of every subpath, in order, with the closed flags.
std::vector<double> PathListNumbers(CDV_VrimObject* object)
{
    std::vector<double> numbers;
    const CDV_VrimPathList& list = object->GetOwnPathList();
    for (int i = 0; i < list.GetSubpathCount(); ++i) {
        const CDV_VrimSubpath* s = list.GetSubpath(i);
        // The flag goes in front of its subpath's coordinates, so two lists also differ when only
        // the closing does. A subpath of n points takes 1 + 2n numbers.
        numbers.push_back(s->m_bClosed ? 1.0 : 0.0);
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            numbers.push_back(p->m_dX);
            numbers.push_back(p->m_dY);
        }
    }
    return numbers;
}

// A shape's points and edges in record order.
std::vector<double> ShapeNumbers(const Shape* shape)
{
    std::vector<double> numbers;
    // A null shape yields an empty vector, which the emptiness checks in the test below turn into
    // a failure.
    for (int i = 0; shape && i < shape->PointCount(); ++i) {
        numbers.push_back(shape->Point(i).x);
        numbers.push_back(shape->Point(i).y);
    }
    for (int i = 0; shape && i < shape->EdgeCount(); ++i) {
        numbers.push_back(shape->Edge(i).start);
        numbers.push_back(shape->Edge(i).end);
    }
    return numbers;
}

TEST(LivarotBridge, LoadedOutlineAndOffsetsAreTheSameWhicheverIsAskedFirst)
{
    // A polygon with sharp tips and shallow corners: its refit differs from the polygon.
    const std::vector<CDV_Point> ring = {{0, 0},    {20, 1.5}, {40, 0},  {38.5, 20}, {40, 40},
                                         {20, 37},  {0, 40},   {3, 20},  {0.2, 10.7}};
    // Rings, tips and offsets below are compared number for number, so the order in which a bridge
    // is asked must not change even the last bit.
    std::unique_ptr<CDV_VrimObject> polygon(NewPolylineShape({ring}, true));
    std::unique_ptr<CDV_VrimObject> square(NewRect(100, 100, 110, 110));

    // The outline first, then the offsets.
    CDV_VrimObjectLivarot first;
    ASSERT_TRUE(first.LoadFromObject(polygon.get(), 0));
    const std::vector<double> outline = PathListNumbers(&first);
    const CDV_Box2d bounds = first.GetBounds();
    const std::vector<double> kernel = ShapeNumbers(first.KernelShape());
    const std::vector<double> corners = ShapeNumbers(first.PolygonShape());
    std::unique_ptr<Shape> roundFirst(first.OffsetShape(1, 1.0));
    std::unique_ptr<Shape> mitreFirst(first.OffsetShape(2, 1.0));
    ASSERT_GT(outline.size(), 2u);
    ASSERT_FALSE(kernel.empty());
    ASSERT_FALSE(corners.empty());
    // If refit and polygon were equal, the comparisons below could not tell which of the two a
    // call had worked from.
    EXPECT_NE(kernel, corners);

    // The mitred offset first (from the polygon), then the round one, the polygon and a second
    // load; the outline of the first load still comes first in the own paths.
    CDV_VrimObjectLivarot later;
    ASSERT_TRUE(later.LoadFromObject(polygon.get(), 0));
    // Nothing has asked this bridge for its outline or kernel shape yet, so the offset runs before
    // any such request.
    std::unique_ptr<Shape> mitreLater(later.OffsetShape(2, 1.0));
    std::unique_ptr<Shape> roundLater(later.OffsetShape(1, 1.0));
    EXPECT_EQ(ShapeNumbers(later.PolygonShape()), corners);
    EXPECT_EQ(ShapeNumbers(later.KernelShape()), kernel);
    EXPECT_EQ(ShapeNumbers(mitreLater.get()), ShapeNumbers(mitreFirst.get()));
    EXPECT_EQ(ShapeNumbers(roundLater.get()), ShapeNumbers(roundFirst.get()));
    EXPECT_EQ(later.GetBounds().minX, bounds.minX);
    EXPECT_EQ(later.GetBounds().maxY, bounds.maxY);
    // The own paths are read last here, after both offsets and both shapes, whereas the first
    // bridge read them before anything else.
    EXPECT_EQ(PathListNumbers(&later), outline);

    // The polygon asked for after the refit is rebuilt from its kept commands.
    CDV_VrimObjectLivarot refitFirst;
    ASSERT_TRUE(refitFirst.LoadFromObject(polygon.get(), 0));
    // A second load adds to the first instead of replacing it, which gives two subpaths.
    ASSERT_TRUE(refitFirst.LoadFromObject(square.get(), 0));
    EXPECT_EQ(refitFirst.GetOwnPathList().GetSubpathCount(), 2);
    std::vector<double> both = PathListNumbers(&refitFirst);
    ASSERT_GT(both.size(), outline.size());
    // Cutting the list to the first outline's length leaves just the polygon's part, as subpaths
    // are listed in order. The size check above matters because resize would pad a shorter list
    // with zeros.
    both.resize(outline.size());
    EXPECT_EQ(both, outline);
    CDV_VrimObjectLivarot polygonAfterRefit;
    ASSERT_TRUE(polygonAfterRefit.LoadFromObject(polygon.get(), 0));
    // Asking for the kernel shape first puts the refit ahead of the request for the polygon.
    ASSERT_NE(polygonAfterRefit.KernelShape(), nullptr);
    EXPECT_EQ(ShapeNumbers(polygonAfterRefit.PolygonShape()), corners);
    std::unique_ptr<Shape> mitreAfterRefit(polygonAfterRefit.OffsetShape(2, 1.0));
    EXPECT_EQ(ShapeNumbers(mitreAfterRefit.get()), ShapeNumbers(mitreFirst.get()));
}

TEST(LivarotBridge, NullInputsAreRefused)
{
    CDV_VrimObjectLivarot bridge;
    EXPECT_FALSE(bridge.LoadFromObject(nullptr, 0));
    EXPECT_FALSE(bridge.LoadFromShape(nullptr, true, 0.1));
    EXPECT_FALSE(bridge.LoadFromPath(nullptr));
    EXPECT_EQ(bridge.OffsetStraight(nullptr, 1.0), nullptr);
    EXPECT_EQ(bridge.CloneFrom(nullptr, 3), nullptr);
    // The refused calls must not have left a subpath behind.
    EXPECT_EQ(bridge.GetOwnPathList().GetSubpathCount(), 0);
    // Without a kernel path the offset is an empty Shape.
    std::unique_ptr<Shape> empty(bridge.OffsetShape(0, 1.0));
    EXPECT_EQ(empty->PointCount(), 0);
}

TEST(LivarotBridge, CloneFromTakesIdAndTransformByFlag)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
    // The translation sits in elements 6 and 7, so element 6 tells a copied matrix (5) from an
    // untouched one (0).
    const double M[9] = {2, 0, 0, 0, 2, 0, 5, 6, 1};
    square->SetMatrix(M, 4);
    CDV_VrimObjectLivarot bridge;
    std::unique_ptr<CDV_VrimObjectLivarot> plain(bridge.CloneFrom(square.get(), 0));
    std::unique_ptr<CDV_VrimObjectLivarot> full(bridge.CloneFrom(square.get(), 3));
    EXPECT_NE(plain->m_nId, square->m_nId);
    EXPECT_EQ(full->m_nId, square->m_nId);
    EXPECT_EQ(plain->GetMatrix()[6], 0.0);
    EXPECT_EQ(full->GetMatrix()[6], 5.0);
    // Even with both flags set the clone takes no geometry: the source has a square, the clone no
    // subpath.
    EXPECT_EQ(full->GetOwnPathList().GetSubpathCount(), 0);
}

TEST(LivarotBridge, SteppedShadowOutlineOffsetsInStepsOfFive)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 10, 10));
    square->m_nShadowType = 2;  // pointed: mitred corners
    // The outline reaches the largest multiple of five strictly below the total. For 5.0 that is
    // zero, so there is no outline and the result is null.
    EXPECT_EQ(BuildLivarotShadowOutline(square.get(), 5.0), nullptr);
    struct Case {
        double total;
        double reached;
    };
    // 15.0 stops at 10 because the multiple must be smaller than the total, while 15.5 gets the
    // third step and reaches 15.
    for (const Case& c : {Case{6.0, 5.0}, Case{12.0, 10.0}, Case{15.0, 10.0}, Case{15.5, 15.0}}) {
        std::unique_ptr<CDV_VrimObjectLivarot> outline(BuildLivarotShadowOutline(square.get(), c.total));
        ASSERT_NE(outline, nullptr);
        const CDV_Box2d box = PointBox(outline.get());
        EXPECT_NEAR(box.minX, -c.reached, 1e-6) << c.total;
        EXPECT_NEAR(box.maxX, 10.0 + c.reached, 1e-6) << c.total;
    }
}

}  // namespace livarot_bridge_test

// The union of many objects in one sweep gives what folding the objects one at a time into a
// running union gave (that fold is kept here as the model): the same rings up to the rounding of
// crossing points, and open lines kept only outside every closed outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "effects/CDV_ClipperShapes.h"
#include "EffectsTestSupport.h"
#include "PathOpsTestSupport.h"

namespace weld_large_test {

using namespace effectstest;

namespace {

// The fold: the first two objects united with the even-odd rule, then every further object
// united with the running result.
bool ModelUnite(const std::vector<CDV_VrimObject*>& objects, ClipperLib::Paths& closed, ClipperLib::Paths& open)
{
    ClipperShapeParams params;
    auto execute = [&](ClipperLib::Clipper& clipper) {
        ClipperLib::PolyTree tree;
        if (!clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
            return false;
        ClipperLib::ClosedPathsFromPolyTree(tree, closed);
        ClipperLib::OpenPathsFromPolyTree(tree, open);
        return true;
    };
    ClipperLib::Paths c0, l0, c1, l1, s0, s1;
    ObjectToClipperPaths(objects[0], c0, l0, params);
    ObjectToClipperPaths(objects[1], c1, l1, params);
    SimplifyClipperPaths(c0, s0);
    SimplifyClipperPaths(c1, s1);
    {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(l0, ClipperLib::ptSubject, false);
        clipper.AddPaths(s0, ClipperLib::ptSubject, true);
        clipper.AddPaths(l1, ClipperLib::ptSubject, false);
        clipper.AddPaths(s1, ClipperLib::ptClip, true);
        if (!execute(clipper))
            return false;
    }
    for (size_t k = 2; k < objects.size(); ++k) {
        ClipperLib::Paths ck, lk, sk;
        ObjectToClipperPaths(objects[k], ck, lk, params);
        SimplifyClipperPaths(ck, sk);
        ClipperLib::Clipper clipper;
        clipper.AddPaths(closed, ClipperLib::ptSubject, true);
        clipper.AddPaths(open, ClipperLib::ptSubject, false);
        clipper.AddPaths(lk, ClipperLib::ptSubject, false);
        clipper.AddPaths(sk, ClipperLib::ptClip, true);
        closed.clear();
        open.clear();
        if (!execute(clipper))
            return false;
    }
    return true;
}

// Seeded circles and star-shaped polygons on a jittered grid, overlapping their neighbours, and
// a few open strokes across them.
std::vector<std::unique_ptr<CDV_VrimObject>> MakeShapes(uint32_t seed, int count)
{
    const double r = 24.0;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-0.3 * r, 0.3 * r);
    std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
    std::uniform_int_distribution<int> corners(3, 10);
    const int columns = 20;
    std::vector<std::unique_ptr<CDV_VrimObject>> shapes;
    for (int i = 0; i < count; ++i) {
        const double cx = 1.6 * r * (i % columns) + jitter(random);
        const double cy = 1.6 * r * (i / columns) + jitter(random);
        if (i % 25 == 7) {
            shapes.emplace_back(NewPolylineShape({{{cx - 3 * r, cy}, {cx + 3 * r, cy + r}}}, false));
            continue;
        }
        if (i % 2 == 0) {
            shapes.emplace_back(NewCircle(cx, cy, r));
            continue;
        }
        const int n = corners(random);
        const double start = turn(random);
        std::vector<CDV_Point> points;
        for (int k = 0; k < 2 * n; ++k) {
            const double a = start + 3.141592653589793 * k / n;
            const double radius = (k % 2 == 0) ? 1.2 * r : 0.55 * r;
            points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
        }
        shapes.emplace_back(NewPolylineShape({points}, true));
    }
    return shapes;
}

// The bounding boxes of the rings, sorted.
std::vector<std::vector<ClipperLib::cInt>> RingBoxes(const ClipperLib::Paths& paths)
{
    std::vector<std::vector<ClipperLib::cInt>> boxes;
    for (const ClipperLib::Path& p : paths) {
        ClipperLib::IntRect r;
        IntPathBounds(p, r);
        boxes.push_back({r.left, r.top, r.right, r.bottom});
    }
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}


// The single sweep over every object, as the union of a few hundred objects still is made.
bool OneSweepUnite(const std::vector<CDV_VrimObject*>& objects, ClipperLib::Paths& closed)
{
    ClipperShapeParams params;
    ClipperLib::Clipper clipper;
    for (CDV_VrimObject* object : objects) {
        ClipperLib::Paths outline, lines, simple;
        ObjectToClipperPaths(object, outline, lines, params);
        SimplifyClipperPaths(outline, simple);
        clipper.AddPaths(simple, ClipperLib::ptSubject, true);
    }
    ClipperLib::PolyTree tree;
    if (!clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
        return false;
    ClipperLib::ClosedPathsFromPolyTree(tree, closed);
    return true;
}

bool PointLess(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}

// The rings of a union, each from its least point on, sorted.
std::vector<ClipperLib::Path> SortedRings(const ClipperLib::Paths& paths)
{
    std::vector<ClipperLib::Path> rings;
    for (const ClipperLib::Path& p : paths) {
        auto least = std::min_element(p.begin(), p.end(), PointLess);
        ClipperLib::Path ring(least, p.end());
        ring.insert(ring.end(), p.begin(), least);
        rings.push_back(ring);
    }
    std::sort(rings.begin(), rings.end(), [](const ClipperLib::Path& a, const ClipperLib::Path& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), PointLess);
    });
    return rings;
}

// How many of the boxes have a box of the model, each used once, within `steps` in every side.
size_t NearBoxes(const std::vector<std::vector<ClipperLib::cInt>>& boxes,
                 const std::vector<std::vector<ClipperLib::cInt>>& model, ClipperLib::cInt steps)
{
    std::vector<bool> used(model.size(), false);
    size_t matched = 0;
    for (const auto& box : boxes) {
        auto it = std::lower_bound(model.begin(), model.end(), std::vector<ClipperLib::cInt>{box[0] - steps});
        for (; it != model.end() && (*it)[0] <= box[0] + steps; ++it) {
            const size_t k = static_cast<size_t>(it - model.begin());
            bool near = !used[k];
            for (size_t c = 0; c < 4 && near; ++c)
                near = std::llabs(box[c] - (*it)[c]) <= steps;
            if (near) {
                used[k] = true;
                ++matched;
                break;
            }
        }
    }
    return matched;
}

}  // namespace

TEST(WeldLarge, OneSweepGivesTheRingsOfTheFold)
{
    std::vector<std::unique_ptr<CDV_VrimObject>> shapes = MakeShapes(31337u, 250);
    std::vector<CDV_VrimObject*> objects;
    for (const auto& s : shapes)
        objects.push_back(s.get());
    ClipperLib::Paths modelClosed, modelOpen, closed, open;
    ASSERT_TRUE(ModelUnite(objects, modelClosed, modelOpen));
    ASSERT_TRUE(UniteObjectsToPaths(objects, closed, open));
    // The union is large: many rings (outer outlines and holes between the shapes).
    EXPECT_GT(modelClosed.size(), 20u);
    // The same rings. A crossing point is rounded to the integer grid where it is found, and the
    // fold finds some crossings on edges that an earlier step had already cut at a rounded
    // point, so single corners may lie a few grid steps (0.01 path units each) apart.
    ASSERT_EQ(closed.size(), modelClosed.size());
    const auto boxes = RingBoxes(closed);
    const auto modelBoxes = RingBoxes(modelClosed);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_LE(std::llabs(boxes[i][k] - modelBoxes[i][k]), 3) << "ring " << i;
    const double area = RingsArea(modelClosed);
    EXPECT_NEAR(RingsArea(closed), area, area * 1e-6);
    EXPECT_LT(DifferenceArea(closed, modelClosed), area * 1e-5);
    // Open strokes: the parts outside every closed outline.
    ASSERT_EQ(open.size(), modelOpen.size());
    for (size_t i = 0; i < open.size(); ++i)
        EXPECT_EQ(open[i].size(), modelOpen[i].size());
}

TEST(WeldLarge, ManyShapesUnitedByRegionsGiveTheRingsOfOneSweep)
{
    // Closed shapes only, enough of them to be united region by region.
    std::vector<std::unique_ptr<CDV_VrimObject>> shapes;
    {
        std::vector<std::unique_ptr<CDV_VrimObject>> made = MakeShapes(4242u, 2100);
        for (size_t i = 0; i < made.size(); ++i)
            if (i % 25 != 7)
                shapes.push_back(std::move(made[i]));
    }
    std::vector<CDV_VrimObject*> objects;
    for (const auto& s : shapes)
        objects.push_back(s.get());
    ClipperLib::Paths modelClosed, closed, open;
    ASSERT_TRUE(OneSweepUnite(objects, modelClosed));
    ASSERT_TRUE(UniteObjectsToPaths(objects, closed, open));
    EXPECT_TRUE(open.empty());
    EXPECT_GT(modelClosed.size(), 2000u);
    // The same rings. Most come out point for point as the one sweep makes them; the rings that
    // meet again in a later sweep have their crossings found anew from the regions' rounded
    // corners, so single corners may lie a few grid steps (0.01 path units each) apart, and a
    // narrow tip made of such corners up to 10.
    ASSERT_EQ(closed.size(), modelClosed.size());
    const auto rings = SortedRings(closed);
    const auto modelRings = SortedRings(modelClosed);
    size_t same = 0;
    for (size_t i = 0; i < rings.size(); ++i)
        same += rings[i] == modelRings[i] ? 1 : 0;
    EXPECT_GT(same, rings.size() * 85 / 100);
    const size_t near = NearBoxes(RingBoxes(closed), RingBoxes(modelClosed), 3);
    EXPECT_GT(near, closed.size() * 99 / 100);
    EXPECT_EQ(NearBoxes(RingBoxes(closed), RingBoxes(modelClosed), 10), closed.size());
    const double area = RingsArea(modelClosed);
    EXPECT_NEAR(RingsArea(closed), area, area * 1e-6);
    EXPECT_LT(DifferenceArea(closed, modelClosed), area * 1e-5);
}

}  // namespace weld_large_test

// The holes of the kernel's outsets of the offset benchmarks' star (10,000 vertices) against the
// exact union of the outset's pieces (the source, a quadrilateral per edge and per outer corner
// the mitre or the circular sector, united by Clipper at 1/1024 where they reach the hole): no
// hole of the kernel's lies wholly inside the union (the kernel drops the slivers its 1/32 grid
// opens), and the one real hole of the round outset at 0.529 (0.107 wide) stays.
#include <gtest/gtest.h>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>

#include "EffectsTestSupport.h"
#include "KernelOutsetPieces.h"
#include "StarOffsetFixtures.h"
#include "effects/CDV_VrimObjectLivarot.h"
#include "geometry/Shape.h"

namespace kernel_outset_holes_test {

using namespace effectstest;

namespace {

ClipperLib::IntRect Bounds(const ClipperLib::Path& path)
{
    ClipperLib::IntRect r{path[0].X, path[0].Y, path[0].X, path[0].Y};
    for (const ClipperLib::IntPoint& q : path) {
        r.left = std::min(r.left, q.X);
        r.right = std::max(r.right, q.X);
        r.top = std::min(r.top, q.Y);
        r.bottom = std::max(r.bottom, q.Y);
    }
    return r;
}

}  // namespace

TEST(KernelOutsetHoles, NoHoleOfTheStarsOutsetsLiesInsideTheExactUnion)
{
    const double kScale = 1024.0;
    struct Case
    {
        int join;  // 1 round, 2 mitred
        double distance;
        int holes;  // the kernel's
    };
    // (The mitred outsets of this star hold no hole; the seeded test compares mitred ones.)
    const Case cases[] = {{1, 0.529, 1}, {1, 1.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(staroffsetfixtures::FixtureName(10000, c.distance, c.join));
        std::unique_ptr<CDV_VrimObject> star(NewPolylineShape({staroffsetfixtures::BenchStar(10000)}, true));
        CDV_VrimObjectLivarot bridge;
        ASSERT_TRUE(bridge.LoadFromObject(star.get(), 0));
        Shape source;
        source.CopyFrom(bridge.KernelShape());
        std::unique_ptr<Shape> result(bridge.OffsetShape(c.join, c.distance));
        const ClipperLib::Paths pieces =
            kerneloutset::OutsetPieces(source, c.distance, c.join == 1, 160.0, 1e-4, kScale);
        std::vector<ClipperLib::IntRect> boxes;
        for (const ClipperLib::Path& piece : pieces)
            boxes.push_back(Bounds(piece));
        const ClipperLib::Paths chains = kerneloutset::EdgeChains(*result, kScale);
        double largest = 0.0;
        for (const ClipperLib::Path& p : chains)
            if (std::fabs(ClipperLib::Area(p)) > std::fabs(largest))
                largest = ClipperLib::Area(p);
        int holes = 0;
        for (const ClipperLib::Path& p : chains) {
            const double area = ClipperLib::Area(p);
            if ((area >= 0.0) == (largest >= 0.0))
                continue;
            ++holes;
            // The union of the pieces that reach the hole's box, within the hole.
            ClipperLib::Path hole = p;
            ClipperLib::ReversePath(hole);
            const ClipperLib::IntRect box = Bounds(hole);
            ClipperLib::Paths near;
            for (size_t i = 0; i < pieces.size(); ++i)
                if (boxes[i].left <= box.right && box.left <= boxes[i].right && boxes[i].top <= box.bottom &&
                    box.top <= boxes[i].bottom)
                    near.push_back(pieces[i]);
            ClipperLib::Clipper clipper;
            clipper.AddPaths(near, ClipperLib::ptSubject, true);
            ClipperLib::Paths united;
            ASSERT_TRUE(clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero));
            ClipperLib::Clipper inside;
            inside.AddPath(hole, ClipperLib::ptSubject, true);
            inside.AddPaths(united, ClipperLib::ptClip, true);
            ClipperLib::Paths covered;
            ASSERT_TRUE(inside.Execute(ClipperLib::ctIntersection, covered, ClipperLib::pftNonZero,
                                       ClipperLib::pftNonZero));
            double coveredArea = 0.0;
            for (const ClipperLib::Path& q : covered)
                coveredArea += std::fabs(ClipperLib::Area(q));
            EXPECT_LT(coveredArea, 0.99 * std::fabs(area)) << "a hole of " << std::fabs(area) / kScale / kScale;
        }
        EXPECT_EQ(holes, c.holes);
    }
}

}  // namespace kernel_outset_holes_test

// Outlines through the polygon kernel (CDV_VrimObjectLivarot::OffsetShape) on a traced logo's
// kind of outline: a star-shaped polygon with many vertices at sorted random angles and radii
// jittered by ±30% around 100 mm. For comparison the same polygon goes through the Clipper route
// of the program and through Clipper's own offsetter.
//
// Counters: "attempts" (flattening tolerances tried), "points" and "edges" of the result,
// "peak_kB" (the most heap in use during the loop) and "allocs/iter". BM_KernelOffsetStar also
// counts "faults/iter" (pages of memory first touched, per outset) and compares the result with
// the outline kept for its case (tests/effects/fixtures/star_offsets):
// "kept_far_vertices" (vertices of either farther than 0.005 from the other; the bound is 0),
// "kept_area_change_pct" (at most 0.05), "kept_contours_same" (1 when the outer contours and the
// holes are as many). VRIM_REWRITE_STAR_FIXTURES=1 writes this build's outlines as the kept ones.
//
// BM_KernelAgainstClipperStar and BM_KernelAgainstUnionOfPieces compare the kernel's outset of
// stars of four seeds with Clipper's offset of the same rings and with the exact union of the
// kernel's own pieces. The kernel cuts a mitre longer than its limit (160 mm) at the limit, where
// Clipper squares it off at the distance: on these stars nearly every outer vertex is a spike of
// a fraction of a degree, so the two outlines differ by about twice the area. Against the union
// of its own pieces the kernel's mitred outset agrees within 0.06 % of the area; its extra
// contours ("kernel_specks", under 1 mm² each) were holes of three points on the kernel's grid,
// which the kernel now drops (holes narrower than two grid steps).
//
// Where the time and memory go (Release, one core, 10,000 and 100,000 vertices):
// - A mitred outset of the star starts from the polygon and no longer pays for the refit of the
//   load (10,000 vertices: about 200 ms before, 135 ms after; the digests stay the same).
// - A rounded outset still starts from the refitted outline. Starting it from the polygon instead
//   takes about a third off, but moves the outline by more than the bounds of the kept ones allow
//   (0.12 % of the area, about 1,800 vertices farther than 0.005, one contour more at 0.529), so
//   it stays as it is. The refit itself (mostly FitRun) got faster with the same fits to the bit:
//   each point's weights, miss and Newton step are computed in passes of their own, two points
//   at a time in vector lanes, and a fit's summed misses are compared with their bound from four
//   running sums where the margin makes the answer certain. Medians of 5 runs, same session,
//   one pinned core, before and after: loading the 10,000-vertex star 85 -> 63 ms; rounded
//   outsets 216 -> 193 ms (0.529) and 208 -> 182 ms (1); 100,000 vertices 1,644 -> 1,559 ms and
//   1,532 -> 1,464 ms; mitred outsets unchanged (116 and 103 ms), digests unchanged. What is left
//   of FitRun is mostly the Newton step's division and the two least squares sums, which must be
//   added in order to give the same fits.
// - The allocations of the kernel's small group sweeps are under 1 % of the instructions of an
//   outset (their work arrays already reuse this thread's spare memory); the allocator time such
//   a profile shows comes from this file's comparison with the kept outlines, outside the loop.
// - The peak of the 100,000-vertex mitred outset was the clean-up of the polygon itself, not the
//   union of the pieces: the edge records of the sweep's result were about 60 MB of it. Most of
//   those records were copies: in a sweep of at least 20,000 source edges a piece that retraces
//   an edge already made now adds its weight to it (the merge after the sweep is replayed on
//   the pieces' numbers, so the records keep their order and the digests stay the same).
//   Medians of 5 fresh processes each, before and after in turn, one pinned core: 100,000-vertex
//   mitred 2,982 -> 2,617 ms (0.529) and 2,874 -> 2,517 ms (1), rounded 2,344 -> 2,167 and
//   2,135 -> 2,118 ms; 10,000 vertices unchanged (146, 127, 164, 154 ms); peak 187 -> 151 MB
//   and 176 -> 139 MB mitred, 142 -> 123 and 125 -> 116 MB rounded. A fresh process pays for
//   the first touch of all its memory; in this bench's repeated runs (medians of 3) the mitred
//   outsets went 1,976 -> 1,858 and 1,769 -> 1,670 ms, the rounded ones stayed within the noise
//   (1,488 / 1,533 and 1,463 / 1,483 ms).
// - Why the 100,000-vertex mitred outsets take 15 to 17 times the 10,000-vertex ones (medians of
//   3 runs, one pinned core: 1,756 against 114 ms at 0.529, 1,668 against 99 ms at 1; rounded
//   1,344 against 190 and 1,287 against 182): the star is finer than the kernel's grid (1/32 mm).
//   Its vertices lie 4 to 8 µm apart along the inner radius, several to a grid cell, so every
//   sweep splits the nearly radial edges at the points of their neighbours. Counted over one
//   outset at 0.529 (10,000 -> 100,000 vertices): the clean-up of the polygon meets 189 -> 44,639
//   crossings and cuts 11,224 -> 468,600 edge pieces (most of them coincide and are merged back
//   to about one per source edge); building the parts of 8 edges, 22,500 -> 118,300 crossings and
//   80,700 -> 612,700 pieces; the union levels, 6,600 -> 188,200 crossings and 69,000 ->
//   1,076,000 pieces over five levels instead of four. Each level carries the inner side of its
//   parts, which runs along the source's edges, until the last level adds the source and the two
//   cancel: every level pays for a copy of the dense source. The sweep's own cost per event
//   stays flat (points handled grow 11.4 times in the union levels), and the rays that start
//   the windings are a few percent. Grouping differently does not help and moves the outline:
//   parts of 16 edges, or unions of 32 parts at a time, are no faster and leave 15 to 940
//   vertices farther than 0.005 from the kept outlines.
// - The same outset stage by stage with warm memory (the fourth run in one process, 0.529, one
//   pinned core, load about 3), 10,000 -> 100,000 vertices: cleaning the polygon 8.6 -> 444 ms
//   (52 times: at ten times the vertices every edge meets ten times the neighbours' points in
//   its grid cells), building the parts 38 -> 366 ms (9.7 times), the union levels before the
//   last 32 -> 621 ms (20 times, one level more), the last level, with the source, 38 -> 457 ms
//   (12 times). In instructions (callgrind, the same stages) it is 652 million -> 7.9 billion,
//   12.1 times; the rest is memory. At 100,000 vertices an outset touches 29,000 to 44,000 fresh
//   pages (counter "faults/iter"; none at 10,000 once the heap has grown), most of them in the
//   polygon's clean-up and the last level: the heap gives its large blocks back and asks for
//   them again, and a first touch costs about 30 us on the machine measured. With the
//   allocator's huge pages (GLIBC_TUNABLES=glibc.malloc.hugetlb=1) under 100 faults are left,
//   but the mitred outsets still take 16 times as long (2,152 against 133 ms at 0.529, 1,984
//   against 119 at 1): the sweeps of the larger shapes miss the caches.
// - The inner sides the union levels carry are not what costs: closing each part by the chord
//   between its ends instead of along the source (a wrong region, measured for its cost only)
//   leaves the levels' edges within 2 % of what they are. The last level's sweep of the source
//   does cost. Deleting instead the holes that the parts' union leaves inside the source (each
//   contour walked round its face, voting with its points on the source's boundary and with a
//   few points tested against the source's winding; mitred and rounded outsets of at least
//   four grid steps) keeps the outlines' edges at 10,000 vertices and takes 15 to 25 % off at
//   both sizes (medians of 3, same session: 10,000 vertices mitred 157 -> 126 and 117 -> 101 ms;
//   100,000 mitred 2,646 -> 2,093 and 1,905 -> 1,672 ms, rounded 1,546 -> 1,158 and 1,588 ->
//   1,199 ms; peak 187 -> 142 MB), so the ratio stays as it is. It also orders the result's
//   records differently, and the clean-up of narrow holes then walks contours that touch at a
//   point differently: at 100,000 vertices one narrow hole of the rounded outset at 1 stays (2
//   vertices beyond the kept outline's bound). It is not in this build.
// - The clean-up of the polygon costs the same per piece at every size (0.54 to 0.68 us, warm
//   memory), but the pieces grow much faster than the vertices, because the edges pass through
//   the grid points of more neighbours: 10,000 / 20,000 / 50,000 / 100,000 vertices make
//   11,224 / 26,966 / 117,646 / 468,600 pieces (1,062 / 5,864 / 53,653 / 285,449 of them
//   retracing another) in 7.2 / 18.3 / 70 / 252 ms. Those pieces are the result: every point
//   the outsets' tips start from is where its edge was routed through such a grid point, and
//   the kept outlines allow no vertex to move by the grid step (1/32) that any other routing
//   moves it. With that clean-up, a mitred outset at 1 stays above twelve times the
//   10,000-vertex one even if every later stage grew only tenfold (252 + 10 x 80 ms against
//   12 x (7.2 + 80) ms). The same star with its radius grown with its vertices (100,000 on
//   1,000, as fine as 10,000 on 100) takes 13 and 12.5 times as long (1,425 against 109 ms at
//   0.529, 1,182 against 94 ms at 1).
// - The rays that give every trace of a sweep its first winding grew fastest of all: in the last
//   union of the 100,000-vertex mitred outset at 0.529, 1,845 rays make 4.57 million tests of
//   142,862 edges (1.70 million of them crossings), and each test looked up an edge, its two
//   points and its weight in memory far larger than the caches (about 100 ns a test). The
//   strips now keep a compact copy of their edges (ends in single precision, which holds every
//   grid position exactly, top and signed weight: 24 bytes, in the order the rays read them);
//   the results are the same record for record (digests). Stage times with no page
//   faults (GLIBC_TUNABLES=glibc.malloc.trim_threshold=4000000000:glibc.malloc.mmap_threshold=
//   4000000000), both distances, medians of 3 runs of each build in turn, one pinned core, on a
//   machine whose speed drifts by 15 % from minute to minute: the windings of a 100,000-vertex
//   mitred outset 830 -> 605 ms (rays 359 -> 118, building the strips 107 -> 98), of a
//   10,000-vertex one 33.5 -> 30.6 ms; all the sweeps of the outset 3,228 -> 3,009 ms and
//   190 -> 185 ms (17.0 -> 16.3 times). Instructions of one outset at 0.529 (callgrind):
//   7.88 -> 7.61 billion at 100,000 vertices, 651 -> 642 million at 10,000.
// - What the 100,000-vertex mitred outsets still spend beyond twelve times the 10,000-vertex
//   ones, stage by stage in one such run (10,000 -> 100,000 vertices, ms): the polygon's
//   clean-up 19 -> 673 (BM_KernelPolygonStar measures it with the loading), the pieces 84 -> 672,
//   the union levels 107 -> 1,718; within the sweeps the windings' walk along the contours and
//   the ordering of the edges round their points (about 22 -> 366) and the merges (9 -> 200).
//   The instructions grow 12 times; the rest is memory: at 100,000 vertices the large sweeps'
//   records (about 60 MB for the last union) are read in sweep order but laid out in the order
//   they were made, so most reads miss the caches (simulated with a 32 MB last-level cache: 0.52
//   against 14.2 million misses for the whole run). Packing what the windings' walk reads of each
//   edge into one record was tried and is slower at both sizes (windings 32 -> 35 and 621 -> 787
//   ms): the passes that fill and empty it cost more than the misses it saves.
#include <benchmark/benchmark.h>

#include <clipper.hpp>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <memory>
#include <random>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperOffset.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectLivarot.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimSubpath.h"
#include "geometry/Shape.h"
#include "support/BenchSupport.h"

#include "KernelOutsetPieces.h"
#include "StarOffsetFixtures.h"

using kerneloutset::EdgeChains;
using kerneloutset::MitredOutsetPieces;
using vrimbench::AllocationProbe;

namespace {

// The star of the kept outlines (radii jittered by ±30 % around it).
const double kStarRadius = 100.0;
const double kDistances[2] = {0.529, 1.0};

// The stars the routes are compared on; the first is the one of the other cases.
const unsigned kStarSeeds[4] = {20261217u, 7u, 1009u, 65537u};

std::vector<CDV_Point> StarPoints(int vertices, unsigned seed = kStarSeeds[0])
{
    return staroffsetfixtures::BenchStar(vertices, seed, kStarRadius);
}

CDV_VrimObject* NewStar(int vertices, unsigned seed = kStarSeeds[0])
{
    const std::vector<CDV_Point> points = StarPoints(vertices, seed);
    CDV_VrimSubpath* s = new CDV_VrimSubpath(0);
    s->MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        s->LineTo(points[i].x, points[i].y);
    s->ClosePath();
    s->RecomputeBounds();
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddSubpath(s);
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// The minor page faults of this process so far (first touches of memory it was given), or 0
// where the system does not count them.
long MinorFaults()
{
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_minflt;
#endif
    return 0;
}

// A 32-bit digest of the result's points (their exact bits) and edges, in record order: two
// builds whose digests agree gave the same shape record for record.
double ResultDigest(const Shape& shape)
{
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 16777619u;
    };
    for (int i = 0; i < shape.PointCount(); ++i) {
        mix(&shape.Point(i).x, sizeof(double));
        mix(&shape.Point(i).y, sizeof(double));
    }
    for (int i = 0; i < shape.EdgeCount(); ++i) {
        mix(&shape.Edge(i).start, sizeof(int));
        mix(&shape.Edge(i).end, sizeof(int));
    }
    return static_cast<double>(hash);
}

// Arguments: vertices, distance index, join (1 round, 2 mitred).
void BM_KernelOffsetStar(benchmark::State& state)
{
    std::unique_ptr<CDV_VrimObject> star(NewStar(static_cast<int>(state.range(0))));
    const double distance = kDistances[state.range(1)];
    const int join = static_cast<int>(state.range(2));
    double attempts = 0.0, points = 0.0, edges = 0.0;
    std::unique_ptr<Shape> last;
    AllocationProbe probe;
    const long faultsBefore = MinorFaults();
    for (auto _ : state) {
        CDV_VrimObjectLivarot loader;
        loader.LoadFromObject(star.get(), 0);
        std::unique_ptr<Shape> result(loader.OffsetShape(join, distance));
        attempts = static_cast<double>(loader.m_vecOffsetTolerances.size());
        points = result->PointCount();
        edges = result->EdgeCount();
        benchmark::DoNotOptimize(result.get());
        last = std::move(result);
    }
    probe.Report(state);
    const double faults = static_cast<double>(MinorFaults() - faultsBefore);
    state.counters["faults/iter"] = faults / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["attempts"] = attempts;
    state.counters["points"] = points;
    state.counters["edges"] = edges;
    // The area enclosed (mm², holes subtracted), to compare results between builds.
    double twice = 0.0;
    for (int i = 0; last && i < last->EdgeCount(); ++i) {
        const ShapeEdge& e = last->Edge(i);
        if (e.start >= 0 && e.end >= 0)
            twice += last->Point(e.start).x * last->Point(e.end).y -
                     last->Point(e.end).x * last->Point(e.start).y;
    }
    state.counters["area"] = std::fabs(twice) / 2.0;
    state.counters["digest"] = last ? ResultDigest(*last) : 0.0;
    if (!last)
        return;
    const std::string fixture = std::string(VRIM_STAR_OFFSET_FIXTURES) + "/" +
                                staroffsetfixtures::FixtureName(static_cast<int>(state.range(0)), distance, join);
    const ClipperLib::Paths outline = staroffsetfixtures::OutlineOf(*last);
    if (std::getenv("VRIM_REWRITE_STAR_FIXTURES")) {
        if (!staroffsetfixtures::WriteFixture(fixture, outline))
            state.SkipWithError("the kept outline could not be written");
        return;
    }
    ClipperLib::Paths kept;
    if (!staroffsetfixtures::ReadFixture(fixture, kept)) {
        state.SkipWithError("no kept outline for this case");
        return;
    }
    const staroffsetfixtures::Comparison c = staroffsetfixtures::CompareOutlines(kept, outline, 0.005);
    state.counters["kept_far_vertices"] = static_cast<double>(c.farVertices);
    state.counters["kept_area_change_pct"] = 100.0 * std::fabs(c.areaAfter - c.areaBefore) / c.areaBefore;
    state.counters["kept_contours_same"] = c.outerAfter == c.outerBefore && c.holesAfter == c.holesBefore ? 1 : 0;
}
BENCHMARK(BM_KernelOffsetStar)
    ->ArgsProduct({{10000, 100000}, {0, 1}, {2, 1}})
    ->Unit(benchmark::kMillisecond);

// The clean-up of the star's polygon alone, where a mitred outset starts: the stage whose cost
// grows fastest with the vertices (see the notes above).
void BM_KernelPolygonStar(benchmark::State& state)
{
    std::unique_ptr<CDV_VrimObject> star(NewStar(static_cast<int>(state.range(0))));
    double edges = 0.0;
    for (auto _ : state) {
        CDV_VrimObjectLivarot loader;
        loader.LoadFromObject(star.get(), 0);
        Shape* polygon = loader.PolygonShape();
        edges = polygon ? polygon->EdgeCount() : 0;
        benchmark::DoNotOptimize(polygon);
    }
    state.counters["edges"] = edges;
}
BENCHMARK(BM_KernelPolygonStar)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The two halves of the route apart: loading (the cleaned, refitted outline) and the offset of
// the loaded path.
void BM_KernelLoadStar(benchmark::State& state)
{
    std::unique_ptr<CDV_VrimObject> star(NewStar(static_cast<int>(state.range(0))));
    AllocationProbe probe;
    for (auto _ : state) {
        CDV_VrimObjectLivarot loader;
        loader.LoadFromObject(star.get(), 0);
        benchmark::DoNotOptimize(loader.KernelShape());
    }
    probe.Report(state);
}
BENCHMARK(BM_KernelLoadStar)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_KernelOffsetLoadedStar(benchmark::State& state)
{
    std::unique_ptr<CDV_VrimObject> star(NewStar(static_cast<int>(state.range(0))));
    CDV_VrimObjectLivarot loader;
    loader.LoadFromObject(star.get(), 0);
    double attempts = 0.0;
    double digest = 0.0;
    AllocationProbe probe;
    for (auto _ : state) {
        std::unique_ptr<Shape> result(loader.OffsetShape(static_cast<int>(state.range(2)),
                                                         kDistances[state.range(1)]));
        attempts = static_cast<double>(loader.m_vecOffsetTolerances.size());
        digest = ResultDigest(*result);
        benchmark::DoNotOptimize(result.get());
    }
    probe.Report(state);
    state.counters["attempts"] = attempts;
    state.counters["digest"] = digest;
}
BENCHMARK(BM_KernelOffsetLoadedStar)->Args({10000, 1, 1})->Args({10000, 0, 2})->Unit(benchmark::kMillisecond);

// The coarse form on the same input.
void BM_KernelOffsetStarCoarse(benchmark::State& state)
{
    std::unique_ptr<CDV_VrimObject> star(NewStar(static_cast<int>(state.range(0))));
    double attempts = 0.0, points = 0.0;
    AllocationProbe probe;
    for (auto _ : state) {
        CDV_VrimObjectLivarot loader;
        loader.LoadFromObject(star.get(), 0);
        std::unique_ptr<Shape> result(loader.OffsetShapeCoarse(1, kDistances[1]));
        attempts = static_cast<double>(loader.m_vecOffsetTolerances.size());
        points = result->PointCount();
        benchmark::DoNotOptimize(result.get());
    }
    probe.Report(state);
    state.counters["attempts"] = attempts;
    state.counters["points"] = points;
}
BENCHMARK(BM_KernelOffsetStarCoarse)->Arg(10000)->Unit(benchmark::kMillisecond);

// The program's Clipper route on smaller stars of the same kind: the join of common edges after
// its union grows so fast with the number of spikes that a star of 10,000 vertices takes many
// minutes.
void BM_ClipperRouteOffsetStar(benchmark::State& state)
{
    std::unique_ptr<CDV_VrimObject> star(NewStar(static_cast<int>(state.range(0))));
    AllocationProbe probe;
    for (auto _ : state) {
        ClipperShapeParams params;
        params.distance = kDistances[state.range(1)];
        params.joinKind = static_cast<int32_t>(state.range(2));
        std::unique_ptr<CDV_VrimObject> result(OffsetObjectWithClipper(star.get(), params));
        benchmark::DoNotOptimize(result.get());
    }
    probe.Report(state);
}
BENCHMARK(BM_ClipperRouteOffsetStar)->ArgsProduct({{1000, 2000}, {0, 1}, {2, 1}})->Unit(benchmark::kMillisecond);

// Clipper's own offsetter on the star's ring (in hundredths, as the Clipper route scales).
void BM_ClipperOwnOffsetStar(benchmark::State& state)
{
    const std::vector<CDV_Point> points = StarPoints(static_cast<int>(state.range(0)));
    ClipperLib::Path ring;
    for (const CDV_Point& p : points)
        ring.push_back(ClipperLib::IntPoint(ToClipperUnits(p.x), ToClipperUnits(p.y)));
    const double distance = kDistances[state.range(1)] * 100.0;
    const ClipperLib::JoinType join = state.range(2) == 1 ? ClipperLib::jtRound : ClipperLib::jtMiter;
    AllocationProbe probe;
    for (auto _ : state) {
        ClipperLib::ClipperOffset offsetter(10.0, 0.25);
        offsetter.AddPath(ring, join, ClipperLib::etClosedPolygon);
        ClipperLib::Paths out;
        offsetter.Execute(out, distance);
        benchmark::DoNotOptimize(out.data());
    }
    probe.Report(state);
}
// The outline's closed contours (edges joined at shared points) and its area, holes subtracted.
void ContoursAndArea(const Shape& shape, double& contours, double& area)
{
    std::vector<int> parent(static_cast<size_t>(shape.PointCount()));
    for (size_t i = 0; i < parent.size(); ++i)
        parent[i] = static_cast<int>(i);
    auto root = [&parent](int i) {
        while (parent[static_cast<size_t>(i)] != i)
            i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        return i;
    };
    std::vector<char> used(parent.size(), 0);
    double twice = 0.0;
    for (int i = 0; i < shape.EdgeCount(); ++i) {
        const ShapeEdge& e = shape.Edge(i);
        if (e.start < 0 || e.end < 0)
            continue;
        used[static_cast<size_t>(e.start)] = 1;
        parent[static_cast<size_t>(root(e.start))] = root(e.end);
        twice += shape.Point(e.start).x * shape.Point(e.end).y - shape.Point(e.end).x * shape.Point(e.start).y;
    }
    contours = 0.0;
    for (size_t i = 0; i < parent.size(); ++i)
        if (used[i] && root(static_cast<int>(i)) == static_cast<int>(i))
            contours += 1.0;
    area = std::fabs(twice) / 2.0;
}

// Clipper's own offset of the star's ring with the given mitre limit (a multiple of the
// distance): its paths and area (mm²).
void ClipperOffsetOfStar(const std::vector<CDV_Point>& points, double distance, int join, double limit,
                         double& paths, double& area)
{
    ClipperLib::Path ring;
    for (const CDV_Point& p : points)
        ring.push_back(ClipperLib::IntPoint(ToClipperUnits(p.x), ToClipperUnits(p.y)));
    ClipperLib::ClipperOffset offsetter(limit, 0.25);
    offsetter.AddPath(ring, join == 1 ? ClipperLib::jtRound : ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offsetter.Execute(out, distance * 100.0);
    paths = static_cast<double>(out.size());
    area = 0.0;
    for (const ClipperLib::Path& path : out)
        area += ClipperLib::Area(path) / 1e4;
}

// The kernel's outset of 10,000-vertex stars of several seeds beside Clipper's offset of the
// same rings: with the Clipper route's mitre limit (10 × the distance) and with the kernel's
// (160 mm, as a multiple of the distance). Arguments: seed index, distance index, join.
void BM_KernelAgainstClipperStar(benchmark::State& state)
{
    const unsigned seed = kStarSeeds[state.range(0)];
    const double distance = kDistances[state.range(1)];
    const int join = static_cast<int>(state.range(2));
    std::unique_ptr<CDV_VrimObject> star(NewStar(10000, seed));
    std::unique_ptr<Shape> last;
    for (auto _ : state) {
        CDV_VrimObjectLivarot loader;
        loader.LoadFromObject(star.get(), 0);
        last.reset(loader.OffsetShape(join, distance));
        benchmark::DoNotOptimize(last.get());
    }
    double contours = 0.0, area = 0.0;
    ContoursAndArea(*last, contours, area);
    state.counters["kernel_paths"] = contours;
    state.counters["kernel_area"] = area;
    double specks = 0.0;
    for (const ClipperLib::Path& chain : EdgeChains(*last, 1e3))
        if (std::fabs(ClipperLib::Area(chain)) < 1e6)
            specks += 1.0;
    state.counters["kernel_specks"] = specks;
    const std::vector<CDV_Point> points = StarPoints(10000, seed);
    double paths = 0.0, clipperArea = 0.0;
    ClipperOffsetOfStar(points, distance, join, 10.0, paths, clipperArea);
    state.counters["c10_paths"] = paths;
    state.counters["c10_diff%"] = 100.0 * (area - clipperArea) / clipperArea;
    ClipperOffsetOfStar(points, distance, join, 160.0 / distance, paths, clipperArea);
    state.counters["c160mm_paths"] = paths;
    state.counters["c160mm_diff%"] = 100.0 * (area - clipperArea) / clipperArea;
}
// The same outset made as Clipper's union of its pieces in the kernel's own geometry (see
// KernelOutsetPieces.h). Counters: the contours of both, the
// kernel's contours of under 1 mm² ("specks"), the area difference (%) and the area in one of
// the two only (mm²), and the area difference of the raw offset cleaned as a whole.
// Arguments: seed index, distance index.
void BM_KernelAgainstUnionOfPieces(benchmark::State& state)
{
    const unsigned seed = kStarSeeds[state.range(0)];
    const double distance = kDistances[state.range(1)];
    std::unique_ptr<CDV_VrimObject> star(NewStar(10000, seed));
    CDV_VrimObjectLivarot loader;
    loader.LoadFromObject(star.get(), 0);
    // The mitred outset starts from the star's polygon as it is.
    Shape source;
    source.CopyFrom(loader.PolygonShape());
    std::unique_ptr<Shape> kernel(loader.OffsetShape(2, distance));
    // Far finer units than the Clipper route's, so that the pieces keep the kernel's points.
    const double scale = 1e6;
    const ClipperLib::Paths pieces = MitredOutsetPieces(source, distance, 160.0, scale);
    ClipperLib::Paths united;
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(pieces, ClipperLib::ptSubject, true);
        united.clear();
        clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    }
    double contours = 0.0, area = 0.0;
    ContoursAndArea(*kernel, contours, area);
    // The kernel's result as closed chains of its edges, read by the odd-even rule.
    const ClipperLib::Paths chains = EdgeChains(*kernel, scale);
    double specks = 0.0;
    for (const ClipperLib::Path& chain : chains)
        if (std::fabs(ClipperLib::Area(chain)) < scale * scale)
            specks += 1.0;
    double xorArea = 0.0;
    {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(chains, ClipperLib::ptSubject, true);
        clipper.AddPaths(united, ClipperLib::ptClip, true);
        ClipperLib::Paths difference;
        clipper.Execute(ClipperLib::ctXor, difference, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);
        for (const ClipperLib::Path& path : difference)
            xorArea += std::fabs(ClipperLib::Area(path)) / (scale * scale);
    }
    double unionArea = 0.0;
    for (const ClipperLib::Path& path : united)
        unionArea += ClipperLib::Area(path) / (scale * scale);
    Shape raw;
    raw.OffsetOf(&source, static_cast<float>(distance), kJoinMiter, 160.0);
    Shape flat;
    flat.CleanFrom(&raw, kFillSigned, false);
    double flatContours = 0.0, flatArea = 0.0;
    ContoursAndArea(flat, flatContours, flatArea);
    state.counters["kernel_paths"] = contours;
    state.counters["kernel_specks"] = specks;
    state.counters["union_paths"] = static_cast<double>(united.size());
    state.counters["diff%"] = 100.0 * (area - unionArea) / unionArea;
    state.counters["xor_mm2"] = xorArea;
    state.counters["flat_diff%"] = 100.0 * (flatArea - unionArea) / unionArea;
}
BENCHMARK(BM_KernelAgainstUnionOfPieces)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

BENCHMARK(BM_KernelAgainstClipperStar)->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {2, 1}})->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ClipperOwnOffsetStar)
    ->ArgsProduct({{10000}, {0, 1}, {2, 1}})
    ->Args({100000, 0, 2})
    ->Args({100000, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

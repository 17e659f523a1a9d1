// Speed and memory of the path geometry: the polygon kernel's path commands, flattening,
// refitting, sweep-line clean-up, boolean operations and offsets, the cubic Bézier record, the
// freehand curve fitter and the balanced tree of the sweep.
//
// Coordinates are path units (96 per inch); the shapes are built here in code at the sizes a
// design on a cutting mat reaches: outlines of a few hundred to some ten thousand segments.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/CDV_CurveFit.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimSubpath.h"
#include "geometry/LinkedAvlNode.h"
#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"
#include "support/BenchSupport.h"

using vrimbench::AllocationCount;
using vrimbench::AllocationProbe;
using vrimbench::ReportAllocations;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A closed flower outline of `count` cubic commands around (cx, cy): petals whose radius swings
// between 0.6 r and r, every cubic given in Hermite form (end point and the two derivatives).
void AddFlower(LivarotPath& path, int count, double cx, double cy, double r)
{
    auto radius = [&](double a) { return r * (0.8 + 0.2 * std::sin(12.0 * a)); };
    auto point = [&](double a) { return LivarotPoint(cx + radius(a) * std::cos(a), cy + radius(a) * std::sin(a)); };
    auto derivative = [&](double a, double span) {
        const double rr = radius(a);
        const double dr = r * 0.2 * 12.0 * std::cos(12.0 * a);
        return LivarotPoint((dr * std::cos(a) - rr * std::sin(a)) * span, (dr * std::sin(a) + rr * std::cos(a)) * span);
    };
    const double span = 2.0 * kPi / count;
    path.MoveTo(point(0.0).x, point(0.0).y);
    for (int i = 1; i <= count; i++) {
        const double a0 = (i - 1) * span;
        const double a1 = i * span;
        const LivarotPoint p = point(a1);
        const LivarotPoint d0 = derivative(a0, span);
        const LivarotPoint d1 = derivative(a1, span);
        path.CurveTo(p.x, p.y, d0.x, d0.y, d1.x, d1.y);
    }
    path.CloseSubpath();
}

// Adds a closed ring of points and edges (last point back to the first) to a raw shape.
void AddRing(Shape& shape, const std::vector<CDV_Point>& ring)
{
    const int base = shape.PointCount();
    for (const CDV_Point& p : ring)
        shape.NewPoint(p.x, p.y);
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; i++)
        shape.NewEdge(base + i, base + (i + 1) % n);
}

// A polygon of n points approximating a circle (a flattened round outline).
std::vector<CDV_Point> CircleRing(int n, double cx, double cy, double r)
{
    std::vector<CDV_Point> ring;
    ring.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        const double a = 2.0 * kPi * i / n;
        ring.emplace_back(cx + r * std::cos(a), cy - r * std::sin(a));
    }
    return ring;
}

// A closed polygon of n points whose two halves are sine waves of opposite phase running out and
// back along the same band, so they cross each other twice per wave: about n / 16 crossings,
// growing in proportion to n as in a traced outline that folds over itself.
std::vector<CDV_Point> BraidRing(int n)
{
    std::vector<CDV_Point> ring;
    ring.reserve(static_cast<size_t>(n));
    const int half = n / 2;
    const double step = 2.0;  // path units between points
    const double wave = 32.0; // points per wave
    for (int i = 0; i < half; i++)
        ring.emplace_back(i * step, 40.0 * std::sin(2.0 * kPi * i / wave));
    for (int i = half - 1; i >= 0; i--)
        ring.emplace_back(i * step + 0.5, 40.0 * std::sin(2.0 * kPi * i / wave + kPi) + 3.0);
    return ring;
}

// ---------------------------------------------------------------------------------------------
// Goal: commands are fixed-size records in one growable array, grown geometrically, so building a
// path of many thousands of segments makes few allocations (about two per doubling).
void BM_LivarotPathBuild(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    AllocationProbe probe;
    for (auto _ : state) {
        LivarotPath path;
        AddFlower(path, count, 500.0, 500.0, 400.0);
        benchmark::DoNotOptimize(path.CommandCount());
    }
    probe.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LivarotPathBuild)->Arg(1000)->Arg(10000)->Arg(100000);

// Goal: flattening subdivides each cubic to at most depth 8 (at most 255 interior points) and
// allocates nothing beyond the shared point buffer, which is sized up front to one point per
// command and grows geometrically. Steady state: the same path flattened again (no allocation
// expected); a fresh path shows the growth of the buffer.
void BM_LivarotFlatten(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    LivarotPath path;
    AddFlower(path, count, 500.0, 500.0, 400.0);
    path.Flatten(0.25);
    AllocationProbe probe;
    for (auto _ : state) {
        path.Flatten(0.25);
        benchmark::DoNotOptimize(path.PointCount());
    }
    probe.Report(state);
    state.counters["points"] = path.PointCount();
    state.counters["points/curve"] = static_cast<double>(path.PointCount()) / count;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LivarotFlatten)->Arg(100)->Arg(1000)->Arg(10000);

void BM_LivarotFlattenFreshPath(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LivarotPath path;
        AddFlower(path, count, 500.0, 500.0, 400.0);
        const uint64_t before = AllocationCount();
        state.ResumeTiming();
        path.Flatten(0.25);
        benchmark::DoNotOptimize(path.PointCount());
        state.PauseTiming();
        allocations += AllocationCount() - before;
        state.ResumeTiming();
    }
    ReportAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LivarotFlattenFreshPath)->Arg(1000)->Arg(10000);

// Goal: refitting grows runs one point at a time and refits the whole run each time, so a subpath
// of N points costs O(N^2) arithmetic in the worst case; scratch storage is four arrays of m
// doubles per attempt. Input: N points along a smooth spiral, where runs grow long (the worst
// case); the fitted complexity is reported as BigO.
void BM_LivarotRefit(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<LivarotPoint> points;
    for (int i = 0; i < count; i++) {
        const double a = 6.0 * kPi * i / count;
        const double r = 100.0 + 60.0 * a;
        points.emplace_back(500.0 + r * std::cos(a), 500.0 + r * std::sin(a));
    }
    uint64_t allocations = 0;
    int commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LivarotPath path;
        for (int i = 0; i < count; i++)
            path.AddPoint(points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y, i == 0);
        const uint64_t before = AllocationCount();
        state.ResumeTiming();
        path.RefitCurves(0.5);
        state.PauseTiming();
        allocations += AllocationCount() - before;
        commands = path.CommandCount();
        state.ResumeTiming();
    }
    ReportAllocations(state, allocations);
    state.counters["commands"] = commands;
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LivarotRefit)->RangeMultiplier(2)->Range(250, 4000)->Complexity(benchmark::oNSquared);

// Goal: the sweep-line clean-up is O((n + k) log n) for n edges and k crossings; all pools are
// sized once before the sweep, only the result's point and edge arrays and the change list grow.
// Input: a closed polygon of n edges folding over itself, with k growing in proportion to n.
void BM_ShapeCleanSweep(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<CDV_Point> ring = BraidRing(count);
    uint64_t allocations = 0;
    int resultEdges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Shape raw;
        AddRing(raw, ring);
        Shape clean;
        const uint64_t before = AllocationCount();
        state.ResumeTiming();
        const int result = clean.BuildClean(&raw, kFillWinding, false);
        state.PauseTiming();
        allocations += AllocationCount() - before;
        if (result != kShapeOk)
            state.SkipWithError("clean-up failed");
        resultEdges = clean.EdgeCount();
        state.ResumeTiming();
    }
    ReportAllocations(state, allocations);
    state.counters["result_edges"] = resultEdges;
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ShapeCleanSweep)->RangeMultiplier(4)->Range(1024, 65536)->Complexity(benchmark::oNLogN);

// The clean-up of n copies of one pentagram stacked in place (a self-crossing shape duplicated
// many times without moving the copies, then welded): every copy's corners and crossings share
// the same grid positions. The sweep once gathered all the points at the next position again
// for every crossing it took first; it now looks at them only when their turn may have come.
// Release, one core, before -> after: 250 copies (1,250 edges) 163 -> 68 ms, 500 copies
// 1,088 -> 282 ms, 1,000 copies 8,087 -> 1,357 ms (the copies' coincident edges still cost
// more than n log n).
void BM_ShapeCleanStackedCopies(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    std::vector<CDV_Point> pentagram;
    for (int k = 0; k < 5; k++)
        pentagram.push_back({100.0 * std::cos(k * 4 * kPi / 5), 100.0 * std::sin(k * 4 * kPi / 5)});
    Shape raw;
    for (int c = 0; c < copies; c++)
        AddRing(raw, pentagram);
    int resultEdges = 0;
    for (auto _ : state) {
        Shape clean;
        if (clean.BuildClean(&raw, kFillWinding, false) != kShapeOk)
            state.SkipWithError("clean-up failed");
        resultEdges = clean.EdgeCount();
    }
    state.counters["result_edges"] = resultEdges;
}
BENCHMARK(BM_ShapeCleanStackedCopies)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Boolean union of two overlapping clean outlines of n edges each (round shapes flattened at
// cutting resolution), the operation behind "weld". Same sweep, same O((n + k) log n) goal: at
// most x5 per x4 edges up to 65,536 edges.
void BM_ShapeBooleanUnion(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<CDV_Point> ringA = CircleRing(count, 400.0, 400.0, 300.0);
    const std::vector<CDV_Point> ringB = CircleRing(count, 650.0, 450.0, 280.0);
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Shape rawA, rawB, a, b, result;
        AddRing(rawA, ringA);
        AddRing(rawB, ringB);
        a.BuildClean(&rawA, kFillParity, false);
        b.BuildClean(&rawB, kFillParity, false);
        const uint64_t before = AllocationCount();
        state.ResumeTiming();
        const int status = result.BuildBoolean(&a, &b, kOpUnite);
        state.PauseTiming();
        allocations += AllocationCount() - before;
        if (status != kShapeOk)
            state.SkipWithError("union failed");
        state.ResumeTiming();
    }
    ReportAllocations(state, allocations);
    state.SetComplexityN(2 * count);
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_ShapeBooleanUnion)->RangeMultiplier(4)->Range(256, 65536)->Complexity(benchmark::oNLogN);

// Offset of a clean round outline of n edges by 5 units with round joins, then the signed clean-up
// the callers apply to the raw offset.
void BM_ShapeOffset(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<CDV_Point> ring = CircleRing(count, 400.0, 400.0, 300.0);
    Shape raw, source;
    AddRing(raw, ring);
    source.BuildClean(&raw, kFillParity, false);
    for (auto _ : state) {
        Shape offset, clean;
        if (offset.BuildOffset(&source, kJoinRound, 5.0, 160.0) != kShapeOk ||
            clean.BuildClean(&offset, kFillSigned, false) != kShapeOk)
            state.SkipWithError("offset failed");
        benchmark::DoNotOptimize(clean.EdgeCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ShapeOffset)->Arg(1000)->Arg(10000);

// Goal: GetLengthApprox costs 50 evaluations and allocates nothing.
void BM_BezierLengthApprox(benchmark::State& state)
{
    CDV_VrimBezier curve;
    curve.Set(0.0, 0.0, 30.0, 120.0, 170.0, -40.0, 200.0, 80.0);
    AllocationProbe probe;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.GetLengthApprox());
        benchmark::ClobberMemory();
    }
    probe.Report(state);
}
BENCHMARK(BM_BezierLengthApprox);

// Goal: the freehand fitter allocates its parameter arrays and least-squares table per recursion
// level and frees them before it returns or recurses; the list form takes runs of at most 1000
// points. Input: a hand-drawn stroke of N densely spaced points with a little jitter, fitted
// within 2 units (allocations and peak heap show the per-level scratch storage).
void BM_FitFreehand(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::vector<CDV_Point> points;
    for (int i = 0; i < count; i++) {
        const double t = static_cast<double>(i) / count;
        points.emplace_back(50.0 + 900.0 * t + jitter(random),
                            400.0 + 150.0 * std::sin(5.0 * kPi * t) * (1.0 - 0.5 * t) + jitter(random));
    }
    AllocationProbe probe;
    size_t anchors = 0;
    for (auto _ : state) {
        CDV_VrimSubpath* subpath = FitFreehandPoints(points, 2.0);
        anchors = subpath ? static_cast<size_t>(subpath->GetPointCount()) : 0;
        delete subpath;
    }
    probe.Report(state);
    state.counters["points_out"] = static_cast<double>(anchors);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FitFreehand)->Arg(200)->Arg(1000)->Arg(5000);

// Goal: the balanced tree of the sweep allocates nothing; nodes live in the user's pool array.
// Inserts N nodes as new rightmost ones, then removes them all from the root down.
void BM_LinkedAvlInsertRemove(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<LinkedAvlNode> pool(static_cast<size_t>(count));
    AllocationProbe probe;
    for (auto _ : state) {
        LinkedAvlNode* root = nullptr;
        LinkedAvlNode* last = nullptr;
        for (LinkedAvlNode& node : pool) {
            node.Clear();
            node.Insert(root, last ? kInsertRightmost : kInsertBetween, last, nullptr, true);
            last = &node;
        }
        while (root)
            root->Remove(root, true);
        benchmark::DoNotOptimize(root);
    }
    probe.Report(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LinkedAvlInsertRemove)->Arg(1000)->Arg(100000);

}  // namespace

// Outlines through the polygon kernel (CDV_VrimObjectLivarot::OffsetShape) on a traced logo's
// kind of outline: a star-shaped polygon with many vertices at sorted random angles and radii
// jittered by ±30% around 100 mm. For comparison the same polygon goes through the Clipper route
// of the program and through Clipper's own offsetter.
//
// Counters: "attempts" (flattening tolerances tried), "points" and "edges" of the result,
// "peak_kB" (the most heap in use during the loop) and "allocs/iter".
#include <benchmark/benchmark.h>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperOffset.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectLivarot.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimSubpath.h"
#include "geometry/Shape.h"
#include "support/BenchSupport.h"

using vrimbench::AllocationProbe;

namespace {

const double kStarRadius = 100.0;
const double kStarJitter = 0.3;
const double kDistances[2] = {0.529, 1.0};

std::vector<CDV_Point> StarPoints(int vertices)
{
    std::mt19937 rng(20261217u);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI);
    std::uniform_real_distribution<double> jitter(-kStarJitter, kStarJitter);
    std::vector<double> angles(static_cast<size_t>(vertices));
    for (double& a : angles)
        a = angle(rng);
    std::sort(angles.begin(), angles.end());
    std::vector<CDV_Point> points;
    points.reserve(angles.size());
    for (double a : angles) {
        const double r = kStarRadius * (1.0 + jitter(rng));
        points.push_back(CDV_Point{r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

CDV_VrimObject* NewStar(int vertices)
{
    const std::vector<CDV_Point> points = StarPoints(vertices);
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
}
BENCHMARK(BM_KernelOffsetStar)
    ->ArgsProduct({{10000, 100000}, {0, 1}, {2, 1}})
    ->Unit(benchmark::kMillisecond);

// The two halves of the route apart: loading (the cleaned, refitted outline) and the offset of
// the loaded path.
void BM_KernelLoadStar(benchmark::State& state)
{
    std::unique_ptr<CDV_VrimObject> star(NewStar(static_cast<int>(state.range(0))));
    AllocationProbe probe;
    for (auto _ : state) {
        CDV_VrimObjectLivarot loader;
        loader.LoadFromObject(star.get(), 0);
        benchmark::DoNotOptimize(loader.m_pKernelShape);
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
BENCHMARK(BM_ClipperOwnOffsetStar)
    ->ArgsProduct({{10000}, {0, 1}, {2, 1}})
    ->Args({100000, 0, 2})
    ->Args({100000, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

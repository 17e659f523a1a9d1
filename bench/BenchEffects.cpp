// Speed of the object utilities built on the polygon libraries (the union of many objects through
// Clipper and the joining of open path segments) and of the mapping effects' previews.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"
#include "BenchBoolSettings.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_QRCode.h"
#include "effects/CDV_VrimObjectLattice.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/CDV_VrimObjectUtilsCrop.h"
#include "effects/CDV_VrimObjectUtilsDuplicate.h"
#include "effects/CDV_VrimObjectUtilsNest.h"
#include "effects/CDV_VrimObjectUtilsDivideBelow.h"
#include "effects/CDV_VrimObjectUtilsObjectOnPath.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"
#include "effects/CDV_VrimObjectUtilsRhinestones6.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "effects/fx/CDV_VrimFx3dRotate.h"
#include "effects/fx/CDV_VrimFxTitleCrawl.h"
#include "effects/fx/CDV_VrimFxWave.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/fx/CDV_VrimFxExtrude.h"
#include "effects/fx/CDV_VrimFxRays.h"
#include "effects/fx/CDV_VrimFxRoundCorners.h"
#include "effects/fx/CDV_VrimFxShadows.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/selection/CDV_VrimSelection.h"
#include "export/CDV_VrimExportProcessor.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/BenchSupport.h"
#include "trace/CDV_TraceEffectsHooks.h"
#include "image/CDV_Image.h"

using vrimbench::AllocationProbe;

namespace {

// A shape holding one closed circle of radius r made of four cubics.
CDV_VrimObject* NewCircle(double cx, double cy, double r)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddCircle(CDV_Box2d{cx - r, cy - r, cx + r, cy + r});
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// A shape holding one open polyline.
CDV_VrimObject* NewPolyline(const std::vector<CDV_Point>& points)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  auto* s = new CDV_VrimSubpath(0);
  for (size_t i = 0; i < points.size(); ++i)
  {
    if (i == 0)
      s->MoveTo(points[i].x, points[i].y);
    else
      s->LineTo(points[i].x, points[i].y);
  }
  s->RecomputeBounds();
  shape->GetOwnPathList().AddSubpath(s);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// ---------------------------------------------------------------------------------------------
// Goal: every object's closed paths are simplified before they enter a union, and the union of
// many objects is one sweep over all of them. Input: N overlapping circles
// of 1/2 inch in a row of rings, as a welded name or a scalloped border; the result is refitted
// with curves as the weld command does ("refit"), or left as Clipper's polygons ("polygons", the
// union alone). Reported per object.
void BM_ClipperUnionObjects(benchmark::State& state, bool refit)
{
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  std::vector<CDV_VrimObject*> objects;
  for (int i = 0; i < count; i++)
  {
    owned.emplace_back(NewCircle(100.0 + 30.0 * (i % 50), 100.0 + 30.0 * (i / 50), 24.0));
    objects.push_back(owned.back().get());
  }
  size_t subpaths = 0;
  for (auto _ : state)
  {
    std::unique_ptr<CDV_VrimObject> result(ClipperUnionObjects(objects, refit));
    if (!result)
      state.SkipWithError("union failed");
    else
      subpaths = static_cast<size_t>(result->GetOwnPathList().GetSubpathCount());
  }
  state.counters["result_subpaths"] = static_cast<double>(subpaths);
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK_CAPTURE(BM_ClipperUnionObjects, refit, true)
    ->RangeMultiplier(4)
    ->Range(4, 1024)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClipperUnionObjects, polygons, false)
    ->RangeMultiplier(4)
    ->Range(4, 1024)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// A shape holding one closed polygon through the points.
CDV_VrimObject* NewPolygon(const std::vector<CDV_Point>& points)
{
  CDV_VrimObject* shape = NewPolyline(points);
  shape->GetOwnPathList().GetSubpath(0)->ClosePath();
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// N shapes at constant density: half circles of radius r, half star-shaped polygons of 3 to 10
// vertices reaching 1.2 r, centres on a jittered grid 1.6 r apart, so that each shape overlaps a
// handful of neighbours and the union's outline grows in proportion to N.
std::vector<std::unique_ptr<CDV_VrimObject>> WeldInput(int count)
{
  const double r = 24.0;
  std::mt19937 random(20261216u);
  std::uniform_real_distribution<double> jitter(-0.3 * r, 0.3 * r);
  std::uniform_real_distribution<double> turn(0.0, 2.0 * 3.14159265358979323846);
  std::uniform_int_distribution<int> corners(3, 10);
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  std::vector<std::unique_ptr<CDV_VrimObject>> shapes;
  for (int i = 0; i < count; i++)
  {
    const double cx = 100.0 + 1.6 * r * (i % columns) + jitter(random);
    const double cy = 100.0 + 1.6 * r * (i / columns) + jitter(random);
    if (i % 2 == 0)
    {
      shapes.emplace_back(NewCircle(cx, cy, r));
      continue;
    }
    const int n = corners(random);
    const double start = turn(random);
    std::vector<CDV_Point> points;
    for (int k = 0; k < 2 * n; k++)
    {
      const double a = start + 3.14159265358979323846 * k / n;
      const double radius = (k % 2 == 0) ? 1.2 * r : 0.55 * r;
      points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    shapes.emplace_back(NewPolygon(points));
  }
  return shapes;
}

// Goal: weld (the union command over many objects, without refitting) unites all operands in one
// sweep rather than folding them one at a time into a growing result: 1,000 shapes in under
// 0.3 s and at most x6 from 1,000 to 5,000 shapes.
void BM_WeldObjects(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<CDV_VrimObject>> owned = WeldInput(count);
  std::vector<CDV_VrimObject*> objects;
  for (const auto& o : owned)
    objects.push_back(o.get());
  AllocationProbe probe;
  size_t subpaths = 0;
  for (auto _ : state)
  {
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInputs(objects, 0);
    std::unique_ptr<CDV_VrimObject> result(op.Union(0, 0.0));
    if (!result)
      state.SkipWithError("weld failed");
    else
      subpaths = static_cast<size_t>(result->GetOwnPathList().GetSubpathCount());
  }
  probe.Report(state);
  state.counters["result_subpaths"] = static_cast<double>(subpaths);
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WeldObjects)->Arg(100)->Arg(1000)->Arg(5000)->Complexity()->Unit(benchmark::kMillisecond);

// The Path menu's weld over N top-level shapes of a page (the input of BM_WeldObjects): the union,
// its refit (the setting's default) and the result put in the inputs' place, the inputs deleted.
// Goal: the replacement grows with N, not with its square.
void BM_WeldCommand(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  vrimbench::DefaultBoolSettings settings;
  size_t subpaths = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    CDV_VrimPage page(nullptr);
    std::vector<CDV_VrimObject*> objects;
    for (std::unique_ptr<CDV_VrimObject>& shape : WeldInput(count))
    {
      objects.push_back(shape.get());
      page.GetRoot()->AddChild(shape.release());
    }
    state.ResumeTiming();
    CDV_VrimObject* result = RunBoolCommand(&page, objects, kVrimBoolCommandUnion, settings);
    if (!result)
    {
      state.SkipWithError("weld failed");
      break;
    }
    subpaths = static_cast<size_t>(result->GetOwnPathList().GetSubpathCount());
    state.PauseTiming();
    page.GetRoot()->RemoveAllChildren(true);
    state.ResumeTiming();
  }
  state.counters["result_subpaths"] = static_cast<double>(subpaths);
  state.SetComplexityN(count);
}
BENCHMARK(BM_WeldCommand)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Goal: each pass of the segment join finds the ends that meet a segment's ends through a grid of
// the ends, so that a pass is near-linear in the number of segments; passes repeat until none
// joins. Input: N short open strokes (a plotted drawing exploded into pieces), each object one
// stroke, which chain end to end into N / 8 longer paths: the reported BigO should be N.
void BM_JoinOpenSegments(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  int64_t joins = 0;
  uint64_t allocations = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    std::vector<CDV_VrimObject*> objects;
    for (int i = 0; i < count; i++)
    {
      const int chain = i / 8;
      const int link = i % 8;
      const double x = 20.0 * link;
      const double y = 15.0 * chain;
      objects.push_back(NewPolyline({{x, y}, {x + 10.0, y + 3.0}, {x + 20.0, y}}));
    }
    // Shuffle the order so joins do not simply follow the list.
    for (size_t i = 0; i < objects.size(); i++)
      std::swap(objects[i], objects[(i * 7919) % objects.size()]);
    std::unique_ptr<CDV_VrimObjectRoot> root(new CDV_VrimObjectRoot());
    for (CDV_VrimObject* o : objects)
      root->AddChild(o);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    const uint64_t before = vrimbench::AllocationCount();
    state.ResumeTiming();
    int64_t done = 0;
    for (;;)
    {
      const int64_t pass = join.JoinPass(objects);
      done += pass;
      if (pass == 0)
        break;
    }
    state.PauseTiming();
    allocations += vrimbench::AllocationCount() - before;
    joins = done;
    root.reset();
    state.ResumeTiming();
  }
  vrimbench::ReportAllocations(state, allocations);
  state.counters["joins"] = static_cast<double>(joins);
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_JoinOpenSegments)
    ->RangeMultiplier(2)
    ->Range(128, 8192)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A closed polygon of n vertices on a wavy circle.
CDV_VrimObject* NewWavyPolygon(int n)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  auto* s = new CDV_VrimSubpath(0);
  for (int i = 0; i < n; ++i)
  {
    const double a = 2.0 * M_PI * i / n;
    const double r = 400.0 + 20.0 * std::sin(a * 50.0);
    if (i == 0)
      s->MoveTo(r * std::cos(a), r * std::sin(a));
    else
      s->LineTo(r * std::cos(a), r * std::sin(a));
  }
  s->ClosePath();
  s->RecomputeBounds();
  shape->GetOwnPathList().AddSubpath(s);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// n overlapping rectangles in rows of 50, each overlapping its right neighbour.
std::vector<std::unique_ptr<CDV_VrimObject>> OverlappingRects(int64_t n, bool weld)
{
  std::vector<std::unique_ptr<CDV_VrimObject>> objects;
  for (int64_t i = 0; i < n; ++i)
  {
    const double x = static_cast<double>(i % 50) * 8.0, y = static_cast<double>(i / 50) * 8.0;
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{x, y, x + 10.0, y + 6.0});
    shape->RecomputeBoundsFromPaths();
    if (weld)
      shape->SetWeld(1);
    objects.emplace_back(shape);
  }
  return objects;
}

}  // namespace

// Offset of one closed polygon of 10,000 vertices by a tenth of an inch.
void BM_OffsetPolygon10000(benchmark::State& state)
{
  std::unique_ptr<CDV_VrimObject> polygon(NewWavyPolygon(10000));
  PathOffsetParams params;
  InitPathOffsetParams(params);
  params.m_dDistance = 9.6;
  params.m_bSmooth = 0;
  for (auto _ : state)
  {
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInput(polygon.get(), 0);
    std::unique_ptr<CDV_VrimObject> result(utility.OffsetObject(params));
    benchmark::DoNotOptimize(result.get());
  }
}
BENCHMARK(BM_OffsetPolygon10000)->Unit(benchmark::kMillisecond);

// The offset window's preview of a 10,000-vertex outline at one inch (the distance a user types
// most); goal: 100 ms.
void BM_OffsetPreview10000OneInch(benchmark::State& state)
{
  std::unique_ptr<CDV_VrimObject> polygon(NewWavyPolygon(10000));
  PathOffsetParams params;
  InitPathOffsetParams(params);
  params.m_dDistance = 96.0;
  params.m_bSmooth = 0;
  for (auto _ : state)
  {
    CDV_VrimObjectUtilsOffset utility;
    utility.AddInput(polygon.get(), 0);
    benchmark::DoNotOptimize(utility.BuildPreview(params));
  }
}
BENCHMARK(BM_OffsetPreview10000OneInch)->Unit(benchmark::kMillisecond);

// Export path preparation welding n overlapping shapes (the growth should be about linear).
void BM_ProcessObjectsWeld(benchmark::State& state)
{
  auto objects = OverlappingRects(state.range(0), true);
  std::vector<CDV_VrimObject*> inputs;
  for (auto& o : objects)
    inputs.push_back(o.get());
  CDV_VrimExportProcessOptions options;
  CDV_VrimExportProcessOptions::Init(options);
  options.m_dAreaRight = options.m_dAreaBottom = 1000.0;
  for (auto _ : state)
  {
    CDV_VrimExportProcessor processor;
    processor.AppendUnique(inputs);
    processor.Process(options);
    benchmark::DoNotOptimize(processor.m_Output.data());
  }
}
BENCHMARK(BM_ProcessObjectsWeld)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Chop of 5,000 shapes: about half of them reaching into the rectangle (argument 1), or all (0).
void BM_Chop5000(benchmark::State& state)
{
  for (auto _ : state)
  {
    state.PauseTiming();
    std::vector<CDV_VrimObject*> children;
    for (auto& o : OverlappingRects(5000, false))
      children.push_back(o.release());
    std::unique_ptr<CDV_VrimObjectRoot> root(new CDV_VrimObjectRoot());
    for (CDV_VrimObject* child : children)
      root->AddChild(child);
    CDV_VrimObjectUtilsChop chop;
    chop.AddInputs(root->m_vecChildren, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ChopToRect(chop, 0.0, 0.0, state.range(0) ? 2.0 : 100.0, 4.0));
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Chop5000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---------------------------------------------------------------------------------------------
// Goal: a live preview of a mapping effect within 100 ms on one core for a design of 10,000
// vertices, and output that grows linearly with the outline's length. Inputs: one closed
// 30-inch outline (a 10 x 5 inch rectangle with rounded corners), and 200 glyph-sized shapes of
// 50 vertices each. Each iteration runs Calculate and BuildPreview (the preview's work); the
// refit variant adds RefitResults (the work of OK). Counter: output segments.

namespace {

struct FxDesign
{
  std::unique_ptr<CDV_VrimObjectRoot> root{new CDV_VrimObjectRoot()};
  CDV_VrimSelection selection{nullptr};
};

std::unique_ptr<FxDesign> MakeFxDesign(bool glyphs)
{
  auto design = std::make_unique<FxDesign>();
  const double inch = g_dUnitsPerInch;
  if (!glyphs)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{0.0, 0.0, 10.0 * inch, 5.0 * inch}, 0.25 * inch, 0.25 * inch);
    shape->RecomputeBoundsFromPaths();
    design->root->AddChild(shape);
    design->selection.AddToList(shape, false);
    return design;
  }
  for (int i = 0; i < 200; ++i)
  {
    const double cx = (i % 20) * 0.4 * inch, cy = (i / 20) * 0.5 * inch, r = 0.15 * inch;
    std::vector<CDV_Point> points;
    for (int k = 0; k <= 50; ++k)
    {
      const double a = 2.0 * M_PI * k / 50.0;
      const double wobble = 1.0 + 0.2 * std::sin(5.0 * a);
      points.push_back(CDV_Point{cx + r * wobble * std::cos(a), cy + r * wobble * std::sin(a)});
    }
    CDV_VrimObject* shape = NewPolyline(points);
    design->root->AddChild(shape);
    design->selection.AddToList(shape, false);
  }
  return design;
}

int64_t OutputSegments(const CDV_VrimFx& fx)
{
  int64_t segments = 0;
  for (const auto& entry : fx.GetInputs())
    if (entry.second.m_pResult)
      for (const CDV_VrimSubpath* s : entry.second.m_pResult->m_vecSubpaths)
        segments += std::max<int64_t>(0, s->GetAnchorCount());
  return segments;
}

// Arg 0: the 30-inch outline, 1: 200 glyphs. Arg 1: 0 the preview only, 1 with the refit.
template <class Fx>
void RunMappingEffect(benchmark::State& state, Fx& fx)
{
  std::unique_ptr<FxDesign> design = MakeFxDesign(state.range(0) != 0);
  fx.SetInput(&design->selection, kVrimFxInputFlatten);
  for (auto _ : state)
  {
    fx.Calculate();
    std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
    benchmark::DoNotOptimize(preview.get());
    if (state.range(1) != 0)
      fx.RefitResults();
  }
  state.counters["output_segments"] = static_cast<double>(OutputSegments(fx));
}

void BM_Fx3dRotatePerspective50(benchmark::State& state)
{
  CDV_VrimFx3dRotate fx;
  fx.m_settings.SetAngleX(30);
  fx.m_settings.SetAngleY(40);
  fx.m_settings.SetPerspective(50);
  RunMappingEffect(state, fx);
}
BENCHMARK(BM_Fx3dRotatePerspective50)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_FxTitleCrawl(benchmark::State& state)
{
  CDV_VrimFxTitleCrawl fx;
  RunMappingEffect(state, fx);
}
BENCHMARK(BM_FxTitleCrawl)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The wave with its defaults (0.1 cycles per inch, 0.2 inch crests).
void BM_FxWave(benchmark::State& state)
{
  CDV_VrimFxWave fx;
  RunMappingEffect(state, fx);
}
BENCHMARK(BM_FxWave)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// ---- Outline effects: round corners, rays and the cast shadow ----

// A zigzag polyline of n corners (each turning 90 degrees), 20 units per leg.
std::unique_ptr<CDV_VrimPathList> NewZigzag(int64_t corners)
{
  auto list = std::make_unique<CDV_VrimPathList>();
  list->MoveTo(0, 0.0, 0.0);
  double x = 0.0, y = 0.0;
  for (int64_t i = 0; i <= corners; ++i)
  {
    if (i % 2 == 0)
      x += 20.0;
    else
      y += (i % 4 == 1) ? 20.0 : -20.0;
    list->LineTo(x, y);
  }
  list->EndSubpath(0);
  return list;
}

// Rounding grows linearly with the number of corners.
void BM_FxRoundCorners(benchmark::State& state)
{
  const auto zigzag = NewZigzag(state.range(0));
  CDV_VrimFxRoundCorners fx;
  fx.m_settings.m_dRadius = 0.05;
  for (auto _ : state)
  {
    std::unique_ptr<CDV_VrimPathList> out(fx.RoundPathList(zigzag.get()));
    benchmark::DoNotOptimize(out.get());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FxRoundCorners)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

// 200 wedges over 100 glyph-sized shapes (circles of 0.2 in on a 10 × 10 grid).
void BM_FxRaysRadial200(benchmark::State& state)
{
  auto root = std::unique_ptr<CDV_VrimObject>(new CDV_VrimObjectGroup());
  CDV_VrimSelection selection(nullptr);
  for (int i = 0; i < 100; ++i)
  {
    CDV_VrimObject* glyph = NewCircle(30.0 * (i % 10), 30.0 * (i / 10), 9.6);
    root->AddChild(glyph);
    selection.AddToList(glyph, false);
  }
  CDV_VrimFxRays fx;
  fx.SetInput(&selection, 0);
  fx.m_settings.SetCount(200);
  for (auto _ : state)
  {
    fx.Calculate();
    benchmark::DoNotOptimize(fx.GetResult());
  }
}
BENCHMARK(BM_FxRaysRadial200)->Unit(benchmark::kMillisecond)->Iterations(3);

// The cast shadow's preview of a 10,000-vertex outline.
void BM_FxCastShadowPreview(benchmark::State& state)
{
  auto root = std::unique_ptr<CDV_VrimObject>(new CDV_VrimObjectGroup());
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  for (int i = 0; i < 10000; ++i)
  {
    const double a = 2.0 * 3.141592653589793 * i / 10000.0;
    const double r = 96.0 + 10.0 * std::sin(40.0 * a);
    if (i == 0)
      list.MoveTo(0, 200.0 + r * std::cos(a), 200.0 + r * std::sin(a));
    else
      list.LineTo(200.0 + r * std::cos(a), 200.0 + r * std::sin(a));
  }
  list.EndSubpath(1);
  shape->RecomputeBoundsFromPaths();
  root->AddChild(shape);
  CDV_VrimSelection selection(nullptr);
  selection.AddToList(shape, false);
  CDV_VrimFxCastShadow fx;
  fx.SetInput(&selection, 0);
  fx.m_settings.m_bPreviewOnly = 1;
  for (auto _ : state)
  {
    fx.Calculate();
    std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
    benchmark::DoNotOptimize(preview.get());
  }
}
BENCHMARK(BM_FxCastShadowPreview)->Unit(benchmark::kMillisecond);

// The extrusion of a 6-inch row of 50 glyph-sized shapes: painting, tracing with the real tracer
// and the union. The pixels counter is the sum of the pictures painted per run.
void BM_FxExtrude50Glyphs(benchmark::State& state)
{
  InstallTraceEffectsHooks();
  std::vector<std::unique_ptr<CDV_VrimObject>> glyphs;
  std::vector<CDV_VrimObject*> objects;
  double pixels = 0.0;
  for (int i = 0; i < 50; ++i)
  {
    const double x = i * 6.0 * 96.0 / 50.0;
    glyphs.emplace_back(NewCircle(x + 5.0, 48.0, 5.0));
    objects.push_back(glyphs.back().get());
    CDV_VrimTranslateCurve_Extrude mapper;
    mapper.SetDirectionX(96.0);
    mapper.SetDirectionY(96.0);
    mapper.SetDepth(48.0);
    mapper.AcceptObject(objects.back());
    std::unique_ptr<CDV_Image> picture(mapper.RenderPicture());
    if (picture)
      pixels += static_cast<double>(picture->GetWidth() * picture->GetHeight());
  }
  CDV_VrimFxExtrudeParams params;
  for (auto _ : state)
  {
    CDV_VrimFxExtrudeMaker maker;
    std::unique_ptr<CDV_VrimObject> solid(maker.Make(objects, params));
    benchmark::DoNotOptimize(solid.get());
  }
  state.counters["pixels"] = pixels;
  SetBitmapTraceHook(nullptr);
}
BENCHMARK(BM_FxExtrude50Glyphs)->Unit(benchmark::kMillisecond)->Iterations(3);
// Grid duplicates: 100 x 100 copies of a closed 20-node polygon (goal: at most 0.5 s).
void BM_GridDuplicates100x100(benchmark::State& state)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  auto* s = new CDV_VrimSubpath(0);
  for (int i = 0; i < 20; ++i)
  {
    const double a = i * 2.0 * M_PI / 20.0;
    if (i == 0)
      s->MoveTo(48.0 + 40.0 * std::cos(a), 48.0 + 40.0 * std::sin(a));
    else
      s->LineTo(48.0 + 40.0 * std::cos(a), 48.0 + 40.0 * std::sin(a));
  }
  s->ClosePath();
  s->RecomputeBounds();
  shape->GetOwnPathList().AddSubpath(s);
  shape->RecomputeBoundsFromPaths();
  std::unique_ptr<CDV_VrimObject> source(shape);
  const std::vector<CDV_VrimObject*> objects{source.get()};
  CDV_VrimDuplicateSettings settings;
  settings.m_nRows = 100;
  settings.m_nColumns = 100;
  for (auto _ : state)
  {
    std::vector<CDV_VrimObject*> out;
    out.reserve(10000);
    MakeGridDuplicates(objects, out, settings);
    benchmark::DoNotOptimize(out.data());
    state.PauseTiming();
    for (CDV_VrimObject* copy : out)
      delete copy;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GridDuplicates100x100)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Nesting: one attempt over seeded mixed parts, and the outer no-fit polygon alone ----

namespace {

using NestPart = CDV_VrimObjectUtilsNest_ObjectClipper;

// A closed polyline shape through the points (path units).
CDV_VrimObject* NestPolygonShape(const std::vector<CDV_Point>& points)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  list.MoveTo(0, points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i)
    list.LineTo(points[i].x, points[i].y);
  list.EndSubpath(1);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// A star (concave) or a regular polygon (convex) of n points about (cx, cy).
std::vector<CDV_Point> NestRing(int n, double cx, double cy, double r, bool star)
{
  std::vector<CDV_Point> points;
  for (int i = 0; i < n; ++i)
  {
    const double a = 6.283185307179586 * i / n;
    const double radius = star && (i % 2) ? r * 0.45 : r;
    points.push_back(CDV_Point{cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return points;
}

// Seeded parts of four kinds (rectangles, circles, stars, L-shapes) whose areas add up to about
// half of the sheet.
std::vector<std::unique_ptr<CDV_VrimObject>> NestPartSet(int count, double sheetArea)
{
  std::mt19937 rng(20261217u);
  std::uniform_real_distribution<double> unit(0.6, 1.4);
  const double each = std::sqrt(sheetArea * 0.5 / count);  // side of an average part
  std::vector<std::unique_ptr<CDV_VrimObject>> parts;
  for (int i = 0; i < count; ++i)
  {
    const double s = each * unit(rng);
    const double x = (i % 40) * 30.0;
    const double y = (i / 40) * 30.0;
    switch (i % 4)
    {
      case 0:
        parts.emplace_back(NestPolygonShape({{x, y}, {x + s * 1.3, y}, {x + s * 1.3, y + s * 0.8}, {x, y + s * 0.8}}));
        break;
      case 1: parts.emplace_back(NestPolygonShape(NestRing(24, x, y, s * 0.56, false))); break;
      case 2: parts.emplace_back(NestPolygonShape(NestRing(10, x, y, s * 0.75, true))); break;
      default:
        parts.emplace_back(NestPolygonShape({{x, y},
                                             {x + s * 1.2, y},
                                             {x + s * 1.2, y + s * 0.45},
                                             {x + s * 0.45, y + s * 0.45},
                                             {x + s * 0.45, y + s * 1.2},
                                             {x, y + s * 1.2}}));
    }
  }
  return parts;
}

// One attempt (and the window's loop of up to 20 attempts in 5 s) on a 12 x 24 in sheet.
void BM_NestPass(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  const int fit = static_cast<int>(state.range(1));
  const double sheetW = 12.0 * g_dUnitsPerInch;
  const double sheetH = 24.0 * g_dUnitsPerInch;
  auto parts = NestPartSet(count, sheetW * sheetH);
  CDV_VrimNestSettings settings;
  settings.SetSheetWidth(12.0);
  settings.SetSheetHeight(24.0);
  settings.SetSpacing(0.05);
  settings.SetRotations(4);
  settings.SetFit(fit);
  CDV_VrimObjectUtilsNest nest;
  nest.SetSeed(1u);
  for (const auto& part : parts)
    nest.AddInput(part.get(), 0);
  nest.Prepare(settings);
  auto usage = [&nest, sheetW, sheetH](double& ofBox, double& ofSheet) {
    double area = 0.0;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& [outline, entry] : nest.m_PartEntries)
    {
      if (!entry.m_bPlaced)
        continue;
      const NestPart& record = *nest.m_PartRecords.at(outline);
      area += std::fabs(record.GetArea());
      double x0, x1, y0, y1;
      record.GetExtents(x0, x1, y0, y1);
      minX = std::min(minX, x0 + entry.m_dX);
      maxX = std::max(maxX, x1 + entry.m_dX);
      minY = std::min(minY, y0 + entry.m_dY);
      maxY = std::max(maxY, y1 + entry.m_dY);
    }
    ofBox = maxX > minX ? area / ((maxX - minX) * (maxY - minY)) : 0.0;
    ofSheet = area / (sheetW * sheetH);
  };
  for (auto _ : state)
    nest.Run(settings);
  double ofBox = 0.0, ofSheet = 0.0;
  usage(ofBox, ofSheet);
  state.counters["nfp_pairs"] = static_cast<double>(nest.m_NfpTable.size());
  state.counters["placed"] = static_cast<double>(nest.m_PartEntries.size() - nest.m_Unplaced.size());
  state.counters["use_box_first"] = ofBox;
  state.counters["use_sheet_first"] = ofSheet;
  const int64_t passes = nest.RunPasses(settings, 20, 5.0);
  usage(ofBox, ofSheet);
  state.counters["loop_passes"] = static_cast<double>(passes);
  state.counters["use_box_loop"] = ofBox;
  state.counters["use_sheet_loop"] = ofSheet;
}
BENCHMARK(BM_NestPass)
    ->Args({200, 10})
    ->Args({200, 30})
    ->Args({1000, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The outer no-fit polygon of two outlines of n points, convex (regular polygons) or concave
// (stars).
void BM_MinkowskiNfp(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const bool concave = state.range(1) != 0;
  NestPart a;
  NestPart b;
  for (const CDV_Point& p : NestRing(n, 0.0, 0.0, 96.0, concave))
    a.AddOutlinePoint(p.x, p.y);
  for (const CDV_Point& p : NestRing(n, 0.0, 0.0, 60.0, concave))
    b.AddOutlinePoint(p.x, p.y);
  for (auto _ : state)
  {
    std::vector<NestPart*> nfp = NestPart::MinkowskiNfp(a, b);
    benchmark::DoNotOptimize(nfp.data());
    for (NestPart* p : nfp)
      delete p;
  }
}
BENCHMARK(BM_MinkowskiNfp)
    ->ArgsProduct({{20, 50, 100}, {0, 1}})
    ->ArgNames({"points", "concave"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// ---- Divide and object on path ----

// DivideAll on n circles in a row, each overlapping its neighbours; goal: 40 circles within 2 s.
void BM_DivideAllCircles(benchmark::State& state)
{
  const int64_t n = state.range(0);
  for (auto _ : state)
  {
    state.PauseTiming();
    std::unique_ptr<CDV_VrimObjectRoot> root(new CDV_VrimObjectRoot());
    std::vector<CDV_VrimObject*> circles;
    for (int64_t i = 0; i < n; ++i)
    {
      CDV_VrimObject* circle = NewCircle(30.0 * static_cast<double>(i), 15.0 * static_cast<double>(i % 3), 40.0);
      circle->m_nOrder = i + 1;
      root->AddChild(circle);
      circles.push_back(circle);
    }
    DivideParams params;
    InitDivideParams(params);
    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs(circles, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(divide.DivideAll(params));
  }
}
BENCHMARK(BM_DivideAllCircles)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);

// Object on path in fill mode making 1,000 copies of a small square along a straight path;
// goal: 200 ms.
void BM_ObjectOnPathFill1000(benchmark::State& state)
{
  CDV_VrimObjectShape* path = CDV_VrimObjectShape::Create();
  CDV_VrimSubpath* line = new CDV_VrimSubpath(0);
  line->MoveTo(0, 0);
  line->LineTo(96000, 0);
  line->RecomputeBounds();
  path->GetOwnPathList().AddSubpath(line);
  path->RecomputeBoundsFromPaths();
  std::unique_ptr<CDV_VrimObject> pathOwner(path);
  CDV_VrimObjectShape* motif = CDV_VrimObjectShape::Create();
  motif->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 48});
  motif->RecomputeBoundsFromPaths();
  std::unique_ptr<CDV_VrimObject> motifOwner(motif);
  CDV_VrimObjectOnPathSettings settings;
  settings.m_nRepeatMode = 1;
  for (auto _ : state)
  {
    CDV_VrimObjectUtilsObjectOnPath utility;
    utility.AddInput(path, 0);
    utility.AddInput(motif, 0);
    std::unique_ptr<CDV_VrimObject> result(utility.PlaceOnPath(settings));
    benchmark::DoNotOptimize(result.get());
  }
}
BENCHMARK(BM_ObjectOnPathFill1000)->Unit(benchmark::kMillisecond);

// ---- Rhinestones: stones along outlines and lines, collision tests through the cell index ----

CDV_VrimStoneRun StoneCircleRun(double radius)
{
  CDV_VrimStoneRun run;
  run.closed = true;
  const int sides = static_cast<int>(2.0 * M_PI * radius / 5.0);
  for (int i = 0; i < sides; ++i)
  {
    const double a = 2.0 * M_PI * i / sides;
    run.points.emplace_back(480.0 + radius * std::cos(a), 480.0 + radius * std::sin(a));
  }
  return run;
}

// Three adjusted rows on a 10-inch circle.
void BM_RhinestoneOutlineRows(benchmark::State& state)
{
  CDV_VrimRhinestoneSettings settings;
  settings.m_bAdjustSpacing = true;
  const double step = CDV_VrimObjectUtilsRhinestones6::OutlineRowStep(settings);
  const std::vector<CDV_VrimStoneRun> rows = {StoneCircleRun(480.0), StoneCircleRun(480.0 - step),
                                              StoneCircleRun(480.0 - 2.0 * step)};
  size_t stones = 0;
  for (auto _ : state)
  {
    CDV_VrimStoneSets sets;
    sets.SetSettings(settings);
    CDV_VrimStoneRunContext context;
    context.adjust = true;
    CDV_VrimObjectUtilsRhinestones6 utils;
    for (const CDV_VrimStoneRun& row : rows)
      utils.LayPathsEvenly(sets, {row}, context);
    stones = sets.StoneCount();
  }
  state.counters["stones"] = static_cast<double>(stones);
}
BENCHMARK(BM_RhinestoneOutlineRows)->Unit(benchmark::kMillisecond);

// A 10 x 10 inch square filled line by line with 3.2 mm stones.
void BM_RhinestoneSquareLines(benchmark::State& state)
{
  CDV_VrimRhinestoneSettings settings;
  settings.m_bFill = true;
  CDV_VrimStoneSets probe;
  probe.SetSettings(settings);
  const double pitch = probe.Pitch(1);
  std::vector<CDV_VrimStoneRun> lines;
  for (double y = 0.0; y <= 960.0; y += pitch)
  {
    CDV_VrimStoneRun line;
    line.points = {CDV_Point(0.0, y), CDV_Point(960.0, y)};
    lines.push_back(line);
  }
  size_t stones = 0;
  for (auto _ : state)
  {
    CDV_VrimStoneSets sets;
    sets.SetSettings(settings);
    CDV_VrimStoneRunContext context;
    context.setFlags = CDV_VrimStoneSets::kFill;
    context.adjust = true;
    context.adjustPercent = 30;
    CDV_VrimObjectUtilsRhinestones6().LayPathsEvenly(sets, lines, context);
    stones = sets.StoneCount();
  }
  state.counters["stones"] = static_cast<double>(stones);
}
BENCHMARK(BM_RhinestoneSquareLines)->Unit(benchmark::kMillisecond);

// The smallest stones along a line long enough to reach the stone cap.
void BM_RhinestoneCap(benchmark::State& state)
{
  CDV_VrimRhinestoneSettings settings;
  settings.m_dStoneSize = 0.001;
  settings.m_dSpacing = 0.0;
  CDV_VrimStoneRun line;
  line.points = {CDV_Point(0.0, 0.0), CDV_Point(1.0e7, 0.0)};
  size_t stones = 0;
  for (auto _ : state)
  {
    CDV_VrimStoneSets sets;
    sets.SetSettings(settings);
    CDV_VrimStoneRunContext context;
    context.stoneSizeMm = sets.Settings().m_dStoneSize;
    context.spacingMm = sets.Settings().m_dSpacing;
    CDV_VrimObjectUtilsRhinestones6().LayPathsEvenly(sets, {line}, context);
    stones = sets.StoneCount();
  }
  state.counters["stones"] = static_cast<double>(stones);
}
BENCHMARK(BM_RhinestoneCap)->Unit(benchmark::kMillisecond)->Iterations(3);

// Fill stones inside a square through the whole path (fill lines, clipping, grid alignment,
// laying): 3.2 mm stones 2 mm apart; the argument is the square's side in inches (10: about
// 2,400 stones), the second argument the fill mode (3 grid, 4 linear, 0 contour; the contour insets
// are offset as polylines, one offset per inset).
void BM_RhinestoneFillSquare(benchmark::State& state)
{
  InstallObjectOffsetHooks();
  InstallRhinestoneFillHooks();
  const double side = static_cast<double>(state.range(0)) * 96.0;
  CDV_VrimObjectShape source;
  source.GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, side, side});
  source.RecomputeBoundsFromPaths();
  CDV_VrimRhinestoneSettings settings;
  settings.m_bOutline = false;
  settings.m_bFill = true;
  settings.m_nFillMode = static_cast<int32_t>(state.range(1));
  int64_t stones = 0;
  for (auto _ : state)
  {
    CDV_VrimObjectRhinestone object;
    object.SetSourceObject(&source, &settings);
    stones = object.GetFillStoneCount();
  }
  state.counters["stones"] = static_cast<double>(stones);
  state.counters["us_per_stone"] = benchmark::Counter(static_cast<double>(stones) * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RhinestoneFillSquare)
    ->Args({5, 3})
    ->Args({10, 3})
    ->Args({10, 4})
    ->Args({2, 0})
    ->Args({5, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
// The lattice over a 24 x 24 inch host: the default record, and one set of bars at the smallest
// pitch a record may have (0.001 inch bars, 0.01 inch pitch).
static void BM_LatticeOnLargeHost(benchmark::State& state)
{
  const double side = 24.0 * g_dUnitsPerInch;
  std::unique_ptr<CDV_VrimObjectShape> host(CDV_VrimObjectShape::Create());
  host->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, side, side});
  host->RecomputeBoundsFromPaths();
  CDV_VrimLatticeSettings settings;
  if (state.range(0) == 1)
  {
    settings.m_dLineWidth = 0.0;
    settings.m_dGap = 0.0;
    settings.Clamp();
    settings.m_nLines = 1;
  }
  for (auto _ : state)
  {
    std::unique_ptr<CDV_VrimObject> grille(BuildLattice(settings, host.get()));
    benchmark::DoNotOptimize(grille.get());
  }
}
BENCHMARK(BM_LatticeOnLargeHost)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// A version-40 QR code's united module outline.
static void BM_QRVersion40Outline(benchmark::State& state)
{
  CDV_QRPayload payload;
  payload.kind = kQRKindText;
  payload.text.assign(2900, 'q');
  for (auto _ : state)
  {
    std::unique_ptr<CDV_VrimObject> code(MakeQRObject(payload));
    benchmark::DoNotOptimize(code.get());
  }
}
BENCHMARK(BM_QRVersion40Outline)->Unit(benchmark::kMillisecond)->Iterations(3);

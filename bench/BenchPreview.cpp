// Speed of the path preview: fitting and drawing many objects into a small preview surface, as
// the dialogs' object previews and the file previews do.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathPreview.h"
#include "geometry/CDV_Point.h"
#include "ui/CDV_DrawContext.h"

namespace {

// A small rounded outline at its place of a 100 x 100 grid over a 48 x 48 inch mat.
CDV_VrimObject* NewTag(int index)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  const double x = 96.0 * (index % 100) * 0.48;
  const double y = 96.0 * (index / 100 % 100) * 0.48;
  shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + 36.0, y + 24.0}, 6.0, 6.0);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// Goal: DrawPathPreview of 10,000 objects into a 200 x 200 surface within 30 ms on one core.
void BM_DrawPathPreview(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<CDV_VrimObject>> objects;
  CDV_VrimPathPreviewParams params;
  for (int i = 0; i < count; ++i)
  {
    objects.emplace_back(NewTag(i));
    AddPathPreviewObject(params, objects.back().get(), false);
  }
  CDV_DrawContext context;
  context.Create(200, 200, 1);
  DV_RECT rect;
  rect.left = 10;
  rect.top = 10;
  rect.right = 190;
  rect.bottom = 190;
  for (auto _ : state)
  {
    context.FillAll(0xFFFFFFu);
    benchmark::DoNotOptimize(DrawPathPreview(params, context, rect, 0x22205));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawPathPreview)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

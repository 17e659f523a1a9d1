// Speed of the path preview: fitting and drawing many objects into a small preview surface, as
// the dialogs' object previews and the file previews do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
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

std::vector<uint8_t> Pixels(CDV_DrawContext& context)
{
  DV_SURFACEPIXELS pixels;
  if (!context.GetSurfacePixels(pixels))
    return {};
  return std::vector<uint8_t>(pixels.data, pixels.data + pixels.height * pixels.stride);
}

// The objects drawn one by one in full (no dots) with the preview's fit: the picture the preview
// gave before it drew the smallest objects as dots.
std::vector<uint8_t> DrawnInFull(const CDV_VrimPathPreviewParams& params, uint32_t flags)
{
  CDV_DrawContext context;
  context.Create(200, 200, 1);
  context.FillAll(0xFFFFFFu);
  const CDV_Color black(0.0, 0.0, 0.0);
  context.m_fUserFactor = params.scale;
  context.Save();
  context.Scale(params.scale, params.scale);
  context.Translate(params.translateX, params.translateY);
  context.SetLineWidth(1.0 / params.scale);
  for (CDV_VrimObject* object : params.objects)
    object->Draw(&context, flags, &black, &black);
  context.Restore();
  return Pixels(context);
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
  // How far the preview's picture is from the full drawing: pixels that differ, those that differ
  // by more than 16 levels, the largest difference (of 255).
  const std::vector<uint8_t> now = Pixels(context);
  const std::vector<uint8_t> before = DrawnInFull(params, 0x22205);
  int differing = 0, over16 = 0, largest = 0;
  for (size_t i = 0; i + 3 < std::min(now.size(), before.size()); i += 4) {
    int worst = 0;
    for (size_t k = 0; k < 3; ++k)
      worst = std::max(worst, std::abs(now[i + k] - before[i + k]));
    differing += worst > 0;
    over16 += worst > 16;
    largest = std::max(largest, worst);
  }
  state.counters["differing_pixels"] = differing;
  state.counters["differing_over_16"] = over16;
  state.counters["largest_difference"] = largest;
}
BENCHMARK(BM_DrawPathPreview)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

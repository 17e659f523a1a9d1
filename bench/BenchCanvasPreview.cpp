// Speed of the canvas library window's preview: one frame of an 800 x 600 view (grey field, mat
// with its inch grid, rulers and the canvas at 90 %) over a 12 x 12 inch mat and a garment
// template of 5,000 nodes. Goal: at most 16 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "library/CDV_VrimControlMyCanvasPreview.h"
#include "ui/CDV_ControlScrollView.h"

namespace {

class BenchOwner : public CDV_VrimMyCanvasPreviewOwner
{
public:
  BenchOwner() : m_document(nullptr) { m_document.SetMatSize(12.0, 12.0); }
  CDV_VrimDocument* GetPreviewDocument() override { return &m_document; }
  void OnPreviewDrag(int64_t, int64_t, uint64_t, double, double) override {}

  CDV_VrimDocument m_document;
};

// A garment outline of `nodes` line nodes: a wavy closed loop some 8 x 10 inches, filled.
std::unique_ptr<CDV_VrimObjectCanvas> MakeTemplate(int nodes)
{
  auto canvas = std::make_unique<CDV_VrimObjectCanvas>();
  auto* shape = new CDV_VrimObjectShape();
  CDV_VrimPathList& path = shape->GetOwnPathList();
  const double k = g_dUnitsPerInch;
  for (int i = 0; i < nodes; ++i)
  {
    const double t = 2.0 * M_PI * i / nodes;
    const double r = 1.0 + 0.05 * std::sin(60.0 * t);
    const double x = (6.0 + 4.0 * r * std::cos(t)) * k;
    const double y = (6.0 + 5.0 * r * std::sin(t)) * k;
    if (i == 0)
      path.MoveTo(0, x, y);
    else
      path.LineTo(x, y);
  }
  path.EndSubpath(1);
  shape->SetFillType(1);
  shape->SetFillColor(CDV_Color(0.2, 0.4, 0.8));
  canvas->AddChild(shape);
  return canvas;
}

void BM_CanvasPreviewFrame(benchmark::State& state)
{
  BenchOwner owner;
  CDV_ControlScrollView scroll;
  scroll.SetDetachedVisibleSize(800, 600);
  CDV_VrimControlMyCanvasPreview preview(&owner);
  preview.AttachScrollView(&scroll);
  preview.OnInit();
  auto canvas = MakeTemplate(static_cast<int>(state.range(0)));
  preview.SetCanvas(canvas.get(), false);
  preview.Zoom(kVrimCanvasZoomFitMat, 0.1);
  for (auto _ : state)
  {
    preview.Render(2);
    benchmark::DoNotOptimize(preview.GetSurface());
  }
}
BENCHMARK(BM_CanvasPreviewFrame)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

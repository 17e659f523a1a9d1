// Speed of the mat view: the cold full redraw of 10,000 shapes at 3840 x 2160 drawn in bands by 1,
// 2, 4 and 8 threads beside the bare cairo loop of the same calls (see BM_ColdRedrawBands), and
// on one thread in turn with the bare loop (BM_ColdRedrawOneThread); full redraws of a page of many shapes at three zooms (of the unchanged
// page, after one object moved, after one was added or removed, and after a change that
// rasterises every object), a zoom step, a scroll step (also right after a redraw, and each
// direction alone), the copy of
// a 200 x 200 dirty rectangle and a move-drag step, for a 24 x 24-inch mat at two client sizes. Goals (one core): a full redraw of 10,000 shapes within
// 100 ms; the zoom, scroll, drag and paint steps within 16 ms. Also the Object menu's align left,
// distribute and flip of 10,000 selected objects, each one undo step, and a split of a
// 100,000-node path at two nodes: within 50 ms each. The lasso of 200 points over 10,000 objects
// (press, 200 moves, release) and a distort drag step with 1,000 selected objects: within 16 ms.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "BenchUndoFiles.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/mat/CDV_VrimControlMat.h"
#include "workspace/tools/CDV_VrimToolUI_Arrow.h"
#include "workspace/tools/CDV_VrimToolUI_StarSpiral.h"
#include "workspace/tools/CDV_VrimToolUI_Distort.h"
#include "workspace/tools/CDV_VrimToolUI_Zoom.h"
#include "workspace/tools/CDV_VrimToolUI_Small.h"

namespace {

class BenchPeer : public CDV_VrimMatViewPeer
{
public:
  BenchPeer(int64_t w, int64_t h) : m_w(w), m_h(h) {}
  void Redraw() override {}
  void RedrawRect(const DV_RECT&) override {}
  void SetCursorKind(int32_t, int64_t, int64_t) override {}
  void ShowTextCursor(bool) override {}
  void GetClientSize(int64_t& w, int64_t& h) override { w = m_w, h = m_h; }
  int64_t m_w, m_h;
};

class BenchOwner : public CDV_VrimMatOwner
{
public:
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimControlMatUI* m_pView = nullptr;
  int64_t x = 0, y = 0;
  CDV_VrimDocument* GetDocument() const override { return m_pDocument; }
  void GetMatScrollPosition(int64_t& a, int64_t& b) override { a = x, b = y; }
  void ScrollMatTo(int64_t a, int64_t b) override
  {
    x = a < 0 ? 0 : a, y = b < 0 ? 0 : b;
    if (m_pView)
      m_pView->SetScroll(x, y);
  }
};

CDV_VrimObjectShape* Rect(double x, double y, double w, double h)
{
  CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
  s->GetOwnPathList().AddRectangle(CDV_Box2d{x, y, x + w, y + h});
  s->RecomputeBoundsFromPaths();
  return s;
}

CDV_VrimObjectShape* Path20(double x, double y)
{
  CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = s->GetOwnPathList();
  for (int i = 0; i < 20; ++i) {
    const double px = x + (i % 5) * 4.0, py = y + (i / 5) * 4.0 + (i % 2) * 2.0;
    if (i == 0)
      list.MoveTo(0, px, py);
    else
      list.LineTo(px, py);
  }
  list.EndSubpath(1);
  s->RecomputeBoundsFromPaths();
  return s;
}

// A page of `count` shapes spread over the 24 x 24-inch mat: rectangles, 20-node paths, groups
// of two rectangles and clip groups, in turn; every hundredth one selected.
struct Scene
{
  Scene(int count, int64_t clientW, int64_t clientH) : peer(clientW, clientH)
  {
    InstallSelectionHooks();
    document = std::make_unique<CDV_VrimDocument>(nullptr);
    document->SetMatSize(24, 24);
    document->AddPage(new CDV_VrimPage(document.get()));
    CDV_VrimPage* page = document->GetCurrentPage();
    const int side = count >= 10000 ? 100 : 32;
    const double step = 24.0 * 96 / side;
    for (int i = 0; i < count; ++i) {
      const double x = (i % side) * step, y = (i / side % side) * step;
      CDV_VrimObject* object = nullptr;
      switch (i % 4) {
        case 0: object = Rect(x, y, step * 0.6, step * 0.4); break;
        case 1: object = Path20(x, y); break;
        case 2: {
          auto* group = new CDV_VrimObjectGroup();
          group->AddChild(Rect(x, y, step * 0.3, step * 0.3));
          group->AddChild(Rect(x + step * 0.4, y, step * 0.3, step * 0.3));
          group->RecomputeBoundsRecursive(true);
          object = group;
          break;
        }
        default: {
          auto* group = new CDV_VrimObjectGroup();
          group->AddChild(Rect(x, y, step * 0.6, step * 0.6));
          group->AddChild(Rect(x + step * 0.1, y + step * 0.1, step * 0.3, step * 0.3));
          group->SetClip(1);
          group->RecomputeBoundsRecursive(true);
          object = group;
          break;
        }
      }
      page->GetRoot()->AddChild(object);
      if (i % 100 == 0)
        page->GetSelection()->AddObject(object, false, true);
    }
    owner.m_pDocument = document.get();
    view = std::make_unique<CDV_VrimControlMat>(&owner);
    owner.m_pView = view.get();
    view->SetPeer(&peer);
    view->FitDocument();
    view->SetMatSize(1, 24, 24);
    view->ZoomAt(1.0, 0, 0);
    view->OnScroll();
  }
  void Select(int count)
  {
    CDV_VrimPage* page = document->GetCurrentPage();
    page->GetSelection()->DeselectAll();
    CDV_VrimObject* root = page->GetRoot();
    for (int i = 0; i < count && i < root->GetChildCount(); ++i)
      page->GetSelection()->AddObject(root->GetChild(i * (root->GetChildCount() / count)), false, true);
  }
  BenchPeer peer;
  BenchOwner owner;
  std::unique_ptr<CDV_VrimDocument> document;
  std::unique_ptr<CDV_VrimControlMat> view;
};

void ClientArgs(benchmark::internal::Benchmark* b)
{
  for (int count : {1000, 10000})
    for (int zoom : {50, 100, 400})
      for (int big : {0, 1})
        b->Args({count, zoom, big});
}

int64_t W(int big) { return big ? 3840 : 1280; }
int64_t H(int big) { return big ? 2160 : 800; }

void BM_FullRedraw(benchmark::State& state)
{
  Scene scene(static_cast<int>(state.range(0)), W(state.range(2)), H(state.range(2)));
  scene.view->ZoomAt(state.range(1) / 100.0, 6, 6);
  scene.view->OnScroll();
  for (auto _ : state)
    scene.view->Redraw(0);
}
BENCHMARK(BM_FullRedraw)->Apply(ClientArgs)->Unit(benchmark::kMillisecond);

// A redraw after a change of the page: one object moves back and forth by a tenth of an inch.
void BM_FullRedrawChanged(benchmark::State& state)
{
  Scene scene(static_cast<int>(state.range(0)), W(state.range(2)), H(state.range(2)));
  scene.view->ZoomAt(state.range(1) / 100.0, 6, 6);
  scene.view->OnScroll();
  CDV_VrimObject* moved = scene.document->GetCurrentPage()->GetRoot()->GetChild(0);
  double x = 0, y = 0;
  moved->GetPosition(&x, &y);
  bool away = false;
  for (auto _ : state) {
    away = !away;
    moved->SetPosition(x + (away ? 0.1 : 0.0), y);
    scene.view->Redraw(0);
  }
}
BENCHMARK(BM_FullRedrawChanged)->Apply(ClientArgs)->Unit(benchmark::kMillisecond);

// A full redraw after a change of the page's settings (the guides switched off and on, with no
// guide to show), so that every object is rasterised again.
void BM_FullRedrawEveryObject(benchmark::State& state)
{
  Scene scene(static_cast<int>(state.range(0)), W(state.range(2)), H(state.range(2)));
  scene.view->ZoomAt(state.range(1) / 100.0, 6, 6);
  scene.view->OnScroll();
  CDV_VrimPage* page = scene.document->GetCurrentPage();
  for (auto _ : state) {
    page->SetShowGuides(!page->m_bShowGuides);
    scene.view->Redraw(0);
  }
}
BENCHMARK(BM_FullRedrawEveryObject)->Apply(ClientArgs)->Unit(benchmark::kMillisecond);

// A redraw after an object is added to the page, or removed from it again.
void BM_FullRedrawAddRemove(benchmark::State& state)
{
  Scene scene(static_cast<int>(state.range(0)), W(state.range(2)), H(state.range(2)));
  scene.view->ZoomAt(state.range(1) / 100.0, 6, 6);
  scene.view->OnScroll();
  CDV_VrimObject* root = scene.document->GetCurrentPage()->GetRoot();
  CDV_VrimObject* extra = Rect(6 * 96 + 5.5, 6 * 96 + 3.25, 30, 20);
  bool added = false;
  for (auto _ : state) {
    added = !added;
    if (added)
      root->AddChild(extra);
    else
      root->RemoveChild(extra, false, nullptr);
    scene.view->Redraw(0);
  }
  if (!added)
    delete extra;
}
BENCHMARK(BM_FullRedrawAddRemove)->Apply(ClientArgs)->Unit(benchmark::kMillisecond);

// A zoom step as the wheel makes it (second argument 0): the zoom and the paint that shows the
// last scene scaled to it, the render at the new zoom left to the next paint; with the render
// at the new zoom (1).
void BM_ZoomStep(benchmark::State& state)
{
  const int64_t w = W(state.range(0)), h = H(state.range(0));
  const bool rendered = state.range(1) != 0;
  Scene scene(10000, w, h);
  double zoom = 1.0;
  for (auto _ : state) {
    zoom = zoom == 1.0 ? 1.1 : 1.0;
    scene.view->ZoomAt(zoom, 12, 12);
    if (rendered) {
      scene.view->OnScroll();
      continue;
    }
    int64_t sx = 0, sy = 0;
    scene.view->GetScroll(sx, sy);
    benchmark::DoNotOptimize(scene.view->OnPaint(DV_RECT{sx, sy, sx + w, sy + h}));
    state.PauseTiming();
    scene.view->OnScroll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZoomStep)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// A scroll step; with the second argument, the first step after a redraw (which may follow any
// change of the page), when the strips' index of the top-level objects is made again.
void BM_ScrollStep(benchmark::State& state)
{
  Scene scene(10000, W(state.range(0)), H(state.range(0)));
  const bool afterRedraw = state.range(1) != 0;
  int64_t x = 0, y = 0;
  scene.owner.GetMatScrollPosition(x, y);
  int direction = 1;
  for (auto _ : state) {
    if (afterRedraw) {
      state.PauseTiming();
      scene.view->Redraw(0);
      state.ResumeTiming();
    }
    direction = -direction;
    scene.owner.ScrollMatTo(x + direction * 20, y + direction * 20);
    scene.view->OnScroll();
  }
}
BENCHMARK(BM_ScrollStep)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A scroll step in one direction (second argument 1: 20 pixels right and down, -1: left and
// up), timed alone; the step back between two timed steps is left out. The counter goal_ratio is
// the mean step over 16 ms.
void BM_ScrollStepOneWay(benchmark::State& state)
{
  Scene scene(10000, W(state.range(0)), H(state.range(0)));
  const int64_t step = 20 * state.range(1);
  int64_t x = 0, y = 0;
  scene.owner.ScrollMatTo(40, 40);
  scene.view->OnScroll();
  scene.owner.GetMatScrollPosition(x, y);
  int64_t sx = 0, sy = 0;
  double ms = 0;
  for (auto _ : state)
  {
    const auto start = std::chrono::steady_clock::now();
    scene.owner.ScrollMatTo(x + step, y + step);
    scene.view->OnScroll();
    ms += MillisecondsSince(start);
    state.PauseTiming();
    scene.view->GetScroll(sx, sy);
    scene.owner.ScrollMatTo(x, y);
    scene.view->OnScroll();
    state.ResumeTiming();
  }
  state.counters["goal_ratio"] = ms / static_cast<double>(state.iterations()) / 16.0;
  state.counters["moved_x"] = static_cast<double>(sx - x);
  state.counters["moved_y"] = static_cast<double>(sy - y);
}
BENCHMARK(BM_ScrollStepOneWay)->Args({0, 1})->Args({0, -1})->Args({1, 1})->Args({1, -1})->Unit(benchmark::kMillisecond);

void BM_Paint200(benchmark::State& state)
{
  Scene scene(1000, W(state.range(0)), H(state.range(0)));
  CDV_DrawContext window;
  window.Create(W(state.range(0)), H(state.range(0)), 2);
  int64_t sx = 0, sy = 0;
  scene.view->GetScroll(sx, sy);
  CDV_DrawContext& screen = scene.view->GetBuffer(kDV_MatBufferScreen);
  for (auto _ : state) {
    const DV_MATPAINTCOPY copy = scene.view->OnPaint(DV_RECT{sx + 300, sy + 200, sx + 500, sy + 400});
    screen.BlitTo(window, copy.dstX - sx, copy.dstY - sy, copy.srcX, copy.srcY, copy.width, copy.height);
    window.Flush();
  }
}
BENCHMARK(BM_Paint200)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Move-drag steps of the selection, each `step` inches further along the diagonal.
void DragSteps(benchmark::State& state, Scene& scene, double step)
{
  scene.view->BeginDrag();
  double left = 0, top = 0;
  scene.document->GetCurrentPage()->GetSelection()->GetPosition(left, top);
  double offset = 0;
  for (auto _ : state) {
    offset = offset > 1 ? 0 : offset + step;
    scene.view->DragMoveSelection(3, left + offset, top + offset);
  }
  scene.view->EndDrag();
}

void BM_DragStep(benchmark::State& state)
{
  Scene scene(10000, W(state.range(1)), H(state.range(1)));
  scene.Select(static_cast<int>(state.range(0)));
  DragSteps(state, scene, 0.05);
}
BENCHMARK(BM_DragStep)->Args({1, 0})->Args({100, 0})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

// The select tool's hover over 10,000 objects: the pointer stays on one object, so each step is
// the hit test without a change of the highlight.
void BM_HoverHitTest(benchmark::State& state)
{
  Scene scene(10000, 1280, 800);
  scene.document->GetCurrentPage()->GetSelection()->DeselectAll();
  CDV_VrimToolUI* tool = scene.view->GetTool(0);
  // The middle of the mat, inside one of the shapes.
  double px = 0, py = 0;
  scene.view->DocumentToView(px, py, 12.05, 12.05);
  int flip = 0;
  for (auto _ : state) {
    flip ^= 1;
    const double x = px + flip, y = py + flip;
    tool->OnMouseMove(static_cast<int64_t>(x), static_cast<int64_t>(y), 0, x, y);
  }
}
BENCHMARK(BM_HoverHitTest)->Unit(benchmark::kMillisecond);

// The snap lines of 10,000 objects rebuilt at a drag start (collected, then sorted once).
void BM_SnapIndexRebuild(benchmark::State& state)
{
  ApplicationSettings().SetBool("snap_obj", true);
  Scene scene(10000, 1280, 800);
  scene.Select(100);
  for (auto _ : state)
    scene.view->RebuildSnapIndex(true);
  ApplicationSettings().SetBool("snap_obj", false);
}
BENCHMARK(BM_SnapIndexRebuild)->Unit(benchmark::kMillisecond);

// A move-drag step of the selection with snapping to the other objects on.
void BM_SnappedDragStep(benchmark::State& state)
{
  ApplicationSettings().SetBool("snap_obj", true);
  Scene scene(10000, 1280, 800);
  scene.Select(static_cast<int>(state.range(0)));
  scene.view->RebuildSnapIndex(true);
  DragSteps(state, scene, 0.013);
  ApplicationSettings().SetBool("snap_obj", false);
}
BENCHMARK(BM_SnappedDragStep)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// ---- the Object and Path menu commands through the workspace

// A workspace whose one document has a page of `count` selected rectangles of 0.2 inch in rows
// of 100, each step recorded in a real undo file (in a private cache folder).
struct CommandScene
{
  explicit CommandScene(int count)
  {
    vrimbench::UseRealUndoFiles();
    document = new CDV_VrimDocument(workspace.GetDataList());
    document->AddPage(new CDV_VrimPage(document));
    workspace.GetDataList()->AddDocument(document, 0);
    page = document->GetCurrentPage();
    const double k = GetUnitsPerInch();
    for (int i = 0; i < count; ++i) {
      CDV_VrimObjectShape* shape = Rect(((i % 100) * 0.23 + (i / 100) * 0.01) * k, (i / 100) * 0.23 * k, 0.2 * k, 0.2 * k);
      page->GetRoot()->AddChild(shape);
      page->GetSelection()->AddObject(shape, false, false);
    }
  }
  CDV_VrimWorkspaceUI workspace;
  CDV_VrimDocument* document = nullptr;
  CDV_VrimPage* page = nullptr;
};

// Runs the command on a fresh page each time; the steps it recorded are counted.
void RunCommand(benchmark::State& state, const std::function<void(CDV_VrimWorkspaceUI&)>& command)
{
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<CommandScene>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    command(scene->workspace);
    state.PauseTiming();
    steps += scene->document->m_pUndoManager->GetCount();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["steps_per_run"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}

void BM_AlignLeft(benchmark::State& state)
{
  RunCommand(state, [](CDV_VrimWorkspaceUI& w) { w.OnAlignLeft(); });
}
BENCHMARK(BM_AlignLeft)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DistributeLeft(benchmark::State& state)
{
  RunCommand(state, [](CDV_VrimWorkspaceUI& w) {
    w.OnDistributeInSelection();
    w.OnDistributeLeft();
  });
}
BENCHMARK(BM_DistributeLeft)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FlipHorizontal(benchmark::State& state)
{
  RunCommand(state, [](CDV_VrimWorkspaceUI& w) { w.OnFlipHorizontal(); });
}
BENCHMARK(BM_FlipHorizontal)->Arg(10000)->Unit(benchmark::kMillisecond);

// One open path of `count` nodes with two selected nodes at a third and two thirds: Split Paths
// makes three pieces of it.
void BM_SplitPath(benchmark::State& state)
{
  const int64_t nodes = state.range(0);
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<CommandScene>(0);
    CDV_VrimObjectShape* path = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = path->GetOwnPathList();
    for (int64_t i = 0; i < nodes; ++i) {
      const double x = static_cast<double>(i % 1000) * 0.5, y = static_cast<double>(i / 1000) * 0.5 + (i % 2);
      if (i == 0)
        list.MoveTo(0, x, y);
      else
        list.LineTo(x, y);
    }
    list.EndSubpath(0);
    CDV_VrimSubpath* subpath = list.GetSubpath(0);
    subpath->m_vecPoints[static_cast<size_t>(nodes / 3)]->m_bSelected = 1;
    subpath->m_vecPoints[static_cast<size_t>(2 * nodes / 3)]->m_bSelected = 1;
    path->RecomputeBoundsFromPaths();
    scene->page->GetRoot()->AddChild(path);
    scene->page->GetSelection()->AddObject(path, false, false);
    state.ResumeTiming();
    scene->workspace.OnSplitPaths();
    state.PauseTiming();
    steps += scene->document->m_pUndoManager->GetCount();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["steps_per_run"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SplitPath)->Arg(100000)->Unit(benchmark::kMillisecond);

// The spiral tool: one drag step (the points of a 20-turn spiral of divergence 0.1 dragged to
// 10 inches, laid into the preview's path) and the commit's fit of them. Goal: 16 ms each.
void BM_SpiralDragStep(benchmark::State& state)
{
  SDV_SpiralSettings spiral;
  spiral.turns = 20.0;
  spiral.divergence = 0.1;
  std::vector<CDV_Point> points;
  int64_t computed = 0;
  for (auto _ : state) {
    computed = BuildSpiralPoints(spiral, CDV_Point(1, 1), CDV_Point(11, 1), points);
    CDV_VrimPathList paths;
    for (const CDV_Point& p : points)
      paths.LineTo(p.x, p.y);
    paths.EndSubpath(0);
    benchmark::DoNotOptimize(paths.GetSubpathCount());
  }
  state.counters["points"] = static_cast<double>(computed);
}
BENCHMARK(BM_SpiralDragStep)->Unit(benchmark::kMillisecond);

void BM_SpiralCommitFit(benchmark::State& state)
{
  SDV_SpiralSettings spiral;
  spiral.turns = 20.0;
  spiral.divergence = 0.1;
  std::vector<CDV_Point> points;
  BuildSpiralPoints(spiral, CDV_Point(1, 1), CDV_Point(11, 1), points);
  int64_t nodes = 0;
  for (auto _ : state) {
    CDV_VrimPathList paths;
    AddFittedSpiral(paths, points);
    nodes = paths.GetNodeCount();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_SpiralCommitFit)->Unit(benchmark::kMillisecond);
// The pointer on the mat view at a design point (inches): 0 press, 1 move, 2 release.
void PointerAt(CDV_VrimControlMatUI& view, int what, double x, double y)
{
  double px = 0, py = 0;
  view.DocumentToView(px, py, x, y);
  const int64_t ix = static_cast<int64_t>(px), iy = static_cast<int64_t>(py);
  if (what == 0)
    view.OnMouseDown(ix, iy, 0);
  else if (what == 1)
    view.OnMouseMove(ix, iy, 0);
  else
    view.OnMouseUp(ix, iy, 0);
}

// A whole lasso of 200 points (a circle of 3 inches' radius) over a page of 10,000 objects:
// the press, the moves that draw the loop, and the release that selects what it holds.
void BM_Lasso200(benchmark::State& state)
{
  Scene scene(10000, 1280, 800);
  scene.view->ReplaceTool(kDV_ToolSelectLasso, std::make_unique<CDV_VrimToolUI_SelectLasso>(scene.view.get()));
  scene.view->SetTool(kDV_ToolSelectLasso, true);
  const double cx = 5, cy = 4, radius = 3;
  int64_t selected = 0;
  for (auto _ : state) {
    PointerAt(*scene.view, 0, cx + radius, cy);
    for (int i = 1; i <= 200; ++i) {
      const double a = 2 * 3.141592653589793 * i / 200;
      PointerAt(*scene.view, 1, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    PointerAt(*scene.view, 2, cx + radius, cy);
    selected = static_cast<int64_t>(scene.document->GetCurrentPage()->GetSelection()->GetObjects().size());
  }
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_Lasso200)->Unit(benchmark::kMillisecond);

int64_t CountObjects(CDV_VrimObject* container)
{
  int64_t count = 0;
  for (int64_t i = 0; i < container->GetChildCount(); ++i)
    count += 1 + CountObjects(container->GetChild(i));
  return count;
}

// One knife cut across a page of 10,000 objects: the press, the drag across the mat and the
// release that cuts what the line crosses (a fresh page for every cut). Goal: 16 ms.
void BM_KnifeCut(benchmark::State& state)
{
  int64_t pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(10000, 1280, 800);
    scene->view->ReplaceTool(kDV_ToolCut, std::make_unique<CDV_VrimToolUI_Cut>(scene->view.get()));
    scene->view->SetTool(kDV_ToolCut, true);
    state.ResumeTiming();
    PointerAt(*scene->view, 0, 0.2, 3.87);
    PointerAt(*scene->view, 1, 6.0, 3.87);
    PointerAt(*scene->view, 1, 12.5, 3.87);
    PointerAt(*scene->view, 2, 12.5, 3.87);
    state.PauseTiming();
    pieces = CountObjects(scene->document->GetCurrentPage()->GetRoot());
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(pieces);
}
BENCHMARK(BM_KnifeCut)->Unit(benchmark::kMillisecond)->Iterations(5);

// One step of a corner drag of the distort tool with 1,000 of the page's 10,000 objects selected:
// the projective map applied to every selected path and the preview drawn.
void BM_DistortDragStep(benchmark::State& state)
{
  Scene scene(10000, 1280, 800);
  scene.Select(static_cast<int>(state.range(0)));
  auto made = std::make_unique<CDV_VrimToolUI_Distort>(scene.view.get());
  CDV_VrimToolUI_Distort* tool = made.get();
  scene.view->ReplaceTool(kDV_ToolDistort, std::move(made));
  scene.view->SetTool(kDV_ToolDistort, true);
  double corners[4][2];
  if (!tool->GetDistortCorners(corners)) {
    state.SkipWithError("no envelope");
    return;
  }
  const double x = corners[2][0], y = corners[2][1];
  PointerAt(*scene.view, 1, x, y);
  PointerAt(*scene.view, 0, x, y);
  int step = 0;
  for (auto _ : state) {
    const double d = 0.05 * (1 + step++ % 8);
    PointerAt(*scene.view, 1, x + d, y + d / 2);
  }
  PointerAt(*scene.view, 2, x, y);
  tool->EndEdit();
}
BENCHMARK(BM_DistortDragStep)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- the cold full redraw in bands on several threads

// The view transform of the scene as the view sets it, read back from a scratch context.
cairo_matrix_t ViewMatrix(CDV_VrimControlMatUI& view)
{
  CDV_DrawContext scratch;
  scratch.Create(1, 1, 2);
  view.ApplyViewTransform(scratch);
  cairo_matrix_t matrix;
  cairo_get_matrix(scratch.GetCairo(), &matrix);
  return matrix;
}

// The cairo calls a render of the bench page makes, recorded once from the objects the view
// draws, so that a bare loop can make them again without the view, the objects or the drawing
// context in between.
struct BareOp
{
  enum Kind { kShape, kClipPath, kEndClip } kind = kShape;
  std::vector<double> points;       // x, y per anchor; each subpath starts a new move
  std::vector<size_t> starts;       // the first point of each subpath
  std::vector<bool> closed;
  double fill[4] = {0, 0, 0, 0}, stroke[4] = {0, 0, 0, 0};
  bool filled = false, outlined = false;
  int fillRule = 0, cap = 0, join = 0;
  double width = 1, miter = 10;
};

void RecordBarePath(CDV_VrimObject* object, BareOp& op)
{
  const CDV_VrimPathList* list = object->GetPathList(4);
  for (const CDV_VrimSubpath* s : list->m_vecSubpaths) {
    op.starts.push_back(op.points.size() / 2);
    op.closed.push_back(s->m_bClosed);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
      op.points.insert(op.points.end(), {p->m_dX, p->m_dY});
  }
}

void RecordBare(CDV_VrimObject* object, std::vector<BareOp>& ops)
{
  if (!object->IsVisible())
    return;
  const int64_t count = object->GetChildCount();
  if (count > 0) {
    int clip = 0;
    object->GetClip(clip);
    if (clip == 1) {
      BareOp path;
      path.kind = BareOp::kClipPath;
      RecordBarePath(object->GetChild(count - 1), path);
      ops.push_back(path);
      for (int64_t i = 0; i + 1 < count; ++i)
        RecordBare(object->GetChild(i), ops);
      BareOp end;
      end.kind = BareOp::kEndClip;
      ops.push_back(end);
    } else {
      for (int64_t i = 0; i < count; ++i)
        RecordBare(object->GetChild(i), ops);
    }
    return;
  }
  BareOp op;
  RecordBarePath(object, op);
  CDV_Color outline;
  object->GetStrokeColor(outline);
  const CDV_Color& fill = object->m_clrFill.Get();
  op.filled = object->m_nFillType != 0;
  op.outlined = object->m_nStrokeType != 0;
  // The view draws the page's fills dimmed (kVrimDrawDimmed): at their opacity times the dim
  // factor, which cairo blends; an opaque fill would take cairo's cheaper solid path.
  op.fill[0] = fill.fRed, op.fill[1] = fill.fGreen, op.fill[2] = fill.fBlue, op.fill[3] = object->m_dFillAlpha * g_dDimAlpha;
  op.stroke[0] = outline.fRed, op.stroke[1] = outline.fGreen, op.stroke[2] = outline.fBlue;
  op.stroke[3] = object->m_dStrokeAlpha;
  op.fillRule = object->m_nFillRule;
  op.cap = object->m_nStrokeCap, op.join = object->m_nStrokeJoin;
  op.width = object->m_dStrokeWidth, op.miter = object->m_dStrokeMiter;
  ops.push_back(op);
}

void BarePath(cairo_t* cr, const BareOp& op)
{
  for (size_t s = 0; s < op.starts.size(); ++s) {
    const size_t first = op.starts[s], end = s + 1 < op.starts.size() ? op.starts[s + 1] : op.points.size() / 2;
    for (size_t i = first; i < end; ++i)
      (i == first ? cairo_move_to : cairo_line_to)(cr, op.points[2 * i], op.points[2 * i + 1]);
    if (op.closed[s])
      cairo_close_path(cr);
  }
}

// The bare loop: the mat layer copied, then every drawn object's path filled and outlined.
void BareRender(cairo_t* cr, cairo_surface_t* mat, const cairo_matrix_t& view, const std::vector<BareOp>& ops)
{
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, mat, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_set_matrix(cr, &view);
  for (const BareOp& op : ops) {
    if (op.kind == BareOp::kClipPath) {
      BarePath(cr, op);
      cairo_save(cr);
      cairo_clip(cr);
      continue;
    }
    if (op.kind == BareOp::kEndClip) {
      cairo_restore(cr);
      continue;
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    BarePath(cr, op);
    if (op.filled) {
      cairo_set_fill_rule(cr, op.fillRule == 0 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      cairo_set_source_rgba(cr, op.fill[0], op.fill[1], op.fill[2], op.fill[3]);
      if (op.outlined)
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (op.outlined) {
      cairo_set_line_cap(cr, static_cast<cairo_line_cap_t>(op.cap));
      cairo_set_line_join(cr, static_cast<cairo_line_join_t>(op.join));
      cairo_set_miter_limit(cr, op.miter);
      cairo_set_line_width(cr, op.width);
      cairo_set_source_rgba(cr, op.stroke[0], op.stroke[1], op.stroke[2], op.stroke[3]);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// The pixels of a 32-bit image (rows `stride` bytes apart) that differ (colour bits) from a copy
// taken before.
int64_t DifferingPixels(const unsigned char* data, int64_t width, int64_t height, int64_t stride,
                        const std::vector<uint32_t>& reference)
{
  if (!data || reference.size() != static_cast<size_t>(width * height))
    return -1;
  int64_t differing = 0;
  for (int64_t y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int64_t x = 0; x < width; ++x)
      differing += ((row[x] ^ reference[static_cast<size_t>(y * width + x)]) & 0xFFFFFFu) != 0;
  }
  return differing;
}

int64_t DifferingPixels(CDV_DrawContext& scene, const std::vector<uint32_t>& reference)
{
  DV_SURFACEPIXELS pixels;
  if (!scene.GetSurfacePixels(pixels))
    return -1;
  return DifferingPixels(pixels.data, pixels.width, pixels.height, pixels.stride, reference);
}

int64_t DifferingPixels(cairo_surface_t* image, const std::vector<uint32_t>& reference)
{
  cairo_surface_flush(image);
  return DifferingPixels(cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
                         cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image), reference);
}

std::vector<uint32_t> CopyPixels(CDV_DrawContext& scene)
{
  DV_SURFACEPIXELS pixels;
  std::vector<uint32_t> copy;
  if (!scene.GetSurfacePixels(pixels))
    return copy;
  copy.resize(static_cast<size_t>(pixels.width * pixels.height));
  for (int64_t y = 0; y < pixels.height; ++y)
    std::memcpy(copy.data() + y * pixels.width, pixels.data + y * pixels.stride, static_cast<size_t>(pixels.width) * 4);
  return copy;
}

// The bare loop over the objects a scene's view draws, into a surface of the scene buffer's
// size and format.
struct BareLoop
{
  explicit BareLoop(Scene& scene)
  {
    uint64_t stamp = 0;
    std::vector<SDV_MatSceneItem> items;
    scene.view->ComputeSceneStamp(stamp, items);
    // The items follow the page's top-level objects in order.
    CDV_VrimObject* root = scene.document->GetCurrentPage()->GetRoot();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].drawn)
        RecordBare(root->GetChild(static_cast<int64_t>(i)), ops);
    view = ViewMatrix(*scene.view);
    CDV_DrawContext& sceneBuffer = scene.view->GetBuffer(kDV_MatBufferScene);
    target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(sceneBuffer.GetWidth()),
                                        static_cast<int>(sceneBuffer.GetHeight()));
    cr = cairo_create(target);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    mat = scene.view->GetBuffer(kDV_MatBufferMat).GetSurface();
  }
  ~BareLoop()
  {
    cairo_destroy(cr);
    cairo_surface_destroy(target);
  }
  void Render()
  {
    BareRender(cr, mat, view, ops);
    cairo_surface_flush(target);
  }
  std::vector<BareOp> ops;
  cairo_matrix_t view;
  cairo_surface_t* target = nullptr;
  cairo_t* cr = nullptr;
  cairo_surface_t* mat = nullptr;
};

// The cold full redraw of 10,000 shapes at 3840 x 2160 (every object rasterised again after a
// change of the page's settings) by 1, 2, 4 and 8 threads, at zoom 0.5 and 1 (first argument,
// percent), with the bare loop of the same cairo calls beside it (workers 0). Goals: at most
// 100 ms with 4 threads; with 1 thread at most 1.3 x the bare loop. The counter
// differing_pixels compares the picture with the one drawn by one thread (for the bare loop
// too, which shows that it makes the view's calls): it must be 0.
void BM_ColdRedrawBands(benchmark::State& state)
{
  Scene scene(10000, 3840, 2160);
  scene.view->ZoomAt(state.range(0) / 100.0, 6, 6);
  scene.view->OnScroll();
  const int workers = static_cast<int>(state.range(1));
  CDV_VrimPage* page = scene.document->GetCurrentPage();
  CDV_DrawContext& sceneBuffer = scene.view->GetBuffer(kDV_MatBufferScene);
  // The one-thread picture first.
  scene.view->SetSceneBandWorkers(1);
  page->SetShowGuides(!page->m_bShowGuides);
  scene.view->Redraw(0);
  const std::vector<uint32_t> reference = CopyPixels(sceneBuffer);
  if (workers == 0) {
    BareLoop bare(scene);
    for (auto _ : state)
      bare.Render();
    state.counters["objects"] = static_cast<double>(bare.ops.size());
    // The loop makes the view's calls: its picture is the view's, pixel for pixel.
    state.counters["differing_pixels"] = static_cast<double>(DifferingPixels(bare.target, reference));
    return;
  }
  scene.view->SetSceneBandWorkers(workers);
  const int64_t bandedBefore = scene.view->GetBandedRenderCount();
  for (auto _ : state) {
    page->SetShowGuides(!page->m_bShowGuides);
    scene.view->Redraw(0);
  }
  state.counters["differing_pixels"] = static_cast<double>(DifferingPixels(sceneBuffer, reference));
  state.counters["threads"] = scene.view->GetSceneBandWorkers();
  state.counters["banded"] = static_cast<double>(scene.view->GetBandedRenderCount() - bandedBefore);
}
BENCHMARK(BM_ColdRedrawBands)
    ->ArgsProduct({{50, 100}, {0, 1, 2, 4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The scene stamp a redraw computes before it decides what to render: 10,000 shapes at 3840 x
// 2160, zoom 0.5, all of them drawn (the cold redraw's serial work beside the rasteriser).
void BM_SceneStamp(benchmark::State& state)
{
  Scene scene(10000, 3840, 2160);
  scene.view->ZoomAt(0.5, 6, 6);
  scene.view->OnScroll();
  scene.view->Redraw(0);
  std::vector<SDV_MatSceneItem> items;
  for (auto _ : state) {
    uint64_t stamp = 0;
    scene.view->ComputeSceneStamp(stamp, items);
    benchmark::DoNotOptimize(stamp);
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_SceneStamp)->Unit(benchmark::kMillisecond);

// Where drawing in bands starts to pay: the cold full redraw at 3840 x 2160, zoom 1, of pages of
// 20 to 1,000 shapes (spread over the mat as above) by 1 thread and by 4, with no lower limit.
void BM_ColdRedrawBandsSmall(benchmark::State& state)
{
  Scene scene(static_cast<int>(state.range(0)), 3840, 2160);
  scene.view->ZoomAt(1.0, 6, 6);
  scene.view->OnScroll();
  scene.view->SetSceneBandWorkers(static_cast<int>(state.range(1)), 0);
  CDV_VrimPage* page = scene.document->GetCurrentPage();
  for (auto _ : state) {
    page->SetShowGuides(!page->m_bShowGuides);
    scene.view->Redraw(0);
  }
}
BENCHMARK(BM_ColdRedrawBandsSmall)
    ->ArgsProduct({{20, 50, 100, 200, 500, 1000}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

double Median(std::vector<double> values)
{
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The one-thread cold full redraw and the bare loop in turn, each iteration one of each, so that
// a busy machine slows both alike (zoom 0.5 and 1, percent). Counters (medians of the
// iterations, ms): bare, redraw, ratio (the goal: at most 1.3), and the redraw's parts measured
// in the same iterations: the scene stamp, the render of the scene buffer and the composition
// of the screen (the scene's copy, the selection frame and the rulers).
void BM_ColdRedrawOneThread(benchmark::State& state)
{
  Scene scene(10000, 3840, 2160);
  scene.view->ZoomAt(state.range(0) / 100.0, 6, 6);
  scene.view->OnScroll();
  scene.view->SetSceneBandWorkers(1);
  CDV_VrimPage* page = scene.document->GetCurrentPage();
  CDV_DrawContext& sceneBuffer = scene.view->GetBuffer(kDV_MatBufferScene);
  page->SetShowGuides(!page->m_bShowGuides);
  scene.view->Redraw(0);
  BareLoop bare(scene);
  const int64_t bandedBefore = scene.view->GetBandedRenderCount();
  std::vector<double> bareMs, redrawMs, ratios, stampMs, renderMs, composeMs;
  uint64_t stamp = 0;
  std::vector<SDV_MatSceneItem> items;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bare.Render();
    bareMs.push_back(MillisecondsSince(start));
    page->SetShowGuides(!page->m_bShowGuides);
    start = std::chrono::steady_clock::now();
    scene.view->Redraw(0);
    redrawMs.push_back(MillisecondsSince(start));
    ratios.push_back(redrawMs.back() / bareMs.back());
    // The same redraw once more, part by part.
    page->SetShowGuides(!page->m_bShowGuides);
    start = std::chrono::steady_clock::now();
    scene.view->ComputeSceneStamp(stamp, items);
    stampMs.push_back(MillisecondsSince(start));
    start = std::chrono::steady_clock::now();
    scene.view->RenderSceneContent(sceneBuffer, 255);
    renderMs.push_back(MillisecondsSince(start));
    start = std::chrono::steady_clock::now();
    scene.view->ComposeFromScene(0);
    composeMs.push_back(MillisecondsSince(start));
  }
  state.counters["bare"] = Median(bareMs);
  state.counters["redraw"] = Median(redrawMs);
  state.counters["ratio"] = Median(ratios);
  state.counters["stamp"] = Median(stampMs);
  state.counters["render"] = Median(renderMs);
  state.counters["compose"] = Median(composeMs);
  state.counters["banded"] = static_cast<double>(scene.view->GetBandedRenderCount() - bandedBefore);
}
BENCHMARK(BM_ColdRedrawOneThread)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

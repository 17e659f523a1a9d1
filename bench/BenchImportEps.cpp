// EPS import of a seeded drawing of N paths, the drawing of the SVG import case (half star
// polygons of 3 to 12 points, half closed loops of 3 to 8 cubics, radius 4 to 15 mm, filled with
// a 0.25 stroke; 10 of every 100 under a saved transform and 2 % turned on their own; the page
// 20·sqrt(N) mm a side) written through cairo's PostScript surface in EPS mode (its procset,
// curves, fill and stroke of each path), piece by piece into one file; also with the whole
// drawing under one page-wide clip, and with a picture of its own transparency over every 100th
// path (a masked image, ImageType 3, as cairo writes it: its mask's rows between the picture's
// in the program after the operator). The file is imported and every object's bounds read.
#include <benchmark/benchmark.h>
#include <cairo-ps.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "BenchImportLoop.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "support/BenchSupport.h"

namespace {

// Paths [first, last) of the seeded drawing of the SVG import case (same seed and shapes, the
// generator carried from piece to piece) painted in millimetres scaled to points.
void DrawSeededPaths(cairo_t* cr, std::mt19937& random, int first, int last, double side, cairo_surface_t* picture)
{
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double points = 72.0 / 25.4;
  cairo_scale(cr, points, points);
  cairo_set_line_width(cr, 0.25);
  for (int i = first; i < last; ++i)
  {
    const bool grouped = i % 100 < 10;
    if (grouped && i % 100 == 0)
    {
      cairo_save(cr);
      cairo_translate(cr, 1.5, -2);
      cairo_rotate(cr, 3 * 3.141592653589793 / 180);
    }
    const double cx = unit(random) * side, cy = unit(random) * side;
    const double r = 4 + unit(random) * 11;
    const bool turned = unit(random) < 0.02;
    if (turned)
    {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, 17 * 3.141592653589793 / 180);
      cairo_translate(cr, -cx, -cy);
    }
    EmitSeededOutline(random, unit, i % 2 == 0, cx, cy, r, [&](char kind, const double* q) {
      if (kind == 'C')
        cairo_curve_to(cr, q[0], q[1], q[2], q[3], q[4], q[5]);
      else
        (kind == 'M' ? cairo_move_to : cairo_line_to)(cr, q[0], q[1]);
    });
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0x33 / 255.0, 0xAA / 255.0, 0x77 / 255.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    if (picture && i % 100 == 50)
    {
      cairo_save(cr);
      cairo_translate(cr, cx - r, cy - r);
      cairo_scale(cr, 2 * r / 24.0, 2 * r / 24.0);
      cairo_set_source_surface(cr, picture, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    if (turned)
      cairo_restore(cr);
    if (grouped && i % 100 == 9)
      cairo_restore(cr);
  }
}

// A picture of 24 by 24 pixels, opaque in a disc and clear around it.
cairo_surface_t* MaskedPicture()
{
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 24, 24);
  cairo_t* pc = cairo_create(picture);
  cairo_set_antialias(pc, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(pc, 0.9, 0.4, 0.1);
  cairo_arc(pc, 12, 12, 10, 0, 2 * 3.141592653589793);
  cairo_fill(pc);
  cairo_destroy(pc);
  return picture;
}

// One piece of the drawing as cairo's EPS text; empty when cairo fails.
std::string CairoEpsPiece(std::mt19937& random, int first, int last, double side, const std::string& scratch,
                          cairo_surface_t* picture)
{
  const double points = 72.0 / 25.4;
  cairo_surface_t* surface = cairo_ps_surface_create(scratch.c_str(), side * points, side * points);
  cairo_ps_surface_set_eps(surface, 1);
  cairo_t* cr = cairo_create(surface);
  DrawSeededPaths(cr, random, first, last, side, picture);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  std::ifstream in(scratch, std::ios::binary);
  return ok ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

// The seeded drawing of n paths (the page 20·sqrt(n) mm a side) as one EPS file of cairo's
// PostScript surface in EPS mode: its header, procset and page set-up, the page bodies of
// pieces of 200 paths one after another, and its trailer; the bounding box is the union of the
// pieces'. (cairo's PostScript surface takes time growing with the square of the operations
// on a page, hours for 100,000 paths in one go; each piece's body is balanced on its own.)
// With `clipped` the bodies are drawn inside one clip of the bounding box, as files whose
// artwork sits under a page-wide clip have it.
bool WriteEpsThroughCairo(int n, const std::string& path, bool clipped = false, bool pictures = false)
{
  constexpr int kPiece = 200;  // a multiple of the 100 paths of a saved-transform block
  std::mt19937 random(1234);
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  const std::string scratch = path + ".piece";
  std::string head, bodies;
  double box[4] = {1e300, 1e300, -1e300, -1e300};
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(pictures ? MaskedPicture() : nullptr,
                                                                             &cairo_surface_destroy);
  for (int first = 0; first < n; first += kPiece)
  {
    const std::string piece = CairoEpsPiece(random, first, std::min(n, first + kPiece), side, scratch, picture.get());
    const size_t setup = piece.find("%%EndPageSetup\n");
    const size_t end = piece.rfind("showpage\n");
    const size_t at = piece.find("%%BoundingBox:");
    double b[4];
    if (setup == std::string::npos || end == std::string::npos || end < setup || at == std::string::npos ||
        std::sscanf(piece.c_str() + at, "%%%%BoundingBox: %lf %lf %lf %lf", &b[0], &b[1], &b[2], &b[3]) != 4)
      return false;
    for (int k = 0; k < 2; ++k)
    {
      box[k] = std::min(box[k], b[k]);
      box[k + 2] = std::max(box[k + 2], b[k + 2]);
    }
    if (head.empty())
      head = piece.substr(0, setup + 15);
    bodies.append(piece, setup + 15, end - setup - 15);
  }
  std::remove(scratch.c_str());
  // Both box comments of the header take the union.
  char union_box[96];
  std::snprintf(union_box, sizeof union_box, "%.0f %.0f %.0f %.0f\n", box[0], box[1], box[2], box[3]);
  std::string out;
  size_t from = 0;
  for (size_t at = head.find("BoundingBox: "); at != std::string::npos; at = head.find("BoundingBox: ", from))
  {
    out.append(head, from, at + 13 - from);
    out += union_box;
    from = head.find('\n', at) + 1;
  }
  out.append(head, from, std::string::npos);
  if (clipped)
  {
    char clip[160];
    std::snprintf(clip, sizeof clip, "%.0f %.0f m %.0f %.0f l %.0f %.0f l %.0f %.0f l h W n\n", box[0], box[1], box[2],
                  box[1], box[2], box[3], box[0], box[3]);
    out += clip;
  }
  out += bodies;
  out += "showpage\n%%Trailer\nend\n%%EOF\n";
  std::ofstream file(path, std::ios::binary);
  file << out;
  return static_cast<bool>(file);
}

// The scratch file of a drawing.
std::string EpsScratchPath(int n, bool clipped, bool pictures)
{
  return vrimbench::ScratchFolder() + "/paths" + std::to_string(n) + (clipped ? "clipped" : "") +
         (pictures ? "pictures" : "") + ".eps";
}

// The import of the drawing of state.range(0) paths, the whole drawing under one clip when
// state.range(1) is 1, with masked pictures when state.range(2) is 1.
void BM_ImportEpsFile(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const bool clipped = state.range(1) != 0;
  const bool pictures = state.range(2) != 0;
  const std::string path = EpsScratchPath(n, clipped, pictures);
  if (!WriteEpsThroughCairo(n, path, clipped, pictures))
  {
    state.SkipWithError("cairo could not write the EPS file");
    return;
  }
  vrimbench::AllocationProbe probe;
  int64_t objects = 0;
  for (auto _ : state)
  {
    CDV_VrimObjectImporterPs importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
    objects = result ? result->GetChildCount() : -1;
    benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
  }
  state.counters["objects"] = static_cast<double>(objects);
  probe.Report(state);
}
BENCHMARK(BM_ImportEpsFile)
    ->ArgsProduct({{10000, 100000}, {0, 1}, {0, 1}})
    ->ArgNames({"paths", "clipped", "pictures"})
    ->Unit(benchmark::kMillisecond);

// The growth of the import from 10,000 to 100,000 paths (the whole drawing under one clip when
// state.range(0) is 1, with masked pictures when state.range(1) is 1): both files are imported in
// each iteration, and the counter `growth` is the larger one's processor time over the smaller
// one's. Goal: at most 11.
void BM_ImportEpsFileGrowth(benchmark::State& state)
{
  const bool clipped = state.range(0) != 0;
  const bool pictures = state.range(1) != 0;
  const int sizes[2] = {10000, 100000};
  std::string paths[2];
  for (int k = 0; k < 2; ++k)
  {
    paths[k] = EpsScratchPath(sizes[k], clipped, pictures);
    if (!WriteEpsThroughCairo(sizes[k], paths[k], clipped, pictures))
    {
      state.SkipWithError("cairo could not write the EPS file");
      return;
    }
  }
  double seconds[2] = {0.0, 0.0};
  for (auto _ : state)
    for (int k = 0; k < 2; ++k)
    {
      const std::clock_t start = std::clock();
      CDV_VrimObjectImporterPs importer;
      std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(paths[k]), 0));
      benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
      seconds[k] += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_10000"] = seconds[0] / n * 1e3;
  state.counters["ms_100000"] = seconds[1] / n * 1e3;
  state.counters["growth"] = seconds[0] > 0.0 ? seconds[1] / seconds[0] : 0.0;
}
BENCHMARK(BM_ImportEpsFileGrowth)
    ->ArgNames({"clipped", "pictures"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

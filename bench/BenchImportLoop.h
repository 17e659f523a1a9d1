// What the import benchmarks share: the sum of the widths of an imported object and all its
// descendants (so that every object's bounds are read), and the loop that imports one scratch
// file per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "support/BenchSupport.h"

inline double SumBounds(CDV_VrimObject* o)
{
  const CDV_Box2d& b = o->GetBounds();
  double sum = b.maxX - b.minX;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    sum += SumBounds(o->GetChild(i));
  return sum;
}

// Imports the file with a new TImporter in every iteration and reads the bounds of the result;
// the heap use is reported. The time is the import's: the result is deleted with the timer
// paused (deleting it is the user's later close of the drawing, not part of the import), and the
// allocator merges the blocks it freed there too, so that the next import does not pay for it.
template <typename TImporter>
void ImportFileEachIteration(benchmark::State& state, const std::string& path)
{
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    std::unique_ptr<CDV_VrimObject> result;
    {
      TImporter importer;
      result.reset(importer.ImportFile(CDV_Path(path), 0));
    }
    benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
    state.PauseTiming();
    result.reset();
    vrimbench::SettleFreedMemory();
    state.ResumeTiming();
  }
  probe.Report(state);
}

// The same over `content` written to the scratch file `name` first.
template <typename TImporter>
void ImportScratchFileEachIteration(benchmark::State& state, const std::string& name, const std::string& content)
{
  const std::string path = vrimbench::ScratchFolder() + "/" + name;
  {
    std::ofstream out(path, std::ios::binary);
    out << content;
  }
  ImportFileEachIteration<TImporter>(state, path);
}

// One outline of the import benchmarks' seeded designs around (cx, cy) with radius r: with `star`
// a star of 3 to 12 points of lines, otherwise a circle of 3 to 8 curves (the count drawn from
// `unit`). `emit` gets each point in drawing order: ('M', p) and ('L', p) with p[0..1], ('C', p)
// with p[0..5] (two control points, then the end).
template <class Emit>
void EmitSeededOutline(std::mt19937& random, std::uniform_real_distribution<double>& unit, bool star, double cx,
                       double cy, double r, Emit&& emit)
{
  constexpr double kPi = 3.141592653589793;
  if (star)
  {
    const int points = 3 + static_cast<int>(unit(random) * 10);
    for (int k = 0; k < points * 2; ++k)
    {
      const double a = k * kPi / points;
      const double rr = k % 2 ? r * 0.45 : r;
      const double p[2] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
      emit(k ? 'L' : 'M', p);
    }
    return;
  }
  const int curves = 3 + static_cast<int>(unit(random) * 6);
  const double start[2] = {cx + r, cy};
  emit('M', start);
  for (int k = 1; k <= curves; ++k)
  {
    const double a0 = (k - 1) * 2 * kPi / curves, a1 = k * 2 * kPi / curves;
    const double t = 4.0 / 3 * std::tan((a1 - a0) / 4) * r;
    const double p[6] = {cx + r * std::cos(a0) - t * std::sin(a0),
                         cy + r * std::sin(a0) + t * std::cos(a0),
                         cx + r * std::cos(a1) + t * std::sin(a1),
                         cy + r * std::sin(a1) - t * std::cos(a1),
                         cx + r * std::cos(a1),
                         cy + r * std::sin(a1)};
    emit('C', p);
  }
}

// The SVG import benchmarks' seeded drawing of n paths: half stars, half closed loops of cubics
// (EmitSeededOutline), radius 4 to 15 mm, filled with a 0.25 stroke; 10 of every 100 in a
// transformed group and 2 % with a transform of their own; the page 20·sqrt(n) mm a side. With
// `ids` every element has an id.
inline std::string SeededSvgDrawing(int n, bool ids)
{
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  char buffer[256];
  std::string svg;
  svg.reserve(static_cast<size_t>(n) * 300);
  std::snprintf(buffer, sizeof buffer,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" viewBox=\"0 0 %g %g\">\n",
                side, side, side, side);
  svg += buffer;
  for (int i = 0; i < n; ++i)
  {
    const bool grouped = i % 100 < 10;
    if (grouped && i % 100 == 0)
      svg += ids ? "<g id=\"group" + std::to_string(i / 100) + "\" transform=\"translate(1.5 -2) rotate(3)\">\n"
                 : std::string("<g transform=\"translate(1.5 -2) rotate(3)\">\n");
    const double cx = unit(random) * side, cy = unit(random) * side;
    const double r = 4 + unit(random) * 11;
    svg += "<path";
    if (ids)
      svg += " id=\"path" + std::to_string(i) + "\"";
    svg += " fill=\"#3a7\" stroke=\"#000\" stroke-width=\"0.25\"";
    if (unit(random) < 0.02)
      svg += " transform=\"rotate(17 " + std::to_string(cx) + " " + std::to_string(cy) + ")\"";
    svg += " d=\"";
    EmitSeededOutline(random, unit, i % 2 == 0, cx, cy, r, [&](char kind, const double* q) {
      if (kind == 'C')
        std::snprintf(buffer, sizeof buffer, "C%.3f %.3f %.3f %.3f %.3f %.3f ", q[0], q[1], q[2], q[3], q[4], q[5]);
      else
        std::snprintf(buffer, sizeof buffer, "%c%.3f %.3f ", kind, q[0], q[1]);
      svg += buffer;
    });
    svg += "Z\"/>\n";
    if (grouped && i % 100 == 9)
      svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

// The weld benchmarks' second drawing: n random simple polygons of 3 to 12 corners (corner k at
// a random angle within the middle half of its k-th equal sector round the centre, 0.35 to 1 of
// the radius out: neighbouring corners less than half a turn apart, so the polygon is simple and
// star-shaped round its centre), radius 4 to 15 mm (as SeededSvgDrawing's), filled, centred at
// random on a square 20·sqrt(n) mm a side, so that most polygons overlap one or more others. Lines
// only, no groups, no transforms and nothing clipped: Clipper's sweep over it is short, unlike over
// SeededSvgDrawing's loops of cubics, whose edge polygons the import clips with the page's frame
// (a leaf of its own, which the weld unites with the rest).
inline std::string SeededPolygonSvgDrawing(int n)
{
  constexpr double kPi = 3.141592653589793;
  std::mt19937 random(4711);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  char buffer[256];
  std::string svg;
  svg.reserve(static_cast<size_t>(n) * 200);
  // The view reaches past the widest polygon at the page's edges, so nothing is clipped.
  const double margin = 16.0;
  std::snprintf(buffer, sizeof buffer,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" viewBox=\"%g %g %g %g\">\n",
                side + 2 * margin, side + 2 * margin, -margin, -margin, side + 2 * margin, side + 2 * margin);
  svg += buffer;
  for (int i = 0; i < n; ++i)
  {
    const double cx = unit(random) * side, cy = unit(random) * side;
    const double r = 4 + unit(random) * 11;
    const int corners = 3 + static_cast<int>(unit(random) * 10);
    svg += "<path fill=\"#3a7\" d=\"";
    for (int k = 0; k < corners; ++k)
    {
      const double a = (k + 0.25 + 0.5 * unit(random)) * 2 * kPi / corners;
      const double rr = r * (0.35 + 0.65 * unit(random));
      std::snprintf(buffer, sizeof buffer, "%c%.3f %.3f ", k ? 'L' : 'M', cx + rr * std::cos(a), cy + rr * std::sin(a));
      svg += buffer;
    }
    svg += "Z\"/>\n";
  }
  svg += "</svg>\n";
  return svg;
}

// EPS import of a seeded drawing of N paths, the drawing of the SVG import case (half star
// polygons of 3 to 12 points, half closed loops of 3 to 8 cubics, radius 4 to 15 mm, filled with
// a 0.25 stroke; 10 of every 100 under a saved transform and 2 % turned on their own; the page
// 20·sqrt(N) mm a side) written through cairo's PostScript surface in EPS mode (its procset,
// curves, fill and stroke of each path). The file is imported and every object's bounds read.
#include <benchmark/benchmark.h>
#include <cairo-ps.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "BenchImportLoop.h"
#include "document/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "support/BenchSupport.h"

namespace {

// The seeded drawing of the SVG import case (same seed and shapes) painted into an EPS file
// through cairo, in millimetres scaled to points.
bool WriteEpsThroughCairo(int n, const std::string& path)
{
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double side = 20.0 * std::sqrt(static_cast<double>(n));
    const double points = 72.0 / 25.4;
    cairo_surface_t* surface = cairo_ps_surface_create(path.c_str(), side * points, side * points);
    cairo_ps_surface_set_eps(surface, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, points, points);
    cairo_set_line_width(cr, 0.25);
    for (int i = 0; i < n; ++i)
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
        if (turned)
            cairo_restore(cr);
        if (grouped && i % 100 == 9)
            cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

void BM_ImportEpsFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string path = vrimbench::ScratchFolder() + "/paths" + std::to_string(n) + ".eps";
    if (!WriteEpsThroughCairo(n, path))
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
BENCHMARK(BM_ImportEpsFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

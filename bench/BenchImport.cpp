// SVG import of a seeded drawing of N paths: half star polygons (3 to 12 points), half closed
// loops of 3 to 8 cubics, radius 4 to 15 mm, filled with a 0.25 stroke; 10 of every 100 in a
// transformed group and 2 % with a transform of their own; the page 20·sqrt(N) mm a side. The
// file is imported and every object's bounds are read.
#include <benchmark/benchmark.h>

#include "document/CDV_VrimObject.h"
#include "import/CDV_VrimObjectImporterStudio.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "support/BenchSupport.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

std::string MakeSvg(int n)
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
            svg += "<g transform=\"translate(1.5 -2) rotate(3)\">\n";
        const double cx = unit(random) * side, cy = unit(random) * side;
        const double r = 4 + unit(random) * 11;
        svg += "<path fill=\"#3a7\" stroke=\"#000\" stroke-width=\"0.25\"";
        if (unit(random) < 0.02)
            svg += " transform=\"rotate(17 " + std::to_string(cx) + " " + std::to_string(cy) + ")\"";
        svg += " d=\"";
        if (i % 2 == 0)
        {
            const int points = 3 + static_cast<int>(unit(random) * 10);
            for (int k = 0; k < points * 2; ++k)
            {
                const double a = k * 3.141592653589793 / points;
                const double rr = k % 2 ? r * 0.45 : r;
                std::snprintf(buffer, sizeof buffer, "%c%.3f %.3f ", k ? 'L' : 'M', cx + rr * std::cos(a),
                              cy + rr * std::sin(a));
                svg += buffer;
            }
        }
        else
        {
            const int curves = 3 + static_cast<int>(unit(random) * 6);
            std::snprintf(buffer, sizeof buffer, "M%.3f %.3f ", cx + r, cy);
            svg += buffer;
            for (int k = 1; k <= curves; ++k)
            {
                const double a0 = (k - 1) * 2 * 3.141592653589793 / curves, a1 = k * 2 * 3.141592653589793 / curves;
                const double t = 4.0 / 3 * std::tan((a1 - a0) / 4) * r;
                std::snprintf(buffer, sizeof buffer, "C%.3f %.3f %.3f %.3f %.3f %.3f ",
                              cx + r * std::cos(a0) - t * std::sin(a0), cy + r * std::sin(a0) + t * std::cos(a0),
                              cx + r * std::cos(a1) + t * std::sin(a1), cy + r * std::sin(a1) - t * std::cos(a1),
                              cx + r * std::cos(a1), cy + r * std::sin(a1));
                svg += buffer;
            }
        }
        svg += "Z\"/>\n";
        if (grouped && i % 100 == 9)
            svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

double SumBounds(CDV_VrimObject* o)
{
    const CDV_Box2d& b = o->GetBounds();
    double sum = b.maxX - b.minX;
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
        sum += SumBounds(o->GetChild(i));
    return sum;
}

void BM_ImportSvgFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string path = vrimbench::ScratchFolder() + "/paths" + std::to_string(n) + ".svg";
    {
        std::ofstream out(path, std::ios::binary);
        out << MakeSvg(n);
    }
    vrimbench::AllocationProbe probe;
    for (auto _ : state)
    {
        CDV_VrimObjectImporterSvg importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
        benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
    }
    probe.Report(state);
}
BENCHMARK(BM_ImportSvgFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- Studio documents: N shapes, half closed polylines of 3 to 12 points, half closed loops
// of 3 to 8 curves, each with its own solid stroke and fill, written in the earlier format. ----

struct StudioBytes
{
    std::string b;
    StudioBytes& u8(int v) { b.push_back(static_cast<char>(v)); return *this; }
    StudioBytes& i32(int64_t v)
    {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<int>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    StudioBytes& f32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return i32(bits);
    }
    StudioBytes& zeros(int count) { b.append(static_cast<size_t>(count), '\0'); return *this; }
    StudioBytes& str(const char* text) { i32(static_cast<int64_t>(std::strlen(text))); b += text; return *this; }
    StudioBytes& matrix() { return f32(1).f32(0).f32(0).f32(0).f32(1).f32(0).f32(0).f32(0).f32(1); }
    StudioBytes& chunk(const StudioBytes& content) { i32(static_cast<int64_t>(content.b.size()) + 4); b += content.b; return *this; }
};

StudioBytes StudioStyle()
{
    StudioBytes s;
    s.u8(1).f32(0).f32(0).f32(0).f32(1).f32(0).f32(0.25f).u8(0).u8(0).str("corner").u8(0).str("flat");
    s.u8(1).f32(0.2f).f32(0.6f).f32(0.4f).f32(1).zeros(8).zeros(3).zeros(16).zeros(4).matrix().u8(0).u8(0).matrix();
    s.zeros(12).zeros(3).i32(0).u8(0);
    StudioBytes effect;
    effect.i32(-1);
    s.chunk(effect).str("").zeros(60).u8(0).zeros(16).zeros(8).str("").u8(0).zeros(16);
    return s;
}

std::string MakeStudio(int n)
{
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double side = 20.0 * std::sqrt(static_cast<double>(n));
    StudioBytes style;
    style.u8(0).b += StudioStyle().b;
    StudioBytes sub;
    sub.u8(0).u8(0).chunk(style).i32(0).chunk(StudioBytes()).u8(0).zeros(8);
    StudioBytes headerContent;
    headerContent.u8(1).chunk(sub).u8(0).u8(0).zeros(12).str("").zeros(4).zeros(3);
    StudioBytes header;
    header.chunk(headerContent);
    StudioBytes list;
    list.i32(n - 1);
    for (int i = 0; i < n; ++i)
    {
        const double cx = unit(random) * side, cy = unit(random) * side, r = 4 + unit(random) * 11;
        const bool curves = i % 2 == 1;
        const int points = curves ? 3 + static_cast<int>(unit(random) * 6) : 3 + static_cast<int>(unit(random) * 10);
        StudioBytes path;
        path.i32(0).i32(0).u8(1).i32(points - 1);
        const double t = curves ? 4.0 / 3 * std::tan(3.141592653589793 / (2 * points)) * r : 0.0;
        for (int k = 0; k < points; ++k)
        {
            const double a = k * 2 * 3.141592653589793 / points;
            path.f32(static_cast<float>(cx + r * std::cos(a))).f32(static_cast<float>(cy + r * std::sin(a)));
            for (int side2 = -1; side2 <= 1; side2 += 2)
            {
                path.u8(curves ? 1 : 0);
                if (curves)
                    path.f32(static_cast<float>(-side2 * t * std::sin(a))).f32(static_cast<float>(side2 * t * std::cos(a)));
            }
        }
        StudioBytes entry;
        entry.u8(0).u8(0).b += header.b;
        entry.matrix().zeros(24).i32(0).u8(0).u8(1).chunk(path).zeros(8).zeros(2).chunk(StudioBytes());
        entry.str("Shape").i32(0).str("").zeros(20).str("");
        list.u8(1).chunk(entry);
    }
    StudioBytes doc;
    doc.b = "silhouette04;";
    doc.u8(0).i32(0);
    for (int k = 0; k < 4; ++k)
        doc.u8(1).i32(4);
    doc.u8(0).chunk(list);
    return doc.b;
}

void BM_ImportStudioFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string path = vrimbench::ScratchFolder() + "/shapes" + std::to_string(n) + ".studio";
    {
        std::ofstream out(path, std::ios::binary);
        out << MakeStudio(n);
    }
    vrimbench::AllocationProbe probe;
    for (auto _ : state)
    {
        CDV_VrimObjectImporterStudio importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
        if (!result || result->GetChildCount() != n)
            state.SkipWithError("the document did not import whole");
        benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
    }
    probe.Report(state);
}
BENCHMARK(BM_ImportStudioFile)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

// SVG import of a seeded drawing of N paths: half star polygons (3 to 12 points), half closed
// loops of 3 to 8 cubics, radius 4 to 15 mm, filled with a 0.25 stroke; 10 of every 100 in a
// transformed group and 2 % with a transform of their own; the page 20·sqrt(N) mm a side. The
// file is imported and every object's bounds are read.
#include <benchmark/benchmark.h>

#include "document/CDV_VrimObject.h"
#include "import/postscript/CDV_PostscriptVM.h"
#include "import/postscript/CDV_PostscriptVM_Scanner.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "support/BenchSupport.h"

#include <cmath>
#include <cstdio>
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

// PostScript: a control and arithmetic loop of about 10 million executed objects (goal: at least
// 5 million objects a second, so that the default budget of 50 million ends within 10 s).
void BM_PostscriptControlLoop(benchmark::State& state)
{
    // Each pass executes 1 (the pass) + 1 (the control value) + 9 objects of the procedure.
    const std::string program =
        "/s 0 def 1 1 909090 { dup 3 mul 7 add 2 idiv s add /s exch def } for s\n";
    int64_t executed = 0;
    for (auto _ : state)
    {
        CDV_PostscriptVM vm;
        InitInterpreter(&vm);
        benchmark::DoNotOptimize(RunText(&vm, program, kPostscriptRunSkipHeader));
        executed += vm.m_nExecutedObjects;
        DestroyInterpreter(&vm);
    }
    state.SetItemsProcessed(executed);
}
BENCHMARK(BM_PostscriptControlLoop)->Unit(benchmark::kMillisecond);

// A generated PostScript program of about 20 MB: numbers, names, strings, procedures and
// document-structuring comments.
std::string MakePostscriptProgram(size_t bytes)
{
    std::mt19937 random(77);
    std::string text = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 612 792\n%%EndComments\n";
    text.reserve(bytes + 256);
    char buffer[160];
    int page = 0;
    while (text.size() < bytes)
    {
        if (random() % 200 == 0)
        {
            std::snprintf(buffer, sizeof buffer, "%%%%Page: %d %d\n", page, page);
            text += buffer;
            ++page;
        }
        std::snprintf(buffer, sizeof buffer,
                      "/name%u %d %.3f (string %u) { %d %d moveto 16#%X lineto } def %% note\n",
                      static_cast<unsigned>(random() % 1000), static_cast<int>(random() % 10000),
                      (random() % 100000) / 7.0, static_cast<unsigned>(random() % 100),
                      static_cast<int>(random() % 612), static_cast<int>(random() % 792),
                      static_cast<unsigned>(random() % 4096));
        text += buffer;
    }
    return text;
}

// Scanning the program token by token (goal: at least 20 MB a second).
void BM_PostscriptScan(benchmark::State& state)
{
    std::string text = MakePostscriptProgram(20u * 1024 * 1024);
    int64_t tokens = 0;
    for (auto _ : state)
    {
        FILE* stream = fmemopen(text.data(), text.size(), "rb");
        CDV_PostscriptVM_Scanner scanner;
        scanner.Init(nullptr);
        scanner.Attach(stream);
        while (CDV_PostscriptVM_Object* token = scanner.NextToken(0))
        {
            ++tokens;
            token->Release();
        }
        scanner.Free();
        std::fclose(stream);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PostscriptScan)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Embroidery: DST and HUS files of N stitches in 20 colour blocks (a jump every 50
// stitches), written by the benchmark and imported into a folder whose bounds are read; and the
// section decoder alone on a 500,000-byte section. ----
#include "document/CDV_VrimObjectFolder.h"
#include "import/CDV_FileEmbroideryExpander.h"
#include "import/CDV_VrimObjectImporterEmbroidery.h"
#include "import/EmbroideryTestFiles.h"  // tests/import

namespace {

constexpr int kEmbroideryBlocks = 20;

struct StitchPlan
{
    std::vector<uint8_t> commands, xs, ys;
};

StitchPlan PlanStitches(int n)
{
    std::mt19937 random(4321);
    StitchPlan plan;
    for (int i = 0; i < n; ++i)
    {
        const bool change = i > 0 && i % (n / kEmbroideryBlocks) == 0;
        plan.commands.push_back(change ? 0x84 : i % 50 == 49 ? 0x81 : 0x80);
        plan.xs.push_back(static_cast<uint8_t>(static_cast<int>(random() % 41) - 20));
        plan.ys.push_back(static_cast<uint8_t>(static_cast<int>(random() % 41) - 20));
    }
    return plan;
}

std::string MakeDst(const StitchPlan& plan)
{
    std::string header;
    for (int b = 0; b < kEmbroideryBlocks; ++b)
        header += "TC:" + std::to_string(100000 + b * 4111) + "\r";
    std::string records;
    records.reserve(plan.commands.size() * 3 + 3);
    for (size_t i = 0; i < plan.commands.size(); ++i)
    {
        const int flags = plan.commands[i] == 0x84 ? 0xC3 : plan.commands[i] == 0x81 ? 0x83 : 0x03;
        records += embroiderytest::DstRecord(static_cast<int8_t>(plan.xs[i]), static_cast<int8_t>(plan.ys[i]), flags);
    }
    records += embroiderytest::Bytes({0, 0, 0xF3});
    return embroiderytest::DstFile(header, records);
}

std::string MakeHus(const StitchPlan& plan)
{
    std::string colours;
    for (int b = 0; b < kEmbroideryBlocks; ++b)
        colours += embroiderytest::Le16(b % 29);
    return embroiderytest::HusFile(plan.commands, plan.xs, plan.ys, colours, kEmbroideryBlocks,
                                   static_cast<int64_t>(plan.commands.size()));
}

template <typename Importer>
void ImportEmbroidery(benchmark::State& state, const char* extension, std::string (*make)(const StitchPlan&))
{
    const int n = static_cast<int>(state.range(0));
    const std::string path = vrimbench::ScratchFolder() + "/stitches" + std::to_string(n) + extension;
    {
        std::ofstream out(path, std::ios::binary);
        out << make(PlanStitches(n));
    }
    vrimbench::AllocationProbe probe;
    for (auto _ : state)
    {
        Importer importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
        if (!result || result->GetChildCount() != kEmbroideryBlocks)
            state.SkipWithError("the file did not import");
        benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
    }
    probe.Report(state);
}

void BM_ImportDstFile(benchmark::State& state)
{
    ImportEmbroidery<CDV_VrimObjectImporterDst>(state, ".dst", MakeDst);
}
BENCHMARK(BM_ImportDstFile)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

void BM_ImportHusFile(benchmark::State& state)
{
    ImportEmbroidery<CDV_VrimObjectImporterHus>(state, ".hus", MakeHus);
}
BENCHMARK(BM_ImportHusFile)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

void BM_ExpandEmbroiderySection(benchmark::State& state)
{
    const StitchPlan plan = PlanStitches(500000);
    const std::vector<uint8_t> packed = embroiderytest::EncodeSection(plan.xs);
    std::vector<uint8_t> out;
    for (auto _ : state)
    {
        if (!ExpandEmbroiderySection(packed.data(), static_cast<int64_t>(packed.size()), 500000, out) ||
            out.size() != plan.xs.size())
            state.SkipWithError("the section did not expand");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 500000);
}
BENCHMARK(BM_ExpandEmbroiderySection)->Unit(benchmark::kMillisecond);

}  // namespace

// SVG import of a seeded drawing of N paths: half star polygons (3 to 12 points), half closed
// loops of 3 to 8 cubics, radius 4 to 15 mm, filled with a 0.25 stroke; 10 of every 100 in a
// transformed group and 2 % with a transform of their own; the page 20·sqrt(N) mm a side. The
// file is imported and every object's bounds are read.
#include <benchmark/benchmark.h>

#include "document/CDV_VrimObject.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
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
// ---- PDF: a page of N paths like the SVG case (stars of lines, circles of curves), written here.

namespace {

std::string MakePdfPage(int n)
{
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double side = 20.0 * std::sqrt(static_cast<double>(n));
    char buffer[256];
    std::string content;
    content.reserve(static_cast<size_t>(n) * 200);
    content += "0.25 w 0 G 0.2 0.6 0.4 rg\n";
    for (int i = 0; i < n; ++i)
    {
        const double cx = unit(random) * side, cy = unit(random) * side;
        const double r = 4 + unit(random) * 11;
        if (i % 100 == 0)
            content += "q 1 0 0 1 1.5 -2 cm\n";
        if (i % 2 == 0)
        {
            const int points = 3 + static_cast<int>(unit(random) * 10);
            for (int k = 0; k < points * 2; ++k)
            {
                const double a = k * 3.141592653589793 / points;
                const double rr = k % 2 ? r * 0.45 : r;
                std::snprintf(buffer, sizeof buffer, "%.3f %.3f %s\n", cx + rr * std::cos(a), cy + rr * std::sin(a),
                              k ? "l" : "m");
                content += buffer;
            }
        }
        else
        {
            const int curves = 3 + static_cast<int>(unit(random) * 6);
            std::snprintf(buffer, sizeof buffer, "%.3f %.3f m\n", cx + r, cy);
            content += buffer;
            for (int k = 1; k <= curves; ++k)
            {
                const double a0 = (k - 1) * 2 * 3.141592653589793 / curves, a1 = k * 2 * 3.141592653589793 / curves;
                const double t = 4.0 / 3 * std::tan((a1 - a0) / 4) * r;
                std::snprintf(buffer, sizeof buffer, "%.3f %.3f %.3f %.3f %.3f %.3f c\n",
                              cx + r * std::cos(a0) - t * std::sin(a0), cy + r * std::sin(a0) + t * std::cos(a0),
                              cx + r * std::cos(a1) + t * std::sin(a1), cy + r * std::sin(a1) - t * std::cos(a1),
                              cx + r * std::cos(a1), cy + r * std::sin(a1));
                content += buffer;
            }
        }
        content += "h B\n";
        if (i % 100 == 99 || i == n - 1)
            content += "Q\n";
    }
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    const std::string box = std::to_string(static_cast<int>(side) + 20);
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + box + " " + box + "] /Contents 4 0 R /Resources << >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream"};
    for (size_t i = 0; i < 4; ++i)
    {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (size_t offset : offsets)
    {
        std::snprintf(buffer, sizeof buffer, "%010zu 00000 n \n", offset);
        pdf += buffer;
    }
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

void BM_ImportPdfPage(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string path = vrimbench::ScratchFolder() + "/paths" + std::to_string(n) + ".pdf";
    {
        std::ofstream out(path, std::ios::binary);
        out << MakePdfPage(n);
    }
    vrimbench::AllocationProbe probe;
    for (auto _ : state)
    {
        Importer importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
        if (!result || result->GetChildCount() != kEmbroideryBlocks)
            state.SkipWithError("the file did not import");
        CDV_VrimObjectImporterPdf importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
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
BENCHMARK(BM_ImportPdfPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

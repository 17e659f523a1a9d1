// Import of the other file kinds: PostScript, embroidery, DXF, PDF, Studio and GSD files (the
// SVG import has a program of its own, BenchImportSvg.cpp).
#include <benchmark/benchmark.h>

#include "document/objects/CDV_VrimObject.h"
#include "import/CDV_VrimObjectImporterStudio.h"
#include "import/cutfiles/CDV_VrimObjectImporterGsd.h"
#include "import/dxf/CDV_DxfReader.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "formats/dxfrw/CDV_DxfFileReader.h"
#include "formats/dxfrw/CDV_DxfGroupReader.h"
#include "formats/dxfrw/CDV_DxfInterface.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "import/postscript/CDV_PostscriptVM.h"
#include "import/postscript/CDV_PostscriptVM_Scanner.h"
#include "BenchImportLoop.h"
#include "support/BenchSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// PostScript: a control and arithmetic loop of about 10 million executed objects (goal: at least
// 5 million objects a second, so that the default budget of 50 million ends within 10 s).
void BM_PostscriptControlLoop(benchmark::State& state)
{
  // Each pass executes 1 (the pass) + 1 (the control value) + 9 objects of the procedure.
  const std::string program = "/s 0 def 1 1 909090 { dup 3 mul 7 add 2 idiv s add /s exch def } for s\n";
  // Summed over all iterations, because SetItemsProcessed takes the total for the whole run and
  // divides it by the time itself. The rate it prints is executed objects a second, to be held
  // against the goal above.
  int64_t executed = 0;
  for (auto _ : state)
  {
    // A new machine for each pass, so that no dictionary or stack content of one run is carried
    // into the next. Setting it up and tearing it down is timed too, which is small beside
    // millions of executed objects.
    CDV_PostscriptVM vm;
    InitInterpreter(&vm);
    benchmark::DoNotOptimize(RunText(&vm, program, kPostscriptRunSkipHeader));
    // Read while the interpreter is still up, before DestroyInterpreter.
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
  // The fixed seed gives the same sequence of draws in every run, so that timings of two builds
  // can be compared. The standard prescribes the output of mt19937 exactly.
  std::mt19937 random(77);
  std::string text = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 612 792\n%%EndComments\n";
  // The loop stops after the first line that reaches the target, so the text overshoots by one
  // line and perhaps a page comment, about 100 characters in all. The 256 spare bytes cover that,
  // and the string does not have to grow.
  text.reserve(bytes + 256);
  char buffer[160];
  int page = 0;
  while (text.size() < bytes)
  {
    // About one pass in 200 puts a page comment before its line. The doubled percent signs are for
    // snprintf: four in the format give the two that open a structuring comment.
    if (random() % 200 == 0)
    {
      std::snprintf(buffer, sizeof buffer, "%%%%Page: %d %d\n", page, page);
      text += buffer;
      ++page;
    }
    // One line exercises many token kinds: a literal name, an integer, a real, a string, a
    // procedure holding a radix number, and a comment. The numbers come from seven draws that are
    // function arguments, whose order of evaluation C++ leaves open, so the same seed may deal
    // them out differently under another compiler.
    std::snprintf(buffer, sizeof buffer, "/name%u %d %.3f (string %u) { %d %d moveto 16#%X lineto } def %% note\n",
                  static_cast<unsigned>(random() % 1000), static_cast<int>(random() % 10000), (random() % 100000) / 7.0,
                  static_cast<unsigned>(random() % 100), static_cast<int>(random() % 612),
                  static_cast<int>(random() % 792), static_cast<unsigned>(random() % 4096));
    text += buffer;
  }
  return text;
}

// Scanning the program token by token (goal: at least 20 MB a second).
void BM_PostscriptScan(benchmark::State& state)
{
  // Not const, because fmemopen takes a pointer to writable memory even for reading. The text is
  // built once, outside the timed loop.
  std::string text = MakePostscriptProgram(20u * 1024 * 1024);
  int64_t tokens = 0;
  for (auto _ : state)
  {
    // The stream reads straight from the string's buffer, so text must stay unchanged and alive
    // until fclose. Opening it anew in each iteration puts the scanner back at the first byte.
    FILE* stream = fmemopen(text.data(), text.size(), "rb");
    CDV_PostscriptVM_Scanner scanner;
    scanner.Init(nullptr);
    scanner.Attach(stream);
    // A null token ends the loop. Each token comes with a reference that belongs to the caller;
    // without the Release below, the tokens of a 20 MB text would pile up in memory.
    while (CDV_PostscriptVM_Object* token = scanner.NextToken(0))
    {
      ++tokens;
      token->Release();
    }
    // The scanner is still attached to the stream, so it is freed first and the stream closed
    // after it.
    scanner.Free();
    std::fclose(stream);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  // The count runs over all iterations; kIsRate divides it by the elapsed time, which shows tokens
  // a second beside the bytes a second.
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PostscriptScan)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Embroidery: DST and HUS files of N stitches in 20 colour blocks (a jump every 50
// stitches), written by the benchmark and imported into a folder whose bounds are read; and the
// section decoder alone on a 500,000-byte section. ----
#include "document/objects/CDV_VrimObjectFolder.h"
#include "import/CDV_FileEmbroideryExpander.h"
#include "import/CDV_VrimObjectImporterEmbroidery.h"
#include "import/EmbroideryTestFiles.h"  // tests/import

namespace {

// Ties several places together: how far apart PlanStitches sets its colour changes, how many
// colours MakeDst and MakeHus list, and how many children ImportEmbroidery expects in the imported
// folder.
constexpr int kEmbroideryBlocks = 20;

// Three parallel arrays with one entry per stitch: the command and the move in x and y. The moves
// are signed but kept as two's complement bytes, so -20 is stored as 236; whoever needs the number
// has to cast back to int8_t.
struct StitchPlan
{
  std::vector<uint8_t> commands, xs, ys;
};

// Expects n to be a multiple of kEmbroideryBlocks. With 50,000 stitches a change falls on 2,500,
// 5,000 and so on to 47,500, which is 19 changes and thus 20 blocks. With n = 50 the step would be
// 2 and the blocks far more than 20; with n below 20 the step is 0 and the modulo divides by zero.
StitchPlan PlanStitches(int n)
{
  std::mt19937 random(4321);
  StitchPlan plan;
  for (int i = 0; i < n; ++i)
  {
    // Stitch 0 is left out, because a change there would come before the first block has any
    // stitches.
    const bool change = i > 0 && i % (n / kEmbroideryBlocks) == 0;
    // 0x84 marks a colour change, 0x81 a jump and 0x80 a plain stitch. The change is tested first,
    // but for the sizes used here the two never meet: changes fall on multiples of 50, jumps on
    // 49, 99, 149.
    plan.commands.push_back(change ? 0x84 : i % 50 == 49 ? 0x81 : 0x80);
    // The remainder lies between 0 and 40, so the move is between -20 and 20 in each direction.
    plan.xs.push_back(static_cast<uint8_t>(static_cast<int>(random() % 41) - 20));
    plan.ys.push_back(static_cast<uint8_t>(static_cast<int>(random() % 41) - 20));
  }
  return plan;
}

// Turns the plan into a DST file: a header with one colour entry per block, then one record per
// stitch, then the closing record.
std::string MakeDst(const StitchPlan& plan)
{
  std::string header;
  // The colour values run from 100000 to 178109 (100000 + 19 * 4111), so that each has six decimal
  // digits and no two blocks share one.
  for (int b = 0; b < kEmbroideryBlocks; ++b)
    header += "TC:" + std::to_string(100000 + b * 4111) + "\r";
  std::string records;
  records.reserve(plan.commands.size() * 3 + 3);
  for (size_t i = 0; i < plan.commands.size(); ++i)
  {
    // Translates the plan's commands into the flag byte of a DST record: 0x84 becomes 0xC3, 0x81
    // becomes 0x83 and the plain stitch 0x03.
    const int flags = plan.commands[i] == 0x84 ? 0xC3 : plan.commands[i] == 0x81 ? 0x83 : 0x03;
    // The cast to int8_t brings the sign back: the stored 236 becomes -20 again, where the bare
    // byte would be a move of 236.
    records += embroiderytest::DstRecord(static_cast<int8_t>(plan.xs[i]), static_cast<int8_t>(plan.ys[i]), flags);
  }
  // The record that ends the stitches. It is the extra 3 bytes in the reserve above.
  records += embroiderytest::Bytes({0, 0, 0xF3});
  return embroiderytest::DstFile(header, records);
}

// Takes the plan's three arrays as they are, since HusFile wants commands, x moves and y moves
// separately; DST, by contrast, weaves them into one record per stitch.
std::string MakeHus(const StitchPlan& plan)
{
  std::string colours;
  // Colour numbers stay below 29. With 20 blocks the remainder changes nothing; it would matter
  // only if kEmbroideryBlocks went above 29.
  for (int b = 0; b < kEmbroideryBlocks; ++b)
    colours += embroiderytest::Le16(b % 29);
  return embroiderytest::HusFile(plan.commands, plan.xs, plan.ys, colours, kEmbroideryBlocks,
                                 static_cast<int64_t>(plan.commands.size()));
}

// Shared by both embroidery formats: the importer class, the file extension and the function that
// builds the file have to belong together. The file is built and written before the loop, so only
// importing and reading the bounds is timed.
template <typename Importer>
void ImportEmbroidery(benchmark::State& state, const char* extension, std::string (*make)(const StitchPlan&))
{
  const int n = static_cast<int>(state.range(0));
  // The stitch count is part of the name, so the two sizes of a format do not overwrite each
  // other's file.
  const std::string path = vrimbench::ScratchFolder() + "/stitches" + std::to_string(n) + extension;
  {
    // The braces around the stream matter: it is flushed and closed at their end, before the first
    // import opens the file.
    std::ofstream out(path, std::ios::binary);
    out << make(PlanStitches(n));
  }
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    Importer importer;
    // The caller owns the returned object. It is destroyed at the end of each pass, so freeing the
    // tree is part of the measured time.
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
    // An import that fails or loses blocks would look fast, so the child count is checked.
    // SkipWithError does not leave the loop body by itself, which is why the next line tests
    // result for null once more.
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

// Times the decoder without file access or object building. The section is the x moves of a
// 500,000-stitch plan, bytes with at most 41 different values.
void BM_ExpandEmbroiderySection(benchmark::State& state)
{
  const StitchPlan plan = PlanStitches(500000);
  const std::vector<uint8_t> packed = embroiderytest::EncodeSection(plan.xs);
  // Declared outside the loop, so that the memory it gained in the first pass can serve the later
  // ones.
  std::vector<uint8_t> out;
  for (auto _ : state)
  {
    // The decoder is told how many bytes to expect, and the size is compared afterwards, so a
    // short result cannot pass as a fast one.
    if (!ExpandEmbroiderySection(packed.data(), static_cast<int64_t>(packed.size()), 500000, out) ||
        out.size() != plan.xs.size())
      state.SkipWithError("the section did not expand");
    benchmark::DoNotOptimize(out.data());
  }
  // The rate counts the 500,000 expanded bytes, not the smaller or larger number of packed ones.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 500000);
}
BENCHMARK(BM_ExpandEmbroiderySection)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// ---- DXF

using DxfGroups = std::vector<std::pair<int, std::string>>;

// Formats with six decimals, so 1/3 becomes 0.333333. DxfBinary parses this text again, so the
// ASCII and the binary form of a drawing carry the same rounded numbers and the readers face equal
// geometry.
std::string Real(double v)
{
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", v);
  return buffer;
}

// Writes a point as DXF spreads it over three groups: x under the code itself, y under code + 10,
// z under code + 20. Code 10 thus gives 10, 20 and 30, and code 11 gives 11, 21 and 31. The
// drawing is flat, so z is 0.
void Point(DxfGroups& g, int code, double x, double y)
{
  g.emplace_back(code, Real(x));
  g.emplace_back(code + 10, Real(y));
  g.emplace_back(code + 20, "0.0");
}

// Block k: a square with a circle and an arc, 1 to 3 mm.
void AddBlock(DxfGroups& g, int k)
{
  // The side goes through 1.0, 1.5, 2.0, 2.5 and 3.0 as k grows, then starts again.
  const double s = 1.0 + (k % 5) * 0.5;
  // The name is how an INSERT finds its block, so it must match the "BLK" names that MakeDxfGroups
  // writes for its inserts.
  g.insert(g.end(), {{0, "BLOCK"}, {8, "0"}, {2, "BLK" + std::to_string(k)}, {70, "0"}});
  Point(g, 10, 0, 0);
  // Group 90 announces the four vertices that follow. Flag 1 in group 70 closes the outline, so
  // the first corner is not repeated.
  g.insert(g.end(), {{0, "LWPOLYLINE"}, {8, "0"}, {90, "4"}, {70, "1"}});
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {s, 0.0}, {s, s}, {0.0, s}})
  {
    // Written without Point, because the vertices of an LWPOLYLINE have only x and y; a group 30
    // does not belong here.
    g.emplace_back(10, Real(x));
    g.emplace_back(20, Real(y));
  }
  g.insert(g.end(), {{0, "CIRCLE"}, {8, "0"}});
  Point(g, 10, s / 2, s / 2);
  g.emplace_back(40, Real(s / 4));
  g.insert(g.end(), {{0, "ENDBLK"}, {8, "0"}});
}

// Builds the drawing as plain pairs of group code and text, independent of how they are stored;
// DxfAscii and DxfBinary then write the same list in their two forms. The sections come in the
// order header, blocks, entities, so each block is defined before an INSERT names it.
DxfGroups MakeDxfGroups(int n)
{
  std::mt19937 random(4321);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The page side grows with the root of n: 2,000 for 10,000 entities, about 6,325 for 100,000.
  // Each entity has the same 400 square units at either size, so a slower time per entity comes
  // from the count and not from a denser drawing.
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  DxfGroups g;
  // A generous estimate: the mix below averages about 13 pairs per entity, and the blocks add
  // 1,350 in all.
  g.reserve(static_cast<size_t>(n) * 24);
  // An $INSUNITS of 4 means millimetres in DXF, so the drawing's coordinates are read as such.
  g.insert(g.end(), {{0, "SECTION"},
                     {2, "HEADER"},
                     {9, "$ACADVER"},
                     {1, "AC1015"},
                     {9, "$INSUNITS"},
                     {70, "4"},
                     {0, "ENDSEC"},
                     {0, "SECTION"},
                     {2, "BLOCKS"}});
  for (int k = 0; k < 50; ++k)
    AddBlock(g, k);
  g.insert(g.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
  double chainX = 0, chainY = 0;
  for (int i = 0; i < n; ++i)
  {
    const double cx = unit(random) * side, cy = unit(random) * side;
    const double r = 1 + unit(random) * 6;
    // Eight entities make one round of the mix: two lines and one each of polyline, arc, circle,
    // spline, ellipse and insert.
    switch (i % 8)
    {
      case 0:
      case 1:  // a chain of touching lines, restarted every 20
        // Of every 40 entities, the lines at 0 and 1 each start afresh at their own (cx, cy).
        // Those at 8, 9, 16, 17, 24, 25, 32 and 33 go on where the line before them ended, so the
        // one at 1 and these eight form a connected chain.
        if (i % 40 < 2)
          chainX = cx, chainY = cy;
        g.insert(g.end(), {{0, "LINE"}, {8, "0"}});
        Point(g, 10, chainX, chainY);
        // The end is moved by up to 2 units each way and kept for the next line. Both lines print
        // the same double, so the shared point matches digit for digit and the ends really touch.
        chainX += unit(random) * 4 - 2;
        chainY += unit(random) * 4 - 2;
        Point(g, 11, chainX, chainY);
        break;
      case 2: {
        // 3 to 8 vertices, since the draw is below 1 and the product below 6.
        const int count = 3 + static_cast<int>(unit(random) * 6);
        // Every other polyline is closed: i = 2, 18 and 34 are, i = 10, 26 and 42 are not.
        g.insert(g.end(), {{0, "LWPOLYLINE"}, {8, "0"}, {90, std::to_string(count)}, {70, i % 16 == 2 ? "1" : "0"}});
        for (int k = 0; k < count; ++k)
        {
          g.emplace_back(10, Real(cx + unit(random) * r));
          g.emplace_back(20, Real(cy + unit(random) * r));
          // The bulge of the edge that starts at this vertex, so it has to follow the vertex's own
          // 10 and 20. It is the tangent of a quarter of the arc's angle: 0 is a straight edge, 1
          // or -1 a half circle to one side or the other, and the values here lie between those.
          g.emplace_back(42, Real(unit(random) * 2 - 1));
        }
        break;
      }
      case 3:
        g.insert(g.end(), {{0, "ARC"}, {8, "0"}});
        Point(g, 10, cx, cy);
        // The angles are in degrees and drawn independently, so the end may be smaller than the
        // start; such an arc runs through 0. The braces evaluate from left to right, which fixes
        // the order of the draws.
        g.insert(g.end(), {{40, Real(r)}, {50, Real(unit(random) * 360)}, {51, Real(unit(random) * 360)}});
        break;
      case 4:
        g.insert(g.end(), {{0, "CIRCLE"}, {8, "0"}});
        Point(g, 10, cx, cy);
        g.emplace_back(40, Real(r));
        break;
      case 5: {
        // The announced counts must fit each other: 6 control points of degree 3 need 6 + 3 + 1 =
        // 10 knots. The loops below write exactly these numbers.
        g.insert(g.end(), {{0, "SPLINE"}, {8, "0"}, {70, "8"}, {71, "3"}, {72, "10"}, {73, "6"}});
        // The first and last knot appear four times each, which makes a cubic start in its first
        // control point and end in its last. The steps between 0, 1, 2 and 3 leave three curve
        // pieces.
        for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 3.0, 3.0, 3.0, 3.0})
          g.emplace_back(40, Real(k));
        // The control points advance in x by a fifth of r, from cx to cx + r, and vary only in y,
        // so the curve does not turn back on itself.
        for (int k = 0; k < 6; ++k)
          Point(g, 10, cx + k * r / 5, cy + unit(random) * r);
        break;
      }
      case 6:
        g.insert(g.end(), {{0, "ELLIPSE"}, {8, "0"}});
        Point(g, 10, cx, cy);
        // For an ELLIPSE, group 11 is the end of the major axis relative to the centre, not a
        // place on the page. Hence r and r * 0.3 without cx and cy.
        Point(g, 11, r, r * 0.3);
        // The minor axis is half the major one. The start parameter is below 3 and the end between
        // 3 and 6, so the end never comes before the start and the arc stays short of a full turn
        // of about 6.283.
        g.insert(g.end(), {{40, "0.5"}, {41, Real(unit(random) * 3)}, {42, Real(3 + unit(random) * 3)}});
        break;
      default:
        // The index i is odd in this case (7, 15, 23), and so is i % 50. The inserts therefore use
        // the odd-numbered blocks, such as BLK7 or BLK5 for i = 55, while the even-numbered ones
        // are defined and read but not placed.
        g.insert(g.end(), {{0, "INSERT"}, {8, "0"}, {2, "BLK" + std::to_string(i % 50)}});
        Point(g, 10, cx, cy);
        // The same scale in x and y, so the circle inside the block stays a circle after scaling
        // and turning.
        g.insert(g.end(), {{41, "1.5"}, {42, "1.5"}, {50, Real(unit(random) * 360)}});
        break;
    }
  }
  g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
  return g;
}

// The text form: the code on one line and the value on the next, for each pair.
std::string DxfAscii(const DxfGroups& groups)
{
  std::string out;
  out.reserve(groups.size() * 16);
  for (const auto& [code, value] : groups)
  {
    out += std::to_string(code);
    out += '\n';
    out += value;
    out += '\n';
  }
  return out;
}

// The binary form has no field lengths: the group code alone tells how many bytes follow. One
// value written with the wrong width would put the reader out of step for the rest of the file.
std::string DxfBinary(const DxfGroups& groups)
{
  // The length is passed along so that a zero byte inside the sentinel would be copied and not end
  // the string.
  std::string out(CDV_DxfGroupReader::kBinarySentinel, CDV_DxfGroupReader::kBinarySentinelSize);
  out.reserve(groups.size() * 10);
  for (const auto& [code, value] : groups)
  {
    // The code takes two bytes, low one first: code 10 is 0x0A, 0x00.
    out += static_cast<char>(code & 0xFF);
    out += static_cast<char>(code >> 8);
    // The same function decides in BM_ReadDxfGroups which groups are read as numbers, so writer
    // and benchmark agree on the type of a code.
    const EDV_DxfValueType type = DxfValueTypeOf(code);
    if (type == EDV_DxfValueType::Real)
    {
      const double v = std::stod(value);
      // Copied in the byte order of the machine, as are the integers below; it agrees with the
      // low-byte-first group codes on a little-endian one.
      out.append(reinterpret_cast<const char*>(&v), 8);
    }
    else if (type == EDV_DxfValueType::Int16)
    {
      const int16_t v = static_cast<int16_t>(std::stoi(value));
      out.append(reinterpret_cast<const char*>(&v), 2);
    }
    else if (type == EDV_DxfValueType::Int32)
    {
      const int32_t v = std::stoi(value);
      out.append(reinterpret_cast<const char*>(&v), 4);
    }
    else
    {
      out += value;
      // Text is recognised by its closing zero byte, the one value here whose size varies.
      out += '\0';
    }
  }
  return out;
}

// Size and form are both in the name, so the four argument sets of BM_ImportDxfFile get files of
// their own. The stream is a local and is closed on return, before the caller opens the path.
std::string WriteDxf(int n, bool binary)
{
  const std::string path =
      vrimbench::ScratchFolder() + "/drawing" + std::to_string(n) + (binary ? "_bin" : "_asc") + ".dxf";
  const DxfGroups groups = MakeDxfGroups(n);
  std::ofstream out(path, std::ios::binary);
  out << (binary ? DxfBinary(groups) : DxfAscii(groups));
  return path;
}

// Arguments: entity count, 1 for binary.
void BM_ImportDxfFile(benchmark::State& state)
{
  // The drawing is generated and written while the argument is evaluated, ahead of the call, and
  // so outside the timed loop.
  ImportFileEachIteration<CDV_VrimObjectImporterDxf>(state,
                                                     WriteDxf(static_cast<int>(state.range(0)), state.range(1) != 0));
}
BENCHMARK(BM_ImportDxfFile)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// The reader and its entity geometry alone, on a drawing in memory.
void BM_ReadDxf(benchmark::State& state)
{
  const DxfGroups groups = MakeDxfGroups(static_cast<int>(state.range(0)));
  const std::string bytes = state.range(1) ? DxfBinary(groups) : DxfAscii(groups);
  int64_t points = 0;
  for (auto _ : state)
  {
    CDV_DxfReader reader;
    // The callbacks are plain function pointers, which a lambda can become only if it captures
    // nothing. The counter therefore travels as the user pointer and is cast back inside.
    reader.m_pUser = &points;
    reader.m_pfnLineTo = [](void* user, double, double) { ++*static_cast<int64_t*>(user); };
    reader.m_pfnCurveTo = [](void* user, double, double, double, double, double, double) {
      ++*static_cast<int64_t*>(user);
    };
    benchmark::DoNotOptimize(reader.ReadBytes(bytes.data(), bytes.size()));
  }
  // The ASCII and the binary form of one drawing differ in size, so bytes a second are comparable
  // within a form; between the two, compare the times.
  state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
  benchmark::DoNotOptimize(points);
}
BENCHMARK(BM_ReadDxf)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

// The drawing library's reader alone: group pairs, sections and entity records, no geometry.
void BM_ParseDxf(benchmark::State& state)
{
  const DxfGroups groups = MakeDxfGroups(static_cast<int>(state.range(0)));
  const std::string bytes = state.range(1) ? DxfBinary(groups) : DxfAscii(groups);
  // One receiver object serves all iterations; only the reader is made new each time.
  CDV_DxfInterface program;
  for (auto _ : state)
  {
    // The name is empty because the data comes from memory through ReadBytes.
    CDV_DxfFileReader reader("");
    benchmark::DoNotOptimize(reader.ReadBytes(bytes.data(), bytes.size(), &program, true));
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_ParseDxf)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

// The group reader alone: every pair of the drawing, reals read as numbers.
void BM_ReadDxfGroups(benchmark::State& state)
{
  const DxfGroups groups = MakeDxfGroups(static_cast<int>(state.range(0)));
  const std::string bytes = state.range(1) ? DxfBinary(groups) : DxfAscii(groups);
  double sum = 0.0;
  for (auto _ : state)
  {
    CDV_DxfGroupReader reader(bytes.data(), bytes.size());
    CDV_DxfGroup group;
    // Real values are turned into numbers as an importer would need them; other groups are only
    // stepped over. The sum gives these conversions a use, so that they cannot be optimised away.
    while (reader.Next(group))
      if (DxfValueTypeOf(group.code) == EDV_DxfValueType::Real)
        sum += group.Real();
    benchmark::DoNotOptimize(reader.Failed());
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_ReadDxfGroups)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

}  // namespace

// ---- PDF: a page of N paths like the SVG case (stars of lines, circles of curves), written here.

namespace {

// A PDF of the objects, numbered from 1 in their order (1 the catalog), with its table.
std::string PdfOfObjects(const std::vector<std::string>& objects)
{
  // Writes the objects one after another and notes where each begins, then the cross-reference
  // table from those notes. References such as "5 0 R" in the callers' texts rely on an object's
  // number being its index plus 1.
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i)
  {
    // Taken before the object's text is added, since the table has to point at the first digit of
    // its number.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  char buffer[32];
  // The table has one entry more than there are objects, because number 0 is the head of the list
  // of free objects.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets)
  {
    // Each entry has to be exactly 20 bytes, 10 digits, 5 digits, the letter and the separators,
    // as a reader may compute an entry's place from its number. The space before the line feed
    // belongs to that count.
    std::snprintf(buffer, sizeof buffer, "%010zu 00000 n \n", offset);
    pdf += buffer;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// A one-page PDF: catalog 1, pages 2, page 3 with the box and resources, contents 4, and the
// further objects (numbered from 5 on, each "<dictionary>" or "<dictionary> stream data").
std::string PdfOfOnePage(const std::string& content, const std::string& mediaBox,
                         const std::string& resources = "<< >>", const std::vector<std::string>& more = {})
{
  // The numbers in these texts are fixed by the order of the list: contents are object 4, so the
  // first of the further objects is 5. The stream length counts the content alone, without the
  // line feed before endstream.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox " + mediaBox + " /Contents 4 0 R /Resources " + resources + " >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream"};
  objects.insert(objects.end(), more.begin(), more.end());
  return PdfOfObjects(objects);
}

// A stream object for PdfOfOnePage's further objects.
std::string PdfStreamObject(const std::string& dictionaryHead, const std::string& data)
{
  // The head is passed with its dictionary still open, without the closing brackets, because the
  // length is added here and the dictionary closed after it. An otherwise empty one is just "<<".
  return dictionaryHead + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// The page side again grows with the root of n, so shapes overlap about equally often at each
// size.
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
    // Each run of 100 shapes sits in a saved state with a small shift of the origin. The Q comes
    // after the 100th shape or after the last one, so saves and restores balance also when n is
    // not a multiple of 100.
    if (i % 100 == 0)
      content += "q 1 0 0 1 1.5 -2 cm\n";
    // Shapes alternate between the two outline kinds. The callback turns each step into a PDF
    // operator: a curve has three points in q, a move or a line has one.
    EmitSeededOutline(random, unit, i % 2 == 0, cx, cy, r, [&](char kind, const double* q) {
      if (kind == 'C')
        std::snprintf(buffer, sizeof buffer, "%.3f %.3f %.3f %.3f %.3f %.3f c\n", q[0], q[1], q[2], q[3], q[4], q[5]);
      else
        std::snprintf(buffer, sizeof buffer, "%.3f %.3f %s\n", q[0], q[1], kind == 'M' ? "m" : "l");
      content += buffer;
    });
    // Closes the outline, then fills and strokes it with the colours and width set once at the top
    // of the page.
    content += "h B\n";
    if (i % 100 == 99 || i == n - 1)
      content += "Q\n";
  }
  const std::string box = std::to_string(static_cast<int>(side) + 20);
  return PdfOfOnePage(content, "[0 0 " + box + " " + box + "]");
}

void BM_ImportPdfPage(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  ImportScratchFileEachIteration<CDV_VrimObjectImporterPdf>(state, "paths" + std::to_string(n) + ".pdf",
                                                            MakePdfPage(n));
}
BENCHMARK(BM_ImportPdfPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- PDF: N triangles on a grid, each filled with f and none closed with h (every one comes in
// closed).

void BM_ImportPdfOpenFills(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  std::string content;
  content.reserve(static_cast<size_t>(n) * 40);
  for (int i = 0; i < n; ++i)
  {
    // A grid with 400 triangles a row at a pitch of 2, each with legs of 1, so no two touch. At
    // 100,000 there are 250 rows and the last begins at y = 498, inside the page height of 500.
    const int x = 2 * (i % 400), y = 2 * (i / 400);
    content += std::to_string(x) + " " + std::to_string(y) + " m " + std::to_string(x + 1) + " " + std::to_string(y) +
               " l " + std::to_string(x) + " " + std::to_string(y + 1) + " l f\n";
  }
  ImportScratchFileEachIteration<CDV_VrimObjectImporterPdf>(state, "open-fills" + std::to_string(n) + ".pdf",
                                                            PdfOfOnePage(content, "[0 0 800 500]"));
}
BENCHMARK(BM_ImportPdfOpenFills)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- PDF: N forms on a grid, each filling its square twice too large (its box clips it), leaving
// a path unfinished and restoring a state it never saved (which ends it).

void BM_ImportPdfFormsWithAStrayRestore(benchmark::State& state)
{
  // The page's own q and Q balance around each Do. The surplus Q is inside the form, so it must
  // not undo the state the page saved, or the following forms would land in the wrong places.
  const int n = static_cast<int>(state.range(0));
  std::string content;
  for (int i = 0; i < n; ++i)
    content += "q 1 0 0 1 " + std::to_string(2 * (i % 100)) + " " + std::to_string(2 * (i / 100)) + " cm /Fm Do Q\n";
  // The fill of 2 x 2 units is cut by the 1 x 1 box. After the open path comes the Q without a q,
  // and behind it a 3 x 3 fill that would show if the form went on.
  const std::string form = PdfStreamObject("<< /Type /XObject /Subtype /Form /BBox [0 0 1 1]",
                                           "q 2 0 0 2 0 0 cm 0 0 1 1 re f Q 0 0 m 1 0 l 1 1 l Q 0 0 3 3 re f");
  ImportScratchFileEachIteration<CDV_VrimObjectImporterPdf>(
      state, "stray-restores" + std::to_string(n) + ".pdf",
      PdfOfOnePage(content, "[0 0 800 500]", "<< /XObject << /Fm 5 0 R >> >>", {form}));
}
BENCHMARK(BM_ImportPdfFormsWithAStrayRestore)->Arg(10000)->Unit(benchmark::kMillisecond);

// ---- PDF: N soft-masked groups on a grid, as drawings with transparency carry them: each
// ExtGState's SMask group paints a grey-to-white shading clipped to its cell, and what it masks
// is a triangle and a shading across the page.

std::string MakePdfSoftMaskedPage(int n)
{
  std::string content, states, objects;
  // The shading becomes object 5, because it is first in the list. The page and all mask groups
  // refer to this one object.
  std::vector<std::string> more = {
      "<< /ShadingType 2 /ColorSpace /DeviceGray /Coords [0 0 800 0] /Function << "
      "/FunctionType 2 /Domain [0 1] /C0 [0.6] /C1 [1] /N 1 >> >>"};
  for (int i = 0; i < n; ++i)
  {
    // Cells of 3 units at a pitch of 4, 200 to a row. For 10,000 groups that makes 50 rows, well
    // inside the 800 x 800 page.
    const std::string x = std::to_string(4 * (i % 200)), y = std::to_string(4 * (i / 200));
    const std::string x3 = std::to_string(4 * (i % 200) + 3), y3 = std::to_string(4 * (i / 200) + 3);
    content += "q /M" + std::to_string(i) + " gs " + x + " " + y + " m " + x3 + " " + y + " l " + x + " " + y3 +
               " l f /Sh sh Q\n";
    // Mask group i is object 6 + i, which holds only while the loop adds exactly one object per
    // pass right after the shading.
    states += "/M" + std::to_string(i) + " << /SMask << /S /Luminosity /G " + std::to_string(6 + i) + " 0 R >> >> ";
    // The group's box is the whole page although it paints just one cell, so the small extent of
    // the mask can be learnt only from the clip inside its content.
    more.push_back(
        PdfStreamObject("<< /Type /XObject /Subtype /Form /BBox [0 0 800 800] /Group << /S /Transparency "
                        "/CS /DeviceGray >> /Resources << /Shading << /Sh 5 0 R >> >>",
                        "q " + x + " " + y + " 3 3 re W n /Sh sh Q"));
  }
  return PdfOfOnePage(content, "[0 0 800 800]", "<< /ExtGState << " + states + ">> /Shading << /Sh 5 0 R >> >>", more);
}

void BM_ImportPdfSoftMaskedGroups(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  ImportScratchFileEachIteration<CDV_VrimObjectImporterPdf>(state, "soft-masks" + std::to_string(n) + ".pdf",
                                                            MakePdfSoftMaskedPage(n));
}
BENCHMARK(BM_ImportPdfSoftMaskedGroups)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// ---- PDF: one soft mask over N triangles, as a vignette over a map: the mask's group paints a
// disc and a shading; what it masks is a form of the triangles.

void BM_ImportPdfLargeSoftMask(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  std::string triangles;
  // Legs and pitch are both 2, so neighbouring triangles meet at their corners. 100,000 of them
  // fill 250 rows, up to y = 500.
  for (int i = 0; i < n; ++i)
  {
    const std::string x = std::to_string(2 * (i % 400)), y = std::to_string(2 * (i / 400));
    triangles += x + " " + y + " m " + std::to_string(2 * (i % 400) + 2) + " " + y + " l " + x + " " +
                 std::to_string(2 * (i / 400) + 2) + " l f\n";
  }
  const std::string form = "<< /Type /XObject /Subtype /Form /BBox [0 0 800 800]";
  // Object 5 is the form with the triangles and object 6 the mask's group, in the order of the
  // list. The group paints a white disc of radius 200 around (400, 400) and a grey strip from y =
  // 0 to 150. In a luminosity mask white shows fully and grey partly, and where nothing is painted
  // the triangles are hidden.
  ImportScratchFileEachIteration<CDV_VrimObjectImporterPdf>(
      state, "large-soft-mask" + std::to_string(n) + ".pdf",
      PdfOfOnePage("q /M gs 0 0 1 rg /Fm Do Q", "[0 0 800 800]",
                   "<< /ExtGState << /M << /SMask << /S /Luminosity /G 6 0 R >> >> >> /XObject << /Fm 5 0 R >> >>",
                   {PdfStreamObject(form, triangles),
                    PdfStreamObject(form + " /Group << /S /Transparency >> /Resources << /Shading << /Sh << "
                                           "/ShadingType 2 /ColorSpace /DeviceGray /Coords [0 0 800 0] /Function "
                                           "<< /FunctionType 2 /Domain [0 1] /C0 [0.6] /C1 [1] /N 1 >> >> >> >>",
                                    "1 g 400 200 m 510 200 600 290 600 400 c 600 510 510 600 400 600 c 290 600 200 510 "
                                    "200 400 c 200 290 290 200 400 200 c f q 0 0 800 150 re W n /Sh sh Q")}));
}
BENCHMARK(BM_ImportPdfLargeSoftMask)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- PDF: N glyphs of a bitmap font (a Type 3 font whose glyph paints an inline stencil), lines
// of 400 (each comes in as the outline of its pixels).

void BM_ImportPdfBitmapGlyphs(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  std::string content = "0 g BT /T3 2 Tf\n";
  // Rows of 400 glyphs, the last one shorter when n is no multiple of 400: 1,000 glyphs give 400,
  // 400 and 200. At size 2 with a glyph width of 1000 and a font matrix of 0.001, each advances 2
  // units, so a full row is as wide as the page, 800.
  for (int row = 0; row * 400 < n; ++row)
    content +=
        "1 0 0 1 0 " + std::to_string(2 * row) + " Tm (" + std::string(std::min(400, n - row * 400), 'a') + ") Tj\n";
  content += "ET";
  // The font knows one character: code 97, the letter 'a' used above, leads through the encoding
  // to /ring and so to object 6, the glyph's content.
  const std::string font =
      "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
      "/CharProcs << /ring 6 0 R >> /Encoding << /Type /Encoding /Differences [97 /ring] >> /FirstChar 97 "
      "/LastChar 97 /Widths [1000] /Resources << >> >>";
  // The image data stands as raw bytes in a C string literal, so a zero byte among them would cut
  // the text short at that point. The backslash of the line feed also ends the last hex escape,
  // which would otherwise go on into the E of EI.
  const std::string glyph =
      PdfStreamObject("<<", std::string("1000 0 0 0 800 800 d1 q 800 0 0 800 0 0 cm BI /IM true /W 4 /H 4 /BPC 1 ID\n"
                                        "\x0F\x6F\x6F\x0F\nEI Q"));
  ImportScratchFileEachIteration<CDV_VrimObjectImporterPdf>(
      state, "bitmap-glyphs" + std::to_string(n) + ".pdf",
      PdfOfOnePage(content, "[0 0 800 500]", "<< /Font << /T3 5 0 R >> >>", {font, glyph}));
}
BENCHMARK(BM_ImportPdfBitmapGlyphs)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- PDF: N pages of text as office programs and typesetters write them: 40 lines a page, a
// word a Tj, in Helvetica (not embedded: drawn in its stand-in), in DejaVu Sans embedded as a
// simple TrueType font and as a CID TrueType font (Type0, Identity-H), all pages sharing the
// fonts. Every page is imported (goal: a page of this kind within 2 s optimised, and time that
// grows with the pages, not faster).

std::string MakeTextPdf(int pages)
{
  // Needs the DejaVu font at this path. Without it the string stays empty, and the two embedded
  // fonts refer to a stream of length 0, which changes what is measured.
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  const std::string font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Twelve words, the number used for the modulo below. The capitals bring pairs such as AV into
  // the text.
  static const char* const kWords[] = {"cutting", "vinyl",   "plotter", "design", "Letters", "AVW",
                                       "kerning", "outline", "weeding", "blade",  "offset",  "Quartz"};
  const std::string trueType = std::string("<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans /FirstChar 32 ") +
                               "/LastChar 126 /Encoding /WinAnsiEncoding /FontDescriptor 6 0 R >>";
  const std::string descriptor =
      std::string("<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] ") +
      "/ItalicAngle 0 /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 9 0 R >>";
  const std::string cidFont =
      std::string("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /DejaVuSans /CIDSystemInfo << /Registry (Adobe) ") +
      "/Ordering (Identity) /Supplement 0 >> /FontDescriptor 6 0 R /CIDToGIDMap /Identity /DW 600 >>";
  // Fixed numbers that the texts refer to: 1 catalog, 2 page tree, 3 resources, 4 Helvetica, 5 the
  // simple TrueType font, 6 the descriptor, 7 the Type0 font, 8 its CID font, 9 the font file.
  // Fonts 5 and 8 share descriptor 6. The page tree is left empty until the page numbers are
  // known.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "",
      "<< /Font << /F1 4 0 R /F2 5 0 R /F3 7 0 R >> >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      trueType,
      descriptor,
      "<< /Type /Font /Subtype /Type0 /BaseFont /DejaVuSans /Encoding /Identity-H /DescendantFonts [8 0 R] >>",
      cidFont,
      "<< /Length " + std::to_string(font.size()) + " >>\nstream\n" + font + "\nendstream"};
  std::string kids;
  char buffer[128];
  for (int p = 0; p < pages; ++p)
  {
    std::string content = "0 g\n";
    for (int line = 0; line < 40; ++line)
    {
      // The fonts change from line to line and are shifted by one from page to page, so each page
      // uses all three.
      const int f = (line + p) % 3 + 1;
      // The first line is at y = 790, the 40th at 790 - 39 * 19 = 49, so all lie on the page of
      // 842.
      std::snprintf(buffer, sizeof buffer, "BT /F%d 11 Tf 40 %d Td\n", f, 790 - line * 19);
      content += buffer;
      for (int w = 0; w < 9; ++w)
      {
        // Within a line the index moves by 3, so four different words repeat: the first line of
        // page 0 takes 0, 3, 6, 9 and begins again. Line and page shift the start.
        const std::string word = kWords[(line * 7 + w * 3 + p) % 12];
        if (f == 3)
        {
          // Glyph numbers as codes (CIDToGIDMap Identity): DejaVu Sans puts 'a' at 68.
          content += "<";
          for (char c : word)
          {
            // With Identity-H each code is two bytes, hence four hex digits. 'a' is 97, minus 29
            // gives glyph 68, written 0044. The fixed distance holds for the plain letters used in
            // the words.
            std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned char>(c) - 29);
            content += buffer;
          }
          // Td counts from the start of the current line position and not from the end of the word
          // just shown, so the words are spaced evenly whatever their widths.
          content += "> Tj 30 0 Td\n";
        }
        else
          content += "(" + word + " ) Tj 60 0 Td\n";
      }
      content += "ET\n";
    }
    // Pages and their contents alternate after the nine fixed objects: page 0 is object 10 with
    // contents 11, page 1 is 12 with 13.
    const int page = static_cast<int>(objects.size()) + 1;
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 842] /Resources 3 0 R /Contents " +
                      std::to_string(page + 1) + " 0 R >>");
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream");
    kids += std::to_string(page) + " 0 R ";
  }
  // Filled in last, when the list of kids is complete. It must stay at index 1, because the
  // catalog and the pages refer to object 2.
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>";
  return PdfOfObjects(objects);
}

void BM_ImportPdfTextPages(benchmark::State& state)
{
  const int pages = static_cast<int>(state.range(0));
  const std::string path = vrimbench::ScratchFolder() + "/text" + std::to_string(pages) + ".pdf";
  {
    std::ofstream out(path, std::ios::binary);
    out << MakeTextPdf(pages);
  }
  vrimbench::AllocationProbe probe;
  // One iteration imports the whole document page by page, with a new importer for each, so work
  // done per file and not per page is repeated here and would show as time growing faster than the
  // page count.
  for (auto _ : state)
    for (int page = 0; page < pages; ++page)
    {
      CDV_VrimObjectImporterPdf importer;
      std::unique_ptr<CDV_VrimObject> result(importer.ImportPage(CDV_Path(path), page, 0));
      benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
    }
  probe.Report(state);
  // A plain value, not a rate: the time of an iteration divided by it is the time for one page,
  // which the goal speaks of.
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ImportPdfTextPages)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// ---- Studio documents: N shapes, half closed polylines of 3 to 12 points, half closed loops
// of 3 to 8 curves, each with its own solid stroke and fill, written in the earlier format. ----

struct StudioBytes
{
  // Collects the bytes of a nested record. Each method appends and returns the object itself, so a
  // record reads as one chain of fields in file order.
  std::string b;
  StudioBytes& u8(int v)
  {
    b.push_back(static_cast<char>(v));
    return *this;
  }
  StudioBytes& i32(int64_t v)
  {
    // Four bytes, lowest first: 300 becomes 2C 01 00 00. The detour through an unsigned type makes
    // negative numbers come out in two's complement, so -1 is four times FF.
    for (int i = 0; i < 4; ++i)
      u8(static_cast<int>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  StudioBytes& f32(float v)
  {
    uint32_t bits;
    // Copies the bit pattern; a conversion would write the rounded number instead of the float.
    std::memcpy(&bits, &v, 4);
    return i32(bits);
  }
  StudioBytes& zeros(int count)
  {
    b.append(static_cast<size_t>(count), '\0');
    return *this;
  }
  StudioBytes& str(const char* text)
  {
    // A length, then the characters without a closing zero. An empty string is thus four zero
    // bytes, not nothing.
    i32(static_cast<int64_t>(std::strlen(text)));
    b += text;
    return *this;
  }
  StudioBytes& matrix() { return f32(1).f32(0).f32(0).f32(0).f32(1).f32(0).f32(0).f32(0).f32(1); }
  StudioBytes& chunk(const StudioBytes& content)
  {
    // The length counts its own four bytes too: 10 bytes of content are announced as 14, and an
    // empty chunk as 4. Because the length comes first, the content has to be complete before it
    // is passed in, and nested chunks are built from the inside out.
    i32(static_cast<int64_t>(content.b.size()) + 4);
    b += content.b;
    return *this;
  }
};

// The fields have no names in the file; a reader finds them by position alone. Every width and
// count in these chains matters, as one byte more or less would shift all that follows.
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
  // The style's bytes are added bare behind the leading byte, without a length; the chunk call on
  // the next line encloses both together.
  style.u8(0).b += StudioStyle().b;
  StudioBytes sub;
  sub.u8(0).u8(0).chunk(style).i32(0).chunk(StudioBytes()).u8(0).zeros(8);
  StudioBytes headerContent;
  headerContent.u8(1).chunk(sub).u8(0).u8(0).zeros(12).str("").zeros(4).zeros(3);
  StudioBytes header;
  // Built once and copied into each shape below, since all shapes have the same style. The file
  // still holds, and the importer still reads, one full copy per shape.
  header.chunk(headerContent);
  StudioBytes list;
  // The list stores its last index and not its count: 5,000 shapes are written as 4999. The points
  // of a path below follow the same rule.
  list.i32(n - 1);
  for (int i = 0; i < n; ++i)
  {
    const double cx = unit(random) * side, cy = unit(random) * side, r = 4 + unit(random) * 11;
    const bool curves = i % 2 == 1;
    // 3 to 8 points for the curved loops, 3 to 12 for the polylines.
    const int points = curves ? 3 + static_cast<int>(unit(random) * 6) : 3 + static_cast<int>(unit(random) * 10);
    StudioBytes path;
    path.i32(0).i32(0).u8(1).i32(points - 1);
    // The handle length with which a cubic curve follows a circular arc: 4/3 times the tangent of
    // a quarter of the arc's angle, times the radius. With 4 points and r = 10 it is about 5.52.
    const double t = curves ? 4.0 / 3 * std::tan(3.141592653589793 / (2 * points)) * r : 0.0;
    for (int k = 0; k < points; ++k)
    {
      const double a = k * 2 * 3.141592653589793 / points;
      path.f32(static_cast<float>(cx + r * std::cos(a))).f32(static_cast<float>(cy + r * std::sin(a)));
      // Two handles per point, the one towards the previous point first. They are offsets from the
      // point along the tangent: at angle 0 they are (0, -t) and (0, t). A polyline writes just a
      // 0 byte for each, with no coordinates after it.
      for (int side2 = -1; side2 <= 1; side2 += 2)
      {
        path.u8(curves ? 1 : 0);
        if (curves)
          path.f32(static_cast<float>(-side2 * t * std::sin(a))).f32(static_cast<float>(side2 * t * std::cos(a)));
      }
    }
    StudioBytes entry;
    // The header already carries its own length, so its bytes are joined on without another chunk
    // around them.
    entry.u8(0).u8(0).b += header.b;
    entry.matrix().zeros(24).i32(0).u8(0).u8(1).chunk(path).zeros(8).zeros(2).chunk(StudioBytes());
    entry.str("Shape").i32(0).str("").zeros(20).str("");
    list.u8(1).chunk(entry);
  }
  StudioBytes doc;
  // The signature is assigned, which replaces the buffer, so it has to come before the first
  // appended field.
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
    // Each shape must come in as a child of its own. A reader that stopped halfway through the
    // list would otherwise report a good time for half the work.
    if (!result || result->GetChildCount() != n)
      state.SkipWithError("the document did not import whole");
    benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
  }
  probe.Report(state);
}
BENCHMARK(BM_ImportStudioFile)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// ---- GSD design files ----
// A seeded GSD file of N shapes on a page 20·sqrt(N) mm a side: half closed polylines of 3 to 12
// vertices, half closed cubic B-splines of 4 to 7 control points (drawn as Bézier pieces),
// radius 4 to 15 mm, each with a stroke colour. The file is imported (shapes lying in others
// merge into them) and every object's bounds are read.

struct GsdWriter
{
  // Writes the file's records: attribute, class, type, then the value or values. Type 0 is an
  // integer, type 4 a list of reals.
  std::string bytes;
  void Byte(int v) { bytes.push_back(static_cast<char>(v)); }
  // The value is a single byte, so it has to lie between 0 and 255; a larger one would lose its
  // upper bits without notice.
  void Int(int attribute, int cls, int value) { Byte(attribute), Byte(cls), Byte(0), Byte(value); }
  void Reals(int attribute, int cls, std::initializer_list<double> values)
  {
    // The number of values takes the place of the integer's value byte, and each real follows as
    // eight bytes, lowest first, whatever the machine's own order.
    Byte(attribute), Byte(cls), Byte(4), Byte(static_cast<int>(values.size()));
    for (double v : values)
    {
      uint64_t bits = 0;
      std::memcpy(&bits, &v, 8);
      for (int i = 0; i < 8; ++i)
        Byte(static_cast<int>((bits >> (8 * i)) & 0xFF));
    }
  }
};

std::string MakeGsd(int n)
{
  std::mt19937 random(4321);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  GsdWriter w;
  w.bytes = "GRAPHTEC PRT&CUT";
  // Fills the 16 characters of the signature up to a header of 128 bytes.
  w.bytes.append(112, '\0');
  w.Reals(3, 3, {side, side});
  for (int i = 0; i < n; ++i)
  {
    const double cx = unit(random) * side, cy = unit(random) * side;
    const double r = 4 + unit(random) * 11;
    w.Int(0, 4, 0);
    if (i % 2 == 0)
    {
      const int points = 3 + static_cast<int>(unit(random) * 10);
      w.Int(1, 4, 1);
      // The remainder keeps the number within the one byte that Int can write, also for 20,000
      // shapes.
      w.Int(4, 4, i % 200);
      w.Int(22, 4, 1);
      // The count goes ahead of the points it announces; the spline below does the same with its
      // knots.
      w.Int(11, 4, points);
      for (int k = 0; k < points; ++k)
      {
        const double a = k * 2 * 3.141592653589793 / points;
        w.Reals(12, 4, {cx + r * std::cos(a), cy + r * std::sin(a)});
      }
    }
    else
    {
      const int controls = 4 + static_cast<int>(unit(random) * 4);
      w.Int(1, 4, 5);
      w.Int(4, 4, i % 200);
      w.Int(22, 4, 1);
      // A cubic B-spline has four knots more than control points, so 4 to 7 controls give 8 to 11
      // knots.
      w.Int(17, 4, controls + 4);
      for (int k = 0; k < controls; ++k)
      {
        const double a = k * 2 * 3.141592653589793 / controls;
        w.Reals(14, 4, {cx + r * std::cos(a), cy + r * std::sin(a)});
      }
      for (int k = 0; k < controls + 4; ++k)
        w.Reals(18, 4, {k < 4 ? 0.0 : k >= controls ? 1.0 : (k - 3.0) / (controls - 3.0)});
    }
  }
  // The record that closes the file, two bytes without a type or value.
  w.Byte(0), w.Byte(16);
  return w.bytes;
}

void BM_ImportGsdFile(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  ImportScratchFileEachIteration<CDV_VrimObjectImporterGsd>(state, "shapes" + std::to_string(n) + ".gsd", MakeGsd(n));
}
BENCHMARK(BM_ImportGsdFile)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

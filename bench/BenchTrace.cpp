// Tracing speed and heap on seeded pictures of rings, bars and specks at 1, 12 and 48
// megapixels, default options: the in-memory tracer on an 8-bit buffer, the file tracer on a
// 24-bit picture, and the potrace command on the same BMP as the reference (skipped when the
// command is missing), and the two side by side with the ratio of their times. Each case reports
// time and the peak heap above its start.
//
// The same picture as a black-and-white file of one bit a pixel (a PBM and a 1-bit PNG the
// benchmark writes) against `potrace -s` on the PBM, through each route such a file takes: read
// as bits and traced (the PBM), loaded by the PNG reader and traced by the file tracer (the PNG
// cut import's tracer), and the Trace window's working picture and trace. Each side's least time
// of the iterations and their ratio are reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Path.h"
#include "support/BenchSupport.h"
#include "trace/CDV_TraceBitmap.h"
#include "trace/CDV_TraceBitmap4.h"
#include "image/filters/CDV_ImageFilterBlackWhite.h"
#include "document/CDV_VrimPathList.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_TraceOptions.h"

extern char** environ;

namespace
{
constexpr const char* kPotrace = "/usr/bin/potrace";

// Grey picture (255 white) with rings, bars and specks placed by a fixed seed; their number
// grows with the area so every size has the same density.
std::vector<uint8_t> MakeGrey(int w, int h)
{
  std::vector<uint8_t> grey(static_cast<size_t>(w) * h, 255);
  std::mt19937 random(20261217u);
  const double megapixels = static_cast<double>(w) * h / 1e6;
  auto span = [&](int y, int x0, int x1, uint8_t v) {
    if (y < 0 || y >= h)
      return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w);
    if (x0 < x1)
      std::memset(&grey[static_cast<size_t>(y) * w + x0], v, static_cast<size_t>(x1 - x0));
  };
  for (int i = 0; i < static_cast<int>(60 * megapixels); ++i)
  {
    const int cx = random() % w, cy = random() % h;
    const double outer = 10 + random() % 60, inner = outer * (0.4 + (random() % 40) / 100.0);
    for (int dy = -static_cast<int>(outer); dy <= static_cast<int>(outer); ++dy)
    {
      const double xo = std::sqrt(outer * outer - dy * dy);
      const double xi = std::abs(dy) < inner ? std::sqrt(inner * inner - dy * dy) : 0.0;
      span(cy + dy, cx - static_cast<int>(xo), cx - static_cast<int>(xi), 0);
      span(cy + dy, cx + static_cast<int>(xi), cx + static_cast<int>(xo), 0);
    }
  }
  for (int i = 0; i < static_cast<int>(60 * megapixels); ++i)
  {
    const int x0 = random() % w, y0 = random() % h;
    const int bw = 5 + random() % 200, bh = 3 + random() % 20;
    const uint8_t v = static_cast<uint8_t>(random() % 120);
    for (int y = y0; y < y0 + bh; ++y)
      span(y, x0, x0 + bw, v);
  }
  for (int i = 0; i < static_cast<int>(2000 * megapixels); ++i)
  {
    const int x0 = random() % w, y0 = random() % h, n = 1 + random() % 4;
    span(y0, x0, x0 + n, 0);
  }
  return grey;
}

const std::string& Scratch()
{
  static const std::string folder = [] {
    const std::string& f = vrimbench::ScratchFolder();
    // The file tracer's private temporary files go below the scratch folder too.
    setenv("XDG_CACHE_HOME", (f + "/cache").c_str(), 1);
    return f;
  }();
  return folder;
}

int RunCommand(std::vector<std::string> args)
{
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

void TraceImage8(benchmark::State& state)
{
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  CDV_Image image;
  if (!image.Create(w, h, 8, nullptr, false))
  {
    state.SkipWithError("picture too large for memory");
    return;
  }
  const std::vector<uint8_t> grey = MakeGrey(w, h);
  std::memcpy(image.GetPixels(), grey.data(), grey.size());
  CDV_TraceOptions options;
  options.cropRight = w;
  options.cropBottom = h;
  const CDV_Path svg(Scratch() + "/unused.svg");
  vrimbench::ResetPeakBytes();
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_TraceBitmap4 tracer;
    benchmark::DoNotOptimize(tracer.TraceImage(image, svg, options));
    delete tracer.m_pResult;
  }
  probe.Report(state);
  state.counters["MP"] = static_cast<double>(w) * h / 1e6;
}

void TraceFile24(benchmark::State& state)
{
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  CDV_Image image;
  if (!image.Create(w, h, 24, nullptr, false))
  {
    state.SkipWithError("picture too large for memory");
    return;
  }
  {
    const std::vector<uint8_t> grey = MakeGrey(w, h);
    uint8_t* p = image.GetPixels();
    for (size_t i = 0; i < grey.size(); ++i, p += 3)
      p[0] = p[1] = p[2] = grey[i];
  }
  CDV_TraceOptions options;
  const CDV_Path svg(Scratch() + "/trace.svg");
  vrimbench::ResetPeakBytes();
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_TraceBitmap tracer;
    if (tracer.Trace(image, svg, options) != 0)
      state.SkipWithError("trace failed");
  }
  probe.Report(state);
  state.counters["MP"] = static_cast<double>(w) * h / 1e6;
}

void PotraceCommand(benchmark::State& state)
{
  if (!std::filesystem::exists(kPotrace))
  {
    state.SkipWithError("potrace is not installed");
    return;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const std::string bmp = Scratch() + "/reference.bmp";
  {
    const std::vector<uint8_t> grey = MakeGrey(w, h);
    if (!WriteBmpFile(w, h, 8, grey.data(), CDV_Path(bmp)))
    {
      state.SkipWithError("cannot write the BMP");
      return;
    }
  }
  const std::string out = Scratch() + "/reference.svg";
  for (auto _ : state)
    if (RunCommand({kPotrace, "-b", "svg", "-o", out, bmp}) != 0)
      state.SkipWithError("potrace failed");
  state.counters["MP"] = static_cast<double>(w) * h / 1e6;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The wall seconds of one run of the potrace command (the run skipped when it fails).
double SecondsOfPotrace(benchmark::State& state, std::vector<std::string> args)
{
  const auto start = std::chrono::steady_clock::now();
  if (RunCommand(std::move(args)) != 0)
    state.SkipWithError("potrace failed");
  return SecondsSince(start);
}

// The mean milliseconds of each side and "ratio", the command's time over ours.
void ReportSideBySide(benchmark::State& state, double ours, double theirs)
{
  state.counters["ours_ms"] = 1000.0 * ours / static_cast<double>(state.iterations());
  state.counters["potrace_ms"] = 1000.0 * theirs / static_cast<double>(state.iterations());
  state.counters["ratio"] = ours > 0.0 ? theirs / ours : 0.0;
}

// The picture as a PBM file (P4: rows of bits, 1 black), black where the grey is at most the
// level, as the file tracer's black level 0.5 and the Trace window's threshold read it.
bool WritePbm(const std::vector<uint8_t>& grey, int w, int h, const std::string& file)
{
  constexpr int kLevel = 127;
  std::string out = "P4\n" + std::to_string(w) + " " + std::to_string(h) + "\n";
  const size_t rowBytes = (static_cast<size_t>(w) + 7) / 8;
  std::vector<uint8_t> row(rowBytes);
  for (int y = 0; y < h; ++y)
  {
    std::fill(row.begin(), row.end(), 0);
    const uint8_t* g = &grey[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x)
      if (g[x] <= kLevel)
        row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    out.append(reinterpret_cast<const char*>(row.data()), row.size());
  }
  std::FILE* out_file = std::fopen(file.c_str(), "wb");
  if (!out_file)
    return false;
  const bool written = std::fwrite(out.data(), 1, out.size(), out_file) == out.size();
  return std::fclose(out_file) == 0 && written;
}

// The seeded picture of the side-by-side runs: 24-bit in `image` and the same pixels as the PBM
// the potrace command reads (the picture is black and white at the level). False (the run
// skipped with the reason) when potrace is missing or the picture cannot be made.
bool SideBySidePicture(benchmark::State& state, CDV_Image& image, const std::string& pbm)
{
  if (!std::filesystem::exists(kPotrace))
  {
    state.SkipWithError("potrace is not installed");
    return false;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  if (!image.Create(w, h, 24, nullptr, false))
  {
    state.SkipWithError("picture too large for memory");
    return false;
  }
  const std::vector<uint8_t> grey = MakeGrey(w, h);
  uint8_t* p = image.GetPixels();
  for (size_t i = 0; i < grey.size(); ++i, p += 3)
    p[0] = p[1] = p[2] = grey[i];
  if (!WritePbm(grey, w, h, pbm))
  {
    state.SkipWithError("cannot write the PBM");
    return false;
  }
  return true;
}

// The file tracer (a picture in, an SVG file out, as potrace's own driver runs) and `potrace -s`
// on the same picture as a PBM side by side, each timed in every iteration; "ratio" is the
// command's time over the tracer's (at least 0.9 is the goal: the program traces about as fast
// as potrace itself).
void TraceFileAgainstPotrace(benchmark::State& state)
{
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  CDV_Image image;
  const std::string pbm = Scratch() + "/side-by-side.pbm";
  if (!SideBySidePicture(state, image, pbm))
    return;
  CDV_TraceOptions options;
  const CDV_Path svg(Scratch() + "/side-by-side.svg");
  const std::string reference = Scratch() + "/side-by-side-reference.svg";
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state)
  {
    const auto start = std::chrono::steady_clock::now();
    CDV_TraceBitmap tracer;
    if (tracer.Trace(image, svg, options) != 0)
      state.SkipWithError("trace failed");
    ours += SecondsSince(start);
    theirs += SecondsOfPotrace(state, {kPotrace, "-s", "-o", reference, pbm});
  }
  ReportSideBySide(state, ours, theirs);
  state.counters["MP"] = static_cast<double>(w) * h / 1e6;
}

// The Trace window's route against `potrace -s` on the same picture as a PBM, each timed in every
// iteration: the window's working picture made from the 24-bit source (white, then black and
// white at the threshold) and traced in memory with the window's default options. "ratio" is
// the command's time over the route's; the goal is at least 0.9.
void TraceWindowAgainstPotrace(benchmark::State& state)
{
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  CDV_Image source;
  const std::string pbm = Scratch() + "/window-route.pbm";
  if (!SideBySidePicture(state, source, pbm))
    return;
  CDV_TraceOptions options;
  options.writeFile = false;
  options.cropRight = w;  // the window's crop area: the whole picture
  options.cropBottom = h;
  const CDV_Path unused(Scratch() + "/window-route.svg");
  const std::string reference = Scratch() + "/window-route-reference.svg";
  double ours = 0.0, theirs = 0.0;
  int64_t subpaths = 0;
  for (auto _ : state)
  {
    const auto start = std::chrono::steady_clock::now();
    CDV_Image working;
    if (!working.Create(w, h, 8, nullptr, false))
    {
      state.SkipWithError("picture too large for memory");
      return;
    }
    std::memset(working.GetPixels(), 255, working.GetByteSize());
    CDV_ImageFilterBlackWhite blackWhite;
    blackWhite.SetThreshold(static_cast<int64_t>(options.threshold * 255.0));
    blackWhite.Apply(source, working, nullptr);
    CDV_TraceBitmap4 tracer;
    if (tracer.TraceImage(working, unused, options) != 0 || !tracer.m_pResult)
      state.SkipWithError("trace failed");
    else
      subpaths = tracer.m_pResult->GetOwnPathList().GetSubpathCount();
    delete tracer.m_pResult;
    ours += SecondsSince(start);
    theirs += SecondsOfPotrace(state, {kPotrace, "-s", "-o", reference, pbm});
  }
  ReportSideBySide(state, ours, theirs);
  state.counters["subpaths"] = static_cast<double>(subpaths);
}

// The seeded picture at the black level of the PBM as a 1-bit PNG (grey: 0 black, 1 white).
bool WriteOnePng(const std::vector<uint8_t>& grey, int w, int h, const std::string& file)
{
  constexpr int kLevel = 127;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out)
    return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (!png || !info || setjmp(png_jmpbuf(png)))
  {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, w, h, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row((static_cast<size_t>(w) + 7) / 8);
  for (int y = 0; y < h; ++y)
  {
    std::fill(row.begin(), row.end(), 0xFF);
    const uint8_t* g = &grey[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x)
      if (g[x] <= kLevel)
        row[x / 8] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0;
}

// The seeded picture as a PBM and as a 1-bit PNG of the same pixels, written once a size.
bool OneBitFiles(benchmark::State& state, std::string& pbm, std::string& png)
{
  if (!std::filesystem::exists(kPotrace))
  {
    state.SkipWithError("potrace is not installed");
    return false;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const std::string stem = Scratch() + "/one-bit-" + std::to_string(w) + "x" + std::to_string(h);
  pbm = stem + ".pbm";
  png = stem + ".png";
  if (std::filesystem::exists(pbm) && std::filesystem::exists(png))
    return true;
  const std::vector<uint8_t> grey = MakeGrey(w, h);
  if (!WritePbm(grey, w, h, pbm) || !WriteOnePng(grey, w, h, png))
  {
    state.SkipWithError("cannot write the 1-bit files");
    return false;
  }
  return true;
}

// Runs `ours` and `potrace -s` on the PBM in every iteration, each timed; reports each side's
// least milliseconds ("ours_ms", "potrace_ms") and "ratio", the command's over ours. `ours`
// answers false when its trace failed.
void LeastAgainstPotrace(benchmark::State& state, const std::string& pbm, const std::string& name,
                         const std::function<bool()>& ours)
{
  const std::string reference = Scratch() + "/" + name + "-reference.svg";
  double least = 1e9, theirs = 1e9;
  for (auto _ : state)
  {
    const auto start = std::chrono::steady_clock::now();
    if (!ours())
      state.SkipWithError("trace failed");
    least = std::min(least, SecondsSince(start));
    theirs = std::min(theirs, SecondsOfPotrace(state, {kPotrace, "-s", "-o", reference, pbm}));
  }
  state.counters["ours_ms"] = 1000.0 * least;
  state.counters["potrace_ms"] = 1000.0 * theirs;
  state.counters["ratio"] = least > 0.0 ? theirs / least : 0.0;
}

// The PBM read as bits and traced to an SVG file, as `potrace -s` does with it.
void TraceBitsPbmAgainstPotrace(benchmark::State& state)
{
  std::string pbm, png;
  if (!OneBitFiles(state, pbm, png))
    return;
  const CDV_Path svg(Scratch() + "/pbm-route.svg");
  const CDV_TraceOptions options;
  LeastAgainstPotrace(state, pbm, "pbm-route", [&] {
    CDV_BitPlane plane;
    CDV_TraceBitmap tracer;
    return ReadBitPlaneFile(CDV_Path(pbm), plane) == EDV_BitPlaneRead::Read &&
           tracer.TraceBits(plane, svg, options) == 0;
  });
}

// The 1-bit PNG loaded by the program's PNG reader (its pixels and its bits).
// With the third argument 0 the bits are let go, and the picture goes the way of its pixels (for
// the comparison).
bool LoadOnePng(benchmark::State& state, const std::string& png, CDV_ImagePng& picture)
{
  if (picture.LoadFile(CDV_Path(png)) && picture.GetBitPlane())
  {
    if (state.range(2) == 0)
      picture.DropBitPlane();
    return true;
  }
  state.SkipWithError("the PNG did not load with its bits");
  return false;
}

// The 1-bit PNG as the program loads it, traced by the file tracer of the PNG cut import; the
// load is reported beside ("load_ms"), as a picture already open.
void TraceFileOnePngAgainstPotrace(benchmark::State& state)
{
  std::string pbm, png;
  if (!OneBitFiles(state, pbm, png))
    return;
  const auto loadStart = std::chrono::steady_clock::now();
  CDV_ImagePng picture;
  if (!LoadOnePng(state, png, picture))
    return;
  const double load = SecondsSince(loadStart);
  const CDV_Path svg(Scratch() + "/png-route.svg");
  const CDV_TraceOptions options;
  LeastAgainstPotrace(state, pbm, "png-route", [&] {
    CDV_TraceBitmap tracer;
    return tracer.Trace(picture, svg, options) == 0;
  });
  state.counters["load_ms"] = 1000.0 * load;
}

// The Trace window on the 1-bit PNG, as a press of its trace button runs it: the working picture
// made at the default threshold (as the window's preparation makes it: the bits expanded to
// bytes and kept beside them; without bits, white and then black and white by the filter over
// the picture) and traced in memory with the window's default options.
void TraceWindowOnePngAgainstPotrace(benchmark::State& state)
{
  std::string pbm, png;
  if (!OneBitFiles(state, pbm, png))
    return;
  CDV_ImagePng picture;
  if (!LoadOnePng(state, png, picture))
    return;
  CDV_TraceOptions options;
  options.writeFile = false;
  options.cropRight = picture.GetWidth();
  options.cropBottom = picture.GetHeight();
  const CDV_Path unused(Scratch() + "/window-bits.svg");
  int64_t subpaths = 0;
  LeastAgainstPotrace(state, pbm, "window-bits", [&] {
    CDV_Image working;
    if (const CDV_BitPlane* plane = picture.GetBitPlane())
    {
      if (!ExpandBitPlane(*plane, working, 8))
        return false;
      working.SetBitPlane(picture.ShareBitPlane());
    }
    else
    {
      if (!working.Create(picture.GetWidth(), picture.GetHeight(), 8, nullptr, false))
        return false;
      std::memset(working.GetPixels(), 255, working.GetByteSize());
      CDV_ImageFilterBlackWhite blackWhite;
      blackWhite.SetThreshold(static_cast<int64_t>(options.threshold * 255.0));
      blackWhite.Apply(picture, working, nullptr);
    }
    CDV_TraceBitmap4 tracer;
    const bool traced = tracer.TraceImage(working, unused, options) == 0 && tracer.m_pResult;
    if (traced)
      subpaths = tracer.m_pResult->GetOwnPathList().GetSubpathCount();
    delete tracer.m_pResult;
    return traced;
  });
  state.counters["subpaths"] = static_cast<double>(subpaths);
}

void Sizes(benchmark::internal::Benchmark* b)
{
  b->Args({1000, 1000})->Args({4000, 3000})->Args({8000, 6000});
  b->Unit(benchmark::kMillisecond)->Iterations(3);
}
}  // namespace

BENCHMARK(TraceImage8)->Apply(Sizes);
BENCHMARK(TraceFile24)->Apply(Sizes);
BENCHMARK(PotraceCommand)->Apply(Sizes);
BENCHMARK(TraceWindowAgainstPotrace)->Args({8000, 6000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TraceFileAgainstPotrace)->Args({8000, 6000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TraceBitsPbmAgainstPotrace)->Args({8000, 6000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TraceFileOnePngAgainstPotrace)
    ->Args({8000, 6000, 1})
    ->Args({8000, 6000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(TraceWindowOnePngAgainstPotrace)
    ->Args({8000, 6000, 1})
    ->Args({8000, 6000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Decoding pictures from memory (PNG, JPEG in RGB and CMYK with and without a colour
// profile, TIFF, BMP) and resampling them.
// Goals: a 4,000 x 4,000 JPEG decodes in 0.25 s, a PNG in 0.6 s, a resize to 1,000 x 1,000
// takes 0.3 s on one core; one full-size block per decode; twice the pixels cost less than 2.5
// times the time. A PNG of some 90 bytes whose text chunk claims 1.9 GB is refused in 0.1 s at
// the most, allocating nothing of the size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "support/BenchSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_ImageTiff.h"
#include "image/JpegTestFiles.h"  // tests/image

using vrimbench::AllocationProbe;

namespace {

// A smooth picture with some texture, so that the encoders have real work.
void Paint(CDV_Image& image, int64_t side, uint16_t depth)
{
  image.Create(side, side, depth, nullptr, false);
  const int bpp = depth / 8;
  for (int64_t y = 0; y < side; ++y)
    for (int64_t x = 0; x < side; ++x)
    {
      uint8_t* p = image.GetPixelPtr(x, y);
      p[0] = static_cast<uint8_t>(x * 255 / side);
      p[1] = static_cast<uint8_t>(y * 255 / side);
      p[2] = static_cast<uint8_t>((x ^ y) & 0xFF);
      if (bpp == 4)
        p[3] = static_cast<uint8_t>(255 - (x & 0x3F));
    }
}

std::vector<uint8_t> FileBytes(const std::string& name)
{
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(CDV_Path(name).ReadFile(&size));
  return bytes ? std::vector<uint8_t>(bytes.get(), bytes.get() + size) : std::vector<uint8_t>();
}

// A CMYK JPEG stored as YCCK with the Adobe marker, as photo software writes them (the
// program writes only RGB and grey ones); with the test CMYK profile embedded when asked.
std::vector<uint8_t> CmykJpeg(int64_t side, bool withProfile)
{
  const std::vector<uint8_t> icc =
      withProfile ? jpeg_test_files::CmykProfile() : std::vector<uint8_t>();
  return jpeg_test_files::WriteCmykJpeg(
      side, side, true, true, icc, 90, [side](int64_t y, uint8_t* row) {
        for (int64_t x = 0; x < side; ++x)
        {
          row[x * 4] = static_cast<uint8_t>(x * 255 / side);
          row[x * 4 + 1] = static_cast<uint8_t>(y * 255 / side);
          row[x * 4 + 2] = static_cast<uint8_t>((x ^ y) & 0xFF);
          row[x * 4 + 3] = static_cast<uint8_t>(x & 0x3F);
        }
      });
}

// Encoded pictures of the given side, made once per format and size.
const std::vector<uint8_t>& Encoded(const std::string& format, int64_t side)
{
  static std::vector<std::pair<std::string, std::vector<uint8_t>>> cache;
  const std::string key = format + std::to_string(side);
  for (const auto& entry : cache)
    if (entry.first == key)
      return entry.second;
  CDV_Image image;
  Paint(image, side, format == "png" || format == "tiff" ? 32 : 24);
  const std::string file = vrimbench::ScratchFolder() + "/" + key;
  std::vector<uint8_t> bytes;
  if (format == "cmyk" || format == "cmyk-icc")
  {
    bytes = CmykJpeg(side, format == "cmyk-icc");
  }
  else if (format == "jpeg")
  {
    size_t size = 0;
    std::unique_ptr<uint8_t[]> data(EncodeJpegToMemory(image, 90, &size));
    if (data)
      bytes.assign(data.get(), data.get() + size);
  }
  else if (format == "png")
  {
    size_t size = 0;
    CDV_ImagePng png;
    png.CopyFrom(image);
    std::unique_ptr<uint8_t[]> data(png.SaveToMemory(&size));
    if (data)
      bytes.assign(data.get(), data.get() + size);
  }
  else if (format == "tiff")
  {
    if (WriteTiffFile(side, side, 32, 72, image.m_pPixels, CDV_Path(file)))
      bytes = FileBytes(file);
  }
  else if (WriteBmpFile(side, side, 24, image.m_pPixels, CDV_Path(file)))
  {
    bytes = FileBytes(file);
  }
  std::remove(file.c_str());
  cache.emplace_back(key, std::move(bytes));
  return cache.back().second;
}

template <typename TImage>
void Decode(benchmark::State& state, const std::string& format)
{
  const std::vector<uint8_t>& bytes = Encoded(format, state.range(0));
  AllocationProbe probe;
  for (auto _ : state)
  {
    TImage image;
    benchmark::DoNotOptimize(image.LoadFromMemory(bytes.data(), bytes.size()));
  }
  probe.Report(state);
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}

void BM_DecodePng(benchmark::State& state) { Decode<CDV_ImagePng>(state, "png"); }
void BM_DecodeJpeg(benchmark::State& state) { Decode<CDV_ImageJpg>(state, "jpeg"); }
void BM_DecodeJpegCmyk(benchmark::State& state) { Decode<CDV_ImageJpg>(state, "cmyk"); }
void BM_DecodeJpegCmykProfile(benchmark::State& state)
{
  Decode<CDV_ImageJpg>(state, "cmyk-icc");
}
void BM_DecodeTiff(benchmark::State& state) { Decode<CDV_ImageTiff>(state, "tiff"); }
void BM_DecodeBmp(benchmark::State& state) { Decode<CDV_ImageBmp>(state, "bmp"); }

// A 2 x 2 PNG with a tEXt chunk whose length field claims 1.9 GB.
std::vector<uint8_t> PngClaimingATextChunk()
{
  CDV_ImagePng white;
  white.Create(2, 2, 24, nullptr, false);
  std::memset(white.GetPixelPtr(0, 0), 0xFF, 2 * 3);
  std::memset(white.GetPixelPtr(0, 1), 0xFF, 2 * 3);
  size_t size = 0;
  std::unique_ptr<uint8_t[]> encoded(white.SaveToMemory(&size));
  std::vector<uint8_t> bytes(encoded.get(), encoded.get() + (encoded ? size : 0));
  if (bytes.size() < 33)
    return bytes;
  // After the signature and the header chunk: 12 bytes of a text chunk's length, type and the
  // start of its keyword, whose length says 1.9 GB.
  const uint8_t chunk[] = {0x71, 0x3F, 0xB5, 0x80, 't', 'E', 'X', 't', 'T', 'i', 't', 'l'};
  bytes.insert(bytes.begin() + 33, std::begin(chunk), std::end(chunk));
  return bytes;
}

void BM_RefusePngChunkClaim(benchmark::State& state)
{
  const std::vector<uint8_t> bytes = PngClaimingATextChunk();
  AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_ImagePng image;
    benchmark::DoNotOptimize(image.LoadFromMemory(bytes.data(), bytes.size(), 0));
  }
  probe.Report(state);
}

void BM_Resize(benchmark::State& state)
{
  CDV_Image source;
  Paint(source, state.range(0), 24);
  AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_Image target;
    benchmark::DoNotOptimize(source.ResizeInto(target, state.range(1), state.range(1), false));
  }
  probe.Report(state);
}

}  // namespace

BENCHMARK(BM_DecodePng)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpegCmyk)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpegCmykProfile)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTiff)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBmp)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusePngChunkClaim)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resize)->Args({4000, 1000})->Args({4000, 2000})->Args({2000, 1000})
    ->Unit(benchmark::kMillisecond);

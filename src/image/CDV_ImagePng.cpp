#include "image/CDV_ImagePng.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "foundation/CDV_Path.h"
#include "image/CDV_BitPlane.h"

namespace {

// The largest side a decoded PNG may have.
constexpr png_uint_32 kMaxPngSide = 1000000;
// The most one allocation inside libpng may take (a chunk's data, a decompressed text or
// profile, a row), and the most ancillary chunks of one kind it keeps: no sound file comes near.
constexpr png_alloc_size_t kMaxPngAllocation = png_alloc_size_t(64) << 20;
constexpr png_uint_32 kMaxPngChunksKept = 1000;

// ------------------------------------------------------------------------------ decoding

struct DecodeState
{
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int64_t resX = 72;
  int64_t resY = 72;
  bool hasBackground = false;
  uint8_t background[3] = {0, 0, 0};
  int colorType = 0;
  int interlaceType = 0;
  int compressionType = 0;
  int filterType = 0;
  int channels = 0;
  // Asked of the decode: bytes a pixel of the picture (0: as the file gives, 3 or 4).
  int requestedBytes = 0;
  // The picture: width x height pixels of pictureBytes bytes, R, G, B (, A), rows top first,
  // with the colour of every fully transparent pixel cleared. Handed to the image only when the
  // whole decode succeeded.
  int pictureBytes = 0;
  std::unique_ptr<uint8_t[]> picture;
  // The alpha bytes when the picture has no room for them (a 4-channel file asked as 24 bits).
  std::vector<uint8_t> alpha;
  // One row as libpng gives it, when that differs from a picture row.
  std::vector<uint8_t> row;
  std::vector<png_bytep> pointers;
  // Why the picture was refused before anything was allocated for it.
  SDV_PictureRefusal refusal;
};

// The bytes of the file's rows as the decoder inflates them (a filter byte a row), at the file's
// own depth and channels.
uint64_t InflatedRowBytes(png_uint_32 width, png_uint_32 height, int bitDepth, int colorType)
{
  const int channels = colorType == PNG_COLOR_TYPE_RGB_ALPHA    ? 4
                       : colorType == PNG_COLOR_TYPE_RGB        ? 3
                       : colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                : 1;
  const uint64_t rowBits = uint64_t(width) * uint64_t(channels) * uint64_t(bitDepth);
  return uint64_t(height) * (1 + (rowBits + 7) / 8);
}

// Whether every chunk up to IEND lies within the data, as its length claims: a chunk that
// claims more than the file holds is refused before libpng allocates for it (50 bytes whose text
// chunk claims 1.9 GB). `width` and `height` take the header's size once it is read.
bool ChunksFitTheData(const uint8_t* data, size_t size, png_uint_32& width, png_uint_32& height)
{
  const auto word = [data](size_t at) {
    return png_uint_32(data[at]) << 24 | png_uint_32(data[at + 1]) << 16 | png_uint_32(data[at + 2]) << 8 |
           png_uint_32(data[at + 3]);
  };
  size_t at = 8;
  while (at + 8 <= size)
  {
    const png_uint_32 length = word(at);
    if (length > PNG_UINT_31_MAX || length + uint64_t(12) > size - at)
      return false;
    if (std::memcmp(data + at + 4, "IHDR", 4) == 0 && length >= 8)
    {
      width = word(at + 8);
      height = word(at + 12);
    }
    if (std::memcmp(data + at + 4, "IEND", 4) == 0)
      return true;
    at += 12 + length;
  }
  return false;
}

// libpng's allocations, none larger than kMaxPngAllocation (libpng then skips an ancillary chunk
// or stops the decode).
png_voidp LimitedAllocate(png_structp, png_alloc_size_t size)
{
  return size <= kMaxPngAllocation ? std::malloc(size) : nullptr;
}

void LimitedFree(png_structp, png_voidp block)
{
  std::free(block);
}

void ReadFromBlock(png_structp png, png_bytep out, png_size_t length)
{
  auto* state = static_cast<DecodeState*>(png_get_io_ptr(png));
  if (length > state->size - state->pos)
    png_error(png, "read past the end of the data");
  std::memcpy(out, state->data + state->pos, length);
  state->pos += length;
}

// A fully transparent RGBA pixel keeps no colour.
void ClearTransparentColours(uint8_t* row, png_uint_32 width)
{
  for (png_uint_32 x = 0; x < width; ++x, row += 4)
    if (row[3] == 0)
      row[0] = row[1] = row[2] = 0;
}

// An RGBA row as RGB pixels (a fully transparent one black) and its alpha bytes.
void DropAlpha(const uint8_t* row, png_uint_32 width, uint8_t* rgb, uint8_t* alpha)
{
  for (png_uint_32 x = 0; x < width; ++x, row += 4, rgb += 3)
  {
    const uint8_t a = row[3];
    alpha[x] = a;
    rgb[0] = a ? row[0] : 0;
    rgb[1] = a ? row[1] : 0;
    rgb[2] = a ? row[2] : 0;
  }
}

// A libpng reader over the block of `state` (its signature read), held to the program's limits;
// false (nothing left to free) when libpng cannot make one. The caller sets the jump point.
bool CreatePngReader(DecodeState* state, png_structp& png, png_infop& info)
{
  png =
      png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr, nullptr, LimitedAllocate, LimitedFree);
  if (!png)
    return false;
  info = png_create_info_struct(png);
  if (!info)
  {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
#ifdef PNG_SKIP_sRGB_CHECK_PROFILE
  png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
#endif
  png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
  png_set_chunk_malloc_max(png, kMaxPngAllocation);
  png_set_chunk_cache_max(png, kMaxPngChunksKept);
  png_set_read_fn(png, state, ReadFromBlock);
  png_set_sig_bytes(png, 8);
  return true;
}

// Runs libpng over the block into `state`; false on any libpng error. Only heap state reached
// through `state` changes after the jump point.
bool DecodeRows(DecodeState* state)
{
  png_uint_32 claimedWidth = 0, claimedHeight = 0;
  if (!ChunksFitTheData(state->data, state->size, claimedWidth, claimedHeight))
  {
    state->refusal = {EDV_PictureRefusal::MoreThanItsDataHolds, claimedWidth, claimedHeight};
    return false;
  }
  png_structp png = nullptr;
  png_infop info = nullptr;
  if (!CreatePngReader(state, png, info))
    return false;
  if (setjmp(png_jmpbuf(png)))
  {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0, interlace = 0, compression = 0, filter = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, &interlace, &compression,
               &filter);
  state->interlaceType = interlace;
  state->compressionType = compression;
  state->filterType = filter;
  // What the file's deflated data can give bounds what it may claim, before anything is
  // allocated: 74 bytes that claim 60,000 x 60,000 pixels are refused here.
  {
    uint64_t claimed = 0;
    const bool counted = DV_ImageByteCount(width, height, 32, claimed);
    const EDV_PictureRefusal why = JudgePictureClaim(counted, InflatedRowBytes(width, height, bitDepth, colorType),
                                                     state->size, kDV_DeflateExpansion);
    if (why != EDV_PictureRefusal::None)
    {
      state->refusal = {why, width, height};
      png_error(png, "picture larger than its data or the budget");
    }
  }

  png_uint_32 physX = 0, physY = 0;
  int unit = 0;
  if (png_get_pHYs(png, info, &physX, &physY, &unit))
  {
    int64_t x = physX, y = physY;
    if (unit == PNG_RESOLUTION_METER)
    {
      x = static_cast<int64_t>(physX * 0.0254 + 0.5);
      y = static_cast<int64_t>(physY * 0.0254 + 0.5);
    }
    if (x != 0)
      state->resX = x;
    if (y != 0)
      state->resY = y;
  }
  png_color_16p background = nullptr;
  if (png_get_bKGD(png, info, &background) && background)
  {
    state->hasBackground = true;
    state->background[0] = static_cast<uint8_t>(background->red & 0xFF);
    state->background[1] = static_cast<uint8_t>(background->green & 0xFF);
    state->background[2] = static_cast<uint8_t>(background->blue & 0xFF);
  }

  if (bitDepth == 16)
    png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE)
    png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  double fileGamma = 0.0;
  if (png_get_gAMA(png, info, &fileGamma))
    png_set_gamma(png, 2.2, fileGamma);
  // Every picture comes out as RGB or RGBA: four channels when the file has alpha or a
  // transparent colour. Three channels asked as four get the opaque alpha byte from libpng.
  const bool fileAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
  const int fileChannels = fileAlpha ? 4 : 3;
  const int outBytes = state->requestedBytes ? state->requestedBytes : fileChannels;
  const bool filler = fileChannels == 3 && outBytes == 4;
  if (filler)
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = interlace != PNG_INTERLACE_NONE ? png_set_interlace_handling(png) : 1;

  png_read_update_info(png, info);
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  state->width = width;
  state->height = height;
  state->colorType = colorType;
  state->channels = fileChannels;
  if (png_get_channels(png, info) != (filler ? 4 : fileChannels) || bitDepth != 8)
    png_error(png, "unsupported picture");
  uint64_t total = 0;
  if (!DV_ImageByteCount(width, height, static_cast<uint16_t>(outBytes * 8), total))
    png_error(png, "oversized picture");
  const size_t rowBytes = png_get_rowbytes(png, info);
  const size_t pictureRow = static_cast<size_t>(width) * outBytes;
  state->pictureBytes = outBytes;
  state->picture.reset(new (std::nothrow) uint8_t[total ? total : 1]);
  if (!state->picture)
    png_error(png, "out of memory");
  uint8_t* picture = state->picture.get();
  if (rowBytes == pictureRow)
  {
    // libpng writes straight into the picture: whole, or a row at a time so that each row is
    // finished while it is still in the cache.
    if (passes > 1)
    {
      state->pointers.resize(height);
      for (png_uint_32 y = 0; y < height; ++y)
        state->pointers[y] = picture + static_cast<size_t>(y) * pictureRow;
      png_read_image(png, state->pointers.data());
      if (fileChannels == 4)
        for (png_uint_32 y = 0; y < height; ++y)
          ClearTransparentColours(state->pointers[y], width);
    }
    else
    {
      for (png_uint_32 y = 0; y < height; ++y)
      {
        uint8_t* row = picture + static_cast<size_t>(y) * pictureRow;
        png_read_row(png, row, nullptr);
        if (fileChannels == 4)
          ClearTransparentColours(row, width);
      }
    }
  }
  else
  {
    // Four channels asked as three: the alpha goes to a block of its own.
    state->alpha.resize(static_cast<size_t>(width) * height);
    if (passes > 1)
    {
      // Interlaced rows are only complete after the last pass: the file's rows first.
      state->row.resize(rowBytes * height);
      state->pointers.resize(height);
      for (png_uint_32 y = 0; y < height; ++y)
        state->pointers[y] = state->row.data() + y * rowBytes;
      png_read_image(png, state->pointers.data());
      for (png_uint_32 y = 0; y < height; ++y)
        DropAlpha(state->pointers[y], width, picture + y * pictureRow, state->alpha.data() + size_t(y) * width);
    }
    else
    {
      state->row.resize(rowBytes);
      for (png_uint_32 y = 0; y < height; ++y)
      {
        png_read_row(png, state->row.data(), nullptr);
        DropAlpha(state->row.data(), width, picture + y * pictureRow, state->alpha.data() + size_t(y) * width);
      }
    }
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// ------------------------------------------------------------------------------ encoding

struct EncodeState
{
  std::vector<uint8_t> out;
  std::vector<uint8_t> row;
  std::vector<png_color> palette;
};

void AppendToBlock(png_structp png, png_bytep data, png_size_t length)
{
  auto* state = static_cast<EncodeState*>(png_get_io_ptr(png));
  state->out.insert(state->out.end(), data, data + length);
}

void FlushNothing(png_structp) {}

// What an encoder run writes.
struct PngEncodeJob
{
  int64_t width = 0;
  int64_t height = 0;
  int colorType = PNG_COLOR_TYPE_RGB;
  bool memLevel9 = false;
  bool writePhys = false;
  int64_t resX = 72;
  int64_t resY = 72;
  const uint8_t* palette = nullptr;  // 4-byte entries, bytes 2, 1, 0 = red, green, blue
  int64_t paletteCount = 0;
  // Fills `row` (4 x width bytes) with the samples of row y.
  void (*fillRow)(const void* context, int64_t y, uint8_t* row) = nullptr;
  const void* context = nullptr;
};

png_uint_32 PixelsPerMetre(int64_t dpi)
{
  return static_cast<png_uint_32>((dpi * 10000 + 127) / 254);
}

bool EncodeRows(const PngEncodeJob* job, EncodeState* state)
{
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png)
    return false;
  png_infop info = png_create_info_struct(png);
  if (!info)
  {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)))
  {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, state, AppendToBlock, FlushNothing);
  png_set_compression_level(png, 9);
  if (job->memLevel9)
    png_set_compression_mem_level(png, 9);
  png_set_IHDR(png, info, static_cast<png_uint_32>(job->width),
               static_cast<png_uint_32>(job->height), 8, job->colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (job->colorType == PNG_COLOR_TYPE_PALETTE)
  {
    const int count = static_cast<int>(job->paletteCount);
    state->palette.resize(count);
    for (int i = 0; i < count; ++i)
    {
      state->palette[i].red = job->palette[i * 4 + 2];
      state->palette[i].green = job->palette[i * 4 + 1];
      state->palette[i].blue = job->palette[i * 4];
    }
    png_set_PLTE(png, info, state->palette.data(), count);
  }
  if (job->writePhys)
    png_set_pHYs(png, info, PixelsPerMetre(job->resX), PixelsPerMetre(job->resY),
                 PNG_RESOLUTION_METER);
  png_write_info(png, info);
  state->row.assign(static_cast<size_t>(job->width) * 4, 0);
  for (int64_t y = 0; y < job->height; ++y)
  {
    job->fillRow(job->context, y, state->row.data());
    png_write_row(png, state->row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool Encode(const PngEncodeJob& job, std::vector<uint8_t>& out)
{
  if (job.width <= 0 || job.height <= 0 || job.width > 0x7FFFFFFF || job.height > 0x7FFFFFFF)
    return false;
  if (job.colorType == PNG_COLOR_TYPE_PALETTE &&
      (!job.palette || job.paletteCount <= 0 || job.paletteCount > 256))
    return false;
  auto state = std::make_unique<EncodeState>();
  if (!EncodeRows(&job, state.get()))
    return false;
  out.swap(state->out);
  return true;
}

// Pixels of a bitmap in R, G, B (A) order, or palette indices.
struct PlainPixels
{
  const uint8_t* pixels;
  int64_t width;
  int bitsPerPixel;
  bool indexed;
};

void FillPlainRow(const void* context, int64_t y, uint8_t* row)
{
  const auto* p = static_cast<const PlainPixels*>(context);
  if (p->indexed)
  {
    std::memcpy(row, p->pixels + y * p->width, static_cast<size_t>(p->width));
    return;
  }
  const int64_t bpp = p->bitsPerPixel / 8;
  const uint8_t* src = p->pixels + y * p->width * bpp;
  if (bpp == 1)
  {
    for (int64_t x = 0; x < p->width; ++x)
      row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = src[x];
    return;
  }
  std::memcpy(row, src, static_cast<size_t>(p->width * bpp));
}

// Pixels in B, G, R (A) order, possibly premultiplied.
struct RawPixels
{
  const CDV_PngRawImage* raw;
};

void FillRawRow(const void* context, int64_t y, uint8_t* row)
{
  const CDV_PngRawImage& raw = *static_cast<const RawPixels*>(context)->raw;
  const int64_t width = static_cast<int64_t>(raw.m_nWidth);
  if (raw.m_pPalette)
  {
    std::memcpy(row, raw.m_pPixels + y * width, static_cast<size_t>(width));
    return;
  }
  const int64_t bpp = raw.m_nBitsPerPixel / 8;
  const uint8_t* src = raw.m_pPixels + y * width * bpp;
  for (int64_t x = 0; x < width; ++x)
  {
    const uint8_t* s = src + x * bpp;
    if (bpp == 1)
    {
      row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = s[0];
    }
    else if (bpp == 3)
    {
      row[x * 3] = s[2];
      row[x * 3 + 1] = s[1];
      row[x * 3 + 2] = s[0];
    }
    else
    {
      uint8_t r = s[2], g = s[1], b = s[0];
      const uint8_t a = s[3];
      if ((raw.m_bPremultiplied & 1) && a > 0 && a < 255)
      {
        auto unmul = [a](uint8_t c) -> uint8_t {
          const auto v = static_cast<int>(static_cast<double>(c) / a * 255.0);
          return static_cast<uint8_t>(v > 255 ? 255 : v);
        };
        r = unmul(r);
        g = unmul(g);
        b = unmul(b);
      }
      row[x * 4] = r;
      row[x * 4 + 1] = g;
      row[x * 4 + 2] = b;
      row[x * 4 + 3] = a;
    }
  }
}

bool WriteBlock(const std::vector<uint8_t>& bytes, const CDV_Path& path)
{
  CDV_Path target(path);
  return target.WriteFile(bytes.data(), bytes.size(), true);
}

}  // namespace

// ------------------------------------------------------------------------------ CDV_ImagePng

CDV_ImagePng::CDV_ImagePng() = default;

CDV_ImagePng::~CDV_ImagePng() = default;

void CDV_ImagePng::Free()
{
  m_bHasBackground = false;
}

bool CDV_ImagePng::LoadFile(const CDV_Path& path)
{
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
  if (!bytes)
    return false;
  return LoadFromMemory(bytes.get(), size, 0);
}

bool CDV_ImagePng::LoadResource(const char* name)
{
  CDV_Path path;
  if (!path.SetToBundleResource(name))
    return false;
  return LoadFile(path);
}

bool CDV_ImagePng::LoadFromMemory(const uint8_t* data, size_t size, int64_t requestedBitsPerPixel)
{
  m_nRequestedBitsPerPixel = requestedBitsPerPixel;
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0)
    return false;
  if (requestedBitsPerPixel != 0 && requestedBitsPerPixel != 24 && requestedBitsPerPixel != 32)
    return false;
  auto state = std::make_unique<DecodeState>();
  state->data = data;
  state->size = size;
  state->pos = 8;
  state->requestedBytes = static_cast<int>(requestedBitsPerPixel / 8);
  m_Refusal = {};
  if (!DecodeRows(state.get()))
  {
    m_Refusal = state->refusal;
    return false;
  }

  const int channels = state->channels;
  const int64_t depth = state->pictureBytes * 8;
  CDV_ImagePng::Free();
  // The decoded block becomes the image's own.
  if (!Create(state->width, state->height, static_cast<uint16_t>(depth), state->picture.get(), false))
    return false;
  state->picture.release();
  m_nRequestedBitsPerPixel = depth;
  m_nResolutionX = state->resX;
  m_nResolutionY = state->resY;
  m_bHasBackground = state->hasBackground;
  std::memcpy(m_background, state->background, 3);
  m_nColorType = state->colorType;
  m_nInterlaceType = state->interlaceType;
  m_nCompressionType = state->compressionType;
  m_nFilterType = state->filterType;
  m_nChannels = static_cast<uint8_t>(channels);
  m_alphaCopy = std::move(state->alpha);
  // A black-and-white file of one bit a pixel keeps its bits beside the pixels, for the tracers.
  if (state->pictureBytes == 3)
  {
    auto plane = std::make_shared<CDV_BitPlane>();
    if (ReadPngBitPlane(data, size, *plane) == EDV_BitPlaneRead::Read)
      SetBitPlane(std::move(plane));
  }
  return true;
}

uint8_t CDV_ImagePng::GetAlphaAt(int64_t x, int64_t y) const
{
  if (m_nChannels != 4 || !m_pPixels || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
    return 0;
  if (m_nBitsPerPixel == 32)
    return GetPixelPtr(x, y)[3];
  const size_t index = static_cast<size_t>(y * m_nWidth + x);
  return index < m_alphaCopy.size() ? m_alphaCopy[index] : 0;
}

bool CDV_ImagePng::SaveFile(const CDV_Path& path) const
{
  return WritePngFile(m_nWidth, m_nHeight, m_nBitsPerPixel, m_pPixels, path);
}

uint8_t* CDV_ImagePng::SaveToMemory(size_t* outSize) const
{
  if (!m_pPixels || (m_nBitsPerPixel != 24 && m_nBitsPerPixel != 32))
    return nullptr;
  PlainPixels pixels{m_pPixels, m_nWidth, m_nBitsPerPixel, false};
  PngEncodeJob job;
  job.width = m_nWidth;
  job.height = m_nHeight;
  job.colorType = m_nBitsPerPixel == 32 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
  job.memLevel9 = true;
  job.writePhys = true;
  job.resX = m_nResolutionX;
  job.resY = m_nResolutionY;
  job.fillRow = FillPlainRow;
  job.context = &pixels;
  std::vector<uint8_t> bytes;
  if (!Encode(job, bytes))
    return nullptr;
  auto* block = new (std::nothrow) uint8_t[bytes.size()];
  if (!block)
    return nullptr;
  std::memcpy(block, bytes.data(), bytes.size());
  if (outSize)
    *outSize = bytes.size();
  return block;
}

// ------------------------------------------------------------------------------ one bit a pixel

namespace {

// Decodes the rows of a 1-bit file as they are stored into the plane; false on any libpng error.
// Only heap state reached through the arguments changes after the jump point.
bool DecodePngBits(DecodeState* state, CDV_BitPlane* plane, EDV_BitPlaneRead* result)
{
  png_structp png = nullptr;
  png_infop info = nullptr;
  if (!CreatePngReader(state, png, info))
    return false;
  if (setjmp(png_jmpbuf(png)))
  {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  const int bitDepth = png_get_bit_depth(png, info), interlace = png_get_interlace_type(png, info);
  // A set bit of the file is black when it stands for the darker of two colours: never for grey
  // (1 is white), for a palette when its entry 1 is black and entry 0 white.
  bool setIsBlack = false;
  bool bilevel = bitDepth == 1 && interlace == PNG_INTERLACE_NONE && !png_get_valid(png, info, PNG_INFO_tRNS);
  if (bilevel && colorType == PNG_COLOR_TYPE_PALETTE)
  {
    png_colorp palette = nullptr;
    int count = 0;
    const auto is = [](const png_color& c, int v) { return c.red == v && c.green == v && c.blue == v; };
    bilevel = png_get_PLTE(png, info, &palette, &count) && count == 2 &&
              ((is(palette[0], 0) && is(palette[1], 255)) || (is(palette[0], 255) && is(palette[1], 0)));
    setIsBlack = bilevel && is(palette[1], 0);
  }
  else if (colorType != PNG_COLOR_TYPE_GRAY)
    bilevel = false;
  if (!bilevel)
  {
    *result = EDV_BitPlaneRead::NotBilevel;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
  }
  const uint64_t rowBytes = (uint64_t(width) + 7) / 8;
  if (JudgePictureClaim(true, InflatedRowBytes(width, height, 1, colorType), state->size, kDV_DeflateExpansion) !=
          EDV_PictureRefusal::None ||
      !plane->Allocate(width, height))
  {
    *result = EDV_BitPlaneRead::TooLarge;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
  }
  state->row.resize(static_cast<size_t>(rowBytes));
  for (png_uint_32 y = 0; y < height; ++y)
  {
    png_read_row(png, state->row.data(), nullptr);
    plane->SetRowFromBytes(y, state->row.data(), setIsBlack);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  *result = EDV_BitPlaneRead::Read;
  return true;
}

}  // namespace

EDV_BitPlaneRead ReadPngBitPlane(const uint8_t* data, size_t size, CDV_BitPlane& plane)
{
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0)
    return EDV_BitPlaneRead::NotBilevel;
  auto state = std::make_unique<DecodeState>();
  state->data = data;
  state->size = size;
  state->pos = 8;
  png_uint_32 claimedWidth = 0, claimedHeight = 0;
  if (!ChunksFitTheData(data, size, claimedWidth, claimedHeight))
    return EDV_BitPlaneRead::Broken;
  CDV_BitPlane read;
  EDV_BitPlaneRead result = EDV_BitPlaneRead::Broken;
  if (!DecodePngBits(state.get(), &read, &result))
    return EDV_BitPlaneRead::Broken;
  if (result == EDV_BitPlaneRead::Read)
    plane = std::move(read);
  return result;
}

// ------------------------------------------------------------------------------ writers

bool WritePngFile(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels,
                  const CDV_Path& path, const uint8_t* rawPalette, int64_t rawPaletteCount)
{
  if (!pixels)
    return false;
  const bool indexed = rawPalette != nullptr;
  if (!indexed && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
    return false;
  PlainPixels plain{pixels, width, bitsPerPixel, indexed};
  PngEncodeJob job;
  job.width = width;
  job.height = height;
  if (indexed)
  {
    job.colorType = PNG_COLOR_TYPE_PALETTE;
    job.palette = rawPalette;
    job.paletteCount = rawPaletteCount;
  }
  else
  {
    job.colorType = bitsPerPixel == 32 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    job.memLevel9 = true;
  }
  job.fillRow = FillPlainRow;
  job.context = &plain;
  std::vector<uint8_t> bytes;
  return Encode(job, bytes) && WriteBlock(bytes, path);
}

void CDV_PngRawImage::Init()
{
  m_nWidth = 1;
  m_nHeight = 1;
  m_nBitsPerPixel = 32;
  m_pPixels = nullptr;
  m_nResolutionX = 72;
  m_nResolutionY = 72;
  m_pPalette = nullptr;
  m_nPaletteCount = 0;
  m_bPremultiplied = 0;
}

bool WritePngRaw(const CDV_PngRawImage& raw, const CDV_Path& path)
{
  if (!raw.m_pPixels)
    return false;
  const bool indexed = raw.m_pPalette != nullptr;
  if (!indexed && raw.m_nBitsPerPixel != 8 && raw.m_nBitsPerPixel != 24 &&
      raw.m_nBitsPerPixel != 32)
    return false;
  RawPixels context{&raw};
  PngEncodeJob job;
  job.width = static_cast<int64_t>(raw.m_nWidth > 0x7FFFFFFF ? 0 : raw.m_nWidth);
  job.height = static_cast<int64_t>(raw.m_nHeight > 0x7FFFFFFF ? 0 : raw.m_nHeight);
  if (indexed)
  {
    job.colorType = PNG_COLOR_TYPE_PALETTE;
    job.palette = raw.m_pPalette;
    job.paletteCount = raw.m_nPaletteCount;
  }
  else
  {
    job.colorType = raw.m_nBitsPerPixel == 32 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    job.memLevel9 = true;
  }
  job.writePhys = raw.m_nResolutionX != 72 || raw.m_nResolutionY != 72;
  job.resX = raw.m_nResolutionX;
  job.resY = raw.m_nResolutionY;
  job.fillRow = FillRawRow;
  job.context = &context;
  std::vector<uint8_t> bytes;
  return Encode(job, bytes) && WriteBlock(bytes, path);
}

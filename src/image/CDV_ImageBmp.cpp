#include "image/CDV_ImageBmp.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "foundation/CDV_Path.h"

namespace {

std::atomic<bool> g_bByteSwap{true};

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

// Reads little- (or, with the byte swap option cleared, big-) endian fields from a block.
struct ByteReader
{
  const uint8_t* data;
  size_t size;
  size_t pos = 0;

  bool Byte(uint8_t& v)
  {
    if (pos >= size)
      return false;
    v = data[pos++];
    return true;
  }
  bool U16(uint16_t& v)
  {
    uint8_t a = 0, b = 0;
    if (!Byte(a) || !Byte(b))
      return false;
    v = g_bByteSwap ? static_cast<uint16_t>(a | (b << 8)) : static_cast<uint16_t>((a << 8) | b);
    return true;
  }
  bool U32(uint32_t& v)
  {
    uint16_t lo = 0, hi = 0;
    if (!U16(lo) || !U16(hi))
      return false;
    v = g_bByteSwap ? (uint32_t(hi) << 16 | lo) : (uint32_t(lo) << 16 | hi);
    return true;
  }
};

void Fatal(const char* where, const char* what)
{
  std::printf("\n%s: Fatal error!\n  %s\n", where, what);
}

// The file header: type (its two bytes exchanged when the fields are little-endian, so that
// "BM" reads as 16973), file size, two reserved fields and the bitmap offset.
bool BmpHeader1Read(ByteReader& in, uint16_t& type, uint32_t& fileSize, uint16_t& reserved1,
                    uint16_t& reserved2, uint32_t& offset)
{
  if (!in.U16(type) || !in.U32(fileSize) || !in.U16(reserved1) || !in.U16(reserved2) ||
      !in.U32(offset))
    return false;
  if (g_bByteSwap)
    type = static_cast<uint16_t>((type >> 8) | (type << 8));
  return true;
}

// The first 40 bytes of the information header.
struct BmpInfoHeader
{
  uint32_t size = 0;
  uint32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 0;
  uint16_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t bitmapSize = 0;
  uint32_t ppmX = 0;
  uint32_t ppmY = 0;
  uint32_t coloursUsed = 0;
  uint32_t coloursImportant = 0;
};

bool BmpHeader2Read(ByteReader& in, BmpInfoHeader& h)
{
  uint32_t height = 0;
  if (!in.U32(h.size) || !in.U32(h.width) || !in.U32(height) || !in.U16(h.planes) ||
      !in.U16(h.bitsPerPixel) || !in.U32(h.compression) || !in.U32(h.bitmapSize) ||
      !in.U32(h.ppmX) || !in.U32(h.ppmY) || !in.U32(h.coloursUsed) || !in.U32(h.coloursImportant))
    return false;
  h.height = static_cast<int32_t>(height);
  return true;
}

// Reads `count` palette entries of blue, green, red and reserved bytes into R, G, B triples.
bool BmpPaletteRead(ByteReader& in, uint32_t count, std::vector<uint8_t>& palette)
{
  static const char kNames[] = "BGRA";
  for (uint32_t i = 0; i < count; ++i)
  {
    uint8_t bgra[4];
    for (int c = 0; c < 4; ++c)
      if (!in.Byte(bgra[c]))
      {
        std::printf("\nBMP_PALETTE_READ: Fatal error!\n  Failed reading %c for palette color "
                    "%u.\n",
                    kNames[c], i);
        return false;
      }
    palette.push_back(bgra[2]);
    palette.push_back(bgra[1]);
    palette.push_back(bgra[0]);
  }
  return true;
}

// How a pixel-row reader ended.
enum class BmpRows
{
  kComplete,
  kFillerMissing,  // a minor error: the rows read so far stand
  kPixelMissing
};

// The filler after row `row`: a missing byte ends the reading with a warning.
bool ReadFiller(ByteReader& in, uint64_t count, int64_t row, const char* where)
{
  for (uint64_t k = 0; k < count; ++k)
  {
    uint8_t skipped = 0;
    if (!in.Byte(skipped))
    {
      std::printf("\n%s - Warning!\n  Failed while reading padding character %llu\n"
                  "  of total %llu characters\n  at the end of line %lld\n"
                  "\n  This is a minor error.\n",
                  where, static_cast<unsigned long long>(k),
                  static_cast<unsigned long long>(count), static_cast<long long>(row));
      return false;
    }
  }
  return true;
}

// Direct-colour rows: per pixel blue, green, red (and, at 4 bytes a pixel, one skipped byte).
// The colours are appended to `rgb` as R, G, B in the file's row order, so that the block grows
// only with the bytes the file holds; `rowsRead` counts the rows read.
BmpRows DirectDataRead(ByteReader& in, uint32_t width, int64_t rows, int bytesPerPixel,
                       uint64_t filler, std::vector<uint8_t>& rgb, int64_t& rowsRead)
{
  static const char kNames[] = "RGBA";
  rowsRead = 0;
  for (int64_t row = 0; row < rows; ++row)
  {
    for (uint32_t x = 0; x < width; ++x)
    {
      uint8_t bgra[4] = {0, 0, 0, 0};
      for (int c = 0; c < bytesPerPixel; ++c)
        if (!in.Byte(bgra[c]))
        {
          const char name = c == 3 ? 'A' : kNames[2 - c];
          std::printf("\nBMP_24_DATA_READ: Fatal error!\n  Failed reading %c for pixel "
                      "(%u,%lld).\n",
                      name, x, static_cast<long long>(row));
          return BmpRows::kPixelMissing;
        }
      rgb.push_back(bgra[2]);
      rgb.push_back(bgra[1]);
      rgb.push_back(bgra[0]);
    }
    rowsRead = row + 1;
    if (!ReadFiller(in, filler, row, "BMP_24_DATA_READ"))
      return BmpRows::kFillerMissing;
  }
  return BmpRows::kComplete;
}

// 24-bit rows: (width mod 4) filler bytes after each.
BmpRows Bmp24DataRead(ByteReader& in, uint32_t width, int64_t rows, std::vector<uint8_t>& rgb,
                      int64_t& rowsRead)
{
  return DirectDataRead(in, width, rows, 3, width % 4, rgb, rowsRead);
}

// 32-bit rows: the fourth byte of a pixel is skipped; no filler.
BmpRows Bmp32DataRead(ByteReader& in, uint32_t width, int64_t rows, std::vector<uint8_t>& rgb,
                      int64_t& rowsRead)
{
  return DirectDataRead(in, width, rows, 4, 0, rgb, rowsRead);
}

// 8-bit rows: one index a pixel, appended to `indices`, then ((4 - width mod 4) mod 4) filler
// bytes.
BmpRows Bmp08DataRead(ByteReader& in, uint32_t width, int64_t rows, std::vector<uint8_t>& indices,
                      int64_t& rowsRead)
{
  rowsRead = 0;
  for (int64_t row = 0; row < rows; ++row)
  {
    for (uint32_t x = 0; x < width; ++x)
    {
      uint8_t index = 0;
      if (!in.Byte(index))
      {
        std::printf("\nBMP_08_DATA_READ: Fatal error!\n  Failed reading R for pixel (%u,%lld).\n",
                    x, static_cast<long long>(row));
        return BmpRows::kPixelMissing;
      }
      indices.push_back(index);
    }
    rowsRead = row + 1;
    if (!ReadFiller(in, (4 - width % 4) % 4, row, "BMP_08_DATA_READ"))
      return BmpRows::kFillerMissing;
  }
  return BmpRows::kComplete;
}

// A decoded file: 24-bit pixels, rows top first.
struct BmpResult
{
  uint32_t width = 0;
  int32_t height = 0;
  uint16_t bitsPerPixel = 0;
  int32_t ppmX = 0;
  int32_t ppmY = 0;
  bool grey = false;  // an 8-bit file without a palette
  std::unique_ptr<uint8_t[]> rgb;
  // A picture refused for the size its header claims. The rows are kept as they come, so a file
  // is never given more than its data holds.
  SDV_PictureRefusal refusal;
};

// Decodes BMP bytes; 0 on success, 1 with the reason printed.
int DecodeBmp(const uint8_t* data, size_t size, BmpResult& out)
{
  ByteReader in{data, size};
  uint16_t type = 0, reserved1 = 0, reserved2 = 0;
  uint32_t fileSize = 0, offset = 0;
  if (!BmpHeader1Read(in, type, fileSize, reserved1, reserved2, offset))
  {
    Fatal("BMP_READ", "BMP_HEADER1_READ failed.");
    return 1;
  }
  if (type != 16973)
  {
    std::printf("\nBMP_READ: Fatal error!\n");
    std::printf("  The file's internal magic number is not \"BM\".\n");
    std::printf("  with the numeric value %d\n", 16973);
    std::printf("  Instead, it is \"%c%c\".\n", static_cast<char>(type >> 8),
                static_cast<char>(type & 0xFF));
    std::printf("  with the numeric value %d\n", type);
    std::printf("  (Perhaps you need to reverse the byte swapping option!)\n");
    return 1;
  }

  BmpInfoHeader info;
  if (!BmpHeader2Read(in, info))
  {
    Fatal("BMP_READ", "BMP_HEADER2_READ failed.");
    return 1;
  }
  uint32_t headerSize = info.size;
  const uint32_t width = info.width;
  const int32_t height = info.height;
  const uint16_t bits = info.bitsPerPixel;
  const uint32_t used = info.coloursUsed;
  if (bits != 8 && bits != 24 && bits != 32)
  {
    std::printf("\nBMP_READ: Fatal error!\n  Unrecognized value of BITSPERPIXEL = %d\n", bits);
    return 1;
  }
  // Longer information headers (V4, V5) are skipped; their colour masks follow the 40 bytes
  // when the compression says so.
  if (headerSize < 40 || headerSize > size - 14)
  {
    Fatal("BMP_READ", "BMP_HEADER2_READ failed.");
    return 1;
  }
  if (info.compression == kBiBitfields && bits == 32)
  {
    uint32_t red = 0, green = 0, blue = 0;
    if (!in.U32(red) || !in.U32(green) || !in.U32(blue))
    {
      Fatal("BMP_READ", "BMP_HEADER2_READ failed.");
      return 1;
    }
    if (red != 0x00FF0000u || green != 0x0000FF00u || blue != 0x000000FFu)
    {
      Fatal("BMP_READ", "Unsupported color masks.");
      return 1;
    }
    if (headerSize == 40)
      headerSize = 52;  // the masks sit between the header and the palette
  }
  else if (info.compression != kBiRgb)
  {
    std::printf("\nBMP_READ: Fatal error!\n  Unsupported value of COMPRESSION = %u\n",
                info.compression);
    return 1;
  }
  in.pos = 14 + static_cast<size_t>(headerSize);

  // The palette.
  if (bits == 8 && used > 256)
  {
    Fatal("BMP_READ", "BMP_PALETTE_READ failed.");
    return 1;
  }
  std::vector<uint8_t> palette;  // R, G, B per entry
  if (bits != 8 && used > 0)
  {
    // Palettes of direct-colour files are not used; step over them if they fit.
    if (used > (size - in.pos) / 4)
    {
      Fatal("BMP_READ", "BMP_PALETTE_READ failed.");
      return 1;
    }
    in.pos += static_cast<size_t>(used) * 4;
  }
  else if (used > 0 && !BmpPaletteRead(in, used, palette))
  {
    Fatal("BMP_READ", "BMP_PALETTE_READ failed.");
    return 1;
  }
  // The pixel rows start at the bitmap offset when the file gives one past the palette.
  if (offset > in.pos)
  {
    if (offset > size)
    {
      Fatal("BMP_READ", "BMP_DATA_READ failed.");
      return 1;
    }
    in.pos = offset;
  }

  // Sizes: checked against the pixel budget before anything is read.
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  uint64_t bytes = 0;
  if (width == 0 || rows == 0 || !DV_ImageByteCount(width, rows, 24, bytes))
  {
    if (width != 0 && rows != 0)
      out.refusal = {EDV_PictureRefusal::LargerThanOpened, int64_t(width), rows};
    Fatal("BMP_READ", "Picture size out of range.");
    return 1;
  }
  std::vector<uint8_t> fileRows;
  int64_t rowsRead = 0;
  BmpRows outcome = BmpRows::kComplete;
  try
  {
    if (bits == 8)
      outcome = Bmp08DataRead(in, width, rows, fileRows, rowsRead);
    else if (bits == 24)
      outcome = Bmp24DataRead(in, width, rows, fileRows, rowsRead);
    else
      outcome = Bmp32DataRead(in, width, rows, fileRows, rowsRead);
  }
  catch (const std::bad_alloc&)
  {
    return 1;
  }
  if (outcome == BmpRows::kPixelMissing)
  {
    out.refusal = {EDV_PictureRefusal::MoreThanItsDataHolds, int64_t(width), rows};
    // A paletted 8-bit file reports the pixel only.
    if (bits != 8 || palette.empty())
      Fatal("BMP_READ", bits == 8 ? "BMP_08_DATA_READ failed." : "BMP_24_DATA_READ failed.");
    return 1;
  }
  // A file that ends in a row's filler keeps the rows read before it.
  out.rgb.reset(new (std::nothrow) uint8_t[uint64_t(width) * uint64_t(rowsRead) * 3]);
  if (!out.rgb)
    return 1;
  const bool topDown = height < 0;
  const int channels = bits == 8 ? 1 : 3;
  for (int64_t r = 0; r < rowsRead; ++r)
  {
    // Bottom-up files store the picture's last row first.
    const int64_t y = topDown ? r : rowsRead - 1 - r;
    uint8_t* dst = out.rgb.get() + uint64_t(y) * width * 3;
    const uint8_t* src = fileRows.data() + uint64_t(r) * width * channels;
    if (channels == 3)
    {
      std::memcpy(dst, src, size_t(width) * 3);
      continue;
    }
    for (uint32_t x = 0; x < width; ++x)
    {
      const uint8_t index = src[x];
      if (palette.empty())
      {
        dst[x * 3] = dst[x * 3 + 1] = dst[x * 3 + 2] = index;
      }
      else
      {
        // Indices past the palette take its last entry.
        const size_t e = index < used ? index : used - 1;
        std::memcpy(dst + x * 3, palette.data() + e * 3, 3);
      }
    }
  }
  out.width = width;
  out.height = static_cast<int32_t>(rowsRead);
  out.bitsPerPixel = (bits == 8 && palette.empty()) ? 8 : 24;
  out.grey = bits == 8 && palette.empty();
  out.ppmX = static_cast<int32_t>(info.ppmX);
  out.ppmY = static_cast<int32_t>(info.ppmY);
  return 0;
}

int64_t DotsPerInch(int32_t pixelsPerMetre)
{
  return static_cast<int64_t>(pixelsPerMetre / 39.3701 + 0.5);
}

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutHeaders(std::vector<uint8_t>& out, uint32_t offset, int64_t width, int64_t height,
                uint16_t bits, uint32_t colours)
{
  out.push_back('B');
  out.push_back('M');
  Put32(out, 0);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, colours);
  Put32(out, colours);
}

// Fills in the file's size and the pixel data's size once the file is whole: strict readers refuse
// a file whose size field disagrees with its length.
void PutSizes(std::vector<uint8_t>& out, uint32_t offset)
{
  const uint32_t size = static_cast<uint32_t>(out.size());
  const uint32_t pixels = size - offset;
  for (int i = 0; i < 4; ++i)
  {
    out[2 + i] = static_cast<uint8_t>(size >> (8 * i));
    out[34 + i] = static_cast<uint8_t>(pixels >> (8 * i));
  }
}

bool CheckWriteSize(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels)
{
  uint64_t bytes = 0;
  return pixels && width > 0 && height > 0 && width <= INT32_MAX && height <= INT32_MAX &&
         bitsPerPixel % 8 == 0 && bitsPerPixel > 0 &&
         DV_ImageByteCount(width, height, static_cast<uint16_t>(bitsPerPixel), bytes) &&
         DV_ImageByteCount(width, height, 24, bytes);
}

bool WriteAll(const std::vector<uint8_t>& bytes, const CDV_Path& path)
{
  CDV_Path target(path);
  return target.WriteFile(bytes.data(), bytes.size(), true);
}

}  // namespace

void BmpByteSwap(bool swap)
{
  g_bByteSwap = swap;
}

int BmpRead(const char* fileName, uint32_t* width, int32_t* height, uint16_t* bitsPerPixel,
            int32_t* pixelsPerMetreX, int32_t* pixelsPerMetreY, uint8_t** red, uint8_t** green,
            uint8_t** blue)
{
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(fileName ? CDV_Path(fileName).ReadFile(&size) : nullptr);
  if (!bytes)
  {
    std::printf("\nBMP_READ - Fatal error!\n  Could not open the input file.\n");
    return 1;
  }
  BmpResult result;
  if (DecodeBmp(bytes.get(), size, result) != 0)
    return 1;
  const uint64_t count = uint64_t(result.width) * result.height;
  auto* r = new (std::nothrow) uint8_t[count];
  auto* g = result.grey ? r : new (std::nothrow) uint8_t[count];
  auto* b = result.grey ? r : new (std::nothrow) uint8_t[count];
  if (!r || !g || !b)
  {
    delete[] r;
    if (!result.grey)
    {
      delete[] g;
      delete[] b;
    }
    return 1;
  }
  for (uint64_t i = 0; i < count; ++i)
  {
    r[i] = result.rgb[i * 3];
    if (!result.grey)
    {
      g[i] = result.rgb[i * 3 + 1];
      b[i] = result.rgb[i * 3 + 2];
    }
  }
  *width = result.width;
  *height = result.height;
  *bitsPerPixel = result.bitsPerPixel;
  *pixelsPerMetreX = result.ppmX;
  *pixelsPerMetreY = result.ppmY;
  *red = r;
  *green = g;
  *blue = b;
  return 0;
}

CDV_ImageBmp::CDV_ImageBmp() = default;

CDV_ImageBmp::~CDV_ImageBmp()
{
  FreePixels();
  m_nBitsPerPixel = 0;
  m_nWidth = m_nHeight = 0;
}

void CDV_ImageBmp::Free()
{
  FreePixels();
  m_nBitsPerPixel = 0;
  m_nWidth = m_nHeight = 0;
}

bool CDV_ImageBmp::LoadFile(const CDV_Path& path)
{
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
  if (!bytes)
  {
    std::printf("\nBMP_READ - Fatal error!\n  Could not open the input file.\n");
    return false;
  }
  return LoadFromMemory(bytes.get(), size);
}

bool CDV_ImageBmp::LoadFromMemory(const uint8_t* data, size_t size)
{
  if (!data)
    return false;
  BmpResult result;
  m_Refusal = {};
  if (DecodeBmp(data, size, result) != 0)
  {
    m_Refusal = result.refusal;
    return false;
  }
  if (!Create(result.width, result.height, 24, result.rgb.get(), false))
    return false;
  result.rgb.release();  // adopted by the image
  m_nResolutionX = DotsPerInch(result.ppmX);
  m_nResolutionY = DotsPerInch(result.ppmY);
  return true;
}

bool CDV_ImageBmp::SaveFile(const CDV_Path& path) const
{
  return WriteBmpFile(m_nWidth, m_nHeight, m_nBitsPerPixel, m_pPixels, path);
}

bool CDV_ImageBmp::SaveMonochrome(const CDV_Image& image, const CDV_Path& path)
{
  return WriteBmpMonochrome(image.m_nWidth, image.m_nHeight, image.m_nBitsPerPixel,
                            image.m_pPixels, path);
}

bool CDV_Image::SaveMonochromeBmp(const CDV_Path& path) const
{
  return CDV_ImageBmp::SaveMonochrome(*this, path);
}

bool WriteBmpFile(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels,
                  const CDV_Path& path, const uint8_t* palette, int64_t paletteCount)
{
  if (!CheckWriteSize(width, height, bitsPerPixel, pixels) || paletteCount < 0 ||
      paletteCount > 256 || (paletteCount > 0 && !palette))
    return false;
  const uint64_t filler = ((uint64_t(width) * 24 - 1) / 32 + 1) * 4 - 3 * uint64_t(width);
  std::vector<uint8_t> out;
  out.reserve(54 + paletteCount * 4 + (uint64_t(width) * 3 + filler) * height);
  PutHeaders(out, static_cast<uint32_t>(54 + 4 * paletteCount), width, height, 24, 0);
  if (paletteCount > 0)
    out.insert(out.end(), palette, palette + paletteCount * 4);
  const int bpp = bitsPerPixel / 8;
  for (int64_t y = height - 1; y >= 0; --y)
  {
    const uint8_t* row = pixels + y * width * bpp;
    for (int64_t x = 0; x < width; ++x)
    {
      const uint8_t* s = row + x * bpp;
      if (bpp >= 3)
      {
        out.push_back(s[2]);
        out.push_back(s[1]);
        out.push_back(s[0]);
      }
      else
      {
        out.insert(out.end(), 3, s[0]);
      }
    }
    out.insert(out.end(), filler, 0);
  }
  PutSizes(out, static_cast<uint32_t>(54 + 4 * paletteCount));
  return WriteAll(out, path);
}

bool WriteBmpMonochrome(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels,
                        const CDV_Path& path)
{
  if (!CheckWriteSize(width, height, bitsPerPixel, pixels))
    return false;
  const uint64_t packed = (uint64_t(width) + 7) / 8;
  const uint64_t stride = (packed + 3) / 4 * 4;
  std::vector<uint8_t> out;
  out.reserve(62 + stride * height);
  PutHeaders(out, 62, width, height, 1, 2);
  const uint8_t colours[8] = {0, 0, 0, 0, 255, 255, 255, 255};
  out.insert(out.end(), colours, colours + 8);
  const int bpp = bitsPerPixel / 8;
  for (int64_t y = height - 1; y >= 0; --y)
  {
    const uint8_t* row = pixels + y * width * bpp;
    std::vector<uint8_t> bitsRow(stride, 0);
    for (int64_t x = 0; x < width; ++x)
    {
      const uint8_t* s = row + x * bpp;
      const bool white = bpp >= 3 ? (s[0] > 179 || s[1] > 179 || s[2] > 179) : s[0] > 179;
      if (white)
        bitsRow[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), bitsRow.begin(), bitsRow.end());
  }
  PutSizes(out, 62);
  return WriteAll(out, path);
}

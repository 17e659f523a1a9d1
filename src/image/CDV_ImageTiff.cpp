#include "image/CDV_ImageTiff.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_BitPlane.h"

namespace {

// A TIFF stream over bytes in memory: read from a fixed block, or written to a growing one.
struct MemoryStream
{
  const uint8_t* data = nullptr;  // reading
  std::vector<uint8_t>* out = nullptr;  // writing
  uint64_t size = 0;
  uint64_t pos = 0;
};

tmsize_t StreamRead(thandle_t handle, void* buffer, tmsize_t length)
{
  auto* s = static_cast<MemoryStream*>(handle);
  if (!s->data || length < 0 || s->pos >= s->size)
    return 0;
  const uint64_t n = std::min<uint64_t>(static_cast<uint64_t>(length), s->size - s->pos);
  std::memcpy(buffer, s->data + s->pos, n);
  s->pos += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t StreamWrite(thandle_t handle, void* buffer, tmsize_t length)
{
  auto* s = static_cast<MemoryStream*>(handle);
  if (!s->out || length < 0)
    return -1;
  const uint64_t end = s->pos + static_cast<uint64_t>(length);
  if (end > kDV_MaxImageBytes * 2)
    return -1;
  if (s->out->size() < end)
    s->out->resize(end);
  std::memcpy(s->out->data() + s->pos, buffer, static_cast<size_t>(length));
  s->pos = end;
  s->size = s->out->size();
  return length;
}

toff_t StreamSeek(thandle_t handle, toff_t offset, int whence)
{
  auto* s = static_cast<MemoryStream*>(handle);
  uint64_t base = 0;
  if (whence == SEEK_CUR)
    base = s->pos;
  else if (whence == SEEK_END)
    base = s->size;
  const uint64_t target = base + offset;
  if (target < base || target > (uint64_t(1) << 40))
    return static_cast<toff_t>(-1);
  s->pos = target;
  return target;
}

int StreamClose(thandle_t)
{
  return 0;
}

toff_t StreamSize(thandle_t handle)
{
  return static_cast<MemoryStream*>(handle)->size;
}

int StreamMap(thandle_t, void**, toff_t*)
{
  return 0;
}

void StreamUnmap(thandle_t, void*, toff_t) {}

// `limit`: the most one allocation inside libtiff may take.
TIFF* OpenStream(MemoryStream& stream, const char* mode, uint64_t limit = kDV_MaxTiffPictureBytes)
{
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options)
    return nullptr;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(limit));
  stream.pos = 0;
  TIFF* tif = TIFFClientOpenExt("memory", mode, &stream, StreamRead, StreamWrite, StreamSeek,
                                StreamClose, StreamSize, StreamMap, StreamUnmap, options);
  TIFFOpenOptionsFree(options);
  return tif;
}

// The working buffer libtiff's RGBA reader takes for the picture: one strip or tile, for
// separate planes one of each colour and the alpha plane side by side. 0 when libtiff cannot
// size it.
uint64_t ReaderBufferBytes(TIFF* tif)
{
  const uint64_t piece = TIFFIsTiled(tif) ? TIFFTileSize64(tif) : TIFFStripSize64(tif);
  uint16_t planar = PLANARCONFIG_CONTIG;
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  return planar == PLANARCONFIG_SEPARATE ? piece * 4 : piece;
}

// The most bytes one byte of a strip gives under the file's compression.
uint64_t StripExpansion(TIFF* tif)
{
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  switch (compression)
  {
    case COMPRESSION_NONE: return 1;
    case COMPRESSION_PACKBITS: return kDV_PackBitsExpansion;
    case COMPRESSION_LZW: return kDV_LzwExpansion;
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE: return kDV_DeflateExpansion;
    default: return kDV_OtherExpansion;
  }
}

// Whether the file's strips (or tiles) can hold the picture its header claims: each lies inside
// the file, and together, decoded at the compression's densest, they give at least the picture's
// rows. Asked before anything is allocated for the picture.
bool StripsHoldThePicture(TIFF* tif, uint64_t fileBytes, uint32_t height)
{
  const bool tiled = TIFFIsTiled(tif) != 0;
  const uint32_t pieces = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
  uint64_t* offsets = nullptr;
  uint64_t* counts = nullptr;
  if (pieces == 0 || !TIFFGetField(tif, tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS, &offsets) ||
      !TIFFGetField(tif, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts)
    return false;
  uint64_t held = 0;
  for (uint32_t i = 0; i < pieces; ++i)
  {
    if (offsets[i] > fileBytes || counts[i] > fileBytes - offsets[i])
      return false;  // the piece runs past the file's end
    held += counts[i];
  }
  // The bytes the decoder makes: whole tiles, or the picture's rows (one set a plane).
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  const uint64_t planes = planar == PLANARCONFIG_SEPARATE ? samples : 1;
  const uint64_t coded = tiled ? TIFFTileSize64(tif) * pieces : TIFFScanlineSize64(tif) * height * planes;
  return coded != 0 && JudgePictureClaim(true, coded, held, StripExpansion(tif)) == EDV_PictureRefusal::None;
}

// Reads the rows of an open bilevel TIFF (one 1-bit sample a pixel, white or black as zero, in
// strips, top row first) into the plane.
EDV_BitPlaneRead ReadTiffBits(TIFF* tif, uint64_t fileBytes, CDV_BitPlane& plane)
{
  uint32_t width = 0, height = 0;
  uint16_t bits = 0, samples = 0, photometric = 0, orientation = ORIENTATION_TOPLEFT;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
  if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric) || width == 0 || height == 0 || bits != 1 || samples != 1 ||
      TIFFIsTiled(tif) || orientation != ORIENTATION_TOPLEFT ||
      (photometric != PHOTOMETRIC_MINISWHITE && photometric != PHOTOMETRIC_MINISBLACK))
    return EDV_BitPlaneRead::NotBilevel;
  if (!StripsHoldThePicture(tif, fileBytes, height))
    return EDV_BitPlaneRead::Broken;
  const uint64_t rowBytes = (uint64_t(width) + 7) / 8;
  if (static_cast<uint64_t>(TIFFScanlineSize64(tif)) < rowBytes)
    return EDV_BitPlaneRead::Broken;
  CDV_BitPlane read;
  if (!read.Allocate(width, height))
    return EDV_BitPlaneRead::TooLarge;
  std::vector<uint8_t> row(static_cast<size_t>(TIFFScanlineSize64(tif)));
  const bool setIsBlack = photometric == PHOTOMETRIC_MINISWHITE;
  for (uint32_t y = 0; y < height; ++y)
  {
    if (TIFFReadScanline(tif, row.data(), y, 0) != 1)
      return EDV_BitPlaneRead::Broken;
    read.SetRowFromBytes(y, row.data(), setIsBlack);
  }
  plane = std::move(read);
  return EDV_BitPlaneRead::Read;
}

}  // namespace

EDV_BitPlaneRead ReadTiffBitPlane(const uint8_t* data, size_t size, CDV_BitPlane& plane)
{
  if (!data || size < 8 || !((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M')))
    return EDV_BitPlaneRead::NotBilevel;
  MemoryStream stream;
  stream.data = data;
  stream.size = size;
  TIFF* tif = OpenStream(stream, "rm");
  if (!tif)
    return EDV_BitPlaneRead::Broken;
  const EDV_BitPlaneRead result = ReadTiffBits(tif, size, plane);
  TIFFClose(tif);
  return result;
}

uint64_t TiffPictureCost(uint64_t pixelBytes, uint64_t readerBytes)
{
  if (readerBytes == 0 || pixelBytes > kDV_MaxTiffPictureBytes ||
      readerBytes > kDV_MaxTiffPictureBytes - pixelBytes)
    return UINT64_MAX;
  // libtiff's own tables beside the buffer (colour maps, conversion tables) are small; they
  // count with a fixed allowance.
  const uint64_t cost = pixelBytes + readerBytes + kDV_TiffTablesAllowance;
  return cost > kDV_MaxTiffPictureBytes ? UINT64_MAX : cost;
}

CDV_ImageTiff::CDV_ImageTiff() = default;

CDV_ImageTiff::~CDV_ImageTiff() = default;

bool CDV_ImageTiff::LoadFile(const CDV_Path& path)
{
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
  if (!bytes)
    return false;
  return LoadFromMemory(bytes.get(), size);
}

bool CDV_ImageTiff::LoadFromMemory(const uint8_t* data, size_t size)
{
  if (!data || size == 0)
    return false;
  m_bTooLarge = false;
  m_Refusal = {};
  MemoryStream stream;
  stream.data = data;
  stream.size = size;
  TIFF* tif = OpenStream(stream, "rm");
  if (!tif)
    return false;
  uint32_t width = 0, height = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  if (width == 0 || height == 0)
  {
    TIFFClose(tif);
    return false;
  }
  // What the picture costs in all, its pixels and libtiff's buffer, stays within one budget;
  // a larger picture is refused before anything is allocated for it.
  uint64_t bytes = 0;
  const bool counted = DV_ImageByteCount(width, height, 32, bytes);
  const uint64_t reader = ReaderBufferBytes(tif);
  const uint64_t cost = counted ? TiffPictureCost(bytes, reader) : UINT64_MAX;
  if (cost == UINT64_MAX)
  {
    TIFFClose(tif);
    m_bTooLarge = !counted || reader != 0;
    if (m_bTooLarge)
    {
      m_Refusal = {EDV_PictureRefusal::LargerThanOpened, width, height};
      WriteProgramLog(GetProgramLog(), "TIFF picture of %u x %u pixels refused: it needs more than %llu MB",
                      width, height, static_cast<unsigned long long>(kDV_MaxTiffPictureBytes >> 20));
    }
    return false;
  }
  // A header of a few bytes can claim a picture of gigabytes: the strips must hold it.
  if (!StripsHoldThePicture(tif, size, height))
  {
    TIFFClose(tif);
    m_Refusal = {EDV_PictureRefusal::MoreThanItsDataHolds, width, height};
    WriteProgramLog(GetProgramLog(), "TIFF picture of %u x %u pixels refused: its strips cannot hold it", width,
                    height);
    return false;
  }
  // Read again with libtiff held to what is left of the budget once the pixels have theirs.
  TIFFClose(tif);
  tif = OpenStream(stream, "rm", kDV_MaxTiffPictureBytes - bytes);
  if (!tif)
    return false;
  CDV_Image decoded;
  bool ok = decoded.Create(width, height, 32, nullptr, false);
  // The block comes from new[], aligned for any fundamental type, so it can hold the
  // reader's 32-bit words; on this little-endian machine they are bytes R, G, B, A.
  ok = ok && TIFFReadRGBAImageOriented(tif, width, height,
                                       reinterpret_cast<uint32_t*>(decoded.m_pPixels),
                                       ORIENTATION_TOPLEFT, 0) == 1;
  TIFFClose(tif);
  if (!ok)
    return false;
  // The reader hands back premultiplied colours; the image keeps straight alpha.
  uint8_t* p = decoded.m_pPixels;
  for (uint64_t i = 0; i < bytes; i += 4)
  {
    const unsigned a = p[i + 3];
    if (a == 255)
      continue;
    for (int c = 0; c < 3; ++c)
      p[i + c] = a == 0 ? 0
                        : static_cast<uint8_t>(std::min(255u, (p[i + c] * 255u + a / 2) / a));
  }
  const int64_t resX = m_nResolutionX;
  const int64_t resY = m_nResolutionY;
  if (!decoded.MovePixelsTo(*this))
    return false;
  m_nResolutionX = resX;
  m_nResolutionY = resY;
  // A black-and-white file of one bit a pixel keeps its bits beside the pixels, for the tracers.
  auto plane = std::make_shared<CDV_BitPlane>();
  if (ReadTiffBitPlane(data, size, *plane) == EDV_BitPlaneRead::Read)
    SetBitPlane(std::move(plane));
  return true;
}

bool CDV_ImageTiff::SaveFile(const CDV_Path& path) const
{
  return WriteTiffFile(m_nWidth, m_nHeight, m_nBitsPerPixel,
                       static_cast<double>(m_nResolutionX), m_pPixels, path);
}

bool WriteTiffFile(int64_t width, int64_t height, int bitsPerPixel, double resolution,
                   const uint8_t* pixels, const CDV_Path& path)
{
  uint64_t bytes = 0;
  if (!pixels || (bitsPerPixel != 24 && bitsPerPixel != 32) || width <= 0 || height <= 0 ||
      width > UINT32_MAX || height > UINT32_MAX ||
      !DV_ImageByteCount(width, height, static_cast<uint16_t>(bitsPerPixel), bytes))
    return false;
  std::vector<uint8_t> encoded;
  MemoryStream stream;
  stream.out = &encoded;
  TIFF* tif = OpenStream(stream, "w");
  if (!tif)
    return false;
  const uint16_t samples = static_cast<uint16_t>(bitsPerPixel / 8);
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  // Most significant bit first: readers that ignore this tag still see the right colours.
  TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, static_cast<float>(resolution));
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, static_cast<float>(resolution));
  TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
  if (samples == 4)
  {
    // The image's alpha is straight, not premultiplied.
    const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
  }
  const uint64_t rowBytes = uint64_t(width) * samples;
  std::vector<uint8_t> row(rowBytes);
  bool ok = true;
  for (int64_t y = 0; y < height && ok; ++y)
  {
    std::memcpy(row.data(), pixels + y * rowBytes, rowBytes);
    ok = TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0) == 1;
  }
  ok = ok && TIFFFlush(tif) == 1;
  TIFFClose(tif);
  if (!ok)
    return false;
  CDV_Path target(path);
  return target.WriteFile(encoded.data(), encoded.size(), true);
}

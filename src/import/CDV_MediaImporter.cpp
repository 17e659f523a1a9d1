/*
 * Keeps one decoded picture for the media importers, hands it out as raw pixels or as a CDV_Image,
 * and loads BMP files on top of that. A load reads the file through ReadPictureFile, which turns
 * down oversized pictures by their header, then decodes it and moves the result in with
 * TakePixels. The buffer holds rows without padding, three or four bytes a pixel according to
 * m_nBitsPerPixel. A null m_pPixels means there is no picture, and the copying methods then fail.
 */
#include "import/CDV_MediaImporter.h"

#include <cstring>

#include "foundation/CDV_Path.h"
#include "import/internal/CDV_ImportFileBytes.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageBmp.h"

namespace {

uint32_t Le32(const uint8_t* p)
{
  // Each byte is widened before its shift; as a plain int, a high byte of 128 or more shifted by
  // 24 would run into the sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t Be32(const uint8_t* p)
{
  return uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24;
}

// The size a JPEG's first frame header announces; false when none is found.
bool PeekJpegSize(const std::vector<uint8_t>& b, int64_t& width, int64_t& height)
{
  // Skips the two-byte start marker; from here on, i should stand on the 0xFF that opens a
  // segment.
  size_t i = 2;
  while (i + 4 <= b.size())
  {
    if (b[i] != 0xFF)
      return false;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF)
    {
      // Extra 0xFF bytes may pad the space before a marker, so move one byte on and look again.
      ++i;
      continue;
    }
    const size_t length = size_t(b[i + 2]) << 8 | b[i + 3];
    // C0 to CF announce a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding conditions).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && i + 9 <= b.size())
    {
      // The height comes before the width, after two length bytes and one of sample precision.
      height = int64_t(b[i + 5]) << 8 | b[i + 6];
      width = int64_t(b[i + 7]) << 8 | b[i + 8];
      return true;
    }
    // Entropy-coded data follows a scan header (DA), so segments can no longer be hopped over. The
    // length counts its own two bytes, so less than 2 is broken.
    if (marker == 0xDA || length < 2)
      return false;
    // The marker is not part of the length: a length of 16 puts the next segment 18 bytes on.
    i += 2 + length;
  }
  return false;
}

// The picture size the header of a BMP, PNG, GIF or JPEG announces; false for other data.
bool PeekPictureSize(const std::vector<uint8_t>& b, int64_t& width, int64_t& height)
{
  if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M')
  {
    width = static_cast<int32_t>(Le32(&b[18]));
    height = static_cast<int32_t>(Le32(&b[22]));
    // A negative height marks a BMP stored top row first. The value is already 64 bits wide, so
    // even -2^31 can be negated.
    height = height < 0 ? -height : height;
    return true;
  }
  if (b.size() >= 24 && std::memcmp(b.data(), "\x89PNG", 4) == 0)
  {
    // IHDR is the first chunk of a PNG: 8 signature bytes, 4 of length and 4 of type put the width
    // at 16, big-endian.
    width = Be32(&b[16]);
    height = Be32(&b[20]);
    return true;
  }
  if (b.size() >= 10 && std::memcmp(b.data(), "GIF", 3) == 0)
  {
    width = b[6] | b[7] << 8;
    height = b[8] | b[9] << 8;
    return true;
  }
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8)
    return PeekJpegSize(b, width, height);
  return false;
}

}  // namespace

uint32_t MakeMediaFormatTag(const char* letters)
{
  // The first letter lands in the lowest byte: "BM" gives 0x4D42, the unused upper bytes staying
  // 0.
  uint32_t tag = 0;
  for (int i = 0; i < 4 && letters[i]; ++i)
    tag |= uint32_t(static_cast<uint8_t>(letters[i])) << (8 * i);
  return tag;
}

bool MediaFileStartsWith(const CDV_Path& path, const char* signature, size_t minimum)
{
  FILE* file = path.OpenFile("rb");
  if (!file)
    return false;
  uint8_t head[16] = {};
  // At most 16 bytes are read, so a larger minimum always answers false. The signature must fit in
  // those 16 bytes too, as its full length is compared.
  const size_t got = fread(head, 1, minimum < sizeof(head) ? minimum : sizeof(head), file);
  fclose(file);
  return got >= minimum && std::memcmp(head, signature, std::strlen(signature)) == 0;
}

CDV_MediaImporter::CDV_MediaImporter() = default;

CDV_MediaImporter::~CDV_MediaImporter() = default;

bool CDV_MediaImporter::GetResolution(int64_t& x, int64_t& y) const
{
  x = 72;
  y = 72;
  return true;
}

void CDV_MediaImporter::GetSize(int64_t& width, int64_t& height) const
{
  width = m_nWidth;
  height = m_nHeight;
}

void CDV_MediaImporter::ResizePixels(int64_t width, int64_t height)
{
  if (!m_pPixels || (width == m_nWidth && height == m_nHeight) || width <= 0 || height <= 0 ||
      width * height > kDV_MaxMediaPixels)
    return;
  CDV_Image source;
  // The buffer goes to source for the resize; if that fails, TakePixels(source) below brings the
  // old picture back.
  source.Create(m_nWidth, m_nHeight, static_cast<uint16_t>(m_nBitsPerPixel), m_pPixels.release(), false);
  CDV_Image resized;
  if (source.ResizeInto(resized, width, height, false) && resized.GetWidth() == width &&
      resized.GetHeight() == height)
  {
    TakePixels(resized);
    return;
  }
  TakePixels(source);
}

bool CDV_MediaImporter::CanLoadMemory(const uint8_t* bytes, size_t length)
{
  (void)bytes, (void)length;
  return false;
}

int64_t CDV_MediaImporter::FrameAtTime(int64_t milliseconds) const
{
  // The fraction is cut off: 1500 ms at 25 frames a second is 37.5, so frame 37.
  return static_cast<int64_t>(GetFrameRate() * static_cast<double>(milliseconds) / 1000.0);
}

int64_t CDV_MediaImporter::GetDurationMs() const
{
  const double rate = GetFrameRate();
  // A rate of 0 or less answers 0 instead of dividing by it; 50 frames at 25 a second give 2000
  // ms.
  return rate > 0.0 ? static_cast<int64_t>(static_cast<double>(GetFrameCount()) / rate * 1000.0) : 0;
}

int64_t CDV_MediaImporter::GetPositionMs() const
{
  const double rate = GetFrameRate();
  return rate > 0.0 ? static_cast<int64_t>(static_cast<double>(GetCurrentFrame()) / rate * 1000.0) : 0;
}

bool CDV_MediaImporter::DetachToImage(CDV_Image& image)
{
  (void)image;
  return false;
}

// Answers 0 on success and -1 on refusal, with nothing written. The right and bottom edges are
// exclusive, and the destination must hold the block's rows without padding at the requested
// depth.
int CDV_MediaImporter::CopyPixels(uint8_t* destination, const CDV_PixelRect* rect, int bitsPerPixel)
{
  if (!m_pPixels || !destination || (bitsPerPixel != 24 && bitsPerPixel != 32))
    return -1;
  const CDV_PixelRect block = rect ? *rect : CDV_PixelRect{0, 0, m_nWidth, m_nHeight};
  if (block.left < 0 || block.top < 0 || block.right > m_nWidth || block.bottom > m_nHeight ||
      block.left >= block.right || block.top >= block.bottom)
    return -1;
  const int in = m_nBitsPerPixel / 8;
  const int out = bitsPerPixel / 8;
  uint8_t* to = destination;
  for (int64_t y = block.top; y < block.bottom; ++y)
  {
    const uint8_t* from = m_pPixels.get() + (y * m_nWidth + block.left) * in;
    for (int64_t x = block.left; x < block.right; ++x, from += in, to += out)
    {
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      // A 24-bit source becomes opaque in 32 bits; going from 32 to 24 bits drops the alpha.
      if (out == 4)
        to[3] = in == 4 ? from[3] : 255;
    }
  }
  return 0;
}

bool CDV_MediaImporter::CopyToImage(CDV_Image* image, const CDV_PixelRect* rect, int bitsPerPixel)
{
  if (!image || !m_pPixels || (bitsPerPixel != 24 && bitsPerPixel != 32))
    return false;
  const CDV_PixelRect block = rect ? *rect : CDV_PixelRect{0, 0, m_nWidth, m_nHeight};
  const int64_t width = block.right - block.left;
  const int64_t height = block.bottom - block.top;
  if (width <= 0 || height <= 0)
    return false;
  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[width * height * (bitsPerPixel / 8)]);
  if (!buffer || CopyPixels(buffer.get(), &block, bitsPerPixel) != 0)
    return false;
  if (!image->Create(width, height, static_cast<uint16_t>(bitsPerPixel), buffer.get(), false))
    return false;
  // The image holds the buffer now; keeping it here as well would free it twice.
  buffer.release();
  // The whole of a black-and-white picture keeps its bits, for the tracers.
  if (block.left == 0 && block.top == 0 && width == m_nWidth && height == m_nHeight)
    image->SetBitPlane(m_pBitPlane);
  image->SetHasAlpha(HasAlphaMask());
  if (SetsImageResolution())
  {
    int64_t x = 72, y = 72;
    if (!GetResolution(x, y))
      x = y = 72;
    image->m_nResolutionX = x;
    image->m_nResolutionY = y;
  }
  return true;
}

bool CDV_MediaImporter::GetInfo(SDV_MediaInfo& info) const
{
  if (!m_pPixels)
    return false;
  info = SDV_MediaInfo{};
  info.width = m_nWidth;
  info.height = m_nHeight;
  info.bitsPerPixel = m_nBitsPerPixel;
  info.formatTag = GetFormatTag();
  return true;
}

void CDV_MediaImporter::FreePixels()
{
  // The depth keeps its old value, so test m_pPixels, not m_nBitsPerPixel, to learn whether a
  // picture is held.
  m_pPixels.reset();
  m_pBitPlane.reset();
  m_nWidth = m_nHeight = 0;
}

// Moves the decoded pixels in without copying them. An empty image or another depth answers false
// and leaves the current picture as it was. Size and bit plane are read first, while the image
// still has its buffer.
bool CDV_MediaImporter::TakePixels(CDV_Image& decoded)
{
  const int bits = decoded.GetBitsPerPixel();
  if ((bits != 24 && bits != 32) || decoded.IsEmpty())
    return false;
  m_nWidth = decoded.GetWidth();
  m_nHeight = decoded.GetHeight();
  m_nBitsPerPixel = bits;
  m_pBitPlane = decoded.ShareBitPlane();
  m_pPixels.reset(decoded.DetachPixels());
  return true;
}

bool CDV_MediaImporter::ReadPictureFile(const CDV_Path& path, std::vector<uint8_t>& bytes)
{
  if (!ReadImportFile(path, kDV_MaxMediaFileBytes, bytes) || bytes.empty())
    return false;
  int64_t width = 0, height = 0;
  // Compared by division: the sides of a header reach 2^32 - 1 each, whose product overflows.
  if (PeekPictureSize(bytes, width, height) &&
      (width < 0 || height < 0 || (width > 0 && height > kDV_MaxMediaPixels / width)))
  {
    m_Refusal = {EDV_PictureRefusal::LargerThanOpened, width, height};
    bytes.clear();
    return false;
  }
  return true;
}

// ------------------------------------------------------------------------------------- BMP

bool CDV_MediaImporterBmp::CanLoadFile(const CDV_Path& path)
{
  return MediaFileStartsWith(path, "BM", 8);
}

bool CDV_MediaImporterBmp::CanLoadMemory(const uint8_t* bytes, size_t length)
{
  return bytes && length >= 8 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool CDV_MediaImporterBmp::LoadFile(const CDV_Path& path)
{
  // The old picture goes first, so a failed load leaves the importer empty.
  FreePixels();
  m_Refusal = {};
  std::vector<uint8_t> bytes;
  if (!ReadPictureFile(path, bytes))
    return false;
  CDV_ImageBmp bmp;
  if (!bmp.LoadFromMemory(bytes.data(), bytes.size()) || !TakePixels(bmp))
  {
    // The decoder's own reason is passed on; when ReadPictureFile fails, any reason was already
    // set there.
    m_Refusal = bmp.m_Refusal;
    return false;
  }
  // A resolution of 0 in the file counts as unspecified and becomes 72, the base class's default.
  m_nResolutionX = bmp.m_nResolutionX != 0 ? bmp.m_nResolutionX : 72;
  m_nResolutionY = bmp.m_nResolutionY != 0 ? bmp.m_nResolutionY : 72;
  return true;
}

bool CDV_MediaImporterBmp::GetResolution(int64_t& x, int64_t& y) const
{
  x = m_nResolutionX;
  y = m_nResolutionY;
  return true;
}

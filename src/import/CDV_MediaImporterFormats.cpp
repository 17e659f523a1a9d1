/*
 * Decodes JPEG, PNG, TIFF and GIF pictures into the loader's pixel buffer and tests whether a file
 * or memory block looks like such a picture. A load frees the earlier pixels, has a codec class
 * decode the picture and ends in TakePixels, which takes over the decoded buffer. Resolution
 * travels apart from the pixels: small parsers find it in the raw JPEG and PNG bytes and libtiff's
 * tags give it for TIFF, so GetResolution describes a file only after LoadFile. When a decoder
 * refuses a picture, its reason is copied to m_Refusal before the load returns false.
 */
#include "import/CDV_MediaImporterFormats.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include "foundation/CDV_Path.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_ImageTiff.h"

namespace {

// ------------------------------------------------------------------------------------ JPEG

struct HeaderError
{
  // Must stay the first member: libjpeg holds only a pointer to this part, and HeaderErrorExit
  // casts that pointer back to the whole HeaderError.
  jpeg_error_mgr pub;
  jmp_buf jump;
};

// libjpeg requires that its error exit does not return, so this jumps back into
// JpegHeaderReadable, where setjmp then yields 1.
void HeaderErrorExit(j_common_ptr cinfo)
{
  longjmp(reinterpret_cast<HeaderError*>(cinfo->err)->jump, 1);
}

// Swallows warnings and trace messages, which libjpeg's standard handler would print to stderr.
void HeaderQuiet(j_common_ptr, int) {}

// Whether libjpeg reads a complete header from the bytes. Plain C frames only between the
// setjmp and the libjpeg calls, so the error exit jumps over nothing that needs unwinding.
bool JpegHeaderReadable(const uint8_t* bytes, size_t size)
{
  if (!bytes || size == 0)
    return false;
  jpeg_decompress_struct cinfo;
  HeaderError error;
  // The error manager has to be in place before jpeg_create_decompress, which can itself report an
  // error through it.
  cinfo.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = HeaderErrorExit;
  error.pub.emit_message = HeaderQuiet;
  // The first pass yields 0 and goes on; an error in a later libjpeg call lands here with 1, and
  // the decompressor's memory is released on that way out too.
  if (setjmp(error.jump))
  {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes, static_cast<unsigned long>(size));
  // TRUE demands a picture: a stream that holds only tables is an error and leaves through the
  // jump.
  const int result = jpeg_read_header(&cinfo, TRUE);
  jpeg_destroy_decompress(&cinfo);
  return result == JPEG_HEADER_OK;
}

// The JFIF density: unit 1 (per inch) or 2 (per centimetre) and the two values; false when the
// file has no JFIF segment before its frame header.
bool ReadJfifDensity(const std::vector<uint8_t>& b, int& unit, int64_t& x, int64_t& y)
{
  // The first two bytes are the start-of-image marker, which has no length; the segments follow
  // it.
  size_t i = 2;
  while (i + 4 <= b.size() && b[i] == 0xFF)
  {
    const uint8_t marker = b[i + 1];
    // The big-endian length counts its own two bytes but not the two marker bytes, hence the step
    // of 2 + length at the end of the loop.
    const size_t length = size_t(b[i + 2]) << 8 | b[i + 3];
    // Comparing five bytes includes the zero that ends the identifier. 14 is the length field (2),
    // identifier (5), version (2), unit (1) and both densities (4), so the last byte read is b[i +
    // 15].
    if (marker == 0xE0 && length >= 14 && i + 4 + 12 <= b.size() && std::memcmp(&b[i + 4], "JFIF", 5) == 0)
    {
      unit = b[i + 11];
      x = int64_t(b[i + 12]) << 8 | b[i + 13];
      y = int64_t(b[i + 14]) << 8 | b[i + 15];
      return true;
    }
    // Gives up at the scan data or a frame header. C4, C8 and CC lie in the same marker range but
    // are not frame headers, so the search goes on past them.
    if (marker == 0xDA || (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
        length < 2)
      return false;
    i += 2 + length;
  }
  return false;
}

// Turns the picture upright by its EXIF orientation (2, 3, 4, 6, 8; others leave it).
void ApplyOrientation(CDV_Image& image, int orientation)
{
  // Cases 6 and 8 exchange width and height, so this has to run before TakePixels records the
  // size.
  switch (orientation)
  {
  case 2:
    image.FlipHorizontal();
    break;
  case 3:
    image.Rotate(180);
    break;
  case 4:
    image.FlipVertical();
    break;
  case 6:
    image.Rotate(90);
    break;
  case 8:
    image.Rotate(270);
    break;
  default:
    break;
  }
}

// Makes a 32-bit picture of alpha 255 a 24-bit one.
bool DropAlpha(CDV_Image& image)
{
  if (image.GetBitsPerPixel() != 32)
    return true;
  CDV_Image rgb;
  if (!rgb.Create(image.GetWidth(), image.GetHeight(), 24, nullptr, false))
    return false;
  const int64_t count = image.GetWidth() * image.GetHeight();
  // Both buffers are walked as one run of pixels, which relies on rows without padding: 4 bytes
  // are read and 3 written for each pixel.
  const uint8_t* from = image.GetPixels();
  uint8_t* to = rgb.GetPixels();
  for (int64_t i = 0; i < count; ++i, from += 4, to += 3)
    to[0] = from[0], to[1] = from[1], to[2] = from[2];
  rgb.m_nResolutionX = image.m_nResolutionX;
  rgb.m_nResolutionY = image.m_nResolutionY;
  return rgb.MovePixelsTo(image);
}

// ------------------------------------------------------------------------------------- PNG

uint32_t FormatsBe32(const uint8_t* p)
{
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The pHYs chunk in pixels per metre as dots per inch; false without one of unit 1.
bool ReadPngDensity(const std::vector<uint8_t>& b, int64_t& x, int64_t& y)
{
  // The chunks begin after the 8-byte signature.
  size_t i = 8;
  while (i + 8 <= b.size())
  {
    const uint32_t length = FormatsBe32(&b[i]);
    const uint8_t* type = &b[i + 4];
    // The loop condition guarantees i + 8 <= b.size(), so the subtraction cannot wrap. After this
    // test the chunk's data lies wholly inside the buffer.
    if (length > b.size() - i - 8)
      return false;
    if (std::memcmp(type, "pHYs", 4) == 0 && length >= 9)
    {
      // The unit byte follows the two 4-byte densities. Any unit but 1 (metre) gives only the
      // pixel's aspect ratio.
      if (b[i + 8 + 8] != 1)
        return false;
      // Rounded to the nearest whole number: 2835 pixels per metre * 0.0254 = 72.009, plus 0.5 and
      // truncated gives 72.
      x = static_cast<int64_t>(FormatsBe32(&b[i + 8]) * 0.0254 + 0.5);
      y = static_cast<int64_t>(FormatsBe32(&b[i + 12]) * 0.0254 + 0.5);
      return true;
    }
    // pHYs must come before the first IDAT, so the search can end here without walking the picture
    // data.
    if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0)
      return false;
    // 12 is the length, type and checksum fields, 4 bytes each, which the stored length leaves
    // out.
    i += 12 + size_t(length);
  }
  return false;
}

// ------------------------------------------------------------------------------------ TIFF

struct TiffTags
{
  uint32_t width = 0;
  uint32_t height = 0;
  float resolutionX = 0.0f;
  float resolutionY = 0.0f;
  uint16_t unit = 1;
};

void TiffQuiet(const char*, const char*, va_list) {}

bool ReadTiffTags(const CDV_Path& path, TiffTags& tags)
{
  // libtiff keeps this handler for the whole process, so it silences warnings for other users of
  // the library as well.
  TIFFSetWarningHandler(TiffQuiet);
  // No allocation inside libtiff larger than a picture the program opens, as the decoder has it.
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options)
    return false;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kDV_MaxTiffPictureBytes));
  TIFF* tif = TIFFOpenExt(path.GetPathString().c_str(), "r", options);
  TIFFOpenOptionsFree(options);
  if (!tif)
    return false;
  // The return values are not needed: a missing tag leaves the field at 0, and LoadFile refuses a
  // zero width or height.
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &tags.width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &tags.height);
  // A file without the unit tag is held as 1, no unit, and GetResolution then reports none for it.
  if (!TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &tags.unit))
    tags.unit = 1;
  TIFFGetField(tif, TIFFTAG_XRESOLUTION, &tags.resolutionX);
  TIFFGetField(tif, TIFFTAG_YRESOLUTION, &tags.resolutionY);
  TIFFClose(tif);
  return true;
}

}  // namespace

// ------------------------------------------------------------------------------------ JPEG

bool CDV_MediaImporterJpg::CanLoadFile(const CDV_Path& path)
{
  // Unlike the PNG and TIFF tests, this one fetches the picture through ReadPictureFile, so the
  // limits on file and picture size apply here too.
  std::vector<uint8_t> bytes;
  return ReadPictureFile(path, bytes) && JpegHeaderReadable(bytes.data(), bytes.size());
}

bool CDV_MediaImporterJpg::CanLoadMemory(const uint8_t* bytes, size_t length)
{
  return JpegHeaderReadable(bytes, length);
}

bool CDV_MediaImporterJpg::LoadFile(const CDV_Path& path)
{
  FreePixels();
  m_nLastError = 0;
  // Source 0 makes GetResolution answer false until this load finds a resolution of its own.
  m_nResolutionX = m_nResolutionY = m_nResolutionSource = 0;
  m_nOrientation = 0;
  m_Refusal = {};
  std::vector<uint8_t> bytes;
  if (!ReadPictureFile(path, bytes))
    return false;
  CDV_ImageJpg jpeg;
  if (!jpeg.LoadFromMemory(bytes.data(), bytes.size()))
  {
    m_nLastError = jpeg.m_nLastError;
    m_Refusal = jpeg.m_Refusal;
    return false;
  }
  CDV_ExifReader exif;
  const bool hasExif = exif.LoadFromMemory(bytes.data(), bytes.size());
  int unit = 0;
  int64_t x = 0, y = 0;
  // JFIF goes before EXIF. With unit 0 the JFIF values are only an aspect ratio, so such a file
  // falls through to the EXIF block.
  if (ReadJfifDensity(bytes, unit, x, y) && (unit == 1 || unit == 2))
  {
    // Dots per centimetre become dots per inch, rounded: 118 * 2.54 = 299.72, which gives 300.
    m_nResolutionX = unit == 2 ? static_cast<int64_t>(x * 2.54 + 0.5) : x;
    m_nResolutionY = unit == 2 ? static_cast<int64_t>(y * 2.54 + 0.5) : y;
    m_nResolutionSource = unit;
  }
  else if (double ex = 0, ey = 0; hasExif && exif.GetResolution(ex, ey))
  {
    m_nResolutionX = static_cast<int64_t>(ex);
    m_nResolutionY = static_cast<int64_t>(ey);
    m_nResolutionSource = 1;
  }
  // A density of 0 on one axis is replaced on that axis alone.
  if (m_nResolutionX == 0)
    m_nResolutionX = 72;
  if (m_nResolutionY == 0)
    m_nResolutionY = 72;
  if (!DropAlpha(jpeg))
    return false;
  m_nOrientation = hasExif ? exif.GetOrientation() : 0;
  // 1 means the picture is already upright and 0 that there is no EXIF block.
  if (m_nOrientation > 1)
    ApplyOrientation(jpeg, m_nOrientation);
  return TakePixels(jpeg);
}

bool CDV_MediaImporterJpg::GetResolution(int64_t& x, int64_t& y) const
{
  if (m_nResolutionSource == 0)
  {
    x = y = 72;
    return false;
  }
  x = m_nResolutionX;
  y = m_nResolutionY;
  return true;
}

bool CDV_MediaImporterJpg::DetachToImage(CDV_Image& image)
{
  if (!m_pPixels)
    return false;
  image.Clear();
  if (!image.Create(m_nWidth, m_nHeight, static_cast<uint16_t>(m_nBitsPerPixel), m_pPixels.get(), false))
    return false;
  // The loader lets go only after Create has succeeded; otherwise both would own the buffer. From
  // then on HasPixels is false and a second detach fails.
  m_pPixels.release();
  return true;
}

// ------------------------------------------------------------------------------------- PNG

bool CDV_MediaImporterPng::CanLoadFile(const CDV_Path& path)
{
  FILE* file = path.OpenFile("rb");
  if (!file)
    return false;
  uint8_t head[8] = {};
  const size_t got = fread(head, 1, sizeof(head), file);
  fclose(file);
  // png_sig_cmp returns 0 for a match. A file shorter than 8 bytes fails on the count.
  return got == 8 && png_sig_cmp(head, 0, 8) == 0;
}

bool CDV_MediaImporterPng::CanLoadMemory(const uint8_t* bytes, size_t length)
{
  return bytes && length >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}

bool CDV_MediaImporterPng::LoadFile(const CDV_Path& path)
{
  FreePixels();
  // HasAlphaMask judges by whether this is empty, so a mask left from an earlier picture would
  // mark an opaque one as having alpha.
  m_AlphaMask.clear();
  m_nResolutionX = m_nResolutionY = 72;
  m_Refusal = {};
  if (!ReadPictureFile(path, m_FileBytes) || !CanLoadMemory(m_FileBytes.data(), m_FileBytes.size()))
    return false;
  CDV_ImagePng png;
  if (!png.LoadFromMemory(m_FileBytes.data(), m_FileBytes.size(), 0))
  {
    m_Refusal = png.m_Refusal;
    return false;
  }
  m_nColorType = png.m_nColorType;
  m_nInterlaceType = png.m_nInterlaceType;
  m_nChannels = png.m_nChannels;
  int64_t x = 0, y = 0;
  if (ReadPngDensity(m_FileBytes, x, y))
  {
    // A density of 0 in the chunk leaves that axis at the 72 set above.
    if (x != 0)
      m_nResolutionX = x;
    if (y != 0)
      m_nResolutionY = y;
  }
  if (png.GetBitsPerPixel() == 32)
  {
    // A fully transparent pixel is white; the alpha goes into the mask as well.
    const int64_t count = png.GetWidth() * png.GetHeight();
    m_AlphaMask.resize(static_cast<size_t>(count));
    uint8_t* p = png.GetPixels();
    for (int64_t i = 0; i < count; ++i, p += 4)
    {
      // The colour changes but the alpha stays: (10, 20, 30, 0) becomes (255, 255, 255, 0), and
      // the mask gets 0.
      if (p[3] == 0)
        p[0] = p[1] = p[2] = 255;
      m_AlphaMask[static_cast<size_t>(i)] = p[3];
    }
  }
  return TakePixels(png);
}

// Returns true even without a pHYs chunk; the answer is then 72 x 72.
bool CDV_MediaImporterPng::GetResolution(int64_t& x, int64_t& y) const
{
  x = m_nResolutionX;
  y = m_nResolutionY;
  return true;
}

// ------------------------------------------------------------------------------------ TIFF

bool CDV_MediaImporterTiff::CanLoadFile(const CDV_Path& path)
{
  // The letters give the byte order, little-endian or big-endian, and 8 bytes are the size of a
  // TIFF header.
  return MediaFileStartsWith(path, "II", 8) || MediaFileStartsWith(path, "MM", 8);
}

bool CDV_MediaImporterTiff::CanLoadMemory(const uint8_t* bytes, size_t length)
{
  return bytes && length >= 8 && ((bytes[0] == 'I' && bytes[1] == 'I') || (bytes[0] == 'M' && bytes[1] == 'M'));
}

bool CDV_MediaImporterTiff::LoadFile(const CDV_Path& path)
{
  FreePixels();
  m_Refusal = {};
  TiffTags tags;
  if (!ReadTiffTags(path, tags))
    return false;
  m_fResolutionX = tags.resolutionX;
  m_fResolutionY = tags.resolutionY;
  m_nResolutionUnit = tags.unit;
  if (tags.width == 0 || tags.height == 0)
    return false;
  // Widened to 64 bits before multiplying: 65536 * 65536 would wrap to 0 in 32 bits and pass the
  // limit.
  if (int64_t(tags.width) * int64_t(tags.height) > kDV_MaxMediaPixels)
  {
    m_Refusal = {EDV_PictureRefusal::LargerThanOpened, tags.width, tags.height};
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!ReadPictureFile(path, bytes))
    return false;
  CDV_ImageTiff tiff;
  if (!tiff.LoadFromMemory(bytes.data(), bytes.size()))
  {
    m_Refusal = tiff.m_Refusal;
    return false;
  }
  return TakePixels(tiff);
}

bool CDV_MediaImporterTiff::GetResolution(int64_t& x, int64_t& y) const
{
  // A resolution that is not a number, not above 0 or beyond any scanner's counts as none.
  auto plausible = [](float dpi) { return dpi > 0.0f && dpi <= kDV_MaxMediaResolution; };
  // Both axes must be plausible. A NaN fails each comparison, and the upper limit keeps the casts
  // below within range.
  if (m_nResolutionUnit != RESUNIT_INCH || !plausible(m_fResolutionX) || !plausible(m_fResolutionY))
    return false;
  x = static_cast<int64_t>(m_fResolutionX);
  y = static_cast<int64_t>(m_fResolutionY);
  return true;
}

// ------------------------------------------------------------------------------------- GIF

CDV_MediaImporterGif::CDV_MediaImporterGif() : m_pDecoder(std::make_unique<CDV_GifDecoder>()) {}

CDV_MediaImporterGif::~CDV_MediaImporterGif()
{
  m_pDecoder->Close();
}

bool CDV_MediaImporterGif::CanLoadFile(const CDV_Path& path)
{
  return m_pDecoder->CanDecodeFile(path);
}

bool CDV_MediaImporterGif::LoadFile(const CDV_Path& path)
{
  FreePixels();
  CDV_Image decoded;
  // The decoder opens the path itself, so this load has no byte buffer; 32 asks for pixels with
  // alpha.
  if (!m_pDecoder->DecodeFile(path, decoded, 32))
  {
    m_Refusal = decoded.m_Refusal;
    return false;
  }
  return TakePixels(decoded);
}

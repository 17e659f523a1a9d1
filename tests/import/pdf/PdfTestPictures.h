// Pictures for the tests of scanned and JPEG 2000 images: a bitmap of shapes, coded in CCITT
// group 4 by libtiff, wrapped as a JBIG2 stream by hand (an MMR generic region), and RGBA
// samples coded in JPEG 2000 by openjpeg's opj_compress (lossless, so the samples come back).
#pragma once

#include <tiffio.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "image/CDV_ImageJpg.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"

namespace pdftest {

// A scan's bitmap: one bit a pixel, rows of (width + 7) / 8 bytes, 1 for black; a ring, a bar
// and a slanted stroke, so that the shapes and not only the picture's box are compared.
inline std::string ScanBitmap(int width, int height)
{
  const int row = (width + 7) / 8;
  std::string bits(static_cast<size_t>(row * height), '\0');
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const double dx = x - width * 0.25, dy = y - height * 0.5;
      const double r = std::sqrt(dx * dx + dy * dy);
      const bool ring = r > height * 0.2 && r < height * 0.4;
      const bool bar = x > width * 0.55 && x < width * 0.9 && y > height * 0.15 && y < height * 0.3;
      const bool slant =
          std::abs((x - width * 0.55) - (y - height * 0.4) * 0.8) < width * 0.03 && y > height * 0.4 && y < height;
      if (ring || bar || slant)
        bits[static_cast<size_t>(y * row + x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    }
  return bits;
}

// The bitmap coded in CCITT fax (1 for black), as libtiff's encoder writes it: group 4, or group 3
// one-dimensional (PDF's K 0) with no end-of-line codes nor return-to-control at its end; empty on
// failure.
inline std::string CcittFax(const std::string& bits, int width, int height, const std::string& scratch, bool group4)
{
  std::string coded;
  TIFF* out = TIFFOpen(scratch.c_str(), "w");
  if (!out)
    return coded;
  TIFFSetField(out, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(out, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, 1);
  TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, height);
  TIFFSetField(out, TIFFTAG_COMPRESSION, group4 ? COMPRESSION_CCITTFAX4 : COMPRESSION_CCITTFAX3);
  if (!group4)
  {
    TIFFSetField(out, TIFFTAG_GROUP3OPTIONS, 0);
    TIFFSetField(out, TIFFTAG_FAXMODE, FAXMODE_NORTC);
  }
  TIFFSetField(out, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
  TIFFSetField(out, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
  TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  const int row = (width + 7) / 8;
  bool ok = true;
  for (int y = 0; y < height && ok; ++y)
    ok = TIFFWriteScanline(out, const_cast<char*>(bits.data() + y * row), y, 0) == 1;
  TIFFClose(out);
  TIFF* in = ok ? TIFFOpen(scratch.c_str(), "r") : nullptr;
  if (!in)
    return coded;
  const tmsize_t size = TIFFRawStripSize(in, 0);
  if (size > 0)
  {
    coded.resize(static_cast<size_t>(size));
    if (TIFFReadRawStrip(in, 0, coded.data(), size) != size)
      coded.clear();
  }
  TIFFClose(in);
  return coded;
}

// The bitmap coded in CCITT group 4 (1 for black); empty on failure.
inline std::string Group4(const std::string& bits, int width, int height, const std::string& scratch)
{
  return CcittFax(bits, width, height, scratch, true);
}

inline std::string Be32(uint32_t v)
{
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// One JBIG2 segment as PDF embeds them: its number, type, the segments it refers to (numbered
// below 256), its page (0 for the globals stream's segments) and data.
inline std::string Jbig2Segment(uint32_t number, int type, const std::string& data,
                                const std::vector<uint8_t>& referred = {}, int page = 1)
{
  std::string head = Be32(number) + static_cast<char>(type) + static_cast<char>(referred.size() << 5);
  for (uint8_t r : referred)
    head += static_cast<char>(r);
  return head + static_cast<char>(page) + Be32(static_cast<uint32_t>(data.size())) + data;
}

// The page information segment's data: a white page of `width` by `height`, no resolution given,
// regions drawn with OR, not striped.
inline std::string Jbig2PageInfo(int width, int height)
{
  return Be32(width) + Be32(height) + Be32(0) + Be32(0) + '\0' + '\0' + '\0';
}

// A JBIG2 stream of one page: its information, one immediate lossless generic region coded by
// MMR (group 4), and the end of the page.
inline std::string Jbig2Page(const std::string& mmr, int width, int height)
{
  const std::string region = Be32(width) + Be32(height) + Be32(0) + Be32(0) + '\0' + '\1' + mmr;
  return Jbig2Segment(0, 48, Jbig2PageInfo(width, height)) + Jbig2Segment(1, 39, region) + Jbig2Segment(2, 49, "");
}

// An 8 x 8 JPEG of one flat colour (200, 40, 90), written by the program's own writer to `file`;
// empty on failure.
inline std::string FlatJpeg(const std::string& file)
{
  std::vector<uint8_t> rgb(8 * 8 * 3);
  for (size_t i = 0; i < rgb.size(); i += 3)
    rgb[i] = 200, rgb[i + 1] = 40, rgb[i + 2] = 90;
  CDV_JpegSaveOptions options;
  options.m_nQuality = 100;
  options.m_nResolutionX = options.m_nResolutionY = 72;
  if (!WriteJpegFile(options, 8, 8, 24, rgb.data(), CDV_Path(file.c_str())))
    return {};
  return vrimtest::ReadBytes(file);
}

// RGBA samples, 4 bytes a pixel: red across, green 80, blue down, opaque on the scan's shapes.
inline std::string ScanRgba(int width, int height)
{
  const std::string bits = ScanBitmap(width, height);
  std::string rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const bool on = (bits[static_cast<size_t>(y * ((width + 7) / 8) + x / 8)] >> (7 - x % 8)) & 1;
      rgba += static_cast<char>(x * 255 / width);
      rgba += static_cast<char>(80);
      rgba += static_cast<char>(255 - y * 255 / height);
      rgba += static_cast<char>(on ? 255 : 0);
    }
  return rgba;
}

// RGBA samples as a JP2 file by opj_compress (through an RGBA TIFF at `scratch`.tif), three
// resolution levels so that small pictures code too; empty on failure.
inline std::string Jpeg2000(const std::string& rgba, int width, int height, const std::string& scratch)
{
  const std::string source = scratch + ".tif", coded = scratch + ".jp2";
  TIFF* out = TIFFOpen(source.c_str(), "w");
  if (!out)
    return {};
  TIFFSetField(out, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(out, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, 4);
  const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
  TIFFSetField(out, TIFFTAG_EXTRASAMPLES, 1, extra);
  TIFFSetField(out, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, height);
  bool ok = true;
  for (int y = 0; y < height && ok; ++y)
    ok = TIFFWriteScanline(out, const_cast<char*>(rgba.data() + y * width * 4), y, 0) == 1;
  TIFFClose(out);
  if (!ok || vrimtest::RunCommand({"opj_compress", "-n", "3", "-i", source, "-o", coded}) != 0)
    return {};
  return vrimtest::ReadBytes(coded);
}

}  // namespace pdftest

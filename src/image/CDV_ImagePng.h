// The PNG bitmap: a CDV_Image that reads and writes PNG data through libpng, and the two PNG
// writers beside it (`WritePngFile` for bitmaps, `WritePngRaw` for pixels in B, G, R order such
// as a drawing surface's).
//
// Every loaded PNG ends up as 24-bit R, G, B or 32-bit R, G, B, A pixels with straight alpha.
// Files are written to a temporary file beside the target that replaces it only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/CDV_Image.h"

class CDV_Path;

class CDV_ImagePng : public CDV_Image
{
public:
  CDV_ImagePng();
  ~CDV_ImagePng() override;

  // Deletes the background colour record (the pixels stay, as for the format subclasses).
  void Free() override;

  // Reads the whole file and decodes it; false when the file cannot be read or decoded.
  bool LoadFile(const CDV_Path& path) override;
  // LoadFile of a file of the program's resources folder.
  bool LoadResource(const char* name);
  // Decodes PNG data. `requestedBitsPerPixel` is 0 (as the file gives: 24 or 32), 24 or 32.
  // False on a null pointer, a bad signature, a decoding error, or a picture too large to hold;
  // the image is then unchanged apart from the requested depth.
  bool LoadFromMemory(const uint8_t* data, size_t size, int64_t requestedBitsPerPixel = 0);

  // Writes the image as a PNG file (no resolution chunk); false when it cannot be written.
  bool SaveFile(const CDV_Path& path) const;
  // The image encoded as PNG (with a resolution chunk) in a new[] array whose length goes to
  // `outSize`; null without pixels or on failure.
  uint8_t* SaveToMemory(size_t* outSize) const;

  // The alpha byte of pixel (x, y) of an image loaded with 4 channels; 0 otherwise. A 32-bit
  // image answers from its pixels, a 24-bit one from the alpha kept at the load.
  uint8_t GetAlphaAt(int64_t x, int64_t y) const;

  // PNG colour type after the read transformations (2 RGB, 6 RGB with alpha).
  int32_t m_nColorType = 0;
  int32_t m_nInterlaceType = 0;
  int32_t m_nCompressionType = 0;
  int32_t m_nFilterType = 0;
  uint8_t m_nChannels = 0;
  // The file's background chunk (red, green, blue), when it had one.
  bool m_bHasBackground = false;
  uint8_t m_background[3] = {0, 0, 0};
  // The depth asked of the last load; after a load, the depth used.
  int64_t m_nRequestedBitsPerPixel = 0;
  // The alpha channel of the last 4-channel load asked as 24 bits (one byte a pixel, rows top
  // first); empty otherwise, since 32-bit pixels hold their alpha.
  std::vector<uint8_t> m_alphaCopy;
};

// Writes width x height pixels of 8, 24 (R, G, B) or 32 bits (R, G, B, A) as a PNG file with
// no resolution chunk. With a raw palette (4-byte entries, bytes 2, 1, 0 giving red, green,
// blue) the pixels are palette indices, one byte each. False when the file cannot be written
// or the depth is not one of these.
bool WritePngFile(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels,
                  const CDV_Path& path, const uint8_t* rawPalette = nullptr,
                  int64_t rawPaletteCount = 0);

// The description of pixels handed to WritePngRaw.
struct CDV_PngRawImage
{
  uint64_t m_nWidth;
  uint64_t m_nHeight;
  uint16_t m_nBitsPerPixel;
  const uint8_t* m_pPixels;      // not owned; rows of width x bits / 8 bytes, top row first
  int64_t m_nResolutionX;        // dots per inch
  int64_t m_nResolutionY;
  const uint8_t* m_pPalette;     // 4-byte entries (B, G, R, x), not owned, may be null
  int64_t m_nPaletteCount;
  uint8_t m_bPremultiplied;      // bit 0: 32-bit colours are premultiplied by alpha

  // 1 x 1, 32 bits, no pixels, 72 x 72 dpi, no palette, not premultiplied.
  void Init();
};

// Writes pixels in B, G, R (24 bits) or B, G, R, A (32 bits) order, or 8-bit grey, as a PNG file
// of R, G, B (A) samples. Premultiplied 32-bit colours are divided by alpha when 0 < A < 255.
// A resolution chunk is written when either resolution differs from 72 dpi. False when the file
// cannot be written or the record cannot be encoded.
bool WritePngRaw(const CDV_PngRawImage& raw, const CDV_Path& path);

// The names the toolkit's drawing context uses for the raw record and its writer.
using CDV_RawPixels = CDV_PngRawImage;
inline bool WriteRawPng(const CDV_RawPixels& raw, const CDV_Path& path)
{
  return WritePngRaw(raw, path);
}

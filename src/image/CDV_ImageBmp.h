// The Windows BMP bitmap: a CDV_Image read by the program's own BMP reader (uncompressed 8-,
// 24- and 32-bit files; trouble is reported as diagnostic texts on the standard output
// stream), and the 24-bit and 1-bit BMP writers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/CDV_Image.h"

class CDV_Path;

class CDV_ImageBmp : public CDV_Image
{
public:
  CDV_ImageBmp();
  ~CDV_ImageBmp() override;

  // Deletes the pixels and sets depth, width and height to 0.
  void Free() override;
  // Reads a BMP file into 24-bit pixels, rows top first, the resolution from the file's
  // pixels per metre. False (the image unchanged) when the reader refuses the file.
  bool LoadFile(const CDV_Path& path) override;
  // The same for a file already in memory.
  bool LoadFromMemory(const uint8_t* data, size_t size);
  // WriteBmpFile of this image, without a palette.
  bool SaveFile(const CDV_Path& path) const;
  // WriteBmpMonochrome of the image.
  static bool SaveMonochrome(const CDV_Image& image, const CDV_Path& path);
};

// Writes a 24-bit BMP file, rows bottom first, each padded to four bytes. 32-bit pixels drop
// their alpha, 8-bit ones are written as grey. A palette block (4 x count bytes) is written
// after the headers when given. The file is replaced only once complete.
bool WriteBmpFile(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels,
                  const CDV_Path& path, const uint8_t* palette = nullptr,
                  int64_t paletteCount = 0);

// Writes a 1-bit BMP file with a black and a white palette entry: a pixel is white when any
// of its colour bytes exceeds 179. Rows are packed most significant bit first and padded to
// four bytes.
bool WriteBmpMonochrome(int64_t width, int64_t height, int bitsPerPixel, const uint8_t* pixels,
                        const CDV_Path& path);

// Reads a BMP file into three planes (new[]) of width x height bytes, rows top first. An 8-bit
// file without a palette gives one block for all three planes (grey levels); `bitsPerPixel`
// then stays 8, otherwise it is 24. A file that ends in a row's filler is read with a warning and
// gives the rows read before it. Returns 0 on success and 1 on failure, with the reason printed
// on the standard output stream (a missing pixel byte is named with its column and row).
int BmpRead(const char* fileName, uint32_t* width, int32_t* height, uint16_t* bitsPerPixel,
            int32_t* pixelsPerMetreX, int32_t* pixelsPerMetreY, uint8_t** red, uint8_t** green,
            uint8_t** blue);
// Whether the reader takes its fields little-endian (the default; BMP files are).
void BmpByteSwap(bool swap);

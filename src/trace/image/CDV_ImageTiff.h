// The TIFF bitmap: a CDV_Image read through libtiff's RGBA reader, and the baseline TIFF
// writer (8-bit R, G, B samples, with a straight alpha sample for 32-bit pixels).
#pragma once

#include <cstddef>
#include <cstdint>

#include "trace/image/CDV_Image.h"

class CDV_Path;

class CDV_ImageTiff : public CDV_Image
{
public:
  CDV_ImageTiff();
  ~CDV_ImageTiff() override;

  // The pixels stay (they go with the base image).
  void Free() override {}
  // Reads a TIFF file into 32-bit R, G, B, A pixels with straight alpha, rows top first.
  // False (the image unchanged) when libtiff cannot read it, it has no size, or it exceeds
  // kDV_MaxImageBytes.
  bool LoadFile(const CDV_Path& path) override;
  // The same for a file already in memory.
  bool LoadFromMemory(const uint8_t* data, size_t size);
  // WriteTiffFile of this image at its horizontal resolution.
  bool SaveFile(const CDV_Path& path) const;
};

// Writes 24-bit (R, G, B) or 32-bit (R, G, B, A, straight alpha) pixels as an uncompressed
// TIFF file at the resolution (dots per inch, in both resolution tags). The file is replaced
// only once complete. False for other depths or when libtiff or the file fails.
bool WriteTiffFile(int64_t width, int64_t height, int bitsPerPixel, double resolution,
                   const uint8_t* pixels, const CDV_Path& path);

// The TIFF bitmap: a CDV_Image read through libtiff's RGBA reader, and the baseline TIFF
// writer (8-bit R, G, B samples, with a straight alpha sample for 32-bit pixels).
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/CDV_Image.h"

class CDV_Path;

// What reading one TIFF picture may cost at most: its 32-bit pixels, libtiff's strip or tile
// buffer and its tables together.
constexpr uint64_t kDV_MaxTiffPictureBytes = kDV_MaxImageBytes;
// The allowance for libtiff's tables beside the buffer.
constexpr uint64_t kDV_TiffTablesAllowance = uint64_t(1) << 20;

// The cost of reading a picture of `pixelBytes` 32-bit pixels through a reader buffer of
// `readerBytes`, tables included; UINT64_MAX when it exceeds kDV_MaxTiffPictureBytes or the
// buffer size is unknown (0).
uint64_t TiffPictureCost(uint64_t pixelBytes, uint64_t readerBytes);

class CDV_ImageTiff : public CDV_Image
{
public:
  CDV_ImageTiff();
  ~CDV_ImageTiff() override;

  // The pixels stay (they go with the base image).
  void Free() override {}
  // Reads a TIFF file into 32-bit R, G, B, A pixels with straight alpha, rows top first.
  // False (the image unchanged) when libtiff cannot read it, it has no size, or reading it
  // would cost more than kDV_MaxTiffPictureBytes (IsTooLarge then tells, and the program log
  // says so).
  bool LoadFile(const CDV_Path& path) override;
  // The same for a file already in memory.
  bool LoadFromMemory(const uint8_t* data, size_t size);
  // Whether the last load refused the picture for its size.
  bool IsTooLarge() const { return m_bTooLarge; }
  // WriteTiffFile of this image at its horizontal resolution.
  bool SaveFile(const CDV_Path& path) const;

private:
  bool m_bTooLarge = false;
};

// Writes 24-bit (R, G, B) or 32-bit (R, G, B, A, straight alpha) pixels as an uncompressed
// TIFF file at the resolution (dots per inch, in both resolution tags). The file is replaced
// only once complete. False for other depths or when libtiff or the file fails.
bool WriteTiffFile(int64_t width, int64_t height, int bitsPerPixel, double resolution,
                   const uint8_t* pixels, const CDV_Path& path);

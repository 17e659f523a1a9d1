// A black-and-white picture kept as its bits, as a 1-bit file stores it: the tracers hand the
// words to potrace as they are, with no byte a pixel on the way.
//
// Rows are stored top row first, each a whole number of 64-bit words; the first pixel of a word
// is its most significant bit and a set bit is black. The bits past the width are always clear.
// Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

class CDV_Image;
class CDV_Path;

class CDV_BitPlane
{
public:
  static constexpr int kWordBits = 64;

  CDV_BitPlane() = default;
  // Sizes the plane, every pixel white. False (and the plane left 0 x 0) for a negative size or
  // one whose words would pass kDV_MaxImageBytes.
  bool Allocate(int64_t width, int64_t height);
  int64_t GetWidth() const { return m_nWidth; }
  int64_t GetHeight() const { return m_nHeight; }
  // Words of one row.
  int64_t GetWordsPerRow() const { return m_nWordsPerRow; }
  uint64_t* GetRow(int64_t y) { return m_pWords.get() + y * m_nWordsPerRow; }
  const uint64_t* GetRow(int64_t y) const { return m_pWords.get() + y * m_nWordsPerRow; }
  bool IsEmpty() const { return !m_pWords; }
  // Whether pixel (x, y) is black; false outside the plane.
  bool Get(int64_t x, int64_t y) const;
  // Sets pixel (x, y) black or white; positions outside are ignored.
  void Put(int64_t x, int64_t y, bool black);
  // Row y from the bytes of a 1-bit file row (first pixel in the top bit of the first byte):
  // `setIsBlack` says whether a set bit of the file is black. Bits past the width are cleared.
  void SetRowFromBytes(int64_t y, const uint8_t* bytes, bool setIsBlack);

private:
  struct FreeWords
  {
    void operator()(uint64_t* words) const { std::free(words); }
  };
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  int64_t m_nWordsPerRow = 0;
  // Zeroed by calloc, so a large white plane costs no pass over its memory.
  std::unique_ptr<uint64_t[], FreeWords> m_pWords;
};

// How a read of a 1-bit picture ended.
enum class EDV_BitPlaneRead
{
  Read,        // the plane holds the picture
  NotBilevel,  // the file is another format or not a black-and-white picture of one bit
  CannotOpen,  // the file cannot be read
  Broken,      // the file ends early or its data is damaged
  TooLarge,    // its bits would pass the picture budget
};

// Reads a 1-bit picture file: a PBM ("P1" text or "P4" bits, 1 black), a PNG of bit depth 1 that
// is grey or has a palette of black and white (either order, no transparency, not interlaced), or
// a TIFF of one 1-bit sample a pixel (white or black as zero) in strips. Any other file answers
// NotBilevel and leaves the plane as it was.
EDV_BitPlaneRead ReadBitPlaneFile(const CDV_Path& path, CDV_BitPlane& plane);
// The same over a file's bytes in memory.
EDV_BitPlaneRead ReadBitPlaneFromMemory(const uint8_t* data, size_t size, CDV_BitPlane& plane);
EDV_BitPlaneRead ReadPbmBitPlane(const uint8_t* data, size_t size, CDV_BitPlane& plane);
EDV_BitPlaneRead ReadPngBitPlane(const uint8_t* data, size_t size, CDV_BitPlane& plane);
EDV_BitPlaneRead ReadTiffBitPlane(const uint8_t* data, size_t size, CDV_BitPlane& plane);

// The plane as a picture of the depth (8: 0 black, 255 white; 24 and 32: black or white, alpha
// 255). False for another depth or when the picture cannot be made.
bool ExpandBitPlane(const CDV_BitPlane& plane, CDV_Image& image, uint16_t bitsPerPixel);

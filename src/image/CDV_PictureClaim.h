// What a picture file claims, held against the program's pixel budget and against what its own
// data can give, before a reader allocates anything for the picture: a header of a few bytes can
// claim any size, and a reader that believed it would claim gigabytes for a file of a hundred.
#pragma once

#include <cstdint>

// Why a reader refused a picture before allocating for it.
enum class EDV_PictureRefusal
{
  None,
  LargerThanOpened,      // its pixels would take more than kDV_MaxImageBytes
  MoreThanItsDataHolds,  // its data, decoded at the format's densest, gives less than the picture
};

// A refused picture: why, and the size its header claimed.
struct SDV_PictureRefusal
{
  EDV_PictureRefusal m_eWhy = EDV_PictureRefusal::None;
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
};

// The most bytes one byte of a file's coded data gives, by the coding (each a little above what
// the coding can reach, so that no sound file is refused).
// Deflate (PNG, TIFF): a match of 258 bytes takes at least two bits.
constexpr uint64_t kDV_DeflateExpansion = 1040;
// PackBits (TIFF): 128 bytes from two.
constexpr uint64_t kDV_PackBitsExpansion = 64;
// LZW (TIFF, GIF): a code of at least nine bits (three in GIF) gives at most 4,096 bytes; a run of
// codes gives far less, since each string grows by one byte only.
constexpr uint64_t kDV_LzwExpansion = 4096;
// JPEG, in pixels a byte: with Huffman coding each block of 8 x 8 pixels takes at least a bit.
constexpr uint64_t kDV_JpegPixelsPerByte = 1024;
// Codings whose densest output is not bounded this way (arithmetic JPEG, fax codes of one bit a
// pixel, the newer TIFF codings): a generous bound that still holds a header of a few bytes to
// some megabytes.
constexpr uint64_t kDV_OtherExpansion = uint64_t(1) << 16;

// The refusal of a picture whose pixels take `pixelBytes` (false from DV_ImageByteCount: larger
// than can be opened) and whose decoder must make `codedBytes` from `dataBytes` of the file's data,
// one byte of which gives at most `expansion`: LargerThanOpened, MoreThanItsDataHolds or None.
EDV_PictureRefusal JudgePictureClaim(bool pixelsCounted, uint64_t codedBytes, uint64_t dataBytes, uint64_t expansion);

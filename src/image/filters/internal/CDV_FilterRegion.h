// The pixels a source-to-destination filter converts: the source picture, or a rectangle of it
// clipped to the picture, written row after row into a destination the caller created.
//
// Destination layouts of the converting filters: 32-bit destinations get the value in the first
// three bytes and 255 in the fourth, 24-bit destinations the value in three bytes, and 8-bit (or
// any other) destinations one byte per pixel.
#pragma once

#include <cstdint>

#include "image/CDV_ImageFilter.h"

class CDV_Image;

class CDV_FilterRegion
{
public:
  // Measures the region. False when the source's pixel block is shorter than its size says or
  // the destination's block cannot hold the region in the destination layout; an empty region
  // (no pixels) is valid.
  bool Setup(const CDV_Image& source, const CDV_Image& destination, const FilterRect* rect);

  int64_t GetWidth() const { return m_nWidth; }
  int64_t GetHeight() const { return m_nHeight; }
  bool IsEmpty() const { return m_nWidth <= 0 || m_nHeight <= 0; }
  // Bytes per pixel of the source and the destination layout (1, 3 or 4).
  int64_t GetSourceStep() const { return m_nSourceStep; }
  int64_t GetDestinationStep() const { return m_nDestinationStep; }

  // The first source pixel of region row y, and the first destination pixel of row y.
  const uint8_t* SourceRow(int64_t y) const;
  uint8_t* DestinationRow(int64_t y) const;

  // Writes a grey value at a destination pixel in the destination layout.
  void PutValue(uint8_t* pixel, uint8_t value) const
  {
    pixel[0] = value;
    if (m_nDestinationStep >= 3)
    {
      pixel[1] = value;
      pixel[2] = value;
      if (m_nDestinationStep == 4)
        pixel[3] = 255;
    }
  }
  // Sets the fourth byte of every destination pixel to 255 (32-bit destinations only).
  void MakeOpaque() const;

private:
  const uint8_t* m_pSource = nullptr;
  uint8_t* m_pDestination = nullptr;
  int64_t m_nSourceRowBytes = 0;
  int64_t m_nSourceStep = 0;
  int64_t m_nDestinationStep = 1;
  int64_t m_nLeft = 0;
  int64_t m_nTop = 0;
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
};

// The average of a pixel's first three bytes, or the byte itself for a one-byte pixel.
inline int64_t DV_AverageGrey(const uint8_t* pixel, int64_t step)
{
  if (step == 1)
    return pixel[0];
  return (int64_t(pixel[0]) + pixel[1] + pixel[2]) / 3;
}

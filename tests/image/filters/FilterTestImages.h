// Small pictures made by the filter tests, and a counter of a filter's change events.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "image/CDV_Image.h"

class CDV_ImageFilter;

// A picture of the depth with the given bytes (width x height x depth / 8 of them).
inline void MakeTestImage(CDV_Image& image, int64_t width, int64_t height, uint16_t bits,
                          const std::vector<uint8_t>& bytes)
{
  image.Create(width, height, bits, nullptr, false);
  if (!bytes.empty())
    std::memcpy(image.m_pPixels, bytes.data(), bytes.size());
}

// A picture of the depth with every byte set to `fill`.
inline void MakeFilledImage(CDV_Image& image, int64_t width, int64_t height, uint16_t bits,
                            uint8_t fill)
{
  image.Create(width, height, bits, nullptr, false);
  std::memset(image.m_pPixels, fill, image.m_nByteSize);
}

inline std::vector<uint8_t> ImageBytes(const CDV_Image& image)
{
  return std::vector<uint8_t>(image.m_pPixels, image.m_pPixels + image.m_nByteSize);
}

// Counts the change events of the filters it is bound to.
struct ChangeCounter
{
  int count = 0;
  void OnChanged(CDV_ImageFilter*) { ++count; }
};

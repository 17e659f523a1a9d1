// Picture files written byte by byte for the loader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mediatest {

inline void Put16(std::string& s, uint32_t v)
{
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline void Put32(std::string& s, uint32_t v)
{
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

inline void PutBe32(std::string& s, uint32_t v)
{
  for (int shift = 24; shift >= 0; shift -= 8)
    s.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// A 24-bit BMP; `rgb` holds width x height pixels (R, G, B), rows top first.
inline std::string Bmp24(int32_t width, int32_t height, const std::vector<uint8_t>& rgb, int32_t ppmX = 0,
                         int32_t ppmY = 0)
{
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(height);
  std::string s = "BM";
  Put32(s, 54 + dataBytes);
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, static_cast<uint32_t>(width));
  Put32(s, static_cast<uint32_t>(height));
  Put16(s, 1);
  Put16(s, 24);
  Put32(s, 0);
  Put32(s, dataBytes);
  Put32(s, static_cast<uint32_t>(ppmX));
  Put32(s, static_cast<uint32_t>(ppmY));
  Put32(s, 0);
  Put32(s, 0);
  for (int32_t row = height - 1; row >= 0; --row)
  {
    std::string line;
    for (int32_t x = 0; x < width; ++x)
    {
      const uint8_t* p = &rgb[(static_cast<size_t>(row) * width + x) * 3];
      line.push_back(static_cast<char>(p[2]));
      line.push_back(static_cast<char>(p[1]));
      line.push_back(static_cast<char>(p[0]));
    }
    line.resize(rowBytes, '\0');
    s += line;
  }
  return s;
}

}  // namespace mediatest

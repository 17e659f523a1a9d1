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

#include <zlib.h>

namespace mediatest {

inline std::string PngChunk(const char* type, const std::string& data)
{
  std::string s;
  PutBe32(s, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  s += body;
  PutBe32(s, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
  return s;
}

// An 8-bit RGBA PNG of width x height pixels (rows top first); a pHYs chunk when `physUnit` is
// 0 or 1.
inline std::string PngRgba(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba, int physUnit = -1,
                           uint32_t physX = 0, uint32_t physY = 0)
{
  std::string s("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutBe32(ihdr, width);
  PutBe32(ihdr, height);
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  s += PngChunk("IHDR", ihdr);
  if (physUnit >= 0)
  {
    std::string phys;
    PutBe32(phys, physX);
    PutBe32(phys, physY);
    phys.push_back(static_cast<char>(physUnit));
    s += PngChunk("pHYs", phys);
  }
  std::string raw;
  for (uint32_t y = 0; y < height; ++y)
  {
    raw.push_back('\0');
    raw.append(reinterpret_cast<const char*>(&rgba[y * width * 4]), width * 4);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  packed.resize(packedSize);
  s += PngChunk("IDAT", packed);
  s += PngChunk("IEND", "");
  return s;
}

}  // namespace mediatest

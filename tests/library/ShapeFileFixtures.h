// Library shape files written by the tests: current-format files without parts.
#pragma once

#include <cstdint>
#include <string>

namespace vrimtest {

// A current-format file with no parts, its name checked: "VRIM", two reserved words, id 1,
// the name, flags A 0, version 0, the three checks, count 0, flags B 0, reserved, "LCUT".
inline std::string EmptyShapeFile(const std::string& name, uint32_t nameCheck)
{
  std::string b("VRIM", 4);
  b += std::string(8, '\0');
  b += std::string("\x01\x00\x00\x00", 4);
  b += static_cast<char>(name.size());
  b += '\0';
  b += name;
  b += std::string(8, '\0');                 // flags A 0, version 0
  b += std::string("\x79\xb8\xf8\x99", 4);   // CRC-32 of 01 00 00 00
  b += std::string("\x1c\xdf\x44\x21", 4);   // CRC-32 of 00 00 00 00
  b += std::string(4, '\0');                 // no parts
  for (int i = 0; i < 4; ++i)
    b += static_cast<char>(nameCheck >> (8 * i));
  b += std::string(8, '\0');                 // flags B, reserved
  b += "LCUT";
  return b;
}

}  // namespace vrimtest

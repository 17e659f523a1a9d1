// A font description of the toolkit: a face name, a size and style flags.
#pragma once

#include <cstdint>

constexpr uint16_t kDV_FontStyleBold = 1;
constexpr uint16_t kDV_FontStyleItalic = 2;

class CDV_FontInfo
{
public:
  // As after Init.
  CDV_FontInfo() { Init(); }

  // Size 12, face id 0, empty face name (the default face), no style flags.
  void Init();
  // Sets the size; true.
  bool SetSize(int64_t size);
  // Copies the face name, cut to the array's length at a character boundary; null empties it.
  void SetFaceName(const char* name);
  void SetBold(bool bold);
  void SetItalic(bool italic);
  bool IsBold() const { return (m_nStyleFlags & kDV_FontStyleBold) != 0; }
  bool IsItalic() const { return (m_nStyleFlags & kDV_FontStyleItalic) != 0; }

  int64_t m_nSize;
  int64_t m_nFaceId;
  char m_szFaceName[64];
  uint16_t m_nStyleFlags;
};

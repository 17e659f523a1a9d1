/*
 * Keeps a font's size, face name and style bits, with the name always zero-terminated inside its
 * fixed array.
 */
#include "ui/CDV_FontInfo.h"

#include <cstring>

void CDV_FontInfo::Init()
{
  m_nSize = 12;
  m_nFaceId = 0;
  std::memset(m_szFaceName, 0, sizeof m_szFaceName);
  m_nStyleFlags = 0;
}

bool CDV_FontInfo::SetSize(int64_t size)
{
  m_nSize = size;
  return true;
}

void CDV_FontInfo::SetFaceName(const char* name)
{
  std::memset(m_szFaceName, 0, sizeof m_szFaceName);
  if (!name)
    return;
  size_t length = std::strlen(name);
  // A 70-byte name is cut to 63 bytes, leaving the last zero from the memset as terminator.
  // name[length] is the first byte dropped; if it continues a character, that whole character
  // goes.
  if (length >= sizeof m_szFaceName)
  {
    length = sizeof m_szFaceName - 1;
    // Never cut a UTF-8 sequence: step back over continuation bytes.
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
      --length;
  }
  std::memcpy(m_szFaceName, name, length);
}

void CDV_FontInfo::SetBold(bool bold)
{
  m_nStyleFlags = bold ? (m_nStyleFlags | kDV_FontStyleBold) : (m_nStyleFlags & ~kDV_FontStyleBold);
}

void CDV_FontInfo::SetItalic(bool italic)
{
  m_nStyleFlags =
      italic ? (m_nStyleFlags | kDV_FontStyleItalic) : (m_nStyleFlags & ~kDV_FontStyleItalic);
}

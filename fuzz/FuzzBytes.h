// Structured values taken one after the other from a fuzz input: bytes, short texts (a length
// byte, then that many bytes) and the rest. Past the end every value is 0 or empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzBytes
{
public:
  FuzzBytes(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}

  bool AtEnd() const { return m_nAt >= m_nSize; }
  uint8_t Byte() { return m_nAt < m_nSize ? m_pData[m_nAt++] : 0; }
  uint32_t Word()
  {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
      value |= static_cast<uint32_t>(Byte()) << (8 * i);
    return value;
  }
  // A text of at most `limit` bytes.
  std::string Text(size_t limit = 255)
  {
    const size_t length = std::min<size_t>({Byte(), limit, m_nSize - std::min(m_nAt, m_nSize)});
    std::string text(reinterpret_cast<const char*>(m_pData + std::min(m_nAt, m_nSize)), length);
    m_nAt += length;
    return text;
  }
  // Everything not taken yet.
  std::string Rest()
  {
    const size_t at = std::min(m_nAt, m_nSize);
    m_nAt = m_nSize;
    return std::string(reinterpret_cast<const char*>(m_pData + at), m_nSize - at);
  }

private:
  const uint8_t* m_pData;
  size_t m_nSize;
  size_t m_nAt = 0;
};

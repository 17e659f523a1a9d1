#include "formats/dxfrw/CDV_DxfGroupReader.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "foundation/CDV_NumberText.h"

namespace {

bool IsDxfLeadingBlank(char c)
{
  return c == ' ' || c == '\t';
}

bool IsDxfTrailingBlank(char c)
{
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text)
{
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsDxfLeadingBlank(text[begin]))
    ++begin;
  while (end > begin && IsDxfTrailingBlank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

// A whole text of an optional minus and 1 to 18 digits; false (nothing written) otherwise.
bool DxfShortInteger(std::string_view text, int64_t& value)
{
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p < end && *p == '-';
  if (negative)
    ++p;
  if (p == end || end - p > 18)
    return false;
  int64_t magnitude = 0;
  for (; p < end; ++p)
  {
    if (*p < '0' || *p > '9')
      return false;
    magnitude = magnitude * 10 + (*p - '0');
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

template <class T>
T LoadLittleEndian(const char* p)
{
  T value;
  std::memcpy(&value, p, sizeof(T));
  return value;  // the machines this runs on are little-endian
}

}  // namespace

EDV_DxfValueType DxfValueTypeOf(int code)
{
  if (code < 0)
    return EDV_DxfValueType::Text;
  if (code <= 9)
    return EDV_DxfValueType::Text;
  if (code <= 59)
    return EDV_DxfValueType::Real;
  if (code <= 79)
    return EDV_DxfValueType::Int16;
  if (code <= 89)
    return EDV_DxfValueType::Int32;  // unassigned
  if (code <= 99)
    return EDV_DxfValueType::Int32;
  if (code <= 109)
    return EDV_DxfValueType::Text;
  if (code <= 149)
    return EDV_DxfValueType::Real;
  if (code <= 159)
    return EDV_DxfValueType::Real;  // unassigned
  if (code <= 169)
    return EDV_DxfValueType::Int64;
  if (code <= 179)
    return EDV_DxfValueType::Int16;
  if (code <= 209)
    return EDV_DxfValueType::Int16;  // unassigned
  if (code <= 239)
    return EDV_DxfValueType::Real;
  if (code <= 269)
    return EDV_DxfValueType::Int16;  // unassigned
  if (code <= 289)
    return EDV_DxfValueType::Int16;
  if (code <= 299)
    return EDV_DxfValueType::Bool;
  if (code >= 310 && code <= 319)
    return EDV_DxfValueType::Binary;
  if (code <= 369)
    return EDV_DxfValueType::Text;
  if (code <= 389)
    return EDV_DxfValueType::Int16;
  if (code <= 399)
    return EDV_DxfValueType::Text;
  if (code <= 409)
    return EDV_DxfValueType::Int16;
  if (code <= 419)
    return EDV_DxfValueType::Text;
  if (code <= 429)
    return EDV_DxfValueType::Int32;
  if (code <= 439)
    return EDV_DxfValueType::Text;
  if (code <= 459)
    return EDV_DxfValueType::Int32;
  if (code <= 469)
    return EDV_DxfValueType::Real;
  if (code <= 481)
    return EDV_DxfValueType::Text;
  if (code == 999)
    return EDV_DxfValueType::Text;
  if (code == 1004)
    return EDV_DxfValueType::Binary;
  if (code >= 1000 && code <= 1009)
    return EDV_DxfValueType::Text;
  if (code >= 1010 && code <= 1059)
    return EDV_DxfValueType::Real;
  if (code >= 1060 && code <= 1070)
    return EDV_DxfValueType::Int16;
  if (code == 1071)
    return EDV_DxfValueType::Int32;
  return EDV_DxfValueType::Text;
}

double CDV_DxfGroup::Real() const
{
  if (binaryNumber)
    return real;
  const std::string_view t = Trim(text);
  double value = 0.0;
  if (ReadShortDecimal(t.data(), t.data() + t.size(), value))
    return value;
  const char* begin = t.data();
  if (!t.empty() && *begin == '+')
    ++begin;
  const auto result = std::from_chars(begin, t.data() + t.size(), value);
  // A number too large for a double, an infinity or a NaN reads as 0, and is counted as refused
  // (one too small for a double reads as 0 as well, which it nearly is).
  const bool tooLarge = result.ec == std::errc::result_out_of_range &&
                        std::isinf(CStringToDouble(std::string(begin, result.ptr).c_str()));
  if (tooLarge || (result.ec == std::errc() && !std::isfinite(value)))
  {
    NoteRefusedNumber();
    return 0.0;
  }
  if (result.ec != std::errc())
    return 0.0;
  return value;
}

int64_t CDV_DxfGroup::Int() const
{
  if (binaryNumber)
    return integer;
  const std::string_view t = Trim(text);
  int64_t value = 0;
  if (DxfShortInteger(t, value))
    return value;
  const char* begin = t.data();
  if (!t.empty() && *begin == '+')
    ++begin;
  const auto result = std::from_chars(begin, t.data() + t.size(), value);
  if (result.ec == std::errc() && result.ptr == t.data() + t.size())
    return value;
  // Some writers put reals where integers belong.
  const double real = Real();
  if (real > -9.2e18 && real < 9.2e18)
    return static_cast<int64_t>(real);
  return 0;
}

std::string CDV_DxfGroup::Text() const
{
  if (!binaryNumber)
    return std::string(text);
  const EDV_DxfValueType type = DxfValueTypeOf(code);
  if (type == EDV_DxfValueType::Real)
    return DoubleToText(real);
  return Int64ToText(integer);
}

CDV_DxfGroupReader::CDV_DxfGroupReader(const char* data, size_t size) : m_pData(data), m_nSize(size)
{
  if (size >= kBinarySentinelSize && std::memcmp(data, kBinarySentinel, kBinarySentinelSize) == 0)
  {
    m_bBinary = true;
    m_nPos = kBinarySentinelSize;
    // The first group is (0, "SECTION"): a zero byte followed by 'S' means one-byte codes.
    m_bShortCodes = size > m_nPos + 1 && data[m_nPos] == 0 && data[m_nPos + 1] != 0;
  }
  else if (size >= 3 && static_cast<unsigned char>(data[0]) == 0xEF && static_cast<unsigned char>(data[1]) == 0xBB &&
           static_cast<unsigned char>(data[2]) == 0xBF)
  {
    m_nPos = 3;  // a byte-order mark
  }
}

bool CDV_DxfGroupReader::Fail()
{
  m_bFailed = true;
  m_nPos = m_nSize;
  return false;
}

bool CDV_DxfGroupReader::Next(CDV_DxfGroup& group)
{
  if (m_bFailed || m_nPos >= m_nSize)
    return false;
  return m_bBinary ? NextBinary(group) : NextAscii(group);
}

bool CDV_DxfGroupReader::ReadLine(std::string_view& line)
{
  if (m_nPos >= m_nSize)
    return false;
  const char* start = m_pData + m_nPos;
  const size_t left = m_nSize - m_nPos;
  const void* found = std::memchr(start, '\n', left < kMaxLineBytes + 2 ? left : kMaxLineBytes + 2);
  size_t length;
  if (found)
  {
    length = static_cast<size_t>(static_cast<const char*>(found) - start);
    m_nPos += length + 1;
  }
  else
  {
    if (left > kMaxLineBytes + 1)
      return Fail();
    length = left;
    m_nPos = m_nSize;
  }
  if (length > 0 && start[length - 1] == '\r')
    --length;
  if (length > kMaxLineBytes)
    return Fail();
  line = std::string_view(start, length);
  return true;
}

bool CDV_DxfGroupReader::NextAscii(CDV_DxfGroup& group)
{
  // The usual code line, read in place: blanks, a few digits, blanks, the line end.
  {
    const char* p = m_pData + m_nPos;
    const char* const end = m_pData + m_nSize;
    while (p < end && IsDxfLeadingBlank(*p))
      ++p;
    const bool negative = p < end && *p == '-';
    if (negative)
      ++p;
    const char* const digits = p;
    const char* const digitsEnd = end - p > 5 ? p + 5 : end;
    int code = 0;
    for (unsigned d; p < digitsEnd && (d = static_cast<unsigned char>(*p) - '0') < 10; ++p)
      code = code * 10 + static_cast<int>(d);
    const bool haveDigits = p > digits && (p == end || static_cast<unsigned>(static_cast<unsigned char>(*p) - '0') >= 10u);
    while (p < end && IsDxfTrailingBlank(*p))
      ++p;
    if (haveDigits && p < end && *p == '\n' && static_cast<size_t>(p - (m_pData + m_nPos)) <= kMaxLineBytes)
    {
      code = negative ? -code : code;
      if (code < -5 || code > 1071)
        return Fail();
      m_nPos = static_cast<size_t>(p + 1 - m_pData);
      std::string_view value;
      if (!ReadLine(value))
        return Fail();
      group.code = code;
      group.binaryNumber = false;
      group.text = value;
      return true;
    }
  }
  std::string_view codeLine;
  // Blank lines between groups (at the end of a file above all) are not groups.
  do
  {
    if (!ReadLine(codeLine))
      return false;
    codeLine = Trim(codeLine);
  } while (codeLine.empty() && m_nPos < m_nSize);
  if (codeLine.empty())
    return false;
  int64_t code = 0;
  if (!DxfShortInteger(codeLine, code))
  {
    // Codes with many leading zeros.
    const auto result = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
    if (result.ec != std::errc() || result.ptr != codeLine.data() + codeLine.size())
      return Fail();
  }
  if (code < -5 || code > 1071)
    return Fail();
  std::string_view value;
  if (!ReadLine(value))
    return Fail();
  group.code = static_cast<int>(code);
  group.binaryNumber = false;
  group.text = value;
  return true;
}

bool CDV_DxfGroupReader::NextBinary(CDV_DxfGroup& group)
{
  const auto need = [&](size_t bytes) { return m_nSize - m_nPos >= bytes; };
  int code;
  if (m_bShortCodes)
  {
    if (!need(1))
      return Fail();
    code = static_cast<unsigned char>(m_pData[m_nPos++]);
    if (code == 255)
    {
      if (!need(2))
        return Fail();
      code = LoadLittleEndian<uint16_t>(m_pData + m_nPos);
      m_nPos += 2;
    }
  }
  else
  {
    if (!need(2))
      return Fail();
    code = LoadLittleEndian<int16_t>(m_pData + m_nPos);
    m_nPos += 2;
  }
  if (code < -5 || code > 1071)
    return Fail();
  group.code = code;
  group.text = {};
  group.binaryNumber = true;
  group.real = 0.0;
  group.integer = 0;
  switch (DxfValueTypeOf(code))
  {
    case EDV_DxfValueType::Text:
    {
      const char* start = m_pData + m_nPos;
      const size_t left = m_nSize - m_nPos;
      const void* end = std::memchr(start, 0, left < kMaxLineBytes + 1 ? left : kMaxLineBytes + 1);
      if (!end)
        return Fail();
      const size_t length = static_cast<size_t>(static_cast<const char*>(end) - start);
      group.text = std::string_view(start, length);
      group.binaryNumber = false;
      m_nPos += length + 1;
      break;
    }
    case EDV_DxfValueType::Binary:
    {
      if (!need(1))
        return Fail();
      const size_t length = static_cast<unsigned char>(m_pData[m_nPos++]);
      if (!need(length))
        return Fail();
      group.text = std::string_view(m_pData + m_nPos, length);
      group.binaryNumber = false;
      m_nPos += length;
      break;
    }
    case EDV_DxfValueType::Real:
      if (!need(8))
        return Fail();
      group.real = LoadLittleEndian<double>(m_pData + m_nPos);
      if (!std::isfinite(group.real))
        group.real = 0.0;
      group.integer = group.real > -9.2e18 && group.real < 9.2e18 ? static_cast<int64_t>(group.real) : 0;
      m_nPos += 8;
      break;
    case EDV_DxfValueType::Int16:
      if (!need(2))
        return Fail();
      group.integer = LoadLittleEndian<int16_t>(m_pData + m_nPos);
      group.real = static_cast<double>(group.integer);
      m_nPos += 2;
      break;
    case EDV_DxfValueType::Int32:
      if (!need(4))
        return Fail();
      group.integer = LoadLittleEndian<int32_t>(m_pData + m_nPos);
      group.real = static_cast<double>(group.integer);
      m_nPos += 4;
      break;
    case EDV_DxfValueType::Int64:
      if (!need(8))
        return Fail();
      group.integer = LoadLittleEndian<int64_t>(m_pData + m_nPos);
      group.real = static_cast<double>(group.integer);
      m_nPos += 8;
      break;
    case EDV_DxfValueType::Bool:
      if (!need(1))
        return Fail();
      group.integer = static_cast<unsigned char>(m_pData[m_nPos++]);
      group.real = static_cast<double>(group.integer);
      break;
  }
  return true;
}

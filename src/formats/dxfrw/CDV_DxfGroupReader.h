// Cuts a DXF drawing held in memory into group-code/value pairs. The ASCII form has the code
// and the value on two lines (LF or CR LF; the code line may carry blanks). The binary form
// begins with the 22-byte sentinel "AutoCAD Binary DXF\r\n\x1a\0"; its codes take one byte
// (255 escapes a two-byte code) in drawings before R13 and two bytes after, and each value is
// stored in the type its code range fixes (text up to a NUL, 2/4/8-byte integers, 8-byte reals,
// 1-byte booleans, length-prefixed binary chunks), little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The value types of the group codes.
enum class EDV_DxfValueType
{
  Text,
  Real,
  Int16,
  Int32,
  Int64,
  Bool,
  Binary,
};

// The type a code's value has.
EDV_DxfValueType DxfValueTypeOf(int code);

struct CDV_DxfGroup
{
  int code = 0;
  std::string_view text;  // ASCII values, binary texts (not NUL-terminated; valid until the next read)
  double real = 0.0;      // binary numeric values
  int64_t integer = 0;
  bool binaryNumber = false;

  // The value as a real (0 when it is no number).
  double Real() const;
  // The value as an integer (reals are truncated; 0 when it is no number).
  int64_t Int() const;
  // The value as text (numbers of the binary form in the C locale).
  std::string Text() const;
};

class CDV_DxfGroupReader
{
public:
  // The 22 bytes that open a binary drawing.
  static constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
  static constexpr size_t kBinarySentinelSize = 22;
  // The longest line an ASCII drawing may have.
  static constexpr size_t kMaxLineBytes = 64 * 1024;

  // A reader over the bytes (not copied: they must outlive the reader).
  CDV_DxfGroupReader(const char* data, size_t size);

  bool IsBinary() const { return m_bBinary; }
  // The next group; false at the end of the data or on damage (then Failed() is true).
  bool Next(CDV_DxfGroup& group);
  bool Failed() const { return m_bFailed; }
  // Bytes consumed so far.
  size_t GetOffset() const { return m_nPos; }

private:
  bool NextAscii(CDV_DxfGroup& group);
  bool NextBinary(CDV_DxfGroup& group);
  bool ReadLine(std::string_view& line);
  bool Fail();

  const char* m_pData;
  size_t m_nSize;
  size_t m_nPos = 0;
  bool m_bBinary = false;
  bool m_bShortCodes = false;  // binary drawings before R13: one-byte codes
  bool m_bFailed = false;
};

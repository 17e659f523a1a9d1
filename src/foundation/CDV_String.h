// The program's string class: a heap buffer of NUL-terminated UTF-8 text.
//
// A "system string" is the text the platform layer hands around (window titles, localised texts,
// file names from dialogs). On Linux it is simply a UTF-8 std::string; `CDV_CFString` holds one.
// Nothing here throws: failures are reported by the return value.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The platform's own string type: UTF-8 text in a std::string.
using CDV_SystemString = std::string;

// Encoding numbers used by conversions between the program's text and system strings.
using CDV_StringEncoding = uint32_t;
constexpr CDV_StringEncoding kDV_StringEncodingUTF8 = 0x08000100;

// The encoding every conversion between the program's text and system strings uses: UTF-8
// (0x08000100). Process-wide; nothing changes it.
CDV_StringEncoding GetDefaultStringEncoding();

// The bytes with every invalid UTF-8 sequence replaced by U+FFFD (EF BF BD). Valid text comes
// back unchanged. A null pointer gives an empty text.
std::string MakeValidUtf8(const char* bytes, size_t length);

// ASCII-only text helpers: bytes from 0x80 on (UTF-8 sequences) are never changed or matched
// loosely, whatever the process locale says.
constexpr char AsciiToLower(char c)
{
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}
// Equal but for the letter case of A-Z.
bool AsciiEqualNoCase(std::string_view a, std::string_view b);
// Whether `text` starts with `prefix`, ignoring the letter case of A-Z.
bool AsciiStartsWithNoCase(std::string_view text, std::string_view prefix);
// The value of a hexadecimal digit, -1 for any other character.
constexpr int HexDigitValue(char c)
{
  return (c >= '0' && c <= '9')   ? c - '0'
         : (c >= 'a' && c <= 'f') ? c - 'a' + 10
         : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                  : -1;
}

class CDV_String
{
public:
  // The empty string: a one-byte buffer holding the terminator (capacity 1).
  CDV_String();
  // A copy of a NUL-terminated UTF-8 text (null counts as empty).
  CDV_String(const char* text);
  // The localised text of a numeric string id; empty when no strings table has it.
  explicit CDV_String(int stringId);
  // The text of a NUL-terminated wide string (one code point per element), as AssignWide.
  explicit CDV_String(const wchar_t* text);
  CDV_String(const CDV_String& other);
  CDV_String(CDV_String&& other) noexcept;
  ~CDV_String();

  CDV_String& operator=(const CDV_String& other);
  CDV_String& operator=(CDV_String&& other) noexcept;
  CDV_String& operator=(const char* text);

  // Copies a NUL-terminated text (null counts as empty), growing the buffer only when its
  // capacity is too small. Answers whether the source was non-null.
  bool Assign(const char* text);
  // Copies `length` bytes (they need no terminator). Answers false (and empties the string) for
  // a null pointer with a non-zero length.
  bool Assign(const char* bytes, size_t length);
  // Copies another string; always true.
  bool Assign(const CDV_String& other);

  // Stores a system string's text in the given encoding (UTF-8 is the only one on Linux; an
  // encoding other than UTF-8 still stores the text repaired to valid UTF-8). A null system
  // string gives the empty string and false.
  bool AssignCFString(const CDV_SystemString* text,
                      CDV_StringEncoding encoding = kDV_StringEncodingUTF8);

  // Stores a NUL-terminated wide string (one code point per element) as UTF-8; elements that
  // are no Unicode scalar value (surrogates, above U+10FFFF) become U+FFFD. A null text gives
  // the empty string and false.
  bool AssignWide(const wchar_t* text);
  // The text as code points, one wide character each (invalid UTF-8 read as U+FFFD).
  std::wstring GetWideString() const;
  // The text as a system string.
  CDV_SystemString CreateCFString() const;

  // The NUL-terminated UTF-8 text (never null).
  const char* GetBuffer() const { return m_buffer; }
  // Length of the text in bytes (up to the first NUL).
  size_t GetLength() const;
  // Capacity of the buffer in bytes, terminator included.
  size_t GetCapacity() const { return m_capacity; }

  // Makes the string empty (the buffer is kept).
  void Empty();
  bool IsEmpty() const { return m_buffer[0] == 0; }

  // The byte at an index; 0 at or beyond the end of the text.
  char operator[](size_t index) const;

  // Removes ASCII white space (space, tab, line feed, vertical tab, form feed, carriage
  // return) from both ends; bytes from 0x80 on are never white space.
  void Trim();
  // True when the text holds `text` as a plain byte substring (the empty text is always held;
  // null never is).
  bool Contains(const char* text) const;
  // Removes the first (last) `count` characters (code points); the whole text when it is
  // shorter.
  void RemoveLeading(size_t count);
  void RemoveTrailing(size_t count);

  // Splits the string's own text at any of the delimiter bytes, as strtok does: Tokenize
  // answers the first token, each NextToken the following one, null when no token is left.
  // Delimiters after a token are overwritten with NUL in the buffer, so the text ends at the
  // first token afterwards. The position of the walk is kept in the string itself: several
  // strings can be walked at once, on any threads. Empty tokens are skipped.
  char* Tokenize(const char* delimiters);
  char* NextToken(const char* delimiters);

  // Equality with another string or a C string. A non-zero flag compares byte for byte
  // (letter case counts); 0 ignores the case of the ASCII letters A to Z. A null C string
  // counts as empty.
  bool IsEqual(const CDV_String& other, int caseSensitive) const;
  bool IsEqualCString(const char* text, int caseSensitive) const;

  // printf-style formatting; the result replaces the whole text. Any length works. Answers
  // false and leaves the text unchanged when the format cannot be applied.
  bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool FormatArgs(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

  // Lower-cases the ASCII letters A to Z in place; every other byte (UTF-8 sequences included)
  // is left as it is.
  void MakeLower();
  // Upper-cases the ASCII letters a to z in place; every other byte is left as it is.
  void MakeUpper();
  // True when the text begins with `prefix` (null counts as empty, which every text begins
  // with); with `caseSensitive` 0 the case of A to Z is ignored.
  bool StartsWith(const char* prefix, int caseSensitive) const;

  // Appends a NUL-terminated text (null appends nothing and answers false) or another string.
  bool Append(const char* text);
  bool AppendString(const CDV_String& other);

  // Replaces the text with the localised text of a numeric string id: the language strings
  // table first, then the base table when the language table lacks the id or answers the key
  // itself (compared without regard to case). Answers false and leaves the text unchanged when
  // neither table has it.
  bool LoadString(int stringId);

  // A new[] copy of the text in which every invalid UTF-8 sequence is replaced by U+FFFD. The
  // caller frees it with delete[].
  char* CreateValidUtf8Copy() const;
  // The same for a NUL-terminated text; null for a null text.
  static char* CreateValidUtf8Copy(const char* text);

private:
  // Makes room for `length` bytes plus the terminator; the text is kept. False when the memory
  // cannot be had.
  bool Reserve(size_t length);

  char* m_buffer;      // NUL-terminated UTF-8 text, never null
  size_t m_capacity;   // size of m_buffer in bytes, terminator included
  size_t m_tokenPosition = 0;  // where NextToken goes on; past the text when the walk ended
  size_t m_tokenEnd = 0;       // end of the text that Tokenize split
};

// Holder of a system string made from UTF-8 text, or of none.
class CDV_CFString
{
public:
  // Holds none.
  CDV_CFString();
  // Holds the text; holds none for a null pointer.
  explicit CDV_CFString(const char* utf8);
  ~CDV_CFString();
  CDV_CFString(const CDV_CFString& other) = default;
  CDV_CFString& operator=(const CDV_CFString& other) = default;

  // Holds the localised text of a numeric string id (looked up as CDV_String::LoadString does);
  // holds none and answers false when no table has the id or the text found equals the key.
  // The flag is kept for callers that pass one; it changes nothing.
  bool LoadString(int stringId, int flag = 0);

  // The held text as UTF-8; empty when none is held.
  std::string GetUtf8() const;
  // The held system string, or null when none is held.
  const CDV_SystemString* GetSystemString() const { return m_held ? &m_text : nullptr; }
  bool HoldsString() const { return m_held; }
  // Drops the held string.
  void Release();

private:
  CDV_SystemString m_text;
  bool m_held;
};

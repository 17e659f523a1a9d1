#include "foundation/CDV_String.h"

#include "foundation/CDV_Resources.h"

#include <utf8.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

namespace {

// The empty text shared by strings whose buffer could not be had (never written to).
char g_emptyText[1] = {0};

// Whether `p` points into the block [begin, begin + size).
bool PointsInto(const char* p, const char* begin, size_t size)
{
  uintptr_t address = reinterpret_cast<uintptr_t>(p);
  uintptr_t start = reinterpret_cast<uintptr_t>(begin);
  return address >= start && address - start < size;
}

}  // namespace

CDV_StringEncoding GetDefaultStringEncoding()
{
  return kDV_StringEncodingUTF8;
}

std::string MakeValidUtf8(const char* bytes, size_t length)
{
  std::string result;
  if (bytes == nullptr || length == 0)
    return result;
  result.reserve(length);
  utf8::replace_invalid(bytes, bytes + length, std::back_inserter(result));
  return result;
}

// ---------------------------------------------------------------------------------------------
// CDV_String
// ---------------------------------------------------------------------------------------------

// An empty string shares one static terminator and allocates nothing until it first holds text
// (capacity 0 marks the shared buffer, which is never written or freed).
CDV_String::CDV_String() : m_buffer(g_emptyText), m_capacity(0) {}

CDV_String::CDV_String(const char* text) : CDV_String()
{
  Assign(text);
}

CDV_String::CDV_String(int stringId) : CDV_String()
{
  LoadString(stringId);
}

CDV_String::CDV_String(const wchar_t* text) : CDV_String()
{
  AssignWide(text);
}

CDV_String::CDV_String(const CDV_String& other) : CDV_String()
{
  Assign(other);
}

CDV_String::CDV_String(CDV_String&& other) noexcept
    : m_buffer(other.m_buffer), m_capacity(other.m_capacity),
      m_tokenPosition(other.m_tokenPosition), m_tokenEnd(other.m_tokenEnd)
{
  // The moved-from string keeps a valid empty text.
  other.m_buffer = g_emptyText;
  other.m_capacity = 0;
}

CDV_String::~CDV_String()
{
  if (m_capacity != 0)
    delete[] m_buffer;
}

CDV_String& CDV_String::operator=(const CDV_String& other)
{
  if (this != &other)
    Assign(other);
  return *this;
}

CDV_String& CDV_String::operator=(CDV_String&& other) noexcept
{
  if (this != &other)
  {
    std::swap(m_buffer, other.m_buffer);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_tokenPosition, other.m_tokenPosition);
    std::swap(m_tokenEnd, other.m_tokenEnd);
  }
  return *this;
}

CDV_String& CDV_String::operator=(const char* text)
{
  Assign(text);
  return *this;
}

bool CDV_String::Reserve(size_t length)
{
  if (length >= m_capacity || m_capacity == 0)
  {
    if (length + 1 == 0)
      return false;
    char* grown = new (std::nothrow) char[length + 1];
    if (grown == nullptr)
      return false;
    // The current text is shorter than the new capacity: keep it with its terminator.
    std::memcpy(grown, m_buffer, std::strlen(m_buffer) + 1);
    if (m_capacity != 0)
      delete[] m_buffer;
    m_buffer = grown;
    m_capacity = length + 1;
  }
  return true;
}

bool CDV_String::Assign(const char* text)
{
  if (text == nullptr)
  {
    Empty();
    return false;
  }
  if (text == m_buffer)
    return true;
  return Assign(text, std::strlen(text));
}

bool CDV_String::Assign(const char* bytes, size_t length)
{
  if (bytes == nullptr)
  {
    Empty();
    return length == 0;
  }
  if (length == 0)
  {
    Empty();
    return true;
  }
  // The source may lie inside our own buffer; copy it aside before the buffer can move.
  if (PointsInto(bytes, m_buffer, m_capacity != 0 ? m_capacity : 1))
  {
    std::string copy(bytes, length);
    return Assign(copy.data(), copy.size());
  }
  if (!Reserve(length))
  {
    Empty();
    return false;
  }
  std::memcpy(m_buffer, bytes, length);
  m_buffer[length] = 0;
  return true;
}

bool CDV_String::Assign(const CDV_String& other)
{
  if (this == &other)
    return true;
  Assign(other.m_buffer, other.GetLength());
  return true;
}

bool CDV_String::AssignCFString(const CDV_SystemString* text, CDV_StringEncoding encoding)
{
  if (text == nullptr)
  {
    Empty();
    return false;
  }
  // System strings are UTF-8 already; the stored text is always valid UTF-8 so that every later
  // conversion succeeds.
  (void)encoding;
  std::string valid = MakeValidUtf8(text->data(), text->size());
  return Assign(valid.data(), valid.size());
}

bool CDV_String::AssignWide(const wchar_t* text)
{
  if (text == nullptr)
  {
    Empty();
    return false;
  }
  std::string utf8;
  for (const wchar_t* p = text; *p != 0; ++p)
  {
    uint32_t code = static_cast<uint32_t>(*p);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      code = 0xFFFD;
    utf8::unchecked::append(code, std::back_inserter(utf8));
  }
  return Assign(utf8.data(), utf8.size());
}

std::wstring CDV_String::GetWideString() const
{
  std::string valid = MakeValidUtf8(m_buffer, GetLength());
  std::wstring wide;
  for (auto it = valid.begin(); it != valid.end();)
    wide.push_back(static_cast<wchar_t>(utf8::unchecked::next(it)));
  return wide;
}

CDV_SystemString CDV_String::CreateCFString() const
{
  return MakeValidUtf8(m_buffer, GetLength());
}

char CDV_String::operator[](size_t index) const
{
  return index < GetLength() ? m_buffer[index] : 0;
}

namespace {

bool IsStringSpaceByte(char c)
{
  unsigned char byte = static_cast<unsigned char>(c);
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Byte offset after the first `count` code points of the text (its length when it has fewer).
size_t OffsetAfterCodePoints(const char* text, size_t length, size_t count)
{
  size_t offset = 0;
  while (offset < length && count > 0)
  {
    ++offset;
    while (offset < length && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
      ++offset;
    --count;
  }
  return offset;
}

}  // namespace

void CDV_String::Trim()
{
  size_t length = GetLength();
  size_t end = length;
  while (end > 0 && IsStringSpaceByte(m_buffer[end - 1]))
    --end;
  size_t start = 0;
  while (start < end && IsStringSpaceByte(m_buffer[start]))
    ++start;
  if (m_capacity == 0)
    return;
  std::memmove(m_buffer, m_buffer + start, end - start);
  m_buffer[end - start] = 0;
}

bool CDV_String::Contains(const char* text) const
{
  return text != nullptr && std::strstr(m_buffer, text) != nullptr;
}

void CDV_String::RemoveLeading(size_t count)
{
  size_t length = GetLength();
  size_t cut = OffsetAfterCodePoints(m_buffer, length, count);
  if (cut == 0 || m_capacity == 0)
    return;
  std::memmove(m_buffer, m_buffer + cut, length - cut + 1);
}

void CDV_String::RemoveTrailing(size_t count)
{
  size_t length = GetLength();
  size_t end = length;
  while (end > 0 && count > 0)
  {
    --end;
    while (end > 0 && (static_cast<unsigned char>(m_buffer[end]) & 0xC0) == 0x80)
      --end;
    --count;
  }
  if (end < length && m_capacity != 0)
    m_buffer[end] = 0;
}

char* CDV_String::Tokenize(const char* delimiters)
{
  m_tokenPosition = 0;
  m_tokenEnd = GetLength();
  return NextToken(delimiters);
}

char* CDV_String::NextToken(const char* delimiters)
{
  if (delimiters == nullptr || m_capacity == 0)
    return nullptr;
  // A text changed since Tokenize never lets the walk leave the buffer.
  size_t end = m_tokenEnd < m_capacity ? m_tokenEnd : m_capacity - 1;
  size_t position = m_tokenPosition;
  auto isDelimiter = [&](char c) { return c == 0 || std::strchr(delimiters, c) != nullptr; };
  while (position < end && isDelimiter(m_buffer[position]))
    ++position;
  if (position >= end)
  {
    m_tokenPosition = end;
    return nullptr;
  }
  size_t start = position;
  while (position < end && !isDelimiter(m_buffer[position]))
    ++position;
  if (position < end)
  {
    m_buffer[position] = 0;
    ++position;
  }
  m_tokenPosition = position;
  return m_buffer + start;
}

size_t CDV_String::GetLength() const
{
  return std::strlen(m_buffer);
}

void CDV_String::Empty()
{
  if (m_capacity != 0)
    m_buffer[0] = 0;
}

bool CDV_String::IsEqual(const CDV_String& other, int caseSensitive) const
{
  return IsEqualCString(other.m_buffer, caseSensitive);
}

bool CDV_String::IsEqualCString(const char* text, int caseSensitive) const
{
  if (text == nullptr)
    text = "";
  if (caseSensitive != 0)
    return std::strcmp(m_buffer, text) == 0;
  return AsciiEqualNoCase(m_buffer, text);
}

bool CDV_String::Format(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  bool ok = FormatArgs(format, args);
  va_end(args);
  return ok;
}

bool CDV_String::FormatArgs(const char* format, va_list args)
{
  if (format == nullptr)
    return false;

  // First try into a stack buffer; most texts fit.
  char local[512];
  va_list first;
  va_copy(first, args);
  int needed = std::vsnprintf(local, sizeof local, format, first);
  va_end(first);
  if (needed < 0)
    return false;  // an encoding error: the text stays as it was
  if (static_cast<size_t>(needed) < sizeof local)
    return Assign(local, static_cast<size_t>(needed));

  // The exact size is known now: format once more into a buffer of that size.
  std::string text(static_cast<size_t>(needed), '\0');
  va_list second;
  va_copy(second, args);
  int written = std::vsnprintf(text.data(), text.size() + 1, format, second);
  va_end(second);
  if (written != needed)
    return false;
  return Assign(text.data(), text.size());
}

void CDV_String::MakeLower()
{
  for (char* p = m_buffer; *p != 0; ++p)
    *p = AsciiToLower(*p);
}

void CDV_String::MakeUpper()
{
  for (char* p = m_buffer; *p != 0; ++p)
    if (*p >= 'a' && *p <= 'z')
      *p = static_cast<char>(*p - ('a' - 'A'));
}

bool CDV_String::StartsWith(const char* prefix, int caseSensitive) const
{
  if (prefix == nullptr)
    return true;
  if (caseSensitive != 0)
    return std::strncmp(m_buffer, prefix, std::strlen(prefix)) == 0;
  return AsciiStartsWithNoCase(m_buffer, prefix);
}

bool CDV_String::Append(const char* text)
{
  if (text == nullptr)
    return false;
  size_t addLength = std::strlen(text);
  if (addLength == 0)
    return true;
  size_t oldLength = GetLength();
  if (PointsInto(text, m_buffer, m_capacity != 0 ? m_capacity : 1))
  {
    std::string copy(text, addLength);
    return Append(copy.c_str());
  }
  if (addLength > static_cast<size_t>(-1) - oldLength - 2)
    return false;
  if (oldLength + addLength >= m_capacity)
  {
    // Grow geometrically so that repeated appends stay linear.
    size_t want = oldLength + addLength;
    size_t doubled = m_capacity * 2;
    if (!Reserve(doubled > want ? doubled : want))
      return false;
  }
  std::memcpy(m_buffer + oldLength, text, addLength + 1);
  return true;
}

bool CDV_String::AppendString(const CDV_String& other)
{
  if (this == &other)
  {
    std::string copy(m_buffer);
    return Append(copy.c_str());
  }
  return Append(other.m_buffer);
}

bool CDV_String::LoadString(int stringId)
{
  std::string text;
  if (!LookupLocalizedString(stringId, text))
    return false;
  return Assign(text.data(), text.size());
}

char* CDV_String::CreateValidUtf8Copy() const
{
  return CreateValidUtf8Copy(m_buffer);
}

char* CDV_String::CreateValidUtf8Copy(const char* text)
{
  if (text == nullptr)
    return nullptr;
  std::string valid = MakeValidUtf8(text, std::strlen(text));
  char* copy = new (std::nothrow) char[valid.size() + 1];
  if (copy == nullptr)
    return nullptr;
  std::memcpy(copy, valid.c_str(), valid.size() + 1);
  return copy;
}

// ---------------------------------------------------------------------------------------------
// CDV_CFString
// ---------------------------------------------------------------------------------------------

CDV_CFString::CDV_CFString() : m_held(false)
{
}

CDV_CFString::CDV_CFString(const char* utf8) : m_held(utf8 != nullptr)
{
  if (utf8 != nullptr)
    m_text = utf8;
}

CDV_CFString::~CDV_CFString() = default;

bool CDV_CFString::LoadString(int stringId, int flag)
{
  (void)flag;
  Release();
  std::string text;
  if (!LookupLocalizedString(stringId, text))
    return false;
  m_text = std::move(text);
  m_held = true;
  return true;
}

std::string CDV_CFString::GetUtf8() const
{
  return m_held ? m_text : std::string();
}

void CDV_CFString::Release()
{
  m_text.clear();
  m_held = false;
}

bool AsciiEqualNoCase(std::string_view a, std::string_view b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiToLower(a[i]) != AsciiToLower(b[i]))
      return false;
  return true;
}

bool AsciiStartsWithNoCase(std::string_view text, std::string_view prefix)
{
  return text.size() >= prefix.size() && AsciiEqualNoCase(text.substr(0, prefix.size()), prefix);
}

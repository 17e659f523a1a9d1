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

CDV_String::CDV_String() : m_buffer(nullptr), m_capacity(0)
{
  m_buffer = new (std::nothrow) char[1];
  if (m_buffer != nullptr)
  {
    m_buffer[0] = 0;
    m_capacity = 1;
  }
  else
  {
    m_buffer = g_emptyText;
  }
}

CDV_String::CDV_String(const char* text) : CDV_String()
{
  Assign(text);
}

CDV_String::CDV_String(int stringId) : CDV_String()
{
  LoadString(stringId);
}

CDV_String::CDV_String(const CDV_String& other) : CDV_String()
{
  Assign(other);
}

CDV_String::CDV_String(CDV_String&& other) noexcept : m_buffer(other.m_buffer), m_capacity(other.m_capacity)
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

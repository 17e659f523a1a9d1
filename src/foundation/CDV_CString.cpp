/*
 * Compares, copies, trims, tests and escapes NUL-terminated texts, copies byte vectors into fixed
 * buffers and multiplies 3 × 3 matrices. The functions share no state and work only on their
 * arguments. Which bytes count as white space or need an entity is decided by the small helpers at
 * the top, which the public functions call byte by byte.
 */
#include "foundation/CDV_CString.h"

#include <cstdlib>
#include <cstring>

namespace {

bool IsAsciiSpaceByte(unsigned char c)
{
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The leading run that TrimCString removes: no form feed there.
bool IsLeadingTrimByte(unsigned char c)
{
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

const char* XmlEntityOfByte(char c)
{
  switch (c)
  {
    case '"': return "&quot;";
    case '&': return "&amp;";
    case '\'': return "&apos;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return nullptr;
  }
}

// The test for size 0 must come first, since size - 1 would otherwise wrap to a huge value. Three
// bytes need a size of at least 4.
template <class Byte>
bool CopyVectorToCString(const std::vector<Byte>& bytes, char* buffer, size_t size)
{
  if (buffer == nullptr || size == 0 || bytes.size() > size - 1)
    return false;
  if (!bytes.empty())
    memcpy(buffer, bytes.data(), bytes.size());
  buffer[bytes.size()] = 0;
  return true;
}

}  // namespace

int SafeStrcmp(const char* a, const char* b)
{
  if (a == nullptr)
    return b == nullptr ? 0 : -1;
  if (b == nullptr)
    return 1;
  return strcmp(a, b);
}

char* DuplicateCString(const char* text)
{
  if (text == nullptr)
    return nullptr;
  size_t length = strlen(text);
  char* copy = static_cast<char*>(calloc(length + 1, 1));
  if (copy != nullptr)
    memcpy(copy, text, length);
  return copy;
}

// A text of white space only is emptied by the first loop. A leading form feed before other text
// stays, and also stops the second loop.
char* TrimCString(char* text)
{
  if (text == nullptr)
    return nullptr;
  size_t length = strlen(text);
  while (length > 0 && IsAsciiSpaceByte(static_cast<unsigned char>(text[length - 1])))
    --length;
  text[length] = 0;
  size_t start = 0;
  while (start < length && IsLeadingTrimByte(static_cast<unsigned char>(text[start])))
    ++start;
  // The extra byte moves the terminator along with the text.
  if (start > 0)
    memmove(text, text + start, length - start + 1);
  return text;
}

bool IsBlankCString(const char* text)
{
  if (text == nullptr)
    return true;
  for (; *text != 0; ++text)
  {
    if (!IsAsciiSpaceByte(static_cast<unsigned char>(*text)))
      return false;
  }
  return true;
}

// Two passes: the first measures, the second fills, and both must use the same entity table. "a<b"
// measures 1 + 4 + 1 = 6, so 7 bytes are allocated and the last stays 0 as terminator.
char* XmlEscapeCString(const char* text)
{
  if (text == nullptr)
    return nullptr;
  size_t length = 0;
  for (const char* p = text; *p != 0; ++p)
  {
    const char* entity = XmlEntityOfByte(*p);
    length += entity != nullptr ? strlen(entity) : 1;
  }
  char* result = static_cast<char*>(calloc(length + 1, 1));
  if (result == nullptr)
    return nullptr;
  char* out = result;
  for (const char* p = text; *p != 0; ++p)
  {
    const char* entity = XmlEntityOfByte(*p);
    if (entity != nullptr)
    {
      size_t n = strlen(entity);
      memcpy(out, entity, n);
      out += n;
    }
    else
    {
      *out++ = *p;
    }
  }
  return result;
}

bool CopyBytesToCString(const std::vector<uint8_t>& bytes, char* buffer, size_t size)
{
  return CopyVectorToCString(bytes, buffer, size);
}

bool CopyBytesToCString(const std::vector<char>& bytes, char* buffer, size_t size)
{
  return CopyVectorToCString(bytes, buffer, size);
}

void MultiplyMatrix3x3(const double a[9], const double b[9], double out[9])
{
  // Collected apart from `out`, because writing there directly would change an input still being
  // read when `out` is `a` or `b`.
  double result[9];
  for (int row = 0; row < 3; ++row)
  {
    for (int column = 0; column < 3; ++column)
    {
      result[row * 3 + column] = a[row * 3] * b[column] + a[row * 3 + 1] * b[3 + column] +
                                 a[row * 3 + 2] * b[6 + column];
    }
  }
  memcpy(out, result, sizeof(result));
}

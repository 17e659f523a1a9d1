#include "import/pdf/internal/CDV_PdfRepair.h"

#include "import/pdf/internal/CDV_PdfContentScanner.h"

// qpdf's C interface: its C++ headers do not build under every compiler the project checks with.
#include <qpdf/qpdf-c.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Frees the qpdf object however the repair ends.
class CDV_QpdfHandle
{
public:
  CDV_QpdfHandle() : m_qpdf(qpdf_init()) {}
  ~CDV_QpdfHandle() { qpdf_cleanup(&m_qpdf); }
  CDV_QpdfHandle(const CDV_QpdfHandle&) = delete;
  CDV_QpdfHandle& operator=(const CDV_QpdfHandle&) = delete;

  qpdf_data m_qpdf;
};

// Whether the call failed; its error is taken so that qpdf does not report it, unhandled, on the
// program's error output when the handle is freed.
bool Failed(qpdf_data pdf, QPDF_ERROR_CODE code)
{
  if ((code & QPDF_ERRORS) == 0)
    return false;
  while (qpdf_has_error(pdf))
    qpdf_get_error(pdf);
  return true;
}

}  // namespace

bool RepairPdfInMemory(const std::string& bytes, std::string& repaired)
{
  repaired.clear();
  if (bytes.empty())
    return false;
  CDV_QpdfHandle handle;
  qpdf_data pdf = handle.m_qpdf;
  if (!pdf)
    return false;
  qpdf_set_suppress_warnings(pdf, QPDF_TRUE);
  qpdf_set_attempt_recovery(pdf, QPDF_TRUE);
  // qpdf could not read it either, or it needs a password.
  if (Failed(pdf, qpdf_read_memory(pdf, "document", bytes.data(), bytes.size(), nullptr)))
    return false;
  if (Failed(pdf, qpdf_init_write_memory(pdf)))
    return false;
  qpdf_set_preserve_encryption(pdf, QPDF_FALSE);
  qpdf_set_object_stream_mode(pdf, qpdf_o_disable);
  qpdf_set_static_ID(pdf, QPDF_TRUE);
  if (Failed(pdf, qpdf_write(pdf)))
    return false;
  const size_t length = qpdf_get_buffer_length(pdf);
  const unsigned char* out = qpdf_get_buffer(pdf);
  if (!out || length == 0)
    return false;
  repaired.assign(reinterpret_cast<const char*>(out), length);
  return true;
}

namespace {

bool IsSpace(char c)
{
  return IsPdfSpace(static_cast<unsigned char>(c));
}

bool IsRegular(char c)
{
  return !IsSpace(c) && !IsPdfDelimiter(static_cast<unsigned char>(c));
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Whether the token is a whole number (a sign, digits) beyond the 64-bit range (which leaves room
// for the range's end in its place).
bool IsVastWholeNumber(const char* token, size_t length)
{
  const size_t sign = length > 0 && (token[0] == '-' || token[0] == '+') ? 1 : 0;
  if (length <= sign || !std::all_of(token + sign, token + length, IsDigit))
    return false;
  size_t first = sign;
  while (first + 1 < length && token[first] == '0')
    ++first;
  const std::string digits(token + first, length - first);
  const std::string limit = token[0] == '-' ? "9223372036854775808" : "9223372036854775807";
  const bool beyond = digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit);
  return beyond && length >= limit.size() + (token[0] == '-' ? 1 : 0);
}

}  // namespace

SDV_PdfViewerReading ReadPdfAsViewers(const std::string& bytes, std::string& viewer)
{
  SDV_PdfViewerReading reading;
  const size_t n = bytes.size();
  std::string copy;
  // The containers open at this point: '[' for an array, '<' for a dictionary.
  std::string open;
  // The direct Length of the object's dictionary: kNoLength when it has none, kOtherLength when
  // it is no whole number, kIndirect when it is a reference.
  constexpr int64_t kNoLength = -1, kOtherLength = -2, kIndirect = -3;
  int64_t streamLength = kNoLength;
  bool lengthNext = false;
  // The regular tokens after a whole-number Length (for "5 0 R").
  int afterLength = -1;
  size_t i = 0;
  while (i < n)
  {
    const char c = bytes[i];
    if (IsSpace(c))
    {
      ++i;
      continue;
    }
    const bool topLevelKey = open.size() == 1 && open[0] == '<';
    // The token after a "/Length" key is its value.
    const bool lengthValue = lengthNext;
    lengthNext = false;
    if (lengthValue && !IsRegular(c))
      streamLength = kOtherLength;
    if (c == '%')
    {
      while (i < n && bytes[i] != '\n' && bytes[i] != '\r')
        ++i;
    }
    else if (c == '(')
    {
      int depth = 0;
      for (; i < n; ++i)
      {
        if (bytes[i] == '\\')
          ++i;
        else if (bytes[i] == '(')
          ++depth;
        else if (bytes[i] == ')' && --depth == 0)
          break;
      }
      ++i;
    }
    else if (c == '<' && i + 1 < n && bytes[i + 1] == '<')
    {
      if (open.empty())
        streamLength = kNoLength, afterLength = -1;
      open.push_back('<');
      i += 2;
    }
    else if (c == '>' && i + 1 < n && bytes[i + 1] == '>')
    {
      if (!open.empty())
        open.pop_back();
      i += 2;
    }
    else if (c == '<')
    {
      const size_t end = bytes.find('>', i);
      i = end == std::string::npos ? n : end + 1;
    }
    else if (c == '[' || c == ']')
    {
      if (c == '[')
        open.push_back('[');
      else if (!open.empty())
        open.pop_back();
      ++i;
    }
    else if (c == '/')
    {
      const size_t start = ++i;
      while (i < n && IsRegular(bytes[i]))
        ++i;
      lengthNext = topLevelKey && bytes.compare(start, i - start, "Length") == 0;
    }
    else if (!IsRegular(c))
      ++i;
    else
    {
      const size_t start = i;
      while (i < n && IsRegular(bytes[i]))
        ++i;
      const size_t length = i - start;
      const char* token = bytes.data() + start;
      const size_t number = PdfNumberPrefix(token, length);
      if (lengthValue)
      {
        streamLength = kOtherLength;
        if (number == length && std::all_of(token, token + length, IsDigit))
          streamLength = std::strtoll(token, nullptr, 10), afterLength = 0;
      }
      else if (afterLength >= 0 && topLevelKey)
      {
        ++afterLength;
        if (afterLength == 2 && length == 1 && token[0] == 'R')
          streamLength = kIndirect;
        if (afterLength >= 2)
          afterLength = -1;
      }
      if (length == 6 && bytes.compare(start, 6, "stream") == 0 && open.empty())
      {
        // The data runs to its "endstream"; viewers take it so far when the Length is missing,
        // no whole number, or ends before it (a Length past it they keep).
        size_t data = i;
        if (data < n && bytes[data] == '\r')
          ++data;
        if (data < n && bytes[data] == '\n')
          ++data;
        const size_t end = bytes.find("endstream", data);
        if (end != std::string::npos && streamLength != kIndirect)
        {
          bool wrong = streamLength < 0;
          if (!wrong && static_cast<uint64_t>(streamLength) < end - data)
            wrong = !std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(data + streamLength),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(end), IsSpace);
          reading.m_bStreamLengthsWrong = reading.m_bStreamLengthsWrong || wrong;
        }
        i = end == std::string::npos ? n : end + 9;
        streamLength = kNoLength, afterLength = -1;
        continue;
      }
      // A whole number too large for the library (viewers read it as a vast real): the largest
      // it reads, padded to the same length.
      if (number == length && !open.empty() && IsVastWholeNumber(token, length))
      {
        if (copy.empty())
          copy = bytes;
        const std::string largest = token[0] == '-' ? "-9223372036854775808" : "9223372036854775807";
        copy.replace(start, length, largest + std::string(length - largest.size(), ' '));
        continue;
      }
      if (number == 0 || number == length || open.empty())
        continue;
      if (copy.empty())
        copy = bytes;
      const size_t tail = start + number;
      copy.replace(tail, length - number, std::string(length - number, ' '));
      if (open.back() == '[' && length - number >= 2)
        copy.replace(tail, 2, "()");
    }
  }
  if (!copy.empty())
  {
    viewer = std::move(copy);
    reading.m_bNumbersRewritten = true;
  }
  return reading;
}

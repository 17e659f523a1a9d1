#include "import/pdf/internal/CDV_PdfContentScanner.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

using namespace PoDoFo;

namespace {

bool IsDigit(unsigned char c)
{
  return c >= '0' && c <= '9';
}

bool IsOctalDigit(unsigned char c)
{
  return c >= '0' && c <= '7';
}

bool IsHexDigit(unsigned char c)
{
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The characters a string escape stands for; 0 drops the escape (an escaped line end continues
// the string, an unknown escape is left out).
char EscapedCharacter(unsigned char c)
{
  switch (c)
  {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'b': return '\b';
    case 'f': return '\f';
    case '(': return '(';
    case ')': return ')';
    case '\\': return '\\';
    default: return 0;
  }
}

// A run of regular characters made only of digits, signs and points is a number: a real when it
// holds a point, else an integer. Anything else is not a number.
enum class NumberKind
{
  None,
  Integer,
  Real,
};

NumberKind NumberKindOf(const std::string& token)
{
  if (token.empty())
    return NumberKind::None;
  NumberKind kind = NumberKind::Integer;
  for (const char c : token)
  {
    if (c == '.')
      kind = NumberKind::Real;
    else if (!(IsDigit(static_cast<unsigned char>(c)) || c == '-' || c == '+'))
      return NumberKind::None;
  }
  return kind;
}

// A real is read as far as it forms a number, one leading sign allowed, in the C locale; a
// token with no number at its start is refused as the library's tokenizer refuses it.
double ParseReal(const std::string& token)
{
  const char* p = token.data();
  const char* end = p + token.size();
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-'))
  {
    negative = *p == '-';
    ++p;
  }
  double value = 0.0;
  const std::from_chars_result read = std::from_chars(p, end, value, std::chars_format::fixed);
  if (read.ec != std::errc() || p == end || *p == '-' || *p == '+')
    PODOFO_RAISE_ERROR_INFO(ePdfError_InvalidDataType, token.c_str());
  return negative ? -value : value;
}

}  // namespace

bool IsPdfSpace(unsigned char c)
{
  return c == 0x00 || c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20;
}

bool IsPdfDelimiter(unsigned char c)
{
  return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
         c == '%';
}

size_t PdfNumberPrefix(const char* token, size_t length)
{
  size_t n = 0;
  bool digit = false;
  for (; n < length; ++n)
  {
    const auto c = static_cast<unsigned char>(token[n]);
    if (!(IsDigit(c) || c == '.' || c == '-' || c == '+'))
      break;
    digit = digit || IsDigit(c);
  }
  return digit ? n : 0;
}

size_t FindPdfInlineImageEnd(const char* data, size_t length, size_t from, bool spaceBefore)
{
  for (size_t at = from; at + 1 < length; ++at)
  {
    if (data[at] != 'E' || data[at + 1] != 'I')
      continue;
    const bool after = at + 2 >= length || IsPdfSpace(static_cast<unsigned char>(data[at + 2])) ||
                       IsPdfDelimiter(static_cast<unsigned char>(data[at + 2]));
    const bool before = at > 0 && IsPdfSpace(static_cast<unsigned char>(data[at - 1]));
    if (after && (before || !spaceBefore))
      return at;
  }
  return length;
}

CDV_PdfContentScanner::CDV_PdfContentScanner(const char* bytes, size_t length)
    : m_pBytes(bytes), m_nLength(bytes ? length : 0)
{
}

void CDV_PdfContentScanner::SkipSpaceAndComments()
{
  while (m_nPos < m_nLength)
  {
    const unsigned char c = static_cast<unsigned char>(m_pBytes[m_nPos]);
    if (IsPdfSpace(c))
    {
      ++m_nPos;
    }
    else if (c == '%')
    {
      while (m_nPos < m_nLength && m_pBytes[m_nPos] != '\n' && m_pBytes[m_nPos] != '\r')
        ++m_nPos;
    }
    else
    {
      break;
    }
  }
}

CDV_PdfContentScanner::Token CDV_PdfContentScanner::NextToken()
{
  SkipSpaceAndComments();
  m_bNumberTail = false;
  if (m_nPos >= m_nLength)
    return Token::End;
  const unsigned char c = static_cast<unsigned char>(m_pBytes[m_nPos]);
  const unsigned char next = m_nPos + 1 < m_nLength ? static_cast<unsigned char>(m_pBytes[m_nPos + 1]) : 0;
  if (IsPdfDelimiter(c))
  {
    ++m_nPos;
    switch (c)
    {
      case '[': return Token::ArrayOpen;
      case ']': m_strToken.assign(1, ']'); return Token::ArrayClose;
      case '(': ReadLiteralString(); return Token::LiteralString;
      case '<':
        if (next == '<')
        {
          ++m_nPos;
          return Token::DictOpen;
        }
        ReadHexString();
        return Token::HexString;
      case '>':
        if (next == '>')
        {
          ++m_nPos;
          m_strToken.assign(">>");
          return Token::DictClose;
        }
        m_strToken.assign(1, '>');
        return Token::Delimiter;
      case '/': {
        const size_t start = m_nPos;
        while (m_nPos < m_nLength && !IsPdfSpace(static_cast<unsigned char>(m_pBytes[m_nPos])) &&
               !IsPdfDelimiter(static_cast<unsigned char>(m_pBytes[m_nPos])))
          ++m_nPos;
        m_strToken.assign(m_pBytes + start, m_nPos - start);
        return Token::Name;
      }
      default: m_strToken.assign(1, static_cast<char>(c)); return Token::Delimiter;
    }
  }
  const size_t start = m_nPos;
  m_bNumberTail = m_bAfterNumber;
  m_bAfterNumber = false;
  while (m_nPos < m_nLength && !IsPdfSpace(static_cast<unsigned char>(m_pBytes[m_nPos])) &&
         !IsPdfDelimiter(static_cast<unsigned char>(m_pBytes[m_nPos])))
    ++m_nPos;
  // A number ends at the first character that cannot be part of one, as viewers read it: "6.0e2"
  // is the number 6.0 and the keyword "e2" (PDF numbers have no exponent).
  const size_t number = PdfNumberPrefix(m_pBytes + start, m_nPos - start);
  if (number > 0 && start + number < m_nPos)
  {
    m_nPos = start + number;
    m_bAfterNumber = true;
  }
  m_strToken.assign(m_pBytes + start, m_nPos - start);
  return Token::Regular;
}

// Balanced parentheses need no escape; "\ddd" takes up to three octal digits; a string the
// bytes end inside ends there.
void CDV_PdfContentScanner::ReadLiteralString()
{
  m_strToken.clear();
  int balance = 0;
  bool escape = false;
  bool octal = false;
  int octalCount = 0;
  char octalValue = 0;
  while (m_nPos < m_nLength)
  {
    const unsigned char c = static_cast<unsigned char>(m_pBytes[m_nPos]);
    if (!escape)
    {
      ++m_nPos;
      if (balance == 0 && c == ')')
        break;
      if (c == '(')
        ++balance;
      else if (c == ')')
        --balance;
      escape = c == '\\';
      if (!escape)
        m_strToken.push_back(static_cast<char>(c));
      continue;
    }
    if (octal || IsOctalDigit(c))
      octal = true;
    if (octal)
    {
      ++octalCount;
      if (!IsOctalDigit(c))
      {
        // The escape ended early: its value stands, the character is read as usual.
        m_strToken.push_back(octalValue);
        escape = octal = false;
        octalCount = 0;
        octalValue = 0;
        continue;
      }
      ++m_nPos;
      octalValue = static_cast<char>((octalValue << 3) | ((c - '0') & 0x07));
      if (octalCount > 2)
      {
        m_strToken.push_back(octalValue);
        escape = octal = false;
        octalCount = 0;
        octalValue = 0;
      }
      continue;
    }
    ++m_nPos;
    if (const char code = EscapedCharacter(c))
      m_strToken.push_back(code);
    escape = false;
  }
  if (octal)
    m_strToken.push_back(octalValue);
}

// Only hex digits count; an odd count is padded with "0". A hex string the bytes end inside ends
// there.
void CDV_PdfContentScanner::ReadHexString()
{
  m_strToken.clear();
  while (m_nPos < m_nLength)
  {
    const unsigned char c = static_cast<unsigned char>(m_pBytes[m_nPos++]);
    if (c == '>')
      break;
    if (IsHexDigit(c))
      m_strToken.push_back(static_cast<char>(c));
  }
  if (m_strToken.size() % 2)
    m_strToken.push_back('0');
}

bool CDV_PdfContentScanner::ReadElement(Token close, PdfVariant& value, int depth)
{
  const Token token = NextToken();
  if (token == Token::End)
    PODOFO_RAISE_ERROR_INFO(ePdfError_UnexpectedEOF, "array or dictionary left open");
  if (token == close)
    return false;
  if (!MakeValue(token, value, depth))
    PODOFO_RAISE_ERROR(ePdfError_InvalidDataType);
  return true;
}

bool CDV_PdfContentScanner::MakeValue(Token token, PdfVariant& value, int depth)
{
  switch (token)
  {
    case Token::Regular: {
      if (m_strToken == "null")
      {
        value = PdfVariant();
        return true;
      }
      if (m_strToken == "true" || m_strToken == "false")
      {
        value = PdfVariant(m_strToken == "true");
        return true;
      }
      switch (NumberKindOf(m_strToken))
      {
        case NumberKind::Integer:
          value = PdfVariant(static_cast<pdf_int64>(std::strtoll(m_strToken.c_str(), nullptr, 10)));
          return true;
        case NumberKind::Real: value = PdfVariant(ParseReal(m_strToken)); return true;
        case NumberKind::None: return false;
      }
      return false;
    }
    case Token::Name: value = PdfName::FromEscaped(m_strToken); return true;
    case Token::LiteralString:
      value =
          m_strToken.empty() ? PdfString("") : PdfString(m_strToken.data(), static_cast<pdf_long>(m_strToken.size()));
      return true;
    case Token::HexString: {
      PdfString text;
      text.SetHexData(m_strToken.empty() ? "" : m_strToken.data(), static_cast<pdf_long>(m_strToken.size()));
      value = text;
      return true;
    }
    case Token::ArrayOpen: {
      if (depth >= kMaxNesting)
        PODOFO_RAISE_ERROR_INFO(ePdfError_InvalidDataType, "arrays nested too deeply");
      PdfArray array;
      PdfVariant element;
      while (ReadElement(Token::ArrayClose, element, depth + 1))
        array.push_back(PdfObject(element));
      value = array;
      return true;
    }
    case Token::DictOpen: {
      if (depth >= kMaxNesting)
        PODOFO_RAISE_ERROR_INFO(ePdfError_InvalidDataType, "dictionaries nested too deeply");
      PdfDictionary dictionary;
      PdfVariant key;
      PdfVariant entry;
      while (ReadElement(Token::DictClose, key, depth + 1))
      {
        if (!key.IsName())
          PODOFO_RAISE_ERROR(ePdfError_InvalidDataType);
        const PdfName name = key.GetName();
        // A value must follow its key: a closing ">>" here is no value and raises.
        ReadElement(Token::End, entry, depth + 1);
        dictionary.AddKey(name, PdfObject(entry));
      }
      value = dictionary;
      return true;
    }
    case Token::ArrayClose:
    case Token::DictClose:
    case Token::Delimiter:
    case Token::End: return false;
  }
  return false;
}

// After "ID": one white-space byte, then data up to an "EI" followed by white space, a delimiter
// or the end (the "EI" is left for the next token).
bool CDV_PdfContentScanner::ReadInlineImageData(PdfVariant& variant)
{
  size_t length = 0;
  const char* data = InlineImageBytes(length);
  const size_t end = FindPdfInlineImageEnd(data, length, 0, false);
  if (end >= length)
    return false;
  // The data itself is not kept: the interpreter measures and draws it through EndInlineImage.
  m_nPos = static_cast<size_t>(data - m_pBytes) + end;
  variant = PdfVariant();
  m_bInlineImageData = false;
  return true;
}

const char* CDV_PdfContentScanner::InlineImageBytes(size_t& length) const
{
  size_t start = m_nPos;
  if (start < m_nLength && IsPdfSpace(static_cast<unsigned char>(m_pBytes[start])))
    ++start;
  length = m_nLength - start;
  return m_pBytes + start;
}

void CDV_PdfContentScanner::EndInlineImage(size_t length)
{
  size_t available = 0;
  const char* data = InlineImageBytes(available);
  const size_t end = FindPdfInlineImageEnd(data, available, std::min(length, available), false);
  m_nPos = static_cast<size_t>(data - m_pBytes) + std::min(end + 2, available);
  m_bInlineImageData = false;
}

bool CDV_PdfContentScanner::ReadNext(EPdfContentsType& type, const char*& keyword, PdfVariant& variant)
{
  keyword = nullptr;
  if (m_bInlineImageData)
  {
    type = ePdfContentsType_ImageData;
    return ReadInlineImageData(variant);
  }
  const Token token = NextToken();
  if (token == Token::End)
    return false;
  type = ePdfContentsType_Variant;
  if (MakeValue(token, variant, 0))
    return true;
  type = ePdfContentsType_Keyword;
  keyword = m_strToken.c_str();
  if (m_strToken == "ID")
    m_bInlineImageData = true;
  return true;
}

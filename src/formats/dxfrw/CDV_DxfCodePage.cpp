/*
 * Turns the text of a DXF drawing into UTF-8. Choosing a code page maps its DXF name to an iconv
 * name and opens a converter, which later decoding calls reuse until another page is set. Bytes
 * that cannot be decoded become U+FFFD instead of failing the call, and "\U+XXXX" escapes are
 * resolved last, on text that is already UTF-8.
 */
#include "formats/dxfrw/internal/CDV_DxfCodePage.h"

#include <cctype>
#include <cerrno>
#include <iconv.h>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The cast to unsigned char matters because toupper is undefined for negative values other than
// EOF, which bytes from 0x80 up give where char is signed.
std::string Upper(std::string_view text)
{
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

int HexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string DxfIconvName(std::string_view codePage)
{
  std::string page = Upper(codePage);
  while (!page.empty() && (page.back() == ' ' || page.back() == '\r'))
    page.pop_back();
  const auto digits = [](const std::string& s) {
    if (s.empty())
      return false;
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c)))
        return false;
    return true;
  };
  // The prefix counts only with nothing but digits behind it, so "ansi_932\r" gives "CP932", while
  // a bare "ANSI_" falls through to CP1252 like an unknown name.
  if (page.rfind("ANSI_", 0) == 0 && digits(page.substr(5)))
    return "CP" + page.substr(5);
  if (page.rfind("DOS", 0) == 0 && digits(page.substr(3)))
    return "CP" + page.substr(3);
  if (page.rfind("ISO8859-", 0) == 0 && digits(page.substr(8)))
    return "ISO-8859-" + page.substr(8);
  if (page == "MACINTOSH")
    return "MACINTOSH";
  if (page == "BIG5")
    return "BIG5";
  if (page == "GB2312")
    return "GB2312";
  if (page == "KSC5601")
    return "EUC-KR";
  if (page == "JOHAB")
    return "JOHAB";
  if (page == "UTF-8" || page == "UTF8")
    return "UTF-8";
  return "CP1252";
}

void AppendUtf8(char32_t code, std::string& out)
{
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    code = 0xFFFD;
  if (code < 0x80)
  {
    out += static_cast<char>(code);
  }
  else if (code < 0x800)
  {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  else if (code < 0x10000)
  {
    // U+20AC, for example, becomes E2 82 AC: its top four bits are 2, the middle six 02 and the
    // lowest six 2C.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  else
  {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string ValidUtf8(std::string_view text)
{
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size())
  {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80)
    {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    int length = 0;
    char32_t code = 0;
    if ((byte & 0xE0) == 0xC0)
      length = 2, code = byte & 0x1F;
    else if ((byte & 0xF0) == 0xE0)
      length = 3, code = byte & 0x0F;
    else if ((byte & 0xF8) == 0xF0)
      length = 4, code = byte & 0x07;
    // A length of 0 marks a byte that cannot start a sequence; the size test keeps the loop below
    // from reading past a sequence cut off by the end of the text.
    bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k)
    {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80)
        valid = false;
      else
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest code for each length, to reject overlong forms: C0 80 decodes to 0, below the
    // 0x80 that two bytes must reach.
    static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
      valid = false;
    if (!valid)
    {
      AppendUtf8(0xFFFD, out);
      // Only one byte is skipped, so a sound character after a broken lead survives: E2 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    out.append(text.substr(i, static_cast<size_t>(length)));
    i += static_cast<size_t>(length);
  }
  return out;
}

std::string DecodeDxfUnicodeEscapes(std::string_view text)
{
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size())
  {
    // The length test precedes the indexing and covers all seven characters, so the digit loop
    // stays inside the text too.
    if (text[i] == '\\' && i + 7 <= text.size() && (text[i + 1] == 'U' || text[i + 1] == 'u') && text[i + 2] == '+')
    {
      int value = 0;
      bool hex = true;
      for (size_t k = 3; k < 7 && hex; ++k)
      {
        const int digit = HexValue(text[i + k]);
        if (digit < 0)
          hex = false;
        else
          value = value * 16 + digit;
      }
      if (hex)
      {
        AppendUtf8(static_cast<char32_t>(value), out);
        i += 7;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

CDV_DxfTextDecoder::CDV_DxfTextDecoder()
{
  SetCodePage("ANSI_1252");
}

CDV_DxfTextDecoder::~CDV_DxfTextDecoder()
{
  Close();
}

void CDV_DxfTextDecoder::Close()
{
  if (m_pConverter)
    iconv_close(static_cast<iconv_t>(m_pConverter));
  m_pConverter = nullptr;
}

void CDV_DxfTextDecoder::SetCodePage(std::string_view codePage)
{
  Close();
  m_bUtf8 = false;
  const std::string name = DxfIconvName(codePage);
  if (name == "UTF-8")
  {
    m_bUtf8 = true;
    return;
  }
  // A name that iconv does not know falls back to CP1252; if that fails too, the converter stays
  // null and Decode treats the text as UTF-8.
  iconv_t converter = iconv_open("UTF-8", name.c_str());
  if (converter == kNoConverter)
    converter = iconv_open("UTF-8", "CP1252");
  if (converter != kNoConverter)
    m_pConverter = converter;
}

void CDV_DxfTextDecoder::SetUtf8()
{
  Close();
  m_bUtf8 = true;
}

std::string CDV_DxfTextDecoder::Decode(std::string_view text) const
{
  bool ascii = true;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80)
    {
      ascii = false;
      break;
    }
  if (ascii)
    return DecodeDxfUnicodeEscapes(text);
  if (m_bUtf8 || !m_pConverter)
    return DecodeDxfUnicodeEscapes(ValidUtf8(text));
  auto converter = static_cast<iconv_t>(m_pConverter);
  // Returns the converter to its initial state, so nothing left from an earlier call affects this
  // text.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  std::string buffer(text.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  while (inLeft > 0)
  {
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    const size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    // Appended before the result is checked, since iconv may have converted part of the text
    // before it stopped.
    out.append(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
    if (result == static_cast<size_t>(-1))
    {
      // A full buffer is no error: in and inLeft have already moved past what was converted, so
      // the next round continues there.
      if (errno == E2BIG)
        continue;
      // An invalid or incomplete sequence: one byte becomes the replacement character.
      AppendUtf8(0xFFFD, out);
      ++in;
      --inLeft;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  // Escapes wait until after the conversion because in double-byte pages such as Big5 the byte 5C
  // can be the second half of a character.
  return DecodeDxfUnicodeEscapes(out);
}

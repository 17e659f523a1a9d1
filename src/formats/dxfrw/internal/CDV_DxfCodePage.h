// Text of a DXF drawing to UTF-8. Drawings before AC1021 store their texts in the code page that
// the header variable "$DWGCODEPAGE" names ("ANSI_1252" by default); later ones store UTF-8.
// Either way "\U+XXXX" escapes stand for the Unicode characters they name. Bytes that are not
// valid in the code page become U+FFFD.
#pragma once

#include <string>
#include <string_view>

// The iconv name of a "$DWGCODEPAGE" value ("ANSI_1252" → "CP1252", "DOS850" → "CP850",
// "ISO8859-1" → "ISO-8859-1", ...); "CP1252" for an unknown value.
std::string DxfIconvName(std::string_view codePage);

class CDV_DxfTextDecoder
{
public:
  CDV_DxfTextDecoder();
  ~CDV_DxfTextDecoder();
  CDV_DxfTextDecoder(const CDV_DxfTextDecoder&) = delete;
  CDV_DxfTextDecoder& operator=(const CDV_DxfTextDecoder&) = delete;

  // Texts in the code page from now on ("$DWGCODEPAGE" value); an unknown page reads as CP1252.
  void SetCodePage(std::string_view codePage);
  // Texts in UTF-8 from now on (AC1021 and later).
  void SetUtf8();
  bool IsUtf8() const { return m_bUtf8; }

  // The text in UTF-8, escapes decoded.
  std::string Decode(std::string_view text) const;

private:
  void Close();
  void* m_pConverter = nullptr;  // iconv_t to UTF-8
  bool m_bUtf8 = false;
};

// Appends the code point in UTF-8 (U+FFFD for surrogates and values beyond U+10FFFF).
void AppendUtf8(char32_t code, std::string& out);
// Replaces invalid UTF-8 sequences by U+FFFD.
std::string ValidUtf8(std::string_view text);
// Decodes "\U+XXXX" escapes (exactly four hexadecimal digits) of a UTF-8 text.
std::string DecodeDxfUnicodeEscapes(std::string_view text);

// A reader of page content streams over bytes in memory. It hands out the same tokens as the
// PDF library's content tokenizer (keywords, operand values, inline image data between "ID" and
// "EI") without going through the library's stream classes, which cost most of a large page's
// reading time.
//
// Content is outside input: nesting of arrays and dictionaries is bounded, and a value left open
// at the end of the bytes raises the library's unexpected-end error, as its tokenizer does.
#pragma once

#include <podofo/podofo.h>

#include <cstddef>
#include <string>
#include <vector>

// The character classes of PDF syntax.
bool IsPdfSpace(unsigned char c);
bool IsPdfDelimiter(unsigned char c);
// The length of the number a regular token starts with as viewers read it: the digits, signs and
// points before any other character, when they hold a digit; 0 otherwise.
size_t PdfNumberPrefix(const char* token, size_t length);
// Where the first "EI" at or after `from` of the `length` bytes stands that is followed by white
// space, a delimiter or the end (and with `spaceBefore` preceded by white space); `length` when
// there is none.
size_t FindPdfInlineImageEnd(const char* data, size_t length, size_t from, bool spaceBefore);

class CDV_PdfContentScanner
{
public:
  CDV_PdfContentScanner(const char* bytes, size_t length);

  // The next token: a keyword (valid until the next call), an operand value, or after "ID" the
  // inline image data. False at the end of the bytes.
  bool ReadNext(PoDoFo::EPdfContentsType& type, const char*& keyword, PoDoFo::PdfVariant& variant);

  // Whether the keyword just read followed a number without a space or delimiter between them
  // (the "e2" of "6.0e2").
  bool KeywordEndsNumber() const { return m_bNumberTail; }

  // Just after "ID": the bytes of the inline image's data and all that follows it (from past the
  // one white-space byte after "ID" to the end of the stream).
  const char* InlineImageBytes(size_t& length) const;
  // Ends the inline image after `length` bytes of its data: the next token is the one after the
  // first "EI" from there (none when no "EI" follows). Without it the data runs to the first "EI".
  void EndInlineImage(size_t length);

  // Arrays and dictionaries nested deeper than this raise an error.
  static constexpr int kMaxNesting = 256;

private:
  enum class Token
  {
    End,
    Regular,        // a run of regular characters: number, keyword, true/false/null
    Name,           // "/..." (the text after the slash, still escaped)
    LiteralString,  // decoded bytes
    HexString,      // the hex digits
    ArrayOpen,
    ArrayClose,
    DictOpen,
    DictClose,
    Delimiter,  // a lone delimiter that opens nothing: ")" ">" "{" "}"
  };

  Token NextToken();
  void SkipSpaceAndComments();
  void ReadLiteralString();
  void ReadHexString();
  // Turns the token just read into a value; false when it is a keyword.
  bool MakeValue(Token token, PoDoFo::PdfVariant& value, int depth);
  // The next value inside an array or dictionary into `value`; false at `close`. The end of
  // the bytes or a token that is no value raises.
  bool ReadElement(Token close, PoDoFo::PdfVariant& value, int depth);
  bool ReadInlineImageData(PoDoFo::PdfVariant& variant);

  const char* m_pBytes;
  size_t m_nLength;
  size_t m_nPos = 0;
  std::string m_strToken;
  bool m_bInlineImageData = false;
  bool m_bAfterNumber = false;  // the last token was a number cut short at a letter
  bool m_bNumberTail = false;   // the last regular token is the rest of such a number
};

// A writer of small HTML text files (the page of a published item): the file writer with the
// HTML escaping of text and a few typed writers.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_FileWriter.h"

class CDV_HtmlWriter : public CDV_FileWriter
{
public:
  CDV_HtmlWriter() = default;
  ~CDV_HtmlWriter() override = default;

  // "#rrggbb" in lower-case hex of a colour packed as 0x00BBGGRR.
  void WriteColor(uint32_t color);
  // "true" or "false".
  void WriteBool(bool flag);
  // The wide text as UTF-8, escaped (invalid sequences cannot arise from code points, but
  // surrogates and values past U+10FFFF become U+FFFD).
  void WriteEscapedString(const wchar_t* text);
  // The text escaped and written in one piece; null writes nothing.
  void WriteEscaped(const char* text);

  // The escaped form: line feed and carriage return each become "<br>", the characters
  // " & ' < > their entities; valid UTF-8 sequences are copied unchanged and every byte that is
  // not part of one becomes U+FFFD.
  static std::string Escape(const char* text);
};

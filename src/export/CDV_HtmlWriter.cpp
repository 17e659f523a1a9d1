#include "export/internal/CDV_HtmlWriter.h"

#include <cstdio>
#include <memory>

#include "foundation/CDV_String.h"

namespace {

// The replacements of the HTML text; every other byte is copied.
struct SDV_HtmlEntity
{
  char character;
  const char* text;
};

const SDV_HtmlEntity kEntities[] = {
  {'\n', "<br>"}, {'\r', "<br>"}, {'"', "&quot;"}, {'&', "&amp;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"},
};

}  // namespace

std::string CDV_HtmlWriter::Escape(const char* text)
{
  std::string out;
  if (text == nullptr)
    return out;
  // Invalid UTF-8 is mended first, so every byte of 0x80 or more left is part of a character.
  std::unique_ptr<char[]> valid(CDV_String::CreateValidUtf8Copy(text));
  if (!valid)
    return out;
  for (const char* p = valid.get(); *p != '\0'; ++p) {
    const SDV_HtmlEntity* entity = nullptr;
    for (const SDV_HtmlEntity& candidate : kEntities)
      if (candidate.character == *p)
        entity = &candidate;
    if (entity != nullptr)
      out += entity->text;
    else
      out += *p;
  }
  return out;
}

void CDV_HtmlWriter::WriteEscaped(const char* text)
{
  if (text == nullptr)
    return;
  const std::string escaped = Escape(text);
  WriteBytes(escaped.data(), escaped.size());
}

void CDV_HtmlWriter::WriteEscapedString(const wchar_t* text)
{
  if (text == nullptr)
    return;
  const CDV_String utf8(text);
  std::unique_ptr<char[]> valid(utf8.CreateValidUtf8Copy());
  if (valid)
    WriteEscaped(valid.get());
}

void CDV_HtmlWriter::WriteColor(uint32_t color)
{
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu);
  WriteString(text);
}

void CDV_HtmlWriter::WriteBool(bool flag)
{
  WriteString(flag ? "true" : "false");
}

#include <gtest/gtest.h>

#include <string>

#include "export/internal/CDV_HtmlWriter.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace html_writer_test {

namespace {

struct EscapeCase
{
  const char* text;
  const char* escaped;
};

const EscapeCase kEscapeCases[] = {
  {"a<b & c", "a&lt;b &amp; c"},
  {"one\r\ntwo", "one<br><br>two"},
  {"x\ny\rz", "x<br>y<br>z"},
  {"\"q\" 'a' >", "&quot;q&quot; &apos;a&apos; &gt;"},
  // Valid UTF-8 stays as it is (the page is UTF-8), not one entity per byte.
  {"caf\xC3\xA9", "caf\xC3\xA9"},
  {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
  // A byte that starts no valid sequence becomes U+FFFD.
  {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
  {"", ""},
};

// Writes through a writer opened on a temporary file and answers the file's bytes.
template <class Body>
std::string WriteHtml(const vrimtest::TempDir& dir, Body body)
{
  const std::string file = dir.File("index.html");
  CDV_HtmlWriter writer;
  EXPECT_TRUE(writer.Open(CDV_Path(file.c_str()), nullptr, true));
  body(writer);
  EXPECT_TRUE(writer.Close());
  return vrimtest::ReadBytes(file);
}

}  // namespace

TEST(HtmlWriter, EscapesTextTable)
{
  for (const EscapeCase& c : kEscapeCases)
    EXPECT_EQ(CDV_HtmlWriter::Escape(c.text), c.escaped) << c.text;
}

TEST(HtmlWriter, WritesEscapedTextColoursAndFlags)
{
  vrimtest::TempDir dir;
  const std::string bytes = WriteHtml(dir, [](CDV_HtmlWriter& writer) {
    writer.WriteString("<p>");
    writer.WriteEscaped("a<b & c");
    writer.WriteString("</p>");
    writer.WriteColor(0x00FF8000u);  // red 0x00, green 0x80, blue 0xFF
    writer.WriteColor(0x00123456u);
    writer.WriteBool(true);
    writer.WriteBool(false);
    writer.WriteEscaped(nullptr);
  });
  EXPECT_EQ(bytes, "<p>a&lt;b &amp; c</p>#0080ff#563412truefalse");
}

TEST(HtmlWriter, WideTextIsWrittenAsUtf8)
{
  vrimtest::TempDir dir;
  const std::string bytes = WriteHtml(dir, [](CDV_HtmlWriter& writer) {
    writer.WriteEscapedString(L"\u00E9t\u00E9 & <hiver>\r\n");
    writer.WriteEscapedString(nullptr);
  });
  EXPECT_EQ(bytes, "\xC3\xA9t\xC3\xA9 &amp; &lt;hiver&gt;<br><br>");
}

TEST(HtmlWriter, OpenFailsForAMissingFolder)
{
  vrimtest::TempDir dir;
  CDV_HtmlWriter writer;
  EXPECT_FALSE(writer.Open(CDV_Path(dir.File("no/such/folder/index.html").c_str()), nullptr, true));
}

}  // namespace html_writer_test

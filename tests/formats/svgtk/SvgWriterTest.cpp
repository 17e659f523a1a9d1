// The writer: document start from the header, numbers, escaping, files.
#include <gtest/gtest.h>

#include "SvgTestSupport.h"
#include "formats/svgtk/CDV_SvgHeader.h"
#include "formats/svgtk/CDV_SvgPath.h"
#include "formats/svgtk/internal/CDV_SvgText.h"
#include "formats/svgtk/CDV_SvgWriter.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace svg_writer_test {

using namespace svgtk;

namespace {

// Ends before the closing bracket of the svg tag, because the size attributes that follow differ
// from case to case.
const char kStart[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
    "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

// Returns only the start of a document. The header is not const, since writing can store the
// viewBox in it, which one test below relies on.
std::string DocumentStart(CDV_SvgHeader& header)
{
  std::string text;
  CDV_SvgWriter writer(text);
  writer.WriteDocumentStart(&header);
  return text;
}

}  // namespace

TEST(SvgWriter, DefaultHeaderWritesPixelSizeAndViewBox)
{
  CDV_SvgHeader header;
  EXPECT_EQ(DocumentStart(header),
            std::string(kStart) +
                " x=\"0px\" y=\"0px\" width=\"500px\" height=\"500px\" viewBox=\"0 0 500 500\" "
                "xml:space=\"preserve\">\n");
}

// A header's settings and the text they must add after kStart.
struct HeaderCase
{
  // Assigned to m_nFlags as it stands; it decides which attributes are written.
  int64_t flags;
  int32_t unit;
  double width;
  double height;
  // Multiplies the size to give the viewBox and leaves width and height alone.
  double scale;
  // Everything after kStart up to the line break behind the tag, so an extra or missing attribute
  // fails the comparison.
  const char* attributes;
};

class SvgHeaderTable : public testing::TestWithParam<HeaderCase>
{
};

// Flags and scale are set before the document is written, as the attributes are worked out from
// the header at that moment.
TEST_P(SvgHeaderTable, WritesSizeAttributes)
{
  const HeaderCase& c = GetParam();
  CDV_SvgHeader header;
  header.m_nFlags = c.flags;
  header.m_dScale = c.scale;
  EXPECT_TRUE(header.SetSize(c.unit, c.width, c.height));
  EXPECT_EQ(DocumentStart(header), std::string(kStart) + c.attributes);
}

// The inch row shows the scale at work: 8.5 * 72 = 612 and 11 * 72 = 792 go into the viewBox,
// while width and height stay in inches. In the rounding row 10.5 becomes 11px and 10.49 becomes
// 10px, but the viewBox keeps both fractions.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgHeaderTable,
    testing::Values(
        // The default flags on a 500 by 300 pixel header.
        HeaderCase{0xFFFF, 0, 500, 300, 1.0,
                   " x=\"0px\" y=\"0px\" width=\"500px\" height=\"300px\" viewBox=\"0 0 500 300\" "
                   "xml:space=\"preserve\">\n"},
        // Only the viewBox.
        HeaderCase{0x10, 0, 500, 300, 1.0, " viewBox=\"0 0 500 300\" xml:space=\"preserve\">\n"},
        // A zero size writes x and y only.
        HeaderCase{0xFFFF, 0, 0, 0, 1.0,
                   " x=\"0px\" y=\"0px\" viewBox=\"0 0 0 0\" xml:space=\"preserve\">\n"},
        // Pixels round half up.
        HeaderCase{0x0C, 0, 10.5, 10.49, 1.0,
                   " width=\"11px\" height=\"10px\" viewBox=\"0 0 10.5 10.49\" "
                   "xml:space=\"preserve\">\n"},
        // Other units are numbers; the scale sizes the viewBox.
        HeaderCase{0x0C, 1, 8.5, 11, 72.0,
                   " width=\"8.5in\" height=\"11in\" viewBox=\"0 0 612 792\" "
                   "xml:space=\"preserve\">\n"},
        HeaderCase{0x0C, 3, 210, 297.25, 1.0,
                   " width=\"210mm\" height=\"297.25mm\" viewBox=\"0 0 210 297.25\" "
                   "xml:space=\"preserve\">\n"}));

// With the flags a new header has, the written viewBox is put back into the header: 100.7 * 2 =
// 201.4 is stored as 201, and 40 * 2 as 80.
TEST(SvgWriter, StoresTheWrittenViewBoxOnlyWhenAsked)
{
  CDV_SvgHeader header;
  header.SetSize(0, 100.7, 40);
  header.m_dScale = 2;
  // The text is ignored here; the call matters for what it changes in the header.
  DocumentStart(header);
  EXPECT_DOUBLE_EQ(header.m_dViewBoxWidth, 201);
  EXPECT_DOUBLE_EQ(header.m_dViewBoxHeight, 80);

  CDV_SvgHeader untouched;
  untouched.m_nFlags = 0x0F;
  untouched.SetSize(0, 100.7, 40);
  DocumentStart(untouched);
  // With flags 0x0F the stored width keeps its starting value of 500, although the size was set to
  // 100.7.
  EXPECT_DOUBLE_EQ(untouched.m_dViewBoxWidth, 500);
}

TEST(SvgWriter, NumbersUseSixDigitsAndThePointWhateverTheLocale)
{
  // Stays in force to the end of the test, so that all numbers are formatted under a locale with a
  // decimal comma.
  vrimtest::ScopedCommaLocale comma;
  std::string text;
  CDV_SvgWriter writer(text);
  writer << 0.1 + 0.2 << ' ' << 0.35 << ' ' << 0.00000025 << ' ' << 2.0 / 3.0 << ' '
         << static_cast<int64_t>(-12) << ' ' << 1234567.0;
  // Six significant digits, not six decimals: 1234567.0 turns into 1.23457e+06, while the integer
  // -12 is written whole.
  EXPECT_EQ(text, "0.3 0.35 2.5e-07 0.666667 -12 1.23457e+06");
}

// A text and its escaped form, both as std::string because one row contains a null byte.
struct EscapeCase
{
  std::string in;
  std::string out;
};

class SvgEscapeTable : public testing::TestWithParam<EscapeCase>
{
};

TEST_P(SvgEscapeTable, EscapesOnlyWhatXmlNeeds)
{
  EXPECT_EQ(CDV_SvgWriter::Escape(GetParam().in), GetParam().out);
}

// Line feed and carriage return become character references, since an XML parser would otherwise
// turn them into spaces inside an attribute; a tab passes as it is. Some literals are split
// because a hex escape would swallow a following b as one more digit. The last row gives its
// length, 5, as the text has a null byte in the middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgEscapeTable,
    testing::Values(EscapeCase{"a<b", "a&lt;b"},
                    EscapeCase{"\"x\" & 'y' >", "&quot;x&quot; &amp; &apos;y&apos; &gt;"},
                    EscapeCase{"a\nb\rc\td", "a&#x0a;b&#x0d;c\td"},
                    // Valid UTF-8 (two, three and four bytes) passes unchanged.
                    EscapeCase{"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
                    // Stray and overlong bytes become U+FFFD; bare control bytes and the
                    // non-characters U+FFFE and U+FFFF vanish.
                    EscapeCase{"a\xFF" "b\xC3", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
                    EscapeCase{"x\xC0y", "x\xEF\xBF\xBDy"},
                    EscapeCase{"<\xEF\xBF\xBE\xEF\xBF\xBF>", "&lt;&gt;"},
                    EscapeCase{std::string("x\x01y\0z", 5), "xyz"}));

// The same name goes out once as an attribute and once as element text, and Expat must give back
// the original bytes from both.
TEST(SvgWriter, Utf8TextAndIdsSurviveARoundTrip)
{
  // The literal is split before the e, which would otherwise be read as part of the hex escape.
  const std::string name = "Gr\xC3\xBC\xC3\x9F" "e <\"&\"> \xE6\x97\xA5\xE6\x9C\xAC";
  std::string document;
  CDV_SvgWriter writer(document);
  // A null header is accepted and still gives a complete document start.
  writer.WriteDocumentStart(nullptr);
  auto* path = new CDV_SvgPath;
  path->SetId(name);
  path->AddCommand(new CDV_SvgPathCommandMoveTo(true, 1, 2));
  // Without the third argument the writer takes over the heap object, so the path is not used or
  // deleted after this call.
  EmitSvgObject(&writer, path);
  CDV_SvgText text;
  text.SetText(name);
  // The true keeps the element. It is needed here because the text lives on the stack.
  EmitSvgObject(&writer, &text, true);
  writer.WriteDocumentEnd();

  svgtest::ParsedXml parsed = svgtest::ParseXml(document);
  ASSERT_TRUE(parsed.ok) << document;
  ASSERT_EQ(parsed.elements, (std::vector<std::string>{"svg", "path", "text"}));
  // Index 0 is the svg element, so the path is at 1.
  EXPECT_EQ(parsed.attributes[1]["id"], name);
  EXPECT_EQ(parsed.attributes[1]["d"], "M 1 2 ");
  // Searched for and not compared, as the document's joined text also holds the line breaks
  // between elements.
  EXPECT_NE(parsed.text.find(name), std::string::npos);
}

TEST(SvgWriter, FileIsWellFormedAndReplacesOnlyWhenAllowed)
{
  vrimtest::TempDir dir;
  const std::string target = dir.File("out.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(target, "old"));

  {
    // In its own block, so that the refused writer is also destroyed before the target is read:
    // neither the failed Open nor the destructor may touch the old file.
    CDV_SvgWriter writer;
    CDV_SvgHeader header;
    EXPECT_FALSE(writer.Open(CDV_Path(target), &header, false));
    EXPECT_FALSE(writer.IsOpen());
  }
  EXPECT_EQ(vrimtest::ReadBytes(target), "old");

  CDV_SvgWriter writer;
  // XML forbids two hyphens in a row inside a comment. The writer must break them up, and the
  // check below expects "- -".
  writer.m_Comment = "made by a test -- twice";
  CDV_SvgHeader header;
  header.SetSize(3, 20, 10);
  ASSERT_TRUE(writer.Open(CDV_Path(target), &header, true));
  auto* path = new CDV_SvgPath;
  path->AddCommand(new CDV_SvgPathCommandMoveTo(true, 0, 0));
  path->AddCommand(new CDV_SvgPathCommandLineTo(true, 20, 10));
  EmitSvgObject(&writer, path);
  // Nothing reaches the target before the document is complete.
  EXPECT_EQ(vrimtest::ReadBytes(target), "old");
  // Only now is the target replaced; the result tells whether that worked.
  EXPECT_TRUE(writer.Close());

  std::string written = vrimtest::ReadBytes(target);
  EXPECT_NE(written.find("<!-- made by a test - - twice -->\n"), std::string::npos);
  EXPECT_NE(written.find(" width=\"20mm\" height=\"10mm\" viewBox=\"0 0 20 10\""),
            std::string::npos);
  // The end of the svg tag, the path with its own line break, an empty line, and the closing tag
  // without a line break after it.
  const std::string end = "\">\n<path d=\"M 0 0 L 20 10 \"/>\n\n</svg>";
  // Guards the subtraction below, which is unsigned and would wrap around for a shorter text.
  ASSERT_GT(written.size(), end.size());
  EXPECT_EQ(written.substr(written.size() - end.size()), end);
  svgtest::ParsedXml parsed = svgtest::ParseXml(written);
  EXPECT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.elements, (std::vector<std::string>{"svg", "path"}));
}

TEST(SvgWriter, OpenFailsWhenTheFolderIsMissing)
{
  vrimtest::TempDir dir;
  CDV_SvgWriter writer;
  EXPECT_FALSE(writer.Open(CDV_Path(dir.File("missing/out.svg")), nullptr, true));
  // Closing a writer that did not open is no error.
  EXPECT_TRUE(writer.Close());
}

}  // namespace svg_writer_test

// Font records, descriptors and code-to-Unicode maps.
#include <gtest/gtest.h>

#include <podofo/podofo.h>

#include <set>
#include <string>

#include "PdfTestFiles.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_Font.h"
#include "import/pdf/CDV_PDFParser_Text.h"
#include "import/pdf/internal/CDV_PdfFontSubstitute.h"

namespace pdf_font_test {

namespace {

// GetBuffer can return null here, and building a std::string from a null pointer is undefined, so
// null is mapped to "". A null string and an empty one therefore compare equal in the tests that
// go through Str.
std::string Str(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

// The code width is counted in hex digits, not bytes: <0000> gives 4 and <00> gives 2. Where a
// section mixes lengths the expected width is 4, and in both of those cases the longer token also
// comes last. Text with no codespace section still parses and leaves the width at 0, so 0 means
// that no width was declared.
TEST(PdfCMap, CodespaceWidth)
{
  struct Case
  {
    const char* text;
    int64_t width;
  };
  for (const Case& c : {Case{"1 begincodespacerange <0000> <FFFF> endcodespacerange", 4},
                        Case{"1 begincodespacerange\n<00> <FF>\nendcodespacerange", 2},
                        Case{"begincodespacerange <00><FFFF> endcodespacerange", 4},
                        Case{"begincodespacerange <00> <FF> <0000> <FFFF> endcodespacerange", 4},
                        Case{"1 beginbfchar <01> <0041> endbfchar", 0}})
  {
    // A fresh map for each case keeps a width found in one text from carrying over into the next;
    // the last case, which expects 0, depends on this.
    CDV_PDFParser_CMap map;
    EXPECT_TRUE(map.Parse(c.text));
    EXPECT_EQ(map.m_nCodeWidth, c.width) << c.text;
  }
  CDV_PDFParser_CMap map;
  // A null text is refused with false, unlike text that merely lacks a codespace section, which
  // parses.
  EXPECT_FALSE(map.Parse(nullptr));
}

// One CMap text and the complete table it must give, from character code to Unicode value. The
// tables are compared whole, so a surplus entry fails a case just as a missing one does.
struct MapCase
{
  std::string text;
  std::map<int64_t, int64_t> codes;
};

class PdfCMapMaps : public ::testing::TestWithParam<MapCase>
{
};

TEST_P(PdfCMapMaps, Entries)
{
  CDV_PDFParser_CMap map;
  // ASSERT ends the case when parsing fails, so a half-filled map is not compared and reported as
  // a second failure.
  ASSERT_TRUE(map.Parse(GetParam().text.c_str()));
  EXPECT_EQ(map.m_mapCodes, GetParam().codes);
}

// A plain range counts up from its destination: <0010> <0012> <0041> maps 0x10 to 0x41, 0x11 to
// 0x42 and 0x12 to 0x43. A bracketed list gives one value per code, and codes beyond its end stay
// unmapped: 5 to 7 with two values leaves 7 out. The count before beginbfchar is not binding,
// since a section announcing 2 may yield one entry. A range whose end lies below its start adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfCMapMaps,
    ::testing::Values(
        MapCase{"2 beginbfchar\n<0003> <0020>\n<0011> <002E>\nendbfchar", {{3, 0x20}, {0x11, 0x2E}}},
        MapCase{"2 beginbfrange\n<0010> <0012> <0041>\n<0020> <0021> <0061>\nendbfrange",
                {{0x10, 0x41}, {0x11, 0x42}, {0x12, 0x43}, {0x20, 0x61}, {0x21, 0x62}}},
        MapCase{"1 beginbfrange <0005> <0007> [<0061> <0062>] endbfrange", {{5, 0x61}, {6, 0x62}}},
        MapCase{"1 beginbfrange <0005> <0006> [<0061>] endbfrange", {{5, 0x61}}},
        // Brackets apart from the hex tokens: the first hex token is a single destination.
        MapCase{"1 beginbfrange <0005> <0006> [ <0061> ] endbfrange", {{5, 0x61}, {6, 0x62}}},
        // A glyph-name destination is skipped; the next hex token is the value.
        MapCase{"2 beginbfchar <0001> /space <0020> endbfchar", {{1, 0x20}}},
        // Two UTF-16 units make one 32-bit value; a later entry replaces an earlier one.
        MapCase{"2 beginbfchar <01> <D83DDE00> <02> <0041> <02> <0042> endbfchar", {{1, 0xD83DDE00}, {2, 0x42}}},
        MapCase{"1 beginbfrange <0009> <0005> <0041> endbfrange", {}}));

// The range asks for 2^31 codes, which would exhaust memory if each became a map entry. Filling
// starts at code 0 and stops at the cap, so 0xFFFF is the last code present and 0x10000 the first
// one absent: 65536 entries. Codes below the cap keep their normal values, because the range is
// cut short and not rejected.
TEST(PdfCMap, RangesAndTotalsAreCapped)
{
  CDV_PDFParser_CMap map;
  ASSERT_TRUE(map.Parse("1 beginbfrange <00000000> <7FFFFFFF> <0041> endbfrange"));
  EXPECT_EQ(map.m_mapCodes.size(), static_cast<size_t>(CDV_PDFParser_CMap::kMaxRangeCodes));
  EXPECT_EQ(map.Lookup(0xFFFF), 0x41 + 0xFFFF);
  // -1 is the answer for a code without an entry, in both directions of lookup.
  EXPECT_EQ(map.Lookup(0x10000), -1);
  // Code 1 maps to 0x41 + 1 = 0x42, so the reverse lookup of 0x42 gives 1. The value 7 lies below
  // the first destination, 0x41, so no code leads to it.
  EXPECT_EQ(map.ReverseLookup(0x42), 1);
  EXPECT_EQ(map.ReverseLookup(7), -1);
}

// The name is cut after its first plus sign, whatever stands before it: the one-letter prefix of
// "X+Y+Z" goes too, and the second plus stays in the name. A name without a plus comes back
// unchanged.
TEST(PdfFont, SubsetPrefix)
{
  EXPECT_EQ(StripPdfSubsetPrefix("ABCDEF+Helvetica-Bold"), "Helvetica-Bold");
  EXPECT_EQ(StripPdfSubsetPrefix("Arial"), "Arial");
  EXPECT_EQ(StripPdfSubsetPrefix("X+Y+Z"), "Y+Z");
}

// Follows one Type 1 font through Load, with its widths, encoding and descriptor each in an object
// of its own, so that resolving references is covered along with the values. The same font is then
// cloned.
TEST(PdfFont, Type1NamesWidthsAndDifferences)
{
  pdftest::Loaded doc(pdftest::Objects({
      {5, "<< /Type /Font /Subtype /Type1 /BaseFont /ABCDEF+Helvetica-Bold /Name /F1 /FirstChar 32 /LastChar 34 "
          "/Widths 6 0 R /Encoding 7 0 R /FontDescriptor 8 0 R >>"},
      {6, "[250 333.5 500]"},
      {7, "<< /Type /Encoding /Differences [32 /space /exclam 65 /A /B 33 /a_b /x#2Fy] >>"},
      {8, "<< /Type /FontDescriptor /FontName /ABCDEF+Helvetica-Bold /FontFamily (Helvetica) /Flags 32 "
          "/FontBBox [-10 -20 300 400] /ItalicAngle -12 /Ascent 718 /Descent -207 /StemV 88 >>"},
  }));
  CDV_PDFParser_Font font(nullptr);
  ASSERT_TRUE(font.Load(doc.Object(5), doc.Objects()));
  EXPECT_EQ(font.m_nIsFont, 1);
  EXPECT_EQ(font.m_nFontKind, 2);
  // Two names are kept: m_strBaseName without the subset prefix, for matching fonts by name, and
  // m_strBaseFont just as the file has it. The descriptor below does the same with m_strName and
  // m_strFontName.
  EXPECT_EQ(Str(font.m_strBaseName), "Helvetica-Bold");
  EXPECT_EQ(Str(font.m_strBaseFont), "ABCDEF+Helvetica-Bold");
  EXPECT_EQ(Str(font.m_strName), "F1");
  EXPECT_EQ(font.m_nFirstChar, 32);
  EXPECT_EQ(font.m_nLastChar, 34);
  EXPECT_EQ(font.m_vecWidths, (std::vector<double>{250, 333.5, 500}));
  // A number in Differences sets the code, and each name after it takes the next one. So 32 is
  // space, 33 exclam, 65 A and 66 B; then the list goes back to 33, where a_b replaces exclam, and
  // 34 gets the last name. The underscore is dropped, giving "ab", while the #2F escape stays as
  // written.
  const std::map<int8_t, std::string> names = {{32, "space"}, {33, "ab"}, {34, "x#2Fy"}, {65, "A"}, {66, "B"}};
  EXPECT_EQ(font.m_mapGlyphNames, names);
  // Must be an ASSERT: the next line dereferences the pointer, and an EXPECT would let the test
  // run on into a null descriptor.
  ASSERT_NE(font.m_pDescriptor, nullptr);
  const CDV_PDFParser_FontDescriptor& d = *font.m_pDescriptor;
  EXPECT_EQ(Str(d.m_strName), "Helvetica-Bold");
  EXPECT_EQ(Str(d.m_strFontName), "ABCDEF+Helvetica-Bold");
  EXPECT_EQ(Str(d.m_strFamily), "Helvetica");
  EXPECT_EQ(d.m_nFlags, 32);
  // The file gives FontBBox as left, bottom, right, top, here -10 -20 300 400. The record starts
  // at the bottom and puts left last, so an index from the PDF array can't be used on m_fontBox
  // directly.
  EXPECT_DOUBLE_EQ(d.m_fontBox[0], -20);  // bottom
  EXPECT_DOUBLE_EQ(d.m_fontBox[1], 300);  // right
  EXPECT_DOUBLE_EQ(d.m_fontBox[2], 400);  // top
  EXPECT_DOUBLE_EQ(d.m_fontBox[3], -10);  // left
  EXPECT_DOUBLE_EQ(d.m_dItalicAngle, -12);
  EXPECT_DOUBLE_EQ(d.m_dDescent, -207);
  EXPECT_DOUBLE_EQ(d.m_dStemV, 88);

  // Clone hands back a raw pointer that the caller must delete, hence the unique_ptr. The
  // descriptor has to be a second object with equal contents; if both fonts held the same one, the
  // life of either would depend on the other.
  std::unique_ptr<CDV_PDFParser_Font> copy(font.Clone());
  EXPECT_EQ(copy->m_mapGlyphNames, names);
  ASSERT_NE(copy->m_pDescriptor, nullptr);
  EXPECT_NE(copy->m_pDescriptor, font.m_pDescriptor);
  EXPECT_EQ(Str(copy->m_pDescriptor->m_strName), "Helvetica-Bold");
}

// Load returns false for a dictionary without /Type /Font and for an object that is no dictionary.
// A bad entry inside a valid font is passed over instead: /Widths given as a number leaves the
// widths empty, yet the base name is still read. A Type 3 font loads, but its /BaseFont is not
// taken over.
TEST(PdfFont, LoadRefusesAndSkips)
{
  pdftest::Loaded doc(pdftest::Objects({
      {5, "<< /Subtype /Type1 /BaseFont /Arial >>"},
      {6, "<< /Type /Font /Subtype /Type3 /BaseFont /Arial >>"},
      {7, "<< /Type /Font /Subtype /Type1 /BaseFont /Arial /Widths 600 >>"},
      {8, "[1 2]"},
  }));
  CDV_PDFParser_Font missing(nullptr), type3(nullptr), number(nullptr), array(nullptr);
  EXPECT_FALSE(missing.Load(doc.Object(5), doc.Objects()));
  EXPECT_TRUE(type3.Load(doc.Object(6), doc.Objects()));
  EXPECT_EQ(type3.m_nFontKind, 4);
  EXPECT_EQ(Str(type3.m_strBaseName), "");
  EXPECT_TRUE(number.Load(doc.Object(7), doc.Objects()));
  EXPECT_TRUE(number.m_vecWidths.empty());
  EXPECT_EQ(Str(number.m_strBaseName), "Arial");
  EXPECT_FALSE(array.Load(doc.Object(8), doc.Objects()));
}

// The font program is kept only from a FlateDecode FontFile2.
// The embedded program is read through whatever filter it has (or none), from FontFile2,
// FontFile3 and FontFile (a Type 1 program) alike.
TEST(PdfFont, EmbeddedProgramThroughAnyFilter)
{
  // The program starts with a zero byte and holds more of them, so its length comes from sizeof,
  // less the terminator. Code that measured it as a C string would see an empty program.
  const char bytes[] = "\x00\x01\x00\x00 pretend font program";
  const std::string program(bytes, sizeof bytes - 1);
  // Three keys, each with a compressed and a plain stream, make six documents. Each is built and
  // loaded from scratch, so a descriptor from one round can't satisfy the next.
  for (const char* key : {"FontFile2", "FontFile3", "FontFile"})
    for (bool deflate : {true, false})
    {
      pdftest::Writer w = pdftest::Objects(
          {{5, "<< /Type /Font /Subtype /TrueType /BaseFont /Demo /FontDescriptor 6 0 R /Encoding /WinAnsiEncoding >>"},
           {6, std::string("<< /Type /FontDescriptor /FontName /Demo /") + key + " 7 0 R >>"}});
      // The dictionary head is passed without its closing brackets, as in the other Stream calls
      // of these tests.
      w.Stream(7, "<<", program, deflate);
      pdftest::Loaded doc(w);
      CDV_PDFParser_Font font(nullptr);
      ASSERT_TRUE(font.Load(doc.Object(5), doc.Objects()));
      EXPECT_EQ(Str(font.m_strEncoding), "WinAnsiEncoding");
      ASSERT_NE(font.m_pDescriptor, nullptr);
      ASSERT_NE(font.m_pDescriptor->m_pFontData, nullptr) << key << " " << deflate;
      // The string is built from pointer and length so that zero bytes take part in the
      // comparison. For the compressed rounds this also shows that the stored length is the
      // decoded one.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(font.m_pDescriptor->m_pFontData),
                            font.m_pDescriptor->m_nFontDataLength),
                program)
          << key << " " << deflate;
      // The file type separates a Type 1 program, 4, from the other two keys, which both leave it
      // at 0.
      EXPECT_EQ(font.m_pDescriptor->m_nFontFileType, std::string(key) == "FontFile" ? 4 : 0) << key;
    }
}

// An Encoding dictionary in place (as many writers put it) gives its base encoding and its
// Differences, for TrueType and Type 1 fonts alike.
TEST(PdfFont, EncodingDictionaryInPlace)
{
  for (const char* subtype : {"TrueType", "Type1"})
  {
    pdftest::Writer w = pdftest::Objects(
        {{5,
          std::string("<< /Type /Font /Subtype /") + subtype +
              " /BaseFont /Demo /Encoding << /BaseEncoding /WinAnsiEncoding /Differences [65 /Alpha /B.alt] >> >>"}});
    pdftest::Loaded doc(w);
    CDV_PDFParser_Font font(nullptr);
    ASSERT_TRUE(font.Load(doc.Object(5), doc.Objects()));
    EXPECT_EQ(Str(font.m_strEncoding), "WinAnsiEncoding") << subtype;
    // Numbering runs on from 65, so the second name lands on 66. Unlike m_mapGlyphNames, whose
    // underscore is dropped in the Type 1 test above, this map is expected to hold the name with
    // its suffix, "B.alt".
    EXPECT_EQ(font.m_mapDifferenceNames, (std::map<int64_t, std::string>{{65, "Alpha"}, {66, "B.alt"}})) << subtype;
  }
}

// A Type 0 font's descendant widths (W ranges and lists, DW) and CIDToGIDMap; a Type 3 font's
// matrix, procedures and widths.
TEST(PdfFont, DescendantWidthsAndTypeThreeProcedures)
{
  // The W array mixes both of its forms. "3 [600 700]" lists widths from CID 3 on, so 3 is 600 and
  // 4 is 700; "10 12 250" gives one width to 10, 11 and 12. CIDs 5 and 13 lie just past each form
  // and fall back to DW, 500.
  pdftest::Writer w = pdftest::Objects(
      {{5, "<< /Type /Font /Subtype /Type0 /BaseFont /Demo /Encoding /Identity-H /DescendantFonts [6 0 R] >>"},
       {6,
        "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Demo /DW 500 /W [3 [600 700] 10 12 250]"
        " /CIDToGIDMap 7 0 R >>"},
       {8,
        "<< /Type /Font /Subtype /Type3 /FontMatrix [0.01 0 0 0.01 0 0] /FontBBox [0 0 100 100]"
        " /FirstChar 65 /LastChar 66 /Widths [120 110] /Encoding << /Differences [65 /box /tri] >>"
        " /CharProcs << /box 9 0 R /tri 10 0 R >> >>"}});
  // Each glyph index takes two bytes, high byte first: 00 00, 00 05, 00 09 read as 0, 5 and 9 for
  // CIDs 0, 1 and 2. The explicit length of 6 is needed because the first byte is zero.
  w.Stream(7, "<<", std::string("\x00\x00\x00\x05\x00\x09", 6), false);
  w.Stream(9, "<<", "120 0 d0 0 0 100 100 re f", false);
  w.Stream(10, "<<", "110 0 d0 0 0 m 100 0 l 50 90 l f", false);
  pdftest::Loaded doc(w);
  CDV_PDFParser_Font type0(nullptr);
  ASSERT_TRUE(type0.Load(doc.Object(5), doc.Objects()));
  EXPECT_EQ(type0.m_nDescendantKind, 7);
  EXPECT_DOUBLE_EQ(type0.CodeWidth(3), 600.0);
  EXPECT_DOUBLE_EQ(type0.CodeWidth(4), 700.0);
  EXPECT_DOUBLE_EQ(type0.CodeWidth(5), 500.0);
  EXPECT_DOUBLE_EQ(type0.CodeWidth(11), 250.0);
  EXPECT_DOUBLE_EQ(type0.CodeWidth(13), 500.0);
  EXPECT_EQ(type0.m_vecCidToGid, (std::vector<uint16_t>{0, 5, 9}));
  CDV_PDFParser_Font type3(nullptr);
  ASSERT_TRUE(type3.Load(doc.Object(8), doc.Objects()));
  EXPECT_EQ(type3.m_nFontKind, 4);
  EXPECT_DOUBLE_EQ(type3.m_fontMatrix[0], 0.01);
  // Simple fonts index Widths from FirstChar: 66 - 65 = 1, the second entry, 110.
  EXPECT_DOUBLE_EQ(type3.CodeWidth(66), 110.0);
  EXPECT_EQ(type3.m_mapDifferenceNames.at(65), "box");
  EXPECT_EQ(type3.m_mapCharProcs.size(), 2u);
  EXPECT_EQ(type3.m_mapCharProcs.count("tri"), 1u);
}

// Vertical writing: a Type 0 font whose CMap is a predefined vertical one (its name ends in -V)
// or an embedded one of WMode 1; each CID's advance and origin from W2 (lists and ranges), else
// DW2, else 880 and -1000 with the origin half its width in.
TEST(PdfFont, VerticalWritingAndItsMetrics)
{
  // The encoding text is spliced into the font dictionary as it stands, so one table covers
  // predefined names and references to the embedded CMaps 9 and 10, which differ only in WMode.
  const struct
  {
    std::string encoding;
    bool vertical;
  } cases[] = {
      {"/Identity-V", true}, {"/UniJIS-UCS2-V", true}, {"/Identity-H", false}, {"9 0 R", true}, {"10 0 R", false}};
  for (const auto& c : cases)
  {
    pdftest::Writer w = pdftest::Objects(
        {{5, "<< /Type /Font /Subtype /Type0 /BaseFont /Demo /Encoding " + c.encoding + " /DescendantFonts [6 0 R] >>"},
         {6,
          "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /Demo /DW 600 /W [7 [800]] /DW2 [900 -1100] "
          "/W2 [3 [-500 250 400 -600 260 410] 10 12 -700 300 450] >>"}});
    w.Stream(9, "<< /Type /CMap /WMode 1", "1 begincodespacerange <0000> <FFFF> endcodespacerange");
    w.Stream(10, "<< /Type /CMap /WMode 0", "1 begincodespacerange <0000> <FFFF> endcodespacerange");
    pdftest::Loaded doc(w);
    CDV_PDFParser_Font font(nullptr);
    ASSERT_TRUE(font.Load(doc.Object(5), doc.Objects())) << c.encoding;
    EXPECT_EQ(font.m_bVertical, c.vertical) << c.encoding;
    // CIDs 3 and 4 take the two triples of the W2 list, and 11 falls in the range 10 to 12. The
    // others use DW2: origin height 900 and advance -1100, with x at half the horizontal width.
    // That is 600 / 2 = 300 for 5 and 13, and 800 / 2 = 400 for 7, which has its own W entry. The
    // same numbers are expected from the horizontal fonts, so the metrics don't depend on
    // m_bVertical.
    const struct
    {
      int64_t cid;
      double advance, x, y;
    } metrics[] = {{3, -500, 250, 400},  {4, -600, 260, 410},  {5, -1100, 300, 900},
                   {7, -1100, 400, 900}, {11, -700, 300, 450}, {13, -1100, 300, 900}};
    for (const auto& m : metrics)
    {
      double advance = 0, x = 0, y = 0;
      font.VerticalMetrics(m.cid, advance, x, y);
      EXPECT_EQ(std::vector<double>({advance, x, y}), std::vector<double>({m.advance, m.x, m.y}))
          << c.encoding << " " << m.cid;
    }
  }
}

// A Type 0 font written inline holds its descendant, the descendant's system info and its
// descriptor inline too: they are read as referenced ones are, as viewers read them.
TEST(PdfFont, DescendantSystemInfoAndDescriptorWrittenInPlace)
{
  pdftest::Writer w = pdftest::Objects(
      {{5,
        "<< /Type /Font /Subtype /Type0 /BaseFont /Demo /Encoding /Identity-H /DescendantFonts [<< /Type /Font"
        " /Subtype /CIDFontType2 /BaseFont /Demo /CIDSystemInfo << /Registry (Adobe) /Ordering (Japan1)"
        " /Supplement 2 >> /FontDescriptor << /Type /FontDescriptor /FontName /Demo /Flags 4 /FontFile2 6 0 R >>"
        " /DW 500 /W [3 [600 700]] >>] >>"}});
  // A stream can't be written inside a dictionary, so the font program is the one part that stays
  // a reference.
  w.Stream(6, "<<", "not a font program", true);
  pdftest::Loaded doc(w);
  CDV_PDFParser_Font type0(nullptr);
  ASSERT_TRUE(type0.Load(doc.Object(5), doc.Objects()));
  EXPECT_EQ(type0.m_nDescendantKind, 7);
  EXPECT_DOUBLE_EQ(type0.CodeWidth(4), 700.0);
  EXPECT_DOUBLE_EQ(type0.CodeWidth(5), 500.0);
  EXPECT_EQ(Str(type0.m_strOrdering), "Japan1");
  ASSERT_NE(type0.m_pDescriptor, nullptr);
  // "not a font program" has 18 characters, so the length is that of the decoded text. The bytes
  // are kept although they are no usable font: loading doesn't check them.
  EXPECT_EQ(type0.m_pDescriptor->m_nFontDataLength, 18);
}

// A Japan1 descendant takes the predefined CMap over ToUnicode; Identity keeps ToUnicode.
TEST(PdfFont, Type0PredefinedCMapReplacesToUnicode)
{
  for (const std::string ordering : {"Japan1", "Identity"})
  {
    // Here each link is a reference, from the font to the array in 6, the descendant in 7 and the
    // system info in 8, the reverse of the font written in place above. Only the ordering changes
    // between the two rounds.
    pdftest::Writer w = pdftest::Objects({
        {5, "<< /Type /Font /Subtype /Type0 /BaseFont /XYZ+KozMin /Encoding /Identity-H /DescendantFonts 6 0 R "
            "/ToUnicode 9 0 R >>"},
        {6, "[7 0 R]"},
        {7, "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /KozMin /CIDSystemInfo 8 0 R >>"},
        {8, "<< /Registry (Adobe) /Ordering (" + ordering + ") /Supplement 4 >>"},
    });
    w.Stream(9, "<<", "1 begincodespacerange <0000> <FFFF> endcodespacerange 1 beginbfchar <0001> <0058> endbfchar");
    pdftest::Loaded doc(w);
    CDV_PDFParser_Font font(nullptr);
    ASSERT_TRUE(font.Load(doc.Object(5), doc.Objects()));
    EXPECT_EQ(font.m_nFontKind, 1);
    // The flag is set in both rounds, even where the predefined map takes over. It tells that the
    // font has a ToUnicode entry, not that m_pCMap came from it.
    EXPECT_TRUE(font.m_bHasToUnicode);
    EXPECT_EQ(Str(font.m_strBaseName), "KozMin");
    EXPECT_EQ(Str(font.m_strEncoding), "Identity-H");
    EXPECT_EQ(Str(font.m_strRegistry), "Adobe");
    EXPECT_EQ(font.m_nSupplement, 4);
    ASSERT_TRUE(font.HasCMap()) << ordering;
    if (ordering == "Japan1")
    {
      // CID 1 is the space in Adobe-Japan1; the ToUnicode entry (X) is gone.
      EXPECT_EQ(font.m_pCMap->Lookup(1), 0x20);
      // The embedded stream has a single entry, so a count this high can only come from the
      // predefined map.
      EXPECT_GT(font.m_pCMap->m_mapCodes.size(), 10000u);
    }
    else
    {
      EXPECT_EQ(font.m_pCMap->Lookup(1), 0x58);
      EXPECT_EQ(font.m_pCMap->m_nCodeWidth, 4);
    }
  }
}

}  // namespace

}  // namespace pdf_font_test

namespace pdf_font_substitute_test {

namespace {

// Cuts the directory off, so that the expected names hold wherever the fonts are installed. A path
// without a slash is returned whole.
std::string BaseName(const std::string& path)
{
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty result means that the name stands for none of the standard fonts. Matching goes by
// whole aliases, not by how a name begins: Arial-Black gives nothing although Arial is an alias.
// Subset prefixes and comma styles are understood, and a style that Symbol has no variant for is
// dropped.
TEST(PdfFontSubstitute, StandardNamesUnderTheirAliases)
{
  const std::pair<const char*, const char*> cases[] = {
      {"Helvetica", "Helvetica"},
      {"ABCDEF+Arial,Bold", "Helvetica-Bold"},
      {"Arial-BoldItalicMT", "Helvetica-BoldOblique"},
      {"Times New Roman", "Times-Roman"},
      {"TimesNewRomanPS-BoldItalicMT", "Times-BoldItalic"},
      {"CourierNewPSMT", "Courier"},
      {"SymbolMT,Italic", "Symbol"},
      {"ZapfDingbats", "ZapfDingbats"},
      {"Arial-Black", ""},
      {"Calibri", ""},
  };
  for (const auto& [name, standard] : cases)
    EXPECT_EQ(PdfStandardFontName(name), standard) << name;
}

// The expectations name concrete font files, so the test passes only where the lookup can find
// them. The descriptor matters: Arial,Bold without one goes to the Nimbus face of its standard
// name, whereas ArialMT with the family Arial goes to Liberation Sans. The last font has an
// unknown name and no descriptor, which leaves its three equal widths as the hint.
TEST(PdfFontSubstitute, StandInsAsViewersChooseThem)
{
  struct Case
  {
    const char* font;  // the font dictionary (object 5) and its descriptor (object 6)
    const char* file;  // the stand-in's file name
  };
  const Case cases[] = {
      {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", "NimbusSans-Regular.otf"},
      {"<< /Type /Font /Subtype /TrueType /BaseFont /Arial,Bold >>", "NimbusSans-Bold.otf"},
      {"<< /Type /Font /Subtype /Type1 /BaseFont /Times-BoldItalic >>", "NimbusRoman-BoldItalic.otf"},
      {"<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>", "NimbusMonoPS-Regular.otf"},
      {"<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>", "StandardSymbolsPS.otf"},
      {"<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>", "D050000L.otf"},
      // The descriptor's family names the font to look for.
      {"<< /Type /Font /Subtype /TrueType /BaseFont /ABCDEF+ArialMT /FontDescriptor 6 0 R >>",
       "LiberationSans-Regular.ttf"},
      // Every width the same: a font of one pitch.
      {"<< /Type /Font /Subtype /TrueType /BaseFont /VrimNoSuchFamily /FirstChar 32 /LastChar 34 "
       "/Widths [600 600 600] >>",
       "DejaVuSansMono.ttf"},
  };
  for (const Case& c : cases)
  {
    // Object 6 is written for every case, but only the font that refers to it is affected.
    pdftest::Loaded doc(pdftest::Objects(
        {{5, c.font}, {6, "<< /Type /FontDescriptor /FontName /ArialMT /FontFamily (Arial) /Flags 32 >>"}}));
    CDV_PDFParser_Font font(nullptr);
    ASSERT_TRUE(font.Load(doc.Object(5), doc.Objects())) << c.font;
    std::string file;
    // Starts at -1, so a lookup that returns true without setting the index fails the check for 0
    // below.
    int index = -1;
    ASSERT_TRUE(FindPdfSubstituteFont(font, file, index)) << c.font;
    EXPECT_EQ(BaseName(file), c.file) << c.font;
    EXPECT_EQ(index, 0) << c.font;
  }
}

}  // namespace

// A font is read once a page: every text object and Tf of the same font dictionary shows with
// the bytes of the one font program read first (a program of megabytes is not decoded and
// copied again for each of them), another dictionary with its own.
TEST(PdfFontReading, AFontProgramIsReadOnceAPage)
{
  std::string content;
  // Every third text object uses F2, at i = 2, 5, 8 and so on, so the two fonts alternate and
  // remembering only the last font read would not be enough. F1 is shown 20 times here and F2 10
  // times.
  for (int i = 0; i < 30; ++i)
    content +=
        std::string("BT /") + (i % 3 == 2 ? "F2" : "F1") + " 12 Tf 10 " + std::to_string(i * 3) + " Td (ab) Tj ET\n";
  // This Tf stands outside a text object and has another size. The size must not count as a
  // different font.
  content += "/F1 10 Tf BT (c) Tj ET\n";
  pdftest::Writer w = pdftest::OnePage(content, "<< /Font << /F1 5 0 R /F2 8 0 R >> >>");
  // Both fonts get the same bytes, so only the address of the data can tell them apart. Sharing
  // has to go by font dictionary, not by equal content.
  const std::string program(4000, 'p');
  // Each font takes three object numbers in a row, for dictionary, descriptor and program: 5 to 7
  // and 8 to 10.
  for (const int font : {5, 8})
  {
    w.Object(font, "<< /Type /Font /Subtype /TrueType /BaseFont /Any /FirstChar 32 /LastChar 126 /FontDescriptor " +
                       std::to_string(font + 1) + " 0 R >>");
    w.Object(font + 1,
             "<< /Type /FontDescriptor /FontName /Any /Flags 32 /FontFile2 " + std::to_string(font + 2) + " 0 R >>");
    w.Stream(font + 2, "<<", program, true);
  }
  const std::string bytes = w.Build();
  PdfPageInterpreter in;
  struct Seen
  {
    std::vector<const uint8_t*> programs;
  } seen;
  in.m_sink.m_pUser = &seen;
  // The callback captures nothing and reaches the list through the user pointer set just before. A
  // font without descriptor or program is recorded as null rather than skipped, which keeps the
  // positions in step with the text shown and lets the check for null below find it.
  in.m_sink.OnShowText = [](void* u, PdfTextState* state) {
    const CDV_PDFParser_FontDescriptor* d = state->m_pFont ? state->m_pFont->m_pDescriptor : nullptr;
    static_cast<Seen*>(u)->programs.push_back(d ? d->m_pFontData : nullptr);
  };
  ASSERT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
  // Thirty text objects and the last one make 31. ASSERT guards the indexed reads below, up to
  // position 30.
  ASSERT_EQ(seen.programs.size(), 31u);
  const std::set<const uint8_t*> distinct(seen.programs.begin(), seen.programs.end());
  EXPECT_EQ(distinct.size(), 2u);
  EXPECT_EQ(distinct.count(nullptr), 0u);
  // Position 0 is F1 and position 2 the first F2. Position 30 is the text after the separate Tf,
  // back on F1 and so on the bytes read at the start.
  EXPECT_NE(seen.programs[0], seen.programs[2]);
  EXPECT_EQ(seen.programs[0], seen.programs[30]);
}

}  // namespace pdf_font_substitute_test

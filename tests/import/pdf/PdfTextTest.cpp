// Text objects: the text state, Tf/Tj/TJ, string decoding and colours inside BT..ET.
#include <gtest/gtest.h>

#include <podofo/podofo.h>

#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/CDV_PDFParser_Font.h"
#include "import/pdf/CDV_PDFParser_Text.h"

namespace pdf_text_test {

namespace {

struct Shown
{
  std::vector<std::wstring> pieces;
  std::vector<double> adjustments;
  double size = 0;
  double matrix[9] = {};
  double lineX = 0, lineY = 0;
  int64_t renderMode = 0;
  double scale = 0, spacing = 0;
  uint32_t fill = 0;  // 0 when the text has no fill colour of its own
};

struct Log
{
  std::vector<Shown> shown;
  std::vector<std::string> events;
};

const char* kHelvetica = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";

Log RunText(const std::string& content, const std::map<int, std::string>& objects = {{5, kHelvetica}},
            const std::map<int, std::pair<std::string, std::string>>& streams = {})
{
  pdftest::Writer w = pdftest::OnePage(content, "<< /Font << /F1 5 0 R /F2 6 0 R >> >>");
  for (const auto& [n, body] : objects)
    w.Object(n, body);
  for (const auto& [n, s] : streams)
    w.Stream(n, s.first, s.second);
  const std::string bytes = w.Build();
  PdfPageInterpreter in;
  Log log;
  in.m_sink.m_pUser = &log;
  in.m_sink.OnBeginText = [](void* u) { static_cast<Log*>(u)->events.push_back("BT"); };
  in.m_sink.OnEndText = [](void* u) { static_cast<Log*>(u)->events.push_back("ET"); };
  in.m_sink.OnFillColor = [](void* u, double, double, double) { static_cast<Log*>(u)->events.push_back("rg"); };
  in.m_sink.OnShowText = [](void* u, PdfTextState* s) {
    Shown shown;
    shown.pieces = s->m_vecPieces;
    shown.adjustments = s->m_vecAdjustments;
    shown.size = s->m_dFontSize;
    std::copy(s->m_textMatrix, s->m_textMatrix + 9, shown.matrix);
    shown.lineX = s->m_dLineX;
    shown.lineY = s->m_dLineY;
    shown.renderMode = s->m_nRenderMode;
    shown.scale = s->m_dHorizontalScale;
    shown.spacing = s->m_dCharSpacing;
    if (s->m_colorState.m_pFillSpace)
      shown.fill = static_cast<uint32_t>(s->m_colorState.m_pFillSpace->GetARGB());
    static_cast<Log*>(u)->shown.push_back(shown);
    static_cast<Log*>(u)->events.push_back("show");
  };
  EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
  return log;
}

using Pieces = std::vector<std::wstring>;

TEST(PdfText, EachTjShowsOnce)
{
  const Log log = RunText("BT /F1 12 Tf (AB) Tj (C) Tj ET");
  ASSERT_EQ(log.shown.size(), 2u);
  EXPECT_EQ(log.shown[0].pieces, (Pieces{L"AB"}));
  EXPECT_EQ(log.shown[1].pieces, (Pieces{L"C"}));
  EXPECT_EQ(log.shown[1].size, 12.0);
  EXPECT_EQ(log.events, (std::vector<std::string>{"BT", "show", "show", "ET"}));
}

struct StringCase
{
  std::string shown;  // the Tj operand as written
  std::wstring text;
};

class PdfTextStrings : public ::testing::TestWithParam<StringCase>
{
};

TEST_P(PdfTextStrings, Decoded)
{
  const Log log = RunText("BT /F1 10 Tf " + GetParam().shown + " Tj ET");
  ASSERT_EQ(log.shown.size(), 1u);
  EXPECT_EQ(log.shown[0].pieces, (Pieces{GetParam().text})) << GetParam().shown;
}

INSTANTIATE_TEST_SUITE_P(Cases, PdfTextStrings,
                         ::testing::Values(StringCase{"(\\050)", L"("}, StringCase{"(a\\)b)", L"a)b"},
                                           StringCase{"(a\\\\b)", L"a\\b"}, StringCase{"(x\\ny)", L"x\ny"},
                                           StringCase{"(\\101\\102)", L"AB"}, StringCase{"<00410042>", L"AB"},
                                           StringCase{"<4142>", L"AB"}, StringCase{"(\\351)", L"\u00E9"},
                                           // The library pads an odd last digit: 4 becomes 40.
                                           StringCase{"<41424>", L"AB@"}));

TEST(PdfText, TJPiecesAndGaps)
{
  const Log log = RunText("BT /F1 10 Tf [ 50 (A) -120.7 (B) <43> 30 ] TJ [(D)] TJ ET");
  ASSERT_EQ(log.shown.size(), 2u);
  EXPECT_EQ(log.shown[0].pieces, (Pieces{L"A", L"B", L"C"}));
  EXPECT_EQ(log.shown[0].adjustments, (std::vector<double>{-120, 0}));
  EXPECT_EQ(log.shown[1].pieces, (Pieces{L"D"}));
  EXPECT_TRUE(log.shown[1].adjustments.empty());
}

TEST(PdfText, RememberedWholeSizeAndFontList)
{
  // Inside a text object: the next block falls back to the last Tf at its whole size.
  const Log inside = RunText("BT /F1 9.5 Tf (A) Tj ET BT (B) Tj ET");
  ASSERT_EQ(inside.shown.size(), 2u);
  EXPECT_EQ(inside.shown[0].size, 9.5);
  EXPECT_EQ(inside.shown[1].size, 9.0);
  // Outside: the font list gives later blocks the size as written.
  const Log outside = RunText("/F1 9.5 Tf BT (A) Tj ET");
  ASSERT_EQ(outside.shown.size(), 1u);
  EXPECT_EQ(outside.shown[0].size, 9.5);
}

TEST(PdfText, StateOperators)
{
  const Log log = RunText("BT /F1 10 Tf 3 Tr 14 TL 2 Tc 50 Tz 1 0 0 1 100 200 Tm 5 6 Td 1 2 TD (A) Tj ET");
  ASSERT_EQ(log.shown.size(), 1u);
  const Shown& s = log.shown[0];
  EXPECT_EQ(s.renderMode, 3);
  EXPECT_DOUBLE_EQ(s.scale, 0.5);
  EXPECT_DOUBLE_EQ(s.spacing, 2.0);
  EXPECT_DOUBLE_EQ(s.matrix[6], 100.0);
  EXPECT_DOUBLE_EQ(s.matrix[7], 200.0);
  EXPECT_DOUBLE_EQ(s.lineX, 6.0);
  EXPECT_DOUBLE_EQ(s.lineY, 8.0);
}

TEST(PdfText, ColoursInsideTheTextObject)
{
  const Log log = RunText("0 0 1 rg BT /F1 10 Tf (A) Tj 1 0 0 rg (B) Tj 0.5 g (C) Tj ET 0 1 0 rg");
  ASSERT_EQ(log.shown.size(), 3u);
  EXPECT_EQ(log.shown[0].fill, 0u);  // no colour of its own: the colour at BT applies
  EXPECT_EQ(log.shown[1].fill, 0xFF0000FFu);
  EXPECT_EQ(log.shown[2].fill, 0xFF808080u);
  // Colours inside the text object reach the text only.
  EXPECT_EQ(log.events, (std::vector<std::string>{"rg", "BT", "show", "show", "show", "ET", "rg"}));
}

// A font dictionary written into the Font resources itself, not by reference, is the font Tf
// sets, as viewers read it.
TEST(PdfText, FontDictionaryWrittenInPlace)
{
  const std::string bytes =
      pdftest::OnePage("BT /F1 12 Tf (AB) Tj ET",
                       "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>")
          .Build();
  PdfPageInterpreter in;
  std::vector<std::string> fonts;
  in.m_sink.m_pUser = &fonts;
  in.m_sink.OnShowText = [](void* u, PdfTextState* s) {
    static_cast<std::vector<std::string>*>(u)->push_back(
        s->m_pFont && s->m_pFont->m_strBaseName.GetBuffer() ? s->m_pFont->m_strBaseName.GetBuffer() : "");
  };
  EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
  EXPECT_EQ(fonts, (std::vector<std::string>{"Helvetica"}));
}

// Text shown outside a text object shows, as viewers show it: a text operator opens a text state
// that the next operator of another kind closes and the next such text takes up again (its
// matrices and font kept, the colours of the graphics state taken), until a BT.
TEST(PdfText, TextOutsideATextObjectShowsAsViewersShowIt)
{
  const Log log = RunText(
      "/F1 10 Tf 1 2 Td (A) Tj [(B)] TJ 1 0 0 rg 1 0 0 1 30 40 Tm (C) Tj /F2 20 Tf (D) Tj "
      "0 g BT (E) Tj ET",
      {{5, kHelvetica}, {6, "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >>"}});
  ASSERT_EQ(log.shown.size(), 5u);
  const std::vector<Pieces> pieces = {{L"A"}, {L"B"}, {L"C"}, {L"D"}, {L"E"}};
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(log.shown[i].pieces, pieces[i]) << i;
  EXPECT_DOUBLE_EQ(log.shown[0].lineX, 1.0);
  EXPECT_DOUBLE_EQ(log.shown[0].lineY, 2.0);
  EXPECT_EQ(log.shown[0].size, 10.0);
  // Tm after the colour: the text state goes on where it was.
  EXPECT_DOUBLE_EQ(log.shown[2].matrix[6], 30.0);
  EXPECT_DOUBLE_EQ(log.shown[2].matrix[7], 40.0);
  EXPECT_EQ(log.shown[2].fill, 0u);  // the graphics state's red: no colour of its own
  EXPECT_EQ(log.shown[3].size, 20.0);
  // The text object after it starts over, in the last font set.
  EXPECT_DOUBLE_EQ(log.shown[4].matrix[6], 0.0);
  EXPECT_EQ(log.shown[4].size, 20.0);
  EXPECT_EQ(log.events, (std::vector<std::string>{"BT", "show", "show", "ET", "rg", "BT", "show", "show", "ET", "rg",
                                                  "BT", "show", "ET"}));
}

TEST(PdfText, CMapAndGlyphNames)
{
  const Log log = RunText(
      "BT /F2 10 Tf <00010002> Tj ET BT /F1 10 Tf <414243442A> Tj ET",
      {{5, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding 9 0 R >>"},
       {6, "<< /Type /Font /Subtype /Type0 /BaseFont /Demo /ToUnicode 7 0 R >>"},
       {9, "<< /Differences [65 /uni00E9 /parenright.case /space 42 /parenleft.case] >>"}},
      {{7, {"<<", "1 begincodespacerange <0000> <FFFF> endcodespacerange 1 beginbfchar <0001> <0058> endbfchar"}}});
  ASSERT_EQ(log.shown.size(), 2u);
  EXPECT_EQ(log.shown[0].pieces, (Pieces{std::wstring{L'X', static_cast<wchar_t>(2)}}));
  EXPECT_EQ(log.shown[1].pieces, (Pieces{L"\u00E9)spaceD("}));
}

TEST(PdfText, HexCodesFollowTheCMapWidth)
{
  PdfTextState state(nullptr);
  EXPECT_EQ(DecodeHexTextCodes(state, "00410042"), (std::vector<uint32_t>{0x41, 0x42}));
  EXPECT_EQ(DecodeHexTextCodes(state, "414"), (std::vector<uint32_t>{0x41}));
  state.m_pFont = new CDV_PDFParser_Font(nullptr);
  state.m_pFont->m_pCMap = new CDV_PDFParser_CMap();
  state.m_pFont->m_pCMap->m_mapCodes[0x0041] = 0x263A;
  // A CMap without codespace: 2 digits, or 4 for a Type0 font.
  EXPECT_EQ(DecodeHexTextCodes(state, "0041"), (std::vector<uint32_t>{0x263A}));
  state.m_pFont->m_nFontKind = 1;
  EXPECT_EQ(DecodeHexTextCodes(state, "00410042"), (std::vector<uint32_t>{0x263A, 0x42}));
  EXPECT_EQ(ToUtf16Units(std::wstring{static_cast<wchar_t>(0x1F600), L'A'}), (std::vector<uint16_t>{0xF600, 0x41}));
}

}  // namespace

}  // namespace pdf_text_test

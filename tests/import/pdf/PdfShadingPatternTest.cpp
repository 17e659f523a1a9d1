// Shadings (stops at the stitching bounds, or at the ends or samples of other functions) and tiling
// patterns (one content run per cell).
#include <gtest/gtest.h>

#include <podofo/podofo.h>

#include <string>
#include <vector>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/internal/CDV_PDFParser_Gradient.h"
#include "PdfTestFiles.h"

namespace pdf_shading_pattern_test {

namespace {

const char* kStitching =
    "<< /FunctionType 3 /Domain [0 1] /Bounds [0.5] /Encode [0 1 0 1] /Functions [8 0 R 9 0 R] >>";
const char* kSegment0 = "<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >>";
const char* kSegment1 = "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 1] /C1 [1 1 0] /N 1 >>";
const char* kExponential = "<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >>";

struct ShadingCase
{
  std::string shading;  // object 5
  bool loads;
  std::vector<double> offsets;
  std::vector<uint64_t> colors;
};

class PdfShading : public ::testing::TestWithParam<ShadingCase>
{
};

TEST_P(PdfShading, LoadsStopsAtStitchingBounds)
{
  const ShadingCase& c = GetParam();
  pdftest::Loaded doc(pdftest::Objects({{5, c.shading}, {6, kStitching}, {7, kExponential}, {8, kSegment0}, {9, kSegment1}}));
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  CDV_PDFParser_Gradient gradient(&in);
  ASSERT_EQ(gradient.Load(doc.Object(5), doc.Objects()), c.loads);
  if (!c.loads)
    return;
  ASSERT_EQ(gradient.m_vecStops.size(), c.offsets.size());
  for (size_t i = 0; i < c.offsets.size(); ++i)
  {
    EXPECT_DOUBLE_EQ(gradient.m_vecStops[i]->m_dOffset, c.offsets[i]) << i;
    EXPECT_EQ(gradient.m_vecStops[i]->m_nColor, c.colors[i]) << i;
    EXPECT_DOUBLE_EQ(gradient.m_vecStops[i]->m_dOpacity, 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfShading,
    ::testing::Values(
        // Red, then the second segment's start (blue) and its end (yellow), packed 0xFFBBGGRR.
        ShadingCase{"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function 6 0 R >>",
                    true,
                    {0.0, 0.5, 1.0},
                    {0xFF0000FFu, 0xFFFF0000u, 0xFF00FFFFu}},
        ShadingCase{"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function 6 0 R "
                    "/Extend [true true] >>",
                    true,
                    {0.0, 0.5, 1.0},
                    {0xFF0000FFu, 0xFFFF0000u, 0xFF00FFFFu}},
        // One exponential function of exponent 1 (red to green): its two ends, which the gradient
        // holds exactly; the same as the one function of an array, or written in place.
        ShadingCase{"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function 7 0 R >>",
                    true,
                    {0.0, 1.0},
                    {0xFF0000FFu, 0xFF00FF00u}},
        ShadingCase{"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function [7 0 R] >>",
                    true,
                    {0.0, 1.0},
                    {0xFF0000FFu, 0xFF00FF00u}},
        ShadingCase{std::string("<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function ") +
                        kExponential + " >>",
                    true,
                    {0.0, 1.0},
                    {0xFF0000FFu, 0xFF00FF00u}},
        // An exponent other than 1 curves between the ends: seventeen samples, each grey the square of
        // its offset (rounded).
        ShadingCase{"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function << /FunctionType 2 "
                    "/Domain [0 1] /C0 [0 0 0] /C1 [1 1 1] /N 2 >> >>",
                    true,
                    {0.0, 0.0625, 0.125, 0.1875, 0.25, 0.3125, 0.375, 0.4375, 0.5, 0.5625, 0.625, 0.6875, 0.75, 0.8125,
                     0.875, 0.9375, 1.0},
                    {0xFF000000u, 0xFF010101u, 0xFF040404u, 0xFF090909u, 0xFF101010u, 0xFF191919u, 0xFF242424u,
                     0xFF313131u, 0xFF404040u, 0xFF515151u, 0xFF646464u, 0xFF797979u, 0xFF8F8F8Fu, 0xFFA8A8A8u,
                     0xFFC3C3C3u, 0xFFE0E0E0u, 0xFFFFFFFFu}},
        ShadingCase{"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0 5] /Function 6 0 R >>", false, {}, {}},
        ShadingCase{"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] >>", false, {}, {}},
        // Mesh shadings without data hold no triangle or patch: nothing to paint.
        ShadingCase{"<< /ShadingType 4 /ColorSpace /DeviceRGB >>", false, {}, {}},
        ShadingCase{"<< /ShadingType 7 /ColorSpace /DeviceRGB >>", false, {}, {}},
        ShadingCase{"<< /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function 6 0 R >>", false, {}, {}},
        ShadingCase{"<< /ShadingType 2 /ColorSpace /Nonsense /Coords [0 0 100 0] /Function 6 0 R >>", false, {}, {}},
        // A one-element Domain is read as far as it goes.
        ShadingCase{"<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [0 0 1 50 50 20] /Domain [0.25] "
                    "/Function 6 0 R >>",
                    true,
                    {0.0, 0.5, 1.0},
                    {0xFF0000FFu, 0xFFFF0000u, 0xFF00FFFFu}}));

TEST(PdfShading, CoordinatesAndDomain)
{
  pdftest::Loaded doc(pdftest::Objects(
      {{5, "<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [1 2 3 4 5 6] /Domain [0.2 0.8] /Function 6 0 R >>"},
       {6, kStitching},
       {8, kSegment0},
       {9, kSegment1}}));
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  CDV_PDFParser_Gradient gradient(&in);
  ASSERT_TRUE(gradient.Load(doc.Object(5), doc.Objects()));
  EXPECT_EQ(gradient.m_nShadingType, 3);
  for (int i = 0; i < 6; ++i)
    EXPECT_DOUBLE_EQ(gradient.m_radial[i], i + 1.0);
  EXPECT_DOUBLE_EQ(gradient.m_domain[0], 0.2);
  EXPECT_DOUBLE_EQ(gradient.m_domain[1], 0.8);
}

// The "sh" operator hands the loaded record to the sink.
TEST(PdfShading, ShOperatorReachesTheSink)
{
  pdftest::Writer w = pdftest::OnePage("/Sh0 sh", "<< /Shading << /Sh0 5 0 R >> >>");
  w.Object(5, "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function 6 0 R >>");
  w.Object(6, kStitching);
  w.Object(8, kSegment0);
  w.Object(9, kSegment1);
  const std::string bytes = w.Build();
  PdfPageInterpreter in;
  std::vector<double> offsets;
  in.m_sink.m_pUser = &offsets;
  in.m_sink.OnShading = [](void* u, CDV_PDFParser_Gradient* g) {
    for (auto* stop : g->m_vecStops)
      static_cast<std::vector<double>*>(u)->push_back(stop->m_dOffset);
  };
  EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
  EXPECT_EQ(offsets, (std::vector<double>{0.0, 0.5, 1.0}));
}

// ---------------------------------------------------------------- tiling patterns

const char* kPattern =
    "<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 /Resources << >>";

struct Cells
{
  std::vector<std::string> origins;
};

void RecordMoves(PdfPageInterpreter& in, Cells& cells)
{
  in.m_sink.m_pUser = &cells;
  in.m_sink.OnMoveTo = [](void* u, double x, double y) {
    static_cast<Cells*>(u)->origins.push_back(std::to_string(static_cast<int>(x)) + "," +
                                              std::to_string(static_cast<int>(y)));
  };
}

struct PaintCase
{
  double x0, y0, x1, y1;
  std::vector<std::string> origins;
};

class PdfPatternPaint : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(PdfPatternPaint, OneRunPerCell)
{
  const PaintCase& c = GetParam();
  pdftest::Writer w = pdftest::Objects({});
  w.Stream(5, kPattern, "0 0 m");
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  Cells cells;
  RecordMoves(in, cells);
  CDV_PDFParser_Pattern pattern(&in);
  ASSERT_TRUE(pattern.Load(doc.Object(5), doc.Objects()));
  EXPECT_TRUE(pattern.Paint(c.x0, c.y0, c.x1, c.y1));
  EXPECT_EQ(cells.origins, c.origins);
}

INSTANTIATE_TEST_SUITE_P(Cases, PdfPatternPaint,
                         ::testing::Values(PaintCase{0, 0, 25, 15, {"0,0", "10,0", "20,0", "0,10", "10,10", "20,10"}},
                                           PaintCase{0, 0, 20, 10, {"0,0", "10,0", "20,0", "0,10", "10,10", "20,10"}},
                                           PaintCase{5, 5, 0, 0, {"5,5"}}));

TEST(PdfPattern, LoadRules)
{
  struct Case
  {
    std::string head;
    bool loads;
  };
  const std::vector<Case> cases = {
      {kPattern, true},
      {"<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /Resources << >>", false},
      {"<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10] /XStep 10 /YStep 10 /Resources << >>", true},
      {"<< /PatternType 2 /Shading << >> /Resources << >>", false},
      // Steps of zero or below never end the grid: refused.
      {"<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 0 /YStep 10 /Resources << >>", false},
      {"<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep -1 /Resources << >>", false},
  };
  for (const Case& c : cases)
  {
    pdftest::Writer w = pdftest::Objects({});
    w.Stream(5, c.head, "0 0 m");
    pdftest::Loaded doc(w);
    PdfPageInterpreter in;
    in.m_pDocument = &doc.document;
    CDV_PDFParser_Pattern pattern(&in);
    EXPECT_EQ(pattern.Load(doc.Object(5), doc.Objects()), c.loads) << c.head;
  }
}

TEST(PdfPattern, FieldsAndMatrix)
{
  pdftest::Writer w = pdftest::Objects({});
  w.Stream(5,
           "<< /PatternType 1 /PaintType 2 /TilingType 3 /BBox [1 2 3 4] /XStep 7 /YStep 8 /Resources << >> "
           "/Matrix [2 0 0 3 5 6]",
           "0 0 m");
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  CDV_PDFParser_Pattern pattern(&in);
  ASSERT_TRUE(pattern.Load(doc.Object(5), doc.Objects()));
  EXPECT_EQ(pattern.m_nPaintType, 2);
  EXPECT_EQ(pattern.m_nTilingType, 3);
  EXPECT_DOUBLE_EQ(pattern.m_bbox[3], 4.0);
  ASSERT_NE(pattern.m_pMatrix, nullptr);
  const double expected[9] = {2, 0, 0, 0, 3, 0, 5, 6, 1};
  for (int i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(pattern.m_pMatrix[i], expected[i]);
  EXPECT_EQ(std::string(pattern.m_pContent, pattern.m_nContentLength), "0 0 m");
}

// A tiny step over a huge rectangle stops at the cell cap.
TEST(PdfPattern, CellsPerPaintAreCapped)
{
  pdftest::Writer w = pdftest::Objects({});
  w.Stream(5, "<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 0.001 /YStep 0.001 "
              "/Resources << >>",
           "0 0 m");
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  in.m_limits.m_nMaxPatternCells = 50;
  Cells cells;
  RecordMoves(in, cells);
  CDV_PDFParser_Pattern pattern(&in);
  ASSERT_TRUE(pattern.Load(doc.Object(5), doc.Objects()));
  EXPECT_TRUE(pattern.Paint(0, 0, 1000, 1000));
  EXPECT_EQ(cells.origins.size(), 50u);
}

// A pattern whose cells fill with the same pattern paints its cells once, not for ever.
TEST(PdfPattern, SelfFillingPatternEnds)
{
  pdftest::Writer w = pdftest::OnePage("/CS0 cs /P0 scn 0 0 5 5 re f",
                                       "<< /Pattern << /P0 5 0 R >> /ColorSpace << /CS0 6 0 R >> >>");
  w.Object(6, "[/Pattern /DeviceRGB]");
  w.Stream(5, "<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 "
              "/Resources << /Pattern << /P0 5 0 R >> >>",
           "0 0 m /CS0 cs /P0 scn 0 0 5 5 re f");
  const std::string bytes = w.Build();
  struct State
  {
    CDV_PDFParser_Pattern* pattern = nullptr;
    int fills = 0;
  } state;
  PdfPageInterpreter in;
  in.m_sink.m_pUser = &state;
  in.m_sink.OnPattern = [](CDV_PDFParser_Pattern* p, void* u) {
    auto* s = static_cast<State*>(u);
    if (!s->pattern)
      s->pattern = p;
    else
      DeletePdfPattern(p);
  };
  in.m_sink.OnFill = [](void* u, int) {
    auto* s = static_cast<State*>(u);
    ++s->fills;
    if (s->pattern && s->fills < 1000)
      s->pattern->Paint(0, 0, 5, 5);
  };
  EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
  // The page's fill paints one cell; that cell's fill finds the pattern in progress.
  EXPECT_EQ(state.fills, 2);
  DeletePdfPattern(state.pattern);
}

}  // namespace

}  // namespace pdf_shading_pattern_test

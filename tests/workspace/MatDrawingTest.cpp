// The mat view's drawing: ruler and border texts through pango-cairo, the brand mats' own marks,
// the page's attached objects, the printable area, the registration marks, and scrolling by
// moving rendered pixels, which must give the same pixels as a full render.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "MatViewTestSupport.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/ObjectTestShapes.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_ThreadPool.h"
#include "cutters/CDV_VrimMatBrands.h"
#include "workspace/mat/CDV_VrimMatHooks.h"
#include "workspace/mat/CDV_VrimMatText.h"

namespace mat_drawing_test {

using namespace mattest;

// ------------------------------------------------------------------ texts

TEST(MatText, LayoutsScaleWithTheSizeAndAreKept)
{
  double w8 = 0, b8 = 0, w16 = 0, b16 = 0;
  MatText::Measure("10", 8, w8, b8);
  MatText::Measure("10", 16, w16, b16);
  ASSERT_GT(w8, 2.0);
  EXPECT_NEAR(w16, 2 * w8, 0.5);
  EXPECT_NEAR(b16, 2 * b8, 0.5);
  double w1 = 0, b1 = 0;
  MatText::Measure("1", 8, w1, b1);
  EXPECT_LT(w1, w8);
  const int64_t kept = MatText::GetCacheSize();
  MatText::Measure("10", 8, w8, b8);
  EXPECT_EQ(MatText::GetCacheSize(), kept);
  double none = 1, noneBase = 1;
  MatText::Measure("", 8, none, noneBase);
  EXPECT_EQ(none, 0.0);
}

TEST(MatText, RulerNumbersAreCentredOnTheirInch)
{
  MatFixture f;
  ShowAtZoomOne(f, 0);
  CDV_DrawContext& ruler = f.view->GetBuffer(kDV_MatBufferRulerH);
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  // The label "2" stands centred over the mark two inches right of the mat origin.
  const double centre = static_cast<double>(f.view->GetOriginX() - sx) + 2 * 96.0;
  double width = 0, baseline = 0, inkLeft = 0, inkRight = 0;
  MatText::Measure("2", 8, width, baseline);
  MatText::MeasureInk("2", 8, inkLeft, inkRight);
  const double left = centre - width / 2;
  int64_t first = -1, last = -1;
  for (int64_t x = static_cast<int64_t>(centre) - 40; x <= static_cast<int64_t>(centre) + 40; ++x)
    for (int64_t y = 0; y <= 8; ++y)
      if (Pixel(ruler, x, y) != 0xFFFFFFu) {
        if (first < 0)
          first = x;
        last = x;
      }
  ASSERT_GE(first, 0) << "no ink of the label";
  EXPECT_GE(first, static_cast<int64_t>(std::floor(left + inkLeft)) - 1);
  EXPECT_LE(last, static_cast<int64_t>(std::ceil(left + inkRight)) + 1);
  EXPECT_LE(std::llabs((first + last + 1) / 2 - static_cast<int64_t>(std::lround(left + (inkLeft + inkRight) / 2))), 1);
}

// The runs of ink columns across the numbers' band of the horizontal ruler: [first, last] each,
// runs closer than `join` pixels counted as one.
std::vector<std::pair<int64_t, int64_t>> LabelRuns(CDV_DrawContext& ruler, int64_t from, int64_t to, int64_t join)
{
  std::vector<std::pair<int64_t, int64_t>> runs;
  for (int64_t x = from; x < to; ++x) {
    bool ink = false;
    for (int64_t y = 0; y <= 7 && !ink; ++y)
      ink = Pixel(ruler, x, y) != 0xFFFFFFu;
    if (!ink)
      continue;
    if (!runs.empty() && x - runs.back().second <= join)
      runs.back().second = x;
    else
      runs.emplace_back(x, x);
  }
  return runs;
}

TEST(MatText, MillimetreRulerNumbersKeepApartAtEveryZoom)
{
  // In millimetres a number stands at every centimetre while "100" fits in one; zoomed out, at
  // every second, fifth or tenth centimetre, never running into the next.
  for (double zoom : {1.0, 0.5, 0.39, 0.25, 0.1}) {
    MatFixture f;
    int64_t clientW = 0, clientH = 0;
    f.peer.GetClientSize(clientW, clientH);
    // The widest number the ruler can show: the count of centimetres across it, in millimetres.
    const double cm = 96.0 * zoom / 2.54;
    const std::string most = std::to_string((static_cast<int64_t>(clientW / cm) + 2) * 10);
    double widest = 0, baseline = 0;
    MatText::Measure(most.c_str(), 8, widest, baseline);
    f.document->m_nMatUnits = 1;
    f.view->ZoomAt(zoom, 0, 0);
    f.view->OnScroll();
    CDV_DrawContext& ruler = f.view->GetBuffer(kDV_MatBufferRulerH);
    int64_t sx = 0, sy = 0;
    f.view->GetScroll(sx, sy);
    const int64_t origin = f.view->GetOriginX() - sx;
    const auto runs = LabelRuns(ruler, std::max<int64_t>(origin - 20, 0), clientW, 2);
    ASSERT_GE(runs.size(), 3u) << zoom;
    for (const auto& run : runs)
      EXPECT_LE(run.second - run.first + 1, static_cast<int64_t>(std::ceil(widest)) + 1)
          << "numbers run together at zoom " << zoom << " from x " << run.first;
    // The numbers stand on whole multiples of the chosen centimetre spacing.
    const int64_t every = CDV_VrimControlMatUI::RulerLabelInterval(cm, widest + 6);
    const double pitch = cm * static_cast<double>(every);
    EXPECT_GE(pitch, widest + 6) << zoom;
    EXPECT_EQ(every == 1, cm >= widest + 6) << zoom;
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
      const double centre = (runs[i].first + runs[i].second + 1) / 2.0 - static_cast<double>(origin);
      const double steps = centre / pitch;
      EXPECT_NEAR(steps, std::round(steps), 0.2) << zoom << " at x " << runs[i].first;
    }
  }
}

TEST(MatText, NumbersDownTheVerticalRulerStayWholeInTheirStrip)
{
  // In millimetres the left ruler reads 100, 120, ...: each number lies whole in the strip beside
  // the ticks, along the ruler, none cut at the ruler's left edge.
  MatFixture f;
  f.document->m_nMatUnits = 1;
  f.view->ZoomAt(0.5, 0, 0);
  f.view->OnScroll();
  CDV_DrawContext& ruler = f.view->GetBuffer(kDV_MatBufferRulerV);
  int64_t clientW = 0, clientH = 0;
  f.peer.GetClientSize(clientW, clientH);
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  const int64_t strip = f.view->GetRulerSize() / 2;
  const double cm = 96.0 * 0.5 / 2.54;
  const double origin = static_cast<double>(f.view->GetOriginY() - sy);
  int checked = 0;
  for (int value = 100; origin + value / 10 * cm + 20 < static_cast<double>(clientH); value += 20)
  {
    double width = 0, baseline = 0;
    MatText::Measure(std::to_string(value).c_str(), 8, width, baseline);
    const auto centre = static_cast<int64_t>(std::lround(origin + value / 10 * cm));
    int64_t top = -1, bottom = -1;
    for (int64_t y = centre - 15; y <= centre + 15; ++y)
      for (int64_t x = 0; x < strip; ++x)
        if (Pixel(ruler, x, y) != 0xFFFFFFu)
        {
          EXPECT_GT(x, 0) << value << " is cut at the ruler's edge (row " << y << ")";
          if (top < 0)
            top = y;
          bottom = y;
        }
    ASSERT_GE(top, 0) << "no number " << value;
    EXPECT_GE(bottom - top + 1, static_cast<int64_t>(width) - 2) << value;
    EXPECT_LE(std::llabs((top + bottom) / 2 - centre), 2) << value;
    ++checked;
  }
  EXPECT_GE(checked, 2);
}

TEST(MatText, RulerNumberIntervalsRunOneTwoFive)
{
  EXPECT_EQ(CDV_VrimControlMatUI::RulerLabelInterval(40, 20), 1);
  EXPECT_EQ(CDV_VrimControlMatUI::RulerLabelInterval(15, 20), 2);
  EXPECT_EQ(CDV_VrimControlMatUI::RulerLabelInterval(5, 20), 5);
  EXPECT_EQ(CDV_VrimControlMatUI::RulerLabelInterval(3.7, 24), 10);
  EXPECT_EQ(CDV_VrimControlMatUI::RulerLabelInterval(1, 24), 50);
  EXPECT_EQ(CDV_VrimControlMatUI::RulerLabelInterval(0, 24), 1);
}

// ------------------------------------------------------------------ brand marks

struct MarkProbe
{
  int32_t brand;
  bool horizontal;
  // Offsets from the outer rectangle's top-left corner (view pixels) and the colour there.
  int64_t dx, dy;
  uint32_t colour;
};

// Mats of the test's own logo numbers with the small arrows (152), the narrow arrow on a grey
// background (153) and the block arrow (154), in the colours of the brand mats that draw them.
constexpr int32_t kSmallArrowsMat = 152, kNarrowArrowMat = 153, kBlockArrowMat = 154;

void RegisterMarkTestMats()
{
  const SDV_BrandMat small{"",       0xE6E6E6, 0x99CFDB, 0x99CFDB,          0xB4B4B4,
                           0x99CFDB, 0x99CFDB, 0x99CFDB, kMarksSmallArrows, 0x99CFDB};
  const SDV_BrandMat narrow{"",       0x54C4CF, 0xFFFFFF,          0xE6E6E6, 0xB4B4B4, 0xFFFFFF,
                            0xFFFFFF, 0xFFFFFF, kMarksNarrowArrow, 0xFFFFFF, 0xEAEAEA};
  const SDV_BrandMat block{"",       0xDCDCDC, 0x505050, 0xE6E6E6,         0xB4B4B4,
                           0x505050, 0x505050, 0x505050, kMarksBlockArrow, 0x505050};
  ASSERT_TRUE(RegisterMatBrandColours(kSmallArrowsMat, small));
  ASSERT_TRUE(RegisterMatBrandColours(kNarrowArrowMat, narrow));
  ASSERT_TRUE(RegisterMatBrandColours(kBlockArrowMat, block));
}

TEST(MatMarks, BrandMarksAndBodies)
{
  RegisterMarkTestMats();
  // Vertical 12 x 12 mats at zoom 1: the outer rectangle is 1256 pixels wide, the grid starts
  // 52 pixels in, the inch arrows run from 24 pixels down to 8, the block arrow's tip is 4
  // pixels down and 10 right of the centre.
  const double third = 1256.0 / 3;
  const MarkProbe probes[] = {
      // Small arrows at a third of the width, none at the centre.
      {kSmallArrowsMat, false, static_cast<int64_t>(third), 20, 0x99CFDB},
      {kSmallArrowsMat, false, 628, 20, 0xE6E6E6},
      // A narrow arrow 36 pixels wide at the centre.
      {kNarrowArrowMat, false, 628, 20, 0xFFFFFF},
      {kNarrowArrowMat, false, 628 + 30, 20, 0x54C4CF},
      // The block arrow's shaft and head, the body beside the shaft.
      {kBlockArrowMat, false, 638, 16, 0x505050},
      {kBlockArrowMat, false, 638 + 25, 16, 0xDCDCDC},
      {kBlockArrowMat, false, 638 + 25, 11, 0x505050},
      // CraftROBO: the same shapes in its colours.
      {19, false, 638, 16, 0xB4B4B4},
      {19, false, 638 + 25, 16, 0xC3DAEA},
      // Corner arrowheads: filled at the grid's top-left on a vertical mat, only outlined there
      // on a horizontal one.
      {kBlockArrowMat, false, 52 - 4, 52 - 4, 0x505050},
      {kBlockArrowMat, true, 52 - 4, 52 - 4, 0xDCDCDC},
  };
  for (const MarkProbe& probe : probes) {
    MatFixture f;
    ShowAtZoomOne(f, probe.brand, probe.horizontal);
    CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
    const DV_RECT outer = ToView(f, f.view->GetOuterRect());
    EXPECT_EQ(Pixel(mat, outer.left + probe.dx, outer.top + probe.dy), probe.colour)
        << "brand " << probe.brand << " at " << probe.dx << ", " << probe.dy;
  }
}

TEST(MatMarks, BackgroundsOfTheOwnMats)
{
  RegisterMarkTestMats();
  for (auto [brand, colour] : {std::pair<int32_t, uint32_t>{kNarrowArrowMat, 0xEAEAEA}, {0, 0xFFF8DB}})
  {
    MatFixture f;
    ShowAtZoomOne(f, brand);
    EXPECT_EQ(Pixel(f.view->GetBuffer(kDV_MatBufferMat), 5, 5), colour) << brand;
  }
}

// A view that records which brand mat the mat layer asks for, and with which label.
class BrandRecordingView : public CDV_VrimControlMat
{
public:
  using CDV_VrimControlMat::CDV_VrimControlMat;
  std::vector<std::string> m_vCalls;
  void Note(const char* name, const CDV_String* label = nullptr)
  {
    std::string call = name;
    if (label)
      call += std::string(" \"") + (label->GetBuffer() ? label->GetBuffer() : "") + "\"";
    m_vCalls.push_back(call);
  }
  void DrawDefaultMat(CDV_DrawContext&) override { Note("DrawDefaultMat"); }
  void DrawMatDuvuvi(CDV_DrawContext&) override { Note("DrawMatDuvuvi"); }
  void DrawMatCraftRobo(CDV_DrawContext&) override { Note("DrawMatCraftRobo"); }
  void DrawMatTessun(CDV_DrawContext&) override { Note("DrawMatTessun"); }
  void DrawMatMyDigiDi(CDV_DrawContext&) override { Note("DrawMatMyDigiDi"); }
  void DrawLabelledMat(CDV_DrawContext&, const CDV_String& label) override { Note("DrawLabelledMat", &label); }
};

// The brand mat calls the mat layer makes for a brand code (the cutter named "Cutter Name").
std::vector<std::string> MatCallsOf(int32_t code)
{
  MatFixture f;
  BrandRecordingView view(&f.owner);
  view.SetPeer(&f.peer);
  view.SetMatSize(0, 12, 12);
  view.SetCutterName(CDV_String("Cutter Name"));
  SDV_MatCutterInfo info;
  info.brand = code;
  view.SetCutterInfo(info);
  view.m_vCalls.clear();
  view.DrawMat(view.GetBuffer(kDV_MatBufferMat));
  return view.m_vCalls;
}

TEST(MatBrands, EachBrandCodeDrawsItsMat)
{
  // clang-format off
  const std::pair<int32_t, const char*> cases[] = {
      {0, "DrawDefaultMat"}, {17, "DrawDefaultMat"}, {59, "DrawDefaultMat"}, {110, "DrawDefaultMat"},
      {9, "DrawLabelledMat \"\""}, {12, "DrawLabelledMat \"\""}, {18, "DrawMatDuvuvi"}, {19, "DrawMatCraftRobo"},
      {26, "DrawLabelledMat \"\""}, {30, "DrawLabelledMat \"\""}, {32, "DrawLabelledMat \"\""},
      {33, "DrawLabelledMat \"Cutter Name\""},
      {37, "DrawLabelledMat \"\""}, {55, "DrawMatTessun"}, {57, "DrawLabelledMat \"\""}, {65, "DrawMatMyDigiDi"},
      {67, "DrawLabelledMat \"\""}, {68, "DrawLabelledMat \"\""}, {88, "DrawLabelledMat \"\""},
      {92, "DrawLabelledMat \"\""}, {95, "DrawLabelledMat \"\""}, {96, "DrawLabelledMat \"\""}, {102, "DrawLabelledMat \"\""},
      {104, "DrawLabelledMat \"\""}, {1, "DrawLabelledMat \"\""}, {2, "DrawLabelledMat \"ANAgraph Express\""},
      {74, "DrawLabelledMat \"\""},
      {82, "DrawLabelledMat \"\""}, {85, "DrawLabelledMat \"SignKey\""}, {109, "DrawLabelledMat \"Vinyl Systems\""},
  };
  // clang-format on
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(MatCallsOf(code), std::vector<std::string>{expected}) << code;
}

// Mats a brand folder registers by mat logo number: a label on the grey mat, or a mat of its
// own, which the mat layer draws before the table's answer for that number; a number without a
// registration keeps the table's (SignKey's grey mat with its label).
TEST(MatBrands, RegisteredMatsComeBeforeTheTable)
{
  const SDV_BrandMat own{"Own Brand", 0x123456, 0x99CFDB, 0x99CFDB,          0xB4B4B4,
                         0x99CFDB,    0x99CFDB, 0x99CFDB, kMarksSmallArrows, 0x99CFDB};
  ASSERT_TRUE(RegisterMatBrandLabel(150, "Labelled Brand"));
  ASSERT_TRUE(RegisterMatBrandColours(151, own));
  EXPECT_TRUE(RegisterMatBrandLabel(150, "Labelled Brand"));
  EXPECT_FALSE(RegisterMatBrandLabel(150, "Another"));
  EXPECT_FALSE(RegisterMatBrandLabel(151, "Another"));

  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(150), "Labelled Brand");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(151), "Own Brand");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(85), "SignKey");

  const std::pair<int32_t, const char*> cases[] = {
      {150, "DrawLabelledMat \"Labelled Brand\""},
      {85, "DrawLabelledMat \"SignKey\""},
  };
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(MatCallsOf(code), std::vector<std::string>{expected}) << code;

  // The mat of its own: its body beside the centre of the top edge, its small arrows at a third.
  MatFixture f;
  ShowAtZoomOne(f, 151);
  CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
  const DV_RECT outer = ToView(f, f.view->GetOuterRect());
  EXPECT_EQ(Pixel(mat, outer.left + 628, outer.top + 20), 0x123456u);
  EXPECT_EQ(Pixel(mat, outer.left + static_cast<int64_t>(1256.0 / 3), outer.top + 20), 0x99CFDBu);
}

TEST(MatBrands, PaintMatFillsTheStyleRectanglesAndHonoursItsFlags)
{
  // A vertical 12 x 12 mat at zoom 1: the outer rectangle is 2 x 12 + 2 x 40 + 1152 = 1256
  // pixels square; band A is inset by 40 across and 52 down, band B the other way round.
  MatFixture f;
  ShowAtZoomOne(f, 0);
  CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
  CDV_VrimMatStyle style;
  EXPECT_EQ(style.m_nDecorations, 1);
  EXPECT_EQ(style.m_nRoundedPanels, 0);
  EXPECT_EQ(style.m_rcOuter.right, 0);
  style.m_clrBackground = 0x0000FF;  // red in the context's packing
  style.m_clrBody = 0x00FF00;
  style.m_clrCutArea = 0xFFFFFF;
  f.view->PaintMat(style, mat);
  const DV_RECT C = style.m_rcOuter;
  EXPECT_EQ(C.right - C.left, 1256);
  EXPECT_EQ(C.bottom - C.top, 1256);
  EXPECT_EQ(style.m_rcBandA.left, C.left + 40);
  EXPECT_EQ(style.m_rcBandA.top, C.top + 52);
  EXPECT_EQ(style.m_rcBandA.right, C.right - 40);
  EXPECT_EQ(style.m_rcBandB.left, C.left + 52);
  EXPECT_EQ(style.m_rcBandB.top, C.top + 40);
  EXPECT_EQ(style.m_rcBandB.bottom, C.bottom - 40);
  EXPECT_EQ(style.m_rcGrid.left, style.m_rcBandB.left);
  EXPECT_EQ(style.m_rcGrid.top, style.m_rcBandA.top);
  EXPECT_EQ(style.m_rcGrid.right, style.m_rcBandB.right);
  EXPECT_EQ(style.m_rcGrid.bottom, style.m_rcBandA.bottom);
  const DV_RECT outer = ToView(f, C);
  EXPECT_EQ(Pixel(mat, 5, 5), 0xFF0000u);
  EXPECT_EQ(Pixel(mat, outer.left + 6, outer.top + 300), 0x00FF00u);  // the body
  EXPECT_EQ(Pixel(mat, outer.left + 45, outer.top + 300), 0x00FF00u);  // band A's edge is body

  // Without decorations no body; with rounded panels band A reaches into the border.
  CDV_VrimMatStyle bare;
  bare.m_clrBackground = 0x0000FF;
  bare.m_clrBody = 0x00FF00;
  bare.m_clrCutArea = 0xFFFFFF;
  bare.m_nDecorations = 0;
  bare.m_nRoundedPanels = 1;
  f.view->PaintMat(bare, mat);
  EXPECT_EQ(Pixel(mat, outer.left + 6, outer.top + 300), 0xFF0000u);
  EXPECT_EQ(Pixel(mat, outer.left + 45, outer.top + 300), 0xFFFFFFu);
  EXPECT_EQ(Pixel(mat, outer.left + 300, outer.top + 45), 0xFFFFFFu);  // band B
  EXPECT_EQ(Pixel(mat, outer.left + 45, outer.top + 45), 0xFF0000u);   // neither band
}

// ------------------------------------------------------------------ page extras

TEST(MatPageExtras, AttachedObjectsDrawWithFlagsSeven)
{
  MatFixture f;
  std::vector<uint32_t> log;
  auto* canvas = new RecordingObject(&log);
  f.document->GetCurrentPage()->SetCanvas(canvas);
  ShowAtZoomOne(f, 0);
  log.clear();
  f.view->DrawMat(f.view->GetBuffer(kDV_MatBufferMat));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], 7u);
  // Drawn under the view transform: one state level above the mat's own.
  EXPECT_EQ(canvas->m_nSaveDepthSeen, f.view->GetBuffer(kDV_MatBufferMat).GetSaveDepth() + 1);
}

struct PrintCase
{
  bool horizontal, landscape;
  DV_RECT expected;
};

TEST(MatPageExtras, PrintableAreaByMatAndPageOrientation)
{
  SDV_MatPrintArea area;
  area.printerName = "Office";
  area.width = 8.5, area.height = 11;
  area.marginLeft = 0.25, area.marginTop = 0.5, area.marginRight = 0.75, area.marginBottom = 1.0;
  const PrintCase cases[] = {
      {false, false, DV_RECT{24, 48, 744, 960}},
      {false, true, DV_RECT{48, 72, 960, 792}},
      {true, false, DV_RECT{48, 408, 960, 1128}},
      {true, true, DV_RECT{48, 168, 720, 1128}},
  };
  for (const PrintCase& c : cases) {
    MatFixture f;
    ShowAtZoomOne(f, 0, c.horizontal);
    area.landscape = c.landscape;
    DV_RECT rect;
    f.view->GetPrintMarginRect(area, rect);
    EXPECT_EQ(rect.left, c.expected.left) << c.horizontal << c.landscape;
    EXPECT_EQ(rect.top, c.expected.top) << c.horizontal << c.landscape;
    EXPECT_EQ(rect.right, c.expected.right) << c.horizontal << c.landscape;
    EXPECT_EQ(rect.bottom, c.expected.bottom) << c.horizontal << c.landscape;
  }
}

TEST(MatPageExtras, PrintableAreaIsADashedFrameWhenSwitchedOn)
{
  ScopedSettings saved({"doc_show_print_margins"});
  GetMatRenderHooks().getPrintArea = [](CDV_VrimDocument*, SDV_MatPrintArea& area) {
    area.marginLeft = 0.25, area.marginTop = 0.5;
    return true;
  };
  for (bool on : {false, true}) {
    ApplicationSettings().SetBool("doc_show_print_margins", on);
    MatFixture f;
    ShowAtZoomOne(f, 0);
    CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
    int64_t sx = 0, sy = 0;
    f.view->GetScroll(sx, sy);
    // The left edge lies a quarter inch into the cutting area, two pixels wide.
    const int64_t x = f.view->GetOriginX() - sx + 24 - 1;
    const int64_t y0 = f.view->GetOriginY() - sy + 200;
    int black = 0;
    for (int64_t y = y0; y < y0 + 8; ++y)
      black += Pixel(mat, x, y) == 0u ? 1 : 0;
    EXPECT_EQ(black, on ? 4 : 0) << on;
  }
  GetMatRenderHooks().getPrintArea = nullptr;
}

class FakeMarkSet : public CDV_VrimRegMarksBase
{
public:
  bool BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page) override
  {
    m_vPages.push_back(page);
    return true;
  }
  void DrawOnMat(CDV_DrawContext* ctx) override { ++m_nDraws; }
  std::vector<CDV_VrimPage*> m_vPages;
  int m_nDraws = 0;
};

TEST(MatPageExtras, RegistrationMarksAndTheirDimensionsInTheOutputPreview)
{
  ScopedSettings saved({"doc_show_reg_marks"});
  FakeMarkSet marks;
  marks.SetMarkedArea(1, 1, 5, 4);
  // The current cutter's mark set, as the document hooks give it (put back at the end).
  struct KeptHooks
  {
    CDV_VrimDocumentHooks saved = GetDocumentHooks();
    ~KeptHooks() { GetDocumentHooks() = saved; }
  } kept;
  static int s_cutter = 0;
  GetDocumentHooks().getCurrentCutter = [] { return reinterpret_cast<CDV_VrimCutter*>(&s_cutter); };
  GetDocumentHooks().getRegMarkSettings = [&marks](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &marks; };
  ApplicationSettings().SetBool("doc_show_reg_marks", false);
  MatFixture f;
  ShowAtZoomOne(f, 0);
  f.view->Redraw(0);
  EXPECT_EQ(marks.m_nDraws, 0);
  ApplicationSettings().SetBool("doc_show_reg_marks", true);
  f.view->Redraw(0);
  EXPECT_EQ(marks.m_nDraws, 1);
  ASSERT_EQ(marks.m_vPages.size(), 1u);
  EXPECT_EQ(marks.m_vPages[0], f.document->GetCurrentPage());

  // The width line half an inch above the marked area, only in the output preview.
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  const int64_t x = f.view->GetOriginX() - sx + 144;
  const int64_t y = f.view->GetOriginY() - sy + 48;
  for (bool preview : {false, true}) {
    if (preview)
      f.view->ShowOutputPreview(SDV_OutputPreviewList{}, SDV_OutputPreviewList{}, 0);
    CDV_DrawContext probe;
    probe.Create(800, 600, 2);
    probe.FillAll(0xFFFFFFu);
    probe.Save();
    f.view->ApplyViewTransform(probe);
    f.view->DrawRegMarkArea(f.document.get(), probe);
    probe.Restore();
    if (!preview) {
      EXPECT_EQ(Pixel(probe, x, y - 1), 0xFFFFFFu);
      EXPECT_EQ(Pixel(probe, x, y), 0xFFFFFFu);
    } else {
      // A one-pixel line on a pixel boundary: two equal half-covered rows.
      EXPECT_NE(Pixel(probe, x, y), 0xFFFFFFu);
      EXPECT_EQ(Pixel(probe, x, y - 1), Pixel(probe, x, y));
      EXPECT_EQ(Pixel(probe, x, y - 4), 0xFFFFFFu);
    }
  }
  f.view->LeaveOutputPreview();
}

// ------------------------------------------------------------------ scrolling

// Shapes over the mat: rectangles, a group and a clip group, one of them selected.
void FillPage(MatFixture& f)
{
  CDV_VrimPage* page = f.document->GetCurrentPage();
  for (int i = 0; i < 40; ++i) {
    const double x = (i % 8) * 130.0 + 7.3, y = (i / 8) * 170.0 + 3.7;
    CDV_VrimObject* object = vrimtest::NewRect(x, y, 90.5, 60.25);
    if (i % 5 == 4) {
      auto* group = new CDV_VrimObjectGroup();
      group->AddChild(object);
      group->AddChild(vrimtest::NewRect(x + 20, y + 10, 40, 40));
      group->SetClip(i % 10 == 4 ? 1 : 0);
      group->RecomputeBoundsRecursive(true);
      object = group;
    }
    page->GetRoot()->AddChild(object);
    if (i == 9)
      page->GetSelection()->AddObject(object, false, true);
  }
}

// The buffer's pixels as they are now.
std::vector<uint32_t> Snapshot(CDV_DrawContext& context)
{
  std::vector<uint32_t> pixels;
  for (int64_t y = 0; y < context.GetHeight(); ++y)
    for (int64_t x = 0; x < context.GetWidth(); ++x)
      pixels.push_back(Pixel(context, x, y));
  return pixels;
}

int64_t CountDifferences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
  if (a.size() != b.size())
    return -1;
  int64_t differences = 0;
  for (size_t i = 0; i < a.size(); ++i)
    differences += a[i] != b[i] ? 1 : 0;
  return differences;
}

// The largest difference of one colour channel between the two pictures.
int MaxChannelDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
  if (a.size() != b.size())
    return 256;
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift : {0, 8, 16})
      largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
  return largest;
}

// Moved pixels are the pixels a full render makes at the new position. The cake circles' edge
// pixels may differ by one level of one channel (their polygon vertices round differently in
// the blend); everything else is exact.
TEST(MatScrolling, MovedPixelsEqualAFullRender)
{
  ScopedSettings saved({"show_grid", "show_mat_cake_circles", "user_grid_hdistance", "user_grid_hsubdivisions"});
  ApplicationSettings().SetBool("show_grid", true);
  ApplicationSettings().SetBool("show_mat_cake_circles", true);
  ApplicationSettings().SetDouble("user_grid_hdistance", 1.0);
  ApplicationSettings().SetDouble("user_grid_hsubdivisions", 4);
  const int64_t steps[][2] = {{37, -23}, {-120, 0}, {0, 250}, {5, 5}, {-799, 3}};
  MatFixture f;
  FillPage(f);
  CDV_VrimPage* page = f.document->GetCurrentPage();
  page->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.push_back(new CDV_VrimGuideline());
  page->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.back()->m_dY = 2.5;
  f.view->ZoomAt(0.8, 4, 3);
  f.view->OnScroll();
  for (const auto& step : steps) {
    const int64_t before = f.view->GetScrollShiftCount();
    f.owner.ScrollMatTo(f.owner.m_nScrollX + step[0], f.owner.m_nScrollY + step[1]);
    f.view->OnScroll();
    EXPECT_EQ(f.view->GetScrollShiftCount(), before + 1) << step[0] << ", " << step[1];
    const std::vector<uint32_t> shiftedScreen = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
    const std::vector<uint32_t> shiftedMat = Snapshot(f.view->GetBuffer(kDV_MatBufferMat));
    f.view->Redraw(1);
    const std::vector<uint32_t> fullMat = Snapshot(f.view->GetBuffer(kDV_MatBufferMat));
    const std::vector<uint32_t> fullScreen = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
    EXPECT_LE(MaxChannelDifference(shiftedMat, fullMat), 1) << step[0] << ", " << step[1];
    EXPECT_LE(MaxChannelDifference(shiftedScreen, fullScreen), 1) << step[0] << ", " << step[1];
    EXPECT_LE(CountDifferences(shiftedScreen, fullScreen), 16) << step[0] << ", " << step[1];
  }
  // Without the circles the pixels are the same.
  // Steps along one axis and both, by odd and even amounts, each way, one after the other: the
  // moved scene and the screen are, pixel for pixel, a fresh drawing of the same view.
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  f.view->Redraw(1);
  const int64_t exactSteps[][2] = {{3, 0}, {-53, 0}, {0, 7}, {0, -30}, {-1, 1}, {41, -17}};
  std::vector<uint32_t> shifted;
  for (const auto& step : exactSteps) {
    const int64_t before = f.view->GetScrollShiftCount();
    f.owner.ScrollMatTo(f.owner.m_nScrollX + step[0], f.owner.m_nScrollY + step[1]);
    f.view->OnScroll();
    EXPECT_EQ(f.view->GetScrollShiftCount(), before + 1) << step[0] << ", " << step[1];
    shifted = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
    const std::vector<uint32_t> shiftedScene = Snapshot(f.view->GetBuffer(kDV_MatBufferScene));
    // A second view of the same page, drawn whole at the new position.
    FakeOwner freshOwner;
    freshOwner.m_pDocument = f.document.get();
    FakePeer freshPeer;
    CDV_VrimControlMat fresh(&freshOwner);
    fresh.SetPeer(&freshPeer);
    fresh.SetMatSize(0, 12, 12);
    fresh.ZoomAt(0.8, 4, 3);
    freshOwner.ScrollMatTo(f.owner.m_nScrollX, f.owner.m_nScrollY);
    fresh.OnScroll();
    fresh.Redraw(1);
    EXPECT_EQ(fresh.GetScrollShiftCount(), 0);
    EXPECT_EQ(CountDifferences(shiftedScene, Snapshot(fresh.GetBuffer(kDV_MatBufferScene))), 0)
        << step[0] << ", " << step[1];
    EXPECT_EQ(CountDifferences(shifted, Snapshot(fresh.GetBuffer(kDV_MatBufferScreen))), 0)
        << step[0] << ", " << step[1];
  }
  // The comparison sees a picture that was not moved: a stale scene differs.
  f.owner.ScrollMatTo(f.owner.m_nScrollX + 60, f.owner.m_nScrollY);
  f.view->SetScroll(f.owner.m_nScrollX, f.owner.m_nScrollY);
  f.view->Redraw(0);
  EXPECT_GT(CountDifferences(shifted, Snapshot(f.view->GetBuffer(kDV_MatBufferScreen))), 100);
}

TEST(MatScrolling, ZoomsAndLongJumpsRenderEverything)
{
  MatFixture f;
  FillPage(f);
  f.view->ZoomAt(1.0, 4, 3);
  f.view->OnScroll();
  const int64_t before = f.view->GetScrollShiftCount();
  // A jump wider than the client area.
  f.owner.ScrollMatTo(f.owner.m_nScrollX + 900, f.owner.m_nScrollY);
  f.view->OnScroll();
  EXPECT_EQ(f.view->GetScrollShiftCount(), before);
  // A zoom makes new buffers.
  f.view->ZoomAt(1.25, 4, 3);
  f.view->OnScroll();
  EXPECT_EQ(f.view->GetScrollShiftCount(), before);
  // The next small step moves pixels again.
  f.owner.ScrollMatTo(f.owner.m_nScrollX + 10, f.owner.m_nScrollY);
  f.view->OnScroll();
  EXPECT_EQ(f.view->GetScrollShiftCount(), before + 1);
}

TEST(MatScrolling, ScrollEventsRenderOnceAtTheNextPaint)
{
  MatFixture f;
  FillPage(f);
  // Laid out as a paint would (the paint lays out a project it has not shown yet).
  f.view->FitDocument();
  const int64_t before = f.view->GetScrollShiftCount();
  const int redraws = f.peer.m_nRedraws;
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  f.view->OnMatScrolled(sx + 10, sy + 4);
  f.view->OnMatScrolled(sx + 30, sy + 9);
  // The position counts at once; nothing is rendered yet.
  int64_t x = 0, y = 0;
  f.view->GetScroll(x, y);
  EXPECT_EQ(x, sx + 30);
  EXPECT_EQ(y, sy + 9);
  EXPECT_TRUE(f.view->IsRenderPending());
  EXPECT_EQ(f.view->GetScrollShiftCount(), before);
  EXPECT_EQ(f.peer.m_nRedraws, redraws + 2);
  // The paint renders once and copies the whole client area.
  const DV_MATPAINTCOPY copy = f.view->OnPaint(DV_RECT{x + 10, y + 10, x + 20, y + 20});
  EXPECT_FALSE(f.view->IsRenderPending());
  EXPECT_EQ(f.view->GetScrollShiftCount(), before + 1);
  EXPECT_EQ(copy.width, f.peer.m_nWidth);
  EXPECT_EQ(copy.height, f.peer.m_nHeight);
  // No second paint was asked for by the render inside the paint.
  EXPECT_EQ(f.peer.m_nRedraws, redraws + 2);
  const std::vector<uint32_t> shown = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
  f.view->Redraw(1);
  EXPECT_EQ(CountDifferences(shown, Snapshot(f.view->GetBuffer(kDV_MatBufferScreen))), 0);
}

TEST(MatScrolling, ARedrawBeforeThePaintRendersTheMatAtTheNewPosition)
{
  MatFixture f;
  FillPage(f);
  f.view->FitDocument();
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  f.view->OnMatScrolled(sx + 50, sy + 20);
  // A change of the design redraws before the paint arrives.
  f.view->Redraw(0);
  EXPECT_FALSE(f.view->IsRenderPending());
  const std::vector<uint32_t> redrawn = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
  f.view->Redraw(1);
  EXPECT_EQ(CountDifferences(redrawn, Snapshot(f.view->GetBuffer(kDV_MatBufferScreen))), 0);
}

class ScrollRatioPeer : public FakePeer
{
public:
  explicit ScrollRatioPeer(double ratio) : m_dRatio(ratio) {}
  double GetDevicePixelRatio() override { return m_dRatio; }
  double m_dRatio;
};

// The screen and mat buffers of a second view of the same page, rendered whole at the given
// zoom and scroll position.
void FreshRenderAt(MatFixture& f, double ratio, double zoom, int64_t x, int64_t y, std::vector<uint32_t>& screen,
                   std::vector<uint32_t>& mat)
{
  FakeOwner owner;
  owner.m_pDocument = f.document.get();
  ScrollRatioPeer peer(ratio);
  CDV_VrimControlMat view(&owner);
  view.SetPeer(&peer);
  view.SetMatSize(0, 12, 12);
  view.ZoomAt(zoom, 4, 3);
  owner.ScrollMatTo(x, y);
  view.OnScroll();
  view.Redraw(1);
  screen = Snapshot(view.GetBuffer(kDV_MatBufferScreen));
  mat = Snapshot(view.GetBuffer(kDV_MatBufferMat));
}

// Runs of scrolls in both directions, at zooms whose origin falls between pixels and at two
// device pixels per pixel, leave every pixel as a fresh whole render at the same place makes
// it; so does a change of the page redrawn after such a run.
TEST(MatScrolling, RunsOfScrollsMatchAFreshRenderPixelForPixel)
{
  ScopedSettings saved({"show_grid", "show_mat_cake_circles", "user_grid_hdistance", "user_grid_hsubdivisions"});
  ApplicationSettings().SetBool("show_grid", true);
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  ApplicationSettings().SetDouble("user_grid_hdistance", 1.0);
  ApplicationSettings().SetDouble("user_grid_hsubdivisions", 4);
  const struct {
    double ratio, zoom;
  } cases[] = {{1.0, 0.73}, {1.0, 1.37}, {2.0, 0.61}};
  const int64_t steps[][2] = {{13, 0}, {0, -7}, {-29, 11}, {3, -40}, {-1, -1}, {55, 22}, {-300, 0}};
  for (const auto& c : cases) {
    MatFixture f;
    ScrollRatioPeer peer(c.ratio);
    f.view->SetPeer(&peer);
    FillPage(f);
    CDV_VrimPage* page = f.document->GetCurrentPage();
    page->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.push_back(new CDV_VrimGuideline());
    page->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.back()->m_dY = 2.5;
    f.view->ZoomAt(c.zoom, 4, 3);
    f.owner.ScrollMatTo(f.owner.m_nScrollX + 200, f.owner.m_nScrollY + 150);
    f.view->OnScroll();
    std::vector<uint32_t> freshScreen, freshMat;
    for (const auto& step : steps) {
      const int64_t before = f.view->GetScrollShiftCount();
      f.owner.ScrollMatTo(f.owner.m_nScrollX + step[0], f.owner.m_nScrollY + step[1]);
      f.view->OnScroll();
      ASSERT_EQ(f.view->GetScrollShiftCount(), before + 1) << c.zoom << ": " << step[0] << ", " << step[1];
      FreshRenderAt(f, c.ratio, c.zoom, f.owner.m_nScrollX, f.owner.m_nScrollY, freshScreen, freshMat);
      ASSERT_EQ(static_cast<int64_t>(freshScreen.size()), 800 * 600 * static_cast<int64_t>(c.ratio * c.ratio));
      EXPECT_EQ(CountDifferences(Snapshot(f.view->GetBuffer(kDV_MatBufferScreen)), freshScreen), 0)
          << c.zoom << ": " << step[0] << ", " << step[1];
    }
    EXPECT_EQ(CountDifferences(Snapshot(f.view->GetBuffer(kDV_MatBufferMat)), freshMat), 0) << c.zoom;
    // A change after more scrolls renders only its areas over the mat at the new place.
    f.owner.ScrollMatTo(f.owner.m_nScrollX - 17, f.owner.m_nScrollY + 9);
    f.view->OnScroll();
    f.owner.ScrollMatTo(f.owner.m_nScrollX + 4, f.owner.m_nScrollY - 30);
    f.view->OnScroll();
    CDV_VrimObject* first = page->GetRoot()->GetChild(0);
    double x = 0, y = 0;
    first->GetPosition(&x, &y);
    first->SetPosition(x + 0.3, y + 0.2);
    const int64_t partials = f.view->GetScenePartialCount();
    f.view->Redraw(0);
    EXPECT_EQ(f.view->GetScenePartialCount(), partials + 1) << c.zoom;
    const std::vector<uint32_t> partial = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
    FreshRenderAt(f, c.ratio, c.zoom, f.owner.m_nScrollX, f.owner.m_nScrollY, freshScreen, freshMat);
    EXPECT_EQ(CountDifferences(partial, freshScreen), 0) << c.zoom;
    f.view->SetPeer(&f.peer);
  }
}

// The view at zoom 1, scrolled by `by` pixels both ways from where the zoom put it.
void ScrollAtZoomOne(MatFixture& f, int64_t by)
{
  f.view->ZoomAt(1.0, 4, 3);
  f.owner.ScrollMatTo(f.owner.m_nScrollX + by, f.owner.m_nScrollY + by);
  f.view->OnScroll();
}

// A shape with a wide outline whose path's left edge lies at client pixel (x, y) of the view as
// it is scrolled now (zoom 1), 40 x 30 pixels.
CDV_VrimObjectShape* WideOutlineAt(MatFixture& f, int64_t x, int64_t y, double width, int32_t join, uint32_t rgb)
{
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  CDV_VrimObjectShape* shape = vrimtest::NewRectShape(static_cast<double>(x + sx - f.view->GetOriginX()),
                                                      static_cast<double>(y + sy - f.view->GetOriginY()), 40, 30);
  shape->m_dStrokeWidth = width;
  shape->m_nStrokeJoin = join;
  shape->m_dStrokeMiter = 4;
  CDV_Color colour;
  colour.SetFromRgbValue(rgb);
  shape->SetStrokeColor(colour);
  f.document->GetCurrentPage()->GetRoot()->AddChild(shape);
  return shape;
}

// A page of outlines far wider than the view's margin for culling, around the view and inside
// it: runs of scrolls both ways show every pixel as a fresh render does, though the strips draw
// only the objects whose paint can reach them, and the index they find them by is made once for
// the run.
TEST(MatScrolling, WideOutlinesReachIntoTheStripsAsInAFreshRender)
{
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  MatFixture f;
  ScrollAtZoomOne(f, 300);
  // Reaching 1 to 600 pixels beyond the path. Mitred, but for the 150-pixel ones: cairo draws
  // round and bevel joins of wider outlines slightly differently when they are moved.
  const double widths[] = {2, 150, 300, 200};
  int n = 0;
  for (int64_t y = -520; y < 1100; y += 170)
    for (int64_t x = -560; x < 1350; x += 190, ++n)
      WideOutlineAt(f, x + (n % 3) * 23, y, widths[n % 4], n % 4 == 1 ? n % 3 : 0,
                    0x102030u * static_cast<uint32_t>(n % 7 + 1));
  // The one the old margin missed: its path ends 70 pixels left of the strip of the first step,
  // its round outline reaches 75 pixels beyond it.
  WideOutlineAt(f, 800 - 13 - 70 - 40, 250, 150, 1, 0x0000FFu);
  f.view->Redraw(0);
  const int64_t builds = f.view->GetStripIndexBuildCount();
  const int64_t steps[][2] = {{13, 0}, {0, 11}, {-29, 0}, {0, -40}, {37, 41}, {-1, -1}, {-250, 0}, {0, 230}};
  std::vector<uint32_t> freshScreen, freshMat;
  for (const auto& step : steps) {
    const int64_t before = f.view->GetScrollShiftCount();
    f.owner.ScrollMatTo(f.owner.m_nScrollX + step[0], f.owner.m_nScrollY + step[1]);
    f.view->OnScroll();
    ASSERT_EQ(f.view->GetScrollShiftCount(), before + 1) << step[0] << ", " << step[1];
    FreshRenderAt(f, 1.0, 1.0, f.owner.m_nScrollX, f.owner.m_nScrollY, freshScreen, freshMat);
    EXPECT_EQ(CountDifferences(Snapshot(f.view->GetBuffer(kDV_MatBufferScreen)), freshScreen), 0)
        << step[0] << ", " << step[1];
  }
  EXPECT_EQ(f.view->GetStripIndexBuildCount(), builds + 1);
  // A redraw drops it; the next scroll makes it again.
  f.view->Redraw(0);
  f.owner.ScrollMatTo(f.owner.m_nScrollX + 5, f.owner.m_nScrollY);
  f.view->OnScroll();
  EXPECT_EQ(f.view->GetStripIndexBuildCount(), builds + 2);
}

// An object outside the view whose outline was widened (a change the redraw keeps the scene
// for, as nothing of it was shown) reaches into the strip of a later scroll with its new width.
TEST(MatScrolling, AnOutlineWidenedOutsideTheViewReachesLaterStrips)
{
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  MatFixture f;
  ScrollAtZoomOne(f, 200);
  // 300 pixels right of the view: beyond the reach of its outline, before and after it widens.
  CDV_VrimObjectShape* far = WideOutlineAt(f, 1100, 200, 2, 1, 0x00A000u);
  f.view->Redraw(0);
  f.owner.ScrollMatTo(f.owner.m_nScrollX + 1, f.owner.m_nScrollY);
  f.view->OnScroll();
  far->m_dStrokeWidth = 300;  // reaches 150 pixels
  const int64_t reuses = f.view->GetSceneReuseCount();
  f.view->Redraw(0);
  ASSERT_EQ(f.view->GetSceneReuseCount(), reuses + 1);
  // Its path comes to 900, beyond the strip (601 to 800) and the margin, its outline from 750.
  f.owner.ScrollMatTo(f.owner.m_nScrollX + 199, f.owner.m_nScrollY);
  f.view->OnScroll();
  std::vector<uint32_t> freshScreen, freshMat;
  FreshRenderAt(f, 1.0, 1.0, f.owner.m_nScrollX, f.owner.m_nScrollY, freshScreen, freshMat);
  const std::vector<uint32_t> scrolled = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
  EXPECT_EQ(CountDifferences(scrolled, freshScreen), 0);
  // The outline is there: green inside the strip.
  EXPECT_EQ(scrolled[static_cast<size_t>(215 * 800 + 780)] & 0xFFFFFFu, 0x00A000u);
}


// ------------------------------------------------------------------ zoom steps

// A view at zoom 1 with a rendered scene and no render waiting.
void RenderedAtZoomOne(MatFixture& f)
{
  FillPage(f);
  // Laid out as a paint would (the paint lays out a project it has not shown yet).
  f.view->FitDocument();
  f.view->ZoomAt(1.0, 4, 3);
  f.view->OnScroll();
  ASSERT_TRUE(f.view->IsSceneCached());
  ASSERT_FALSE(f.view->IsRenderPending());
}

TEST(MatZoomSteps, AZoomStepShowsTheLastSceneScaledAtOnce)
{
  MatFixture f;
  RenderedAtZoomOne(f);
  const std::vector<uint32_t> oldScene = Snapshot(f.view->GetBuffer(kDV_MatBufferScene));
  const int64_t width = f.view->GetBuffer(kDV_MatBufferScene).GetWidth();
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  const int64_t oldX = f.view->GetOriginX() - sx, oldY = f.view->GetOriginY() - sy;
  const int redraws = f.peer.m_nRedraws;
  f.view->ZoomAt(2.0, 4, 3);
  EXPECT_TRUE(f.view->IsZoomFrameShown());
  EXPECT_TRUE(f.view->IsRenderPending());
  EXPECT_GT(f.peer.m_nRedraws, redraws);
  f.view->GetScroll(sx, sy);
  const int64_t newX = f.view->GetOriginX() - sx, newY = f.view->GetOriginY() - sy;
  // Each screen pixel below and right of the rulers shows the old scene's pixel whose centre
  // it covers at twice the size.
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  int64_t checked = 0, mismatches = 0;
  std::vector<uint32_t> colours;
  for (int64_t y = 30; y < 590; y += 7)
    for (int64_t x = 30; x < 790; x += 7) {
      const double u = (x + 0.5 - newX) / 2.0 + oldX, v = (y + 0.5 - newY) / 2.0 + oldY;
      if (u < 0 || v < 0 || u >= 800 || v >= 600)
        continue;
      const uint32_t expected = oldScene[static_cast<size_t>(std::floor(v)) * width + static_cast<size_t>(std::floor(u))];
      ++checked;
      mismatches += Pixel(screen, x, y) != expected ? 1 : 0;
      if (std::find(colours.begin(), colours.end(), expected) == colours.end())
        colours.push_back(expected);
    }
  EXPECT_GT(checked, 2000);
  EXPECT_GE(colours.size(), 2u);
  EXPECT_EQ(mismatches, 0);
}

TEST(MatZoomSteps, ThePaintAfterTheScaledPictureRendersTheNewZoomExactly)
{
  // Zooms out, in, and in again: the settled pixels are those of a full render.
  for (double zoom : {0.5, 1.5, 3.0}) {
    MatFixture f;
    RenderedAtZoomOne(f);
    f.view->ZoomAt(zoom, 4, 3);
    int64_t x = 0, y = 0;
    f.view->GetScroll(x, y);
    const std::vector<uint32_t> scaled = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
    // The first paint presents the scaled picture over the whole client area and asks for
    // the next one.
    const int redraws = f.peer.m_nRedraws;
    const DV_MATPAINTCOPY first = f.view->OnPaint(DV_RECT{x + 10, y + 10, x + 20, y + 20});
    EXPECT_EQ(first.width, 800) << zoom;
    EXPECT_EQ(first.height, 600) << zoom;
    EXPECT_EQ(f.peer.m_nRedraws, redraws + 1) << zoom;
    EXPECT_TRUE(f.view->IsRenderPending()) << zoom;
    EXPECT_FALSE(f.view->IsZoomFrameShown()) << zoom;
    EXPECT_EQ(CountDifferences(scaled, Snapshot(f.view->GetBuffer(kDV_MatBufferScreen))), 0) << zoom;
    // The second renders.
    f.view->OnPaint(DV_RECT{x + 10, y + 10, x + 20, y + 20});
    EXPECT_FALSE(f.view->IsRenderPending()) << zoom;
    const std::vector<uint32_t> settled = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
    EXPECT_GT(CountDifferences(scaled, settled), 1000) << zoom;
    f.view->Redraw(1);
    EXPECT_EQ(CountDifferences(settled, Snapshot(f.view->GetBuffer(kDV_MatBufferScreen))), 0) << zoom;
  }
}

TEST(MatZoomSteps, ARedrawBeforeThePaintRendersTheMatAtTheNewZoom)
{
  MatFixture f;
  RenderedAtZoomOne(f);
  f.view->ZoomAt(1.5, 4, 3);
  // A change of the design redraws the scene before the paint arrives.
  f.view->Redraw(0);
  EXPECT_FALSE(f.view->IsZoomFrameShown());
  EXPECT_FALSE(f.view->IsRenderPending());
  const std::vector<uint32_t> redrawn = Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
  f.view->Redraw(1);
  EXPECT_EQ(CountDifferences(redrawn, Snapshot(f.view->GetBuffer(kDV_MatBufferScreen))), 0);
}

// ------------------------------------------------------------------ keeping the rendered scene

// A filled page at zoom 1, rendered, without the cake circles (whose edge pixels may round
// differently after a scroll).
void RenderedPage(MatFixture& f)
{
  FillPage(f);
  CDV_VrimPage* page = f.document->GetCurrentPage();
  page->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.push_back(new CDV_VrimGuideline());
  page->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.back()->m_dY = 1.5;
  f.view->ZoomAt(1.0, 4, 3);
  f.view->OnScroll();
  f.view->Redraw(0);
}

std::vector<uint32_t> ScreenPixels(MatFixture& f)
{
  return Snapshot(f.view->GetBuffer(kDV_MatBufferScreen));
}

TEST(MatSceneReuse, ARedrawOfAnUnchangedPageKeepsTheSceneAndShowsAFullRender)
{
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  MatFixture f;
  RenderedPage(f);
  const int64_t reuses = f.view->GetSceneReuseCount();
  f.view->Redraw(0);
  EXPECT_EQ(f.view->GetSceneReuseCount(), reuses + 1);
  const std::vector<uint32_t> kept = ScreenPixels(f);
  // A redraw that renders the mat again renders everything.
  f.view->Redraw(1);
  EXPECT_EQ(f.view->GetSceneReuseCount(), reuses + 1);
  EXPECT_EQ(CountDifferences(kept, ScreenPixels(f)), 0);
  // The selection buffer holds the scene once it is asked for.
  EXPECT_EQ(CountDifferences(Snapshot(f.view->GetBuffer(kDV_MatBufferSelection)),
                             Snapshot(f.view->GetBuffer(kDV_MatBufferScene))), 0);
}

// Each change of the page makes the next redraw render again, and the screen then shows what a
// full render shows, which differs from the picture before the change.
TEST(MatSceneReuse, EveryChangeOfThePageRendersItAgain)
{
  struct Case
  {
    const char* name;
    void (*change)(MatFixture& f, CDV_VrimObject* first);
    bool partial;  // only the changed object's areas are rendered
  };
  const Case cases[] = {
      {"moved", [](MatFixture&, CDV_VrimObject* o) {
         double x = 0, y = 0;
         o->GetPosition(&x, &y);
         o->SetPosition(x + 0.25, y);
       }, true},
      {"fill colour", [](MatFixture&, CDV_VrimObject* o) {
         CDV_Color red;
         red.SetFromRgbValue(0x0000FFu);
         o->SetFillColor(red);
       }, true},
      {"stroke width", [](MatFixture&, CDV_VrimObject* o) { o->m_dStrokeWidth = 9; }, true},
      {"thick mitred outline moved", [](MatFixture& f, CDV_VrimObject* o) {
         // Wide outlines are drawn at the first render too, then the object moves.
         o->m_dStrokeWidth = 24;
         o->m_dStrokeMiter = 4;
         f.view->Redraw(0);
         double x = 0, y = 0;
         o->GetPosition(&x, &y);
         o->SetPosition(x - 0.5, y + 0.3);
       }, true},
      {"no outline", [](MatFixture&, CDV_VrimObject* o) { o->m_nStrokeType = 0; }, true},
      {"node moved inside the bounds", [](MatFixture&, CDV_VrimObject* o) {
         o->GetOwnPathList().m_vecSubpaths[0]->m_vecPoints[1]->m_dY += 20;
       }, true},
      {"hidden", [](MatFixture&, CDV_VrimObject* o) { o->SetVisible(false); }, true},
      {"under an overlapping object", [](MatFixture& f, CDV_VrimObject* o) {
         // A second object over the first, rendered; then the first changes beneath it.
         double x = 0, y = 0;
         o->GetPosition(&x, &y);
         CDV_VrimObject* over = vrimtest::NewRect(x + 0.5, y + 0.2, 1.0, 0.6);
         CDV_Color green;
         green.SetFromRgbValue(0x00C000u);
         over->SetFillColor(green);
         over->m_dStrokeWidth = 6;
         f.document->GetCurrentPage()->GetRoot()->AddChild(over);
         f.view->Redraw(0);
         CDV_Color red;
         red.SetFromRgbValue(0x0000FFu);
         o->SetFillColor(red);
       }, true},
      {"removed", [](MatFixture& f, CDV_VrimObject* o) {
         f.document->GetCurrentPage()->GetRoot()->RemoveChild(o, true, nullptr);
       }, true},
      {"added", [](MatFixture& f, CDV_VrimObject*) {
         f.document->GetCurrentPage()->GetRoot()->AddChild(vrimtest::NewRect(1.1, 1.2, 1.5, 0.75));
       }, true},
      {"brought to the front over another", [](MatFixture& f, CDV_VrimObject* o) {
         // A second object over the first, rendered; then the first goes on top of it.
         double x = 0, y = 0;
         o->GetPosition(&x, &y);
         CDV_VrimObject* over = vrimtest::NewRect(x + 0.5, y + 0.2, 1.0, 0.6);
         CDV_Color green;
         green.SetFromRgbValue(0x00C000u);
         over->SetFillColor(green);
         CDV_VrimObject* root = f.document->GetCurrentPage()->GetRoot();
         root->AddChild(over);
         f.view->Redraw(0);
         root->RemoveChild(o, false, nullptr);
         root->AddChild(o);
       }, true},
      {"added and another removed", [](MatFixture& f, CDV_VrimObject* o) {
         CDV_VrimObject* root = f.document->GetCurrentPage()->GetRoot();
         root->RemoveChild(root->GetChild(3), true, nullptr);
         root->AddChild(vrimtest::NewRect(1.1, 1.2, 1.5, 0.75));
         double x = 0, y = 0;
         o->GetPosition(&x, &y);
         o->SetPosition(x + 0.25, y);
       }, true},
      {"outlines only", [](MatFixture&, CDV_VrimObject*) { ApplicationSettings().SetBool("outlines_only", true); }, false},
      {"guideline moved", [](MatFixture& f, CDV_VrimObject*) {
         f.document->GetCurrentPage()->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.back()->m_dY = 2.75;
       }, false},
  };
  for (const Case& c : cases) {
    ScopedSettings saved({"show_mat_cake_circles", "outlines_only"});
    ApplicationSettings().SetBool("show_mat_cake_circles", false);
    ApplicationSettings().SetBool("outlines_only", false);
    MatFixture f;
    RenderedPage(f);
    const std::vector<uint32_t> before = ScreenPixels(f);
    c.change(f, f.document->GetCurrentPage()->GetRoot()->GetChild(0));
    const int64_t reuses = f.view->GetSceneReuseCount();
    const int64_t partials = f.view->GetScenePartialCount();
    f.view->Redraw(0);
    EXPECT_EQ(f.view->GetSceneReuseCount(), reuses) << c.name;
    EXPECT_EQ(f.view->GetScenePartialCount(), partials + (c.partial ? 1 : 0)) << c.name;
    const std::vector<uint32_t> after = ScreenPixels(f);
    f.view->Redraw(1);
    const std::vector<uint32_t> full = ScreenPixels(f);
    EXPECT_EQ(CountDifferences(after, full), 0) << c.name;
    EXPECT_GT(CountDifferences(before, full), 20) << c.name;
  }
}

TEST(MatSceneReuse, ASelectionChangeKeepsTheSceneAndMovesTheFrame)
{
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  MatFixture f;
  RenderedPage(f);
  const std::vector<uint32_t> before = ScreenPixels(f);
  CDV_VrimPage* page = f.document->GetCurrentPage();
  page->GetSelection()->DeselectAll();
  page->GetSelection()->AddObject(page->GetRoot()->GetChild(0), false, true);
  const int64_t reuses = f.view->GetSceneReuseCount();
  f.view->Redraw(0);
  EXPECT_EQ(f.view->GetSceneReuseCount(), reuses + 1);
  const std::vector<uint32_t> after = ScreenPixels(f);
  f.view->Redraw(1);
  EXPECT_EQ(CountDifferences(after, ScreenPixels(f)), 0);
  EXPECT_GT(CountDifferences(before, after), 20);
}

// A scroll moves the kept scene; the redraw after it shows a full render, also when the page
// changed between the render and the scroll.
TEST(MatSceneReuse, ARedrawAfterAScrollShowsAFullRender)
{
  for (bool changed : {false, true}) {
    ScopedSettings saved({"show_mat_cake_circles"});
    ApplicationSettings().SetBool("show_mat_cake_circles", false);
    MatFixture f;
    RenderedPage(f);
    if (changed) {
      CDV_VrimObject* first = f.document->GetCurrentPage()->GetRoot()->GetChild(0);
      double x = 0, y = 0;
      first->GetPosition(&x, &y);
      first->SetPosition(x + 0.5, y + 0.25);
    }
    const int64_t shifts = f.view->GetScrollShiftCount();
    f.owner.ScrollMatTo(f.owner.m_nScrollX + 37, f.owner.m_nScrollY + 23);
    f.view->OnScroll();
    ASSERT_EQ(f.view->GetScrollShiftCount(), shifts + 1);
    f.view->Redraw(0);
    const std::vector<uint32_t> redrawn = ScreenPixels(f);
    f.view->Redraw(1);
    EXPECT_EQ(CountDifferences(redrawn, ScreenPixels(f)), 0) << changed;
  }
}

// An unchanged object whose wide outline reaches into the area of a changed one is drawn into
// that area again, although its path lies farther away than the view's culling margin.
TEST(MatSceneReuse, AWideOutlineBesideAChangedObjectIsDrawnAgain)
{
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  MatFixture f;
  CDV_VrimObject* wide = vrimtest::NewRect(2.5, 2.5, 0.5, 0.5);
  wide->m_dStrokeWidth = 200;  // reaches 100 pixels beyond the path at zoom 1
  wide->m_nStrokeJoin = 1;
  CDV_Color blue;
  blue.SetFromRgbValue(0xFF0000u);
  wide->SetStrokeColor(blue);
  // 88 pixels right of the wide one's path.
  CDV_VrimObject* changed = vrimtest::NewRect(3.0 + 88 / 96.0, 2.5, 0.5, 0.5);
  CDV_VrimObject* root = f.document->GetCurrentPage()->GetRoot();
  root->AddChild(wide);
  root->AddChild(changed);
  f.view->ZoomAt(1.0, 3, 3);
  f.view->OnScroll();
  f.view->Redraw(0);
  CDV_Color red;
  red.SetFromRgbValue(0x0000FFu);
  changed->SetFillColor(red);
  const int64_t partials = f.view->GetScenePartialCount();
  f.view->Redraw(0);
  EXPECT_EQ(f.view->GetScenePartialCount(), partials + 1);
  const std::vector<uint32_t> partial = ScreenPixels(f);
  f.view->Redraw(1);
  EXPECT_EQ(CountDifferences(partial, ScreenPixels(f)), 0);
}

class HiDpiPeer : public FakePeer
{
public:
  double GetDevicePixelRatio() override { return 2.0; }
};

TEST(MatSceneReuse, AtTwoDevicePixelsPerPixelTheChangedAreasMatchAFullRender)
{
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  HiDpiPeer hiDpi;
  MatFixture f;
  f.view->SetPeer(&hiDpi);
  RenderedPage(f);
  ASSERT_EQ(f.view->GetBuffer(kDV_MatBufferScreen).GetWidth(), 1600);
  const std::vector<uint32_t> before = ScreenPixels(f);
  CDV_VrimObject* first = f.document->GetCurrentPage()->GetRoot()->GetChild(0);
  double x = 0, y = 0;
  first->GetPosition(&x, &y);
  first->SetPosition(x + 0.13, y - 0.07);
  const int64_t partials = f.view->GetScenePartialCount();
  f.view->Redraw(0);
  EXPECT_EQ(f.view->GetScenePartialCount(), partials + 1);
  const std::vector<uint32_t> partial = ScreenPixels(f);
  f.view->Redraw(1);
  const std::vector<uint32_t> full = ScreenPixels(f);
  EXPECT_EQ(CountDifferences(partial, full), 0);
  EXPECT_GT(CountDifferences(before, full), 20);
  const int64_t reuses = f.view->GetSceneReuseCount();
  f.view->Redraw(0);
  EXPECT_EQ(f.view->GetSceneReuseCount(), reuses + 1);
  EXPECT_EQ(CountDifferences(full, ScreenPixels(f)), 0);
}

// Objects of classes whose drawing the stamp does not follow are drawn at every redraw.
TEST(MatSceneReuse, AnObjectOfAnotherClassIsDrawnAtEveryRedraw)
{
  MatFixture f;
  RenderedPage(f);
  std::vector<uint32_t> log;
  f.document->GetCurrentPage()->GetRoot()->AddChild(new RecordingObject(&log));
  const int64_t reuses = f.view->GetSceneReuseCount();
  f.view->Redraw(0);
  f.view->Redraw(0);
  f.view->Redraw(0);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(f.view->GetSceneReuseCount(), reuses);
}


// ---- whole scenes drawn in bands on several threads

// A zigzag path of 12 nodes (sharp mitred joins) at (x, y), w wide.
CDV_VrimObjectShape* ZigzagShape(double x, double y, double w)
{
  CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = s->GetOwnPathList();
  for (int i = 0; i < 12; ++i) {
    const double px = x + i * w / 11, py = y + (i % 2) * w * 0.3 + (i % 3) * 1.7;
    if (i == 0)
      list.MoveTo(0, px, py);
    else
      list.LineTo(px, py);
  }
  list.EndSubpath(1);
  s->RecomputeBoundsFromPaths();
  return s;
}

// A page of `count` objects over a 12 x 12-inch mat (rectangles, zigzags, groups of two and clip
// groups, in turn, every seventh one selected), with a few outlines wider than a band when
// `wide`.
void FillBandPage(MatFixture& f, int count, bool wide)
{
  CDV_VrimPage* page = f.document->GetCurrentPage();
  CDV_VrimObject* root = page->GetRoot();
  const double step = 12.0 * 96 / 20;
  for (int i = 0; i < count; ++i) {
    const double x = (i % 20) * step + (i % 3) * 0.37, y = (i / 20 % 20) * step + (i % 5) * 0.29;
    CDV_VrimObject* object = nullptr;
    switch (i % 4) {
      case 0: object = vrimtest::NewRectShape(x, y, step * 0.6, step * 0.4); break;
      case 1: object = ZigzagShape(x, y, step * 0.8); break;
      case 2: {
        auto* group = new CDV_VrimObjectGroup();
        group->AddChild(vrimtest::NewRectShape(x, y, step * 0.3, step * 0.3));
        group->AddChild(ZigzagShape(x + step * 0.4, y, step * 0.3));
        group->RecomputeBoundsRecursive(true);
        object = group;
        break;
      }
      default: {
        auto* group = new CDV_VrimObjectGroup();
        group->AddChild(vrimtest::NewRectShape(x, y, step * 0.6, step * 0.6));
        group->AddChild(ZigzagShape(x + step * 0.1, y + step * 0.1, step * 0.5));
        group->SetClip(1);
        group->RecomputeBoundsRecursive(true);
        object = group;
        break;
      }
    }
    object->m_dStrokeWidth = 0.5 + (i % 6) * 0.75;
    CDV_Color colour;
    colour.SetFromRgbValue(0x203040u * static_cast<uint32_t>(i % 5 + 1));
    object->SetFillColor(colour);
    object->m_dFillAlpha = i % 2 ? 1.0 : 0.6;
    root->AddChild(object);
    if (i % 7 == 0)
      page->GetSelection()->AddObject(object, false, true);
  }
  if (wide)
    for (int i = 0; i < 6; ++i) {
      CDV_VrimObjectShape* shape = ZigzagShape(100 + i * 170, 150 + i * 120, 120);
      shape->m_dStrokeWidth = 90 + i * 40;  // at zoom 1, 90 to 290 pixels across; bands are 50
      shape->m_nStrokeJoin = i % 3;
      shape->m_dStrokeMiter = 4;
      shape->m_dStrokeAlpha = 0.7;
      root->AddChild(shape);
    }
}

// The scene as a cold full render leaves it (the guides switched, so that every object is drawn
// again).
std::vector<uint32_t> ColdScene(MatFixture& f)
{
  CDV_VrimPage* page = f.document->GetCurrentPage();
  page->SetShowGuides(!page->m_bShowGuides);
  f.view->Redraw(0);
  return Snapshot(f.view->GetBuffer(kDV_MatBufferScene));
}

struct BandCase
{
  double zoom;
  bool wide;
};

class MatBands : public ::testing::TestWithParam<BandCase>
{
};

// The scene drawn in bands by four threads is the scene one thread draws, pixel for pixel.
TEST_P(MatBands, BandedSceneEqualsTheOneThreadScene)
{
  if (CDV_ThreadPool::HardwareThreads(kDV_MatBandMaxWorkers) < 2)
    GTEST_SKIP() << "one core: nothing is drawn in bands";
  const BandCase c = GetParam();
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  MatFixture f;
  f.view->SetSceneBandWorkers(1);
  f.view->ZoomAt(c.zoom, 4, 3);
  f.view->OnScroll();
  const std::vector<uint32_t> empty = ColdScene(f);
  FillBandPage(f, 400, c.wide);
  const std::vector<uint32_t> single = ColdScene(f);
  ASSERT_EQ(f.view->GetBandedRenderCount(), 0);
  f.view->SetSceneBandWorkers(4, 0);
  const std::vector<uint32_t> banded = ColdScene(f);
  ASSERT_EQ(f.view->GetBandedRenderCount(), 1);
  EXPECT_EQ(CountDifferences(single, banded), 0);
  // The page covers much of the view: the scene is not the bare mat.
  EXPECT_GT(CountDifferences(empty, single), 20000);
}

INSTANTIATE_TEST_SUITE_P(Zooms, MatBands,
                         ::testing::Values(BandCase{0.5, false}, BandCase{1, false}, BandCase{4, false},
                                           BandCase{1, true}, BandCase{4, true}));

// Small pages, and pages with objects whose drawing writes into them, stay on one thread.
TEST(MatBandsOneThread, FewObjectsOrObjectsNotOnlyReadStayOnOneThread)
{
  if (CDV_ThreadPool::HardwareThreads(kDV_MatBandMaxWorkers) < 2)
    GTEST_SKIP() << "one core: nothing is drawn in bands";
  MatFixture f;
  f.view->SetSceneBandWorkers(4);
  FillBandPage(f, static_cast<int>(kDV_MatBandMinObjects) - 1, false);
  // The whole mat in view: every object is drawn.
  f.view->ZoomAt(0.25, 4, 3);
  f.view->OnScroll();
  ColdScene(f);
  EXPECT_EQ(f.view->GetBandedRenderCount(), 0);
  // One more object: at the limit.
  f.document->GetCurrentPage()->GetRoot()->AddChild(vrimtest::NewRectShape(10, 10, 20, 20));
  ColdScene(f);
  EXPECT_EQ(f.view->GetBandedRenderCount(), 1);
  // A pattern fill is set to its place while it is drawn: one thread.
  f.document->GetCurrentPage()->GetRoot()->GetChild(0)->m_nFillType = 2;
  ColdScene(f);
  EXPECT_EQ(f.view->GetBandedRenderCount(), 1);
  f.document->GetCurrentPage()->GetRoot()->GetChild(0)->m_nFillType = 1;
  ColdScene(f);
  EXPECT_EQ(f.view->GetBandedRenderCount(), 2);
  // One thread asked for.
  f.view->SetSceneBandWorkers(1);
  ColdScene(f);
  EXPECT_EQ(f.view->GetBandedRenderCount(), 2);
  EXPECT_EQ(f.view->GetSceneBandWorkers(), 1);
}

// On a page drawn in bands, the redraws that touch little stay on one thread: one object moved
// (its areas alone, the pixels of a full render), an unchanged page (the scene kept) and scroll
// steps (the strips that come into view); full renders of the page are drawn in bands.
TEST(MatBandsOneThread, SmallRedrawsOfABigPageStayOnOneThread)
{
  if (CDV_ThreadPool::HardwareThreads(kDV_MatBandMaxWorkers) < 2)
    GTEST_SKIP() << "one core: nothing is drawn in bands";
  ScopedSettings saved({"show_mat_cake_circles"});
  ApplicationSettings().SetBool("show_mat_cake_circles", false);
  MatFixture f;
  // No lower limit of objects: what keeps these on one thread is the kind of redraw.
  f.view->SetSceneBandWorkers(4, 0);
  FillBandPage(f, 400, false);
  f.view->ZoomAt(1, 4, 3);
  f.view->OnScroll();
  const int64_t banded = f.view->GetBandedRenderCount() + 1;
  ColdScene(f);
  ASSERT_EQ(f.view->GetBandedRenderCount(), banded);
  // One object moved.
  CDV_VrimObject* moved = f.document->GetCurrentPage()->GetRoot()->GetChild(21);
  double x = 0, y = 0;
  moved->GetPosition(&x, &y);
  moved->SetPosition(x + 0.3, y + 0.1);
  const int64_t partials = f.view->GetScenePartialCount();
  f.view->Redraw(0);
  EXPECT_EQ(f.view->GetScenePartialCount(), partials + 1);
  EXPECT_EQ(f.view->GetBandedRenderCount(), banded);
  const std::vector<uint32_t> partial = Snapshot(f.view->GetBuffer(kDV_MatBufferScene));
  f.view->Redraw(1);
  EXPECT_EQ(f.view->GetBandedRenderCount(), banded + 1);
  EXPECT_EQ(CountDifferences(partial, Snapshot(f.view->GetBuffer(kDV_MatBufferScene))), 0);
  // The unchanged page.
  const int64_t reuses = f.view->GetSceneReuseCount();
  f.view->Redraw(0);
  EXPECT_EQ(f.view->GetSceneReuseCount(), reuses + 1);
  EXPECT_EQ(f.view->GetBandedRenderCount(), banded + 1);
  // Scroll steps.
  for (const int64_t step : {37, 90}) {
    const int64_t shifts = f.view->GetScrollShiftCount();
    f.owner.ScrollMatTo(f.owner.m_nScrollX + step, f.owner.m_nScrollY + step / 2);
    f.view->OnScroll();
    EXPECT_EQ(f.view->GetScrollShiftCount(), shifts + 1) << step;
    EXPECT_EQ(f.view->GetBandedRenderCount(), banded + 1) << step;
  }
  // A cold redraw of the page where it now is: in bands again.
  f.view->Redraw(1);
  EXPECT_EQ(f.view->GetBandedRenderCount(), banded + 2);
}

}  // namespace mat_drawing_test

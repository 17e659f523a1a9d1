// The mat, grid, cake circles, border ticks and numbers, guidelines and rulers of the mat view.
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimMatBrands.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatHooks.h"
#include "workspace/mat/CDV_VrimMatText.h"

namespace {

// #RRGGBB into the drawing context's packing (red in the low byte).
constexpr uint32_t Rgb(uint32_t rrggbb)
{
  return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

// The size of the ruler numbers (client pixels).
constexpr double kRulerFontSize = 8;
// The least white space between two ruler numbers (pixels).
constexpr double kRulerLabelGap = 6;

int64_t RenderTrunc(double value)
{
  return static_cast<int64_t>(value);
}

bool RenderPrefBool(const char* key)
{
  return ApplicationSettings().GetBool(key);
}

const SDV_BrandMat kDefaultMat{"", 0xC3DAEA, 0x72A2C5, 0xC3DAEA, 0x72A2C5, 0xC3DAEA, 0x72A2C5, 0x72A2C5,
                               kMarksInchArrowOrigin, 0x72A2C5};

// Brand codes that draw a mat of their own.
const std::map<int32_t, SDV_BrandMat>& OwnMats()
{
  // clang-format off
  static const std::map<int32_t, SDV_BrandMat> mats = {
      {18, {"Duvuvi", 0x7AC1F8, 0x000000, 0xE6E6E6, 0xB4B4B4, 0x000000, 0x000000, 0x000000, kMarksInchArrowRightCorner, 0x000000}},
      {19, {"CraftROBO", 0xC3DAEA, 0xB4B4B4, 0xE6E6E6, 0xB4B4B4, 0x787878, 0xB4B4B4, 0xB4B4B4, kMarksBlockArrow, 0xB4B4B4}},
      {55, {"TESSUN", 0xBFD3DD, 0xB4B4B4, 0xE6E6E6, 0xB4B4B4, 0xE6E6E6, 0xB4B4B4, 0xB4B4B4, kMarksInchArrowOrigin, 0xB4B4B4}},
      {65, {"MyDigiDi", 0xF0F0F0, 0xB4B4B4, 0xE6E6E6, 0xB4B4B4, 0xE6E6E6, 0xB4B4B4, 0xB4B4B4, kMarksInchArrowOrigin, 0xB4B4B4}},
  };
  // clang-format on
  return mats;
}

const std::map<int32_t, const char*>& Labels()
{
  // clang-format off
  static const std::map<int32_t, const char*> labels = {
      {2, "ANAgraph Express"}, {3, "APD"}, {4, "ArtSign"}, {5, "Arthur"}, {6, "ASC365"},
      {7, "Irvani"}, {8, "BDF"}, {10, "Blacksail"}, {11, "Bridge"}, {13, "Calortrans"},
      {16, "CutOK"}, {21, "CUYI"}, {22, "DGI"}, {23, "Dika"}, {24, "Dragon"},
      {25, "Vrim"}, {28, "FlyCut"}, {29, "Focusbinding"}, {31, "Galaxy"},
      {34, "Graphtec/CraftROBO"}, {40, "Gerber"}, {41, "Gercutter"}, {42, "Goldcut"}, {43, "Gota de Tinta"},
      {46, "HighLight"}, {48, "Ioline"}, {49, "Janome"}, {50, "Jinka"},
      {51, "KASA"}, {53, "KingCut"}, {56, "LIYU"}, {58, "Marsh"}, {60, "MOMO"},
      {61, "Moriah"}, {62, "MUSE"}, {69, "Creation PCut"},
      {70, "PixMax"}, {71, "Polaris"}, {72, "Strandel"}, {73, "VexelCut"}, {74, ""},
      {76, "Rabbit"}, {77, "Ramtin"}, {78, "Morvik"}, {79, "Refine"}, {80, "Rheinstern"}, {81, "ROHS"},
      {84, "Secabo"}, {85, "SignKey"}, {86, "SignMax"}, {87, "SignWarehouse"},
      {97, "SSK"}, {98, "STM Robotics"}, {101, "UKCutter"},
      {105, "VicSign"}, {106, "VinylExpress"}, {107, "VinylExpress Panther"}, {108, "VinylExpress Rogue"},
      {109, "Vinyl Systems"},
  };
  // clang-format on
  return labels;
}

// The mats brand folders registered: a mat of its own, or a label on the grey mat.
// Text centred in the box with its baseline on the box's bottom edge.
void CentredText(CDV_DrawContext& context, const char* text, double size, double left, double right, double baseline)
{
  MatText::Draw(context, text, size, left, right, baseline, 1);
}

void Line(CDV_DrawContext& context, double x1, double y1, double x2, double y2)
{
  context.MoveTo(x1, y1);
  context.LineTo(x2, y2);
}

void Triangle(CDV_DrawContext& context, double x1, double y1, double x2, double y2, double x3, double y3)
{
  context.MoveTo(x1, y1);
  context.LineTo(x2, y2);
  context.LineTo(x3, y3);
  context.ClosePath();
  context.Fill(0);
}

// A circle as a closed polygon whose sides are at most two pixels long, so that it rasterises
// the same wherever the view scrolls it (curves are flattened against the visible area).
void CakeCircle(CDV_DrawContext& context, double cx, double cy, double radius)
{
  if (!(radius > 0))
    return;
  const int64_t sides = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(2 * M_PI * radius / 2)), 16, 20000);
  for (int64_t i = 0; i < sides; ++i) {
    const double angle = 2 * M_PI * static_cast<double>(i) / static_cast<double>(sides);
    const double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
    if (i == 0)
      context.MoveTo(x, y);
    else
      context.LineTo(x, y);
  }
  context.ClosePath();
}

// ------------------------------------------------------------------ feed arrows and corner marks

// Where the marks of a brand mat go: the outer rectangle C, the grid rectangle G and the cutting
// area (content pixels), the zoom and the mat's lie.
struct SDV_MatMarkFrame
{
  DV_RECT C, G, cut;
  double z = 1;
  bool horizontal = false;
  double Width() const { return static_cast<double>(C.right - C.left); }
  double Height() const { return static_cast<double>(C.bottom - C.top); }
};

// A filled triangle `width` wide and `depth` deep pointing out of the mat, its base centred on
// `centre` (x of a vertical mat, y of a horizontal one) and lying on `base` (y, or x).
void FeedArrow(CDV_DrawContext& context, const SDV_MatMarkFrame& f, double centre, double base, double width, double depth)
{
  if (!f.horizontal)
    Triangle(context, centre - width / 2, base, centre + width / 2, base, centre, base - depth);
  else
    Triangle(context, base, centre + width / 2, base, centre - width / 2, base - depth, centre);
}

// The base line of the inch arrow.
double InchArrowBase(const SDV_MatMarkFrame& f)
{
  return !f.horizontal ? f.C.top + 20 * f.z + 4 * f.z : f.C.left + 20 * f.z + 8 * f.z;
}

// The centre of the mat across the feed direction.
double MatCentre(const SDV_MatMarkFrame& f)
{
  return !f.horizontal ? (f.C.left + f.C.right) / 2.0 : (f.C.top + f.C.bottom) / 2.0;
}

// A right triangle with its right angle at (x, y) and its legs running `legX` and `legY` along
// the axes (negative legs run left or up).
void CornerTriangle(CDV_DrawContext& context, double x, double y, double legX, double legY)
{
  Triangle(context, x, y, x + legX, y, x, y + legY);
}

// Two small arrows at one third and two thirds of the mat, k wide and deep.
void SmallArrows(CDV_DrawContext& context, const SDV_MatMarkFrame& f)
{
  const double k = 16 * f.z;
  const double start = !f.horizontal ? f.C.left : f.C.top;
  const double extent = !f.horizontal ? f.Width() : f.Height();
  for (double part : {1.0 / 3.0, 2.0 / 3.0})
    FeedArrow(context, f, start + extent * part, InchArrowBase(f), k, k);
}

// The block arrow: a head 60 x z wide and k/2 deep on a shaft 30 x z wide and k/2 long, the tip
// pointing out of the mat.
void BlockArrow(CDV_DrawContext& context, const SDV_MatMarkFrame& f)
{
  const double k = 16 * f.z, head = 30 * f.z, shaft = 15 * f.z;
  // Points of an arrow pointing up from the tip at the origin; turned for a horizontal mat.
  const double shape[7][2] = {{0, 0}, {head, k / 2}, {shaft, k / 2}, {shaft, k}, {-shaft, k}, {-shaft, k / 2}, {-head, k / 2}};
  double tx, ty;
  if (!f.horizontal)
    tx = f.C.left + f.Width() / 2 + 10 * f.z, ty = f.C.top + 4.0;
  else
    tx = f.C.left + 6.0, ty = f.C.top + f.Height() / 2 - 10 * f.z;
  for (int i = 0; i < 7; ++i) {
    const double x = !f.horizontal ? tx + shape[i][0] : tx + shape[i][1];
    const double y = !f.horizontal ? ty + shape[i][1] : ty + shape[i][0];
    if (i == 0)
      context.MoveTo(x, y);
    else
      context.LineTo(x, y);
  }
  context.ClosePath();
  context.Fill(0);
}

// The small arrowheads at two grid corners, fixed in pixels: one filled, one outlined, both
// pointing out of the mat.
void CornerArrowheads(CDV_DrawContext& context, const SDV_MatMarkFrame& f)
{
  auto head = [&](double x, double y, double sx, double sy, bool filled) {
    context.MoveTo(x, y);
    context.LineTo(x + 10 * sx, y + 5 * sy);
    context.LineTo(x + 5 * sx, y + 10 * sy);
    context.ClosePath();
    if (filled)
      context.Fill(0);
    else
      context.Stroke(0);
  };
  if (!f.horizontal) {
    head(f.G.left, f.G.top, -1, -1, true);
    head(f.G.right, f.G.top, 1, -1, false);
  } else {
    head(f.G.left, f.G.bottom, -1, 1, true);
    head(f.G.left, f.G.top, -1, -1, false);
  }
}

// Two inch arrows at one third and two thirds of the mat, 40 x z off towards the start.
void TwoInchArrows(CDV_DrawContext& context, const SDV_MatMarkFrame& f)
{
  const double q = kDV_MatPixelsPerInch * f.z, k = 16 * f.z;
  for (double part : {1.0 / 3.0, 2.0 / 3.0}) {
    if (!f.horizontal) {
      const double start = f.C.left + f.Width() * part - 40 * f.z;
      FeedArrow(context, f, start + q / 2, f.C.top + 24 * f.z, q, k);
    } else {
      const double end = f.C.top + f.Height() * part + 40 * f.z;
      FeedArrow(context, f, end - q / 2, f.C.left + 26 * f.z, q, k);
    }
  }
}

}  // namespace

std::string CDV_VrimControlMatUI::GetBrandLabel(int32_t code)
{
  if (const SDV_BrandMat* registered = FindRegisteredBrandMat(code))
    return registered->label ? registered->label : "";
  std::string registeredLabel;
  if (FindRegisteredMatLabel(code, registeredLabel))
    return registeredLabel;
  auto own = OwnMats().find(code);
  if (own != OwnMats().end())
    return own->second.label;
  auto label = Labels().find(code);
  return label != Labels().end() ? label->second : "";
}

std::string CDV_VrimControlMatUI::GetMatLabel(const SDV_BrandMat& mat, const SDV_MatCutterInfo& cutter)
{
  if (mat.labelFromCutter && cutter.hasCutter)
    return std::string(VrimFamilyMatLabel(cutter.family, cutter.subModel));
  return mat.label ? mat.label : "";
}

void CDV_VrimControlMatUI::GetLabelledMatGreys(int64_t darkness, int& levelA, int& levelB)
{
  const int64_t p = std::clamp<int64_t>(100 - std::max<int64_t>(0, darkness), 0, 100);
  levelA = static_cast<int>(p / 100.0 * 255);
  levelB = static_cast<int>((std::max<int64_t>(p, 8) - 8) / 100.0 * 255);
}

// ------------------------------------------------------------------ the mat

CDV_VrimMatStyle::CDV_VrimMatStyle()
{
  m_rcBandA = m_rcBandB = m_rcOuter = m_rcGrid = DV_RECT{0, 0, 0, 0};
}

namespace {

// A style from a row of the brand table, with the mat's decorations.
CDV_VrimMatStyle StyleOf(const SDV_BrandMat& row, const char* label, bool decorations)
{
  CDV_VrimMatStyle style;
  style.m_clrBackground = Rgb(row.background);
  style.m_clrBody = Rgb(row.body);
  style.m_clrCutArea = Rgb(row.cutArea);
  style.m_clrArrow = Rgb(row.arrow);
  style.m_clrGridMinor = Rgb(row.gridMinor);
  style.m_clrGridMajor = Rgb(row.gridMajor);
  style.m_clrTicks = Rgb(row.ticks);
  style.m_clrBrandText = Rgb(row.brandText);
  style.m_clrNumbers = Rgb(row.numbers);
  style.m_strLabel = CDV_String(label ? label : "");
  style.m_nDecorations = decorations ? 1 : 0;
  return style;
}

const char* TextOf(const CDV_String& text)
{
  return text.GetBuffer() ? text.GetBuffer() : "";
}

}  // namespace

void CDV_VrimControlMatUI::DrawMat(CDV_DrawContext& context)
{
  if (&context == m_Buffers[kDV_MatBufferMat].get()) {
    NoteMatLayerRendered();
    if (!m_bStripRender)
      ++m_nMatGeneration;
  }
  if (!GetDocument()) {
    context.FillAll(Rgb(0x1E1E1E));
    DrawRulers();
    return;
  }
  const int32_t code = m_Cutter.brand;
  std::string registeredLabel;
  if (FindRegisteredBrandMat(code))
    DrawTableMat(context, code);
  else if (FindRegisteredMatLabel(code, registeredLabel))
    DrawLabelledMat(context, CDV_String(registeredLabel.c_str()));
  else
  {
    switch (code)
    {
      case 18: DrawMatDuvuvi(context); break;
      case 19: DrawMatCraftRobo(context); break;
      case 33: DrawLabelledMat(context, m_strCutterName); break;
      case 55: DrawMatTessun(context); break;
      case 65: DrawMatMyDigiDi(context); break;
      default:
        if (code == 0 || code == 17 || code == 59 || code > 109 || code < 0)
          DrawDefaultMat(context);
        else
          DrawLabelledMat(context, CDV_String(GetBrandLabel(code).c_str()));
        break;
    }
  }
  if (!m_bOutputPreview && RenderPrefBool("doc_show_print_margins")) {
    context.Save();
    ApplyViewTransform(context);
    DrawPrintMargins(context);
    context.Restore();
  }
}

void CDV_VrimControlMatUI::DrawTableMat(CDV_DrawContext& context, int32_t code)
{
  const SDV_BrandMat* registered = FindRegisteredBrandMat(code);
  const SDV_BrandMat& row = registered ? *registered : OwnMats().at(code);
  const std::string label = GetMatLabel(row, m_Cutter);
  CDV_VrimMatStyle style = StyleOf(row, label.c_str(), !m_bOutputPreview);
  PaintMatBody(style, context, row.bodyRadius, row.textInsetX, row.textInsetY);
  FinishBrandMat(context, style, row.marks, Rgb(row.markColor), code);
}

void CDV_VrimControlMatUI::DrawDefaultMat(CDV_DrawContext& context)
{
  CDV_VrimMatStyle style = StyleOf(kDefaultMat, "", !m_bOutputPreview);
  DrawStyledMat(context, style, kDefaultMat.marks, Rgb(kDefaultMat.markColor), 0);
}

// clang-format off
void CDV_VrimControlMatUI::DrawMatDuvuvi(CDV_DrawContext& context) { DrawTableMat(context, 18); }
void CDV_VrimControlMatUI::DrawMatCraftRobo(CDV_DrawContext& context) { DrawTableMat(context, 19); }
void CDV_VrimControlMatUI::DrawMatTessun(CDV_DrawContext& context) { DrawTableMat(context, 55); }
void CDV_VrimControlMatUI::DrawMatMyDigiDi(CDV_DrawContext& context) { DrawTableMat(context, 65); }
// clang-format on

void CDV_VrimControlMatUI::DrawLabelledMat(CDV_DrawContext& context, const CDV_String& label)
{
  int a = 229, b = 209;
  if (ApplicationSettings().HasKey("dark"))
    GetLabelledMatGreys(ApplicationSettings().GetInt("dark"), a, b);
  const uint32_t greyA = (uint32_t(a) << 16) | (uint32_t(a) << 8) | uint32_t(a);
  const uint32_t greyB = (uint32_t(b) << 16) | (uint32_t(b) << 8) | uint32_t(b);
  const SDV_BrandMat row{"", 0x646464, 0x1E1E1E, greyA, greyB, 0x1E1E1E, 0x1E1E1E, 0x000000, kMarksLabelled, 0x000000};
  CDV_VrimMatStyle style = StyleOf(row, TextOf(label), !m_bOutputPreview);
  DrawStyledMat(context, style, row.marks, Rgb(row.markColor), m_Cutter.brand);
}

void CDV_VrimControlMatUI::DrawStyledMat(CDV_DrawContext& context, CDV_VrimMatStyle& style, int marks, uint32_t markColor,
                                         int32_t code)
{
  PaintMat(style, context);
  FinishBrandMat(context, style, marks, markColor, code);
}

void CDV_VrimControlMatUI::PaintMat(CDV_VrimMatStyle& style, CDV_DrawContext& context)
{
  PaintMatBody(style, context, 10, -1, -1);
}

void CDV_VrimControlMatUI::EnterContentPixels(CDV_DrawContext& context)
{
  context.Save();
  context.Scale(m_dPixelRatio, m_dPixelRatio);
  context.Translate(static_cast<double>(-m_nScrollX), static_cast<double>(-m_nScrollY));
}

void CDV_VrimControlMatUI::PaintMatBody(CDV_VrimMatStyle& style, CDV_DrawContext& context, double radius,
                                        int64_t textInsetX, int64_t textInsetY)
{
  CDV_VrimDocument* document = GetDocument();
  const bool decorations = style.m_nDecorations != 0;
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  const double matW = m_dOrientedMatW;

  // 1. Background, then content pixels.
  context.FillAll(style.m_clrBackground);
  EnterContentPixels(context);

  // 2. Outer rectangle C and the mat body.
  DV_RECT& C = style.m_rcOuter;
  C.left = m_nPasteboardX;
  C.top = m_nPasteboardY;
  C.right = C.left + 2 * m_nInner + 2 * m_nMargin + RenderTrunc(matW * q);
  C.bottom = C.top + 2 * m_nInner + 2 * m_nMargin + RenderTrunc(m_dOrientedMatH * q);
  m_rcOuter = C;
  if (decorations) {
    DV_RECT outer{C.left - 1, C.top - 1, C.right + 1, C.bottom + 1};
    context.FillRoundRect(outer, 0u, radius);
    context.FillRoundRect(C, style.m_clrBody, radius);
  }
  // 3 and 4. The cutting area, in the page's colour when asked.
  CDV_VrimPage* page = GetCurrentPage();
  const CDV_Color* pageColor = RenderPrefBool("use_mat_bg_color") && page ? &page->m_clrPage : nullptr;
  const int64_t band = m_nMargin + m_nInner;
  style.m_rcBandA = DV_RECT{C.left + m_nMargin, C.top + band, C.right - m_nMargin, C.bottom - band};
  style.m_rcBandB = DV_RECT{C.left + band, C.top + m_nMargin, C.right - band, C.bottom - m_nMargin};
  const DV_RECT& A = style.m_rcBandA;
  const DV_RECT& B = style.m_rcBandB;
  if (style.m_nRoundedPanels == 0) {
    const DV_RECT cut{C.left + band, C.top + band, C.right - band, C.bottom - band};
    if (pageColor)
      context.FillRect(cut, *pageColor);
    else
      context.FillRect(cut, style.m_clrCutArea);
  } else {
    if (pageColor)
      style.m_clrCutArea = CDV_Color(*pageColor).ToARGB() & 0xFFFFFFu;
    context.FillRoundRect(A, style.m_clrCutArea, 8);
    context.FillRoundRect(B, style.m_clrCutArea, 8);
  }
  // 5. Brand text in the four corners.
  if (decorations) {
    DV_RECT R{C.left - 1, C.top - 1, C.right + 1, C.bottom + 1};
    if (textInsetX >= 0)
      R = DV_RECT{C.left + textInsetX, C.top + textInsetY, C.right - textInsetX, C.bottom - textInsetY};
    DrawMatBrandText(style.m_strLabel, R, style.m_clrBrandText, context);
  }
  // 6. The grid, the circles and the cuttable area. The output preview shows the mat bare.
  style.m_rcGrid = DV_RECT{B.left, A.top, B.right, A.bottom};
  m_rcGrid = style.m_rcGrid;
  if (!m_bOutputPreview) {
    DrawGrid(style.m_rcGrid, style.m_clrGridMinor, style.m_clrGridMajor, context);
    DrawCakeCircles(style.m_rcGrid, style.m_clrGridMinor, style.m_clrGridMajor, context);
  }
  if (document) {
    double l = document->GetCutAreaLeft(), r = document->GetCutAreaRight();
    double t = document->GetCutAreaTop(), b = document->GetCutAreaBottom();
    if (!m_bHorizontal) {
      std::swap(l, t);
      std::swap(r, b);
    }
    const double x1 = RenderTrunc(l * q + B.left), x2 = RenderTrunc(r * q + B.left);
    const double y1 = RenderTrunc(t * q + A.top), y2 = RenderTrunc(b * q + A.top);
    if (x2 > x1 && y2 > y1 && !(x1 == B.left && y1 == A.top && x2 == B.left + RenderTrunc(matW * q))) {
      context.SetColor(style.m_clrGridMajor);
      context.SetLineWidth(1);
      const double dash[2] = {2, 2};
      context.SetDash(dash, 2);
      context.AddRect(x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1);
      context.Stroke(0);
      context.SetLineStyle(0);
    }
  }
  // 7. Ticks and numbers.
  if (decorations) {
    DrawMatTicks(A, B, style.m_clrTicks, context, q);
    DrawMatNumbers(A, B, style.m_clrNumbers, context, q);
  }
  // 8.
  context.Restore();
}

void CDV_VrimControlMatUI::DrawMatBrandText(const CDV_String& text, const DV_RECT& R, uint32_t color,
                                            CDV_DrawContext& context)
{
  const char* label = TextOf(text);
  if (!*label)
    return;
  context.SetColor(color);
  const double z = m_dZoom;
  const double size = 18 * z;
  const double top = R.top + RenderTrunc(16 * z), bottom = R.bottom - 4;
  MatText::Draw(context, label, size, R.left + 4, R.left + 404, top, 0);
  MatText::Draw(context, label, size, R.right - 404, R.right - 4, top, 2);
  MatText::Draw(context, label, size, R.left + 4, R.left + 404, bottom, 0);
  MatText::Draw(context, label, size, R.right - 404, R.right - 4, bottom, 2);
}

void CDV_VrimControlMatUI::DrawGrid(const DV_RECT& grid, uint32_t minor, uint32_t major, CDV_DrawContext& context)
{
  const double distance = ApplicationSettings().GetDouble("user_grid_hdistance");
  if (!RenderPrefBool("show_grid") || !(distance > 0))
    return;
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  const double matW = m_dOrientedMatW, matH = m_dOrientedMatH;
  const double c = q * distance;
  const int64_t n = ApplicationSettings().GetInt("user_grid_hsubdivisions");
  context.SetLineWidth(1);
  if (n > 0) {
    const double t = c / n;
    context.Save();
    context.SetColor(minor);
    for (int64_t k = 0;; ++k) {
      const double x = grid.left + k * t;
      if (!(x < grid.left + matW * q))
        break;
      if (k % n != 0)
        Line(context, RenderTrunc(x) + 0.5, grid.top, RenderTrunc(x) + 0.5, grid.bottom);
    }
    for (int64_t k = 0;; ++k) {
      const double y = grid.top + k * t;
      if (!(y < grid.top + matH * q))
        break;
      if (k % n != 0)
        Line(context, grid.left, RenderTrunc(y) + 0.5, grid.right, RenderTrunc(y) + 0.5);
    }
    context.Stroke(0);
    context.Restore();
  }
  context.Save();
  context.SetColor(major);
  const int64_t nx = RenderTrunc((grid.right - grid.left) / c), ny = RenderTrunc((grid.bottom - grid.top) / c);
  for (int64_t i = 1; i <= nx; ++i)
    Line(context, RenderTrunc(grid.left + i * c) + 0.5, grid.top, RenderTrunc(grid.left + i * c) + 0.5, grid.bottom);
  Line(context, grid.left + 0.5, grid.top, grid.left + 0.5, grid.bottom);
  Line(context, grid.right + 0.5, grid.top, grid.right + 0.5, grid.bottom);
  for (int64_t i = 1; i <= ny; ++i)
    Line(context, grid.left, RenderTrunc(grid.top + i * c) + 0.5, grid.right, RenderTrunc(grid.top + i * c) + 0.5);
  Line(context, grid.left, grid.top + 0.5, grid.right, grid.top + 0.5);
  Line(context, grid.left, grid.bottom + 0.5, grid.right, grid.bottom + 0.5);
  context.Stroke(0);
  context.Restore();
}

void CDV_VrimControlMatUI::DrawCakeCircles(const DV_RECT& grid, uint32_t minor, uint32_t major, CDV_DrawContext& context)
{
  if (!RenderPrefBool("show_mat_cake_circles"))
    return;
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  const double cx = (grid.left + grid.right) / 2.0, cy = (grid.top + grid.bottom) / 2.0;
  context.SetLineStyle(0);
  context.SetLineWidth(1);
  context.SetColor(major);
  CakeCircle(context, cx, cy, q);
  context.Stroke(0);
  const int64_t m = std::min(RenderTrunc(m_dOrientedMatW + 0.95), RenderTrunc(m_dOrientedMatH + 0.95));
  const int64_t h = m / 2;
  if (m < 4)
    return;
  for (int64_t r = 2; r <= h; ++r) {
    CakeCircle(context, cx, cy, r * q);
    context.Stroke(0);
  }
  context.SetColorAlpha(minor, 0.7);
  for (double r = 1.5; r <= h - 0.5; r += 1.0) {
    CakeCircle(context, cx, cy, r * q);
    context.Stroke(0);
  }
}

void CDV_VrimControlMatUI::DrawMatTicks(const DV_RECT& A, const DV_RECT& B, uint32_t color, CDV_DrawContext& context,
                                        double q)
{
  const int units = GetDocument() ? GetDocument()->m_nMatUnits : 0;
  const bool metric = units == 1 || units == 2;
  const double z = m_dZoom;
  const double f = metric ? 2.54 : 1.0;
  const double d = metric ? (z < 2 ? 5 : 10) : 4;
  const double s = q / f / d;
  const double tick = 6 * z;
  context.SetColor(color);
  context.SetLineWidth(1);
  for (double x = B.left + s; x < B.left + m_dOrientedMatW * q; x += s) {
    Line(context, RenderTrunc(x) + 0.5, B.top + 1, RenderTrunc(x) + 0.5, B.top + 1 + tick);
    Line(context, RenderTrunc(x) + 0.5, B.bottom - m_nInner + 2, RenderTrunc(x) + 0.5, B.bottom - m_nInner + 2 + tick);
  }
  for (double y = A.top + s; y < A.top + m_dOrientedMatH * q; y += s) {
    Line(context, A.left + 1, RenderTrunc(y) + 0.5, A.left + 1 + tick, RenderTrunc(y) + 0.5);
    Line(context, A.right - m_nInner + 2, RenderTrunc(y) + 0.5, A.right - m_nInner + 2 + tick, RenderTrunc(y) + 0.5);
  }
  context.Stroke(0);
}

void CDV_VrimControlMatUI::DrawMatNumbers(const DV_RECT& A, const DV_RECT& B, uint32_t color, CDV_DrawContext& context,
                                          double q)
{
  const int units = GetDocument() ? GetDocument()->m_nMatUnits : 0;
  const bool metric = units == 1 || units == 2;
  const double z = m_dZoom;
  const double u = metric ? q / 2.54 : q;
  const int step = units == 1 ? 10 : 1;
  const double size = 10 * z;
  context.SetColor(color);
  char text[32];
  int value = step;
  for (double x = B.left + u / 2; x < B.left + m_dOrientedMatW * q - u / 2; x += u, value += step) {
    std::snprintf(text, sizeof text, "%d", value);
    CentredText(context, text, size, x, x + u, RenderTrunc(B.top - 2 * z));
    CentredText(context, text, size, x, x + u, RenderTrunc(B.bottom - 26 * z) + m_nMargin - 3);
  }
  value = step;
  for (double y = A.top + u - 5 * z; y < A.top + m_dOrientedMatH * q; y += u, value += step) {
    std::snprintf(text, sizeof text, "%d", value);
    const double lx = RenderTrunc(A.left - z);
    CentredText(context, text, size, lx - 20 * z, lx, y + 10 * z);
    CentredText(context, text, size, A.right + 1, A.right + 1 + 20 * z, y + 10 * z);
  }
}

void CDV_VrimControlMatUI::FinishBrandMat(CDV_DrawContext& context, const CDV_VrimMatStyle& style, int marks,
                                          uint32_t markColor, int32_t code)
{
  EnterContentPixels(context);
  if (style.m_nDecorations)
    DrawMatMarks(context, style, marks, markColor, code);
  // Material not covered shaded.
  if (!m_bOutputPreview)
    DrawMaterialArea(style.m_rcGrid, context);
  context.Restore();
  // The page's attached objects, then the rulers, which follow every mat.
  DrawPageAttachments(context);
  DrawRulers();
}

void CDV_VrimControlMatUI::DrawMatMarks(CDV_DrawContext& context, const CDV_VrimMatStyle& style, int marks,
                                        uint32_t markColor, int32_t code)
{
  const double z = m_dZoom;
  const double q = kDV_MatPixelsPerInch * z;
  const DV_RECT& C = style.m_rcOuter;
  const DV_RECT& grid = style.m_rcGrid;
  const int64_t band = m_nMargin + m_nInner;
  const DV_RECT cut{C.left + band, C.top + band, C.right - band, C.bottom - band};
  context.Save();
  context.SetLineWidth(1);
  SDV_MatMarkFrame frame;
  frame.C = C, frame.G = grid, frame.cut = cut, frame.z = z, frame.horizontal = m_bHorizontal;
  const double k = 16 * z;
  context.SetColor(style.m_clrArrow);
  switch (marks) {
    case kMarksSmallArrows:
      SmallArrows(context, frame);
      break;
    case kMarksNarrowArrow:
      FeedArrow(context, frame, MatCentre(frame), InchArrowBase(frame), 36, k);
      break;
    case kMarksBlockArrow:
      BlockArrow(context, frame);
      break;
    case kMarksTwoInchArrows:
      TwoInchArrows(context, frame);
      break;
    case kMarksLabelled:
      if (code != 35)
        FeedArrow(context, frame, MatCentre(frame), InchArrowBase(frame), q, k);
      break;
    default:
      FeedArrow(context, frame, MatCentre(frame), InchArrowBase(frame), q, k);
      break;
  }
  context.SetColor(markColor);
  switch (marks) {
    case kMarksInchArrowOrigin: {
      // Half an inch at zoom 1, in the arrow colour, at the cutting area's feed corner.
      const double leg = 48 * z * z;
      context.SetColor(style.m_clrArrow);
      if (!m_bHorizontal)
        CornerTriangle(context, cut.left, cut.bottom, leg, -leg);
      else
        CornerTriangle(context, cut.right, cut.bottom, -leg, -leg);
      break;
    }
    case kMarksInchArrowRightCorner: {
      const double leg = 15 * z;
      if (!m_bHorizontal)
        CornerTriangle(context, grid.right, grid.bottom, -leg, -leg);
      else
        CornerTriangle(context, grid.right, grid.top, -leg, leg);
      break;
    }
    case kMarksInchArrowLeftCorner: {
      const double leg = 15 * z;
      if (!m_bHorizontal)
        CornerTriangle(context, grid.left, grid.top, leg, leg);
      else
        CornerTriangle(context, grid.left, grid.bottom, leg, -leg);
      break;
    }
    case kMarksLabelled: {
      const double leg = 15 * z;
      const int kind = code == 36 ? 0 : (m_Cutter.hasCutter ? m_Cutter.originKind : 3);
      double cx, cy;
      if (kind == 0)
        cx = grid.left, cy = m_bHorizontal ? grid.bottom : grid.top;
      else if (kind == 1)
        cx = m_bHorizontal ? grid.left : grid.right, cy = grid.top;
      else if (kind == 2)
        cx = m_bHorizontal ? grid.right : grid.left, cy = grid.bottom;
      else
        cx = grid.right, cy = m_bHorizontal ? grid.top : grid.bottom;
      CornerTriangle(context, cx, cy, cx == grid.left ? leg : -leg, cy == grid.top ? leg : -leg);
      break;
    }
    case kMarksSmallArrows: {
      const double leg = 12 * z;
      if (!m_bHorizontal)
        CornerTriangle(context, grid.right, grid.top, -leg, leg);
      else
        CornerTriangle(context, grid.left, grid.top, leg, leg);
      break;
    }
    case kMarksBlockArrow:
      CornerArrowheads(context, frame);
      break;
    case kMarksTwoInchArrows: {
      const double leg = 25 * z;
      context.SetColor(style.m_clrArrow);
      if (!m_bHorizontal)
        CornerTriangle(context, grid.left, grid.top, leg, leg);
      else
        CornerTriangle(context, grid.left, grid.bottom, leg, -leg);
      break;
    }
    default:
      break;
  }
  context.Restore();
}

void CDV_VrimControlMatUI::DrawMaterialArea(const DV_RECT& grid, CDV_DrawContext& context)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  double m1 = m_dMatW, m2 = m_dMatH, t1 = 0, t2 = 0;
  document->GetMaterialSize(&t1, &t2);
  if (t1 <= 0 || t2 <= 0)
    return;
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  const double d1 = (m1 - t1) * q, d2 = (m2 - t2) * q;
  if (d1 <= 0.5 && d2 <= 0.5)
    return;
  const double W = grid.right - grid.left, H = grid.bottom - grid.top;
  context.Save();
  context.SetCopyMode(true);
  const uint32_t grey = Rgb(0x666666);
  auto shade = [&](double x, double y, double w, double h) {
    context.FillRectAlpha(DV_REALRECT{x, y, x + w, y + h}, grey, 0.5);
  };
  if (d1 > 0 && d2 > 0) {
    if (!m_bHorizontal) {
      shade(grid.left, grid.bottom - d1, m2 * q, d1);
      shade(grid.right - d2, grid.top, d2, t1 * q);
    } else {
      shade(grid.right - d1, grid.top + d2, d1, H - d2);
      shade(grid.left, grid.top, W, d2);
    }
  } else if (d1 > 0) {
    shade(grid.right - d1, grid.top, d1, H);
  } else if (d2 > 0) {
    if (!m_bHorizontal)
      shade(grid.left, grid.bottom - d2, W, d2);
    else
      shade(grid.left, grid.top, W, d2);
  }
  context.Restore();
  context.SetColor(0u);
  context.SetLineWidth(1);
  if (!m_bHorizontal)
    context.AddRect(grid.left + 0.5, grid.top + 0.5, t2 * q, t1 * q);
  else
    context.AddRect(grid.left + 0.5, grid.bottom - t2 * q + 0.5, t1 * q, t2 * q);
  context.Stroke(0);
}

// ------------------------------------------------------------------ guidelines and rulers

void CDV_VrimControlMatUI::DrawGuidelines(CDV_DrawContext& context)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !page->GetGuidelines())
    return;
  CDV_VrimGuidelineSet& set = page->GetGuidelines()->GetGuidelineSet();
  context.Save();
  context.SetLineWidth(1 / m_dZoom);
  const double dash[2] = {2 / m_dZoom, 2 / m_dZoom};
  context.SetDash(dash, 2);
  const double w = (m_dOrientedMatW + 100) * 96, h = (m_dOrientedMatH + 100) * 96;
  for (CDV_VrimGuideline* guide : set.m_vecHorizontal) {
    if (!guide->m_bVisible)
      continue;
    context.SetColor(guide->m_clrColor);
    Line(context, -100, guide->m_dY * 96, w, guide->m_dY * 96);
    context.Stroke(0);
  }
  for (CDV_VrimGuideline* guide : set.m_vecVertical) {
    if (!guide->m_bVisible)
      continue;
    context.SetColor(guide->m_clrColor);
    Line(context, guide->m_dX * 96, -100, guide->m_dX * 96, h);
    context.Stroke(0);
  }
  context.Restore();
}

int64_t CDV_VrimControlMatUI::RulerLabelInterval(double major, double room)
{
  if (!(major > 0) || !(room > 0) || !std::isfinite(major) || !std::isfinite(room))
    return 1;
  static const int64_t kSteps[] = {1, 2, 5};
  for (int64_t scale = 1; scale <= 1000000; scale *= 10)
    for (int64_t s : kSteps)
      if (static_cast<double>(s * scale) * major >= room)
        return s * scale;
  return 10000000;
}

void CDV_VrimControlMatUI::DrawRulers()
{
  // Strips of a scrolled view leave the rulers to the composition that follows.
  if (m_bStripRender)
    return;
  CDV_DrawContext& hr = *m_Buffers[kDV_MatBufferRulerH];
  CDV_DrawContext& vr = *m_Buffers[kDV_MatBufferRulerV];
  if (!hr.IsValid() || !vr.IsValid())
    return;
  const double t = static_cast<double>(m_nRulerSize);
  const double z = m_dZoom;
  const double q = kDV_MatPixelsPerInch * z;
  CDV_VrimDocument* document = GetDocument();
  const int units = document ? document->m_nMatUnits : 0;
  const bool metric = units == 1 || units == 2;
  const double f = metric ? 2.54 : 1.0;
  const int step = units == 1 ? 10 : 1;
  const int subdivisions = metric ? (z < 2 ? 5 : 10) : 4;
  const double L = q / f;
  char text[32];

  for (int axis = 0; axis < 2; ++axis) {
    CDV_DrawContext& ruler = axis == 0 ? hr : vr;
    const double client = axis == 0 ? static_cast<double>(m_nClientW) : static_cast<double>(m_nClientH);
    const double scroll = axis == 0 ? static_cast<double>(m_nScrollX) : static_cast<double>(m_nScrollY);
    const double origin = axis == 0 ? static_cast<double>(m_nOriginX) : static_cast<double>(m_nOriginY);
    ruler.FillAll(0xFFFFFFu);
    ruler.Save();
    ruler.Scale(m_dPixelRatio, m_dPixelRatio);
    ruler.SetColor(0u);
    ruler.SetLineWidth(1);
    if (axis == 0)
      Line(ruler, 0, t - 0.5, client, t - 0.5);
    else
      Line(ruler, t - 0.5, 0, t - 0.5, client);
    ruler.Stroke(0);
    ruler.Translate(axis == 0 ? -scroll : 0, axis == 0 ? 0 : -scroll);
    // Labels: on every major tick where they have room, else on every second, fifth, tenth, ...
    // major tick, as many as the widest visible number leaves room for. Down the vertical ruler
    // the numbers read upwards, along the ruler, so that numbers of three and more digits keep
    // within its strip beside the ticks.
    const int64_t count = L > 0 ? RenderTrunc((client + scroll) / L * f) : 0;
    const int64_t after = L > 0 ? std::min<int64_t>(count, RenderTrunc((scroll + client - origin) / L) + 1) : 0;
    const int64_t before = L > 0 ? RenderTrunc((origin - scroll) / L) + 1 : 0;
    std::snprintf(text, sizeof text, "%d", static_cast<int>(std::max(after, before) * step));
    double widest = 0, baseline = 0;
    MatText::Measure(text, kRulerFontSize, widest, baseline);
    const int64_t every = RulerLabelInterval(L, widest + kRulerLabelGap);
    auto label = [&](double centre, int value) {
      std::snprintf(text, sizeof text, "%d", value);
      if (axis == 0) {
        CentredText(ruler, text, kRulerFontSize, centre - L / 2, centre + L / 2, t / 2 - 2);
      } else {
        ruler.Save();
        ruler.Translate(t / 2 - 2, centre);
        ruler.Rotate(-90);
        CentredText(ruler, text, kRulerFontSize, -L / 2, L / 2, 0);
        ruler.Restore();
      }
    };
    const double last = scroll + client;
    for (int64_t i = 0; i <= count && origin + i * L - L / 2 < last; i += every)
      label(origin + i * L, static_cast<int>(i * step));
    for (int64_t i = every; origin - i * L + L / 2 > scroll; i += every)
      label(origin - i * L, static_cast<int>(i * step));
    // Ticks.
    const double spacing = L / subdivisions;
    auto tick = [&](double position, int64_t index) {
      const double start = (index % subdivisions == 0) ? t / 2 : RenderTrunc(0.75 * t);
      const double p = RenderTrunc(position) + 0.5;
      if (axis == 0)
        Line(ruler, p, start, p, t);
      else
        Line(ruler, start, p, t, p);
    };
    if (spacing > 0.5) {
      for (int64_t i = 0; origin + i * spacing < last; ++i)
        tick(origin + i * spacing, i);
      for (int64_t i = 1; origin - i * spacing > scroll; ++i)
        tick(origin - i * spacing, i);
    }
    ruler.Stroke(0);
    // Guide marks.
    if (CDV_VrimPage* page = GetCurrentPage(); page && page->GetGuidelines()) {
      CDV_VrimGuidelineSet& set = page->GetGuidelines()->GetGuidelineSet();
      const double dash[2] = {2, 2};
      ruler.SetDash(dash, 2);
      for (CDV_VrimGuideline* guide : axis == 0 ? set.m_vecVertical : set.m_vecHorizontal) {
        if (!guide->m_bVisible)
          continue;
        ruler.SetColor(guide->m_clrColor);
        const double p = (axis == 0 ? guide->m_dX : guide->m_dY) * q + origin;
        if (axis == 0)
          Line(ruler, p, 0, p, t);
        else
          Line(ruler, 0, p, t, p);
        ruler.Stroke(0);
      }
      ruler.SetLineStyle(0);
    }
    ruler.Restore();
  }
}

void CDV_VrimControlMatUI::DrawRulerCursorMarks(bool invalidate)
{
  if (!m_bRulersShown)
    return;
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  const double mx = std::max<double>(static_cast<double>(m_nPointerX + m_nHotX), static_cast<double>(m_nRulerSize));
  const double my = std::max<double>(static_cast<double>(m_nPointerY + m_nHotY), static_cast<double>(m_nRulerSize));
  m_Buffers[kDV_MatBufferRulerH]->DrawInto(screen, 0, 0);
  m_Buffers[kDV_MatBufferRulerV]->DrawInto(screen, 0, 0);
  screen.Save();
  screen.Scale(m_dPixelRatio, m_dPixelRatio);
  const double t = static_cast<double>(m_nRulerSize);
  if (m_bDragging) {
    if (CDV_VrimSelection* selection = GetSelection(); selection && !selection->IsEmpty()) {
      CDV_Box2d box;
      selection->GetBoundingBox(box, 0);
      DV_RECT view;
      DesignRectToView(DV_REALRECT{box.minX, box.minY, box.maxX, box.maxY}, view);
      screen.FillRectAlpha(DV_REALRECT{double(view.left), 0, double(view.right), t}, Rgb(0x888888), 0.5);
      screen.FillRectAlpha(DV_REALRECT{0, double(view.top), t, double(view.bottom)}, Rgb(0x888888), 0.5);
    }
  }
  screen.SetColor(Rgb(0xFF0000));
  screen.SetLineWidth(1);
  const double dash[2] = {2, 2};
  screen.SetDash(dash, 2);
  Line(screen, mx + 0.5, 0, mx + 0.5, t);
  Line(screen, 0, my + 0.5, t, my + 0.5);
  screen.Stroke(0);
  screen.SetLineStyle(0);
  screen.Restore();
  if (invalidate)
    InvalidateRulers();
}

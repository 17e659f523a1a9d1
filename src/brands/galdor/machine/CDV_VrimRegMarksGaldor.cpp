/*
 * Builds and draws the four Galdor registration mark sets. The plain set only fixes values, while
 * the others work out a marked area, place a mark object in each corner slot, record where the
 * sensor should expect it and then add segment marks. Page rectangles are in inches and mark
 * geometry is in document units, with Y growing downwards. Each orientation has its own mark
 * arrangement, so the machine can tell how the sheet lies.
 */
#include "brands/galdor/internal/CDV_VrimRegMarksGaldor.h"

#include <algorithm>
#include <cmath>

#include "cutters/CDV_VrimCutter.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPage.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double kCircleMm = 5.0;
constexpr double kSecondCircleMm = 20.0;
constexpr double kCircleThickLow = 0.2, kCircleThickHigh = 4.0;
constexpr double kSheetStubMm = 6.0;

using Points = std::vector<CDV_Point>;

// The values every Galdor set starts with.
void SetGaldorValues(CDV_VrimRegMarksBase& marks)
{
  // Default, minimum and maximum thickness are all 1.0, which leaves a single allowed value. The
  // circle set overrides SetThick to accept its own range.
  marks.m_nMarkType = kVrimMarks4;
  marks.m_nScanMode = 2;
  marks.m_bProgramStartsScan = false;
  marks.m_dThickDefault = marks.m_dThickMin = marks.m_dThickMax = 1.0;
}

void SetSheetValues(CDV_VrimRegMarksBase& marks)
{
  // The common values come first and the size is then pinned to 20 in the same way as the
  // thickness.
  SetGaldorValues(marks);
  marks.m_dSizeDefault = marks.m_dSizeMin = marks.m_dSizeMax = marks.m_dSize = 20.0;
  marks.m_dOffset = 0.19685;
}

// The page's stored mark rectangle (inches); false when the page stores none.
bool StoredPageRect(CDV_VrimPage* page, double rect[4])
{
  // The rectangle is left, top, right, bottom. Three corners are enough to fill it, and on false
  // the array is left untouched for the caller to fill.
  if (!page || page->m_nRegMarkType != 2)
    return false;
  rect[0] = page->m_ptRegTL.x;
  rect[1] = page->m_ptRegTL.y;
  rect[2] = page->m_ptRegTR.x;
  rect[3] = page->m_ptRegBL.y;
  return true;
}

void DrawAll(CDV_DrawContext* ctx, std::initializer_list<CDV_VrimObject*> objects, uint32_t flags)
{
  for (CDV_VrimObject* object : objects)
    if (object)
      object->Draw(ctx, flags, nullptr, nullptr);
}

void DrawList(CDV_DrawContext* ctx, const std::vector<CDV_VrimObject*>& objects, uint32_t flags)
{
  for (CDV_VrimObject* object : objects)
    if (object)
      object->Draw(ctx, flags, nullptr, nullptr);
}

}  // namespace

// ---------------------------------------------------------------- plain set

CDV_VrimRegMarks_AutoScanGaldor::CDV_VrimRegMarks_AutoScanGaldor(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetGaldorValues(*this);
}

// ---------------------------------------------------------------- circle set

CDV_VrimRegMarks_AutoScanCircleGaldor::CDV_VrimRegMarks_AutoScanCircleGaldor(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  // The shared values come first, because the circle set then replaces some of what the base
  // prepared with its own size, thickness, offset and margins.
  SetGaldorValues(*this);
  m_dOffsetDefault = m_dOffset = 0.25;
  m_dThick = 0.5;
  m_dSize = kCircleMm;
  m_dMarginLeft = m_dMarginRight = m_dMarginTop = m_dMarginBottom = 0.625;
}

// Restores the constructor's values; the offset comes from m_dOffsetDefault, so a changed default
// is respected.
void CDV_VrimRegMarks_AutoScanCircleGaldor::SetDefaults()
{
  m_dMarginLeft = m_dMarginRight = m_dMarginTop = m_dMarginBottom = 0.625;
  m_dThick = 0.5;
  m_dSize = kCircleMm;
  m_dOffset = m_dOffsetDefault;
}

bool CDV_VrimRegMarks_AutoScanCircleGaldor::SetThick(double mm)
{
  return StoreInRange(m_dThick, mm, kCircleThickLow, kCircleThickHigh);
}

bool CDV_VrimRegMarks_AutoScanCircleGaldor::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  m_dSize = kCircleMm;
  // The old marks go before anything can fail, so a false result leaves no outdated marks behind.
  ClearMarks(0);
  if (!GetCurrentCutter())
    return false;
  CDV_VrimMarkedAreaRule rule;
  CDV_VrimMarkedArea area;
  CDV_VrimCutPoint corners[4];
  if (!ComputeMarkedArea(document, page, rule, area, corners))
    return false;
  double a[4];
  GetMarkedAreaUnits(a);
  const double L = a[0], T = a[1], R = a[2], B = a[3];
  const double s = Mm(m_dSize), second = Mm(kSecondCircleMm);
  const bool vertical = IsVerticalMarkDocument(document);
  // One corner's mark: the slot it is stored in, its main circle and, when doubled, the centre of
  // a second circle.
  struct Slot
  {
    int corner;
    CDV_Point centre;
    bool doubled;
    CDV_Point other;
  };
  // Upright sheets double the bottom right mark, with the second circle 20 mm above the first.
  const Slot vSlots[4] = {{kTL, {L, T}, false, {}},
                          {kTR, {R, T}, false, {}},
                          {kBR, {R, B}, true, {R, B - second}},
                          {kBL, {L, B}, false, {}}};
  // On horizontal sheets the top slots change sides: kTL holds the doubled mark at the top right,
  // its second circle 20 mm to the left, and kTR holds the top left one.
  const Slot hSlots[4] = {{kTL, {R, T}, true, {R - second, T}},
                          {kTR, {L, T}, false, {}},
                          {kBR, {R, B}, false, {}},
                          {kBL, {L, B}, false, {}}};
  for (const Slot& slot : vertical ? vSlots : hSlots)
  {
    Points centres{slot.centre};
    if (slot.doubled)
      centres.push_back(slot.other);
    CornerSlot(slot.corner) = NewMarkCircles(centres, s);
    // The expected position is the main circle's centre, also for the doubled mark.
    StoreExpected(slot.corner, slot.centre.x, slot.centre.y);
  }
  AddSegmentMarks(a, document, page);
  return true;
}

// Deliberately empty, so the inherited preparation does not run for this set; BuildSegmentMarks
// does all the work.
void CDV_VrimRegMarks_AutoScanCircleGaldor::PrepareSegmentMarks(const double*, CDV_VrimDocument*, CDV_VrimPage*) {}

// Divides the long direction of the area into equal steps and puts a pair of marks at each inner
// division, one on either edge. The corner marks already stand at both ends.
void CDV_VrimRegMarks_AutoScanCircleGaldor::BuildSegmentMarks(const double area[4], CDV_VrimDocument* document,
                                                              CDV_VrimPage*)
{
  if (!m_bUseSegmentsY)
    return;
  const double p = Mm(m_dSegmentY);
  // A step under one unit counts as no step.
  if (!(p >= 1.0))
    return;
  const double L = area[0], T = area[1], R = area[2], B = area[3];
  const bool vertical = IsVerticalMarkDocument(document);
  const double E = vertical ? B - T : R - L;
  const int64_t n = CountSegmentSteps(E, p);
  if (n < 1)
    return;
  // The requested step is adjusted to fit a whole number of times: an extent of 1000 divided into
  // 3 steps gives about 333.3. The adjusted step is stored in millimetres even when a single step
  // leaves no inner marks to build.
  const double e = E / static_cast<double>(n);
  m_dSegmentStep = std::fabs(MarkUnitsToMillimetres(e));
  if (n < 2)
    return;
  double start = vertical ? T : L, d = e;
  // For origin kind 3 the marks are listed from the far end. With an area from 100 to 1000 and 3
  // steps they stand at 400 and 700, and here they are stored as 700, then 400.
  if (m_pCutter && m_pCutter->GetOriginKind() == 3)
  {
    start = vertical ? B : R;
    d = -e;
  }
  const double s = Mm(m_dSize), second = Mm(kSecondCircleMm);
  for (int64_t i = 1; i < n; ++i)
  {
    const double q = start + static_cast<double>(i) * d;
    if (vertical)
    {
      m_vSegmentMarksY1.push_back(NewMarkCircles({{L, q}}, s));
      // The doubled circles follow the edge of the doubled corner mark: the right edge when
      // vertical, the top edge when horizontal.
      m_vSegmentMarksY2.push_back(NewMarkCircles({{R, q}, {R, q - second}}, s));
    }
    else
    {
      m_vSegmentMarksX1.push_back(NewMarkCircles({{q, T}, {q - second, T}}, s));
      m_vSegmentMarksX2.push_back(NewMarkCircles({{q, B}}, s));
    }
  }
}

void CDV_VrimRegMarks_AutoScanCircleGaldor::DrawOnMat(CDV_DrawContext* ctx)
{
  if (!ctx)
    return;
  DrawAll(ctx, {m_pMarkTL, m_pMarkTR, m_pMarkBR, m_pMarkBL}, kVrimDrawFill);
  for (const auto* list : {&m_vSegmentMarksX1, &m_vSegmentMarksX2, &m_vSegmentMarksY1, &m_vSegmentMarksY2})
    DrawList(ctx, *list, kVrimDrawFill);
}

// ---------------------------------------------------------------- sheet set (T and L marks)

CDV_VrimRegMarks_AutoScanGaldorSheet::CDV_VrimRegMarks_AutoScanGaldorSheet(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetSheetValues(*this);
}

bool CDV_VrimRegMarks_AutoScanGaldorSheet::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  m_nOffsetType = kVrimMarksInPageEdges;
  bool vertical = true;
  double W = 0.0, H = 0.0;
  StartFixedMarkBuild(*this, document, vertical, W, H);
  double rect[4];
  // A rectangle stored in the page wins. Otherwise the marks stand 5 mm from the sheet edges,
  // except for 70 mm at the top of a vertical sheet or at the left of a horizontal one.
  if (!StoredPageRect(page, rect))
  {
    rect[0] = Inches(vertical ? 5.0 : 70.0);
    rect[1] = Inches(vertical ? 70.0 : 5.0);
    rect[2] = W - Inches(5.0);
    rect[3] = H - Inches(5.0);
  }
  SetMarkedArea(rect[0], rect[1], rect[2], rect[3]);
  double a[4];
  // The area was set in inches and is read back in document units, which the mark lines need.
  GetMarkedAreaUnits(a);
  const double L = a[0], T = a[1], R = a[2], B = a[3];
  const double s = Mm(m_dSize), h = s / 2.0, k = Mm(kSheetStubMm), w = Mm(m_dThick);
  auto markLines = [w](std::vector<Points> lines) { return NewMarkLines(lines, w); };
  if (vertical)
  {
    // Each T has a bar centred on the corner point and a stub pointing into the area. A size of 20
    // mm gives a bar reaching 10 mm either way and a stub of 6 mm.
    m_pMarkTL = markLines({{{L, T - h}, {L, T + h}}, {{L, T}, {L + k, T}}});
    m_pMarkTR = markLines({{{R, T - h}, {R, T + h}}, {{R, T}, {R - k, T}}});
    // An L has its bend on the corner point and two full-size legs running along the area's edges.
    m_pMarkBL = markLines({{{L, B - s}, {L, B}, {L + s, B}}});
  }
  else
  {
    // On horizontal sheets the two T marks stand on the left side and the L marks on the right, so
    // the pair of Ts shows the orientation.
    m_pMarkTL = markLines({{{L - h, T}, {L + h, T}}, {{L, T}, {L, T + k}}});
    m_pMarkTR = markLines({{{R - s, T}, {R, T}, {R, T + s}}});
    m_pMarkBL = markLines({{{L - h, B}, {L + h, B}}, {{L, B}, {L, B - k}}});
  }
  m_pMarkBR = markLines({{{R - s, B}, {R, B}, {R, B - s}}});
  // The lines of each mark meet at a corner of the area, so the corners themselves serve as
  // expected positions.
  StoreAreaCornersExpected();
  AddSegmentMarks(a, document, page);
  ApplyTwoMarkLayout(vertical);
  return true;
}

// ---------------------------------------------------------------- circle sheet set

CDV_VrimRegMarks_AutoScanCircleGaldorSheet::CDV_VrimRegMarks_AutoScanCircleGaldorSheet(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetSheetValues(*this);
}

bool CDV_VrimRegMarks_AutoScanCircleGaldorSheet::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  m_nOffsetType = kVrimMarksInPageEdges;
  bool vertical = true;
  double W = 0.0, H = 0.0;
  StartFixedMarkBuild(*this, document, vertical, W, H);
  double rect[4];
  if (!StoredPageRect(page, rect))
  {
    rect[0] = rect[1] = Inches(10.0);
    rect[2] = W - Inches(10.0);
    rect[3] = H - Inches(10.0);
  }
  // The marked area holds the marks and the sheet's reading window.
  const double e = Inches(vertical ? 5.0 : 70.0), f = Inches(vertical ? 70.0 : 5.0);
  // The area can only grow beyond the mark rectangle. By default the marks start 10 mm in and the
  // area 5 mm in; on a vertical sheet the right side moves out to 5 mm, while the bottom stays at
  // 10 mm because 70 mm would lie further inside.
  SetMarkedArea(std::min(rect[0], Inches(5.0)), std::min(rect[1], Inches(5.0)), std::max(rect[2], W - e),
                std::max(rect[3], H - f));
  const double u = GetUnitsPerInch();
  // Circles are placed from the mark rectangle, not from the wider marked area, so the conversion
  // to units is done here.
  const double L = rect[0] * u, T = rect[1] * u, R = rect[2] * u, B = rect[3] * u;
  const double d = Mm(kCircleMm);
  const CDV_Point centres[4] = {{L, T}, {R, T}, {L, B}, {R, B}};  // TL, TR, BL, BR
  for (int corner : {kTL, kTR, kBR, kBL})
  {
    // Every corner is a group, even with one circle, so drawing can treat all four alike. Only the
    // top right of a vertical sheet gets a second circle, 20 mm below the first.
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(NewMarkCircles({centres[corner]}, d));
    if (vertical && corner == kTR)
      group->AddChild(NewMarkCircles({{R, T + Mm(kSecondCircleMm)}}, d));
    CornerSlot(corner) = group;
    StoreExpected(corner, centres[corner].x, centres[corner].y);
  }
  // Segment marks follow the rectangle through the circle centres, not the widened area.
  const double a[4] = {L, T, R, B};
  AddSegmentMarks(a, document, page);
  ApplyTwoMarkLayout(vertical);
  return true;
}

void CDV_VrimRegMarks_AutoScanCircleGaldorSheet::DrawOnMat(CDV_DrawContext* ctx)
{
  if (!ctx)
    return;
  // The corner marks are groups and need the children flag for their circles to be drawn; the
  // segment marks are drawn without it.
  DrawAll(ctx, {m_pMarkTL, m_pMarkTR, m_pMarkBR, m_pMarkBL}, kVrimDrawStroke | kVrimDrawFill | kVrimDrawChildren);
  for (const auto* list : {&m_vSegmentMarksX1, &m_vSegmentMarksX2, &m_vSegmentMarksY1, &m_vSegmentMarksY2})
    DrawList(ctx, *list, kVrimDrawStroke | kVrimDrawFill);
}

void CDV_VrimRegMarks_AutoScanCircleGaldorSheet::DrawForPrint(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawForPrint(ctx);
  // A second pass after the base printing draws the corner groups with fill added to the usual
  // print flags.
  DrawMarkContainers(ctx, {m_pMarkTL, m_pMarkTR, m_pMarkBR, m_pMarkBL}, kVrimPrintedMarkFlags | kVrimDrawFill);
}

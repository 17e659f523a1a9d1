/*
 * Draws the printed registration marks of three sensor mark sets as line shapes on the corners of
 * a marked area. BuildMarks is the common path: it chooses the area from the page's own values or
 * from GetFixedRegion, reads it back in drawing units and passes it to BuildRegionMarks. The two
 * later classes inherit that path and bring their own region and mark shape. StoreExpected must be
 * given the same corner as the mark drawn there, so the two are always set side by side.
 */
#include "brands/zumbra/internal/CDV_VrimRegMarksZumbra.h"

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

using Points = std::vector<CDV_Point>;

// Rows of the older settings window: size (bit 1), thickness (bit 2), placement and offset
// (bit 3); bit 4 is cleared by the Zumbra sets as well.
constexpr int64_t kZumbraVisibleRows = 0xE1;

}  // namespace

// ---------------------------------------------------------------- Zumbra (two marks)

CDV_VrimRegMarks_AutoScanZumbra::CDV_VrimRegMarks_AutoScanZumbra(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  // The offset 0.43307 is 11 / 25.4, the same 11 that GetFixedRegion uses for its edges. Equal
  // size limits leave 38.1 as the one size in range.
  SetSensorSheetValues(*this, kVrimMarks2, 1.0, 38.1, 0.43307);
  m_dSizeMin = m_dSizeMax = 38.1;
}

void CDV_VrimRegMarks_AutoScanZumbra::SetDefaults()
{
  ResetSheetDefaults(*this, kZumbraVisibleRows);
}

void CDV_VrimRegMarks_AutoScanZumbra::ComputeCorrection(CDV_VrimDocument*) {}

// Fills rect as left, top, right, bottom. One side follows the sheet while the other is fixed: a
// vertical sheet spans W less 11 at both sides and ends at 251 down, a horizontal one spans H and
// ends at 251 across.
void CDV_VrimRegMarks_AutoScanZumbra::GetFixedRegion(bool vertical, double W, double H, double rect[4]) const
{
  const double v[4] = {Inches(11), Inches(11), W - Inches(11), Inches(251)};
  const double h[4] = {Inches(11), Inches(11), Inches(251), H - Inches(11)};
  for (int i = 0; i < 4; ++i)
    rect[i] = vertical ? v[i] : h[i];
}

// Each mark is one L-shaped line whose middle point is the corner and whose arms run inward by the
// mark size. The bottom left mark is common to both orientations; the second is top left on a
// vertical sheet and bottom right on a horizontal one.
void CDV_VrimRegMarks_AutoScanZumbra::BuildRegionMarks(bool vertical, double L, double T, double R, double B)
{
  const double s = MarkMillimetresToUnits(m_dSize), w = MarkMillimetresToUnits(m_dThick);
  if (vertical)
  {
    m_pMarkTL = NewMarkLines({Points{{L, T + s}, {L, T}, {L + s, T}}}, w);
    StoreExpected(kTL, L, T);
  }
  else
  {
    m_pMarkBR = NewMarkLines({Points{{R - s, B}, {R, B}, {R, B - s}}}, w);
    StoreExpected(kBR, R, B);
  }
  m_pMarkBL = NewMarkLines({Points{{L + s, B}, {L, B}, {L, B - s}}}, w);
  StoreExpected(kBL, L, B);
}

bool CDV_VrimRegMarks_AutoScanZumbra::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  bool vertical = true;
  double W = 0.0, H = 0.0;
  StartFixedMarkBuild(*this, document, vertical, W, H);
  if (page && page->m_nRegMarkType == 2)
  {
    // Type 2 holds corner points, so three of them give the box: left and top from TL, right from
    // TR, bottom from BL.
    SetMarkedArea(page->m_ptRegTL.x, page->m_ptRegTL.y, page->m_ptRegTR.x, page->m_ptRegBL.y);
  }
  else
  {
    m_nOffsetType = kVrimMarksInPageEdges;
    if (page && page->m_nRegMarkType == 1)
    {
      // Type 1 holds insets from the four edges. With W = 12 and an inset of 0.5 at the right, the
      // area ends at 11.5.
      SetMarkedArea(page->m_rcReg[0], page->m_rcReg[1], W - page->m_rcReg[2], H - page->m_rcReg[3]);
    }
    else
    {
      // A null page also comes here and gets the fixed region.
      m_dOffset = GetFixedOffset();
      double rect[4];
      GetFixedRegion(vertical, W, H, rect);
      SetMarkedArea(rect[0], rect[1], rect[2], rect[3]);
    }
  }
  double a[4];
  GetMarkedAreaUnits(a);
  BuildRegionMarks(vertical, a[0], a[1], a[2], a[3]);
  AddSegmentMarks(a, document, page);
  ApplyTwoMarkLayout(vertical);
  return true;
}

// ---------------------------------------------------------------- Zumbra4

CDV_VrimRegMarks_AutoScanZumbra4::CDV_VrimRegMarks_AutoScanZumbra4(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScanZumbra(cutter)
{
  // Runs after the base constructor, so only the mark type changes; size, thickness and offset
  // stay as set there.
  m_nMarkType = kVrimMarks4;
}

// The horizontal box is measured up from the bottom edge H, so its height stays 198 - 11 = 187 on
// a sheet of any height. The sheet width plays no part.
void CDV_VrimRegMarks_AutoScanZumbra4::GetFixedRegion(bool vertical, double, double H, double rect[4]) const
{
  const double v[4] = {Inches(11), Inches(11), Inches(198), Inches(250)};
  const double h[4] = {Inches(11), H - Inches(198), Inches(251), H - Inches(11)};
  for (int i = 0; i < 4; ++i)
    rect[i] = vertical ? v[i] : h[i];
}

void CDV_VrimRegMarks_AutoScanZumbra4::BuildRegionMarks(bool vertical, double L, double T, double R, double B)
{
  const double s = MarkMillimetresToUnits(m_dSize), w = MarkMillimetresToUnits(m_dThick);
  for (int corner : {kTL, kTR, kBR, kBL})
  {
    // A horizontal sheet gets three marks: its top left corner is neither drawn nor stored as
    // expected.
    if (corner == kTL && !vertical)
      continue;
    const double X = (corner == kTL || corner == kBL) ? L : R;
    const double Y = (corner == kTL || corner == kTR) ? T : B;
    CornerSlot(corner) = NewInwardL(corner, X, Y, s, w);
    StoreExpected(corner, X, Y);
  }
}

// ---------------------------------------------------------------- Zumbra iDrell

CDV_VrimRegMarks_AutoScanZumbraiDrell::CDV_VrimRegMarks_AutoScanZumbraiDrell(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScanZumbra(cutter)
{
  // Replaces the two-mark values the base constructor has just set. The offset is 12 / 25.4, in
  // step with the 12 in this class's GetFixedRegion.
  SetSensorSheetValues(*this, kVrimMarks4, 0.8, 35.0, 0.47244);
  m_dThickMin = 0.5;
  m_dThickMax = 1.0;
  m_dSizeMin = m_dSizeMax = 35.0;
}

// The argument is only checked, not stored: a value from 0.5 to 1.0 answers true and sets the
// default thickness. The negated test also turns NaN away.
bool CDV_VrimRegMarks_AutoScanZumbraiDrell::SetThick(double mm)
{
  if (!(mm >= m_dThickMin && mm <= m_dThickMax))
    return false;
  m_dThick = m_dThickDefault;
  return true;
}

void CDV_VrimRegMarks_AutoScanZumbraiDrell::ReadPrefs(const char* prefix, CDV_PrefsManager& prefs)
{
  // The sensor sets' reading keeps the default thickness; the i-Drell keeps its size too.
  CDV_VrimRegMarks_AutoScanZumbra::ReadPrefs(prefix, prefs);
  m_dSize = m_dSizeDefault;
}

// The box is 198 - 12 = 186 by 255 - 12 = 243 in both orientations, with the long side down a
// vertical sheet and across a horizontal one.
void CDV_VrimRegMarks_AutoScanZumbraiDrell::GetFixedRegion(bool vertical, double, double H, double rect[4]) const
{
  const double v[4] = {Inches(12), Inches(12), Inches(198), Inches(255)};
  const double h[4] = {Inches(12), H - Inches(198), Inches(255), H - Inches(12)};
  for (int i = 0; i < 4; ++i)
    rect[i] = vertical ? v[i] : h[i];
}

// Draws a pair of horizontal lines and a pair of vertical lines at every corner, whatever the
// orientation. The signs sx and sy point into the area, so one formula serves all four corners.
void CDV_VrimRegMarks_AutoScanZumbraiDrell::BuildRegionMarks(bool, double L, double T, double R, double B)
{
  const double s = MarkMillimetresToUnits(m_dSize), t = MarkMillimetresToUnits(m_dThick);
  const double g1 = MarkMillimetresToUnits(1.4), g2 = MarkMillimetresToUnits(3.0), h = t / 2.0;
  for (int corner : {kTL, kTR, kBR, kBL})
  {
    const bool left = corner == kTL || corner == kBL, top = corner == kTL || corner == kTR;
    const double X = left ? L : R, Y = top ? T : B;
    const double sx = left ? 1.0 : -1.0, sy = top ? 1.0 : -1.0;
    // Half the thickness moves the first lines inward, so that their outer edge, not their centre,
    // lies on the corner. With 0.8 mm lines the pairs are centred 0.4 and 1.8 mm in, and the
    // vertical ones start 3.4 mm from the corner's Y.
    const double y1 = Y + sy * h, x1 = X + sx * h, y3 = y1 + sy * g2;
    CornerSlot(corner) =
        NewMarkLines({Points{{X, y1}, {X + sx * s, y1}}, Points{{X, y1 + sy * g1}, {X + sx * s, y1 + sy * g1}},
                      Points{{x1, y3}, {x1, y3 + sy * s}}, Points{{x1 + sx * g1, y3}, {x1 + sx * g1, y3 + sy * s}}},
                     t);
    StoreExpected(corner, X, Y);
  }
}

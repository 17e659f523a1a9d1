/*
 * Derives the placement correction of a print-and-cut job by comparing four expected corner marks
 * with the four measured ones. ComputeCorrection fetches both sets in inches and has
 * CalculateTerrakPrinterCorrection work out scale, offset and rotation. The calibration quad is
 * set only after the result has been accepted and stored, so both describe the same measurement.
 */
#include "brands/terrak/internal/CDV_VrimRegMarksTerrakPrinter.h"

#include <cmath>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace {

constexpr double kMinimumEdge = 1e-6;  // inches

double EdgeSpan(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}

double EdgeAngle(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b)
{
  return std::atan2(a.y - b.y, a.x - b.x) * kVrimDegreesPerRadian;
}

// Where the lines a0-a1 and b0-b1 cross; false for parallel lines (relative to their lengths).
bool Junction(const CDV_VrimCutPoint& a0, const CDV_VrimCutPoint& a1, const CDV_VrimCutPoint& b0,
              const CDV_VrimCutPoint& b1, CDV_VrimCutPoint& out)
{
  const double dax = a1.x - a0.x, day = a1.y - a0.y, dbx = b1.x - b0.x, dby = b1.y - b0.y;
  const double det = dax * dby - day * dbx;
  const double scale = std::hypot(dax, day) * std::hypot(dbx, dby);
  // The determinant over the length product is the sine of the angle between the lines, so the
  // limit does not depend on their size. The negated tests also turn away NaN and zero-length
  // lines.
  if (!(std::fabs(det) > 1e-12 * scale) || !(scale > 0.0))
    return false;
  // The fraction of a0-a1 at which the lines cross: (0,0)-(2,2) with (2,0)-(0,2) gives det 8, t =
  // 4/8 = 0.5 and the point (1,1).
  const double t = ((b0.x - a0.x) * dby - (b0.y - a0.y) * dbx) / det;
  out = {a0.x + t * dax, a0.y + t * day};
  return std::isfinite(out.x) && std::isfinite(out.y);
}

}  // namespace

CDV_VrimRegMarks_TerrakPrinter::CDV_VrimRegMarks_TerrakPrinter(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScan(cutter)
{
  m_bNameMarks = true;
  m_bDirectionArrow = true;
  m_dThickDefault = m_dThick = 1.2;
  m_dOffsetDefault = m_dOffset = 10.0 / 25.4;
}

void CDV_VrimRegMarks_TerrakPrinter::SetDefaults()
{
  m_dThick = m_dThickDefault;
  m_dSize = m_dSizeDefault;
  m_dOffset = m_dOffsetDefault;
}

bool CalculateTerrakPrinterCorrection(const CDV_VrimCutPoint e[4], const CDV_VrimCutPoint m[4],
                                      CDV_VrimCutPlacementTransform& out)
{
  constexpr int TL = 0, TR = 1, BL = 2, BR = 3;
  const double top = EdgeSpan(e[TL], e[TR]), right = EdgeSpan(e[TR], e[BR]);
  const double top2 = EdgeSpan(m[TL], m[TR]), right2 = EdgeSpan(m[TR], m[BR]);
  if (!(top > kMinimumEdge && right > kMinimumEdge && top2 > kMinimumEdge && right2 > kMinimumEdge) ||
      !std::isfinite(top + right + top2 + right2))
    return false;
  CDV_VrimCutPoint centre, centre2;
  if (!Junction(e[TL], e[BR], e[TR], e[BL], centre) || !Junction(m[TL], m[BR], m[TR], m[BL], centre2))
    return false;
  CDV_VrimCutPlacementTransform t;
  // Scale is measured over expected, taken from the top and right edges: 10 inches expected and
  // 10.1 measured give 1.01.
  t.m_dScaleX = top2 / top;
  t.m_dScaleY = right2 / right;
  t.m_dOffsetX = centre2.x - centre.x;
  t.m_dOffsetY = centre2.y - centre.y;
  const double turnTop = EdgeAngle(e[TL], e[TR]) - EdgeAngle(m[TL], m[TR]);
  const double turnBottom = EdgeAngle(e[BL], e[BR]) - EdgeAngle(m[BL], m[BR]);
  // Averages the turn of the top and bottom edges, so 0.4 and 0.2 degrees give 0.3.
  t.m_dRotation = (turnTop + turnBottom) / 2.0;
  t.m_dCenterX = e[TL].x;
  t.m_dCenterY = e[TL].y;
  if (!IsUsableCorrection(t))
    return false;
  // Written last, so a false return leaves the caller's transform untouched.
  out = t;
  return true;
}

void CDV_VrimRegMarks_TerrakPrinter::ComputeCorrection(CDV_VrimDocument*)
{
  CDV_VrimCutPoint expected[4], measured[4];
  GetMarkPositionsInInches(expected, measured);
  CDV_VrimCutPlacementTransform t;
  if (StoreCorrectionIfUsable(CalculateTerrakPrinterCorrection(expected, measured, t), t))
    SetCutCalibrationQuad(expected, measured);
}

CDV_VrimRegMarks_TerrakPrinter2::CDV_VrimRegMarks_TerrakPrinter2(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_TerrakPrinter(cutter)
{
  m_nScanMode = 2;
}

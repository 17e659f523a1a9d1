/*
 * Draws three or four circles of a fixed size around the marked area and holds the defaults of
 * that mark set. BuildMarks passes the circle size as extra padding to ComputeMarkFrame, then sets
 * the circles from the frame it gets back.
 */
#include "brands/roland/internal/CDV_VrimRegMarksRoland.h"

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

constexpr double kRolandMarkSize = 10.0;  // mm

}  // namespace

CDV_VrimRegMarksRoland::CDV_VrimRegMarksRoland(CDV_VrimCutter* cutter) : CDV_VrimRegMarksWithMargins(cutter)
{
  m_nMarkType = kVrimMarks3b;
  m_dMarginLow = 0.3;
  m_dThickDefault = 0.5;
  m_dSizeDefault = kRolandMarkSize;
  m_dOffsetDefault = 0.25;
  m_nScanMode = 2;
  m_bProgramStartsScan = false;
  // Must follow the assignment of m_dOffsetDefault, which SetDefaults copies into m_dOffset.
  CDV_VrimRegMarksRoland::SetDefaults();
}

void CDV_VrimRegMarksRoland::SetDefaults()
{
  m_bShow = false;
  m_dMarginLeft = m_dMarginRight = m_dMarginTop = m_dMarginBottom = 0.625;
  m_dThick = 0.5;
  m_dSize = kRolandMarkSize;
  m_dOffset = m_dOffsetDefault;
}

bool CDV_VrimRegMarksRoland::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  m_dSize = kRolandMarkSize;
  ClearMarks(0);
  if (!m_pCutter)
    return false;
  CDV_VrimMarkedAreaRule rule;
  rule.m_dExtraPad = m_dSize / kVrimMillimetresPerInch;
  rule.m_bExtraPadAlways = true;
  CDV_VrimMarkedArea area;
  SDV_VrimMarkFrame f{};
  if (!ComputeMarkFrame(document, page, rule, area, f))
    return false;
  const double S = MarkMillimetresToUnits(m_dSize);
  // A circle is placed by its left and top edges, so the right and bottom positions have one
  // circle size taken off.
  const double l = f.L - f.pL, t = f.T - f.pT, r = f.R + f.pR - S, b = f.B + f.pB - S;
  auto circle = [S](double x, double y) { return NewMarkCircle(x, y, x + S, y + S); };
  // When the area is not vertical the top marks change sides, so with three marks the empty corner
  // is the top left instead of the top right.
  m_pMarkTL = area.m_bVertical ? circle(l, t) : circle(r, t);
  if (m_nMarkType == kVrimMarks4)
    m_pMarkTR = area.m_bVertical ? circle(r, t) : circle(l, t);
  m_pMarkBR = circle(r, b);
  m_pMarkBL = circle(l, b);
  return true;
}

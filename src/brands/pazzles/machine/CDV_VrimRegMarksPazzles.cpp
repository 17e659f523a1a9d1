/*
 * Keeps the size, thickness and offset of the Vue's mark within their limits and builds one L mark
 * in the chosen corner of the marked area. Size and thickness are held in millimetres and the
 * offset in inches; BuildMarks converts to drawing units.
 */
#include "brands/pazzles/internal/CDV_VrimRegMarksPazzles.h"

#include <cmath>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

CDV_VrimRegMarks_AutoScanPazzles::CDV_VrimRegMarks_AutoScanPazzles(CDV_VrimCutter* cutter) : CDV_VrimRegMarks(cutter)
{
  m_nMarkType = kVrimMarks1tr;
  m_dThickDefault = 0.9;
  m_dThickMin = 0.38;
  m_dThickMax = 5.0;
  m_dSizeDefault = 12.7;
  m_dSizeMin = 20.0;
  m_dSizeMax = 100.0;
  m_dOffsetDefault = 0.6;
  m_dOffsetMin = 0.6;
  m_dOffsetMax = 10.0;
}

void CDV_VrimRegMarks_AutoScanPazzles::SetDefaults()
{
  m_nMarkType = kVrimMarks1tr;
  m_dThick = m_dThickDefault;
  m_dSize = m_dSizeDefault;
  m_dOffset = m_dSizeDefault / kVrimMillimetresPerInch;
}

bool CDV_VrimRegMarks_AutoScanPazzles::SetOffset(double inches)
{
  return StoreInRange(m_dOffset, inches, m_dOffsetMin, m_dOffsetMax);
}

bool CDV_VrimRegMarks_AutoScanPazzles::SetSize(double mm)
{
  // NaN needs its own test, since comparing it with the maximum gives false and would let it
  // through.
  if (!std::isfinite(mm) || mm > m_dSizeMax)
    return false;
  m_dSize = mm < m_dSizeMin ? m_dSizeDefault : mm;
  // A size of 25.4 mm asks for an offset of at least 1 inch. A larger offset is kept.
  const double least = m_dSize / kVrimMillimetresPerInch;
  if (m_dOffset < least)
    m_dOffset = least;
  return true;
}

bool CDV_VrimRegMarks_AutoScanPazzles::SetThick(double mm)
{
  if (!std::isfinite(mm) || mm > m_dThickMax)
    return false;
  m_dThick = mm > 0.9 ? mm : 0.9;
  return true;
}

void CDV_VrimRegMarks_AutoScanPazzles::ComputeCorrection(CDV_VrimDocument*) {}

bool CDV_VrimRegMarks_AutoScanPazzles::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  ClearMarks(0);
  CDV_VrimMarkedAreaRule rule;
  rule.m_nPrintable = 2;  // the printer's paper without its margins
  CDV_VrimMarkedArea area;
  CDV_VrimCutPoint corners[4];
  // The old marks are cleared before this can fail, so they are not kept on a false return.
  if (!ComputeMarkedArea(document, page, rule, area, corners))
    return false;
  const double u = GetUnitsPerInch();
  const double s = MarkMillimetresToUnits(m_dSize);
  const double L = m_rcMarkedArea[0] * u, T = m_rcMarkedArea[1] * u;
  const double R = m_rcMarkedArea[2] * u, B = m_rcMarkedArea[3] * u;
  double x = 0.0, y = 0.0;
  switch (m_nMarkType)
  {
    case kVrimMarks1tl: x = L, y = T; break;
    // x and y are the top left of the mark's square, so the right and bottom corners step back by
    // its size: R 800 and s 48 give x 752.
    case kVrimMarks1tr: x = R - s, y = T; break;
    case kVrimMarks1bl: x = L, y = B - s; break;
    case kVrimMarks1br: x = R - s, y = B - s; break;
    default: x = area.m_rcDesign[0] * u, y = area.m_rcDesign[1] * u; break;
  }
  // An L with the fill type and line width a new shape has.
  m_pMarkTL = NewMarkOutline({{{x, y}, {x, y + s}, {x + s, y + s}}});
  m_pMarkTL->SetFillType(0);
  // The device reads the corner in drawing units.
  m_ptExpected[kTL] = {x, y + s};
  return true;
}

#include "brands/vevor/internal/CDV_VrimRegMarksVevor.h"

#include <cmath>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

using Points = std::vector<CDV_Point>;

constexpr unsigned kTriangleGrey = 0xAAAAAA;

}  // namespace

// ---------------------------------------------------------------- Vevor TT

CDV_VrimRegMarksVevorCircle::CDV_VrimRegMarksVevorCircle(CDV_VrimCutter* cutter) : CDV_VrimRegMarks_AutoScan(cutter)
{
  m_nMarkType = kVrimMarks4c;
  m_nScanMode = 2;
  m_bProgramStartsScan = false;
  m_dThickDefault = m_dThick = 1.0;
  m_dThickMin = 1.0;
  m_dThickMax = 2.0;
  m_dSizeDefault = m_dSize = 5.0;
}

void CDV_VrimRegMarksVevorCircle::SetDefaults()
{
  m_dThick = m_dThickDefault;
  m_dSize = m_dSizeDefault;
  m_dOffset = m_dOffsetDefault;
}

bool CDV_VrimRegMarksVevorCircle::SetThick(double mm)
{
  return StoreInRange(m_dThick, mm, 1.0, 2.0);
}

void CDV_VrimRegMarksVevorCircle::ReadPrefs(const char* prefix, CDV_PrefsManager& prefs)
{
  CDV_VrimRegMarks_AutoScan::ReadPrefs(prefix, prefs);
  m_dThick = 1.0;
}

bool CDV_VrimRegMarksVevorCircle::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  m_dSize = 5.0;
  ClearMarks(0);
  if (!GetCurrentCutter())
    return false;
  CDV_VrimMarkedAreaRule rule;
  rule.m_nPrintable = 1;
  CDV_VrimMarkedArea area;
  CDV_VrimCutPoint corners[4];
  if (!ComputeMarkedArea(document, page, rule, area, corners))
    return false;
  GetMarkedAreaCorners(corners);
  const bool vertical = IsVerticalMarkDocument(document);
  const double s = MarkMillimetresToUnits(m_dSize);
  const double R = corners[kBR].x, B = corners[kBR].y, T = corners[kTL].y;
  // Horizontal pages exchange the top corners.
  const int place[4] = {vertical ? kTL : kTR, vertical ? kTR : kTL, kBL, kBR};
  for (int slot : {kTL, kTR, kBR, kBL})
  {
    const CDV_VrimCutPoint c = corners[place[slot]];
    StoreExpected(slot, c.x, c.y);
    CornerSlot(slot) = NewMarkCircle(c.x - s / 2, c.y - s / 2, c.x + s / 2, c.y + s / 2);
  }
  m_pExtraShape = vertical ? NewMarkPolygon({{R - 40, B}, {R - 35, B + 10}, {R - 45, B + 10}}, kTriangleGrey)
                           : NewMarkPolygon({{R, T + 40}, {R + 10, T + 35}, {R + 10, T + 45}}, kTriangleGrey);
  return true;
}

// ---------------------------------------------------------------- Vevor Smart

CDV_VrimRegMarks_AutoScanVevorSmart::CDV_VrimRegMarks_AutoScanVevorSmart(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetFourMarkSensorValues(*this, 25.4, 1.0);
}

void CDV_VrimRegMarks_AutoScanVevorSmart::ComputeCorrection(CDV_VrimDocument*) {}

bool CDV_VrimRegMarks_AutoScanVevorSmart::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  double a[4];
  if (!BeginCornerBuild(document, page, 0, 0.0, a))
    return false;
  const double L = a[0], T = a[1], R = a[2], B = a[3], s = MarkMillimetresToUnits(m_dSize);
  const double w = kVrimShapeDefaultStrokeWidth;
  m_pMarkTL = NewMarkLines({Points{{L, T + s}, {L, T}, {L + s, T}}}, w);
  m_pMarkTR = NewMarkLines({Points{{R - s, T}, {R, T}, {R, T + s}}}, w);
  m_pMarkBR = NewMarkLines({Points{{R - s, B}, {R, B}, {R, B - s}}}, w);
  m_pMarkBL = NewMarkLines({Points{{L, B - s}, {L, B}, {L + s, B}}}, w);
  return true;
}

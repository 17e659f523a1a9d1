/*
 * Sets up three kinds of registration marks and registers their classes. The first builds its
 * marks as L shapes at the corners of the marked area and records where they are expected, then
 * may remove one to leave three. The orbit set turns one expected corner into a plain shift for
 * the cut, while the auto-scan set changes starting values and scan flags and leaves the work to
 * its base.
 */
#include "brands/knk/internal/CDV_VrimRegMarksKnk.h"

#include <cmath>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

// An L with the fill type and line width a new shape has.
CDV_VrimObject* NewDefaultWidthL(CDV_Point a, CDV_Point corner, CDV_Point b)
{
  return NewMarkOutline({{a, corner, b}});
}

}  // namespace

// ---------------------------------------------------------------- KNK Force

CDV_VrimRegMarksKnkForce::CDV_VrimRegMarksKnkForce(CDV_VrimCutter* cutter) : CDV_VrimRegMarks(cutter)
{
  m_nMarkType = kVrimMarks3t;
  m_dThickDefault = 0.7;
}

void CDV_VrimRegMarksKnkForce::SetDefaults()
{
  // The base runs first so that the values below have the last word.
  CDV_VrimRegMarks::SetDefaults();
  m_nMarkType = kVrimMarks3t;
  m_dSize = 12.0;
  m_dOffset = 0.25;
}

// Builds the corner marks from scratch and returns false, with the old marks already cleared, when
// no marked area can be computed.
bool CDV_VrimRegMarksKnkForce::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  m_nBuildResult = 0;
  ClearMarks(0);
  CDV_VrimCutPoint corners[4];
  bool fromPage = false;
  if (!ComputeMarkedArea(document, page, corners, &fromPage))
    return false;
  GetMarkedAreaCorners(corners);
  const double s = MarkMillimetresToUnits(m_dSize);
  // Positions are stored for all four corners, including the one whose mark may be deleted below.
  for (int corner : {kTL, kTR, kBR, kBL})
    StoreExpected(corner, corners[corner].x, corners[corner].y);
  const double L = corners[kTL].x, T = corners[kTL].y, R = corners[kBR].x, B = corners[kBR].y;
  // Each arm runs s inwards from its corner. With L = 100, T = 50 and s = 20 the top left mark
  // goes (120,50), (100,50), (100,70).
  m_pMarkTL = NewDefaultWidthL({L + s, T}, {L, T}, {L, T + s});
  m_pMarkTR = NewDefaultWidthL({R - s, T}, {R, T}, {R, T + s});
  m_pMarkBR = NewDefaultWidthL({R - s, B}, {R, B}, {R, B - s});
  m_pMarkBL = NewDefaultWidthL({L + s, B}, {L, B}, {L, B - s});
  // Marks placed from the page keep all four. Otherwise kVrimMarks3t drops the bottom right mark,
  // or the bottom left in a vertical document, and kVrimMarks3b drops the top left or top right.
  if (!fromPage)
  {
    const bool vertical = IsVerticalMarkDocument(document);
    CDV_VrimObject** removed = nullptr;
    if (m_nMarkType == kVrimMarks3t)
      removed = vertical ? &m_pMarkBL : &m_pMarkBR;
    else if (m_nMarkType == kVrimMarks3b)
      removed = vertical ? &m_pMarkTR : &m_pMarkTL;
    if (removed)
    {
      // The pointer is cleared after the delete so the member does not refer to a freed object.
      delete *removed;
      *removed = nullptr;
    }
  }
  return true;
}

// ---------------------------------------------------------------- KNK Zing Orbit

CDV_VrimRegMarks_KnkOrbit::CDV_VrimRegMarks_KnkOrbit(CDV_VrimCutter* cutter) : CDV_VrimRegMarks_AutoScan(cutter)
{
  m_nMarkType = kVrimMarks4;
  SetThickAndSizeLimits(1.0, 0.25, 5.0, 12.5, 1.0, 100.0);
  m_dOffsetDefault = m_dOffset = 0.4921;
  m_dOffsetMin = -0.4921;
  m_dOffsetMax = 10.0;
}

// Measures the shift from the expected corner to the right edge of the mat, and to y = 0 or, in a
// vertical document, to the height. On a mat 12 wide, a top right mark at (11.5, 0.5) inches gives
// dx = 0.5 and dy = -0.5. The remaining arguments are constant.
void CDV_VrimRegMarks_KnkOrbit::ComputeCorrection(CDV_VrimDocument* document)
{
  double W = 0.0, H = 0.0;
  if (document)
    document->GetOrientedMatSize(&W, &H);
  const bool vertical = IsVerticalMarkDocument(document);
  const CDV_VrimCutPoint& e = m_ptExpected[vertical ? kBR : kTR];
  const double x = e.x / kVrimSensorUnitsPerInch, y = e.y / kVrimSensorUnitsPerInch;
  const double dx = W - x, dy = vertical ? H - y : -y;
  // A value that is not finite would spoil the transform, so it is reset and an error text is left
  // instead.
  if (!std::isfinite(dx) || !std::isfinite(dy))
  {
    ResetCutCalibrationTransform();
    m_strCorrectionError = "marks could not be used";
    return;
  }
  m_strCorrectionError.clear();
  SetCutCalibrationTransform(dx, dy, 1.0, 1.0, 0.0, 0.0, 0.0);
}

// ---------------------------------------------------------------- KNK Force (auto-scan)

CDV_VrimRegMarks_AutoScanKnkForce::CDV_VrimRegMarks_AutoScanKnkForce(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  m_nMarkType = kVrimMarks3ta;
  m_nScanMode = 3;
  m_bProgramStartsScan = false;
  // Default and current value are set together, so a new set already starts at its defaults.
  m_dThickDefault = m_dThick = 1.3;
  m_dSizeDefault = m_dSize = 7.0;
  m_dOffsetDefault = m_dOffset = 0.2756;
}

void RegisterKnkMarkSets()
{
  RegisterRegMarksClassOf<CDV_VrimRegMarksKnkForce>(EDV_VrimRegMarksClass::KnkForce);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanKnkForce>(EDV_VrimRegMarksClass::AutoScanKnkForce);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_KnkOrbit>(EDV_VrimRegMarksClass::KnkOrbit);
}

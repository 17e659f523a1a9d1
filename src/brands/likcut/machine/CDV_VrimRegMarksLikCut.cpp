#include "brands/likcut/internal/CDV_VrimRegMarksLikCut.h"

#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"

namespace {

// Rows of the older settings window left shown: placement and offset (bit 3), with bit 4.
constexpr int64_t kLikCutVisibleRows = 0xF9;

}  // namespace

CDV_VrimRegMarks_AutoScanLikCut::CDV_VrimRegMarks_AutoScanLikCut(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetSensorSheetValues(*this, kVrimMarks4, 2.0, 20.0, 1.0);
}

void CDV_VrimRegMarks_AutoScanLikCut::SetDefaults()
{
  ResetSheetDefaults(*this, kLikCutVisibleRows);
}

bool CDV_VrimRegMarks_AutoScanLikCut::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  double a[4];
  if (!BeginCornerBuild(document, page, 0, 0.0, a))
    return false;
  CDV_VrimCutPoint corners[4];
  GetMarkedAreaCorners(corners);
  const double s = MarkMillimetresToUnits(m_dSize), w = MarkMillimetresToUnits(m_dThick);
  for (int corner : {kTL, kTR, kBR, kBL})
    CornerSlot(corner) = NewInwardL(corner, corners[corner].x, corners[corner].y, s, w);
  return true;
}

void CDV_VrimRegMarks_AutoScanLikCut::ComputeCorrection(CDV_VrimDocument*)
{
  if (StoreNormalisedThreeMarkCorrection(m_ptExpected, m_ptMeasured))
    m_strCorrectionError.clear();
  else
    m_strCorrectionError = "marks could not be used";
}

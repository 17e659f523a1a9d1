#include "brands/mimaki/internal/CDV_VrimRegMarksMimaki.h"

#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

CDV_VrimRegMarks_AutoScanMimaki::CDV_VrimRegMarks_AutoScanMimaki(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetFourMarkSensorValues(*this, m_dSizeDefault, m_dOffsetDefault);
}

bool CDV_VrimRegMarks_AutoScanMimaki::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  using Points = std::vector<CDV_Point>;
  double a[4];
  if (!BeginCornerBuild(document, page, 0, 0.0, a))
    return false;
  const double L = a[0], T = a[1], R = a[2], B = a[3], s = MarkMillimetresToUnits(m_dSize);
  const double w = MarkMillimetresToUnits(m_dThick);
  m_pMarkTL = NewMarkLines({Points{{L - s, T}, {L, T}, {L, T - s}}}, w);
  m_pMarkTR = NewMarkLines({Points{{R + s, T}, {R, T}, {R, T - s}}}, w);
  m_pMarkBR = NewMarkLines({Points{{R + s, B}, {R, B}, {R, B + s}}}, w);
  m_pMarkBL = NewMarkLines({Points{{L, B + s}, {L, B}, {L - s, B}}}, w);
  AddSegmentMarks(a, document, page);
  return true;
}

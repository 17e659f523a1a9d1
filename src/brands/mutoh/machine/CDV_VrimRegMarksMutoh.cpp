#include "brands/mutoh/internal/CDV_VrimRegMarksMutoh.h"

#include <cmath>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

using Points = std::vector<CDV_Point>;

}  // namespace

// ---------------------------------------------------------------- Mutoh

CDV_VrimRegMarks_AutoScanMutoh::CDV_VrimRegMarks_AutoScanMutoh(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
  SetFourMarkSensorValues(*this, 25.0, 0.19685);
}

bool CDV_VrimRegMarks_AutoScanMutoh::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  double a[4];
  if (!BeginCornerBuild(document, page, 0, MarkMillimetresToInches(m_dSize), a))
    return false;
  const double L = a[0], T = a[1], R = a[2], B = a[3], s = MarkMillimetresToUnits(m_dSize);
  const double w = kVrimShapeDefaultStrokeWidth;
  // Three-sided squares open towards the area: TR and BL on vertical pages, TL and BR else.
  if (IsVerticalMarkDocument(document))
  {
    m_pMarkTL = NewMarkLines({Points{{L + s, T}, {L, T}, {L, T + s}}}, w);
    m_pMarkTR = NewMarkLines({Points{{R - s, T}, {R, T}, {R, T + s}, {R - s, T + s}}}, w);
    m_pMarkBR = NewMarkLines({Points{{R, B - s}, {R, B}, {R - s, B}}}, w);
    m_pMarkBL = NewMarkLines({Points{{L, B - s}, {L, B}, {L + s, B}, {L + s, B - s}}}, w);
  }
  else
  {
    m_pMarkTL = NewMarkLines({Points{{L + s, T}, {L, T}, {L, T + s}, {L + s, T + s}}}, w);
    m_pMarkTR = NewMarkLines({Points{{R - s, T}, {R, T}, {R, T + s}}}, w);
    m_pMarkBR = NewMarkLines({Points{{R, B - s}, {R, B}, {R - s, B}, {R - s, B - s}}}, w);
    m_pMarkBL = NewMarkLines({Points{{L, B - s}, {L, B}, {L + s, B}}}, w);
  }
  return true;
}

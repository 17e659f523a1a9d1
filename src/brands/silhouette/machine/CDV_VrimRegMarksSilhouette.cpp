/*
 * Places three registration marks around the marked area, either a square with two L marks (layout
 * A) or three L marks (layout B). BuildMarks drops the old marks first, takes the layout from the
 * cutter, has the frame computed and then sets the marks at its padded corners. Which corner stays
 * empty depends on whether the area is vertical.
 */
#include "brands/silhouette/internal/CDV_VrimRegMarksSilhouette.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

constexpr double kSilhouetteSquareInches = 0.19685;  // 5 mm

}  // namespace

CDV_VrimRegMarksSilhouette::CDV_VrimRegMarksSilhouette(CDV_VrimCutter* cutter) : CDV_VrimRegMarksWithMargins(cutter)
{
  m_nMarkType = kVrimMarks4;
  m_dOffsetMin = -1.0;
  CDV_VrimRegMarksSilhouette::SetDefaults();
}

// The constructor calls this by its qualified name. The lowest offset is set there and not here,
// so a later reset leaves it alone.
void CDV_VrimRegMarksSilhouette::SetDefaults()
{
  m_dOffsetDefault = m_dOffset = 0.25;
  m_dThick = 0.5;
  m_dSize = 20.0;
  m_dMarginLeft = m_dMarginRight = m_dMarginTop = m_dMarginBottom = 0.625;
  m_bShow = false;
}

// The family decides before the generation does. A generation other than 0, 1 or 2 gives 0, and
// BuildMarks then fails with the old marks already cleared.
char CDV_VrimRegMarksSilhouette::ChooseLayout(CDV_VrimCutter* cutter)
{
  const int64_t family = GetRegMarksCutterFamilyCode(cutter);
  if (VrimFamilyPrintsSilhouetteMarkLayoutA(family))
    return 'A';
  const int64_t generation = GetRegMarksCutterGeneration(cutter);
  if (generation == 1 || generation == 2)
    return 'A';
  if (generation == 0)
    return 'B';
  return 0;
}

bool CDV_VrimRegMarksSilhouette::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
  ClearMarks(0);
  if (!m_pCutter)
    return false;
  const char layout = ChooseLayout(m_pCutter);
  if (!layout)
    return false;
  CDV_VrimMarkedAreaRule rule;
  rule.m_nPrintable = layout == 'A' ? 2 : 0;
  // The frame rule takes inches while the mark size is in millimetres: the default 20 becomes 20 /
  // 25.4, about 0.787.
  rule.m_dExtraPad = m_dSize / kVrimMillimetresPerInch;
  rule.m_bExtraPadAlways = layout == 'B';
  CDV_VrimMarkedArea area;
  SDV_VrimMarkFrame f{};
  if (!ComputeMarkFrame(document, page, rule, area, f))
    return false;
  const double S = MarkMillimetresToUnits(m_dSize);
  const double Q = kSilhouetteSquareInches * GetUnitsPerInch();
  const double width = MarkMillimetresToUnits(m_dThick);
  if (area.m_bVertical)
  {
    const double l = f.L - f.pL, t = f.T - f.pT, r = f.R + f.pR, b = f.B + f.pB;
    // The middle point of an L is its corner, and the outer two are the arm ends, S away from it.
    // The bottom right corner gets no mark here.
    m_pMarkTL = layout == 'A' ? NewMarkSquare(l, t, l + Q, t + Q) : NewMarkL({l, t + S}, {l, t}, {l + S, t}, width);
    m_pMarkTR = NewMarkL({r - S, t}, {r, t}, {r, t + S}, width);
    m_pMarkBL = NewMarkL({l + S, b}, {l, b}, {l, b - S}, width);
  }
  else
  {
    // The paper lies turned: the top pad at the left edge, the right pad at the top, the
    // left pad at the bottom and the bottom pad at the right. The marked area the devices
    // read takes the same turned pads.
    const double l = f.L - f.pT, t = f.T - f.pR, r = f.R + f.pB, b = f.B + f.pL;
    if (!area.m_bFromPage)
    {
      const double u = GetUnitsPerInch();
      m_rcMarkedArea[0] = l / u;
      m_rcMarkedArea[1] = t / u;
      m_rcMarkedArea[2] = r / u;
      m_rcMarkedArea[3] = b / u;
    }
    m_pMarkTL = NewMarkL({l, t + S}, {l, t}, {l + S, t}, width);
    // In the turned case the square of layout A moves to the bottom left, and the top right corner
    // is the one without a mark.
    m_pMarkBL = layout == 'A' ? NewMarkSquare(l, b - Q, l + Q, b) : NewMarkL({l + S, b}, {l, b}, {l, b - S}, width);
    m_pMarkBR = NewMarkL({r - S, b}, {r, b}, {r, b - S}, width);
  }
  return true;
}

/*
 * Keeps the margins, size and thickness of a mark set, saves and loads them as one XML element,
 * draws the corner marks and turns a marked area into a frame for placing them. The setters pass
 * through a range check, while loading writes straight into the fields. ComputeMarkFrame links the
 * base's area computation to the conversion from inches to internal units.
 */
#include "printcut/regmarks/CDV_VrimRegMarksWithMargins.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_XmlWriter.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingsXml.h"
#include "ui/CDV_DrawContext.h"

namespace {

SDV_VrimMarkFrame MakeMarkFrame(const CDV_VrimMarkedArea& area)
{
  const double u = GetUnitsPerInch();
  const double s = area.m_bInward ? -1.0 : 1.0;
  const double* r = area.m_rcDesign;
  const double* p = area.m_dPad;
  return {r[0] * u, r[1] * u, r[2] * u, r[3] * u, s * p[0] * u, s * p[1] * u, s * p[2] * u, s * p[3] * u};
}

}  // namespace

CDV_VrimRegMarksWithMargins::CDV_VrimRegMarksWithMargins(CDV_VrimCutter* cutter) : CDV_VrimRegMarksBase(cutter)
{
  // SetSize and SetThick repeat these limits as literals, so a change here has to be made there
  // too.
  m_dSizeMin = 2.0;
  m_dSizeMax = 100.0;
  m_dThickMin = 0.2;
  m_dThickMax = 4.0;
}

bool CDV_VrimRegMarksWithMargins::SetSize(double mm)
{
  return StoreInRange(m_dSize, mm, 2.0, 100.0);
}
bool CDV_VrimRegMarksWithMargins::SetThick(double mm)
{
  return StoreInRange(m_dThick, mm, 0.2, 4.0);
}
bool CDV_VrimRegMarksWithMargins::SetMarginLeft(double v)
{
  // The lower bound is a member, so a derived set can change it for all four margins at once; the
  // upper bound is fixed at 4 inches.
  return StoreInRange(m_dMarginLeft, v, m_dMarginLow, 4.0);
}
bool CDV_VrimRegMarksWithMargins::SetMarginRight(double v)
{
  return StoreInRange(m_dMarginRight, v, m_dMarginLow, 4.0);
}
bool CDV_VrimRegMarksWithMargins::SetMarginTop(double v)
{
  return StoreInRange(m_dMarginTop, v, m_dMarginLow, 4.0);
}
bool CDV_VrimRegMarksWithMargins::SetMarginBottom(double v)
{
  return StoreInRange(m_dMarginBottom, v, m_dMarginLow, 4.0);
}

void CDV_VrimRegMarksWithMargins::DrawOnMat(CDV_DrawContext* ctx)
{
  if (!ctx)
    return;
  // Empty slots are skipped, so a set with fewer than four marks can be drawn as well.
  for (CDV_VrimObject* mark : {m_pMarkTL, m_pMarkTR, m_pMarkBR, m_pMarkBL})
    if (mark)
      mark->Draw(ctx, kVrimDrawStroke | kVrimDrawFill, nullptr, nullptr);
}

void CDV_VrimRegMarksWithMargins::DrawForExport(CDV_DrawContext* ctx)
{
  CDV_VrimRegMarksBase::DrawForExport(ctx);
}

// The readers' results are ignored on purpose of keeping current values, so this returns true even
// when the element has none of these attributes.
bool CDV_VrimRegMarksWithMargins::ReadSettingsElement(const CDV_XmlNode& element)
{
  MarkAttributeBool(element, "show", m_bShow);
  MarkAttributeReal(element, "margin_l", m_dMarginLeft);
  MarkAttributeReal(element, "margin_r", m_dMarginRight);
  MarkAttributeReal(element, "margin_t", m_dMarginTop);
  MarkAttributeReal(element, "margin_b", m_dMarginBottom);
  MarkAttributeReal(element, "size", m_dSize);
  MarkAttributeReal(element, "thick", m_dThick);
  return true;
}

bool CDV_VrimRegMarksWithMargins::WriteSettingsElement(CDV_XmlWriter& writer)
{
  // The attribute names below must stay the same as those in ReadSettingsElement, or a saved value
  // would not be loaded again.
  writer.WriteString("<regmarks_silhouette");
  WriteMarkAttribute(writer, "show", m_bShow);
  WriteMarkAttribute(writer, "margin_l", m_dMarginLeft);
  WriteMarkAttribute(writer, "margin_r", m_dMarginRight);
  WriteMarkAttribute(writer, "margin_t", m_dMarginTop);
  WriteMarkAttribute(writer, "margin_b", m_dMarginBottom);
  WriteMarkAttribute(writer, "size", m_dSize);
  WriteMarkAttribute(writer, "thick", m_dThick);
  writer.WriteString(" />\n");
  return true;
}

bool CDV_VrimRegMarksWithMargins::ComputeMarkFrame(CDV_VrimDocument* document, CDV_VrimPage* page,
                                                   const CDV_VrimMarkedAreaRule& rule, CDV_VrimMarkedArea& area,
                                                   SDV_VrimMarkFrame& frame)
{
  CDV_VrimCutPoint corners[4];
  // The corners are needed only for the call. On failure frame keeps its old contents, so the
  // caller must check the result before using it.
  if (!ComputeMarkedArea(document, page, rule, area, corners))
    return false;
  frame = MakeMarkFrame(area);
  return true;
}

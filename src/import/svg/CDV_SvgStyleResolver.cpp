// The SVG importer's style: the properties the walk reports kept on the style stack, applied to a
// shape when its outline is done, and the line styles of dashes and of marked names.
#include "internal/CDV_SvgStyleResolver.h"

#include "internal/CDV_SvgImportSupport.h"
#include "internal/CDV_SvgPaintServers.h"

#include "CDV_SvgStyle.h"

#include "document/CDV_VrimLineStyle.h"
#include "document/CDV_VrimPendingLineStyles.h"
#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace svgimport;

namespace {

// Reads a run of 1 to 31 decimal digits after a dot; false when there is none.
bool ReadDottedNumber(const char*& p, double& value)
{
  if (*p != '.' || !std::isdigit(static_cast<unsigned char>(p[1])))
    return false;
  ++p;
  value = 0.0;
  int digits = 0;
  while (std::isdigit(static_cast<unsigned char>(*p)))
  {
    if (++digits > 31)
      return false;
    value = value * 10.0 + (*p++ - '0');
  }
  return true;
}

}  // namespace

CDV_SvgStyleResolver::CDV_SvgStyleResolver(SDV_SvgImportContext& context, CDV_SvgPaintServers& paint)
    : m_ctx(context), m_paint(paint)
{
}

void CDV_SvgStyleResolver::Reset()
{
  m_filledShapes.clear();
  m_lineStyles.clear();
}

bool CDV_SvgStyleResolver::TakeFilledShape(CDV_VrimObject* shape)
{
  const auto filled = std::find(m_filledShapes.begin(), m_filledShapes.end(), shape);
  if (filled == m_filledShapes.end())
    return false;
  m_filledShapes.erase(filled);
  return true;
}

void CDV_SvgStyleResolver::AttachPerforation(const char* after)
{
  // ".a.b" gives a on, b off at 72 per inch, made into 96 per inch.
  double on = 0.0, off = 0.0;
  const char* p = after;
  if (ReadDottedNumber(p, on) && ReadDottedNumber(p, off) && on > 0 && off > 0)
    AttachLineStyle(std::trunc(on * 96.0 / 72.0 + 0.5), std::trunc(off * 96.0 / 72.0 + 0.5), false);
  else
    AttachLineStyle(4, 4, false);
}

void CDV_SvgStyleResolver::AttachLineStyle(const double* lengths, int count, bool imported)
{
  if (!m_ctx.m_pCurrentShape || count <= 0)
    return;
  double record[kVrimDashLengthCount] = {};
  for (int i = 0; i < count && i < kVrimDashLengthCount; ++i)
    record[i] = std::max(1.0, lengths[i]);
  CDV_VrimLineStyle style;
  style.SetLineDashPattern(record);
  style.m_bCustom = imported ? 1 : 0;
  // New records go to the registry on the main thread; within one import equal ones are shared.
  CDV_VrimLineStyle* attached = nullptr;
  for (CDV_VrimLineStyle* made : m_lineStyles)
    if (*made == style)
      attached = made;
  if (!attached)
  {
    attached = CreatePendingLineStyle(style);
    m_lineStyles.push_back(attached);
  }
  m_ctx.m_pCurrentShape->SetCustomStroke(attached, true);
}

void CDV_SvgStyleResolver::AttachLineStyle(double on, double off, bool imported)
{
  const double lengths[2] = {on, off};
  AttachLineStyle(lengths, 2, imported);
}

// ---------------------------------------------------------------- style

void CDV_SvgStyleResolver::SetFillOpacity(double value)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_dFillOpacity = value;
}

void CDV_SvgStyleResolver::SetFill(const SvgPaint& paint)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_fill = paint;
}

void CDV_SvgStyleResolver::SetStrokeOpacity(double value)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_dStrokeOpacity = value;
}

void CDV_SvgStyleResolver::SetStroke(const SvgPaint& paint)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_stroke = paint;
}

void CDV_SvgStyleResolver::SetStrokeWidth(const CDV_SvgLength& width)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_strokeWidth = width;
}

void CDV_SvgStyleResolver::SetDashArray(const double* dashes, int count)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_dashes.assign(dashes, dashes + (count > 0 ? count : 0));
}

void CDV_SvgStyleResolver::SetLineCap(int code)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_nLineCap = code >= 0 && code <= 2 ? code : 0;
}

void CDV_SvgStyleResolver::SetLineJoin(int code)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_nLineJoin = code >= 0 && code <= 2 ? code : 1;
}

void CDV_SvgStyleResolver::SetMiterLimit(double value)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle(); s && value >= 1 && std::isfinite(value))
    s->m_dMiterLimit = value;
}

void CDV_SvgStyleResolver::SetFontFamily(const char* family)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_fontFamily = family ? family : "";
}

void CDV_SvgStyleResolver::SetFontSize(double size)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_dFontSize = size;
}

void CDV_SvgStyleResolver::SetFontSizeLength(const CDV_SvgLength& size)
{
  SDV_SvgImportStyle* s = m_ctx.TopStyle();
  if (!s)
    return;
  // The top record still holds the inherited size: em, ex and percentages refer to it.
  const double inherited = s->m_dFontSize;
  double value = size.m_dValue;
  switch (size.m_nUnit)
  {
    case kDV_SvgUnitPercent: value = inherited * size.m_dValue / 100; break;
    case kDV_SvgUnitEm: value = inherited * size.m_dValue; break;
    case kDV_SvgUnitEx: value = inherited * size.m_dValue / 2; break;
    default: value = m_ctx.ToUserUnits(size); break;
  }
  // Size 0 is a size (its text draws nothing); a negative one is no size and leaves the
  // inherited one.
  if (std::isfinite(value) && value >= 0)
    s->m_dFontSize = value;
}

void CDV_SvgStyleResolver::SetFillRule(int code)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_nFillRule = code == 1 ? 1 : 0;
}

void CDV_SvgStyleResolver::SetClipRule(int code)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_nClipRule = code == 1 ? 1 : 0;
}

void CDV_SvgStyleResolver::SetFontStyle(int code)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_nFontStyle = code;
}

void CDV_SvgStyleResolver::SetFontVariant(int code)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_nFontVariant = code;
}

void CDV_SvgStyleResolver::SetFontWeight(int weight)
{
  SDV_SvgImportStyle* s = m_ctx.TopStyle();
  if (!s)
    return;
  if (weight == kDV_SvgFontWeightBolder || weight == kDV_SvgFontWeightLighter)
    s->m_nFontWeight = SvgRelativeFontWeight(s->m_nFontWeight, weight == kDV_SvgFontWeightBolder);
  else if (weight >= 1 && weight <= 1000)
    s->m_nFontWeight = weight;
}

void CDV_SvgStyleResolver::SetTextAnchor(int code)
{
  if (SDV_SvgImportStyle* s = m_ctx.TopStyle())
    s->m_nTextAnchor = code;
}

void CDV_SvgStyleResolver::MarkFilledShape(CDV_VrimObject* shape, bool filled)
{
  const auto found = std::find(m_filledShapes.begin(), m_filledShapes.end(), shape);
  if (filled && found == m_filledShapes.end())
    m_filledShapes.push_back(shape);
  else if (!filled && found != m_filledShapes.end())
    m_filledShapes.erase(found);
}

void CDV_SvgStyleResolver::ApplyStyle()
{
  const SDV_SvgImportStyle* s = m_ctx.TopStyle();
  CDV_VrimObject* o = m_ctx.m_pCurrentShape;
  if (!s || !o)
    return;
  if (o->m_nKind == kVrimKindShape)
  {
    // The object's rule: 0 even-odd, 1 non-zero winding. The shapes of a clip path clip
    // by their clip rule.
    const int rule = m_ctx.m_nClipDefinitions > 0 ? s->m_nClipRule : s->m_nFillRule;
    o->SetFillRule(rule == 1 ? 0 : 1);
    MarkFilledShape(o, s->m_fill.m_nKind != kDV_SvgPaintNone);
  }
  switch (s->m_fill.m_nKind)
  {
    case kDV_SvgPaintNone:
      o->SetFillType(0);
      o->SetFillColor(White());
      break;
    case kDV_SvgPaintColor:
      o->SetFillColor(ColorOf(s->m_fill.m_color.m_nValue));
      o->SetFillType(1);
      o->SetFillAlpha(std::max(0.0, s->m_dFillOpacity));
      break;
    case kDV_SvgPaintGradient: m_paint.ApplyGradientFill(*s); break;
    case kDV_SvgPaintPattern:
      // Nothing until the pattern is laid out (when the shape ends); a pattern that paints
      // nothing leaves it so.
      o->SetFillType(0);
      o->SetFillColor(White());
      m_paint.PreparePatternPaint(s->m_fill, false);
      break;
    default: break;
  }
  // The stroke's width as the drawing's scale makes it, in the document's units (what a
  // renderer strokes it with); the cut still follows the path itself.
  const double strokeWidth = m_ctx.ToUserUnits(s->m_strokeWidth) * m_ctx.DocumentScale();
  switch (s->m_stroke.m_nKind)
  {
    case kDV_SvgPaintNone:
      o->SetStrokeColor(White());
      o->SetStrokeType(0);
      break;
    case kDV_SvgPaintColor:
      o->SetStrokeColor(ColorOf(s->m_stroke.m_color.m_nValue));
      o->SetStrokeType(1);
      if (strokeWidth > 0 && std::isfinite(strokeWidth))
        o->SetStrokeWidth(strokeWidth);
      break;
    default: {
      o->SetStrokeColor(White());
      o->SetStrokeType(1);
      o->SetStrokeAlpha(std::max(0.0, s->m_dStrokeOpacity));
      if (strokeWidth > 0 && std::isfinite(strokeWidth))
        o->SetStrokeWidth(strokeWidth);
      // A pattern that paints nothing leaves the stroke out.
      if (s->m_stroke.m_nKind == kDV_SvgPaintPattern && !m_paint.PreparePatternPaint(s->m_stroke, true))
      {
        o->SetStrokeColor(White());
        o->SetStrokeType(0);
      }
      break;
    }
  }
  if (!s->m_dashes.empty())
    AttachLineStyle(s->m_dashes.data(), static_cast<int>(s->m_dashes.size()), true);
}

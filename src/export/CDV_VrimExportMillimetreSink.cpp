/*
 * Turns the outlines of a list of objects into start and line calls in millimetres, measured from
 * the top left corner of their common bounds. Each outline step ends in Emit, which also tracks
 * the current point, still in design units, for the next curve and for closing.
 */
#include "export/internal/CDV_VrimExportMillimetreSink.h"

#include <cmath>

#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace {

constexpr double kDesignUnitsPerInch = 96.0;
constexpr double kMillimetresPerInch = 25.4;

// Cuts toward zero: 10.9 becomes 10 and -10.9 becomes -10.
CDV_Point TruncatedAnchor(const CDV_VrimPathPoint& point)
{
  CDV_Point p;
  p.x = std::trunc(point.m_dX);
  p.y = std::trunc(point.m_dY);
  return p;
}

}  // namespace

void CDV_VrimExportMillimetreSink::WalkInMillimetres(const std::vector<CDV_VrimObject*>& objects)
{
  // The bounds must be complete before the first outline is walked, since Emit measures every
  // point from them.
  m_Bounds = CDV_Box2d();
  GetOutputBounds(objects, m_Bounds);
  for (CDV_VrimObject* object : objects)
    WalkExportOutlines(object, *this);
}

void CDV_VrimExportMillimetreSink::Emit(bool start, double x, double y)
{
  m_Current.x = x;
  m_Current.y = y;
  const double mmX = (x - m_Bounds.minX) / kDesignUnitsPerInch * kMillimetresPerInch;
  // Y is flipped: with maxY 480, a y of 384 gives 96 / 96 * 25.4 = 25.4 mm.
  const double mmY = (m_Bounds.maxY - y) / kDesignUnitsPerInch * kMillimetresPerInch;
  if (start)
    StartAt(mmX, mmY);
  else
    LineTo(mmX, mmY);
}

void CDV_VrimExportMillimetreSink::StartSubpath(const CDV_VrimPathPoint& anchor)
{
  const CDV_Point p = TruncatedAnchor(anchor);
  Emit(true, p.x, p.y);
}

void CDV_VrimExportMillimetreSink::LineToAnchor(const CDV_VrimPathPoint& anchor)
{
  const CDV_Point p = TruncatedAnchor(anchor);
  Emit(false, p.x, p.y);
}

void CDV_VrimExportMillimetreSink::CurveToAnchor(const CDV_VrimPathPoint& control1,
                                                 const CDV_VrimPathPoint& control2, const CDV_VrimPathPoint& end)
{
  const CDV_Point e = TruncatedAnchor(end);
  CDV_VrimBezier curve;
  // Only the anchors are truncated; control points keep their fractions.
  curve.Set(m_Current.x, m_Current.y, control1.m_dX, control1.m_dY, control2.m_dX, control2.m_dY, e.x, e.y);
  ForEachCurvePoint(curve, CurvePieceCount(curve.GetLengthApprox()),
                    [this](const CDV_Point& point) { Emit(false, point.x, point.y); });
  // Sets the exact end, so rounding in the curve points cannot upset the equality test in
  // CloseSubpath.
  m_Current = e;
}

void CDV_VrimExportMillimetreSink::CloseSubpath(const CDV_VrimPathPoint& start)
{
  const CDV_Point p = TruncatedAnchor(start);
  if (p.x != m_Current.x || p.y != m_Current.y)
    Emit(false, p.x, p.y);
}

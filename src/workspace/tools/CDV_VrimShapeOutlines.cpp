#include "workspace/tools/CDV_VrimShapeOutlines.h"

#include <algorithm>
#include <cmath>

#include "document/CDV_VrimPathList.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kClickLimit = 4.0;  // object units

// The longer extent (w or h, signed as the caller measured them) sets the other one.
void MakeSquare(CDV_Box2d& r, double w, double h)
{
  if (w > h)
    r.maxY = r.minY + w;
  else
    r.maxX = r.minX + h;
}

}  // namespace

SDV_ArrowShapeSettings& ArrowShapeSettings()
{
  static SDV_ArrowShapeSettings settings;
  return settings;
}

void BuildArrowOutline(CDV_VrimPathList& paths, const CDV_Box2d& r, const SDV_ArrowShapeSettings& settings)
{
  const double S = kDV_ShapeUnitsPerInch;
  const double length = r.maxY - r.minY;
  const double headWidth = settings.fixedHeadWidth ? settings.headWidth : r.maxX - r.minX;
  const double headLength =
      settings.headLengthMode == 1 ? length * settings.headLengthPercent / 100.0 : settings.headLength;
  const double shaft = length - headLength;
  const double tail = settings.tailWidthMode == 1 ? headWidth * settings.tailWidthPercent / 100.0 : settings.tailWidth;
  // The axis runs through the middle of the dragged span, so that the arrow fills the rectangle
  // the drag drew (the tip at the press's height, the tail at the pointer's).
  const double x0 = (r.minX + r.maxX) / 2.0 * S;
  const double y0 = r.minY * S;
  const double yb = r.maxY * S;
  const double yh = y0 + headLength * S;
  paths.MoveTo(2, x0, y0);
  paths.LineTo(x0 + headWidth * S / 2.0, yh);
  if (shaft != 0.0) {
    paths.LineTo(x0 + tail * S / 2.0, yh);
    paths.LineTo(x0 + tail * S / 2.0, yb);
    paths.LineTo(x0 - tail * S / 2.0, yb);
    paths.LineTo(x0 - tail * S / 2.0, yh);
  }
  paths.LineTo(x0 - headWidth * S / 2.0, yh);
  paths.EndSubpath(1);
}

void BuildPolygonOutline(CDV_VrimPathList& paths, int64_t corners)
{
  if (corners <= 0)
    return;
  const double half = kDV_ShapeUnitsPerInch / 2.0;
  for (int64_t i = 0; i < corners; ++i) {
    const double a = 2.0 * kPi * static_cast<double>(i) / static_cast<double>(corners);
    paths.LineTo(half + half * std::cos(a), half + half * std::sin(a));
  }
  paths.EndSubpath(1);
}

void BuildTriangleOutline(CDV_VrimPathList& paths)
{
  const double S = kDV_ShapeUnitsPerInch;
  paths.MoveTo(2, S / 2.0, 0.0);
  paths.LineTo(S, S);
  paths.LineTo(0.0, S);
  paths.EndSubpath(1);
}

CDV_Box2d ShapeDragRect(const CDV_Point& s, const CDV_Point& c, bool constrain)
{
  CDV_Box2d r;
  r.minX = std::min(s.x, c.x);
  r.minY = std::min(s.y, c.y);
  r.maxX = std::max(s.x, c.x);
  r.maxY = std::max(s.y, c.y);
  if (constrain)
    MakeSquare(r, r.maxX - r.minX, r.maxY - r.minY);
  return r;
}

CDV_Box2d ArrowDragRect(const CDV_Point& s, const CDV_Point& c, bool constrain)
{
  CDV_Box2d r;
  r.minX = s.x;
  r.minY = s.y;
  r.maxX = c.x;
  r.maxY = c.y;
  if (constrain)
    MakeSquare(r, c.x - s.x, c.y - s.y);
  return r;
}

bool IsClickSizedDrag(const CDV_Point& s, const CDV_Point& c)
{
  return std::fabs(s.x - c.x) * kDV_ShapeUnitsPerInch < kClickLimit &&
         std::fabs(s.y - c.y) * kDV_ShapeUnitsPerInch < kClickLimit;
}

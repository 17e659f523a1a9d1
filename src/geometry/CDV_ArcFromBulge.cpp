#include "geometry/CDV_ArcFromBulge.h"

#include <cmath>

namespace {
constexpr double kDegrees = 180.0 / 3.14159265358979323846;
}

double PointDistanceXY(double x1, double y1, double x2, double y2)
{
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

bool ArcFromBulge(double b, double x1, double y1, double x2, double y2, CDV_BulgeArc& arc)
{
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  const double c = std::sqrt(dx * dx + dy * dy);
  if (b == 0.0 || !std::isfinite(b) || !(c > 1e-12) || !std::isfinite(c))
    return false;
  const double r = c * c / (4.0 * b * c) + b * c / 4.0;
  const double s = std::fabs(b * c / 2.0);
  const double midX = x2 + dx / 2.0;
  const double midY = y2 + dy / 2.0;
  const double d = b < 0 ? std::fabs(r) - s : s - std::fabs(r);
  // (dy, -dx) / c is the left normal of the direction from the first point to the second.
  const double nx = dy / c;
  const double ny = -dx / c;
  arc.cx = midX - d * nx;
  arc.cy = midY - d * ny;
  // The apex lies right of the chord for a counter-clockwise arc and left of it for a clockwise
  // one (the centre on the other side for arcs below 180 degrees).
  const double apex = b < 0 ? -s : s;
  arc.mx = midX - apex * nx;
  arc.my = midY - apex * ny;
  arc.radius = r;
  arc.negative = b < 0;

  const double t = y1 < y2 ? 1.0 : -1.0;
  double a1 = std::atan2(arc.cy - y1, arc.cx - x1) * kDegrees;
  double a2 = std::atan2(arc.cy - y2, arc.cx - x2) * kDegrees;
  if (b < 0 && y1 < y2)
  {
    a1 += 180.0;
    a2 += 180.0;
  }
  double a = a1 > 0 ? -a1 : -a1 - 360.0;
  double e = a2 > 0 ? -a2 : -a2 - 360.0;
  if (b >= 0)
  {
    if (a < e)
      e = t * a2 - 180.0;
  }
  else if (e < a)
  {
    e += 360.0;
  }
  arc.startAngle = a / kDegrees;
  arc.endAngle = e / kDegrees;
  return true;
}

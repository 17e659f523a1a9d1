/*
 * Computes points on DXF ellipse arcs and reads header variables as integers. Both ellipse methods
 * take their parameter range and their points from the same two helpers, so their end points
 * agree.
 */
#include "formats/dxfrw/CDV_DxfEntities.h"

#include <cmath>

#include "foundation/CDV_NumberText.h"

namespace {

// The parameter range of an ellipse arc, running counter-clockwise; false when degenerate.
bool ArcRange(const CDV_DxfEllipse& e, double& start, double& end)
{
  const double major = std::hypot(e.m_MajorAxis.x, e.m_MajorAxis.y);
  // The negated comparisons also reject NaN, which a plain "<= 0.0" would let through.
  if (!(major > 0.0) || !std::isfinite(major) || !(e.m_dRatio > 0.0) || !std::isfinite(e.m_dRatio) ||
      !std::isfinite(e.m_dStartParam) || !std::isfinite(e.m_dEndParam) || std::fabs(e.m_dStartParam) > 1e6 ||
      std::fabs(e.m_dEndParam) > 1e6)
    return false;
  const double twoPi = 2.0 * 3.14159265358979323846;
  start = e.m_dStartParam;
  end = e.m_dEndParam;
  // Adds whole turns until the end lies after the start: from 3π/2 to π/2 the quotient is 0.5, so
  // one turn makes the end 5π/2. Equal parameters give a full ellipse.
  if (end <= start)
    end += twoPi * std::ceil((start - end) / twoPi + 1e-15);
  if (end <= start)
    end += twoPi;
  if (end - start > twoPi)
    end = start + twoPi;
  return true;
}

CDV_DxfCoord EllipsePoint(const CDV_DxfEllipse& e, double t)
{
  // The minor axis: the major axis turned a quarter counter-clockwise, shortened by the ratio.
  const double mx = -e.m_MajorAxis.y * e.m_dRatio;
  const double my = e.m_MajorAxis.x * e.m_dRatio;
  return {e.m_Center.x + std::cos(t) * e.m_MajorAxis.x + std::sin(t) * mx,
          e.m_Center.y + std::cos(t) * e.m_MajorAxis.y + std::sin(t) * my, e.m_Center.z};
}

}  // namespace

std::vector<CDV_DxfCoord> CDV_DxfEllipse::ToPolyline(int parts) const
{
  std::vector<CDV_DxfCoord> points;
  double start = 0.0, end = 0.0;
  if (parts < 1 || !ArcRange(*this, start, end))
    return points;
  points.reserve(static_cast<size_t>(parts) + 1);
  // The last vertex uses the end parameter itself, so rounding in the division cannot move it away
  // from what ArcEnds gives.
  for (int i = 0; i <= parts; ++i)
    points.push_back(EllipsePoint(*this, i == parts ? end : start + (end - start) * i / parts));
  return points;
}

bool CDV_DxfEllipse::ArcEnds(CDV_DxfCoord& startPoint, CDV_DxfCoord& endPoint) const
{
  double start = 0.0, end = 0.0;
  if (!ArcRange(*this, start, end))
    return false;
  startPoint = EllipsePoint(*this, start);
  endPoint = EllipsePoint(*this, end);
  return true;
}

bool CDV_DxfHeader::GetInt(const std::string& name, int& value) const
{
  const auto found = m_Variables.find(name);
  if (found == m_Variables.end())
    return false;
  double number = 0.0;
  // The range test must precede the cast, which is undefined for values an int cannot hold. A
  // fraction is cut toward zero, so "2.9" gives 2, and on failure the caller's value stays
  // unchanged.
  if (!ParseDoubleText(found->second.c_str(), number) || !std::isfinite(number) || number < -2147483648.0 ||
      number > 2147483647.0)
    return false;
  value = static_cast<int>(number);
  return true;
}

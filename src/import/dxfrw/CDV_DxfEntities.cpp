/*
 * Turns ellipses into points and reads whole numbers from the header's text variables, rejecting
 * input that is not finite.
 */
#include "import/dxfrw/CDV_DxfEntities.h"

#include <cmath>

#include "foundation/CDV_NumberText.h"

// Gives parts + 1 points, both ends included, or none when the axis, ratio, parameters or parts
// are unusable.
std::vector<CDV_DxfCoord> CDV_DxfEllipse::ToPolyline(int parts) const
{
  std::vector<CDV_DxfCoord> points;
  const double major = std::hypot(m_MajorAxis.x, m_MajorAxis.y);
  if (parts < 1 || !(major > 0.0) || !std::isfinite(major) || !(m_dRatio > 0.0) || !std::isfinite(m_dRatio) ||
      !std::isfinite(m_dStartParam) || !std::isfinite(m_dEndParam))
    return points;
  double start = m_dStartParam;
  double end = m_dEndParam;
  const double twoPi = 2.0 * 3.14159265358979323846;
  while (end <= start)
    end += twoPi;
  // More than one turn would retrace the outline, so 0 to 7 becomes 0 to 2π.
  if (end - start > twoPi)
    end = start + twoPi;
  // The minor axis: the major axis turned a quarter counter-clockwise, shortened by the ratio.
  const double mx = -m_MajorAxis.y * m_dRatio;
  const double my = m_MajorAxis.x * m_dRatio;
  points.reserve(static_cast<size_t>(parts) + 1);
  for (int i = 0; i <= parts; ++i)
  {
    const double t = start + (end - start) * i / parts;
    points.push_back({m_Center.x + std::cos(t) * m_MajorAxis.x + std::sin(t) * mx,
                      m_Center.y + std::cos(t) * m_MajorAxis.y + std::sin(t) * my, m_Center.z});
  }
  return points;
}

bool CDV_DxfHeader::GetInt(const std::string& name, int& value) const
{
  const auto found = m_Variables.find(name);
  if (found == m_Variables.end())
    return false;
  double number = 0.0;
  // The range is tested before the cast, which is undefined outside int. 4.9 passes and becomes 4;
  // on failure value stays untouched.
  if (!ParseDoubleText(found->second.c_str(), number) || !std::isfinite(number) || number < -2147483648.0 ||
      number > 2147483647.0)
    return false;
  value = static_cast<int>(number);
  return true;
}

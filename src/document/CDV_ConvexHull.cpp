/*
 * Builds the closed hull of a list of points. Coordinates become 32-bit integers, Split sorts them
 * and parts them by the line from the leftmost to the rightmost point, BuildChains makes one chain
 * per side, and Join links the two. Each of these steps reads members that the one before has
 * filled, so they must run in that order.
 */
#include "document/CDV_ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int32_t TruncateToInt32(double value)
{
  // NaN is taken out first, because clamping lets it through and its conversion to an integer is
  // undefined. Truncation goes towards zero, so -2.7 becomes -2.
  if (std::isnan(value))
    return 0;
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

}  // namespace

void CDV_ConvexHull::AddPoint(double x, double y)
{
  m_vInput.push_back(CDV_HullPoint{TruncateToInt32(x), TruncateToInt32(y)});
}

bool CDV_ConvexHull::Split()
{
  m_vNegativeSide.clear();
  m_vNonNegativeSide.clear();
  return SplitHullPoints(m_vInput, m_Leftmost, m_Rightmost, m_vNegativeSide, m_vNonNegativeSide);
}

// `points` is a copy because the rightmost point is appended to it, so that the chain ends there
// without changing the side list.
void CDV_ConvexHull::BuildChain(std::vector<CDV_HullPoint> points, int direction,
                                std::vector<CDV_HullPoint>& chain) const
{
  points.push_back(m_Rightmost);
  chain.clear();
  chain.push_back(m_Leftmost);
  for (const CDV_HullPoint& p : points)
  {
    chain.push_back(p);
    // Dropping b makes a new last triple, so the test repeats until a turn is right or two points
    // remain. For a (0,0), b (1,-1), c (2,0) the cross value is 2, so direction +1 keeps b; with b
    // (1,1) it is -2 and b goes.
    while (chain.size() >= 3)
    {
      const CDV_HullPoint& a = chain[chain.size() - 3];
      const CDV_HullPoint& b = chain[chain.size() - 2];
      const CDV_HullPoint& c = chain[chain.size() - 1];
      const int64_t cross =
          (int64_t{b.y} - c.y) * (int64_t{a.x} - c.x) + (int64_t{c.y} - a.y) * (int64_t{b.x} - c.x);
      if ((direction > 0 && cross > 0) || (direction < 0 && cross < 0))
        break;
      chain.erase(chain.end() - 2);  // the middle point b (collinear points go too)
    }
  }
}

void CDV_ConvexHull::BuildChains()
{
  BuildChain(m_vNonNegativeSide, +1, m_vFirstChain);
  BuildChain(m_vNegativeSide, -1, m_vSecondChain);
}

void CDV_ConvexHull::Join()
{
  m_vResult = m_vFirstChain;
  // Both chains end at the rightmost point, so the reversed copy skips it: L A R and L B R join to
  // L A R B L.
  if (m_vSecondChain.size() >= 2)
    m_vResult.insert(m_vResult.end(), m_vSecondChain.rbegin() + 1, m_vSecondChain.rend());
}

bool ConvexHullOfPoints(const std::vector<CDV_Point>& points, std::vector<CDV_Point>& result)
{
  if (points.size() <= 2)
    return false;
  CDV_ConvexHull hull;
  for (const CDV_Point& p : points)
    hull.AddPoint(p.x, p.y);
  hull.Split();
  hull.BuildChains();
  hull.Join();
  for (const CDV_HullPoint& p : hull.GetResult())
    result.emplace_back(p.x, p.y);
  return true;
}

// The convex hull of points with integer coordinates, by the monotone-chain method. The turn
// and side tests are computed in 64-bit integers, so any 32-bit coordinates give exact answers.
#pragma once

#include <cstdint>
#include <vector>

#include "document/objects/CDV_DuvuviObject.h"
#include "geometry/CDV_Point.h"

using CDV_HullPoint = CDV_DuvuviHullPoint;

class CDV_ConvexHull
{
public:
  // Appends an input point; the coordinates are truncated to integers (values beyond the 32-bit
  // range are clamped to it).
  void AddPoint(double x, double y);
  // Sorts the input by x, then y; takes the first as the leftmost and the last as the rightmost
  // point and puts every other point on the negative or the non-negative side of the line
  // between them, in sorted order. False with fewer than two input points.
  bool Split();
  // The first chain from the non-negative side (direction +1), the second from the negative
  // side (direction -1).
  void BuildChains();
  // The result: the first chain, then the second chain backwards without its last point, so it
  // starts and ends with the leftmost point.
  void Join();

  const std::vector<CDV_HullPoint>& GetResult() const { return m_vResult; }

  std::vector<CDV_HullPoint> m_vInput;
  CDV_HullPoint m_Leftmost{0, 0};
  CDV_HullPoint m_Rightmost{0, 0};
  std::vector<CDV_HullPoint> m_vNegativeSide;
  std::vector<CDV_HullPoint> m_vNonNegativeSide;
  std::vector<CDV_HullPoint> m_vFirstChain;
  std::vector<CDV_HullPoint> m_vSecondChain;
  std::vector<CDV_HullPoint> m_vResult;

private:
  void BuildChain(std::vector<CDV_HullPoint> points, int direction, std::vector<CDV_HullPoint>& chain) const;
};

// With more than two points: appends the closed hull (first and last point the leftmost) to
// `result` and answers true. Two points or fewer: false, nothing added.
bool ConvexHullOfPoints(const std::vector<CDV_Point>& points, std::vector<CDV_Point>& result);

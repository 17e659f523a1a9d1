// The four marks' expected and measured positions of the mark-set tests: a set's positions from
// points in inches, and a point moved as a sheet lies turned, scaled and shifted on the mat.
#pragma once

#include <cmath>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace marktest {

// Expected and measured positions of the four marks (inches at 1016 units per inch).
inline void SetMarks(CDV_VrimRegMarksBase& marks, const CDV_VrimCutPoint e[4], const CDV_VrimCutPoint m[4])
{
  for (int i = 0; i < 4; ++i)
  {
    marks.m_ptExpected[i] = {e[i].x * 1016.0, e[i].y * 1016.0};
    marks.m_ptMeasured[i] = {m[i].x * 1016.0, m[i].y * 1016.0};
  }
  marks.m_dExpectedUnitsX = marks.m_dExpectedUnitsY = 1016.0;
}

// Turned by `degrees` about (cx, cy), scaled by `scale` about it, then shifted.
inline CDV_VrimCutPoint Moved(CDV_VrimCutPoint p, double degrees, double cx, double cy, double scale, double dx,
                              double dy)
{
  const double a = degrees * M_PI / 180.0;
  const double x = p.x - cx, y = p.y - cy;
  return {cx + scale * (x * std::cos(a) - y * std::sin(a)) + dx, cy + scale * (x * std::sin(a) + y * std::cos(a)) + dy};
}

}  // namespace marktest

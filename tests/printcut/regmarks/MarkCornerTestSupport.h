// Readers and setters of a mark set's corners for the mark-set tests: a built mark's bounds and
// name, the four corners' expected and measured positions, and a point moved as a sheet lies.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/objects/CDV_VrimObject.h"

namespace marktest {

// The bounds of a built mark (a failure when there is none).
inline CDV_Box2d MarkBounds(CDV_VrimObject* object)
{
  EXPECT_NE(object, nullptr);
  return object ? object->GetBounds() : CDV_Box2d{0, 0, 0, 0};
}

inline std::string MarkName(CDV_VrimObject* object)
{
  return object ? object->m_strName.GetBuffer() : "<none>";
}

// Expected and measured positions of the four corners (inches at 1016 units per inch).
inline void SetCornerMarks(CDV_VrimRegMarksBase& marks, const CDV_VrimCutPoint e[4], const CDV_VrimCutPoint m[4])
{
  for (int i = 0; i < 4; ++i)
  {
    marks.m_ptExpected[i] = {e[i].x * 1016.0, e[i].y * 1016.0};
    marks.m_ptMeasured[i] = {m[i].x * 1016.0, m[i].y * 1016.0};
  }
  marks.m_dExpectedUnitsX = marks.m_dExpectedUnitsY = 1016.0;
}

// Turned by `degrees` about (cx, cy), scaled by `scale` about it, then shifted.
inline CDV_VrimCutPoint MovedPoint(CDV_VrimCutPoint p, double degrees, double cx, double cy, double scale, double dx,
                                   double dy)
{
  const double a = degrees * M_PI / 180.0;
  const double x = p.x - cx, y = p.y - cy;
  return {cx + scale * (x * std::cos(a) - y * std::sin(a)) + dx, cy + scale * (x * std::sin(a) + y * std::cos(a)) + dy};
}

}  // namespace marktest

// Shapes for the weeding tests, given in inches: squares and a square ring.
#pragma once

#include <memory>

#include "document/objects/CDV_VrimObjectShape.h"

namespace weedtest {

inline void AddSquare(CDV_VrimObject* shape, double left, double top, double right, double bottom)
{
  shape->m_pathList.AddRectangle(CDV_Box2d{left * 96.0, top * 96.0, right * 96.0, bottom * 96.0});
  shape->RecomputeBoundsFromPaths();
}

inline std::unique_ptr<CDV_VrimObjectShape> Square(double left, double top, double right, double bottom)
{
  auto shape = std::make_unique<CDV_VrimObjectShape>();
  AddSquare(shape.get(), left, top, right, bottom);
  return shape;
}

// One object: the square 1..3 in with a square hole 1.5..2.5 in.
inline std::unique_ptr<CDV_VrimObjectShape> Ring()
{
  auto ring = Square(1.0, 1.0, 3.0, 3.0);
  AddSquare(ring.get(), 1.5, 1.5, 2.5, 2.5);
  return ring;
}

}  // namespace weedtest

// What the parts of the SVG importer share: the row-vector matrices of its stacks (a point is a
// row vector, the last row the translation), colours in the object model's order and the
// outlines the structure and the geometry both draw.
#pragma once

#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_ImportedTree.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace svgimport {

constexpr double kPi = 3.141592653589793;

using Matrix = std::array<double, 9>;

// Whether the shape's own outline has a subpath of two points or more.
inline bool HasDrawnSubpath(CDV_VrimObject* shape)
{
  CDV_VrimPathList& list = shape->GetOwnPathList();
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
    if (CDV_VrimSubpath* s = list.GetSubpath(i); s && s->GetPointCount() >= 2)
      return true;
  return false;
}

inline Matrix Identity()
{
  return {1, 0, 0, 0, 1, 0, 0, 0, 1};
}

inline Matrix Multiply(const Matrix& a, const Matrix& b)
{
  return MultiplyImportMatrices(a, b);
}

inline bool IsFiniteMatrix(const Matrix& m)
{
  return IsFiniteImportMatrix(m);
}

// The inverse of m; false when it has none.
inline bool Invert(const Matrix& m, Matrix& out)
{
  const double det = m[0] * m[4] - m[1] * m[3];
  if (!(std::fabs(det) > 0) || !std::isfinite(det))
    return false;
  const double a = m[4] / det, b = -m[1] / det, c = -m[3] / det, d = m[0] / det;
  out = {a, b, 0, c, d, 0, -(m[6] * a + m[7] * c), -(m[6] * b + m[7] * d), 1};
  return IsFiniteMatrix(out);
}

inline CDV_Color ColorOf(int rgb)
{
  // 0xRRGGBB to the object model's 0x00BBGGRR.
  const uint32_t v = static_cast<uint32_t>(rgb);
  CDV_Color color;
  color.SetFromRgbValue(((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16));
  return color;
}

inline CDV_Color White()
{
  return ColorOf(0xFFFFFF);
}

inline CDV_Point MapPoint(const Matrix& m, const CDV_Point& p)
{
  return CDV_Point(p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]);
}

// Moves every point set of a gradient by m (baking a shape's points leaves its gradient alone).
inline void TransformGradientPoints(CDV_VrimGradient* g, const Matrix& m)
{
  if (!g)
    return;
  for (CDV_Point* set :
       {g->m_ptOrigin, g->m_ptBase, g->m_ptDraw, g->m_ptOriginRadius, g->m_ptBaseRadius, g->m_ptDrawRadius})
    for (int i = 0; i < 2; ++i)
      set[i] = MapPoint(m, set[i]);
}

// The same for the gradients of every object of the tree, each moved once: by the object that
// owns it (a group's GetGradient answers its children's).
inline void TransformTreeGradients(CDV_VrimObject* o, const Matrix& m)
{
  TransformGradientPoints(o->m_pGradient, m);
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    TransformTreeGradients(o->GetChild(i), m);
}

// A closed rectangle, clockwise from its top-left corner.
inline void AddRectangle(CDV_VrimPathList& list, double x, double y, double w, double h)
{
  list.MoveTo(2, x, y);
  list.LineTo(x + w, y);
  list.LineTo(x + w, y + h);
  list.LineTo(x, y + h);
  list.EndSubpath(1);
}

}  // namespace svgimport

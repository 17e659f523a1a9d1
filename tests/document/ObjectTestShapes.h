// Small fixtures of the object tests: objects and shapes built from rectangles and polylines,
// and a scope that restores the object hooks the test replaced.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_Point.h"

namespace vrimtest {

// A plain object holding one rectangle at (left, top) of the size, in inches.
inline CDV_VrimObject* NewRect(double left, double top, double w, double h)
{
  CDV_VrimObject* o = new CDV_VrimObject();
  const double k = g_dUnitsPerInch;
  o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + w) * k, (top + h) * k});
  return o;
}

// The names of the container's children in their order (one letter each in the tests).
inline std::string ChildNames(const CDV_VrimObject& parent)
{
  std::string out;
  for (const CDV_VrimObject* child : parent.m_vecChildren)
    out += child->m_strName.GetBuffer();
  return out;
}

// A shape holding one closed rectangle (internal units).
inline CDV_VrimObjectShape* NewRectShape(double x, double y, double w, double h)
{
  CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
  CDV_Box2d r;
  r.minX = x;
  r.minY = y;
  r.maxX = x + w;
  r.maxY = y + h;
  s->GetOwnPathList().AddRectangle(r);
  s->RecomputeBoundsFromPaths();
  return s;
}

// Appends a polyline subpath (closed with `close`) to the shape's own list.
inline void AddPolyline(CDV_VrimObject* o, std::initializer_list<std::pair<double, double>> points, bool close)
{
  CDV_VrimPathList& list = o->GetOwnPathList();
  bool first = true;
  for (const auto& p : points)
  {
    if (first)
      list.MoveTo(0, p.first, p.second);
    else
      list.LineTo(p.first, p.second);
    first = false;
  }
  list.EndSubpath(close ? 1 : 0);
  o->RecomputeBoundsFromPaths();
}

// Restores every object hook at the end of the test.
class ScopedObjectHooks
{
public:
  ScopedObjectHooks() : m_saved(GetObjectHooks()) {}
  ~ScopedObjectHooks() { GetObjectHooks() = m_saved; }
  CDV_VrimObjectHooks& operator*() { return GetObjectHooks(); }
  CDV_VrimObjectHooks* operator->() { return &GetObjectHooks(); }

private:
  CDV_VrimObjectHooks m_saved;
};

}  // namespace vrimtest

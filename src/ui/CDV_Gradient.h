// A gradient's colour stops and the operations on them, shared by the light gradient value the
// toolkit's fill button and the cut preview hold (CDV_Gradient) and the document's full
// gradient record. The point operations are templates over any record with the fields
// m_nKind, m_ptBase, m_ptDraw, m_ptBaseRadius, m_ptDrawRadius, m_ptOrigin and m_ptOriginRadius.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"
#include "ui/CDV_UiTypes.h"

struct CDV_VrimGradientStop
{
  float m_fOffset = 0.0f;  // 0 at the start, 1 at the end
  CDV_Color m_color;
  float m_fOpacity = 1.0f;
};

using CDV_GradientStopList = std::vector<CDV_VrimGradientStop*>;

// Deletes every stop.
void GradientClearStops(CDV_GradientStopList& stops);
// Replaces the colour and opacity of the stop at exactly this offset, or appends a stop and
// sorts the list by offset.
CDV_VrimGradientStop* GradientSetStop(CDV_GradientStopList& stops, const CDV_Color& color, float offset,
                                      float opacity);
// A stop at the offset whose colour is interpolated between its neighbours (the end colours
// outside them), opacity 1. Null and nothing added for an empty list.
CDV_VrimGradientStop* GradientAddStopAt(CDV_GradientStopList& stops, float offset);
// Deletes the stop when the list holds three or more and contains it; answers the stop before
// it (the first stop when it was the first, or when nothing was removed).
CDV_VrimGradientStop* GradientRemoveStop(CDV_GradientStopList& stops, CDV_VrimGradientStop* stop);
// The stops in reverse order, each offset replaced by 1 − offset.
void GradientReverse(CDV_GradientStopList& stops);
// Clears, then copies the source's stops when it holds two or more.
void GradientSetStopsFrom(CDV_GradientStopList& stops, const CDV_GradientStopList& source);
// Equal counts and, pair by pair, equal offset, colour and opacity.
bool GradientStopsEqual(const CDV_GradientStopList& a, const CDV_GradientStopList& b);

// The whole-unit midpoint of a span: the integer part of the extent halved by a shift.
inline double GradientHalfExtentFloor(double low, double high)
{
  const int64_t extent = static_cast<int64_t>(high - low);
  return low + static_cast<double>(extent >> 1);
}

template <class G>
void GradientSetLinearPoints(G& g, double x1, double y1, double x2, double y2)
{
  for (CDV_Point* set : {g.m_ptOrigin, g.m_ptBase, g.m_ptDraw}) {
    set[0] = CDV_Point(x1, y1);
    set[1] = CDV_Point(x2, y2);
  }
}

template <class G>
void GradientSetRadialPoints(G& g, double cx1, double cy1, double r1, double cx2, double cy2, double r2)
{
  GradientSetLinearPoints(g, cx1, cy1, cx2, cy2);
  for (CDV_Point* rad : {g.m_ptOriginRadius, g.m_ptBaseRadius, g.m_ptDrawRadius}) {
    rad[0] = CDV_Point(cx1 + r1, cy1);
    rad[1] = CDV_Point(cx2 + r2, cy2);
  }
}

// Radius point `which` (0 start, 1 end) := origin point + (r, 0) in all three sets.
template <class G>
void GradientSetRadius(G& g, int which, double r)
{
  const CDV_Point p(g.m_ptOrigin[which].x + r, g.m_ptOrigin[which].y);
  g.m_ptOriginRadius[which] = g.m_ptBaseRadius[which] = g.m_ptDrawRadius[which] = p;
}

template <class G>
double GradientGetRadius(const G& g, int which)
{
  return std::hypot(g.m_ptDraw[which].x - g.m_ptDrawRadius[which].x, g.m_ptDraw[which].y - g.m_ptDrawRadius[which].y);
}

// Lays the origin points across the rectangle (linear: a ramp along the midline; radial: from
// the centre to the right edge) and copies them into the base and drawn sets.
template <class G>
void GradientFitPoints(G& g, double left, double top, double right, double bottom)
{
  const double midY = GradientHalfExtentFloor(top, bottom);
  if (g.m_nKind == 0) {
    g.m_ptOrigin[0] = CDV_Point(left, midY);
    g.m_ptOrigin[1] = CDV_Point(right, midY);
  } else if (g.m_nKind == 1) {
    const double midX = GradientHalfExtentFloor(left, right);
    g.m_ptOrigin[0] = g.m_ptOrigin[1] = g.m_ptOriginRadius[0] = CDV_Point(midX, midY);
    g.m_ptOriginRadius[1] = CDV_Point(right, midY);
  }
  for (int i = 0; i < 2; ++i) {
    g.m_ptBase[i] = g.m_ptDraw[i] = g.m_ptOrigin[i];
    g.m_ptBaseRadius[i] = g.m_ptDrawRadius[i] = g.m_ptOriginRadius[i];
  }
}

// Stops (each set again, so the copy is sorted), kind and the twelve points.
template <class G>
void GradientCopyShape(G& to, const G& from)
{
  if (&to == &from)
    return;
  GradientClearStops(to.m_vStops);
  for (const CDV_VrimGradientStop* s : from.m_vStops)
    GradientSetStop(to.m_vStops, s->m_color, s->m_fOffset, s->m_fOpacity);
  to.m_nKind = from.m_nKind;
  for (int i = 0; i < 2; ++i) {
    to.m_ptBase[i] = from.m_ptBase[i];
    to.m_ptDraw[i] = from.m_ptDraw[i];
    to.m_ptBaseRadius[i] = from.m_ptBaseRadius[i];
    to.m_ptDrawRadius[i] = from.m_ptDrawRadius[i];
    to.m_ptOrigin[i] = from.m_ptOrigin[i];
    to.m_ptOriginRadius[i] = from.m_ptOriginRadius[i];
  }
}

// Same stops, kind and origin start and end points, and for radial also the origin radius points.
template <class G>
bool GradientEqual(const G& a, const G& b)
{
  if (a.m_vStops.size() != b.m_vStops.size() || a.m_nKind != b.m_nKind)
    return false;
  for (int i = 0; i < 2; ++i) {
    if (a.m_ptOrigin[i].x != b.m_ptOrigin[i].x || a.m_ptOrigin[i].y != b.m_ptOrigin[i].y)
      return false;
    if (a.m_nKind == 1 &&
        (a.m_ptOriginRadius[i].x != b.m_ptOriginRadius[i].x || a.m_ptOriginRadius[i].y != b.m_ptOriginRadius[i].y))
      return false;
  }
  return GradientStopsEqual(a.m_vStops, b.m_vStops);
}

// The light gradient value: kind, stops and the twelve points, no transforms, name or file.
class CDV_Gradient
{
public:
  // Linear, all points zero, black at 0 and white at 1 (opacity 1).
  CDV_Gradient();
  virtual ~CDV_Gradient();
  CDV_Gradient(const CDV_Gradient& other);
  CDV_Gradient& operator=(const CDV_Gradient& other);
  // Called by the drawing context before it reads the points; nothing to bring up to date here.
  virtual void Update() {}

  void InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB);
  void ClearStops() { GradientClearStops(m_vStops); }
  CDV_VrimGradientStop* SetStop(const CDV_Color& color, float offset, float opacity)
  {
    return GradientSetStop(m_vStops, color, offset, opacity);
  }
  CDV_VrimGradientStop* AddStopAt(float offset) { return GradientAddStopAt(m_vStops, offset); }
  CDV_VrimGradientStop* RemoveStop(CDV_VrimGradientStop* stop) { return GradientRemoveStop(m_vStops, stop); }
  void Reverse() { GradientReverse(m_vStops); }
  void SetStopsFrom(const CDV_Gradient& source) { GradientSetStopsFrom(m_vStops, source.m_vStops); }

  void SetStartRadius(double r) { GradientSetRadius(*this, 0, r); }
  void SetEndRadius(double r) { GradientSetRadius(*this, 1, r); }
  double GetStartRadius() const { return GradientGetRadius(*this, 0); }
  double GetEndRadius() const { return GradientGetRadius(*this, 1); }
  void SetLinearPoints(double x1, double y1, double x2, double y2) { GradientSetLinearPoints(*this, x1, y1, x2, y2); }
  void SetRadialPoints(double cx1, double cy1, double r1, double cx2, double cy2, double r2)
  {
    GradientSetRadialPoints(*this, cx1, cy1, r1, cx2, cy2, r2);
  }
  void FitToRect(double left, double top, double right, double bottom) { GradientFitPoints(*this, left, top, right, bottom); }
  void FitToRect(const DV_RECT& r)
  {
    GradientFitPoints(*this, double(r.left), double(r.top), double(r.right), double(r.bottom));
  }
  // Stops, kind and the twelve points.
  void CopyFrom(const CDV_Gradient& other);
  bool operator==(const CDV_Gradient& other) const { return GradientEqual(*this, other); }
  bool operator!=(const CDV_Gradient& other) const { return !(*this == other); }

  CDV_GradientStopList m_vStops;  // owned, sorted by offset
  int32_t m_nKind = 0;             // 0 linear, 1 radial
  CDV_Point m_ptBase[2];
  CDV_Point m_ptDraw[2];
  CDV_Point m_ptBaseRadius[2];
  CDV_Point m_ptDrawRadius[2];
  CDV_Point m_ptOrigin[2];
  CDV_Point m_ptOriginRadius[2];
};

// The gradient fill records as the drawing context reads them: a kind (1 radial, otherwise
// linear), ordered colour stops, and the start and end points with their radius points (a
// circle's radius is the distance from its centre to its radius point).
//
// Each point set holds two points: [0] start, [1] end. Drawing reads the drawn set. These are
// the fields and the few operations the toolkit needs; the generators own the full records.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"

constexpr int32_t kDV_GradientLinear = 0;
constexpr int32_t kDV_GradientRadial = 1;

// One colour stop.
class CDV_VrimGradientStop
{
public:
  float m_fOffset = 0.0f;   // position from 0 (start) to 1 (end)
  CDV_Color m_color;
  float m_fOpacity = 1.0f;  // 0 transparent to 1 opaque
};

// The gradient fill of an object.
class CDV_VrimGradient
{
public:
  // Black at 0 and white at 1, both opaque; linear; every point zero.
  CDV_VrimGradient();
  virtual ~CDV_VrimGradient();
  CDV_VrimGradient(const CDV_VrimGradient&) = delete;
  CDV_VrimGradient& operator=(const CDV_VrimGradient&) = delete;

  // Deletes every stop.
  void ClearStops();
  // Replaces the stop at exactly this offset, or adds one and keeps the stops sorted by offset.
  CDV_VrimGradientStop* SetStop(const CDV_Color& color, float offset, float opacity);
  // ClearStops, then colour A at 0 and colour B at 1.
  void InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB);
  void SetKind(int32_t kind) { m_nKind = kind; }
  // Start and end in the origin, base and drawn sets.
  void SetLinearPoints(double x1, double y1, double x2, double y2);
  // Centres and radii of the two circles in the origin, base and drawn sets.
  void SetRadialPoints(double cx1, double cy1, double r1, double cx2, double cy2, double r2);

  std::vector<CDV_VrimGradientStop*> m_vStops;  // owned, sorted by offset
  int32_t m_nKind = kDV_GradientLinear;
  CDV_Point m_ptBase[2];
  CDV_Point m_ptDraw[2];
  CDV_Point m_ptBaseRadius[2];
  CDV_Point m_ptDrawRadius[2];
  CDV_Point m_ptOrigin[2];
  CDV_Point m_ptOriginRadius[2];
};

// The lighter gradient record with the same fields; the drawing context calls Update before
// it reads the points.
class CDV_Gradient
{
public:
  CDV_Gradient();
  virtual ~CDV_Gradient();
  CDV_Gradient(const CDV_Gradient&) = delete;
  CDV_Gradient& operator=(const CDV_Gradient&) = delete;

  // The preparation hook; empty here.
  virtual void Update() {}

  void ClearStops();
  CDV_VrimGradientStop* SetStop(const CDV_Color& color, float offset, float opacity);
  void InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB);
  void SetKind(int32_t kind) { m_nKind = kind; }
  void SetLinearPoints(double x1, double y1, double x2, double y2);
  void SetRadialPoints(double cx1, double cy1, double r1, double cx2, double cy2, double r2);

  std::vector<CDV_VrimGradientStop*> m_vStops;
  int32_t m_nKind = kDV_GradientLinear;
  CDV_Point m_ptBase[2];
  CDV_Point m_ptDraw[2];
  CDV_Point m_ptBaseRadius[2];
  CDV_Point m_ptDrawRadius[2];
  CDV_Point m_ptOrigin[2];
  CDV_Point m_ptOriginRadius[2];
};

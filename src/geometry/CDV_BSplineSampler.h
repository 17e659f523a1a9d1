// A rational B-spline curve in the plane and a sampler that walks it knot span by knot span in a
// fixed number of steps per span.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_BSplineCurve
{
public:
  CDV_BSplineCurve() = default;
  // Weights missing, 0 or not finite count as 1.
  CDV_BSplineCurve(int degree, std::vector<double> knots, std::vector<CDV_Point> controlPoints,
                   std::vector<double> weights = {});

  // The highest degree a curve may have.
  static constexpr int kMaxDegree = 25;

  // True when the curve can be evaluated: degree 1 to kMaxDegree, at least degree + 1 control
  // points, knots = control points + degree + 1, finite and non-decreasing, and a parameter
  // range of positive length.
  bool IsValid() const;

  // The point at t on span `span` (knots[span] <= t <= knots[span + 1], degree <= span < control
  // point count), by de Boor's scheme on the weighted control points.
  CDV_Point Evaluate(int64_t span, double t) const;

  // Gives every control point a weight (1 where a weight is missing or 0).
  void NormalizeWeights();

  int m_nDegree = 3;
  std::vector<double> m_vKnots;
  std::vector<CDV_Point> m_vControlPoints;
  std::vector<double> m_vWeights;
};

// Walks a curve from the knot at index degree to the last valid knot (index knot count − 1 −
// degree). The step is one `steps`-th of the distance from the current parameter to the next
// larger knot; the parameter accumulates by repeated addition. The end point of the curve is
// yielded last, once, whatever the accumulated parameter does.
class CDV_BSplineSampler
{
public:
  // The most points one walk yields.
  static constexpr int64_t kMaxPoints = 1000 * 1000;

  // False (and nothing to sample) when the curve is not valid or steps < 1. The curve must
  // outlive the sampler.
  bool Init(const CDV_BSplineCurve* curve, int steps);
  bool HasNext();
  // The point at the current parameter; the parameter then advances by the step.
  CDV_Point Next();
  // The parameter of the next point.
  double GetParameter() const { return m_dParameter; }

private:
  const CDV_BSplineCurve* m_pCurve = nullptr;
  int m_nSteps = 30;
  int64_t m_nSpan = 0;      // knots[m_nSpan] <= parameter < knots[m_nSpan + 1]
  int64_t m_nLastKnot = 0;  // index of the last valid knot
  double m_dParameter = 0.0;
  double m_dStep = 0.0;
  int64_t m_nYielded = 0;
  bool m_bEndPending = false;  // the end point is still to come
  bool m_bAtEnd = false;       // the next point is the end point
};

#include "import/dxf/internal/CDV_DxfSplineSampling.h"

#include "geometry/CDV_BSplineInterpolation.h"
#include "geometry/CDV_BSplineSampler.h"
#include "import/dxf/CDV_DxfReader.h"
#include "formats/dxfrw/CDV_DxfEntities.h"

namespace {
// Points per knot span.
constexpr int kSplineSteps = 30;
}  // namespace

std::unique_ptr<CDV_BSplineCurve> MakeSplineCurve(const CDV_DxfSpline& spline)
{
  auto curve = std::make_unique<CDV_BSplineCurve>();
  curve->m_vControlPoints.reserve(spline.m_vControlPoints.size());
  for (const CDV_DxfCoord& p : spline.m_vControlPoints)
    curve->m_vControlPoints.emplace_back(p.x, p.y);
  curve->m_vKnots = spline.m_vKnots;
  curve->m_nDegree = spline.m_nDegree;
  curve->NormalizeWeights();
  return curve;
}

bool SampleDxfSpline(const CDV_DxfSpline& spline, std::vector<CDV_Point>& points)
{
  points.clear();
  std::unique_ptr<CDV_BSplineCurve> curve;
  if (spline.m_vControlPoints.empty() && spline.m_vFitPoints.size() >= 2)
  {
    std::vector<CDV_Point> fit;
    fit.reserve(spline.m_vFitPoints.size());
    for (const CDV_DxfCoord& p : spline.m_vFitPoints)
      fit.emplace_back(p.x, p.y);
    const CDV_Point start(spline.m_StartTangent.x, spline.m_StartTangent.y);
    const CDV_Point end(spline.m_EndTangent.x, spline.m_EndTangent.y);
    curve = std::make_unique<CDV_BSplineCurve>();
    if (!InterpolateCubicBSpline(fit, spline.m_bHasStartTangent ? &start : nullptr,
                                 spline.m_bHasEndTangent ? &end : nullptr, *curve))
      return false;
  }
  else
  {
    if (spline.m_nDegree < 1 || spline.m_vKnots.empty())
      return false;
    curve = MakeSplineCurve(spline);
  }
  CDV_BSplineSampler sampler;
  // A curve that cannot be sampled (degree above the limit, a knot count that does not match,
  // knots that fall) draws nothing.
  if (!sampler.Init(curve.get(), kSplineSteps))
    return false;
  while (sampler.HasNext())
    points.push_back(sampler.Next());
  return !points.empty();
}

void EmitDxfSpline(const CDV_DxfSpline& spline, CDV_DxfReader& reader)
{
  std::vector<CDV_Point> points;
  if (!SampleDxfSpline(spline, points))
    return;
  if (reader.m_pfnBeginPolyline)
    reader.m_pfnBeginPolyline(reader.m_pUser, spline);
  for (const CDV_Point& p : points)
    if (reader.m_pfnLineTo)
      reader.m_pfnLineTo(reader.m_pUser, p.x, p.y);
  if (reader.m_pfnEndPolyline)
    reader.m_pfnEndPolyline((spline.m_nFlags & kDxfPolylineClosed) != 0 ? 1 : 0, reader.m_pUser);
}

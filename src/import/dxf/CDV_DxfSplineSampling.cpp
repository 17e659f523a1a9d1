#include "import/dxf/CDV_DxfSplineSampling.h"

#include "geometry/CDV_BSplineSampler.h"
#include "import/dxf/CDV_DxfReader.h"
#include "import/dxfrw/CDV_DxfEntities.h"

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

void EmitDxfSpline(const CDV_DxfSpline& spline, CDV_DxfReader& reader)
{
  if (spline.m_nDegree < 1 || spline.m_vKnots.empty())
    return;
  const std::unique_ptr<CDV_BSplineCurve> curve = MakeSplineCurve(spline);
  CDV_BSplineSampler sampler;
  // A curve that cannot be sampled (degree above the limit, a knot count that does not match,
  // knots that fall) draws nothing.
  if (!sampler.Init(curve.get(), kSplineSteps))
    return;
  if (reader.m_pfnBeginPolyline)
    reader.m_pfnBeginPolyline(reader.m_pUser, spline);
  while (sampler.HasNext())
  {
    const CDV_Point p = sampler.Next();
    if (reader.m_pfnLineTo)
      reader.m_pfnLineTo(reader.m_pUser, p.x, p.y);
  }
  if (reader.m_pfnEndPolyline)
    reader.m_pfnEndPolyline((spline.m_nFlags & kDxfPolylineClosed) != 0 ? 1 : 0, reader.m_pUser);
}

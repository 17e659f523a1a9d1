/*
 * Evaluates a weighted B-spline at a given parameter and walks along it span by span. Init takes
 * only a curve that passes IsValid and starts on the first span of positive length. HasNext then
 * moves from span to span and decides when the end is reached, while Next evaluates and adds the
 * step, so the two calls must alternate. The sampler reads the curve's knots through a pointer on
 * each call, so they must not change during a walk.
 */
#include "geometry/CDV_BSplineSampler.h"

#include <cmath>
#include <utility>

CDV_BSplineCurve::CDV_BSplineCurve(int degree, std::vector<double> knots, std::vector<CDV_Point> controlPoints,
                                   std::vector<double> weights)
    : m_nDegree(degree), m_vKnots(std::move(knots)), m_vControlPoints(std::move(controlPoints)),
      m_vWeights(std::move(weights))
{
  NormalizeWeights();
}

void CDV_BSplineCurve::NormalizeWeights()
{
  // Surplus weights are cut off as well, so both vectors end up equally long.
  m_vWeights.resize(m_vControlPoints.size(), 1.0);
  for (double& w : m_vWeights)
    if (w == 0.0 || !std::isfinite(w))
      w = 1.0;
}

bool CDV_BSplineCurve::IsValid() const
{
  if (m_nDegree < 1 || m_nDegree > kMaxDegree)
    return false;
  const size_t n = m_vControlPoints.size();
  if (n < static_cast<size_t>(m_nDegree) + 1 || m_vKnots.size() != n + static_cast<size_t>(m_nDegree) + 1)
    return false;
  for (size_t i = 0; i < m_vKnots.size(); ++i)
  {
    if (!std::isfinite(m_vKnots[i]))
      return false;
    if (i > 0 && m_vKnots[i] < m_vKnots[i - 1])
      return false;
  }
  for (const CDV_Point& p : m_vControlPoints)
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      return false;
  // With n control points the range runs from knots[degree] to knots[n]: for the cubic knots
  // 0,0,0,0,1,1,1,1 and n = 4 that is 0 to 1. The sampler's searches for a non-empty span rely on
  // this.
  return m_vKnots[n] > m_vKnots[static_cast<size_t>(m_nDegree)];
}

CDV_Point CDV_BSplineCurve::Evaluate(int64_t span, double t) const
{
  const int p = m_nDegree;
  const int64_t n = static_cast<int64_t>(m_vControlPoints.size());
  if (p < 1 || p > kMaxDegree || span < p || span >= n || m_vKnots.size() < static_cast<size_t>(n + p + 1))
    return {};
  double hx[kMaxDegree + 1], hy[kMaxDegree + 1], hw[kMaxDegree + 1];
  for (int j = 0; j <= p; ++j)
  {
    const size_t i = static_cast<size_t>(span - p + j);
    const double w = i < m_vWeights.size() ? m_vWeights[i] : 1.0;
    hx[j] = m_vControlPoints[i].x * w;
    hy[j] = m_vControlPoints[i].y * w;
    hw[j] = w;
  }
  for (int r = 1; r <= p; ++r)
  {
    // Downwards, because hx[j - 1] must still hold the value of the previous round.
    for (int j = p; j >= r; --j)
    {
      const size_t i = static_cast<size_t>(span - p + j);
      const double left = m_vKnots[i];
      const double right = m_vKnots[i + static_cast<size_t>(p - r + 1)];
      // Repeated knots give an empty interval; alpha 0 then avoids dividing by zero.
      const double alpha = right > left ? (t - left) / (right - left) : 0.0;
      hx[j] = (1.0 - alpha) * hx[j - 1] + alpha * hx[j];
      hy[j] = (1.0 - alpha) * hy[j - 1] + alpha * hy[j];
      hw[j] = (1.0 - alpha) * hw[j - 1] + alpha * hw[j];
    }
  }
  if (hw[p] == 0.0 || !std::isfinite(hw[p]))
    return {hx[p], hy[p]};
  return {hx[p] / hw[p], hy[p] / hw[p]};
}

bool CDV_BSplineSampler::Init(const CDV_BSplineCurve* curve, int steps)
{
  m_pCurve = nullptr;
  m_bEndPending = m_bAtEnd = false;
  m_nYielded = 0;
  if (!curve || steps < 1 || !curve->IsValid())
    return false;
  m_pCurve = curve;
  m_nSteps = steps;
  m_nSpan = curve->m_nDegree;
  m_nLastKnot = static_cast<int64_t>(curve->m_vKnots.size()) - 1 - curve->m_nDegree;
  m_dParameter = curve->m_vKnots[static_cast<size_t>(m_nSpan)];
  const std::vector<double>& k = curve->m_vKnots;
  // Passes over empty spans at the start: knots 0,0,0,0,0,1,1,1,1 of degree 3 begin on span 4, not
  // 3.
  while (m_nSpan + 1 < m_nLastKnot && k[static_cast<size_t>(m_nSpan + 1)] <= m_dParameter)
    ++m_nSpan;
  m_dStep = (k[static_cast<size_t>(m_nSpan + 1)] - m_dParameter) / m_nSteps;
  m_bEndPending = true;
  return true;
}

bool CDV_BSplineSampler::HasNext()
{
  if (!m_pCurve)
    return false;
  if (m_bAtEnd)
    return m_bEndPending;
  const std::vector<double>& k = m_pCurve->m_vKnots;
  if (m_nYielded >= kMaxPoints)
  {
    // At the cap the walk jumps to the end point, so the last point is still that of the curve.
    m_bAtEnd = true;
    return m_bEndPending;
  }
  for (;;)
  {
    const double spanEnd = k[static_cast<size_t>(m_nSpan + 1)];
    const double spanStart = k[static_cast<size_t>(m_nSpan)];
    // The parameter counts as at the span's end within rounding of the accumulated steps.
    if (m_dParameter < spanEnd - (spanEnd - spanStart) * 1e-9 && m_dStep > 0.0)
      return true;
    if (m_nSpan + 1 >= m_nLastKnot)
    {
      m_bAtEnd = true;
      return m_bEndPending;
    }
    ++m_nSpan;
    if (m_dParameter < spanEnd)
      m_dParameter = spanEnd;
    const double next = k[static_cast<size_t>(m_nSpan + 1)];
    // Step 0 marks an empty span, which the test at the top of the loop then passes over.
    m_dStep = next > m_dParameter ? (next - m_dParameter) / m_nSteps : 0.0;
  }
}

CDV_Point CDV_BSplineSampler::Next()
{
  if (!m_pCurve)
    return {};
  if (m_bAtEnd)
  {
    m_bEndPending = false;
    // The end point lies at the last valid knot on the last span of positive length.
    const std::vector<double>& k = m_pCurve->m_vKnots;
    // The last knot's index equals the control point count, so one less is the highest span
    // Evaluate accepts; repeated knots before the end move it further down.
    int64_t span = m_nLastKnot - 1;
    while (span > m_pCurve->m_nDegree && k[static_cast<size_t>(span)] >= k[static_cast<size_t>(span + 1)])
      --span;
    return m_pCurve->Evaluate(span, k[static_cast<size_t>(m_nLastKnot)]);
  }
  const CDV_Point point = m_pCurve->Evaluate(m_nSpan, m_dParameter);
  m_dParameter += m_dStep;
  ++m_nYielded;
  return point;
}

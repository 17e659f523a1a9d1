#include "geometry/CDV_BSplineInterpolation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kDegree = 3;
// Columns on either side of the diagonal that a row of the system may hold.
constexpr int kBand = 3;

CDV_Point Sub(const CDV_Point& a, const CDV_Point& b)
{
  return {a.x - b.x, a.y - b.y};
}

CDV_Point Scaled(const CDV_Point& a, double k)
{
  return {a.x * k, a.y * k};
}

double Length(const CDV_Point& a)
{
  return std::hypot(a.x, a.y);
}

double CrossLength(const CDV_Point& a, const CDV_Point& b)
{
  return std::fabs(a.x * b.y - a.y * b.x);
}

// The tangent at a point from the chords q0 and q1 before it, and q1 and q2 after it (q1 the
// chord into the point, q2 the chord out of it).
CDV_Point AkimaTangent(const CDV_Point& qBefore, const CDV_Point& qIn, const CDV_Point& qOut, const CDV_Point& qAfter)
{
  const double v1 = CrossLength(qBefore, qIn);
  const double v2 = CrossLength(qOut, qAfter);
  const double alpha = v1 + v2 > 0.0 ? v1 / (v1 + v2) : 0.5;
  return {(1.0 - alpha) * qIn.x + alpha * qOut.x, (1.0 - alpha) * qIn.y + alpha * qOut.y};
}

// The span of u (knots[span] <= u < knots[span + 1]; the last span for the end of the range).
int64_t FindSpan(const std::vector<double>& knots, int64_t lastControl, double u)
{
  if (u >= knots[static_cast<size_t>(lastControl + 1)])
    return lastControl;
  int64_t low = kDegree, high = lastControl + 1;
  while (high - low > 1)
  {
    const int64_t middle = (low + high) / 2;
    if (u < knots[static_cast<size_t>(middle)])
      high = middle;
    else
      low = middle;
  }
  return low;
}

// The basis functions of degree 3 that do not vanish at u on the span.
std::array<double, kDegree + 1> BasisFunctions(const std::vector<double>& knots, int64_t span, double u)
{
  std::array<double, kDegree + 1> n{};
  double left[kDegree + 1] = {}, right[kDegree + 1] = {};
  n[0] = 1.0;
  for (int j = 1; j <= kDegree; ++j)
  {
    left[j] = u - knots[static_cast<size_t>(span + 1 - j)];
    right[j] = knots[static_cast<size_t>(span + j)] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r)
    {
      const double denominator = right[r + 1] + left[j - r];
      const double temp = denominator != 0.0 ? n[static_cast<size_t>(r)] / denominator : 0.0;
      n[static_cast<size_t>(r)] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    n[static_cast<size_t>(j)] = saved;
  }
  return n;
}

// A square system whose rows hold columns row - kBand to row + kBand, solved by elimination
// without exchanging rows (the collocation rows of a B-spline keep their pivots).
class BandSystem
{
public:
  explicit BandSystem(size_t size) : m_rows(size), m_right(size) {}

  void Set(size_t row, size_t column, double value) { At(row, column) = value; }
  void SetRight(size_t row, const CDV_Point& value) { m_right[row] = value; }

  bool Solve(std::vector<CDV_Point>& out)
  {
    const size_t size = m_rows.size();
    for (size_t k = 0; k < size; ++k)
    {
      const double pivot = At(k, k);
      if (!(std::fabs(pivot) > 1e-14) || !std::isfinite(pivot))
        return false;
      for (size_t r = k + 1; r < size && r <= k + kBand; ++r)
      {
        const double factor = At(r, k) / pivot;
        if (factor == 0.0)
          continue;
        for (size_t c = k; c < size && c <= k + kBand; ++c)
          At(r, c) -= factor * At(k, c);
        m_right[r] = Sub(m_right[r], Scaled(m_right[k], factor));
      }
    }
    out.assign(size, CDV_Point());
    for (size_t k = size; k-- > 0;)
    {
      CDV_Point sum = m_right[k];
      for (size_t c = k + 1; c < size && c <= k + kBand; ++c)
        sum = Sub(sum, Scaled(out[c], At(k, c)));
      out[k] = Scaled(sum, 1.0 / At(k, k));
      if (!std::isfinite(out[k].x) || !std::isfinite(out[k].y))
        return false;
    }
    return true;
  }

private:
  double& At(size_t row, size_t column)
  {
    return m_rows[row][static_cast<size_t>(static_cast<int64_t>(column) - static_cast<int64_t>(row) + kBand)];
  }

  std::vector<std::array<double, 2 * kBand + 1>> m_rows;
  std::vector<CDV_Point> m_right;
};

}  // namespace

void EstimateEndTangents(const std::vector<CDV_Point>& points, CDV_Point& start, CDV_Point& end)
{
  const size_t count = points.size();
  start = end = CDV_Point();
  if (count < 2)
    return;
  if (count == 2)
  {
    start = end = Sub(points[1], points[0]);
    return;
  }
  // q[i] is the chord into point i (from point i - 1); the chords beyond the ends continue the
  // differences of the last two.
  const auto chord = [&](size_t i) { return Sub(points[i], points[i - 1]); };
  const CDV_Point q1 = chord(1), q2 = chord(2);
  const CDV_Point q0 = Sub(Scaled(q1, 2.0), q2);
  const CDV_Point qMinus = Sub(Scaled(q0, 2.0), q1);
  start = AkimaTangent(qMinus, q0, q1, q2);
  const CDV_Point qLast = chord(count - 1), qBeforeLast = chord(count - 2);
  const CDV_Point qBeyond = Sub(Scaled(qLast, 2.0), qBeforeLast);
  const CDV_Point qFurther = Sub(Scaled(qBeyond, 2.0), qLast);
  end = AkimaTangent(qBeforeLast, qLast, qBeyond, qFurther);
}

bool InterpolateCubicBSpline(const std::vector<CDV_Point>& fitPoints, const CDV_Point* startTangent,
                             const CDV_Point* endTangent, CDV_BSplineCurve& curve)
{
  curve = CDV_BSplineCurve();
  if (fitPoints.size() > kMaxBSplineFitPoints)
    return false;
  std::vector<CDV_Point> points;
  points.reserve(fitPoints.size());
  for (const CDV_Point& p : fitPoints)
  {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      return false;
    if (points.empty() || p != points.back())
      points.push_back(p);
  }
  if (points.size() < 2)
    return false;

  // Chord-length parameters from 0 to 1.
  const size_t count = points.size();
  std::vector<double> t(count, 0.0);
  double total = 0.0;
  for (size_t i = 1; i < count; ++i)
  {
    total += Length(Sub(points[i], points[i - 1]));
    t[i] = total;
  }
  if (!(total > 0.0) || !std::isfinite(total))
    return false;
  for (double& v : t)
    v /= total;
  t.back() = 1.0;

  // The end derivatives: the given or estimated directions at the length of the whole chord.
  CDV_Point estimatedStart, estimatedEnd;
  EstimateEndTangents(points, estimatedStart, estimatedEnd);
  const auto derivative = [total](const CDV_Point* given, const CDV_Point& estimated, const CDV_Point& chord) {
    CDV_Point d = given && std::isfinite(given->x) && std::isfinite(given->y) && Length(*given) > 0.0 ? *given : estimated;
    if (!(Length(d) > 0.0) || !std::isfinite(Length(d)))
      d = chord;
    return Scaled(d, total / Length(d));
  };
  const CDV_Point d0 = derivative(startTangent, estimatedStart, Sub(points[1], points[0]));
  const CDV_Point dn = derivative(endTangent, estimatedEnd, Sub(points[count - 1], points[count - 2]));

  // Clamped knots with the inner parameters as inner knots.
  const size_t controls = count + 2;
  std::vector<double> knots(static_cast<size_t>(kDegree + 1), 0.0);
  knots.insert(knots.end(), t.begin() + 1, t.end() - 1);
  knots.insert(knots.end(), static_cast<size_t>(kDegree + 1), 1.0);

  // Rows: the first point, the start derivative, the inner points, the end derivative, the last
  // point.
  BandSystem system(controls);
  system.Set(0, 0, 1.0);
  system.SetRight(0, points[0]);
  system.Set(1, 0, -1.0);
  system.Set(1, 1, 1.0);
  system.SetRight(1, Scaled(d0, knots[kDegree + 1] / kDegree));
  for (size_t k = 1; k + 1 < count; ++k)
  {
    const int64_t span = FindSpan(knots, static_cast<int64_t>(controls) - 1, t[k]);
    const std::array<double, kDegree + 1> basis = BasisFunctions(knots, span, t[k]);
    const size_t row = k + 1;
    for (int j = 0; j <= kDegree; ++j)
    {
      const size_t column = static_cast<size_t>(span - kDegree + j);
      if (basis[static_cast<size_t>(j)] != 0.0 && column + kBand >= row && column <= row + kBand)
        system.Set(row, column, basis[static_cast<size_t>(j)]);
    }
    system.SetRight(row, points[k]);
  }
  system.Set(controls - 2, controls - 2, -1.0);
  system.Set(controls - 2, controls - 1, 1.0);
  system.SetRight(controls - 2, Scaled(dn, (1.0 - knots[controls - 1]) / kDegree));
  system.Set(controls - 1, controls - 1, 1.0);
  system.SetRight(controls - 1, points[count - 1]);

  std::vector<CDV_Point> controlPoints;
  if (!system.Solve(controlPoints))
    return false;
  curve = CDV_BSplineCurve(kDegree, std::move(knots), std::move(controlPoints));
  return curve.IsValid();
}

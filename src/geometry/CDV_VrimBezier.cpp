// The cubic Bézier record: evaluation, length, splitting, bounds and flattening.
#include "geometry/CDV_VrimBezier.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "geometry/internal/CDV_BezierSteps.h"
#include "geometry/CDV_GeomHelpers.h"

namespace {

const double kDegreesToRadians = 0.017453292519943295;

// The chord length as the length functions measure it: the sum of squares is rounded to
// single precision before the root.
double ChordLength(const CDV_Point& a, const CDV_Point& b)
{
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

// The sum of the chords from p0 through the cubic's n stepped points.
double ChordSum(const CDV_VrimBezier& bz, int n)
{
  double sum = 0.0;
  CDV_Point previous = bz.p0;
  ForEachBezierStep(bz, n, [&](const CDV_Point& point, double) {
    sum += ChordLength(previous, point);
    previous = point;
  });
  return sum;
}

// t is not clamped, so values outside 0 to 1 extrapolate. Each output coordinate is computed from
// the same coordinate of a and b, so out may be one of the inputs.
void Lerp(CDV_Point& out, const CDV_Point& a, const CDV_Point& b, double t)
{
  out.x = a.x + t * (b.x - a.x);
  out.y = a.y + t * (b.y - a.y);
}

// Repeated interpolation takes four points to three, two and then one. For a coordinate running 0,
// 0, 1, 1 at t = 0.5 the stages are 0, 0.5, 1, then 0.25, 0.75, then 0.5. out is written only in
// the last stage and may therefore be one of the inputs.
void DeCasteljau4(CDV_Point& out, const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& d,
                  double t)
{
  CDV_Point ab, bc, cd, abc, bcd;
  Lerp(ab, a, b, t);
  Lerp(bc, b, c, t);
  Lerp(cd, c, d, t);
  Lerp(abc, ab, bc, t);
  Lerp(bcd, bc, cd, t);
  Lerp(out, abc, bcd, t);
}

// Number of equal steps of the given length in a curve of the given length; 0 when the
// curve is shorter than one step or the step is not a positive number.
int StepCount(double length, double step)
{
  // Written as a negated comparison so that a NaN step is refused along with zero and negative
  // ones.
  if (!(step > 0.0))
    return 0;
  const double q = length / step;
  // A NaN quotient fails the first test; a tiny step that overflows the quotient to infinity is
  // caught by the second.
  if (!(q >= 1.0) || !std::isfinite(q))
    return 0;
  // Converting a double beyond the range of int is undefined, so the count is capped before the
  // cast.
  if (q >= static_cast<double>(INT_MAX))
    return INT_MAX;
  // Truncates: length 10 with step 3 gives 3 steps.
  return static_cast<int>(q);
}

}  // namespace

void CDV_VrimBezier::Set(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
  p0 = CDV_Point(x0, y0);
  p1 = CDV_Point(x1, y1);
  p2 = CDV_Point(x2, y2);
  p3 = CDV_Point(x3, y3);
}

void CDV_VrimBezier::SetPoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& d)
{
  p0 = a;
  p1 = b;
  p2 = c;
  p3 = d;
}

CDV_VrimBezier& CDV_VrimBezier::Assign(const CDV_VrimBezier& other)
{
  p0 = other.p0;
  p1 = other.p1;
  p2 = other.p2;
  p3 = other.p3;
  return *this;
}

// Raises the degree without changing the curve: each cubic control lies two thirds of the way from
// its end to the quadratic's single control. For (0, 0), (3, 3), (6, 0) the controls become (2, 2)
// and (4, 2).
void CDV_VrimBezier::SetFromQuadratic(double sx, double sy, double cx, double cy, double ex, double ey)
{
  const double k = 2.0 / 3.0;
  p0 = CDV_Point(sx, sy);
  p3 = CDV_Point(ex, ey);
  p1 = CDV_Point(sx + k * (cx - sx), sy + k * (cy - sy));
  p2 = CDV_Point(ex + k * (cx - ex), ey + k * (cy - ey));
}

// Compares exactly and recognises only controls that coincide with their own ends. A cubic whose
// controls lie elsewhere on the chord is just as straight in shape but returns false.
bool CDV_VrimBezier::IsStraight() const
{
  return p1.x == p0.x && p1.y == p0.y && p2.x == p3.x && p2.y == p3.y;
}

void CDV_VrimBezier::PointAt(CDV_Point& out, bool reversed, double t) const
{
  // The parameter is rounded to single precision here, whereas PointAndTangentAt uses it in full,
  // so the two can differ slightly for the same t.
  const double tf = static_cast<float>(t);
  if (reversed)
    DeCasteljau4(out, p3, p2, p1, p0, tf);
  else
    DeCasteljau4(out, p0, p1, p2, p3, tf);
}

void CDV_VrimBezier::BezierPointAt(CDV_Point& out, const CDV_Point& a, const CDV_Point& b, const CDV_Point& c,
                                   const CDV_Point& d, float t)
{
  DeCasteljau4(out, a, b, c, d, static_cast<double>(t));
}

// Expands the cubic into powers of t and evaluates the point and the first derivative from the
// same coefficients. When reversed, t runs from p3 and the derivative points that way too. The
// derivative is not normalised: at t = 0 it is three times the vector from the first point to its
// control, hence zero if they coincide.
void CDV_VrimBezier::PointAndTangentAt(CDV_Point& outPoint, CDV_Point& outDerivative, bool reversed, double t) const
{
  const CDV_Point& a0 = reversed ? p3 : p0;
  const CDV_Point& a1 = reversed ? p2 : p1;
  const CDV_Point& a2 = reversed ? p1 : p2;
  const CDV_Point& a3 = reversed ? p0 : p3;
  const double c3x = -a0.x + 3.0 * a1.x - 3.0 * a2.x + a3.x;
  const double c3y = -a0.y + 3.0 * a1.y - 3.0 * a2.y + a3.y;
  const double c2x = 3.0 * a0.x - 6.0 * a1.x + 3.0 * a2.x;
  const double c2y = 3.0 * a0.y - 6.0 * a1.y + 3.0 * a2.y;
  const double c1x = -3.0 * a0.x + 3.0 * a1.x;
  const double c1y = -3.0 * a0.y + 3.0 * a1.y;
  outPoint.x = ((c3x * t + c2x) * t + c1x) * t + a0.x;
  outPoint.y = ((c3y * t + c2y) * t + c1y) * t + a0.y;
  outDerivative.x = (3.0 * c3x * t + 2.0 * c2x) * t + c1x;
  outDerivative.y = (3.0 * c3y * t + 2.0 * c2y) * t + c1y;
}

void CDV_VrimBezier::LerpPoint(CDV_Point& out, const CDV_Point& a, const CDV_Point& b, double t)
{
  Lerp(out, a, b, t);
}

double CDV_VrimBezier::BezierCoordAt(double a, double b, double c, double d, double t)
{
  return a + (-3.0 * a + 3.0 * b) * t + (3.0 * a - 6.0 * b + 3.0 * c) * t * t +
         (-a + 3.0 * b - 3.0 * c + d) * t * t * t;
}

// With DerivLinearCoeff and DerivConstCoeff this gives the derivative of one coordinate as a
// quadratic in t, whose roots are the turning points. The values 0, 2, 2, 0 give 0, -12 and 6, so
// the coordinate turns at t = 0.5.
double CDV_VrimBezier::DerivQuadCoeff(double a, double b, double c, double d)
{
  return -3.0 * a + 9.0 * b - 9.0 * c + 3.0 * d;
}

double CDV_VrimBezier::DerivLinearCoeff(double a, double b, double c)
{
  return 6.0 * a - 12.0 * b + 6.0 * c;
}

double CDV_VrimBezier::DerivConstCoeff(double a, double b)
{
  return -3.0 * a + 3.0 * b;
}

double CDV_VrimBezier::Discriminant(double a, double b, double c)
{
  return b * b - 4.0 * a * c;
}

// Needs a nonzero a and a discriminant that is not negative; the root of a negative one is NaN.
double CDV_VrimBezier::QuadraticRoot(double a, double b, double c, bool plus)
{
  const double root = std::sqrt(Discriminant(a, b, c));
  return ((plus ? root : -root) - b) / (2.0 * a);
}

// Recomputes on every call and also stores the result in length, which is why it is not const.
double CDV_VrimBezier::GetLengthApprox()
{
  // 50 steps of 0.02.
  length = ChordSum(*this, 50);
  return length;
}

// The 50-chord estimate only decides how many steps to take; the curve is then measured again with
// that count. The length field keeps the estimate, not the value returned here.
double CDV_VrimBezier::GetLengthByStep(double step)
{
  return ChordSum(*this, StepCount(GetLengthApprox(), step));
}

// Walks the curve in 50 chords until their sum passes the distance, then interpolates within that
// chord. With fromEnd the parameter is counted from p3, matching the reversed flag of PointAt. The
// result is true on every path, with outT limited to the ends.
bool CDV_VrimBezier::ParamAtLength(double& outT, bool fromEnd, double distance) const
{
  const CDV_Point& a = fromEnd ? p3 : p0;
  const CDV_Point& b = fromEnd ? p2 : p1;
  const CDV_Point& c = fromEnd ? p1 : p2;
  const CDV_Point& d = fromEnd ? p0 : p3;
  // A NaN distance also lands here and yields the start.
  if (!(distance > 0.0))
  {
    outT = 0.0;
    return true;
  }
  double sum = 0.0;
  double t = 0.0;
  CDV_Point previous = a;
  for (int i = 0; i < 50; ++i)
  {
    const double tPrev = t;
    t += 0.02;
    // Adding 0.02 repeatedly gathers rounding error, so the last step could overshoot the end.
    if (t > 1.0)
      t = 1.0;
    const double s = 1.0 - t;
    CDV_Point point;
    point.x = s * s * s * a.x + 3.0 * t * s * s * b.x + 3.0 * t * t * s * c.x + t * t * t * d.x;
    point.y = s * s * s * a.y + 3.0 * t * s * s * b.y + 3.0 * t * t * s * c.y + t * t * t * d.y;
    const double chord = ChordLength(previous, point);
    sum += chord;
    if (sum > distance)
    {
      // chord - (sum - distance) is the part of this chord before the target. With sum 12, chord 4
      // and distance 9 it is 1, so t goes a quarter of the way from tPrev. The chord cannot be
      // zero here, because the sum passed the distance only by adding it.
      outT = tPrev + (t - tPrev) * (chord - (sum - distance)) / chord;
      return true;
    }
    previous = point;
  }
  // The distance reaches past the measured length: the far end.
  outT = 1.0;
  return true;
}

void CDV_VrimBezier::SplitAt(CDV_VrimBezier& left, CDV_VrimBezier& right, double t) const
{
  CDV_Point p01, p12, p23, p012, p123, s;
  Lerp(p01, p0, p1, t);
  Lerp(p12, p1, p2, t);
  Lerp(p23, p2, p3, t);
  Lerp(p012, p01, p12, t);
  Lerp(p123, p12, p23, t);
  Lerp(s, p012, p123, t);
  const CDV_Point a = p0;  // the outputs may alias this record
  const CDV_Point d = p3;
  left.p0 = a;
  left.p1 = p01;
  left.p2 = p012;
  left.p3 = s;
  // Both halves take the same computed point s, so they meet without a gap.
  right.p0 = s;
  right.p1 = p123;
  right.p2 = p23;
  right.p3 = d;
}

void CDV_VrimBezier::SplitInThree(CDV_VrimBezier& left, CDV_VrimBezier& middle, CDV_VrimBezier& right, double t1,
                                  double t2) const
{
  // left is written before the second split reads the source, so the copy keeps the result right
  // when left is this very record.
  const CDV_VrimBezier source = *this;
  CDV_VrimBezier scratch;
  CDV_VrimBezier upToT2;
  CDV_VrimBezier fromT2;
  source.SplitAt(left, scratch, t1);
  source.SplitAt(upToT2, fromT2, t2);
  // upToT2 has its own parameter from 0 to 1, so t1 has to be rescaled: cuts at 0.25 and 0.75
  // split it at 1/3. This needs a nonzero t2 and t1 no greater than t2. scratch takes the pieces
  // that are not wanted.
  upToT2.SplitAt(scratch, middle, t1 / t2);
  right = fromT2;
}

namespace {

// At most four roots (two per coordinate) kept on the stack, for the bounds of one curve.
struct CDV_BezierRootSlots
{
  double values[4];
  size_t count = 0;

  bool empty() const { return count == 0; }
  double back() const { return values[count - 1]; }
  // Does not check the capacity. One quadratic adds at most two roots, so one instance can serve
  // two calls of AppendUnitQuadraticRootsTo.
  void push_back(double r) { values[count++] = r; }
  const double* begin() const { return values; }
  const double* end() const { return values + count; }
};

template <class Roots>
void AppendUnitQuadraticRootsTo(double a, double b, double c, Roots& roots)
{
  auto append = [&roots](double r) {
    // The negated range test also drops NaN and infinite roots, on which the linear case below
    // relies.
    if (!(r >= 0.0 && r <= 1.0))
      return;
    // Compares with the last entry only, which may come from an earlier call for the other
    // coordinate.
    if (!roots.empty() && roots.back() == r)
      return;
    roots.push_back(r);
  };
  const double d = b * b - 4.0 * a * c;
  if (d < 0.0)
    return;
  if (a != 0.0)
  {
    // The form that subtracts no two near numbers: with a near 0 (a curve nearly symmetric along
    // the axis, its controls at non-round places) (-b ± root) / 2a loses the root near -c/b to
    // cancellation and the curve's bulge is missed.
    const double q = -0.5 * (b + std::copysign(std::sqrt(d), b));
    // Taking the sign of b makes the sum grow in magnitude. For 1, -1.5, 0.5, d is 0.25 and q is
    // 1, giving the roots q / a = 1 and c / q = 0.5.
    append(q / a);
    // With d = 0 both roots are equal and q may be zero; a positive d ensures that q is not.
    if (d != 0.0)
      append(c / q);
  }
  else
  {
    // If b is zero as well, the quotient is infinite or NaN and append discards it.
    append(-c / b);
  }
}

}  // namespace

// Adds to whatever the vector already holds; it is not cleared.
void AppendUnitQuadraticRoots(double a, double b, double c, std::vector<double>& roots)
{
  AppendUnitQuadraticRootsTo(a, b, c, roots);
}

void CDV_VrimBezier::GetTightBounds(CDV_Box2d& out) const
{
  // The ends belong to the curve, so they start the box; turning points can only widen it.
  out.minX = std::min(p0.x, p3.x);
  out.maxX = std::max(p0.x, p3.x);
  out.minY = std::min(p0.y, p3.y);
  out.maxY = std::max(p0.y, p3.y);
  // The curve lies within the hull of its four points: along an axis on which both control
  // points lie between the ends (a quarter arc, a rounded corner), the ends are the extremes and
  // no turning point is looked for.
  const auto between = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
  CDV_BezierRootSlots roots;
  if (!between(p1.x, out.minX, out.maxX) || !between(p2.x, out.minX, out.maxX))
    AppendUnitQuadraticRootsTo(DerivQuadCoeff(p0.x, p1.x, p2.x, p3.x), DerivLinearCoeff(p0.x, p1.x, p2.x),
                               DerivConstCoeff(p0.x, p1.x), roots);
  if (!between(p1.y, out.minY, out.maxY) || !between(p2.y, out.minY, out.maxY))
    AppendUnitQuadraticRootsTo(DerivQuadCoeff(p0.y, p1.y, p2.y, p3.y), DerivLinearCoeff(p0.y, p1.y, p2.y),
                               DerivConstCoeff(p0.y, p1.y), roots);
  // Roots of both axes share one list, and each point is tested on both axes. That does no harm,
  // since every such point lies on the curve. Values 0, 2, 2, 0 reach 1.5 at t = 0.5, so the bound
  // is 1.5 and not the controls' 2.
  for (double t : roots)
  {
    CDV_Point point;
    DeCasteljau4(point, p0, p1, p2, p3, t);
    out.minX = std::min(out.minX, point.x);
    out.maxX = std::max(out.maxX, point.x);
    out.minY = std::min(out.minY, point.y);
    out.maxY = std::max(out.maxY, point.y);
  }
}

bool CDV_VrimBezier::IsFlatCoords(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                  double y3, double tolerance)
{
  // Ends this close give no dependable chord direction, so the controls are measured from the
  // first point instead. Without this case a loop returning to its start could pass as flat.
  if (std::fabs(x3 - x0) < tolerance && std::fabs(y3 - y0) < tolerance)
  {
    return !(std::fabs(x1 - x0) > tolerance || std::fabs(y1 - y0) > tolerance || std::fabs(x2 - x0) > tolerance ||
             std::fabs(y2 - y0) > tolerance);
  }
  const CDV_Point a(x0, y0);
  const CDV_Point q(x3, y3);
  return IsPointNearLine(a, CDV_Point(x1, y1), q, tolerance) && IsPointNearLine(a, CDV_Point(x2, y2), q, tolerance);
}

bool CDV_VrimBezier::IsFlat(double tolerance) const
{
  return IsFlatCoords(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, tolerance);
}

void CDV_VrimBezier::FlattenByStep(std::vector<CDV_Point>& out, double step)
{
  out.clear();
  // Starting from p0 drops leading points that have not moved. p0 itself is not put in the list
  // first, so a caller wanting the whole polyline has to supply it.
  CDV_Point last = p0;
  ForEachBezierStep(*this, StepCount(GetLengthApprox(), step), [&](const CDV_Point& point, double) {
    if (point.x != last.x || point.y != last.y)
    {
      out.push_back(point);
      last = point;
    }
  });
}

// Appends to out without clearing it. start and end only give directions from centre; the pieces
// lie at the given radius, whatever the distance of those two points.
void CDV_VrimBezier::ArcToBeziers(const CDV_Point& centre, const CDV_Point& start, const CDV_Point& end,
                                  bool counterclockwise, std::vector<CDV_VrimBezier>& out, double radius)
{
  const double startAngle = DirectionDegrees(centre, start);
  double sweep = AngleBetweenSegments(centre, start, centre, end);
  if (counterclockwise)
  {
    // Brings the sweep to the requested direction: -90 becomes 270 here, and 90 becomes -270 in
    // the clockwise branch.
    if (sweep < 0.0)
      sweep += 360.0;
  }
  else if (sweep > 0.0)
  {
    sweep -= 360.0;
  }
  const double sweepRad = sweep * kDegreesToRadians;
  const double startRad = startAngle * kDegreesToRadians;
  // Limits each piece to a quarter turn, where one cubic follows the circle closely; a sweep of
  // 200 degrees makes 3 pieces.
  const int n = static_cast<int>(std::ceil(std::fabs(sweepRad) / (std::numbers::pi / 2.0)));
  // Equal directions give a zero sweep and add nothing, not a full circle.
  if (n <= 0)
    return;
  const double step = sweepRad / n;
  // The control distance along the tangent, about 0.5523 of the radius for a quarter turn. It
  // takes the sign of step, so clockwise pieces get controls pointing along their own direction of
  // travel.
  const double k = 4.0 / 3.0 * radius * std::tan(step / 4.0);
  for (int i = 0; i < n; ++i)
  {
    const double a0 = startRad + i * step;
    // The next piece computes its start angle by the same expression, so neighbouring pieces share
    // their joint exactly.
    const double a1 = startRad + (i + 1) * step;
    CDV_VrimBezier piece;
    piece.p0 = CDV_Point(centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0));
    piece.p1 = CDV_Point(piece.p0.x + k * -std::sin(a0), piece.p0.y + k * std::cos(a0));
    piece.p3 = CDV_Point(centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1));
    piece.p2 = CDV_Point(piece.p3.x + k * std::sin(a1), piece.p3.y + k * -std::cos(a1));
    out.push_back(piece);
  }
}

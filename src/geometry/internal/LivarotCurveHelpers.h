// Small curve formulas shared by the two halves of the polygon kernel: the path half
// (LivarotPath) and the polygon half (Shape), which uses them when it turns edges back
// into path commands.
#pragma once

#include <cmath>

// A plain point or vector of the kernel, in the caller's units.
struct LivarotPoint
{
    double x = 0.0;
    double y = 0.0;

    LivarotPoint() = default;
    LivarotPoint(double ax, double ay) : x(ax), y(ay) {}

    LivarotPoint operator+(const LivarotPoint& o) const { return {x + o.x, y + o.y}; }
    LivarotPoint operator-(const LivarotPoint& o) const { return {x - o.x, y - o.y}; }
    LivarotPoint operator-() const { return {-x, -y}; }
    LivarotPoint operator*(double k) const { return {x * k, y * k}; }
    LivarotPoint operator/(double k) const { return {x / k, y / k}; }
    LivarotPoint& operator+=(const LivarotPoint& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    bool operator==(const LivarotPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const LivarotPoint& o) const { return !(*this == o); }
};

inline LivarotPoint operator*(double k, const LivarotPoint& p) { return {p.x * k, p.y * k}; }
// 2-D cross product a.x * b.y - a.y * b.x.
inline double Cross(const LivarotPoint& a, const LivarotPoint& b) { return a.x * b.y - a.y * b.x; }
inline double Dot(const LivarotPoint& a, const LivarotPoint& b) { return a.x * b.x + a.y * b.y; }
inline double Length(const LivarotPoint& a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// The quadratic Bezier point P0 + 2t(C - P0) + t^2 (P0 - 2C + P2).
LivarotPoint QuadPointAt(double t, const LivarotPoint& p0, const LivarotPoint& c,
                         const LivarotPoint& p2);

// The derivative at t of the cubic with end points p0, p1 and end derivatives d0, d1
// (Hermite form): D0 + 2t(3(P1 - P0) - 2D0 - D1) + 3t^2 (2(P0 - P1) + D0 + D1).
LivarotPoint CubicDerivativeAt(double t, const LivarotPoint& p0, const LivarotPoint& d0,
                               const LivarotPoint& p1, const LivarotPoint& d1);

// The start and end angles (radians) of the elliptic arc from `start` to `end` with radii
// rx, ry rotated by `rotation` radians, on the centre chosen by largeArc and sweep. When the
// flags are equal the other centre is taken and the angles are exchanged and turned by pi.
// Radii of 0.0001 or less give both angles 0.
void ArcAngles(bool largeArc, bool sweep, double& startAngle, double& endAngle,
               const LivarotPoint& start, const LivarotPoint& end, double rx, double ry,
               double rotation);

// The same, also giving the centre. Points farther apart than the ellipse allows get the
// chord's midpoint as centre.
void ArcCentreAndAngles(bool largeArc, bool sweep, const LivarotPoint& start,
                        const LivarotPoint& end, double rx, double ry, double rotation,
                        LivarotPoint& centre, double& startAngle, double& endAngle);

// ---- the same formulas under the names the Shape half uses ----

// (1 - t)^2 P0 + 2t(1 - t) P1 + t^2 P2.
inline LivarotPoint QuadraticPoint(double t, const LivarotPoint& p0, const LivarotPoint& p1,
                                   const LivarotPoint& p2)
{
    return QuadPointAt(t, p0, p1, p2);
}

inline LivarotPoint CubicTangent(double t, const LivarotPoint& start,
                                 const LivarotPoint& startTangent, const LivarotPoint& end,
                                 const LivarotPoint& endTangent)
{
    return CubicDerivativeAt(t, start, startTangent, end, endTangent);
}

// `clockwise` is the arc's sweep flag.
inline void ArcEndAngles(bool large, bool clockwise, const LivarotPoint& start,
                         const LivarotPoint& end, double rx, double ry, double angle,
                         double& startAngle, double& endAngle)
{
    ArcAngles(large, clockwise, startAngle, endAngle, start, end, rx, ry, angle);
}

// Two-dimensional vector value class.
#include "geometry/internal/CDV_Vector2d.h"

#include <cmath>

namespace dvgeom {

void CDV_Vector2d::Zero()
{
    x = 0.0;
    y = 0.0;
}

double CDV_Vector2d::Length() const
{
    return std::sqrt(x * x + y * y);
}

// Leaves out the square root, so it suits comparisons of lengths; (3, 4) gives 25 where Length
// gives 5.
double CDV_Vector2d::LengthSquared() const
{
    return x * x + y * y;
}

double CDV_Vector2d::Dot(const CDV_Vector2d& other) const
{
    return x * other.x + y * other.y;
}

// The sign is the reverse of the usual x1 * y2 - y1 * x2: (1, 0) with (0, 1) gives -1. Swapping
// the operands flips it.
double CDV_Vector2d::Cross(const CDV_Vector2d& other) const
{
    return y * other.x - x * other.y;
}

CDV_Vector2d& CDV_Vector2d::Assign(const CDV_Vector2d& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

CDV_Vector2d CDV_Vector2d::Plus(const CDV_Vector2d& other) const
{
    return CDV_Vector2d(x + other.x, y + other.y);
}

CDV_Vector2d& CDV_Vector2d::PlusAssign(const CDV_Vector2d& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

CDV_Vector2d CDV_Vector2d::Minus(const CDV_Vector2d& other) const
{
    return CDV_Vector2d(x - other.x, y - other.y);
}

CDV_Vector2d& CDV_Vector2d::MinusAssign(const CDV_Vector2d& other)
{
    x -= other.x;
    y -= other.y;
    return *this;
}

// Works component by component and is not a dot product: (2, 3) with (4, 5) gives (8, 15).
CDV_Vector2d CDV_Vector2d::Times(const CDV_Vector2d& other) const
{
    return CDV_Vector2d(x * other.x, y * other.y);
}

CDV_Vector2d& CDV_Vector2d::TimesAssign(const CDV_Vector2d& other)
{
    x *= other.x;
    y *= other.y;
    return *this;
}

CDV_Vector2d CDV_Vector2d::Divide(const CDV_Vector2d& other) const
{
    return CDV_Vector2d(x / other.x, y / other.y);
}

// A zero component in other makes that component infinite or NaN and leaves the other one
// unaffected.
CDV_Vector2d& CDV_Vector2d::DivideAssign(const CDV_Vector2d& other)
{
    x /= other.x;
    y /= other.y;
    return *this;
}

void CDV_Vector2d::Add(const CDV_Vector2d& other)
{
    x += other.x;
    y += other.y;
}

void CDV_Vector2d::Subtract(const CDV_Vector2d& other)
{
    x -= other.x;
    y -= other.y;
}

void CDV_Vector2d::MultiplyBy(double factor)
{
    x *= factor;
    y *= factor;
}

CDV_Vector2d CDV_Vector2d::MultipliedBy(double factor) const
{
    return CDV_Vector2d(factor * x, factor * y);
}

// Scales both components by one factor, so the direction is kept: (3, 4) set to 10 is doubled to
// (6, 8). A negative length turns the vector round.
void CDV_Vector2d::SetLength(double length)
{
    const double current = Length();
    // A zero vector has no direction to scale and stays zero.
    if (current != 0.0) {
        const double factor = length / current;
        x *= factor;
        y *= factor;
    }
}

void CDV_Vector2d::Negate()
{
    x = -x;
    y = -y;
}

void CDV_Vector2d::Normalize()
{
    const double current = Length();
    // Prevents 0 / 0; a zero vector stays zero, so the result is not of unit length in that case.
    if (current != 0.0) {
        x /= current;
        y /= current;
    }
}

} // namespace dvgeom

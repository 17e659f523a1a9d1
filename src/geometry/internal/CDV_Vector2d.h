// Two-dimensional vector value class of the fitters and segment helpers.
#pragma once

namespace dvgeom {

// A small polymorphic value class: every operation is virtual (in this slot order), and
// there is deliberately no virtual destructor.
class CDV_Vector2d
{
public:
    double x;
    double y;

    CDV_Vector2d() : x(0.0), y(0.0) {}
    CDV_Vector2d(const CDV_Vector2d& other) : x(other.x), y(other.y) {}
    CDV_Vector2d(double ax, double ay) : x(ax), y(ay) {}
    CDV_Vector2d& operator=(const CDV_Vector2d& other) = default;

    virtual void Zero();
    virtual double Length() const;
    virtual double LengthSquared() const;
    virtual double Dot(const CDV_Vector2d& other) const;
    // y·other.x − x·other.y: the negative of the usual 2-D cross product.
    virtual double Cross(const CDV_Vector2d& other) const;
    virtual CDV_Vector2d& Assign(const CDV_Vector2d& other);
    virtual CDV_Vector2d Plus(const CDV_Vector2d& other) const;
    virtual CDV_Vector2d& PlusAssign(const CDV_Vector2d& other);
    virtual CDV_Vector2d Minus(const CDV_Vector2d& other) const;
    virtual CDV_Vector2d& MinusAssign(const CDV_Vector2d& other);
    virtual CDV_Vector2d Times(const CDV_Vector2d& other) const;
    virtual CDV_Vector2d& TimesAssign(const CDV_Vector2d& other);
    virtual CDV_Vector2d Divide(const CDV_Vector2d& other) const;
    virtual CDV_Vector2d& DivideAssign(const CDV_Vector2d& other);
    virtual void Add(const CDV_Vector2d& other);
    virtual void Subtract(const CDV_Vector2d& other);
    virtual void MultiplyBy(double factor);
    virtual CDV_Vector2d MultipliedBy(double factor) const;
    // Scales to the given length; a zero vector stays zero.
    virtual void SetLength(double length);
    virtual void Negate();
    // Scales to unit length; a zero vector stays zero.
    virtual void Normalize();
};

} // namespace dvgeom

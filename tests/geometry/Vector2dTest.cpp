#include <cmath>

#include <gtest/gtest.h>

#include "geometry/internal/CDV_Vector2d.h"

namespace vector2d_test {

using dvgeom::CDV_Vector2d;

TEST(Vector2d, CrossKeepsItsNegatedSign)
{
    // y·other.x − x·other.y: the negative of the usual 2-D cross product.
    EXPECT_EQ(CDV_Vector2d(1, 0).Cross(CDV_Vector2d(0, 1)), -1.0);
    EXPECT_EQ(CDV_Vector2d(0, 1).Cross(CDV_Vector2d(1, 0)), 1.0);
    EXPECT_EQ(CDV_Vector2d(2, 3).Dot(CDV_Vector2d(4, 5)), 23.0);
}

TEST(Vector2d, SetLengthAndNormalize)
{
    struct Case
    {
        double x, y, length, ex, ey;
    } cases[] = {
        {3, 4, 5, 3, 4},  // already of length 5
        {3, 4, 10, 6, 8},
        {0, 0, 5, 0, 0},  // a zero vector stays zero
        {0, -2, 1, 0, -1},
    };
    for (const Case& c : cases) {
        CDV_Vector2d v(c.x, c.y);
        v.SetLength(c.length);
        EXPECT_DOUBLE_EQ(v.x, c.ex) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(v.y, c.ey) << c.x << "," << c.y;
    }
    CDV_Vector2d n(3, 4);
    n.Normalize();
    EXPECT_DOUBLE_EQ(n.x, 0.6);
    EXPECT_DOUBLE_EQ(n.y, 0.8);
    CDV_Vector2d z;
    z.Normalize();
    EXPECT_EQ(z.x, 0.0);
    EXPECT_EQ(z.y, 0.0);
}

TEST(Vector2d, ArithmeticTable)
{
    const CDV_Vector2d a(6, 8);
    const CDV_Vector2d b(2, 4);
    struct Case
    {
        CDV_Vector2d result;
        double ex, ey;
    } cases[] = {
        {a.Plus(b), 8, 12},       {a.Minus(b), 4, 4},        {a.Times(b), 12, 32},
        {a.Divide(b), 3, 2},      {a.MultipliedBy(0.5), 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.x, c.ex);
        EXPECT_EQ(c.result.y, c.ey);
    }
    CDV_Vector2d v(a);
    v.PlusAssign(b);
    v.MinusAssign(CDV_Vector2d(1, 1));
    v.TimesAssign(CDV_Vector2d(2, 1));
    v.DivideAssign(CDV_Vector2d(7, 1));
    EXPECT_EQ(v.x, 2.0);
    EXPECT_EQ(v.y, 11.0);
    v.Negate();
    v.MultiplyBy(2);
    EXPECT_EQ(v.x, -4.0);
    EXPECT_EQ(v.y, -22.0);
    EXPECT_EQ(CDV_Vector2d(3, 4).Length(), 5.0);
    EXPECT_EQ(CDV_Vector2d(3, 4).LengthSquared(), 25.0);
    // Division by a zero component is not guarded.
    EXPECT_TRUE(std::isinf(a.Divide(CDV_Vector2d(0, 1)).x));
}

}  // namespace vector2d_test

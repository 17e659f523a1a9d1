/*
 * Checks how TransformVector4 multiplies a 4x4 matrix by a vector with a w component. The identity
 * and translation tests start from Identity, while the storage test fills a zeroed matrix itself.
 * The inputs are exactly representable, so the results are compared without a tolerance.
 */
#include <gtest/gtest.h>

#include "document/internal/CDV_HomogeneousVector.h"

namespace homogeneous_vector_test {

namespace {

CDV_Matrix4 Identity()
{
    CDV_Matrix4 m{};
    m.m[0] = m.m[5] = m.m[10] = m.m[15] = 1.0;
    return m;
}

TEST(HomogeneousVectorTest, ConstructorsSetWToOne)
{
    CDV_Vector4 d;
    EXPECT_EQ(0.0, d.x);
    EXPECT_EQ(0.0, d.y);
    EXPECT_EQ(0.0, d.z);
    EXPECT_EQ(1.0, d.w);
    CDV_Vector4 p(2.0, -3.0, 4.5);
    EXPECT_EQ(2.0, p.x);
    EXPECT_EQ(-3.0, p.y);
    EXPECT_EQ(4.5, p.z);
    EXPECT_EQ(1.0, p.w);
}

TEST(HomogeneousVectorTest, IdentityKeepsTheVector)
{
    CDV_Vector4 v(1.5, -2.0, 7.0);
    // A w other than 1 shows that the transform carries w through instead of resetting it.
    v.w = 3.0;
    CDV_Vector4 out;
    CDV_Vector4& r = TransformVector4(out, v, Identity());
    EXPECT_EQ(&out, &r);
    EXPECT_EQ(1.5, out.x);
    EXPECT_EQ(-2.0, out.y);
    EXPECT_EQ(7.0, out.z);
    EXPECT_EQ(3.0, out.w);
}

TEST(HomogeneousVectorTest, LastColumnTranslatesAPoint)
{
    CDV_Matrix4 m = Identity();
    m.m[12] = 10.0;
    m.m[13] = -20.0;
    m.m[14] = 0.5;
    CDV_Vector4 out;
    TransformVector4(out, CDV_Vector4(1.0, 2.0, 3.0), m);
    EXPECT_EQ(11.0, out.x);
    EXPECT_EQ(-18.0, out.y);
    EXPECT_EQ(3.5, out.z);
    EXPECT_EQ(1.0, out.w);
}

TEST(HomogeneousVectorTest, MatrixIsStoredByColumns)
{
    // m[4] is row 0 of the second column: it multiplies y into x.
    CDV_Matrix4 m{};
    m.m[4] = 2.0;   // x += 2 y
    m.m[1] = 3.0;   // y = 3 x
    m.m[10] = 1.0;
    m.m[15] = 1.0;
    CDV_Vector4 v(5.0, 7.0, 1.0);
    // Input and output are the same vector, so the old x must still be used for y: 3 * 5 = 15,
    // where the new x would give 3 * 14 = 42.
    TransformVector4(v, v, m);  // in place
    EXPECT_EQ(14.0, v.x);
    EXPECT_EQ(15.0, v.y);
    EXPECT_EQ(1.0, v.z);
    EXPECT_EQ(1.0, v.w);
}

}  // namespace

}  // namespace homogeneous_vector_test

// The 4 x 4 matrix helpers.
#include <gtest/gtest.h>

#include "effects/internal/fx/CDV_VrimMatrix4.h"

namespace matrix4_test {

namespace {

// Checks the matrix helpers by sending points through them and by reading single elements. Points
// are treated as row vectors, so an operation applied later to a matrix acts later on the point,
// and a shift is kept in a row: row 3 in space, row 2 for the plane helpers. The turns run as a
// table of cases, the rest as separate tests.
struct TurnCase
{
    double ax, ay, az;
    double x, y, z;
    double ex, ey, ez;
};

class Matrix4Turns : public ::testing::TestWithParam<TurnCase>
{
};

TEST_P(Matrix4Turns, RotateXYZMapsTheAxes)
{
    const TurnCase c = GetParam();
    CDV_VrimMatrix4 M;
    Matrix4SetIdentity(M);
    Matrix4RotateXYZ(M, c.ax, c.ay, c.az);
    // The transform overwrites its arguments, so it gets copies of the case's point.
    double x = c.x, y = c.y, z = c.z;
    Matrix4TransformPoint(M, x, y, z);
    EXPECT_NEAR(x, c.ex, 1e-12);
    EXPECT_NEAR(y, c.ey, 1e-12);
    EXPECT_NEAR(z, c.ez, 1e-12);
}

// Angles are in degrees. The last two rows fix the order X, Y, Z: turning (0, 1, 0) by 90 about X
// gives (0, 0, 1), which Z leaves alone, whereas Z first would end at (-1, 0, 0).
INSTANTIATE_TEST_SUITE_P(Axes, Matrix4Turns,
                         ::testing::Values(TurnCase{90, 0, 0, 0, 1, 0, 0, 0, 1}, TurnCase{0, 0, 90, 1, 0, 0, 0, 1, 0},
                                           TurnCase{0, 90, 0, 1, 0, 0, 0, 0, -1},
                                           TurnCase{90, 0, 90, 0, 1, 0, 0, 0, 1},
                                           TurnCase{0, 90, 90, 0, 0, 1, 0, 1, 0}));

TEST(Matrix4, IdentityIsExactAndTranslateMovesByRowThree)
{
    CDV_VrimMatrix4 M;
    Matrix4SetIdentity(M);
    EXPECT_TRUE(Matrix4IsIdentity(M));
    // The identity test has no tolerance, so even 1e-17 off the diagonal counts.
    M.m[2][1] = 1e-17;
    EXPECT_FALSE(Matrix4IsIdentity(M));
    Matrix4SetIdentity(M);
    Matrix4Translate(M, 1.0, 2.0, 3.0);
    // Stretching after the shift scales the shift too: (1 + 1) × 2 = 4. The other order would give
    // 3 for x.
    Matrix4Stretch(M, 2.0, 2.0, 2.0);
    double x = 1.0, y = 1.0, z = 1.0;
    Matrix4TransformPoint(M, x, y, z);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 6.0);
    EXPECT_DOUBLE_EQ(z, 8.0);
}

TEST(Matrix4, Invert2DRefusesASmallDeterminantAndLeavesTheMatrix)
{
    CDV_VrimMatrix4 M;
    Matrix4SetIdentity(M);
    M.m[0][0] = 0.05;
    M.m[1][1] = 0.1;  // determinant 0.005
    const CDV_VrimMatrix4 before = M;
    EXPECT_FALSE(Matrix4Invert2D(M));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(M.m[i][j], before.m[i][j]);
    CDV_VrimMatrix4 inverse;
    // The version with a separate target does not report the refusal; it writes the identity
    // instead.
    Matrix4Inverse2D(inverse, M);
    EXPECT_TRUE(Matrix4IsIdentity(inverse));
}

TEST(Matrix4, Invert2DInvertsTheAffineTransform)
{
    CDV_VrimMatrix4 M;
    Matrix4SetIdentity(M);
    M.m[0][0] = 2.0;
    M.m[1][1] = 4.0;
    M.m[2][0] = 10.0;
    M.m[2][1] = -8.0;
    EXPECT_DOUBLE_EQ(Matrix4Determinant2D(M), 8.0);
    ASSERT_TRUE(Matrix4Invert2D(M));
    EXPECT_DOUBLE_EQ(M.m[0][0], 0.5);
    EXPECT_DOUBLE_EQ(M.m[1][1], 0.25);
    // The inverse shift is the negated shift times the inverse scale: -10 × 0.5 = -5 and 8 × 0.25
    // = 2.
    EXPECT_DOUBLE_EQ(M.m[2][0], -5.0);
    EXPECT_DOUBLE_EQ(M.m[2][1], 2.0);
    double x = 3.0, y = 5.0;
    // A vector has no position, so the shift is left out: 3 × 0.5 = 1.5.
    Matrix4TransformVector2D(M, x, y);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 1.25);
}

TEST(Matrix4, PerspectiveFovAndMinor)
{
    CDV_VrimMatrix4 M;
    Matrix4PerspectiveFov(M, 90.0, 2.0, 1.0, 3.0);
    EXPECT_NEAR(M.m[0][0], 2.0, 1e-12);
    EXPECT_NEAR(M.m[1][1], 1.0, 1e-12);
    // Together with the -3 in row 3 this maps depth 1 to (2 - 3) / 1 = -1 and depth 3 to (6 - 3) /
    // 3 = 1.
    EXPECT_DOUBLE_EQ(M.m[2][2], 2.0);
    EXPECT_DOUBLE_EQ(M.m[2][3], 1.0);
    EXPECT_DOUBLE_EQ(M.m[3][2], -3.0);
    EXPECT_DOUBLE_EQ(M.m[3][3], 0.0);
    CDV_VrimMatrix4 N;
    Matrix4SetZero(N);
    int v = 1;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            N.m[i][j] = v++;
    // Row 0 and column 0 are struck out of the numbers 1 to 9, leaving 5, 6, 8 and 9.
    EXPECT_DOUBLE_EQ(Matrix4Minor2x2(0, 0, N), 5.0 * 9.0 - 6.0 * 8.0);
    // The plain determinant, 8 - 14 = -6, without the alternating sign of a cofactor.
    EXPECT_DOUBLE_EQ(Matrix4Minor2x2(1, 2, N), 1.0 * 8.0 - 2.0 * 7.0);
}

}  // namespace

}  // namespace matrix4_test

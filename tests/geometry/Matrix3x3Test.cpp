/*
 * Checks the 3x3 matrix functions by pushing known points through the matrices they build and
 * comparing the results with hand-worked numbers. A matrix is nine doubles multiplied by row
 * vectors, so the translation sits in elements 6 and 7 and the left operand of a product acts
 * first. The functions change caller-owned arrays in place, so a test resets its array before
 * starting another check. Tolerances appear where trigonometry or inversion rounds; elsewhere the
 * comparisons are tight or exact.
 */
#include "geometry/CDV_Matrix3x3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace matrix3x3_test {

namespace {

struct Mapped
{
    double x, y;
};

// x and y are copies that TransformPoint overwrites, so the caller's values survive and one matrix
// can be probed repeatedly.
Mapped Apply(const double M[9], double x, double y)
{
    TransformPoint(M, x, y);
    return {x, y};
}

}  // namespace

TEST(Matrix3x3, RotateAfterTurnsClockwiseInRowVectorConvention)
{
    double M[9];
    SetIdentityMatrix(M);
    RotateAfter(M, 90);
    Mapped a = Apply(M, 1, 0);
    EXPECT_NEAR(a.x, 0, 1e-12);
    EXPECT_NEAR(a.y, -1, 1e-12);
    Mapped b = Apply(M, 0, 1);
    EXPECT_NEAR(b.x, 1, 1e-12);
    EXPECT_NEAR(b.y, 0, 1e-12);
}

TEST(Matrix3x3, ProductAppliesLeftOperandFirst)
{
    double M[9];
    SetIdentityMatrix(M);
    TranslateAfter(M, 2, 3);
    // (1, 1) moves to (3, 4) and then doubles to (6, 8); scaling first would have given (4, 5).
    StretchAfter(M, 2, 2);  // the translation is scaled too
    Mapped p = Apply(M, 1, 1);
    EXPECT_DOUBLE_EQ(p.x, 6);
    EXPECT_DOUBLE_EQ(p.y, 8);

    double T[9], S[9], out[9];
    SetAffine(T, 1, 0, 0, 1, 2, 3);
    SetAffine(S, 2, 0, 0, 2, 0, 0);
    MultiplyMatrix(T, S, out);
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(out[i], M[i]) << i;
}

TEST(Matrix3x3, InverseOfReportsASingularMatrixAndAnswersTheIdentity)
{
    struct Case
    {
        double sx, sy;
        bool invertible;
    };
    const Case cases[] = {
        {0.05, 0.1, false},  // determinant 0.005
        {0.09, 0.09, false},  // 0.0081: still below the threshold
        {0.2, 0.1, true},  // 0.02
    };
    for (const Case& c : cases) {
        double M[9], out[9];
        SetAffine(M, c.sx, 0, 0, c.sy, 7, -4);
        // Starts as the opposite of the expected answer, so a call that never writes the flag
        // fails the check.
        bool ok = !c.invertible;
        double* r = InverseOf(out, M, &ok);
        EXPECT_EQ(r, out);
        EXPECT_EQ(ok, c.invertible) << c.sx << " " << c.sy;
        if (!c.invertible) {
            EXPECT_TRUE(IsIdentityMatrix(out));
        } else {
            // Feeds in the forward image of (3, 5), which is (7.6, -3.5) for the 0.2 by 0.1 case,
            // so the inverse must return (3, 5).
            Mapped back = Apply(out, c.sx * 3 + 7, c.sy * 5 - 4);
            EXPECT_NEAR(back.x, 3, 1e-9);
            EXPECT_NEAR(back.y, 5, 1e-9);
        }
        double copy[9];
        CopyMatrix(M, copy);
        // On a singular matrix the in-place form keeps its input unchanged, unlike InverseOf,
        // which writes the identity to its output.
        EXPECT_EQ(InvertInPlace(copy), c.invertible);
        if (!c.invertible) {
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(copy[i], M[i]);
        }
    }
    // Callers that do not ask still get the identity.
    double M[9], out[9];
    SetAffine(M, 0.05, 0, 0, 0.1, 0, 0);
    InverseOf(out, M);
    EXPECT_TRUE(IsIdentityMatrix(out));
}

TEST(Matrix3x3, InvertInPlaceLeavesTheThirdColumn)
{
    double M[9] = {0, 2, 0.5, -2, 0, 0.25, 10, 20, 3};
    ASSERT_TRUE(InvertInPlace(M));
    EXPECT_DOUBLE_EQ(M[2], 0.5);
    EXPECT_DOUBLE_EQ(M[5], 0.25);
    EXPECT_DOUBLE_EQ(M[8], 3);
    // The arguments are the image of (1, 2) under the original matrix, (6, 22), written out
    // because M already holds the inverse.
    Mapped p = Apply(M, 0 * 1 + -2 * 2 + 10, 2 * 1 + 0 * 2 + 20);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 2, 1e-12);
}

TEST(Matrix3x3, RotateAboutAfterTurnsAboutTheGivenCentre)
{
    double M[9];
    SetIdentityMatrix(M);
    RotateAboutAfter(M, 90, 10, 0);
    Mapped fixed = Apply(M, 10, 0);
    EXPECT_NEAR(fixed.x, 10, 1e-12);
    EXPECT_NEAR(fixed.y, 0, 1e-12);
    Mapped other = Apply(M, -10, 0);
    // (-10, 0) would stay put if the centre were applied with the wrong sign.
    EXPECT_FALSE(std::fabs(other.x + 10) < 1e-9 && std::fabs(other.y) < 1e-9);
    Mapped q = Apply(M, 11, 0);  // one unit right of the centre turns to one unit below
    EXPECT_NEAR(q.x, 10, 1e-12);
    EXPECT_NEAR(q.y, -1, 1e-12);
}

TEST(Matrix3x3, IdentityTestIsExact)
{
    double M[9];
    SetIdentityMatrix(M);
    EXPECT_TRUE(IsIdentityMatrix(M));
    // Even 1e-16, far below rounding tolerances, must count as a difference.
    M[1] = 1e-16;
    EXPECT_FALSE(IsIdentityMatrix(M));
    ClearMatrix(M);
    EXPECT_FALSE(IsIdentityMatrix(M));
}

TEST(Matrix3x3, ShearsStretchColumnsAndVectors)
{
    double M[9];
    SetIdentityMatrix(M);
    ShearVerticalAfter(M, 45);
    Mapped v = Apply(M, 1, 0);
    EXPECT_NEAR(v.x, 1, 1e-12);
    EXPECT_NEAR(v.y, 1, 1e-12);
    SetIdentityMatrix(M);
    ShearHorizontalAfter(M, 45);
    Mapped h = Apply(M, 0, 2);
    EXPECT_NEAR(h.x, 2, 1e-12);
    EXPECT_NEAR(h.y, 2, 1e-12);

    SetAffine(M, 1, 0, 0, 1, 5, 6);
    M[2] = 0.5;
    // Scales x results by 2 and y results by 3, translation included: 5 becomes 10 and 6 becomes
    // 18. The third column is left alone.
    StretchColumns(M, 2, 3);
    EXPECT_DOUBLE_EQ(M[6], 10);
    EXPECT_DOUBLE_EQ(M[7], 18);
    EXPECT_DOUBLE_EQ(M[2], 0.5);
    double x = 1, y = 1;
    // A vector ignores the translation, so (1, 1) gives (2, 3) and not (12, 21).
    TransformVector(M, x, y);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 3);
}

TEST(Matrix3x3, DeterminantAndMinors)
{
    const double M[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    EXPECT_DOUBLE_EQ(Determinant2x2(M), 1 * 5 - 4 * 2);
    EXPECT_DOUBLE_EQ(Minor(0, 0, M), 5 * 10 - 8 * 6);
    // Striking out row 1 and column 2 leaves 1, 2, 7, 8, so the minor is 8 - 14 = -6, without a
    // cofactor sign.
    EXPECT_DOUBLE_EQ(Minor(1, 2, M), 1 * 8 - 7 * 2);
    // Row 3 is out of range and yields 0.
    EXPECT_DOUBLE_EQ(Minor(3, 0, M), 0);
    double A[9];
    AssignMatrix(A, M);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(A[i], M[i]);
}

TEST(Matrix3x3, StackAppliesTheLastPushedFirst)
{
    CDV_MatrixStack stack;
    PushTranslation(stack, 5, 0);
    PushScale(stack, 2, 2);
    double out[9];
    CombineStack(stack, out);
    // The scale takes 1 to 2 and the translation then adds 5, giving 7; the opposite order would
    // give 12.
    Mapped p = Apply(out, 1, 0);
    EXPECT_DOUBLE_EQ(p.x, 7);
    EXPECT_DOUBLE_EQ(p.y, 0);
    PushRotation(stack, 90);
    EXPECT_EQ(stack.size(), 3u);
}

TEST(Matrix3x3, ProjectivePointRejectsWeightZero)
{
    double M[9];
    SetIdentityMatrix(M);
    M[2] = 1;  // w = x + 1
    double X = 42, Y = 43;
    EXPECT_TRUE(TransformPointProjective(M, X, Y, 1, 4));
    EXPECT_DOUBLE_EQ(X, 0.5);
    EXPECT_DOUBLE_EQ(Y, 2);
    X = 42;
    Y = 43;
    // Here w = -1 + 1 = 0, so the call returns false and must leave both outputs at their earlier
    // values.
    EXPECT_FALSE(TransformPointProjective(M, X, Y, -1, 4));
    EXPECT_EQ(X, 42);
    EXPECT_EQ(Y, 43);
}

}  // namespace matrix3x3_test

// 3 x 3 transform matrices of the geometry code.
//
// A matrix is a plain array of nine doubles in row order: m00, m01, m02, m10, m11, m12,
// m20, m21, m22. Points are row vectors multiplied on the left, (x, y, 1)·M:
//   x' = x·m00 + y·m10 + m20,  y' = x·m01 + y·m11 + m21
// so the translation lives in the third row. A product A·B applies A first, then B.
// Angles are in degrees.
#pragma once

#include <array>
#include <vector>

// A transform stack: copies of matrices, the last pushed at the back.
using CDV_MatrixStack = std::vector<std::array<double, 9>>;

void SetIdentityMatrix(double M[9]);
void ClearMatrix(double M[9]);
void CopyMatrix(const double source[9], double destination[9]);
void AssignMatrix(double destination[9], const double source[9]);
// Rows (a, b, 0), (c, d, 0), (e, f, 1).
void SetAffine(double M[9], double a, double b, double c, double d, double e, double f);
// Exact comparison with the identity.
bool IsIdentityMatrix(const double M[9]);

// out = A·B; out must be neither A nor B.
void MultiplyMatrix(const double A[9], const double B[9], double out[9]);
// M = M·B.
void PostMultiply(double M[9], const double B[9]);
// M = M·T(dx, dy).
void TranslateAfter(double M[9], double dx, double dy);
// M = M·S(sx, sy).
void StretchAfter(double M[9], double sx, double sy);
// Multiplies the first column by sx and the second by sy; the third column is left.
void StretchColumns(double M[9], double sx, double sy);
// M = M·R(degrees).
void RotateAfter(double M[9], double degrees);
// M = M·T(−cx, −cy)·R(degrees)·T(cx, cy): a turn about the point (cx, cy).
void RotateAboutAfter(double M[9], double degrees, double cx, double cy);
// M = M·V(degrees) (y' = y + x·tan a) and M = M·H(degrees) (x' = x + y·tan a).
void ShearVerticalAfter(double M[9], double degrees);
void ShearHorizontalAfter(double M[9], double degrees);

// The point formula, in place.
void TransformPoint(const double M[9], double& x, double& y);
// The same without the translation row (a direction).
void TransformVector(const double M[9], double& x, double& y);

// out = the inverse of M's affine part, or the identity when the determinant's magnitude
// is below 0.01. Returns out; *pSucceeded (when given) tells whether the inverse was made.
double* InverseOf(double out[9], const double M[9], bool* pSucceeded = nullptr);
// The same written into M's first two columns (the third column is left); false and M
// unchanged when the determinant's magnitude is below 0.01.
bool InvertInPlace(double M[9]);
// m00·m11 − m10·m01.
double Determinant2x2(const double M[9]);
// The 2 x 2 minor of M without row r and column c (r, c in 0..2; 0 for other indexes).
double Minor(int r, int c, const double M[9]);

void PushMatrix(CDV_MatrixStack& stack, const double M[9]);
void PushTranslation(CDV_MatrixStack& stack, double dx, double dy);
void PushScale(CDV_MatrixStack& stack, double sx, double sy);
void PushRotation(CDV_MatrixStack& stack, double degrees);
// out = identity·E(last pushed)·…·E(first pushed): the last pushed transform applies first.
void CombineStack(const CDV_MatrixStack& stack, double out[9]);

// Maps a point through M with homogeneous division: w = x·m02 + y·m12 + m22,
// X = (x·m00 + y·m10 + m20)/w, Y = (x·m01 + y·m11 + m21)/w. Answers false, leaving X and
// Y untouched, when w is 0 or the result is not a finite number.
bool TransformPointProjective(const double M[9], double& X, double& Y, double x, double y);

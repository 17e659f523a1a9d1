/*
 * Builds, combines, inverts and applies 3 x 3 matrices that callers hold as plain arrays of nine
 * doubles. Translations, turns, shears and StretchAfter build an elementary matrix in a local
 * array and hand it to PostMultiply, which saves the left factor before MultiplyMatrix overwrites
 * it. Both inverse functions take their numbers from one helper that fills a separate buffer, so a
 * refused inverse is known before the result is written. A stack holds copies, which CombineStack
 * multiplies together starting from the back.
 */
#include "geometry/CDV_Matrix3x3.h"

#include <cmath>
#include <cstring>

namespace {

const double kDegToRad = 0.017453292519943295;
// Below this determinant magnitude a matrix counts as not invertible.
const double kInverseThreshold = 0.01;

void MakeTranslation(double T[9], double dx, double dy)
{
    SetIdentityMatrix(T);
    T[6] = dx;
    T[7] = dy;
}

void MakeScale(double S[9], double sx, double sy)
{
    SetIdentityMatrix(S);
    S[0] = sx;
    S[4] = sy;
}

void MakeRotation(double R[9], double degrees)
{
    const double a = degrees * kDegToRad;
    SetIdentityMatrix(R);
    // With points as row vectors this turns (1, 0) by 90 degrees to (0, -1) and (0, 1) to (1, 0),
    // up to rounding.
    R[0] = std::cos(a);
    R[1] = -std::sin(a);
    R[3] = std::sin(a);
    R[4] = std::cos(a);
}

}  // namespace

void SetIdentityMatrix(double M[9])
{
    ClearMatrix(M);
    M[0] = M[4] = M[8] = 1.0;
}

void ClearMatrix(double M[9])
{
    for (int i = 0; i < 9; ++i)
        M[i] = 0.0;
}

void CopyMatrix(const double source[9], double destination[9])
{
    std::memmove(destination, source, 9 * sizeof(double));
}

// Takes its arguments in the opposite order to CopyMatrix; exchanging one call for the other
// without swapping them overwrites the source.
void AssignMatrix(double destination[9], const double source[9])
{
    CopyMatrix(source, destination);
}

void SetAffine(double M[9], double a, double b, double c, double d, double e, double f)
{
    M[0] = a;
    M[1] = b;
    M[2] = 0.0;
    M[3] = c;
    M[4] = d;
    M[5] = 0.0;
    M[6] = e;
    M[7] = f;
    M[8] = 1.0;
}

bool IsIdentityMatrix(const double M[9])
{
    static const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        if (M[i] != I[i])
            return false;
    return true;
}

void MultiplyMatrix(const double A[9], const double B[9], double out[9])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r * 3 + c] = A[r * 3 + 0] * B[0 * 3 + c] + A[r * 3 + 1] * B[1 * 3 + c] + A[r * 3 + 2] * B[2 * 3 + c];
}

void PostMultiply(double M[9], const double B[9])
{
    // MultiplyMatrix still reads its left factor while it writes the result, hence the copy. B is
    // not copied and must be a different array from M.
    double old[9];
    CopyMatrix(M, old);
    MultiplyMatrix(old, B, M);
}

void TranslateAfter(double M[9], double dx, double dy)
{
    double T[9];
    MakeTranslation(T, dx, dy);
    PostMultiply(M, T);
}

void StretchAfter(double M[9], double sx, double sy)
{
    double S[9];
    MakeScale(S, sx, sy);
    PostMultiply(M, S);
}

void StretchColumns(double M[9], double sx, double sy)
{
    // Gives M·S(sx, sy) without a temporary. The third row is scaled too, so a translation of 10
    // with sx = 2 becomes 20.
    for (int r = 0; r < 3; ++r) {
        M[r * 3 + 0] *= sx;
        M[r * 3 + 1] *= sy;
    }
}

void RotateAfter(double M[9], double degrees)
{
    double R[9];
    MakeRotation(R, degrees);
    PostMultiply(M, R);
}

void RotateAboutAfter(double M[9], double degrees, double cx, double cy)
{
    // Move the centre to the origin, turn, move it back.
    TranslateAfter(M, -cx, -cy);
    RotateAfter(M, degrees);
    TranslateAfter(M, cx, cy);
}

void ShearVerticalAfter(double M[9], double degrees)
{
    double V[9];
    SetIdentityMatrix(V);
    V[1] = std::tan(degrees * kDegToRad);
    PostMultiply(M, V);
}

void ShearHorizontalAfter(double M[9], double degrees)
{
    double H[9];
    SetIdentityMatrix(H);
    H[3] = std::tan(degrees * kDegToRad);
    PostMultiply(M, H);
}

void TransformPoint(const double M[9], double& x, double& y)
{
    const double nx = x * M[0] + y * M[3] + M[6];
    const double ny = x * M[1] + y * M[4] + M[7];
    x = nx;
    y = ny;
}

void TransformVector(const double M[9], double& x, double& y)
{
    const double nx = x * M[0] + y * M[3];
    const double ny = x * M[1] + y * M[4];
    x = nx;
    y = ny;
}

double Determinant2x2(const double M[9])
{
    return M[0] * M[4] - M[3] * M[1];
}

namespace {

// The inverse of M's affine part into the first two columns of out (rows 0..2).
// False when the determinant is too small.
bool AffineInverseColumns(const double M[9], double cols[6])
{
    const double det = Determinant2x2(M);
    // Written as a negated >= so that a NaN determinant is refused too. A uniform scale of 0.05
    // has determinant 0.0025 and is refused.
    if (!(std::fabs(det) >= kInverseThreshold))
        return false;
    const double r00 = M[4] / det, r01 = -M[1] / det;
    const double r10 = -M[3] / det, r11 = M[0] / det;
    cols[0] = r00;
    cols[1] = r01;
    cols[2] = r10;
    cols[3] = r11;
    // The inverse translation is the old one sent through the inverted 2 x 2 part and negated.
    // Scale 2 with translation (10, 6) gives -5 and -3.
    cols[4] = -(M[6] * r00 + M[7] * r10);
    cols[5] = -(M[6] * r01 + M[7] * r11);
    return true;
}

// Writes those columns into M's affine entries.
void PutAffineColumns(double M[9], const double cols[6])
{
    M[0] = cols[0];
    M[1] = cols[1];
    M[3] = cols[2];
    M[4] = cols[3];
    M[6] = cols[4];
    M[7] = cols[5];
}

}  // namespace

double* InverseOf(double out[9], const double M[9], bool* pSucceeded)
{
    // M is read completely before out is written, so both may be the same array.
    double cols[6];
    const bool ok = AffineInverseColumns(M, cols);
    SetIdentityMatrix(out);
    if (ok)
        PutAffineColumns(out, cols);
    if (pSucceeded)
        *pSucceeded = ok;
    return out;
}

bool InvertInPlace(double M[9])
{
    double cols[6];
    if (!AffineInverseColumns(M, cols))
        return false;
    PutAffineColumns(M, cols);
    return true;
}

double Minor(int r, int c, const double M[9])
{
    // The check also protects the loops below: an index outside 0..2 would skip nothing and write
    // a third entry into arrays of two.
    if (r < 0 || r > 2 || c < 0 || c > 2)
        return 0.0;
    int rows[2], cols[2];
    for (int i = 0, n = 0; i < 3; ++i)
        if (i != r)
            rows[n++] = i;
    for (int i = 0, n = 0; i < 3; ++i)
        if (i != c)
            cols[n++] = i;
    const double* P = M + rows[0] * 3;
    const double* Q = M + rows[1] * 3;
    return P[cols[0]] * Q[cols[1]] - Q[cols[0]] * P[cols[1]];
}

void PushMatrix(CDV_MatrixStack& stack, const double M[9])
{
    std::array<double, 9> copy;
    CopyMatrix(M, copy.data());
    stack.push_back(copy);
}

void PushTranslation(CDV_MatrixStack& stack, double dx, double dy)
{
    double T[9];
    MakeTranslation(T, dx, dy);
    PushMatrix(stack, T);
}

void PushScale(CDV_MatrixStack& stack, double sx, double sy)
{
    double S[9];
    MakeScale(S, sx, sy);
    PushMatrix(stack, S);
}

void PushRotation(CDV_MatrixStack& stack, double degrees)
{
    double R[9];
    MakeRotation(R, degrees);
    PushMatrix(stack, R);
}

void CombineStack(const CDV_MatrixStack& stack, double out[9])
{
    SetIdentityMatrix(out);
    // Pushing a translation by (10, 0) and then a scale by 2 takes (1, 0) to (2, 0) and then to
    // (12, 0). An empty stack leaves the identity.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        PostMultiply(out, it->data());
}

bool TransformPointProjective(const double M[9], double& X, double& Y, double x, double y)
{
    const double w = x * M[2] + y * M[5] + M[8];
    if (w == 0.0)
        return false;
    const double nx = (x * M[0] + y * M[3] + M[6]) / w;
    const double ny = (x * M[1] + y * M[4] + M[7]) / w;
    // A tiny w passes the zero test but can still make the division overflow.
    if (!std::isfinite(nx) || !std::isfinite(ny))
        return false;
    X = nx;
    Y = ny;
    return true;
}

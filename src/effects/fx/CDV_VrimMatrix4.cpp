#include "effects/internal/fx/CDV_VrimMatrix4.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kMinimumDeterminant2D = 0.01;

void MultiplyInto(const CDV_VrimMatrix4& A, const CDV_VrimMatrix4& B, CDV_VrimMatrix4& C)
{
    CDV_VrimMatrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += A.m[i][k] * B.m[k][j];
            r.m[i][j] = sum;
        }
    C = r;
}

// M := M · R, R the rotation in the plane of axes a and b: row a = (c, s), row b = (-s, c).
void RotatePlane(CDV_VrimMatrix4& M, int a, int b, double degrees)
{
    const double angle = degrees * kVrimDegreesToRadians;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    CDV_VrimMatrix4 R;
    Matrix4SetIdentity(R);
    R.m[a][a] = c;
    R.m[a][b] = s;
    R.m[b][a] = -s;
    R.m[b][b] = c;
    MultiplyInto(M, R, M);
}

}  // namespace

void Matrix4SetIdentity(CDV_VrimMatrix4& M)
{
    Matrix4SetZero(M);
    for (int i = 0; i < 4; ++i)
        M.m[i][i] = 1.0;
}

void Matrix4SetZero(CDV_VrimMatrix4& M)
{
    for (auto& row : M.m)
        for (double& v : row)
            v = 0.0;
}

void Matrix4Copy(CDV_VrimMatrix4& destination, const CDV_VrimMatrix4& source)
{
    destination = source;
}

bool Matrix4IsIdentity(const CDV_VrimMatrix4& M)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (M.m[i][j] != (i == j ? 1.0 : 0.0))
                return false;
    return true;
}

void Matrix4MultiplyInPlace(CDV_VrimMatrix4& M, const CDV_VrimMatrix4& B)
{
    MultiplyInto(M, B, M);
}

void Matrix4Multiply(const CDV_VrimMatrix4& A, const CDV_VrimMatrix4& B, CDV_VrimMatrix4& C)
{
    MultiplyInto(A, B, C);
}

void Matrix4Translate(CDV_VrimMatrix4& M, double tx, double ty, double tz)
{
    CDV_VrimMatrix4 T;
    Matrix4SetIdentity(T);
    T.m[3][0] = tx;
    T.m[3][1] = ty;
    T.m[3][2] = tz;
    MultiplyInto(M, T, M);
}

void Matrix4Stretch(CDV_VrimMatrix4& M, double sx, double sy, double sz)
{
    CDV_VrimMatrix4 S;
    Matrix4SetIdentity(S);
    S.m[0][0] = sx;
    S.m[1][1] = sy;
    S.m[2][2] = sz;
    MultiplyInto(M, S, M);
}

void Matrix4StretchXY(CDV_VrimMatrix4& M, double sx, double sy)
{
    for (int i = 0; i < 3; ++i) {
        M.m[i][0] *= sx;
        M.m[i][1] *= sy;
    }
}

void Matrix4RotateX(CDV_VrimMatrix4& M, double degrees)
{
    RotatePlane(M, 1, 2, degrees);
}

void Matrix4RotateY(CDV_VrimMatrix4& M, double degrees)
{
    // Ry: row 0 = (c, 0, -s), row 2 = (s, 0, c).
    RotatePlane(M, 2, 0, degrees);
}

void Matrix4RotateZ(CDV_VrimMatrix4& M, double degrees)
{
    RotatePlane(M, 0, 1, degrees);
}

void Matrix4RotateXYZ(CDV_VrimMatrix4& M, double ax, double ay, double az)
{
    Matrix4RotateX(M, ax);
    Matrix4RotateY(M, ay);
    Matrix4RotateZ(M, az);
}

void Matrix4TransformPoint(const CDV_VrimMatrix4& M, double& x, double& y, double& z)
{
    const double px = x, py = y, pz = z;
    double out[3];
    for (int j = 0; j < 3; ++j)
        out[j] = px * M.m[0][j] + py * M.m[1][j] + pz * M.m[2][j] + M.m[3][j];
    const double w = px * M.m[0][3] + py * M.m[1][3] + pz * M.m[2][3] + M.m[3][3];
    x = out[0] / w;
    y = out[1] / w;
    z = out[2] / w;
}

void Matrix4PerspectiveFov(CDV_VrimMatrix4& M, double fov, double aspect, double nearZ, double farZ)
{
    Matrix4SetIdentity(M);
    const double f = 1.0 / std::tan(fov * kVrimDegreesToRadians / 2.0);
    M.m[0][0] = aspect * f;
    M.m[1][1] = f;
    M.m[2][2] = (nearZ + farZ) / (farZ - nearZ);
    M.m[2][3] = 1.0;
    M.m[3][2] = 2.0 * nearZ * farZ / (nearZ - farZ);
    M.m[3][3] = 0.0;
}

void Matrix4TransformVector2D(const CDV_VrimMatrix4& M, double& x, double& y)
{
    const double px = x, py = y;
    x = M.m[0][0] * px + M.m[1][0] * py;
    y = M.m[0][1] * px + M.m[1][1] * py;
}

double Matrix4Determinant2D(const CDV_VrimMatrix4& M)
{
    return M.m[0][0] * M.m[1][1] - M.m[1][0] * M.m[0][1];
}

void Matrix4Inverse2D(CDV_VrimMatrix4& result, const CDV_VrimMatrix4& M)
{
    const CDV_VrimMatrix4 source = M;
    Matrix4SetIdentity(result);
    const double d = Matrix4Determinant2D(source);
    if (!(std::fabs(d) >= kMinimumDeterminant2D))
        return;
    result.m[0][0] = source.m[1][1] / d;
    result.m[0][1] = -source.m[0][1] / d;
    result.m[1][0] = -source.m[1][0] / d;
    result.m[1][1] = source.m[0][0] / d;
    result.m[2][0] = -(source.m[2][0] * result.m[0][0] + source.m[2][1] * result.m[1][0]);
    result.m[2][1] = -(source.m[2][0] * result.m[0][1] + source.m[2][1] * result.m[1][1]);
}

bool Matrix4Invert2D(CDV_VrimMatrix4& M)
{
    if (!(std::fabs(Matrix4Determinant2D(M)) >= kMinimumDeterminant2D))
        return false;
    CDV_VrimMatrix4 inverse;
    Matrix4Inverse2D(inverse, M);
    M = inverse;
    return true;
}

double Matrix4Minor2x2(int row, int column, const CDV_VrimMatrix4& M)
{
    int rows[2], columns[2];
    for (int i = 0, n = 0; i < 3 && n < 2; ++i)
        if (i != row)
            rows[n++] = i;
    for (int j = 0, n = 0; j < 3 && n < 2; ++j)
        if (j != column)
            columns[n++] = j;
    return M.m[rows[0]][columns[0]] * M.m[rows[1]][columns[1]] - M.m[rows[0]][columns[1]] * M.m[rows[1]][columns[0]];
}

// 4 × 4 matrices of doubles for the 3-D effects.
//
// Row order, m[row][column]; points are row vectors multiplied from the left (p' = p · M), so a
// translation sits in row 3 and the projective weight in column 3. Angles are in degrees. The
// 2-D helpers read an affine transform from the same storage: linear part m[0][0], m[0][1],
// m[1][0], m[1][1], translation m[2][0], m[2][1].
#pragma once

struct CDV_VrimMatrix4
{
    double m[4][4];
};

constexpr double kVrimDegreesToRadians = 0.017453292519943295;

void Matrix4SetIdentity(CDV_VrimMatrix4& M);
void Matrix4SetZero(CDV_VrimMatrix4& M);
void Matrix4Copy(CDV_VrimMatrix4& destination, const CDV_VrimMatrix4& source);
bool Matrix4IsIdentity(const CDV_VrimMatrix4& M);
// M := M · B.
void Matrix4MultiplyInPlace(CDV_VrimMatrix4& M, const CDV_VrimMatrix4& B);
// C := A · B (C may be A or B).
void Matrix4Multiply(const CDV_VrimMatrix4& A, const CDV_VrimMatrix4& B, CDV_VrimMatrix4& C);
void Matrix4Translate(CDV_VrimMatrix4& M, double tx, double ty, double tz);
void Matrix4Stretch(CDV_VrimMatrix4& M, double sx, double sy, double sz);
void Matrix4StretchXY(CDV_VrimMatrix4& M, double sx, double sy);
void Matrix4RotateX(CDV_VrimMatrix4& M, double degrees);
void Matrix4RotateY(CDV_VrimMatrix4& M, double degrees);
void Matrix4RotateZ(CDV_VrimMatrix4& M, double degrees);
// M := M · Rx(ax) · Ry(ay) · Rz(az).
void Matrix4RotateXYZ(CDV_VrimMatrix4& M, double ax, double ay, double az);
// The point through M with the perspective divide, in place.
void Matrix4TransformPoint(const CDV_VrimMatrix4& M, double& x, double& y, double& z);
void Matrix4PerspectiveFov(CDV_VrimMatrix4& M, double fov, double aspect, double nearZ, double farZ);
void Matrix4TransformVector2D(const CDV_VrimMatrix4& M, double& x, double& y);
// result := identity, then the inverse of M's 2-D transform unless |determinant| < 0.01.
void Matrix4Inverse2D(CDV_VrimMatrix4& result, const CDV_VrimMatrix4& M);
// In place; false, M unchanged, when |determinant| < 0.01.
bool Matrix4Invert2D(CDV_VrimMatrix4& M);
double Matrix4Determinant2D(const CDV_VrimMatrix4& M);
// The 2 × 2 minor of the upper-left 3 × 3 part without the row and the column.
double Matrix4Minor2x2(int row, int column, const CDV_VrimMatrix4& M);

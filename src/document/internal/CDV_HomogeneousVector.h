// Points in homogeneous coordinates and 4x4 matrices stored by columns.
#pragma once

struct CDV_Vector4
{
    double x;
    double y;
    double z;
    double w;

    // (0, 0, 0, 1).
    CDV_Vector4() : x(0.0), y(0.0), z(0.0), w(1.0) {}
    // A point: (x, y, z, 1).
    CDV_Vector4(double px, double py, double pz) : x(px), y(py), z(pz), w(1.0) {}
};

// Sixteen doubles stored by columns: m[0]..m[3] the first column, m[12]..m[14] the translation.
struct CDV_Matrix4
{
    double m[16];
};

// out = M * v: out[i] = m[i] x + m[4 + i] y + m[8 + i] z + m[12 + i] w. `out` may be `v`.
CDV_Vector4& TransformVector4(CDV_Vector4& out, const CDV_Vector4& v, const CDV_Matrix4& m);

/*
 * Multiplies a row vector by a 4x4 matrix stored row by row, with translation in elements 12 to
 * 14.
 */
#include "document/internal/CDV_HomogeneousVector.h"

CDV_Vector4& TransformVector4(CDV_Vector4& out, const CDV_Vector4& v, const CDV_Matrix4& m)
{
    // Copied first, so `out` may be the same object as `v`.
    const double in[4] = {v.x, v.y, v.z, v.w};
    double r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = m.m[i] * in[0] + m.m[4 + i] * in[1] + m.m[8 + i] * in[2] + m.m[12 + i] * in[3];
    out.x = r[0];
    out.y = r[1];
    out.z = r[2];
    out.w = r[3];
    return out;
}

/*
 * Supplies the vector, matrix and quaternion arithmetic for the cameras. Matrices are addressed as
 * at(column, row) and multiply column vectors, so in a product the right factor acts first. The
 * builders of translations and rotations write only the elements they need and rely on a
 * default-constructed matrix being the identity. Quaternions are listed as x, y, z, w, and the
 * conversions to and from matrices use the same sign convention as GLRotation.
 */
#include "effects/card/internal/CDV_GLMath.h"

#include <cmath>

CDV_GLVec3 operator+(const CDV_GLVec3& a, const CDV_GLVec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
CDV_GLVec3 operator-(const CDV_GLVec3& a, const CDV_GLVec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
CDV_GLVec3 operator*(const CDV_GLVec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float GLDot(const CDV_GLVec3& a, const CDV_GLVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

CDV_GLVec3 GLCross(const CDV_GLVec3& a, const CDV_GLVec3& b)
{
    // Right-handed: x cross y gives z.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float GLLength(const CDV_GLVec3& a) { return std::sqrt(GLDot(a, a)); }

CDV_GLVec3 GLNormalize(const CDV_GLVec3& a)
{
    const float length = GLLength(a);
    // A zero vector comes back unchanged instead of being divided by zero, so callers cannot count
    // on length 1 for every input. (3, 0, 4) becomes (0.6, 0, 0.8).
    return length > 0.0f ? a * (1.0f / length) : a;
}

CDV_GLMat4 operator*(const CDV_GLMat4& a, const CDV_GLMat4& b)
{
    // The product is built in a separate matrix, since each element still needs a full row of a
    // and a full column of b.
    CDV_GLMat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.at(k, row) * b.at(c, k);
            r.at(c, row) = sum;
        }
    return r;
}

CDV_GLVec4 operator*(const CDV_GLMat4& a, const CDV_GLVec4& v)
{
    // The components go into an array so the loop can pair them with columns. The result is not
    // divided by w.
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k)
            out[row] += a.at(k, row) * in[k];
    return {out[0], out[1], out[2], out[3]};
}

CDV_GLMat4 GLTranslation(const CDV_GLVec3& offset)
{
    CDV_GLMat4 r;
    // The offset sits in column 3 and so is multiplied by w: with offset (10, 0, 0) the point (1,
    // 2, 3) moves to (11, 2, 3), while a direction with w = 0 stays as it is.
    r.at(3, 0) = offset.x;
    r.at(3, 1) = offset.y;
    r.at(3, 2) = offset.z;
    return r;
}

CDV_GLMat4 GLRotation(float radians, const CDV_GLVec3& axis)
{
    // The formula below holds only for an axis of length 1.
    const CDV_GLVec3 a = GLNormalize(axis);
    const float c = std::cos(radians), s = std::sin(radians), t = 1.0f - c;
    CDV_GLMat4 r;
    // Terms with t are symmetric and terms with s change sign across the diagonal. For 90 degrees
    // about z, at(0, 1) is 1 and at(1, 0) is -1, which turns the x axis into the y axis.
    r.at(0, 0) = c + t * a.x * a.x;
    r.at(0, 1) = t * a.x * a.y + s * a.z;
    r.at(0, 2) = t * a.x * a.z - s * a.y;
    r.at(1, 0) = t * a.y * a.x - s * a.z;
    r.at(1, 1) = c + t * a.y * a.y;
    r.at(1, 2) = t * a.y * a.z + s * a.x;
    r.at(2, 0) = t * a.z * a.x + s * a.y;
    r.at(2, 1) = t * a.z * a.y - s * a.x;
    r.at(2, 2) = c + t * a.z * a.z;
    return r;
}

CDV_GLMat4 GLTranspose(const CDV_GLMat4& a)
{
    CDV_GLMat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.at(c, row) = a.at(row, c);
    return r;
}

CDV_GLMat4 InverseMatrix4(const CDV_GLMat4& a)
{
    // Computes the inverse as the adjugate over the determinant. Each inv entry is a signed 3×3
    // cofactor already written to its transposed place, so only the division remains. The indexing
    // works for row or column storage alike, because the inverse of a transpose is the transpose
    // of the inverse.
    const float* m = a.m;
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Expands along the first four elements, reusing the cofactors computed above.
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    CDV_GLMat4 r;
    // A singular matrix yields the default matrix rather than infinities. The test is for exactly
    // zero, so a tiny determinant still divides and gives very large values.
    if (det == 0.0f)
        return r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

CDV_GLQuat operator*(const CDV_GLQuat& a, const CDV_GLQuat& b)
{
    // The order of the factors matters: a * b applies b first, and (1, 0, 0, 0) times (0, 1, 0, 0)
    // gives (0, 0, 1, 0), while swapping them gives -1 in z.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

CDV_GLMat4 GLMatrixOfQuat(const CDV_GLQuat& q)
{
    CDV_GLMat4 r;
    // Expects a unit quaternion; another length would mix scaling into the result. Only products
    // of two components occur, so q and -q give the same matrix. (0, 0, 0.707, 0.707) gives at(0,
    // 0) = 0 and at(0, 1) = 1, the quarter turn about z.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = 1 - 2 * (yy + zz);
    r.at(0, 1) = 2 * (xy + wz);
    r.at(0, 2) = 2 * (xz - wy);
    r.at(1, 0) = 2 * (xy - wz);
    r.at(1, 1) = 1 - 2 * (xx + zz);
    r.at(1, 2) = 2 * (yz + wx);
    r.at(2, 0) = 2 * (xz + wy);
    r.at(2, 1) = 2 * (yz - wx);
    r.at(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

CDV_GLQuat GLQuatOfMatrix(const CDV_GLMat4& a)
{
    const float m00 = a.at(0, 0), m11 = a.at(1, 1), m22 = a.at(2, 2);
    // For a rotation matrix each value is four times the square of one component, minus 1.
    // Starting from the largest keeps the divisor below away from zero: a half turn about x has
    // fourW = -1, so w is 0 and could not be divided by, but fourX = 3 gives x = 1.
    const float fourX = m00 - m11 - m22, fourY = m11 - m00 - m22, fourZ = m22 - m00 - m11, fourW = m00 + m11 + m22;
    int biggest = 0;
    float biggestValue = fourW;
    if (fourX > biggestValue) { biggestValue = fourX; biggest = 1; }
    if (fourY > biggestValue) { biggestValue = fourY; biggest = 2; }
    if (fourZ > biggestValue) { biggestValue = fourZ; biggest = 3; }
    const float big = std::sqrt(biggestValue + 1.0f) * 0.5f;
    // The sums and differences of mirrored elements equal four times a product of two components,
    // so dividing by four times the known one leaves the other. For the identity big is 1 and mult
    // 0.25.
    const float mult = 0.25f / big;
    CDV_GLQuat q;
    switch (biggest) {
    // Differences across the diagonal carry the products with w, and sums carry those among x, y
    // and z.
    case 0: q = {(a.at(1, 2) - a.at(2, 1)) * mult, (a.at(2, 0) - a.at(0, 2)) * mult, (a.at(0, 1) - a.at(1, 0)) * mult, big}; break;
    case 1: q = {big, (a.at(0, 1) + a.at(1, 0)) * mult, (a.at(2, 0) + a.at(0, 2)) * mult, (a.at(1, 2) - a.at(2, 1)) * mult}; break;
    case 2: q = {(a.at(0, 1) + a.at(1, 0)) * mult, big, (a.at(1, 2) + a.at(2, 1)) * mult, (a.at(2, 0) - a.at(0, 2)) * mult}; break;
    default: q = {(a.at(2, 0) + a.at(0, 2)) * mult, (a.at(1, 2) + a.at(2, 1)) * mult, big, (a.at(0, 1) - a.at(1, 0)) * mult}; break;
    }
    // Rescaling takes out rounding error, so the result is a unit quaternion as GLMatrixOfQuat
    // expects.
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The negated test also catches a NaN length, and the default quaternion is returned.
    if (!(length > 0.0f))
        return CDV_GLQuat{};
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

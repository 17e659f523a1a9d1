// Single-precision vectors, quaternions and 4 x 4 matrices of the 3-D preview. Matrices are
// column-major as OpenGL takes them: element (column c, row r) is m[c * 4 + r]. Quaternions are
// (x, y, z, w).
#pragma once

struct CDV_GLVec3
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct CDV_GLVec4
{
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
};

struct CDV_GLQuat
{
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
};

struct CDV_GLMat4
{
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int column, int row) { return m[column * 4 + row]; }
    float at(int column, int row) const { return m[column * 4 + row]; }
};

constexpr float kGLDegreesToRadians = 0.017453292f;
constexpr float kGLRadiansToDegrees = 57.29578f;

CDV_GLVec3 operator+(const CDV_GLVec3& a, const CDV_GLVec3& b);
CDV_GLVec3 operator-(const CDV_GLVec3& a, const CDV_GLVec3& b);
CDV_GLVec3 operator*(const CDV_GLVec3& a, float s);
float GLDot(const CDV_GLVec3& a, const CDV_GLVec3& b);
CDV_GLVec3 GLCross(const CDV_GLVec3& a, const CDV_GLVec3& b);
float GLLength(const CDV_GLVec3& a);
// The vector divided by its length (unchanged when the length is 0).
CDV_GLVec3 GLNormalize(const CDV_GLVec3& a);

CDV_GLMat4 operator*(const CDV_GLMat4& a, const CDV_GLMat4& b);
CDV_GLVec4 operator*(const CDV_GLMat4& a, const CDV_GLVec4& v);
CDV_GLMat4 GLTranslation(const CDV_GLVec3& offset);
// A right-handed rotation by the angle (radians) about the axis (normalised here).
CDV_GLMat4 GLRotation(float radians, const CDV_GLVec3& axis);
CDV_GLMat4 GLTranspose(const CDV_GLMat4& a);
// The general inverse (adjugate divided by the determinant); the identity for a singular matrix.
CDV_GLMat4 InverseMatrix4(const CDV_GLMat4& a);

CDV_GLQuat operator*(const CDV_GLQuat& a, const CDV_GLQuat& b);
CDV_GLMat4 GLMatrixOfQuat(const CDV_GLQuat& q);
// The rotation of the upper-left 3 x 3 part, by the largest-diagonal method, normalised; the
// identity rotation when its length is not positive.
CDV_GLQuat GLQuatOfMatrix(const CDV_GLMat4& a);

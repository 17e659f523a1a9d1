/*
 * Provides two ways to view a scene. CDV_GLCamera holds a position and two angles in degrees and
 * builds its matrices on demand. CDV_GLArcballCamera holds a centre translation, a rotation
 * quaternion and a distance translation, and UpdateCamera combines them into the view and its
 * inverse. The eye, direction, up and pan computations read that cached inverse, so code that
 * changes one of the three factors must call UpdateCamera afterwards.
 */
#include "effects/card/internal/CDV_GLCamera.h"

#include <algorithm>
#include <cmath>

namespace {

// Stopping short of 90 degrees keeps the view direction from becoming parallel to the y axis.
constexpr float kGLMaxPitch = 85.0f;

CDV_GLVec3 XyzOf(const CDV_GLVec4& v) { return {v.x, v.y, v.z}; }

// A point of the viewport's square mapped onto the unit sphere (beyond the rim: onto the rim).
CDV_GLQuat ArcballSpherePoint(float x, float y)
{
    // Inside the rim z completes a unit vector: (0.6, 0) gives z 0.8. The corner (1, 1) has d = 2
    // and lands on the rim at about (0.707, 0.707, 0). The result is a quaternion with w = 0, as
    // Rotate needs it.
    x = std::clamp(x, -1.0f, 1.0f);
    y = std::clamp(y, -1.0f, 1.0f);
    const float d = x * x + y * y;
    if (d <= 1.0f)
        return {x, y, std::sqrt(1.0f - d), 0.0f};
    const float length = std::sqrt(d);
    return {x / length, y / length, 0.0f, 0.0f};
}

}  // namespace

void CDV_GLCamera::Reset()
{
    m_position = {0.0f, 0.0f, 1.0f};
    m_fHorizontalAngle = 0.0f;
    m_fVerticalAngle = 0.0f;
    m_fFieldOfView = 65.0f;
    m_fNearPlane = 0.01f;
    m_fFarPlane = 100.0f;
    m_fViewportAspectRatio = 4.0f / 3.0f;
}

void CDV_GLCamera::SetNearAndFarPlanes(float nearPlane, float farPlane)
{
    m_fNearPlane = nearPlane;
    m_fFarPlane = farPlane;
}

void CDV_GLCamera::OffsetOrientation(float upAngle, float rightAngle)
{
    m_fVerticalAngle += upAngle;
    m_fHorizontalAngle += rightAngle;
    NormalizeAngles();
}

void CDV_GLCamera::NormalizeAngles()
{
    // fmod keeps the sign, hence the correction: 370 becomes 10, while -30 stays -30 and then
    // becomes 330.
    m_fHorizontalAngle = std::fmod(m_fHorizontalAngle, 360.0f);
    if (m_fHorizontalAngle < 0.0f)
        m_fHorizontalAngle += 360.0f;
    m_fVerticalAngle = std::clamp(m_fVerticalAngle, -kGLMaxPitch, kGLMaxPitch);
}

void CDV_GLCamera::LookAt(const CDV_GLVec3& point)
{
    // Angles follow GetOrientation's signs: a target towards +x gives a horizontal angle of 90,
    // and one above the camera gives a negative vertical angle.
    const CDV_GLVec3 d = GLNormalize(point - m_position);
    m_fVerticalAngle = std::asin(-d.y) * kGLRadiansToDegrees;
    m_fHorizontalAngle = std::fmod(-(std::atan2(-d.x, -d.z) * kGLRadiansToDegrees), 360.0f);
    if (m_fHorizontalAngle < 0.0f)
        m_fHorizontalAngle += 360.0f;
    m_fVerticalAngle = std::clamp(m_fVerticalAngle, -kGLMaxPitch, kGLMaxPitch);
}

CDV_GLMat4 CDV_GLCamera::GetOrientation() const
{
    // The right factor acts first, so the turn about y comes before the tilt about x.
    return GLRotation(m_fVerticalAngle * kGLDegreesToRadians, {1.0f, 0.0f, 0.0f}) *
           GLRotation(m_fHorizontalAngle * kGLDegreesToRadians, {0.0f, 1.0f, 0.0f});
}

CDV_GLVec3 CDV_GLCamera::Forward() const
{
    // The orientation takes world to camera, so its inverse brings the camera's own -z axis back
    // into the world.
    return XyzOf(InverseMatrix4(GetOrientation()) * CDV_GLVec4{0.0f, 0.0f, -1.0f, 1.0f});
}

CDV_GLVec3 CDV_GLCamera::Right() const
{
    return XyzOf(InverseMatrix4(GetOrientation()) * CDV_GLVec4{1.0f, 0.0f, 0.0f, 1.0f});
}

CDV_GLVec3 CDV_GLCamera::Up() const
{
    return XyzOf(InverseMatrix4(GetOrientation()) * CDV_GLVec4{0.0f, 1.0f, 0.0f, 1.0f});
}

CDV_GLMat4 CDV_GLCamera::GetView() const
{
    return GetOrientation() * GLTranslation(m_position * -1.0f);
}

CDV_GLMat4 CDV_GLCamera::GetProjection() const
{
    // The matrix is indexed by column, then row. The -1 at (2, 3) puts -z into w for the
    // perspective divide, and depth then runs from -1 at the near plane to 1 at the far plane, so
    // the two planes must differ.
    const float f = 1.0f / std::tan(m_fFieldOfView * kGLDegreesToRadians / 2.0f);
    CDV_GLMat4 p;
    for (float& value : p.m)
        value = 0.0f;
    p.at(0, 0) = f / m_fViewportAspectRatio;
    p.at(1, 1) = f;
    p.at(2, 2) = -(m_fFarPlane + m_fNearPlane) / (m_fFarPlane - m_fNearPlane);
    p.at(2, 3) = -1.0f;
    p.at(3, 2) = -2.0f * m_fFarPlane * m_fNearPlane / (m_fFarPlane - m_fNearPlane);
    return p;
}

CDV_GLMat4 CDV_GLCamera::GetMatrix() const
{
    return GetProjection() * GetView();
}

CDV_GLArcballCamera::CDV_GLArcballCamera(const CDV_GLVec3& eye, const CDV_GLVec3& centre, const CDV_GLVec3& up)
    : m_eye(eye), m_centre(centre), m_up(up)
{
    m_camera.Reset();
    Reset();
}

void CDV_GLArcballCamera::Reset()
{
    // An eye at (0, 0, 5) looking at the origin with up +y gives z = (0, 0, -1) and x = (1, 0, 0),
    // so the rotation is the identity and the translation is -5. The up vector must not be
    // parallel to the view direction, or the cross product vanishes.
    const CDV_GLVec3 dir = m_centre - m_eye;
    const CDV_GLVec3 z = GLNormalize(dir);
    CDV_GLVec3 x = GLNormalize(GLCross(z, GLNormalize(m_up)));
    const CDV_GLVec3 y = GLNormalize(GLCross(x, z));
    x = GLNormalize(GLCross(z, y));
    m_centreTranslation = GLTranslation(m_centre * -1.0f);
    m_translation = GLTranslation({0.0f, 0.0f, -GLLength(dir)});
    // Rows x, y and -z.
    CDV_GLMat4 rows;
    const CDV_GLVec3 r[3] = {x, y, z * -1.0f};
    for (int row = 0; row < 3; ++row) {
        rows.at(0, row) = r[row].x;
        rows.at(1, row) = r[row].y;
        rows.at(2, row) = r[row].z;
    }
    m_rotation = GLQuatOfMatrix(rows);
    UpdateCamera();
}

void CDV_GLArcballCamera::UpdateCamera()
{
    // Read from the right: the centre moves to the origin, the scene turns about it, then it is
    // pushed away along z.
    m_view = m_translation * GLMatrixOfQuat(m_rotation) * m_centreTranslation;
    m_inverseView = InverseMatrix4(m_view);
}

void CDV_GLArcballCamera::SetViewportSize(float width, float height)
{
    m_fViewportWidth = width;
    m_fViewportHeight = height;
    m_camera.SetViewportAspectRatio(width / height);
}

void CDV_GLArcballCamera::Rotate(float previousX, float previousY, float currentX, float currentY)
{
    const CDV_GLQuat previous = ArcballSpherePoint(previousX, previousY);
    const CDV_GLQuat current = ArcballSpherePoint(currentX, currentY);
    // With w = 0 in both points the product turns by twice the angle between them. Equal points
    // give (0, 0, 0, -1), which turns nothing.
    m_rotation = current * previous * m_rotation;
    UpdateCamera();
}

void CDV_GLArcballCamera::Zoom(float amount)
{
    m_translation = GLTranslation({0.0f, 0.0f, amount}) * m_translation;
    UpdateCamera();
}

void CDV_GLArcballCamera::Pan(float deltaX, float deltaY)
{
    // Scaling by the distance makes a pan cover more of the scene from further away. The w of 0
    // below lets only the rotation of the inverse view act.
    const float zoom = std::fabs(m_translation.at(3, 2));
    const CDV_GLVec4 motion = m_inverseView * CDV_GLVec4{deltaX * zoom, deltaY * zoom, 0.0f, 0.0f};
    m_centreTranslation = GLTranslation(XyzOf(motion)) * m_centreTranslation;
    UpdateCamera();
}

void CDV_GLArcballCamera::BeginDrag(int64_t x, int64_t y)
{
    m_nLastX = x;
    m_nLastY = y;
}

void CDV_GLArcballCamera::Drag(int64_t x, int64_t y)
{
    // Maps a pixel to the range -1 to 1: in a width of 800, pixel 0 gives -1 and 400 gives 0.
    auto ndc = [](int64_t p, float size) { return 2.0f * static_cast<float>(p) / size - 1.0f; };
    Rotate(ndc(m_nLastX, m_fViewportWidth), ndc(m_nLastY, m_fViewportHeight), ndc(x, m_fViewportWidth),
           ndc(y, m_fViewportHeight));
    // Each call turns by the step since the last one, so BeginDrag has to set the starting point
    // first.
    m_nLastX = x;
    m_nLastY = y;
}

CDV_GLVec3 CDV_GLArcballCamera::GetEye() const
{
    // w = 1 makes this a point that picks up the translation; the two directions below use w = 0
    // to leave it out.
    return XyzOf(m_inverseView * CDV_GLVec4{0.0f, 0.0f, 0.0f, 1.0f});
}

CDV_GLVec3 CDV_GLArcballCamera::GetDirection() const
{
    return GLNormalize(XyzOf(m_inverseView * CDV_GLVec4{0.0f, 0.0f, -1.0f, 0.0f}));
}

CDV_GLVec3 CDV_GLArcballCamera::GetUp() const
{
    return GLNormalize(XyzOf(m_inverseView * CDV_GLVec4{0.0f, 1.0f, 0.0f, 0.0f}));
}

void CDV_GLArcballCamera::SetRotationXYZ(float x, float y, float z)
{
    m_rotation.x = x;
    m_rotation.y = y;
    m_rotation.z = z;
    UpdateCamera();
}

int CDV_GLArcballCamera::SignWithTolerance(float x)
{
    return x < -1e-8f ? -1 : x > 1e-8f ? 1 : 0;
}

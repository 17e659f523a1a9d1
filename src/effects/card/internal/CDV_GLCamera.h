// The cameras of the folding card's 3-D preview: a first-person perspective camera (the preview
// keeps its light position in one) and the arcball camera the user turns with the mouse and
// zooms with the wheel. Angles given in degrees; single-precision throughout.
#pragma once

#include <cstdint>

#include "effects/card/internal/CDV_GLMath.h"

class CDV_GLCamera
{
public:
    CDV_GLCamera() { Reset(); }

    // Position (0, 0, 1), yaw and pitch 0, field of view 65, planes 0.01 and 100, aspect 4/3.
    void Reset();
    void SetPosition(const CDV_GLVec3& position) { m_position = position; }
    void OffsetPosition(const CDV_GLVec3& offset) { m_position = m_position + offset; }
    const CDV_GLVec3& GetPosition() const { return m_position; }
    float GetFieldOfView() const { return m_fFieldOfView; }
    void SetFieldOfView(float degrees) { m_fFieldOfView = degrees; }
    float GetNearPlane() const { return m_fNearPlane; }
    float GetFarPlane() const { return m_fFarPlane; }
    void SetNearAndFarPlanes(float nearPlane, float farPlane);
    float GetViewportAspectRatio() const { return m_fViewportAspectRatio; }
    void SetViewportAspectRatio(float ratio) { m_fViewportAspectRatio = ratio; }
    float GetHorizontalAngle() const { return m_fHorizontalAngle; }
    float GetVerticalAngle() const { return m_fVerticalAngle; }

    // Pitch += up, yaw += right, then NormalizeAngles.
    void OffsetOrientation(float upAngle, float rightAngle);
    // Yaw into 0 .. 360, pitch clamped to -85 .. 85.
    void NormalizeAngles();
    // Turns the camera toward the point.
    void LookAt(const CDV_GLVec3& point);
    CDV_GLMat4 GetOrientation() const;
    CDV_GLVec3 Forward() const;
    CDV_GLVec3 Right() const;
    CDV_GLVec3 Up() const;
    // Orientation times the translation by -position.
    CDV_GLMat4 GetView() const;
    CDV_GLMat4 GetProjection() const;
    // Projection times view.
    CDV_GLMat4 GetMatrix() const;

private:
    CDV_GLVec3 m_position;
    float m_fHorizontalAngle = 0.0f;
    float m_fVerticalAngle = 0.0f;
    float m_fFieldOfView = 65.0f;
    float m_fNearPlane = 0.01f;
    float m_fFarPlane = 100.0f;
    float m_fViewportAspectRatio = 4.0f / 3.0f;
};

class CDV_GLArcballCamera
{
public:
    // Looks from the eye at the centre with the up direction.
    CDV_GLArcballCamera(const CDV_GLVec3& eye, const CDV_GLVec3& centre, const CDV_GLVec3& up);

    // Back to the state of construction: zoom and rotations are lost.
    void Reset();
    // Stores the size and sets the camera's aspect ratio to width / height.
    void SetViewportSize(float width, float height);
    // Arcball rotation between two points in normalised device coordinates.
    void Rotate(float previousX, float previousY, float currentX, float currentY);
    // Moves along the view axis (no limit).
    void Zoom(float amount);
    // Moves the centre by a delta in normalised device units, scaled by the distance.
    void Pan(float deltaX, float deltaY);
    void BeginDrag(int64_t x, int64_t y);
    // Rotates from the last pointer position to this one (pixels of the viewport).
    void Drag(int64_t x, int64_t y);
    const CDV_GLMat4& GetTransform() const { return m_view; }
    const CDV_GLMat4& GetInverseTransform() const { return m_inverseView; }
    CDV_GLVec3 GetEye() const;
    CDV_GLVec3 GetDirection() const;
    CDV_GLVec3 GetUp() const;
    // Replaces x, y and z of the rotation (w stays).
    void SetRotationXYZ(float x, float y, float z);
    const CDV_GLQuat& GetRotation() const { return m_rotation; }
    CDV_GLCamera& GetCamera() { return m_camera; }
    float GetViewportWidth() const { return m_fViewportWidth; }
    float GetViewportHeight() const { return m_fViewportHeight; }
    // -1 below -1e-8, 1 above 1e-8, else 0.
    static int SignWithTolerance(float x);

private:
    void UpdateCamera();

    CDV_GLCamera m_camera;
    float m_fViewportWidth = 1.0f;
    float m_fViewportHeight = 1.0f;
    CDV_GLMat4 m_centreTranslation;
    CDV_GLMat4 m_translation;
    CDV_GLQuat m_rotation;
    CDV_GLMat4 m_view;
    CDV_GLMat4 m_inverseView;
    CDV_GLVec3 m_eye;
    CDV_GLVec3 m_centre;
    CDV_GLVec3 m_up;
    int64_t m_nLastX = 0;
    int64_t m_nLastY = 0;
};

// The preview cameras: angles, projection, look-at, and the arcball's view, drag, zoom and reset.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/card/internal/CDV_GLCamera.h"

namespace card_camera_test {

namespace {

// Checks the camera arithmetic against values worked out by hand, with no OpenGL context.
// CDV_GLCamera is driven by position and angles, CDV_GLArcballCamera by mouse positions, and both
// yield matrices that ExpectMatrix compares element by element within a tolerance. The arcball
// tests start with the eye 10 units up the z axis looking at the origin, so the starting view is a
// plain translation by -10. A drag needs the viewport size first, then BeginDrag, then Drag.
void ExpectMatrix(const CDV_GLMat4& actual, const CDV_GLMat4& expected, float tolerance = 1e-5f)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

}  // namespace

TEST(CardCamera, DefaultsAndProjection)
{
    CDV_GLCamera camera;
    EXPECT_FLOAT_EQ(camera.GetFieldOfView(), 65.0f);
    EXPECT_FLOAT_EQ(camera.GetNearPlane(), 0.01f);
    EXPECT_FLOAT_EQ(camera.GetFarPlane(), 100.0f);
    EXPECT_FLOAT_EQ(camera.GetViewportAspectRatio(), 1.3333334f);
    EXPECT_FLOAT_EQ(camera.GetPosition().z, 1.0f);
    camera.SetNearAndFarPlanes(0.1f, 500.0f);
    camera.SetViewportAspectRatio(2.0f);
    const CDV_GLMat4 p = camera.GetProjection();
    // The constant turns degrees into radians. Half of 65 degrees gives f of about 1.57, and the
    // aspect ratio of 2 halves the x scale to about 0.785.
    const float f = 1.0f / std::tan(65.0f * 0.017453292f / 2.0f);
    EXPECT_NEAR(p.at(0, 0), f / 2.0f, 1e-6f);
    EXPECT_NEAR(p.at(1, 1), f, 1e-6f);
    // Depth terms for near 0.1 and far 500: -(500.1 / 499.9) = -1.0004001 here, and -(2 * 500 *
    // 0.1 / 499.9) = -0.20004001 below.
    EXPECT_NEAR(p.at(2, 2), -1.0004001f, 1e-6f);
    EXPECT_NEAR(p.at(3, 2), -0.20004001f, 1e-6f);
    // The first index is the column, so this element copies -z into w for the perspective divide.
    EXPECT_EQ(p.at(2, 3), -1.0f);
    EXPECT_EQ(p.at(3, 3), 0.0f);
    EXPECT_EQ(p.at(1, 0), 0.0f);
}

TEST(CardCamera, AnglesWrapAndClamp)
{
    struct Case
    {
        float up, right, pitch, yaw;
    };
    // Pitch stops at 85 degrees either way, while yaw wraps into one turn: -30 becomes 330 and 725
    // - 720 leaves 5.
    const Case cases[] = {{100.0f, 0.0f, 85.0f, 0.0f}, {0.0f, -30.0f, 0.0f, 330.0f}, {-100.0f, 725.0f, -85.0f, 5.0f}};
    for (const Case& c : cases) {
        // A new camera for each case keeps the offsets from adding up.
        CDV_GLCamera camera;
        camera.OffsetOrientation(c.up, c.right);
        EXPECT_FLOAT_EQ(camera.GetVerticalAngle(), c.pitch) << c.up;
        EXPECT_NEAR(camera.GetHorizontalAngle(), c.yaw, 1e-4f) << c.right;
    }
}

TEST(CardCamera, LookAtStraightAheadAndView)
{
    CDV_GLCamera camera;
    camera.SetPosition({0.0f, 0.0f, 5.0f});
    camera.LookAt({0.0f, 0.0f, -3.0f});
    EXPECT_FLOAT_EQ(camera.GetHorizontalAngle(), 0.0f);
    EXPECT_FLOAT_EQ(camera.GetVerticalAngle(), 0.0f);
    // With both angles at zero the view is just the inverse of the position.
    ExpectMatrix(camera.GetView(), GLTranslation({0.0f, 0.0f, -5.0f}));
    const CDV_GLVec3 forward = camera.Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-6f);
    // Looking to the right (+x) turns the yaw to 90.
    camera.LookAt({10.0f, 0.0f, 5.0f});
    EXPECT_NEAR(camera.GetHorizontalAngle(), 90.0f, 1e-4f);
    EXPECT_NEAR(camera.Forward().x, 1.0f, 1e-5f);
}

TEST(CardArcball, BuiltFromAnEyeOnTheZAxisIsATranslation)
{
    CDV_GLArcballCamera arcball({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(arcball.GetRotation().w, 1.0f);
    EXPECT_FLOAT_EQ(arcball.GetRotation().x, 0.0f);
    ExpectMatrix(arcball.GetTransform(), GLTranslation({0.0f, 0.0f, -10.0f}));
    const CDV_GLVec3 eye = arcball.GetEye();
    EXPECT_NEAR(eye.z, 10.0f, 1e-5f);
    EXPECT_NEAR(arcball.GetDirection().z, -1.0f, 1e-6f);
    EXPECT_NEAR(arcball.GetUp().y, 1.0f, 1e-6f);
}

TEST(CardArcball, DragsZoomAndReset)
{
    CDV_GLArcballCamera arcball({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    // The view's middle is now (100, 50), and x = 150 lies halfway from there to the right edge.
    arcball.SetViewportSize(200.0f, 100.0f);
    EXPECT_FLOAT_EQ(arcball.GetCamera().GetViewportAspectRatio(), 2.0f);
    const CDV_GLMat4 start = arcball.GetTransform();
    // A drag from a point to itself only flips the quaternion's sign.
    arcball.BeginDrag(150, 50);
    arcball.Drag(150, 50);
    ExpectMatrix(arcball.GetTransform(), start);
    // A quaternion and its negative describe the same rotation, which is why the matrix above
    // still matches while w is -1.
    EXPECT_FLOAT_EQ(arcball.GetRotation().w, -1.0f);
    // A drag to the right turns the scene about the y axis: the eye leaves the z axis.
    arcball.BeginDrag(100, 50);
    arcball.Drag(150, 50);
    EXPECT_GT(std::fabs(arcball.GetEye().x), 1.0f);
    // Turning must not alter the distance to the centre.
    EXPECT_NEAR(GLLength(arcball.GetEye()), 10.0f, 1e-3f);
    // Eleven steps of +1 from a distance of 10 pass the centre.
    arcball.Reset();
    for (int i = 0; i < 11; ++i)
        arcball.Zoom(1.0f);
    // The translation runs from -10 to -10 + 11 = 1, so zooming does not stop at the centre.
    ExpectMatrix(arcball.GetTransform(), GLTranslation({0.0f, 0.0f, 1.0f}));
    arcball.Reset();
    ExpectMatrix(arcball.GetTransform(), start);
    // The two inputs lie on either side of the tolerance: -1e-7 still counts as negative, 5e-9
    // already as zero.
    EXPECT_EQ(CDV_GLArcballCamera::SignWithTolerance(-1e-7f), -1);
    EXPECT_EQ(CDV_GLArcballCamera::SignWithTolerance(5e-9f), 0);
}

TEST(CardArcball, DraggingBeyondTheViewStopsAtTheRim)
{
    CDV_GLArcballCamera clamped({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    CDV_GLArcballCamera edge({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    clamped.SetViewportSize(100.0f, 100.0f);
    edge.SetViewportSize(100.0f, 100.0f);
    clamped.BeginDrag(50, 50);
    // The view is 100 pixels wide, so 900 is far outside and must act like the edge at 100 that
    // the second camera is dragged to.
    clamped.Drag(900, 50);
    edge.BeginDrag(50, 50);
    edge.Drag(100, 50);
    ExpectMatrix(clamped.GetTransform(), edge.GetTransform());
}

TEST(CardArcball, PanMovesTheCentreByTheDistanceAndRotationKeepsW)
{
    CDV_GLArcballCamera arcball({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    arcball.Pan(0.1f, 0.0f);
    const CDV_GLVec3 eye = arcball.GetEye();
    // The pan is scaled by the distance, 0.1 * 10 = 1. The scene goes right, so the eye ends up 1
    // to the left.
    EXPECT_NEAR(eye.x, -1.0f, 1e-5f);
    EXPECT_NEAR(eye.y, 0.0f, 1e-5f);
    EXPECT_NEAR(eye.z, 10.0f, 1e-5f);
    arcball.SetRotationXYZ(0.5f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(arcball.GetRotation().x, 0.5f);
    // The three components are stored as given and w stays 1, so the quaternion (0.5, 0, 0, 1) is
    // not scaled to unit length.
    EXPECT_FLOAT_EQ(arcball.GetRotation().w, 1.0f);
}

}  // namespace card_camera_test

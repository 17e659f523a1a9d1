#include "cutters/regmarks/CDV_VrimCutCorrection.h"

#include <cmath>

namespace {

constexpr double kDrawingUnitsPerInch = 96.0;
constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace

CDV_VrimCutPlacementTransform g_VrimCutPlacement;
CDV_VrimPerspectiveCorrection g_VrimPerspective;
CDV_VrimPageRotation g_VrimPageRotation;

bool CDV_VrimPerspectiveCorrection::IsEmpty() const
{
    for (const CDV_VrimCutPoint& p : m_ptExpected)
        if (p.x != 0.0 || p.y != 0.0)
            return false;
    return true;
}

void ResetCutCalibrationTransform()
{
    g_VrimCutPlacement = CDV_VrimCutPlacementTransform();
    g_VrimPerspective = CDV_VrimPerspectiveCorrection();
}

void SetCutCalibrationTransform(double offsetX, double offsetY, double scaleX, double scaleY, double rotation,
                                double centerX, double centerY)
{
    g_VrimCutPlacement.m_dOffsetX = offsetX;
    g_VrimCutPlacement.m_dOffsetY = offsetY;
    g_VrimCutPlacement.m_dScaleX = scaleX;
    g_VrimCutPlacement.m_dScaleY = scaleY;
    g_VrimCutPlacement.m_dRotation = rotation;
    g_VrimCutPlacement.m_dCenterX = centerX;
    g_VrimCutPlacement.m_dCenterY = centerY;
    const double radians = rotation * kRadiansPerDegree;
    g_VrimCutPlacement.m_dCosRotation = std::cos(radians);
    g_VrimCutPlacement.m_dSinRotation = std::sin(radians);
}

void SetCutCalibrationQuad(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4])
{
    for (int i = 0; i < 4; ++i) {
        g_VrimPerspective.m_ptExpected[i] = expected[i];
        g_VrimPerspective.m_ptMeasured[i] = measured[i];
    }
}

void SetPageRotation(int64_t rotation, double width, double height)
{
    g_VrimPageRotation.m_nRotation = rotation;
    g_VrimPageRotation.m_dWidth = width;
    g_VrimPageRotation.m_dHeight = height;
}

void ResetPageRotation() { g_VrimPageRotation = CDV_VrimPageRotation(); }

void RotatePointForPage(double& x, double& y)
{
    const double w = g_VrimPageRotation.m_dWidth * kDrawingUnitsPerInch;
    const double h = g_VrimPageRotation.m_dHeight * kDrawingUnitsPerInch;
    const int64_t rotation = g_VrimPageRotation.m_nRotation;
    const double ox = x, oy = y;
    if (rotation == 0)
        return;
    if (rotation == 180) {
        x = w - ox;
        y = h - oy;
    } else if (rotation > 0) {
        x = oy;
        y = h - ox;
    } else {
        x = w - oy;
        y = ox;
    }
}

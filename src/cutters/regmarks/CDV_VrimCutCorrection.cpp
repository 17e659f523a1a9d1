#include "cutters/regmarks/CDV_VrimCutCorrection.h"

#include <cmath>

namespace {

constexpr double kDrawingUnitsPerInch = 96.0;
constexpr double kRadiansPerDegree = 0.017453292519943295;

CDV_VrimCutPlacementTransform g_Placement;
CDV_VrimPerspectiveCorrection g_Perspective;
CDV_VrimPageRotation g_PageRotation;

}  // namespace

bool CDV_VrimPerspectiveCorrection::IsEmpty() const
{
    for (const CDV_VrimCutPoint& p : m_ptExpected)
        if (p.x != 0.0 || p.y != 0.0)
            return false;
    return true;
}

const CDV_VrimCutPlacementTransform& CutPlacementTransform() { return g_Placement; }
const CDV_VrimPerspectiveCorrection& PerspectiveCorrection() { return g_Perspective; }
const CDV_VrimPageRotation& GetPageRotation() { return g_PageRotation; }

void ResetCutCalibrationTransform()
{
    g_Placement = CDV_VrimCutPlacementTransform();
    g_Perspective = CDV_VrimPerspectiveCorrection();
}

void SetCutCalibrationTransform(double offsetX, double offsetY, double scaleX, double scaleY, double rotation,
                                double centerX, double centerY)
{
    g_Placement.m_dOffsetX = offsetX;
    g_Placement.m_dOffsetY = offsetY;
    g_Placement.m_dScaleX = scaleX;
    g_Placement.m_dScaleY = scaleY;
    g_Placement.m_dRotation = rotation;
    g_Placement.m_dCenterX = centerX;
    g_Placement.m_dCenterY = centerY;
    const double radians = rotation * kRadiansPerDegree;
    g_Placement.m_dCosRotation = std::cos(radians);
    g_Placement.m_dSinRotation = std::sin(radians);
}

void SetCutCalibrationQuad(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4])
{
    for (int i = 0; i < 4; ++i) {
        g_Perspective.m_ptExpected[i] = expected[i];
        g_Perspective.m_ptMeasured[i] = measured[i];
    }
}

void SetPageRotation(int64_t rotation, double width, double height)
{
    g_PageRotation.m_nRotation = rotation;
    g_PageRotation.m_dWidth = width;
    g_PageRotation.m_dHeight = height;
}

void ResetPageRotation() { g_PageRotation = CDV_VrimPageRotation(); }

void RotatePointForPage(double& x, double& y)
{
    const double w = g_PageRotation.m_dWidth * kDrawingUnitsPerInch;
    const double h = g_PageRotation.m_dHeight * kDrawingUnitsPerInch;
    const int64_t rotation = g_PageRotation.m_nRotation;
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

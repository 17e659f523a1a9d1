#include "cutters/regmarks/CDV_VrimCutCorrection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_NumberText.h"

namespace {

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
    const double w = g_VrimPageRotation.m_dWidth * GetUnitsPerInch();
    const double h = g_VrimPageRotation.m_dHeight * GetUnitsPerInch();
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

// ---------------------------------------------------------------- corrections from marks

namespace {

constexpr double kMinimumEdge = 1e-6;   // inches
constexpr double kMinimumScale = 0.9;
constexpr double kMaximumScale = 1.1;
constexpr double kMaximumTurn = 10.0;   // degrees

double Distance(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

CDV_VrimCutPoint Middle(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

double EdgeAngle(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b)
{
    return std::atan2(a.y - b.y, a.x - b.x) * kVrimDegreesPerRadian;
}

// The corners a three-mark correction reads: the horizontal edge (left, right), the vertical
// edge and the diagonal whose middle is the centre.
struct CornerChoice
{
    int h0, h1, v0, v1, d0, d1;
};

bool ChooseCorners(unsigned present, CornerChoice& c)
{
    constexpr int TL = 0, TR = 1, BL = 2, BR = 3;
    auto has = [present](unsigned bits) { return (present & bits) == bits; };
    if (has(kVrimCornerTL | kVrimCornerTR | kVrimCornerBR))
        c = {TL, TR, TR, BR, TL, BR};
    else if (has(kVrimCornerTL | kVrimCornerBL | kVrimCornerBR))
        c = {BL, BR, TL, BL, TL, BR};
    else if (has(kVrimCornerTR | kVrimCornerBL | kVrimCornerBR))
        c = {BL, BR, TR, BR, TR, BL};
    else if (has(kVrimCornerTL | kVrimCornerTR | kVrimCornerBL))
        c = {TL, TR, TL, BL, TR, BL};
    else
        return false;
    return true;
}

bool EdgesUsable(double a, double b, double a2, double b2)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(a2) && std::isfinite(b2) && a > kMinimumEdge &&
           b > kMinimumEdge && a2 > kMinimumEdge && b2 > kMinimumEdge;
}

// "SCALE old …" / "SCALE new …" on standard output.
void WriteScaleLine(const char* which, double x, double y)
{
    const std::string line = FormatCLocale("SCALE %s %f, %f\n", which, x, y);
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

bool IsUsableCorrection(const CDV_VrimCutPlacementTransform& t)
{
    const double values[] = {t.m_dOffsetX, t.m_dOffsetY, t.m_dScaleX, t.m_dScaleY,
                             t.m_dRotation, t.m_dCenterX, t.m_dCenterY};
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    if (t.m_dScaleX < kMinimumScale || t.m_dScaleX > kMaximumScale || t.m_dScaleY < kMinimumScale ||
        t.m_dScaleY > kMaximumScale)
        return false;
    // The stored angle is the plain difference; judge the turn it stands for.
    double turn = std::fmod(t.m_dRotation, 360.0);
    if (turn > 180.0)
        turn -= 360.0;
    else if (turn <= -180.0)
        turn += 360.0;
    return std::fabs(turn) <= kMaximumTurn;
}

bool CalculateThreeMarkCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4],
                                  unsigned present, CDV_VrimCutPlacementTransform& out)
{
    CornerChoice c;
    if (!ChooseCorners(present, c))
        return false;
    const double a = Distance(expected[c.h0], expected[c.h1]);
    const double b = Distance(expected[c.v0], expected[c.v1]);
    const double a2 = Distance(measured[c.h0], measured[c.h1]);
    const double b2 = Distance(measured[c.v0], measured[c.v1]);
    if (!EdgesUsable(a, b, a2, b2))
        return false;
    const CDV_VrimCutPoint centre = Middle(expected[c.d0], expected[c.d1]);
    const CDV_VrimCutPoint centre2 = Middle(measured[c.d0], measured[c.d1]);
    CDV_VrimCutPlacementTransform t;
    t.m_dOffsetX = centre2.x - centre.x;
    t.m_dOffsetY = centre2.y - centre.y;
    t.m_dScaleX = a2 / a;
    t.m_dScaleY = b2 / b;
    t.m_dRotation = EdgeAngle(expected[c.h0], expected[c.h1]) - EdgeAngle(measured[c.h0], measured[c.h1]);
    t.m_dCenterX = centre.x;
    t.m_dCenterY = centre.y;
    if (!IsUsableCorrection(t))
        return false;
    out = t;
    return true;
}

bool CalculateFourMarkCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4],
                                 CDV_VrimCutPlacementTransform& out)
{
    constexpr int TL = 0, TR = 1, BL = 2, BR = 3;
    const double a = Distance(expected[TL], expected[TR]);
    const double b = Distance(expected[TR], expected[BR]);
    const double a2 = Distance(measured[TL], measured[TR]);
    const double b2 = Distance(measured[TR], measured[BR]);
    if (!EdgesUsable(a, b, a2, b2))
        return false;
    const CDV_VrimCutPoint centre = Middle(expected[TL], expected[BR]);
    const CDV_VrimCutPoint centre2 = Middle(measured[TL], measured[BR]);
    CDV_VrimCutPlacementTransform t;
    t.m_dOffsetX = centre2.x - centre.x;
    t.m_dOffsetY = centre2.y - centre.y;
    t.m_dRotation = EdgeAngle(expected[TL], expected[TR]) - EdgeAngle(measured[TL], measured[TR]);
    t.m_dCenterX = centre.x;
    t.m_dCenterY = centre.y;
    WriteScaleLine("old", a2 / a, b2 / b);
    const double phi = -t.m_dRotation / kVrimDegreesPerRadian;
    CDV_VrimCutPoint m[4];
    for (int i = 0; i < 4; ++i)
        m[i] = {measured[i].x * std::cos(phi) + measured[i].y * std::sin(phi),
                measured[i].y * std::cos(phi) - measured[i].x * std::sin(phi)};
    const CDV_VrimCutPoint* e = expected;
    const double spanX = std::max(e[TR].x, e[BR].x) - std::min(e[TL].x, e[BL].x);
    const double spanY = std::max(e[BL].y, e[BR].y) - std::min(e[TL].y, e[TR].y);
    t.m_dScaleX = (std::max(m[TR].x, m[BR].x) - std::min(m[TL].x, m[BL].x)) / spanX;
    t.m_dScaleY = (std::max(m[BL].y, m[BR].y) - std::min(m[TL].y, m[TR].y)) / spanY;
    WriteScaleLine("new", t.m_dScaleX, t.m_dScaleY);
    if (!IsUsableCorrection(t))
        return false;
    out = t;
    return true;
}

void StoreCutCalibrationTransform(const CDV_VrimCutPlacementTransform& t)
{
    SetCutCalibrationTransform(t.m_dOffsetX, t.m_dOffsetY, t.m_dScaleX, t.m_dScaleY, t.m_dRotation, t.m_dCenterX,
                               t.m_dCenterY);
}

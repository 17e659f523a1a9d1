/*
 * Pinches or bulges points inside a box. BarrelDistortPoint computes the mapping from the point,
 * the box size and centre and the strength; MapPoint hands it the owner's current strength, so a
 * changed setting shows at the next Calculate.
 */
#include "effects/fx/CDV_VrimFxBarrelDistortion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"

bool CDV_VrimFxBarrelDistortionSettings::SetStrength(int64_t n)
{
    // A value out of range leaves the earlier strength in place.
    if (n < -100 || n > 100)
        return false;
    m_nStrength = n;
    return true;
}

bool BarrelDistortPoint(double& outX, double& outY, double x, double y, const CDV_Box2d& boundsInches,
                        double cx, double cy, int64_t strength, double scale)
{
    const double W = (boundsInches.maxX - boundsInches.minX) * scale;
    const double H = (boundsInches.maxY - boundsInches.minY) * scale;
    const double L = cx - W / 2.0;
    const double T = cy - H / 2.0;
    const double a = x - L;
    const double b = y - T;
    // The largest displacement, about half the box height.
    double o = -2.0;
    // A height of 100 gives min(49, 97) = 49; the second term takes over only for low boxes, as in
    // min(1, 0) = 0 for a height of 3.
    if (H >= 1.0)
        o = std::min(std::ceil(H / 2.0) - 1.0, std::floor(H) - 3.0);
    const double u = std::clamp(static_cast<double>(strength) / 100.0, -1.0, 1.0);
    const double V = u * o;
    // A side of zero length has no direction to bend along: that axis is left alone.
    const bool bWidth = W > 0.0;
    const bool bHeight = H > 0.0;
    // Runs linearly from V at the top through 0 at the centre to -V at the bottom, so a positive V
    // points inwards. With H = 100 and strength 10, V is 4.9 and the middle of the top side gains
    // 4.9 in y.
    const double Dy = bHeight ? (H / 2.0 - b) / (H / 2.0) * V : 0.0;
    const double Dx = bWidth ? (W / 2.0 - a) / (W / 2.0) * V : 0.0;
    const double sA = bWidth ? std::sin(std::numbers::pi * a / W) : 0.0;
    const double sB = bHeight ? std::sin(std::numbers::pi * b / H) : 0.0;
    outX = L + a + Dx * sB;
    outY = T + b + Dy * sA;
    // Subtracting the full displacement changes the weight from sine to sine minus 1: corners
    // (sine 0) now move and side middles (sine 1) stay.
    if (u < 0.0) {
        outX -= Dx;
        outY -= Dy;
    }
    return true;
}

bool CDV_VrimTranslateCurve_BarrelDistortion::MapPoint(double& outX, double& outY, double x, double y)
{
    return BarrelDistortPoint(outX, outY, x, y, m_bounds, m_centre.x, m_centre.y,
                              m_pOwner->m_settings.m_nStrength, g_dUnitsPerInch);
}

CDV_VrimFxBarrelDistortion::~CDV_VrimFxBarrelDistortion() = default;

bool CDV_VrimFxBarrelDistortion::Calculate()
{
    ClearResults();
    TranslateInputs(m_mapper);
    return true;
}

CDV_VrimObjectGroup* CDV_VrimFxBarrelDistortion::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    CentreFxObjectOn(group, m_boundsInches);
    return group;
}

bool CDV_VrimFxBarrelDistortion::Apply()
{
    m_results.clear();
    if (CDV_VrimObjectGroup* group = ApplyFxResultsAsGroup(*this, "<barreldistort>", true))
        m_results.push_back(group);
    return true;
}

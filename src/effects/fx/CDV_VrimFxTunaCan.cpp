/*
 * Bends the selection round an upright can and tilts the can towards or away from the viewer.
 * Calculate maps the inputs, then draws flat guide lines for the can and sends them through the
 * same mapper, so that they fit the artwork. BuildPreview uses the mapped guides up, and the next
 * Calculate makes new ones.
 */
#include "effects/internal/fx/CDV_VrimFxTunaCan.h"

#include <cmath>
#include <numbers>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"

namespace {

// Very nearly 2: the arc length along the can divided by its radius.
constexpr double kTunaConstant = 1.999990243152822;
// How far the rim and the bottom lines stand off the selection (path units).
constexpr double kGuideMargin = 20.0;

}  // namespace

bool CDV_VrimFxTunaCanSettings::SetTilt(double degrees)
{
    if (!std::isfinite(degrees))
        return false;
    m_dTilt = std::fmod(degrees, 360.0);
    return true;
}

bool CDV_VrimFxTunaCanSettings::SetDiameter(double inches)
{
    if (!(inches > 0.0) || !std::isfinite(inches))
        return false;
    m_dDiameter = inches;
    return true;
}

bool CDV_VrimTranslateCurve_TunaCan::MapPoint(double& outX, double& outY, double x, double y)
{
    const CDV_VrimFxTunaCanSettings& t = m_pOwner->m_settings;
    const double s = g_dUnitsPerInch;
    const double r = t.m_dDiameter * s / 2.0;
    // The horizontal offset is taken as arc length: on a 4 inch can, 1 inch from the centre is 0.5
    // radian and lands about 0.96 inch out.
    const double theta = (x - m_centre.x) * kTunaConstant / (t.m_dDiameter * s);
    outX = m_centre.x + r * std::sin(theta);
    // The shift is largest at the front and zero at the sides, where the cosine is 0. A tilt of 30
    // on a 4 inch can lifts the front by 1 inch.
    outY = y + r * std::cos(theta) * std::sin(-t.m_dTilt * std::numbers::pi / 180.0);
    return true;
}

CDV_VrimFxTunaCan::~CDV_VrimFxTunaCan()
{
    delete m_pGuides;
}

void CDV_VrimFxTunaCan::BuildGuides()
{
    delete m_pGuides;
    const double s = g_dUnitsPerInch;
    const double c = m_settings.m_dDiameter * std::numbers::pi * s;
    const double xm = s * (m_boundsInches.minX + m_boundsInches.maxX) / 2.0;
    const double top = s * m_boundsInches.minY - kGuideMargin;
    const double bottom = s * m_boundsInches.maxY + kGuideMargin;
    m_pGuides = new CDV_VrimPathList();
    m_pGuides->MoveTo(0, xm - c / 2.0, top);
    m_pGuides->LineTo(xm + c / 2.0, top);
    m_pGuides->MoveTo(0, xm - c / 2.0, bottom);
    m_pGuides->LineTo(xm + c / 2.0, bottom);
    // A quarter of the circumference from the middle is a quarter turn, so these two lines become
    // the can's visible sides.
    m_pGuides->MoveTo(0, xm - c / 4.0, top);
    m_pGuides->LineTo(xm - c / 4.0, bottom);
    m_pGuides->MoveTo(0, xm + c / 4.0, top);
    m_pGuides->LineTo(xm + c / 4.0, bottom);
    m_pGuides->EndSubpath(0);
    // Both ends of a rim line map to the same place at the back of the can, so its ellipse can
    // come only from points in between.
    m_pGuides->FlattenAll(0, 5.0, 1.0);
}

bool CDV_VrimFxTunaCan::Calculate()
{
    TranslateInputs(m_mapper);
    BuildGuides();
    CDV_VrimPathList* mapped = m_mapper.TranslatePathList(m_pGuides, m_boundsInches);
    delete m_pGuides;
    m_pGuides = mapped;
    return true;
}

CDV_VrimObjectGroup* CDV_VrimFxTunaCan::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    if (m_pGuides) {
        AppendFxGuideShape(group, m_pGuides, false);
        delete m_pGuides;
        m_pGuides = nullptr;
    }
    return group;
}

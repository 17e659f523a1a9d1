/*
 * Stretches a selection so that its box sides follow four cubic curves. PrepareBox converts the
 * bounds to path units and ends by building the curves, and Calculate then runs the inputs through
 * the mapper, whose MapPoint calls WarpPoint. WarpPoint casts a line from the centre axis to the
 * curve on the point's side and scales the point's distance by what it hits. In the settings, a
 * link lets the top drive the bottom and the left drive the right, never the reverse.
 */
#include "effects/internal/fx/CDV_VrimFxBulge.h"

#include <algorithm>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"

namespace {

// Puts the middle of a cubic exactly at the given offset from its chord.
constexpr double kBulgeFactor = 4.0 / 3.0;
// How far beyond the outer box the cast segments reach.
constexpr double kCastReach = 200.0;

double ClampPercent(double value)
{
    return std::clamp(value, 0.0, 100.0);
}

// Offset of a linked second edge: 2 equal, 1 opposite.
void FollowOffset(int64_t link, double first, double& second)
{
    if (link == 2)
        second = first;
    else if (link == 1)
        second = -first;
}

// The first crossing of the cubic with the segment a–b, if any.
bool FirstCrossing(const CDV_VrimBezier& curve, const CDV_Point& a, const CDV_Point& b, CDV_Point& hit)
{
    std::vector<CDV_Point> points;
    std::vector<double> params;
    if (curve.IntersectLine(a, b, points, params) <= 0)
        return false;
    hit = points.front();
    return true;
}

}  // namespace

bool CDV_VrimFxBulgeSettings::SetTopOffset(double value)
{
    m_dTopOffset = value;
    // The link works one way. A bottom offset set directly stays until the top offset or the link
    // mode is set again.
    FollowOffset(m_nTopBottomLink, value, m_dBottomOffset);
    return true;
}

bool CDV_VrimFxBulgeSettings::SetTopCurve(double value)
{
    m_dTopCurve = ClampPercent(value);
    // Both link modes copy the curve value as it is; only offsets change sign in the opposite
    // mode.
    if (m_nTopBottomLink == 1 || m_nTopBottomLink == 2)
        m_dBottomCurve = m_dTopCurve;
    return true;
}

bool CDV_VrimFxBulgeSettings::SetBottomOffset(double value)
{
    m_dBottomOffset = value;
    return true;
}

bool CDV_VrimFxBulgeSettings::SetBottomCurve(double value)
{
    m_dBottomCurve = ClampPercent(value);
    return true;
}

bool CDV_VrimFxBulgeSettings::SetLeftOffset(double value)
{
    m_dLeftOffset = value;
    FollowOffset(m_nLeftRightLink, value, m_dRightOffset);
    return true;
}

bool CDV_VrimFxBulgeSettings::SetLeftCurve(double value)
{
    m_dLeftCurve = ClampPercent(value);
    if (m_nLeftRightLink == 1 || m_nLeftRightLink == 2)
        m_dRightCurve = m_dLeftCurve;
    return true;
}

bool CDV_VrimFxBulgeSettings::SetRightOffset(double value)
{
    m_dRightOffset = value;
    return true;
}

bool CDV_VrimFxBulgeSettings::SetRightCurve(double value)
{
    m_dRightCurve = ClampPercent(value);
    return true;
}

void CDV_VrimFxBulgeSettings::SetTopBottomLink(int64_t mode)
{
    m_nTopBottomLink = mode;
    // Switching a link on aligns the bottom edge at once, without waiting for the next change at
    // the top. Other modes keep the bottom values as they are.
    if (mode == 1 || mode == 2) {
        m_dBottomCurve = m_dTopCurve;
        FollowOffset(mode, m_dTopOffset, m_dBottomOffset);
    }
}

void CDV_VrimFxBulgeSettings::SetLeftRightLink(int64_t mode)
{
    m_nLeftRightLink = mode;
    if (mode == 1 || mode == 2) {
        m_dRightCurve = m_dLeftCurve;
        FollowOffset(mode, m_dLeftOffset, m_dRightOffset);
    }
}

bool CDV_VrimTranslateCurve_Bulge::MapPoint(double& outX, double& outY, double x, double y)
{
    m_centre = CDV_Point(0.0, 0.0);
    m_pOwner->WarpPoint(outX, outY, x, y);
    return true;
}

CDV_VrimFxBulge::~CDV_VrimFxBulge()
{
    delete m_pEnvelope;
}

void CDV_VrimFxBulge::PrepareBox()
{
    const double s = g_dUnitsPerInch;
    m_minCorner = CDV_Point(s * m_boundsInches.minX, s * m_boundsInches.minY);
    m_maxCorner = CDV_Point(s * m_boundsInches.maxX, s * m_boundsInches.maxY);
    const double w = (m_maxCorner.x - m_minCorner.x) * 0.5;
    const double h = (m_maxCorner.y - m_minCorner.y) * 0.5;
    // Stored as half height, then half width; WarpPoint unpacks them in that order.
    m_halfSize = CDV_Point(h, w);
    m_centre = CDV_Point(m_minCorner.x + w, m_minCorner.y + h);
    // The box grown by the offsets. It serves only to decide how far the cast lines reach;
    // positive offsets point outwards on all four sides.
    m_outerMin = CDV_Point(m_minCorner.x - s * m_settings.m_dLeftOffset, m_minCorner.y - s * m_settings.m_dTopOffset);
    m_outerMax = CDV_Point(m_maxCorner.x + s * m_settings.m_dRightOffset,
                           m_maxCorner.y + s * m_settings.m_dBottomOffset);
    // Has to come last, since the curves are built from the corners set above.
    BuildEnvelope();
}

bool CDV_VrimFxBulge::Calculate()
{
    ClearResults();
    PrepareBox();
    TranslateInputs(m_mapper);
    return true;
}

void CDV_VrimFxBulge::BuildEnvelope()
{
    delete m_pEnvelope;
    // Cleared before the allocation below, so that the destructor can't delete the old list a
    // second time if that throws.
    m_pEnvelope = nullptr;
    const double s = g_dUnitsPerInch;
    const double k = kBulgeFactor;
    const double X0 = m_minCorner.x, Y0 = m_minCorner.y;
    const double X1 = m_maxCorner.x, Y1 = m_maxCorner.y;
    const double W = X1 - X0, H = Y1 - Y0;
    const CDV_VrimFxBulgeSettings& st = m_settings;
    // The middle of a cubic lies at three quarters of the offset shared by its two control points:
    // an offset of 0.3 inch puts them at 0.4 and the middle at 0.3. The curve percentage moves
    // them in from the corners; at 0 they stand level with the corners, at 50 they meet and above
    // that they cross.
    m_topCurve.Set(X0, Y0, X0 + W * st.m_dTopCurve / 100.0, Y0 - k * s * st.m_dTopOffset,
                   X1 - W * st.m_dTopCurve / 100.0, Y0 - k * s * st.m_dTopOffset, X1, Y0);
    m_rightCurve.Set(X1, Y0, X1 + k * s * st.m_dRightOffset, Y0 + H * st.m_dRightCurve / 100.0,
                     X1 + k * s * st.m_dRightOffset, Y1 - H * st.m_dRightCurve / 100.0, X1, Y1);
    m_bottomCurve.Set(X0, Y1, X0 + W * st.m_dBottomCurve / 100.0, Y1 + k * s * st.m_dBottomOffset,
                      X1 - W * st.m_dBottomCurve / 100.0, Y1 + k * s * st.m_dBottomOffset, X1, Y1);
    m_leftCurve.Set(X0, Y0, X0 - k * s * st.m_dLeftOffset, Y0 + H * st.m_dLeftCurve / 100.0,
                    X0 - k * s * st.m_dLeftOffset, Y1 - H * st.m_dLeftCurve / 100.0, X0, Y1);
    auto* envelope = new CDV_VrimPathList();
    for (const CDV_VrimBezier* c : {&m_topCurve, &m_rightCurve, &m_bottomCurve, &m_leftCurve}) {
        // Each side starts with its own move, because the curves don't run end to end: the bottom
        // goes left to right and the left side top to bottom.
        envelope->MoveTo(0, c->p0.x, c->p0.y);
        envelope->CurveTo(c->p1.x, c->p1.y, c->p2.x, c->p2.y, c->p3.x, c->p3.y);
    }
    envelope->EndSubpath(0);
    m_pEnvelope = envelope;
}

// Both axes are worked out from the original x and y, so the order of the two blocks doesn't
// matter. A point on a centre line, or one whose cast line meets no curve, keeps that coordinate.
void CDV_VrimFxBulge::WarpPoint(double& outX, double& outY, double x, double y)
{
    outX = x;
    outY = y;
    const double cx = m_centre.x, cy = m_centre.y;
    const double hh = m_halfSize.x, hw = m_halfSize.y;
    CDV_Point hit;
    // A box side of zero length gives no direction to stretch along: that axis stays.
    if (hh > 0.0) {
        if (y < cy) {
            // The line starts at the centre, so a curve dented inwards is met as well as one
            // bulging out. With cy = 50, hh = 50 and a hit at y -20, a point at y 25 goes to 50 -
            // 0.5 * 70 = 15.
            if (FirstCrossing(m_topCurve, CDV_Point(x, cy), CDV_Point(x, m_outerMin.y - kCastReach), hit))
                outY = cy - ((cy - y) / hh) * (cy - hit.y);
        } else if (y > cy) {
            if (FirstCrossing(m_bottomCurve, CDV_Point(x, cy), CDV_Point(x, m_outerMax.y + kCastReach), hit))
                outY = cy + ((y - cy) / hh) * (hit.y - cy);
        }
    }
    if (hw > 0.0) {
        if (x < cx) {
            if (FirstCrossing(m_leftCurve, CDV_Point(cx, y), CDV_Point(m_outerMin.x - kCastReach, y), hit))
                outX = cx - ((cx - x) / hw) * (cx - hit.x);
        } else if (x > cx) {
            if (FirstCrossing(m_rightCurve, CDV_Point(cx, y), CDV_Point(m_outerMax.x + kCastReach, y), hit))
                outX = cx + ((x - cx) / hw) * (hit.x - cx);
        }
    }
}

CDV_VrimObjectGroup* CDV_VrimFxBulge::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    AppendFxGuideShape(group, m_pEnvelope, false);
    return group;
}

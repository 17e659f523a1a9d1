/*
 * Roughens straight runs of an outline by replacing them with short steps whose midpoints are
 * pushed sideways by a random amount; curves get no such push. Calculate scales the settings and
 * hands the mapper to TranslateInputs. The mapper orients a subpath, marks its corners and then
 * sends its anchors one by one to MoveTo, CurveTo or RoughLineTo. These three share the run
 * length, the step point and the last mapped point, so they must be called in path order,
 * beginning with MoveTo.
 */
#include "effects/internal/fx/CDV_VrimFxRandomEdge.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;

// One point of a subpath as the corner pass sees it.
struct WalkPoint
{
    double x;
    double y;
    bool control;
};

// Twice the signed area by the trapezoid formula over every edge, the closing edge included.
double TrapezoidArea(const std::vector<WalkPoint>& points)
{
    // Halved below, the sum is the signed area itself, and TranslateSubpath looks only at its
    // sign. For (0,0), (1,0), (1,1), (0,1) only the edge to (1,1) adds anything, 2 × 1, so the
    // result is +1; the reverse order gives −1. Control points count as vertices too.
    double sum = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const WalkPoint& previous = points[i == 0 ? points.size() - 1 : i - 1];
        sum += (previous.x + points[i].x) * (points[i].y - previous.y);
    }
    return sum / 2.0;
}

}  // namespace

bool CDV_VrimFxRandomEdgeSettings::SetMaximum(double x)
{
    // The negated comparison also turns NaN away. Zero is accepted and gives steps without a push.
    if (!(x >= 0.0) || !std::isfinite(x))
        return false;
    m_dMaximum = x;
    return true;
}

bool CDV_VrimFxRandomEdgeSettings::SetFrequency(double x)
{
    // Zero is refused here because the value becomes the step length.
    if (!(x > 0.0) || !std::isfinite(x))
        return false;
    m_dFrequency = x;
    return true;
}

bool IsRandomEdgeCorner(const CDV_Point& p, const CDV_Point& q, const CDV_Point& n)
{
    const double in = std::atan2(q.y - p.y, q.x - p.x) * kRadiansToDegrees;
    const double out = std::atan2(n.y - q.y, n.x - q.x) * kRadiansToDegrees;
    // The turn is brought into [0, 360), so a right angle reads 90 one way and 270 the other, and
    // both count as corners. Going straight on (0) and doubling back (180) fall outside both
    // ranges.
    double turn = std::fmod(out - in, 360.0);
    if (turn < 0.0)
        turn += 360.0;
    return (turn >= 30.0 && turn <= 100.0) || (turn >= 250.0 && turn <= 330.0);
}

CDV_VrimTranslateCurve_Random::CDV_VrimTranslateCurve_Random() : m_random(std::random_device{}()) {}

// The point mapping is the identity: the push depends on the position along a run, so RoughLineTo
// works it out instead.
bool CDV_VrimTranslateCurve_Random::MapPoint(double& outX, double& outY, double x, double y)
{
    outX = x;
    outY = y;
    return true;
}

int CDV_VrimTranslateCurve_Random::NextPercent()
{
    // Both ends are included, so a push can be nothing at all or the full maximum.
    return std::uniform_int_distribution<int>(0, 100)(m_random);
}

void CDV_VrimTranslateCurve_Random::TranslateSubpath(const CDV_VrimSubpath* subpath)
{
    if (!subpath || subpath->m_vecPoints.empty())
        return;
    std::vector<WalkPoint> points;
    points.reserve(subpath->m_vecPoints.size());
    for (const CDV_VrimPathPoint* point : subpath->m_vecPoints)
        points.push_back({point->m_dX, point->m_dY, point->IsControlPoint()});
    // Every subpath runs the same way round, so the pushes fall on the same side.
    if (TrapezoidArea(points) < 0.0)
        std::reverse(points.begin(), points.end());

    // The anchors as the walk meets them (leading control points skipped, a cubic's controls
    // stepped over), then which of them are corners.
    std::vector<size_t> anchors;
    size_t i = 0;
    while (i < points.size() && points[i].control)
        ++i;
    if (i < points.size())
        anchors.push_back(i++);
    while (i < points.size()) {
        if (points[i].control) {
            // A control point needs a second one and an end point after it; an incomplete cubic at
            // the end is dropped.
            if (points.size() - i < 3)
                break;
            i += 2;
        }
        anchors.push_back(i++);
    }
    std::vector<bool> corners(anchors.size(), false);
    // The first and last anchors stay false, even in a closed subpath.
    for (size_t a = 1; a + 1 < anchors.size(); ++a) {
        const WalkPoint& p = points[anchors[a - 1]];
        const WalkPoint& q = points[anchors[a]];
        const WalkPoint& n = points[anchors[a + 1]];
        corners[a] = IsRandomEdgeCorner(CDV_Point(p.x, p.y), CDV_Point(q.x, q.y), CDV_Point(n.x, n.y));
    }

    m_dRunLength = 0.0;
    for (size_t a = 0; a < anchors.size(); ++a) {
        const size_t index = anchors[a];
        const WalkPoint& point = points[index];
        if (a == 0) {
            MoveTo(point.x, point.y);
        } else if (index >= 2 && points[index - 1].control) {
            CurveTo(points[index - 2].x, points[index - 2].y, points[index - 1].x, points[index - 1].y, point.x,
                    point.y);
        } else {
            RoughLineTo(corners[a], point.x, point.y);
        }
    }
    // The output subpath ends as the input did; the input's box counts once it gave output.
    if (!m_pOutput)
        return;
    const int64_t before = m_pOutput->GetSubpathCount();
    m_pOutput->EndSubpath(subpath->m_bClosed ? 1 : 0);
    m_bOutputStarted = false;
    if (m_pOutput->GetSubpathCount() > before) {
        ExtendBounds(subpath->m_rcBounds.minX, subpath->m_rcBounds.minY);
        ExtendBounds(subpath->m_rcBounds.maxX, subpath->m_rcBounds.maxY);
    }
}

void CDV_VrimTranslateCurve_Random::MoveTo(double x, double y)
{
    m_dRunLength = 0.0;
    m_start = m_current = m_previous = m_stepPoint = CDV_Point(x, y);
    m_lastMapped = CDV_Point(x, y);
    EmitMoveTo(x, y);
}

void CDV_VrimTranslateCurve_Random::CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    // The distance is |dx| + |dy| from the last output point, not the length of the curve.
    const double d = std::fabs(x - m_lastMapped.x) + std::fabs(y - m_lastMapped.y);
    if (d < m_dStep || !m_bSubdivide) {
        m_previous = m_current;
        m_current = CDV_Point(x, y);
        m_lastMapped = CDV_Point(x, y);
        EmitCurveTo(c1x, c1y, c2x, c2y, x, y);
    } else {
        // The curve is halved at t = 0.5 by repeated midpoints. From (0,0) with controls (0,8) and
        // (8,8) to (8,0) the halves meet at (4,6).
        const CDV_Point p0 = m_current;
        const double m01x = (p0.x + c1x) / 2.0, m01y = (p0.y + c1y) / 2.0;
        const double m12x = (c1x + c2x) / 2.0, m12y = (c1y + c2y) / 2.0;
        const double m23x = (c2x + x) / 2.0, m23y = (c2y + y) / 2.0;
        const double ax = (m01x + m12x) / 2.0, ay = (m01y + m12y) / 2.0;
        const double bx = (m12x + m23x) / 2.0, by = (m12y + m23y) / 2.0;
        const double mx = (ax + bx) / 2.0, my = (ay + by) / 2.0;
        // The qualified calls go to the base class and not back to this method, so the halves skip
        // the step test above.
        CDV_VrimTranslateCurve::CurveTo(m01x, m01y, ax, ay, mx, my);
        CDV_VrimTranslateCurve::CurveTo(bx, by, m23x, m23y, x, y);
    }
    // The steps of a following run start where the curve ended.
    m_stepPoint = m_current;
    m_dRunLength = 0.0;
}

void CDV_VrimTranslateCurve_Random::RoughLineTo(bool corner, double x, double y)
{
    // Length left over from earlier lines is still in the sum, so several short lines can make up
    // one step. With a step of 10, a line from (0,0) to (25,0) that ends in no corner gives points
    // pushed off (5,0) and (15,0); the last 5 wait for the next line, and (25,0) itself is not
    // written.
    m_dRunLength += std::hypot(x - m_current.x, y - m_current.y);
    while (m_dStep > 0.0 && m_dRunLength >= m_dStep) {
        const double dx0 = x - m_stepPoint.x, dy0 = y - m_stepPoint.y;
        const double toEnd = std::hypot(dx0, dy0);
        // A run that doubled back on itself has nowhere left to step; a runaway walk stops
        // splitting, like the mapper's other subdivisions.
        if (toEnd == 0.0 || m_nEmitted >= m_nSegmentBudget) {
            m_dRunLength = 0.0;
            break;
        }
        const CDV_Point P(m_stepPoint.x + dx0 / toEnd * m_dStep, m_stepPoint.y + dy0 / toEnd * m_dStep);
        const double dx = P.x - m_stepPoint.x, dy = P.y - m_stepPoint.y;
        const double len = std::hypot(dx, dy);
        const CDV_Point M((m_stepPoint.x + P.x) / 2.0, (m_stepPoint.y + P.y) / 2.0);
        const double push = NextPercent() / 100.0 * m_dMaximum;
        // (−dy, dx) / len is the unit normal of the step, so the pushes go to one side only. A
        // push of 4 on the step from (0,0) to (10,0) gives (5,4).
        m_lastMapped = CDV_Point(M.x + push * (-dy / len), M.y + push * (dx / len));
        m_dRunLength -= m_dStep;
        // The last step before a corner writes no pushed point, which makes way for the exact
        // corner below.
        if (!(corner && m_dRunLength < m_dStep))
            EmitLineTo(m_lastMapped.x, m_lastMapped.y);
        m_stepPoint = P;
    }
    if (corner && (x != m_stepPoint.x || y != m_stepPoint.y)) {
        EmitLineTo(x, y);
        m_lastMapped = CDV_Point(x, y);
        m_stepPoint = CDV_Point(x, y);
        m_dRunLength = 0.0;
    }
    m_previous = m_current;
    m_current = CDV_Point(x, y);
}

CDV_VrimFxRandomEdge::~CDV_VrimFxRandomEdge() = default;

bool CDV_VrimFxRandomEdge::Calculate()
{
    ClearResults();
    // The settings are in inches and the mapper works in path units, so both must be scaled before
    // the inputs are translated.
    m_mapper.m_dMaximum = m_settings.m_dMaximum * g_dUnitsPerInch;
    m_mapper.m_dStep = m_settings.m_dFrequency * g_dUnitsPerInch;
    TranslateInputs(m_mapper);
    return true;
}

void CDV_VrimFxRandomEdge::OnResultCreated(CDV_VrimObjectShape*) {}

/*
 * Bends a selection between a top and a bottom guide, each a circular arc or a pair of straight
 * arms. Calculate sets the order: PrepareBox converts the bounds to path units, BuildGuides
 * derives the guides from those corners, and TranslateInputs then runs the inputs through the
 * mapper, whose MapPoint calls WarpPoint. A changed bend, width, height or guide style therefore
 * needs a new Calculate before points are warped again. The top edge is the one with the smaller
 * y, and a positive bend raises the middle of a guide towards smaller y. The sync methods set one
 * bend from the other.
 */
#include "effects/internal/fx/CDV_VrimFxBridgeWarp.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"
#include "geometry/CDV_GeomHelpers.h"

namespace {

// Half-length of a straight guide's arms and of a flat guide (path units).
constexpr double kStraightArm = 1000.0;
constexpr double kFlatReach = 9999.0;

CDV_Point TowardsFrom(const CDV_Point& from, const CDV_Point& to, double distance)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double len = std::hypot(dx, dy);
    // Coinciding points give no direction; returning here avoids a division by zero.
    if (len == 0.0)
        return from;
    return CDV_Point(from.x + dx / len * distance, from.y + dy / len * distance);
}

}  // namespace

bool CDV_VrimFxBridgeWarpSettings::SetTopBend(double value)
{
    m_dTopBend = value;
    return true;
}

bool CDV_VrimFxBridgeWarpSettings::SetBottomBend(double value)
{
    m_dBottomBend = value;
    return true;
}

bool CDV_VrimFxBridgeWarpSettings::SetWidth(double value)
{
    // Written as a negated comparison so that NaN is refused too; a refused value leaves the old
    // width.
    if (!(value > 0.0) || !std::isfinite(value))
        return false;
    m_dWidth = value;
    return true;
}

bool CDV_VrimFxBridgeWarpSettings::SetHeight(double value)
{
    if (!(value > 0.0) || !std::isfinite(value))
        return false;
    m_dHeight = value;
    return true;
}

// Returns false, with both outputs untouched, when no circle can be found. BuildGuide and
// ConcentricBend take that as the sign of a flat edge.
bool CircleThroughPoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, CDV_Point& outCentre,
                         double& outRadius)
{
    CDV_Point centre;
    if (!CircleThroughThreePoints(a, b, c, centre))
        return false;
    outCentre = centre;
    outRadius = std::hypot(a.x - centre.x, a.y - centre.y);
    return true;
}

// Treats p and q as an infinite line, not a segment, and appends to outPoints without clearing it.
// The return value is the number of points added, nearest to p first.
int IntersectLineCircle(const CDV_Point& p, const CDV_Point& q, double cx, double cy, double r,
                        std::vector<CDV_Point>& outPoints)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0.0)
        return 0;
    // Foot of the perpendicular from the centre, as a parameter along p→q.
    const double t0 = ((cx - p.x) * dx + (cy - p.y) * dy) / len2;
    const CDV_Point foot(p.x + t0 * dx, p.y + t0 * dy);
    const double d = std::hypot(foot.x - cx, foot.y - cy);
    if (d < r) {
        // Half the chord, as a fraction of the length p to q. For p (0, 0), q (10, 0) and a circle
        // at (5, 3) with radius 5, t0 is 0.5, d is 3 and half is 0.4, which gives (1, 0) and (9,
        // 0).
        const double half = std::sqrt(r * r - d * d) / std::sqrt(len2);
        CDV_Point first(p.x + (t0 - half) * dx, p.y + (t0 - half) * dy);
        CDV_Point second(p.x + (t0 + half) * dx, p.y + (t0 + half) * dy);
        // When the circle lies behind p the larger parameter is the nearer one, so the order is
        // settled by distance.
        if (std::hypot(second.x - p.x, second.y - p.y) < std::hypot(first.x - p.x, first.y - p.y))
            std::swap(first, second);
        outPoints.push_back(first);
        outPoints.push_back(second);
        return 2;
    }
    // A zero radius marks a flat guide and must yield no hit, so that GuideY falls back to the
    // edge.
    if (d == r && r != 0.0) {
        outPoints.push_back(foot);
        return 1;
    }
    return 0;
}

bool CDV_VrimTranslateCurve_BridgeWarp::MapPoint(double& outX, double& outY, double x, double y)
{
    // This is the mapper's own centre; WarpPoint works from the owner's m_centre.
    m_centre = CDV_Point(0.0, 0.0);
    m_pOwner->WarpPoint(outX, outY, x, y);
    return true;
}

CDV_VrimFxBridgeWarp::~CDV_VrimFxBridgeWarp()
{
    delete m_pGuides;
}

void CDV_VrimFxBridgeWarp::PrepareBox()
{
    const double s = g_dUnitsPerInch;
    m_minCorner = CDV_Point(s * m_boundsInches.minX, s * m_boundsInches.minY);
    m_maxCorner = CDV_Point(s * m_boundsInches.maxX, s * m_boundsInches.maxY);
    // The order is swapped: x holds half the height and y half the width.
    m_halfSize = CDV_Point((m_maxCorner.y - m_minCorner.y) / 2.0, (m_maxCorner.x - m_minCorner.x) / 2.0);
    m_centre = CDV_Point((m_minCorner.x + m_maxCorner.x) / 2.0, (m_minCorner.y + m_maxCorner.y) / 2.0);
}

bool CDV_VrimFxBridgeWarp::Calculate()
{
    ClearResults();
    PrepareBox();
    BuildGuides();
    TranslateInputs(m_mapper);
    return true;
}

// How far each edge moves outwards, in path units, to reach the set height; negative when the box
// is taller than that. A height of 3 on a box 2 inches high moves each edge by half an inch.
double CDV_VrimFxBridgeWarp::EdgeShift() const
{
    return g_dUnitsPerInch * (m_settings.m_dHeight - (m_boundsInches.maxY - m_boundsInches.minY)) / 2.0;
}

void CDV_VrimFxBridgeWarp::BuildGuide(double edgeY, double bend, CDV_Point& circleCentre, double& radius,
                                      CDV_Point guide[3])
{
    const double s = g_dUnitsPerInch;
    const double X0 = m_minCorner.x, X1 = m_maxCorner.x;
    const CDV_Point A(X0, edgeY);
    const CDV_Point C(X1, edgeY);
    // The guide passes through both box corners at edgeY and through this middle point, raised by
    // the bend. A bend of 0 puts all three on one line.
    const CDV_Point B(X0 + (X1 - X0) / 2.0, edgeY - s * bend);
    if (CircleThroughPoints(A, B, C, circleCentre, radius)) {
        if (m_settings.m_bStraight) {
            // The arms start at the middle point and run through the corners for a fixed length,
            // so they also catch points that the width factor has pushed outside the box. In arc
            // mode guide[] is not written, and GuideY doesn't read it there.
            guide[0] = TowardsFrom(B, A, kStraightArm);
            guide[1] = B;
            guide[2] = TowardsFrom(B, C, kStraightArm);
            m_pGuides->MoveTo(0, guide[0].x, guide[0].y);
            m_pGuides->LineTo(guide[1].x, guide[1].y);
            m_pGuides->LineTo(guide[2].x, guide[2].y);
        } else {
            m_pGuides->AddEllipse(CDV_Box2d{circleCentre.x - radius, circleCentre.y - radius,
                                            circleCentre.x + radius, circleCentre.y + radius});
        }
        return;
    }
    // No circle means a flat guide. The radius of 0 makes the arc branch of GuideY return its
    // fallback, which is this same edge.
    circleCentre = CDV_Point(B.x, 0.0);
    radius = 0.0;
    guide[0] = CDV_Point(-kFlatReach, edgeY);
    guide[1] = CDV_Point(0.0, edgeY);
    guide[2] = CDV_Point(kFlatReach, edgeY);
    m_pGuides->MoveTo(0, -kFlatReach, edgeY);
    m_pGuides->LineTo(kFlatReach, edgeY);
}

void CDV_VrimFxBridgeWarp::BuildGuides()
{
    delete m_pGuides;
    m_pGuides = new CDV_VrimPathList();
    const double boxWidth = m_boundsInches.maxX - m_boundsInches.minX;
    // A box without width has nothing to scale horizontally.
    m_dWidthFactor = boxWidth > 0.0 ? m_settings.m_dWidth / boxWidth : 1.0;
    const double e = EdgeShift();
    BuildGuide(m_minCorner.y - e, m_settings.m_dTopBend, m_topCircleCentre, m_dTopRadius, m_topGuide);
    BuildGuide(m_maxCorner.y + e, m_settings.m_dBottomBend, m_bottomCircleCentre, m_dBottomRadius,
               m_bottomGuide);
    m_pGuides->EndSubpath(0);
}

// Finds the y at which the vertical line from p to q meets a guide. Without a hit, for instance at
// an x beyond the circle, the unbent edge given as fallback is used.
double CDV_VrimFxBridgeWarp::GuideY(const CDV_Point guide[3], const CDV_Point& circleCentre, double radius,
                                    double bend, const CDV_Point& p, const CDV_Point& q, double fallback) const
{
    std::vector<CDV_Point> hits;
    if (m_settings.m_bStraight) {
        for (int arm = 0; arm < 2; ++arm) {
            double hx = 0.0, hy = 0.0;
            if (IntersectSegments(hx, hy, false, p.x, p.y, q.x, q.y, guide[arm].x, guide[arm].y, guide[arm + 1].x,
                                  guide[arm + 1].y) == 1)
                hits.emplace_back(hx, hy);
        }
    } else {
        IntersectLineCircle(p, q, circleCentre.x, circleCentre.y, radius, hits);
    }
    if (hits.empty())
        return fallback;
    // A raised guide is met from above, a lowered one from below; the earlier hit on a tie.
    size_t chosen = 0;
    // A line through a circle hits it twice, and the sign of the bend decides which side counts.
    // The strict comparisons keep the earlier hit on a tie.
    for (size_t i = 1; i < hits.size(); ++i) {
        if (bend > 0.0 ? hits[i].y < hits[chosen].y : hits[i].y > hits[chosen].y)
            chosen = i;
    }
    return hits[chosen].y;
}

void CDV_VrimFxBridgeWarp::WarpPoint(double& outX, double& outY, double x, double y)
{
    const double s = g_dUnitsPerInch;
    outX = x;
    outY = y;
    const double cx = m_centre.x, cy = m_centre.y;
    // Scaling comes before the guides are queried, so the bend is taken at the new x. With a
    // factor of 1.5, a point 2 units right of the centre goes to 3.
    if (m_dWidthFactor != 1.0)
        x = cx + (x - cx) * m_dWidthFactor;
    const double Y0 = m_minCorner.y, Y1 = m_maxCorner.y;
    const double e = EdgeShift();
    const CDV_Point P(x, Y0 - 2.0 * s * m_dTopRadius);
    const CDV_Point Q(x, Y1 + 2.0 * s * m_dBottomRadius);
    const double top =
        GuideY(m_topGuide, m_topCircleCentre, m_dTopRadius, m_settings.m_dTopBend, P, Q, Y0 - e);
    const double bottom =
        GuideY(m_bottomGuide, m_bottomCircleCentre, m_dBottomRadius, m_settings.m_dBottomBend, P, Q, Y1 + e);
    const double mid = (top + bottom) / 2.0;
    const double hh = (Y1 - Y0) / 2.0;
    // A box without height gives no proportion to stretch by: y stays.
    if (hh > 0.0) {
        // Each half is stretched separately from the middle between the guides, so the old edges
        // land exactly on them. For a box from y 0 to 100 with top -20 and bottom 100 at this x,
        // mid is 40 and y = 25 becomes 40 + 0.5 * (20 - 60 - 20) = 10.
        if (y < cy)
            outY = mid + ((cy - y) / hh) * (top - mid);
        else
            outY = mid + ((y - cy) / hh) * (bottom - mid);
    }
    outX = x;
}

// Finds the bend that gives the other edge an arc around the same centre. With s = 1, corners at x
// -3 and 3, edge 0 and bend 1, the centre is (0, 4); for another edge at y 4, D is 3, m is 1 and
// the result is 3. A flat edge gives 0, so the other becomes flat too.
double CDV_VrimFxBridgeWarp::ConcentricBend(double edgeY, double bend, double otherEdgeY) const
{
    const double s = g_dUnitsPerInch;
    const double X0 = m_minCorner.x, X1 = m_maxCorner.x;
    CDV_Point g;
    double r = 0.0;
    if (!CircleThroughPoints(CDV_Point(X0, edgeY), CDV_Point(X0 + (X1 - X0) / 2.0, edgeY - s * bend),
                             CDV_Point(X1, edgeY), g, r))
        return 0.0;
    const double D = std::hypot(X0 - g.x, otherEdgeY - g.y);
    // The sign of the bend picks the side of the circle, so both arcs curve the same way.
    const double m = bend >= 0.0 ? g.y - D : g.y + D;
    return (otherEdgeY - m) / s;
}

void CDV_VrimFxBridgeWarp::SyncBottomToTop()
{
    if (m_settings.m_bStraight) {
        m_settings.m_dBottomBend = m_settings.m_dTopBend;
        return;
    }
    // ConcentricBend reads the corners, which may be stale or not yet set if Calculate has not run
    // for the present bounds. The shifted edges match those BuildGuides uses.
    PrepareBox();
    const double e = EdgeShift();
    m_settings.m_dBottomBend = ConcentricBend(m_minCorner.y - e, m_settings.m_dTopBend, m_maxCorner.y + e);
}

void CDV_VrimFxBridgeWarp::SyncTopToBottom()
{
    if (m_settings.m_bStraight) {
        m_settings.m_dTopBend = m_settings.m_dBottomBend;
        return;
    }
    PrepareBox();
    const double e = EdgeShift();
    m_settings.m_dTopBend = ConcentricBend(m_maxCorner.y + e, m_settings.m_dBottomBend, m_minCorner.y - e);
}

CDV_VrimObjectGroup* CDV_VrimFxBridgeWarp::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    AppendFxGuideShape(group, m_pGuides, true);
    return group;
}

#include "cutcommands/pierce/internal/CDV_VrimObjectPierce.h"

#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// The polyline of a flattened subpath, its closing segment included.
std::vector<CDV_Point> PolylineOf(const CDV_VrimSubpath* subpath)
{
    std::vector<CDV_Point> points;
    points.reserve(subpath->m_vecPoints.size() + 1);
    for (const CDV_VrimPathPoint* p : subpath->m_vecPoints)
        points.emplace_back(p->m_dX, p->m_dY);
    if (subpath->m_bClosed && points.size() > 1 &&
        (points.front().x != points.back().x || points.front().y != points.back().y))
        points.push_back(points.front());
    return points;
}

double LengthOf(const std::vector<CDV_Point>& points)
{
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        length += PointDistance(points[i - 1], points[i]);
    return length;
}

// The step that spreads the points evenly over a subpath of the length: when the leftover
// after the whole steps is at most half a step per step, it is shared out among them.
double EvenStep(double length, double step)
{
    if (length / step > kVrimPierceMaxPointsPerSubpath)
        step = length / kVrimPierceMaxPointsPerSubpath;
    // A length that is a whole number of steps but for rounding counts as that many.
    const double n = std::floor(length / step + 1e-9);
    if (n < 1.0)
        return step;
    const double rest = length - n * step;
    if (rest > 0.0 && rest / n <= step * 0.5)
        step += rest / n;
    return step;
}

}  // namespace

CDV_VrimObjectPierce::CDV_VrimObjectPierce()
{
    m_nKind = kVrimKindPierce;
}

CDV_VrimObjectPierce::~CDV_VrimObjectPierce() = default;

CDV_VrimObject* CDV_VrimObjectPierce::Clone(int cloneFlags, int attributeFlags)
{
    CDV_VrimObject* copy = CDV_VrimObjectShape::Clone(cloneFlags, attributeFlags);
    if (auto* pierce = dynamic_cast<CDV_VrimObjectPierce*>(copy)) {
        pierce->m_Spacing = m_Spacing;
        pierce->m_pSource = m_pSource;
    }
    return copy;
}

CDV_VrimObject* CDV_VrimObjectPierce::NewInstance()
{
    return new CDV_VrimObjectPierce();
}

int CDV_VrimObjectPierce::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                               const CDV_Color* strokeColor)
{
    return CDV_VrimObject::Draw(ctx, (flags & ~uint32_t(2)) | 1u, fillColor, strokeColor);
}

void CDV_VrimObjectPierce::RebuildPierce() {}

void CDV_VrimObjectPierce::ResizeUniform(double sx, double sy)
{
    const double s = std::fabs(sy - 1.0) < std::fabs(sx - 1.0) ? sx : sy;
    Scale(0, s, s);
}

bool CDV_VrimObjectPierce::Build(CDV_VrimObject* source, const CDV_VrimPierceSettings* settings)
{
    m_pSource = source;
    if (!source || !settings)
        return false;
    m_Spacing = *settings;
    m_pathList.Clear();

    CDV_VrimPathList scratch;
    scratch.AppendCopy(source->GetPathList(0xFFFF), 2);
    scratch.FlattenAll(0, 5.0, 1.0);

    // A spacing that is not a positive number never reaches the walk.
    const double spacing = CDV_VrimPierceSettings::UsableSpacingOr(m_Spacing.m_dSpacing);
    for (int64_t i = 0; i < scratch.GetSubpathCount(); ++i) {
        const std::vector<CDV_Point> points = PolylineOf(scratch.GetSubpath(i));
        if (points.empty())
            continue;
        const double length = LengthOf(points);
        const double step = length > 0.0 ? EvenStep(length, spacing * g_dUnitsPerInch) : spacing * g_dUnitsPerInch;
        // A point that lands within this of a segment's end still counts as on it.
        const double slack = step * 1e-9;

        if (CDV_VrimSubpath* row = m_pathList.MoveTo(2, points.front().x, points.front().y))
            row->m_bPierce = true;
        double walked = 0.0;  // since the last point
        for (size_t k = 1; k < points.size(); ++k) {
            const CDV_Point& s = points[k - 1];
            const CDV_Point& q = points[k];
            const double d = PointDistance(s, q);
            if (walked + d < step - slack) {
                walked += d;
                continue;
            }
            double at = step - walked;  // along this segment
            for (; at <= d + slack; at += step) {
                CDV_Point p;
                OffsetPointAlongDirection(s, q, s, p, at);
                m_pathList.LineTo(p.x, p.y);
            }
            walked = d - (at - step);
            if (walked < 0.0)
                walked = 0.0;
        }
        m_pathList.EndSubpath(0);
    }
    RecomputeBoundsFromPaths();
    return true;
}

CDV_VrimObjectPierce* CreatePierceObject(const CDV_VrimPierceSettings* settings, CDV_VrimObject* source)
{
    if (!source)
        return nullptr;
    auto* pierce = new CDV_VrimObjectPierce();
    if (!pierce->Build(source, settings)) {
        delete pierce;
        return nullptr;
    }
    pierce->SetFillOwner(source);
    return pierce;
}

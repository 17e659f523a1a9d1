#include "effects/internal/fx/CDV_VrimTranslateCurve.h"

#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

bool IsFinite(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

CDV_VrimTranslateCurve::~CDV_VrimTranslateCurve() = default;

void CDV_VrimTranslateCurve::ResetInputBounds()
{
    m_inputBounds[0] = 99999999.0;
    m_inputBounds[1] = -99999999.0;
    m_inputBounds[2] = 99999999.0;
    m_inputBounds[3] = -99999999.0;
}

void CDV_VrimTranslateCurve::ExtendBounds(double x, double y)
{
    if (x < m_inputBounds[0])
        m_inputBounds[0] = x;
    if (x > m_inputBounds[1])
        m_inputBounds[1] = x;
    if (y < m_inputBounds[2])
        m_inputBounds[2] = y;
    if (y > m_inputBounds[3])
        m_inputBounds[3] = y;
}

CDV_VrimPathList* CDV_VrimTranslateCurve::TranslatePathList(const CDV_VrimPathList* paths, const CDV_Box2d& bounds)
{
    if (!paths)
        return nullptr;
    m_bounds = bounds;
    ComputeCentre();
    BeginTranslate();
    ResetInputBounds();
    m_nEmitted = 0;
    m_pOutput = new CDV_VrimPathList();
    for (const CDV_VrimSubpath* subpath : paths->m_vecSubpaths)
        TranslateSubpath(subpath);
    EndTranslate();
    CDV_VrimPathList* out = m_pOutput;
    m_pOutput = nullptr;
    return out;
}

CDV_VrimObjectShape* CDV_VrimTranslateCurve::TranslateObject(CDV_VrimObject* object, const CDV_Box2d& bounds)
{
    if (!object)
        return nullptr;
    const CDV_VrimPathList* paths = object->GetPathList(kVrimFxAnyAttachment);
    m_bounds = bounds;
    m_centre.x = g_dUnitsPerInch * (bounds.minX + bounds.maxX) / 2.0;
    m_centre.y = g_dUnitsPerInch * (bounds.minY + bounds.maxY) / 2.0;
    BeginTranslate();
    ResetInputBounds();
    m_nEmitted = 0;
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    m_pOutput = &shape->GetOwnPathList();
    if (paths)
        for (const CDV_VrimSubpath* subpath : paths->m_vecSubpaths)
            TranslateSubpath(subpath);
    EndTranslate();
    m_pOutput = nullptr;
    shape->RecomputeBoundsFromPaths();
    return shape;
}

bool CDV_VrimTranslateCurve::AcceptObject(CDV_VrimObject*)
{
    return true;
}

bool CDV_VrimTranslateCurve::MapPoint(double& outX, double& outY, double x, double y)
{
    outX = x;
    outY = y;
    return true;
}

bool CDV_VrimTranslateCurve::MapAny(double& outX, double& outY, double x, double y)
{
    outX = x;
    outY = y;
    MapPoint(outX, outY, x, y);
    return IsFinite(outX, outY);
}

void CDV_VrimTranslateCurve::TranslateSubpath(const CDV_VrimSubpath* subpath)
{
    if (!subpath || subpath->m_vecPoints.empty() || !m_pOutput)
        return;
    const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
    const size_t n = points.size();
    const int64_t before = m_pOutput->GetSubpathCount();
    size_t i = 0;
    while (i < n && points[i]->IsControlPoint())
        ++i;
    if (i < n) {
        MoveTo(points[i]->m_dX, points[i]->m_dY);
        ++i;
        while (i < n) {
            const CDV_VrimPathPoint* p = points[i];
            if (p->IsControlPoint()) {
                if (n - i < 3)
                    break;
                const CDV_VrimPathPoint* c2 = points[i + 1];
                const CDV_VrimPathPoint* end = points[i + 2];
                CurveTo(p->m_dX, p->m_dY, c2->m_dX, c2->m_dY, end->m_dX, end->m_dY);
                i += 3;
            } else {
                LineTo(p->m_dX, p->m_dY);
                ++i;
            }
        }
    }
    m_pOutput->EndSubpath(subpath->m_bClosed ? 1 : 0);
    if (m_pOutput->GetSubpathCount() > before) {
        ExtendBounds(subpath->m_rcBounds.minX, subpath->m_rcBounds.minY);
        ExtendBounds(subpath->m_rcBounds.maxX, subpath->m_rcBounds.maxY);
    }
}

void CDV_VrimTranslateCurve::MoveTo(double x, double y)
{
    m_start = m_current = CDV_Point{x, y};
    double mx = x, my = y;
    const bool ok = MapPoint(mx, my, x, y);
    if (!IsFinite(mx, my))
        return;
    m_lastMapped = CDV_Point{mx, my};
    if (ok)
        EmitMoveTo(mx, my);
}

void CDV_VrimTranslateCurve::LineTo(double x, double y)
{
    LineToDepth(x, y, 0);
}

bool CDV_VrimTranslateCurve::MaySplit(int depth) const
{
    return depth < m_nMaxDepth && m_nEmitted < m_nSegmentBudget;
}

void CDV_VrimTranslateCurve::LineToDepth(double x, double y, int depth)
{
    const double d = std::hypot(x - m_current.x, y - m_current.y);
    if (d < m_tolerance || !std::isfinite(d) || !MaySplit(depth)) {
        m_current = CDV_Point{x, y};
        double mx = x, my = y;
        const bool ok = MapPoint(mx, my, x, y);
        if (!IsFinite(mx, my))
            return;
        m_lastMapped = CDV_Point{mx, my};
        if (ok)
            EmitLineTo(mx, my);
        return;
    }
    const double midX = (m_current.x + x) / 2.0;
    const double midY = (m_current.y + y) / 2.0;
    LineToDepth(midX, midY, depth + 1);
    LineToDepth(x, y, depth + 1);
}

void CDV_VrimTranslateCurve::CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    CurveToDepth(c1x, c1y, c2x, c2y, x, y, 0);
}

void CDV_VrimTranslateCurve::CurveToDepth(double c1x, double c1y, double c2x, double c2y, double x, double y,
                                          int depth)
{
    double mx = x, my = y;
    const bool endFinite = MapAny(mx, my, x, y);
    const double d = std::fabs(mx - m_lastMapped.x) + std::fabs(my - m_lastMapped.y);
    if (d < m_tolerance || !m_bSubdivide || !std::isfinite(d) || !MaySplit(depth)) {
        double m1x = c1x, m1y = c1y, m2x = c2x, m2y = c2y;
        // A curve emits its three points whatever the mapping answers, as long as they exist.
        const bool finite1 = MapAny(m1x, m1y, c1x, c1y);
        const bool finite2 = MapAny(m2x, m2y, c2x, c2y);
        m_current = CDV_Point{x, y};
        if (!endFinite)
            return;
        m_lastMapped = CDV_Point{mx, my};
        if (finite1 && finite2)
            EmitCurveTo(m1x, m1y, m2x, m2y, mx, my);
        else
            EmitLineTo(mx, my);
        return;
    }
    const double p0x = m_current.x, p0y = m_current.y;
    const double a1x = (p0x + c1x) / 2.0, a1y = (p0y + c1y) / 2.0;
    const double a2x = (p0x + 2.0 * c1x + c2x) / 4.0, a2y = (p0y + 2.0 * c1y + c2y) / 4.0;
    const double midX = (p0x + 3.0 * c1x + 3.0 * c2x + x) / 8.0;
    const double midY = (p0y + 3.0 * c1y + 3.0 * c2y + y) / 8.0;
    const double b1x = (c1x + 2.0 * c2x + x) / 4.0, b1y = (c1y + 2.0 * c2y + y) / 4.0;
    const double b2x = (c2x + x) / 2.0, b2y = (c2y + y) / 2.0;
    CurveToDepth(a1x, a1y, a2x, a2y, midX, midY, depth + 1);
    CurveToDepth(b1x, b1y, b2x, b2y, x, y, depth + 1);
}

void CDV_VrimTranslateCurve::ComputeCentre()
{
    m_centre.x = g_dUnitsPerInch * (m_bounds.minX + m_bounds.maxX) / 2.0;
    m_centre.y = g_dUnitsPerInch * (m_bounds.minY + m_bounds.maxY) / 2.0;
}

bool CDV_VrimTranslateCurve::BeginTranslate()
{
    return true;
}

bool CDV_VrimTranslateCurve::EndTranslate()
{
    return true;
}

void CDV_VrimTranslateCurve::EmitMoveTo(double x, double y)
{
    if (m_pOutput)
        m_pOutput->MoveTo(2, x, y);
}

void CDV_VrimTranslateCurve::EmitLineTo(double x, double y)
{
    if (!m_pOutput)
        return;
    ++m_nEmitted;
    m_pOutput->LineTo(x, y);
}

void CDV_VrimTranslateCurve::EmitCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    if (!m_pOutput)
        return;
    ++m_nEmitted;
    if (!m_pOutput->GetCurrentSubpath()) {
        // The start had no image: the curve's end opens the output subpath.
        m_pOutput->MoveTo(2, x, y);
        return;
    }
    m_pOutput->CurveTo(c1x, c1y, c2x, c2y, x, y);
}

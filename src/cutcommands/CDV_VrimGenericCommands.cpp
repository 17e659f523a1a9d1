/*
 * Builds the generic record list: state changes and moves become records at once, while lines and
 * curves gather in one path until EndPath hands it over. That path holds its geometry twice, as a
 * subpath with true curves and as flattened points. The builder owns the path in progress and the
 * list takes it when it ends. CutLine and CutCurve leave in m_nLastPoint the point that a
 * following MarkPassStart will flag, so the mark must come before the next move or segment.
 */
#include "cutcommands/CDV_VrimGenericCommands.h"

#include <cmath>

#include "cutcommands/CDV_VrimCurveSteps.h"
#include "geometry/CDV_VrimSubpath.h"

CDV_VrimGenericCommandCutPath::CDV_VrimGenericCommandCutPath() = default;
CDV_VrimGenericCommandCutPath::~CDV_VrimGenericCommandCutPath() = default;

CDV_VrimGenericCommandBuilder::CDV_VrimGenericCommandBuilder(const CDV_VrimCutterSettings* settings)
    : CDV_VrimCommandBuilderBase(settings), m_List(this)
{
}

CDV_VrimGenericCommandBuilder::~CDV_VrimGenericCommandBuilder()
{
    // Reset empties the list but leaves the path in progress alone, so that path is deleted
    // separately.
    CDV_VrimGenericCommandBuilder::Reset();
    delete m_pPath;
}

void CDV_VrimGenericCommandBuilder::Reset()
{
    m_List.Clear();
    m_nWidenCount = 0;
}

bool CDV_VrimGenericCommandBuilder::Begin()
{
    Reset();
    m_Bounds = CDV_VrimBuilderBounds{};
    return true;
}

void CDV_VrimGenericCommandBuilder::CutBeginPierce()
{
    m_bPierce = 1;
    m_List.Add(new CDV_VrimGenericCommandCutBeginPierce);
}

void CDV_VrimGenericCommandBuilder::CutEndPierce()
{
    m_bPierce = 0;
    m_List.Add(new CDV_VrimGenericCommandCutEndPierce);
}

void CDV_VrimGenericCommandBuilder::MultiCutPass(int64_t count)
{
    auto* r = new CDV_VrimGenericCommandMultiCutPass;
    r->m_nPasses = count;
    m_List.Add(r);
}

bool CDV_VrimGenericCommandBuilder::MarkPassStart(int64_t number)
{
    // The mark needs a path in progress and a point added by the latest segment; after a move, or
    // a segment that added no point, it is refused with false.
    if (!m_pPath || m_nLastPoint < 0 || m_nLastPoint >= static_cast<int64_t>(m_pPath->m_vPoints.size()))
        return false;
    CDV_VrimCommandPoint& p = m_pPath->m_vPoints[static_cast<size_t>(m_nLastPoint)];
    p.flags |= 1;
    p.index = number;
    return true;
}

void CDV_VrimGenericCommandBuilder::SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
    m_pMaterialPreset = preset;
    auto* r = new CDV_VrimGenericCommandMaterialPreset;
    r->m_pPreset = preset;
    m_List.Add(r);
}

void CDV_VrimGenericCommandBuilder::Widen(double x, double y)
{
    // The first point replaces the box instead of widening it, otherwise the zero box set by Begin
    // would pull the origin into the bounds.
    if (m_nWidenCount <= 0)
        m_Bounds = CDV_VrimBuilderBounds{x, y, x, y};
    else
        WidenBounds(x, y);
    ++m_nWidenCount;
}

void CDV_VrimGenericCommandBuilder::Widen(const CDV_VrimBuilderBounds& box)
{
    if (m_nWidenCount <= 0)
        m_Bounds = box;
    else
        WidenBounds(box);
    ++m_nWidenCount;
}

CDV_VrimGenericCommandCutPath* CDV_VrimGenericCommandBuilder::CurrentPath()
{
    if (!m_pPath)
        m_pPath = new CDV_VrimGenericCommandCutPath;
    return m_pPath;
}

void CDV_VrimGenericCommandBuilder::Move(double x, double y)
{
    Widen(x, y);
    m_nLastPoint = -1;
    auto* r = new CDV_VrimGenericCommandMove;
    r->m_dX = x;
    r->m_dY = y;
    m_List.Add(r);
}

void CDV_VrimGenericCommandBuilder::CutLine(double x0, double y0, double x1, double y1)
{
    Widen(x1, y1);
    // Outside a pierce, a segment under one unit on both axes is dropped, though its end has
    // already widened the bounds. Inside a pierce even a repeated position counts, so nothing is
    // dropped.
    if (!m_bPierce && std::fabs(x1 - x0) < 1.0 && std::fabs(y1 - y0) < 1.0)
        return;
    CDV_VrimGenericCommandCutPath* path = CurrentPath();
    CDV_VrimCommandPoints& pts = path->m_vPoints;
    if (m_bPierce) {
        pts.push_back(CDV_VrimCommandPoint{x1, y1, 0, 0});
        path->m_bPointsOnly = 1;
        m_nLastPoint = static_cast<int64_t>(pts.size()) - 1;
        return;
    }
    if (!path->m_pSubpath) {
        path->m_pSubpath = std::make_unique<CDV_VrimSubpath>();
        path->m_pSubpath->MoveTo(x0, y0);
    }
    path->m_pSubpath->LineTo(x1, y1);
    // m_nLastPoint becomes the first point this call adds, not the last. A first line from (0,0)
    // to (100,0) adds points 0 and 1 and leaves 0; a next line to (100,50) adds point 2 and leaves
    // 2.
    m_nLastPoint = -1;
    if (pts.empty()) {
        pts.push_back(CDV_VrimCommandPoint{x0, y0, 0, 0});
        m_nLastPoint = 0;
    }
    // A step of exactly one unit passes the test above and enters the subpath, but adds no point
    // here.
    if (std::fabs(x1 - x0) > 1.0 || std::fabs(y1 - y0) > 1.0) {
        pts.push_back(CDV_VrimCommandPoint{x1, y1, 0, 0});
        if (m_nLastPoint < 0)
            m_nLastPoint = static_cast<int64_t>(pts.size()) - 1;
    }
}

void CDV_VrimGenericCommandBuilder::CutCurve(double x0, double y0, double x1, double y1, double x2, double y2,
                                             double x3, double y3)
{
    const CDV_VrimCubic c(x0, y0, x1, y1, x2, y2, x3, y3);
    Widen(c.Bounds());
    // The ends alone may coincide on a loop, so the control points must be close together too
    // before the curve is dropped.
    if (std::fabs(x3 - x0) < 1.0 && std::fabs(y3 - y0) < 1.0 && std::fabs(x2 - x1) < 1.0 && std::fabs(y2 - y1) < 1.0 &&
        std::fabs(x1 - x0) < 1.0 && std::fabs(y1 - y0) < 1.0)
        return;
    CDV_VrimGenericCommandCutPath* path = CurrentPath();
    if (!path->m_pSubpath) {
        path->m_pSubpath = std::make_unique<CDV_VrimSubpath>();
        path->m_pSubpath->MoveTo(x0, y0);
    }
    path->m_pSubpath->CurveTo(x1, y1, x2, y2, x3, y3);
    CDV_VrimCommandPoints& pts = path->m_vPoints;
    m_nLastPoint = -1;
    if (pts.empty()) {
        pts.push_back(CDV_VrimCommandPoint{x0, y0, 0, 0});
        m_nLastPoint = 0;
    }
    const double L = c.LengthApprox();
    // Short curves get finer steps: a length of 240 gives 8 steps of 30, a length of 400 gives 10
    // steps of 40. Three steps are the minimum.
    long n = static_cast<long>(L / (L < 300.0 ? 30.0 : 40.0));
    if (n < 4)
        n = 3;
    CDV_Point last = c.p0;
    StepCubic(c, n, true, [&](const CDV_Point& p) {
        // The comparison is with the last point kept, not the last step, so small steps add up
        // until they exceed one unit.
        if (std::fabs(p.x - last.x) > 1.0 || std::fabs(p.y - last.y) > 1.0) {
            pts.push_back(CDV_VrimCommandPoint{p.x, p.y, 0, 0});
            if (m_nLastPoint < 0)
                m_nLastPoint = static_cast<int64_t>(pts.size()) - 1;
            last = p;
        }
    });
}

void CDV_VrimGenericCommandBuilder::EndPath(bool closed)
{
    if (!m_pPath)
        return;
    // One point makes no path, so it is freed together with its subpath; otherwise the list
    // becomes the owner.
    if (m_pPath->m_vPoints.size() <= 1) {
        delete m_pPath;
        m_nLastPoint = -1;
    } else {
        m_pPath->m_bClosed = closed ? 1 : 0;
        m_List.Add(m_pPath);
    }
    m_pPath = nullptr;
}

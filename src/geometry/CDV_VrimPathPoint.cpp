/*
 * Implements a point as a node of a doubly linked list in which a cubic is stored as anchor,
 * control, control, anchor. Neighbour queries follow the links directly, and only GetNext and
 * GetPrev consult the owning subpath, to wrap round a closed outline.
 */
#include "geometry/CDV_VrimPathPoint.h"

#include <cmath>

#include "geometry/CDV_VrimSubpath.h"

namespace {

// Half the side of the square in which a point is hit.
const double kHitTolerance = 3.0;

}  // namespace

CDV_VrimPathPoint::CDV_VrimPathPoint(double x, double y, int64_t type, uint32_t nodeKind)
{
    Init(x, y, type, nodeKind);
}

// Clears this point's links without telling its neighbours, so a linked point must be taken out of
// its list first. The block slot is left alone, because delete needs it to return the point to its
// block.
void CDV_VrimPathPoint::Init(double x, double y, int64_t type, uint32_t nodeKind)
{
    m_dX = m_dBaseX = x;
    m_dY = m_dBaseY = y;
    m_dAux = 0.0;
    m_nType = static_cast<uint8_t>(type);
    m_nNodeType = static_cast<uint8_t>(nodeKind);
    m_bActive = 0;
    m_bSelected = 0;
    m_bEditable = 1;
    m_pPrev = m_pNext = nullptr;
    m_pSubpath = nullptr;
}

void CDV_VrimPathPoint::InitFrom(const CDV_VrimPathPoint& other)
{
    // Read before Init zeroes m_dAux, which matters when other is this same point.
    const double aux = other.m_dAux;
    Init(other.m_dX, other.m_dY, other.m_nType, other.m_nNodeType);
    m_dAux = aux;
}

CDV_VrimPathPoint* CDV_VrimPathPoint::Copy(bool baseFromCurrent) const
{
    CDV_VrimPathPoint* p = new CDV_VrimPathPoint(m_dX, m_dY, m_nType, m_nNodeType);
    p->m_dAux = m_dAux;
    // The constructor has already set the base to the current position.
    if (!baseFromCurrent) {
        p->m_dBaseX = m_dBaseX;
        p->m_dBaseY = m_dBaseY;
    }
    return p;
}

CDV_VrimPathPoint* CDV_VrimPathPoint::GetNext(bool wrap) const
{
    if (m_pNext)
        return m_pNext;
    if (wrap && m_pSubpath && m_pSubpath->m_bClosed)
        return m_pSubpath->GetFirstPoint();
    return nullptr;
}

CDV_VrimPathPoint* CDV_VrimPathPoint::GetPrev(bool wrap) const
{
    if (m_pPrev)
        return m_pPrev;
    if (wrap && m_pSubpath && m_pSubpath->m_bClosed)
        return m_pSubpath->GetLastPoint();
    return nullptr;
}

// Does not wrap: on the first point of a closed subpath the answer is null.
CDV_VrimPathPoint* CDV_VrimPathPoint::PrevAnchor() const
{
    return AnchorAtOrBefore(m_pPrev);
}

CDV_VrimPathPoint* CDV_VrimPathPoint::NextAnchor() const
{
    return AnchorAtOrAfter(m_pNext);
}

CDV_VrimPathPoint* CDV_VrimPathPoint::AnchorAtOrBefore(CDV_VrimPathPoint* point)
{
    while (point && point->IsControlPoint())
        point = point->m_pPrev;
    return point;
}

CDV_VrimPathPoint* CDV_VrimPathPoint::AnchorAtOrAfter(CDV_VrimPathPoint* point)
{
    while (point && point->IsControlPoint())
        point = point->m_pNext;
    return point;
}

CDV_VrimPathPoint* CDV_VrimPathPoint::GetAnchorOfHandle() const
{
    if (!IsControlPoint())
        return nullptr;
    // In A, C1, C2, B the next point settles C2 as belonging to B; C1 has a control point next and
    // falls through to A. A lone control point between two anchors goes to the later one.
    if (m_pNext && !m_pNext->IsControlPoint())
        return m_pNext;
    if (m_pPrev && !m_pPrev->IsControlPoint())
        return m_pPrev;
    return nullptr;
}

// Two control points in a row on either side mark a cubic. A single one counts only if the other
// side has one too.
bool CDV_VrimPathPoint::HasHandles() const
{
    const bool prevCtrl = m_pPrev && m_pPrev->IsControlPoint();
    const bool nextCtrl = m_pNext && m_pNext->IsControlPoint();
    if (prevCtrl && m_pPrev->m_pPrev && m_pPrev->m_pPrev->IsControlPoint())
        return true;
    if (nextCtrl && m_pNext->m_pNext && m_pNext->m_pNext->IsControlPoint())
        return true;
    return prevCtrl && nextCtrl;
}

bool CDV_VrimPathPoint::HitTest(double x, double y) const
{
    return std::fabs(m_dX - x) <= kHitTolerance && std::fabs(m_dY - y) <= kHitTolerance;
}

bool CDV_VrimPathPoint::IsInRect(double left, double top, double width, double height) const
{
    // All four edges count as inside; a negative width or height matches nothing.
    return left <= m_dX && m_dX <= left + width && top <= m_dY && m_dY <= top + height;
}

void CDV_VrimPathPoint::SetNodeKind(uint32_t kind)
{
    m_nNodeType = static_cast<uint8_t>(kind);
    const uint8_t shown = kind == 1 ? 0 : 1;
    // Only direct neighbours change, so handles across the seam of a closed subpath keep their
    // flag.
    if (m_pPrev && m_pPrev->IsControlPoint())
        m_pPrev->m_bEditable = shown;
    if (m_pNext && m_pNext->IsControlPoint())
        m_pNext->m_bEditable = shown;
}

int CDV_VrimPathPoint::NeighbourKind(int side) const
{
    const CDV_VrimPathPoint* n = side == 0 ? m_pPrev : m_pNext;
    if (!n)
        return 0;
    return n->IsControlPoint() ? 2 : 1;
}

void CDV_VrimPathPoint::SetBoth(double x, double y)
{
    m_dX = m_dBaseX = x;
    m_dY = m_dBaseY = y;
}

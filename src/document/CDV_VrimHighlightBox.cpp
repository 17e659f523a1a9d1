/*
 * A rectangular object that remembers its four corner points so that its edges can be read
 * directly. The corner pointers are borrowed from the points of a path list, so they are dropped
 * before the paths are cleared or replaced and set again by SetBox or RelinkCorners. The edge
 * getters read the points at call time and therefore follow any change to their coordinates.
 */
#include "document/CDV_VrimHighlightBox.h"

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// The unit factor of glyph outlines: 1024 font units to an em.
const double kHiliteFontUnits = 1024.0;

// Each output may be null and is then skipped; a corner that is not linked reads as (0, 0).
void HiliteEdge(const CDV_VrimPathPoint* a, const CDV_VrimPathPoint* b, double* x1, double* y1, double* x2,
                double* y2)
{
    if (x1)
        *x1 = a ? a->m_dX : 0.0;
    if (y1)
        *y1 = a ? a->m_dY : 0.0;
    if (x2)
        *x2 = b ? b->m_dX : 0.0;
    if (y2)
        *y2 = b ? b->m_dY : 0.0;
}

}  // namespace

CDV_VrimObjectHiliteBox::CDV_VrimObjectHiliteBox()
{
    m_nKind = kVrimKindHiliteBox;
    SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, 1.0);
    SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, 1.0);
    m_dUnitFactor = g_dUnitsPerInch / kHiliteFontUnits;
}

CDV_VrimObjectHiliteBox::~CDV_VrimObjectHiliteBox() = default;

CDV_VrimObject* CDV_VrimObjectHiliteBox::NewInstance()
{
    return new CDV_VrimObjectHiliteBox();
}

CDV_VrimObject* CDV_VrimObjectHiliteBox::Clone(int cloneFlags, int /*attributeFlags*/)
{
    CDV_VrimObjectHiliteBox* copy = new CDV_VrimObjectHiliteBox();
    if (cloneFlags & 0x2)
        copy->m_nId = m_nId;
    if (cloneFlags & 0x1)
        copy->m_pathList.AppendCopy(&m_pathList, 0);
    // The source's corner pointers refer to the source's own points, so the copy has to find its
    // corners in its own paths.
    copy->RelinkCorners();
    // The bounds are taken over even when the flags leave the paths out.
    copy->m_rcBounds = m_rcBounds;
    copy->m_rcControlBounds = m_rcControlBounds;
    if (cloneFlags & 0x1)
        copy->SetMatrix(m_mtxTransform, 4);
    return copy;
}

void CDV_VrimObjectHiliteBox::ForgetCorners()
{
    m_pTopLeft = m_pTopRight = m_pBottomLeft = m_pBottomRight = nullptr;
}

void CDV_VrimObjectHiliteBox::ClearPaths()
{
    // Forgetting comes first, since the base call discards the points the corners refer to.
    ForgetCorners();
    CDV_VrimObject::ClearPaths();
}

void CDV_VrimObjectHiliteBox::ReleaseContent()
{
    ForgetCorners();
    CDV_VrimObject::ReleaseContent();
}

void CDV_VrimObjectHiliteBox::SetPaths(const CDV_VrimPathList* paths, int copyFlags)
{
    // A null or the object's own list changes nothing, and the corner links then stay valid.
    if (!paths || paths == &m_pathList)
        return;
    ForgetCorners();
    CDV_VrimObject::SetPaths(paths, copyFlags);
}

void CDV_VrimObjectHiliteBox::ResetUnitFactor()
{
    m_dUnitFactor = g_dUnitsPerInch / kHiliteFontUnits;
}

void CDV_VrimObjectHiliteBox::GetBaseMatrix(const double src[9], double out[9])
{
    MultiplyMatrix(src, m_mtxAux, out);
}

bool CDV_VrimObjectHiliteBox::SetBox(double w, double h, double /*unused*/)
{
    ReleaseContent();
    CDV_VrimPathPoint* corners[4];
    // The points run round the box: 4 by 2 gives (0, 0), (4, 0), (4, 2), (0, 2). RelinkCorners
    // identifies corners by this position, so both must change together.
    const double xs[4] = {0.0, w, w, 0.0};
    const double ys[4] = {0.0, 0.0, h, h};
    for (int i = 0; i < 4; ++i) {
        corners[i] = new CDV_VrimPathPoint();
        corners[i]->Init(xs[i], ys[i], CDV_VrimPathPoint::kAnchor, 0);
    }
    m_pathList.BeginSubpathAt(corners[0], 2);
    for (int i = 1; i < 4; ++i)
        m_pathList.AddPoint(corners[i]);
    m_pathList.EndSubpath(1);
    m_pTopLeft = corners[0];
    m_pTopRight = corners[1];
    m_pBottomRight = corners[2];
    m_pBottomLeft = corners[3];
    return true;
}

void CDV_VrimObjectHiliteBox::RelinkCorners()
{
    const CDV_VrimPathList* list = GetPathList(4);
    if (!list)
        return;
    const bool skipHoles = m_nStyle == 2 || m_nStyle == 3;
    // There is no early exit, so the last subpath that qualifies supplies the corners. If none
    // does, the previous links remain.
    for (const CDV_VrimSubpath* subpath : list->m_vecSubpaths) {
        if (skipHoles && subpath->m_nContainment == 2)
            continue;
        if (subpath->m_vecPoints.size() < 4)
            continue;
        m_pTopLeft = subpath->m_vecPoints[0];
        m_pTopRight = subpath->m_vecPoints[1];
        m_pBottomRight = subpath->m_vecPoints[2];
        m_pBottomLeft = subpath->m_vecPoints[3];
    }
}

void CDV_VrimObjectHiliteBox::GetLeftEdge(double* x1, double* y1, double* x2, double* y2) const
{
    // Vertical edges run from top to bottom and horizontal ones from left to right, so opposite
    // edges can be compared end for end.
    HiliteEdge(m_pTopLeft, m_pBottomLeft, x1, y1, x2, y2);
}

void CDV_VrimObjectHiliteBox::GetRightEdge(double* x1, double* y1, double* x2, double* y2) const
{
    HiliteEdge(m_pTopRight, m_pBottomRight, x1, y1, x2, y2);
}

void CDV_VrimObjectHiliteBox::GetTopEdge(double* x1, double* y1, double* x2, double* y2) const
{
    HiliteEdge(m_pTopLeft, m_pTopRight, x1, y1, x2, y2);
}

void CDV_VrimObjectHiliteBox::GetBottomEdge(double* x1, double* y1, double* x2, double* y2) const
{
    HiliteEdge(m_pBottomLeft, m_pBottomRight, x1, y1, x2, y2);
}

/*
 * Replays a subpath's flat point list as one move, then lines and curves, and strokes the result.
 * An anchor reached directly is a line and takes one point; a control point opens a curve and
 * takes three.
 */
#include "document/CDV_SubpathDraw.h"

#include <vector>

#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

void DrawSubpath(const CDV_VrimSubpath* subpath, CDV_DrawContext* context)
{
    if (!subpath || !context)
        return;
    const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
    size_t i = 0;
    while (i < points.size() && points[i]->IsControlPoint())
        ++i;
    if (i >= points.size())
        return;
    context->MoveTo(points[i]->m_dX, points[i]->m_dY);
    ++i;
    while (i < points.size()) {
        const CDV_VrimPathPoint* p = points[i];
        if (!p->IsControlPoint()) {
            context->LineTo(p->m_dX, p->m_dY);
            ++i;
            continue;
        }
        // A control point starts a cubic of it, the next control point and the end anchor.
        if (points.size() - i < 3)
            break;
        // Points A, c1, c2, B thus give a move to A and one curve ending at B.
        const CDV_VrimPathPoint* c2 = points[i + 1];
        const CDV_VrimPathPoint* end = points[i + 2];
        context->CurveTo(p->m_dX, p->m_dY, c2->m_dX, c2->m_dY, end->m_dX, end->m_dY);
        i += 3;
    }
    // Also reached after the break above, so the segments before an incomplete cubic are still
    // stroked.
    context->Stroke(0);
}

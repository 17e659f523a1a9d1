// Shapes and the path objects that text follows.
#include "document/objects/CDV_VrimObjectShape.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Cubic segments of a path object are sampled every this many units of arc length.
const double kPathObjectSampleStep = 5.0;
// ProjectPoint: a segment counts when the point lies closer than this (internal units).
const double kPathProjectTolerance = 4.0;

// The one subpath of a path list, or null when it holds another number.
CDV_VrimSubpath* PathObjectSingleSubpath(const CDV_VrimPathList* list)
{
    // A null list and one with several subpaths give the same null result, so the callers below
    // need a single test.
    if (!list || list->GetSubpathCount() != 1)
        return nullptr;
    return list->GetSubpath(0);
}

// The anchors of a polyline subpath in order (control points are passed over).
std::vector<CDV_Point> PathObjectAnchors(const CDV_VrimSubpath* subpath)
{
    // The subpath must not be null; both callers check it first. The result can be shorter than
    // the subpath's point list, because only anchors are copied.
    std::vector<CDV_Point> out;
    for (const CDV_VrimPathPoint* p : subpath->m_vecPoints)
        if (p->IsAnchor())
            out.emplace_back(p->m_dX, p->m_dY);
    return out;
}

}  // namespace

// =============================================================================================
// Shape

CDV_VrimObjectShape::CDV_VrimObjectShape()
{
    m_nKind = kVrimKindShape;
}

CDV_VrimObjectShape::~CDV_VrimObjectShape() = default;

// Gives an empty object of the same class, with no content copied; the caller takes ownership. A
// derived class has to override this, or it would get a plain shape back.
CDV_VrimObject* CDV_VrimObjectShape::NewInstance()
{
    return new CDV_VrimObjectShape();
}

void CDV_VrimObjectShape::ReleaseContent()
{
    CDV_VrimObject::ReleaseContent();
}

// Path objects inherit this answer, so true does not mean that the kind is kVrimKindShape.
bool CDV_VrimObjectShape::IsShapeObject()
{
    return true;
}

// =============================================================================================
// Path object

CDV_VrimObjectPath::CDV_VrimObjectPath()
{
    // The shape constructor has already run and set kVrimKindShape; this assignment replaces it.
    m_nKind = kVrimKindPath;
}

CDV_VrimObjectPath::~CDV_VrimObjectPath() = default;

bool CDV_VrimObjectPath::CanBeCut()
{
    return false;
}

CDV_VrimObject* CDV_VrimObjectPath::NewInstance()
{
    return new CDV_VrimObjectPath();
}

int CDV_VrimObjectPath::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                             const CDV_Color* strokeColor)
{
    // Only bit 2 is cleared and the other flags pass through: 7 becomes 5. The fill colour is
    // still handed on.
    return CDV_VrimObject::Draw(ctx, flags & ~uint32_t(2), fillColor, strokeColor);
}

void CDV_VrimObjectPath::UpdateTextOnPathLink() {}

void CDV_VrimObjectPath::OnTransformDistributed()
{
    CDV_VrimObject::OnTransformDistributed();
}

void CDV_VrimObjectPath::SetCustomStroke(CDV_VrimLineStyle* /*style*/, bool /*build*/) {}

// The settings are ignored and nothing is stored, so true here does not tell the caller that a
// fill was made. The lattice and pattern versions below answer the same way.
bool CDV_VrimObjectPath::SetRhinestoneFill(const CDV_VrimRhinestoneSettings* /*settings*/, bool /*build*/)
{
    return true;
}

bool CDV_VrimObjectPath::SetLatticeFill(const CDV_VrimLatticeSettings* /*settings*/, bool /*build*/)
{
    return true;
}

bool CDV_VrimObjectPath::SetPatternFill(const CDV_VrimPatternFill* /*settings*/)
{
    return true;
}

bool CDV_VrimObjectPath::SetSourceObject(CDV_VrimObject* object)
{
    // The text group is kept across the release and put back, so the link to the text outlasts a
    // change of source. The source pointer is set after the release and before the checks, so it
    // is recorded even when the method then returns false.
    CDV_VrimObject* textGroup = m_pTextGroup;
    ReleaseContent();
    m_pTextGroup = textGroup;
    m_pSourceObject = object;
    if (!object)
        return false;
    const CDV_VrimSubpath* source = PathObjectSingleSubpath(object->GetPathList(0xFFFF));
    if (!source)
        return false;
    m_pathList.Clear();
    // If flattening yields no copy, the path list stays empty, but the text is still laid out
    // again and the result is true.
    if (CDV_VrimSubpath* copy = source->FlattenCurrent(false, kPathObjectSampleStep, 1.0)) {
        // The closed flag has to match the source because PointAtDistance reads it to decide
        // whether a distance may run on past the end.
        copy->m_bClosed = source->m_bClosed;
        copy->m_nContainment = source->m_nContainment;
        m_pathList.AddSubpath(copy);
        // The list's bounds must be recomputed after the copy is added and before the object takes
        // them over; in another order the object would keep bounds that leave out the new path.
        m_pathList.RecomputeBounds();
        m_rcControlBounds = m_pathList.m_rcControlBounds;
        m_rcBounds = m_pathList.m_rcBounds;
    }
    // The layout runs last, when the new points and bounds are in place. Both the text group and
    // the hook are optional.
    if (m_pTextGroup) {
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        if (hooks.relayoutTextOnPath)
            hooks.relayoutTextOnPath(m_pTextGroup);
    }
    return true;
}

bool CDV_VrimObjectPath::GetStartPoint(double* x, double* y)
{
    const CDV_VrimSubpath* s = PathObjectSingleSubpath(&m_pathList);
    if (!s || s->m_vecPoints.empty())
        return false;
    const CDV_VrimPathPoint* p = s->m_vecPoints.front();
    if (x)
        *x = p->m_dX / g_dUnitsPerInch;
    if (y)
        *y = p->m_dY / g_dUnitsPerInch;
    return true;
}

// The first segment within the tolerance wins, even if a later one lies nearer. The point comes in
// document units, but the distance goes out in internal units, the measure PointAtDistance takes
// for s. With internal anchors (0,0), (10,0), (10,10) and the point at (12,5), the first segment
// is about 5.4 away and adds 10; the second is 2 away and adds 5, giving 15.
bool CDV_VrimObjectPath::ProjectPoint(const CDV_Point& point, double* distance)
{
    const CDV_VrimSubpath* s = PathObjectSingleSubpath(&m_pathList);
    if (!s)
        return false;
    const std::vector<CDV_Point> anchors = PathObjectAnchors(s);
    const CDV_Point q(point.x * g_dUnitsPerInch, point.y * g_dUnitsPerInch);
    float along = 0.0f;
    double best = 999999.0;
    for (size_t i = 1; i < anchors.size(); ++i) {
        const CDV_Point& a = anchors[i - 1];
        const CDV_Point& b = anchors[i];
        CDV_Point nearest;
        double d2 = 0.0;
        // When no nearest point is found on the segment, its start stands in, so a hit there adds
        // nothing to the length already passed.
        if (!NearestPointOnSegment(q, a, b, nearest, d2)) {
            nearest = a;
            d2 = (q.x - a.x) * (q.x - a.x) + (q.y - a.y) * (q.y - a.y);
        }
        const double d = std::sqrt(d2);
        if (d < best) {
            if (d < kPathProjectTolerance) {
                along += static_cast<float>(std::hypot(nearest.x - a.x, nearest.y - a.y));
                if (distance)
                    *distance = along;
                return true;
            }
            best = d;
        }
        along += static_cast<float>(std::hypot(b.x - a.x, b.y - a.y));
    }
    return false;
}

bool CDV_VrimObjectPath::PointAtDistance(CDV_Point* point, CDV_Point* direction, double s)
{
    const CDV_VrimSubpath* sub = PathObjectSingleSubpath(&m_pathList);
    if (!sub || sub->GetPointCount() < 2)
        return false;
    const std::vector<CDV_Point> anchors = PathObjectAnchors(sub);
    // The point count tested above includes control points, so the anchors need their own test;
    // the fallback at the end reads the last two.
    if (anchors.size() < 2)
        return false;
    // These are the same segments the walk below passes, so one full round raises total by the
    // perimeter.
    double perimeter = 0.0;
    for (size_t i = 1; i < anchors.size(); ++i)
        perimeter += std::hypot(anchors[i].x - anchors[i - 1].x, anchors[i].y - anchors[i - 1].y);
    // A closed path of zero length, or a distance that is not finite, ends the walk at once.
    const bool wrap = sub->m_bClosed && m_nWrap != 0 && perimeter > 0.0 && std::isfinite(s);
    // A wrapping walk would pass whole rounds before reaching s: start in the round that holds it.
    double total = 0.0;
    // With a perimeter of 100 and s = 250, total starts at 200 and the walk looks for the
    // remaining 50 in its first round. When s equals the perimeter, total starts at 0 and the
    // second round returns the start point.
    if (wrap && s > perimeter)
        total = std::floor(s / perimeter) * perimeter;
    for (;;) {
        for (size_t i = 1; i < anchors.size(); ++i) {
            const CDV_Point& a = anchors[i - 1];
            const CDV_Point& b = anchors[i];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            // The comparison is strict, so a distance that falls exactly on a corner belongs to
            // the segment after it. With two segments of 10 and s = 10, the second is chosen with
            // t = 0, and direction becomes the end of that second segment.
            if (total + len > s) {
                const double t = len > 0.0 ? (s - total) / len : 0.0;
                if (point)
                    *point = CDV_Point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
                // This is a position, not a vector; a caller that needs an angle has to subtract
                // the returned point from it.
                if (direction)
                    *direction = b;
                return true;
            }
            total += len;
        }
        // In a wrapping walk total carries on into the next round and is not set back to zero,
        // since s is measured over all rounds.
        if (!wrap)
            break;
    }
    // Reached only without wrapping, when s is at or past the end or is not a number. The result
    // still counts as success, so true does not mean that s lay on the path.
    const CDV_Point& a = anchors[anchors.size() - 2];
    const CDV_Point& b = anchors.back();
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (point)
        *point = len > 0.0 ? PointToward(a, b, len - 1.0) : a;
    if (direction)
        *direction = b;
    return true;
}

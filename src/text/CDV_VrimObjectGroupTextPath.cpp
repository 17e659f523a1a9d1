/*
 * Lays text along a guide path: the glyphs form a single line, and each is turned to the direction
 * of the guide at the middle of its ink. A change that affects the layout ends in Reflow, which
 * resets every glyph and sends it with the advances before it through PlaceOnGuide; that finds the
 * spot with PointAtLength. The start offset is stored in the guide, not in the text. Text and
 * guide point at each other, so binding and detaching must keep both sides in step.
 */
#include "text/CDV_VrimObjectGroupTextPath.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {

constexpr double kPathUnitsPerInch = 96.0;
constexpr double kRadiansToDegrees = 57.29577951308232;
// Transform flag that stores the product as the object's own transform.
constexpr int kPathStoreTransform = 4;

// The anchors of the guide's one subpath, and whether it is closed; false without one subpath.
bool GuidePoints(CDV_VrimObjectPath* guide, std::vector<CDV_Point>& points, bool* closed)
{
    // Appends to `points`, so the caller passes an empty list. Control points are left out: the
    // text follows straight lines between the anchors, even along a curve.
    if (!guide)
        return false;
    const CDV_VrimPathList* list = guide->GetPathList(0xFFFF);
    if (!list || list->GetSubpathCount() != 1)
        return false;
    const CDV_VrimSubpath* subpath = list->GetSubpath(0);
    for (const CDV_VrimPathPoint* p : subpath->m_vecPoints)
        if (p->IsAnchor())
            points.emplace_back(p->m_dX, p->m_dY);
    *closed = subpath->m_bClosed;
    return points.size() >= 2;
}

double Distance(const CDV_Point& a, const CDV_Point& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

CDV_VrimObjectGroupTextPath::CDV_VrimObjectGroupTextPath()
{
    m_nLayoutKind = kVrimTextLayoutOnPath;
}

// The guide belongs to the shape, which may be gone already when a group is destroyed.
CDV_VrimObjectGroupTextPath::~CDV_VrimObjectGroupTextPath() = default;

CDV_VrimObject* CDV_VrimObjectGroupTextPath::NewInstance()
{
    return new CDV_VrimObjectGroupTextPath();
}

void CDV_VrimObjectGroupTextPath::ApplyMatrix(const double N[9], int flags)
{
    double P[9];
    MultiplyMatrix(m_mtxTransform, N, P);
    if (!IsIdentityMatrix(P))
        Invalidate();
    for (int64_t i = 0; i < GetChildCount(); ++i) {
        CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        if (!glyph)
            continue;
        // The glyphs take the product of the group's transform and N, without the store flag; the
        // group's own matrix stays as it is.
        glyph->ApplyMatrix(P, flags & ~kPathStoreTransform);
    }
    RecomputeBoundsFromChildren();
}

bool CDV_VrimObjectGroupTextPath::BindToPath(CDV_VrimObjectPath* guide)
{
    if (!guide)
        return false;
    m_pGuide = guide;
    guide->SetTextGroup(this);
    return true;
}

CDV_VrimObject* CDV_VrimObjectGroupTextPath::GetPathObject()
{
    return m_pGuide;
}

void CDV_VrimObjectGroupTextPath::DetachPath()
{
    // Clears the link back only while it still names this text; a guide that has since been given
    // to another text keeps that one.
    if (m_pGuide && m_pGuide->m_pTextGroup == this)
        m_pGuide->SetTextGroup(nullptr);
    m_pGuide = nullptr;
}

double CDV_VrimObjectGroupTextPath::GetPathOffset()
{
    return m_pGuide ? m_pGuide->m_dTextOffset : 0.0;
}

bool CDV_VrimObjectGroupTextPath::SetPathOffset(double length)
{
    // The negated test also turns away a value that is not a number. Without a guide a valid
    // offset returns true but is stored nowhere.
    if (!(length >= 0.0) || !std::isfinite(length))
        return false;
    if (m_pGuide && length != m_pGuide->m_dTextOffset) {
        m_pGuide->SetTextOffset(length);
        Relayout();
    }
    return true;
}

bool CDV_VrimObjectGroupTextPath::TypeGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action)
{
    if (!glyph || !m_pGuide)
        return false;
    // The kind is set before the base class takes the glyph in, so any layout it starts sees a
    // glyph on a path.
    glyph->m_nGlyphType = kVrimGlyphOnPath;
    return CDV_VrimObjectGroupTextPlaced::TypeGlyph(glyph, action);
}

bool CDV_VrimObjectGroupTextPath::InsertGlyph(CDV_VrimObjectGlyph* glyph)
{
    if (!glyph)
        return false;
    glyph->m_nGlyphType = kVrimGlyphOnPath;
    return CDV_VrimObjectGroupTextPlaced::InsertGlyph(glyph);
}

void CDV_VrimObjectGroupTextPath::SetRotation(bool all, double angle)
{
    CDV_VrimObjectGroupTextPlaced::SetRotation(all, angle);
    Relayout();
}

void CDV_VrimObjectGroupTextPath::SetSkew(bool all, double angle)
{
    CDV_VrimObjectGroupTextPlaced::SetSkew(all, angle);
    Relayout();
}

void CDV_VrimObjectGroupTextPath::AdoptPendingGlyphs()
{
    std::vector<CDV_VrimObjectGlyph*> pending;
    // Empties the member list before the first insertion, so the glyphs are adopted only once.
    pending.swap(m_vecPendingGlyphs);
    for (CDV_VrimObjectGlyph* glyph : pending)
        if (glyph) {
            glyph->m_nGlyphType = kVrimGlyphOnPath;
            InsertChild(glyph, GetChildCount());
        }
    m_nCursor = m_nAnchor = GetChildCount();
    Relayout();
}

// Finds the point at length s along the guide and the end of its segment, which gives the caller
// the direction.
bool CDV_VrimObjectGroupTextPath::PointAtLength(const std::vector<CDV_Point>& points, bool closed, bool wrap,
                                                double s, CDV_Point* point, CDV_Point* segmentEnd)
{
    if (points.size() < 2 || !std::isfinite(s))
        return false;
    // The segments in walking order: the closing one too for a closed line.
    std::vector<std::pair<CDV_Point, CDV_Point>> segments;
    double total = 0.0;
    const size_t count = points.size();
    const size_t last = closed ? count : count - 1;
    for (size_t i = 0; i < last; ++i) {
        const CDV_Point& a = points[i];
        const CDV_Point& b = points[(i + 1) % count];
        const double length = Distance(a, b);
        // Segments without length are dropped, which keeps the divisions below away from zero.
        if (length > 0.0) {
            segments.emplace_back(a, b);
            total += length;
        }
    }
    if (segments.empty() || !(total > 0.0))
        return false;
    double walked = 0.0;
    // A closed guide runs on past its start: start in the round that holds s.
    if (closed && wrap && s >= total)
        walked = std::floor(s / total) * total;
    for (const auto& [a, b] : segments) {
        const double length = Distance(a, b);
        // A length that falls exactly on a corner belongs to the next segment, so the glyph takes
        // the new direction.
        if (walked + length > s) {
            const double t = (s - walked) / length;
            *point = CDV_Point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            *segmentEnd = b;
            return true;
        }
        walked += length;
    }
    // Past the end: one unit before the end of the last segment.
    const auto& [a, b] = segments.back();
    const float length = static_cast<float>(Distance(a, b));
    // A last segment of 50 units gives t = 0.98. Every glyph past the end lands on this same
    // point; a closed guide without wrapping ends here too.
    const double t = (static_cast<double>(length) - 1.0) / Distance(a, b);
    *point = CDV_Point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    *segmentEnd = b;
    return true;
}

bool CDV_VrimObjectGroupTextPath::PlaceOnGuide(CDV_VrimObjectGlyph* glyph, double advanceBefore)
{
    std::vector<CDV_Point> points;
    bool closed = false;
    if (!GuidePoints(m_pGuide, points, &closed))
        return false;
    const double c = InkMiddle(glyph);
    const double s = m_pGuide->m_dTextOffset + advanceBefore + c;
    CDV_Point P, N;
    if (!PointAtLength(points, closed, m_pGuide->m_nWrap != 0, s, &P, &N))
        return false;
    const double dx = N.x - P.x, dy = N.y - P.y;
    const double length = std::hypot(dx, dy);
    // The origin stands c back along the segment from the ink middle.
    CDV_Point O = P;
    if (length > 0.0) {
        // Turned about its origin, the glyph then has its ink middle on P: with c = 10 and P =
        // (100, 0) on a segment to the right, the origin is (90, 0).
        O.x -= c * dx / length;
        O.y -= c * dy / length;
    }
    double angle = 0.0;
    if (dx != 0.0) {
        angle = std::atan(dy / dx) * kRadiansToDegrees;
        // The arctangent covers only -90 to 90 degrees, so directions to the left get half a turn
        // more: dx = -1, dy = 1 gives -45 + 180 = 135.
        if (dx < 0.0)
            angle += 180.0;
    } else if (dy != 0.0) {
        angle = dy < 0.0 ? -90.0 : 90.0;
    }
    double ox = 0.0, oy = 0.0;
    GetBaselineOrigin(glyph, &ox, &oy);
    PlaceGlyphAt(glyph, ox, oy, O.x, O.y, angle);
    return true;
}

// The baseline passed in is not used, since the guide alone sets the place.
void CDV_VrimObjectGroupTextPath::Reflow(double)
{
    CDV_VrimParentBoundsBatch batch;
    double advance = 0.0;
    for (int64_t i = 0; i < GetChildCount(); ++i) {
        CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        if (!glyph)
            continue;
        glyph->SetLine(1);
        // Each glyph is reset before it is placed, so turns from earlier layouts do not add up.
        // Without a usable guide PlaceOnGuide leaves it in this reset state.
        ResetGlyph(glyph);
        PlaceOnGuide(glyph, advance);
        advance += glyph->m_dAdvanceWidth * kPathUnitsPerInch;
    }
    RecomputeBoundsFromChildren();
    RefreshParentBounds();
}

/*
 * Lays straight horizontal and vertical lines across a box and splits them where they meet the
 * closed outlines of objects, for the stencil box and the weeding box alike. Anchors and box edges
 * are in document units, while the pieces are path units, larger by g_dUnitsPerInch. Pieces are a
 * flat list of positions along the line, read two at a time as start and end. The weeding box
 * needs SetObjects first, because AddLine tests against its edges; Recompute follows changed
 * objects. It then draws the pieces or copies them into a shape for cutting.
 */
#include "cutcommands/weeding/CDV_VrimObjectWeedBox.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Crossings of one object that lie closer than this (internal units) are one crossing: a line
// through the joint of two segments meets both.
constexpr double kSameCrossing = 1e-7;

// The crossings of the segment a-b with the closed subpaths of one object's outline, as
// positions along the segment (x when it is horizontal, y when vertical).
void CrossingsOfObject(CDV_VrimObject* object, const CDV_Point& a, const CDV_Point& b, bool horizontal,
                       std::vector<double>& out)
{
    // Walks each closed subpath segment by segment and appends to the output, without clearing or
    // sorting it; the callers sort and remove near duplicates.
    CDV_VrimPathList* list = object->GetPathList(0xFFFF);
    if (!list)
        return;
    std::vector<CDV_Point> hits;
    std::vector<double> params;
    // Which side of the line a point lies on: a segment whose points all lie on one side cannot
    // meet it, whatever its shape.
    const double line = horizontal ? a.y : a.x;
    auto side = [&](const CDV_VrimPathPoint* p) {
        const double v = (horizontal ? p->m_dY : p->m_dX) - line;
        return v < 0.0 ? -1 : (v > 0.0 ? 1 : 0);
    };
    for (int64_t s = 0; s < list->GetSubpathCount(); ++s) {
        const CDV_VrimSubpath* subpath = list->GetSubpath(s);
        // An open subpath encloses nothing, so it does not break a line.
        if (!subpath || !subpath->IsClosedOrEndsMeet())
            continue;
        const std::vector<CDV_VrimPathPoint*>& pts = subpath->m_vecPoints;
        const size_t n = pts.size();
        size_t i = 0;
        // The walk must start at an anchor, since control points mean something only after one. A
        // subpath without anchors leaves i at n and is passed over.
        while (i < n && !pts[i]->IsAnchor())
            ++i;
        const size_t first = i;
        while (i < n) {
            const CDV_VrimPathPoint* p = pts[i];
            if (i + 1 < n && pts[i + 1]->IsControlPoint()) {
                // A curve needs its two control points and its end anchor at i + 1 to i + 3 and
                // does not wrap round to the start, so from i = 0 at least four points must be
                // there.
                if (i + 3 >= n)
                    break;  // an incomplete curve ends the outline
                const int s0 = side(p);
                // A cubic stays within the hull of its four points, which is why the test on the
                // points is enough. A start lying on the line gives 0 and goes on to the full
                // intersection.
                if (s0 != 0 && side(pts[i + 1]) == s0 && side(pts[i + 2]) == s0 && side(pts[i + 3]) == s0) {
                    i += 3;
                    continue;
                }
                CDV_VrimBezier curve;
                curve.Set(p->m_dX, p->m_dY, pts[i + 1]->m_dX, pts[i + 1]->m_dY, pts[i + 2]->m_dX, pts[i + 2]->m_dY,
                          pts[i + 3]->m_dX, pts[i + 3]->m_dY);
                curve.IntersectLine(a, b, hits, params);
                for (const CDV_Point& h : hits)
                    out.push_back(horizontal ? h.x : h.y);
                // Steps onto the end anchor, which is also the start of the next segment.
                i += 3;
                continue;
            }
            // After the last point the segment runs back to the first anchor, which supplies the
            // closing edge. A subpath that repeats its first point at the end gives a segment of
            // no length here, and the next test drops it.
            const CDV_VrimPathPoint* q = i + 1 < n ? pts[i + 1] : (first < n ? pts[first] : nullptr);
            // Ends on the same side cannot meet the line. A start on the line is still tested,
            // because its side is 0 for both ends when the segment lies along it.
            if (q && q != p && (q->m_dX != p->m_dX || q->m_dY != p->m_dY) && (side(p) == 0 || side(p) != side(q))) {
                double x = 0.0, y = 0.0;
                if (IntersectSegments(x, y, false, a.x, a.y, b.x, b.y, p->m_dX, p->m_dY, q->m_dX, q->m_dY) == 1)
                    out.push_back(horizontal ? x : y);
            }
            ++i;
        }
    }
}

// Every leaf below the object (the object itself when it has no children).
void LeavesOf(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out)
{
    if (!object)
        return;
    // An object with children stands for them alone; its own path is not looked at.
    if (object->m_vecChildren.empty()) {
        out.push_back(object);
        return;
    }
    for (CDV_VrimObject* child : object->m_vecChildren)
        LeavesOf(child, out);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Line list

void CDV_VrimWeedLineList::Clear()
{
    // The list owns its lines, so pointers to them held elsewhere are dead after this.
    for (CDV_VrimWeedLine* line : m_vLines)
        delete line;
    m_vLines.clear();
}

void CDV_VrimWeedLineList::Add(CDV_VrimWeedLine* line)
{
    if (line)
        m_vLines.push_back(line);
}

bool CDV_VrimWeedLineList::Remove(CDV_VrimWeedLine* line)
{
    // Only a pointer that is in the list is deleted; for any other the answer is false and the
    // line is left alone.
    auto it = std::find(m_vLines.begin(), m_vLines.end(), line);
    if (it == m_vLines.end())
        return false;
    delete *it;
    m_vLines.erase(it);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Stencil box lines

namespace {

// How near (path units) a point must come to a stencil line to be on it.
constexpr double kStencilLineReach = 3.0;

}  // namespace

// Ownership passes to the list.
void AppendStencilBoxLine(CDV_VrimWeedLineList& list, StencilBoxLine* line)
{
    list.Add(line);
}

StencilBoxLine* FindStencilBoxLineAt(const CDV_VrimWeedLineList& list, double x, double y)
{
    const double R = g_dUnitsPerInch;
    for (StencilBoxLine* line : list.GetLines()) {
        const bool horizontal = (line->m_nFlags & kVrimStencilLineHorizontal) != 0;
        const double distance = horizontal ? std::fabs(y - line->m_dAnchorY) : std::fabs(x - line->m_dAnchorX);
        // The distance is scaled to path units before the comparison. Only the distance across the
        // line counts, so a point beyond its ends can match as well, and the first line within
        // reach wins even when a later one is nearer.
        if (distance * R < kStencilLineReach)
            return line;
    }
    return nullptr;
}

void RebuildStencilBoxLines(CDV_VrimWeedLineList& list, CDV_VrimObject* boxPath, const CDV_Box2d& bounds)
{
    for (StencilBoxLine* line : list.GetLines())
        CDV_VrimObjectStencilBox::RebuildLine(line, boxPath, bounds);
}

// Starts with one piece over the whole width or height of the bounds and splits it at the
// crossings. No piece is removed: unlike the weeding box, the line stays covered from end to end.
// The old pieces are thrown away, so the call can be repeated.
void CDV_VrimObjectStencilBox::RebuildLine(StencilBoxLine* line, CDV_VrimObject* boxPath, const CDV_Box2d& bounds)
{
    if (!line)
        return;
    const double R = g_dUnitsPerInch;
    std::vector<double>& segments = line->m_vPieces;
    segments.clear();
    const bool horizontal = (line->m_nFlags & kVrimStencilLineHorizontal) != 0;
    const CDV_Point a = horizontal ? CDV_Point(bounds.minX * R, line->m_dAnchorY * R)
                                   : CDV_Point(line->m_dAnchorX * R, bounds.minY * R);
    const CDV_Point b = horizontal ? CDV_Point(bounds.maxX * R, line->m_dAnchorY * R)
                                   : CDV_Point(line->m_dAnchorX * R, bounds.maxY * R);
    segments.push_back(horizontal ? a.x : a.y);
    segments.push_back(horizontal ? b.x : b.y);
    // The kind sits in the low two bits; the direction bits lie above them.
    if (boxPath && (line->m_nFlags & 0x3) != 0) {
        std::vector<CDV_VrimObject*> leaves;
        LeavesOf(boxPath, leaves);
        std::vector<double> crossings;
        // The crossings of all leaves go into one list, as it does not matter here which object
        // splits the line.
        for (CDV_VrimObject* leaf : leaves)
            CrossingsOfObject(leaf, a, b, horizontal, crossings);
        std::sort(crossings.begin(), crossings.end());
        // Needs the sorted order. With a limit of 1e-7, crossings at 5 and 5.00000005 become one,
        // so no sliver is left between them.
        crossings.erase(std::unique(crossings.begin(), crossings.end(),
                                    [](double p, double q) { return q - p < kSameCrossing; }),
                        crossings.end());
        // Each crossing ends one segment and starts the next.
        for (double c : crossings) {
            // A crossing on or beyond an end would make an empty or reversed piece.
            if (c <= segments.front() || c >= segments.back())
                continue;
            // The position goes in twice, just before the last entry, which keeps the pairs whole:
            // 0, 10 with crossings at 3 and 7 becomes 0, 3, 3, 7, 7, 10, which reads as 0 to 3, 3
            // to 7 and 7 to 10. It relies on the crossings coming in rising order.
            segments.insert(segments.end() - 1, {c, c});
        }
    }
}

bool CDV_VrimObjectStencilBox::AddLine(uint64_t direction, int kind, double x, double y)
{
    const bool horizontal = direction == kVrimStencilLineHorizontal;
    const double across = horizontal ? y : x;
    // Only the coordinate across the line is tested, and the edges themselves are allowed. The
    // test comes before the allocation, so a refusal leaves nothing behind.
    if (across < (horizontal ? m_rcBounds.minY : m_rcBounds.minX) || across > (horizontal ? m_rcBounds.maxY : m_rcBounds.maxX))
        return false;
    // The mask keeps the kind out of the direction bits: 5 is stored as 1.
    auto* line = new StencilBoxLine(static_cast<uint64_t>(kind & 0x3) | direction, x, y);
    // Without a path object the line is added unsplit by this call; RebuildStencilBoxLines can
    // work out its pieces later.
    if (m_pPathObject)
        RebuildLine(line, m_pPathObject, m_rcBounds);
    AppendStencilBoxLine(horizontal ? m_HorizontalLines : m_VerticalLines, line);
    return true;
}

bool CDV_VrimObjectStencilBox::AddHorizontalLine(int kind, double x, double y)
{
    return AddLine(kVrimStencilLineHorizontal, kind, x, y);
}

bool CDV_VrimObjectStencilBox::AddVerticalLine(int kind, double x, double y)
{
    return AddLine(kVrimStencilLineVertical, kind, x, y);
}

StencilBoxLine* CDV_VrimObjectStencilBox::FindLineAt(double x, double y) const
{
    // Where a horizontal and a vertical line cross, the horizontal one is found.
    if (StencilBoxLine* line = FindStencilBoxLineAt(m_HorizontalLines, x, y))
        return line;
    return FindStencilBoxLineAt(m_VerticalLines, x, y);
}

// ---------------------------------------------------------------------------------------------
// Weeding box

CDV_VrimObjectWeedBox::CDV_VrimObjectWeedBox()
{
    // The box carries the kind of an ordinary shape, so m_nKind alone does not tell it apart from
    // one.
    m_nKind = kVrimKindShape;
    SetRare(&CDV_VrimObjectRareFields::m_dEmFactorX, 1.0);
    SetRare(&CDV_VrimObjectRareFields::m_dEmFactorY, 1.0);
    ResetUnitFactor();
}

CDV_VrimObjectWeedBox::~CDV_VrimObjectWeedBox()
{
    m_VerticalLines.Clear();
    m_HorizontalLines.Clear();
}

CDV_VrimObject* CDV_VrimObjectWeedBox::NewInstance()
{
    return new CDV_VrimObjectWeedBox();
}

int CDV_VrimObjectWeedBox::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                                const CDV_Color* strokeColor)
{
    // Bit 1 is cleared, bits 0 and 4 are set and the rest pass through: 0x22 becomes 0x31.
    CDV_VrimObject::Draw(ctx, (flags & ~uint32_t(0x13)) | 0x11u, fillColor, strokeColor);
    if (!ctx)
        return 1;
    const double R = g_dUnitsPerInch;
    // Save and Restore keep the colour and width set here from reaching whatever is drawn next.
    ctx->Save();
    ctx->SetColor(0xFF0000FFu);
    ctx->SetLineWidth(8.0);
    for (const CDV_VrimWeedLineList* list : {&m_VerticalLines, &m_HorizontalLines}) {
        for (const CDV_VrimWeedLine* line : list->GetLines()) {
            const bool horizontal = IsHorizontal(line);
            const double across = horizontal ? line->m_dAnchorY * R : line->m_dAnchorX * R;
            // Takes the positions in pairs; the bound i + 1 leaves out a last position without a
            // partner.
            for (size_t i = 0; i + 1 < line->m_vPieces.size(); i += 2) {
                const double s = line->m_vPieces[i], e = line->m_vPieces[i + 1];
                if (horizontal) {
                    ctx->MoveTo(s, across);
                    ctx->LineTo(e, across);
                } else {
                    ctx->MoveTo(across, s);
                    ctx->LineTo(across, e);
                }
            }
            // One stroke draws all the pieces gathered for this line.
            ctx->Stroke(0);
        }
    }
    ctx->Restore();
    return 1;
}

void CDV_VrimObjectWeedBox::SetRectanglePath()
{
    // The edges are kept in document units and scaled here. The bounds come from the new path, so
    // they have to be worked out after it is in place.
    const double R = g_dUnitsPerInch;
    ClearPaths();
    m_pathList.AddRectangle(CDV_Box2d{m_dLeft * R, m_dTop * R, m_dRight * R, m_dBottom * R});
    RecomputeBoundsFromPaths();
}

bool CDV_VrimObjectWeedBox::SetObjects(const std::vector<CDV_VrimObject*>* objects, double marginX, double marginY)
{
    // The vector is kept by pointer, not copied: it must outlive its use here, because
    // ComputePieces reads it again for every line. The pointer is replaced even when the call then
    // fails.
    m_pObjects = objects;
    if (!objects || objects->empty())
        return false;
    CDV_Box2d bounds;
    GetObjectsBounds(*objects, bounds);
    // Bounds of four zeros count as no extent at all, and the old edges stay.
    if (bounds.minX == 0.0 && bounds.minY == 0.0 && bounds.maxX == 0.0 && bounds.maxY == 0.0)
        return false;
    // The margins widen the box on both sides: objects from 1 to 3 with a margin of 0.25 give 0.75
    // to 3.25. Existing lines keep their old pieces until Recompute or another call works them
    // out.
    m_dLeft = bounds.minX - marginX;
    m_dTop = bounds.minY - marginY;
    m_dRight = bounds.maxX + marginX;
    m_dBottom = bounds.maxY + marginY;
    SetRectanglePath();
    SetFillType(0);
    return true;
}

bool CDV_VrimObjectWeedBox::Recompute(double marginX, double marginY)
{
    // Passes the stored vector back in, so changes the caller made to it are picked up. On failure
    // the pieces are not touched.
    if (!SetObjects(m_pObjects, marginX, marginY))
        return false;
    RecomputeAllPieces();
    return true;
}

void CDV_VrimObjectWeedBox::SetShowBorder(bool show)
{
    // Hiding the border clears the path but keeps the edges and the lines, so showing it again
    // needs no new call to SetObjects.
    m_nShowBorder = show ? 1 : 0;
    ClearPaths();
    if (show) {
        SetRectanglePath();
        RecomputeAllPieces();
    }
}

void CDV_VrimObjectWeedBox::RecomputeAllPieces()
{
    for (CDV_VrimWeedLine* line : m_HorizontalLines.GetLines())
        ComputePieces(line);
    for (CDV_VrimWeedLine* line : m_VerticalLines.GetLines())
        ComputePieces(line);
}

bool CDV_VrimObjectWeedBox::AddLine(uint64_t direction, int rule, double x, double y)
{
    const bool horizontal = direction == kVrimWeedHorizontal;
    const double across = horizontal ? y : x;
    // Tests against the edges from SetObjects, both included; a line outside them is refused
    // before anything is allocated.
    if (across < (horizontal ? m_dTop : m_dLeft) || across > (horizontal ? m_dBottom : m_dRight))
        return false;
    // The rule takes the low eight bits and the direction is added to it, so a larger rule value
    // cannot change the direction.
    auto* line = new CDV_VrimWeedLine(static_cast<uint64_t>(rule & 0xFF) | direction, x, y);
    ComputePieces(line);
    (horizontal ? m_HorizontalLines : m_VerticalLines).Add(line);
    return true;
}

bool CDV_VrimObjectWeedBox::AddHorizontalLine(int rule, double x, double y)
{
    return AddLine(kVrimWeedHorizontal, rule, x, y);
}

bool CDV_VrimObjectWeedBox::AddVerticalLine(int rule, double x, double y)
{
    return AddLine(kVrimWeedVertical, rule, x, y);
}

// The tolerance is in path units and must be above 0, since the comparison is strict. Horizontal
// lines are searched first, and the first match is returned, not the nearest.
CDV_VrimWeedLine* CDV_VrimObjectWeedBox::FindLine(double x, double y, double tolerance) const
{
    const double R = g_dUnitsPerInch;
    for (CDV_VrimWeedLine* line : m_HorizontalLines.GetLines())
        if (std::fabs(y - line->m_dAnchorY) * R < tolerance)
            return line;
    for (CDV_VrimWeedLine* line : m_VerticalLines.GetLines())
        if (std::fabs(x - line->m_dAnchorX) * R < tolerance)
            return line;
    return nullptr;
}

void CDV_VrimObjectWeedBox::RemoveLine(CDV_VrimWeedLine* line)
{
    if (!line)
        return;
    // The direction flag says which list owns the line. Remove deletes it, so the caller's pointer
    // must not be used afterwards.
    if (IsHorizontal(line))
        m_HorizontalLines.Remove(line);
    else
        m_VerticalLines.Remove(line);
}

void CDV_VrimObjectWeedBox::ClearLines()
{
    m_HorizontalLines.Clear();
    m_VerticalLines.Clear();
}

// Gathers the line's ends and the objects' crossings as plain positions, sorts them, and lets
// their order decide what is a piece: first to second, third to fourth and so on. The rule chooses
// which positions go in. The result replaces the old pieces, so it must run again when the edges,
// the objects or the anchor change.
void CDV_VrimObjectWeedBox::ComputePieces(CDV_VrimWeedLine* line) const
{
    const double R = g_dUnitsPerInch;
    std::vector<double>& pieces = line->m_vPieces;
    pieces.clear();
    const bool horizontal = IsHorizontal(line);
    const int rule = line->Rule();
    const CDV_Point a = horizontal ? CDV_Point(m_dLeft * R, line->m_dAnchorY * R) : CDV_Point(line->m_dAnchorX * R, m_dTop * R);
    const CDV_Point b = horizontal ? CDV_Point(m_dRight * R, line->m_dAnchorY * R) : CDV_Point(line->m_dAnchorX * R, m_dBottom * R);
    // Leaving out the ends swaps pieces and gaps. On a line from 0 to 10 with an object between 3
    // and 7, the ends give 0, 3, 7, 10, so 0 to 3 and 7 to 10 are kept; without them 3, 7 keeps
    // the part inside the object.
    if (rule != kVrimWeedRuleInvert) {
        pieces.push_back(horizontal ? a.x : a.y);
        pieces.push_back(horizontal ? b.x : b.y);
    }
    if (m_pObjects) {
        std::vector<CDV_VrimObject*> leaves;
        for (CDV_VrimObject* object : *m_pObjects)
            LeavesOf(object, leaves);
        std::vector<double> crossings;
        for (CDV_VrimObject* leaf : leaves) {
            // Cleared for each leaf, because the count and the outermost crossings below are taken
            // per object.
            crossings.clear();
            CrossingsOfObject(leaf, a, b, horizontal, crossings);
            std::sort(crossings.begin(), crossings.end());
            crossings.erase(std::unique(crossings.begin(), crossings.end(),
                                        [](double p, double q) { return q - p < kSameCrossing; }),
                            crossings.end());
            if (crossings.size() < 2)
                continue;  // a touch is no break
            // The normal rule uses the outermost crossings, so crossings at 2, 4, 6 and 8 break
            // the line once, from 2 to 8. The other rules take all four, and the stretch from 4 to
            // 6 counts as outside the object.
            if (rule == kVrimWeedRuleNormal) {
                pieces.push_back(crossings.front());
                pieces.push_back(crossings.back());
            } else {
                pieces.insert(pieces.end(), crossings.begin(), crossings.end());
            }
        }
    }
    // The leaves add their positions in object order, but the pairs are read by index, so the
    // whole list has to be sorted.
    std::sort(pieces.begin(), pieces.end());
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    // Cuts the line down to the stretch around its anchor, between the nearest positions on either
    // side: with 0, 3, 7, 10 and the anchor at 1, it keeps 0 to 3.
    if (rule == kVrimWeedRuleShort && !pieces.empty()) {
        const double h = R * (horizontal ? line->m_dAnchorX : line->m_dAnchorY);
        // Since the first position lies below the anchor, the one found above it cannot be the
        // first, and above - 1 is valid. An anchor outside the positions leaves the pieces as they
        // are.
        if (pieces.front() < h) {
            auto above = std::find_if(pieces.begin(), pieces.end(), [h](double p) { return p > h; });
            if (above != pieces.end()) {
                // Copied out first, because assign replaces the elements the iterator points into.
                const double start = *(above - 1), end = *above;
                pieces.assign({start, end});
            }
        }
    }
}

void CDV_VrimObjectWeedBox::AddLinePieces(const CDV_VrimWeedLine* line, CDV_VrimObject* shape)
{
    if (!line || !shape)
        return;
    const double R = g_dUnitsPerInch;
    const bool horizontal = IsHorizontal(line);
    const double across = horizontal ? line->m_dAnchorY * R : line->m_dAnchorX * R;
    for (size_t i = 0; i + 1 < line->m_vPieces.size(); i += 2) {
        const double s = line->m_vPieces[i], e = line->m_vPieces[i + 1];
        if (horizontal) {
            // Each piece begins with its own MoveTo, so the gaps between pieces are not joined up.
            shape->m_pathList.MoveTo(0, s, across);
            shape->m_pathList.LineTo(e, across);
        } else {
            shape->m_pathList.MoveTo(0, across, s);
            shape->m_pathList.LineTo(across, e);
        }
    }
}

// Builds a new shape that the caller owns, from the edges and the pieces as they stand; it
// recomputes neither, so they must be up to date.
CDV_VrimObjectShape* CDV_VrimObjectWeedBox::ToCutShape()
{
    auto* shape = new CDV_VrimObjectShape();
    shape->SetName(m_strName.GetBuffer());
    const double R = g_dUnitsPerInch;
    if (m_nShowBorder)
        shape->m_pathList.AddRectangle(CDV_Box2d{m_dLeft * R, m_dTop * R, m_dRight * R, m_dBottom * R});
    shape->SetFillType(0);
    shape->SetStrokeType(1);
    CDV_Color red;
    red.SetFromRgbValue(0x0000FF);
    shape->SetStrokeColor(red);
    shape->SetStrokeWidth(2.0);
    for (const CDV_VrimWeedLine* line : m_VerticalLines.GetLines())
        AddLinePieces(line, shape);
    for (const CDV_VrimWeedLine* line : m_HorizontalLines.GetLines())
        AddLinePieces(line, shape);
    shape->m_pathList.EndSubpath(0);
    // With the border hidden and no pieces there is nothing to cut, and callers have to expect
    // null.
    if (shape->m_pathList.GetSubpathCount() == 0) {
        delete shape;
        return nullptr;
    }
    shape->RecomputeBoundsFromPaths();
    return shape;
}

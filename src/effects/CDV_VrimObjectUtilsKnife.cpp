/*
 * Splits outlines along a straight stroke and replaces each cut object with a folder of up to two
 * shapes. Cut first builds a polygon for either side of the stroke, then CutObject descends
 * through containers and text to the objects with paths. There MarkCutPoints inserts typed points
 * where the stroke crosses, and SplitAtCutPoints breaks the outline at those points and adds the
 * pieces to m_pFirstSide and m_pSecondSide. These two shapes are shared by all subpaths of one
 * object and must be discarded or handed over before the next one. The regions have to exist
 * before any real cut, because they decide the sides.
 */
#include "effects/CDV_VrimObjectUtilsKnife.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr double kRegionMargin = 100.0;  // document units around the inputs
// Applies to curve parameters from 0 to 1: crossings this close to a curve's ends are dropped, and
// neighbours this close to each other count as one.
constexpr double kParamEpsilon = 1e-9;
// A tolerance in document units, applied to x and y separately.
constexpr double kSameSpot = 1e-9;
constexpr int kSideAttributes = 275;
constexpr int kFolderAttributes = 272;

// One segment of a subpath: a line or a cubic up to `end`, which may be a cut point.
struct Segment
{
    bool curve = false;
    // The control points have a meaning only when `curve` is set; the segment's start is not
    // stored, it is the previous segment's end.
    CDV_Point c1, c2, end;
    bool cut = false;
};

CDV_Point PointOf(const CDV_VrimPathPoint* p)
{
    return CDV_Point(p->m_dX, p->m_dY);
}

bool SameSpot(const CDV_Point& a, const CDV_Point& b)
{
    return std::fabs(a.x - b.x) <= kSameSpot && std::fabs(a.y - b.y) <= kSameSpot;
}

// The first anchor and the segments of a subpath; a closed subpath's closing segment is made
// explicit. False without an anchor.
bool ReadSegments(const CDV_VrimSubpath* s, CDV_Point& first, bool& firstCut, std::vector<Segment>& out)
{
    const auto& pts = s->m_vecPoints;
    size_t i = 0;
    // Control points ahead of the first anchor have no start to curve from, so they are skipped.
    while (i < pts.size() && pts[i]->IsControlPoint())
        ++i;
    if (i >= pts.size())
        return false;
    first = PointOf(pts[i]);
    firstCut = pts[i]->m_nType == kVrimKnifeCutPoint;
    CDV_Point current = first;
    ++i;
    while (i < pts.size()) {
        Segment seg;
        if (pts[i]->IsControlPoint()) {
            // A cubic needs two control points in a row; a single one ends the reading, and the
            // segments found so far are kept.
            if (i + 1 >= pts.size() || !pts[i + 1]->IsControlPoint())
                break;
            seg.curve = true;
            seg.c1 = PointOf(pts[i]);
            seg.c2 = PointOf(pts[i + 1]);
            if (i + 2 < pts.size()) {
                seg.end = PointOf(pts[i + 2]);
                seg.cut = pts[i + 2]->m_nType == kVrimKnifeCutPoint;
                i += 3;
            } else {
                seg.end = first;  // trailing controls curve back to the start
                i += 2;
            }
        } else {
            seg.end = PointOf(pts[i]);
            seg.cut = pts[i]->m_nType == kVrimKnifeCutPoint;
            ++i;
        }
        current = seg.end;
        out.push_back(seg);
    }
    // If the last segment already returns to the start, no closing line is added, since it would
    // have zero length. This also keeps an outline that MarkCutPoints has written out from being
    // closed twice.
    if (s->m_bClosed && !SameSpot(current, first)) {
        Segment closing;
        closing.end = first;
        out.push_back(closing);
    }
    return true;
}

// Where on the stroke a point lies: 0 at its start, 1 at its end.
double StrokeParam(const CDV_Point& p, const CDV_Point& a, const CDV_Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // The value is not clamped: for a stroke from (0,0) to (10,0), the point (5,3) gives 50 / 100
    // = 0.5 and (12,0) gives 1.2. A stroke of zero length gives -1, which fails the caller's 0 to
    // 1 test.
    return len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : -1.0;
}

void AppendPoint(CDV_VrimSubpath* s, const CDV_Point& p, int64_t type)
{
    s->AppendPoint(new CDV_VrimPathPoint(p.x, p.y, type));
}

void AppendSegment(CDV_VrimSubpath* s, const Segment& seg)
{
    if (seg.curve) {
        AppendPoint(s, seg.c1, CDV_VrimPathPoint::kControl);
        AppendPoint(s, seg.c2, CDV_VrimPathPoint::kControl);
    }
    AppendPoint(s, seg.end, seg.cut ? kVrimKnifeCutPoint : CDV_VrimPathPoint::kAnchor);
}

// An open piece under construction.
struct Piece
{
    CDV_Point start;
    std::vector<Segment> segments;
};

CDV_VrimSubpath* BuildPiece(const Piece& piece)
{
    CDV_VrimSubpath* s = new CDV_VrimSubpath(0);
    s->MoveTo(piece.start.x, piece.start.y);
    // The cut flags are not carried over, so the finished pieces hold no knife cut points from the
    // segments.
    for (const Segment& seg : piece.segments) {
        if (seg.curve)
            s->CurveTo(seg.c1.x, seg.c1.y, seg.c2.x, seg.c2.y, seg.end.x, seg.end.y);
        else
            s->LineTo(seg.end.x, seg.end.y);
    }
    s->RecomputeBounds();
    return s;
}

std::string NameOf(const CDV_VrimObject* object)
{
    const char* name = object->m_strName.GetBuffer();
    return name ? name : "";
}

// The new object takes the old one's place in its parent; the old one is deleted.
bool TakePlace(CDV_VrimObject* oldObject, CDV_VrimObject* newObject)
{
    CDV_VrimObject* parent = oldObject->GetParent();
    // On failure neither object is deleted, and the caller still has to dispose of the new one.
    if (!parent || !parent->ReplaceChild(oldObject, newObject))
        return false;
    delete oldObject;
    return true;
}

}  // namespace

CDV_VrimSubpath* CDV_VrimObjectUtilsKnife::NewPolygon(const std::vector<CDV_Point>& points)
{
    CDV_VrimSubpath* s = new CDV_VrimSubpath(0);
    // Each corner is listed once; the edge back to the first comes from ClosePath.
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            s->MoveTo(points[i].x, points[i].y);
        else
            s->LineTo(points[i].x, points[i].y);
    }
    s->ClosePath();
    s->RecomputeBounds();
    return s;
}

bool CDV_VrimObjectUtilsKnife::IsContainer(const CDV_VrimObject* object)
{
    // The kind alone decides, so an empty group is still a container.
    switch (object->m_nKind) {
    case kVrimKindGroup:
    case kVrimKindFolder:
    case kVrimKindClippingGroup:
    case 23:
    case 24:
        return true;
    default:
        return false;
    }
}

CDV_VrimObject* CDV_VrimObjectUtilsKnife::GroupToFolder(CDV_VrimObject* group)
{
    if (!group || !group->GetParent())
        return nullptr;
    CDV_VrimObjectGroupFolder* folder = new CDV_VrimObjectGroupFolder();
    group->CopyAttributesTo(folder, kFolderAttributes);
    // The loop needs its own copy of the list, because RemoveChild takes entries out of the
    // group's. The copy also keeps the order for putting the children back.
    const std::vector<CDV_VrimObject*> moved = group->m_vecChildren;
    for (CDV_VrimObject* child : moved) {
        group->RemoveChild(child, false, nullptr);
        folder->AddChild(child);
    }
    if (TakePlace(group, folder))
        return folder;
    // The parent refused the folder, so the children return to the group in their old order before
    // the empty folder is deleted.
    for (CDV_VrimObject* child : moved) {
        folder->RemoveChild(child, false, nullptr);
        group->AddChild(child);
    }
    delete folder;
    return nullptr;
}

CDV_VrimObjectUtilsKnife::~CDV_VrimObjectUtilsKnife()
{
    // SplitAtCutPoints can be called on its own and then leaves side shapes behind.
    DiscardSides();
    delete m_pRegionFirst;
    delete m_pRegionSecond;
}

void CDV_VrimObjectUtilsKnife::DiscardSides()
{
    delete m_pFirstSide;
    delete m_pSecondSide;
    // The null pointers make a repeated call harmless and tell SplitAtCutPoints to create new
    // shapes.
    m_pFirstSide = nullptr;
    m_pSecondSide = nullptr;
}

void CDV_VrimObjectUtilsKnife::BuildRegions(const CDV_Point& start, const CDV_Point& end, CDV_Box2d b)
{
    delete m_pRegionFirst;
    delete m_pRegionSecond;
    // Legs never run past a stroke end that lies outside the bounds.
    b.minX = std::min({b.minX, start.x, end.x});
    b.maxX = std::max({b.maxX, start.x, end.x});
    b.minY = std::min({b.minY, start.y, end.y});
    b.maxY = std::max({b.maxY, start.y, end.y});
    // A horizontal stroke has no upper and lower end to tell apart, so it gets two rectangles that
    // span only its own width. With a stroke from (10,50) to (60,50) and bounds 0 to 100, the
    // second region covers x 10 to 60 and y 50 to 100.
    if (start.y == end.y) {
        const double x0 = std::min(start.x, end.x), x1 = std::max(start.x, end.x);
        m_pRegionSecond = NewPolygon({{x0, start.y}, {x1, start.y}, {x1, b.maxY}, {x0, b.maxY}});
        m_pRegionFirst = NewPolygon({{x0, b.minY}, {x1, b.minY}, {x1, start.y}, {x0, start.y}});
        return;
    }
    // U is the end with the smaller y. Ordering the ends this way makes the sides independent of
    // the direction in which the stroke was drawn.
    const CDV_Point U = start.y < end.y ? start : end;
    const CDV_Point L = start.y < end.y ? end : start;
    // Both regions share the stroke and the legs that extend it to the bounds. For U (60,20), L
    // (40,80) and bounds 0 to 100, the legs run straight from U to y 0 and from L to y 100, and
    // the second region is the part with the larger x.
    if (U.x >= L.x) {
        m_pRegionSecond = NewPolygon({U, {U.x, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {L.x, b.maxY}, L});
        m_pRegionFirst = NewPolygon({U, {U.x, b.minY}, {b.minX, b.minY}, {b.minX, b.maxY}, {L.x, b.maxY}, L});
    } else {
        // Here the leg from U runs sideways to minX instead. For U (40,20) and L (60,80) the first
        // region is (40,20), (0,20), (0,100), (60,100), (60,80), and the second takes the rest of
        // the bounds.
        m_pRegionSecond = NewPolygon(
            {U, {b.minX, U.y}, {b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {L.x, b.maxY}, L});
        m_pRegionFirst = NewPolygon({U, {b.minX, U.y}, {b.minX, b.maxY}, {L.x, b.maxY}, L});
    }
}

bool CDV_VrimObjectUtilsKnife::InSecondRegion(double x, double y) const
{
    // Only the second region is asked, so a point outside both regions counts as first side, as
    // does every point before the regions are built.
    return m_pRegionSecond && m_pRegionSecond->PointInPolygon(x, y);
}

int64_t CDV_VrimObjectUtilsKnife::Cut(const CDV_Point& start, const CDV_Point& end)
{
    const double scale = GetUnitsPerInch();
    CDV_Box2d bounds{0, 0, 0, 0};
    GetUnionBounds(m_Inputs, bounds);
    bounds.minX -= kRegionMargin;
    bounds.minY -= kRegionMargin;
    bounds.maxX += kRegionMargin;
    bounds.maxY += kRegionMargin;
    // The regions are in document units, while CutObject below receives the stroke in inches and
    // scales it itself; passing it scaled ends would apply the factor twice.
    BuildRegions(CDV_Point(start.x * scale, start.y * scale), CDV_Point(end.x * scale, end.y * scale), bounds);
    m_nTotalCuts = 0;
    // The containers' rectangles are gathered once after the cut, not after every piece that
    // takes an object's place: a page of thousands of objects would otherwise be unioned again
    // for each one.
    CDV_VrimParentBoundsBatch batch;
    const std::vector<CDV_VrimObject*> inputs = m_Inputs;
    for (CDV_VrimObject* input : inputs)
        m_nTotalCuts += CutObject(input, start, end, false);
    return m_nTotalCuts;
}

int64_t CDV_VrimObjectUtilsKnife::CutObject(CDV_VrimObject* object, const CDV_Point& start, const CDV_Point& end,
                                            bool test)
{
    // A hidden or locked container returns here too, which shields everything below it.
    if (!object || !object->IsVisible() || object->IsLocked())
        return 0;
    if (IsContainer(object)) {
        int64_t sum = 0;
        // Cutting a child swaps it for a folder in this very list, so the loop runs over a copy.
        const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
        for (CDV_VrimObject* child : children) {
            sum += CutObject(child, start, end, test);
            if (test && sum > 0)
                return 1;
        }
        // GroupToFolder deletes the group when it succeeds, so `object` must not be used after
        // this call.
        if (!test && sum > 0 && object->m_nKind == kVrimKindGroup)
            GroupToFolder(object);
        return sum;
    }
    if (object->IsText()) {
        bool touched = false;
        // The glyphs are only tested first, so text that the stroke misses is not converted to
        // paths.
        for (CDV_VrimObject* glyph : object->m_vecChildren)
            if (CutObject(glyph, start, end, true) > 0) {
                touched = true;
                break;
            }
        if (!touched || test)
            return touched ? 1 : 0;
        CDV_VrimObjectUtilsPath convert;
        CDV_VrimObject* folder = convert.ConvertTextGlyphs(object, 0x1);
        if (!folder)
            return 0;
        if (!TakePlace(object, folder)) {
            delete folder;
            return 0;
        }
        // The text object is gone by now; from here on only the folder that took its place may be
        // used.
        int64_t sum = 0;
        const std::vector<CDV_VrimObject*> shapes = folder->m_vecChildren;
        for (CDV_VrimObject* shape : shapes)
            sum += CutObject(shape, start, end, false);
        return sum;
    }

    CDV_VrimPathList* list = object->GetPathList(4);
    if (!list)
        return 0;
    const double scale = GetUnitsPerInch();
    const CDV_Point a(start.x * scale, start.y * scale);
    const CDV_Point b(end.x * scale, end.y * scale);
    // Shapes left from another object would otherwise receive this object's pieces as well.
    DiscardSides();
    m_nObjectCuts = 0;
    for (const CDV_VrimSubpath* subpath : list->m_vecSubpaths) {
        CDV_VrimSubpath* marked = MarkCutPoints(subpath, a, b);
        // Uncut subpaths go through here too, because a hole that the stroke misses must still
        // move to one of the sides.
        const bool cut = SplitAtCutPoints(marked);
        delete marked;
        if (cut) {
            if (test) {
                // Even a test run has filled the side shapes, and they must not outlive it.
                DiscardSides();
                return 1;
            }
            ++m_nObjectCuts;
        }
    }
    // An object without a parent has no place for the folder, so its cuts are dropped and count as
    // 0.
    if (m_nObjectCuts == 0 || test || !object->GetParent()) {
        DiscardSides();
        return 0;
    }
    const std::string name = NameOf(object);
    CDV_VrimObjectGroupFolder* folder = new CDV_VrimObjectGroupFolder();
    folder->SetName(name.c_str());
    CDV_VrimObjectShape* sides[2] = {m_pFirstSide, m_pSecondSide};
    // Ownership moves to the local array; otherwise the next DiscardSides would delete shapes that
    // the folder now holds.
    m_pFirstSide = m_pSecondSide = nullptr;
    for (CDV_VrimObjectShape* side : sides) {
        // A side that received no piece is deleted, so the folder may end up with a single shape.
        if (!side || side->GetOwnPathList().GetSubpathCount() == 0) {
            delete side;
            continue;
        }
        object->CopyAttributesTo(side, kSideAttributes);
        side->SetName(name.c_str());
        side->RecomputeBoundsFromPaths();
        folder->AddChild(side);
    }
    if (!TakePlace(object, folder)) {
        delete folder;
        return 0;
    }
    // This counts subpaths, not crossings: one ring crossed at two points adds 1.
    return m_nObjectCuts;
}

CDV_VrimSubpath* CDV_VrimObjectUtilsKnife::MarkCutPoints(const CDV_VrimSubpath* subpath, const CDV_Point& a,
                                                         const CDV_Point& b)
{
    CDV_VrimSubpath* marked = new CDV_VrimSubpath(0);
    CDV_Point first;
    bool firstCut = false;
    std::vector<Segment> segments;
    // Without an anchor the result is an empty subpath that keeps only the closed flag.
    if (!subpath || !ReadSegments(subpath, first, firstCut, segments)) {
        if (subpath)
            marked->m_bClosed = subpath->m_bClosed;
        return marked;
    }
    AppendPoint(marked, first, CDV_VrimPathPoint::kAnchor);
    CDV_Point current = first;
    for (Segment seg : segments) {
        if (!seg.curve) {
            CDV_Point crossing;
            // A crossing at the segment's start is ignored, because the segment before it marks
            // that spot as its own end. One at the end flags the existing anchor instead of adding
            // a second point there. Example: the line (0,0) to (10,0) with a stroke along x = 4
            // becomes (0,0), a cut point at (4,0), and (10,0).
            if (IntersectSegmentsOfPoints(current, seg.end, a, b, crossing, false) == 1 &&
                !SameSpot(crossing, current)) {
                if (SameSpot(crossing, seg.end)) {
                    seg.cut = true;
                } else {
                    AppendPoint(marked, crossing, kVrimKnifeCutPoint);
                }
            }
            AppendSegment(marked, seg);
            current = seg.end;
            continue;
        }
        CDV_VrimBezier curve;
        curve.SetPoints(current, seg.c1, seg.c2, seg.end);
        std::vector<CDV_Point> points;
        std::vector<double> params;
        curve.IntersectLine(a, b, points, params);
        std::vector<double> ts;
        for (size_t k = 0; k < params.size() && k < points.size(); ++k) {
            const double s = StrokeParam(points[k], a, b);
            // The curve's own ends are left out here, as the end anchor gets its own check further
            // down. The test on s drops crossings beyond the ends of the stroke.
            if (params[k] > kParamEpsilon && params[k] < 1.0 - kParamEpsilon && s >= 0.0 && s <= 1.0)
                ts.push_back(params[k]);
        }
        // The splitting below needs ascending parameters, and std::unique removes only
        // neighbouring duplicates.
        std::sort(ts.begin(), ts.end());
        ts.erase(std::unique(ts.begin(), ts.end(), [](double x, double y) { return y - x < kParamEpsilon; }),
                 ts.end());
        // A straight line meets a cubic in at most three separate points.
        if (ts.size() > 3)
            ts.resize(3);
        CDV_VrimBezier rest = curve;
        double done = 0.0;
        for (double t : ts) {
            CDV_VrimBezier left, right;
            // `rest` covers only the part from `done` to 1, so t has to be rescaled to it. With
            // cuts at 0.25 and 0.5 the first split is at 0.25 and the second at (0.5 - 0.25) /
            // 0.75 = 1/3.
            rest.SplitAt(left, right, (t - done) / (1.0 - done));
            Segment piece;
            piece.curve = true;
            piece.c1 = left.p1;
            piece.c2 = left.p2;
            piece.end = left.p3;
            piece.cut = true;
            AppendSegment(marked, piece);
            rest = right;
            done = t;
        }
        // The remainder keeps the original end point, so splitting adds no rounding error to the
        // anchor; without any cut its control points are unchanged as well.
        Segment last = seg;
        last.c1 = rest.p1;
        last.c2 = rest.p2;
        // A curve that ends on the stroke is cut at its end anchor.
        CDV_Point nearest;
        double squared = 0.0;
        if (NearestPointOnSegment(seg.end, a, b, nearest, squared) && squared <= kSameSpot * kSameSpot)
            last.cut = true;
        AppendSegment(marked, last);
        current = seg.end;
    }
    // Only the flag is copied, because ReadSegments has already supplied the closing segment.
    marked->m_bClosed = subpath->m_bClosed;
    marked->RecomputeBounds();
    return marked;
}

bool CDV_VrimObjectUtilsKnife::SplitAtCutPoints(const CDV_VrimSubpath* marked)
{
    // The shapes are created on first use and then collect the pieces of every following subpath.
    if (!m_pFirstSide)
        m_pFirstSide = CDV_VrimObjectShape::Create();
    if (!m_pSecondSide)
        m_pSecondSide = CDV_VrimObjectShape::Create();
    CDV_Point first;
    bool firstCut = false;
    std::vector<Segment> segments;
    if (!marked || !ReadSegments(marked, first, firstCut, segments))
        return false;
    // The segment count serves as the value for "no cut found".
    size_t firstCutIndex = segments.size();
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i].cut) {
            firstCutIndex = i;
            break;
        }
    if (firstCutIndex == segments.size()) {
        // Uncut: the whole outline goes to the side its first point lies on.
        CDV_VrimSubpath* copy = marked->Clone(0);
        for (CDV_VrimPathPoint* p : copy->m_vecPoints)
            if (p->m_nType == kVrimKnifeCutPoint)
                p->m_nType = CDV_VrimPathPoint::kAnchor;
        copy->RecomputeBounds();
        (InSecondRegion(first.x, first.y) ? m_pSecondSide : m_pFirstSide)->GetOwnPathList().AddSubpath(copy);
        return false;
    }
    auto emit = [this](const Piece& piece, bool second) {
        // An open path whose last segment ends in a cut leaves an empty piece behind it.
        if (piece.segments.empty())
            return;
        (second ? m_pSecondSide : m_pFirstSide)->GetOwnPathList().AddSubpath(BuildPiece(piece));
    };
    // The side of the first piece: where the segment after the first cut runs.
    const size_t nextIndex = (firstCutIndex + 1) % segments.size();
    // Both ends of the next segment may lie on the stroke, where the side is undecided, so its
    // middle is tested. From (4,0) to (10,0) that is (7,0). The index wraps around because, on a
    // closed outline, the segment after the last one is the first.
    const CDV_Point from = segments[firstCutIndex].end;
    const Segment& next = segments[nextIndex];
    CDV_Point probe;
    if (next.curve) {
        CDV_VrimBezier curve;
        curve.SetPoints(from, next.c1, next.c2, next.end);
        curve.PointAt(probe, false, 0.5);
    } else {
        probe = CDV_Point((from.x + next.end.x) / 2, (from.y + next.end.y) / 2);
    }
    bool second = InSecondRegion(probe.x, probe.y);
    Piece piece;
    piece.start = from;
    for (size_t i = firstCutIndex + 1; i < segments.size(); ++i) {
        piece.segments.push_back(segments[i]);
        if (segments[i].cut) {
            emit(piece, second);
            piece = Piece();
            piece.start = segments[i].end;
            // The side is probed only once; after that it alternates at each cut.
            second = !second;
        }
    }
    if (marked->m_bClosed) {
        // The last piece of a closed outline runs on through its start to the first cut. A square
        // from (0,0) to (10,10) cut along x = 4 gives (4,0), (10,0), (10,10), (4,10) and (4,10),
        // (0,10), (0,0), (4,0). With a single cut the one piece goes all the way round.
        for (size_t i = 0; i <= firstCutIndex; ++i)
            piece.segments.push_back(segments[i]);
        emit(piece, second);
    } else {
        emit(piece, second);
        // The part before the first cut was skipped by the loop, so it becomes a piece of its own,
        // placed by the side of the path's start point.
        Piece head;
        head.start = first;
        for (size_t i = 0; i <= firstCutIndex; ++i)
            head.segments.push_back(segments[i]);
        emit(head, InSecondRegion(first.x, first.y));
    }
    return true;
}

// Joining open path segments whose ends touch.
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimSelectionNodes.h"
#include "document/CDV_VrimParentBoundsBatch.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// How two segments meet, tested in this order.
enum JoinCase : int
{
    kJoinNone = 0,
    kJoinLastToFirst = 1,   // A's last point meets B's first
    kJoinFirstToLast = 2,   // A's first meets B's last
    kJoinLastToLast = 3,    // A's last meets B's last
    kJoinFirstToFirst = 4,  // A's first meets B's first
};

bool EndsMeet(const CDV_VrimPathPoint* p, const CDV_VrimPathPoint* q)
{
    return p && q && std::fabs(p->m_dX - q->m_dX) < kVrimSegmentJoinTolerance &&
           std::fabs(p->m_dY - q->m_dY) < kVrimSegmentJoinTolerance;
}

bool IsOpenSegment(const CDV_VrimSubpath* s)
{
    return s && !s->m_bClosed && s->GetPointCount() >= 2;
}

int FindJoinCase(const CDV_VrimSubpath* a, const CDV_VrimSubpath* b)
{
    const CDV_VrimPathPoint *af = a->GetFirstPoint(), *al = a->GetLastPoint();
    const CDV_VrimPathPoint *bf = b->GetFirstPoint(), *bl = b->GetLastPoint();
    if (EndsMeet(al, bf))
        return kJoinLastToFirst;
    if (EndsMeet(af, bl))
        return kJoinFirstToLast;
    if (EndsMeet(al, bl))
        return kJoinLastToLast;
    if (EndsMeet(af, bf))
        return kJoinFirstToFirst;
    return kJoinNone;
}

CDV_VrimPathPoint* CopyOf(const CDV_VrimPathPoint* p)
{
    CDV_VrimPathPoint* copy = new CDV_VrimPathPoint();
    copy->InitFrom(*p);
    return copy;
}

// Moves copies of B's points onto A; the copy that would repeat the meeting end is left out.
void ApplyJoin(CDV_VrimSubpath* a, const CDV_VrimSubpath* b, int joinCase)
{
    const std::vector<CDV_VrimPathPoint*>& bp = b->m_vecPoints;
    const int n = static_cast<int>(bp.size());
    switch (joinCase) {
    case kJoinLastToFirst:
        for (int i = 1; i < n; ++i)
            a->AppendPoint(CopyOf(bp[i]));
        break;
    case kJoinFirstToLast:
        for (int i = 0; i < n - 1; ++i)
            a->InsertPointBefore(i, CopyOf(bp[i]));
        break;
    case kJoinLastToLast: {
        const bool closes = EndsMeet(a->GetFirstPoint(), b->GetFirstPoint());
        for (int i = n - 2; i >= 0; --i)
            a->AppendPoint(CopyOf(bp[i]));
        if (closes)
            a->ClosePath();
        break;
    }
    case kJoinFirstToFirst:
        for (int i = n - 1, at = 0; i >= 1; --i, ++at)
            a->InsertPointBefore(at, CopyOf(bp[i]));
        break;
    default:
        break;
    }
    a->UpdateBounds();
}

struct JoinSegment
{
    CDV_VrimSubpath* subpath;
    CDV_VrimObject* owner;  // null once absorbed
};

std::vector<JoinSegment> CollectOpenSegments(const std::vector<CDV_VrimObject*>& objects)
{
    std::vector<JoinSegment> segments;
    for (CDV_VrimObject* object : objects) {
        if (!object)
            continue;
        for (CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
            if (IsOpenSegment(s))
                segments.push_back({s, object});
    }
    return segments;
}

void RefreshObjectBounds(CDV_VrimObject* object)
{
    object->RecomputeBoundsFromPaths();
    object->UpdateBounds();
}

// The ends of the segments of one pass on a grid whose cells are larger than the meeting
// distance, so that two ends that meet lie in the same or in neighbouring cells. A segment is
// listed in the cells of both its ends; absorbed segments stay listed and are skipped.
class SegmentEndGrid
{
public:
    explicit SegmentEndGrid(const std::vector<JoinSegment>& segments) : m_segments(segments)
    {
        m_cells.reserve(segments.size() * 2);
        m_listed.resize(segments.size());
        for (size_t i = 0; i < segments.size(); ++i)
            List(static_cast<int>(i));
    }

    // Lists the segment under its current ends (after its ends moved, its old cells are left).
    void Relist(int index)
    {
        for (uint64_t key : m_listed[static_cast<size_t>(index)]) {
            std::vector<int>& cell = m_cells[key];
            cell.erase(std::remove(cell.begin(), cell.end(), index), cell.end());
        }
        List(index);
    }

    // The lowest index above `after` (other than `self`) of a live segment that meets `a`, or -1.
    int NextPartner(const CDV_VrimSubpath* a, int self, int after) const
    {
        int best = -1;
        for (const CDV_VrimPathPoint* end : {a->GetFirstPoint(), a->GetLastPoint()}) {
            int64_t cx = 0, cy = 0;
            if (!end || !CellOf(end, cx, cy))
                continue;
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) {
                    const auto found = m_cells.find(Key(cx + dx, cy + dy));
                    if (found == m_cells.end())
                        continue;
                    for (int j : found->second) {
                        if (j <= after || j == self || (best >= 0 && j >= best))
                            continue;
                        const JoinSegment& b = m_segments[static_cast<size_t>(j)];
                        if (b.owner && FindJoinCase(a, b.subpath) != kJoinNone)
                            best = j;
                    }
                }
        }
        return best;
    }

private:
    // Cells one and a quarter times the meeting distance: ends closer than that distance never
    // lie more than one cell apart, rounding included. Far out the cells are clamped, which only
    // gathers more ends into the outermost cells.
    static bool CellOf(const CDV_VrimPathPoint* p, int64_t& cx, int64_t& cy)
    {
        if (!std::isfinite(p->m_dX) || !std::isfinite(p->m_dY))
            return false;
        const double size = kVrimSegmentJoinTolerance * 1.25;
        const double limit = 1.0e9;
        cx = static_cast<int64_t>(std::floor(std::clamp(p->m_dX / size, -limit, limit)));
        cy = static_cast<int64_t>(std::floor(std::clamp(p->m_dY / size, -limit, limit)));
        return true;
    }

    static uint64_t Key(int64_t cx, int64_t cy)
    {
        return (static_cast<uint64_t>(cx + (int64_t{1} << 31)) << 32) ^ static_cast<uint64_t>(cy + (int64_t{1} << 31));
    }

    void List(int index)
    {
        std::vector<uint64_t>& listed = m_listed[static_cast<size_t>(index)];
        listed.clear();
        const CDV_VrimSubpath* s = m_segments[static_cast<size_t>(index)].subpath;
        for (const CDV_VrimPathPoint* end : {s->GetFirstPoint(), s->GetLastPoint()}) {
            int64_t cx = 0, cy = 0;
            if (!end || !CellOf(end, cx, cy))
                continue;
            const uint64_t key = Key(cx, cy);
            if (std::find(listed.begin(), listed.end(), key) != listed.end())
                continue;
            listed.push_back(key);
            m_cells[key].push_back(index);
        }
    }

    const std::vector<JoinSegment>& m_segments;
    std::unordered_map<uint64_t, std::vector<int>> m_cells;
    std::vector<std::vector<uint64_t>> m_listed;
};

}  // namespace

// Each segment in turn takes the segments that meet its current ends, in list order: the first
// live segment after the last one taken whose end meets one of its ends, until none is left or
// the segment closes. The grid finds that next segment among the few ends nearby rather than by
// comparing with every segment.
int64_t CDV_VrimObjectUtilsPathSegmentJoin::JoinPass(std::vector<CDV_VrimObject*>& objects)
{
    if (objects.size() < 2)
        return 0;
    // The containers' rectangles are gathered once when the pass is done, not after each join.
    CDV_VrimParentBoundsBatch batch;
    std::vector<JoinSegment> segments = CollectOpenSegments(objects);
    SegmentEndGrid grid(segments);
    // Absorbed subpaths leave their objects after the pass, and objects left without subpaths
    // are deleted whole: taking each subpath out at once would gather the parent's rectangles
    // from all its children at every join.
    std::vector<JoinSegment> absorbed;
    std::unordered_map<CDV_VrimObject*, int64_t> remaining;
    std::vector<CDV_VrimObject*> emptied;
    std::unordered_set<CDV_VrimObject*> emptiedSet;
    int64_t joins = 0;

    for (size_t ai = 0; ai < segments.size(); ++ai) {
        if (!segments[ai].owner)
            continue;
        CDV_VrimSubpath* a = segments[ai].subpath;
        const int self = static_cast<int>(ai);
        bool grew = false;
        for (int after = -1; !a->m_bClosed;) {
            const int bi = grid.NextPartner(a, self, after);
            if (bi < 0)
                break;
            JoinSegment& b = segments[static_cast<size_t>(bi)];
            ApplyJoin(a, b.subpath, FindJoinCase(a, b.subpath));
            CDV_VrimObject* owner = b.owner;
            auto count = remaining.try_emplace(owner, owner->GetOwnPathList().GetSubpathCount()).first;
            if (--count->second == 0 && emptiedSet.insert(owner).second)
                emptied.push_back(owner);
            absorbed.push_back(b);
            b.owner = nullptr;
            b.subpath = nullptr;
            after = bi;
            grew = true;
            ++joins;
        }
        if (grew)
            grid.Relist(self);
    }

    for (const JoinSegment& gone : absorbed)
        if (!emptiedSet.count(gone.owner))
            gone.owner->GetOwnPathList().RemoveSubpath(gone.subpath);
    if (!emptied.empty()) {
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [&](CDV_VrimObject* o) { return emptiedSet.count(o) > 0; }),
                      objects.end());
        DeleteDocumentObjects(emptied);
    }
    // Every object's own rectangles, then each parent's once.
    std::vector<CDV_VrimObject*> refreshed;
    std::unordered_set<CDV_VrimObject*> parents;
    for (CDV_VrimObject* object : objects) {
        if (!object)
            continue;
        object->RecomputeBoundsFromPaths();
        object->RecomputeBoundsFromChildren();
        if (object->GetParent() && parents.insert(object->GetParent()).second)
            refreshed.push_back(object);
    }
    for (CDV_VrimObject* object : refreshed)
        object->UpdateParentBounds();
    return joins;
}

int CDV_VrimObjectUtilsPathSegmentJoin::JoinOpenSegments()
{
    std::vector<CDV_VrimObject*> objects;
    CollectLeafObjects(objects, 0);
    while (JoinPass(objects) > 0) {
    }
    for (CDV_VrimObject* object : objects) {
        const CDV_VrimPathList& list = object->GetOwnPathList();
        if (list.GetSubpathCount() == 1 && list.GetSubpath(0)->GetPointCount() <= 1)
            DeleteDocumentObject(object);
    }
    return 0;
}

CDV_VrimObject* CDV_VrimObjectUtilsPathSegmentJoin::JoinSelectedEnds(CDV_VrimNodeSelection& selection)
{
    if (selection.GetCount() != 2)
        return nullptr;
    const CDV_VrimNodeSelection::Entry first = selection.GetEntries()[0];
    const CDV_VrimNodeSelection::Entry second = selection.GetEntries()[1];
    CDV_VrimSubpath* r = first.subpath ? first.subpath : (first.anchor ? first.anchor->m_pSubpath : nullptr);
    CDV_VrimSubpath* s = second.subpath ? second.subpath : (second.anchor ? second.anchor->m_pSubpath : nullptr);
    if (!r || !s || r == s)
        return nullptr;

    const bool rFirst = first.anchor == r->GetFirstPoint();
    const bool rLast = !rFirst && first.anchor == r->GetLastPoint();
    const bool sFirst = second.anchor == s->GetFirstPoint();
    const bool sLast = !sFirst && second.anchor == s->GetLastPoint();
    const std::vector<CDV_VrimPathPoint*>& sp = s->m_vecPoints;
    const int n = static_cast<int>(sp.size());
    bool joined = true;
    if (rFirst && sFirst) {
        // R begins with S reversed.
        for (int i = 0; i < n; ++i)
            r->InsertPointBefore(0, sp[i]->Copy(true));
    } else if (rFirst && sLast) {
        // R begins with S in order.
        for (int i = n - 1; i >= 0; --i)
            r->InsertPointBefore(0, sp[i]->Copy(true));
    } else if (rLast && sFirst) {
        for (int i = 0; i < n; ++i)
            r->AppendPoint(sp[i]->Copy(true));
    } else if (rLast && sLast) {
        for (int i = n - 1; i >= 0; --i)
            r->AppendPoint(sp[i]->Copy(true));
    } else {
        joined = false;
    }

    // Cleared before S can go: the selection marks S's points.
    selection.Clear();
    if (!joined)
        return first.object;

    r->UpdateBounds();
    // S now lives in R: it leaves its object, so that the segment is not cut twice. An object
    // that held nothing else leaves the page and is deleted (after leaving the selection).
    CDV_VrimObject* owner = second.object;
    if (owner && owner->GetOwnPathList().IndexOfSubpath(s) >= 0) {
        owner->GetOwnPathList().RemoveSubpath(s);
        if (owner != first.object && owner->GetOwnPathList().GetSubpathCount() == 0 &&
            owner->GetChildCount() == 0)
            DeleteDocumentObject(owner);
        else
            RefreshObjectBounds(owner);
    }
    if (first.object)
        RefreshObjectBounds(first.object);
    return first.object;
}

CDV_VrimObject* CDV_VrimObjectUtilsPathSegmentJoin::JoinSegmentsOfTwo(CDV_VrimObject* a, CDV_VrimObject* b)
{
    if (!a || !b)
        return nullptr;
    std::vector<JoinSegment> segments = CollectOpenSegments({a, b});
    // The growing copy of each segment, made at its first join.
    std::vector<CDV_VrimSubpath*> copies(segments.size(), nullptr);
    std::vector<int> working(segments.size());
    for (size_t i = 0; i < segments.size(); ++i)
        working[i] = static_cast<int>(i);
    CDV_VrimObject* shape = nullptr;
    auto current = [&](size_t i) { return copies[i] ? copies[i] : segments[i].subpath; };

    for (size_t ai = 0; ai < segments.size(); ++ai) {
        if (!segments[ai].owner)
            continue;
        for (int& entry : working) {
            if (entry < 0 || entry == static_cast<int>(ai))
                continue;
            CDV_VrimSubpath* grown = current(ai);
            if (grown->m_bClosed)
                break;
            const size_t bi = static_cast<size_t>(entry);
            const int joinCase = FindJoinCase(grown, current(bi));
            if (joinCase == kJoinNone)
                continue;
            if (!shape)
                shape = CDV_VrimObjectShape::Create();
            if (!copies[ai]) {
                copies[ai] = segments[ai].subpath->CloneAtBase();
                shape->GetOwnPathList().AddSubpath(copies[ai]);
            }
            ApplyJoin(copies[ai], current(bi), joinCase);
            // An absorbed segment that had grown a copy of its own leaves that copy.
            if (copies[bi]) {
                shape->GetOwnPathList().RemoveSubpath(copies[bi]);
                copies[bi] = nullptr;
            }
            segments[bi].owner = nullptr;
            entry = -1;
        }
        working.erase(std::remove(working.begin(), working.end(), -1), working.end());
    }
    if (shape)
        shape->RecomputeBoundsFromPaths();
    return shape;
}

// Joining open path segments whose ends touch.
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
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
// A caller that recomputes every bounds once its joins are done passes `updateBounds` false: a
// chain grown one segment at a time would otherwise walk its whole length at every join.
void ApplyJoin(CDV_VrimSubpath* a, const CDV_VrimSubpath* b, int joinCase, bool updateBounds = true)
{
    const std::vector<CDV_VrimPathPoint*>& bp = b->m_vecPoints;
    const int n = static_cast<int>(bp.size());
    switch (joinCase) {
    case kJoinLastToFirst:
        for (int i = 1; i < n; ++i)
            a->AppendPoint(CopyOf(bp[i]));
        break;
    case kJoinFirstToLast: {
        // In one step: a chain grown at its start one point at a time moves its whole length
        // for every point.
        std::vector<CDV_VrimPathPoint*> copies;
        copies.reserve(static_cast<size_t>(std::max(0, n - 1)));
        for (int i = 0; i < n - 1; ++i)
            copies.push_back(CopyOf(bp[i]));
        a->InsertPointsAtStart(copies);
        break;
    }
    case kJoinLastToLast: {
        const bool closes = EndsMeet(a->GetFirstPoint(), b->GetFirstPoint());
        for (int i = n - 2; i >= 0; --i)
            a->AppendPoint(CopyOf(bp[i]));
        if (closes)
            a->ClosePath();
        break;
    }
    case kJoinFirstToFirst: {
        std::vector<CDV_VrimPathPoint*> copies;
        copies.reserve(static_cast<size_t>(std::max(0, n - 1)));
        for (int i = n - 1; i >= 1; --i)
            copies.push_back(CopyOf(bp[i]));
        a->InsertPointsAtStart(copies);
        break;
    }
    default:
        break;
    }
    if (updateBounds)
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

// The ends of the segments of one pass on a grid whose cells are larger than twice the meeting
// distance, so that the ends meeting a point lie in at most two cells along each axis. A segment
// is listed in the cells of both its ends; absorbed segments stay listed and are skipped. The
// cells live in one open-addressed table with their members chained through one entry array:
// a pass over a large drawing makes millions of lookups, and node-based maps spend them in
// cache misses.
class SegmentEndGrid
{
public:
    explicit SegmentEndGrid(const std::vector<JoinSegment>& segments) : m_segments(segments)
    {
        size_t slots = 16;
        while (slots < segments.size() * 4)
            slots <<= 1;
        m_slotKeys.assign(slots, kEmptyKey);
        m_slotHeads.assign(slots, -1);
        m_entries.reserve(segments.size() * 2);
        m_listed.resize(segments.size());
        // Each cell's chain runs in ascending segment order: listed from the last segment down,
        // every segment goes in front of the ones after it.
        for (size_t i = segments.size(); i-- > 0;)
            List(static_cast<int>(i));
    }

    // Lists the segment under its current ends (after its ends moved, its old cells are left).
    void Relist(int index)
    {
        Listed& listed = m_listed[static_cast<size_t>(index)];
        for (int k = 0; k < listed.count; ++k) {
            const size_t slot = FindSlot(listed.keys[k]);
            if (m_slotKeys[slot] != listed.keys[k])
                continue;
            for (int32_t* link = &m_slotHeads[slot]; *link >= 0; link = &m_entries[static_cast<size_t>(*link)].next)
                if (m_entries[static_cast<size_t>(*link)].segment == index) {
                    *link = m_entries[static_cast<size_t>(*link)].next;
                    break;
                }
        }
        List(index);
    }

    // The lowest index above `after` (other than `self`) of a live segment that meets `a`, or -1.
    // Absorbed segments met on the way leave their chains, and a chain is left as soon as its
    // entries pass the best found so far: many ends on one spot (a block inserted a thousand
    // times over itself) would otherwise be walked again for every segment.
    int NextPartner(const CDV_VrimSubpath* a, int self, int after)
    {
        int best = -1;
        for (const CDV_VrimPathPoint* end : {a->GetFirstPoint(), a->GetLastPoint()}) {
            int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (!end || !CellRange(end, x0, y0, x1, y1))
                continue;
            for (int64_t cx = x0; cx <= x1; ++cx)
                for (int64_t cy = y0; cy <= y1; ++cy) {
                    const uint64_t key = Key(cx, cy);
                    const size_t slot = FindSlot(key);
                    if (m_slotKeys[slot] != key)
                        continue;
                    for (int32_t* link = &m_slotHeads[slot]; *link >= 0;) {
                        Entry& entry = m_entries[static_cast<size_t>(*link)];
                        const int j = entry.segment;
                        const JoinSegment& b = m_segments[static_cast<size_t>(j)];
                        if (!b.owner) {
                            *link = entry.next;
                            continue;
                        }
                        if (best >= 0 && j >= best)
                            break;
                        if (j > after && j != self && FindJoinCase(a, b.subpath) != kJoinNone) {
                            best = j;
                            break;
                        }
                        link = &entry.next;
                    }
                }
        }
        return best;
    }

private:
    struct Listed
    {
        uint64_t keys[2] = {0, 0};
        int count = 0;
    };
    struct Entry
    {
        int32_t segment;
        int32_t next;
    };
    static constexpr uint64_t kEmptyKey = ~uint64_t{0};
    // Cells two and a half times the meeting distance; a point's neighbourhood is widened by a
    // hundredth for rounding, and still spans at most two cells along each axis. Far out the
    // cells are clamped, which only gathers more ends into the outermost cells.
    static constexpr double kCellSize = kVrimSegmentJoinTolerance * 2.5;
    static constexpr double kReach = kVrimSegmentJoinTolerance * 1.01;

    static int64_t CellIndex(double v)
    {
        const double limit = 1.0e9;
        return static_cast<int64_t>(std::floor(std::clamp(v / kCellSize, -limit, limit)));
    }

    static bool CellOf(const CDV_VrimPathPoint* p, int64_t& cx, int64_t& cy)
    {
        if (!std::isfinite(p->m_dX) || !std::isfinite(p->m_dY))
            return false;
        cx = CellIndex(p->m_dX);
        cy = CellIndex(p->m_dY);
        return true;
    }

    static bool CellRange(const CDV_VrimPathPoint* p, int64_t& x0, int64_t& y0, int64_t& x1, int64_t& y1)
    {
        if (!std::isfinite(p->m_dX) || !std::isfinite(p->m_dY))
            return false;
        x0 = CellIndex(p->m_dX - kReach);
        x1 = CellIndex(p->m_dX + kReach);
        y0 = CellIndex(p->m_dY - kReach);
        y1 = CellIndex(p->m_dY + kReach);
        return true;
    }

    static uint64_t Key(int64_t cx, int64_t cy)
    {
        return (static_cast<uint64_t>(cx + (int64_t{1} << 31)) << 32) ^ static_cast<uint64_t>(cy + (int64_t{1} << 31));
    }

    // The slot holding `key`, or the empty slot where it would go (linear probing; the table is
    // never more than half full).
    size_t FindSlot(uint64_t key) const
    {
        const size_t mask = m_slotKeys.size() - 1;
        size_t slot = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (m_slotKeys[slot] != key && m_slotKeys[slot] != kEmptyKey)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow()
    {
        std::vector<uint64_t> keys;
        std::vector<int32_t> heads;
        keys.swap(m_slotKeys);
        heads.swap(m_slotHeads);
        m_slotKeys.assign(keys.size() * 2, kEmptyKey);
        m_slotHeads.assign(keys.size() * 2, -1);
        m_used = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kEmptyKey) {
                const size_t slot = FindSlot(keys[i]);
                m_slotKeys[slot] = keys[i];
                m_slotHeads[slot] = heads[i];
                ++m_used;
            }
    }

    void List(int index)
    {
        Listed& listed = m_listed[static_cast<size_t>(index)];
        listed.count = 0;
        const CDV_VrimSubpath* s = m_segments[static_cast<size_t>(index)].subpath;
        for (const CDV_VrimPathPoint* end : {s->GetFirstPoint(), s->GetLastPoint()}) {
            int64_t cx = 0, cy = 0;
            if (!end || !CellOf(end, cx, cy))
                continue;
            const uint64_t key = Key(cx, cy);
            if (listed.count == 1 && listed.keys[0] == key)
                continue;
            listed.keys[listed.count++] = key;
            if ((m_used + 1) * 2 > m_slotKeys.size())
                Grow();
            const size_t slot = FindSlot(key);
            if (m_slotKeys[slot] == kEmptyKey) {
                m_slotKeys[slot] = key;
                ++m_used;
            }
            // In front of the first entry of a higher segment, so the chain stays ascending.
            int32_t previous = -1, next = m_slotHeads[slot];
            while (next >= 0 && m_entries[static_cast<size_t>(next)].segment < index) {
                previous = next;
                next = m_entries[static_cast<size_t>(next)].next;
            }
            m_entries.push_back({index, next});
            const int32_t added = static_cast<int32_t>(m_entries.size() - 1);
            if (previous < 0)
                m_slotHeads[slot] = added;
            else
                m_entries[static_cast<size_t>(previous)].next = added;
        }
    }

    const std::vector<JoinSegment>& m_segments;
    std::vector<uint64_t> m_slotKeys;
    std::vector<int32_t> m_slotHeads;
    std::vector<Entry> m_entries;
    std::vector<Listed> m_listed;
    size_t m_used = 0;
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
    // The objects whose paths changed: only their bounds need recomputing.
    std::unordered_set<CDV_VrimObject*> touched;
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
            // The pass recomputes every object's bounds from its paths when it ends.
            ApplyJoin(a, b.subpath, FindJoinCase(a, b.subpath), false);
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
        if (grew) {
            grid.Relist(self);
            touched.insert(segments[ai].owner);
        }
    }

    for (const JoinSegment& gone : absorbed)
        if (!emptiedSet.count(gone.owner)) {
            gone.owner->GetOwnPathList().RemoveSubpath(gone.subpath);
            touched.insert(gone.owner);
        }
    if (!emptied.empty()) {
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [&](CDV_VrimObject* o) { return emptiedSet.count(o) > 0; }),
                      objects.end());
        DeleteDocumentObjects(emptied);
    }
    // Every changed object's own rectangles, then each parent's once.
    std::vector<CDV_VrimObject*> refreshed;
    std::unordered_set<CDV_VrimObject*> parents;
    for (CDV_VrimObject* object : objects) {
        if (!object || !touched.count(object))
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

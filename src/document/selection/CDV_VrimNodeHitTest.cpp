// Finding the object, node or segment under the pointer.
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace {

// Flag bits of FindObjectAt and FindObjectInTree.
constexpr int kFindGroupsOnly = 0x80;
constexpr int kFindConfirmByPointTest = 0x04;
constexpr int kFindUnfilledByOutline = 0x200;

// Point-test mode bits of the object.
constexpr int kPointTestWithPickTolerance = 2;
constexpr int kPointTestOutlineWhenUnfilled = 8;

// Search radius of the nearest node, the distance within which it always wins, and the search
// tolerance of the nearest segment (path units).
constexpr double kNodeSearchRadius = 8.0;
constexpr double kNodeAlwaysWins = 3.0;
constexpr double kSegmentSearchTolerance = 4.0;
constexpr double kNodeBeatsSegmentExtra = 3.0;
// Widening of the fallback object search beyond the pick tolerance.
constexpr double kFallbackObjectExtra = 6.0;
constexpr double kNoHitDistance = 99999.0;

bool PassesGroupRule(CDV_VrimObject* object, int flags)
{
    return !(flags & kFindGroupsOnly) || object->IsContainerKind();
}

// The pointer is scaled by g_dUnitsPerInch into the units of the box first. Edges count as inside,
// so a box without width can still hold a point.
bool BoundsHold(CDV_VrimObject* object, double x, double y)
{
    const CDV_Box2d& b = object->GetBoundsInternal();
    const double px = x * g_dUnitsPerInch, py = y * g_dUnitsPerInch;
    return b.minX <= px && px <= b.maxX && b.minY <= py && py <= b.maxY;
}

bool IsUnfilled(CDV_VrimObject* object)
{
    // Starting at zero means that an object whose GetFillType writes nothing counts as unfilled.
    int fill = 0;
    object->GetFillType(fill);
    return fill == 0;
}

// The object whose nodes stand for this one: a text set on a path is edited through its path.
CDV_VrimObject* NodeTarget(CDV_VrimObject* object)
{
    CDV_VrimObject* path = nullptr;
    if (object->m_nKind == kVrimKindTextOnPath && object->GetTextOnPathPair(nullptr, &path) && path)
        return path;
    return object;
}

const std::vector<CDV_VrimObject*>& SelectedOf(CDV_VrimPage* page)
{
    // Callers get a reference, so the empty case needs a list that outlives the call.
    static const std::vector<CDV_VrimObject*> none;
    CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
    return selection ? selection->GetObjects() : none;
}

}  // namespace

// Bit 0x200 becomes mode 8 and bit 0x20 mode 2; kFindGroupsOnly sets mode 2 as well. Flags 0x280,
// for example, give 8 | 2 = 10.
int NodeHitPointTestMode(int flags)
{
    int mode = ((flags >> 6) & 8) | ((flags >> 4) & 2);
    if (flags & kFindGroupsOnly)
        mode |= kPointTestWithPickTolerance;
    return mode;
}

// Three passes, the first match wins: the selected objects by outline, then the tree, then the
// selected objects by box. A selected object is thus preferred to whatever else lies at the point,
// and its box still catches the pointer when nothing else does.
CDV_VrimObject* FindObjectAt(CDV_VrimPage* page, int flags, double x, double y)
{
    if (!page)
        return nullptr;
    // A copy: the hit tests must not see the selection change under them.
    const std::vector<CDV_VrimObject*> selected = SelectedOf(page);
    const int mode = NodeHitPointTestMode(flags);
    for (CDV_VrimObject* o : selected)
        if (o->HitTestOutline(mode, x, y) && PassesGroupRule(o, flags))
            return o;
    // Later children are tried first. A hit that fails the group rule does not end the search,
    // which goes on with the next root child.
    if (CDV_VrimObjectRoot* root = page->GetRoot())
        for (int64_t i = root->GetChildCount() - 1; i >= 0; --i) {
            CDV_VrimObject* hit = FindObjectInTree(root->GetChild(i), flags, x, y);
            if (hit && PassesGroupRule(hit, flags))
                return hit;
        }
    for (CDV_VrimObject* o : selected)
        if (BoundsHold(o, x, y) && PassesGroupRule(o, flags))
            return o;
    return nullptr;
}

// A hidden or locked object cuts off its whole branch. A folder is never the result itself: it
// answers with a hit from its children or null. Other objects need the bounds test, and the point
// test only with kFindConfirmByPointTest.
CDV_VrimObject* FindObjectInTree(CDV_VrimObject* object, int flags, double x, double y)
{
    if (!object || !object->IsVisible() || object->IsLocked())
        return nullptr;
    if (object->IsFolderKind()) {
        for (int64_t i = object->GetChildCount() - 1; i >= 0; --i)
            if (CDV_VrimObject* hit = FindObjectInTree(object->GetChild(i), flags, x, y))
                return hit;
        return nullptr;
    }
    const double tolerance = GetPickTolerance();
    if (!object->HitTestBounds(x, y, tolerance, tolerance))
        return nullptr;
    if (!(flags & kFindConfirmByPointTest))
        return object;
    // 0x80 >> 6 is 2, so kFindGroupsOnly brings in the pick tolerance. Unlike in
    // NodeHitPointTestMode, the outline bit is added only for an object without a fill.
    int mode = (flags >> 6) & kPointTestWithPickTolerance;
    if ((flags & kFindUnfilledByOutline) && IsUnfilled(object))
        mode |= kPointTestOutlineWhenUnfilled;
    return object->HitTestOutline(mode, x, y) ? object : nullptr;
}

bool HitNode(CDV_VrimObject* object, CDV_VrimNodeHit* hit, double x, double y, double /*tolerance*/)
{
    if (!object || !hit)
        return false;
    double nodeDistance = 0.0;
    CDV_VrimPathPoint* node = object->FindNearestPoint(0, &nodeDistance, x, y);
    if (node && nodeDistance > kNodeSearchRadius)
        node = nullptr;
    auto takeNode = [&]() {
        hit->distance = nodeDistance;
        hit->point = node;
        hit->segment.reset();
        hit->object = object;
        return true;
    };
    if (node && nodeDistance <= kNodeAlwaysWins)
        return takeNode();
    CDV_VrimSegmentHit segment;
    double segmentDistance = 0.0;
    const bool onSegment =
        object->FindNearestSegment(&segment, &segmentDistance, x, y, kSegmentSearchTolerance, 0.0) &&
        segmentDistance <= kSegmentSearchTolerance;
    if (node && (!onSegment || nodeDistance <= segmentDistance ||
                 nodeDistance <= GetPickTolerance() + kNodeBeatsSegmentExtra))
        return takeNode();
    if (!onSegment)
        return false;
    hit->distance = segmentDistance;
    hit->point = nullptr;
    hit->segment = segment;
    hit->object = object;
    return true;
}

// Selected objects come first; the object under the pointer is tried only when none of them gives
// a hit. A failure clears just the object field, so go by the return value.
bool FindNodeAt(CDV_VrimPage* page, CDV_VrimNodeHit* hit, double x, double y, double tolerance)
{
    if (!page || !hit)
        return false;
    bool found = false;
    double best = kNoHitDistance;
    for (CDV_VrimObject* o : SelectedOf(page)) {
        CDV_VrimObject* target = NodeTarget(o);
        if (!BoundsHold(target, x, y))
            continue;
        CDV_VrimNodeHit candidate;
        // Strictly nearer, so on a tie the object earlier in the selection stays.
        if (HitNode(target, &candidate, x, y, tolerance) && candidate.distance < best) {
            best = candidate.distance;
            *hit = candidate;
            found = true;
        }
    }
    if (found)
        return true;
    const double widened = GetPickTolerance() + kFallbackObjectExtra;
    if (CDV_VrimObject* under = page->FindObjectAtPoint(x, y, widened, widened))
        if (HitNode(NodeTarget(under), hit, x, y, tolerance)) {
            // HitNode stored the node target. For a text set on a path this names the text
            // instead, while the point or segment still belongs to the path.
            hit->object = under;
            return true;
        }
    hit->object = nullptr;
    return false;
}

void CopyNodeHit(CDV_VrimNodeHit* target, const CDV_VrimNodeHit& source)
{
    if (target)
        *target = source;
}

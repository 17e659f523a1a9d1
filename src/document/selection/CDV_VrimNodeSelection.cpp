// The node selection and the edits of the selected nodes.
#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

void Shift(CDV_VrimPathPoint* p, double dx, double dy)
{
    p->m_dX += dx;
    p->m_dY += dy;
    p->m_dBaseX += dx;
    p->m_dBaseY += dy;
}

void TakePositions(CDV_VrimPathPoint* target, const CDV_VrimPathPoint* source)
{
    target->m_dX = source->m_dX;
    target->m_dY = source->m_dY;
    target->m_dBaseX = source->m_dBaseX;
    target->m_dBaseY = source->m_dBaseY;
}

template <typename T>
void AddOnce(std::vector<T*>& list, T* item)
{
    if (item && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Passes the identity through the object's transform so that its points and bounds follow the
// edited path list.
void UpdateObjectGeometry(CDV_VrimObject* object)
{
    double I[9];
    SetIdentityMatrix(I);
    object->Transform(I, 0);
}

// The path list that holds the subpath: its owner, else the object's working list.
CDV_VrimPathList* ListOf(CDV_VrimSubpath* subpath, CDV_VrimObject* object)
{
    if (auto* list = dynamic_cast<CDV_VrimPathList*>(subpath->m_pOwnerList))
        return list;
    return object ? object->GetPathList(4) : nullptr;
}

// Removes the subpath from its list (deleting it); the object joins emptied when nothing is left.
void RemoveSubpathOf(CDV_VrimObject* object, CDV_VrimSubpath* subpath, std::vector<CDV_VrimObject*>& emptied)
{
    CDV_VrimPathList* list = ListOf(subpath, object);
    if (!list || !list->RemoveSubpath(subpath))
        return;
    if (object && list->GetSubpathCount() == 0)
        AddOnce(emptied, object);
}

// An index below the point count means the point was found. The edits check this before they cut,
// so a point that is not in the subpath is refused.
bool Holds(const CDV_VrimSubpath* subpath, const CDV_VrimPathPoint* point)
{
    return point && CDV_VrimSubpath::FindPointIn(subpath->m_vecPoints, point) < subpath->m_vecPoints.size();
}

// Copies the points from `from` to the end into a new subpath appended to the list, then ends the
// subpath at `keepEnd`.
void SplitSubpath(CDV_VrimSubpath* subpath, CDV_VrimPathPoint* from, CDV_VrimPathPoint* keepEnd,
                  CDV_VrimPathList* list)
{
    // The tail is copied before DeleteAfter removes the originals, so pointers to points past
    // keepEnd die here. With from equal to keepEnd the node ends up in both parts: A B C split at
    // B gives A B and B C. With neighbouring nodes the segment between them is lost: A B C D with
    // keepEnd B and from C gives A B and C D.
    CDV_VrimSubpath* rest = new CDV_VrimSubpath(0);
    const size_t at = CDV_VrimSubpath::FindPointIn(subpath->m_vecPoints, from);
    for (size_t i = at; i < subpath->m_vecPoints.size(); ++i)
        rest->AppendPoint(subpath->m_vecPoints[i]->Copy(false));
    subpath->DeleteAfter(keepEnd);
    subpath->UpdateBounds();
    list->AddSubpath(rest);
    rest->UpdateBounds();
}

}  // namespace

// =============================================================================================
// Storage

void CDV_VrimNodeSelection::InitNodeSelection()
{
    // Drops the entries without touching their points, so their m_bSelected marks stay as they
    // are; DeselectAllNodes is the call that clears them.
    m_vecRefs.clear();
    m_pHitSegment.reset();
    m_pHitSegmentObject = nullptr;
}

void CDV_VrimNodeSelection::ClearNodeSelectionStorage()
{
    InitNodeSelection();
}

int CDV_VrimNodeSelection::FreePathEditStorage()
{
    ClearNodeSelectionStorage();
    return 0;
}

// =============================================================================================
// The list

void CDV_VrimNodeSelection::SelectNode(CDV_VrimObject* object, CDV_VrimPathPoint* point, CDV_VrimSubpath* subpath,
                                       int mode)
{
    if (!object || !point)
        return;
    CDV_VrimPathPoint* handle = nullptr;
    CDV_VrimPathPoint* anchor = point;
    // A control point is listed through its anchor and kept as the handle to move. With any of
    // mode bits 1 to 7 set it is ignored.
    if (point->IsControlPoint()) {
        if (mode & 0xFE)
            return;
        handle = point;
        anchor = point->GetAnchorOfHandle();
        if (!anchor)
            return;
    }
    // The list holds one entry per anchor. Choosing a listed anchor again removes it when
    // toggling; otherwise the entry stays as it is, with the handle it had.
    for (auto it = m_vecRefs.begin(); it != m_vecRefs.end(); ++it)
        if (it->anchor == anchor) {
            if (mode & kVrimNodeToggle) {
                anchor->m_bSelected = 0;
                m_vecRefs.erase(it);
            }
            return;
        }
    m_vecRefs.push_back({object, anchor, handle, subpath ? subpath : anchor->m_pSubpath});
    anchor->m_bSelected = 1;
}

// Writes through the listed anchors, so it must run while those points still exist; entries whose
// anchor was set to null are passed over.
void CDV_VrimNodeSelection::DeselectAllNodes()
{
    for (const CDV_VrimNodeRef& r : m_vecRefs)
        if (r.anchor)
            r.anchor->m_bSelected = 0;
    m_vecRefs.clear();
}

// After this MoveSelectedNodes moves the anchors, since it takes a handle only where one is kept.
void CDV_VrimNodeSelection::ForgetNodeHandles()
{
    for (CDV_VrimNodeRef& r : m_vecRefs)
        r.handle = nullptr;
}

bool CDV_VrimNodeSelection::IsSingleCurveNodeSelected() const
{
    return m_vecRefs.size() == 1 && m_vecRefs[0].anchor && m_vecRefs[0].anchor->HasHandles();
}

bool CDV_VrimNodeSelection::Contains(const CDV_VrimPathPoint* anchor) const
{
    for (const CDV_VrimNodeRef& r : m_vecRefs)
        if (r.anchor == anchor)
            return true;
    return false;
}

// Keeps a copy, so the caller's hit may go away, but its start and end still refer to the
// subpath's own points. A null object or segment clears both fields together.
void CDV_VrimNodeSelection::SetHitSegment(CDV_VrimObject* object, const CDV_VrimSegmentHit* segment)
{
    if (!object || !segment) {
        m_pHitSegment.reset();
        m_pHitSegmentObject = nullptr;
        return;
    }
    m_pHitSegment = std::make_unique<CDV_VrimSegmentHit>(*segment);
    m_pHitSegmentObject = object;
}

void CDV_VrimNodeSelection::UpdateNodeObjects()
{
    std::vector<CDV_VrimObject*> objects;
    for (const CDV_VrimNodeRef& r : m_vecRefs)
        if (r.object)
            objects.push_back(r.object);
    // Sorting by address brings duplicates together for unique, so an object with several selected
    // nodes is expanded once.
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    for (CDV_VrimObject* o : objects)
        o->ExpandGeneratedGeometry();
}

// =============================================================================================
// Moving

void CDV_VrimNodeSelection::MoveNode(CDV_VrimPathPoint* point, double dx, double dy)
{
    if (!point)
        return;
    Shift(point, dx, dy);
    if (point->IsControlPoint()) {
        CDV_VrimPathPoint* a = nullptr;
        if (point->m_pPrev && point->m_pPrev->IsAnchor())
            a = point->m_pPrev;
        else if (point->m_pNext && point->m_pNext->IsAnchor())
            a = point->m_pNext;
        // Only node types 2 and 3 tie their handles together; with other types the opposite handle
        // stays where it is.
        if (!a || (a->m_nNodeType != 2 && a->m_nNodeType != 3))
            return;
        // The opposite control point; at the seam of a closed subpath it sits beside the other end.
        CDV_VrimPathPoint* o = nullptr;
        // An end anchor of a closed subpath has no neighbour past the seam. For the last anchor
        // the opposite handle follows the first point; for the first anchor it precedes the last
        // point.
        if (point == a->m_pPrev) {
            o = a->m_pNext;
            if (!o && a->m_pSubpath && a->m_pSubpath->m_bClosed && a->m_pSubpath->GetFirstPoint())
                o = a->m_pSubpath->GetFirstPoint()->m_pNext;
        } else {
            o = a->m_pPrev;
            if (!o && a->m_pSubpath && a->m_pSubpath->m_bClosed && a->m_pSubpath->GetLastPoint())
                o = a->m_pSubpath->GetLastPoint()->m_pPrev;
        }
        if (!o || !o->IsControlPoint() || o == point)
            return;
        const double hx = point->m_dBaseX - a->m_dBaseX, hy = point->m_dBaseY - a->m_dBaseY;
        const double hLength = std::hypot(hx, hy);
        // A handle lying on its anchor gives no direction, and the division below would be by
        // zero.
        if (hLength == 0.0)
            return;
        // Type 3 gives both handles the same length; type 2 keeps the opposite one's length and
        // only turns it. With the anchor at 0,0 and the handle moved to 3,4, type 3 puts the
        // opposite at -3,-4, and type 2 with a length of 10 puts it at -6,-8.
        const double length = a->m_nNodeType == 3
                                  ? hLength
                                  : std::hypot(o->m_dBaseX - a->m_dBaseX, o->m_dBaseY - a->m_dBaseY);
        o->SetBoth(a->m_dBaseX - hx / hLength * length, a->m_dBaseY - hy / hLength * length);
        return;
    }
    // The control points travel with their anchor by the same offset, so the handles keep their
    // length and direction.
    if (point->HasHandles())
        for (CDV_VrimPathPoint* n : {point->m_pPrev, point->m_pNext})
            if (n && n->IsControlPoint())
                Shift(n, dx, dy);
}

void CDV_VrimNodeSelection::MoveSelectedNodes(double dx, double dy)
{
    const double mx = dx * g_dUnitsPerInch, my = dy * g_dUnitsPerInch;
    std::vector<CDV_VrimSubpath*> subpaths;
    std::vector<CDV_VrimObject*> objects;
    for (const CDV_VrimNodeRef& r : m_vecRefs) {
        CDV_VrimPathPoint* p = r.handle ? r.handle : r.anchor;
        if (!p)
            continue;
        MoveNode(p, mx, my);
        CDV_VrimSubpath* s = p->m_pSubpath ? p->m_pSubpath : r.subpath;
        if (s && s->m_bClosed) {
            CDV_VrimPathPoint* first = s->GetFirstPoint();
            CDV_VrimPathPoint* last = s->GetLastPoint();
            CDV_VrimPathPoint* twin = p == last ? first : (p == first ? last : nullptr);
            if (twin && twin != p) {
                // The other end of the seam is the same node: it moves with its own handle.
                MoveNode(twin, mx, my);
                // Equal shifts would keep any earlier difference between the two ends; copying the
                // coordinates makes them meet exactly.
                TakePositions(twin, p);
            }
        }
        AddOnce(subpaths, s);
        AddOnce(objects, r.object);
    }
    for (CDV_VrimSubpath* s : subpaths)
        s->UpdateBounds();
    for (CDV_VrimObject* o : objects)
        o->UpdateTextOnPathLink();
}

// =============================================================================================
// Deleting

bool CDV_VrimNodeSelection::DeleteFirstSelectedNode(std::vector<CDV_VrimObject*>& emptied,
                                                     CDV_VrimSubpathObjectMap* map)
{
    // Works on the front entry only, yet the whole selection is empty afterwards, whether or not
    // the node could be deleted.
    if (m_vecRefs.empty())
        return false;
    CDV_VrimNodeRef& ref = m_vecRefs.front();
    CDV_VrimPathPoint* anchor = ref.anchor;
    CDV_VrimObject* object = ref.object;
    CDV_VrimSubpath* s = ref.subpath ? ref.subpath : (anchor ? anchor->m_pSubpath : nullptr);
    if (!anchor || !s || !Holds(s, anchor)) {
        DeselectAllNodes();
        return false;
    }
    if (map)
        (*map)[s] = object;
    anchor->m_bSelected = 0;
    s->DeleteNode(anchor);
    // The point is gone after DeleteNode; a null here keeps DeselectAllNodes from writing to it.
    ref.anchor = nullptr;
    ref.handle = nullptr;

    std::vector<CDV_VrimObject*> changed;
    bool removeSubpath = false;
    // A subpath left with fewer than two anchors has no segment to draw and is removed whole:
    // deleting either node of a two-node line takes the line.
    if (s->GetAnchorCount() > 1) {
        AddOnce(changed, object);
    } else {
        // The map must not keep a key for a subpath that is about to be deleted.
        if (map)
            map->erase(s);
        removeSubpath = true;
    }
    if (object)
        UpdateObjectGeometry(object);
    // The marks are cleared while every listed anchor still exists.
    DeselectAllNodes();
    // This comes after the geometry update and the clearing of the marks, because it deletes the
    // subpath whose points those steps may still reach.
    if (removeSubpath)
        RemoveSubpathOf(object, s, emptied);
    for (CDV_VrimObject* o : changed)
        o->UpdateTextOnPathLink();
    return true;
}

bool CDV_VrimNodeSelection::DeleteHitSegment(std::vector<CDV_VrimObject*>& emptied, CDV_VrimSubpathObjectMap* map)
{
    if (!m_pHitSegment)
        return false;
    const CDV_VrimSegmentHit seg = *m_pHitSegment;
    CDV_VrimObject* object = m_pHitSegmentObject;
    SetHitSegment(nullptr, nullptr);
    CDV_VrimPathPoint* s = seg.start;
    CDV_VrimPathPoint* e = seg.end;
    CDV_VrimSubpath* sub = s ? s->m_pSubpath : nullptr;
    if (!sub || !Holds(sub, s) || !Holds(sub, e))
        return false;
    // Points are about to be deleted: nothing may stay listed.
    DeselectAllNodes();
    if (map)
        (*map)[sub] = object;

    // Cutting a closed subpath opens it and leaves it in one piece. With nodes A B C D, removing B
    // to C starts the path at C and ends it at B: C D A B. When the segment starts at the first
    // point no rotation is needed: removing A to B leaves B C D A.
    if (sub->m_bClosed) {
        if (s != sub->GetFirstPoint()) {
            sub->RotateStartTo(e);
            sub->m_bClosed = false;
            sub->DeleteAfter(s);
        } else {
            sub->m_bClosed = false;
            sub->TrimBefore(e);
        }
        sub->UpdateBounds();
    } else if (s != sub->GetFirstPoint()) {
        // An open subpath A B C D that loses B to C is split into A B and C D. Losing the last
        // segment, C to D, only shortens it to A B C.
        if (e != sub->GetLastPoint()) {
            CDV_VrimPathList* list = ListOf(sub, object);
            if (!list)
                return false;
            SplitSubpath(sub, e, s, list);
        } else {
            sub->DeleteAfter(s);
            sub->UpdateBounds();
        }
    } else if (e == sub->GetLastPoint()) {
        // The segment was the subpath's only one, so the subpath goes too, and its map entry
        // before it.
        if (map)
            map->erase(sub);
        RemoveSubpathOf(object, sub, emptied);
        return true;
    } else {
        sub->TrimBefore(e);
        sub->UpdateBounds();
    }
    if (object)
        object->UpdateTextOnPathLink();
    return true;
}

// =============================================================================================
// Node kinds and breaking

int CDV_VrimNodeSelection::MakeSelectedNodesCorner()
{
    int changed = 0;
    for (const CDV_VrimNodeRef& r : m_vecRefs)
        if (r.anchor && r.anchor->m_pSubpath && r.anchor->m_pSubpath->MakeNodePlain(r.anchor))
            ++changed;
    return changed;
}

int CDV_VrimNodeSelection::SetSelectedNodesType(uint32_t type)
{
    // Types run from 0 to 3; a larger value is refused before a node is touched.
    if (type > 3)
        return 0;
    int changed = 0;
    for (const CDV_VrimNodeRef& r : m_vecRefs)
        if (r.anchor && r.anchor->m_pSubpath && r.anchor->m_pSubpath->ConvertNode(r.anchor, type))
            ++changed;
    return changed;
}

bool CDV_VrimNodeSelection::BreakAtSelectedNode()
{
    if (m_vecRefs.size() != 1)
        return false;
    const CDV_VrimNodeRef ref = m_vecRefs[0];
    CDV_VrimSubpath* s = ref.subpath ? ref.subpath : (ref.anchor ? ref.anchor->m_pSubpath : nullptr);
    if (!BreakSubpathAt(ref.object, s, ref.anchor))
        return false;
    // A failed break keeps the selection. After a split the listed anchor still exists as the end
    // of the first part, so its mark can be cleared here.
    DeselectAllNodes();
    return true;
}

// A closed subpath is opened at the anchor and keeps its segments; an open one becomes two
// subpaths that both hold the node. At either end of an open subpath there is nothing to part, so
// the call returns false and changes nothing.
bool BreakSubpathAt(CDV_VrimObject* object, CDV_VrimSubpath* subpath, CDV_VrimPathPoint* anchor)
{
    if (!subpath || !anchor || anchor->IsControlPoint() || !Holds(subpath, anchor))
        return false;
    if (subpath->m_bClosed) {
        subpath->RotateStartTo(anchor);
        subpath->m_bClosed = false;
        subpath->UpdateBounds();
        return true;
    }
    if (anchor == subpath->GetFirstPoint() || anchor == subpath->GetLastPoint())
        return false;
    CDV_VrimPathList* list = ListOf(subpath, object);
    if (!list)
        return false;
    SplitSubpath(subpath, anchor, anchor, list);
    return true;
}

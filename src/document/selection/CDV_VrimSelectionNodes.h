// CDV_VrimNodeSelection: the path points chosen for node editing, in the order in which they
// were chosen, and the segment the node tool picked last. Each reference names the object, the
// anchor, the control point through which the anchor was picked (or null) and the anchor's
// subpath. A listed anchor carries its selected mark (CDV_VrimPathPoint::m_bSelected); every
// operation that adds or drops a reference sets or clears the mark. The list never owns
// objects, points or subpaths; the stored segment is a copy owned by the record.
//
// The editing operations work in path units (1/96 inch) on the listed points; their callers
// create the undo action and refresh the view.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/CDV_VrimSubpath.h"

class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimPathPoint;

// Modes of CDV_VrimNodeSelection::SelectNode.
constexpr int kVrimNodeToggle = 0x1;  // a listed point is taken off again
constexpr int kVrimNodeAnchorsOnly = 0x2;  // control points are refused (so is any bit 1 to 7)

struct CDV_VrimNodeRef
{
    CDV_VrimObject* object = nullptr;
    CDV_VrimPathPoint* anchor = nullptr;
    CDV_VrimPathPoint* handle = nullptr;  // the control point the node was picked through
    CDV_VrimSubpath* subpath = nullptr;
};

// What a node hit test found: a node (point set), a segment (segment set), and the object.
struct CDV_VrimNodeHit
{
    double distance = 0.0;  // path units
    CDV_VrimPathPoint* point = nullptr;
    std::optional<CDV_VrimSegmentHit> segment;
    CDV_VrimObject* object = nullptr;
};

// Subpath → object, kept by the callers of the delete operations for their bookkeeping.
using CDV_VrimSubpathObjectMap = std::map<CDV_VrimSubpath*, CDV_VrimObject*>;

class CDV_VrimNodeSelection
{
public:
    using Entry = CDV_VrimNodeRef;

    CDV_VrimNodeSelection() = default;
    CDV_VrimNodeSelection(const CDV_VrimNodeSelection&) = delete;
    CDV_VrimNodeSelection& operator=(const CDV_VrimNodeSelection&) = delete;

    // ---- Storage ----
    // Empty list, no stored segment.
    void InitNodeSelection();
    // Drops the stored segment and the list (marks untouched).
    void ClearNodeSelectionStorage();
    int FreePathEditStorage();

    // ---- The list ----
    // Ignores a null object or point, and a control point when any of mode bits 1 to 7 is set. A
    // control point stands for its anchor (the next point when that is an anchor, else the
    // previous one) and is kept as the reference's handle; without an anchor nothing is added.
    // A listed anchor is taken off (its mark cleared) with kVrimNodeToggle and left alone
    // otherwise; a new one is appended and marked.
    void SelectNode(CDV_VrimObject* object, CDV_VrimPathPoint* point, CDV_VrimSubpath* subpath, int mode);
    void AddNode(CDV_VrimObject* object, CDV_VrimPathPoint* point, CDV_VrimSubpath* subpath, int mode)
    {
        SelectNode(object, point, subpath, mode);
    }
    // Clears the mark of every listed anchor, then empties the list.
    void DeselectAllNodes();
    // DeselectAllNodes, and the stored segment is forgotten: what the selection does when its
    // objects are let go (their points may not outlive it).
    void Clear()
    {
        DeselectAllNodes();
        SetHitSegment(nullptr, nullptr);
    }
    // Every reference forgets the control point it was picked through.
    void ForgetNodeHandles();
    int64_t GetSelectedNodeCount() const { return static_cast<int64_t>(m_vecRefs.size()); }
    int64_t GetCount() const { return GetSelectedNodeCount(); }
    // Exactly one listed anchor, and it lies on a curve.
    bool IsSingleCurveNodeSelected() const;
    bool Contains(const CDV_VrimPathPoint* anchor) const;
    const std::vector<CDV_VrimNodeRef>& GetEntries() const { return m_vecRefs; }

    // ---- The segment the node tool picked ----
    // Stores a copy of the segment (a null object or segment clears both).
    void SetHitSegment(CDV_VrimObject* object, const CDV_VrimSegmentHit* segment);
    const CDV_VrimSegmentHit* GetHitSegment() const { return m_pHitSegment.get(); }
    CDV_VrimObject* GetHitSegmentObject() const { return m_pHitSegmentObject; }

    // Every distinct object owning a listed node drops its generator and becomes a plain path.
    void UpdateNodeObjects();

    // ---- Editing ----
    // Moves one point by d (path units), current and base position alike. A dragged control
    // point of a smooth (2) or symmetric (3) anchor turns the opposite control point to the far
    // side of the anchor, keeping its own length (2) or taking the dragged one's (3); an anchor
    // on a curve takes its adjacent control points along.
    static void MoveNode(CDV_VrimPathPoint* point, double dx, double dy);
    // Moves every listed node (its handle when it has one) by (dx, dy) inches. The seam of a
    // closed subpath moves as one node. Touched subpaths recompute their bounds and touched
    // objects are told that their path changed.
    void MoveSelectedNodes(double dx, double dy);
    // Deletes the first listed anchor. A subpath left with one anchor or none is removed; an
    // object left without subpaths is appended (once) to emptied, for the caller to delete.
    // Clears the node selection. False when the list is empty.
    bool DeleteFirstSelectedNode(std::vector<CDV_VrimObject*>& emptied, CDV_VrimSubpathObjectMap* map);
    // Deletes the stored segment: a closed subpath opens there, an open one is trimmed or split
    // in two, a single segment takes its subpath along. The node selection and the stored
    // segment are cleared. False without a stored segment or when it no longer belongs to its
    // subpath.
    bool DeleteHitSegment(std::vector<CDV_VrimObject*>& emptied, CDV_VrimSubpathObjectMap* map);
    // Node kind 0 on every listed anchor; the number changed.
    int MakeSelectedNodesCorner();
    // Node kind 0 to 3 on every listed anchor; the number changed (0 for other kinds).
    int SetSelectedNodesType(uint32_t type);
    // With exactly one listed anchor: the subpath breaks there (see BreakSubpathAt) and the list
    // empties. Whether it broke.
    bool BreakAtSelectedNode();

private:
    std::vector<CDV_VrimNodeRef> m_vecRefs;
    std::unique_ptr<CDV_VrimSegmentHit> m_pHitSegment;
    CDV_VrimObject* m_pHitSegmentObject = nullptr;
};

// Breaks the object's subpath at the anchor: a closed subpath opens there (it then starts and
// ends at the anchor); an open one splits in two, both holding the anchor, the second appended
// to the subpath's path list. False at an end of an open subpath, or when the anchor is not
// the subpath's.
bool BreakSubpathAt(CDV_VrimObject* object, CDV_VrimSubpath* subpath, CDV_VrimPathPoint* anchor);

// ---- Hit tests (document units in; the objects of the page) ----

// The point-test mode FindObjectAt uses for selected objects.
int NodeHitPointTestMode(int flags);
// Flag bits: 0x80 group-like objects only; 0x04 the tree search confirms an outline hit with the
// object's point test; 0x200 and 0x20 choose point-test mode bits (NodeHitPointTestMode). The
// selected objects by point test, then the page's tree from the topmost object, then the
// selected objects by bounds; null when nothing is hit.
CDV_VrimObject* FindObjectAt(CDV_VrimPage* page, int flags, double x, double y);
// Null for an invisible or locked object; a folder answers its topmost child that is hit; any
// other object itself when its bounds, widened by the pick tolerance, hold the point (and, with
// flag 0x04, its point test hits too).
CDV_VrimObject* FindObjectInTree(CDV_VrimObject* object, int flags, double x, double y);
// The nearest node or segment of the selected objects whose bounds hold the point; failing
// that, of the object under the point. False when none.
bool FindNodeAt(CDV_VrimPage* page, CDV_VrimNodeHit* hit, double x, double y, double tolerance);
// The object's nearest node when it lies within 3 units; else its nearest node or segment,
// the node winning when no farther than the segment or within the pick tolerance + 3.
bool HitNode(CDV_VrimObject* object, CDV_VrimNodeHit* hit, double x, double y, double tolerance);
void CopyNodeHit(CDV_VrimNodeHit* target, const CDV_VrimNodeHit& source);

/*
 * Builds a Bezier path from presses and drags, keeping its last point afloat under the pointer
 * until a drag or release fixes it. A press starts or continues a path when none is drawn;
 * otherwise it places, inserts, deletes or reshapes an anchor. Placing spans three events:
 * BeginHandleDrag makes sure an undo step is open and starts the drag, HandleDrag pulls the
 * handles, and OnMouseUp tries to close the subpath and commits the step. The other edits run
 * whole inside EditDrawnPath. Between presses Hover repeats the tests of the press in the same
 * order, so the cursor foretells its effect.
 */
#include "workspace/tools/CDV_VrimToolUI_Draw.h"

#include <cmath>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentRecords.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimSnapIndex.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"

namespace {

constexpr double kUnits = 96.0;  // path units per inch
constexpr double kPressHitTolerance = 2.0;
constexpr double kDrawClickLimit = 0.02;  // inches: a smaller drag is a click
constexpr double kNodeHitTolerance = 4.0;  // path units
constexpr uint32_t kCuspNode = 0;
constexpr uint32_t kDrawnPathFlags = 193;
constexpr int kDrawnPathColour = 4;  // blue
constexpr uint32_t kHoverObjectFlags = 192;
constexpr int kHoverObjectColour = 0;  // white
constexpr int kEditPathAction = 4046;
constexpr int kAddAnchorAction = 4048;

// Cursor kinds of the pen.
constexpr int32_t kCursorPen = 6;
constexpr int32_t kCursorPenAdd = 7;
constexpr int32_t kCursorPenRemove = 8;
constexpr int32_t kCursorOpenEnd = 9;
constexpr int32_t kCursorNode = 10;
constexpr int32_t kCursorPenDone = 11;

// Node search flags of the path list: 4 skips control points, 0x20 the last point (the floating
// end of the subpath being drawn).
constexpr int kNodesOnly = 4;
// 0x20 | 4. The floating end follows the pointer, so without 0x20 it would win nearly every
// nearest-point search and hide the anchor the user aims at.
constexpr int kNodesBeforeFloatingEnd = 0x24;
// A flag for HitTestOutline, not for the node searches; the tests made while nothing is drawn pass
// 0 in its place.
constexpr int kOutlineBeforeFloatingEnd = 4;

bool IsOpenEnd(const CDV_VrimPathPoint* node)
{
  return node && node->m_pSubpath && !node->m_pSubpath->m_bClosed && (!node->m_pPrev || !node->m_pNext);
}

// The first anchor of its subpath: nothing before it, or only a leading control point.
bool IsFirstAnchor(const CDV_VrimPathPoint* node)
{
  if (!node || !node->IsAnchor())
    return false;
  // In a chain control, anchor, control, control, anchor, the first anchor passes because nothing
  // precedes its control point; the second fails because its control point has another one before
  // it.
  return !node->m_pPrev || (node->m_pPrev->IsControlPoint() && !node->m_pPrev->m_pPrev);
}

}  // namespace

CDV_VrimToolUI_Draw::CDV_VrimToolUI_Draw(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolDraw) {}

CDV_VrimToolUI_Draw::~CDV_VrimToolUI_Draw()
{
  // A step still open here was not handed to the workspace, so the tool has to free it.
  delete m_pPending;
}

// ------------------------------------------------------------------ state

CDV_VrimObject* CDV_VrimToolUI_Draw::GetDrawnPath() const
{
  CDV_VrimToolData* data = GetToolData();
  return data ? data->m_pEditObject : nullptr;
}

void CDV_VrimToolUI_Draw::SetDrawnPath(CDV_VrimObject* path)
{
  // Without tool data the path is not kept and GetDrawnPath goes on returning null, so callers
  // read the path back instead of assuming that it was stored.
  if (CDV_VrimToolData* data = GetToolData())
    data->m_pEditObject = path;
}

int64_t CDV_VrimToolUI_Draw::GetClickCount() const
{
  CDV_VrimToolData* data = GetToolData();
  return data ? data->m_nToolSteps : 0;
}

void CDV_VrimToolUI_Draw::SetClickCount(int64_t count)
{
  if (CDV_VrimToolData* data = GetToolData())
    data->m_nToolSteps = count;
}

bool CDV_VrimToolUI_Draw::IsConstrainOn() const
{
  // The two are joined with or: Shift turns the constraint on but can't turn it off while the
  // setting is on.
  return m_pMatView->IsShiftKeyDown() || ApplicationSettings().GetBool("draw_bez_constrain");
}

CDV_Point CDV_VrimToolUI_Draw::ViewPoint(double fx, double fy) const
{
  CDV_Point p;
  m_pMatView->ViewToDocument(p.x, p.y, fx, fy);
  return p;
}

CDV_Point CDV_VrimToolUI_Draw::PreparePoint(const CDV_Point& raw, bool constrain) const
{
  // The order matters: the grid gives a first position, object lines and guides may then move it,
  // and the constraint comes last because it needs the distance of the snapped point. The match
  // goes to m_LastSnap, from which HoverPaint later draws the snap lines; that is why the member
  // is mutable.
  CDV_Point p = PenGridPoint(raw, ApplicationSettings().m_fSnapDistance);
  // Onto object lines, grid lines and guides.
  m_pMatView->SnapDrawnPoint(m_LastSnap, p.x, p.y);
  CDV_VrimObject* path = GetDrawnPath();
  if (!constrain || !path || !IsConstrainOn())
    return p;
  double ex = 0, ey = 0;
  // With no active point there is nothing to measure the angle from, so the snapped point stands.
  if (!path->GetOwnPathList().GetActivePoint(&ex, &ey))
    return p;
  // The active point is in path units and the other two are in inches, so it is converted first.
  // The direction comes from the raw pointer, because snapping could tip it into the neighbouring
  // 45-degree sector.
  return ConstrainPenPoint(CDV_Point(ex / kUnits, ey / kUnits), raw, p);
}

// ------------------------------------------------------------------ undo steps

void CDV_VrimToolUI_Draw::OpenPending(int description, bool pageSnapshot)
{
  // At most one step is pending: opening another drops the one before it, along with whatever it
  // had recorded.
  DiscardPending();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  const CDV_String name(description);
  m_nPendingFlags = pageSnapshot ? kUndoPageSnapshot : 0;
  // Without a workspace no step is made. RecordPath and CommitPending accept a null step, so the
  // edit itself still goes ahead, just without undo.
  m_pPending = workspace ? workspace->NewUndoAction(name.GetBuffer(), m_nPendingFlags) : nullptr;
  if (m_pPending)
    m_pPending->WriteSnapshotBefore(m_nPendingFlags);
}

void CDV_VrimToolUI_Draw::RecordPath(CDV_VrimObject* path)
{
  // A page snapshot already covers the path, so an item is added in item mode only.
  if (m_pPending && path && !(m_nPendingFlags & kUndoPageSnapshot))
    m_pPending->AddItem(new CDV_UndoActionItem_Vrim_DrawBezierPath(path));
}

void CDV_VrimToolUI_Draw::OpenPathStep(int description, CDV_VrimObject* path)
{
  // The path item keeps the first subpath only: a path of several subpaths is recorded with
  // its page instead.
  const bool single = path && path->m_pPage && path->GetOwnPathList().GetSubpathCount() <= 1;
  // A null path, or one that is on no page, also ends up with the page snapshot.
  OpenPending(description, !single);
  if (single)
    RecordPath(path);
}

void CDV_VrimToolUI_Draw::CommitPending()
{
  CDV_UndoAction_Vrim* action = m_pPending;
  // Cleared before anything else, so a second call finds nothing to commit; Finish relies on this
  // when it commits without knowing whether a press is still held.
  m_pPending = nullptr;
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!action)
    return;
  if (!workspace) {
    delete action;
    return;
  }
  // In item mode the items take their after state here, so the edit must be complete by now.
  // AddUndoAction then takes over the step, which is why it isn't deleted on that path.
  if (!(m_nPendingFlags & kUndoPageSnapshot))
    action->Commit();
  action->WriteSnapshotAfter(m_nPendingFlags);
  workspace->AddUndoAction(action);
}

void CDV_VrimToolUI_Draw::DiscardPending()
{
  delete m_pPending;
  m_pPending = nullptr;
}

// The before state is taken first, then the edit runs, then the after state is taken; a change
// made outside the callback would be missing from the step. The callback has finished when this
// returns, so the callers' lambdas may capture their locals by reference.
void CDV_VrimToolUI_Draw::EditDrawnPath(int description, CDV_VrimObject* path, const std::function<void()>& edit)
{
  if (path)
    OpenPathStep(description, path);
  else
    OpenPending(description, true);
  edit();
  CommitPending();
  FullRepaint();
}

// ------------------------------------------------------------------ press

bool CDV_VrimToolUI_Draw::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  const CDV_Point raw = ViewPoint(fx, fy);
  // The document's path decides, not a flag in the tool, so a path handed back after a temporary
  // tool is simply drawn on.
  if (GetDrawnPath())
    return PressDrawing(raw);
  return PressIdle(raw);
}

// Handles a press while nothing is drawn. Adding or deleting an anchor on an existing object is
// finished here and returns early. Continuing an open end and starting a new path both run on to
// BeginHandleDrag with an undo step open, and the release commits it.
bool CDV_VrimToolUI_Draw::PressIdle(const CDV_Point& raw)
{
  m_nDragOffsetX = m_nDragOffsetY = 0;
  m_bCloseArmed = m_bOnCurrentAnchor = m_bContinuing = false;
  m_pMatView->m_pHoverObject = nullptr;
  CDV_VrimPage* page = GetCurrentPage();
  SetClickCount(0);
  CDV_VrimObject* hit = page->FindObjectAtPoint(raw.x, raw.y, kPressHitTolerance, kPressHitTolerance);
  // An object that refers to a text path object is replaced by it, so the node tests and edits
  // below work on that path.
  if (hit && hit->Rare().m_pTextPathObject)
    hit = hit->Rare().m_pTextPathObject;
  const bool option = m_pMatView->IsOptionKeyDown();
  if (hit) {
    CDV_VrimPathPoint* node = hit->FindPointAt(kNodesOnly, raw.x, raw.y);
    CDV_VrimSegmentHit segment;
    // The outline is tried only when no anchor was hit, so Option on an anchor reaches the cases
    // below and doesn't insert a second anchor on top of it.
    if (!node && option &&
        hit->HitTestOutline(&segment, 0, raw.x, raw.y, m_pMatView->GetZoom(), kNodeHitTolerance)) {
      // Option on an outline adds an anchor there; nothing is drawn.
      EditDrawnPath(kAddAnchorAction, nullptr, [&]() {
        double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        hit->ApplyMatrix(identity, 2);
        hit->InsertPointOnSegment(segment.start, segment.end, raw.x, raw.y);
        hit->RefreshBounds();
      });
      return true;
    }
    // Tested before the Option case: an open end is continued even with Option held, and only
    // other anchors are deleted. The step is opened before ContinueFromEnd, so undo brings back
    // the path as it was before its end began to float.
    if (IsOpenEnd(node)) {
      OpenPathStep(kEditPathAction, hit);
      // The end becomes the floating end of the subpath: the release fixes it in place.
      hit->GetOwnPathList().ContinueFromEnd(node, 0);
      SetDrawnPath(hit);
      m_bContinuing = true;
      // A count of 1 keeps OnMouseUp from calling PenDropFirstSegment, which is meant for the
      // first release of a new path and would here cut into existing work.
      SetClickCount(1);
    } else if (node && option) {
      // Option on a middle anchor deletes it.
      if (node->m_pSubpath) {
        EditDrawnPath(kEditPathAction, hit, [&]() {
          node->m_pSubpath->DeleteNode(node);
          hit->RefreshBounds();
        });
      }
      return true;
    }
  }
  page->DeselectAll();
  bool created = false;
  const CDV_Point p = PreparePoint(raw, false);
  // Still null unless an open end was picked up above. A plain press on a middle anchor or on an
  // outline also gets here and starts a new path.
  if (!GetDrawnPath()) {
    // The step comes first because AddObject is given it. RecordPath then runs after the shape is
    // on the page but before BeginPenSubpath, so the recorded before state is a path without
    // points.
    OpenPending(kEditPathAction, false);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->SetFillType(0);
    shape->SetName("<path>");
    page->AddObject(shape, 0, m_pPending);
    RecordPath(shape);
    shape->GetOwnPathList().BeginPenSubpath(p.x * kUnits, p.y * kUnits);
    shape->RefreshBounds();
    SetDrawnPath(shape);
    created = true;
    if (CDV_VrimMatOwner* workspace = GetWorkspace())
      workspace->RefreshLayers(0);
  }
  // The selection was emptied above, so the drawn path is the one object added to it.
  if (CDV_VrimSelection* selection = GetSelection())
    selection->AddObject(GetDrawnPath(), false, true);
  BeginHandleDrag(p, created);
  return true;
}

// Handles a press while a path is drawn. The nearest anchor within 4 path units is judged first,
// then the outline, and a press that meets neither places the next anchor. Inserting, deleting and
// making a cusp are complete steps without a drag; placing and closing go through BeginHandleDrag.
bool CDV_VrimToolUI_Draw::PressDrawing(const CDV_Point& raw)
{
  CDV_VrimObject* path = GetDrawnPath();
  CDV_VrimPathList& list = path->GetOwnPathList();
  CDV_VrimPathPoint* current = list.GetActivePoint(nullptr, nullptr);
  const CDV_Point p = PreparePoint(raw, true);
  double distance = 0;
  CDV_VrimPathPoint* node = path->FindNearestPoint(kNodesBeforeFloatingEnd, &distance, p.x, p.y);
  // FindNearestPoint returns the nearest anchor however far away it is, so the tolerance is
  // applied here. Exactly 4 units counts as a miss.
  if (node && !(distance < kNodeHitTolerance))
    node = nullptr;
  if (!node) {
    CDV_VrimSegmentHit segment;
    if (!path->HitTestOutline(&segment, kOutlineBeforeFloatingEnd, p.x, p.y, m_pMatView->GetZoom(),
                              kNodeHitTolerance)) {
      m_pMatView->SetCursorKind(kCursorPen, false);
      BeginHandleDrag(p, false);
      return true;
    }
    m_pMatView->SetCursorKind(kCursorPenAdd, false);
    EditDrawnPath(kEditPathAction, path, [&]() {
      path->InsertPointOnSegment(segment.start, segment.end, p.x, p.y);
      path->RefreshBounds();
    });
    return true;
  }
  // Must stay ahead of the test for the current anchor: while the path has a single anchor, that
  // one is both first and current, and a press on it arms the closing and makes no cusp.
  if (IsFirstAnchor(node)) {
    m_bCloseArmed = true;
    BeginHandleDrag(p, false);
    return true;
  }
  if (node != current) {
    m_pMatView->SetCursorKind(kCursorPenRemove, false);
    if (node->m_pSubpath) {
      EditDrawnPath(kEditPathAction, path, [&]() {
        node->m_pSubpath->DeleteNode(node);
        path->RefreshBounds();
      });
    }
    return true;
  }
  m_pMatView->SetCursorKind(kCursorNode, false);
  EditDrawnPath(kEditPathAction, path, [&]() { list.SetActiveNodeType(kCuspNode); });
  return true;
}

void CDV_VrimToolUI_Draw::BeginHandleDrag(const CDV_Point& prepared, bool created)
{
  (void)created;  // the pending step of a new path was opened before the path was added
  CDV_VrimObject* path = GetDrawnPath();
  m_pMatView->SetDragMoved(false);
  m_nDragOffsetX = m_nDragOffsetY = 0;
  // When closing, the pointer is usually a little beside the first anchor. The offset is kept and
  // added to later pointer positions, so that the drag runs as if it had begun on the anchor
  // itself and the handles don't jump.
  if (m_bCloseArmed && path) {
    CDV_VrimSubpath* first = path->GetOwnPathList().GetSubpath(0);
    CDV_VrimPathPoint* start = first ? first->GetFirstPoint() : nullptr;
    if (start) {
      int64_t px = 0, py = 0;
      m_pMatView->GetLastMousePoint(px, py);
      int64_t hx = 0, hy = 0;
      m_pMatView->GetPointerOffset(hx, hy);
      const CDV_Point pointer = ViewPoint(static_cast<double>(px + hx), static_cast<double>(py + hy));
      const double zoom = m_pMatView->GetZoom();
      // Truncated to whole path units before the zoom is applied. With the anchor at 192 units (2
      // inches), the pointer at 1.975 inches and zoom 2, the gap of 2.4 units becomes 2 and the
      // offset 4.
      m_nDragOffsetX = static_cast<int64_t>(std::trunc((start->m_dX / kUnits - pointer.x) * kUnits) * zoom);
      m_nDragOffsetY = static_cast<int64_t>(std::trunc((start->m_dY / kUnits - pointer.y) * kUnits) * zoom);
      // Puts the floating end exactly on the first anchor, whatever the distance at which the
      // press was accepted.
      path->GetOwnPathList().PenMoveEnd(0, start->m_dX, start->m_dY);
    }
  }
  // PressIdle has opened its step already, and opening another would discard the one that holds
  // the added shape. PressDrawing arrives without one.
  if (!m_pPending)
    OpenPathStep(kEditPathAction, path);
  m_pMatView->BeginDrag(kDV_PenDragState, nullptr, prepared.x, prepared.y);
}

// ------------------------------------------------------------------ drag and hover

bool CDV_VrimToolUI_Draw::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  if (m_pMatView->GetDragState() == kDV_PenDragState)
    HandleDrag(fx, fy);
  else
    Hover(ViewPoint(fx, fy));
  return true;
}

// Until the pointer leaves the click range nothing changes. The first move beyond it fixes the
// floating end once; that move and the later ones then pull the handles through PenMoveEnd.
// Positions are taken straight from the pointer, without grid, snapping or constraint.
void CDV_VrimToolUI_Draw::HandleDrag(double fx, double fy)
{
  CDV_VrimObject* path = GetDrawnPath();
  if (!path)
    return;
  CDV_VrimPathList& list = path->GetOwnPathList();
  const CDV_Point d =
      ViewPoint(fx + static_cast<double>(m_nDragOffsetX), fy + static_cast<double>(m_nDragOffsetY));
  const double X = d.x * kUnits, Y = d.y * kUnits;
  if (!m_pMatView->HasDragMoved()) {
    double cx = 0, cy = 0;
    m_pMatView->GetDragLast(cx, cy);
    // Each axis is tested by itself: a move of 0.015 inches both across and down is still a click,
    // though its length is about 0.021. The last drag point isn't updated while this holds, so
    // slow movement adds up and does get past the limit.
    if (std::fabs(d.x - cx) <= kDrawClickLimit && std::fabs(d.y - cy) <= kDrawClickLimit)
      return;
    m_pMatView->SetDragMoved(true);
    // Done once for a drag. OnMouseUp commits the point itself only when the drag hasn't moved, so
    // the two don't both add it.
    list.PenCommitPoint(IsConstrainOn() && m_bOnCurrentAnchor ? 1 : 0, X, Y);
  }
  list.PenMoveEnd(1, X, Y);
  path->RefreshBounds();
  m_pMatView->SetDragLast(d.x, d.y);
  DragPaint();
}

void CDV_VrimToolUI_Draw::Hover(const CDV_Point& raw)
{
  CDV_VrimObject* path = GetDrawnPath();
  if (!path) {
    // Nothing drawn: the cursor tells what a press would do.
    PreparePoint(raw, false);  // the snap lines of the point
    // The object highlighted so far is remembered because leaving it needs one more paint to take
    // the highlight away.
    CDV_VrimObject* before = m_pMatView->m_pHoverObject;
    CDV_VrimPage* page = GetCurrentPage();
    CDV_VrimObject* hit = page->FindObjectAtPoint(raw.x, raw.y, 0.0, 0.0);
    if (hit && hit->Rare().m_pTextPathObject)
      hit = hit->Rare().m_pTextPathObject;
    const bool option = m_pMatView->IsOptionKeyDown();
    int32_t cursor = kCursorPen;
    // The cases follow PressIdle, with the open end again ahead of Option. A point inside an
    // object but away from its anchors and outline gets the done cursor and no highlight.
    if (hit) {
      CDV_VrimPathPoint* node = hit->FindPointAt(kNodesOnly, raw.x, raw.y);
      if (node)
        cursor = IsOpenEnd(node) ? kCursorOpenEnd : option ? kCursorPenRemove : kCursorNode;
      else if (hit->HitTestOutline(nullptr, 0, raw.x, raw.y, m_pMatView->GetZoom(), kNodeHitTolerance))
        cursor = option ? kCursorPenAdd : kCursorNode;
      else
        cursor = kCursorPenDone, hit = nullptr;
    }
    m_pMatView->m_pHoverObject = hit;
    m_pMatView->SetCursorKind(cursor, false);
    // Painted when there is something to show or something from the last paint to remove; moving
    // over empty ground costs nothing.
    if (hit || before || m_LastSnap.HasMatch() || m_bSnapMarkShown)
      HoverPaint(hit, kHoverObjectFlags, kHoverObjectColour, true);
    return;
  }
  CDV_VrimPathList& list = path->GetOwnPathList();
  double ex = 0, ey = 0;
  // The active point serves as a parking place: where a press would place no new anchor, the
  // floating end is moved back onto it, so no segment is previewed that the press wouldn't draw.
  CDV_VrimPathPoint* current = list.GetActivePoint(&ex, &ey);
  const CDV_Point p = PreparePoint(raw, true);
  double distance = 0;
  CDV_VrimPathPoint* node = path->FindNearestPoint(kNodesBeforeFloatingEnd, &distance, p.x, p.y);
  if (node && !(distance < kNodeHitTolerance))
    node = nullptr;
  if (!node) {
    m_bCloseArmed = m_bOnCurrentAnchor = false;
    if (path->HitTestOutline(nullptr, kOutlineBeforeFloatingEnd, p.x, p.y, m_pMatView->GetZoom(),
                             kNodeHitTolerance)) {
      m_pMatView->SetCursorKind(kCursorPenAdd, false);
      list.PenMoveEnd(0, ex, ey);
    } else {
      m_pMatView->SetCursorKind(kCursorPen, false);
      list.PenMoveEnd(0, p.x * kUnits, p.y * kUnits);
    }
  } else if (IsFirstAnchor(node)) {
    m_pMatView->SetCursorKind(kCursorNode, false);
    // Arms the closing already while hovering, and the release passes it to PenTryClose. The
    // floating end goes on following the pointer, so the closing segment can be seen.
    m_bCloseArmed = true;
    list.PenMoveEnd(0, p.x * kUnits, p.y * kUnits);
  } else if (node == current) {
    m_pMatView->SetCursorKind(kCursorNode, false);
    m_bOnCurrentAnchor = true;
    list.PenMoveEnd(0, ex, ey);
  } else {
    m_pMatView->SetCursorKind(kCursorPenRemove, false);
    list.PenMoveEnd(0, ex, ey);
  }
  path->RefreshBounds();
  HoverPaint(path, kDrawnPathFlags, kDrawnPathColour, true);
}

// ------------------------------------------------------------------ release

bool CDV_VrimToolUI_Draw::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  CDV_VrimObject* path = GetDrawnPath();
  // A release that ends no pen drag, such as the one after an anchor was deleted. That edit is
  // already committed, so the discard doesn't lose it.
  if (m_pMatView->GetDragState() != kDV_PenDragState || !path) {
    DiscardPending();
    m_pMatView->EndDrag(false);
    return false;
  }
  CDV_VrimPathList& list = path->GetOwnPathList();
  const bool moved = m_pMatView->HasDragMoved();
  if (!moved) {
    // A click fixes the floating end where it rests.
    CDV_VrimSubpath* s = list.GetCurrentSubpath();
    CDV_VrimPathPoint* end = s ? s->GetLastPoint() : nullptr;
    if (end)
      list.PenCommitPoint(IsConstrainOn() && m_bOnCurrentAnchor ? 1 : 0, end->m_dX, end->m_dY);
  }
  // Holds for the first release of a new path; a continued path starts at 1 and a resumed one is
  // counted up. It must come before PenTryClose, which should judge the path in its final form.
  if (GetClickCount() == 0)
    list.PenDropFirstSegment();
  const bool closed = list.PenTryClose(moved ? 1 : 0, m_bCloseArmed ? 1 : 0);
  path->RefreshBounds();
  if (closed) {
    m_pMatView->SetCursorKind(kCursorPenDone, false);
    // Runs before the commit, so the stroke style given to the finished path is in place when the
    // after state is taken. It also sets the click count back to 0 for the next path.
    ResetDrawingState(true);
    CommitPending();
  } else {
    CommitPending();
    SetClickCount(GetClickCount() + 1);
  }
  m_bOnCurrentAnchor = false;
  m_pMatView->EndDrag(false);
  return false;
}

// ------------------------------------------------------------------ finishing

void CDV_VrimToolUI_Draw::Finish(bool close)
{
  // A press still held keeps what it changed as its step.
  CommitPending();
  CDV_VrimObject* path = GetDrawnPath();
  CDV_VrimPage* page = GetCurrentPage();
  if (path) {
    CDV_VrimPathList& list = path->GetOwnPathList();
    // During a suspension the value is 8, whatever was asked for; otherwise 1 closes the subpath
    // and 0 leaves it open.
    list.FinishPenSubpath(m_pSuspend ? 8 : close ? 1 : 0);
    path->RefreshBounds();
    // Deselected before it is deleted, so the selection doesn't keep it. Clearing the drawn path
    // then stops ResetDrawingState from styling an object that has left the page.
    if (list.GetNodeCount() < 2) {
      // A lone point is no path: it goes instead of staying as a stray mark.
      if (page) {
        page->DeselectAll();
        page->DeleteObject(path, nullptr, nullptr);
      }
      SetDrawnPath(nullptr);
    }
    m_pMatView->m_pHoverObject = nullptr;
  }
  ResetDrawingState(true);
  // The finished path becomes a snapping target.
  m_pMatView->RebuildSnapIndex(false);
}

// Needs the drawn path still set on entry, since the style is applied to it before it is
// forgotten. A pending undo step is left alone: callers commit it themselves, before or after.
void CDV_VrimToolUI_Draw::ResetDrawingState(bool repaint)
{
  // The drawn path takes the stroke of new objects; it stays without fill.
  if (CDV_VrimObject* path = GetDrawnPath())
    ApplyStrokeStyleTo(GetCurrentStyle(), path);
  SetDrawnPath(nullptr);
  m_bCloseArmed = m_bOnCurrentAnchor = false;
  SetClickCount(0);
  if (repaint) {
    FullRepaint();
    if (CDV_VrimMatOwner* workspace = GetWorkspace())
      workspace->RefreshLayers(0);
  }
  m_pMatView->EndDrag(false);
}

void CDV_VrimToolUI_Draw::EndEdit()
{
  Finish(false);
}

bool CDV_VrimToolUI_Draw::OnEnterKey()
{
  Finish(IsConstrainOn());
  return true;
}

bool CDV_VrimToolUI_Draw::OnEscapeKey()
{
  Finish(false);
  return true;
}

bool CDV_VrimToolUI_Draw::OnModifiersChanged(uint64_t modifiers)
{
  // Command brings the node tool over the pen, unless a tool covers it already.
  if (!(modifiers & kDV_ModCommand) || m_pMatView->IsTemporaryToolActive() ||
      m_pMatView->GetCurrentToolKind() != GetKind())
    return false;
  m_pMatView->PushArrowNodeTool();
  return true;
}

bool CDV_VrimToolUI_Draw::Nudge(int dx, int dy)
{
  CDV_VrimObject* path = GetDrawnPath();
  if (!path)
    return true;
  // Shift makes the step ten times as large: Left with Shift moves the active point by (-10, 0).
  const double step = m_pMatView->IsShiftKeyDown() ? 10.0 : 1.0;
  path->GetOwnPathList().MoveActivePointBy(dx * step, dy * step);
  path->RefreshBounds();
  DragPaint();
  return true;
}

// ------------------------------------------------------------------ suspend and resume

void CDV_VrimToolUI_Draw::Suspend()
{
  // Keeps the tool alive while another one covers it; the Release at the end of Resume is its
  // counterpart.
  Retain();
  m_pSuspend = std::make_unique<SuspendRecord>();
  CDV_VrimObject* path = GetDrawnPath();
  m_pSuspend->path = path;
  CDV_VrimSubpath* s = path ? path->GetOwnPathList().GetSubpath(0) : nullptr;
  if (s) {
    s->m_nEditMark = 1;
    const int n = s->GetPointCount();
    // Four points are an anchor and one curve of two control points and an end. The last three are
    // saved: with 7 points, those at indices 4, 5 and 6.
    if (n >= 4)
      for (int i = 0; i < 3; ++i)
        m_pSuspend->last[i] = CDV_Point(s->GetPoint(n - 3 + i)->m_dX, s->GetPoint(n - 3 + i)->m_dY);
  }
}

void CDV_VrimToolUI_Draw::Resume()
{
  // Without a record there was no Retain either, so leaving here keeps Retain and Release in
  // balance.
  if (!m_pSuspend)
    return;
  CDV_VrimToolData* data = GetToolData();
  // The flag works once: the path is let go, the flag is cleared, and the next press starts
  // afresh.
  if (data && data->m_bForgetOnResume) {
    SetDrawnPath(nullptr);
    data->m_bForgetOnResume = 0;
  } else if (CDV_VrimObject* path = m_pSuspend->path) {
    SetDrawnPath(path);
    CDV_VrimPathList& list = path->GetOwnPathList();
    CDV_VrimSubpath* s = list.GetSubpath(0);
    // Counted again because the path may have changed while the tool was covered; with fewer
    // points there is no curve to take off.
    if (s && s->GetPointCount() >= 4) {
      s->m_nEditMark = 0;
      // Back to drawing: the floating segment is built again from the saved points.
      CDV_VrimPathPoint c1, c2, end;
      // The popped points are reused and only their positions are overwritten, so whatever else
      // they hold goes back with PushCurve.
      list.PopLastCurve(&c1, &c2, &end);
      c1.m_dX = m_pSuspend->last[0].x, c1.m_dY = m_pSuspend->last[0].y;
      c2.m_dX = m_pSuspend->last[1].x, c2.m_dY = m_pSuspend->last[1].y;
      end.m_dX = m_pSuspend->last[2].x, end.m_dY = m_pSuspend->last[2].y;
      list.PushCurve(c1, c2, end);
    }
    m_pMatView->Redraw(0);
    // Leaves the count above 0, so the next release doesn't drop the first segment of a path that
    // is already under way.
    SetClickCount(GetClickCount() + 1);
  } else {
    SetDrawnPath(nullptr);
  }
  m_pSuspend.reset();
  // Comes last because it may give up the final hold on the tool; no member may be touched after
  // it.
  Release();
}

void CDV_VrimToolUI_Draw::OnLastRelease()
{
  m_pSuspend.reset();
}

// ------------------------------------------------------------------ painting

void CDV_VrimToolUI_Draw::FullRepaint()
{
  m_pMatView->Redraw(0);
}

void CDV_VrimToolUI_Draw::DragPaint()
{
  HoverPaint(GetDrawnPath(), kDrawnPathFlags, kDrawnPathColour, false);
}

// Copies the finished scene over the screen buffer, which wipes the previous overlay, and draws
// the object and snap lines on top. The scene itself isn't drawn again, which keeps this cheap
// enough for each mouse move.
void CDV_VrimToolUI_Draw::HoverPaint(CDV_VrimObject* object, uint32_t flags, int colour, bool snapLines)
{
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  CDV_DrawContext& scene = m_pMatView->GetBuffer(kDV_MatBufferScene);
  const double r = m_pMatView->GetPixelRatio();
  DV_RECT client;
  m_pMatView->GetClientRect(client);
  // The client size is multiplied by the pixel ratio because the copy is in buffer pixels: 800
  // wide at ratio 2 copies 1600.
  scene.BlitTo(screen, 0, 0, 0, 0, static_cast<double>(client.right - client.left) * r,
               static_cast<double>(client.bottom - client.top) * r);
  screen.Save();
  m_pMatView->ApplyViewTransform(screen);
  if (object) {
    CDV_Color color;
    color.SetStandardColor(colour);
    object->Draw(&screen, flags, &color, &color);
  }
  // Set again only if lines are really drawn. Hover reads it to decide on one more paint that
  // removes them.
  m_bSnapMarkShown = false;
  CDV_VrimPage* page = GetCurrentPage();
  if (snapLines && page && m_LastSnap.HasMatch()) {
    DV_RECT drawn;
    m_bSnapMarkShown = page->GetSnapIndex()->DrawSnapLines(GetSelection(), m_LastSnap, screen, drawn) > 0;
  }
  screen.Restore();
  m_pMatView->DrawRulerCursorMarks(false);
  m_pMatView->RequestPaint(1);
}

// ------------------------------------------------------------------ registration

void RegisterDrawTool()
{
  RegisterToolClass(kDV_ToolDraw, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Draw(view));
  });
}

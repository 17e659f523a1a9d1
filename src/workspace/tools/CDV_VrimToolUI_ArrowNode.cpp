// The node edit tool.
#include "workspace/tools/CDV_VrimToolUI_ArrowNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "document/CDV_VrimSnapIndex.h"
#include "foundation/CDV_Resources.h"
#include "geometry/CDV_BezierProximity.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolUI_Draw.h"

namespace {

// The modifiers that can keep this tool in temporary use; OnMouseDown stores the ones held and
// OnMouseUp looks for their release.
constexpr uint64_t kModifierMask =
    kDV_ModifierShift | kDV_ModifierControl | kDV_ModifierOption | kDV_ModifierCommand;
// Tolerances at zoom 1 or less (hit-test distances).
constexpr double kNodeToleranceLowZoom = 4.0;
constexpr double kSegmentToleranceLowZoom = 2.0;
// A rubber band smaller than this (inches, both directions) is a click.
constexpr double kBandClick = 0.01;
// The radius (path units) of the click's object search.
constexpr double kBandClickRadius = 3.0;
// The bend parameter is kept this far from the segment's ends.
constexpr double kBendMinT = 0.05;
// Nudge steps in inches.
constexpr double kNudgeStep = 1.0 / 96.0;
constexpr double kNudgeShiftStep = 0.1;
// Overlay colours (0x00BBGGRR).
constexpr uint32_t kSelectedNodeColor = 0xFF0000u;
constexpr uint32_t kHoverNodeColor = 0x888888u;
constexpr uint32_t kBandColor = 0x000000u;

// Falls back to the number as text, so an action has a name even when the string is not found.
std::string UndoName(int stringId)
{
  std::string text;
  if (!LookupLocalizedString(stringId, text))
    text = std::to_string(stringId);
  return text;
}

// Moves a point by d; at the seam of a closed subpath the other end follows.
void ShiftWithTwin(CDV_VrimPathPoint* p, double dx, double dy)
{
  p->SetBoth(p->m_dX + dx, p->m_dY + dy);
  CDV_VrimSubpath* s = p->m_pSubpath;
  if (!s || !s->m_bClosed)
    return;
  // Null for a point inside the path. In a subpath with a single point the twin would be the point
  // itself, which the next test rules out. The twin is set to the moved position, not shifted, so
  // that the seam closes exactly.
  CDV_VrimPathPoint* twin = p == s->GetFirstPoint() ? s->GetLastPoint() : (p == s->GetLastPoint() ? s->GetFirstPoint() : nullptr);
  if (twin && twin != p)
    twin->SetBoth(p->m_dX, p->m_dY);
}

}  // namespace

// =============================================================================================
// Bending

double NodeSegmentBendWeight(double t)
{
  // A smooth step from 0 to 1 that shares a bend between the two control points: near the start
  // the first takes it all, near the end the second. At t = 1/3, a is 0.5 and the weight 0.0625;
  // at 0.5 it is 0.5; at 2/3 it is 0.9375. The pieces meet at 1/2, and the weights of t and 1 - t
  // add up to 1.
  if (t <= 1.0 / 6.0)
    return 0.0;
  if (t <= 0.5) {
    const double a = (6.0 * t - 1.0) / 2.0;
    return a * a * a / 2.0;
  }
  if (t <= 5.0 / 6.0) {
    const double a = (6.0 * (1.0 - t) - 1.0) / 2.0;
    return 1.0 - a * a * a / 2.0;
  }
  return 1.0;
}

// Finds the control point moves that shift the curve point at t by exactly (dx, dy). In a cubic
// the controls weigh 3t(1-t)² and 3t²(1-t), so dividing the shares 1 - w and w by these makes the
// sum one full move. At t = 0.5 both controls move by 4/3 of the distance. The outputs are written
// on success alone.
bool NodeSegmentBendMoves(double t, double dx, double dy, double& c1x, double& c1y, double& c2x, double& c2y)
{
  if (!std::isfinite(t) || !std::isfinite(dx) || !std::isfinite(dy))
    return false;
  // The divisors go to zero at the ends of the segment. At the limit of 0.05 the first control
  // already moves about 7.4 times as far as the pointer.
  t = std::clamp(t, kBendMinT, 1.0 - kBendMinT);
  const double w = NodeSegmentBendWeight(t);
  const double k1 = (1.0 - w) / (3.0 * t * (1.0 - t) * (1.0 - t));
  const double k2 = w / (3.0 * t * t * (1.0 - t));
  const double a = dx * k1, b = dy * k1, c = dx * k2, d = dy * k2;
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
    return false;
  c1x = a, c1y = b, c2x = c, c2y = d;
  return true;
}

// =============================================================================================
// The default host

CDV_VrimMatOwner* CDV_VrimNodeToolHost::Workspace() const
{
  return m_pMatView ? m_pMatView->GetOwner() : nullptr;
}

// Must run before the edit, since it takes the page snapshot for undo and resets the change
// counter that FinishNodeUndoAction reads. The caller owns the result. It is null without a
// workspace, and the edit then goes on unrecorded.
CDV_UndoAction* CDV_VrimNodeToolHost::NewNodeUndoAction(int stringId, CDV_VrimObject* /*drawPath*/)
{
  CDV_VrimMatOwner* workspace = Workspace();
  if (!workspace)
    return nullptr;
  CDV_UndoAction* action = workspace->NewUndoAction(UndoName(stringId).c_str(), 0);
  if (!action)
    return nullptr;
  action->WriteSnapshotBefore(kUndoPageSnapshot);
  ResetObjectChangeCounter();
  return action;
}

// Takes over the action on every path: it is either deleted here or passed to the workspace's
// history, so callers must not touch it afterwards. With onlyWhenChanged an edit that left the
// counter at zero leaves no undo step.
bool CDV_VrimNodeToolHost::FinishNodeUndoAction(CDV_UndoAction* action, bool onlyWhenChanged)
{
  if (!action)
    return false;
  const bool changed = ReadObjectChangeCounter(true) > 0;
  CDV_VrimMatOwner* workspace = Workspace();
  if ((onlyWhenChanged && !changed) || !workspace) {
    delete action;
    return false;
  }
  // The workspace's own actions are the only ones its history takes.
  auto* recorded = dynamic_cast<CDV_UndoAction_Vrim*>(action);
  if (!recorded) {
    delete action;
    return false;
  }
  recorded->WriteSnapshotAfter(kUndoPageSnapshot);
  return workspace->AddUndoAction(recorded);
}

CDV_VrimObject* CDV_VrimNodeToolHost::GetDrawToolPath()
{
  auto* pen = m_pMatView ? dynamic_cast<CDV_VrimToolUI_Draw*>(m_pMatView->GetTool(kDV_ToolDraw)) : nullptr;
  return pen ? pen->GetDrawnPath() : nullptr;
}

double CDV_VrimNodeToolHost::GetSnapStep()
{
  return ApplicationSettings().m_fSnapDistance;
}

bool CDV_VrimNodeToolHost::IsSnapOn()
{
  return CDV_VrimControlMatUI::IsSnapping();
}

void CDV_VrimNodeToolHost::PrepareSnapIndex(CDV_VrimPage* /*page*/)
{
  if (m_pMatView)
    m_pMatView->RebuildSnapIndex(true);
}

bool CDV_VrimNodeToolHost::SnapNodePoint(double& x, double& y)
{
  // A point is a rectangle without extent: its edges and centre coincide.
  return m_pMatView && m_pMatView->SnapMovedRect(x, y, 0.0, 0.0,
                                                 kVrimSnapLeft | kVrimSnapTop | kVrimSnapRight | kVrimSnapBottom);
}

void CDV_VrimNodeToolHost::DrawSnapFeedback()
{
  if (m_pMatView)
    m_pMatView->DrawSnapLines();
}

void CDV_VrimNodeToolHost::OnNodeSelectionChanged()
{
  if (CDV_VrimMatOwner* workspace = Workspace())
    workspace->OnSelectionChanged();
}

void CDV_VrimNodeToolHost::DeleteSelectedNodes(CDV_VrimPage* page)
{
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  CDV_VrimNodeSelection* nodes = selection ? selection->GetNodeSelection() : nullptr;
  if (!nodes || nodes->GetSelectedNodeCount() == 0)
    return;
  CDV_UndoAction* action = NewNodeUndoAction(CDV_VrimToolUI_ArrowNode::kUndoDeleteNodes, nullptr);
  // Each deletion empties the node selection; the other picks are taken again while their
  // anchors still belong to a subpath of their object.
  std::vector<CDV_VrimObject*> emptied;
  // A copy, because the deletion below empties the entry list. Skipping the first entry relies on
  // the early return for a zero node count.
  const std::vector<CDV_VrimNodeRef> rest(nodes->GetEntries().begin() + 1, nodes->GetEntries().end());
  nodes->DeleteFirstSelectedNode(emptied, nullptr);
  for (const CDV_VrimNodeRef& r : rest) {
    if (!r.object || !r.anchor || std::find(emptied.begin(), emptied.end(), r.object) != emptied.end())
      continue;
    CDV_VrimPathList* list = r.object->GetPathList(4);
    if (!list)
      continue;
    // An earlier deletion may have removed this anchor too, so it is looked up among the object's
    // present points before its m_pSubpath is read.
    const bool alive = std::any_of(list->m_vecSubpaths.begin(), list->m_vecSubpaths.end(), [&](CDV_VrimSubpath* s) {
      return CDV_VrimSubpath::FindPointIn(s->m_vecPoints, r.anchor) < s->m_vecPoints.size();
    });
    if (!alive)
      continue;
    nodes->SelectNode(r.object, r.anchor, r.anchor->m_pSubpath, 0);
    nodes->DeleteFirstSelectedNode(emptied, nullptr);
  }
  // Objects left without nodes are removed after the loop, since the remaining picks may still
  // name them. They are deselected first so that the selection does not keep pointers to deleted
  // objects.
  if (!emptied.empty())
    selection->DeselectAll();
  for (CDV_VrimObject* o : emptied)
    page->DeleteObject(o, nullptr, nullptr);
  // Guarantees a count above zero, without which the finishing call could drop the action.
  AddObjectChanges(1);
  FinishNodeUndoAction(action, true);
  OnNodeSelectionChanged();
}

int64_t CDV_VrimNodeToolHost::ConvertSelectedNodes(CDV_VrimPage* page, uint32_t type)
{
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  CDV_VrimNodeSelection* nodes = selection ? selection->GetNodeSelection() : nullptr;
  if (!nodes || nodes->GetSelectedNodeCount() == 0)
    return 0;
  CDV_UndoAction* action = NewNodeUndoAction(CDV_VrimToolUI_ArrowNode::kUndoAddNode, GetDrawToolPath());
  int64_t changed = 0;
  for (const CDV_VrimNodeRef& r : nodes->GetEntries()) {
    CDV_VrimSubpath* subpath = r.anchor ? r.anchor->m_pSubpath : nullptr;
    // Nodes that already have the type, or whose conversion is refused, are not counted. If none
    // changed, the count stays at 0 and no undo step is recorded.
    if (!subpath || r.anchor->m_nNodeType == type || !subpath->SetNodeType(r.anchor, type))
      continue;
    ++changed;
  }
  AddObjectChanges(changed);
  FinishNodeUndoAction(action, true);
  return changed;
}

// =============================================================================================
// Construction

CDV_VrimToolUI_ArrowNode::CDV_VrimToolUI_ArrowNode(CDV_VrimControlMatUI* matView,
                                                   std::unique_ptr<CDV_VrimNodeToolHost> host)
    : CDV_VrimToolUI(matView, kDV_ToolArrowNode), m_pHost(host ? std::move(host) : std::make_unique<CDV_VrimNodeToolHost>()),
      m_pNodeRecord(std::make_unique<CDV_VrimNodeSelection>())
{
  m_pHost->m_pMatView = matView;
}

CDV_VrimToolUI_ArrowNode::~CDV_VrimToolUI_ArrowNode()
{
  // The action of an unfinished drag belongs to the tool until FinishNodeDrag hands it over.
  delete m_pUndo;
}

CDV_VrimNodeSelection* CDV_VrimToolUI_ArrowNode::Nodes() const
{
  CDV_VrimSelection* selection = GetSelection();
  return selection ? selection->GetNodeSelection() : nullptr;
}

double CDV_VrimToolUI_ArrowNode::GetNodeTolerance() const
{
  // Without a view the zoom counts as 1, which gives the fixed tolerance.
  return (m_pMatView ? m_pMatView->GetZoom() : 1.0) <= 1.0 ? kNodeToleranceLowZoom : m_dHighZoomNode;
}

double CDV_VrimToolUI_ArrowNode::GetSegmentTolerance() const
{
  return (m_pMatView ? m_pMatView->GetZoom() : 1.0) <= 1.0 ? kSegmentToleranceLowZoom : m_dHighZoomSegment;
}

CDV_VrimObject* CDV_VrimToolUI_ArrowNode::DrawPathBelow() const
{
  if (!m_pMatView)
    return nullptr;
  // The path being drawn is edited when the draw tool lies directly under this one on the tool
  // stack, meaning this tool was called up in the middle of drawing. Otherwise the result is null
  // and the page's objects are edited.
  const std::vector<int32_t>& stack = m_pMatView->GetToolStack();
  if (stack.size() < 2 || stack[stack.size() - 2] != kDV_ToolDraw)
    return nullptr;
  return m_pHost->GetDrawToolPath();
}

bool CDV_VrimToolUI_ArrowNode::HitTest(CDV_VrimObject* drawPath, double x, double y, CDV_VrimNodeHit& hit) const
{
  if (drawPath)
    return HitNode(drawPath, &hit, x, y, GetNodeTolerance());
  return FindNodeAt(GetCurrentPage(), &hit, x, y, GetNodeTolerance());
}

// =============================================================================================
// Press

bool CDV_VrimToolUI_ArrowNode::OnMouseDown(int64_t, int64_t, uint64_t modifiers, double fx, double fy)
{
  // With more than one tool on the stack the held modifiers are remembered, because letting them
  // go later ends the temporary use. Zero means that the release does not switch tools.
  m_nState = (m_pMatView && m_pMatView->GetToolStack().size() > 1) ? static_cast<int64_t>(modifiers & kModifierMask) : 0;
  m_pDrawPath = nullptr;
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return false;
  double x = 0.0, y = 0.0;
  ToDocument(fx, fy, x, y);
  m_pDrawPath = DrawPathBelow();
  CDV_VrimNodeHit hit;
  const bool found = HitTest(m_pDrawPath, x, y, hit);
  m_dPressX = m_dLastX = x;
  m_dPressY = m_dLastY = y;
  // A node wins over a segment, and a miss on both starts a band. At low zoom, a distance of 3 is
  // enough to take a node but not a segment.
  if (found && hit.point && hit.distance < GetNodeTolerance())
    PressNode(hit, modifiers);
  else if (found && hit.segment && hit.distance < GetSegmentTolerance())
    PressSegment(hit, x, y);
  else
    StartBand(x, y);
  return true;
}

void CDV_VrimToolUI_ArrowNode::PressNode(const CDV_VrimNodeHit& hit, uint64_t modifiers)
{
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimNodeSelection* nodes = Nodes();
  if (!selection || !nodes)
    return;
  if (hit.object && !m_pDrawPath && !selection->Contains(hit.object)) {
    selection->DeselectAll();
    selection->AddObject(hit.object, false, false);
  }
  m_pHost->OnNodeSelectionChanged();
  if (m_pHost->IsSnapOn())
    m_pHost->PrepareSnapIndex(GetCurrentPage());
  nodes->SetHitSegment(nullptr, nullptr);
  const bool shift = (modifiers & kDV_ModifierShift) != 0;
  // An already selected node keeps the others selected, so that a press on one of them can drag
  // them all. With Shift the node is toggled instead.
  if (!shift && !hit.point->m_bSelected)
    nodes->DeselectAllNodes();
  nodes->SelectNode(hit.object, hit.point, hit.point->m_pSubpath, shift ? kVrimNodeToggle : 0);
  for (CDV_VrimObject* o : selection->GetObjects())
    o->SaveTransformState();
  delete m_pUndo;
  // Created at the press, before any node moves, so that its snapshot holds the old shape. If no
  // motion follows, FinishNodeDrag normally finds no change and drops it.
  m_pUndo = m_pHost->NewNodeUndoAction(kUndoMoveNodes, m_pDrawPath);
  m_nDragMode = kDragNode;
  m_bMoved = false;
  // Kept until the first real motion, where DragNodes makes the nodes plain; a mere Option click
  // does not alter them.
  m_nOptionAtPress = (modifiers & kDV_ModifierOption) ? kDV_ModifierOption : 0;
}

void CDV_VrimToolUI_ArrowNode::PressSegment(const CDV_VrimNodeHit& hit, double x, double y)
{
  CDV_VrimNodeSelection* nodes = Nodes();
  if (!nodes)
    return;
  m_bMoved = false;
  delete m_pUndo;
  m_pUndo = m_pHost->NewNodeUndoAction(kUndoBendSegment, m_pDrawPath);
  m_nDragMode = kDragSegment;
  // A copy in the tool, because the hit ends with OnMouseDown while the drag and the pointer given
  // to SetHitSegment go on.
  m_Bend = *hit.segment;
  nodes->SetHitSegment(hit.object, &m_Bend);
  nodes->DeselectAllNodes();
  nodes->SelectNode(hit.object, m_Bend.start, m_Bend.start->m_pSubpath, 0);
  nodes->SelectNode(hit.object, m_Bend.end, m_Bend.end->m_pSubpath, 0);
  m_dBendT = 0.5;
  if (m_Bend.control1 && m_Bend.control2) {
    CDV_VrimBezier curve;
    curve.Set(m_Bend.start->m_dX, m_Bend.start->m_dY, m_Bend.control1->m_dX, m_Bend.control1->m_dY,
              m_Bend.control2->m_dX, m_Bend.control2->m_dY, m_Bend.end->m_dX, m_Bend.end->m_dY);
    CDV_Point nearest;
    // Finds the parameter of the curve point nearest to the press, with the press converted from
    // inches to path units. The control positions are stored as they were at the press, because
    // BendSegment computes from them anew at each motion.
    NearestPointOnBezier(curve, CDV_Point(x * g_dUnitsPerInch, y * g_dUnitsPerInch), nearest, &m_dBendT);
    m_adBendC1[0] = m_Bend.control1->m_dX, m_adBendC1[1] = m_Bend.control1->m_dY;
    m_adBendC2[0] = m_Bend.control2->m_dX, m_adBendC2[1] = m_Bend.control2->m_dY;
  }
}

void CDV_VrimToolUI_ArrowNode::StartBand(double x, double y)
{
  m_pHost->OnNodeSelectionChanged();
  if (CDV_VrimSelection* selection = GetSelection())
    selection->DeselectAll();
  m_nDragMode = kDragBand;
  // Set here as well because OnDoubleClick starts a band without passing through OnMouseDown.
  m_dPressX = m_dLastX = x;
  m_dPressY = m_dLastY = y;
  RestoreOverlay();
}

// =============================================================================================
// Motion

bool CDV_VrimToolUI_ArrowNode::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0.0, y = 0.0;
  ToDocument(fx, fy, x, y);
  switch (m_nDragMode) {
  case kDragNode: DragNodes(x, y); break;
  case kDragSegment: BendSegment(x, y); break;
  case kDragBand:
    m_dLastX = x, m_dLastY = y;
    RestoreOverlay();
    break;
  default: Hover(x, y); break;
  }
  return true;
}

void CDV_VrimToolUI_ArrowNode::MarkSelectionChanged()
{
  // Runs once per drag, at the first change, so a press without motion invalidates nothing.
  if (m_bMoved)
    return;
  m_bMoved = true;
  if (m_pDrawPath)
    m_pDrawPath->Invalidate();
  else if (CDV_VrimSelection* selection = GetSelection())
    for (CDV_VrimObject* o : selection->GetObjects())
      o->Invalidate();
}

void CDV_VrimToolUI_ArrowNode::DragNodes(double x, double y)
{
  CDV_VrimNodeSelection* nodes = Nodes();
  if (!nodes)
    return;
  const double step = m_pHost->GetSnapStep();
  // The step is applied first and the snap index may then adjust the result. Comparing after both
  // means that motion within one step does nothing. The last point starts as the raw press, so a
  // press at 1.02 that first snaps to 1.25 moves the nodes by 0.23.
  if (step > 0.0) {
    x = MatLiveTransform::SnapToStep(x, step);
    y = MatLiveTransform::SnapToStep(y, step);
  }
  if (m_pHost->IsSnapOn())
    m_pHost->SnapNodePoint(x, y);
  if (x == m_dLastX && y == m_dLastY)
    return;
  if (!m_bMoved) {
    MarkSelectionChanged();
    if (m_nOptionAtPress)
      for (const CDV_VrimNodeRef& r : nodes->GetEntries())
        if (r.anchor && r.anchor->m_pSubpath)
          r.anchor->m_pSubpath->MakeNodePlain(r.anchor);
  }
  nodes->MoveSelectedNodes(x - m_dLastX, y - m_dLastY);
  m_dLastX = x;
  m_dLastY = y;
  m_pMatView->Redraw(0);
  // Drawn after the redraw so that the snap lines lie on top of it.
  m_pHost->DrawSnapFeedback();
}

void CDV_VrimToolUI_ArrowNode::BendSegment(double x, double y)
{
  if (x == m_dLastX && y == m_dLastY)
    return;
  if (!m_Bend.start || !m_Bend.end)
    return;
  MarkSelectionChanged();
  const double k = g_dUnitsPerInch;
  if (m_Bend.control1 && m_Bend.control2) {
    double m1x = 0, m1y = 0, m2x = 0, m2y = 0;
    if (!NodeSegmentBendMoves(m_dBendT, (x - m_dPressX) * k, (y - m_dPressY) * k, m1x, m1y, m2x, m2y))
      return;  // the point is kept where it was: nothing that is not finite reaches the path
    // Uses the whole distance from the press and the controls stored there, so rounding does not
    // build up and returning to the press point restores the curve.
    m_Bend.control1->SetBoth(m_adBendC1[0] + m1x, m_adBendC1[1] + m1y);
    m_Bend.control2->SetBoth(m_adBendC2[0] + m2x, m_adBendC2[1] + m2y);
  } else {
    // Without two control points there is nothing to bend, so the segment is moved as a whole.
    // ShiftWithTwin adds to the present position, so the distance is taken from the last motion
    // and not from the press.
    const double dx = (x - m_dLastX) * k, dy = (y - m_dLastY) * k;
    if (!std::isfinite(dx) || !std::isfinite(dy))
      return;
    ShiftWithTwin(m_Bend.start, dx, dy);
    ShiftWithTwin(m_Bend.end, dx, dy);
  }
  if (CDV_VrimSubpath* s = m_Bend.start->m_pSubpath)
    s->UpdateBounds();
  m_dLastX = x;
  m_dLastY = y;
  m_pHost->OnNodeSelectionChanged();
  m_pMatView->Redraw(0);
}

void CDV_VrimToolUI_ArrowNode::Hover(double x, double y)
{
  CDV_VrimNodeHit hit;
  // The path below is looked up anew, since m_pDrawPath is set at a press and cleared when the
  // drag ends.
  const bool found = HitTest(DrawPathBelow(), x, y, hit);
  CDV_VrimPathPoint* node = nullptr;
  CDV_VrimObject* object = nullptr;
  bool segment = false;
  int32_t cursor = kCursorIdle;
  if (found && hit.point && hit.distance < GetNodeTolerance()) {
    node = hit.point;
    object = hit.object;
    cursor = kCursorNode;
  } else if (found && hit.segment && hit.distance < GetSegmentTolerance()) {
    segment = true;
    cursor = kCursorSegment;
  }
  // Just a change of node repaints the overlay; a hovered segment shows in the cursor alone.
  const bool highlightChanged = node != m_pHoverNode;
  m_pHoverNode = node;
  m_pHoverObject = object;
  m_bHoverSegment = segment;
  if (highlightChanged)
    RestoreOverlay();
  m_pMatView->SetCursorKind(cursor, false);
}

// =============================================================================================
// Release

bool CDV_VrimToolUI_ArrowNode::OnMouseUp(int64_t, int64_t, uint64_t modifiers, double fx, double fy)
{
  m_nOptionAtPress = 0;
  if (!GetCurrentPage()) {
    EndDragState();
    return false;
  }
  double x = 0.0, y = 0.0;
  ToDocument(fx, fy, x, y);
  if (m_nDragMode == kDragNode || m_nDragMode == kDragSegment)
    FinishNodeDrag();
  else if (m_nDragMode == kDragBand)
    FinishBand(x, y);
  // Remembered because EndDragState clears the mode. The overlay has to be restored after that, or
  // DrawOverlay would draw the band again.
  const bool band = m_nDragMode == kDragBand;
  EndDragState();
  if (band)
    RestoreOverlay();
  const uint64_t invoking = static_cast<uint64_t>(m_nState);
  // Goes back to the base tool once none of the modifiers held at the press is down. If Shift and
  // Option were held and Shift still is, the tool stays.
  if (invoking != 0 && (modifiers & invoking) == 0 && m_pMatView) {
    m_nState = 0;
    m_pMatView->RestoreBaseTool();
  }
  return true;
}

void CDV_VrimToolUI_ArrowNode::FinishNodeDrag()
{
  if (CDV_VrimSelection* selection = GetSelection())
    for (CDV_VrimObject* o : selection->GetObjects())
      o->RecomputeBoundsFromPaths();
  // The member is cleared before the action is given away, since EndDragState would otherwise
  // delete it a second time. Edits of page objects are recorded if something changed, those of the
  // path being drawn in any case.
  CDV_UndoAction* action = m_pUndo;
  m_pUndo = nullptr;
  m_pHost->FinishNodeUndoAction(action, m_pDrawPath == nullptr);
  m_pMatView->Redraw(0);
  m_pHost->OnNodeSelectionChanged();
}

void CDV_VrimToolUI_ArrowNode::FinishBand(double x, double y)
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  if (!page || !selection)
    return;
  double left = std::min(m_dPressX, x), top = std::min(m_dPressY, y);
  double width = std::fabs(x - m_dPressX), height = std::fabs(y - m_dPressY);
  // Both sides must be under 0.01 inch for a click, which picks the object at the point; a band of
  // 0.005 by 0.02 still selects by rectangle. The object search takes inches, while the node
  // search wants path units, hence the factor.
  if (width < kBandClick && height < kBandClick) {
    if (CDV_VrimObject* o = page->FindObjectAtPoint(x, y, kBandClickRadius, kBandClickRadius))
      selection->AddObject(o, false, false);
  } else {
    page->SelectInRect(selection, 0x100, left, top, width, height);
    if (!selection->IsEmpty()) {
      const double k = g_dUnitsPerInch;
      selection->SelectNodesInRect(true, left * k, top * k, width * k, height * k);
    }
  }
  m_pMatView->RefreshToolOverlay();
  m_pHost->OnNodeSelectionChanged();
}

void CDV_VrimToolUI_ArrowNode::EndEdit()
{
  // A node or segment drag in progress is kept and recorded, while a band is dropped without
  // selecting.
  if (m_nDragMode == kDragNode || m_nDragMode == kDragSegment)
    FinishNodeDrag();
  EndDragState();
  ForgetHover();
}

void CDV_VrimToolUI_ArrowNode::ForgetHover()
{
  // These pointers are not owned, and DrawOverlay reads through them, so they must be cleared
  // before the nodes they name can go away.
  m_pHoverNode = nullptr;
  m_pHoverObject = nullptr;
  m_bHoverSegment = false;
}

void CDV_VrimToolUI_ArrowNode::EndDragState()
{
  m_nDragMode = kDragNone;
  m_bMoved = false;
  m_pDrawPath = nullptr;
  // Null after a finished drag. What is still held here belongs to a drag that was cut short, and
  // its action is thrown away unrecorded.
  delete m_pUndo;
  m_pUndo = nullptr;
}

// =============================================================================================
// Double click, keys and the rest

bool CDV_VrimToolUI_ArrowNode::OnDoubleClick(int64_t, int64_t, uint64_t, double fx, double fy)
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  if (!page || !selection || DrawPathBelow())
    return false;
  double x = 0.0, y = 0.0;
  ToDocument(fx, fy, x, y);
  CDV_VrimNodeHit hit;
  const bool found = FindNodeAt(page, &hit, x, y, GetNodeTolerance());
  if (found && hit.object) {
    selection->AddObject(hit.object, false, false);
    m_pHost->OnNodeSelectionChanged();
    if (hit.point && hit.distance < GetNodeTolerance())
      return true;
    // Past this test the click is on a segment and not on a node, so a point is inserted there.
    // The undo action is created before the insertion and recorded without asking the change
    // counter.
    if (!(hit.segment && hit.distance < GetSegmentTolerance()))
      return true;
    CDV_UndoAction* action = m_pHost->NewNodeUndoAction(kUndoAddNode, hit.object);
    CDV_VrimObject* changed = hit.object->GetParent() && hit.object->GetParent()->IsGroup() ? hit.object->GetParent() : hit.object;
    changed->Invalidate();
    hit.object->InsertPointOnSegment(hit.segment->start, hit.segment->end, x, y);
    if (CDV_VrimSubpath* s = hit.segment->start->m_pSubpath)
      s->UpdateBounds();
    m_pHost->FinishNodeUndoAction(action, false);
  }
  // Reached after an insertion or a miss. The next release ends this band, as a click if the
  // pointer has hardly moved.
  StartBand(x, y);
  return true;
}

bool CDV_VrimToolUI_ArrowNode::OnModifiersChanged(uint64_t modifiers)
{
  return (modifiers & kDV_ModifierOption) != 0;
}

bool CDV_VrimToolUI_ArrowNode::OnEscapeKey()
{
  // Escape ends the drag but keeps the nodes where they are, with an undo step. A running band is
  // not affected.
  if (m_nDragMode == kDragNode || m_nDragMode == kDragSegment) {
    FinishNodeDrag();
    EndDragState();
  }
  return true;
}

bool CDV_VrimToolUI_ArrowNode::OnForwardDeleteKey()
{
  // The hovered node may be among those deleted, so it is forgotten before the deletion and the
  // redraw.
  ForgetHover();
  m_pHost->DeleteSelectedNodes(GetCurrentPage());
  if (m_pMatView)
    m_pMatView->Redraw(0);
  return true;
}

bool CDV_VrimToolUI_ArrowNode::Nudge(int dx, int dy)
{
  CDV_VrimNodeSelection* nodes = Nodes();
  if (!nodes || !m_pMatView)
    return true;
  const double step = m_pMatView->IsShiftKeyDown() ? kNudgeShiftStep : kNudgeStep;
  CDV_UndoAction* action = m_pHost->NewNodeUndoAction(kUndoMoveNodes, nullptr);
  // With no node selected nothing is moved and the finishing call below normally discards the
  // action. Objects are invalidated before the move and their bounds recomputed after it.
  if (nodes->GetSelectedNodeCount() > 0) {
    for (const CDV_VrimNodeRef& r : nodes->GetEntries())
      if (r.object)
        r.object->Invalidate();
    nodes->MoveSelectedNodes(dx * step, dy * step);
    if (CDV_VrimSelection* selection = GetSelection())
      for (CDV_VrimObject* o : selection->GetObjects())
        o->RecomputeBoundsFromPaths();
  }
  m_pHost->FinishNodeUndoAction(action, true);
  m_pMatView->Redraw(0);
  m_pHost->OnNodeSelectionChanged();
  return true;
}

bool CDV_VrimToolUI_ArrowNode::SelectAll()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimNodeSelection* nodes = Nodes();
  if (!page || !selection || !nodes)
    return false;
  // Objects are selected first, because the loop takes nodes from the selected objects. Those
  // without a path list stay selected but add no nodes.
  page->SelectAll(true);
  for (CDV_VrimObject* o : selection->GetObjects()) {
    CDV_VrimPathList* list = o->GetPathList(4);
    if (!list)
      continue;
    // A closed subpath holds its seam as both first and last point, so counting starts at 1 to
    // pick that node once.
    for (CDV_VrimSubpath* s : list->m_vecSubpaths)
      for (size_t i = (s->m_bClosed ? 1 : 0); i < s->m_vecPoints.size(); ++i) {
        CDV_VrimPathPoint* p = s->m_vecPoints[i];
        if (p->IsAnchor() && p->m_bEditable)
          nodes->SelectNode(o, p, s, kVrimNodeAnchorsOnly);
      }
  }
  m_pMatView->RefreshToolOverlay();
  m_pHost->OnNodeSelectionChanged();
  return true;
}

void CDV_VrimToolUI_ArrowNode::RestoreOverlay()
{
  if (!m_pMatView)
    return;
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  // The stored selection picture goes down first and wipes the old band or node mark; the frame
  // and the tool's overlay are then drawn over it.
  m_pMatView->GetBuffer(kDV_MatBufferSelection).DrawInto(screen, 0, 0);
  m_pMatView->DrawSelectionFrame(screen);
  m_pMatView->RefreshToolOverlay();
  m_pMatView->InvalidateAll();
}

void CDV_VrimToolUI_ArrowNode::DrawOverlay(CDV_DrawContext* context)
{
  if (!context || !m_pMatView)
    return;
  if (m_nDragMode == kDragBand) {
    double x1, y1, x2, y2;
    // The band corners are converted to view pixels and drawn directly, so the line stays 1 wide
    // at any zoom. The hover mark further down is drawn under the view transform instead.
    m_pMatView->DesignToView(x1, y1, m_dPressX, m_dPressY);
    m_pMatView->DesignToView(x2, y2, m_dLastX, m_dLastY);
    context->SetColor(kBandColor);
    context->SetLineWidth(1.0);
    context->AddRect(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
    context->Stroke(0);
    return;
  }
  if (m_nDragMode == kDragNone && m_pHoverNode && m_pHoverObject) {
    context->Save();
    m_pMatView->ApplyViewTransform(*context);
    m_pHoverObject->DrawPointMark(m_pHoverNode, context, m_pHoverNode->m_bSelected ? kSelectedNodeColor : kHoverNodeColor, 0);
    context->Restore();
  }
}

void CDV_VrimToolUI_ArrowNode::EndTemporary()
{
  m_pDrawPath = nullptr;
  CDV_VrimToolUI::EndTemporary();
}

void InstallNodeEditTool()
{
  // No host is passed, so the constructor supplies the default one.
  RegisterToolClass(kDV_ToolArrowNode, [](CDV_VrimControlMatUI* matView, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(std::make_unique<CDV_VrimToolUI_ArrowNode>(matView));
  });
}

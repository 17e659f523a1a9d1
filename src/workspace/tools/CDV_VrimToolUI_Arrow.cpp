/*
 * Turns mouse and key input into selecting, moving, scaling, rotating, skewing and duplicating
 * objects. A press tests the handles first, then the objects, and otherwise starts a rubber band;
 * the drag state kept by the mat view then decides how motion, release and Escape are treated.
 * StartHandleDrag snapshots the transforms and hands over an undo action, DragStep feeds the
 * pointer to the view's live transforms, and CommitDrag, Duplicate or OnEscapeKey settles the
 * result. EndTracking has to come last, because those steps still use the snapshot and the pending
 * undo action.
 */
#include "workspace/tools/CDV_VrimToolUI_Arrow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace {

// Undo names of the handle drags, by handle (top-left first, clockwise).
constexpr int kHandleUndoName[8] = {4057, 4057, 4060, 4059, 4059, 4059, 4060, 4057};
// Edge bits of the scale grips by handle.
constexpr int64_t kHandleEdge[8] = {1, 2, 4, 16, 128, 64, 32, 8};
// Rotate kinds of the zones by handle: 1 rotate, 2 skew horizontally, 4 skew vertically.
constexpr int kZoneRotateKind[8] = {1, 2, 1, 4, 1, 2, 1, 4};
// Cursors over the handles and zones in the advanced grip mode.
constexpr int32_t kHandleCursor[8] = {17, 15, 18, 16, 17, 15, 18, 16};
constexpr int32_t kDuplicateUndoName = 4034;
constexpr int32_t kNudgeUndoName = 4057;
// Pointer tolerance of the object hit test, in view pixels.
// The object hit test of the select tool's press, hover and double click.
constexpr int kSelectToolHitFlags = 612;

enum class EArrowOp { Move, Scale, Rotate };

struct SArrowRole
{
  EArrowOp op;
  int64_t axes;  // move: 1 x, 2 y, 3 both
};

// The transform mode outranks the handle: mode 2 makes every handle rotate and mode 1 makes every
// handle scale, so the switch is reached in basic mode alone. There handles 0, 1 and 7 move, 2 and
// 6 rotate, and 3, 4 and 5 scale. Callers skip this function for a drag begun on an object, which
// is a free move in any mode.
SArrowRole RoleOf(int handle, int64_t transformMode)
{
  if (transformMode == 2)
    return {EArrowOp::Rotate, 0};
  if (transformMode == 1)
    return {EArrowOp::Scale, 0};
  switch (handle) {
    case 0: return {EArrowOp::Move, 3};
    case 1: return {EArrowOp::Move, 2};
    case 7: return {EArrowOp::Move, 1};
    case 2:
    case 6: return {EArrowOp::Rotate, 0};
    default: return {EArrowOp::Scale, 0};
  }
}

bool Contains(const DV_RECT& r, int64_t x, int64_t y)
{
  // Right and bottom edges are exclusive, so a zone that begins at a handle's right edge shares no
  // pixel with that handle. The empty rectangle returned for a bad index holds no point.
  return r.right > r.left && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool OptionHeld(CDV_VrimControlMatUI* view, uint64_t modifiers)
{
  return (modifiers & kDV_ModOption) != 0 || (view && view->IsOptionKeyDown());
}

bool ShiftHeld(CDV_VrimControlMatUI* view, uint64_t modifiers)
{
  return (modifiers & kDV_ModShift) != 0 || (view && view->IsShiftKeyDown());
}

// Bounds of an object in inches.
CDV_Box2d InchBounds(CDV_VrimObject* object)
{
  const CDV_Box2d& b = object->GetBounds();
  const double k = GetUnitsPerInch();
  return CDV_Box2d{b.minX / k, b.minY / k, b.maxX / k, b.maxY / k};
}

// Walks the tree depth first. A hidden or locked folder is skipped with all it contains, and a
// visible folder is never a hit itself, just its contents. With touching set an overlap is enough,
// otherwise the object must lie wholly in the band: for a band from 1 to 3, an object from 2 to 4
// is hit only when touching is set. Shared edges count in both cases.
void CollectBandHits(CDV_VrimObject* container, const CDV_Box2d& band, bool touching,
                     std::vector<CDV_VrimObject*>& hits)
{
  // The topmost object first.
  for (auto it = container->m_vecChildren.rbegin(); it != container->m_vecChildren.rend(); ++it) {
    CDV_VrimObject* object = *it;
    if (!object || !object->IsVisible() || object->IsLocked())
      continue;
    if (object->IsFolderKind()) {
      CollectBandHits(object, band, touching, hits);
      continue;
    }
    // The band is kept in inches while object bounds are in document units, so they are converted
    // before the comparison.
    const CDV_Box2d b = InchBounds(object);
    const bool inside = b.minX >= band.minX && b.maxX <= band.maxX && b.minY >= band.minY && b.maxY <= band.maxY;
    const bool touches = b.minX <= band.maxX && b.maxX >= band.minX && b.minY <= band.maxY && b.maxY >= band.minY;
    if (touching ? touches : inside)
      hits.push_back(object);
  }
}

}  // namespace

// ------------------------------------------------------------------ handle geometry

SDV_HandleMetrics CDV_VrimToolUI_Arrow::GetHandleMetrics(int64_t gripMode, double scale)
{
  // At scale 1 the advanced grips are 6 pixels wide, and the offset of -3 centres them on the box
  // outline, with zones of 8 pixels beyond them. The basic handles are 32 pixels wide and sit
  // fully outside the box with no zones.
  SDV_HandleMetrics m;
  if (gripMode == 1) {
    m.size = static_cast<int64_t>(6 * scale);
    m.offset = -3;
    m.zone = m.size + 2;
  } else {
    m.size = static_cast<int64_t>(32 * scale);
    m.offset = 0;
    m.zone = 0;
  }
  return m;
}

// The two tables list the column and row of the handles clockwise from the top left. For a box
// from (0, 0) to (100, 50) with 6 pixel grips, handle 0 is (-3, -3) to (3, 3) and handle 3 is (97,
// 22) to (103, 28).
DV_RECT CDV_VrimToolUI_Arrow::GetHandleRect(const SDV_HandleMetrics& m, const DV_RECT& box, int index)
{
  const int64_t x0 = box.left, y0 = box.top, w = box.Width(), h = box.Height();
  const int64_t q = m.size / 2;
  const int64_t leftX = x0 - m.size - m.offset, midX = x0 + w / 2 - q, rightX = x0 + w + m.offset;
  const int64_t topY = y0 - m.size - m.offset, midY = y0 + h / 2 - q, bottomY = y0 + h + m.offset;
  const int64_t xs[8] = {leftX, midX, rightX, rightX, rightX, midX, leftX, leftX};
  const int64_t ys[8] = {topY, topY, topY, midY, bottomY, bottomY, bottomY, midY};
  if (index < 0 || index > 7)
    return DV_RECT{};
  return DV_RECT{xs[index], ys[index], xs[index] + m.size, ys[index] + m.size};
}

// A corner zone stretches the handle square outwards on two sides and still covers the handle,
// while an edge zone lies beside it. With 6 pixel grips and a zone of 8, handle 0 at (-3, -3) to
// (3, 3) has the zone (-11, -11) to (3, 3).
DV_RECT CDV_VrimToolUI_Arrow::GetZoneRect(const SDV_HandleMetrics& m, const DV_RECT& box, int index)
{
  if (m.zone <= 0 || index < 0 || index > 7)
    return DV_RECT{};
  const DV_RECT r = GetHandleRect(m, box, index);
  const int64_t c = m.zone;
  switch (index) {
    case 0: return DV_RECT{r.left - c, r.top - c, r.right, r.bottom};
    case 1: return DV_RECT{r.left, r.top - c, r.right, r.top};
    case 2: return DV_RECT{r.left, r.top - c, r.right + c, r.bottom};
    case 3: return DV_RECT{r.right, r.top, r.right + c, r.bottom};
    case 4: return DV_RECT{r.left, r.top, r.right + c, r.bottom + c};
    case 5: return DV_RECT{r.left, r.bottom, r.right, r.bottom + c};
    case 6: return DV_RECT{r.left - c, r.top, r.right, r.bottom + c};
    default: return DV_RECT{r.left - c, r.top, r.left, r.bottom};
  }
}

int CDV_VrimToolUI_Arrow::HitHandle(const SDV_HandleMetrics& m, const DV_RECT& box, int64_t x, int64_t y)
{
  // The handle is tested before its own zone because a corner zone contains the handle; the other
  // order would turn every corner scale into a rotation. Where a small box makes rectangles
  // overlap, the lower index wins.
  for (int i = 0; i < 8; ++i) {
    if (Contains(GetHandleRect(m, box, i), x, y))
      return i;
    if (m.zone > 0 && Contains(GetZoneRect(m, box, i), x, y))
      return 8 + i;
  }
  return -1;
}

int64_t CDV_VrimToolUI_Arrow::GripMode() const
{
  // Any stored value other than 1 counts as basic mode, so callers see just 0 or 1.
  return ApplicationSettings().GetInt("grip_mode") == 1 ? 1 : 0;
}

bool CDV_VrimToolUI_Arrow::GetSelectionViewBox(DV_RECT& box) const
{
  CDV_VrimSelection* selection = GetSelection();
  // On failure the box is left untouched, so callers must test the result before using it.
  if (!selection || !m_pMatView || selection->CountLeafObjects(nullptr) <= 0)
    return false;
  CDV_Box2d b;
  selection->GetBoundingBox(b, 0);
  double l = 0, t = 0, r = 0, bt = 0;
  m_pMatView->DocumentToView(l, t, b.minX, b.minY);
  m_pMatView->DocumentToView(r, bt, b.maxX, b.maxY);
  box = DV_RECT{static_cast<int64_t>(l), static_cast<int64_t>(t), static_cast<int64_t>(r), static_cast<int64_t>(bt)};
  return true;
}

// ------------------------------------------------------------------ hit tests

CDV_VrimObject* CDV_VrimToolUI_Arrow::ObjectAt(double x, double y) const
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !m_pMatView)
    return nullptr;
  // By the shapes, not their boxes: a selected object whose outline takes the point (so that a
  // press on the selection moves it), then the topmost visible unlocked object whose fill (or,
  // unfilled, its outline) takes it, then a selected object whose box holds it.
  return FindObjectAt(page, kSelectToolHitFlags, x, y);
}

// ------------------------------------------------------------------ press

bool CDV_VrimToolUI_Arrow::OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  if (!page || !selection || !m_pMatView)
    return true;
  double dx = 0, dy = 0;
  ToDocument(fx, fy, dx, dy);
  m_bStartedOnObject = 0;
  m_nTransformMode = GripMode();
  DV_RECT box;
  if (GetSelectionViewBox(box)) {
    // Handles go before objects, since the advanced grips overlap the selected object's own
    // outline. Results from 8 up are zones: 10 means the zone of handle 2, so the low three bits
    // give the handle and the mode becomes 2 for this drag.
    const int hit = HitHandle(GetHandleMetrics(GripMode()), box, x, y);
    if (hit >= 0) {
      const int handle = hit & 7;
      if (hit >= 8)
        m_nTransformMode = 2;
      double w = 0, h = 0;
      selection->GetSize(w, h);
      // A selection without width cannot be scaled from its right handle, nor one without height
      // from its bottom handle. The press is consumed and no drag begins.
      if ((handle == 3 && w == 0) || (handle == 5 && h == 0))
        return true;
      StartHandleDrag(handle, dx, dy, x, y);
      return true;
    }
  }
  if (CDV_VrimObject* object = ObjectAt(dx, dy)) {
    // A press on an object that is already selected keeps the whole selection, so that several
    // objects can be dragged together. Shift adds an unselected object instead of replacing the
    // selection.
    if (!selection->Contains(object)) {
      if (!ShiftHeld(m_pMatView, modifiers))
        selection->DeselectAll();
      selection->AddObject(object, false, true);
      if (CDV_VrimMatOwner* workspace = GetWorkspace())
        workspace->OnSelectionChanged();
    }
    m_bStartedOnObject = 1;
    StartHandleDrag(0, dx, dy, x, y);
    return true;
  }
  if (!selection->IsEmpty()) {
    selection->DeselectAll();
    if (CDV_VrimMatOwner* workspace = GetWorkspace())
      workspace->OnSelectionChanged();
  }
  m_pMatView->RecomposeObjects();
  m_dBandX1 = m_dBandX2 = dx;
  m_dBandY1 = m_dBandY2 = dy;
  m_rcBand = DV_RECT{};
  m_pMatView->BeginDrag(kDV_ArrowDragBand, nullptr, dx, dy);
  return true;
}

void CDV_VrimToolUI_Arrow::StartHandleDrag(int handle, double x, double y, int64_t viewX, int64_t viewY)
{
  CDV_VrimSelection* selection = GetSelection();
  const SArrowRole role = m_bStartedOnObject ? SArrowRole{EArrowOp::Move, 3} : RoleOf(handle, m_nTransformMode);
  // The pivot is the selection centre, kept in view pixels because DragStep measures the pointer
  // from it in view pixels too. The start angle is in degrees, so the view can turn by the
  // difference and the selection does not jump at the first motion.
  if (role.op == EArrowOp::Rotate) {
    double cx = 0, cy = 0;
    selection->GetCenter(cx, cy);
    selection->SetRotateOrigin(cx, cy);
    m_pMatView->DocumentToView(m_dPivotX, m_dPivotY, cx, cy);
    const double start =
        std::atan2(static_cast<double>(viewY) - m_dPivotY, static_cast<double>(viewX) - m_dPivotX) * 180.0 / M_PI;
    m_pMatView->SetRotationStart(start);
  }
  m_pMatView->RecomposeObjects();
  m_pMatView->BeginDrag();  // snapshots the transforms, the start place and size
  double left = 0, top = 0;
  selection->GetPosition(left, top);
  // Keeps the grip point under the pointer. With the selection's left edge at 2.0 and a press at
  // 2.5 the offset is -0.5, so a pointer at 3.0 asks for a left edge of 2.5.
  m_dOffsetX = left - x;
  m_dOffsetY = top - y;
  m_pMatView->RebuildSnapIndex(true);
  CDV_UndoAction* action = nullptr;
  if (CDV_VrimMatOwner* workspace = GetWorkspace()) {
    const CDV_String name(m_bStartedOnObject ? kHandleUndoName[0] : kHandleUndoName[handle]);
    action = workspace->NewUndoAction(name.GetBuffer(), 0);
  }
  m_pMatView->BeginDrag(kDV_ArrowDragFirstHandle + handle, action, x, y);
}

// ------------------------------------------------------------------ motion

bool CDV_VrimToolUI_Arrow::OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy)
{
  if (!GetCurrentPage() || !m_pMatView)
    return true;
  double dx = 0, dy = 0;
  ToDocument(fx, fy, dx, dy);
  const int64_t state = m_pMatView->GetDragState();
  if (state == kDV_ArrowDragBand)
    BandStep(dx, dy);
  else if (state >= kDV_ArrowDragFirstHandle && state <= kDV_ArrowDragLastHandle)
    DragStep(dx, dy, x, y, modifiers);
  else
    Hover(dx, dy, x, y);
  return true;
}

void CDV_VrimToolUI_Arrow::DragStep(double x, double y, int64_t viewX, int64_t viewY, uint64_t modifiers)
{
  double px = 0, py = 0;
  m_pMatView->GetDragStart(px, py);
  // Until the pointer leaves the exact press point nothing is transformed. Once the drag counts as
  // moved, a return to that point is handled like any other motion.
  if (!m_pMatView->HasDragMoved()) {
    if (x == px && y == py)
      return;
    m_pMatView->SetDragMoved(true);
  }
  m_pMatView->SetDragLast(x, y);
  const int handle = static_cast<int>(m_pMatView->GetDragState() - kDV_ArrowDragFirstHandle);
  const SArrowRole role = m_bStartedOnObject ? SArrowRole{EArrowOp::Move, 3} : RoleOf(handle, m_nTransformMode);
  const bool shift = ShiftHeld(m_pMatView, modifiers);
  const bool option = OptionHeld(m_pMatView, modifiers);
  switch (role.op) {
    case EArrowOp::Move: {
      const int64_t flags = role.axes | (shift ? 0x400 : 0) | (option ? 0x800 : 0);
      m_pMatView->DragMoveSelection(flags, x + m_dOffsetX, y + m_dOffsetY);
      break;
    }
    case EArrowOp::Scale: {
      // Growth is positive outwards from the box, whichever side is held. Dragging handle 6
      // (bottom left) from (2, 3) to (1.5, 3.25) gives gx 0.5 and gy 0.25. An edge handle leaves
      // the other direction at 0.
      double gx = 0, gy = 0;
      if (handle == 2 || handle == 3 || handle == 4)
        gx = x - px;
      else if (handle == 0 || handle == 6 || handle == 7)
        gx = px - x;
      if (handle == 4 || handle == 5 || handle == 6)
        gy = y - py;
      else if (handle == 0 || handle == 1 || handle == 2)
        gy = py - y;
      // The edge bits run row by row (top-left 1, top 2, top-right 4, left 8, right 16, and so on)
      // while handles run clockwise, hence the table. Option is 0x400 here but 0x800 for a move,
      // where 0x400 is Shift.
      m_pMatView->DragResizeSelection(shift, kHandleEdge[handle] | (option ? 0x400 : 0), 0, 0, gx, gy);
      break;
    }
    case EArrowOp::Rotate: {
      const int kind = m_nTransformMode == 2 ? kZoneRotateKind[handle] : 1;
      m_pMatView->DragRotateSelection(kind, static_cast<double>(viewX) - m_dPivotX,
                                      static_cast<double>(viewY) - m_dPivotY);
      break;
    }
  }
}

void CDV_VrimToolUI_Arrow::BandStep(double x, double y)
{
  double lastX = 0, lastY = 0;
  m_pMatView->GetDragLast(lastX, lastY);
  // With the space key down the start corner moves by the same step as the pointer. From a start
  // of 1 and a last point of 3, a motion to 3.5 gives a start of 1.5 and an end of 3.5, still 2
  // wide. The last point must therefore be read before SetDragLast replaces it.
  if (m_pMatView->IsSpaceKeyDown()) {
    // The band is carried along without changing its size.
    m_dBandX1 += x - lastX;
    m_dBandY1 += y - lastY;
    m_pMatView->SetSpaceUseCount(m_pMatView->GetSpaceUseCount() + 1);
  }
  m_dBandX2 = x;
  m_dBandY2 = y;
  m_pMatView->SetDragLast(x, y);
  m_pMatView->SetDragMoved(true);
  double ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->DocumentToView(ax, ay, m_dBandX1, m_dBandY1);
  m_pMatView->DocumentToView(bx, by, m_dBandX2, m_dBandY2);
  const DV_RECT band{static_cast<int64_t>(std::min(ax, bx)), static_cast<int64_t>(std::min(ay, by)),
                     static_cast<int64_t>(std::max(ax, bx)), static_cast<int64_t>(std::max(ay, by))};
  DrawBand(band);
  const double f = m_pMatView->GetUnitFactor();
  if (CDV_VrimMatOwner* workspace = GetWorkspace())
    workspace->ShowStatusCoordinates(x * f, y * f);
}

void CDV_VrimToolUI_Arrow::DrawBand(const DV_RECT& band)
{
  CDV_DrawContext& scene = m_pMatView->GetBuffer(kDV_MatBufferScene);
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  const double r = m_pMatView->GetPixelRatio();
  DV_RECT area = band;
  // The area covers the band drawn before as well as the new one, so copying the scene over it
  // erases the old outline even when the band shrinks. The margin of 2 takes in the line itself.
  // An empty m_rcBand means nothing has been drawn yet.
  if (m_rcBand.right > m_rcBand.left || m_rcBand.bottom > m_rcBand.top) {
    area.left = std::min(area.left, m_rcBand.left), area.top = std::min(area.top, m_rcBand.top);
    area.right = std::max(area.right, m_rcBand.right), area.bottom = std::max(area.bottom, m_rcBand.bottom);
  }
  area.left -= 2, area.top -= 2, area.right += 2, area.bottom += 2;
  scene.BlitTo(screen, area.left * r, area.top * r, area.left * r, area.top * r, (area.right - area.left) * r,
               (area.bottom - area.top) * r);
  screen.Save();
  screen.Scale(r, r);
  screen.SetLineWidth(1);
  screen.SetLineStyle(1);
  screen.SetColor(0xFF0000u);  // pure blue
  screen.AddRect(band.left + 0.5, band.top + 0.5, static_cast<double>(band.right - band.left),
                 static_cast<double>(band.bottom - band.top));
  screen.Stroke(0);
  screen.SetLineStyle(0);
  screen.Restore();
  m_rcBand = band;
  m_pMatView->InvalidateViewRect(&area, false);
}

void CDV_VrimToolUI_Arrow::Hover(double x, double y, int64_t viewX, int64_t viewY)
{
  // Basic mode has no special cursors over its handles. Over a grip or zone the function returns
  // before SetHover, so the object highlight stays as it was.
  if (GripMode() == 1) {
    DV_RECT box;
    if (GetSelectionViewBox(box)) {
      const int hit = HitHandle(GetHandleMetrics(1), box, viewX, viewY);
      if (hit >= 0) {
        m_pMatView->SetCursorKind(hit >= 8 ? 28 + (hit - 8) : kHandleCursor[hit], false);
        return;
      }
    }
  }
  CDV_VrimObject* object = ObjectAt(x, y);
  m_pMatView->SetCursorKind(object ? 14 : 1, false);
  SetHover(object);
}

void CDV_VrimToolUI_Arrow::SetHover(CDV_VrimObject* object)
{
  // Repaints just when the hovered object changes, not at every motion. Recomposing first wipes
  // the old highlight; the selection frame is drawn after the object so that it stays on top.
  if (object == m_pMatView->m_pHoverObject)
    return;
  m_pMatView->m_pHoverObject = object;
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  m_pMatView->RecomposeObjects();
  if (object) {
    screen.Save();
    m_pMatView->ApplyViewTransform(screen);
    object->Draw(&screen, 0x5015, nullptr, nullptr);
    screen.Restore();
    m_pMatView->DrawSelectionFrame(screen);
  }
  m_pMatView->Invalidate();
}

// ------------------------------------------------------------------ release and Escape

bool CDV_VrimToolUI_Arrow::OnMouseUp(int64_t, int64_t, uint64_t modifiers, double fx, double fy)
{
  if (!GetCurrentPage() || !m_pMatView)
    return true;
  double dx = 0, dy = 0;
  ToDocument(fx, fy, dx, dy);
  const int64_t state = m_pMatView->GetDragState();
  if (state == kDV_ArrowDragBand) {
    m_dBandX2 = dx, m_dBandY2 = dy;
    SelectByBand(ShiftHeld(m_pMatView, modifiers));
  } else if (state >= kDV_ArrowDragFirstHandle && state <= kDV_ArrowDragLastHandle) {
    // Option duplicates after a drag of an object or of the basic top-left handle. The other basic
    // move handles, top and left, have states of their own and commit as plain moves, and in
    // advanced mode handle 0 scales, which the transform mode test rules out.
    const bool moveDrag = state == kDV_ArrowDragFirstHandle && (m_bStartedOnObject || m_nTransformMode == 0);
    if (moveDrag && m_pMatView->HasDragMoved() && OptionHeld(m_pMatView, modifiers))
      Duplicate();
    else
      CommitDrag(state);
    SetHover(ObjectAt(dx, dy));
  }
  EndTracking();
  return true;
}

void CDV_VrimToolUI_Arrow::CommitDrag(int64_t state)
{
  CDV_VrimSelection* selection = GetSelection();
  // The role must be worked out before the transform mode is put back below. State 9, for example,
  // is handle 7, a move in basic mode but a scale in advanced mode.
  const bool plainMove = m_bStartedOnObject ||
                         RoleOf(static_cast<int>(state - kDV_ArrowDragFirstHandle), m_nTransformMode).op == EArrowOp::Move;
  selection->ApplyToObjects(plainMove ? 1 : 0);
  selection->SetObjectsFlag(0);
  if (CDV_UndoAction* action = m_pMatView->GetPendingUndo()) {
    if (ReadObjectChangeCounter(false) != 0)
      selection->AddTransformUndoItems(action);
    m_pMatView->CommitDragUndo();
  }
  m_pMatView->Redraw(0);
  if (CDV_VrimMatOwner* workspace = GetWorkspace())
    workspace->OnSelectionChanged();
  // A zone drag has set the mode to 2; advanced mode returns to 1 so that the grips scale again.
  if (GripMode() == 1)
    m_nTransformMode = 1;
}

void CDV_VrimToolUI_Arrow::Duplicate()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  // Copies at the moved place, then the originals go back.
  std::vector<CDV_VrimObject*> copies;
  // The clones must be taken before RestoreTransforms, or they would land on top of the originals.
  // The drag's own undo action is dropped because the copies are recorded as a command of their
  // own.
  for (CDV_VrimObject* object : selection->GetObjects())
    if (CDV_VrimObject* copy = object->Clone(kVrimCloneGeometry, 0xFFFF))
      copies.push_back(copy);
  m_pMatView->DiscardDragUndo();
  selection->RestoreTransforms();
  selection->SetObjectsFlag(0);
  selection->ClearSnapshotFlag();
  bool added = false;
  if (workspace) {
    const CDV_String name(kDuplicateUndoName);
    RunObjectCommand(*workspace, name.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure, selection,
                     [&](CDV_UndoAction* action) {
                       selection->DeselectAll();
                       for (CDV_VrimObject*& copy : copies) {
                         if (page->AddObject(copy, 0, action)) {
                           selection->AddObject(copy, false, true);
                           // The page owns a copy it has accepted, so the entry is cleared to keep
                           // the loop below from deleting it. Refused copies, or all of them when
                           // there is no workspace, stay in the list and are freed there.
                           copy = nullptr;
                           added = true;
                         }
                       }
                     });
  }
  for (CDV_VrimObject* copy : copies)
    delete copy;  // those the page did not take
  m_pMatView->Redraw(0);
  if (workspace && added)
    workspace->OnSelectionChanged();
}

void CDV_VrimToolUI_Arrow::EndTracking()
{
  if (CDV_VrimSelection* selection = GetSelection())
    selection->ClearSnapshotFlag();
  m_pMatView->EndDrag();
  m_pMatView->EndDrag(false);
  m_pMatView->DrawRulerCursorMarks(true);
  m_rcBand = DV_RECT{};
}

void CDV_VrimToolUI_Arrow::SelectByBand(bool touching)
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  const CDV_Box2d band{std::min(m_dBandX1, m_dBandX2), std::min(m_dBandY1, m_dBandY2),
                       std::max(m_dBandX1, m_dBandX2), std::max(m_dBandY1, m_dBandY2)};
  // The band replaces the selection even with Shift held, which here just chooses touching over
  // enclosing. The corners are sorted first because the band may be dragged in any direction.
  selection->DeselectAll();
  std::vector<CDV_VrimObject*> hits;
  if (page->GetRoot())
    CollectBandHits(page->GetRoot(), band, touching, hits);
  for (CDV_VrimObject* object : hits)
    selection->AddObject(object, false, true);
  m_pMatView->Redraw(0);
  if (CDV_VrimMatOwner* workspace = GetWorkspace())
    workspace->OnSelectionChanged();
}

bool CDV_VrimToolUI_Arrow::OnEscapeKey()
{
  if (!m_pMatView)
    return false;
  CDV_VrimSelection* selection = GetSelection();
  const int64_t state = m_pMatView->GetDragState();
  // Escape undoes a handle drag by dropping its undo action and restoring the snapshot. A rubber
  // band is not cancelled but finished, selecting with the corner from the latest motion. The
  // result is false in all cases.
  if (state >= kDV_ArrowDragFirstHandle && state <= kDV_ArrowDragLastHandle && selection) {
    m_pMatView->DiscardDragUndo();
    selection->RestoreTransforms();
    selection->SetObjectsFlag(0);
    m_pMatView->Redraw(0);
    if (CDV_VrimMatOwner* workspace = GetWorkspace())
      workspace->OnSelectionChanged();
    if (GripMode() == 1)
      m_nTransformMode = 1;
    EndTracking();
  } else if (state == kDV_ArrowDragBand && selection) {
    SelectByBand(m_pMatView->IsShiftKeyDown());
    EndTracking();
  } else if (selection) {
    selection->ClearSnapshotFlag();
  }
  return false;
}

// ------------------------------------------------------------------ double click, Tab, nudge

bool CDV_VrimToolUI_Arrow::OnDoubleClick(int64_t, int64_t, uint64_t, double fx, double fy)
{
  double dx = 0, dy = 0;
  ToDocument(fx, fy, dx, dy);
  CDV_VrimObject* object = ObjectAt(dx, dy);
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!object || !workspace)
    return false;
  // Just the two text kinds react, by switching to the tool that edits them; for other objects the
  // double click is reported as not handled.
  if (object->m_nKind == kVrimKindText)
    workspace->SelectTool(kDV_ToolText, 0);
  else if (object->m_nKind == kVrimKindTextOnPath)
    workspace->SelectTool(kDV_ToolTextPath, 0);
  else
    return false;
  return true;
}

bool CDV_VrimToolUI_Arrow::OnTabKey(uint64_t modifiers)
{
  // Tab steps to the next object, Shift-Tab to the one before.
  if (CDV_VrimMatOwner* workspace = GetWorkspace())
    workspace->SelectObjectsBy(ShiftHeld(m_pMatView, modifiers) ? 1 : -1);
  return true;
}

bool CDV_VrimToolUI_Arrow::Nudge(int dx, int dy)
{
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!selection || selection->IsEmpty() || !workspace || !m_pMatView)
    return true;
  const double d = ApplicationSettings().GetDouble("arrow_key_increment");
  const CDV_String name(kNudgeUndoName);
  const bool recorded =
      RunObjectCommand(*workspace, name.GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms | kDV_CommandNoRefresh,
                       selection, [&](CDV_UndoAction*) {
                         // The signs pick the direction and the distance comes from the setting,
                         // so the size of dx and dy plays no part. The arrow keys pass one axis at
                         // a time; dx would win if both were set.
                         if (dx < 0)
                           selection->MoveLeftBy(d);
                         else if (dx > 0)
                           selection->MoveRightBy(d);
                         else if (dy < 0)
                           selection->MoveUpBy(d);
                         else
                           selection->MoveDownBy(d);
                         if (ReadObjectChangeCounter(false) != 0)
                           selection->ApplyToObjects(1);
                       });
  // The command runs with kDV_CommandNoRefresh, so the redraw is done here, whether or not
  // anything was recorded.
  m_pMatView->Redraw(0);
  if (recorded)
    workspace->OnSelectionChanged();
  return true;
}

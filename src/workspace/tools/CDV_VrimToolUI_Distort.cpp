/*
 * Turns drags on a four-cornered envelope into one projective map applied to the selected objects.
 * BeginOnSelection lays the corners on the selection's bounds, a mouse press starts the session
 * through PrepareDistortion, and DragCorner or MoveDistortion change the corners and call
 * ApplyDistortion. The map runs from the fixed start rectangle m_rcStart to the present corners,
 * on reference points baked at the start, so successive steps replace one another and do not pile
 * up. The session outlives the mouse release and gathers several drags until EndEdit records it.
 * EndEdit has to run before the selection changes, because it bakes the points of the objects
 * selected at that moment.
 */
#include "workspace/tools/CDV_VrimToolUI_Distort.h"

#include <algorithm>
#include <cmath>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimToolUI_Zoom.h"

namespace {

constexpr int kDistortUndoStringId = 4087;
// Screen pixels: ObjectAt divides by the zoom, so the reach looks the same on screen at every
// zoom.
constexpr double kDistortHitPixels = 4.0;
// Inches. DragCorner tests its boundary rays as segments of this length, so a crossing farther out
// is not found and that step of the drag is refused.
constexpr double kDistortRayLength = 9000.0;
// How far (a share of the pointer's step) a clamped corner stays inside the boundary it met.
constexpr double kDistortClampInset = 1e-6;
constexpr uint32_t kDistortPreviewDrawFlags = 0x605;

// The sign pattern of a step: x decides, y only when x is 0.
int DistortCompareStep(double dx, double dy)
{
  // Gives the two halves of the plane opposite signs, so a reversal shows as a sign flip: (3, -5)
  // gives -1 and (0, -2) gives 1. Zero comes back for a step of no length alone.
  if (dx > 0)
    return -1;
  if (dx < 0)
    return 1;
  if (dy > 0)
    return -1;
  if (dy < 0)
    return 1;
  return 0;
}

// Where the segments a0-a1 and b0-b1 cross: the parameter along a; false when parallel or when
// either parameter leaves [0, 1].
bool DistortCrossSegments(const double a0[2], const double a1[2], const double b0[2], const double b1[2], double& t)
{
  const double rx = a1[0] - a0[0], ry = a1[1] - a0[1];
  const double sx = b1[0] - b0[0], sy = b1[1] - b0[1];
  // The cross product of the two directions; zero means parallel, and segments lying on the same
  // line count as not crossing too.
  const double denominator = rx * sy - ry * sx;
  if (denominator == 0.0)
    return false;
  const double qx = b0[0] - a0[0], qy = b0[1] - a0[1];
  t = (qx * sy - qy * sx) / denominator;
  // u is the parameter along b. t has already been written when the range test fails, so a caller
  // may use it after a true result only.
  const double u = (qx * ry - qy * rx) / denominator;
  return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

// The path points of the object's leaves take their present place as their reference.
void DistortBakeReferencePoints(CDV_VrimObject* object)
{
  if (!object)
    return;
  // An object with children is just walked through; the baking happens at the leaves, and a leaf
  // without a path list is passed over.
  if (object->m_vecChildren.empty()) {
    if (CDV_VrimPathList* list = object->GetPathList(4))
      list->BakePositions();
    return;
  }
  for (CDV_VrimObject* child : object->m_vecChildren)
    DistortBakeReferencePoints(child);
}

// The neighbours (first, second) and the opposite corner of each corner.
constexpr int kDistortNeighbours[4][3] = {{1, 3, 2}, {0, 2, 3}, {3, 1, 0}, {2, 0, 1}};

}  // namespace

// ------------------------------------------------------------------ geometry

int ClassifyPolygon(const std::vector<double>& xs, const std::vector<double>& ys)
{
  // Walks the edges once, watching two things: the sign of the cross product at each turn, and how
  // often the edge direction flips between the half planes of DistortCompareStep. Turns of both
  // signs mean not convex. Turns of one sign are not enough, since a five-pointed star also turns
  // one way throughout; but a convex outline flips direction just twice, and the star flips more
  // often.
  const size_t count = std::min(xs.size(), ys.size());
  if (count == 0)
    return 0;
  if (count < 3)
    return 3;
  int directionChanges = 0, angleSign = 0;
  bool notConvex = false;
  size_t read = 1;
  double second[2] = {xs[0], ys[0]};
  double previous[2] = {0, 0};
  // The first point that differs from the first.
  for (;;) {
    previous[0] = xs[read] - xs[0];
    previous[1] = ys[read] - ys[0];
    second[0] = xs[read], second[1] = ys[read];
    ++read;
    if (previous[0] != 0.0 || previous[1] != 0.0)
      break;
    // All the points coincide, so there is no edge to start from.
    if (read >= count)
      return 3;
  }
  // The first edge is kept because the turn at the first point can be tested only after the walk
  // has come round to it again.
  const double saved[2] = {previous[0], previous[1]};
  int direction = DistortCompareStep(previous[0], previous[1]);
  // Takes the next edge, compares it with the previous one and then becomes the previous one.
  // Edges of zero length must not get here: they would set direction to 0 and hide the next flip.
  auto checkTriple = [&](double cx, double cy) {
    const int now = DistortCompareStep(cx, cy);
    if (now == -direction)
      ++directionChanges;
    direction = now;
    const double cross = previous[0] * cy - previous[1] * cx;
    if (cross > 0) {
      if (angleSign == -1)
        notConvex = true;
      angleSign = 1;
    } else if (cross < 0) {
      if (angleSign == 1)
        notConvex = true;
      angleSign = -1;
    }
    previous[0] = cx, previous[1] = cy;
  };
  while (read < count && !notConvex) {
    const double cx = xs[read] - second[0], cy = ys[read] - second[1];
    ++read;
    if (cx == 0.0 && cy == 0.0)
      continue;
    checkTriple(cx, cy);
    second[0] += cx, second[1] += cy;
  }
  if (notConvex)
    return 1;
  // Back from the last point to the first, and on to the second.
  const double bx = xs[0] - second[0], by = ys[0] - second[1];
  // The closing edge is skipped when the last point repeats the first; the first edge is then
  // tested directly against the last real one.
  if (DistortCompareStep(bx, by) != 0)
    checkTriple(bx, by);
  if (!notConvex)
    checkTriple(saved[0], saved[1]);
  if (notConvex)
    return 1;
  // The square (0,0), (1,0), (1,1), (0,1) has the edge signs -1, -1, 1, 1 and then -1 for the
  // first edge again. That makes two flips, and with four positive cross products the result is 4.
  if (directionChanges > 2)
    return angleSign != 0 ? 1 : 2;
  if (angleSign > 0)
    return 4;
  if (angleSign < 0)
    return 5;
  return 3;
}

bool ComputeDistortMatrix(const double rect[4], const double (&corners)[4][2], double m[9])
{
  // Works in path units, with P0 as the origin and the sides to P1 (a) and P3 (b) as axes. The map
  // is a product of three matrices for row vectors: N takes the rectangle to the unit square, Q
  // bends the square in perspective, and F places it on the corners.
  const double u = GetUnitsPerInch();
  const double X = rect[0] * u, Y = rect[1] * u, W = rect[2] * u, H = rect[3] * u;
  if (!(std::fabs(W) > 1e-9) || !(std::fabs(H) > 1e-9))
    return false;
  double P[4][2];
  for (int i = 0; i < 4; ++i)
    P[i][0] = corners[i][0] * u, P[i][1] = corners[i][1] * u;
  const double ax = P[1][0] - P[0][0], ay = P[1][1] - P[0][1];
  const double bx = P[3][0] - P[0][0], by = P[3][1] - P[0][1];
  const double cx = P[2][0] - P[0][0], cy = P[2][1] - P[0][1];
  const double D = ax * by - ay * bx;
  // A quadrilateral whose sides from P0 are (nearly) parallel, or whose far corner lies on the
  // line that sends it to infinity, gives no map.
  if (!std::isfinite(D) || std::fabs(D) <= 1e-9 * std::max(1.0, std::fabs(W * H)))
    return false;
  // The far corner P2 in the axes a and b, solved by Cramer's rule. For a parallelogram alpha and
  // beta are both 1, so B is 1, Q becomes the identity and the map is affine. B is 0 when P2 lies
  // on the line through P1 and P3.
  const double alpha = (cx * by - cy * bx) / D;
  const double beta = (ax * cy - ay * cx) / D;
  const double B = alpha + beta - 1.0;
  if (!std::isfinite(B) || std::fabs(B) <= 1e-9)
    return false;
  const double N[9] = {1 / W, 0, 0, 0, 1 / H, 0, -X / W, -Y / H, 1};
  // Q leaves (0,0), (1,0) and (0,1) in place and sends (1,1) to (alpha, beta): the row (1, 1, 1)
  // gives (alpha/B, beta/B, 1/B), and dividing by the last term leaves alpha and beta.
  const double Q[9] = {alpha / B, 0, alpha / B - 1, 0, beta / B, beta / B - 1, 0, 0, 1};
  const double F[9] = {ax, ay, 0, bx, by, 0, P[0][0], P[0][1], 1};
  double NQ[9], M[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      NQ[r * 3 + c] = N[r * 3] * Q[c] + N[r * 3 + 1] * Q[3 + c] + N[r * 3 + 2] * Q[6 + c];
    }
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      M[r * 3 + c] = NQ[r * 3] * F[c] + NQ[r * 3 + 1] * F[3 + c] + NQ[r * 3 + 2] * F[6 + c];
  for (double value : M)
    if (!std::isfinite(value))
      return false;
  // The result is built in M and copied last, so a caller's matrix stays untouched on every
  // failing path.
  std::copy(M, M + 9, m);
  return true;
}

// ------------------------------------------------------------------ the tool

CDV_VrimToolUI_Distort::~CDV_VrimToolUI_Distort()
{
  // Still set only when a session ends without EndEdit, which clears the pointer after handing the
  // action over or deleting it.
  delete m_pSessionUndo;
}

void CDV_VrimToolUI_Distort::BeginOnSelection()
{
  // While a session runs, m_rcStart must stay the rectangle that the baked points belong to;
  // laying the frame anew would make the next map start from the wrong place.
  if (m_bDistorting)
    return;
  m_nHoverCorner = 0;
  m_bHasFrame = false;
  CDV_VrimSelection* selection = GetSelection();
  if (!selection || selection->IsEmpty())
    return;
  double x = 0, y = 0, w = 0, h = 0;
  selection->GetPosition(x, y);
  selection->GetSize(w, h);
  m_rcStart[0] = x, m_rcStart[1] = y, m_rcStart[2] = w, m_rcStart[3] = h;
  m_ptCorner[0][0] = x, m_ptCorner[0][1] = y;
  m_ptCorner[1][0] = x + w, m_ptCorner[1][1] = y;
  m_ptCorner[2][0] = x + w, m_ptCorner[2][1] = y + h;
  m_ptCorner[3][0] = x, m_ptCorner[3][1] = y + h;
  // The bounds count as the first valid corners, so a first step that gives no map has something
  // to fall back to.
  std::copy(&m_ptCorner[0][0], &m_ptCorner[0][0] + 8, &m_ptValidCorners[0][0]);
  // A selection without width or height cannot be distorted: no envelope.
  m_bHasFrame = w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h);
}

bool CDV_VrimToolUI_Distort::GetDistortCorners(double (&corners)[4][2])
{
  CDV_VrimSelection* selection = GetSelection();
  if (!m_bHasFrame || !selection || selection->IsEmpty())
    return false;
  std::copy(&m_ptCorner[0][0], &m_ptCorner[0][0] + 8, &corners[0][0]);
  return true;
}

bool CDV_VrimToolUI_Distort::IsQuadConvex() const
{
  std::vector<double> xs, ys;
  for (const auto& corner : m_ptCorner) {
    xs.push_back(corner[0]);
    ys.push_back(corner[1]);
  }
  // Both turning directions are accepted, so the test does not depend on whether the corners run
  // clockwise.
  const int kind = ClassifyPolygon(xs, ys);
  return kind == 4 || kind == 5;
}

int CDV_VrimToolUI_Distort::HitDistortCorner(double x, double y) const
{
  CDV_VrimSelection* selection = GetSelection();
  if (!m_bHasFrame || !selection || selection->IsEmpty())
    return 0;
  // The square keeps its size on screen: at zoom 2 it covers half as many inches as at zoom 1.
  // Where squares overlap, the lowest corner number wins.
  const double zoom = m_pMatView->GetZoom() > 0 ? m_pMatView->GetZoom() : 1.0;
  const double half = static_cast<double>(m_nHandleSize) * GetHandleScale() / zoom / kDV_MatPixelsPerInch / 2;
  for (int i = 0; i < 4; ++i)
    if (std::fabs(x - m_ptCorner[i][0]) <= half && std::fabs(y - m_ptCorner[i][1]) <= half)
      return i + 1;
  return 0;
}

CDV_VrimObject* CDV_VrimToolUI_Distort::ObjectAt(double x, double y) const
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return nullptr;
  const double tolerance = kDistortHitPixels / (kDV_MatPixelsPerInch * m_pMatView->GetZoom());
  const double u = GetUnitsPerInch();
  // Selected objects are tried first, from the last in the list back, and by their bounds alone. A
  // press within a selected object's bounds therefore drags the envelope even where an unselected
  // object lies on top. Bounds are in path units and are divided by u to compare with inches.
  if (CDV_VrimSelection* selection = page->GetSelection())
    for (auto it = selection->GetObjects().rbegin(); it != selection->GetObjects().rend(); ++it) {
      const CDV_Box2d& b = (*it)->GetBounds();
      if (x >= b.minX / u - tolerance && x <= b.maxX / u + tolerance && y >= b.minY / u - tolerance &&
          y <= b.maxY / u + tolerance)
        return *it;
    }
  return page->FindObjectAtPoint(x, y, tolerance, tolerance);
}

bool CDV_VrimToolUI_Distort::OnMouseDown(int64_t, int64_t, uint64_t modifiers, double fx, double fy)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!GetCurrentPage() || !selection)
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  // Corners come before objects, since their squares lie over the very objects they distort.
  if (const int corner = HitDistortCorner(x, y)) {
    BeginCornerDrag(corner - 1, x, y);
    return true;
  }
  CDV_VrimObject* object = ObjectAt(x, y);
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!object) {
    if (!selection->IsEmpty()) {
      // EndEdit commits while the old selection is still in place, and lays the frame on it again;
      // the second BeginOnSelection, after the deselection, takes that frame away.
      EndEdit();
      selection->DeselectAll();
      BeginOnSelection();
      if (workspace)
        workspace->OnSelectionChanged();
    }
    m_pMatView->Redraw(0);
    m_pMatView->BeginDrag(kDV_DistortDragRect, nullptr, x, y);
    return true;
  }
  if (selection->Contains(object)) {
    BeginMoveDistortion(x, y);
    return true;
  }
  // As above, the running distortion is committed before the selection changes. Without Shift the
  // pressed object then replaces the selection, with Shift it joins it.
  EndEdit();
  if (!(modifiers & kDV_ModShift) && !m_pMatView->IsShiftKeyDown())
    selection->DeselectAll();
  selection->AddObject(object, false, true);
  BeginOnSelection();
  if (workspace)
    workspace->OnSelectionChanged();
  m_pMatView->Redraw(0);
  return true;
}

void CDV_VrimToolUI_Distort::BeginCornerDrag(int corner, double x, double y)
{
  // Keeps the corner from jumping to the pointer: a press at x 2.03 on a corner at x 2 stores
  // 0.03, and a pointer at 2.53 then puts the corner at 2.5.
  m_ptDragOffset[0] = x - m_ptCorner[corner][0];
  m_ptDragOffset[1] = y - m_ptCorner[corner][1];
  m_ptPressCorner[0] = m_ptCorner[corner][0];
  m_ptPressCorner[1] = m_ptCorner[corner][1];
  m_nHoverCorner = corner + 1;
  // Corners 0 to 3 become the drag states 2, 4, 6 and 8; the mouse move and Escape handlers get
  // the corner back as state / 2 - 1.
  m_pMatView->BeginDrag(kDV_DistortDragCorner0 + 2 * corner, nullptr, x, y);
  PrepareDistortion();
}

void CDV_VrimToolUI_Distort::BeginMoveDistortion(double x, double y)
{
  m_ptDragOffset[0] = x - m_ptCorner[0][0];
  m_ptDragOffset[1] = y - m_ptCorner[0][1];
  m_pMatView->BeginDrag(kDV_DistortDragMove, nullptr, x, y);
  // MoveDistortion adds the distance from the last drag point, so that point has to start at the
  // press.
  m_pMatView->SetDragLast(x, y);
  PrepareDistortion();
}

void CDV_VrimToolUI_Distort::PrepareDistortion()
{
  // Later drags of the same session keep the first undo action, the first snapshot and the
  // reference points.
  if (m_bDistorting)
    return;
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!selection || !workspace)
    return;
  delete m_pSessionUndo;
  m_pSessionUndo = workspace->NewUndoAction(CDV_String(kDistortUndoStringId).GetBuffer(), 0);
  m_pSessionPage = GetCurrentPage();
  // Has to come before the steps below, which already change the page: undoing must bring back the
  // texts and not their outlines.
  if (m_pSessionUndo)
    m_pSessionUndo->WriteSnapshotBefore(1);
  // The transforms go into the path points, texts become their outlines, and the points as they
  // are now become the reference every step maps from.
  CollectSelectedGroups(selection, 2);
  std::vector<CDV_VrimObject*> texts;
  for (CDV_VrimObject* object : selection->GetObjects())
    if (object->IsText())
      texts.push_back(object);
  if (!texts.empty()) {
    CDV_VrimObjectUtilsPath paths;
    paths.AddInputs(texts, 0);
    // The selection is rebuilt because conversion replaces the text objects: the other objects are
    // kept, and of the outlines those directly under the page's root are added.
    std::vector<CDV_VrimObject*> kept;
    for (CDV_VrimObject* object : selection->GetObjects())
      if (!object->IsText())
        kept.push_back(object);
    selection->DeselectAll();
    if (paths.Apply(0))
      for (CDV_VrimObject* converted : paths.m_vecConverted)
        if (converted->GetParent() == GetCurrentPage()->GetRoot())
          kept.push_back(converted);
    for (CDV_VrimObject* object : kept)
      selection->AddObject(object, false, true);
  }
  // Runs after the conversion so that the new outlines get their reference points as well.
  for (CDV_VrimObject* object : selection->GetObjects())
    DistortBakeReferencePoints(object);
  m_bDistorting = true;
}

bool CDV_VrimToolUI_Distort::ApplyDistortion(int flags)
{
  CDV_VrimSelection* selection = GetSelection();
  double m[9];
  // The matrix describes the whole way from the start rectangle, not the last step. On false
  // nothing has been transformed, and the callers that drag put back m_ptValidCorners.
  if (!selection || !ComputeDistortMatrix(m_rcStart, m_ptCorner, m))
    return false;
  {
    // The containers' bounds are gathered once for all the objects, not once per object.
    CDV_VrimParentBoundsBatch batch;
    selection->TransformObjects(m, 0);
  }
  AddObjectChanges(1);
  std::copy(&m_ptCorner[0][0], &m_ptCorner[0][0] + 8, &m_ptValidCorners[0][0]);
  if (flags & 1)
    DrawPreview();
  if (flags & 2)
    m_pMatView->Redraw(0);
  return true;
}

void CDV_VrimToolUI_Distort::DrawPreview()
{
  CDV_VrimSelection* selection = GetSelection();
  CDV_DrawContext& scene = m_pMatView->GetBuffer(kDV_MatBufferScene);
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  // Drawing the scene buffer first covers the preview of the previous step. The selection goes
  // over it under the view transform, and the frame comes after Restore, outside that transform.
  // The selection must exist, which ApplyDistortion has checked.
  scene.DrawInto(screen, 0, 0);
  screen.Save();
  m_pMatView->ApplyViewTransform(screen);
  selection->DrawSelectedObjects(&screen, kDistortPreviewDrawFlags);
  screen.Restore();
  m_pMatView->DrawDistortFrame(screen);
  m_pMatView->InvalidateAll();
}

void CDV_VrimToolUI_Distort::DragCorner(int corner, double x, double y)
{
  double* c = m_ptCorner[corner];
  const double old[2] = {c[0], c[1]};
  c[0] = x - m_ptDragOffset[0];
  c[1] = y - m_ptDragOffset[1];
  // The corner may move within the area bounded by the segment between its neighbours a and b and
  // by the two rays that continue the sides from the opposite corner q beyond a and b. When it
  // leaves that area, the step from old to moved is cut where it meets the boundary.
  if (!IsQuadConvex()) {
    const double moved[2] = {c[0], c[1]};
    const double* a = m_ptCorner[kDistortNeighbours[corner][0]];
    const double* b = m_ptCorner[kDistortNeighbours[corner][1]];
    const double* q = m_ptCorner[kDistortNeighbours[corner][2]];
    auto ray = [&](const double* from, double end[2]) {
      const double dx = from[0] - q[0], dy = from[1] - q[1];
      const double length = std::hypot(dx, dy);
      end[0] = from[0] + (length > 0 ? kDistortRayLength * dx / length : 0);
      end[1] = from[1] + (length > 0 ? kDistortRayLength * dy / length : 0);
    };
    double t = 0;
    double endA[2], endB[2];
    ray(a, endA);
    ray(b, endB);
    // With corners (0,0), (4,0), (4,4), (0,4), dragging the first to (3,3) meets the segment from
    // (4,0) to (0,4) at t = 16/24, so the corner stops just short of (2,2).
    bool crossed = DistortCrossSegments(old, moved, a, b, t);
    if (!crossed)
      crossed = DistortCrossSegments(old, moved, a, endA, t);
    if (!crossed)
      crossed = DistortCrossSegments(old, moved, b, endB, t);
    // No boundary was met, so there is no point to stop at; the corner stays where it was and
    // nothing is redrawn.
    if (!crossed) {
      c[0] = old[0], c[1] = old[1];
      return;
    }
    // Stopped just short of the line it met, so that the map stays defined.
    t = std::max(0.0, t - kDistortClampInset);
    c[0] = old[0] + t * (moved[0] - old[0]);
    c[1] = old[1] + t * (moved[1] - old[1]);
  }
  if (!ApplyDistortion(1))
    std::copy(&m_ptValidCorners[0][0], &m_ptValidCorners[0][0] + 8, &m_ptCorner[0][0]);
}

void CDV_VrimToolUI_Distort::MoveDistortion(double x, double y)
{
  double lx = 0, ly = 0;
  m_pMatView->GetDragLast(lx, ly);
  // All corners shift by the same amount, which keeps the shape, so no convexity test is needed.
  for (auto& corner : m_ptCorner) {
    corner[0] += x - lx;
    corner[1] += y - ly;
  }
  if (!ApplyDistortion(1))
    std::copy(&m_ptValidCorners[0][0], &m_ptValidCorners[0][0] + 8, &m_ptCorner[0][0]);
  // Moves the base on for the next step; otherwise the distance already covered would be added
  // again.
  m_pMatView->SetDragLast(x, y);
}

bool CDV_VrimToolUI_Distort::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  const int64_t state = m_pMatView->GetDragState();
  if (state == 2 || state == 4 || state == 6 || state == 8)
    DragCorner(static_cast<int>(state / 2 - 1), x, y);
  else if (state == kDV_DistortDragMove)
    MoveDistortion(x, y);
  else if (state == kDV_DistortDragRect)
    TrackSelectionRect(x, y);
  else if (state == 0)
    UpdateCornerHover(x, y);
  return true;
}

void CDV_VrimToolUI_Distort::TrackSelectionRect(double x, double y)
{
  // OnMouseUp ignores its coordinates, so FinishSelectionRect takes the rectangle's far corner
  // from the point stored here.
  m_pMatView->SetDragLast(x, y);
  double sx = 0, sy = 0;
  m_pMatView->GetDragStart(sx, sy);
  double ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->DocumentToView(ax, ay, sx, sy);
  m_pMatView->DocumentToView(bx, by, x, y);
  DrawDashedFeedback(m_pMatView, true, true, ax, ay, bx, by);
  ShowPointerPosition(m_pMatView, GetWorkspace(), x, y);
}

void CDV_VrimToolUI_Distort::UpdateCornerHover(double x, double y)
{
  // A corner hides the object beneath it, so one of the two at most is highlighted.
  const int64_t corner = HitDistortCorner(x, y);
  CDV_VrimObject* object = corner == 0 ? ObjectAt(x, y) : nullptr;
  m_pMatView->SetCursorKind(object ? 14 : 1, false);
  const bool changed = corner != m_nHoverCorner || object != m_pMatView->m_pHoverObject;
  m_nHoverCorner = corner;
  m_pMatView->m_pHoverObject = object;
  // Redraws on a change alone, as this runs on every pointer move without a drag.
  if (changed)
    m_pMatView->Redraw(0);
}

bool CDV_VrimToolUI_Distort::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  const int64_t state = m_pMatView->GetDragState();
  // The release ends the drag but not the session: m_bDistorting stays set, and the next drag goes
  // on into the same undo step.
  if ((state >= 2 && state <= 9) || state == kDV_DistortDragMove)
    FinishDistortDrag();
  else if (state == kDV_DistortDragRect)
    FinishSelectionRect();
  if (CDV_VrimSelection* selection = GetSelection())
    selection->ClearSnapshotFlag();
  m_nHoverCorner = 0;
  m_pMatView->EndDrag(false);
  return true;
}

void CDV_VrimToolUI_Distort::FinishDistortDrag()
{
  // Applies the corners once more with the full redraw in place of the preview.
  ApplyDistortion(2);
  if (CDV_VrimMatOwner* workspace = GetWorkspace())
    workspace->RefreshLayersPanel(0);
}

void CDV_VrimToolUI_Distort::FinishSelectionRect()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  if (!page || !selection)
    return;
  double sx = 0, sy = 0, lx = 0, ly = 0;
  m_pMatView->GetDragStart(sx, sy);
  m_pMatView->GetDragLast(lx, ly);
  selection->DeselectAll();
  // The drag may run in any direction: from (5,4) to (2,6) gives the origin (2,4), width 3 and
  // height 2.
  page->SelectInRect(selection, m_pMatView->IsShiftKeyDown() ? 256 : 0, std::min(sx, lx), std::min(sy, ly),
                     std::fabs(lx - sx), std::fabs(ly - sy));
  // Comes after the selection is filled, because the frame is read from the selection's bounds.
  BeginOnSelection();
  m_pMatView->Redraw(0);
  if (CDV_VrimMatOwner* workspace = GetWorkspace())
    workspace->OnSelectionChanged();
}

void CDV_VrimToolUI_Distort::EndEdit()
{
  if (m_bDistorting) {
    // The distortion belongs to the page it began on; after a switch to another page or project
    // its step cannot be recorded there.
    const bool samePage = m_pSessionPage != nullptr && m_pSessionPage == GetCurrentPage();
    // The distorted points become the new reference before the closing snapshot is written.
    if (CDV_VrimSelection* selection = samePage ? GetSelection() : nullptr)
      for (CDV_VrimObject* object : selection->GetObjects())
        DistortBakeReferencePoints(object);
    CDV_VrimMatOwner* workspace = GetWorkspace();
    if (m_pSessionUndo && workspace && samePage) {
      m_pSessionUndo->WriteSnapshotAfter(1);
      workspace->AddUndoAction(m_pSessionUndo);
    } else {
      delete m_pSessionUndo;
    }
    // A committed action belongs to the workspace now, and a deleted one is gone; clearing the
    // pointer keeps the destructor from deleting it again.
    m_pSessionUndo = nullptr;
    m_pSessionPage = nullptr;
  }
  // Must be cleared before the call below, which returns at once while it is set.
  m_bDistorting = false;
  m_nHoverCorner = 0;
  // The next distortion starts from the objects as they now are.
  BeginOnSelection();
}

bool CDV_VrimToolUI_Distort::OnEscapeKey()
{
  const int64_t state = m_pMatView->GetDragState();
  if (state == 2 || state == 4 || state == 6 || state == 8) {
    // The corner goes back to where the press found it, and the map with it.
    double* c = m_ptCorner[state / 2 - 1];
    // Takes back this drag alone; corners set by earlier drags of the session stay. No inverse map
    // is needed, since FinishDistortDrag computes the map afresh from the start rectangle.
    c[0] = m_ptPressCorner[0];
    c[1] = m_ptPressCorner[1];
    m_pMatView->DiscardDragUndo();
    if (CDV_VrimMatOwner* workspace = GetWorkspace())
      workspace->RefreshPropertiesPanel();
    FinishDistortDrag();
    m_pMatView->EndDrag(false);
  } else if (state == kDV_DistortDragRect) {
    // Escape ends a selection rectangle just as a release does: the objects it covers so far are
    // selected.
    FinishSelectionRect();
    m_pMatView->EndDrag(false);
  }
  if (CDV_VrimSelection* selection = GetSelection())
    selection->ClearSnapshotFlag();
  return true;
}

bool CDV_VrimToolUI_Distort::NudgeSelection(int dx, int dy)
{
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  // The key counts as handled even when there is nothing to move.
  if (!selection || !workspace || selection->IsEmpty())
    return true;
  const double step = ApplicationSettings().GetDouble("arrow_key_increment");
  const CDV_String description(kDistortUndoStringId);
  // The command is set up before the move and finished after it, so it spans the change. With an
  // increment of 0.25, the left arrow takes x from 3 to 2.75.
  CDV_VrimObjectCommand command(*workspace, description.GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms,
                                selection);
  double x = 0, y = 0;
  selection->GetPosition(x, y);
  selection->MoveTo(x + dx * step, y + dy * step);
  command.Finish();
  return true;
}

void RegisterDistortTool()
{
  // Registers a factory, so a tool is built for the view passed in when one is asked for; the
  // factory's second argument is not used.
  RegisterToolClass(kDV_ToolDistort, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Distort(view));
  });
}

/*
 * Turns pointer drags into zooming, measuring, gradient vectors and lasso selection. A press
 * stores its start in the view's drag record under a drag state, and moves and releases act only
 * while that state is current. Feedback is drawn into the screen buffer alone, so the scene buffer
 * can wipe it at any time. Finishing reads the drag's start and last points and therefore runs
 * before EndDrag. Escape cancels a zoom, but completes a line or a lasso as a release does. Ruler
 * and gradient share one line drag and differ in how they track and finish it.
 */
#include "workspace/tools/CDV_VrimToolUI_Zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectStroke.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimToolUI_StencilBridge.h"

namespace {

constexpr double kZoomToolRadToDeg = 57.29577951308232;
constexpr double kZoomToolDegToRad = 0.017453292519943295;
constexpr double kZoomToolClickPixels = 10.0;  // a zoom drag of at most this size is a click
// Bounds the zoom-out tool only; a click with Option in the zoom tool does not use it.
constexpr double kZoomToolZoomOutFloor = 0.2;
constexpr int kZoomToolGradientUndoStringId = 4068;

// The zoom kept by the document (strictly between 0.01 and 100) about the point (inches).
void ZoomToolZoomAround(CDV_VrimControlMatUI* view, CDV_VrimMatOwner* owner, double zoom, double x, double y)
{
  CDV_VrimDocument* document = view->GetDocument();
  double value = ClampMatZoom(zoom);
  // When the document refuses the value, its own zoom is used instead, so the view and the
  // document stay at the same zoom. The view is still moved about the point.
  if (document && !document->SetZoom(value))
    value = document->m_dZoom;
  view->ZoomAt(value, x, y);
  if (owner)
    owner->RefreshZoomDisplay();
}

}  // namespace

// The dashed blue rectangle or line in view pixels over a fresh copy of the scene (`fresh`), or
// added to what the screen shows.
void DrawDashedFeedback(CDV_VrimControlMatUI* view, bool fresh, bool rectangle, double ax, double ay, double bx, double by)
{
  CDV_DrawContext& screen = view->GetBuffer(kDV_MatBufferScreen);
  // Copying the scene wipes the feedback of the previous move. Without it the new stroke adds to
  // the earlier ones, which the lasso relies on.
  if (fresh)
    view->GetBuffer(kDV_MatBufferScene).DrawInto(screen, 0, 0);
  const double r = view->GetPixelRatio();
  screen.Save();
  // The points come in view units while the buffer has device pixels. Scaling after the scene copy
  // leaves that copy untouched, and Restore undoes it.
  screen.Scale(r, r);
  screen.SetLineWidth(1);
  screen.SetLineStyle(1);
  screen.SetColor(kDV_FeedbackBlue);
  if (rectangle) {
    // The half-unit shift centres the thin line on a pixel row, and the minimum and absolute
    // values allow a drag in any direction. For ax = 10.7 and bx = 4.2 the left edge is 4.5 and
    // the width 6.
    screen.AddRect(std::floor(std::min(ax, bx)) + 0.5, std::floor(std::min(ay, by)) + 0.5, std::floor(std::fabs(bx - ax)),
                   std::floor(std::fabs(by - ay)));
  } else {
    screen.MoveTo(ax, ay);
    screen.LineTo(bx, by);
  }
  screen.Stroke(0);
  screen.SetLineStyle(0);
  screen.Restore();
  view->InvalidateAll();
}

void ShowPointerPosition(CDV_VrimControlMatUI* view, CDV_VrimMatOwner* owner, double x, double y)
{
  if (!owner)
    return;
  // The factor turns inches into the unit the user sees; it is read on each call, so a changed
  // unit takes effect at the next move.
  const double f = view->GetDisplayUnitFactor();
  owner->ShowStatusCoordinates(x * f, y * f);
}

// Works on the angle in whole degrees. A line at 70 degrees gives k = 1 and r = 25, so it turns up
// to 90; one at 60 gives r = 15 and falls back to 45. With both points equal the length is 0 and p
// stays on s.
void SnapLineTo45(double sx, double sy, double& px, double& py)
{
  const double d = std::hypot(px - sx, py - sy);
  const double a = std::atan2(py - sy, px - sx) * kZoomToolRadToDeg;
  // fmod keeps the sign of the angle, so r is negative for lines of negative angle; that is why
  // there are two tests below. At -70 degrees k is -1 and r is -25, which gives -90.
  const double r = std::fmod(std::trunc(a), 45.0);
  const double k = std::trunc(a / 45.0);
  double angle = k * 45.0;
  if (r >= 23)
    angle += 45.0;
  else if (r < -22)
    angle -= 45.0;
  px = sx + d * std::cos(angle * kZoomToolDegToRad);
  py = sy + d * std::sin(angle * kZoomToolDegToRad);
}

// ------------------------------------------------------------------ zoom

bool CDV_VrimToolUI_Zoom::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  // Every drag starts out as a click until TrackZoomRect sees enough movement.
  m_pMatView->SetDragMoved(false);
  m_pMatView->BeginDrag(kDV_ZoomDragState, nullptr, x, y);
  return true;
}

bool CDV_VrimToolUI_Zoom::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  // Moves that belong to no zoom drag are reported as not handled.
  if (m_pMatView->GetDragState() != kDV_ZoomDragState)
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  TrackZoomRect(x, y);
  return true;
}

void CDV_VrimToolUI_Zoom::TrackZoomRect(double x, double y)
{
  double sx = 0, sy = 0, lx = 0, ly = 0;
  m_pMatView->GetDragStart(sx, sy);
  m_pMatView->GetDragLast(lx, ly);
  // Adds the pointer's last step to the start as well. With start (1, 1), last (3, 2) and the
  // pointer now at (3.5, 2.5), the start becomes (1.5, 1.5) and the size stays 2 by 1. This needs
  // the previous last point, so it has to run before SetDragLast.
  if (m_pMatView->IsSpaceKeyDown() && !m_pMatView->IsTemporaryToolActive()) {
    // The space bar carries the rectangle along without changing its size.
    sx += x - lx;
    sy += y - ly;
    // Written back to the drag record because FinishZoom reads the start from there.
    m_pMatView->GetDragRecord().m_dStartX = sx;
    m_pMatView->GetDragRecord().m_dStartY = sy;
    // Carrying the rectangle counts as a drag at once, whatever its size.
    m_pMatView->SetDragMoved(true);
    m_pMatView->SetSpaceUseCount(m_pMatView->GetSpaceUseCount() + 1);
  }
  m_pMatView->SetDragLast(x, y);
  double ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->DocumentToView(ax, ay, sx, sy);
  m_pMatView->DocumentToView(bx, by, x, y);
  if (!m_pMatView->HasDragMoved()) {
    // Measured in view pixels, so the limit does not depend on the zoom. Both sides must be within
    // it: 12 by 3 is already a drag. Once the flag is set, shrinking the rectangle again does not
    // turn the drag back into a click.
    if (std::fabs(bx - ax) <= kZoomToolClickPixels && std::fabs(by - ay) <= kZoomToolClickPixels)
      return;
    m_pMatView->SetDragMoved(true);
  }
  ShowPointerPosition(m_pMatView, GetWorkspace(), x, y);
  DrawDashedFeedback(m_pMatView, true, true, ax, ay, bx, by);
}

void CDV_VrimToolUI_Zoom::FinishZoom(int apply)
{
  // Escape comes this way: the redraw removes the rectangle and the zoom is left alone.
  if (apply == 0) {
    m_pMatView->Redraw(0);
    return;
  }
  double sx = 0, sy = 0, lx = 0, ly = 0;
  m_pMatView->GetDragStart(sx, sy);
  m_pMatView->GetDragLast(lx, ly);
  CDV_VrimDocument* document = GetDocument();
  const double current = document ? document->m_dZoom : m_pMatView->GetZoom();
  if (m_pMatView->HasDragMoved()) {
    const double u = kDV_MatPixelsPerInch;
    // Sorting the corners lets the rectangle be dragged in any direction; the factor turns inches
    // into layout units.
    const DV_REALRECT rect{std::min(sx, lx) * u, std::min(sy, ly) * u, std::max(sx, lx) * u, std::max(sy, ly) * u};
    // The zoom that fits the rectangle into the view; one of 100 or more, or of 0.01 or less,
    // leaves the zoom as it is.
    DV_RECT client;
    m_pMatView->GetClientRect(client);
    const double w = rect.right - rect.left, h = rect.bottom - rect.top;
    // The smaller ratio keeps the whole rectangle visible: a view of 800 by 600 and a rectangle of
    // 400 by 200 give min(2, 3) = 2. A rectangle without width or height gives 0, which avoids the
    // division and fails the range test below.
    const double fit = w > 0 && h > 0 ? std::min((client.right - client.left) / w, (client.bottom - client.top) / h) : 0;
    if (fit > 0.01 && fit < 100) {
      const double zoom = m_pMatView->ZoomToRect(rect);
      // The document is given the zoom the view answered, not the fit computed above.
      if (document)
        document->SetZoom(zoom);
      if (CDV_VrimMatOwner* owner = GetWorkspace())
        owner->RefreshZoomDisplay();
    }
  } else {
    // The two steps are not inverses: from 1.0 a click gives 1.2, and an Option click after it
    // gives 0.96. The press point, not the release point, is the centre.
    const double zoom = current * (m_pMatView->IsOptionKeyDown() ? 0.8 : 1.2);
    ZoomToolZoomAround(m_pMatView, GetWorkspace(), zoom, sx, sy);
  }
  ShowPointerPosition(m_pMatView, GetWorkspace(), lx, ly);
  m_pMatView->Redraw(0);
}

bool CDV_VrimToolUI_Zoom::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  // FinishZoom has to come first, since it reads the drag that EndDrag closes. A release without a
  // zoom drag only ends the drag.
  if (m_pMatView->GetDragState() == kDV_ZoomDragState)
    FinishZoom(1);
  m_pMatView->EndDrag(false);
  return true;
}

bool CDV_VrimToolUI_Zoom::OnEscapeKey()
{
  if (m_pMatView->GetDragState() == kDV_ZoomDragState) {
    FinishZoom(0);
    m_pMatView->EndDrag(false);
  }
  return true;
}

bool CDV_VrimToolUI_Zoom::OnModifiersChanged(uint64_t modifiers)
{
  // Command is tested first and wins when both keys are held. While a temporary tool is active it
  // is passed over, and Option is still considered.
  if ((modifiers & kDV_ModCommand) && !m_pMatView->IsTemporaryToolActive()) {
    m_pMatView->PushArrow();
    return true;
  }
  if (modifiers & kDV_ModOption) {
    m_pMatView->PushZoomOut();
    return true;
  }
  return false;
}

bool CDV_VrimToolUI_ZoomOut::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  CDV_VrimDocument* document = GetDocument();
  const double current = document ? document->m_dZoom : m_pMatView->GetZoom();
  // Acts on the press itself and starts no drag. From 0.5 the zoom becomes 0.4; from 0.24 the step
  // would give 0.192, so the floor of 0.2 applies.
  ZoomToolZoomAround(m_pMatView, GetWorkspace(), std::max(kZoomToolZoomOutFloor, current * 0.8), x, y);
  ShowPointerPosition(m_pMatView, GetWorkspace(), x, y);
  return true;
}

// ------------------------------------------------------------------ ruler and gradient

bool CDV_VrimLineToolUI::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  m_pMatView->SetDragMoved(false);
  m_pMatView->BeginDrag(kDV_LineDragState, nullptr, x, y);
  // Last starts out equal to the start, so a release without a move yields a line of zero length.
  m_pMatView->SetDragLast(x, y);
  // The selection's handles leave the screen during the drag.
  m_pMatView->GetBuffer(kDV_MatBufferScene).DrawInto(m_pMatView->GetBuffer(kDV_MatBufferScreen), 0, 0);
  m_pMatView->InvalidateAll();
  return true;
}

bool CDV_VrimLineToolUI::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (m_pMatView->GetDragState() != kDV_LineDragState)
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  Track(x, y);
  return true;
}

bool CDV_VrimLineToolUI::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  // Finish is the derived tool's step and still needs the drag's points, so EndDrag follows it.
  if (m_pMatView->GetDragState() == kDV_LineDragState)
    Finish();
  m_pMatView->EndDrag(false);
  return true;
}

bool CDV_VrimLineToolUI::OnEscapeKey()
{
  if (m_pMatView->GetDragState() == kDV_LineDragState) {
    Finish();
    m_pMatView->EndDrag(false);
  }
  return true;
}

// Each call starts from a fresh scene, so one line is visible at a time. The point drawn is also
// stored as the last point, which is what ApplyGradientLine later takes as the end of the vector.
void CDV_VrimLineToolUI::DrawLine(double x, double y)
{
  double sx = 0, sy = 0, ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->GetDragStart(sx, sy);
  m_pMatView->DocumentToView(ax, ay, sx, sy);
  m_pMatView->DocumentToView(bx, by, x, y);
  DrawDashedFeedback(m_pMatView, true, false, ax, ay, bx, by);
  m_pMatView->SetDragLast(x, y);
}

void CDV_VrimToolUI_Ruler::TrackMeasure(double x, double y)
{
  double sx = 0, sy = 0;
  m_pMatView->GetDragStart(sx, sy);
  // Snapping changes x and y before they are used, so the line drawn, the stored last point and
  // the measurement all agree.
  if (m_pMatView->IsShiftKeyDown())
    SnapLineTo45(sx, sy, x, y);
  DrawLine(x, y);
  if (CDV_VrimMatOwner* owner = GetWorkspace())
    owner->ShowMeasurement(sx, sy, x, y);
}

void CDV_VrimToolUI_Ruler::EndMeasure()
{
  // Measuring changes nothing: the scene and the selection frame come back.
  m_pMatView->ComposeFromScene(0);
}

// The line follows the pointer freely; Shift does not snap it as it does for the ruler.
void CDV_VrimToolUI_Gradient::TrackGradientLine(double x, double y)
{
  DrawLine(x, y);
}

void CDV_VrimToolUI_Gradient::ApplyGradientLine()
{
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  // With nothing selected no command is opened, and only the redraw at the end takes the line off
  // the screen.
  if (selection && workspace && !selection->IsEmpty()) {
    double sx = 0, sy = 0, lx = 0, ly = 0;
    m_pMatView->GetDragStart(sx, sy);
    m_pMatView->GetDragLast(lx, ly);
    const CDV_String description(kZoomToolGradientUndoStringId);
    CDV_VrimObjectCommand command(*workspace, description.GetBuffer(), kDV_CommandPageMode, kDV_CommandNoRefresh);
    int64_t changed = 0;
    // SetGradientPoints answers whether the object took the points; only those objects are redrawn
    // and counted.
    for (CDV_VrimObject* object : selection->GetObjects())
      if (object->SetGradientPoints(sx, sy, lx, ly)) {
        object->Invalidate();
        ++changed;
      }
    // The count is added before Finish, while the command is still open; with a count of 0 nothing
    // is added.
    if (changed > 0)
      AddObjectChanges(changed);
    command.Finish();
  }
  // The command was opened with kDV_CommandNoRefresh, so this redraw shows the new fills and also
  // removes the dashed line.
  m_pMatView->Redraw(0);
}

// ------------------------------------------------------------------ lasso

CDV_VrimToolUI_SelectLasso::CDV_VrimToolUI_SelectLasso(CDV_VrimControlMatUI* matView)
    : CDV_VrimToolUI(matView, kDV_ToolSelectLasso)
{
}

// The header only declares the lasso's class, and unique_ptr needs the complete type to delete it,
// so the destructor is defined here.
CDV_VrimToolUI_SelectLasso::~CDV_VrimToolUI_SelectLasso() = default;

bool CDV_VrimToolUI_SelectLasso::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  m_pMatView->SetDragMoved(false);
  m_pMatView->BeginDrag(kDV_LassoDragState, nullptr, x, y);
  // Each press starts a new loop; assigning it frees any loop still held.
  m_pLasso = std::make_unique<CDV_VrimObjectShapeFreehandLasso>();
  m_pLasso->AddPoint(x, y);
  m_ptLast[0] = x, m_ptLast[1] = y;
  // The scene copy takes the selection frame off the screen once, at the start, because the
  // strokes that follow are drawn without a fresh copy.
  m_pMatView->GetBuffer(kDV_MatBufferScene).DrawInto(m_pMatView->GetBuffer(kDV_MatBufferScreen), 0, 0);
  m_pMatView->InvalidateAll();
  return true;
}

bool CDV_VrimToolUI_SelectLasso::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (m_pMatView->GetDragState() != kDV_LassoDragState)
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  TrackLasso(x, y);
  return true;
}

void CDV_VrimToolUI_SelectLasso::TrackLasso(double x, double y)
{
  if (!m_pLasso)
    return;
  m_pLasso->AddPoint(x, y);
  // The loop grows on the screen; nothing is erased.
  double ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->DocumentToView(ax, ay, m_ptLast[0], m_ptLast[1]);
  m_pMatView->DocumentToView(bx, by, x, y);
  // Only the newest segment is drawn, from the previous point to this one; the earlier segments
  // are still in the screen buffer.
  DrawDashedFeedback(m_pMatView, false, false, ax, ay, bx, by);
  m_ptLast[0] = x, m_ptLast[1] = y;
  m_pMatView->SetDragLast(x, y);
}

void CDV_VrimToolUI_SelectLasso::FinishLasso()
{
  // Moving the loop into a local empties the member and frees the loop on every way out of this
  // method.
  std::unique_ptr<CDV_VrimObjectShapeFreehandLasso> lasso = std::move(m_pLasso);
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  if (!lasso || !page || !selection)
    return;
  std::unique_ptr<CDV_VrimObjectShape> loop(lasso->BuildShape());
  CDV_VrimPathList* paths = loop ? &loop->GetOwnPathList() : nullptr;
  // Only a loop with exactly one subpath is used, since just the first is handed on below. Any
  // other result wipes the lasso line and, because this comes before DeselectAll, keeps the old
  // selection.
  if (!paths || paths->GetSubpathCount() != 1) {
    m_pMatView->Redraw(0);
    return;
  }
  // The lasso replaces the selection; it does not add to it, with or without Shift.
  selection->DeselectAll();
  page->SelectInShape(paths->m_vecSubpaths[0], selection, m_pMatView->IsShiftKeyDown() ? 256 : 0);
  // The page is as the scene shows it: only the selection frame is drawn again over it.
  m_pMatView->ComposeFromScene(0);
  if (CDV_VrimMatOwner* workspace = GetWorkspace())
    workspace->OnSelectionChanged();
}

bool CDV_VrimToolUI_SelectLasso::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() == kDV_LassoDragState)
    FinishLasso();
  // FinishLasso has already emptied the member; this covers a release in another drag state.
  m_pLasso.reset();
  m_pMatView->EndDrag(false);
  return true;
}

bool CDV_VrimToolUI_SelectLasso::OnEscapeKey()
{
  if (m_pMatView->GetDragState() == kDV_LassoDragState) {
    // Escape still makes the selection from the points gathered so far.
    FinishLasso();
    m_pMatView->EndDrag(false);
  }
  m_pLasso.reset();
  return true;
}

// ------------------------------------------------------------------ registration

void RegisterViewAndLineTools()
{
  // Each factory ignores its integer argument, as the tool classes built here are given only the
  // view.
  RegisterToolClass(kDV_ToolZoom, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Zoom(view));
  });
  RegisterToolClass(kDV_ToolZoomOut, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ZoomOut(view));
  });
  RegisterToolClass(kDV_ToolRuler, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Ruler(view));
  });
  RegisterToolClass(kDV_ToolGradient, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Gradient(view));
  });
  RegisterToolClass(kDV_ToolSelectLasso, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_SelectLasso(view));
  });
  RegisterToolClass(kDV_ToolStencilBridge, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_StencilBridge(view));
  });
}

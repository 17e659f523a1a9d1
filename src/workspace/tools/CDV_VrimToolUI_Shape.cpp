/*
 * Draws shapes by dragging: a press creates a shape object, pointer moves reshape it as a black
 * preview over the stored scene, and the release hands it to the workspace, which adds it to the
 * page. The common base class runs this sequence and leaves the outline, the reshaping and the
 * press-time settings to the shape classes. The current shape and its id live in the tool data,
 * and the drag's start and last point live in the mat view, so a shape must be finished before the
 * drag is ended. Some shapes can still be rebuilt after they were added, when their options
 * change.
 */
#include "workspace/tools/CDV_VrimToolUI_Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentRecords.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"

namespace {

// Outline units per inch. Outlines are built in these units while sizes, positions and pointer
// coordinates are in inches, so a corner radius of 0.25 inch goes to the path list as 0.25 * S.
constexpr double S = kDV_ShapeUnitsPerInch;
constexpr double kClickSize = 0.01;  // inches: the shape a press makes
constexpr double kShapeRadToDeg = 57.29577951308232;
constexpr int64_t kPreviewMargin = 10;  // pixels around the preview that a drag step restores
constexpr uint32_t kPreviewDrawFlags = 0x11;
constexpr int kAddShapeAction = 4009;  // a rebuild counts as part of adding the shape
// The status bar's additions while dragging: " radius %s" and " past the mat's edge".
constexpr int kDragRadiusText = 10610;
constexpr int kDragOffMatText = 10611;

CDV_Box2d Box(double l, double t, double r, double b)
{
  CDV_Box2d box;
  box.minX = l, box.minY = t, box.maxX = r, box.maxY = b;
  return box;
}

CDV_Box2d Scaled(const CDV_Box2d& r, double f)
{
  return Box(r.minX * f, r.minY * f, r.maxX * f, r.maxY * f);
}

// The outline is dropped; after a rebuild the object's transform is applied to it again.
void ClearGeometry(CDV_VrimObject* shape)
{
  shape->GetOwnPathList().Clear();
}

// Completes a rebuild begun with ClearGeometry. The transform goes first, so that the bounds are
// taken from the outline where it finally lies.
void UpdateGeometry(CDV_VrimObject* shape)
{
  shape->ReapplyTransform(0);
  shape->RefreshBounds();
}

}  // namespace

// ------------------------------------------------------------------ common sequence

CDV_Point CDV_VrimShapeToolUI::LastPointer() const
{
  int64_t px = 0, py = 0;
  m_pMatView->GetLastMousePoint(px, py);
  CDV_Point p;
  m_pMatView->ViewToDocument(p.x, p.y, static_cast<double>(px), static_cast<double>(py));
  return p;
}

CDV_Point CDV_VrimShapeToolUI::Snapped(const CDV_Point& p) const
{
  CDV_Point q = p;
  if (SnapsToTargets()) {
    CDV_VrimSnapResult result;
    // The point is adjusted in place; the details in result are not read here.
    m_pMatView->SnapDrawnPoint(result, q.x, q.y);
  }
  return q;
}

// Gives the shape that may still be changed, or null. Although const, it clears the tool data when
// the stored shape has left the page, so later calls return null at once.
CDV_VrimObject* CDV_VrimShapeToolUI::GetShapeObject() const
{
  CDV_VrimToolData* data = GetToolData();
  if (!data || !data->m_pShapeObject)
    return nullptr;
  // During a drag the shape is not on the page yet, so looking it up by id would fail; the stored
  // pointer is used directly.
  if (m_pMatView->GetDragState() == kDV_ShapeDragState)
    return data->m_pShapeObject;
  // A committed shape belongs to the page: it counts only while the page still holds it.
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimObject* found = page ? page->FindObjectById(data->m_nShapeObjectId) : nullptr;
  // The stored pointer is only compared, not followed, because the object may have been deleted.
  // Another object found under the same id also ends the reference.
  if (found != data->m_pShapeObject) {
    data->SetShapeObject(nullptr, 0);
    return nullptr;
  }
  return found;
}

void CDV_VrimShapeToolUI::SetShapeObject(CDV_VrimObject* shape)
{
  if (CDV_VrimToolData* data = GetToolData())
    data->SetShapeObject(shape, shape ? shape->m_nId : 0);
}

void CDV_VrimShapeToolUI::DropShape()
{
  SetShapeObject(nullptr);
}

// Shift constrains in every case; the setting counts only for callers that pass optionCounts as
// true.
bool CDV_VrimShapeToolUI::IsConstrained(bool optionCounts) const
{
  return m_pMatView->IsShiftKeyDown() || (optionCounts && ApplicationSettings().GetBool("draw_shape_constain"));
}

bool CDV_VrimShapeToolUI::OnMouseDown(int64_t, int64_t, uint64_t, double, double)
{
  if (!GetDocument() || !GetCurrentPage())
    return false;
  if (m_pMatView->GetDragState() == kDV_ShapeDragState) {
    // A press while a shape is still being dragged first adds that shape.
    FinishShape();
    m_pMatView->EndDrag(false);
  }
  // The index must be current before the line below snaps the press point with it.
  if (SnapsToTargets())
    m_pMatView->RebuildSnapIndex(false);
  const CDV_Point p = Snapped(LastPointer());
  // Read before BuildInitialShape, which builds the first outline from these values.
  ReadPressSettings();
  m_pMatView->SetDragMoved(false);
  m_pMatView->BeginDrag(kDV_ShapeDragState, nullptr, p.x, p.y);
  CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
  SetShapeObject(shape);
  shape->SetKeepAspectRatio(false, false);
  BuildInitialShape(shape, p);
  m_pMatView->Redraw(0);
  return true;
}

bool CDV_VrimShapeToolUI::OnMouseMove(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() != kDV_ShapeDragState)
    return true;
  int64_t px = 0, py = 0;
  m_pMatView->GetLastMousePoint(px, py);
  UpdateDrag(px, py);
  return false;
}

// FinishShape comes before EndDrag because it still reads the drag's start and last point.
bool CDV_VrimShapeToolUI::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() == kDV_ShapeDragState)
    FinishShape();
  m_pMatView->EndDrag(false);
  return true;
}

// Escape does not cancel: the shape drawn so far is finished just as on release.
bool CDV_VrimShapeToolUI::OnEscapeKey()
{
  if (m_pMatView->GetDragState() == kDV_ShapeDragState) {
    FinishShape();
    m_pMatView->EndDrag(false);
  }
  return true;
}

// Finishes a running drag and then forgets the shape, so later option changes no longer rebuild
// it.
void CDV_VrimShapeToolUI::EndEdit()
{
  OnEscapeKey();
  DropShape();
}

// One drag step, in fixed order: erase the old preview, reshape, draw the new preview. The old
// position and size must be read before Reshape overwrites them, or the wrong part of the screen
// would be restored.
void CDV_VrimShapeToolUI::UpdateDrag(int64_t x, int64_t y)
{
  CDV_VrimObject* shape = GetShapeObject();
  if (!shape)
    return;
  CDV_Point c;
  m_pMatView->ViewToDocument(c.x, c.y, static_cast<double>(x), static_cast<double>(y));
  c = Snapped(c);
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  CDV_DrawContext& scene = m_pMatView->GetBuffer(kDV_MatBufferScene);
  // Put back the scene where the previous preview was.
  double ox = 0, oy = 0, w = 0, h = 0;
  shape->GetPosition(&ox, &oy);
  shape->GetSize(&w, &h);
  double ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->DocumentToView(ax, ay, ox, oy);
  m_pMatView->DocumentToView(bx, by, ox + w, oy + h);
  // The corners can come out in either order, hence the min and abs below. The fraction of a pixel
  // cut off here is covered by the margin.
  const int64_t x1 = static_cast<int64_t>(ax), y1 = static_cast<int64_t>(ay);
  const int64_t x2 = static_cast<int64_t>(bx), y2 = static_cast<int64_t>(by);
  const double r = m_pMatView->GetPixelRatio();
  const double left = static_cast<double>(std::min(x1, x2) - kPreviewMargin) * r;
  const double top = static_cast<double>(std::min(y1, y2) - kPreviewMargin) * r;
  // Source and target use the same place in both buffers, in device pixels. With corners at x 100
  // and 180 and a pixel ratio of 2, left is (100 - 10) * 2 = 180 and the width is (80 + 20) * 2 =
  // 200.
  scene.BlitTo(screen, left, top, left, top, static_cast<double>(std::llabs(x2 - x1) + 2 * kPreviewMargin) * r,
               static_cast<double>(std::llabs(y2 - y1) + 2 * kPreviewMargin) * r);
  CDV_Point s;
  m_pMatView->GetDragStart(s.x, s.y);
  Reshape(shape, s, c);
  m_pMatView->SetDragLast(c.x, c.y);
  DrawOverlay(&screen);
  m_pMatView->InvalidateAll();
  ShowDragStatus(shape, s, c);
}

void CDV_VrimShapeToolUI::ShowDragStatus(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c)
{
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!workspace || !shape)
    return;
  double x = 0, y = 0, w = 0, h = 0;
  shape->GetPosition(&x, &y);
  shape->GetSize(&w, &h);
  const double f = m_pMatView->GetUnitFactor();
  // As the moved selection shows itself: left, top (width x height).
  char text[160];
  // The factor turns inches into the displayed unit. With a factor of 25.4, a 3 x 4 inch shape at
  // 1,2 reads "25.40,50.80 (76.20 x 101.60)".
  std::snprintf(text, sizeof text, "%.2f,%.2f (%.2f x %.2f)", x * f, y * f, w * f, h * f);
  std::string status = text;
  double radius = 0.0;
  if (DragRadius(s, c, radius))
  {
    std::snprintf(text, sizeof text, "%.2f", radius * f);
    status += FillLocalizedString(kDragRadiusText, {text});
  }
  // A shape that grows past the mat's edge says so: the part beyond may lie outside the view.
  double matW = 0, matH = 0;
  m_pMatView->GetOrientedMatSize(matW, matH);
  // Tolerance for rounding: a shape that ends exactly on the edge is not reported. A mat without a
  // size gives no message either.
  constexpr double kEdge = 1e-9;
  if (matW > 0 && matH > 0 && (x < -kEdge || y < -kEdge || x + w > matW + kEdge || y + h > matH + kEdge))
    status += FillLocalizedString(kDragOffMatText, {});
  workspace->SetStatusText(status);
}

// Draws only during a drag; an added shape is painted with its page. Save and Restore keep the
// view transform from affecting later drawing in the same context.
void CDV_VrimShapeToolUI::DrawOverlay(CDV_DrawContext* context)
{
  if (!context || m_pMatView->GetDragState() != kDV_ShapeDragState)
    return;
  CDV_VrimObject* shape = GetShapeObject();
  if (!shape)
    return;
  CDV_Color black;
  black.SetStandardColor(1);
  context->Save();
  m_pMatView->ApplyViewTransform(*context);
  shape->Draw(context, kPreviewDrawFlags, &black, &black);
  context->Restore();
}

// Ends the life of the preview in one of two ways: a discarded click deletes it, otherwise it is
// passed to the workspace. Until that call the tool owns the shape. It does not end the drag; the
// callers do that afterwards.
void CDV_VrimShapeToolUI::FinishShape()
{
  CDV_VrimToolData* data = GetToolData();
  CDV_VrimObject* shape = data ? data->m_pShapeObject : nullptr;
  if (shape) {
    CDV_Point s, l;
    m_pMatView->GetDragStart(s.x, s.y);
    m_pMatView->GetDragLast(l.x, l.y);
    // Both must hold: for tools that do not discard clicks, even a press without movement leaves a
    // shape of the initial size.
    if (DiscardsClicks() && IsClickSizedDrag(s, l)) {
      delete shape;
      DropShape();
      m_pMatView->Redraw(0);
      return;
    }
    if (TakesDefaultStyle())
      ApplyObjectStyleTo(GetCurrentStyle(), shape);
    // Replaces the free proportions set at the press, which let the drag stretch the shape in both
    // directions.
    shape->SetKeepAspectRatio(ApplicationSettings().GetBool("keep_proportions_by_default"), false);
    shape->SetRotationCenter(0, 0);
    CDV_VrimMatOwner* workspace = GetWorkspace();
    if (!workspace)
      delete shape;  // nowhere to add it (the workspace deletes a shape it refuses)
    const bool added = workspace && workspace->AddObjectToPage(shape, 0);
    // The reference is kept only for tools that can rebuild the shape later; a refused shape is
    // already deleted, so its pointer must go in any case.
    if (!added || !KeepsLastShape())
      DropShape();
  }
  m_pMatView->Redraw(0);
  m_pMatView->DrawRulerCursorMarks(true);
}

// Replaces the outline of the last shape while keeping its transform. Without such a shape build
// is not called at all, so settings read inside it stay unread until the next press.
void CDV_VrimShapeToolUI::RebuildLastShape(const std::function<void(CDV_VrimObject*)>& build)
{
  if (!GetDocument())
    return;
  CDV_VrimObject* shape = GetShapeObject();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!shape || !workspace)
    return;
  const CDV_String description(kAddShapeAction);
  // Opened before the outline is touched and finished after the last change, so that the whole
  // rebuild lies within one command.
  CDV_VrimObjectCommand command(*workspace, description.GetBuffer(), kDV_CommandPageMode, 0);
  ClearGeometry(shape);
  build(shape);
  UpdateGeometry(shape);
  AddObjectChanges(1);
  command.Finish();
  m_pMatView->Redraw(0);
}

// ------------------------------------------------------------------ rectangle, ellipse, triangle

void CDV_VrimToolUI_ShapeRect::AddUnitOutline(CDV_VrimPathList& paths)
{
  // A square of one inch. Reshape never rebuilds it; the drag only scales and moves it.
  paths.AddRectangle(Box(0, 0, S, S));
}

void CDV_VrimToolUI_ShapeRect::BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p)
{
  AddUnitOutline(shape->GetOwnPathList());
  shape->SetSize(kClickSize, kClickSize);
  // A click without a drag leaves the shape where the user clicked.
  shape->SetPosition(p.x, p.y);
}

void CDV_VrimToolUI_ShapeRect::Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c)
{
  // The rectangle comes back with its minimum corner first, so dragging left or up still gives a
  // position at the top left.
  const CDV_Box2d r = ShapeDragRect(s, c, IsConstrained(OptionConstrains()));
  shape->SetSize(r.maxX - r.minX, r.maxY - r.minY);
  shape->SetPosition(r.minX, r.minY);
}

void CDV_VrimToolUI_ShapeCircle::AddUnitOutline(CDV_VrimPathList& paths)
{
  paths.AddEllipse(Box(0, 0, S, S));
}

void CDV_VrimToolUI_ShapeTriangle::AddUnitOutline(CDV_VrimPathList& paths)
{
  BuildTriangleOutline(paths);
}

// ------------------------------------------------------------------ rounded rectangle

void CDV_VrimToolUI_ShapeRectRounded::ReadPressSettings()
{
  m_dCornerRadius = ApplicationSettings().GetDouble("shape_rrect_radius");
}

void CDV_VrimToolUI_ShapeRectRounded::BuildOutline(CDV_VrimObject* shape)
{
  // The radius is the same in both directions. The outline is appended, so callers that rebuild
  // must clear the path list first.
  shape->GetOwnPathList().AddRoundedRectangle(m_rcShape, m_dCornerRadius * S, m_dCornerRadius * S);
}

void CDV_VrimToolUI_ShapeRectRounded::BuildInitialShape(CDV_VrimObject* shape, const CDV_Point&)
{
  m_rcShape = Box(0, 0, kClickSize * S, kClickSize * S);
  BuildOutline(shape);
  shape->SetSize(kClickSize, kClickSize);
}

void CDV_VrimToolUI_ShapeRectRounded::Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c)
{
  // The outline is rebuilt at full size on each step instead of being scaled, because scaling
  // would stretch the corners along with the sides. The rectangle already contains the position
  // and is kept for OnOptionsChanged.
  m_rcShape = Scaled(ShapeDragRect(s, c, IsConstrained(true)), S);
  shape->GetOwnPathList().Clear();
  BuildOutline(shape);
  shape->RefreshBounds();
}

void CDV_VrimToolUI_ShapeRectRounded::OnOptionsChanged()
{
  RebuildLastShape([this](CDV_VrimObject* shape) {
    m_dCornerRadius = ApplicationSettings().GetDouble("shape_rrect_radius");
    BuildOutline(shape);
  });
}

// ------------------------------------------------------------------ arrow

void CDV_VrimToolUI_ShapeArrow::BuildShape(CDV_VrimObject* shape, const CDV_Box2d& r)
{
  BuildArrowOutline(shape->GetOwnPathList(), r, ArrowShapeSettings());
  // Remembered so that OnOptionsChanged can build the arrow again in the same rectangle with the
  // new settings.
  m_rcShape = r;
}

void CDV_VrimToolUI_ShapeArrow::BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p)
{
  BuildShape(shape, Box(p.x, p.y, p.x + 1.0, p.y + 1.0));
  shape->SaveTransformState();
}

void CDV_VrimToolUI_ShapeArrow::UpdateDrag(int64_t x, int64_t y)
{
  if (!GetShapeObject())
    return;
  CDV_VrimShapeToolUI::UpdateDrag(x, y);
}

void CDV_VrimToolUI_ShapeArrow::Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c)
{
  // Only Shift constrains the arrow; the "draw_shape_constain" setting is not consulted.
  const CDV_Box2d r = ArrowDragRect(s, c, m_pMatView->IsShiftKeyDown());
  ClearGeometry(shape);
  BuildShape(shape, r);
  UpdateGeometry(shape);
}

void CDV_VrimToolUI_ShapeArrow::OnOptionsChanged()
{
  RebuildLastShape([this](CDV_VrimObject* shape) { BuildShape(shape, m_rcShape); });
}

// ------------------------------------------------------------------ polygon

void CDV_VrimToolUI_ShapePolygon::ReadPressSettings()
{
  m_nCorners = ApplicationSettings().GetInt("shape_poly_corners");
  m_dRotation = 0.0;
}

void CDV_VrimToolUI_ShapePolygon::BuildShape(CDV_VrimObject* shape)
{
  BuildPolygonOutline(shape->GetOwnPathList(), m_nCorners);
}

void CDV_VrimToolUI_ShapePolygon::BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p)
{
  BuildShape(shape);
  // Saves the state before any scaling or turning; Reshape returns to it on each step.
  shape->SaveTransformState();
  shape->Scale(4, 0.02, 0.02);
  shape->SetPosition(p.x - 0.005, p.y - 0.005);
  shape->SetRotationCenter(p.x, p.y);
}

// The press point is the centre and the pointer sets both radius and direction. From (2,2) to
// (2,3) the radius is 1, the rotation is -90 degrees, the scale is 2 and the position is (1,1).
void CDV_VrimToolUI_ShapePolygon::Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c)
{
  const double radius = std::hypot(c.x - s.x, c.y - s.y);
  // Without this, the rotation and scale of each step would pile up on those of the step before.
  shape->RestoreTransformState();
  const double rotation = -std::atan2(c.y - s.y, c.x - s.x) * kShapeRadToDeg;
  shape->SetRotationCenter(s.x, s.y);
  shape->Rotate(0, rotation, rotation);
  shape->Scale(4, 2.0 * radius, 2.0 * radius);
  shape->SetPosition(s.x - radius, s.y - radius);
  m_dRotation = rotation;
}

bool CDV_VrimToolUI_ShapePolygon::DragRadius(const CDV_Point& s, const CDV_Point& c, double& radius) const
{
  // The same distance that Reshape uses, so the status bar shows the radius actually drawn.
  radius = std::hypot(c.x - s.x, c.y - s.y);
  return true;
}

void CDV_VrimToolUI_ShapePolygon::OnOptionsChanged()
{
  // Only the outline changes with the corner count; the reapplied transform brings back the size,
  // place and rotation from the drag.
  RebuildLastShape([this](CDV_VrimObject* shape) {
    m_nCorners = ApplicationSettings().GetInt("shape_poly_corners");
    BuildShape(shape);
  });
}

// ------------------------------------------------------------------ registration

void RegisterShapeTools()
{
  // The factories ignore their second argument and return a new tool bound to the given view,
  // owned by the caller.
  RegisterToolClass(kDV_ToolShapeRect, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapeRect(view));
  });
  RegisterToolClass(kDV_ToolShapeCircle, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapeCircle(view));
  });
  RegisterToolClass(kDV_ToolShapeArrow, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapeArrow(view));
  });
  RegisterToolClass(kDV_ToolShapeTriangle, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapeTriangle(view));
  });
  RegisterToolClass(kDV_ToolShapeRectRounded, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapeRectRounded(view));
  });
  RegisterToolClass(kDV_ToolShapePolygon, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapePolygon(view));
  });
}

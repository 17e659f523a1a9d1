/*
 * Turns freehand pointer movement into page objects, or into an area erased from them. The three
 * tools share one course: a press starts the stroke drag and creates a stroke object, moves add
 * samples and preview them directly on the screen buffer, and release or Escape turns the stroke
 * into its result and redraws. Eraser and brush also show the outline of their tip, and a tip area
 * keeps the pixels beneath it. Around each sample they restore those pixels, draw the new stamps,
 * save again and draw the outline last; in another order the outline would leave traces.
 */
#include "workspace/tools/CDV_VrimToolUI_Freehand.h"

#include <algorithm>
#include <cmath>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectStroke.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_ClipperShapes.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/internal/CDV_VrimEraseArea.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimToolSettings.h"

namespace {

constexpr double kStrokeUnits = kDV_MatPixelsPerInch;  // path units per inch
constexpr int kUndoErase = 4089;
constexpr uint32_t kStrokeBlack = 0x000000;
constexpr int kStrokeNonZero = 0;
constexpr int kStrokeEvenOdd = 1;

CDV_Point StrokePointerInches(const CDV_VrimControlMatUI& view, double fx, double fy)
{
  CDV_Point p;
  view.ViewToDocument(p.x, p.y, fx, fy);
  return p;
}

// The stamp tip of a tool: the document's stroke objects take 0 for round and 1 for square.
int StrokeNibShape(bool square)
{
  return square ? 1 : 0;
}

}  // namespace

// ------------------------------------------------------------------ the area under a tip

void CDV_VrimTipArea::Copy(CDV_VrimControlMatUI& view, bool save)
{
  CDV_DrawContext& screen = view.GetBuffer(kDV_MatBufferScreen);
  const double r = view.GetPixelRatio();
  // The spare buffer has to match the screen buffer, because both directions of the copy use the
  // same coordinates in each. It is made again when the size differs, and is at least one pixel
  // each way.
  if (!m_Spare.IsValid() || m_Spare.GetWidth() != screen.GetWidth() || m_Spare.GetHeight() != screen.GetHeight())
    m_Spare.Create(std::max<int64_t>(1, screen.GetWidth()), std::max<int64_t>(1, screen.GetHeight()), 1);
  double left = 0, top = 0, right = 0, bottom = 0;
  // An empty box stands for the whole screen buffer.
  if (IsEmpty()) {
    right = static_cast<double>(screen.GetWidth()), bottom = static_cast<double>(screen.GetHeight());
  } else {
    view.DocumentToView(left, top, m_rcSaved.minX, m_rcSaved.minY);
    view.DocumentToView(right, bottom, m_rcSaved.maxX, m_rcSaved.maxY);
    // Rounded outward to whole buffer pixels, so that partly covered edge pixels are included: at
    // ratio 2, view positions 10.3 to 20.2 become 20 to 41. Rounding to the nearest could leave a
    // rim of the old outline.
    left = std::floor(left * r), top = std::floor(top * r);
    right = std::ceil(right * r), bottom = std::ceil(bottom * r);
  }
  if (save)
    screen.BlitTo(m_Spare, left, top, left, top, right - left, bottom - top);
  else
    m_Spare.BlitTo(screen, left, top, left, top, right - left, bottom - top);
}

// Call it after the stamps and before DrawOutline: what is on the screen now is what the next
// Restore puts back, and an outline caught here would stay. The box reaches equally far from the
// tip's centre on all sides, by an amount taken from the thickness.
void CDV_VrimTipArea::Save(CDV_VrimControlMatUI& view, const CDV_Point& p, double thickness)
{
  const double c = Reach(thickness);
  m_rcSaved = CDV_Box2d{p.x - c, p.y - c, p.x + c, p.y + c};
  if (!IsEmpty())
    Copy(view, true);
}

// With a box it puts the saved pixels back and so removes the outline. With an empty box the
// screen isn't changed, so a tool may call this first without checking whether anything was saved.
void CDV_VrimTipArea::Restore(CDV_VrimControlMatUI& view)
{
  // With nothing kept, the whole screen is kept as it stands.
  Copy(view, IsEmpty());
}

void CDV_VrimTipArea::DrawOutline(CDV_VrimControlMatUI& view, const CDV_Point& p, double thickness, bool square)
{
  CDV_DrawContext& screen = view.GetBuffer(kDV_MatBufferScreen);
  const double d = thickness * 0.5 * kStrokeUnits;
  screen.Save();
  view.ApplyViewTransform(screen);
  screen.SetColor(kStrokeBlack);
  // The view transform scales line widths too, so dividing by the zoom keeps the outline equally
  // thin: at zoom 4 the width is 0.25. The lower limit of 0.01 prevents a division by zero.
  screen.SetLineWidth(1.0 / std::max(view.GetZoom(), 0.01));
  if (square)
    screen.AddRect(p.x * kStrokeUnits - d, p.y * kStrokeUnits - d, 2 * d, 2 * d);
  else
    screen.AddCircle(p.x * kStrokeUnits, p.y * kStrokeUnits, d);
  screen.Stroke(0);
  screen.Restore();
}

// ------------------------------------------------------------------ freehand

CDV_VrimToolUI_DrawFreehand::CDV_VrimToolUI_DrawFreehand(CDV_VrimControlMatUI* matView)
    : CDV_VrimToolUI(matView, kDV_ToolDrawFreehand)
{
}

CDV_VrimToolUI_DrawFreehand::~CDV_VrimToolUI_DrawFreehand() = default;

bool CDV_VrimToolUI_DrawFreehand::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  m_pMatView->BeginDrag(kDV_StrokeDragState, nullptr, p.x, p.y);
  m_pStroke = std::make_unique<CDV_VrimObjectShapeFreehand>();
  m_pStroke->AddPoint(p.x, p.y);
  return true;
}

void CDV_VrimToolUI_DrawFreehand::AddSample(double fx, double fy)
{
  if (!m_pStroke)
    return;
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  const CDV_Point* last = m_pStroke->GetLastStrokePoint();
  const bool hadLast = last != nullptr;
  // Copied before AddPoint, because the pointer refers to a point inside the stroke and may not
  // hold once another is added.
  const CDV_Point from = hadLast ? *last : CDV_Point();
  m_pStroke->AddPoint(p.x, p.y);
  m_pMatView->SetDragLast(p.x, p.y);
  // The first sample has no segment to show.
  if (!hadLast)
    return;
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  screen.Save();
  m_pMatView->ApplyViewTransform(screen);
  screen.SetColor(kStrokeBlack);
  screen.SetLineWidth(1.0);
  // The stroke's last point is used as it comes, in path units, while the new one is still in
  // inches and has to be scaled.
  screen.MoveTo(from.x, from.y);
  screen.LineTo(p.x * kStrokeUnits, p.y * kStrokeUnits);
  screen.Stroke(0);
  screen.Restore();
  m_pMatView->DrawRulerCursorMarks(false);
  m_pMatView->InvalidateAll();
}

bool CDV_VrimToolUI_DrawFreehand::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (m_pMatView->GetDragState() != kDV_StrokeDragState)
    return true;
  AddSample(fx, fy);
  return false;
}

void CDV_VrimToolUI_DrawFreehand::Commit()
{
  if (m_pStroke) {
    // Set before BuildShape, so that the built outline takes account of it.
    m_pStroke->SetSmoothing(ReadFreehandSmoothing());
    CDV_VrimObjectShape* shape = m_pStroke->BuildShape();
    m_pStroke.reset();
    CDV_VrimMatOwner* owner = GetWorkspace();
    // A stroke may give no shape or one without a subpath. Such a shape is deleted here, which is
    // harmless for null; otherwise the page takes it over. The style is applied first and the fill
    // switched off after it, so the object arrives finished.
    if (shape && owner && shape->GetOwnPathList().GetSubpathCount() > 0) {
      ApplyStrokeStyleTo(GetCurrentStyle(), shape);
      shape->SetFillType(0);
      owner->AddObjectToPage(shape, 0);
    } else {
      delete shape;
    }
  }
  // Runs without a stroke as well: the preview was drawn straight on the screen buffer and goes
  // away with this redraw.
  m_pMatView->Redraw(0);
  m_pMatView->DrawRulerCursorMarks(true);
}

bool CDV_VrimToolUI_DrawFreehand::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() == kDV_StrokeDragState)
    Commit();
  m_pMatView->EndDrag(false);
  return true;
}

bool CDV_VrimToolUI_DrawFreehand::OnEscapeKey()
{
  // Escape keeps the stroke drawn so far; it ends the drag just as a release does.
  if (m_pMatView->GetDragState() == kDV_StrokeDragState) {
    Commit();
    m_pMatView->EndDrag(false);
  }
  return true;
}

// ------------------------------------------------------------------ eraser

CDV_VrimToolUI_Erase::CDV_VrimToolUI_Erase(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolErase) {}

CDV_VrimToolUI_Erase::~CDV_VrimToolUI_Erase() = default;

bool CDV_VrimToolUI_Erase::IsSquare() const
{
  // Any value other than 1 means the round tip.
  return ApplicationSettings().GetInt("erase_shape") == 1;
}

// Shows the effect of the newest samples before anything in the document changes. An inverse
// eraser paints its stamps black; otherwise they serve as a clip through which the mat layer is
// copied, so the drawing seems to vanish under the tip. The press passes false for the line
// because both its points are the same.
void CDV_VrimToolUI_Erase::ShowStamps(const CDV_Point& from, const CDV_Point& to, bool line)
{
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  screen.Save();
  m_pMatView->ApplyViewTransform(screen);
  const double thin = 1.0 / std::max(m_pMatView->GetZoom(), 0.01);
  if (line && !m_bInverse) {
    screen.SetColor(kStrokeBlack);
    screen.SetLineWidth(thin);
    screen.MoveTo(from.x * kStrokeUnits, from.y * kStrokeUnits);
    screen.LineTo(to.x * kStrokeUnits, to.y * kStrokeUnits);
    screen.Stroke(0);
  }
  // The swept stamps: filled black when the eraser adds; where it cuts, the mat layer shows
  // through them.
  screen.SetFillRule(kStrokeNonZero);
  screen.SetColor(kStrokeBlack);
  m_pStroke->DrawPendingStamps(screen);
  if (!m_bInverse) {
    // Has to follow the stamps and come before the copy: it confines the mat layer to their area,
    // and without it the copy would cover the whole drawing.
    screen.Clip(false);
    // Back to buffer pixels for the copy of the mat layer.
    const double scale = m_pMatView->GetZoom() * m_pMatView->GetPixelRatio();
    int64_t scrollX = 0, scrollY = 0;
    m_pMatView->GetScroll(scrollX, scrollY);
    if (scale > 0) {
      // Takes back the view transform, since the mat buffer is copied pixel for pixel. At zoom 2
      // and ratio 2 the scale is 0.25; an origin of 20 with a scroll of 5 then shifts by -30. A
      // scale of 0 can't be inverted, so the copy is left out.
      screen.Scale(1.0 / scale, 1.0 / scale);
      screen.Translate(-static_cast<double>(m_pMatView->GetOriginX() - scrollX) * m_pMatView->GetPixelRatio(),
                       -static_cast<double>(m_pMatView->GetOriginY() - scrollY) * m_pMatView->GetPixelRatio());
      CDV_DrawContext& mat = m_pMatView->GetBuffer(kDV_MatBufferMat);
      mat.BlitTo(screen, 0, 0, 0, 0, static_cast<double>(mat.GetWidth()), static_cast<double>(mat.GetHeight()));
    }
  }
  // Also lifts the clip, which would otherwise cut off the tip outline drawn next.
  screen.Restore();
}

bool CDV_VrimToolUI_Erase::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  // Read once at the press, so the whole stroke erases in one mode even if the setting changes
  // during the drag.
  m_bInverse = EraseToolInverse();
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  const double thickness = ReadToolThickness("erase_thick");
  m_pMatView->BeginDrag(kDV_StrokeDragState, nullptr, p.x, p.y);
  m_pStroke = std::make_unique<CDV_VrimObjectShapeFreehandErase>();
  // Fixes the tip for the stroke. The thickness read again for later samples only sizes the saved
  // area and the outline.
  m_pStroke->SetNib(StrokeNibShape(IsSquare()), m_bInverse ? 1 : 0, thickness);
  m_pStroke->AddPoint(p.x, p.y);
  m_Area.Clear();
  m_Area.Restore(*m_pMatView);
  ShowStamps(p, p, false);
  m_Area.Save(*m_pMatView, p, thickness);
  CDV_VrimTipArea::DrawOutline(*m_pMatView, p, thickness, IsSquare());
  m_pMatView->DrawRulerCursorMarks(false);
  m_pMatView->InvalidateAll();
  return true;
}

void CDV_VrimToolUI_Erase::AddSample(double fx, double fy)
{
  if (!m_pStroke)
    return;
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  const CDV_Point* last = m_pStroke->GetLastStrokePoint();
  const bool hadLast = last != nullptr;
  // The stroke keeps its points in path units, while ShowStamps takes inches. The values are
  // copied before AddPoint can change what the pointer refers to.
  const CDV_Point from = hadLast ? CDV_Point(last->x / kStrokeUnits, last->y / kStrokeUnits) : p;
  m_pStroke->AddPoint(p.x, p.y);
  m_pMatView->SetDragLast(p.x, p.y);
  if (!hadLast)
    return;
  const double thickness = ReadToolThickness("erase_thick");
  // The old outline has to go before the stamps are drawn; restoring afterwards would wipe the
  // part of the new stamps that lies in the old box.
  m_Area.Restore(*m_pMatView);
  ShowStamps(from, p, true);
  m_Area.Save(*m_pMatView, p, thickness);
  CDV_VrimTipArea::DrawOutline(*m_pMatView, p, thickness, IsSquare());
  m_pMatView->DrawRulerCursorMarks(false);
  m_pMatView->InvalidateAll();
}

bool CDV_VrimToolUI_Erase::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (m_pMatView->GetDragState() == kDV_StrokeDragState) {
    AddSample(fx, fy);
    return false;
  }
  if (!GetCurrentPage())
    return true;
  // No button is held, so only the outline moves along with the pointer.
  const double thickness = ReadToolThickness("erase_thick");
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  m_Area.Restore(*m_pMatView);
  m_Area.Save(*m_pMatView, p, thickness);
  CDV_VrimTipArea::DrawOutline(*m_pMatView, p, thickness, IsSquare());
  m_pMatView->InvalidateAll();
  return true;
}

void CDV_VrimToolUI_Erase::Commit()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimMatOwner* owner = GetWorkspace();
  ClipperLib::Paths area;
  // If any of these is missing, or the stroke covers no area, the document is left alone and just
  // the preview is cleared below.
  if (m_pStroke && page && owner && BuildSweptArea(*m_pStroke, area)) {
    const CDV_String description(kUndoErase);
    CDV_VrimObjectCommand command(*owner, description.GetBuffer(), kDV_CommandPageMode,
                                  kDV_CommandStructure | kDV_CommandNoRefresh);
    if (CDV_VrimSelection* selection = page->GetSelection())
      selection->DeselectAll();
    // The keep-closed setting matters for the normal eraser only; the inverted one isn't given it.
    const int64_t changed = m_bInverse ? EraseAreaInverted(page, area)
                                       : EraseArea(page, area, ApplicationSettings().GetBool("erase_keep_closed"));
    // A stroke that changed nothing discards its command, so the user doesn't meet an undo step
    // without effect.
    if (changed > 0) {
      AddObjectChanges(changed);
      command.Finish();
    } else {
      command.Discard();
    }
    // Needed even when nothing was erased, because the selection was dropped above in either case.
    owner->OnSelectionChanged();
    owner->RefreshLayers(0);
  }
  m_pStroke.reset();
  m_pMatView->Redraw(0);
  m_pMatView->DrawRulerCursorMarks(true);
}

bool CDV_VrimToolUI_Erase::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() == kDV_StrokeDragState) {
    // The saved pixels show the page before the erasing. Clearing them first keeps the next hover
    // from putting that old picture back over the redrawn one.
    m_Area.Clear();
    Commit();
  }
  m_pMatView->EndDrag(false);
  // Goes back to even-odd on each release, whether or not a stroke was under way.
  m_pMatView->GetBuffer(kDV_MatBufferScreen).SetFillRule(kStrokeEvenOdd);
  return true;
}

bool CDV_VrimToolUI_Erase::OnEscapeKey()
{
  // As with the freehand tool, Escape applies what has been swept so far.
  if (m_pMatView->GetDragState() == kDV_StrokeDragState) {
    m_Area.Clear();
    Commit();
    m_pMatView->EndDrag(false);
  }
  return true;
}

// ------------------------------------------------------------------ brush

CDV_VrimToolUI_DrawBrush::CDV_VrimToolUI_DrawBrush(CDV_VrimControlMatUI* matView)
    : CDV_VrimToolUI(matView, kDV_ToolDrawBrush)
{
}

CDV_VrimToolUI_DrawBrush::~CDV_VrimToolUI_DrawBrush() = default;

bool CDV_VrimToolUI_DrawBrush::IsSquareTip()
{
  return ApplicationSettings().GetInt("brush_shape") == 1;
}

void CDV_VrimToolUI_DrawBrush::DrawPreview()
{
  // Draws the stamps still pending in the stroke, so that earlier ones needn't be painted again
  // for each sample.
  if (!m_pStroke)
    return;
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  screen.Save();
  screen.SetColor(kStrokeBlack);
  m_pMatView->ApplyViewTransform(screen);
  m_pStroke->DrawPendingStamps(screen);
  screen.Restore();
}

bool CDV_VrimToolUI_DrawBrush::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  const double thickness = ReadToolThickness("brush_thick");
  m_pMatView->SetDragMoved(false);
  m_pMatView->BeginDrag(kDV_StrokeDragState, nullptr, p.x, p.y);
  m_pStroke = std::make_unique<CDV_VrimObjectShapeFreehandBrush>();
  m_pStroke->SetNib(StrokeNibShape(IsSquareTip()), thickness);
  m_pStroke->AddPoint(p.x, p.y);
  // The area isn't cleared first, so the outline left by hovering is removed before the first
  // stamp is drawn.
  m_Area.Restore(*m_pMatView);
  DrawPreview();
  m_Area.Save(*m_pMatView, p, thickness);
  CDV_VrimTipArea::DrawOutline(*m_pMatView, p, thickness, IsSquareTip());
  m_pMatView->InvalidateAll();
  return true;
}

bool CDV_VrimToolUI_DrawBrush::UpdateDrag(double fx, double fy)
{
  if (!m_pStroke)
    return false;
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  // A stroke without a point just takes this one as its start; drawing begins with the next
  // sample.
  if (!m_pStroke->GetLastStrokePoint()) {
    m_pStroke->AddPoint(p.x, p.y);
    return true;
  }
  // Used for the saved area and the outline; the stamps keep the thickness that was set at the
  // press.
  const double thickness = ReadToolThickness("brush_thick");
  m_Area.Restore(*m_pMatView);
  m_pStroke->AddPoint(p.x, p.y);
  m_pMatView->SetDragMoved(true);
  m_pMatView->SetDragLast(p.x, p.y);
  // Overlapping stamps fill solid.
  m_pMatView->GetBuffer(kDV_MatBufferScreen).SetFillRule(kStrokeNonZero);
  DrawPreview();
  m_Area.Save(*m_pMatView, p, thickness);
  CDV_VrimTipArea::DrawOutline(*m_pMatView, p, thickness, IsSquareTip());
  m_pMatView->InvalidateAll();
  return true;
}

bool CDV_VrimToolUI_DrawBrush::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (m_pMatView->GetDragState() == kDV_StrokeDragState)
    return UpdateDrag(fx, fy);
  // Without a page there is nothing to brush on, so no tip is shown.
  if (!GetCurrentPage())
    return true;
  const double thickness = ReadToolThickness("brush_thick");
  const CDV_Point p = StrokePointerInches(*m_pMatView, fx, fy);
  m_Area.Restore(*m_pMatView);
  m_Area.Save(*m_pMatView, p, thickness);
  CDV_VrimTipArea::DrawOutline(*m_pMatView, p, thickness, IsSquareTip());
  m_pMatView->InvalidateAll();
  return true;
}

void CDV_VrimToolUI_DrawBrush::FinishShape()
{
  if (m_pStroke) {
    // Stamps not shown yet count as well.
    DrawPreview();
    // One stamp is the tip's own outline; a longer stroke is the union of its stamps.
    CDV_VrimObject* shape = nullptr;
    ClipperLib::Paths area;
    // A single click is the simple case and needs no union. If the union of a longer stroke comes
    // to nothing, the shape stays null and nothing is added.
    if (m_pStroke->m_vecStamps.size() == 1) {
      shape = m_pStroke->BuildShape();
    } else if (BuildSweptArea(*m_pStroke, area)) {
      ClipperShapeParams params;
      shape = ShapeFromClosedClipperPaths(area, params);
    }
    m_pStroke.reset();
    CDV_VrimMatOwner* owner = GetWorkspace();
    // The page takes the shape over; without a workspace it is deleted here. It gets the whole
    // object style, unlike the freehand line, which takes the stroke style and no fill, because a
    // brush stroke is an area.
    if (shape && owner) {
      ApplyObjectStyleTo(GetCurrentStyle(), shape);
      owner->AddObjectToPage(shape, 0);
    } else {
      delete shape;
    }
  }
  m_pMatView->Redraw(0);
  m_pMatView->DrawRulerCursorMarks(true);
}

bool CDV_VrimToolUI_DrawBrush::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() == kDV_StrokeDragState) {
    // The pixels under the tip are out of date once FinishShape redraws, so they are dropped
    // first.
    m_Area.Clear();
    FinishShape();
  }
  m_pMatView->EndDrag(false);
  m_pMatView->GetBuffer(kDV_MatBufferScreen).SetFillRule(kStrokeEvenOdd);
  return true;
}

bool CDV_VrimToolUI_DrawBrush::OnEscapeKey()
{
  // Escape keeps the brushed shape and ends the drag.
  if (m_pMatView->GetDragState() == kDV_StrokeDragState) {
    m_Area.Clear();
    FinishShape();
    m_pMatView->EndDrag(false);
  }
  return true;
}

// ------------------------------------------------------------------ registration

void RegisterStrokeTools()
{
  // Each tool kind gets a function that makes the tool for a view, and the caller owns the result.
  // The second argument isn't used, as each kind has a class of its own.
  RegisterToolClass(kDV_ToolDrawFreehand, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_DrawFreehand(view));
  });
  RegisterToolClass(kDV_ToolErase, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Erase(view));
  });
  RegisterToolClass(kDV_ToolDrawBrush, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_DrawBrush(view));
  });
}

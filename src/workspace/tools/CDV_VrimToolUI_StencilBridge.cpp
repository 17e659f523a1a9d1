/*
 * Draws a preview of a straight line while the pointer is dragged and turns that line into bridges
 * on release. The tool keeps no state of its own: the drag state and the line's start and last
 * point live in the mat view, in document units. OnMouseDown sets them, UpdateDrag moves the last
 * point, and FinishShape reads both. Every step first tests for kDV_StencilDragState, so a move,
 * release or Escape outside such a drag makes no bridge.
 */
#include "workspace/tools/CDV_VrimToolUI_StencilBridge.h"

#include <cmath>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimObjectUtilsStencilBridge.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_Point.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimToolUI_Zoom.h"

namespace {

constexpr uint32_t kStencilBarBlue = 0x880000u;

}  // namespace

bool CDV_VrimToolUI_StencilBridge::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  m_pMatView->SetDragMoved(false);
  m_pMatView->BeginDrag(kDV_StencilDragState, nullptr, x, y);
  // Start and last point coincide until the first move, so a release without a move gives
  // FinishShape a line of zero length.
  m_pMatView->SetDragLast(x, y);
  // The selection's frame leaves the screen.
  m_pMatView->GetBuffer(kDV_MatBufferScene).DrawInto(m_pMatView->GetBuffer(kDV_MatBufferScreen), 0, 0);
  m_pMatView->InvalidateAll();
  return true;
}

bool CDV_VrimToolUI_StencilBridge::OnMouseMove(int64_t x, int64_t y, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() != kDV_StencilDragState)
    return true;
  UpdateDrag(x, y);
  return false;
}

void CDV_VrimToolUI_StencilBridge::UpdateDrag(int64_t x, int64_t y)
{
  CDV_Point s, c;
  m_pMatView->GetDragStart(s.x, s.y);
  m_pMatView->ViewToDocument(c.x, c.y, static_cast<double>(x), static_cast<double>(y));
  // The snap works on the document point before it is converted or stored, so the preview and the
  // line used on release have the same end.
  if (m_pMatView->IsShiftKeyDown())
    SnapLineTo45(s.x, s.y, c.x, c.y);
  const double width = ApplicationSettings().GetDouble("stencil_width");
  double sx = 0, sy = 0, cx = 0, cy = 0;
  m_pMatView->DocumentToView(sx, sy, s.x, s.y);
  m_pMatView->DocumentToView(cx, cy, c.x, c.y);
  // The bar: both ends moved across the line by half the width, on either side.
  const double half = width * kDV_MatPixelsPerInch * m_pMatView->GetZoom() / 2;
  const double length = std::hypot(cx - sx, cy - sy);
  // The offset is the line's normal scaled to `half`, in view pixels. A line from (0, 0) to (30,
  // 40) has length 50; with half = 5 the offset is (-4, 3). A zero-length line gets no offset,
  // which avoids a division by zero.
  const double nx = length > 0 ? -(cy - sy) / length * half : 0, ny = length > 0 ? (cx - sx) / length * half : 0;
  DrawDashedFeedback(m_pMatView, true, false, sx, sy, cx, cy);
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  const double r = m_pMatView->GetPixelRatio();
  screen.Save();
  screen.Scale(r, r);
  screen.SetLineWidth(1);
  screen.SetColor(kStencilBarBlue);
  screen.MoveTo(sx + nx, sy + ny);
  screen.LineTo(cx - nx, cy - ny);
  screen.LineTo(cx + nx, cy + ny);
  screen.LineTo(sx - nx, sy - ny);
  screen.LineTo(sx + nx, sy + ny);
  screen.Stroke(0);
  screen.Restore();
  m_pMatView->SetDragLast(c.x, c.y);
  m_pMatView->InvalidateAll();
}

void CDV_VrimToolUI_StencilBridge::FinishShape()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!page || !selection || !workspace)
    return;
  CDV_Point s, l;
  m_pMatView->GetDragStart(s.x, s.y);
  m_pMatView->GetDragLast(l.x, l.y);
  ResetObjectChangeCounter();
  selection->DeselectAll();
  if (page->SelectCrossedByLine(selection, 0, s.x, s.y, l.x, l.y) > 0 && !selection->IsEmpty()) {
    const CDV_String description(kStencilBridgeUndoStringId);
    CDV_VrimObjectCommand command(*workspace, description.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure);
    CollectSelectedGroups(selection, 2);
    CDV_VrimObjectUtilsStencilBridge bridge;
    // The inputs are taken from the selection's own list, so this has to come before the selection
    // is emptied.
    bridge.AddInputs(selection->GetObjects(), 0);
    selection->DeselectAll();
    const int64_t made = bridge.MakeBridges(page, s, l, ApplicationSettings().GetBool("stencil_neg"),
                                            ApplicationSettings().GetDouble("stencil_width"));
    if (made > 0) {
      AddObjectChanges(1);
      command.Finish();
    } else {
      command.Discard();
    }
  }
  selection->DeselectAll();
  m_pMatView->Redraw(0);
}

bool CDV_VrimToolUI_StencilBridge::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() == kDV_StencilDragState)
    FinishShape();
  // Ended last, because FinishShape still reads the line from the mat view's drag.
  m_pMatView->EndDrag(false);
  return true;
}

bool CDV_VrimToolUI_StencilBridge::OnEscapeKey()
{
  if (m_pMatView->GetDragState() == kDV_StencilDragState) {
    // With the drag state gone, the button's later release no longer reaches FinishShape.
    m_pMatView->EndDrag(false);
    m_pMatView->Redraw(0);
  }
  return true;
}

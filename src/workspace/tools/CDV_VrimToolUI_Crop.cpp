/*
 * Lets the user draw, resize and move a crop rectangle on the mat, then cuts the selected objects
 * or the page's objects to it on Enter. A press picks the kind of drag and stores it in the mat
 * view's drag state, which later moves read to choose the matching update. The rectangle is kept
 * in document coordinates as x0, y0, x1, y1 and counts only while the active flag is set. Cropping
 * clears that flag first and records its work through one object command; Escape and EndEdit drop
 * the rectangle without cropping.
 */
#include "workspace/tools/CDV_VrimToolUI_Crop.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimObjectUtilsCrop.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"

namespace {

constexpr int kCropUndoStringId = 4092;
constexpr double kCropNewRectThreshold = 5.0;  // pixels before a press becomes a rectangle

// The reference corner of a handle's drag offset: 0 x0 (y0), 1 x1 (y1).
struct SCropHandleRow
{
  // 0 picks the first edge of the axis and 1 the second, so {1, 0} measures the offset from x1 and
  // y0.
  int refX, refY;
};
// Handles 1 to 8: top-left, top, top-right, right, bottom-right, bottom, bottom-left, left.
constexpr SCropHandleRow kCropHandles[8] = {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 1}};
// Which edge a handle's x (y) edits: 0 the first, 1 the second, -1 none.
constexpr int kCropEditX[8] = {0, -1, 1, 1, 1, -1, 0, 0};
// Read together with the x table: handle 3 (top-right) edits x1 and y0, while handle 4 (right)
// edits x1 and leaves y alone.
constexpr int kCropEditY[8] = {0, 0, 0, -1, 1, 1, 1, -1};

}  // namespace

// Leaves rect untouched when no rectangle is active, so callers must check the result.
bool CDV_VrimToolUI_Crop::GetCropRect(DV_REALRECT& rect)
{
  if (!m_bCropActive)
    return false;
  rect = DV_REALRECT{m_rcCrop[0], m_rcCrop[1], m_rcCrop[2], m_rcCrop[3]};
  return true;
}

// The handle must be 1 to 8, as it indexes the arrays unchecked. For a rectangle from (1, 2) to
// (5, 4), handle 4 lies at (5, 3).
void CDV_VrimToolUI_Crop::GetHandlePoint(int handle, double& x, double& y) const
{
  const double midX = m_rcCrop[0] + (m_rcCrop[2] - m_rcCrop[0]) / 2;
  const double midY = m_rcCrop[1] + (m_rcCrop[3] - m_rcCrop[1]) / 2;
  const double xs[8] = {m_rcCrop[0], midX, m_rcCrop[2], m_rcCrop[2], m_rcCrop[2], midX, m_rcCrop[0], m_rcCrop[0]};
  const double ys[8] = {m_rcCrop[1], m_rcCrop[1], m_rcCrop[1], midY, m_rcCrop[3], m_rcCrop[3], m_rcCrop[3], midY};
  x = xs[handle - 1];
  y = ys[handle - 1];
}

int CDV_VrimToolUI_Crop::HitCropHandle(double x, double y) const
{
  if (!m_bCropActive)
    return 0;
  // The squares are the same number of screen pixels at every zoom.
  const double zoom = m_pMatView->GetZoom() > 0 ? m_pMatView->GetZoom() : 1.0;
  // Half a handle's side in document units. Dividing by the zoom halves it at zoom 2, and a zoom
  // of 0 or less counts as 1 to keep the division valid.
  const double half = static_cast<double>(m_nHandleSize) * GetHandleScale() / zoom / kDV_MatPixelsPerInch / 2;
  // On a small rectangle the squares overlap, and the lowest handle number wins.
  for (int handle = 1; handle <= 8; ++handle) {
    double hx = 0, hy = 0;
    GetHandlePoint(handle, hx, hy);
    if (std::fabs(x - hx) <= half && std::fabs(y - hy) <= half)
      return handle;
  }
  return 0;
}

void CDV_VrimToolUI_Crop::ShowFrame()
{
  // The mat view composes the frame over the scene while this tool is current.
  m_pMatView->Redraw(0);
}

bool CDV_VrimToolUI_Crop::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  if (!m_bCropActive) {
    m_pMatView->BeginDrag(kDV_CropDragNew, nullptr, x, y);
    return true;
  }
  // Handles are tested before the interior because their squares reach into it; otherwise a press
  // on their inner part would move the rectangle.
  if (const int handle = HitCropHandle(x, y)) {
    const SCropHandleRow& row = kCropHandles[handle - 1];
    // Keeping the distance from pointer to edge stops the edge jumping on the first move: grabbed
    // at 5.02 with the edge at 5, a pointer at 6.02 puts it at 6.
    m_ptDragOffset[0] = x - m_rcCrop[row.refX == 0 ? 0 : 2];
    m_ptDragOffset[1] = y - m_rcCrop[row.refY == 0 ? 1 : 3];
    m_nHoverHandle = handle;
    // Handle n is stored as drag state n + 1, which OnMouseMove undoes with state - 1.
    m_pMatView->BeginDrag(handle + 1, nullptr, x, y);
    return true;
  }
  if (x >= m_rcCrop[0] && x <= m_rcCrop[2] && y >= m_rcCrop[1] && y <= m_rcCrop[3]) {
    m_ptDragOffset[0] = x - m_rcCrop[0];
    m_ptDragOffset[1] = y - m_rcCrop[1];
    m_pMatView->BeginDrag(kDV_CropDragMove, nullptr, x, y);
    return true;
  }
  // A press outside an active rectangle starts no drag and keeps the rectangle.
  return false;
}

bool CDV_VrimToolUI_Crop::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  const int64_t state = m_pMatView->GetDragState();
  if (state >= kDV_CropDragFirstHandle && state <= kDV_CropDragLastHandle)
    DragCropHandle(static_cast<int>(state - 1), x, y);
  else if (state == kDV_CropDragNew)
    TrackNewCropRect(x, y);
  else if (state == kDV_CropDragMove)
    MoveCropRect(x, y);
  else if (state == 0 && m_bCropActive)
    UpdateCropHover(x, y);
  return true;
}

// Restores x0 <= x1 and y0 <= y1 after an edge is dragged past its opposite, which the interior
// test in OnMouseDown relies on: 7 and 4 become 4 and 7.
void CDV_VrimToolUI_Crop::Normalise()
{
  if (m_rcCrop[0] > m_rcCrop[2])
    std::swap(m_rcCrop[0], m_rcCrop[2]);
  if (m_rcCrop[1] > m_rcCrop[3])
    std::swap(m_rcCrop[1], m_rcCrop[3]);
}

void CDV_VrimToolUI_Crop::DragCropHandle(int handle, double x, double y)
{
  const double px = x - m_ptDragOffset[0], py = y - m_ptDragOffset[1];
  if (kCropEditX[handle - 1] >= 0)
    m_rcCrop[kCropEditX[handle - 1] == 0 ? 0 : 2] = px;
  if (kCropEditY[handle - 1] >= 0)
    m_rcCrop[kCropEditY[handle - 1] == 0 ? 1 : 3] = py;
  Normalise();
  ShowFrame();
}

void CDV_VrimToolUI_Crop::TrackNewCropRect(double x, double y)
{
  double sx = 0, sy = 0;
  m_pMatView->GetDragStart(sx, sy);
  // The threshold is measured in view pixels, so it feels the same at any zoom, and passing it on
  // one axis is enough. Once active the test is skipped, so the rectangle may shrink again.
  if (!m_bCropActive) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    m_pMatView->DocumentToView(ax, ay, sx, sy);
    m_pMatView->DocumentToView(bx, by, x, y);
    // Whole pixels: a pointer 5 pixels away is not yet more than 5 away.
    if (std::fabs(std::round(bx - ax)) <= kCropNewRectThreshold && std::fabs(std::round(by - ay)) <= kCropNewRectThreshold)
      return;
    m_bCropActive = true;
  }
  // Ordering the two points allows a drag in any direction: a press at (4, 3) with the pointer at
  // (1, 5) gives 1, 3, 4, 5.
  m_rcCrop[0] = std::min(sx, x), m_rcCrop[2] = std::max(sx, x);
  m_rcCrop[1] = std::min(sy, y), m_rcCrop[3] = std::max(sy, y);
  m_pMatView->SetDragLast(x, y);
  ShowFrame();
}

void CDV_VrimToolUI_Crop::MoveCropRect(double x, double y)
{
  // The size is taken before the corners are overwritten, so a move cannot change it.
  const double w = m_rcCrop[2] - m_rcCrop[0], h = m_rcCrop[3] - m_rcCrop[1];
  m_rcCrop[0] = x - m_ptDragOffset[0];
  m_rcCrop[1] = y - m_ptDragOffset[1];
  m_rcCrop[2] = m_rcCrop[0] + w;
  m_rcCrop[3] = m_rcCrop[1] + h;
  ShowFrame();
}

void CDV_VrimToolUI_Crop::UpdateCropHover(double x, double y)
{
  const int handle = HitCropHandle(x, y);
  // Leaving a handle needs a redraw as much as entering one; moves away from all handles cost
  // none.
  const bool redraw = handle != 0 || m_nHoverHandle != 0;
  m_nHoverHandle = handle;
  if (redraw)
    ShowFrame();
}

bool CDV_VrimToolUI_Crop::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() == kDV_CropDragNew)
    FinishNewCropRect();
  m_nHoverHandle = 0;
  m_pMatView->EndDrag(false);
  return true;
}

// The key counts as handled even when there was nothing to crop.
bool CDV_VrimToolUI_Crop::OnEnterKey()
{
  ApplyCrop();
  return true;
}

bool CDV_VrimToolUI_Crop::ApplyCrop()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* workspace = GetWorkspace();
  if (!m_bCropActive || !page || !selection || !workspace)
    return false;
  // Clearing the flag leaves the coordinates in place, and Chop still reads them below.
  m_bCropActive = false;
  m_nHoverHandle = 0;
  CDV_VrimObjectUtilsChop chop;
  if (ApplicationSettings().GetBool("crop_selection"))
    chop.AddInputs(selection->GetObjects(), 0);
  else
    chop.AddPageObjects(page, 0);
  const bool hasInputs = !chop.m_Inputs.empty();
  const CDV_String description(kCropUndoStringId);
  CDV_VrimObjectCommand command(*workspace, description.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure);
  // The inputs were gathered above, because after this the selection has no objects left to offer.
  selection->DeselectAll();
  if (hasInputs && chop.Chop(m_rcCrop) == 0) {
    // Nothing reaches into the rectangle: every input goes.
    std::vector<CDV_VrimObject*> leaves;
    CDV_VrimObjectUtilsCrop::CollectCropLeaves(chop.m_Inputs, leaves);
    CDV_VrimObjectUtilsBase::DeleteDocumentObjects(leaves);
  }
  if (hasInputs)
    AddObjectChanges(1);
  const bool recorded = command.Finish();
  workspace->RefreshLayersPanel(0);
  m_pMatView->Redraw(0);
  return recorded;
}

bool CDV_VrimToolUI_Crop::OnEscapeKey()
{
  m_bCropActive = false;
  m_nHoverHandle = 0;
  // Without ending this drag, the next move past the threshold would make the rectangle active
  // again.
  if (m_pMatView->GetDragState() == kDV_CropDragNew) {
    FinishNewCropRect();
    m_pMatView->EndDrag(false);
  }
  m_pMatView->Redraw(0);
  return true;
}

void CDV_VrimToolUI_Crop::EndEdit()
{
  m_bCropActive = false;
  m_nHoverHandle = 0;
}

void RegisterCropTool()
{
  // Each call of the factory builds a new tool for the given view and hands its ownership to the
  // caller.
  RegisterToolClass(kDV_ToolCrop, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Crop(view));
  });
}

// The selection frame, the crop frame, the live transforms of the select tool's drags and the
// output preview of a cut.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatFrameTools.h"

namespace {

// Draws the frames and drag feedback that lie over the mat scene, and builds the output preview in
// a buffer of its own. A drag runs from BeginDrag through repeated Drag calls to EndDrag: rotate
// and resize steps return to the transforms saved at the start and apply the total change, while a
// move goes to an absolute place. Steps draw on the screen buffer, and m_rcOverlay remembers the
// touched box so that the next step can put the scene back there. The preview replaces the
// screen's content until LeaveOutputPreview redraws the mat.
constexpr uint32_t kGrey888 = 0x888888;  // the same in either byte order

bool OverlayPrefBool(const char* key)
{
  return ApplicationSettings().GetBool(key);
}

double PrefDouble(const char* key)
{
  return ApplicationSettings().GetDouble(key);
}

DV_RECT Grown(const DV_RECT& r, int64_t by)
{
  return DV_RECT{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// An empty rectangle counts as nothing, so the zeroed overlay box of a new drag does not stretch
// the result to the view's corner: {0,0,0,0} with {100,50,200,80} gives {100,50,200,80}, not
// {0,0,200,80}.
DV_RECT Union(const DV_RECT& a, const DV_RECT& b)
{
  if (a.right <= a.left || a.bottom <= a.top)
    return b;
  if (b.right <= b.left || b.bottom <= b.top)
    return a;
  return DV_RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom)};
}

}  // namespace

bool SDV_CutActionFilter::Shows(int action, bool known) const
{
  // An object whose action could not be read is shown whatever the switches say. For known
  // actions, 0, 6 and 7 pass if either cut or print is on: with print alone, action 0 is shown and
  // action 3 is hidden.
  if (!known)
    return true;
  switch (action) {
    case 0:
    case 6:
    case 7: return cut || print;
    case 1: return draw;
    case 2: return score;
    case 3: return cut;
    case 4: return print;
    case 9: return false;
    default: return true;  // 5, 8 and above 9
  }
}

// ------------------------------------------------------------------ frames

void CDV_VrimControlMatUI::DrawSelectionFrame(CDV_DrawContext& context)
{
  CDV_VrimSelection* selection = GetSelection();
  // No frame is drawn while any of the three preview lists holds something.
  if (!selection || !m_vPreview[0].empty() || !m_vPreview[1].empty() || !m_vPreview[2].empty())
    return;
  if (m_nToolKind == 37)
    return;
  if (m_nToolKind == kDV_ToolDistort) {
    DrawDistortFrame(context);
    return;
  }
  if (selection->CountLeafObjects(nullptr) <= 0)
    return;
  CDV_Box2d box;
  selection->GetBoundingBox(box, 0);
  // q is view pixels per inch at the current zoom. A place on the view is the origin plus inches
  // times q, less the scroll; a length is inches times q alone.
  const double q = kDV_MatPixelsPerInch * m_dZoom;
  const double x = m_nOriginX + box.minX * q - m_nScrollX;
  const double y = m_nOriginY + box.minY * q - m_nScrollY;
  double width = (box.maxX - box.minX) * q, height = (box.maxY - box.minY) * q;
  // A straight horizontal or vertical line has no extent on one axis. It gets 0.05 inch there, so
  // that the frame does not collapse onto the line.
  if (width <= 0)
    width = 0.05 * q;
  if (height <= 0)
    height = 0.05 * q;
  context.Save();
  context.Scale(m_dPixelRatio, m_dPixelRatio);
  context.SetColor(kGrey888);
  context.SetLineWidth(1);
  context.SetLineStyle(1);
  // A line one pixel wide centred on a half covers one whole pixel instead of two halves: x = 12.7
  // becomes 12.5. The floored width and height put the far sides on a half as well.
  context.AddRect(std::floor(x) + 0.5, std::floor(y) + 0.5, std::floor(width), std::floor(height));
  context.Stroke(0);
  context.Restore();
  // This call sits between two Save and Restore pairs because the method scales the context
  // itself; inside either pair the pixel ratio would be applied twice.
  DrawRotateCentre(context);
  context.Save();
  context.Scale(m_dPixelRatio, m_dPixelRatio);
  // The grips are stroked solid whatever the frame left behind.
  context.SetLineStyle(0);
  const bool advanced = ApplicationSettings().GetInt("grip_mode") == 1;
  if (m_nToolKind == 0 && !advanced) {
    // The basic handles: the grip images of the current set at 32 x 32, touching the frame.
    if (!m_bGripsTried)
      LoadGrips();
    const double s = 32;
    // Slots run row by row: three above the frame, left and right, three below. For a frame at x =
    // 100 that is 200 wide, the images start at 68 on the left, 184 in the middle and 300 on the
    // right.
    const double px[8] = {x - s, x + width / 2 - s / 2, x + width, x - s, x + width, x - s, x + width / 2 - s / 2, x + width};
    const double py[8] = {y - s, y - s, y - s, y + height / 2 - s / 2, y + height / 2 - s / 2, y + height, y + height, y + height};
    for (int slot = 0; slot < 8; ++slot) {
      // m_nGripSlots says which image a slot uses. A number outside 0 to 7, or an image that did
      // not load, leaves the slot without a grip.
      const int image = m_nGripSlots[slot];
      if (image >= 0 && image < 8 && m_pGripIcons[image])
        context.DrawIcon(*m_pGripIcons[image], static_cast<int64_t>(px[slot]), static_cast<int64_t>(py[slot]), 32, 32);
    }
  } else if (m_nToolKind == 0) {
    // With s = 6 and o = -3, both x + o and x - o - s come to x - 3, so the squares are centred on
    // the frame's corners and side middles. They run clockwise from the top left, unlike the image
    // slots above.
    const double s = 6, o = -3;
    const double pts[8][2] = {{x + o, y - o - s},
                              {x + width / 2 - s / 2, y - o - s},
                              {x + width + o, y - o - s},
                              {x + width + o, y + height / 2 - s / 2},
                              {x + width + o, y + height + o},
                              {x + width / 2 - s / 2, y + height + o},
                              {x - o - s, y + height + o},
                              {x - o - s, y + height / 2 - s / 2}};
    for (const auto& p : pts)
      context.AddRect(static_cast<double>(static_cast<int64_t>(p[0])) + 0.5,
                      static_cast<double>(static_cast<int64_t>(p[1])) + 0.5, s, s);
    // The white fill comes before the black stroke, so the outlines are not half covered by it.
    context.SetColor(0xFFFFFFu);
    context.Fill(1);
    context.SetColor(0u);
    context.Stroke(0);
  }
  context.Restore();
}

// Draws a cross of 14 view pixels at the selection's rotation origin, so its size does not follow
// the zoom. The context must arrive without the pixel ratio applied, since the scale is set here,
// and the line style is put back to solid before leaving.
void CDV_VrimControlMatUI::DrawRotateCentre(CDV_DrawContext& context)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!m_bShowRotateCentre || !selection || selection->GetCount() == 0)
    return;
  double originX = 0, originY = 0;
  selection->GetRotateOrigin(originX, originY);
  double cx = 0, cy = 0;
  DesignToView(cx, cy, originX, originY);
  cx = std::floor(cx) + 0.5;
  cy = std::floor(cy) + 0.5;
  context.Save();
  context.Scale(m_dPixelRatio, m_dPixelRatio);
  context.SetColor(kGrey888);
  context.SetLineWidth(1);
  context.SetLineStyle(1);
  context.MoveTo(cx - 7, cy);
  context.LineTo(cx + 7, cy);
  context.MoveTo(cx, cy - 7);
  context.LineTo(cx, cy + 7);
  context.Stroke(0);
  context.SetLineStyle(0);
  context.Restore();
}

void CDV_VrimControlMatUI::DrawCropFrame(CDV_DrawContext& context, const DV_REALRECT& crop)
{
  if (!GetCurrentPage())
    return;
  DV_RECT r;
  DesignRectToView(crop, r);
  // The whole scene is copied over the screen first, which removes the previous shade and handles;
  // no old crop box has to be remembered.
  m_Buffers[kDV_MatBufferScene]->DrawInto(*m_Buffers[kDV_MatBufferScreen], 0, 0);
  context.Save();
  context.Scale(m_dPixelRatio, m_dPixelRatio);
  const double cw = static_cast<double>(m_nClientW), ch = static_cast<double>(m_nClientH);
  // The side strips take the full height, and the top and bottom strips fill the gap between them,
  // so the strips do not overlap. In an 800 x 600 view with a crop from 200,100 to 600,400 they
  // are 200 x 600 on either side, 400 x 100 above and 400 x 200 below.
  context.AddRect(0, 0, r.left, ch);
  context.AddRect(r.right, 0, cw - r.right, ch);
  context.AddRect(r.left, 0, r.right - r.left, r.top);
  context.AddRect(r.left, r.bottom, r.right - r.left, ch - r.bottom);
  context.SetColorAlpha(0x505050u, 0.5);
  context.Fill(0);
  context.SetColor(kGrey888);
  context.SetLineStyle(1);
  context.AddRect(r.left + 0.5, r.top + 0.5, r.right - r.left, r.bottom - r.top);
  context.Stroke(0);
  context.SetLineStyle(0);
  // The crop tool's eight handles, centred on the corners and the middles of the sides.
  if (auto* tool = dynamic_cast<CDV_VrimCropFrameSource*>(GetTool(kDV_ToolCrop))) {
    const int64_t h = tool->GetCropHandleSize();
    const int active = tool->GetActiveCropHandle();
    double mx = 0, my = 0;
    DesignToView(mx, my, (crop.left + crop.right) / 2, (crop.top + crop.bottom) / 2);
    const int64_t midX = static_cast<int64_t>(mx), midY = static_cast<int64_t>(my);
    // Handles run clockwise from the top left corner, and cx and cy must keep the same order.
    const int64_t cx[8] = {r.left, midX, r.right, r.right, r.right, midX, r.left, r.left};
    const int64_t cy[8] = {r.top, r.top, r.top, midY, r.bottom, r.bottom, r.bottom, midY};
    for (int i = 0; i < 8; ++i) {
      const int64_t left = cx[i] - h / 2, top = cy[i] - h / 2;
      // The tool numbers its handles from 1, hence i + 1: handle 1 is the top left one, and an
      // active value of 0 highlights none.
      context.FillRect(DV_RECT{left, top, left + h, top + h}, i + 1 == active ? 0xFF0000u : kGrey888);
    }
  }
  context.Restore();
}

// ------------------------------------------------------------------ live transforms

void CDV_VrimControlMatUI::BeginDrag()
{
  m_bDragging = true;
  // With an empty box the first step restores nothing; a box left by an earlier drag would be
  // copied from the scene needlessly.
  m_rcOverlay = DV_RECT{};
  ForgetMoveSprite();
  if (CDV_VrimSelection* selection = GetSelection()) {
    // Rotate and resize steps go back to this snapshot. The position and size read next belong to
    // the same moment: moves are measured from that position, and the size supplies the
    // proportions for the whole drag, so they do not drift from step to step.
    selection->SnapshotTransforms();
    selection->GetPosition(m_dDragStartLeft, m_dDragStartTop);
    selection->GetSize(m_dAspectW, m_dAspectH);
  }
}

void CDV_VrimControlMatUI::EndDrag()
{
  m_bDragging = false;
  // The rendered move picture belongs to one drag and is released with it; BeginDrag clears it as
  // well, along with the mark of a failed attempt.
  ForgetMoveSprite();
  if (CDV_VrimSelection* selection = GetSelection())
    selection->ClearSnapshotFlag();
}

// Puts the scene back under the last step's box, draws the selection highlighted at its new place,
// and leaves the bookkeeping to FinishFeedback. The selection must already have its new transform
// when this is called.
void CDV_VrimControlMatUI::Feedback(uint32_t highlightFlags, bool wholeView)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  const DV_RECT old = m_rcOverlay;
  if (old.right > old.left && old.bottom > old.top) {
    const double r = m_dPixelRatio;
    // The overlay box is in view pixels and the buffers in device pixels: at a ratio of 2, a box
    // from 10 to 60 is copied from 20 to 120.
    m_Buffers[kDV_MatBufferScene]->BlitTo(screen, old.left * r, old.top * r, old.left * r, old.top * r,
                                          (old.right - old.left) * r, (old.bottom - old.top) * r);
  }
  screen.Save();
  ApplyViewTransform(screen);
  selection->DrawSelectedObjects(&screen, highlightFlags);
  screen.Restore();
  FinishFeedback(old, wholeView);
}

// Closes a step for both Feedback and MoveFeedback. The caller passes the box from before the
// step, since m_rcOverlay is replaced here.
void CDV_VrimControlMatUI::FinishFeedback(const DV_RECT& old, bool wholeView)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  CDV_Box2d box;
  selection->GetBoundingBox(box, 0);
  DV_RECT view;
  DesignRectToView(DV_REALRECT{box.minX, box.minY, box.maxX, box.maxY}, view);
  // The 8 pixels leave room for the highlight outside the objects' bounds. The next step restores
  // just this box, so whatever is drawn beyond it must be added to it.
  m_rcOverlay = Grown(view, 8);
  DrawRulerCursorMarks(false);
  if (wholeView) {
    InvalidateAll();
  } else {
    // The union repaints both the place the selection left and the place it now takes.
    DV_RECT both = Union(old, m_rcOverlay);
    InvalidateViewRect(&both, true);
  }
  const double f = GetUnitFactor();
  char text[128];
  // The status shows inches times the unit factor: with a factor of 2.54, a 3 x 1 box at 1,2 reads
  // 2.54,5.08 (7.62 x 2.54).
  std::snprintf(text, sizeof text, "%.2f,%.2f (%.2f x %.2f)", box.minX * f, box.minY * f,
                (box.maxX - box.minX) * f, (box.maxY - box.minY) * f);
  if (m_pOwner)
  {
    m_pOwner->SetStatusText(text);
    m_pOwner->RefreshPosSizeSection();
  }
}

// Must follow the step's feedback: FinishFeedback replaces m_rcOverlay, so lines added earlier
// would be forgotten and stay on the screen. An empty box means no lines.
void CDV_VrimControlMatUI::AddSnapLinesToOverlay(const DV_RECT& lines)
{
  if (lines.right <= lines.left || lines.bottom <= lines.top)
    return;
  m_rcOverlay = Union(m_rcOverlay, lines);
  // A step that copied the highlighted selection puts these back by their own box.
  if (m_pMoveSprite) {
    const double r = m_dPixelRatio;
    // Left and top round down and right and bottom round up, so partly covered device pixels are
    // restored too: at a ratio of 1.5, 11 to 14 becomes 16 to 21.
    m_vMoveDrawnBoxes.push_back(DV_RECT{static_cast<int64_t>(lines.left * r), static_cast<int64_t>(lines.top * r),
                                        static_cast<int64_t>(std::ceil(lines.right * r)),
                                        static_cast<int64_t>(std::ceil(lines.bottom * r))});
  }
}

// Moves the selection's top left corner to x, y in inches. Bit 1 of flags frees the horizontal
// axis, bit 2 the vertical one, and 0x400 holds the move to 45-degree directions.
void CDV_VrimControlMatUI::DragMoveSelection(int64_t flags, double x, double y)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  selection->SetObjectsFlag(1);
  const double step = PrefDouble("snapto");
  // A step of zero or less turns the rounding off.
  if (step > 0) {
    if (flags & 1)
      x = MatLiveTransform::SnapToStep(x, step);
    if (flags & 2)
      y = MatLiveTransform::SnapToStep(y, step);
  }
  // A move is a translation to an absolute place, so it needs no return to the snapshot: the
  // place the drag began is kept from BeginDrag.
  double width = 0, height = 0;
  selection->GetSize(width, height);
  const double left = m_dDragStartLeft, top = m_dDragStartTop;
  // The edges of the moving axes meet the nearest grid line, guide or object edge; the mat's
  // bounds and the 45-degree constraint come after.
  uint32_t snapFlags = 0;
  if (flags & 1)
    snapFlags |= kVrimSnapLeft | kVrimSnapRight;
  if (flags & 2)
    snapFlags |= kVrimSnapTop | kVrimSnapBottom;
  SnapMovedRect(x, y, width, height, snapFlags);
  if (OverlayPrefBool("keep_drag_objects_on_mat")) {
    x = MatLiveTransform::KeepOnMat(x, width, static_cast<double>(m_nMatInchesX));
    y = MatLiveTransform::KeepOnMat(y, height, static_cast<double>(m_nMatInchesY));
  }
  // The constraint works on the whole distance from the drag's start, not on the last step, and
  // comes last because a later change to x or y would bend the direction again.
  if (flags & 0x400) {
    double dx = x - left, dy = y - top;
    MatLiveTransform::ConstrainTo45(dx, dy);
    x = left + dx;
    y = top + dy;
  }
  // An axis that is not free keeps its present position: with flags 1 the selection goes to x and
  // nowTop.
  double nowLeft = 0, nowTop = 0;
  selection->GetPosition(nowLeft, nowTop);
  if ((flags & 3) == 3)
    selection->MoveTo(x, y);
  else if (flags & 1)
    selection->MoveTo(x, nowTop);
  else if (flags & 2)
    selection->MoveTo(nowLeft, y);
  // When the rendered picture cannot be used, the step is drawn afresh.
  if (!MoveFeedback())
    Feedback(0x605, false);
  AddSnapLinesToOverlay(DrawSnapLines());
}

void CDV_VrimControlMatUI::DragRotateSelection(int kind, double px, double py)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  // The minus sign reverses atan2's direction. With a start of 0, the vector (0, 1) gives -90
  // degrees.
  double angle = -std::atan2(py, px) * 180.0 / M_PI + m_dRotationStart;
  if (IsShiftDown())
    angle = MatLiveTransform::ConstrainAngle(angle, PrefDouble("angle_constrain"));
  selection->SetObjectsFlag(3);
  // The angle is the total since the drag began, so the snapshot must come back first; otherwise
  // the steps would add up.
  selection->RestoreTransforms();
  if (kind == 2)
    selection->RotateXY(angle, 0);
  else if (kind == 4)
    selection->RotateXY(0, angle);
  else
    selection->Rotate(angle);
  m_dLastRotation = angle;
  Feedback(0x1605, true);
  // The status counts the other way round and stays from 0 up to 360: -90 gives 450 and shows 90,
  // while 400 gives -40 and shows 320.
  double shown = std::fmod(360.0 - angle, 360.0);
  if (shown < 0)
    shown += 360.0;
  char text[64];
  std::snprintf(text, sizeof text, "Rotate (%.2f)", shown);
  if (m_pOwner)
    m_pOwner->SetStatusFormat(text);
}

// Turns by the difference between m_dRotationStart and the given angle, so 30 and 10 give a turn
// of 20. It starts from the snapshot, so a repeated call replaces the earlier turn.
void CDV_VrimControlMatUI::RotateSelectionTo(double angle)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  double turned = m_dRotationStart - angle;
  if (IsShiftDown())
    turned = MatLiveTransform::ConstrainAngle(turned, PrefDouble("angle_constrain"));
  selection->SetObjectsFlag(3);
  selection->RestoreTransforms();
  selection->Rotate(turned);
  m_dLastRotation = turned;
  Feedback(0x1605, true);
}

namespace {
constexpr double kMinimumResize = 0.005;  // inches; no resize goes below
}  // namespace

// Returns the selection to its snapshot and hands back the position and size it had there. The
// overlay box is measured first, because the shape on the screen is still the last step's; after
// the restore the bounds would describe the start of the drag.
void CDV_VrimControlMatUI::RestoreForResize(CDV_VrimSelection& selection, double& left, double& top,
                                            double& width, double& height)
{
  CDV_Box2d box;
  selection.GetBoundingBox(box, 0);
  DV_RECT view;
  DesignRectToView(DV_REALRECT{box.minX, box.minY, box.maxX, box.maxY}, view);
  m_rcOverlay = Grown(view, 8);
  selection.RestoreTransforms();
  selection.GetPosition(left, top);
  selection.GetSize(width, height);
}

// The caller's keep wins outright. Otherwise the preference must be on and all selected objects
// must keep their aspect ratio; a single one that does not frees the whole selection. An empty
// selection gives false.
bool CDV_VrimControlMatUI::KeepsSelectionProportions(bool keep) const
{
  if (keep)
    return true;
  CDV_VrimSelection* selection = GetSelection();
  if (!selection || selection->GetObjects().empty() ||
      !OverlayPrefBool("keep_proportions_free_transform"))
    return false;
  for (CDV_VrimObject* object : selection->GetObjects())
    if (!object->GetKeepAspectRatio())
      return false;
  return true;
}

// Resizes from the snapshot, with the offsets and growth in inches counted from the start of the
// drag. The grip's 0x400 bit resizes about the centre.
void CDV_VrimControlMatUI::DragResizeSelection(bool keep, int64_t grip, double xOffset, double yOffset,
                                               double growX, double growY)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  selection->SetObjectsFlag(2);
  double left = 0, top = 0, width = 0, height = 0;
  RestoreForResize(*selection, left, top, width, height);
  // An axis without extent takes no growth. This comes before the centre case, which copies the
  // growth into the offsets.
  if (width == 0)
    growX = 0;
  if (height == 0)
    growY = 0;
  if (grip & 0x400) {
    // About the centre the far side moves as well.
    xOffset = growX;
    yOffset = growY;
  }
  // About the centre the growth counts twice: a width of 4 with growX 0.5 becomes 5.
  double newWidth = xOffset + growX + width;
  double newHeight = yOffset + growY + height;
  if (KeepsSelectionProportions(keep))
    MatLiveTransform::KeepResizeProportions(grip, m_dAspectW, m_dAspectH, newWidth, newHeight);
  // The limit also catches a grip dragged past the opposite side: a free width of 2 with growX -3
  // would be -1 and becomes 0.005. The origin is worked out afterwards, from the limited size.
  newWidth = std::max(newWidth, kMinimumResize);
  newHeight = std::max(newHeight, kMinimumResize);
  MatLiveTransform::ResizeOrigin(grip, newWidth - width, newHeight - height, left, top);
  // Snapping moves single edges, which would break fixed proportions or a fixed centre, so both
  // cases leave it out.
  if (!(grip & 0x400) && !KeepsSelectionProportions(keep))
    SnapResizedEdges(grip, left, top, newWidth, newHeight);
  selection->Resize(false, OverlayPrefBool("scale_stroke"), newWidth, newHeight);
  selection->MoveTo(left, top);
  Feedback(0x605, false);
  AddSnapLinesToOverlay(DrawSnapLines());
}

// Scales the snapshot's size, not the current one: a width of 3 with factor 1.5 gives 4.5 however
// often it is called.
void CDV_VrimControlMatUI::ScaleSelectionBy(bool keep, int64_t grip, double factorX, double factorY)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  double left = 0, top = 0, width = 0, height = 0;
  RestoreForResize(*selection, left, top, width, height);
  double newWidth = factorX * width, newHeight = factorY * height;
  if (OverlayPrefBool("snap_grid")) {
    const double step = PrefDouble("snapto");
    newWidth = MatLiveTransform::RoundToStep(newWidth, step);
    newHeight = MatLiveTransform::RoundToStep(newHeight, step);
  }
  const bool proportional = KeepsSelectionProportions(keep);
  if (proportional)
    MatLiveTransform::KeepScaleProportions(grip, m_dAspectW, m_dAspectH, newWidth, newHeight);
  newWidth = std::max(newWidth, kMinimumResize);
  newHeight = std::max(newHeight, kMinimumResize);
  selection->Resize(proportional, OverlayPrefBool("scale_stroke"), newWidth, newHeight);
  // The size is read back after the resize, and half the difference is taken off the position:
  // growing from 4 to 6 moves left from 10 to 9, and the centre stays at 12.
  if (grip & 0x400) {
    double scaledWidth = 0, scaledHeight = 0;
    selection->GetSize(scaledWidth, scaledHeight);
    left -= (scaledWidth - width) / 2;
    top -= (scaledHeight - height) / 2;
  }
  selection->MoveTo(left, top);
  Feedback(0x605, true);
}

// ------------------------------------------------------------------ output preview

void CDV_VrimControlMatUI::DrawOutputObject(CDV_VrimObject* object, CDV_DrawContext& context, uint64_t flags,
                                            uint64_t outputFlags, const SDV_CutActionFilter& filter)
{
  if (!object)
    return;
  int action = 0;
  // A result of 0 means the action was read; otherwise the filter lets the object through.
  const bool known = object->GetCutDrawType(action) == 0;
  if (!filter.Shows(action, known))
    return;
  auto draw = [&](CDV_VrimObject* o, uint32_t drawFlags, const CDV_Color* fill, const CDV_Color* stroke) {
    if (m_fnOutputDrawWatch)
      m_fnOutputDrawWatch(o, drawFlags);
    o->Draw(&context, drawFlags, fill, stroke);
  };
  int clip = 0;
  if (object->GetClip(clip) == 0 && clip == 1) {
    // The last child is the clip shape. It is drawn in black before PushClip, the other children
    // are then drawn in order through this same method, each filtered by its own action, and
    // Restore ends the clip. Without children there is no shape to take, so nothing is drawn.
    const int64_t count = object->GetChildCount();
    if (count == 0)
      return;
    CDV_Color black;
    black.SetStandardColor(1);
    draw(object->GetChild(count - 1), static_cast<uint32_t>(outputFlags | 0x100000), &black, &black);
    context.PushClip(false);
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawOutputObject(object->GetChild(i), context, flags, outputFlags, filter);
    context.Restore();
    return;
  }
  CDV_Color fill, stroke;
  object->GetFillColor(fill);
  object->GetStrokeColor(stroke);
  // Bit 1 of flags adds a pass beneath the normal output pass.
  if (flags & 1)
    draw(object, 0xC0, &fill, &stroke);
  draw(object, static_cast<uint32_t>(outputFlags), &fill, &stroke);
}

void CDV_VrimControlMatUI::ShowOutputPreview(const SDV_OutputPreviewList& first, const SDV_OutputPreviewList& second,
                                             uint64_t flags)
{
  // The stored lists may be passed back in to repeat the preview; they are then used as they are,
  // without a copy.
  if (&first != &m_PreviewFirst)
    m_PreviewFirst = first;
  if (&second != &m_PreviewSecond)
    m_PreviewSecond = second;
  // The mode must be set before DrawMat runs below, as the mat's bare look depends on it.
  m_bOutputPreview = true;
  m_nPreviewFlags = flags;
  if (m_bCaretEnabled)
    EnableTextCaret(false);
  SDV_CutActionFilter filter;
  filter.cut = OverlayPrefBool("show_preview_cut");
  filter.draw = OverlayPrefBool("show_preview_draw");
  filter.score = OverlayPrefBool("show_preview_score");
  filter.print = OverlayPrefBool("show_preview_print");
  auto collect = [](const SDV_OutputPreviewList& list) {
    std::vector<CDV_VrimObject*> out;
    for (CDV_VrimObject* object : list.results) {
      if (!object || !object->IsVisible())
        continue;
      int clip = 0;
      // Clip types 1 and 2 stay in the list whatever action they carry; other objects are dropped
      // if their action is 9.
      const bool group = object->GetClip(clip) == 0 && (clip == 1 || clip == 2);
      int action = 0;
      if (!group && object->GetCutDrawType(action) == 0 && action == 9)
        continue;
      out.push_back(object);
    }
    return out;
  };
  const std::vector<CDV_VrimObject*> r1 = collect(m_PreviewFirst);
  const std::vector<CDV_VrimObject*> r2 = collect(m_PreviewSecond);
  // The mat is drawn bare (the preview mode leaves out decorations, grid and circles); no
  // preference changes for it.
  CDV_DrawContext& preview = *m_Buffers[kDV_MatBufferPreview];
  DrawMat(preview);
  preview.Save();
  ApplyViewTransform(preview);
  CDV_Color black, grey;
  black.SetStandardColor(1);
  grey.SetFromRgbValue(0xC8C8C8);
  for (const SDV_OutputPreviewItem& item : m_PreviewFirst.sources) {
    // Sources that were replaced or cross the crop are drawn first, so the results lie over them.
    if (!item.object || !(item.replaced || item.crossesCrop))
      continue;
    int action = 0;
    const bool known = item.object->GetCutDrawType(action) == 0;
    if (!filter.Shows(action, known))
      continue;
    if (m_fnOutputDrawWatch)
      m_fnOutputDrawWatch(item.object, 0x4010);
    item.object->Draw(&preview, 0x4010, &black, &grey);
  }
  // With pen colours on the flags are 0x2800, with them off 0x42800.
  const uint64_t outputFlags = 0x2800 | (OverlayPrefBool("show_preview_pen_colors") ? 0 : 0x40000);
  for (CDV_VrimObject* object : r1)
    DrawOutputObject(object, preview, flags, outputFlags, filter);
  // The second list depends on the print switch alone; its objects' own actions are not tested
  // again.
  if (filter.print)
    for (CDV_VrimObject* object : r2) {
      if (m_fnOutputDrawWatch)
        m_fnOutputDrawWatch(object, static_cast<uint32_t>(outputFlags));
      object->Draw(&preview, static_cast<uint32_t>(outputFlags), nullptr, nullptr);
    }
  preview.Restore();
  // The finished picture is copied to the screen in one go, and the ruler marks follow because the
  // copy would cover them.
  preview.DrawInto(*m_Buffers[kDV_MatBufferScreen], 0, 0);
  DrawRulerCursorMarks(false);
  Invalidate();
}

void CDV_VrimControlMatUI::LeaveOutputPreview()
{
  m_PreviewFirst = SDV_OutputPreviewList{};
  // The mode ends before DrawMat, so the mat buffer gets its normal look back, and Redraw then
  // brings the view up to date from it.
  m_bOutputPreview = false;
  DrawMat(*m_Buffers[kDV_MatBufferMat]);
  Redraw(0);
}

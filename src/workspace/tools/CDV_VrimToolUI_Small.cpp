/*
 * Runs four pointer tools on the mat view's shared drag record: a press opens a drag under a state
 * number, a move acts only while that state is set, and the release ends it. The hand records
 * client pixels, while the knife and the two sampling tools convert event points to document
 * inches first. The knife leaves the end of its drawn line in the record, and the cut is later
 * made from there. The sampling tools share their mouse handlers and differ in Sample, which
 * passes the object hit to hooks installed from elsewhere. Only a cut and an applied eyedropper
 * sample open an undo command.
 */
#include "workspace/tools/CDV_VrimToolUI_Small.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "effects/CDV_VrimObjectUtilsKnife.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_Point.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/internal/CDV_VrimToolFeedback.h"
#include "workspace/tools/CDV_VrimToolSampleHooks.h"

namespace {

// These numbers are turned into the undo step descriptions through CDV_String.
constexpr int kUndoKnife = 4092;
constexpr int kUndoEyeDropper = 4091;
constexpr int64_t kKnifeLineMargin = 10;  // pixels restored around the previous cut line
constexpr double kSmallToolUnits = kDV_MatPixelsPerInch;  // path units per inch
constexpr uint32_t kKnifeRed = 0x0000FF;  // pure red, packed 0x00BBGGRR

// "dropper_sample": 0 fill and stroke, 1 fill only, 2 stroke only.
bool DropperTakesFill(int64_t what) { return what == 0 || what == 1; }
// A code other than 0, 1 or 2 fails both tests, so neither part is taken.
bool DropperTakesStroke(int64_t what) { return what == 0 || what == 2; }

}  // namespace

// The hooks live in a function-local static, built on first use, so they can be filled in from
// another file's static initialisation. Callers get a reference, and whatever they set holds for
// all tools.
SDV_ToolSampleHooks& GetToolSampleHooks()
{
  static SDV_ToolSampleHooks hooks;
  return hooks;
}

// ------------------------------------------------------------------ hand

bool CDV_VrimToolUI_Hand::OnMouseDown(int64_t x, int64_t y, uint64_t, double, double)
{
  m_pMatView->BeginDrag(kDV_HandDragState, nullptr, static_cast<double>(x), static_cast<double>(y));
  return true;
}

// Works from the difference to the last event, not from the press, so each move must store its own
// position for the next one.
bool CDV_VrimToolUI_Hand::OnMouseMove(int64_t x, int64_t y, uint64_t, double, double)
{
  if (m_pMatView->GetDragState() != kDV_HandDragState)
    return false;
  // The drag record keeps the last pointer position in client pixels.
  double lastX = 0, lastY = 0;
  m_pMatView->GetDragLast(lastX, lastY);
  // Before the first move the last position is not used; the press point stands in for it.
  if (!m_pMatView->HasDragMoved())
    m_pMatView->GetDragStart(lastX, lastY);
  int64_t sx = 0, sy = 0, maxX = 0, maxY = 0;
  m_pMatView->GetScroll(sx, sy);
  m_pMatView->GetScrollRange(maxX, maxY);
  // With a scroll of 100, a last x of 50 and a pointer now at 60, the new scroll is 100 - 10 = 90.
  // std::clamp requires the maximum not to be below 0.
  sx = std::clamp<int64_t>(sx - (x - std::llround(lastX)), 0, maxX);
  sy = std::clamp<int64_t>(sy - (y - std::llround(lastY)), 0, maxY);
  m_pMatView->SetDragMoved(true);
  // Stored even when the scroll was clamped, so after pushing past the end of the range the view
  // follows again as soon as the pointer turns back.
  m_pMatView->SetDragLast(static_cast<double>(x), static_cast<double>(y));
  if (CDV_VrimMatOwner* owner = GetWorkspace()) {
    owner->ScrollMatTo(sx, sy);
    m_pMatView->OnScroll();
  }
  return true;
}

bool CDV_VrimToolUI_Hand::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  m_pMatView->EndDrag(false);
  return true;
}

bool CDV_VrimToolUI_Hand::OnModifiersChanged(uint64_t modifiers)
{
  if ((modifiers & kDV_ModCommand) == 0)
    return false;
  const std::vector<int32_t>& stack = m_pMatView->GetToolStack();
  // A single entry means the hand is the tool the user chose; otherwise the front entry is the
  // tool underneath a pushed hand.
  if (stack.size() <= 1) {
    m_pMatView->PushArrowTool();
    return true;
  }
  if (stack.front() == kDV_ToolArrow || stack.front() == kDV_ToolArrowNode) {
    m_pMatView->PushZoomTool();
    return true;
  }
  return false;
}

// ------------------------------------------------------------------ knife

bool CDV_VrimToolUI_Cut::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  m_pMatView->BeginDrag(kDV_KnifeDragState, nullptr, x, y);
  // The first move erases the line up to the last point, and a release without motion cuts to it,
  // so it has to start at the press.
  m_pMatView->SetDragLast(x, y);
  // The selection frame goes: the cut works on what the line crosses.
  RestoreSceneAll(*m_pMatView);
  m_pMatView->InvalidateAll();
  return true;
}

void CDV_VrimToolUI_Cut::LineEnd(double x, double y, double& ex, double& ey) const
{
  double sx = 0, sy = 0;
  m_pMatView->GetDragStart(sx, sy);
  // The offset from the press is constrained, not the pointer position, so the line's start stays
  // fixed.
  double dx = x - sx, dy = y - sy;
  if (m_pMatView->IsShiftKeyDown())
    MatLiveTransform::ConstrainTo45(dx, dy);
  ex = sx + dx, ey = sy + dy;
}

bool CDV_VrimToolUI_Cut::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (m_pMatView->GetDragState() != kDV_KnifeDragState)
    return false;
  double sx = 0, sy = 0, lx = 0, ly = 0, x = 0, y = 0, ex = 0, ey = 0;
  m_pMatView->GetDragStart(sx, sy);
  m_pMatView->GetDragLast(lx, ly);
  ToDocument(fx, fy, x, y);
  LineEnd(x, y, ex, ey);
  // The previous line goes, the new one is drawn.
  double ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->DocumentToView(ax, ay, sx, sy);
  m_pMatView->DocumentToView(bx, by, lx, ly);
  // The old line must be wiped before the new one is drawn, or the wipe would take parts of the
  // new line with it. The area is given in view coordinates, hence the two conversions above.
  RestoreSceneArea(*m_pMatView, ax, ay, bx, by, kKnifeLineMargin);
  CDV_DrawContext& screen = m_pMatView->GetBuffer(kDV_MatBufferScreen);
  screen.Save();
  m_pMatView->ApplyViewTransform(screen);
  const double dashes[2] = {2.0, 2.0};
  screen.SetDash(dashes, 2);
  screen.SetLineWidth(1.0);
  screen.SetColor(kKnifeRed);
  screen.MoveTo(sx * kSmallToolUnits, sy * kSmallToolUnits);
  screen.LineTo(ex * kSmallToolUnits, ey * kSmallToolUnits);
  screen.Stroke(0);
  screen.Restore();
  m_pMatView->SetDragMoved(true);
  // Keeps the constrained end, not the pointer. MakeCut reads this point, so the cut follows the
  // line last drawn even if Shift is let go before the release.
  m_pMatView->SetDragLast(ex, ey);
  m_pMatView->InvalidateAll();
  return true;
}

// Needs the knife's drag record still open, since both ends of the line come from it. The
// selection serves as the working list of crossed objects, so the user's former selection is lost
// even when the line crosses nothing.
int64_t CDV_VrimToolUI_Cut::MakeCut()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  CDV_VrimMatOwner* owner = GetWorkspace();
  if (!page || !selection || !owner)
    return 0;
  double sx = 0, sy = 0, ex = 0, ey = 0;
  m_pMatView->GetDragStart(sx, sy);
  m_pMatView->GetDragLast(ex, ey);
  double ax = 0, ay = 0, bx = 0, by = 0;
  m_pMatView->DocumentToView(ax, ay, sx, sy);
  m_pMatView->DocumentToView(bx, by, ex, ey);
  RestoreSceneArea(*m_pMatView, ax, ay, bx, by, kKnifeLineMargin);
  selection->DeselectAll();
  page->SelectCrossedByLine(selection, 0, sx, sy, ex, ey);
  // Leaves before a command exists, so a miss makes no undo step; the owner is still told, because
  // the selection was emptied.
  if (selection->IsEmpty()) {
    m_pMatView->InvalidateAll();
    owner->OnSelectionChanged();
    return 0;
  }
  const CDV_String description(kUndoKnife);
  CDV_VrimObjectCommand command(*owner, description.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure);
  CDV_VrimObjectUtilsKnife knife;
  // The inputs come from the selection, so they must be added before it is emptied on the next
  // line.
  knife.AddInputs(selection->GetObjects(), 0);
  selection->DeselectAll();
  const int64_t cuts = knife.Cut(CDV_Point(sx, sy), CDV_Point(ex, ey));
  // Objects may be crossed without being split; the command is then discarded instead of leaving
  // an empty undo step.
  if (cuts > 0) {
    AddObjectChanges(cuts);
    command.Finish();
  } else {
    command.Discard();
    m_pMatView->InvalidateAll();
  }
  owner->OnSelectionChanged();
  return cuts;
}

void CDV_VrimToolUI_Cut::FinishCut()
{
  if (m_pMatView->GetDragState() != kDV_KnifeDragState)
    return;
  MakeCut();
  // Ends the drag only after the cut, which reads its line from the drag record.
  m_pMatView->EndDrag(false);
}

bool CDV_VrimToolUI_Cut::OnMouseUp(int64_t, int64_t, uint64_t, double, double)
{
  FinishCut();
  return true;
}

bool CDV_VrimToolUI_Cut::OnEscapeKey()
{
  // Without a knife drag the key is reported as not handled.
  if (m_pMatView->GetDragState() != kDV_KnifeDragState)
    return false;
  FinishCut();
  return true;
}

// ------------------------------------------------------------------ eyedropper

CDV_VrimObject* CDV_VrimToolUI_EyeDropper::HitObject(double x, double y) const
{
  CDV_VrimPage* page = GetCurrentPage();
  return page && page->GetRoot() ? page->GetRoot()->FindTopmostHitChild(nullptr, 4, x, y, 0, 0) : nullptr;
}

bool CDV_VrimToolUI_EyeDropper::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (!GetCurrentPage())
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  // The replace-colour tool inherits these handlers and so uses this same drag state; the virtual
  // Sample call is what sets the two tools apart.
  m_pMatView->BeginDrag(kDV_SampleDragState, nullptr, x, y);
  Sample(x, y, false);
  return true;
}

bool CDV_VrimToolUI_EyeDropper::OnMouseMove(int64_t, int64_t, uint64_t, double fx, double fy)
{
  if (m_pMatView->GetDragState() != kDV_SampleDragState)
    return false;
  double x = 0, y = 0;
  ToDocument(fx, fy, x, y);
  Sample(x, y, false);
  return true;
}

bool CDV_VrimToolUI_EyeDropper::OnMouseUp(int64_t, int64_t, uint64_t, double fx, double fy)
{
  // A release without a sampling drag applies nothing, but still ends whatever drag is open and
  // counts as handled.
  if (m_pMatView->GetDragState() == kDV_SampleDragState) {
    double x = 0, y = 0;
    ToDocument(fx, fy, x, y);
    Sample(x, y, true);
  }
  m_pMatView->EndDrag(false);
  return true;
}

// Press and moves come here with apply false, and only the release with true, so a drag across
// many objects makes at most one undo step. A release over nothing falls into the preview branch
// and opens no command.
void CDV_VrimToolUI_EyeDropper::Sample(double x, double y, bool apply)
{
  CDV_VrimMatOwner* owner = GetWorkspace();
  if (!GetCurrentPage() || !owner)
    return;
  CDV_VrimObject* object = HitObject(x, y);
  const int64_t what = ApplicationSettings().GetCode("dropper_sample");
  auto& take = GetToolSampleHooks().takeDropperSample;
  if (!object || !apply) {
    // Preview: the section shows what would be taken (over nothing, its previews are cleared).
    if (take && DropperTakesFill(what))
      take(owner, object, kDV_DropperPartFill, kDV_DropperPreview, x, y, nullptr);
    if (take && DropperTakesStroke(what))
      take(owner, object, kDV_DropperPartStroke, kDV_DropperPreview, x, y, nullptr);
    // Clears the fill preview when only the stroke is sampled: with code 2 over nothing, the call
    // above handled the stroke and this one adds the fill. With 0 or 1 the first call has already
    // done it.
    if (!object && take && !DropperTakesFill(what))
      take(owner, nullptr, kDV_DropperPartFill, kDV_DropperPreview, x, y, nullptr);
    return;
  }
  const CDV_String description(kUndoEyeDropper);
  // The object hit is the source; the command is opened on the selection. The hook gets the
  // command's action here, but null in a preview.
  CDV_VrimObjectCommand command(*owner, description.GetBuffer(), kDV_CommandItemMode, kDV_CommandAppearance,
                                GetSelection());
  if (take && command.IsOpen()) {
    if (DropperTakesFill(what))
      take(owner, object, kDV_DropperPartFill, kDV_DropperApply, x, y, command.GetAction());
    if (DropperTakesStroke(what))
      take(owner, object, kDV_DropperPartStroke, kDV_DropperApply, x, y, command.GetAction());
  }
  command.Finish();
}

// ------------------------------------------------------------------ replace colour

void CDV_VrimToolUI_ReplaceColor::Sample(double x, double y, bool)
{
  CDV_VrimMatOwner* owner = GetWorkspace();
  if (!GetCurrentPage() || !owner)
    return;
  CDV_VrimObject* object = HitObject(x, y);
  // The apply flag is ignored: press, moves and release all pass the object on. Over nothing the
  // hook is not called.
  if (object && GetToolSampleHooks().setReplaceColorSource)
    GetToolSampleHooks().setReplaceColorSource(owner, object);
}

// ------------------------------------------------------------------ registration

void RegisterSmallTools()
{
  // The factories ignore the kind they are given, because each tool's constructor sets its own.
  RegisterToolClass(kDV_ToolHand, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Hand(view));
  });
  RegisterToolClass(kDV_ToolCut, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_Cut(view));
  });
  RegisterToolClass(kDV_ToolEyeDropper, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_EyeDropper(view));
  });
  RegisterToolClass(kDV_ToolReplaceColor, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ReplaceColor(view));
  });
}

/*
 * Turns presses and double clicks into text editing for three tools that share one press routine.
 * The press becomes a page point, HitObject finds what lies there and TextOf resolves it to a
 * text; a text found goes to PressText, anything else to PressBeside, which the path text tool
 * overrides to build a text-on-path group. Text edited before is released between the hit test and
 * the new edit. Page points are in inches and are multiplied by kLayoutUnits for caret lines and
 * character hits. Text work goes through hook tables whose entries are tested before each call.
 */
#include "workspace/tools/CDV_VrimToolUI_TextLayouts.h"

#include <memory>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_String.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_VrimMatViewEvents.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

const char* const kDV_TextPathGroupName = kVrimTextPathGroupName;

namespace {

constexpr double kLayoutUnits = kDV_MatPixelsPerInch;  // path units per inch
// A screen distance, so the reach it gives on the page shrinks as the view is zoomed in.
constexpr double kPathHitPixels = 3.0;

// The style size counts as inches here; without the hook the caret is one inch long.
double CaretLength()
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  return (hooks.getStyleSize ? hooks.getStyleSize() : 1.0) * kLayoutUnits;
}

}  // namespace

// ------------------------------------------------------------------ shared press handling

CDV_VrimObject* CDV_VrimToolUI_TextLayout::HitObject(CDV_VrimPage* page, double px, double py, double, double)
{
  // Clearing comes before the hit test, so a press that finds nothing still drops the selection.
  page->DeselectAll();
  return page->FindObjectAtPoint(px, py, 0.0, 0.0);
}

// The hit object is ignored: a shape without text counts as empty space for the tools that keep
// this version.
bool CDV_VrimToolUI_TextLayout::PressBeside(CDV_VrimPage* page, CDV_VrimObject*, double px, double py)
{
  return PressEmptySpace(page, px, py);
}

bool CDV_VrimToolUI_TextLayout::PressEmptySpace(CDV_VrimPage* page, double px, double py)
{
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  page->DeselectAll();
  m_pMatView->InvalidateAll();
  // The insertion point is passed in inches, while the caret line below is in layout units.
  if (hooks.setInsertionPoint)
    hooks.setInsertionPoint(GetDocument(), px, py);
  if (CDV_VrimMatOwner* owner = GetWorkspace())
    owner->ApplyTextSettings();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The virtual call is what gives each tool its own caret direction.
  EmptySpaceCaret(kLayoutUnits * px, kLayoutUnits * py, CaretLength(), x1, y1, x2, y2);
  m_pMatView->SetCaretLine(x1, y1, x2, y2);
  m_pMatView->EnableTextCaret(true);
  // For a press, true means that a drag was begun. None starts here, although the press has been
  // dealt with.
  return false;
}

bool CDV_VrimToolUI_TextLayout::PressText(CDV_VrimObject* text, double px, double py)
{
  TakeText(text);
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  // The text stays taken even when no character lies at the point; only the character choice is
  // not started.
  if (!hooks.placeCaretAt || !hooks.placeCaretAt(text, kLayoutUnits * px, kLayoutUnits * py)) {
    m_pMatView->EnableTextCaret(true);
    return false;
  }
  UpdateCaret(text);
  // Set before the drag begins, so the target is in place as soon as the drag state is active.
  m_pChoiceTarget = text;
  m_pMatView->BeginDrag(kDV_TextChoiceDragState, nullptr, px, py);
  Redraw();
  return true;
}

bool CDV_VrimToolUI_TextLayout::OnMouseDown(int64_t, int64_t, uint64_t, double fx, double fy)
{
  double px = 0, py = 0;
  CDV_VrimPage* page = PagePoint(fx, fy, px, py);
  if (!page)
    return false;
  // The text being edited lets go of its caret unless the press goes into it again.
  CDV_VrimObject* before = GetEditedText();
  // The edited text is read before this call because HitObject can change the selection.
  CDV_VrimObject* hit = HitObject(page, px, py, fx, fy);
  CDV_VrimObject* text = TextOf(hit);
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  // A press into the text already being edited skips this, so its editing goes on.
  if (before && before != text && hooks.endTextEditing)
    hooks.endTextEditing(before);
  if (text)
    return PressText(text, px, py);
  return PressBeside(page, hit, px, py);
}

// Differs from a press in that finding no text returns before endTextEditing is reached, and a
// text found is chosen whole instead of getting a caret at the point.
bool CDV_VrimToolUI_TextLayout::OnDoubleClick(int64_t, int64_t, uint64_t, double fx, double fy)
{
  double px = 0, py = 0;
  CDV_VrimPage* page = PagePoint(fx, fy, px, py);
  if (!page)
    return false;
  CDV_VrimObject* before = GetEditedText();
  CDV_VrimObject* text = TextOf(HitObject(page, px, py, fx, fy));
  if (!text)
    return false;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (before && before != text && hooks.endTextEditing)
    hooks.endTextEditing(before);
  TakeText(text);
  if (hooks.chooseAll)
    hooks.chooseAll(text);
  // Comes after chooseAll so that the state shown reflects the whole text being chosen.
  ShowTextState(text);
  return true;
}

// ------------------------------------------------------------------ vertical and arched carets

void CDV_VrimToolUI_TextVert::EmptySpaceCaret(double X, double Y, double h, double& x1, double& y1, double& x2,
                                              double& y2) const
{
  // With X = 100 and h = 40 the caret runs from 80 to 120 at height Y.
  x1 = X - h / 2.0, y1 = Y;
  x2 = X + h / 2.0, y2 = Y;
}

void CDV_VrimToolUI_TextArch::EmptySpaceCaret(double X, double Y, double h, double& x1, double& y1, double& x2,
                                              double& y2) const
{
  // Y grows downwards, so subtracting h puts the far end above the press: Y = 200 and h = 40 give
  // 200 to 160.
  x1 = X, y1 = Y;
  x2 = X, y2 = Y - h;
}

void CDV_VrimToolUI_TextPath::EmptySpaceCaret(double X, double Y, double h, double& x1, double& y1, double& x2,
                                              double& y2) const
{
  x1 = X, y1 = Y;
  x2 = X, y2 = Y - h;
}

// ------------------------------------------------------------------ text on a path

CDV_VrimObject* CDV_VrimToolUI_TextPath::HitObject(CDV_VrimPage* page, double px, double py, double fx, double fy)
{
  double ex = 0, ey = 0;
  // Converting a point three pixels away and subtracting the pressed one gives the tolerance in
  // inches at the current zoom. If 100 pixels cover an inch, px = 2.00 gives ex = 2.03 and a
  // tolerance of 0.03. The horizontal difference serves both axes.
  ToDocument(fx + kPathHitPixels, fy + kPathHitPixels, ex, ey);
  const double tolerance = ex - px;
  CDV_VrimObject* hit = page->FindObjectAtPoint(px, py, tolerance, tolerance);
  // Unlike the base version, a miss leaves the selection as it was.
  if (!hit)
    return nullptr;
  if (hit->m_nKind == kVrimKindTextOnPath) {
    page->DeselectAll();
    if (CDV_VrimSelection* selection = page->GetSelection())
      selection->AddObject(hit, false, false);
    return hit;
  }
  // An outline that already carries a text answers with its text group, so TextOf gets the chance
  // to find that text before PressBeside would wrap the outline again.
  if (auto* guide = dynamic_cast<CDV_VrimObjectPath*>(hit); guide && guide->m_pTextGroup)
    return guide->m_pTextGroup;
  return hit;
}

bool CDV_VrimToolUI_TextPath::PressBeside(CDV_VrimPage* page, CDV_VrimObject* hit, double px, double py)
{
  if (hit && hit->HasSingleSubpath()) {
    PutTextOnPath(page, hit, px, py);
    return false;
  }
  // Reached for a press on nothing as well as for a shape with several outlines.
  ShowInfoMessageBoxId(nullptr, kDV_TextPathMessageTitleId, kDV_TextPathMessageId);
  return false;
}

CDV_VrimObject* CDV_VrimToolUI_TextPath::PutTextOnPath(CDV_VrimPage* page, CDV_VrimObject* object, double px, double py)
{
  CDV_VrimMatOwner* owner = GetWorkspace();
  // These checks and the hook checks below come before the command is opened, so an unsuitable
  // object or an unset hook changes nothing.
  if (!page || !object || !owner || !object->HasSingleSubpath())
    return nullptr;
  CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
  CDV_VrimTextHooks& textHooks = GetTextHooks();
  if (!jurn.newObjectForElement || !textHooks.setPathObject)
    return nullptr;
  // Stays null when the command body returns early, which is how the caller learns that no group
  // was made.
  CDV_VrimObject* made = nullptr;
  const CDV_String description(kDV_TextPathUndoId);
  RunObjectCommand(*owner, description.GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure | kDV_CommandNoRefresh,
                   nullptr, [&](CDV_UndoAction* action) {
                     // Must succeed before m_pPathObject is read below, since that is the path it
                     // provides.
                     if (!object->EnsurePathObject(false))
                       return;
                     auto* guide = dynamic_cast<CDV_VrimObjectPath*>(object->Rare().m_pPathObject);
                     if (!guide)
                       return;
                     // A press near the outline starts the text there, any other at its start.
                     double start = 0.0;
                     if (!guide->ProjectPoint(CDV_Point(px, py), &start))
                       start = 0.0;
                     guide->SetTextOffset(start);
                     CDV_Point q, end;
                     // The point found is in layout units: divided for the insertion point, used
                     // as it is for the caret. When the distance gives no point, the caret stays
                     // but the text is still made.
                     if (guide->PointAtDistance(&q, &end, start)) {
                       CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
                       if (hooks.setInsertionPoint)
                         hooks.setInsertionPoint(GetDocument(), q.x / kLayoutUnits, q.y / kLayoutUnits);
                       m_pMatView->SetCaretLine(q.x, q.y, q.x, q.y - CaretLength());
                       m_pMatView->EnableTextCaret(true);
                     }
                     page->DeselectAll();
                     // Created before the shape leaves its parent, so a failure here leaves the
                     // shape on the page.
                     CDV_VrimObject* text = jurn.newObjectForElement("group_text_path");
                     if (!text)
                       return;
                     textHooks.setPathObject(text, guide);
                     // The shape has to leave its old parent before the group takes it as a child.
                     object->RemoveFromParent();
                     auto* group = new CDV_VrimObjectGroupPath();
                     group->AddChild(text);
                     group->AddChild(object);
                     // The group takes over the layer colour of the shape it replaces.
                     group->m_clrLayer = object->m_clrLayer;
                     group->SetName(kDV_TextPathGroupName);
                     // Passing the action ties the insertion to the same undo step as the rest.
                     page->AddObject(group, 0, action);
                     if (CDV_VrimSelection* selection = page->GetSelection())
                       selection->AddObject(group, false, false);
                     made = group;
                   });
  // The command ran with kDV_CommandNoRefresh, so the layers and the view are brought up to date
  // here, also after an early return from its body.
  owner->RefreshLayers(0);
  Redraw();
  return made;
}

// ------------------------------------------------------------------ registration

void RegisterTextLayoutTools()
{
  // Each factory ignores its integer argument because the tool's constructor already fixes the
  // tool id.
  RegisterToolClass(kDV_ToolTextVert, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_TextVert(view));
  });
  RegisterToolClass(kDV_ToolTextArch, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_TextArch(view));
  });
  RegisterToolClass(kDV_ToolTextPath, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_TextPath(view));
  });
}

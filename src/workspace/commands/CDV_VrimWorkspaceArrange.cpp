// The Object menu's commands that change where objects stand, not their geometry: grouping,
// the stacking order, alignment and distribution, fitting to the material, hiding and locking.
// Each undoable command is one step through the object command frame; a run that moves nothing
// leaves no step. Positions, sizes and reference rectangles are inches.
#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_Point.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// Undo names (localised texts).
constexpr int kGroupUndoId = 4002;
constexpr int kUngroupUndoId = 4113;  // 4003 names the splitting of texts
constexpr int kFitToMaterialUndoId = 4006;
constexpr int kBringToFrontUndoId = 4013;
constexpr int kBringForwardUndoId = 4014;
constexpr int kSendBackwardUndoId = 4015;
constexpr int kSendToBackUndoId = 4016;
constexpr int kAlignUndoId = 4057;
// The distribute references of "distribute_obj_to".
constexpr int64_t kDistributeInMat = 0;
constexpr int64_t kDistributeInSelection = 1;
constexpr int64_t kDistributeBetween = 2;

// The inset of the cut area that fitting to the material keeps free on every side.
constexpr double kFitInset = 0.0625;

CDV_VrimSelection* SelectionOf(CDV_VrimPage* page)
{
  return page ? page->GetSelection() : nullptr;
}

// One page-mode step around a change of the page's structure (the mat view's pending edit is
// committed first); answers whether a step was recorded. The pages before and after and the
// change itself take long at many objects: they run as a background job, whose window names the
// step and offers Cancel (which leaves the page as it was and records nothing).
bool RunStructureStep(CDV_VrimWorkspaceUI& workspace, int undoId, const std::function<void(CDV_VrimPage&)>& change)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  if (!page)
    return false;
  const CDV_String name(undoId);
  CDV_VrimObjectCommand frame(workspace, name.GetBuffer(), kDV_CommandPageMode,
                              kDV_CommandCommitEdit | kDV_CommandStructure | kDV_CommandStateLater,
                              page->GetSelection());
  if (!frame.IsOpen())
    return false;
  workspace.RunEditStep(
      name.GetBuffer(),
      [&] {
        frame.WriteBefore();
        change(*page);
        frame.Record();
      },
      [&] { frame.PutBack(); });
  return frame.Finish();
}

// The distinct parents of the objects, in the order first met.
std::vector<CDV_VrimObject*> ParentsOf(const std::vector<CDV_VrimObject*>& objects)
{
  std::vector<CDV_VrimObject*> parents;
  std::unordered_set<CDV_VrimObject*> seen;
  for (CDV_VrimObject* object : objects)
    if (CDV_VrimObject* parent = object ? object->GetParent() : nullptr; parent && seen.insert(parent).second)
      parents.push_back(parent);
  return parents;
}

std::vector<CDV_VrimObject*> SelectedObjects(CDV_VrimPage& page)
{
  CDV_VrimSelection* selection = page.GetSelection();
  return selection ? selection->GetObjects() : std::vector<CDV_VrimObject*>();
}

// Whether the walk of the parent's children, front to back (or back to front), meets one of the
// objects after a child that is not among them.
bool CanRestackWithin(CDV_VrimObject* parent, const std::unordered_set<CDV_VrimObject*>& mine, bool forward)
{
  const int64_t n = parent->GetChildCount();
  bool other = false;
  for (int64_t k = 0; k < n; ++k)
  {
    CDV_VrimObject* child = parent->GetChild(forward ? n - 1 - k : k);
    if (mine.count(child) == 0)
      other = true;
    else if (other)
      return true;
  }
  return false;
}

bool CanRestack(const std::vector<CDV_VrimObject*>& objects, bool forward)
{
  const std::unordered_set<CDV_VrimObject*> mine(objects.begin(), objects.end());
  for (CDV_VrimObject* parent : ParentsOf(objects))
    if (CanRestackWithin(parent, mine, forward))
      return true;
  return false;
}

// Whether an object below the container has the state.
bool HoldsObjectWhere(CDV_VrimObject* container, bool (*test)(CDV_VrimObject*))
{
  if (!container)
    return false;
  for (int64_t i = 0; i < container->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = container->GetChild(i);
    if (test(child) || HoldsObjectWhere(child, test))
      return true;
  }
  return false;
}

// The four moves of the stacking order.
enum class EDV_Restack
{
  ToFront,
  Forward,
  Backward,
  ToBack,
};

// Moves the selected objects within their parents' child lists (the last child is the
// frontmost). Selected neighbours move as one block and keep their order among themselves; a
// block already at the requested end stays, so nothing changes and no change is counted.
void RestackSelected(const std::vector<CDV_VrimObject*>& objects, EDV_Restack move)
{
  const std::unordered_set<CDV_VrimObject*> selected(objects.begin(), objects.end());
  auto isSelected = [&selected](CDV_VrimObject* object) { return selected.count(object) != 0; };
  for (CDV_VrimObject* parent : ParentsOf(objects))
  {
    const int64_t n = parent->GetChildCount();
    const bool forward = move == EDV_Restack::ToFront || move == EDV_Restack::Forward;
    if (!CanRestackWithin(parent, selected, forward))
      continue;
    std::vector<CDV_VrimObject*> mine;
    for (int64_t i = 0; i < n; ++i)
      if (isSelected(parent->GetChild(i)))
        mine.push_back(parent->GetChild(i));
    switch (move)
    {
    case EDV_Restack::ToFront:
      for (CDV_VrimObject* object : mine)
        object->BringToFront();
      break;
    case EDV_Restack::ToBack:
      for (auto it = mine.rbegin(); it != mine.rend(); ++it)
        (*it)->SendToBack();
      break;
    case EDV_Restack::Forward:
      for (int64_t i = n - 2; i >= 0; --i)
        if (isSelected(parent->GetChild(i)) && !isSelected(parent->GetChild(i + 1)))
          parent->GetChild(i)->BringForward();
      break;
    case EDV_Restack::Backward:
      for (int64_t i = 1; i < n; ++i)
        if (isSelected(parent->GetChild(i)) && !isSelected(parent->GetChild(i - 1)))
          parent->GetChild(i)->SendBackward();
      break;
    }
  }
}

// The cut area as the align and fit commands see it: in vertical orientation its two axes are
// exchanged.
CDV_Box2d OrientedCutArea(const CDV_VrimDocument& document)
{
  CDV_Box2d r;
  if (document.m_nOrientation == kVrimOrientationVertical)
  {
    r.minX = document.GetCutAreaTop();
    r.maxX = document.GetCutAreaBottom();
    r.minY = document.GetCutAreaLeft();
    r.maxY = document.GetCutAreaRight();
  }
  else
  {
    r.minX = document.GetCutAreaLeft();
    r.maxX = document.GetCutAreaRight();
    r.minY = document.GetCutAreaTop();
    r.maxY = document.GetCutAreaBottom();
  }
  return r;
}

// One alignment of every selected object to the reference rectangle of the align setting.
void RunAlign(CDV_VrimWorkspaceUI& workspace, const std::function<void(CDV_VrimSelection&, const CDV_Box2d&)>& align)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimSelection* selection = SelectionOf(page);
  CDV_VrimDocument* document = workspace.GetDocument();
  if (!selection || !document || selection->GetCount() == 0)
    return;
  CDV_Box2d reference;
  if (ApplicationSettings().GetBool("align_obj_page"))
    reference = OrientedCutArea(*document);
  else
    selection->GetBoundingBox(reference, 0);
  RunObjectCommand(workspace, CDV_String(kAlignUndoId).GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms,
                   selection, [&](CDV_UndoAction*) { align(*selection, reference); });
}

// One object as a distribution sees it.
struct SDV_Placed
{
  CDV_VrimObject* object;
  double left, top, width, height;
};

// Where each object of a distribution goes along one axis: `lead` is the object's edge the
// rule sorts by (left or top), `size` its extent, `start` and `end` the reference's edges.
// Answers the new leading edges in sorted order.
enum class EDV_DistributeRule
{
  Leading,   // leading edges evenly spaced
  Trailing,  // trailing edges evenly spaced
  Centres,   // centres evenly spaced
  Spacing,   // equal gaps between neighbours
};

// The value at step i of n evenly spaced from first to last; the ends exactly.
double Spread(double first, double last, size_t i, size_t n)
{
  if (i == 0)
    return first;
  if (i + 1 == n)
    return last;
  return first + (last - first) * static_cast<double>(i) / static_cast<double>(n - 1);
}

std::vector<double> DistributeAlong(const std::vector<double>& sizes, double start, double end, EDV_DistributeRule rule)
{
  const size_t n = sizes.size();
  std::vector<double> leads(n, 0.0);
  if (n < 2)
    return leads;
  switch (rule)
  {
  case EDV_DistributeRule::Leading:
    for (size_t i = 0; i < n; ++i)
      leads[i] = Spread(start, end - sizes.back(), i, n);
    break;
  case EDV_DistributeRule::Trailing:
    for (size_t i = 0; i < n; ++i)
      leads[i] = Spread(start + sizes.front(), end, i, n) - sizes[i];
    break;
  case EDV_DistributeRule::Centres:
    for (size_t i = 0; i < n; ++i)
      leads[i] = Spread(start + sizes.front() / 2.0, end - sizes.back() / 2.0, i, n) - sizes[i] / 2.0;
    break;
  case EDV_DistributeRule::Spacing:
  {
    double total = 0.0;
    for (double size : sizes)
      total += size;
    const double gap = (end - start - total) / static_cast<double>(n - 1);
    double at = start;
    for (size_t i = 0; i < n; ++i)
    {
      leads[i] = i + 1 == n ? end - sizes[i] : at;
      at += sizes[i] + gap;
    }
    break;
  }
  }
  return leads;
}

// One distribution of the selected objects along one axis by the distribute reference.
void RunDistribute(CDV_VrimWorkspaceUI& workspace, bool horizontal, EDV_DistributeRule rule)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimSelection* selection = SelectionOf(page);
  CDV_VrimDocument* document = workspace.GetDocument();
  if (!selection || !document)
    return;
  const int64_t mode = ApplicationSettings().GetInt("distribute_obj_to");
  std::vector<CDV_VrimObject*> objects = selection->GetObjects();
  CDV_Box2d reference;
  if (mode == kDistributeBetween)
  {
    if (objects.size() < 4)
      return;
    selection->SortByPageOrder();
    objects = selection->GetObjects();
    CDV_VrimObject* frame = objects.front();
    double x = 0.0, y = 0.0;
    frame->GetPosition(&x, &y);
    reference.minX = x;
    reference.minY = y;
    reference.maxX = x + frame->GetWidth();
    reference.maxY = y + frame->GetHeight();
    objects.erase(objects.begin());
  }
  else
  {
    if (objects.size() < 3)
      return;
    if (mode == kDistributeInMat)
    {
      double w = 0.0, h = 0.0;
      document->GetOrientedMatSize(&w, &h);
      reference.minX = 0.0;
      reference.minY = 0.0;
      reference.maxX = w;
      reference.maxY = h;
    }
    else
    {
      selection->GetBoundingBox(reference, 0);
    }
  }

  std::vector<SDV_Placed> placed;
  placed.reserve(objects.size());
  for (CDV_VrimObject* object : objects)
  {
    SDV_Placed p{object, 0.0, 0.0, object->GetWidth(), object->GetHeight()};
    object->GetPosition(&p.left, &p.top);
    placed.push_back(p);
  }
  std::stable_sort(placed.begin(), placed.end(), [horizontal](const SDV_Placed& a, const SDV_Placed& b) {
    return horizontal ? a.left < b.left : a.top < b.top;
  });
  std::vector<double> sizes;
  sizes.reserve(placed.size());
  for (const SDV_Placed& p : placed)
    sizes.push_back(horizontal ? p.width : p.height);
  const std::vector<double> leads = horizontal ? DistributeAlong(sizes, reference.minX, reference.maxX, rule)
                                               : DistributeAlong(sizes, reference.minY, reference.maxY, rule);

  RunObjectCommand(workspace, CDV_String(kAlignUndoId).GetBuffer(), kDV_CommandItemMode, kDV_CommandTransforms,
                   selection, [&](CDV_UndoAction*) {
                     {
                       CDV_VrimParentBoundsBatch batch;
                       for (size_t i = 0; i < placed.size(); ++i)
                       {
                         const SDV_Placed& p = placed[i];
                         if (horizontal && p.left != leads[i])
                           p.object->SetLeft(leads[i]);
                         else if (!horizontal && p.top != leads[i])
                           p.object->SetTop(leads[i]);
                       }
                     }
                     selection->ApplyToObjects(0);
                   });
}

// Hides or locks every selected object with its subtree; no undo step.
void HideOrLockSelected(CDV_VrimWorkspaceUI& workspace, bool lock)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimSelection* selection = SelectionOf(page);
  if (!selection)
    return;
  workspace.CommitPendingEdit();
  for (CDV_VrimObject* object : std::vector<CDV_VrimObject*>(selection->GetObjects()))
  {
    if (lock)
      object->SetLocked(true);
    else
      object->SetVisible(false);
  }
  selection->DeselectAll();
  workspace.UpdateObjectMenu(true, selection);
  workspace.UpdatePathMenu();
  workspace.RedrawMat(0);
  workspace.RefreshLayers(0);
}

// Shows, hides, locks or unlocks every object of the page; no undo step.
void ForWholePage(CDV_VrimWorkspaceUI& workspace, const std::function<void(CDV_VrimPage&)>& change)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  if (!page)
    return;
  workspace.CommitPendingEdit();
  change(*page);
  workspace.UpdateObjectMenu(true, page->GetSelection());
  workspace.RedrawMat(0);
  workspace.RefreshLayers(0);
}

}  // namespace

bool CanRestackForward(const std::vector<CDV_VrimObject*>& objects)
{
  return CanRestack(objects, true);
}

bool CanRestackBackward(const std::vector<CDV_VrimObject*>& objects)
{
  return CanRestack(objects, false);
}

bool HoldsObjectShown(CDV_VrimObject* container, bool shown)
{
  return HoldsObjectWhere(container, shown ? +[](CDV_VrimObject* object) { return object->IsVisible(); }
                                           : +[](CDV_VrimObject* object) { return !object->IsVisible(); });
}

bool HoldsObjectLocked(CDV_VrimObject* container, bool locked)
{
  return HoldsObjectWhere(container, locked ? +[](CDV_VrimObject* object) { return object->IsLocked(); }
                                            : +[](CDV_VrimObject* object) { return !object->IsLocked(); });
}

// ---------------------------------------------------------------------------------------------
// Grouping and the stacking order
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnGroup()
{
  bool grouped = false;
  const bool recorded =
      RunStructureStep(*this, kGroupUndoId, [&](CDV_VrimPage& page) { grouped = page.GroupSelected(); });
  EnableObjectMenuItem("mObu", grouped && recorded);
}

void CDV_VrimWorkspaceUI::OnUngroup()
{
  RunStructureStep(*this, kUngroupUndoId, [](CDV_VrimPage& page) { page.UngroupSelected(); });
  EnableObjectMenuItem("mObu", false);
}

void CDV_VrimWorkspaceUI::OnBringToFront()
{
  RunStructureStep(*this, kBringToFrontUndoId, [](CDV_VrimPage& page) {
    RestackSelected(SelectedObjects(page), EDV_Restack::ToFront);
  });
}

void CDV_VrimWorkspaceUI::OnBringForward()
{
  RunStructureStep(*this, kBringForwardUndoId, [](CDV_VrimPage& page) {
    RestackSelected(SelectedObjects(page), EDV_Restack::Forward);
  });
}

void CDV_VrimWorkspaceUI::OnSendBackward()
{
  RunStructureStep(*this, kSendBackwardUndoId, [](CDV_VrimPage& page) {
    RestackSelected(SelectedObjects(page), EDV_Restack::Backward);
  });
}

void CDV_VrimWorkspaceUI::OnSendToBack()
{
  RunStructureStep(*this, kSendToBackUndoId, [](CDV_VrimPage& page) {
    RestackSelected(SelectedObjects(page), EDV_Restack::ToBack);
  });
}

// ---------------------------------------------------------------------------------------------
// Hiding and locking
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnHideSelected()
{
  HideOrLockSelected(*this, false);
}

void CDV_VrimWorkspaceUI::OnLockSelected()
{
  HideOrLockSelected(*this, true);
}

void CDV_VrimWorkspaceUI::OnHideAll()
{
  ForWholePage(*this, [](CDV_VrimPage& page) { page.SetVisibleAll(false); });
}

void CDV_VrimWorkspaceUI::OnShowAll()
{
  ForWholePage(*this, [](CDV_VrimPage& page) { page.SetVisibleAll(true); });
}

void CDV_VrimWorkspaceUI::OnLockAll()
{
  ForWholePage(*this, [](CDV_VrimPage& page) { page.SetLockedAll(true); });
}

void CDV_VrimWorkspaceUI::OnUnlockAll()
{
  ForWholePage(*this, [](CDV_VrimPage& page) { page.SetLockedAll(false); });
}

// ---------------------------------------------------------------------------------------------
// Alignment
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnAlignToPage()
{
  ApplicationSettings().SetBool("align_obj_page", true);
  UpdateAlignModeChecks();
  RefreshProperties();
}

void CDV_VrimWorkspaceUI::OnAlignToSelection()
{
  ApplicationSettings().SetBool("align_obj_page", false);
  UpdateAlignModeChecks();
  RefreshProperties();
}

void CDV_VrimWorkspaceUI::OnAlignLeft()
{
  RunAlign(*this, [](CDV_VrimSelection& s, const CDV_Box2d& r) { s.AlignLeft(r); });
}

void CDV_VrimWorkspaceUI::OnAlignRight()
{
  RunAlign(*this, [](CDV_VrimSelection& s, const CDV_Box2d& r) { s.AlignRight(r); });
}

void CDV_VrimWorkspaceUI::OnAlignTop()
{
  RunAlign(*this, [](CDV_VrimSelection& s, const CDV_Box2d& r) { s.AlignTop(r); });
}

void CDV_VrimWorkspaceUI::OnAlignBottom()
{
  RunAlign(*this, [](CDV_VrimSelection& s, const CDV_Box2d& r) { s.AlignBottom(r); });
}

void CDV_VrimWorkspaceUI::OnAlignCenterHorizontal()
{
  RunAlign(*this, [](CDV_VrimSelection& s, const CDV_Box2d& r) { s.AlignCenterHorizontal(r); });
}

void CDV_VrimWorkspaceUI::OnAlignCenterVertical()
{
  RunAlign(*this, [](CDV_VrimSelection& s, const CDV_Box2d& r) { s.AlignCenterVertical(r); });
}

void CDV_VrimWorkspaceUI::OnAlignCenter()
{
  RunAlign(*this, [](CDV_VrimSelection& s, const CDV_Box2d& r) {
    s.AlignCenterHorizontal(r);
    s.AlignCenterVertical(r);
  });
}

// ---------------------------------------------------------------------------------------------
// Distribution
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnDistributeOnPage()
{
  ApplicationSettings().SetInt("distribute_obj_to", kDistributeInMat);
  UpdateDistributeModeChecks();
}

void CDV_VrimWorkspaceUI::OnDistributeInSelection()
{
  ApplicationSettings().SetInt("distribute_obj_to", kDistributeInSelection);
  UpdateDistributeModeChecks();
}

void CDV_VrimWorkspaceUI::OnDistributeBetweenObjects()
{
  ApplicationSettings().SetInt("distribute_obj_to", kDistributeBetween);
  UpdateDistributeModeChecks();
}

void CDV_VrimWorkspaceUI::OnDistributeLeft()
{
  RunDistribute(*this, true, EDV_DistributeRule::Leading);
}

void CDV_VrimWorkspaceUI::OnDistributeRight()
{
  RunDistribute(*this, true, EDV_DistributeRule::Trailing);
}

void CDV_VrimWorkspaceUI::OnDistributeHorizontalCenters()
{
  RunDistribute(*this, true, EDV_DistributeRule::Centres);
}

void CDV_VrimWorkspaceUI::OnDistributeHorizontalSpacing()
{
  RunDistribute(*this, true, EDV_DistributeRule::Spacing);
}

void CDV_VrimWorkspaceUI::OnDistributeTop()
{
  RunDistribute(*this, false, EDV_DistributeRule::Leading);
}

void CDV_VrimWorkspaceUI::OnDistributeBottom()
{
  RunDistribute(*this, false, EDV_DistributeRule::Trailing);
}

void CDV_VrimWorkspaceUI::OnDistributeVerticalCenters()
{
  RunDistribute(*this, false, EDV_DistributeRule::Centres);
}

void CDV_VrimWorkspaceUI::OnDistributeVerticalSpacing()
{
  RunDistribute(*this, false, EDV_DistributeRule::Spacing);
}

// ---------------------------------------------------------------------------------------------
// Fitting to the material
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnFitToMaterial()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = SelectionOf(page);
  CDV_VrimDocument* document = GetDocument();
  if (!selection || !document || selection->GetCount() == 0)
    return;
  const CDV_Box2d area = OrientedCutArea(*document);
  double a0 = area.minX + kFitInset, a1 = area.maxX - kFitInset;
  double b0 = area.minY + kFitInset, b1 = area.maxY - kFitInset;
  double matW = 0.0, matH = 0.0, materialW = 0.0, materialH = 0.0;
  document->GetOrientedMatSize(&matW, &matH);
  document->GetOrientedMaterialSize(&materialW, &materialH);
  // The material lies against the mat's left edge, and against its bottom edge when horizontal.
  if (a1 - a0 > materialW)
    a1 -= matW - materialW;
  if (b1 - b0 > materialH)
  {
    if (document->m_nOrientation == kVrimOrientationVertical)
      b1 -= matH - materialH;
    else
      b0 += matH - materialH;
  }
  if (a1 <= a0 || b1 <= b0)
    return;
  const bool stroke = ApplicationSettings().GetBool("scale_stroke");
  RunObjectCommand(*this, CDV_String(kFitToMaterialUndoId).GetBuffer(), kDV_CommandItemMode,
                   kDV_CommandTransforms | kDV_CommandStructure, selection, [&](CDV_UndoAction*) {
                     selection->Resize(false, stroke, a1 - a0, b1 - b0);
                     selection->MoveTo(a0, b0);
                     selection->ApplyToObjects(0);
                   });
}

// The Path menu's commands that change the paths of the selection in place (reverse, close,
// join, split, stroke to path, convert to path) and the Object menu's break apart, merge and
// clip commands. Each is one undo step of the pages before and after; a run that changes
// nothing, or makes no result, leaves none.
#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "effects/CDV_VrimObjectUtilsBreakApart.h"
#include "effects/CDV_VrimObjectUtilsMerge.h"
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"
#include "effects/CDV_VrimObjectUtilsStrokePath.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimPathSplitter.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// Undo names (localised texts).
// Grouping keeps 4002 for itself; the clip commands and stroke to path (which closing keeps
// 4023 for) name themselves.
constexpr int kMakeClipPathUndoId = 4110;
constexpr int kMakeClipMaskUndoId = 4111;
constexpr int kReleaseClipUndoId = 4112;
constexpr int kStrokeToPathUndoId = 4114;
constexpr int kBreakApartUndoId = 4007;
constexpr int kMergeUndoId = 4008;
constexpr int kReverseUndoId = 4022;
constexpr int kCloseUndoId = 4023;
constexpr int kSplitUndoId = 4024;
constexpr int kConvertUndoId = 4036;
constexpr int kJoinUndoId = 4086;
constexpr const char* kUnjoinUndoName = "Unjoin Paths";
constexpr const char* kBreakUndoName = "Break at Node";

// The messages of a split that cannot be made.
constexpr int kSplitTitleId = 10000;
constexpr int kSplitTooShortId = 3130;
constexpr int kSplitNodesId = 3129;

// The placement of split results: no undo step of their own.
constexpr int64_t kSplitPlacement = 0x80;

// Clip modes of a group.
constexpr int kClipNone = 0;
constexpr int kClipPath = 1;
constexpr int kClipMask = 2;

// Preparations before the objects are offered.
constexpr int kRenumber = 0x1;
constexpr int kCollectGroups = 0x2;

// One page-mode step over the selection. The pending edit is committed, the page renumbered and
// the selected groups' transforms baked when asked; the operation answers whether it made a
// result. Without one the step is dropped.
void RunPathStep(CDV_VrimWorkspaceUI& workspace, const char* undoName, int prepare,
                 const std::function<bool(CDV_VrimPage&, CDV_VrimSelection&)>& operation)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->GetCount() == 0)
    return;
  CDV_VrimObjectCommand frame(workspace, undoName, kDV_CommandPageMode,
                              kDV_CommandCommitEdit | kDV_CommandStructure | kDV_CommandStateLater, selection);
  if (!frame.IsOpen())
    return;
  // The pages before and after and the operation take long at many objects: they run as a
  // background job, whose window's Cancel leaves the page as it was.
  bool made = false;
  workspace.RunEditStep(
      undoName,
      [&] {
        frame.WriteBefore();
        if (prepare & kRenumber)
          page->RenumberObjects();
        if (prepare & kCollectGroups)
          CollectSelectedGroups(selection, 2);
        made = operation(*page, *selection);
        if (made)
          frame.Record();
      },
      [&] {
        if (made)
          frame.PutBack();
      });
  if (made)
  {
    // An operation put back records nothing.
    frame.Finish();
    return;
  }
  frame.Discard();
  workspace.RedrawMat(0);
  workspace.RefreshLayers(0);
}

void RunPathStep(CDV_VrimWorkspaceUI& workspace, int undoId, int prepare,
                 const std::function<bool(CDV_VrimPage&, CDV_VrimSelection&)>& operation)
{
  RunPathStep(workspace, CDV_String(undoId).GetBuffer(), prepare, operation);
}

// The selected objects, and the selection emptied (the utilities replace and delete objects).
std::vector<CDV_VrimObject*> TakeSelected(CDV_VrimSelection& selection)
{
  std::vector<CDV_VrimObject*> objects = selection.GetObjects();
  selection.DeselectAll();
  return objects;
}

// Whether the object's subtree holds an open subpath of two or more points.
bool HoldsOpenSubpath(CDV_VrimObject* object)
{
  if (!object)
    return false;
  if (object->GetChildCount() > 0)
  {
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      if (HoldsOpenSubpath(object->GetChild(i)))
        return true;
    return false;
  }
  CDV_VrimPathList* list = object->GetPathList(0xFFFF);
  if (!list)
    return false;
  for (int64_t s = 0; s < list->GetSubpathCount(); ++s)
    if (const CDV_VrimSubpath* subpath = list->GetSubpath(s); subpath && !subpath->m_bClosed && subpath->GetPointCount() >= 2)
      return true;
  return false;
}

// Make clip path or mask: the selected objects in page order; one ordinary group of two or more
// children takes the clip mode itself, two or more objects become the children of a new group
// that takes the backmost one's place. The result is selected; answers whether there is one.
bool MakeClip(CDV_VrimSelection& selection, int mode)
{
  selection.SortByPageOrder();
  std::vector<CDV_VrimObject*> list = selection.GetObjects();
  selection.DeselectAll();
  const char* name = mode == kClipPath ? "<ClipPath>" : "<ClipMask>";
  if (list.size() == 1)
  {
    CDV_VrimObject* group = list.front();
    if (group->m_nKind != kVrimKindGroup || group->GetChildCount() < 2)
      return false;
    group->SetClip(mode);
    group->SetName(name);
    selection.AddObject(group, false, true);
    return true;
  }
  if (list.size() < 2)
    return false;
  CDV_VrimObject* parent = list.front()->GetParent();
  if (!parent)
    return false;
  const int64_t index = parent->IndexOfChild(list.front());
  RemoveObjectsFromParents(list);
  auto* group = new CDV_VrimObjectGroup();
  group->SetName(name);
  AddChildrenInOrder(group, list);
  // Clipped once all are in: a clipped group measures what it shows over all of its children.
  group->SetClip(mode);
  parent->InsertChild(group, std::min<int64_t>(index, parent->GetChildCount()));
  selection.AddObject(group, false, true);
  return true;
}

}  // namespace

bool SelectionHoldsOpenSubpath(CDV_VrimSelection* selection)
{
  if (!selection)
    return false;
  for (CDV_VrimObject* object : selection->GetObjects())
    if (HoldsOpenSubpath(object))
      return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Reverse, close, join
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnReversePath()
{
  RunPathStep(*this, kReverseUndoId, 0, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    selection.ReversePaths();
    return true;
  });
}

void CDV_VrimWorkspaceUI::OnClosePaths()
{
  RunPathStep(*this, kCloseUndoId, 0, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    selection.ClosePaths();
    return true;
  });
}

void CDV_VrimWorkspaceUI::OnJoinSegments()
{
  RunPathStep(*this, kJoinUndoId, kRenumber | kCollectGroups, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    CDV_VrimObjectUtilsPathSegmentJoin join;
    CDV_VrimNodeSelection* nodes = selection.GetNodeSelection();
    join.AddInputs(TakeSelected(selection), 0);
    if (!nodes || !join.JoinSelectedEnds(*nodes))
      join.JoinOpenSegments();
    return true;
  });
}

void CDV_VrimWorkspaceUI::OnUnjoinSegments()
{
  RunPathStep(*this, kUnjoinUndoName, kRenumber | kCollectGroups, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    bool changed = false;
    for (CDV_VrimObject* object : selection.GetObjects())
      changed = CDV_VrimPathSplitter::UnjoinSegments(object) || changed;
    return changed;
  });
}

void CDV_VrimWorkspaceUI::OnBreakAtNode()
{
  RunPathStep(*this, kBreakUndoName, 0, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    CDV_VrimNodeSelection* nodes = selection.GetNodeSelection();
    if (!nodes || !nodes->BreakAtSelectedNode())
      return false;
    ++g_nChangeCount;
    return true;
  });
}

bool CanBreakAtNode(CDV_VrimSelection* selection)
{
  const CDV_VrimNodeSelection* nodes = selection ? selection->GetNodeSelection() : nullptr;
  return nodes != nullptr && nodes->GetSelectedNodeCount() == 1;
}

// ---------------------------------------------------------------------------------------------
// Split
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnSplitPaths()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  CommitPendingEdit();
  if (!selection || selection->GetCount() == 0)
    return;
  CDV_VrimObjectCommand frame(*this, CDV_String(kSplitUndoId).GetBuffer(), kDV_CommandPageMode, kDV_CommandStructure,
                              selection);
  if (!frame.IsOpen())
    return;
  const std::vector<CDV_VrimObject*> sources = selection->GetObjects();
  std::vector<CDV_VrimObject*> results;
  for (CDV_VrimObject* source : sources)
  {
    CDV_VrimPathSplitter splitter;
    const int code = splitter.SplitObject(source);
    if (code != kVrimSplitDone)
    {
      ShowMessageBoxId(GetOwner(), kSplitTitleId, code == kVrimSplitTooShort ? kSplitTooShortId : kSplitNodesId);
      for (CDV_VrimObject* result : results)
        delete result;
      frame.Discard();
      return;
    }
    for (CDV_VrimObject* result : splitter.TakeResults())
      results.push_back(result);
  }
  selection->DeselectAll();
  for (CDV_VrimObject* source : sources)
    page->DeleteObject(source, nullptr, nullptr);
  // The placement below runs frames of its own, which reset the change counter: what changed
  // so far is read first.
  frame.ReadChanged();
  for (CDV_VrimObject* result : results)
    AddGroupToPage(result, kSplitPlacement);
  if (results.empty())
    frame.Discard();
  else
    frame.Finish();
}

// ---------------------------------------------------------------------------------------------
// Conversions
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnStrokeToPath()
{
  RunPathStep(*this, kStrokeToPathUndoId, kRenumber | kCollectGroups, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    CDV_VrimObjectUtilsStrokePath stroke;
    stroke.AddInputs(TakeSelected(selection), 0);
    stroke.StrokeInputs();
    return true;
  });
}

void CDV_VrimWorkspaceUI::OnConvertToPath()
{
  RunPathStep(*this, kConvertUndoId, 0, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    CDV_VrimObjectUtilsPath convert;
    convert.AddInputs(TakeSelected(selection), 0);
    convert.Apply(1);
    if (convert.m_vecConverted.empty())
      return false;
    // The outermost results are selected (nested results come before their container).
    const std::unordered_set<CDV_VrimObject*> made(convert.m_vecConverted.begin(), convert.m_vecConverted.end());
    for (CDV_VrimObject* object : convert.m_vecConverted)
      if (made.count(object->GetParent()) == 0)
        selection.AddObject(object, false, true);
    return true;
  });
  if (CDV_VrimPage* page = GetCurrentPage())
    OnSelectionChanged(page->GetSelection(), 1);
}

void CDV_VrimWorkspaceUI::OnBreakApart()
{
  RunPathStep(*this, kBreakApartUndoId, kRenumber | kCollectGroups, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    CDV_VrimObjectUtilsBreakApart pieces;
    pieces.AddInputs(TakeSelected(selection), 0);
    return pieces.BreakApart(1);
  });
  RefreshProperties();
}

void CDV_VrimWorkspaceUI::OnMerge()
{
  RunPathStep(*this, kMergeUndoId, kRenumber, [](CDV_VrimPage&, CDV_VrimSelection& selection) {
    // The outlines follow the page's order, back to front, however the objects were selected:
    // the shape takes the backmost one's place and look.
    selection.SortByPageOrder();
    CDV_VrimObjectUtilsMerge merge;
    merge.AddInputs(TakeSelected(selection), 0);
    CDV_VrimObject* shape = merge.Merge(1);
    if (!shape)
      return false;
    selection.AddObject(shape, false, true);
    return true;
  });
  RefreshProperties();
}

// ---------------------------------------------------------------------------------------------
// Clip paths and masks
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnMakeClipPath(int64_t argument)
{
  (void)argument;
  RunPathStep(*this, kMakeClipPathUndoId, 0,
              [](CDV_VrimPage&, CDV_VrimSelection& selection) { return MakeClip(selection, kClipPath); });
}

void CDV_VrimWorkspaceUI::OnMakeClipMask(int64_t argument)
{
  (void)argument;
  RunPathStep(*this, kMakeClipMaskUndoId, 0,
              [](CDV_VrimPage&, CDV_VrimSelection& selection) { return MakeClip(selection, kClipMask); });
}

void CDV_VrimWorkspaceUI::OnReleaseClip()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->GetCount() == 0)
    return;
  CDV_VrimObjectCommand frame(*this, CDV_String(kReleaseClipUndoId).GetBuffer(), kDV_CommandPageMode,
                              kDV_CommandStructure, selection);
  if (!frame.IsOpen())
    return;
  bool released = false;
  for (CDV_VrimObject* object : selection->GetObjects())
  {
    int mode = kClipNone;
    object->GetClip(mode);
    if (mode != kClipPath && mode != kClipMask)
      continue;
    object->SetClip(kClipNone);
    // A name the user gave stays.
    const char* name = object->m_strName.GetBuffer();
    const std::string own = name ? name : "";
    if ((mode == kClipPath && own == "<ClipPath>") || (mode == kClipMask && own == "<ClipMask>"))
      object->SetName("<Group>");
    released = true;
  }
  if (released)
    frame.Finish();
  else
    frame.Discard();
}

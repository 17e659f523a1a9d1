// Boolean operations on objects.
#include "effects/CDV_VrimObjectUtilsBoolOp.h"

#include <algorithm>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/internal/CDV_VrimObjectSimplify.h"
#include "effects/CDV_VrimObjectUtilsMerge.h"
#include "effects/CDV_VrimObjectUtilsStrokePath.h"

namespace {

const char* const kNameUnion = "<Union>";
const char* const kNameIntersection = "<Intersection>";
const char* const kNameExclude = "<Exclude>";
const char* const kNameFrontMinusBack = "<F-B>";
const char* const kNameBackMinusFront = "<B-F>";

// Appearance groups: stroke, fill, visibility and lock; the cutter forms add the names.
const int kBoolAppearance = kVrimCopyStroke | kVrimCopyFill | kVrimCopyState;
const int kBoolAppearanceNamed = kBoolAppearance | kVrimCopyNames;
const double kBoolRefitAccuracy = 0.1;

// Leaves with more than one subpath (children's counted) or with children are fused first.
bool NeedsFusing(CDV_VrimObject* object)
{
  return object->CountSubpaths(true) > 1 || object->GetChildCount() > 0;
}

// A result with fewer than 2 points in all is deleted; answers whether it is kept.
bool KeepResult(CDV_VrimObject*& result)
{
  if (result && result->GetOwnPathList().GetTotalPointCount() >= 2)
    return true;
  delete result;
  result = nullptr;
  return false;
}

void RefitInPlace(CDV_VrimObject* object)
{
  CDV_VrimObjectSimplifyRecord record;
  SimplifyObjectsInPlace(record, {object}, true, nullptr, kBoolRefitAccuracy);
}

CDV_VrimObject* NewContainer(bool group, const char* name)
{
  CDV_VrimObject* container = group ? static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroup())
                                    : static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroupFolder());
  if (name)
    container->SetName(name);
  return container;
}

// The path holders of an object as it shows (a clipped group's parts; new shapes go to `made`).
std::vector<CDV_VrimObject*> LeavesOf(CDV_VrimObject* object, int selector, TDV_VrimMadeObjects& made)
{
  std::vector<CDV_VrimObject*> leaves;
  CDV_VrimObjectUtilsBase::CollectVisiblePathObjectsOf(object, leaves, selector, made);
  return leaves;
}

}  // namespace

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::GetReferenceObject()
{
  return m_pAnchor;
}

void CDV_VrimObjectUtilsBoolOp::GetFrontAndBack(CDV_VrimObject*& front, CDV_VrimObject*& back) const
{
  CDV_VrimObject* first = m_Leaves[0];
  CDV_VrimObject* second = m_Leaves[1];
  if (second->m_nOrder > first->m_nOrder)
  {
    front = second;
    back = first;
  }
  else
  {
    front = first;
    back = second;
  }
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::UnionOfObject(CDV_VrimObject* object)
{
  if (!object)
    return nullptr;
  CDV_VrimObjectUtilsBoolOp single;
  single.AddInput(object, 0);
  std::vector<CDV_VrimObject*> leaves;
  single.CollectPathObjects(leaves, 0xFFFF);
  if (leaves.empty())
    return nullptr;
  return ClipperUnionObjects(leaves, false);
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::PaintedAreaOf(CDV_VrimObject* leaf, std::unique_ptr<CDV_VrimObject>& made)
{
  made.reset();
  int fill = 0, stroke = 0;
  double width = 0.0;
  leaf->GetFillType(fill);
  leaf->GetStrokeType(stroke);
  leaf->GetStrokeWidth(width);
  if (fill != 0 || stroke == 0 || width <= 0.0)
    return leaf;
  made.reset(CDV_VrimObjectUtilsStrokePath::StrokeOutlineOf(leaf));
  return made.get();
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::PaintedOutlineOf(CDV_VrimObject* container)
{
  if (!container || container->GetChildCount() == 0)
    return nullptr;
  TDV_VrimMadeObjects visible;
  std::vector<CDV_VrimObject*> parts = LeavesOf(container, 0xFFFF, visible);
  std::vector<std::unique_ptr<CDV_VrimObject>> lines;
  for (CDV_VrimObject*& part : parts)
  {
    std::unique_ptr<CDV_VrimObject> line;
    part = PaintedAreaOf(part, line);
    if (line)
      lines.push_back(std::move(line));
  }
  parts.erase(std::remove(parts.begin(), parts.end(), nullptr), parts.end());
  if (parts.empty())
    return nullptr;
  if (parts.size() == 1)
    return parts[0]->NewShapeCopy(false, 0xFFFF);
  return ClipperUnionObjects(parts, false);
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::CombinedCutter(CDV_VrimObject* object, CDV_VrimObject*& made)
{
  made = nullptr;
  if (!NeedsFusing(object))
    return object;
  // A container cuts by what its members paint: a frame drawn as a line by that line, not by
  // the area inside it.
  made = PaintedOutlineOf(object);
  if (!made)
    made = UnionOfObject(object);
  if (!made)
  {
    CDV_VrimObjectUtilsMerge merge;
    merge.AddInput(object, 0);
    made = merge.Merge(0);
  }
  return made ? made : object;
}

// ---------------------------------------------------------------------------------------------
// Union

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::Union(int flags, double /*accuracy*/)
{
  const int selector = (flags & kBoolOpWorkingList) ? 0xFFFE : 0xFFFF;
  std::vector<CDV_VrimObject*> leaves;
  CollectPathObjects(leaves, selector);
  if (leaves.empty())
  {
    m_bChanged = kVrimUtilsStatusNoInput;
    return nullptr;
  }
  m_pAnchor = m_Inputs.empty() ? nullptr : m_Inputs.front();
  // A clipped group of one part welds to that part as it shows, without its clip.
  const bool clipped = std::any_of(m_Inputs.begin(), m_Inputs.end(), VrimHoldsClipContainer);
  if (((flags & kBoolOpCopySingle) || clipped) && leaves.size() == 1)
  {
    CDV_VrimObject* single = leaves[0]->NewShapeCopy(false, selector);
    if (single && clipped)
    {
      single->SetName(kNameUnion);
      if (flags & kBoolOpReplace)
        ReplaceInputs(single);
    }
    return single;
  }

  // The rear-most leaf gives the appearance.
  CDV_VrimObject* source = leaves[0];
  for (CDV_VrimObject* leaf : leaves)
    if (leaf->m_nOrder < source->m_nOrder)
      source = leaf;
  m_pAnchor = m_Inputs.empty() ? nullptr : m_Inputs.front();

  // A refitted union refits what the union made; an outline drawn with curves that meets no other
  // keeps its own curves.
  std::vector<CDV_VrimSubpath*> kept;
  CDV_VrimObject* result =
      (flags & kBoolOpSimplify) ? ClipperUnionObjectsForRefit(leaves, kept) : ClipperUnionObjects(leaves, false);
  if (!result)
  {
    if (leaves.size() >= 2)
      m_bChanged = kVrimUtilsStatusFailed;
    return nullptr;
  }
  source->CopyAttributesTo(result, kBoolAppearance);
  if ((flags & kBoolOpFirstName) && m_pAnchor)
    result->SetName(m_pAnchor->m_strName.GetBuffer());
  else
    result->SetName(kNameUnion);
  if (flags & kBoolOpSimplify)
  {
    if (result->GetOwnPathList().GetSubpathCount() > 0)
      RefitInPlace(result);
    for (CDV_VrimSubpath* subpath : kept)
      result->GetOwnPathList().AddSubpath(subpath);
    result->RecomputeBoundsFromPaths();
  }
  if (flags & kBoolOpReplace)
    ReplaceInputs(result);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Two-object forms

namespace {

// Flag 0x1 of the container forms: an empty container is deleted (null), any other replaces the
// inputs.
CDV_VrimObject* PlaceContainer(CDV_VrimObjectUtilsBoolOp& op, CDV_VrimObject* container, int flags)
{
  if (!(flags & kBoolOpReplace))
    return container;
  if (container->GetChildCount() == 0)
  {
    delete container;
    return nullptr;
  }
  op.ReplaceInputs(container);
  return container;
}

}  // namespace

// How CombineLeaves combines, dresses and collects the pieces.
struct CDV_VrimObjectUtilsBoolOp::LeafForm
{
  int kind;               // Clipper's combination
  bool leafFirst;         // the leaf is Clipper's first operand (else the cutter is)
  bool cutterAppearance;  // the pieces take the cutter's appearance (else their leaf's)
  bool group;             // a group instead of a folder
  const char* name;       // the container's name
};

bool CDV_VrimObjectUtilsBoolOp::GetTwoObjects(CDV_VrimObject*& front, CDV_VrimObject*& back)
{
  if (m_Leaves.size() == 2)
  {
    GetFrontAndBack(front, back);
    return true;
  }
  // Two objects offered of which a folder gave several: each offered object stands as one (a
  // folder in front cuts by its painted outline, the leaves of a folder behind are cut each).
  if (m_Inputs.size() != 2 || m_Inputs[0] == m_Inputs[1] || m_Inputs[0]->IsAncestorOf(m_Inputs[1]) ||
      m_Inputs[1]->IsAncestorOf(m_Inputs[0]))
  {
    m_bChanged = kVrimUtilsStatusWrongCount;
    return false;
  }
  const bool secondInFront = m_Inputs[1]->m_nOrder > m_Inputs[0]->m_nOrder;
  front = m_Inputs[secondInFront ? 1 : 0];
  back = m_Inputs[secondInFront ? 0 : 1];
  return true;
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::CombineLeaves(CDV_VrimObject* target, CDV_VrimObject* other,
                                                         const LeafForm& form, int flags)
{
  m_pAnchor = target;
  CDV_VrimObject* made = nullptr;
  CDV_VrimObject* cutter = CombinedCutter(other, made);
  TDV_VrimMadeObjects visible;
  const std::vector<CDV_VrimObject*> leaves = LeavesOf(target, 0xFFFF, visible);
  if (leaves.empty())
  {
    delete made;
    return nullptr;
  }
  CDV_VrimObject* container = NewContainer(form.group, form.name);
  for (CDV_VrimObject* leaf : leaves)
  {
    CDV_VrimObject* piece = form.leafFirst ? ClipperCombineOutlines(leaf, cutter, form.kind, false)
                                           : ClipperCombineOutlines(cutter, leaf, form.kind, false);
    if (!KeepResult(piece))
      continue;
    if (flags & kBoolOpSimplify)
      RefitInPlace(piece);
    (form.cutterAppearance ? cutter : leaf)->CopyAttributesTo(piece, kBoolAppearance);
    container->AddChild(piece);
  }
  container = PlaceContainer(*this, container, flags);
  delete made;
  return container;
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::Intersect(int flags, double /*accuracy*/)
{
  CDV_VrimObject *front = nullptr, *back = nullptr;
  if (!GetTwoObjects(front, back))
    return nullptr;
  const LeafForm form = {kClipperCombineIntersect, false, (flags & kBoolOpFrontAppearance) != 0,
                         (flags & kBoolOpGroup) != 0, kNameIntersection};
  CDV_VrimObject* container = CombineLeaves(back, front, form, flags);

  if ((flags & kBoolOpUnwrapSingle) && container && container->GetChildCount() == 1)
  {
    CDV_VrimObject* child = container->GetChild(0);
    CDV_VrimObject* parent = container->GetParent();
    if (parent)
    {
      // The container was put into the document: the child takes its place there.
      const int64_t index = parent->IndexOfChild(container);
      child->RemoveFromParent();
      parent->InsertChild(child, index);
      DeleteDocumentObject(container);
    }
    else
    {
      child->RemoveFromParent();
      delete container;
    }
    return child;
  }
  return container;
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::Exclude(int flags, double /*accuracy*/)
{
  CDV_VrimObject *front = nullptr, *back = nullptr;
  if (!GetTwoObjects(front, back))
    return nullptr;
  m_pAnchor = front;
  auto merged = [](CDV_VrimObject* object) -> CDV_VrimObject* {
    if (!NeedsFusing(object))
      return nullptr;
    // A clipped or masked group takes part by what it shows.
    if (VrimIsClipContainer(object))
    {
      TDV_VrimMadeObjects visible;
      const std::vector<CDV_VrimObject*> parts = LeavesOf(object, 0xFFFF, visible);
      if (parts.size() == 1)
        return parts[0]->NewShapeCopy(false, 0xFFFF);
      return parts.empty() ? nullptr : ClipperUnionObjects(parts, false);
    }
    CDV_VrimObjectUtilsMerge merge;
    merge.AddInput(object, 0);
    return merge.Merge(0);
  };
  CDV_VrimObject* mergedFront = merged(front);
  CDV_VrimObject* mergedBack = merged(back);
  CDV_VrimObject* f = mergedFront ? mergedFront : front;
  CDV_VrimObject* b = mergedBack ? mergedBack : back;

  CDV_VrimObject* result = ClipperCombineOutlines(f, b, kClipperCombineExclude, false);
  if (KeepResult(result))
  {
    if (flags & kBoolOpSimplify)
      RefitInPlace(result);
    f->CopyAttributesTo(result, kBoolAppearance);
    result->SetName(kNameExclude);
    if (flags & kBoolOpReplace)
      ReplaceInputs(result);
  }
  delete mergedFront;
  delete mergedBack;
  return result;
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::SubtractBackFromFront(int flags, double /*accuracy*/)
{
  CDV_VrimObject *front = nullptr, *back = nullptr;
  if (!GetTwoObjects(front, back))
    return nullptr;
  const LeafForm form = {kClipperCombineFrontMinusBack, true, false, false, kNameFrontMinusBack};
  return CombineLeaves(front, back, form, flags);
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::SubtractFrontFromBack(int flags, double /*accuracy*/)
{
  CDV_VrimObject *front = nullptr, *back = nullptr;
  if (!GetTwoObjects(front, back))
    return nullptr;
  const LeafForm form = {(flags & kBoolOpCutLines) ? kClipperCombineCutLines : kClipperCombineBackMinusFront, false,
                         false, (flags & kBoolOpGroup) != 0, kNameBackMinusFront};
  return CombineLeaves(back, front, form, flags);
}

// ---------------------------------------------------------------------------------------------
// The cutter applied to each of several objects

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::CutWithFront(int flags, double /*accuracy*/)
{
  return EachWithFront(flags, true);
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::IntersectEachWithFront(int flags)
{
  return EachWithFront(flags, false);
}

CDV_VrimObject* CDV_VrimObjectUtilsBoolOp::EachWithFront(int flags, bool cut)
{
  if (m_Leaves.size() < 2)
  {
    m_bChanged = kVrimUtilsStatusWrongCount;
    return nullptr;
  }
  CDV_VrimObject *front = nullptr, *back = nullptr;
  GetFrontAndBack(front, back);
  CDV_VrimObject* made = nullptr;
  CDV_VrimObject* cutter = CombinedCutter(front, made);
  CDV_VrimObject* collecting = (flags & kBoolOpReplace) ? nullptr : NewContainer(false, nullptr);

  ClipperShapeParams params;
  params.simplifyResult = cut ? 0 : ((flags & kBoolOpSimplify) ? 1 : 0);
  params.keepFirstPolygons = 1;
  const int kind = !cut ? kClipperCombineIntersect
                        : ((flags & kBoolOpCutLines) ? kClipperCombineCutLines : kClipperCombineBackMinusFront);

  // The targets: every accepted object but the cutter, in accepted order. (Callers put the
  // cutter first; a cutter accepted second must not cut itself away.)
  const std::vector<CDV_VrimObject*> targets = m_Leaves;
  for (size_t t = 0; t < targets.size(); ++t)
  {
    CDV_VrimObject* target = targets[t];
    // An object offered twice is cut once (the first pass may have deleted it).
    if (target == front || std::find(targets.begin(), targets.begin() + t, target) != targets.begin() + t)
      continue;
    m_pAnchor = target;
    TDV_VrimMadeObjects visible;
    const std::vector<CDV_VrimObject*> leaves = LeavesOf(target, 0xFFFF, visible);
    if (leaves.empty())
      continue;
    CDV_VrimObject* folder = nullptr;
    if (leaves.size() >= 2)
      folder = NewContainer(false, target->m_strName.GetBuffer());
    CDV_VrimObject* last = nullptr;
    for (CDV_VrimObject* leaf : leaves)
    {
      CDV_VrimObject* piece = ClipperCombineOutlines(cutter, leaf, kind, params);
      if (!piece)
        continue;
      if (piece->GetOwnPathList().GetSubpathCount() == 0)
      {
        delete piece;
        continue;
      }
      leaf->CopyAttributesTo(piece, kBoolAppearanceNamed);
      if (folder)
        folder->AddChild(piece);
      last = piece;
    }
    if (cut && (flags & kBoolOpSimplify))
    {
      if (folder)
        RefitInPlace(folder);
      else if (last)
        RefitInPlace(last);
    }
    CDV_VrimObject* replacement = nullptr;
    if (folder)
    {
      if (folder->GetChildCount() > 0)
        replacement = folder;
      else
        delete folder;
    }
    else
    {
      replacement = last;
    }
    if (flags & kBoolOpReplace)
    {
      if (replacement)
      {
        if (!ReplaceObject(target, replacement))
          delete replacement;
      }
      else if (target->GetParent())
      {
        DeleteDocumentObject(target);
      }
    }
    else if (replacement)
    {
      collecting->AddChild(replacement);
    }
  }
  delete made;
  return collecting;
}

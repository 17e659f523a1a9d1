// The object-utility frame: collecting inputs, shared traversals, putting results in place.
#include "effects/CDV_VrimObjectUtilsBase.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

void RemoveAdjacentDuplicates(std::vector<CDV_VrimObject*>& objects)
{
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
}

// Childless descendants of an object, depth first; the flags test only the childless ones.
void AppendChildlessDescendants(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out, int flags)
{
  if (!object)
    return;
  if (object->GetChildCount() > 0)
  {
    for (CDV_VrimObject* child : object->m_vecChildren)
      AppendChildlessDescendants(child, out, flags);
    return;
  }
  if ((flags & kVrimUtilsUnlockedOnly) && object->IsLocked())
    return;
  if ((flags & kVrimUtilsVisibleOnly) && !object->IsVisible())
    return;
  out.push_back(object);
}

}  // namespace

CDV_VrimObjectUtilsBase::CDV_VrimObjectUtilsBase() = default;

CDV_VrimObjectUtilsBase::~CDV_VrimObjectUtilsBase() = default;

void CDV_VrimObjectUtilsBase::Reset()
{
  m_Inputs.clear();
  m_Leaves.clear();
  m_bChanged = 1;
}

void CDV_VrimObjectUtilsBase::AddPageObjects(CDV_VrimPage* page, int flags)
{
  if (!page || !page->GetRoot())
    return;
  // A copy: accepting never changes the tree, but the caller's next steps may.
  const std::vector<CDV_VrimObject*> objects = page->GetRoot()->m_vecChildren;
  AddInputs(objects, flags);
}

void CDV_VrimObjectUtilsBase::AddInputs(const std::vector<CDV_VrimObject*>& objects, int flags)
{
  for (CDV_VrimObject* object : objects)
    AddInput(object, flags);
}

int64_t CDV_VrimObjectUtilsBase::AddInput(CDV_VrimObject* object, int flags)
{
  const int64_t count = AcceptInput(object, flags);
  if (count > 0)
  {
    m_bChanged = 1;
    m_Inputs.push_back(object);
  }
  return count;
}

void CDV_VrimObjectUtilsBase::CollectLeafObjects(std::vector<CDV_VrimObject*>& out, int flags)
{
  for (CDV_VrimObject* leaf : m_Leaves)
    AppendChildlessDescendants(leaf, out, flags);
  RemoveAdjacentDuplicates(out);
}

namespace {

// Childless descendants as AppendChildlessDescendants finds them, a clipped group as one.
void AppendLeafUnits(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out, int flags)
{
  if (object && VrimIsClipContainer(object))
  {
    out.push_back(object);
    return;
  }
  if (object && object->GetChildCount() > 0)
  {
    for (CDV_VrimObject* child : object->m_vecChildren)
      AppendLeafUnits(child, out, flags);
    return;
  }
  AppendChildlessDescendants(object, out, flags);
}

}  // namespace

void CDV_VrimObjectUtilsBase::CollectVisibleLeafObjects(std::vector<CDV_VrimObject*>& out, int flags)
{
  std::vector<CDV_VrimObject*> units;
  for (CDV_VrimObject* leaf : m_Leaves)
    AppendLeafUnits(leaf, units, flags);
  VrimExpandClipContainers(
      units, [flags](CDV_VrimObject* o, std::vector<CDV_VrimObject*>& found) { AppendLeafUnits(o, found, flags); },
      m_VisibleParts);
  out.insert(out.end(), units.begin(), units.end());
  RemoveAdjacentDuplicates(out);
}

void CDV_VrimObjectUtilsBase::CollectShownLeafParts(std::vector<SDV_VrimVisiblePart>& out, int flags)
{
  std::vector<CDV_VrimObject*> units;
  for (CDV_VrimObject* leaf : m_Leaves)
    AppendLeafUnits(leaf, units, flags);
  RemoveAdjacentDuplicates(units);
  const auto collect = [flags](CDV_VrimObject* o, std::vector<CDV_VrimObject*>& found) {
    AppendLeafUnits(o, found, flags);
  };
  for (CDV_VrimObject* unit : units)
  {
    if (VrimIsClipContainer(unit))
      VrimCollectVisibleParts(unit, collect, out);
    else
      out.push_back({unit, nullptr});
  }
}

void CDV_VrimObjectUtilsBase::BakeTopLevelTransforms(const std::vector<CDV_VrimObject*>& objects)
{
  std::vector<CDV_VrimObject*> topLevel;
  CollectTopLevelObjects(objects, topLevel);
  double I[9];
  SetIdentityMatrix(I);
  for (CDV_VrimObject* object : topLevel)
    object->ApplyMatrix(I, 2);
}

size_t CDV_VrimObjectUtilsBase::CollectTopLevelObjects(const std::vector<CDV_VrimObject*>& objects,
                                                       std::vector<CDV_VrimObject*>& out)
{
  out.clear();
  for (CDV_VrimObject* object : objects)
  {
    if (!object)
      continue;
    CDV_VrimObject* top = object->GetTopLevelAncestor();
    out.push_back(top ? top : object);
  }
  RemoveAdjacentDuplicates(out);
  return out.size();
}

bool CDV_VrimObjectUtilsBase::RemoveEmptyObjects(CDV_VrimObject* object)
{
  if (!object)
    return false;
  const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
  for (CDV_VrimObject* child : children)
    RemoveEmptyObjects(child);
  CDV_VrimObject* parent = object->GetParent();
  if (parent && IsEmptyRect(object->GetBoundsInternal()))
    return parent->RemoveChild(object, true, nullptr);
  return false;
}

bool CDV_VrimObjectUtilsBase::RemoveEmptyTexts(CDV_VrimObject* object)
{
  if (!object)
    return false;
  if (object->IsText())
  {
    CDV_VrimObject* parent = object->GetParent();
    if (parent && (object->CountSubpaths(true) == 0 || IsEmptyRect(object->GetBoundsInternal())))
      parent->RemoveChild(object, true, nullptr);
    return true;
  }
  const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
  for (CDV_VrimObject* child : children)
    RemoveEmptyTexts(child);
  return false;
}

CDV_VrimObject* CDV_VrimObjectUtilsBase::GetReferenceObject()
{
  return m_Inputs.empty() ? nullptr : m_Inputs.front();
}

void CDV_VrimObjectUtilsBase::CollectPathObjects(std::vector<CDV_VrimObject*>& out, int pathFlags)
{
  for (CDV_VrimObject* input : m_Inputs)
    CollectVisiblePathObjectsOf(input, out, pathFlags, m_VisibleParts);
}

namespace {

// The path holders of an object, children before their parent, a clipped group as one.
void CollectPathUnits(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out, int pathFlags)
{
  if (!object)
    return;
  if (VrimIsClipContainer(object))
  {
    out.push_back(object);
    return;
  }
  for (CDV_VrimObject* child : object->m_vecChildren)
    CollectPathUnits(child, out, pathFlags);
  const CDV_VrimPathList* list = object->GetPathList(pathFlags);
  if (list && list->GetSubpathCount() > 0)
    out.push_back(object);
}

}  // namespace

void CDV_VrimObjectUtilsBase::CollectVisiblePathObjectsOf(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out,
                                                          int pathFlags, TDV_VrimMadeObjects& made)
{
  std::vector<CDV_VrimObject*> units;
  CollectPathUnits(object, units, pathFlags);
  VrimExpandClipContainers(
      units,
      [pathFlags](CDV_VrimObject* o, std::vector<CDV_VrimObject*>& found) { CollectPathUnits(o, found, pathFlags); },
      made);
  out.insert(out.end(), units.begin(), units.end());
}

void CDV_VrimObjectUtilsBase::CollectPathObjectsOf(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out,
                                                   int pathFlags)
{
  if (!object)
    return;
  for (CDV_VrimObject* child : object->m_vecChildren)
    CollectPathObjectsOf(child, out, pathFlags);
  const CDV_VrimPathList* list = object->GetPathList(pathFlags);
  if (list && list->GetSubpathCount() > 0)
    out.push_back(object);
}

int64_t CDV_VrimObjectUtilsBase::AcceptInput(CDV_VrimObject* object, int flags)
{
  if (!object)
    return 0;
  if ((flags & kVrimUtilsUnlockedOnly) && object->IsLocked())
    return 0;
  if ((flags & kVrimUtilsVisibleOnly) && !object->IsVisible())
    return 0;
  if (object->IsFolderKind())
  {
    int64_t count = 0;
    for (CDV_VrimObject* child : object->m_vecChildren)
      count += AcceptInput(child, flags);
    return count;
  }
  m_Leaves.push_back(object);
  return 1;
}

bool CDV_VrimObjectUtilsBase::ReplaceObject(CDV_VrimObject* oldObject, CDV_VrimObject* newObject)
{
  if (!oldObject || !newObject || oldObject == newObject)
    return false;
  CDV_VrimObject* parent = oldObject->GetParent();
  if (!parent)
    return false;
  const int64_t index = parent->IndexOfChild(oldObject);
  if (index < 0 || !parent->InsertChild(newObject, index))
    return false;
  DeleteDocumentObject(oldObject);
  return true;
}

bool CDV_VrimObjectUtilsBase::ReplaceInputs(CDV_VrimObject* result)
{
  if (!result)
    return false;
  CDV_VrimObject* anchor = FindInputAncestor(GetReferenceObject());
  CDV_VrimObject* parent = anchor ? anchor->GetParent() : nullptr;
  if (!parent)
    return false;
  const int64_t index = parent->IndexOfChild(anchor);
  if (index < 0 || !parent->InsertChild(result, index))
    return false;
  // The result and the inputs that hold it stay, and so do inputs without a parent. Of the
  // others, an object offered twice is deleted once and an input inside another input dies with
  // it; the rest go together, parent by parent, so that a parent gathers its bounds from the
  // remaining children once rather than after every removal.
  std::unordered_set<const CDV_VrimObject*> holders;
  for (const CDV_VrimObject* o = result; o; o = o->GetParent())
    holders.insert(o);
  std::unordered_set<const CDV_VrimObject*> doomed;
  for (CDV_VrimObject* input : m_Inputs)
    if (input && input->GetParent() && !holders.count(input))
      doomed.insert(input);
  std::vector<CDV_VrimObject*> deleting;
  std::unordered_set<const CDV_VrimObject*> listed;
  for (CDV_VrimObject*& input : m_Inputs)
  {
    if (!input || !doomed.count(input))
      continue;
    bool inside = false;
    for (const CDV_VrimObject* o = input->GetParent(); o && !inside; o = o->GetParent())
      inside = doomed.count(o) > 0;
    if (!inside && listed.insert(input).second)
      deleting.push_back(input);
    input = nullptr;
  }
  DeleteDocumentObjects(deleting);
  return true;
}

void CDV_VrimObjectUtilsBase::DeleteTemporaries()
{
  std::vector<CDV_VrimObject*> temporaries;
  temporaries.swap(m_Temporaries);
  for (size_t i = 0; i < temporaries.size(); ++i)
  {
    CDV_VrimObject* object = temporaries[i];
    if (!object)
      continue;
    for (size_t j = i + 1; j < temporaries.size(); ++j)
      if (temporaries[j] == object || (temporaries[j] && object->IsAncestorOf(temporaries[j])))
        temporaries[j] = nullptr;
    DeleteDocumentObject(object);
  }
}

CDV_VrimObject* CDV_VrimObjectUtilsBase::FindInputAncestor(CDV_VrimObject* object)
{
  for (CDV_VrimObject* o = object; o; o = o->GetParent())
    if (std::find(m_Inputs.begin(), m_Inputs.end(), o) != m_Inputs.end())
      return o;
  return nullptr;
}

bool CDV_VrimObjectUtilsBase::GetUnionBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& rect)
{
  if (objects.empty())
    return false;
  CDV_Box2d box = objects.front()->GetBounds();
  for (size_t i = 1; i < objects.size(); ++i)
  {
    const CDV_Box2d& b = objects[i]->GetBounds();
    box.minX = std::min(box.minX, b.minX);
    box.minY = std::min(box.minY, b.minY);
    box.maxX = std::max(box.maxX, b.maxX);
    box.maxY = std::max(box.maxY, b.maxY);
  }
  rect = box;
  return true;
}

namespace {

// A selection that still listed the object would point at freed memory.
void Deselect(CDV_VrimObject* object)
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (object->m_pPage && hooks.deselectObject)
    if (CDV_VrimSelection* selection = object->m_pPage->GetSelection())
      hooks.deselectObject(selection, object);
}

}  // namespace

void CDV_VrimObjectUtilsBase::DeleteDocumentObject(CDV_VrimObject* object)
{
  if (!object)
    return;
  Deselect(object);
  object->RemoveFromParent();
  delete object;
}

void CDV_VrimObjectUtilsBase::DeleteDocumentObjects(const std::vector<CDV_VrimObject*>& objects)
{
  // Grouped by parent: removing the children one at a time would gather the parent's
  // rectangles from all its other children every time.
  std::vector<CDV_VrimObject*> parents;
  std::unordered_map<CDV_VrimObject*, std::vector<CDV_VrimObject*>> children;
  for (CDV_VrimObject* object : objects)
  {
    if (!object)
      continue;
    Deselect(object);
    CDV_VrimObject* parent = object->GetParent();
    if (!parent)
    {
      delete object;
      continue;
    }
    std::vector<CDV_VrimObject*>& list = children[parent];
    if (list.empty())
      parents.push_back(parent);
    list.push_back(object);
  }
  for (CDV_VrimObject* parent : parents)
  {
    std::vector<CDV_VrimObject*>& list = children[parent];
    // An object its parent does not list goes the single way.
    const std::unordered_set<CDV_VrimObject*> listed(parent->m_vecChildren.begin(), parent->m_vecChildren.end());
    auto unlisted =
        std::stable_partition(list.begin(), list.end(), [&](CDV_VrimObject* o) { return listed.count(o) > 0; });
    for (auto it = unlisted; it != list.end(); ++it)
    {
      (*it)->RemoveFromParent();
      delete *it;
    }
    list.erase(unlisted, list.end());
    parent->DeleteChildren(list);
  }
}

// The page selection: membership and the selected flags, walks over the listed objects, the node
// selection, selecting by appearance, tidying empty texts and the hooks through which pages use
// the selection.
#include "document/selection/CDV_VrimSelection.h"

#include <algorithm>
#include <unordered_set>

#include "document/CDV_VrimDocumentHooks.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPen.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace vrim_selection {

// Two gradients are equal when kind, base points, base radii and stops all match exactly. No
// tolerance is applied, so a stop moved by the smallest amount makes them differ, and the same
// stops in another order differ too.
bool GradientsEqual(const CDV_VrimGradient& a, const CDV_VrimGradient& b)
{
  // The stop counts must agree before the loop below, which uses the index of a's stops to read
  // b's.
  if (a.m_nKind != b.m_nKind || a.m_vStops.size() != b.m_vStops.size())
    return false;
  for (int i = 0; i < 2; ++i)
    if (a.m_ptBase[i] != b.m_ptBase[i] || a.m_ptBaseRadius[i] != b.m_ptBaseRadius[i])
      return false;
  for (size_t i = 0; i < a.m_vStops.size(); ++i)
  {
    const CDV_VrimGradientStop* s = a.m_vStops[i];
    const CDV_VrimGradientStop* t = b.m_vStops[i];
    if (!(s->m_fOffset == t->m_fOffset) || s->m_color != t->m_color || !(s->m_fOpacity == t->m_fOpacity))
      return false;
  }
  return true;
}

// Writes the value on the object itself and on its whole subtree, to any depth, overwriting what
// each one held.
void SetMoveFlagRecursive(CDV_VrimObject* object, int value)
{
  object->SetRare(&CDV_VrimObjectRareFields::m_nPendingFillUpdate, value);
  for (CDV_VrimObject* child : object->m_vecChildren)
    SetMoveFlagRecursive(child, value);
}

// The second argument has no effect here. To choose what the rebuild does, the flags must be set
// beforehand, for instance through SetObjectsFlag.
void RebuildEffectsOf(CDV_VrimObject* object, int /*value*/)
{
  // What the rebuild does comes from the objects' move-refresh flags.
  object->RebuildFills();
}

void ApplyIdentityTransform(CDV_VrimObject* object, int flags)
{
  // Only bit 2 decides the path: flags 2 or 3 commit the transform, 0 or 1 re-apply it. The full
  // value is passed on either way.
  if (flags & 2)
    object->CommitTransform(flags);
  else
    object->ReapplyTransform(flags);
}

}  // namespace vrim_selection

using namespace vrim_selection;

namespace {

// The distinct top-level objects of a list: each object's ancestor directly under the root, or
// the object itself when it is top level; each once, in the order first met.
std::vector<CDV_VrimObject*> DistinctTopLevel(const std::vector<CDV_VrimObject*>& objects)
{
  std::vector<CDV_VrimObject*> tops;
  // The set answers whether a top was met, the vector keeps the order. For a list A1, B, A2, where
  // A1 and A2 lie in group A and B is top level, the result is A, B, so A is not transformed
  // twice.
  std::unordered_set<CDV_VrimObject*> seen;
  for (CDV_VrimObject* o : objects)
  {
    CDV_VrimObject* top = o->GetTopLevelAncestor();
    if (!top)
      top = o;
    if (seen.insert(top).second)
      tops.push_back(top);
  }
  return tops;
}

}  // namespace

// =============================================================================================
// Construction

CDV_VrimSelection::CDV_VrimSelection(CDV_VrimPage* page)
    : m_pNodeSelection(new CDV_VrimNodeSelection()), m_bPageless(page ? 0 : 1), m_pPage(page)
{
}

CDV_VrimSelection::~CDV_VrimSelection()
{
  // Both the scan and the node selection are raw owned pointers and are released by hand. Copying
  // is deleted in the class, so no second selection can free them again.
  DropScan();
  delete m_pNodeSelection;
}

// =============================================================================================
// Membership

void CDV_VrimSelection::AddObject(CDV_VrimObject* object, bool toggle, bool force)
{
  // The lock and visibility tests come before the toggle, so toggling a locked object, or a hidden
  // one without force, does not deselect it either.
  if (!object || object->IsLocked())
    return;
  if (!force && !object->IsVisible())
    return;
  // The flag is also set on an object selected through a listed group. Toggling such a member goes
  // to DeselectObject, which splits the group and leaves its other selected members listed.
  if (toggle && object->IsSelected())
  {
    DeselectObject(object);
    return;
  }
  // Refuses descendants of a listed object as well, since they carry the flag without being
  // listed. A page-less selection skips this test because the flags then describe the page's
  // selection, not this list.
  if (!m_bPageless && object->IsSelected())
    return;
  // Still needed after the flag test: a page-less selection has no other guard against duplicates,
  // and AddToList can list an object without setting its flag.
  if (Contains(object))
    return;
  m_vecObjects.push_back(object);
  if (!m_bPageless)
    object->SetSelected(true, true);
  // Descendants listed earlier are now covered by the object. Only their list entries go; in a
  // page-bound selection their flags stay set, as part of the marked subtree.
  RemoveDescendants(object);
  if (m_vecObjects.size() >= 2)
    m_nRotateOriginMode = 5;
}

namespace {

// RemoveDescendants with the table of the listed objects: only a listed descendant costs a pass
// over the list.
void RemoveListedDescendants(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& list,
                             std::unordered_set<const CDV_VrimObject*>& listed)
{
  for (CDV_VrimObject* child : object->m_vecChildren)
  {
    RemoveListedDescendants(child, list, listed);
    // Erasing from the table tells whether the child was listed and keeps table and list in step.
    // The pass over the list is thus paid for only when there is something to remove.
    if (listed.erase(child))
      list.erase(std::remove(list.begin(), list.end(), child), list.end());
  }
}

}  // namespace

void CDV_VrimSelection::AddObjects(const std::vector<CDV_VrimObject*>& objects, bool force)
{
  // The table must mirror the list throughout the loop: each append inserts into it and each
  // removed descendant is erased from it.
  std::unordered_set<const CDV_VrimObject*> listed(m_vecObjects.begin(), m_vecObjects.end());
  for (CDV_VrimObject* object : objects)
  {
    if (!object || object->IsLocked())
      continue;
    if (!force && !object->IsVisible())
      continue;
    if (!m_bPageless && object->IsSelected())
      continue;
    // One insert both tests for a duplicate and registers the object. It follows the refusals
    // above, so that a refused object never enters the table without being in the list.
    if (!listed.insert(object).second)
      continue;
    m_vecObjects.push_back(object);
    if (!m_bPageless)
      object->SetSelected(true, true);
    RemoveListedDescendants(object, m_vecObjects, listed);
    if (m_vecObjects.size() >= 2)
      m_nRotateOriginMode = 5;
  }
}

void CDV_VrimSelection::RemoveDescendants(CDV_VrimObject* object)
{
  // Works from the deepest level up and touches the list only, never the selected flags. The
  // object itself stays listed.
  for (CDV_VrimObject* child : object->m_vecChildren)
  {
    RemoveDescendants(child);
    m_vecObjects.erase(std::remove(m_vecObjects.begin(), m_vecObjects.end(), child), m_vecObjects.end());
  }
}

// Takes out one entry at most and does nothing when the object is not listed, which DeselectObject
// relies on for ancestors that were selected only through their own parent.
void CDV_VrimSelection::RemoveFirst(const CDV_VrimObject* object)
{
  auto it = std::find(m_vecObjects.begin(), m_vecObjects.end(), object);
  if (it != m_vecObjects.end())
    m_vecObjects.erase(it);
}

// Example: group G holds A, B and group H, H holds C and D, and only G is listed. Deselecting C
// clears C, then H, and lists D; then it clears G, unlists it and lists A and B. H is passed over
// there because its flag is already clear. The list ends as D, A, B.
bool CDV_VrimSelection::DeselectObject(CDV_VrimObject* object)
{
  if (!object || !object->IsSelected())
    return false;
  object->SetSelected(false, true);
  // A listed ancestor leaves the list; its members that stay selected are listed one by one,
  // at every level between the object and that ancestor.
  for (CDV_VrimObject* a = object->GetParent(); a; a = a->GetParent())
  {
    // An unselected ancestor does not end the climb; the walk goes on to the top of the tree.
    if (!a->IsSelected())
      continue;
    // The second argument is false so that only the ancestor's own flag is cleared. Clearing its
    // subtree would also deselect the siblings that the loop below has to list.
    a->SetSelected(false, false);
    RemoveFirst(a);
    for (CDV_VrimObject* child : a->m_vecChildren)
      if (child->IsSelected())
        m_vecObjects.push_back(child);
  }
  RemoveFirst(object);
  return true;
}

void CDV_VrimSelection::DeselectAll()
{
  // The flags have to be cleared while the list still exists, since it is the only record here of
  // which objects were marked. A page-less selection leaves the flags as they are.
  m_pNodeSelection->Clear();
  if (!m_bPageless)
    for (CDV_VrimObject* o : m_vecObjects)
      o->SetSelected(false, true);
  m_vecObjects.clear();
}

void CDV_VrimSelection::AddToList(CDV_VrimObject* object, bool clearFirst)
{
  // This test precedes the clearing: with an object that is already listed, clearFirst has no
  // effect and the other entries stay.
  if (!object || Contains(object))
    return;
  if (clearFirst)
    DeselectAll();
  m_vecObjects.push_back(object);
}

bool CDV_VrimSelection::Contains(const CDV_VrimObject* object) const
{
  return std::find(m_vecObjects.begin(), m_vecObjects.end(), object) != m_vecObjects.end();
}

bool CDV_VrimSelection::ContainsOrEncloses(const CDV_VrimObject* object) const
{
  for (CDV_VrimObject* o : m_vecObjects)
    if (o == object || o->IsAncestorOf(object))
      return true;
  return false;
}

CDV_VrimObject* CDV_VrimSelection::GetObject(int64_t index) const
{
  // The index is signed, so -1 is caught here before the cast would turn it into a huge position.
  // With three objects listed, 0 to 2 are valid and 3 gives null.
  if (index < 0 || index >= GetCount())
    return nullptr;
  return m_vecObjects[static_cast<size_t>(index)];
}

void CDV_VrimSelection::SortByOrderNumber()
{
  // The sort is not stable: objects with equal order numbers may end up in either order. Callers
  // that need current numbers have to renumber the page first.
  std::sort(m_vecObjects.begin(), m_vecObjects.end(),
            [](const CDV_VrimObject* a, const CDV_VrimObject* b) { return a->m_nOrder < b->m_nOrder; });
}

CDV_VrimObject* CDV_VrimSelection::GetFirstInPageOrder() const
{
  if (m_vecObjects.empty())
    return nullptr;
  CDV_VrimObject* first = m_vecObjects[0];
  // The strict comparison keeps the earlier listed object when two order numbers are equal.
  for (CDV_VrimObject* o : m_vecObjects)
    if (o->m_nOrder < first->m_nOrder)
      first = o;
  CDV_VrimObject* parent = first->GetParent();
  // Only a direct parent that is a group leads to the top-level ancestor. An object lying directly
  // under the root, or in a container that is not a group, is returned itself.
  if (parent && parent->m_nKind != kVrimKindRoot && parent->IsGroup())
  {
    CDV_VrimObject* top = first->GetTopLevelAncestor();
    return top ? top : first;
  }
  return first;
}

// =============================================================================================
// The distinct top-level objects

void CDV_VrimSelection::ApplyTopLevelTransforms(int flags)
{
  // The list of tops is complete before the first transform is applied, and a group with several
  // listed members is handled once.
  for (CDV_VrimObject* top : DistinctTopLevel(m_vecObjects))
    ApplyIdentityTransform(top, flags);
}

void CDV_VrimSelection::PushTopLevelTransforms()
{
  for (CDV_VrimObject* top : DistinctTopLevel(m_vecObjects))
    top->FlattenTransform();
}

void CDV_VrimSelection::SetObjectsFlag(int value)
{
  for (CDV_VrimObject* o : m_vecObjects)
    SetMoveFlagRecursive(o, value);
}

// =============================================================================================
// Node selection of the listed objects

namespace {

void CollectMarkedOfSubpath(CDV_VrimNodeSelection* nodes, CDV_VrimObject* object, CDV_VrimSubpath* subpath)
{
  const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
  // A closed subpath of four points is checked at indices 1 to 3. A closed one with a single point
  // is still checked at index 0, so that its point is not lost.
  const size_t start = (subpath->m_bClosed && points.size() >= 2) ? 1 : 0;
  for (size_t i = start; i < points.size(); ++i)
    if (points[i]->m_bSelected)
      nodes->AddNode(object, points[i], subpath, kVrimNodeAnchorsOnly);
}

}  // namespace

void CDV_VrimSelection::CollectMarkedNodes()
{
  for (CDV_VrimObject* o : m_vecObjects)
  {
    // An object that gives no path list is skipped; its children are not searched in its place.
    CDV_VrimPathList* list = o->GetPathList(4);
    if (!list)
      continue;
    for (CDV_VrimSubpath* s : list->m_vecSubpaths)
      CollectMarkedOfSubpath(m_pNodeSelection, o, s);
  }
}

void CDV_VrimSelection::CollectMarkedNodesOfSubpaths(
    const std::vector<std::pair<CDV_VrimObject*, CDV_VrimSubpath*>>& subpaths)
{
  for (const auto& pair : subpaths)
    if (pair.first && pair.second)
      CollectMarkedOfSubpath(m_pNodeSelection, pair.first, pair.second);
}

void CDV_VrimSelection::SelectNodesInRect(bool clearFirst, double x, double y, double width, double height)
{
  if (clearFirst)
    m_pNodeSelection->Clear();
  // Turns a rectangle dragged backwards into one with positive extent over the same area: x 100
  // with width -30 becomes x 70 with width 30.
  if (width < 0.0)
  {
    x += width;
    width = -width;
  }
  if (height < 0.0)
  {
    y += height;
    height = -height;
  }
  // The objects take the rectangle in inches.
  const double k = g_dUnitsPerInch;
  for (CDV_VrimObject* o : m_vecObjects)
  {
    std::vector<CDV_VrimPathPoint*> points;
    // All four values are divided, so the sizes scale along with the corner. At 96 units to an
    // inch, x 192 with width 48 is passed as 2 and 0.5.
    o->CollectPointsInRect(points, x / k, y / k, width / k, height / k);
    for (CDV_VrimPathPoint* p : points)
      m_pNodeSelection->AddNode(o, p, p->m_pSubpath, kVrimNodeAnchorsOnly);
  }
}

// =============================================================================================
// Selecting by appearance

namespace {

// Container-aware walk: a matching container is added whole; a container that does not match is
// walked into; any other object is added when it matches.
template <class Match>
void WalkWholeContainers(CDV_VrimSelection* selection, CDV_VrimObject* object, bool within, Match match)
{
  // A matching container ends the walk there even when AddObject refuses it for being locked or
  // hidden; its children are then not tried. One that does not match is walked into whether or not
  // it is locked or hidden.
  const bool matches = match(object) && (!within || object->IsSelected());
  if (object->IsContainerKind())
  {
    if (matches)
    {
      selection->AddObject(object, false, false);
      return;
    }
    for (CDV_VrimObject* child : object->m_vecChildren)
      WalkWholeContainers(selection, child, within, match);
    return;
  }
  if (matches)
    selection->AddObject(object, false, false);
}

// Leaf-only walk: containers are never added and always walked into.
template <class Match>
void WalkLeaves(CDV_VrimSelection* selection, CDV_VrimObject* object, bool within, Match match)
{
  if (object->IsContainerKind())
  {
    for (CDV_VrimObject* child : object->m_vecChildren)
      WalkLeaves(selection, child, within, match);
    return;
  }
  if (match(object) && (!within || object->IsSelected()))
    selection->AddObject(object, false, false);
}

// A status other than 0, such as 2 from a group whose members disagree, never matches. The colour
// and no-fill walks therefore look inside a mixed group instead of adding it whole.
bool HasFillType(CDV_VrimObject* o, int type)
{
  int t = -1;
  return o->GetFillType(t) == 0 && t == type;
}

bool HasStrokeType(CDV_VrimObject* o, int type)
{
  int t = -1;
  return o->GetStrokeType(t) == 0 && t == type;
}

}  // namespace

// Clears the selection held by the page, which need not be this object; this one is cleared only
// when the page has none. A page-less selection keeps its list, so successive searches add to it.
void CDV_VrimSelection::ClearOwnPageSelection()
{
  if (!m_pPage)
    return;
  CDV_VrimSelection* own = m_pPage->GetSelection();
  (own ? own : this)->DeselectAll();
}

// The clearing comes before the page is tested, so a call with a null page still leaves the page's
// own selection empty. The other searches follow the same order.
void CDV_VrimSelection::SelectSameFillColor(const CDV_Color& color, CDV_VrimPage* page, bool withinSelection)
{
  ClearOwnPageSelection();
  if (!page || !page->GetRoot())
    return;
  auto match = [&](CDV_VrimObject* o) {
    CDV_Color c;
    // The type is checked first, so a colour is compared only for objects whose fill type is 1,
    // and only when the getter reports one common value.
    return HasFillType(o, 1) && o->GetFillColor(c) == 0 && c == color;
  };
  for (CDV_VrimObject* top : page->GetRoot()->m_vecChildren)
    WalkWholeContainers(this, top, withinSelection, match);
}

void CDV_VrimSelection::SelectNoFill(CDV_VrimPage* page, bool withinSelection)
{
  ClearOwnPageSelection();
  if (!page || !page->GetRoot())
    return;
  auto match = [](CDV_VrimObject* o) { return HasFillType(o, 0); };
  for (CDV_VrimObject* top : page->GetRoot()->m_vecChildren)
    WalkWholeContainers(this, top, withinSelection, match);
}

void CDV_VrimSelection::SelectNoStroke(CDV_VrimPage* page, bool withinSelection)
{
  ClearOwnPageSelection();
  if (!page || !page->GetRoot())
    return;
  auto match = [](CDV_VrimObject* o) { return HasStrokeType(o, 0); };
  for (CDV_VrimObject* top : page->GetRoot()->m_vecChildren)
    WalkWholeContainers(this, top, withinSelection, match);
}

void CDV_VrimSelection::SelectSameStrokeColor(const CDV_Color& color, CDV_VrimPage* page, bool withinSelection)
{
  ClearOwnPageSelection();
  if (!page || !page->GetRoot())
    return;
  auto match = [&](CDV_VrimObject* o) {
    CDV_Color c;
    return HasStrokeType(o, 1) && o->GetStrokeColor(c) == 0 && c == color;
  };
  for (CDV_VrimObject* top : page->GetRoot()->m_vecChildren)
    WalkWholeContainers(this, top, withinSelection, match);
}

void CDV_VrimSelection::SelectSamePatternFill(const CDV_VrimPatternFill* pattern, CDV_VrimPage* page,
                                              bool withinSelection)
{
  ClearOwnPageSelection();
  if (!page || !page->GetRoot() || !pattern)
    return;
  auto match = [&](CDV_VrimObject* o) {
    const CDV_VrimPatternFill* p = nullptr;
    // A non-zero status from the getter is a refusal, and a zero status with a null record counts
    // as no match too.
    if (!HasFillType(o, 2) || o->GetPatternFillInto(p) || !p)
      return false;
    if (p == pattern)
      return true;
    // Different records are compared through the service, which answers whether they differ, hence
    // the negation. While no comparison is installed, only objects sharing the very same record
    // match.
    CDV_VrimSelectionServices& services = GetSelectionServices();
    return services.patternFillsDiffer && !services.patternFillsDiffer(*p, *pattern);
  };
  for (CDV_VrimObject* top : page->GetRoot()->m_vecChildren)
    WalkLeaves(this, top, withinSelection, match);
}

void CDV_VrimSelection::SelectSameGradient(const CDV_VrimGradient* gradient, CDV_VrimPage* page, bool withinSelection)
{
  ClearOwnPageSelection();
  if (!page || !page->GetRoot() || !gradient)
    return;
  auto match = [&](CDV_VrimObject* o) {
    CDV_VrimGradient* g = nullptr;
    // The null test guards the dereference that follows; the comparison is by content, so separate
    // but identical gradient records match.
    return HasFillType(o, 3) && o->GetGradient(g) == 0 && g && GradientsEqual(*g, *gradient);
  };
  for (CDV_VrimObject* top : page->GetRoot()->m_vecChildren)
    WalkLeaves(this, top, withinSelection, match);
}

void CDV_VrimSelection::SelectSameStrokePen(const CDV_VrimPen* pen, CDV_VrimPage* page, bool withinSelection)
{
  ClearOwnPageSelection();
  if (!page || !page->GetRoot() || !pen)
    return;
  auto match = [&](CDV_VrimObject* o) {
    CDV_VrimPen* p = nullptr;
    // Pens are compared by value through their own operator, so objects need not share one pen
    // record.
    return HasStrokeType(o, 2) && o->GetStrokePen(p) == 0 && p && *p == *pen;
  };
  for (CDV_VrimObject* top : page->GetRoot()->m_vecChildren)
    WalkLeaves(this, top, withinSelection, match);
}

// =============================================================================================
// Tidying texts

bool CDV_VrimSelection::DeleteEmptyTexts(CDV_VrimPage* page, CDV_UndoAction* action)
{
  if (!page)
    return false;
  std::vector<CDV_VrimObject*> empty;
  // The walk runs backwards, so the texts are deleted, and handed to the undo action, in reverse
  // order of selection.
  for (auto it = m_vecObjects.rbegin(); it != m_vecObjects.rend(); ++it)
  {
    CDV_VrimObject* o = *it;
    // Characters are a text's children, so a text without children is an empty one.
    if (o->m_nKind == kVrimKindText && o->m_vecChildren.empty())
    {
      o->SetSelected(false, true);
      empty.push_back(o);
    }
  }
  if (empty.empty())
    return false;
  // The whole list goes; the other listed objects lose their selected flags with it, so that
  // the list and the flags still agree.
  DeselectAll();
  // Deletion starts only once the list is empty, so it never holds a pointer to a deleted text.
  // The separate vector keeps the texts reachable until then.
  for (CDV_VrimObject* text : empty)
    page->DeleteObject(text, nullptr, action);
  return true;
}

// =============================================================================================
// Hooks

CDV_VrimSelectionServices& GetSelectionServices()
{
  // Created at the first call and shared by all callers, so a service set through the returned
  // reference is seen by every later query.
  static CDV_VrimSelectionServices services;
  return services;
}

void InstallSelectionHooks()
{
  CDV_VrimDocumentHooks& h = GetDocumentHooks();
  // Selections made by this hook are allocated with new and have to be given back through
  // deleteSelection.
  h.newSelection = [](CDV_VrimPage* page) { return new CDV_VrimSelection(page); };
  h.deleteSelection = [](CDV_VrimSelection* s) { delete s; };
  h.deselectAll = [](CDV_VrimSelection* s) { s->DeselectAll(); };
  // Toggle is false, so selecting an object that is already selected changes nothing.
  h.selectObject = [](CDV_VrimSelection* s, CDV_VrimObject* o) { s->AddObject(o, false, false); };
  h.selectObjects = [](CDV_VrimSelection* s, const std::vector<CDV_VrimObject*>& objects) {
    s->AddObjects(objects, false);
  };
  h.deselectObject = [](CDV_VrimSelection* s, CDV_VrimObject* o) { s->DeselectObject(o); };
  // Hands out a copy, so the caller can go on walking it while the selection changes.
  h.getSelectedObjects = [](CDV_VrimSelection* s, std::vector<CDV_VrimObject*>& out) { out = s->GetObjects(); };
  h.countLeafObjects = [](CDV_VrimSelection* s) { return s->CountLeafObjects(nullptr); };
  h.getTargetContainer = [](CDV_VrimSelection* s) { return s->GetTargetFolder(); };
  // Here extend is passed as the toggle: extending with an object that is already selected
  // deselects it.
  GetObjectHooks().addToSelection = [](CDV_VrimSelection* s, CDV_VrimObject* o, bool extend) {
    s->AddObject(o, extend, false);
  };
}

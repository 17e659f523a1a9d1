// The folder: everything goes to its children.
#include "document/objects/CDV_VrimObjectFolder.h"

#include "document/objects/CDV_VrimChildrenInternal.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// A sub-folder moves its own leaves into the target (recursively); any other child leaves its
// parent and is appended to the target. Works on every object of the folder kind.
void MoveFolderLeaves(CDV_VrimObject* folder, CDV_VrimObject* target)
{
  // The loop runs over a copy, because RemoveFromParent changes the folder's own list while it is
  // being walked.
  const std::vector<CDV_VrimObject*> children = folder->m_vecChildren;
  for (CDV_VrimObject* child : children)
  {
    // The target never moves into itself.
    if (!child || child == target)
      continue;
    if (child->IsFolderKind())
    {
      MoveFolderLeaves(child, target);
    }
    else
    {
      child->RemoveFromParent();
      target->AddChild(child);
    }
  }
}

// Works from the bottom up: a folder that holds nothing but empty folders is itself empty by the
// time it is tested. For A > B > C with C empty, a call on A removes C and then B. The folder
// passed in is kept.
void RemoveEmptySubfolders(CDV_VrimObject* folder)
{
  const std::vector<CDV_VrimObject*> children = folder->m_vecChildren;
  for (CDV_VrimObject* child : children)
  {
    if (!child || !child->IsFolderKind())
      continue;
    RemoveEmptySubfolders(child);
    if (child->m_vecChildren.empty())
      folder->RemoveChild(child, true, nullptr);
  }
  // Null entries would keep the vector from being empty, and the caller one level up decides by
  // empty() whether this folder goes.
  CDV_VrimPathList::RemoveNullPointers(folder->m_vecChildren);
}

}  // namespace

CDV_VrimObjectGroupFolder::CDV_VrimObjectGroupFolder()
{
  m_nKind = kVrimKindFolder;
}

CDV_VrimObjectGroupFolder::~CDV_VrimObjectGroupFolder() = default;

// ---- Collecting ----

void CDV_VrimObjectGroupFolder::CollectCuttable(std::vector<CDV_VrimObject*>& out)
{
  // Passes on the children alone; the folder does not add itself to the list. The same holds for
  // the collectors below, which use the helper's default fetch mode instead of WithPaths.
  VrimForEachObject<EDV_VrimFetch::WithPaths>(m_vecChildren, &CDV_VrimObject::CollectCuttable, out);
}

void CDV_VrimObjectGroupFolder::CollectPrintable(std::vector<CDV_VrimObject*>& out)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectPrintable, out);
}

void CDV_VrimObjectGroupFolder::CollectStroked(std::vector<CDV_VrimObject*>& out)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectStroked, out);
}

void CDV_VrimObjectGroupFolder::CollectFilled(std::vector<CDV_VrimObject*>& out)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectFilled, out);
}

void CDV_VrimObjectGroupFolder::CollectVisibleImages(std::vector<CDV_VrimObject*>& out)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectVisibleImages, out);
}

void CDV_VrimObjectGroupFolder::CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectVisibleSkipImages, out, flags);
}

void CDV_VrimObjectGroupFolder::CollectVisible(std::vector<CDV_VrimObject*>& out)
{
  VrimForEachObject(m_vecChildren, &CDV_VrimObject::CollectVisible, out);
}

// ---- Extension ----

void CDV_VrimObjectGroupFolder::SetExtension(CDV_VrimObjectExtension* extension)
{
  // Takes ownership of the extension, so the caller must not use the pointer afterwards. Each
  // child gets its own copy and no two share one; null is passed on as null.
  const std::vector<CDV_VrimObject*> children = m_vecChildren;
  for (CDV_VrimObject* child : children)
    child->SetExtension(extension ? extension->Copy() : nullptr);
  // The folder owns what it was given and keeps nothing of its own.
  delete extension;
}

// ---- Copies ----

CDV_VrimObject* CDV_VrimObjectGroupFolder::Clone(int cloneFlags, int attributeFlags)
{
  CDV_VrimObject* copy = NewInstance();
  if (cloneFlags & 0x2)
    copy->m_nId = m_nId;
  // The two attribute bits are independent: 0x110 copies the names as well as the visibility,
  // lock, mark and layer colour. The caller owns the returned copy.
  if (attributeFlags & 0x10)
  {
    copy->m_strSourceName = m_strSourceName;
    copy->m_strName = m_strName;
  }
  if (attributeFlags & 0x100)
  {
    copy->SetVisible(IsVisible());
    copy->SetLocked(IsLocked());
    // The recursive setters must run before the children are cloned. The copy is still empty here,
    // so they reach the folder alone; later they would overwrite what the cloned children bring
    // with them.
    copy->SetMarkRecursive(m_bExpanded != 0, false);
    copy->SetLayerColorRecursive(m_clrLayer);
  }
  vrim_children::CloneChildrenInto(this, copy, cloneFlags, attributeFlags);
  return copy;
}

CDV_VrimObject* CDV_VrimObjectGroupFolder::NewInstance()
{
  return new CDV_VrimObjectGroupFolder();
}

// ---- Transforms ----

void CDV_VrimObjectGroupFolder::ApplyMatrix(const double N[9], int flags)
{
  for (CDV_VrimObject* child : m_vecChildren)
    child->ApplyMatrix(N, flags);
  // The children have taken the matrix, so the folder goes back to identity and holds no second
  // transform beside theirs.
  m_mtxTransform.SetIdentity();
  m_mtxAux.Reset();
  m_mtxBase.Reset();
  m_mtxPre.Reset();
}

void CDV_VrimObjectGroupFolder::SetMatrix(const double N[9], int /*flags*/)
{
  // The children get N through Transform rather than SetMatrix, with flags 0 in place of the
  // caller's.
  for (CDV_VrimObject* child : m_vecChildren)
    child->Transform(N, 0);
}

void CDV_VrimObjectGroupFolder::Transform(const double N[9], int flags)
{
  TransformChildren(N, flags);
}

void CDV_VrimObjectGroupFolder::ApplyPerspective(const double H[9], int flags)
{
  for (CDV_VrimObject* child : m_vecChildren)
    child->ApplyPerspective(H, flags);
}

void CDV_VrimObjectGroupFolder::ReapplyTransform(int flags)
{
  // An identity matrix sends the children through their transform step without asking for any
  // movement.
  double I[9];
  SetIdentityMatrix(I);
  Transform(I, flags);
}

void CDV_VrimObjectGroupFolder::SaveTransformState()
{
  // The state is kept by the children, not by the folder. Their set should stay the same until
  // RestoreTransformState, as a child added in between would be restored without having been
  // saved.
  for (CDV_VrimObject* child : m_vecChildren)
    child->SaveTransformState();
}

void CDV_VrimObjectGroupFolder::RestoreTransformState()
{
  for (CDV_VrimObject* child : m_vecChildren)
    child->RestoreTransformState();
}

// ---- Drawing and hit test ----

int CDV_VrimObjectGroupFolder::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                                    const CDV_Color* strokeColor)
{
  // A child that does not return 1 lowers the result but does not stop the drawing of the rest. An
  // empty folder returns 1. Children are drawn in list order, so later ones lie on top.
  int all = 1;
  for (CDV_VrimObject* child : m_vecChildren)
    if (child->Draw(ctx, flags, fillColor, strokeColor) != 1)
      all = 0;
  return all;
}

bool CDV_VrimObjectGroupFolder::HitTestOutline(int flags, double x, double y)
{
  for (CDV_VrimObject* child : m_vecChildren)
    if (child->HitTestOutline(flags, x, y))
      return true;
  return false;
}

// ---- Operations of the folder ----

CDV_VrimObject* CDV_VrimObjectGroupFolder::ConvertToGroup()
{
  // Moves the direct children in their order; a sub-folder goes into the group as a folder with
  // its contents. This folder is left empty but stays where it is, and the new group has no parent
  // yet: the caller has to place it.
  CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
  const std::vector<CDV_VrimObject*> children = m_vecChildren;
  for (CDV_VrimObject* child : children)
  {
    child->RemoveFromParent();
    group->AddChild(child);
  }
  return group;
}

bool CDV_VrimObjectGroupFolder::RemoveEmptyFolders()
{
  RemoveEmptySubfolders(this);
  return true;
}

bool CDV_VrimObjectGroupFolder::FlattenFolder(int /*ignored*/)
{
  // The leaves must move out first, since only then are the sub-folders empty and removable. A
  // folder with a, S{b, c}, d ends as a, b, c, d: each leaf is taken out and appended in turn, and
  // S is removed at the end.
  MoveLeavesInto(this);
  return RemoveEmptyFolders();
}

bool CDV_VrimObjectGroupFolder::MoveLeavesInto(CDV_VrimObject* target)
{
  if (!target)
    return false;
  // Sub-folders stay behind, emptied; RemoveEmptyFolders clears them away.
  MoveFolderLeaves(this, target);
  return true;
}

// ---------------------------------------------------------------------------------------------

int64_t CountFolderLeaves(CDV_VrimObject* container, CDV_VrimObject** lastOut)
{
  // Reset before the null test, so the caller gets a defined null for a missing container and for
  // one without direct leaves.
  if (lastOut)
    *lastOut = nullptr;
  if (!container)
    return 0;
  int64_t count = 0;
  for (CDV_VrimObject* child : container->m_vecChildren)
  {
    if (!child)
      continue;
    if (child->IsFolderKind())
    {
      // Nested leaves count, but null is passed so that lastOut names a direct child only. For a,
      // F{b, c} the count is 3 and the last leaf is a. Any other container counts as one leaf, and
      // its children are not visited.
      count += CountFolderLeaves(child, nullptr);
    }
    else
    {
      ++count;
      if (lastOut)
        *lastOut = child;
    }
  }
  return count;
}

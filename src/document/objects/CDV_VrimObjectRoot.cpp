// The root object of a page.
#include "document/objects/CDV_VrimObjectRoot.h"

#include "document/objects/CDV_VrimChildrenInternal.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// A child is tested before its own children, and those before its next sibling, so when two
// objects share an id the first in that order wins. With A (1) holding B (2), followed by C (2), a
// search for 2 returns B. The child pointers are used without a test, so the lists must hold no
// null entries.
CDV_VrimObject* FindInSubtree(const std::vector<CDV_VrimObject*>& children, int64_t id)
{
    for (CDV_VrimObject* child : children) {
        if (child->m_nId == id)
            return child;
        if (CDV_VrimObject* found = FindInSubtree(child->m_vecChildren, id))
            return found;
    }
    return nullptr;
}

}  // namespace

CDV_VrimObjectRoot::CDV_VrimObjectRoot()
{
    m_nKind = kVrimKindRoot;
    m_nId = 0;
}

CDV_VrimObjectRoot::~CDV_VrimObjectRoot()
{
    vrim_children::DeleteAllChildren(this);
}

// The children append to the same list, which is not cleared here; results gather behind whatever
// the caller already put in it. The other collecting methods below work the same way.
void CDV_VrimObjectRoot::CollectCuttable(std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->CollectCuttable(out);
}

void CDV_VrimObjectRoot::CollectPrintable(std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->CollectPrintable(out);
}

void CDV_VrimObjectRoot::CollectStroked(std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->CollectStroked(out);
}

void CDV_VrimObjectRoot::CollectFilled(std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->CollectFilled(out);
}

void CDV_VrimObjectRoot::CollectVisibleImages(std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->CollectVisibleImages(out);
}

bool CDV_VrimObjectRoot::IsGroup()
{
    return true;
}

void CDV_VrimObjectRoot::ApplyMatrix(const double N[9], int flags)
{
    double P[9];
    // The product goes into a separate array, so the root's transform stays intact until every
    // child has received P.
    MultiplyMatrix(m_mtxTransform, N, P);
    for (CDV_VrimObject* child : m_vecChildren)
        child->ApplyMatrix(P, flags);
    // The root's transform has now gone into the children and must not be passed down again. With
    // a root scale of 2 and N a scale of 3, the children get 6; without the reset, a following
    // call with the identity would hand them 2 once more.
    m_mtxTransform.SetIdentity();
    m_mtxAux.Reset();
    m_mtxBase.Reset();
    m_mtxPre.Reset();
}

void CDV_VrimObjectRoot::Transform(const double N[9], int flags)
{
    TransformChildren(N, flags);
}

bool CDV_VrimObjectRoot::IsSelected()
{
    return false;
}

void CDV_VrimObjectRoot::SetVisible(bool visible)
{
    m_bVisible = 1;
    for (CDV_VrimObject* child : m_vecChildren)
        child->SetVisible(visible);
}

// No common state is worked out first: the call goes to each child separately, and only the root's
// own flag is forced.
void CDV_VrimObjectRoot::ToggleVisible()
{
    m_bVisible = 1;
    for (CDV_VrimObject* child : m_vecChildren)
        child->ToggleVisible();
}

void CDV_VrimObjectRoot::SetLocked(bool locked)
{
    m_bLocked = 0;
    for (CDV_VrimObject* child : m_vecChildren)
        child->SetLocked(locked);
}

void CDV_VrimObjectRoot::ToggleLocked()
{
    m_bLocked = 0;
    for (CDV_VrimObject* child : m_vecChildren)
        child->ToggleLocked();
}

void CDV_VrimObjectRoot::CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->CollectVisibleSkipImages(out, flags);
}

void CDV_VrimObjectRoot::CollectVisible(std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->CollectVisible(out);
}

CDV_VrimObject* CDV_VrimObjectRoot::FindDescendantById(int64_t id)
{
    return FindInSubtree(m_vecChildren, id);
}

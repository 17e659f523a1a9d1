// The object copy list: filling it from a selection and pasting it into a page.
#include "document/objects/CDV_VrimObjectCopyList.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// Every attribute group of CopyAttributesTo.
constexpr int kCopyAllAttributes = 0xFFFF;

// The offset of one offset paste, inches on both axes.
constexpr double kPasteOffset = 0.25;

// Store the product as the transform.
constexpr int kStoreTransform = 0x4;

// The copy takes the transforms of the original's enclosing groups, innermost first (the
// product T_parent·T_grandparent·…, the page root's being the identity), stored into its own
// transform so that the copy shows, as a top-level object, what the original shows inside them.
void ApplyEnclosingTransforms(CDV_VrimObject* copy, const CDV_VrimObject* original)
{
    double product[9];
    SetIdentityMatrix(product);
    for (const CDV_VrimObject* a = original->GetParent(); a; a = a->GetParent()) {
        double next[9];
        MultiplyMatrix(product, a->GetMatrix(), next);
        CopyMatrix(next, product);
    }
    if (!IsIdentityMatrix(product))
        copy->Transform(product, kStoreTransform);
}

}  // namespace

CDV_VrimObjectCopyList::~CDV_VrimObjectCopyList()
{
    Clear();
}

void CDV_VrimObjectCopyList::Clear()
{
    for (CDV_VrimObject* object : m_vecObjects)
        delete object;
    m_vecObjects.clear();
}

CDV_VrimObject* CDV_VrimObjectCopyList::GetObject(int64_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_vecObjects[static_cast<size_t>(index)];
}

bool CDV_VrimObjectCopyList::FillFromSelection(CDV_VrimSelection* selection)
{
    if (!selection)
        return false;
    Clear();
    const std::vector<CDV_VrimObject*>& objects = selection->GetObjects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        CDV_VrimObject* original = *it;
        if (!original)
            continue;
        CDV_VrimObject* copy = original->Clone(kVrimCloneGeometry, kCopyAllAttributes);
        if (!copy)
            continue;
        ApplyEnclosingTransforms(copy, original);
        m_vecObjects.push_back(copy);
    }
    selection->GetSize(m_dWidth, m_dHeight);
    selection->GetPosition(m_dX, m_dY);
    m_dFilledX = m_dX;
    m_dFilledY = m_dY;
    m_nPasteCounter = 1;
    return true;
}

bool CDV_VrimObjectCopyList::PasteIntoPage(CDV_VrimPage* page, bool offset, CDV_UndoAction* action, int addFlags)
{
    if (!page)
        return false;
    if (offset) {
        m_dX += kPasteOffset;
        m_dY += kPasteOffset;
    }
    // Every copy moves by the same distance, so the layout of the copies is kept.
    const double dx = offset ? m_dX - m_dFilledX : 0.0;
    const double dy = offset ? m_dY - m_dFilledY : 0.0;

    page->DeselectAll();
    CDV_VrimSelection* selection = page->GetSelection();
    bool allAdded = true;
    for (CDV_VrimObject* listed : m_vecObjects) {
        CDV_VrimObject* copy = listed->Clone(kVrimCloneGeometry, kCopyAllAttributes);
        if (!copy) {
            allAdded = false;
            continue;
        }
        if (dx != 0.0 || dy != 0.0)
            copy->Translate(kStoreTransform, dx, dy);
        vrim_selection::RebuildEffectsOf(copy, 0);
        CDV_String name;
        name.Format("%s (%d)", copy->m_strName.GetBuffer() ? copy->m_strName.GetBuffer() : "", m_nPasteCounter);
        copy->SetName(name.GetBuffer());
        if (!page->AddObject(copy, addFlags, action)) {
            delete copy;
            allAdded = false;
            continue;
        }
        if (selection)
            selection->AddObject(copy, false, false);
    }
    ++m_nPasteCounter;
    return allAdded;
}

// The selection's target folder, its page order, its several-objects test and its drawing on the
// mat.
#include <cstdint>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Color.h"

namespace {

// Bit 0x40 of the drawing flags draws the path points.
constexpr uint32_t kDrawPathPoints = 0x40;

}  // namespace

CDV_VrimObject* CDV_VrimSelection::GetTargetFolder()
{
    if (m_vecObjects.empty())
        return nullptr;
    CDV_VrimObject* last = m_vecObjects.back();
    if (!last)
        return nullptr;
    if (last->m_nKind == kVrimKindFolder)
        return last;
    return last->GetEnclosingFolder();
}

void CDV_VrimSelection::SortByPageOrder()
{
    if (m_pPage)
        m_pPage->RenumberObjects();
    CDV_VrimObject::SortObjectPointers(m_vecObjects);
}

bool CDV_VrimSelection::IsMultiple()
{
    if (m_vecObjects.empty())
        return false;
    if (m_vecObjects.size() >= 2)
        return true;
    const CDV_VrimObject* only = m_vecObjects[0];
    return only && only->m_nKind == kVrimKindGroup && only->GetChildCount() >= 2;
}

void CDV_VrimSelection::DrawSelectedObjects(CDV_DrawContext* context, uint32_t flags)
{
    for (CDV_VrimObject* object : m_vecObjects) {
        if (!object)
            continue;
        CDV_Color first;
        first.SetStandardColor(3);
        const CDV_Color second = object->m_clrLayer;
        CDV_VrimObject* path = nullptr;
        const bool pair = object->IsGroup() && object->GetTextOnPathPair(nullptr, &path) && path;
        if (pair && (flags & kDrawPathPoints))
            path->Draw(context, kDrawPathPoints, &first, &second);
        uint32_t own = flags;
        if (!pair && object->m_nKind != kVrimKindShape)
            own &= ~kDrawPathPoints;
        object->Draw(context, own, &first, &second);
    }
}

/*
 * Keeps three lists of object pointers with an ownership mark for each entry, and gives the page
 * its two entry points for filling and emptying them.
 */
#include "document/CDV_VrimPageOverlay.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"

CDV_VrimPageOverlay::~CDV_VrimPageOverlay()
{
    Clear(true);
}

bool CDV_VrimPageOverlay::Add(CDV_VrimObject* object, int layer, bool owned)
{
    if (!object || layer < 0 || layer >= kLayerCount)
        return false;
    m_layers[layer].push_back(CDV_VrimPageOverlayEntry{object, owned});
    return true;
}

void CDV_VrimPageOverlay::Clear(bool deleteObjects)
{
    for (auto& layer : m_layers) {
        // The layer is already empty while its objects are being deleted, so no destructor can
        // find a half-deleted entry in it.
        std::vector<CDV_VrimPageOverlayEntry> entries;
        entries.swap(layer);
        if (!deleteObjects)
            continue;
        for (const CDV_VrimPageOverlayEntry& entry : entries)
            if (entry.m_bOwned)
                delete entry.m_pObject;
    }
}

std::vector<CDV_VrimObject*> CDV_VrimPageOverlay::GetObjects(int layer) const
{
    std::vector<CDV_VrimObject*> out;
    for (const CDV_VrimPageOverlayEntry& entry : GetEntries(layer))
        out.push_back(entry.m_pObject);
    return out;
}

bool CDV_VrimPageOverlay::IsEmpty(int layer) const
{
    return GetEntries(layer).empty();
}

const std::vector<CDV_VrimPageOverlayEntry>& CDV_VrimPageOverlay::GetEntries(int layer) const
{
    // An invalid layer needs an empty list that outlives the call, because the result is a
    // reference.
    static const std::vector<CDV_VrimPageOverlayEntry> kNone;
    if (layer < 0 || layer >= kLayerCount)
        return kNone;
    return m_layers[layer];
}

void CDV_VrimPage::AddOverlayObject(CDV_VrimObject* object, int layer, bool owned)
{
    // Add refuses null or a layer outside 0 to 2; a refused object the caller still owns is left
    // alone.
    if (!m_overlay.Add(object, layer, owned) && owned)
        delete object;
}

void CDV_VrimPage::ClearOverlayObjects(bool deleteObjects)
{
    m_overlay.Clear(deleteObjects);
}

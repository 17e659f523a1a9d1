// The overlay layers of a page: objects the mat view draws over the page that are not part of
// the document (live previews of the effect and utility dialogs). Layer 1 is drawn under the
// page's objects, layer 2 over them and layer 0 on top. Each entry records whether the overlay
// owns its object; only owned objects are deleted when the layers are cleared or the page goes.
#pragma once

#include <vector>

class CDV_VrimObject;

struct CDV_VrimPageOverlayEntry
{
    CDV_VrimObject* m_pObject = nullptr;
    bool m_bOwned = false;
};

class CDV_VrimPageOverlay
{
public:
    static constexpr int kLayerCount = 3;

    CDV_VrimPageOverlay() = default;
    CDV_VrimPageOverlay(const CDV_VrimPageOverlay&) = delete;
    CDV_VrimPageOverlay& operator=(const CDV_VrimPageOverlay&) = delete;
    // Deletes the owned objects.
    ~CDV_VrimPageOverlay();

    // Appends the object to layer 0, 1 or 2; false (nothing kept) for another layer or null.
    bool Add(CDV_VrimObject* object, int layer, bool owned);
    // Empties the three layers; with deleteObjects the owned objects are deleted.
    void Clear(bool deleteObjects);
    // The objects of a layer in drawing order (empty for another layer).
    std::vector<CDV_VrimObject*> GetObjects(int layer) const;
    bool IsEmpty(int layer) const;
    const std::vector<CDV_VrimPageOverlayEntry>& GetEntries(int layer) const;

private:
    std::vector<CDV_VrimPageOverlayEntry> m_layers[kLayerCount];
};

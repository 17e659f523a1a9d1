// The root object: the invisible object (kind 18, id 0) at the top of every page's object tree.
// Its children are the page's top-level objects (the layers); operations on the root pass
// through to them. It owns the tree: deleting the root deletes every object of the page.
#pragma once

#include <cstdint>
#include <vector>

#include "document/objects/CDV_VrimObject.h"

class CDV_VrimObjectRoot : public CDV_VrimObject
{
public:
    // Kind 18, id 0.
    CDV_VrimObjectRoot();
    // Deletes every object of the tree.
    ~CDV_VrimObjectRoot() override;

    // ---- Overrides, in the order of the base class's table ----
    // The root itself is never collected; the call goes to every child.
    void CollectCuttable(std::vector<CDV_VrimObject*>& out) override;
    void CollectPrintable(std::vector<CDV_VrimObject*>& out) override;
    void CollectStroked(std::vector<CDV_VrimObject*>& out) override;
    void CollectFilled(std::vector<CDV_VrimObject*>& out) override;
    void CollectVisibleImages(std::vector<CDV_VrimObject*>& out) override;
    bool IsGroup() override;
    // P = T·N goes to every child; the root's matrices are reset to the identity afterwards.
    void ApplyMatrix(const double N[9], int flags) override;
    // Passed to every child; the root's own matrices are not touched.
    void Transform(const double N[9], int flags) override;
    bool IsSelected() override;
    // The root stays visible whatever the argument; the children take it.
    void SetVisible(bool visible) override;
    void ToggleVisible() override;
    // The root stays unlocked whatever the argument; the children take it.
    void SetLocked(bool locked) override;
    void ToggleLocked() override;
    void CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags) override;
    void CollectVisible(std::vector<CDV_VrimObject*>& out) override;

    // The first descendant with the id, depth first in pre-order; the root itself is not tested.
    CDV_VrimObject* FindDescendantById(int64_t id);
};

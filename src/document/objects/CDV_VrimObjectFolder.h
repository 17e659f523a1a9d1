// The folder (kind 16): a pure organiser of objects. It has no transform, bounds or clipping of
// its own; whatever it is asked to do goes to its children, and it is drawn without a visibility
// test. The results of the boolean and convert operations, the folders of the layers panel and
// the drawings of several importers are folders. A folder can flatten itself, drop empty
// sub-folders and turn into an ordinary group.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"

class CDV_VrimObjectGroupFolder : public CDV_VrimObjectGroup_Base
{
public:
    CDV_VrimObjectGroupFolder();
    ~CDV_VrimObjectGroupFolder() override;

    // ---- Overrides, in the order of the object table ----
    // Forwarded to every child (no clipping-child test).
    void CollectCuttable(std::vector<CDV_VrimObject*>& out) override;
    void CollectPrintable(std::vector<CDV_VrimObject*>& out) override;
    void CollectStroked(std::vector<CDV_VrimObject*>& out) override;
    void CollectFilled(std::vector<CDV_VrimObject*>& out) override;
    void CollectVisibleImages(std::vector<CDV_VrimObject*>& out) override;
    // The folder takes the record: each child gets its own copy (the record's Copy) and the
    // given record is deleted; null removes each child's record. The folder keeps none itself.
    void SetExtension(CDV_VrimObjectExtension* extension) override;
    // Id (flag 0x2), names (flags2 0x10), visibility, lock, expanded mark and layer colour
    // (flags2 0x100) and copies of the children; no transform is copied.
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override;
    // N and the flags go unchanged to every child; the folder's matrices are reset.
    void ApplyMatrix(const double N[9], int flags) override;
    // Every child gets Transform(N, 0); the folder's own matrix is not touched.
    void SetMatrix(const double N[9], int flags) override;
    // Forwarded unchanged to every child; nothing is composed or stored on the folder.
    void Transform(const double N[9], int flags) override;
    void ApplyPerspective(const double H[9], int flags) override;
    void ReapplyTransform(int flags) override;
    // Every child is drawn with the caller's arguments, hidden ones too; true when every child
    // answered 1 (1 when empty).
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
    // The first child's non-zero answer.
    bool HitTestOutline(int flags, double x, double y) override;
    using CDV_VrimObject::HitTestOutline;
    void SaveTransformState() override;
    void RestoreTransformState() override;
    void CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags) override;
    void CollectVisible(std::vector<CDV_VrimObject*>& out) override;

    // ---- Operations of the folder ----
    // A new ordinary group that takes every child over in list order; the folder is left empty.
    CDV_VrimObject* ConvertToGroup();
    // Drops sub-folders that are empty or hold only empty folders, at any depth; true.
    bool RemoveEmptyFolders();
    // Every leaf ends up in this folder in depth-first order, the sub-folders are dropped; true.
    bool FlattenFolder(int ignored);
    // Over a copy of the child list: a sub-folder moves its own leaves into the target, any other
    // child leaves its parent and is appended to the target; true. False for a null target.
    bool MoveLeavesInto(CDV_VrimObject* target);
};

// The number of descendants of a container that are not folders, looking through nested folders
// only; lastOut (when given) receives the last direct child that is not a folder (null when
// there is none).
int64_t CountFolderLeaves(CDV_VrimObject* container, CDV_VrimObject** lastOut);

// Merging objects into one compound shape.
#include "effects/CDV_VrimObjectUtilsMerge.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"

namespace {

// Stroke, fill, visibility and lock.
const int kMergeAttributes = kVrimCopyStroke | kVrimCopyFill | kVrimCopyState;
const char* const kMergeName = "<Merge>";

}  // namespace

CDV_VrimObject* CDV_VrimObjectUtilsMerge::Merge(int flags)
{
    if (m_Inputs.empty()) {
        m_bChanged = kVrimUtilsStatusNoInput;
        return nullptr;
    }
    CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
    m_Inputs.front()->CopyAttributesTo(shape, kMergeAttributes);
    shape->SetName(kMergeName);
    int64_t total = 0;
    for (CDV_VrimObject* input : m_Inputs)
        total += AppendObjectPaths(input, shape);
    // With no subpath copied the shape is dropped, and m_bChanged is not set here, unlike in the
    // case without inputs.
    if (total <= 0) {
        delete shape;
        return nullptr;
    }
    shape->RecomputeBoundsFromPaths();
    if (flags & 1)
        ReplaceInputs(shape);
    // The shape is returned in both cases, but after ReplaceInputs it belongs to the page and the
    // caller must not delete it.
    return shape;
}

int64_t CDV_VrimObjectUtilsMerge::AppendObjectPaths(CDV_VrimObject* object, CDV_VrimObject* shape)
{
    if (!object || !shape)
        return 0;
    int64_t sum = 0;
    // Children come first, so their subpaths precede the object's own. A parent whose own list is
    // null and whose two children hold 3 and 2 subpaths answers 5.
    for (CDV_VrimObject* child : object->m_vecChildren)
        sum += AppendObjectPaths(child, shape);
    const CDV_VrimPathList* list = object->GetPathList(0xFFFF);
    if (!list)
        return sum;
    // The ids are merged even when the list turns out to hold no subpaths.
    shape->MergeIdListA(object);
    shape->MergeIdListB(object);
    return sum + shape->GetOwnPathList().AppendCopy(list, 2);
}

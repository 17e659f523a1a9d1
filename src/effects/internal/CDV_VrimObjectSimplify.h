// The simplification step of the object utilities: the outlines of objects refitted with cubic
// curves through the polygon kernel (CDV_VrimObjectLivarot::SimplifyFrom), written back into the
// objects when asked.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class CDV_UndoAction;
class CDV_VrimObject;

// The (object, refitted copy) pairs of one simplification. The record owns the copies and frees
// them with itself.
class CDV_VrimObjectSimplifyRecord
{
public:
    CDV_VrimObjectSimplifyRecord() = default;
    ~CDV_VrimObjectSimplifyRecord();
    CDV_VrimObjectSimplifyRecord(const CDV_VrimObjectSimplifyRecord&) = delete;
    CDV_VrimObjectSimplifyRecord& operator=(const CDV_VrimObjectSimplifyRecord&) = delete;

    // Frees the copies and empties the list.
    void Clear();

    std::vector<std::pair<CDV_VrimObject*, CDV_VrimObject*>> m_vecPairs;  // copies owned
};

// Empties the record, collects the leaves of the objects (path objects, kind 10, are skipped;
// containers, text-on-path groups among them, are followed into their children) and makes for
// each a refitted copy in base-position mode at the accuracy (0.01 when not positive), which
// takes the leaf's id lists and the identity transform. With replace, each leaf's own paths
// become its copy's (current positions as base positions) and the transform of the leaf's
// top-level group is applied again. With an undo action, its before and after page snapshots
// are written around the change. Answers the number of leaves.
size_t SimplifyObjectsInPlace(CDV_VrimObjectSimplifyRecord& record, const std::vector<CDV_VrimObject*>& objects,
                              bool replace, CDV_UndoAction* action, double accuracy);

// The same simplification under the name the dialogs use for it.
inline size_t BuildObjectCopyList(CDV_VrimObjectSimplifyRecord& record, const std::vector<CDV_VrimObject*>& objects,
                                  bool replace, CDV_UndoAction* action, double accuracy)
{
    return SimplifyObjectsInPlace(record, objects, replace, action, accuracy);
}

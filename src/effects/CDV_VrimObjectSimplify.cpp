// Refitting the outlines of objects with cubic curves.
#include "effects/internal/CDV_VrimObjectSimplify.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimObjectLivarot.h"
#include "effects/internal/CDV_VrimSimplifiedCopy.h"

namespace {

// Walks depth first and gathers objects without children. Null entries and path objects are
// dropped, a path together with whatever lies below it.
void CollectSimplifyLeaves(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out)
{
    if (!object || object->m_nKind == kVrimKindPath)
        return;
    if (object->GetChildCount() > 0) {
        for (CDV_VrimObject* child : object->m_vecChildren)
            CollectSimplifyLeaves(child, out);
        return;
    }
    out.push_back(object);
}

}  // namespace

CDV_VrimObjectSimplifyRecord::~CDV_VrimObjectSimplifyRecord()
{
    Clear();
}

void CDV_VrimObjectSimplifyRecord::Clear()
{
    // The record owns the simplified copies; the first pointer of a pair is the caller's object
    // and is left alone.
    for (auto& pair : m_vecPairs)
        delete pair.second;
    m_vecPairs.clear();
}

size_t SimplifyObjectsInPlace(CDV_VrimObjectSimplifyRecord& record, const std::vector<CDV_VrimObject*>& objects,
                              bool replace, CDV_UndoAction* action, double accuracy)
{
    // Frees the copies of the previous run, so pointers taken from this record earlier end here.
    record.Clear();
    std::vector<CDV_VrimObject*> leaves;
    for (CDV_VrimObject* object : objects)
        CollectSimplifyLeaves(object, leaves);

    // The page has to be recorded before the loop replaces paths.
    if (action)
        action->WriteSnapshotBefore(kUndoPageSnapshot);

    for (CDV_VrimObject* leaf : leaves) {
        CDV_VrimObjectLivarot* copy = MakeSimplifiedCopy(leaf, accuracy);
        // The pair is kept in both modes; without replace the leaf stays unchanged and the copy is
        // the sole result.
        record.m_vecPairs.emplace_back(leaf, copy);
        if (replace) {
            leaf->SetPaths(&copy->GetOwnPathList(), 2);
            leaf->RefreshTopLevelTransform();
        }
    }

    if (action)
        action->WriteSnapshotAfter(kUndoPageSnapshot);
    return leaves.size();
}

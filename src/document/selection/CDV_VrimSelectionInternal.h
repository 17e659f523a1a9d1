// Helpers shared by the selection's source files: the common-value scans and record comparisons.
// Not part of the selection's interface.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimGradient;
class CDV_VrimObject;

namespace vrim_selection {

// Exact equality; a NaN on either side differs.
template <class T>
inline bool ValuesDiffer(const T& a, const T& b)
{
    return !(a == b);
}

// The scalar scan: 1 for an empty list; the first object's value goes to out; a getter answer 2
// or a later value that differs gives 2 (out then holds the marker when one is given); else 0.
template <class T, class Get>
int CommonValue(const std::vector<CDV_VrimObject*>& objects, T& out, Get get, const T* marker = nullptr)
{
    if (objects.empty())
        return 1;
    if (get(objects[0], out) == 2) {
        if (marker)
            out = *marker;
        return 2;
    }
    for (size_t i = 1; i < objects.size(); ++i) {
        T scratch = out;
        if (get(objects[i], scratch) == 2 || ValuesDiffer(scratch, out)) {
            if (marker)
                out = *marker;
            return 2;
        }
    }
    return 0;
}

// The record scan with null rules: out starts null and takes the first object's record; a record
// beside no record (in either order) gives 2, the out pointer then holding a record; two records
// that differ give 2; a getter answer 2 gives 2. Both null: the scan goes on.
template <class R, class Get, class Differ>
int CommonRecord(const std::vector<CDV_VrimObject*>& objects, R*& out, Get get, Differ differ)
{
    out = nullptr;
    if (objects.empty())
        return 1;
    if (get(objects[0], out) == 2)
        return 2;
    for (size_t i = 1; i < objects.size(); ++i) {
        R* scratch = nullptr;
        const int status = get(objects[i], scratch);
        if (!out && scratch) {
            out = scratch;
            return 2;
        }
        if (status == 2)
            return 2;
        if (!out && !scratch)
            continue;
        if (!out || !scratch || differ(scratch, out))
            return 2;
    }
    return 0;
}

// Lets the generated fills of the object follow a change (the move-refresh flag says how).
void RebuildEffectsOf(CDV_VrimObject* object, int value);

// Gradients are equal when their kind, their placed points and their stops (offset, colour and
// opacity) are.
bool GradientsEqual(const CDV_VrimGradient& a, const CDV_VrimGradient& b);

// The move-refresh value on the object and every descendant.
void SetMoveFlagRecursive(CDV_VrimObject* object, int value);

// Flags 0 re-apply the object's transform; flag 2 bakes it into the path lists.
void ApplyIdentityTransform(CDV_VrimObject* object, int flags);

}  // namespace vrim_selection

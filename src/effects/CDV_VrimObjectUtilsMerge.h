// CDV_VrimObjectUtilsMerge: every subpath of every input, and of everything below the inputs,
// copied side by side into one new shape named "<Merge>" (no boolean geometry: overlaps stay and
// holes stay subpaths of their own). The boolean operations use it to turn an object of several
// parts into one shape.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimObjectUtilsMerge : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsMerge() = default;
    ~CDV_VrimObjectUtilsMerge() override = default;

    // The new shape, or null (status 2 in m_bChanged without inputs; null too when no input has
    // a subpath). The shape takes the first input's stroke, fill, visibility and lock. Flag bit 0
    // puts it into the page in place of the inputs; otherwise the caller owns it.
    CDV_VrimObject* Merge(int flags);
    // Copies the subpaths of the object's subtree (children first) into the shape and merges the
    // id lists; answers the number of subpaths copied.
    int64_t AppendObjectPaths(CDV_VrimObject* object, CDV_VrimObject* shape);
};

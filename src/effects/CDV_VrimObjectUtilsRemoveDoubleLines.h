// Deletes, within one object, the subpaths that duplicate another subpath of the same object:
// the same bounding box within a tolerance, about the same length, and an outline that runs
// along the other's everywhere. Tracing runs it on every traced shape when its double-line
// tolerance is above 0.
#pragma once

#include <cstdint>
#include <map>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimSubpath;

class CDV_VrimObjectUtilsRemoveDoubleLines : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsRemoveDoubleLines() = default;
    ~CDV_VrimObjectUtilsRemoveDoubleLines() override;

    // RemoveDoubleLinesOf on every input with the tolerance (document units); true.
    bool RemoveDoubleLines(double tolerance);
    // Works on the object's own path list; false for a null object.
    bool RemoveDoubleLinesOf(CDV_VrimObject* object);

    // Whether two subpaths are the same outline within the run's tolerance: equal boxes (each
    // edge within the tolerance), lengths within the tolerance (plus the sampling slack) and
    // every sampled point of each within the tolerance (plus the slack) of the other's outline.
    bool IsDouble(const CDV_VrimSubpath& a, const CDV_VrimSubpath& b) const;

    std::map<int64_t, int64_t> m_Unused;
    double m_dTolerance = 0.0;
};

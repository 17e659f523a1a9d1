#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"

bool CDV_VrimPathList::RefitCurves()
{
    // SimplifySubpath resamples at 0.03 and fits within 0.2, leaving a subpath it cannot fit.
    for (CDV_VrimSubpath* subpath : m_vecSubpaths)
        if (subpath && subpath->m_vecPoints.size() >= 2 && subpath->SimplifySubpath())
            subpath->RecomputeBounds();
    UnionSubpathBounds();
    m_bDirty = 1;
    return true;
}

/*
 * Yields offset and overcut only for tool data that is a blade's.
 */
#include "cutcommands/internal/CDV_VrimCutToolAccess.h"

bool ReadBladeValues(const CDV_VrimBuilderToolData* tool, double& offset, double& overcut)
{
    // A null tool also fails here, leaving both outputs untouched.
    const auto* blade = dynamic_cast<const CDV_VrimBladeToolData*>(tool);
    if (!blade)
        return false;
    blade->GetBladeValues(offset, overcut);
    return true;
}

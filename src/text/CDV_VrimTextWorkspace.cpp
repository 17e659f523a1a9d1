/*
 * Keeps a plain pointer to the installed workspace, which is never deleted here, and converts unit
 * settings for measure fields.
 */
#include "text/CDV_VrimTextWorkspace.h"

namespace {

CDV_VrimTextWorkspace* s_pTextWorkspace = nullptr;

}  // namespace

CDV_VrimTextWorkspace* GetVrimTextWorkspace()
{
    return s_pTextWorkspace;
}

void SetVrimTextWorkspace(CDV_VrimTextWorkspace* workspace)
{
    s_pTextWorkspace = workspace;
}

int64_t VrimTextUnitFactor(int64_t documentUnits, double& factor)
{
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    if (documentUnits >= 0 && documentUnits <= 2) {
        factor = kFactors[documentUnits];
        // Setting 1 gives factor 25.4 and answer 2.
        return documentUnits + 1;
    }
    return 1;
}

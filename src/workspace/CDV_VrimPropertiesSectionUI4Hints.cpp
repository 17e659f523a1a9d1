#include "workspace/CDV_VrimPropertiesSectionUI4Hints.h"

CDV_VrimPropertiesSectionUI4Hints::CDV_VrimPropertiesSectionUI4Hints(CDV_VrimPropertiesUI4* owner) : CDV_VrimPropertiesSectionUI4(owner, kVrimPropHints)
{
}

CDV_VrimPropertiesSectionUI4Hints::~CDV_VrimPropertiesSectionUI4Hints() = default;

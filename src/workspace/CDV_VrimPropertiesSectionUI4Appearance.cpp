#include "workspace/CDV_VrimPropertiesSectionUI4Appearance.h"

CDV_VrimPropertiesSectionUI4Appearance::CDV_VrimPropertiesSectionUI4Appearance(CDV_VrimPropertiesUI4* owner) : CDV_VrimPropertiesSectionUI4(owner, kVrimPropAppearance)
{
}

CDV_VrimPropertiesSectionUI4Appearance::~CDV_VrimPropertiesSectionUI4Appearance() = default;

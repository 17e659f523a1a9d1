/*
 * Ties the position and size section to its owner and the kVrimPropPosSize constant through the
 * base constructor.
 */
#include "workspace/CDV_VrimPropertiesSectionUI4PosSize.h"

CDV_VrimPropertiesSectionUI4PosSize::CDV_VrimPropertiesSectionUI4PosSize(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropPosSize)
{
}

CDV_VrimPropertiesSectionUI4PosSize::~CDV_VrimPropertiesSectionUI4PosSize() = default;

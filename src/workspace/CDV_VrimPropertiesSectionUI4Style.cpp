/*
 * Ties the style section to its owner and the kVrimPropStyle constant through the base
 * constructor.
 */
#include "workspace/CDV_VrimPropertiesSectionUI4Style.h"

CDV_VrimPropertiesSectionUI4Style::CDV_VrimPropertiesSectionUI4Style(CDV_VrimPropertiesUI4* owner) : CDV_VrimPropertiesSectionUI4(owner, kVrimPropStyle)
{
}

CDV_VrimPropertiesSectionUI4Style::~CDV_VrimPropertiesSectionUI4Style() = default;

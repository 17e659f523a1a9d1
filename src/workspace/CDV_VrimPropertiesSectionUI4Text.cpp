/*
 * Ties the text section to its owner and the kVrimPropText constant through the base constructor.
 */
#include "workspace/CDV_VrimPropertiesSectionUI4Text.h"

CDV_VrimPropertiesSectionUI4Text::CDV_VrimPropertiesSectionUI4Text(CDV_VrimPropertiesUI4* owner) : CDV_VrimPropertiesSectionUI4(owner, kVrimPropText)
{
}

CDV_VrimPropertiesSectionUI4Text::~CDV_VrimPropertiesSectionUI4Text() = default;

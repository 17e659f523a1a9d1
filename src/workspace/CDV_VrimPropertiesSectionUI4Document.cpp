#include "workspace/CDV_VrimPropertiesSectionUI4Document.h"

CDV_VrimPropertiesSectionUI4Document::CDV_VrimPropertiesSectionUI4Document(CDV_VrimPropertiesUI4* owner) : CDV_VrimPropertiesSectionUI4(owner, kVrimPropDocument)
{
}

CDV_VrimPropertiesSectionUI4Document::~CDV_VrimPropertiesSectionUI4Document() = default;

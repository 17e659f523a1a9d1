#include "workspace/CDV_VrimPropertiesSectionUI4Layers.h"

CDV_VrimPropertiesSectionUI4Layers::CDV_VrimPropertiesSectionUI4Layers(CDV_VrimPropertiesUI4* owner) : CDV_VrimPropertiesSectionUI4(owner, kVrimPropLayers)
{
}

CDV_VrimPropertiesSectionUI4Layers::~CDV_VrimPropertiesSectionUI4Layers() = default;

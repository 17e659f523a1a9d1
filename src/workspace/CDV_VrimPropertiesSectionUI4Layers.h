// The Layers section: the objects of the current page as a list of layers.
#pragma once

#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4Layers : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Layers(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Layers() override;
};

// The Appearance section: fill and stroke of the selected objects, or of the default style.
#pragma once

#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4Appearance : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Appearance(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Appearance() override;
};

// The Hints section: short help pages for the tool and the task at hand.
#pragma once

#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4Hints : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Hints(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Hints() override;
};

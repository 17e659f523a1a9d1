// The Position and Size section: where the selection is and how large it is, at a reference point.
#pragma once

#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4PosSize : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4PosSize(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4PosSize() override;
};

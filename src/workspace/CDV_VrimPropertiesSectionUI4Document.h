// The Document section: the mat, units, grid and the page's display options of the current document.
#pragma once

#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4Document : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Document(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Document() override;
};

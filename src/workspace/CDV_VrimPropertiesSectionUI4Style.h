// The Style section: shadow, weld, cut line type, tool, clip and template of the selected objects.
#pragma once

#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4Style : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Style(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Style() override;

  // The template controls follow the template dialog and its data sources; nothing here yet.
  virtual void RefreshTemplates() {}
};

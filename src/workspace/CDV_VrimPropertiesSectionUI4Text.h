// The Text section: font, size and layout of the selected text objects and of the text tool.
#pragma once

#include "workspace/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4Text : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Text(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Text() override;
};

// The VicSign family: eight models, and an unlisted VicSign record with its model defaults for every other index.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_VicSign : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_VicSign();
};

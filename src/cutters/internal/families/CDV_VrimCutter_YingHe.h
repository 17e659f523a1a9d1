// The YingHe family: two models on the Jinka record and device.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_YingHe : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_YingHe();
};

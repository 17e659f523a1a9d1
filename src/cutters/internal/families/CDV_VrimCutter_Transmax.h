// The Transmax family: four DMPL models on the generic plotter record and device.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Transmax : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Transmax();
};

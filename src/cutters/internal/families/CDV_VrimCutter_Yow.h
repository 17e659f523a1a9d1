// The YOW! family: one craft model on the SkyCut record and device.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Yow : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Yow();
};

// The Arthur family: one model on the Saga record; speeds are shown in mm/s.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Arthur : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Arthur();
};

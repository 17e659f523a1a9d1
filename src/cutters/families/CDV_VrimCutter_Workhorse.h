// The Workhorse family: one model on the Saga record and device; speeds are shown in mm/s.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Workhorse : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Workhorse();
};

// The 2Stamp family: one model on the Refine KW record.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_2Stamp : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_2Stamp();
};

// The Vinyl4 family: the web shop's Studio and Business lines, with the shop's own USB id.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Vinyl4 : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Vinyl4();
};

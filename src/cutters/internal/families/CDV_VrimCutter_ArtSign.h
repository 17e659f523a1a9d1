// The ArtSign family: one model.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_ArtSign : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_ArtSign();
};

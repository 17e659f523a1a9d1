// The ArcSign family: three models on SkyCut records.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_ArcSign : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_ArcSign();
};

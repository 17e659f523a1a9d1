// The ANAgraph Express family: two models on the brand record. Its preferences file is named
// after "ANAgraph Express" while the cutter lists show and sort it as "AnaGraph Express".
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_AnaGraph : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_AnaGraph();
};

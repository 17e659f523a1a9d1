// The Irvani family: eight models on Galdor records. The "C-L" record is built first and
// answers for every index outside the model list, though the list begins with "A".
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Irvani : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Irvani();
};

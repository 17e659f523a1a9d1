// The ArtCreation family: three models on the Saga record, built "ART-H", "ART-Ps", "ART-Hs"
// and listed "ART-H", "ART-Hs", "ART-Ps".
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_ArtCreation : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_ArtCreation();
};

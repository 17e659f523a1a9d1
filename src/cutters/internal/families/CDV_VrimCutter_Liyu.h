// The Liyu, PixMax, MagicTransfer, Marsh and Master Plex Cutter families. Liyu and Marsh keep a
// brand record outside their model lists for the indexes outside them; the Master Plex Cutter
// lists its first model under the machine's name "PC2000" only.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Liyu : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Liyu();
};

class CDV_VrimCutter_PixMax : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_PixMax();
};

class CDV_VrimCutter_MagicTransfer : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_MagicTransfer();
};

class CDV_VrimCutter_Marsh : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Marsh();
};

class CDV_VrimCutter_MasterPlexCutter : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_MasterPlexCutter();

    // The one entry "PC2000".
    void FillModelDropList(CDV_ControlDropList* list) override;
    // Exactly "PC2000" (letter case counts) makes index 0 current; any other name is refused.
    // The "XY-P" record is reached only through SetSubModelIndex(1).
    bool SelectSubModelByName(const char* name) override;
};

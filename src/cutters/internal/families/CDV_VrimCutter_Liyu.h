// The Liyu, PixMax, MagicTransfer, Marsh, Master Plex Cutter and Mimaki families. Liyu and Marsh
// keep a brand record outside their model lists for the indexes outside them; the Master Plex
// Cutter lists its first model under the machine's name "PC2000" only; the Mimaki "CG-60AR" has
// wider ranges than the other two models.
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

class CDV_VrimCutter_Mimaki : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Mimaki();

    // "CG-60AR" 1..73, the others 1..60.
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    // "CG-60AR" 1..550, the others 1..400.
    void GetForceRange(int64_t& min, int64_t& max) override;
};

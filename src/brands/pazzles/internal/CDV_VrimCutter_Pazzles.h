// The three Pazzles families: the Inspiration (its preferences file keeps the name "Pazzles"),
// the Vue and the Mighty Cutter. The Inspiration and the Vue cannot cut a strip of 0.1 inch at
// each edge of the mat and have their origin at its near left corner.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Pazzles : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Pazzles();

    // The one entry "Inspiration"; choosing by name is the base's, by the record name "Pazzles".
    void FillModelDropList(CDV_ControlDropList* list) override;
    // Mat not rotated: (W x uix - x, y); turned by a positive angle: (y, x); by a negative angle:
    // unchanged.
    void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_PazzlesVue : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_PazzlesVue();

    // The one entry "Vue".
    void FillModelDropList(CDV_ControlDropList* list) override;
    // Mat not rotated: (H x uix - x, y); rotated: (y, x).
    void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_PazzlesMighty : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_PazzlesMighty();

    // The one entry "Mighty Cutter".
    void FillModelDropList(CDV_ControlDropList* list) override;
    // Exactly "Mighty Cutter" makes index 0 current; any other name is refused.
    bool SelectSubModelByName(const char* name) override;
};

// Registers the three families' constructors and their codes' traits records (84, 85 and 86).
// False when a code holds another record.
bool RegisterPazzlesCatalogue();

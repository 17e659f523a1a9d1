// The SkyCut family (ten models, and a record of the brand base that no list shows, answered for
// any index outside the models) and the Zephmark family, whose one SkyCut model is shown as
// "Zephmark SOLO" while its preferences file keeps the name "Zephmark".
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_SkyCut : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_SkyCut();

    // Appends 0x0483:0x5750, then 0x0403:0x6001, each unless the list holds it; true.
    bool AddUsbIds(CDV_VrimUsbIdList* list) override;
};

class CDV_VrimCutter_Zephmark : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Zephmark();
};

// Registers the two families with the catalogue (their constructors) and their traits records
// under codes 123 and 125; false when a code already holds another record.
bool RegisterSkyCutCatalogue();

// The Vevor families. The Vevor line lists its own machines and two Saga-built ones ("KH-A",
// "KI"), which cut with the Saga device; the device model number follows the machine. The
// Vevor Smart line shows speeds and forces in tens and turns points onto the mat as the
// Silhouette machines do.
#pragma once

#include "cutters/families/CDV_VrimExchangedAxesFamily.h"
#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Vevor : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Vevor();

    // 1 for "KH-A" and "KI", 6 for "KI-CS" and "TT", 0 for "SK" and any index below 4 or above 8.
    int64_t GetDeviceModelIndex() override;
};

class CDV_VrimCutter_VevorSmart : public CDV_VrimExchangedAxesFamily
{
public:
    CDV_VrimCutter_VevorSmart();

    // "%d" of ten times the value.
    void FormatSpeed(int64_t value, CDV_String& out) override;
    void FormatForce(int64_t value, CDV_String& out) override;
};

// Registers the two families with the catalogue (their constructors) and their traits records
// under codes 134 (Vevor) and 135 (Vevor Smart); false when a code already holds another record.
bool RegisterVevorCatalogue();

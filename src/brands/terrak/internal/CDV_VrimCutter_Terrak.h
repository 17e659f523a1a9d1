// The Terrak and TESSUN families: speeds are steps of 50 mm/s and are shown in millimetres per
// second. Both report their list's entry as the model name; TESSUN also takes its records' model
// names ("Tessun", "TessunManual") when a model is selected by name.
#pragma once

#include "cutters/families/CDV_VrimNamedModelsCutter.h"

// What both families share: speed steps of 50.
class CDV_VrimTerrakLineCutter : public CDV_VrimNamedModelsCutter
{
public:
    using CDV_VrimNamedModelsCutter::CDV_VrimNamedModelsCutter;

    int64_t SpeedToDevice(int64_t value) override { return value * 50; }
    int64_t SpeedFromDevice(int64_t value) override { return value / 50; }
};

class CDV_VrimCutter_Terrak : public CDV_VrimTerrakLineCutter
{
public:
    CDV_VrimCutter_Terrak();
};

class CDV_VrimCutter_TerrakTessun : public CDV_VrimTerrakLineCutter
{
public:
    CDV_VrimCutter_TerrakTessun();
};

// Registers the two families with the catalogue (their constructors) and their traits records
// under codes 49 and 67; false when a code already holds another record.
bool RegisterTerrakCatalogue();

// The settings classes of the ANAgraph Express models. Both models are the brand record with
// nothing of their own; the APD record has the same values.
#pragma once

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

// The brand record's table: the standard marks under their own class name
// (EDV_VrimRegMarksClass::Terrak), HP-GL, usb and printer connections.
const CDV_VrimModelTable& AnaGraphModelTable();

class CDV_VrimCutterSettings_AnaGraph : public TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_AnaGraph(CDV_VrimCutter* cutter, const char* modelName);
};

class CDV_VrimCutterSettings_AnaGraphAE : public CDV_VrimCutterSettings_AnaGraph
{
public:
    CDV_VrimCutterSettings_AnaGraphAE(CDV_VrimCutter* cutter, const char* modelName);
};

class CDV_VrimCutterSettings_AnaGraphAEE : public CDV_VrimCutterSettings_AnaGraph
{
public:
    CDV_VrimCutterSettings_AnaGraphAEE(CDV_VrimCutter* cutter, const char* modelName);
};

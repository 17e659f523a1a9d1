// The settings classes of the Vevor models: the plain machines, the TT that reads circle marks
// with its sensor, the two-tool SK and the Vevor Smart line with its own material list.
#pragma once

#include "cutters/models/CDV_VrimCutterSettings_TwoToolHpgl.h"
#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Vevor, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_VevorKICS, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_VevorTT, CDV_VrimCutterSettings_HpglRecord)

class CDV_VrimCutterSettings_VevorSk : public CDV_VrimCutterSettings_TwoToolHpgl
{
public:
    CDV_VrimCutterSettings_VevorSk(CDV_VrimCutter* cutter, const char* modelName);
};

// The Bluetooth LE service and characteristics of the Vevor Smart machines, first to fourth.
extern const char* const kVrimVevorSmartLineIds[4];

class CDV_VrimCutterSettings_VevorSmart : public CDV_VrimCutterSettings_TwoToolHpgl
{
public:
    CDV_VrimCutterSettings_VevorSmart(CDV_VrimCutter* cutter, const char* modelName);

    // The row's defaults; with the line group also the time-outs and the line identifiers.
    void SetDefaults(uint64_t flags) override;
    // The machine's list of materials.
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};

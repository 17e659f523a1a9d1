// The settings classes of the Westvale models, of the Westvale KWCutter line and of the VexelCut.
//
// The Westvale rows are built on the brand record (the family's unregistered record) and repeat
// its values with the entries they change; the ORVEX3 and Luma Tip III machines read their marks
// with the sensor through an auto-scan set of their own. The KWCutter records stand on the
// HP-GL record; the VexelCut is a SkyCut machine reached over the network.
#pragma once

#include "cutters/internal/models/CDV_VrimAutoScanSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_Westvale, CDV_VrimCutterSettings_HpglRecord)

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleCopam, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleLumaTip, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleLumaTip2, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleKW, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvalePcut, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleSC, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleSC2, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleSecabo, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleTC, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleSaga, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleOrvex2, CDV_VrimCutterSettings_Westvale)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleFelCut, CDV_VrimCutterSettings_Westvale)

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleKWCutterKW100, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleKWCutterKW200, CDV_VrimCutterSettings_HpglRecord)
VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_WestvaleKWCutterKW300, CDV_VrimCutterSettings_HpglRecord)

class CDV_VrimCutterSettings_WestvaleLumaTip3 : public TDV_VrimAutoScanSettings<CDV_VrimCutterSettings_Westvale>
{
public:
    CDV_VrimCutterSettings_WestvaleLumaTip3(CDV_VrimCutter* cutter, const char* modelName);
};

// "ORVEX3" and "ORVEX3 SE": one record each, each with its own auto-scan set and preset files.
class CDV_VrimCutterSettings_WestvaleOrvex3 : public TDV_VrimAutoScanSettings<CDV_VrimCutterSettings_Westvale>
{
public:
    CDV_VrimCutterSettings_WestvaleOrvex3(CDV_VrimCutter* cutter, const char* modelName);
};

// The address the VexelCut answers on its own network.
constexpr const char* kVrimVexelCutAddress = "192.168.4.1";

class CDV_VrimCutterSettings_WestvaleVexelCut : public CDV_VrimCutterSettings_SkyCut
{
public:
    CDV_VrimCutterSettings_WestvaleVexelCut(CDV_VrimCutter* cutter, const char* modelName);

    // The SkyCut defaults, then no after-cut action, the network connection and the machine's
    // address in the tcp port record and the line configuration.
    void SetDefaults(uint64_t flags) override;
    // "Copy Paper" and "Pen" at 400, then the custom presets' values.
    void AddDefaultMaterialPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};
